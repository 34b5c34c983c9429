#pragma once
// The structure: owns every node, member, cross-section, support, linkage,
// timber joint, material, plastic hinge, load-case group and superposition
// group of a plane frame, embeds the calculation and earthquake options, the topology helper
// and the choice of the superposition groups the design checks use.
//
// It is the hub of change propagation: every model object calls SetModified
// on it, which renews the model stamp and the stamp of every load case (and
// through them of every group). Cached data (topology helper, largest numeric
// names) is rebuilt lazily when its stamp lags the model stamp.
//
// An object's index is its position in its array; removal renumbers the
// objects behind it. Between structures, nodes, members, supports, linkages
// and groups are matched by index, sections and materials by ID. Every index
// outside its array raises the invalid-argument exception before anything
// changes.

#include "loads/SysHelper.h"
#include "model/CalcOptions.h"
#include "model/EQOptions.h"
#include "model/FromMemberSwitches.h"
#include "model/IQSystem.h"
#include "model/IQTimberJointOwner.h"
#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "results/LoadCaseR1.h"
#include "results/SystemR1.h"
#include "results/SystemR2.h"

#include <array>
#include <unordered_map>
#include <vector>

class CNode;
class CMember;
class CCrossSection;
class CSupport;
class CLinkage;
class CMaterial;
class CTimberJoint;
class CMomentPlasticHinge;
class CNormalForcePlasticHinge;
class CLCGroup;
class CSPGroup;
struct SNewSPGEntry;
class CLoadCase;
class IQMember;
class IQLoadCase;
class IQLoadCaseAnalyses;

class CCalcULProgress;

// Positions of the groups of one structure, looked up by their interfaces:
// copying entries to another structure names the group at the same position
// there, whatever the names (two groups may share one).
class CGroupPositions
{
public:
    explicit CGroupPositions(const IQSystem& system);
    // -1 for a group that is not in the structure.
    int Find(const IQLCGroup* group) const;
    int Find(const IQSPGroup* group) const;

private:
    std::unordered_map<const IQLCGroup*, int> m_lcGroups;
    std::unordered_map<const IQSPGroup*, int> m_spGroups;
};

// Progress observers of the long calculations (the progress dialogs): they
// receive the progress record of the running calculation and say whether
// the user cancelled it.
template <class Progress>
class IQCalcObserver
{
public:
    virtual ~IQCalcObserver() = default;
    virtual void OnCalcProgress(Progress* progress) = 0;
    virtual bool IsCalcCancelled() = 0;
};
using IQStabilityObserver = IQCalcObserver<CCalcStabilityProgress>;
using IQDynamicObserver = IQCalcObserver<CCalcDynamicProgress>;
using IQULObserver = IQCalcObserver<CCalcULProgress>;

class CSystem : public virtual IQSystem, public IQTimberJointOwner
{
public:
    explicit CSystem(const CString& name = CString());
    // A complete copy of `source` (undo snapshot); results are not copied.
    explicit CSystem(const IQSystem& source);
    // A working copy for one analysis of `loadCase` (a stability run on a
    // divided copy, a step of the ultimate-load calculation): the structural
    // objects of `source` with the same numbering, the options of its
    // analyses, no name, earthquake options, design data or superposition
    // groups, and one group "Traglastgruppe" holding one load case with the
    // loads of `loadCase` (masses left out). The load case's references must
    // exist in `source`.
    CSystem(const IQSystem& source, const IQLoadCase& loadCase);
    CSystem(const CSystem&) = delete;
    virtual ~CSystem();

    // Empties this structure and copies `source` into it; observers stay.
    CSystem& operator=(const IQSystem& source);
    CSystem& operator=(const CSystem& source) { return *this = static_cast<const IQSystem&>(source); }

    // IQSystem
    const CString& GetName() const override { return m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    UINT GetNodeCount() const override { return m_nodes.GetSize(); }
    UINT GetMemberCount() const override { return m_members.GetSize(); }
    UINT GetCrossSectionCount() const override { return m_sections.GetSize(); }
    UINT GetMaterialCount() const override { return m_materials.GetSize(); }
    UINT GetSupportCount() const override { return m_supports.GetSize(); }
    UINT GetLinkageCount() const override { return m_linkages.GetSize(); }
    UINT GetTimberJointCount() const override { return m_timberJoints.GetSize(); }
    IQNode* GetNode(int i) const override;
    IQMember* GetMember(int i) const override;
    IQCrossSection* GetCrossSection(int i) const override;
    IQMaterial* GetMaterial(int i) const override;
    IQSupport* GetSupport(int i) const override;
    IQLinkage* GetLinkage(int i) const override;
    IQTimberJoint* GetTimberJoint(int i) const override;
    UINT GetLCGroupCount() const override { return m_lcGroups.GetSize(); }
    IQLCGroup* GetLCGroup(int i) const override;
    UINT GetSPGroupCount() const override { return m_spGroups.GetSize(); }
    IQSPGroup* GetSPGroup(int i) const override;
    IQCalcOptions* GetCalcOptions() override { return &m_calcOptions; }
    IQEQOptions* GetEQOptions() override { return &m_eqOptions; }
    bool HasCableMember() const override;
    CSysHelper* GetSysHelper() override;
    // The first-order system state, rebuilt when older than the structure.
    IQSystemR1* GetSystemR1() override;
    // The mechanism picture of a kinematic structure; status 2 for any
    // structure that is not kinematic.
    IQLoadCaseR1* GetLoadCaseR1() override;
    // The second-order system state, rebuilt when older than the structure
    // or than the load case or group that gives its axial forces.
    IQSystemR2* GetSystemR2() override;
    int GetSLSFrequentSPG() const override { return Choice(m_slsFrequent); }
    int GetSLSCharacteristicSPG() const override { return Choice(m_slsCharacteristic); }
    int GetSLSCharacteristicNoPermSPG() const override { return Choice(m_slsCharacteristicNoPerm); }
    int GetSLSQuasiPermanentSPG() const override { return Choice(m_slsQuasiPermanent); }
    int GetULSTotalSPG() const override { return Choice(m_ulsTotal); }
    int GetULSEC5TotalSPG() const override { return Choice(m_ulsEC5Total); }
    int GetServiceClass() const override { return m_serviceClass; }
    UINT GetMomentPlasticHingeCount() const override { return m_momentHinges.GetSize(); }
    IQMomentPlasticHinge* GetMomentPlasticHinge(int i) const override;
    UINT GetNormalForcePlasticHingeCount() const override { return m_normalForceHinges.GetSize(); }
    IQNormalForcePlasticHinge* GetNormalForcePlasticHinge(int i) const override;
    void NotifyStabilityObserver(CCalcStabilityProgress* progress) override;
    bool IsStabilityCalcCancelled() override;
    bool HasStabilityObserver() const override { return m_stabilityObserver != nullptr; }
    void NotifyDynamicObserver(CCalcDynamicProgress* progress) override;
    bool IsDynamicCalcCancelled() override;
    bool HasDynamicObserver() const override { return m_dynamicObserver != nullptr; }

    // IQTimberJointOwner
    const CVTimeStamp& GetModelStamp() override { return m_stamp; }
    int GetConnectionPoint(int nodeIndex) override;
    bool IsTimberJointFullValue() override { return m_calcOptions.GetTimberJointFullValue(); }

    // Renews the model stamp, then the stamp of every load case of every
    // group.
    void SetModified() override;

    // Adding: the container takes over the object, built with this
    // structure as owner and the next index.
    void AddNode(CNode* node);
    void AddMember(CMember* member);
    void AddCrossSection(CCrossSection* section);
    void AddSupport(CSupport* support);
    void AddLinkage(CLinkage* linkage);
    void AddMaterial(CMaterial* material);
    void AddMomentPlasticHinge(CMomentPlasticHinge* hinge);
    void AddNormalForcePlasticHinge(CNormalForcePlasticHinge* hinge);
    void AddTimberJoint(CTimberJoint* joint);
    CLCGroup* AddLCGroup(CLCGroup* group);
    void AddSPGroup(CSPGroup* group);

    CNode* GetNodeAt(int i) const { return m_nodes[i]; }
    CMember* GetMemberAt(int i) const { return m_members[i]; }
    CCrossSection* GetCrossSectionAt(int i) const { return m_sections[i]; }
    CSupport* GetSupportAt(int i) const { return m_supports[i]; }
    CLinkage* GetLinkageAt(int i) const { return m_linkages[i]; }
    CTimberJoint* GetTimberJointAt(int i) const { return m_timberJoints[i]; }
    CMaterial* GetMaterialAt(int i) const { return m_materials[i]; }
    CMomentPlasticHinge* GetMomentPlasticHingeAt(int i) const { return m_momentHinges[i]; }
    CNormalForcePlasticHinge* GetNormalForcePlasticHingeAt(int i) const { return m_normalForceHinges[i]; }
    CLCGroup* GetLCGroupAt(int i) const { return m_lcGroups[i]; }
    CSPGroup* GetSPGroupAt(int i) const { return m_spGroups[i]; }
    CCalcOptions& GetCalcOptionsObj() { return m_calcOptions; }
    CEQOptions& GetEQOptionsObj() { return m_eqOptions; }

    // Position of that very group, or the group count when absent.
    int FindLCGroup(const CLCGroup* group) const;
    int FindSPGroup(const CSPGroup* group) const;

    void RemoveNode(int i);
    void RemoveMember(int i);
    void RemoveCrossSection(int i);
    void RemoveMaterial(int i);
    void RemoveSupport(int i);
    void RemoveLinkage(int i);
    void RemoveTimberJoint(int i);
    void RemoveMomentPlasticHinge(int i);
    void RemoveNormalForcePlasticHinge(int i);
    void RemoveLCGroup(int i);
    void RemoveSPGroup(int i);
    // Removes groups first … first + count - 1 as RemoveSPGroup would, from
    // the last of them to the first, but moves the groups behind them only
    // once.
    void RemoveSPGroups(int first, int count);
    void RemoveAll();

    void NotifyNodeRemoved(const CNode* node);
    void NotifySupportRemoved(const CSupport* support);
    void NotifyLinkageRemoved(const CLinkage* linkage);
    void NotifyMemberLoadsRemoved(const IQMember* member);
    void NotifyMemberRemoved(const IQMember* member);
    void NotifyMemberAdded(const IQMember* member);

    void SetSLSFrequentSPG(int i);
    void SetSLSCharacteristicSPG(int i);
    void SetSLSCharacteristicNoPermSPG(int i);
    void SetSLSQuasiPermanentSPG(int i);
    void SetULSTotalSPG(int i);
    // The six design choices as they are stored (no range check): SLS
    // characteristic without permanent actions, SLS frequent, SLS
    // characteristic, SLS quasi-permanent, ULS total, ULS EC5 total. Setting
    // them back marks nothing modified.
    std::array<LONG, 6> GetStoredSPGroupChoices() const;
    void SetStoredSPGroupChoices(const std::array<LONG, 6>& choices);
    void SetULSEC5TotalSPG(int i);
    void SetServiceClass(int serviceClass);
    void SetName(const CString& name) { m_name = name; }

    bool AttachStabilityObserver(IQStabilityObserver* observer);
    bool AttachDynamicObserver(IQDynamicObserver* observer);
    bool AttachULObserver(IQULObserver* observer);
    void DetachStabilityObserver() { m_stabilityObserver = nullptr; }
    void DetachDynamicObserver() { m_dynamicObserver = nullptr; }
    void DetachULObserver() { m_ulObserver = nullptr; }
    bool HasULObserver() const { return m_ulObserver != nullptr; }
    bool IsULCalcCancelled();
    void NotifyULObserver(CCalcULProgress* progress);

    // Largest all-digit names; other names (signs, letters, blanks, numbers
    // beyond 32 bits) do not count.
    DWORD GetMaxNodeNumber();
    DWORD GetMaxMemberNumber();
    DWORD GetMaxSupportNumber();
    DWORD GetMaxMomentPlasticHingeNumber();
    DWORD GetMaxNormalForcePlasticHingeNumber();
    void UpdateMaxNumbers();

    // Copying (snapshots, duplicated groups and load cases).
    void CopyFrom(const IQSystem& source);
    void CopyLoadsFrom(const IQLCGroup& source, CLCGroup& target);
    void CopyLoadsFrom2(const IQLoadCase& source, CLoadCase& target);
    // Gives `target` the load-case-group entries of `source` and appends its
    // superposition-group entries to `nesting`, to be added all at once;
    // each names the group of this structure at the position its group has
    // in the source's structure (`sourcePositions`); a group that is not
    // there is looked up by name (the first of that name).
    void AddSPGEntries(const IQSPGroup& source, CSPGroup& target, const CGroupPositions& sourcePositions,
                       std::vector<SNewSPGEntry>& nesting);

    // Regenerates the loads of every self-weight load case.
    void UpdateLoadCases();
    void ResizeStructure(double fx, double fz);
    void ScaleMemberLoads(const IQMember* member, double factor);
    // Passes the switches to member i's present design inputs in every
    // load-case group, each of its load cases and every superposition group.
    void SetFromMemberSwitches(int i, const SFromMemberSwitches& switches);
    // Around a member division: clear the whole-member flags of the loads on
    // the member, and set them again on every trapezoidal load that exactly
    // spans its member.
    void ClearWholeMemberFlags(int memberIndex);
    void MarkWholeMemberLoads();
    // Carries the loads of every load case from `first` beyond its end onto
    // `second`, which continues it.
    void SplitMemberLoads(CMember* first, CMember* second);
    // Clips the loads of every load case to the member's current length.
    void NotifyMemberChanged(CMember* member);

    // Divides member `index` into `parts` (at least 2) equal parts: the
    // member stays as the first part, new nodes and members are appended, a
    // graded member gets interpolated sections, and the loads travel along
    // the chain.
    void DivideMember(int index, unsigned int parts);
    // Cuts member `index` at `distance` (strictly inside) into two.
    void SplitMemberAt(int index, double distance);

    // Plastic hinges placed by the ultimate-load calculation in its working
    // copy, at `distance` from the member's start. At a member end (within
    // 1e-6 L) a new node detaches the member from its end node; inside, the
    // member is cut and continues as a new member beyond the hinge. The new
    // nodes, member and hinge are named by the largest numeric name + 1.
    // A position outside -1e-6 L ... L + 1e-6 L is shown to the user and
    // raises CPlasticHingeInsertExc, nothing changed.
    // A moment hinge takes its moment, its two limit values and the current
    // rotations at its main and second node; a normal-force hinge its force.
    void InsertMomentPlasticHinge(const IQMember& member, double distance, double moment, double limitValue1,
                                  double limitValue2, double rotationMain, double rotationSecond);
    void InsertNormalForcePlasticHinge(const IQMember& member, double distance, double normalForce);

    // The analyses that fill the results of the structure, its load cases
    // and its groups (registered by calc/). A structure without analyses of
    // its own uses the process-wide default, which a program or library user
    // installs once (RegisterDefaultAnalyses of calc/FirstOrderAnalyses.h
    // installs the program's analyses). With neither, every result getter
    // answers its status "other error" (not valid) and computes nothing;
    // the first such request of a structure writes to standard error which
    // registration is missing, since that is a mistake of the calling code.
    void SetAnalyses(IQLoadCaseAnalyses* analyses) { m_analyses = analyses; }
    IQLoadCaseAnalyses* GetAnalyses() const;
    // The default analyses of every structure that has none registered; null
    // removes them. Not owned.
    static void SetDefaultAnalyses(IQLoadCaseAnalyses* analyses);
    static IQLoadCaseAnalyses* GetDefaultAnalyses();
    // The diagnostic written when no analyses are registered.
    static const char* MissingAnalysesMessage();

private:
    void CopyObjectsFrom(const IQSystem& source, bool designData);
    // A user-defined section holding only A and Iy, appended.
    CCrossSection* AddInterpolatedSection(double a, double iy);
    int Choice(LONG stored) const;
    // The entries naming group i removed, the design choices moved, group i
    // deleted; its slot stays (null) for the caller to remove.
    void RemoveSPGroupLeavingSlot(int i);
    // Stamp number of the source of the linearised axial forces; 0 for none.
    DWORD GetLinearisedSourceNumber() const;
    template <class F>
    void ForEachLoadCase(F f);

    IQStabilityObserver* m_stabilityObserver = nullptr;
    IQDynamicObserver* m_dynamicObserver = nullptr;
    IQULObserver* m_ulObserver = nullptr;
    IQLoadCaseAnalyses* m_analyses = nullptr;
    mutable bool m_bReportedMissingAnalyses = false;
    CString m_name;
    CVTimeStamp m_stamp;
    CArray<CNode*> m_nodes;
    CArray<CMember*> m_members;
    CArray<CCrossSection*> m_sections;
    CArray<CSupport*> m_supports;
    CArray<CLinkage*> m_linkages;
    CArray<CTimberJoint*> m_timberJoints;
    CArray<CMaterial*> m_materials;
    CArray<CMomentPlasticHinge*> m_momentHinges;
    CArray<CNormalForcePlasticHinge*> m_normalForceHinges;
    CArray<CLCGroup*> m_lcGroups;
    CArray<CSPGroup*> m_spGroups;
    CCalcOptions m_calcOptions;
    CEQOptions m_eqOptions;
    LONG m_slsFrequent = -1;
    LONG m_slsCharacteristic = -1;
    LONG m_slsCharacteristicNoPerm = -1;
    LONG m_slsQuasiPermanent = -1;
    LONG m_ulsTotal = -1;
    LONG m_ulsEC5Total = -1;
    LONG m_serviceClass = 1;
    CSystemR1 m_systemR1;
    CLoadCaseR1 m_loadCaseR1;
    CSystemR2 m_systemR2;
    CSysHelper m_sysHelper;
    CVTimeStamp m_numberStamp;
    DWORD m_maxNodeNumber = 0;
    DWORD m_maxMemberNumber = 0;
    DWORD m_maxSupportNumber = 0;
    DWORD m_maxMomentHingeNumber = 0;
    DWORD m_maxNormalForceHingeNumber = 0;
};

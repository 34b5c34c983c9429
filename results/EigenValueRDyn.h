#pragma once
// One eigenfrequency of a load case: frequency, mode vector, modal values,
// effective-mass ratios, the mode shape per node and per member (both owned,
// indexed like the structure's nodes and members) and the extremes over all
// members. An eigenvalue made with a sample store (that of its load case)
// makes its node and member results there (NewNode, NewMember).

#include "platform/core/Collections.h"
#include "results/IQResultsDyn.h"
#include "results/MemberRDyn.h"
#include "results/NodeRDyn.h"

class CSampleStore;

class CEigenValueRDyn : public virtual IQEigenValueRDyn
{
public:
    CEigenValueRDyn(const CMatrix<double>& mode, double frequency, double relativeChange, int modeNumber,
                    int multiplicity, CSampleStore* store = nullptr);
    CEigenValueRDyn(const CEigenValueRDyn&) = delete;
    CEigenValueRDyn& operator=(const CEigenValueRDyn&) = delete;
    virtual ~CEigenValueRDyn();

    IQMemberRDyn* GetMemberRDyn(int i) const override;
    int GetMemberCount() const override { return m_members.GetSize(); }
    IQNodeRDyn* GetNodeRDyn(int i) const override;
    int GetNodeCount() const override { return m_nodes.GetSize(); }
    double GetFrequency() const override { return m_frequency; }
    double GetAngularFrequency() const override;
    double GetPeriod() const override;
    double GetRelativeChange() const override { return m_relativeChange; }
    int GetModeNumber() const override { return m_modeNumber; }
    int GetMultiplicity() const override { return m_multiplicity; }
    double GetTotalMass() const override { return m_totalMass; }
    double GetModalMass() const override { return m_modalMass; }
    double GetModalStiffness() const override { return m_modalStiffness; }
    double GetParticipationU() const override { return m_participationU; }
    double GetParticipationW() const override { return m_participationW; }
    const CMatrix<double>& GetModeVector() const override { return m_mode; }
    double GetMaxU() const override { return m_maxU; }
    double GetMaxW() const override { return m_maxW; }
    double GetMaxPhi() const override { return m_maxPhi; }
    double GetMinU() const override { return m_minU; }
    double GetMinW() const override { return m_minW; }
    double GetMinPhi() const override { return m_minPhi; }

    // Size the arrays; new entries are null. Set* take ownership of entry i
    // (the invalid-argument exception outside the array).
    void SetMemberCount(int n);
    void SetNodeCount(int n);
    void SetMember(int i, CMemberRDyn* member);
    void SetNode(int i, CNodeRDyn* node);
    // An empty result at entry i, in the store (on the heap without one).
    CMemberRDyn* NewMember(int i);
    CNodeRDyn* NewNode(int i);
    void SetTotalMass(double v) { m_totalMass = v; }
    void SetModalMass(double v) { m_modalMass = v; }
    void SetModalStiffness(double v) { m_modalStiffness = v; }
    void SetParticipationU(double v) { m_participationU = v; }
    void SetParticipationW(double v) { m_participationW = v; }
    void SetExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi);
    // Keeps the larger maxima and the smaller minima.
    void MergeExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi);

private:
    void DeleteEntries();
    // Deletes an entry, or destroys it in place when it lives in the store.
    template <class T>
    void Destroy(T* entry);

    CSampleStore* m_store;

    CArray<CMemberRDyn*> m_members;
    CArray<CNodeRDyn*> m_nodes;
    CMatrix<double> m_mode;
    double m_frequency;
    double m_relativeChange;
    int m_modeNumber;
    int m_multiplicity;
    double m_modalMass = 0.0;
    double m_totalMass = 0.0;
    double m_modalStiffness = 0.0;
    double m_participationU = 0.0;
    double m_participationW = 0.0;
    double m_maxU = 0.0;
    double m_maxW = 0.0;
    double m_maxPhi = 0.0;
    double m_minU = 0.0;
    double m_minW = 0.0;
    double m_minPhi = 0.0;
};

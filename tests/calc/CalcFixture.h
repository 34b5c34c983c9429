/*
 * Implements the structure and load-case interfaces over owned vectors of nodes, members,
 * supports, linkages, sections and materials, so that calculations run on a frame built in code.
 * Every Add call on the frame touches its time stamp, and GetSystemR1 reruns the system
 * calculation into one cached CSystemR1 only when that state's stamp differs. The load case works
 * the same way: adding a load touches its stamp, and R1 recomputes one cached CLoadCaseR1 when the
 * stamp or the load factor has changed. SampleAt then finds the result sample of a member at a
 * given position.
 */
#pragma once
// A small plane frame built from the model classes, with the structure
// interface the calculations need, and a load case with hand-made loads.
//
// The member loads derive their load terms from the member convention
// (u' = N/EA, w' = -phi, phi' = M/EI, N' = -px, V' = -pz, M' = V) and their
// fixed-end forces by clamping the member with its own transfer matrix, so
// the checks against closed forms test the assembly, the solution and the
// stepping, not a second copy of the member relations.

#include "calc/CalcLoadCase1.h"
#include "calc/CalcSystem1.h"
#include "results/SystemR1.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "numerics/ClosedForm.h"
#include "results/LoadCaseR1.h"

#include <memory>
#include <vector>

// ---- the structure ----

class CTestFrame : public IQSystem
{
public:
    // With these values EI = 2.1e8 * 8.356e-5 = 17547.6 kNm2 and EA = 2.1e8 * 5.38e-3 = 1129800
    // kN. The uniform load's state change uses these two constants directly.
    static constexpr double E = 2.1e8;      // kN/m2
    static constexpr double A = 5.38e-3;    // m2
    static constexpr double Iy = 8.356e-5;  // m4
    static constexpr double EI = E * Iy;
    static constexpr double EA = E * A;

    CTestFrame()
    {
        // Section 0 is the one AddMember uses when no section is passed, and it is also the
        // section whose EA and EI match the constants above.
        m_sections.push_back(std::make_unique<CCrossSection>(this, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0));
        m_materials.push_back(
            std::make_unique<CMaterial>(this, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5));
    }
    // Everything that points to nodes is released before the nodes themselves. Sections and
    // materials, which members point to, are destroyed only afterwards, when the members of the
    // class are destroyed.
    ~CTestFrame() override
    {
        m_linkages.clear();
        m_supports.clear();
        m_members.clear();
        m_nodes.clear();
    }

    // The returned index is both the node's number and the index that AddMember, AddSupport and
    // AddLinkage expect. SetModified marks the cached system state as stale.
    int AddNode(double x, double z)
    {
        const int i = static_cast<int>(m_nodes.size());
        m_nodes.push_back(std::make_unique<CNode>(this, i, CString(), x, z));
        SetModified();
        return i;
    }
    // s and e must be existing node indices, because operator[] does not check them. The one
    // section is used at both ends, and parts defaults to 4.
    int AddMember(int s, int e, int parts = 4, CCrossSection* section = nullptr)
    {
        const int i = static_cast<int>(m_members.size());
        CCrossSection* cs = section ? section : m_sections[0].get();
        m_members.push_back(std::make_unique<CMember>(
            this, i, CString(), m_nodes[s].get(), m_nodes[e].get(), cs, cs, m_materials[0].get(), parts, 1.0,
            CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
            0.0, 0.0));
        SetModified();
        return i;
    }
    // The CSupport constructor takes the springs kx, kz and kphi before alpha, which is a
    // different order from this method's parameters.
    int AddSupport(int node, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi,
                   double alpha = 0.0, double kx = 0.0, double kz = 0.0, double kphi = 0.0)
    {
        const int i = static_cast<int>(m_supports.size());
        m_supports.push_back(
            std::make_unique<CSupport>(this, i, CString(), m_nodes[node].get(), x, z, phi, kx, kz, kphi, alpha));
        SetModified();
        return i;
    }
    // n0 and n1 must be existing node indices. Like the other Add methods, this touches the stamp,
    // so the next GetSystemR1 rebuilds.
    int AddLinkage(int n0, int n1, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi,
                   double kx = 0.0, double kz = 0.0, double kphi = 0.0)
    {
        const int i = static_cast<int>(m_linkages.size());
        m_linkages.push_back(std::make_unique<CLinkage>(this, i, m_nodes[n0].get(), m_nodes[n1].get(), x, z, phi,
                                                        kx, kz, kphi, 0.0));
        SetModified();
        return i;
    }
    // This does not touch the stamp. The frame only changes once AddMember refers to the section,
    // and that call does touch it.
    CCrossSection* AddSection(double a, double iy)
    {
        m_sections.push_back(std::make_unique<CCrossSection>(this, static_cast<int>(m_sections.size()), a, iy,
                                                             "X", "X", CS_KIND_I, 0.0));
        return m_sections.back().get();
    }
    // Unlike GetMember, this uses unchecked indexing and returns the concrete CMember type.
    CMember* Member(int i) { return m_members[static_cast<std::size_t>(i)].get(); }

    // IQSystem
    void SetModified() override { m_stamp.Touch(); }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    UINT GetNodeCount() const override { return static_cast<UINT>(m_nodes.size()); }
    UINT GetMemberCount() const override { return static_cast<UINT>(m_members.size()); }
    UINT GetSupportCount() const override { return static_cast<UINT>(m_supports.size()); }
    UINT GetLinkageCount() const override { return static_cast<UINT>(m_linkages.size()); }
    IQNode* GetNode(int i) const override { return m_nodes.at(static_cast<std::size_t>(i)).get(); }
    IQMember* GetMember(int i) const override { return m_members.at(static_cast<std::size_t>(i)).get(); }
    IQSupport* GetSupport(int i) const override { return m_supports.at(static_cast<std::size_t>(i)).get(); }
    IQLinkage* GetLinkage(int i) const override { return m_linkages.at(static_cast<std::size_t>(i)).get(); }
    // Building a CCalcSystem1 on m_state is what fills it, and the calculator is discarded at the
    // end of the block. Calls made while the stamps are equal return the cached state without
    // recomputing.
    IQSystemR1* GetSystemR1() override
    {
        if (!m_state.GetTimeStamp()->IsEqual(m_stamp))
        {
            CCalcSystem1 calc(this, &m_state);
        }
        return &m_state;
    }
    // Factorisation order of the next rebuild (the DOF numbers stay).
    void SetProfileReduction(bool reduce)
    {
        // The setting is stored on the state, and SetModified forces the next GetSystemR1 to
        // rebuild with it.
        m_state.SetProfileReduction(reduce);
        SetModified();
    }
    CSystemR1& State()
    {
        // Going through GetSystemR1 first makes the returned state current with the frame.
        GetSystemR1();
        return m_state;
    }

private:
    // Touched by every change to the frame and compared against the state's stamp.
    CVTimeStamp m_stamp;
    // The only system result object; each rebuild overwrites it in place.
    CSystemR1 m_state;
    std::vector<std::unique_ptr<CCrossSection>> m_sections;
    std::vector<std::unique_ptr<CMaterial>> m_materials;
    std::vector<std::unique_ptr<CNode>> m_nodes;
    std::vector<std::unique_ptr<CMember>> m_members;
    std::vector<std::unique_ptr<CSupport>> m_supports;
    std::vector<std::unique_ptr<CLinkage>> m_linkages;
};

// ---- loads ----

class CTestSelectable : public virtual IQSelectable
{
public:
    // Returns a reference so that callers can set the flag directly.
    bool& GetSelected() override { return m_selected; }

private:
    bool m_selected = false;
};

// A node load with fixed components; its number is always 0 and its name is empty.
class CTestConNL : public IQConNL, public CTestSelectable
{
public:
    CTestConNL(IQNode* node, double fx, double fz, double my) : m_node(node), m_fx(fx), m_fz(fz), m_my(my) {}
    int GetNumber() const override { return 0; }
    const CString* GetName() const override { return &m_name; }
    IQNode* GetNode() const override { return m_node; }
    double GetFx() const override { return m_fx; }
    double GetFz() const override { return m_fz; }
    double GetMy() const override { return m_my; }

private:
    CString m_name;
    IQNode* m_node;
    double m_fx, m_fz, m_my;
};

// A concentrated load on a linkage, holding fixed fx, fz and my.
class CTestConLL : public IQConLL, public CTestSelectable
{
public:
    CTestConLL(IQLinkage* link, double fx, double fz, double my) : m_link(link), m_fx(fx), m_fz(fz), m_my(my) {}
    int GetNumber() const override { return 0; }
    const CString* GetName() const override { return &m_name; }
    IQLinkage* GetLinkage() const override { return m_link; }
    double GetFx() const override { return m_fx; }
    double GetFz() const override { return m_fz; }
    double GetMy() const override { return m_my; }

private:
    CString m_name;
    IQLinkage* m_link;
    double m_fx, m_fz, m_my;
};

// A prescribed settlement of a support, given as dx, dz and dphi.
class CTestSettlement : public IQSuppSettlementSL, public CTestSelectable
{
public:
    CTestSettlement(IQSupport* support, double dx, double dz, double dphi)
        : m_support(support), m_dx(dx), m_dz(dz), m_dphi(dphi)
    {
    }
    int GetNumber() const override { return 0; }
    const CString* GetName() const override { return &m_name; }
    IQSupport* GetSupport() const override { return m_support; }
    double GetDX() const override { return m_dx; }
    double GetDZ() const override { return m_dz; }
    double GetDPhi() const override { return m_dphi; }

private:
    CString m_name;
    IQSupport* m_support;
    double m_dx, m_dz, m_dphi;
};

// A member load in member axes; the subclasses give the state change over a
// segment (distributed loads) or the jump (concentrated loads).
class CTestMemberLoad : public IQMemberLoad, public CTestSelectable
{
public:
    explicit CTestMemberLoad(IQMember* member) : m_member(member) {}
    int GetNumber() const override { return 0; }
    const CString* GetName() const override { return &m_name; }
    IQMember* GetMember() const override { return m_member; }
    double GetLength() const override { return m_member->GetLength(); }
    CMatrix<double> GetSamplePositions() const override { return CMatrix<double>(0, 1); }

    // The local fixed-end forces are turned into global ones by the member's transformation for
    // end angles as and ae. The remaining arguments are passed on, but the local version ignores
    // them.
    CMatrix<double> GetFixedEndForces(double as, double ae, double n, double eps, double f4,
                                      double f2) const override
    {
        CMatrix<double> t;
        m_member->GetTrafoMatrix(t, as, ae);
        return t * GetLocalFixedEndForces(n, eps, f4, f2);
    }
    // Clamped at both ends: the start state s0 = (0, 0, 0, X) with the end
    // displacements held at 0; F = (X, -(end forces)).
    CMatrix<double> GetLocalFixedEndForces(double, double, double, double) const override
    {
        // The state is (u, w, phi, N, V, M). The clamped end needs f_uF * X + c_u = 0, so X =
        // -inverse(f_uF) * c_u, and the end forces are f_FF * X + c_F.
        const double L = m_member->GetLength();
        CMatrix<double> f;
        m_member->GetTransferMatrix(f, 0.0, L, 0.0);
        const CMatrix<double> c = StateChange(0.0, L);
        // This is the 3x3 block that maps the start forces to the end displacements (rows 0..2,
        // columns 3..5). It must be invertible, so the member needs finite, non-zero stiffness.
        const CMatrix<double> g = MatrixInverse(f.GetSubMatrix(0, 3, 3, 3));
        const CMatrix<double> x = g * c.GetSubMatrix(0, 0, 3, 1) * -1.0;
        const CMatrix<double> end = f.GetSubMatrix(3, 3, 3, 3) * x + c.GetSubMatrix(3, 0, 3, 1);
        CMatrix<double> r(6, 1);
        for (UINT i = 0; i < 3; ++i)
        {
            r(i, 0) = x(i, 0);
            // The end forces are negated, so the result holds the forces the supports exert, in
            // the layout (start X, end).
            r(i + 3, 0) = -end(i, 0);
        }
        return r;
    }

protected:
    // The state at x1 that the load on [x0, x1] produces from a zero state.
    virtual CMatrix<double> StateChange(double x0, double x1) const = 0;
    IQMember* m_member;

private:
    CString m_name;
};

// Uniform load over the whole member: pz across, px along (member axes).
class CTestUniformML : public CTestMemberLoad
{
public:
    CTestUniformML(IQMember* member, double pz, double px = 0.0) : CTestMemberLoad(member), m_pz(pz), m_px(px) {}
    double GetDist() const override { return 0.0; }
    bool MakesJump() const override { return false; }
    CMatrix<double> GetJumpValues(double) const override { return CMatrix<double>(0, 1); }
    // For a uniform load, the cantilever forces over [x0, x1] are exactly the state change over
    // that segment.
    CMatrix<double> GetCantileverForces(double x0, double x1, double, double) const override
    {
        return StateChange(x0, x1);
    }

protected:
    CMatrix<double> StateChange(double x0, double x1) const override
    {
        // This integrates N' = -px, V' = -pz, M' = V, phi' = M/EI, w' = -phi and u' = N/EA from
        // zero over the length d. For example, pz = 10 and d = 4 give V = -40 and M = -80.
        const double d = x1 - x0;
        CMatrix<double> s(6, 1);
        // It uses the default section's EA and EI, whatever section the member actually has.
        s(0, 0) = -m_px * d * d / (2.0 * CTestFrame::EA);
        s(1, 0) = m_pz * d * d * d * d / (24.0 * CTestFrame::EI);
        s(2, 0) = -m_pz * d * d * d / (6.0 * CTestFrame::EI);
        s(3, 0) = -m_px * d;
        s(4, 0) = -m_pz * d;
        s(5, 0) = -m_pz * d * d / 2.0;
        return s;
    }

private:
    double m_pz, m_px;
};

// Concentrated force at a: pz across, px along (member axes).
class CTestPointML : public CTestMemberLoad
{
public:
    CTestPointML(IQMember* member, double a, double pz, double px = 0.0)
        : CTestMemberLoad(member), m_a(a), m_pz(pz), m_px(px)
    {
    }
    double GetDist() const override { return m_a; }
    bool MakesJump() const override { return true; }
    // Only N and V jump, by -px and -pz, consistent with N' = -px and V' = -pz. The displacements
    // stay continuous.
    CMatrix<double> GetJumpValues(double) const override
    {
        CMatrix<double> j(6, 1);
        j.Fill(0.0);
        j(3, 0) = -m_px;
        j(4, 0) = -m_pz;
        return j;
    }
    // A point load contributes to the stepping only through its jump, so there is no distributed
    // part.
    CMatrix<double> GetCantileverForces(double, double, double, double) const override
    {
        return CMatrix<double>(0, 1);
    }

protected:
    CMatrix<double> StateChange(double x0, double x1) const override
    {
        CMatrix<double> s(6, 1);
        s.Fill(0.0);
        // The segment is closed, so a load lying exactly at x0 or x1 still counts.
        if (m_a < x0 || m_a > x1)
            return s;
        CMatrix<double> f;
        // The jump at a is carried to x1 by the member's transfer matrix over [a, x1].
        m_member->GetTransferMatrix(f, m_a, x1, 0.0);
        return f * GetJumpValues(0.0);
    }

private:
    double m_a, m_pz, m_px;
};

// ---- the load case ----

class CTestLoadCase : public IQLoadCase
{
public:
    explicit CTestLoadCase(CTestFrame* frame) : m_frame(frame) {}

    // Each Add touches the stamp, so the next R1 call recomputes.
    void Add(std::unique_ptr<CTestConNL> load) { m_nodeLoads.push_back(std::move(load)); Touch(); }
    void Add(std::unique_ptr<CTestMemberLoad> load) { m_memberLoads.push_back(std::move(load)); Touch(); }
    void Add(std::unique_ptr<CTestSettlement> load) { m_settlements.push_back(std::move(load)); Touch(); }
    void Add(std::unique_ptr<CTestConLL> load) { m_linkLoads.push_back(std::move(load)); Touch(); }
    void Touch() { m_stamp.Touch(); }

    // The first-order results for a factor, recomputed when stale.
    CLoadCaseR1& R1(double factor = 1.0)
    {
        // The factor is compared exactly. Asking for 1.0 and then 1.5 recomputes twice, and each
        // result replaces the previous one.
        if (!m_result.GetTimeStamp().IsEqual(m_stamp) || m_result.GetLoadFactor() != factor)
        {
            // Constructing the calculator fills m_result, and the stamp is then copied over so
            // that the next call finds it current.
            CCalcLoadCase1 calc(this, &m_result, factor);
            m_result.SetTimeStamp(m_stamp);
        }
        return m_result;
    }

    const CString& GetName() const override { return m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    IQSystem* GetSystem() const override { return m_frame; }
    IQLCGroup* GetLCGroup() const override { return nullptr; }
    // The stress analysis is checked on the structure container's load cases.
    IQGeneralDesignR1* GetGeneralDesignR1() override { return nullptr; }
    bool HasNoLoads() const override
    {
        return m_nodeLoads.empty() && m_memberLoads.empty() && m_settlements.empty() && m_linkLoads.empty();
    }
    bool IsSelfWeight() const override { return false; }
    int GetMemberLoadCount() const override { return static_cast<int>(m_memberLoads.size()); }
    IQMemberLoad* GetMemberLoad(unsigned i) const override
    {
        // An index past the end returns nullptr here, while the other getters use at() and throw
        // instead.
        return i < m_memberLoads.size() ? m_memberLoads[i].get() : nullptr;
    }
    int GetConNLCount() const override { return static_cast<int>(m_nodeLoads.size()); }
    int GetGConMLCount() const override { return 0; }
    int GetLConMLCount() const override { return 0; }
    int GetGTrapezMLCount() const override { return 0; }
    int GetLTrapezMLCount() const override { return 0; }
    int GetPTrapezMLCount() const override { return 0; }
    int GetTempMLCount() const override { return 0; }
    int GetFLackMLCount() const override { return 0; }
    int GetSuppSettlementSLCount() const override { return static_cast<int>(m_settlements.size()); }
    int GetConLLCount() const override { return static_cast<int>(m_linkLoads.size()); }
    int GetMassNLCount() const override { return 0; }
    int GetMassMLCount() const override { return 0; }
    int GetConMassMLCount() const override { return 0; }
    // The index is cast to size_t before at(), so a negative index becomes a huge value and at()
    // throws.
    IQConNL* GetConNL(int i) const override { return m_nodeLoads.at(static_cast<std::size_t>(i)).get(); }
    IQConML* GetGConML(int) const override { return nullptr; }
    IQConML* GetLConML(int) const override { return nullptr; }
    IQTrapezML* GetGTrapezML(int) const override { return nullptr; }
    IQTrapezML* GetLTrapezML(int) const override { return nullptr; }
    IQTrapezML* GetPTrapezML(int) const override { return nullptr; }
    IQTempML* GetTempML(int) const override { return nullptr; }
    IQFLackML* GetFLackML(int) const override { return nullptr; }
    IQSuppSettlementSL* GetSuppSettlementSL(int i) const override
    {
        return m_settlements.at(static_cast<std::size_t>(i)).get();
    }
    IQConLL* GetConLL(int i) const override { return m_linkLoads.at(static_cast<std::size_t>(i)).get(); }
    IQMassNL* GetMassNL(int) const override { return nullptr; }
    IQMassML* GetMassML(int) const override { return nullptr; }
    IQConMassML* GetConMassML(int) const override { return nullptr; }
    bool IsAlternating() const override { return false; }
    double GetFactor() const override { return 1.0; }
    // Every factor shares the one result object, so a pointer returned earlier sees the newest
    // factor's results.
    IQLoadCaseR1* GetR1(double factor) override { return &R1(factor); }
    bool HasDin18800MProp(int) const override { return false; }
    IQDin18800MProp* GetDin18800MPropAuto(int) override { return nullptr; }
    void CopyDesignMProps(CLoadCase&) const override {}

private:
    CTestFrame* m_frame;
    CString m_name;
    CVTimeStamp m_stamp;
    CLoadCaseR1 m_result;
    std::vector<std::unique_ptr<CTestConNL>> m_nodeLoads;
    std::vector<std::unique_ptr<CTestMemberLoad>> m_memberLoads;
    std::vector<std::unique_ptr<CTestSettlement>> m_settlements;
    std::vector<std::unique_ptr<CTestConLL>> m_linkLoads;
};

// The sample of member result `m` at x (the first one there, or the jump
// sample when `afterJump`).
inline const IQSampleR1* SampleAt(const IQMemberR1* m, double x, bool afterJump = false)
{
    // Positions match within 1e-9. Without afterJump the first match is returned. With afterJump
    // the loop runs to the end and returns the last match, which is the sample after a jump. If
    // nothing matches, the result is nullptr.
    const IQSampleR1* found = nullptr;
    for (POSITION pos = m->GetHeadPosition(); pos;)
    {
        const IQSampleR1* s = m->GetNextSample(pos);
        if (std::fabs(s->GetX() - x) < 1e-9)
        {
            if (!afterJump)
                return s;
            found = s;
        }
    }
    return found;
}

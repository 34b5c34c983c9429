#pragma once
// Second-order results of a load case read through the first-order result
// interfaces, so that what judges sections and hinges by their forces and
// displacements (utilisation, hinge forces, failure checks) serves both
// orders. A sample gives x, N, Q (the shear force, not T), M, u, w and phi;
// the status is the second-order analysis's own (see IQLoadCaseR2).
//
// The view holds pointers into the result: it is valid while the result is
// neither recomputed nor destroyed.

#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CLoadCaseR2;

class CSampleR2View : public IQSampleR1
{
public:
    explicit CSampleR2View(const IQSampleR2& s) : m_s(s) {}
    double GetX() const override { return m_s.GetX(); }
    double GetN() const override { return m_s.GetN(); }
    double GetQ() const override { return m_s.GetQ(); }
    double GetM() const override { return m_s.GetM(); }
    double GetU() const override { return m_s.GetU(); }
    double GetW() const override { return m_s.GetW(); }
    double GetPhi() const override { return m_s.GetPhi(); }
    CMatrix<double> GetStateVector() const override;
    CMatrix<double> GetForceVector() const override { return m_s.GetForceVector(); }
    CMatrix<double> GetDisplacementVector() const override { return m_s.GetDisplacementVector(); }

private:
    const IQSampleR2& m_s;
};

class CMemberR2View : public IQMemberR1
{
public:
    explicit CMemberR2View(const IQMemberR2& m);
    int GetSampleCount() const override { return m_m.GetSampleCount(); }
    IQSampleR1* GetSample(int i) const override;
    POSITION GetHeadPosition() const override { return m_m.GetHeadPosition(); }
    POSITION GetTailPosition() const override { return m_m.GetTailPosition(); }
    IQSampleR1* GetSampleAt(POSITION pos) const override { return ViewOf(m_m.GetSampleAt(pos)); }
    IQSampleR1* GetNextSample(POSITION& pos) const override { return ViewOf(m_m.GetNextSample(pos)); }
    IQSampleR1* GetPrevSample(POSITION& pos) const override { return ViewOf(m_m.GetPrevSample(pos)); }
    POSITION GetExtremePosition(int k) const override { return m_m.GetExtremePosition(k); }
    double GetMaxN() const override { return m_m.GetMaxN(); }
    double GetMaxQ() const override { return m_m.GetMaxQ(); }
    double GetMaxM() const override { return m_m.GetMaxM(); }
    double GetMaxU() const override { return m_m.GetMaxU(); }
    double GetMaxW() const override { return m_m.GetMaxW(); }
    double GetMaxPhi() const override { return m_m.GetMaxPhi(); }
    double GetMinN() const override { return m_m.GetMinN(); }
    double GetMinQ() const override { return m_m.GetMinQ(); }
    double GetMinM() const override { return m_m.GetMinM(); }
    double GetMinU() const override { return m_m.GetMinU(); }
    double GetMinW() const override { return m_m.GetMinW(); }
    double GetMinPhi() const override { return m_m.GetMinPhi(); }

private:
    IQSampleR1* ViewOf(const IQSampleR2* s) const;

    const IQMemberR2& m_m;
    std::vector<std::unique_ptr<CSampleR2View>> m_samples;
    std::unordered_map<const IQSampleR2*, CSampleR2View*> m_index;
};

class CLoadCaseR2View : public IQLoadCaseR1
{
public:
    explicit CLoadCaseR2View(const CLoadCaseR2& r);
    ~CLoadCaseR2View() override;

    // True while `r` holds the analysis this view was made of.
    bool IsViewOf(const CLoadCaseR2& r) const;
    // True when the view was made of the container `r`, whatever it holds now.
    bool IsOf(const CLoadCaseR2& r) const { return &r == &m_r; }

    const CVTimeStamp& GetTimeStamp() const override;
    IQMemberR1* GetMemberR1(int i) const override;
    IQNodeR1* GetNodeR1(int i) const override;
    const CMemberLoads* GetMemberLoads(int i) const override;
    IQSupportR1* GetSupportR1(int i) const override;
    int GetMemberCount() const override;
    int GetNodeCount() const override;
    int GetSupportCount() const override;
    const CMatrix<double>& GetDisplacementVector() const override;
    const CMatrix<double>& GetLoadVector() const override;
    double GetDisplacement(int dof) const override;
    int GetStatus() const override;
    double GetMaxN() const override;
    double GetMaxQ() const override;
    double GetMaxM() const override;
    double GetMaxU() const override;
    double GetMaxW() const override;
    double GetMaxPhi() const override;
    double GetMinN() const override;
    double GetMinQ() const override;
    double GetMinM() const override;
    double GetMinU() const override;
    double GetMinW() const override;
    double GetMinPhi() const override;

private:
    class CNodeView;
    class CSupportView;

    const CLoadCaseR2& m_r;
    CVTimeStamp m_stamp;
    double m_factor = 0.0;
    std::vector<std::unique_ptr<CMemberR2View>> m_members;
    std::vector<std::unique_ptr<CNodeView>> m_nodes;
    std::vector<std::unique_ptr<CSupportView>> m_supports;
};

#pragma once
// The interaction diagram of an ultimate-load calculation: for one member
// end chosen by the user, the plastic limit curve of the member's section in
// the plane M/Mpl over N/Npl and the path of the end's internal forces
// through the hinge steps, states on the yield surface marked red. The
// dialog only reads the results.

#include "dialogs/ULRun.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <vector>

class CDC;
class IQMember;

class CUltimateLoadInteraktionDlg : public CDialog
{
public:
    static constexpr UINT IDD = 363;
    explicit CUltimateLoadInteraktionDlg(CWnd* parent = nullptr);

    template <class TResults1>
    void SetResults1(TResults1* r)
    {
        m_run1 = ULRunOf(r);
    }
    template <class TResults2>
    void SetResults2(TResults2* r)
    {
        m_run2 = ULRunOf(r);
    }
    void SetRuns(const SULRun& first, const SULRun& second)
    {
        m_run1 = first;
        m_run2 = second;
    }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DrawDiagram(CDC& dc, const CRect& area);

    // Mpl and Npl of a member in the structure of the run's first step record
    // (0 and 0 without one).
    void Capacities(const SULRun& run, double& mpl, double& npl) const;
    // 25 rows (M, N): where the rays from full moment to full normal force
    // meet the interaction limit.
    std::vector<std::array<double, 2>> BuildLimitCurve(const SULRun& run) const;
    // One row (M, N, on the yield surface 1/0) per counted step record at the
    // chosen member end.
    std::vector<std::array<double, 3>> BuildStateTable(const SULRun& run, bool secondOrder) const;

    CComboBox m_memberBox;
    int m_nEnd = -1;
    CString m_strSection;
    SULRun m_run1;
    SULRun m_run2;
    double m_dGamma = 1.0;
    int m_nInteraction = 0;
    int m_nMember = 0;

private:
    IQMember* StepMember(const SULRun& run, int step) const;
    void FillMemberBox();
    CString SectionText(IQSystem* system) const;
    void OnRefresh();
    void DrawAxes(CDC& dc, int W, int H);
    void DrawGridLines(CDC& dc, int W, int H);
    void DrawLimitCurve(CDC& dc, int W, int H, const SULRun& run);
    void DrawStates(CDC& dc, int W, int H, const SULRun& run, bool secondOrder);
    void DrawLegend(CDC& dc, int W, int H);
    void DrawOrigin(CDC& dc, int H);
};

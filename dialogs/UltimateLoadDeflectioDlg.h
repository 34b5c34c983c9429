#pragma once
// The load-deflection diagram of an ultimate-load calculation: for one node
// chosen by the user, its horizontal or vertical displacement over the load
// factor from one hinge step to the next, as a list per order and as a
// diagram drawn into a frame control. The dialog only reads the results.

#include "dialogs/ULRun.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <vector>

class CDC;

class CUltimateLoadDeflectioDlg : public CDialog
{
public:
    static constexpr UINT IDD = 342;
    explicit CUltimateLoadDeflectioDlg(CWnd* parent = nullptr);

    // The results of either order (null: none), before DoModal.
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
    // Draws the diagram into `area` (client pixels of the frame, y down).
    void DrawDiagram(CDC& dc, const CRect& area);

    // One row per counted step record: load factor, |u| and |w| in mm (0 up
    // to 0.1 mm). A kinematic chain's last record carries no displacement
    // and is left out.
    static std::vector<std::array<double, 3>> BuildStepTable(const SULRun& run, bool secondOrder, int node);
    // Rounds a raw axis maximum up to a whole number of ticks.
    static void NiceAxis(double raw, double& maximum, double& ticks);
    // The displacement (m) of a node at a step record; 0 where the step has
    // no results for it.
    // The list text of a displacement d (m): mm rounded up at the third
    // decimal, shown with one; the zero text at or below 0.1 mm. The first
    // fill adds a blank and has its own zero text for the second order.
    static CString DisplacementText(double d, bool initialFill, bool secondOrder);
    static double Displacement(const SULRun& run, bool secondOrder, int step, int node, bool vertical);

    CComboBox m_nodeBox;
    CListCtrl m_list2;
    CListCtrl m_list1;
    int m_nDirection = -1;
    SULRun m_run1;
    SULRun m_run2;
    double m_dMaxLoadFactor = 0.0;
    double m_dMaxU = 0.0;
    double m_dMaxW = 0.0;
    double m_dTicksLoadFactor = 0.0;
    double m_dTicksU = 0.0;
    double m_dTicksW = 0.0;
    int m_nNode = 0;

private:
    void FillNodeBox();
    void FillList(CListCtrl& list, const SULRun& run, bool secondOrder, bool initial);
    void FillListsInitial();
    bool FillLists();
    void OnRefresh();
    void CalcScale(const std::vector<std::array<double, 3>>& t1, const std::vector<std::array<double, 3>>& t2);
    void DrawCurve(CDC& dc, int W, int H, bool secondOrder);
    void DrawGridLines(CDC& dc, int W, int H);
    void DrawLegend(CDC& dc, int W, int H);
    void DrawAxes(CDC& dc, int W, int H);
};

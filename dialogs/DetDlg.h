#pragma once
// The diagram of log|Det| of the stiffness over the load factor of an
// ultimate-load calculation by plastic hinges: after every hinge the
// structure changes its state, and each state is drawn as a step from the
// load factor at which it begins to the one at which the next begins. One
// curve and one table per order (first and second order).
//
// The dialog reads the results through the operations of the ultimate-load
// results (step count, step record with its load factor and structure, the
// initial structure); the series are built when the results are given.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <functional>
#include <vector>

class CDC;

struct SDetRow
{
    int sys = 1;          // number of the structure state, from 1
    double factor = 0.0;  // load factor
    double logDet = 0.0;  // log|Det|
};

// The rows of one order: the initial state from 0 to the first step's
// factor, then every state from its step's factor to the next one's.
std::vector<SDetRow> BuildDetSeries(int steps, const std::function<double(int)>& factorOf, double initialLogDet,
                                    const std::function<double(int)>& logDetOf);

// First order: log|Det| of the first-order state of each structure (the
// structure of the first load case of its first group).
template <class TResults>
std::vector<SDetRow> DetSeriesFirstOrder(TResults* r)
{
    auto logDet = [](auto* system) {
        return system->GetLCGroup(0)->GetLoadCase(0)->GetSystem()->GetSystemR1()->GetLogDeterminant();
    };
    const int n = r->GetSystemULCount();
    return BuildDetSeries(
        n, [r](int i) { return r->GetSystemUL(i)->GetLoadFactor(); },
        r->GetInitialSystem()->GetSystemR1()->GetLogDeterminant(),
        [r, logDet](int i) { return logDet(r->GetSystemUL(i)->GetSystem()); });
}

// Second order: the second-order state of the first load case at the row's
// factor, nudged off the singular point of a hinge event: the second row by
// 0.9999 when the load there exceeds the buckling load (status 1); the rows
// of the steps by 1.0001 in that case and 0.9999 otherwise.
template <class TResults>
std::vector<SDetRow> DetSeriesSecondOrder(TResults* r)
{
    auto at = [](auto* loadCase, double f, bool firstStepRow) {
        auto* r2 = loadCase->GetR2(f);
        const bool beyond = r2->GetStatus() == 1;
        const double nudged = firstStepRow ? (beyond ? f * 0.9999 : f) : (beyond ? f * 1.0001 : f * 0.9999);
        return loadCase->GetR2(nudged)->GetLogDeterminant();
    };
    auto first = [](auto* system) { return system->GetLCGroup(0)->GetLoadCase(0); };
    const int n = r->GetSystemULCount();
    std::vector<SDetRow> rows =
        BuildDetSeries(n, [r](int i) { return r->GetSystemUL(i)->GetLoadFactor(); }, 0.0, [](int) { return 0.0; });
    auto* initial = first(r->GetInitialSystem());
    rows[0].logDet = initial->GetR2(0.0)->GetLogDeterminant();
    if (rows.size() > 1)
        rows[1].logDet = at(initial, rows[1].factor, true);
    for (std::size_t k = 2; k < rows.size(); ++k)
    {
        const int state = static_cast<int>((k - 2) / 2);
        rows[k].logDet = at(first(r->GetSystemUL(state)->GetSystem()), rows[k].factor, false);
    }
    return rows;
}

class CDetDlg : public CDialog
{
public:
    static constexpr UINT IDD = 379;
    explicit CDetDlg(CWnd* parent = nullptr);

    // The results of either order (at least one), before DoModal.
    template <class TResults1>
    void SetResults1(TResults1* r)
    {
        m_has1 = r != nullptr;
        m_rows1 = r ? DetSeriesFirstOrder(r) : std::vector<SDetRow>{};
    }
    template <class TResults2>
    void SetResults2(TResults2* r)
    {
        m_has2 = r != nullptr;
        m_rows2 = r ? DetSeriesSecondOrder(r) : std::vector<SDetRow>{};
    }
    void SetSeries(const std::vector<SDetRow>* first, const std::vector<SDetRow>* second);

    BOOL OnInitDialog() override;
    // Draws the diagram into `area` (client pixels of the frame, y down).
    void DrawDiagram(CDC& dc, const CRect& area);

    CListCtrl m_list2;
    CListCtrl m_list1;
    std::vector<SDetRow> m_rows1, m_rows2;
    bool m_has1 = false, m_has2 = false;
    double m_dXMax = 0.0, m_dYMax = 0.0, m_dYMin = 0.0;
};

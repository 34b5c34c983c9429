// The determinant diagram of the ultimate-load calculation: its point series
// built from a small implementation of the ultimate-load results, the
// geometry of the drawing on the recorded primitives, and the dialog.

#include "DialogsTestSupport.h"
#include "dialogs/DetDlg.h"
#include "platform/ui/DC.h"
#include "platform/ui/RecordingBackend.h"

#include <map>
#include <memory>

namespace
{
// The first-order curve and its dots are found among the recorded primitives by this pen and brush
// colour.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kDarkGreen = RGB(0, 90, 0);

// A small implementation of the ultimate-load results: every structure
// state has a first-order log|Det| and second-order values by load factor
// (status 1 above `buckling`).
struct FakeR2
{
    int status;
    double logDet;
    int GetStatus() const { return status; }
    double GetLogDeterminant() const { return logDet; }
};
struct FakeSystem;
// Stands in for a state's load case: GetR2 makes one result per distinct factor, with status 1
// above `buckling` and log|Det| 100 + f. The default buckling of 1e9 keeps every result at status
// 0.
struct FakeLoadCase
{
    explicit FakeLoadCase(FakeSystem* s) : system(s) {}
    FakeSystem* system;
    double buckling = 1e9;
    std::map<double, FakeR2> asked;   // factor -> result handed out
    FakeSystem* GetSystem() const { return system; }
    FakeR2* GetR2(double f)
    {
        // emplace leaves an entry that already exists untouched, so asking again at the same
        // factor returns the same result; e.g. with buckling 1.0, factor 1.5 gives status 1 and
        // log|Det| 101.5.
        auto [it, _] = asked.emplace(f, FakeR2{f > buckling ? 1 : 0, 100.0 + f});
        return &it->second;
    }
};
struct FakeGroup
{
    FakeLoadCase* lc;
    // The index is ignored: every group index leads to the state's single load case.
    FakeLoadCase* GetLoadCase(int) const { return lc; }
};
struct FakeSystemR1
{
    double logDet = 0.0;
    double GetLogDeterminant() const { return logDet; }
};
// The load case keeps `this` and the group keeps &lc, so each state holds pointers into itself.
struct FakeSystem
{
    FakeSystemR1 r1;
    FakeLoadCase lc{this};
    FakeGroup group{&lc};
    FakeSystemR1* GetSystemR1() { return &r1; }
    FakeGroup* GetLCGroup(int) { return &group; }
};
struct FakeStep
{
    double factor;
    FakeSystem* system;
    double GetLoadFactor() const { return factor; }
    FakeSystem* GetSystem() const { return system; }
};
struct FakeUltimateLoad
{
    FakeSystem initial;
    // Each state is held through unique_ptr, so the pointers that steps and load cases keep stay
    // valid while the vector grows.
    std::vector<std::unique_ptr<FakeSystem>> systems;
    std::vector<FakeStep> steps;
    // Adds a state reached at load factor `factor` whose first-order log|Det| is `logDet`,
    // together with its step.
    void AddStep(double factor, double logDet)
    {
        systems.push_back(std::make_unique<FakeSystem>());
        systems.back()->r1.logDet = logDet;
        steps.push_back({factor, systems.back().get()});
    }
    int GetSystemULCount() const { return static_cast<int>(steps.size()); }
    const FakeStep* GetSystemUL(int i) const { return &steps[i]; }
    FakeSystem* GetInitialSystem() { return &initial; }
};

// The checks' example: initial log|Det| 12, steps at 1.5 (9.0) and 2.0 (5.0).
FakeUltimateLoad Example()
{
    FakeUltimateLoad r;
    r.initial.r1.logDet = 12.0;
    r.AddStep(1.5, 9.0);
    r.AddStep(2.0, 5.0);
    return r;
}

// Draws the diagram into a w x h rectangle on a recording backend and returns the primitives it
// recorded.
std::vector<SDrawRecord> Draw(CDetDlg& dlg, int w, int h)
{
    CRecordingBackend rec(w, h);
    CDC dc(&rec);
    dlg.DrawDiagram(dc, CRect(0, 0, w, h));
    return rec.Records();
}

// Only polylines with more than two points count, so two-point axis lines of the same colour are
// never taken for the curve.
const SDrawRecord* Curve(const std::vector<SDrawRecord>& records, COLORREF color)
{
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Polyline && r.pen.color == color && r.points.size() > 2)
            return &r;
    return nullptr;
}

bool HasText(const std::vector<SDrawRecord>& records, const QString& text)
{
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Text && r.text == text)
            return true;
    return false;
}
} // namespace

TEST(DetDlg, SeriesDrawsEveryStateAsAStep)
{
    FakeUltimateLoad r = Example();
    // Each state holds its value from its start factor up to the next step's factor, so n steps
    // give 2n + 1 rows; the last state appears only at the last factor.
    const std::vector<SDetRow> rows = DetSeriesFirstOrder(&r);
    const SDetRow expected[] = {{1, 0.0, 12.0}, {1, 1.5, 12.0}, {2, 1.5, 9.0}, {2, 2.0, 9.0}, {3, 2.0, 5.0}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].sys, expected[i].sys) << i;
        EXPECT_DOUBLE_EQ(rows[i].factor, expected[i].factor) << i;
        EXPECT_DOUBLE_EQ(rows[i].logDet, expected[i].logDet) << i;
    }
    // A single step: three rows.
    FakeUltimateLoad one;
    one.initial.r1.logDet = 4.0;
    one.AddStep(1.0, 2.0);
    EXPECT_EQ(DetSeriesFirstOrder(&one).size(), 3u);
    // No step: the initial state alone.
    FakeUltimateLoad none;
    EXPECT_EQ(DetSeriesFirstOrder(&none).size(), 1u);
}

TEST(DetDlg, SecondOrderValuesAreTakenBesideTheHingeEvents)
{
    FakeUltimateLoad r = Example();
    // The second state is beyond its buckling load at 1.5; the others are not.
    r.systems[0]->lc.buckling = 1.0;
    // The fake answers 100 + f, so each expected value tells the factor asked: exactly 1.5 for the
    // first state, 1.5 * 1.0001 and 2.0 * 1.0001 for the second, and 2.0 * 0.9999 for the third.
    const std::vector<SDetRow> rows = DetSeriesSecondOrder(&r);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_DOUBLE_EQ(rows[0].logDet, 100.0);                 // factor 0
    EXPECT_DOUBLE_EQ(rows[1].logDet, 100.0 + 1.5);           // below buckling: unchanged
    EXPECT_DOUBLE_EQ(rows[2].logDet, 100.0 + 1.5 * 1.0001);  // beyond: a little above
    EXPECT_DOUBLE_EQ(rows[3].logDet, 100.0 + 2.0 * 1.0001);
    EXPECT_DOUBLE_EQ(rows[4].logDet, 100.0 + 2.0 * 0.9999);  // not beyond: a little below
    // The table shows the step's own factor 1.5, not the shifted factor the value was taken at.
    EXPECT_DOUBLE_EQ(rows[2].factor, 1.5);                   // the table keeps the step's factor
}

TEST(DetDlg, DiagramGeometryOnTheRecordedPrimitives)
{
    EnsureApplication();
    FakeUltimateLoad r = Example();
    CDetDlg dlg;
    dlg.SetResults1(&r);
    const auto records = Draw(dlg, 400, 200);
    // sx = 380 / (1.1 * 2) = 172.73, sy = 160 / (1.1 * 12) = 12.121, axis at y 180.
    const SDrawRecord* curve = Curve(records, kNavy);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->points.size(), 5u);
    EXPECT_EQ(curve->points[0], CPoint(10, 35));    // (0, 12): 180 - 145.45
    EXPECT_EQ(curve->points[2], CPoint(269, 71));   // (1.5, 9): (269.1, 70.9)
    EXPECT_EQ(curve->points[4], CPoint(355, 119));  // (2, 5): (355.5, 119.4)
    // The x axis runs from x 10 to x 380 at y 180, drawn as a black two-point polyline.
    bool axis = false;
    for (const SDrawRecord& rec : records)
        if (rec.kind == SDrawRecord::Polyline && rec.pen.color == RGB(0, 0, 0) && rec.points.size() == 2 &&
            rec.points[0] == CPoint(10, 180) && rec.points[1] == CPoint(380, 180))
            axis = true;
    EXPECT_TRUE(axis);
    int dots = 0;
    for (const SDrawRecord& rec : records)
        dots += rec.kind == SDrawRecord::Ellipse && rec.brush.color == kNavy;
    // One filled dot for each of the five rows.
    EXPECT_EQ(dots, 5);
    // The x range ends at the last step's factor and the y range at the largest log|Det|; with no
    // negative value the lower bound is 0.
    EXPECT_DOUBLE_EQ(dlg.m_dXMax, 2.0);
    EXPECT_DOUBLE_EQ(dlg.m_dYMax, 12.0);
    EXPECT_DOUBLE_EQ(dlg.m_dYMin, 0.0);
    // Only first order: its legend alone; all values positive: no lower label.
    EXPECT_TRUE(HasText(records, "Theorie 1.Ordnung"));
    EXPECT_FALSE(HasText(records, "Theorie 2.Ordnung"));
    EXPECT_FALSE(HasText(records, "- log ( | Det | )"));
    // The axis labels carry the range ends printed with two decimals between spaces.
    EXPECT_TRUE(HasText(records, " 12.00  "));
    EXPECT_TRUE(HasText(records, " 2.00  "));
}

TEST(DetDlg, WithoutAStepOrValueOnlyTheAxesAreDrawn)
{
    EnsureApplication();
    // With no step the x range is 0; in the second case every log|Det| is 0, so the y range is 0.
    FakeUltimateLoad none;   // Xmax = 0
    none.initial.r1.logDet = 3.0;
    FakeUltimateLoad zero;   // every value 0
    zero.AddStep(1.0, 0.0);
    for (FakeUltimateLoad* r : {&none, &zero})
    {
        CDetDlg dlg;
        dlg.SetResults1(r);
        const auto records = Draw(dlg, 400, 200);
        EXPECT_EQ(Curve(records, kNavy), nullptr);
        for (const SDrawRecord& rec : records)
            for (const CPoint& p : rec.points)
            {
                // Every recorded y must stay within ±1000, so a zero x or y range may not scale
                // any point far off the 400 x 200 canvas.
                EXPECT_GE(p.y, -1000);
                EXPECT_LE(p.y, 1000);
            }
    }
}

class DetDlgScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DetDlgScreens, BothOrdersAndOnlyTheFirst)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    FakeUltimateLoad r1 = Example();
    FakeUltimateLoad r2;
    r2.initial.r1.logDet = 0.0;
    r2.AddStep(1.2, 0.0);
    r2.AddStep(1.8, 0.0);
    // The third state of r2 is past its buckling load of 1.5, so its results at 1.8 have status 1.
    r2.systems[1]->lc.buckling = 1.5;
    {
        CDetDlg dlg;
        dlg.SetResults1(&r1);
        dlg.SetResults2(&r2);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            // Control 1357 is visible only when second-order results were set, while list 1356 is
            // shown in both cases.
            EXPECT_TRUE(d.IsVisible(1356));
            EXPECT_TRUE(d.IsVisible(1357));
            EXPECT_TRUE(d.GrabPng(ScreenPath("determinant-diagram-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    {
        CDetDlg dlg;
        dlg.SetResults1(&r1);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsVisible(1356));
            EXPECT_FALSE(d.IsVisible(1357));
            auto* list = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(1356));
            // The five rows of DetSeriesFirstOrder for the example.
            ASSERT_EQ(list->GetItemCount(), 5);
            // Row 2 is state 2 from factor 1.5 with log|Det| 9; the factor and the value are
            // written with three decimals.
            EXPECT_EQ(list->GetItemText(2, 1), "2");
            EXPECT_EQ(list->GetItemText(2, 2), "1.500");
            EXPECT_EQ(list->GetItemText(2, 3), "9.000");
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DetDlgScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

// The stability and eigenfrequency dialogs on small structures with known
// critical loads and frequencies, the progress windows, the mode animation
// and the determinant plot with its colour dialog.

#include "DialogsTestSupport.h"
#include "dialogs/CalcModeDlgs.h"
#include "dialogs/DeterminantPlotDlg.h"
#include "platform/ui/MessagePump.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/LoadCaseRS.h"
#include "tests/calc/DynamicsFixture.h"
#include "tests/calc/StabilityFixture.h"

#include <QWidget>

#include <cmath>

namespace
{
// Control IDs shared by several tests below. The tests write other control IDs inline.
constexpr int IDC_LIST = 1477;
constexpr int IDC_START = 1341;
constexpr int IDC_COUNT = 1339;
constexpr int IDC_MAX_STEP = 1367;
constexpr int IDC_PLAY = 1670;
constexpr int IDC_DELAY = 1673;
constexpr int IDC_MASS = 1674;

// A view that records what the dialogs ask of it.
struct CFakeModeView : IQModeView
{
    // These hold the last display each dialog set. The Get methods return them unchanged, so a
    // dialog that reads the display sees its own writes.
    SModeDisplay stability, dynamics;
    // These are the starting diagram scales. Entry 0 is the factor the animation multiplies. The
    // animation test expects exactly these eight values back after Escape.
    double scales[8] = {40.0, 1, 2, 3, 4, 5, 6, 7};
    bool autoScale = true;
    std::vector<double> modeFactors;   // factor 0 of every SetDiagramScales
    int redraws = 0;
    SModeDisplay GetStabilityDisplay() const override { return stability; }
    SModeDisplay GetDynamicsDisplay() const override { return dynamics; }
    void ShowStabilityMode(const SModeDisplay& d) override { stability = d; }
    void ShowDynamicsMode(const SModeDisplay& d) override { dynamics = d; }
    void GetDiagramScales(double out[8], bool& a) const override
    {
        std::copy(scales, scales + 8, out);
        a = autoScale;
    }
    void SetDiagramScales(const double in[8], bool a) override
    {
        std::copy(in, in + 8, scales);
        autoScale = a;
        // Keeps every factor 0 ever written, in order, so the frames of an animation can be
        // checked one by one.
        modeFactors.push_back(in[0]);
    }
    void RedrawView() override { ++redraws; }
};

// Installs a progress callback for one scope and clears it on destruction. A later calculation
// therefore never calls a lambda whose captured locals are gone.
struct SProgressHook
{
    explicit SProgressHook(std::function<void()> f) { SetCalcProgressHook(std::move(f)); }
    ~SProgressHook() { SetCalcProgressHook({}); }
};

// The pinned column of the checks: L 5 m, 1000 kN.
struct PinnedColumn : stability_test::Column
{
    PinnedColumn() : Column(5.0, 1, 1, 0, 0, 1, 0, 4)
    {
        // The load goes on the node with the highest index, which is the last node the fixture
        // made.
        NodeLoad(sys.GetNodeAt(static_cast<int>(sys.GetNodeCount()) - 1), -999.0, 0.0);
    }
};

// The simply supported beam of the checks: L 6 m, 0.5 t/m, no self weight.
struct MassBeam : dyn_test::DynFrame
{
    MassBeam() : DynFrame(1.0)
    {
        // Six members span 6 m, with the first node pinned and the last held only vertically. At
        // 0.5 t/m the total mass is 0.5 × 6 = 3.0, the value the eigenfrequency test reads from
        // the mass field.
        Beam(6.0, 6);
        Support(nodes.front(), 1, 1, 0);
        Support(nodes.back(), 0, 1, 0);
        MassOnAllMembers(0.5);
    }
};

// Reads the text of one list cell through the dialog's list control. Row and column are
// zero-based.
CString Cell(CDialogDriver& d, int row, int col)
{
    return static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LIST))->GetItemText(row, col);
}

int Rows(CDialogDriver& d)
{
    return static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LIST))->GetItemCount();
}

// Maps a resource set to the suffix of screenshot file names. Any set other than German gives
// "en".
QString Lang(const std::string& set)
{
    return set == RESOURCE_SET_GERMAN ? "de" : "en";
}
} // namespace

class CalcModeDlgs : public DialogsTest
{
};

TEST_F(CalcModeDlgs, StabilityDialogFindsTheEulerLoadOfAPinnedColumn)
{
    PinnedColumn col;
    CFakeModeView view;
    int optionSteps = 0, progressCalls = 0;
    CCalcStabLFDlg dlg;
    dlg.m_pLoadCase = col.lc;
    dlg.m_pView = &view;
    dlg.m_hooks.optionsChanged = [&] { ++optionSteps; };
    dlg.m_hooks.memberResults = [](int) {};
    // The hook runs while the calculation is going. Each call checks that the run flag is set and
    // that OK is disabled, so the dialog cannot be closed mid-run.
    SProgressHook hook([&] {
        ++progressCalls;
        EXPECT_TRUE(IsCalculationRunning());
        EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    });
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Typing two in place of the stored count is the one option change that yields the single
        // undo step counted at the end.
        d.Type(IDC_COUNT, "2");
        d.Click(IDC_START);
        ASSERT_EQ(Rows(d), 2);
        EXPECT_EQ(Cell(d, 0, 0), "1");
        // First load factor, within half a unit of its last shown digit.
        EXPECT_NEAR(std::atof(Cell(d, 0, 1).GetString()), 6.928, 0.0005);
        EXPECT_TRUE(d.IsEnabled(IDOK));
        EXPECT_EQ(d.Text(IDC_START), "Start analysis");
        EXPECT_FALSE(d.IsEnabled(1722));   // no options dialog given
        EXPECT_TRUE(d.IsEnabled(1209));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // The Euler load is π²EI/L² with L = 5 m, so L² = 25. Dividing by the applied 1000 kN gives
    // the critical load factor, which the first eigenvalue must match within 0.1 %.
    const double euler = stability_test::kPi * stability_test::kPi * stability_test::EI / 25.0 / 1000.0;
    ASSERT_TRUE(col.lc->IsRSValid());
    EXPECT_NEAR(col.lc->GetRS()->GetEigenValueRS(0)->GetEigenValue(), euler, 1e-3 * euler);
    EXPECT_GT(progressCalls, 0);
    EXPECT_FALSE(IsCalculationRunning());
    EXPECT_EQ(optionSteps, 1);   // the count changed from 5 to 2: one undo step
    // After OK the view shows the first mode, index 0.
    EXPECT_TRUE(view.stability.show);
    EXPECT_EQ(view.stability.mode, 0);
}

TEST_F(CalcModeDlgs, StabilityDialogRefusesCountsOutsideTheUnknownsAndNegativeSteps)
{
    PinnedColumn col;
    CFakeModeView view;
    // This is the largest count the dialog accepts; one more is refused.
    const UINT free = col.sys.GetSystemR1()->GetFreeDofCount();
    CCalcStabLFDlg dlg;
    dlg.m_pLoadCase = col.lc;
    dlg.m_pView = &view;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Zero and one above the free unknowns are each refused. The focus returns to the count
        // and the list stays empty.
        for (const QString& bad : {QString("0"), QString::number(free + 1)})
        {
            d.Type(IDC_COUNT, bad);
            d.Click(IDC_START);
            EXPECT_EQ(d.FocusedId(), IDC_COUNT) << bad.toStdString();
            EXPECT_EQ(Rows(d), 0);
        }
        d.Type(IDC_COUNT, "1");
        // A valid count with a negative maximum step is refused by Start and again by OK.
        d.Type(IDC_MAX_STEP, "-0.5");
        d.Click(IDC_START);
        EXPECT_EQ(d.FocusedId(), IDC_MAX_STEP);
        d.Click(IDOK);   // refused again: the step is still negative
        // A step of zero is accepted, so this OK closes the dialog.
        d.Type(IDC_MAX_STEP, "0");
        d.Click(IDOK);
    });
    // There are four refusals, each with a message: two bad counts, then the negative step on
    // Start and on OK.
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.Messages().size(), 4);
    EXPECT_FALSE(col.lc->IsRSValid());   // nothing ran
}

TEST_F(CalcModeDlgs, DeterminantPlotScalesDeterminantsAndCountsToPercent)
{
    CLoadCaseRS rs;
    // Each step is load factor, determinant and count. The x values come from the load factor, and
    // dataset 1 follows the third field.
    const IQLoadCaseRS::sLoadStep steps[] = {{0, 8000, 0}, {1, 3000, 0}, {2, -1000, 1}, {4, 500, 1}};
    for (const auto& s : steps)
        rs.AddLoadStep(s);
    CChart chart;
    ASSERT_TRUE(CCalcStabLFDlg::FillDeterminantPlot(&rs, chart));
    // Determinants are scaled to percent of the largest, 8000. So 3000/8000 = 37.5, −1000/8000 =
    // −12.5 and 500/8000 = 6.25.
    const double det[] = {100, 37.5, -12.5, 6.25};
    // Counts are scaled against their own largest value, 1. Counts 0, 0, 1, 1 become 0, 0, 100,
    // 100.
    const double count[] = {0, 0, 100, 100};
    ASSERT_EQ(chart.GetDataCount(0), 4);
    ASSERT_EQ(chart.GetDataCount(1), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(chart.GetData(0)[i].x, steps[i].dLoadFactor);
        EXPECT_DOUBLE_EQ(chart.GetData(0)[i].y, det[i]);
        EXPECT_DOUBLE_EQ(chart.GetData(1)[i].y, count[i]);
    }

    // Every count 0: the counts are plotted as zeros, not divided by 0.
    CLoadCaseRS noCounts;
    noCounts.AddLoadStep({0, 5, 0});
    noCounts.AddLoadStep({1, 2, 0});
    CChart second;
    ASSERT_TRUE(CCalcStabLFDlg::FillDeterminantPlot(&noCounts, second));
    for (const auto& p : second.GetData(1))
        EXPECT_EQ(p.y, 0.0);

    // Nothing to plot: no steps, or every determinant below 2^-52.
    CLoadCaseRS empty, tiny;
    // A single determinant of 1e-17 lies below 2^-52, so there is nothing to plot.
    tiny.AddLoadStep({1, 1e-17, 0});
    CChart third;
    EXPECT_FALSE(CCalcStabLFDlg::FillDeterminantPlot(&empty, third));
    EXPECT_FALSE(CCalcStabLFDlg::FillDeterminantPlot(&tiny, third));
    EXPECT_FALSE(CCalcStabLFDlg::FillDeterminantPlot(nullptr, third));
}

TEST_F(CalcModeDlgs, DecadesOfTheRange)
{
    struct SCase
    {
        double max, decade;
    };
    // Decade is the smallest power of ten not below the value. For example 37.5 → 100, exactly 100
    // stays 100, 100.5 → 1000 and 0.05 → 0.1. Zero, negatives and NaN fall back to 1.
    for (const SCase& c : {SCase{37.5, 100}, SCase{100, 100}, SCase{100.5, 1000}, SCase{0.05, 0.1}, SCase{0, 1},
                           SCase{-3, 1}, SCase{NAN, 1}})
        EXPECT_DOUBLE_EQ(CCalcStabilityDetDlg::Decade(c.max), c.decade) << c.max;
}

TEST_F(CalcModeDlgs, EigenfrequencyDialogFindsTheBeamsFirstFrequency)
{
    MassBeam beam;
    CFakeModeView view;
    CCalcDynamicDlg dlg;
    dlg.m_pLoadCase = beam.lc;
    dlg.m_pView = &view;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(Rows(d), 0);
        d.Type(IDC_COUNT, "3");
        d.Click(IDC_START);
        ASSERT_EQ(Rows(d), 3);
        // Columns 1–3 are f, ω and T, with 51.36 ≈ 2π × 8.174 and 0.1223 ≈ 1/8.174. Each is
        // checked to 0.5 %, and the period also gets half a unit of its four-decimal rounding.
        EXPECT_NEAR(std::atof(Cell(d, 0, 1).GetString()), 8.174, 0.005 * 8.174);
        EXPECT_NEAR(std::atof(Cell(d, 0, 2).GetString()), 51.36, 0.005 * 51.36);
        EXPECT_NEAR(std::atof(Cell(d, 0, 3).GetString()), 0.1223, 0.005 * 0.1223 + 0.0005);
        EXPECT_NEAR(std::atof(d.Text(IDC_MASS).toStdString().c_str()), 3.0, 1e-9);
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(view.dynamics.show);
    // The count typed in the dialog is written back to the structure's calculation options.
    EXPECT_EQ(beam.sys.GetCalcOptions()->GetDynNumEigenvalues(), 3);
}

TEST_F(CalcModeDlgs, AnimationFramesAreCountedInTenths)
{
    // A cycle has forty frames stepping by 0.1. The factor falls from 1 to −1 over twenty frames,
    // then rises back to 0.9; frame 40 would repeat 1.
    const double expected[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0, -0.1, -0.2, -0.3,
                               -0.4, -0.5, -0.6, -0.7, -0.8, -0.9, -1.0, -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3,
                               -0.2, -0.1, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    static_assert(std::size(expected) == CCalcDynamicDlg::kFramesPerCycle);
    int minusOnes = 0;
    for (int f = 0; f < CCalcDynamicDlg::kFramesPerCycle; ++f)
    {
        EXPECT_NEAR(CCalcDynamicDlg::FrameFactor(f), expected[f], 1e-12) << f;
        // This is an exact comparison, so only frame 20 may hit −1 exactly.
        minusOnes += CCalcDynamicDlg::FrameFactor(f) == -1.0;
    }
    EXPECT_EQ(minusOnes, 1);
    // Factors repeat every forty frames, so frame 40 equals frame 0.
    EXPECT_EQ(CCalcDynamicDlg::FrameFactor(40), 1.0);
}

TEST_F(CalcModeDlgs, AnimationPlaysOnTheTimerAndEscapeRestoresTheFactors)
{
    MassBeam beam;
    CFakeModeView view;
    const double saved[8] = {40.0, 1, 2, 3, 4, 5, 6, 7};
    CCalcDynamicDlg dlg;
    dlg.m_pLoadCase = beam.lc;
    dlg.m_pView = &view;
    std::vector<int> timerStarts;
    int timerStops = 0;
    // Timer start and stop are replaced by recorders, so frames advance only when the test calls
    // OnTimer itself.
    dlg.m_startTimer = [&](int ms) { timerStarts.push_back(ms); };
    dlg.m_stopTimer = [&] { ++timerStops; };
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Type(IDC_COUNT, "2");
        d.Click(IDC_START);
        // A delay of 25 gives a timer interval of 250 ms, as checked below.
        d.Type(IDC_DELAY, "25");
        // Drops the factors written by Start, so only those written by the animation are counted.
        view.modeFactors.clear();
        d.Click(IDC_PLAY);
        EXPECT_TRUE(dlg.m_bPlaying);
        EXPECT_FALSE(d.IsEnabled(IDC_PLAY));
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_FALSE(d.IsEnabled(IDC_START));
        ASSERT_EQ(timerStarts.size(), 1u);
        EXPECT_EQ(timerStarts[0], 250);
        // Forty ticks of the frame timer make one full cycle.
        for (int i = 0; i < CCalcDynamicDlg::kFramesPerCycle; ++i)
            dlg.OnTimer(CCalcDynamicDlg::kFrameTimer);
        // One cycle: 40 frames after the first, the timer set again for the next cycle.
        ASSERT_EQ(view.modeFactors.size(), 41u);
        for (int i = 0; i <= CCalcDynamicDlg::kFramesPerCycle; ++i)
            EXPECT_NEAR(view.modeFactors[i], 40.0 * CCalcDynamicDlg::FrameFactor(i), 1e-12) << i;
        // Automatic scaling is switched off while frames are drawn.
        EXPECT_FALSE(view.autoScale);
        EXPECT_EQ(timerStarts.size(), 2u);
        d.PressEscape();   // ends the animation, the dialog stays
        EXPECT_TRUE(d.IsOpen());
        EXPECT_FALSE(dlg.m_bPlaying);
        EXPECT_EQ(timerStops, 1);
        // Every saved scale comes back exactly, and automatic scaling is restored with them.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(view.scales[i], saved[i]) << i;
        EXPECT_TRUE(view.autoScale);
        EXPECT_TRUE(d.IsEnabled(IDC_PLAY));
        d.PressEscape();   // now closes it
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(CalcModeDlgs, InvalidStructureEndsTheDialogsWithTheirMessage)
{
    stability_test::Frame empty;   // no member, no support
    CFakeModeView view;
    CUiScript script;
    // Both dialogs refuse the empty frame before any scripted dialog appears. Each shows one
    // message, answered here in order, and returns IDCANCEL.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    CCalcStabLFDlg stab;
    stab.m_pLoadCase = empty.lc;
    stab.m_pView = &view;
    EXPECT_EQ(stab.DoModal(), IDCANCEL);
    CCalcDynamicDlg dyn;
    dyn.m_pLoadCase = empty.lc;
    dyn.m_pView = &view;
    EXPECT_EQ(dyn.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_EQ(script.Messages()[0], "Invalid structure. There is no stability calculation possible.");
    EXPECT_EQ(script.Messages()[1], "Invalid structure. There is no dynamic calculation possible.");
}

TEST_F(CalcModeDlgs, ProgressWindowsAreApplicationModalAndCancelTheirRun)
{
    PinnedColumn col;
    CCalcStabilityControlDlg progress;
    progress.m_pLoadCase = col.lc;
    ASSERT_TRUE(progress.Create(nullptr));
    EXPECT_EQ(progress.GetWidget()->windowModality(), Qt::ApplicationModal);
    int calls = 0;
    {
        SProgressHook hook([&] {
            // The first callback presses Cancel. More callbacks may still arrive, so only at least
            // one is required.
            if (++calls == 1)
                progress.OnCancel();   // the "Cancel calculation" button
            EXPECT_TRUE(IsCalculationRunning());
        });
        progress.RunCalculation();
    }
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(progress.m_bCancel);
    EXPECT_TRUE(progress.IsWindow());   // the caller destroys it
    progress.DestroyWindow();

    MassBeam beam;
    CCalcDynamicControlDlg dyn;
    dyn.m_pLoadCase = beam.lc;
    ASSERT_TRUE(dyn.Create(nullptr));
    EXPECT_EQ(dyn.GetWidget()->windowModality(), Qt::ApplicationModal);
    // Without a cancel the run finishes and leaves dynamic results on the load case.
    dyn.RunCalculation();
    EXPECT_TRUE(beam.lc->IsRDynValid());
    dyn.DestroyWindow();
}

TEST_F(CalcModeDlgs, DeterminantPlotDialogRangesMarkerAndColours)
{
    CCalcStabilityDetDlg dlg;
    CLoadCaseRS rs;
    for (const IQLoadCaseRS::sLoadStep& s : {IQLoadCaseRS::sLoadStep{0, 8000, 0}, IQLoadCaseRS::sLoadStep{1, 3000, 0},
                                             IQLoadCaseRS::sLoadStep{2, -1000, 1}, IQLoadCaseRS::sLoadStep{4, 500, 1}})
        rs.AddLoadStep(s);
    ASSERT_TRUE(CCalcStabLFDlg::FillDeterminantPlot(&rs, dlg.m_chart));
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(1683), "Plot of Determinant");
        EXPECT_EQ(d.Text(1686).toDouble(), 4.0);     // X max from the data
        EXPECT_EQ(d.Text(1687).toDouble(), 100.0);   // Y max
        EXPECT_EQ(d.Text(1685).toDouble(), -12.5);   // Y min
        // The decades follow Decade: X max 4 gives 10, Y max 100 gives 100.
        EXPECT_EQ(d.Text(1691).toDouble(), 10.0);    // X decade
        EXPECT_EQ(d.Text(1692).toDouble(), 100.0);   // Y decade
        EXPECT_FALSE(d.IsEnabled(1686));
        d.Click(1688);                                // automatic off
        EXPECT_TRUE(d.IsEnabled(1686));
        d.Type(1686, "3");
        d.Type(1685, "-20");
        d.SelectComboItem(1699, 4);
        d.Type(1681, "250");
        d.Click(1682);                                // new plot
        d.Click(1690);                                // colours
        d.Click(IDOK);
    });
    // The second scripted dialog is the colour dialog. The answered colour picker supplies the
    // background, and cancelling afterwards keeps that colour, as the last check shows.
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(1691);                                // background: answered
        d.Click(IDCANCEL);                            // keeps the colour chosen
    });
    script.AnswerColor(RGB(250, 250, 210));
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    double x0, x1, y0, y1;
    // The range typed with automatic off is applied once OK is pressed.
    dlg.m_chart.GetRange(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x1, 3.0);
    EXPECT_DOUBLE_EQ(y0, -20.0);
    EXPECT_EQ(dlg.m_chart.GetDatasetMarker(0), CHART_MARKER_CIRCLE);
    EXPECT_EQ(dlg.m_chart.GetDatasetMarker(1), CHART_MARKER_NONE);
    EXPECT_EQ(dlg.m_chart.GetYLines(), 100);
    EXPECT_EQ(dlg.m_chart.GetDatasetPenColor(0), RGB(255, 0, 0));
    EXPECT_EQ(dlg.m_chart.GetDatasetPenSize(0), 2);
    EXPECT_EQ(dlg.m_chart.GetColor(CChart::ColorBackground), RGB(250, 250, 210));
}

class CalcModeScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(CalcModeScreens, DialogsAndPlotWithResults)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    const QString lang = Lang(set);
    {
        PinnedColumn col;
        col.Options().SetStabilityMethod(1);   // increasing load factor: the plot has steps
        CFakeModeView view;
        CCalcStabLFDlg dlg;
        dlg.m_pLoadCase = col.lc;
        dlg.m_pView = &view;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Type(IDC_COUNT, "2");
            d.Click(IDC_START);
            // Screenshots are named by dialog and language.
            EXPECT_TRUE(d.GrabPng(ScreenPath("stability-" + lang + ".png")));
            d.Click(1675);
            d.Click(IDOK);
        });
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(ScreenPath("determinant-plot-" + lang + ".png")));
            d.Click(1690);
            d.Click(IDOK);
        });
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(ScreenPath("chart-colours-" + lang + ".png")));
            d.Click(IDOK);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    {
        MassBeam beam;
        CFakeModeView view;
        CCalcDynamicDlg dlg;
        dlg.m_pLoadCase = beam.lc;
        dlg.m_pView = &view;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Type(IDC_COUNT, "4");
            d.Click(IDC_START);
            EXPECT_TRUE(d.GrabPng(ScreenPath("eigenfrequencies-" + lang + ".png")));
            d.Click(IDOK);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    {
        PinnedColumn col;
        col.Options().SetStabilityMethod(1);
        CCalcStabilityControlDlg progress;
        progress.m_pLoadCase = col.lc;
        ASSERT_TRUE(progress.Create(nullptr));
        // Values are set directly and pushed to the controls with UpdateData(FALSE), so the
        // progress window shows numbers without a run.
        progress.m_dEigenValue = 3.5;
        progress.m_nEigenValueNo = 1;
        progress.UpdateData(FALSE);
        EXPECT_TRUE(progress.GetWidget()->grab().save(ScreenPath("stability-progress-" + lang + ".png")));
        progress.DestroyWindow();
        CCalcDynamicControlDlg dyn;
        ASSERT_TRUE(dyn.Create(nullptr));
        EXPECT_TRUE(dyn.GetWidget()->grab().save(ScreenPath("eigenfrequency-progress-" + lang + ".png")));
        dyn.DestroyWindow();
    }
}

// Each parameterised screen test runs once in English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, CalcModeScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

TEST_F(CalcModeDlgs, UnconfirmedEigenfrequenciesAreExplained)
{
    MassBeam beam;
    // One iteration at an accuracy of 1e-15 keeps the eigenvalue iteration from confirming its
    // result.
    beam.sys.GetCalcOptionsObj().SetDynMaxIter(1);
    beam.sys.GetCalcOptionsObj().SetDynAccuracy(1e-15);
    CFakeModeView view;
    CCalcDynamicDlg dlg;
    dlg.m_pLoadCase = beam.lc;
    dlg.m_pView = &view;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Type(IDC_COUNT, "3");
        d.Click(IDC_START);
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    dlg.DoModal();
    ASSERT_TRUE(beam.lc->IsRDynValid());
    // The results are still stored but marked unconfirmed, and the dialog explains this in exactly
    // one message.
    ASSERT_EQ(beam.lc->GetRDyn()->GetStatus(), TK_DYN_UNCONFIRMED);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("could not be confirmed"));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// The diagrams of an ultimate-load run: the axis rounding and list texts of
// the load-deflection diagram, its curve on the recorded primitives for a
// cantilever whose tip deflection is known by hand, the limit curve and the
// states of the interaction diagram (a state without moment on the yield
// surface included), and both dialogs driven and photographed in German and
// English.

#include "DialogsTestSupport.h"
#include "calc/FirstOrderAnalyses.h"
#include "dialogs/ULDiagramParts.h"
#include "dialogs/UltimateLoadDeflectioDlg.h"
#include "dialogs/UltimateLoadInteraktionDlg.h"
#include "loads/ConNL.h"
#include "platform/ui/DC.h"
#include "platform/ui/RecordingBackend.h"
#include "tests/loads/StructureFixture.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr double kE = 2.1e8;
// IPE 240 (m, m², m⁴) in S235.
constexpr double kH = 0.240, kB = 0.120, kTw = 0.0062, kTf = 0.0098, kR = 0.015;
constexpr double kA = 39.1e-4, kIy = 3892e-8, kIz = 283.6e-8, kHRed = 0.1904;
constexpr double kFy = 240000.0;
constexpr double kL = 4.0;

// A cantilever of IPE 240 from a fixed support at node "1" to its tip "2",
// loaded at the tip by 10 kN across (or along) its axis.
struct Cantilever
{
    CSystem sys{"Kragarm"};
    StructureBuilder b{sys};
    CLoadCase* lc = nullptr;
    std::vector<std::unique_ptr<CSystem>> steps;

    explicit Cantilever(bool axial = false)
    {
        RegisterDefaultAnalyses();
        CNode* n0 = b.Node("1", 0, 0);
        CNode* n1 = b.Node("2", kL, 0);
        CCrossSection* cs = b.Section(kA, kIy);
        cs->SetIz(kIz);
        cs->SetH(kH);
        cs->SetB(kB);
        cs->SetTw(kTw);
        cs->SetTf(kTf);
        cs->SetR(kR);
        cs->SetHRed(kHRed);
        CMaterial* steel = b.Material();
        steel->SetFy(kFy);
        b.Member("S1", n0, n1, cs, cs, steel);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        lc = b.LoadCase(b.LCGroup("G"), "LF1");
        lc->AddConNL(axial ? new CConNL(lc, 0, "P", n1, -10.0, 0.0, 0.0) : new CConNL(lc, 0, "P", n1, 0.0, 10.0, 0.0));
    }

    // A run with one step record per factor, each with its own working copy.
    SULRun Run(const std::vector<double>& factors, int state = 1)
    {
        SULRun run;
        run.present = true;
        run.state = state;
        run.initial = &sys;
        for (double f : factors)
        {
            steps.push_back(std::make_unique<CSystem>(sys, *lc));
            run.steps.push_back({f, steps.back().get()});
        }
        return run;
    }
};

// Tip deflection of the cantilever at factor 1 (m).
double TipDeflection()
{
    return 10.0 * kL * kL * kL / (3.0 * kE * kIy);
}

std::vector<SDrawRecord> Record(const std::function<void(CDC&)>& draw, int w, int h)
{
    CRecordingBackend rec(w, h);
    CDC dc(&rec);
    draw(dc);
    return rec.Records();
}

std::vector<CRect> Circles(const std::vector<SDrawRecord>& records, COLORREF fill)
{
    std::vector<CRect> out;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Ellipse && r.brush.color == fill && r.rect.Width() <= 8)
            out.push_back(r.rect);
    return out;
}

int Px(double v)
{
    return static_cast<int>(v + 0.5);
}
} // namespace

// The frame's own pen and brush end with it; the context gets back the
// objects it had, not pointers to objects that no longer exist.
TEST(UltimateLoadDiagramFrame, LeavesThePenAndBrushSelectedBefore)
{
    CRecordingBackend rec(300, 200);
    CDC dc(&rec);
    CPen pen(PS_DASH, 1, kRed);
    CBrush brush(kNavy);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    ULDrawDiagramFrame(dc, 300, 200);
    EXPECT_EQ(dc.GetCurrentPen().lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(dc.GetCurrentBrush().lbColor, kNavy);
    CPen other(PS_SOLID, 1, kNavy);
    CBrush otherBrush(kRed);
    EXPECT_EQ(dc.SelectObject(&other), &pen);
    EXPECT_EQ(dc.SelectObject(&otherBrush), &brush);
}

TEST(UltimateLoadDeflection, AxisMaximaAreWholeTicks)
{
    const struct
    {
        double raw, maximum;
        int ticks;
    } cases[] = {{73.0, 73.0, 5}, {1.23, 1.4, 7}, {0.0, 0.0, 1}, {3.0, 3.0, 6}, {9.9, 10.0, 10}};
    for (const auto& c : cases)
    {
        double maximum = -1.0, ticks = -1.0;
        CUltimateLoadDeflectioDlg::NiceAxis(c.raw, maximum, ticks);
        EXPECT_NEAR(maximum, c.maximum, 1e-12) << c.raw;
        EXPECT_EQ(ticks, c.ticks) << c.raw;
        EXPECT_GE(maximum, c.raw);
    }
}

TEST(UltimateLoadDeflection, DisplacementTexts)
{
    const struct
    {
        double d;
        bool initial, second;
        const char* text;
    } cases[] = {{1e-4, true, false, "0.00"},     {1e-4, false, false, "0.00"}, {1e-4, true, true, "0.0"},
                 {-0.0034, true, false, "3.4 "},  {-0.0034, false, true, "3.4"}, {0.0012345, true, false, "1.2 "},
                 {0.0012345, false, false, "1.2"}, {0.0, false, true, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CUltimateLoadDeflectioDlg::DisplacementText(c.d, c.initial, c.second), c.text) << c.d;
}

// The circles of the curve stand at the tip deflections λ·PL³/(3EI); the
// first record is the curve's start at the origin and gets none.
TEST(UltimateLoadDeflection, CurveFollowsTheTipDeflection)
{
    EnsureApplication();
    Cantilever c;
    const std::vector<double> factors = {1.0, 2.0, 3.0};
    CUltimateLoadDeflectioDlg dlg;
    dlg.SetRuns(c.Run(factors), SULRun{});
    dlg.m_nDirection = 1;
    dlg.m_nNode = 1;
    const int W = 400, H = 200;
    const auto records = Record([&](CDC& dc) { dlg.DrawDiagram(dc, CRect(0, 0, W, H)); }, W, H);
    const double w1 = TipDeflection() * 1000.0;
    double lMax = 0.0, lTicks = 0.0, wMax = 0.0, wTicks = 0.0;
    CUltimateLoadDeflectioDlg::NiceAxis(3.0, lMax, lTicks);
    CUltimateLoadDeflectioDlg::NiceAxis(3.0 * w1, wMax, wTicks);
    EXPECT_NEAR(dlg.m_dMaxW, wMax, 1e-6);
    EXPECT_NEAR(dlg.m_dMaxLoadFactor, lMax, 1e-12);
    const double sx = (W - 65) / (1.1 * wMax), sy = (H - 40) / (1.1 * lMax);
    const auto circles = Circles(records, kNavy);
    ASSERT_EQ(circles.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        const double f = factors[i + 1];
        const double x = f * w1 * sx, y = -(f * sy);
        // One pixel of play for the analysis against the hand formula.
        EXPECT_NEAR(circles[i].left, Px(x - 3) + 45, 1) << i;
        EXPECT_EQ(circles[i].top, Px(y - 3) + H - 20) << i;
    }
    bool legend1 = false, legend2 = false;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Text)
        {
            legend1 = legend1 || r.text == "Theorie 1.Ordnung";
            legend2 = legend2 || r.text == "Theorie 2.Ordnung";
        }
    EXPECT_TRUE(legend1);
    EXPECT_FALSE(legend2);
}

// A kinematic chain's last record carries no displacement: the curve ends
// one record earlier. A node that does not move draws no curve.
TEST(UltimateLoadDeflection, MechanismAndResting)
{
    EnsureApplication();
    Cantilever c;
    CUltimateLoadDeflectioDlg dlg;
    dlg.SetRuns(c.Run({1.0, 2.0, 3.0}, 10), SULRun{});
    dlg.m_nDirection = 1;
    dlg.m_nNode = 1;
    auto records = Record([&](CDC& dc) { dlg.DrawDiagram(dc, CRect(0, 0, 400, 200)); }, 400, 200);
    EXPECT_EQ(Circles(records, kNavy).size(), 1u);
    dlg.m_nNode = 0;   // the fixed end
    records = Record([&](CDC& dc) { dlg.DrawDiagram(dc, CRect(0, 0, 400, 200)); }, 400, 200);
    EXPECT_TRUE(Circles(records, kNavy).empty());
    EXPECT_EQ(dlg.m_dMaxW, 0.0);
    // No records at all: no curve either.
    CUltimateLoadDeflectioDlg empty;
    SULRun none;
    none.present = true;
    empty.SetRuns(none, SULRun{});
    records = Record([&](CDC& dc) { empty.DrawDiagram(dc, CRect(0, 0, 400, 200)); }, 400, 200);
    EXPECT_TRUE(Circles(records, kNavy).empty());
}

// The limit curve runs from full moment to full normal force; a state at
// the plastic moment is on the yield surface (red), one below is not.
TEST(UltimateLoadInteraction, LimitCurveAndStates)
{
    EnsureApplication();
    Cantilever c;
    CUltimateLoadInteraktionDlg dlg;
    dlg.m_dGamma = 1.1;
    dlg.m_nInteraction = 1;
    dlg.m_nEnd = 0;
    SULRun probe = c.Run({1.0});
    double mpl = 0.0, npl = 0.0;
    dlg.Capacities(probe, mpl, npl);
    ASSERT_GT(mpl, 0.0);
    ASSERT_GT(npl, 0.0);
    const double atMpl = mpl / (10.0 * kL);
    SULRun run = c.Run({0.5 * atMpl, 0.5 * atMpl, atMpl});
    dlg.SetRuns(run, SULRun{});
    const auto curve = dlg.BuildLimitCurve(run);
    ASSERT_EQ(curve.size(), 25u);
    EXPECT_NEAR(curve.front()[0], mpl, 1e-6 * mpl);
    EXPECT_NEAR(curve.front()[1], 0.0, 1e-9);
    EXPECT_NEAR(curve.back()[1], npl, 1e-6 * npl);
    const auto states = dlg.BuildStateTable(run, false);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NEAR(states[1][0], 0.5 * mpl, 1e-6 * mpl);
    EXPECT_EQ(states[1][2], 0.0);
    EXPECT_NEAR(states[2][0], mpl, 1e-6 * mpl);
    EXPECT_EQ(states[2][2], 1.0);
    // Drawn: rows 1 and 2, the second red.
    const auto records = Record([&](CDC& dc) { dlg.DrawDiagram(dc, CRect(0, 0, 400, 300)); }, 400, 300);
    EXPECT_EQ(Circles(records, kNavy).size(), 1u);
    EXPECT_EQ(Circles(records, kRed).size(), 1u);
}

// A state with no moment on the yield surface lies at the limit normal
// force, not at a division by zero.
TEST(UltimateLoadInteraction, AxialStateOnTheSurfaceSitsOnTheNormalForceAxis)
{
    EnsureApplication();
    Cantilever c(true);
    CUltimateLoadInteraktionDlg dlg;
    dlg.m_dGamma = 1.1;
    dlg.m_nInteraction = 1;
    dlg.m_nEnd = 0;
    double mpl = 0.0, npl = 0.0;
    dlg.Capacities(c.Run({1.0}), mpl, npl);
    ASSERT_GT(npl, 0.0);
    SULRun run = c.Run({1.0, npl / 10.0});
    const auto states = dlg.BuildStateTable(run, false);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1][2], 1.0);
    EXPECT_EQ(states[1][0], 0.0);
    EXPECT_NEAR(states[1][1], npl, 1e-6 * npl);
    EXPECT_TRUE(std::isfinite(states[1][1]));
}

class UltimateLoadDiagramScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UltimateLoadDiagramScreens, BothDialogs)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    Cantilever c;
    Cantilever c2;
    SULRun first = c.Run({0.5, 1.0, 2.0, 3.0});
    SULRun second = c2.Run({0.5, 1.0, 1.8}, 20);
    {
        CUltimateLoadDeflectioDlg dlg;
        dlg.SetRuns(first, second);
        dlg.m_nDirection = 0;
        dlg.m_nNode = 1;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(1314));
            EXPECT_TRUE(d.IsVisible(1312));
            EXPECT_TRUE(d.IsVisible(1313));
            auto* list2 = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(1313));
            ASSERT_EQ(list2->GetItemCount(), 3);
            // Loss of stability: the first fill shows no displacement for the last record.
            EXPECT_EQ(list2->GetItemText(2, 3), "-------");
            EXPECT_EQ(list2->GetItemText(1, 2), "1.00 ");
            d.Click(1194);   // vertical: the lists are filled again
            auto* list1 = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(1312));
            CString expected;
            expected.Format("%.1f", std::ceil(2.0 * TipDeflection() * 1e6) / 1000.0);
            EXPECT_EQ(list1->GetItemText(2, 3), expected);
            EXPECT_EQ(list1->GetItemText(2, 2), "2.000");
            EXPECT_NE(list2->GetItemText(2, 3), "-------");
            EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-deflection-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    {
        CUltimateLoadInteraktionDlg dlg;
        double mpl = 0.0, npl = 0.0;
        dlg.m_dGamma = 1.1;
        dlg.m_nInteraction = 1;
        dlg.Capacities(first, mpl, npl);
        const double atMpl = mpl / (10.0 * kL);
        Cantilever c3;
        dlg.SetRuns(c3.Run({0.3 * atMpl, 0.6 * atMpl, atMpl}), SULRun{});
        dlg.m_nMember = 0;
        dlg.m_nEnd = 0;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(1317));
            EXPECT_EQ(d.Text(1322), "IPE300");
            d.Click(1194);   // the end: the section named stays the start section
            EXPECT_EQ(d.Text(1322), "IPE300");
            d.Click(1207);
            EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-interaction-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UltimateLoadDiagramScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

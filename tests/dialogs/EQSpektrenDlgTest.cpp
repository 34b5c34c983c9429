// The response spectra: the design spectra of the options over 0 to 4 s,
// the summed effective modal masses as percentages, period lines only from
// current eigenfrequencies.

#include "DialogsTestSupport.h"
#include "FrameFixture.h"
#include "dialogs/EQSpektrenDlg.h"
#include "results/LoadCaseREQ.h"

namespace
{
class EQSpektrenTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        f.Beam();
        group = f.b.LCGroup("G");
        lc = f.b.LoadCase(group, "LC");
        // Zone 3 (agR 0.8), category IV (1.4): ag 1.12; spectrum type 1, ground B.
        CEQOptions& o = f.sys.GetEQOptionsObj();
        o.SetAg(1.12);
        o.SetDamping(5.0);
        o.SetBehaviourFactorH(1.5);
        o.SetBehaviourFactorV(1.5);
        // Rows 0 to 3 are S, TB, TC and TD for ground B, and rows 4 to 7 are the vertical row, as
        // the options dialog stores them.
        CMatrix<double> p(8, 1);
        const double values[8] = {1.2, 0.15, 0.5, 2.0, 0.9, 0.05, 0.15, 1.0};
        for (UINT i = 0; i < 8; ++i)
            p(i, 0) = values[i];
        o.SetSpectrumParams(p);
    }
    Frame f;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
};
} // namespace

TEST_F(EQSpektrenTest, SpectraRatiosAndNoPeriodLinesWithoutCurrentEigenfrequencies)
{
    auto* eq = dynamic_cast<CLoadCaseREQ*>(lc->GetREQ());
    ASSERT_NE(eq, nullptr);
    // 0.91249 is expected to show as "91.2", a percentage to one decimal. The ratios include a
    // negative entry, and the vertical text is still expected to read "0".
    CMatrix<double> ratios(3, 1);
    ratios(0, 0) = 0.91249;
    ratios(1, 0) = -0.2;
    ratios(2, 0) = 0.7;
    eq->SetMassParticipation(ratios);
    // The result is marked valid but no eigenfrequencies are set, so datasets 2 and up, the period
    // lines, must stay empty.
    eq->SetStatus(TK_EQ_VALID);
    CEQSpektrenDlg dlg;
    dlg.m_pLoadCase = lc;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        const double tol = 1e-4;
        ASSERT_EQ(dlg.m_chart.GetDataCount(0), CEQSpektrenDlg::kSpectrumPoints);
        const auto& h = dlg.m_chart.GetData(0);
        const auto& v = dlg.m_chart.GetData(1);
        // T = 0, 0.3, 1.0, 3.0 s; the last point at 4 s.
        EXPECT_NEAR(h[0].y, 0.896, tol);
        EXPECT_NEAR(h[12].x, 0.3, 1e-12);
        // 0.3 s lies between TB 0.15 and TC 0.5: 1.12 × 1.2 × 2.5 / 1.5 = 2.24.
        EXPECT_NEAR(h[12].y, 2.24, tol);
        // Between TC and TD: 2.24 × 0.5 / 1.0 = 1.12.
        EXPECT_NEAR(h[40].y, 1.12, tol);
        // Beyond TD 2.0: 2.24 × 0.5 × 2.0 / 3.0² ≈ 0.2489.
        EXPECT_NEAR(h[120].y, 0.2489, tol);
        EXPECT_NEAR(h.back().x, 4.0, 1e-12);
        // 0.1 s lies between the vertical TB 0.05 and TC 0.15: 1.12 × 0.9 × 2.5 / 1.5 = 1.68.
        EXPECT_NEAR(v[4].y, 1.68, tol);
        EXPECT_EQ(dlg.m_chart.GetDatasetPenColor(0), RGB(255, 0, 0));
        EXPECT_EQ(dlg.m_chart.GetDatasetPenColor(1), RGB(0, 255, 0));
        for (int set = 2; set < CChart::kDataSets; ++set)
            EXPECT_EQ(dlg.m_chart.GetDataCount(set), 0) << set;
        EXPECT_EQ(d.Text(IDC_EQS_HORIZONTAL), "91.2");
        EXPECT_EQ(d.Text(IDC_EQS_VERTICAL), "0");
        EXPECT_EQ(dlg.m_chart.GetXLines(), 8);
        EXPECT_EQ(dlg.m_chart.GetYLines(), 4);
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(EQSpektrenTest, StatusTextsSayWhyAndNothingForAValidResult)
{
    // A valid result gives empty text, so the dialog shows no reason.
    EXPECT_TRUE(EarthquakeStatusText(TK_EQ_VALID).IsEmpty());
    EXPECT_NE(EarthquakeStatusText(TK_EQ_NO_MODES).Find("eigenfrequencies"), -1);
    EXPECT_NE(EarthquakeStatusText(TK_EQ_INVALID_MEMBER).Find("status 4"), -1);
}

class EQSpektrenScreens : public EQSpektrenTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(EQSpektrenScreens, Dialog)
{
    UseLanguage(GetParam());
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CEQSpektrenDlg dlg;
    dlg.m_pLoadCase = lc;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_TRUE(d.GrabPng(ScreenPath("earthquake-response-" + lang + ".png")));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EQSpektrenScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

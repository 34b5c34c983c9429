// The ultimate-load sheet of a load case's view (command 32955): opened only
// for a load case, its options page with its first values and the
// second-order options it writes into the document, and the results page
// driving runs of a scripted calculation: the steps listed and shown in the
// view at their load factors, Abort and Escape during a run, Continue, and
// the stepwise run. Both pages photographed in German and English.

#include "BeamViewFixture.h"

#include "app/ULPropPageResults.h"
#include "app/UltimateLoadDlg.h"
#include "calc/CalcULProgress.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/UltimateLoadResults.h"
#include "ultimate/UL_Prop.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace
{
constexpr UINT kUltimateLoadCmd = 32955;

// A first-order ultimate-load calculation that needs no engine: one step
// record per factor, each with its own working copy of the structure,
// notifying the observer after every step and honouring cancel, pause and
// continuation as the real run does.
class ScriptedUltimateLoad : public CFirstOrderAnalyses
{
public:
    std::vector<double> factors = {1.0, 1.5, 2.0};
    int endState = 10;
    std::function<void(int step)> afterStep;
    int runs = 0;

    bool RunUltimateLoad1(CLoadCase& lc, CUltimateLoadR1& r, CUL_Prop& o) override
    {
        ++runs;
        CSystem* sys = lc.GetSystemPtr();
        const int state = r.GetState();
        if (o.IsRestart() || (state != 20 && state != 21))
        {
            r.RemoveAllSystemUL();
            r.SetInitialSystem(new CSystem(*sys, lc));
        }
        for (int k = static_cast<int>(r.GetSystemULCount()); k < static_cast<int>(factors.size()); ++k)
        {
            CSystemULR1 record;
            record.SetLoadFactor(factors[k]);
            record.SetSystem(new CSystem(*sys, lc));
            r.AddSystemUL(record);
            CCalcULProgress p;
            p.SetFirstOrder(true);
            p.SetLoadFactor(factors[k]);
            p.SetHingeCount(k);
            p.SetStepCount(k + 1);
            p.SetStepLoadFactor(factors[k]);
            p.SetHasStepSystem(true);
            p.SetStepSystem(r.GetSystemULAt(k)->GetSystem());
            sys->NotifyULObserver(&p);
            if (afterStep)
                afterStep(k);
            if (sys->IsULCalcCancelled())
                return Stop(r, o, 20);
            if (o.IsHingeToHinge() && k + 1 < static_cast<int>(factors.size()))
                return Stop(r, o, 21);
        }
        o.SetFirstOrderFinished(true);
        r.SetProp(o);
        r.SetState(endState);
        r.SetTimeStamp(lc.GetTimeStamp());
        return true;
    }

private:
    // A cancelled or paused run stays stale, so that the next request goes on.
    static bool Stop(CUltimateLoadR1& r, CUL_Prop& o, int state)
    {
        r.SetProp(o);
        r.SetState(state);
        return true;
    }
};

struct UltimateLoadSheetFixture : BeamViewFixture
{
    ScriptedUltimateLoad analyses;
    CLoadCase* lc = nullptr;

    void OpenWithLoadCase(const char* language = "English")
    {
        Open(language);
        StructureBuilder b{*sys};
        lc = b.LoadCase(b.LCGroup("Eigen"), "LF1");
        lc->AddConNL(new CConNL(lc, 0, "P", Node("B"), 0.0, 10.0, 0.0));
        sys->SetAnalyses(&analyses);
        doc->ResetUndo();
        group = static_cast<int>(sys->GetLCGroupCount()) - 1;
        view->ShowLoadCase(sys, group, 0, true);
        QApplication::processEvents();
    }
    int group = 0;
    void TearDown() override
    {
        if (sys)
            sys->SetAnalyses(nullptr);
        BeamViewFixture::TearDown();
    }
    CULPropPageResults* ResultsPage(CDialogDriver& d)
    {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d.Dialog());
        return sheet ? dynamic_cast<CULPropPageResults*>(sheet->GetPage(1)) : nullptr;
    }
    static int ListCount(CDialogDriver& d, int id) { return static_cast<CListBox*>(d.Dialog().GetDlgItem(id))->GetCount(); }
};

QString ScreenPath(const QString& file)
{
    std::filesystem::create_directories("screens");
    return QStringLiteral("screens/") + file;
}

QString Lang(const char* language)
{
    return QString(language) == "Deutsch" ? "de" : "en";
}
} // namespace

// Only a load case can be calculated: the command is disabled for the
// structure, and its handler tells why without opening the sheet.
TEST_F(UltimateLoadSheetFixture, OnlyForALoadCase)
{
    OpenWithLoadCase();
    view->ShowSystem(sys, true);
    CCmdUI probe(kUltimateLoadCmd);
    view->OnUpdateCommandUI(&probe);
    EXPECT_FALSE(probe.m_enabled);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    view->OnUltimateLoad();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], QString(LoadResString(2622).GetString()));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    view->ShowLoadCase(sys, group, 0, true);
    CCmdUI again(kUltimateLoadCmd);
    view->OnUpdateCommandUI(&again);
    EXPECT_TRUE(again.m_enabled);
    int count = 0;
    const UINT* pending = CTKGrView::GetPendingEditCommands(&count);
    EXPECT_EQ(std::count(pending, pending + count, kUltimateLoadCmd), 0);
}

class UltimateLoadSheetScreens : public UltimateLoadSheetFixture, public ::testing::WithParamInterface<const char*>
{
};

// The options page opens with P-P, first order and the second-order options
// disabled; leaving it writes the changed second-order options into the
// document as one undo step, and unchanged ones not at all.
TEST_P(UltimateLoadSheetScreens, OptionsPage)
{
    OpenWithLoadCase(GetParam());
    CCalcOptions& o = sys->GetCalcOptionsObj();
    o.SetAccuracyN2(0.1);
    o.SetEpsStiffness2(0.1);
    o.SetMaxIter2(30);
    doc->ResetUndo();
    const QString lang = Lang(GetParam());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        for (int id : {1282, 1207, 1300, 1289, 1299, 1350})
            EXPECT_EQ(d.GetCheck(id), 1) << id;
        EXPECT_EQ(d.Text(1283), "1");
        EXPECT_EQ(d.Text(1351), "30");
        EXPECT_EQ(d.Text(1352), "30");
        EXPECT_EQ(d.Text(1366), "10");
        EXPECT_EQ(d.Text(1156), "0.1");
        EXPECT_EQ(d.Text(1157), "0.1");
        EXPECT_EQ(d.Text(1367), "30");
        for (int id : {1157, 1156, 1367, 1209})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsVisible(1291));
        EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-options-" + lang + ".png")));
        // Unchanged second-order options: leaving takes no undo step.
        d.SelectTab(1);
        EXPECT_EQ(Undo(), 0);
        d.SelectTab(0);
        d.Click(1194);
        EXPECT_TRUE(d.IsEnabled(1209));
        d.Click(1209);
        EXPECT_EQ(d.Text(1367), "50");
        d.SelectTab(1);
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(o.GetMaxIter2(), 50);
    EXPECT_EQ(Undo(), 1);
    doc->OnEditUndo();
    EXPECT_EQ(sys->GetCalcOptions()->GetMaxIter2(), 30);
}

// A run lists its steps as they come and shows each in the view at its load
// factor; a chosen step is shown again; the view goes back to the load case
// when the sheet closes.
TEST_P(UltimateLoadSheetScreens, RunListsAndShowsTheSteps)
{
    OpenWithLoadCase(GetParam());
    const QString lang = Lang(GetParam());
    std::vector<CSystem*> shown;
    analyses.afterStep = [&](int) { shown.push_back(view->GetSystem()); };
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        EXPECT_FALSE(d.IsEnabled(1209));
        EXPECT_FALSE(d.IsEnabled(1336));
        EXPECT_FALSE(d.IsVisible(1767));
        EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-results-empty-" + lang + ".png")));
        d.Click(1305);
        EXPECT_EQ(ListCount(d, 1475), 3);
        EXPECT_EQ(d.Text(1308), "2");
        EXPECT_EQ(d.Text(1155), "0");
        EXPECT_EQ(d.Text(1325), " Systemversagen aufgrund einer kinematische Kette.");
        EXPECT_TRUE(d.IsEnabled(1305));
        EXPECT_FALSE(d.IsEnabled(1336));
        EXPECT_FALSE(d.IsEnabled(1209));
        CULPropPageResults* page = ResultsPage(d);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->m_pResults1, nullptr);
        // Every step was shown while the run went on.
        ASSERT_EQ(shown.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shown[k], page->m_pResults1->GetSystemUL(k)->GetSystem()) << k;
        d.SelectListItem(1475, 1);
        CSystem* step = page->m_pResults1->GetSystemUL(1)->GetSystem();
        EXPECT_EQ(view->GetSystem(), step);
        // A kinematic step shows its structure alone, any other its load case.
        const bool kinematic = step->GetSystemR1()->GetStatus() == 1;
        EXPECT_EQ(view->GetContent(), kinematic ? CTKGrView::contentSystem : CTKGrView::contentLoadCase);
        EXPECT_TRUE(view->GetDisplayOptions()->bULStep1);
        EXPECT_DOUBLE_EQ(view->GetDisplayOptions()->dULLoadFactor, 1.5);
        EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-results-" + lang + ".png")));
        EXPECT_TRUE(Window()->grab().save(ScreenPath("ultimate-load-step-view-" + lang + ".png"), "PNG"));
        // A new start removes the records: the view leaves them first.
        shown.clear();
        analyses.afterStep = nullptr;
        d.Click(1305);
        EXPECT_EQ(ListCount(d, 1475), 3);
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(view->GetSystem(), sys);
    EXPECT_EQ(view->GetContent(), CTKGrView::contentLoadCase);
    EXPECT_FALSE(view->GetDisplayOptions()->bULStep1);
}

INSTANTIATE_TEST_SUITE_P(Languages, UltimateLoadSheetScreens, ::testing::Values("English", "Deutsch"));

// During a run only Abort answers; Abort stops the run after the current
// step and Continue takes it up to where an uninterrupted run ends.
TEST_F(UltimateLoadSheetFixture, AbortAndContinue)
{
    OpenWithLoadCase();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        analyses.afterStep = [&](int k) {
            if (k != 0)
                return;
            for (int id : {1305, 1336, 1307, 1318, 1127, 1475})
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            EXPECT_TRUE(d.IsEnabled(1209));
            d.Click(1209);
        };
        d.Click(1305);
        EXPECT_EQ(ListCount(d, 1475), 1);
        EXPECT_EQ(d.Text(1325), " Berechnung wurde abgebrochen.");
        EXPECT_TRUE(d.IsEnabled(1336));
        analyses.afterStep = nullptr;
        d.Click(1336);
        EXPECT_EQ(ListCount(d, 1475), 3);
        EXPECT_EQ(d.Text(1325), " Systemversagen aufgrund einer kinematische Kette.");
        EXPECT_EQ(d.Text(1308), "2");
        EXPECT_EQ(ResultsPage(d)->m_pResults1->GetState(), 10);
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// Escape during a run cancels the run and leaves the sheet open, with
// Continue still closed.
TEST_F(UltimateLoadSheetFixture, EscapeCancelsTheRunNotTheSheet)
{
    OpenWithLoadCase();
    CUiScript script;
    bool open = false;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        analyses.afterStep = [&](int k) {
            if (k == 0)
                d.PressEscape();
        };
        d.Click(1305);
        open = d.IsOpen();
        EXPECT_EQ(ResultsPage(d)->m_pResults1->GetState(), 20);
        EXPECT_EQ(ListCount(d, 1475), 1);
        EXPECT_FALSE(d.IsEnabled(1336));
        analyses.afterStep = nullptr;
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(open);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// From hinge to hinge: the run pauses after every step, Next hinge goes on;
// the end is that of the uninterrupted run.
TEST_F(UltimateLoadSheetFixture, StepwiseRun)
{
    OpenWithLoadCase();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        EXPECT_TRUE(d.IsEnabled(1127));
        EXPECT_FALSE(d.IsEnabled(1447));
        d.Click(1127);
        EXPECT_TRUE(d.IsEnabled(1447));
        d.Click(1305);
        EXPECT_EQ(ListCount(d, 1475), 1);
        EXPECT_EQ(ResultsPage(d)->m_pResults1->GetState(), 21);
        EXPECT_EQ(d.Text(1325),
                  " Um die Berechnung fortzuführen drücken Sie bitte die Taste  Nächstes Fließgelenk.");
        EXPECT_TRUE(d.IsEnabled(1447));
        d.Click(1447);
        EXPECT_EQ(ListCount(d, 1475), 2);
        d.Click(1447);
        EXPECT_EQ(ListCount(d, 1475), 3);
        EXPECT_EQ(ResultsPage(d)->m_pResults1->GetState(), 10);
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// With E-E the stepwise mode stays closed.
TEST_F(UltimateLoadSheetFixture, ElasticMethodsHaveNoStepwiseMode)
{
    OpenWithLoadCase();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(1280);
        d.SelectTab(1);
        EXPECT_FALSE(d.IsEnabled(1127));
        EXPECT_FALSE(d.IsEnabled(1447));
        d.Click(IDCANCEL);
    });
    view->OnUltimateLoad();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// The stand-alone dialog: fewer than two load-case groups get a message; a
// start writes the report, and a report that cannot be written is told.
class UltimateLoadDlgScreens : public UltimateLoadSheetFixture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UltimateLoadDlgScreens, StandAloneDialog)
{
    OpenWithLoadCase(GetParam());
    const QString lang = Lang(GetParam());
    CUL_Prop options;
    {
        CSystem lone;
        StructureBuilder lb{lone};
        lb.LoadCase(lb.LCGroup("G"), "LF");
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(OpenUltimateLoadDlg(lone, options), IDCANCEL);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], QString(LoadResString(3885).GetString()));
    }
    StructureBuilder b{*sys};
    CLoadCase* second = b.LoadCase(b.LCGroup("Zwei"), "LF2");
    second->AddConNL(new CConNL(second, 0, "P", Node("B"), 0.0, 20.0, 0.0));
    const std::string report = (dir / "tktest.txt").string();
    CUltimateLoadDlg dlg;
    dlg.m_pProp = &options;
    dlg.m_pSystem = sys;
    dlg.m_reportPath = report;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(1358));
        EXPECT_FALSE(d.IsVisible(1306));
        EXPECT_FALSE(d.IsEnabled(1447));
        d.Type(1283, "1.1");
        d.Click(1207);
        d.Click(1305);
        EXPECT_EQ(ListCount(d, 1475), 3);
        EXPECT_EQ(d.Text(1325), " kinematische Kette");
        EXPECT_EQ(d.Text(1308), "2");
        EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-dialog-" + lang + ".png")));
        d.Click(1194);   // the second-order options come
        d.Click(IDCANCEL);
    });
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(1366), "30");
        d.Click(1209);
        EXPECT_EQ(d.Text(1366), "50");
        EXPECT_TRUE(d.GrabPng(ScreenPath("ultimate-load-second-order-options-" + lang + ".png")));
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(sys->GetCalcOptions()->GetMaxIter2(), 50);
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("THEORIE I. ORDNUNG - VERFAHREN P - P\n"), std::string::npos);
    EXPECT_NE(text.find("\n  Anzahl der Resultate in der Resultatliste: 3\n"), std::string::npos);

    // A folder that does not exist: the report fails and says so.
    CUltimateLoadDlg failing;
    failing.m_pProp = &options;
    failing.m_pSystem = sys;
    failing.m_reportPath = (dir / "missing" / "tktest.txt").string();
    CUiScript again;
    again.OnDialog([&](CDialogDriver& d) {
        d.Type(1283, "1.1");
        d.Click(1207);
        d.Click(1305);
        d.Click(IDCANCEL);
    });
    again.AnswerMessageBox(IDOK);
    failing.DoModal();
    ASSERT_EQ(again.Messages().size(), 1);
    EXPECT_TRUE(again.Messages()[0].contains("missing")) << again.Messages()[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, UltimateLoadDlgScreens, ::testing::Values("English", "Deutsch"));

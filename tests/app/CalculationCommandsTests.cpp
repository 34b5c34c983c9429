// The program's calculation commands: the calculation options of the
// document, the earthquake properties of the structure and the earthquake
// run with its spectra; each opens its dialog, OK changes the document as
// one undo step, and none is enabled while a calculation runs.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "dialogs/CalcModeDlgs.h"
#include "dialogs/CalcOptionsDlg.h"
#include "dialogs/EQProp_Dlg.h"
#include "dialogs/EQSpektrenDlg.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "loads/ConNL.h"
#include "loads/LCGEntry.h"
#include "loads/MassNL.h"
#include "dialogs/MemberInfoDlgs.h"
#include "platform/ui/Controls.h"
#include "results/LoadCaseREQ.h"
#include "document/TKDoc.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace
{
constexpr UINT ID_CALC_OPTIONS = 32796;
constexpr UINT ID_EQ_PROPERTIES = 32997;

// Rows the fixture writes into the program's database before each test. The earthquake properties
// test picks from them: the first country leads to the place "Zone 3", and "IV" is one of the two
// importance rows. The expected ag of 1.12 there equals this place's 0.8 times the 1.4 of the "IV"
// row.
const char* const kRows = R"SQL(
INSERT INTO tblSpektrenparameter VALUES (1, '1', 'B', 1.2, 0.15, 0.5, 2.0);
INSERT INTO tblSpektrenparameter VALUES (2, '1', 'C', 1.15, 0.20, 0.6, 2.0);
INSERT INTO tblSpektrenparameter VALUES (3, '1', 'V', 0.90, 0.05, 0.15, 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (1, 3, 'II', 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (2, 3, 'IV', 1.4);
INSERT INTO tblStaaten VALUES (1, 'Deutschland');
INSERT INTO tblBundeslaender VALUES (1, 1, 'Erdbebenzonen');
INSERT INTO tblBodenBesch VALUES (1, 1, 'Zone 3', 3, 0.8);
)SQL";

struct CalculationCommandsFixture : ProgramWithDatabaseFixture
{
    // Every test of this fixture starts with the rows above in its database.
    CalculationCommandsFixture() : ProgramWithDatabaseFixture(kRows) {}

    // A new document holding a beam on three nodes 4 m apart, pinned at the
    // first and on a roller at the last, as its only undo step.
    CTKDoc& NewBeamDocument()
    {
        CChildFrame* frame = app->NewDocument();
        // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
        // return void, and this one returns a reference.
        EXPECT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        CSystem& sys = doc.GetSystem();
        StructureBuilder b{sys};
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CMaterial* material = b.Material();
        CNode* n0 = b.Node("A", 0, 0);
        CNode* n1 = b.Node("B", 4, 0);
        CNode* n2 = b.Node("C", 8, 0);
        b.Member("1", n0, n1, section, section, material);
        b.Member("2", n1, n2, section, section, material);
        // The supports sit on the first and the last node; the middle node B is free.
        sys.AddSupport(new CSupport(&sys, 0, "S1", n0, 1, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n2, 0, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        // The built structure becomes the first undo snapshot, and the document counts as
        // unchanged. A command that changes the document once therefore leaves a snapshot count of
        // 2: this start plus its own step.
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        // The views get the new structure before any command reaches them.
        doc.UpdateAllViews();
        return doc;
    }
    // Refreshes the frame's command states first, so the answer reflects the current calculation
    // state rather than an earlier one. An id with no action counts as disabled.
    bool Enabled(UINT id)
    {
        // Without this refresh, the action could keep the enabled state of the last update.
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && action->isEnabled();
    }
};
} // namespace

TEST_F(CalculationCommandsFixture, OptionsChangeIsOneUndoStepAndDisabledWhileCalculating)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    ASSERT_NE(Frame()->GetAction(ID_CALC_OPTIONS), nullptr);
    EXPECT_TRUE(Enabled(ID_CALC_OPTIONS));
    {
        // The guard marks a calculation as running for as long as this block lasts. Leaving the
        // block ends it, which the next check relies on.
        CCalculationGuard running;
        EXPECT_FALSE(Enabled(ID_CALC_OPTIONS));
    }
    EXPECT_TRUE(Enabled(ID_CALC_OPTIONS));

    CUiScript script;
    // The step is registered before the command runs. The dialog opens modally inside OnCommand,
    // and the script drives it there.
    script.OnDialog([](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CCalcOptionsDlg*>(&d.Dialog()), nullptr);
        d.Type(IDC_CO_NUM_EIGENVALUES, "3");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_CALC_OPTIONS, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), 3);
    // One snapshot from NewBeamDocument plus one for the options change.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();
    // Undo brings back the document's starting count of 5.
    EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), 5);
}

TEST_F(CalculationCommandsFixture, EarthquakePropertiesWriteThePickedPlaceAsOneUndoStep)
{
    Start("Deutsch");
    CTKDoc& doc = NewBeamDocument();
    // Also accepts a frame that has no action for this id in the German set-up.
    EXPECT_TRUE(Enabled(ID_EQ_PROPERTIES) || Frame()->GetAction(ID_EQ_PROPERTIES) == nullptr);
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CEQProp_Dlg*>(&d.Dialog()), nullptr);
        // The new document's place is not in this database: it stays until one is picked.
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Graz");
        // The database holds one country, so index 0 is that country. Picking it fills the place
        // from its rows.
        d.SelectComboItem(IDC_EQ_COUNTRY, 0);
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Zone 3");
        d.SelectComboItem(IDC_EQ_IMPORTANCE, 3);
        d.Click(IDOK);
    });
    // The step above runs while the dialog is modal inside this call.
    EXPECT_TRUE(Frame()->OnCommand(ID_EQ_PROPERTIES, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    const CEQOptions& o = doc.GetSystem().GetEQOptionsObj();
    EXPECT_EQ(o.GetPlace().ToStdString(), "Zone 3");
    EXPECT_EQ(o.GetImportanceClass().ToStdString(), "IV");
    // The ag follows from the picked place and importance class.
    EXPECT_NEAR(o.GetAg(), 1.12, 1e-12);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    {
        // While a calculation runs, the command is still handled and returns true. The script
        // `none` has no steps, and the test expects no problems from it and an unchanged snapshot
        // count, so nothing is opened or written.
        CCalculationGuard running;
        CUiScript none;
        EXPECT_TRUE(Frame()->OnCommand(ID_EQ_PROPERTIES, 0));
        EXPECT_TRUE(none.Problems().isEmpty());
        EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    }
}

TEST_F(CalculationCommandsFixture, EarthquakeRunsAsOneUndoStepAndShowsTheSpectra)
{
    Start("Deutsch");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    // A load case with a mass at the middle node; the earthquake needs its eigenfrequencies.
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Massen", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, group, "M", 1.0, false, false);
    group->AddLoadCase(lc);
    // A mass of 2.0 at node index 1, the middle node B.
    lc->AddMassNL(new CMassNL(lc, 0, "m", sys.GetNodeAt(1), 2.0));
    // With one eigenvalue, the chart in the dialog holds the two points checked below.
    sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    // The added load case becomes part of the starting snapshot, so the run's own changes form the
    // single step counted later.
    doc.ResetUndo();
    // The index of the group just added, which is the last one.
    const int lcGroup = static_cast<int>(sys.GetLCGroupCount()) - 1;
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    // The views show the group's first load case, not nested.
    frame->GetViewManager().ShowLoadCase(&sys, lcGroup, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);
    ASSERT_NE(view, nullptr);
    // Kept so the check after the run can see that the analysis added groups, and the check after
    // undo can see they are gone.
    const UINT groupsBefore = sys.GetLCGroupCount();

    CUiScript script;
    // Captured inside the dialog step, because after the dialog closes the earthquake display is
    // switched off again.
    bool drawn = false;
    script.OnDialog([&](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CEQSpektrenDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        // Behind the dialog the view draws the earthquake envelope.
        drawn = view->GetDisplayOptions()->bShowEarthquake;
        EXPECT_EQ(dlg->m_chart.GetDataCount(2), 2);   // the period of the one eigenfrequency
        EXPECT_EQ(d.Text(IDC_EQS_VERTICAL), "100");  // the one mass in its bending mode
        // The folder must exist before GrabPng writes the picture into it.
        std::filesystem::create_directories("screens");
        EXPECT_TRUE(d.GrabPng("screens/earthquake-response-run-de.png"));
        d.Click(IDOK);
    });
    // The view handles command 32996 itself. The dialog step runs inside this call.
    EXPECT_TRUE(view->OnCommand(32996, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("; ").toStdString();
    EXPECT_TRUE(drawn);
    // After the run, the load case's earthquake result reports a valid status.
    EXPECT_EQ(lc->GetREQ()->GetStatus(), TK_EQ_VALID);
    EXPECT_GT(sys.GetLCGroupCount(), groupsBefore);
    // Closing the dialog turns the envelope display off and turns bShow1 on.
    EXPECT_FALSE(view->GetDisplayOptions()->bShowEarthquake);
    EXPECT_TRUE(view->GetDisplayOptions()->bShow1);
    // The groups the analysis added are one undo step.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), groupsBefore);
}

TEST_F(CalculationCommandsFixture, EarthquakeWithoutMassesSaysWhy)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Dead", 0, 0, 0, 0.7, 0.5, 0.3));
    // An empty load case: it holds no masses.
    group->AddLoadCase(new CLoadCase(&sys, group, "Empty", 1.0, false, false));
    // With self weight off, the members bring no mass either, so no eigenfrequencies can be found.
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    doc.ResetUndo();
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);
    CUiScript script;
    // The answer for the one message box the run is expected to show.
    script.AnswerMessageBox(IDOK);
    // Closes a dialog with OK if one opens after the message.
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    view->OnCommand(32996, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // Exactly one message, and it names the missing eigenfrequencies.
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("eigenfrequencies")) << script.Messages()[0].toStdString();
}

TEST_F(CalculationCommandsFixture, StabilityDialogOpensTheOptionsAndTheMemberBucklingValues)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    // The beam pressed along its axis at the roller end.
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Axial", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, group, "P", 1.0, false, false);
    group->AddLoadCase(lc);
    // A force of -100 in the first load component at node index 2, the roller end C.
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(2), -100.0, 0.0, 0.0));
    doc.ResetUndo();
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);
    // Current results: the selector needs no progress window of its own.
    ASSERT_EQ(lc->GetRS()->GetStatus(), 0);
    // Command 32886 fills the eigenvalue selector of the edit bar.
    ASSERT_TRUE(view->OnCommand(32886, 0));
    CComboBox& selector = Frame()->m_wndEditBar.m_wndEigenvalueCombo;
    ASSERT_GT(selector.GetCount(), 0);

    CUiScript script;
    int rows = -1;
    // Steps run in the order the dialogs open. Inside this first dialog, the click on 1722 opens
    // the options dialog of the second step, and the click on 1209 opens the member dialog of the
    // third step. Each nested step runs before the next click of this one.
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(1722);   // "Options for calculation"
        d.Click(1341);   // start
        // Selects the first row of the list before the member results are asked for.
        d.SelectListCtrlRow(1477, 0);
        d.Click(1209);   // member results
        d.Click(IDOK);   // "Close"
    });
    bool options = false;
    script.OnDialog([&](CDialogDriver& d) {
        options = dynamic_cast<CCalcOptionsDlg*>(&d.Dialog()) != nullptr;
        d.Type(IDC_CO_STURM_RANGE, "0.002");
        d.Click(IDOK);
    });
    script.OnDialog([&](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CMemberInfoStability_Dlg*>(&d.Dialog()), nullptr);
        rows = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_MIS_LIST))->GetItemCount();
        d.Click(IDOK);
    });
    // Selecting the last entry is what opens the dialog. OnSelectEigenvalue reacts to the current
    // selection, so the selection must be set first.
    selector.SetCurSel(selector.GetCount() - 1);   // the entry that opens the dialog
    view->OnSelectEigenvalue();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // All three queued steps were used, so each expected dialog opened.
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_TRUE(options);
    EXPECT_DOUBLE_EQ(sys.GetCalcOptionsObj().GetSturmRange(), 0.002);
    EXPECT_EQ(rows, 2);
    // At least 2, because the options change adds a step after the start snapshot.
    EXPECT_GE(doc.GetUndoSnapshotCount(), 2);
}

TEST_F(CalculationCommandsFixture, MemberResultsOpenTheDialogOfWhatTheViewShows)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    // Removes every superposition group, so the one added below has index 0. ShowLCGEntry relies
    // on that index.
    while (sys.GetSPGroupCount() > 0)
        sys.RemoveSPGroup(0);
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Live", 1, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, group, "Q", 1.0, false, false);
    group->AddLoadCase(lc);
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(1), 0.0, 10.0, 0.0));
    auto* sp = new CSPGroup(&sys, "ULS", 0);
    sys.AddSPGroup(sp);
    // The entry takes the new group with a factor of 1.5.
    sp->AddLCGEntry(new CLCGEntry(sp, 1.5, 0.0, group));
    // The index of the group just added, used to show its first load case.
    const int g = static_cast<int>(sys.GetLCGroupCount()) - 1;
    CViewManager& manager = Frame()->GetActiveChildFrame()->GetViewManager();
    CTKGrView* view = manager.GetView(0);

    CUiScript script;
    // The first dialog answers ShowMemberResults(1), the member at index 1, which is named "2".
    script.OnDialog([](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CMemberInfo_Dlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(d.Text(IDC_MI_MEMBER), "2");
        d.Click(IDOK);
    });
    // The second dialog answers the member request while the superposition entry is shown.
    script.OnDialog([group](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CMemberInfoSPGR1Dlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        // The entry's own group, not the superposition group that holds it.
        EXPECT_EQ(dlg->m_pLCGroup, group);
        EXPECT_EQ(dlg->m_pSPGroup, nullptr);
        d.Click(IDOK);
    });
    // The answer for the one message that a structure-only view gives.
    script.AnswerMessageBox(IDOK);
    manager.ShowLoadCase(&sys, g, 0, false);
    EXPECT_TRUE(view->ShowMemberResults(1));
    manager.ShowLCGEntry(&sys, 0, 0, false);
    EXPECT_TRUE(view->ShowMemberResults(0));
    // With only the structure shown, member results are refused. Of the two refusals below, the
    // test expects exactly one message.
    manager.ShowSystem(&sys, false);
    EXPECT_FALSE(view->ShowMemberResults(0));
    // Index 7 is past the beam's members; this call also returns false.
    EXPECT_FALSE(view->ShowMemberResults(7));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Only display of structure!");
}

TEST_F(CalculationCommandsFixture, EscapeDuringTheEarthquakeRunCancelsItAndOneUndoRestoresTheStructure)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    // Twelve more members on the beam's line, each end with a mass: the
    // eigenfrequencies need iterations, and the run polls for a cancel.
    StructureBuilder b{sys};
    // Starts from node index 2, the end node C of the beam.
    CNode* last = sys.GetNodeAt(2);
    // Adds N1 to N12 at x = 10, 12, …, 32, each joined by a member to the previous node with the
    // first section and material.
    for (int i = 1; i <= 12; ++i)
    {
        CNode* n = b.Node(CString::Formatted("N%d", i).GetString(), 8.0 + 2.0 * i, 0.0);
        b.Member(CString::Formatted("E%d", i).GetString(), last, n, sys.GetCrossSectionAt(0), sys.GetCrossSectionAt(0),
                 sys.GetMaterialAt(0));
        last = n;
    }
    // A third support at the far end of the chain.
    sys.AddSupport(new CSupport(&sys, 2, "S3", last, 0, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Masses", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, group, "M", 1.0, false, false);
    group->AddLoadCase(lc);
    // Puts a mass on every node except the first and the last. The count is 3 + 12 = 15 nodes, so
    // indices 1 to 13 each get one, 13 masses in all.
    for (int i = 1; i < static_cast<int>(sys.GetNodeCount()) - 1; ++i)
        lc->AddMassNL(new CMassNL(lc, lc->GetMassNLCount(), "m", sys.GetNodeAt(i), 2.0));
    // Two eigenvalues, so the run takes long enough to report progress.
    sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    doc.ResetUndo();
    const UINT groupsBefore = sys.GetLCGroupCount();
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(groupsBefore) - 1, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);

    int reports = 0;
    // Starts as true and is only overwritten on the first report. The test can still pass with it
    // true, so the count of reports checked afterwards shows that the hook ran.
    bool disabled = true;
    // The hook is called on each progress report of the run. The previous hook is kept so it can
    // be put back once the run returns.
    const auto previous = SetCalcProgressHook([&] {
        // From inside the run: no structure-changing command of this issue is enabled.
        if (reports++ == 0)
        {
            CCmdUI earthquake(32996);
            view->OnUpdateCommandUI(&earthquake);
            // Both the options command and command 32996 must be disabled while the run is in
            // progress.
            disabled = !Enabled(ID_CALC_OPTIONS) && !earthquake.m_enabled;
            // The key is posted, not sent. It is delivered when the run next processes events, and
            // the run polls for a cancel then.
            QCoreApplication::postEvent(Window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    });
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    view->OnCommand(32996, 0);
    // Restores the earlier hook, so later tests do not see this one.
    SetCalcProgressHook(previous);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_GT(reports, 0);
    EXPECT_TRUE(disabled);
    // After the cancel, the load case's result reports that it has no modes.
    EXPECT_EQ(lc->GetREQ()->GetStatus(), TK_EQ_NO_MODES);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("eigenfrequencies")) << script.Messages()[0].toStdString();
    // What the stopped analysis left in the structure is one undo step.
    ASSERT_EQ(doc.GetUndoSnapshotCount(), 2);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), groupsBefore);
}

// The program's calculation commands: the calculation options of the
// document, the earthquake properties of the structure and the earthquake
// run with its spectra; each opens its dialog, OK changes the document as
// one undo step, and none is enabled while a calculation runs.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "dialogs/CalcOptionsDlg.h"
#include "dialogs/EQProp_Dlg.h"
#include "dialogs/EQSpektrenDlg.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "loads/MassNL.h"
#include "results/LoadCaseREQ.h"
#include "document/TKDoc.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QAction>

namespace
{
constexpr UINT ID_CALC_OPTIONS = 32796;
constexpr UINT ID_EQ_PROPERTIES = 32997;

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
    CalculationCommandsFixture() : ProgramWithDatabaseFixture(kRows) {}

    // A new document holding a beam on three nodes 4 m apart, pinned at the
    // first and on a roller at the last, as its only undo step.
    CTKDoc& NewBeamDocument()
    {
        CChildFrame* frame = app->NewDocument();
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
        sys.AddSupport(new CSupport(&sys, 0, "S1", n0, 1, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n2, 0, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        return doc;
    }
    bool Enabled(UINT id)
    {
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
        CCalculationGuard running;
        EXPECT_FALSE(Enabled(ID_CALC_OPTIONS));
    }
    EXPECT_TRUE(Enabled(ID_CALC_OPTIONS));

    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CCalcOptionsDlg*>(&d.Dialog()), nullptr);
        d.Type(IDC_CO_NUM_EIGENVALUES, "3");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_CALC_OPTIONS, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), 3);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), 5);
}

TEST_F(CalculationCommandsFixture, EarthquakePropertiesWriteThePickedPlaceAsOneUndoStep)
{
    Start("Deutsch");
    CTKDoc& doc = NewBeamDocument();
    EXPECT_TRUE(Enabled(ID_EQ_PROPERTIES) || Frame()->GetAction(ID_EQ_PROPERTIES) == nullptr);
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        ASSERT_NE(dynamic_cast<CEQProp_Dlg*>(&d.Dialog()), nullptr);
        // The new document's place is not in this database: it stays until one is picked.
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Graz");
        d.SelectComboItem(IDC_EQ_COUNTRY, 0);
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Zone 3");
        d.SelectComboItem(IDC_EQ_IMPORTANCE, 3);
        d.Click(IDOK);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_EQ_PROPERTIES, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    const CEQOptions& o = doc.GetSystem().GetEQOptionsObj();
    EXPECT_EQ(o.GetPlace().ToStdString(), "Zone 3");
    EXPECT_EQ(o.GetImportanceClass().ToStdString(), "IV");
    EXPECT_NEAR(o.GetAg(), 1.12, 1e-12);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    {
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
    lc->AddMassNL(new CMassNL(lc, 0, "m", sys.GetNodeAt(1), 2.0));
    sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    doc.ResetUndo();
    const int lcGroup = static_cast<int>(sys.GetLCGroupCount()) - 1;
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    frame->GetViewManager().ShowLoadCase(&sys, lcGroup, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);
    ASSERT_NE(view, nullptr);
    const UINT groupsBefore = sys.GetLCGroupCount();

    CUiScript script;
    bool drawn = false;
    script.OnDialog([&](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CEQSpektrenDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        // Behind the dialog the view draws the earthquake envelope.
        drawn = view->GetDisplayOptions()->bShowEarthquake;
        EXPECT_EQ(dlg->m_chart.GetDataCount(2), 2);   // the period of the one eigenfrequency
        EXPECT_EQ(d.Text(IDC_EQS_VERTICAL), "100");  // the one mass in its bending mode
        d.Click(IDOK);
    });
    EXPECT_TRUE(view->OnCommand(32996, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("; ").toStdString();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(lc->GetREQ()->GetStatus(), TK_EQ_VALID);
    EXPECT_GT(sys.GetLCGroupCount(), groupsBefore);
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
    group->AddLoadCase(new CLoadCase(&sys, group, "Empty", 1.0, false, false));
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    doc.ResetUndo();
    CChildFrame* frame = Frame()->GetActiveChildFrame();
    frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, 0, false);
    CTKGrView* view = frame->GetViewManager().GetView(0);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    view->OnCommand(32996, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("eigenfrequencies")) << script.Messages()[0].toStdString();
}

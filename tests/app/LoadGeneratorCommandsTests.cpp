// The generator commands of the program: superposition groups from the
// generator's dialog, a group's combinations into load cases from the tree,
// and the load-train mode of the graphic view. Each change is one undo step.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "app/ViewManager.h"
#include "dialogs/LoadTrainDlg.h"
#include "dialogs/SuperpositionGeneratorDlg.h"
#include "document/TKDoc.h"
#include "loads/ConML.h"
#include "loads/ConNL.h"
#include "loads/LoadCaseGroupGeneration.h"
#include "platform/ui/TestDriver.h"
#include "results/IQResultsR1.h"
#include "tests/loads/StructureFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <vector>

namespace
{
// Command id of the generator entry. The tests use it both to look up the frame's action and to
// send the command through OnCommand.
constexpr UINT ID_GENERATE_LC_GROUPS = 32927;
// Relative tolerance. Each deflection check multiplies it by the size of the expected value, so a
// w1 of 0.002 allows a difference of 2e-12.
constexpr double kTol = 1e-9;

// Seed rows handed to the base fixture's constructor: one norm, one material of norm 1, and one
// value row for material 1. The three inserts tie together through id 1.
const char* const kRows = R"SQL(
INSERT INTO tblNormen VALUES (1, 'DIN', 'DIN', '18800', '18800', 'Stahl', 'Steel');
INSERT INTO tblMaterial VALUES (1, 1, 'St 37', 'St 37');
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 210000000);
)SQL";

// Each test calls Start with a language before NewBeamDocument. NewBeamDocument uses the base's
// app to open the document.
struct GeneratorCommands : ProgramWithDatabaseFixture
{
    GeneratorCommands() : ProgramWithDatabaseFixture(kRows) {}

    // Child frame of the document made by NewBeamDocument. ShowInTree and the tests reach the tree
    // view and the graphic views through it, so it is null until NewBeamDocument has run.
    CChildFrame* frame = nullptr;

    // A two-span beam (4 m + 4 m) on two supports in a new document, as its
    // only undo step.
    CTKDoc& NewBeamDocument()
    {
        frame = app->NewDocument();
        // A null frame fails the test here, but the next line still dereferences it.
        EXPECT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        CSystem& sys = doc.GetSystem();
        StructureBuilder b{sys};
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CMaterial* material = b.Material();
        // Nodes stand at x = 0, 4 and 8 on z = 0. Node B has index 1; the combination test loads
        // it and reads its deflection back.
        CNode* n0 = b.Node("A", 0, 0);
        CNode* n1 = b.Node("B", 4, 0);
        CNode* n2 = b.Node("C", 8, 0);
        b.Member("1", n0, n1, section, section, material);
        b.Member("2", n1, n2, section, section, material);
        // Supports stand only at the end nodes A and C, so node B between them is free to deflect.
        sys.AddSupport(new CSupport(&sys, 0, "S1", n0, 1, 1, 0, 0.0, 0.0, 0.0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n2, 0, 1, 0, 0.0, 0.0, 0.0, 0.0));
        // Clearing the history makes the built beam the single starting snapshot. The tests then
        // expect a count of 1 before a command and 2 after one.
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        // Lets queued view updates run before a test drives any command.
        QApplication::processEvents();
        return doc;
    }

    // Selects load case `lc` of group `g` in the tree, as a click does, so
    // that the views show it and keep showing it after updates.
    void ShowInTree(int g, int lc)
    {
        CTKTreeView& tree = frame->GetTreeView();
        // Depth-first search over the whole tree with an explicit stack, seeded with every
        // top-level item. The visiting order does not matter, because the first match returns.
        std::vector<HTREEITEM> stack;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            stack.push_back(item);
        while (!stack.empty())
        {
            HTREEITEM item = stack.back();
            stack.pop_back();
            const CTKTreeView::STreeInfo* info = tree.GetItemInfo(item);
            // Nested items are passed over even when their group and case match.
            if (info && info->kind == CTKTreeView::kindLoadCase && !info->nested && info->lcGroup == g &&
                info->loadCase == lc)
            {
                // Selecting the item does what a click does. processEvents lets the selection
                // reach the views before the caller checks them.
                tree.SelectItem(item);
                QApplication::processEvents();
                return;
            }
            for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        // Reached only when no item matched. The failure is non-fatal, so the caller goes on and
        // also fails at its own checks.
        ADD_FAILURE() << "no tree item for load case " << g << "/" << lc;
    }
};
} // namespace

TEST_F(GeneratorCommands, SuperpositionGroupsAreGeneratedAfterTheQuestionAsOneUndoStep)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    // Group count of the fresh document. It must be above zero, because the question is expected
    // to name this number.
    const UINT before = sys.GetSPGroupCount();
    ASSERT_GT(before, 0u);
    // Command states are refreshed first, so isEnabled reflects the new document.
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_GENERATE_LC_GROUPS), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_GENERATE_LC_GROUPS)->isEnabled());

    // The structure's groups stand on the right; No to the question changes nothing.
    int rightCount = 0;
    {
        // OnDialog runs its callback when the generator dialog shows. AnswerMessageBox supplies
        // the answer to the question that follows OK.
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // Counts the entries of the three right-hand lists. This count is compared below
                // with the structure's load case group count.
                for (int id : {IDC_SPGEN_RIGHT_G, IDC_SPGEN_RIGHT_Q, IDC_SPGEN_RIGHT_A})
                    rightCount += static_cast<CListBox*>(d.Dialog().GetDlgItem(id))->GetCount();
                d.Click(IDOK);
            });
        script.AnswerMessageBox(IDNO);
        EXPECT_TRUE(Frame()->OnCommand(ID_GENERATE_LC_GROUPS, 0));
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        ASSERT_EQ(script.Messages().size(), 1);
        // The question starts with the current count; with 3 groups it reads "3 superposition
        // groups will be deleted".
        EXPECT_TRUE(script.Messages()[0].startsWith(QString("%1 superposition groups will be deleted").arg(before)))
            << script.Messages()[0].toStdString();
    }
    EXPECT_EQ(rightCount, static_cast<int>(sys.GetLCGroupCount()));
    // Answering No leaves the groups and adds no undo snapshot beyond the baseline.
    EXPECT_EQ(sys.GetSPGroupCount(), before);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);

    CUiScript script;
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    script.AnswerMessageBox(IDYES);
    EXPECT_TRUE(Frame()->OnCommand(ID_GENERATE_LC_GROUPS, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // After Yes the groups are replaced, so the count differs, and exactly one snapshot is added.
    // Undo brings back the old count.
    EXPECT_NE(sys.GetSPGroupCount(), before);
    EXPECT_GE(sys.GetULSTotalSPG(), 0);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetSPGroupCount(), before);
}

TEST_F(GeneratorCommands, CombinationsOfATreeGroupBecomeLoadCasesWhoseResultsAreTheSums)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    StructureBuilder b{sys};
    // A new group "Wind" with two cases. Each case carries one nodal load at node index 1: 10.0 in
    // W1 and 4.0 in W2.
    CLCGroup* wind = b.LCGroup("Wind", 1);
    const double forces[2] = {10.0, 4.0};
    for (int i = 0; i < 2; ++i)
    {
        CLoadCase* lc = b.LoadCase(wind, i == 0 ? "W1" : "W2");
        lc->AddConNL(new CConNL(lc, 0, "", sys.GetNodeAt(1), 0.0, forces[i], 0.0));
    }
    // The loads become part of the baseline, so the command is the only undo step that follows.
    doc.ResetUndo();
    doc.UpdateAllViews();
    // Wind is the last group, so the generated group is expected right after it, at windIndex + 1.
    const int windIndex = static_cast<int>(sys.GetLCGroupCount()) - 1;

    CTKTreeView& tree = frame->GetTreeView();
    // Sets the tree's current item directly instead of clicking, making it the Wind group; the
    // command acts on this item.
    CTKTreeView::STreeInfo& current = tree.GetCurrentRef();
    current.kind = CTKTreeView::kindLCGroup;
    current.system = &sys;
    current.lcGroup = windIndex;
    EXPECT_TRUE(tree.OnCommand(CTKTreeView::kGenerateCombinationsCmd, 0));

    ASSERT_EQ(static_cast<int>(sys.GetLCGroupCount()), windIndex + 2);
    const CLCGroup* made = sys.GetLCGroupAt(windIndex + 1);
    EXPECT_EQ(*made->GetName(), CString("Alle Kombinationen von Wind"));
    // The two cases give three combinations, W1, W2 and W1+W2. The last one is numbered 3 and
    // named after both cases.
    ASSERT_EQ(made->GetLoadCaseCount(), 3);
    EXPECT_EQ(made->GetLoadCasePtr(2)->GetName(), CString("3, W1+W2"));
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);

    // First-order deflection at the loaded node: the combined case is the sum.
    auto w = [&](const CLCGroup* g, int c) { return g->GetLoadCasePtr(c)->GetR1(1.0)->GetNodeR1(1)->GetW(); };
    const double w1 = w(wind, 0), w2 = w(wind, 1);
    // A nonzero w1 keeps the relative tolerances below meaningful.
    ASSERT_GT(std::abs(w1), 0.0);
    // The first combination holds W1 alone, so it matches W1. The third holds both, so it matches
    // the sum w1 + w2, e.g. 10 and 4 give 14 times the single-unit deflection.
    EXPECT_NEAR(w(made, 0), w1, kTol * std::abs(w1));
    EXPECT_NEAR(w(made, 2), w1 + w2, kTol * std::abs(w1 + w2));

    // Again: the name stays unique among the groups.
    EXPECT_TRUE(tree.OnCommand(CTKTreeView::kGenerateCombinationsCmd, 0));
    // The name is already taken the second time, so " (2)" is appended.
    EXPECT_EQ(*sys.GetLCGroupAt(windIndex + 2)->GetName(), CString("Alle Kombinationen von Wind (2)"));

    // Too many combinations: the user is told and nothing is made.
    CLCGroup* many = b.LCGroup("Many", 1);
    // 31 cases in one group; with this many the command refuses.
    for (int i = 0; i < 31; ++i)
        b.LoadCase(many, "L");
    const UINT groups = sys.GetLCGroupCount();
    const int steps = doc.GetUndoSnapshotCount();
    // Points the tree's current item at "Many", the last group.
    current.lcGroup = static_cast<int>(groups) - 1;
    // The fixture's scripted services acknowledge the notice with OK.
    ui.AnswerMessageBox(IDOK);
    tree.OnCommand(CTKTreeView::kGenerateCombinationsCmd, 0);
    // Neither a group nor an undo snapshot is added.
    EXPECT_EQ(sys.GetLCGroupCount(), groups);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), steps);
    ASSERT_FALSE(ui.GetMessages().empty());
    EXPECT_EQ(ui.GetMessages().back().text, CString("Too many load cases"));

    // Another kind of item makes nothing.
    current.kind = CTKTreeView::kindLoadCase;
    tree.OnCommand(CTKTreeView::kGenerateCombinationsCmd, 0);
    EXPECT_EQ(sys.GetLCGroupCount(), groups);
}

TEST_F(GeneratorCommands, LoadTrainModeRunsTheDialogPicksAndGeneratesAsOneUndoStep)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    CTKGrView* view = frame->GetViewManager().GetFirstView();
    ASSERT_NE(view, nullptr);

    // Without a load case shown: the message, and the mode ends.
    view->ShowSystem(&sys, true);
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_TRUE(view->OnCommand(CTKGrView::kLoadTrainCmd, 0));
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Please select a load case!");
    }
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);

    CLCGroup* group = sys.GetLCGroupAt(0);
    CLoadCase* lc = group->GetLoadCasePtr(0);
    // Two selected concentrated loads on member 0, at x = 0 and x = 1.5, each 50.0 in the third
    // component. Together they make a 1.5 m train.
    for (double x : {0.0, 1.5})
    {
        auto* axle = new CGConML(lc, lc->GetGConMLCount(), "", sys.GetMemberAt(0), x, 0.0, 50.0, 0.0);
        lc->AddGConML(axle);
        axle->SetSelected(true);
    }
    // Member 1 is selected beforehand. After the shift click both members are selected, so the
    // click adds to the selection rather than replacing it.
    sys.GetMemberAt(1)->SetSelected(true);
    doc.ResetUndo();
    // Showing group 0, case 0 puts the view into load case content, which the mode needs.
    ShowInTree(0, 0);
    ASSERT_EQ(view->GetContent(), CTKGrView::contentLoadCase);
    // The step is set on the dialog object before the command opens it.
    view->GetLoadTrainDlg().m_dStep = 0.5;

    // "Member selection": the view picks; a click on the first member selects it.
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) { d.Click(IDC_LT_MEMBER_SELECTION); });
        view->OnCommand(CTKGrView::kLoadTrainCmd, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeLoadTrain);
    EXPECT_EQ(view->GetLoadTrainPick(), CTKGrView::pickMembers);
    CdPoint device;
    // World point x = 2 is the middle of member 0 (0 to 4 m). It is converted to device
    // coordinates, then to client coordinates, as a mouse event carries them.
    view->GetDraw().WorldToDevice(&device, 2.0, 0.0);
    CPoint at(static_cast<int>(device.x), static_cast<int>(device.y));
    view->LogicalToClient(&at);
    view->OnLButtonDown(MK_SHIFT, at);
    view->OnLButtonUp(MK_SHIFT, at);
    EXPECT_TRUE(sys.GetMemberAt(0)->GetSelected());
    EXPECT_TRUE(sys.GetMemberAt(1)->GetSelected());
    EXPECT_EQ(view->GetLoadTrainPick(), CTKGrView::pickMembers);

    // A right click brings the dialog back; Finish generates.
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            // The chain lists the picked members in order along the beam.
            EXPECT_EQ(d.Text(IDC_LT_CHAIN), "1 -> 2");
            d.Click(IDOK);
        });
    // A right click during the mode reopens the dialog; OK there generates and ends the mode.
    view->OnRButtonDown(0, at);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    const CLCGroup* made = sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1);
    EXPECT_EQ(*made->GetName(), CString("Moving load"));
    // Train 1.5 m over 8 m in 0.5 m steps: 20 positions.
    EXPECT_EQ(made->GetLoadCaseCount(), 20);
    // The whole generated group is one undo snapshot after the baseline.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
}

TEST_F(GeneratorCommands, LoadMenuOffersTheGeneratorsInBothLanguages)
{
    // Folder for the menu pictures, one per language.
    std::filesystem::create_directories("screens");
    const std::pair<const char*, const char*> languages[] = {{"English", "&Generate Load Case Group..."},
                                                            {"Deutsch", "Lastfallgruppen &generieren..."}};
    for (const auto& [language, text] : languages)
    {
        // Each language gets a fresh program. The reset at the end of the loop destroys it before
        // the next Start.
        Start(language);
        NewBeamDocument();
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(ID_GENERATE_LC_GROUPS);
        ASSERT_NE(action, nullptr);
        // The ampersand marks the menu mnemonic letter.
        EXPECT_EQ(action->text(), QString::fromUtf8(text));
        EXPECT_TRUE(action->isEnabled());
        ASSERT_NE(Frame()->GetAction(CTKGrView::kLoadTrainCmd), nullptr);
        EXPECT_TRUE(Frame()->GetAction(CTKGrView::kLoadTrainCmd)->isEnabled());

        // The menu open with the entry highlighted, for review.
        EXPECT_TRUE(SaveMenuPicture(ID_GENERATE_LC_GROUPS, QStringLiteral("screens/menu-load-generators-%1.png")
                                                               .arg(QString::fromLatin1(language).left(2).toLower())));
        app.reset();
    }
}

TEST_F(GeneratorCommands, LoadTrainBoxesPickWhollyInsideFromTheLeftAndCrossingFromTheRight)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    CTKGrView* view = frame->GetViewManager().GetFirstView();
    CLoadCase* lc = sys.GetLCGroupAt(0)->GetLoadCasePtr(0);
    // One load on each member: at 1.5 m on member 0 and at 2.0 m on member 1. Only the one on
    // member 0 is hit by the click below.
    lc->AddGConML(new CGConML(lc, 0, "", sys.GetMemberAt(0), 1.5, 0.0, 50.0, 0.0));
    lc->AddGConML(new CGConML(lc, 1, "", sys.GetMemberAt(1), 2.0, 0.0, 50.0, 0.0));
    ShowInTree(0, 0);
    // Maps a world point to client coordinates, the same way the load-train test does.
    auto client = [&](double x, double z) {
        CdPoint device;
        view->GetDraw().WorldToDevice(&device, x, z);
        CPoint p(static_cast<int>(device.x), static_cast<int>(device.y));
        view->LogicalToClient(&p);
        return p;
    };
    // A press, a single move with the left button held, and a release; with equal ends this is a
    // click.
    auto drag = [&](CPoint from, CPoint to, UINT flags = 0) {
        view->OnLButtonDown(flags, from);
        view->OnMouseMove(flags | MK_LBUTTON, to);
        view->OnLButtonUp(flags, to);
    };
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) { d.Click(IDC_LT_MEMBER_SELECTION); });
        view->OnCommand(CTKGrView::kLoadTrainCmd, 0);
    }
    ASSERT_EQ(view->GetLoadTrainPick(), CTKGrView::pickMembers);

    // The box spans x = -1 to 5. It holds member 0 (0 to 4 m) wholly but member 1 (4 to 8 m) only
    // partly.
    drag(client(-1.0, 1.0), client(5.0, -1.0));  // left to right: wholly inside only
    EXPECT_TRUE(sys.GetMemberAt(0)->GetSelected());
    EXPECT_FALSE(sys.GetMemberAt(1)->GetSelected());
    // This box spans the same range from right to left. It crosses member 1 as well, so both
    // members end up selected.
    drag(client(5.0, 1.0), client(-1.0, -1.0));  // right to left: crossing counts; the press cleared first
    EXPECT_TRUE(sys.GetMemberAt(0)->GetSelected());
    EXPECT_TRUE(sys.GetMemberAt(1)->GetSelected());

    // Loads: a click on the first axle toggles it alone.
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) { d.Click(IDC_LT_LOAD_SELECTION); });
        // A right click reopens the dialog, and Load selection switches the picking to loads.
        view->OnRButtonDown(0, client(0.0, 0.0));
    }
    ASSERT_EQ(view->GetLoadTrainPick(), CTKGrView::pickLoads);
    const CPoint axle = client(1.5, 0.0);
    // A click at x = 1.5 on member 0, where the first load stands.
    drag(axle, axle);
    EXPECT_TRUE(lc->GetGConMLPtr(0)->GetSelected());
    EXPECT_FALSE(lc->GetGConMLPtr(1)->GetSelected());
    EXPECT_TRUE(sys.GetMemberAt(1)->GetSelected()); // members keep their selection

    // Cancel ends the mode; nothing was recorded for undo.
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
    view->OnRButtonDown(0, axle);
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    // Only the baseline snapshot remains, since the program made nothing.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
}

// Modes of the graphic view that pick a member for a dialog (results,
// stiffness matrix), place a generated structure or a copy of the selected
// members, and rename members one click at a time.

#include "BeamViewFixture.h"

#include "dialogs/CopyBeddingDlgs.h"
#include "dialogs/MemberInfoDlgs.h"
#include "dialogs/MemberModeDlgs.h"
#include "loads/MassNL.h"

#include <filesystem>

namespace
{
// Mode numbers that GetEditModePtr reports while each pick mode is active; the tests compare the
// view's mode against them directly.
constexpr int kModeMemberResults = 24;
constexpr int kModeMemberStiffness = 25;
constexpr int kModeGenerate = 26;
constexpr int kModeCopy = 27;
constexpr int kModeRename = 29;
// Command identifiers sent to OnCommand (of the view, or of the frame in the menu test); sending a
// mode's command while that mode is active leaves it again.
constexpr UINT kMemberResultsCmd = 32907;
constexpr UINT kMemberStiffnessCmd = 32977;
constexpr UINT kGenerateCmd = 32910;
constexpr UINT kCopyCmd = 33008;
constexpr UINT kRenameCmd = 33012;

using PickModes = BeamViewFixture;

// Two-letter lower-case tag for picture file names: "English" gives "en" and "Deutsch" gives "de".
QString Tag(const char* language)
{
    return QString::fromLatin1(language).left(2).toLower();
}
} // namespace

// Runs once per user-interface language: in stiffness mode, a click while a member is selected
// only clears the selection, and only the next click on the member at x = 6 opens its dialog.
TEST_F(PickModes, StiffnessModeClearsASelectionFirstThenShowsTheClickedMember)
{
    // The pictures go to the relative folder "screens", which is created first so the PNG paths
    // below resolve.
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Open(language);
        view->OnCommand(kMemberStiffnessCmd, 0);
        ASSERT_EQ(*view->GetEditModePtr(), kModeMemberStiffness);
        // A preselected member sets up the first click, which is expected to deselect rather than
        // open a dialog.
        sys->GetMemberAt(0)->SetSelected(true);
        {
            // This script registers no dialog handler, and the check after the click expects no
            // problems from it; that is how the test asserts that nothing opened.
            CUiScript script;
            Click(Client(6.0, 0.0));
            EXPECT_TRUE(script.Problems().isEmpty()); // no dialog
            EXPECT_FALSE(sys->GetMemberAt(0)->GetSelected());
        }
        CUiScript script;
        // Expected fields for the member under x = 6: number and name "2" and length 4.
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NUMBER), "2");
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NAME), "2");
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_LENGTH), "4");
            EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_ANGLE), "0"); // a horizontal member, never "-0"
            d.GrabPng(QStringLiteral("screens/member-stiffness-mode-%1.png").arg(Tag(language)));
            d.Click(IDOK);
        });
        // Same point as the first click; with nothing selected now, it opens the dialog.
        Click(Client(6.0, 0.0));
        EXPECT_SCRIPT_DONE(script);
        // No pending steps means the one handler above was used by this single click.
        EXPECT_EQ(script.PendingSteps(), 0);
        // A click beside every member opens nothing; the command again leaves.
        Click(Client(6.0, -3.0));
        view->OnCommand(kMemberStiffnessCmd, 0);
        EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
        // Picking and showing members records no undo step.
        EXPECT_EQ(Undo(), 0);
        // Dropping the program ends this language's run, so the next Open starts a fresh one.
        app.reset();
    }
}

TEST_F(PickModes, ResultsModeNeedsResultsShownAndOpensTheLoadCaseDialog)
{
    Open();
    view->OnCommand(kMemberResultsCmd, 0);
    ASSERT_EQ(*view->GetEditModePtr(), kModeMemberResults);
    {
        CUiScript script;
        // Results are not shown yet, so the click produces one message box, answered with OK,
        // instead of a dialog.
        script.AnswerMessageBox(IDOK);
        Click(Client(2.0, 0.0));
        EXPECT_SCRIPT_DONE(script);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Only display of structure!");
    }
    // Choosing the first load case in the tree switches the view's content to a load case, which
    // the results pick needs.
    ShowInTree(0, 0);
    ASSERT_EQ(view->GetContent(), CTKGrView::contentLoadCase);
    CUiScript script;
    int opened = 0;
    script.OnDialog([&](CDialogDriver& d) {
        ++opened;
        EXPECT_EQ(d.Text(IDC_MI_MEMBER), "1");
        d.Click(IDOK);
    });
    // The same click as before now opens the member dialog, expected to show member 1.
    Click(Client(2.0, 0.0));
    EXPECT_SCRIPT_DONE(script);
    EXPECT_EQ(opened, 1);
    // The right button does nothing in these modes.
    view->OnRButtonDown(0, Client(2.0, 0.0));
    // The right button left the mode unchanged.
    EXPECT_EQ(*view->GetEditModePtr(), kModeMemberResults);
}

TEST_F(PickModes, GeneratedStructureIsPlacedByEveryClickUntilTheRightButton)
{
    Open();
    {
        CUiScript script;
        // The wizard ends with a generator attached to the view; nodes are added only by the
        // clicks that follow.
        script.OnDialog([](CDialogDriver& d) {
            d.Click(1210); // trusses, placed by the mouse
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZFINISH);
        });
        view->OnCommand(kGenerateCmd, 0);
        EXPECT_SCRIPT_DONE(script);
    }
    ASSERT_EQ(*view->GetEditModePtr(), kModeGenerate);
    ASSERT_TRUE(view->IsGeneratorActive());
    // Node counts before placing and of the generated structure, so each placement can be checked
    // as adding exactly `generated` nodes.
    const int nodes = NodeCount();
    const int generated = view->GetGenerator().GetNodes().GetSize();
    // With the metre grid shown, the placement snaps to the grid point under the cursor, which
    // lets the x offset of 12 be compared exactly.
    ShowMetreGrid();
    // Moving the mouse shows a preview; the click that places the structure removes it.
    view->OnMouseMove(0, Client(12.0, 0.0));
    EXPECT_TRUE(view->IsPreviewShown());
    Click(Client(12.0, 0.0));
    EXPECT_FALSE(view->IsPreviewShown());
    EXPECT_EQ(NodeCount(), nodes + generated);
    // The reference point lands on the grid point under the cursor.
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(nodes)->GetX() - view->GetGenerator().GetNodes()[0].pt.x, 12.0);
    // A second click places another copy and the mode stays; each placement is one undo step, 2 in
    // all.
    Click(Client(30.0, 0.0));
    EXPECT_EQ(NodeCount(), nodes + 2 * generated);
    EXPECT_EQ(Undo(), 2);
    EXPECT_EQ(*view->GetEditModePtr(), kModeGenerate);

    view->OnMouseMove(0, Client(40.0, 0.0));
    // The right button ends the mode without placing at x = 40: the counts stay at two copies.
    view->OnRButtonDown(0, Client(40.0, 0.0));
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_EQ(NodeCount(), nodes + 2 * generated);
    EXPECT_EQ(Undo(), 2);
}

TEST_F(PickModes, CopyTakesTheBaseNodeThenPlacesTurnedAndMergedCopies)
{
    Open();
    // Only member 0 is selected, so the copy holds that single member.
    sys->GetMemberAt(0)->SetSelected(true); // A – B
    view->OnCommand(kCopyCmd, 0);
    ASSERT_EQ(*view->GetEditModePtr(), kModeCopy);
    EXPECT_TRUE(view->IsCopyPickingBase());

    // Before the base is picked the right button opens the options; Cancel
    // keeps them, OK takes the angle in degrees and the merge switch.
    {
        CUiScript script;
        // The handlers are used in order: the first right click gets the cancelled one (45 typed),
        // the second right click the one confirmed with 90 and merging on.
        script.OnDialog([](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_COPY_ANGLE), "0");
            EXPECT_EQ(d.GetCheck(IDC_COPY_MERGE), 0);
            d.Type(IDC_COPY_ANGLE, "45");
            d.Click(IDCANCEL);
        });
        script.OnDialog([](CDialogDriver& d) {
            d.Type(IDC_COPY_ANGLE, "90");
            d.Click(IDC_COPY_MERGE);
            d.Click(IDOK);
        });
        view->OnRButtonDown(0, Client(6.0, -3.0));
        // Cancel kept the default angle 0 even though 45 was typed.
        EXPECT_DOUBLE_EQ(view->GetCopyAngle(), 0.0);
        view->OnRButtonDown(0, Client(6.0, -3.0));
        EXPECT_SCRIPT_DONE(script);
    }
    EXPECT_DOUBLE_EQ(view->GetCopyAngle(), 90.0);
    EXPECT_TRUE(view->IsCopyMergingNodes());
    EXPECT_EQ(*view->GetEditModePtr(), kModeCopy);

    // A click beside every node takes nothing; a click on A takes the base.
    Click(Client(6.0, -3.0));
    EXPECT_TRUE(view->IsCopyPickingBase());
    // Clicking node A at the origin takes it as the base and moves from picking to placing.
    Click(Client(0.0, 0.0));
    EXPECT_TRUE(view->IsCopyPlacing());
    EXPECT_FALSE(view->IsCopyPickingBase());

    // Placed at C: A – B turned by 90 degrees about A, its start merged with C.
    ShowMetreGrid();
    view->OnMouseMove(0, Client(8.0, 0.0));
    EXPECT_TRUE(view->IsPreviewShown());
    const int nodes = NodeCount();
    // Base A goes to C at (8, 0); B, 4 m along x from A, turned by 90 degrees lands at (8, -4);
    // with merging the copy's start is C itself, so only the end node is new, giving nodes + 1.
    Click(Client(8.0, 0.0));
    ASSERT_EQ(static_cast<int>(sys->GetMemberCount()), 3);
    const CMember* copy = sys->GetMemberAt(2);
    EXPECT_EQ(copy->GetStartNode(), static_cast<IQNode*>(Node("C")));
    EXPECT_NEAR(copy->GetEndNode()->GetX(), 8.0, 1e-12);
    EXPECT_NEAR(copy->GetEndNode()->GetZ(), -4.0, 1e-12);
    EXPECT_EQ(NodeCount(), nodes + 1);
    EXPECT_EQ(Undo(), 1);

    // Placing: the right button drops the copy and leaves the mode.
    view->OnRButtonDown(0, Client(12.0, 0.0));
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_EQ(Undo(), 1);
    // The options live on for the next copy.
    view->OnCommand(kCopyCmd, 0);
    EXPECT_DOUBLE_EQ(view->GetCopyAngle(), 90.0);
    EXPECT_TRUE(view->IsCopyPickingBase());
}

TEST_F(PickModes, RenameNamesClickedMembersOneUndoStepEachAndRefusesUsedNames)
{
    Open();
    {
        CUiScript script;
        // The dialog offers start number 1; prefix "S" and start 7 name the clicked members S7, S8
        // and so on in click order.
        script.OnDialog([](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_RENAME_START), "1");
            d.Type(IDC_RENAME_PREFIX, "S");
            d.Type(IDC_RENAME_START, "7");
            d.Click(IDOK);
        });
        view->OnCommand(kRenameCmd, 0);
        EXPECT_SCRIPT_DONE(script);
    }
    ASSERT_EQ(*view->GetEditModePtr(), kModeRename);
    // The mode switches member-name display on.
    EXPECT_TRUE(view->GetDisplayOptions()->bMemberNames);
    // Member 0 at x = 2 first, then member 1 at x = 6.
    Click(Client(2.0, 0.0));
    Click(Client(6.0, 0.0));
    EXPECT_EQ(sys->GetMemberAt(0)->GetName(), CString("S7"));
    EXPECT_EQ(sys->GetMemberAt(1)->GetName(), CString("S8"));
    EXPECT_TRUE(sys->GetMemberAt(1)->GetSelected());
    // Two names used from 7 leave the next number at 9.
    EXPECT_EQ(view->GetRenameNumber(), 9);
    // Each click is its own undo step.
    EXPECT_EQ(Undo(), 2);
    EXPECT_TRUE(doc->IsModified());

    // One undo reverts only the last rename, so member 1 is "2" again and member 0 keeps S7.
    doc->OnEditUndo();
    EXPECT_EQ(sys->GetMemberAt(0)->GetName(), CString("S7"));
    EXPECT_EQ(sys->GetMemberAt(1)->GetName(), CString("2"));

    // The right button ends the mode and clears the selection.
    view->OnRButtonDown(0, Client(6.0, 0.0));
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_FALSE(sys->GetMemberAt(0)->GetSelected());
    EXPECT_FALSE(sys->GetMemberAt(1)->GetSelected());

    // Starting at 7 again: S7 belongs to member 1, so member 2 keeps its name.
    {
        // The second dialog keeps prefix "S" and offers 9, the counter's current value; typing 7
        // again sets up a clash with member 0.
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_RENAME_PREFIX), "S");
            EXPECT_EQ(d.Text(IDC_RENAME_START), "9");
            d.Type(IDC_RENAME_START, "7");
            d.Click(IDOK);
        });
        view->OnCommand(kRenameCmd, 0);
        EXPECT_SCRIPT_DONE(script);
    }
    // Undo steps before the refused rename, so the check below shows that the refusal adds none.
    const int steps = Undo();
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    // Naming member 1 S7 would clash with member 0: one message box appears, the name stays "2"
    // and the counter does not advance past 7.
    Click(Client(6.0, 0.0));
    EXPECT_SCRIPT_DONE(script);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "The member name S7 is already used by another member.");
    EXPECT_EQ(sys->GetMemberAt(1)->GetName(), CString("2"));
    EXPECT_EQ(view->GetRenameNumber(), 7);
    EXPECT_EQ(Undo(), steps);

    // Cancelled dialog: the mode is not entered.
    view->OnCommand(kRenameCmd, 0); // toggles off
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    CUiScript cancel;
    cancel.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
    // Cancelling the rename dialog leaves the view in selection mode.
    view->OnCommand(kRenameCmd, 0);
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
}

TEST_F(PickModes, PicturesOfTheCopyAndRenameDialogs)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Open(language);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(QStringLiteral("screens/copy-options-dialog-%1.png").arg(Tag(language))));
            d.Click(IDCANCEL);
        });
        script.OnDialog([&](CDialogDriver& d) {
            d.Type(IDC_RENAME_PREFIX, "R");
            EXPECT_TRUE(d.GrabPng(QStringLiteral("screens/rename-dialog-%1.png").arg(Tag(language))));
            d.Click(IDOK);
        });
        // The right click while the copy mode is picking its base opens the options dialog (first
        // handler, cancelled); the rename command then opens the rename dialog (second handler,
        // prefix "R" and OK).
        view->OnCommand(kCopyCmd, 0);
        view->OnRButtonDown(0, Client(6.0, -3.0));
        view->OnCommand(kRenameCmd, 0);
        EXPECT_SCRIPT_DONE(script);
        // The start number was left at its offered value, so the first clicked member becomes R1.
        Click(Client(2.0, 0.0));
        EXPECT_EQ(sys->GetMemberAt(0)->GetName(), CString("R1"));
        // Processing events lets the window repaint before it is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(Window()->grab().save(QStringLiteral("screens/rename-mode-%1.png").arg(Tag(language))));
        app.reset();
    }
}

TEST_F(PickModes, RightButtonInSelectionModeClearsSelectionsButNotMassesOrCancelsTheBox)
{
    Open();
    ASSERT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    CLoadCase* lc = sys->GetLCGroupAt(0)->GetLoadCasePtr(0);
    // A selected nodal mass at F in the first load case; the right click must clear the selected
    // member and node but leave the mass selected.
    auto* mass = new CMassNL(lc, 0, "M", Node("F"), 2.0);
    lc->AddMassNL(mass);
    mass->SetSelected(true);
    sys->GetMemberAt(0)->SetSelected(true);
    Node("A")->SetSelected(true);
    view->OnRButtonDown(0, Client(6.0, -2.0));
    EXPECT_FALSE(sys->GetMemberAt(0)->GetSelected());
    EXPECT_FALSE(Node("A")->GetSelected());
    EXPECT_TRUE(mass->GetSelected());

    // While a box is dragged the right button only takes the box away: the
    // release that follows selects nothing.
    view->OnLButtonDown(0, Client(9.0, 1.0));
    view->OnMouseMove(MK_LBUTTON, Client(-1.0, -1.0));
    view->OnRButtonDown(MK_LBUTTON, Client(-1.0, -1.0));
    view->OnLButtonUp(0, Client(-1.0, -1.0));
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        EXPECT_FALSE(sys->GetMemberAt(static_cast<int>(i))->GetSelected());
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_EQ(Undo(), 0);
}

TEST_F(PickModes, MenusOfferTheModeCommandsInBothLanguages)
{
    std::filesystem::create_directories("screens");
    struct SLanguage
    {
        const char* language;
        std::vector<std::pair<UINT, const char*>> texts;
    };
    // Expected opening of each menu text per language; startsWith allows more text to follow, and
    // "&" marks the mnemonic letter.
    const SLanguage languages[] = {
        {"English",
         {{32911, "Node &Coordinative ..."}, {33008, "Cop&y selected Members"}, {33012, "Rename Mem&ber"},
          {kMemberResultsCmd, "Detailed member res&ults"}, {kMemberStiffnessCmd, "Stiffness matri&x of member"}}},
        {"Deutsch",
         {{32911, "Knoten k&oordinativ ..."}, {33008, "Selektierte Stäbe ko&pieren"}, {33012, "Stab umbe&nennen"},
          {kMemberResultsCmd, "&Detaillierte Stabergebnisse"}, {kMemberStiffnessCmd, "Steifigkeitsmat&rix des Stabes"}}},
    };
    for (const SLanguage& l : languages)
    {
        Open(l.language);
        // Refreshes the actions' enabled and checked states before they are read.
        Frame()->UpdateCommands();
        for (const auto& [id, text] : l.texts)
        {
            QAction* action = Frame()->GetAction(id);
            ASSERT_NE(action, nullptr) << id;
            EXPECT_TRUE(action->text().startsWith(QString::fromUtf8(text))) << id << " " << action->text().toStdString();
            EXPECT_TRUE(action->isEnabled()) << id;
        }
        // Pictures of the menus that hold the rename entry and the stiffness entry.
        EXPECT_TRUE(SaveMenuPicture(33012, QStringLiteral("screens/menu-structure-modes-%1.png").arg(Tag(l.language))));
        EXPECT_TRUE(SaveMenuPicture(kMemberStiffnessCmd,
                                    QStringLiteral("screens/menu-results-modes-%1.png").arg(Tag(l.language))));
        // The commands reach the view from the menu.
        Frame()->OnCommand(kCopyCmd, 0);
        EXPECT_EQ(*view->GetEditModePtr(), kModeCopy);
        Frame()->OnCommand(kMemberStiffnessCmd, 0);
        EXPECT_EQ(*view->GetEditModePtr(), kModeMemberStiffness);
        Frame()->UpdateCommands();
        // After a refresh, the action of the active mode shows as checked.
        EXPECT_TRUE(Frame()->GetAction(kMemberStiffnessCmd)->isChecked());
        app.reset();
    }
}

TEST_F(PickModes, OfTwoMembersUnderTheCursorTheHigherIndexIsTaken)
{
    Open();
    // A member from F (2, -3) to G (2, 1) crosses member 1 at (2, 0).
    StructureBuilder b{*sys};
    // G at (2, 1) and member 3 from F (2, -3) to G, built with the first cross-section at both
    // ends and the first material.
    CNode* g = b.Node("G", 2.0, 1.0);
    b.Member("3", Node("F"), g, sys->GetCrossSectionAt(0), sys->GetCrossSectionAt(0), sys->GetMaterialAt(0));
    doc->UpdateAllViews();
    // The click at the crossing (2, 0) must open member 3's dialog, the higher index of the two
    // members there.
    view->OnCommand(kMemberStiffnessCmd, 0);
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMBER_STIFF_NUMBER), "3");
        d.Click(IDOK);
    });
    Click(Client(2.0, 0.0));
    EXPECT_SCRIPT_DONE(script);
    EXPECT_EQ(script.PendingSteps(), 0);
}

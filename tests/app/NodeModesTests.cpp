// Node input of the graphic view: creating, removing, selecting, dragging,
// moving and editing nodes with the mouse (mode 1) and entering nodes by
// coordinates (mode 2), each change one undo step.

#include "BeamViewFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "dialogs/NodeStructureDlgs.h"
#include "document/TKDoc.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QApplication>

#include <cmath>
#include <filesystem>

namespace
{
using NodeModes = BeamViewFixture;
} // namespace

TEST_F(NodeModes, ClickOnEmptySpaceMakesANodeAndAClickOnAFreeNodeRemovesIt)
{
    Open();
    EnterNodeMode();
    Click(Client(6.0, -2.0));
    ASSERT_EQ(NodeCount(), 5);
    CNode* made = sys->GetNodeAt(4);
    EXPECT_EQ(made->GetName(), CString("1")); // no all-digit name yet: 0 + 1
    EXPECT_NEAR(made->GetX(), 6.0, kPixel);
    EXPECT_NEAR(made->GetZ(), -2.0, kPixel);
    EXPECT_EQ(Undo(), 1);

    // A click on a used node changes nothing; on the free node F removes it.
    Click(Client(4.0, 0.0));
    EXPECT_EQ(NodeCount(), 5);
    EXPECT_EQ(Undo(), 1);
    Click(Client(2.0, -3.0));
    EXPECT_EQ(NodeCount(), 4);
    EXPECT_EQ(Find("F"), -1);
    EXPECT_EQ(Undo(), 2);
    doc->OnEditUndo();
    EXPECT_EQ(Find("F"), 3);
}

// Each case clicks the member from A to B, or near it, and queues an answer to the split question
// only when one is expected; it then compares the node, member and undo counts afterwards.
TEST_F(NodeModes, ClickOnAMemberAsksWhetherToSplitIt)
{
    struct Case
    {
        double x, z;
        int answer;     // 0: no question expected
        // The node, member and undo counts expected after the click.
        int nodes, members, undo;
        bool error;     // the graded member's message
    };
    // The first three cases click 1 m along the member from A. The fourth clicks 5 mm from A,
    // which the pick box treats as A itself. The fifth clicks the member from B to C, which is
    // graded in the document that Open("English", true) loads.
    const Case cases[] = {
        {1.0, 0.0, IDYES, 5, 3, 1, false},     // split at the foot, 1 m from A
        {1.0, 0.0, IDNO, 5, 2, 1, false},      // node at the point, member whole
        {1.0, 0.0, IDCANCEL, 4, 2, 0, false},  // nothing
        {0.005, 0.0, 0, 4, 2, 0, false},       // A lies in the pick box: nothing
        {6.0, 0.0, 0, 4, 2, 0, true},          // graded member: message only
    };
    for (const Case& c : cases)
    {
        // Each case reopens the application so the counts start again from four nodes and two
        // members; app.reset() at the end of the loop tears it down before the next case.
        Open("English", true);
        EnterNodeMode();
        const CPoint at = Client(c.x, c.z);
        CUiScript script;
        if (c.answer)
            script.AnswerMessageBox(c.answer);
        if (c.error)
            script.AnswerMessageBox(IDOK);
        Click(at);
        // Fails if an answer queued for this case was left unused, so a missing question or
        // message shows up here.
        EXPECT_SCRIPT_DONE(script);
        EXPECT_EQ(NodeCount(), c.nodes) << c.x << " answer " << c.answer;
        EXPECT_EQ(static_cast<int>(sys->GetMemberCount()), c.members) << c.x;
        EXPECT_EQ(Undo(), c.undo) << c.x;
        if (c.answer == IDYES)
        {
            // After the split, member 0 runs from A to the new node, so its length equals the 1 m
            // distance of the click from A.
            EXPECT_NEAR(sys->GetMemberAt(0)->GetLength(), 1.0, kPixel);
            EXPECT_DOUBLE_EQ(sys->GetNodeAt(4)->GetZ(), 0.0); // on the member, not at the click
        }
        if (c.error)
        {
            ASSERT_EQ(script.Messages().size(), 1);
            EXPECT_EQ(script.Messages()[0], "Member has variable cross-section and cannot be subdivided ! ");
        }
        app.reset();
    }
}

// F at (2, -3) and B at (4, 0) are both selected, so the drag from F's point by (+1, -1) moves
// both of them.
TEST_F(NodeModes, DragOfSelectedNodesIsOneUndoStepAndRightPressRevertsIt)
{
    Open();
    EnterNodeMode();
    ShowMetreGrid(); // the drag snaps to the shown grid
    Node("F")->SetSelected(true);
    Node("B")->SetSelected(true);
    Drag(Client(2.0, -3.0), Client(3.0, -4.0));
    EXPECT_DOUBLE_EQ(Node("F")->GetX(), 3.0);
    EXPECT_DOUBLE_EQ(Node("F")->GetZ(), -4.0);
    EXPECT_DOUBLE_EQ(Node("B")->GetX(), 5.0); // moved by the same distance
    EXPECT_DOUBLE_EQ(Node("B")->GetZ(), -1.0);
    // Member 0 runs from A at the origin to B, now at (5, -1), so its length is sqrt(5² + 1²),
    // i.e. sqrt(26).
    EXPECT_DOUBLE_EQ(sys->GetMemberAt(0)->GetLength(), std::hypot(5.0, 1.0));
    EXPECT_EQ(Undo(), 1);
    // Node step 0 once the drag has ended means the view is ready for a new press.
    EXPECT_EQ(view->GetNodeStep(), 0);

    // Pressed, moved, then the right button: back where the press found them.
    view->OnLButtonDown(0, Client(3.0, -4.0));
    // While the button is held the selection follows the mouse, so F has already reached x = 1
    // before any release.
    view->OnMouseMove(MK_LBUTTON, Client(1.0, -1.0));
    EXPECT_DOUBLE_EQ(Node("F")->GetX(), 1.0);
    // A right press with the left button still held cancels the drag. F returns to 3 and B to 5,
    // their places at the press, and no undo step is added.
    view->OnRButtonDown(MK_LBUTTON, Client(1.0, -1.0));
    EXPECT_DOUBLE_EQ(Node("F")->GetX(), 3.0);
    EXPECT_DOUBLE_EQ(Node("B")->GetX(), 5.0);
    EXPECT_EQ(view->GetNodeStep(), 0);
    EXPECT_EQ(Undo(), 1);

    // A press and release on a selected node without moving still records
    // the drag as an undo step.
    Click(Client(3.0, -4.0));
    EXPECT_EQ(Undo(), 2);
}

// B at (4, 0) is dragged along member 0 toward A at the origin, with the grid snapping each
// position.
TEST_F(NodeModes, DragThatWouldCollapseAMemberStopsAtTheLastValidPosition)
{
    Open();
    EnterNodeMode();
    ShowMetreGrid();
    Node("B")->SetSelected(true);
    view->OnLButtonDown(0, Client(4.0, 0.0));
    view->OnMouseMove(MK_LBUTTON, Client(1.0, 0.0));
    // Mid-drag, B has followed the grid to x = 1, which leaves member 0 1 m long.
    EXPECT_DOUBLE_EQ(Node("B")->GetX(), 1.0);
    // Onto A: member 1 would have no length, so B stays at 1 m.
    view->OnMouseMove(MK_LBUTTON, Client(0.0, 0.0));
    EXPECT_DOUBLE_EQ(Node("B")->GetX(), 1.0);
    EXPECT_DOUBLE_EQ(sys->GetMemberAt(0)->GetLength(), 1.0);
    // Releasing on A's point still ends the drag at B's last valid place and records it as one
    // undo step.
    view->OnLButtonUp(0, Client(0.0, 0.0));
    EXPECT_EQ(Undo(), 1);
}

// Because F is selected, the right press on it opens the move dialog for the selection rather than
// the node dialog.
TEST_F(NodeModes, RightClickOnASelectedNodeMovesTheSelectionByTheTypedDistance)
{
    Open();
    EnterNodeMode();
    Node("F")->SetSelected(true);
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MOVE_DX), "0");
            // "1,5" is read as 1.5, as F's final x of 2 + 1.5 = 3.5 shows; z becomes -3 - 0.5 =
            // -3.5.
            d.Type(IDC_MOVE_DX, "1,5");
            d.Type(IDC_MOVE_DZ, "-0.5");
            d.Click(IDOK);
        });
        view->OnRButtonDown(0, Client(2.0, -3.0));
        EXPECT_SCRIPT_DONE(script);
    }
    EXPECT_DOUBLE_EQ(Node("F")->GetX(), 3.5);
    EXPECT_DOUBLE_EQ(Node("F")->GetZ(), -3.5);
    EXPECT_EQ(Undo(), 1);

    // B onto A by the dialog: refused with a message, nothing changes.
    Node("F")->SetSelected(false);
    Node("B")->SetSelected(true);
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        // B at x = 4 moved by -4 would land on A at the origin and leave member 0 with zero
        // length.
        d.Type(IDC_MOVE_DX, "-4");
        d.Click(IDOK);
    });
    // The refusal is a single message box answered with OK; the undo count stays at the 1 from the
    // first move.
    script.AnswerMessageBox(IDOK);
    view->OnRButtonDown(0, Client(4.0, 0.0));
    EXPECT_SCRIPT_DONE(script);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Moving this node(s) results members with zero length!\nAction aborted.");
    EXPECT_DOUBLE_EQ(Node("B")->GetX(), 4.0);
    EXPECT_EQ(Undo(), 1);
}

// In each case a right press on the unselected F opens its dialog and new values are typed. A
// taken point or a taken name is refused on its own while the other field still applies, and an
// undo step is counted only when something changed.
TEST_F(NodeModes, NodeDialogMovesAndRenamesOnlyWhatIsFree)
{
    struct Case
    {
        const char* name;
        const char* x;
        const char* z;
        // The message boxes expected, in order; each is answered with OK.
        QStringList messages;
        const char* expectedName;
        double expectedX, expectedZ;
        int undo;
    };
    const Case cases[] = {
        {"G", "5", "-1", {}, "G", 5.0, -1.0, 1},
        // The point of B is occupied: the node stays, the free name is taken.
        {"G", "4", "0", {"Node exists on defined point!"}, "G", 2.0, -3.0, 1},
        // The name of A is used: the node moves and keeps its name.
        {"A", "5", "-1", {"Node name already exists !"}, "F", 5.0, -1.0, 1},
        {"A", "4", "0", {"Node exists on defined point!", "Node name already exists !"}, "F", 2.0, -3.0, 0},
        {"F", "2", "-3", {}, "F", 2.0, -3.0, 0},
    };
    for (const Case& c : cases)
    {
        Open();
        EnterNodeMode();
        // F's index is taken before the dialog opens so the node can be read back even after a
        // rename.
        const int index = Find("F");
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), CString("Node properties"));
            EXPECT_EQ(d.Text(IDC_NODE_NAME), "F");
            // Picking a reference starts disabled; the next test enables it by choosing relative
            // first.
            EXPECT_TRUE(d.IsEnabled(IDC_NODE_RELATIVE));
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_SELECT_REF));
            d.Type(IDC_NODE_NAME, c.name);
            d.Type(IDC_NODE_X, c.x);
            d.Type(IDC_NODE_Z, c.z);
            d.Click(IDOK);
        });
        // One OK answer is queued for each expected message.
        for (int i = 0; i < c.messages.size(); ++i)
            script.AnswerMessageBox(IDOK);
        view->OnRButtonDown(0, Client(2.0, -3.0));
        EXPECT_SCRIPT_DONE(script);
        EXPECT_EQ(script.Messages(), c.messages) << c.name << " " << c.x;
        CNode* n = sys->GetNodeAt(index);
        EXPECT_EQ(n->GetName(), CString(c.expectedName));
        EXPECT_DOUBLE_EQ(n->GetX(), c.expectedX);
        EXPECT_DOUBLE_EQ(n->GetZ(), c.expectedZ);
        EXPECT_FALSE(n->GetSelected());
        // The last two cases record no undo step: in the fourth both the point and the name are
        // refused, and the fifth retypes F's own values.
        EXPECT_EQ(Undo(), c.undo);
        app.reset();
    }
}

// Choosing relative and then picking a reference closes the dialog. The next left press on a node
// reopens the dialog with that node as the reference.
TEST_F(NodeModes, NodeDialogTakesTheReferencePickedInTheView)
{
    Open();
    EnterNodeMode();
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        d.Click(IDC_NODE_RELATIVE);
        d.Click(IDC_NODE_SELECT_REF);
    });
    view->OnRButtonDown(0, Client(2.0, -3.0));
    EXPECT_EQ(view->GetNodeStep(), 3);
    EXPECT_EQ(view->GetModeCursorId(), 207);
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_REF_NAME), "C");
        // Relative to C at (8, 0), F at (2, -3) is shown as offsets -6 and -3.
        EXPECT_EQ(d.Text(IDC_NODE_X), "-6");
        EXPECT_EQ(d.Text(IDC_NODE_Z), "-3");
        // The offsets (-1, -1) from C put F at (7, -1).
        d.Type(IDC_NODE_X, "-1");
        d.Type(IDC_NODE_Z, "-1");
        d.Click(IDOK);
    });
    view->OnLButtonDown(0, Client(8.0, 0.0));
    EXPECT_SCRIPT_DONE(script);
    EXPECT_DOUBLE_EQ(Node("F")->GetX(), 7.0);
    EXPECT_DOUBLE_EQ(Node("F")->GetZ(), -1.0);
    EXPECT_EQ(Undo(), 1);
    // Once the reopened dialog closes with OK, the view returns to node step 0.
    EXPECT_EQ(view->GetNodeStep(), 0);
}

TEST_F(NodeModes, BoxesAndShiftClicksInvertTheSelectionOfNodes)
{
    Open();
    EnterNodeMode();
    // The box from (-1, 1) to (5, -1) encloses A at the origin and B at (4, 0), but not C at (8,
    // 0).
    Drag(Client(-1.0, 1.0), Client(5.0, -1.0)); // A and B
    EXPECT_TRUE(Node("A")->GetSelected());
    EXPECT_TRUE(Node("B")->GetSelected());
    EXPECT_FALSE(Node("C")->GetSelected());
    // Shift toggles only the node clicked, so A stays selected.
    Click(Client(4.0, 0.0), MK_SHIFT); // B inverted
    EXPECT_FALSE(Node("B")->GetSelected());
    EXPECT_TRUE(Node("A")->GetSelected());
    // A right click on empty space clears the selection.
    view->OnRButtonDown(0, Client(6.0, -2.0));
    EXPECT_FALSE(Node("A")->GetSelected());
    // Selection changes record no undo step.
    EXPECT_EQ(Undo(), 0);
    // A press on empty space clears the selection, so the click that
    // follows makes a node there.
    Node("A")->SetSelected(true);
    // Click is a press followed by a release: the press clears the selection and the release then
    // makes a node.
    Click(Client(6.0, -2.0));
    EXPECT_FALSE(Node("A")->GetSelected());
    EXPECT_EQ(NodeCount(), 5);
    EXPECT_EQ(Undo(), 1);
}

// The coordinate-entry command opens "Add new node" again after each OK, which adds a node, until
// the dialog is cancelled.
TEST_F(NodeModes, CoordinateEntryMakesNodesUntilCancelled)
{
    Open();
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), CString("Add new node"));
        // The proposed name is the next all-digit name, 1 when none exists, and the reference
        // starts at A.
        EXPECT_EQ(d.Text(IDC_NODE_NAME), "1");
        EXPECT_EQ(d.Text(IDC_NODE_REF_NAME), "A");
        d.Type(IDC_NODE_X, "10");
        d.Type(IDC_NODE_Z, "-2");
        d.Click(IDOK);
    });
    script.OnDialog([](CDialogDriver& d) {
        // The next number, and the node just made as the reference.
        EXPECT_EQ(d.Text(IDC_NODE_NAME), "2");
        EXPECT_EQ(d.Text(IDC_NODE_REF_NAME), "1");
        // Relative to node 1 at (10, -2), the offsets (1, 0) put node 2 at (11, -2).
        d.Click(IDC_NODE_RELATIVE);
        d.Type(IDC_NODE_X, "1");
        d.Type(IDC_NODE_Z, "0");
        d.Click(IDOK);
    });
    // The point of B and the name A: one message with both, typed values kept.
    script.OnDialog([](CDialogDriver& d) {
        d.Type(IDC_NODE_NAME, "A");
        // Switching back to absolute makes (4, 0) B's own point.
        d.Click(IDC_NODE_ABSOLUTE);
        d.Type(IDC_NODE_X, "4");
        d.Type(IDC_NODE_Z, "0");
        d.Click(IDOK);
    });
    // Both refusals share one message box, answered once; the dialog then reopens with the typed
    // name and x kept.
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_NAME), "A");
        EXPECT_EQ(d.Text(IDC_NODE_X), "4");
        d.Click(IDCANCEL);
    });
    view->OnCommand(kNodesByCoordinatesCmd, 0);
    EXPECT_SCRIPT_DONE(script);
    ASSERT_EQ(script.Messages().size(), 1);
    // The text differs from the mouse mode's messages, with a capital P and a line break after
    // each refusal, so the exact string is compared.
    EXPECT_EQ(script.Messages()[0], "Node exists on defined Point!\nNode name already exists !\n");
    ASSERT_EQ(NodeCount(), 6);
    EXPECT_EQ(sys->GetNodeAt(4)->GetName(), CString("1"));
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(4)->GetX(), 10.0);
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(5)->GetX(), 11.0);
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(5)->GetZ(), -2.0);
    // Two nodes were made, giving two undo steps; cancelling leaves the view in select mode.
    EXPECT_EQ(Undo(), 2);
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
}

// The typed point (2, 0) lies on member 0 between A and B; only with snapping on is the split
// question asked.
TEST_F(NodeModes, CoordinateEntrySplitsAMemberOnlyWhileTheDocumentSnaps)
{
    struct Case
    {
        bool snap;
        int answer;
        int nodes, members;
    };
    const Case cases[] = {
        {false, 0, 5, 2},    // the node lies on the member, which stays whole
        {true, IDYES, 5, 3}, // split at the foot
        {true, IDNO, 5, 2},
        {true, IDCANCEL, 4, 2},
    };
    for (const Case& c : cases)
    {
        Open();
        doc->SetSnap(c.snap);
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) {
            d.Type(IDC_NODE_X, "2");
            d.Type(IDC_NODE_Z, "0");
            d.Click(IDOK);
        });
        if (c.answer)
            script.AnswerMessageBox(c.answer);
        // Even after Cancel on the question the entry dialog reopens, so each case queues a final
        // dialog that is cancelled.
        script.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
        view->OnCommand(kNodesByCoordinatesCmd, 0);
        EXPECT_SCRIPT_DONE(script);
        EXPECT_EQ(NodeCount(), c.nodes) << c.snap << " " << c.answer;
        EXPECT_EQ(static_cast<int>(sys->GetMemberCount()), c.members);
        if (c.answer)
        {
            ASSERT_EQ(script.Messages().size(), 1);
            EXPECT_EQ(script.Messages()[0], "Subdivide member here?\n(otherwise Node not integrated in member)");
        }
        app.reset();
    }
}

TEST_F(NodeModes, ReferencePickedInTheViewAndRightButtonReopenTheEntry)
{
    Open();
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) {
            d.Click(IDC_NODE_RELATIVE);
            d.Click(IDC_NODE_SELECT_REF);
        });
        view->OnCommand(kNodesByCoordinatesCmd, 0);
        EXPECT_SCRIPT_DONE(script);
    }
    // After the pick request the dialog is closed, and the view stays in coordinate mode, waiting
    // at step 1.
    EXPECT_EQ(view->GetNodeCoordStep(), 1);
    EXPECT_EQ(*view->GetEditModePtr(), kModeNodesByCoordinates);
    EXPECT_EQ(view->GetModeCursorId(), 207); // the cursor that picks a node
    // A click beside every node picks nothing and opens nothing.
    {
        CUiScript script;
        view->OnLButtonDown(0, Client(6.0, -2.0));
        // Nothing is queued, so zero pending steps and no problems mean that no dialog or message
        // opened.
        EXPECT_EQ(script.PendingSteps(), 0);
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_REF_NAME), "C");
        // Relative to C at (8, 0), the offsets (0, -2) make node 1 at (8, -2).
        d.Type(IDC_NODE_X, "0");
        d.Type(IDC_NODE_Z, "-2");
        d.Click(IDOK);
    });
    script.OnDialog([](CDialogDriver& d) { d.Click(IDC_NODE_SELECT_REF); });
    script.OnDialog([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_REF_NAME), "1"); // the last node made
        d.Click(IDCANCEL);
    });
    view->OnLButtonDown(0, Client(8.0, 0.0));
    // After OK the entry reopens, and asking to pick again puts the view back at step 1.
    EXPECT_EQ(view->GetNodeCoordStep(), 1);
    // The right press reopens the entry instead of picking, with the last node made as the
    // reference; cancelling it returns the view to select mode.
    view->OnRButtonDown(0, Client(0.0, 5.0));
    EXPECT_SCRIPT_DONE(script);
    ASSERT_EQ(NodeCount(), 5);
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(4)->GetX(), 8.0);
    EXPECT_DOUBLE_EQ(sys->GetNodeAt(4)->GetZ(), -2.0);
    EXPECT_EQ(*view->GetEditModePtr(), CTKGrView::modeSelect);
}

TEST_F(NodeModes, PicturesOfTheNodeModeAndItsDialogs)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        // The tag is the first two letters, lower-cased: "en" or "de".
        const QString tag = QString::fromLatin1(language).left(2).toLower();
        Open(language);
        EnterNodeMode();
        ShowMetreGrid();
        Node("A")->SetSelected(true);
        Node("F")->SetSelected(true);
        // Redraws so the selection is painted before the window is grabbed.
        doc->UpdateAllViews();
        // A box being dragged from right to left.
        view->OnLButtonDown(MK_SHIFT, Client(9.0, 1.0));
        view->OnMouseMove(MK_SHIFT | MK_LBUTTON, Client(3.0, -1.0));
        QApplication::processEvents();
        // The picture is grabbed while the box is still being dragged, before the release.
        EXPECT_TRUE(Window()->grab().save(QStringLiteral("screens/node-mode-%1.png").arg(tag)));
        view->OnLButtonUp(MK_SHIFT, Client(3.0, -1.0));
        // The shift box toggles the nodes inside it, B at (4, 0) and C at (8, 0), which were
        // unselected.
        EXPECT_TRUE(Node("B")->GetSelected());
        EXPECT_TRUE(Node("C")->GetSelected());

        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(QStringLiteral("screens/node-move-dialog-%1.png").arg(tag)));
            d.Click(IDCANCEL);
        });
        // With a selection present, the right press on F opens the move dialog, which is grabbed
        // and cancelled.
        view->OnRButtonDown(0, Client(2.0, -3.0));
        view->OnRButtonDown(0, Client(6.0, -2.0)); // clears the selection
        script.OnDialog([&](CDialogDriver& d) {
            d.Click(IDC_NODE_RELATIVE);
            EXPECT_TRUE(d.GrabPng(QStringLiteral("screens/node-properties-dialog-%1.png").arg(tag)));
            d.Click(IDCANCEL);
        });
        // With nothing selected, the right press on F opens the node properties dialog instead.
        view->OnRButtonDown(0, Client(2.0, -3.0));
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_TRUE(d.GrabPng(QStringLiteral("screens/node-entry-dialog-%1.png").arg(tag)));
            d.Click(IDCANCEL);
        });
        view->OnCommand(kNodesByCoordinatesCmd, 0);
        EXPECT_SCRIPT_DONE(script);
        EXPECT_EQ(script.PendingSteps(), 0);
        // Every dialog was cancelled, so no undo step was recorded.
        EXPECT_EQ(Undo(), 0);
        app.reset();
    }
}

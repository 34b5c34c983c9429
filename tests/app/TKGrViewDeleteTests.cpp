// The Delete command of the graphic view by edit mode on a frame of three
// members: what each mode removes, the clean-up of nodes left without
// members, and whether an undo step is recorded.

#include "app/TKGrView.h"

#include "EditModeFixture.h"
#include "loads/HingeEdit.h"
#include "loads/Loads.h"

#include <functional>
#include <initializer_list>

namespace
{
struct SDeleteCase
{
    const char* name;
    int mode;
    // Changes the fixture's structure before the undo history starts.
    std::function<void(CSystem&)> prepare;
    std::initializer_list<int> selectedNodes;
    std::initializer_list<int> selectedMembers;
    bool supportSelected;
    UINT nodes, members, supports;
    int undoSteps;   // snapshots after the command; 1 is none recorded
};

void NoChange(CSystem&) {}

// A full hinge at (4, 0): the three members there each on a node of their own.
void FullHinge(CSystem& sys)
{
    MakeFullHinge(sys, 1);
}

// Member 2 and its top node gone: members 0 and 1 run straight through node 1.
void StraightBeam(CSystem& sys)
{
    sys.RemoveMember(2);
    sys.RemoveNode(3);
}

// A node of its own at (10, 0), without members.
void FreeNode(CSystem& sys)
{
    sys.AddNode(new CNode(&sys, static_cast<int>(sys.GetNodeCount()), "9", 10.0, 0.0));
}

const SDeleteCase kDeleteCases[] = {
    {"SelectDeletesMembersTheirFreeNodesAndSupports", CTKGrView::modeSelect, NoChange, {}, {1}, true, 3, 2, 0, 2},
    {"NodesKeepsANodeWithMembers", CTKGrView::modeNodes, NoChange, {2}, {}, false, 4, 3, 1, 1},
    {"NodesRemovesAFreeNode", CTKGrView::modeNodes, FreeNode, {4}, {}, false, 4, 3, 1, 2},
    {"NodesByCoordinatesDoNothing", CTKGrView::modeNodesByCoordinates, NoChange, {2}, {1}, true, 4, 3, 1, 1},
    {"MembersTakeTheirFreeEndNode", CTKGrView::modeMembers, NoChange, {}, {1}, false, 3, 2, 1, 2},
    {"MembersWithNothingSelected", CTKGrView::modeMembers, NoChange, {}, {}, false, 4, 3, 1, 1},
    {"PolygonTakesTwoMembersAndTheirEnds", CTKGrView::modeMemberPolygon, NoChange, {}, {1, 2}, false, 2, 1, 1, 2},
    {"SupportsWithNoneSelected", CTKGrView::modeSupports, NoChange, {}, {}, false, 4, 3, 1, 1},
    {"SupportsRemoveTheSelected", CTKGrView::modeSupports, NoChange, {}, {}, true, 4, 3, 0, 2},
    {"FullHingeDissolvedAtASelectedNode", CTKGrView::modeFullHinges, FullHinge, {1}, {}, false, 4, 3, 1, 2},
    {"PinHingeWithoutSelection", CTKGrView::modePinjointedHinges, FullHinge, {}, {}, false, 6, 3, 1, 1},
    {"HalfHingeModeDissolvesToo", CTKGrView::modeHalfHinges, FullHinge, {1}, {}, false, 4, 3, 1, 2},
    {"SplitModeJoinsStraightMembers", CTKGrView::modeSplitMember, StraightBeam, {}, {0, 1}, false, 2, 1, 1, 2},
    {"SplitModeLeavesABranchedNode", CTKGrView::modeSplitMember, NoChange, {}, {0, 1}, false, 4, 3, 1, 1},
    {"MemberResultsModeDoesNothing", CTKGrView::modeMemberResults, NoChange, {}, {1}, true, 4, 3, 1, 1},
};

class DeleteTable : public EditModeFixture, public ::testing::WithParamInterface<SDeleteCase>
{
};
} // namespace

TEST_P(DeleteTable, RemovesWhatTheModeOwnsInOneUndoStep)
{
    const SDeleteCase& c = GetParam();
    c.prepare(d.sys);
    for (int n : c.selectedNodes)
        d.sys.GetNodeAt(n)->GetSelected() = true;
    for (int m : c.selectedMembers)
        d.sys.GetMemberAt(m)->GetSelected() = true;
    d.support->GetSelected() = c.supportSelected;
    d.doc.ResetUndo();
    const UINT nodesBefore = d.sys.GetNodeCount(), membersBefore = d.sys.GetMemberCount();
    *view.GetEditModePtr() = c.mode;
    view.OnCommand(TKGrCmd::DeleteKey, 0);
    EXPECT_EQ(d.sys.GetNodeCount(), c.nodes);
    EXPECT_EQ(d.sys.GetMemberCount(), c.members);
    EXPECT_EQ(d.sys.GetSupportCount(), c.supports);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), c.undoSteps);
    if (c.mode == CTKGrView::modeMembers || c.mode == CTKGrView::modeMemberPolygon)
    {
        EXPECT_EQ(SelectedNodes(), 0);
    }
    // One undo brings the structure back.
    if (c.undoSteps == 2)
    {
        d.doc.OnEditUndo();
        CSystem& now = d.doc.GetSystem();
        EXPECT_EQ(now.GetNodeCount(), nodesBefore);
        EXPECT_EQ(now.GetMemberCount(), membersBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DeleteTable, ::testing::ValuesIn(kDeleteCases),
                         [](const ::testing::TestParamInfo<SDeleteCase>& info) { return info.param.name; });

// The load modes delete in the shown load case only: their own kind, the
// temperature loads by their members' selection, nothing in a case that may
// not be edited.
TEST_F(EditModeFixture, LoadModesDeleteTheirKindInTheShownLoadCase)
{
    CLCGroup* group = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&d.sys, group, "L", 1.0, false, false);
    group->AddLoadCase(lc);
    CMember* m0 = d.sys.GetMemberAt(0);
    CMember* m1 = d.sys.GetMemberAt(1);
    lc->AddConNL(new CConNL(lc, 0, "P", d.tip, 0.0, 5.0, 0.0));
    lc->AddConNL(new CConNL(lc, 1, "Q", d.tip, 1.0, 0.0, 0.0));
    lc->AddTempML(new CTempML(lc, 0, "T0", m0, 10.0, 0.0));
    lc->AddTempML(new CTempML(lc, 1, "T1", m1, 20.0, 0.0));
    lc->GetConNLPtr(1)->GetSelected() = true;
    m0->GetSelected() = true;                    // temperature goes by the member
    lc->GetTempMLPtr(1)->GetSelected() = true;   // a selected load of an unselected member stays
    d.doc.ResetUndo();
    const int g = static_cast<int>(d.sys.GetLCGroupCount()) - 1;

    struct Case
    {
        int mode;
        bool editable;
        int conNL, tempML, undoSteps;
    };
    const Case cases[] = {
        {CTKGrView::modeConNodeLoad, false, 2, 2, 1},
        {CTKGrView::modeConNodeLoad, true, 1, 2, 2},
        {CTKGrView::modeConNodeLoad, true, 1, 2, 2},   // nothing selected is left: no step
        {CTKGrView::modeTemperatureLoad, true, 1, 1, 3},
    };
    for (const Case& c : cases)
    {
        view.ShowLoadCase(&d.sys, g, 0, c.editable);
        *view.GetEditModePtr() = c.mode;
        view.OnCommand(TKGrCmd::DeleteKey, 0);
        CLoadCase* now = d.doc.GetSystem().GetLCGroupAt(g)->GetLoadCasePtr(0);
        EXPECT_EQ(now->GetConNLCount(), c.conNL) << c.mode;
        EXPECT_EQ(now->GetTempMLCount(), c.tempML) << c.mode;
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), c.undoSteps) << c.mode;
    }
    EXPECT_EQ(d.doc.GetSystem().GetLCGroupAt(g)->GetLoadCasePtr(0)->GetTempML(0)->GetT(), 20.0);
}

// In mode 0 loads are selected and deleted only while the view shows their
// load case and may edit it; nodes and members always.
TEST_F(EditModeFixture, SelectModeTakesLoadsOnlyInAnEditableLoadCase)
{
    CLCGroup* group = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&d.sys, group, "L", 1.0, false, false);
    group->AddLoadCase(lc);
    lc->AddConNL(new CConNL(lc, 0, "P", d.sys.GetNodeAt(2), 0.0, 5.0, 0.0));
    d.doc.ResetUndo();
    const int g = static_cast<int>(d.sys.GetLCGroupCount()) - 1;
    const CPoint right = Client(8, 0);

    view.ShowLoadCase(&d.sys, g, 0, false);
    MouseDrag(view, right, right);
    EXPECT_TRUE(d.sys.GetNodeAt(2)->GetSelected());
    EXPECT_FALSE(lc->GetConNLPtr(0)->GetSelected());

    view.ShowLoadCase(&d.sys, g, 0, true);
    MouseDrag(view, right, right);
    EXPECT_TRUE(d.sys.GetNodeAt(2)->GetSelected());
    EXPECT_TRUE(lc->GetConNLPtr(0)->GetSelected());
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);

    // The click also picked the end of member 1 (a click admits crossing);
    // a Shift click on the member deselects it again.
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, true, false}));
    const CPoint member1 = Client(6, 0);
    MouseDrag(view, member1, member1, MK_SHIFT);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));

    // Delete takes the load; the node stays, it carries member 1.
    view.OnCommand(TKGrCmd::DeleteKey, 0);
    EXPECT_EQ(d.doc.GetSystem().GetLCGroupAt(g)->GetLoadCasePtr(0)->GetConNLCount(), 0);
    EXPECT_EQ(d.doc.GetSystem().GetMemberCount(), 3u);
    EXPECT_EQ(d.doc.GetSystem().GetNodeCount(), 4u);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
}

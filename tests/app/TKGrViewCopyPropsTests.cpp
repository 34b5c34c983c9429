// The property copy of the graphic view driven with the mouse: a click takes
// the source's values, clicks and boxes apply them (one undo step per click
// target, one per box), and the right button steps back through the
// copy's states.

#include "app/TKGrView.h"

#include "EditModeFixture.h"
#include "loads/Loads.h"

namespace
{
class CopyPropsTest : public EditModeFixture
{
protected:
    void SetUp() override
    {
        EditModeFixture::SetUp();
        CMember* source = d.sys.GetMemberAt(0);
        source->SetPartsNumber(7);
        source->SetBeddingStartX(100.0);
        d.doc.ResetUndo();
        *view.GetEditModePtr() = CTKGrView::modeMembers;
    }

    void Click(double x, double z)
    {
        const CPoint p = Client(x, z);
        MouseDrag(view, p, p);
    }
    int Parts(int m) { return d.sys.GetMemberAt(m)->GetPartsNumber(); }
    double Bedding(int m) { return d.sys.GetMemberAt(m)->GetBeddingStartX(); }
};
} // namespace

// One box over members 1 and 2 copies sections, material and parts but not
// the bedding, as one undo step; the source is deselected by the box.
TEST_F(CopyPropsTest, BoxCopiesWithoutBeddingInOneUndoStep)
{
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopySource);
    Click(2, 0);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);

    // Left to right: encloses members 1 and 2, only crosses member 0.
    MouseDrag(view, Client(3.9, 0.2), Client(8.2, -3.2));
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(Parts(1), 7);
    EXPECT_EQ(Parts(2), 7);
    EXPECT_EQ(Bedding(1), 0.0);
    EXPECT_EQ(Bedding(2), 0.0);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
}

// Clicks on the two targets one after another copy the bedding too and
// record one undo step each; the copy goes on until the command ends it.
TEST_F(CopyPropsTest, ClicksCopyWithBeddingOneUndoStepEach)
{
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    Click(2, 0);
    Click(6, 0);
    Click(4, -1.5);
    for (int m : {1, 2})
    {
        EXPECT_EQ(Parts(m), 7);
        EXPECT_EQ(Bedding(m), 100.0);
    }
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 3);
    // Clicking a target that has the values already changes nothing.
    Click(6, 0);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 3);
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactNormal);
}

// A support's restraints and springs copied to the support of another node.
TEST_F(CopyPropsTest, SupportValuesGoToTheClickedSupport)
{
    d.sys.AddSupport(new CSupport(&d.sys, 1, "S2", d.sys.GetNodeAt(3), kRestraintFree, kRestraintFixed,
                                  kRestraintFree, 0.0, 0.0, 0.0, 0.0));
    d.doc.ResetUndo();
    *view.GetEditModePtr() = CTKGrView::modeSupports;
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    Click(4, -3);
    EXPECT_TRUE(d.sys.GetSupportAt(1)->GetSelected());
    Click(0, 0);
    const CSupport* target = d.sys.GetSupportAt(0);
    EXPECT_EQ(target->GetRestraintX(), kRestraintFree);
    EXPECT_EQ(target->GetRestraintZ(), kRestraintFixed);
    EXPECT_EQ(target->GetRestraintPhiY(), kRestraintFree);
    EXPECT_TRUE(d.sys.GetSupportAt(0)->GetSelected());
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
}

// Temperature loads of the shown load case: the source's T and dT/h.
TEST_F(CopyPropsTest, TemperatureLoadsInTheShownLoadCase)
{
    CLCGroup* group = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&d.sys, group, "L", 1.0, false, false);
    group->AddLoadCase(lc);
    lc->AddTempML(new CTempML(lc, 0, "T0", d.sys.GetMemberAt(0), 30.0, 5.0));
    lc->AddTempML(new CTempML(lc, 1, "T1", d.sys.GetMemberAt(1), 10.0, 0.0));
    d.doc.ResetUndo();
    view.ShowLoadCase(&d.sys, static_cast<int>(d.sys.GetLCGroupCount()) - 1, 0, true);
    *view.GetEditModePtr() = CTKGrView::modeTemperatureLoad;
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    Click(2, 0);
    EXPECT_TRUE(lc->GetTempMLPtr(0)->GetSelected());
    Click(6, 0);
    EXPECT_EQ(lc->GetTempMLPtr(1)->GetT(), 30.0);
    EXPECT_EQ(lc->GetTempMLPtr(1)->GetDTh(), 5.0);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 2);
}

// Right presses: the first ends a target box being dragged (nothing
// applied), the second returns to picking a source, the third ends the
// copy. Mode commands leave the copy running.
TEST_F(CopyPropsTest, RightButtonStepsBackThroughTheStates)
{
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    Click(2, 0);
    MouseLeftDown(view, Client(3.9, 0.2));
    MouseMove(view, Client(8.2, -3.2), MK_LBUTTON);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyDrag);
    MouseRightDown(view, Client(8.2, -3.2), MK_LBUTTON);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
    MouseLeftUp(view, Client(8.2, -3.2));   // the box was given up: nothing applied
    EXPECT_EQ(Parts(1), 4);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);

    view.EnterEditMode(32860, CTKGrView::modeSupports);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
    MouseRightDown(view, Client(6, 0));
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopySource);
    MouseRightDown(view, Client(6, 0));
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactNormal);
}

// The command with a zoom mode on ends the zoom and starts the copy; in a
// mode without a kind to copy the states pass and nothing changes.
TEST_F(CopyPropsTest, CommandEndsZoomAndOtherModesCopyNothing)
{
    view.ToggleZoomMode(CZoomView::zoomIn);
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    EXPECT_EQ(view.GetZoomMode(), CZoomView::zoomOff);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopySource);
    view.OnCommand(TKGrCmd::CopyProperties, 0);

    *view.GetEditModePtr() = CTKGrView::modeNodes;
    view.OnCommand(TKGrCmd::CopyProperties, 0);
    Click(2, 0);
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    Click(6, 0);
    EXPECT_EQ(Parts(1), 4);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

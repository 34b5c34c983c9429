// The edit-mode machine of the graphic view driven with the mouse through
// its widget: dispatch by zoom mode, property copy and edit mode, the mode
// commands and their toggle rule, the status-bar coordinates, the cursor,
// and selection by click and rubber band on a frame of three members.

#include "app/TKGrView.h"

#include "EditModeFixture.h"
#include "document/Grid.h"

#include <QApplication>

namespace
{
using EditModeTest = EditModeFixture;

CPoint Offset(CPoint p, int dx, int dy)
{
    return CPoint(p.x + dx, p.y + dy);
}
} // namespace

// Press and release a few pixels apart near the middle of member 0: below 3
// pixels in x and in y a click (pick box, crossing), from 3 pixels on a box
// that encloses nothing from left to right and crosses the member from
// right to left.
TEST_F(EditModeTest, ClickOrBoxByDistanceAndDirection)
{
    struct Case
    {
        int downX, downY, upX, upY;
        bool member0;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},     // click
        {0, -1, 2, 1, true},    // 2 px apart in x and y: still a click
        {0, -1, 3, 1, false},   // 3 px in x, drawn to the right: encloses nothing
        {3, -1, 0, 1, true},    // the same box drawn to the left: crosses member 0
        {0, -2, 1, 1, false},   // 3 px in y: a box, to the right
    };
    const CPoint mid = Client(2, 0);
    for (const Case& c : cases)
    {
        view.DeselectAll();
        MouseDrag(view, Offset(mid, c.downX, c.downY), Offset(mid, c.upX, c.upY));
        const std::array<bool, 3> expected{c.member0, false, false};
        EXPECT_EQ(Members(), expected) << c.downX << "," << c.downY << " -> " << c.upX << "," << c.upY;
        EXPECT_EQ(SelectedNodes(), 0);
        EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);   // a selection is no edit
    }
}

// A box round member 0 that cuts members 1 and 2: left to right selects the
// enclosed member, its nodes and the support; right to left also the
// members it crosses.
TEST_F(EditModeTest, BoxEnclosesFromLeftAndAlsoCrossesFromRight)
{
    const CPoint a = Client(-0.5, 0.5), b = Client(6, -0.5);
    MouseDrag(view, a, b);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(SelectedNodes(), 2);
    EXPECT_TRUE(d.support->GetSelected());

    MouseDrag(view, b, a);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(SelectedNodes(), 2);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

// Shift or Ctrl at the press keeps the selection, and a click then toggles;
// without them everything is deselected first.
TEST_F(EditModeTest, ShiftOrControlKeepTheSelectionAndClicksToggle)
{
    const CPoint m0 = Client(2, 0), m2 = Client(4, -1.5);
    struct Case
    {
        UINT flags;
        CPoint at;
        std::array<bool, 3> after;
    };
    const Case cases[] = {
        {0, m2, {false, false, true}},
        {MK_SHIFT, m0, {true, false, true}},
        {MK_CONTROL, m2, {true, false, false}},   // a click on a selected member deselects it
        {0, m2, {false, false, true}},
    };
    for (const Case& c : cases)
    {
        MouseDrag(view, c.at, c.at, c.flags);
        EXPECT_EQ(Members(), c.after) << c.flags;
    }
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

// While a zoom mode is on the mouse belongs to the zoom view, not to the
// edit mode.
TEST_F(EditModeTest, ZoomModeTakesTheMouseBeforeTheEditMode)
{
    view.ToggleZoomMode(CZoomView::zoomIn);
    const CPoint m0 = Client(2, 0);
    MouseDrag(view, m0, m0);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    if (view.GetZoomMode() != CZoomView::zoomOff)
        view.ToggleZoomMode(CZoomView::zoomIn);
    const CPoint again = Client(2, 0);   // the zoom click has zoomed in
    MouseDrag(view, again, again);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, false, false}));
}

// The focus frame: drawn when the view takes the focus, suspended while a
// pan drag runs and drawn again at its end.
TEST_F(EditModeTest, PanDragSuspendsTheFocusFrame)
{
    parent.resize(500, 500);
    parent.show();
    parent.activateWindow();
    view.GetWidget()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(view.GetWidget()->hasFocus());
    EXPECT_TRUE(view.IsActiveMarked());
    view.ToggleZoomMode(CZoomView::zoomPan);
    MouseLeftDown(view, CPoint(100, 100));
    EXPECT_FALSE(view.IsActiveMarked());
    MouseMove(view, CPoint(120, 110), MK_LBUTTON);
    EXPECT_FALSE(view.IsActiveMarked());
    MouseLeftUp(view, CPoint(120, 110));
    EXPECT_TRUE(view.IsActiveMarked());
    // Outside the pan mode a press leaves the frame alone.
    view.ToggleZoomMode(CZoomView::zoomPan);
    MouseLeftDown(view, CPoint(100, 100));
    EXPECT_TRUE(view.IsActiveMarked());
    MouseLeftUp(view, CPoint(100, 100));
}

// The press point, the release point and the drag extent are kept in
// client pixels.
TEST_F(EditModeTest, PressReleaseAndDragExtentAreKept)
{
    MouseLeftDown(view, CPoint(100, 100));
    EXPECT_EQ(view.GetDragExtent(), 0);
    MouseMove(view, CPoint(104, 97), MK_LBUTTON);
    MouseMove(view, CPoint(101, 109), MK_LBUTTON);
    MouseMove(view, CPoint(150, 150));   // no button held: not counted
    MouseLeftUp(view, CPoint(101, 109));
    EXPECT_EQ(view.GetDragExtent(), 9);
    EXPECT_EQ(view.GetLButtonDownPoint(), CPoint(100, 100));
    EXPECT_EQ(view.GetLButtonUpPoint(), CPoint(101, 109));
}

// Mode commands: the command of the current mode toggles back to mode 0
// without a zoom mode and re-enters the mode with one; the select command
// never toggles.
TEST_F(EditModeTest, ModeCommandsToggleAndEndZoomModes)
{
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeMembers);
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    view.ToggleZoomMode(CZoomView::zoomPan);
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeMembers);
    EXPECT_EQ(view.GetZoomMode(), CZoomView::zoomOff);

    view.OnCommand(TKGrCmd::SelectMode, 0);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
    view.OnCommand(TKGrCmd::SelectMode, 0);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
}

// A mapped mode command (the design mode) is enabled, switches the mode and
// is checked while the mode is on.
TEST_F(EditModeTest, MappedModeCommandsAreLiveAndChecked)
{
    auto update = [this](UINT id) {
        CCmdUI ui(id);
        view.OnUpdateCommandUI(&ui);
        return ui;
    };
    EXPECT_TRUE(update(TKGrCmd::SelectMode).m_enabled);
    EXPECT_EQ(update(TKGrCmd::SelectMode).m_check, 1);
    view.MapModeCommand(32894, CTKGrView::modeDesign);
    EXPECT_TRUE(update(32894).m_enabled);
    EXPECT_EQ(update(32894).m_check, 0);
    ASSERT_TRUE(view.OnCommand(32894, 0));
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeDesign);
    EXPECT_EQ(update(32894).m_check, 1);
    EXPECT_EQ(update(TKGrCmd::SelectMode).m_check, 0);
    ASSERT_TRUE(view.OnCommand(32894, 0));
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
}

// The stress display replaces the other results while it is on and brings
// the first order back when it goes off; the edit mode stays.
TEST_F(EditModeTest, StressDisplayReplacesTheOtherResults)
{
    SDisplayOptions& o = *view.GetDisplayOptions();
    o.bShow1 = o.bShow2 = o.envelope1.bShow = o.bShowDynamics = true;
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    ASSERT_TRUE(view.OnCommand(TKGrCmd::StressAnalysis, 0));
    EXPECT_TRUE(o.bStresses);
    EXPECT_FALSE(o.bShow1 || o.bShow2 || o.bShow2L || o.envelope1.bShow || o.envelope2L.bShow || o.bShowDynamics ||
                 o.bShowStability);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeMembers);
    ASSERT_TRUE(view.OnCommand(TKGrCmd::StressAnalysis, 0));
    EXPECT_FALSE(o.bStresses);
    EXPECT_TRUE(o.bShow1);
    EXPECT_FALSE(o.bShow2 || o.envelope1.bShow);
}

// The status bar's coordinate pane: 0.00 at the origin, two decimals, and
// grid points while the grid is shown.
TEST_F(EditModeTest, StatusBarShowsCoordinatesSnappedWhileTheGridIsShown)
{
    const CPoint p = Client(2.3, -1.2);
    MouseMove(view, p);
    const CdPoint w = view.ClientToWorld(p);
    EXPECT_EQ(coordinates, CString::Formatted("x:%2.2f m  z:%2.2f m", w.x, w.y));
    view.OnCommand(TKGrCmd::Grid, 0);
    MouseMove(view, p);
    EXPECT_EQ(coordinates, CString("x:2.00 m  z:-1.00 m"));
    // Near the origin the grid point is the origin itself: no "-0.00".
    MouseMove(view, Offset(Client(0, 0), 1, 1));
    EXPECT_EQ(coordinates, CString("x:0.00 m  z:0.00 m"));
    EXPECT_EQ(view.GetLastCoordinateText(), coordinates);
}

// The cursor by edit mode and copy state.
TEST_F(EditModeTest, CursorFollowsModeAndCopyState)
{
    struct Case
    {
        int mode;
        int cursor;
    };
    const Case cases[] = {{CTKGrView::modeSelect, 0},     {CTKGrView::modeNodes, 187},
                          {CTKGrView::modeMembers, 184},  {CTKGrView::modeSupports, 183},
                          {CTKGrView::modeHalfHinges, 186}, {CTKGrView::modeSplitMember, 205},
                          {CTKGrView::modeDesign, 203},   {CTKGrView::modeRenameMember, 184}};
    for (const Case& c : cases)
    {
        *view.GetEditModePtr() = c.mode;
        EXPECT_EQ(view.GetModeCursorId(), c.cursor) << c.mode;
    }
    // The widget's cursor: the mode's picture, the zoom view's while a zoom
    // mode is on, the arrow in mode 0.
    *view.GetEditModePtr() = CTKGrView::modeSelect;
    view.EnterEditMode(32861, CTKGrView::modeMembers);
    EXPECT_EQ(view.GetWidget()->cursor().shape(), Qt::BitmapCursor);
    view.ToggleZoomMode(CZoomView::zoomPan);
    MouseMove(view, CPoint(20, 20));
    EXPECT_EQ(view.GetWidget()->cursor().shape(), Qt::SizeAllCursor);
    view.ToggleZoomMode(CZoomView::zoomPan);
    EXPECT_EQ(view.GetWidget()->cursor().shape(), Qt::BitmapCursor);
    view.OnModeSelect();
    EXPECT_EQ(view.GetWidget()->cursor().shape(), Qt::ArrowCursor);

    *view.GetEditModePtr() = CTKGrView::modeMembers;
    view.OnCopyProperties();
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopySource);
    EXPECT_EQ(view.GetModeCursorId(), 566);
    MouseLeftDown(view, Client(2, 0));
    MouseLeftUp(view, Client(2, 0));
    EXPECT_EQ(view.GetInteractionState(), CTKGrView::interactCopyTargets);
    EXPECT_EQ(view.GetModeCursorId(), 567);
}

namespace
{
// The view with the drag states of the modes that track a rubber box.
class TrackingView : public CTKGrView
{
public:
    using CTKGrView::m_nConNLStep;
    using CTKGrView::m_bDesignDrag;
    using CTKGrView::m_nMemberMassStep;
};

class TrackBoxTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    TrackingView view;
    int group = 0;

    void SetUp() override
    {
        CTKGrView::SetEnvironment({});
        CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        g->AddLoadCase(new CLoadCase(&d.sys, g, "L", 1.0, false, false));
        group = static_cast<int>(d.sys.GetLCGroupCount()) - 1;
        view.SetDocument(&d.doc);
        ASSERT_TRUE(view.Create(&parent, 1));
        view.GetPaneWidget()->resize(400, 400);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&d.sys, true);
        view.ZoomFullAndNotify();
    }

    // Whether the box's free corner follows a move to (150, 160).
    bool Follows()
    {
        view.BeginRubberBand(CPoint(100, 100));
        const CRect start = view.GetRubberBox();
        view.OnMouseMoveTrackBox(MK_LBUTTON, CPoint(150, 160));
        return view.GetRubberBox() != start;
    }
};
} // namespace

// The load and mass modes track their box only while an editable load case
// is shown and their drag state is 1; the design mode whenever its state is.
TEST_F(TrackBoxTest, LoadModesTrackOnlyInAnEditableLoadCase)
{
    struct Case
    {
        int mode;
        int content;   // 0 structure, 1 editable load case, 2 load case not editable
        int step;
        bool follows;
    };
    const Case cases[] = {
        {CTKGrView::modeConNodeLoad, 0, 1, false},   {CTKGrView::modeConNodeLoad, 1, 1, true},
        {CTKGrView::modeConNodeLoad, 2, 1, false},   {CTKGrView::modeConNodeLoad, 1, 0, false},
        {CTKGrView::modeDistMemberMass, 1, 1, true}, {CTKGrView::modeDistMemberMass, 0, 1, false},
        {CTKGrView::modeDesign, 0, 1, true},         {CTKGrView::modeDesign, 0, 0, false},
        {CTKGrView::modeNodes, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        if (c.content == 0)
            view.ShowSystem(&d.sys, true);
        else
            view.ShowLoadCase(&d.sys, group, 0, c.content == 1);
        *view.GetEditModePtr() = c.mode;
        view.m_nConNLStep = view.m_bDesignDrag = view.m_nMemberMassStep = c.step;
        EXPECT_EQ(Follows(), c.follows) << c.mode << " " << c.content << " " << c.step;
    }
}

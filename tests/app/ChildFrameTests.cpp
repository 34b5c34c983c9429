// A document window: its panes, the splitter's layouts, the view manager's
// routing of commands and the keeping in step of zoom and centre.

#include "AppTestSupport.h"

#include "app/AutoScaleDlg.h"
#include "app/ChildFrame.h"
#include "app/TKApp.h"
#include "draw/GraphicConstants.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WindowDC.h"

#include <QApplication>
#include <QSplitter>
#include <QWidget>

#include <memory>

namespace
{
// Command ids that the view manager routes. They are used with OnCmdMsg and in command updates
// below.
constexpr UINT ID_BENDING_MOMENT = 32807;
constexpr UINT ID_STABILITY = 32886;
constexpr UINT ID_STRESSES = 32979;
constexpr UINT ID_DYNAMICS = 32966;

// Each test builds a fresh cantilever document and one child frame showing it.
struct ChildFrameFixture : ::testing::Test
{
    // Held in unique_ptrs so TearDown can destroy them in a set order.
    std::unique_ptr<CantileverDocument> doc;
    std::unique_ptr<CChildFrame> frame;

    void SetUp() override
    {
        doc = std::make_unique<CantileverDocument>();
        frame = std::make_unique<CChildFrame>(&doc->doc);
        ASSERT_TRUE(frame->Create(nullptr));
        // Sizes and shows the window, then lets events settle the layout before the initial update
        // of the frame.
        frame->GetWidget()->resize(1250, 800);
        frame->GetWidget()->show();
        QApplication::processEvents();
        frame->InitialUpdateFrame();
    }
    void TearDown() override
    {
        // The frame is built on the document, so the frame goes first and the document after it.
        frame.reset();
        doc.reset();
    }
    CViewManager& Manager() { return frame->GetViewManager(); }
    CTKGrView& View(int i) { return frame->GetGrView(i); }
    CSize PaneSize(int i)
    {
        QWidget* pane = View(i).GetPaneWidget();
        return CSize(pane->width(), pane->height());
    }
    // Asks the manager for the command's state. The EXPECT records a failure if the manager does
    // not handle the id.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        EXPECT_TRUE(Manager().OnUpdateCmdUI(&ui));
        return ui;
    }
};
}  // namespace

TEST_F(ChildFrameFixture, OpensWithTheTreeAndOneViewShowingLoadsDeflectionAndGrid)
{
    EXPECT_EQ(frame->GetOuterSplitter()->sizes().at(0), CChildFrame::kTreeWidth);
    // Layout 0 shows one view, while all four views exist.
    EXPECT_EQ(frame->GetViewSplitter().GetLayout(), 0);
    EXPECT_EQ(Manager().CountShownViews(), 1);
    EXPECT_TRUE(View(0).GetPaneWidget()->isVisible());
    EXPECT_FALSE(View(1).GetPaneWidget()->isVisible());
    EXPECT_EQ(Manager().GetTreeView(), &frame->GetTreeView());
    EXPECT_EQ(Manager().GetViewCount(), 4);

    // Starting options: loads and deflection in the first view, M, N, Q in the others.
    const SDisplayOptions& o0 = *View(0).GetDisplayOptions();
    EXPECT_TRUE(o0.bLoads && o0.bLoadValues && o0.bOrigin && o0.bReferenceLine);
    EXPECT_TRUE(o0.bDeflection1 && o0.bDeflection2 && o0.bDeflection2L);
    EXPECT_TRUE(o0.envelope1.abMember[3] && o0.envelope1.abMember[12] && o0.envelope2L.abMember[12]);
    // Member pointers let a single loop check a different switch for each view.
    struct Expect
    {
        int view;
        bool SDisplayOptions::*first;
        int maxIndex;
    } expects[] = {{1, &SDisplayOptions::bM1, 24}, {2, &SDisplayOptions::bN1, 18}, {3, &SDisplayOptions::bQ1, 21}};
    for (const Expect& e : expects)
    {
        const SDisplayOptions& o = *View(e.view).GetDisplayOptions();
        EXPECT_TRUE(o.*e.first) << e.view;
        EXPECT_FALSE(o.bLoads || o.bOrigin || o.bDeflection1) << e.view;
        // In each of these views, the envelope2L index checked is 9 past the envelope1 index.
        EXPECT_TRUE(o.envelope1.abMember[e.maxIndex] && o.envelope2L.abMember[e.maxIndex + 9]) << e.view;
    }
    // The grid command went to the first view only.
    EXPECT_TRUE(View(0).IsShowGrid());
    EXPECT_FALSE(View(1).IsShowGrid());
    // The one-shot zoom-all timer fits the views once; by now it may have
    // fired, and firing it again changes nothing.
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    EXPECT_FALSE(frame->IsZoomAllPending());
    EXPECT_TRUE(View(0).IsFitted());
}

TEST_F(ChildFrameFixture, ZoomAllWaitsForItsTimer)
{
    // No events are processed here, so the timer cannot have fired.
    CChildFrame fresh(&doc->doc);
    ASSERT_TRUE(fresh.Create(nullptr));
    EXPECT_TRUE(fresh.IsZoomAllPending());
    fresh.OnTimer(CChildFrame::kZoomAllTimer);
    EXPECT_FALSE(fresh.IsZoomAllPending());
}

TEST_F(ChildFrameFixture, LayoutsShowEqualPanesAndRenumberHiddenOnes)
{
    CAutoSplitter& s = frame->GetViewSplitter();
    // Four views set layout 3 and show all four panes.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    EXPECT_EQ(s.GetLayout(), 3);
    EXPECT_EQ(Manager().CountShownViews(), 4);
    // Equal panes; the remainder of the division goes to the last column/row.
    EXPECT_LE(std::abs(PaneSize(0).cx - PaneSize(1).cx), 1);
    EXPECT_LE(std::abs(PaneSize(0).cy - PaneSize(2).cy), 1);
    EXPECT_EQ(s.GetPaneId(1, 1), CAutoSplitter::kFirstPaneId + 17);

    // Side by side, so the lower row and its views 2 and 3 are hidden.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_2_VERTICAL, 0);   // side by side: row 1 hidden
    EXPECT_EQ(s.GetLayout(), 1);
    EXPECT_EQ(s.GetHiddenRow(), 1);
    EXPECT_TRUE(View(1).GetPaneWidget()->isVisible());
    EXPECT_FALSE(View(2).GetPaneWidget()->isVisible());
    // A hidden pane's view also has its visible flag cleared.
    EXPECT_FALSE(*View(2).GetVisiblePtr());

    // Stacked: the right column is hidden, and the hidden row is reset to -1.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_2_HORIZONTAL, 0); // stacked: column 1 hidden
    EXPECT_EQ(s.GetHiddenColumn(), 1);
    EXPECT_EQ(s.GetHiddenRow(), -1);
    EXPECT_TRUE(View(2).GetPaneWidget()->isVisible());
    EXPECT_FALSE(View(1).GetPaneWidget()->isVisible());
    EXPECT_EQ(PaneSize(0).cx, PaneSize(2).cx);

    // Resizing keeps the shown panes equal.
    frame->GetWidget()->resize(1111, 777);
    QApplication::processEvents();
    EXPECT_LE(std::abs(PaneSize(0).cy - PaneSize(2).cy), 1);

    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    EXPECT_EQ(Manager().CountShownViews(), 1);
    EXPECT_EQ(s.GetPaneId(0, 0), CAutoSplitter::kFirstPaneId);
    // A hidden pane carries an id just past the visible ones.
    EXPECT_EQ(s.GetPaneId(1, 1), CAutoSplitter::kFirstPaneId + 16 + 1);
}

TEST_F(ChildFrameFixture, DisplaySwitchGoesToTheOnlyViewOrToTheActiveOnes)
{
    // Reads the moment switch of view i.
    auto moments = [&](int i) { return View(i).GetDisplayOptions()->bM1; };
    // One view shown: the first view takes the switch whatever has the focus.
    const bool before = moments(0);
    // With one view shown, the switch goes to view 0 and is toggled.
    EXPECT_TRUE(Manager().OnCmdMsg(ID_BENDING_MOMENT, 0));
    EXPECT_NE(moments(0), before);

    // Four views, none active (focus in the tree): disabled and nothing happens.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    for (int i = 0; i < 4; ++i)
        View(i).UnmarkActive();
    EXPECT_FALSE(Update(ID_BENDING_MOMENT).m_enabled);
    const bool m3 = moments(3);
    Manager().OnCmdMsg(ID_BENDING_MOMENT, 0);
    EXPECT_EQ(moments(3), m3);

    // The bottom-right view active: only it switches, and it answers.
    View(3).MarkActive();
    ASSERT_TRUE(View(3).IsActiveMarked());
    const bool m1 = moments(1);
    Manager().OnCmdMsg(ID_BENDING_MOMENT, 0);
    EXPECT_NE(moments(3), m3);
    EXPECT_EQ(moments(1), m1);
    // The check mark mirrors the target view's switch: 1 when on, 0 when off.
    EXPECT_EQ(Update(ID_BENDING_MOMENT).m_check, moments(3) ? 1 : 0);
}

TEST_F(ChildFrameFixture, SwitchesThatFillTheWindowChangeToOneViewOnlyWhenTurnedOn)
{
    struct Case
    {
        UINT id;
        bool SDisplayOptions::*flag;
    } cases[] = {{ID_STABILITY, &SDisplayOptions::bShowStability},
                 {ID_DYNAMICS, &SDisplayOptions::bShowDynamics},
                 {ID_STRESSES, &SDisplayOptions::bStresses}};
    for (const Case& c : cases)
    {
        // Each case starts from four views, so the switch to one view can be seen.
        Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
        ASSERT_FALSE(View(0).GetDisplayOptions()->*c.flag) << c.id;
        Manager().OnCmdMsg(c.id, 0);
        ASSERT_TRUE(View(0).GetDisplayOptions()->*c.flag) << c.id;
        EXPECT_EQ(frame->GetViewSplitter().GetLayout(), 0) << c.id;
        // Stresses change the layout as well, but the check on which layouts stay allowed applies
        // only to the other two switches.
        if (c.flag != &SDisplayOptions::bStresses)
        {
            // While stability or dynamics fill the window, only one view may show.
            EXPECT_FALSE(Update(CViewManager::ID_VIEW_4).m_enabled) << c.id;
            EXPECT_TRUE(Update(CViewManager::ID_VIEW_1).m_enabled) << c.id;
        }
        // Switching it off again leaves the layout alone.
        Manager().OnCmdMsg(c.id, 0);
        EXPECT_FALSE(View(0).GetDisplayOptions()->*c.flag) << c.id;
        EXPECT_EQ(frame->GetViewSplitter().GetLayout(), 0) << c.id;
    }
}

TEST_F(ChildFrameFixture, ZoomCommandsToggleEveryViewsMode)
{
    // View 2 already zooms in. The command toggles each view's own mode, so view 2 turns off while
    // the others turn on.
    View(2).SetZoomMode(CZoomView::zoomIn);
    Manager().OnCmdMsg(CViewManager::ID_ZOOM_IN, 0);
    EXPECT_EQ(View(0).GetZoomMode(), CZoomView::zoomIn);
    EXPECT_EQ(View(1).GetZoomMode(), CZoomView::zoomIn);
    EXPECT_EQ(View(2).GetZoomMode(), CZoomView::zoomOff);
    // The check follows view 0, which is now zooming in.
    EXPECT_EQ(Update(CViewManager::ID_ZOOM_IN).m_check, 1);
    // Panning replaces zooming in, so the zoom-in check clears.
    Manager().OnCmdMsg(CViewManager::ID_ZOOM_PAN, 0);
    EXPECT_EQ(View(0).GetZoomMode(), CZoomView::zoomPan);
    EXPECT_EQ(Update(CViewManager::ID_ZOOM_IN).m_check, 0);
}

TEST_F(ChildFrameFixture, SyncPassesZoomFirstThenOnlyTheCentre)
{
    // Lets the views fit once before the zoom and centre are synchronised.
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    // The first synchronisation passes the factor even when it is unchanged.
    EXPECT_FALSE(Manager().GetLastZoom().has_value());
    const double zoom = View(0).GetZoomFactor();
    Manager().SyncViews(&View(0), CPoint(6000, 6000), zoom);
    ASSERT_TRUE(Manager().GetLastZoom().has_value());
    EXPECT_EQ(*Manager().GetLastZoom(), zoom);

    // A new factor of 0.2 reaches views 1 to 3, together with the centre, within 10 logical units.
    Manager().SyncViews(&View(0), CPoint(5000, 4000), 0.2);
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(View(i).GetZoomFactor(), 0.2) << i;
        EXPECT_NEAR(View(i).GetLogicalCenterPoint().x, 5000, 10) << i;
        EXPECT_NEAR(View(i).GetLogicalCenterPoint().y, 4000, 10) << i;
    }
    // The same factor again: only the centres move; the sender is left alone.
    const CPoint senderCentre = View(0).GetLogicalCenterPoint();
    Manager().SyncViews(&View(0), CPoint(7000, 7000), 0.2);
    EXPECT_NEAR(View(3).GetLogicalCenterPoint().x, 7000, 10);
    EXPECT_EQ(View(0).GetLogicalCenterPoint().x, senderCentre.x);
    // Hidden views follow as well.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    Manager().SyncViews(&View(0), CPoint(3000, 3000), 0.3);
    EXPECT_DOUBLE_EQ(View(3).GetZoomFactor(), 0.3);
    EXPECT_NEAR(View(3).GetLogicalCenterPoint().x, 3000, 10);
}

TEST_F(ChildFrameFixture, LayoutChangeKeepsTheRegionOfTheFirstView)
{
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    // The first view shows logical 2000 to 5000 in both directions before the switch.
    View(0).ZoomToRect(CRect(2000, 2000, 5000, 5000));
    CRect before;
    // The client area converted to logical units is the region the view shows.
    View(0).GetClientRect(&before);
    View(0).ClientToLogical(&before);
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    // The one view shows at least the region the first view showed.
    CRect after;
    View(0).GetClientRect(&after);
    View(0).ClientToLogical(&after);
    // Each edge may be off by up to 10 logical units.
    EXPECT_LE(after.left, before.left + 10);
    EXPECT_GE(after.right, before.right - 10);
    EXPECT_LE(after.top, before.top + 10);
    EXPECT_GE(after.bottom, before.bottom - 10);
    // The layout that is already set changes nothing, also not the zoom.
    const double zoom = View(0).GetZoomFactor();
    // Repeating the current layout must not refit the view.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    EXPECT_EQ(View(0).GetZoomFactor(), zoom);
}


TEST_F(ChildFrameFixture, EveryShownPaneShowsTheDrawingAfterEveryLayoutSwitch)
{
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    // Covers each layout, each return to one view, and both two-view layouts in turn.
    const UINT sequence[] = {CViewManager::ID_VIEW_4, CViewManager::ID_VIEW_2_HORIZONTAL, CViewManager::ID_VIEW_1,
                             CViewManager::ID_VIEW_2_HORIZONTAL, CViewManager::ID_VIEW_2_VERTICAL,
                             CViewManager::ID_VIEW_4, CViewManager::ID_VIEW_1};
    for (UINT command : sequence)
    {
        Manager().OnCmdMsg(command, 0);
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i)
        {
            if (!View(i).GetPaneWidget()->isVisible())
                continue;
            CRect client;
            View(i).GetClientRect(&client);
            const CRect shown = VisibleDrawing(View(i));
            // The whole drawing area fits the pane's shorter side within a
            // few percent: a drawing, not a dot and not an empty pane.
            const int side = std::min(client.Width(), client.Height());
            EXPECT_GT(View(i).GetZoomFactor(), 0.0) << command << " view " << i;
            EXPECT_GE(shown.Width(), side * 95 / 100) << command << " view " << i;
            EXPECT_GE(shown.Height(), side * 95 / 100) << command << " view " << i;
        }
    }
}

TEST_F(ChildFrameFixture, CyclingOneAndFourViewsKeepsTheScale)
{
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    // The factor of the fitted single view, before any layout change.
    const double fitted = View(0).GetZoomFactor();
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    const double four = View(0).GetZoomFactor();
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    const double one = View(0).GetZoomFactor();
    // Keeping the region may round the factor once by a pixel's worth.
    EXPECT_NEAR(one, fitted, fitted * 0.005);
    for (int cycle = 2; cycle <= 7; ++cycle)
    {
        Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
        // Once established, the factor of each layout comes back almost exactly on every cycle.
        EXPECT_NEAR(View(0).GetZoomFactor(), four, four * 1e-9) << cycle;
        Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
        EXPECT_NEAR(View(0).GetZoomFactor(), one, one * 1e-9) << cycle;
    }
}

TEST_F(ChildFrameFixture, ActiveFrameFollowsTheViewsSizeAndLeavesNothingBehind)
{
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    CTKGrView& view = View(0);
    // Cast so the test can read the overlay list, which holds the active frame while a view is
    // marked.
    auto* widget = static_cast<CWndWidget*>(view.GetWidget());
    view.MarkActive();
    // Marking adds one overlay item, sized to the view's client rectangle.
    ASSERT_EQ(widget->overlay.size(), 1u);
    CRect quarter;
    view.GetClientRect(&quarter);
    EXPECT_EQ(view.GetActiveFrameRect(), quarter);

    // One view: the frame moves to the edges of the larger client area.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    QApplication::processEvents();
    CRect whole;
    view.GetClientRect(&whole);
    ASSERT_GT(whole.Width(), quarter.Width());
    EXPECT_EQ(widget->overlay.size(), 1u);
    EXPECT_EQ(view.GetActiveFrameRect(), whole);

    // Zooming and resizing the window, then unmarking, leave no frame.
    view.DoZoomIn(nullptr, 1.25);
    frame->GetWidget()->resize(1111, 777);
    QApplication::processEvents();
    view.GetClientRect(&whole);
    EXPECT_EQ(view.GetActiveFrameRect(), whole);
    view.UnmarkActive();
    // Unmarking removes the overlay item.
    EXPECT_TRUE(widget->overlay.empty());
}

TEST_F(ChildFrameFixture, TreeContentReachesEveryViewWithTheEditPermission)
{
    CSystem* sys = &doc->sys;
    // Shows the first load case of group 1 as nested. Every view takes it and refuses load
    // editing.
    Manager().ShowLoadCase(sys, 1, 0, true);   // nested: not editable
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(View(i).GetContent(), CTKGrView::contentLoadCase) << i;
        EXPECT_EQ(View(i).GetLCGroupIndex(), 1) << i;
        EXPECT_FALSE(View(i).AreLoadsEditable()) << i;
    }
    // The same group shown not nested lets every view edit the loads.
    Manager().ShowLoadCaseGroup(sys, 1, false);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(View(i).GetContent(), CTKGrView::contentLCGroup) << i;
        EXPECT_TRUE(View(i).AreLoadsEditable()) << i;
    }
    Manager().ShowSystem(sys, false);
    // Showing the structure reaches the last view as well.
    EXPECT_EQ(View(3).GetContent(), CTKGrView::contentSystem);
}

TEST(ViewManager, EmptyListRefusesTheFirstView)
{
    // A manager with no views in its list.
    CViewManager manager;
    EXPECT_THROW(manager.GetFirstView(), CInvalidArgException);
    EXPECT_EQ(manager.CountShownViews(), 0);
    // Each other id below has its own routing rule. 32807 and 32886 are the ids this file names
    // ID_BENDING_MOMENT and ID_STABILITY.
    EXPECT_FALSE(CViewManager::IsManagedCommand(32848));   // delete goes to the active view
    EXPECT_EQ(CViewManager::RuleOf(32807), CViewManager::Rule::shownOrActive);
    EXPECT_EQ(CViewManager::RuleOf(32856), CViewManager::Rule::firstView);
    EXPECT_EQ(CViewManager::RuleOf(32886), CViewManager::Rule::firstThenOne);
    EXPECT_EQ(CViewManager::RuleOf(32781), CViewManager::Rule::everyView);
}

TEST_F(ChildFrameFixture, ScaleDialogGivesEveryViewTheFirstViewsScales)
{
    // Room for the eight scale values the view fills.
    double scales[8];
    View(0).GetScales(scales);
    const double original4 = scales[4];
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(CAutoScaleDlg::IDC_AUTOSCALE);   // off: the fields open
        d.Type(CAutoScaleDlg::IDC_DEFORMED_SHAPE, "2");
        d.Type(CAutoScaleDlg::IDC_BENDING_MOMENT, "0.5");
        d.Type(CAutoScaleDlg::IDC_NORMAL_FORCE, "1");
        d.Type(CAutoScaleDlg::IDC_SHEAR_FORCE, "4");
        d.Click(IDOK);
    });
    // Auto scale starts on, so the first click in the dialog turns it off and opens the fields.
    ASSERT_TRUE(View(0).IsAutoScale());
    Manager().OnCmdMsg(CViewManager::ID_AUTO_SCALE, 0);
    EXPECT_TRUE(script.Problems().isEmpty());
    const CTKGrConsts consts;
    for (int i = 0; i < 4; ++i)
    {
        double s[8];
        EXPECT_FALSE(View(i).GetScales(s)) << i;
        // The slots follow a different order from the dialog's fields: s[1] takes the normal
        // force, s[2] the shear force and s[3] the bending moment. For example, the 0.5 typed for
        // the moment becomes s[3] = 0.5 × dForce.
        EXPECT_DOUBLE_EQ(s[0], 2.0 * consts.m_aAutoScale.dDeflection) << i;
        EXPECT_DOUBLE_EQ(s[1], 1.0 * consts.m_aAutoScale.dForce) << i;
        EXPECT_DOUBLE_EQ(s[2], 4.0 * consts.m_aAutoScale.dForce) << i;
        EXPECT_DOUBLE_EQ(s[3], 0.5 * consts.m_aAutoScale.dForce) << i;
        // Slot 4 has no field in the dialog and keeps the first view's value.
        EXPECT_DOUBLE_EQ(s[4], original4) << i;
    }
    // The auto scale check clears once the fixed scales apply.
    EXPECT_EQ(Update(CViewManager::ID_AUTO_SCALE).m_check, 0);

    // Cancel changes nothing.
    CUiScript cancel;
    cancel.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
    Manager().OnCmdMsg(CViewManager::ID_AUTO_SCALE, 0);
    double s[8];
    View(2).GetScales(s);
    // View 2 keeps the shear scale of 4 from the first dialog.
    EXPECT_DOUBLE_EQ(s[2], 4.0 * consts.m_aAutoScale.dForce);
}

TEST_F(ChildFrameFixture, DesignGroupSwitchTogglesTheProfileValue)
{
    // The profile value is kept under a test folder of its own, so this toggle does not reach
    // other configurations.
    const std::string dir = std::string(TRABECON_TEST_CONFIG_DIR) + "/ChildFrame.DesignGroups";
    setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
    // Starts from false, so the first command turns it on.
    CTKApp::SetShowDesignSPG(false);
    Manager().OnCmdMsg(CViewManager::ID_SHOW_DESIGN_SPG, 0);
    EXPECT_TRUE(CTKApp::GetShowDesignSPG());
    EXPECT_EQ(Update(CViewManager::ID_SHOW_DESIGN_SPG).m_check, 1);
    Manager().OnCmdMsg(CViewManager::ID_SHOW_DESIGN_SPG, 0);
    EXPECT_FALSE(CTKApp::GetShowDesignSPG());
}

TEST_F(ChildFrameFixture, OneViewMovesTheFocusToAShownView)
{
    Manager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    frame->GetWidget()->activateWindow();
    View(3).SetFocus();
    QApplication::processEvents();
    // Without keyboard focus, the move of the focus cannot be observed, so the test is skipped.
    if (QApplication::focusWidget() != View(3).GetWidget())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    // View 3 is hidden by the one-view layout, so the focus and the active view move to view 0.
    Manager().OnCmdMsg(CViewManager::ID_VIEW_1, 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), View(0).GetWidget());
    EXPECT_EQ(frame->GetActiveView(), &View(0));
}

// The zoom view's mapping and zoom operations on a view of the graphic
// view's drawing area (12000 x 12000 logical units, steps 100 and 10).

#include "app/ZoomView.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>
#include <memory>

namespace
{
constexpr int kLogical = 12000;

// A zoom view in a pane of a given size that records its change calls.
struct ZoomViewFixture : ::testing::Test
{
    struct CCountingView : CZoomView
    {
        int changes = 0;
        void OnViewChanged() override { ++changes; }
        double& Zoom() { return m_dZoomFactor; }
    };

    std::unique_ptr<QWidget> parent;
    std::unique_ptr<CCountingView> view;

    void Make(int width, int height)
    {
        EnsureApplication();
        parent = std::make_unique<QWidget>();
        view = std::make_unique<CCountingView>();
        ASSERT_TRUE(view->Create(parent.get(), 1));
        view->SetZoomSizes(kLogical, kLogical, CSize(100, 100), CSize(10, 10));
        view->GetPaneWidget()->resize(width, height);
    }
    void TearDown() override
    {
        view.reset();
        parent.reset();
    }
    CSize Client() const
    {
        CRect r;
        view->GetClientRect(&r);
        return CSize(r.Width(), r.Height());
    }
};
}  // namespace

TEST(ZoomViewMath, KeepAspectFitsOneDirectionAndReportsTheRemainder)
{
    struct Case
    {
        CSize logical, device, expected, removed;
    } cases[] = {
        {{12000, 12000}, {600, 400}, {400, 400}, {200, 0}},   // wider than high
        {{12000, 12000}, {300, 500}, {300, 300}, {0, 200}},   // higher than wide
        {{12000, 12000}, {500, 500}, {500, 500}, {0, 0}},     // same aspect
        {{2000, 1000}, {301, 300}, {301, 150}, {0, 150}},     // (int)(301 / 2) truncates
    };
    for (const Case& c : cases)
    {
        CSize device = c.device, removed(-1, -1);
        CZoomView::KeepAspect(c.logical, device, &removed);
        EXPECT_EQ(device.cx, c.expected.cx);
        EXPECT_EQ(device.cy, c.expected.cy);
        EXPECT_EQ(removed.cx, c.removed.cx);
        EXPECT_EQ(removed.cy, c.removed.cy);
    }
}

TEST_F(ZoomViewFixture, ZoomFullFillsTheHeightAndCentresHorizontally)
{
    Make(600, 400);
    view->ZoomFull();
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 400.0 / kLogical);
    EXPECT_FALSE(view->HasHorzBar());
    EXPECT_FALSE(view->HasVertBar());
    // The logical area's corners land at the centred square.
    CPoint corners[2] = {CPoint(0, 0), CPoint(kLogical, kLogical)};
    view->LogicalToClient(corners, 2);
    EXPECT_EQ(corners[0].x, 100);
    EXPECT_EQ(corners[0].y, 0);
    EXPECT_EQ(corners[1].x, 500);
    EXPECT_EQ(corners[1].y, 400);
    EXPECT_EQ(view->GetLogicalCenterPoint().x, kLogical / 2);
    EXPECT_EQ(view->GetLogicalCenterPoint().y, kLogical / 2);
}

TEST_F(ZoomViewFixture, ZoomInNeverPassesOnePixelPerLogicalUnit)
{
    Make(400, 400);
    view->ZoomFull();
    for (int i = 0; i < 40; ++i)
        view->DoZoomIn(nullptr, 1.25);
    EXPECT_LE(view->GetZoomFactor(), 1.0);
    EXPECT_GT(view->GetZoomFactor(), 1.0 / 1.25);
    EXPECT_TRUE(view->HasHorzBar());
    EXPECT_TRUE(view->HasVertBar());
    // The device size follows the factor, truncated.
    EXPECT_EQ(view->GetTotalDevSize().cx, static_cast<int>(kLogical * view->GetZoomFactor()));
    // A box zoom asking for more stops at the largest factor.
    view->ZoomToRect(CRect(6000, 6000, 6100, 6100));
    EXPECT_LE(view->GetZoomFactor(), 1.0);
}

TEST_F(ZoomViewFixture, ZoomInKeepsThePointAtTheCentre)
{
    Make(400, 400);
    view->ZoomFull();
    const CPoint p(3000, 9000);
    view->DoZoomIn(&p, 4.0);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 4.0 * 400.0 / kLogical);
    const CPoint c = view->GetLogicalCenterPoint();
    // One client pixel is 7.5 logical units at this factor.
    EXPECT_NEAR(c.x, p.x, 8);
    EXPECT_NEAR(c.y, p.y, 8);
}

TEST_F(ZoomViewFixture, ZoomOutStopsAtTheLimitSquare)
{
    Make(400, 400);
    view->ZoomFull();
    const double full = view->GetZoomFactor();
    view->DoZoomOut(nullptr, 1.25);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full / 1.25);
    for (int i = 0; i < 20; ++i)
        view->DoZoomOut(nullptr, 1.25);
    // Step k shows 6000 +- 6000 * 1.25^k around the centre, which must stay
    // within +-32500: true up to k = 6 (22888 + 6000), not for k = 7.
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full / std::pow(1.25, 6));
}

TEST_F(ZoomViewFixture, SmallBoxZoomsInOneStepAboutItsCentre)
{
    Make(400, 400);
    view->ZoomFull();
    const double full = view->GetZoomFactor();
    // 200 logical units are 6.7 pixels here: below 10 in both directions.
    view->ZoomToRect(CRect(4000, 4000, 4200, 4200));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full * 1.25);
    // A box of 3000 units zooms to it. The zoomed drawing needs scroll bars,
    // so the box fills the client area that is left beside them.
    view->ZoomFull();
    view->ZoomToRect(CRect(3000, 3000, 6000, 6000));
    ASSERT_TRUE(view->HasHorzBar() && view->HasVertBar());
    EXPECT_LT(Client().cx, 400);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), (Client().cx + 1) / 3000.0);
}

// Scroll bars that the previous zoom needed do not make the next box zoom
// smaller, and a window without area keeps its zoom factor.
TEST_F(ZoomViewFixture, BoxZoomMeasuresTheAreaWithoutTheOldBars)
{
    Make(400, 400);
    view->ZoomFull();
    view->ZoomToRect(CRect(3000, 3000, 6000, 6000));
    ASSERT_TRUE(view->HasVertBar());
    // Back to the whole area: it fits the pane, the bars go.
    view->ZoomToRect(CRect(0, 0, kLogical, kLogical));
    EXPECT_FALSE(view->HasHorzBar() || view->HasVertBar());
    EXPECT_GE(view->GetTotalDevSize().cx, 399);
    EXPECT_LE(view->GetTotalDevSize().cx, 400);

    const double zoom = view->GetZoomFactor();
    view->GetPaneWidget()->resize(0, 300);
    view->ZoomFull();
    view->ZoomToRect(CRect(3000, 3000, 6000, 6000));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), zoom);
}

// A new pane size shows again what was shown: a whole drawing fitted whole,
// a zoomed-in part of it that part, fitted to the new size.
TEST_F(ZoomViewFixture, ResizedPaneShowsTheSamePartOfTheDrawing)
{
    Make(400, 300);
    // Resize events reach a shown window only.
    parent->resize(1000, 1000);
    parent->show();
    view->ZoomFull();
    view->GetPaneWidget()->resize(600, 500);
    EXPECT_EQ(view->GetTotalDevSize(), CSize(500, 500));
    EXPECT_FALSE(view->HasHorzBar() || view->HasVertBar());

    view->ZoomToRect(CRect(3000, 3000, 6000, 6000));
    const CRect shown = view->GetShownRegion();
    const double zoom = view->GetZoomFactor();
    for (const CSize size : {CSize(300, 250), CSize(800, 700)})
    {
        view->GetPaneWidget()->resize(size.cx, size.cy);
        CRect now(0, 0, Client().cx, Client().cy);
        view->ClientToLogical(&now);
        now.NormalizeRect();
        // The part shown before is inside the client area and fills it in
        // one direction (within the pixel the rounding may take).
        const int tolerance = static_cast<int>(2 / view->GetZoomFactor());
        EXPECT_LE(now.left, shown.left + tolerance) << size.cx;
        EXPECT_GE(now.right, shown.right - tolerance) << size.cx;
        EXPECT_LE(now.top, shown.top + tolerance) << size.cx;
        EXPECT_GE(now.bottom, shown.bottom - tolerance) << size.cx;
        EXPECT_TRUE(std::abs(now.Width() - shown.Width()) <= tolerance
                    || std::abs(now.Height() - shown.Height()) <= tolerance)
            << size.cx;
    }
    EXPECT_GT(view->GetZoomFactor(), zoom);
}

TEST_F(ZoomViewFixture, SetZoomAndCentreTakesTheOtherViewsRegion)
{
    Make(400, 400);
    view->ZoomFull();
    const int before = view->changes;
    view->SetZoomAndCentre(CPoint(2000, 2500), 0.1);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 0.1);
    EXPECT_NEAR(view->GetLogicalCenterPoint().x, 2000, 10);
    EXPECT_NEAR(view->GetLogicalCenterPoint().y, 2500, 10);
    EXPECT_EQ(view->changes, before + 1);
    // The same zoom again only scrolls.
    view->SetZoomAndCentre(CPoint(3000, 3000), 0.1);
    EXPECT_NEAR(view->GetLogicalCenterPoint().x, 3000, 10);
    EXPECT_EQ(view->changes, before + 1);
}

TEST_F(ZoomViewFixture, MouseModes)
{
    Make(400, 400);
    view->ZoomFull();
    const double full = view->GetZoomFactor();
    // Mode 1: a click without moving zooms in by 1.25.
    view->SetZoomMode(CZoomView::zoomIn);
    view->OnLButtonDown(0, CPoint(200, 200));
    view->OnLButtonUp(0, CPoint(200, 200));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full * 1.25);
    // Mode 2: a click zooms out by 1.25.
    view->SetZoomMode(CZoomView::zoomOut);
    view->OnLButtonUp(0, CPoint(200, 200));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full);
    // Mode 5: moving up by 10 pixels zooms in by 1.1.
    view->SetZoomMode(CZoomView::zoomLive);
    view->OnLButtonDown(0, CPoint(200, 200));
    view->OnMouseMove(MK_LBUTTON, CPoint(200, 190));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full * 1.1);
    view->OnMouseMove(MK_LBUTTON, CPoint(200, 200));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), full);
    view->OnLButtonUp(0, CPoint(200, 200));
    // Right click without a drag leaves the mode.
    view->OnRButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(view->GetZoomMode(), CZoomView::zoomOff);
}

TEST_F(ZoomViewFixture, PanFollowsTheMouseAlongAxesWithBars)
{
    Make(400, 400);
    view->ZoomFull();
    view->DoZoomIn(nullptr, 4.0);
    const CPoint start = view->GetScrollPosition();
    view->SetZoomMode(CZoomView::zoomPan);
    view->OnLButtonDown(0, CPoint(200, 200));
    view->OnMouseMove(MK_LBUTTON, CPoint(170, 220));
    EXPECT_EQ(view->GetScrollPosition().x, start.x + 30);
    EXPECT_EQ(view->GetScrollPosition().y, start.y - 20);
    view->OnLButtonUp(0, CPoint(170, 220));
}

// The graphic view in a window (offscreen): fitting while the whole drawing is
// visible and while zoomed in, the rubber band, the design-mode display, the
// summary of a connection point and a picture of a moment diagram.

#include "app/TKGrView.h"

#include "AppTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/ui/PainterBackend.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

namespace
{
// Drives a CTKGrView shown in an offscreen parent widget over a small cantilever document, and
// checks fitting, the rubber band, design mode, point summaries and drawing. SetUp builds every
// test the same way: the environment comes first, then the document, the 400 by 400 pane, the
// shown system, and finally a zoom to the whole drawing. VisibleWorld turns the client rectangle
// into a world rectangle, so tests can compare what is on screen before and after the structure
// changes. The moment-diagram test renders into an image and counts strongly red pixels.
class GrWindowTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    // Declared last, so it is destroyed first, before the widget it was created in and the
    // document it shows.
    CTKGrView view;

    void SetUp() override
    {
        CTKGrView::SetEnvironment({});
        view.SetDocument(&d.doc);
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(view.Create(&parent, 1));
        view.GetPaneWidget()->resize(400, 400);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&d.sys, true);
        view.ZoomFullAndNotify();
    }

    // The world region of the client area.
    CdRect VisibleWorld()
    {
        // Two conversions are needed: client to logical, then logical through the draw object to
        // world.
        CRect client;
        view.GetClientRect(&client);
        CPoint c[2] = {client.TopLeft(), client.BottomRight()};
        view.ClientToLogical(c, 2);
        CdPoint a, b;
        view.GetDraw().DeviceToWorld(&a, c[0].x, c[0].y);
        view.GetDraw().DeviceToWorld(&b, c[1].x, c[1].y);
        CdRect r(a, b);
        // Normalize orders the corners in case the mapping flips an axis and swaps them.
        r.Normalize();
        return r;
    }
};
} // namespace

TEST_F(GrWindowTest, WholeDrawingKeepsItsWindowWhenTheStructureGrows)
{
    const CdRect before = view.GetWorldRect();
    // The new node lies outside the fitted extent, yet with the whole drawing shown OnUpdate must
    // leave the world window unchanged.
    d.AddNode(12, 0);
    view.OnUpdate();
    EXPECT_EQ(view.GetWorldRect(), before);
    // Zoom all fits the new extent: 0..12 wide, side 12.
    view.InitialFit();
    EXPECT_NEAR(view.GetWorldRect().GetSize().x, 12.0, 1e-9);
}

TEST_F(GrWindowTest, ZoomedInRegionStaysInViewWhenTheStructureGrows)
{
    // Zooming into the logical square 4000..8000 leaves the view zoomed in; the tolerance is 2% of
    // the visible width.
    view.ZoomToRectAndNotify(CRect(4000, 4000, 8000, 8000));
    const CdRect visible = VisibleWorld();
    const double tolerance = 0.02 * visible.GetSize().x;
    d.AddNode(30, 0);
    view.OnUpdate();
    // The world rectangle grows to cover the node at x = 30, while the part on screen stays where
    // it was.
    EXPECT_NEAR(view.GetWorldRect().GetSize().x, 30.0, 1e-9);
    const CdRect after = VisibleWorld();
    EXPECT_NEAR(after.GetMin().x, visible.GetMin().x, tolerance);
    EXPECT_NEAR(after.GetMax().x, visible.GetMax().x, tolerance);
    EXPECT_NEAR(after.GetMin().y, visible.GetMin().y, tolerance);
    EXPECT_NEAR(after.GetMax().y, visible.GetMax().y, tolerance);

    // The same square again changes nothing, not even the zoom.
    const double zoom = view.GetZoomFactor();
    view.FitDrawing();
    // Compared exactly, because refitting the unchanged extent must not touch the zoom at all.
    EXPECT_EQ(view.GetZoomFactor(), zoom);
}

TEST_F(GrWindowTest, RubberBandFollowsTheMouseInLogicalUnits)
{
    // The band starts in client coordinates, but the stored box is in logical ones, so the
    // expected values go through ClientToLogical.
    view.BeginRubberBand(CPoint(10, 20));
    CPoint start(10, 20);
    view.ClientToLogical(&start);
    EXPECT_EQ(view.GetRubberBox(), CRect(start.x, start.y, start.x, start.y));
    view.TrackRubberBox(CPoint(110, 220));
    CPoint end(110, 220);
    view.ClientToLogical(&end);
    EXPECT_EQ(view.GetRubberBox(), CRect(start.x, start.y, end.x, end.y));

    // BeginRubberLine is given the already converted start, and the line keeps it unchanged as its
    // first corner.
    view.BeginRubberLine(start);
    view.TrackRubberLine(CPoint(110, 220));
    EXPECT_EQ(view.GetRubberLine(), CRect(start.x, start.y, end.x, end.y));
    view.TrackRubberLine(CPoint(110, 220));   // back on its end: nothing moves
    EXPECT_EQ(view.GetRubberLine(), CRect(start.x, start.y, end.x, end.y));
}

TEST_F(GrWindowTest, DesignModeRestoresOrKeepsOptionsByHowItIsLeft)
{
    SDisplayOptions& o = *view.GetDisplayOptions();
    o.bLoads = true;
    const SDisplayOptions before = o;
    view.ToggleDesignMode();
    EXPECT_EQ(*view.GetEditModePtr(), CTKGrView::modeDesign);
    EXPECT_TRUE(o.bDesign && o.bDesignValues && o.bCrossSections && o.bLongitudinalReinforcement);
    EXPECT_FALSE(o.bShow1);
    o.bNodeNames = true;   // toggled inside the mode
    // Leaving through another edit mode restores exactly what was saved.
    view.EnterEditMode(TKGrCmd::HalfHinges, 8);
    // memcmp compares every byte, so any field changed during the mode, such as bNodeNames, fails
    // this check.
    EXPECT_EQ(std::memcmp(&before, &o, sizeof before), 0);

    view.EnterEditMode(TKGrCmd::HalfHinges, 8);   // back to select
    view.ToggleDesignMode();
    o.bNodeNames = true;
    view.ToggleDesignMode();   // leaving through the design command keeps it
    EXPECT_EQ(*view.GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_TRUE(o.bNodeNames);
    EXPECT_TRUE(o.bShow1 && o.envelope1.bShow);
    EXPECT_FALSE(o.bDesign || o.bDesignValues || o.bCrossSections);
}

TEST_F(GrWindowTest, ConnectionPointSummary)
{
    const int point = d.sys.GetConnectionPoint(0);
    bool selected = true;
    // Outputs are preset to values the call must overwrite.
    UINT support = 99, node = 99;
    view.GetPointSummary(point, selected, support, node);
    EXPECT_FALSE(selected);
    EXPECT_EQ(support, 0u);
    EXPECT_EQ(node, 0u);

    d.tip->GetSelected() = true;
    view.GetPointSummary(d.sys.GetConnectionPoint(1), selected, support, node);
    EXPECT_TRUE(selected);
    // At the tip the support output equals the support count, one past the last valid index.
    EXPECT_EQ(support, d.sys.GetSupportCount());   // none at the tip
    EXPECT_EQ(node, 1u);
    // A negative point index is rejected with CInvalidArgException.
    EXPECT_THROW(view.GetPointSummary(-1, selected, support, node), CInvalidArgException);
}

TEST_F(GrWindowTest, MomentDiagramPicture)
{
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    // Stops at the first load case that is not self weight, in group order; the !lc conditions end
    // both loops once one is found.
    for (int g = 0; g < static_cast<int>(d.sys.GetLCGroupCount()) && !lc; ++g)
        for (int i = 0; i < d.sys.GetLCGroupAt(g)->GetLoadCaseCount() && !lc; ++i)
            if (!d.sys.GetLCGroupAt(g)->GetLoadCase(i)->IsSelfWeight())
            {
                group = d.sys.GetLCGroupAt(g);
                lc = group->GetLoadCasePtr(i);
                view.ShowLoadCase(&d.sys, g, i, true);
            }
    ASSERT_NE(lc, nullptr);
    // A 10.0 load at the tip gives a nonzero moment; OnUpdate lets the view take the change.
    d.AddTipLoad(lc, 10.0);
    view.OnUpdate();
    SDisplayOptions& o = *view.GetDisplayOptions();
    o.bMembersOnly = false;
    o.bM1 = o.bLoads = o.bLoadValues = o.bMinMax1 = o.bReactions1 = true;

    CImageDC dc(400, 400);
    // OnPrepareDC must come before DrawContents so the image DC gets the view's mapping.
    view.OnPrepareDC(&dc);
    view.DrawContents(&dc);
    // Compared as the exact string, trailing spaces included.
    EXPECT_EQ(view.GetLastStatusText(), "I:Valid results  ");
    // Something red (the moment diagram) is on the picture.
    const QImage& image = dc.GetImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            // The bool adds 0 or 1 per pixel: red above 200, green and blue below 80.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 20);
    // Saved to the working directory for inspection by eye.
    dc.SavePng("grview-cantilever-moment.png");
}

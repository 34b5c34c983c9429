// The picture a window keeps between paints: after every change of the
// drawing, the kept picture (painted again only where primitives changed)
// has exactly the pixels of the drawing painted anew, and a small change
// repaints a small part.

#include "UiTestSupport.h"

#include "platform/ui/PainterBackend.h"
#include "platform/ui/RetainedPicture.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A shape of the test drawing, in logical units of an anisotropic mapping
// (two logical units per pixel), so the device context maps and rounds as
// the program's views do.
struct SShape
{
    // Each kind takes a different drawing path in DrawShape: a plain line, filled box and ellipse,
    // rotated text, a polygon, single pixels, a clipped line and a raster-operation rectangle.
    enum EKind { Line, Box, Ring, Label, Fan, Dots, Band, Xor };
    EKind kind = Line;
    int x = 0, y = 0, w = 0, h = 0;
    int width = 0;                  // pen width, logical units
    COLORREF colour = RGB(0, 0, 0);
    int angle = 0;                  // text escapement, 0.1 degrees
    std::string text;
};

// The fill colour is the outline colour with its channels rotated (blue, red, green), so fill and
// outline differ. For example, the box's RGB(0, 128, 0) outline gets an RGB(0, 0, 128) fill.
void DrawShape(CDC& dc, const SShape& s)
{
    CPen pen(PS_SOLID, s.width, s.colour);
    CBrush brush(RGB(GetBValue(s.colour), GetRValue(s.colour), GetGValue(s.colour)));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    switch (s.kind)
    {
    case SShape::Line:
        dc.MoveTo(s.x, s.y);
        dc.LineTo(s.x + s.w, s.y + s.h);
        break;
    case SShape::Box: dc.Rectangle(s.x, s.y, s.x + s.w, s.y + s.h); break;
    case SShape::Ring: dc.Ellipse(s.x, s.y, s.x + s.w, s.y + s.h); break;
    case SShape::Label:
    {
        CFont font;
        LOGFONT lf;
        // A negative height asks for the character height rather than the cell height, in logical
        // units, so the 28-unit label is about 14 pixels tall under the two-units-per-pixel
        // mapping.
        lf.lfHeight = -s.h;
        // Both angles are in tenths of a degree: 450 turns the label by 45 degrees and 2700 by 270
        // degrees.
        lf.lfEscapement = lf.lfOrientation = s.angle;
        font.CreateFontIndirect(&lf);
        dc.SelectObject(&font);
        dc.SetTextColor(s.colour);
        dc.SetBkMode(TRANSPARENT);
        // With TA_BASELINE the point (s.x, s.y) is the baseline's start, not the text's top-left
        // corner.
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(s.x, s.y, CString(s.text.c_str()));
        // The stock font goes back in before `font` is destroyed at the end of this block, so the
        // DC never keeps a destroyed font selected.
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        break;
    }
    case SShape::Fan:
    {
        // For the scene's fan (600, 300, 160, 180) the corners are (600,300), (760,360), (680,480)
        // and (560,390). The last one lies left of s.x.
        const CPoint pts[4] = {CPoint(s.x, s.y), CPoint(s.x + s.w, s.y + s.h / 3), CPoint(s.x + s.w / 2, s.y + s.h),
                               CPoint(s.x - s.w / 4, s.y + s.h / 2)};
        dc.Polygon(pts, 4);
        break;
    }
    case SShape::Dots:
        // One pixel every 10 logical units, which is every 5 device pixels. The scene's 600 by 200
        // dots draw 60 × 20 = 1200 pixels, none of them through the pen.
        for (int i = 0; i < s.w; i += 10)
            for (int j = 0; j < s.h; j += 10)
                dc.SetPixel(s.x + i, s.y + j, s.colour);
        break;
    case SShape::Band:
    {
        // A thick line seen only through a clip rectangle.
        const int saved = dc.SaveDC();
        // SaveDC and RestoreDC bracket the clip, so the clip rectangle does not cut the shapes
        // drawn after this one.
        dc.IntersectClipRect(s.x, s.y, s.x + s.w, s.y + s.h);
        // The line starts 40 units before the clip rectangle and ends 40 units past it, so both of
        // its ends are cut by the clip.
        dc.MoveTo(s.x - 40, s.y + s.h / 2);
        dc.LineTo(s.x + s.w + 40, s.y - s.h / 3);
        dc.RestoreDC(saved);
        break;
    }
    case SShape::Xor:
    {
        // Under XOR both the outline and the fill mix with what is already there. The pixels this
        // box leaves therefore change whenever anything beneath it changes.
        const int old = dc.SetROP2(R2_XORPEN);
        dc.Rectangle(s.x, s.y, s.x + s.w, s.y + s.h);
        dc.SetROP2(old);
        break;
    }
    }
    // The stock pen and brush go back in before the local pen and brush are destroyed on return.
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

// A window that draws the shapes, through a kept picture or straight.
class CShapesWidget : public QWidget
{
public:
    // The drawing, painted in vector order. Later shapes paint over earlier ones, and the XOR box
    // depends on them.
    std::vector<SShape> shapes;
    // When false, the window draws straight through a CPainterDC. The fixture's `fresh` window
    // serves as the reference this way.
    bool retained = true;
    // Tiles of one pixel: the repainted area is exactly the primitives'
    // boxes, so a box too small for its primitive shows.
    CRetainedPicture picture{1};

protected:
    // Both paths fill white first and run the same `draw` lambda. The only difference between the
    // two windows is whether the kept picture sits in between.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const auto draw = [this](CDC& dc) {
            // Window extent 2 over viewport extent 1 gives two logical units per pixel, and the
            // origin shifts the drawing 3 pixels right and 2 down. Logical (120, 40) lands on
            // pixel (3 + 60, 2 + 20).
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt(2, 2);
            dc.SetViewportExt(1, 1);
            dc.SetViewportOrg(3, 2);
            for (const SShape& s : shapes)
                DrawShape(dc, s);
        };
        if (retained)
            picture.Paint(painter, *this, Qt::white, draw);
        else
        {
            CPainterDC dc(&painter);
            draw(dc);
        }
    }
};

std::vector<SShape> Scene()
{
    std::vector<SShape> s;
    for (int i = 0; i < 40; ++i)
        s.push_back({SShape::Line, 20 + 20 * i, 40, 15, 300 + 7 * i, 3 + i % 4, RGB(10 * i, 0, 200 - 4 * i), 0, ""});
    s.push_back({SShape::Box, 100, 100, 200, 120, 5, RGB(0, 128, 0), 0, ""});
    s.push_back({SShape::Ring, 250, 150, 160, 100, 1, RGB(200, 0, 0), 0, ""});
    s.push_back({SShape::Label, 120, 300, 0, 28, 0, RGB(0, 0, 160), 0, "Stab 12 IPE 300"});
    s.push_back({SShape::Label, 500, 420, 0, 24, 0, RGB(0, 0, 0), 450, "gedreht (3.50, -1.25)"});
    s.push_back({SShape::Label, 700, 100, 0, 22, 0, RGB(90, 0, 90), 2700, "senkrecht"});
    s.push_back({SShape::Fan, 600, 300, 160, 180, 3, RGB(0, 90, 160), 0, ""});
    s.push_back({SShape::Dots, 40, 500, 600, 200, 0, RGB(120, 120, 120), 0, ""});
    s.push_back({SShape::Band, 300, 560, 200, 60, 9, RGB(160, 100, 0), 0, ""});
    s.push_back({SShape::Xor, 150, 250, 300, 200, 1, RGB(40, 200, 90), 0, ""});
    // This runs from pixel (3, 2) to about (453, 352). It crosses most of the 480 by 400 window,
    // so many changes touch it.
    s.push_back({SShape::Line, 0, 0, 900, 700, 1, RGB(0, 0, 0), 0, ""});
    return s;
}

struct RetainedPictureTest : ::testing::Test
{
    // The application comes before the windows.
    struct SApplication
    {
        // Members are built in declaration order, so this constructor, and with it the Qt
        // application, exists before `kept` and `fresh` are constructed.
        SApplication() { LoadTestResources(); }
    } application;
    CShapesWidget kept;
    CShapesWidget fresh;

    // Both windows get the same size and scene. Only the way they paint differs.
    void SetUp() override
    {
        fresh.retained = false;
        for (CShapesWidget* w : {&kept, &fresh})
        {
            w->resize(480, 400);
            w->shapes = Scene();
        }
    }
    // The kept picture after the change equals the drawing painted anew.
    void ExpectSamePicture(const std::string& what)
    {
        // `fresh` takes the changed drawing and paints it from nothing. The grab() calls make each
        // window run its paintEvent.
        fresh.shapes = kept.shapes;
        const QImage a = kept.grab().toImage();
        const QImage b = fresh.grab().toImage();
        ASSERT_EQ(a.size(), b.size()) << what;
        // This compares every pixel. A single differing pixel from a repaint box that is too small
        // fails the case.
        EXPECT_TRUE(a == b) << what;
    }
};
} // namespace

TEST_F(RetainedPictureTest, EveryChangeGivesThePixelsOfAFreshPaint)
{
    ExpectSamePicture("first paint");
    // With no earlier picture, the first paint has to be whole.
    EXPECT_TRUE(kept.picture.GetLastStats().whole);

    struct SCase
    {
        const char* what;
        std::function<void(std::vector<SShape>&)> change;
    };
    // The changes build on one another in `kept.shapes`. After the insert at 41 and the erase at 3
    // the size is 50 again, so size - 2, - 3 and - 4 are still the XOR box, the band and the dots.
    const std::vector<SCase> cases = {
        {"a line moved", [](auto& s) { s[7].x += 9; }},
        {"a line recoloured under a ring", [](auto& s) { s[20].colour = RGB(255, 0, 255); }},
        {"a box grown under the xor box", [](auto& s) { s[40].w += 30; }},
        {"text changed", [](auto& s) { s[42].text = "Stab 12 HEB 300 - HEB 200"; }},
        {"turned text moved", [](auto& s) { s[43].y -= 30; }},
        {"a shape added in the middle", [](auto& s) { s.insert(s.begin() + 41, {SShape::Ring, 180, 180, 60, 60, 7, RGB(0, 0, 0), 0, ""}); }},
        {"a shape removed", [](auto& s) { s.erase(s.begin() + 3); }},
        {"two shapes swapped", [](auto& s) { std::swap(s[40], s[41]); }},
        {"the clipped band moved", [](auto& s) { s[s.size() - 3].y += 17; }},
        {"the raster dots shifted", [](auto& s) { s[s.size() - 4].x += 3; }},
        {"the xor box moved over others", [](auto& s) { s[s.size() - 2].x -= 70; }},
        {"nothing changed", [](auto&) {}},
    };
    // Each case must match a fresh paint and also stay partial. Even "nothing changed" must play
    // fewer primitives than the drawing holds.
    for (const SCase& c : cases)
    {
        c.change(kept.shapes);
        ExpectSamePicture(c.what);
        const CRetainedPicture::SStats& stats = kept.picture.GetLastStats();
        EXPECT_FALSE(stats.whole) << c.what;
        EXPECT_LT(stats.played, stats.primitives) << c.what;
    }
}

TEST_F(RetainedPictureTest, SmallChangeRepaintsSmallPart)
{
    // The first grab sets up the kept picture, so the recolour below is compared against a
    // retained state.
    kept.grab();
    kept.shapes[5].colour = RGB(255, 0, 0);
    ExpectSamePicture("one line recoloured");
    const CRetainedPicture::SStats& stats = kept.picture.GetLastStats();
    EXPECT_EQ(stats.changed, 1);
    EXPECT_FALSE(stats.whole);
    // The line, the long diagonal and the raster dots around it.
    EXPECT_LT(stats.dirtyBounds.width() * stats.dirtyBounds.height(), 480 * 400 / 4);
    EXPECT_TRUE(stats.dirtyBounds.contains(QPoint(3 + 60, 2 + 20 + 5)));

    // A repaint with no change must find nothing changed and play no primitive.
    kept.grab();
    EXPECT_EQ(kept.picture.GetLastStats().changed, 0);
    EXPECT_EQ(kept.picture.GetLastStats().played, 0);
}

TEST_F(RetainedPictureTest, NewSizeOrBackgroundPaintsEverything)
{
    kept.grab();
    // Both windows take the same new size, so the comparison still covers matching images.
    kept.resize(500, 380);
    fresh.resize(500, 380);
    ExpectSamePicture("resized");
    EXPECT_TRUE(kept.picture.GetLastStats().whole);

    // Invalidate drops the kept state, so the next paint is whole even though no shape changed.
    kept.picture.Invalidate();
    ExpectSamePicture("invalidated");
    EXPECT_TRUE(kept.picture.GetLastStats().whole);
}

TEST_F(RetainedPictureTest, MostOfTheDrawingChangedPaintsEverything)
{
    kept.grab();
    // Moving every shape 5 logical units changes all 50 primitives, so the kept picture paints
    // everything at once.
    for (SShape& s : kept.shapes)
        s.x += 5;
    ExpectSamePicture("everything moved");
    EXPECT_TRUE(kept.picture.GetLastStats().whole);
}

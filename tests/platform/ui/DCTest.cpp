/*
 * Tests the device context wrapper: its mapping modes, selected pens, brushes and fonts, text
 * alignment, shapes, saved states, clipping, and its raster, PDF, SVG and metafile output. Most
 * tests draw through a CDC onto a recording backend that stores each primitive in device pixels,
 * so the expected values can be worked out from the mapping by hand. Raster tests draw into a
 * CImageDC and read pixels back. The output tests render one shared sample drawing to three
 * formats, and the last tests replay recordings into other backends.
 */
#include "platform/ui/Application.h"
#include "platform/ui/DC.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/RecordingBackend.h"

#include <QFile>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace
{
// Tolerance for text origins, which are fractional device coordinates.
constexpr double kPixelTol = 1e-9;

// The graphic view's mapping: world square 12000 x 12000 logical units onto a
// 600 x 600 pixel client with y up.
void SetViewMapping(CDC& dc)
{
    // Window extent 12000 maps to viewport extent 600, so one logical unit is 0.05 pixel. The
    // negative y extent flips y, so logical y grows upward from the client's bottom edge at pixel
    // 600.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(12000, 12000);
    dc.SetViewportOrg(0, 600);
    dc.SetViewportExt(600, -600);
}

// Returns the newest record; an empty recording is flagged as a failure before back() is reached.
const SDrawRecord& Last(const CRecordingBackend& rec)
{
    EXPECT_FALSE(rec.Records().empty());
    return rec.Records().back();
}
} // namespace

TEST(DCMapping, AnisotropicMapsAndInvertsWithFlippedY)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    SetViewMapping(dc);
    EXPECT_EQ(dc.GetViewportExt(), CSize(600, -600));

    CPoint p[3] = {{6000, 6000}, {0, 0}, {12000, 1000}};
    dc.LPtoDP(p, 3);
    // x = 6000 * 600 / 12000 = 300, and y = 600 - 300 = 300.
    EXPECT_EQ(p[0], CPoint(300, 300));
    EXPECT_EQ(p[1], CPoint(0, 600));
    // y = 600 - 1000 * 0.05 = 550.
    EXPECT_EQ(p[2], CPoint(600, 550));

    CPoint d[2] = {{300, 300}, {17, 599}};
    dc.DPtoLP(d, 2);
    EXPECT_EQ(d[0], CPoint(6000, 6000));
    // The inverse: x = 17 * 20 = 340, y = (600 - 599) * 20 = 20.
    EXPECT_EQ(d[1], CPoint(340, 20));

    // Origins shift both directions consistently.
    dc.SetWindowOrg(1000, 1000);
    dc.SetViewportOrg(10, 610);
    CPoint q(1000, 1000);
    dc.LPtoDP(&q);
    // The window origin maps onto the viewport origin, so logical (1000, 1000) lands on pixel (10,
    // 610).
    EXPECT_EQ(q, CPoint(10, 610));
}

TEST(DCMapping, RoundsHalvesUpwardsLikeThePixelGrid)
{
    CDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    // Window 2 onto viewport 1 makes each odd logical coordinate a half pixel.
    dc.SetWindowExt(2, 2);
    dc.SetViewportExt(1, 1);
    CPoint p[3] = {{1, 1}, {-1, -1}, {-3, 3}};
    dc.LPtoDP(p, 3);
    EXPECT_EQ(p[0], CPoint(1, 1));     // 0.5 -> 1
    EXPECT_EQ(p[1], CPoint(0, 0));     // -0.5 -> 0
    // That is floor(v + 0.5): halves round toward positive infinity whatever their sign.
    EXPECT_EQ(p[2], CPoint(-1, 2));    // -1.5 -> -1, 1.5 -> 2
}

TEST(DCMapping, LometricIsTenthMillimetresWithYUp)
{
    CRecordingBackend rec(1000, 500, 96);   // 265 x 132 mm
    CDC dc(&rec);
    dc.SetMapMode(MM_LOMETRIC);
    // The window extent is the device size in tenths of millimetres and the viewport extent the
    // pixel size, with y negated so that it points up.
    EXPECT_EQ(dc.GetWindowExt(), CSize(2650, 1320));
    EXPECT_EQ(dc.GetViewportExt(), CSize(1000, -500));
    CPoint p(265, -132);               // 26.5 mm right, 13.2 mm down
    dc.LPtoDP(&p);
    // 265 * 1000 / 2650 = 100, and -132 * -500 / 1320 = 50.
    EXPECT_EQ(p, CPoint(100, 50));
    // Extents are fixed outside the anisotropic mode.
    dc.SetWindowExt(1, 1);
    EXPECT_EQ(dc.GetWindowExt(), CSize(2650, 1320));
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportExt(5, 5);
    // In MM_TEXT both extents stay one to one and cannot be changed.
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
}

TEST(DCObjects, PenWidthsInLogicalUnitsAndZeroIsOnePixel)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    SetViewMapping(dc);                 // 0.05 pixel per logical unit
    struct Case { int width; int pixels; };
    // The width is the logical width times 0.05, rounded, with at least one pixel: 0 and 10 give
    // 1, 100 gives 5, and 110 gives 5.5, rounded to 6.
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{100, 5}, Case{110, 6}})
    {
        CPen pen(PS_DASH, c.width, RGB(1, 2, 3));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(0, 0);
        dc.LineTo(1000, 0);
        // The old pen is restored before the check, which shows the record kept the pen that was
        // current when the line was drawn.
        dc.SelectObject(old);
        EXPECT_EQ(Last(rec).pen.width, c.pixels) << "width " << c.width;
        EXPECT_EQ(Last(rec).pen.style, PS_DASH);
        EXPECT_EQ(Last(rec).pen.color, RGB(1, 2, 3));
    }
    // The previous (stock black) pen is back.
    EXPECT_EQ(dc.GetCurrentPen().lopnColor, RGB(0, 0, 0));
}

TEST(DCObjects, NullPenDrawsNoLineButCurrentPositionMoves)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    dc.SelectStockObject(NULL_PEN);
    dc.MoveTo(1, 2);
    dc.LineTo(30, 40);
    // No record is made while the null pen is selected.
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(30, 40));
    dc.SelectStockObject(BLACK_PEN);
    dc.LineTo(50, 40);
    ASSERT_EQ(rec.Records().size(), 1u);
    // The next line starts where the invisible line ended.
    EXPECT_EQ(rec.Records()[0].points, (std::vector<CPoint>{{30, 40}, {50, 40}}));
}

// The recording backend measures 0.5 em per character, ascent 0.8 em,
// descent 0.2 em; a 100 pixel font and four characters give a 200 pixel wide,
// 80 up and 20 down text cell.
class DCTextAlign : public ::testing::Test
{
protected:
    // A 100 pixel em, upright, selected once per test.
    void SetUp() override
    {
        LOGFONT lf;
        lf.lfHeight = -100;
        lf.lfEscapement = 0;
        m_font.CreateFontIndirect(&lf);
        m_dc.SelectObject(&m_font);
    }
    // Escapement and orientation are in tenths of a degree; the font is rebuilt and reselected
    // because TextOut uses the selected font.
    void Rotate(int tenths)
    {
        LOGFONT lf = m_font.GetLogFont();
        lf.lfEscapement = lf.lfOrientation = tenths;
        m_font.CreateFontIndirect(&lf);
        m_dc.SelectObject(&m_font);
    }
    // Draws "abcd" at (500, 500) with the given alignment and returns the recorded origin, which
    // lies on the baseline at the text's start.
    QPointF Origin(UINT align)
    {
        m_dc.SetTextAlign(align);
        m_dc.TextOut(500, 500, "abcd");
        return Last(m_rec).origin;
    }
    CRecordingBackend m_rec;
    CDC m_dc{&m_rec};
    CFont m_font;
};

TEST_F(DCTextAlign, HorizontalAndVerticalFlagsMoveTheBaselineOrigin)
{
    struct Case { UINT align; QPointF origin; };
    // Top alignment puts the baseline 80 below the reference point and bottom alignment 20 above
    // it. Centre moves the start left by half the 200 pixel width, and right moves it by the whole
    // width.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, {500, 580}},
        {TA_CENTER | TA_BASELINE, {400, 500}},
        {TA_RIGHT | TA_BOTTOM, {300, 480}},
        {TA_CENTER | TA_TOP, {400, 580}},
        {10, {300, 480}},               // right | bottom as the drawing writes it
        {14, {400, 480}},               // centre | bottom
    };
    for (const Case& c : cases)
    {
        const QPointF o = Origin(c.align);
        EXPECT_NEAR(o.x(), c.origin.x(), kPixelTol) << "align " << c.align;
        EXPECT_NEAR(o.y(), c.origin.y(), kPixelTol) << "align " << c.align;
    }
}

TEST_F(DCTextAlign, EscapementTurnsTextCounterClockwiseAsSeenEvenWithYUp)
{
    Rotate(900);
    // Turned 90 degrees, the text runs up, so the 80 pixel baseline offset from the top edge goes
    // right, to x 580.
    QPointF o = Origin(TA_LEFT | TA_TOP);     // text runs up the screen
    EXPECT_NEAR(o.x(), 580, kPixelTol);
    EXPECT_NEAR(o.y(), 500, kPixelTol);
    o = Origin(TA_CENTER | TA_BOTTOM);
    // Centring along the text moves the start 100 down to y 600, and bottom alignment puts the
    // baseline 20 to the left, at x 480.
    EXPECT_NEAR(o.x(), 480, kPixelTol);
    EXPECT_NEAR(o.y(), 600, kPixelTol);
    EXPECT_DOUBLE_EQ(Last(m_rec).font.angle, 90.0);

    // A y-up mapping with the same pixel scale keeps the device angle: the
    // text still runs up the screen, from the mapped reference point.
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetWindowExt(1, 1);
    m_dc.SetViewportExt(1, -1);
    // Logical (500, 500) maps to device (500, 500) here, so the origins match the unmapped case.
    m_dc.SetViewportOrg(0, 1000);
    o = Origin(TA_LEFT | TA_TOP);
    EXPECT_NEAR(o.x(), 580, kPixelTol);
    EXPECT_NEAR(o.y(), 500, kPixelTol);
    EXPECT_DOUBLE_EQ(Last(m_rec).font.angle, 90.0);
}

TEST_F(DCTextAlign, FontHeightScalesWithTheMappingAndPositiveHeightIsTheCell)
{
    SetViewMapping(m_dc);                      // 0.05 px per unit
    LOGFONT lf;
    lf.lfHeight = -400;
    m_font.CreateFontIndirect(&lf);
    m_dc.SelectObject(&m_font);
    m_dc.TextOut(0, 0, "x");
    // -400 logical units times 0.05 gives a 20 pixel em.
    EXPECT_DOUBLE_EQ(Last(m_rec).font.pixelSize, 20.0);
    lf.lfHeight = 400;                         // cell = ascent + descent = 1.0 em here
    m_font.CreateFontIndirect(&lf);
    m_dc.SelectObject(&m_font);
    m_dc.TextOut(0, 0, "x");
    // A positive height is the full cell; with the cell at 1.0 em, the em is again 20 pixels.
    EXPECT_DOUBLE_EQ(Last(m_rec).font.pixelSize, 20.0);
    // The extent comes back in logical units: four characters of 0.5 em at 400 units give 800 wide
    // and 400 high.
    EXPECT_EQ(m_dc.GetTextExtent("abcd"), CSize(800, 400));
}

TEST(DCShapes, ArcRunsCounterClockwiseAsSeenSoAMirroredMappingFlipsIt)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    // Quarter from the right (east) to the top (north) as seen.
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    EXPECT_EQ(Last(rec).rect, CRect(0, 0, 100, 100));
    EXPECT_NEAR(Last(rec).startAngle, 0.0, 1e-12);
    EXPECT_NEAR(Last(rec).spanAngle, 90.0, 1e-12);

    // Same logical points with y up: the end point is now below the centre as
    // seen, so the counter-clockwise arc is three quarters.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, -1);
    dc.SetViewportExt(1, 1);
    dc.SetViewportOrg(0, 200);
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    // Logical y maps to 200 - y, so the rectangle lands at 100..200. The end point (50, 0) becomes
    // pixel (50, 200), below the centre at (50, 150).
    EXPECT_EQ(Last(rec).rect, CRect(0, 100, 100, 200));
    EXPECT_NEAR(Last(rec).spanAngle, 270.0, 1e-12);
    // Equal radials: the whole ellipse.
    dc.Arc(0, 0, 100, 100, 100, 50, 100, 50);
    EXPECT_NEAR(Last(rec).spanAngle, 360.0, 1e-12);
}

TEST(DCShapes, RectanglesAreNormalisedWithCurrentPenAndBrush)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    SetViewMapping(dc);
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.Rectangle(2000, 4000, 4000, 2000);
    // Corners given in either order are sorted: x 2000..4000 maps to 100..200, and y 4000..2000
    // maps to 400..500.
    EXPECT_EQ(Last(rec).rect, CRect(100, 400, 200, 500));
    EXPECT_EQ(Last(rec).brush.color, RGB(255, 0, 0));
    dc.SelectStockObject(NULL_BRUSH);
    const CPoint tri[3] = {{0, 0}, {12000, 0}, {0, 12000}};
    dc.Polygon(tri, 3);
    // Points keep their order; y flips, so logical 0 is pixel 600.
    EXPECT_EQ(Last(rec).points, (std::vector<CPoint>{{0, 600}, {600, 600}, {0, 0}}));
    EXPECT_EQ(Last(rec).brush.style, BS_NULL);
}

TEST(DCState, SaveAndRestoreBringBackMappingObjectsAndClip)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    // Save levels count from 1, and each SaveDC returns the new depth.
    const int level1 = dc.SaveDC();
    SetViewMapping(dc);
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.IntersectClipRect(0, 0, 6000, 6000);
    const int level2 = dc.SaveDC();
    EXPECT_EQ(level1, 1);
    EXPECT_EQ(level2, 2);
    dc.SetMapMode(MM_TEXT);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectClipRgn(nullptr);

    // -1 restores the newest state, the one saved at level 2.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetCurrentPen().lopnColor, RGB(255, 0, 0));
    CRect clip;
    dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 6000, 6000));
    dc.MoveTo(0, 0);
    dc.LineTo(100, 100);
    ASSERT_TRUE(Last(rec).clip.has_value());
    // The clip, given as 0..6000 logical units, is stored in device pixels: x 0..300 and y
    // 300..600.
    EXPECT_EQ(Last(rec).clip->boundingRect(), QRect(0, 300, 300, 300));

    // Restoring level 1 brings back the state from before the mapping, pen, alignment and clip
    // were changed, and drops every level above it.
    EXPECT_TRUE(dc.RestoreDC(level1));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_FALSE(dc.RestoreDC(1));     // nothing saved any more
    dc.LineTo(5, 5);
    EXPECT_FALSE(Last(rec).clip.has_value());
}

TEST(DCState, ClipRectanglesIntersectAndExclude)
{
    CRecordingBackend rec(200, 200);
    CDC dc(&rec);
    dc.IntersectClipRect(10, 10, 110, 110);
    // The results follow the GDI region codes: 2 for a simple rectangle, 3 once a hole makes the
    // region complex, and 1 when the intersection is empty.
    EXPECT_EQ(dc.IntersectClipRect(50, 50, 150, 150), 2);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(50, 50, 110, 110));
    EXPECT_EQ(dc.ExcludeClipRect(60, 60, 70, 70), 3);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 5, 5), 1);
}

TEST(DCText, DrawTextPlacesLinesByFlags)
{
    CRecordingBackend rec;
    CDC dc(&rec);
    LOGFONT lf;
    lf.lfHeight = -10;                          // 5 px per char, 8 up, 2 down, lines of 10
    CFont f;
    f.CreateFontIndirect(&lf);
    dc.SelectObject(&f);

    CRect r(0, 0, 100, 50);
    dc.DrawText("ab", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(Last(rec).text, QString("ab"));
    // "ab" is 10 pixels wide, so centring it in 100 gives 45. A 10 pixel line centred in 50 starts
    // at 20, with the baseline 8 lower.
    EXPECT_NEAR(Last(rec).origin.x(), 45, kPixelTol);
    EXPECT_NEAR(Last(rec).origin.y(), 20 + 8, kPixelTol);
    ASSERT_TRUE(Last(rec).clip.has_value());    // clipped to the rectangle

    rec.Clear();
    const int h = dc.DrawText("&Open\nthe file", &r, DT_RIGHT | DT_NOCLIP);
    // Two lines of 10 pixels each; the return value is the height of the text drawn.
    EXPECT_EQ(h, 20);
    ASSERT_EQ(rec.Records().size(), 2u);
    // The single & is a prefix and is removed. "Open" is 20 pixels wide, so right alignment in 100
    // puts it at x 80.
    EXPECT_EQ(rec.Records()[0].text, QString("Open"));
    EXPECT_NEAR(rec.Records()[0].origin.x(), 80, kPixelTol);
    // The second line's baseline is one line plus the ascent down: 10 + 8.
    EXPECT_NEAR(rec.Records()[1].origin.y(), 18, kPixelTol);
    EXPECT_FALSE(rec.Records()[0].clip.has_value());

    rec.Clear();
    dc.DrawText("a&&b", &r, DT_NOPREFIX);
    EXPECT_EQ(Last(rec).text, QString("a&&b"));
    dc.DrawText("a&&b", &r, 0);
    // Without DT_NOPREFIX a doubled & becomes one.
    EXPECT_EQ(Last(rec).text, QString("a&b"));

    rec.Clear();
    CRect narrow(0, 0, 40, 10);
    dc.DrawText("one two three", &narrow, DT_WORDBREAK);    // 7 chars = 35 px per line at most
    ASSERT_EQ(rec.Records().size(), 2u);
    EXPECT_EQ(rec.Records()[0].text, QString("one two"));
    EXPECT_EQ(rec.Records()[1].text, QString("three"));

    CRect calc(0, 0, 0, 0);
    rec.Clear();
    // DT_CALCRECT measures without drawing: the widest line, "abcdef", is 30 pixels, and two lines
    // are 20 high.
    dc.DrawText("abc\nabcdef", &calc, DT_CALCRECT);
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(calc, CRect(0, 0, 30, 20));
}

TEST(DCRaster, NotXorPenDrawnTwiceRestoresTheImage)
{
    EnsureApplication();
    CImageDC dc(120, 90);
    CBrush grey(RGB(128, 160, 200));
    dc.SelectObject(&grey);
    dc.Ellipse(10, 10, 100, 80);
    dc.TextOut(5, 5, "Rubber");
    // Copied, since GetImage returns the live image that later drawing changes.
    const QImage before = dc.GetImage().copy();

    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    dc.SelectObject(&dotted);
    dc.SelectStockObject(NULL_BRUSH);
    // NOT-XOR with the same pen twice cancels out, so drawing the band again restores every pixel,
    // text and fill included.
    dc.SetROP2(R2_NOTXORPEN);
    const auto band = [&] {
        dc.Rectangle(20, 15, 90, 70);
        dc.MoveTo(20, 15);
        dc.LineTo(90, 70);
        dc.LineTo(20, 70);
    };
    band();
    EXPECT_NE(dc.GetImage(), before);
    band();
    EXPECT_EQ(dc.GetImage(), before);

    // White 1-pixel XOR pen (placement preview) behaves alike.
    CPen white(PS_SOLID, 0, RGB(255, 255, 255));
    dc.SelectObject(&white);
    dc.SetROP2(R2_XORPEN);
    const CPoint pts[4] = {{5, 5}, {60, 40}, {110, 5}, {5, 5}};
    dc.Polyline(pts, 4);
    EXPECT_NE(dc.GetImage(), before);
    dc.Polyline(pts, 4);
    EXPECT_EQ(dc.GetImage(), before);
}

TEST(DCRaster, LinesCoverTheirPixelsAndClipHolds)
{
    EnsureApplication();
    // A new image starts white and the default pen is black.
    CImageDC dc(50, 50);
    dc.IntersectClipRect(0, 0, 25, 50);
    dc.MoveTo(5, 10);
    // The line runs to x 45, but the clip ends before x 25.
    dc.LineTo(45, 10);
    const QImage& img = dc.GetImage();
    EXPECT_EQ(img.pixel(5, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(24, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(25, 10), qRgb(255, 255, 255));   // clipped
    dc.SelectClipRgn(nullptr);
    dc.FillSolidRect(CRect(30, 30, 40, 35), RGB(0, 0, 255));
    EXPECT_EQ(img.pixel(30, 30), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(39, 34), qRgb(0, 0, 255));
    // Fills leave out the right and bottom edges, so x 40 stays white.
    EXPECT_EQ(img.pixel(40, 34), qRgb(255, 255, 255));
}

// A small frame drawing (labels, arrows, support, rotated text) rendered to
// PNG, PDF and SVG through the same drawing function, for review.
namespace
{
// Draws the same frame in any backend, with the view mapping scaled to the given size; every
// selected object is restored before the function returns.
void DrawSample(CDC& dc, int width, int height)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(12000, 12000);
    dc.SetViewportOrg(0, height);
    dc.SetViewportExt(width, -height);
    // At 400 pixels across, 60 logical units make a 2 pixel pen.
    CPen thick(PS_SOLID, 60, RGB(0, 0, 128));
    CPen* oldPen = dc.SelectObject(&thick);
    const CPoint frame[4] = {{2000, 2000}, {2000, 9000}, {10000, 9000}, {10000, 2000}};
    dc.Polyline(frame, 4);
    CPen dash(PS_DASH, 0, RGB(180, 0, 0));
    dc.SelectObject(&dash);
    dc.MoveTo(2000, 5500);
    dc.LineTo(10000, 5500);
    CBrush green(RGB(0, 110, 0));
    CBrush* oldBrush = dc.SelectObject(&green);
    const CPoint arrow[3] = {{6000, 9000}, {5800, 9400}, {6200, 9400}};
    dc.Polygon(arrow, 3);
    dc.Ellipse(9800, 1800, 10200, 2200);
    dc.SelectObject(oldBrush);
    dc.Arc(1000, 1000, 3000, 3000, 3000, 2000, 1000, 2000);
    LOGFONT lf;
    lf.lfHeight = 400;
    lf.lfWeight = FW_EXTRABOLD;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_TT_ALWAYS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(6000, 9500, "q = 10 kN/m");
    // An escapement of 900 turns the height text by 90 degrees.
    lf.lfEscapement = lf.lfOrientation = 900;
    CFont rotated;
    rotated.CreateFontIndirect(&lf);
    dc.SelectObject(&rotated);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(1800, 5500, "h = 3.50 m");
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}
} // namespace

TEST(DCOutput, SampleDrawingRendersToPngPdfAndSvg)
{
    EnsureApplication();
    {
        CImageDC dc(400, 400);
        DrawSample(dc, 400, 400);
        int dark = 0;
        const QImage& img = dc.GetImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(dark, 500);
        // The frame's left column is navy where the mapping puts it: x = 2000/30.
        EXPECT_EQ(img.pixel(67, 200), qRgb(0, 0, 128));
        // Written to the working directory so the files can be looked at.
        ASSERT_TRUE(dc.SavePng("sample-drawing.png"));
    }
    {
        QPdfWriter pdf(QStringLiteral("sample-drawing.pdf"));
        pdf.setResolution(300);
        CPainterDC dc(&pdf);
        // The page width is used for both sizes, which keeps the 12000 x 12000 world square on the
        // page.
        DrawSample(dc, pdf.width(), pdf.width());
        dc.End();
    }
    EXPECT_GT(QFile("sample-drawing.pdf").size(), 1000);
    {
        QSvgGenerator svg;
        svg.setFileName(QStringLiteral("sample-drawing.svg"));
        svg.setSize(QSize(400, 400));
        svg.setViewBox(QRect(0, 0, 400, 400));
        CPainterDC dc(&svg);
        DrawSample(dc, 400, 400);
        dc.End();
    }
    QFile svg("sample-drawing.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The text is written into the SVG as text, so it can be searched for.
    EXPECT_TRUE(svg.readAll().contains("h = 3.50 m"));
}

TEST(DCOutput, RecordingReplaysIntoAPainter)
{
    EnsureApplication();
    CRecordingBackend rec(100, 100);
    CDC dc(&rec);
    CBrush blue(RGB(0, 0, 255));
    dc.SelectObject(&blue);
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(10, 10, 30, 30);
    CImageDC image(100, 100);
    // Replaying the records onto the image backend paints the blue rectangle with no outline.
    rec.Replay(*image.GetBackend());
    EXPECT_EQ(image.GetImage().pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(image.GetImage().pixel(50, 50), qRgb(255, 255, 255));
}

TEST(DCOutput, MetafilePlaysStretchedOntoTheFrameRectangle)
{
    // A 100 x 50 unit picture recorded as primitives; Close hands back the recording, here one
    // line and one text.
    CMetaFileDC meta(100, 50);
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    meta.SelectObject(&pen);
    meta.MoveTo(0, 0);
    meta.LineTo(100, 50);
    LOGFONT lf;
    lf.lfHeight = -10;
    CFont font;
    font.CreateFontIndirect(&lf);
    meta.SelectObject(&font);
    meta.SetTextAlign(TA_BASELINE);
    meta.TextOut(10, 40, "A");
    std::shared_ptr<CRecordingBackend> picture = meta.Close();
    ASSERT_EQ(picture->Records().size(), 2u);

    CRecordingBackend rec;
    CDC dc(&rec);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(100, -100);                      // 0.1 px per unit, y up
    dc.SetViewportOrg(0, 100);
    dc.IntersectClipRect(0, 0, 500, 1000);
    // x 100..500 maps to pixels 10..50, and y 900..700 maps to 100 - 90 = 10 through 100 - 70 =
    // 30, so the picture is scaled by 0.4 both ways.
    PlayMetaFile(dc, *picture, CRect(100, 900, 500, 700));   // 40 x 20 pixels at (10, 10)
    ASSERT_EQ(rec.Records().size(), 2u);
    // (0, 0) goes to (10, 10), and (100, 50) goes to (10 + 40, 10 + 20).
    EXPECT_EQ(rec.Records()[0].points, (std::vector<CPoint>{{10, 10}, {50, 30}}));
    EXPECT_EQ(rec.Records()[0].pen.width, 1);          // 2 px at 0.4
    // The text at (10, 40) goes to x 10 + 4 = 14 and y 10 + 16 = 26, and the 10 pixel font shrinks
    // to 4.
    EXPECT_NEAR(rec.Records()[1].origin.x(), 14.0, 1e-9);
    EXPECT_NEAR(rec.Records()[1].origin.y(), 26.0, 1e-9);
    EXPECT_NEAR(rec.Records()[1].font.pixelSize, 4.0, 1e-9);
    ASSERT_TRUE(rec.Records()[0].clip.has_value());    // the frame's clip holds
    // The clip of 0..500 by 0..1000 logical units is 50 by 100 pixels.
    EXPECT_EQ(rec.Records()[0].clip->boundingRect(), QRect(0, 0, 50, 100));
}

// The drawing object's entries, transform and primitives, checked on the
// recorded primitive stream (MM_TEXT: logical units are device pixels).

#include "DrawTestSupport.h"

#include "loads/ConNL.h"
#include "model/Geometry.h"

#include <cmath>
#include <limits>

namespace
{
// Pi from acos(-1), for the angles that the text and arc cases need.
const double kPi = std::acos(-1.0);

// A concentrated load with fixed components.
struct FixedLoad : public IQConLoad
{
    // The getters return these stored components, and selected is handed out by reference so the
    // drawing can write it.
    double fx, fz, my;
    bool selected = false;
    FixedLoad(double x, double z, double m) : fx(x), fz(z), my(m) {}
    double GetFx() const override { return fx; }
    double GetFz() const override { return fz; }
    double GetMy() const override { return my; }
    bool& GetSelected() override { return selected; }
};
} // namespace

TEST(Draw2D, SpringTemplateOfSixTeeth)
{
    EnsureApplication();
    const CTKDraw2D draw;
    // The zig-zag starts and ends on the axis at 0 and 240, with teeth alternating at x = ±50. The
    // first and last steps are 20 long and the inner ones 40, giving six teeth in eight points.
    const CdPoint expected[] = {{0, 0}, {50, 20}, {-50, 60}, {50, 100}, {-50, 140}, {50, 180}, {-50, 220}, {0, 240}};
    ASSERT_EQ(draw.GetSpringShape().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(draw.GetSpringShape()[i], expected[i]) << i;
}

TEST(Draw2D, MappingIsUnflippedForAnEvenNumberOfNegativeExtents)
{
    struct Case
    {
        int wx, wy, vx, vy;
        bool unflipped;
    };
    // Unflipped holds when the four extent signs multiply to a positive value. (1,-1,1,1) has one
    // negative and is flipped. (-1,1,1,-1) has two and is unflipped, even though neither axis pair
    // agrees on its own.
    for (const Case& c : {Case{1, 1, 1, 1, true}, Case{1, -1, 1, 1, false}, Case{-1, -1, 1, 1, true},
                          Case{1, 1, 1, -1, false}, Case{-1, 1, 1, -1, true}})
    {
        CDC dc;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(c.wx, c.wy);
        dc.SetViewportExt(c.vx, c.vy);
        EXPECT_EQ(CTKDraw2D::IsMappingUnflipped(&dc), c.unflipped) << c.wx << c.wy << c.vx << c.vy;
    }
}

TEST(Draw2D, EntriesDivideTheFactorsByTheZoomFactorAndRefuseAZeroZoom)
{
    RecordingDraw r;
    CSystem empty;
    // The symbol factor is scale[4] divided by the zoom: 0.1 / 2.0 = 0.05, as the check below
    // reads back.
    r.scale[4] = 0.1;
    r.draw.DrawSystem(&r.dc, &empty, r.scale, &r.options, 2.0, TRUE);
    EXPECT_DOUBLE_EQ(r.draw.GetScale(CTKDraw2D::scaleSymbol), 0.05);
    EXPECT_DOUBLE_EQ(r.draw.GetZoom(), 2.0);
    // A symbol of size 40 (the linkage square's half side) becomes 2 units.
    r.draw.DrawSquareSymbol(&r.dc, CdPoint(100, 100), RGB(0, 0, 0));
    const auto rects = r.OfKind(SDrawRecord::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // A half side of 2 puts the corner at 100 - 2 = 98, and the full side of 4 is checked within
    // one unit.
    EXPECT_EQ(rects[0].rect.left, 98);
    EXPECT_EQ(rects[0].rect.top, 98);
    EXPECT_NEAR(rects[0].rect.Width(), 4, 1);

    // A zero, negative or non-finite zoom factor draws nothing and keeps
    // the values of the last call.
    for (double zoom : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        // The backend is cleared so that only records from this refused call count.
        r.backend.Clear();
        SDisplayOptions all;
        // bOrigin is set so that an accepted call would both draw an origin and store the flag.
        // The empty record stream and the still-false option therefore show that the call was
        // refused outright.
        all.bOrigin = true;
        r.draw.DrawSystem(&r.dc, &empty, r.scale, &all, zoom, TRUE);
        EXPECT_TRUE(r.Records().empty()) << zoom;
        EXPECT_DOUBLE_EQ(r.draw.GetScale(CTKDraw2D::scaleSymbol), 0.05) << zoom;
        EXPECT_FALSE(r.draw.GetOptions().bOrigin) << zoom;
    }
}

TEST(Draw2D, PointAtDistanceAndScaleRotateTranslate)
{
    CdPoint out;
    // Coincident points give the start point itself.
    PointAtDistance(&out, CdPoint(1, 2), CdPoint(1, 2), 5.0);
    EXPECT_EQ(out, CdPoint(1, 2));
    // The direction (3,4) already has length 5, so the point lands on (3,4). A negative distance
    // goes the opposite way, to x = -3.
    PointAtDistance(&out, CdPoint(0, 0), CdPoint(3, 4), 5.0);
    EXPECT_NEAR(out.x, 3.0, 1e-12);
    EXPECT_NEAR(out.y, 4.0, 1e-12);
    PointAtDistance(&out, CdPoint(0, 0), CdPoint(3, 4), -5.0);
    EXPECT_NEAR(out.x, -3.0, 1e-12);

    CdPoint p(1, 0);
    // (1,0) is scaled to (2,0), turned 90 degrees to (0,2), then moved to (10,12), so scaling
    // comes before the translation.
    ScaleRotateTranslate(p, 2.0, kPi / 2, CdPoint(10, 10));
    EXPECT_NEAR(p.x, 10.0, 1e-12);
    EXPECT_NEAR(p.y, 12.0, 1e-12);
}

TEST(Draw2D, BottomAlignedLinesStackUpwards)
{
    RecordingDraw r;
    // The font height is kept to check that the context gets its own font back afterwards.
    const LONG heightBefore = r.dc.GetCurrentFont().lfHeight;
    LOGFONT font = r.draw.GetGrConsts().m_fontLoad;
    font.lfHeight = 100;
    r.draw.DrawLabel(&r.dc, CdPoint(500, 500), 0.0, "A\nB", TA_LEFT | TA_BOTTOM, font, RGB(0, 0, 255));
    const auto texts = r.OfKind(SDrawRecord::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[1].text, "B");
    EXPECT_EQ(texts[0].color, RGB(0, 0, 255));
    const QPointF a = TextReference(texts[0], TA_LEFT | TA_BOTTOM);
    const QPointF b = TextReference(texts[1], TA_LEFT | TA_BOTTOM);
    EXPECT_NEAR(a.x(), 500, 1e-6);
    EXPECT_NEAR(a.y(), 500, 1e-6);
    EXPECT_NEAR(b.x(), 500, 1e-6);
    // The first line sits on the anchor and B stands one font height (100) above it, so the lines
    // are laid upwards in text order.
    EXPECT_NEAR(b.y(), 400, 1e-6);
    // The context's alignment, colour and font are restored.
    EXPECT_EQ(r.dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(r.dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(r.dc.GetCurrentFont().lfHeight, heightBefore);
}

TEST(Draw2D, TextsThatWouldStandUpsideDownAreTurnedAndTheirAlignmentMirrored)
{
    struct Case
    {
        double angle;
        UINT align;
        LONG escapement;
        UINT written;
    };
    // Escapement is in tenths of a degree. 135, 180 and 270 degrees are turned by adding 180,
    // giving 3150, 3600 and 4500 without wrapping, while 0, 90 and -45 keep their angle. A turned
    // text has left and right, and top and bottom, mirrored, so its anchor stays at (1000,1000).
    const Case cases[] = {
        {0.0, TA_LEFT | TA_TOP, 0, TA_LEFT | TA_TOP},
        {3 * kPi / 4, TA_LEFT | TA_TOP, 3150, TA_RIGHT | TA_BOTTOM},
        {kPi / 2, TA_RIGHT | TA_BOTTOM, 900, TA_RIGHT | TA_BOTTOM},
        {3 * kPi / 2, TA_RIGHT | TA_BOTTOM, 4500, TA_LEFT | TA_TOP},
        {kPi, TA_CENTER | TA_BASELINE, 3600, TA_CENTER | TA_BASELINE},
        {-kPi / 4, TA_CENTER | TA_BOTTOM, -450, TA_CENTER | TA_BOTTOM},
    };
    for (const Case& c : cases)
    {
        RecordingDraw r;
        r.draw.DrawLabel(&r.dc, CdPoint(1000, 1000), c.angle, "Text", c.align, r.draw.GetGrConsts().m_fontLoad,
                         RGB(0, 0, 0));
        const auto texts = r.OfKind(SDrawRecord::Text);
        ASSERT_EQ(texts.size(), 1u) << c.angle;
        EXPECT_EQ(texts[0].font.lf.lfEscapement, c.escapement) << c.angle;
        EXPECT_EQ(texts[0].font.lf.lfOrientation, c.escapement) << c.angle;
        const QPointF ref = TextReference(texts[0], c.written);
        EXPECT_NEAR(ref.x(), 1000, 1e-6) << c.angle;
        EXPECT_NEAR(ref.y(), 1000, 1e-6) << c.angle;
    }
}

TEST(Draw2D, FontsAreScaledByTheSymbolFactorAndTurnedWithTheText)
{
    LOGFONT in;
    in.lfHeight = 130;
    in.lfWidth = 7;
    LOGFONT out;
    CTKDraw2D::ScaleFont(&out, in, 0.25, kPi / 6);
    EXPECT_EQ(out.lfHeight, 33);    // floor(32.5 + 0.5)
    // 7 * 0.25 = 1.75 rounds to 2, and pi/6 is 30 degrees, or 300 tenths.
    EXPECT_EQ(out.lfWidth, 2);
    EXPECT_EQ(out.lfEscapement, 300);
    EXPECT_EQ(out.lfOrientation, 300);
}

TEST(Draw2D, HorizontalForceComesFromTheSideOppositeToItsDirection)
{
    RecordingDraw r;
    r.options.bLoadValues = true;
    r.Store();
    const FixedLoad load(5.0, 0.0, 0.0);
    r.draw.DrawConcentratedLoad(&r.dc, &load, CdPoint(1000, 1000), 0.0, RGB(0, 0, 255));

    const auto heads = r.OfKind(SDrawRecord::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_TRUE(HasPoint(heads[0].points, 1000, 1000));
    // The tip is at the point of application, and the head's base is 80 back on the side the force
    // comes from, 20 to either side.
    EXPECT_TRUE(HasPoint(heads[0].points, 920, 980));
    EXPECT_TRUE(HasPoint(heads[0].points, 920, 1020));
    EXPECT_EQ(heads[0].brush.color, RGB(0, 0, 255));
    EXPECT_EQ(heads[0].pen.width, 10);

    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], CPoint(1000, 1000));
    // A force of +5 in x has its shaft on the negative-x side, running 400 back from the tip.
    EXPECT_EQ(lines[0].points[1], CPoint(600, 1000));

    // The value stands beside the tail: 50 below it, turned upright.
    const auto texts = r.OfKind(SDrawRecord::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The value is printed with two decimals.
    EXPECT_EQ(texts[0].text, "5.00");
    EXPECT_EQ(texts[0].font.lf.lfEscapement, 3600);
    const QPointF ref = TextReference(texts[0], TA_LEFT | TA_TOP);
    EXPECT_NEAR(ref.x(), 600, 0.5);
    EXPECT_NEAR(ref.y(), 1050, 0.5);
}

TEST(Draw2D, PureMomentDrawsArcCrossAndItsValueBesideTheArcStart)
{
    RecordingDraw r;
    r.options.bLoadValues = true;
    r.Store();
    const FixedLoad load(0.0, 0.0, -3.0);
    r.draw.DrawConcentratedLoad(&r.dc, &load, CdPoint(1000, 1000), 0.0, RGB(0, 0, 255));

    const auto arcs = r.OfKind(SDrawRecord::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The arc's bounding box starts at 1000 - 150, so its radius is 150 around the point.
    EXPECT_EQ(arcs[0].rect.left, 850);
    EXPECT_EQ(arcs[0].rect.top, 850);
    // From A (10 degrees) to B (170 degrees) counter-clockwise as seen: over the top.
    EXPECT_NEAR(arcs[0].startAngle, 10.0, 0.5);
    EXPECT_NEAR(arcs[0].spanAngle, 160.0, 0.5);
    // The head stands at A for a negative moment.
    const auto heads = r.OfKind(SDrawRecord::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    // A is at 10 degrees, with y subtracted because device y grows downwards.
    const CPoint a = CdPoint(1000 + 150 * std::cos(kPi / 18), 1000 - 150 * std::sin(kPi / 18)).ToCPoint();
    EXPECT_TRUE(HasPoint(heads[0].points, a.x, a.y));
    // The cross of a moment without force.
    EXPECT_EQ(r.OfKind(SDrawRecord::Polyline).size(), 2u);
    ASSERT_EQ(r.Texts().size(), 1u);
    // The moment of -3 is printed as its magnitude, "3.00".
    EXPECT_EQ(r.Texts()[0], "3.00");
}

TEST(Draw2D, ReferenceLineOnlyBesideLongEnoughMembersThatAreNoCables)
{
    RecordingDraw r;
    r.options.bReferenceLine = true;
    r.Store();
    r.draw.DrawMemberLine(&r.dc, CdPoint(0, 0), CdPoint(80, 0), RGB(0, 0, 0), false);
    // An 80-long member gets only its own width-20 line and no reference line.
    ASSERT_EQ(r.Records().size(), 1u);
    EXPECT_EQ(r.Records()[0].pen.width, 20);

    r.backend.Clear();
    r.draw.DrawMemberLine(&r.dc, CdPoint(0, 0), CdPoint(200, 0), RGB(0, 0, 0), true);
    // A cable of length 200 gets no reference line either.
    EXPECT_EQ(r.Records().size(), 1u);

    r.backend.Clear();
    r.draw.DrawMemberLine(&r.dc, CdPoint(0, 0), CdPoint(200, 0), RGB(0, 0, 0), false);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pen.style, PS_DASH);
    EXPECT_EQ(lines[1].pen.width, 1);
    EXPECT_EQ(lines[1].points[0], CPoint(40, 40));
    // The dashed reference line is inset 40 from each end and lies 40 beside the member, at y =
    // 40.
    EXPECT_EQ(lines[1].points[1], CPoint(160, 40));
}

TEST(Draw2D, ArcsUnderAMirroredMappingStayOnTheSameSide)
{
    // The same moment arc drawn into a y-up mapping with the flag cleared
    // covers the same side of the centre as seen on the device.
    RecordingDraw r;
    r.dc.SetMapMode(MM_ANISOTROPIC);
    r.dc.SetWindowExt(1000, 1000);
    r.dc.SetViewportExt(1000, -1000);
    // A negative viewport y extent flips the y axis, and the origin at 2000 keeps the drawing on
    // the device.
    r.dc.SetViewportOrg(0, 2000);
    CSystem empty;
    // Drawing the empty system stores zoom 1 and the cleared unflipped flag for the arc call that
    // follows. Its own records are discarded.
    r.draw.DrawSystem(&r.dc, &empty, r.scale, &r.options, 1.0, CTKDraw2D::IsMappingUnflipped(&r.dc));
    r.backend.Clear();
    r.draw.DrawMomentArc(&r.dc, CdPoint(1000, 1000), 0.0, true, RGB(255, 0, 0));
    const auto arcs = r.OfKind(SDrawRecord::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The ends A and B lie at smaller logical y than the centre, which is
    // below it as seen here; the arc runs between them through that side,
    // from 190 to 350 degrees as seen.
    EXPECT_NEAR(std::fmod(arcs[0].startAngle + 360.0, 360.0), 190.0, 0.5);
    EXPECT_NEAR(arcs[0].spanAngle, 160.0, 0.5);
}

TEST(Draw2D, OriginSymbolWithTwoAxes)
{
    RecordingDraw r;
    r.draw.DrawOrigin(&r.dc, CdPoint(500, 500), RGB(0, 0, 128));
    const auto ellipses = r.OfKind(SDrawRecord::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // The circle's box starts at 470, giving a radius of 30 around 500 with a white fill.
    EXPECT_EQ(ellipses[0].rect.left, 470);
    EXPECT_EQ(ellipses[0].brush.color, RGB(255, 255, 255));
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].points[0], CPoint(530, 500));
    // The x axis starts at the circle's edge, 530, and its shaft ends at 700.
    EXPECT_EQ(lines[0].points[1], CPoint(700, 500));
    EXPECT_TRUE(HasPoint(lines[1].points, 780, 500));
    // The second and fourth polylines reach the arrow tips 280 out, on x and on downward y.
    EXPECT_TRUE(HasPoint(lines[3].points, 500, 780));
}

// The reinforcement drawing of concrete design results, on hand-made
// results of a horizontal member 4 m long: the recorded primitives of the
// three forms, and one picture of all three rendered for review.

#include "DrawTestSupport.h"

#include "design/oenb4700/OENB4200MR1.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/ui/PainterBackend.h"

#include <QImage>

#include <algorithm>

namespace
{
// World (x, z) in m onto logical units: 100 units per metre, origin at (1000, 1000).
void SetMetreMapping(CTKDraw2D& draw)
{
    // With this mapping the member from 0 to 4 m spans x 1000 to 1400. An ordinate of As cm2 at 20
    // units per cm2 lands 20 times As above or below y 1000.
    draw.SetWorldAndDeviceRects(CdRect(-10, -10, 10, 10), CdRect(0, 0, 2000, 2000));
}

// Each added member gets two new nodes with ids 2i and 2i+1, so members never share nodes. All
// members use the one section and material made here.
struct SConcreteMembers
{
    CSystem sys;
    CCrossSection* section = new CCrossSection(&sys, 0, 0.18, 0.0054, "* RV", "30/60", 8, 0.0);
    CMaterial* mat = new CMaterial(&sys, 0, "Beton", "B 30", "OeNORM", "B4700", 3e7, 1.25e7, 1e-5, 25.0);

    SConcreteMembers()
    {
        sys.AddCrossSection(section);
        sys.AddMaterial(mat);
    }
    CMember* Add(double x0, double z0, double x1, double z1)
    {
        const int i = static_cast<int>(sys.GetMemberCount());
        auto* a = new CNode(&sys, 2 * i, "a", x0, z0);
        auto* b = new CNode(&sys, 2 * i + 1, "b", x1, z1);
        sys.AddNode(a);
        sys.AddNode(b);
        auto* m = new CMember(&sys, i, CString::Formatted("%d", i + 1), a, b, section, section, mat, 1, 1.0, CdPoint(),
                              CdPoint(), true, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        return m;
    }
};

// One sample, with units as the test messages use them. It holds the position along the member in
// m, top and bottom longitudinal amounts in cm2, shear in cm2/m, and the shifts of the top and
// bottom tension lines in m.
struct SValues
{
    double x, top, bottom, shear, shiftTop, shiftBottom;
};

// A designed result with samples at the given points; the governing values
// are the samples' largest.
template <class MR> void Fill(MR& r, int status, std::initializer_list<SValues> samples)
{
    // Init comes first, and the maxima then grow from what Init leaves. For kBeam the governing
    // values are top 4, bottom 5 and shear 3, which is why the texts read 4.00, 5.00 and 3.00.
    r.Init();
    r.SetStatus(status);
    for (const SValues& v : samples)
    {
        auto* s = new typename MR::SampleType;
        s->SetX(v.x);
        s->SetAsTop(v.top);
        s->SetAsBottom(v.bottom);
        s->SetAsShear(v.shear);
        s->SetShiftTop(v.shiftTop);
        s->SetShiftBottom(v.shiftBottom);
        r.AddSample(s);
        r.SetMaxAsTop(std::max(r.GetMaxAsTop(), v.top));
        r.SetMaxAsBottom(std::max(r.GetMaxAsBottom(), v.bottom));
        r.SetMaxAsShear(std::max(r.GetMaxAsShear(), v.shear));
    }
}

// A symmetric beam: top 4 cm2 at both ends, bottom 5 cm2 at mid-span, and shifts of 0.4 m with
// opposite signs at 1 m and 3 m.
const std::initializer_list<SValues> kBeam = {
    {0.0, 4.0, 0.0, 3.0, 0.0, 0.0}, {1.0, 1.0, 2.0, 1.5, 0.4, -0.4}, {2.0, 0.0, 5.0, 0.5, 0.0, 0.0},
    {3.0, 1.0, 2.0, 1.5, -0.4, 0.4}, {4.0, 4.0, 0.0, 3.0, 0.0, 0.0}};

// Store is called after the scales and switches are set. A test that changes the switches
// afterwards calls it again before drawing.
struct SConcreteDraw : RecordingDraw
{
    SConcreteDraw()
    {
        SetMetreMapping(draw);
        scale[CTKDraw2D::scaleReinforcement] = 20.0;
        scale[CTKDraw2D::scaleShearReinforcement] = 10.0;
        options.bDesign = true;
        options.bDesignValues = true;
        options.bLongitudinalReinforcement = true;
        options.bShearReinforcement = true;
        Store();
    }
    // Only polylines whose pen matches both colour and style are kept, so solid and dotted lines
    // of one colour stay apart.
    std::vector<SDrawRecord> Lines(COLORREF colour, int style) const
    {
        std::vector<SDrawRecord> out;
        for (const SDrawRecord& r : OfKind(SDrawRecord::Polyline))
            if (r.pen.color == colour && r.pen.style == style)
                out.push_back(r);
        return out;
    }
    std::vector<CPoint> Points(COLORREF colour, int style) const
    {
        std::vector<CPoint> out;
        for (const SDrawRecord& r : Lines(colour, style))
            out.insert(out.end(), r.points.begin(), r.points.end());
        return out;
    }
    // The text must match exactly, leading spaces included, and be written in the given colour.
    bool HasText(const QString& text, COLORREF colour) const
    {
        for (const SDrawRecord& r : OfKind(SDrawRecord::Text))
            if (r.text == text && r.color == colour)
                return true;
        return false;
    }
    const CTKGrConsts& C() { return draw.GetGrConsts(); }
};
} // namespace

TEST(DrawConcrete, FirstOrderDiagramsFollowTheSamples)
{
    SConcreteDraw r;
    SConcreteMembers m;
    CMember* member = m.Add(0, 0, 4, 0);
    COENB4200MR1 result;
    Fill(result, 0, kBeam);
    r.draw.DrawConcreteResult(&r.dc, member, &result);

    const CTKGrConsts& c = r.C();
    const COLORREF blue = c.m_aDiagramColours.crReinforcement;
    // Top above the axis (-As), bottom below (+As), 20 units per cm2.
    const std::vector<CPoint> solid = r.Points(blue, PS_SOLID);
    // Top at the start: 4 cm2 times 20 is 80 units above the axis, giving y 920. Bottom at 2 m: x
    // = 1000 + 200 = 1200, and 5 times 20 is 100 below, giving y 1100.
    EXPECT_TRUE(HasPoint(solid, 1000, 920)) << "top at the start, 4 cm2";
    EXPECT_TRUE(HasPoint(solid, 1200, 1100)) << "bottom at mid-span, 5 cm2";
    // The diagram closes on the axis at the end node, x 1400, even though the top amount there is
    // 4.
    EXPECT_TRUE(HasPoint(solid, 1400, 1000)) << "back to the end node";
    for (const SDrawRecord& line : r.Lines(blue, PS_SOLID))
        EXPECT_EQ(line.pen.width, 10);
    // The shifted tension lines are dotted: the top one moved by the shift.
    const std::vector<CPoint> dotted = r.Points(c.m_aDiagramColours.crShiftedReinforcement, PS_DOT);
    // Top at 1 m, 1 cm2, shifted 0.4 m: x = 1000 + 140 = 1140 and y = 1000 - 20 = 980. Bottom at 3
    // m, 2 cm2, shifted 0.4 m: x = 1340 and y = 1040.
    EXPECT_TRUE(HasPoint(dotted, 1140, 980)) << "sample at 1 m shifted by 0.4 m";
    EXPECT_TRUE(HasPoint(dotted, 1340, 1040)) << "bottom of the sample at 3 m shifted by 0.4 m";
    // Shear on the top side, 10 units per cm2/m.
    const std::vector<CPoint> shear = r.Points(c.m_aDiagramColours.crShearReinforcement, PS_SOLID);
    // Shear at 10 units per cm2/m: 3 at the start is y 970, and 0.5 at 2 m is y 995.
    EXPECT_TRUE(HasPoint(shear, 1000, 970));
    EXPECT_TRUE(HasPoint(shear, 1200, 995));
    // The governing amounts.
    EXPECT_TRUE(r.HasText("  4.00 cm2", blue));
    EXPECT_TRUE(r.HasText("  5.00 cm2", blue));
    EXPECT_TRUE(r.HasText("   3.00 cm2/m", c.m_aDiagramColours.crShearReinforcement));
}

TEST(DrawConcrete, GoverningBucklingDrawsRectanglesAndNoShiftedLines)
{
    SConcreteDraw r;
    SConcreteMembers m;
    CMember* member = m.Add(0, 0, 4, 0);
    COENB4200MR1 result;
    Fill(result, 0, kBeam);
    // The top maximum is raised above every sample. The rectangle at 6 times 20 is 120 units, so y
    // is 880 at both x 1000 and x 1400, and no sample ordinate appears.
    result.SetMaxAsTop(6.0);
    result.SetBucklingGoverning(true);
    r.draw.DrawConcreteResult(&r.dc, member, &result);
    const CTKGrConsts& c = r.C();
    const std::vector<CPoint> solid = r.Points(c.m_aDiagramColours.crReinforcement, PS_SOLID);
    EXPECT_TRUE(HasPoint(solid, 1000, 880));
    EXPECT_TRUE(HasPoint(solid, 1400, 880));
    EXPECT_FALSE(HasPoint(solid, 1200, 1000 - 0)) << "no sample ordinates";
    EXPECT_TRUE(r.Points(c.m_aDiagramColours.crShiftedReinforcement, PS_DOT).size() <= 2u);
}

TEST(DrawConcrete, FailedResultIsRedWithAnExclamationOnly)
{
    SConcreteDraw r;
    SConcreteMembers m;
    CMember* member = m.Add(0, 0, 4, 0);
    COENB4200MR1 result;
    // A failed status draws the member in the failed colour, draws no reinforcement or shear
    // diagram, and writes only one text, the exclamation mark.
    Fill(result, kOenR1MaximumExceeded, kBeam);
    r.draw.DrawConcreteResult(&r.dc, member, &result);
    const CTKGrConsts& c = r.C();
    const COLORREF red = c.m_clrDesign.crDesignFailed;
    EXPECT_FALSE(r.Lines(red, PS_SOLID).empty()) << "the member line";
    EXPECT_TRUE(r.Lines(c.m_aDiagramColours.crReinforcement, PS_SOLID).empty());
    EXPECT_TRUE(r.Lines(c.m_aDiagramColours.crShearReinforcement, PS_SOLID).empty());
    ASSERT_EQ(r.Texts().size(), 1u);
    EXPECT_TRUE(r.HasText("!", red));
}

TEST(DrawConcrete, GroupDrawsOnlyTheSoundResultsParts)
{
    SConcreteDraw r;
    SConcreteMembers m;
    CMember* member = m.Add(0, 0, 4, 0);
    COENB4200MR1 top, bottom;
    Fill(top, 0, kBeam);
    // The bottom result fails, with 90 cm2 at mid-span. Every reinforcement point must sit on or
    // above the axis, which shows that none of its bottom diagram is drawn.
    Fill(bottom, kOenR1MaximumExceeded, {{0, 0, 0, 0, 0, 0}, {2.0, 0, 90.0, 0, 0, 0}, {4.0, 0, 0, 0, 0, 0}});
    r.draw.DrawConcreteGroupResult(&r.dc, member, &top, &bottom);
    const CTKGrConsts& c = r.C();
    const std::vector<CPoint> solid = r.Points(c.m_aDiagramColours.crReinforcement, PS_SOLID);
    EXPECT_TRUE(HasPoint(solid, 1000, 920)) << "the top part from T";
    for (const CPoint& p : solid)
        EXPECT_LE(p.y, 1000) << "no bottom part from the failed B";
    // The sound top result keeps the member in the plain diagram colour while the failure still
    // shows as an exclamation mark.
    EXPECT_FALSE(r.Lines(c.m_clrDiagram, PS_SOLID).empty()) << "the member stays black: T was designed";
    EXPECT_TRUE(r.HasText("!", c.m_clrDesign.crDesignFailed));
}

TEST(DrawConcrete, SecondOrderWritesItsTextsWithoutTheSwitches)
{
    SConcreteDraw r;
    // With both switches off and stored, the second-order form still writes its governing amounts
    // but draws no diagram lines in its colour.
    r.options.bLongitudinalReinforcement = false;
    r.options.bShearReinforcement = false;
    r.Store();
    SConcreteMembers m;
    CMember* member = m.Add(0, 0, 4, 0);
    COENB4200MR2 result;
    Fill(result, 0, kBeam);
    r.draw.DrawConcreteResultR2(&r.dc, member, &result);
    const CTKGrConsts& c = r.C();
    EXPECT_TRUE(r.HasText("  4.00 cm2", c.m_aDiagramColours.crReinforcement2));
    EXPECT_TRUE(r.HasText("  5.00 cm2", c.m_aDiagramColours.crReinforcement2));
    EXPECT_TRUE(r.Lines(c.m_aDiagramColours.crReinforcement2, PS_SOLID).empty()) << "no diagram without a switch";
}

TEST(DrawConcrete, ThreeFormsRendered)
{
    EnsureApplication();
    SConcreteMembers m;
    CMember* first = m.Add(-7.5, 0, -2.5, 0);
    CMember* second = m.Add(-2.5, 0, 2.5, 0);
    // The group member is inclined, falling 1 m over 5 m, so the picture also shows the diagrams
    // on a sloping axis.
    CMember* group = m.Add(2.5, 0, 7.5, -1.0);
    COENB4200MR1 r1, top, bottom;
    COENB4200MR2 r2;
    const std::initializer_list<SValues> beam = {{0.0, 4.0, 0.0, 3.0, 0, 0},   {1.25, 1.0, 2.0, 1.5, 0.5, -0.5},
                                                 {2.5, 0.0, 5.0, 0.5, 0, 0},   {3.75, 1.0, 2.0, 1.5, -0.5, 0.5},
                                                 {5.0, 4.0, 0.0, 3.0, 0, 0}};
    Fill(r1, 0, beam);
    Fill(r2, 0, beam);
    Fill(top, 0, beam);
    Fill(bottom, 0, {{0.0, 0, 1.0, 2.0, 0, 0}, {2.55, 0, 7.0, 1.0, 0, 0}, {5.1, 0, 1.0, 2.0, 0, 0}});

    // A window of 12800 by 8000 onto 1280 by 800 pixels gives 10 logical units per pixel. The
    // world of 16 by 10 m maps to 800 units, or 80 pixels, per metre.
    CImageDC dc(1280, 800);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(12800, 8000);
    dc.SetViewportExt(1280, 800);
    dc.SetBkMode(TRANSPARENT);
    CTKDraw2D draw;
    draw.SetWorldAndDeviceRects(CdRect(-8.0, -5.0, 8.0, 5.0), CdRect(0, 0, 12800, 8000));
    const double zoom = 0.1;
    // Two entries are 200 and 150 times the zoom of 0.1, that is 20 and 15.
    double scale[8] = {1, 1, 1, 1, 0.1, 200.0 * zoom, 150.0 * zoom, 1};
    SDisplayOptions o;
    o.bDesign = true;
    o.bDesignValues = true;
    o.bLongitudinalReinforcement = true;
    o.bShearReinforcement = true;
    CSystem empty;
    draw.DrawSystem(&dc, &empty, scale, &o, zoom, CTKDraw2D::IsMappingUnflipped(&dc));
    draw.DrawConcreteResult(&dc, first, &r1);
    draw.DrawConcreteResultR2(&dc, second, &r2);
    draw.DrawConcreteGroupResult(&dc, group, &top, &bottom);
    // The picture is saved for review. Then pixels are counted only where they match the
    // reinforcement colour exactly in red, green and blue, so blended edge pixels do not count.
    ASSERT_TRUE(dc.SavePng("concrete-reinforcement.png"));
    const QImage image = dc.GetImage();
    const CTKGrConsts& c = draw.GetGrConsts();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            blue += qRed(p) == GetRValue(c.m_aDiagramColours.crReinforcement) &&
                    qGreen(p) == GetGValue(c.m_aDiagramColours.crReinforcement) &&
                    qBlue(p) == GetBValue(c.m_aDiagramColours.crReinforcement);
        }
    EXPECT_GT(blue, 500) << "the diagrams left ink";
}

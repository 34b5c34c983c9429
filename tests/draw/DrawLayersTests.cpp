// The layers of the drawing object on recorded primitive streams: structure,
// supports and springs, loads, first-order results, grid and rubber band.

#include "DrawTestSupport.h"
#include "SampleStructure.h"

#include "draw/IQDrawGrid.h"
#include "draw/IQRubberBandSource.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/MemberR1.h"
#include "results/MemberR2.h"
#include "results/EigenValueRS.h"
#include "results/LoadCaseRS.h"
#include "results/MemberRS.h"
#include "results/SampleRS.h"
#include "results/EigenValueRDyn.h"
#include "results/LoadCaseRDyn.h"
#include "results/MemberRDyn.h"
#include "results/SampleRDyn.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
const double kPi = std::acos(-1.0);

// World (x, z) in m onto logical units: 100 units per metre, origin at
// (1000, 1000).
void SetMetreMapping(CTKDraw2D& draw)
{
    draw.SetWorldAndDeviceRects(CdRect(-10, -10, 10, 10), CdRect(0, 0, 2000, 2000));
}

int CountPen(const std::vector<SDrawRecord>& records, int width, COLORREF colour)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SDrawRecord& r) {
        return r.kind == SDrawRecord::Polyline && r.pen.width == width && r.pen.color == colour;
    }));
}

struct FixedReactions : public IQSupportR1
{
    double n, q, m;
    FixedReactions(double n_, double q_, double m_) : n(n_), q(q_), m(m_) {}
    double GetN() const override { return n; }
    double GetQ() const override { return q; }
    double GetM() const override { return m; }
};

// A square raster of the given spacing in m, not rotated.
struct SquareGrid : public IQDrawGrid
{
    double spacing;
    explicit SquareGrid(double s) : spacing(s) {}
    CdPoint WorldToGrid(const CdPoint& w) const override { return CdPoint(w.x / spacing, w.y / spacing); }
    CdPoint GridToWorld(const CdPoint& g) const override { return CdPoint(g.x * spacing, g.y * spacing); }
};

struct TwoMembers : public IQRubberBandSource
{
    int GetNodeCount() const override { return 3; }
    CdPoint GetNodePoint(int i) const override { return CdPoint(i, i == 1 ? -1.0 : 0.0); }
    int GetMemberCount() const override { return 3; }
    void GetMemberNodes(int i, int& a, int& b) const override
    {
        a = i;
        b = i == 2 ? 7 : i + 1;     // the third refers to a missing node
    }
};
} // namespace

TEST(DrawStructure, NodesAreDottedOnlyInsideAStraightRunAndLabelledOnce)
{
    RecordingDraw r;
    SetMetreMapping(r.draw);
    CSystem sys;
    auto* section = new CCrossSection(&sys, 0, 1e-3, 1e-5, "IPE", "200", CS_KIND_I, 0.0);
    sys.AddCrossSection(section);
    auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    sys.AddMaterial(mat);
    CNode* a = new CNode(&sys, 0, "A", 0, 0);
    CNode* b = new CNode(&sys, 1, "B", 2, 0);
    CNode* c = new CNode(&sys, 2, "C", 4, 0);
    for (CNode* n : {a, b, c})
        sys.AddNode(n);
    auto member = [&](int i, CNode* s, CNode* e) {
        sys.AddMember(new CMember(&sys, i, CString::Formatted("%d", i + 1), s, e, section, section, mat, 1, 1.0,
                                  CdPoint(), CdPoint(), true, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    };
    member(0, a, b);
    member(1, b, c);

    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    // A straight run of two collinear members: one dot at the middle node.
    auto dots = r.OfKind(SDrawRecord::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].rect.CenterPoint(), CPoint(1200, 1000));

    // The dotted middle node of the straight run is labelled once, not by
    // both member ends and the dot.
    r.backend.Clear();
    r.options.bNodeNames = true;
    r.Store();
    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    {
        const auto texts = r.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("B")), 1);
        EXPECT_EQ(CountPen(r.Records(), 10, RGB(0, 0, 0)), 3);   // A, B, C
    }

    // An L-shaped corner instead: no dot; with a third member at B the node
    // number still appears once, at the first member end that reaches B.
    CNode* d = new CNode(&sys, 3, "D", 2, -2);
    sys.AddNode(d);
    member(2, b, d);
    r.backend.Clear();
    r.options.bNodeNames = false;
    r.options.bNodeNumbers = true;
    r.Store();
    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    EXPECT_TRUE(r.OfKind(SDrawRecord::Ellipse).empty());
    const auto texts = r.Texts();
    for (const char* number : {"[ 0 ]", "[ 1 ]", "[ 2 ]", "[ 3 ]"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString(number)), 1) << number;
    // One leader line of length 100 at -45 degrees per node.
    EXPECT_EQ(CountPen(r.Records(), 10, RGB(0, 0, 0)), 4);
    // A second drawing labels every node again.
    r.backend.Clear();
    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    EXPECT_EQ(CountPen(r.Records(), 10, RGB(0, 0, 0)), 4);
}

// Labels with nothing to say leave no leader tick behind; values that round
// to zero are written without a sign.
TEST(DrawStructure, LeadersOnlyForNodeLabelsWithTextAndNoNegativeZero)
{
    RecordingDraw r;
    SetMetreMapping(r.draw);
    CSystem sys;
    auto* section = new CCrossSection(&sys, 0, 1e-3, 1e-5, "IPE", "200", CS_KIND_I, 0.0);
    sys.AddCrossSection(section);
    auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    sys.AddMaterial(mat);
    // Two members that are horizontal to the shown digits, one rising and
    // one falling by a hair; a free node that belongs to no member.
    CNode* a = new CNode(&sys, 0, "A", -0.0001, 0);
    CNode* b = new CNode(&sys, 1, "B", 3, 1e-7);
    CNode* c = new CNode(&sys, 2, "C", 0, 3);
    CNode* e = new CNode(&sys, 3, "E", 3, 3 - 1e-7);
    CNode* d = new CNode(&sys, 4, "D", 0, -0.0004);
    for (CNode* n : {a, b, c, e, d})
        sys.AddNode(n);
    sys.AddMember(new CMember(&sys, 0, "1", a, b, section, section, mat, 1, 1.0, CdPoint(), CdPoint(), true, false, 0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    sys.AddMember(new CMember(&sys, 1, "2", c, e, section, section, mat, 1, 1.0, CdPoint(), CdPoint(), true, false, 0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    const int leaderWidth = 10;
    const COLORREF leaderColour = RGB(0, 0, 0);

    // No node label switched on: no leader at any member end or node.
    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    EXPECT_EQ(CountPen(r.Records(), leaderWidth, leaderColour), 0);
    EXPECT_TRUE(r.Texts().empty());

    // Coordinates and member angles: four member ends and the free node carry
    // a text and a leader each.
    r.options.bNodeCoordinates = true;
    r.options.bMemberAngle = true;
    r.Store();
    r.draw.DrawSystem(&r.dc, &sys, r.scale, &r.options, 1.0, TRUE);
    EXPECT_EQ(CountPen(r.Records(), leaderWidth, leaderColour), 5);
    const auto texts = r.Texts();
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QStringLiteral("-0.0"))) << t.toStdString();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("( 0.000, 0.000 )")), 2);   // A and D
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const QString& t) { return t.trimmed() == QStringLiteral("0.00°"); }),
              2);
}

TEST(DrawStructure, HingeAndLinkageSymbolsOfTheSampleFrame)
{
    RecordingDraw r;
    SampleStructure s(false);
    SetMetreMapping(r.draw);
    r.draw.DrawSystem(&r.dc, &s.sys, r.scale, &r.options, 1.0, TRUE);
    // The full hinge at (9, -4): a white circle of radius 40 with pen 20.
    bool found = false;
    for (const SDrawRecord& e : r.OfKind(SDrawRecord::Ellipse))
        if (e.rect.CenterPoint() == CPoint(1900, 600) && e.pen.width == 20 && e.brush.color == RGB(255, 255, 255))
            found = e.rect.Width() >= 79 && e.rect.Width() <= 81;
    EXPECT_TRUE(found);
    // "phi" beside the support that holds only the rotation, at (70, 70).
    const auto texts = r.OfKind(SDrawRecord::Text);
    auto phi = std::find_if(texts.begin(), texts.end(), [](const SDrawRecord& t) { return t.text == "phi"; });
    ASSERT_NE(phi, texts.end());
    const QPointF ref = TextReference(*phi, TA_LEFT | TA_TOP);
    EXPECT_NEAR(ref.x(), 1300 + 70, 1.0);
    EXPECT_NEAR(ref.y(), 300 + 70, 1.0);
}

TEST(DrawStructure, SelectedOnlyWithNothingSelectedDrawsOnlyTheOrigin)
{
    RecordingDraw r;
    SampleStructure s;
    SetMetreMapping(r.draw);
    r.options.bSelectedOnly = true;
    r.options.bOrigin = true;
    r.options.bLoads = true;
    r.options.bShow1 = true;
    r.options.bM1 = true;
    r.options.bReactions1 = true;
    r.draw.DrawSystem(&r.dc, &s.sys, r.scale, &r.options, 1.0, TRUE);
    r.draw.DrawLoadCase(&r.dc, s.lc, r.scale, &r.options, 1.0, TRUE);
    // The origin: one circle and four lines.
    EXPECT_EQ(r.OfKind(SDrawRecord::Ellipse).size(), 1u);
    EXPECT_EQ(r.OfKind(SDrawRecord::Polyline).size(), 4u);
    EXPECT_EQ(r.Records().size(), 5u);
}

TEST(DrawSupports, HatchingStrokesOfSupportAndSpringGround)
{
    RecordingDraw r;
    const COLORREF red = RGB(255, 0, 0);
    r.draw.DrawGroundHatch(&r.dc, CdPoint(500, 500), 0.0, 0.0, 120, 100, red);
    EXPECT_EQ(CountPen(r.Records(), 10, red), 11);
    EXPECT_EQ(CountPen(r.Records(), 20, red), 1);
    // Every stroke stays within the band and runs at 45 degrees.
    for (const SDrawRecord& line : r.OfKind(SDrawRecord::Polyline))
    {
        if (line.pen.width != 10)
            continue;
        const int dx = line.points[1].x - line.points[0].x;
        const int dy = line.points[1].y - line.points[0].y;
        EXPECT_EQ(-dx, dy);
        for (const CPoint& p : line.points)
            EXPECT_TRUE(p.x >= 380 && p.x <= 620 && p.y >= 500 && p.y <= 600);
    }
    r.backend.Clear();
    r.draw.DrawGroundHatch(&r.dc, CdPoint(500, 500), 0.0, 0.0, 80, 80, red);
    EXPECT_EQ(CountPen(r.Records(), 10, red), 8);
}

TEST(DrawSupports, RollerWithASpringAcrossAndSelectedColourOnlyOnTheSymbol)
{
    RecordingDraw r;
    r.options.bSupportNumbers = true;
    r.Store();
    SetMetreMapping(r.draw);
    CSystem sys;
    CNode* n = new CNode(&sys, 0, "1", 0, 0);
    sys.AddNode(n);
    auto* support = new CSupport(&sys, 0, "S", n, 2, 1, 0, 100, 0, 0, 0.0);
    sys.AddSupport(support);
    support->SetSelected(true);
    r.draw.DrawSupport(&r.dc, support);
    const COLORREF selected = RGB(255, 162, 29);
    // The roller's ground line at 150 and its hatching's line at 190.
    bool line150 = false, line190 = false;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        if (l.pen.width == 20 && l.pen.color == selected && l.points[0].y == l.points[1].y)
        {
            line150 = line150 || l.points[0].y == 1150;
            line190 = line190 || l.points[0].y == 1190;
        }
    EXPECT_TRUE(line150);
    EXPECT_TRUE(line190);
    // The spring in x is turned by a quarter turn: it runs along the first
    // axis from the node to its ground at 320.
    bool springFoot = false;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        springFoot = springFoot || (l.pen.width == 10 && l.pen.color == selected && HasPoint(l.points, 1320, 1000));
    EXPECT_TRUE(springFoot);
    const auto texts = r.OfKind(SDrawRecord::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "[ 0 ]");
    EXPECT_EQ(texts[0].color, RGB(255, 0, 0));
}

TEST(DrawSupports, SettledSupportIsDrawnAtItsDisplacedPlace)
{
    RecordingDraw r;
    r.scale[0] = 1000.0;
    r.Store();
    SetMetreMapping(r.draw);
    SampleStructure s(false);
    CSuppSettlementSL settle(s.lc, 0, "s", s.supports[0], 0.01, 0.0, 0.0);
    r.draw.DrawDisplacedSupport(&r.dc, &settle, RGB(0, 128, 0));
    // The clamp line of the clamped support at (0, 0): from (10, 50) to (10, -50) around the node.
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points[0], CPoint(1010, 1050));
    EXPECT_EQ(lines[0].points[1], CPoint(1010, 950));
    EXPECT_EQ(lines[0].pen.color, RGB(0, 128, 0));
}

TEST(DrawLoads, NothingWithoutTheLoadSwitch)
{
    RecordingDraw r;
    SampleStructure s;
    SetMetreMapping(r.draw);
    r.options.bLoadValues = true;
    r.draw.DrawLoadCase(&r.dc, s.lc, r.scale, &r.options, 1.0, TRUE);
    EXPECT_TRUE(r.Records().empty());
}

TEST(DrawLoads, TrapezoidalLoadsOfAnyMagnitudeHaveTheSameHeight)
{
    // A uniform global load on a horizontal member, downwards (alpha = 90
    // degrees): the base line 300 above the member, the ordinates 300 more,
    // the arrows at both ends pointing down towards the member.
    for (double q : {5.0, 500.0})
    {
        RecordingDraw r;
        r.options.bLoads = true;
        r.options.bLoadValues = true;
        SetMetreMapping(r.draw);
        SampleStructure s(false);
        s.lc->AddGTrapezML(new CGTrapezML(s.lc, 0, "q", s.members[1], 0.0, 0.0, 6.0, 0.0, q, q, 0.0, 0.0,
                                          SampleStructure::HalfPi(), true));
        r.draw.DrawLoadCase(&r.dc, s.lc, r.scale, &r.options, 1.0, TRUE);
        const auto lines = r.OfKind(SDrawRecord::Polyline);
        ASSERT_FALSE(lines.empty());
        const SDrawRecord& outline = lines[0];
        ASSERT_EQ(outline.points.size(), 5u);
        // Member 1 runs from (0, -4) to (6, -4): logical y 600.
        EXPECT_TRUE(HasPoint(outline.points, 1000, 300, 1)) << q;
        EXPECT_TRUE(HasPoint(outline.points, 1000, 0, 1)) << q;
        EXPECT_TRUE(HasPoint(outline.points, 1600, 0, 1)) << q;
        EXPECT_EQ(outline.pen.color, RGB(0, 64, 192));
        const auto heads = r.OfKind(SDrawRecord::Polygon);
        ASSERT_EQ(heads.size(), 2u);
        EXPECT_TRUE(HasPoint(heads[0].points, 1000, 300, 1));
        EXPECT_TRUE(HasPoint(heads[0].points, 980, 220, 1));
        const auto texts = r.Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], QString::number(q, 'f', 2));
    }
}

TEST(DrawLoads, SelectedLoadInTheSelectionColourAndEveryKindDrawn)
{
    RecordingDraw r;
    r.options.bLoads = true;
    r.options.bLoadValues = true;
    SetMetreMapping(r.draw);
    SampleStructure s;
    s.lc->GetGTrapezMLPtr(0)->SetSelected(true);
    r.draw.DrawLoadCase(&r.dc, s.lc, r.scale, &r.options, 1.0, TRUE);
    const COLORREF selected = RGB(255, 162, 29);
    EXPECT_GT(CountPen(r.Records(), 10, selected), 2);
    EXPECT_EQ(CountPen(r.Records(), 10, RGB(0, 64, 192)), 0);
    // Temperature texts of the English fallback, the mass texts and the
    // lack-of-fit cross in the load colour.
    const auto texts = r.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8("20.00 °C")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8("10.00 °C/m")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("0.50 t/m")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("1.50")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("2.00")), texts.end());
    // Projectors of the projected load: four dotted lines.
    int dotted = 0;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        dotted += l.pen.style == PS_DOT;
    EXPECT_EQ(dotted, 4);
}

TEST(DrawResults, MomentOrdinatesOfASimpleBeamThroughTheTransform)
{
    // A simple beam of 6 m under 10 kN/m: M = q L^2 / 8 = 45 kNm at midspan,
    // drawn as the vector (0, M f) from the axis point, f = 2 units per kNm.
    RecordingDraw r;
    SetMetreMapping(r.draw);
    CSystem beam;
    CFirstOrderAnalyses analyses;
    beam.SetAnalyses(&analyses);
    auto* section = new CCrossSection(&beam, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0);
    beam.AddCrossSection(section);
    auto* mat = new CMaterial(&beam, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    beam.AddMaterial(mat);
    CNode* a = new CNode(&beam, 0, "1", 0, 0);
    CNode* b = new CNode(&beam, 1, "2", 6, 0);
    beam.AddNode(a);
    beam.AddNode(b);
    auto* m = new CMember(&beam, 0, "1", a, b, section, section, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0,
                          false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    beam.AddMember(m);
    beam.AddSupport(new CSupport(&beam, 0, "A", a, 1, 1, 0, 0, 0, 0, 0));
    beam.AddSupport(new CSupport(&beam, 1, "B", b, 0, 1, 0, 0, 0, 0, 0));
    CLCGroup* g = beam.AddLCGroup(new CLCGroup(&beam, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&beam, g, "LC", 1.0, false, false);
    g->AddLoadCase(lc);
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m, 0, 0, 6, 0, 10, 10, 0, 0, SampleStructure::HalfPi(), true));
    ASSERT_EQ(lc->GetR1(1.0)->GetStatus(), 0);

    r.options.bShow1 = true;
    r.options.bM1 = true;
    r.options.bMinMax1 = true;
    r.options.bReactions1 = true;
    r.scale[3] = 2.0;
    r.draw.DrawLoadCase(&r.dc, lc, r.scale, &r.options, 1.0, TRUE);

    // The polygon is drawn segment by segment in the moment pen, from the
    // start node along the ordinates back to the end node.
    std::vector<CPoint> diagram;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        if (l.pen.color == RGB(255, 0, 0) && l.pen.width == 10)
            diagram.insert(diagram.end(), l.points.begin(), l.points.end());
    ASSERT_FALSE(diagram.empty());
    EXPECT_EQ(diagram.front(), CPoint(1000, 1000));
    EXPECT_EQ(diagram.back(), CPoint(1600, 1000));
    const IQMemberR1* result = lc->GetR1(1.0)->GetMemberR1(0);
    const double mid = std::fabs(result->GetMaxM()) > std::fabs(result->GetMinM()) ? result->GetMaxM()
                                                                                    : result->GetMinM();
    EXPECT_NEAR(std::fabs(mid), 45.0, 1e-6);
    EXPECT_TRUE(HasPoint(diagram, 1300, static_cast<int>(std::lround(1000 + mid * 2.0)), 1));

    const auto texts = r.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::asprintf("M: %.2f kNm", mid)), texts.end());
    // Reactions: 30 kN at each support, drawn as magnitudes.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("30.00")), 2);
}

TEST(DrawResults, NegativeReactionPointsBackFromTheFarEnd)
{
    RecordingDraw r;
    SetMetreMapping(r.draw);
    CSystem sys;
    CNode* n = new CNode(&sys, 0, "1", 0, 0);
    sys.AddNode(n);
    auto* support = new CSupport(&sys, 0, "S", n, 1, 1, 1, 0, 0, 0, 0.0);
    sys.AddSupport(support);
    const FixedReactions reaction(-5.0, 0.0, 0.0);
    r.draw.DrawSupportReactions(&r.dc, support, &reaction);
    // cN = node + (270, 0), eN = cN + (200, 0): the head sits at eN and
    // points back towards the node.
    const auto heads = r.OfKind(SDrawRecord::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_TRUE(HasPoint(heads[0].points, 1470, 1000));
    EXPECT_TRUE(HasPoint(heads[0].points, 1390, 980));
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.width, 15);
    ASSERT_EQ(r.Texts().size(), 1u);
    EXPECT_EQ(r.Texts()[0], "5.00");
}

TEST(DrawResults, ResultsWithAnInvalidStatusDrawNothing)
{
    RecordingDraw r;
    SetMetreMapping(r.draw);
    SampleStructure s(false);
    // No load at all: the analysis reports status 3.
    r.options.bShow1 = true;
    r.options.bM1 = true;
    r.options.bReactions1 = true;
    r.draw.DrawLoadCase(&r.dc, s.lc, r.scale, &r.options, 1.0, TRUE);
    EXPECT_NE(s.lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_TRUE(r.Records().empty());
}

TEST(DrawGrid, DotsAreThinnedToFivePixelsAndTheLoopEndsForDegenerateSpacings)
{
    // Raster columns 2 pixels apart: every third column, at multiples of 3.
    RecordingDraw r;
    r.draw.SetWorldAndDeviceRects(CdRect(0, 0, 100, 100), CdRect(0, 0, 200, 200));
    r.dc.IntersectClipRect(0, 0, 60, 60);
    const SquareGrid grid(1.0);
    r.draw.DrawGrid(&r.dc, &grid);
    std::set<int> columns;
    for (const SDrawRecord& p : r.OfKind(SDrawRecord::Pixel))
    {
        ASSERT_FALSE(p.points.empty());
        columns.insert(p.points[0].x);
        EXPECT_EQ(p.color, RGB(16, 16, 16));
    }
    ASSERT_FALSE(columns.empty());
    for (int x : columns)
        EXPECT_EQ(x % 6, 0) << x;
    EXPECT_TRUE(columns.count(0) && columns.count(6));
    // The origin cross: two lines of 5 pixels.
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, RGB(8, 8, 16));

    // Spacings too small to measure, or zero, still end.
    for (double spacing : {1e-9, 0.0})
    {
        RecordingDraw d;
        d.draw.SetWorldAndDeviceRects(CdRect(0, 0, 100, 100), CdRect(0, 0, 200, 200));
        d.dc.IntersectClipRect(0, 0, 60, 60);
        const SquareGrid tiny(spacing);
        d.draw.DrawGrid(&d.dc, &tiny);
        EXPECT_LE(d.OfKind(SDrawRecord::Pixel).size(), 9u) << spacing;
    }
}

TEST(DrawGrid, RubberBandIsDrawnInXorAndSkipsMembersOfMissingNodes)
{
    RecordingDraw r;
    SetMetreMapping(r.draw);
    const TwoMembers band;
    for (int pass = 0; pass < 2; ++pass)
        r.draw.DrawRubberBand(&r.dc, &band, CdPoint(1, 0), r.scale, &r.options, 1.0, TRUE);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 4u);
    for (const SDrawRecord& l : lines)
    {
        EXPECT_EQ(l.rop2, R2_XORPEN);
        EXPECT_EQ(l.pen.color, RGB(255, 255, 255));
        EXPECT_EQ(l.pen.width, 1);
    }
    EXPECT_EQ(lines[0].points[0], CPoint(1100, 1000));
    EXPECT_EQ(lines[0].points[1], CPoint(1200, 900));
    EXPECT_EQ(r.dc.GetROP2(), R2_COPYPEN);
}

namespace
{
// A simple beam of 6 m, pinned at A and on a roller at B, with a load-case
// group of two load cases: 10 kN/m down and 5 kN/m up.
struct GroupBeam
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLCGroup* group = nullptr;

    GroupBeam()
    {
        sys.SetAnalyses(&analyses);
        auto* section = new CCrossSection(&sys, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(section);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        CNode* a = new CNode(&sys, 0, "1", 0, 0);
        CNode* b = new CNode(&sys, 1, "2", 6, 0);
        sys.AddNode(a);
        sys.AddNode(b);
        auto* m = new CMember(&sys, 0, "1", a, b, section, section, mat, 4, 1.0, CdPoint(), CdPoint(), true, false,
                              0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        sys.AddSupport(new CSupport(&sys, 0, "A", a, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", b, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        int n = 0;
        for (double q : {10.0, -5.0})
        {
            auto* lc = new CLoadCase(&sys, group, CString::Formatted("LC%d", n + 1), 1.0, false, false);
            group->AddLoadCase(lc);
            lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m, 0, 0, 6, 0, q, q, 0, 0, SampleStructure::HalfPi(), true));
            ++n;
        }
    }
};
} // namespace

TEST(DrawEnvelopes, MaximaSolidMinimaDottedWithTheirTextsAndSupportValues)
{
    GroupBeam beam;
    ASSERT_EQ(beam.group->GetR1()->GetStatus(), 0);
    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.envelope1.bShow = true;
    r.options.envelope1.abMember[3 * 8] = true;     // maximum M
    r.options.envelope1.abMember[3 * 11] = true;    // minimum M
    r.options.envelope1.bMinMax = true;
    r.options.envelope1.bReactions = true;
    r.options.envelope1.abSupport[3 * 1] = true;        // maximum Q
    r.options.envelope1.abSupport[9 + 3 * 1] = true;    // minimum Q
    r.options.envelope1.abSupport[3 * 0 + 1] = true;    // Q at maximum N: needs X restrained
    r.draw.DrawLoadCaseGroup(&r.dc, beam.group, r.scale, &r.options, 1.0, TRUE);

    int solid = 0, dotted = 0;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        if (l.pen.color == RGB(255, 0, 0))
        {
            solid += l.pen.style == PS_SOLID && l.pen.width == 10;
            dotted += l.pen.style == PS_DOT && l.pen.width == 1;
        }
    // Each curve: from the start node over the samples to the end node.
    EXPECT_GT(solid, 2);
    EXPECT_EQ(solid, dotted);

    const auto texts = r.Texts();
    const IQSPMemberR1* m = beam.group->GetR1()->GetSPMemberR1(0);
    EXPECT_GT(m->GetMaxM(), 0.0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::asprintf("MY: %.2f kNm", m->GetMaxM())), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::asprintf("MY: %.2f kNm", m->GetMinM())), texts.end());
    // Each support: the maximum and minimum Q in two bold lines, maximum on
    // top; the Q at the N extreme, an accompanying value in the normal
    // weight, only at A, the support that holds X.
    const IQSPSupportR1* a = beam.group->GetR1()->GetSPSupportR1(0);
    std::vector<QString> bold;
    int accompanying = 0;
    for (const SDrawRecord& t : r.OfKind(SDrawRecord::Text))
    {
        if (t.font.lf.lfWeight == 800)
            bold.push_back(t.text);
        else if (t.color == RGB(255, 0, 0))
            ++accompanying;
    }
    ASSERT_EQ(bold.size(), 4u);
    EXPECT_EQ(bold[0], QString::asprintf("%.2f", a->GetMaxQ()));
    EXPECT_EQ(bold[1], QString::asprintf("%.2f", a->GetMinQ()));
    EXPECT_EQ(accompanying, std::fabs(a->GetQAtMaxN()) > 1e-7 ? 1 : 0);
    const auto arcs = r.OfKind(SDrawRecord::Arc);
    EXPECT_TRUE(arcs.empty());
}

TEST(DrawMechanism, KinematicStructureDrawsItsPatternInAHeavyRedPen)
{
    // A beam on one pin only turns about it.
    GroupBeam beam;
    beam.sys.RemoveSupport(1);
    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bN1 = true;
    r.options.bMinMax1 = true;
    r.draw.DrawMechanism(&r.dc, &beam.sys, nullptr, r.scale, &r.options, 1.0, TRUE);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_FALSE(lines.empty());
    for (const SDrawRecord& l : lines)
    {
        EXPECT_EQ(l.pen.color, RGB(255, 0, 0));
        EXPECT_EQ(l.pen.width, 30);
    }
    // Only the deflection is drawn, with the user's extreme values; the
    // options of the call are back afterwards.
    const auto texts = r.Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("w: "); }),
              texts.end());
    EXPECT_TRUE(r.draw.GetOptions().bN1);
    EXPECT_FALSE(r.draw.GetOptions().bDeflection1);

    // A structure that is no chain draws nothing.
    GroupBeam stable;
    RecordingDraw s;
    s.draw.DrawMechanism(&s.dc, &stable.sys, nullptr, s.scale, &s.options, 1.0, TRUE);
    EXPECT_TRUE(s.Records().empty());
}

namespace
{
// A member rising at 45 degrees from (0, 0) to (3, -3) in a structure.
struct InclinedMember
{
    CSystem sys;
    CMember* member = nullptr;
    InclinedMember()
    {
        auto* section = new CCrossSection(&sys, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(section);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        CNode* a = new CNode(&sys, 0, "1", 0, 0);
        CNode* b = new CNode(&sys, 1, "2", 3, -3);
        sys.AddNode(a);
        sys.AddNode(b);
        member = new CMember(&sys, 0, "1", a, b, section, section, mat, 1, 1.0, CdPoint(), CdPoint(), true, false, 0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
    }
};

template <class TMember, class TSample>
void FillEndMoments(TMember& result, double length)
{
    auto* s0 = new TSample(0.0);
    s0->SetM(10.0);
    auto* s1 = new TSample(length);
    s1->SetM(-10.0);
    result.AddSample(s0);
    result.AddSample(s1);
    result.FindExtremes();
}
} // namespace

TEST(DrawResults, EndValueTextsOfFirstAndSecondOrderAndTheLinearisedAxialForce)
{
    InclinedMember m;
    const double length = m.member->GetLength();
    CMemberR1 first;
    FillEndMoments<CMemberR1, CSampleR1>(first, length);
    CMemberR2 second;
    FillEndMoments<CMemberR2, CSampleR2>(second, length);
    second.SetAxialForce(-50.0);

    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bM1 = r.options.bEndValues1 = true;
    r.options.bM2L = r.options.bEndValues2L = r.options.bNLin2L = r.options.bMinMax2L = true;
    r.Store();
    r.draw.DrawResultDiagram(&r.dc, m.member, &first);
    const auto firstTexts = r.OfKind(SDrawRecord::Text);
    ASSERT_EQ(firstTexts.size(), 2u);
    // pi/2 + alpha = 135 degrees stands upside down: written at 315.
    EXPECT_EQ(firstTexts[0].font.lf.lfEscapement, 3150);
    EXPECT_EQ(firstTexts[0].text, "10.00");
    EXPECT_EQ(firstTexts[1].text, "-10.00");

    r.backend.Clear();
    r.draw.DrawResultDiagramR2lin(&r.dc, m.member, &second);
    const auto texts = r.OfKind(SDrawRecord::Text);
    // pi/2 - alpha = 45 degrees in the second-order theories.
    auto end = std::find_if(texts.begin(), texts.end(), [](const SDrawRecord& t) { return t.text == "10.00"; });
    ASSERT_NE(end, texts.end());
    EXPECT_EQ(end->font.lf.lfEscapement, 450);
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const SDrawRecord& t) { return t.text == "N': -50.00 kN"; }),
              texts.end());
    // N': from the start node to the ordinate at 0 and at the member's length,
    // back to the end node, in its own colour.
    std::vector<CPoint> nLin;
    for (const SDrawRecord& l : r.OfKind(SDrawRecord::Polyline))
        if (l.pen.color == RGB(32, 32, 32))
            nLin.insert(nLin.end(), l.points.begin(), l.points.end());
    ASSERT_EQ(nLin.size(), 6u);
    EXPECT_EQ(nLin.front(), CPoint(1000, 1000));
    EXPECT_EQ(nLin.back(), CPoint(1300, 700));
    // The ordinate (0, -50) turned by minus the member angle: (-50 sin 45, -50 cos 45).
    EXPECT_TRUE(HasPoint(nLin, 1000 - 35, 1000 - 35, 1));
}

TEST(DrawModes, BucklingModeOfTheChosenEigenvalueAndNothingForAStaleIndex)
{
    InclinedMember m;
    CLoadCaseRS results;
    results.SetStatus(0);
    CEigenValueRS* mode = results.AddEigenValue(CMatrix<double>(1, 1), 2.5, 0.0, 1, 1);
    mode->SetMemberCount(1);
    auto* memberMode = new CMemberRS;
    memberMode->SetBucklingLength(2.0 * m.member->GetLength());
    memberMode->SetEpsilon(3.14159);
    memberMode->SetBucklingLoad(1234.5);
    for (double x : {0.0, m.member->GetLength() / 2, m.member->GetLength()})
    {
        auto* sample = new CSampleRS;
        sample->SetX(x);
        sample->SetW(x == 0.0 ? 0.0 : 0.01);
        memberMode->AddSample(sample);
    }
    mode->SetMember(0, memberMode);

    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bShowStability = true;
    r.options.bEffectiveLength = true;
    r.Store();
    r.draw.DrawBucklingModes(&r.dc, &m.sys, &results);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 96, 0));
    EXPECT_EQ(lines[0].pen.width, 10);
    // Only the Lk line above and the Lk/L line below.
    const auto texts = r.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], QString::asprintf("Lk = %.3f m", 2.0 * m.member->GetLength()));
    EXPECT_EQ(texts[1], "Lk/L = 2.000");

    // A view that kept index 1 from a run with more eigenvalues.
    for (int stale : {1, -1})
    {
        r.backend.Clear();
        r.options.nStabilityEigenvalue = stale;
        r.Store();
        r.draw.DrawBucklingModes(&r.dc, &m.sys, &results);
        EXPECT_TRUE(r.Records().empty()) << stale;
    }
}

TEST(DrawStructure, LinkagesBetweenDistantNodesAndReleases)
{
    // Two members meeting at (2, 0) through a linkage that releases z and
    // keeps x and the rotation (code 10), a single linkage at its point:
    // the release symbol beside the node; a linkage between nodes at
    // different places: a green square halfway.
    RecordingDraw r;
    SetMetreMapping(r.draw);
    CSystem sys;
    auto* section = new CCrossSection(&sys, 0, 1e-3, 1e-5, "IPE", "200", CS_KIND_I, 0.0);
    sys.AddCrossSection(section);
    auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    sys.AddMaterial(mat);
    CNode* n[5] = {new CNode(&sys, 0, "1", 0, 0), new CNode(&sys, 1, "2", 2, 0), new CNode(&sys, 2, "3", 2, 0),
                   new CNode(&sys, 3, "4", 4, 0), new CNode(&sys, 4, "5", 4, -2)};
    for (CNode* node : n)
        sys.AddNode(node);
    auto member = [&](int i, CNode* s, CNode* e) {
        sys.AddMember(new CMember(&sys, i, CString::Formatted("%d", i + 1), s, e, section, section, mat, 1, 1.0,
                                  CdPoint(), CdPoint(), true, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    };
    member(0, n[0], n[1]);
    member(1, n[2], n[3]);
    sys.AddLinkage(new CLinkage(&sys, 0, n[1], n[2], 1, 0, 1, 0, 0, 0, 0));
    sys.AddLinkage(new CLinkage(&sys, 1, n[3], n[4], 1, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(CTKDraw2D::GetRestraintCode(sys.GetLinkage(0)), 10);
    EXPECT_EQ(CTKDraw2D::GetRestraintCode(sys.GetLinkage(1)), 13);

    r.draw.DrawLinkages(&r.dc, &sys);
    const auto rects = r.OfKind(SDrawRecord::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].pen.color, RGB(0, 255, 0));
    EXPECT_EQ(rects[0].rect.CenterPoint(), CPoint(1400, 900));
    // The release: a white quadrilateral without outline, a dot and two
    // parallel lines of the linkage pen.
    const auto polygons = r.OfKind(SDrawRecord::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].pen.style, PS_NULL);
    EXPECT_EQ(polygons[0].brush.color, RGB(255, 255, 255));
    EXPECT_EQ(r.OfKind(SDrawRecord::Ellipse).size(), 1u);
    EXPECT_GE(CountPen(r.Records(), 20, RGB(0, 0, 0)), 2);
}

TEST(DrawResults, SecondOrderMomentsInTheirOwnColour)
{
    GroupBeam beam;
    IQLoadCase* lc = beam.group->GetLoadCase(0);
    IQLoadCaseR2* second = lc->GetR2(1.0);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->GetStatus() == 0 || second->GetStatus() == 1) << second->GetStatus();
    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bShow2 = true;
    r.options.bM2 = true;
    r.options.bReactions2 = true;
    r.draw.DrawLoadCase(&r.dc, lc, r.scale, &r.options, 1.0, TRUE);
    const COLORREF moment2 = RGB(128, 0, 0);
    EXPECT_GT(CountPen(r.Records(), 10, moment2), 3);
    // Only second order: no first-order colour.
    EXPECT_EQ(CountPen(r.Records(), 10, RGB(255, 0, 0)), 0);
    // The two vertical reactions of the second-order results, in the
    // reaction pen; no horizontal one.
    EXPECT_EQ(CountPen(r.Records(), 15, RGB(255, 0, 0)), 2);
}

TEST(DrawModes, ModeShapeOfTheChosenFrequencyAndNothingForAStaleIndex)
{
    InclinedMember m;
    CLoadCaseRDyn results;
    results.SetStatus(0);
    CEigenValueRDyn* mode = results.AddEigenValue(CMatrix<double>(1, 1), 4.0, 0.0, 1, 1);
    mode->SetMemberCount(1);
    auto* memberMode = new CMemberRDyn;
    for (double x : {0.0, m.member->GetLength()})
    {
        auto* sample = new CSampleRDyn;
        sample->SetX(x);
        sample->SetW(x == 0.0 ? 0.0 : 0.5);
        memberMode->AddSample(sample);
    }
    memberMode->InitExtremes(0.0, 0.0, 0.0);
    memberMode->UpdateExtremes(0.0, 0.5, 0.0);
    mode->SetMember(0, memberMode);

    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bShowDynamics = true;
    r.options.bMinMaxDynamics = true;
    r.scale[0] = 100.0;
    r.Store();
    r.draw.DrawModeShapes(&r.dc, &m.sys, &results);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 96, 0));
    // w = 0.5 at the end, 50 units at factor 100, turned by minus the member
    // angle (45 degrees).
    EXPECT_EQ(lines[0].points[0], CPoint(1000, 1000));
    EXPECT_TRUE(HasPoint(lines[0].points, 1300 + 35, 700 + 35, 1));
    // The extremes of a normalised mode, times 1000 as the report prints
    // them, and without a unit.
    const auto texts = r.Texts();
    EXPECT_EQ(texts.size(), 6u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("w: 500.000")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("phiy: 0.000")), 2);
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains("mm") || t.contains("rad")) << t.toStdString();

    for (int stale : {1, 7, -2})
    {
        r.backend.Clear();
        r.options.nDynamicsEigenvalue = stale;
        r.Store();
        r.draw.DrawModeShapes(&r.dc, &m.sys, &results);
        EXPECT_TRUE(r.Records().empty()) << stale;
    }
}

TEST(DrawModes, StabilityLayerDrawsOnlyCurrentResults)
{
    // A strut pinned at A, on a roller at B, pressed by a force at B.
    GroupBeam beam;
    CLoadCase* lc = beam.group->GetLoadCasePtr(0);
    lc->AddConNL(new CConNL(lc, 0, "P", beam.sys.GetNodeAt(1), -100.0, 0.0, 0.0));
    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.options.bShowStability = true;
    r.options.bEffectiveLength = true;
    r.Store();
    // Not computed yet: nothing, and no calculation started.
    r.draw.DrawLoadCase(&r.dc, lc, r.scale, &r.options, 1.0, TRUE);
    EXPECT_TRUE(r.Records().empty());
    EXPECT_FALSE(lc->IsRSValid());

    IQLoadCaseRS* rs = lc->GetRS();
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->GetStatus(), 0);
    ASSERT_TRUE(lc->IsRSValid());
    r.draw.DrawLoadCase(&r.dc, lc, r.scale, &r.options, 1.0, TRUE);
    EXPECT_GT(CountPen(r.Records(), 10, RGB(0, 96, 0)), 0);
    const auto texts = r.Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Lk = "); }),
              texts.end());
}

TEST(DrawStructure, PlasticHingesAreNumberedPerKind)
{
    GroupBeam beam;
    CNode* a = beam.sys.GetNodeAt(0);
    CNode* b = beam.sys.GetNodeAt(1);
    beam.sys.AddMomentPlasticHinge(
        new CMomentPlasticHinge(&beam.sys, 0, "M1", b, b, false, 12.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    beam.sys.AddNormalForcePlasticHinge(new CNormalForcePlasticHinge(&beam.sys, 0, "N1", a, a, false, 7.0, 0, 0, 0, 0));
    beam.sys.AddNormalForcePlasticHinge(new CNormalForcePlasticHinge(&beam.sys, 1, "N2", b, b, false, -3.0, 0, 0, 0, 0));
    RecordingDraw r;
    SetMetreMapping(r.draw);
    r.draw.DrawPlasticHinges(&r.dc, &beam.sys);
    const auto texts = r.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("FG 1")), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("FG 2")), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("12.50 kNm")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString(" 7.00 kN")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("-3.00 kN")), texts.end());
    // The moment hinge: a white circle of radius 60 at B in the hinge colour.
    bool circle = false;
    for (const SDrawRecord& e : r.OfKind(SDrawRecord::Ellipse))
        circle = circle || (e.rect.CenterPoint() == CPoint(1600, 1000) && e.pen.color == RGB(255, 0, 0) &&
                            e.brush.color == RGB(255, 255, 255) && e.rect.Width() >= 119 && e.rect.Width() <= 121);
    EXPECT_TRUE(circle);
    // The normal-force hinges: their two long sides in the pen of width 20.
    EXPECT_EQ(CountPen(r.Records(), 20, RGB(255, 0, 0)), 4);
}

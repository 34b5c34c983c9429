/*
 * Tests GenerateTruss, which fills the records with a truss of members in which each member owns
 * two node records, and records at one point are chained by linkages. Shape 0 is parallel, shape 1
 * runs from h1 at the left to h2 at the right, and shape 2 goes from h2 at both ends to h1 at
 * midspan. The lower chord lies on z 0, and heights go toward negative z. The suites name patterns
 * 0, 5 and 6 posts, 1 K, 3 Warren and 4 cross. Worked examples pin record order and supports,
 * gentest::STrussStatics solves the equilibrium, and the final tests cover the input checks and
 * ReadLengthList.
 */
#include "generator/SystemGenerator.h"
#include "generator/TrussInput.h"
#include "tests/generator/GeneratorTestSupport.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace
{
using Pairs = std::vector<std::pair<int, int>>;
constexpr double kTol = 1e-9;

Pairs MemberPairs(const CSystemGenerator& g)
{
    Pairs out;
    for (int i = 0; i < g.GetMembers().GetSize(); ++i)
        out.emplace_back(g.GetMembers()[i].nStart, g.GetMembers()[i].nEnd);
    return out;
}

Pairs LinkagePairs(const CSystemGenerator& g)
{
    Pairs out;
    for (int i = 0; i < g.GetLinkages().GetSize(); ++i)
        out.emplace_back(g.GetLinkages()[i].nNode0, g.GetLinkages()[i].nNode1);
    return out;
}

// Records of each point in order: (x, z) and the first and last record.
void ExpectPoint(const CSystemGenerator& g, int first, int last, double x, double z)
{
    for (int r = first; r <= last; ++r)
    {
        EXPECT_NEAR(g.GetNodes()[r].pt.x, x, kTol) << "record " << r;
        EXPECT_NEAR(g.GetNodes()[r].pt.y, z, kTol) << "record " << r;
    }
}

// Passes L / n as the field width, so all fields are equally wide, and a rotation of 0.
CSystemGenerator Truss(int shape, int pattern, UINT n, double L, double h1, double h2, bool mirror = false)
{
    CSystemGenerator g;
    g.GenerateTruss(shape, pattern, n, L / n, L, h1, h2, mirror, 0.0);
    return g;
}
} // namespace

// Each field adds a post, a lower chord, a diagonal from the foot to the next head, and an upper
// chord, so member 4k + 2 is field k's diagonal. A closing post makes nine members and 18 records.
// A point holding r records gets r - 1 linkages that chain them in order, giving 12 for the six
// points. Support 1 goes on record 13, the first record at (4, 0).
TEST(TrussPosts, WorkedExamplePattern0)
{
    const CSystemGenerator g = Truss(0, 0, 2, 4.0, 1.0, 1.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 18);
    ExpectPoint(g, 0, 2, 0, 0);
    ExpectPoint(g, 3, 4, 0, -1);
    ExpectPoint(g, 5, 8, 2, 0);
    ExpectPoint(g, 9, 12, 2, -1);
    ExpectPoint(g, 13, 14, 4, 0);
    ExpectPoint(g, 15, 17, 4, -1);
    EXPECT_EQ(MemberPairs(g),
              (Pairs{{0, 3}, {1, 5}, {2, 9}, {4, 10}, {6, 11}, {7, 13}, {8, 15}, {12, 16}, {14, 17}}));
    EXPECT_EQ(LinkagePairs(g), (Pairs{{0, 1},
                                      {1, 2},
                                      {3, 4},
                                      {5, 6},
                                      {6, 7},
                                      {7, 8},
                                      {9, 10},
                                      {10, 11},
                                      {11, 12},
                                      {13, 14},
                                      {15, 16},
                                      {16, 17}}));
    ASSERT_EQ(g.GetSupports().GetSize(), 2);
    EXPECT_EQ(g.GetSupports()[0].nNode, 0);
    EXPECT_EQ(g.GetSupports()[0].kindX, 1);
    EXPECT_EQ(g.GetSupports()[1].nNode, 13);
    EXPECT_EQ(g.GetSupports()[1].kindX, 0);
    EXPECT_EQ(g.GetSupports()[1].kindZ, 1);
    EXPECT_EQ(g.GetFieldCount(), 2);
    for (int i = 0; i < g.GetLinkages().GetSize(); ++i)
    {
        EXPECT_EQ(g.GetLinkages()[i].kindX, 1);
        EXPECT_EQ(g.GetLinkages()[i].kindZ, 1);
        EXPECT_EQ(g.GetLinkages()[i].kindPhiY, 0);
    }
}

// Pattern 5 reverses the second diagonal, so both diagonals meet at the head at x 2. The foot at x
// 4 holds records 13, 14 and 15, and its second linkage is listed as (15, 14).
TEST(TrussPosts, WorkedExamplePattern5)
{
    const CSystemGenerator g = Truss(0, 5, 2, 4.0, 1.0, 1.0);
    ExpectPoint(g, 5, 7, 2, 0);
    ExpectPoint(g, 8, 12, 2, -1);
    ExpectPoint(g, 13, 15, 4, 0);
    ExpectPoint(g, 16, 17, 4, -1);
    EXPECT_EQ(MemberPairs(g),
              (Pairs{{0, 3}, {1, 5}, {2, 8}, {4, 10}, {6, 11}, {7, 13}, {9, 15}, {12, 16}, {14, 17}}));
    EXPECT_EQ(LinkagePairs(g), (Pairs{{0, 1},
                                      {1, 2},
                                      {3, 4},
                                      {5, 6},
                                      {6, 7},
                                      {8, 9},
                                      {9, 10},
                                      {10, 11},
                                      {11, 12},
                                      {13, 14},
                                      {15, 14},
                                      {16, 17}}));
}

// Four fields give 4 · 4 + 1 = 17 members, 34 records, and 34 - 10 points = 24 linkages. Since
// larger y is lower, start.y > end.y means the diagonal climbs. Mirroring reverses this and starts
// each diagonal at a post head, as record 2 at -1.5 shows.
TEST(TrussPosts, ParallelFourFieldsRisingAndMirrored)
{
    const CSystemGenerator g = Truss(0, 0, 4, 8.0, 1.5, 1.5);
    EXPECT_EQ(g.GetNodes().GetSize(), 34);
    EXPECT_EQ(g.GetMembers().GetSize(), 17);
    EXPECT_EQ(g.GetLinkages().GetSize(), 24);
    EXPECT_EQ(g.GetSupports()[1].nNode, 29);
    for (int k = 0; k < 4; ++k)
    {
        const auto& d = g.GetMembers()[4 * k + 2];
        EXPECT_GT(g.GetNodes()[d.nStart].pt.y, g.GetNodes()[d.nEnd].pt.y) << "field " << k << " rises";
    }
    const CSystemGenerator m = Truss(0, 0, 4, 8.0, 1.5, 1.5, true);
    for (int k = 0; k < 4; ++k)
    {
        const auto& d = m.GetMembers()[4 * k + 2];
        EXPECT_LT(m.GetNodes()[d.nStart].pt.y, m.GetNodes()[d.nEnd].pt.y) << "field " << k << " falls";
    }
    EXPECT_NEAR(m.GetNodes()[2].pt.y, -1.5, kTol); // record 2 at the head of the first post
}

// With four fields, pattern 5 turns at the middle post. The diagonals of fields 1 and 2 meet at
// its foot, or at its head when mirrored. The pair (31, 30), or (32, 31) when mirrored, is listed
// in reverse record order.
TEST(TrussPosts, AlternatingMeetAtMiddlePostAndLastLinkage)
{
    const CSystemGenerator g = Truss(0, 5, 4, 8.0, 1.0, 1.0);
    const Pairs links = LinkagePairs(g);
    EXPECT_NE(std::find(links.begin(), links.end(), std::make_pair(31, 30)), links.end());
    // Fields 1 and 2 end and start at the foot of the middle post (x = 4).
    const auto& d1 = g.GetMembers()[6];
    const auto& d2 = g.GetMembers()[10];
    EXPECT_NEAR(g.GetNodes()[d1.nEnd].pt.x, 4.0, kTol);
    EXPECT_NEAR(g.GetNodes()[d1.nEnd].pt.y, 0.0, kTol);
    EXPECT_NEAR(g.GetNodes()[d2.nStart].pt.y, 0.0, kTol);

    const CSystemGenerator m = Truss(0, 5, 4, 8.0, 1.0, 1.0, true);
    const Pairs mlinks = LinkagePairs(m);
    EXPECT_NE(std::find(mlinks.begin(), mlinks.end(), std::make_pair(32, 31)), mlinks.end());
    EXPECT_NEAR(m.GetNodes()[m.GetMembers()[6].nEnd].pt.y, -1.0, kTol);
}

TEST(TrussPosts, TowardsMiddleRecordOrderAtMiddleFoot)
{
    const CSystemGenerator g = Truss(0, 6, 4, 8.0, 1.0, 1.0);
    // Foot of the middle post: end of LC(1), start of P(2), start of LC(2),
    // start of field 2's diagonal, end of field 1's diagonal.
    int first = -1;
    // The first record at (4, 0) anchors the check, and the four records after it must follow in
    // the order given.
    for (int r = 0; r < g.GetNodes().GetSize(); ++r)
        if (std::fabs(g.GetNodes()[r].pt.x - 4.0) < kTol && std::fabs(g.GetNodes()[r].pt.y) < kTol)
        {
            first = r;
            break;
        }
    ASSERT_GE(first, 0);
    EXPECT_EQ(g.GetMembers()[5].nEnd, first);        // LC(1)
    EXPECT_EQ(g.GetMembers()[8].nStart, first + 1);  // P(2)
    EXPECT_EQ(g.GetMembers()[9].nStart, first + 2);  // LC(2)
    EXPECT_EQ(g.GetMembers()[10].nStart, first + 3); // diagonal of field 2
    EXPECT_EQ(g.GetMembers()[6].nEnd, first + 4);    // diagonal of field 1
}

TEST(TrussPosts, TriangleRightAndLeftZero)
{
    // With a right height of 0, the chords meet at (10, 0), which is record 29 and carries support
    // 1. Post heights fall as 3 · (1 - x / 10); for example, x 2.5 gives 2.25.
    const CSystemGenerator g = Truss(1, 0, 4, 10.0, 3.0, 0.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 30);
    EXPECT_EQ(g.GetSupports()[1].nNode, 29);
    EXPECT_NEAR(g.GetNodes()[29].pt.x, 10.0, kTol);
    EXPECT_NEAR(g.GetNodes()[29].pt.y, 0.0, kTol);
    const double posts[4] = {3, 2.25, 1.5, 0.75};
    for (int k = 0; k < 4; ++k)
    {
        const auto& p = g.GetMembers()[4 * k];
        EXPECT_NEAR(-g.GetNodes()[p.nEnd].pt.y, posts[k], kTol);
    }

    // With a left height of 0, record 0 lies at (10, 0) and still takes support 0. The loop checks
    // orientation: posts run from head to foot, other members run left to right, and no diagonal
    // falls from a raised start onto the lower chord.
    const CSystemGenerator l = Truss(1, 0, 4, 10.0, 0.0, 3.0);
    EXPECT_NEAR(l.GetNodes()[0].pt.x, 10.0, kTol);
    EXPECT_NEAR(l.GetNodes()[0].pt.y, 0.0, kTol);
    EXPECT_EQ(l.GetSupports()[0].nNode, 0);
    for (int i = 0; i < l.GetMembers().GetSize(); ++i)
    {
        const CdPoint a = l.GetNodes()[l.GetMembers()[i].nStart].pt,
                      b = l.GetNodes()[l.GetMembers()[i].nEnd].pt;
        if (std::fabs(a.x - b.x) < kTol)
            EXPECT_LT(a.y, b.y) << "posts from top to bottom";
        else
            EXPECT_LT(a.x, b.x) << "members from left to right";
        if (std::fabs(a.x - b.x) > kTol && std::fabs(a.y - b.y) > kTol && std::fabs(a.y) > kTol &&
            std::fabs(b.y) < kTol)
            ADD_FAILURE() << "a diagonal falls from left to right";
    }
}

TEST(TrussPosts, SaddleOddFieldsAndZeroEnds)
{
    // The posts stand at x 0, 10/3, 20/3 and 10. At 10/3 the height is 1 + (3 - 1) · (10/3) / 5 =
    // 7/3, with the ridge at x 5.
    const CSystemGenerator g = Truss(2, 0, 3, 10.0, 3.0, 1.0);
    const double heights[4] = {1, 7.0 / 3.0, 7.0 / 3.0, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(-g.GetNodes()[g.GetMembers()[4 * k].nEnd].pt.y, heights[k], 1e-12);

    // An end height of 0 gives 13 members. At (10, 0) the upper chord's end, record 24, comes
    // before the lower chord's end, record 25, which takes support 1.
    const CSystemGenerator z = Truss(2, 0, 4, 10.0, 2.0, 0.0);
    ASSERT_EQ(z.GetNodes().GetSize(), 26);
    ASSERT_EQ(z.GetMembers().GetSize(), 13);
    EXPECT_NEAR(z.GetNodes()[24].pt.x, 10.0, kTol);
    EXPECT_EQ(z.GetMembers()[12].nEnd, 24); // UC(3) ends first at C
    EXPECT_EQ(z.GetMembers()[11].nEnd, 25); // then LC(3)
    EXPECT_EQ(LinkagePairs(z).back(), std::make_pair(25, 24));
    EXPECT_EQ(z.GetSupports()[1].nNode, 25);
}

TEST(TrussK, WorkedExampleAndCounts)
{
    // Each post is split at mid-height, and from there two diagonals run to the next foot and the
    // next head; the closing post stays whole. This gives 6n + 1 members for 2, 4 and 6 fields:
    // 13, 25 and 37. Support 1 goes on record 21 rather than 20, the first record at (4, 0).
    const CSystemGenerator g = Truss(0, 1, 2, 4.0, 2.0, 2.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 26);
    ExpectPoint(g, 0, 1, 0, 0);
    ExpectPoint(g, 2, 5, 0, -1);
    ExpectPoint(g, 6, 7, 0, -2);
    ExpectPoint(g, 8, 11, 2, 0);
    ExpectPoint(g, 12, 15, 2, -1);
    ExpectPoint(g, 16, 19, 2, -2);
    ExpectPoint(g, 20, 22, 4, 0);
    ExpectPoint(g, 23, 25, 4, -2);
    EXPECT_EQ(MemberPairs(g), (Pairs{{0, 2},
                                     {3, 6},
                                     {1, 8},
                                     {4, 9},
                                     {5, 16},
                                     {7, 17},
                                     {10, 12},
                                     {13, 18},
                                     {11, 20},
                                     {14, 21},
                                     {15, 23},
                                     {19, 24},
                                     {22, 25}}));
    EXPECT_EQ(g.GetSupports()[0].nNode, 0);
    EXPECT_EQ(g.GetSupports()[1].nNode, 21);

    const CSystemGenerator p = Truss(0, 1, 4, 8.0, 2.0, 2.0);
    EXPECT_EQ(p.GetNodes().GetSize(), 50);
    EXPECT_EQ(p.GetMembers().GetSize(), 25);
    EXPECT_EQ(p.GetLinkages().GetSize(), 36);
    EXPECT_EQ(p.GetSupports()[1].nNode, 45);
}

TEST(TrussK, TriangleBothSides)
{
    const CSystemGenerator r = Truss(1, 1, 3, 10.0, 3.0, 0.0);
    ASSERT_EQ(r.GetNodes().GetSize(), 30);
    EXPECT_EQ(r.GetSupports()[1].nNode, 29);
    EXPECT_NEAR(r.GetNodes()[29].pt.x, 10.0, kTol);

    const CSystemGenerator l = Truss(1, 1, 3, 10.0, 0.0, 3.0);
    ASSERT_EQ(l.GetNodes().GetSize(), 30);
    // When the left side is 0, support 0 goes on record 1, and the listed linkages pair each
    // record with the one before it.
    EXPECT_EQ(l.GetSupports()[0].nNode, 1);
    const Pairs links = LinkagePairs(l);
    for (const auto& p : Pairs{{25, 24}, {26, 25}, {28, 27}, {29, 28}})
        EXPECT_NE(std::find(links.begin(), links.end(), p), links.end()) << p.first << "-" << p.second;
}

TEST(TrussWarren, WorkedExampleAndMirrored)
{
    // Warren has no inner posts. Its upper points sit at x 1 and 3, and the diagonals zigzag to
    // the lower points at x 0, 2 and 4. Support 1 goes on record 18, the second of three at (4,
    // 0). Mirroring keeps every member pair but flips heights, and the supports follow the z 0
    // records, 3 and 21.
    const CSystemGenerator g = Truss(0, 3, 2, 4.0, 2.0, 2.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 22);
    ExpectPoint(g, 0, 2, 0, 0);
    ExpectPoint(g, 3, 4, 0, -2);
    ExpectPoint(g, 5, 8, 1, -2);
    ExpectPoint(g, 9, 12, 2, 0);
    ExpectPoint(g, 13, 16, 3, -2);
    ExpectPoint(g, 17, 19, 4, 0);
    ExpectPoint(g, 20, 21, 4, -2);
    const Pairs members{{0, 3},   {4, 5},   {1, 6},   {2, 9},   {7, 10}, {8, 13},
                        {11, 14}, {12, 17}, {15, 18}, {16, 21}, {19, 20}};
    EXPECT_EQ(MemberPairs(g), members);
    EXPECT_EQ(g.GetSupports()[1].nNode, 18);

    const CSystemGenerator m = Truss(0, 3, 2, 4.0, 2.0, 2.0, true);
    EXPECT_EQ(MemberPairs(m), members);
    ExpectPoint(m, 0, 2, 0, -2);
    ExpectPoint(m, 3, 4, 0, 0);
    ExpectPoint(m, 5, 8, 1, 0);
    ExpectPoint(m, 9, 12, 2, -2);
    ExpectPoint(m, 13, 16, 3, 0);
    ExpectPoint(m, 17, 19, 4, -2);
    ExpectPoint(m, 20, 21, 4, 0);
    EXPECT_EQ(m.GetSupports()[0].nNode, 3);
    EXPECT_EQ(m.GetSupports()[1].nNode, 21);
}

TEST(TrussWarren, TrapezoidValleyAndMirroredSaddleHeights)
{
    // Member 2 + 4k is the diagonal that ends at field k's mid-point, at x 5/3, 5 or 25/3, where
    // the height is 2 + x / 10, for example 2 + 1/6 first.
    const CSystemGenerator t = Truss(1, 3, 3, 10.0, 2.0, 3.0);
    EXPECT_EQ(t.GetNodes().GetSize(), 30);
    const double w[3] = {2.0 + 1.0 / 6.0, 2.5, 2.0 + 5.0 / 6.0};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(-t.GetNodes()[t.GetMembers()[2 + 4 * k].nEnd].pt.y, w[k], 1e-12);
    // The last post's head: the end of the post, then of the upper chord.
    EXPECT_EQ(t.GetMembers()[14].nEnd, 28);
    EXPECT_EQ(t.GetMembers()[13].nEnd, 29);

    // A ridge of 1 below end heights of 2 makes a valley. The first W point has height 2 - 1.25 /
    // 5 = 1.75.
    const CSystemGenerator v = Truss(2, 3, 4, 10.0, 1.0, 2.0);
    const double valley[4] = {1.75, 1.25, 1.25, 1.75};
    for (int k = 0; k < 4; ++k)
    {
        const CdPoint p = v.GetNodes()[v.GetMembers()[2 + 4 * k].nEnd].pt;
        EXPECT_NEAR(p.x, 1.25 + 2.5 * k, 1e-12);
        EXPECT_NEAR(-p.y, valley[k], 1e-12);
    }

    // In the mirrored saddle, points at multiples of 2.5 that lie off z 0 follow the chord heights
    // 1, 2, 3, 2, 1, and all points between them lie on z 0.
    const CSystemGenerator m = Truss(2, 3, 4, 10.0, 3.0, 1.0, true);
    const double upper[5] = {1, 2, 3, 2, 1};
    for (int r = 0; r < m.GetNodes().GetSize(); ++r)
    {
        const CdPoint p = m.GetNodes()[r].pt;
        const double f = p.x / 2.5;
        if (std::fabs(f - std::round(f)) < 1e-9)
        {
            if (std::fabs(p.y) > 1e-9) // the panel points, not the foot records of the end posts
            {
                EXPECT_NEAR(-p.y, upper[static_cast<int>(std::round(f))], 1e-9) << "x " << p.x;
            }
        }
        else
        {
            EXPECT_NEAR(p.y, 0.0, 1e-9) << "W point at x " << p.x;
        }
    }
}

TEST(TrussCross, WorkedExampleAndZeroEnds)
{
    // Each field gets both diagonals with no joint where they cross, so the points at x 2 hold
    // five records each. Support 1 is on record 17, the second at (4, 0).
    const CSystemGenerator g = Truss(0, 4, 2, 4.0, 2.0, 2.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 22);
    ExpectPoint(g, 0, 2, 0, 0);
    ExpectPoint(g, 3, 5, 0, -2);
    ExpectPoint(g, 6, 10, 2, 0);
    ExpectPoint(g, 11, 15, 2, -2);
    ExpectPoint(g, 16, 18, 4, 0);
    ExpectPoint(g, 19, 21, 4, -2);
    EXPECT_EQ(MemberPairs(g), (Pairs{{0, 3},
                                     {1, 6},
                                     {2, 11},
                                     {4, 7},
                                     {5, 12},
                                     {8, 13},
                                     {9, 16},
                                     {10, 19},
                                     {14, 17},
                                     {15, 20},
                                     {18, 21}}));
    EXPECT_EQ(g.GetSupports()[1].nNode, 17);

    const CSystemGenerator r = Truss(1, 4, 3, 9.0, 2.0, 0.0);
    const int last = r.GetMembers().GetSize();
    // The last field holds only its chords; support 1 on the end of LC(2) at C.
    const auto& lc = r.GetMembers()[last - 2];
    EXPECT_EQ(r.GetSupports()[1].nNode, lc.nEnd);
    EXPECT_NEAR(r.GetNodes()[lc.nEnd].pt.x, 9.0, kTol);

    const CSystemGenerator s = Truss(2, 4, 4, 10.0, 2.0, 0.0);
    EXPECT_EQ(s.GetNodes().GetSize(), 30);
    EXPECT_EQ(s.GetMembers()[0].nStart, 0);
    EXPECT_EQ(s.GetMembers()[1].nStart, 1);
}

TEST(TrussStatics, ParallelPattern0UnderMidspanLoad)
{
    // n 4, L 8, h 1.5, 12 kN downwards at the lower node x = 4.
    const CSystemGenerator g = Truss(0, 0, 4, 8.0, 1.5, 1.5);
    gentest::STrussStatics st(g);
    ASSERT_EQ(st.members + st.reactions, 2 * st.joints);
    // There are two load entries per joint. Index 2j + 1 is z, which points downward.
    std::vector<double> loads(static_cast<size_t>(2 * st.joints), 0.0);
    const int loaded = st.joint[static_cast<size_t>(g.GetMembers()[8].nStart)]; // foot of P(2)
    loads[static_cast<size_t>(2 * loaded + 1)] = 12.0;
    // Member forces come first, then reactions from index members. By cuts, the lower chord in
    // field 1 carries 6 · 4 / 1.5 = 16, and the upper chord carries -6 · 2 / 1.5 = -8. A diagonal
    // of length 2.5 carries 6 · 2.5 / 1.5 = 10. Tension is positive.
    const std::vector<double> f = st.Solve(loads);
    const double tol = 1e-9;
    // Reactions act upwards (negative z) with 6 kN each.
    EXPECT_NEAR(f[st.members + 1], -6.0, tol);
    EXPECT_NEAR(f[st.members + 2], -6.0, tol);
    EXPECT_NEAR(f[st.members + 0], 0.0, tol);
    EXPECT_NEAR(f[5], 16.0, tol);   // lower chord, field 1
    EXPECT_NEAR(f[7], -8.0, tol);   // upper chord, field 1
    EXPECT_NEAR(f[11], -16.0, tol); // upper chord, field 2
    EXPECT_NEAR(f[6], -10.0, tol);  // diagonal, field 1
    EXPECT_NEAR(f[10], 10.0, tol);  // diagonal, field 2
}

// Every admitted shape, pattern and number of fields gives a truss of
// hinged members: two records per member, one linkage fewer than records at
// every point, no member without length, and nothing kinematic.
TEST(TrussSweep, EveryAdmittedTrussIsSound)
{
    struct SShape
    {
        int shape;
        double h1, h2;
    };
    const SShape shapes[] = {{0, 1.5, 1.5}, {1, 1.0, 2.5}, {1, 0.0, 2.0}, {1, 2.0, 0.0},
                             {2, 3.0, 1.0}, {2, 2.0, 0.0}, {2, 1.0, 2.0}};
    int checked = 0;
    for (const SShape& sh : shapes)
        for (int pattern = 0; pattern <= 6; ++pattern)
            for (UINT n = 2; n <= 8; ++n)
                for (bool mirror : {false, true})
                {
                    // The fields of all three shapes are set, so whichever shape is chosen reads
                    // its own values. Cases that the input checks refuse are skipped.
                    STrussShape input;
                    input.shape = sh.shape;
                    input.h = sh.h1, input.L = 12.0;
                    input.h1 = sh.h1, input.h2 = sh.h2, input.L1 = 12.0;
                    input.ridge = sh.h1, input.end = sh.h2, input.L2 = 12.0;
                    if (CheckTrussShape(input, nullptr) != 0 ||
                        CheckTrussInfill(input, pattern, n, mirror) != 0)
                        continue;
                    CSystemGenerator g;
                    g.GenerateTruss(sh.shape, pattern, n, 12.0 / n, 12.0, sh.h1, sh.h2, mirror, 0.0);
                    SCOPED_TRACE(testing::Message()
                                 << "shape " << sh.shape << " h " << sh.h1 << "/" << sh.h2 << " pattern "
                                 << pattern << " n " << n << " mirror " << mirror);
                    const int records = g.GetNodes().GetSize();
                    ASSERT_GT(records, 0);
                    EXPECT_EQ(records, 2 * g.GetMembers().GetSize());
                    int points = 0;
                    gentest::Joints(g, &points);
                    // Joints counts the distinct points. Each point holding r records needs r - 1
                    // linkages, which gives records - points.
                    EXPECT_EQ(g.GetLinkages().GetSize(), records - points);
                    std::set<int> used;
                    for (int i = 0; i < g.GetMembers().GetSize(); ++i)
                    {
                        const auto& m = g.GetMembers()[i];
                        const CdPoint a = g.GetNodes()[m.nStart].pt, b = g.GetNodes()[m.nEnd].pt;
                        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1e-6) << "member " << i;
                        // The set shows that no record belongs to two members.
                        EXPECT_TRUE(used.insert(m.nStart).second);
                        EXPECT_TRUE(used.insert(m.nEnd).second);
                    }
                    for (int i = 0; i < g.GetLinkages().GetSize(); ++i)
                    {
                        const auto& l = g.GetLinkages()[i];
                        EXPECT_EQ(g.GetNodes()[l.nNode0].pt, g.GetNodes()[l.nNode1].pt);
                    }
                    gentest::STrussStatics st(g);
                    EXPECT_EQ(st.Rank(), 2 * st.joints) << "kinematic";
                    ++checked;
                }
    // More than 400 accepted cases shows that the checks do not skip most of the sweep.
    EXPECT_GT(checked, 400);
}

TEST(TrussSweep, KTrussParallelSixFields)
{
    const CSystemGenerator g = Truss(0, 1, 6, 12.0, 2.0, 2.0);
    EXPECT_EQ(g.GetNodes().GetSize(), 74);
    EXPECT_EQ(g.GetNodes().GetSize(), 2 * g.GetMembers().GetSize());
}

TEST(TrussSweep, ParallelSixFieldsPattern0)
{
    const CSystemGenerator g = Truss(0, 0, 6, 12.0, 2.0, 2.0);
    // There are 4 · 6 + 1 = 25 members. Support 1 is on record 45, following 13 at two fields and
    // 29 at four.
    EXPECT_EQ(g.GetNodes().GetSize(), 50);
    EXPECT_EQ(g.GetSupports()[1].nNode, 45);
}

TEST(TrussRefusals, UnbuildableInputLeavesRecordsAlone)
{
    struct SCase
    {
        int shape, pattern;
        UINT n;
        double h1, h2;
        bool mirror;
    };
    const SCase cases[] = {
        {0, 0, 1, 1.0, 1.0, false},  // one field
        {1, 0, 4, -1.0, 2.0, false}, // negative height
        {2, 0, 4, 2.0, -0.5, false}, // negative end height
        {2, 1, 2, 2.0, 0.0, false},  // K saddle without a K
        {2, 3, 4, 2.0, 0.0, true},   // mirrored Warren without end posts
        {0, 5, 3, 1.0, 1.0, false},  // odd n, symmetric pattern
        {0, 0, 4, 0.0, 0.0, false},  // no height
    };
    for (const SCase& c : cases)
    {
        CSystemGenerator g;
        // The beam's 2 records and 1 member must survive the thrown CInvalidArgException
        // unchanged.
        g.GenerateContinuousBeam(1, 5.0, 0.0);
        EXPECT_THROW(g.GenerateTruss(c.shape, c.pattern, c.n, 8.0 / c.n, 8.0, c.h1, c.h2, c.mirror, 0.0),
                     CInvalidArgException);
        EXPECT_EQ(g.GetNodes().GetSize(), 2);
        EXPECT_EQ(g.GetMembers().GetSize(), 1);
    }
}

TEST(TrussRotation, TriangleWithLeftZeroTurnsAboutItsLeftEnd)
{
    CSystemGenerator g;
    g.GenerateTruss(1, 0, 4, 2.5, 10.0, 0.0, 3.0, false, std::acos(-1.0) / 2);
    // The apex A was at (0, 0) and stays there; the right end (10, 0) goes
    // to (0, -10).
    bool apex = false, right = false;
    for (int r = 0; r < g.GetNodes().GetSize(); ++r)
    {
        const CdPoint p = g.GetNodes()[r].pt;
        apex = apex || (std::fabs(p.x) < 1e-9 && std::fabs(p.y) < 1e-9);
        right = right || (std::fabs(p.x) < 1e-9 && std::fabs(p.y + 10.0) < 1e-9);
    }
    EXPECT_TRUE(apex);
    EXPECT_TRUE(right);
}

TEST(TrussInputChecks, ShapeAndInfillPages)
{
    STrussShape s;
    UINT focus = 0;
    s.shape = 1, s.h1 = 0.0, s.h2 = 2.0;
    // Both checks return 0 on acceptance and a message id otherwise. CheckTrussShape also writes a
    // control id to focus.
    EXPECT_EQ(CheckTrussShape(s, &focus), 0u);
    s.shape = 2, s.ridge = 2.0, s.end = 0.0;
    EXPECT_EQ(CheckTrussShape(s, &focus), 0u);
    s.ridge = 0.0, s.end = 1.0;
    // A ridge of 0 over an end of 1 is refused, although the reverse is accepted above.
    EXPECT_EQ(CheckTrussShape(s, &focus), 2650u);
    EXPECT_EQ(focus, 1374u);
    s.shape = 0, s.h = 0.009;
    EXPECT_EQ(CheckTrussShape(s, &focus), 2645u);
    s.shape = 1, s.h1 = -1.0, s.h2 = 2.0;
    EXPECT_EQ(CheckTrussShape(s, &focus), 3476u);

    STrussShape p;
    // The refusals are n 1, pattern 5 with odd n, patterns 4 and 0 on three saddle fields, and a
    // shared id for the saddle K and the mirrored Warren. A triangle accepts pattern 6 only at
    // four fields, not two, and never accepts pattern 3.
    EXPECT_EQ(CheckTrussInfill(p, 0, 1, false), 2652u);
    EXPECT_EQ(CheckTrussInfill(p, 5, 5, false), 2653u);
    STrussShape saddle;
    saddle.shape = 2, saddle.ridge = 2.0, saddle.end = 0.0;
    EXPECT_EQ(CheckTrussInfill(saddle, 4, 3, false), 2654u);
    EXPECT_EQ(CheckTrussInfill(saddle, 0, 3, false), 2655u);
    EXPECT_EQ(CheckTrussInfill(saddle, 1, 2, false), 3477u);
    EXPECT_EQ(CheckTrussInfill(saddle, 3, 4, true), 3477u);
    STrussShape tri;
    tri.shape = 1, tri.h1 = 0.0, tri.h2 = 2.0;
    EXPECT_EQ(CheckTrussInfill(tri, 6, 2, false), 2657u);
    EXPECT_EQ(CheckTrussInfill(tri, 6, 4, false), 0u);
    for (UINT n = 2; n <= 8; ++n)
        EXPECT_EQ(CheckTrussInfill(tri, 3, n, false), 2656u);
}

TEST(WizardLists, LengthsSeparatedByBlanks)
{
    struct SCase
    {
        const char* text;
        bool ok;
        std::vector<double> values;
    };
    // Blanks separate values, and a comma is the decimal point. A minus sign is dropped and zero
    // is skipped, so "-8 0 3" gives 8, 3. An empty text is accepted, while semicolons and letters
    // fail, and values are compared only on success.
    const SCase cases[] = {
        {"8 10 8", true, {8, 10, 8}}, {"8,5  10", true, {8.5, 10}},
        {"-8 0 3", true, {8, 3}},     {"", true, {}},
        {"8;10", false, {}},          {"8a", false, {}},
        {"4 3.5", true, {4, 3.5}},    {"abc", false, {}},
    };
    for (const SCase& c : cases)
    {
        std::vector<double> v;
        EXPECT_EQ(ReadLengthList(CString(c.text), v), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(v, c.values) << c.text;
        }
    }
}

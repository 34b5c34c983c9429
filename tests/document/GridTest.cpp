// The snap raster: snapping to the nearest lattice point, the two
// transformations and their agreement, and the document's raster staying out
// of the undo history.

#include "tests/document/DocTestFixture.h"

#include "document/Grid.h"
#include "document/TKDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kRound = 1e-12; // rounding of a few multiplications in metres
constexpr double kPi = std::numbers::pi;

// The raster as the grid dialog sets it: the angle shown there turns the
// other way round than the stored one.
CGrid FromDialog(double originX, double originZ, double dX, double dZ, double degrees)
{
    // Converts degrees to radians and flips the sign: 30 degrees in the dialog is stored as -pi/6.
    return CGrid(originX, originZ, dX, dZ, -degrees * kPi / 180.0);
}

// The point's y member holds the z coordinate of the raster.
void ExpectNear(const CdPoint& actual, double x, double z, double tol)
{
    EXPECT_NEAR(actual.x, x, tol);
    EXPECT_NEAR(actual.y, z, tol);
}
} // namespace

TEST(Grid, DefaultsAreOriginZeroSpacingsOneAngleZero)
{
    const CGrid grid;
    EXPECT_EQ(grid.GetOriginX(), 0.0);
    EXPECT_EQ(grid.GetOriginZ(), 0.0);
    EXPECT_EQ(grid.GetDX(), 1.0);
    EXPECT_EQ(grid.GetDZ(), 1.0);
    EXPECT_EQ(grid.GetAngle(), 0.0);
}

TEST(Grid, SnapsToTheNearestLatticePoint)
{
    const struct
    {
        CGrid grid;
        CdPoint point;
        double x, z;
    } cases[] = {
        {CGrid(), CdPoint(2.4, -0.6), 2.0, -1.0},
        {CGrid(), CdPoint(0.5, 0.5), 1.0, 1.0},
        {CGrid(1.0, 0.5, 2.0, 0.5, 0.0), CdPoint(2.1, 0.8), 3.0, 1.0},
        {CGrid(0.25, 0.0, 0.5, 0.5, 0.0), CdPoint(0.4, 0.2), 0.25, 0.0},
        // 30 degrees in the dialog: the lattice point (1, 0) lies at (cos 30, -sin 30).
        {FromDialog(0.0, 0.0, 1.0, 1.0, 30.0), CdPoint(0.9, -0.4), std::sqrt(3.0) / 2.0, -0.5},
        // A negative spacing mirrors the raster: half-way now goes the other way.
        {CGrid(0.0, 0.0, -1.0, 1.0, 0.0), CdPoint(0.5, 0.0), 0.0, 0.0},
        {CGrid(0.0, 0.0, -1.0, 1.0, 0.0), CdPoint(2.4, 0.0), 2.0, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        ExpectNear(c.grid.SnapPoint(c.point), c.x, c.z, kRound);
    }
    // The same snap checked against a rounded decimal of cos 30 degrees as well as against
    // sqrt(3)/2.
    const CdPoint rotated = FromDialog(0.0, 0.0, 1.0, 1.0, 30.0).SnapPoint(CdPoint(0.9, -0.4));
    EXPECT_NEAR(rotated.x, 0.866025, 5e-7);
}

TEST(Grid, HalfWayBetweenLatticeLinesGoesToTheGreater)
{
    // Every half-way value rounds towards plus infinity: -0.5 goes to 0 and -1.5 goes to -1, not
    // away from zero.
    const CGrid grid;
    const struct
    {
        double in, out;
    } cases[] = {{-0.5, 0.0}, {0.5, 1.0}, {-1.5, -1.0}, {1.5, 2.0}};
    for (const auto& c : cases)
    {
        const CdPoint p = grid.SnapPoint(CdPoint(c.in, c.in));
        EXPECT_EQ(p.x, c.out) << c.in;
        EXPECT_EQ(p.y, c.out) << c.in;
    }
}

TEST(Grid, NinetyDegreesInTheDialogTurnsTheFirstDirectionUpwards)
{
    // 90 degrees in the dialog is stored as -pi/2, and the first grid direction then points along
    // -z from the origin (2, 3).
    const CGrid grid = FromDialog(2.0, 3.0, 1.0, 1.0, 90.0);
    ExpectNear(grid.GridToWorld(CdPoint(1.0, 0.0)) - CdPoint(2.0, 3.0), 0.0, -1.0, kRound);
    // The second direction follows a quarter turn later: to +x.
    ExpectNear(grid.GridToWorld(CdPoint(0.0, 1.0)) - CdPoint(2.0, 3.0), 1.0, 0.0, kRound);
}

TEST(Grid, WorldToGridUndoesGridToWorld)
{
    // Covers a negative spacing, a negative dialog angle, and spacings 1e-3 and 1e3 under a
    // 2-radian turn, where rounding errors grow the most.
    const CGrid grids[] = {CGrid(), CGrid(1.0, 0.5, 2.0, 0.5, 0.0), FromDialog(-3.0, 7.0, 0.25, 4.0, 30.0),
                           FromDialog(100.0, -20.0, 1.5, -0.75, -137.0), CGrid(0.0, 0.0, 1e-3, 1e3, 2.0)};
    const CdPoint points[] = {CdPoint(0, 0), CdPoint(1, 0), CdPoint(0, 1), CdPoint(-2.5, 7.25),
                              CdPoint(1234.5, -987.25)};
    for (const CGrid& g : grids)
        for (const CdPoint& uv : points)
        {
            const CdPoint back = g.WorldToGrid(g.GridToWorld(uv));
            // The tolerance grows with the size of the coordinates, so (1234.5, -987.25) may be
            // off by about 2.2e-6.
            const double scale = 1.0 + std::fabs(uv.x) + std::fabs(uv.y);
            EXPECT_NEAR(back.x, uv.x, 1e-9 * scale) << g.GetDX() << " " << uv.x << " " << uv.y;
            EXPECT_NEAR(back.y, uv.y, 1e-9 * scale) << g.GetDX() << " " << uv.x << " " << uv.y;
        }
}

TEST(Grid, EverySetterRecomputesTheTransformations)
{
    CGrid grid;
    grid.SetOriginX(1.0);
    grid.SetDX(2.0);
    grid.SetOriginZ(0.5);
    grid.SetDZ(0.5);
    EXPECT_EQ(grid.GetOriginX(), 1.0);
    EXPECT_EQ(grid.GetDX(), 2.0);
    EXPECT_EQ(grid.GetOriginZ(), 0.5);
    EXPECT_EQ(grid.GetDZ(), 0.5);
    ExpectNear(grid.SnapPoint(CdPoint(2.1, 0.8)), 3.0, 1.0, kRound);
    // (5, 1.5) gives ((5 - 1) / 2, (1.5 - 0.5) / 0.5) = (2, 2), so the origin and spacing setters
    // have both taken effect.
    ExpectNear(grid.WorldToGrid(CdPoint(5.0, 1.5)), 2.0, 2.0, kRound);
    grid.SetAngle(-kPi / 2.0);
    EXPECT_EQ(grid.GetAngle(), -kPi / 2.0);
    // With angle -pi/2, grid (1, 1) gives (1, 0.5) + (0, -2) + (0.5, 0) = (1.5, -1.5).
    ExpectNear(grid.GridToWorld(CdPoint(1.0, 1.0)), 1.5, -1.5, kRound);
}

TEST(Grid, ZeroSpacingLeavesThePointUnsnapped)
{
    // With a zero spacing, WorldToGrid divides by zero, and SnapPoint then returns the point it
    // was given unchanged.
    CGrid grid;
    grid.SetDZ(0.0);
    const CdPoint p(2.4, -0.6);
    EXPECT_FALSE(std::isfinite(grid.WorldToGrid(p).y));
    EXPECT_EQ(grid.SnapPoint(p), p);
}

using doctest::DocTest;

TEST_F(DocTest, GridStartsAtTheDefaultsAndStaysOutOfUndo)
{
    // Grid changes made after a checkpoint are not in any snapshot, so an undo leaves them in
    // place, and the snapshot count still reads 2.
    CTKDoc doc;
    EXPECT_EQ(doc.GetGrid().GetDX(), 1.0);
    EXPECT_EQ(doc.GetGrid().GetAngle(), 0.0);
    EXPECT_FALSE(doc.IsSnapOn());
    doc.CheckpointUndo(TRUE);
    doc.GetGrid().SetDX(2.0);
    doc.GetGrid().SetOriginZ(0.5);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetGrid().GetDX(), 2.0);
    EXPECT_EQ(doc.GetGrid().GetOriginZ(), 0.5);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
}

// Section values of the nine shapes against values worked by hand from the
// closed-form formulas, shown with "%.2f" as the dialogs show them.

#include "dialogs/SectionFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace
{
// The tolerance is half a unit of the second decimal. A computed 37.184 shows as 37.18 and passes
// against 37.18, while 37.186 shows as 37.19 and fails.
constexpr double kShown = 0.005; // half a unit of the last shown digit

// One expected value: a label printed on failure, a pointer to the SSectionResult field, and the
// value worked by hand.
struct SExpect
{
    const char* what;
    // A pointer to member lets one loop read any field as r.*field.
    double SSectionResult::*field;
    double value;
};

// A named input, a lambda that computes its result, and the expected fields. Fields left out of
// the list are not checked.
struct SCase
{
    const char* name;
    std::function<SSectionResult()> calc;
    std::vector<SExpect> expect;
};

using R = SSectionResult;

// The function-local static builds the table once, on the first call. Inputs to the steel shapes
// are in mm and the results come out in cm units. For I 120x240x9.8x6.2, A = 2·120·9.8 + (240 −
// 19.6)·6.2 = 3718.48 mm² = 37.18 cm², and Avz = (h − 2tf)·tw = 1366.48 mm² = 13.66 cm².
const std::vector<SCase>& Cases()
{
    // The T cases take cm when the flag is false and mm when it is true. T 30/10/5/25 gives A =
    // 30·5 + 10·25 = 400 cm², and TW 100/10/10/90 mm gives 1900 mm² = 19 cm². T 10/1/1/9 cm is
    // that same TW section, so its values are identical. KH 168.3x8 gives π/4·(168.3² − 152.3²) =
    // 4028.8 mm² = 40.29 cm². KV 6 gives A = π·36/4 = 28.27, Wpl = 6³/6 = 36 and IT = π·6⁴/32 =
    // 127.23. RV 10x20 gives Iy = 10·20³/12 = 6666.67 and Wpl_y = 10·20²/4 = 1000.
    static const std::vector<SCase> cases = {
        {"I 120x240x9.8x6.2",
         [] { return CalcISection(120, 240, 9.8, 6.2); },
         {{"A", &R::A, 37.18},
          {"Avz", &R::Avz, 13.66},
          {"Iy", &R::Iy, 3670.97},
          {"Iz", &R::Iz, 282.68},
          {"Wpl_y", &R::Wpl_y, 346.01},
          {"Wpl_z", &R::Wpl_z, 72.68},
          {"Wy", &R::Wy, 305.91},
          {"IT", &R::IT, 9.28},
          {"Iw", &R::Iw, 37391.18}}},
        {"I 200x200x15x9",
         [] { return CalcISection(200, 200, 15, 9); },
         {{"A", &R::A, 75.30},
          {"Avz", &R::Avz, 15.30},
          {"Iy", &R::Iy, 5513.48},
          {"Iz", &R::Iz, 2001.03},
          {"Wpl_y", &R::Wpl_y, 620.02},
          {"Wpl_z", &R::Wpl_z, 303.44},
          {"Wy", &R::Wy, 551.35},
          {"Wz", &R::Wz, 200.10},
          {"IT", &R::IT, 49.13},
          {"Iw", &R::Iw, 171125.00}}},
        // tw·h > A/2: the area-halving axis lies in the web.
        {"U 75x200x11.5x8.5",
         [] { return CalcUSection(75, 200, 11.5, 8.5); },
         {{"A", &R::A, 32.30},
          {"Avz", &R::Avz, 16.02},
          {"ez", &R::ys, 2.20},
          {"Iy", &R::Iy, 1927.02},
          {"Iz", &R::Iz, 170.61},
          {"Wpl_y", &R::Wpl_y, 229.16},
          {"Wpl_z", &R::Wpl_z, 58.04},
          {"IT", &R::IT, 11.70},
          {"Iw", &R::Iw, 9435.76}}},
        // tw·h = 600 mm² is not above A/2 = 674 mm²: the axis lies in the flanges.
        {"U 50x100x8.5x6",
         [] { return CalcUSection(50, 100, 8.5, 6); },
         {{"A", &R::A, 13.48},
          {"Avz", &R::Avz, 5.49},
          {"ez", &R::ys, 1.69},
          {"Iy", &R::Iy, 207.01},
          {"Iz", &R::Iz, 33.06},
          {"Wpl_y", &R::Wpl_y, 49.22},
          {"Wpl_z", &R::Wpl_z, 17.93},
          {"IT", &R::IT, 2.77},
          {"Iw", &R::Iw, 436.86}}},
        {"L 80x80x8",
         [] { return CalcLSection(80, 80, 8, 8); },
         {{"A", &R::A, 12.16},
          {"ys", &R::ys, 2.29},
          {"zs", &R::zs, 2.29},
          {"Iy", &R::Iy, 73.73},
          {"Iz", &R::Iz, 73.73},
          {"IT", &R::IT, 2.59},
          {"i_eta", &R::iEta, 3.11},
          {"i_zeta", &R::iZeta, 1.57}}},
        {"L 100x100x10",
         [] { return CalcLSection(100, 100, 10, 10); },
         {{"A", &R::A, 19.00},
          {"ys", &R::ys, 2.87},
          {"zs", &R::zs, 2.87},
          {"Iy", &R::Iy, 180.00},
          {"Iz", &R::Iz, 180.00},
          {"IT", &R::IT, 6.33},
          {"i_eta", &R::iEta, 3.88},
          {"i_zeta", &R::iZeta, 1.97}}},
        {"L 80x120x10",
         [] { return CalcLSection(80, 120, 10, 10); },
         {{"A", &R::A, 19.00},
          {"ys", &R::ys, 3.97},
          {"zs", &R::zs, 1.97},
          {"Iy", &R::Iy, 278.32},
          {"Iz", &R::Iz, 100.32},
          {"i_eta", &R::iEta, 0.0},
          {"i_zeta", &R::iZeta, 0.0}}},
        // Axis of equal areas in the web, 20 cm above its foot.
        {"T 30/10/5/25 cm",
         [] { return CalcTBeam(30, 10, 5, 25, false); },
         {{"A", &R::A, 400.00},
          {"ys", &R::ys, 3.12},
          {"Iy", &R::Iy, 34427.08},
          {"Iz", &R::Iz, 13333.33},
          {"IT", &R::IT, 9583.33},
          {"Wy", &R::Wy, 1899.43},
          {"Wpl_y", &R::Wpl_y, 3250.00},
          {"Wpl_z", &R::Wpl_z, 1750.00},
          {"Iw", &R::Iw, 0.0}}},
        // Axis of equal areas in the flange, 9.5 mm below its top.
        {"TW 100/10/10/90 mm",
         [] { return CalcTBeam(100, 10, 10, 90, true); },
         {{"A", &R::A, 19.00},
          {"ys", &R::ys, 2.13},
          {"Iy", &R::Iy, 180.00},
          {"Iz", &R::Iz, 84.08},
          {"IT", &R::IT, 6.33},
          {"Wy", &R::Wy, 25.24},
          {"Wz", &R::Wz, 16.82},
          {"Wpl_y", &R::Wpl_y, 45.48},
          {"Wpl_z", &R::Wpl_z, 27.25},
          {"Iw", &R::Iw, 0.0}}},
        {"T 10/1/1/9 cm",
         [] { return CalcTBeam(10, 1, 1, 9, false); },
         {{"A", &R::A, 19.00},
          {"ys", &R::ys, 2.13},
          {"Iy", &R::Iy, 180.00},
          {"Iz", &R::Iz, 84.08},
          {"IT", &R::IT, 6.33},
          {"Wy", &R::Wy, 25.24},
          {"Wz", &R::Wz, 16.82},
          {"Wpl_y", &R::Wpl_y, 45.48},
          {"Wpl_z", &R::Wpl_z, 27.25}}},
        // Axis in the web, 58.33 mm above its bottom edge.
        {"TW 50/30/10/100 mm",
         [] { return CalcTBeam(50, 30, 10, 100, true); },
         {{"A", &R::A, 35.00},
          {"ys", &R::ys, 0.29},
          {"Iy", &R::Iy, 380.06},
          {"Wy", &R::Wy, 65.69},
          {"Wpl_y", &R::Wpl_y, 100.42}}},
        {"KH 168.3x8",
         [] { return CalcHollowCircle(168.3, 8); },
         {{"A", &R::A, 40.29},
          {"Iy", &R::Iy, 1297.27},
          {"Iz", &R::Iz, 1297.27},
          {"Wy", &R::Wy, 154.16},
          {"Wpl_y", &R::Wpl_y, 205.57},
          {"IT", &R::IT, 2588.10}}},
        {"KH 100x5",
         [] { return CalcHollowCircle(100, 5); },
         {{"A", &R::A, 14.92},
          {"Iy", &R::Iy, 168.81},
          {"Wy", &R::Wy, 33.76},
          {"Wz", &R::Wz, 33.76},
          {"Wpl_z", &R::Wpl_z, 45.12},
          {"IT", &R::IT, 336.69}}},
        {"KV 6 cm",
         [] { return CalcSolidCircle(6); },
         {{"A", &R::A, 28.27}, {"Iy", &R::Iy, 63.62}, {"Wpl_y", &R::Wpl_y, 36.00}, {"IT", &R::IT, 127.23}}},
        {"KV 10 cm",
         [] { return CalcSolidCircle(10); },
         {{"A", &R::A, 78.54},
          {"Iz", &R::Iz, 490.87},
          {"Wz", &R::Wz, 98.17},
          {"Wpl_z", &R::Wpl_z, 166.67},
          {"IT", &R::IT, 981.75}}},
        {"RH 150x250x8x6",
         [] { return CalcHollowRectangle(150, 250, 8, 6); },
         {{"A", &R::A, 52.08},
          {"Iy", &R::Iy, 4796.41},
          {"Iz", &R::Iz, 1906.51},
          {"Wpl_y", &R::Wpl_y, 454.67},
          {"IT", &R::IT, 4163.60}}},
        {"RH 100x200x10x8",
         [] { return CalcHollowRectangle(100, 200, 10, 8); },
         {{"A", &R::A, 48.80},
          {"Iy", &R::Iy, 2584.27},
          {"Iz", &R::Iz, 777.61},
          {"Wy", &R::Wy, 258.43},
          {"Wz", &R::Wz, 155.52},
          {"Wpl_y", &R::Wpl_y, 319.60},
          {"Wpl_z", &R::Wpl_z, 182.48},
          {"IT", &R::IT, 1854.63}}},
        {"RV 12x36 cm", [] { return CalcSolidRectangle(12, 36); }, {{"IT", &R::IT, 16385.88}}},
        {"RV 10x20 cm",
         [] { return CalcSolidRectangle(10, 20); },
         {{"A", &R::A, 200.00},
          {"Iy", &R::Iy, 6666.67},
          {"Iz", &R::Iz, 1666.67},
          {"Wy", &R::Wy, 666.67},
          {"Wz", &R::Wz, 333.33},
          {"Wpl_y", &R::Wpl_y, 1000.00},
          {"Wpl_z", &R::Wpl_z, 500.00},
          {"IT", &R::IT, 4577.50}}},
        // The long side times the cube of the short side, whichever is which.
        {"RV 20x10 cm", [] { return CalcSolidRectangle(20, 10); }, {{"IT", &R::IT, 4577.50}}},
    };
    return cases;
}
} // namespace

TEST(SectionFormulas, ValuesWorkedByHand)
{
    for (const SCase& c : Cases())
    {
        // The result is computed once per case, and then every listed field is checked. A failure
        // names both the case and the field.
        const SSectionResult r = c.calc();
        for (const SExpect& e : c.expect)
            EXPECT_NEAR(r.*(e.field), e.value, kShown) << c.name << ": " << e.what;
    }
}

TEST(SectionFormulas, PrincipalRadiiOnlyForAnExactlyEqualLegAngle)
{
    struct
    {
        double b, h, tf, tw;
        bool principal;
    } cases[] = {{100, 100, 10, 10, true},
                 {100, 99.9, 10, 10, false},
                 {100, 100, 10, 9.9, false},
                 {80, 120, 10, 10, false}};
    for (const auto& c : cases)
    {
        const SSectionResult r = CalcLSection(c.b, c.h, c.tf, c.tw);
        EXPECT_EQ(r.principal, c.principal) << c.b << " " << c.h << " " << c.tf << " " << c.tw;
        if (!c.principal)
        {
            EXPECT_EQ(r.iEta, 0.0);
            EXPECT_EQ(r.iZeta, 0.0);
        }
    }
}

TEST(SectionFormulas, SolidShapesAgreeWithTheirClosedForms)
{
    // A solid circle is a hollow one whose wall reaches the centre.
    const double D = 10.0;
    const SSectionResult solid = CalcSolidCircle(D);
    // The hollow circle takes mm, so D·10 = 100 mm is the same 10 cm diameter. A wall of D·5 = 50
    // mm equals the radius, which leaves no hole.
    const SSectionResult disc = CalcHollowCircle(D * 10.0, D * 5.0);
    // The tolerances are relative, one part in 10¹², so only rounding differences may remain.
    EXPECT_NEAR(disc.A, solid.A, 1e-12 * solid.A);
    EXPECT_NEAR(disc.Iy, solid.Iy, 1e-12 * solid.Iy);
    // π·10²/4 = 78.54 cm², matching the KV 10 cm case in the table.
    EXPECT_NEAR(solid.A, std::numbers::pi * D * D / 4.0, 1e-12);
    // A square solid rectangle: x = 1, IT = (1 − 0.63 + 0.052)/3 · b⁴.
    const SSectionResult square = CalcSolidRectangle(10, 10);
    // (1 − 0.63 + 0.052)/3 · 10⁴ = 0.422/3 · 10⁴ ≈ 1406.67.
    EXPECT_NEAR(square.IT, (1.0 - 0.63 + 0.052) / 3.0 * 1e4, 1e-9);
    // A side of zero keeps the torsion constant given.
    EXPECT_EQ(CalcSolidRectangle(0.0, 10.0, 7.5).IT, 7.5);
}

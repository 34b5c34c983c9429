// Everyday members: every kind of section the design takes, in tension,
// compression, bending about each axis, tension with a little bending,
// compression with bending and shear near and beyond the plastic shear
// resistance. Each is designed (status 0), red where it fails, with the
// governing check and utilisation pinned: a check against values at the
// edges of the range of numbers must never refuse or change one of them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "EC3Fixture.h"

using dintest::SState;
using ec3test::SBare;

namespace
{
struct SSectionKind
{
    const char* klasse;
    const char* name;
};

// I, U, T, L, circular hollow, rectangular hollow, round and flat bar.
const SSectionKind kSections[] = {
    {"IPE", " 200"},
    {"UPE", " 200"},
    {"IPET", " 200"},
    {"L gleichschenklig", "100x10"},
    {"Rundrohr warmgefertigt", "168.3x8"},
    {"Rechteckrohr warmgefertigt", "200x100x8"},
    {"Rundstahl", " 50"},
    {"Flachstahl", "100x20"},
};

// A member between a pin and a roller: constant N [kN], a uniform load q
// [kN/m] giving V_z and M_y, a transverse moment M_z [kNm]; or, for the shear
// rows, a short span whose support shear is `shear` times the section's
// V_pl,Rd.
struct SLoading
{
    const char* what;
    double length, n, q, mz, shear;
};

const SLoading kLoadings[] = {
    {"tension", 4.0, 300.0, 0.0, 0.0, 0.0},
    {"compression", 4.0, -300.0, 0.0, 0.0, 0.0},
    {"bending about y", 4.0, 0.0, 10.0, 0.0, 0.0},
    {"bending about z", 4.0, 0.0, 0.0, 5.0, 0.0},
    {"tension with a little bending", 4.0, 300.0, 2.0, 0.0, 0.0},
    {"compression with bending", 4.0, -200.0, 10.0, 1.0, 0.0},
    {"shear near V_pl", 0.5, 0.0, 0.0, 0.0, 0.9},
    {"shear beyond V_pl", 0.5, 0.0, 0.0, 0.0, 1.5},
};

constexpr std::size_t kSectionCount = std::size(kSections);
constexpr std::size_t kLoadingCount = std::size(kLoadings);

struct SExpected
{
    int status, check;
    double utilisation;
};

const CEC3MR1& DesignEveryday(SBare& m, const SLoading& l, double q)
{
    m.input.SetTransverseMoment(l.mz);
    m.CompleteMcr();
    const double L = l.length;
    m.Forces(8, [&](double x) { return SState{l.n, q * (L / 2 - x), q * x * (L - x) / 2, 0.0}; });
    return m.Design();
}

// The section's V_pl,Rd, from a design under a small uniform load.
double PlasticShearResistance(const SSectionKind& s, double length)
{
    SBare probe(s.klasse, s.name, length);
    return DesignEveryday(probe, SLoading{"probe", length, 0.0, 0.0, 0.0, 0.0}, 1.0).GetVplRd();
}

// Status, governing check and utilisation of every section under every
// loading. Rows follow kSections, columns kLoadings.
// The values are those the design gave before the checks against values
// at the edges of the range of numbers. The T section in compression is
// class 4 at every sample (nothing checked, not fully checked); the angle
// carries no shear, so its shear rows have no load.
constexpr int kDesigned = kEC3Designed, kUnloaded = kEC3Unloaded;
constexpr int kNone = kEC3CheckNone, kShear = kEC3CheckShear, kTension = kEC3CheckTension, kNM = kEC3CheckNM;
constexpr int kMV = kEC3CheckMV, kM = kEC3CheckM, kBucklingY = kEC3CheckBucklingY;
constexpr int kBucklingZ = kEC3CheckBucklingZ, kTorsional = kEC3CheckTorsional, kLT = kEC3CheckLT;
const SExpected kExpected[kSectionCount][kLoadingCount] = {
    // IPE 200
    {{kDesigned, kTension, 0.448178264},
     {kDesigned, kBucklingZ, 1.96339122},
     {kDesigned, kLT, 0.611579687},
     {kDesigned, kNM, 0.476923709},
     {kDesigned, kTension, 0.448178264},
     {kDesigned, kLT, 2.06281638},
     {kDesigned, kShear, 0.9},
     {kDesigned, kShear, 1.5}},
    // UPE 200
    {{kDesigned, kTension, 0.44012417},
     {kDesigned, kTorsional, 1.57810146},
     {kDesigned, kLT, 0.55610734},
     {kDesigned, kNM, 0.342085368},
     {kDesigned, kTension, 0.44012417},
     {kDesigned, kLT, 1.6230599},
     {kDesigned, kShear, 0.9},
     {kDesigned, kShear, 1.5}},
    // IPET 200
    {{kDesigned, kTension, 0.896356529},
     {kDesigned, kNone, 0},
     {kDesigned, kLT, 3.35714433},
     {kDesigned, kNM, 0.953847418},
     {kDesigned, kNM, 1.52606734},
     {kDesigned, kLT, 9.63222959},
     {kDesigned, kM, 1.2417971},
     {kDesigned, kMV, 2.06966184}},
    // L gleichschenklig100x10
    {{kDesigned, kTension, 0.666472556},
     {kDesigned, kBucklingZ, 3.71933063},
     {kDesigned, kNone, 0},
     {kDesigned, kNone, 0},
     {kDesigned, kTension, 0.666472556},
     {kDesigned, kBucklingZ, 2.47955375},
     {kUnloaded, kNone, 0},
     {kUnloaded, kNone, 0}},
    // Rundrohr warmgefertigt168.3x8
    {{kDesigned, kTension, 0.316869188},
     {kDesigned, kBucklingZ, 0.420035036},
     {kDesigned, kM, 0.41366111},
     {kDesigned, kNM, 0.103415277},
     {kDesigned, kNM, 0.39960141},
     {kDesigned, kLT, 0.747197579},
     {kDesigned, kShear, 0.9},
     {kDesigned, kMV, 1.59041144}},
    // Rechteckrohr warmgefertigt200x100x8
    {{kDesigned, kTension, 0.285251922},
     {kDesigned, kBucklingZ, 0.503265947},
     {kDesigned, kM, 0.301848783},
     {kDesigned, kNM, 0.123856663},
     {kDesigned, kTension, 0.285251922},
     {kDesigned, kLT, 0.558541113},
     {kDesigned, kShear, 0.9},
     {kDesigned, kMV, 1.50116364}},
    // Rundstahl 50
    {{kDesigned, kTension, 0.710645327},
     {kDesigned, kBucklingY, 8.35656247},
     {kDesigned, kM, 7.58021682},
     {kDesigned, kNM, 1.89505421},
     {kDesigned, kNM, 2.22668869},
     {kDesigned, kLT, 38.4067856},
     {kDesigned, kM, 10.3923048},
     {kDesigned, kM, 17.3205081}},
    // Flachstahl100x20
    {{kDesigned, kTension, 0.697674419},
     {kDesigned, kBucklingZ, 36.3968671},
     {kDesigned, kM, 2.79069767},
     {kDesigned, kNM, 3.48837209},
     {kDesigned, kNM, 1.25581395},
     {kDesigned, kLT, 38.7584545},
     {kDesigned, kM, 3.89711432},
     {kDesigned, kM, 6.49519053}},
};
} // namespace

TEST(EC3Everyday, EveryKindUnderEveryLoadingIsDesignedAsBefore)
{
    // TRABECON_PRINT_EVERYDAY=1 prints the table's rows from this build.
    const bool print = std::getenv("TRABECON_PRINT_EVERYDAY") != nullptr;
    for (std::size_t i = 0; i < kSectionCount; ++i)
    {
        const SSectionKind& s = kSections[i];
        std::string row = "{";
        for (std::size_t j = 0; j < kLoadingCount; ++j)
        {
            const SLoading& l = kLoadings[j];
            double q = l.q;
            if (l.shear > 0.0)
            {
                const double vpl = PlasticShearResistance(s, l.length);
                // Angles carry no shear in this design.
                q = vpl > 0.0 ? 2.0 * l.shear * vpl / l.length : 0.0;
            }
            SBare m(s.klasse, s.name, l.length);
            const CEC3MR1& r = DesignEveryday(m, l, q);
            const SExpected& e = kExpected[i][j];
            const std::string what = std::string(s.klasse) + s.name + ", " + l.what;
            EXPECT_EQ(r.GetStatus(), e.status) << what;
            EXPECT_EQ(r.GetGoverningCheckIndex(), e.check) << what;
            EXPECT_NEAR(r.GetMaxUtilisation(), e.utilisation, 5e-7 * (1.0 + e.utilisation)) << what;
            if (e.status == kEC3Designed && e.check != kEC3CheckNone)
            {
                EXPECT_EQ(r.IsFulfilled(), r.IsFullyChecked() && e.utilisation <= 1.0) << what;
            }
            char cell[96];
            std::snprintf(cell, sizeof cell, "{%d, %d, %.9g}%s", r.GetStatus(), r.GetGoverningCheckIndex(),
                          r.GetMaxUtilisation(), j + 1 < kLoadingCount ? ", " : "},");
            row += cell;
        }
        if (print)
            std::printf("    %s // %s%s\n", row.c_str(), s.klasse, s.name);
    }
}

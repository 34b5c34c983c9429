// Everyday timber members, sawn and glued laminated, designed through their
// load case and a ULS group: tension, compression, bending about each axis,
// tension with a little bending, compression with bending, shear near and
// beyond its resistance, the net section and the deflections. Every one is
// designed (status 0), a failing one red, never refused; its governing check
// and utilisation are pinned, so that no check against absurd input can
// refuse or change a member an engineer designs.

#include <gtest/gtest.h>

#include "tests/design/ec5/EC5Fixture.h"

using ec5test::kC24;
using ec5test::kGL24h;
using ec5test::SSpan;
using ec5test::STimber;

namespace
{
struct SEverydaySpan : SSpan
{
    void TestBody() override {}
};

struct SMember
{
    const char* what;
    const STimber& timber;
    const char* klasse;
    const char* name;
    double length;  // m
    bool clamped;   // the start fixed against rotation (a propped cantilever)
    double n;       // kN at the roller end, positive in tension
    double q;       // kN/m downwards over the whole member
    double mz;      // kNm about z, the design input's transverse moment
    double net;     // the net-section ratios of area and section modulus (1: none)
    bool sls;       // the serviceability groups chosen
    // Pinned: status, governing check and utilisation of the load case
    // (x 1.0) and of the ULS group (x 1.35).
    int status;
    int check;
    double utilisation;
    int groupStatus;
    int groupCheck;
    double groupUtilisation;
};

constexpr int kTau = kEC5CheckShear;
constexpr int kSig = kEC5CheckNormal;
constexpr int kSigN = kEC5CheckNetNormal;
constexpr int kKnZ = kEC5CheckBucklingZ;
constexpr int kSls = kEC5CheckSls;
constexpr int kBdk = kEC5CheckLTB;
constexpr const char* kSawn = "Kantholz";
constexpr const char* kGlulam = "Brettschichtholz";

// clang-format off
const SMember kMembers[] = {
    // what                              timber  class    name     l     clamp  N       q      Mz    net   sls    status check  u       group check  u
    {"sawn: tension",                    kC24,   kSawn,   "10/20", 3.0,  false, 100.0,  0.0,   0.0,  1.0,  false, 0, kSig,  0.5603, 0, kSig,  0.7565},
    {"sawn: compression",                kC24,   kSawn,   "12/12", 2.0,  false, -60.0,  0.0,   0.0,  1.0,  false, 0, kKnZ,  0.4574, 0, kKnZ,  0.6175},
    {"sawn: bending about y",            kC24,   kSawn,   "10/20", 4.0,  false, 0.0,    2.5,   0.0,  1.0,  false, 0, kSig,  0.5078, 0, kSig,  0.6855},
    {"sawn: bending about z",            kC24,   kSawn,   "10/20", 4.0,  false, 0.0,    0.0,   1.5,  1.0,  false, 0, kSig,  0.2810, 0, kSig,  0.3746},
    {"sawn: bending about both axes",    kC24,   kSawn,   "10/20", 4.0,  false, 0.0,    2.5,   0.8,  1.0,  false, 0, kSig,  0.6127, 0, kSig,  0.7904},
    {"sawn: tension, a little bending",  kC24,   kSawn,   "10/20", 4.0,  false, 80.0,   0.5,   0.0,  1.0,  false, 0, kSig,  0.5498, 0, kSig,  0.7423},
    {"sawn: compression with bending",   kC24,   kSawn,   "12/20", 3.5,  false, -40.0,  2.0,   0.0,  1.0,  false, 0, kKnZ,  0.6120, 0, kKnZ,  0.8262},
    {"sawn: shear near resistance",      kC24,   kSawn,   "10/20", 0.6,  false, 0.0,    60.0,  0.0,  1.0,  false, 0, kTau,  0.9538, 0, kTau,  1.2876},
    {"sawn: shear beyond resistance",    kC24,   kSawn,   "10/20", 0.6,  false, 0.0,    80.0,  0.0,  1.0,  false, 0, kTau,  1.2717, 0, kTau,  1.7168},
    {"sawn: net section in tension",     kC24,   kSawn,   "10/20", 3.0,  false, 100.0,  0.0,   0.0,  0.8,  false, 0, kSigN, 0.7004, 0, kSigN, 0.9456},
    {"sawn: propped cantilever",         kC24,   kSawn,   "12/24", 5.0,  true,  0.0,    3.0,   0.0,  1.0,  false, 0, kSig,  0.5510, 0, kSig,  0.7439},
    {"sawn: deflection within",          kC24,   kSawn,   "10/20", 4.0,  false, 0.0,    2.5,   0.0,  1.0,  true,  0, kSls,  0.8523, 0, kSls,  0.8523},
    {"sawn: deflection beyond",          kC24,   kSawn,   "10/20", 5.0,  false, 0.0,    2.5,   0.0,  1.0,  true,  0, kSls,  1.6646, 0, kSls,  1.6646},
    {"glulam: tension",                  kGL24h, kGlulam, "12/24", 6.0,  false, 300.0,  0.0,   0.0,  1.0,  false, 0, kSig,  0.8477, 0, kSig,  1.1444},
    {"glulam: compression",              kGL24h, kGlulam, "16/24", 4.0,  false, -200.0, 0.0,   0.0,  1.0,  false, 0, kKnZ,  0.7138, 0, kKnZ,  0.9637},
    {"glulam: bending about y",          kGL24h, kGlulam, "12/40", 8.0,  false, 0.0,    4.0,   0.0,  1.0,  false, 0, kBdk,  0.6797, 0, kBdk,  0.9176},
    {"glulam: bending about z",          kGL24h, kGlulam, "12/24", 5.0,  false, 0.0,    0.0,   2.0,  1.0,  false, 0, kSig,  0.2055, 0, kSig,  0.2740},
    {"glulam: tension, a little bending",kGL24h, kGlulam, "14/28", 6.0,  false, 200.0,  1.0,   0.0,  1.0,  false, 0, kSig,  0.5636, 0, kSig,  0.7609},
    {"glulam: compression with bending", kGL24h, kGlulam, "16/40", 6.0,  false, -150.0, 5.0,   0.0,  1.0,  false, 0, kKnZ,  0.9177, 0, kKnZ,  1.2389},
    {"glulam: shear near resistance",    kGL24h, kGlulam, "12/24", 0.8,  false, 0.0,    70.0,  0.0,  1.0,  false, 0, kTau,  0.9115, 0, kTau,  1.2305},
    {"glulam: shear beyond resistance",  kGL24h, kGlulam, "12/24", 0.8,  false, 0.0,    140.0, 0.0,  1.0,  false, 0, kTau,  1.8229, 0, kTau,  2.4609},
    {"glulam: slender deep beam",        kGL24h, kGlulam, "12/80", 12.0, false, 0.0,    5.0,   0.0,  1.0,  false, 0, kBdk,  0.9094, 0, kBdk,  1.5073},
    {"glulam: deflection within",        kGL24h, kGlulam, "12/24", 5.0,  false, 0.0,    3.0,   0.0,  1.0,  true,  0, kSls,  0.9214, 0, kSls,  0.9214},
    {"glulam: deflection beyond",        kGL24h, kGlulam, "12/24", 5.0,  false, 0.0,    6.0,   0.0,  1.0,  true,  0, kSls,  1.8428, 0, kSls,  1.8428},
};
// clang-format on

void Adjust(CEC5MProp& input, const SMember& m)
{
    input.SetTransverseMoment(m.mz);
    if (m.net < 1.0)
    {
        input.SetAreaRatio1(m.net);
        input.SetAreaRatio2(m.net);
        input.SetSectionModulusRatio1(m.net);
        input.SetSectionModulusRatio2(m.net);
    }
}
} // namespace

TEST(EC5EverydayMembers, DesignedWithTheirGoverningCheckAndUtilisation)
{
    for (const SMember& m : kMembers)
    {
        SEverydaySpan span;
        span.Build(m.timber, m.klasse, m.name, m.length, 2, m.clamped);
        // A load case of a moment about z alone still has its analysis.
        span.UniformLoad(m.q);
        if (m.n != 0.0)
            span.EndForce(m.n);
        if (m.sls)
        {
            span.AddGroup("SLS char", 1.0);
            span.sys.SetSLSCharacteristicSPG(0);
            span.AddGroup("SLS qp", 0.6);
            span.sys.SetSLSQuasiPermanentSPG(1);
        }
        CSPGroup* uls = span.AddGroup("ULS", 1.35);
        Adjust(span.Input(), m);
        Adjust(*uls->GetEC5MPropAuto(0), m);
        const IQEC5MR1& own = span.Result();
        const IQEC5MR1* group = uls->GetEC5MR1(0);
        ASSERT_NE(group, nullptr) << m.what;
        EXPECT_EQ(own.GetStatus(), m.status) << m.what;
        EXPECT_EQ(own.GetGoverningCheck(), m.check) << m.what;
        EXPECT_NEAR(own.GetMaxUtilisation(), m.utilisation, 5e-5) << m.what;
        EXPECT_EQ(group->GetStatus(), m.groupStatus) << m.what << " (group)";
        EXPECT_EQ(group->GetGoverningCheck(), m.groupCheck) << m.what << " (group)";
        EXPECT_NEAR(group->GetMaxUtilisation(), m.groupUtilisation, 5e-5) << m.what << " (group)";
    }
}

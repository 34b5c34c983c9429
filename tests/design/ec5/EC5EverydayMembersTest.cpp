// Everyday timber members, sawn and glued laminated, designed through their
// load case and a ULS group: tension, compression, bending about each axis,
// tension with a little bending, compression with bending, shear near and
// beyond its resistance, the net section and the deflections. Every one is
// designed (status 0), a failing one red, never refused; its governing check
// and utilisation are pinned, so that no check against absurd input can
// refuse or change a member an engineer designs.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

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

// A timber with the catalogue class of its sections.
struct SKind
{
    const STimber& timber;
    const char* klasse;
};
const SKind kSawn{kC24, "Kantholz"};
const SKind kGlulam{kGL24h, "Brettschichtholz"};

// What the design gave: status, governing check, utilisation.
struct SPinned
{
    int status;
    int check;
    double utilisation;
};

enum : int
{
    kClamped = 1, // the start fixed against rotation: a propped cantilever
    kNet = 2,     // net-section ratios of 0.8 for area and section modulus
    kSls = 4,     // the serviceability groups chosen
};

struct SMember
{
    const char* what;
    const SKind& kind;
    const char* name;
    double length; // m
    double n;      // kN at the roller end, positive in tension
    double q;      // kN/m downwards over the whole member
    double mz;     // kNm about z, the design input's transverse moment
    int options;
    // The load case (x 1.0) and the ULS group (x 1.35).
    SPinned loadCase;
    SPinned group;
};

constexpr int kTau = kEC5CheckShear;
constexpr int kSig = kEC5CheckNormal;
constexpr int kSigN = kEC5CheckNetNormal;
constexpr int kKnZ = kEC5CheckBucklingZ;
constexpr int kSlsCheck = kEC5CheckSls;
constexpr int kBdk = kEC5CheckLTB;

// what, timber, section, l [m], N [kN], q [kN/m], M_z [kNm], options, load case, group
const SMember kMembers[] = {
    {"tension", kSawn, "10/20", 3.0, 100.0, 0.0, 0.0, 0, {0, kSig, 0.5603}, {0, kSig, 0.7565}},
    {"compression", kSawn, "12/12", 2.0, -60.0, 0.0, 0.0, 0, {0, kKnZ, 0.4574}, {0, kKnZ, 0.6175}},
    {"bending about y", kSawn, "10/20", 4.0, 0.0, 2.5, 0.0, 0, {0, kSig, 0.5078}, {0, kSig, 0.6855}},
    {"bending about z", kSawn, "10/20", 4.0, 0.0, 0.0, 1.5, 0, {0, kSig, 0.2810}, {0, kSig, 0.3746}},
    {"biaxial bending", kSawn, "10/20", 4.0, 0.0, 2.5, 0.8, 0, {0, kSig, 0.6127}, {0, kSig, 0.7904}},
    {"tension, bent", kSawn, "10/20", 4.0, 80.0, 0.5, 0.0, 0, {0, kSig, 0.5498}, {0, kSig, 0.7423}},
    {"compression, bent", kSawn, "12/20", 3.5, -40.0, 2.0, 0.0, 0, {0, kKnZ, 0.6120}, {0, kKnZ, 0.8262}},
    {"shear near f_v,d", kSawn, "10/20", 0.6, 0.0, 60.0, 0.0, 0, {0, kTau, 0.9538}, {0, kTau, 1.2876}},
    {"shear beyond f_v,d", kSawn, "10/20", 0.6, 0.0, 80.0, 0.0, 0, {0, kTau, 1.2717}, {0, kTau, 1.7168}},
    {"net section", kSawn, "10/20", 3.0, 100.0, 0.0, 0.0, kNet, {0, kSigN, 0.7004}, {0, kSigN, 0.9456}},
    {"cantilever", kSawn, "12/24", 5.0, 0.0, 3.0, 0.0, kClamped, {0, kSig, 0.5510}, {0, kSig, 0.7439}},
    {"w within", kSawn, "10/20", 4.0, 0.0, 2.5, 0.0, kSls, {0, kSlsCheck, 0.8523}, {0, kSlsCheck, 0.8523}},
    {"w beyond", kSawn, "10/20", 5.0, 0.0, 2.5, 0.0, kSls, {0, kSlsCheck, 1.6646}, {0, kSlsCheck, 1.6646}},
    {"tension", kGlulam, "12/24", 6.0, 300.0, 0.0, 0.0, 0, {0, kSig, 0.8477}, {0, kSig, 1.1444}},
    {"compression", kGlulam, "16/24", 4.0, -200.0, 0.0, 0.0, 0, {0, kKnZ, 0.7138}, {0, kKnZ, 0.9637}},
    {"bending about y", kGlulam, "12/40", 8.0, 0.0, 4.0, 0.0, 0, {0, kBdk, 0.6797}, {0, kBdk, 0.9176}},
    {"bending about z", kGlulam, "12/24", 5.0, 0.0, 0.0, 2.0, 0, {0, kSig, 0.2055}, {0, kSig, 0.2740}},
    {"tension, bent", kGlulam, "14/28", 6.0, 200.0, 1.0, 0.0, 0, {0, kSig, 0.5636}, {0, kSig, 0.7609}},
    {"compression, bent", kGlulam, "16/40", 6.0, -150.0, 5.0, 0.0, 0, {0, kKnZ, 0.9177}, {0, kKnZ, 1.2389}},
    {"shear near f_v,d", kGlulam, "12/24", 0.8, 0.0, 70.0, 0.0, 0, {0, kTau, 0.9115}, {0, kTau, 1.2305}},
    {"shear beyond f_v,d", kGlulam, "12/24", 0.8, 0.0, 140.0, 0.0, 0, {0, kTau, 1.8229}, {0, kTau, 2.4609}},
    {"slender beam", kGlulam, "12/80", 12.0, 0.0, 5.0, 0.0, 0, {0, kBdk, 0.9094}, {0, kBdk, 1.5073}},
    {"w within", kGlulam, "12/24", 5.0, 0.0, 3.0, 0.0, kSls, {0, kSlsCheck, 0.9214}, {0, kSlsCheck, 0.9214}},
    {"w beyond", kGlulam, "12/24", 5.0, 0.0, 6.0, 0.0, kSls, {0, kSlsCheck, 1.8428}, {0, kSlsCheck, 1.8428}},
};

void Adjust(CEC5MProp& input, const SMember& m)
{
    input.SetTransverseMoment(m.mz);
    if (m.options & kNet)
    {
        input.SetAreaRatio1(0.8);
        input.SetAreaRatio2(0.8);
        input.SetSectionModulusRatio1(0.8);
        input.SetSectionModulusRatio2(0.8);
    }
}
} // namespace

TEST(EC5EverydayMembers, DesignedWithTheirGoverningCheckAndUtilisation)
{
    for (const SMember& m : kMembers)
    {
        const std::string what = std::string(m.kind.timber.quality) + " " + m.name + ": " + m.what;
        SEverydaySpan span;
        span.Build(m.kind.timber, m.kind.klasse, m.name, m.length, 2, (m.options & kClamped) != 0);
        // A load case of a moment about z alone still has its analysis.
        span.UniformLoad(m.q);
        if (m.n != 0.0)
            span.EndForce(m.n);
        if (m.options & kSls)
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
        ASSERT_NE(group, nullptr) << what;
        for (const auto& [r, pinned, where] :
             {std::tuple{&own, m.loadCase, " (load case)"}, std::tuple{group, m.group, " (group)"}})
        {
            EXPECT_EQ(r->GetStatus(), pinned.status) << what << where;
            EXPECT_EQ(r->GetGoverningCheck(), pinned.check) << what << where;
            EXPECT_NEAR(r->GetMaxUtilisation(), pinned.utilisation, 5e-5) << what << where;
        }
    }
}

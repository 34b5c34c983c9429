// Everyday members of every section kind the design knows, each under the
// forces an engineer meets daily: tension, compression, bending about either
// axis, tension with a little bending, compression with bending, and shear
// near and beyond the shear resistance. The status and the governing
// utilisation of the load-case design and of the group design are pinned, so
// that no check added against absurd input refuses or changes such a member.
// The same members under ÖNORM B 4300 differ only in the protocol's texts.

#include "design/din18800/CalcDin18800.h"
#include "design/din18800/Din18800Protocol.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "DinFixture.h"
#include "tests/design/common/NoNumberText.h"

using dintest::SMember;
using dintest::SState;

namespace
{
// A quarter turn of the section. With this angle, q bends the member about z, as the "bending
// about z" rows use it.
constexpr double kTurned = std::numbers::pi / 2;

// How the member is held and loaded: a span between two hinges under a
// uniform load q, or a cantilever fixed at its start under q; N and the
// transverse moment Mz constant along it.
enum class EHold
{
    kSpan,
    kCantilever,
};

// One member and its load with the results the design must keep giving; status is 0 in every row
// of the table.
struct SRow
{
    const char* what;
    const char* klasse;
    const char* name;
    // Rotation passed to SMember, either 0 or kTurned.
    double angle;
    double length;
    EHold hold;
    // N and mz stay constant along the member. Mz reaches the design only through
    // SetTransverseMoment, never through the force states.
    double n, q, mz;
    // Pinned: status, governing utilisation of load case and group, and
    // the governing check of the load case.
    int status;
    double loadCase, group;
    // Stored without the two trailing spaces that the test appends before comparing.
    const char* check;
};

// Returns N, shear, moment and deflection at x. For the cantilever fixed at x = 0, the free length
// c = L - x carries shear q c and the hogging moment -q c² / 2, and the tip deflects q L⁴ / (8
// EI). For the span, the midspan moment is q L² / 8 with deflection 5 q L⁴ / (384 EI).
std::function<SState(double)> ClosedForm(const SRow& row, double ei)
{
    const double L = row.length, q = row.q, n = row.n;
    if (row.hold == EHold::kCantilever)
        return [=](double x) {
            const double c = L - x;
            return SState{n, q * c, -q * c * c / 2, q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * ei)};
        };
    return [=](double x) {
        return SState{n, q * (L / 2 - x), q * x * (L - x) / 2, q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * ei)};
    };
}

// Designs one row per load case from force states and per group from an envelope built from the
// same closed form. It also builds a second member on the same nodes and section with an ÖNORM B
// 4300 material, so a test can rerun the design for that code and compare.
struct SDesigned
{
    SMember m;
    CDin18800MProp input;
    CMemberR1 forces;
    // Filled from the same state function as forces, so the group design sees the same extremes.
    CSPMemberR1 envelope;
    CDin18800MR1 single, group;
    // Declared before oenorm, so it is destroyed after the member that holds its raw pointer.
    std::unique_ptr<CMaterial> oenormMaterial;
    std::unique_ptr<CMember> oenorm;

    explicit SDesigned(const SRow& row) : m(row.klasse, row.name, row.length, row.angle)
    {
        // The input, transverse moment included, must be complete before either calculator is
        // constructed, since construction runs the design.
        dintest::UniformLoadInput(input, 0.34, 0.49);
        input.SetTransverseMoment(row.mz);
        const auto at = ClosedForm(row, SMember::E * m.section->GetIy());
        dintest::FillForces(forces, row.length, 20, at);
        dintest::FillEnvelope(envelope, row.length, 20, at);
        CCalcDin18800 calc(m.member.get(), &forces, &input, &single);
        // Both calculators write their result on construction and are dropped; single and group
        // keep the outcome.
        CCalcDin18800Group calcGroup(m.member.get(), &envelope, &input, &group);
        // The ÖNORM material matches the DIN one in E, G and f_y; only its code names differ, so
        // the design must not change.
        oenormMaterial = std::make_unique<CMaterial>(&m.sys, 1, "S 235", "S 235", "OeNORM", "B4300", SMember::E,
                                                     SMember::G, 1.2e-5, 78.5);
        oenormMaterial->SetFy(SMember::Fy);
        oenorm = std::make_unique<CMember>(&m.sys, 1, "B1", m.start.get(), m.end.get(), m.section.get(),
                                           m.section.get(), oenormMaterial.get(), 4, 1.0, CdPoint(), CdPoint(),
                                           true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                           0.0, 0.0, 0.0);
    }
};

// Short names keep every table row on one line.
constexpr EHold S = EHold::kSpan;
constexpr EHold C = EHold::kCantilever;

// clang-format off
const SRow kRows[] = {
    // I section, upright and turned
    {"IPE 200 tension",                   "IPE", " 200", 0, 4.0, S,  300.0,    0.0, 0.0, 0, 0.482725, 0.482725, "SIG"},
    {"IPE 200 compression",               "IPE", " 200", 0, 3.0, S, -100.0,    0.0, 0.0, 0, 0.788267, 0.788267, "btS"},
    {"IPE 200 bending about y",           "IPE", " 200", 0, 4.0, S,    0.0,   10.0, 0.0, 0, 0.634015, 0.634015, "BDK"},
    {"IPE 200 bending about z",           "IPE", " 200", kTurned, 4.0, S, 0.0, 2.0, 0.0, 0, 1.194564, 1.194564, "SLS"},
    {"IPE 200 bending about y and z",     "IPE", " 200", 0, 4.0, S,    0.0,    5.0, 2.0, 0, 0.574555, 0.574555, "BDK"},
    {"IPE 200 tension, little bending",   "IPE", " 200", 0, 4.0, S,  300.0,    2.0, 0.0, 0, 0.577073, 0.577073, "SIG"},
    {"IPE 200 compression with bending",  "IPE", " 200", 0, 4.0, S,  -80.0,    6.0, 0.0, 0, 0.995221, 0.995221, "BDK"},
    {"IPE 200 biaxial with compression",  "IPE", " 200", 0, 4.0, S,  -50.0,    5.0, 1.0, 0, 0.894426, 0.894426, "BDK"},
    {"IPE 200 shear near V_pl",           "IPE", " 200", 0, 0.4, S,  -62.0,  600.0, 0.0, 0, 0.893898, 0.893898, "SIGV"},
    {"IPE 200 shear beyond V_pl",         "IPE", " 200", 0, 0.4, S,  -62.0, 2645.0, 0.0, 0, 3.917255, 4.807232, "SIGV"},
    {"IPE 200 turned, shear near V_pl",   "IPE", " 200", kTurned, 0.4, S, -62.0,  900.0, 0.0, 0, 4.152382, 2.997177, "BKY"},
    {"IPE 200 turned, shear beyond V_pl", "IPE", " 200", kTurned, 0.4, S, -62.0, 3200.0, 0.0, 0, 10.401680, 16.283247, "SIG"},
    {"HE-B 200 cantilever, compression",  "HE-B", " 200", 0, 3.0, C, -200.0,  5.0, 0.0, 0, 0.418822, 0.418822, "btG"},
    // channel
    {"UPN 200 tension",                   "UPN", " 200", 0, 4.0, S,  300.0,    0.0, 0.0, 0, 0.427219, 0.427219, "SIG"},
    {"UPN 200 compression",               "UPN", " 200", 0, 3.0, S, -100.0,    0.0, 0.0, 0, 0.493612, 0.493612, "btS"},
    {"UPN 200 bending about y",           "UPN", " 200", 0, 4.0, S,    0.0,   10.0, 0.0, 0, 0.544414, 0.544414, "BDK"},
    {"UPN 200 bending about z",           "UPN", " 200", kTurned, 4.0, S, 0.0, 2.0, 0.0, 0, 1.151006, 1.151006, "SLS"},
    {"UPN 200 tension, little bending",   "UPN", " 200", 0, 4.0, S,  300.0,    2.0, 0.0, 0, 0.523160, 0.523160, "SIG"},
    {"UPN 200 compression with bending",  "UPN", " 200", 0, 4.0, S,  -80.0,    6.0, 0.0, 0, 0.911808, 0.911808, "BDK"},
    {"UPN 200 shear near",                "UPN", " 200", 0, 0.4, S,    0.0,  900.0, 0.0, 0, 1.006757, 1.006757, "SIGV"},
    {"UPN 200 shear beyond",              "UPN", " 200", 0, 0.4, S,    0.0, 3000.0, 0.0, 0, 3.355855, 3.355855, "SIGV"},
    // T section
    {"IPET 200 tension",                  "IPET", " 200", 0, 4.0, S,  200.0,   0.0, 0.0, 0, 0.643634, 0.643634, "SIG"},
    {"IPET 200 compression",              "IPET", " 200", 0, 3.0, S,  -60.0,   0.0, 0.0, 0, 1.324499, 1.324499, "btS"},
    {"IPET 200 bending about y",          "IPET", " 200", 0, 4.0, S,    0.0,   2.0, 0.0, 0, 1.452980, 1.452980, "SLS"},
    {"IPET 200 bending about z",          "IPET", " 200", kTurned, 4.0, S, 0.0, 1.0, 0.0, 0, 1.194564, 1.194564, "SLS"},
    {"IPET 200 tension, little bending",  "IPET", " 200", 0, 4.0, S,  200.0,   0.5, 0.0, 0, 0.946951, 0.946951, "SIG"},
    {"IPET 200 compression with bending", "IPET", " 200", 0, 3.0, S,  -40.0,   1.0, 0.0, 0, 1.324499, 1.324499, "btS"},
    {"IPET 200 shear near",               "IPET", " 200", 0, 0.4, S,    0.0, 300.0, 0.0, 0, 1.819905, 1.819905, "SIG"},
    {"IPET 200 shear beyond",             "IPET", " 200", 0, 0.4, S,    0.0, 1000.0, 0.0, 0, 6.066351, 6.066351, "SIG"},
    // angle: axial force only
    {"L 100x10 tension",                  "L gleichschenklig", "100x10", 0, 3.0, S,  200.0, 0.0, 0.0, 0, 0.478564, 0.478564, "SIG"},
    {"L 100x10 compression",              "L gleichschenklig", "100x10", 0, 2.0, S,  -80.0, 0.0, 0.0, 0, 0.729560, 0.729560, "btS"},
    {"L 100x10 bending",                  "L gleichschenklig", "100x10", 0, 2.0, S,    0.0, 2.0, 0.0, 0, 0.000000, 0.000000, "SLS"},
    {"L 100x10 compression with bending", "L gleichschenklig", "100x10", 0, 2.0, S,  -80.0, 2.0, 0.0, 0, 0.729560, 0.729560, "btS"},
    // circular hollow
    {"RO 168.3x8 tension",                "Rundrohr warmgefertigt", "168.3x8", 0, 4.0, S,  300.0, 0.0, 0.0, 0, 0.341295, 0.341295, "SIG"},
    {"RO 168.3x8 compression",            "Rundrohr warmgefertigt", "168.3x8", 0, 4.0, S, -300.0, 0.0, 0.0, 0, 0.495933, 0.495933, "BKZ"},
    {"RO 168.3x8 bending",                "Rundrohr warmgefertigt", "168.3x8", 0, 4.0, S,    0.0, 6.0, 0.0, 0, 0.393290, 0.393290, "SLS"},
    {"RO 168.3x8 bending about y and z",  "Rundrohr warmgefertigt", "168.3x8", 0, 4.0, S,    0.0, 2.0, 6.0, 0, 0.214391, 0.214391, "SIG"},
    {"RO 168.3x8 tension, little bending","Rundrohr warmgefertigt", "168.3x8", 0, 4.0, S,  300.0, 6.0, 0.0, 0, 0.698063, 0.698063, "SIG"},
    {"RO 168.3x8 compression with bending","Rundrohr warmgefertigt","168.3x8", 0, 4.0, S, -300.0, 6.0, 0.0, 0, 0.811124, 0.811124, "BKY"},
    {"RO 168.3x8 shear near",             "Rundrohr warmgefertigt", "168.3x8", 0, 0.4, S,    0.0, 1500.0, 0.0, 0, 1.238933, 1.238933, "SIGV"},
    {"RO 168.3x8 shear beyond",           "Rundrohr warmgefertigt", "168.3x8", 0, 0.4, S,    0.0, 4500.0, 0.0, 0, 3.716798, 3.716798, "SIGV"},
    // circular solid
    {"RD 40 tension",                     "Rundstahl", " 40", 0, 2.0, S,  200.0,  0.0, 0.0, 0, 0.729460, 0.729460, "SIG"},
    {"RD 40 compression",                 "Rundstahl", " 40", 0, 1.5, S,  -80.0,  0.0, 0.0, 0, 1.041126, 1.041126, "BKZ"},
    {"RD 40 bending",                     "Rundstahl", " 40", 0, 2.0, S,    0.0,  0.5, 0.0, 0, 0.422924, 0.422924, "SLS"},
    {"RD 40 tension, little bending",     "Rundstahl", " 40", 0, 2.0, S,  200.0,  0.1, 0.0, 0, 0.765933, 0.765933, "SIG"},
    {"RD 40 compression with bending",    "Rundstahl", " 40", 0, 1.5, S,  -50.0,  0.3, 0.0, 0, 0.655393, 0.655393, "BKY"},
    {"RD 40 shear near",                  "Rundstahl", " 40", 0, 0.2, S,    0.0, 1000.0, 0.0, 0, 3.647301, 3.647301, "SIG"},
    {"RD 40 shear beyond",                "Rundstahl", " 40", 0, 0.2, S,    0.0, 3000.0, 0.0, 0, 10.941902, 10.941902, "SIG"},
    // rectangular hollow, square and upright and turned
    {"QRO 100x5 tension",                 "Quadratrohr warmgefertigt", "100x5", 0, 4.0, S,  300.0, 0.0, 0.0, 0, 0.734048, 0.734048, "SIG"},
    {"QRO 100x5 compression",             "Quadratrohr warmgefertigt", "100x5", 0, 3.0, S, -200.0, 0.0, 0.0, 0, 0.765015, 0.765015, "BKZ"},
    {"QRO 100x5 bending",                 "Quadratrohr warmgefertigt", "100x5", 0, 4.0, S,    0.0, 4.0, 0.0, 0, 1.217239, 1.217239, "SLS"},
    {"QRO 100x5 tension, little bending", "Quadratrohr warmgefertigt", "100x5", 0, 4.0, S,  300.0, 1.0, 0.0, 0, 0.898071, 0.898071, "SIG"},
    {"QRO 100x5 compression with bending","Quadratrohr warmgefertigt", "100x5", 0, 3.0, S, -100.0, 3.0, 0.0, 0, 0.661451, 0.661451, "BKY"},
    {"QRO 100x5 biaxial",                 "Quadratrohr warmgefertigt", "100x5", 0, 3.0, S, -100.0, 2.0, 2.0, 0, 0.798349, 0.798349, "BKYZ"},
    {"QRO 100x5 shear near",              "Quadratrohr warmgefertigt", "100x5", 0, 0.4, S,    0.0, 800.0, 0.0, 0, 1.565370, 1.565370, "SIGV"},
    {"QRO 100x5 shear beyond",            "Quadratrohr warmgefertigt", "100x5", 0, 0.4, S,    0.0, 2500.0, 0.0, 0, 4.891781, 4.891781, "SIGV"},
    {"RRO 100x50x5 bending about y",      "Rechteckrohr warmgefertigt", "100x50x5", 0, 4.0, S, 0.0, 3.0, 0.0, 0, 1.532000, 1.532000, "SLS"},
    {"RRO 100x50x5 bending about z",      "Rechteckrohr warmgefertigt", "100x50x5", kTurned, 4.0, S, 0.0, 1.5, 0.0, 0, 2.349124, 2.349124, "SLS"},
    {"RRO 100x50x5 turned, compression with bending", "Rechteckrohr warmgefertigt", "100x50x5", kTurned, 3.0, S, -60.0, 1.0, 0.0, 0, 0.966417, 0.966417, "BKY"},
    // rectangular solid
    {"FL 100x10 tension",                 "Flachstahl", "100x10", 0, 2.0, S,  200.0, 0.0, 0.0, 0, 0.916667, 0.916667, "SIG"},
    {"FL 100x10 compression",             "Flachstahl", "100x10", 0, 0.5, S,  -50.0, 0.0, 0.0, 0, 1.035997, 1.035997, "BKZ"},
    {"FL 100x10 bending about y",         "Flachstahl", "100x10", 0, 2.0, S,    0.0, 1.5, 0.0, 0, 0.260114, 0.260114, "BDK"},
    {"FL 100x10 bending about z",         "Flachstahl", "100x10", kTurned, 2.0, S, 0.0, 0.2, 0.0, 0, 2.551020, 2.551020, "SLS"},
    {"FL 100x10 tension, little bending", "Flachstahl", "100x10", 0, 2.0, S,  200.0, 0.3, 0.0, 0, 0.957917, 0.957917, "SIG"},
    {"FL 100x10 compression with bending","Flachstahl", "100x10", 0, 0.5, S,  -50.0, 2.0, 0.0, 0, 1.035997, 1.035997, "BKZ"},
    {"FL 100x10 shear near",              "Flachstahl", "100x10", 0, 0.2, S,    0.0, 1200.0, 0.0, 0, 1.650000, 1.650000, "SIG"},
    {"FL 100x10 shear beyond",            "Flachstahl", "100x10", 0, 0.2, S,    0.0, 4000.0, 0.0, 0, 5.500000, 5.500000, "SIG"},
};
// clang-format on
} // namespace

namespace
{
// The four protocols of a design under DIN 18800 and under ÖNORM B 4300:
// numbers only, and red where the member fails.
void ExpectProtocols(const char* what, SDesigned& d)
{
    // One builder serves both members. The DIN member comes first, then the ÖNORM member, with the
    // same forces, results and input.
    CDin18800Protocol protocol;
    for (IQMember* member : {static_cast<IQMember*>(d.m.member.get()), static_cast<IQMember*>(d.oenorm.get())})
    {
        // The short builders take forces or envelope last, the long ones third. The order matches
        // utilisation below: load case twice, then group twice.
        const CString texts[] = {
            protocol.BuildLoadCaseProtocol("LF 1", member, &d.forces, &d.single, &d.input),
            protocol.BuildShortLoadCaseProtocol("LF 1", member, &d.single, &d.input, &d.forces),
            protocol.BuildGroupProtocol("G 1", member, &d.envelope, &d.group, &d.input),
            protocol.BuildShortGroupProtocol("G 1", member, &d.group, &d.input, &d.envelope),
        };
        const double utilisation[] = {d.single.GetMaxUtilisation(), d.single.GetMaxUtilisation(),
                                      d.group.GetMaxUtilisation(), d.group.GetMaxUtilisation()};
        for (int i = 0; i < 4; ++i)
        {
            // Every protocol must print figures. One whose design fails, with utilisation above 1,
            // must also contain the red colour code.
            EXPECT_FALSE(ShowsNoNumber(texts[i])) << what << " " << i << "\n" << texts[i].GetString();
            if (utilisation[i] > 1.0)
            {
                EXPECT_NE(texts[i].Find(RtfRed), -1) << what << " " << i;
            }
        }
    }
}
} // namespace

// Each row is designed per load case and per group. Status and governing utilisation are pinned to
// 5e-6, and the load case's governing check must match exactly.
TEST(Din18800EverydayMembers, StatusAndGoverningUtilisationArePinned)
{
    for (const SRow& row : kRows)
    {
        SDesigned d(row);
        EXPECT_EQ(d.single.GetStatus(), row.status) << row.what;
        EXPECT_EQ(d.group.GetStatus(), row.status) << row.what;
        EXPECT_NEAR(d.single.GetMaxUtilisation(), row.loadCase, 5e-6) << row.what;
        EXPECT_NEAR(d.group.GetMaxUtilisation(), row.group, 5e-6) << row.what;
        CString check(row.check);
        // Stored check codes end in two spaces.
        check += "  ";
        EXPECT_EQ(d.single.GetCheckCode(), check) << row.what;
        // The same member to ÖNORM B 4300 is designed alike.
        CDin18800MR1 oenorm;
        // The ÖNORM member is designed with the same forces and input. Its status and maximum
        // utilisation must equal the DIN result exactly, not just within a tolerance.
        CCalcDin18800 calc(d.oenorm.get(), &d.forces, &d.input, &oenorm);
        EXPECT_EQ(oenorm.GetStatus(), d.single.GetStatus()) << row.what;
        EXPECT_EQ(oenorm.GetMaxUtilisation(), d.single.GetMaxUtilisation()) << row.what;
        ExpectProtocols(row.what, d);
    }
}

namespace
{
// One load on the circular tube 168.3x8 over 4 m, with its pinned d/t limit and governing
// utilisation.
struct STube
{
    const char* what;
    EHold hold;
    double n, q, mz;
    // Pinned for a tube with compression: the d/t limit and the governing
    // utilisation; 0 in tension, whose limit is tested against bending.
    double limit, utilisation;
};

// clang-format off
const STube kTubes[] = {
    {"pure tension",                      S,  300.0,  0.0, 0.0, 0, 0.341295},
    {"tension with little bending",       S,  300.0,  6.0, 0.0, 0, 0.698063},
    {"less tension, little bending",      S,  100.0,  2.0, 0.0, 0, 0.232688},
    {"tension with large bending",        S,  300.0, 15.0, 0.0, 0, 1.233215},
    {"tension with a constant Mz",        S,  100.0,  0.0, 4.0, 0, 0.232688},
    {"cantilever in tension",             C,  300.0,  3.0, 0.0, 0, 1.887793},
    {"pure bending",                      S,    0.0,  6.0, 0.0, 252.264693, 0.393290},
    {"little compression, bending",       S, -100.0,  2.0, 0.0, 344.761316, 0.250702},
    {"compression with bending",          S, -300.0,  6.0, 0.0, 114.920439, 0.811124},
    {"cantilever in compression",         C, -100.0,  3.0, 0.0, 105.463099, 1.887793},
    {"pure compression",                  S, -300.0,  0.0, 0.0, 205.101447, 0.495933},
};
// clang-format on
} // namespace

TEST(Din18800EverydayMembers, CircularTubeKeepsItsBendingLimitInTension)
{
    // A tube with a tensile axial stress is less compressed than in pure
    // bending: it is designed, and its d/t limit is never below the bending
    // limit 90 max(1, f_y,d / sigma,b) of its most bent point. Pure bending and
    // compression keep their limits.
    const double fyd = SMember::Fy / 1.1;
    for (const STube& t : kTubes)
    {
        // The SRow pins are left at zero and empty, since only the member and its loads matter
        // here.
        const SRow row{t.what, "Rundrohr warmgefertigt", "168.3x8", 0, 4.0, t.hold, t.n, t.q, t.mz, 0, 0, 0, ""};
        SDesigned d(row);
        for (const CDin18800MR1* r : {&d.single, &d.group})
        {
            ASSERT_EQ(r->GetStatus(), kDinDesigned) << t.what;
            EXPECT_NEAR(r->GetMaxUtilisation(), t.utilisation, 5e-6) << t.what;
            // For a tube the web and flange limit is one d/t limit, so both must agree exactly.
            EXPECT_EQ(r->GetWebSlendernessLimit(), r->GetFlangeSlendernessLimit()) << t.what;
            const double limit = r->GetWebSlendernessLimit();
            // For zero or compressive N the limit is pinned; in tension it is only bounded from
            // below.
            if (t.n <= 0)
            {
                EXPECT_NEAR(limit, t.limit, 5e-6) << t.what;
                continue;
            }
            const double L2 = row.length * row.length;
            // This is the largest moment about y of the closed form: q L² / 8 for the span, q L² /
            // 2 at the cantilever's fixed end. For the cantilever in tension that is 3 * 16 / 2 =
            // 24 kNm.
            const double span = t.hold == EHold::kCantilever ? t.q * L2 / 2 : t.q * L2 / 8;
            // The constant Mz adds as a vector sum, e.g. hypot(12, 0) = 12 for the span with q =
            // 6. Dividing by GetWy2 gives the bending stress at the most bent point.
            const double bending = std::hypot(span, t.mz) / d.m.section->GetWy2();
            // Pure tension without moment compresses nothing, and the limit is then expected to
            // equal 1.0e6.
            if (bending == 0)
            {
                EXPECT_EQ(limit, 1.0e6) << t.what << ": nothing compressed";
                continue;
            }
            // The limit must be at least 90 max(1, f_y,d / sigma,b). The resulting slenderness
            // utilisation must lie strictly between 0 and 1.
            EXPECT_GE(limit, 90.0 * std::max(1.0, fyd / bending)) << t.what;
            EXPECT_GT(r->GetWebSlendernessUtil(), 0.0) << t.what;
            EXPECT_LT(r->GetWebSlendernessUtil(), 1.0) << t.what;
        }
        ExpectProtocols(t.what, d);
    }
}


namespace
{
// The text of the flexural-buckling check in a long protocol, from its
// head to its verdict.
std::string BucklingCheck(const CString& text)
{
    const std::string s = text.ToStdString();
    // Each search starts after the previous marker, so "Nachweis (" is taken from the
    // flexural-buckling section, not from an earlier check. If any marker is missing the result is
    // empty, which the caller asserts against. The text runs from "Nachweis (" up to the verdict
    // sentence, without it.
    const std::size_t head = s.find("Biegeknicknachweis\\par");
    const std::size_t check = s.find("Nachweis (", head);
    const std::size_t end = s.find("Stab erfüllt den Biegeknicknachweis", check);
    if (head == std::string::npos || check == std::string::npos || end == std::string::npos)
        return std::string();
    return s.substr(check, end - check);
}
} // namespace

TEST(Din18800EverydayMembers, ShearBeyondThePlasticShearResistanceFailsTheMember)
{
    // IPE 200 with shear of about three times V_pl,d: upright the reduced
    // M_pl,y,V,d of Element 315 falls below zero above v = 2.7, turned above
    // v = 1.1. The member is designed and fails; the flexural-buckling check
    // whose moment the shear used up counts as exceeded and shows no ratio.
    struct SCase
    {
        const char* what;
        double angle, q, mz;
    };
    // Shear of q = 2645 kN/m upright and 3200 kN/m turned, each on a 0.4 m span with and without a
    // constant Mz of 1.
    const SCase cases[] = {
        {"upright", 0.0, 2645.0, 0.0},
        {"turned", kTurned, 3200.0, 0.0},
        {"upright, biaxial", 0.0, 2645.0, 1.0},
        {"turned, biaxial", kTurned, 3200.0, 1.0},
    };
    for (const SCase& c : cases)
    {
        // Axial force -62 kN; the pins stay zero because the assertions below check properties,
        // not pinned values.
        const SRow row{c.what, "IPE", " 200", c.angle, 0.4, S, -62.0, c.q, c.mz, 0, 0, 0, ""};
        SDesigned d(row);
        for (const CDin18800MR1* r : {&d.single, &d.group})
        {
            // Labels each failure with the result it came from.
            const char* which = r == &d.single ? "load case" : "group";
            ASSERT_EQ(r->GetStatus(), kDinDesigned) << c.what << " " << which;
            EXPECT_TRUE(std::isfinite(r->GetMaxUtilisation())) << c.what << " " << which;
            EXPECT_GT(r->GetMaxUtilisation(), 1.0) << c.what << " " << which;
            EXPECT_GT(r->GetShearStressUtil(), 1.0) << c.what << " " << which;
            // The buckling utilisation must exceed 1, with message 26 present and 27 absent.
            EXPECT_TRUE(r->HasMessage(14)) << c.what << " " << which;
            // Exceeded, never negative nor passing.
            EXPECT_GT(r->GetBucklingUtil(), 1.0) << c.what << " " << which;
            EXPECT_TRUE(r->HasMessage(26) && !r->HasMessage(27)) << c.what << " " << which;
            // M_pl,y,V,d stays at zero or above even where shear used the moment up. Every
            // buckling term and directional utilisation must be non-negative, so nothing passes
            // through a negative ratio.
            EXPECT_GE(r->GetMplYVD(), 0.0) << c.what << " " << which;
            for (double term : {r->GetBucklingUtilY(), r->GetBucklingUtilZ(), r->GetBucklingTermNY(),
                                r->GetBucklingTermNZ(), r->GetBucklingTermMy(), r->GetBucklingTermMz()})
                EXPECT_GE(term, 0.0) << c.what << " " << which;
        }
        // The load case's one check point takes the largest shear with the
        // largest moment: the shear used the moment up there.
        EXPECT_EQ(d.single.GetMplYVD(), 0.0) << c.what;
        ExpectProtocols(c.what, d);
        CDin18800Protocol protocol;
        for (IQMember* member : {static_cast<IQMember*>(d.m.member.get()), static_cast<IQMember*>(d.oenorm.get())})
        {
            const CString text = protocol.BuildLoadCaseProtocol("LF 1", member, &d.forces, &d.single, &d.input);
            // Both the DIN and the ÖNORM protocol must state that Element 315's moment was used up
            // by the shear.
            EXPECT_NE(text.Find("nach Element(315) durch die Querkraft aufgezehrt!"), -1) << c.what;
            const std::string check = BucklingCheck(text);
            ASSERT_FALSE(check.empty()) << c.what << "\n" << text.GetString();
            // The line of the check about y: the reason in red, no number.
            const std::size_t at = check.find("aufgezehrt > 1.0");
            ASSERT_NE(at, std::string::npos) << c.what << "\n" << check;
            const std::string line = check.substr(0, at);
            // Verdict starts at the last ": " of that line. RtfRed at offset 2 puts the red colour
            // right after the colon and space, and no green may appear in the line.
            const std::string verdict = line.substr(line.rfind(": "));
            EXPECT_EQ(verdict.find(RtfRed), 2u) << c.what << "\n" << line;
            EXPECT_EQ(line.find(RtfGreen), std::string::npos) << c.what << "\n" << line;
            // The check text may contain no "-" at all, so no negative ratio is printed.
            EXPECT_EQ(check.find("-"), std::string::npos) << c.what << ": no negative ratio\n" << check;
            // The overall verdict must say the member does not meet the flexural-buckling check.
            EXPECT_NE(text.Find("Stab erfüllt den Biegeknicknachweis\\b  nicht!"), -1) << c.what;
        }
    }
}

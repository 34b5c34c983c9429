// Hostile values reaching the timber design through a whole structure:
// loads that make the forces NaN or infinite, section, material and design
// input values that are not numbers, and values that pass their own checks
// but overflow a check or what the protocol prints. Each stops the member's
// design, for the load case and for the groups, with its status, and no
// protocol shows a number that is not one. Values at the edges of the
// number range either do that or give a design whose verdict follows its
// finite utilisations.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4100/OENB4100MR1.h"
#include "design/oenb4100/OENB4100Protocol.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Support.h"
#include "results/SPGroupR1.h"
#include "tests/design/common/NoNumberText.h"

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The beam 8/36 of S10 over 6 m between a pin and a roller under 2.5 kN/m
// and 20 kN compression, in one load case of one group, which a
// superposition group takes up.
struct STimberModel
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPGroup* sp = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    CNode* n1 = nullptr;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;

    STimberModel()
    {
        RegisterDefaultAnalyses();
        RegisterOENB4100Design();
        const double b = 0.08, h = 0.36, length = 6.0;
        CNode* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        n1 = new CNode(&sys, 1, "2", length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        cs = new CCrossSection(&sys, 0, b * h, b * h * h * h / 12.0, "Benutzer", "Rechteck", CS_KIND_RV, 0.0);
        cs->SetIz(h * b * b * b / 12.0);
        cs->SetH(h);
        cs->SetB(b);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
        mat->SetSigB(10000.0);
        mat->SetSigZPar(7000.0);
        mat->SetSigDPar(8500.0);
        mat->SetTauQ(900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false,
                             0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, length, 0, 2.5, 2.5, 0, 0, std::numbers::pi / 2, true));
        lc->AddConNL(new CConNL(lc, 0, "N", n1, -20.0, 0.0, 0.0));
        sp = new CSPGroup(&sys, "S", 0);
        sys.AddSPGroup(sp);
        sp->AddLCGroup(1.0, 1.0, group);
    }
    ~STimberModel()
    {
        SetOENB4100Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }

    // The same change of the design input of the load case and the group,
    // whose values no longer follow the member.
    void Input(const std::function<void(COENB4100MProp&)>& change)
    {
        for (COENB4100MProp* in :
             {lc->GetOENB4100MPropAuto(0), group->GetOENB4100MPropAuto(0), sp->GetOENB4100MPropAuto(0)})
        {
            in->SetBucklingFromMember(false);
            in->SetSlsFromMember(false);
            in->SetRestraintFromMember(false);
            change(*in);
        }
    }
};

struct SHostileCase
{
    const char* name;
    std::function<void(STimberModel&)> change;
    int status;
};

std::vector<CString> Protocols(STimberModel& m)
{
    std::vector<CString> texts;
    COENB4100Protocol protocol;
    IQLoadCaseR1* r1 = m.lc->GetR1(1.0);
    const IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(0) : nullptr;
    const IQOENB4100MR1* result = m.lc->GetOENB4100MR1(0);
    const IQOENB4100MProp* input = m.lc->GetOENB4100MPropAuto(0);
    texts.push_back(protocol.BuildLoadCaseProtocol("LF 1", m.member, forces, result, input));
    texts.push_back(protocol.BuildShortLoadCaseProtocol("LF 1", m.member, forces, result, input));
    IQSPGroupR1* envelope = m.group->GetR1();
    const IQSPMemberR1* groupForces =
        envelope && envelope->GetStatus() == 0 ? envelope->GetSPMemberR1(0) : nullptr;
    const IQOENB4100MR1* groupResult = m.group->GetOENB4100MR1(0);
    const IQOENB4100MProp* groupInput = m.group->GetOENB4100MPropAuto(0);
    texts.push_back(protocol.BuildGroupProtocol("G", m.member, groupForces, groupResult, groupInput));
    texts.push_back(protocol.BuildShortGroupProtocol("G", m.member, groupForces, groupResult, groupInput));
    IQSPGroupR1* spEnvelope = m.sp->GetR1();
    const IQSPMemberR1* spForces =
        spEnvelope && spEnvelope->GetStatus() == 0 ? spEnvelope->GetSPMemberR1(0) : nullptr;
    const IQOENB4100MR1* spResult = m.sp->GetOENB4100MR1(0);
    const IQOENB4100MProp* spInput = m.sp->GetOENB4100MPropAuto(0);
    texts.push_back(protocol.BuildGroupProtocol("S", m.member, spForces, spResult, spInput));
    texts.push_back(protocol.BuildShortGroupProtocol("S", m.member, spForces, spResult, spInput));
    return texts;
}
} // namespace

TEST(OENB4100HostileInput, EveryValueThatIsNotUsableStopsTheDesignWithItsStatus)
{
    const std::vector<SHostileCase> cases = {
        {"nothing changed", [](STimberModel&) {}, kOenDesigned},
        // Forces of the results.
        {"nodal load NaN",
         [](STimberModel& m) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, kNaN, 0.0, 0.0)); },
         kOenNotDesigned},
        {"nodal load +inf",
         [](STimberModel& m) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, 0.0, kInf, 0.0)); },
         kOenNotDesigned},
        {"line load NaN",
         [](STimberModel& m)
         {
             m.lc->AddLTrapezML(new CLTrapezML(m.lc, 1, "X", m.member, 0, 0, 6.0, 0, kNaN, kNaN, 0, 0,
                                               std::numbers::pi / 2, true));
         },
         kOenNotDesigned},
        // Section values.
        {"b NaN", [](STimberModel& m) { m.cs->SetB(kNaN); }, kOenSectionNotRectangular},
        {"h +inf", [](STimberModel& m) { m.cs->SetH(kInf); }, kOenSectionNotRectangular},
        {"I_z NaN", [](STimberModel& m) { m.cs->SetIz(kNaN); }, kOenSectionNotRectangular},
        {"negative area", [](STimberModel& m) { m.cs->SetA(-0.0288); }, kOenSectionNotRectangular},
        // Material.
        {"sigma_B NaN", [](STimberModel& m) { m.mat->SetSigB(kNaN); }, kOenMaterialValuesInvalid},
        {"tau_Q +inf", [](STimberModel& m) { m.mat->SetTauQ(kInf); }, kOenMaterialValuesInvalid},
        // Design input.
        {"buckling coefficient y NaN",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetBucklingCoeffY(kNaN); }); },
         kOenInputInvalid},
        {"buckling coefficient z +inf",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetBucklingCoeffZ(kInf); }); },
         kOenInputInvalid},
        {"restraint distance +inf",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetRestraintDistance(kInf); }); },
         kOenInputInvalid},
        {"area ratio NaN",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetAreaRatio1(kNaN); }); },
         kOenInputInvalid},
        {"load safety NaN",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetLoadSafety(kNaN); }); },
         kOenInputInvalid},
        {"deflection limit -inf",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetDeflectionLimit(-kInf); }); },
         kOenInputInvalid},
        {"transverse moment +inf",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetTransverseMoment(kInf); }); },
         kOenInputInvalid},
        // Finite values whose checks overflow.
        {"transverse moment 1e308",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetTransverseMoment(1e308); }); },
         kOenValuesOutOfRange},
        {"deflection limit 1e-320",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetDeflectionLimit(1e-320); }); },
         kOenValuesOutOfRange},
        {"area ratio 1e-310",
         [](STimberModel& m) { m.Input([](COENB4100MProp& in) { in.SetAreaRatio1(1e-310); }); },
         kOenValuesOutOfRange},
        // Finite section values the protocol would print as infinite in its
        // units (cm⁴, cm³).
        {"I_z 1e301", [](STimberModel& m) { m.cs->SetIz(1e301); }, kOenValuesOutOfRange},
        {"net section modulus 1e306 W_y",
         [](STimberModel& m)
         {
             m.Input(
                 [](COENB4100MProp& in)
                 {
                     in.SetAreaRatio1(0.9);
                     in.SetSectionModulusRatio1(1e306);
                 });
         },
         kOenValuesOutOfRange},
    };
    for (const SHostileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        STimberModel m;
        c.change(m);
        m.sys.SetModified();
        const IQOENB4100MR1* r = m.lc->GetOENB4100MR1(0);
        EXPECT_EQ(r->GetStatus(), c.status);
        EXPECT_EQ(m.group->GetOENB4100MR1(0)->GetStatus(), c.status) << "group";
        EXPECT_EQ(m.sp->GetOENB4100MR1(0)->GetStatus(), c.status) << "superposition group";
        if (c.status != kOenDesigned)
        {
            EXPECT_EQ(r->GetMaxUtilisation(), 0.0) << "nothing of the run stays";
            EXPECT_EQ(r->GetStressUtilisation(), 0.0);
        }
        const std::vector<CString> texts = Protocols(m);
        for (size_t i = 0; i < texts.size(); ++i)
        {
            EXPECT_FALSE(ShowsNoNumber(texts[i])) << "protocol " << i;
            if (c.status == kOenValuesOutOfRange)
            {
                EXPECT_NE(std::string(texts[i].GetString()).find("außerhalb des berechenbaren Bereichs"),
                          std::string::npos)
                    << "protocol " << i;
            }
        }
    }
}

namespace
{
// A design that runs, status 0, with its governing verdict green (held) or
// red (exceeded).
constexpr int kHeld = kOenDesigned;
constexpr int kExceeded = -1;

// Which owners a change reaches: a factor of the load case or of a group
// leaves the load case's own design (factor 1) as it was.
enum class EReach
{
    All,
    Groups,
    SuperpositionOnly
};

// A value at an edge of the number range in one input, with the status each
// of 1e-310, 1e300, -0.0, the largest double and 1e305 gives. 1e305 is
// finite but overflows in the units the protocol prints (A·1e4 in cm²,
// I·1e8 in cm⁴) and in E·G_T.
struct SExtremeRow
{
    const char* name;
    std::function<void(STimberModel&, double)> set;
    int tiny, huge, negativeZero, largest, unitOverflow;
    EReach reach = EReach::All;
};

std::function<void(STimberModel&, double)> InputValue(void (COENB4100MProp::*setter)(double))
{
    return [setter](STimberModel& m, double v) { m.Input([&](COENB4100MProp& in) { (in.*setter)(v); }); };
}

// Restrained about z at the quarter points, restraints 1.5 m apart and both
// ends weakened to 0.9: every check of the member runs, buckling with
// bending governs at 0.79.
void EveryCheckRuns(STimberModel& m)
{
    m.Input(
        [](COENB4100MProp& in)
        {
            in.SetBucklingCoeffZ(0.25);
            in.SetRestraintDistance(1.5);
            in.SetAreaRatio1(0.9);
            in.SetAreaRatio2(0.9);
            in.SetSectionModulusRatio1(0.9);
            in.SetSectionModulusRatio2(0.9);
        });
}
} // namespace

TEST(OENB4100HostileInput, ValuesAtTheEdgesOfTheNumberRangeNeverPrintANonNumberNorPassAnOverflow)
{
    {
        STimberModel m;
        EveryCheckRuns(m);
        m.sys.SetModified();
        const IQOENB4100MR1* r = m.sp->GetOENB4100MR1(0);
        ASSERT_EQ(r->GetStatus(), kOenDesigned);
        ASSERT_EQ(r->GetGoverningCheck(), kOenCheckBucklingBending);
        ASSERT_LT(r->GetMaxUtilisation(), 1.0);
        ASSERT_GT(r->GetStartStressUtilisation(), 0.0) << "the net sections are checked";
    }
    const double values[] = {1e-310, 1e300, -0.0, std::numeric_limits<double>::max(), 1e305};
    const std::vector<SExtremeRow> rows = {
        // Section values, the optional ones (I_z, h, b) included. An area or
        // I_y the analysis cannot use gives no valid forces.
        {"A", [](STimberModel& m, double v) { m.cs->SetA(v); }, kOenNotDesigned, kExceeded, kOenNotDesigned,
         kOenNotDesigned, kOenNotDesigned},
        {"I_y", [](STimberModel& m, double v) { m.cs->SetIy(v); }, kOenValuesOutOfRange, kHeld,
         kOenNotDesigned, kOenNotDesigned, kOenNotDesigned},
        {"I_z", [](STimberModel& m, double v) { m.cs->SetIz(v); }, kExceeded, kHeld,
         kOenSectionNotRectangular, kOenValuesOutOfRange, kOenValuesOutOfRange},
        {"h", [](STimberModel& m, double v) { m.cs->SetH(v); }, kOenValuesOutOfRange, kOenValuesOutOfRange,
         kOenSectionNotRectangular, kOenValuesOutOfRange, kOenValuesOutOfRange},
        {"b", [](STimberModel& m, double v) { m.cs->SetB(v); }, kOenValuesOutOfRange, kHeld,
         kOenSectionNotRectangular, kHeld, kHeld},
        // Strengths and moduli; σZ is not used by a compressed member.
        {"sigma_B", [](STimberModel& m, double v) { m.mat->SetSigB(v); }, kOenValuesOutOfRange, kHeld,
         kOenMaterialValuesInvalid, kOenValuesOutOfRange, kHeld},
        {"sigma_Z", [](STimberModel& m, double v) { m.mat->SetSigZPar(v); }, kHeld, kHeld,
         kOenMaterialValuesInvalid, kHeld, kHeld},
        {"sigma_D", [](STimberModel& m, double v) { m.mat->SetSigDPar(v); }, kOenValuesOutOfRange, kHeld,
         kOenMaterialValuesInvalid, kHeld, kHeld},
        {"tau_Q", [](STimberModel& m, double v) { m.mat->SetTauQ(v); }, kOenValuesOutOfRange, kHeld,
         kOenMaterialValuesInvalid, kHeld, kHeld},
        {"E", [](STimberModel& m, double v) { m.mat->SetE(v); }, kOenNotDesigned, kHeld, kOenNotDesigned,
         kHeld, kHeld},
        {"G", [](STimberModel& m, double v) { m.mat->SetG(v); }, kExceeded, kHeld, kOenMaterialValuesInvalid,
         kHeld, kHeld},
        // Design input, the load safety being the factor of the deflection.
        {"buckling coefficient y", InputValue(&COENB4100MProp::SetBucklingCoeffY), kHeld, kExceeded,
         kOenInputInvalid, kOenValuesOutOfRange, kExceeded},
        {"buckling coefficient z", InputValue(&COENB4100MProp::SetBucklingCoeffZ), kHeld, kExceeded,
         kOenInputInvalid, kOenValuesOutOfRange, kExceeded},
        {"restraint distance", InputValue(&COENB4100MProp::SetRestraintDistance), kHeld, kExceeded,
         kOenInputInvalid, kOenValuesOutOfRange, kOenValuesOutOfRange},
        {"area ratio compression", InputValue(&COENB4100MProp::SetAreaRatio1), kOenValuesOutOfRange, kHeld,
         kOenInputInvalid, kOenValuesOutOfRange, kHeld},
        {"area ratio tension", InputValue(&COENB4100MProp::SetAreaRatio2), kOenValuesOutOfRange, kHeld,
         kOenInputInvalid, kOenValuesOutOfRange, kHeld},
        // The ends of the beam carry no moment.
        {"modulus ratio y", InputValue(&COENB4100MProp::SetSectionModulusRatio1), kHeld, kHeld,
         kOenInputInvalid, kOenValuesOutOfRange, kHeld},
        {"modulus ratio z", InputValue(&COENB4100MProp::SetSectionModulusRatio2), kHeld, kHeld,
         kOenInputInvalid, kOenValuesOutOfRange, kHeld},
        {"transverse moment", InputValue(&COENB4100MProp::SetTransverseMoment), kHeld, kExceeded, kHeld,
         kOenValuesOutOfRange, kOenValuesOutOfRange},
        {"reference length ratio", InputValue(&COENB4100MProp::SetRefLengthRatio), kOenValuesOutOfRange,
         kHeld, kOenInputInvalid, kOenValuesOutOfRange, kHeld},
        {"deflection limit", InputValue(&COENB4100MProp::SetDeflectionLimit), kOenValuesOutOfRange, kExceeded,
         kOenInputInvalid, kExceeded, kExceeded},
        {"load safety", InputValue(&COENB4100MProp::SetLoadSafety), kOenValuesOutOfRange, kHeld,
         kOenInputInvalid, kHeld, kHeld},
        // Loads and the factors of the load case and the groups, through the
        // forces.
        {"line load",
         [](STimberModel& m, double v)
         {
             m.lc->AddLTrapezML(new CLTrapezML(m.lc, 1, "X", m.member, 0, 0, 6.0, 0, v, v, 0, 0,
                                               std::numbers::pi / 2, true));
         },
         kHeld, kExceeded, kHeld, kOenNotDesigned, kOenValuesOutOfRange},
        {"nodal load",
         [](STimberModel& m, double v) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, v, 0.0, 0.0)); },
         kHeld, kExceeded, kHeld, kOenValuesOutOfRange, kExceeded},
        {"load-case factor", [](STimberModel& m, double v) { m.lc->SetFactor(v); }, kHeld, kExceeded, kHeld,
         kOenNotDesigned, kOenValuesOutOfRange, EReach::Groups},
        {"superposition factors",
         [](STimberModel& m, double v)
         {
             m.sp->RemoveLCGEntry(0);
             m.sp->AddLCGroup(v, v, m.group);
         },
         kHeld, kExceeded, kHeld, kOenNotDesigned, kOenValuesOutOfRange, EReach::SuperpositionOnly},
    };
    for (const SExtremeRow& row : rows)
    {
        const int expected[] = {row.tiny, row.huge, row.negativeZero, row.largest, row.unitOverflow};
        for (int i = 0; i < 5; ++i)
        {
            char value[32];
            std::snprintf(value, sizeof value, "%g", values[i]);
            SCOPED_TRACE(std::string(row.name) + " = " + value);
            STimberModel m;
            EveryCheckRuns(m);
            row.set(m, values[i]);
            m.sys.SetModified();
            const std::pair<const IQOENB4100MR1*, bool> owners[] = {
                {m.lc->GetOENB4100MR1(0), row.reach == EReach::All},
                {m.group->GetOENB4100MR1(0), row.reach != EReach::SuperpositionOnly},
                {m.sp->GetOENB4100MR1(0), true}};
            for (const auto& [r, reached] : owners)
            {
                const int want = reached ? expected[i] : kHeld;
                if (want == kHeld || want == kExceeded)
                {
                    ASSERT_EQ(r->GetStatus(), kOenDesigned);
                    EXPECT_EQ(r->GetMaxUtilisation() > 1.0, want == kExceeded) << r->GetMaxUtilisation();
                }
                else
                {
                    EXPECT_EQ(r->GetStatus(), want);
                }
            }
            // Long and short protocol of each owner, in the order of `owners`.
            const std::vector<CString> texts = Protocols(m);
            for (size_t t = 0; t < texts.size(); ++t)
            {
                const IQOENB4100MR1* r = owners[t / 2].first;
                SCOPED_TRACE("protocol " + std::to_string(t));
                if (r->GetStatus() != kOenDesigned)
                    ExpectRefusedProtocol(row.name, texts[t]);
                else
                    EXPECT_FALSE(ShowsNoNumber(texts[t])) << texts[t].GetString();
            }
        }
    }
}

// Moduli at the largest double: the lateral-torsional slenderness is formed
// from the root of each modulus, so it stays the tiny number it is instead
// of vanishing into √(E·G_T) = inf, and G_T = 2/3 G of sawn timber is printed
// as the finite number it is. The member holds, as a member that stiff does.
TEST(OENB4100HostileInput, LateralSlendernessAndTorsionalModulusOfTheLargestModuliStayNumbers)
{
    const double largest = std::numeric_limits<double>::max();
    for (const bool eLargest : {true, false})
    {
        SCOPED_TRACE(eLargest ? "E largest" : "G largest");
        STimberModel m;
        EveryCheckRuns(m);
        (eLargest ? m.mat->SetE(largest) : m.mat->SetG(largest));
        m.sys.SetModified();
        const double e = m.mat->GetE(), gT = m.mat->GetG() * (2.0 / 3.0);
        // 2 s h σB / (π b² √E √G_T), the restraints 1.5 m apart.
        const double expected = std::sqrt(2.0 * 1.5 * 0.36 * 10000.0 /
                                          (std::numbers::pi * 0.08 * 0.08 * (std::sqrt(e) * std::sqrt(gT))));
        ASSERT_GT(expected, 0.0);
        for (const IQOENB4100MR1* r :
             {m.lc->GetOENB4100MR1(0), m.group->GetOENB4100MR1(0), m.sp->GetOENB4100MR1(0)})
        {
            ASSERT_EQ(r->GetStatus(), kOenDesigned);
            EXPECT_EQ(r->GetStabilityCase(), kOenStabilityBucklingBending);
            EXPECT_DOUBLE_EQ(r->GetLambdaM(), expected);
            EXPECT_LT(r->GetMaxUtilisation(), 1.0);
        }
        // Long and short protocol of each owner; the long one gives the verdict.
        const std::vector<CString> texts = Protocols(m);
        for (size_t t = 0; t < texts.size(); ++t)
        {
            EXPECT_FALSE(ShowsNoNumber(texts[t])) << texts[t].GetString();
            if (t % 2 == 0)
            {
                EXPECT_NE(texts[t].Find("Stab erfüllt den Stabilitätsnachweis!"), -1) << t;
            }
        }
    }
}

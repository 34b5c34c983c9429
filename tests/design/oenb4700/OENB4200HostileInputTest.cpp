// Hostile values reaching the concrete design through a whole structure:
// design input, material and section values that are not numbers or lie
// outside what the formulas allow, and loads that make the forces infinite
// or NaN. Each stops the member's design in both orders with its status,
// and no protocol of the load case or the group shows a number that is
// not one; the values the design accepts (edge distance 0, buckling switched
// off by a factor of 0 or less) still design soundly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "calc/FirstOrderAnalyses.h"
#include "tests/design/oenb4700/Oenb4700Fixture.h"
#include "design/oenb4700/CalcOENB4200Steps.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "design/oenb4700/OENB4200Protocol.h"
#include "design/oenb4700/OENB4200Protocol2.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "tests/design/common/NoNumberText.h"

namespace
{
// Every comparison with NaN is false, so a bound written as a comparison alone lets it pass; the
// cases feed it to design input, material, section and loads.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Positive infinity for values and loads; the buckling factor about z takes it negated as -kInf.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A 5 m beam-column between a pin and a roller under 80 kN/m and 300 kN
// compression: a 30/60 rectangle, a circle of 50 cm or a T 80/60.
struct SHostileModel
{
    // The structure each case builds and designs; the pointers below keep handles to what was
    // added to it, so that a case can change those objects after construction.
    CSystem sys;
    CLCGroup* group = nullptr;
    // Superposition group that takes G once with both factors 1.0; its results are read next to
    // those of G.
    CSPGroup* sp = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    // The roller's node, kept so that a case can add a nodal load there or move it to change the
    // member length.
    CNode* n1 = nullptr;
    // Section and material are kept so that a case can overwrite one of their values after the
    // model is built.
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;

    // kind selects the section as the cases use it: 8 a rectangle, 6 a circle, 2 a T. Unlike the
    // everyday members, nothing here calls SetModified, sets a buckling factor or picks the source
    // of the linearised axial force; each test applies its change first and only then marks the
    // system modified.
    explicit SHostileModel(int kind)
    {
        // Registered before any node exists; the destructor clears both, so each model built in a
        // loop registers them anew.
        RegisterDefaultAnalyses();
        RegisterOENB4200Design();
        CNode* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        n1 = new CNode(&sys, 1, "2", 5.0, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        cs = ConcreteSection(sys, kind);
        sys.AddCrossSection(cs);
        // B 30 with fck 30000 and fctm 2900, the values that the fck and fctm cases overwrite.
        mat = new CMaterial(&sys, 0, "Beton", "B 30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        mat->SetFck(30000.0);
        mat->SetFctm(2900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 6, 1.0, CdPoint(), CdPoint(), true, false,
                             0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        // A has the first restraint flag set and B does not; the other flags match, which makes A
        // the pin and B the roller.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        // Equal ordinates of 80 from 0 to 5 m make the load uniform; over the 5 m span it gives
        // qL²/8 = 80 · 25 / 8 = 250 kNm at midspan, the 250 kNm per unit factor the edge-value
        // test counts with.
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 80.0, 80.0, 0, 0, std::numbers::pi / 2, true));
        // Negative is compression under the sign the everyday members use: 300 kN pressing the
        // roller towards the pin.
        lc->AddConNL(new CConNL(lc, 0, "N", n1, -300.0, 0.0, 0.0));
        // S holds G with both factors 1.0; the superposition-factor row removes this entry and
        // adds G again with its own factor.
        sp = new CSPGroup(&sys, "S", 0);
        sys.AddSPGroup(sp);
        sp->AddLCGroup(1.0, 1.0, group);
    }
    // Clearing the registrations lets the next model, built in the same loop, start from what its
    // own constructor registers.
    ~SHostileModel()
    {
        SetOENB4200Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }

    // The member's design input itself, not a copy: setters called through it change what the next
    // design reads.
    COENB4200MProp& Input() { return member->GetOENB4200MPropObj(); }
};

// The input with another modulus of the steel: only a copy sets it.
void SetEs(COENB4200MProp& input, double es)
{
    // Forwards every getter to base and answers GetEs with its own value, so copying from it gives
    // the input all its values back with only the modulus of the steel changed.
    struct SOtherEs : IQOENB4200MProp
    {
        const IQOENB4200MProp& base;
        double es;
        SOtherEs(const IQOENB4200MProp& b, double e) : base(b), es(e) {}
        double GetEdgeDistTop() const override { return base.GetEdgeDistTop(); }
        double GetEdgeDistBottom() const override { return base.GetEdgeDistBottom(); }
        double GetGammaS() const override { return base.GetGammaS(); }
        double GetGammaC() const override { return base.GetGammaC(); }
        double GetFyk() const override { return base.GetFyk(); }
        double GetEpsCu() const override { return base.GetEpsCu(); }
        double GetTanTheta() const override { return base.GetTanTheta(); }
        double GetEpsC2() const override { return base.GetEpsC2(); }
        double GetBucklingFactorZ() const override { return base.GetBucklingFactorZ(); }
        double GetBucklingFactorY() const override { return base.GetBucklingFactorY(); }
        bool IsSymmetric() const override { return base.IsSymmetric(); }
        double GetEs() const override { return es; }
        const CString* GetSteelName() const override { return base.GetSteelName(); }
        int GetTheoryOrder() const override { return base.GetTheoryOrder(); }
    };
    // The wrapper reads from this copy, not from input, so the values it forwards stay those from
    // before the call however CopyFrom orders its reads and writes into input.
    COENB4200MProp copy(nullptr);
    copy.CopyFrom(input);
    input.CopyFrom(SOtherEs(copy, es));
}

// One case of the hostile-input test: a section kind, a change applied to the built model and the
// statuses expected of it.
struct SHostileCase
{
    const char* name;
    int kind;
    // Runs on the built model before SetModified, so the design sees the changed value.
    std::function<void(SHostileModel&)> change;
    // Expected first- and second-order statuses of the load case; the group's top and bottom
    // first-order results must carry r1 as well.
    int r1, r2;
};

// Every protocol of the member, both orders, load case and group, long
// and short.
std::vector<CString> Protocols(SHostileModel& m)
{
    // Ten texts in a fixed order the tests index into: 0 and 1 the first-order load case, long and
    // short, 2 and 3 its group, 4 to 7 the same for second order, 8 and 9 the long group protocols
    // of S in first and second order.
    std::vector<CString> texts;
    // The member's own design input, the object the cases changed, goes to every protocol.
    const IQOENB4200MProp* input = m.member->GetOENB4200MProp();
    COENB4200Utility first;
    IQOENB4200MR1* r1 = m.lc->GetOENB4200MR1(0);
    texts.push_back(first.BuildLoadCaseProtocol("LF 1", m.member, r1, input));
    texts.push_back(first.BuildShortLoadCaseProtocol("LF 1", m.member, r1, input));
    IQSPGroupR1* envelope = m.group->GetR1();
    IQOENB4200MR1* top = m.group->GetOENB4200MR1(0);
    IQOENB4200MR1* bottom = m.group->GetOENB4200MR1B(0);
    // The envelope's member result is passed only when the envelope reports status 0; otherwise
    // the protocol gets a null one and the failed envelope is not read.
    texts.push_back(first.BuildGroupProtocol(
        "G", m.member, envelope && envelope->GetStatus() == 0 ? envelope->GetSPMemberR1(0) : nullptr, top,
        bottom, input));
    texts.push_back(first.BuildShortGroupProtocol("G", m.member, top, bottom, input));
    COENB4200UtilityR2 second;
    IQOENB4200MR2* r2 = m.lc->GetOENB4200MR2(0);
    texts.push_back(second.BuildLoadCaseProtocol("LF 1", m.member, r2, input));
    texts.push_back(second.BuildShortLoadCaseProtocol("LF 1", m.member, r2, input));
    IQSPGroupR2* envelope2 = m.group->GetR2();
    IQOENB4200MR2* top2 = m.group->GetOENB4200MR2(0);
    IQOENB4200MR2* bottom2 = m.group->GetOENB4200MR2B(0);
    texts.push_back(second.BuildGroupProtocol(
        "G", m.member, envelope2 && envelope2->GetStatus() == 0 ? envelope2->GetSPMemberR2(0) : nullptr, top2,
        bottom2, input));
    texts.push_back(second.BuildShortGroupProtocol("G", m.member, top2, bottom2, input));
    // S gets only the long group protocols, each from its own top and bottom design results.
    IQSPGroupR1* sp1 = m.sp->GetR1();
    texts.push_back(first.BuildGroupProtocol("S", m.member, sp1 && sp1->GetStatus() == 0 ? sp1->GetSPMemberR1(0) : nullptr,
                                             m.sp->GetOENB4200MR1(0), m.sp->GetOENB4200MR1B(0), input));
    IQSPGroupR2* sp2 = m.sp->GetR2();
    texts.push_back(second.BuildGroupProtocol("S", m.member,
                                              sp2 && sp2->GetStatus() == 0 ? sp2->GetSPMemberR2(0) : nullptr,
                                              m.sp->GetOENB4200MR2(0), m.sp->GetOENB4200MR2B(0), input));
    return texts;
}
} // namespace

TEST(OENB4200HostileInput, EveryValueThatIsNotUsableStopsTheDesignWithItsStatus)
{
    // Local names for the statuses, so the table reads as which check stops the design.
    const int designed1 = kOenR1Designed, designed2 = kOenR2Designed;
    const int input1 = kOenR1InputInvalid, input2 = kOenR2InputInvalid;
    const int section1 = kOenR1SectionValuesMissing, section2 = kOenR2SectionValuesMissing;
    const int forces1 = kOenR1NoResults, forces2 = kOenR2NoResults;
    // Accepted values come first, then design input and material, section values and edge
    // distances, and last loads whose forces turn NaN or infinite.
    const std::vector<SHostileCase> cases = {
        // Accepted values: designed, and every protocol holds numbers only.
        {"nothing changed", 8, [](SHostileModel&) {}, designed1, designed2},
        {"edge distances 0", 8,
         [](SHostileModel& m)
         {
             // 0 is accepted as an edge distance here and below, while NaN or infinity in the same
             // field ends in the section status.
             m.Input().SetEdgeDistTop(0.0);
             m.Input().SetEdgeDistBottom(0.0);
         },
         designed1, designed2},
        {"circle, edge distances 0", 6,
         [](SHostileModel& m)
         {
             // Both faces are set for the circle too, so neither keeps its default.
             m.Input().SetEdgeDistTop(0.0);
             m.Input().SetEdgeDistBottom(0.0);
         },
         designed1, designed2},
        {"T, edge distances 0", 2,
         [](SHostileModel& m)
         {
             // The T takes both zero distances and designs, as the rectangle and the circle do.
             m.Input().SetEdgeDistTop(0.0);
             m.Input().SetEdgeDistBottom(0.0);
         },
         designed1, designed2},
        {"buckling factor y 0", 8, [](SHostileModel& m) { m.Input().SetBucklingFactorY(0.0); }, designed1,
         designed2},
        {"buckling factor y -1", 8, [](SHostileModel& m) { m.Input().SetBucklingFactorY(-1.0); }, designed1,
         designed2},
        {"circle, buckling about z", 6, [](SHostileModel& m) { m.Input().SetBucklingFactorZ(1.0); },
         designed1, designed2},
        // Design input and material.
        {"gamma_c 0", 8, [](SHostileModel& m) { m.Input().SetGammaC(0.0); }, input1, input2},
        {"gamma_c NaN", 8, [](SHostileModel& m) { m.Input().SetGammaC(kNaN); }, input1, input2},
        {"gamma_c +inf", 8, [](SHostileModel& m) { m.Input().SetGammaC(kInf); }, input1, input2},
        {"gamma_c -1.5", 8, [](SHostileModel& m) { m.Input().SetGammaC(-1.5); }, input1, input2},
        {"circle, gamma_c 0", 6, [](SHostileModel& m) { m.Input().SetGammaC(0.0); }, input1, input2},
        {"T, gamma_c 0", 2, [](SHostileModel& m) { m.Input().SetGammaC(0.0); }, input1, input2},
        {"gamma_s 0", 8, [](SHostileModel& m) { m.Input().SetGammaS(0.0); }, input1, input2},
        {"gamma_s NaN", 8, [](SHostileModel& m) { m.Input().SetGammaS(kNaN); }, input1, input2},
        {"gamma_s +inf", 8, [](SHostileModel& m) { m.Input().SetGammaS(kInf); }, input1, input2},
        {"fyk 0", 8, [](SHostileModel& m) { m.Input().SetFyk(0.0); }, input1, input2},
        {"fyk NaN", 8, [](SHostileModel& m) { m.Input().SetFyk(kNaN); }, input1, input2},
        {"strut value 0", 8, [](SHostileModel& m) { m.Input().SetTanTheta(0.0); }, input1, input2},
        {"strut value NaN", 8, [](SHostileModel& m) { m.Input().SetTanTheta(kNaN); }, input1, input2},
        {"eps_c2 0", 8, [](SHostileModel& m) { m.Input().SetEpsC2(0.0); }, input1, input2},
        {"eps_c2 NaN", 8, [](SHostileModel& m) { m.Input().SetEpsC2(kNaN); }, input1, input2},
        {"eps_c2 in tension", 8, [](SHostileModel& m) { m.Input().SetEpsC2(0.002); }, input1, input2},
        {"eps_c2 beyond the ultimate strain", 8, [](SHostileModel& m) { m.Input().SetEpsC2(-0.004); }, input1,
         input2},
        {"buckling factor y NaN", 8, [](SHostileModel& m) { m.Input().SetBucklingFactorY(kNaN); }, input1,
         input2},
        {"buckling factor y +inf", 8, [](SHostileModel& m) { m.Input().SetBucklingFactorY(kInf); }, input1,
         input2},
        {"buckling factor z -inf", 8, [](SHostileModel& m) { m.Input().SetBucklingFactorZ(-kInf); }, input1,
         input2},
        {"fck 0", 8, [](SHostileModel& m) { m.mat->SetFck(0.0); }, input1, input2},
        {"fck NaN", 8, [](SHostileModel& m) { m.mat->SetFck(kNaN); }, input1, input2},
        {"fctm NaN", 8, [](SHostileModel& m) { m.mat->SetFctm(kNaN); }, input1, input2},
        {"fctm negative", 8, [](SHostileModel& m) { m.mat->SetFctm(-2900.0); }, input1, input2},
        // Section values and edge distances.
        {"b NaN", 8, [](SHostileModel& m) { m.cs->SetB(kNaN); }, section1, section2},
        {"h +inf", 8, [](SHostileModel& m) { m.cs->SetH(kInf); }, section1, section2},
        {"I_z NaN", 8, [](SHostileModel& m) { m.cs->SetIz(kNaN); }, section1, section2},
        {"I_T +inf", 8, [](SHostileModel& m) { m.cs->SetIT(kInf); }, section1, section2},
        {"circle, I_w +inf", 6, [](SHostileModel& m) { m.cs->SetIw(kInf); }, section1, section2},
        {"T, t_f +inf", 2, [](SHostileModel& m) { m.cs->SetTf(kInf); }, section1, section2},
        {"negative area", 8, [](SHostileModel& m) { m.cs->SetA(-0.18); }, section1, section2},
        {"edge distance NaN", 8, [](SHostileModel& m) { m.Input().SetEdgeDistTop(kNaN); }, section1,
         section2},
        {"edge distance +inf", 8, [](SHostileModel& m) { m.Input().SetEdgeDistBottom(kInf); }, section1,
         section2},
        // Forces of the results.
        {"nodal load NaN", 8,
         [](SHostileModel& m) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, kNaN, 0.0, 0.0)); }, forces1,
         forces2},
        {"nodal load +inf", 8,
         [](SHostileModel& m) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, 0.0, kInf, 0.0)); }, forces1,
         forces2},
        {"line load NaN", 8,
         [](SHostileModel& m)
         {
             // Added next to the 80 kN/m already on the member, so the forces, not the input,
             // carry the NaN and the run ends with the no-results status.
             m.lc->AddLTrapezML(new CLTrapezML(m.lc, 1, "X", m.member, 0, 0, 5.0, 0, kNaN, kNaN, 0, 0,
                                               std::numbers::pi / 2, true));
         },
         forces1, forces2},
    };
    for (const SHostileCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh model per case, so no change carries into the next one.
        SHostileModel m(c.kind);
        c.change(m);
        // Marks the system changed after the case's change and before any result is requested.
        m.sys.SetModified();
        EXPECT_EQ(m.lc->GetOENB4200MR1(0)->GetStatus(), c.r1);
        EXPECT_EQ(m.lc->GetOENB4200MR2(0)->GetStatus(), c.r2);
        // Top and bottom group results are asked separately; both must carry the load case's
        // first-order status.
        EXPECT_EQ(m.group->GetOENB4200MR1(0)->GetStatus(), c.r1) << "top";
        EXPECT_EQ(m.group->GetOENB4200MR1B(0)->GetStatus(), c.r1) << "bottom";
        // Only an undesigned run must keep no samples; a designed one may hold any number of them.
        if (c.r1 != designed1)
        {
            EXPECT_EQ(m.lc->GetOENB4200MR1(0)->GetSampleCount(), 0) << "nothing of the run stays";
        }
        // Every protocol is built, even of a stopped design, and none may show a value that is no
        // number; the index names the one that did.
        const std::vector<CString> texts = Protocols(m);
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_FALSE(ShowsNoNumber(texts[i])) << "protocol " << i;
        // texts[0] and texts[4] are the long load-case protocols of first and second order; an
        // out-of-range input must be named in both.
        if (c.r1 == input1)
        {
            EXPECT_NE(texts[0].Find(kValuesOutOfRangeText), -1);
            EXPECT_NE(texts[4].Find(kValuesOutOfRangeText), -1);
        }
    }
}

// A run whose values overflow the formulas keeps none of them.
TEST(OENB4200HostileInput, ARunThatOverflowsKeepsNothing)
{
    SHostileModel m(8);
    // fcd = fck / gamma_c is no longer a finite number.
    m.Input().SetGammaC(1e-305);
    IQOENB4200MR1* r1 = m.lc->GetOENB4200MR1(0);
    // The overflow is reported as invalid input, the status of gamma_c 0 or NaN, and nothing of
    // the run is left: no samples and no bottom reinforcement.
    EXPECT_EQ(r1->GetStatus(), kOenR1InputInvalid);
    EXPECT_EQ(r1->GetSampleCount(), 0);
    EXPECT_EQ(r1->GetMaxAsBottom(), 0.0);
    // The second order refuses the same overflowing input with its own input status.
    EXPECT_EQ(m.lc->GetOENB4200MR2(0)->GetStatus(), kOenR2InputInvalid);
    for (const CString& text : Protocols(m))
        EXPECT_FALSE(ShowsNoNumber(text));
}

namespace
{
// A shear check that held stands on a resistance that is a number and
// carries the shear force: never on one that vanished or overflowed.
template <class Values> void ExpectShearHeldOnItsResistance(const Values& v, const char* what)
{
    // Only a check that reports it held, by its design or by the minimum reinforcement, is judged;
    // any other state returns unchecked.
    if (v.GetStateQ() != kOenShearDesigned && v.GetStateQ() != kOenShearMinimumGoverns)
        return;
    EXPECT_TRUE(std::isfinite(v.GetVRdc())) << what;
    // Below kOenTol the shear counts as none, and only the finiteness of the resistance is asked.
    if (std::abs(v.GetQ()) > kOenTol)
    {
        // The factor 0.999 leaves room for rounding: for Q = 100 kN a resistance of 99.9 kN
        // passes, 99.8 kN does not.
        EXPECT_GE(v.GetVRdc(), 0.999 * std::abs(v.GetQ())) << what;
    }
}

// A template so that first- and second-order results both serve; each needs GetSampleCount and
// GetSample.
template <class MR> void ExpectSamplesHeldOnTheirResistance(const MR& r, const char* what)
{
    for (int i = 0; i < r.GetSampleCount(); ++i)
        ExpectShearHeldOnItsResistance(*r.GetSample(i), what);
}

// A status that refuses the design, as against one that reports its outcome.
bool Refused(int status, bool secondOrder)
{
    // Designed, maximum exceeded, too slender and no equilibrium report an outcome; every other
    // second-order status counts as refused.
    if (secondOrder)
        return status != kOenR2Designed && status != kOenR2MaximumExceeded && status != kOenR2TooSlender &&
               status != kOenR2NoEquilibrium;
    // First order also counts the shear-too-small status as an outcome; the second-order list has
    // no such status.
    return status != kOenR1Designed && status != kOenR1MaximumExceeded && status != kOenR1ShearTooSmall &&
           status != kOenR1TooSlender && status != kOenR1NoEquilibrium;
}
} // namespace

// Values at the edges of the number range (1e-310, 1e300, -0.0, the largest
// double, and one whose product with the factor the design or its protocol
// applies to the stored value overflows) in every input: finite themselves,
// but their design values may overflow or vanish. Each either designs with
// numbers that stand for what they say or stops with its status; a design
// refused as out of range says so with the shared text; no protocol shows a
// value that is no number, and no shear check holds on a resistance that is
// none. The load-case factor and the superposition factor reach the groups
// only.
TEST(OENB4200HostileInput, ValuesAtTheEdgesOfTheNumberRangeDesignSoundlyOrStop)
{
    // Expected statuses of one run; group1 and sp1 are the first-order statuses of G and S.
    struct SStatus
    {
        int r1, r2;
        int group1 = -1, sp1 = -1;  // -1: as the load case
    };
    // Placeholder in largest and overflowing, replaced by the row's status at 1e300 before a run.
    constexpr int kAsHuge = -2;
    struct SRow
    {
        const char* name;
        int kind;
        std::function<void(SHostileModel&, double)> set;
        // Expected at 1e-310, at 1e300 and at -0.0.
        SStatus tiny, huge, negativeZero;
        // The factor the stored value is multiplied by where the design or
        // its protocol takes it in another unit: widths in cm (100), areas of
        // reinforcement in cm2 (1e4), buckling lengths from their factors
        // and the 5 m member, moments in kNm from a load over the span (L2/8)
        // or a factor on it (250 kNm per unit factor); 1 where none applies.
        double unit = 1.0;
        // At the largest double and at 1.5 times the largest double over
        // `unit` (where unit > 1); kAsHuge: as at 1e300.
        SStatus largest{kAsHuge, kAsHuge}, overflowing{kAsHuge, kAsHuge};
    };
    const SStatus ok{kOenR1Designed, kOenR2Designed};
    const SStatus input{kOenR1InputInvalid, kOenR2InputInvalid};
    const SStatus section{kOenR1SectionValuesMissing, kOenR2SectionValuesMissing};
    const SStatus forces{kOenR1NoResults, kOenR2NoResults};
    // Shorthands for the rows; slender expects the first order to stop as too slender while the
    // second order designs.
    const SStatus slender{kOenR1TooSlender, kOenR2Designed};
    // For the b row, unit 100: the overflowing run sets b to the largest double / 100 · 1.5, about
    // 2.7e306 m, which in cm is 1.5 times the largest double and so infinite.
    const std::vector<SRow> rows = {
        // Section values.
        {"A", 8, [](SHostileModel& m, double v) { m.cs->SetA(v); }, forces, slender, forces, 1e4, forces, forces},
        {"I_y", 8, [](SHostileModel& m, double v) { m.cs->SetIy(v); },
         {kOenR1TooSlender, kOenR2MaximumExceeded}, forces, forces},
        {"I_z", 8, [](SHostileModel& m, double v) { m.cs->SetIz(v); }, ok, ok, ok},
        {"I_T", 8, [](SHostileModel& m, double v) { m.cs->SetIT(v); }, ok, ok, section},
        {"W_pl,y", 8, [](SHostileModel& m, double v) { m.cs->SetWplY(v); }, ok, ok, section},
        {"W_pl,z", 8, [](SHostileModel& m, double v) { m.cs->SetWplZ(v); }, ok, ok, section},
        {"h", 8, [](SHostileModel& m, double v) { m.cs->SetH(v); }, section, input, section},
        {"b", 8, [](SHostileModel& m, double v) { m.cs->SetB(v); }, {kOenR1InputInvalid, kOenR2MaximumExceeded},
         ok, section, 100.0, input, input},
        {"circle, A", 6, [](SHostileModel& m, double v) { m.cs->SetA(v); }, forces, slender, forces, 1e4, forces,
         forces},
        {"circle, h", 6, [](SHostileModel& m, double v) { m.cs->SetH(v); }, section, input, section, 100.0},
        {"circle, I_w", 6, [](SHostileModel& m, double v) { m.cs->SetIw(v); }, ok, ok, ok},
        {"T, t_w", 2, [](SHostileModel& m, double v) { m.cs->SetTw(v); }, {kOenR1ShearTooSmall, kOenR2Designed},
         ok, section, 100.0, input, input},
        {"T, t_f", 2, [](SHostileModel& m, double v) { m.cs->SetTf(v); }, ok, input, section},
        {"T, y_s", 2, [](SHostileModel& m, double v) { m.cs->SetYs(v); }, ok, ok, section},
        // Strengths, moduli and partial factors.
        {"fck", 8, [](SHostileModel& m, double v) { m.mat->SetFck(v); }, input,
         {kOenR1NoEquilibrium, kOenR2Designed}, input},
        {"fctm", 8, [](SHostileModel& m, double v) { m.mat->SetFctm(v); }, ok, ok, ok, 1.0, input},
        {"E of the concrete", 8, [](SHostileModel& m, double v) { m.mat->SetE(v); }, forces,
         {kOenR1Designed, kOenR2NoResults}, forces},
        {"fyk", 8, [](SHostileModel& m, double v) { m.Input().SetFyk(v); }, input, ok, input},
        {"gamma_c", 8, [](SHostileModel& m, double v) { m.Input().SetGammaC(v); }, input,
         {kOenR1ShearTooSmall, kOenR2Designed}, input},
        {"gamma_s", 8, [](SHostileModel& m, double v) { m.Input().SetGammaS(v); }, input,
         {kOenR1MaximumExceeded, kOenR2MaximumExceeded}, input, 1.0, input},
        {"Es", 8, [](SHostileModel& m, double v) { SetEs(m.Input(), v); }, input, ok, input},
        // Design input.
        {"strut value", 8, [](SHostileModel& m, double v) { m.Input().SetTanTheta(v); }, ok, ok, input},
        {"eps_c2", 8, [](SHostileModel& m, double v) { m.Input().SetEpsC2(-v); }, input, input, input},
        {"eps_c2 in tension", 8, [](SHostileModel& m, double v) { m.Input().SetEpsC2(v); }, input, input, input},
        {"edge distance top", 8, [](SHostileModel& m, double v) { m.Input().SetEdgeDistTop(v); }, ok, section,
         ok},
        {"edge distance bottom", 8, [](SHostileModel& m, double v) { m.Input().SetEdgeDistBottom(v); }, ok,
         section, ok},
        {"circle, edge distance", 6, [](SHostileModel& m, double v) { m.Input().SetEdgeDistBottom(v); }, ok,
         section, ok},
        {"buckling factor y", 8, [](SHostileModel& m, double v) { m.Input().SetBucklingFactorY(v); }, ok,
         slender, ok, 5.0, {kOenR1InputInvalid, kOenR2Designed}, {kOenR1InputInvalid, kOenR2Designed}},
        {"buckling factor z", 8, [](SHostileModel& m, double v) { m.Input().SetBucklingFactorZ(v); }, ok,
         {kOenR1TooSlender, kOenR2TooSlender}, ok, 5.0, input, input},
        {"circle, buckling factor z", 6, [](SHostileModel& m, double v) { m.Input().SetBucklingFactorZ(v); },
         ok, {kOenR1TooSlender, kOenR2TooSlender}, ok, 5.0, input, input},
        {"member length", 8, [](SHostileModel& m, double v) { m.n1->SetX(v); }, forces, forces, forces},
        // Loads and their factors.
        {"nodal load", 8,
         [](SHostileModel& m, double v) { m.lc->AddConNL(new CConNL(m.lc, 1, "X", m.n1, -v, 0.0, 0.0)); }, ok,
         {kOenR1NoEquilibrium, kOenR2NoResults}, ok},
        {"line load", 8,
         [](SHostileModel& m, double v)
         {
             // Added next to the 80 kN/m; with unit 25/8 the overflowing run's load of the largest
             // double · 8/25 · 1.5 gives a span moment of 1.5 times the largest double.
             m.lc->AddLTrapezML(
                 new CLTrapezML(m.lc, 1, "X", m.member, 0, 0, 5.0, 0, v, v, 0, 0, std::numbers::pi / 2, true));
         },
         ok, {kOenR1MaximumExceeded, kOenR2MaximumExceeded}, ok, 25.0 / 8, forces, forces},
        {"load-case factor", 8, [](SHostileModel& m, double v) { m.lc->SetFactor(v); }, ok,
         {kOenR1Designed, kOenR2Designed, kOenR1NoEquilibrium, kOenR1NoEquilibrium}, ok, 250.0,
         {kOenR1Designed, kOenR2Designed, kOenR1NoResults, kOenR1NoResults},
         {kOenR1Designed, kOenR2Designed, kOenR1NoResults, kOenR1NoResults}},
        {"superposition factor", 8,
         [](SHostileModel& m, double v)
         {
             // Entry 0 is the single entry the constructor added; removing it and adding G back
             // with v as both factors leaves S with that one entry.
             m.sp->RemoveLCGEntry(0);
             m.sp->AddLCGroup(v, v, m.group);
         },
         ok, {kOenR1Designed, kOenR2Designed, kOenR1Designed, kOenR1NoEquilibrium}, ok, 250.0,
         {kOenR1Designed, kOenR2Designed, kOenR1Designed, kOenR1NoResults},
         {kOenR1Designed, kOenR2Designed, kOenR1Designed, kOenR1NoResults}},
    };
    // Each row runs at four values, and at a fifth where its unit exceeds 1.
    for (const SRow& row : rows)
    {
        struct SRun
        {
            double value;
            SStatus expected;
        };
        // Maps kAsHuge to the row's status at 1e300; any other expectation stays as written.
        const auto asHuge = [&row](const SStatus& s) { return s.r1 == kAsHuge ? row.huge : s; };
        // 1e-310 lies below the smallest normal double, about 2.2e-308, so it is subnormal; -0.0
        // compares equal to 0 but keeps its sign bit.
        std::vector<SRun> runs = {{1e-310, row.tiny},
                                  {1e300, row.huge},
                                  {-0.0, row.negativeZero},
                                  {std::numeric_limits<double>::max(), asHuge(row.largest)}};
        // With unit 1 the fifth value would be the largest double · 1.5, itself infinite rather
        // than a finite edge value, so it runs only where a unit turns a finite value into an
        // overflowing one.
        if (row.unit > 1.0)
            runs.push_back({std::numeric_limits<double>::max() / row.unit * 1.5, asHuge(row.overflowing)});
        for (const SRun& run : runs)
        {
            // %g keeps the trace short; 32 characters hold any double written this way.
            char value[32];
            std::snprintf(value, sizeof value, "%g", run.value);
            SCOPED_TRACE(std::string(row.name) + " = " + value);
            // A fresh model for each run, so no value carries into the next.
            SHostileModel m(row.kind);
            row.set(m, run.value);
            m.sys.SetModified();
            const SStatus& e = run.expected;
            // -1 in group1 or sp1 means G or S must carry the load case's first-order status.
            const int group1 = e.group1 < 0 ? e.r1 : e.group1, sp1 = e.sp1 < 0 ? e.r1 : e.sp1;
            IQOENB4200MR1* r1 = m.lc->GetOENB4200MR1(0);
            IQOENB4200MR2* r2 = m.lc->GetOENB4200MR2(0);
            EXPECT_EQ(r1->GetStatus(), e.r1);
            EXPECT_EQ(r2->GetStatus(), e.r2);
            // G and S are checked top and bottom against first-order statuses only; their
            // second-order statuses are not compared.
            EXPECT_EQ(m.group->GetOENB4200MR1(0)->GetStatus(), group1) << "group, top";
            EXPECT_EQ(m.group->GetOENB4200MR1B(0)->GetStatus(), group1) << "group, bottom";
            EXPECT_EQ(m.sp->GetOENB4200MR1(0)->GetStatus(), sp1) << "superposition group, top";
            EXPECT_EQ(m.sp->GetOENB4200MR1B(0)->GetStatus(), sp1) << "superposition group, bottom";

            // As in the first test, all ten protocols must hold numbers only, whatever the status.
            const std::vector<CString> texts = Protocols(m);
            for (size_t i = 0; i < texts.size(); ++i)
                EXPECT_FALSE(ShowsNoNumber(texts[i])) << "protocol " << i;
            // A refused first-order run keeps no samples, and its long load-case protocol goes to
            // ExpectRefusedProtocol.
            if (Refused(r1->GetStatus(), false))
            {
                EXPECT_EQ(r1->GetSampleCount(), 0) << "nothing of the run stays";
                ExpectRefusedProtocol("first order", texts[0]);
            }
            // For second order only the long load-case protocol is checked, not the sample count.
            if (Refused(r2->GetStatus(), true))
                ExpectRefusedProtocol("second order", texts[4]);
            // Only the input-invalid status requires the shared out-of-range text; other refusals
            // need not show it.
            if (r1->GetStatus() == kOenR1InputInvalid)
            {
                EXPECT_NE(texts[0].Find(kValuesOutOfRangeText), -1) << "first order";
            }
            if (r2->GetStatus() == kOenR2InputInvalid)
            {
                EXPECT_NE(texts[4].Find(kValuesOutOfRangeText), -1) << "second order";
            }
            // A shear check that held must rest on a finite resistance at least as large as the
            // shear: in the load case's samples, in the buckling about y, then in every group
            // result.
            ExpectSamplesHeldOnTheirResistance(*r1, "first order");
            ExpectSamplesHeldOnTheirResistance(*r2, "second order");
            ExpectShearHeldOnItsResistance(*r1->GetBuckleY(), "buckling about y");
            // The top and bottom results of G and of S, all first order.
            for (IQOENB4200MR1* g : {m.group->GetOENB4200MR1(0), m.group->GetOENB4200MR1B(0),
                                     m.sp->GetOENB4200MR1(0), m.sp->GetOENB4200MR1B(0)})
            {
                ExpectSamplesHeldOnTheirResistance(*g, "group");
                ExpectShearHeldOnItsResistance(*g->GetBuckleY(), "group, buckling about y");
            }
        }
    }
}

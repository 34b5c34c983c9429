// The design of single timber members: the worked checks of a C24 beam and
// a GL24h column, the admission statuses, the net section, tension with
// bending, and deflections up and down.

#include <gtest/gtest.h>

#include "EC5Fixture.h"

using dintest::SState;
using ec5test::SHand;
using ec5test::SSpan;
using ec5test::kC24;
using ec5test::kGL24h;

namespace
{
// Stresses and strengths in N/mm2 from kN/m2.
double Nmm2(double kNm2)
{
    // Divides by 1000, since 1 N/mm2 is 1000 kN/m2: a bending stress of 7500 kN/m2 reads as 7.50.
    return kNm2 / 1000.0;
}
} // namespace

// C24 100/200, simple span 4 m, q 2.5 kN/m, load-duration class 2 (medium),
// service class 1; characteristic combination the load case x 1.0,
// quasi-permanent x 0.6.
struct SC24Beam : SSpan
{
    void SetUp() override
    {
        BuildC24Beam();
    }
};

TEST_F(SC24Beam, InputIsCompletedFromMaterialAndSection)
{
    const CEC5MProp& in = Input();
    EXPECT_DOUBLE_EQ(in.GetGammaM(), 1.3);
    EXPECT_DOUBLE_EQ(in.GetKhY(), 1.0);
    // k_h,y stays 1.0 for the 200 mm depth, while k_h,z matches (150/100)^0.2 = 1.0845 for the 100
    // mm width.
    EXPECT_NEAR(in.GetKhZ(), 1.0845, 5e-5);
    EXPECT_DOUBLE_EQ(in.GetBetaC(), 0.2);
    EXPECT_DOUBLE_EQ(in.GetKm(), 0.7);
    EXPECT_DOUBLE_EQ(in.GetKcr(), 1.0);
    EXPECT_DOUBLE_EQ(in.GetShearStrength(), 2300.0) << "softwood takes the corrected shear strength";
}

TEST_F(SC24Beam, StressesBucklingAndDeflections)
{
    const IQEC5MR1& r = Result();
    ASSERT_EQ(r.GetStatus(), kEC5Designed);

    const SEC5NormalRecord& sig = r.GetNormalRecord();
    EXPECT_EQ(sig.kind, kEC5Bending);
    // Traced: M = 2.5 · 4² / 8 = 5 kNm and W = 0.1 · 0.2² / 6 = 6.667e-4 m3 give 7500 kN/m2;
    // f_m,y,d = 0.8 · 24000 / 1.3 = 14769, so the utilisation is 7.50 / 14.769 = 0.508.
    EXPECT_NEAR(Nmm2(sig.sigmaMy), 7.50, 0.005);
    EXPECT_NEAR(Nmm2(sig.fmyd), 14.769, 0.0005);
    EXPECT_NEAR(sig.utilisation, 0.508, 0.0005);
    EXPECT_DOUBLE_EQ(sig.place.kmod, 0.8);
    EXPECT_EQ(sig.place.kled, 2);
    EXPECT_NE(sig.place.sample, kNoSample);

    const SEC5ShearRecord& tau = r.GetShearRecord();
    EXPECT_EQ(tau.kind, kEC5ShearKind);
    // V = 2.5 · 4 / 2 = 5 kN and tau = 1.5 · 5 / 0.02 = 375 kN/m2, against f_v,d = 0.8 · 2300 /
    // 1.3 = 1415.4, which gives 0.265.
    EXPECT_NEAR(Nmm2(tau.tau), 0.375, 0.0005);
    EXPECT_NEAR(Nmm2(tau.fvd), 1.4154, 0.00005);
    EXPECT_NEAR(tau.utilisation, 0.265, 0.0005);

    const SEC5LTBRecord& ltb = r.GetLTBRecord();
    EXPECT_EQ(ltb.formula, kEC5Formula635);
    EXPECT_NEAR(ltb.torsionConstant * 1e8, 4577.5, 0.05);
    EXPECT_NEAR(Nmm2(ltb.sigmaMCrit), 60.31, 0.005);
    // lambda_rel,m = sqrt(24 / 60.31) = 0.631 is small enough to leave k_crit at 1.0.
    EXPECT_NEAR(ltb.lambdaRelM, 0.631, 0.0005);
    EXPECT_DOUBLE_EQ(ltb.kcrit, 1.0);
    // With k_crit 1 and no axial force, sumY equals the bending utilisation 0.508 and sumZ is its
    // square, 0.508² = 0.258.
    EXPECT_NEAR(ltb.sumY, 0.508, 0.0005);
    EXPECT_NEAR(ltb.sumZ, 0.258, 0.0005);
    EXPECT_EQ(r.GetBucklingRecord().formula, kEC5NotChecked) << "no compression, no buckling record";

    const SEC5SlsRecord& sls = r.GetSlsRecord();
    EXPECT_TRUE(sls.instChecked && sls.finChecked && sls.netFinChecked);
    // w_inst = 5 q l⁴ / (384 E I) = 5 · 2.5 · 256 / (384 · 11e6 · 6.667e-5) = 11.36 mm, against l
    // / 300 = 13.33 mm.
    EXPECT_NEAR(sls.wInst * 1000, 11.36, 0.01);
    EXPECT_NEAR(sls.wInstLimit * 1000, 13.33, 0.005);
    EXPECT_NEAR(sls.instUtilisation, 0.852, 0.001);
    EXPECT_EQ(sls.wInstExtreme, kEC5MaxW);
    // The quasi-permanent deflection is 0.6 · 11.36 = 6.82 mm. That gives (1 + 0.6) · 6.82 = 10.91
    // mm against l / 250 = 16 mm, and w_fin = 11.36 + 0.6 · 6.82 = 15.45 mm.
    EXPECT_NEAR(sls.wNetFin * 1000, 10.91, 0.01);
    EXPECT_NEAR(sls.wNetFinLimit * 1000, 16.00, 0.005);
    EXPECT_NEAR(sls.netFinUtilisation, 0.682, 0.001);
    EXPECT_NEAR(sls.wFin * 1000, 15.45, 0.01);
    EXPECT_EQ(sls.finNoGUtilisation, 0.0);
    EXPECT_EQ(sls.wFinNoG, 0.0);

    // The serviceability utilisation of 0.852 exceeds the normal stress at 0.508, so SLS governs.
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckSls);
    EXPECT_EQ(r.GetGoverningCheckCode(), CString("SLS"));
    EXPECT_NEAR(r.GetMaxUtilisation(), 0.852, 0.001);
    EXPECT_TRUE(r.IsFulfilled());
}

TEST_F(SC24Beam, NormalStressKeepsItsPlaceOnTheLateralTorsionalTie)
{
    // A negative index chooses no serviceability group. No deflection is checked, and only the ULS
    // checks compete.
    sys.SetSLSCharacteristicSPG(-1);
    sys.SetSLSQuasiPermanentSPG(-1);
    // Marking the load case modified makes the next Result() design again instead of reusing the
    // stored result.
    lc->SetModified();
    const IQEC5MR1& r = Result();
    EXPECT_FALSE(r.GetSlsRecord().instChecked);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckNormal) << "SIG 0.508 before BDK 0.508";
}

TEST_F(SC24Beam, UpwardDeflectionIsJudgedByItsMagnitude)
{
    lc->RemoveAllLoads();
    // The same load reversed: every deflection changes sign, and the extreme taken becomes the
    // minimum.
    UniformLoad(-2.5);
    const IQEC5MR1& r = Result();
    const SEC5SlsRecord& sls = r.GetSlsRecord();
    EXPECT_NEAR(sls.wInst * 1000, -11.36, 0.01);
    EXPECT_EQ(sls.wInstExtreme, kEC5MinW);
    EXPECT_NEAR(sls.instUtilisation, 0.852, 0.001);
    EXPECT_NEAR(sls.netFinUtilisation, 0.682, 0.001);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckSls) << "an upward deflection governs as a downward one does";

    // With a camber the net final deflection is measured from it.
    Input().SetCamber(0.005);
    const IQEC5MR1& cambered = Result();
    // For an upward deflection the camber adds to the magnitude: (10.91 + 5.0) / 16 = 0.995.
    EXPECT_NEAR(cambered.GetSlsRecord().netFinUtilisation, (10.91 + 5.0) / 16.0, 0.001);
}

// GL24h 120/240, simple span 5 m, load-duration class 2, service class 1
// (k_def 0.6); characteristic combination the load case x 1.0,
// quasi-permanent x 0.6. Limits 5 m / 300 and 5 m / 250 = 20 mm.
struct SGL24hBeam : SSpan
{
    // Set by Load. QuasiPermanentEnvelope dereferences it, so Load must run first.
    CSPGroup* quasiPermanent = nullptr;
    void Load(double q)
    {
        Build(kGL24h, "Brettschichtholz", "12/24", 5.0, 2);
        UniformLoad(q);
        AddGroup("SLS char", 1.0);
        sys.SetSLSCharacteristicSPG(0);
        // The indices passed to the two setters are the positions of the groups in the order
        // AddGroup added them.
        quasiPermanent = AddGroup("SLS qp", 0.6);
        sys.SetSLSQuasiPermanentSPG(1);
    }
    // The quasi-permanent envelope of the member (after a design asked for it).
    const IQSPMemberR1& QuasiPermanentEnvelope() { return *quasiPermanent->GetR1()->GetSPMemberR1(0); }
    // An empty TestBody makes the fixture concrete, so a plain object of it can be built inside an
    // ordinary TEST.
    void TestBody() override {}
};

// The net final deflection is (1 + k_def) w_qp - w_c with w_qp the larger in
// magnitude of the envelope's two deflections: the smaller one (about 0 at
// the supports) never wins because the camber lies nearer to it.
TEST(EC5NetFinalDeflection, GoverningDeflectionByMagnitudeLessTheCamber)
{
    struct SCase
    {
        const char* what;
        double q;       // kN/m, downwards positive
        double camber;  // m
        bool fulfilled;
    };
    // Traced for q = 3: I = 0.12 · 0.24³ / 12 = 1.3824e-4 m4 and w_inst = 5 · 3 · 5⁴ / (384 ·
    // 11.5e6 · I) = 15.36 mm, so w_qp = 9.21 mm and 1.6 · w_qp = 14.74 mm. For q = −6 every value
    // doubles with its sign turned, giving −29.5 mm.
    const SCase cases[] = {
        // (1 + k_def) w_qp = 14.7 mm lies between w_c and 2 w_c.
        {"camber below the deflection", 3.0, 0.010, true},
        // More camber than deflection and than the limit: net value below 0.
        {"camber beyond the deflection", 3.0, 0.025, true},
        {"no camber", 3.0, 0.0, true},
        // Upwards 29.5 mm, the camber adding to it: beyond the 20 mm limit.
        {"upward beyond the limit", -6.0, 0.010, false},
        {"upward beyond the limit, no camber", -6.0, 0.0, false},
    };
    for (const SCase& c : cases)
    {
        // A fresh beam for each case keeps the camber and loads of one case out of the next.
        SGL24hBeam beam;
        beam.Load(c.q);
        beam.Input().SetCamber(c.camber);
        const IQEC5MR1& r = beam.Result();
        ASSERT_EQ(r.GetStatus(), kEC5Designed) << c.what;
        const SEC5SlsRecord& sls = r.GetSlsRecord();
        const IQSPMemberR1& qp = beam.QuasiPermanentEnvelope();
        // Recomputes, from the envelope itself, which of its two deflections has the larger
        // magnitude.
        const bool down = std::fabs(qp.GetMaxW()) > std::fabs(qp.GetMinW());
        const double wQp = down ? qp.GetMaxW() : qp.GetMinW();
        // A deflection above 4 mm keeps the comparisons below from holding trivially on a
        // vanishing value.
        ASSERT_GT(std::fabs(wQp), 0.004) << c.what;
        EXPECT_EQ(sls.wNetFinExtreme, down ? kEC5MaxW : kEC5MinW) << c.what;
        // wNetFin is stored before the camber is taken off; the factor 1.6 is 1 + k_def.
        EXPECT_DOUBLE_EQ(sls.wNetFin, 1.6 * wQp) << c.what;
        EXPECT_DOUBLE_EQ(sls.wNetFinLimit, 0.02) << c.what;
        // w_net,fin - w_c, measured in the direction of the deflection.
        const double net = 1.6 * wQp - c.camber;
        // Utilisation times limit recovers the net deflection. For upward loads the sign is
        // turned, so (29.5 + 10) / 20 gives 1.97.
        EXPECT_NEAR(sls.netFinUtilisation * sls.wNetFinLimit, c.q > 0.0 ? net : -net, 1e-12) << c.what;
        // With the 25 mm camber, 14.74 − 25 is negative, and the utilisation stays at or below
        // zero instead of taking the magnitude.
        if (c.q > 0.0 && c.camber > std::fabs(1.6 * wQp))
        {
            EXPECT_LE(sls.netFinUtilisation, 0.0) << c.what;
        }
        // The informative final deflection rests on the same w_qp.
        EXPECT_DOUBLE_EQ(sls.wFin, sls.wInst + 0.6 * wQp) << c.what;
        EXPECT_EQ(r.IsFulfilled(), c.fulfilled) << c.what;
        EXPECT_EQ(r.GetSlsRecord().netFinUtilisation > 1.0, !c.fulfilled) << c.what;
    }
}

// A characteristic combination downwards and a quasi-permanent one upwards:
// both final deflections take the one governing w_qp, the upward one.
TEST_F(SGL24hBeam, FinalDeflectionsShareTheQuasiPermanentDeflection)
{
    Build(kGL24h, "Brettschichtholz", "12/24", 5.0, 2);
    UniformLoad(3.0);
    // A second load-case group, whose single load case carries an uplift of 2 kN/m.
    CLCGroup* up = sys.AddLCGroup(new CLCGroup(&sys, "G 2", 0, 0, 2, 0.7, 0.5, 0.3));
    auto* uplift = new CLoadCase(&sys, up, "LF 2", 1.0, false, false);
    up->AddLoadCase(uplift);
    UniformLoad(uplift, -2.0);
    AddGroup("SLS char", 1.0);
    sys.SetSLSCharacteristicSPG(0);
    auto* qp = new CSPGroup(&sys, "SLS qp", 0);
    sys.AddSPGroup(qp);
    // Only the uplift group, at 0.6, enters the quasi-permanent group. Its envelope therefore
    // deflects upwards, while the characteristic group deflects downwards.
    qp->AddLCGroup(0.6, 0.0, up);
    sys.SetSLSQuasiPermanentSPG(1);

    const SEC5SlsRecord& sls = Result().GetSlsRecord();
    const IQSPMemberR1& envelope = *qp->GetR1()->GetSPMemberR1(0);
    // These preconditions give the test its point: an upward w_qp of more than 2 mm against a
    // downward w_inst of more than 10 mm.
    ASSERT_LT(envelope.GetMinW(), -0.002);
    ASSERT_GT(sls.wInst, 0.01);
    EXPECT_EQ(sls.wNetFinExtreme, kEC5MinW);
    EXPECT_EQ(sls.wFinExtreme, kEC5MinW);
    // Both final values use the minimum deflection, even though w_inst points down.
    EXPECT_DOUBLE_EQ(sls.wNetFin, 1.6 * envelope.GetMinW());
    EXPECT_DOUBLE_EQ(sls.wFin, sls.wInst + 0.6 * envelope.GetMinW());
}

// GL24h 120/240, pinned column 3.5 m, N -80 kN, q 2 kN/m, load-duration
// class 3 (short), service class 2.
struct SGL24hColumn : SSpan
{
    SHand hand;
    void SetUp() override
    {
        Build(kGL24h, "Brettschichtholz", "12/24", 3.5, 3);
        sys.SetServiceClass(2);
        // N = −80 kN along the whole member, V = 2 (1.75 − x) and M = x (3.5 − x), which peaks at
        // 3.0625 kNm at midspan.
        hand.Fill(3.5, 10, [](double x) { return SState{-80.0, 2.0 * (1.75 - x), x * (3.5 - x), 0.0}; });
        // Runs the completion on the input, then the calculation on the hand-filled forces.
        hand.Design(*this);
    }
};

TEST_F(SGL24hColumn, FactorsAndStrengths)
{
    const CEC5MProp& in = hand.input;
    EXPECT_DOUBLE_EQ(in.GetGammaM(), 1.25);
    // k_h,y = (600/240)^0.1 = 1.0960. For the 120 mm width, (600/120)^0.1 would be 1.175, and the
    // expected 1.1 is its cap.
    EXPECT_NEAR(in.GetKhY(), 1.0960, 5e-5);
    EXPECT_DOUBLE_EQ(in.GetKhZ(), 1.1);
    EXPECT_DOUBLE_EQ(in.GetBetaC(), 0.1);
    EXPECT_DOUBLE_EQ(in.GetShearStrength(), 2500.0);
    const CEC5MR1& r = hand.result;
    ASSERT_EQ(r.GetStatus(), kEC5Designed);
    const SEC5BucklingRecord& b = r.GetBucklingRecord();
    EXPECT_DOUBLE_EQ(b.place.kmod, 0.9);
    EXPECT_EQ(b.place.kled, 3);
    // f_c,0,d = 0.9 · 24000 / 1.25 = 17280. f_m,y,d is that times k_h,y, 18938, and f_v,d = 0.9 ·
    // 2500 / 1.25 = 1800.
    EXPECT_NEAR(Nmm2(b.fc0d), 17.28, 0.005);
    EXPECT_NEAR(Nmm2(b.fmyd), 18.938, 0.0005);
    EXPECT_NEAR(Nmm2(r.GetShearRecord().fvd), 1.80, 0.005);
}

TEST_F(SGL24hColumn, BucklingAboutZGoverns)
{
    const CEC5MR1& r = hand.result;
    const SEC5BucklingRecord& b = r.GetBucklingRecord();
    // lambda_z = 3.5 / (0.12 / sqrt(12)) = 101.0 and lambda_rel,z = 101.0 / π · sqrt(24000 /
    // 9.6e6) = 1.608. The 240 mm depth halves it about y.
    EXPECT_NEAR(b.lambdaRelY, 0.804, 0.0005);
    EXPECT_NEAR(b.lambdaRelZ, 1.608, 0.0005);
    EXPECT_NEAR(b.kcY, 0.8934, 0.00005);
    // With beta_c 0.1, k = 0.5 (1 + 0.1 · (1.608 − 0.3) + 1.608²) = 1.858, and k_c,z = 1 / (1.858
    // + sqrt(1.858² − 1.608²)) = 0.3585.
    EXPECT_NEAR(b.kcZ, 0.3585, 0.00005);
    EXPECT_NEAR(b.sum623, 0.320, 0.0005);
    EXPECT_EQ(b.formula, kEC5Formula624);
    // sigma_c = 80 / 0.0288 = 2778 kN/m2 gives term1 = 2778 / (0.3585 · 17280) = 0.448. sigma_m =
    // 3.0625 / 1.152e-3 = 2658 gives term2 = 0.7 · 2658 / 18938 = 0.098. About y, sum623 = 0.180 +
    // 0.140 = 0.320.
    EXPECT_NEAR(b.term1, 0.448, 0.0005);
    EXPECT_NEAR(b.term2, 0.098, 0.0005);
    EXPECT_NEAR(b.utilisation, 0.547, 0.0005);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckBucklingZ);
    EXPECT_EQ(r.GetGoverningCheckCode(), CString("KNZ"));

    const SEC5NormalRecord& n = r.GetNormalRecord();
    EXPECT_EQ(n.kind, kEC5CompressionBending);
    // (2778 / 17280)² + 2658 / 18938 = 0.026 + 0.140 = 0.166, with no buckling factors.
    EXPECT_NEAR(n.utilisation, 0.166, 0.0005);
}

// However slender, a compressed member is checked for buckling: beyond a
// slenderness of 10000 the buckling factor is tiny and the check fails, where
// leaving it out would have passed the column on its stresses.
TEST_F(SGL24hColumn, BucklingIsCheckedAtAnySlenderness)
{
    // Once buckling is no longer taken from the member, the coefficient set by hand reaches the
    // calculation run by Design.
    hand.input.SetBucklingFromMember(false);
    hand.input.SetBucklingCoeffZ(1000.0);
    const CEC5MR1& r = hand.Design(*this);
    ASSERT_EQ(r.GetStatus(), kEC5Designed);
    const SEC5BucklingRecord& b = r.GetBucklingRecord();
    ASSERT_EQ(b.formula, kEC5Formula624);
    // lambda_z = 1000 * 3.5 m / (0.12 m / sqrt(12)), beyond 10000.
    EXPECT_NEAR(b.lambdaRelZ, 1000.0 * 1.608, 1.0);
    // Receives the intermediate factor of BucklingFactor; only the returned k_c is compared.
    double k = 0.0;
    EXPECT_DOUBLE_EQ(b.kcZ, CCalcEC5::BucklingFactor(b.lambdaRelZ, 0.1, k));
    EXPECT_GT(b.utilisation, 1000.0);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckBucklingZ);
    EXPECT_FALSE(r.IsFulfilled());
    EXPECT_EQ(r.GetLTBRecord().formula, kEC5Formula635) << "lateral-torsional buckling too";
}

TEST_F(SGL24hColumn, LateralTorsionalBucklingOfGlulam)
{
    const SEC5LTBRecord& l = hand.result.GetLTBRecord();
    EXPECT_NEAR(Nmm2(l.sigmaMCrit), 120.2, 0.05) << "glulam stiffens E G by 1.4";
    // sqrt(24000 · 1.096 / 120200) = 0.468: the bending strength enters scaled by k_h,y, just as
    // 0.631 does for the C24 beam with k_h,y 1.0.
    EXPECT_NEAR(l.lambdaRelM, 0.468, 0.0005);
    EXPECT_NEAR(l.sumY, 0.320, 0.0005);
    // sumZ = 0.140² + 0.448 = 0.468, with the compression term taking k_c,z.
    EXPECT_NEAR(l.sumZ, 0.468, 0.0005);
}

TEST_F(SGL24hColumn, ShearWithoutSizeFactor)
{
    // tau_d = 1.5 V / (A k_cr): the size factor belongs to bending.
    const SEC5ShearRecord& s = hand.result.GetShearRecord();
    // The largest V is 2 · 1.75 = 3.5 kN at the ends, so tau = 182.3 kN/m2 and 182.3 / 1800 =
    // 0.101.
    EXPECT_NEAR(Nmm2(s.tau), 1.5 * 3.5 / (0.12 * 0.24) / 1000.0, 1e-9);
    EXPECT_NEAR(s.utilisation, 0.101, 0.0005);
}

struct SStatus : SSpan
{
    void TestBody() override {}
};

TEST_F(SStatus, AdmissionInItsOrder)
{
    struct SCase
    {
        const char* what;
        std::function<void(SSpan&)> edit;
        int status;
    };
    const SCase cases[] = {
        {"designed", [](SSpan&) {}, kEC5Designed},
        {"not a rectangle",
         [](SSpan& s) {
             s.member->SetStartCrossSection(s.section);
             s.section->SetKind(1);
         },
         kEC5NotRectangle},
        {"steel", [](SSpan& s) { s.material->SetName("S 235"); }, kEC5NotTimber},
        {"no E05", [](SSpan& s) { s.material->SetE05(0.0); }, kEC5ValuesUndefined},
        {"end section differs",
         [](SSpan& s) {
             // release hands the section to the system through AddCrossSection. The member then
             // ends on 12/24 while it starts on 10/20.
             auto* other = dintest::CatalogueSection(&s.sys, 1, "Kantholz", "12/24").release();
             s.sys.AddCrossSection(other);
             s.member->SetEndCrossSection(other);
         },
         kEC5SectionsDiffer},
    };
    for (const SCase& c : cases)
    {
        SStatus span;
        span.Build(kC24, "Kantholz", "10/20", 4.0, 2);
        span.UniformLoad(2.5);
        // The edit comes before the ULS group is added, so the load case and the group are both
        // designed on the changed member.
        c.edit(span);
        CSPGroup* uls = span.AddGroup("ULS", 1.35);
        EXPECT_EQ(span.Result().GetStatus(), c.status) << c.what << " (load case)";
        EXPECT_EQ(uls->GetEC5MR1(0)->GetStatus(), c.status) << c.what << " (group)";
        // A refused member keeps no stress record and a utilisation of zero.
        if (c.status != kEC5Designed)
        {
            EXPECT_EQ(span.Result().GetNormalRecord().kind, kEC5NoStress) << c.what;
            EXPECT_EQ(span.Result().GetMaxUtilisation(), 0.0) << c.what;
        }
    }
}

TEST(EC5UndefinedValues, OneLinePerMissingValue)
{
    dintest::CBareSystem sys;
    CMaterial material(&sys, 0, "Holz: Nadel", "C24", "Eurocode", "EC5", 1.1e7, 6.9e5, 5e-6, 5.0);
    material.SetSigB(24000.0);
    // The section has an area and I_y but no I_z. Its height is set next; its width is never set.
    CCrossSection section(&sys, 0, 0.02, 6.667e-5, "Kantholz", "10/20", 8, 0.0);
    section.SetH(0.2);
    CString text;
    EXPECT_FALSE(EC5WriteUndefinedValues(material, section, text));
    const std::string s = text.ToStdString();
    for (const char* missing :
         {"Zug faserparallel", "Druck faserparallel", "Querkraft", "E-Modul 5% Quantil", "G-Modul 5% Quantil",
          "Trägheitsmoment um Z-Achse", "Querschnittsbreite"})
        EXPECT_NE(s.find(missing), std::string::npos) << missing;
    // Values that were set are not listed: the bending strength set by SetSigB and the height set
    // by SetH.
    EXPECT_EQ(s.find("Biegung"), std::string::npos);
    EXPECT_EQ(s.find("Querschnittshöhe"), std::string::npos);
    EXPECT_LT(s.find("Zug faserparallel"), s.find("Querschnittsbreite")) << "in a fixed order";
}

TEST_F(SStatus, InactiveMemberGetsStatusOne)
{
    Build(kC24, "Kantholz", "10/20", 4.0, 2);
    UniformLoad(2.5);
    // GetActive returns a reference, so this assignment switches the member off.
    member->GetActive() = false;
    EXPECT_EQ(Result().GetStatus(), kEC5Inactive);
}

TEST_F(SStatus, TensionWithBendingIsCheckedForLateralTorsionalBucklingWithoutN)
{
    Build(kC24, "Kantholz", "10/20", 4.0, 2);
    SHand hand;
    // A tension of 20 kN with q = 2.5 kN/m: V = 2.5 (2 − x) and M = 1.25 x (4 − x).
    hand.Fill(4.0, 8, [](double x) { return SState{20.0, 2.5 * (2.0 - x), 1.25 * x * (4.0 - x), 0.0}; });
    const CEC5MR1& r = hand.Design(*this);
    EXPECT_EQ(r.GetNormalRecord().kind, kEC5TensionBending);
    EXPECT_EQ(r.GetLTBRecord().formula, kEC5Formula635);
    // The tension does not enter the lateral-torsional check: both its force and its term are
    // zero.
    EXPECT_EQ(r.GetLTBRecord().n, 0.0);
    EXPECT_EQ(r.GetLTBRecord().termCY, 0.0);
    EXPECT_EQ(r.GetBucklingRecord().formula, kEC5NotChecked);
}

TEST_F(SStatus, NetSectionAtBothEnds)
{
    Build(kC24, "Kantholz", "10/20", 4.0, 2);
    UniformLoad(2.5);
    EXPECT_EQ(Result().GetNetStartRecord().kind, kEC5NoStress) << "all ratios 1: no net-section check";
    EXPECT_EQ(Result().GetNetShearStartRecord().kind, kEC5NoShear);
    // Ratios below 1 switch on the net-section checks at the two ends.
    Input().SetAreaRatio1(0.8);
    Input().SetAreaRatio2(0.5);
    const IQEC5MR1& r = Result();
    const SEC5ShearRecord& start = r.GetNetShearStartRecord();
    EXPECT_EQ(start.kind, kEC5ShearKind);
    EXPECT_EQ(start.place.sample, 0);
    // Both ends use the smaller ratio, 0.5: 1.5 · 5 / (0.5 · 0.02) = 750 kN/m2.
    EXPECT_NEAR(start.tau, 1.5 * 5.0 / (0.5 * 0.02), 1e-6) << "shear on the smaller net area";
    const SEC5ShearRecord& end = r.GetNetShearEndRecord();
    EXPECT_GT(end.place.sample, 0);
    EXPECT_NEAR(end.tau, start.tau, 1e-6);
    EXPECT_EQ(r.GetNetStartRecord().kind, kEC5NoStress) << "no moment at a pinned end";
    // 750 / 1415.4 = 0.53 exceeds the gross shear at 0.265 and the normal stress at 0.508. With no
    // serviceability group chosen, the net shear governs.
    EXPECT_GT(r.GetMaxUtilisation(), r.GetShearRecord().utilisation);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckNetShear);
}

// Loads placed through the load editor, as the mouse places them, analysed
// and compared with closed forms.

#include "LoadEditFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "results/LoadCaseR1.h"
#include "results/LoadCaseRDyn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kRel = 1e-6;

void ExpectRel(double actual, double expected, double rel = kRel)
{
    // The bound scales with |expected|, so an expected 0 demands exact equality.
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

// A structure with the first-order analyses and an editor on its load case.
struct AnalysedFixture : LoadEditFixture
{
    CFirstOrderAnalyses analyses;
    AnalysedFixture() { sys.SetAnalyses(&analyses); }
    // A section with EA and EI given (E of the fixture's material).
    CCrossSection* Section(double ea, double ei)
    {
        // Dividing by the material's E gives area and inertia whose products with that E are the
        // requested stiffnesses, e.g. EA 2.1e6 and EI 21000.
        const double e = mat->GetE();
        auto* s =
            new CCrossSection(&sys, sys.GetCrossSectionCount(), ea / e, ei / e, "X", "X", CS_KIND_I, 0.0);
        sys.AddCrossSection(s);
        return s;
    }
    CMember* Member(CNode* a, CNode* e, CCrossSection* s, int parts)
    {
        CMember* m = b.Member("1", a, e, s, s, mat);
        // The parts number sets the division points. The tests below rely on samples there, e.g.
        // every 1 m on a 6 m member in 6 parts.
        m->SetPartsNumber(parts);
        return m;
    }
    CSupport* Support(CNode* n, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi)
    {
        auto* s = new CSupport(&sys, sys.GetSupportCount(), "S", n, x, z, phi, 0.0, 0.0, 0.0, 0.0);
        sys.AddSupport(s);
        return s;
    }
    const IQLoadCaseR1& R1() { return *lc->GetR1(1.0); }
    static const IQSampleR1* SampleAt(const IQMemberR1* m, double x)
    {
        // Linear search for the sample within 1e-9 of x. It returns nullptr when none is found.
        for (POSITION pos = m->GetHeadPosition(); pos;)
        {
            const IQSampleR1* s = m->GetNextSample(pos);
            if (std::fabs(s->GetX() - x) < 1e-9)
                return s;
        }
        return nullptr;
    }
};

TEST(LoadEditAnalysis, ClickedPointLoadSnapsAndGivesPabOverL)
{
    AnalysedFixture f;
    CNode* a = f.b.Node("1", 0.0, 0.0);
    CNode* e = f.b.Node("2", 6.0, 0.0);
    f.Member(a, e, f.cs, 6);
    f.Support(a, 1, 1, 0);
    f.Support(e, 0, 1, 0);
    f.defaults.conML[1] = 12.0;
    CLoadEditor ed = f.Editor();
    // The click at 4.4 m snaps to 4 m (6 m in 6 parts). With Fz 12 from the defaults, the simply
    // supported moment under the load is P·a·b/L = 12·4·2/6 = 16.
    ed.PointClick(EPointKind::conMemberLoad, LoadEditFixture::Pick(4.4, 0.03), CdPoint(4.4, 0.03), false,
                  true);
    ASSERT_EQ(f.lc->GetLConMLCount(), 1);
    EXPECT_EQ(f.lc->GetLConMLPtr(0)->GetDist(), 4.0);
    const IQLoadCaseR1& r = f.R1();
    ASSERT_EQ(r.GetStatus(), 0);
    const IQSampleR1* s = AnalysedFixture::SampleAt(r.GetMemberR1(0), 4.0);
    ASSERT_NE(s, nullptr);
    ExpectRel(std::fabs(s->GetM()), 12.0 * 4.0 * 2.0 / 6.0);
}

TEST(LoadEditAnalysis, TriangularLoadFromTheDialogGivesItsReactionsAndMaximum)
{
    AnalysedFixture f;
    CNode* a = f.b.Node("1", 0.0, 0.0);
    CNode* e = f.b.Node("2", 6.0, 0.0);
    f.Member(a, e, f.cs, 6);
    f.Support(a, 1, 1, 0);
    f.Support(e, 0, 1, 0);
    CLoadEditor ed = f.Editor();
    // The answer makes a load from 0 over 6 m, rising from 0 to 9, i.e. the whole 6 m member. A
    // triangular load gives reactions qL/6 = 9 at the zero end and qL/3 = 18 at the peak.
    f.answers.push_back(LoadEditFixture::Ok(
        [](SLoadDialogData& d)
        {
            d.dist = 0.0;
            d.v[0] = 0.0;
            d.v[1] = 9.0;
            d.v[6] = 6.0;
        }));
    ed.TrapezRight(ETrapezKind::local, LoadEditFixture::Pick(2.0, 0.0), CdPoint(2.0, 0.0));
    ASSERT_EQ(f.lc->GetLTrapezMLCount(), 1);
    EXPECT_TRUE(f.lc->GetLTrapezMLPtr(0)->IsWholeMember());
    const IQLoadCaseR1& r = f.R1();
    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(std::fabs(r.GetSupportR1(0)->GetQ()), 9.0);
    ExpectRel(std::fabs(r.GetSupportR1(1)->GetQ()), 18.0);
    // The moment line M(x) = R x - q x^3 / 6L of the analysed reaction R
    // passes through the analysed samples and peaks where the shear
    // vanishes, at x = L / sqrt(3): q L^2 / (9 sqrt 3) = 20.78 kNm.
    const double q = 9.0, L = 6.0, R = std::fabs(r.GetSupportR1(0)->GetQ());
    auto moment = [&](double x) { return R * x - q * x * x * x / (6.0 * L); };
    for (const double x : {1.0, 2.0, 3.0, 4.0, 5.0})
        ExpectRel(std::fabs(AnalysedFixture::SampleAt(r.GetMemberR1(0), x)->GetM()), moment(x));
    // Shear vanishes where R = q·x²/(2L). With R = 9 this gives x0 = √(2·6·9/9) = √12 ≈ 3.464 =
    // L/√3.
    const double x0 = std::sqrt(2.0 * L * R / q);
    EXPECT_NEAR(moment(x0), 20.78, 0.005);
    ExpectRel(moment(x0), q * L * L / (9.0 * std::sqrt(3.0)));
}

TEST(LoadEditAnalysis, ClickedTemperatureOnAFixedBeamGivesEAAlphaT)
{
    AnalysedFixture f;
    CNode* a = f.b.Node("1", 0.0, 0.0);
    CNode* e = f.b.Node("2", 5.0, 0.0);
    f.Member(a, e, f.Section(2.1e6, 21000.0), 4);
    f.Support(a, 1, 1, 1);
    f.Support(e, 1, 1, 1);
    CLoadEditor ed = f.Editor();
    // A click places the default temperature on a beam fixed at both ends. Since the beam cannot
    // elongate, the axial force is EA·α·T = 2.1e6·1.2e-5·20 = 504, checked at mid-span.
    ed.TempClick(LoadEditFixture::Pick(2.0, 0.0));
    ASSERT_EQ(f.lc->GetTempMLCount(), 1);
    const IQLoadCaseR1& r = f.R1();
    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(std::fabs(AnalysedFixture::SampleAt(r.GetMemberR1(0), 2.5)->GetN()), 2.1e6 * 1.2e-5 * 20.0);
}

TEST(LoadEditAnalysis, SettlementOfThePropGivesThreeEIDeltaOverLCubed)
{
    AnalysedFixture f;
    CNode* a = f.b.Node("1", 0.0, 0.0);
    CNode* e = f.b.Node("2", 5.0, 0.0);
    f.Member(a, e, f.Section(2.1e6, 21000.0), 4);
    f.Support(a, 1, 1, 1);
    f.Support(e, 0, 1, 0);
    f.defaults.settle[1] = 0.01;
    CLoadEditor ed = f.Editor();
    ed.SettleClick(LoadEditFixture::Pick(5.0, 0.0), false);
    ASSERT_EQ(f.lc->GetSuppSettlementSLCount(), 1);
    const IQLoadCaseR1& r = f.R1();
    ASSERT_EQ(r.GetStatus(), 0);
    // A beam fixed at one end whose prop moves by δ needs 3·EI·δ/L³ = 3·21000·0.01/125 = 5.04 at
    // the prop.
    ExpectRel(std::fabs(r.GetSupportR1(1)->GetQ()), 3.0 * 21000.0 * 0.01 / 125.0);
}

TEST(LoadEditAnalysis, ClickedNodeMassOnAMasslessColumnGivesItsFrequency)
{
    AnalysedFixture f;
    // Without dynamic self-weight the column carries no mass, leaving the clicked node mass as the
    // only one.
    f.sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    CNode* foot = f.b.Node("1", 0.0, 0.0);
    CNode* top = f.b.Node("2", 0.0, -3.0);
    f.Member(foot, top, f.Section(2.1e6, 21000.0), 4);
    f.Support(foot, 1, 1, 1);
    f.defaults.nodeMass = 2.0;
    CLoadEditor ed = f.Editor();
    ed.NodeClick(ENodeKind::nodeMass, LoadEditFixture::Pick(0.0, -3.0), false);
    ASSERT_EQ(f.lc->GetMassNLCount(), 1);
    const IQLoadCaseRDyn& r = *f.lc->GetRDyn();
    ASSERT_GE(r.GetEigenValueCount(), 1);
    // A 3 m cantilever has tip stiffness 3EI/L³ = 63000/27 ≈ 2333. With mass 2, √(k/m)/(2π) ≈
    // 34.16/6.283 ≈ 5.436.
    const double k = 3.0 * 21000.0 / 27.0;
    const double expected = std::sqrt(k / 2.0) / (2.0 * std::acos(-1.0));
    EXPECT_NEAR(r.GetEigenValueRDyn(0)->GetFrequency(), expected, 1e-6 * expected);
    EXPECT_NEAR(expected, 5.436, 0.0005);
}

} // namespace

// The second-order ultimate-load run: an elastic-plastic cantilever column
// against the second-order moment worked out by hand, a column that buckles
// before any section yields, and the states of its start checks and limits.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
constexpr double kEI = ul::kE * ul::kIy;

// A cantilever column of IPE 240, fixed at its foot "1", free at its head
// "2" (z points down), under the head loads P (downwards) and H (sideways).
struct Column
{
    CFirstOrderAnalyses analyses;
    CSystem sys{CString("Column")};
    CCrossSection* section = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;

    Column(double length, double p, double h, int parts = 16, bool loaded = true)
    {
        sys.SetAnalyses(&analyses);
        section = new CCrossSection(&sys, 0, ul::kA, ul::kIy, "IPE", "240", CS_KIND_I, 0.0);
        ul::Beam::FillSection(*section);
        sys.AddCrossSection(section);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", ul::kE, 8.1e7, 1.2e-5, 78.5);
        steel->SetFy(ul::kFy);
        sys.AddMaterial(steel);
        auto* foot = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* head = new CNode(&sys, 1, "2", 0.0, -length);
        sys.AddNode(foot);
        sys.AddNode(head);
        member = new CMember(&sys, 0, "1", foot, head, section, section, steel, parts, 1.0, CdPoint(), CdPoint(),
                             true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", foot, 1, 1, 1, 0, 0, 0, 0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
        g->AddLoadCase(lc);
        if (loaded)
            lc->AddConNL(new CConNL(lc, 0, "PH", head, h, p, 0.0));
    }
};

CUL_Prop SecondOrderOptions(int method)
{
    CUL_Prop o = ul::PlasticOptions(method);
    o.SetMaxIterSecondOrder(200);
    return o;
}

const IQSystemULR2& Last(const IQUltimateLoadR2& r)
{
    return *r.GetSystemUL(static_cast<int>(r.GetSystemULCount()) - 1);
}

// The root of a function that changes sign once on [lo, hi].
double Bisect(const std::function<double(double)>& f, double lo, double hi)
{
    const bool rising = f(hi) > f(lo);
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        if ((f(mid) > 0.0) == rising)
            hi = mid;
        else
            lo = mid;
    }
    return 0.5 * (lo + hi);
}
}  // namespace

// Under λP and λH the foot carries M = λH tan(kL)/k with k² = λP/EI; E-P
// ends where that section is fully plastic.
TEST(UltimateLoad2, ElasticPlasticColumnEndsAtTheSecondOrderFootMoment)
{
    const double L = 4.0, P = 300.0, H = 20.0;
    Column c(L, P, H);
    const CUL_Prop options = SecondOrderOptions(CUL_Prop::METHOD_EP);
    auto utilisation = [&](double lambda) {
        const double k = std::sqrt(lambda * P / kEI);
        const double m = lambda * H * std::tan(k * L) / k;
        return c.member->GetPlasticUtilisation(options.GetInteraction(), m, lambda * H, -lambda * P,
                                              options.GetMaterialSafety()) -
               1.0;
    };
    const double expected = Bisect(utilisation, 0.01, 3.0);

    const IQUltimateLoadR2& r = *c.lc->GetULR2(options);
    EXPECT_EQ(r.GetState(), 16);
    ASSERT_EQ(r.GetSystemULCount(), 2u);
    EXPECT_EQ(r.GetSystemUL(0)->GetLoadFactor(), 1.0);
    EXPECT_NEAR(Last(r).GetLoadFactor(), expected, 5e-4 * expected);
    EXPECT_NEAR(Last(r).GetUtilisation(), 1.0, 0.001);
    EXPECT_TRUE(r.GetProp().IsSecondOrderFinished());
    EXPECT_FALSE(r.GetProp().IsFirstOrderFinished());
    // The first-order run of the same column ends at a larger factor.
    const IQUltimateLoadR1& r1 = *c.lc->GetULR1(options);
    ASSERT_EQ(r1.GetState(), 16);
    EXPECT_GT(r1.GetSystemUL(static_cast<int>(r1.GetSystemULCount()) - 1)->GetLoadFactor(), 1.05 * expected);
}

// A slender column without side load buckles long before its section
// yields: E-P and E-E end with a stability failure just below the critical
// factor π²EI / (4L²P), P-P with state 20.
TEST(UltimateLoad2, StraightColumnFailsByBuckling)
{
    struct Case
    {
        int method;
        int state;
        double share;  // of the critical factor the final record carries
    };
    const Case cases[] = {{CUL_Prop::METHOD_EP, 22, 0.999}, {CUL_Prop::METHOD_EE, 21, 0.999},
                          {CUL_Prop::METHOD_PP, 20, 1.0}};
    const double L = 8.0, P = 100.0;
    const double critical = std::acos(-1.0) * std::acos(-1.0) * kEI / (4.0 * L * L * P);
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.method);
        Column c(L, P, 0.0);
        const IQUltimateLoadR2& r = *c.lc->GetULR2(SecondOrderOptions(k.method));
        EXPECT_EQ(r.GetState(), k.state);
            ASSERT_GE(r.GetSystemULCount(), 1u);
        // The bracket closes at four times its tolerance.
        EXPECT_NEAR(Last(r).GetLoadFactor(), k.share * critical, 1e-3 * critical);
    }
}

// The start checks end the run at once, with the first-order codes + 3, and
// the interaction relation is checked before the section kinds.
TEST(UltimateLoad2, StartChecksAndTheIterationLimit)
{
    {
        Column c(4.0, 300.0, 20.0);
        c.section->SetKind(CS_KIND_U);
        CUL_Prop o = SecondOrderOptions(CUL_Prop::METHOD_EP);
        o.SetInteraction(CUL_Prop::INTERACTION_TABLE_MN);
        CUL_Prop first = o;
        EXPECT_EQ(c.lc->GetULR2(o)->GetState(), 34);
        EXPECT_EQ(c.lc->GetULR2(o)->GetSystemULCount(), 0u);
        EXPECT_EQ(c.lc->GetULR1(first)->GetState(), 28);
    }
    {
        // A load case without loads: the analysis-failure record at 1.0.
        Column c(4.0, 0.0, 0.0, 16, false);
        const IQUltimateLoadR2& r = *c.lc->GetULR2(SecondOrderOptions(CUL_Prop::METHOD_EP));
        EXPECT_EQ(r.GetState(), 26);
        ASSERT_EQ(r.GetSystemULCount(), 1u);
        EXPECT_EQ(r.GetSystemUL(0)->GetLoadFactor(), 1.0);
        EXPECT_EQ(c.lc->GetULR1(SecondOrderOptions(CUL_Prop::METHOD_EP))->GetState(), 23);
    }
    {
        // The default iteration limit 0 ends the search after its first
        // analysis below the band.
        Column c(4.0, 30.0, 2.0);
        CUL_Prop o = ul::PlasticOptions(CUL_Prop::METHOD_EP);
        o.SetMaxIterSecondOrder(0);
        EXPECT_EQ(c.lc->GetULR2(o)->GetState(), 32);
    }
}

// A cancelled run ends with state 23, a record and a stale result; the next
// request without restart continues it to the uninterrupted run's end. The
// observer hears the second-order fields only.
TEST(UltimateLoad2, CancelledRunContinuesToTheSameEnd)
{
    const CUL_Prop options = SecondOrderOptions(CUL_Prop::METHOD_EP);
    Column whole(4.0, 300.0, 20.0);
    const double uninterrupted = Last(*whole.lc->GetULR2(options)).GetLoadFactor();

    Column c(4.0, 300.0, 20.0);
    ul::CancellingObserver observer;
    observer.cancelAtPoll = 1;
    ASSERT_TRUE(c.sys.AttachULObserver(&observer));
    const IQUltimateLoadR2* r = c.lc->GetULR2(options);
    EXPECT_EQ(r->GetState(), 23);
    EXPECT_EQ(r->GetSystemULCount(), 1u);
    EXPECT_FALSE(r->GetProp().IsSecondOrderFinished());
    c.sys.DetachULObserver();

    r = c.lc->GetULR2(options);
    EXPECT_EQ(r->GetState(), 16);
    EXPECT_NEAR(Last(*r).GetLoadFactor(), uninterrupted, 1e-9 * uninterrupted);
    EXPECT_TRUE(r->GetProp().IsSecondOrderFinished());
}

TEST(UltimateLoad2, ProgressCarriesTheSecondOrderFields)
{
    struct Recorder : IQULObserver
    {
        int calls = 0;
        bool firstOrderSeen = false;
        double lastFactor2 = 0.0;
        void OnCalcProgress(CCalcULProgress* p) override
        {
            ++calls;
            firstOrderSeen = firstOrderSeen || p->IsFirstOrder() || !p->IsSecondOrder() ||
                             p->GetLoadFactor() != 0.0 || p->GetStepLoadFactor() != 0.0;
            lastFactor2 = p->GetLoadFactorSecondOrder();
        }
        bool IsCalcCancelled() override { return false; }
    } recorder;
    Column c(4.0, 300.0, 20.0);
    ASSERT_TRUE(c.sys.AttachULObserver(&recorder));
    const IQUltimateLoadR2& r = *c.lc->GetULR2(SecondOrderOptions(CUL_Prop::METHOD_EP));
    c.sys.DetachULObserver();
    EXPECT_GT(recorder.calls, 1);
    EXPECT_FALSE(recorder.firstOrderSeen);
    // The last accepted factor lies just below the end of the run.
    EXPECT_GT(recorder.lastFactor2, 0.99 * Last(r).GetLoadFactor());
    EXPECT_LE(recorder.lastFactor2, Last(r).GetLoadFactor());
}

// Without axial forces the second order is the first: a fixed beam under a
// uniform load forms its end hinges at qL²/12 = Mpl and collapses at
// q = 16 Mpl / L² (state 10). Hinge by hinge, each request adds a step and
// pauses with state 24 until the same end is reached.
TEST(UltimateLoad2, PlasticFixedBeamCollapsesAsInFirstOrder)
{
    const double L = 6.0, q = 10.0;
    const CUL_Prop options = SecondOrderOptions(CUL_Prop::METHOD_PP);
    auto build = [&](ul::Beam& b) {
        b.Support(0, 1, 1, 1);
        b.Support(1, 1, 1, 1);
        b.Uniform(0, q);
    };
    ul::Beam whole(L);
    build(whole);
    const IQUltimateLoadR2& r = *whole.lc->GetULR2(options);
    EXPECT_EQ(r.GetState(), 10);
    ASSERT_GE(r.GetSystemULCount(), 3u);
    EXPECT_NEAR(r.GetSystemUL(1)->GetLoadFactor(), 12.0 * ul::Mpl() / (q * L * L), 0.002 * 12.0 * ul::Mpl() / (q * L * L));
    EXPECT_EQ(r.GetSystemUL(1)->GetSystem()->GetMomentPlasticHingeCount(), 2u);
    EXPECT_EQ(r.GetSystemUL(1)->GetPlasticHingeR2Count(), 2u);
    const double collapse = Last(r).GetLoadFactor();
    EXPECT_NEAR(collapse, 16.0 * ul::Mpl() / (q * L * L), 0.002 * 16.0 * ul::Mpl() / (q * L * L));
    EXPECT_EQ(Last(r).GetSystem()->GetMomentPlasticHingeCount(), 3u);

    ul::Beam stepped(L);
    build(stepped);
    CUL_Prop o = options;
    o.SetHingeToHinge(true);
    const IQUltimateLoadR2* s = stepped.lc->GetULR2(o);
    int pauses = 0;
    while (s->GetState() == 24 && pauses < 10)
    {
        ++pauses;
        s = stepped.lc->GetULR2(o);
    }
    EXPECT_GE(pauses, 1);
    EXPECT_EQ(s->GetState(), 10);
    EXPECT_NEAR(Last(*s).GetLoadFactor(), collapse, 1e-4 * collapse);
}

// The column's only hinge forms at its foot, where the E-P run ends; the
// hinge makes the structure kinematic, which the second order reports as a
// mechanism (state 10).
TEST(UltimateLoad2, ColumnFootHingeIsAMechanism)
{
    Column ep(4.0, 300.0, 20.0);
    const double limit = Last(*ep.lc->GetULR2(SecondOrderOptions(CUL_Prop::METHOD_EP))).GetLoadFactor();
    Column pp(4.0, 300.0, 20.0);
    const IQUltimateLoadR2& r = *pp.lc->GetULR2(SecondOrderOptions(CUL_Prop::METHOD_PP));
    EXPECT_EQ(r.GetState(), 10);
    EXPECT_NEAR(Last(r).GetLoadFactor(), limit, 1e-3 * limit);
    EXPECT_EQ(Last(r).GetSystem()->GetMomentPlasticHingeCount(), 1u);
}

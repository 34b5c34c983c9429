// Eigenfrequencies reached the way the program reaches them: a load case of
// the structure container asks for its dynamic results, the registered
// analyses compute them. Checks against the closed forms of beams with
// distributed mass and of single-mass systems.

#include "calc/CalcDynamicProgress.h"
#include "model/Linkage.h"
#include "DynamicsFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <vector>

using namespace dyn_test;

namespace
{
double BeamFrequency(double betaL, double L, double m)
{
    return betaL * betaL / (L * L) * std::sqrt(EI / m) / (2.0 * kPi);
}

void ExpectFrequencies(const IQLoadCaseRDyn& r, const std::vector<double>& expected, double rel)
{
    ASSERT_EQ(r.GetStatus(), TK_DYN_VALID);
    ASSERT_GE(r.GetEigenValueCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const IQEigenValueRDyn* ev = r.GetEigenValueRDyn(static_cast<int>(i));
        EXPECT_NEAR(ev->GetFrequency(), expected[i], rel * expected[i]) << "mode " << i;
        EXPECT_EQ(ev->GetModeNumber(), static_cast<int>(i));
        EXPECT_EQ(ev->GetMultiplicity(), 1);
        EXPECT_NEAR(ev->GetPeriod() * ev->GetFrequency(), 1.0, 1e-12);
        EXPECT_NEAR(ev->GetModalStiffness() / ev->GetModalMass(), std::pow(2.0 * kPi * ev->GetFrequency(), 2),
                    1e-6 * ev->GetModalStiffness() / ev->GetModalMass());
    }
}
}  // namespace

TEST(Dynamics, SimplySupportedBeamWithDistributedMass)
{
    // Axially stiff, so that the lowest modes are the bending modes.
    const double L = 6.0, m = 0.5;
    DynFrame f(1.0);
    f.Beam(L, 6);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(m);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(3);
    ExpectFrequencies(f.Dyn(), {BeamFrequency(kPi, L, m), BeamFrequency(2 * kPi, L, m), BeamFrequency(3 * kPi, L, m)},
                      0.005);
    EXPECT_GT(f.Dyn().GetAccuracy(), 0.0);

    // The first mode: a half sine wave, largest at mid-span, scaled to 1.
    const IQEigenValueRDyn* first = f.Dyn().GetEigenValueRDyn(0);
    EXPECT_NEAR(std::fabs(first->GetNodeRDyn(3)->GetW()), 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(first->GetNodeRDyn(1)->GetW()), std::sin(kPi / 6), 1e-3);
    // Transverse mode: no effective mass in X. (In Z the share is that of
    // the masses on free DOFs: below the continuum's 8/pi^2.)
    EXPECT_NEAR(first->GetParticipationU(), 0.0, 1e-9);
    EXPECT_NEAR(first->GetTotalMass(), m * L, 1e-12);
    EXPECT_GT(first->GetParticipationW(), 0.7);
    EXPECT_LT(first->GetParticipationW(), 8.0 / (kPi * kPi));
    // The member samples follow the cubic between the nodes.
    const IQMemberRDyn* mid = first->GetMemberRDyn(2);
    ASSERT_EQ(mid->GetSampleCount(), 5);
    EXPECT_NEAR(mid->GetSample(4)->GetX(), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(mid->GetSample(4)->GetW()), 1.0, 1e-9);
}

TEST(Dynamics, StoredResultsAreValidUntilTheLoadCaseChanges)
{
    DynFrame f(1.0);
    f.Beam(6.0, 3);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(0.5);
    EXPECT_FALSE(f.lc->IsRDynValid());
    f.Dyn();
    EXPECT_TRUE(f.lc->IsRDynValid());
    f.MassOnAllMembers(0.1);
    EXPECT_FALSE(f.lc->IsRDynValid());
}

TEST(Dynamics, CantileverWithDistributedMass)
{
    const double L = 4.0, m = 0.3;
    DynFrame f(1.0);
    f.Beam(L, 5);
    f.Support(f.nodes.front(), 1, 1, 1);
    f.MassOnAllMembers(m);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(3);
    ExpectFrequencies(f.Dyn(), {BeamFrequency(1.875104069, L, m), BeamFrequency(4.694091133, L, m),
                                BeamFrequency(7.854757438, L, m)},
                      0.005);
}

TEST(Dynamics, SelfWeightIsMass)
{
    const double L = 6.0;
    DynFrame f;
    f.Beam(L, 6);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.sys.GetCalcOptionsObj().SetDynSelfWeight(true);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
    const double m = 78.5 * A / 9.81;
    ExpectFrequencies(f.Dyn(), {BeamFrequency(kPi, L, m)}, 0.005);
}

TEST(Dynamics, MoreModesThanUnknownsFindsTheStructuresOwn)
{
    // A stored option may ask for any number of modes; the beam has far fewer
    // free unknowns, and its first mode stays the closed form's.
    const double L = 6.0;
    DynFrame f;
    f.Beam(L, 6);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.sys.GetCalcOptionsObj().SetDynSelfWeight(true);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(std::numeric_limits<int>::max());
    const IQLoadCaseRDyn& r = f.Dyn();
    ASSERT_GE(r.GetEigenValueCount(), 1);
    const double m = 78.5 * A / 9.81;
    const double expected = BeamFrequency(kPi, L, m);
    EXPECT_NEAR(r.GetEigenValueRDyn(0)->GetFrequency(), expected, 0.005 * expected);
}

TEST(Dynamics, ShearFrameStorey)
{
    // Two columns fixed at the foot, a beam that is rigid against them and
    // a mass at each top corner: one sway frequency sqrt(24 EI / h^3 / 2M).
    const double h = 3.5, b = 5.0, M = 10.0;
    DynFrame f;
    CCrossSection* rigid = new CCrossSection(&f.sys, 1, 1.0, 1e4 * Iy, "R", "R", CS_KIND_I, 0.0);
    f.sys.AddCrossSection(rigid);
    CNode* a = f.Node(0, 0);
    CNode* c = f.Node(b, 0);
    CNode* at = f.Node(0, -h);
    CNode* ct = f.Node(b, -h);
    f.Member(a, at);
    f.Member(c, ct);
    f.Member(at, ct, 4, rigid);
    f.Support(a, 1, 1, 1);
    f.Support(c, 1, 1, 1);
    f.NodeMass(at, M);
    f.NodeMass(ct, M);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
    const double expected = std::sqrt(24.0 * EI / (h * h * h) / (2.0 * M)) / (2.0 * kPi);
    ExpectFrequencies(f.Dyn(), {expected}, 0.005);
    const IQEigenValueRDyn* sway = f.Dyn().GetEigenValueRDyn(0);
    EXPECT_NEAR(sway->GetParticipationU(), 1.0, 1e-3);
    EXPECT_NEAR(std::fabs(sway->GetNodeRDyn(2)->GetU()), 1.0, 1e-9);
}

TEST(Dynamics, InclinedNodeSystemCountsInGlobalDirections)
{
    // One mass on a massless cantilever column; the top node's system is
    // turned by 30 degrees through a support that holds nothing. The sway
    // mode still takes the whole horizontal mass.
    const double h = 3.0, M = 5.0;
    for (double alpha : {0.0, kPi / 6})
    {
        DynFrame f;
        CNode* base = f.Node(0, 0);
        CNode* top = f.Node(0, -h);
        f.Member(base, top);
        f.Support(base, 1, 1, 1);
        f.Support(top, 0, 0, 0, alpha);
        f.NodeMass(top, M);
        f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
        ExpectFrequencies(f.Dyn(), {std::sqrt(3.0 * EI / (h * h * h) / M) / (2.0 * kPi)}, 1e-6);
        const IQEigenValueRDyn* sway = f.Dyn().GetEigenValueRDyn(0);
        EXPECT_NEAR(sway->GetParticipationU(), 1.0, 1e-6) << alpha;
        EXPECT_NEAR(sway->GetParticipationW(), 0.0, 1e-6) << alpha;
        // The node ordinates stay in the node's own directions.
        const IQNodeRDyn* node = sway->GetNodeRDyn(1);
        EXPECT_NEAR(node->GetW() / node->GetU(), std::tan(alpha), 1e-6);
    }
}

TEST(Dynamics, SpringLinkageCarriesTheMass)
{
    // A mass on a node held only by a spring linkage to a fixed node.
    const double k = 2000.0, M = 3.0;
    DynFrame f;
    CNode* fixed = f.Node(0, 0);
    CNode* free = f.Node(1, 0);
    f.Support(fixed, 1, 1, 1);
    f.Support(free, 0, 1, 1);
    f.sys.AddLinkage(new CLinkage(&f.sys, 0, fixed, free, kRestraintElastic, kRestraintFree, kRestraintFree, k, 0,
                                  0, 0));
    f.NodeMass(free, M);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
    ExpectFrequencies(f.Dyn(), {std::sqrt(k / M) / (2.0 * kPi)}, 1e-9);
}

TEST(Dynamics, StatusWithoutMassAndWithoutRequest)
{
    DynFrame f;
    f.Beam(6.0, 3);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_NO_MASS);
    EXPECT_EQ(f.Dyn().GetEigenValueCount(), 0);

    f.MassOnAllMembers(0.5);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(0);
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_NO_EIGENVALUE);
    EXPECT_EQ(f.Dyn().GetEigenValueCount(), 0);

    // A kinematic structure.
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    f.sys.RemoveSupport(1);
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_INVALID_STRUCTURE);
}

namespace
{
// Cancels at the n-th progress record.
struct CancellingObserver : IQDynamicObserver
{
    int calls = 0;
    int cancelAt = 0;
    void OnCalcProgress(CCalcDynamicProgress*) override { ++calls; }
    bool IsCalcCancelled() override { return calls >= cancelAt; }
};
}  // namespace

TEST(Dynamics, CancelledAndUnconfirmedRunsAreReportedAsSuch)
{
    DynFrame f;
    f.Beam(6.0, 8);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(0.5);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);

    CancellingObserver observer;
    observer.cancelAt = 4;
    ASSERT_TRUE(f.sys.AttachDynamicObserver(&observer));
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_CANCELLED);
    f.sys.DetachDynamicObserver();

    // One iteration per cycle never settles the eigenvalues: the results
    // are kept but not passed as confirmed.
    f.sys.GetCalcOptionsObj().SetDynMaxIter(1);
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_UNCONFIRMED);

    f.sys.GetCalcOptionsObj().SetDynMaxIter(100);
    EXPECT_EQ(f.Dyn().GetStatus(), TK_DYN_VALID);
}

TEST(Dynamics, MasslessRotationsDoNotTakeTheFrequenciesPlaces)
{
    // One mass on a massless column, solved whole (three DOFs, two asked
    // for): the sway and the axial frequency, not the massless rotation.
    const double h = 3.0, M = 5.0;
    DynFrame f;
    CNode* base = f.Node(0, 0);
    CNode* top = f.Node(0, -h);
    f.Member(base, top);
    f.Support(base, 1, 1, 1);
    f.NodeMass(top, M);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    ExpectFrequencies(f.Dyn(), {std::sqrt(3.0 * EI / (h * h * h) / M) / (2.0 * kPi),
                                std::sqrt(E * A / h / M) / (2.0 * kPi)},
                      1e-6);
    EXPECT_EQ(f.Dyn().GetEigenValueCount(), 2);
    EXPECT_EQ(f.Dyn().GetAccuracy(), 1e-6);
}

TEST(Dynamics, AttemptsAfterAFailedSturmCheckIterateOnTheRightEigenvalues)
{
    // A Sturm range far below the accuracy of the iteration fails every
    // check, and each further attempt iterates with the shifted matrix the
    // check left behind. The frequencies it keeps are still the beam's,
    // reported as unconfirmed.
    const double L = 6.0, m = 0.5;
    DynFrame f(1.0);
    f.Beam(L, 6);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(m);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(3);
    f.sys.GetCalcOptionsObj().SetDynSturmRange(1e-14);
    const IQLoadCaseRDyn& r = f.Dyn();
    EXPECT_EQ(r.GetStatus(), TK_DYN_UNCONFIRMED);
    EXPECT_EQ(r.GetAccuracy(), 0.0);
    ASSERT_GE(r.GetEigenValueCount(), 1);
    const double expected = BeamFrequency(kPi, L, m);
    EXPECT_NEAR(r.GetEigenValueRDyn(0)->GetFrequency(), expected, 0.005 * expected);
}

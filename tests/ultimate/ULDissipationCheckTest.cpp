// The dissipation check brings every hinge up to date with a load case's
// node results and fails when any of them unloads.

#include "model/IQSystem.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/LoadCaseR1.h"
#include "results/NodeR1.h"
#include "ultimate/ULFailureCriteria.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class CHingesSystem : public IQSystem
{
public:
    void SetModified() override {}
    UINT GetMomentPlasticHingeCount() const override { return static_cast<UINT>(moments.size()); }
    IQMomentPlasticHinge* GetMomentPlasticHinge(int i) const override
    {
        return moments[static_cast<size_t>(i)].get();
    }
    UINT GetNormalForcePlasticHingeCount() const override { return static_cast<UINT>(normals.size()); }
    IQNormalForcePlasticHinge* GetNormalForcePlasticHinge(int i) const override
    {
        return normals[static_cast<size_t>(i)].get();
    }
    // Owned as the structure owns them: the hinges go first, since each
    // releases its nodes when it is destroyed.
    std::vector<std::unique_ptr<CNode>> nodes;
    std::vector<std::unique_ptr<CMomentPlasticHinge>> moments;
    std::vector<std::unique_ptr<CNormalForcePlasticHinge>> normals;
};

struct Dissipation : ::testing::Test
{
    CHingesSystem sys;
    CNode& n0 = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 0, "1", 2.0, 0.0));
    CNode& n1 = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 1, "2", 2.0, 0.0));
    CNode& n2 = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 2, "3", 5.0, 1.0));
    CNode& n3 = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 3, "4", 5.0, 1.0));
    CLoadCaseR1 r;

    Dissipation() { r.SetNodeCount(4); }
    void Node(int i, double u, double w, double phi)
    {
        auto* nr = new CNodeR1;
        nr->SetU(u);
        nr->SetW(w);
        nr->SetPhi(phi);
        r.SetNodeResult(i, nr);
    }
    // A moment hinge (moment 50) between nodes 0 and 1 whose accepted state
    // has rotations 0.01/0.0 and a total rotation of -0.02.
    CMomentPlasticHinge& AddMoment()
    {
        sys.moments.push_back(std::make_unique<CMomentPlasticHinge>(
            &sys, 0, "1", &n0, &n1, true, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.01, 0.0, -0.02, 1.0, 0.2));
        return *sys.moments.back();
    }
    // A normal-force hinge between nodes 2 and 3 with an accepted elongation of 0.004.
    CNormalForcePlasticHinge& AddNormal()
    {
        sys.normals.push_back(std::make_unique<CNormalForcePlasticHinge>(&sys, 0, "1", &n2, &n3, true, 100.0,
                                                                         0.0, 0.0, 0.004, 0.4));
        return *sys.normals.back();
    }
};
} // namespace

TEST_F(Dissipation, NoHingesPass)
{
    EXPECT_TRUE(CULFailureCriteria::CheckDissipation(r, sys, false));
}

TEST_F(Dissipation, MomentHingeRotatingOnPassesAndUnloadingFails)
{
    CMomentPlasticHinge& hinge = AddMoment();
    // Rotating further against the moment: increment (0.0 - 0.01) - (0.01) = -0.02.
    Node(0, 0.0, 0.0, 0.0);
    Node(1, 0.0, 0.0, 0.01);
    EXPECT_TRUE(CULFailureCriteria::CheckDissipation(r, sys, false));
    EXPECT_NEAR(hinge.GetCurrentTotalRotation(), -0.04, 1e-15);
    // Turning back: increment (0.02 - 0.01) - (0.005 - 0.0) = 0.005, total
    // -0.015: shrank by more than a sixth of the accepted -0.02.
    Node(0, 0.0, 0.0, 0.02);
    Node(1, 0.0, 0.0, 0.005);
    EXPECT_FALSE(CULFailureCriteria::CheckDissipation(r, sys, false));
    EXPECT_NEAR(hinge.GetCurrentTotalRotation(), -0.02 + 0.01 - 0.005, 1e-15);
}

TEST_F(Dissipation, NormalForceHingeUsesDisplacedPositionsAndEveryHingeIsUpdated)
{
    CMomentPlasticHinge& moment = AddMoment();
    CNormalForcePlasticHinge& normal = AddNormal();
    Node(0, 0.0, 0.0, 0.0);
    Node(1, 0.0, 0.0, 0.01);
    Node(2, 0.001, 0.0, 0.0);
    Node(3, 0.004, 0.004, 0.0); // apart by (0.003, 0.004): 0.005
    EXPECT_TRUE(CULFailureCriteria::CheckDissipation(r, sys, true));
    EXPECT_NEAR(normal.GetCurrentPlasticStrain(), 0.005, 1e-15);
    EXPECT_NEAR(normal.GetCurrentDissipation(), 0.5, 1e-12);
    // The elongation shrinks to 0.003: unloading; the moment hinge is still updated.
    Node(3, 0.004, 0.0, 0.0);
    Node(1, 0.0, 0.0, 0.02);
    EXPECT_FALSE(CULFailureCriteria::CheckDissipation(r, sys, false));
    EXPECT_NEAR(normal.GetCurrentPlasticStrain(), 0.003, 1e-15);
    // Increment (0.0 - 0.01) - (0.02 - 0.0) = -0.03 against the accepted state.
    EXPECT_NEAR(moment.GetCurrentTotalRotation(), -0.02 - 0.03, 1e-15);
}

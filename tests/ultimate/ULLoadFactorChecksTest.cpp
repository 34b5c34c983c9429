// Strain check of normal-force hinges and the elastic stress check of all
// samples, on a two-member structure with hand-made results.

#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/LoadCaseR1.h"
#include "results/MemberR1.h"
#include "ultimate/ULFailureCriteria.h"
#include "ultimate/UL_Prop.h"

#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A frame that exposes its nodes, members and both kinds of plastic hinge, each by unchecked
// index.
class CFrame : public IQSystem
{
public:
    void SetModified() override {}
    UINT GetNodeCount() const override { return static_cast<UINT>(nodes.size()); }
    IQNode* GetNode(int i) const override { return nodes[static_cast<size_t>(i)].get(); }
    UINT GetMemberCount() const override { return static_cast<UINT>(members.size()); }
    IQMember* GetMember(int i) const override { return members[static_cast<size_t>(i)].get(); }
    UINT GetNormalForcePlasticHingeCount() const override { return static_cast<UINT>(normals.size()); }
    IQNormalForcePlasticHinge* GetNormalForcePlasticHinge(int i) const override
    {
        return normals[static_cast<size_t>(i)].get();
    }
    // Owned as the structure owns them: the members go first, since each
    // releases its nodes, sections and material when it is destroyed.
    std::vector<std::unique_ptr<CNode>> nodes;
    // The existing comment's ownership order depends on members being declared after nodes,
    // sections and materials.
    std::vector<std::unique_ptr<CCrossSection>> sections;
    std::vector<std::unique_ptr<CMaterial>> materials;
    std::vector<std::unique_ptr<CMember>> members;
    UINT GetMomentPlasticHingeCount() const override { return static_cast<UINT>(moments.size()); }
    IQMomentPlasticHinge* GetMomentPlasticHinge(int i) const override
    {
        return moments[static_cast<size_t>(i)].get();
    }
    std::vector<std::unique_ptr<CNormalForcePlasticHinge>> normals;
    std::vector<std::unique_ptr<CMomentPlasticHinge>> moments;
};

// fy / E ≈ 1.143e-3 is the yield strain behind the strain limit.
constexpr double kFy = 240000.0, kE = 2.1e8;

// Member 0: node 0 -- node 1 (2 m); member 1: node 2 -- node 3 (3 m); a
// normal-force hinge between nodes 1 and 2.
struct LoadFactorChecks : ::testing::Test
{
    CFrame sys;
    // Only h, b, tw and tf are set in the constructor. MomentHingeChecksByOption adds r and HRed
    // itself.
    CCrossSection& section = *sys.sections.emplace_back(
        std::make_unique<CCrossSection>(&sys, 0, 39.1e-4, 3892e-8, "IPE", "240", CS_KIND_I, 0.0));
    CMaterial& steel = *sys.materials.emplace_back(
        std::make_unique<CMaterial>(&sys, 0, "S235", "S235", "DIN", "18800", kE, 8.1e7, 1.2e-5, 78.5));
    CLoadCaseR1 r;

    // The nodes lie at x = 0, 2, 2, 5. Member 0 runs over 2 m and member 1 over 3 m, and nodes 1
    // and 2 coincide, so the hinge between them starts with zero length.
    LoadFactorChecks()
    {
        steel.SetFy(kFy);
        section.SetH(0.24);
        section.SetB(0.12);
        section.SetTw(0.0062);
        section.SetTf(0.0098);
        const double xs[] = {0.0, 2.0, 2.0, 5.0};
        for (int i = 0; i < 4; ++i)
            sys.nodes.push_back(std::make_unique<CNode>(&sys, i, "n", xs[i], 0.0));
        // Member i runs from node 2i to node 2i + 1, and both members share the one section and
        // material.
        for (int i = 0; i < 2; ++i)
            sys.members.push_back(std::make_unique<CMember>(
                &sys, i, "M", sys.nodes[2 * i].get(), sys.nodes[2 * i + 1].get(), &section, &section, &steel,
                1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                0.0, 0.0, 0.0, 0.0));
        // Slots for both members. Results fills them, and calling it again replaces a member's
        // result.
        r.SetMemberCount(2);
    }
    // Samples at both ends of member i with the given u and forces.
    void Results(int i, double u0, double u1, double m = 0.0, double n = 0.0, double q = 0.0)
    {
        // Handed to r through SetMemberResult.
        auto* mr = new CMemberR1;
        for (const double u : {u0, u1})
        {
            // The first sample goes at 0.0 and the second at 1.0, chosen by comparing u with u0.
            // When u0 equals u1, both samples are placed at 0.0.
            CSampleR1* s = mr->AddNewSample(u == u0 ? 0.0 : 1.0);
            s->SetU(u);
            s->SetM(m);
            s->SetN(n);
            s->SetQ(q);
        }
        r.SetMemberResult(i, mr);
    }
    // A normal-force hinge between the coinciding nodes 1 and 2, with the given elongation as its
    // first state value.
    CNormalForcePlasticHinge& Hinge(double elongation)
    {
        sys.normals.push_back(std::make_unique<CNormalForcePlasticHinge>(
            &sys, 0, "1", sys.nodes[1].get(), sys.nodes[2].get(), true, 500.0, elongation, 0.0, 0.0, 0.0));
        return *sys.normals.back();
    }
};
} // namespace

TEST_F(LoadFactorChecks, WithoutNormalForceHingesTheStrainCheckPasses)
{
    Results(0, 0.0, 1.0);
    // Without normal-force hinges, both variants of the strain check pass.
    EXPECT_TRUE(CULFailureCriteria::CheckHingeStrains(r, sys, false));
    EXPECT_TRUE(CULFailureCriteria::CheckHingeStrains(r, sys, true));
}

TEST_F(LoadFactorChecks, StrainAddsTheMembersAxialChanges)
{
    // 10 × 240000 / 2.1e8 × 5 ≈ 0.05714, ten times the yield strain over the combined length of
    // both members.
    const double limit = 10.0 * kFy / kE * (2.0 + 3.0); // admissible total elongation
    // Hinge 0.3 of it, members 0.3 and 0.39: 0.99 of the limit passes ...
    Hinge(0.3 * limit);
    // The offsets 0.1 and 0.2 show that only the difference of a member's end displacements
    // enters, not the displacements themselves.
    Results(0, 0.1, 0.1 + 0.3 * limit);
    Results(1, 0.2 + 0.39 * limit, 0.2);
    EXPECT_TRUE(CULFailureCriteria::CheckHingeStrains(r, sys, false));
    EXPECT_TRUE(CULFailureCriteria::CheckHingeStrains(r, sys, true));
    // ... 0.9995 passes only the plain check, 1.001 neither.
    Results(1, 0.0, 0.3995 * limit);
    EXPECT_TRUE(CULFailureCriteria::CheckHingeStrains(r, sys, false));
    EXPECT_FALSE(CULFailureCriteria::CheckHingeStrains(r, sys, true));
    // 0.3 + 0.3 + 0.401 = 1.001 of the limit fails even the plain check.
    Results(1, 0.0, 0.401 * limit);
    EXPECT_FALSE(CULFailureCriteria::CheckHingeStrains(r, sys, false));
}

TEST_F(LoadFactorChecks, ElasticStressesOverAllSamples)
{
    // The limit for a pure moment is f w, as in the elastic sample check.
    const double gamma = 1.1, f = kFy / gamma, w = 2.0 * 3892e-8 / 0.24;
    Results(0, 0.0, 0.0, 0.9 * f * w);
    Results(1, 0.0, 0.0, 0.95 * f * w);
    EXPECT_TRUE(CULFailureCriteria::CheckElasticStresses(r, sys, gamma));
    // The second member yields: the check looks past the first.
    Results(1, 0.0, 0.0, 1.01 * f * w);
    EXPECT_FALSE(CULFailureCriteria::CheckElasticStresses(r, sys, gamma));
}

TEST_F(LoadFactorChecks, MomentHingeChecksByOption)
{
    // Set only here, for the hinge checks.
    section.SetR(0.015);
    section.SetHRed(0.1904);
    // A hinge at the end of member 0 whose current total rotation is 0.15.
    sys.moments.push_back(
        std::make_unique<CMomentPlasticHinge>(&sys, 0, "1", sys.nodes[1].get(), sys.nodes[2].get(), false,
                                              80.0, 0.0, 0.0, 0.0, 0.0, 0.15, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2));
    // The design shear resistance: the member's plastic shear force divided by the safety factor
    // 1.1.
    const double vd = sys.members[0]->GetPlasticShearForce() / 1.1;
    struct Case
    {
        const char* what;
        double m, n, q, allowable;
        int slenderness, rotation;
        bool plain, tolerant;
    };
    // plain is the result with the last argument false and tolerant the result with it true. The
    // hinge's current total rotation of 0.15 is compared with each case's allowable rotation.
    const Case cases[] = {
        {"sound", 80.0, 0.0, 0.1 * vd, 0.2, CUL_Prop::SLENDER_HINGES, 0, true, true},
        {"shear at the plain limit", 80.0, 0.0, 0.89999 * vd, 0.2, CUL_Prop::SLENDER_NONE, 0, true, false},
        {"shear beyond", 80.0, 0.0, 0.9 * vd, 0.2, CUL_Prop::SLENDER_NONE, 0, false, false},
        // The shear-reduced web at 0.8995 V_d is too slender for a hinge.
        {"web too slender", 80.0, 0.0, 0.8995 * vd, 0.2, CUL_Prop::SLENDER_BOTH, 0, false, false},
        {"web not checked", 80.0, 0.0, 0.8995 * vd, 0.2, CUL_Prop::SLENDER_SECTIONS, 0, true, false},
        {"rotation at the limit", 80.0, 0.0, 0.0, 0.15, CUL_Prop::SLENDER_HINGES, 0, true, false},
        {"rotation beyond", 80.0, 0.0, 0.0, 0.1, CUL_Prop::SLENDER_HINGES, 0, false, false},
        {"rotation not checked", 80.0, 0.0, 0.0, 0.1, CUL_Prop::SLENDER_HINGES, 1, true, true},
    };
    for (const Case& c : cases)
    {
        CUL_Prop options;
        options.SetMaterialSafety(1.1);
        options.SetSlendernessCheck(c.slenderness);
        options.SetRotationCheck(c.rotation);
        // The same hinge is reused in every case, and only its allowable rotation changes.
        sys.moments[0]->SetAllowableRotation(c.allowable);
        // The index is ignored, so every hinge sees the same moment, axial force and shear.
        const auto forces = [&c](int) { return CULFailureCriteria::HingeForces{c.m, c.n, c.q}; };
        // A shear of 0.89999 V_d passes only the plain variant. 0.9 V_d fails both, and rotation
        // option 1 keeps an allowable rotation of 0.1 from failing.
        EXPECT_EQ(CULFailureCriteria::CheckHinges(sys, forces, options, false), c.plain) << c.what;
        EXPECT_EQ(CULFailureCriteria::CheckHinges(sys, forces, options, true), c.tolerant) << c.what;
    }
}

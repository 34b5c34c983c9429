// Plastic hinges at work: rotation and dissipation updates, the unloading,
// rotation-capacity and strain checks, and the lookups of the adjoining
// members on a small structure.

#include "FakeSystem.h"

#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A structure stand-in that owns its objects and hands out its nodes and
// members by index.
class CHingeSystem : public CFakeSystem
{
public:
    UINT GetNodeCount() const override { return static_cast<UINT>(nodes.size()); }
    UINT GetMemberCount() const override { return static_cast<UINT>(members.size()); }
    IQNode* GetNode(int i) const override { return nodes[static_cast<size_t>(i)].get(); }
    IQMember* GetMember(int i) const override { return members[static_cast<size_t>(i)].get(); }

    // Owned as the structure owns them: the members go first, since each
    // releases its nodes, sections and material when it is destroyed.
    std::vector<std::unique_ptr<CNode>> nodes;
    std::vector<std::unique_ptr<CCrossSection>> sections;
    std::vector<std::unique_ptr<CMaterial>> materials;
    std::vector<std::unique_ptr<CMember>> members;
};

struct HingeStructure : ::testing::Test
{
    static constexpr double kFy = 240000.0;
    static constexpr double kE = 1.0e8; // not the usual steel value: the checks must read it

    CHingeSystem sys;
    CCrossSection& section = *sys.sections.emplace_back(
        std::make_unique<CCrossSection>(&sys, 0, 39.1e-4, 3892e-8, "IPE", "240", CS_KIND_I, 0.0));
    CMaterial& material = *sys.materials.emplace_back(
        std::make_unique<CMaterial>(&sys, 0, "X", "X", "DIN", "18800", kE, 4e7, 1.2e-5, 78.5));

    HingeStructure() { material.SetFy(kFy); }

    CNode* AddNode(double x, double z)
    {
        const int index = static_cast<int>(sys.nodes.size());
        sys.nodes.push_back(std::make_unique<CNode>(&sys, index, std::to_string(index + 1).c_str(), x, z));
        return sys.nodes.back().get();
    }
    void AddMember(CNode* a, CNode* b)
    {
        const int index = static_cast<int>(sys.members.size());
        sys.members.push_back(std::make_unique<CMember>(
            &sys, index, "M", a, b, &section, &section, &material, 1, 1.0, CdPoint(), CdPoint(), true, false,
            0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    }

    // 0 -- 3 m -- main | second -- 4 m -- 3, and a column 3 -- 4.
    void BuildFrame()
    {
        CNode* n0 = AddNode(0.0, 0.0);
        main = AddNode(3.0, 0.0);
        second = AddNode(3.0, 0.0);
        CNode* n3 = AddNode(7.0, 0.0);
        CNode* n4 = AddNode(7.0, -4.0);
        AddMember(n0, main);
        AddMember(second, n3);
        AddMember(n3, n4);
    }

    std::unique_ptr<CMomentPlasticHinge> Moment(bool inside, double moment = 50.0, double currentTotal = 0.0,
                                                double total = 0.0, double allowable = 0.2)
    {
        return std::make_unique<CMomentPlasticHinge>(&sys, 0, "1", main, second, inside, moment, 0.0, 0.0,
                                                     0.0, 0.0, currentTotal, 0.0, 0.0, 0.0, total, 0.0,
                                                     allowable);
    }
    std::unique_ptr<CNormalForcePlasticHinge> Normal(double force = 300.0, double currentElongation = 0.0,
                                                     double strain = 0.0)
    {
        return std::make_unique<CNormalForcePlasticHinge>(&sys, 0, "1", main, second, true, force,
                                                          currentElongation, 0.0, strain, 0.0);
    }

    CNode* main = nullptr;
    CNode* second = nullptr;
};
} // namespace

TEST_F(HingeStructure, FirstUpdateOfANewHingeSetsItsReference)
{
    BuildFrame();
    CMomentPlasticHinge hinge(&sys, 0, "1", main, second, true, -40.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.0, 0.2);
    hinge.UpdateRotations(0.01, 0.03);
    EXPECT_EQ(hinge.GetCurrentRotationMainNode(), 0.01);
    EXPECT_EQ(hinge.GetCurrentRotationSecondNode(), 0.03);
    EXPECT_EQ(hinge.GetCurrentTotalRotation(), 0.0);
    EXPECT_EQ(hinge.GetCurrentDissipation(), 0.0);
    EXPECT_EQ(hinge.GetDissipation(), 0.0);
    hinge.CommitStep();
    EXPECT_EQ(hinge.GetRotationMainNode(), 0.01);
    EXPECT_EQ(hinge.GetRotationSecondNode(), 0.03);
    // Next step: increment (0.04 - 0.01) - (0.05 - 0.03) = 0.01.
    hinge.UpdateRotations(0.04, 0.05);
    EXPECT_NEAR(hinge.GetCurrentTotalRotation(), 0.01, 1e-15);
    EXPECT_NEAR(hinge.GetCurrentDissipation(), 40.0 * 0.01, 1e-13);
    // A second node at exactly 0 does not count its accepted rotation.
    hinge.UpdateRotations(0.04, 0.0);
    EXPECT_NEAR(hinge.GetCurrentTotalRotation(), 0.03, 1e-15);
    hinge.CommitStep();
    EXPECT_NEAR(hinge.GetTotalRotation(), 0.03, 1e-15);
    EXPECT_NEAR(hinge.GetDissipation(), 40.0 * 0.03, 1e-13);
}

TEST_F(HingeStructure, UnloadingTestOfMomentHinges)
{
    BuildFrame();
    struct Case
    {
        double moment, accepted, current;
        bool plain, tolerant;
    };
    const Case cases[] = {
        {50.0, 0.004, -1.0, true, true},      // too small a rotation to judge
        {50.0, 0.011999, -0.01, true, false}, // 1.1998 < ratio <= 1.2
        {50.0, 0.0121, -0.01, false, false},  // shrank by more than a sixth
        {50.0, 0.01, 0.01, false, false},     // rotation with the moment's sign
        {-50.0, 0.01, -0.01, false, false},   {-50.0, -0.02, 0.02, true, true},
        {50.0, 0.01, -0.004, true, true}, // current rotation below 0.005
    };
    for (const Case& c : cases)
    {
        const auto hinge = Moment(true, c.moment, c.current, c.accepted);
        EXPECT_EQ(hinge->CheckRotation(), c.plain) << c.moment << " " << c.accepted << " " << c.current;
        EXPECT_EQ(hinge->CheckRotationTol(), c.tolerant) << c.moment << " " << c.accepted << " " << c.current;
    }
}

TEST_F(HingeStructure, AllowableRotation)
{
    BuildFrame();
    const auto beyond = Moment(true, 50.0, -0.25, 0.0, 0.2);
    EXPECT_TRUE(beyond->CheckAllowableRotation(false));
    EXPECT_TRUE(beyond->CheckAllowableRotationTol(false));
    EXPECT_FALSE(beyond->CheckAllowableRotation(true));
    const auto atLimit = Moment(true, 50.0, -0.2, 0.0, 0.2);
    EXPECT_TRUE(atLimit->CheckAllowableRotation(true));
    EXPECT_FALSE(atLimit->CheckAllowableRotationTol(true));
    EXPECT_TRUE(Moment(true, 50.0, 0.1998, 0.0, 0.2)->CheckAllowableRotationTol(true));
}

TEST_F(HingeStructure, ReferenceLengthAndJoints)
{
    BuildFrame();
    EXPECT_DOUBLE_EQ(Moment(true)->GetReferenceLength(), 3.0 + 4.0);
    EXPECT_DOUBLE_EQ(Moment(false)->GetReferenceLength(), 3.0);
    const auto hinge = Moment(false);
    // The second node holds one member in line: no joint. The far end of it
    // holds two members; the column top one member at another angle.
    EXPECT_FALSE(hinge->HasJointAt(2));
    EXPECT_TRUE(hinge->HasJointAt(3));
    EXPECT_TRUE(hinge->HasJointAt(4));
    // A node index that no node has counts no members.
    EXPECT_TRUE(hinge->HasJointAt(99));
}

TEST_F(HingeStructure, HingeWithoutMembersFallsBackSafely)
{
    main = AddNode(0.0, 0.0);
    second = AddNode(0.0, 0.0);
    EXPECT_DOUBLE_EQ(Moment(false)->GetReferenceLength(), 10.0);
    EXPECT_DOUBLE_EQ(Moment(true)->GetReferenceLength(), 10.0);
    const auto normal = Normal();
    EXPECT_EQ(normal->GetMember(), nullptr);
    EXPECT_FALSE(normal->CheckStrain(0.0));
    EXPECT_FALSE(normal->CheckStrainTol(0.0));
}

TEST_F(HingeStructure, StrainCheckReadsTheMembersMaterialAndLengths)
{
    BuildFrame();
    const auto hinge = Normal();
    const double limit = 10.0 * kFy / kE * (3.0 + 4.0); // largest admissible elongation
    EXPECT_TRUE(hinge->CheckStrain(limit * (1.0 - 1e-12)));
    EXPECT_FALSE(hinge->CheckStrain(limit * (1.0 + 1e-9)));
    EXPECT_TRUE(hinge->CheckStrain(limit / 1.0005));
    EXPECT_FALSE(hinge->CheckStrainTol(limit / 1.0005));
    EXPECT_TRUE(hinge->CheckStrainTol(limit / 1.0011));
}

TEST_F(HingeStructure, StrainCheckOfZeroLengthFailsWithoutDividing)
{
    main = AddNode(2.0, 0.0);
    second = AddNode(5.0, 0.0);
    CNode* same = AddNode(2.0, 0.0);
    AddMember(same, main); // a member of length 0 at the main node, none at the second
    const auto hinge = Normal();
    ASSERT_NE(hinge->GetMember(), nullptr);
    EXPECT_FALSE(hinge->CheckStrain(0.0));
    EXPECT_FALSE(hinge->CheckStrainTol(1e-3));
}

TEST_F(HingeStructure, ElongationUpdateAndUnloadingTest)
{
    BuildFrame();
    const auto hinge = Normal(-300.0);
    hinge->UpdateElongation(3.0, 3.003, 0.0, -0.004);
    EXPECT_NEAR(hinge->GetCurrentPlasticStrain(), 0.005, 1e-15);
    EXPECT_NEAR(hinge->GetCurrentDissipation(), 300.0 * 0.005, 1e-12);
    hinge->CommitStep();
    EXPECT_NEAR(hinge->GetPlasticStrain(), 0.005, 1e-15);
    EXPECT_NEAR(hinge->GetDissipation(), 1.5, 1e-12);

    struct Case
    {
        double accepted, current;
        bool plain, tolerant;
    };
    const Case cases[] = {
        {0.0009, 0.0, true, true},      {0.002, 0.0019, false, false}, // 0.002 > 0.001919
        {0.002, 0.00199, true, true},   {0.002, 0.00198, false, true}, // 1/90 lets 0.0020022 pass
        {0.002, 0.00197, false, false}, {0.00100, 0.0005, true, true}, // below the tolerant threshold 0.00101
    };
    for (const Case& c : cases)
    {
        const auto h = Normal(300.0, c.current, c.accepted);
        EXPECT_EQ(h->CheckElongation(), c.plain) << c.accepted << " " << c.current;
        EXPECT_EQ(h->CheckElongationTol(), c.tolerant) << c.accepted << " " << c.current;
    }
}

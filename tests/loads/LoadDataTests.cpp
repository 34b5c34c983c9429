/*
 * Checks the load objects' bookkeeping. The loads tested here mark their node, member or support
 * as loaded only while they exist. Setters report to the load case only when a load value really
 * changes. A concentrated member mass lumps onto the member's end degrees of freedom through the
 * shape functions. CLoadCaseR1 sorts a load case's member loads into one list per member index.
 * The load case's m_count counts the reports.
 */
#include "LoadFixture.h"

#include "loads/Loads.h"
#include "model/Linkage.h"
#include "model/Support.h"
#include "results/LoadCaseR1.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(LoadData, LoadsHoldOneReferenceOnTheLoadedObject)
{
    LoadFixture fx;
    auto member = fx.Make();
    {
        // A member load, a node load and a node mass are alive together in this scope. Leaving it
        // destroys them, and the flags checked after the block drop again, so the flag follows the
        // loads' lifetime.
        CGConML load(&fx.loadCase, 0, "P", member.get(), 1.0, 0.0, 1.0, 0.0);
        EXPECT_TRUE(member->IsLoaded());
        CConNL nodeLoad(&fx.loadCase, 0, "N", &fx.start, 1.0, 2.0, 3.0);
        CMassNL mass(&fx.loadCase, 0, "m", &fx.start, 2.0);
        EXPECT_TRUE(fx.start.IsLoaded());
    }
    EXPECT_FALSE(member->IsLoaded());
    EXPECT_FALSE(fx.start.IsLoaded());
    {
        CMassML mass(&fx.loadCase, 0, "m", member.get(), 0.5);
        EXPECT_TRUE(member->IsLoaded());
        EXPECT_DOUBLE_EQ(mass.GetLength(), fx.L);
        // The mass takes its length from the member's current nodes. Moving the end node to x = 5
        // makes GetLength return 5, which also puts the start node at x = 0.
        fx.end.SetX(5.0);
        EXPECT_DOUBLE_EQ(mass.GetLength(), 5.0);
        EXPECT_EQ(mass.GetStart(), 0.0);
    }
    EXPECT_FALSE(member->IsLoaded());
}

TEST(LoadData, SettersTellTheLoadCaseOnceAndOnlyOnChange)
{
    LoadFixture fx;
    auto member = fx.Make();
    CTempML load(&fx.loadCase, 0, "T", member.get(), 10.0, 0.0);
    // T is already 10, so this call must not report. The change to 12 below reports exactly once.
    load.SetT(10.0);
    EXPECT_EQ(fx.loadCase.m_count, 0);
    load.SetT(12.0);
    EXPECT_EQ(fx.loadCase.m_count, 1);
    EXPECT_EQ(load.GetT(), 12.0);
    // Name and number are not load values, so the count stays at 1.
    load.SetName("other");
    load.SetNumber(4);
    EXPECT_EQ(fx.loadCase.m_count, 1);
    EXPECT_EQ(*load.GetName(), CString("other"));
    EXPECT_EQ(load.GetNumber(), 4);

    CConNL nodeLoad(&fx.loadCase, 0, "N", &fx.start, 1.0, 2.0, 3.0);
    // The count only reaches 2 if exactly one of these two calls reports. SetFz repeats the
    // constructor's 2.0, while SetMy changes a value.
    nodeLoad.SetFz(2.0);
    nodeLoad.SetMy(-3.0);
    EXPECT_EQ(fx.loadCase.m_count, 2);
    EXPECT_EQ(nodeLoad.GetNode(), static_cast<IQNode*>(&fx.start));
}

TEST(LoadData, SupportSettlementCarriesItsValues)
{
    LoadFixture fx;
    CSupport support(&fx.sys, 0, "S", &fx.start, SupportRestraintKind(1), SupportRestraintKind(1),
                     SupportRestraintKind(1), 0.0, 0.0, 0.0, 0.0);
    {
        CSuppSettlementSL settlement(&fx.loadCase, 0, "s", &support, 0.01, -0.02, 0.003);
        EXPECT_TRUE(support.IsLoaded());
        EXPECT_EQ(settlement.GetDX(), 0.01);
        EXPECT_EQ(settlement.GetDZ(), -0.02);
        EXPECT_EQ(settlement.GetDPhi(), 0.003);
        EXPECT_EQ(settlement.GetSupport(), static_cast<IQSupport*>(&support));
    }
    EXPECT_FALSE(support.IsLoaded());
}

TEST(PointMass, MassMatrixLumpsThroughTheShapeFunctions)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double m = 3.0;
    const double L = fx.L;

    // At mid-span the translational shape functions are 1/2, so each transverse diagonal gets
    // m·(1/2)² = m/4. The rotational one has magnitude L/8, giving m·L²/64 on the rotation
    // diagonal and −m·L/16 for the start's translation–rotation coupling.
    CConMassML atMid(&fx.loadCase, 0, "m", member.get(), L / 2, m);
    CMatrix<double> M = atMid.GetMassMatrix();
    EXPECT_NEAR(M(1, 1), m / 4, 1e-12);
    EXPECT_NEAR(M(4, 4), m / 4, 1e-12);
    EXPECT_NEAR(M(2, 2), m * L * L / 64, 1e-12);
    EXPECT_NEAR(M(1, 2), -m * L / 16, 1e-12);
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            EXPECT_DOUBLE_EQ(M(i, j), M(j, i));

    // At the start, at an interior point and at the end, the two translational shape functions of
    // a direction sum to one. The four entries of that direction therefore add up to m, and axial
    // and transverse entries never mix.
    for (const double dist : {0.0, 1.3, L})
    {
        CConMassML load(&fx.loadCase, 0, "m", member.get(), dist, m);
        M = load.GetMassMatrix();
        // The translations of each direction carry the whole mass.
        const double axial = M(0, 0) + M(0, 3) + M(3, 0) + M(3, 3);
        const double transverse = M(1, 1) + M(1, 4) + M(4, 1) + M(4, 4);
        EXPECT_NEAR(axial, m, 1e-12);
        EXPECT_NEAR(transverse, m, 1e-12);
        EXPECT_EQ(M(0, 1), 0.0);
        EXPECT_EQ(M(3, 4), 0.0);
    }
    // At the start node the start shape functions are 1 and the others 0. Only indices 0 and 1
    // carry m, and every other entry is 0.
    CConMassML atStart(&fx.loadCase, 0, "m", member.get(), 0.0, m);
    M = atStart.GetMassMatrix();
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            EXPECT_NEAR(M(i, j), (i == j && i < 2) ? m : 0.0, 1e-12) << i << "," << j;
}

namespace
{
// A load case stand-in that enumerates its member loads.
struct LoadList
{
    std::vector<IQMemberLoad*> loads;
    int GetMemberLoadCount() const { return static_cast<int>(loads.size()); }
    // at() throws std::out_of_range past the end rather than reading beyond the vector.
    IQMemberLoad* GetMemberLoad(unsigned i) const { return loads.at(i); }
};
} // namespace

TEST(LoadData, ResultsCollectTheMemberLoadsByMember)
{
    LoadFixture fx;
    auto member0 = fx.Make();
    CNode third{&fx.sys, 2, "3", 8.0, 0.0};
    CMember member1(&fx.sys, 1, "M2", &fx.end, &third, &fx.section, &fx.section, &fx.material, 1, 1.0, CdPoint(),
                    CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                    0.0);
    CGConML a(&fx.loadCase, 0, "a", &member1, 1.0, 0.0, 1.0, 0.0);
    CTempML b(&fx.loadCase, 0, "b", member0.get(), 5.0, 0.0);
    CFLackML c(&fx.loadCase, 0, "c", &member1, 1.0, 0.0, 0.001, 0.0);
    LoadList list{{&a, &b, &c}};
    CLoadCaseR1 result;
    // Three lists, for member indices 0 to 2. b lies on member0 (index 0), and a and c lie on
    // member1 (index 1) in list order. Index 2 stays empty.
    result.CollectMemberLoads(&list, 3);
    ASSERT_EQ(result.GetMemberLoads(0)->GetCount(), 1);
    EXPECT_EQ(result.GetMemberLoads(0)->GetHead(), &b);
    ASSERT_EQ(result.GetMemberLoads(1)->GetCount(), 2);
    EXPECT_EQ(result.GetMemberLoads(1)->GetHead(), &a);
    EXPECT_EQ(result.GetMemberLoads(1)->GetTail(), &c);
    EXPECT_EQ(result.GetMemberLoads(2)->GetCount(), 0);

    // A null list with count 2 still rebuilds: both lists are emptied, and index 2 is now out of
    // range.
    result.CollectMemberLoads(nullptr, 2);
    EXPECT_EQ(result.GetMemberLoads(1)->GetCount(), 0);
    EXPECT_THROW(result.GetMemberLoads(2), CInvalidArgException);
    // A load on a member beyond the lists is refused.
    EXPECT_THROW(result.CollectMemberLoads(&list, 1), CInvalidArgException);
}

// Loads spread over a few members of many, given in no member order: each
// member's list holds exactly its loads in the load case's order, every other
// member's list is empty, also after a second collection with other loads.
TEST(LoadData, ResultsCollectTheLoadsOfAFewMembersOfMany)
{
    LoadFixture fx;
    std::vector<std::unique_ptr<CMember>> members;
    // Indices out of order and with gaps, so the lists must be keyed by GetIndex, not by position
    // in `members`.
    for (int index : {9, 2, 7, 0})
        members.push_back(std::make_unique<CMember>(&fx.sys, index, "M", &fx.start, &fx.end, &fx.section,
                                                    &fx.section, &fx.material, 1, 1.0, CdPoint(), CdPoint(), true,
                                                    false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                                    0.0, 0.0, 0.0));
    std::vector<std::unique_ptr<CTempML>> loads;
    // Member (by position in `members`) of each load, in load-case order.
    const int on[] = {0, 1, 0, 3, 2, 1, 0, 3};
    LoadList list;
    for (int m : on)
    {
        loads.push_back(std::make_unique<CTempML>(&fx.loadCase, 0, "t", members[m].get(), 1.0, 0.0));
        list.loads.push_back(loads.back().get());
    }
    CLoadCaseR1 result;
    // The second round collects into the same result after dropping loads on members 9, 2 and 9,
    // so entries left over from round one would show.
    for (int round = 0; round < 2; ++round)
    {
        result.CollectMemberLoads(&list, 12);
        for (int index = 0; index < 12; ++index)
        {
            SCOPED_TRACE(index);
            // Filtering the load list by member index yields the expected contents in load-case
            // order.
            std::vector<const IQMemberLoad*> expected;
            for (IQMemberLoad* load : list.loads)
                if (load->GetMember()->GetIndex() == index)
                    expected.push_back(load);
            std::vector<const IQMemberLoad*> got;
            const CMemberLoads* held = result.GetMemberLoads(index);
            for (POSITION pos = held->GetHeadPosition(); pos;)
                got.push_back(held->GetNext(pos));
            EXPECT_EQ(got, expected);
        }
        EXPECT_THROW(result.GetMemberLoads(12), CInvalidArgException);
        list.loads.erase(list.loads.begin(), list.loads.begin() + 3);  // member 9 keeps one load
    }
}

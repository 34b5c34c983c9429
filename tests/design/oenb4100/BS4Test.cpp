// The BS4 module: the owners' result sets refreshed against their stamps,
// the calculation that designs nothing, the protocols and SwapDoubles.

#include <gtest/gtest.h>

#include "calc/FirstOrderAnalyses.h"
#include "design/common/RtfText.h"
#include "design/oenb4100/BS4Protocol.h"
#include "design/oenb4100/CalcBS4.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/BS4R1.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

namespace
{
// Five members in a row on a pin and five rollers.
struct SBs4Frame : ::testing::Test
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;

    // The default analyses and the BS4 design are registered before building, so the owners can
    // hand out BS4 results. The nodes sit 2 m apart along x, which gives each member the length
    // 2.00 that the protocols print.
    SBs4Frame()
    {
        RegisterDefaultAnalyses();
        RegisterBS4Design();
        std::vector<CNode*> nodes;
        for (int i = 0; i <= 5; ++i)
        {
            nodes.push_back(new CNode(&sys, i, CString(std::to_string(i + 1).c_str()), 2.0 * i, 0.0));
            sys.AddNode(nodes.back());
        }
        auto* cs = new CCrossSection(&sys, 0, 0.02, 1e-4, "Kantholz", "10/20", CS_KIND_RV, 0.0);
        cs->SetIz(1e-5);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
        sys.AddMaterial(mat);
        for (int i = 0; i < 5; ++i)
            sys.AddMember(new CMember(&sys, i, CString(("S" + std::to_string(i + 1)).c_str()), nodes[i], nodes[i + 1],
                                      cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0));
        // Only node 0 is held in both directions; the other five supports hold one direction each,
        // so removing support 0 leaves a mechanism.
        sys.AddSupport(new CSupport(&sys, 0, "A", nodes[0], 1, 1, 0, 0, 0, 0, 0));
        for (int i = 1; i <= 5; ++i)
            sys.AddSupport(new CSupport(&sys, i, "R", nodes[static_cast<std::size_t>(i)], 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "F", nodes[3], 0.0, 10.0, 0.0));
    }
    // Resets the global design and analysis registrations so that later tests do not find this
    // fixture's registrations.
    ~SBs4Frame() override
    {
        SetBS4Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};
} // namespace

// The set is sized by the five members but filled only at the requested index 3, and that result
// takes the load case's time stamp. After SetModified, the older entry 3 is gone and only the
// newly requested index 1 is filled.
TEST_F(SBs4Frame, NewOwnerHasAnEmptySetAndTheFirstRefreshFillsOneEntry)
{
    EXPECT_EQ(lc->GetBS4R1(), nullptr);
    IQBS4MR1* r = lc->GetBS4MR1(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetStatus(), 0);
    const IQBS4R1* set = lc->GetBS4R1();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(set->GetMemberResult(i) != nullptr, i == 3) << i;
    EXPECT_TRUE(dynamic_cast<CBS4MR1*>(r)->GetStamp().IsEqual(lc->GetTimeStamp()));
    // The same object while the owner is unchanged.
    EXPECT_EQ(lc->GetBS4MR1(3), r);
    // A changed owner empties the set first.
    lc->SetModified();
    (void)lc->GetBS4MR1(1);
    EXPECT_EQ(lc->GetBS4R1()->GetMemberResult(3), nullptr);
    EXPECT_NE(lc->GetBS4R1()->GetMemberResult(1), nullptr);
}

// With the pin removed the analysis has no valid result, so both the load case and its group
// report status 2. Index 7 lies beyond the five members and throws.
TEST_F(SBs4Frame, InvalidForcesGiveStatusTwoAndGroupsRefreshToo)
{
    sys.RemoveSupport(0); // a mechanism
    lc->SetModified();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_EQ(lc->GetBS4MR1(2)->GetStatus(), 2);
    EXPECT_EQ(group->GetBS4MR1(2)->GetStatus(), 2);
    EXPECT_THROW(lc->GetBS4MR1(7), CInvalidArgException);
}

TEST_F(SBs4Frame, ValidGroupResultKeepsItsStatus)
{
    IQBS4MR1* r = group->GetBS4MR1(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetStatus(), 0);
    EXPECT_TRUE(dynamic_cast<CBS4MR1*>(r)->GetStamp().IsEqual(group->GetTimeStamp()));
}

// Copying the system gives each member's BS4 input a new stamp, so no copied input shares its
// stamp with the original.
TEST_F(SBs4Frame, CopiedMembersHaveInputsOfTheirOwn)
{
    CSystem copy(static_cast<const IQSystem&>(sys));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(copy.GetMemberAt(i)->GetBS4MPropObj().GetStamp().IsEqual(
            sys.GetMemberAt(i)->GetBS4MPropObj().GetStamp()))
            << i;
}

// With null system, owner and forces, the calculation only stores its input and result pointers
// and leaves the preset status 2 as it is.
TEST(BS4Calculation, RecordsItsArgumentsAndComputesNothing)
{
    CBS4MR1 result;
    result.SetStatus(2);
    CBS4MProp input;
    CCalcBS4 calc(nullptr, nullptr, static_cast<IQMemberR1*>(nullptr), &input, &result);
    EXPECT_EQ(calc.Result(), &result);
    EXPECT_EQ(calc.Input(), &input);
    EXPECT_EQ(result.GetStatus(), 2);
    double a = 1.5, b = -2.0;
    SwapDoubles(&a, &b);
    EXPECT_EQ(a, -2.0);
    EXPECT_EQ(b, 1.5);
}

// The short protocol carries the owner name, member, profile and length, but not the Nachweise
// heading, which only the long protocol has.
TEST_F(SBs4Frame, ProtocolsNameOwnerMemberProfileAndLength)
{
    CBS4MR1 ok;
    CMember* m = sys.GetMemberAt(0);
    CBS4Utility utility;
    const CString lineRtf = utility.BuildShortProtocol("LF 100%", m, &ok);
    EXPECT_NE(lineRtf.Find("LF 100%"), -1);
    EXPECT_NE(lineRtf.Find(" /  Stab S1"), -1);
    EXPECT_NE(lineRtf.Find(" /  Profil  Kantholz  10/20"), -1);
    EXPECT_NE(lineRtf.Find(" /  Stabl\xc3\xa4nge 2.00"), -1);
    EXPECT_EQ(lineRtf.Find("Nachweise"), -1);
    const CString longRtf = utility.BuildLongProtocol("LF 1", m, &ok);
    EXPECT_NE(longRtf.Find("Nachweise nach \xc3\x96NORM B 4100-2 / 1.Dezember 1997"), -1);
    EXPECT_NE(longRtf.Find(" /  Stab S1"), -1);
    // Names are escaped as in every protocol.
    EXPECT_NE(utility.BuildShortProtocol("A\\{B}", m, &ok).Find("A\\\\\\{B\\}"), -1);
    // Lengths with two decimals.
    struct Case
    {
        double x;
        const char* text;
    };
    // Moving node 1 changes only the length of member S1, since node 0 stays at x = 0. 4.5 prints
    // as 4.50 and 12.346 rounds to 12.35.
    for (const Case c : {Case{4.5, "4.50"}, Case{12.346, "12.35"}})
    {
        sys.GetNodeAt(1)->SetX(c.x);
        EXPECT_NE(utility.BuildShortProtocol("LF", m, &ok).Find(CString(" /  Stabl\xc3\xa4nge ") + c.text), -1) << c.x;
    }
    // A result that is not designed gives an empty document.
    CBS4MR1 refused;
    refused.SetStatus(2);
    // A refused result yields only the RTF head with its colour table followed by RtfEnd, and both
    // protocols give the same text.
    const CString empty = CString(RtfHeadWithColours(180, 110)) + RtfEnd;
    EXPECT_EQ(utility.BuildShortProtocol("LF", m, &refused), empty);
    EXPECT_EQ(utility.BuildLongProtocol("LF", m, &refused), empty);
}

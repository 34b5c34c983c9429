// The support click of the graphic view and the values of the support
// dialogs written into supports.

#include "StructureFixture.h"

#include "loads/HingeEdit.h"
#include "loads/Loads.h"
#include "loads/SupportEdit.h"

#include <gtest/gtest.h>

namespace
{
// Two members form a beam n1–n2–n3, with nodes at indices 0, 1 and 2. The default template is the
// one tests call pinned: fixed in X and Z, free in rotation.
struct SupportEdit : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* mat = b.Material();
    CCrossSection* cs = b.Section();
    CNode* n1 = b.Node("1", 0, 0);
    CNode* n2 = b.Node("2", 4, 0);
    CNode* n3 = b.Node("3", 8, 0);
    CMember* m1 = b.Member("1", n1, n2, cs, cs, mat);
    CMember* m2 = b.Member("2", n2, n3, cs, cs, mat);
    SSupportTemplate pinned;
};
} // namespace

// With support "7" already on n3, the new support is named "8". It goes in at index 1, unselected,
// with the template's restraints, and a second click on the same node removes it.
TEST_F(SupportEdit, ClickAddsAPinnedSupportAndASecondClickRemovesIt)
{
    b.Support("7", n3);
    EXPECT_EQ(ClickSupportAt(sys, 0, pinned), SupportClickResult::Changed);
    ASSERT_EQ(sys.GetSupportCount(), 2u);
    CSupport* s = sys.GetSupportAt(1);
    EXPECT_EQ(s->GetName(), CString("8"));
    EXPECT_EQ(s->GetNodeObj(), n1);
    EXPECT_EQ(s->GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(s->GetRestraintZ(), kRestraintFixed);
    EXPECT_EQ(s->GetRestraintPhiY(), kRestraintFree);
    EXPECT_FALSE(s->GetSelected());
    EXPECT_EQ(ClickSupportAt(sys, 0, pinned), SupportClickResult::Changed);
    EXPECT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_FALSE(n1->HasSupport());
}

TEST_F(SupportEdit, AtAHingePointTheNodeWithTheMostLinkagesIsSupported)
{
    ASSERT_TRUE(MakeFullHinge(sys, 1)); // n2 stays the hub with the linkage
    // The node added by the hinge is the last one, and clicking it puts the support on n2.
    const int added = static_cast<int>(sys.GetNodeCount()) - 1;
    EXPECT_EQ(ClickSupportAt(sys, added, pinned), SupportClickResult::Changed);
    ASSERT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_EQ(sys.GetSupportAt(0)->GetNodeObj(), n2);
}

// Clicking n3, one of the selected nodes, supports n1 and n3 together and marks both new supports
// as selected. Clicking n1 afterwards frees them both.
TEST_F(SupportEdit, SelectedPointsAreSupportedAndFreedTogether)
{
    n1->SetSelected(true);
    n3->SetSelected(true);
    EXPECT_EQ(ClickSupportAt(sys, 2, pinned), SupportClickResult::Changed);
    ASSERT_EQ(sys.GetSupportCount(), 2u);
    EXPECT_TRUE(n1->HasSupport() && n3->HasSupport());
    EXPECT_TRUE(sys.GetSupportAt(0)->GetSelected());
    EXPECT_TRUE(sys.GetSupportAt(1)->GetSelected());
    EXPECT_FALSE(n2->HasSupport());
    EXPECT_EQ(ClickSupportAt(sys, 0, pinned), SupportClickResult::Changed);
    EXPECT_EQ(sys.GetSupportCount(), 0u);
}

TEST_F(SupportEdit, ExistingSupportsOfASelectionAreUpdatedInPlaceKeepingSettlements)
{
    CSupport* old = b.Support("A", n1);
    CLoadCase* lc = b.LoadCase(b.LCGroup("G"), "LC");
    lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "s", old, 0.0, 0.02, 0.0));
    n1->SetSelected(true);
    n3->SetSelected(true);
    SSupportTemplate clamped;
    clamped.nPhi = kRestraintFixed;
    clamped.dAngle = 0.25;
    // n3 has no support: every selected point gets the template.
    EXPECT_EQ(ClickSupportAt(sys, 2, clamped), SupportClickResult::Changed);
    ASSERT_EQ(sys.GetSupportCount(), 2u);
    EXPECT_EQ(sys.GetSupportAt(0), old);
    EXPECT_EQ(old->GetName(), CString("A"));
    EXPECT_EQ(old->GetRestraintPhiY(), kRestraintFixed);
    EXPECT_EQ(old->GetAlphaY(), 0.25);
    ASSERT_EQ(lc->GetSuppSettlementSLCount(), 1);
    EXPECT_EQ(lc->GetSuppSettlementSL(0)->GetSupport(), old);
    EXPECT_EQ(sys.GetSupportAt(1)->GetNodeObj(), n3);
    EXPECT_EQ(sys.GetSupportAt(1)->GetRestraintPhiY(), kRestraintFixed);
}

// A click on a node outside the selection adds nothing. The same holds when only a support is
// selected, as in the second click.
TEST_F(SupportEdit, AClickOutsideTheSelectionOnlyAsksToClearIt)
{
    n1->SetSelected(true);
    EXPECT_EQ(ClickSupportAt(sys, 2, pinned), SupportClickResult::ClearSelection);
    EXPECT_EQ(sys.GetSupportCount(), 0u);
    n1->SetSelected(false);
    CSupport* s = b.Support("A", n3);
    s->SetSelected(true);
    EXPECT_EQ(ClickSupportAt(sys, 1, pinned), SupportClickResult::ClearSelection);
    EXPECT_EQ(sys.GetSupportCount(), 1u);
}

TEST_F(SupportEdit, DialogValuesPerDirection)
{
    struct Case
    {
        int check[3];
        double spring[3];
        SupportRestraintKind kinds[3];
        double springs[3];
        bool changed;
    };
    // The support starts fixed in X, spring 500 in Z, free in rotation.
    const Case cases[] = {
        {{1, 0, 0}, {9, 500, 0}, {1, 2, 0}, {7, 500, 0}, false},   // as it was (the fixed spring kept)
        {{0, 0, 0}, {0, 0, 3}, {0, 0, 2}, {0, 0, 3}, true},        // X freed, Z freed, rotation spring
        {{2, 2, 1}, {0, 0, 0}, {1, 2, 1}, {7, 500, 0}, true},      // differing directions stay
        {{2, 0, 2}, {0, 400, 0}, {1, 2, 0}, {7, 400, 0}, true},    // another spring
    };
    for (const Case& c : cases)
    {
        // Each case gets its own fresh structure, so the changes of one case do not carry into the
        // next.
        CSystem s;
        StructureBuilder sb{s};
        CNode* n = sb.Node("1", 0, 0);
        s.AddSupport(new CSupport(&s, 0, "A", n, 1, 2, 0, 7.0, 500.0, 0.0, 0.0));
        SSupportEditValues v;
        for (int d = 0; d < 3; ++d)
        {
            v.check[d] = c.check[d];
            v.spring[d] = c.spring[d];
        }
        // removed starts as true to show that the call sets it to false.
        bool removed = true;
        EXPECT_EQ(ApplySupportEdit(s, 0, v, removed), c.changed);
        EXPECT_FALSE(removed);
        const CSupport* t = s.GetSupportAt(0);
        const SupportRestraintKind kinds[3] = {t->GetRestraintX(), t->GetRestraintZ(), t->GetRestraintPhiY()};
        const double springs[3] = {t->GetSpringX(), t->GetSpringZ(), t->GetSpringPhiY()};
        for (int d = 0; d < 3; ++d)
        {
            EXPECT_EQ(kinds[d], c.kinds[d]) << d;
            EXPECT_EQ(springs[d], c.springs[d]) << d;
        }
        SSupportTemplate tmpl;
        // The template must take over the Z kind and spring the edit left behind.
        CopySupportToTemplate(*t, tmpl);
        EXPECT_EQ(tmpl.nZ, c.kinds[1]);
        EXPECT_EQ(tmpl.dSpringZ, c.springs[1]);
    }
}

TEST_F(SupportEdit, AllDirectionsFreeRemovesTheSupport)
{
    b.Support("A", n1);
    // Default values with only an angle set leave every direction free, so the edit reports a
    // change and removes the support.
    SSupportEditValues v;
    v.angle = 0.5;
    bool removed = false;
    EXPECT_TRUE(ApplySupportEdit(sys, 0, v, removed));
    EXPECT_TRUE(removed);
    EXPECT_EQ(sys.GetSupportCount(), 0u);
}

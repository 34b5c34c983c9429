// Writing what several members share back into each of them: blank values
// keep every member's own, and only real differences count as changes.

#include "dialogs/MemberEdit.h"
#include "model/Geometry.h"
#include "tests/loads/StructureFixture.h"

#include <gtest/gtest.h>

namespace
{
// The three nodes lie on the x axis 5 m apart, so each member in these tests is 5 m long.
class MemberMultiEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        n0 = b.Node("1", 0.0, 0.0);
        n1 = b.Node("2", 5.0, 0.0);
        n2 = b.Node("3", 10.0, 0.0);
    }
    // The new material's index is the current count. Every material gets the same G, thermal
    // coefficient and weight, so only the name and E vary between tests.
    CMaterial* Material(const char* name, double e)
    {
        auto* m =
            new CMaterial(&sys, sys.GetMaterialCount(), name, "S235", "DIN", "18800", e, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(m);
        return m;
    }
    CCrossSection* Section(const char* name, double a, double iy)
    {
        auto* s = new CCrossSection(&sys, sys.GetCrossSectionCount(), a, iy, "HEB", name, CS_KIND_I, 0.0);
        // Iz is a third of Iy, so a quarter turn gives a different Iy.
        s->SetIz(iy / 3.0);
        sys.AddCrossSection(s);
        return s;
    }
    CSystem sys;
    StructureBuilder b{sys};
    CNode* n0 = nullptr;
    CNode* n1 = nullptr;
    CNode* n2 = nullptr;
    // ApplyToMembers writes the applied values into these defaults, which the tests check
    // afterwards.
    SMemberDefaults m_defaults;
    const std::vector<int> m_both{0, 1};
};
} // namespace

// Same four strings, different E, fy on one only: nothing is shown that
// could be written, so nothing changes and no undo step is due.
TEST_F(MemberMultiEditTest, OkWithoutEditsKeepsEveryMembersOwnMaterial)
{
    CMaterial* a = Material("Steel", 2.1e8);
    a->SetFy(240000.0);
    CMaterial* c = Material("Steel", 2.0e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    b.Member("a", n0, n1, s, s, a);
    b.Member("b", n1, n2, s, s, c);
    const SMultiMemberRecord r = ReadMembers(sys, m_both);
    // The member names are joined with one space.
    EXPECT_EQ(r.names, "a b");
    EXPECT_TRUE(r.AllMaterialStringsShown());
    EXPECT_FALSE(r.showE);
    EXPECT_FALSE(r.materialWhole);
    EXPECT_FALSE(r.values.material.has[CMaterial::OPT_FY]); // not offered
    // Only E and fy differ, and neither is offered. So false comes back, meaning nothing changed,
    // and no material is replaced or merged.
    EXPECT_FALSE(ApplyToMembers(sys, m_both, r, m_defaults));
    ASSERT_EQ(sys.GetMaterialCount(), 2u);
    EXPECT_EQ(sys.GetMemberAt(0)->GetMaterial(), a);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), c);
    EXPECT_EQ(a->GetE(), 2.1e8);
    EXPECT_TRUE(a->HasFy());
    EXPECT_EQ(c->GetE(), 2.0e8);
    EXPECT_FALSE(c->HasFy());
}

TEST_F(MemberMultiEditTest, OneMemberOkWithoutEditsChangesNothing)
{
    CMaterial* a = Material("Steel", 2.1e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    b.Member("a", n0, n1, s, s, a);
    // A single member's material is taken whole, yet writing it back unedited still reports no
    // change.
    const SMultiMemberRecord r = ReadMembers(sys, {0});
    EXPECT_TRUE(r.materialWhole);
    EXPECT_FALSE(ApplyToMembers(sys, {0}, r, m_defaults));
}

TEST_F(MemberMultiEditTest, AnEditedEMakesAnonymousMaterialsSharedWhereEqual)
{
    CMaterial* a = Material("Steel", 2.1e8);
    a->SetFy(240000.0);
    CMaterial* c = Material("Other", 2.1e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    b.Member("a", n0, n1, s, s, a);
    b.Member("b", n1, n2, s, s, c);
    SMultiMemberRecord r = ReadMembers(sys, m_both);
    // The names "Steel" and "Other" differ, so the name is hidden. E is equal and offered.
    EXPECT_FALSE(r.showName);
    EXPECT_TRUE(r.showE);
    r.values.material.e = 2.0e8;
    // The typed E goes into one unnamed material. It keeps the shown G and drops fy, which only
    // one member had.
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    // Both old materials are unused now and gone; one anonymous material remains.
    ASSERT_EQ(sys.GetMaterialCount(), 1u);
    const CMaterial* fresh = sys.GetMaterialAt(0);
    EXPECT_EQ(sys.GetMemberAt(0)->GetMaterial(), fresh);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), fresh);
    EXPECT_TRUE(fresh->GetName().IsEmpty());
    EXPECT_EQ(fresh->GetE(), 2.0e8);
    EXPECT_EQ(fresh->GetG(), 8.1e7);
    EXPECT_FALSE(fresh->HasFy());
    // The defaults record index 0, the position of the new material.
    EXPECT_EQ(m_defaults.material, 0);
}

// Sections of different names: the angle alone keeps each identity; a typed
// A makes anonymous sections of kind 9, which take no angle.
TEST_F(MemberMultiEditTest, AnAngleKeepsEachSectionAndATypedAreaMakesThemAnonymous)
{
    CMaterial* a = Material("Steel", 2.1e8);
    CCrossSection* s1 = Section("200", 78.1e-4, 5696e-8);
    CCrossSection* s2 = Section("300", 149e-4, 25170e-8);
    b.Member("a", n0, n1, s1, s1, a);
    b.Member("b", n1, n2, s2, s2, a);
    SMultiMemberRecord r = ReadMembers(sys, m_both);
    EXPECT_FALSE(r.showStart.profileName);
    EXPECT_TRUE(r.showStart.angle);
    // Only the start angle is written. The profile names were not shown, so each section keeps its
    // own.
    r.values.start.angle = Pi() / 2.0;
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    EXPECT_EQ(sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), "200");
    EXPECT_EQ(sys.GetMemberAt(0)->GetStartCrossSection()->GetAngle(), Pi() / 2.0);
    EXPECT_EQ(sys.GetMemberAt(1)->GetStartCrossSection()->GetProfileName(), "300");
    EXPECT_EQ(sys.GetMemberAt(1)->GetEndCrossSection()->GetAngle(), 0.0); // the end was not edited

    SMultiMemberRecord typed = ReadMembers(sys, m_both);
    // The areas 78.1e-4 and 149e-4 differ, so A is not offered.
    EXPECT_FALSE(typed.showStart.a);
    typed.values.start.a = 1e-3;
    typed.showStart.a = true; // as the dialog marks a typed field
    typed.values.start.angle = Pi();
    EXPECT_TRUE(ApplyToMembers(sys, m_both, typed, m_defaults));
    for (int i : m_both)
    {
        const CCrossSection* s = sys.GetMemberAt(i)->GetStartCrossSection();
        // A typed A turns the sections anonymous. The typed angle π is discarded to 0, and Iz is
        // not kept.
        EXPECT_EQ(s->GetKind(), kSectionKindNone) << i;
        EXPECT_EQ(s->GetAngle(), 0.0) << i;
        EXPECT_EQ(s->GetARaw(), 1e-3) << i;
        EXPECT_FALSE(s->HasIz()) << i;
    }
    // Their Iy differ, so each member has its own anonymous section.
    EXPECT_NE(sys.GetMemberAt(0)->GetStartCrossSection(), sys.GetMemberAt(1)->GetStartCrossSection());
}

TEST_F(MemberMultiEditTest, DifferingSwitchesAndBlankValuesStayEachMembersOwn)
{
    CMaterial* a = Material("Steel", 2.1e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    CMember* m0 = b.Member("a", n0, n1, s, s, a);
    CMember* m1 = b.Member("b", n1, n2, s, s, a);
    m1->SetCable(true);
    m0->SetBeddingStartX(100.0);
    m1->SetBeddingStartX(200.0);
    m0->SetPartsNumber(3);
    SMultiMemberRecord r = ReadMembers(sys, m_both);
    // The cable switch differs between the members, so the record marks it as differing and OK
    // leaves each member's own state.
    EXPECT_EQ(r.cable, kSwitchDiffers);
    EXPECT_EQ(r.bedded, 0);
    // Start X differs (100 vs 200), so it is hidden. End Z is 0 on both members, so it is shown.
    // Parts (3 vs 1) are hidden.
    EXPECT_FALSE(r.showBedding[BEDDING_START_X]);
    EXPECT_TRUE(r.showBedding[BEDDING_END_Z]);
    EXPECT_FALSE(r.showParts);
    r.bedded = 1;
    r.values.bedding[BEDDING_END_Z] = 50.0;
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    EXPECT_FALSE(m0->IsCable());
    EXPECT_TRUE(m1->IsCable());
    EXPECT_TRUE(m0->IsOnElasticFoundation());
    EXPECT_TRUE(m1->IsOnElasticFoundation());
    EXPECT_EQ(m0->GetBeddingStartX(), 100.0);
    EXPECT_EQ(m1->GetBeddingStartX(), 200.0);
    EXPECT_EQ(m1->GetBeddingEndZ(), 50.0);
    EXPECT_EQ(m0->GetPartsNumber(), 3);
    EXPECT_EQ(m1->GetPartsNumber(), 1);
    EXPECT_TRUE(m_defaults.bedded);
    EXPECT_FALSE(m_defaults.cable);
    EXPECT_EQ(m_defaults.bedding[BEDDING_END_Z], 50.0);
    // The values that were hidden were not written to the defaults. Start X stays 0 and parts stay
    // 10.
    EXPECT_EQ(m_defaults.bedding[BEDDING_START_X], 0.0);
    EXPECT_EQ(m_defaults.parts, 10);
}

// A material picked from the database is given whole to every member.
TEST_F(MemberMultiEditTest, AWholeMaterialReplacesEachMembersOwn)
{
    CMaterial* a = Material("Steel", 2.1e8);
    CMaterial* c = Material("Other", 2.0e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    b.Member("a", n0, n1, s, s, a);
    b.Member("b", n1, n2, s, s, c);
    SMultiMemberRecord r = ReadMembers(sys, m_both);
    // The record starts as a copy of `a` and is then changed into the picked material, including
    // one optional value.
    SMaterialRecord picked = ReadMaterialRecord(*a);
    picked.name = "Timber";
    picked.e = 1.1e7;
    picked.has[CMaterial::OPT_E05] = true;
    picked.value[CMaterial::OPT_E05] = 7.4e6;
    r.values.material = picked;
    r.materialWhole = true;
    // Every field is marked shown, so each value of the picked material is written.
    r.showName = r.showQuality = r.showNormClass = r.showNormName = true;
    r.showE = r.showG = r.showAlphaT = r.showGamma = true;
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    // Both old materials lose their members and are removed, leaving only the picked one.
    ASSERT_EQ(sys.GetMaterialCount(), 1u);
    EXPECT_EQ(sys.GetMaterialAt(0)->GetName(), "Timber");
    EXPECT_EQ(sys.GetMaterialAt(0)->GetE05(), 7.4e6);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), sys.GetMaterialAt(0));
}

// The cable relation divides by the cable length: a member made a cable
// while its cable length is left blank and 0 takes its own length.
TEST_F(MemberMultiEditTest, AMemberMadeACableWithoutACableLengthTakesItsLength)
{
    CMaterial* a = Material("Steel", 2.1e8);
    CCrossSection* s = Section("200", 78.1e-4, 5696e-8);
    CMember* m0 = b.Member("a", n0, n1, s, s, a);
    CMember* m1 = b.Member("b", n1, n2, s, s, a);
    m1->SetCableLength(5.5);
    SMultiMemberRecord r = ReadMembers(sys, m_both);
    // The members' cable values differ, so none is offered and none is written.
    EXPECT_FALSE(r.showCablePercent);
    r.cable = 1;
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    // m0 had no cable length, so it takes its 5 m member length. m1 keeps its 5.5.
    EXPECT_EQ(m0->GetCableLength(), 5.0);
    EXPECT_EQ(m1->GetCableLength(), 5.5);
}

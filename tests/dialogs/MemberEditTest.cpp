// Writing edited member records back into a structure: shared materials and
// sections found by value or appended, unused ones deleted, member defaults
// kept pointing at real objects.

#include "dialogs/MemberEdit.h"
#include "model/Geometry.h"
#include "tests/loads/StructureFixture.h"

#include <gtest/gtest.h>

namespace
{
// Three members a, b and c in a row along x, each 5 m long, all using one material and one section
// at both ends, so both sit at index 0; m_defaults starts default-built.
class MemberEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CNode* a = b.Node("1", 0.0, 0.0);
        CNode* c = b.Node("2", 5.0, 0.0);
        CNode* d = b.Node("3", 10.0, 0.0);
        CNode* e = b.Node("4", 15.0, 0.0);
        // Fy, E05 and G05 are set so the material carries two option values that Anonymous keeps
        // and one that it clears.
        m_material = b.Material();
        m_material->SetFy(240000.0);
        m_material->SetE05(1.9e8);
        m_material->SetG05(7.0e7);
        // A and Iy of the section; the smaller Iz is what the quarter-turn test expects GetIy to
        // return.
        m_section = b.Section(53.8e-4, 8.356e-5);
        m_section->SetIz(6.038e-6);
        b.Member("a", a, c, m_section, m_section, m_material);
        b.Member("b", c, d, m_section, m_section, m_material);
        b.Member("c", d, e, m_section, m_section, m_material);
    }
    // The material record as the property dialog hands it back after E was typed.
    static SMaterialRecord Anonymous(SMaterialRecord r, double e)
    {
        // Names and standard keys are emptied and every option flag but E05 and G05 is cleared;
        // E05 and G05 keep their flags and values, as the appended-material test checks.
        r.name.Empty();
        r.quality.Empty();
        r.normClass.Empty();
        r.normName.Empty();
        for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
            if (i != CMaterial::OPT_E05 && i != CMaterial::OPT_G05)
                r.has[i] = false;
        r.e = e;
        return r;
    }
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* m_material = nullptr;
    CCrossSection* m_section = nullptr;
    SMemberDefaults m_defaults;
};
} // namespace

TEST_F(MemberEditTest, OkWithoutEditsChangesNothing)
{
    // A member that shares one section at both ends reads back as linked; applying the untouched
    // record returns false, meaning nothing changed, and no object is added.
    const SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(1));
    EXPECT_TRUE(r.linked);
    EXPECT_FALSE(ApplyMemberRecord(sys, 1, r, m_defaults));
    EXPECT_EQ(sys.GetMaterialCount(), 1u);
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), m_material);
}

TEST_F(MemberEditTest, AnEditedMaterialIsAppendedOnceAndSharedByValue)
{
    SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(0));
    // Member 0 gets E 2.0e8 with the other fields anonymised; the result is appended as material 1
    // and becomes the default, while members 1 and 2 keep the original.
    r.material = Anonymous(r.material, 2.0e8);
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    ASSERT_EQ(sys.GetMaterialCount(), 2u);
    const CMaterial* fresh = sys.GetMaterialAt(1);
    EXPECT_EQ(sys.GetMemberAt(0)->GetMaterial(), fresh);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), m_material);
    EXPECT_EQ(sys.GetMemberAt(2)->GetMaterial(), m_material);
    EXPECT_TRUE(fresh->GetName().IsEmpty());
    EXPECT_EQ(fresh->GetE(), 2.0e8);
    EXPECT_FALSE(fresh->HasFy());
    EXPECT_TRUE(fresh->HasE05());
    EXPECT_EQ(fresh->GetG05(), 7.0e7);
    EXPECT_EQ(m_defaults.material, 1);

    // The same edit on a second member finds the material just made.
    SMemberRecord second = ReadMemberRecord(*sys.GetMemberAt(1));
    second.material = Anonymous(second.material, 2.0e8);
    EXPECT_TRUE(ApplyMemberRecord(sys, 1, second, m_defaults));
    EXPECT_EQ(sys.GetMaterialCount(), 2u);
    EXPECT_EQ(sys.GetMemberAt(1)->GetMaterial(), fresh);
    // A use count of 2 covers members 0 and 1; member 2 still uses the original material.
    EXPECT_EQ(fresh->GetUseCount(), 2);
}

TEST_F(MemberEditTest, AnEndSectionEqualToTheStartSharesItAndTheOldOneGoes)
{
    auto* other = b.Section(1e-3, 2e-6);
    // A different end section makes the record unlinked; setting end equal to start makes the end
    // share m_section again, and the section left unused is deleted.
    sys.GetMemberAt(2)->SetEndCrossSection(other);
    SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(2));
    EXPECT_FALSE(r.linked);
    r.end = r.start;
    EXPECT_TRUE(ApplyMemberRecord(sys, 2, r, m_defaults));
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_EQ(sys.GetMemberAt(2)->GetEndCrossSection(), m_section);
    // Both section defaults point at index 0, the only section left.
    EXPECT_EQ(m_defaults.startSection, 0);
    EXPECT_EQ(m_defaults.endSection, 0);
}

// A quarter turn is part of a section's identity; the stored A and Iy stay as they are.
TEST_F(MemberEditTest, ATurnedSectionIsANewSectionWithTheSameStoredValues)
{
    SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(0));
    // Both ends get the turned start, so one new section is appended and shared by the two ends,
    // while the unturned original stays for members b and c.
    r.start.angle = Pi() / 2.0;
    r.end = r.start;
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    ASSERT_EQ(sys.GetCrossSectionCount(), 2u);
    const CCrossSection* turned = sys.GetMemberAt(0)->GetStartCrossSection();
    EXPECT_EQ(turned, sys.GetMemberAt(0)->GetEndCrossSection());
    EXPECT_EQ(turned->GetIyRaw(), 8.356e-5);
    EXPECT_EQ(turned->GetIy(), 6.038e-6); // the turned section bends about its weak axis
}

TEST_F(MemberEditTest, OfTwoEqualMaterialsTheLastIsTaken)
{
    // twin gets the same values as m_material; applying member 0's unchanged record then moves it
    // to twin at index 1, so the call reports a change.
    auto* twin = b.Material();
    twin->SetFy(240000.0);
    twin->SetE05(1.9e8);
    twin->SetG05(7.0e7);
    const SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(0));
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    // Members b and c still use the first one, so both stay.
    EXPECT_EQ(sys.GetMaterialCount(), 2u);
    EXPECT_EQ(sys.GetMemberAt(0)->GetMaterial(), twin);
    EXPECT_EQ(m_defaults.material, 1);
}

// Other views' defaults follow their objects through the renumbering or fall
// back to 0; none is left pointing past the end.
TEST_F(MemberEditTest, DeletingUnusedObjectsKeepsEveryViewsDefaultsValid)
{
    // The indices in the trailing comments are those before deletion; of the three new objects
    // only kept is given to a member.
    auto* unusedMaterial = b.Material(10.0);   // index 1, no member
    auto* kept = b.Material(20.0);             // index 2
    auto* unusedSection = b.Section(1.0, 1.0); // index 1
    (void)unusedMaterial;
    (void)unusedSection;
    CMember* user = sys.GetMemberAt(2);
    user->SetMaterial(kept);
    // Three views' defaults: one on kept, which moves from 2 to 1 when index 1 is deleted, one on
    // deleted objects, and one out of range, including a negative index.
    SMemberDefaults followsKept;
    followsKept.material = 2;
    SMemberDefaults onDeleted;
    onDeleted.material = 1;
    onDeleted.startSection = 1;
    onDeleted.endSection = 0;
    SMemberDefaults pastTheEnd;
    pastTheEnd.material = 7;
    pastTheEnd.startSection = -3;
    pastTheEnd.endSection = 9;
    EXPECT_TRUE(DeleteUnusedMaterialsAndSections(sys, {&followsKept, &onDeleted, &pastTheEnd}));
    EXPECT_EQ(sys.GetMaterialCount(), 2u);
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_EQ(sys.GetMaterialAt(1), kept);
    EXPECT_EQ(followsKept.material, 1);
    EXPECT_EQ(onDeleted.material, 0);
    EXPECT_EQ(onDeleted.startSection, 0);
    EXPECT_EQ(pastTheEnd.material, 0);
    EXPECT_EQ(pastTheEnd.startSection, 0);
    EXPECT_EQ(pastTheEnd.endSection, 0);
    // Nothing unused is left, so a second pass reports no change.
    EXPECT_FALSE(DeleteUnusedMaterialsAndSections(sys, {}));
}

TEST_F(MemberEditTest, TheCablePercentageSetsTheCableLength)
{
    struct SCase
    {
        double before;  // cable length, m
        double percent; // typed
        bool changed;
        double after;
    };
    // The percentage is taken of the member's 5 m length, not of the old cable length: 110% gives
    // 5.5 m from 5.0, and again 5.5 m when 5.5 is already set, so that case changes nothing.
    const SCase cases[] = {{5.0, 100.0, false, 5.0}, {5.0, 110.0, true, 5.5}, {5.5, 110.0, false, 5.5}};
    for (const SCase& c : cases)
    {
        CMember* m = sys.GetMemberAt(0);
        m->SetCableLength(c.before);
        SMemberRecord r = ReadMemberRecord(*m);
        r.cablePercent = c.percent;
        EXPECT_EQ(ApplyMemberRecord(sys, 0, r, m_defaults), c.changed) << c.percent;
        EXPECT_NEAR(m->GetCableLength(), c.after, 1e-12) << c.percent;
    }
}

TEST_F(MemberEditTest, SwitchesAndBeddingGoToTheMemberAndTheDefaults)
{
    // Besides the member, the defaults take bedded, the parts count and the bedding values from
    // the record.
    SMemberRecord r = ReadMemberRecord(*sys.GetMemberAt(1));
    r.active = false;
    r.bedded = true;
    r.parts = 4;
    r.bedding[BEDDING_WIDTH_END_PHI] = 0.3;
    r.bedding[BEDDING_START_Z] = 5000.0;
    EXPECT_TRUE(ApplyMemberRecord(sys, 1, r, m_defaults));
    CMember* m = sys.GetMemberAt(1);
    EXPECT_FALSE(m->GetActive());
    EXPECT_TRUE(m->IsOnElasticFoundation());
    EXPECT_EQ(m->GetPartsNumber(), 4);
    EXPECT_EQ(m->GetBeddingWidthEndPhi(), 0.3);
    EXPECT_EQ(m->GetBeddingStartZ(), 5000.0);
    EXPECT_TRUE(m_defaults.bedded);
    EXPECT_EQ(m_defaults.parts, 4);
    EXPECT_EQ(m_defaults.bedding[BEDDING_START_Z], 5000.0);
    // Read back unchanged, the record changes nothing more.
    EXPECT_FALSE(ApplyMemberRecord(sys, 1, ReadMemberRecord(*m), m_defaults));
}

TEST_F(MemberEditTest, AMemberMadeACableWithoutACableLengthTakesItsLength)
{
    CMember* m = sys.GetMemberAt(0);
    // The member starts with no cable length; making it a cable fills in its 5 m length between
    // nodes 1 and 2.
    ASSERT_EQ(m->GetCableLength(), 0.0);
    SMemberRecord r = ReadMemberRecord(*m);
    r.cable = true;
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    EXPECT_EQ(m->GetCableLength(), 5.0);
}

// The property dialog of several members driven through its controls on
// records read from a small structure, and written back to every member.

#include "DialogsTestSupport.h"
#include "dialogs/Member_PropDlg.h"
#include "model/Geometry.h"
#include "tests/loads/StructureFixture.h"

class Member_MultiPropDlgTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        CNode* a = b.Node("1", 0.0, 0.0);
        CNode* c = b.Node("2", 5.0, 0.0);
        CNode* d = b.Node("3", 10.0, 0.0);
        m_first = new CMaterial(&sys, 0, "Steel", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        m_first->SetFy(240000.0);
        sys.AddMaterial(m_first);
        m_second = new CMaterial(&sys, 1, "Steel", "S235", "DIN", "18800", 2.0e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(m_second);
        m_section = b.Section(53.8e-4, 8.356e-5);
        m_section->SetIz(6.038e-6);
        m0 = b.Member("S1", a, c, m_section, m_section, m_first);
        m1 = b.Member("S2", c, d, m_section, m_section, m_second);
        m1->SetCable(true);
        m1->SetCableLength(5.0);
        m0->SetCableLength(5.0);
    }
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* m_first = nullptr;
    CMaterial* m_second = nullptr;
    CCrossSection* m_section = nullptr;
    CMember* m0 = nullptr;
    CMember* m1 = nullptr;
    SMemberDefaults m_defaults;
    const std::vector<int> m_both{0, 1};
};

// Same material strings, different E, fy on one only: OK without edits
// keeps both E and both optional sets and asks for no undo step.
TEST_F(Member_MultiPropDlgTest, OkWithoutEditsKeepsEachMembersMaterial)
{
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MP_NAME), "S1 S2");
            EXPECT_EQ(d.Text(IDC_MP_MATERIAL_NAME), "Steel S235");
            EXPECT_EQ(d.Text(IDC_MP_E), "");
            EXPECT_EQ(d.Text(IDC_MP_G), "81000000");
            EXPECT_EQ(d.GetCheck(IDC_MP_CABLE), 2); // the members differ
            EXPECT_EQ(d.GetCheck(IDC_MP_BEDDED), 0);
            // Only a switch the members do not share has the third state.
            EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(IDC_MP_CABLE))->GetButtonStyle(), BS_AUTO3STATE);
            EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(IDC_MP_BEDDED))->GetButtonStyle(),
                      BS_AUTOCHECKBOX);
            EXPECT_FALSE(d.IsVisible(IDC_MP_ACTIVE));
            EXPECT_FALSE(d.IsEnabled(IDC_MP_IY_REDUCTION));
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(ApplyToMembers(sys, m_both, dlg.GetRecord(), m_defaults));
    ASSERT_EQ(sys.GetMaterialCount(), 2u);
    EXPECT_EQ(m0->GetMaterial()->GetE(), 2.1e8);
    EXPECT_TRUE(m0->GetMaterial()->HasFy());
    EXPECT_EQ(m1->GetMaterial()->GetE(), 2.0e8);
    EXPECT_FALSE(m1->GetMaterial()->HasFy());
    EXPECT_FALSE(m0->IsCable());
    EXPECT_TRUE(m1->IsCable());
    EXPECT_TRUE(script.Problems().isEmpty());
}

// A blank value typed in is applied to every member; a shown value cleared is not.
TEST_F(Member_MultiPropDlgTest, TypedValuesApplyAndClearedOnesDoNot)
{
    m0->SetPartsNumber(4);
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MP_PARTS), "");
            d.Type(IDC_MP_PARTS, "6");
            d.Type(IDC_MP_E, "190000000");
            EXPECT_EQ(d.Text(IDC_MP_MATERIAL_NAME), "");
            d.Type(IDC_MP_G, "");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SMultiMemberRecord r = dlg.GetRecord();
    EXPECT_FALSE(r.showG);
    EXPECT_FALSE(r.showName);
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    EXPECT_EQ(m0->GetPartsNumber(), 6);
    EXPECT_EQ(m1->GetPartsNumber(), 6);
    ASSERT_EQ(sys.GetMaterialCount(), 1u); // one anonymous material, shared
    EXPECT_EQ(m0->GetMaterial(), m1->GetMaterial());
    EXPECT_EQ(m0->GetMaterial()->GetE(), 1.9e8);
    EXPECT_TRUE(m0->GetMaterial()->GetName().IsEmpty());
    EXPECT_EQ(m_defaults.parts, 6);
    EXPECT_TRUE(script.Problems().isEmpty());
}

// Members sharing one section: the empty entry leaves the angle, 90 shows Iz.
TEST_F(Member_MultiPropDlgTest, TheEmptyAngleLeavesAnglesAndAQuarterTurnShowsIz)
{
    struct SCase
    {
        int index;           // chosen entry: "", "0", "90", "180", "270"
        const char* shownIy; // after the choice
        double angle;        // both members afterwards
    };
    const SCase cases[] = {{0, "8356", 0.0}, {2, "603.8", Pi() / 2.0}};
    for (const SCase& c : cases)
    {
        CMember_MultiPropDlg dlg;
        dlg.SetRecord(ReadMembers(sys, m_both));
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_MP_START_ANGLE), "0");
                EXPECT_TRUE(d.IsEnabled(IDC_MP_START_ANGLE));
                d.SelectComboItem(IDC_MP_START_ANGLE, c.index);
                EXPECT_EQ(d.Text(IDC_MP_START_IY), c.shownIy) << c.index;
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        ApplyToMembers(sys, m_both, dlg.GetRecord(), m_defaults);
        for (CMember* m : {m0, m1})
        {
            EXPECT_EQ(m->GetStartCrossSection()->GetAngle(), c.angle) << c.index;
            EXPECT_EQ(m->GetEndCrossSection()->GetAngle(), c.angle) << c.index; // linked
            EXPECT_EQ(m->GetStartCrossSection()->GetIyRaw(), 8.356e-5) << c.index;
        }
        EXPECT_TRUE(script.Problems().isEmpty());
    }
}

// Sections that differ lose their common Iz, yet the angle can be chosen:
// each member keeps its own section, turned. Their Iy about the turned axis
// is not known here, so the Iy edit is blank while the turn is a quarter.
TEST_F(Member_MultiPropDlgTest, DifferingSectionsAreTurnedEachInItsOwn)
{
    auto* other = new CCrossSection(&sys, 1, 53.8e-4, 1.943e-5, "HEA", "200", CS_KIND_I, 0.0);
    other->SetIz(1.336e-5);
    sys.AddCrossSection(other);
    m1->SetStartCrossSection(other);
    m1->SetEndCrossSection(other);
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MP_START_NAME), "");
            EXPECT_EQ(d.Text(IDC_MP_START_A), "53.8");
            EXPECT_EQ(d.Text(IDC_MP_START_IY), ""); // the members differ
            EXPECT_EQ(d.Text(IDC_MP_START_ANGLE), "0");
            EXPECT_TRUE(d.IsEnabled(IDC_MP_START_ANGLE));
            d.SelectComboItem(IDC_MP_START_ANGLE, 2); // 90
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "");
            EXPECT_EQ(d.Text(IDC_MP_END_ANGLE), "90"); // linked
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ApplyToMembers(sys, m_both, dlg.GetRecord(), m_defaults));
    struct SExpected
    {
        CMember* member;
        const char* profile;
        double iy, iz;
    };
    for (const SExpected& e : {SExpected{m0, "IPE", 8.356e-5, 6.038e-6}, SExpected{m1, "HEA", 1.943e-5, 1.336e-5}})
    {
        const CCrossSection* s = e.member->GetStartCrossSection();
        EXPECT_EQ(s, e.member->GetEndCrossSection());
        EXPECT_EQ(s->GetProfileClass(), e.profile);
        EXPECT_EQ(s->GetAngle(), Pi() / 2.0) << e.profile;
        EXPECT_EQ(s->GetIyRaw(), e.iy) << e.profile;
        EXPECT_EQ(s->GetARaw(), 53.8e-4) << e.profile;
        ASSERT_TRUE(s->HasIz()) << e.profile;
        EXPECT_EQ(s->GetIzRaw(), e.iz) << e.profile;
    }
    EXPECT_EQ(sys.GetCrossSectionCount(), 2u); // the unturned ones are gone
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// The same section at different angles: the angle starts blank; a quarter
// turn blanks the common Iy, which comes back at 0 degrees; OK turns both
// members alike, so they share one section again.
TEST_F(Member_MultiPropDlgTest, ADifferingAngleCanBeMadeOne)
{
    auto* turned = new CCrossSection(&sys, 1, 53.8e-4, 8.356e-5, "IPE", "300", CS_KIND_I, Pi() / 2.0);
    turned->SetIz(6.038e-6);
    sys.AddCrossSection(turned);
    m1->SetStartCrossSection(turned);
    m1->SetEndCrossSection(turned);
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MP_START_ANGLE), "");
            EXPECT_TRUE(d.IsEnabled(IDC_MP_START_ANGLE));
            EXPECT_EQ(d.Text(IDC_MP_START_NAME), "IPE 300");
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "8356");
            d.SelectComboItem(IDC_MP_START_ANGLE, 4); // 270
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "");
            d.SelectComboItem(IDC_MP_START_ANGLE, 1); // 0
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "8356");
            d.SelectComboItem(IDC_MP_START_ANGLE, 2); // 90
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "");
            EXPECT_EQ(d.Text(IDC_MP_END_IY), "");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SMultiMemberRecord r = dlg.GetRecord();
    EXPECT_FALSE(r.showStart.iy); // left as each member has it
    EXPECT_TRUE(ApplyToMembers(sys, m_both, r, m_defaults));
    EXPECT_EQ(m0->GetStartCrossSection(), m1->GetStartCrossSection());
    EXPECT_EQ(m0->GetEndCrossSection(), m1->GetStartCrossSection());
    const CCrossSection* s = m0->GetStartCrossSection();
    EXPECT_EQ(s->GetAngle(), Pi() / 2.0);
    EXPECT_EQ(s->GetIyRaw(), 8.356e-5);
    EXPECT_EQ(s->GetProfileName(), "300");
    EXPECT_TRUE(s->HasIz());
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

class MembersPropScreens : public Member_MultiPropDlgTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MembersPropScreens, TwoMembers)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath("members-properties-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

// Two members of different sections turned by a quarter: the angle is
// offered and the Iy about the turned axis is left blank.
TEST_P(MembersPropScreens, TwoSectionsTurned)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    auto* other = new CCrossSection(&sys, 1, 53.8e-4, 1.943e-5, "HEA", "200", CS_KIND_I, 0.0);
    other->SetIz(1.336e-5);
    sys.AddCrossSection(other);
    m1->SetStartCrossSection(other);
    m1->SetEndCrossSection(other);
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, m_both));
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.SelectComboItem(IDC_MP_START_ANGLE, 2);
            EXPECT_TRUE(d.GrabPng(ScreenPath("members-properties-turned-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MembersPropScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

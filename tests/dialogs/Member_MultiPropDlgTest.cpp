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

// Sections that differ offer no Iz, so no quarter turn can be chosen.
TEST_F(Member_MultiPropDlgTest, DifferingSectionsOfferNoAngle)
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
            EXPECT_FALSE(d.IsEnabled(IDC_MP_START_ANGLE));
            EXPECT_EQ(d.Text(IDC_MP_START_NAME), "IPE 300");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(ApplyToMembers(sys, m_both, dlg.GetRecord(), m_defaults));
    EXPECT_EQ(m1->GetStartCrossSection(), turned);
    EXPECT_TRUE(script.Problems().isEmpty());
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

INSTANTIATE_TEST_SUITE_P(Languages, MembersPropScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

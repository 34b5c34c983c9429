// The Eurocode 3 design sheet on a live structure: a simple span of a
// catalogue IPE under a uniform load, the system-data page with its inputs,
// ranges and messages, the profile change and "Opt", the moment-coefficient
// page for a load case and for a group, the result page with Save, the
// sheet's buttons, and the pages rendered for review.

#include "calc/FirstOrderAnalyses.h"
#include "design/ec3/EC3Design.h"
#include "design/ec3/IQEC3MR1.h"
#include "dialogs/DesignProfile.h"
#include "dialogs/EC3PropSheet.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/EC3MProp.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace
{
// Runs CEC3PropSheet against a live structure. Build makes a new document with one S 235 member
// spanning kSpan between a pin and a roller under a uniform load. The sheet is opened on that
// member for the load case or its group and driven by a CUiScript callback. Input(), GroupInput()
// and Result() read the member's EC3 data back by MemberIndex(). A typed value is taken when the
// focus leaves its edit; a refused one keeps the focus and shows a message. MakeSmallClass must
// run before Build, because Build looks the profile up by class and name.
constexpr double kSpan = 6.0;
const char* const kSmallClass = "EC3 Test";

// A simple span between a pin and a roller under a uniform load, of S 235.
class EC3SheetTest : public DesignSheetTest
{
protected:
    EC3SheetTest() : DesignSheetTest(RegisterEC3Design, [] { SetEC3Design(nullptr); }) {}

    SSectionRecord Profile(const char* cls, const char* name) { return CatalogueProfile(cls, name, CS_KIND_I); }

    // Copies IPE profiles into a class of their own; `withoutArea` loses
    // its "A".
    void MakeSmallClass(const std::vector<const char*>& names, const char* withoutArea = nullptr)
    {
        // Each name adds a tblProfile row with the next PF_ID under kSmallClass, then copies that
        // IPE profile's values to it. The second statement finds the new id as MAX(PF_ID), so it
        // relies on the row just inserted having the largest id.
        for (const char* n : names)
        {
            const std::string name(n);
            dbtest::Exec(catalogue,
                         "INSERT INTO tblProfile SELECT (SELECT MAX(PF_ID) FROM tblProfile) + 1, PF_Art, '" +
                             std::string(kSmallClass) + "', '" + kSmallClass + "', PF_Name, PF_Name_ENG, 1 "
                             "FROM tblProfile WHERE PF_Klasse = 'IPE' AND PF_Name = '" + name + "';"
                             "INSERT INTO tblProfileValues SELECT (SELECT MAX(PF_ID) FROM tblProfile), PFV_Property, "
                             "PFV_Value FROM tblProfileValues WHERE PFV_Profil = (SELECT PF_ID FROM tblProfile WHERE "
                             "PF_Klasse = 'IPE' AND PF_Name = '" + name + "');");
        }
        // Deletes only the area property of that copy, so the profile stays listed but has no "A".
        if (withoutArea)
            dbtest::Exec(catalogue, std::string("DELETE FROM tblProfileValues WHERE PFV_Property = 'A' AND "
                                                "PFV_Profil = (SELECT PF_ID FROM tblProfile WHERE PF_Klasse = '") +
                                        kSmallClass + "' AND PF_Name = '" + withoutArea + "');");
    }

    void Build(const char* cls, const char* profile, double q = 12.0)
    {
        NewDocument();
        auto* material = new CMaterial(sys, sys->GetMaterialCount(), "S 235", "S 235", "Eurocode", "EC3", 2.1e8,
                                       8.1e7, 1.2e-5, 78.5);
        material->SetFy(235000.0);
        material->SetFu(360000.0);
        CMember* member = AddSpan(kSpan, "A", "B", "S1", Section(Profile(cls, profile)), material);
        // q is spread over the whole span with equal end values; with the default q = 12 on the 6
        // m span, the peak moment is 12·6²/8 = 54.
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", member, 0, 0, kSpan, 0, q, q, 0, 0, M_PI / 2, true));
        FinishDocument();
    }
    // Looked up on each call, so a change made through the sheet shows here at once.
    const IQEC3MR1* Result() const { return lc->GetEC3MR1(MemberIndex()); }
    // dynamic_cast yields nullptr if the stored input is not a CEC3MProp.
    CEC3MProp* Input() const { return dynamic_cast<CEC3MProp*>(lc->GetEC3MPropAuto(MemberIndex())); }
    CEC3MProp* GroupInput() const { return dynamic_cast<CEC3MProp*>(group->GetEC3MPropAuto(MemberIndex())); }
};
} // namespace

TEST(EC3ProfileLookUp, AProfileTheCatalogueCannotFindGetsNoId)
{
    CTkDatabase db;
    db.OpenDatabase(TRABECON_DEFAULT_DB);
    const std::vector<CString> names = {" 200", " 201", " 270"};
    // One entry per name, in the given order; the name the catalogue lacks, " 201", gets id 0 and
    // area 0.
    const std::vector<SProfileEntry> entries = LookUpProfiles(db, "IPE", names);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].name, names[i]);
    EXPECT_GT(entries[0].id, 0);
    EXPECT_NEAR(entries[0].area, 28.5, 0.05);
    EXPECT_EQ(entries[1].id, 0);
    EXPECT_EQ(entries[1].area, 0.0);
    EXPECT_NEAR(entries[2].area, 45.9, 0.05);
    // EC3CurveItem maps a factor to its list item: 0.21 to 0, 0.76 to 3, and 0.5 to -1.
    EXPECT_EQ(EC3CurveItem(0.21), 0);
    EXPECT_EQ(EC3CurveItem(0.76), 3);
    EXPECT_EQ(EC3CurveItem(0.5), -1);
}

TEST_F(EC3SheetTest, SimpleSpanIsDesignedWithTheCatalogueProfile)
{
    Build("IPE", " 270");
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->GetStatus(), 0);
    // 0.849 ± 0.002 with the default q = 12; the Opt test below expects the same figure for its
    // copy of IPE 270.
    EXPECT_NEAR(Result()->GetMaxUtilisation(), 0.849, 0.002);
    CString name;
    Result()->GetGoverningCheck(name, true);
    EXPECT_EQ(name, CString("BDK"));
}

TEST_F(EC3SheetTest, SystemDataPageStoresTheInputItIsGiven)
{
    Build("IPE", " 270");
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // A length sets the coefficient, a coefficient the length.
        d.Type(CEC3ShortDlg::IDC_LK_Z, "9.0");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        // 9.0 over the 6 m span gives 9.0/6.0 = 1.5, and the buckling input no longer comes from
        // the member.
        EXPECT_EQ(Input()->GetBucklingCoeffZ(), 1.5);
        EXPECT_FALSE(Input()->IsBucklingFromMember());
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_BETA_Z), QString("1.5"));
        d.Type(CEC3ShortDlg::IDC_BETA_Y, "0,5");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetBucklingCoeffY(), 0.5);
        // The reverse: 0.5·6 = 3 shows as the length.
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_LK_Y), QString("3"));

        // Deflection limits: typed, refused, chosen from the list.
        d.Type(CEC3ShortDlg::IDC_DEFLECTION, "275");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 275.0);
        EXPECT_FALSE(Input()->IsSlsFromMember());
        // Both entries are refused: the limit stays 275, the focus stays on the field, and each
        // refusal adds a "greater than zero" message.
        for (const char* bad : {"abc", "0"})
        {
            d.Type(CEC3ShortDlg::IDC_DEFLECTION, bad);
            d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
            EXPECT_EQ(Input()->GetDeflectionLimit(), 275.0) << bad;
            EXPECT_EQ(d.FocusedId(), CEC3ShortDlg::IDC_DEFLECTION) << bad;
        }
        auto* deflection = qobject_cast<QComboBox*>(d.Control(CEC3ShortDlg::IDC_DEFLECTION));
        ASSERT_NE(deflection, nullptr);
        ASSERT_EQ(deflection->count(), 6);
        // Item 3 of the six entries stores 300, and the field shows that entry's text.
        d.SelectComboItem(CEC3ShortDlg::IDC_DEFLECTION, 3);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 300.0);
        EXPECT_TRUE(Shown(d, CEC3ShortDlg::IDC_DEFLECTION).startsWith("300 Deckenbalken"));

        // The loading point lies within the section (h = 0.27 m).
        d.Type(CEC3ShortDlg::IDC_LOAD_Z, "0.3");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        // 0.3 lies beyond the section, so the point stays 0.0, the focus stays, and the third
        // message says so.
        EXPECT_EQ(Input()->GetLoadPoint(), 0.0);
        EXPECT_EQ(d.FocusedId(), CEC3ShortDlg::IDC_LOAD_Z);
        d.Type(CEC3ShortDlg::IDC_LOAD_Z, "0.135");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        // 0.135 m is half of h = 0.27 m; it is stored as the ratio 0.135/0.27 = 0.5 and shown by
        // the bottom radio.
        EXPECT_DOUBLE_EQ(Input()->GetLoadPoint(), 0.5);
        EXPECT_FALSE(Input()->IsLoadPointFromMember());
        EXPECT_TRUE(IsChecked(d, CEC3ShortDlg::IDC_LOAD_BOTTOM));

        // Camber in mm, stored in m; an area ratio above 1 is refused.
        d.Type(CEC3ShortDlg::IDC_CAMBER, "12");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        EXPECT_DOUBLE_EQ(Input()->GetCamber(), 0.012);
        d.Type(CEC3ShortDlg::IDC_AREA_RATIO, "1.2");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        // 1.2 is refused and the ratio stays 1.0; this is the test's fourth refusal.
        EXPECT_EQ(Input()->GetAreaRatio(), 1.0);
        d.Type(CEC3ShortDlg::IDC_AREA_RATIO, "0.8");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetAreaRatio(), 0.8);

        // The minimum class goes into the member's design data as well.
        d.SelectComboItem(CEC3ShortDlg::IDC_MIN_CLASS, 1);
        // Item 1 of the class list is class 2, written both to the member's design data and to the
        // input.
        EXPECT_EQ(Member()->GetDesignMProp()->GetMode(), 2);
        EXPECT_EQ(Input()->GetMinSectionClass(), 2);
        d.Click(CEC3ShortDlg::IDC_LT_RESTRAINED);
        EXPECT_TRUE(Member()->GetDesignMProp()->GetOption2());
        EXPECT_TRUE(Input()->IsLTTorsionallyRestrained());

        // A buckling curve chosen by hand is no longer the standard's.
        d.SelectComboItem(CEC3ShortDlg::IDC_CURVE_LT, 3);
        // Item 3 is the curve with 0.76, the mapping that EC3CurveItem(0.76) == 3 checks above.
        EXPECT_EQ(Input()->GetAlphaLT(), 0.76);
        EXPECT_FALSE(Input()->IsCurveByStandard());

        // gamma_M typed: neither from the member nor by the standard.
        d.Type(CEC3ShortDlg::IDC_GAMMA_M, "1.1");
        // The focus goes to IDC_MZ here, because IDC_GAMMA_M is now the edit being left.
        d.Focus(CEC3ShortDlg::IDC_MZ);
        EXPECT_EQ(Input()->GetGammaM(), 1.1);
        EXPECT_FALSE(Input()->IsGammaMFromStandard());
        EXPECT_FALSE(IsChecked(d, CEC3ShortDlg::IDC_GAMMA_M_STANDARD));
        d.Click(IDOK);
    });
    // Four refusals above (abc, 0, 0.3 and 1.2), so four answers are queued before
    // DoModalIfResults.
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 4);
    EXPECT_TRUE(script.Messages()[0].contains("greater than zero"));
    EXPECT_TRUE(script.Messages()[1].contains("greater than zero"));
    EXPECT_TRUE(script.Messages()[2].contains("outside the cross-section"));
}

TEST_F(EC3SheetTest, ShortProtocolFollowsTheInput)
{
    Build("IPE", " 270");
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* edit = static_cast<CRichEditCtrl*>(sheet.ShortPage().GetDlgItem(CEC3ShortDlg::IDC_PROTOCOL));
        ASSERT_NE(edit, nullptr);
        const CString before = edit->GetPlainText();
        EXPECT_GE(before.Find("LF 1"), 0);
        // Taken before the change; Result() reflects the recalculation at once.
        const double u = Result()->GetMaxUtilisation();
        // beta_LT = 0.5 gives 0.5·6 = 3 m on the 6 m span.
        d.Type(CEC3ShortDlg::IDC_BETA_LT, "0.5");
        d.Focus(CEC3ShortDlg::IDC_GAMMA_M);
        // A shorter lateral-torsional buckling length relieves the member.
        EXPECT_LT(Result()->GetMaxUtilisation(), u);
        EXPECT_NE(edit->GetPlainText(), before);
        d.Click(IDCANCEL);
    });
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(EC3SheetTest, OptOnASmallClassPassesOverAProfileWithoutArea)
{
    // IPE 240 is not enough, IPE 270 is; the lightest entry has no area.
    MakeSmallClass({" 200", " 240", " 270", " 300"}, " 200");
    // Built on the heaviest copy, so Opt has to go down the class; the copy without area is still
    // listed, which makes four names.
    Build(kSmallClass, " 300");
    ASSERT_LT(Result()->GetMaxUtilisation(), 1.0);
    CEC3PropSheet sheet("Bemessung nach Eurocode 3 f\xc3\xbcr Stab S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_GROUP), QString(kSmallClass));
        auto* names = qobject_cast<QComboBox*>(d.Control(CEC3ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->count(), 4);
        d.Click(CEC3ShortDlg::IDC_OPT);
        // Opt settles on " 270": " 240" fails and " 200" has no area.
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_NAME), QString(" 270"));
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(ProfileName(), CString(" 270"));
    // The same 0.849 as the catalogue IPE 270 in the first design test.
    EXPECT_NEAR(Result()->GetMaxUtilisation(), 0.849, 0.002);
    // The sections no member uses any more are gone.
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(EC3SheetTest, OptWithoutAnAdequateProfileKeepsTheLargest)
{
    MakeSmallClass({" 200", " 220", " 240"});
    Build(kSmallClass, " 220");
    ASSERT_GT(Result()->GetMaxUtilisation(), 1.0);
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(CEC3ShortDlg::IDC_OPT);
        // No entry passes, so Opt keeps the largest, " 240".
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_NAME), QString(" 240"));
        // Spinning past the last entry keeps it.
        d.StepSpin(CEC3ShortDlg::IDC_NAME_SPIN, 1);
        EXPECT_EQ(Shown(d, CEC3ShortDlg::IDC_NAME), QString(" 240"));
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(ProfileName(), CString(" 240"));
}

TEST_F(EC3SheetTest, ButtonsAndDefaultButtonOfEachPage)
{
    Build("IPE", " 270");
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Page 0's default button is Calculate, and page 2's is Save.
        ExpectDesignSheetButtons(d, {{0, CEC3ShortDlg::IDC_CALCULATE}, {2, CDesignResultPage::IDC_SAVE}});
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(EC3SheetTest, NoSheetWithoutValidSectionForces)
{
    Build("IPE", " 270");
    // Without the roller's vertical restraint the beam is a mechanism.
    sys->RemoveSupport(1);
    lc->SetModified();
    // Removing the support makes the load case's results invalid before the sheet is opened.
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    // With no OnDialog callback registered, the call returns 3 after one message, answered by the
    // one queued IDOK.
    EXPECT_EQ(sheet.DoModalIfResults(), 3);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith(QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte")));
}

TEST_F(EC3SheetTest, MomentPageOfALoadCaseHasOneBlock)
{
    Build("IPE", " 270");
    ASSERT_TRUE(Input()->IsMomentCoeffAuto());
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        EXPECT_EQ(d.Text(CEC3MomentDlg::IDC_BLOCK_FIRST), QString("Moment coefficients for the selected load case"));
        // For a load case only block 0 accepts C1; the other three blocks stay disabled.
        for (int block = 0; block < 4; ++block)
            EXPECT_EQ(d.IsEnabled(CEC3MomentDlg::kEditIds[block][CEC3MomentDlg::kC1]), block == 0) << block;
        // Without a transverse moment neither Cmz nor its shape can be given.
        EXPECT_FALSE(d.IsEnabled(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kCmz]));
        EXPECT_FALSE(d.IsEnabled(CEC3MomentDlg::IDC_MZ_CONSTANT));
        EXPECT_FALSE(d.IsEnabled(CEC3MomentDlg::IDC_MS_Z));
        // C1 as generated for this member, before any input.
        EXPECT_EQ(Shown(d, CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC1]), QString("1.132"));
        // C1 by hand: stored for the situation, the generation stops.
        d.Type(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC1], "1.0");
        d.Focus(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC2]);
        EXPECT_EQ(Input()->GetC1(0), 1.0);
        EXPECT_FALSE(Input()->IsMomentCoeffAuto());
        EXPECT_FALSE(d.GetCheck(CEC3MomentDlg::IDC_AUTOMATIC));
        // A negative coefficient and a psi beyond 1 are refused.
        d.Type(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC2], "-0.5");
        d.Focus(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC3]);
        // -0.5 is refused, so the focus stays on C2; this is the first message.
        EXPECT_EQ(d.FocusedId(), CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC2]);
        d.Type(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC2], "0.5");
        d.Type(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kPsi], "1.5");
        d.Focus(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC3]);
        EXPECT_EQ(d.FocusedId(), CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kPsi]);
        // psi 1.5 is refused too (the second message), so the input keeps its psi.
        EXPECT_NE(Input()->GetPsi(0), 1.5);
        d.Type(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kPsi], "0");
        d.Focus(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC3]);
        EXPECT_EQ(Input()->GetC2(0), 0.5);
        // Cancel; the two refusals account for the two queued answers.
        d.Click(IDCANCEL);
    });
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.Messages().size(), 2);
}

TEST_F(EC3SheetTest, MomentPageOfAGroupEditsEachSituation)
{
    Build("IPE", " 270");
    // The transverse moment enables Cmz and the Mz shape controls in every block of the group's
    // page.
    GroupInput()->SetTransverseMoment(2.0);
    ASSERT_TRUE(GroupInput()->IsMomentCoeffAuto());
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCaseGroup(group, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        EXPECT_EQ(d.Text(CEC3MomentDlg::IDC_BLOCK_FIRST), QString("Moment coefficients due to maximum axial force"));
        for (int block = 0; block < 4; ++block)
            EXPECT_TRUE(d.IsEnabled(CEC3MomentDlg::kEditIds[block][CEC3MomentDlg::kCmz])) << block;
        // A typed Cmz is kept: the generation, which would replace it, stops.
        d.Type(CEC3MomentDlg::kEditIds[1][CEC3MomentDlg::kCmz], "0.7");
        d.Focus(CEC3MomentDlg::kEditIds[1][CEC3MomentDlg::kCmLT]);
        // Block 1's Cmz is stored for situation 3.
        EXPECT_EQ(GroupInput()->GetCmz(3), 0.7);
        EXPECT_FALSE(GroupInput()->IsMomentCoeffAuto());
        // C1 of the maximum-moment block is situation 2's.
        d.Type(CEC3MomentDlg::kEditIds[2][CEC3MomentDlg::kC1], "1.25");
        d.Focus(CEC3MomentDlg::kEditIds[2][CEC3MomentDlg::kC2]);
        EXPECT_EQ(GroupInput()->GetC1(2), 1.25);
        EXPECT_FALSE(GroupInput()->IsMomentCoeffAuto());
        // The Mz shape: constant at ratio 1, "var. Endmomente" then sets 0.
        EXPECT_TRUE(d.IsEnabled(CEC3MomentDlg::IDC_MZ_CONSTANT));
        d.Click(CEC3MomentDlg::IDC_MZ_CONSTANT);
        // Constant sets the ratio to 1 and disables the psi edit.
        EXPECT_EQ(GroupInput()->GetPsiZ(), 1.0);
        EXPECT_FALSE(d.IsEnabled(CEC3MomentDlg::IDC_PSI_Z));
        d.Click(CEC3MomentDlg::IDC_MZ_LINEAR);
        // Leaving the constant shape sets 0; the later click with 0.5 already typed keeps 0.5.
        EXPECT_EQ(GroupInput()->GetPsiZ(), 0.0);
        EXPECT_TRUE(d.IsEnabled(CEC3MomentDlg::IDC_PSI_Z));
        EXPECT_FALSE(d.IsEnabled(CEC3MomentDlg::IDC_MS_Z));
        d.Type(CEC3MomentDlg::IDC_PSI_Z, "0.5");
        d.Focus(CEC3MomentDlg::kEditIds[0][CEC3MomentDlg::kC1]);
        EXPECT_EQ(GroupInput()->GetPsiZ(), 0.5);
        d.Click(CEC3MomentDlg::IDC_MZ_LINEAR);
        EXPECT_EQ(GroupInput()->GetPsiZ(), 0.5);
        d.Click(CEC3MomentDlg::IDC_MZ_DISTRIBUTED);
        // The distributed shape enables the MS_Z control, which stays disabled for the other
        // shapes.
        EXPECT_TRUE(GroupInput()->IsMzDistributedLoad());
        EXPECT_TRUE(d.IsEnabled(CEC3MomentDlg::IDC_MS_Z));
        // Automatic generation on again: told by a message.
        d.Click(CEC3MomentDlg::IDC_AUTOMATIC);
        // Turning generation back on shows the one message, answered by the one queued IDOK.
        EXPECT_TRUE(GroupInput()->IsMomentCoeffAuto());
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("generated automatically"));
}

TEST_F(EC3SheetTest, ResultPageShowsTheProtocolOfTheNewProfileAndSavesIt)
{
    Build("IPE", " 270");
    // The document path and member S1 give the proposed name Halle_Stab_S1.
    doc->SetPathName(Path("Halle.tkf").c_str());
    const std::string saved = Path("Halle_Stab_S1.rtf");
    CEC3PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(CEC3ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        const int ipe300 = names->findText(" 300");
        ASSERT_GE(ipe300, 0);
        // Choosing IPE 300 changes the member's profile at once, before OK.
        d.SelectComboItem(CEC3ShortDlg::IDC_NAME, ipe300);
        EXPECT_EQ(ProfileName(), CString(" 300"));
        d.SelectTab(2);
        auto* page = &sheet.ResultPage();
        EXPECT_EQ(page->ProposedFileName(), CString(Path("Halle_Stab_S1").c_str()));
        ASSERT_NE(page->RichEdit(), nullptr);
        const CString text = page->RichEdit()->GetPlainText();
        EXPECT_GE(text.Find("LF 1"), 0);
        EXPECT_GE(text.Find("300"), 0);
        d.Click(CDesignResultPage::IDC_SAVE);
        d.Click(IDCANCEL);
    });
    // Supplies the path for the file dialog that Save opens; ExpectRtfFile then checks the written
    // file.
    script.AnswerFile(QString::fromStdString(saved));
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ExpectRtfFile(saved);
}

TEST_F(EC3SheetTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        for (const bool ofGroup : {false, true})
        {
            Build("IPE", " 270");
            CEC3PropSheet sheet("Bemessung nach Eurocode 3 f\xc3\xbcr Stab S1");
            if (ofGroup)
            {
                // The transverse moment puts Cmz inputs on the group's moments page.
                GroupInput()->SetTransverseMoment(1.5);
                sheet.SetLoadCaseGroup(group, MemberIndex(), doc.get());
            }
            else
                sheet.SetLoadCase(lc, MemberIndex(), doc.get());
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                // A group's sheet is shown on its moments page only.
                if (ofGroup)
                    SaveSheetPages(d, {nullptr, "ec3-moments", nullptr}, "group-" + lang);
                else
                    SaveSheetPages(d, {"ec3-system-data", "ec3-moments", "ec3-results"}, lang);
                d.Click(IDCANCEL);
            });
            sheet.DoModalIfResults();
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
    }
}

TEST_F(EC3SheetTest, InputThatIsNoNumberShowsNoNumberOnAnyPage)
{
    // A document can hold values that are no numbers (the file is read as
    // it stands). The design refuses them; the sheet shows such a value as
    // an empty field and no "nan" or "inf" in any control or protocol.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        std::function<void(CEC3MProp&)> spoil;
    };
    const Case cases[] = {
        {"gamma-M infinite",
         [inf](CEC3MProp& in) {
             // The standard and member sources are switched off first, so the spoiled value is the
             // one the design uses.
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(inf);
         }},
        {"gamma-M NaN",
         [nan](CEC3MProp& in) {
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(nan);
         }},
        {"transverse moment NaN", [nan](CEC3MProp& in) { in.SetTransverseMoment(nan); }},
        {"area ratio infinite", [inf](CEC3MProp& in) { in.SetAreaRatio(inf); }},
        {"camber NaN", [nan](CEC3MProp& in) { in.SetCamber(nan); }},
        {"buckling coefficient NaN",
         [nan](CEC3MProp& in) {
             in.SetBucklingFromMember(false);
             in.SetBucklingCoeffZ(nan);
         }},
        {"deflection limit NaN",
         [nan](CEC3MProp& in) {
             in.SetSlsFromMember(false);
             in.SetDeflectionLimit(nan);
         }},
        {"load point NaN",
         [nan](CEC3MProp& in) {
             in.SetLoadPointFromMember(false);
             in.SetLoadPoint(nan);
         }},
        {"moment coefficient NaN",
         [nan](CEC3MProp& in) {
             // Automatic generation is switched off first, so the spoiled coefficient stays in
             // place.
             in.SetMomentCoeffAuto(false);
             in.SetCmy(0, nan);
         }},
        {"C1 infinite",
         [inf](CEC3MProp& in) {
             in.SetMomentCoeffAuto(false);
             in.SetC1(2, inf);
         }},
    };
    for (const Case& c : cases)
    {
        Build("IPE", " 270");
        c.spoil(*Input());
        // Each spoiled input must keep the design from ending as kEC3Designed.
        EXPECT_NE(Result()->GetStatus(), kEC3Designed) << c.what;
        ExpectNoNumberShownOnEveryPage<CEC3PropSheet>(c.what);
    }
    // The input page and the result page of a refused gamma-M, for review.
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        Build("IPE", " 270");
        Input()->SetGammaMFromStandard(false);
        Input()->SetGammaMFromMember(false);
        Input()->SetGammaM(std::numeric_limits<double>::quiet_NaN());
        // A NaN gamma_M gives the status kEC3GammaMInvalid; the sheet is then saved opened on
        // pages 0 and 2.
        ASSERT_EQ(Result()->GetStatus(), kEC3GammaMInvalid);
        SaveSheetOpenedOn<CEC3PropSheet>({0u, 2u}, "ec3-gamma-m-no-number", lang);
    }
}

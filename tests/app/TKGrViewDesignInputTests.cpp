// The design input of several selected members from the view, driven
// through the dialog: what it shows for members of one and of two steel
// standards, what OK writes, and that OK without edits and Cancel leave the
// structure and its undo list as they were.

#include "app/TKGrView.h"

#include "AppTestSupport.h"
#include "app/DesignInputEditor.h"
#include "dialogs/DinOenPropMultiDlg.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/ui/TestDriver.h"

#include <QWidget>

namespace
{
// The cantilever (member 0, 4 m, DIN 18800) with member 1 of 6 m behind it,
// of a Eurocode 3 material, and member 2 of 3 m of a timber material; the
// view shows load-case group 0.
class DesignInputTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    CSystem& sys = d.sys;
    QWidget parent;
    CTKGrView view;
    CMaterial* ec3 = nullptr;

    void SetUp() override
    {
        CCrossSection* s = sys.GetMemberAt(0)->GetStartCrossSection();
        ec3 = new CMaterial(&sys, sys.GetMaterialCount(), "S235", "S235", "Eurocode", "EC3", 2.1e8, 8.1e7,
                            1.2e-5, 78.5);
        sys.AddMaterial(ec3);
        auto* timber = new CMaterial(&sys, sys.GetMaterialCount(), "NH", "S10", "OeNORM", "B4100", 1.0e7,
                                     5.0e5, 5e-6, 5.0);
        sys.AddMaterial(timber);
        CNode* far = d.AddNode(10, 0);
        CNode* top = d.AddNode(4, -3);
        AddMember(d.tip, far, s, ec3);
        AddMember(d.tip, top, s, timber);
        d.doc.ResetUndo();
        view.SetDocument(&d.doc);
        ASSERT_TRUE(view.Create(&parent, 1));
        view.ShowLoadCaseGroup(&sys, 0, true);
    }

    void AddMember(CNode* a, CNode* b, CCrossSection* s, CMaterial* m)
    {
        sys.AddMember(new CMember(&sys, static_cast<int>(sys.GetMemberCount()),
                                  CString::Formatted("%u", sys.GetMemberCount() + 1), a, b, s, s, m, 4, 1.0,
                                  CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0));
    }
    void Select(std::initializer_list<int> members)
    {
        for (int i : members)
            sys.GetMemberAt(i)->SetSelected(true);
    }
    CLCGroup* Group() { return d.Group(0); }
    CDesignMProp& Own(int i) { return sys.GetMemberAt(i)->GetDesignMPropObj(); }
    int Undo() const { return d.doc.GetUndoSnapshotCount(); }
};

// DIN 0.7 (its own input) and Eurocode 3 1.0 (from the member): the field is
// blank, the box mixed, and OK keeps both values and takes no undo step.
TEST_F(DesignInputTest, DifferentValuesOfTwoStandardsAreBlankAndKept)
{
    CDin18800MProp* din = Group()->EnsureDin18800MProp(0);
    din->SetBucklingFromMember(false);
    din->SetBucklingCoeffY(0.7);
    d.doc.ResetUndo();
    Select({0, 1, 2});
    const int undo = Undo();
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_BETA_Y), "");
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_BETA_Z), "1");
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_LK_Z), ""); // 4 m and 6 m
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_BUCKLING_VAR), 2);
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_SLS_VAR), 1);
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_LOAD_SAFETY), "1.4"); // the DIN member alone
            EXPECT_FALSE(dd.IsEnabled(IDC_DM_TIMBER_BETA_Y));    // timber is not edited here yet
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(Group()->GetDin18800MPropObj(0)->GetBucklingCoeffY(), 0.7);
    EXPECT_FALSE(Group()->GetDin18800MPropObj(0)->IsBucklingFromMember());
    EXPECT_EQ(Group()->GetEC3MPropObj(1), nullptr); // nothing written, nothing created
    EXPECT_DOUBLE_EQ(Own(1).GetBucklingCoeffY(), 1.0);
    EXPECT_EQ(Undo(), undo);
    EXPECT_FALSE(d.doc.IsModified());
}

// Members of 4 m and 6 m at beta 1.0: the length is blank; 3 m typed in the
// length row gives 0.75 and 0.5, written where each member takes the value
// from: its own design data while the box stays set, the group's input
// (take-from-member cleared, the curve left as it is) once the box is cleared.
TEST_F(DesignInputTest, ATypedLengthGivesEachMemberItsCoefficient)
{
    for (bool clearBox : {false, true})
    {
        SCOPED_TRACE(clearBox);
        Own(0).SetBucklingCoeffY(1.0);
        Own(1).SetBucklingCoeffY(1.0);
        // Inputs of another owner: one takes the coefficients from the
        // member, one has its own.
        CDin18800MProp* fromMember = d.LoadCase(0, 0)->EnsureDin18800MProp(0);
        CDin18800MProp* ownValues = d.LoadCase(1, 0)->EnsureDin18800MProp(0);
        ownValues->SetBucklingFromMember(false);
        const CVTimeStamp before(fromMember->GetStamp());
        Select({0, 1});
        const int undo = Undo();
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& dd)
            {
                EXPECT_EQ(dd.Text(IDC_DM_STEEL_BETA_Y), "1");
                EXPECT_EQ(dd.Text(IDC_DM_STEEL_LK_Y), "");
                EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_BUCKLING_VAR), 1);
                dd.Click(IDC_DM_STEEL_ROW_LENGTHS);
                dd.Type(IDC_DM_STEEL_LK_Y, "3");
                if (clearBox)
                    dd.Click(IDC_DM_STEEL_BUCKLING_VAR);
                dd.Click(IDOK);
            });
        view.EditSelectedMembersDesignInput();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        EXPECT_EQ(Undo(), undo + 1);
        if (!clearBox)
        {
            EXPECT_DOUBLE_EQ(Own(0).GetBucklingCoeffY(), 0.75);
            EXPECT_DOUBLE_EQ(Own(1).GetBucklingCoeffY(), 0.5);
            EXPECT_EQ(Group()->GetDin18800MPropObj(0), nullptr);
            // The input that takes the member's values is designed again; the flags stay.
            EXPECT_FALSE(fromMember->GetStamp().IsEqual(before));
            EXPECT_TRUE(fromMember->IsBucklingFromMember());
            EXPECT_FALSE(ownValues->IsBucklingFromMember());
        }
        else
        {
            const CDin18800MProp* din = Group()->GetDin18800MPropObj(0);
            const CEC3MProp* e = Group()->GetEC3MPropObj(1);
            ASSERT_TRUE(din && e);
            EXPECT_DOUBLE_EQ(din->GetBucklingCoeffY(), 0.75);
            EXPECT_DOUBLE_EQ(e->GetBucklingCoeffY(), 0.5);
            EXPECT_FALSE(din->IsBucklingFromMember());
            EXPECT_FALSE(e->IsBucklingFromMember());
            EXPECT_TRUE(din->IsCurveByStandard());
            EXPECT_TRUE(e->IsCurveByStandard());
            // The values that were not typed carry over from the member.
            EXPECT_DOUBLE_EQ(din->GetBucklingCoeffZ(), Own(0).GetBucklingCoeffZ());
            EXPECT_TRUE(din->IsSlsFromMember()); // other boxes untouched
        }
    }
}

// OK without edits and Cancel: no change, no undo step, no input created,
// the document not modified.
TEST_F(DesignInputTest, OkWithoutEditsAndCancelChangeNothing)
{
    Select({0, 1});
    Own(1).SetDeflectionLimit1(250.0);
    d.doc.ResetUndo();
    for (int button : {IDOK, IDCANCEL})
    {
        const int undo = Undo();
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& dd)
            {
                EXPECT_EQ(dd.Text(IDC_DM_STEEL_DEFLECTION), "");
                dd.Click(button);
            });
        view.EditSelectedMembersDesignInput();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        EXPECT_EQ(Undo(), undo);
        EXPECT_FALSE(d.doc.IsModified());
        EXPECT_FALSE(Group()->HasDin18800MProp(0));
        EXPECT_FALSE(Group()->HasEC3MProp(1));
        EXPECT_DOUBLE_EQ(Own(0).GetDeflectionLimit1(), 300.0);
        EXPECT_DOUBLE_EQ(Own(1).GetDeflectionLimit1(), 250.0);
    }
}

// A gamma-M typed for members that both hold their own: each input takes
// it, the one of the standard no longer applies.
TEST_F(DesignInputTest, ATypedGammaMGoesIntoEachInput)
{
    CDin18800MProp* din = Group()->EnsureDin18800MProp(0);
    din->SetGammaMFromMember(false);
    din->SetGammaM(1.2);
    d.doc.ResetUndo();
    Select({0, 1});
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_GAMMA_M), ""); // 1.2 and the Eurocode 3 default 1.0
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_GAMMA_M_VAR), 0);
            dd.Type(IDC_DM_STEEL_GAMMA_M, "1.15");
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(Group()->GetDin18800MPropObj(0)->GetGammaM(), 1.15);
    EXPECT_FALSE(Group()->GetDin18800MPropObj(0)->IsGammaMFromStandard());
    ASSERT_NE(Group()->GetEC3MPropObj(1), nullptr);
    EXPECT_DOUBLE_EQ(Group()->GetEC3MPropObj(1)->GetGammaM(), 1.15);
    EXPECT_DOUBLE_EQ(Own(0).GetGammaM(), 1.1); // the members' own data untouched
}

// Setting a mixed box asks for the group's blank values, then makes every
// member take the group from its own data, which gets the dialog's values.
TEST_F(DesignInputTest, SettingAMixedBoxSwitchesEveryMember)
{
    CDin18800MProp* din = Group()->EnsureDin18800MProp(0);
    din->SetSlsFromMember(false);
    din->SetRefLengthRatio(0.5);
    d.doc.ResetUndo();
    Select({0, 1});
    const int undo = Undo();
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_SLS_VAR), 2);
            EXPECT_EQ(dd.Text(IDC_DM_STEEL_BETA_L), "");
            dd.Click(IDC_DM_STEEL_SLS_VAR);
            EXPECT_EQ(dd.FocusedId(), IDC_DM_STEEL_BETA_L);
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_SLS_VAR), 2);
            dd.Type(IDC_DM_STEEL_BETA_L, "0.8");
            dd.Click(IDC_DM_STEEL_SLS_VAR);
            EXPECT_EQ(dd.GetCheck(IDC_DM_STEEL_SLS_VAR), 1);
            dd.Click(IDOK);
        });
    script.AnswerMessageBox(IDOK);
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(script.Messages().size(), 1);
    EXPECT_DOUBLE_EQ(Own(0).GetSlsRefLengthRatio(), 0.8);
    EXPECT_DOUBLE_EQ(Own(1).GetSlsRefLengthRatio(), 0.8);
    EXPECT_TRUE(Group()->GetDin18800MPropObj(0)->IsSlsFromMember());
    EXPECT_EQ(Undo(), undo + 1);
}

// The content of the view chooses the owner: a load case holds its own input.
TEST_F(DesignInputTest, ALoadCaseViewWritesTheLoadCasesInput)
{
    view.ShowLoadCase(&sys, 0, 0, true);
    Select({0});
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            dd.Type(IDC_DM_STEEL_MZ, "2.5");
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    ASSERT_NE(d.LoadCase(0, 0)->GetDin18800MPropObj(0), nullptr);
    EXPECT_DOUBLE_EQ(d.LoadCase(0, 0)->GetDin18800MPropObj(0)->GetTransverseMoment(), 2.5);
    EXPECT_FALSE(Group()->HasDin18800MProp(0));
    EXPECT_TRUE(d.doc.IsModified());
}
} // namespace

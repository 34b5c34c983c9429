// The design input of several selected members from the view, driven
// through the dialog: what it shows for steel, timber and concrete members
// of one and of two standards, what OK writes, and that OK without edits and
// Cancel leave the structure and its undo list as they were.

#include "app/TKGrView.h"

#include "AppTestSupport.h"
#include "app/DesignInputEditor.h"
#include "dialogs/DinOenPropMultiDlg.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/ui/TestDriver.h"

#include <filesystem>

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
            EXPECT_TRUE(dd.IsEnabled(IDC_DM_TIMBER_BETA_Y));     // the timber member
            EXPECT_FALSE(dd.IsEnabled(IDC_DM_CONCRETE_BETA_Y));  // no concrete member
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

// Behind the steel members: member 3 of 5 m of a Eurocode 5 timber, member 4
// of 3 m of the ÖNORM B 4100 timber, and members 5 (4 m) and 6 (3 m) of
// concrete, section 30/60.
class TimberConcreteInputTest : public DesignInputTest
{
protected:
    void SetUp() override
    {
        DesignInputTest::SetUp();
        auto* ec5 = new CMaterial(&sys, sys.GetMaterialCount(), "C24", "C24", "Eurocode", "EC5", 1.1e7, 6.9e5,
                                  5e-6, 4.2);
        sys.AddMaterial(ec5);
        auto* concrete = new CMaterial(&sys, sys.GetMaterialCount(), "Beton", "B 30", "OeNORM", "B4700", 3e7,
                                       1.25e7, 1e-5, 25.0);
        sys.AddMaterial(concrete);
        auto* section =
            new CCrossSection(&sys, sys.GetCrossSectionCount(), 0.18, 0.0054, "* RV", "30/60", 8, 0.0);
        section->SetH(0.6);
        section->SetB(0.3);
        sys.AddCrossSection(section);
        CMaterial* b4100 = sys.GetMemberAt(2)->GetMaterial();
        CCrossSection* timberSection = sys.GetMemberAt(2)->GetStartCrossSection();
        AddMember(d.tip, d.AddNode(8, -3), timberSection, ec5);
        AddMember(d.tip, d.AddNode(4, 3), timberSection, b4100);
        AddMember(d.tip, d.AddNode(8, 0), section, concrete);
        AddMember(d.tip, d.AddNode(1, 0), section, concrete);
        d.doc.ResetUndo();
    }
    COENB4200MProp& Concrete(int i) { return sys.GetMemberAt(i)->GetOENB4200MPropObj(); }
};

// B4100 members 2 and 4 and the Eurocode 5 member 3: a coefficient one
// member holds on its own is blank, the box mixed; the values of one standard
// are compared among its members only. What is typed goes where each member
// takes it from; an entered moment or load safety replaces the standard's.
TEST_F(TimberConcreteInputTest, TimberValuesAreMergedAndWrittenWhereEachMemberTakesThem)
{
    COENB4100MProp* own = Group()->EnsureOENB4100MProp(2);
    own->SetBucklingFromMember(false);
    own->SetBucklingCoeffY(0.8);
    Own(3).SetDeflectionLimit3(350.0); // the final limit of the Eurocode 5 member
    d.doc.ResetUndo();
    Select({2, 3, 4});
    const int undo = Undo();
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_BETA_Y), "");
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_BETA_Z), "1");
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_LK_Z), "");       // 3 m and 5 m
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_RESTRAINTS), ""); // one member length each
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_DEFLECTION), "300");
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_DEFLECTION_FIN), "350");
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_DEFLECTION_FIN_NO_G), "200");
            EXPECT_EQ(dd.Text(IDC_DM_TIMBER_LOAD_SAFETY), "1");
            EXPECT_TRUE(dd.IsEnabled(IDC_DM_TIMBER_LOAD_SAFETY));
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_BUCKLING_VAR), 2);
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_SLS_VAR), 1);
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_RESTRAINTS_VAR), 1);
            EXPECT_FALSE(dd.IsEnabled(IDC_DM_STEEL_BETA_Y));
            EXPECT_FALSE(dd.IsEnabled(IDC_DM_CONCRETE_BETA_Y));
            dd.Type(IDC_DM_TIMBER_BETA_Y, "1.5");
            dd.Type(IDC_DM_TIMBER_MZ, "2");
            dd.Type(IDC_DM_TIMBER_LOAD_SAFETY, "1.3");
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(Undo(), undo + 1);
    // Member 2 holds its own coefficient; members 3 and 4 take it from their data.
    EXPECT_DOUBLE_EQ(own->GetBucklingCoeffY(), 1.5);
    EXPECT_FALSE(own->IsBucklingFromMember());
    EXPECT_DOUBLE_EQ(Own(2).GetBucklingCoeffY(), 1.0);
    EXPECT_DOUBLE_EQ(Own(3).GetBucklingCoeffY(), 1.5);
    EXPECT_DOUBLE_EQ(Own(4).GetBucklingCoeffY(), 1.5);
    const CEC5MProp* ec5 = Group()->GetEC5MPropObj(3);
    const COENB4100MProp* b4100 = Group()->GetOENB4100MPropObj(4);
    ASSERT_TRUE(ec5 && b4100);
    for (double mz : {own->GetTransverseMoment(), ec5->GetTransverseMoment(), b4100->GetTransverseMoment()})
        EXPECT_DOUBLE_EQ(mz, 2.0);
    EXPECT_DOUBLE_EQ(own->GetLoadSafety(), 1.3);
    EXPECT_DOUBLE_EQ(b4100->GetLoadSafety(), 1.3);
    EXPECT_FALSE(own->IsStandardValues());
    EXPECT_FALSE(ec5->IsStandardValues());
    EXPECT_TRUE(ec5->IsBucklingFromMember());
}

// A restraint distance typed with its box cleared: the ÖNORM B 4100 input
// holds the distance, the Eurocode 5 input the ratio of its member's length.
// Setting the serviceability box puts the limits into the members' own data,
// the final ones of the Eurocode 5 member too, and switches every input of
// those members to take them from there.
TEST_F(TimberConcreteInputTest, RestraintsAndServiceabilityOfTwoTimberStandards)
{
    COENB4100MProp* b4100 = Group()->EnsureOENB4100MProp(2);
    CEC5MProp* ec5 = Group()->EnsureEC5MProp(3);
    b4100->SetSlsFromMember(false);
    ec5->SetSlsFromMember(false);
    CEC5MProp* other = d.LoadCase(0, 0)->EnsureEC5MProp(3);
    other->SetSlsFromMember(false);
    d.doc.ResetUndo();
    Select({2, 3});
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_SLS_VAR), 0);
            dd.Type(IDC_DM_TIMBER_RESTRAINTS, "2");
            dd.Click(IDC_DM_TIMBER_RESTRAINTS_VAR);
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_RESTRAINTS_VAR), 0);
            dd.Type(IDC_DM_TIMBER_DEFLECTION, "400");
            dd.Type(IDC_DM_TIMBER_DEFLECTION_FIN, "300");
            dd.Click(IDC_DM_TIMBER_SLS_VAR);
            EXPECT_EQ(dd.GetCheck(IDC_DM_TIMBER_SLS_VAR), 1);
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(b4100->GetRestraintDistance(), 2.0);
    EXPECT_DOUBLE_EQ(ec5->GetRestraintRatio(), 0.4);
    EXPECT_FALSE(b4100->IsRestraintFromMember());
    EXPECT_FALSE(ec5->IsRestraintFromMember());
    EXPECT_DOUBLE_EQ(Own(2).GetDeflectionLimit1(), 400.0);
    EXPECT_DOUBLE_EQ(Own(3).GetDeflectionLimit1(), 400.0);
    EXPECT_DOUBLE_EQ(Own(3).GetDeflectionLimit3(), 300.0);
    EXPECT_DOUBLE_EQ(Own(3).GetDeflectionLimit2(), 200.0);
    EXPECT_DOUBLE_EQ(Own(2).GetDeflectionLimit3(), 250.0); // no final limit for ÖNORM B 4100
    EXPECT_TRUE(b4100->IsSlsFromMember());
    EXPECT_TRUE(ec5->IsSlsFromMember());
    EXPECT_TRUE(other->IsSlsFromMember()); // every owner's input of the member
}

// Concrete members with different buckling factors, grades, reinforcement
// and theory orders: those fields are blank, the symmetric box and the
// theory radios off. A typed factor, a chosen grade and the ticked box go
// into each member's own input; the theory order stays per member.
TEST_F(TimberConcreteInputTest, ConcreteValuesOfSeveralMembers)
{
    Concrete(6).SetBucklingFactorY(0.7);
    Concrete(6).SetSteelName("Bst 420");
    Concrete(6).SetFyk(420000.0);
    Concrete(6).SetSymmetric(true);
    Concrete(6).SetTheoryOrder(1);
    d.doc.ResetUndo();
    Select({5, 6});
    const int undo = Undo();
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_BETA_Y), "");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_BETA_Z), "0");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_EDGE_TOP), "0.05");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_GAMMA_C), "1.5");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_TAN_THETA), "0.6");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_GRADE), "");
            EXPECT_EQ(dd.GetCheck(IDC_DM_CONCRETE_SYMMETRIC), 0);
            EXPECT_EQ(dd.GetCheck(IDC_DM_CONCRETE_FIRST_ORDER), 0);
            EXPECT_EQ(dd.GetCheck(IDC_DM_CONCRETE_SECOND_ORDER), 0);
            EXPECT_FALSE(dd.IsEnabled(IDC_DM_TIMBER_BETA_Y));
            dd.Type(IDC_DM_CONCRETE_BETA_Y, "0.9");
            dd.SelectComboItem(IDC_DM_CONCRETE_GRADE, 2);
            dd.Click(IDC_DM_CONCRETE_SYMMETRIC);
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(Undo(), undo + 1);
    for (int i : {5, 6})
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(Concrete(i).GetBucklingFactorY(), 0.9);
        EXPECT_EQ(*Concrete(i).GetSteelName(), CString("Bst 500"));
        EXPECT_DOUBLE_EQ(Concrete(i).GetFyk(), 500000.0); // the design uses the grade's strength
        EXPECT_TRUE(Concrete(i).IsSymmetric());
        EXPECT_DOUBLE_EQ(Concrete(i).GetEdgeDistTop(), 0.05);
    }
    EXPECT_EQ(Concrete(5).GetTheoryOrder(), 0);
    EXPECT_EQ(Concrete(6).GetTheoryOrder(), 1);
}

// Members of 4 m and 3 m with equal concrete input: a buckling length typed
// gives each its own factor; a chosen theory order applies to both; clearing
// the ticked symmetric box changes nothing.
TEST_F(TimberConcreteInputTest, ConcreteLengthTheoryAndAClearedBox)
{
    for (int i : {5, 6})
        Concrete(i).SetSymmetric(true);
    d.doc.ResetUndo();
    Select({5, 6});
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& dd)
        {
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_BETA_Y), "1");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_LK_Y), "");
            EXPECT_EQ(dd.Text(IDC_DM_CONCRETE_GRADE), "Bst 550");
            EXPECT_EQ(dd.GetCheck(IDC_DM_CONCRETE_SYMMETRIC), 1);
            EXPECT_EQ(dd.GetCheck(IDC_DM_CONCRETE_FIRST_ORDER), 1);
            dd.Click(IDC_DM_CONCRETE_ROW_LENGTHS);
            dd.Type(IDC_DM_CONCRETE_LK_Y, "6");
            dd.Click(IDC_DM_CONCRETE_SECOND_ORDER);
            dd.Click(IDC_DM_CONCRETE_SYMMETRIC);
            dd.Click(IDOK);
        });
    view.EditSelectedMembersDesignInput();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(Concrete(5).GetBucklingFactorY(), 1.5);
    EXPECT_DOUBLE_EQ(Concrete(6).GetBucklingFactorY(), 2.0);
    for (int i : {5, 6})
    {
        EXPECT_EQ(Concrete(i).GetTheoryOrder(), 1);
        EXPECT_TRUE(Concrete(i).IsSymmetric());
    }
}

// OK without edits and Cancel with timber and concrete members: no change,
// no undo step, no input created.
TEST_F(TimberConcreteInputTest, OkWithoutEditsAndCancelChangeNothing)
{
    Concrete(6).SetTheoryOrder(1);
    Own(3).SetRestraintRatio(0.5);
    d.doc.ResetUndo();
    Select({2, 3, 4, 5, 6});
    for (int button : {IDOK, IDCANCEL})
    {
        const int undo = Undo();
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dd) { dd.Click(button); });
        view.EditSelectedMembersDesignInput();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        EXPECT_EQ(Undo(), undo);
        EXPECT_FALSE(d.doc.IsModified());
        for (int i : {2, 4})
            EXPECT_FALSE(Group()->HasOENB4100MProp(i));
        EXPECT_FALSE(Group()->HasEC5MProp(3));
        EXPECT_EQ(Concrete(5).GetTheoryOrder(), 0);
        EXPECT_EQ(Concrete(6).GetTheoryOrder(), 1);
    }
}

// The dialog with timber and concrete members of differing values, in both
// languages.
TEST_F(TimberConcreteInputTest, Pictures)
{
    std::filesystem::create_directories("screens");
    Concrete(6).SetBucklingFactorY(0.7);
    Concrete(6).SetTheoryOrder(1);
    Group()->EnsureEC5MProp(3)->SetTransverseMoment(1.5);
    Select({2, 3, 4, 5, 6});
    for (const char* language : {RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN})
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(language, &error)) << error;
        const QString tag = std::string(language) == RESOURCE_SET_GERMAN ? "de" : "en";
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& dd)
            {
                EXPECT_TRUE(dd.GrabPng(QString("screens/design-multi-timber-concrete-%1.png").arg(tag)));
                dd.Click(IDCANCEL);
            });
        view.EditSelectedMembersDesignInput();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
    std::string error;
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
}
} // namespace

// The design input dialog of several members driven through its controls:
// shown and blank values, the structure-variable boxes, the loading point,
// the concrete edge distances and the areas without members.

#include "dialogs/DinOenPropMultiDlg.h"
#include "DialogsTestSupport.h"

namespace
{
// Values every check accepts, before a test sets its own.
void Acceptable(CDinOenPropMultiDlg& dlg)
{
    // Drives CDinOenPropMultiDlg through its controls. Each test presets values, shown flags,
    // switches and area flags, then registers with CUiScript::OnDialog a callback that runs while
    // DoModal is open and ends the dialog with IDOK or IDCANCEL. One AnswerMessageBox is queued
    // per expected message before DoModal. Afterwards the test checks the dialog's values and
    // switches, the collected Messages() and that Problems() is empty. Acceptable() gives every id
    // in ValueIds() the value 1.0 and then sets the load point to 0.0, so only the value a test
    // changes can make a check refuse.
    for (int id : CDinOenPropMultiDlg::ValueIds())
        dlg.SetValue(id, 1.0);
    dlg.SetValue(IDC_DM_LOAD_POINT, 0.0);
}
} // namespace

class DinOenPropMultiDlgTest : public DialogsTest
{
};

// A shown value comes back; a blank one stays blank and is not taken; a
// value typed into a blank edit is taken.
TEST_F(DinOenPropMultiDlgTest, OnlyEditsWithTextAreTaken)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    dlg.SetValue(IDC_DM_STEEL_BETA_Y, 0.7);
    // A value that is not shown reaches its edit as empty text and, left blank, is not taken on
    // OK.
    dlg.SetShown(IDC_DM_STEEL_BETA_Z, false);
    dlg.SetShown(IDC_DM_STEEL_BETA_LT, false);
    // These flags disable the areas of those member kinds; the timber and concrete edits are
    // checked as disabled below.
    dlg.m_bNoTimber = dlg.m_bNoConcrete = dlg.m_bNoB4100 = dlg.m_bNoEC5 = true;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_DM_STEEL_BETA_Y), "0.7");
            EXPECT_EQ(d.Text(IDC_DM_STEEL_BETA_Z), "");
            EXPECT_TRUE(d.IsEnabled(IDC_DM_STEEL_BETA_Y));
            EXPECT_FALSE(d.IsEnabled(IDC_DM_STEEL_LK_Y)); // the coefficient row is chosen
            EXPECT_FALSE(d.IsEnabled(IDC_DM_TIMBER_BETA_Y));
            EXPECT_FALSE(d.IsEnabled(IDC_DM_CONCRETE_EDGE_TOP));
            // A comma as decimal separator is accepted: "1,5" comes back as 1.5, and the formerly
            // blank value now counts as shown.
            d.Type(IDC_DM_STEEL_BETA_LT, "1,5");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsShown(IDC_DM_STEEL_BETA_Y));
    EXPECT_DOUBLE_EQ(dlg.GetValue(IDC_DM_STEEL_BETA_Y), 0.7);
    EXPECT_FALSE(dlg.IsShown(IDC_DM_STEEL_BETA_Z));
    EXPECT_TRUE(dlg.IsShown(IDC_DM_STEEL_BETA_LT));
    EXPECT_DOUBLE_EQ(dlg.GetValue(IDC_DM_STEEL_BETA_LT), 1.5);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The boxes start in the members' state, three-state when they differ; only
// a box the user changes counts as changed.
TEST_F(DinOenPropMultiDlgTest, BoxesShowThePresentStateAndReportChanges)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    dlg.SetSwitch(CDinOenPropMultiDlg::swSteelBuckling, 1);
    // kSwitchDiffers shows as check state 2 and gives the box the three-state style, while the box
    // set to 1 stays a plain check box.
    dlg.SetSwitch(CDinOenPropMultiDlg::swSteelServiceability, CDinOenPropMultiDlg::kSwitchDiffers);
    dlg.SetSwitch(CDinOenPropMultiDlg::swSteelGammaM, 0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.GetCheck(IDC_DM_STEEL_BUCKLING_VAR), 1);
            EXPECT_EQ(d.GetCheck(IDC_DM_STEEL_SLS_VAR), 2);
            EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(IDC_DM_STEEL_SLS_VAR))->GetButtonStyle(),
                      BS_AUTO3STATE);
            EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(IDC_DM_STEEL_BUCKLING_VAR))->GetButtonStyle(),
                      BS_AUTOCHECKBOX);
            // Clicking the box that started at 1 turns it off; the untouched boxes, at 2 and 0,
            // must count as unchanged.
            d.Click(IDC_DM_STEEL_BUCKLING_VAR); // off
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.IsSwitchChanged(CDinOenPropMultiDlg::swSteelBuckling));
    EXPECT_FALSE(dlg.IsSwitchChanged(CDinOenPropMultiDlg::swSteelServiceability));
    EXPECT_FALSE(dlg.IsSwitchChanged(CDinOenPropMultiDlg::swSteelGammaM));
    SFromMemberSwitches off;
    off.steelBuckling = true;
    // SwitchesTurnedOff must equal a struct with only steelBuckling set.
    EXPECT_EQ(dlg.SwitchesTurnedOff(), off);
    EXPECT_FALSE(dlg.SwitchesTurnedOn().Any());
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Setting a box whose group has a blank value asks for it, moves the focus
// there and leaves the box as it was.
TEST_F(DinOenPropMultiDlgTest, SettingABoxAsksForEveryValueOfItsGroup)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    dlg.SetShown(IDC_DM_STEEL_BETA_Z, false);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // BETA_Z is blank, so this click is refused: one message, the focus moves to BETA_Z
            // and the box stays at 0.
            d.Click(IDC_DM_STEEL_BUCKLING_VAR);
            EXPECT_EQ(d.FocusedId(), IDC_DM_STEEL_BETA_Z);
            EXPECT_EQ(d.GetCheck(IDC_DM_STEEL_BUCKLING_VAR), 0);
            d.Type(IDC_DM_STEEL_BETA_Z, "2");
            // With the blank filled in, the same click now sets the box.
            d.Click(IDC_DM_STEEL_BUCKLING_VAR);
            EXPECT_EQ(d.GetCheck(IDC_DM_STEEL_BUCKLING_VAR), 1);
            d.Click(IDOK);
        });
    // One answer for the one prompt; Messages() records its text.
    script.AnswerMessageBox(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Bitte geben Sie die Systemgröße ein.");
    EXPECT_TRUE(dlg.SwitchesTurnedOn().steelBuckling);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The loading point: a preset radio writes its value, a value beyond half
// the height is refused, 0.5 typed selects "+ 0.5".
TEST_F(DinOenPropMultiDlgTest, LoadingPointFollowsTheRadiosAndStaysInTheSection)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The low preset writes -0.5 into the edit.
            d.Click(IDC_DM_LOAD_POINT_LOW);
            EXPECT_EQ(d.Text(IDC_DM_LOAD_POINT), "-0.5");
            // 0.7 lies beyond half the height, so leaving the edit is refused with the one message
            // and the focus stays there.
            d.Type(IDC_DM_LOAD_POINT, "0.7");
            d.Focus(IDC_DM_STEEL_MZ);
            EXPECT_EQ(d.FocusedId(), IDC_DM_LOAD_POINT);
            // 0.5 is accepted and selects the high preset's radio, so m_nLoadPointChoice comes
            // back as 2.
            d.Type(IDC_DM_LOAD_POINT, "0.5");
            d.Focus(IDC_DM_STEEL_MZ);
            EXPECT_EQ(d.GetCheck(IDC_DM_LOAD_POINT_HIGH), 1);
            EXPECT_EQ(d.GetCheck(IDC_DM_LOAD_POINT_LOW), 0);
            d.Click(IDOK);
        });
    script.AnswerMessageBox(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Angriffspunkt der Belastung liegt außerhalb des Querschnittes.");
    EXPECT_EQ(dlg.m_nLoadPointChoice, 2);
    EXPECT_DOUBLE_EQ(dlg.GetValue(IDC_DM_LOAD_POINT), 0.5);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Edge distances that together reach a member's height are refused for that
// member; a blank one counts with each member's own distance.
TEST_F(DinOenPropMultiDlgTest, EdgeDistancesMustStayBelowEachMembersHeight)
{
    struct SCase
    {
        const char* top;
        const char* bottom;
        bool accepted;
    };
    const SCase cases[] = {
        {"0.05", "0.05", true}, // 0.10 < 0.30 and < 0.20
        {"0.1", "0.1", false},  // 0.20 reaches the 0.20 m member
        {"0.12", "", false},    // 0.12 + own 0.08 of the low member
        {"0.1", "", true},      // 0.1 + 0.08 < 0.20; 0.1 + 0.05 < 0.30
    };
    for (const SCase& c : cases)
    {
        CDinOenPropMultiDlg dlg;
        Acceptable(dlg);
        // Steel, timber and the load point are off, so only the concrete checks can refuse OK.
        dlg.m_bNoSteel = dlg.m_bNoTimber = dlg.m_bNoLoadPoint = true;
        dlg.SetValue(IDC_DM_CONCRETE_GAMMA_C, 1.5);
        dlg.SetValue(IDC_DM_CONCRETE_GAMMA_S, 1.15);
        dlg.SetValue(IDC_DM_CONCRETE_TAN_THETA, 1.0);
        dlg.SetValue(IDC_DM_CONCRETE_EDGE_TOP, 0.05);
        // The bottom distance starts blank, and a blank bottom falls back on each member's own
        // value.
        dlg.SetShown(IDC_DM_CONCRETE_EDGE_BOTTOM, false);
        // Per member: name, height, and its own top and bottom distance. B2 is lower and has the
        // larger own bottom value, so every refused case names B2. For example, with a top of
        // 0.12, B1 takes 0.12 + 0.05 = 0.17 < 0.30, while B2 reaches 0.12 + 0.08 = 0.20.
        dlg.m_concreteMembers = {{"B1", 0.30, 0.05, 0.05}, {"B2", 0.20, 0.05, 0.08}};
        CUiScript script;
        bool refused = false;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_DM_CONCRETE_EDGE_TOP, c.top);
                d.Type(IDC_DM_CONCRETE_EDGE_BOTTOM, c.bottom);
                d.Click(IDOK);
                // A refused OK leaves the dialog open; Cancel then closes it, so DoModal returns
                // IDCANCEL.
                refused = d.IsOpen();
                if (refused)
                    d.Click(IDCANCEL);
            });
        // An answer is queued only when a refusal message is expected; the accepted cases must
        // record no message.
        if (!c.accepted)
            script.AnswerMessageBox(IDOK);
        const int result = dlg.DoModal();
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.top << " " << c.bottom;
        EXPECT_EQ(refused, !c.accepted) << c.top << " " << c.bottom;
        if (!c.accepted)
        {
            ASSERT_EQ(script.Messages().size(), 1);
            EXPECT_TRUE(script.Messages()[0].contains("B2")) << script.Messages()[0].toStdString();
        }
        else
        {
            EXPECT_TRUE(script.Messages().isEmpty());
        }
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

// Without Eurocode 5 members both final deflection limits are disabled;
// without steel members the whole steel area.
TEST_F(DinOenPropMultiDlgTest, AreasWithoutMembersAreDisabled)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    dlg.m_bNoSteel = dlg.m_bNoLoadPoint = true;
    // Without Eurocode 5 members only the two final limits are disabled; the plain deflection
    // limit stays enabled.
    dlg.m_bNoEC5 = true;
    dlg.m_bNoConcrete = true;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_FALSE(d.IsEnabled(IDC_DM_TIMBER_DEFLECTION_FIN));
            EXPECT_FALSE(d.IsEnabled(IDC_DM_TIMBER_DEFLECTION_FIN_NO_G));
            EXPECT_TRUE(d.IsEnabled(IDC_DM_TIMBER_DEFLECTION));
            // Steel inputs, the load point and the concrete controls follow m_bNoSteel,
            // m_bNoLoadPoint and m_bNoConcrete.
            for (int id :
                 {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_GAMMA_M, IDC_DM_STEEL_BUCKLING_VAR, IDC_DM_LOAD_POINT,
                  IDC_DM_LOAD_POINT_VAR, IDC_DM_CONCRETE_DEFAULTS, IDC_DM_CONCRETE_SECOND_ORDER})
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// "Default settings" fills the concrete safety factors and the grade.
TEST_F(DinOenPropMultiDlgTest, ConcreteDefaultSettings)
{
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    // The safety factors and the grade start hidden, so the text seen after the click can only
    // come from the defaults.
    dlg.SetShown(IDC_DM_CONCRETE_GAMMA_C, false);
    dlg.SetShown(IDC_DM_CONCRETE_GAMMA_S, false);
    dlg.m_bShowGrade = false;
    dlg.SetValue(IDC_DM_CONCRETE_TAN_THETA, 1.0);
    dlg.SetValue(IDC_DM_CONCRETE_EDGE_TOP, 0.05);
    dlg.SetValue(IDC_DM_CONCRETE_EDGE_BOTTOM, 0.05);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_DM_CONCRETE_DEFAULTS);
            EXPECT_EQ(d.Text(IDC_DM_CONCRETE_GAMMA_C), "1.5");
            EXPECT_EQ(d.Text(IDC_DM_CONCRETE_GAMMA_S), "1.15");
            EXPECT_EQ(d.Text(IDC_DM_CONCRETE_GRADE), "Bst 550");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The defaults also turn the grade on, so m_bShowGrade comes back true.
    EXPECT_TRUE(dlg.m_bShowGrade);
    EXPECT_EQ(dlg.m_strGrade, CString("Bst 550"));
    EXPECT_DOUBLE_EQ(dlg.GetValue(IDC_DM_CONCRETE_GAMMA_S), 1.15);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

class DinOenPropMultiScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DinOenPropMultiScreens, Dialog)
{
    UseLanguage(GetParam());
    // Picks the suffix of the screenshot name, giving design-multi-de.png or design-multi-en.png.
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CDinOenPropMultiDlg dlg;
    Acceptable(dlg);
    dlg.SetValue(IDC_DM_STEEL_BETA_Y, 0.7);
    dlg.SetShown(IDC_DM_STEEL_BETA_Z, false);
    dlg.SetValue(IDC_DM_STEEL_LK_Y, 2.8);
    dlg.SetValue(IDC_DM_STEEL_DEFLECTION, 300.0);
    dlg.SetValue(IDC_DM_STEEL_GAMMA_M, 1.1);
    dlg.SetSwitch(CDinOenPropMultiDlg::swSteelServiceability, CDinOenPropMultiDlg::kSwitchDiffers);
    dlg.SetSwitch(CDinOenPropMultiDlg::swSteelBuckling, 1);
    dlg.m_nLoadPointChoice = 1;
    dlg.m_nTheoryOrder = 0;
    dlg.m_strGrade = "Bst 550";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("design-multi-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DinOenPropMultiScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

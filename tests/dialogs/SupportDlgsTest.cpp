// The support, several-supports and next-half-hinge dialogs: the spring of
// a constrained degree of freedom is disabled, the undecided state of the
// several-supports dialog keeps each support's kind, negative springs are
// refused.

#include "DialogsTestSupport.h"
#include "dialogs/SupportDlgs.h"
#include "platform/ui/Controls.h"

namespace
{
// Checks RestraintKindFromDialog, which turns a tick state, a spring value and the current kind
// into fixed, elastic or free, and drives the single-support, several-supports and next-half-hinge
// dialogs. In these dialogs a ticked degree of freedom disables its spring edit together with its
// icon, label and unit. The undecided tick of the several-supports dialog disables it too and
// keeps each support's kind, and a negative spring is refused. Cancel leaves the fields as they
// were, and a parametrised suite grabs each dialog in both languages.
QString LangOf(const char* set)
{
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}

void ExpectSpringEnabled(CDialogDriver& d, int edit, int icon, int label, int unit, bool enabled)
{
    for (int id : {edit, icon, label, unit})
        EXPECT_EQ(d.IsEnabled(id), enabled) << id;
}
} // namespace

// A check of 1 gives fixed whatever the spring; 0 gives elastic for a nonzero spring and free for
// 0; 2, the value of BST_INDETERMINATE, keeps the current kind even with a spring.
TEST(RestraintKindFromDialog, CheckedFixedClearSpringOrFreeUndecidedKeeps)
{
    const struct
    {
        int check;
        double spring;
        SupportRestraintKind current;
        SupportRestraintKind expected;
    } cases[] = {
        {1, 5000.0, kRestraintFree, kRestraintFixed},   {1, 0.0, kRestraintElastic, kRestraintFixed},
        {0, 5000.0, kRestraintFixed, kRestraintElastic}, {0, 0.0, kRestraintFixed, kRestraintFree},
        {2, 0.0, kRestraintElastic, kRestraintElastic}, {2, 7.0, kRestraintFixed, kRestraintFixed},
        {2, 7.0, kRestraintFree, kRestraintFree},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestraintKindFromDialog(c.check, c.spring, c.current), c.expected)
            << c.check << " " << c.spring << " " << c.current;
}

class SupportDlgsTest : public DialogsTest
{
};

// m_nX and m_nZ of 1 tick x and z, so the x spring group starts disabled, while the unticked
// rotation keeps its spring enabled; unticking x enables the x spring, and ticking rotation
// disables the rotation spring.
TEST_F(SupportDlgsTest, ConstrainedDegreeOfFreedomDisablesItsSpringUntilUnticked)
{
    CSupport_PropDlg dlg;
    dlg.m_nX = 1;
    dlg.m_nZ = 1;
    dlg.m_nRotation = 0;
    dlg.m_dSpringPhi = 8000.0;
    dlg.m_strName = "S1";
    dlg.m_strNode = "K1";
    dlg.m_strNodeX = " 6.00 m";
    dlg.m_strNodeZ = "-3.00 m";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_SUPPORT_NODE_X), " 6.00 m");
            ExpectSpringEnabled(d, IDC_SUPPORT_SPRING_X, IDC_SUPPORT_ICON_X, IDC_SUPPORT_LABEL_X, IDC_SUPPORT_UNIT_X,
                                false);
            ExpectSpringEnabled(d, IDC_SUPPORT_SPRING_PHI, IDC_SUPPORT_ICON_PHI, IDC_SUPPORT_LABEL_PHI,
                                IDC_SUPPORT_UNIT_PHI, true);
            d.Click(IDC_SUPPORT_FIX_X);
            ExpectSpringEnabled(d, IDC_SUPPORT_SPRING_X, IDC_SUPPORT_ICON_X, IDC_SUPPORT_LABEL_X, IDC_SUPPORT_UNIT_X,
                                true);
            d.Type(IDC_SUPPORT_SPRING_X, "2500");
            d.Click(IDC_SUPPORT_FIX_PHI);
            EXPECT_FALSE(d.IsEnabled(IDC_SUPPORT_SPRING_PHI));
            d.Type(IDC_SUPPORT_ANGLE, "30");
            d.Type(IDC_SUPPORT_NAME, "S7");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // After OK, the ticks read back as 0 for x and 1 for rotation, and the typed spring, angle and
    // name are stored.
    EXPECT_EQ(dlg.m_nX, 0);
    EXPECT_EQ(dlg.m_nZ, 1);
    EXPECT_EQ(dlg.m_nRotation, 1);
    EXPECT_EQ(dlg.m_dSpringX, 2500.0);
    EXPECT_EQ(dlg.m_dAngle, 30.0);
    EXPECT_EQ(dlg.m_strName, "S7");
    // An unticked x with a spring of 2500 gives an elastic restraint although the kind was fixed.
    EXPECT_EQ(RestraintKindFromDialog(dlg.m_nX, dlg.m_dSpringX, kRestraintFixed), kRestraintElastic);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The three dialog classes share the spring ids, so one step works for each: -100 is refused with
// one message and the focus goes back to the spring, and 0 is then accepted.
TEST_F(SupportDlgsTest, NegativeSpringOfAClearDegreeOfFreedomIsRefused)
{
    CSupport_PropDlg one;
    CNextLinkage_PropDlg hinge;
    CSupport_MultiPropDlg several;
    CDialog* dialogs[] = {&one, &hinge, &several};
    for (CDialog* dlg : dialogs)
    {
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_SUPPORT_SPRING_Z, "-100");
                d.Click(IDOK);
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusedId(), IDC_SUPPORT_SPRING_Z);
                d.Type(IDC_SUPPORT_SPRING_Z, "0");
                d.Click(IDOK);
            });
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg->DoModal(), IDOK);
        EXPECT_EQ(script.Messages().size(), 1);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
    EXPECT_EQ(one.m_dSpringZ, 0.0);
    EXPECT_EQ(hinge.m_dSpringZ, 0.0);
    EXPECT_EQ(several.m_dSpringZ, 0.0);
}

// An m_nX of 2 shows the x tick as BST_INDETERMINATE and disables its spring, as a tick would; the
// name list is shown as given, trailing space included.
TEST_F(SupportDlgsTest, UndecidedStateDisablesTheSpringAndKeepsEachSupportsKind)
{
    CSupport_MultiPropDlg dlg;
    dlg.m_strNames = "S1 S2 ";
    dlg.m_nX = 2;
    dlg.m_nZ = 1;
    dlg.m_nRotation = 0;
    dlg.m_dSpringX = 5000.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_SUPPORT_NAME), "S1 S2 ");
            EXPECT_EQ(d.GetCheck(IDC_SUPPORT_FIX_X), BST_INDETERMINATE);
            EXPECT_FALSE(d.IsEnabled(IDC_SUPPORT_SPRING_X));
            EXPECT_FALSE(d.IsEnabled(IDC_SUPPORT_SPRING_Z));
            EXPECT_TRUE(d.IsEnabled(IDC_SUPPORT_SPRING_PHI));
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The undecided state survives OK, so RestraintKindFromDialog returns each support's current
    // kind.
    EXPECT_EQ(dlg.m_nX, BST_INDETERMINATE);
    // One support was fixed in x, the other elastic: both keep their kind.
    EXPECT_EQ(RestraintKindFromDialog(dlg.m_nX, dlg.m_dSpringX, kRestraintFixed), kRestraintFixed);
    EXPECT_EQ(RestraintKindFromDialog(dlg.m_nX, dlg.m_dSpringX, kRestraintElastic), kRestraintElastic);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Clicking the z tick and typing a rotation spring before Cancel leaves m_nZ and m_dSpringPhi as
// they were set before DoModal.
TEST_F(SupportDlgsTest, CancelLeavesTheHalfHingeSettings)
{
    CNextLinkage_PropDlg dlg;
    dlg.m_nX = 1;
    dlg.m_nZ = 1;
    dlg.m_dSpringPhi = 120.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.IsEnabled(IDC_SUPPORT_SPRING_PHI));
            d.Click(IDC_SUPPORT_FIX_Z);
            d.Type(IDC_SUPPORT_SPRING_PHI, "50");
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nZ, 1);
    EXPECT_EQ(dlg.m_dSpringPhi, 120.0);
}

class SupportScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SupportScreens, AllThreeDialogs)
{
    UseLanguage(GetParam());
    const QString lang = LangOf(GetParam());
    CSupport_PropDlg one;
    one.m_nX = 1;
    one.m_nZ = 1;
    one.m_dSpringPhi = 8000.0;
    one.m_strName = "S1";
    one.m_strNode = "1";
    one.m_strNodeX = " 0.00 m";
    one.m_strNodeZ = " 0.00 m";
    CSupport_MultiPropDlg several;
    several.m_strNames = "S1 S2 S3 ";
    several.m_nX = 2;
    several.m_nZ = 1;
    several.m_dSpringPhi = 8000.0;
    CNextLinkage_PropDlg hinge;
    hinge.m_nX = 1;
    hinge.m_nZ = 1;
    CUiScript script;
    // shot makes one step per picture. file is copied into the inner lambda because the outer
    // call's parameter is gone by the time the dialog opens, while lang lives on in the test body.
    const auto shot = [&](const char* file)
    {
        return [&, file](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("%1-%2.png").arg(file, lang))));
            d.Click(IDCANCEL);
        };
    };
    // The steps are queued in the order in which the three DoModal calls below open their dialogs.
    script.OnDialog(shot("support"));
    script.OnDialog(shot("supports-several"));
    script.OnDialog(shot("next-half-hinges"));
    one.DoModal();
    several.DoModal();
    hinge.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SupportScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

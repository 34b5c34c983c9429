// Node, node-move, structure-name and scaling dialogs, driven as a user
// would, on the structures they edit.

#include "DialogsTestSupport.h"
#include "dialogs/NodeStructureDlgs.h"
#include "loads/ConML.h"
#include "tests/loads/StructureFixture.h"

namespace
{
// Coordinates are exchanged with 15 significant digits.
constexpr double kShownTolerance15 = 1e-12;

// Gives the language suffix for screenshot file names; any set other than the German one yields
// "en".
QString LangOf(const char* set)
{
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}

} // namespace

class NodeStructureDlgsTest : public DialogsTest
{
};

TEST_F(NodeStructureDlgsTest, SwitchingTheModeShowsTheStoredPositionNotTheTypedOne)
{
    CNode_PropDlg dlg;
    dlg.m_strName = "K3";
    dlg.m_strReferenceName = "K1";
    dlg.m_strCaption = "Node K3";
    // Mode 0 is absolute; the stored position (6, -3) and the reference K1 at (2, 1) give the
    // relative position (4, -4).
    dlg.m_nMode = 0;
    dlg.m_dX = dlg.m_dAbsX = 6.0;
    dlg.m_dZ = dlg.m_dAbsZ = -3.0;
    dlg.m_dRefX = 2.0;
    dlg.m_dRefZ = 1.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Dialog().GetWindowText(), "Node K3");
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_REF_NAME));
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_SELECT_REF));
            // The typed 100 is thrown away on switching: the relative fields come from the stored
            // position, 6 − 2 = 4 and −3 − 1 = −4.
            d.Type(IDC_NODE_X, "100");
            d.Click(IDC_NODE_RELATIVE);
            EXPECT_NEAR(d.Text(IDC_NODE_X).toDouble(), 4.0, kShownTolerance15);
            EXPECT_NEAR(d.Text(IDC_NODE_Z).toDouble(), -4.0, kShownTolerance15);
            EXPECT_TRUE(d.IsEnabled(IDC_NODE_REF_NAME));
            EXPECT_TRUE(d.IsEnabled(IDC_NODE_SELECT_REF));
            // The typed 7 is likewise lost on switching back, and the absolute fields show the
            // stored (6, -3) again.
            d.Type(IDC_NODE_Z, "7");
            d.Click(IDC_NODE_ABSOLUTE);
            EXPECT_NEAR(d.Text(IDC_NODE_X).toDouble(), 6.0, kShownTolerance15);
            EXPECT_NEAR(d.Text(IDC_NODE_Z).toDouble(), -3.0, kShownTolerance15);
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_SELECT_REF));
            // Only what is typed in the final mode reaches the members on OK: name K9 and X 6.5,
            // while Z keeps -3.
            d.Type(IDC_NODE_NAME, "K9");
            d.Type(IDC_NODE_X, "6.5");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "K9");
    EXPECT_EQ(dlg.m_nMode, 0);
    EXPECT_EQ(dlg.m_dX, 6.5);
    EXPECT_EQ(dlg.m_dZ, -3.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(NodeStructureDlgsTest, ForbiddenRelativeModeKeepsReferenceControlsDisabled)
{
    CNode_PropDlg dlg;
    // Relative mode is forbidden, so the requested mode 1 must be shown as absolute with the
    // reference controls off.
    dlg.m_bRelativeAllowed = false;
    dlg.m_nMode = 1;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_RELATIVE));
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_REF_NAME));
            EXPECT_FALSE(d.IsEnabled(IDC_NODE_SELECT_REF));
            EXPECT_EQ(d.GetCheck(IDC_NODE_ABSOLUTE), 1);
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Even after Cancel m_nMode reads 0, the mode the dialog actually showed.
    EXPECT_EQ(dlg.m_nMode, 0);
}

TEST_F(NodeStructureDlgsTest, SelectEndsWithItsOwnResultAfterReadingTheFields)
{
    CNode_PropDlg dlg;
    dlg.m_nMode = 1;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_NODE_NAME, "A");
            // The select-reference button ends the dialog with its own id as the result, and the
            // fields are still read into the members, so the typed name A is kept.
            d.Click(IDC_NODE_SELECT_REF);
        });
    EXPECT_EQ(dlg.DoModal(), IDC_NODE_SELECT_REF);
    EXPECT_EQ(dlg.m_strName, "A");
}

TEST_F(NodeStructureDlgsTest, MoveAndNameTakeTheirFieldsAnyNumberPasses)
{
    CMoveNodes_Dlg move;
    CSys_PropDlg name;
    name.m_strName = "Halle";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // A comma as decimal separator is accepted: "-1,25" becomes -1.25.
            d.Type(IDC_MOVE_DX, "-1,25");
            d.Type(IDC_MOVE_DZ, "");
            // The empty DZ is refused with a message box and the dialog stays open until DZ is
            // filled.
            d.Click(IDOK); // an empty number is refused
            EXPECT_TRUE(d.IsOpen());
            d.Type(IDC_MOVE_DZ, "3");
            d.Click(IDOK);
        });
    // Answers that one message box; the two handlers are registered in the order the dialogs are
    // run below, move first, then name.
    script.AnswerMessageBox(IDOK);
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_SYS_NAME), "Halle");
            d.Type(IDC_SYS_NAME, "Halle 2");
            d.Click(IDOK);
        });
    EXPECT_EQ(move.DoModal(), IDOK);
    EXPECT_EQ(move.m_dX, -1.25);
    EXPECT_EQ(move.m_dZ, 3.0);
    EXPECT_EQ(name.DoModal(), IDOK);
    EXPECT_EQ(name.m_strName, "Halle 2");
    // One message over both dialogs: the name dialog takes any text without complaint.
    EXPECT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// 6 m × 3 m: nodes at (0, 0), (6, 0), (6, -3), (2, -3).
class ScaleTest : public DialogsTest
{
protected:
    // Nodes are added in the listed order, so GetNodeAt(i) is the i-th pair; the extents are 6
    // wide and 3 high.
    void SetUp() override
    {
        DialogsTest::SetUp();
        StructureBuilder b{sys};
        for (auto [x, z] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, -3.0}, {2.0, -3.0}})
            b.Node("n", x, z);
    }
    CSystem sys{"Frame"};
};

TEST_F(ScaleTest, ProportionalWidthNineGivesHeightFourAndAHalfAndScalesEveryNode)
{
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Both extents show with three decimals.
            EXPECT_EQ(d.Text(IDC_SCALE_INFO), "Actual Width 6.000 m\nActual Height 3.000 m");
            EXPECT_EQ(d.Text(IDC_SCALE_WIDTH).toDouble(), 6.0);
            // Proportional: after typing 9 and moving on to the height, the height is recomputed
            // as 3 · 9/6 = 4.5.
            d.Click(IDC_SCALE_PROPORTIONAL);
            d.Type(IDC_SCALE_WIDTH, "9");
            d.Focus(IDC_SCALE_HEIGHT);
            EXPECT_EQ(d.Text(IDC_SCALE_HEIGHT).toDouble(), 4.5);
            d.Click(IDOK);
        });
    ASSERT_TRUE(RunSysScaleDialog(sys));
    // Both axes scale by 1.5, so (2, -3) goes to (3, -4.5).
    const double expected[4][2] = {{0, 0}, {9, 0}, {9, -4.5}, {3, -4.5}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(sys.GetNodeAt(i)->GetX(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(sys.GetNodeAt(i)->GetZ(), expected[i][1]) << i;
    }
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(ScaleTest, MemberLoadsFollowTheNewMemberLengths)
{
    // A 6 m beam along the bottom with a point load at 2 m: scaled by 1.5 it
    // stands at 3 m of the 9 m beam.
    StructureBuilder b{sys};
    CCrossSection* s = b.Section();
    CMember* beam = b.Member("1", sys.GetNodeAt(0), sys.GetNodeAt(1), s, s, b.Material());
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "LC");
    // A point load at distance 2.0 from the beam's start.
    auto* load = new CLConML(lc, 0, "P", beam, 2.0, 0.0, 10.0, 0.0);
    lc->AddLConML(load);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_SCALE_WIDTH, "9");
            d.Click(IDOK);
        });
    // Not proportional, so only x scales: the beam grows from 6 to 9 and the load moves to 2 · 1.5
    // = 3.
    ASSERT_TRUE(RunSysScaleDialog(sys));
    EXPECT_DOUBLE_EQ(beam->GetLength(), 9.0);
    EXPECT_DOUBLE_EQ(load->GetDist(), 3.0);
    EXPECT_EQ(sys.GetNodeAt(2)->GetZ(), -3.0); // not proportional: the height stays
}

TEST_F(ScaleTest, ZeroOrNegativeExtentIsRefusedAndCancelLeavesTheNodes)
{
    // Both a zero and a negative width are refused; SCOPED_TRACE tags each failure with the typed
    // text.
    for (const char* typed : {"0", "-6"})
    {
        SCOPED_TRACE(typed);
        // A fresh script per value, so Messages counts only this round's box.
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_SCALE_WIDTH, typed);
                d.Click(IDOK);
                EXPECT_TRUE(d.IsOpen());
                // After the refusal the focus is put back on the width field.
                EXPECT_EQ(d.FocusedId(), IDC_SCALE_WIDTH);
                d.Click(IDCANCEL);
            });
        script.AnswerMessageBox(IDOK);
        // Cancel makes RunSysScaleDialog return false, and no node moves.
        EXPECT_FALSE(RunSysScaleDialog(sys));
        EXPECT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(sys.GetNodeAt(1)->GetX(), 6.0);
        EXPECT_EQ(sys.GetNodeAt(2)->GetZ(), -3.0);
    }
}

TEST_F(ScaleTest, StructureWithoutHeightKeepsItsZ)
{
    // Putting nodes 2 and 3 at z = 0 leaves a structure of height 0.
    sys.GetNodeAt(2)->SetZ(0.0);
    sys.GetNodeAt(3)->SetZ(0.0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // With zero height the height field is disabled, and proportional scaling keeps it at
            // 0.
            EXPECT_FALSE(d.IsEnabled(IDC_SCALE_HEIGHT));
            d.Click(IDC_SCALE_PROPORTIONAL);
            d.Type(IDC_SCALE_WIDTH, "12");
            d.Focus(IDOK);
            EXPECT_EQ(d.Text(IDC_SCALE_HEIGHT).toDouble(), 0.0);
            d.Click(IDOK);
        });
    ASSERT_TRUE(RunSysScaleDialog(sys));
    // Width 6 to 12 doubles x, moving node 2 from 6 to 12 while its z stays 0.
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(2)->GetX(), 12.0);
    EXPECT_EQ(sys.GetNodeAt(2)->GetZ(), 0.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

class NodeStructureScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(NodeStructureScreens, AllFourDialogs)
{
    UseLanguage(GetParam());
    const QString lang = LangOf(GetParam());
    CNode_PropDlg node;
    node.m_strName = "K3";
    node.m_strReferenceName = "K1";
    node.m_strCaption = lang == "de" ? "Knoten K3" : "Node K3";
    node.m_nMode = 1;
    node.m_dX = 4.0;
    node.m_dZ = -3.0;
    CMoveNodes_Dlg move;
    CSys_PropDlg name;
    name.m_strName = "Hall";
    CSystem sys{"Frame"};
    StructureBuilder b{sys};
    b.Node("1", 0, 0);
    b.Node("2", 6, -3);
    CUiScript script;
    // shot makes one handler per dialog; file is captured by value because it is the outer call's
    // parameter and ends when shot returns, while lang, captured by reference, lives until the
    // test ends.
    const auto shot = [&](const char* file)
    {
        return [&, file](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("%1-%2.png").arg(file, lang))));
            d.Click(IDCANCEL);
        };
    };
    // Handlers are queued in the order the four dialogs are run below, and each one cancels its
    // dialog after the screenshot.
    script.OnDialog(shot("node"));
    script.OnDialog(shot("move-nodes"));
    script.OnDialog(shot("structure-name"));
    script.OnDialog(shot("structure-scale"));
    node.DoModal();
    move.DoModal();
    name.DoModal();
    RunSysScaleDialog(sys);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, NodeStructureScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

// The load-train generator's dialog: the chain and the train as shown, the
// checks of "Finish", the generation, and pictures in English and German.

#include "DialogsTestSupport.h"
#include "dialogs/LoadTrainDlg.h"
#include "loads/ConML.h"
#include "loads/TrapezML.h"
#include "tests/loads/StructureFixture.h"

namespace
{
// Builds a straight chain along x made of M1 (0 to 4) and M2 (4 to 10), a kind 1 group "Q", and a
// load case "axles" holding two 50 kN global point loads on M1 at 0 and 1.5. Both members and both
// loads are selected.
struct STrainStructure
{
    CSystem sys;
    // b is initialised from sys, so sys must stay declared before it.
    StructureBuilder b{sys};
    CLCGroup* group = nullptr;
    CLoadCase* shown = nullptr;
    CMember* m1 = nullptr;
    CMember* m2 = nullptr;

    STrainStructure()
    {
        CCrossSection* s = b.Section();
        CMaterial* mat = b.Material();
        CNode* n1 = b.Node("1", 0.0, 0.0);
        CNode* n2 = b.Node("2", 4.0, 0.0);
        CNode* n3 = b.Node("3", 10.0, 0.0);
        m1 = b.Member("M1", n1, n2, s, s, mat);
        m2 = b.Member("M2", n2, n3, s, s, mat);
        group = b.LCGroup("Q", 1);
        shown = b.LoadCase(group, "axles");
        for (double x : {0.0, 1.5})
        {
            // Each new load takes the current load count as its index, giving 0 and then 1.
            auto* load = new CGConML(shown, shown->GetGConMLCount(), "", m1, x, 0.0, 50.0, 0.0);
            shown->AddGConML(load);
            load->SetSelected(true);
        }
        m1->SetSelected(true);
        m2->SetSelected(true);
    }
};
} // namespace

class LoadTrainDialog : public DialogsTest
{
};

// A step of 0 is refused. With the step "0,1", an empty name is refused next, and then "Q" is
// refused because it already names a group. For "Crane", the question reports 116 positions: over
// a 10 m chain with a 1.5 m train, positions run from -1.5 to 10, and 11.5 / 0.1 + 1 gives 116,
// which shows "0,1" was read as 0.1. Answering No keeps the dialog open, and a step of 0.5 then
// closes it.
TEST_F(LoadTrainDialog, ShowsChainAndTrainChecksFinishAndGenerates)
{
    STrainStructure t;
    CLoadTrain_Dlg dlg;
    dlg.m_strName = "Crane";
    dlg.SetLoadCase(&t.sys, 0, 0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_LT_CHAIN), "M1 -> M2");
            auto* list = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LT_LOADS));
            ASSERT_EQ(list->GetItemCount(), 2);
            EXPECT_EQ(list->GetItemText(0, 0), CString("     0.000"));
            EXPECT_EQ(list->GetItemText(1, 0), CString("     1.500"));
            EXPECT_EQ(list->GetItemText(0, 1), CString("global con. load: Fx = 0.00 kN, Fz = 50.00 kN, My = 0.00 kNm"));
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Type(IDC_LT_STEP, "0");
            d.Click(IDOK);
            d.Type(IDC_LT_STEP, "0,1");
            d.Type(IDC_LT_NAME, "");
            d.Click(IDOK);
            d.Type(IDC_LT_NAME, "Q");
            d.Click(IDOK);
            d.Type(IDC_LT_NAME, "Crane");
            d.Click(IDOK); // 116 positions: asked, No
            EXPECT_TRUE(d.IsOpen());
            d.Type(IDC_LT_STEP, "0.5");
            d.Click(IDOK);
        });
    // Answers are used in message order: three acknowledgements, then No to the count question.
    for (int answer : {IDOK, IDOK, IDOK, IDNO})
        script.AnswerMessageBox(answer);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 4);
    EXPECT_EQ(script.Messages()[0], "Increment must be greater than zero!");
    EXPECT_EQ(script.Messages()[1], "Please enter a name for the loadcasegroup!");
    EXPECT_EQ(script.Messages()[2], "This name for the loadcasegroup is already used!");
    EXPECT_EQ(script.Messages()[3], "There will be 116 loadcases generated!\nShall I continue?");

    // Generation adds a second group "Crane" with 11.5 / 0.5 + 1 = 24 cases, and the first case is
    // named after its start offset of -1.5 m.
    dlg.GenerateLoadCases(t.sys);
    ASSERT_EQ(t.sys.GetLCGroupCount(), 2u);
    const CLCGroup* made = t.sys.GetLCGroupAt(1);
    EXPECT_EQ(*made->GetName(), CString("Crane"));
    EXPECT_EQ(made->GetLoadCaseCount(), 24);
    EXPECT_EQ(made->GetLoadCasePtr(0)->GetName(), CString("1 ( -1.500m )"));
}

// The selection buttons end the dialog with their own ID.
TEST_F(LoadTrainDialog, NoChainAndAKeptTrainAreShown)
{
    STrainStructure t;
    CLoadTrain_Dlg dlg;
    dlg.SetLoadCase(&t.sys, 0, 0);
    {
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) { d.Click(IDC_LT_LOAD_SELECTION); });
        EXPECT_EQ(dlg.DoModal(), IDC_LT_LOAD_SELECTION);
    }
    // A selected load off the chain: the train of the last opening stays,
    // and the user is told.
    t.m2->SetSelected(false);
    t.shown->AddGConML(new CGConML(t.shown, 2, "", t.m2, 1.0, 0.0, 10.0, 0.0));
    t.shown->GetGConMLPtr(2)->SetSelected(true);
    t.m2->SetSelected(true);
    t.sys.GetMemberAt(0)->SetSelected(false);
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        script.OnDialog(
            [](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_LT_CHAIN), "M2");
                auto* list = static_cast<CListCtrl*>(d.Dialog().GetDlgItem(IDC_LT_LOADS));
                EXPECT_EQ(list->GetItemCount(), 2);
                d.Click(IDCANCEL);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_TRUE(script.Messages()[0].contains("previous load train is kept"));
    }
    // Nothing selected: no chain.
    t.m2->SetSelected(false);
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_LT_CHAIN), "*** No members selected! ***");
            EXPECT_FALSE(d.IsEnabled(IDOK));
            EXPECT_FALSE(d.IsEnabled(IDC_LT_LOAD_SELECTION));
            d.Click(IDC_LT_MEMBER_SELECTION);
        });
    EXPECT_EQ(dlg.DoModal(), IDC_LT_MEMBER_SELECTION);
}

class LoadTrainScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(LoadTrainScreens, Dialog)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    STrainStructure t;
    // Adds a selected trapezoidal load on M1 to the shown case before the dialog opens for the
    // picture.
    auto* q = new CGTrapezML(t.shown, 0, "", t.m1, 0.5, 0.0, 1.0, 0.0, 5.0, 5.0, 0.0, 0.0, 0.0, false);
    t.shown->AddGTrapezML(q);
    q->SetSelected(true);
    CLoadTrain_Dlg dlg;
    dlg.SetLoadCase(&t.sys, 0, 0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("load-train-%1.png").arg(set == RESOURCE_SET_GERMAN ? "de" : "en"))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadTrainScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

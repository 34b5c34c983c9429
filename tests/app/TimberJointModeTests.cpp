// Mode 10 of the graphic view: timber joints removed and members selected by
// clicks, the wizard for a new joint between a selected member and one that
// shares a node with it, the layout a view carries to its next joint, the
// forces taken from the shown load case, the joints' springs in the
// analysis, the one undo step of the mode however it is left, and the
// command offered in German only.

#include "EditModeFixture.h"
#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "dialogs/TimberJointPropSheet.h"
#include "loads/ConNL.h"
#include "model/IQTimberJointCalculation.h"
#include "model/TimberJoint.h"
#include "platform/ui/TestDriver.h"

#include <QApplication>

#include <functional>
#include "results/IQResultsR1.h"

namespace
{
constexpr UINT kTimberJointsCmd = 32973;
constexpr UINT kMembersCmd = 32861;
constexpr int kKindN = 1700;
constexpr int kDiameter = 1019;

// The frame of EditModeFixture in spruce S10, 12/20 cm: member 0 from (0, 0)
// to (4, 0), member 1 from (4, 0) to (8, 0), member 2 from (4, 0) to
// (4, -3), all meeting at (4, 0).
class TimberJointModeTest : public EditModeFixture
{
protected:
    void SetUp() override
    {
        EditModeFixture::SetUp();
        RegisterTimberJointCalculation();
        CCrossSection* s = d.sys.GetMemberAt(0)->GetStartCrossSection();
        s->SetB(0.12);
        s->SetH(0.20);
        CMaterial* m = d.sys.GetMemberAt(0)->GetMaterial();
        m->SetName("Holz: Nadel");
        m->SetQuality("S10");
        d.doc.ResetUndo();
    }
    void TearDown() override
    {
        SetTimberJointCalculation(nullptr);
        EditModeFixture::TearDown();
    }
    CMember* Member(int i) { return d.sys.GetMemberAt(i); }
    // A joint of the structure whose member 1 is `first`.
    CTimberJoint* AddJoint(int first, int second)
    {
        auto* j = new CTimberJoint(&d.sys, static_cast<int>(d.sys.GetTimberJointCount()),
                                   IQTimberJoint::kNormalForceJoint, Member(first), Member(second));
        d.sys.AddTimberJoint(j);
        return j;
    }
    void Click(double x, double z) { MouseDrag(view, Client(x, z), Client(x, z)); }
    void EnterMode()
    {
        view.OnCommand(kTimberJointsCmd, 0);
        ASSERT_EQ(view.GetEditMode(), CTKGrView::modeTimberJoints);
    }
    // The wizard for a new joint: axial force, the given diameter, Finish.
    static CUiScript::DialogStep FinishAxialJoint(const char* diameter, double* shownDiameter = nullptr,
                                                  CString* shownN = nullptr)
    {
        return [=](CDialogDriver& dd) {
            auto* sheet = dynamic_cast<CTimberJointPropSheet*>(&dd.Dialog());
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->GetActiveIndex(), 0);
            dd.Click(kKindN);
            dd.Click(ID_WIZNEXT);
            if (shownDiameter)
                *shownDiameter = dd.Text(kDiameter).toDouble();
            if (shownN)
                *shownN = sheet->GetPage(1)->GetDlgItem(1155)->GetWindowText();
            dd.Type(kDiameter, diameter);
            dd.Click(ID_WIZFINISH);
        };
    }
};
} // namespace

TEST_F(TimberJointModeTest, ClickNearTheJointEndRemovesItElsewhereSelects)
{
    AddJoint(1, 0);   // at member 1's start (4, 0)
    EnterMode();
    // 50 %: only selects.
    Click(6.0, 0.0);
    EXPECT_EQ(d.sys.GetTimberJointCount(), 1u);
    EXPECT_TRUE(Member(1)->GetSelected());
    Click(6.0, 0.0);
    EXPECT_FALSE(Member(1)->GetSelected());
    // Near the joint on member 0, which is not the joint's member 1: selects.
    Click(3.6, 0.0);
    EXPECT_EQ(d.sys.GetTimberJointCount(), 1u);
    EXPECT_TRUE(Member(0)->GetSelected());
    Click(3.6, 0.0);
    // 25 % of member 1 from its start: removes the joint, selects nothing.
    Click(5.0, 0.0);
    EXPECT_EQ(d.sys.GetTimberJointCount(), 0u);
    EXPECT_FALSE(Member(1)->GetSelected());
    EXPECT_TRUE(view.HasUnrecordedTimberJoints());
}

TEST_F(TimberJointModeTest, SelectionRules)
{
    EnterMode();
    Click(2.0, 0.0);
    Click(2.0, 0.0);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    // Two selected: a click selects only the clicked member.
    Member(0)->SetSelected(true);
    Member(2)->SetSelected(true);
    Click(6.0, 0.0);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, true, false}));
    // The one selected member clicked again: deselected.
    Click(6.0, 0.0);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    // A click beside every member clears the selection.
    Member(0)->SetSelected(true);
    Click(7.0, -2.5);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    // A member that shares no node with the selected one: a message, no wizard.
    CNode* a = d.AddNode(6.0, -3.0);
    CNode* b = d.AddNode(8.0, -3.0);
    CMember* apart = new CMember(&d.sys, 3, "4", a, b, Member(0)->GetStartCrossSection(),
                                 Member(0)->GetStartCrossSection(), Member(0)->GetMaterial(), 4, 1.0, CdPoint(),
                                 CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    d.sys.AddMember(apart);
    Member(0)->SetSelected(true);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    Click(7.0, -3.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0].toStdString(), LoadResString(4361).GetString());
    EXPECT_EQ(d.sys.GetTimberJointCount(), 0u);
}

TEST_F(TimberJointModeTest, SecondMemberOpensTheWizardWithTheSelectedAsMemberOne)
{
    EnterMode();
    Click(2.0, 0.0);
    ASSERT_TRUE(Member(0)->GetSelected());
    CUiScript script;
    script.OnDialog(FinishAxialJoint("16"));
    Click(4.0, -1.5);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(d.sys.GetTimberJointCount(), 1u);
    CTimberJoint* j = d.sys.GetTimberJointAt(0);
    EXPECT_EQ(j->GetMember1(), static_cast<IQMember*>(Member(0)));
    EXPECT_EQ(j->GetMember2(), static_cast<IQMember*>(Member(2)));
    EXPECT_EQ(j->GetJointNode(), static_cast<IQNode*>(d.tip));
    EXPECT_DOUBLE_EQ(j->GetJointData()->GetDiameter(), 16.0);

    // A cancelled wizard leaves no joint behind.
    Click(2.0, 0.0);
    Click(2.0, 0.0);
    CUiScript cancel;
    cancel.OnDialog([](CDialogDriver& dd) { dd.Click(IDCANCEL); });
    Click(6.0, 0.0);
    EXPECT_EQ(d.sys.GetTimberJointCount(), 1u);
}

TEST_F(TimberJointModeTest, DiameterCarriedToTheNextJointOfTheSameViewOnly)
{
    CTKGrView other;
    other.SetDocument(&d.doc);
    EnterMode();
    Click(2.0, 0.0);
    double first = 0.0, second = 0.0;
    {
        CUiScript script;
        script.OnDialog(FinishAxialJoint("16", &first));
        Click(6.0, 0.0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    EXPECT_DOUBLE_EQ(first, 12.0);
    EXPECT_DOUBLE_EQ(view.GetJointDiameter(), 16.0);
    EXPECT_DOUBLE_EQ(other.GetJointDiameter(), 12.0);
    Click(2.0, 0.0);
    Click(2.0, 0.0);
    {
        CUiScript script;
        script.OnDialog(FinishAxialJoint("16", &second));
        Click(4.0, -1.5);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    EXPECT_DOUBLE_EQ(second, 16.0);
    EXPECT_EQ(d.sys.GetTimberJointCount(), 2u);
}

TEST_F(TimberJointModeTest, TwoJointsAndLeavingByAnotherModeGiveOneUndoStep)
{
    struct Case
    {
        const char* how;
        std::function<void(CTKGrView&)> leave;
    };
    const Case cases[] = {{"members mode", [](CTKGrView& v) { v.OnCommand(kMembersCmd, 0); }},
                          {"own command", [](CTKGrView& v) { v.OnCommand(kTimberJointsCmd, 0); }},
                          {"select mode", [](CTKGrView& v) { v.OnModeSelect(); }}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        d.doc.ResetUndo();
        EnterMode();
        const int before = d.doc.GetUndoSnapshotCount();
        Click(2.0, 0.0);   // member 0 stays selected for both joints
        for (double z : {0.0, -1.5})
        {
            CUiScript script;
            script.OnDialog(FinishAxialJoint("12"));
            Click(z == 0.0 ? 6.0 : 4.0, z);
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
        ASSERT_EQ(d.sys.GetTimberJointCount(), 2u);
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), before);
        c.leave(view);
        EXPECT_NE(view.GetEditMode(), CTKGrView::modeTimberJoints);
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), before + 1);
        EXPECT_TRUE(d.doc.IsModified());
        d.doc.OnEditUndo();
        EXPECT_EQ(d.doc.GetSystem().GetTimberJointCount(), 0u);
    }
    // Leaving without a change records nothing.
    d.doc.ResetUndo();
    EnterMode();
    view.OnCommand(kTimberJointsCmd, 0);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

TEST_F(TimberJointModeTest, ForcesOfTheShownLoadCaseAndTheSpringsInTheAnalysis)
{
    // A horizontal pull at the far end of members 0 and 1.
    CLoadCase* lc = d.LoadCase(0, 0);
    lc->AddConNL(new CConNL(lc, 0, "H", d.sys.GetNodeAt(2), 10.0, 0.0, 0.0));
    d.doc.ResetUndo();
    view.ShowLoadCase(&d.sys, 0, 0, true);
    const double before = lc->GetR1(1.0)->GetNodeR1(2)->GetU();
    EnterMode();
    Click(2.0, 0.0);
    CString shownN;
    CUiScript script;
    script.OnDialog(FinishAxialJoint("16", nullptr, &shownN));
    Click(6.0, 0.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(d.sys.GetTimberJointCount(), 1u);
    // Member 0's force at its end (the joint node): N = 10 kN.
    EXPECT_EQ(shownN, CString("10"));
    const CTimberJointR1* r = d.sys.GetTimberJointAt(0)->CalcResults();
    ASSERT_EQ(r->GetErrorCode(), CTimberJointR1::kNoError);
    const double kN = r->GetStiffnessN();
    ASSERT_GT(kN, 0.0);
    view.OnCommand(kTimberJointsCmd, 0);
    // The axial spring at the end of member 0 adds H / kN.
    const double after = lc->GetR1(1.0)->GetNodeR1(2)->GetU();
    EXPECT_NEAR(std::fabs(after) - std::fabs(before), 10.0 / kN, 1e-9 * 10.0 / kN + 1e-12);
}

TEST_F(TimberJointModeTest, CommandOfferedInGermanOnly)
{
    for (const char* language : {"Deutsch", "English", "Chinese"})
    {
        CTKGrView::SEnvironment env;
        env.language = [language] { return CString(language); };
        CTKGrView::SetEnvironment(env);
        CCmdUI ui(kTimberJointsCmd);
        ASSERT_TRUE(view.OnUpdateCommandUI(&ui));
        EXPECT_EQ(ui.m_enabled, std::string(language) == "Deutsch") << language;
    }
}

TEST(TimberJointModeFrame, UndoRecordsTheModeFirst)
{
    CantileverDocument doc;
    RegisterTimberJointCalculation();
    CNode* right = doc.AddNode(8, 0);
    CMember* m0 = doc.sys.GetMemberAt(0);
    auto* m1 = new CMember(&doc.sys, 1, "2", doc.tip, right, m0->GetStartCrossSection(), m0->GetStartCrossSection(),
                           m0->GetMaterial(), 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0);
    doc.sys.AddMember(m1);
    doc.sys.AddTimberJoint(new CTimberJoint(&doc.sys, 0, IQTimberJoint::kNormalForceJoint, m1, m0));
    doc.doc.ResetUndo();
    {
        CChildFrame frame(&doc.doc);
        ASSERT_TRUE(frame.Create(nullptr));
        frame.GetWidget()->resize(1000, 800);
        frame.GetWidget()->show();
        QApplication::processEvents();
        frame.InitialUpdateFrame();
        CTKGrView& view = frame.GetGrView(0);
        view.ZoomFullAndNotify();
        view.OnCommand(kTimberJointsCmd, 0);
        ASSERT_EQ(view.GetEditMode(), CTKGrView::modeTimberJoints);
        // 25 % along member 1 from the joint's node: the joint goes.
        const CPoint p = ClientPoint(view, 5.0, 0.0);
        MouseDrag(view, p, p);
        ASSERT_EQ(doc.sys.GetTimberJointCount(), 0u);
        // Undo first records the mode's removal, then takes it back.
        frame.OnCommand(57643, 0);
        EXPECT_EQ(doc.sys.GetTimberJointCount(), 1u);
        EXPECT_FALSE(view.HasUnrecordedTimberJoints());
    }
    SetTimberJointCalculation(nullptr);
}

namespace
{
struct TimberJointModeProgram : ProgramWithDatabaseFixture
{
    TimberJointModeProgram() : ProgramWithDatabaseFixture("") {}
    CChildFrame* frame = nullptr;
    CTKDoc* doc = nullptr;

    // A new document with members 0 (0, 0)-(4, 0) and 1 (4, 0)-(8, 0) and
    // a joint whose member 1 is member 1; view 0 in mode 10.
    void Open()
    {
        RegisterTimberJointCalculation();
        Start("Deutsch");
        frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetDocument();
        CSystem& sys = doc->GetSystem();
        CNode* n[3];
        for (int i = 0; i < 3; ++i)
        {
            n[i] = new CNode(&sys, i, CString::Formatted("%d", i + 1), 4.0 * i, 0.0);
            sys.AddNode(n[i]);
        }
        CCrossSection* s = sys.GetCrossSectionAt(0);
        CMaterial* m = sys.GetMaterialAt(0);
        CMember* members[2];
        for (int i = 0; i < 2; ++i)
        {
            members[i] = new CMember(&sys, i, CString::Formatted("%d", i + 1), n[i], n[i + 1], s, s, m, 4, 1.0,
                                     CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            sys.AddMember(members[i]);
        }
        sys.AddTimberJoint(new CTimberJoint(&sys, 0, IQTimberJoint::kNormalForceJoint, members[1], members[0]));
        doc->ResetUndo();
        doc->SetModifiedFlag(false);
        doc->UpdateAllViews();
        QApplication::processEvents();
        CTKGrView& view = frame->GetGrView(0);
        view.ZoomFullAndNotify();
        view.OnCommand(kTimberJointsCmd, 0);
        ASSERT_EQ(view.GetEditMode(), CTKGrView::modeTimberJoints);
        const CPoint p = ClientPoint(view, 5.0, 0.0);
        MouseDrag(view, p, p);
        ASSERT_EQ(sys.GetTimberJointCount(), 0u);
        ASSERT_TRUE(view.HasUnrecordedTimberJoints());
    }
    void TearDown() override
    {
        SetTimberJointCalculation(nullptr);
        ProgramWithDatabaseFixture::TearDown();
    }
};
} // namespace

TEST_F(TimberJointModeProgram, SavingRecordsTheModeAndSavesTheJoints)
{
    Open();
    const std::filesystem::path file = dir / "joints.tkf";
    ui.AnswerSaveFile(file.c_str());
    ASSERT_TRUE(app->SaveDocument(doc, false));
    EXPECT_FALSE(frame->GetGrView(0).HasUnrecordedTimberJoints());
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 2);
    EXPECT_FALSE(doc->IsModified());
    CTKDoc reread;
    reread.ReadFile(file.c_str());
    EXPECT_EQ(reread.GetSystem().GetTimberJointCount(), 0u);
    EXPECT_EQ(reread.GetSystem().GetMemberCount(), 2u);
}

TEST_F(TimberJointModeProgram, ClosingAsksToSaveTheModesChanges)
{
    Open();
    // Not yet an undo step, but closing records it: the document is modified
    // and the question to save comes.
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(app->CloseFrame(frame));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 2);
    ASSERT_EQ(ui.GetMessages().size(), 1u);
}

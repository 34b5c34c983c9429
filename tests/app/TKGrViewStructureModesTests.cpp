// The member, support and hinge modes of the graphic view driven with the
// mouse through its widget on a frame of three members: what each click
// makes of the structure, the undo steps it takes, and the dialogs its
// right button opens.

#include "app/TKGrView.h"

#include "EditModeFixture.h"
#include "dialogs/MemberModeDlgs.h"
#include "dialogs/Member_PropDlg.h"
#include "dialogs/SupportDlgs.h"
#include "loads/HingeEdit.h"
#include "loads/SupportEdit.h"
#include "model/Linkage.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/TestDriver.h"
#include "results/LoadCaseR1.h"

#include <cmath>

namespace
{
constexpr UINT ID_MEMBERS = 32861, ID_POLYGON = 32920, ID_SPLIT = 32900, ID_SUPPORTS = 32860;
constexpr UINT ID_FULL_HINGES = 32865, ID_PIN_HINGES = 32962, ID_HALF_HINGES = 32866;

class StructureModesTest : public EditModeFixture
{
protected:
    CSystem& sys = d.sys;
    int Undo() const { return d.doc.GetUndoSnapshotCount(); }
    void Click(double x, double z, UINT flags = 0) { MouseDrag(view, Client(x, z), Client(x, z), flags, 0); }
    void Right(double x, double z) { MouseRightDown(view, Client(x, z)); }
    void Mode(UINT id) { ASSERT_TRUE(view.OnCommand(id, 0)) << id; }
    // The template id of the dialog the driver sees.
    static UINT DialogId(CDialogDriver& dr) { return static_cast<CDialog&>(dr.Dialog()).GetTemplateId(); }
};
} // namespace

// Mode 3: node after node makes a chain of members, one undo step each;
// a repeated or zero-length member is refused and the chain goes on.
TEST_F(StructureModesTest, MemberChainFromNodeToNode)
{
    Mode(ID_MEMBERS);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeMembers);
    Click(8, 0);
    EXPECT_EQ(view.GetMemberStep(), 2);
    Click(4, -3);
    Click(4, -3); // the same node again: nothing
    Click(0, 0);
    ASSERT_EQ(sys.GetMemberCount(), 5u);
    EXPECT_EQ(Undo(), 3);
    const CMember* a = sys.GetMemberAt(3);
    CMember* b = sys.GetMemberAt(4);
    EXPECT_EQ(a->GetName(), CString("4"));
    EXPECT_EQ(a->GetStartNode(), sys.GetNodeAt(2));
    EXPECT_EQ(a->GetEndNode(), sys.GetNodeAt(3));
    EXPECT_EQ(b->GetName(), CString("5"));
    EXPECT_EQ(b->GetEndNode(), sys.GetNodeAt(0));
    EXPECT_DOUBLE_EQ(b->GetCableLength(), 5.0);
    EXPECT_EQ(b->GetPartsNumber(), 10);
    EXPECT_EQ(view.GetMemberStep(), 2);
    EXPECT_NE(view.GetRubberLine(), CRect(0, 0, 0, 0));
    // A member that exists (from either end) is refused.
    Click(4, 0);
    EXPECT_EQ(sys.GetMemberCount(), 5u);
    Right(1, 1);
    EXPECT_EQ(view.GetMemberStep(), 0);
    Click(4, 0);
    Click(0, 0);
    EXPECT_EQ(sys.GetMemberCount(), 5u);
    EXPECT_EQ(Undo(), 3);
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    // Undo removes the last member again.
    d.doc.OnEditUndo();
    EXPECT_EQ(d.doc.GetSystem().GetMemberCount(), 4u);
}

// Mode 3 in empty space starts a selection box instead of a member.
TEST_F(StructureModesTest, MemberModeBoxSelectsMembers)
{
    Mode(ID_MEMBERS);
    MouseDrag(view, Client(7, 1), Client(5, -1));
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(view.GetMemberStep(), 0);
    EXPECT_EQ(sys.GetMemberCount(), 3u);
    EXPECT_EQ(Undo(), 1);
}

// A right click on a member opens its property dialog; with members
// selected, on a selected member the dialog for all of them.
TEST_F(StructureModesTest, RightClickOpensTheMemberDialogs)
{
    Mode(ID_MEMBERS);
    std::vector<UINT> opened;
    {
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dr) {
            opened.push_back(DialogId(dr));
            dr.Type(1165, "7"); // parts
            dr.Click(IDOK);
        });
        Right(6, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    EXPECT_EQ(sys.GetMemberAt(1)->GetPartsNumber(), 7);
    EXPECT_EQ(view.GetMemberDefaults().parts, 7);
    EXPECT_EQ(Undo(), 2);

    MouseDrag(view, Client(9, 1), Client(-1, -1)); // select all three
    {
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dr) {
            opened.push_back(DialogId(dr));
            dr.Click(IDCANCEL);
        });
        Right(2, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(opened[1], IDD_MEMBERS_PROPERTIES);
    EXPECT_EQ(Undo(), 2);
    // A right click on an unselected member with a selection only clears it.
    Click(4, -1.5, MK_SHIFT);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, true, false}));
    Right(4, -1.5);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
}

// Mode 4: clicks in empty space make nodes and members; a click near a node
// reuses it; with the grid shown the points snap to grid points.
TEST_F(StructureModesTest, PolygonMakesNodesWhereThereAreNone)
{
    Mode(ID_POLYGON);
    Click(8, 0);     // the existing node
    EXPECT_EQ(view.GetPolygonStep(), 2);
    Click(8, -3);
    Click(6, -3);
    Click(6, -3); // the same point: nothing
    Right(2, 2);
    EXPECT_EQ(view.GetPolygonStep(), 0);
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    ASSERT_EQ(sys.GetMemberCount(), 5u);
    EXPECT_EQ(sys.GetMemberAt(3)->GetStartNode(), sys.GetNodeAt(2));
    EXPECT_EQ(sys.GetNodeAt(4)->GetName(), CString("5"));
    EXPECT_EQ(Undo(), 3);

    ASSERT_TRUE(view.OnCommand(TKGrCmd::Grid, 0));
    ASSERT_TRUE(view.IsShowGrid());
    Click(2.1, -2.1);
    Click(0.2, -1.9);
    ASSERT_EQ(sys.GetMemberCount(), 6u);
    const IQMember* m = sys.GetMemberAt(5);
    EXPECT_EQ(m->GetStartNode()->GetX(), 2.0);
    EXPECT_EQ(m->GetStartNode()->GetZ(), -2.0);
    EXPECT_EQ(m->GetEndNode()->GetX(), 0.0);
    EXPECT_EQ(m->GetEndNode()->GetZ(), -2.0);
}

// Mode 9: the number of parts from dialog 377, a click divides the member;
// a member of two sections is refused with one message naming it.
TEST_F(StructureModesTest, SplitIntoTheNumberOfPartsOfTheDialog)
{
    Mode(ID_SPLIT);
    {
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dr) {
            EXPECT_EQ(DialogId(dr), IDD_MEMBER_SPLIT);
            EXPECT_EQ(dr.Text(IDC_MEMBER_SPLIT_PARTS), "2");
            dr.Type(IDC_MEMBER_SPLIT_PARTS, "4");
            dr.Click(IDOK);
        });
        Right(2, 2);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    EXPECT_EQ(view.GetSplitParts(), 4);
    Click(6, 0);
    ASSERT_EQ(sys.GetMemberCount(), 6u);
    for (int i : {1, 3, 4, 5})
        EXPECT_NEAR(sys.GetMemberAt(i)->GetLength(), 1.0, 1e-12) << i;
    EXPECT_EQ(Undo(), 2);

    // Member 2 gets a second section: a message and no division, no undo step.
    auto* other = new CCrossSection(&sys, static_cast<int>(sys.GetCrossSectionCount()), 0.01, 1e-4, "X", "1", 9, 0);
    sys.AddCrossSection(other);
    sys.GetMemberAt(2)->SetEndCrossSection(other);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    Click(4, -1.5);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("Member 3 ")) << script.Messages()[0].toStdString();
    EXPECT_EQ(sys.GetMemberCount(), 6u);
    EXPECT_EQ(Undo(), 2);
}

// Mode 5: a click adds a pinned support, a second click removes it; the
// support dialog refuses another support's name and writes the template.
TEST_F(StructureModesTest, SupportClicksAndTheSupportDialog)
{
    Mode(ID_SUPPORTS);
    Click(8, 0);
    ASSERT_EQ(sys.GetSupportCount(), 2u);
    EXPECT_EQ(sys.GetSupportAt(1)->GetName(), CString("1"));
    EXPECT_EQ(sys.GetSupportAt(1)->GetRestraintPhiY(), kRestraintFree);
    Click(8, 0);
    EXPECT_EQ(sys.GetSupportCount(), 1u);
    Click(8, 0);
    EXPECT_EQ(Undo(), 4);

    int shown = 0;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& dr) {
        ++shown;
        EXPECT_EQ(DialogId(dr), IDD_SUPPORT_PROP);
        dr.Type(IDC_SUPPORT_NAME, "S1"); // the other support's name
        dr.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialog([&](CDialogDriver& dr) {
        ++shown;
        EXPECT_EQ(dr.Text(IDC_SUPPORT_NAME), "S1"); // the entered values again
        dr.Type(IDC_SUPPORT_NAME, "B");
        dr.Click(IDC_SUPPORT_FIX_PHI);
        dr.Click(IDOK);
    });
    Right(8, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Support name already used!");
    EXPECT_EQ(sys.GetSupportAt(1)->GetName(), CString("B"));
    EXPECT_EQ(sys.GetSupportAt(1)->GetRestraintPhiY(), kRestraintFixed);
    EXPECT_EQ(view.GetSupportTemplate().nPhi, kRestraintFixed);
    EXPECT_EQ(Undo(), 5);
    // The next support is clamped like the last one edited.
    Click(4, -3);
    ASSERT_EQ(sys.GetSupportCount(), 3u);
    EXPECT_EQ(sys.GetSupportAt(2)->GetRestraintPhiY(), kRestraintFixed);
}

// Mode 5 with a selection: boxes select points with their supports;
// a click on the unsupported one supports both, updating the existing
// support in place; dialog 180 shows a differing direction undecided.
TEST_F(StructureModesTest, SupportSelectionAndTheSeveralSupportsDialog)
{
    Mode(ID_SUPPORTS);
    CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&d.sys, g, "LC", 1.0, false, false);
    g->AddLoadCase(lc);
    lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "s", d.support, 0.0, 0.01, 0.0));
    MouseDrag(view, Client(-0.5, 0.5), Client(0.5, -0.5));
    MouseDrag(view, Client(7.5, 0.5), Client(8.5, -0.5), MK_SHIFT);
    EXPECT_TRUE(d.support->GetSelected());
    EXPECT_EQ(SelectedNodes(), 2);
    EXPECT_EQ(Undo(), 1);
    Click(8, 0);
    ASSERT_EQ(sys.GetSupportCount(), 2u);
    EXPECT_EQ(sys.GetSupportAt(0), d.support);
    EXPECT_EQ(d.support->GetRestraintPhiY(), kRestraintFree); // the template's pin, in place
    EXPECT_EQ(lc->GetSuppSettlementSLCount(), 1);
    EXPECT_TRUE(sys.GetSupportAt(1)->GetSelected());
    EXPECT_EQ(Undo(), 2);

    d.support->SetRestraintPhiY(kRestraintFixed);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& dr) {
        EXPECT_EQ(DialogId(dr), IDD_SUPPORT_MULTI_PROP);
        EXPECT_EQ(dr.Text(IDC_SUPPORT_NAME), "S1 1 ");
        EXPECT_EQ(dr.GetCheck(IDC_SUPPORT_FIX_X), 1);
        EXPECT_EQ(dr.GetCheck(IDC_SUPPORT_FIX_PHI), 2);
        dr.Click(IDC_SUPPORT_FIX_X); // off: X free
        dr.Click(IDOK);
    });
    Right(8, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(d.support->GetRestraintX(), kRestraintFree);
    EXPECT_EQ(d.support->GetRestraintPhiY(), kRestraintFixed);
    EXPECT_EQ(sys.GetSupportAt(1)->GetRestraintPhiY(), kRestraintFree);
    EXPECT_EQ(Undo(), 3);
}

// Mode 8: a click at 29 % of a member acts on its start node, at 50 % on
// nothing, at 71 % on its end node; a second click removes the half hinge.
TEST_F(StructureModesTest, HalfHingeByTheClickAlongTheMember)
{
    Mode(ID_HALF_HINGES);
    Click(0.5 * 4, 0); // member 0 at 50 %
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    Click(0.71 * 4, 0); // member 0's end at the three-member node
    ASSERT_EQ(sys.GetNodeCount(), 5u);
    EXPECT_EQ(sys.GetMemberAt(0)->GetEndNode(), sys.GetNodeAt(4));
    EXPECT_EQ(sys.GetLinkageCount(), 1u);
    Click(4 + 0.29 * 4, 0); // member 1's start at the same point
    EXPECT_EQ(sys.GetNodeCount(), 6u);
    EXPECT_EQ(sys.GetMemberAt(1)->GetStartNode(), sys.GetNodeAt(5));
    EXPECT_EQ(Undo(), 3);
    Click(0.71 * 4, 0);
    EXPECT_EQ(sys.GetNodeCount(), 5u);
    EXPECT_EQ(sys.GetMemberAt(0)->GetEndNode(), d.tip);
    EXPECT_EQ(Undo(), 4);
    // A free member end (start of member 0 at the support) changes nothing.
    Click(0.2 * 4, 0);
    EXPECT_EQ(Undo(), 4);
}

// Mode 8's right button in empty space edits the template of the next half
// hinges (dialog 376); on a node it only tells that hinges have no
// properties to edit.
TEST_F(StructureModesTest, HalfHingeTemplateFromItsDialog)
{
    Mode(ID_HALF_HINGES);
    CUiScript script;
    script.OnDialog([&](CDialogDriver& dr) {
        EXPECT_EQ(DialogId(dr), IDD_NEXT_LINKAGE_PROP);
        EXPECT_EQ(dr.GetCheck(IDC_SUPPORT_FIX_X), 1);
        EXPECT_EQ(dr.GetCheck(IDC_SUPPORT_FIX_PHI), 0);
        dr.Type(IDC_SUPPORT_SPRING_PHI, "1000");
        dr.Click(IDOK);
    });
    Right(2, 2);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    const SLinkageTemplate t = view.GetLinkageTemplate();
    EXPECT_EQ(t.nPhi, kRestraintElastic);
    EXPECT_EQ(t.dSpringPhi, 1000.0);
    Click(0.8 * 4, 0);
    ASSERT_EQ(sys.GetLinkageCount(), 1u);
    EXPECT_EQ(sys.GetLinkageAt(0)->GetRestraintPhiY(), kRestraintElastic);
    EXPECT_EQ(sys.GetLinkageAt(0)->GetSpringPhiY(), 1000.0);

    CUiScript box;
    box.AnswerMessageBox(IDOK);
    Right(8, 0);
    ASSERT_EQ(box.Messages().size(), 1);
    EXPECT_EQ(box.Messages()[0], "Properties of hinges");
}

// Mode 7 leaves a node of three members alone and pairs the members of a
// crossing of four; mode 6 on a selected node acts on every selected node.
TEST_F(StructureModesTest, PinJointedAndFullHingesByClick)
{
    Mode(ID_PIN_HINGES);
    Click(4, 0);
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(Undo(), 1);
    CNode* below = d.AddNode(4, 3);
    d.sys.AddMember(new CMember(&d.sys, 3, "4", d.tip, below, sys.GetMemberAt(0)->GetStartCrossSection(),
                                sys.GetMemberAt(0)->GetStartCrossSection(), sys.GetMemberAt(0)->GetMaterial(), 4, 1.0,
                                CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Click(4, 0);
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    EXPECT_EQ(sys.GetLinkageCount(), 1u);
    EXPECT_EQ(d.tip->GetMemberCount(), 2u);
    EXPECT_EQ(Undo(), 2);
    Click(4, 0); // the point holds two nodes: the hinge goes
    EXPECT_EQ(sys.GetNodeCount(), 5u);
    EXPECT_EQ(d.tip->GetMemberCount(), 4u);
    EXPECT_EQ(Undo(), 3);

    Mode(ID_FULL_HINGES);
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeFullHinges);
    CUiScript box;
    box.AnswerMessageBox(IDOK);
    Right(4, 0);
    ASSERT_EQ(box.Messages().size(), 1);
    EXPECT_EQ(box.Messages()[0], "Properties of hinges cannot be changed by now");
    Click(4, 0, MK_SHIFT);
    Click(0, 0, MK_SHIFT);
    Click(4, 0);
    // Four members at the tip: three new nodes; the support node has one member.
    EXPECT_EQ(sys.GetNodeCount(), 8u);
    EXPECT_EQ(sys.GetLinkageCount(), 3u);
    EXPECT_EQ(Undo(), 4);
}

namespace
{
// A continuous beam 4 m + 6 m on three pinned supports under q = 10 kN/m:
// the support moment at the middle is q (a³ + b³) / (8 (a + b)) = 35 kNm.
class ContinuousBeamTest : public StructureModesTest
{
protected:
    CLoadCase* lc = nullptr;
    void SetUp() override
    {
        StructureModesTest::SetUp();
        sys.RemoveMember(2);
        sys.RemoveMember(1);
        sys.RemoveNode(3);
        sys.GetNodeAt(2)->SetX(10.0);
        CMember* m0 = sys.GetMemberAt(0);
        auto* m1 = new CMember(&sys, 1, "2", d.tip, sys.GetNodeAt(2), m0->GetStartCrossSection(),
                               m0->GetStartCrossSection(), m0->GetMaterial(), 4, 1.0, CdPoint(), CdPoint(), true,
                               false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m1);
        d.support->SetRestraintPhiY(kRestraintFree);
        sys.AddSupport(new CSupport(&sys, 1, "S2", d.tip, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 2, "S3", sys.GetNodeAt(2), 1, 1, 0, 0, 0, 0, 0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "q", 1.0, false, false);
        g->AddLoadCase(lc);
        const double down = std::acos(0.0);
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m0, 0, 0, 4, 0, 10, 10, 0, 0, down, true));
        lc->AddLTrapezML(new CLTrapezML(lc, 1, "q", m1, 0, 0, 6, 0, 10, 10, 0, 0, down, true));
        d.doc.ResetUndo();
        view.ZoomFullAndNotify();
    }
    double SupportMoment()
    {
        const IQLoadCaseR1* r = lc->GetR1(1.0);
        EXPECT_EQ(r->GetStatus(), 0);
        const IQMemberR1* mr = r->GetMemberR1(0);
        const IQSampleR1* end = nullptr;
        for (POSITION pos = mr->GetHeadPosition(); pos;)
            end = mr->GetNextSample(pos);
        return end->GetM();
    }
};
} // namespace

TEST_F(ContinuousBeamTest, FullHingeAtTheMiddleSupportByClickAndBack)
{
    const double tol = 1e-9 * 35.0;
    EXPECT_NEAR(std::fabs(SupportMoment()), 35.0, tol);
    Mode(ID_FULL_HINGES);
    Click(4, 0);
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(Undo(), 2);
    EXPECT_NEAR(SupportMoment(), 0.0, tol);
    Click(4, 0);
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(Undo(), 3);
    EXPECT_NEAR(std::fabs(SupportMoment()), 35.0, tol);
}

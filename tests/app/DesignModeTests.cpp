// The design mode of the graphic view: its command, the left-button gestures
// (click, box, Shift/Ctrl), the right button, and a design-mode picture of a
// structure of DIN 18800 ties in the running program.

#include "BeamViewFixture.h"
#include "EditModeFixture.h"

#include "dialogs/Member_PropDlg.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "platform/ui/TestDriver.h"
#include "tests/draw/DesignStructure.h"

#include <filesystem>

namespace
{
constexpr UINT kDesignCmd = 32894;

// The frame of EditModeFixture: member 0 (0, 0)-(4, 0), member 1 (4, 0)-(8, 0),
// member 2 (4, 0)-(4, -3).
class DesignGestures : public EditModeFixture
{
protected:
    int group = 0;

    void SetUp() override
    {
        EditModeFixture::SetUp();
        CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        g->AddLoadCase(new CLoadCase(&d.sys, g, "L", 1.0, false, false));
        group = static_cast<int>(d.sys.GetLCGroupCount()) - 1;
        d.doc.ResetUndo();
        ASSERT_TRUE(view.OnCommand(kDesignCmd, 0));
        ASSERT_EQ(view.GetEditMode(), CTKGrView::modeDesign);
    }
    void ShowLoadCase() { view.ShowLoadCase(&d.sys, group, 0, true); }
    void Select(std::array<bool, 3> s)
    {
        for (int i = 0; i < 3; ++i)
            d.sys.GetMemberAt(i)->GetSelected() = s[static_cast<size_t>(i)];
    }
    // A press at `from` and a release at `to` (client pixels).
    void Gesture(CPoint from, CPoint to, UINT flags = 0) { MouseDrag(view, from, to, flags, 2); }
    void Click(double x, double z, UINT flags = 0) { Gesture(Client(x, z), Client(x, z), flags); }
};
} // namespace

TEST_F(DesignGestures, CommandEntersAndLeavesTheModeWithItsSwitches)
{
    const SDisplayOptions& o = *view.GetDisplayOptions();
    EXPECT_TRUE(o.bDesign);
    EXPECT_TRUE(o.bDesignValues);
    EXPECT_TRUE(o.bCrossSections);
    EXPECT_FALSE(o.bShow1);
    ASSERT_TRUE(view.OnCommand(kDesignCmd, 0));
    EXPECT_EQ(view.GetEditMode(), CTKGrView::modeSelect);
    EXPECT_FALSE(view.GetDisplayOptions()->bDesign);
    EXPECT_TRUE(view.GetDisplayOptions()->bShow1);
    // The command is mapped, and no longer among the commands still to come.
    int count = 0;
    const UINT* pending = CTKGrView::GetPendingEditCommands(&count);
    EXPECT_EQ(std::find(pending, pending + count, kDesignCmd), pending + count);
    EXPECT_TRUE(view.HasCommand(kDesignCmd));
}

// Press and release less than 3 pixels apart in x and in y are a click;
// otherwise a box toggles the members in it, crossing ones too when it was
// drawn from right to left.
TEST_F(DesignGestures, ClicksAndBoxes)
{
    ShowLoadCase();
    const CPoint mid1 = Client(6, 0);
    const CPoint onMember2 = Client(4, -2);
    struct Case
    {
        const char* what;
        CPoint from, to;
        UINT flags;
        std::array<bool, 3> before, after;
    };
    const Case cases[] = {
        // 2 px apart with Shift: a click, which toggles member 1.
        {"2 px click", mid1, CPoint(mid1.x + 2, mid1.y + 2), MK_SHIFT, {false, false, false}, {false, true, false}},
        {"Ctrl click", mid1, mid1, MK_CONTROL, {false, true, true}, {false, false, true}},
        // 3 px from left to right: a box holding no member wholly.
        {"3 px box", CPoint(mid1.x - 1, mid1.y - 1), CPoint(mid1.x + 2, mid1.y + 2), MK_SHIFT,
         {false, false, false}, {false, false, false}},
        // 3 px from right to left: the box crosses member 1.
        {"3 px box crossing", CPoint(mid1.x + 2, mid1.y - 1), CPoint(mid1.x - 1, mid1.y + 2), MK_SHIFT,
         {false, false, false}, {false, true, false}},
        // Around member 1 only; from right to left it crosses members 0 and 2 too.
        {"box left to right", Client(3.5, 0.5), Client(8.5, -0.5), 0, {false, false, false}, {false, true, false}},
        {"box right to left", Client(8.5, 0.5), Client(3.5, -0.5), 0, {false, false, false}, {true, true, true}},
        // A drag started on a member keeps the selection and toggles the box.
        // (The press lies 4 px beside member 2, within the pick box.)
        {"box from a member", CPoint(onMember2.x - 4, onMember2.y), Client(8.5, 0.5), 0, {true, true, false},
         {true, false, false}},
        // Shift with a box keeps the selection outside it.
        {"shift box", Client(3.5, 0.5), Client(8.5, -0.5), MK_SHIFT, {true, false, true}, {true, true, true}},
    };
    for (const Case& c : cases)
    {
        Select(c.before);
        Gesture(c.from, c.to, c.flags);
        EXPECT_EQ(Members(), c.after) << c.what;
        EXPECT_EQ(view.GetDesignDrag(), 0) << c.what;
    }
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1) << "selections take no undo step";
}

TEST_F(DesignGestures, PressBesideTheMembersClearsTheSelectionAtOnce)
{
    ShowLoadCase();
    Select({true, false, true});
    MouseLeftDown(view, Client(2, -2));
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false})) << "cleared before the release";
    EXPECT_EQ(view.GetDesignDrag(), 1);
    MouseLeftUp(view, Client(2, -2));
    EXPECT_EQ(view.GetDesignDrag(), 0);
    // With Shift the press keeps it.
    Select({true, false, true});
    MouseLeftDown(view, Client(2, -2), MK_SHIFT);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, false, true}));
    MouseLeftUp(view, Client(2, -2), MK_SHIFT);
}

TEST_F(DesignGestures, AClickOnAnUnselectedMemberFirstClearsTheSelection)
{
    ShowLoadCase();
    Select({true, false, false});
    CUiScript script;
    Click(6, 0);
    EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(DesignGestures, TheStructureAloneIsNotDesigned)
{
    view.ShowSystem(&d.sys, true);
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        Click(6, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], QString("Only display of structure!"));
    }
    Select({false, true, false});
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        Click(6, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], QString("Only display of structure!"));
    }
    // A click beside every member does nothing.
    CUiScript script;
    Click(2, -2);
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(DesignGestures, RightButtonEndsADragOrOpensTheMemberDialogs)
{
    ShowLoadCase();
    // During a drag it only ends the drag.
    {
        CUiScript script;
        MouseLeftDown(view, Client(6, 0));
        MouseMove(view, Client(7, 1), MK_LBUTTON);
        MouseRightDown(view, Client(7, 1));
        EXPECT_EQ(view.GetDesignDrag(), 0);
        EXPECT_TRUE(script.Problems().isEmpty());
        MouseLeftUp(view, Client(7, 1));
        EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    }
    std::vector<UINT> opened;
    auto record = [&](CDialogDriver& dr) {
        opened.push_back(static_cast<CDialog&>(dr.Dialog()).GetTemplateId());
        dr.Click(IDCANCEL);
    };
    {
        CUiScript script;
        script.OnDialog(record);
        MouseRightDown(view, Client(6, 0));
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    // On an unselected member with a selection: the selection is cleared.
    Select({true, false, false});
    {
        CUiScript script;
        MouseRightDown(view, Client(6, 0));
        EXPECT_TRUE(script.Problems().isEmpty()) << "no dialog";
        EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false}));
    }
    // On a selected member: the dialog of all selected members.
    Select({true, true, false});
    {
        CUiScript script;
        script.OnDialog(record);
        MouseRightDown(view, Client(6, 0));
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], IDD_MEMBERS_PROPERTIES);
    EXPECT_EQ(opened[1], IDD_MEMBERS_PROPERTIES);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

// --- the design mode in the running program ------------------------------------------------------

namespace
{
struct DesignModeProgram : BeamViewFixture
{
    std::unique_ptr<DesignStructure> ties;
    int tieGroup = 0;

    void OpenTies(const char* language)
    {
        Start(language);
        frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetDocument();
        sys = &doc->GetSystem();
        view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        ties = std::make_unique<DesignStructure>(*sys);
        ties->Tie(0.0, ties->Section("IPE", " 140"), 300.0);
        ties->Tie(-1.5, ties->Section("IPE", " 120"), 300.0);
        auto* bare = new CCrossSection(sys, static_cast<int>(sys->GetCrossSectionCount()), 16.43e-4, 541.2e-8, "",
                                       "by value", CS_KIND_I, 0.0);
        sys->AddCrossSection(bare);
        ties->Tie(-3.0, bare, 10.0);
        CMember* selected = ties->Tie(-4.5, ties->Section("IPE", " 140"), 300.0);
        selected->GetSelected() = true;
        // ÖNORM B 4300 is designed as DIN 18800; the other four standards
        // have no labels yet and keep their plain member lines.
        const char* others[][2] = {
            {"OeNORM", "B4300"}, {"Eurocode", "EC3"}, {"Eurocode", "EC5"}, {"OeNORM", "B4100"}, {"OeNORM", "B4700"}};
        double z = -6.0;
        for (const auto& norm : others)
        {
            auto* material = new CMaterial(sys, static_cast<int>(sys->GetMaterialCount()), norm[1], norm[1], norm[0],
                                           norm[1], 2.1e8, 8.1e7, 1.2e-5, 78.5);
            material->SetFy(240000.0);
            sys->AddMaterial(material);
            ties->Tie(z, ties->Section("IPE", " 140"), 300.0, material);
            z -= 1.5;
        }
        tieGroup = static_cast<int>(sys->GetLCGroupCount()) - 1;
        doc->ResetUndo();
        doc->SetModifiedFlag(false);
        view->ShowSystem(sys, true);
        view->InitialFit();
        view->ZoomFullAndNotify();
        doc->UpdateAllViews();
        QApplication::processEvents();
        ShowInTree(tieGroup, 0);
    }
};
} // namespace

TEST_F(DesignModeProgram, DesignModeViewInEveryLanguage)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        OpenTies(language);
        Frame()->UpdateCommands();
        ASSERT_TRUE(Frame()->GetAction(kDesignCmd) && Frame()->GetAction(kDesignCmd)->isEnabled()) << language;
        Frame()->GetAction(kDesignCmd)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(view->GetEditMode(), CTKGrView::modeDesign) << language;
        view->ZoomFullAndNotify();
        QApplication::processEvents();
        const QImage shot = Window()->grab().toImage();
        EXPECT_TRUE(shot.save(QStringLiteral("screens/design-mode-%1.png").arg(language == std::string("Deutsch") ? "de" : "en")));
        // Painting designed every member and created their input, yet the
        // document is neither modified nor has it an undo step more.
        EXPECT_TRUE(ties->lc->HasDin18800MProp(0));
        EXPECT_FALSE(doc->IsModified()) << language;
        EXPECT_FALSE(doc->CanUndo()) << language;
        EXPECT_EQ(doc->GetUndoSnapshotCount(), 1);
        app.reset();
    }
}

// A click on a member without a selection designs it for the shown load
// case: the sheet of its standard opens; cancelled, it leaves no undo step.
// A material of no supported standard cannot be designed.
TEST_F(DesignGestures, AClickDesignsTheMember)
{
    ShowLoadCase();
    std::vector<QString> captions;
    {
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dr) {
            captions.push_back(dr.Dialog().GetWindowText().GetString());
            dr.Click(IDCANCEL);
        });
        script.AnswerMessageBox(IDOK);
        Click(6, 0);
        // The sheet, or its note that the load case has no valid forces.
        EXPECT_EQ(captions.size() + static_cast<size_t>(script.Messages().size()), 1u);
    }
    if (!captions.empty())
    {
        EXPECT_EQ(captions[0], QString::fromUtf8("Bemessung nach Din18800 für Stab 2"));
    }
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);

    auto* other = new CMaterial(&d.sys, static_cast<int>(d.sys.GetMaterialCount()), "C", "C", "DIN", "EC2", 3e7,
                                1.2e7, 1e-5, 25.0);
    d.sys.AddMaterial(other);
    d.sys.GetMemberAt(1)->SetMaterial(other);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    Click(6, 0);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], QString("Design of member not possible!"));
}

// A click on a selected member edits the design input of all selected
// members (dialog 441); cancelled, it leaves no undo step.
TEST_F(DesignGestures, AClickOnASelectedMemberEditsTheDesignInputOfTheSelection)
{
    ShowLoadCase();
    Select({true, true, false});
    std::vector<UINT> opened;
    {
        CUiScript script;
        script.OnDialog([&](CDialogDriver& dr) {
            opened.push_back(static_cast<CDialog&>(dr.Dialog()).GetTemplateId());
            dr.Click(IDCANCEL);
        });
        Click(6, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], 441u);
    EXPECT_EQ(Members(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

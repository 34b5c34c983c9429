// The load modes 11 to 21 of the graphic view driven with the mouse through
// its widget and their dialogs through the test driver: per mode, a click
// places a load with the mode's values and a second click removes it, the
// right button proposes a new load, edits one and edits a selection made
// with a box, each change one undo step. Screens of the view and the
// dialogs in both languages are written for review.

#include "app/TKGrView.h"

#include "EditModeFixture.h"
#include "dialogs/LoadDlgs.h"
#include "loads/Loads.h"
#include "platform/ui/TestDriver.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace
{
class LoadModeTest : public EditModeFixture
{
protected:
    CLoadCase* lc = nullptr;

    void SetUp() override
    {
        EditModeFixture::SetUp();
        CLCGroup* group = d.sys.AddLCGroup(new CLCGroup(&d.sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&d.sys, group, "L", 1.0, false, false);
        group->AddLoadCase(lc);
        d.doc.ResetUndo();
        view.ShowLoadCase(&d.sys, static_cast<int>(d.sys.GetLCGroupCount()) - 1, 0, true);
    }
    void Click(CPoint p, UINT flags = 0) { MouseDrag(view, p, p, flags); }
    // The shown load case as the live structure holds it now.
    CLoadCase* Shown() { return d.LoadCase(static_cast<int>(d.sys.GetLCGroupCount()) - 1, 0); }
    int Steps() { return d.doc.GetUndoSnapshotCount(); }
};

struct ModeCase
{
    const char* name;
    UINT command;
    int mode;
    double x, z; // where the load goes
    UINT newDialog, singleDialog, multiDialog;
    int multiSteps; // undo steps of an unchanged OK in the dialog for several
};

int CountOf(const CLoadCase& lc, int mode)
{
    switch (mode)
    {
    case 11:
        return lc.GetLConMLCount() + lc.GetGConMLCount();
    case 12:
        return lc.GetConNLCount();
    case 13:
        return lc.GetLTrapezMLCount();
    case 14:
        return lc.GetGTrapezMLCount();
    case 15:
        return lc.GetPTrapezMLCount();
    case 16:
        return lc.GetTempMLCount();
    case 17:
        return lc.GetFLackMLCount();
    case 18:
        return lc.GetSuppSettlementSLCount();
    case 19:
        return lc.GetMassNLCount();
    case 20:
        return lc.GetMassMLCount();
    default:
        return lc.GetConMassMLCount();
    }
}

// The first load of the mode (or its member or support) is selected.
bool FirstSelected(CLoadCase& lc, CSystem& sys, int mode)
{
    switch (mode)
    {
    case 11:
        return lc.GetLConMLPtr(0)->GetSelected();
    case 12:
        return lc.GetConNLPtr(0)->GetSelected();
    case 13:
        return lc.GetLTrapezMLPtr(0)->GetSelected();
    case 14:
        return lc.GetGTrapezMLPtr(0)->GetSelected();
    case 15:
        return lc.GetPTrapezMLPtr(0)->GetSelected();
    case 16:
        return sys.GetMemberAt(1)->GetSelected();
    case 17:
        return lc.GetFLackMLPtr(0)->GetSelected();
    case 18:
        return sys.GetSupportAt(0)->GetSelected() && lc.GetSuppSettlementSLPtr(0)->GetSelected();
    case 19:
        return lc.GetMassNLPtr(0)->GetSelected();
    case 20:
        return sys.GetMemberAt(1)->GetSelected();
    default:
        return lc.GetConMassMLPtr(0)->GetSelected();
    }
}

// Undo steps of an unchanged OK for several loads: one where a confirmed
// dialog always takes a step, none where only a change does; the node
// modes place loads on the other selected nodes.
const ModeCase kCases[] = {
    {"concentrated member load", 32890, 11, 6.0, 0.0, 197, 197, 198, 0},
    {"node load", 32889, 12, 8.0, 0.0, 258, 258, 259, 1},
    {"local distributed", 32895, 13, 6.0, 0.0, 260, 260, 263, 0},
    {"global distributed", 32896, 14, 6.0, 0.0, 261, 261, 264, 0},
    {"projected distributed", 32897, 15, 6.0, 0.0, 262, 262, 265, 0},
    {"temperature", 32874, 16, 6.0, 0.0, 191, 191, 192, 1},
    {"lack of fit", 32875, 17, 6.0, 0.0, 193, 193, 194, 1},
    {"settlement", 32876, 18, 0.0, 0.0, 195, 195, 196, 1},
    {"node mass", 32967, 19, 8.0, 0.0, 515, 515, 516, 1},
    {"distributed mass", 32968, 20, 6.0, 0.0, 518, 518, 519, 1},
    {"concentrated mass", 32970, 21, 6.0, 0.0, 524, 524, 523, 0},
};

// The name of the mode's first load.
CString FirstName(CLoadCase& lc, int mode)
{
    switch (mode)
    {
    case 11:
        return *lc.GetLConMLPtr(0)->GetName();
    case 12:
        return *lc.GetConNLPtr(0)->GetName();
    case 13:
        return *lc.GetLTrapezMLPtr(0)->GetName();
    case 14:
        return *lc.GetGTrapezMLPtr(0)->GetName();
    case 15:
        return *lc.GetPTrapezMLPtr(0)->GetName();
    case 16:
        return *lc.GetTempMLPtr(0)->GetName();
    case 17:
        return *lc.GetFLackMLPtr(0)->GetName();
    case 18:
        return *lc.GetSuppSettlementSLPtr(0)->GetName();
    case 19:
        return *lc.GetMassNLPtr(0)->GetName();
    case 20:
        return *lc.GetMassMLPtr(0)->GetName();
    default:
        return *lc.GetConMassMLPtr(0)->GetName();
    }
}
} // namespace

TEST_F(LoadModeTest, PerModeClickPlacesRemovesRightButtonEditsOneSeveralNew)
{
    for (const ModeCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        lc->RemoveAllLoads();
        view.DeselectAll();
        d.doc.ResetUndo();
        view.OnCommand(c.command, 0);
        ASSERT_EQ(view.GetEditMode(), c.mode);
        const CPoint at = Client(c.x, c.z);

        // A click places a load with the mode's values, a second removes it.
        Click(at);
        EXPECT_EQ(CountOf(*lc, c.mode), 1);
        EXPECT_EQ(Steps(), 2);
        Click(at);
        EXPECT_EQ(CountOf(*lc, c.mode), 0);
        EXPECT_EQ(Steps(), 3);

        std::vector<UINT> opened;
        CUiScript script;
        auto ok = [&opened](CDialogDriver& dd)
        {
            opened.push_back(static_cast<CDialog&>(dd.Dialog()).GetTemplateId());
            dd.Click(IDOK);
        };
        // The right button in empty space on the target proposes a new load.
        script.OnDialog(ok);
        MouseRightDown(view, at);
        EXPECT_EQ(CountOf(*lc, c.mode), 1);
        EXPECT_EQ(Steps(), 4);
        // On the load it edits that load.
        script.OnDialog(
            [&opened](CDialogDriver& dd)
            {
                opened.push_back(static_cast<CDialog&>(dd.Dialog()).GetTemplateId());
                dd.Type(IDC_LOAD_NAME, "Q7");
                dd.Click(IDOK);
            });
        MouseRightDown(view, at);
        ASSERT_EQ(CountOf(*lc, c.mode), 1);
        EXPECT_EQ(FirstName(*lc, c.mode), CString("Q7"));
        EXPECT_EQ(Steps(), 5);
        // A box round everything selects; the right button on the selection
        // edits it.
        MouseDrag(view, Client(-1.0, 1.0), Client(9.0, -4.0));
        EXPECT_TRUE(FirstSelected(*lc, d.sys, c.mode));
        EXPECT_EQ(Steps(), 5);
        script.OnDialog(ok);
        MouseRightDown(view, at);
        EXPECT_EQ(Steps(), 5 + c.multiSteps);
        EXPECT_EQ(opened, (std::vector<UINT>{c.newDialog, c.singleDialog, c.multiDialog}));
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

// Undo takes a placed load back and redo brings it again.
TEST_F(LoadModeTest, UndoAndRedoOfAPlacedLoad)
{
    view.OnCommand(32890, 0);
    Click(Client(6.0, 0.0));
    EXPECT_EQ(Shown()->GetLConMLCount(), 1);
    d.doc.OnEditUndo();
    EXPECT_EQ(Shown()->GetLConMLCount(), 0);
    d.doc.OnEditRedo();
    EXPECT_EQ(Shown()->GetLConMLCount(), 1);
}

// The load-mode commands are live: none of them is among the commands shown
// disabled as still to come.
TEST_F(LoadModeTest, LoadModeCommandsAreLive)
{
    int count = 0;
    const UINT* pending = CTKGrView::GetPendingEditCommands(&count);
    for (const ModeCase& c : kCases)
        EXPECT_EQ(std::count(pending, pending + count, c.command), 0) << c.command;
}

// Without a load case shown, or with a self-weight load case, the press
// tells why and nothing happens.
TEST_F(LoadModeTest, PressOutsideAnEditableLoadCaseTellsWhy)
{
    struct Case
    {
        int mode;
        bool loadCase;
        UINT text;
    };
    const Case cases[] = {{11, false, 2624}, {16, false, 2620}, {12, true, 2625}, {18, true, 2621}};
    for (const Case& c : cases)
    {
        if (c.loadCase)
            view.ShowLoadCase(&d.sys, static_cast<int>(d.sys.GetLCGroupCount()) - 1, 0, false);
        else
            view.ShowSystem(&d.sys, true);
        *view.GetEditModePtr() = c.mode;
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        Click(Client(6.0, 0.0));
        ASSERT_EQ(script.Messages().size(), 1) << c.mode;
        EXPECT_EQ(script.Messages()[0], QString(LoadResString(c.text).GetString())) << c.mode;
        EXPECT_EQ(lc->HasNoLoads(), true);
        EXPECT_EQ(view.GetLoadDrag(c.mode), 0);
    }
}

// A right press while a box is dragged abandons the box in every load
// mode, the settlements' mode included; the release then does nothing.
TEST_F(LoadModeTest, RightPressCancelsTheBoxInEveryLoadMode)
{
    for (int mode = CTKGrView::modeConMemberLoad; mode <= CTKGrView::modeConMemberMass; ++mode)
    {
        *view.GetEditModePtr() = mode;
        MouseLeftDown(view, Client(-1.0, 1.0));
        MouseMove(view, Client(9.0, -4.0), MK_LBUTTON);
        EXPECT_EQ(view.GetLoadDrag(mode), 1) << mode;
        MouseRightDown(view, Client(9.0, -4.0), MK_LBUTTON);
        EXPECT_EQ(view.GetLoadDrag(mode), 0) << mode;
        MouseLeftUp(view, Client(9.0, -4.0));
        EXPECT_EQ(SelectedNodes(), 0) << mode;
        EXPECT_EQ(Members(), (std::array<bool, 3>{false, false, false})) << mode;
    }
    EXPECT_EQ(Steps(), 1);
}

// The mouse places a load at the division point nearest the click when
// snapping is on, and the dialog's values become the next click's.
TEST_F(LoadModeTest, ClickSnapsAndDialogValuesBecomeTheModesValues)
{
    d.doc.SetSnap(true);
    view.OnCommand(32890, 0);
    Click(Client(4.0 + 2.4, 0.05)); // 2.4 m along member 1 of 4 parts: 2 m
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(lc->GetLConMLPtr(0)->GetDist(), 2.0);
    EXPECT_EQ(lc->GetLConMLPtr(0)->GetFz(), 10.0);
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& dd)
        {
            dd.Type(IDC_LOAD_FZ, "12");
            dd.Click(IDOK);
        });
    MouseRightDown(view, Client(6.0, 0.0));
    EXPECT_EQ(lc->GetLConMLPtr(0)->GetFz(), 12.0);
    Click(Client(7.0, 0.0));
    ASSERT_EQ(lc->GetLConMLCount(), 2);
    EXPECT_EQ(lc->GetLConMLPtr(1)->GetFz(), 12.0);
    EXPECT_EQ(lc->GetLConMLPtr(1)->GetDist(), 3.0);
    EXPECT_EQ(view.GetLoadDefaults().conML[1], 12.0);
}

// The view with loads of every kind and the dialogs the right button
// opens, in both languages, for review.
TEST_F(LoadModeTest, ScreensOfTheViewAndTheDialogs)
{
    std::filesystem::create_directories("screens");
    const struct
    {
        const char* set;
        const char* language;
    } languages[] = {{RESOURCE_SET_ENGLISH, "en"}, {RESOURCE_SET_GERMAN, "de"}};
    view.GetPaneWidget()->resize(1280, 800);
    view.ZoomFullAndNotify();
    SDisplayOptions o = *view.GetDisplayOptions();
    o.bMembersOnly = false;
    o.bLoads = true;
    view.SetDisplayOptions(o);
    for (const auto& l : languages)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(l.set, &error)) << error;
        lc->RemoveAllLoads();
        for (const ModeCase& c : kCases)
        {
            view.OnCommand(c.command, 0);
            if (c.mode == 12 || c.mode == 19)
                Click(Client(4.0, -3.0));
            else if (c.mode == 11 || c.mode == 17 || c.mode == 21)
                Click(Client(c.mode == 11 ? 1.0 : c.mode == 17 ? 2.0 : 3.0, 0.0));
            else if (c.mode == 18 || c.mode == 14)
                Click(Client(c.x, c.z));
            view.OnCommand(c.command, 0);
        }
        view.DeselectAll();
        QApplication::processEvents();
        EXPECT_TRUE(view.GetPaneWidget()->grab().toImage().save(
            QStringLiteral("screens/load-modes-view-%1.png").arg(l.language)));
        for (const ModeCase& c : kCases)
        {
            view.OnCommand(c.command, 0);
            CUiScript script;
            script.OnDialog(
                [&](CDialogDriver& dd)
                {
                    EXPECT_TRUE(dd.GrabPng(
                        QStringLiteral("screens/load-dialog-%1-%2.png").arg(c.newDialog).arg(l.language)));
                    dd.Click(IDCANCEL);
                });
            const CPoint empty = c.mode == 12 || c.mode == 19 ? Client(0.0, 0.0)
                                 : c.mode == 18               ? Client(0.0, 0.0)
                                                              : Client(4.0, -1.5);
            if (c.mode == 18)
                lc->RemoveAllLoads();
            MouseRightDown(view, empty);
            EXPECT_EQ(script.PendingSteps(), 0) << c.name;
            view.OnCommand(c.command, 0);
        }
    }
    LoadProgramResources();
}

#pragma once
// A two-span beam in a new document of the running program, shown in the
// first graphic view, with helpers that click and drag at structure points.

#include "ProgramWithDatabaseFixture.h"
#include "ViewMouse.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "app/ViewManager.h"
#include "document/TKDoc.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QApplication>

#include <cmath>
#include <vector>

namespace
{
constexpr int kModeNodes = 1;
constexpr int kModeNodesByCoordinates = 2;
constexpr UINT kNodesCmd = 32859;
constexpr UINT kNodesByCoordinatesCmd = 32911;
// A click lands on the world point of its pixel: within this of the aim.
constexpr double kPixel = 0.05;

// A two-span beam A (0, 0) – B (4, 0) – C (8, 0) on two supports, and a
// free node F at (2, -3), in a new document whose only undo step it is.
struct BeamViewFixture : ProgramWithDatabaseFixture
{
    BeamViewFixture() : ProgramWithDatabaseFixture("") {}

    CChildFrame* frame = nullptr;
    CTKGrView* view = nullptr;
    CTKDoc* doc = nullptr;
    CSystem* sys = nullptr;

    void Open(const char* language = "English", bool gradedSecondMember = false)
    {
        Start(language);
        frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        doc = frame->GetDocument();
        sys = &doc->GetSystem();
        view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        StructureBuilder b{*sys};
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CCrossSection* other = b.Section(62.6e-4, 11.77e-5);
        CMaterial* material = b.Material();
        CNode* a = b.Node("A", 0, 0);
        CNode* m = b.Node("B", 4, 0);
        CNode* c = b.Node("C", 8, 0);
        b.Node("F", 2, -3);
        b.Member("1", a, m, section, section, material);
        b.Member("2", m, c, section, gradedSecondMember ? other : section, material);
        sys->AddSupport(new CSupport(sys, 0, "S1", a, 1, 1, 0, 0.0, 0.0, 0.0, 0.0));
        sys->AddSupport(new CSupport(sys, 1, "S2", c, 0, 1, 0, 0.0, 0.0, 0.0, 0.0));
        doc->ResetUndo();
        doc->SetModifiedFlag(false);
        view->ShowSystem(sys, true);
        view->InitialFit();
        view->ZoomFullAndNotify();
        doc->UpdateAllViews();
        QApplication::processEvents();
    }

    CPoint Client(double x, double z)
    {
        return ClientPoint(*view, x, z);
    }
    void Click(CPoint p, UINT flags = 0)
    {
        view->OnLButtonDown(flags, p);
        view->OnLButtonUp(flags, p);
    }
    void Drag(CPoint from, CPoint to, UINT flags = 0)
    {
        view->OnLButtonDown(flags, from);
        view->OnMouseMove(flags | MK_LBUTTON, to);
        view->OnLButtonUp(flags, to);
    }
    // Shows the document's grid with 1 m spacing, to which the modes snap.
    void ShowMetreGrid()
    {
        doc->GetGrid().SetDX(1.0);
        doc->GetGrid().SetDZ(1.0);
        if (!view->IsShowGrid())
            view->OnCommand(TKGrCmd::Grid, 0);
    }
    void EnterNodeMode()
    {
        view->OnCommand(kNodesCmd, 0);
        ASSERT_EQ(*view->GetEditModePtr(), kModeNodes);
    }
    // Selects load case `lc` of group `g` in the tree, as a click does, so
    // that the views show it and keep showing it after updates.
    void ShowInTree(int g, int lc)
    {
        CTKTreeView& tree = frame->GetTreeView();
        std::vector<HTREEITEM> stack;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            stack.push_back(item);
        while (!stack.empty())
        {
            HTREEITEM item = stack.back();
            stack.pop_back();
            const CTKTreeView::STreeInfo* info = tree.GetItemInfo(item);
            if (info && info->kind == CTKTreeView::kindLoadCase && !info->nested && info->lcGroup == g &&
                info->loadCase == lc)
            {
                tree.SelectItem(item);
                QApplication::processEvents();
                return;
            }
            for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        ADD_FAILURE() << "no tree item for load case " << g << "/" << lc;
    }
    int Undo() const { return doc->GetUndoSnapshotCount() - 1; }
    int NodeCount() const { return static_cast<int>(sys->GetNodeCount()); }
    int Find(const char* name) const
    {
        for (int i = 0; i < NodeCount(); ++i)
            if (sys->GetNodeAt(i)->GetName() == name)
                return i;
        return -1;
    }
    CNode* Node(const char* name) const
    {
        const int i = Find(name);
        return i >= 0 ? sys->GetNodeAt(i) : nullptr;
    }
};

#define EXPECT_SCRIPT_DONE(script) \
    EXPECT_TRUE((script).Problems().isEmpty()) << (script).Problems().join("; ").toStdString()
} // namespace

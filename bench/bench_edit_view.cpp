// Editing in the graphic view on a frame of about 10,000 members (50 bays,
// 100 storeys, one load case): a click in the select mode (hit test of
// every object and the redraw), one step of dragging a selected node (the
// node moved, its members and the load cases brought up to date, the
// redraw) and one undo checkpoint of the document.

#include "app/TKGrView.h"
#include "calc/FirstOrderAnalyses.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr int kBays = 50, kStoreys = 100;
constexpr double kBay = 6.0, kStorey = 3.5;

// The application and the program's English resources, before any widget.
struct AppSetUp
{
    AppSetUp()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        EnsureApplication();
        if (!std::getenv("TRABECON_RESOURCE_DIR"))
            setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
        LoadResourceSet(RESOURCE_SET_ENGLISH, nullptr);
    }
};

// The document with the frame and a view showing it in a 1000 x 800 window.
struct EditScene
{
    AppSetUp setUp;
    CFirstOrderAnalyses analyses;
    CTKDoc doc;
    QWidget parent;
    CTKGrView view;

    EditScene()
    {
        CSystem& sys = doc.GetSystem();
        sys.SetAnalyses(&analyses);
        auto* column = new CCrossSection(&sys, sys.GetCrossSectionCount(), 1.49e-2, 2.517e-4, "HEB", "300",
                                         CS_KIND_I, 0.0);
        sys.AddCrossSection(column);
        auto* steel = new CMaterial(&sys, sys.GetMaterialCount(), "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7,
                                    1.2e-5, 78.5);
        sys.AddMaterial(steel);
        auto node = [&](int s, int a) { return sys.GetNodeAt(s * (kBays + 1) + a); };
        for (int s = 0; s <= kStoreys; ++s)
            for (int a = 0; a <= kBays; ++a)
            {
                const int i = static_cast<int>(sys.GetNodeCount());
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * kBay, -s * kStorey));
            }
        for (int a = 0; a <= kBays; ++a)
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), node(0, a), 1, 1, 1, 0, 0, 0, 0));
        auto member = [&](CNode* from, CNode* to) {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, column, column, steel, 1, 1.0,
                                      CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0));
        };
        for (int s = 1; s <= kStoreys; ++s)
        {
            for (int a = 0; a <= kBays; ++a)
                member(node(s - 1, a), node(s, a));
            for (int a = 0; a < kBays; ++a)
                member(node(s, a), node(s, a + 1));
        }
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        auto* lc = new CLoadCase(&sys, group, "wind", 1.0, false, false);
        group->AddLoadCase(lc);
        for (int s = 1; s <= kStoreys; ++s)
            lc->AddConNL(new CConNL(lc, s - 1, "H", node(s, 0), 5.0, 0.0, 0.0));
        doc.ResetUndo();

        view.SetDocument(&doc);
        view.Create(&parent, 1);
        view.GetPaneWidget()->resize(1000, 800);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&sys, true);
        parent.resize(1000, 800);
        parent.show();
        view.ZoomFullAndNotify();
        view.GetWidget()->repaint();
    }

    CPoint Client(double x, double z)
    {
        CdPoint dev;
        view.GetDraw().WorldToDevice(&dev, x, z);
        CPoint p(static_cast<int>(std::lround(dev.x)), static_cast<int>(std::lround(dev.y)));
        view.LogicalToClient(&p);
        return p;
    }

    void Send(QEvent::Type type, CPoint p)
    {
        QWidget* w = view.GetWidget();
        const QPointF at(p.x, p.y);
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

void BM_SelectClick(benchmark::State& state)
{
    EditScene scene;
    // The middle of a beam half-way up the frame.
    const CPoint at = scene.Client(kBays / 2 * kBay + kBay / 2, -kStoreys / 2 * kStorey);
    for (auto _ : state)
    {
        scene.Send(QEvent::MouseButtonPress, at);
        scene.Send(QEvent::MouseButtonRelease, at);
        scene.view.GetWidget()->repaint();
    }
    state.counters["members"] = scene.doc.GetSystem().GetMemberCount();
    // Each click selects the one beam it hits (the others are deselected first).
    int selected = 0;
    for (UINT i = 0; i < scene.doc.GetSystem().GetMemberCount(); ++i)
        selected += scene.doc.GetSystem().GetMemberAt(static_cast<int>(i))->GetSelected() ? 1 : 0;
    state.counters["selected"] = selected;
    state.counters["visible"] = scene.view.GetWidget()->isVisible() ? 1 : 0;
}

void BM_NodeDragStep(benchmark::State& state)
{
    EditScene scene;
    CSystem& sys = scene.doc.GetSystem();
    CNode* dragged = sys.GetNodeAt(kStoreys / 2 * (kBays + 1) + kBays / 2);
    dragged->GetSelected() = true;
    double dx = 0.05;
    for (auto _ : state)
    {
        // What one mouse move of a node drag does: move the selected nodes,
        // tell the structure about the members at them, update the load
        // cases, redraw.
        for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        {
            CNode* n = sys.GetNodeAt(static_cast<int>(i));
            if (n->GetSelected())
                n->SetX(n->GetX() + dx);
        }
        for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        {
            CMember* m = sys.GetMemberAt(static_cast<int>(i));
            if (m->GetStartNode()->GetSelected() || m->GetEndNode()->GetSelected())
                sys.NotifyMemberChanged(m);
        }
        sys.UpdateLoadCases();
        scene.doc.UpdateAllViews();
        scene.view.GetWidget()->repaint();
        dx = -dx;
    }
    state.counters["members"] = sys.GetMemberCount();
}

void BM_UndoCheckpoint(benchmark::State& state)
{
    EditScene scene;
    CSystem& sys = scene.doc.GetSystem();
    CNode* n = sys.GetNodeAt(kStoreys * (kBays + 1));
    double dx = 0.05;
    for (auto _ : state)
    {
        n->SetX(n->GetX() + dx);
        scene.doc.CheckpointUndo(TRUE);
        dx = -dx;
    }
    state.counters["members"] = sys.GetMemberCount();
}
} // namespace

BENCHMARK(BM_SelectClick)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NodeDragStep)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UndoCheckpoint)->Unit(benchmark::kMillisecond)->Iterations(20);

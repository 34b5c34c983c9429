// Editing in the graphic view on a frame of about 10,000 members (50 bays,
// 100 storeys, one load case), shown whole in the first view of a document
// window as the program opens it. Every figure
// includes the paint of the window: after each mouse event the events the
// program posted are processed at once, inside the measured time, which
// paints the window where the event asked for it; the counter "paints"
// (paint events per iteration) shows how often it was painted.
//
// - a repaint alone (forced);
// - a click in the select mode (hit test of every object, the redraw);
// - a click with Ctrl in the node mode (a node's selection toggled, the redraw);
// - one step of dragging a selected node in the node mode, through the
//   mode's own press, move and release handlers (the node moved, its members
//   and the load cases brought up to date, the redraw);
// - one undo checkpoint of the document.

#include "app/ChildFrame.h"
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
#include <QEvent>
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

// Counts the paint events a widget receives.
class CPaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The document's window, as the program opens it (the tree and one graphic
// view, with the options and the snap grid a new window starts with), 1250 x
// 800 pixels, with the frame shown whole in the view; the document tells the
// window of its changes as an open document of the program does.
struct EditScene : IQDocObserver
{
    AppSetUp setUp;
    CFirstOrderAnalyses analyses;
    CTKDoc doc;
    std::unique_ptr<CChildFrame> frame;
    CPaintCounter paints;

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

        frame = std::make_unique<CChildFrame>(&doc);
        frame->Create(nullptr);
        doc.SetObserver(this);
        frame->GetWidget()->resize(1250, 800);
        frame->GetWidget()->show();
        QApplication::processEvents();
        frame->InitialUpdateFrame();
        // What the frame's zoom-all timer does once the window has its size.
        frame->OnTimer(CChildFrame::kZoomAllTimer);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        View().GetWidget()->installEventFilter(&paints);
        View().GetWidget()->repaint();
    }
    ~EditScene() override
    {
        doc.SetObserver(nullptr);
        frame.reset();
    }

    void OnUpdateAllViews(CTKDoc&) override { frame->OnDocumentUpdate(); }

    CTKGrView& View() { return frame->GetGrView(0); }

    CPoint Client(double x, double z)
    {
        CdPoint dev;
        View().GetDraw().WorldToDevice(&dev, x, z);
        CPoint p(static_cast<int>(std::lround(dev.x)), static_cast<int>(std::lround(dev.y)));
        View().LogicalToClient(&p);
        return p;
    }

    // A mouse event through the window's widget, as the user's mouse comes.
    void Send(QEvent::Type type, CPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* w = View().GetWidget();
        const QPointF at(p.x, p.y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(w, &e);
    }

    // What the program posted after an event, the paint among it, now.
    void Settle() { QApplication::processEvents(); }

    void Report(benchmark::State& state, int paintsBefore)
    {
        state.counters["members"] = static_cast<double>(doc.GetSystem().GetMemberCount());
        state.counters["paints"] = static_cast<double>(paints.count - paintsBefore) /
                                   static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    }
};

void BM_Repaint(benchmark::State& state)
{
    EditScene scene;
    const int before = scene.paints.count;
    for (auto _ : state)
        scene.View().GetWidget()->repaint();
    scene.Report(state, before);
}

void BM_SelectClick(benchmark::State& state)
{
    EditScene scene;
    // The middle of a beam half-way up the frame.
    const CPoint at = scene.Client(kBays / 2 * kBay + kBay / 2, -kStoreys / 2 * kStorey);
    const int before = scene.paints.count;
    for (auto _ : state)
    {
        scene.Send(QEvent::MouseButtonPress, at);
        scene.Settle();
        scene.Send(QEvent::MouseButtonRelease, at);
        scene.Settle();
    }
    scene.Report(state, before);
    int selected = 0;
    for (UINT i = 0; i < scene.doc.GetSystem().GetMemberCount(); ++i)
        selected += scene.doc.GetSystem().GetMemberAt(static_cast<int>(i))->GetSelected() ? 1 : 0;
    state.counters["selected"] = selected;
}

void BM_NodeClick(benchmark::State& state)
{
    EditScene scene;
    scene.View().EnterEditMode(0, CTKGrView::modeNodes);
    // A click with Ctrl on a node half-way up the frame toggles its selection.
    const CPoint at = scene.Client(kBays / 2 * kBay, -kStoreys / 2 * kStorey);
    const int before = scene.paints.count;
    for (auto _ : state)
    {
        scene.Send(QEvent::MouseButtonPress, at, Qt::ControlModifier);
        scene.Settle();
        scene.Send(QEvent::MouseButtonRelease, at, Qt::ControlModifier);
        scene.Settle();
    }
    scene.Report(state, before);
}

void BM_NodeDragStep(benchmark::State& state)
{
    EditScene scene;
    CSystem& sys = scene.doc.GetSystem();
    scene.View().EnterEditMode(0, CTKGrView::modeNodes);
    const double x = kBays / 2 * kBay, z = -kStoreys / 2 * kStorey;
    sys.GetNodeAt(kStoreys / 2 * (kBays + 1) + kBays / 2)->GetSelected() = true;
    // The press on the selected node starts the drag; each step moves the
    // mouse a few pixels to and fro, the node following it.
    const CPoint from = scene.Client(x, z);
    scene.Send(QEvent::MouseButtonPress, from);
    scene.Settle();
    const CPoint to(from.x + 3, from.y + 2);
    bool there = false;
    const CNode* dragged = sys.GetNodeAt(kStoreys / 2 * (kBays + 1) + kBays / 2);
    int moves = 0;
    const int before = scene.paints.count;
    for (auto _ : state)
    {
        there = !there;
        const double was = dragged->GetX();
        scene.Send(QEvent::MouseMove, there ? to : from);
        scene.Settle();
        moves += dragged->GetX() != was ? 1 : 0;
    }
    scene.Report(state, before);
    scene.Send(QEvent::MouseButtonRelease, there ? to : from);
    scene.Settle();
    // Steps in which the node followed the mouse, per step.
    state.counters["moved"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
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

BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SelectClick)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NodeClick)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NodeDragStep)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UndoCheckpoint)->Unit(benchmark::kMillisecond)->Iterations(20);

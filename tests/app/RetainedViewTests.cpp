// The graphic view keeps its picture between paints: whatever the view
// shows and however the user changes it, the kept picture equals a view of
// the same document that paints everything anew (the way printing paints),
// in English and German, and pictures of both languages are written for the
// eye. While nodes are dragged the structure view follows the mouse without
// checking the structure at every step; the check comes with the end of the
// drag.

#include "AppTestSupport.h"
#include "ViewMouse.h"

#include "app/ChildFrame.h"
#include "app/DocDrawGrid.h"
#include "tests/loads/StructureFixture.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The first-order analyses, counting the checks of the structure.
class CCountingAnalyses : public CFirstOrderAnalyses
{
public:
    int systemChecks = 0;
    void RunSystem1(IQSystem& system, CSystemR1& state) override
    {
        ++systemChecks;
        CFirstOrderAnalyses::RunSystem1(system, state);
    }
};

// A two-bay frame of two storeys, 12 m wide and 7.5 m high: clamped and
// pinned feet, a moment hinge in the roof beam, named nodes and members,
// and a load case with beam loads and a horizontal force.
struct RetainedViewTest : ::testing::Test
{
    struct SResources
    {
        SResources() { LoadProgramResources(); }
    } resources;
    CCountingAnalyses analyses;
    CTKDoc doc;
    CSystem& sys = doc.GetSystem();
    CDocDrawGrid grid{doc.GetGrid()};
    QWidget keptParent;
    QWidget plainParent;
    CTKGrView kept;     // keeps its picture
    CTKGrView plain;    // paints everything anew
    CLoadCase* loadCase = nullptr;
    int group = 0;

    void SetUp() override
    {
        sys.SetAnalyses(&analyses);
        StructureBuilder b{sys};
        CCrossSection* column = b.Section(1.49e-2, 2.517e-4);
        CCrossSection* beam = b.Section(5.38e-3, 8.356e-5);
        CMaterial* steel = b.Material();
        const char* names[9] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
        CNode* n[9];
        for (int i = 0; i < 9; ++i)
            n[i] = b.Node(names[i], 6.0 * (i % 3), i < 3 ? 0.0 : i < 6 ? -4.0 : -7.5);
        CNode* hinge = b.Node("H'", 6.0, -7.5);
        int number = 1;
        auto member = [&](CNode* from, CNode* to, CCrossSection* s) {
            return b.Member(std::to_string(number++).c_str(), from, to, s, s, steel);
        };
        for (int c = 0; c < 3; ++c)
        {
            member(n[c], n[c + 3], column);
            member(n[c + 3], n[c + 6], column);
        }
        CMember* floor1 = member(n[3], n[4], beam);
        CMember* floor2 = member(n[4], n[5], beam);
        CMember* roof1 = member(n[6], n[7], beam);
        CMember* roof2 = member(hinge, n[8], beam);
        sys.AddSupport(new CSupport(&sys, 0, "S1", n[0], 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n[1], 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 2, "S3", n[2], 1, 1, 1, 0, 0, 0, 0));
        b.Linkage(n[7], hinge, 1, 1, 0);
        loadCase = b.LoadCase(b.LCGroup("G"), "Last 1");
        group = static_cast<int>(sys.GetLCGroupCount()) - 1;
        const double down = std::acos(0.0);
        int load = 0;
        for (CMember* m : {floor1, floor2, roof1, roof2})
            loadCase->AddGTrapezML(
                new CGTrapezML(loadCase, load++, "q", m, 0.0, 0.0, 6.0, 0.0, 12.5, 12.5, 0.0, 0.0, down, true));
        loadCase->AddConNL(new CConNL(loadCase, 0, "W", n[6], 8.0, 0.0, 0.0));
        doc.ResetUndo();

        plain.SetRetainedPainting(false);
        for (auto [view, parent] : {std::pair{&kept, &keptParent}, std::pair{&plain, &plainParent}})
        {
            view->SetDocument(&doc);
            view->SetGrid(&grid);
            ASSERT_TRUE(view->Create(parent, 1));
            view->OnCommand(TKGrCmd::Grid, 0);
            view->GetPaneWidget()->resize(1280, 800);
            view->OnShowWindow(TRUE);
            SDisplayOptions o = *view->GetDisplayOptions();
            CChildFrame::ApplyStartOptions(0, o);
            view->SetDisplayOptions(o);
            view->ShowSystem(&sys, true);
            view->ZoomFullAndNotify();
        }
    }
    void TearDown() override { LoadProgramResources(); }

    void ForBoth(const std::function<void(CTKGrView&)>& f)
    {
        f(kept);
        f(plain);
    }
    // The kept picture equals the fresh one; a difference leaves both
    // pictures in screens/ to look at.
    void ExpectSamePicture(const std::string& what)
    {
        const QImage a = kept.GetWidget()->grab().toImage();
        const QImage b = plain.GetWidget()->grab().toImage();
        ASSERT_EQ(a.size(), b.size()) << what;
        const bool same = a == b;
        EXPECT_TRUE(same) << what;
        if (!same)
        {
            std::filesystem::create_directories("screens");
            a.save(QString::fromStdString("screens/retained-kept-" + what + ".png"));
            b.save(QString::fromStdString("screens/retained-fresh-" + what + ".png"));
        }
    }
    const CRetainedPicture::SStats& Stats() const { return kept.GetRetainedPicture().GetLastStats(); }
    CPoint Client(double x, double z) { return ClientPoint(kept, x, z); }
    CNode* NodeNamed(const char* name)
    {
        for (UINT i = 0; i < sys.GetNodeCount(); ++i)
            if (sys.GetNodeAt(static_cast<int>(i))->GetName() == name)
                return sys.GetNodeAt(static_cast<int>(i));
        return nullptr;
    }
};

void ShowAllStructureLabels(SDisplayOptions& o)
{
    o.bNodeNumbers = o.bNodeNames = o.bNodeCoordinates = true;
    o.bMemberNumbers = o.bMemberNames = o.bMaterial = o.bCrossSections = o.bMemberLength = o.bMemberAngle = true;
    o.bSupportNumbers = o.bSupportNames = true;
}
} // namespace

TEST_F(RetainedViewTest, EveryContentInBothLanguagesEqualsAFreshPaint)
{
    struct SCase
    {
        const char* name;
        bool loadCase;
        std::function<void(SDisplayOptions&)> options;
    };
    const std::vector<SCase> cases = {
        {"structure", false, [](SDisplayOptions&) {}},
        {"labels", false, ShowAllStructureLabels},
        {"loads", true, [](SDisplayOptions& o) { o.bLoads = o.bLoadValues = true; }},
        {"moments", true,
         [](SDisplayOptions& o) {
             ShowAllStructureLabels(o);
             o.bLoads = o.bLoadValues = true;
             o.bShow1 = o.bM1 = o.bReactions1 = o.bMinMax1 = o.bEndValues1 = true;
         }},
    };
    std::filesystem::create_directories("screens");
    for (const char* language : {RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN})
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(language, &error)) << error;
        for (const SCase& c : cases)
        {
            ForBoth([&](CTKGrView& v) {
                SDisplayOptions o = *v.GetDisplayOptions();
                c.options(o);
                v.SetDisplayOptions(o);
                if (c.loadCase)
                    v.ShowLoadCase(&sys, group, 0, true);
                else
                    v.ShowSystem(&sys, true);
            });
            const std::string what = std::string(c.name) + "-" + language;
            ExpectSamePicture(what);
            EXPECT_GT(Stats().primitives, 0) << what;
            EXPECT_TRUE(kept.GetWidget()->grab().save(QString::fromStdString("screens/retained-view-" + what + ".png")));
        }
    }
}

TEST_F(RetainedViewTest, EditsByMouseRepaintOnlyWhatChanged)
{
    ForBoth([](CTKGrView& v) {
        SDisplayOptions o = *v.GetDisplayOptions();
        ShowAllStructureLabels(o);
        v.SetDisplayOptions(o);
    });
    ExpectSamePicture("edits-start");

    // A click on the lower beam of the left bay selects it.
    const CPoint beam = Client(3.0, -4.0);
    MouseLeftDown(kept, beam);
    MouseLeftUp(kept, beam);
    ASSERT_TRUE(sys.GetMemberAt(6)->GetSelected());
    ExpectSamePicture("member-selected");
    EXPECT_FALSE(Stats().whole);
    EXPECT_LT(Stats().played, Stats().primitives / 2);

    // The node mode: a click with Ctrl selects node E, and E is dragged
    // in steps to the right and up.
    kept.EnterEditMode(0, CTKGrView::modeNodes);
    CNode* e = NodeNamed("E");
    MouseLeftDown(kept, Client(6.0, -4.0), MK_CONTROL);
    MouseLeftUp(kept, Client(6.0, -4.0), MK_CONTROL);
    ASSERT_TRUE(e->GetSelected());
    ExpectSamePicture("node-selected");
    EXPECT_FALSE(Stats().whole);

    const CPoint from = Client(6.0, -4.0);
    MouseLeftDown(kept, from);
    for (int step = 1; step <= 4; ++step)
    {
        MouseMove(kept, CPoint(from.x + 9 * step, from.y - 5 * step), MK_LBUTTON);
        ExpectSamePicture("drag-step-" + std::to_string(step));
        EXPECT_FALSE(Stats().whole) << step;
    }
    MouseLeftUp(kept, CPoint(from.x + 36, from.y - 20));
    EXPECT_GT(e->GetX(), 6.0);
    ExpectSamePicture("drag-released");

    doc.OnEditUndo();
    EXPECT_EQ(NodeNamed("E")->GetX(), 6.0);
    ExpectSamePicture("drag-undone");
}

TEST_F(RetainedViewTest, DragWithResultsShownAndZoomAndScrollEqualAFreshPaint)
{
    ForBoth([&](CTKGrView& v) {
        SDisplayOptions o = *v.GetDisplayOptions();
        o.bLoads = o.bLoadValues = o.bShow1 = o.bM1 = o.bMinMax1 = true;
        v.SetDisplayOptions(o);
        v.ShowLoadCase(&sys, group, 0, true);
    });
    ExpectSamePicture("results");

    // Every diagram changes when a node moves.
    kept.EnterEditMode(0, CTKGrView::modeNodes);
    NodeNamed("E")->GetSelected() = true;
    const CPoint from = Client(6.0, -4.0);
    MouseLeftDown(kept, from);
    MouseMove(kept, CPoint(from.x + 30, from.y), MK_LBUTTON);
    ExpectSamePicture("results-dragged");
    MouseLeftUp(kept, CPoint(from.x + 30, from.y));
    ExpectSamePicture("results-released");

    // Into the middle of the frame, then a little to the side and down.
    ForBoth([](CTKGrView& v) {
        const CSize all = v.GetTotalLogSize();
        v.ZoomToRectAndNotify(CRect(all.cx * 2 / 5, all.cy * 2 / 5, all.cx * 3 / 5, all.cy * 3 / 5));
    });
    ExpectSamePicture("zoomed");
    ForBoth([](CTKGrView& v) { v.ScrollToPosition(CPoint(v.GetScrollPosition().x + 37, v.GetScrollPosition().y + 23)); });
    ExpectSamePicture("scrolled");
    ForBoth([](CTKGrView& v) { v.ZoomFullAndNotify(); });
    ExpectSamePicture("zoomed-out");
}

TEST_F(RetainedViewTest, DraggedNodesAreNotCheckedUntilTheDragEnds)
{
    kept.GetWidget()->grab();
    const CString valid = LoadResString(2507);
    ASSERT_EQ(kept.GetLastStatusText(), valid);
    kept.EnterEditMode(0, CTKGrView::modeNodes);
    CNode* e = NodeNamed("E");
    e->GetSelected() = true;

    const int before = analyses.systemChecks;
    const CPoint from = Client(6.0, -4.0);
    MouseLeftDown(kept, from);
    EXPECT_TRUE(doc.IsLiveEdit());
    for (int step = 1; step <= 3; ++step)
    {
        MouseMove(kept, Client(6.0 + step, -4.0), MK_LBUTTON);
        ExpectSamePicture("unchecked-step-" + std::to_string(step));
        EXPECT_EQ(e->GetX(), 6.0 + step);
    }
    // The picture followed; the status of the structure stayed as it was.
    EXPECT_EQ(analyses.systemChecks, before);
    EXPECT_EQ(kept.GetLastStatusText(), valid);

    MouseLeftUp(kept, Client(9.0, -4.0));
    EXPECT_FALSE(doc.IsLiveEdit());
    kept.GetWidget()->grab();
    EXPECT_GT(analyses.systemChecks, before);
    EXPECT_EQ(kept.GetLastStatusText(), valid);

    // A drag abandoned with the right button ends the same way.
    const double x = e->GetX();
    ASSERT_TRUE(e->GetSelected());
    const CPoint at = Client(x, -4.0);
    MouseLeftDown(kept, at);
    MouseMove(kept, Client(x + 1.0, -4.0), MK_LBUTTON);
    EXPECT_TRUE(doc.IsLiveEdit());
    EXPECT_EQ(e->GetX(), x + 1.0);
    MouseRightDown(kept, Client(x + 1.0, -4.0));
    EXPECT_FALSE(doc.IsLiveEdit());
    EXPECT_EQ(NodeNamed("E")->GetX(), x);

    // So does one left for another mode.
    NodeNamed("E")->GetSelected() = true;
    MouseLeftDown(kept, at);
    EXPECT_TRUE(doc.IsLiveEdit());
    kept.EnterEditMode(0, CTKGrView::modeSelect);
    EXPECT_FALSE(doc.IsLiveEdit());
}

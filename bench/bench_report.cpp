// The printed report of a frame of 20 bays and 50 storeys (1,071 nodes,
// 2,050 members) with one load case: the structure section and the
// load-case section with every table at every point and every graphic.
// BM_ReportBuild lays the pages out for an A4 PDF (counter: pages);
// BM_ReportPdf builds and writes the PDF.

#include "app/TKGrView.h"
#include "BenchFrame.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/Print.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/ui/PrintDeviceDC.h"

#include <benchmark/benchmark.h>

#include <QPageLayout>
#include <QPdfWriter>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace
{
constexpr int kBays = 20, kStoreys = 50;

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

struct ReportScene
{
    AppSetUp setUp;
    CFirstOrderAnalyses analyses;
    CTKDoc doc;
    QWidget parent;
    CTKGrView view;

    ReportScene()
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
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * bench_frame::kBay,
                                      -s * bench_frame::kStorey));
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

        CPrintOptions& o = doc.GetPrintOptions();
        o.m_bLCMemberResults = o.m_bLCForces = o.m_bLCDeformations = o.m_bLCAllPoints = TRUE;
        o.m_bLCMinMaxOnly = o.m_bLCNodeValuesOnly = FALSE;
        o.m_bLCReactions = o.m_bLCNodeDisplacements = TRUE;
        o.m_bLCGraphic = o.m_bLCGrLoads = o.m_bLCGrDeflection = TRUE;
        o.m_bLCGrN = o.m_bLCGrQ = o.m_bLCGrM = TRUE;
        CPrintOptions::SLC_INDEX chosen;
        chosen.strName = "G / wind";
        chosen.bSelected = true;
        o.m_listLC.AddTail(chosen);

        view.SetDocument(&doc);
        view.Create(&parent, 1);
        view.GetPaneWidget()->resize(1000, 800);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&sys, true);
    }
};

ReportScene& Scene()
{
    static ReportScene scene;
    return scene;
}

void BM_ReportBuild(benchmark::State& state)
{
    ReportScene& scene = Scene();
    QPdfWriter pdf("bench-report-layout.pdf");
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    CPainterDC dc(&pdf);
    CPrintDeviceDC print(&dc);
    CPrDoc& printDoc = PrintDocumentOf(scene.doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.BuildPrintDocument(printDoc, &print));
    state.counters["pages"] = printDoc.GetPageCount();
    printDoc.Clear();
    dc.End();
}
BENCHMARK(BM_ReportBuild)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state)
{
    ReportScene& scene = Scene();
    int pages = 0;
    for (auto _ : state)
        pages = PrintToPdf(scene.view, "bench-report.pdf", 600);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

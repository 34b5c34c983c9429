// The printed report of a frame of 20 bays and 50 storeys (1,071 nodes,
// 2,050 members) with one load case: the structure section and the
// load-case section with every table at every point and every graphic.
// BM_ReportBuild lays the pages out for an A4 PDF (counter: pages);
// BM_ReportPdf builds and writes the PDF.
// BM_GroupReportBuild and BM_GroupReportPdf print the group section alone
// for a superposition group of the permanent group and a group of 20
// imposed load cases: 0 the default group report, 1 every table of both
// orders at the extremes, 2 every point with the short design protocols of
// all members. Counters: pages and the process's peak memory (run one
// variant per process for its own peak).

#include "app/TKGrView.h"
#include "BenchFrame.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/IQDin18800MR1.h"
#include "loads/LCGEntry.h"
#include "loads/LTrapezML.h"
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

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr int kBays = 20, kStoreys = 50;

// The application and the program's English resources, before any widget.
struct AppSetUp
{
    AppSetUp()
    {
        // The overwrite flag 0 keeps a platform the caller already chose; "offscreen" lets the
        // widgets below exist without a display, and Qt reads this variable when the application
        // is created, so it must be set before EnsureApplication.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        EnsureApplication();
        // A resource directory given in the environment wins; otherwise the source tree's
        // resources folder is used, and it has to be in place before LoadResourceSet runs.
        if (!std::getenv("TRABECON_RESOURCE_DIR"))
            setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
        LoadResourceSet(RESOURCE_SET_ENGLISH, nullptr);
    }
};

// The process's peak resident memory in MB (VmHWM).
double PeakMemoryMB()
{
    // If the file cannot be opened (no /proc) or holds no VmHWM line, the loop never returns and
    // the result is 0.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        double kb = 0.0;
        // Every token is read as a key, so numbers and units of other lines are simply skipped;
        // only after "VmHWM:" is the next token read as kB, e.g. 204800 kB gives 200 MB.
        if (key == "VmHWM:" && status >> kb)
            return kb / 1024.0;
    }
    return 0.0;
}

// Members are built in declaration order, so setUp creates the application and resources before
// the document, the parent widget and the view are constructed.
struct ReportScene
{
    AppSetUp setUp;
    CFirstOrderAnalyses analyses;
    CTKDoc doc;
    QWidget parent;
    CTKGrView view;

    // Stays null in the plain scene; SetGroupVariant and BM_GroupReportBuild dereference it, so
    // they belong to the scene built with groups only.
    CSPGroup* envelope = nullptr; // the group scene's superposition group

    explicit ReportScene(bool groups = false)
    {
        CSystem& sys = doc.GetSystem();
        sys.SetAnalyses(&analyses);
        auto* column = new CCrossSection(&sys, sys.GetCrossSectionCount(), 1.49e-2, 2.517e-4, "HEB", "300",
                                         CS_KIND_I, 0.0);
        sys.AddCrossSection(column);
        auto* steel = new CMaterial(&sys, sys.GetMaterialCount(), "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7,
                                    1.2e-5, 78.5);
        sys.AddMaterial(steel);
        // Index s·(kBays + 1) + a, e.g. storey 2, axis 3 gives 2·21 + 3 = 45; this holds only
        // because the loop below adds nodes storey by storey, left to right.
        auto node = [&](int s, int a) { return sys.GetNodeAt(s * (kBays + 1) + a); };
        for (int s = 0; s <= kStoreys; ++s)
            for (int a = 0; a <= kBays; ++a)
            {
                const int i = static_cast<int>(sys.GetNodeCount());
                // z is negative upward (−s · storey height); AddGroups relies on that sign to
                // recover a beam's storey.
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * bench_frame::kBay,
                                      -s * bench_frame::kStorey));
            }
        // One support per base node, support index equal to the base node's index.
        for (int a = 0; a <= kBays; ++a)
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), node(0, a), 1, 1, 1, 0, 0, 0, 0));
        // Every member, beam or column, gets the same section and the same material object, so
        // changing them later changes all members at once.
        auto member = [&](CNode* from, CNode* to) {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, column, column, steel, 1, 1.0,
                                      CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0));
        };
        // Per storey 21 columns, then 20 beams, so storey s's columns start at member index (s −
        // 1)·41.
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
        // 50 loads of 5.0, each at the left node of its storey, numbered 0 to 49.
        for (int s = 1; s <= kStoreys; ++s)
            lc->AddConNL(new CConNL(lc, s - 1, "H", node(s, 0), 5.0, 0.0, 0.0));
        if (groups)
            AddGroups(sys);
        doc.ResetUndo();

        CPrintOptions& o = doc.GetPrintOptions();
        // Every load-case table and graphic is switched on, and both "only" filters are off so
        // each table lists every point, not just extremes or node values.
        o.m_bLCMemberResults = o.m_bLCForces = o.m_bLCDeformations = o.m_bLCAllPoints = TRUE;
        o.m_bLCMinMaxOnly = o.m_bLCNodeValuesOnly = FALSE;
        o.m_bLCReactions = o.m_bLCNodeDisplacements = TRUE;
        o.m_bLCGraphic = o.m_bLCGrLoads = o.m_bLCGrDeflection = TRUE;
        o.m_bLCGrN = o.m_bLCGrQ = o.m_bLCGrM = TRUE;
        CPrintOptions::SLC_INDEX chosen;
        // Spelled from the group name "G" and the load case name "wind" created above.
        chosen.strName = "G / wind";
        chosen.bSelected = true;
        o.m_listLC.AddTail(chosen);

        view.SetDocument(&doc);
        view.Create(&parent, 1);
        // The pane gets a fixed size before it is shown, so every run lays out from the same view
        // size.
        view.GetPaneWidget()->resize(1000, 800);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&sys, true);
    }

    // Dead load on every beam; 20 imposed load cases, each on two storeys'
    // beams; their envelope with factors 1.35/1.0 and 1.5/0.
    void AddGroups(CSystem& sys)
    {
        RegisterDin18800Design();
        // The HEB 300's catalogue values the design reads, so that every
        // member gets its protocol rather than a status line.
        CMember* first = sys.GetMemberAt(0);
        // Member 0's section and material are shared by all 2,050 members, so these settings reach
        // every member's design.
        CCrossSection* cs = first->GetStartCrossSection();
        cs->SetH(0.300), cs->SetB(0.300), cs->SetTw(0.011), cs->SetTf(0.019), cs->SetR(0.027), cs->SetHRed(0.208);
        cs->SetIz(8563e-8), cs->SetIT(185e-8), cs->SetIw(1688e-9), cs->SetWplY(1869e-6), cs->SetWplZ(870.1e-6);
        cs->SetAvz(47.43e-4);
        first->GetMaterial()->SetFy(240000.0);
        // π/2 as the angle of each trapezoidal load below.
        constexpr double transverse = 1.5707963267948966;
        CLCGroup* permanent = sys.AddLCGroup(new CLCGroup(&sys, "Permanent", 0, 0, 0, 1.0, 1.0, 1.0));
        auto* dead = new CLoadCase(&sys, permanent, "dead", 1.0, false, false);
        permanent->AddLoadCase(dead);
        CLCGroup* imposed = sys.AddLCGroup(new CLCGroup(&sys, "Imposed", 1, 0, 0, 0.7, 0.5, 0.3));
        std::vector<CLoadCase*> cases;
        for (int k = 0; k < 20; ++k)
        {
            auto* lc = new CLoadCase(&sys, imposed, CString::Formatted("Q %d", k + 1), 1.0, false, false);
            imposed->AddLoadCase(lc);
            cases.push_back(lc);
        }
        for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
        {
            CMember* m = sys.GetMemberAt(i);
            // Columns have different end heights; only the 1,000 beams pass this test and get
            // loads.
            if (m->GetStartNode()->GetZ() != m->GetEndNode()->GetZ())
                continue;
            const double l = m->GetLength();
            dead->AddLTrapezML(new CLTrapezML(dead, dead->GetLTrapezMLCount(), "g", m, 0.0, 0.0, l, 0.0, 4.0, 4.0,
                                              0.0, 0.0, transverse, true));
            // Rounding guards against −z/storey height landing just below the integer, e.g. 2.9999
            // truncating to 2. Storey 23 maps to index 3 ("Q 4"); storeys 1 to 10 share their case
            // with 21 to 30 and 41 to 50, the others with one further storey.
            const int storey = static_cast<int>(std::lround(-m->GetStartNode()->GetZ() / bench_frame::kStorey));
            CLoadCase* lc = cases[static_cast<std::size_t>(storey % 20)];
            lc->AddLTrapezML(new CLTrapezML(lc, lc->GetLTrapezMLCount(), "q", m, 0.0, 0.0, l, 0.0, 3.0, 3.0, 0.0,
                                            0.0, transverse, true));
        }
        // Kept so SetGroupVariant can find the group's index and the benchmark can read its design
        // results.
        auto* sp = new CSPGroup(&sys, "Envelope", 0);
        sys.AddSPGroup(sp);
        envelope = sp;
        sp->AddLCGEntry(new CLCGEntry(sp, 1.35, 1.0, permanent));
        sp->AddLCGEntry(new CLCGEntry(sp, 1.5, 0.0, imposed));
    }

    // The group section alone, in one of the three variants.
    void SetGroupVariant(int variant)
    {
        CPrintOptions& o = doc.GetPrintOptions();
        // The scene is static and shared by every variant, so resetting to defaults keeps flags of
        // an earlier variant from leaking into the next run.
        o = CPrintOptions();
        o.m_bSysData = o.m_bSysSketch = FALSE;
        CPrintOptions::SSP_INDEX chosen;
        chosen.strName = "Envelope";
        chosen.nIndex = doc.GetSystem().FindSPGroup(envelope);
        chosen.bSelected = true;
        o.m_listSP.AddTail(chosen);
        // Variant 2 builds on every flag of variant 1, then clears the extremes filter to print
        // every point.
        if (variant >= 1)
        {
            o.m_bSPSecondOrderLin = TRUE;
            o.m_bSPMemberResults = TRUE;
            o.m_bSPLeadN = o.m_bSPLeadQ = o.m_bSPLeadM = TRUE;
            o.m_bSPLeadU = o.m_bSPLeadW = o.m_bSPLeadPhi = TRUE;
            o.m_bSPReactions = o.m_bSPNodeDisplacements = TRUE;
            o.m_bSPMinMaxOnly = TRUE;
        }
        if (variant == 2)
        {
            o.m_bSPMinMaxOnly = FALSE;
            o.m_bSPAllPoints = TRUE;
            o.m_bSPDesign = TRUE;
            o.m_bSPDesignShort = TRUE;
        }
    }
};

ReportScene& Scene()
{
    // Built on first use and then reused by both plain benchmarks, so model and view setup stay
    // out of the timings.
    static ReportScene scene;
    return scene;
}

ReportScene& GroupScene()
{
    // A separate scene, since the groups and design settings would change the plain report's
    // content.
    static ReportScene scene(true);
    return scene;
}

void BM_ReportBuild(benchmark::State& state)
{
    ReportScene& scene = Scene();
    // The PDF serves as a 600 dpi A4 paint device with no margins, so layout measures against the
    // same page as the printed report.
    QPdfWriter pdf("bench-report-layout.pdf");
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    CPainterDC dc(&pdf);
    CPrintDeviceDC print(&dc);
    CPrDoc& printDoc = PrintDocumentOf(scene.doc);
    // Each pass rebuilds the layout into the same print document; the page count below reflects
    // the last pass.
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.BuildPrintDocument(printDoc, &print));
    state.counters["pages"] = printDoc.GetPageCount();
    // The print document comes from scene.doc, which outlives this function, so its pages are
    // dropped before the next benchmark uses it.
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

void BM_GroupReportBuild(benchmark::State& state)
{
    ReportScene& scene = GroupScene();
    // state.range(0) is the variant 0, 1 or 2 registered below.
    scene.SetGroupVariant(static_cast<int>(state.range(0)));
    QPdfWriter pdf("bench-group-report-layout.pdf");
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    CPainterDC dc(&pdf);
    CPrintDeviceDC print(&dc);
    CPrDoc& printDoc = PrintDocumentOf(scene.doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.view.BuildPrintDocument(printDoc, &print));
    state.counters["pages"] = printDoc.GetPageCount();
    // VmHWM is the peak of the whole process, including earlier benchmarks and scene construction.
    state.counters["peak_MB"] = PeakMemoryMB();
    // Members whose envelope design ran (status 0), i.e. printed with a protocol.
    const CSystem& sys = scene.doc.GetSystem();
    int designed = 0;
    // A member counts only when its result exists and its status is 0; null results are skipped.
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
        if (IQDin18800MR1* r = scene.envelope->GetDin18800MR1(i))
            designed += r->GetStatus() == 0 ? 1 : 0;
    state.counters["designed"] = designed;
    printDoc.Clear();
    dc.End();
}
BENCHMARK(BM_GroupReportBuild)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Arg(2)->Iterations(1);

void BM_GroupReportPdf(benchmark::State& state)
{
    ReportScene& scene = GroupScene();
    scene.SetGroupVariant(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state)
        pages = PrintToPdf(scene.view, "bench-group-report.pdf", 600);
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = PeakMemoryMB();
}
BENCHMARK(BM_GroupReportPdf)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Arg(2)->Iterations(1);
} // namespace

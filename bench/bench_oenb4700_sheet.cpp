// One press of "Design" on the concrete design sheet of a beam of the 20 x 50
// benchmark frame in concrete (columns 40/40, beams 30/60): the page is read,
// the design input written (every setter renews the structure's stamp), the
// first-order analysis of the load case runs again, the beam is designed and
// the short protocol streamed into the page. Opening the sheet is outside
// the timed loop; the second argument runs the press in second order (the
// second-order analysis runs again instead).
//
// Counters: members of the frame.

#include "BenchFrame.h"
#include "database/TkDatabase.h"
#include "design/oenb4700/OENB4200Design.h"
#include "dialogs/OENB4200PropSheet.h"
#include "model/OENB4200MProp.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace
{
using bench_frame::Frame;

void Rectangle(CCrossSection* cs, double b, double h)
{
    cs->SetKind(8);
    cs->SetA(b * h);
    cs->SetIy(b * h * h * h / 12);
    cs->SetIz(h * b * b * b / 12);
    cs->SetIT(0.229 * h * b * b * b);
    cs->SetWplY(b * h * h / 4);
    cs->SetWplZ(h * b * b / 4);
    cs->SetH(h);
    cs->SetB(b);
}

void BM_ConcreteSheetDesignPress(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
    if (!std::getenv("TRABECON_RESOURCE_DIR"))
        setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    LoadResourceSet(RESOURCE_SET_ENGLISH, nullptr);
    CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
    RegisterDefaultAnalyses();
    RegisterOENB4200Design();

    Frame f(20, 50, 1);
    Rectangle(f.sys.GetCrossSectionAt(0), 0.4, 0.4);
    Rectangle(f.sys.GetCrossSectionAt(1), 0.3, 0.6);
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetNormClass("OeNORM");
    m->SetNormName("B4700");
    m->SetFck(30000.0);
    m->SetFctm(2900.0);
    f.sys.SetModified();
    // A beam of the middle storey.
    int beam = -1;
    for (int i = 0; i < static_cast<int>(f.sys.GetMemberCount()); ++i)
        if (f.sys.GetMemberAt(i)->GetStartCrossSection() == f.sys.GetCrossSectionAt(1))
            beam = i;
    beam -= 10 * f.bays;
    f.sys.GetMemberAt(beam)->GetOENB4200MPropObj().SetTheoryOrder(static_cast<int>(state.range(0)));

    COENB4200PropSheet sheet("B4700");
    sheet.SetLoadCase(f.cases[0], beam, nullptr);
    CUiScript script;
    bool ran = false;
    script.OnDialog([&](CDialogDriver& d) {
        ran = true;
        for (auto _ : state)
            d.Click(COENB4200ShortDlg::IDC_DESIGN);
        d.Click(IDCANCEL);
    });
    sheet.DoModalIfResults();
    if (!ran || !script.Problems().isEmpty())
        state.SkipWithError("the sheet did not run");
    state.counters["members"] = static_cast<double>(f.sys.GetMemberCount());
    SetOENB4200Design(nullptr);
}
} // namespace

BENCHMARK(BM_ConcreteSheetDesignPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The design input of several members written back: a frame of 20 bays and
// 50 storeys (2,050 members, all DIN 18800) with a load-case group of 20
// load cases, every member selected, the steel buckling box set for all of
// them with three coefficients. Every member's input of the group takes its
// buckling values from the member afterwards, in every load case and group.
// Goal: under 0.5 s for collecting, filling and writing back (the undo
// snapshot that follows is not part of it).

#include "BenchFrame.h"
#include "app/DesignInputEditor.h"
#include "dialogs/DinOenPropMultiDlg.h"
#include "platform/ui/Application.h"

namespace
{
void BM_DesignInputSwitchOnForAllMembers(benchmark::State& state)
{
    EnsureApplication();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto frame = std::make_unique<bench_frame::Frame>(20, 50, 20);
        CSystem& sys = frame->sys;
        std::vector<int> all;
        for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        {
            all.push_back(static_cast<int>(i));
            // Each member's own buckling coefficients in the group and its load cases.
            frame->group->EnsureDin18800MProp(static_cast<int>(i))->SetBucklingFromMember(false);
            for (CLoadCase* lc : frame->cases)
                lc->EnsureDin18800MProp(static_cast<int>(i))->SetBucklingFromMember(false);
        }
        state.ResumeTiming();

        CDesignInputEditor editor(sys, frame->group, nullptr, nullptr);
        editor.Collect(all);
        CDinOenPropMultiDlg dlg;
        editor.Fill(dlg);
        dlg.ChooseSwitch(CDinOenPropMultiDlg::swSteelBuckling, 1);
        for (int id : {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT})
        {
            dlg.SetValue(id, 0.8);
            dlg.SetShown(id, true);
        }
        const bool changed = editor.Apply(dlg);
        benchmark::DoNotOptimize(changed);

        state.PauseTiming();
        if (!changed || !frame->cases[7]->GetDin18800MPropObj(2049)->IsBucklingFromMember() ||
            sys.GetMemberAt(2049)->GetDesignMPropObj().GetBucklingCoeffZ() != 0.8)
            state.SkipWithError("the switch did not reach every member");
        state.counters["members"] = static_cast<double>(editor.GetSteelCount());
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesignInputSwitchOnForAllMembers)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

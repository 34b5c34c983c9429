// The graphic view's stability and eigenfrequency modes: the eigenvalue
// selector of the main frame, the runs under their progress windows and the
// calculation dialogs opened from the selector.

#include "app/MainFrame.h"
#include "app/TKGrView.h"
#include "dialogs/CalcModeDlgs.h"
#include "document/TKDoc.h"
#include "loads/LoadCase.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MessagePump.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"

#include <QTimer>

#include <vector>

namespace
{
// Item values of the selector's entries.
enum ESelectorItem : DWORD_PTR
{
    // Each entry of the selector carries one of these values as its item data, and the handlers
    // act on that value. All eigenvalue entries share itemEigenvalue, so the chosen mode is taken
    // from the entry's position in the list, not from its data.
    itemEigenvalue = 0,
    itemNoneFound = 1,
    itemActualize = 2,
    itemChooseLoadCase = 3,
    itemCalculate = 4
};

// The dialogs' view of a graphic view.
class CGrModeView : public IQModeView
{
public:
    // Holds only a reference to the view. OnSelectEigenvalue creates it on the stack for the
    // length of a modal dialog.
    explicit CGrModeView(CTKGrView& view) : m_view(view) {}
    SModeDisplay GetStabilityDisplay() const override
    {
        const SDisplayOptions& o = *m_view.GetDisplayOptions();
        // The five display fields are returned in the order show, mode, minMax, effectiveLength,
        // axialForces; axialForces is filled from bBucklingLoad.
        return {o.bShowStability, o.nStabilityEigenvalue, o.bMinMaxStability, o.bEffectiveLength, o.bBucklingLoad};
    }
    SModeDisplay GetDynamicsDisplay() const override
    {
        const SDisplayOptions& o = *m_view.GetDisplayOptions();
        // Dynamics have no effective length or buckling load, so both are always reported as
        // false.
        return {o.bShowDynamics, o.nDynamicsEigenvalue, o.bMinMaxDynamics, false, false};
    }
    void ShowStabilityMode(const SModeDisplay& d) override
    {
        // The whole option set is copied, only the stability fields are changed, and the set is
        // written back. The results are then rescaled for the new mode and the view is redrawn.
        SDisplayOptions o = *m_view.GetDisplayOptions();
        o.bShowStability = d.show;
        o.nStabilityEigenvalue = d.mode;
        o.bMinMaxStability = d.minMax;
        o.bEffectiveLength = d.effectiveLength;
        o.bBucklingLoad = d.axialForces;
        m_view.SetDisplayOptions(o);
        m_view.AutoScaleResults();
        RedrawView();
    }
    void ShowDynamicsMode(const SModeDisplay& d) override
    {
        // Only show, mode and minMax are used here; the effectiveLength and axialForces flags of
        // `d` are ignored for dynamics.
        SDisplayOptions o = *m_view.GetDisplayOptions();
        o.bShowDynamics = d.show;
        o.nDynamicsEigenvalue = d.mode;
        o.bMinMaxDynamics = d.minMax;
        m_view.SetDisplayOptions(o);
        m_view.AutoScaleResults();
        RedrawView();
    }
    // The auto-scale flag comes from GetScales' return value, and the eight diagram scales are
    // filled into `scales`.
    void GetDiagramScales(double scales[8], bool& autoScale) const override { autoScale = m_view.GetScales(scales); }
    void SetDiagramScales(const double scales[8], bool autoScale) override { m_view.SetScales(autoScale, scales); }
    void RedrawView() override
    {
        // Without a widget there is nothing to invalidate, so the call does nothing.
        if (m_view.GetWidget())
            m_view.Invalidate(TRUE);
    }

private:
    CTKGrView& m_view;
};

struct SEntry
{
    CString text;
    DWORD_PTR item;
};

// Refills the selector keeping the position of its choice when it still exists.
void Refill(CComboBox& combo, const std::vector<SEntry>& entries)
{
    combo.SetRedraw(FALSE);
    // A combo with no selection (-1) counts as position 0. For example, a choice at position 3
    // refilled with two entries falls back to 0 at the SetCurSel below.
    const int noted = std::max(combo.GetCurSel(), 0);
    combo.ResetContent();
    for (const SEntry& e : entries)
        combo.SetItemData(combo.AddString(e.text), e.item);
    combo.SetCurSel(noted < combo.GetCount() ? noted : 0);
    combo.SetRedraw(TRUE);
    combo.Invalidate();
}

// The entry number is 1-based: i = 0 is formatted as 1 and shown together with the eigenvalue or
// frequency.
CString EntryText(UINT formatId, int i, double value)
{
    CString s;
    s.Format(LoadResString(formatId).GetString(), static_cast<unsigned>(i + 1), value);
    return s;
}

SCalcDialogHooks Hooks(CTKDoc* doc)
{
    SCalcDialogHooks hooks;
    // The document pointer is captured by value. Each option change in a dialog becomes one undo
    // checkpoint, and a null document makes the hook do nothing.
    hooks.optionsChanged = [doc] {
        if (doc)
            doc->CheckpointUndo(TRUE);
    };
    return hooks;
}
} // namespace

CEditBar* CTKGrView::GetEditBar()
{
    const SEnvironment& env = GetEnvironment();
    // editBar is a callable of the environment; when it is unset there is no bar and callers
    // return early.
    return env.editBar ? env.editBar() : nullptr;
}

void CTKGrView::UpdateEigenvalueSelector(bool runStale)
{
    // Never a second run inside a running one; the next update after it refills.
    if (IsCalculationRunning())
        return;
    CEditBar* bar = GetEditBar();
    if (!bar || !bar->m_wndEigenvalueCombo.GetWidget())
        return;
    CComboBox& combo = bar->m_wndEigenvalueCombo;
    // The selector only works with load-case content; any other content is handled like having no
    // load case.
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    if (!lc)
    {
        // With no load case the list is just the single "choose load case" entry, and the stamp is
        // touched as in the other branches that show no result list.
        Refill(combo, {{LoadResString(3488), itemChooseLoadCase}});
        bar->m_stampCombo.Touch();
        return;
    }
    // Both kinds fill the same combo. When stability and dynamics are both shown, the dynamics
    // pass runs second and its list is what remains.
    for (const bool stability : {true, false})
    {
        if (!(stability ? m_options.bShowStability : m_options.bShowDynamics))
            continue;
        bool& blocked = stability ? m_bStabilityBlocked : m_bDynamicsBlocked;
        // Results of a cancelled run count as not current here: the selector
        // offers "actualize" for them instead of an empty list.
        auto valid = [&] {
            if (stability)
                return lc->IsRSValid() && lc->GetRS()->GetStatus() != kStabilityCancelled;
            return lc->IsRDynValid() && lc->GetRDyn()->GetStatus() != TK_DYN_CANCELLED;
        };
        // Stale results that are not blocked are either calculated now, under a progress window,
        // or handed to a zero-delay timer when called without runStale.
        if (!valid() && !blocked)
        {
            if (runStale)
            {
                if (stability)
                {
                    // The progress window is created as a child of the view, runs the calculation
                    // and is destroyed before the results are checked again.
                    CCalcStabilityControlDlg progress;
                    progress.m_pLoadCase = lc;
                    progress.Create(this);
                    progress.RunCalculation();
                    progress.DestroyWindow();
                }
                else
                {
                    CCalcDynamicControlDlg progress;
                    progress.m_pLoadCase = lc;
                    progress.Create(this);
                    progress.RunCalculation();
                    progress.DestroyWindow();
                }
                // A cancelled run waits for the user to ask again.
                blocked = !valid();
            }
            else if (!m_bSelectorRunPending)
            {
                // Never from inside the idle update itself: once, on the next turn.
                m_bSelectorRunPending = true;
                // A zero-delay single shot runs on the next event-loop turn. Because the widget is
                // its context, it is dropped if the widget is destroyed first. The pending flag
                // ensures only one is queued at a time.
                QTimer::singleShot(0, GetWidget(), [this] { RunPendingSelectorCalculation(); });
            }
        }
        // Points at the option field that holds the chosen mode index of the kind being handled.
        int* chosen = stability ? &m_options.nStabilityEigenvalue : &m_options.nDynamicsEigenvalue;
        if (valid())
        {
            const CVTimeStamp* stamp = stability ? lc->GetRS()->GetTimeStamp() : lc->GetRDyn()->GetTimeStamp();
            // An equal stamp means the list was built from these same results, so the pass leaves
            // it alone. This includes an open dropdown. Without a stamp the list is rebuilt on
            // every update.
            if (stamp && bar->m_stampCombo.IsEqual(*stamp))
                continue;
            std::vector<SEntry> entries;
            int count = 0;
            if (stability)
            {
                IQLoadCaseRS* rs = lc->GetRS();
                count = rs->GetEigenValueCount();
                for (int i = 0; i < count; ++i)
                    entries.push_back({EntryText(3485, i, rs->GetEigenValueRS(i)->GetEigenValue()), itemEigenvalue});
            }
            else
            {
                IQLoadCaseRDyn* rd = lc->GetRDyn();
                count = rd->GetEigenValueCount();
                for (int i = 0; i < count; ++i)
                    entries.push_back({EntryText(3486, i, rd->GetEigenValueRDyn(i)->GetFrequency()), itemEigenvalue});
            }
            // With no eigenvalues the list gets a "none found" entry. The calculate entry always
            // comes last, so three eigenvalues give four entries.
            if (count == 0)
                entries.push_back({LoadResString(2879), itemNoneFound});
            entries.push_back({LoadResString(2683), itemCalculate});
            Refill(combo, entries);
            const int sel = combo.GetCurSel();
            *chosen = sel >= 0 && sel < count ? sel : 0;
            AutoScaleResults();
            Repaint();
            // Storing the stamp is what lets the next idle update skip the rebuild.
            if (stamp)
                bar->m_stampCombo.Assign(*stamp);
        }
        else
        {
            // Refilled only when it shows something else, so that the idle
            // updates leave an open list alone.
            const CString actualize = LoadResString(3487), calculate = LoadResString(2683);
            // The list already showing exactly "actualize" then "calculate" is left untouched.
            if (combo.GetCount() != 2 || combo.GetLBText(0) != actualize || combo.GetLBText(1) != calculate)
                Refill(combo, {{actualize, itemActualize}, {calculate, itemCalculate}});
            bar->m_stampCombo.Touch();
        }
    }
}

void CTKGrView::RunPendingSelectorCalculation()
{
    // The flag is cleared before the update, so a run that stays stale can queue another attempt
    // later.
    if (!m_bSelectorRunPending)
        return;
    m_bSelectorRunPending = false;
    UpdateEigenvalueSelector(true);
}

void CTKGrView::OnSelectEigenvalue()
{
    CEditBar* bar = GetEditBar();
    if (!bar || !bar->m_wndEigenvalueCombo.GetWidget())
        return;
    CComboBox& combo = bar->m_wndEigenvalueCombo;
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    for (const bool stability : {true, false})
    {
        if (!(stability ? m_options.bShowStability : m_options.bShowDynamics))
            continue;
        const int sel = combo.GetCurSel();
        // A combo with nothing selected is handled as a request to calculate.
        const DWORD_PTR item = sel >= 0 ? combo.GetItemData(sel) : itemCalculate;
        int& chosen = stability ? m_options.nStabilityEigenvalue : m_options.nDynamicsEigenvalue;
        // The count is a lambda so that it is read again after a dialog has recalculated the
        // results.
        auto count = [&]() -> unsigned {
            if (!lc)
                return 0;
            if (stability)
                return lc->IsRSValid() ? static_cast<unsigned>(lc->GetRS()->GetEigenValueCount()) : 0u;
            return lc->IsRDynValid() ? static_cast<unsigned>(lc->GetRDyn()->GetEigenValueCount()) : 0u;
        };
        if (item == itemEigenvalue)
        {
            // An index beyond the current eigenvalue count falls back to mode 0.
            if (lc)
                chosen = static_cast<unsigned>(sel) < count() ? sel : 0;
        }
        else if (item == itemActualize)
        {
            // The user asks for the run that was cancelled.
            (stability ? m_bStabilityBlocked : m_bDynamicsBlocked) = false;
            // Touching the stamp forces the update below to rebuild the list once the run is done.
            bar->m_stampCombo.Touch();
            UpdateEigenvalueSelector(true);
        }
        else if (item == itemChooseLoadCase)
        {
        }
        else if (lc)
        {
            // The dialogs are modal, so this stack object outlives every use they make of m_pView.
            CGrModeView modeView(*this);
            if (stability)
            {
                CCalcStabLFDlg dlg;
                dlg.m_pLoadCase = lc;
                dlg.m_pView = &modeView;
                dlg.m_hooks = Hooks(m_pDocument);
                dlg.DoModal();
            }
            else
            {
                CCalcDynamicDlg dlg;
                dlg.m_pLoadCase = lc;
                dlg.m_pView = &modeView;
                dlg.m_hooks = Hooks(m_pDocument);
                dlg.DoModal();
            }
            // Results still stale after the dialog (not run, or stopped):
            // the selector offers "actualize" instead of starting a run.
            (stability ? m_bStabilityBlocked : m_bDynamicsBlocked) = !(stability ? lc->IsRSValid() : lc->IsRDynValid());
            // Because the blocked flag was just set for results that are still stale, this refill
            // neither runs nor schedules a calculation.
            bar->m_stampCombo.Touch();
            UpdateEigenvalueSelector(false);
            if (stability ? lc->IsRSValid() : lc->IsRDynValid())
            {
                // The refill may have kept a position past the eigenvalues, such as the calculate
                // entry. In that case both the chosen mode and the combo are reset to the first
                // eigenvalue.
                const int now = combo.GetCurSel();
                if (static_cast<unsigned>(now) < count())
                    chosen = now;
                else
                {
                    chosen = 0;
                    combo.SetCurSel(0);
                }
            }
        }
        else
            UpdateEigenvalueSelector(false);
    }
    // Rescaling and repainting happen once, after both kinds have been handled.
    AutoScaleResults();
    Repaint();
}

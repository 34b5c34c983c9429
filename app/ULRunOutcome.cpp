/*
 * Implements the run handling shared by the sheet's results page and the stand-alone dialog
 * through CULRunOutcome, which works on references to the window's own fields and refreshes the
 * window with UpdateData(FALSE) after changing them. Request runs the calculation callback under a
 * guard, with the window attached as observer, and turns exceptions into stop messages. Conclude
 * and ValidateResult then turn each order's state into texts and messages through the text
 * functions the window chose. The remaining members fill step lists, copy progress totals and open
 * the diagram dialogs on the current results.
 */
#include "app/ULRunOutcome.h"

#include "calc/CalcULProgress.h"
#include "dialogs/DetDlg.h"
#include "dialogs/UltimateLoadDeflectioDlg.h"
#include "dialogs/UltimateLoadInteraktionDlg.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "results/IQResultsR2.h"
#include "loads/IQUltimateLoadResults.h"
#include "platform/core/Exception.h"
#include "platform/ui/MessagePump.h"
#include "results/SystemR1.h"
#include "ultimate/ULStateTexts.h"

#include <cmath>
#include <exception>

namespace
{
// Zero for a null results pointer, so callers can count steps before any run.
template <class TResults> int StepCount(TResults* r)
{
    return r ? static_cast<int>(r->GetSystemULCount()) : 0;
}

// Keeps the window attached as the structure's observer for one request.
struct SObserverLink
{
    CSystem* system;
    // Detached again in the destructor, so the observer is released even when the request throws.
    SObserverLink(CSystem* s, IQULObserver* o) : system(s)
    {
        if (system)
            system->AttachULObserver(o);
    }
    ~SObserverLink()
    {
        if (system)
            system->DetachULObserver();
    }
};

template <class TResults> void Totals(TResults* r, double& factor, int& hinges)
{
    factor = 0.0;
    hinges = 0;
    const int n = StepCount(r);
    if (n == 0)
        return;
    auto* last = r->GetSystemUL(n - 1);
    // Rounds half up to three decimals: 1.23456 gives 1234.56 + 0.5 = 1235.06, floored to 1235, so
    // 1.235.
    factor = std::floor(last->GetLoadFactor() * 1000.0 + 0.5) / 1000.0;
    if (CSystem* s = last->GetSystem())
        hinges = static_cast<int>(s->GetMomentPlasticHingeCount() + s->GetNormalForcePlasticHingeCount());
}
} // namespace

std::optional<CString> ULStringTableStartCheck(int order, int state)
{
    const UINT id = ULStartCheckStringId(order, state);
    if (id == 0)
        return std::nullopt;
    CString format;
    format.LoadString(id);
    return format;
}

std::optional<CString> ULGermanStartCheck(int order, int state)
{
    if (const char* format = ULDialogStartCheckText(order, state))
        return CString(format);
    return std::nullopt;
}

CString ULStepLine(const char* format, unsigned number, double factor)
{
    CString s;
    s.Format(format, number, factor);
    return s;
}

bool CULRunOutcome::Request(CSystem* system, IQULObserver* observer, const std::function<void()>& request)
{
    try
    {
        // Guard and link live only inside the try, so both are undone before a message box opens.
        CCalculationGuard guard;
        SObserverLink link(system, observer);
        request();
    }
    catch (const CException& e)
    {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    catch (const std::exception& e)
    {
        AfxMessageBox(e.what(), MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

bool CULRunOutcome::Conclude(int theory)
{
    if (theory == 0 || theory == 1)
    {
        // Theory 0 checks the first order and theory 1 the second; any other value is handled as a
        // run of both orders.
        const int order = theory + 1;
        if (!ValidateResult(order))
            return false;
        SetEndText(order);
        return true;
    }
    if (!ValidateResult(1))
    {
        // When the first order fails in a two-order run, its text is copied to the second text as
        // well and the second order is not checked.
        text2 = text1;
        window.UpdateData(FALSE);
        return false;
    }
    if (!ValidateResult(2))
        return false;
    SetEndText(1);
    SetEndText(2);
    return true;
}

bool CULRunOutcome::ValidateResult(int order)
{
    // Without results of that order there is nothing to check, so it passes.
    if (order == 2 ? !results2 : !results1)
        return true;
    const int state = order == 2 ? results2->GetState() : results1->GetState();
    const std::optional<CString> format = startCheck(order, state);
    // The text function returns none for states that are not failed start checks, and then the
    // result passes.
    if (!format)
        return true;
    const int member = order == 2 ? results2->GetFailedMember() : results1->GetFailedMember();
    CString text;
    // The member index is shown one-based: failed member 0 prints as 1.
    text.Format(*format, static_cast<unsigned>(member + 1));
    (order == 2 ? text2 : text1) = text;
    // For some states the same text goes into both order fields.
    if (ULStartCheckSharesText(order, state))
        (order == 2 ? text1 : text2) = text;
    window.UpdateData(FALSE);
    AfxMessageBox(text, MB_OK);
    return false;
}

void CULRunOutcome::SetEndText(int order)
{
    const int state =
        order == 2 ? (results2 ? results2->GetState() : -1) : (results1 ? results1->GetState() : -1);
    if (const char* text = endText(order, state))
        (order == 2 ? text2 : text1) = text;
    window.UpdateData(FALSE);
}

void CULRunOutcome::RefreshTotals()
{
    Totals(results1, factor1, hinges1);
    Totals(results2, factor2, hinges2);
    window.UpdateData(FALSE);
}

void CULRunOutcome::ClearTexts(std::initializer_list<int> repaintIds)
{
    text1 = " ";
    text2 = " ";
    window.UpdateData(FALSE);
    for (int id : repaintIds)
        if (CWnd* w = window.GetDlgItem(id))
        {
            // UpdateWindow paints at once instead of waiting for the message loop, which a
            // following synchronous run would otherwise delay.
            w->Invalidate();
            w->UpdateWindow();
        }
}

void CULRunOutcome::FillList(CListBox& list, int order, const char* format)
{
    const int n = order == 2 ? StepCount(results2) : StepCount(results1);
    for (int i = 0; i < n; ++i)
    {
        const double f = order == 2 ? results2->GetSystemUL(i)->GetLoadFactor()
                                    : results1->GetSystemUL(i)->GetLoadFactor();
        list.AddString(ULStepLine(format, static_cast<unsigned>(i + 1), f));
    }
}

bool CULRunOutcome::AppendStep(CListBox& list, int count, double factor, const char* format)
{
    // The list size is the number of step lines shown; a report whose count equals it adds
    // nothing, while a list of 3 lines and count 4 inserts step 4 at index 3.
    const int c = list.GetCount();
    if (count == c)
        return false;
    list.InsertString(c, ULStepLine(format, static_cast<unsigned>(count), factor));
    return true;
}

void CULRunOutcome::TakeProgressTotals(CCalcULProgress* p)
{
    // A report may carry both orders; each part is taken on its own.
    if (p->IsFirstOrder())
    {
        factor1 = p->GetLoadFactor();
        hinges1 = p->GetHingeCount();
        window.UpdateData(FALSE);
    }
    if (p->IsSecondOrder())
    {
        factor2 = p->GetLoadFactorSecondOrder();
        hinges2 = p->GetHingeCountSecondOrder();
        window.UpdateData(FALSE);
    }
}

bool CULRunOutcome::CheckForDiagram(std::initializer_list<int> repaintIds)
{
    ClearTexts(repaintIds);
    // Each existing order is checked in turn, and the first failure stops with its text and
    // message.
    if (results1 && !ValidateResult(1))
        return false;
    if (results2 && !ValidateResult(2))
        return false;
    // Passes only when at least one order has results.
    return results1 || results2;
}

void CULRunOutcome::OpenDeflectionDiagram()
{
    CUltimateLoadDeflectioDlg dlg;
    dlg.SetResults1(results1);
    dlg.SetResults2(results2);
    dlg.m_nDirection = 0;
    // The starting node comes from the dialog's first-order run when first-order results exist,
    // otherwise from its second-order run.
    dlg.m_nNode = FirstFreeNode(results1 ? dlg.m_run1 : dlg.m_run2);
    dlg.DoModal();
}

void CULRunOutcome::OpenInteractionDiagram(double gamma, int interaction)
{
    CUltimateLoadInteraktionDlg dlg;
    dlg.SetResults1(results1);
    dlg.SetResults2(results2);
    dlg.m_nMember = 0;
    dlg.m_nEnd = 0;
    dlg.m_dGamma = gamma;
    dlg.m_nInteraction = interaction;
    dlg.DoModal();
}

void CULRunOutcome::OpenDeterminant()
{
    CDetDlg dlg;
    dlg.SetResults1(results1);
    dlg.SetResults2(results2);
    dlg.DoModal();
}

bool ULCancelRequested(bool& cancel)
{
    // Once a cancel is seen the flag stays set until the caller clears it, and the flag itself is
    // returned.
    if (IsCalculationCancelled())
        cancel = true;
    return cancel;
}

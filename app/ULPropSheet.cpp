/*
 * Builds and runs the modal ultimate-load sheet for the load case the graphic view shows, and
 * keeps the sheet open while its results page is calculating. RunUltimateLoadSheet resolves the
 * view's group and load case. It wires both pages to the same options object, structure and load
 * case, and hands the results page an adapter onto the view. After the modal loop it restores the
 * view's display options and shows the load case again. OK and Cancel reach the base sheet only
 * while the results page reports no run.
 */
#include "app/ULPropSheet.h"

#include "app/TKGrView.h"
#include "app/ULPropPageResults.h"
#include "dialogs/ULPropPage_Control.h"
#include "document/TKDoc.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "ultimate/UL_Prop.h"

namespace
{
constexpr UINT IDS_NO_ULTIMATE_LOAD = 2622;
constexpr UINT IDS_SHEET_CAPTION = 2692;

// The graphic view as the results page sees it.
class CULGrViewLink : public IQULStepView
{
public:
    // Holds a reference only, so the link must not outlive the view; RunUltimateLoadSheet keeps it
    // on the stack for the sheet's modal lifetime.
    explicit CULGrViewLink(CTKGrView& view) : m_view(view) {}
    SDisplayOptions GetDisplayOptions() override { return *m_view.GetDisplayOptions(); }
    void SetDisplayOptions(const SDisplayOptions& o) override { m_view.SetDisplayOptions(o); }
    // The adapter always passes false as the last argument of the view's show calls, while
    // RunUltimateLoadSheet passes true when it shows the load case again after the sheet.
    void ShowSystem(CSystem* s) override { m_view.ShowSystem(s, false); }
    void ShowLoadCase(CSystem* s, int group, int lc) override { m_view.ShowLoadCase(s, group, lc, false); }
    CSystem* GetShownSystem() override { return m_view.GetSystem(); }

private:
    CTKGrView& m_view;
};
} // namespace

CULPropSheet::CULPropSheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(captionId, parent, selectPage)
{
}

CULPropSheet::CULPropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
}

bool CULPropSheet::IsBusy() const
{
    // Without a results page set the sheet is never busy, so OK and Cancel behave as on any sheet.
    return m_pResults && m_pResults->IsRunning();
}

void CULPropSheet::OnOkButton()
{
    if (!IsBusy())
        CPropertySheet::OnOkButton();
}

void CULPropSheet::OnCancelButton()
{
    // Escape during a run cancels the run (through the pump), not the sheet.
    if (!IsBusy())
        CPropertySheet::OnCancelButton();
}

void RunUltimateLoadSheet(CTKGrView& view)
{
    CSystem* system = view.GetSystem();
    // Only a view showing a load case yields a group, and its index is checked against the group
    // count, so an index out of range leads to the message instead of an access.
    IQLCGroup* group = system && view.GetContent() == CTKGrView::contentLoadCase &&
                               view.GetLCGroupIndex() >= 0 &&
                               view.GetLCGroupIndex() < static_cast<int>(system->GetLCGroupCount())
                           ? system->GetLCGroup(view.GetLCGroupIndex())
                           : nullptr;
    IQLoadCase* loadCase = group && view.GetLoadCaseIndex() >= 0 && view.GetLoadCaseIndex() < group->GetLoadCaseCount()
                               ? group->GetLoadCase(view.GetLoadCaseIndex())
                               : nullptr;
    if (!loadCase)
    {
        AfxMessageBox(IDS_NO_ULTIMATE_LOAD, MB_OK);
        return;
    }
    const int groupIndex = view.GetLCGroupIndex(), lcIndex = view.GetLoadCaseIndex();
    CUL_Prop options;
    CString format, caption;
    format.LoadString(IDS_SHEET_CAPTION);
    const CString* groupName = group->GetName();
    // A group without a name puts an empty string into the caption format.
    caption.Format(format, groupName ? groupName->GetString() : "", loadCase->GetName().GetString());

    // Saved before the sheet opens, because the results page changes the view's display options
    // while it shows steps.
    const SDisplayOptions before = *view.GetDisplayOptions();
    CULGrViewLink link(view);
    CULPropSheet sheet(caption, &view);
    CULPropPage_Control control;
    CULPropPageResults results;
    sheet.AddPage(&control);
    sheet.AddPage(&results);
    sheet.SetResultsPage(&results);
    control.m_pLoadCase = loadCase;
    control.m_pProp = &options;
    control.m_pSystem = system;
    // Without a document the options page gets no callback, so changed calculation options record
    // no undo checkpoint.
    if (CTKDoc* doc = view.GetDocument())
        control.m_onCalcOptionsChanged = [doc] { doc->CheckpointUndo(TRUE); };
    results.m_pLoadCase = loadCase;
    results.m_pProp = &options;
    results.m_pSystem = system;
    results.m_pView = &link;
    results.m_nLCGroup = groupIndex;
    results.m_nLoadCaseIndex = lcIndex;
    sheet.DoModal();
    // The step structures belong to the results; the view leaves them.
    view.SetDisplayOptions(before);
    view.ShowLoadCase(system, groupIndex, lcIndex, true);
}

/*
 * Implements the wizard that skips pages: the sheet gives each added page a pointer back to
 * itself, and a page's Next or Back scans the sheet's pages from the active one for the nearest
 * enabled page.
 */
#include "dialogs/WizPropertySheet.h"

#include "platform/core/Exception.h"

#include <algorithm>

CWizPropertyPage::CWizPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption)
{
}

BOOL CWizPropertyPage::Enable(BOOL bEnable)
{
    const BOOL old = m_bEnabled;
    m_bEnabled = bEnable;
    return old;
}

LRESULT CWizPropertyPage::GetNextEnabledPage(BOOL bNext)
{
    if (!m_pSheet)
        return -1;
    const int step = bNext ? 1 : -1;
    const int n = m_pSheet->GetPageCount();
    // Scans away from the active page; e.g. with page 0 active and pages 1 to 3 disabled, Next
    // returns page 4's template id, and -1 once the scan leaves the range.
    for (int i = m_pSheet->GetActiveIndex() + step; i >= 0 && i < n; i += step)
    {
        CWizPropertyPage* page = m_pSheet->GetWizPage(i);
        if (page->IsEnabled())
            return static_cast<LRESULT>(page->GetTemplateId());
    }
    return -1;
}

CWizPropertySheet::CWizPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    // PSH_WIZARD makes the sheet a wizard with Back and Next buttons instead of tabs.
    m_flags |= PSH_WIZARD;
}

CWizPropertySheet::CWizPropertySheet(const CString& caption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(caption, pParentWnd, iSelectPage)
{
    m_flags |= PSH_WIZARD;
}

void CWizPropertySheet::AddPage(CWizPropertyPage* pPage)
{
    CPropertySheet::AddPage(pPage);
    // Without this pointer GetNextEnabledPage returns -1.
    pPage->m_pSheet = this;
}

CWizPropertyPage* CWizPropertySheet::GetWizPage(int i) const
{
    auto* page = static_cast<CWizPropertyPage*>(GetPage(i));
    if (i < 0 || !page)
        AfxThrowInvalidArgException();
    return page;
}

void CWizPropertySheet::EnablePages(BOOL bEnable, int nFirst, int nLast)
{
    if (nLast == -1)
        nLast = nFirst;
    const int lo = std::min(nFirst, nLast);
    int hi = std::max(nFirst, nLast);
    if (hi >= GetPageCount())
        hi = GetPageCount() - 1;
    if (lo < 0)
        AfxThrowInvalidArgException();
    for (int i = lo; i <= hi; ++i)
        GetWizPage(i)->Enable(bEnable);
}

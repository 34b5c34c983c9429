#pragma once
// A wizard whose path depends on the user's choices: all pages are added at
// the start, and Next and Back pass over the pages that are disabled. A
// page's Next handler enables the pages its choice makes reachable; its Back
// handler disables the page itself, so another choice starts afresh.
//
// Pages are addressed by the order in which they were added (0 first).

#include "platform/ui/PropertySheet.h"

class CWizPropertySheet;

class CWizPropertyPage : public CPropertyPage
{
public:
    explicit CWizPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // Stores the flag and returns the previous one.
    BOOL Enable(BOOL bEnable);
    BOOL IsEnabled() const { return m_bEnabled; }
    // The template id of the nearest enabled page after (bNext) or before the
    // sheet's active page, or -1 when there is none.
    virtual LRESULT GetNextEnabledPage(BOOL bNext);
    LRESULT OnWizardNext() override { return GetNextEnabledPage(TRUE); }
    LRESULT OnWizardBack() override { return GetNextEnabledPage(FALSE); }
    CWizPropertySheet* GetWizSheet() const { return m_pSheet; }

private:
    friend class CWizPropertySheet;
    BOOL m_bEnabled = TRUE;
    CWizPropertySheet* m_pSheet = nullptr;
};

class CWizPropertySheet : public CPropertySheet
{
public:
    explicit CWizPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CWizPropertySheet(const CString& caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CWizPropertyPage* pPage);
    // Pages nFirst to nLast (either order; nLast -1: nFirst alone; clamped
    // to the last page). An index below 0 raises the invalid-argument
    // exception.
    void EnablePages(BOOL bEnable, int nFirst, int nLast = -1);
    // Page i; a missing page raises the invalid-argument exception.
    CWizPropertyPage* GetWizPage(int i) const;
};

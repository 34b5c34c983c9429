#pragma once
// Property sheets and wizards. A sheet shows its pages as tabs (or, in wizard
// mode, one at a time with Back, Next, Finish and Cancel) above its own
// buttons. Pages are created when first shown: OnInitDialog then fills them,
// and a page never shown keeps the caller's values and gets no OnOK.
//
// Page life cycle, as the framework's:
//   - OnSetActive when shown; the default fills the controls again
//     (UpdateData(FALSE)) except the first time, when OnInitDialog did.
//   - OnKillActive before another page is shown and before OK; the default
//     stores and checks (UpdateData(TRUE)); FALSE keeps the page.
//   - OK: the active page's OnKillActive, then OnOK of every created page in
//     order, then the sheet ends with IDOK. Cancel: OnCancel of every created
//     page, the sheet ends with IDCANCEL.
//   - Wizard: Next asks OnWizardNext (0 = the following page, -1 = stay, or
//     the template id of the page to go to), then OnKillActive; Back alike
//     with OnWizardBack; Finish asks OnWizardFinish (the default stores and
//     checks the page) and ends the sheet with ID_WIZFINISH.
//   - EndDialog from a page (also from its OnInitDialog) ends the sheet.

#include "platform/ui/Dialog.h"

#include <vector>

class CPropertySheet;
class QStackedWidget;
class QTabBar;

constexpr int ID_APPLY_NOW = 0x3021;
constexpr int ID_WIZBACK = 0x3023;
constexpr int ID_WIZNEXT = 0x3024;
constexpr int ID_WIZFINISH = 0x3025;
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;
constexpr DWORD PSH_WIZARD = 0x20;
constexpr DWORD PSH_NOAPPLYNOW = 0x80;

class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    void OnOK() override {}
    void OnCancel() override {}
    virtual LRESULT OnWizardNext() { return 0; }
    virtual LRESULT OnWizardBack() { return 0; }
    virtual BOOL OnWizardFinish() { return OnKillActive(); }

    void SetModified(BOOL changed = TRUE) { m_modified = changed != FALSE; }
    bool IsModified() const { return m_modified; }
    bool IsCreated() const { return m_widget != nullptr; }
    CPropertySheet* GetSheet() const { return m_sheet; }
    // Ends the sheet that shows this page.
    void EndDialog(int result) override;
    QString GetCaption() const { return m_caption; }

private:
    friend class CPropertySheet;
    bool CreatePage(QWidget* container);

    CPropertySheet* m_sheet = nullptr;
    QString m_caption;
    bool m_firstSetActive = true;
    bool m_modified = false;
};

class CPropertySheet : public CWnd
{
public:
    explicit CPropertySheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    virtual INT_PTR DoModal();
    // Runs after the window and its first page exist (relabel buttons here).
    virtual BOOL OnInitDialog() { return TRUE; }
    void EndDialog(int result);

    void SetWizardMode() { m_flags |= PSH_WIZARD; }
    bool IsWizard() const { return (m_flags & PSH_WIZARD) != 0; }
    void SetWizardButtons(DWORD flags);
    int GetActiveIndex() const { return m_active; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetPageIndex(const CPropertyPage* page) const;
    // Shows another page (the active one must let go); FALSE when refused.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    // The default button of the sheet: one of its own or of the active page.
    void SetDefID(UINT id);
    bool IsRunningModal() const { return m_runningModal; }

    BOOL OnCommand(UINT id, int code) override;

    DWORD m_flags = 0;        // PSH_NOAPPLYNOW, PSH_WIZARD

protected:
    virtual void OnOkButton();
    virtual void OnCancelButton();
    void Navigate(bool forward);
    void Finish();

private:
    bool Activate(int index);
    QWidget* Button(int id) const;

    QString m_caption;
    CWnd* m_parentWnd;
    std::vector<CPropertyPage*> m_pages;
    std::vector<QWidget*> m_containers;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    int m_active = -1;
    UINT m_startPage;
    int m_result = IDCANCEL;
    bool m_ended = false;
    bool m_runningModal = false;
};

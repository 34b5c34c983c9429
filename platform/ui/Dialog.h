#pragma once
// CDialog: a dialog built from its template (DialogTemplate.h) with the
// framework's life cycle: DoModal creates the window and its controls, runs
// OnInitDialog (whose default fills the controls with UpdateData(FALSE)),
// then the modal loop; the OK button runs OnOK (UpdateData(TRUE), and on
// success EndDialog(IDOK)), Cancel, Escape and the close box run OnCancel.
// EndDialog from OnInitDialog ends the dialog before it is shown; DoModal
// then returns that result. A dialog without a template in the current
// resource set does not open: DoModal returns -1.
//
// Data exchange: DoDataExchange calls the DDX_/DDV_ functions in the order of
// the fields. A failing function shows its message and calls
// CDataExchange::Fail, which puts the focus on the field and ends the
// exchange; UpdateData then returns FALSE and the dialog stays open. No
// control notification reaches the dialog while it exchanges its data.

#include "platform/core/Exception.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <memory>

class QDialog;

// Ends a data exchange that failed (after its message was shown).
class CUserException : public CException
{
public:
    std::string GetErrorMessage() const override { return "The input was refused."; }
};

class CDataExchange
{
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    // Remembers the control of the next exchange, for Fail; returns its widget
    // (nullptr when the dialog has no such control).
    QWidget* PrepareCtrl(int id);
    QWidget* PrepareEditCtrl(int id);
    // Focuses the last prepared control (selecting an edit's text) and throws
    // CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Modeless: creates the window visible; the caller destroys it.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void DestroyWindow();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Focus to a control (selecting an edit's text), or to the next one in tab order.
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtl();
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    UINT GetTemplateId() const { return m_templateId; }
    bool IsRunningModal() const { return m_runningModal; }
    QDialog* GetDialogWidget() const;
    // Why the last DoModal or Create failed (empty when it did not).
    const QString& GetCreateError() const { return m_createError; }

    BOOL OnCommand(UINT id, int code) override;

protected:
    // Creates the window and its controls; false (with GetCreateError) when
    // the template is missing or broken.
    bool CreateWindowFromTemplate();

    UINT m_templateId;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;

private:
    void DestroyWidget();

    bool m_runningModal = false;
    bool m_ended = false;
    QString m_createError;
};

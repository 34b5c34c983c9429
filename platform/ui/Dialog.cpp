/*
 * Runs the framework's dialog life cycle on a QDialog. CreateWindowFromTemplate loads the
 * template, creates a CDialogWidget, attaches it and builds its controls; DoModal or Create then
 * runs OnInitDialog and either the modal loop or a plain show. Button clicks, Enter, Escape and
 * the close box all arrive as SendCommand calls, which OnCommand routes to OnOK and OnCancel.
 * EndDialog stores the result and sets m_ended, so an end requested inside OnInitDialog skips the
 * modal loop. UpdateData runs DoDataExchange with notifications held and turns the CUserException
 * from CDataExchange::Fail into FALSE.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// ---- CDataExchange ----------------------------------------------------------

QWidget* CDataExchange::PrepareCtrl(int id)
{
    // Stored so that Fail can focus this control after later code has run; the edit flag is
    // cleared so that only PrepareEditCtrl marks an edit.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return FindControl(m_pDlgWnd->GetWidget(), id);
}

QWidget* CDataExchange::PrepareEditCtrl(int id)
{
    QWidget* w = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return w;
}

void CDataExchange::Fail()
{
    // The control is looked up again by its id; when the dialog has no such control, Fail only
    // throws.
    if (QWidget* w = FindControl(m_pDlgWnd->GetWidget(), m_idLastControl))
    {
        w->setFocus(Qt::OtherFocusReason);
        // Only a line edit prepared as an edit gets its text selected, so the user can retype the
        // refused value at once.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && m_bEditLastControl)
            e->selectAll();
    }
    // UpdateData catches this and returns FALSE, and the dialog stays open.
    throw CUserException();
}

// ---- the dialog window ------------------------------------------------------

namespace
{
// Sends Escape and the close box to OnCancel and lets EndDialog alone close.
class CDialogWidget : public QDialog
{
public:
    CDialogWidget(QWidget* parent, CDialog* owner) : QDialog(parent), m_owner(owner) {}
    // QDialog calls reject for Escape; sending an IDCANCEL click instead lets OnCancel, or a
    // handler that overrides it, decide whether the dialog ends.
    void reject() override { m_owner->SendCommand(IDCANCEL, BN_CLICKED); }
    // The only path to QDialog::done, so the modal loop ends only when EndDialog calls it.
    void Finish(int result) { QDialog::done(result); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Ignoring the event keeps the window open; it closes only if OnCancel reaches EndDialog.
        e->ignore();
        m_owner->SendCommand(IDCANCEL, BN_CLICKED);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // A multi-line edit keeps Enter for its own new lines.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(focusWidget()))
        {
            // Enter presses the default button (OK when there is none).
            const DWORD id = m_owner->GetDefID();
            QWidget* b = FindControl(this, static_cast<int>(id));
            // A missing button does not stop the command, since GetDefID falls back to IDOK, which
            // may have no control. A disabled default button makes Enter do nothing. In both cases
            // the key is consumed.
            if (!b || b->isEnabled())
                m_owner->SendCommand(id, BN_CLICKED);
            return;
        }
        QDialog::keyPressEvent(e);
    }

private:
    CDialog* m_owner;
};
} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    DestroyWidget();
}

QDialog* CDialog::GetDialogWidget() const
{
    return qobject_cast<QDialog*>(m_widget.data());
}

bool CDialog::CreateWindowFromTemplate()
{
    SDialogTemplate tpl;
    m_createError.clear();
    if (!LoadDialogTemplate(m_templateId, tpl, &m_createError))
        return false;
    QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr;
    auto* dlg = new CDialogWidget(parent, this);
    // Lets code that has only the widget find the owning CWnd.
    dlg->setProperty(kOwnerProperty, QVariant::fromValue<void*>(static_cast<CWnd*>(this)));
    dlg->setWindowTitle(tpl.caption);
    // The template size is in dialog units, so 200 by 100 becomes 300 by 163 pixels (162.5
    // rounded).
    dlg->resize(DialogUnitsX(tpl.width), DialogUnitsY(tpl.height));
    // Attached before the controls exist; notifications raised while they are created are held
    // back.
    Attach(dlg);
    CHoldNotifications hold(*this);
    BuildDialogControls(tpl, dlg, this);
    return true;
}

void CDialog::DestroyWidget()
{
    if (!m_widget)
        return;
    // Held so that signals fired while the controls are torn down reach no handler of the dialog.
    CHoldNotifications hold(*this);
    QWidget* w = Detach();
    w->hide();
    delete w;
}

void CDialog::DestroyWindow()
{
    DestroyWidget();
}

INT_PTR CDialog::DoModal()
{
    // Reset on each run; -1 is what DoModal returns when the template cannot be loaded.
    m_nModalResult = -1;
    m_ended = false;
    if (!CreateWindowFromTemplate())
        return -1;
    // OnInitDialog may call EndDialog; m_ended then skips the modal loop, and DoModal returns that
    // result.
    const BOOL focusFirst = OnInitDialog();
    if (!m_ended)
    {
        // TRUE lets the framework choose the focus: the next control, in child order, that takes
        // tab focus.
        if (focusFirst)
            NextDlgCtl();
        SModalWindow info;
        info.kind = SModalWindow::Dialog;
        info.dialog = this;
        info.caption = m_widget->windowTitle();
        // Lets the modal runner end the dialog through EndDialog; the text argument is ignored.
        info.end = [this](int result, const QString&) { EndDialog(result); };
        // Tells EndDialog to finish the loop instead of only hiding the window.
        m_runningModal = true;
        RunModal(GetDialogWidget(), info);
        m_runningModal = false;
    }
    // The window is destroyed on every path; the result lives on in m_nModalResult.
    DestroyWidget();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    m_ended = false;
    if (!CreateWindowFromTemplate())
        return FALSE;
    // Modeless: no loop runs. EndDialog only hides the window, which lasts until DestroyWindow or
    // the destructor.
    if (OnInitDialog())
        NextDlgCtl();
    m_widget->show();
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A refused input leaves the dialog open; Fail has already focused the field.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_ended = true;
    // Without a window only the result is recorded, which DoModal returns after an end from
    // OnInitDialog.
    if (auto* d = dynamic_cast<CDialogWidget*>(m_widget.data()))
    {
        CHoldNotifications hold(*this);
        // Finish ends the running modal loop; a modeless dialog is just hidden and keeps its
        // window.
        if (m_runningModal)
            d->Finish(result);
        else
            d->hide();
    }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // Without a window nothing is exchanged, and the call counts as failed.
    if (!m_widget)
        return FALSE;
    CDataExchange dx(this, saveAndValidate);
    CHoldNotifications hold(*this);
    try
    {
        DoDataExchange(&dx);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnCommand(UINT id, int code)
{
    // Commands that CWnd::OnCommand accepts come first; OnOK and OnCancel run only when it returns
    // FALSE.
    if (CWnd::OnCommand(id, code))
        return TRUE;
    if (code == BN_CLICKED && id == IDOK)
    {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL)
    {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control || !control->GetWidget())
        return;
    QWidget* w = control->GetWidget();
    w->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
}

void CDialog::NextDlgCtl()
{
    if (!m_widget)
        return;
    QWidget* current = m_widget->focusWidget();
    const QList<QWidget*> all = m_widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The search starts after the focused widget and wraps around. With five children and focus on
    // index 3, it tries 4, 0, 1, 2, 3; with no focus it starts at 0.
    qsizetype start = current ? all.indexOf(current) + 1 : 0;
    for (qsizetype k = 0; k < all.size(); ++k)
    {
        QWidget* w = all[(start + k) % all.size()];
        // Only template controls, which carry an id, take part; labels and group boxes were given
        // NoFocus.
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus) && w->property(kControlIdProperty).isValid())
        {
            CWnd tmp(w);
            GotoDlgCtrl(&tmp);
            return;
        }
    }
}

void CDialog::SetDefID(UINT id)
{
    if (!m_widget)
        return;
    for (QPushButton* b : m_widget->findChildren<QPushButton*>())
        b->setDefault(b->property(kControlIdProperty).toInt() == static_cast<int>(id));
}

DWORD CDialog::GetDefID() const
{
    if (m_widget)
        for (QPushButton* b : m_widget->findChildren<QPushButton*>())
            if (b->isDefault())
                return static_cast<DWORD>(b->property(kControlIdProperty).toInt());
    // IDOK when there is no window or no button is default.
    return IDOK;
}

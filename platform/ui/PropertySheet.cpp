/*
 * Shows a property sheet or wizard as a modal QDialog. DoModal builds tabs or wizard buttons, a
 * stacked widget with one empty container per page, and a button row whose clicks return through
 * SendCommand to OnCommand. Activate creates each page from its dialog template the first time it
 * is shown. SetActivePage asks the current page's OnKillActive first and refuses the switch if it
 * fails. EndDialog closes the widget only while the modal loop runs; otherwise it just records the
 * result. Many steps check m_ended because page handlers can end the sheet midway.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/core/StringTable.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace
{
class CSheetWidget : public QDialog
{
public:
    explicit CSheetWidget(QWidget* parent, CPropertySheet* owner) : QDialog(parent), m_owner(owner) {}
    // Escape is sent as a Cancel click so pages' OnCancel handlers run; the dialog closes only
    // through Finish.
    void reject() override { m_owner->SendCommand(IDCANCEL, BN_CLICKED); }
    void Finish(int result) { QDialog::done(result); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The close is ignored here; EndDialog closes the dialog if the Cancel handling ends the
        // sheet.
        e->ignore();
        m_owner->SendCommand(IDCANCEL, BN_CLICKED);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Enter clicks the first visible, enabled default button among all children, pages
        // included. When there is none, Enter is swallowed so QDialog cannot accept on its own.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        {
            // Enter clicks the default button, which may be a page's own.
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->isDefault() && b->isVisible() && b->isEnabled())
                {
                    b->click();
                    return;
                }
            return;
        }
        QDialog::keyPressEvent(e);
    }

private:
    CPropertySheet* m_owner;
};

QPushButton* MakeButton(QWidget* parent, QHBoxLayout* row, int id, const QString& text, CWnd* owner)
{
    auto* b = new QPushButton(text, parent);
    // Auto-default is off so focus never moves the default; only setDefault calls decide it.
    b->setAutoDefault(false);
    // SetDefID compares against this id property.
    b->setProperty(kControlIdProperty, id);
    b->setProperty(kControlKindProperty, QStringLiteral("button"));
    // The connection lives as long as the parent dialog; owner must outlive it.
    QObject::connect(b, &QPushButton::clicked, parent, [owner, id] { owner->SendCommand(static_cast<UINT>(id), BN_CLICKED); });
    row->addWidget(b);
    return b;
}
} // namespace

// ---- CPropertyPage -----------------------------------------------------------

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId)
{
    // A zero captionId leaves the caption empty, and CreatePage then takes the template's caption.
    if (captionId)
        m_caption = ToQString(LoadResString(captionId));
}

BOOL CPropertyPage::OnSetActive()
{
    // The first activation after creation skips UpdateData(FALSE) because OnInitDialog has just
    // filled the controls; later activations refresh the controls from the page's data.
    if (m_firstSetActive)
        m_firstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // A false result from UpdateData vetoes leaving the page.
    return UpdateData(TRUE);
}

void CPropertyPage::EndDialog(int result)
{
    // A page not added to a sheet cannot end anything.
    if (m_sheet)
        m_sheet->EndDialog(result);
}

bool CPropertyPage::CreatePage(QWidget* container)
{
    SDialogTemplate tpl;
    QString error;
    // On failure Activate still shows the empty container; only the tooltip explains why.
    if (!LoadDialogTemplate(m_templateId, tpl, &error))
    {
        // The page shows why it is empty instead of failing the whole sheet.
        container->setToolTip(error);
        return false;
    }
    if (m_caption.isEmpty())
        m_caption = tpl.caption;
    container->setProperty(kOwnerProperty, QVariant::fromValue<void*>(static_cast<CWnd*>(this)));
    container->setMinimumSize(DialogUnitsX(tpl.width), DialogUnitsY(tpl.height));
    Attach(container);
    {
        // Notifications are held while controls are built, so none fire before OnInitDialog.
        CHoldNotifications hold(*this);
        BuildDialogControls(tpl, container, this);
    }
    // Set after building so that the OnSetActive which Activate calls next skips UpdateData.
    m_firstSetActive = true;
    // When OnInitDialog returns true, focus moves to the first control.
    if (OnInitDialog())
        NextDlgCtl();
    return true;
}

// ---- CPropertySheet ----------------------------------------------------------

CPropertySheet::CPropertySheet(const CString& caption, CWnd* parent, UINT selectPage)
    : m_caption(ToQString(caption)), m_parentWnd(parent), m_startPage(selectPage)
{
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_caption(ToQString(LoadResString(captionId))), m_parentWnd(parent), m_startPage(selectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    // Covers a sheet destroyed while still holding a widget; DoModal normally deletes its own.
    if (m_widget)
        delete Detach();
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    // The sheet keeps only a pointer; the caller owns the page.
    page->m_sheet = this;
    m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)] == page)
            return i;
    return -1;
}

QWidget* CPropertySheet::Button(int id) const
{
    return FindControl(m_widget, id);
}

INT_PTR CPropertySheet::DoModal()
{
    // State is reset so DoModal can run more than once on the same sheet.
    m_result = IDCANCEL;
    m_ended = false;
    m_active = -1;
    m_containers.clear();
    QWidget* parent = m_parentWnd ? m_parentWnd->GetWidget() : nullptr;
    auto* dlg = new CSheetWidget(parent, this);
    dlg->setProperty(kOwnerProperty, QVariant::fromValue<void*>(static_cast<CWnd*>(this)));
    dlg->setWindowTitle(m_caption);
    // Tabs and buttons in the font of the pages.
    dlg->setFont(DialogFont());
    Attach(dlg);

    auto* layout = new QVBoxLayout(dlg);
    if (!IsWizard())
    {
        m_tabs = new QTabBar(dlg);
        layout->addWidget(m_tabs);
    }
    m_stack = new QStackedWidget(dlg);
    layout->addWidget(m_stack);
    for (CPropertyPage* page : m_pages)
    {
        auto* container = new QWidget(m_stack);
        m_stack->addWidget(container);
        m_containers.push_back(container);
        // Every page's room is there from the start, so the sheet has the
        // size of its largest page whichever page it opens on.
        SDialogTemplate tpl;
        // Templates are read here only for size and caption; the pages' controls are built later,
        // on activation.
        const bool hasTemplate = LoadDialogTemplate(page->GetTemplateId(), tpl);
        if (hasTemplate)
            container->setMinimumSize(DialogUnitsX(tpl.width), DialogUnitsY(tpl.height));
        if (m_tabs)
            m_tabs->addTab(!page->m_caption.isEmpty() ? page->m_caption : hasTemplate ? tpl.caption : QString());
    }
    auto* row = new QHBoxLayout();
    row->addStretch();
    // The standard buttons speak the program's language through Qt's own
    // translations, which the application installs with the language.
    const auto theme = [](const char* text) { return QCoreApplication::translate("QPlatformTheme", text); };
    const auto wizard = [](const char* text) { return QCoreApplication::translate("QWizard", text); };
    if (IsWizard())
    {
        MakeButton(dlg, row, ID_WIZBACK, wizard("< &Back"), this);
        MakeButton(dlg, row, ID_WIZNEXT, wizard("&Next >"), this);
        // Finish starts hidden; SetWizardButtons shows it when given a finish flag.
        MakeButton(dlg, row, ID_WIZFINISH, wizard("&Finish"), this)->hide();
        MakeButton(dlg, row, IDCANCEL, theme("Cancel"), this);
    }
    else
    {
        MakeButton(dlg, row, IDOK, theme("OK"), this)->setDefault(true);
        MakeButton(dlg, row, IDCANCEL, theme("Cancel"), this);
        if (!(m_flags & PSH_NOAPPLYNOW))
            MakeButton(dlg, row, ID_APPLY_NOW, theme("Apply"), this);
    }
    layout->addLayout(row);

    {
        CHoldNotifications hold(*this);
        // The start page is clamped to the last page: start 5 with 3 pages opens page 2. With no
        // pages start is -1 and nothing is activated.
        const int start = std::min<int>(static_cast<int>(m_startPage), GetPageCount() - 1);
        if (start >= 0)
            Activate(start);
    }
    if (m_tabs)
        QObject::connect(m_tabs, &QTabBar::currentChanged, dlg, [this](int index) {
            // A refused tab change snaps the tab back, with signals blocked so this handler is not
            // re-entered.
            if (index != m_active && !SetActivePage(index))
            {
                const QSignalBlocker block(m_tabs);
                m_tabs->setCurrentIndex(m_active);
            }
        });
    // The start page's initialisation may already have ended the sheet; then no modal loop runs
    // and m_result is returned.
    if (!m_ended)
        OnInitDialog();
    if (!m_ended)
    {
        SModalWindow info;
        info.kind = SModalWindow::Dialog;
        info.dialog = this;
        info.caption = m_caption;
        info.end = [this](int result, const QString&) { EndDialog(result); };
        // While this flag is set, EndDialog also closes the widget; outside the loop it only
        // records the result.
        m_runningModal = true;
        RunModal(dlg, info);
        m_runningModal = false;
    }
    // Pages drop their widgets first; the containers are deleted with the dialog.
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated())
            page->Detach();
    QWidget* w = Detach();
    w->hide();
    delete w;
    m_tabs = nullptr;
    m_stack = nullptr;
    return m_result;
}

bool CPropertySheet::Activate(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    if (!page->IsCreated())
        page->CreatePage(m_containers[static_cast<std::size_t>(index)]);
    // If page initialisation ended the sheet, nothing is switched or activated, yet true is
    // returned.
    if (m_ended)
        return true;
    m_active = index;
    m_stack->setCurrentIndex(index);
    if (m_tabs)
    {
        // Signals are blocked so the tab's currentChanged handler does not re-enter SetActivePage.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    if (IsWizard())
        SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    page->OnSetActive();
    return true;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    // Re-selecting the active page skips OnKillActive.
    if (CPropertyPage* current = GetActivePage(); current && index != m_active && !current->OnKillActive())
        return FALSE;
    return Activate(index) ? TRUE : FALSE;
}

void CPropertySheet::SetWizardButtons(DWORD flags)
{
    if (QWidget* back = Button(ID_WIZBACK))
        back->setEnabled((flags & PSWIZB_BACK) != 0);
    QWidget* next = Button(ID_WIZNEXT);
    QWidget* finish = Button(ID_WIZFINISH);
    if (!next || !finish)
        return;
    // Example: PSWIZB_BACK|PSWIZB_DISABLEDFINISH enables Back, hides Next, and shows Finish
    // disabled but still as default.
    const bool finishShown = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    next->setVisible(!finishShown);
    next->setEnabled((flags & PSWIZB_NEXT) != 0);
    finish->setVisible(finishShown);
    finish->setEnabled((flags & PSWIZB_FINISH) != 0);
    static_cast<QPushButton*>(finishShown ? finish : next)->setDefault(true);
}

void CPropertySheet::SetDefID(UINT id)
{
    if (!m_widget)
        return;
    // Only buttons directly on the sheet or on the active page change; other pages keep their
    // default flags.
    QWidget* pageWidget = GetActivePage() ? GetActivePage()->GetWidget() : nullptr;
    for (QPushButton* b : m_widget->findChildren<QPushButton*>())
    {
        const bool onSheet = b->parentWidget() == m_widget.data();
        const bool onPage = pageWidget && b->parentWidget() == pageWidget;
        if (onSheet || onPage)
            b->setDefault(b->property(kControlIdProperty).toInt() == static_cast<int>(id));
    }
}

void CPropertySheet::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (auto* d = dynamic_cast<CSheetWidget*>(m_widget.data()); d && m_runningModal)
    {
        // Notifications are held while the dialog closes.
        CHoldNotifications hold(*this);
        d->Finish(result);
    }
}

BOOL CPropertySheet::OnCommand(UINT id, int code)
{
    // The base class gets the first chance at every command.
    if (CWnd::OnCommand(id, code))
        return TRUE;
    if (code != BN_CLICKED)
        return FALSE;
    switch (static_cast<int>(id))
    {
    case IDOK: OnOkButton(); return TRUE;
    case IDCANCEL: OnCancelButton(); return TRUE;
    case ID_APPLY_NOW:
        // Apply only clears the modified flags, and only after the active page accepts
        // OnKillActive.
        if (GetActivePage() && GetActivePage()->OnKillActive())
            for (CPropertyPage* p : m_pages)
                if (p->IsCreated())
                    p->SetModified(FALSE);
        return TRUE;
    case ID_WIZNEXT: Navigate(true); return TRUE;
    case ID_WIZBACK: Navigate(false); return TRUE;
    case ID_WIZFINISH: Finish(); return TRUE;
    default: return FALSE;
    }
}

void CPropertySheet::OnOkButton()
{
    // The active page can veto OK; then no page's OnOK runs.
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive())
        return;
    for (CPropertyPage* p : m_pages)
    {
        // A page's OnOK may end the sheet; then the remaining pages are skipped.
        if (m_ended)
            return;
        if (p->IsCreated())
            p->OnOK();
    }
    if (!m_ended)
        EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton()
{
    // Cancel cannot be vetoed: every created page's OnCancel runs, then the sheet ends.
    for (CPropertyPage* p : m_pages)
        if (p->IsCreated())
            p->OnCancel();
    EndDialog(IDCANCEL);
}

void CPropertySheet::Navigate(bool forward)
{
    CPropertyPage* current = GetActivePage();
    if (!current)
        return;
    const LRESULT target = forward ? current->OnWizardNext() : current->OnWizardBack();
    // -1 keeps the current page; 0 moves to the neighbouring page; any other value is a template
    // id, and the last page with that id is chosen.
    if (target == -1)
        return;
    int index = forward ? m_active + 1 : m_active - 1;
    if (target != 0)
    {
        index = -1;
        for (int i = 0; i < GetPageCount(); ++i)
            if (static_cast<LRESULT>(m_pages[static_cast<std::size_t>(i)]->GetTemplateId()) == target)
                index = i;
    }
    // An unknown id, or Next on the last page, leaves the sheet where it is.
    if (index < 0 || index >= GetPageCount())
        return;
    SetActivePage(index);
}

void CPropertySheet::Finish()
{
    CPropertyPage* current = GetActivePage();
    // OnWizardFinish returning false keeps the wizard open.
    if (current && !current->OnWizardFinish())
        return;
    // DoModal then returns ID_WIZFINISH, unless a handler already ended the sheet with another
    // result.
    if (!m_ended)
        EndDialog(ID_WIZFINISH);
}

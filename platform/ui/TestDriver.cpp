/*
 * Drives the program's dialogs and menus from tests through the Qt widgets behind them.
 * CDialogDriver finds a control by the id stored in each widget's kControlIdProperty and acts on
 * it with Qt calls that copy user input (focus first, then the change, then the signal a user
 * action would emit). CUiScript installs a modal hook for its lifetime; Handle takes each modal
 * window it receives and matches it against the front of a queue of steps. CMenuDriver flattens a
 * popup QMenu's actions, sub-menus included, to report entries and record one chosen id. A window
 * with no matching step, or a dialog its step left open, is closed with Cancel (0 for a menu) and
 * recorded as a problem.
 */
#include "platform/ui/TestDriver.h"

#include "platform/ui/Application.h"
#include "platform/ui/GridCtrl.h"
#include "platform/ui/UpDownWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>
#include <QTreeWidget>

bool CDialogDriver::IsOpen() const
{
    return m_dialog.GetWidget() && m_dialog.GetWidget()->isVisible();
}

QWidget* CDialogDriver::Control(int id) const
{
    // The pages of a sheet may use the same ids: the shown page's control
    // comes first.
    QWidget* root = m_dialog.GetWidget();
    if (!root)
        return nullptr;
    // findChildren walks all descendants, so controls of every page of a sheet are candidates;
    // isVisibleTo(root) keeps only those on the shown page in this first pass.
    for (QWidget* w : root->findChildren<QWidget*>())
    {
        const QVariant v = w->property(kControlIdProperty);
        if (v.isValid() && v.toInt() == id && w->isVisibleTo(root))
            return w;
    }
    return FindControl(root, id);
}

void CDialogDriver::Focus(int id)
{
    if (QWidget* w = Control(id))
        w->setFocus(Qt::TabFocusReason);
}

void CDialogDriver::SelectTab(int index)
{
    if (m_dialog.GetWidget())
        if (auto* tabs = m_dialog.GetWidget()->findChild<QTabBar*>())
            tabs->setCurrentIndex(index);
}

void CDialogDriver::Type(int id, const QString& text)
{
    QWidget* w = Control(id);
    if (!w)
        return;
    // The focus moves before the text changes, so the previous field's focus-out handling runs
    // first, as it would when a user tabs in and types. Widgets other than line edits, plain text
    // edits and editable combos only get the focus.
    Focus(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        c->setEditText(text);
}

QString CDialogDriver::Text(int id) const
{
    // Reads through the dialog's CWnd layer rather than the Qt widget, so the text is what
    // GetWindowText reports for that item; an empty string when GetDlgItem finds none.
    CWnd* w = m_dialog.GetDlgItem(id);
    return w ? ToQString(w->GetWindowText()) : QString();
}

void CDialogDriver::Click(int id)
{
    // Disabled buttons and ids that are not buttons are ignored, as a click on them would do
    // nothing.
    if (auto* b = qobject_cast<QAbstractButton*>(Control(id)); b && b->isEnabled())
    {
        // A click takes the focus first, as a mouse click does.
        if (b->focusPolicy() & Qt::ClickFocus)
            b->setFocus(Qt::MouseFocusReason);
        // The lookup is repeated after the focus change, because focus-out handling of the
        // previous control can run first; the click only goes ahead when a control with the id is
        // still found.
        if (Control(id))
            b->click();
    }
}

int CDialogDriver::GetCheck(int id) const
{
    return static_cast<int>(m_dialog.IsDlgButtonChecked(id));
}

void CDialogDriver::SelectComboItem(int id, int index)
{
    if (auto* c = qobject_cast<QComboBox*>(Control(id)))
    {
        Focus(id);
        c->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which is the signal a user's choice sends
        // even when the index is unchanged; it is emitted by hand so handlers of a real selection
        // run.
        emit c->activated(index);
    }
}

namespace
{
// Opens the editor of a grid cell; nullptr when the cell has none.
QWidget* OpenGridEditor(QWidget* control, int row, int col)
{
    CGridCtrl grid(control);
    QTableWidget* table = grid.GetTable();
    // Row counts the fixed header rows, so the model row is row minus GetFixedRowCount(): with one
    // fixed row, row 3 is model row 2. Rows inside the header, disabled tables and tables that
    // allow no editing give nullptr.
    if (!table || !table->isEnabled() || row < grid.GetFixedRowCount())
        return nullptr;
    const QModelIndex index = table->model()->index(row - grid.GetFixedRowCount(), col);
    if (!index.isValid() || table->editTriggers() == QAbstractItemView::NoEditTriggers)
        return nullptr;
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(index);
    table->edit(index);
    // The editor is taken from indexWidget after edit(); when none is found there the caller
    // treats the cell as offering no editor.
    QWidget* editor = table->indexWidget(index);
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
    return editor;
}
} // namespace

bool CDialogDriver::EditGridCell(int id, int row, int col, const QString& text)
{
    QWidget* editor = OpenGridEditor(Control(id), row, col);
    if (!editor)
        return false;
    QWidget* target = editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        // A combo that takes no typing cannot receive text; ChooseGridOption is the way to set
        // such a cell.
        if (!combo->isEditable())
            return false;
        combo->setEditText(text);
        target = combo->lineEdit();
    }
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(text);
    else
        return false;
    // Return goes to the line edit, the combo's own line edit for an editable combo, so the editor
    // commits the text as Enter would.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    return true;
}

bool CDialogDriver::ChooseGridOption(int id, int row, int col, int option)
{
    auto* combo = qobject_cast<QComboBox*>(OpenGridEditor(Control(id), row, col));
    // The option must be a valid row of the combo's list: for a combo of 3 entries, only 0 to 2
    // are accepted.
    if (!combo || option < 0 || option >= combo->count())
        return false;
    combo->setCurrentIndex(option);
    emit combo->activated(option);
    return true;
}

void CDialogDriver::SelectListItem(int id, int index)
{
    if (auto* l = qobject_cast<QListWidget*>(Control(id)))
    {
        Focus(id);
        l->setCurrentRow(index);
    }
}

void CDialogDriver::SelectListCtrlRow(int id, int row)
{
    auto* t = qobject_cast<QTreeWidget*>(Control(id));
    if (!t || !t->isEnabled())
        return;
    // Only top-level items are rows; an index past the end gives a null item and nothing happens.
    QTreeWidgetItem* item = t->topLevelItem(row);
    if (!item)
        return;
    t->setFocus(Qt::MouseFocusReason);
    t->setCurrentItem(item);
    // itemClicked follows setCurrentItem, so selection-change handlers run before click handlers,
    // in the order the header describes.
    emit t->itemClicked(item, 0);
}

void CDialogDriver::SelectTreeItem(int id, HTREEITEM item)
{
    auto* t = qobject_cast<QTreeWidget*>(Control(id));
    // The item must belong to this very tree; an item of another tree or a null item is ignored.
    if (!t || !t->isEnabled() || !item || item->treeWidget() != t)
        return;
    // A visible item only: its parents are open.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    t->setFocus(Qt::MouseFocusReason);
    t->setCurrentItem(item);
    emit t->itemClicked(item, 0);
}

HTREEITEM CDialogDriver::FindTreeItem(int id, const QString& text) const
{
    auto* t = qobject_cast<QTreeWidget*>(Control(id));
    if (!t)
        return nullptr;
    // Pre-order search: each child is compared before its subtree is searched, so a matching
    // parent wins over its descendants and an earlier sibling's whole subtree is searched before a
    // later sibling. Only column 0 is compared, exactly. Starting at invisibleRootItem makes the
    // top-level items the first candidates.
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* parent) -> QTreeWidgetItem* {
        for (int i = 0; i < parent->childCount(); ++i)
        {
            QTreeWidgetItem* c = parent->child(i);
            if (c->text(0) == text)
                return c;
            if (QTreeWidgetItem* hit = find(c))
                return hit;
        }
        return nullptr;
    };
    return find(t->invisibleRootItem());
}

void CDialogDriver::StepSpin(int id, int steps)
{
    // dynamic_cast is used because CUpDownWidget declares no Q_OBJECT, so qobject_cast cannot
    // recognise it.
    auto* u = dynamic_cast<CUpDownWidget*>(Control(id));
    if (!u || !u->isEnabled())
        return;
    // The up arrow is the first button, the down arrow the second.
    const QList<QToolButton*> arrows = u->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    if (arrows.size() != 2)
        return;
    // The constructor creates the up arrow before the down arrow as direct children, and
    // findChildren returns them in that order. steps -3 clicks the down arrow 3 times; steps 0
    // clicks nothing.
    QToolButton* arrow = steps > 0 ? arrows[0] : arrows[1];
    // The loop stops once the control is no longer found, for example when a refused step's
    // handling closes the dialog.
    for (int i = 0; i < std::abs(steps) && Control(id); ++i)
        arrow->click();
}

int CDialogDriver::FocusedId() const
{
    // The dialog's focus child: the control that has the focus whenever the
    // dialog is the active window.
    QWidget* f = m_dialog.GetWidget() ? m_dialog.GetWidget()->focusWidget() : nullptr;
    // Walks up from the focus widget to the dialog, so focus inside a composite control, such as a
    // combo's line edit, reports the nearest ancestor that carries an id. Returns 0 when there is
    // no dialog widget, no focus, or no id on the way.
    for (QWidget* w = f; w && w != m_dialog.GetWidget(); w = w->parentWidget())
    {
        const QVariant id = w->property(kControlIdProperty);
        if (id.isValid())
            return id.toInt();
    }
    return 0;
}

bool CDialogDriver::IsEnabled(int id) const
{
    QWidget* w = Control(id);
    return w && w->isEnabled();
}

bool CDialogDriver::IsReadOnly(int id) const
{
    // Only line edits can be read-only here; any other kind of control gives false.
    auto* e = qobject_cast<QLineEdit*>(Control(id));
    return e && e->isReadOnly();
}

bool CDialogDriver::IsVisible(int id) const
{
    QWidget* w = Control(id);
    // isHidden checks the widget's own hide flag only, so a control on a page that is not shown
    // still counts as visible unless it was hidden itself.
    return w && !w->isHidden();
}

void CDialogDriver::PressEnter()
{
    // The key goes to whichever widget has the application focus, which may lie outside this
    // dialog; the dialog widget gets it only when nothing has the focus. sendEvent delivers it at
    // once.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_dialog.GetWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

void CDialogDriver::PressEscape()
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_dialog.GetWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

bool CDialogDriver::GrabPng(const QString& path) const
{
    // grab renders the widget even on the offscreen platform; false when there is no widget or the
    // file cannot be written.
    return m_dialog.GetWidget() && m_dialog.GetWidget()->grab().save(path, "PNG");
}

CUiScript::CUiScript()
{
    // The application must exist before the services scope and the hook. The previous hook is kept
    // so the destructor can put it back.
    EnsureApplication();
    m_scope = std::make_unique<CUiServicesScope>(m_services);
    m_previousHook = SetModalHook([this](SModalWindow& w) { Handle(w); });
}

CUiScript::~CUiScript()
{
    // Undone in reverse order: the hook is restored first, so no modal window reaches this script
    // once its services are gone.
    SetModalHook(std::move(m_previousHook));
    m_scope.reset();
}

void CUiScript::OnDialog(DialogStep step)
{
    m_steps.push_back(SStep{SModalWindow::Dialog, std::move(step), {}, 0, {}});
}

void CUiScript::AnswerMessageBox(int answer)
{
    m_steps.push_back(SStep{SModalWindow::MessageBox, {}, {}, answer, {}});
}

void CUiScript::OnMenu(MenuStep step)
{
    m_steps.push_back(SStep{SModalWindow::PopupMenu, {}, std::move(step), 0, {}});
}

void CUiScript::PickMenuItem(UINT id)
{
    // A refused Pick leaves nothing chosen, so the menu ends with 0 and the failure is listed in
    // the problems.
    OnMenu([this, id](CMenuDriver& m) {
        if (!m.Pick(id))
            m_problems << QStringLiteral("menu entry %1 not enabled").arg(id);
    });
}

void CUiScript::AnswerFile(const QString& path)
{
    m_steps.push_back(SStep{SModalWindow::FileDialog, {}, {}, IDOK, path});
}

void CUiScript::CancelFile()
{
    m_steps.push_back(SStep{SModalWindow::FileDialog, {}, {}, IDCANCEL, {}});
}

void CUiScript::AnswerColor(COLORREF color)
{
    // A colour answer travels in the path field as a name: RGB(255, 0, 0) becomes "#ff0000".
    const QString name = QColor(GetRValue(color), GetGValue(color), GetBValue(color)).name();
    m_steps.push_back(SStep{SModalWindow::ColorDialog, {}, {}, IDOK, name});
}

void CUiScript::CancelColor()
{
    m_steps.push_back(SStep{SModalWindow::ColorDialog, {}, {}, IDCANCEL, {}});
}

void CUiScript::AnswerPrintToPdf(const QString& path)
{
    m_steps.push_back(SStep{SModalWindow::PrintDialog, {}, {}, IDOK, path});
}

void CUiScript::AnswerPrintDialog(int answer)
{
    m_steps.push_back(SStep{SModalWindow::PrintDialog, {}, {}, answer, {}});
}

void CUiScript::Handle(SModalWindow& w)
{
    if (w.kind == SModalWindow::MessageBox)
    {
        // Message boxes are recorded before matching, so Messages() and MessageTypes() also list
        // boxes that had no step.
        m_messages << w.text;
        m_types.push_back(w.type);
    }
    if (m_steps.empty() || m_steps.front().kind != w.kind)
    {
        // Indexed by w.kind, so these names must stay in the order of SModalWindow::EKind's
        // values.
        static const char* kinds[] = {"dialog", "message box", "file dialog", "popup menu", "colour dialog",
                                      "print dialog"};
        m_problems << QStringLiteral("unexpected %1: %2").arg(QLatin1String(kinds[w.kind]), w.text.isEmpty() ? w.caption : w.text);
        w.end(w.kind == SModalWindow::PopupMenu ? 0 : IDCANCEL, QString());
        return;
    }
    // The step is removed before it runs, so a modal window opened from inside the step is matched
    // against the following step.
    SStep step = std::move(m_steps.front());
    m_steps.pop_front();
    switch (w.kind)
    {
    case SModalWindow::Dialog:
    {
        CDialogDriver driver(*w.dialog);
        step.dialog(driver);
        // A dialog still visible after its step would keep the modal loop running; it is cancelled
        // so the test goes on and fails instead.
        if (w.window->isVisible())
        {
            m_problems << QStringLiteral("dialog '%1' left open by its step").arg(w.caption);
            w.end(IDCANCEL, QString());
        }
        break;
    }
    case SModalWindow::MessageBox: w.end(step.answer, QString()); break;
    case SModalWindow::FileDialog: w.end(step.answer, step.path); break;
    case SModalWindow::PopupMenu:
    {
        CMenuDriver driver(w);
        step.menu(driver);
        // Picked() is 0 when the step chose nothing, which ends the menu without a command.
        w.end(static_cast<int>(driver.Picked()), QString());
        break;
    }
    case SModalWindow::ColorDialog: w.end(step.answer, step.path); break;
    case SModalWindow::PrintDialog: w.end(step.answer, step.path); break;
    }
}

// ---- context menus ----

namespace
{
// Pre-order walk: a sub-menu's own entry comes before the entries of that sub-menu.
void CollectActions(QMenu* menu, std::vector<QAction*>& out)
{
    for (QAction* a : menu->actions())
    {
        out.push_back(a);
        if (a->menu())
            CollectActions(a->menu(), out);
    }
}

QAction* FindAction(QMenu* menu, UINT id)
{
    if (!menu)
        return nullptr;
    std::vector<QAction*> all;
    CollectActions(menu, all);
    // The first match in that walk order wins; separators and sub-menu entries never match, and
    // the id is read from the action's data.
    for (QAction* a : all)
        if (!a->isSeparator() && !a->menu() && a->data().toUInt() == id)
            return a;
    return nullptr;
}
} // namespace

std::vector<UINT> CMenuDriver::Ids() const
{
    std::vector<UINT> ids;
    if (!m_window.menu)
        return ids;
    std::vector<QAction*> all;
    CollectActions(m_window.menu, all);
    for (QAction* a : all)
        if (!a->isSeparator() && !a->menu())
            ids.push_back(a->data().toUInt());
    return ids;
}

QStringList CMenuDriver::Texts() const
{
    QStringList texts;
    if (!m_window.menu)
        return texts;
    std::vector<QAction*> all;
    CollectActions(m_window.menu, all);
    for (QAction* a : all)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

bool CMenuDriver::Contains(UINT id) const
{
    return FindAction(m_window.menu, id) != nullptr;
}

bool CMenuDriver::IsEnabled(UINT id) const
{
    QAction* a = FindAction(m_window.menu, id);
    return a && a->isEnabled();
}

bool CMenuDriver::IsChecked(UINT id) const
{
    QAction* a = FindAction(m_window.menu, id);
    return a && a->isChecked();
}

bool CMenuDriver::Pick(UINT id)
{
    if (!IsEnabled(id))
        return false;
    // A later successful Pick replaces the earlier choice; a refused one keeps it.
    m_picked = id;
    return true;
}

QPixmap CMenuDriver::Grab() const
{
    if (!m_window.menu)
        return QPixmap();
    QMenu* menu = m_window.menu;
    // The menu is not shown, so it is polished and sized first; otherwise grab could use a size
    // that does not fit its entries.
    menu->ensurePolished();
    menu->adjustSize();
    return menu->grab();
}

bool CMenuDriver::GrabPng(const QString& path) const
{
    const QPixmap picture = Grab();
    if (picture.isNull())
        return false;
    // The canvas is fixed at 1280 x 800 with the menu drawn at (40, 40); a bigger menu is cut at
    // the canvas edge. save chooses the image format from the file suffix.
    QImage canvas(1280, 800, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(40, 40, picture);
    painter.end();
    return canvas.save(path);
}

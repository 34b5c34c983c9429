/*
 * Puts the program's UI services on Qt widgets. Message boxes, file dialogs and colour dialogs
 * each build a Qt dialog, describe it in an SModalWindow and hand both to RunModal; the result
 * comes back as a Windows answer code, a path or a colour. One application-wide event filter,
 * installed by the constructor and removed by the destructor, holds the cancel and quit flags that
 * Escape, the progress dialog's button, PumpMessages, IsCancelRequested and ResetCancelRequest
 * share. In headless mode the boxes print and return their default answer, the dialogs return
 * false, and no progress is shown. Wait cursors are counted so the destructor can undo every one
 * still outstanding.
 */
#include "platform/ui/QtUiServices.h"

#include "platform/ui/Modal.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>

#include <cstdio>

// Watches the whole application for Escape (which asks a running calculation
// to stop, without taking the key from its receiver) and for the request to
// quit.
class CQtUiServices::CEscapeFilter : public QObject
{
public:
    // Set by Escape or the progress dialog's Cancel button; only ResetCancelRequest clears it, so
    // a single press stays requested until the caller resets it.
    bool cancel = false;
    // Never cleared once a Quit event was seen, so every later PumpMessages returns false.
    bool quitting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            cancel = true;
        else if (e->type() == QEvent::Quit)
            quitting = true;
        // The base filter returns false, so the event is never consumed and Escape still reaches
        // its receiver.
        return QObject::eventFilter(watched, e);
    }
};

// Example: "Text files (*.txt)|*.txt|All files (*.*)|*.*||" splits into name and pattern pairs and
// gives "Text files (*.txt);;All files (*.*)"; the empty name from the closing "||" ends the loop.
QString FileFilterToQt(const CString& filter)
{
    const QStringList parts = ToQString(filter).split(u'|');
    QStringList filters;
    // Stepping by two with i + 1 < size gives every name its pattern part; a lone trailing part is
    // ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    {
        const QString name = parts[i].trimmed();
        if (name.isEmpty())
            break;
        QString patterns = parts[i + 1];
        // The framework separates patterns with ';' and Qt with spaces, so "*.cpp;*.h" becomes
        // "*.cpp *.h".
        patterns.replace(u';', u' ');
        patterns = patterns.simplified();
        // Qt reads the patterns from the name's last parentheses. A name
        // that already ends with its patterns in parentheses, as the
        // framework's filters are written, gets them once, in Qt's form; a
        // name that is the pattern list itself stays as it is.
        QString label = name;
        static const QRegularExpression trailing(QStringLiteral("\\s*\\(([^()]*)\\)$"));
        if (const QRegularExpressionMatch m = trailing.match(label); m.hasMatch())
        {
            QString inside = m.captured(1);
            inside.replace(u';', u' ');
            // Parentheses are dropped only when they hold the same patterns: "Data (old)" with
            // "*.dat" keeps them and becomes "Data (old) (*.dat)".
            if (inside.simplified() == patterns)
                label.truncate(m.capturedStart());
        }
        // A name that is just the patterns, as in "*.txt|*.txt", yields "*.txt" rather than "*.txt
        // (*.txt)".
        if (label.simplified() == patterns)
            filters << patterns;
        else
            filters << label + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

CQtUiServices::CQtUiServices() : m_escapeFilter(std::make_unique<CEscapeFilter>())
{
    // Without an application object no filter is installed, and Escape and Quit never set the
    // flags.
    if (qApp)
        qApp->installEventFilter(m_escapeFilter.get());
}

CQtUiServices::~CQtUiServices()
{
    if (qApp)
        qApp->removeEventFilter(m_escapeFilter.get());
    // Each outstanding BeginWaitCursor pushed one override cursor; popping them all leaves Qt's
    // cursor stack as this object found it.
    while (m_waitDepth > 0)
        EndWaitCursor();
}

namespace
{
QMessageBox::StandardButton ButtonFor(int id)
{
    switch (id)
    {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    // Codes without a Qt counterpart add nothing to the button set.
    default: return QMessageBox::NoButton;
    }
}

int IdFor(int button)
{
    // Reverses ButtonFor over the seven known codes; a button matching none of them, such as
    // NoButton, counts as IDCANCEL.
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
        if (ButtonFor(id) == button)
            return id;
    return IDCANCEL;
}
} // namespace

int CQtUiServices::MessageBox(const CString& text, const CString& caption, UINT type, UINT)
{
    if (m_headless)
    {
        // The count lets the caller end with an error status; the caption is not printed.
        ++m_headlessMessages;
        std::fprintf(stderr, "trabecon: %s\n", text.GetString());
        std::fflush(stderr);
        return MessageBoxDefaultAnswer(type);
    }
    QMessageBox box;
    box.setWindowTitle(caption.IsEmpty() ? m_appTitle : ToQString(caption));
    box.setText(ToQString(text));
    // Only the icon bits choose the icon; any other value leaves the box without one.
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const std::vector<int> answers = MessageBoxButtons(type);
    QMessageBox::StandardButtons buttons;
    for (int id : answers)
        buttons |= ButtonFor(id);
    box.setStandardButtons(buttons);
    box.setDefaultButton(ButtonFor(MessageBoxDefaultAnswer(type)));
    // Escape answers Cancel where there is one, OK in a box with OK alone.
    const bool hasCancel = std::find(answers.begin(), answers.end(), IDCANCEL) != answers.end();
    // A box with several buttons and no Cancel, such as Yes/No, gets no escape button here.
    if (hasCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (answers.size() == 1)
        box.setEscapeButton(ButtonFor(answers.front()));

    SModalWindow info;
    info.kind = SModalWindow::MessageBox;
    info.text = box.text();
    info.caption = box.windowTitle();
    info.type = type;
    // A script answers with a Windows code; done() receives the Qt button, which IdFor maps back,
    // so the script's code returns unchanged. The box is captured by reference and exists only for
    // the duration of RunModal.
    info.end = [&box](int id, const QString&) { box.done(ButtonFor(id)); };
    return IdFor(RunModal(&box, info));
}

bool CQtUiServices::FileDialog(bool save, const CFileRequest& request, CString& path)
{
    if (m_headless)
        return false;
    QFileDialog dialog(nullptr, ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts only existing files, while Save accepts any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filters = FileFilterToQt(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilter(filters);
    if (!request.defaultExt.IsEmpty())
        dialog.setDefaultSuffix(ToQString(request.defaultExt).remove(QStringLiteral("*.")).remove(u'.'));
    if (!request.initialPath.IsEmpty())
        dialog.selectFile(ToQString(request.initialPath));

    QString scripted;
    bool answeredByScript = false;
    SModalWindow info;
    info.kind = SModalWindow::FileDialog;
    info.caption = dialog.windowTitle();
    info.save = save;
    // A scripted empty path counts as cancelling the dialog.
    info.end = [&](int, const QString& chosen) {
        answeredByScript = true;
        scripted = chosen;
        static_cast<QDialog&>(dialog).done(chosen.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    };
    if (RunModal(&dialog, info) != QDialog::Accepted)
        return false;
    // A scripted answer is taken as given, since the dialog's own selection never saw it.
    const QString chosen = answeredByScript ? scripted : dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return false;
    path = FromQString(chosen);
    return true;
}

bool CQtUiServices::GetOpenFileName(const CFileRequest& request, CString& path)
{
    return FileDialog(false, request, path);
}

bool CQtUiServices::GetSaveFileName(const CFileRequest& request, CString& path)
{
    return FileDialog(true, request, path);
}

bool CQtUiServices::ChooseColor(COLORREF& color)
{
    if (m_headless)
        return false;
    QColorDialog dialog(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);

    QString scripted;
    bool answeredByScript = false;
    SModalWindow info;
    info.kind = SModalWindow::ColorDialog;
    info.caption = dialog.windowTitle();
    info.end = [&](int, const QString& chosen) {
        answeredByScript = true;
        scripted = chosen;
        static_cast<QDialog&>(dialog).done(chosen.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
    };
    if (RunModal(&dialog, info) != QDialog::Accepted)
        return false;
    // Scripted text is parsed as a colour name such as "#ff0000"; text that does not parse gives
    // an invalid colour and the call returns false.
    const QColor chosen = answeredByScript ? QColor(scripted) : dialog.selectedColor();
    if (!chosen.isValid())
        return false;
    // Any alpha channel is dropped.
    color = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

void CQtUiServices::BeginProgress(const CString& text, int lower, int upper)
{
    if (m_headless)
        return;
    // The button asks the run to stop as Escape does; the run polls the
    // request and ends the progress itself. Modal, so that nothing else is
    // edited while the run keeps the window alive.
    m_progress = std::make_unique<QProgressDialog>(
        ToQString(text), QCoreApplication::translate("QPlatformTheme", "Cancel"), lower, upper);
    m_progress->setWindowTitle(m_appTitle);
    m_progress->setWindowModality(Qt::ApplicationModal);
    // The dialog neither resets nor closes itself at the maximum and shows without delay; only
    // EndProgress removes it.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setMinimumDuration(0);
    // The dialog is the connection's context, so the connection ends when EndProgress destroys the
    // dialog.
    QObject::connect(m_progress.get(), &QProgressDialog::canceled, m_progress.get(),
                     [filter = m_escapeFilter.get()] { filter->cancel = true; });
    m_progress->setValue(lower);
}

void CQtUiServices::SetProgress(int position)
{
    // Does nothing in headless mode or after EndProgress.
    if (m_progress)
        m_progress->setValue(position);
}

void CQtUiServices::EndProgress()
{
    // Destroying the dialog closes it; with no dialog nothing happens.
    m_progress.reset();
}

bool CQtUiServices::PumpMessages()
{
    // Handles what is pending and returns at once; never waits for events.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_escapeFilter->quitting;
}

bool CQtUiServices::IsCancelRequested()
{
    return m_escapeFilter->cancel;
}

void CQtUiServices::ResetCancelRequest()
{
    m_escapeFilter->cancel = false;
}

void CQtUiServices::BeginWaitCursor()
{
    // Each call pushes one override cursor, so nested calls need matching EndWaitCursor calls.
    ++m_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CQtUiServices::EndWaitCursor()
{
    // Extra calls are ignored, so the cursor stack is never popped below what this object pushed.
    if (m_waitDepth == 0)
        return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

void CQtUiServices::SetStatusText(const CString& text)
{
    // Without a sink the text is dropped.
    if (m_statusSink)
        m_statusSink(ToQString(text));
}

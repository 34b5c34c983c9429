/*
 * Handles F1 in dialogs. An event filter on the dialog's widget catches a bare F1 press and finds
 * the control id of the focused widget by walking up its parents. It then asks either for that
 * control's help or for the dialog's help. Each kind of help goes through a replaceable handler
 * held in a function-local static. While that handler is empty, a local help page in the program
 * folder is opened with a URL fragment built from the template id, and the control id where there
 * is one.
 */
#include "dialogs/DialogHelp.h"

#include "platform/core/ProgramFolder.h"
#include "platform/ui/Dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QUrl>

#include <algorithm>

namespace
{
// A function-local static is created on first use, so it does not depend on the order in which
// files initialise their statics; the setter and ShowDialogHelp share this one object.
DialogHelpHandler& Handler()
{
    static DialogHelpHandler handler;
    return handler;
}

ControlHelpHandler& ControlHandler()
{
    static ControlHelpHandler handler;
    return handler;
}

// The id of the dialog's control that holds `w`; 0 when none does.
int ControlIdOf(QWidget* w, QWidget* dialog)
{
    // The walk stops at the dialog itself, so properties on the dialog or its ancestors are never
    // read; a null start (nothing focused) returns 0 at once.
    for (; w && w != dialog; w = w->parentWidget())
    {
        const QVariant id = w->property(kControlIdProperty);
        if (id.isValid())
            return id.toInt();
    }
    return 0;
}

// Catches F1 that no control of the dialog took.
class CHelpKeyFilter : public QObject
{
public:
    // `controls` lists the ids that have a topic of their own; with the default empty list every
    // F1 goes to the dialog's help.
    CHelpKeyFilter(QObject* parent, UINT templateId, std::vector<int> controls = {})
        : QObject(parent), m_templateId(templateId), m_controls(std::move(controls))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only an unmodified F1 counts; Shift+F1 or Ctrl+F1 fall through to the default handling.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        {
            // The parent is the dialog widget given at installation, which as the QObject parent
            // also deletes the filter with the dialog.
            auto* dialog = qobject_cast<QWidget*>(parent());
            const int id = dialog ? ControlIdOf(dialog->focusWidget(), dialog) : 0;
            // A focused control that is not in m_controls, or that has no id, gets the dialog's
            // help; e.g. with controls {1186} and focus on 1190 the dialog topic is shown.
            if (id != 0 && std::find(m_controls.begin(), m_controls.end(), id) != m_controls.end())
                ShowControlHelp(m_templateId, id);
            else
                ShowDialogHelp(m_templateId);
            // Returning true consumes the key press, so no widget of the dialog sees this F1.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    UINT m_templateId;
    std::vector<int> m_controls;
};
} // namespace

DialogHelpHandler SetDialogHelpHandler(DialogHelpHandler handler)
{
    // The handler is moved rather than copied, so a handler holding captured state is transferred
    // to the caller instead of duplicated.
    DialogHelpHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void ShowDialogHelp(UINT templateId)
{
    // An installed handler replaces the default entirely, and nothing below runs.
    if (Handler())
    {
        Handler()(templateId);
        return;
    }
    QUrl url =
        QUrl::fromLocalFile(QString::fromStdString(GetProgramFolder()) + QStringLiteral("/Trabecon6.html"));
    // E.g. template 337 gives the fragment dialog-337.
    url.setFragment(QStringLiteral("dialog-%1").arg(templateId));
    QDesktopServices::openUrl(url);
}

void InstallDialogHelp(CDialog& dialog)
{
    // A dialog without a widget gets no filter, and F1 then does nothing for it.
    if (QDialog* widget = dialog.GetDialogWidget())
        widget->installEventFilter(new CHelpKeyFilter(widget, dialog.GetTemplateId()));
}

ControlHelpHandler SetControlHelpHandler(ControlHelpHandler handler)
{
    ControlHelpHandler previous = std::move(ControlHandler());
    ControlHandler() = std::move(handler);
    return previous;
}

void ShowControlHelp(UINT templateId, int controlId)
{
    if (ControlHandler())
    {
        ControlHandler()(templateId, controlId);
        return;
    }
    QUrl url =
        QUrl::fromLocalFile(QString::fromStdString(GetProgramFolder()) + QStringLiteral("/Trabecon6.html"));
    // E.g. template 337 and control 1127 give the fragment dialog-337-1127.
    url.setFragment(QStringLiteral("dialog-%1-%2").arg(templateId).arg(controlId));
    QDesktopServices::openUrl(url);
}

void InstallDialogHelp(CDialog& dialog, std::vector<int> controls)
{
    // This is the one-argument overload plus the list of controls that have their own topics.
    if (QDialog* widget = dialog.GetDialogWidget())
        widget->installEventFilter(new CHelpKeyFilter(widget, dialog.GetTemplateId(), std::move(controls)));
}

#include "dialogs/DialogHelp.h"

#include "platform/core/ProgramFolder.h"
#include "platform/ui/Dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QUrl>

namespace
{
DialogHelpHandler& Handler()
{
    static DialogHelpHandler handler;
    return handler;
}

// Catches F1 that no control of the dialog took.
class CHelpKeyFilter : public QObject
{
public:
    CHelpKeyFilter(QObject* parent, UINT templateId) : QObject(parent), m_templateId(templateId) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        {
            ShowDialogHelp(m_templateId);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    UINT m_templateId;
};
} // namespace

DialogHelpHandler SetDialogHelpHandler(DialogHelpHandler handler)
{
    DialogHelpHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void ShowDialogHelp(UINT templateId)
{
    if (Handler())
    {
        Handler()(templateId);
        return;
    }
    QUrl url =
        QUrl::fromLocalFile(QString::fromStdString(GetProgramFolder()) + QStringLiteral("/Trabecon6.html"));
    url.setFragment(QStringLiteral("dialog-%1").arg(templateId));
    QDesktopServices::openUrl(url);
}

void InstallDialogHelp(CDialog& dialog)
{
    if (QDialog* widget = dialog.GetDialogWidget())
        widget->installEventFilter(new CHelpKeyFilter(widget, dialog.GetTemplateId()));
}

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace
{
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}
} // namespace

ModalHook SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool HasModalHook()
{
    return static_cast<bool>(Hook());
}

int RunModal(QDialog* window, SModalWindow& info)
{
    info.window = window;
    if (!Hook())
        return window->exec();
    // Offscreen, nothing gives the activation back when the window closes;
    // do it as a desktop would.
    QPointer<QWidget> previous = QApplication::activeWindow();
    QTimer::singleShot(0, window, [window, &info] {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (Hook())
            Hook()(info);
    });
    const int result = window->exec();
    if (previous)
        QApplication::setActiveWindow(previous);
    return result;
}

UINT RunPopupMenu(QMenu* menu, const QPoint& pos, SModalWindow& info)
{
    info.kind = SModalWindow::PopupMenu;
    info.menu = menu;
    if (!Hook())
    {
        QAction* chosen = menu->exec(pos);
        return chosen ? chosen->data().toUInt() : 0;
    }
    UINT result = 0;
    info.end = [&result](int id, const QString&) { result = id > 0 ? static_cast<UINT>(id) : 0; };
    Hook()(info);
    return result;
}

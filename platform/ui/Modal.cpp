#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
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

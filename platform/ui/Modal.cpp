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

namespace
{
// What had the keyboard when a modal window opened: the window and the
// widget in it. Without an owner that was active, the window's parent
// window takes the keyboard back.
struct SKeyboardHolder
{
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
};

SKeyboardHolder KeyboardHolder(const QDialog* dialog)
{
    SKeyboardHolder holder{QApplication::activeWindow(), QApplication::focusWidget()};
    if (!holder.window && dialog->parentWidget())
        holder.window = dialog->parentWidget()->window();
    if (holder.focus && holder.focus->window() != holder.window)
        holder.focus = nullptr;
    return holder;
}

// Gives the keyboard back to what held it before the modal window opened.
// Not every desktop does this when a window closes (an X server without a
// window manager leaves the keyboard nowhere), and a key such as Ctrl+Z
// must reach the window the user worked in.
void GiveKeyboardBack(const SKeyboardHolder& holder)
{
    if (!holder.window || !holder.window->isVisible())
        return;
    holder.window->activateWindow();
    QApplication::setActiveWindow(holder.window);
    if (holder.focus && holder.focus->isVisible() && holder.focus->isEnabled())
        holder.focus->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

int RunModal(QDialog* window, SModalWindow& info)
{
    info.window = window;
    const SKeyboardHolder holder = KeyboardHolder(window);
    if (!Hook())
    {
        const int result = window->exec();
        GiveKeyboardBack(holder);
        return result;
    }
    // Offscreen, nothing activates the window when it opens; do it as a
    // desktop would.
    QTimer::singleShot(0, window, [window, &info] {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (Hook())
            Hook()(info);
    });
    const int result = window->exec();
    GiveKeyboardBack(holder);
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

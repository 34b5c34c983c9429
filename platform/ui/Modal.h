#pragma once
// Every modal window of the layer (dialogs, message boxes, file dialogs) runs
// through RunModal. Normally it simply runs the window's event loop. While a
// test has installed a modal script (see TestDriver.h), the window is handed
// to the script's next step as soon as its loop runs; the step reads and
// operates the window and ends it. A modal window for which the script has no
// step is ended with Cancel and reported, so a test can never hang.
// Context menus come the same way (RunPopupMenu): a script step picks the
// entry, and the menu itself is never opened.

#include "platform/core/Types.h"

#include <QString>

#include <functional>

class QDialog;
class QMenu;
class QPoint;
class CWnd;

struct SModalWindow
{
    enum EKind { Dialog, MessageBox, FileDialog, PopupMenu, ColorDialog, PrintDialog };
    EKind kind = Dialog;
    QDialog* window = nullptr;
    CWnd* dialog = nullptr;         // Dialog: the dialog or property sheet
    QString text;                   // MessageBox: the text
    QString caption;
    UINT type = 0;                  // MessageBox: MB_* flags
    bool save = false;              // FileDialog: a save dialog
    QMenu* menu = nullptr;          // PopupMenu: the menu (actions carry their command ids)
    // Ends the window with a result (an ID* answer, IDOK/IDCANCEL, or the
    // dialog's EndDialog value); FileDialog: `path` empty cancels;
    // ColorDialog: `path` is the colour chosen as "#rrggbb", empty cancels.
    std::function<void(int result, const QString& path)> end;
};

using ModalHook = std::function<void(SModalWindow&)>;

// Runs `window` modally and returns QDialog::exec()'s result.
int RunModal(QDialog* window, SModalWindow& info);
// Shows `menu` at `pos` (screen pixels) and returns the command id of the
// chosen action (its data), 0 when none was chosen. PopupMenu: `end`'s
// result is the chosen id.
UINT RunPopupMenu(QMenu* menu, const QPoint& pos, SModalWindow& info);
// Installs the hook that receives every modal window (nullptr removes it);
// returns the previous one.
ModalHook SetModalHook(ModalHook hook);
// True while a hook receives the modal windows.
bool HasModalHook();

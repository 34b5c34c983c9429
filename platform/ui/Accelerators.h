#pragma once
// The framework's accelerator tables: keys that send a command to a window.
// A table is a resource of the language set, accelerators/<id>.txt, one
// "<key> <command id>" line per key ('#' starts a comment); the key is
// written in Qt's portable form ("Return", "Ins", "Ctrl+C", "Shift+Ins",
// "F11"), with "Num+" for a key of the numeric keypad ("Num+/", "Num+-").
//
// The keypad's "/", "*", "-", "+", digits and decimal point are keys of
// their own: "Num+-" does not answer the main "-" key and "-" does not
// answer the keypad's. The keypad's other keys (Enter, Insert, Delete, the
// arrows) are the main keys, and Enter is Return.
//
// Installed on a widget, a table takes a key pressed while the focus is in
// that widget before the widget itself and before any shortcut of the window,
// and sends the command to its target window.

#include "platform/core/Types.h"

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <vector>

class CWnd;
class QKeyEvent;
class QWidget;

class CAcceleratorTable : public QObject
{
public:
    CAcceleratorTable() = default;

    // Reads table `id` of the current resource set and adds its keys; FALSE
    // when the file is missing or a line does not read (the other lines are
    // kept).
    BOOL LoadAccelerators(UINT id);
    // Adds one key; FALSE when `key` is no key.
    BOOL Add(const QString& key, UINT command);
    int GetCount() const { return static_cast<int>(m_keys.size()); }

    // The command of a key press; 0 when the table has none.
    UINT Translate(const QKeyEvent& event) const;
    UINT Translate(QKeyCombination key) const;

    // Takes the keys pressed in `scope` (focus inside) for `target`, which
    // gets OnCommand(id, 0). The table must outlive its use.
    void Install(QWidget* scope, CWnd* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SKey
    {
        QKeyCombination key;
        UINT command;
    };
    std::vector<SKey> m_keys;
    CWnd* m_target = nullptr;
};

/*
 * Holds a list of normalised key combinations with their command ids, filled from a resource text
 * file or by Add. A key is looked up by a linear search, so when a key is listed twice the first
 * entry wins. Installed as an event filter on a widget, the table claims a matching key at
 * ShortcutOverride and sends its command to the target window on KeyPress.
 */
#include "platform/ui/Accelerators.h"

#include "platform/core/StringTable.h"
#include "platform/ui/Wnd.h"

#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTextStream>
#include <QWidget>

namespace
{
// Keys that the numeric keypad has as keys of its own.
bool IsKeypadOwnKey(int key)
{
    switch (key)
    {
    case Qt::Key_Slash:
    case Qt::Key_Asterisk:
    case Qt::Key_Minus:
    case Qt::Key_Plus:
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return true;
    default:
        return key >= Qt::Key_0 && key <= Qt::Key_9;
    }
}

QKeyCombination Normalise(QKeyCombination k)
{
    // Only the five modifiers a table can name are kept, so lock and group states never stop a
    // match. Keypad Enter is folded into Return. The keypad flag is dropped from keys the keypad
    // does not own, so a keypad Insert and the main Insert become one key.
    int key = k.key();
    Qt::KeyboardModifiers mods = k.keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                           Qt::MetaModifier | Qt::KeypadModifier);
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (!IsKeypadOwnKey(key))
        mods &= ~Qt::KeypadModifier;
    return QKeyCombination(mods, static_cast<Qt::Key>(key));
}
} // namespace

BOOL CAcceleratorTable::Add(const QString& key, UINT command)
{
    const QKeySequence sequence = QKeySequence::fromString(key.trimmed(), QKeySequence::PortableText);
    // The key is refused when the text parses to more than one key or to no known key. It is also
    // refused when the command is 0, the value Translate returns for "no command".
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || command == 0)
        return FALSE;
    m_keys.push_back(SKey{Normalise(sequence[0]), command});
    return TRUE;
}

BOOL CAcceleratorTable::LoadAccelerators(UINT id)
{
    const std::string set = GetResourceSetFolder();
    if (set.empty())
        return FALSE;
    QFile file(QString::fromStdString(set) + QStringLiteral("/accelerators/%1.txt").arg(id));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return FALSE;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    static const QRegularExpression lineRe(QStringLiteral("^\\s*(\\S+)\\s+(\\d+)\\s*$"));
    BOOL ok = TRUE;
    while (!in.atEnd())
    {
        QString line = in.readLine();
        const int hash = line.indexOf(u'#');
        // "Num+#" does not exist; a '#' always begins a comment.
        if (hash >= 0)
            line = line.left(hash);
        if (line.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = lineRe.match(line);
        // A malformed line or a refused key makes the result FALSE, but reading goes on, so the
        // lines after it still load.
        if (!m.hasMatch() || !Add(m.captured(1), m.captured(2).toUInt()))
            ok = FALSE;
    }
    return ok;
}

UINT CAcceleratorTable::Translate(QKeyCombination key) const
{
    const QKeyCombination k = Normalise(key);
    for (const SKey& entry : m_keys)
        if (entry.key == k)
            return entry.command;
    return 0;
}

UINT CAcceleratorTable::Translate(const QKeyEvent& event) const
{
    return Translate(QKeyCombination(event.modifiers(), static_cast<Qt::Key>(event.key())));
}

void CAcceleratorTable::Install(QWidget* scope, CWnd* target)
{
    m_target = target;
    scope->installEventFilter(this);
}

bool CAcceleratorTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const UINT command = Translate(*key);
    // With no command or no target, the event goes on to the widget unchanged.
    if (!command || !m_target)
        return false;
    if (event->type() == QEvent::ShortcutOverride)
    {
        // Claims the key, so that no shortcut of the window takes it and the
        // key press comes here.
        key->accept();
        return true;
    }
    m_target->OnCommand(command, 0);
    return true;
}

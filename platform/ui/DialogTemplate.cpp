/*
 * Reads a line-based dialog template from the current resource set and builds Qt widgets for it.
 * Tokenize splits each line into words. ParseDialogTemplate turns a DIALOG header, CAPTION, FONT
 * and control lines into an SDialogTemplate, and LoadDialogTemplate reads the file and prefixes
 * any error with its path. BuildDialogControls creates one widget per control, in template order,
 * places it in pixels converted from dialog units, and tags it with its id and kind. It also
 * connects its signals to the owner's SendCommand or SendNotify with the framework's codes. Radio
 * groups, label mnemonics and spin buddies all depend on that template order.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/core/StringTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridCtrl.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/UpDownWidget.h"
#include "platform/ui/Wnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <cmath>

namespace
{
// Splits a line into words; "quoted text" is one word with \" \\ \n escapes.
bool Tokenize(const QString& line, QStringList& words, QString& error)
{
    // i always points at the next unread character; a # outside quotes ends the line as a comment.
    qsizetype i = 0;
    while (i < line.size())
    {
        if (line[i].isSpace())
        {
            ++i;
            continue;
        }
        if (line[i] == u'#')
            break;
        if (line[i] == u'"')
        {
            QString word;
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                const QChar c = line[i++];
                if (c == u'"')
                {
                    closed = true;
                    break;
                }
                if (c == u'\\' && i < line.size())
                {
                    const QChar e = line[i++];
                    word += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                }
                else
                    word += c;
            }
            if (!closed)
            {
                error = QStringLiteral("unclosed quote");
                return false;
            }
            // The input "OK" becomes the word OK with one leading quote character; an empty quoted
            // text becomes a lone quote. The parser tests for this prefix to tell text from
            // keywords and flags.
            words << QStringLiteral("\"") + word;   // marks a quoted word
            continue;
        }
        // A bare word ends only at whitespace, so a # or quote inside it stays part of the word.
        qsizetype j = i;
        while (j < line.size() && !line[j].isSpace())
            ++j;
        words << line.mid(i, j - i);
        i = j;
    }
    return true;
}

bool ParseId(const QString& word, int& id)
{
    // IDC_STATIC is -1, so every label shares that id. Other words must be plain decimal numbers:
    // "1001" gives 1001, "0x10" fails.
    static const std::pair<const char*, int> named[] = {
        {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDYES", 6}, {"IDNO", 7}, {"IDHELP", 9}, {"IDC_STATIC", -1}};
    for (const auto& [name, value] : named)
        if (word == QLatin1String(name))
        {
            id = value;
            return true;
        }
    bool ok = false;
    id = word.toInt(&ok);
    return ok;
}

const QStringList kKinds = {"LTEXT",    "RTEXT",    "CTEXT",   "GROUPBOX", "PUSHBUTTON", "DEFPUSHBUTTON",
                            "CHECKBOX", "AUTO3STATE", "RADIOBUTTON", "EDITTEXT", "COMBOBOX", "LISTBOX",
                            "SPIN",     "PROGRESS", "TABCTRL", "LISTCTRL", "TREECTRL", "RICHEDIT", "BITMAP", "ICON",
                            "GRIDCTRL"};
} // namespace

bool ParseDialogTemplate(const QString& text, SDialogTemplate& out, QString* error)
{
    // The result is built in a local copy, so out changes only when the whole text is accepted.
    SDialogTemplate tpl;
    bool haveHeader = false;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n)
    {
        QStringList w;
        QString why;
        const auto fail = [&](const QString& msg) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(n + 1).arg(msg);
            return false;
        };
        if (!Tokenize(lines[n], w, why))
            return fail(why);
        if (w.isEmpty())
            continue;
        const QString kind = w[0];
        if (kind == u"DIALOG")
        {
            bool a = false, b = false, c = false;
            if (w.size() != 4)
                return fail(QStringLiteral("DIALOG needs id, width and height"));
            // "DIALOG 101 200 120" gives template 101, 200 by 120 dialog units; a second DIALOG
            // line overwrites the first.
            tpl.id = w[1].toUInt(&a);
            tpl.width = w[2].toInt(&b);
            tpl.height = w[3].toInt(&c);
            if (!a || !b || !c)
                return fail(QStringLiteral("DIALOG needs numbers"));
            haveHeader = true;
        }
        else if (kind == u"CAPTION")
        {
            // The word must be quoted; mid(1) drops the quote marker that Tokenize added.
            if (w.size() != 2 || !w[1].startsWith(u'"'))
                return fail(QStringLiteral("CAPTION needs one quoted text"));
            tpl.caption = w[1].mid(1);
        }
        else if (kind == u"FONT")
            continue;                   // the dialog font is the desktop's
        else if (kKinds.contains(kind))
        {
            if (!haveHeader)
                return fail(QStringLiteral("control before DIALOG"));
            // The five words after the kind are the id and position: "EDITTEXT 1001 10 20 100 12
            // READONLY" puts control 1001 at 10,20, 100 by 12, with flag READONLY.
            if (w.size() < 6)
                return fail(QStringLiteral("control needs id, x, y, width and height"));
            SControlTemplate c;
            c.kind = kind;
            bool ok[4] = {};
            if (!ParseId(w[1], c.id))
                return fail(QStringLiteral("bad control id '%1'").arg(w[1]));
            c.x = w[2].toInt(&ok[0]);
            c.y = w[3].toInt(&ok[1]);
            c.width = w[4].toInt(&ok[2]);
            c.height = w[5].toInt(&ok[3]);
            if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
                return fail(QStringLiteral("control position needs numbers"));
            for (int k = 6; k < w.size(); ++k)
            {
                // If several quoted words appear, the last one is the text. Every unquoted extra
                // word is kept as a flag without being checked.
                if (w[k].startsWith(u'"'))
                    c.text = w[k].mid(1);
                else
                    c.flags << w[k];
            }
            tpl.controls.push_back(c);
        }
        else
            return fail(QStringLiteral("unknown keyword '%1'").arg(kind));
    }
    // A text without any DIALOG line is refused, even when it is empty.
    if (!haveHeader)
    {
        if (error)
            *error = QStringLiteral("no DIALOG line");
        return false;
    }
    out = tpl;
    return true;
}

bool LoadDialogTemplate(UINT id, SDialogTemplate& out, QString* error)
{
    const std::string folder = GetResourceSetFolder();
    if (folder.empty())
    {
        if (error)
            *error = QStringLiteral("no resource set loaded");
        return false;
    }
    // Template 101 is read from <folder>/dialogs/101.dlg.
    const QString path = QString::fromStdString(folder) + QStringLiteral("/dialogs/%1.dlg").arg(id);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
    {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QString why;
    // The file is read as UTF-8; parse errors come back prefixed with the path.
    if (!ParseDialogTemplate(QString::fromUtf8(f.readAll()), out, &why))
    {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

int DialogUnitsX(int du)
{
    // 200 dialog units give 300 pixels. lround rounds halves away from zero, so 7 gives 11.
    return static_cast<int>(std::lround(du * 1.5));
}

int DialogUnitsY(int du)
{
    // 14 dialog units give 22.75, rounded to 23 pixels.
    return static_cast<int>(std::lround(du * 1.625));
}

QFont DialogFont()
{
    // The style hint lets Qt fall back to another sans serif face when this family is missing.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

namespace
{
// Turns focus changes of a control into its focus notifications. Focus lost
// to another window (a message box, a deactivated window) is not reported,
// so a validating kill-focus handler cannot run into its own message box.
class CFocusBridge : public QObject
{
public:
    CFocusBridge(QObject* parent, CWnd* owner, int id, int setCode, int killCode, bool notify)
        : QObject(parent), m_owner(owner), m_id(id), m_set(setCode), m_kill(killCode), m_notify(notify)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            {
                // FocusIn sends the set code and FocusOut the kill code, such as EN_SETFOCUS and
                // EN_KILLFOCUS.
                const int code = e->type() == QEvent::FocusIn ? m_set : m_kill;
                // The notify form sends an empty NMHDR through SendNotify. The edit, combo and
                // list calls here all use the command form.
                if (m_notify)
                {
                    NMHDR h;
                    m_owner->SendNotify(static_cast<UINT>(m_id), code, &h);
                }
                else
                    m_owner->SendCommand(static_cast<UINT>(m_id), code);
            }
        }
        // The event is never consumed, so the widget still handles its focus change.
        return QObject::eventFilter(watched, e);
    }

private:
    CWnd* m_owner;
    int m_id;
    int m_set;
    int m_kill;
    bool m_notify;
};

void WatchFocus(QWidget* w, CWnd* owner, int id, int setCode, int killCode, bool notify = false)
{
    // The filter is a child of the widget and is deleted along with it.
    w->installEventFilter(new CFocusBridge(w, owner, id, setCode, killCode, notify));
}
} // namespace

void BuildDialogControls(const SDialogTemplate& tpl, QWidget* parent, CWnd* owner)
{
    // Set on the parent so that every control created below inherits it.
    parent->setFont(DialogFont());
    // State carried from one control to the next: the open radio group, the last widget created
    // (for AUTOBUDDY) and a mnemonic label still waiting for its buddy.
    QButtonGroup* radioGroup = nullptr;
    QWidget* previous = nullptr;
    QLabel* pendingLabel = nullptr;
    for (const SControlTemplate& c : tpl.controls)
    {
        const UINT uid = static_cast<UINT>(c.id);
        QWidget* w = nullptr;
        QString kind;
        const QString text = c.text;
        bool picture = false;
        // For BITMAP and ICON, a text that parses as a number is a picture id and is not shown.
        // Any other text stays as label text.
        const UINT pictureId = c.kind == u"BITMAP" || c.kind == u"ICON" ? text.toUInt(&picture) : 0;
        if (c.kind == u"LTEXT" || c.kind == u"RTEXT" || c.kind == u"CTEXT" || c.kind == u"BITMAP" ||
            c.kind == u"ICON")
        {
            auto* l = new QLabel(picture ? QString() : text, parent);
            // The horizontal alignment follows the kind; all labels align to the top.
            l->setAlignment((c.kind == u"RTEXT" ? Qt::AlignRight : c.kind == u"CTEXT" ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
            l->setWordWrap(c.kind != u"BITMAP" && c.kind != u"ICON");
            w = l;
            kind = QStringLiteral("static");
        }
        else if (c.kind == u"GROUPBOX")
        {
            w = new QGroupBox(text, parent);
            kind = QStringLiteral("group");
        }
        else if (c.kind == u"PUSHBUTTON" || c.kind == u"DEFPUSHBUTTON")
        {
            auto* b = new QPushButton(text, parent);
            // Auto-default is off, so focus does not change the default button. Enter is handled
            // by CDialogWidget::keyPressEvent using GetDefID.
            b->setAutoDefault(false);
            b->setDefault(c.kind == u"DEFPUSHBUTTON");
            // The dialog widget is the context object, so these connections end when it is
            // deleted.
            QObject::connect(b, &QPushButton::clicked, parent, [owner, uid] { owner->SendCommand(uid, BN_CLICKED); });
            w = b;
            kind = QStringLiteral("button");
        }
        else if (c.kind == u"CHECKBOX" || c.kind == u"AUTO3STATE")
        {
            auto* b = new QCheckBox(text, parent);
            // AUTO3STATE lets clicks cycle through the partly checked state as well.
            b->setTristate(c.kind == u"AUTO3STATE");
            QObject::connect(b, &QCheckBox::clicked, parent, [owner, uid] { owner->SendCommand(uid, BN_CLICKED); });
            w = b;
            kind = QStringLiteral("check");
        }
        else if (c.kind == u"RADIOBUTTON")
        {
            auto* b = new QRadioButton(text, parent);
            b->setAutoExclusive(false);
            // A new group starts at the first radio button, at a radio flagged GROUP, or after a
            // non-radio control flagged GROUP. Radios A(GROUP), B, C(GROUP), D give the groups {A,
            // B} and {C, D}.
            if (!radioGroup || c.Has("GROUP"))
            {
                radioGroup = new QButtonGroup(parent);
                radioGroup->setExclusive(false);
            }
            radioGroup->addButton(b);
            // Exclusive by hand, so that no button checked stays possible.
            QObject::connect(b, &QRadioButton::clicked, parent, [b, g = radioGroup, owner, uid] {
                // Clicking checks the clicked button and clears the others, within its own group
                // only.
                for (QAbstractButton* other : g->buttons())
                    other->setChecked(other == b);
                owner->SendCommand(uid, BN_CLICKED);
            });
            w = b;
            kind = QStringLiteral("radio");
        }
        else if (c.kind == u"RICHEDIT")
        {
            w = new CRichEditWidget(parent);
            kind = QStringLiteral("richedit");
        }
        else if (c.kind == u"EDITTEXT")
        {
            if (c.Has("MULTILINE"))
            {
                auto* e = new QPlainTextEdit(parent);
                e->setReadOnly(c.Has("READONLY"));
                // Tab moves to the next control instead of inserting a tab character.
                e->setTabChangesFocus(true);
                QObject::connect(e, &QPlainTextEdit::textChanged, parent, [owner, uid] { owner->SendCommand(uid, EN_CHANGE); });
                w = e;
            }
            else
            {
                auto* e = new QLineEdit(parent);
                e->setReadOnly(c.Has("READONLY"));
                if (c.Has("PASSWORD"))
                    e->setEchoMode(QLineEdit::Password);
                // textChanged also fires when code sets the text, so EN_CHANGE is sent for those
                // changes too, unless notifications are being held.
                QObject::connect(e, &QLineEdit::textChanged, parent, [owner, uid] { owner->SendCommand(uid, EN_CHANGE); });
                w = e;
            }
            kind = QStringLiteral("edit");
            WatchFocus(w, owner, c.id, EN_SETFOCUS, EN_KILLFOCUS);
        }
        else if (c.kind == u"COMBOBOX")
        {
            auto* cb = new QComboBox(parent);
            // DROPDOWN makes the combo editable; without it, the user can only choose from the
            // list. NoInsert keeps Enter from adding the typed text as a new item.
            cb->setEditable(c.Has("DROPDOWN"));
            cb->setInsertPolicy(QComboBox::NoInsert);
            // SORT is only stored as a property here; nothing in this function sorts.
            cb->setProperty("trabeconSorted", c.Has("SORT"));
            // activated fires only when the user chooses an item, even the same one again;
            // selecting from code sends no CBN_SELCHANGE.
            QObject::connect(cb, &QComboBox::activated, parent, [owner, uid] { owner->SendCommand(uid, CBN_SELCHANGE); });
            QObject::connect(cb, &QComboBox::editTextChanged, parent, [owner, uid] { owner->SendCommand(uid, CBN_EDITCHANGE); });
            w = cb;
            kind = QStringLiteral("combo");
            WatchFocus(w, owner, c.id, CBN_SETFOCUS, CBN_KILLFOCUS);
        }
        else if (c.kind == u"LISTBOX")
        {
            auto* l = new QListWidget(parent);
            l->setSelectionMode(c.Has("MULTISEL") ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
            l->setProperty("trabeconSorted", c.Has("SORT"));
            // itemSelectionChanged fires for changes made by code as well as by the user.
            QObject::connect(l, &QListWidget::itemSelectionChanged, parent, [owner, uid] { owner->SendCommand(uid, LBN_SELCHANGE); });
            QObject::connect(l, &QListWidget::itemDoubleClicked, parent, [owner, uid] { owner->SendCommand(uid, LBN_DBLCLK); });
            w = l;
            kind = QStringLiteral("list");
            WatchFocus(w, owner, c.id, LBN_SETFOCUS, LBN_KILLFOCUS);
        }
        else if (c.kind == u"LISTCTRL")
        {
            auto* t = new QTreeWidget(parent);
            t->setRootIsDecorated(false);
            // The list starts with no columns.
            t->setColumnCount(0);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            t->setProperty("trabeconSorted", c.Has("SORT"));
            t->header()->setStretchLastSection(false);
            QObject::connect(t, &QTreeWidget::itemSelectionChanged, parent, [owner, uid, t] {
                NMLISTVIEW nm;
                // iItem is the row of the current item, or -1 when there is none. The state fields
                // always report LVIS_SELECTED, even when the selection was cleared.
                nm.iItem = t->currentItem() ? t->indexOfTopLevelItem(t->currentItem()) : -1;
                nm.uNewState = LVIS_SELECTED;
                nm.uChanged = LVIF_STATE;
                owner->SendNotify(uid, LVN_ITEMCHANGED, &nm.hdr);
            });
            QObject::connect(t, &QTreeWidget::itemClicked, parent, [owner, uid] {
                NMHDR h;
                owner->SendNotify(uid, NM_CLICK, &h);
            });
            w = t;
            kind = QStringLiteral("listctrl");
        }
        else if (c.kind == u"TREECTRL")
        {
            auto* t = new QTreeWidget(parent);
            t->setHeaderHidden(true);
            t->setColumnCount(1);
            // The new and previous current items reach the owner as itemNew and itemOld.
            QObject::connect(t, &QTreeWidget::currentItemChanged, parent,
                             [owner, uid](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                                 NMTREEVIEW nm;
                                 nm.itemNew = now;
                                 nm.itemOld = before;
                                 owner->SendNotify(uid, TVN_SELCHANGED, &nm.hdr);
                             });
            QObject::connect(t, &QTreeWidget::itemClicked, parent, [owner, uid] {
                NMHDR h;
                owner->SendNotify(uid, NM_CLICK, &h);
            });
            w = t;
            kind = QStringLiteral("tree");
        }
        else if (c.kind == u"SPIN")
        {
            auto* u = new CUpDownWidget(parent);
            if (c.Has("AUTOBUDDY"))
                u->buddy = previous;
            u->setBuddyInt = c.Has("SETBUDDYINT");
            u->askOwner = [owner, uid](int pos, int delta) {
                NMUPDOWN nm;
                nm.iPos = pos;
                nm.iDelta = delta;
                // True when the owner's UDN_DELTAPOS handling returns nonzero.
                return owner->SendNotify(uid, UDN_DELTAPOS, &nm.hdr) != 0;
            };
            w = u;
            kind = QStringLiteral("spin");
        }
        else if (c.kind == u"TABCTRL")
        {
            auto* t = new QTabBar(parent);
            t->setDrawBase(true);
            QObject::connect(t, &QTabBar::currentChanged, parent, [owner, uid] {
                NMHDR h;
                owner->SendNotify(uid, TCN_SELCHANGE, &h);
            });
            w = t;
            kind = QStringLiteral("tab");
        }
        else if (c.kind == u"GRIDCTRL")
        {
            w = CreateGridWidget(parent, owner, c.id);
            kind = QStringLiteral("grid");
        }
        else if (c.kind == u"PROGRESS")
        {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            // The bar runs from 0 to 100 and starts empty.
            p->setRange(0, 100);
            p->setValue(0);
            w = p;
            kind = QStringLiteral("progress");
        }
        // A control without a widget is skipped, so it gets no id, no place and does not become
        // the spin buddy.
        if (!w)
            continue;
        // NextDlgCtl, SetDefID and GetDefID find controls by this id property.
        w->setProperty(kControlIdProperty, c.id);
        w->setProperty(kControlKindProperty, kind);
        w->setProperty("trabeconGroupStart", c.Has("GROUP"));
        // A combo box's template height includes its drop-down list.
        const int height = kind == u"combo" ? w->sizeHint().height() : DialogUnitsY(c.height);
        w->setGeometry(DialogUnitsX(c.x), DialogUnitsY(c.y), DialogUnitsX(c.width), height);
        // A temporary CStatic over the label loads the picture by its id.
        if (picture)
        {
            CStatic s(w);
            if (c.kind == u"ICON")
                s.SetIconId(pictureId);
            else
                s.SetBitmapId(pictureId);
        }
        w->setEnabled(!c.Has("DISABLED"));
        if (c.Has("HIDDEN"))
            w->hide();
        // Labels, group boxes and NOTABSTOP controls never take focus, so NextDlgCtl and label
        // buddies pass over them.
        if (c.Has("NOTABSTOP") || kind == u"static" || kind == u"group")
            w->setFocusPolicy(Qt::NoFocus);
        // Any other control flagged GROUP closes the open radio group, so the next radio button
        // starts a new one.
        if (kind != u"radio" && c.Has("GROUP"))
            radioGroup = nullptr;
        // A label's mnemonic moves the focus to the next control that takes it.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(u'&'))
            pendingLabel = label;
        else if (pendingLabel && (w->focusPolicy() & Qt::TabFocus))
        {
            // The buddy is the first later control that takes tab focus. Labels without & in
            // between do not interrupt this, but a new & label replaces the one waiting. LTEXT
            // "&Name", LTEXT "hint", EDITTEXT links &Name to the edit.
            pendingLabel->setBuddy(w);
            pendingLabel = nullptr;
        }
        // Every created widget becomes previous, labels and hidden controls included.
        previous = w;
    }
}

/*
 * A single forward pass over RTF bytes fills a QTextDocument through one cursor. CRtfParser keeps
 * the character state in SCharState, pushing a copy at each '{' and restoring it at '}', so
 * formatting and the current destination last only to the end of their group. Text gathers in
 * m_pending and is inserted with the current format only when a brace or a formatting word calls
 * Flush, so each run of equal formatting becomes one insertion. Font and colour tables fill
 * m_fonts and m_colors while their destination is active. RtfFileForm and PlainTextToRtf go the
 * other way, producing 7-bit RTF bytes.
 */
#include "platform/ui/RtfReader.h"

#include "platform/ui/SymbolFont.h"

#include <QColor>
#include <QList>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <map>
#include <vector>

namespace
{
// One font-table entry; symbol sends text in that font through SymbolToUnicode.
struct SFont
{
    QString family;
    bool symbol = false;
};

struct SCharState
{
    // Keys into m_fonts; halfPoints 24 is 12 point.
    int font = 0;
    int halfPoints = 24;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int vertical = 0;       // 0 normal, -1 subscript, 1 superscript
    int unicodeSkip = 1;
    // Where text goes; in Skip both text and control words are ignored.
    enum EDest { Text, FontTable, ColorTable, Skip } dest = Text;
};

// Swaps three common Windows faces for the metric-compatible Liberation ones, and Symbol (whose
// characters are remapped to Unicode) for the serif one; other names pass through trimmed.
QString FamilyOf(const QString& face)
{
    const QString f = face.trimmed();
    if (f.compare(u"Arial", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(u"Times New Roman", Qt::CaseInsensitive) == 0 || f.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(u"Courier New", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return f;
}

// Twips to the document's pixels at 96 per inch.
qreal Twips(int twips)
{
    // Example: \tx720 gives a tab stop at 48.
    return twips / 15.0;
}

class CRtfParser
{
public:
    CRtfParser(const QByteArray& rtf, QTextDocument& doc) : m_in(rtf), m_doc(doc), m_cursor(&doc) {}

    bool Run(QString* error)
    {
        // The document is cleared first, so a failed read leaves only what was parsed before the
        // failure.
        m_doc.clear();
        m_cursor = QTextCursor(&m_doc);
        if (!m_in.startsWith("{\\rtf"))
            return Fail(error, QStringLiteral("not RTF: the text does not begin with {\\rtf"));
        while (m_pos < m_in.size())
        {
            const char c = m_in[m_pos];
            // Text is flushed in the old format before the state is saved, so the group's changes
            // are undone at its '}'.
            if (c == '{')
            {
                ++m_pos;
                Flush();
                m_stack.push_back(m_state);
            }
            else if (c == '}')
            {
                ++m_pos;
                Flush();
                if (m_stack.empty())
                    return Fail(error, QStringLiteral("unbalanced '}' at byte %1").arg(m_pos));
                // Runs before the state is restored, so a closing font-table group still sees dest
                // == FontTable and commits its last entry.
                EndDestination();
                m_state = m_stack.back();
                m_stack.pop_back();
                // The stack empties only when the outer {\rtf group closes; nothing after it is
                // read.
                if (m_stack.empty())
                    break;              // end of the document group
            }
            else if (c == '\\')
                ControlWord();
            else if (c == '\r' || c == '\n')
                ++m_pos;
            else
                RawText();
        }
        Flush();
        if (!m_stack.empty())
            return Fail(error, QStringLiteral("%1 group(s) not closed").arg(m_stack.size()));
        return true;
    }

private:
    bool Fail(QString* error, const QString& why)
    {
        if (error)
            *error = why;
        return false;
    }

    // Collects text; bytes go through `m_bytes` until a format change.
    void AddChar(QChar ch)
    {
        // Characters in the colour table or a skipped destination are dropped.
        if (m_state.dest == SCharState::Text)
            m_pending += ch;
        else if (m_state.dest == SCharState::FontTable)
            m_tableText += ch;
    }

    void RawText()
    {
        // A run of plain bytes: UTF-8 when it decodes as such, else Windows-1252.
        qsizetype end = m_pos;
        while (end < m_in.size() && m_in[end] != '\\' && m_in[end] != '{' && m_in[end] != '}' && m_in[end] != '\r' &&
               m_in[end] != '\n')
            ++end;
        const QByteArray run = m_in.mid(m_pos, end - m_pos);
        m_pos = end;
        // In the colour table only ';' matters: each one closes an entry, so ";;" closes two.
        if (m_state.dest == SCharState::ColorTable)
        {
            if (run.contains(';'))
                for (int k = 0; k < run.count(';'); ++k)
                    EndColor();
            return;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(run);
        // Decoding is all or nothing per run: one invalid sequence sends the whole run through
        // Windows-1252.
        if (utf8.hasError())
        {
            text.clear();
            for (char b : run)
                text += Cp1252ToUnicode(static_cast<unsigned char>(b));
        }
        for (QChar ch : text)
            AddSymbolAware(ch);
    }

    void AddSymbolAware(QChar ch)
    {
        // In a Symbol font every character below 256 is remapped; others pass as they are.
        if (m_state.dest == SCharState::Text && IsSymbolFont() && ch.unicode() < 256)
            AddChar(SymbolToUnicode(static_cast<unsigned char>(ch.unicode())));
        else
            AddChar(ch);
    }

    bool IsSymbolFont() const
    {
        const auto it = m_fonts.find(m_state.font);
        return it != m_fonts.end() && it->second.symbol;
    }

    // Point size is halfPoints / 2, so \fs20 gives 10 pt. A colour index out of range leaves the
    // default colour, and index 0 is used only when the table has entries.
    QTextCharFormat Format() const
    {
        QTextCharFormat f;
        const auto it = m_fonts.find(m_state.font);
        if (it != m_fonts.end() && !it->second.family.isEmpty())
            f.setFontFamilies({it->second.family});
        f.setFontPointSize(m_state.halfPoints / 2.0);
        f.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(m_state.italic);
        f.setFontUnderline(m_state.underline);
        f.setVerticalAlignment(m_state.vertical < 0   ? QTextCharFormat::AlignSubScript
                               : m_state.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                      : QTextCharFormat::AlignNormal);
        if (m_state.color > 0 && m_state.color < m_colors.size())
            f.setForeground(m_colors[m_state.color]);
        else if (m_state.color == 0 && !m_colors.isEmpty())
            f.setForeground(m_colors[0]);
        return f;
    }

    void Flush()
    {
        if (!m_pending.isEmpty())
        {
            m_cursor.insertText(m_pending, Format());
            m_pending.clear();
        }
    }

    void EndDestination()
    {
        // Commits the name collected for the current entry: a trailing ';' is removed and the face
        // "Symbol" also marks the entry symbol; an empty name leaves the entry as it was.
        if (m_state.dest == SCharState::FontTable && m_currentFont >= 0)
        {
            QString name = m_tableText.trimmed();
            if (name.endsWith(u';'))
                name.chop(1);
            if (!name.isEmpty())
            {
                SFont& f = m_fonts[m_currentFont];
                f.family = FamilyOf(name);
                f.symbol = f.symbol || name.trimmed().compare(u"Symbol", Qt::CaseInsensitive) == 0;
            }
            m_tableText.clear();
        }
    }

    void EndColor()
    {
        // An entry with no colour words becomes black, otherwise the colour built from \red,
        // \green and \blue.
        m_colors.append(m_colorSet ? m_color : QColor(Qt::black));
        m_color = QColor(0, 0, 0);
        m_colorSet = false;
    }

    void ApplyTabs()
    {
        // Sets the whole current block's tab stops, so a stop added mid-paragraph applies to all
        // of it.
        QTextBlockFormat b = m_cursor.blockFormat();
        b.setTabPositions(m_tabs);
        m_cursor.setBlockFormat(b);
    }

    void ControlWord()
    {
        ++m_pos;                                            // the backslash
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(c)))
        {
            ++m_pos;
            switch (c)
            {
            case '\\':
            case '{':
            case '}': AddChar(QChar(c)); break;
            case '~': AddChar(QChar(0x00A0)); break;
            case '-': break;                                // optional hyphen
            case '_': AddChar(QChar(0x2011)); break;
            case '*': m_state.dest = SCharState::Skip; break;
            case '\'':
            {
                // Reads two hex digits; invalid hex gives 0. Example: \'e9 gives 233, which
                // Windows-1252 maps to U+00E9.
                const int value = m_in.mid(m_pos, 2).toInt(nullptr, 16);
                m_pos += 2;
                if (m_state.dest == SCharState::Text && IsSymbolFont())
                    AddChar(SymbolToUnicode(static_cast<unsigned char>(value)));
                else
                    AddChar(Cp1252ToUnicode(static_cast<unsigned char>(value)));
                break;
            }
            // A backslash followed by a line break acts as a paragraph break.
            case '\r':
            case '\n': Flush(); m_cursor.insertBlock(); break;
            default: break;
            }
            return;
        }
        // A control word is letters, an optional signed number and one optional space delimiter.
        // Example: "\fs20 " gives word fs and parameter 20, and the space is consumed.
        qsizetype start = m_pos;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        int param = 0;
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_pos]))))
        {
            start = m_pos;
            ++m_pos;
            while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
                ++m_pos;
            param = m_in.mid(start, m_pos - start).toInt();
            hasParam = true;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;                                        // the delimiter
        Word(word, hasParam, param);
    }

    void Word(const QByteArray& w, bool hasParam, int param)
    {
        // A bare word or a non-zero parameter turns a toggle on, so \b0 turns bold off.
        const bool on = !hasParam || param != 0;
        if (w == "fonttbl")
        {
            m_state.dest = SCharState::FontTable;
            return;
        }
        if (w == "colortbl")
        {
            m_state.dest = SCharState::ColorTable;
            return;
        }
        // These destinations are ignored whole, because dest reverts when their group closes.
        if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" || w == "object" ||
            w == "listtable" || w == "listoverridetable" || w == "generator")
        {
            m_state.dest = SCharState::Skip;
            return;
        }
        // Inside the colour table any word, not only the three colour words, marks the entry as
        // set.
        if (m_state.dest == SCharState::ColorTable)
        {
            if (w == "red")
                m_color.setRed(param);
            else if (w == "green")
                m_color.setGreen(param);
            else if (w == "blue")
                m_color.setBlue(param);
            m_colorSet = true;
            return;
        }
        if (m_state.dest == SCharState::FontTable)
        {
            // \fN starts a new entry: the previous entry's name is committed first, and the new
            // entry exists even if it never gets a name.
            if (w == "f")
            {
                EndDestination();
                m_currentFont = param;
                m_fonts[param];
            }
            else if (w == "fcharset" && param == 2 && m_currentFont >= 0)
                m_fonts[m_currentFont].symbol = true;
            return;
        }
        if (m_state.dest == SCharState::Skip)
            return;

        // Opens a new block and reapplies the current tab stops to it, so stops carry over until
        // \pard.
        if (w == "par")
        {
            Flush();
            m_cursor.insertBlock();
            ApplyTabs();
        }
        else if (w == "line")
            AddChar(QChar(QChar::LineSeparator));
        else if (w == "tab")
            AddChar(u'\t');
        else if (w == "bullet")
            AddChar(QChar(0x2022));
        else if (w == "emdash")
            AddChar(QChar(0x2014));
        else if (w == "endash")
            AddChar(QChar(0x2013));
        else if (w == "lquote")
            AddChar(QChar(0x2018));
        else if (w == "rquote")
            AddChar(QChar(0x2019));
        else if (w == "ldblquote")
            AddChar(QChar(0x201C));
        else if (w == "rdblquote")
            AddChar(QChar(0x201D));
        else if (w == "u")
        {
            AddChar(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
            SkipFallback();
        }
        else if (w == "uc")
            m_state.unicodeSkip = param;
        else
        {
            // Formatting words flush first so text before them keeps the old format.
            Flush();
            if (w == "pard")
            {
                m_tabs.clear();
                m_tabKind = QTextOption::LeftTab;
                ApplyTabs();
            }
            else if (w == "plain")
            {
                const int skip = m_state.unicodeSkip;
                const auto dest = m_state.dest;
                m_state = SCharState();
                m_state.unicodeSkip = skip;
                m_state.dest = dest;
            }
            else if (w == "tx")
            {
                // A kind set by \tqr, \tqc or \tqdec applies to the next \tx only, then reverts to
                // left; a decimal tab aligns on '.'.
                QTextOption::Tab tab(Twips(param), m_tabKind);
                if (m_tabKind == QTextOption::DelimiterTab)
                    tab.delimiter = u'.';
                m_tabs.append(tab);
                m_tabKind = QTextOption::LeftTab;
                ApplyTabs();
            }
            else if (w == "tqr")
                m_tabKind = QTextOption::RightTab;
            else if (w == "tqc")
                m_tabKind = QTextOption::CenterTab;
            else if (w == "tqdec")
                m_tabKind = QTextOption::DelimiterTab;
            else if (w == "b")
                m_state.bold = on;
            else if (w == "i")
                m_state.italic = on;
            else if (w == "ul")
                m_state.underline = on;
            else if (w == "ulnone")
                m_state.underline = false;
            else if (w == "sub")
                m_state.vertical = -1;
            else if (w == "super")
                m_state.vertical = 1;
            else if (w == "nosupersub")
                m_state.vertical = 0;
            else if (w == "f")
                m_state.font = param;
            else if (w == "fs")
                m_state.halfPoints = param > 0 ? param : 24;
            else if (w == "cf")
                m_state.color = param;
        }
    }

    // Skips the fallback characters behind \uN.
    void SkipFallback()
    {
        // A fallback character is one plain byte or a four-byte \'xx escape; a brace ends the
        // skipping early.
        for (int k = 0; k < m_state.unicodeSkip && m_pos < m_in.size(); ++k)
        {
            if (m_in[m_pos] == '\\' && m_pos + 1 < m_in.size() && m_in[m_pos + 1] == '\'')
                m_pos += 4;
            else if (m_in[m_pos] == '{' || m_in[m_pos] == '}')
                break;
            else
                ++m_pos;
        }
    }

    // Only a reference is held, so the input must outlive the parser; ReadRtf keeps both in one
    // call.
    const QByteArray& m_in;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    SCharState m_state;
    std::vector<SCharState> m_stack;
    QString m_pending;
    QString m_tableText;
    std::map<int, SFont> m_fonts;
    // -1 until the first \f inside the font table.
    int m_currentFont = -1;
    QList<QColor> m_colors;
    // Colour being built for the current table entry; m_colorSet tells whether any colour word was
    // seen.
    QColor m_color{0, 0, 0};
    bool m_colorSet = false;
    // Tab stops of the current paragraph, kept across \par and cleared by \pard.
    QList<QTextOption::Tab> m_tabs;
    QTextOption::TabType m_tabKind = QTextOption::LeftTab;
};
} // namespace

bool ReadRtf(const QByteArray& rtf, QTextDocument& doc, QString* error)
{
    CRtfParser parser(rtf, doc);
    return parser.Run(error);
}

// Pure-ASCII input is returned unchanged. Otherwise the bytes are decoded as UTF-8; if that fails
// they are taken as Windows-1252 and each high byte is escaped. Example: the two UTF-8 bytes of
// U+00E9 become \'e9.
QByteArray RtfFileForm(const QByteArray& rtf)
{
    bool ascii = true;
    for (char c : rtf)
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
    if (ascii)
        return rtf;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(rtf);
    QByteArray out;
    if (utf8.hasError())
    {
        // Already Windows-1252 bytes: escape them as they stand.
        for (char c : rtf)
        {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x80)
                out += c;
            else
                out += QByteArray("\\'") + QByteArray::number(b, 16).rightJustified(2, '0');
        }
        return out;
    }
    for (QChar ch : text)
    {
        const char16_t u = ch.unicode();
        if (u < 0x80)
        {
            out += static_cast<char>(u);
            continue;
        }
        int cp1252 = -1;
        // Reverse lookup: scans 0x80 to 0xFF for the byte that Windows-1252 maps to ch.
        for (int b = 0x80; b < 0x100; ++b)
            if (Cp1252ToUnicode(static_cast<unsigned char>(b)) == ch)
            {
                cp1252 = b;
                break;
            }
        if (cp1252 >= 0)
            out += QByteArray("\\'") + QByteArray::number(cp1252, 16).rightJustified(2, '0');
        else
            out += QByteArray("\\u") + QByteArray::number(static_cast<short>(u)) + '?';
    }
    return out;
}

// Escapes backslash and braces, turns '\n' into \par and tabs into \tab, drops '\r', and lets
// RtfFileForm escape the rest. Example: "a{b}\n" gives a\{b\}\par.
QByteArray PlainTextToRtf(const QString& text)
{
    QByteArray body;
    for (QChar ch : text)
    {
        switch (ch.unicode())
        {
        case u'\\': body += "\\\\"; break;
        case u'{': body += "\\{"; break;
        case u'}': body += "\\}"; break;
        case u'\n': body += "\\par\n"; break;
        case u'\t': body += "\\tab "; break;
        case u'\r': break;
        default: body += QString(ch).toUtf8(); break;
        }
    }
    // Wraps the body in a minimal document with one Arial font at 10 pt.
    return RtfFileForm("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 " + body + "}");
}

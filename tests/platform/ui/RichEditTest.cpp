/*
 * Tests how RTF reaches and leaves the rich-edit layer. ReadRtf turns RTF into a QTextDocument's
 * text, character and block formats, and refuses non-RTF or unbalanced input. RtfFileForm gives
 * the seven-bit form that files hold. StreamInFromString hands a CString out from its front, and
 * StreamOutToFile writes into a CFile and turns a write exception into a stream error. FormatRange
 * cuts a document into bands drawn on a recording backend. kProtocol feeds both the reader test
 * and the save round trip.
 */
#include "platform/core/File.h"
#include "platform/ui/Application.h"
#include "platform/ui/RecordingBackend.h"
#include "platform/ui/RichEditStream.h"
#include "platform/ui/RtfReader.h"

#include <QFile>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The head the design protocols write, and a few lines as they write them.
const char* const kProtocol =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman Times New Roman;}{\\f3\\fmodern Courier New;}}"
    "{\\colortbl\\red0\\green0\\blue0;\\red180\\green0\\blue0;\\red0\\green110\\blue0;\\red0\\green0\\blue128;}\n"
    "\\pard\\plain\\f0\\fs22\\b Nachweis Biegeknicken\\b0\\par\n"
    "\\pard\\plain\\tx1000\\tqr\\tx4000\\f0\\fs20 N\\sub d\\nosupersub\\tab =\\tab 123.45 kN\\par\n"
    "\\pard\\plain\\f1 l\\f0\\sub k\\nosupersub  = 1.2 \\f1\\'a3\\f0  \\cf1 1.5 m\\cf0  \\'fcber \\bullet x\\par\n"
    "\\f1 s\\f0\\super 2\\nosupersub\\plain\\f3 mono\\par\n"
    "\\f0 Stra\xc3\x9f" "e \\{a\\}\\\\ \\u8730?9}";

// A cursor's charFormat is the format of the character before it, so the cursor goes one past
// `position` to report that character's own format.
QTextCharFormat FormatAt(QTextDocument& doc, int position)
{
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat();
}

int Find(QTextDocument& doc, const QString& text)
{
    // This is an index into the plain text, or -1 when the text is absent.
    return static_cast<int>(doc.toPlainText().indexOf(text));
}
} // namespace

TEST(RtfReader, ProtocolLikeSampleGivesTextAndFormats)
{
    EnsureApplication();
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(ReadRtf(kProtocol, doc, &error)) << error.toStdString();
    const QStringList lines = doc.toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QString("Nachweis Biegeknicken"));
    EXPECT_EQ(lines[1], QString("Nd\t=\t123.45 kN"));
    // The Symbol-font characters come out as Greek and math characters ('l' as λ, \'a3 as ≤). The
    // \'fc in font 0 comes out as ü and \bullet as •.
    EXPECT_EQ(lines[2], QString::fromUtf8("λk = 1.2 ≤ 1.5 m über •x"));
    EXPECT_EQ(lines[3], QString::fromUtf8("σ2mono"));
    EXPECT_EQ(lines[4], QString::fromUtf8("Straße {a}\\ √9"));

    EXPECT_EQ(FormatAt(doc, 0).fontWeight(), QFont::Bold);
    // \fs22 counts half-points, so the heading is 11 points.
    EXPECT_DOUBLE_EQ(FormatAt(doc, 0).fontPointSize(), 11.0);
    // Arial is expected to arrive as the substituted family Liberation Sans.
    EXPECT_EQ(FormatAt(doc, 0).fontFamilies().toStringList().value(0), QString("Liberation Sans"));
    const int nd = Find(doc, "Nd");
    EXPECT_EQ(FormatAt(doc, nd).fontWeight(), QFont::Normal);
    // `nd + 1` is the subscripted 'd' and `nd + 2` is the tab after \nosupersub.
    EXPECT_EQ(FormatAt(doc, nd + 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(FormatAt(doc, nd + 2).verticalAlignment(), QTextCharFormat::AlignNormal);
    const int red = Find(doc, "1.5 m");
    // \cf1 picks colour-table entry 1, RGB(180, 0, 0). Position red + 6 lies past \cf0 and so is
    // back to entry 0.
    EXPECT_EQ(FormatAt(doc, red).foreground().color(), QColor(180, 0, 0));
    EXPECT_EQ(FormatAt(doc, red + 6).foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(FormatAt(doc, Find(doc, "2mono")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FormatAt(doc, Find(doc, "mono")).fontFamilies().toStringList().value(0), QString("Liberation Mono"));

    // Tab stops in twips: 1000 left, 4000 right-aligned.
    const QList<QTextOption::Tab> tabs = doc.findBlockByNumber(1).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    // At 96 pixels per inch, 1440 twips per inch gives 15 twips per pixel, so 1000 twips is about
    // 66.67 pixels.
    EXPECT_DOUBLE_EQ(tabs[0].position, 1000 / 15.0);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_TRUE(doc.findBlockByNumber(2).blockFormat().tabPositions().isEmpty());   // \pard clears them
}

TEST(RtfReader, RefusesWhatIsNotRtfAndUnbalancedGroups)
{
    EnsureApplication();
    QTextDocument doc;
    QString error;
    // Input not opening with an RTF group is refused, and the error says so.
    EXPECT_FALSE(ReadRtf("plain text", doc, &error));
    EXPECT_TRUE(error.contains("not RTF"));
    EXPECT_FALSE(ReadRtf("{\\rtf1 {\\b open", doc, &error));
    // Both the outer group and {\b are still open at the end, so the count is 2. The text read so
    // far still reaches the document.
    EXPECT_EQ(error, "2 group(s) not closed");
    EXPECT_EQ(doc.toPlainText(), "open");
    // The \* generator group and the \info group are skipped, so only the body text remains.
    EXPECT_TRUE(ReadRtf("{\\rtf1 {\\*\\generator Writer;}{\\info{\\title T}}Body}", doc, &error));
    EXPECT_EQ(doc.toPlainText(), "Body");
}

TEST(RtfFile, ProgramTextBecomesSevenBitRtf)
{
    EXPECT_EQ(RtfFileForm("{\\rtf1 abc}"), QByteArray("{\\rtf1 abc}"));
    EXPECT_EQ(RtfFileForm(QString::fromUtf8("{\\rtf1 über σ}").toUtf8()), QByteArray("{\\rtf1 \\'fcber \\u963?}"));
    EXPECT_EQ(RtfFileForm("{\\rtf1 \xfc}"), QByteArray("{\\rtf1 \\'fc}"));   // already Windows-1252
}

TEST(StreamCallbacks, StringIsHandedOutFromItsFrontInRequestedPieces)
{
    CString text("0123456789AB");                     // 12 bytes: 3 full pieces of 4
    BYTE buffer[8] = {};
    LONG got = -1;
    std::string collected;
    int calls = 0;
    for (;;)
    {
        ++calls;
        // A return of 0 means success. `got` reports how many bytes were placed into the buffer.
        ASSERT_EQ(StreamInFromString(reinterpret_cast<DWORD_PTR>(&text), buffer, 4, &got), 0u);
        if (got == 0)
            break;
        collected.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
        // The handed-out bytes are removed from the string: 8 remain after the first piece, 4
        // after the second.
        EXPECT_EQ(text.GetByteCount(), 12 - static_cast<int>(collected.size()));
    }
    EXPECT_EQ(calls, 4);                              // the last call transfers 0 bytes
    EXPECT_EQ(collected, "0123456789AB");
    EXPECT_TRUE(text.IsEmpty());

    CString shortText("xyz");
    // A request larger than what is left gives only the 3 bytes there are, and empties the string.
    ASSERT_EQ(StreamInFromString(reinterpret_cast<DWORD_PTR>(&shortText), buffer, 8, &got), 0u);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 3), "xyz");
    EXPECT_TRUE(shortText.IsEmpty());
}

namespace
{
// A file whose second write fails as a full disk does.
class CFailingFile : public CFile
{
public:
    // The first call only counts bytes. The second throws a disk-full file exception.
    void Write(const void*, UINT count) override
    {
        if (++m_writes >= 2)
            AfxThrowFileException(CFileException::diskFull, 28, "protocol.rtf");
        m_written += count;
    }
    int m_writes = 0;
    UINT m_written = 0;
};
} // namespace

TEST(StreamCallbacks, WriteErrorStopsTheStreamWithoutAnException)
{
    EnsureApplication();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    std::string big = "{\\rtf1\\ansi ";
    big += std::string(10000, 'x');
    big += "}";
    CString rtf(big);
    EDITSTREAM in;
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    in.pfnCallback = StreamInFromString;
    // StreamIn reports every byte read: the 12-byte head, 10000 'x' and the closing brace, 10013
    // in all.
    EXPECT_EQ(edit.StreamIn(SF_RTF, in), static_cast<LONG>(big.size()));
    EXPECT_EQ(in.dwError, 0u);
    EXPECT_TRUE(rtf.IsEmpty());

    CFailingFile file;
    EDITSTREAM out;
    out.dwCookie = reinterpret_cast<DWORD_PTR>(&file);
    out.pfnCallback = StreamOutToFile;
    LONG written = -1;
    // The exception thrown inside the callback must not leave StreamOut. It ends the stream with
    // dwError 1 instead.
    EXPECT_NO_THROW(written = edit.StreamOut(SF_RTF, out));
    EXPECT_EQ(out.dwError, 1u);
    // The first piece of 4096 bytes was written, the second write failed, and no third write is
    // attempted.
    EXPECT_EQ(written, 4096);
    EXPECT_EQ(file.m_writes, 2);
    delete edit.GetWidget();
}

TEST(StreamCallbacks, SavedFileHoldsTheRtfThatWasStreamedIn)
{
    EnsureApplication();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    CString rtf(kProtocol);
    EDITSTREAM in;
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    in.pfnCallback = StreamInFromString;
    edit.StreamIn(SF_RTF, in);
    // The streamed text must be in the control before it is saved.
    EXPECT_TRUE(edit.GetPlainText().Find("123.45 kN") >= 0);

    const char* path = "protocol-saved.rtf";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        EDITSTREAM out;
        out.dwCookie = reinterpret_cast<DWORD_PTR>(&file);
        out.pfnCallback = StreamOutToFile;
        edit.StreamOut(SF_RTF, out);
        EXPECT_EQ(out.dwError, 0u);
        // The file is closed inside the block, so its bytes are on disk before QFile reads them.
        file.Close();
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving reproduces the streamed-in sample, in the seven-bit form RtfFileForm gives it.
    EXPECT_EQ(saved.readAll(), RtfFileForm(kProtocol));
    delete edit.GetWidget();
}

TEST(StreamCallbacks, LongTextIsShownFromItsStart)
{
    EnsureApplication();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    auto* widget = qobject_cast<QTextEdit*>(edit.GetWidget());
    ASSERT_NE(widget, nullptr);
    // 200 lines cannot fit in 120 pixels, so a scroll range must exist for the checks below to
    // mean anything.
    widget->resize(300, 120);
    widget->show();
    CString rtf("{\\rtf1\\ansi ");
    for (int i = 0; i < 200; ++i)
        rtf.AppendFormat("line %d\\par ", i);
    rtf += "}";
    EDITSTREAM in;
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    in.pfnCallback = StreamInFromString;
    edit.StreamIn(SF_RTF, in);
    // After streaming in, the cursor and the scroll bar are both at the start, not at the end of
    // the text.
    EXPECT_EQ(widget->textCursor().position(), 0);
    EXPECT_GT(widget->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(widget->verticalScrollBar()->value(), 0);
    delete edit.GetWidget();
}

TEST(RichEditPrint, FormatRangeCutsTheTextIntoBandsThatFit)
{
    EnsureApplication();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    std::string text = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    // "Line N" plus a paragraph end comes to 7, 8 or 9 characters, about 972 in all, which clears
    // the 900 check.
    for (int i = 1; i <= 120; ++i)
        text += "Line " + std::to_string(i) + "\\par\n";
    text += "}";
    CString rtf(text);
    EDITSTREAM in;
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    in.pfnCallback = StreamInFromString;
    edit.StreamIn(SF_RTF, in);
    const LONG length = edit.GetTextLength();
    ASSERT_GT(length, 900);

    // The 300.0 / 96.0 scale checked below ties the third argument, 300, to Qt's 96.
    CRecordingBackend rec(2000, 2000, 300);
    CDC dc(&rec);
    FORMATRANGE fr;
    fr.hdc = fr.hdcTarget = &dc;
    LONG start = 0;
    int bands = 0;
    // The 100-band limit ends the loop even if FormatRange stopped advancing.
    while (start < length && bands < 100)
    {
        // The rectangles are set anew on every pass because FormatRange writes the used height
        // back into fr.rc.bottom.
        fr.rc = fr.rcPage = CRect(0, 0, 8000, 3000);
        fr.chrg.cpMin = start;
        fr.chrg.cpMax = -1;
        // The call renders one band and returns the first character that did not fit. The next
        // band starts there.
        const LONG next = edit.FormatRange(&fr, TRUE);
        ASSERT_GT(next, start);
        EXPECT_LE(fr.rc.bottom, 3000);
        if (next < length)
        {
            EXPECT_GT(fr.rc.bottom, 2500);              // a full band uses most of its height
        }
        start = next;
        ++bands;
    }
    // A null range releases whatever FormatRange kept between calls.
    edit.FormatRange(nullptr);
    EXPECT_EQ(start, length);
    // Each rendered band leaves exactly one record.
    EXPECT_EQ(static_cast<int>(rec.Records().size()), bands);
    EXPECT_GE(bands, 8);
    // 120 lines at roughly 12 per band give about 10 bands. The bounds 8 to 12 allow for
    // line-height rounding.
    EXPECT_LE(bands, 12);                               // about 12 lines of 10 pt in 3000 twips
    ASSERT_EQ(rec.Records().front().kind, SDrawRecord::Document);
    EXPECT_TRUE(rec.Records().front().document->toPlainText().startsWith("Line 1\n"));
    EXPECT_DOUBLE_EQ(rec.Records().front().scale, 300.0 / 96.0);
    delete edit.GetWidget();
}

/*
 * Wraps a read-only QTextEdit as the rich edit control. StreamIn pulls bytes from an EDITSTREAM
 * callback in 4096-byte reads, builds the widget's document with ReadRtf or as plain text, and
 * keeps the raw RTF on the widget. StreamOut pushes the kept RTF (in file form), or RTF built from
 * the plain text, back through the callback. The widget's textChanged handler drops the kept RTF
 * unless the "trabeconStreaming" property is set, so StreamIn raises that flag around its own
 * changes. FormatRange lays a clone of the document out for print and stores it in one file-level
 * band, which DisplayBand later draws on the same device context.
 */
#include "platform/ui/RichEdit.h"

#include "platform/ui/RtfReader.h"

#include "platform/ui/DC.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

#include <vector>

CRichEditWidget::CRichEditWidget(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Any text change outside StreamIn's flagged window clears the kept RTF, so StreamOut then
    // builds RTF from the plain text instead of writing RTF that no longer matches.
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Edited by hand (not while streaming in): the kept RTF no longer matches.
        if (!property("trabeconStreaming").toBool())
            rtf.clear();
    });
}

CRichEditWidget* CRichEditCtrl::Widget() const
{
    // Null when no widget is attached or the attached one is another kind; each caller below then
    // returns 0, an empty string or does nothing.
    return dynamic_cast<CRichEditWidget*>(m_widget.data());
}

BOOL CRichEditCtrl::Create(QWidget* parent, UINT id)
{
    auto* w = new CRichEditWidget(parent);
    w->setProperty(kControlIdProperty, static_cast<int>(id));
    w->setProperty(kControlKindProperty, QStringLiteral("richedit"));
    Attach(w);
    return TRUE;
}

LONG CRichEditCtrl::StreamIn(UINT format, EDITSTREAM& es)
{
    CRichEditWidget* w = Widget();
    if (!w || !es.pfnCallback)
        return 0;
    QByteArray data;
    std::vector<BYTE> buffer(4096);
    for (;;)
    {
        LONG got = 0;
        // The callback fills at most buffer.size() bytes and reports the count in got; a non-zero
        // result is stored in dwError and ends the read, but the bytes already collected are still
        // shown below.
        const DWORD result = es.pfnCallback(es.dwCookie, buffer.data(), static_cast<LONG>(buffer.size()), &got);
        if (result != 0)
        {
            es.dwError = result;
            break;
        }
        // A transfer of zero or fewer bytes marks the end of the stream.
        if (got <= 0)
            break;
        // The count is capped at the buffer size in case the callback reports more than it was
        // offered.
        data.append(reinterpret_cast<const char*>(buffer.data()), std::min<qsizetype>(got, buffer.size()));
    }
    w->setProperty("trabeconStreaming", true);
    // With SF_RTF the document is rebuilt even if ReadRtf fails part way; readError keeps the
    // reason and the document keeps what was read. Any other format is decoded as UTF-8 plain text
    // and leaves no kept RTF.
    if (format & SF_RTF)
    {
        w->readError.clear();
        ReadRtf(data, *w->document(), &w->readError);
        w->rtf = data;
    }
    else
    {
        w->setPlainText(QString::fromUtf8(data));
        w->rtf.clear();
    }
    w->setProperty("trabeconStreaming", false);
    // The new text is shown from its start, with the caret before its first
    // character: the reader's insertions carried the caret, and with it the
    // view, to the end.
    w->setTextCursor(QTextCursor(w->document()));
    w->ensureCursorVisible();
    // The count is in bytes, not characters.
    return static_cast<LONG>(data.size());
}

LONG CRichEditCtrl::StreamOut(UINT format, EDITSTREAM& es)
{
    CRichEditWidget* w = Widget();
    if (!w || !es.pfnCallback)
        return 0;
    QByteArray data;
    // Kept RTF is written back in its 7-bit file form; content without kept RTF (plain text or
    // hand edits) goes through PlainTextToRtf.
    if (format & SF_RTF)
        data = w->rtf.isEmpty() ? PlainTextToRtf(w->toPlainText()) : RtfFileForm(w->rtf);
    else
        data = w->toPlainText().toUtf8();
    LONG total = 0;
    qsizetype pos = 0;
    while (pos < data.size())
    {
        // Pieces are at most 4096 bytes, copied so the callback gets a writable BYTE*.
        const LONG piece = static_cast<LONG>(std::min<qsizetype>(4096, data.size() - pos));
        std::vector<BYTE> buffer(data.begin() + pos, data.begin() + pos + piece);
        LONG taken = 0;
        const DWORD result = es.pfnCallback(es.dwCookie, buffer.data(), piece, &taken);
        if (result != 0)
        {
            es.dwError = result;
            break;
        }
        // A callback that takes nothing stops the loop, so total can be less than the data size.
        if (taken <= 0)
            break;
        // pos advances by what the callback took, so after a partial take the rest goes in the
        // next piece. Example: 10000 bytes taken in full go as 4096, 4096 and 1808.
        total += taken;
        pos += taken;
    }
    return total;
}

LONG CRichEditCtrl::GetTextLength() const
{
    CRichEditWidget* w = Widget();
    // characterCount includes the closing paragraph separator, so an empty document counts 1 and
    // yields 0.
    return w ? static_cast<LONG>(w->document()->characterCount() - 1) : 0;
}

namespace
{
// The band formatted last, waiting for DisplayBand.
struct SBand
{
    std::shared_ptr<QTextDocument> doc;
    CDC* dc = nullptr;
};
// One band for the whole process, shared by every control: each FormatRange overwrites it and a
// null FORMATRANGE clears it.
SBand g_band;

// Converts the band's top-left from twips to device pixels with the horizontal DPI for both axes
// (1440 twips per inch), maps it through the DC's transforms, and draws the document scaled from
// its 96-per-inch units. Example: at 600 dpi, 1440 twips is 600 pixels and the scale is 6.25.
void DrawBand(CDC* dc, const CRect& rcTwips, const std::shared_ptr<QTextDocument>& doc)
{
    if (!dc || !dc->GetBackend() || !doc)
        return;
    const double dpi = dc->GetDeviceCaps(LOGPIXELSX);
    CPoint topLeft(RoundToPixel(rcTwips.left * dpi / 1440.0), RoundToPixel(rcTwips.top * dpi / 1440.0));
    dc->DPtoLP(&topLeft);
    const QPointF origin = dc->MapToDevice(topLeft.x, topLeft.y);
    dc->GetBackend()->DrawDocument(origin, dpi / 96.0, doc);
}
} // namespace

LONG CRichEditCtrl::FormatRange(FORMATRANGE* fr, BOOL display)
{
    CRichEditWidget* w = Widget();
    // A null range only resets the kept band, dropping its document.
    if (!fr)
    {
        g_band = SBand();
        return 0;
    }
    if (!w)
        return 0;
    const LONG length = GetTextLength();
    // The range is clamped into [0, length]; a negative cpMax means to the end, otherwise it is
    // held at or after first. Example: length 500 and chrg {100, -1} give first 100 and last 500.
    const LONG first = std::clamp<LONG>(fr->chrg.cpMin, 0, length);
    const LONG last = fr->chrg.cpMax < 0 ? length : std::clamp<LONG>(fr->chrg.cpMax, first, length);

    // Document units are pixels at 96 per inch: 15 twips each.
    std::shared_ptr<QTextDocument> doc(w->document()->clone());
    doc->setDocumentMargin(0);
    // Example: a 9360-twip width lays out at 624 units.
    doc->setTextWidth(fr->rc.Width() / 15.0);
    // The tail after last is cut before the head, so the position last still points at the right
    // place; afterwards clone position 0 is character first.
    QTextCursor cut(doc.get());
    cut.setPosition(last);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.setPosition(0);
    cut.setPosition(first, QTextCursor::KeepAnchor);
    cut.removeSelectedText();

    const double available = fr->rc.Height() / 15.0;
    double used = 0.0;
    LONG next = last;
    bool placedOne = false;
    // Walks the lines in layout order, keeping the bottom of the last line that fits. The first
    // line whose bottom passes the band height sets next and ends both loops, unless nothing has
    // been placed yet, so an oversized first line is still taken.
    for (QTextBlock b = doc->begin(); b.isValid() && next == last; b = b.next())
    {
        const QRectF box = doc->documentLayout()->blockBoundingRect(b);
        QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
        {
            const QTextLine line = layout->lineAt(i);
            const double bottom = box.top() + line.y() + line.height();
            if (bottom > available && placedOne)
            {
                // Adds first to turn the line's start in the clone back into a position in the
                // whole document.
                next = first + b.position() + line.textStart();
                break;
            }
            used = bottom;
            placedOne = true;
        }
    }
    // Text that did not fit is removed, so the band and a later DisplayBand draw only what fit.
    if (next < last)
    {
        QTextCursor rest(doc.get());
        rest.setPosition(next - first);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
    }
    // Example: 600 units used gives a band 9000 twips high.
    fr->rc.bottom = fr->rc.top + RoundToPixel(used * 15.0);
    g_band = SBand{doc, fr->hdc};
    if (display)
        DrawBand(fr->hdc, fr->rc, doc);
    // Equals last when every line fit; a caller passes it back as the next cpMin.
    return next;
}

BOOL CRichEditCtrl::DisplayBand(const CRect& rcTwips)
{
    // FALSE until a FormatRange has stored a band, or after a null FormatRange cleared it.
    if (!g_band.doc)
        return FALSE;
    DrawBand(g_band.dc, rcTwips, g_band.doc);
    return TRUE;
}

CString CRichEditCtrl::GetPlainText() const
{
    CRichEditWidget* w = Widget();
    return w ? FromQString(w->toPlainText()) : CString();
}

void CRichEditCtrl::SetReadOnly(BOOL readOnly)
{
    if (CRichEditWidget* w = Widget())
        w->setReadOnly(readOnly != FALSE);
}

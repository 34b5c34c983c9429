#include "platform/ui/RichEdit.h"

#include "platform/ui/RtfReader.h"

#include <QTextDocument>

#include <vector>

CRichEditWidget::CRichEditWidget(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Edited by hand (not while streaming in): the kept RTF no longer matches.
        if (!property("trabeconStreaming").toBool())
            rtf.clear();
    });
}

CRichEditWidget* CRichEditCtrl::Widget() const
{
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
        const DWORD result = es.pfnCallback(es.dwCookie, buffer.data(), static_cast<LONG>(buffer.size()), &got);
        if (result != 0)
        {
            es.dwError = result;
            break;
        }
        if (got <= 0)
            break;
        data.append(reinterpret_cast<const char*>(buffer.data()), std::min<qsizetype>(got, buffer.size()));
    }
    w->setProperty("trabeconStreaming", true);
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
    return static_cast<LONG>(data.size());
}

LONG CRichEditCtrl::StreamOut(UINT format, EDITSTREAM& es)
{
    CRichEditWidget* w = Widget();
    if (!w || !es.pfnCallback)
        return 0;
    QByteArray data;
    if (format & SF_RTF)
        data = w->rtf.isEmpty() ? PlainTextToRtf(w->toPlainText()) : RtfFileForm(w->rtf);
    else
        data = w->toPlainText().toUtf8();
    LONG total = 0;
    qsizetype pos = 0;
    while (pos < data.size())
    {
        const LONG piece = static_cast<LONG>(std::min<qsizetype>(4096, data.size() - pos));
        std::vector<BYTE> buffer(data.begin() + pos, data.begin() + pos + piece);
        LONG taken = 0;
        const DWORD result = es.pfnCallback(es.dwCookie, buffer.data(), piece, &taken);
        if (result != 0)
        {
            es.dwError = result;
            break;
        }
        if (taken <= 0)
            break;
        total += taken;
        pos += taken;
    }
    return total;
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

#pragma once
// Shared check of the protocol-view tests: a protocol read through the RTF
// reader the rich edit control uses shows none of its markup as text.

#include "platform/core/String.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RtfReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>

#include <string>

namespace protocolview
{
// What a standard's protocols are checked for beyond the markup itself.
struct SReadable
{
    // A text that shows its braces on purpose (a group's name), removed
    // before the markup checks.
    const char* shownWithBraces = nullptr;
    // A sign the Symbol font draws that must not show as this character.
    char16_t foreignSign = 0;
    bool noNan = false;        // no "nan" of a missing value
    bool noInf = false;        // no "inf" of a division by zero
    bool notEmpty = true;      // never an empty page
    bool sevenBitFile = true;  // the file form holds nothing outside 7 bits
};

inline QString ReadPlain(const CString& rtf, const std::string& what)
{
    QTextDocument doc;
    QString error;
    EXPECT_TRUE(ReadRtf(QByteArray(rtf.GetString()), doc, &error)) << what << ": " << error.toStdString();
    return doc.toPlainText();
}

// Nothing of the markup may show as text; `name` must show as it is.
inline void ExpectReadable(const CString& rtf, const std::string& what, const char* name, const SReadable& checks)
{
    QString plain = ReadPlain(rtf, what);
    if (name)
    {
        EXPECT_TRUE(plain.contains(QString::fromUtf8(name))) << what;
        plain.remove(QString::fromUtf8(name));
    }
    if (checks.shownWithBraces)
        plain.remove(QString::fromUtf8(checks.shownWithBraces));
    EXPECT_FALSE(plain.contains(u'\\')) << what;
    EXPECT_FALSE(plain.contains(u'{')) << what;
    if (checks.foreignSign)
    {
        EXPECT_FALSE(plain.contains(QChar(checks.foreignSign))) << what;
    }
    if (checks.noNan)
    {
        EXPECT_FALSE(plain.contains(QStringLiteral("nan"))) << what;
    }
    if (checks.noInf)
    {
        EXPECT_FALSE(plain.contains(QStringLiteral("inf"))) << what;
    }
    if (checks.notEmpty)
    {
        EXPECT_FALSE(plain.trimmed().isEmpty()) << what;
    }
    if (checks.sevenBitFile)
    {
        const QByteArray file = RtfFileForm(QByteArray(rtf.GetString()));
        for (char c : file)
            EXPECT_GE(static_cast<signed char>(c), 0) << what;
    }
}

// The control's window at 1280 x 800, shown.
inline QTextEdit* ShowProtocol(CRichEditCtrl& edit)
{
    auto* w = static_cast<QTextEdit*>(edit.GetWidget());
    w->resize(1280, 800);
    w->show();
    return w;
}

// What `w` shows, rendered on white and saved at `path` for review.
inline bool SaveProtocolScreen(QWidget* w, const QString& path)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image.save(path);
}
} // namespace protocolview

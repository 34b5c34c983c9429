/*
 * Builds the about box's information text. BuildInfoText picks a locale and a translation key from
 * the language name, reads four entries through GetVersionString from a table compiled into the
 * program, formats the program file's modification time in that locale, and fills these into a
 * format string from the resources. GetVersionString answers only while the given path exists, so
 * a missing program file yields "Unavailable" for every entry. OnInitDialog puts the text into the
 * information field and scales the picture into its label.
 */
#include "app/AboutDlg.h"

#include "platform/core/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Resources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

#include <cstring>

namespace
{
// One row of the version table; the lookup matches translation and name exactly and returns value.
struct SVersionEntry
{
    const char* translation;
    const char* name;
    const char* value;
};

// The program's version block, as the program file's version information
// held it: the same product data under every translation.
constexpr SVersionEntry kVersion[] = {
    {"040704b0", "ProductName", "Trabecon"},
    {"040704b0", "ProductVersion", "6.0"},
    {"040704b0", "comments", "Statik ebener Stabtragwerke"},
    {"040704b0", "PrivateBuild", "Linux"},
    {"080904b0", "ProductName", "Trabecon"},
    {"080904b0", "ProductVersion", "6.0"},
    {"080904b0", "comments", "Analysis and design of plane frames"},
    {"080904b0", "PrivateBuild", "Linux"},
    {"0c0404b0", "ProductName", "Trabecon"},
    {"0c0404b0", "ProductVersion", "6.0"},
    {"0c0404b0", "comments", "Analysis and design of plane frames"},
    {"0c0404b0", "PrivateBuild", "Linux"},
};
}  // namespace

CString CAboutDlg::GetVersionString(const CString& path, const CString& translation, const CString& entry)
{
    // Any existing path serves; the entries come from kVersion, not from the file itself.
    if (!QFileInfo::exists(QString::fromUtf8(path.GetString())))
        return "Unavailable";
    // Linear search in which the first row matching both keys wins; an unknown translation or name
    // falls through to "Unavailable".
    for (const SVersionEntry& e : kVersion)
        if (translation.Compare(e.translation) == 0 && entry.Compare(e.name) == 0)
            return e.value;
    return "Unavailable";
}

CString CAboutDlg::BuildInfoText(const CString& language, const CString& programPath)
{
    // Any language other than the two named below, an empty one included, gets the UK English
    // locale and its translation key.
    QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const char* translation = "080904b0";
    if (language.Compare("Deutsch") == 0)
    {
        locale = QLocale(QLocale::German, QLocale::Germany);
        translation = "040704b0";
    }
    else if (language.Compare("Chinese") == 0)
    {
        locale = QLocale(QLocale::Chinese, QLocale::Taiwan);
        translation = "0c0404b0";
    }
    const QFileInfo info(QString::fromUtf8(programPath.GetString()));
    // An empty path or a missing file gives an empty text rather than one full of "Unavailable".
    if (programPath.IsEmpty() || !info.exists())
        return CString();
    // The date and time of the program file as "%c" writes them, in the
    // language's names of days and months.
    const QString created = locale.toString(info.lastModified(), QStringLiteral("ddd dd MMM yyyy HH:mm:ss"));
    CString format = LoadResString(IDS_INFO_FORMAT);
    // A missing resource falls back to this built-in format with five string fields, taken in the
    // order of the arguments below.
    if (format.IsEmpty())
        format = "Version\t%s %s\r\n\t%s\r\nBuild\t%s\r\nCreated\t%s";
    CString text;
    // Each GetString pointer stays valid through Format because the temporary strings live until
    // the full expression ends; the date is cut to 127 characters.
    text.Format(format, GetVersionString(programPath, translation, "ProductName").GetString(),
                GetVersionString(programPath, translation, "ProductVersion").GetString(),
                GetVersionString(programPath, translation, "comments").GetString(),
                GetVersionString(programPath, translation, "PrivateBuild").GetString(),
                created.left(127).toUtf8().constData());
    return text;
}

BOOL CAboutDlg::OnInitDialog()
{
    // The text is built first, then UpdateData(FALSE) copies m_strInfo into the information field.
    m_strInfo = BuildInfoText(m_strLanguage, QCoreApplication::applicationFilePath().toUtf8().constData());
    UpdateData(FALSE);
    // Either lookup may fail; the picture is set only when the control exists and is a QLabel,
    // scaled to the label's size.
    if (CWnd* picture = GetDlgItem(IDB_PICTURE))
        if (auto* label = qobject_cast<QLabel*>(picture->GetWidget()))
        {
            label->setScaledContents(true);
            label->setPixmap(LoadResourceBitmap(IDB_PICTURE));
        }
    // Repaints the group box around the information.
    if (CWnd* group = GetDlgItem(IDC_INFO_GROUP))
        group->Invalidate();
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_INFO, m_strInfo);
}

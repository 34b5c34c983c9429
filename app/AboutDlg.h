#pragma once
// CAboutDlg: the about box, modal from the Help menu and modeless as the
// splash at start. It shows the product name and version, the comments
// entry, the build and the date of the program file over a picture. The
// version entries are the program's own version block (one per language
// translation), read through GetVersionString; the date is formatted in the
// language's conventions without touching the process locale.

#include "platform/ui/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr UINT IDD = 100;
    static constexpr UINT IDB_PICTURE = 473;
    static constexpr UINT IDC_INFO = 1800;
    static constexpr UINT IDC_INFO_GROUP = 1805;
    static constexpr UINT IDS_INFO_FORMAT = 2890;

    CAboutDlg() : CDialog(IDD) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // One entry ("ProductName", "ProductVersion", "comments", "PrivateBuild")
    // of the version block of `translation` ("040704b0", "080904b0",
    // "0c0404b0") of the program file at `path`; "Unavailable" when the file
    // or the entry does not exist.
    static CString GetVersionString(const CString& path, const CString& translation, const CString& entry);
    // The text of the information field for a language and a program file.
    static CString BuildInfoText(const CString& language, const CString& programPath);

    CString m_strLanguage;
    CString m_strInfo;
};

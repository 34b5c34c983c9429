#pragma once
// CLanguageDlg: the small "Language" dialog of the switch-language command.
// Its "German" and "English" buttons leave the dialog open and change
// nothing: the program's language is chosen by the language commands, which
// store it and load its resources. "OK" and "Cancel" close it.

#include "platform/ui/Dialog.h"

constexpr UINT IDD_LANGUAGE = 521;
constexpr int IDC_LANGUAGE_GERMAN = 1666;
constexpr int IDC_LANGUAGE_ENGLISH = 1667;

class CLanguageDlg : public CDialog
{
public:
    explicit CLanguageDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
};

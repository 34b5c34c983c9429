#include "dialogs/LanguageDlg.h"

#include "dialogs/DialogHelp.h"

CLanguageDlg::CLanguageDlg(CWnd* parent) : CDialog(IDD_LANGUAGE, parent)
{
    // The buttons are there to be pressed; the dialog stays open.
    MapCommand(IDC_LANGUAGE_GERMAN, BN_CLICKED, [] {});
    MapCommand(IDC_LANGUAGE_ENGLISH, BN_CLICKED, [] {});
}

BOOL CLanguageDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    return CDialog::OnInitDialog();
}

/*
 * Implements the design sheet frame and its protocol page. The sheet opens only after checking for
 * results, renames OK and Cancel, and makes the shown page's default button its own. The result
 * page rewrites its protocol through an RTF sink each time it becomes active, then tells its sheet
 * so that the default button follows the page. Save writes the rich edit's contents under a name
 * built from the document's path and the member's name.
 */
#include "dialogs/DesignPropSheet.h"

#include "dialogs/ProtocolRichEdit.h"
#include "document/TKDoc.h"
#include "model/Member.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

CDesignPropSheet::CDesignPropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
    // With no Apply button, the sheet can only be closed by accepting or discarding it.
    m_flags |= PSH_NOAPPLYNOW;
}

INT_PTR CDesignPropSheet::DoModalIfResults()
{
    if (!HasResults())
    {
        AfxMessageBox(NoResultsMessage(), MB_OK);
        // 3 equals neither IDOK (1) nor IDCANCEL (2), so a caller can tell a sheet that never
        // opened from one that was rejected.
        return 3;
    }
    return DoModal();
}

BOOL CDesignPropSheet::OnInitDialog()
{
    // The base runs first, so the OK and Cancel controls exist before they are looked up and
    // renamed.
    CPropertySheet::OnInitDialog();
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(LoadResString(AcceptText()));
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText(LoadResString(DiscardText()));
    // Sets the default button of the page selected at opening, since no page switch has happened
    // yet.
    PageActivated();
    return TRUE;
}

void CDesignPropSheet::PageActivated()
{
    // A result of 0 means the page names no button, and the previous default is kept.
    if (const UINT id = DefaultButtonOf(GetActiveIndex()))
        SetDefID(id);
}

void CDesignPropSheet::PageShown(const CPropertyPage& page)
{
    // A page placed in a plain CPropertySheet casts to null and is skipped.
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(page.GetSheet()))
        sheet->PageActivated();
}

CDesignResultPage::CDesignResultPage(UINT templateId, int protocolId, int saveId)
    : CPropertyPage(templateId), m_protocolId(protocolId), m_saveId(saveId)
{
    MapCommand(static_cast<UINT>(m_saveId), BN_CLICKED, [this] { OnSave(); });
}

CRichEditCtrl* CDesignResultPage::RichEdit() const
{
    return static_cast<CRichEditCtrl*>(GetDlgItem(m_protocolId));
}

BOOL CDesignResultPage::OnSetActive()
{
    // The protocol is rewritten before activation, so the page shows the live model's current
    // state.
    WriteProtocol();
    const BOOL shown = CPropertyPage::OnSetActive();
    CDesignPropSheet::PageShown(*this);
    return shown;
}

void CDesignResultPage::WriteProtocol()
{
    if (CRichEditCtrl* edit = RichEdit())
    {
        CRichEditRtfSink sink(*edit);
        WriteProtocolTo(sink);
    }
}

CString CDesignResultPage::MemberNameOf(const SDesignBinding& binding)
{
    const CMember* member = binding.Member();
    // With nothing bound, the name is empty rather than a null dereference.
    return member ? member->GetName() : CString();
}

CString CDesignResultPage::ProposedFileName() const
{
    return ProposedProtocolFileName(m_pDocument ? m_pDocument->GetPathName() : CString(), MemberName());
}

bool CDesignResultPage::OnSave()
{
    CRichEditCtrl* edit = RichEdit();
    // Without the control, the && short-circuits to false and nothing is saved.
    return edit && SaveRichEditAsRtf(*edit, ProposedFileName());
}

/*
 * The input page, the result page and the sheet of the BS4 design share one SBS4Binding, which
 * BindPages hands to both pages and which resolves the member's own input and the owner's result.
 * The input page writes the short protocol into its rich edit on Recalculate. The result page
 * writes the long protocol into the sink its base supplies. Both pages choose the load-case or the
 * group writer by the kind of owner bound. DoModal refuses to show the sheet when the member has
 * no result.
 */
#include "dialogs/BS4PropSheet.h"

#include "design/oenb4100/BS4Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/BS4MProp.h"
#include "model/IQBS4MR1.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"
#include "results/SPGroupR1.h"

#include <QPixmap>

#include <algorithm>

namespace
{
// Optimising tries every profile instead of stopping at a verdict, and the thicknesses offered
// follow the kind of section.
SProfileChoiceRules ProfileRules()
{
    SProfileChoiceRules rules;
    rules.optimiseTriesEvery = true;
    rules.thicknesses = EThicknessRule::ByKind;
    return rules;
}
} // namespace

// --- binding ---------------------------------------------------------------------------------

CBS4MProp* SBS4Binding::Input() const
{
    // Null when no member is bound; otherwise the member's own BS4 input, so edits reach the
    // member directly.
    CMember* m = Member();
    return m ? &m->GetBS4MPropObj() : nullptr;
}

const IQBS4MR1* SBS4Binding::Result() const
{
    // The lambda is generic, so the same call serves whichever kind of owner AskOwner holds, each
    // asked for the result of this member index.
    return AskOwner<const IQBS4MR1*>([this](auto* owner) { return owner->GetBS4MR1(member); });
}

// --- input page -----------------------------------------------------------------------------

CBS4ShortDlg::CBS4ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    // "Opti" goes to the profile sweep; the design button goes to the base's Calculate.
    MapCommand(IDC_OPTI, BN_CLICKED, [this] { OnOptimise(); });
    MapCommand(IDC_DESIGN, BN_CLICKED, [this] { Calculate(); });
}

void CBS4ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    // The ids come from the shared ÖNORM B 4100 field list, so the exchange matches the
    // SOenInputFields members one for one.
    ExchangeFields(pDX, OenFieldIdsOf<CBS4ShortDlg>());
}

void CBS4ShortDlg::InitLists()
{
    // When Combo finds no control, the deflection list is left unfilled.
    if (CComboBox* c = Combo(IDC_DEFLECTION))
        for (const char* item : kOenDeflectionItems)
            c->AddString(CString(item));
}

void CBS4ShortDlg::OnOK()
{
    // OK designs with the current input exactly as the design button does, before the property
    // page accepts.
    Calculate();
    CPropertyPage::OnOK();
}

void CBS4ShortDlg::Recalculate()
{
    // With nothing bound there is nothing to write, and the protocol keeps its old text.
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    // The result may be null; it is passed to the writers unchanged.
    const IQBS4MR1* result = m_binding.Result();
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit)
        return;
    CRichEditRtfSink sink(*edit);
    CBS4Utility utility;
    const CString name = m_binding.OwnerName();
    // A load case is read through its member results (MemberR1), a group through its sample-point
    // member results (SPMemberR1); each needs its own writer.
    if (m_binding.IsLoadCase())
        utility.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result,
                                           m_binding.Input(), sink);
    else
        utility.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, m_binding.Input(),
                                        sink);
}

void CBS4ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
}

SProfileTrial CBS4ShortDlg::DesignOutcome() const
{
    // Each profile tried is designed; there is no utilisation to judge it by.
    SProfileTrial t;
    // Without a result the trial keeps the status SProfileTrial starts with.
    if (const IQBS4MR1* r = m_binding.Result())
        t.status = r->GetStatus();
    return t;
}

void CBS4ShortDlg::OnOptimise()
{
    // ApplyProfileById puts each candidate profile on the member before it is judged.
    OptimiseProfile([this](int id) { return ApplyProfileById(id); }, false);
}

// --- result page ----------------------------------------------------------------------------

void CBS4ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    CBS4Utility utility;
    const CString name = m_binding.OwnerName();
    const IQBS4MR1* result = m_binding.Result();
    if (m_binding.IsLoadCase())
        utility.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, m_binding.Input(), sink);
    else
        utility.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, m_binding.Input(), sink);
}

// --- sheet ------------------------------------------------------------------------------------

CBS4PropSheet::CBS4PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    // The order of adding fixes the page indices DefaultButtonOf uses: 0 for the input page and 1
    // for the result page.
    AddPage(&m_short);
    AddPage(&m_result);
}

void CBS4PropSheet::BindPages(const SBS4Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    // Only the result page receives the document.
    m_result.Bind(binding, document);
}

INT_PTR CBS4PropSheet::DoModal()
{
    // The caller gets 3, as the header states, and the sheet never opens.
    if (!HasResults())
        return 3;
    return CDesignPropSheet::DoModal();
}

UINT CBS4PropSheet::DefaultButtonOf(int page) const
{
    // Each page's own default button: "Bemessen" on the input page, "Speichern"
    // on the result page.
    return page == 0 ? static_cast<UINT>(CBS4ShortDlg::IDC_DESIGN) : page == 1 ? 1209u : 0u;
}

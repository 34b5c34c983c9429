/*
 * Implements the ÖNORM B 4100 input page. The constructor ties each edit field to a getter and
 * setter of COENB4100MProp and to a list of further setters of that class. It also pairs each
 * buckling or serviceability coefficient with its length field. Recalculate pulls the stored
 * values back into the exchange fields and writes the short protocol. The deflection combo has one
 * handler for a picked row and another for typed text. Both store the limit in the input.
 * DesignOutcome passes the status and maximum utilisation of the current result to the base
 * profile optimiser.
 */
#include "dialogs/OENB4100ShortDlg.h"

#include "design/oenb4100/IQOENB4100MR1.h"
#include "design/oenb4100/OENB4100Protocol.h"
#include "dialogs/SectionPictures.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800ShortDlg.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/TimberInputValues.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <QPixmap>

#include <algorithm>
#include <map>

namespace
{
// Shown by OnDeflectionEdit when the typed limit does not parse.
constexpr UINT IDS_POSITIVE_NUMBER = 2671;
constexpr UINT IDS_NO_PROFILE_FITS = 4300;


// A profile that cannot be applied is told; "Opt" that finds no adequate
// profile gives the member its section back and says so.
SProfileChoiceRules ProfileRules()
{
    // Only the no-fit message departs from the defaults of SProfileChoiceRules.
    SProfileChoiceRules rules;
    rules.noFitMessage = IDS_NO_PROFILE_FITS;
    return rules;
}
} // namespace

int OenDeflectionRow(double limit)
{
    // Compared exactly: a typed 200.0001 gives -1, so no row is selected for it.
    if (limit == 100.0)
        return 0;
    if (limit == 150.0)
        return 1;
    // 200 appears in both rows 2 and 3 of kOenDeflectionLimits, and the stored limit alone cannot
    // tell them apart.
    if (limit == 200.0)
        return 3;
    if (limit == 300.0)
        return 4;
    return -1;
}

COENB4100ShortDlg::COENB4100ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    using P = COENB4100MProp;
    // The braced list names the further COENB4100MProp setters that go with the field. The ratios,
    // Mz and load safety share SetStandardValues; the restraint distance uses
    // SetRestraintFromMember.
    MapValueLeave(IDC_AREA_RATIO_1, m_dAreaRatio1, &P::GetAreaRatio1, &P::SetAreaRatio1, {&P::SetStandardValues});
    MapValueLeave(IDC_AREA_RATIO_2, m_dAreaRatio2, &P::GetAreaRatio2, &P::SetAreaRatio2, {&P::SetStandardValues});
    MapValueLeave(IDC_MODULUS_RATIO_1, m_dModulusRatio1, &P::GetSectionModulusRatio1, &P::SetSectionModulusRatio1,
                  {&P::SetStandardValues});
    MapValueLeave(IDC_MODULUS_RATIO_2, m_dModulusRatio2, &P::GetSectionModulusRatio2, &P::SetSectionModulusRatio2,
                  {&P::SetStandardValues});
    MapValueLeave(IDC_MZ, m_dMz, &P::GetTransverseMoment, &P::SetTransverseMoment, {&P::SetStandardValues});
    MapValueLeave(IDC_LOAD_SAFETY, m_dLoadSafety, &P::GetLoadSafety, &P::SetLoadSafety, {&P::SetStandardValues});
    MapValueLeave(IDC_RESTRAINT, m_dRestraint, &P::GetRestraintDistance, &P::SetRestraintDistance,
                  {&P::SetRestraintFromMember});
    // Each pair ties a coefficient field to its length field: beta y with Lk y, beta z with Lk z,
    // and beta L with the reference length. The last pair uses SetSlsFromMember, the setter the
    // deflection handlers also call.
    MapLengthPair(IDC_BETA_Y, IDC_LK_Y, m_dBetaY, m_dLkY, &P::GetBucklingCoeffY, &P::SetBucklingCoeffY,
                  &P::SetBucklingFromMember);
    MapLengthPair(IDC_BETA_Z, IDC_LK_Z, m_dBetaZ, m_dLkZ, &P::GetBucklingCoeffZ, &P::SetBucklingCoeffZ,
                  &P::SetBucklingFromMember);
    MapLengthPair(IDC_BETA_L, IDC_REF_LENGTH, m_dBetaL, m_dRefLength, &P::GetRefLengthRatio, &P::SetRefLengthRatio,
                  &P::SetSlsFromMember);
    // A picked row arrives as CBN_SELCHANGE. Typed text is only read when the box loses the focus.
    MapCommand(IDC_DEFLECTION, CBN_SELCHANGE, [this] { OnDeflectionList(); });
    MapCommand(IDC_DEFLECTION, CBN_KILLFOCUS, [this] { OnDeflectionEdit(); });
    MapCommand(IDC_OPTI, BN_CLICKED, [this] { OnOptimise(); });
    // IDC_DESIGN has the same value, 1209, that DefaultButtonOf names for page 0.
    MapCommand(IDC_DESIGN, BN_CLICKED, [this] { Calculate(); });
}

void SOenInputFields::ExchangeFields(CDataExchange* pDX, const SOenFieldIds& ids)
{
    // Ratios are checked against (0, 1]. Lengths, coefficients, restraint and load safety must be
    // above 0. Mz gets no range check, so zero or negative transverse moments pass.
    DDX_DoubleReq(pDX, ids.areaRatio1, m_dAreaRatio1);
    DDV_AboveUpTo(pDX, m_dAreaRatio1, 0.0, 1.0);
    DDX_DoubleReq(pDX, ids.areaRatio2, m_dAreaRatio2);
    DDV_AboveUpTo(pDX, m_dAreaRatio2, 0.0, 1.0);
    DDX_DoubleReq(pDX, ids.restraint, m_dRestraint);
    DDV_Above(pDX, m_dRestraint, 0.0);
    DDX_DoubleReq(pDX, ids.modulusRatio1, m_dModulusRatio1);
    DDV_AboveUpTo(pDX, m_dModulusRatio1, 0.0, 1.0);
    DDX_DoubleReq(pDX, ids.modulusRatio2, m_dModulusRatio2);
    DDV_AboveUpTo(pDX, m_dModulusRatio2, 0.0, 1.0);
    DDX_DoubleReq(pDX, ids.betaY, m_dBetaY);
    DDV_Above(pDX, m_dBetaY, 0.0);
    DDX_DoubleReq(pDX, ids.betaZ, m_dBetaZ);
    DDV_Above(pDX, m_dBetaZ, 0.0);
    DDX_DoubleReq(pDX, ids.lkY, m_dLkY);
    DDV_Above(pDX, m_dLkY, 0.0);
    DDX_DoubleReq(pDX, ids.lkZ, m_dLkZ);
    DDV_Above(pDX, m_dLkZ, 0.0);
    // The deflection is held as text because the box may show either a row caption or a typed
    // number; OnDeflectionEdit parses it.
    DDX_CBString(pDX, ids.deflection, m_strDeflection);
    DDX_DoubleReq(pDX, ids.betaL, m_dBetaL);
    DDV_Above(pDX, m_dBetaL, 0.0);
    DDX_DoubleReq(pDX, ids.mz, m_dMz);
    DDX_DoubleReq(pDX, ids.refLength, m_dRefLength);
    DDV_Above(pDX, m_dRefLength, 0.0);
    DDX_DoubleReq(pDX, ids.loadSafety, m_dLoadSafety);
    DDV_Above(pDX, m_dLoadSafety, 0.0);
}

void COENB4100ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    // OenFieldIdsOf reads the ids from this class's enum, so SOenInputFields works on any page
    // that uses the same id names.
    ExchangeFields(pDX, OenFieldIdsOf<COENB4100ShortDlg>());
}

void COENB4100ShortDlg::InitLists()
{
    // Rows are added in kOenDeflectionItems order, so a row index is also an index into
    // kOenDeflectionLimits.
    if (CComboBox* c = Combo(IDC_DEFLECTION))
        for (const char* item : kOenDeflectionItems)
            c->AddString(CString(item));
}

void COENB4100ShortDlg::InitFromInput()
{
    TakeTimberLengths(*this, *m_binding.Input(), MemberLength());
}

void COENB4100ShortDlg::OnOK()
{
    // The member is designed once more before the base OnOK closes the page.
    Calculate();
    CPropertyPage::OnOK();
}

void COENB4100ShortDlg::Recalculate()
{
    // When Redesign returns false, the fields and the protocol are left as they were.
    if (!Redesign())
        return;
    const COENB4100MProp* in = m_binding.Input();
    TakeTimberInput(*this, *in);
    m_dRestraint = in->GetRestraintDistance();
    m_dLoadSafety = in->GetLoadSafety();
    const double n = in->GetDeflectionLimit();
    // The number is formatted first, so 250 gives "250.00". It is replaced by the row caption only
    // when OenDeflectionRow finds a row: 150 shows row 1's caption and selects row 1.
    m_strDeflection.Format("%.2f", n);
    if (const int row = OenDeflectionRow(n); row >= 0)
    {
        m_strDeflection = kOenDeflectionItems[row];
        if (CComboBox* c = Combo(IDC_DEFLECTION))
            c->SetCurSel(row);
    }
    WriteShortProtocol();
}

void COENB4100ShortDlg::WriteShortProtocol()
{
    WriteShortProtocolInto(IDC_PROTOCOL, [this](IQRtfSink& sink) {
        COENB4100Protocol protocol;
        const CString name = m_binding.OwnerName();
        if (m_binding.IsLoadCase())
            protocol.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), m_binding.Result(),
                                                m_binding.Input(), sink);
        else
            protocol.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), m_binding.Result(),
                                             m_binding.Input(), sink);
    });
}

void COENB4100ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
}

// --- input handlers --------------------------------------------------------------------------

void COENB4100ShortDlg::OnDeflectionList()
{
    CComboBox* c = Combo(IDC_DEFLECTION);
    // UpdateData(TRUE) runs first, so a field that fails its check cancels the pick.
    if (!m_binding.IsBound() || !c || !UpdateData(TRUE))
        return;
    const int row = c->GetCurSel();
    // A cleared selection gives -1 and is ignored.
    if (row < 0 || row >= static_cast<int>(kOenDeflectionLimits.size()))
        return;
    const double n = kOenDeflectionLimits[static_cast<std::size_t>(row)];
    COENB4100MProp* in = m_binding.Input();
    // Picking the limit that is already stored skips the redesign. For example, picking row 2
    // while 200 is stored, which is shown as row 3, changes nothing.
    if (n == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(n);
    // SetSlsFromMember(false) follows every limit set on this page, in both deflection handlers.
    in->SetSlsFromMember(false);
    RecalculateAndShow();
}

void COENB4100ShortDlg::OnDeflectionEdit()
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    double n = 0.0;
    if (!ParseDeflectionLimit(m_strDeflection, n))
    {
        // The stored limit stays unchanged, and the focus goes back to the box so the text can be
        // corrected.
        AfxMessageBox(IDS_POSITIVE_NUMBER, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* w = GetDlgItem(IDC_DEFLECTION))
            w->SetFocus();
        return;
    }
    COENB4100MProp* in = m_binding.Input();
    if (n == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(n);
    in->SetSlsFromMember(false);
    // Typing 200 selects row 3; typing 250 leaves the selection as it was.
    if (const int row = OenDeflectionRow(n); row >= 0)
        if (CComboBox* c = Combo(IDC_DEFLECTION))
            c->SetCurSel(row);
    // The box keeps the text as typed.
    Recalculate();
}

// --- profiles ----------------------------------------------------------------------------------

SProfileTrial COENB4100ShortDlg::DesignOutcome() const
{
    // Without a result, the default-constructed trial goes to the optimiser as it is.
    SProfileTrial t;
    if (const IQOENB4100MR1* r = m_binding.Result())
    {
        t.status = r->GetStatus();
        t.utilisation = r->GetMaxUtilisation();
    }
    return t;
}

void COENB4100ShortDlg::OnOptimise()
{
    // Every listed profile is tried as a section of the member's kind; a
    // catalogue that cannot find one of them again tries nothing.
    OptimiseProfile([this](int id) { return ApplyProfileRecord(id, MemberKind()); }, false);
}

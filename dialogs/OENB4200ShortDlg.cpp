/*
 * Implements the concrete input page. InitFromInput copies the member's COENB4200MProp into the
 * page fields and sets which buckling fields are enabled. Leave handlers keep each buckling factor
 * and length consistent through the member length and design again at once, but only the Design
 * button writes the fields back into the input. Recalculate designs in the order set by the radio
 * buttons, for groups in both the top and the bottom variant, and rewrites the short protocol.
 * Refused field reads are counted, so OnDesign can tell that a leave handler has already reported
 * a failure.
 */
#include "dialogs/OENB4200ShortDlg.h"

#include "design/common/RtfSink.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/ProtocolRichEdit.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/OENB4200MProp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/RichEdit.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
void Enable(const CWnd& page, int id, bool enable)
{
    // A missing control is skipped.
    if (CWnd* w = page.GetDlgItem(id))
        w->EnableWindow(enable ? TRUE : FALSE);
}

// Angles of a section are compared to the double's resolution.
constexpr double kAngleTol = 2.220446049250313e-16; // 2^-52

// At opening the names of the member's own group are listed; a profile that
// cannot be applied changes nothing, silently; a spin step at an end of a
// list does nothing.
SProfileChoiceRules ProfileRules()
{
    SProfileChoiceRules rules;
    rules.namesOfStoredGroup = true;
    rules.tellUnusable = false;
    rules.stepAtEndApplies = false;
    rules.spinAnswer = 0;
    return rules;
}
} // namespace

int OenSteelIndex(const CString& name)
{
    // The comparison is exact and case-sensitive; a name not in the list, the empty one included,
    // gives -1.
    for (std::size_t i = 0; i < kOenSteelNames.size(); ++i)
        if (name == CString(kOenSteelNames[i]))
            return static_cast<int>(i);
    return -1;
}

double OenRoundBuckling(double v)
{
    // Rounds half up to four decimals: 0.123456 becomes 1234.56, plus 0.5 gives 1235.06, floored
    // to 1235, which yields 0.1235.
    return std::floor(v * 10000.0 + 0.5) / 10000.0;
}

UINT OenSchematicOf(int kind, double angle)
{
    // Only angles within kAngleTol of 0 or π pick an oriented picture. A T section at π/2 gets 0,
    // which ShowSectionPicture turns into an empty picture.
    const bool upright = std::fabs(angle) < kAngleTol;
    const bool turned = std::fabs(angle - std::numbers::pi) < kAngleTol;
    switch (kind)
    {
    case CS_KIND_T:
        return upright ? 539 : turned ? 540 : 0;
    case CS_KIND_KV:
        return 543;
    case CS_KIND_RV:
        return upright ? 541 : turned ? 542 : 0;
    default:
        // Every other kind gets the same id, whatever the angle.
        return 323;
    }
}

COENB4200ShortDlg::COENB4200ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    MapCommand(IDC_DESIGN, BN_CLICKED, [this] { OnDesign(); });
    MapCommand(IDC_DEFAULTS, BN_CLICKED, [this] { OnDefaultSettings(); });
    MapCommand(IDC_FIRST_ORDER, BN_CLICKED, [this] { OnOrder(0); });
    MapCommand(IDC_SECOND_ORDER, BN_CLICKED, [this] { OnOrder(1); });
    // The id is captured so that one handler knows which of the four fields was left.
    for (int id : {IDC_LENGTH_Y, IDC_LENGTH_Z, IDC_FACTOR_Y, IDC_FACTOR_Z})
        MapCommand(static_cast<UINT>(id), EN_KILLFOCUS, [this, id] { OnLeaveBuckling(id); });
    for (int id : {IDC_EDGE_TOP, IDC_EDGE_BOTTOM})
        MapCommand(static_cast<UINT>(id), EN_KILLFOCUS, [this] { OnLeaveEdge(); });
}

void COENB4200ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    // Rounding happens only on the way to the controls, but it overwrites the members, so later
    // reads and OnDesign work with the four-decimal values.
    if (!pDX->m_bSaveAndValidate)
    {
        m_dLengthY = OenRoundBuckling(m_dLengthY);
        m_dLengthZ = OenRoundBuckling(m_dLengthZ);
        m_dFactorY = OenRoundBuckling(m_dFactorY);
        m_dFactorZ = OenRoundBuckling(m_dFactorZ);
    }
    DDX_DoubleReq(pDX, IDC_GAMMA_C, m_dGammaC);
    DDV_AboveUpTo(pDX, m_dGammaC, 0.0, 100.0);
    DDX_DoubleReq(pDX, IDC_GAMMA_S, m_dGammaS);
    DDV_AboveUpTo(pDX, m_dGammaS, 0.0, 100.0);
    DDX_DoubleReq(pDX, IDC_LENGTH_Y, m_dLengthY);
    // Lengths and factors may be zero, as the z values of a T section are.
    DDV_AtLeast(pDX, m_dLengthY, 0.0);
    DDX_DoubleReq(pDX, IDC_LENGTH_Z, m_dLengthZ);
    DDV_AtLeast(pDX, m_dLengthZ, 0.0);
    DDX_Text(pDX, IDC_CONCRETE, m_strConcrete);
    DDX_DoubleReq(pDX, IDC_EDGE_TOP, m_dEdgeTop);
    DDV_Above(pDX, m_dEdgeTop, 0.0);
    DDX_CBStringExact(pDX, IDC_STEEL, m_strSteel);
    DDX_DoubleReq(pDX, IDC_EDGE_BOTTOM, m_dEdgeBottom);
    DDV_Above(pDX, m_dEdgeBottom, 0.0);
    // The edge check needs the member's start section, so it runs only on reading and only when
    // bound. A section without H gives h = 0 and skips it. Example: h 0.5 with edges 0.3 and 0.2
    // gives 0.5 ≥ 0.5, which fails.
    if (pDX->m_bSaveAndValidate && m_binding.IsBound())
    {
        // Both layers must lie inside the section, one above the other.
        const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
        const double h = cs->HasH() ? cs->GetH() : 0.0;
        if (h > 0.0 && m_dEdgeTop + m_dEdgeBottom >= h)
        {
            CString text;
            text.Format(IDS_OEN_EDGE_DISTANCES, m_binding.Member()->GetName());
            AfxFailExchange(pDX, text, 0);
        }
    }
    DDX_DoubleReq(pDX, IDC_FACTOR_Z, m_dFactorZ);
    DDV_AtLeast(pDX, m_dFactorZ, 0.0);
    DDX_DoubleReq(pDX, IDC_FACTOR_Y, m_dFactorY);
    DDV_AtLeast(pDX, m_dFactorY, 0.0);
    DDX_Check(pDX, IDC_SYMMETRIC, m_nSymmetric);
    DDX_DoubleReq(pDX, IDC_TAN, m_dTan);
    DDV_Between(pDX, m_dTan, 0.6, 1.6);
    // DDX_Radio gives 0 for the first-order button, the first of its group, and 1 for the next,
    // matching theory order 1.
    DDX_Radio(pDX, IDC_FIRST_ORDER, m_nOrder);
}

void COENB4200ShortDlg::InitLists()
{
    if (CComboBox* steel = Combo(IDC_STEEL))
        for (const char* name : kOenSteelNames)
            steel->AddString(name);
}

void COENB4200ShortDlg::InitFromInput()
{
    const COENB4200MProp* in = m_binding.Input();
    const CMember* member = m_binding.Member();
    // A steel name that is not in kOenSteelNames is shown as empty.
    m_strSteel = OenSteelIndex(*in->GetSteelName()) >= 0 ? *in->GetSteelName() : CString();
    const CMaterial* material = member->GetMaterial();
    // The concrete quality comes from the member's material and is only shown: the field is
    // disabled below, and OnDesign never writes it.
    m_strConcrete = material ? material->GetQuality() : CString();
    m_nSymmetric = in->IsSymmetric() ? 1 : 0;
    m_dGammaS = in->GetGammaS();
    m_dGammaC = in->GetGammaC();
    m_dEdgeTop = in->GetEdgeDistTop();
    m_dEdgeBottom = in->GetEdgeDistBottom();
    m_dTan = in->GetTanTheta();
    const double l = MemberLength();
    // For a T section the z factor is forced to 0 and its fields are disabled, so m_dLengthZ
    // becomes 0 as well.
    const bool tSection = MemberKind() == CS_KIND_T;
    Enable(*this, IDC_LENGTH_Y, true);
    Enable(*this, IDC_LENGTH_Z, !tSection);
    Enable(*this, IDC_FACTOR_Y, true);
    Enable(*this, IDC_FACTOR_Z, !tSection);
    m_dFactorY = in->GetBucklingFactorY();
    m_dFactorZ = tSection ? 0.0 : in->GetBucklingFactorZ();
    // Lengths derive from factors: l 4.0 and factor 0.7 give 2.8.
    m_dLengthY = l * m_dFactorY;
    m_dLengthZ = l * m_dFactorZ;
    // Any stored order other than 1 is shown as first order.
    m_nOrder = in->GetTheoryOrder() == 1 ? 1 : 0;
    Enable(*this, IDC_CONCRETE, false);
    RecalculateAndShow();
}

BOOL COENB4200ShortDlg::OnSetActive()
{
    const BOOL shown = CPropertyPage::OnSetActive();
    TellSheetActive();
    return shown;
}

void COENB4200ShortDlg::Show()
{
    // Controls exist only after creation, so before that the fields are not pushed.
    if (IsCreated())
        UpdateData(FALSE);
}

void COENB4200ShortDlg::EnableBucklingFields()
{
    const bool tSection = MemberKind() == CS_KIND_T;
    // Second order locks the y length and factor; the z fields stay editable except on T sections.
    if (m_nOrder != 1)
    {
        Enable(*this, IDC_LENGTH_Y, true);
        Enable(*this, IDC_FACTOR_Y, true);
        Enable(*this, IDC_FACTOR_Z, !tSection);
    }
    else
    {
        Enable(*this, IDC_LENGTH_Y, false);
        Enable(*this, IDC_FACTOR_Y, false);
        Enable(*this, IDC_LENGTH_Z, !tSection);
        Enable(*this, IDC_FACTOR_Z, !tSection);
    }
}

void COENB4200ShortDlg::Recalculate()
{
    if (!m_binding.IsBound())
        return;
    {
        // The wait cursor covers only the design calls. A group is designed twice, for its top-
        // and bottom-governing results; a load case once.
        CWaitCursor wait;
        if (m_nOrder != 1)
        {
            (void)m_binding.ResultR1(false);
            if (!m_binding.IsLoadCase())
                (void)m_binding.ResultR1(true);
        }
        else
        {
            // Invalid second-order results are announced, but the design still runs.
            const bool valid = m_binding.SecondOrderStatus() == 0;
            if (!valid)
                AfxMessageBox(IDS_OEN_NO_SECOND_ORDER, MB_OK);
            (void)m_binding.ResultR2(false);
            if (!m_binding.IsLoadCase())
                (void)m_binding.ResultR2(true);
        }
    }
    // Before the window exists there are no controls to enable.
    if (IsCreated())
        EnableBucklingFields();
    WriteShortProtocol();
}

void COENB4200ShortDlg::WriteShortProtocol()
{
    WriteShortProtocolInto(IDC_PROTOCOL, [this](IQRtfSink& sink) {
        CWaitCursor wait;
        // m_nOrder, the radio state, chooses the protocol rather than the stored order;
        // InitFromInput and OnOrder keep the two equal.
        WriteOENB4200ShortProtocol(m_binding, m_nOrder, sink);
    });
}

void COENB4200ShortDlg::ShowSectionPicture()
{
    auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE));
    if (!picture || !m_binding.IsBound())
        return;
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    // An id of 0 clears the picture.
    if (const UINT id = OenSchematicOf(cs->GetKind(), cs->GetAngle()))
        picture->SetBitmapId(id);
    else
        picture->SetPixmap(QPixmap());
}

// --- handlers ------------------------------------------------------------------------------

bool COENB4200ShortDlg::ReadForLeave()
{
    if (UpdateData(TRUE))
        return true;
    // Refusals are counted rather than flagged, so OnDesign can compare the count before and after
    // one focus change.
    ++m_nRefusedReads;
    return false;
}

void COENB4200ShortDlg::OnLeaveBuckling(int id)
{
    if (!m_binding.IsBound() || !ReadForLeave())
        return;
    const double l = MemberLength();
    switch (id)
    {
    case IDC_FACTOR_Y:
        // Factor edits rescale the length and length edits recompute the factor: with l 5.0,
        // typing a length of 3.5 gives a factor of 0.7.
        m_dLengthY = l * m_dFactorY;
        break;
    case IDC_FACTOR_Z:
        m_dLengthZ = l * m_dFactorZ;
        break;
    case IDC_LENGTH_Y:
        m_dFactorY = m_dLengthY / l;
        break;
    case IDC_LENGTH_Z:
        m_dFactorZ = m_dLengthZ / l;
        break;
    default:
        break;
    }
    // The new values stay in the page fields until OnDesign writes them into the input.
    RecalculateAndShow();
}

void COENB4200ShortDlg::OnLeaveEdge()
{
    if (!m_binding.IsBound() || !ReadForLeave())
        return;
    RecalculateAndShow();
}

void COENB4200ShortDlg::OnDesign()
{
    if (!m_binding.IsBound())
        return;
    // A pending leave handler runs first; when it refused the page, that
    // has been said and nothing is written.
    const int refused = m_nRefusedReads;
    // Moving the focus fires the kill-focus handler of the field being left before the values are
    // read here.
    NextDlgCtl();
    if (m_nRefusedReads != refused || !UpdateData(TRUE))
        return;
    COENB4200MProp* in = m_binding.Input();
    const double l = MemberLength();
    in->SetSymmetric(m_nSymmetric != 0);
    in->SetGammaS(m_dGammaS);
    const CComboBox* steel = Combo(IDC_STEEL);
    // Without a selected steel, the stored grade and fyk stay as they were.
    const int index = steel ? steel->GetCurSel() : -1;
    if (index >= 0 && index < static_cast<int>(kOenSteelNames.size()))
    {
        // fyk and the name come from parallel tables at the same index.
        in->SetFyk(kOenSteelFyk[static_cast<std::size_t>(index)]);
        in->SetSteelName(kOenSteelNames[static_cast<std::size_t>(index)]);
    }
    in->SetGammaC(m_dGammaC);
    in->SetTanTheta(m_dTan);
    in->SetEdgeDistTop(m_dEdgeTop);
    in->SetEdgeDistBottom(m_dEdgeBottom);
    // Factors are stored as length over member length, so the displayed, rounded lengths decide
    // the stored factors.
    in->SetBucklingFactorY(m_dLengthY / l);
    in->SetBucklingFactorZ(m_dLengthZ / l);
    RecalculateAndShow();
}

void COENB4200ShortDlg::OnDefaultSettings()
{
    if (!UpdateData(TRUE))
        return;
    // Only the two partial safety factors and the steel are reset, and nothing reaches the input
    // until OnDesign. A name that is not in the list gives -1 and clears the selection.
    m_dGammaC = 1.5;
    m_dGammaS = 1.15;
    Show();
    if (CComboBox* steel = Combo(IDC_STEEL))
        steel->SetCurSel(OenSteelIndex("Bst 550"));
    Recalculate();
}

void COENB4200ShortDlg::OnOrder(int order)
{
    if (!m_binding.IsBound())
        return;
    if (!UpdateData(TRUE))
    {
        // The order in force stays marked.
        CheckRadioButton(IDC_FIRST_ORDER, IDC_SECOND_ORDER, IDC_FIRST_ORDER + (m_nOrder == 1 ? 1 : 0));
        return;
    }
    m_nOrder = order;
    // Unlike the other fields, the order is stored at once, because the result page reads it from
    // the input.
    m_binding.Input()->SetTheoryOrder(order);
    Recalculate();
}

// --- profiles ------------------------------------------------------------------------------

void COENB4200ShortDlg::ProfileChanged(bool /*group*/)
{
    // Recalculate runs even when the read fails. The controls are refreshed only after a
    // successful read, so a refused value stays as typed.
    const bool read = UpdateData(TRUE) != FALSE;
    Recalculate();
    if (read)
        Show();
}

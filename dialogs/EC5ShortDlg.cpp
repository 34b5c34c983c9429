/*
 * Runs the Eurocode 5 input page. The constructor ties each value control to a getter and setter
 * of the member's CEC5MProp, and each coefficient control to its length control, then routes the
 * service class, the three deflection lists, Opti and Calculate to handlers. Recalculate redesigns
 * through the base, copies the input back into the exchange values and rewrites the short protocol
 * through WriteEC5Protocol. Deflection limits are kept both in the Eurocode 5 input and in the
 * member's general design data, and StoreDeflectionLimit writes both of them; the service class is
 * kept in the structure. Profile trials read the member result as status, utilisation and
 * completeness.
 */
#include "dialogs/EC5ShortDlg.h"

#include "design/ec5/IQEC5MR1.h"
#include "dialogs/Din18800ShortDlg.h"
#include "dialogs/EC5Protocols.h"
#include "dialogs/TimberInputValues.h"
#include "loads/System.h"
#include "model/EC5MProp.h"
#include "model/Member.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>

namespace
{
// Message resource used by Refuse when a typed deflection limit cannot be parsed.
constexpr UINT IDS_POSITIVE_NUMBER = 2949;
// A restraint distance is stored only when its ratio moves by more than this.
constexpr double kRestraintTolerance = 1.1920928955078125e-7;

// Index 0 reads GetDeflectionLimitInst and 1 reads GetDeflectionLimitFin; every other index (2 for
// the third list) reads GetDeflectionLimitFinNoG.
double StoredLimit(const CEC5MProp& in, int list)
{
    return list == 0 ? in.GetDeflectionLimitInst() : list == 1 ? in.GetDeflectionLimitFin()
                                                               : in.GetDeflectionLimitFinNoG();
}

// Past either end of a list the end profile stays and is applied again; a
// profile is read as the catalogue's kind with its thicknesses by that kind,
// the user's own are not applied; "Opti" without an adequate profile keeps
// the largest.
SProfileChoiceRules ProfileRules()
{
    SProfileChoiceRules rules;
    rules.prefixMatch = true;
    rules.refuseOwnProfiles = true;
    rules.kindFromCatalogue = true;
    rules.tellUnusable = false;
    rules.spinAnswer = 0;
    rules.thicknesses = EThicknessRule::ByKind;
    return rules;
}
} // namespace

// Each list pairs six display texts with six limits in the same order, plus the limit used when
// the selection lands on no entry. Because InitLists adds the texts in this order, combo entry i
// stands for limits[i].
const std::array<SEC5DeflectionList, 3> kEC5DeflectionLists = {{
    {CEC5ShortDlg::IDC_DEFLECTION_INST,
     {"150 Kragtr\xc3\xa4ger(\xc3\x96N)", "200 Kragtr\xc3\xa4ger", "250 Tr\xc3\xa4ger", "300 Tr\xc3\xa4ger(\xc3\x96N)",
      "400 Tr\xc3\xa4ger", "500 Tr\xc3\xa4ger"},
     {150.0, 200.0, 250.0, 300.0, 400.0, 500.0},
     300.0},
    {CEC5ShortDlg::IDC_DEFLECTION_FIN,
     {"125 Kragtr\xc3\xa4ger(\xc3\x96N)", "150 Kragtr\xc3\xa4ger", "175 Kragtr\xc3\xa4ger", "250 Tr\xc3\xa4ger(\xc3\x96N)",
      "300 Tr\xc3\xa4ger", "350 Tr\xc3\xa4ger"},
     {125.0, 150.0, 175.0, 250.0, 300.0, 350.0},
     250.0},
    {CEC5ShortDlg::IDC_DEFLECTION_FIN_NO_G,
     {"100 Kragtr\xc3\xa4ger(\xc3\x96N)", "150 Kragtr\xc3\xa4ger", "200 Tr\xc3\xa4ger(\xc3\x96N)", "300 Tr\xc3\xa4ger",
      "400 Tr\xc3\xa4ger", "500 Tr\xc3\xa4ger"},
     {100.0, 150.0, 200.0, 300.0, 400.0, 500.0},
     300.0},
}};

// Linear scan with exact floating comparison, where the first match wins. For the first list,
// 300.0 gives 3 and 300.5 gives -1.
int EC5DeflectionEntry(const SEC5DeflectionList& list, double limit)
{
    for (std::size_t i = 0; i < list.limits.size(); ++i)
        if (list.limits[i] == limit)
            return static_cast<int>(i);
    return -1;
}

// Exact comparison against four fixed names; any other spelling is refused.
bool IsTimberProfileClass(const CString& profileClass)
{
    for (const char* name : {"Kantholz", "Sawn timber", "Brettschichtholz", "Glulam"})
        if (profileClass == CString(name))
            return true;
    return false;
}

// The profile rules go to the base page first. Each MapLengthPair links a coefficient control with
// its length control and with the input's coefficient getter and setter, naming a further input
// method last; only the restraint pair also gets kRestraintTolerance.
CEC5ShortDlg::CEC5ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    using P = CEC5MProp;
    MapValueLeave(IDC_AREA_RATIO_1, m_dAreaRatio1, &P::GetAreaRatio1, &P::SetAreaRatio1, {&P::SetStandardValues});
    MapValueLeave(IDC_AREA_RATIO_2, m_dAreaRatio2, &P::GetAreaRatio2, &P::SetAreaRatio2, {&P::SetStandardValues});
    MapValueLeave(IDC_MODULUS_RATIO_1, m_dModulusRatio1, &P::GetSectionModulusRatio1, &P::SetSectionModulusRatio1,
                  {&P::SetStandardValues});
    MapValueLeave(IDC_MODULUS_RATIO_2, m_dModulusRatio2, &P::GetSectionModulusRatio2, &P::SetSectionModulusRatio2,
                  {&P::SetStandardValues});
    MapValueLeave(IDC_MZ, m_dMz, &P::GetTransverseMoment, &P::SetTransverseMoment, {&P::SetStandardValues});
    // The factor 1000 matches Recalculate, which shows GetCamber() times 1000 as mm. The camber
    // names no further input method.
    MapValueLeave(IDC_CAMBER, m_dCamber, &P::GetCamber, &P::SetCamber, {}, 1000.0);
    MapLengthPair(IDC_BETA_Y, IDC_LK_Y, m_dBetaY, m_dLkY, &P::GetBucklingCoeffY, &P::SetBucklingCoeffY,
                  &P::SetBucklingFromMember);
    MapLengthPair(IDC_BETA_Z, IDC_LK_Z, m_dBetaZ, m_dLkZ, &P::GetBucklingCoeffZ, &P::SetBucklingCoeffZ,
                  &P::SetBucklingFromMember);
    MapLengthPair(IDC_RESTRAINT_RATIO, IDC_RESTRAINT, m_dRestraintRatio, m_dRestraint, &P::GetRestraintRatio,
                  &P::SetRestraintRatio, &P::SetRestraintFromMember, kRestraintTolerance);
    MapLengthPair(IDC_BETA_L, IDC_REF_LENGTH, m_dBetaL, m_dRefLength, &P::GetRefLengthRatio, &P::SetRefLengthRatio,
                  &P::SetSlsFromMember);
    // The handler fires both on a new selection and on focus loss. OnServiceClass returns early
    // when the class is unchanged, so the double trigger writes at most once per change.
    MapCommand(IDC_SERVICE_CLASS, CBN_SELCHANGE, [this] { OnServiceClass(); });
    MapCommand(IDC_SERVICE_CLASS, CBN_KILLFOCUS, [this] { OnServiceClass(); });
    // Each list gets a selection handler and a focus-loss handler. The list index is captured by
    // value, so each lambda works on its own list.
    for (int list = 0; list < 3; ++list)
    {
        const auto id = static_cast<UINT>(kEC5DeflectionLists[static_cast<std::size_t>(list)].id);
        MapCommand(id, CBN_SELCHANGE, [this, list] { OnDeflectionList(list); });
        MapCommand(id, CBN_KILLFOCUS, [this, list] { OnDeflectionEdit(list); });
    }
    MapCommand(IDC_OPTI, BN_CLICKED, [this] { OptimizeSection(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { Calculate(); });
}

// Mz and the camber are read without a range check, so negative values pass. Every other number is
// range-checked after it is read.
void CEC5ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    const auto ratio = [pDX](int id, double& v) {
        DDX_DoubleReq(pDX, id, v);
        DDV_AboveUpTo(pDX, v, 0.0, 1.0);
    };
    const auto positive = [pDX](int id, double& v) {
        DDX_DoubleReq(pDX, id, v);
        DDV_Above(pDX, v, 0.0);
    };
    ratio(IDC_AREA_RATIO_1, m_dAreaRatio1);
    ratio(IDC_AREA_RATIO_2, m_dAreaRatio2);
    ratio(IDC_MODULUS_RATIO_1, m_dModulusRatio1);
    ratio(IDC_MODULUS_RATIO_2, m_dModulusRatio2);
    DDX_CBIndex(pDX, IDC_SERVICE_CLASS, m_nServiceClass);
    // The page holds the service class as a combo index 0..2, one below the structure's class.
    DDV_MinMaxInt(pDX, m_nServiceClass, 0, 2);
    positive(IDC_LK_Y, m_dLkY);
    positive(IDC_LK_Z, m_dLkZ);
    positive(IDC_BETA_Y, m_dBetaY);
    positive(IDC_BETA_Z, m_dBetaZ);
    DDX_DoubleReq(pDX, IDC_MZ, m_dMz);
    positive(IDC_RESTRAINT, m_dRestraint);
    positive(IDC_RESTRAINT_RATIO, m_dRestraintRatio);
    positive(IDC_REF_LENGTH, m_dRefLength);
    positive(IDC_BETA_L, m_dBetaL);
    // The lists exchange text, not an index, so a typed limit that matches no entry survives the
    // exchange.
    for (std::size_t list = 0; list < kEC5DeflectionLists.size(); ++list)
        DDX_CBString(pDX, kEC5DeflectionLists[list].id, m_strDeflection[list]);
    DDX_DoubleReq(pDX, IDC_CAMBER, m_dCamber);
}

void CEC5ShortDlg::InitLists()
{
    AddComboItems(IDC_SERVICE_CLASS, {"1", "2", "3"});
    // Items must stay in the order of kEC5DeflectionLists, because selection indices are used
    // directly as indices into limits.
    for (const SEC5DeflectionList& list : kEC5DeflectionLists)
        if (CComboBox* c = Combo(list.id))
            for (const char* item : list.items)
                c->AddString(CString(item));
}

void CEC5ShortDlg::InitFromInput()
{
    // Dereferences Input(), so it relies on the binding yielding an input. The member length is
    // passed along with it.
    TakeTimberLengths(*this, *m_binding.Input(), MemberLength());
}

void CEC5ShortDlg::OnOK()
{
    // Calculate runs before the base OnOK, so the values entered are designed before the page
    // finishes.
    Calculate();
    CPropertyPage::OnOK();
}

void CEC5ShortDlg::Recalculate()
{
    // When Redesign reports failure, the page values and the protocol keep their previous state.
    if (!Redesign())
        return;
    const CEC5MProp* in = m_binding.Input();
    TakeTimberInput(*this, *in);
    m_dRestraintRatio = in->GetRestraintRatio();
    // The restraint distance is asked of the input together with the member length; the page does
    // not keep its own copy.
    m_dRestraint = in->GetRestraintDistance(MemberLength());
    m_dCamber = in->GetCamber() * 1000.0;
    // Structure class 1..3 becomes index 0..2, and a stored class outside that range is clamped: 0
    // shows as index 0 and 5 as index 2.
    m_nServiceClass = std::clamp(m_binding.system->GetServiceClass() - 1, 0, 2);
    ShowDeflectionLists();
    WriteShortProtocolInto(IDC_PROTOCOL,
                           [this](IQRtfSink& sink) { WriteEC5Protocol(m_binding, EEC5ProtocolForm::Short, sink); });
}

void CEC5ShortDlg::ShowDeflectionLists()
{
    const CEC5MProp* in = m_binding.Input();
    for (std::size_t list = 0; list < kEC5DeflectionLists.size(); ++list)
    {
        const SEC5DeflectionList& l = kEC5DeflectionLists[list];
        const double limit = StoredLimit(*in, static_cast<int>(list));
        CString& text = m_strDeflection[list];
        if (const int entry = EC5DeflectionEntry(l, limit); entry >= 0)
        {
            text = CString(l.items[static_cast<std::size_t>(entry)]);
            if (CComboBox* c = Combo(l.id))
                c->SetCurSel(entry);
            continue;
        }
        // A limit of no entry keeps the text that gives it.
        double shown = 0.0;
        // Otherwise the limit is written with %g, so 275.0 becomes "275".
        if (!ParseDeflectionLimit(text, shown) || shown != limit)
            text = CString::Formatted("%g", limit);
    }
}


void CEC5ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
}

// --- input handlers ----------------------------------------------------------------------------

void CEC5ShortDlg::OnServiceClass()
{
    CComboBox* c = Combo(IDC_SERVICE_CLASS);
    if (!m_binding.IsBound() || !c)
        return;
    const int index = c->GetCurSel();
    // An index outside 0..2 (CB_ERR is -1) or the class already stored ends here, so picking the
    // current class again causes no redesign.
    if (index < 0 || index > 2 || index + 1 == m_binding.system->GetServiceClass())
        return;
    // The structure's service class, shared by every Eurocode 5 design.
    m_binding.system->SetServiceClass(index + 1);
    // RecalculateAndShow is used instead of Recalculate, because Recalculate does not refresh the
    // controls and the new design's values must appear.
    RecalculateAndShow();
}

// Writes the limit into both the Eurocode 5 input and the member's general design data. The
// indices cross: list 1 goes to SetDeflectionLimit3 and list 2 to SetDeflectionLimit2.
void CEC5ShortDlg::StoreDeflectionLimit(int list, double limit)
{
    CEC5MProp* in = m_binding.Input();
    // Dereferences Member(), so this may be called only with a bound member.
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    if (list == 0)
    {
        in->SetDeflectionLimitInst(limit);
        general.SetDeflectionLimit1(limit);
    }
    else if (list == 1)
    {
        in->SetDeflectionLimitFin(limit);
        general.SetDeflectionLimit3(limit);
    }
    else
    {
        in->SetDeflectionLimitFinNoG(limit);
        general.SetDeflectionLimit2(limit);
    }
}

void CEC5ShortDlg::OnDeflectionList(int list)
{
    const SEC5DeflectionList& l = kEC5DeflectionLists[static_cast<std::size_t>(list)];
    CComboBox* c = Combo(l.id);
    if (!m_binding.IsBound() || !c)
        return;
    // A selection outside the entries, such as CB_ERR, stores the list's unselected limit: 300 for
    // list 0, 250 for list 1 and 300 for list 2.
    const int entry = c->GetCurSel();
    const bool chosen = entry >= 0 && entry < static_cast<int>(l.limits.size());
    const double limit = chosen ? l.limits[static_cast<std::size_t>(entry)] : l.unselected;
    // An unchanged limit ends here, so re-selecting the stored entry neither writes nor redesigns.
    if (limit == StoredLimit(*m_binding.Input(), list))
        return;
    // Only a real entry updates the exchange text; the unselected case keeps the previous text.
    if (chosen)
        m_strDeflection[static_cast<std::size_t>(list)] = c->GetLBText(entry);
    StoreDeflectionLimit(list, limit);
    RecalculateAndShow();
}

void CEC5ShortDlg::OnDeflectionEdit(int list)
{
    const SEC5DeflectionList& l = kEC5DeflectionLists[static_cast<std::size_t>(list)];
    CComboBox* c = Combo(l.id);
    if (!m_binding.IsBound() || !c)
        return;
    double limit = 0.0;
    // Text that ParseDeflectionLimit rejects is refused with the message on this control, and
    // nothing is stored.
    if (!ParseDeflectionLimit(c->GetWindowText(), limit))
    {
        Refuse(IDS_POSITIVE_NUMBER, l.id);
        return;
    }
    if (limit == StoredLimit(*m_binding.Input(), list))
        return;
    StoreDeflectionLimit(list, limit);
    // The typed text is kept as entered. A limit that matches an entry also selects it; for
    // example, typing 400 in list 0 selects entry 4.
    m_strDeflection[static_cast<std::size_t>(list)] = c->GetWindowText();
    if (const int entry = EC5DeflectionEntry(l, limit); entry >= 0)
        c->SetCurSel(entry);
    // Only Recalculate is called here: the page values change but the controls are not refreshed,
    // so the combo keeps the typed text.
    Recalculate();
}

// --- profiles ----------------------------------------------------------------------------------

SProfileTrial CEC5ShortDlg::DesignOutcome() const
{
    // Without a result the trial keeps SProfileTrial's defaults.
    SProfileTrial t;
    if (const IQEC5MR1* r = m_binding.Result())
    {
        t.status = r->GetStatus();
        t.utilisation = r->GetMaxUtilisation();
        // The trial is complete when the design is fulfilled or the utilisation is not below the
        // threshold. Because the test is written as !(u < x), a NaN utilisation also counts as
        // complete.
        t.complete = r->IsFulfilled() || !(t.utilisation < 1.0000000000000002);
    }
    return t;
}

void CEC5ShortDlg::OptimizeSection()
{
    // A profile the catalogue cannot find again is passed over.
    OptimiseProfile([this](int id) { return ApplyProfileById(id); }, true);
}

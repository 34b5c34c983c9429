// The design input of all selected members from the view: a click on a
// selected member in the design mode opens the dialog of several members
// for the load case or group that the view shows.

#include "app/DesignInputEditor.h"
#include "app/TKGrView.h"
#include "dialogs/DinOenPropMultiDlg.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "numerics/Compare.h"

#include <array>
#include <optional>

namespace
{
enum SteelGroup
{
    gBuckling,
    gServiceability,
    gLoadPoint,
    gGammaM,
    gCount
};

constexpr CDinOenPropMultiDlg::Switch kSteelSwitch[gCount] = {
    CDinOenPropMultiDlg::swSteelBuckling, CDinOenPropMultiDlg::swSteelServiceability,
    CDinOenPropMultiDlg::swSteelLoadPoint, CDinOenPropMultiDlg::swSteelGammaM};

constexpr int kBetaIds[3] = {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT};
constexpr int kLengthIds[3] = {IDC_DM_STEEL_LK_Y, IDC_DM_STEEL_LK_Z, IDC_DM_STEEL_LK_LT};

const std::vector<int>& TimberAndConcreteIds()
{
    static const std::vector<int> ids = {IDC_DM_TIMBER_LK_Y,
                                         IDC_DM_TIMBER_LK_Z,
                                         IDC_DM_TIMBER_BETA_Y,
                                         IDC_DM_TIMBER_BETA_Z,
                                         IDC_DM_TIMBER_L,
                                         IDC_DM_TIMBER_BETA_L,
                                         IDC_DM_TIMBER_DEFLECTION,
                                         IDC_DM_TIMBER_DEFLECTION_FIN_NO_G,
                                         IDC_DM_TIMBER_DEFLECTION_FIN,
                                         IDC_DM_TIMBER_RESTRAINTS,
                                         IDC_DM_TIMBER_MZ,
                                         IDC_DM_TIMBER_LOAD_SAFETY,
                                         IDC_DM_CONCRETE_LK_Y,
                                         IDC_DM_CONCRETE_LK_Z,
                                         IDC_DM_CONCRETE_BETA_Y,
                                         IDC_DM_CONCRETE_BETA_Z,
                                         IDC_DM_CONCRETE_EDGE_TOP,
                                         IDC_DM_CONCRETE_EDGE_BOTTOM,
                                         IDC_DM_CONCRETE_GAMMA_C,
                                         IDC_DM_CONCRETE_GAMMA_S,
                                         IDC_DM_CONCRETE_TAN_THETA};
    return ids;
}

enum class Standard
{
    None,
    Din18800,
    EC3,
    EC5,
    B4100,
    B4700
};

// Norm class and name compared exactly, each pair on its own; ÖNORM B 4300
// is designed as DIN 18800.
Standard StandardOf(const CMember& m)
{
    const CMaterial* mat = m.GetMaterial();
    if (!mat)
        return Standard::None;
    const CString& cls = mat->GetNormClass();
    const CString& name = mat->GetNormName();
    Standard s = Standard::None;
    if (cls == "DIN" && name == "18800")
        s = Standard::Din18800;
    if (cls == "Eurocode" && name == "EC3")
        s = Standard::EC3;
    if (cls == "Eurocode" && name == "EC5")
        s = Standard::EC5;
    if (cls == "OeNORM" && name == "B4300")
        s = Standard::Din18800;
    if (cls == "OeNORM" && name == "B4100")
        s = Standard::B4100;
    if (cls == "OeNORM" && name == "B4700")
        s = Standard::B4700;
    return s;
}

bool Differs(double a, double b)
{
    return !DblEqual(a, b);
}

// A value the dialog gives: shown (its edit held text) and, for lengths,
// divided by the member's length.
std::optional<double> Given(const CDinOenPropMultiDlg& dlg, int id, double divisor = 1.0)
{
    if (!dlg.IsShown(id))
        return std::nullopt;
    return dlg.GetValue(id) / divisor;
}

// One value of a switchable group: where it is written, and what with.
struct SField
{
    std::optional<double> given; // typed or shown in the dialog
    double used;                 // what the member's design used so far
    double (CDesignMProp::*memberGet)() const;
    void (CDesignMProp::*memberSet)(double);
};

// Writes the fields of one group: into the member's own design data while
// the group is taken from there, else into the owner's input. When the
// switch changes, the values the member used so far carry over unless the
// dialog gives new ones.
template <class TInput>
bool ApplyGroup(CMember& member, TInput* (*ensure)(void*, int), void* owner, int index, bool from,
                bool switched, std::initializer_list<SField> fields,
                std::initializer_list<std::pair<double (TInput::*)() const, void (TInput::*)(double)>> input,
                void (TInput::*setFromMember)(bool), SFromMemberSwitches switches, CSystem& system,
                void (*afterWrite)(TInput&) = nullptr)
{
    bool changed = false;
    CDesignMProp& own = member.GetDesignMPropObj();
    auto accessor = input.begin();
    if (from)
    {
        for (const SField& f : fields)
        {
            const std::optional<double> want = f.given    ? f.given
                                               : switched ? std::optional<double>(f.used)
                                                          : std::nullopt;
            if (want && Differs((own.*f.memberGet)(), *want))
            {
                (own.*f.memberSet)(*want);
                changed = true;
            }
        }
        if (switched)
        {
            // The owner's input must exist to take the values from the member.
            ensure(owner, index);
            system.SetFromMemberSwitches(index, switches);
            changed = true;
        }
        return changed;
    }
    TInput* in = nullptr;
    if (switched)
    {
        in = ensure(owner, index);
        (in->*setFromMember)(false);
        changed = true;
    }
    for (const SField& f : fields)
    {
        const auto [get, set] = *accessor++;
        const std::optional<double> want = f.given    ? f.given
                                           : switched ? std::optional<double>(f.used)
                                                      : std::nullopt;
        if (!want)
            continue;
        if (!in)
        {
            // Nothing to do where the value is already the one in use.
            if (!Differs(f.used, *want))
                continue;
            in = ensure(owner, index);
        }
        if (switched || Differs((in->*get)(), *want))
        {
            (in->*set)(*want);
            if (afterWrite)
                afterWrite(*in);
            changed = true;
        }
    }
    return changed;
}

template <class TOwner> CDin18800MProp* EnsureDin(void* owner, int i)
{
    return static_cast<TOwner*>(owner)->EnsureDin18800MProp(i);
}
template <class TOwner> CEC3MProp* EnsureEC3(void* owner, int i)
{
    return static_cast<TOwner*>(owner)->EnsureEC3MProp(i);
}
} // namespace

CDesignInputEditor::CDesignInputEditor(CSystem& system, CLCGroup* lcGroup, CSPGroup* spGroup,
                                       CLoadCase* loadCase)
    : m_system(system), m_lcGroup(lcGroup), m_spGroup(spGroup), m_loadCase(loadCase)
{
}

void CDesignInputEditor::CollectSelected()
{
    std::vector<int> members;
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        if (m_system.GetMemberAt(static_cast<int>(i))->GetSelected())
            members.push_back(static_cast<int>(i));
    Collect(members);
}

void CDesignInputEditor::Collect(const std::vector<int>& members)
{
    m_steel.clear();
    std::vector<SSteel> ec3;
    for (int i : members)
    {
        switch (StandardOf(*m_system.GetMemberAt(i)))
        {
        case Standard::Din18800:
            m_steel.push_back({i, true});
            break;
        case Standard::EC3:
            ec3.push_back({i, false});
            break;
        default:
            break; // timber and concrete input is not edited here yet
        }
    }
    m_steel.insert(m_steel.end(), ec3.begin(), ec3.end());
}

CDin18800MProp* CDesignInputEditor::DinInput(int member, bool create) const
{
    if (m_lcGroup)
        return create ? m_lcGroup->EnsureDin18800MProp(member) : m_lcGroup->GetDin18800MPropObj(member);
    if (m_spGroup)
        return create ? m_spGroup->EnsureDin18800MProp(member) : m_spGroup->GetDin18800MPropObj(member);
    return create ? m_loadCase->EnsureDin18800MProp(member) : m_loadCase->GetDin18800MPropObj(member);
}

CEC3MProp* CDesignInputEditor::EC3Input(int member, bool create) const
{
    if (m_lcGroup)
        return create ? m_lcGroup->EnsureEC3MProp(member) : m_lcGroup->GetEC3MPropObj(member);
    if (m_spGroup)
        return create ? m_spGroup->EnsureEC3MProp(member) : m_spGroup->GetEC3MPropObj(member);
    return create ? m_loadCase->EnsureEC3MProp(member) : m_loadCase->GetEC3MPropObj(member);
}

CDesignInputEditor::SSteelValues CDesignInputEditor::ReadSteel(const SSteel& s) const
{
    SSteelValues r;
    auto read = [&r](const auto& in)
    {
        r.from[gBuckling] = in.IsBucklingFromMember();
        r.from[gServiceability] = in.IsSlsFromMember();
        r.from[gLoadPoint] = in.IsLoadPointFromMember();
        r.from[gGammaM] = in.IsGammaMFromMember();
        r.beta[0] = in.GetBucklingCoeffY();
        r.beta[1] = in.GetBucklingCoeffZ();
        r.beta[2] = in.GetBucklingCoeffLT();
        r.refRatio = in.GetRefLengthRatio();
        r.deflection = in.GetDeflectionLimit();
        r.loadPoint = in.GetLoadPoint();
        r.mz = in.GetTransverseMoment();
        r.gammaM = in.GetGammaM();
    };
    // A member without input in the owner is read as the input it would get.
    if (s.din)
    {
        static const CDin18800MProp defaults;
        const CDin18800MProp* in = DinInput(s.member, false);
        read(in ? *in : defaults);
        r.loadSafety = (in ? *in : defaults).GetLoadSafety();
    }
    else
    {
        static const CEC3MProp defaults;
        const CEC3MProp* in = EC3Input(s.member, false);
        read(in ? *in : defaults);
    }
    // What is taken from the member is the member's own design data.
    const CDesignMProp& own = m_system.GetMemberAt(s.member)->GetDesignMPropObj();
    if (r.from[gBuckling])
    {
        r.beta[0] = own.GetBucklingCoeffY();
        r.beta[1] = own.GetBucklingCoeffZ();
        r.beta[2] = own.GetBucklingCoeffLT();
    }
    if (r.from[gServiceability])
    {
        r.refRatio = own.GetSlsRefLengthRatio();
        r.deflection = own.GetDeflectionLimit1();
    }
    if (r.from[gLoadPoint])
        r.loadPoint = own.GetLoadPoint();
    if (r.from[gGammaM])
        r.gammaM = own.GetGammaM();
    return r;
}

void CDesignInputEditor::Fill(CDinOenPropMultiDlg& dlg) const
{
    dlg.m_bNoTimber = dlg.m_bNoB4100 = dlg.m_bNoEC5 = dlg.m_bNoConcrete = true;
    for (int id : TimberAndConcreteIds())
        dlg.SetShown(id, false);
    dlg.m_bShowGrade = false;
    for (int s = CDinOenPropMultiDlg::swTimberBuckling; s <= CDinOenPropMultiDlg::swTimberRestraints; ++s)
        dlg.SetSwitch(static_cast<CDinOenPropMultiDlg::Switch>(s), 0);

    const std::vector<int> steelIds = {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT,
                                       IDC_DM_STEEL_LK_Y,   IDC_DM_STEEL_LK_Z,   IDC_DM_STEEL_LK_LT,
                                       IDC_DM_STEEL_BETA_L, IDC_DM_STEEL_L,      IDC_DM_STEEL_DEFLECTION,
                                       IDC_DM_LOAD_POINT,   IDC_DM_STEEL_MZ,     IDC_DM_STEEL_LOAD_SAFETY,
                                       IDC_DM_STEEL_GAMMA_M};
    if (m_steel.empty())
    {
        dlg.m_bNoSteel = dlg.m_bNoLoadPoint = dlg.m_bNoDinSteel = true;
        for (int id : steelIds)
            dlg.SetShown(id, false);
        for (int g = 0; g < gCount; ++g)
            dlg.SetSwitch(kSteelSwitch[g], 0);
        return;
    }

    // Every steel member, DIN 18800 and Eurocode 3 alike, is compared with
    // the first: a value is shown only where all of them agree.
    auto valuesOf = [this](const SSteel& s, const SSteelValues& v)
    {
        const double length = m_system.GetMemberAt(s.member)->GetLength();
        std::vector<std::pair<int, double>> out = {{IDC_DM_STEEL_BETA_Y, v.beta[0]},
                                                   {IDC_DM_STEEL_BETA_Z, v.beta[1]},
                                                   {IDC_DM_STEEL_BETA_LT, v.beta[2]},
                                                   {IDC_DM_STEEL_LK_Y, v.beta[0] * length},
                                                   {IDC_DM_STEEL_LK_Z, v.beta[1] * length},
                                                   {IDC_DM_STEEL_LK_LT, v.beta[2] * length},
                                                   {IDC_DM_STEEL_BETA_L, v.refRatio},
                                                   {IDC_DM_STEEL_L, v.refRatio * length},
                                                   {IDC_DM_STEEL_DEFLECTION, v.deflection},
                                                   {IDC_DM_LOAD_POINT, v.loadPoint},
                                                   {IDC_DM_STEEL_MZ, v.mz},
                                                   {IDC_DM_STEEL_GAMMA_M, v.gammaM}};
        return out;
    };
    std::array<int, gCount> fromCount{};
    bool first = true, firstDin = true, anyDin = false, notI = false;
    for (const SSteel& s : m_steel)
    {
        const SSteelValues v = ReadSteel(s);
        for (const auto& [id, value] : valuesOf(s, v))
        {
            if (first)
            {
                dlg.SetValue(id, value);
                dlg.SetShown(id, true);
            }
            else if (Differs(dlg.GetValue(id), value))
            {
                dlg.SetShown(id, false);
            }
        }
        first = false;
        if (s.din)
        {
            anyDin = true;
            if (firstDin)
            {
                dlg.SetValue(IDC_DM_STEEL_LOAD_SAFETY, v.loadSafety);
                dlg.SetShown(IDC_DM_STEEL_LOAD_SAFETY, true);
            }
            else if (Differs(dlg.GetValue(IDC_DM_STEEL_LOAD_SAFETY), v.loadSafety))
            {
                dlg.SetShown(IDC_DM_STEEL_LOAD_SAFETY, false);
            }
            firstDin = false;
        }
        for (int g = 0; g < gCount; ++g)
            fromCount[static_cast<size_t>(g)] += v.from[g] ? 1 : 0;
        const CCrossSection* section = m_system.GetMemberAt(s.member)->GetStartCrossSection();
        if (!section || section->GetKind() != 0)
            notI = true;
    }
    if (!anyDin)
    {
        dlg.m_bNoDinSteel = true;
        dlg.SetShown(IDC_DM_STEEL_LOAD_SAFETY, false);
    }
    // The loading point is a multiple of the height of an I section.
    if (notI)
    {
        dlg.m_bNoLoadPoint = true;
        dlg.SetShown(IDC_DM_LOAD_POINT, false);
    }
    else if (dlg.IsShown(IDC_DM_LOAD_POINT))
    {
        const double p = dlg.GetValue(IDC_DM_LOAD_POINT);
        dlg.m_nLoadPointChoice = p == -0.5 ? 0 : p == 0.0 ? 1 : p == 0.5 ? 2 : -1;
    }
    const int count = static_cast<int>(m_steel.size());
    for (int g = 0; g < gCount; ++g)
    {
        const int on = fromCount[static_cast<size_t>(g)];
        dlg.SetSwitch(kSteelSwitch[g], on == count ? 1 : on == 0 ? 0 : CDinOenPropMultiDlg::kSwitchDiffers);
    }
}

bool CDesignInputEditor::Apply(const CDinOenPropMultiDlg& dlg)
{
    if (dlg.m_bNoSteel)
        return false;
    bool changed = false;
    for (const SSteel& s : m_steel)
        changed = ApplySteel(s, dlg) || changed;
    return changed;
}

// The member's own design data changed: every steel input of the member
// that may take values from it is renewed, so that its design and the
// values completed from the member are made again. The flags stay.
void CDesignInputEditor::RenewSteelInputs(int member)
{
    auto renew = [member](auto& owner)
    {
        if (CDin18800MProp* in = owner.GetDin18800MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
        if (CEC3MProp* in = owner.GetEC3MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
    };
    for (UINT g = 0; g < m_system.GetLCGroupCount(); ++g)
    {
        CLCGroup* group = m_system.GetLCGroupAt(static_cast<int>(g));
        renew(*group);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            renew(*group->GetLoadCasePtr(c));
    }
    for (UINT g = 0; g < m_system.GetSPGroupCount(); ++g)
        renew(*m_system.GetSPGroupAt(static_cast<int>(g)));
}

bool CDesignInputEditor::ApplySteel(const SSteel& s, const CDinOenPropMultiDlg& dlg)
{
    CMember& member = *m_system.GetMemberAt(s.member);
    const double length = member.GetLength();
    const SSteelValues used = ReadSteel(s);
    const CVTimeStamp ownBefore(member.GetDesignMPropObj().GetStamp());

    // The switch of a group changes only where the user changed its box.
    bool from[gCount], switched[gCount];
    for (int g = 0; g < gCount; ++g)
    {
        const int state = dlg.GetSwitch(kSteelSwitch[g]);
        from[g] = dlg.IsSwitchChanged(kSteelSwitch[g]) && state != CDinOenPropMultiDlg::kSwitchDiffers
                      ? state == 1
                      : used.from[g];
        switched[g] = from[g] != used.from[g];
    }
    auto only = [](int g)
    {
        SFromMemberSwitches s;
        s.steelBuckling = g == gBuckling;
        s.steelServiceability = g == gServiceability;
        s.steelLoadPoint = g == gLoadPoint;
        s.steelGammaM = g == gGammaM;
        return s;
    };

    std::optional<double> beta[3];
    for (int k = 0; k < 3; ++k)
        beta[k] = dlg.m_nSteelBucklingMode == 0 ? Given(dlg, kLengthIds[k], length) : Given(dlg, kBetaIds[k]);
    const std::optional<double> ratio =
        dlg.m_nSteelSlsMode == 0 ? Given(dlg, IDC_DM_STEEL_L, length) : Given(dlg, IDC_DM_STEEL_BETA_L);
    const std::optional<double> deflection = Given(dlg, IDC_DM_STEEL_DEFLECTION);
    const std::optional<double> loadPoint = dlg.m_bNoLoadPoint ? std::nullopt : Given(dlg, IDC_DM_LOAD_POINT);
    const std::optional<double> gammaM = Given(dlg, IDC_DM_STEEL_GAMMA_M);
    const std::optional<double> mz = Given(dlg, IDC_DM_STEEL_MZ);
    const std::optional<double> loadSafety =
        s.din && !dlg.m_bNoDinSteel ? Given(dlg, IDC_DM_STEEL_LOAD_SAFETY) : std::nullopt;

    const std::initializer_list<SField> bucklingFields = {
        {beta[0], used.beta[0], &CDesignMProp::GetBucklingCoeffY, &CDesignMProp::SetBucklingCoeffY},
        {beta[1], used.beta[1], &CDesignMProp::GetBucklingCoeffZ, &CDesignMProp::SetBucklingCoeffZ},
        {beta[2], used.beta[2], &CDesignMProp::GetBucklingCoeffLT, &CDesignMProp::SetBucklingCoeffLT}};
    const std::initializer_list<SField> slsFields = {
        {ratio, used.refRatio, &CDesignMProp::GetSlsRefLengthRatio, &CDesignMProp::SetSlsRefLengthRatio},
        {deflection, used.deflection, &CDesignMProp::GetDeflectionLimit1,
         &CDesignMProp::SetDeflectionLimit1}};
    const std::initializer_list<SField> loadPointFields = {
        {loadPoint, used.loadPoint, &CDesignMProp::GetLoadPoint, &CDesignMProp::SetLoadPoint}};
    const std::initializer_list<SField> gammaFields = {
        {gammaM, used.gammaM, &CDesignMProp::GetGammaM, &CDesignMProp::SetGammaM}};

    bool changed = false;
    auto steel = [&](auto* typeTag, auto ensure, void* owner)
    {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        changed = ApplyGroup<T>(member, ensure, owner, s.member, from[gBuckling], switched[gBuckling],
                                bucklingFields,
                                {{&T::GetBucklingCoeffY, &T::SetBucklingCoeffY},
                                 {&T::GetBucklingCoeffZ, &T::SetBucklingCoeffZ},
                                 {&T::GetBucklingCoeffLT, &T::SetBucklingCoeffLT}},
                                &T::SetBucklingFromMember, only(gBuckling), m_system) ||
                  changed;
        changed = ApplyGroup<T>(member, ensure, owner, s.member, from[gServiceability],
                                switched[gServiceability], slsFields,
                                {{&T::GetRefLengthRatio, &T::SetRefLengthRatio},
                                 {&T::GetDeflectionLimit, &T::SetDeflectionLimit}},
                                &T::SetSlsFromMember, only(gServiceability), m_system) ||
                  changed;
        changed = ApplyGroup<T>(member, ensure, owner, s.member, from[gLoadPoint], switched[gLoadPoint],
                                loadPointFields, {{&T::GetLoadPoint, &T::SetLoadPoint}},
                                &T::SetLoadPointFromMember, only(gLoadPoint), m_system) ||
                  changed;
        // An entered gamma-M replaces the one of the standard.
        changed = ApplyGroup<T>(member, ensure, owner, s.member, from[gGammaM], switched[gGammaM],
                                gammaFields, {{&T::GetGammaM, &T::SetGammaM}}, &T::SetGammaMFromMember,
                                only(gGammaM), m_system, [](T& in) { in.SetGammaMFromStandard(false); }) ||
                  changed;
        // Values without a switch live in the owner's input only.
        const std::initializer_list<std::pair<std::optional<double>, std::pair<double, int>>> plain = {
            {mz, {used.mz, 0}}, {loadSafety, {used.loadSafety, 1}}};
        for (const auto& [want, what] : plain)
        {
            const auto [current, field] = what;
            if (!want || !Differs(current, *want))
                continue;
            T* in = ensure(owner, s.member);
            if (field == 0)
                in->SetTransverseMoment(*want);
            else if constexpr (std::is_same_v<T, CDin18800MProp>)
                in->SetLoadSafety(*want);
            changed = true;
        }
    };
    void* owner = m_lcGroup   ? static_cast<void*>(m_lcGroup)
                  : m_spGroup ? static_cast<void*>(m_spGroup)
                              : static_cast<void*>(m_loadCase);
    if (s.din)
    {
        CDin18800MProp* (*ensure)(void*, int) = m_lcGroup   ? &EnsureDin<CLCGroup>
                                                : m_spGroup ? &EnsureDin<CSPGroup>
                                                            : &EnsureDin<CLoadCase>;
        steel(static_cast<CDin18800MProp*>(nullptr), ensure, owner);
    }
    else
    {
        CEC3MProp* (*ensure)(void*, int) = m_lcGroup   ? &EnsureEC3<CLCGroup>
                                           : m_spGroup ? &EnsureEC3<CSPGroup>
                                                       : &EnsureEC3<CLoadCase>;
        steel(static_cast<CEC3MProp*>(nullptr), ensure, owner);
    }
    if (!member.GetDesignMPropObj().GetStamp().IsEqual(ownBefore))
        RenewSteelInputs(s.member);
    return changed;
}

void CTKGrView::EditSelectedMembersDesignInput()
{
    if (!m_pDocument || m_nContent == contentSystem)
        return;
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
    CLoadCase* loadCase = nullptr;
    switch (m_nContent)
    {
    case contentLCGroup:
    case contentLCGEntry:
        lcGroup = dynamic_cast<CLCGroup*>(ContentLCGroup());
        break;
    case contentSPGroup:
    case contentSPGEntry:
        spGroup = dynamic_cast<CSPGroup*>(ContentSPGroup());
        break;
    case contentLoadCase:
        loadCase = dynamic_cast<CLoadCase*>(ContentLoadCase());
        break;
    default:
        break;
    }
    if (!lcGroup && !spGroup && !loadCase)
        return;
    CDesignInputEditor editor(m_pDocument->GetSystem(), lcGroup, spGroup, loadCase);
    editor.CollectSelected();
    CDinOenPropMultiDlg dlg;
    editor.Fill(dlg);
    // Reading created nothing: a cancelled dialog leaves the structure as it was.
    if (dlg.DoModal() != IDOK)
        return;
    m_pDocument->BeginEdit();
    m_pDocument->CheckpointUndo(editor.Apply(dlg));
}

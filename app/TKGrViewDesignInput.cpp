// The design input of all selected members from the view: a click on a
// selected member in the design mode opens the dialog of several members
// for the load case or group that the view shows.

#include "app/DesignInputEditor.h"
#include "app/TKGrView.h"
#include "dialogs/DinOenPropMultiDlg.h"
#include "dialogs/OENB4200ShortDlg.h"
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
#include <functional>
#include <optional>
#include <tuple>

namespace
{
// The steel value groups that can each be taken from the member's own design data. The indexes
// address the from arrays, kSteelSwitch and fromCount, and gCount sizes them.
enum SteelGroup
{
    gBuckling,
    gServiceability,
    gLoadPoint,
    gGammaM,
    gCount
};

// The dialog box that switches each steel group, in the order of SteelGroup.
constexpr CDinOenPropMultiDlg::Switch kSteelSwitch[gCount] = {
    CDinOenPropMultiDlg::swSteelBuckling, CDinOenPropMultiDlg::swSteelServiceability,
    CDinOenPropMultiDlg::swSteelLoadPoint, CDinOenPropMultiDlg::swSteelGammaM};

// The beta boxes and the buckling-length boxes pair up by index with beta[0..2], so ApplySteel can
// read either form for the same slot.
constexpr int kBetaIds[3] = {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT};
constexpr int kLengthIds[3] = {IDC_DM_STEEL_LK_Y, IDC_DM_STEEL_LK_Z, IDC_DM_STEEL_LK_LT};

// The timber counterpart of SteelGroup: tCount sizes the from arrays and kTimberSwitch.
enum TimberGroup
{
    tBuckling,
    tServiceability,
    tRestraints,
    tCount
};

constexpr CDinOenPropMultiDlg::Switch kTimberSwitch[tCount] = {CDinOenPropMultiDlg::swTimberBuckling,
                                                               CDinOenPropMultiDlg::swTimberServiceability,
                                                               CDinOenPropMultiDlg::swTimberRestraints};

// Every steel box. FillSteel hides all of them when no steel member is selected.
const std::vector<int>& SteelIds()
{
    static const std::vector<int> ids = {IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT,
                                         IDC_DM_STEEL_LK_Y,   IDC_DM_STEEL_LK_Z,   IDC_DM_STEEL_LK_LT,
                                         IDC_DM_STEEL_BETA_L, IDC_DM_STEEL_L,      IDC_DM_STEEL_DEFLECTION,
                                         IDC_DM_LOAD_POINT,   IDC_DM_STEEL_MZ,     IDC_DM_STEEL_LOAD_SAFETY,
                                         IDC_DM_STEEL_GAMMA_M};
    return ids;
}

// Every timber box, hidden together when no timber member is selected.
const std::vector<int>& TimberIds()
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
                                         IDC_DM_TIMBER_LOAD_SAFETY};
    return ids;
}

// Every concrete box, hidden together when no concrete member is selected.
const std::vector<int>& ConcreteIds()
{
    static const std::vector<int> ids = {
        IDC_DM_CONCRETE_LK_Y,    IDC_DM_CONCRETE_LK_Z,     IDC_DM_CONCRETE_BETA_Y,
        IDC_DM_CONCRETE_BETA_Z,  IDC_DM_CONCRETE_EDGE_TOP, IDC_DM_CONCRETE_EDGE_BOTTOM,
        IDC_DM_CONCRETE_GAMMA_C, IDC_DM_CONCRETE_GAMMA_S,  IDC_DM_CONCRETE_TAN_THETA};
    return ids;
}

// The standard that sorts a member into an area: steel for Din18800 and EC3, timber for B4100 and
// EC5, concrete for B4700, and no area for None.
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
    // A member without a material is left out of every area.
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

// Values count as equal within DblEqual, so a value that differs from the shown one only within
// DblEqual's tolerance neither blanks a box nor is written.
bool Differs(double a, double b)
{
    return !DblEqual(a, b);
}

// The first member of an area loads a value; a later one that differs
// blanks it.
void Merge(CDinOenPropMultiDlg& dlg, bool first, int id, double value)
{
    // The first member sets and shows the value. A later member can only hide it, never show it
    // again. For example, 1.0, 1.0 and then 0.8 leaves the box hidden.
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

// A hidden box reads as not given in Given, so anything blanked here is never written by Apply.
void Blank(CDinOenPropMultiDlg& dlg, const std::vector<int>& ids)
{
    for (int id : ids)
        dlg.SetShown(id, false);
}

// A structure-variable box: set when every member of the area takes the
// group from its own data, clear when none does, mixed otherwise.
int SwitchState(int on, int count)
{
    // For example, 5 of 5 gives 1, 0 of 5 gives 0, and 3 of 5 gives kSwitchDiffers.
    return on == count ? 1 : on == 0 ? 0 : CDinOenPropMultiDlg::kSwitchDiffers;
}

// A value the dialog gives: shown (its edit held text) and, for lengths,
// divided by the member's length.
std::optional<double> Given(const CDinOenPropMultiDlg& dlg, int id, double divisor = 1.0)
{
    // A hidden box gives nullopt, which means leave the value as it is. For lengths, for example,
    // a buckling length of 6.0 on a member of 4.0 gives the ratio 1.5.
    if (!dlg.IsShown(id))
        return std::nullopt;
    return dlg.GetValue(id) / divisor;
}

// How a value of a group is read from and written into an owner's input.
template <class TInput> struct SAccess
{
    // get and set wrap the input's getter and setter for one value, in the same order as the
    // group's SField list.
    std::function<double(const TInput&)> get;
    std::function<void(TInput&, double)> set;
};

// One value of a switchable group: where it is written, and what with.
struct SField
{
    std::optional<double> given; // typed or shown in the dialog
    double used;                 // what the member's design used so far
    // The getter and setter of the matching value in the member's own CDesignMProp.
    double (CDesignMProp::*memberGet)() const;
    void (CDesignMProp::*memberSet)(double);
};

// Whether each group of an area is taken from the member's own data after
// OK, and whether that changes: the switch of a group changes only where the
// user changed its box.
template <size_t N>
void TakenFromMember(const CDinOenPropMultiDlg& dlg, const CDinOenPropMultiDlg::Switch (&boxes)[N],
                     const bool (&used)[N], bool (&from)[N], bool (&switched)[N])
{
    // A box's state is used only if the user changed it to a definite state. Otherwise each member
    // keeps its own flag. For example, if the box showed mixed and the user set it to 1, from
    // becomes true for every member, and switched only for those that were false.
    for (size_t g = 0; g < N; ++g)
    {
        const int state = dlg.GetSwitch(boxes[g]);
        from[g] = dlg.IsSwitchChanged(boxes[g]) && state != CDinOenPropMultiDlg::kSwitchDiffers ? state == 1
                                                                                                : used[g];
        switched[g] = from[g] != used[g];
    }
}

// Writes the fields of one group: into the member's own design data while
// the group is taken from there, else into the owner's input. When the
// switch changes, the values the member used so far carry over unless the
// dialog gives new ones.
template <class TInput>
bool ApplyGroup(CMember& member, const std::function<TInput*()>& ensure, int index, bool from, bool switched,
                const std::vector<SField>& fields, const std::vector<SAccess<TInput>>& input,
                void (TInput::*setFromMember)(bool), SFromMemberSwitches switches, CSystem& system,
                void (*afterWrite)(TInput&) = nullptr)
{
    // The accessor advances in step with fields, so input must hold one SAccess per SField in the
    // same order.
    bool changed = false;
    CDesignMProp& own = member.GetDesignMPropObj();
    auto accessor = input.begin();
    // While the group is taken from the member, the values go into the member's own data, which
    // every owner taking from it shares.
    if (from)
    {
        for (const SField& f : fields)
        {
            // A given value wins. Without one, a switch carries over the value in use, so
            // switching alone does not change the design. Otherwise the field is left.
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
            ensure();
            // Only this group's flag is set in switches, through the system for this member index.
            system.SetFromMemberSwitches(index, switches);
            changed = true;
        }
        return changed;
    }
    // in stays null until something has to be written, so the owner's input is created only when
    // needed.
    TInput* in = nullptr;
    if (switched)
    {
        in = ensure();
        (in->*setFromMember)(false);
        changed = true;
    }
    for (const SField& f : fields)
    {
        const SAccess<TInput>& access = *accessor++;
        const std::optional<double> want = f.given    ? f.given
                                           : switched ? std::optional<double>(f.used)
                                                      : std::nullopt;
        if (!want)
            continue;
        // Without an input, the value in use is compared. A value equal to it needs no new input.
        if (!in)
        {
            // Nothing to do where the value is already the one in use.
            if (!Differs(f.used, *want))
                continue;
            in = ensure();
        }
        // After a switch every carried value is written, even if the fresh input already holds it.
        if (switched || Differs(access.get(*in), *want))
        {
            access.set(*in, *want);
            // afterWrite runs after each write into the owner's input. ApplySteel uses it to mark
            // gamma-M as entered.
            if (afterWrite)
                afterWrite(*in);
            changed = true;
        }
    }
    return changed;
}

} // namespace

// Only the owner the view shows is non-null. The DinInput, EC3Input, B4100Input and EC5Input calls
// look the input up there through InOwner.
CDesignInputEditor::CDesignInputEditor(CSystem& system, CLCGroup* lcGroup, CSPGroup* spGroup,
                                       CLoadCase* loadCase)
    : m_system(system), m_lcGroup(lcGroup), m_spGroup(spGroup), m_loadCase(loadCase)
{
}

// The selected members are taken in index order.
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
    // Earlier areas are dropped, so each Collect starts afresh.
    m_steel.clear();
    m_timber.clear();
    m_concrete.clear();
    // EC3 and EC5 members are held apart and appended afterwards. DIN 18800 members therefore come
    // first in m_steel and B4100 members first in m_timber, and the first entry sets the values
    // that Merge compares the others with. The flag in each entry marks the DIN or B4100 standard.
    std::vector<SSteel> ec3;
    std::vector<STimber> ec5;
    for (int i : members)
    {
        switch (StandardOf(*m_system.GetMemberAt(i)))
        {
        case Standard::Din18800:
            // A member of ÖNORM B 4300 also lands here, because StandardOf maps it to Din18800.
            m_steel.push_back({i, true});
            break;
        case Standard::EC3:
            ec3.push_back({i, false});
            break;
        case Standard::B4100:
            m_timber.push_back({i, true});
            break;
        case Standard::EC5:
            ec5.push_back({i, false});
            break;
        case Standard::B4700:
            // Concrete members are kept by index only, since their input is the member's own.
            m_concrete.push_back(i);
            break;
        case Standard::None:
            break;
        }
    }
    m_steel.insert(m_steel.end(), ec3.begin(), ec3.end());
    m_timber.insert(m_timber.end(), ec5.begin(), ec5.end());
}

// create picks the Ensure call, otherwise the Get call, whose null result the readers replace by
// defaults.
CDin18800MProp* CDesignInputEditor::DinInput(int member, bool create) const
{
    return InOwner([=](auto& o)
                   { return create ? o.EnsureDin18800MProp(member) : o.GetDin18800MPropObj(member); });
}

CEC3MProp* CDesignInputEditor::EC3Input(int member, bool create) const
{
    return InOwner([=](auto& o) { return create ? o.EnsureEC3MProp(member) : o.GetEC3MPropObj(member); });
}

COENB4100MProp* CDesignInputEditor::B4100Input(int member, bool create) const
{
    return InOwner([=](auto& o)
                   { return create ? o.EnsureOENB4100MProp(member) : o.GetOENB4100MPropObj(member); });
}

CEC5MProp* CDesignInputEditor::EC5Input(int member, bool create) const
{
    return InOwner([=](auto& o) { return create ? o.EnsureEC5MProp(member) : o.GetEC5MPropObj(member); });
}

// The values the member's design uses now: the owner's input, or defaults when there is none,
// overlaid per group by the member's own data where that group is taken from it.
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
        // A default-constructed input stands for a member that has no input in the owner yet.
        static const CDin18800MProp defaults;
        const CDin18800MProp* in = DinInput(s.member, false);
        read(in ? *in : defaults);
        // Only DIN 18800 inputs carry a load safety. For EC3 members it keeps the value
        // SSteelValues starts with.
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
    // Each group is overlaid separately, so a member can take buckling from its own data while its
    // other values come from the owner.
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

CDesignInputEditor::STimberValues CDesignInputEditor::ReadTimber(const STimber& t) const
{
    STimberValues r;
    // The length converts between the restraint distance and its ratio of the length.
    const double length = m_system.GetMemberAt(t.member)->GetLength();
    auto read = [&r](const auto& in)
    {
        r.from[tBuckling] = in.IsBucklingFromMember();
        r.from[tServiceability] = in.IsSlsFromMember();
        r.from[tRestraints] = in.IsRestraintFromMember();
        r.beta[0] = in.GetBucklingCoeffY();
        r.beta[1] = in.GetBucklingCoeffZ();
        r.refRatio = in.GetRefLengthRatio();
        r.mz = in.GetTransverseMoment();
    };
    // A member without input in the owner is read as the input it would get.
    if (t.b4100)
    {
        static const COENB4100MProp defaults;
        const COENB4100MProp* found = B4100Input(t.member, false);
        const COENB4100MProp& in = found ? *found : defaults;
        read(in);
        r.deflection = in.GetDeflectionLimit();
        r.loadSafety = in.GetLoadSafety();
        // This input holds the distance itself.
        r.restraintDistance = in.GetRestraintDistance();
        // For example, a distance of 2.0 on a member of 8.0 gives 0.25. A zero length gives a
        // ratio of 0 instead of dividing by zero.
        r.restraintRatio = length > 0.0 ? r.restraintDistance / length : 0.0;
    }
    else
    {
        static const CEC5MProp defaults;
        const CEC5MProp* found = EC5Input(t.member, false);
        const CEC5MProp& in = found ? *found : defaults;
        read(in);
        r.deflection = in.GetDeflectionLimitInst();
        r.deflectionFinNoG = in.GetDeflectionLimitFinNoG();
        r.deflectionFin = in.GetDeflectionLimitFin();
        r.restraintRatio = in.GetRestraintRatio();
        // The EC5 input holds the ratio and gives the distance for the member's length.
        r.restraintDistance = in.GetRestraintDistance(length);
    }
    // What is taken from the member is the member's own design data.
    const CDesignMProp& own = m_system.GetMemberAt(t.member)->GetDesignMPropObj();
    if (r.from[tBuckling])
    {
        r.beta[0] = own.GetBucklingCoeffY();
        r.beta[1] = own.GetBucklingCoeffZ();
    }
    if (r.from[tServiceability])
    {
        r.refRatio = own.GetSlsRefLengthRatio();
        r.deflection = own.GetDeflectionLimit1();
        // A B4100 member has one deflection limit. The two final limits are taken only for EC5.
        if (!t.b4100)
        {
            r.deflectionFinNoG = own.GetDeflectionLimit2();
            r.deflectionFin = own.GetDeflectionLimit3();
        }
    }
    if (r.from[tRestraints])
    {
        r.restraintRatio = own.GetRestraintRatio();
        r.restraintDistance = own.GetRestraintDistance(length);
    }
    return r;
}

// The three areas fill independently, and each hides its boxes when it has no members.
void CDesignInputEditor::Fill(CDinOenPropMultiDlg& dlg) const
{
    FillSteel(dlg);
    FillTimber(dlg);
    FillConcrete(dlg);
}

void CDesignInputEditor::FillSteel(CDinOenPropMultiDlg& dlg) const
{
    if (m_steel.empty())
    {
        // These flags tell Apply to skip the steel area.
        dlg.m_bNoSteel = dlg.m_bNoLoadPoint = dlg.m_bNoDinSteel = true;
        Blank(dlg, SteelIds());
        for (int g = 0; g < gCount; ++g)
            dlg.SetSwitch(kSteelSwitch[g], 0);
        return;
    }

    // Every steel member, DIN 18800 and Eurocode 3 alike, is compared with
    // the first: a value is shown only where all of them agree.
    std::array<int, gCount> fromCount{};
    // first governs the values shared by both steel standards, firstDin the DIN-only load safety.
    // notI hides the load point for the whole area.
    bool first = true, firstDin = true, anyDin = false, notI = false;
    for (const SSteel& s : m_steel)
    {
        const SSteelValues v = ReadSteel(s);
        const double length = m_system.GetMemberAt(s.member)->GetLength();
        // Ratios and lengths are merged as separate boxes. For example, with beta 1.0 on members
        // of 4.0 and 5.0, the beta box shows 1.0 while the length box is hidden because 4.0 and
        // 5.0 differ.
        const std::pair<int, double> values[] = {{IDC_DM_STEEL_BETA_Y, v.beta[0]},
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
        for (const auto& [id, value] : values)
            Merge(dlg, first, id, value);
        first = false;
        if (s.din)
        {
            anyDin = true;
            // The load safety is compared only among DIN members, so EC3 members never blank it.
            Merge(dlg, firstDin, IDC_DM_STEEL_LOAD_SAFETY, v.loadSafety);
            firstDin = false;
        }
        for (int g = 0; g < gCount; ++g)
            fromCount[static_cast<size_t>(g)] += v.from[g] ? 1 : 0;
        const CCrossSection* section = m_system.GetMemberAt(s.member)->GetStartCrossSection();
        // Any member without a start section, or with a section kind other than 0, hides the load
        // point for all steel members.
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
        // Exact comparisons map the value to a choice: -0.5 gives 0, 0.0 gives 1, 0.5 gives 2, and
        // any other value gives -1.
        dlg.m_nLoadPointChoice = p == -0.5 ? 0 : p == 0.0 ? 1 : p == 0.5 ? 2 : -1;
    }
    // The switch state counts over every steel member. For example, 2 of 3 taking buckling from
    // the member leaves that box mixed.
    const int count = static_cast<int>(m_steel.size());
    for (int g = 0; g < gCount; ++g)
        dlg.SetSwitch(kSteelSwitch[g], SwitchState(fromCount[static_cast<size_t>(g)], count));
}

void CDesignInputEditor::FillTimber(CDinOenPropMultiDlg& dlg) const
{
    if (m_timber.empty())
    {
        dlg.m_bNoTimber = dlg.m_bNoB4100 = dlg.m_bNoEC5 = true;
        Blank(dlg, TimberIds());
        for (int g = 0; g < tCount; ++g)
            dlg.SetSwitch(kTimberSwitch[g], 0);
        return;
    }

    // Every timber member, ÖNORM B 4100 and Eurocode 5 alike, is compared
    // with the first; the values of one standard only with the first member
    // of that standard.
    std::array<int, tCount> fromCount{};
    // firstB4100 and firstEC5 remain true when no member of that standard is present, and that is
    // tested below.
    bool first = true, firstB4100 = true, firstEC5 = true;
    for (const STimber& t : m_timber)
    {
        const STimberValues v = ReadTimber(t);
        const double length = m_system.GetMemberAt(t.member)->GetLength();
        const std::pair<int, double> values[] = {{IDC_DM_TIMBER_BETA_Y, v.beta[0]},
                                                 {IDC_DM_TIMBER_BETA_Z, v.beta[1]},
                                                 {IDC_DM_TIMBER_LK_Y, v.beta[0] * length},
                                                 {IDC_DM_TIMBER_LK_Z, v.beta[1] * length},
                                                 {IDC_DM_TIMBER_BETA_L, v.refRatio},
                                                 {IDC_DM_TIMBER_L, v.refRatio * length},
                                                 {IDC_DM_TIMBER_DEFLECTION, v.deflection},
                                                 {IDC_DM_TIMBER_RESTRAINTS, v.restraintDistance},
                                                 {IDC_DM_TIMBER_MZ, v.mz}};
        for (const auto& [id, value] : values)
            Merge(dlg, first, id, value);
        first = false;
        if (t.b4100)
        {
            // The load safety is merged only among B4100 members, the two final limits only among
            // EC5 members.
            Merge(dlg, firstB4100, IDC_DM_TIMBER_LOAD_SAFETY, v.loadSafety);
            firstB4100 = false;
        }
        else
        {
            Merge(dlg, firstEC5, IDC_DM_TIMBER_DEFLECTION_FIN_NO_G, v.deflectionFinNoG);
            Merge(dlg, firstEC5, IDC_DM_TIMBER_DEFLECTION_FIN, v.deflectionFin);
            firstEC5 = false;
        }
        for (int g = 0; g < tCount; ++g)
            fromCount[static_cast<size_t>(g)] += v.from[g] ? 1 : 0;
    }
    // No B4100 member was seen, so the load safety is hidden and Apply ignores it.
    if (firstB4100)
    {
        dlg.m_bNoB4100 = true;
        dlg.SetShown(IDC_DM_TIMBER_LOAD_SAFETY, false);
    }
    if (firstEC5)
    {
        dlg.m_bNoEC5 = true;
        Blank(dlg, {IDC_DM_TIMBER_DEFLECTION_FIN_NO_G, IDC_DM_TIMBER_DEFLECTION_FIN});
    }
    const int count = static_cast<int>(m_timber.size());
    for (int g = 0; g < tCount; ++g)
        dlg.SetSwitch(kTimberSwitch[g], SwitchState(fromCount[static_cast<size_t>(g)], count));
}

void CDesignInputEditor::FillConcrete(CDinOenPropMultiDlg& dlg) const
{
    // The list is emptied first, so members from an earlier fill do not remain.
    dlg.m_concreteMembers.clear();
    if (m_concrete.empty())
    {
        dlg.m_bNoConcrete = true;
        Blank(dlg, ConcreteIds());
        dlg.m_bShowGrade = false;
        return;
    }
    // symmetric ends true only if every concrete member is symmetric.
    bool first = true, symmetric = true;
    for (int i : m_concrete)
    {
        CMember& member = *m_system.GetMemberAt(i);
        const COENB4200MProp& in = member.GetOENB4200MPropObj();
        const double length = member.GetLength();
        const std::pair<int, double> values[] = {{IDC_DM_CONCRETE_BETA_Y, in.GetBucklingFactorY()},
                                                 {IDC_DM_CONCRETE_BETA_Z, in.GetBucklingFactorZ()},
                                                 {IDC_DM_CONCRETE_LK_Y, in.GetBucklingFactorY() * length},
                                                 {IDC_DM_CONCRETE_LK_Z, in.GetBucklingFactorZ() * length},
                                                 {IDC_DM_CONCRETE_EDGE_TOP, in.GetEdgeDistTop()},
                                                 {IDC_DM_CONCRETE_EDGE_BOTTOM, in.GetEdgeDistBottom()},
                                                 {IDC_DM_CONCRETE_GAMMA_C, in.GetGammaC()},
                                                 {IDC_DM_CONCRETE_GAMMA_S, in.GetGammaS()},
                                                 {IDC_DM_CONCRETE_TAN_THETA, in.GetTanTheta()}};
        for (const auto& [id, value] : values)
            Merge(dlg, first, id, value);
        // The grade stays shown only if every member has the same name, and the theory order
        // becomes -1 when the members differ.
        const CString& grade = *in.GetSteelName();
        if (first)
        {
            dlg.m_strGrade = grade;
            dlg.m_bShowGrade = true;
            dlg.m_nTheoryOrder = in.GetTheoryOrder();
        }
        else
        {
            if (grade != dlg.m_strGrade)
                dlg.m_bShowGrade = false;
            if (in.GetTheoryOrder() != dlg.m_nTheoryOrder)
                dlg.m_nTheoryOrder = -1;
        }
        symmetric = symmetric && in.IsSymmetric();
        first = false;
        // The edge distances are checked against each member's height.
        const CCrossSection* section = member.GetStartCrossSection();
        // Each member is listed with its start section's height, or 0 without a section, and its
        // current edge distances.
        dlg.m_concreteMembers.push_back(
            {member.GetName(), section ? section->GetH() : 0.0, in.GetEdgeDistTop(), in.GetEdgeDistBottom()});
    }
    // A hidden grade is emptied, so ApplyConcrete finds no grade to write.
    if (!dlg.m_bShowGrade)
        dlg.m_strGrade.Empty();
    dlg.m_nSymmetric = symmetric ? 1 : 0;
}

// Each area is skipped when its flag marks it absent. The form changed = … || changed calls every
// Apply function even after an earlier one reported a change.
bool CDesignInputEditor::Apply(const CDinOenPropMultiDlg& dlg)
{
    bool changed = false;
    if (!dlg.m_bNoSteel)
        for (const SSteel& s : m_steel)
            changed = ApplySteel(s, dlg) || changed;
    if (!dlg.m_bNoTimber)
        for (const STimber& t : m_timber)
            changed = ApplyTimber(t, dlg) || changed;
    if (!dlg.m_bNoConcrete)
        for (int i : m_concrete)
            changed = ApplyConcrete(i, dlg) || changed;
    return changed;
}

// The member's own design data changed: every steel and timber input of the
// member that may take values from it is renewed, so that its design and
// the values completed from the member are made again. The flags stay.
void CDesignInputEditor::RenewInputs(int member)
{
    // Each input is set again with the flag it already holds. This keeps the flags but causes the
    // input to be made again from the member's data.
    auto renew = [member](auto& owner)
    {
        if (CDin18800MProp* in = owner.GetDin18800MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
        if (CEC3MProp* in = owner.GetEC3MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
        if (COENB4100MProp* in = owner.GetOENB4100MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
        if (CEC5MProp* in = owner.GetEC5MPropObj(member))
            in->SetBucklingFromMember(in->IsBucklingFromMember());
    };
    // The inputs are renewed in every load case group and its load cases, and in every SP group,
    // whichever owner the editor was built for.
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
    // The steps below run in this order: read what is in use, decide the switches, gather the
    // given values, then write group by group.
    CMember& member = *m_system.GetMemberAt(s.member);
    const double length = member.GetLength();
    const SSteelValues used = ReadSteel(s);
    // The stamp is taken before writing. If it differs afterwards, the member's own data changed
    // and its inputs are renewed.
    const CVTimeStamp ownBefore(member.GetDesignMPropObj().GetStamp());

    bool from[gCount], switched[gCount];
    TakenFromMember(dlg, kSteelSwitch, used.from, from, switched);
    // Each group is switched on its own. only sets that group's flag alone.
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
    // A load point hidden for the whole area is never written, even if its box holds a value.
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
    // typeTag carries only the input type T. The same group code serves DIN 18800 and EC3 inputs.
    auto steel = [&](auto* typeTag, const auto& ensure)
    {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        changed =
            ApplyGroup<T>(member, ensure, s.member, from[gBuckling], switched[gBuckling], bucklingFields,
                          {{&T::GetBucklingCoeffY, &T::SetBucklingCoeffY},
                           {&T::GetBucklingCoeffZ, &T::SetBucklingCoeffZ},
                           {&T::GetBucklingCoeffLT, &T::SetBucklingCoeffLT}},
                          &T::SetBucklingFromMember, only(gBuckling), m_system) ||
            changed;
        changed = ApplyGroup<T>(member, ensure, s.member, from[gServiceability], switched[gServiceability],
                                slsFields,
                                {{&T::GetRefLengthRatio, &T::SetRefLengthRatio},
                                 {&T::GetDeflectionLimit, &T::SetDeflectionLimit}},
                                &T::SetSlsFromMember, only(gServiceability), m_system) ||
                  changed;
        changed = ApplyGroup<T>(member, ensure, s.member, from[gLoadPoint], switched[gLoadPoint],
                                loadPointFields, {{&T::GetLoadPoint, &T::SetLoadPoint}},
                                &T::SetLoadPointFromMember, only(gLoadPoint), m_system) ||
                  changed;
        // An entered gamma-M replaces the one of the standard.
        changed = ApplyGroup<T>(member, ensure, s.member, from[gGammaM], switched[gGammaM], gammaFields,
                                {{&T::GetGammaM, &T::SetGammaM}}, &T::SetGammaMFromMember, only(gGammaM),
                                m_system, [](T& in) { in.SetGammaMFromStandard(false); }) ||
                  changed;
        // Values without a switch live in the owner's input only.
        const std::initializer_list<std::pair<std::optional<double>, std::pair<double, int>>> plain = {
            {mz, {used.mz, 0}}, {loadSafety, {used.loadSafety, 1}}};
        // mz (field 0) and the load safety (field 1) are written only when given and different
        // from the value in use. The load safety reaches only a DIN 18800 input, through if
        // constexpr.
        for (const auto& [want, what] : plain)
        {
            const auto [current, field] = what;
            if (!want || !Differs(current, *want))
                continue;
            // ensure creates the owner's input if needed, so a changed plain value gives a member
            // its own input.
            T* in = ensure();
            if (field == 0)
                in->SetTransverseMoment(*want);
            else if constexpr (std::is_same_v<T, CDin18800MProp>)
                in->SetLoadSafety(*want);
            changed = true;
        }
    };
    if (s.din)
        steel(static_cast<CDin18800MProp*>(nullptr),
              std::function<CDin18800MProp*()>([&] { return DinInput(s.member, true); }));
    else
        steel(static_cast<CEC3MProp*>(nullptr),
              std::function<CEC3MProp*()>([&] { return EC3Input(s.member, true); }));
    // RenewInputs runs only when the member's own data changed.
    if (!member.GetDesignMPropObj().GetStamp().IsEqual(ownBefore))
        RenewInputs(s.member);
    return changed;
}

bool CDesignInputEditor::ApplyTimber(const STimber& t, const CDinOenPropMultiDlg& dlg)
{
    CMember& member = *m_system.GetMemberAt(t.member);
    const double length = member.GetLength();
    const STimberValues used = ReadTimber(t);
    const CVTimeStamp ownBefore(member.GetDesignMPropObj().GetStamp());

    bool from[tCount], switched[tCount];
    TakenFromMember(dlg, kTimberSwitch, used.from, from, switched);
    auto only = [](int g)
    {
        SFromMemberSwitches s;
        s.timberBuckling = g == tBuckling;
        s.timberServiceability = g == tServiceability;
        s.timberRestraints = g == tRestraints;
        return s;
    };

    // Timber mode 0 reads buckling lengths, like the steel mode.
    const bool lengths = dlg.m_nTimberBucklingMode == 0;
    const std::optional<double> betaY =
        lengths ? Given(dlg, IDC_DM_TIMBER_LK_Y, length) : Given(dlg, IDC_DM_TIMBER_BETA_Y);
    const std::optional<double> betaZ =
        lengths ? Given(dlg, IDC_DM_TIMBER_LK_Z, length) : Given(dlg, IDC_DM_TIMBER_BETA_Z);
    const std::optional<double> ratio =
        dlg.m_nTimberSlsMode == 0 ? Given(dlg, IDC_DM_TIMBER_L, length) : Given(dlg, IDC_DM_TIMBER_BETA_L);
    const std::optional<double> deflection = Given(dlg, IDC_DM_TIMBER_DEFLECTION);
    // Both final deflection limits belong to Eurocode 5 members only.
    const bool ec5 = !t.b4100 && !dlg.m_bNoEC5;
    const std::optional<double> finNoG = ec5 ? Given(dlg, IDC_DM_TIMBER_DEFLECTION_FIN_NO_G) : std::nullopt;
    const std::optional<double> fin = ec5 ? Given(dlg, IDC_DM_TIMBER_DEFLECTION_FIN) : std::nullopt;
    // The restraints are given as a distance; the member's own data and the
    // Eurocode 5 input keep it as a ratio of the member length.
    const std::optional<double> restraint = Given(dlg, IDC_DM_TIMBER_RESTRAINTS, length);
    // mz and the load safety have no switch and are handled after the groups.
    const std::optional<double> mz = Given(dlg, IDC_DM_TIMBER_MZ);
    const std::optional<double> loadSafety =
        t.b4100 && !dlg.m_bNoB4100 ? Given(dlg, IDC_DM_TIMBER_LOAD_SAFETY) : std::nullopt;

    const std::vector<SField> bucklingFields = {
        {betaY, used.beta[0], &CDesignMProp::GetBucklingCoeffY, &CDesignMProp::SetBucklingCoeffY},
        {betaZ, used.beta[1], &CDesignMProp::GetBucklingCoeffZ, &CDesignMProp::SetBucklingCoeffZ}};
    std::vector<SField> slsFields = {
        {ratio, used.refRatio, &CDesignMProp::GetSlsRefLengthRatio, &CDesignMProp::SetSlsRefLengthRatio},
        {deflection, used.deflection, &CDesignMProp::GetDeflectionLimit1,
         &CDesignMProp::SetDeflectionLimit1}};
    // EC5 members get the two final deflection limits. The fields then match the four accessors of
    // the EC5 list, while the two B4100 fields match its two accessors.
    if (!t.b4100)
    {
        slsFields.push_back({finNoG, used.deflectionFinNoG, &CDesignMProp::GetDeflectionLimit2,
                             &CDesignMProp::SetDeflectionLimit2});
        slsFields.push_back({fin, used.deflectionFin, &CDesignMProp::GetDeflectionLimit3,
                             &CDesignMProp::SetDeflectionLimit3});
    }
    const std::vector<SField> restraintFields = {
        {restraint, used.restraintRatio, &CDesignMProp::GetRestraintRatio, &CDesignMProp::SetRestraintRatio}};

    bool changed = false;
    auto timber = [&](auto* typeTag, const auto& ensure, const auto& slsAccess, const auto& restraintAccess)
    {
        using T = std::remove_pointer_t<decltype(typeTag)>;
        changed =
            ApplyGroup<T>(member, ensure, t.member, from[tBuckling], switched[tBuckling], bucklingFields,
                          {{&T::GetBucklingCoeffY, &T::SetBucklingCoeffY},
                           {&T::GetBucklingCoeffZ, &T::SetBucklingCoeffZ}},
                          &T::SetBucklingFromMember, only(tBuckling), m_system) ||
            changed;
        changed =
            ApplyGroup<T>(member, ensure, t.member, from[tServiceability], switched[tServiceability],
                          slsFields, slsAccess, &T::SetSlsFromMember, only(tServiceability), m_system) ||
            changed;
        changed =
            ApplyGroup<T>(member, ensure, t.member, from[tRestraints], switched[tRestraints], restraintFields,
                          restraintAccess, &T::SetRestraintFromMember, only(tRestraints), m_system) ||
            changed;
        // Values without a switch live in the owner's input only; an entered
        // one replaces the value of the standard.
        const std::pair<std::optional<double>, double> plain[] = {{mz, used.mz},
                                                                  {loadSafety, used.loadSafety}};
        // Index 0 is mz and index 1 the load safety. The load safety reaches only a B4100 input.
        for (size_t k = 0; k < 2; ++k)
        {
            const auto& [want, current] = plain[k];
            if (!want || !Differs(current, *want))
                continue;
            T* in = ensure();
            if (k == 0)
                in->SetTransverseMoment(*want);
            else if constexpr (std::is_same_v<T, COENB4100MProp>)
                in->SetLoadSafety(*want);
            // Writing either plain value clears the input's standard values flag.
            in->SetStandardValues(false);
            changed = true;
        }
    };
    if (t.b4100)
    {
        using T = COENB4100MProp;
        // The B4100 input is created on first need through ensure, as in the steel code.
        const std::function<T*()> ensure = [&] { return B4100Input(t.member, true); };
        const std::vector<SAccess<T>> sls = {{&T::GetRefLengthRatio, &T::SetRefLengthRatio},
                                             {&T::GetDeflectionLimit, &T::SetDeflectionLimit}};
        // This input holds the distance itself.
        const std::vector<SAccess<T>> restraints = {
            {[length](const T& in) { return length > 0.0 ? in.GetRestraintDistance() / length : 0.0; },
             [length](T& in, double ratio) { in.SetRestraintDistance(ratio * length); }}};
        timber(static_cast<T*>(nullptr), ensure, sls, restraints);
    }
    else
    {
        using T = CEC5MProp;
        const std::function<T*()> ensure = [&] { return EC5Input(t.member, true); };
        const std::vector<SAccess<T>> sls = {{&T::GetRefLengthRatio, &T::SetRefLengthRatio},
                                             {&T::GetDeflectionLimitInst, &T::SetDeflectionLimitInst},
                                             {&T::GetDeflectionLimitFinNoG, &T::SetDeflectionLimitFinNoG},
                                             {&T::GetDeflectionLimitFin, &T::SetDeflectionLimitFin}};
        // The EC5 input holds the ratio itself, so its accessor needs no conversion.
        const std::vector<SAccess<T>> restraints = {{&T::GetRestraintRatio, &T::SetRestraintRatio}};
        timber(static_cast<T*>(nullptr), ensure, sls, restraints);
    }
    // The member's inputs are renewed only if a group wrote into its own data.
    if (!member.GetDesignMPropObj().GetStamp().IsEqual(ownBefore))
        RenewInputs(t.member);
    return changed;
}

// The concrete input is the member's own: only values that differ from it
// are written.
bool CDesignInputEditor::ApplyConcrete(int i, const CDinOenPropMultiDlg& dlg)
{
    CMember& member = *m_system.GetMemberAt(i);
    COENB4200MProp& in = member.GetOENB4200MPropObj();
    const double length = member.GetLength();
    // Concrete mode 0 reads the buckling lengths divided by the member length.
    const bool lengths = dlg.m_nConcreteBucklingMode == 0;
    using Setter = void (COENB4200MProp::*)(double);
    // Each entry holds the given value, the current value and the setter. A hidden box gives
    // nullopt and is skipped.
    const std::tuple<std::optional<double>, double, Setter> values[] = {
        {lengths ? Given(dlg, IDC_DM_CONCRETE_LK_Y, length) : Given(dlg, IDC_DM_CONCRETE_BETA_Y),
         in.GetBucklingFactorY(), &COENB4200MProp::SetBucklingFactorY},
        {lengths ? Given(dlg, IDC_DM_CONCRETE_LK_Z, length) : Given(dlg, IDC_DM_CONCRETE_BETA_Z),
         in.GetBucklingFactorZ(), &COENB4200MProp::SetBucklingFactorZ},
        {Given(dlg, IDC_DM_CONCRETE_EDGE_TOP), in.GetEdgeDistTop(), &COENB4200MProp::SetEdgeDistTop},
        {Given(dlg, IDC_DM_CONCRETE_EDGE_BOTTOM), in.GetEdgeDistBottom(), &COENB4200MProp::SetEdgeDistBottom},
        {Given(dlg, IDC_DM_CONCRETE_GAMMA_C), in.GetGammaC(), &COENB4200MProp::SetGammaC},
        {Given(dlg, IDC_DM_CONCRETE_GAMMA_S), in.GetGammaS(), &COENB4200MProp::SetGammaS},
        {Given(dlg, IDC_DM_CONCRETE_TAN_THETA), in.GetTanTheta(), &COENB4200MProp::SetTanTheta}};
    bool changed = false;
    for (const auto& [want, current, set] : values)
    {
        if (want && Differs(current, *want))
        {
            (in.*set)(*want);
            changed = true;
        }
    }
    // The design takes the yield strength, the protocol the name: a grade
    // sets both.
    const int grade = dlg.m_bShowGrade ? OenSteelIndex(dlg.m_strGrade) : -1;
    if (grade >= 0 && *in.GetSteelName() != dlg.m_strGrade)
    {
        in.SetSteelName(dlg.m_strGrade);
        in.SetFyk(kOenSteelFyk[static_cast<size_t>(grade)]);
        changed = true;
    }
    // A cleared box leaves every member as it is.
    if (dlg.m_nSymmetric == 1 && !in.IsSymmetric())
    {
        in.SetSymmetric(true);
        changed = true;
    }
    // -1 marks differing orders and leaves each member's theory order as it is.
    if (dlg.m_nTheoryOrder != -1 && dlg.m_nTheoryOrder != in.GetTheoryOrder())
    {
        in.SetTheoryOrder(dlg.m_nTheoryOrder);
        changed = true;
    }
    return changed;
}

void CTKGrView::EditSelectedMembersDesignInput()
{
    // Design input needs a load owner, so the structure view does nothing.
    if (!m_pDocument || m_nContent == contentSystem)
        return;
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
    CLoadCase* loadCase = nullptr;
    // At most one owner pointer is set, from the content the view shows.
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
    // If the cast gave null, no dialog opens.
    if (!lcGroup && !spGroup && !loadCase)
        return;
    // The editor works on the document's structure and the one owner.
    CDesignInputEditor editor(m_pDocument->GetSystem(), lcGroup, spGroup, loadCase);
    editor.CollectSelected();
    CDinOenPropMultiDlg dlg;
    editor.Fill(dlg);
    // Reading created nothing: a cancelled dialog leaves the structure as it was.
    if (dlg.DoModal() != IDOK)
        return;
    // The edit is opened only after OK. The undo step records whether Apply changed anything.
    m_pDocument->BeginEdit();
    m_pDocument->CheckpointUndo(editor.Apply(dlg));
}

/*
 * Edits the system's calculation options in a modal dialog. ReadOptions copies the stored options
 * into members, turning the stored method and sign codes into radio indexes; DoDataExchange moves
 * the members to and from the controls and validates them; WriteCalcOptions stores them back and
 * reports whether anything changed. A tree lists the system, its load-case groups with their load
 * cases, and its IQSPGroup groups. Each tree item maps to an SCalcTreeItem, which SourceOfTreeItem
 * turns into the source of the linearised axial forces plus a display name. RunCalcOptionsDialog
 * ties these together and takes an undo checkpoint only on a real change.
 */
#include "dialogs/CalcOptionsDlg.h"

#include "dialogs/DialogHelp.h"
#include "dialogs/GroupLetters.h"
#include "document/TKDoc.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/GuardedCalculation.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"
#include "results/SystemR1.h"

#include <climits>

namespace
{
// Text shown as the source name whenever the selected tree item does not resolve to a group or
// load case.
constexpr UINT IDS_NO_AXIAL_FORCES = 2871;

// Radio index of a stored method (0 sub-space, 2 inverse iteration, 1
// increasing load factor) and back; -1 for a value outside the mapping.
int MethodToRadio(int method)
{
    // Stored method 2 is the second radio button and 1 the third, so stored 2 gives radio 1, and
    // kRadioToMethod[1] gives 2 back.
    switch (method)
    {
    case 0:
        return 0;
    case 2:
        return 1;
    case 1:
        return 2;
    default:
        return -1;
    }
}
// Inverse of MethodToRadio, indexed by radio 0 to 2; WriteCalcOptions checks that range before
// indexing.
constexpr int kRadioToMethod[3] = {0, 2, 1};

// Sign +1 selects the first radio button and -1 the second; any other stored value gives -1, so
// neither button is checked.
int SignToRadio(int sign)
{
    return sign == 1 ? 0 : (sign == -1 ? 1 : -1);
}

CString GroupLetters(const IQSPGroup& g)
{
    return "[" + SPGroupTypeLetters(g) + "] ";
}


// Linear search by pointer identity; -1 when the group is not among the system's groups. It turns
// a group that an entry refers to back into an index.
int IndexOfLCGroup(const CSystem& sys, const IQLCGroup* g)
{
    for (int i = 0; i < static_cast<int>(sys.GetLCGroupCount()); ++i)
        if (sys.GetLCGroup(i) == g)
            return i;
    return -1;
}

int IndexOfSPGroup(const CSystem& sys, const IQSPGroup* g)
{
    for (int i = 0; i < static_cast<int>(sys.GetSPGroupCount()); ++i)
        if (sys.GetSPGroup(i) == g)
            return i;
    return -1;
}
} // namespace

// Item kinds: 1 a load-case group, 2 an IQSPGroup, 3 an entry of an IQSPGroup referring to another
// IQSPGroup, 4 an LCG entry of an IQSPGroup referring to a load-case group, and 5 a load case
// within a load-case group. Every index is range-checked. If a check fails, or the kind is not one
// of these, src stays as constructed and name keeps the no-axial-forces text.
LINEARISED_N_SOURCE SourceOfTreeItem(const CSystem& sys, const SCalcTreeItem& item, CString& name)
{
    LINEARISED_N_SOURCE src;
    const int lcCount = static_cast<int>(sys.GetLCGroupCount());
    const int spCount = static_cast<int>(sys.GetSPGroupCount());
    // Source kind 0 is a load-case group and kind 1 an IQSPGroup; only the matching index field is
    // set.
    const auto lcGroup = [&](int g) {
        src.kind = 0;
        src.lcGroupIndex = g;
        name = *sys.GetLCGroup(g)->GetName();
    };
    const auto spGroup = [&](int s) {
        src.kind = 1;
        src.spGroupIndex = s;
        name = *sys.GetSPGroup(s)->GetName();
    };
    // Loaded first, so every path that resolves nothing returns this text.
    name.LoadString(IDS_NO_AXIAL_FORCES);
    switch (item.kind)
    {
    case 1:
        if (item.lcGroup >= 0 && item.lcGroup < lcCount)
            lcGroup(item.lcGroup);
        break;
    case 2:
        if (item.spGroup >= 0 && item.spGroup < spCount)
            spGroup(item.spGroup);
        break;
    // The source becomes the group the entry refers to, looked up again by index; if that group is
    // not in the system, nothing is set.
    case 3:
        if (item.spGroup >= 0 && item.spGroup < spCount)
        {
            const IQSPGroup* owner = sys.GetSPGroup(item.spGroup);
            if (item.entry >= 0 && item.entry < owner->GetSPGEntryCount())
                if (const int s = IndexOfSPGroup(sys, owner->GetSPGEntry(item.entry)->GetSPGroup()); s >= 0)
                    spGroup(s);
        }
        break;
    case 4:
        if (item.spGroup >= 0 && item.spGroup < spCount)
        {
            const IQSPGroup* owner = sys.GetSPGroup(item.spGroup);
            if (item.entry >= 0 && item.entry < owner->GetLCGEntryCount())
                if (const int g = IndexOfLCGroup(sys, owner->GetLCGEntry(item.entry)->GetLCGroup()); g >= 0)
                    lcGroup(g);
        }
        break;
    // A single load case is source kind 2 and keeps both the group index and the load-case index.
    case 5:
        if (item.lcGroup >= 0 && item.lcGroup < lcCount && item.loadCase >= 0
            && item.loadCase < sys.GetLCGroup(item.lcGroup)->GetLoadCaseCount())
        {
            src.kind = 2;
            src.lcGroupIndex = item.lcGroup;
            src.loadCaseIndex = item.loadCase;
            name = sys.GetLCGroup(item.lcGroup)->GetLoadCase(item.loadCase)->GetName();
        }
        break;
    default:
        break;
    }
    return src;
}

// A tree selection change recomputes the source; the notification's result is set to 0 when a
// result pointer is given.
CCalcOptionsDlg::CCalcOptionsDlg(CSystem* sys, CWnd* parent) : CDialog(IDD_CALC_OPTIONS, parent), m_pSystem(sys)
{
    MapNotify(IDC_CO_TREE, TVN_SELCHANGED, [this](NMHDR*, LRESULT* result) {
        OnTreeSelChanged();
        if (result)
            *result = 0;
    });
    MapCommand(IDC_CO_DEFAULTS_SECOND_ORDER, BN_CLICKED, [this] { OnDefaultsSecondOrder(); });
    MapCommand(IDC_CO_DEFAULTS_STABILITY, BN_CLICKED, [this] { OnDefaultsStability(); });
}

// A linearised-N choice outside 0 to 2 becomes -1, which leaves none of its radio buttons checked.
void CCalcOptionsDlg::ReadOptions()
{
    const IQCalcOptions& o = m_pSystem->GetCalcOptionsObj();
    m_dAccuracyN2 = o.GetAccuracyN2();
    m_nMaxIter2 = static_cast<UINT>(o.GetMaxIter2());
    m_dEpsStiffness2 = o.GetEpsStiffness2();
    m_dEpsLoads2 = o.GetEpsLoads2();
    m_dLoadIncEps = o.GetLoadIncEps();
    m_dLoadIncAccuracyN = o.GetLoadIncAccuracyN();
    m_nLoadIncMaxIter = static_cast<UINT>(o.GetLoadIncMaxIter());
    m_dSturmRange = o.GetSturmRange();
    m_dSubspaceAccuracy = o.GetSubspaceAccuracy();
    m_nSubspaceMaxIter = static_cast<UINT>(o.GetSubspaceMaxIter());
    m_nNumEigenvalues = static_cast<UINT>(o.GetNumEigenvalues());
    m_nMethod = MethodToRadio(o.GetStabilityMethod());
    m_dStartLoadFactor = o.GetStartLoadFactor();
    m_nSign = SignToRadio(o.GetEigenvalueSign());
    m_bAutoSubdivision = o.GetAutoSubdivision() ? 1 : 0;
    m_bDampingN = o.GetDampingN() ? 1 : 0;
    m_bIterationNII = o.GetIterationNII() ? 1 : 0;
    m_source = o.GetLinearisedNSource();
    const int choice = o.GetLinearisedNChoice();
    m_nChoice = (choice >= 0 && choice <= 2) ? choice : -1;
}

// The tree must be filled before SelectSource, which searches m_items. OnTreeSelChanged then
// recomputes m_source from whatever got selected. If the stored source matched no item, the root
// stays selected and its item replaces the stored source.
BOOL CCalcOptionsDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FillTree();
    if (HTREEITEM root = m_tree.GetRootItem())
        m_tree.Expand(root, TVE_EXPAND);
    ReadOptions();
    SelectSource(m_source);
    OnTreeSelChanged();
    return TRUE;
}

// Rebuilds both the tree and m_items, so each HTREEITEM maps to its item info. A load case shows
// its factor as "%5.2f", so a factor of 1.5 reads " 1.50 * name". Without a system, the tree stays
// empty.
void CCalcOptionsDlg::FillTree()
{
    m_items.clear();
    m_tree.DeleteAllItems();
    if (!m_pSystem)
        return;
    const CSystem& sys = *m_pSystem;
    const auto add = [this](const CString& text, HTREEITEM parent, const SCalcTreeItem& info) {
        HTREEITEM item = m_tree.InsertItem(text, parent);
        m_items[item] = info;
        return item;
    };
    HTREEITEM root = add("[S] " + sys.GetName(), TVI_ROOT, SCalcTreeItem{});
    for (int g = 0; g < static_cast<int>(sys.GetLCGroupCount()); ++g)
    {
        const IQLCGroup* group = sys.GetLCGroup(g);
        HTREEITEM gi = add("[" + LCGroupTypeLetter(group->GetType()) + "] " + *group->GetName(), root,
                           SCalcTreeItem{1, g, 0, 0, 0});
        for (int l = 0; l < group->GetLoadCaseCount(); ++l)
        {
            const IQLoadCase* lc = group->GetLoadCase(l);
            add(CString::Formatted("%5.2f", lc->GetFactor()) + " * " + lc->GetName(), gi,
                SCalcTreeItem{5, g, 0, l, 0});
        }
    }
    for (int s = 0; s < static_cast<int>(sys.GetSPGroupCount()); ++s)
    {
        const IQSPGroup* group = sys.GetSPGroup(s);
        add(GroupLetters(*group) + *group->GetName(), root, SCalcTreeItem{2, 0, s, 0, 0});
    }
}

// The root is the fallback. Source kind 0 matches item kind 1, kind 1 matches kind 2, and kind 2
// matches kind 5. If several items match, the one visited last wins.
void CCalcOptionsDlg::SelectSource(const LINEARISED_N_SOURCE& source)
{
    HTREEITEM match = m_tree.GetRootItem();
    for (const auto& [item, info] : m_items)
    {
        const bool same = (source.kind == 0 && info.kind == 1 && info.lcGroup == source.lcGroupIndex)
                          || (source.kind == 1 && info.kind == 2 && info.spGroup == source.spGroupIndex)
                          || (source.kind == 2 && info.kind == 5 && info.lcGroup == source.lcGroupIndex
                              && info.loadCase == source.loadCaseIndex);
        if (same)
            match = item;
    }
    // An empty tree has no root, so nothing is selected.
    if (match)
    {
        m_tree.SelectItem(match);
        m_tree.EnsureVisible(match);
    }
}

// With no selection, or an item missing from m_items, info stays as constructed and the source
// resolves to none. UpdateData(FALSE) pushes every member to its control, not only the source
// name.
void CCalcOptionsDlg::OnTreeSelChanged()
{
    SCalcTreeItem info;
    if (HTREEITEM sel = m_tree.GetSelectedItem())
        if (auto it = m_items.find(sel); it != m_items.end())
            info = it->second;
    m_source = SourceOfTreeItem(*m_pSystem, info, m_strSourceName);
    UpdateData(FALSE);
}

// Defaults are only shown in the controls; nothing is stored until OK and WriteCalcOptions.
void CCalcOptionsDlg::OnDefaultsSecondOrder()
{
    m_dAccuracyN2 = 0.01;
    m_dEpsStiffness2 = 0.01;
    m_dEpsLoads2 = 0.01;
    m_nMaxIter2 = 30;
    UpdateData(FALSE);
}

// Selects the sub-space radio button (0) and leaves the start load factor, sign and source
// untouched.
void CCalcOptionsDlg::OnDefaultsStability()
{
    m_dLoadIncEps = 0.01;
    m_dLoadIncAccuracyN = 0.01;
    m_nNumEigenvalues = 5;
    m_nMethod = 0;
    m_nLoadIncMaxIter = 50;
    m_dSturmRange = 0.001;
    m_dSubspaceAccuracy = 1e-6;
    m_nSubspaceMaxIter = 100;
    UpdateData(FALSE);
}

// Counts the free unknowns of the system's R1 results inside a guarded calculation. The result is
// 0 when there are no results or their status is not 0.
UINT CCalcOptionsDlg::FreeUnknowns() const
{
    UINT free = 0;
    RunGuardedCalculation([&] {
        if (IQSystemR1* r1 = m_pSystem->GetSystemR1(); r1 && r1->GetStatus() == 0)
            free = r1->GetFreeDofCount();
    });
    return free;
}

void CCalcOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_CO_TREE, m_tree);
    DDX_DoubleReq(pDX, IDC_CO_ACCURACY_N2, m_dAccuracyN2);
    DDV_Above(pDX, m_dAccuracyN2, 0.0);
    DDX_Text(pDX, IDC_CO_MAX_ITER2, m_nMaxIter2);
    DDV_MinMaxUInt(pDX, m_nMaxIter2, 1, UINT(INT_MAX));
    DDX_DoubleReq(pDX, IDC_CO_EPS_STIFFNESS2, m_dEpsStiffness2);
    DDX_DoubleReq(pDX, IDC_CO_EPS_LOADS2, m_dEpsLoads2);
    DDX_DoubleReq(pDX, IDC_CO_LOADINC_EPS, m_dLoadIncEps);
    DDX_DoubleReq(pDX, IDC_CO_LOADINC_ACCURACY_N, m_dLoadIncAccuracyN);
    DDX_Text(pDX, IDC_CO_LOADINC_MAX_ITER, m_nLoadIncMaxIter);
    DDV_MinMaxUInt(pDX, m_nLoadIncMaxIter, 1, UINT(INT_MAX));
    DDX_DoubleReq(pDX, IDC_CO_STURM_RANGE, m_dSturmRange);
    DDX_DoubleReq(pDX, IDC_CO_SUBSPACE_ACCURACY, m_dSubspaceAccuracy);
    DDX_Text(pDX, IDC_CO_SUBSPACE_MAX_ITER, m_nSubspaceMaxIter);
    DDV_MinMaxUInt(pDX, m_nSubspaceMaxIter, 1, UINT(INT_MAX));
    DDX_Text(pDX, IDC_CO_NUM_EIGENVALUES, m_nNumEigenvalues);
    // This bound is only checked when reading the controls back, not when filling them.
    if (pDX->m_bSaveAndValidate)
    {
        // Automatic subdivision adds unknowns, so the bound holds only without it.
        const bool subdivides = GetDlgItem(IDC_CO_AUTO_SUBDIVISION)
                                && static_cast<CButton*>(GetDlgItem(IDC_CO_AUTO_SUBDIVISION))->GetCheck() != 0;
        const UINT free = subdivides ? 0 : FreeUnknowns();
        // The upper bound is the free-unknown count, for example 12 allows 1 to 12. When
        // subdivision is checked or the count is 0, the bound is INT_MAX.
        DDV_MinMaxUInt(pDX, m_nNumEigenvalues, 1, free > 0 ? free : UINT(INT_MAX));
    }
    DDX_Radio(pDX, IDC_CO_METHOD_SUBSPACE, m_nMethod);
    DDX_Text(pDX, IDC_CO_START_LOAD_FACTOR, m_dStartLoadFactor);
    DDX_Radio(pDX, IDC_CO_SIGN_POSITIVE, m_nSign);
    DDX_Text(pDX, IDC_CO_SOURCE_NAME, m_strSourceName);
    DDX_Radio(pDX, IDC_CO_CHOICE_MIN, m_nChoice);
    DDX_Check(pDX, IDC_CO_AUTO_SUBDIVISION, m_bAutoSubdivision);
    DDX_Check(pDX, IDC_CO_DAMPING_N, m_bDampingN);
    DDX_Check(pDX, IDC_CO_ITERATION_NII, m_bIterationNII);
}

// Snapshots every stored value before and after writing. The comparison uses the values as read
// back from the options, so OK without edits returns false and leaves the system unmodified. The
// method and sign are written only when a radio button is checked; a choice of -1 is stored as 0.
bool WriteCalcOptions(const CCalcOptionsDlg& dlg, CSystem& sys)
{
    CCalcOptions& o = sys.GetCalcOptionsObj();
    const LINEARISED_N_SOURCE before = o.GetLinearisedNSource();
    const double d[] = {o.GetAccuracyN2(), o.GetEpsStiffness2(), o.GetEpsLoads2(), o.GetLoadIncEps(),
                        o.GetLoadIncAccuracyN(), o.GetStartLoadFactor(), o.GetSturmRange(), o.GetSubspaceAccuracy()};
    const int n[] = {o.GetMaxIter2(), o.GetNumEigenvalues(), o.GetStabilityMethod(), o.GetDampingN(),
                     o.GetIterationNII(), o.GetLoadIncMaxIter(), o.GetEigenvalueSign(), o.GetSubspaceMaxIter(),
                     o.GetAutoSubdivision(), o.GetLinearisedNChoice()};

    o.SetAccuracyN2(dlg.m_dAccuracyN2);
    o.SetEpsStiffness2(dlg.m_dEpsStiffness2);
    o.SetEpsLoads2(dlg.m_dEpsLoads2);
    o.SetMaxIter2(static_cast<int>(dlg.m_nMaxIter2));
    o.SetNumEigenvalues(static_cast<int>(dlg.m_nNumEigenvalues));
    if (dlg.m_nMethod >= 0 && dlg.m_nMethod <= 2)
        o.SetStabilityMethod(kRadioToMethod[dlg.m_nMethod]);
    o.SetLoadIncEps(dlg.m_dLoadIncEps);
    o.SetDampingN(dlg.m_bDampingN != 0);
    o.SetIterationNII(dlg.m_bIterationNII != 0);
    o.SetLoadIncAccuracyN(dlg.m_dLoadIncAccuracyN);
    o.SetLoadIncMaxIter(static_cast<int>(dlg.m_nLoadIncMaxIter));
    o.SetStartLoadFactor(dlg.m_dStartLoadFactor);
    if (dlg.m_nSign == 0 || dlg.m_nSign == 1)
        o.SetEigenvalueSign(dlg.m_nSign == 0 ? 1 : -1);
    o.SetSturmRange(dlg.m_dSturmRange);
    o.SetSubspaceAccuracy(dlg.m_dSubspaceAccuracy);
    o.SetSubspaceMaxIter(static_cast<int>(dlg.m_nSubspaceMaxIter));
    o.SetAutoSubdivision(dlg.m_bAutoSubdivision != 0);
    o.SetLinearisedNSource(dlg.m_source.kind, dlg.m_source.lcGroupIndex, dlg.m_source.spGroupIndex,
                           dlg.m_source.loadCaseIndex);
    o.SetLinearisedNChoice((dlg.m_nChoice >= 0 && dlg.m_nChoice <= 2) ? dlg.m_nChoice : 0);

    const LINEARISED_N_SOURCE after = o.GetLinearisedNSource();
    const double d2[] = {o.GetAccuracyN2(), o.GetEpsStiffness2(), o.GetEpsLoads2(), o.GetLoadIncEps(),
                         o.GetLoadIncAccuracyN(), o.GetStartLoadFactor(), o.GetSturmRange(), o.GetSubspaceAccuracy()};
    const int n2[] = {o.GetMaxIter2(), o.GetNumEigenvalues(), o.GetStabilityMethod(), o.GetDampingN(),
                      o.GetIterationNII(), o.GetLoadIncMaxIter(), o.GetEigenvalueSign(), o.GetSubspaceMaxIter(),
                      o.GetAutoSubdivision(), o.GetLinearisedNChoice()};
    // Two sources of kind -1 compare equal whatever their indexes are.
    const auto sameSource = [](const LINEARISED_N_SOURCE& a, const LINEARISED_N_SOURCE& b) {
        return a.kind == b.kind
               && (a.kind == -1
                   || (a.lcGroupIndex == b.lcGroupIndex && a.spGroupIndex == b.spGroupIndex
                       && a.loadCaseIndex == b.loadCaseIndex));
    };
    bool changed = !sameSource(before, after);
    for (size_t i = 0; i < std::size(d); ++i)
        changed = changed || d[i] != d2[i];
    for (size_t i = 0; i < std::size(n); ++i)
        changed = changed || n[i] != n2[i];
    if (changed)
        sys.SetModified();
    return changed;
}

// Returns true only when the options changed; in that case the edit is checkpointed as one undo
// step. Cancel returns false before BeginEdit, and an unchanged write returns false after it
// without a checkpoint.
bool RunCalcOptionsDialog(CTKDoc& doc, CWnd* parent)
{
    CCalcOptionsDlg dlg(&doc.GetSystem(), parent);
    if (dlg.DoModal() != IDOK)
        return false;
    doc.BeginEdit();
    if (!WriteCalcOptions(dlg, doc.GetSystem()))
        return false;
    doc.CheckpointUndo(TRUE);
    return true;
}

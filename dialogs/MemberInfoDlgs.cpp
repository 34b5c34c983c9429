/*
 * Three result dialogs for one member, each filling list controls from result objects of the
 * structure. The load-case dialog and the group-envelope dialog share one flow: the member chooser
 * gives an index, ReadMember fetches its length and end nodes, and inside RunGuardedCalculation
 * the chosen theory's results fill a node table with start and end displacements and a table of
 * the member's samples. Any missing or failed result leaves valid false, and both tables then show
 * a single message row. The stability dialog lists one row of buckling values per member for the
 * eigenvalue picked in its chooser. Every list is built with SetColumns and AddRow, whose hidden
 * first column shifts each cell one column to the right.
 */
#include "dialogs/MemberInfoDlgs.h"

#include "dialogs/DialogHelp.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/GuardedCalculation.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// Resource string ids loaded through Text for the tab headings, the messages for missing or failed
// results and the distance headings; the six buckling ids below are the list headings in the order
// UpdateBucklingList writes its cells.
constexpr UINT IDS_TAB_FIRST_ORDER = 2866;
constexpr UINT IDS_TAB_SECOND_ORDER = 2867;
constexpr UINT IDS_TAB_LINEARISED = 2868;
constexpr UINT IDS_INVALID_RESULTS = 2869;
constexpr UINT IDS_DISTANCE = 2870;
constexpr UINT IDS_GROUP_INVALID_RESULTS = 2872;
constexpr UINT IDS_GROUP_DISTANCE = 2873;
constexpr UINT IDS_BUCKLING_COLUMNS[6] = {2794, 2795, 2796, 2797, 2798, 2799};

using Columns = std::vector<std::pair<CString, int>>;

// Every number in the lists has three decimals; for example, a displacement of 0.0125 m scaled by
// 1000 reads 12.500.
CString Num(double v)
{
    return CString::Formatted("%.3f", v);
}

CString Text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// Rows are removed first, then column 0 is removed until none is left, so each call can rebuild
// the list with a different column layout.
void ClearList(CListCtrl* list)
{
    list->DeleteAllItems();
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
}

// The hidden first column keeps every visible column right-aligned.
void SetColumns(CListCtrl* list, const Columns& columns)
{
    ClearList(list);
    list->InsertColumn(0, "", LVCFMT_RIGHT, 0);
    for (const auto& [heading, width] : columns)
        list->InsertColumn(list->GetColumnCount(), heading, LVCFMT_RIGHT, width);
}

// Replaces any table with one left-aligned column 200 wide that holds a single row with the
// message, so no old numbers stay visible beside it.
void ShowInvalid(CListCtrl* list, UINT textId)
{
    ClearList(list);
    list->InsertColumn(0, "", LVCFMT_LEFT, 200);
    list->InsertItem(0, Text(textId));
}

// Appends at the end; cells[c] goes into column c + 1 because column 0 is the hidden one
// SetColumns adds, so cells[0] lands in the first visible column.
void AddRow(CListCtrl* list, const std::vector<CString>& cells)
{
    const int row = list->InsertItem(list->GetItemCount(), "");
    for (size_t c = 0; c < cells.size(); ++c)
        list->SetItemText(row, static_cast<int>(c) + 1, cells[c]);
}

// The three start-node columns are followed by the same three for the end node, matching the six
// cells of each node row.
Columns NodeColumns()
{
    return {{"U [mm]", 90}, {"W [mm]", 90}, {"PHI [rad/1000]", 90},
            {"U [mm]", 90}, {"W [mm]", 90}, {"PHI [rad/1000]", 90}};
}

// Fills the sorted member chooser with the structure's members (item data:
// the index) and selects the member of index `member` by its name.
void FillMembers(CComboBox* chooser, IQSystem* sys, int member)
{
    // With no chooser or no structure the chooser is left as it is.
    if (!chooser || !sys)
        return;
    chooser->ResetContent();
    const int count = static_cast<int>(sys->GetMemberCount());
    for (int i = 0; i < count; ++i)
    {
        // The chooser sorts its entries, so the position AddString returns can differ from the
        // member index; the index therefore travels as item data.
        const int at = chooser->AddString(sys->GetMember(i)->GetName());
        chooser->SetItemData(at, static_cast<DWORD_PTR>(i));
    }
    // An index out of range selects nothing, and ReadMember then falls back to that same stored
    // index and fails.
    if (member >= 0 && member < count)
        chooser->SelectString(-1, sys->GetMember(member)->GetName());
}

// The chosen member's index, length and end nodes; false when there is none.
bool ReadMember(CComboBox* chooser, IQSystem* sys, int& member, double& length, int& start, int& end,
                CString& startName, CString& endName)
{
    if (!sys)
        return false;
    // A selection overrides `member`; without one the caller's stored index is used, and the
    // chosen index is written back so the dialog keeps it.
    if (chooser && chooser->GetCurSel() >= 0)
        member = static_cast<int>(chooser->GetItemData(chooser->GetCurSel()));
    // The index is checked before GetMember is called; on failure every output value is left
    // untouched.
    if (member < 0 || member >= static_cast<int>(sys->GetMemberCount()))
        return false;
    const IQMember* m = sys->GetMember(member);
    length = m->GetLength();
    start = m->GetStartNode()->GetIndex();
    end = m->GetEndNode()->GetIndex();
    startName = m->GetStartNode()->GetName();
    endName = m->GetEndNode()->GetName();
    return true;
}
} // namespace

// ---- load case ----------------------------------------------------------------

CMemberInfo_Dlg::CMemberInfo_Dlg(CWnd* parent) : CDialog(IDD_MEMBER_INFO, parent)
{
    // A new member or a new tab redraws both tables; the notify handler sets its result to 0 only
    // when a result pointer is given.
    MapCommand(IDC_MI_MEMBER, CBN_SELCHANGE, [this] { UpdateMemberResults(); });
    MapNotify(IDC_MI_TAB, TCN_SELCHANGE, [this](NMHDR*, LRESULT* result) {
        UpdateMemberResults();
        if (result)
            *result = 0;
    });
}

BOOL CMemberInfo_Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Without a load case FillMembers gets no structure and leaves the chooser unfilled.
    FillMembers(static_cast<CComboBox*>(GetDlgItem(IDC_MI_MEMBER)), m_pLoadCase ? m_pLoadCase->GetSystem() : nullptr,
                m_nMember);
    if (auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_MI_TAB)))
    {
        tab->DeleteAllItems();
        tab->InsertItem(0, Text(IDS_TAB_FIRST_ORDER));
        tab->InsertItem(1, Text(IDS_TAB_SECOND_ORDER));
        tab->InsertItem(2, Text(IDS_TAB_LINEARISED));
        // The linearised tab is never the starting tab; m_bSecondOrder only chooses between the
        // first two.
        tab->SetCurSel(m_bSecondOrder ? 1 : 0);
    }
    UpdateMemberResults();
    return TRUE;
}

void CMemberInfo_Dlg::DoDataExchange(CDataExchange* pDX)
{
    // Only the visible member data is exchanged; the node indices set by ReadMember stay in
    // members and are used for the node result lookups.
    DDX_Text(pDX, IDC_MI_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_MI_START_NODE, m_strStartNode);
    DDX_Text(pDX, IDC_MI_END_NODE, m_strEndNode);
    DDX_Text(pDX, IDC_MI_POINT_COUNT, m_nPoints);
}

void CMemberInfo_Dlg::UpdateMemberResults()
{
    auto* nodes = static_cast<CListCtrl*>(GetDlgItem(IDC_MI_NODES));
    auto* points = static_cast<CListCtrl*>(GetDlgItem(IDC_MI_POINTS));
    auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_MI_TAB));
    IQSystem* sys = m_pLoadCase ? m_pLoadCase->GetSystem() : nullptr;
    // Without both lists or a valid member, only the fields are refreshed from the current member
    // values, and the tables keep their contents.
    if (!nodes || !points
        || !ReadMember(static_cast<CComboBox*>(GetDlgItem(IDC_MI_MEMBER)), sys, m_nMember, m_dLength, m_nStartNode,
                       m_nEndNode, m_strStartNode, m_strEndNode))
    {
        UpdateData(FALSE);
        return;
    }
    // GetCurSel gives -1 when no tab is selected; max turns that into first order.
    const int theory = tab ? std::max(0, tab->GetCurSel()) : 0;
    bool valid = false;
    int samples = 0;
    // Every result access runs guarded; an early return inside leaves valid false, and a false
    // return from RunGuardedCalculation leaves ran false, so both end in the message rows.
    const bool ran = RunGuardedCalculation([&] {
        if (theory == 0)
        {
            // GetR1 is called with 1.0 here, as GetR2 and GetR2lin are below; a nonzero status
            // counts as having no results.
            IQLoadCaseR1* r = m_pLoadCase->GetR1(1.0);
            if (!r || r->GetStatus() != 0)
                return;
            const IQNodeR1* a = r->GetNodeR1(m_nStartNode);
            const IQNodeR1* b = r->GetNodeR1(m_nEndNode);
            const IQMemberR1* m = r->GetMemberR1(m_nMember);
            // Tables are touched only once all three objects exist, so a missing result never
            // leaves a header without rows.
            if (!a || !b || !m)
                return;
            SetColumns(nodes, NodeColumns());
            // Displacements and rotations are multiplied by 1000 to match the mm and rad/1000
            // headings; for example, a rotation of 0.002 shows as 2.000.
            AddRow(nodes, {Num(a->GetU() * 1000), Num(a->GetW() * 1000), Num(a->GetPhi() * 1000),
                           Num(b->GetU() * 1000), Num(b->GetW() * 1000), Num(b->GetPhi() * 1000)});
            SetColumns(points, {{Text(IDS_DISTANCE), 60},
                                {"N [kN]", 82},
                                {"Q [kN]", 82},
                                {"M [kNm]", 82},
                                {"u' [mm]", 82},
                                {"w' [mm]", 82},
                                {"phi' [rad/1000]", 87}});
            // Walks the member's sample list from its head; GetNextSample advances pos until it
            // becomes null.
            for (POSITION pos = m->GetHeadPosition(); pos;)
            {
                const IQSampleR1* s = m->GetNextSample(pos);
                AddRow(points, {Num(s->GetX()), Num(s->GetN()), Num(s->GetQ()), Num(s->GetM()),
                                Num(s->GetU() * 1000), Num(s->GetW() * 1000), Num(s->GetPhi() * 1000)});
            }
            // The point count shown comes from the member's own count, not from the rows added.
            samples = m->GetSampleCount();
            valid = true;
            return;
        }
        // Second order and linearised second order share their member, node and sample results.
        int status = 1;
        // status stays 1, meaning failed, when the chosen loader returns no result object.
        IQNodeR2 *a = nullptr, *b = nullptr;
        IQMemberR2* m = nullptr;
        if (theory == 1)
        {
            if (IQLoadCaseR2* r = m_pLoadCase->GetR2(1.0))
            {
                status = r->GetStatus();
                // Both theories return the same node and member result types, so the single block
                // below fills the tables for either.
                a = r->GetNodeR2(m_nStartNode), b = r->GetNodeR2(m_nEndNode), m = r->GetMemberR2(m_nMember);
            }
        }
        else if (IQLoadCaseR2lin* r = m_pLoadCase->GetR2lin(1.0))
        {
            status = r->GetStatus();
            a = r->GetNodeR2(m_nStartNode), b = r->GetNodeR2(m_nEndNode), m = r->GetMemberR2(m_nMember);
        }
        if (status != 0 || !a || !b || !m)
            return;
        SetColumns(nodes, NodeColumns());
        AddRow(nodes, {Num(a->GetU() * 1000), Num(a->GetW() * 1000), Num(a->GetPhi() * 1000), Num(b->GetU() * 1000),
                       Num(b->GetW() * 1000), Num(b->GetPhi() * 1000)});
        // Second-order samples have an extra T column, so the columns are narrower and the total
        // width stays nearly the same: 555 against 557 for first order.
        SetColumns(points, {{Text(IDS_DISTANCE), 60},
                            {"N [kN]", 69},
                            {"Q [kN]", 69},
                            {"T [kN]", 69},
                            {"M [kNm]", 69},
                            {"u' [mm]", 69},
                            {"w' [mm]", 69},
                            {"phi' [rad/1000]", 81}});
        for (POSITION pos = m->GetHeadPosition(); pos;)
        {
            const IQSampleR2* s = m->GetNextSample(pos);
            AddRow(points, {Num(s->GetX()), Num(s->GetN()), Num(s->GetQ()), Num(s->GetT()), Num(s->GetM()),
                            Num(s->GetU() * 1000), Num(s->GetW() * 1000), Num(s->GetPhi() * 1000)});
        }
        samples = m->GetSampleCount();
        valid = true;
    });
    // m_nPoints changes only on success; in every other case both tables show the invalid-results
    // message.
    if (ran && valid)
        m_nPoints = samples;
    else
    {
        ShowInvalid(nodes, IDS_INVALID_RESULTS);
        ShowInvalid(points, IDS_INVALID_RESULTS);
    }
    // Pushes length, node names and point count to the controls in every outcome.
    UpdateData(FALSE);
}

// ---- envelope of a group -----------------------------------------------------

CMemberInfoSPGR1Dlg::CMemberInfoSPGR1Dlg(CWnd* parent) : CDialog(IDD_MEMBER_INFO_GROUP, parent)
{
    MapCommand(IDC_MI_MEMBER, CBN_SELCHANGE, [this] { UpdateMemberResults(); });
    MapNotify(IDC_MI_TAB, TCN_SELCHANGE, [this](NMHDR*, LRESULT* result) {
        UpdateMemberResults();
        if (result)
            *result = 0;
    });
    // Each theory radio button reads the radio group into m_nTheory through an exchange covering
    // only that control, then redraws; the other fields are not read back.
    for (int id : {IDC_MI_FIRST_ORDER, IDC_MI_LINEARISED})
        MapCommand(id, BN_CLICKED, [this] {
            CDataExchange dx(this, TRUE);
            DDX_Radio(&dx, IDC_MI_FIRST_ORDER, m_nTheory);
            UpdateMemberResults();
        });
}

BOOL CMemberInfoSPGR1Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FillMembers(static_cast<CComboBox*>(GetDlgItem(IDC_MI_MEMBER)), m_pSystem, m_nMember);
    if (auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_MI_TAB)))
    {
        tab->DeleteAllItems();
        const char* names[6] = {"max/min N", "max/min Qz", "max/min My", "max/min u", "max/min w", "max/min phiy"};
        for (int t = 0; t < 6; ++t)
            tab->InsertItem(t, names[t]);
        // The first diagram the view shows, deformations before forces.
        const int maxSwitch[6] = {18, 21, 24, 0, 3, 6};
        int chosen = 0;
        // Tabs are tried from 5 down to 1, and the first whose m_abMember entry, or the entry 9
        // further on, is set wins. For example, with only m_abMember[12] set, tab 4 matches
        // through 3 + 9. With none set, tab 0 stays.
        for (int t : {5, 4, 3, 2, 1})
            if (m_abMember[maxSwitch[t]] || m_abMember[maxSwitch[t] + 9])
            {
                chosen = t;
                break;
            }
        tab->SetCurSel(chosen);
    }
    UpdateMemberResults();
    return TRUE;
}

void CMemberInfoSPGR1Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MI_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_MI_START_NODE, m_strStartNode);
    DDX_Text(pDX, IDC_MI_END_NODE, m_strEndNode);
    DDX_Text(pDX, IDC_MI_POINT_COUNT, m_nPoints);
    DDX_Radio(pDX, IDC_MI_FIRST_ORDER, m_nTheory);
}

void CMemberInfoSPGR1Dlg::UpdateMemberResults()
{
    auto* nodes = static_cast<CListCtrl*>(GetDlgItem(IDC_MI_NODES));
    auto* points = static_cast<CListCtrl*>(GetDlgItem(IDC_MI_POINTS));
    auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_MI_TAB));
    // Clamping maps a missing selection (-1), or any tab past the sixth, onto one of the six
    // handled here.
    const int t = tab ? std::clamp(tab->GetCurSel(), 0, 5) : 0;
    const int g = GroupOfTab(t);
    // Tabs 3 to 5 hold deformations, which are scaled by 1000 to the mm and rad/1000 headings;
    // forces are shown as stored.
    const bool deformation = t >= 3;
    const double scale = deformation ? 1000.0 : 1.0;
    bool valid = false;
    int samples = 0;
    const bool ran = RunGuardedCalculation([&] {
        // Only the pointer for the chosen theory is fetched again, with the load-case group taking
        // precedence over the other group; with neither, the pointer is null and the status below
        // reads 1.
        if (m_nTheory == 0)
            m_pR1 = m_pLCGroup ? m_pLCGroup->GetR1() : (m_pSPGroup ? m_pSPGroup->GetR1() : nullptr);
        else
            m_pR2 = m_pLCGroup ? m_pLCGroup->GetR2() : (m_pSPGroup ? m_pSPGroup->GetR2() : nullptr);
        if (!nodes || !points
            || !ReadMember(static_cast<CComboBox*>(GetDlgItem(IDC_MI_MEMBER)), m_pSystem, m_nMember, m_dLength,
                           m_nStartNode, m_nEndNode, m_strStartNode, m_strEndNode))
            return;
        const int status = m_nTheory == 0 ? (m_pR1 ? m_pR1->GetStatus() : 1) : (m_pR2 ? m_pR2->GetStatus() : 1);
        if (status != 0)
            return;
        const CMatrix<double>* a = nullptr;
        const CMatrix<double>* b = nullptr;
        if (m_nTheory == 0)
        {
            const IQSPNodeR1* na = m_pR1->GetSPNodeR1(m_nStartNode);
            const IQSPNodeR1* nb = m_pR1->GetSPNodeR1(m_nEndNode);
            a = na ? na->GetValueVector() : nullptr;
            b = nb ? nb->GetValueVector() : nullptr;
        }
        else
        {
            const IQSPNodeR2* na = m_pR2->GetSPNodeR2(m_nStartNode);
            const IQSPNodeR2* nb = m_pR2->GetSPNodeR2(m_nEndNode);
            a = na ? na->GetValueVector() : nullptr;
            b = nb ? nb->GetValueVector() : nullptr;
        }
        // The node table gets its headings on every tab, but rows only on deformation tabs and
        // only when both node value vectors exist.
        SetColumns(nodes, NodeColumns());
        // Two rows are added, reading the triple that starts at g - 18 and the one at g - 9; with
        // g = 18 these are entries 0 to 2 and 9 to 11 of each node's vector.
        if (deformation && a && b)
            for (int first : {g - 18, g - 9})
                AddRow(nodes, {Num((*a)(first, 0) * 1000), Num((*a)(first + 1, 0) * 1000),
                               Num((*a)(first + 2, 0) * 1000), Num((*b)(first, 0) * 1000),
                               Num((*b)(first + 1, 0) * 1000), Num((*b)(first + 2, 0) * 1000)});
        const Columns forces = {{Text(IDS_GROUP_DISTANCE), 60}, {"N [kN]", 82}, {"Q [kN]", 82}, {"M [kNm]", 82},
                                {"N [kN]", 82},                 {"Q [kN]", 82}, {"M [kNm]", 82}};
        const Columns deformations = {{Text(IDS_GROUP_DISTANCE), 60},
                                      {"u' [mm]", 82},
                                      {"w' [mm]", 82},
                                      {"phi' [rad/1000]", 87},
                                      {"u' [mm]", 82},
                                      {"w' [mm]", 82},
                                      {"phi' [rad/1000]", 87}};
        SetColumns(points, deformation ? deformations : forces);
        // Each sample row shows entries g to g + 2 and g + 9 to g + 11 of its vector, all with the
        // same scale. For example, with g = 0 and scale 1000, a value of 0.004 at entry 9 shows as
        // 4.000 in the fifth visible column.
        const auto row = [&](double x, const CMatrix<double>& v) {
            AddRow(points, {Num(x), Num(v(g, 0) * scale), Num(v(g + 1, 0) * scale), Num(v(g + 2, 0) * scale),
                            Num(v(g + 9, 0) * scale), Num(v(g + 10, 0) * scale), Num(v(g + 11, 0) * scale)});
        };
        if (m_nTheory == 0)
        {
            const IQSPMemberR1* m = m_pR1->GetSPMemberR1(m_nMember);
            if (!m)
                return;
            for (POSITION pos = m->GetHeadPosition(); pos;)
            {
                const IQSPSampleR1* s = m->GetNextSample(pos);
                row(s->GetX(), *s->GetValueVector());
            }
            samples = m->GetSampleCount();
        }
        else
        {
            const IQSPMemberR2* m = m_pR2->GetSPMemberR2(m_nMember);
            if (!m)
                return;
            for (POSITION pos = m->GetHeadPosition(); pos;)
            {
                const IQSPSampleR2* s = m->GetNextSample(pos);
                row(s->GetX(), *s->GetValueVector());
            }
            samples = m->GetSampleCount();
        }
        valid = true;
    });
    // A failed member lookup also ends here in this dialog, so the group message replaces the
    // tables whenever both lists exist.
    if (ran && valid)
        m_nPoints = samples;
    else if (nodes && points)
    {
        ShowInvalid(nodes, IDS_GROUP_INVALID_RESULTS);
        ShowInvalid(points, IDS_GROUP_INVALID_RESULTS);
    }
    UpdateData(FALSE);
}

// ---- buckling values ---------------------------------------------------------

CMemberInfoStability_Dlg::CMemberInfoStability_Dlg(CWnd* parent) : CDialog(IDD_MEMBER_INFO_STABILITY, parent)
{
    // Choosing another eigenvalue rebuilds only the rows; the columns set in OnInitDialog stay.
    MapCommand(IDC_MIS_EIGENVALUE, CBN_SELCHANGE, [this] { UpdateBucklingList(); });
}

BOOL CMemberInfoStability_Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_MIS_EIGENVALUE));
    if (chooser && m_pResults)
    {
        chooser->ResetContent();
        const int count = m_pResults->GetEigenValueCount();
        // Entries are added in the results' order without sorting, so the selected position is the
        // eigenvalue index.
        for (int i = 0; i < count; ++i)
            chooser->AddString(Num(m_pResults->GetEigenValueRS(i)->GetEigenValue()));
        // A stored index out of range falls back to the first entry; with no eigenvalues nothing
        // is selected, and UpdateBucklingList then leaves the list empty.
        chooser->SetCurSel(m_nEigenvalue >= 0 && m_nEigenvalue < count ? m_nEigenvalue : 0);
    }
    if (auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_MIS_LIST)))
        SetColumns(list, {{Text(IDS_BUCKLING_COLUMNS[0]), 30},
                          {Text(IDS_BUCKLING_COLUMNS[1]), 60},
                          {Text(IDS_BUCKLING_COLUMNS[2]), 60},
                          {Text(IDS_BUCKLING_COLUMNS[3]), 60},
                          {Text(IDS_BUCKLING_COLUMNS[4]), 60},
                          {Text(IDS_BUCKLING_COLUMNS[5]), 60}});
    UpdateBucklingList();
    return TRUE;
}

void CMemberInfoStability_Dlg::UpdateBucklingList()
{
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_MIS_LIST));
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_MIS_EIGENVALUE));
    if (!list)
        return;
    // Old rows are cleared first, so each early return below leaves an empty list rather than rows
    // for another eigenvalue.
    list->DeleteAllItems();
    if (!m_pResults || !m_pSystem || !chooser)
        return;
    const int sel = chooser->GetCurSel();
    if (sel < 0 || sel >= m_pResults->GetEigenValueCount())
        return;
    // The valid selection is remembered in m_nEigenvalue.
    m_nEigenvalue = sel;
    const IQEigenValueRS* ev = m_pResults->GetEigenValueRS(sel);
    // Results of a structure that has lost members since are not listed past its members.
    const int rows = std::min(ev->GetMemberCount(), static_cast<int>(m_pSystem->GetMemberCount()));
    for (int i = 0; i < rows; ++i)
    {
        const IQMemberRS* r = ev->GetMemberRS(i);
        // A member without a result is skipped, so row positions can differ from member indices.
        if (!r)
            continue;
        // The fourth cell is buckling length divided by member length, or 0 for a member of zero
        // length; for example, 6.0 m over 4.0 m gives 1.500.
        const double length = m_pSystem->GetMember(i)->GetLength();
        AddRow(list, {m_pSystem->GetMember(i)->GetName(), Num(r->GetEpsilon()), Num(r->GetBucklingLength()),
                      Num(length > 0.0 ? r->GetBucklingLength() / length : 0.0), Num(r->GetBucklingLoad()),
                      CString::Formatted("%u", static_cast<unsigned>(r->GetSubdivisionCount()))});
    }
}

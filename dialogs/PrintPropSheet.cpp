/*
 * Shows the print options as a sheet of five property pages: structure, load cases, superposition
 * groups, range and layout, and page setup. Every page exchanges its boxes, radios, edits and
 * combo with fields of one shared CPrintOptions, reached through SPrintSheetValues. Click handlers
 * registered in the constructors keep the rules between boxes and enable the dependent controls.
 * OnInitDialog applies the same rules once, to the state the first exchange loaded. The load-case
 * and group pages also fill a multi-select list from the data and write the selection back in
 * OnOK, relying on list index i being data entry i.
 */
#include "dialogs/PrintPropSheet.h"

#include <climits>
#include <initializer_list>

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "print/PrintTexts.h"

namespace
{
// Only BST_CHECKED counts, so a tri-state box in its indeterminate state reads as unticked.
bool Checked(const CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }

void SetChecked(CWnd& page, int id, bool checked) { page.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED); }

// An id with no control on the page is skipped, so one id list can be used even when a control is
// absent.
void Enable(CWnd& page, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (CWnd* control = page.GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
}

// DDX_Check works on an int, so the BOOL is copied in, exchanged in whichever direction pDX runs,
// and copied back; on loading, the copy back leaves it unchanged.
void Check(CDataExchange* pDX, int id, BOOL& flag)
{
    int value = flag;
    DDX_Check(pDX, id, value);
    flag = value;
}

// Exchanges an int and, when saving, accepts only 0 up to INT_MAX through DDV_MinMaxInt.
void NotNegative(CDataExchange* pDX, int id, int& value)
{
    DDX_Text(pDX, id, value);
    DDV_MinMaxInt(pDX, value, 0, INT_MAX);
}

// Of "all subdivision points" and the two boxes that pick rows, one stays
// ticked; the two pickers may be ticked together, never with "all points".
void RowChoiceClicked(CWnd& page, int clicked, int allPoints, int minMax, int nodeValues)
{
    // Example: clicking "all points" while it is ticked clears both pickers. Ticking min/max
    // clears "all points" but leaves node values as it stands. Unticking the last ticked box
    // leaves none ticked, and the fallback below ticks min/max again.
    if (clicked == allPoints)
    {
        if (Checked(page, allPoints))
        {
            SetChecked(page, minMax, false);
            SetChecked(page, nodeValues, false);
        }
    }
    else if (Checked(page, clicked))
        SetChecked(page, allPoints, false);
    // None of the three may stay unticked; min/max is the fallback whichever box was clicked.
    if (!Checked(page, allPoints) && !Checked(page, minMax) && !Checked(page, nodeValues))
        SetChecked(page, minMax, true);
}

// "long" and "short" exclude each other and "short" stands when neither does.
void LengthClicked(CWnd& page, int clicked, int longId, int shortId)
{
    // The box that was not clicked; the caller passes only the long or the short id.
    const int other = clicked == longId ? shortId : longId;
    if (Checked(page, clicked))
        SetChecked(page, other, false);
    // Unticking the only ticked one of the two ticks "short" again.
    if (!Checked(page, longId) && !Checked(page, shortId))
        SetChecked(page, shortId, true);
}

// Does nothing when the id is not a list box on this page; otherwise sets or clears the selection
// of every row.
void SelectAll(CWnd& page, int listId, bool select)
{
    auto* list = dynamic_cast<CListBox*>(page.GetDlgItem(listId));
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        list->SetSel(i, select ? TRUE : FALSE);
}

CListBox* ListOf(CWnd& page, int id) { return dynamic_cast<CListBox*>(page.GetDlgItem(id)); }

// Load-case page.
constexpr int IDC_LC_LIST = 1483;
// IDC_ALL and IDC_NONE are the select-all and select-none buttons of both list pages; ids are
// looked up only on their own page, so equal values on different pages do not clash.
constexpr int IDC_ALL = 1209;
constexpr int IDC_NONE = 1336;
constexpr int IDC_LC_GRAPHIC = 1493;
constexpr int IDC_LC_GR_LOADS = 1127;
constexpr int IDC_LC_GR_REACTIONS = 1522;
constexpr int IDC_LC_GR_DESIGN = 1537;
constexpr int IDC_LC_MEMBER_RESULTS = 1485;
constexpr int IDC_LC_FORCES = 1585;
constexpr int IDC_LC_DEFORMATIONS = 1584;
constexpr int IDC_LC_ALL_POINTS = 1583;
constexpr int IDC_LC_MINMAX = 1582;
constexpr int IDC_LC_NODE_VALUES = 1490;
constexpr int IDC_LC_DESIGN = 1586;
constexpr int IDC_LC_DESIGN_LONG = 1536;
constexpr int IDC_LC_DESIGN_SHORT = 1587;

// Superposition page.
constexpr int IDC_SP_LIST = 1541;
// Has the same value as IDC_LC_GR_LOADS; each is only used on its own page.
constexpr int IDC_SP_GRAPHIC = 1127;
constexpr int IDC_SP_MEMBER_RESULTS = 1578;
constexpr int IDC_SP_DESIGN = 1546;
constexpr int IDC_SP_DESIGN_LONG = 1547;
constexpr int IDC_SP_DESIGN_SHORT = 1548;
constexpr int IDC_SP_ALL_POINTS = 1581;
constexpr int IDC_SP_MINMAX = 1542;
constexpr int IDC_SP_NODE_VALUES = 1543;

// Range-and-layout page: each scale group's three buttons and its edit.
struct SScaleGroup
{
    // first, second and defined are the three radios of one scale group, in order, so the radio
    // index 2 means "defined"; edit holds that group's scale value.
    int first, second, defined, edit;
};
// Order is length, deformation, N, Q, M, Asl, Asw, matching the scales table in
// CPrintPropPage_Graphic::DoDataExchange, which indexes this array by position.
constexpr SScaleGroup kScaleGroups[] = {
    {1285, 1593, 1289, 1366}, {1290, 1299, 1590, 1528}, {1300, 1591, 1588, 1529}, {1530, 1592, 1589, 1531},
    {1213, 1532, 1533, 1564}, {1291, 1784, 1785, 1534}, {1292, 1786, 1787, 1535},
};

// Page setup.
constexpr int IDC_LANGUAGE = 1765;
} // namespace

// --- structure -----------------------------------------------------------------

CPrintPropPage_System::CPrintPropPage_System(CPrintOptions& options)
    : CPropertyPage(IDD_PRINT_STRUCTURE), m_opt(options)
{
    // Box 1569 is the sketch box; its details follow it at every click.
    MapCommand(1569, BN_CLICKED, [this] { EnableSketchOptions(); });
}

BOOL CPrintPropPage_System::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Runs after the base OnInitDialog, which performs the first exchange, so the enabling follows
    // the loaded options.
    EnableSketchOptions();
    return TRUE;
}

void CPrintPropPage_System::DoDataExchange(CDataExchange* pDX)
{
    Check(pDX, 1567, m_opt.m_bSysData);
    Check(pDX, 1569, m_opt.m_bSysSketch);
    Check(pDX, 1570, m_opt.m_bSysNodeNumbers);
    Check(pDX, 1571, m_opt.m_bSysMemberNumbers);
    Check(pDX, 1572, m_opt.m_bSysSectionValues);
    Check(pDX, 1573, m_opt.m_bSysRefLine);
    Check(pDX, 1574, m_opt.m_bSysMemberLengths);
}

void CPrintPropPage_System::EnableSketchOptions()
{
    // The node and member numbers, section values, reference line and member lengths boxes are
    // usable only while the sketch box is ticked; their ticks are kept and still exchanged while
    // disabled.
    Enable(*this, {1570, 1571, 1572, 1573, 1574}, Checked(*this, 1569));
}

// --- load cases ----------------------------------------------------------------

CPrintPropPage_LC_PrintOptions::CPrintPropPage_LC_PrintOptions(SPrintSheetValues& data)
    : CPropertyPage(IDD_PRINT_LOAD_CASES), m_data(data), m_opt(data.values)
{
    for (int id : {IDC_LC_GRAPHIC, IDC_LC_MEMBER_RESULTS, IDC_LC_DESIGN})
        MapCommand(id, BN_CLICKED, [this] { ApplyEnablingRules(); });
    // Reactions in the graphic depend on loads: unticking loads clears reactions before the rules
    // disable that box.
    MapCommand(IDC_LC_GR_LOADS, BN_CLICKED, [this] {
        if (!Checked(*this, IDC_LC_GR_LOADS))
            SetChecked(*this, IDC_LC_GR_REACTIONS, false);
        ApplyEnablingRules();
    });
    for (int id : {IDC_LC_ALL_POINTS, IDC_LC_MINMAX, IDC_LC_NODE_VALUES})
        MapCommand(id, BN_CLICKED,
                   [this, id] { RowChoiceClicked(*this, id, IDC_LC_ALL_POINTS, IDC_LC_MINMAX, IDC_LC_NODE_VALUES); });
    // At least one of forces and deformations stays ticked; unticking the last one ticks forces
    // again.
    for (int id : {IDC_LC_FORCES, IDC_LC_DEFORMATIONS})
        MapCommand(id, BN_CLICKED, [this] {
            if (!Checked(*this, IDC_LC_FORCES) && !Checked(*this, IDC_LC_DEFORMATIONS))
                SetChecked(*this, IDC_LC_FORCES, true);
        });
    for (int id : {IDC_LC_DESIGN_LONG, IDC_LC_DESIGN_SHORT})
        MapCommand(id, BN_CLICKED,
                   [this, id] { LengthClicked(*this, id, IDC_LC_DESIGN_LONG, IDC_LC_DESIGN_SHORT); });
    MapCommand(IDC_ALL, BN_CLICKED, [this] { SelectAll(*this, IDC_LC_LIST, true); });
    MapCommand(IDC_NONE, BN_CLICKED, [this] { SelectAll(*this, IDC_LC_LIST, false); });
}

BOOL CPrintPropPage_LC_PrintOptions::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The enabling runs before the list is filled; the list does not depend on it.
    ApplyEnablingRules();
    FillList();
    return TRUE;
}

void CPrintPropPage_LC_PrintOptions::DoDataExchange(CDataExchange* pDX)
{
    Check(pDX, 1484, m_opt.m_bLCData);
    Check(pDX, 1766, m_opt.m_bLCFirstOrder);
    Check(pDX, 1767, m_opt.m_bLCSecondOrder);
    Check(pDX, 1768, m_opt.m_bLCSecondOrderLin);
    Check(pDX, IDC_LC_MEMBER_RESULTS, m_opt.m_bLCMemberResults);
    Check(pDX, IDC_LC_FORCES, m_opt.m_bLCForces);
    Check(pDX, IDC_LC_DEFORMATIONS, m_opt.m_bLCDeformations);
    Check(pDX, IDC_LC_ALL_POINTS, m_opt.m_bLCAllPoints);
    Check(pDX, IDC_LC_MINMAX, m_opt.m_bLCMinMaxOnly);
    Check(pDX, IDC_LC_NODE_VALUES, m_opt.m_bLCNodeValuesOnly);
    Check(pDX, 1491, m_opt.m_bLCReactions);
    Check(pDX, 1492, m_opt.m_bLCNodeDisplacements);
    Check(pDX, IDC_LC_DESIGN, m_opt.m_bLCDesign);
    Check(pDX, IDC_LC_DESIGN_LONG, m_opt.m_bLCDesignLong);
    Check(pDX, IDC_LC_DESIGN_SHORT, m_opt.m_bLCDesignShort);
    Check(pDX, IDC_LC_GRAPHIC, m_opt.m_bLCGraphic);
    Check(pDX, IDC_LC_GR_LOADS, m_opt.m_bLCGrLoads);
    Check(pDX, 1494, m_opt.m_bLCGrDeflection);
    Check(pDX, 1495, m_opt.m_bLCGrN);
    Check(pDX, 1497, m_opt.m_bLCGrQ);
    Check(pDX, 1498, m_opt.m_bLCGrM);
    Check(pDX, 1500, m_opt.m_bLCGrNumbers);
    Check(pDX, 1501, m_opt.m_bLCGrRefLine);
    Check(pDX, 1502, m_opt.m_bLCGrNodeLabels);
    Check(pDX, 1503, m_opt.m_bLCGrMinMaxLabels);
    Check(pDX, IDC_LC_GR_REACTIONS, m_opt.m_bLCGrReactions);
    Check(pDX, IDC_LC_GR_DESIGN, m_opt.m_bLCGrDesign);
    Check(pDX, 1614, m_opt.m_bLCStabText);
    Check(pDX, 1429, m_opt.m_bLCStabGraphic);
    // The number of stability modes to print may be zero but not negative; the same holds for
    // dynamic modes below.
    NotNegative(pDX, 1366, m_opt.m_nLCStabModes);
    Check(pDX, 1769, m_opt.m_bLCDynText);
    Check(pDX, 1770, m_opt.m_bLCDynGraphic);
    NotNegative(pDX, 1367, m_opt.m_nLCDynModes);
}

void CPrintPropPage_LC_PrintOptions::ApplyEnablingRules()
{
    const bool graphic = Checked(*this, IDC_LC_GRAPHIC);
    // Disabling only greys the boxes: their ticks stay and are exchanged as they stand.
    Enable(*this, {IDC_LC_GR_LOADS, 1494, 1495, 1497, 1498, 1500, 1501, 1502, 1503, IDC_LC_GR_DESIGN}, graphic);
    // Reactions need both the graphic and loads to be ticked.
    Enable(*this, {IDC_LC_GR_REACTIONS}, graphic && Checked(*this, IDC_LC_GR_LOADS));
    Enable(*this, {IDC_LC_DESIGN_LONG, IDC_LC_DESIGN_SHORT}, Checked(*this, IDC_LC_DESIGN));
    Enable(*this, {IDC_LC_FORCES, IDC_LC_DEFORMATIONS, IDC_LC_ALL_POINTS, IDC_LC_MINMAX, IDC_LC_NODE_VALUES},
           Checked(*this, IDC_LC_MEMBER_RESULTS));
}

// Rows are inserted in data order, so row i is loadCases[i]; OnOK reads the selection back by that
// index.
void CPrintPropPage_LC_PrintOptions::FillList()
{
    CListBox* list = ListOf(*this, IDC_LC_LIST);
    if (list == nullptr)
        return;
    list->ResetContent();
    bool anySelected = false;
    const int count = static_cast<int>(m_data.loadCases.size());
    for (int i = 0; i < count; ++i)
    {
        const SPrintSheetValues::SLoadCase& entry = m_data.loadCases[static_cast<size_t>(i)];
        list->InsertString(i, entry.strName);
        if (entry.bSelected)
        {
            list->SetSel(i, TRUE);
            anySelected = true;
        }
    }
    // A saved selection wins, and the defaults below apply only when no case was selected.
    if (anySelected)
        return;
    // The current load case is preselected when its index lies within the list.
    if (m_data.nCurrentLoadCase >= 0 && m_data.nCurrentLoadCase < count)
        list->SetSel(m_data.nCurrentLoadCase, TRUE);
    // With nLCGroup == -1, the first case whose name does not contain kSelfWeightName is also
    // selected. For example, with cases [contains, lacks, lacks] row 1 is chosen. When every name
    // contains it, row 0 is chosen. The current case may be selected as well.
    if (m_data.nLCGroup == -1 && count > 0)
    {
        int first = 0;
        for (int i = 0; i < count; ++i)
            if (m_data.loadCases[static_cast<size_t>(i)].strName.Find(kSelfWeightName) < 0)
            {
                first = i;
                break;
            }
        list->SetSel(first, TRUE);
    }
}

// Without the list the flags stay as they were. Otherwise every case's flag is overwritten from
// the list, and an error result from GetSel counts as not selected.
void CPrintPropPage_LC_PrintOptions::OnOK()
{
    CListBox* list = ListOf(*this, IDC_LC_LIST);
    if (list == nullptr)
        return;
    for (size_t i = 0; i < m_data.loadCases.size(); ++i)
        m_data.loadCases[i].bSelected = list->GetSel(static_cast<int>(i)) > 0;
}

// --- superposition groups -------------------------------------------------------

CPrintPropPage_SP_PrintOptions::CPrintPropPage_SP_PrintOptions(SPrintSheetValues& data)
    : CPropertyPage(IDD_PRINT_GROUPS), m_data(data), m_opt(data.values)
{
    // Enables the N, Q and M boxes first; ApplyEnablingRules then decides their final state and
    // disables them again when the graphic is unticked.
    MapCommand(IDC_SP_GRAPHIC, BN_CLICKED, [this] {
        Enable(*this, {1551, 1549, 1550}, true);
        ApplyEnablingRules();
    });
    for (int id : {1549, 1550, 1551, 1560, 1561, 1562, 1558, IDC_SP_DESIGN, IDC_SP_MEMBER_RESULTS})
        MapCommand(id, BN_CLICKED, [this] { ApplyEnablingRules(); });
    // Of the six lead values (N, Q, M, u, w, phi) at least one stays ticked, with N (1579) as the
    // fallback when the last is unticked.
    for (int id : {1579, 1580, 1605, 1429, 1606, 1607})
        MapCommand(id, BN_CLICKED, [this] {
            bool any = false;
            for (int lead : {1579, 1580, 1605, 1429, 1606, 1607})
                any = any || Checked(*this, lead);
            if (!any)
                SetChecked(*this, 1579, true);
        });
    for (int id : {IDC_SP_ALL_POINTS, IDC_SP_MINMAX, IDC_SP_NODE_VALUES})
        MapCommand(id, BN_CLICKED,
                   [this, id] { RowChoiceClicked(*this, id, IDC_SP_ALL_POINTS, IDC_SP_MINMAX, IDC_SP_NODE_VALUES); });
    for (int id : {IDC_SP_DESIGN_LONG, IDC_SP_DESIGN_SHORT})
        MapCommand(id, BN_CLICKED,
                   [this, id] { LengthClicked(*this, id, IDC_SP_DESIGN_LONG, IDC_SP_DESIGN_SHORT); });
    MapCommand(IDC_ALL, BN_CLICKED, [this] { SelectAll(*this, IDC_SP_LIST, true); });
    MapCommand(IDC_NONE, BN_CLICKED, [this] { SelectAll(*this, IDC_SP_LIST, false); });
}

BOOL CPrintPropPage_SP_PrintOptions::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ApplyEnablingRules();
    FillList();
    return TRUE;
}

void CPrintPropPage_SP_PrintOptions::DoDataExchange(CDataExchange* pDX)
{
    Check(pDX, 1576, m_opt.m_bSPRule);
    Check(pDX, 1766, m_opt.m_bSPFirstOrder);
    Check(pDX, 1768, m_opt.m_bSPSecondOrderLin);
    Check(pDX, IDC_SP_MEMBER_RESULTS, m_opt.m_bSPMemberResults);
    Check(pDX, 1579, m_opt.m_bSPLeadN);
    Check(pDX, 1580, m_opt.m_bSPLeadQ);
    Check(pDX, 1605, m_opt.m_bSPLeadM);
    Check(pDX, 1429, m_opt.m_bSPLeadU);
    Check(pDX, 1606, m_opt.m_bSPLeadW);
    Check(pDX, 1607, m_opt.m_bSPLeadPhi);
    Check(pDX, IDC_SP_ALL_POINTS, m_opt.m_bSPAllPoints);
    Check(pDX, IDC_SP_MINMAX, m_opt.m_bSPMinMaxOnly);
    Check(pDX, IDC_SP_NODE_VALUES, m_opt.m_bSPNodeValuesOnly);
    Check(pDX, 1544, m_opt.m_bSPReactions);
    Check(pDX, 1545, m_opt.m_bSPNodeDisplacements);
    Check(pDX, IDC_SP_DESIGN, m_opt.m_bSPDesign);
    Check(pDX, IDC_SP_DESIGN_LONG, m_opt.m_bSPDesignLong);
    Check(pDX, IDC_SP_DESIGN_SHORT, m_opt.m_bSPDesignShort);
    Check(pDX, IDC_SP_GRAPHIC, m_opt.m_bSPGraphic);
    Check(pDX, 1549, m_opt.m_bSPGrN);
    Check(pDX, 1552, m_opt.m_bSPGrNQ);
    Check(pDX, 1555, m_opt.m_bSPGrNM);
    Check(pDX, 1560, m_opt.m_bSPGrReactH);
    Check(pDX, 1550, m_opt.m_bSPGrQ);
    Check(pDX, 1556, m_opt.m_bSPGrQM);
    Check(pDX, 1553, m_opt.m_bSPGrQN);
    Check(pDX, 1561, m_opt.m_bSPGrReactV);
    Check(pDX, 1551, m_opt.m_bSPGrM);
    Check(pDX, 1554, m_opt.m_bSPGrMN);
    Check(pDX, 1557, m_opt.m_bSPGrMQ);
    Check(pDX, 1562, m_opt.m_bSPGrReactM);
    Check(pDX, 1558, m_opt.m_bSPGrDeformW);
    Check(pDX, 1563, m_opt.m_bSPGrMinMaxLabels);
    Check(pDX, 1559, m_opt.m_bSPGrDesign);
}

void CPrintPropPage_SP_PrintOptions::ApplyEnablingRules()
{
    // With the graphic on, at least one of N, Q, M, the three reactions and deformation stays
    // ticked, with M (1551) as the fallback. Because this also runs from OnInitDialog, loaded
    // options with none ticked get M ticked.
    if (Checked(*this, IDC_SP_GRAPHIC))
    {
        bool any = false;
        for (int id : {1549, 1550, 1551, 1560, 1561, 1562, 1558})
            any = any || Checked(*this, id);
        if (!any)
            SetChecked(*this, 1551, true);
        // Each combination and reaction box is usable only with its base diagram: Q for 1556, 1553
        // and 1561, N for 1555, 1552 and 1560, M for 1554, 1557 and 1562.
        Enable(*this, {1556, 1553, 1561}, Checked(*this, 1550));
        Enable(*this, {1555, 1552, 1560}, Checked(*this, 1549));
        Enable(*this, {1554, 1557, 1562}, Checked(*this, 1551));
        Enable(*this, {1558, 1563}, true);
    }
    else
        Enable(*this, {1551, 1549, 1550, 1556, 1553, 1555, 1552, 1554, 1557, 1562, 1561, 1560, 1558, 1563}, false);
    // The long/short choice is usable only with the design box, and the lead and row boxes only
    // with member results.
    Enable(*this, {IDC_SP_DESIGN_LONG, IDC_SP_DESIGN_SHORT}, Checked(*this, IDC_SP_DESIGN));
    Enable(*this, {1579, 1580, 1605, 1429, 1606, 1607, IDC_SP_ALL_POINTS, IDC_SP_MINMAX, IDC_SP_NODE_VALUES},
           Checked(*this, IDC_SP_MEMBER_RESULTS));
}

// Row i is groups[i], the index OnOK uses to write the selection back.
void CPrintPropPage_SP_PrintOptions::FillList()
{
    CListBox* list = ListOf(*this, IDC_SP_LIST);
    if (list == nullptr)
        return;
    list->ResetContent();
    bool anySelected = false;
    const int count = static_cast<int>(m_data.groups.size());
    for (int i = 0; i < count; ++i)
    {
        list->InsertString(i, m_data.groups[static_cast<size_t>(i)].strName);
        if (m_data.groups[static_cast<size_t>(i)].bSelected)
        {
            list->SetSel(i, TRUE);
            anySelected = true;
        }
    }
    // A saved selection wins; an empty list gets no default.
    if (anySelected || count == 0)
        return;
    // nLCGroup is used directly as a row, while the superposition group is offset by
    // nLCGroupCount. For example, nLCGroupCount 3 and nSPGroup 1 select row 4. Both rows may end
    // up selected.
    if (m_data.nLCGroup >= 0 && m_data.nLCGroup < count)
        list->SetSel(m_data.nLCGroup, TRUE);
    const int spEntry = m_data.nLCGroupCount + m_data.nSPGroup;
    if (m_data.nSPGroup >= 0 && spEntry < count)
        list->SetSel(spEntry, TRUE);
}

// Writes the selection back when the list exists and clears the page's modified flag in every
// case.
void CPrintPropPage_SP_PrintOptions::OnOK()
{
    if (CListBox* list = ListOf(*this, IDC_SP_LIST))
        for (size_t i = 0; i < m_data.groups.size(); ++i)
            m_data.groups[i].bSelected = list->GetSel(static_cast<int>(i)) > 0;
    SetModified(FALSE);
}

// --- range and layout -------------------------------------------------------------

CPrintPropPage_Graphic::CPrintPropPage_Graphic(CPrintOptions& options)
    : CPropertyPage(IDD_PRINT_GRAPHIC), m_opt(options)
{
    // A click on any of a group's three radios refreshes the edits of all groups.
    for (const SScaleGroup& group : kScaleGroups)
        for (int id : {group.first, group.second, group.defined})
            MapCommand(id, BN_CLICKED, [this] { EnableScaleEdits(); });
}

BOOL CPrintPropPage_Graphic::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EnableScaleEdits();
    return TRUE;
}

void CPrintPropPage_Graphic::DoDataExchange(CDataExchange* pDX)
{
    // Each DDX_Radio names the first radio of its group and exchanges the index of the checked
    // one.
    DDX_Radio(pDX, 1527, m_opt.m_nDiagramLayout);
    DDX_Radio(pDX, 1610, m_opt.m_nTextRange);
    DDX_Radio(pDX, 1208, m_opt.m_nGraphicRange);
    // Binds a group's ids to references into the options, so one loop exchanges all seven groups.
    struct SScale
    {
        const SScaleGroup& group;
        int& mode;
        int& scale;
    };
    const SScale scales[] = {
        {kScaleGroups[0], m_opt.m_nScaleModeLength, m_opt.m_nScaleLength},
        {kScaleGroups[1], m_opt.m_nScaleModeDeform, m_opt.m_nScaleDeform},
        {kScaleGroups[2], m_opt.m_nScaleModeN, m_opt.m_nScaleN},
        {kScaleGroups[3], m_opt.m_nScaleModeQ, m_opt.m_nScaleQ},
        {kScaleGroups[4], m_opt.m_nScaleModeM, m_opt.m_nScaleM},
        {kScaleGroups[5], m_opt.m_nScaleModeAsl, m_opt.m_nScaleAsl},
        {kScaleGroups[6], m_opt.m_nScaleModeAsw, m_opt.m_nScaleAsw},
    };
    for (const SScale& s : scales)
    {
        // The mode is the radio index within the group, so 2 is the defined-scale radio that the
        // check below tests.
        DDX_Radio(pDX, s.group.first, s.mode);
        DDX_Text(pDX, s.group.edit, s.scale);
        // A defined scale divides by the value: only 1 : 1 and coarser. The
        // value of a scale that is not chosen is kept as it is.
        if (s.mode == 2)
            DDV_MinMaxInt(pDX, s.scale, 1, INT_MAX);
    }
}

// A group's scale edit is usable only while its defined radio is checked; the radios themselves
// stay enabled.
void CPrintPropPage_Graphic::EnableScaleEdits()
{
    for (const SScaleGroup& group : kScaleGroups)
    {
        Enable(*this, {group.edit}, Checked(*this, group.defined));
        Enable(*this, {group.first, group.second, group.defined}, true);
    }
}

// --- page setup --------------------------------------------------------------------

CPrintPropPage_Page::CPrintPropPage_Page(CPrintOptions& options) : CPropertyPage(IDD_PRINT_PAGE_SETUP), m_opt(options) {}

BOOL CPrintPropPage_Page::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LANGUAGE));
    if (combo == nullptr)
        return TRUE;
    combo->ResetContent();
    // The entries come from the print language table, in the order it returns them.
    for (const CString& language : CPrLangSingleton::GetInstance()->GetLangTable()->GetLanguages())
        combo->AddString(language);
    // A saved language that is not in the list is still shown as the box's text, so DDX_CBString
    // reads it back when the box lets text be set this way.
    if (combo->SelectString(-1, m_opt.m_strLanguage) < 0)
        combo->SetWindowText(m_opt.m_strLanguage);
    return TRUE;
}

void CPrintPropPage_Page::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 1366, m_opt.m_strHeadText);
    DDX_Text(pDX, 1534, m_opt.m_strProject);
    DDX_Text(pDX, 1368, m_opt.m_strComponent);
    // Margins and the first page number may be zero but not negative.
    NotNegative(pDX, 1565, m_opt.m_nMarginTop);
    NotNegative(pDX, 1367, m_opt.m_nMarginBottom);
    NotNegative(pDX, 1157, m_opt.m_nMarginLeft);
    NotNegative(pDX, 1479, m_opt.m_nMarginRight);
    DDX_Radio(pDX, 1207, m_opt.m_nPaging);
    NotNegative(pDX, 1158, m_opt.m_nFirstPage);
    DDX_Radio(pDX, 1208, m_opt.m_nDateTime);
    DDX_CBString(pDX, IDC_LANGUAGE, m_opt.m_strLanguage);
}

// --- the sheet -----------------------------------------------------------------------

CPrintPropSheet::CPrintPropSheet(SPrintSheetValues& data, CWnd* parent)
    : CPropertySheet(IDS_PRINT_OPTIONS, parent),
      m_pageSystem(data.values),
      m_pageLoadCases(data),
      m_pageGroups(data),
      m_pageGraphic(data.values),
      m_pagePage(data.values)
{
    // The sheet shows no Apply button; it is closed with OK or Cancel.
    m_flags |= PSH_NOAPPLYNOW;
    // Pages are added in tab order; all of them share data and data.values by reference.
    AddPage(&m_pageSystem);
    AddPage(&m_pageLoadCases);
    AddPage(&m_pageGroups);
    AddPage(&m_pageGraphic);
    AddPage(&m_pagePage);
}

bool CPrintOptionsSheetRunner::Run(SPrintSheetValues& data)
{
    // True only when the sheet is closed with OK.
    CPrintPropSheet sheet(data);
    return sheet.DoModal() == IDOK;
}

void CPrintOptionsSheetRunner::LanguageChosen(const CString& language)
{
    // Makes the chosen language current in the same print language table that fills the page-setup
    // combo.
    MakePrintLanguageCurrent(*CPrLangSingleton::GetInstance()->GetLangTable(), language);
}

/*
 * Fills a read-only dialog that describes the whole structure. The constructor copies the object
 * counts from the system. OnInitDialog numbers the degrees of freedom under RunGuardedCalculation
 * before the base class transfers data, so DoDataExchange can show the counts and the "constrained
 * / free" text. It then fills one list control per object type. Each Fill function adds its
 * columns with AddColumns, whose headers come from string resources with an English fallback, and
 * one row per object with AddRow. Restraint renders one degree of freedom of a linkage or support
 * as text.
 */
#include "dialogs/SysInfoDlg.h"

#include "dialogs/Angles.h"
#include "dialogs/DialogHelp.h"
#include "model/CrossSection.h"
#include "model/GuardedCalculation.h"
#include "model/IQCrossSection.h"
#include "model/IQLinkage.h"
#include "model/IQMaterial.h"
#include "model/Material.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "results/SystemR1.h"

#include <cmath>

namespace
{
constexpr UINT IDS_CONSTRAINED = 2777;
constexpr UINT IDS_FREE = 2778;
// Wide enough for "constrained" and a spring of four digits with its unit.
constexpr int kRestraintWidth = 90;

struct SColumn
{
    UINT header; // string id, 0 for a fixed text
    const char* text;
    int format;
    int width;
};

void AddColumns(CListCtrl& list, std::initializer_list<SColumn> columns)
{
    int c = 0;
    for (const SColumn& col : columns)
    {
        CString header;
        // A header whose string resource fails to load falls back to the English text, so a
        // missing translation still gives a labelled column.
        if (col.header == 0 || !header.LoadString(col.header))
            header = col.text;
        // Columns are numbered in the order given, starting at 0.
        list.InsertColumn(c++, header, col.format, col.width);
    }
}

void AddRow(CListCtrl& list, int row, std::initializer_list<CString> cells)
{
    int c = 0;
    for (const CString& cell : cells)
    {
        // The first cell creates the row with InsertItem, and the others fill its subitems. A
        // row's first cell must therefore come before its other cells.
        if (c == 0)
            list.InsertItem(row, cell);
        else
            list.SetItemText(row, c, cell);
        ++c;
    }
}

CString StringOf(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// "constrained", "free", the spring in `springFormat`, or "???".
CString Restraint(SupportRestraintKind kind, double spring, const char* springFormat)
{
    // The kinds are those that RestraintKindFromDialog produces: 1 fixed, 0 free, 2 spring.
    // Example: kind 2, spring 1500 and "%.3f kN" give "1500.000 kN".
    switch (kind)
    {
    case 1:
        return StringOf(IDS_CONSTRAINED);
    case 0:
        return StringOf(IDS_FREE);
    case 2:
        return CString::Formatted(springFormat, spring);
    default:
        return "???";
    }
}

CString Num(int v)
{
    return CString::Formatted("%d", v);
}
} // namespace

CSysInfoDlg::CSysInfoDlg(IQSystem* system, CWnd* parent) : CDialog(IDD_SYS_INFO, parent), m_pSystem(system)
{
    // Without a system the counts stay 0, and OnInitDialog leaves both the tables and the text of
    // degrees of freedom empty.
    if (!m_pSystem)
        return;
    // The counts are taken once, here; DoDataExchange shows these copies rather than asking the
    // system again.
    m_nNodes = m_pSystem->GetNodeCount();
    m_nMembers = m_pSystem->GetMemberCount();
    m_nLinkages = m_pSystem->GetLinkageCount();
    m_nSupports = m_pSystem->GetSupportCount();
    m_nSections = m_pSystem->GetCrossSectionCount();
    m_nMaterials = m_pSystem->GetMaterialCount();
}

BOOL CSysInfoDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    // Numbering the degrees of freedom is a calculation: when it fails the
    // user is told, the text stays empty and the tables are still shown.
    bool numbered = true;
    m_strDofs.Empty();
    if (m_pSystem)
    {
        numbered = RunGuardedCalculation(
            [&]
            {
                const IQSystemR1* r1 = m_pSystem->GetSystemR1();
                // Only statuses 0 and 1 give text. Any other status leaves m_strDofs empty without
                // counting as a failure. Example: 12 degrees of freedom, 9 of them free, give "3 /
                // 9".
                if (r1 && (r1->GetStatus() == 0 || r1->GetStatus() == 1))
                    m_strDofs = CString::Formatted("%u / %u", r1->GetDofCount() - r1->GetFreeDofCount(),
                                                   r1->GetFreeDofCount());
            });
    }
    // m_strDofs is set before the base initialisation, so it is already in place when the controls
    // are loaded.
    CDialog::OnInitDialog();
    if (m_pSystem)
    {
        FillNodes();
        FillMembers();
        FillLinkages();
        FillSupports();
        FillMaterials();
        FillSections();
    }
    // The warning comes only after all six tables are filled.
    if (!numbered)
        AfxMessageBox(IDS_SYS_DOF_FAILED, MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

// The dialog only shows: OK reads nothing back.
void CSysInfoDlg::OnOK()
{
    EndDialog(IDOK);
}

void CSysInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_INFO_SUPPORT_LIST, m_listSupports);
    DDX_Control(pDX, IDC_INFO_NODE_LIST, m_listNodes);
    DDX_Control(pDX, IDC_INFO_MEMBER_LIST, m_listMembers);
    DDX_Control(pDX, IDC_INFO_MATERIAL_LIST, m_listMaterials);
    DDX_Control(pDX, IDC_INFO_LINKAGE_LIST, m_listLinkages);
    DDX_Control(pDX, IDC_INFO_SECTION_LIST, m_listSections);
    // The unsigned long counts are copied into UINTs for DDX_Text. When saving, anything written
    // into v is dropped and the members keep their counts. v and ids pair index by index.
    UINT v[6] = {static_cast<UINT>(m_nSections), static_cast<UINT>(m_nLinkages), static_cast<UINT>(m_nMaterials),
                 static_cast<UINT>(m_nMembers),  static_cast<UINT>(m_nNodes),    static_cast<UINT>(m_nSupports)};
    const int ids[6] = {IDC_INFO_SECTIONS, IDC_INFO_LINKAGES, IDC_INFO_MATERIALS,
                        IDC_INFO_MEMBERS,  IDC_INFO_NODES,    IDC_INFO_SUPPORTS};
    for (int i = 0; i < 6; ++i)
        DDX_Text(pDX, ids[i], v[i]);
    DDX_Text(pDX, IDC_INFO_DOFS, m_strDofs);
}

void CSysInfoDlg::FillNodes()
{
    AddColumns(m_listNodes, {{2718, "Name", LVCFMT_LEFT, 80}, {0, "x [m]", LVCFMT_RIGHT, 50},
                             {0, "z [m]", LVCFMT_RIGHT, 50}});
    // Each row is inserted at the object's index, so every table follows the system's order.
    for (int i = 0; i < static_cast<int>(m_pSystem->GetNodeCount()); ++i)
    {
        const IQNode* n = m_pSystem->GetNode(i);
        AddRow(m_listNodes, i,
               {n->GetName(), CString::Formatted("%.3f", n->GetX()), CString::Formatted("%.3f", n->GetZ())});
    }
}

// Node and section columns are wide enough for their headers in every
// language.
void CSysInfoDlg::FillMembers()
{
    AddColumns(m_listMembers,
               {{2718, "Name", LVCFMT_LEFT, 80}, {2719, "Start node", LVCFMT_LEFT, 95},
                {2720, "End node", LVCFMT_LEFT, 95}, {2721, "start cross section", LVCFMT_RIGHT, 120},
                {2722, "end cross section", LVCFMT_RIGHT, 120}, {2723, "Material", LVCFMT_RIGHT, 80},
                {2724, "Partition", LVCFMT_RIGHT, 40}, {2725, "Alpha [°]", LVCFMT_RIGHT, 50},
                {2726, "Length [m]", LVCFMT_RIGHT, 50}});
    for (int i = 0; i < static_cast<int>(m_pSystem->GetMemberCount()); ++i)
    {
        const IQMember* m = m_pSystem->GetMember(i);
        // Cross-section and material ids are zero-based and shown plus one, like the numbers in
        // the material and section tables, so the columns refer to those rows. AlphaY is stored in
        // radians and shown in degrees.
        AddRow(m_listMembers, i,
               {m->GetName(), m->GetStartNode()->GetName(), m->GetEndNode()->GetName(),
                Num(m->GetStartCrossSection()->GetID() + 1), Num(m->GetEndCrossSection()->GetID() + 1),
                Num(m->GetMaterial()->GetID() + 1), Num(m->GetPartsNumber()),
                CString::Formatted("%5.3f", RadToDeg(m->GetAlphaY())), CString::Formatted("%5.3f", m->GetLength())});
    }
}

void CSysInfoDlg::FillLinkages()
{
    AddColumns(m_listLinkages, {{2727, "1st node", LVCFMT_LEFT, 80}, {2728, "2nd node", LVCFMT_LEFT, 80},
                                {2729, "DOF X", LVCFMT_RIGHT, kRestraintWidth}, {2730, "DOF Z", LVCFMT_RIGHT, kRestraintWidth},
                                {2731, "DOF PhiY", LVCFMT_RIGHT, kRestraintWidth}, {2732, "AlphaY [°]", LVCFMT_RIGHT, 50}});
    for (int i = 0; i < static_cast<int>(m_pSystem->GetLinkageCount()); ++i)
    {
        const IQLinkage* l = m_pSystem->GetLinkage(i);
        // Each restraint column goes through Restraint, with kN for the X and Z springs and kNm
        // for rotation.
        AddRow(m_listLinkages, i,
               {l->GetNode0()->GetName(), l->GetNode1()->GetName(),
                Restraint(l->GetRestraintX(), l->GetSpringX(), "%.3f kN"),
                Restraint(l->GetRestraintZ(), l->GetSpringZ(), "%.3f kN"),
                Restraint(l->GetRestraintPhiY(), l->GetSpringPhiY(), "%.3f kNm"),
                CString::Formatted("%5.3f", RadToDeg(l->GetAlphaY()))});
    }
}

void CSysInfoDlg::FillSupports()
{
    AddColumns(m_listSupports, {{2733, "Name", LVCFMT_LEFT, 80}, {2734, "Node", LVCFMT_LEFT, 80},
                                {2735, "DOF X", LVCFMT_RIGHT, kRestraintWidth}, {2736, "DOF Z", LVCFMT_RIGHT, kRestraintWidth},
                                {2737, "DOF PhiY", LVCFMT_RIGHT, kRestraintWidth}, {2738, "AlphaY [°]", LVCFMT_RIGHT, 50}});
    for (int i = 0; i < static_cast<int>(m_pSystem->GetSupportCount()); ++i)
    {
        const IQSupport* s = m_pSystem->GetSupport(i);
        AddRow(m_listSupports, i,
               {s->GetName(), s->GetNode()->GetName(), Restraint(s->GetRestraintX(), s->GetSpringX(), "%5.3f kN"),
                Restraint(s->GetRestraintZ(), s->GetSpringZ(), "%5.3f kN"),
                Restraint(s->GetRestraintPhiY(), s->GetSpringPhiY(), "%5.3f kNm"),
                CString::Formatted("%5.3f", RadToDeg(s->GetAlphaY()))});
    }
}

void CSysInfoDlg::FillMaterials()
{
    AddColumns(m_listMaterials,
               {{2739, "Material no", LVCFMT_LEFT, 150}, {2740, "Material", LVCFMT_LEFT, 150},
                {2741, "Quality of material", LVCFMT_LEFT, 150}, {2742, "Standard", LVCFMT_LEFT, 100},
                {2743, "Name", LVCFMT_LEFT, 100}, {2744, "Young's-m [kN/m3]", LVCFMT_RIGHT, 100},
                {2745, "Shear-m [kN/m2]", LVCFMT_RIGHT, 100}, {2746, "AlphaT [1/K]", LVCFMT_RIGHT, 80},
                {2747, "Gamma [kN/m3]", LVCFMT_RIGHT, 100}});
    for (int i = 0; i < static_cast<int>(m_pSystem->GetMaterialCount()); ++i)
    {
        const IQMaterial* m = m_pSystem->GetMaterial(i);
        // The material number is the zero-based id plus one: id 0 is listed as material 1.
        AddRow(m_listMaterials, i,
               {Num(m->GetID() + 1), m->GetName(), m->GetQuality(), m->GetNormClass(), m->GetNormName(),
                CString::Formatted("%5.3f", m->GetE()), CString::Formatted("%5.3f", m->GetG()),
                CString::Formatted("%5.3f", m->GetAlphaT()), CString::Formatted("%5.3f", m->GetGamma())});
    }
}

void CSysInfoDlg::FillSections()
{
    AddColumns(m_listSections,
               {{2748, "Profil no", LVCFMT_LEFT, 100}, {2749, "Type of x-section", LVCFMT_LEFT, 120},
                {2750, "Name", LVCFMT_LEFT, 100}, {2751, "A [cm2]", LVCFMT_RIGHT, 50},
                {2752, "Iy [cm4]", LVCFMT_RIGHT, 50}, {2753, "Angle [°]", LVCFMT_RIGHT, 70}});
    for (int i = 0; i < static_cast<int>(m_pSystem->GetCrossSectionCount()); ++i)
    {
        const IQCrossSection* s = m_pSystem->GetCrossSection(i);
        // A and Iy are converted to the header units: A × 1e4 gives cm² and Iy × 1e8 gives cm⁴.
        // For example, A 0.0012 becomes "12.000" and Iy 8.36e-5 becomes "8360.000".
        AddRow(m_listSections, i,
               {Num(s->GetID() + 1), s->GetProfileClass(), s->GetProfileName(),
                CString::Formatted("%5.3f", s->GetA() * 1e4), CString::Formatted("%5.3f", s->GetIy() * 1e8),
                CString::Formatted("%5.3f", RadToDeg(s->GetAngle()))});
    }
}

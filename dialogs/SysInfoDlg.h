#pragma once
// CSysInfoDlg: the whole structure for inspection, the numbers of its
// objects, its constrained and free degrees of freedom, and one table each
// of nodes, members, supports, linkages, materials and cross-sections. It
// changes nothing.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class IQSystem;

constexpr UINT IDD_SYS_INFO = 136;
constexpr int IDC_INFO_NODES = 1013;
constexpr int IDC_INFO_MEMBERS = 1016;
constexpr int IDC_INFO_DOFS = 1019;
constexpr int IDC_INFO_SUPPORTS = 1014;
constexpr int IDC_INFO_LINKAGES = 1017;
constexpr int IDC_INFO_MATERIALS = 1015;
constexpr int IDC_INFO_SECTIONS = 1018;
constexpr int IDC_INFO_NODE_LIST = 1006;
constexpr int IDC_INFO_MEMBER_LIST = 1007;
constexpr int IDC_INFO_SUPPORT_LIST = 1008;
constexpr int IDC_INFO_LINKAGE_LIST = 1009;
constexpr int IDC_INFO_MATERIAL_LIST = 1010;
constexpr int IDC_INFO_SECTION_LIST = 1011;

// Shown when the degrees of freedom of the structure cannot be numbered.
constexpr UINT IDS_SYS_DOF_FAILED = 3461;

class CSysInfoDlg : public CDialog
{
public:
    CSysInfoDlg(IQSystem* system, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CListCtrl m_listSupports;
    CListCtrl m_listNodes;
    CListCtrl m_listMembers;
    CListCtrl m_listMaterials;
    CListCtrl m_listLinkages;
    CListCtrl m_listSections;
    unsigned long m_nSections = 0;
    unsigned long m_nLinkages = 0;
    unsigned long m_nMaterials = 0;
    unsigned long m_nMembers = 0;
    unsigned long m_nNodes = 0;
    unsigned long m_nSupports = 0;
    CString m_strDofs; // "constrained / free", empty when not numbered
    IQSystem* m_pSystem = nullptr;

private:
    void FillNodes();
    void FillMembers();
    void FillLinkages();
    void FillSupports();
    void FillMaterials();
    void FillSections();
};

#pragma once
// Small dialogs on nodes and on the structure as a whole: a node's name and
// coordinates (absolute or relative to a reference node), the displacement
// of the selected nodes, the structure's name, and the new width and height
// to which the structure is scaled.

#include "platform/ui/Dialog.h"

class CSystem;

constexpr UINT IDD_NODE_PROP = 382;
constexpr int IDC_NODE_NAME = 1044;
constexpr int IDC_NODE_X = 1155;
constexpr int IDC_NODE_Z = 1156;
constexpr int IDC_NODE_ABSOLUTE = 1207;
constexpr int IDC_NODE_RELATIVE = 1365;
constexpr int IDC_NODE_REF_NAME = 1364;
constexpr int IDC_NODE_SELECT_REF = 1209;

constexpr UINT IDD_MOVE_NODES = 383;
constexpr int IDC_MOVE_DX = 1070;
constexpr int IDC_MOVE_DZ = 1072;

constexpr UINT IDD_SYS_PROP = 174;
constexpr int IDC_SYS_NAME = 1044;

constexpr UINT IDD_SYS_SCALE = 467;
constexpr int IDC_SCALE_INFO = 1604;
constexpr int IDC_SCALE_PROPORTIONAL = 1127;
constexpr int IDC_SCALE_HEIGHT = 1155;
constexpr int IDC_SCALE_WIDTH = 1366;

// "Actual Width %.3f m\nActual Height %.3f m"
constexpr UINT IDS_SCALE_INFO = 2771;

class CNode_PropDlg : public CDialog
{
public:
    explicit CNode_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bRelativeAllowed = true;
    int m_nNodeIndex = 0;      // kept for the caller
    int m_nReferenceIndex = 0; // kept for the caller
    CString m_strName;
    CString m_strReferenceName;
    double m_dX = 0.0; // shown, m
    double m_dZ = 0.0;
    int m_nMode = -1; // 0 absolute, 1 relative to the reference node
    CString m_strCaption;
    double m_dAbsX = 0.0; // the node's stored position, m
    double m_dAbsZ = 0.0;
    double m_dRefX = 0.0; // the reference node's position, m
    double m_dRefZ = 0.0;

private:
    void OnAbsolute();
    void OnRelative();
    void OnSelectReference();
    void EnableReference(bool enable);
};

class CMoveNodes_Dlg : public CDialog
{
public:
    explicit CMoveNodes_Dlg(CWnd* parent = nullptr) : CDialog(IDD_MOVE_NODES, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dX = 0.0;
    double m_dZ = 0.0;
};

class CSys_PropDlg : public CDialog
{
public:
    explicit CSys_PropDlg(CWnd* parent = nullptr) : CDialog(IDD_SYS_PROP, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bIgnore = false; // set and read by the caller only
    CString m_strName;
};

class CSysScaleDlg : public CDialog
{
public:
    explicit CSysScaleDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dWidth = 0.0; // current extent, m; set by the caller
    double m_dHeight = 0.0;
    CString m_strInfo;
    int m_bProportional = 0;
    double m_dNewHeight = 0.0;
    double m_dNewWidth = 0.0;

private:
    void OnHeightKillFocus();
    void OnWidthKillFocus();
    // Set while OK checks the values: a new width or height must stay
    // positive wherever the structure has an extent to scale.
    bool m_bChecking = false;
};

// Extent of the structure's nodes (0 for an empty structure).
void StructureExtent(const CSystem& sys, double& width, double& height);
// Multiplies every node's x by newWidth / width and z by newHeight / height
// about the origin, member loads following their members' new lengths; a
// direction of extent below 2^-52 keeps the factor 1.
void ScaleStructure(CSystem& sys, double width, double height, double newWidth, double newHeight);
// The document's "Resize Structure": shows the scaling dialog for the
// structure's extent and scales it after OK; true when it was scaled.
bool RunSysScaleDialog(CSystem& sys, CWnd* parent = nullptr);

#pragma once
// Three small dialogs of the graphic view's member modes: the number of
// parts the split mode divides a clicked member into, the first-order
// stiffness matrix of one member (local and global), and the prefix and
// start number with which the rename mode names the members clicked next.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class IQMember;

constexpr UINT IDD_MEMBER_SPLIT = 377;
constexpr int IDC_MEMBER_SPLIT_PARTS = 1345;

constexpr UINT IDD_MEMBER_STIFF = 538;
constexpr int IDC_MEMBER_STIFF_NUMBER = 1333;
constexpr int IDC_MEMBER_STIFF_NAME = 1334;
constexpr int IDC_MEMBER_STIFF_LENGTH = 1335;
constexpr int IDC_MEMBER_STIFF_ANGLE = 1336;
constexpr int IDC_MEMBER_STIFF_LOCAL = 1727;
constexpr int IDC_MEMBER_STIFF_GLOBAL = 1728;

constexpr UINT IDD_RENAME_MEMBER = 570;
constexpr int IDC_RENAME_PREFIX = 1808;
constexpr int IDC_RENAME_START = 1809;

// Shown when the member's stiffness cannot be computed (its relation is
// invalid or its foundation solution asks for a finer division).
constexpr UINT IDS_MEMBER_STIFF_FAILED = 3460;

class CMemberSplit_PropDlg : public CDialog
{
public:
    explicit CMemberSplit_PropDlg(CWnd* parent = nullptr) : CDialog(IDD_MEMBER_SPLIT, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    // 1 to 1000 after OK; the caller sets the number it remembers.
    int m_nSubdivisions = 0;
};

class CMemberStiffDlg : public CDialog
{
public:
    explicit CMemberStiffDlg(CWnd* parent = nullptr) : CDialog(IDD_MEMBER_STIFF, parent) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    IQMember* m_pMember = nullptr; // set by the caller
    CListCtrl m_listLocal;
    CListCtrl m_listGlobal;
    double m_dAngle = 0.0;  // degrees
    double m_dLength = 0.0; // m
    CString m_strName;
    UINT m_nNumber = 0; // one-based

private:
    // Fills both lists; false (lists left empty) when the member's stiffness
    // cannot be computed.
    bool FillMatrices();
};

class CRenameMember_Dlg : public CDialog
{
public:
    explicit CRenameMember_Dlg(CWnd* parent = nullptr) : CDialog(IDD_RENAME_MEMBER, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strPrefix;
    int m_nStartNumber = 0;
};

#pragma once
// Restraints of a support, of several selected supports, and of the half
// hinges the graphic view places next: per degree of freedom (X, Z, PhiY)
// a check box "constrained", a spring stiffness that applies only while the
// box is clear, and the angle of the restraint directions in degrees. The
// callers turn each degree of freedom into a restraint kind with
// RestraintKindFromDialog.

#include "model/SupportRestraintKind.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_SUPPORT_PROP = 179;
constexpr UINT IDD_SUPPORT_MULTI_PROP = 180;
constexpr UINT IDD_NEXT_LINKAGE_PROP = 376;

constexpr int IDC_SUPPORT_NAME = 1044;
constexpr int IDC_SUPPORT_NODE = 1030;
constexpr int IDC_SUPPORT_NODE_X = 1031;
constexpr int IDC_SUPPORT_NODE_Z = 1032;
constexpr int IDC_SUPPORT_FIX_X = 1048;
constexpr int IDC_SUPPORT_FIX_Z = 1049;
constexpr int IDC_SUPPORT_FIX_PHI = 1050;
constexpr int IDC_SUPPORT_SPRING_X = 1051;
constexpr int IDC_SUPPORT_SPRING_Z = 1052;
constexpr int IDC_SUPPORT_SPRING_PHI = 1053;
constexpr int IDC_SUPPORT_ANGLE = 1054;
constexpr int IDC_SUPPORT_ICON_X = 1055;
constexpr int IDC_SUPPORT_LABEL_X = 1056;
constexpr int IDC_SUPPORT_UNIT_X = 1057;
constexpr int IDC_SUPPORT_ICON_Z = 1058;
constexpr int IDC_SUPPORT_LABEL_Z = 1059;
constexpr int IDC_SUPPORT_UNIT_Z = 1060;
constexpr int IDC_SUPPORT_ICON_PHI = 1061;
constexpr int IDC_SUPPORT_LABEL_PHI = 1062;
constexpr int IDC_SUPPORT_UNIT_PHI = 1063;

// The kind a degree of freedom takes from the dialog: checked is fixed (1);
// clear is a spring (2) with a stiffness other than 0, else free (0); the
// state "differs" (2) of the several-supports dialog keeps `current`.
SupportRestraintKind RestraintKindFromDialog(int check, double spring, SupportRestraintKind current);

// The common behaviour: a checked (or differing) degree of freedom disables
// its spring edit, icon, label and unit; the icons are drawn springs (with
// a hinge circle for half hinges). A spring below 0 would make the
// structure's stiffness indefinite: it is refused for every degree of
// freedom whose box is clear.
class CSupportDlgBase : public CDialog
{
public:
    BOOL OnInitDialog() override;

protected:
    CSupportDlgBase(UINT templateId, bool hinge, CWnd* parent);
    // Refuses a negative spring where the degree of freedom is clear.
    void CheckSprings(CDataExchange* pDX, int checkPhi, int checkX, int checkZ, double& springPhi, double& springX,
                      double& springZ);

private:
    void UpdateSpring(int checkId);
    bool m_bHinge;
};

class CSupport_PropDlg : public CSupportDlgBase
{
public:
    explicit CSupport_PropDlg(CWnd* parent = nullptr) : CSupportDlgBase(IDD_SUPPORT_PROP, false, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nRotation = 0;
    int m_nX = 0;
    int m_nZ = 0;
    double m_dAngle = 0.0; // degrees
    CString m_strName;
    CString m_strNode;
    CString m_strNodeX; // "%5.2f m", display only
    CString m_strNodeZ;
    double m_dSpringPhi = 0.0; // kNm/rad
    double m_dSpringX = 0.0;   // kN/m
    double m_dSpringZ = 0.0;   // kN/m
};

class CSupport_MultiPropDlg : public CSupportDlgBase
{
public:
    explicit CSupport_MultiPropDlg(CWnd* parent = nullptr) : CSupportDlgBase(IDD_SUPPORT_MULTI_PROP, false, parent)
    {
    }
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dAngle = 0.0;
    double m_dSpringPhi = 0.0;
    double m_dSpringX = 0.0;
    double m_dSpringZ = 0.0;
    CString m_strNames; // each selected support's name followed by " "
    int m_nRotation = 0; // 0 clear, 1 checked, 2 differs
    int m_nX = 0;
    int m_nZ = 0;
};

class CNextLinkage_PropDlg : public CSupportDlgBase
{
public:
    explicit CNextLinkage_PropDlg(CWnd* parent = nullptr) : CSupportDlgBase(IDD_NEXT_LINKAGE_PROP, true, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nRotation = 0;
    int m_nX = 0;
    int m_nZ = 0;
    double m_dAngle = 0.0;
    double m_dSpringPhi = 0.0;
    double m_dSpringX = 0.0;
    double m_dSpringZ = 0.0;
};

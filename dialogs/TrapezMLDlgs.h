#pragma once
// Dialogs of the trapezoidal distributed member loads, for one load and for
// several selected loads, in three variants by the load's direction: global,
// local and projected. The variants differ only in template, picture, error
// string and (projected, several loads) the control of the names; one class
// of each kind does the work.
//
// Geometry along the member: the load starts at dL from the start node,
// rises over a from 0 to p1 (m1), runs over b from p1 to p2 (m1 to m2) and
// falls over c to 0. Alpha, the direction, is in degrees here; the caller
// converts from and to the radians the load stores.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_LTRAPEZML_PROP = 260;
constexpr UINT IDD_GTRAPEZML_PROP = 261;
constexpr UINT IDD_PTRAPEZML_PROP = 262;
constexpr UINT IDD_LTRAPEZML_MULTI_PROP = 263;
constexpr UINT IDD_GTRAPEZML_MULTI_PROP = 264;
constexpr UINT IDD_PTRAPEZML_MULTI_PROP = 265;

constexpr UINT IDS_TRAPEZ_INPUT_ERROR = 2488;       // "Input error:\n%s"
constexpr UINT IDS_TRAPEZ_LOCAL_INPUT_ERROR = 2489;

constexpr int IDC_TRAPEZ_NAME = 1044;
constexpr int IDC_TRAPEZ_MEMBER = 1068;
constexpr int IDC_TRAPEZ_LENGTH = 1030;
constexpr int IDC_TRAPEZ_DL = 1069;
constexpr int IDC_TRAPEZ_A = 1142;
constexpr int IDC_TRAPEZ_B = 1137;
constexpr int IDC_TRAPEZ_C = 1071;
constexpr int IDC_TRAPEZ_ALPHA = 1076;
constexpr int IDC_TRAPEZ_P1 = 1139;
constexpr int IDC_TRAPEZ_P2 = 1075;
constexpr int IDC_TRAPEZ_M1 = 1077;
constexpr int IDC_TRAPEZ_M2 = 1078;
constexpr int IDC_TRAPEZ_UNIFORM = 1211;    // shape 0
constexpr int IDC_TRAPEZ_FALLING = 1210;    // shape 1
constexpr int IDC_TRAPEZ_RISING = 1209;     // shape 2
constexpr int IDC_TRAPEZ_TRAPEZOID = 1383;  // shape 3
constexpr int IDC_TRAPEZ_GENERAL = 1212;    // shape 4
constexpr int IDC_TRAPEZ_REST_A = 1216;
constexpr int IDC_TRAPEZ_REST_B = 1213;
constexpr int IDC_TRAPEZ_REST_C = 1214;
constexpr int IDC_TRAPEZ_COUPLE_AC = 1215;
constexpr int IDC_TRAPEZ_COUPLE_P = 1145;
constexpr int IDC_TRAPEZ_COUPLE_M = 1146;
constexpr int IDC_TRAPEZ_NAMES = 1074;       // several loads; 1044 in the projected variant

// A load may end this far beyond the member end.
constexpr double kTrapezOverrunTolerance = 1e-5;

// The text of the geometry check of OK: the violations, "dL < 0, a < 0 !",
// or empty when the lengths fit on the member.
CString TrapezGeometryErrors(double length, double dL, double a, double b, double c);

class CTrapezML_PropDlg : public CDialog
{
public:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    double m_dAlpha = 0.0; // degrees
    double m_dDL = 0.0;
    double m_dP1 = 0.0;    // kN/m
    double m_dP2 = 0.0;
    double m_dM1 = 0.0;    // kNm/m
    double m_dM2 = 0.0;
    CString m_strMember;
    double m_dLength = 0.0;
    CString m_strName;
    double m_dA = 0.0;
    double m_dB = 0.0;
    double m_dC = 0.0;
    int m_nShape = 4;      // 0 uniform, 1 falling, 2 rising, 3 trapezoid over the member, 4 general
    bool m_bCoupleAC = false;
    bool m_bCoupleP = false;
    bool m_bCoupleM = false;

protected:
    CTrapezML_PropDlg(UINT templateId, UINT errorStringId, CWnd* parent);

private:
    enum Field { kDL, kA, kB, kC, kAlpha, kP1, kP2, kM1, kM2, kFieldCount };
    // Exchanges the member name, L and the load name and, of the nine
    // values, only those in `fields`.
    bool ExchangeOnly(BOOL save, std::initializer_list<Field> fields);
    void UpdateShapeControls();
    void OnShape(int shape);
    void OnRestA();
    void OnRestB();
    void OnRestC();
    void OnCoupleAC();
    void OnCoupleP();
    void OnCoupleM();
    void Mirror(int from, int to, bool coupled);

    UINT m_errorStringId;
    bool m_bSuppress[kFieldCount] = {};
};

class CGTrapezML_PropDlg : public CTrapezML_PropDlg
{
public:
    explicit CGTrapezML_PropDlg(CWnd* parent = nullptr)
        : CTrapezML_PropDlg(IDD_GTRAPEZML_PROP, IDS_TRAPEZ_INPUT_ERROR, parent)
    {
    }
};

class CLTrapezML_PropDlg : public CTrapezML_PropDlg
{
public:
    explicit CLTrapezML_PropDlg(CWnd* parent = nullptr)
        : CTrapezML_PropDlg(IDD_LTRAPEZML_PROP, IDS_TRAPEZ_LOCAL_INPUT_ERROR, parent)
    {
    }
};

class CPTrapezML_PropDlg : public CTrapezML_PropDlg
{
public:
    explicit CPTrapezML_PropDlg(CWnd* parent = nullptr)
        : CTrapezML_PropDlg(IDD_PTRAPEZML_PROP, IDS_TRAPEZ_INPUT_ERROR, parent)
    {
    }
};

class CTrapezML_MultiPropDlg : public CDialog
{
public:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bAlphaValid = true;
    bool m_bP1Valid = true;
    bool m_bP2Valid = true;
    bool m_bM1Valid = true;
    bool m_bM2Valid = true;
    bool m_bCoupleP = false;
    bool m_bCoupleM = false;
    double m_dAlpha = 0.0;
    double m_dP1 = 0.0;
    double m_dP2 = 0.0;
    double m_dM1 = 0.0;
    double m_dM2 = 0.0;
    CString m_strNames;

protected:
    CTrapezML_MultiPropDlg(UINT templateId, int namesId, CWnd* parent);

private:
    void MirrorCoupled(int from, int to, bool coupled);
    int m_namesId;
};

class CGTrapezML_MultiPropDlg : public CTrapezML_MultiPropDlg
{
public:
    explicit CGTrapezML_MultiPropDlg(CWnd* parent = nullptr)
        : CTrapezML_MultiPropDlg(IDD_GTRAPEZML_MULTI_PROP, IDC_TRAPEZ_NAMES, parent)
    {
    }
};

class CLTrapezML_MultiPropDlg : public CTrapezML_MultiPropDlg
{
public:
    explicit CLTrapezML_MultiPropDlg(CWnd* parent = nullptr)
        : CTrapezML_MultiPropDlg(IDD_LTRAPEZML_MULTI_PROP, IDC_TRAPEZ_NAMES, parent)
    {
    }
};

class CPTrapezML_MultiPropDlg : public CTrapezML_MultiPropDlg
{
public:
    explicit CPTrapezML_MultiPropDlg(CWnd* parent = nullptr)
        : CTrapezML_MultiPropDlg(IDD_PTRAPEZML_MULTI_PROP, IDC_TRAPEZ_NAME, parent)
    {
    }
};

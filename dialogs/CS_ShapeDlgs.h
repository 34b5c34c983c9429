#pragma once
// The nine parametric section dialogs: I, U, the two T-beams (in cm and in
// mm), L, hollow and solid circle, hollow and solid rectangle. Each gives
// its inputs, shown fields, formulas and checks to CCS_ShapeDlg.

#include "dialogs/CS_ShapeDlg.h"

#include <memory>

// Inputs of the I, U, L, RH and RV dialogs.
constexpr int IDC_CS_IN_B = 1121;
constexpr int IDC_CS_IN_H = 1122;
constexpr int IDC_CS_IN_TF = 1123;
constexpr int IDC_CS_IN_TW = 1124;
// Inputs of the circles (the hollow circle's t is IDC_CS_IN_TF).
constexpr int IDC_CS_IN_D = 1128;
// Inputs of the T-beams and their shown dimensions.
constexpr int IDC_CS_IN_HO = 1050;
constexpr int IDC_CS_IN_HU = 1051;
constexpr int IDC_CS_IN_BO = 1052;
constexpr int IDC_CS_IN_BU = 1053;
constexpr int IDC_CS_SHOW_HO = 1040;
constexpr int IDC_CS_SHOW_HU = 1041;
constexpr int IDC_CS_SHOW_BO = 1042;
constexpr int IDC_CS_SHOW_BU = 1046;

// Dimensions b, h, tf, tw with the shown Height, Width, web, flange and
// reduced height: the shared shape of the I, U and RH dialogs.
class CCS_BoxDlg : public CCS_ShapeDlg
{
public:
    using CCS_ShapeDlg::CCS_ShapeDlg;
    void Prefill(const SSectionValues& v) override;

    double m_b = 0.0, m_h = 0.0, m_tf = 0.0, m_tw = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0, m_dWeb = 0.0, m_dFlange = 0.0, m_dReduced = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    void CopyShownToInputs() override;
    void SetShown();
};

class CCS_I_Dlg : public CCS_BoxDlg
{
public:
    explicit CCS_I_Dlg(CWnd* parent = nullptr);
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

protected:
    std::vector<std::pair<int, double>> ShownValues() const override;
};

class CCS_U_Dlg : public CCS_BoxDlg
{
public:
    explicit CCS_U_Dlg(CWnd* parent = nullptr);
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

protected:
    std::vector<std::pair<int, double>> ShownValues() const override;
};

class CCS_RH_Dlg : public CCS_BoxDlg
{
public:
    explicit CCS_RH_Dlg(CWnd* parent = nullptr);
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

protected:
    std::vector<std::pair<int, double>> ShownValues() const override;
};

class CCS_L_Dlg : public CCS_ShapeDlg
{
public:
    explicit CCS_L_Dlg(CWnd* parent = nullptr);
    void Prefill(const SSectionValues& v) override;
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

    double m_b = 0.0, m_h = 0.0, m_tf = 0.0, m_tw = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0, m_dWeb = 0.0, m_dFlange = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    std::vector<std::pair<int, double>> ShownValues() const override;
    void CopyShownToInputs() override;
};

// The T-beam: `centimetres` true for the kind T (inputs in cm), false for
// the welded T of kind TW (inputs in mm).
class CCS_TBeamDlg : public CCS_ShapeDlg
{
public:
    CCS_TBeamDlg(UINT templateId, int kind, CWnd* parent);
    void Prefill(const SSectionValues& v) override;
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

    double m_bo = 0.0, m_bu = 0.0, m_ho = 0.0, m_hu = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0, m_dHo = 0.0, m_dHu = 0.0, m_dBo = 0.0, m_dBu = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    std::vector<std::pair<int, double>> ShownValues() const override;
    void CopyShownToInputs() override;
};

class CCS_T_Dlg : public CCS_TBeamDlg
{
public:
    explicit CCS_T_Dlg(CWnd* parent = nullptr);
};

class CCS_TW_Dlg : public CCS_TBeamDlg
{
public:
    explicit CCS_TW_Dlg(CWnd* parent = nullptr);
};

class CCS_KH_Dlg : public CCS_ShapeDlg
{
public:
    explicit CCS_KH_Dlg(CWnd* parent = nullptr);
    void Prefill(const SSectionValues& v) override;
    void Calculate() override;
    bool CheckDimensions() override;
    void TakeResult(SSectionValues& v) const override;

    double m_D = 0.0, m_t = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0, m_dThickness = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    std::vector<std::pair<int, double>> ShownValues() const override;
    void CopyShownToInputs() override;
};

class CCS_KV_Dlg : public CCS_ShapeDlg
{
public:
    explicit CCS_KV_Dlg(CWnd* parent = nullptr);
    void Prefill(const SSectionValues& v) override;
    void Calculate() override;
    bool CheckDimensions() override { return true; }
    void TakeResult(SSectionValues& v) const override;

    double m_D = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    std::vector<std::pair<int, double>> ShownValues() const override;
    void CopyShownToInputs() override;
};

// Its messages are fixed German texts in every language.
class CCS_RV_Dlg : public CCS_ShapeDlg
{
public:
    explicit CCS_RV_Dlg(CWnd* parent = nullptr);
    void Prefill(const SSectionValues& v) override;
    void Calculate() override;
    bool CheckDimensions() override { return true; }
    void TakeResult(SSectionValues& v) const override;

    double m_b = 0.0, m_h = 0.0;
    double m_dHeight = 0.0, m_dWidth = 0.0;

protected:
    std::vector<SField> Inputs() override;
    std::vector<SField> ShownDimensions() override;
    std::vector<std::pair<int, double>> ShownValues() const override;
    void CopyShownToInputs() override;
    void ShowEnterName() override;
    bool AskOverwrite() override;
    void ShowWriteError() override;
};

// The dialog of a kind (nullptr for a kind without one).
std::unique_ptr<CCS_ShapeDlg> MakeShapeDialog(int kind, CWnd* parent = nullptr);

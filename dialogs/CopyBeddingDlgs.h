#pragma once
// Options of the copy mode (turn of the copy, merging its nodes with the
// structure) and the elastic foundation of a member: bedding modulus and
// width of influence per direction (x, z, rotation) at the member start and
// end, with a link that keeps the end equal to the start.

#include "platform/ui/Dialog.h"

constexpr UINT IDD_SYSTEM_COPY = 574;
constexpr int IDC_COPY_ANGLE = 1829;
constexpr int IDC_COPY_MERGE = 1828;

constexpr UINT IDD_MEMBER_BEDDING = 573;
constexpr int IDC_BED_START_X = 1815;
constexpr int IDC_BED_START_Z = 1816;
constexpr int IDC_BED_START_PHI = 1817;
constexpr int IDC_BED_WIDTH_START_X = 1818;
constexpr int IDC_BED_WIDTH_START_Z = 1819;
constexpr int IDC_BED_WIDTH_START_PHI = 1820;
constexpr int IDC_BED_END_X = 1821;
constexpr int IDC_BED_END_Z = 1822;
constexpr int IDC_BED_END_PHI = 1823;
constexpr int IDC_BED_WIDTH_END_X = 1824;
constexpr int IDC_BED_WIDTH_END_Z = 1825;
constexpr int IDC_BED_WIDTH_END_PHI = 1826;
constexpr int IDC_BED_LINK = 1827;

class CSystemCopy_Dlg : public CDialog
{
public:
    explicit CSystemCopy_Dlg(CWnd* parent = nullptr) : CDialog(IDD_SYSTEM_COPY, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nMerge = 0;
    double m_dAngle = 0.0; // degrees
};

class CMemberBettung_Dlg : public CDialog
{
public:
    // The values in the order of the fields: start moduli x, z, phi; end
    // moduli; end widths; start widths.
    enum
    {
        START_X, START_Z, START_PHI, END_X, END_Z, END_PHI,
        WIDTH_END_X, WIDTH_END_Z, WIDTH_END_PHI, WIDTH_START_X, WIDTH_START_Z, WIDTH_START_PHI,
        COUNT
    };

    explicit CMemberBettung_Dlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dValue[COUNT] = {};  // moduli kN/m³, widths m
    bool m_bTake[COUNT] = {true, true, true, true, true, true, true, true, true, true, true, true};
    bool m_bLinked = false;

private:
    void OnLink();
    void OnStartKillFocus(int value);
    void ShowLink();
    void CopyToEnd(int start, int end);
};

#pragma once
// CDesignSPG_Dlg: names, for each of six design combinations, the
// superposition group that stands for it, and whether the tree shows only
// the design-relevant groups. Every list holds the structure's groups in
// their order and "keine Auswahl" last; an index the structure holds that
// names no group selects "keine Auswahl", which is stored as -1.

#include "platform/ui/Dialog.h"

class CSystem;
class CTKDoc;

constexpr UINT IDD_DESIGN_SPG = 581;
constexpr int IDC_SPG_ULS_TOTAL = 1891;
constexpr int IDC_SPG_ULS_EC5_TOTAL = 1048;
constexpr int IDC_SPG_SLS_CHAR_NO_PERM = 1049;
constexpr int IDC_SPG_SLS_CHAR = 1050;
constexpr int IDC_SPG_SLS_FREQUENT = 1051;
constexpr int IDC_SPG_SLS_QUASI_PERM = 1052;
constexpr int IDC_SPG_SHOW_DESIGN = 1892;

class CDesignSPG_Dlg : public CDialog
{
public:
    explicit CDesignSPG_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Set by the caller before DoModal.
    CSystem* m_pSystem = nullptr;
    // The state of the check box: the setting "ShowDesignSPG" going in and out.
    int m_nShowDesignSPG = 0;
    // The selected index of each list, in the order of the lists' ids above.
    int m_nSelection[6] = {0, -1, -1, -1, -1, -1};

    // Stores the six selections in the structure (an index that names no
    // group as -1).
    void StoreSelections() const;
};

// The document command: shows the dialog for the document's structure with
// the check box from `showDesignSPG`. After OK the selections are stored,
// `showDesignSPG` takes the check box, the document takes one undo step and
// true is returned; after Cancel nothing changes.
bool RunDesignSPGDialog(CTKDoc& doc, bool& showDesignSPG, CWnd* parent = nullptr);

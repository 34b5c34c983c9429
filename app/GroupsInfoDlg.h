#pragma once
// The load case explorer: the whole tree of a structure's load organisation,
// entries of superposition groups included, for looking only. Selection and
// expansion change nothing in the model.

#include "app/TKTree.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_GROUPS_INFO = 137;
constexpr int IDC_GROUPS_TREE = 1020;

class CGroupsInfoDlg : public CDialog
{
public:
    explicit CGroupsInfoDlg(CSystem* system, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CTKTree& GetTree() { return m_tree; }

private:
    CTKTree m_tree;
    CSystem* m_system;
};

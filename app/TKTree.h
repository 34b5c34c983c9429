#pragma once
// CTKTree: the tree of load cases and groups inside dialogs. It shows the
// load-case groups of a structure with their load cases and the
// superposition groups, optionally with their entries followed down through
// every level of nesting. Every item carries a record (STreeInfo) that names
// the model object it stands for, so that the owning dialog can turn the
// selection back into model indexes and can ask for the item of a record.
//
// The content is a snapshot of the structure taken by Fill; it is not
// refreshed while the dialog is open. An entry's children are those of the
// very group the entry refers to, so groups of equal name are never mixed up.

#include "platform/ui/Controls.h"

#include <QHash>
#include <QSet>

class CSystem;

class CTKTree : public CTreeCtrl
{
public:
    struct STreeInfo
    {
        int kind = 0; // 0 structure, 1 load-case group, 2 superposition group,
                      // 3 superposition-group entry, 4 load-case-group entry, 5 load case
        CSystem* system = nullptr;
        int lcGroup = 0;
        int spGroup = 0;
        int loadCase = 0;
        int lcgEntry = 0;
        int spgEntry = 0;
        bool nested = false;
    };

    explicit CTKTree(CSystem* system);

    // Rebuilds all items from the structure; entries of superposition groups
    // only when `withEntries`. The root is left closed.
    void Fill(bool withEntries);
    // Selects the item of the record (first level only), else the root, and
    // scrolls it into view.
    void SelectItem(STreeInfo info);
    // Copies the record of the selected item into `out` (untouched when
    // nothing is selected) and returns it.
    STreeInfo& GetSelectedInfo(STreeInfo& out) const;
    void AddLoadCases(HTREEITEM parent, CSystem* system, int lcGroup, bool nested);
    void AddSPGroupEntries(HTREEITEM parent, CSystem* system, int spGroup, bool nested);
    HTREEITEM InsertItemWithInfo(HTREEITEM parent, const CString& text, int image, const STreeInfo& info);

    const STreeInfo* GetItemInfo(HTREEITEM item) const;
    int GetItemImage(HTREEITEM item) const { return m_itemImage.value(item, -1); }
    const STreeInfo& GetRequested() const { return m_requested; }
    const CImageList& GetImageList() const { return m_imageList; }

private:
    CSystem* m_system;
    CImageList m_imageList;
    STreeInfo m_requested;
    QHash<HTREEITEM, STreeInfo> m_itemInfo;
    QHash<HTREEITEM, int> m_itemImage;
    QSet<int> m_descent;
};

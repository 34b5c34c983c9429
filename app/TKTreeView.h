#pragma once
// CTKTreeView: the left pane of a document window, the tree of the structure,
// its load-case groups with their load cases and its superposition groups
// with their entries, followed down through every level of nesting. Selecting
// an item hands it to the frame's view manager, which has every graphic view
// show it. The tree is rebuilt from the model on every document update and
// selects again the item of the record that was current.
//
// An entry's children are found through the group the entry refers to (not
// by comparing names), so two groups of equal name cannot be confused.

#include "platform/ui/Controls.h"
#include "platform/ui/Print.h"

#include <QHash>
#include <QSet>

class CSystem;
class CTKDoc;
class CViewManager;
class QTreeWidget;

class CTKTreeView : public CTreeCtrl
{
public:
    // Kinds of items; 0 to 5 are the content types of the graphic view.
    enum ItemKind
    {
        kindSystem = 0,
        kindLCGroup = 1,
        kindSPGroup = 2,
        kindSPGEntry = 3,
        kindLCGEntry = 4,
        kindLoadCase = 5,
        kindHiddenNote = 6
    };

    struct STreeInfo
    {
        int kind = kindSystem;
        CSystem* system = nullptr;
        int lcGroup = 0;
        int spGroup = 0;
        int loadCase = 0;
        int lcgEntry = 0;
        int spgEntry = 0;
        bool nested = false;
    };

    // Print-options hook: (load case, load-case group, superposition group),
    // -1 for none. The print options dialog comes with the printing work.
    using PrintOptionsHandler = void (*)(CTKDoc* doc, int loadCase, int lcGroup, int spGroup);

    CTKTreeView();
    ~CTKTreeView() override;

    // Creates the tree control below `parent`.
    BOOL Create(QWidget* parent, UINT id);
    void SetDocument(CTKDoc* doc) { m_pDocument = doc; }
    CTKDoc* GetDocument() const { return m_pDocument; }
    void SetViewManager(CViewManager* manager) { m_pViewManager = manager; }
    // Where "ShowDesignSPG" comes from (the profile setting); unset: off.
    static void SetShowDesignSPGSource(bool (*source)());
    static void SetPrintOptionsHandler(PrintOptionsHandler handler);

    void Fill();
    void AddLoadCases(HTREEITEM parent, CSystem* system, int lcGroup, bool nested);
    void AddSPGroupEntries(HTREEITEM parent, CSystem* system, int spGroup, bool nested);
    HTREEITEM InsertItemWithInfo(HTREEITEM parent, const CString& text, int image, const STreeInfo& info);
    void ApplyStandardExpansion();

    void OnInitialUpdate();
    void OnUpdate();
    void OnSelChanged();
    void EnsureLoadCaseSelected(CSystem* system);
    void SelectSystem(CSystem* system);
    void OnPrintOptions();
    // Printing started while the tree is the active view prints what the
    // first graphic view prints.
    BOOL OnPreparePrinting(CPrintInfo* info);
    void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    void OnPrint(CDC* dc, CPrintInfo* info);
    void OnEndPrinting(CDC* dc, CPrintInfo* info);

    const STreeInfo& GetCurrent() const { return m_current; }
    STreeInfo& GetCurrentRef() { return m_current; }
    // Record and image of an item; null / -1 for an unknown item.
    const STreeInfo* GetItemInfo(HTREEITEM item) const;
    int GetItemImage(HTREEITEM item) const;
    bool IsExpanded(HTREEITEM item) const;
    QTreeWidget* GetTreeWidget() const;

    // Item texts, as the tree writes them.
    static CString LCGroupText(CSystem* system, int group);
    static CString SPGroupText(CSystem* system, int group);

    // The 25 item pictures in image order.
    const CImageList& GetImageList() const { return m_imageList; }

    // The current load-case or superposition group's combinations become the
    // load cases of a new excluding group, one undo step; nothing happens on
    // another item or when the group has too many combinations.
    static constexpr UINT kGenerateCombinationsCmd = 32956;
    void OnGenerateCombinations();

private:
    bool Matches(const STreeInfo& a, const STreeInfo& b) const;

    CViewManager* m_pViewManager = nullptr;
    CTKDoc* m_pDocument = nullptr;
    QHash<HTREEITEM, STreeInfo> m_itemInfo;
    QHash<HTREEITEM, int> m_itemImage;
    CImageList m_imageList;
    STreeInfo m_current;
    STreeInfo m_clipboard;
    // Superposition groups on the path of the entries being added.
    QSet<int> m_descent;
};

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
//
// The tree also edits the load organisation (TKTreeViewCommands.cpp): new
// groups, load cases and entries, copy and paste, delete, the properties of
// every item, the source of axial forces of the linearised second-order
// analysis and the Eurocode 0 combinations. Each command acts on the current
// record and changes the model as one undo step, or not at all. Context
// menus (right click, Insert) and the keys of the tree are in
// TKTreeViewMenus.cpp.

#include "platform/ui/Controls.h"
#include "platform/ui/Print.h"

#include "platform/core/String.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

class CSystem;
class CTKDoc;
class CViewManager;
class CAcceleratorTable;
class QPoint;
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
    static bool IsShowDesignSPG();
    static void SetPrintOptionsHandler(PrintOptionsHandler handler);
    // Where "ShowDesignSPG" is written; unset: the program's profile.
    static void SetShowDesignSPGSink(void (*sink)(bool));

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

    // --- editing (TKTreeViewCommands.cpp) ---------------------------------------
    void OnNewLCGroup();
    void OnNewSPGroup();
    void OnNewLoadCase();
    void OnNewLCGEntry();
    void OnNewSPGEntry();
    void OnEditCopy();
    void OnEditPaste();
    void OnDelete();
    void OnProperties();
    void EditSystemProperties();
    void EditLCGroupProperties();
    void EditSPGroupProperties();
    void EditSPGEntryProperties();
    void EditLCGEntryProperties();
    void EditLoadCaseProperties();
    void OnSetLinearisedNSource();
    // 0 characteristic, 1 frequent, 2 quasi-permanent, 3 characteristic
    // without permanent actions.
    void ToggleDesignCombination(int code);

    // --- menus and keys (TKTreeViewMenus.cpp) ----------------------------------------
    // A right click at `pos` (viewport pixels of the tree): opens the menu of
    // the item whose icon or label lies there; false when there is none.
    bool OnRClick(const QPoint& pos);
    void ShowSystemMenu(const STreeInfo& info, const QPoint& at);
    void ShowLCGroupMenu(const STreeInfo& info, const QPoint& at);
    void ShowSPGroupMenu(const STreeInfo& info, const QPoint& at);
    void ShowSPGEntryMenu(const STreeInfo& info, const QPoint& at);
    void ShowLCGEntryMenu(const STreeInfo& info, const QPoint& at);
    void ShowLoadCaseMenu(const STreeInfo& info, const QPoint& at);
    void ShowHiddenGroupsMenu(const STreeInfo& info, const QPoint& at);
    void OnNewItem();
    void OnExpandStandard();
    void OnCollapseBranch();
    void CollapseBranch(HTREEITEM item);
    void OnShowAllGroups();
    void OnShowDesignSPG();

    const STreeInfo& GetClipboard() const { return m_clipboard; }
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
    void MapEditCommands();
    void InstallMenusAndKeys();
    // True when the record names an item that exists in its structure.
    static bool IsValid(const STreeInfo& info);
    // The name checks of a group: equal names of load-case groups (other than
    // `exceptLC`) and of superposition groups (other than `exceptSP`), then an
    // empty name; each failure is told. True when the name may be used.
    bool CheckGroupName(CSystem* system, const CString& name, int exceptLC, int exceptSP);
    bool CheckLoadCaseName(CSystem* system, int group, const CString& name, int except);
    void ShowInputError(UINT textId);
    void Checkpoint();
    void DeleteLCGroup();
    void DeleteSPGroup();
    void DeleteSPGEntry();
    void DeleteLCGEntry();
    void DeleteLoadCase();
    void TrackMenu(UINT menuId, const std::function<void(class CMenu&)>& adjust, const QPoint& at);

    CViewManager* m_pViewManager = nullptr;
    CTKDoc* m_pDocument = nullptr;
    QHash<HTREEITEM, STreeInfo> m_itemInfo;
    QHash<HTREEITEM, int> m_itemImage;
    CImageList m_imageList;
    STreeInfo m_current;
    STreeInfo m_clipboard;
    // Superposition groups on the path of the entries being added.
    QSet<int> m_descent;
    std::unique_ptr<CAcceleratorTable> m_keys;
};

// Editing the load organisation from the tree: new items through their
// dialogs, copy and paste, delete with the reselection that follows, the
// properties of each kind of item, the axial-force source and the Eurocode 0
// marks; each change one undo step, a cancelled,
// read-only or unchanged command none.

#include "app/TKTreeView.h"

#include "AppTestSupport.h"
#include "dialogs/LoadOrgDlgs.h"
#include "dialogs/NodeStructureDlgs.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "platform/ui/TestDriver.h"

#include <QWidget>

namespace
{
// Drives a CTKTreeView over a cantilever document through its command handlers, with every dialog
// and message box answered by a CUiScript. TreeObserver is registered as the document's observer,
// so each document update rebuilds the tree the way a live view would; TearDown detaches it again.
// Steps reads the document's undo-snapshot count, which lets each test check that a change adds
// exactly one step and that a refused, cancelled or unchanged command adds none. Find walks the
// tree items, and Select makes the item with a given record current and confirms it through
// GetCurrent.
class TreeObserver : public IQDocObserver
{
public:
    // Holds a reference, so the tree must outlive the observer.
    explicit TreeObserver(CTKTreeView& tree) : m_tree(tree) {}
    void OnUpdateAllViews(CTKDoc&) override
    {
        // Counts every notification the document sends.
        ++updates;
        m_tree.OnUpdate();
    }
    int updates = 0;

private:
    CTKTreeView& m_tree;
};

class TreeEditTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    CTKTreeView tree;
    // Declared after tree, so it is built from a constructed tree and destroyed before it.
    TreeObserver observer{tree};

    void SetUp() override
    {
        // The static hook is given a lambda returning false and is cleared again in TearDown, so
        // no test inherits it.
        CTKTreeView::SetShowDesignSPGSource([] { return false; });
        tree.Create(&parent, 1);
        tree.SetDocument(&d.doc);
        // The observer is attached before OnInitialUpdate, so updates made during a test reach the
        // tree.
        d.doc.SetObserver(&observer);
        tree.OnInitialUpdate();
    }
    void TearDown() override
    {
        // Detached first, so the document keeps no pointer to the observer once the members are
        // destroyed.
        d.doc.SetObserver(nullptr);
        CTKTreeView::SetShowDesignSPGSource(nullptr);
    }

    int Steps() const { return d.doc.GetUndoSnapshotCount(); }

    HTREEITEM Find(const std::function<bool(const CTKTreeView::STreeInfo&)>& pred)
    {
        // Depth first with an explicit stack; children are pushed in order, so later siblings are
        // visited first, and the first match in that order is returned, or nullptr if none
        // matches. Items without info are skipped, but their children are still searched.
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty())
        {
            HTREEITEM it = stack.back();
            stack.pop_back();
            if (const auto* info = tree.GetItemInfo(it); info && pred(*info))
                return it;
            for (HTREEITEM c = tree.GetChildItem(it); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        return nullptr;
    }
    // Makes the first-level item of the record current, as a click does.
    void Select(int kind, int a = 0, int b = 0, bool nested = false)
    {
        // Captures by value; nested must match too, and for kinds not listed, such as the
        // structure, any record of that kind matches.
        HTREEITEM item = Find([=](const CTKTreeView::STreeInfo& r) {
            if (r.kind != kind || r.nested != nested)
                return false;
            switch (kind)
            {
            case CTKTreeView::kindLCGroup: return r.lcGroup == a;
            case CTKTreeView::kindSPGroup: return r.spGroup == a;
            case CTKTreeView::kindSPGEntry: return r.spGroup == a && r.spgEntry == b;
            // For entries, a is the superposition group index and b is the entry index; for load
            // cases, a is the group index and b is the case index.
            case CTKTreeView::kindLCGEntry: return r.spGroup == a && r.lcgEntry == b;
            case CTKTreeView::kindLoadCase: return r.lcGroup == a && r.loadCase == b;
            default: return true;
            }
        });
        // A fatal assertion in a void helper returns only from the helper, and the test goes on.
        ASSERT_NE(item, nullptr);
        tree.SelectItem(item);
        ASSERT_EQ(tree.GetCurrent().kind, kind);
    }
    CLCGroup* AddGroup(const char* name, int type, int rule, std::initializer_list<const char*> cases)
    {
        // The system takes the new group and returns it; each case is then added with factor 1.0.
        CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, name, type, rule, 0, 1.0, 1.0, 1.0));
        for (const char* c : cases)
            g->AddLoadCase(new CLoadCase(&d.sys, g, c, 1.0, false, false));
        return g;
    }
    int IndexOf(CLCGroup* g) { return d.sys.FindLCGroup(g); }
    std::vector<CString> CaseNames(int group)
    {
        std::vector<CString> out;
        for (int i = 0; i < d.Group(group)->GetLoadCaseCount(); ++i)
            out.push_back(d.Group(group)->GetLoadCase(i)->GetName());
        return out;
    }
};
} // namespace

TEST_F(TreeEditTest, NewLoadCaseGroupIsOneStepWithTheClassOfItsButton)
{
    const int groups = d.sys.GetLCGroupCount();
    const int steps = Steps();
    Select(CTKTreeView::kindSystem);
    CUiScript script;
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Click(IDC_LCG_VARIABLE);
        dlg.Type(IDC_LCG_NAME, "Schnee");
        dlg.Click(IDC_LCG_KLED6); // the fifth button, "short / very short (6)"
        // A decimal comma is accepted: "0,2" is stored as 0.2.
        dlg.Type(IDC_LCG_PSI1, "0,2");
        dlg.Click(IDOK);
    });
    tree.OnNewLCGroup();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    ASSERT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups + 1);
    const CLCGroup* g = d.Group(groups);
    EXPECT_EQ(*g->GetName(), "Schnee");
    EXPECT_EQ(g->GetType(), 1);
    // The fifth button labelled (6) is stored as class 5; the variable button gives type 1.
    EXPECT_EQ(g->GetKLED(), 5);
    EXPECT_EQ(g->GetPsi1(), 0.2);
    EXPECT_EQ(Steps(), steps + 1);
    // Adding a group leaves the structure item current.
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSystem);
    HTREEITEM item = Find([groups](const auto& r) { return r.kind == 1 && r.lcGroup == groups; });
    ASSERT_NE(item, nullptr);
    // The item text shows the group's type letter, its class button label and its name.
    EXPECT_EQ(tree.GetItemText(item), "[Q] (6) Schnee");

    // Cancel: nothing.
    script.OnDialog([](CDialogDriver& dlg) { dlg.Click(IDCANCEL); });
    tree.OnNewLCGroup();
    EXPECT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups + 1);
    EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(TreeEditTest, GroupNameChecksShowTheDialogAgain)
{
    const int groups = d.sys.GetLCGroupCount();
    const CString spName = *d.sys.GetSPGroupAt(0)->GetName();
    Select(CTKTreeView::kindSystem);
    CUiScript script;
    // The first attempt reuses a superposition group's name; OK is refused with a message, and the
    // dialog comes back.
    script.OnDialog([&](CDialogDriver& dlg) {
        dlg.Type(IDC_LCG_NAME, ToQString(spName));
        dlg.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialog([&](CDialogDriver& dlg) {
        // The entered name comes back.
        EXPECT_EQ(dlg.Text(IDC_LCG_NAME), ToQString(spName));
        // An empty name is refused too; the third dialog is then cancelled, so in the end there is
        // no group and no step.
        dlg.Type(IDC_LCG_NAME, "");
        dlg.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& dlg) { dlg.Click(IDCANCEL); });
    const int steps = Steps();
    tree.OnNewLCGroup();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    EXPECT_EQ(script.Messages(), (QStringList{"Group name already used!", "No name entered!"}));
    EXPECT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups);
    EXPECT_EQ(Steps(), steps);
}

TEST_F(TreeEditTest, NewSuperpositionGroupAndEntries)
{
    Select(CTKTreeView::kindSystem);
    CUiScript script;
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_SPG_NAME, "Neu");
        // The excluding rule is stored as rule 1.
        dlg.Click(IDC_RULE_EXCLUDING);
        dlg.Click(IDOK);
    });
    tree.OnNewSPGroup();
    const int last = d.sys.GetSPGroupCount() - 1;
    ASSERT_EQ(*d.sys.GetSPGroupAt(last)->GetName(), "Neu");
    EXPECT_EQ(d.sys.GetSPGroupAt(last)->GetSuperpositionRule(), 1);

    // The first group has no group of lower index to hold.
    Select(CTKTreeView::kindSPGroup, 0);
    // With no candidate, only the message box appears, so no dialog script is queued.
    script.AnswerMessageBox(IDOK);
    tree.OnNewSPGEntry();
    // It holds both load-case groups already.
    script.AnswerMessageBox(IDOK);
    tree.OnNewLCGEntry();
    EXPECT_EQ(script.Messages(), (QStringList{"All possible superposition groups already inserted!",
                                             "All loadcasegroups already inserted!"}));

    // The new group takes the first one; the entry refers to that very group.
    Select(CTKTreeView::kindSPGroup, last);
    const int steps = Steps();
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_ENTRY_FACTOR1, "0.5");
        dlg.Click(IDOK);
    });
    tree.OnNewSPGEntry();
    ASSERT_EQ(d.sys.GetSPGroupAt(last)->GetSPGEntryCount(), 1);
    // The entry points to the existing group 0, not to a copy.
    EXPECT_EQ(d.sys.GetSPGroupAt(last)->GetSPGEntryPtr(0)->GetSPGroupPtr(), d.sys.GetSPGroupAt(0));
    EXPECT_EQ(d.sys.GetSPGroupAt(last)->GetSPGEntry(0)->GetFactor(), 0.5);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeEditTest, EntryCandidatesOfEqualNameKeepTheirGroup)
{
    // Two groups named alike: the second one chosen is the one referred to.
    CLCGroup* first = AddGroup("Wind", 1, 1, {"W1"});
    CLCGroup* second = AddGroup("Wind", 1, 1, {"W2"});
    (void)first;
    auto* sp = new CSPGroup(&d.sys, "Komb", 0);
    d.sys.AddSPGroup(sp);
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGroup, d.sys.FindSPGroup(sp));
    CUiScript script;
    script.OnDialog([](CDialogDriver& dlg) {
        // The choice is made by combo position, and the entry must point to the second group even
        // though the names are equal.
        dlg.SelectComboItem(IDC_ENTRY_GROUP, 3);
        dlg.Click(IDOK);
    });
    tree.OnNewLCGEntry();
    ASSERT_EQ(sp->GetLCGEntryCount(), 1);
    EXPECT_EQ(sp->GetLCGEntryPtr(0)->GetLCGroupPtr(), second);
}

TEST_F(TreeEditTest, PastedLoadCasesTakeTheNextFreeCopyName)
{
    // "Kopie(1) von LF 1" already exists, so the two pastes take the numbers 2 and 3.
    CLCGroup* g = AddGroup("Verkehr", 1, 0, {"LF 1", "Kopie(1) von LF 1"});
    CLCGroup* empty = AddGroup("Leer", 1, 0, {});
    g->GetLoadCasePtr(0)->SetFactor(1.5);
    // A factor of 1.5 and one tip load make it visible that the copy carries both.
    d.AddTipLoad(g->GetLoadCasePtr(0), 10.0);
    tree.OnUpdate();
    Select(CTKTreeView::kindLoadCase, IndexOf(g), 0);
    tree.OnEditCopy();
    Select(CTKTreeView::kindLCGroup, IndexOf(g));
    const int steps = Steps();
    tree.OnEditPaste();
    tree.OnEditPaste();
    EXPECT_EQ(CaseNames(IndexOf(g)),
              (std::vector<CString>{"LF 1", "Kopie(1) von LF 1", "Kopie(2) von LF 1", "Kopie(3) von LF 1"}));
    EXPECT_EQ(g->GetLoadCase(2)->GetFactor(), 1.5);
    EXPECT_EQ(g->GetLoadCase(2)->GetConNLCount(), 1);
    // Each paste is its own step.
    EXPECT_EQ(Steps(), steps + 2);
    Select(CTKTreeView::kindLCGroup, IndexOf(empty));
    tree.OnEditPaste();
    // Numbering depends on the names in the target group: the empty group starts again at 1.
    EXPECT_EQ(CaseNames(IndexOf(empty)), (std::vector<CString>{"Kopie(1) von LF 1"}));

    // A percent sign is copied as it stands.
    g->GetLoadCasePtr(1)->SetName("50% Last %s");
    tree.OnUpdate();
    Select(CTKTreeView::kindLoadCase, IndexOf(g), 1);
    tree.OnEditCopy();
    Select(CTKTreeView::kindLCGroup, IndexOf(empty));
    tree.OnEditPaste();
    EXPECT_EQ(CaseNames(IndexOf(empty)).back(), "Kopie(1) von 50% Last %s");
}

TEST_F(TreeEditTest, PasteOnTheStructureCopiesTheGroupAnEntryRefersTo)
{
    const int groups = d.sys.GetLCGroupCount();
    // The second entry of the first superposition group names the load-case group that a paste on
    // the structure copies.
    CLCGroup* target = d.sys.GetSPGroupAt(0)->GetLCGEntryPtr(1)->GetLCGroupPtr();
    Select(CTKTreeView::kindLCGEntry, 0, 1);
    tree.OnEditCopy();
    Select(CTKTreeView::kindSystem);
    tree.OnEditPaste();
    ASSERT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups + 1);
    const CLCGroup* copy = d.Group(groups);
    EXPECT_EQ(*copy->GetName(), "Kopie(1) von " + *target->GetName());
    EXPECT_EQ(copy->GetType(), target->GetType());
    EXPECT_EQ(copy->GetKLED(), target->GetKLED());
    EXPECT_EQ(copy->GetPsi0(), target->GetPsi0());
    ASSERT_EQ(copy->GetLoadCaseCount(), target->GetLoadCaseCount());
    EXPECT_EQ(copy->GetLoadCase(0)->GetName(), target->GetLoadCase(0)->GetName());

    // A superposition group: the copy refers to the same groups; the name is
    // unique among load-case and superposition groups.
    const int spGroups = d.sys.GetSPGroupCount();
    const CString spName = *d.sys.GetSPGroupAt(0)->GetName();
    // A load-case group already bears "Kopie(1) von" plus the superposition group's name, so the
    // pasted superposition group skips to Kopie(2).
    d.sys.AddLCGroup(new CLCGroup(&d.sys, "Kopie(1) von " + spName, 0, 0, 0, 1, 1, 1));
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGroup, 0);
    tree.OnEditCopy();
    Select(CTKTreeView::kindSystem);
    tree.OnEditPaste();
    ASSERT_EQ(static_cast<int>(d.sys.GetSPGroupCount()), spGroups + 1);
    const CSPGroup* sp = d.sys.GetSPGroupAt(spGroups);
    EXPECT_EQ(*sp->GetName(), "Kopie(2) von " + spName);
    ASSERT_EQ(sp->GetLCGEntryCount(), 2);
    // The copied entry refers to the same load-case group, not to a new one.
    EXPECT_EQ(sp->GetLCGEntryPtr(1)->GetLCGroupPtr(), target);
    EXPECT_EQ(sp->GetLCGEntry(1)->GetFactor1(), d.sys.GetSPGroupAt(0)->GetLCGEntry(1)->GetFactor1());
}

TEST_F(TreeEditTest, PasteThatDoesNotFitChangesNothing)
{
    // A load case is on the clipboard; of the targets below, none can take it.
    Select(CTKTreeView::kindLoadCase, 1, 0);
    tree.OnEditCopy();
    const int steps = Steps();
    // On the structure, a superposition group, an entry or a load case.
    Select(CTKTreeView::kindSystem);
    tree.OnEditPaste();
    Select(CTKTreeView::kindSPGroup, 0);
    tree.OnEditPaste();
    Select(CTKTreeView::kindLCGEntry, 0, 0);
    tree.OnEditPaste();
    Select(CTKTreeView::kindLoadCase, 1, 0);
    tree.OnEditPaste();
    EXPECT_EQ(Steps(), steps);

    // An undo removed the copied item: the record names nothing any more.
    const int groups = d.sys.GetLCGroupCount();
    Select(CTKTreeView::kindLCGroup, 1);
    tree.OnEditPaste();                    // a copy of the load case
    Select(CTKTreeView::kindLoadCase, 1, 1);
    tree.OnEditCopy();                     // copy the copy
    // After the undo, group 1 holds one case again, and the clipboard names a case that no longer
    // exists.
    d.doc.OnEditUndo();                    // and take it back
    Select(CTKTreeView::kindLCGroup, 1);
    const int before = Steps();
    EXPECT_NO_THROW(tree.OnEditPaste());
    EXPECT_EQ(Steps(), before);
    EXPECT_EQ(d.Group(1)->GetLoadCaseCount(), 1);
    EXPECT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups);
}

TEST_F(TreeEditTest, DeleteSelectsTheFollowerTheItemAboveOrTheParent)
{
    CLCGroup* g = AddGroup("Drei", 1, 0, {"A", "B", "C"});
    tree.OnUpdate();
    const int gi = IndexOf(g);
    // The index deleted, then the kind and index expected to be selected afterwards, and the case
    // names left in the group.
    struct Case
    {
        int deleted;
        int expectKind;
        int expectIndex;
        std::vector<CString> left;
    };
    // Second of three: the former third takes index 1; last of two: the new
    // last; the only one: its group.
    const Case cases[] = {
        {1, CTKTreeView::kindLoadCase, 1, {"A", "C"}},
        {1, CTKTreeView::kindLoadCase, 0, {"A"}},
        {0, CTKTreeView::kindLCGroup, gi, {}},
    };
    // The cases run in a chain on the same group: A,B,C, delete 1, gives A,C with C at index 1
    // selected; delete 1 gives A with A selected; delete 0 leaves the group selected.
    for (const Case& c : cases)
    {
        Select(CTKTreeView::kindLoadCase, gi, c.deleted);
        const int steps = Steps();
        tree.OnDelete();
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_EQ(CaseNames(gi), c.left);
        EXPECT_EQ(tree.GetCurrent().kind, c.expectKind);
        HTREEITEM selected = tree.GetSelectedItem();
        ASSERT_NE(selected, nullptr);
        const auto* info = tree.GetItemInfo(selected);
        EXPECT_EQ(info->kind, c.expectKind);
        // The index to check depends on the kind expected.
        EXPECT_EQ(c.expectKind == CTKTreeView::kindLoadCase ? info->loadCase : info->lcGroup, c.expectIndex);
    }
}

TEST_F(TreeEditTest, DeleteOfTheLastGroupEntrySelectsTheLastLoadCaseGroupEntry)
{
    auto* inner = new CSPGroup(&d.sys, "Innen", 0);
    d.sys.AddSPGroup(inner);
    auto* outer = new CSPGroup(&d.sys, "Aussen", 0);
    d.sys.AddSPGroup(outer);
    outer->AddLCGroup(1.0, 1.0, d.Group(0));
    outer->AddLCGroup(1.0, 1.0, d.Group(1));
    // inner was added before outer, so outer holds a group of lower index.
    outer->AddSPGroup(1.0, inner);
    tree.OnUpdate();
    const int oi = d.sys.FindSPGroup(outer);
    // Deleting the only superposition entry moves the selection to the last load-case group entry,
    // index 1.
    Select(CTKTreeView::kindSPGEntry, oi, 0);
    tree.OnDelete();
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindLCGEntry);
    EXPECT_EQ(tree.GetCurrent().lcgEntry, 1);
    EXPECT_EQ(tree.GetItemInfo(tree.GetSelectedItem())->lcgEntry, 1);

    // Without load-case-group entries, the group itself.
    outer->RemoveLCGEntry(1);
    outer->RemoveLCGEntry(0);
    outer->AddSPGroup(1.0, inner);
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGEntry, oi, 0);
    tree.OnDelete();
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSPGroup);
    EXPECT_EQ(tree.GetCurrent().spGroup, oi);

    // The last superposition group, then the last one of all: the last
    // load-case group.
    Select(CTKTreeView::kindSPGroup, oi);
    tree.OnDelete();
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSPGroup);
    // After outer is deleted, inner, just above it, becomes current.
    EXPECT_EQ(tree.GetCurrent().spGroup, oi - 1);
    while (d.sys.GetSPGroupCount() > 1)
        d.sys.RemoveSPGroup(1);
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGroup, 0);
    tree.OnDelete();
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindLCGroup);
    // With no superposition group left, the last load-case group is selected.
    EXPECT_EQ(tree.GetCurrent().lcGroup, static_cast<int>(d.sys.GetLCGroupCount()) - 1);
}

TEST_F(TreeEditTest, DeleteOfANestedItemChangesNothingAndKeepsTheClipboard)
{
    Select(CTKTreeView::kindLoadCase, 1, 0);
    tree.OnEditCopy();
    Select(CTKTreeView::kindLoadCase, 1, 0, true);
    const int steps = Steps();
    // A nested item cannot be deleted; no step is added, and the clipboard still holds the load
    // case.
    tree.OnDelete();
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(tree.GetClipboard().kind, CTKTreeView::kindLoadCase);

    // A real delete empties the clipboard, so Paste does nothing after it.
    Select(CTKTreeView::kindLoadCase, 0, 0);
    tree.OnDelete();
    // A real delete clears the clipboard's system pointer, so the paste below adds no step.
    EXPECT_EQ(tree.GetClipboard().system, nullptr);
    Select(CTKTreeView::kindLCGroup, 1);
    const int after = Steps();
    tree.OnEditPaste();
    EXPECT_EQ(Steps(), after);
}

TEST_F(TreeEditTest, LoadCaseGroupPropertiesTellAChangedFactor)
{
    CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, "Schnee", 1, 0, 5, 0.5, 0.2, 0.0));
    tree.OnUpdate();
    Select(CTKTreeView::kindLCGroup, IndexOf(g));
    CUiScript script;
    // Stored class 5 is the fifth button; OK without a change: no step.
    script.OnDialog([](CDialogDriver& dlg) {
        EXPECT_EQ(dlg.GetCheck(IDC_LCG_KLED6), 1);
        dlg.Click(IDOK);
    });
    int steps = Steps();
    // OK without a change adds no step.
    tree.OnProperties();
    EXPECT_EQ(Steps(), steps);

    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_LCG_PSI1, "0.3");
        dlg.Click(IDOK);
    });
    // Changing a psi value raises one message box; the OK answer lets the change through, and psi0
    // keeps 0.5.
    script.AnswerMessageBox(IDOK);
    tree.OnProperties();
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(g->GetPsi1(), 0.3);
    EXPECT_EQ(g->GetPsi0(), 0.5);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("You changed Psi-Values."));

    // A new name alone: no message.
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_LCG_NAME, "Schnee neu");
        dlg.Click(IDOK);
    });
    // A new name alone raises no message, so the count stays 1 while a second step is added.
    tree.OnProperties();
    EXPECT_EQ(*g->GetName(), "Schnee neu");
    EXPECT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeEditTest, SuperpositionGroupNamesAndReadOnlyItems)
{
    Select(CTKTreeView::kindSPGroup, 0);
    const CString own = *d.sys.GetSPGroupAt(0)->GetName();
    const CString lcName = *d.Group(0)->GetName();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& dlg) {
        // A load-case group's name is refused for a superposition group, and the dialog comes
        // back.
        dlg.Type(IDC_SPG_NAME, ToQString(lcName));
        dlg.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialog([&](CDialogDriver& dlg) {
        // Its own name is accepted; since nothing changed, no step is added.
        dlg.Type(IDC_SPG_NAME, ToQString(own));
        dlg.Click(IDOK);
    });
    const int steps = Steps();
    tree.OnProperties();
    EXPECT_EQ(script.Messages(), QStringList{"Group name already used!"});
    EXPECT_EQ(Steps(), steps); // its own name, unchanged

    // A nested load case is shown read-only; OK changes nothing.
    Select(CTKTreeView::kindLoadCase, 1, 0, true);
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_LC_NAME, "Anders");
        dlg.Click(IDOK);
    });
    tree.OnProperties();
    EXPECT_NE(d.Group(1)->GetLoadCase(0)->GetName(), "Anders");
    EXPECT_EQ(Steps(), steps);

    // A load case: factor and alternating flag, one step.
    Select(CTKTreeView::kindLoadCase, 1, 0);
    script.OnDialog([](CDialogDriver& dlg) {
        // The self-weight box is disabled in this load case's dialog.
        EXPECT_FALSE(dlg.IsEnabled(IDC_LC_SELFWEIGHT));
        dlg.Type(IDC_LC_FACTOR, "0.8");
        dlg.Click(IDC_LC_ALTERNATING);
        dlg.Click(IDOK);
    });
    tree.OnProperties();
    EXPECT_EQ(d.Group(1)->GetLoadCase(0)->GetFactor(), 0.8);
    EXPECT_TRUE(d.Group(1)->GetLoadCase(0)->IsAlternating());
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeEditTest, EntryPropertiesChangeFactorsAndGroup)
{
    Select(CTKTreeView::kindLCGEntry, 0, 0);
    CUiScript script;
    script.OnDialog([](CDialogDriver& dlg) {
        // The stored factor is shown with a decimal point.
        EXPECT_EQ(dlg.Text(IDC_ENTRY_FACTOR1), "1.35");
        dlg.Type(IDC_ENTRY_FACTOR2, "0.9");
        dlg.Click(IDOK);
    });
    const int steps = Steps();
    tree.OnProperties();
    const CLCGEntry* e = d.sys.GetSPGroupAt(0)->GetLCGEntryPtr(0);
    EXPECT_EQ(e->GetFactor2(), 0.9);
    EXPECT_EQ(e->GetLCGroupPtr(), d.Group(0));
    EXPECT_EQ(Steps(), steps + 1);
    // OK with nothing changed adds no step.
    script.OnDialog([](CDialogDriver& dlg) { dlg.Click(IDOK); });
    tree.OnProperties();
    EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(TreeEditTest, AxialForceSourceByKind)
{
    struct Case
    {
        int kind, a, b;
        bool nested;
        // The source kind and the group and case indices that the command is expected to store.
        LONG sourceKind, lcGroup, spGroup, loadCase;
    };
    const Case cases[] = {
        {CTKTreeView::kindLCGroup, 1, 0, false, 0, 1, 0, 0},
        {CTKTreeView::kindSPGroup, 0, 0, false, 1, 0, 0, 0},
        {CTKTreeView::kindLoadCase, 1, 0, false, 2, 1, 0, 0},
        {CTKTreeView::kindLoadCase, 1, 0, true, 2, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Each case starts from kind -1, so the check proves the command wrote the source.
        d.sys.GetCalcOptionsObj().SetLinearisedNSource(-1, 0, 0, 0);
        Select(c.kind, c.a, c.b, c.nested);
        const int steps = Steps();
        // The same command id in every case; a nested load case gives the same source as a plain
        // one.
        tree.OnCommand(32960, 0);
        const LINEARISED_N_SOURCE s = d.sys.GetCalcOptionsObj().GetLinearisedNSource();
        EXPECT_EQ(s.kind, c.sourceKind);
        EXPECT_EQ(s.lcGroupIndex, c.lcGroup);
        EXPECT_EQ(s.spGroupIndex, c.spGroup);
        EXPECT_EQ(s.loadCaseIndex, c.loadCase);
        EXPECT_EQ(Steps(), steps + 1);
    }
    Select(CTKTreeView::kindSystem);
    const int steps = Steps();
    // This command id adds no step when the structure is current.
    tree.OnCommand(32961, 0);
    EXPECT_EQ(Steps(), steps);
}

TEST_F(TreeEditTest, EurocodeMarksMoveAndClear)
{
    d.sys.AddSPGroup(new CSPGroup(&d.sys, "Zwei", 0));
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGroup, 0);
    // Sent on group 0, the command marks it; sent on group 1, it moves the mark there.
    tree.OnCommand(33022, 0);
    EXPECT_EQ(d.sys.GetSLSFrequentSPG(), 0);
    Select(CTKTreeView::kindSPGroup, 1);
    tree.OnCommand(33022, 0);
    EXPECT_EQ(d.sys.GetSLSFrequentSPG(), 1);
    const int steps = Steps();
    // Sent again on the group already marked, it clears the mark to -1 in one step.
    tree.OnCommand(33022, 0);
    EXPECT_EQ(d.sys.GetSLSFrequentSPG(), -1);
    EXPECT_EQ(Steps(), steps + 1);
    // This command marks group 1 for its own value, while the other mark asserted below stays -1.
    tree.OnCommand(33025, 0);
    EXPECT_EQ(d.sys.GetSLSCharacteristicNoPermSPG(), 1);
    EXPECT_EQ(d.sys.GetSLSCharacteristicSPG(), -1);
}

TEST_F(TreeEditTest, StructureNameIsNeverEmpty)
{
    Select(CTKTreeView::kindSystem);
    CUiScript script;
    script.OnDialog([](CDialogDriver& dlg) {
        // An empty name is refused with a message, and the dialog comes back for a second try.
        dlg.Type(IDC_SYS_NAME, "");
        dlg.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& dlg) {
        dlg.Type(IDC_SYS_NAME, "Halle 3");
        dlg.Click(IDOK);
    });
    const int steps = Steps();
    // The command brings up the structure's dialog that the script drives.
    tree.OnCommand(32850, 0);
    EXPECT_EQ(script.Messages(), QStringList{"No name entered!"});
    EXPECT_EQ(d.sys.GetName(), "Halle 3");
    EXPECT_EQ(Steps(), steps + 1);
    // The root item text follows the new name.
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "[S] Halle 3");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeEditTest, AGroupThatHoldsTheTargetIsNeverOffered)
{
    // A stored file may let a group hold one of a higher index.
    auto* later = new CSPGroup(&d.sys, "Später", 0);
    d.sys.AddSPGroup(later);
    // Group 0 holds later, so offering group 0 as an entry of later would make each group hold the
    // other.
    d.sys.GetSPGroupAt(0)->AddSPGroup(1.0, later);
    tree.OnUpdate();
    Select(CTKTreeView::kindSPGroup, d.sys.FindSPGroup(later));
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    const int steps = Steps();
    // With no candidate left, the only effect is a message: no entry, no step and no exception.
    EXPECT_NO_THROW(tree.OnNewSPGEntry());
    EXPECT_EQ(script.Messages(), QStringList{"All possible superposition groups already inserted!"});
    EXPECT_EQ(later->GetSPGEntryCount(), 0);
    EXPECT_EQ(Steps(), steps);
}

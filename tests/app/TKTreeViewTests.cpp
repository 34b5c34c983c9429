// The tree of the document window: items, texts, images, expansion, the
// hidden-group note, and how a selection reaches the graphic views through
// the view manager and survives the rebuild of an update.

#include "app/TKTreeView.h"

#include "AppTestSupport.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"

#include <QIcon>
#include <QImage>
#include <QTreeWidget>
#include <QWidget>

namespace
{
// Checks what the document tree view builds from a sample cantilever document: item texts and
// image indices, which groups open, the note that replaces hidden superposition groups, and how a
// selection drives the graphic views. TreeTest creates the view, registers two graphic views with
// a CViewManager and hands it the tree, so a selection in the tree reaches both views. The
// design-group display source reads g_designOnly, which a test sets before OnInitialUpdate or
// OnUpdate rebuilds the items. Print options are checked through a handler that records its last
// arguments.
bool g_designOnly = false;

// SetUp creates the tree but does not fill it; each test adds its groups first and then calls
// OnInitialUpdate.
class TreeTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    CTKTreeView tree;
    CViewManager manager;
    CTKGrView view1, view2;

    void SetUp() override
    {
        g_designOnly = false;
        CTKTreeView::SetShowDesignSPGSource([] { return g_designOnly; });
        tree.Create(&parent, 1);
        tree.SetDocument(&d.doc);
        manager.AddView(&view1);
        manager.AddView(&view2);
        manager.SetTreeView(&tree);
    }
    // Clears the static source, so later tests do not read this file's global.
    void TearDown() override { CTKTreeView::SetShowDesignSPGSource(nullptr); }

    // Items below `parent` (the top level when null) in order.
    std::vector<HTREEITEM> Children(HTREEITEM item)
    {
        std::vector<HTREEITEM> out;
        for (HTREEITEM c = item ? tree.GetChildItem(item) : tree.GetRootItem(); c; c = tree.GetNextSiblingItem(c))
            out.push_back(c);
        return out;
    }
    // Depth-first like the search in the menu tests, but built on Children; returns the first
    // match the search reaches, or nullptr.
    HTREEITEM Find(const std::function<bool(const CTKTreeView::STreeInfo&)>& pred)
    {
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty())
        {
            HTREEITEM it = stack.back();
            stack.pop_back();
            if (const auto* info = tree.GetItemInfo(it); info && pred(*info))
                return it;
            for (HTREEITEM c : Children(it))
                stack.push_back(c);
        }
        return nullptr;
    }
};
} // namespace

TEST_F(TreeTest, RootAndGroupsWithTextsAndImages)
{
    CLCGroup* g = d.Group(0);
    const int first = g->GetLoadCaseCount();
    g->AddLoadCase(new CLoadCase(&d.sys, g, "Null", 0.0, false, false));
    g->AddLoadCase(new CLoadCase(&d.sys, g, "Wechsel", 0.0, true, false));
    // Two zero-factor cases are appended after the sample's ones, the second with its first
    // boolean set, so that their images can be compared.
    tree.OnInitialUpdate();

    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), "[S] " + d.sys.GetName());
    EXPECT_EQ(tree.GetItemImage(root), 0);
    EXPECT_EQ(tree.GetSelectedItem(), root);
    // After the initial fill the root is both selected and expanded.
    EXPECT_TRUE(tree.IsExpanded(root));

    const std::vector<HTREEITEM> top = Children(root);
    ASSERT_EQ(top.size(), d.sys.GetLCGroupCount() + d.sys.GetSPGroupCount());
    EXPECT_EQ(tree.GetItemText(top[0]), CTKTreeView::LCGroupText(&d.sys, 0));
    const std::vector<HTREEITEM> cases = Children(top[0]);
    ASSERT_EQ(static_cast<int>(cases.size()), first + 2);
    EXPECT_EQ(tree.GetItemText(cases[first]), " 0.00 * Null");
    // With factor 0 the first case gets image 17, and the one with the first boolean set gets 18.
    EXPECT_EQ(tree.GetItemImage(cases[first]), 17);
    EXPECT_EQ(tree.GetItemImage(cases[first + 1]), 18);
}

// The 25 item pictures are drawn ones, all different: each pair tells the
// flag (excluding, alternating) apart, and a zero factor changes the picture.
TEST_F(TreeTest, EveryItemImageIsAPictureOfItsOwn)
{
    const CImageList& images = tree.GetImageList();
    ASSERT_EQ(images.GetImageCount(), 25);
    std::vector<QImage> pictures;
    for (int i = 0; i < 25; ++i)
    {
        SCOPED_TRACE(i);
        const QIcon icon = images.GetIcon(i);
        ASSERT_FALSE(icon.isNull());
        // Each icon is rendered at 16 by 16 and converted to ARGB32, so pixels can be compared
        // with operator== and their alpha read.
        const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(16, 16));
        // Counts pixels that are more than half opaque; requiring more than 25 of the 256 rules
        // out blank or nearly blank pictures.
        int ink = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ink += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GT(ink, 25);
        // Each image is compared with every earlier one, 300 pairs for 25 images, so any two equal
        // pictures fail.
        for (size_t j = 0; j < pictures.size(); ++j)
            EXPECT_NE(image, pictures[j]) << "same as image " << j;
        pictures.push_back(image);
    }
}

TEST_F(TreeTest, GroupTextCarriesTypeAndDurationClass)
{
    auto* g = new CLCGroup(&d.sys, "Dach", 0, 0, 0, 1, 1, 1);
    d.sys.AddLCGroup(g);
    const int i = d.sys.GetLCGroupCount() - 1;
    // The expected text holds the bracketed type, the duration class in parentheses, and then the
    // name.
    EXPECT_EQ(CTKTreeView::LCGroupText(&d.sys, i), "[G] (1) Dach");

    auto* sp = new CSPGroup(&d.sys, "Komb", 0);
    d.sys.AddSPGroup(sp);
    sp->AddLCGroup(1.35, 0.0, g);
    tree.OnInitialUpdate();
    HTREEITEM entry = Find([](const auto& r) { return r.kind == CTKTreeView::kindLCGEntry && !r.nested; });
    ASSERT_NE(entry, nullptr);
    // An entry with two factors shows both, as 1.35/0.00, before the group text, and this entry
    // has no leading padding.
    EXPECT_EQ(tree.GetItemText(entry), "1.35/0.00 * [G] Dach");
    EXPECT_EQ(tree.GetItemImage(entry), 1);
    EXPECT_FALSE(tree.IsExpanded(entry));
}

TEST_F(TreeTest, LargeGroupsAreClosed)
{
    // Groups of 20 and 21 load cases: the one with 20 must stay open and the one with 21 must be
    // closed, so the limit lies between them.
    for (int n : {20, 21})
    {
        auto* g = new CLCGroup(&d.sys, CString::Formatted("G%d", n), 1, 0, 2, 1, 1, 1);
        d.sys.AddLCGroup(g);
        for (int i = 0; i < n; ++i)
            g->AddLoadCase(new CLoadCase(&d.sys, g, CString::Formatted("L%d", i), 1.0, false, false));
    }
    tree.OnInitialUpdate();
    const int count = d.sys.GetLCGroupCount();
    // count - 2 and count - 1 are the two groups just added, the one with 20 cases and the one
    // with 21.
    HTREEITEM open = Find([count](const auto& r) { return r.kind == 1 && r.lcGroup == count - 2; });
    HTREEITEM closed = Find([count](const auto& r) { return r.kind == 1 && r.lcGroup == count - 1; });
    ASSERT_TRUE(open && closed);
    EXPECT_TRUE(tree.IsExpanded(open));
    EXPECT_FALSE(tree.IsExpanded(closed));
}

TEST_F(TreeTest, DesignSettingHidesReferencedGroupsBehindOneNote)
{
    while (d.sys.GetSPGroupCount() > 0)
        d.sys.RemoveSPGroup(d.sys.GetSPGroupCount() - 1);
    auto* a = new CSPGroup(&d.sys, "A", 0);
    auto* b = new CSPGroup(&d.sys, "B", 0);
    auto* c = new CSPGroup(&d.sys, "C", 0);
    d.sys.AddSPGroup(a);
    d.sys.AddSPGroup(b);
    d.sys.AddSPGroup(c);
    // With the design setting on, A gives way to the note while B, also referred to by C, stays
    // listed; B is the group holding the frequent mark.
    c->AddSPGroup(1.0, a);
    c->AddSPGroup(1.0, b);
    d.sys.SetSLSFrequentSPG(1);

    // Texts of the items below the root that are not load-case groups, in tree order.
    auto topTexts = [this] {
        std::vector<CString> out;
        for (HTREEITEM it : Children(tree.GetRootItem()))
            if (tree.GetItemInfo(it)->kind != CTKTreeView::kindLCGroup)
                out.push_back(tree.GetItemText(it));
        return out;
    };
    g_designOnly = true;
    tree.OnInitialUpdate();
    EXPECT_EQ(topTexts(), (std::vector<CString>{"... (Überlagerungsgruppen wurden ausgeblendet)", "[] B", "[] C"}));
    g_designOnly = false;
    // Turning the setting off and calling OnUpdate puts A back where the note was.
    tree.OnUpdate();
    EXPECT_EQ(topTexts(), (std::vector<CString>{"[] A", "[] B", "[] C"}));
}

TEST_F(TreeTest, SelectionReachesEveryViewAndSurvivesTheRebuild)
{
    auto* wind = new CLCGroup(&d.sys, "Wind", 1, 0, 3, 0.6, 0.2, 0.0);
    d.sys.AddLCGroup(wind);
    wind->AddLoadCase(new CLoadCase(&d.sys, wind, "W1", 1.0, false, false));
    const int windIndex = d.sys.GetLCGroupCount() - 1;
    auto* sp = new CSPGroup(&d.sys, "Komb", 0);
    d.sys.AddSPGroup(sp);
    sp->AddLCGroup(1.0, 1.0, wind);
    tree.OnInitialUpdate();
    EXPECT_EQ(view1.GetSystem(), &d.sys);
    EXPECT_EQ(view2.GetContent(), CTKGrView::contentSystem);

    // A load case below an entry: nested, so the views may not edit its loads.
    HTREEITEM nested = Find([](const auto& r) { return r.kind == CTKTreeView::kindLoadCase && r.nested; });
    ASSERT_NE(nested, nullptr);
    tree.SelectItem(nested);
    for (CTKGrView* v : {&view1, &view2})
    {
        EXPECT_EQ(v->GetContent(), CTKGrView::contentLoadCase);
        EXPECT_EQ(v->GetLCGroupIndex(), windIndex);
        EXPECT_FALSE(v->AreLoadsEditable());
    }
    // After an update the same load case at the first level is selected.
    tree.OnUpdate();
    const auto* current = tree.GetItemInfo(tree.GetSelectedItem());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->kind, CTKTreeView::kindLoadCase);
    EXPECT_FALSE(current->nested);
    // At the first level the same case is editable again.
    EXPECT_TRUE(view2.AreLoadsEditable());

    // The load case goes away: the root is selected and the views show the
    // structure.
    d.sys.RemoveSPGroup(d.sys.GetSPGroupCount() - 1);
    d.sys.RemoveLCGroup(windIndex);
    tree.OnUpdate();
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootItem());
    EXPECT_EQ(view1.GetContent(), CTKGrView::contentSystem);
}

TEST_F(TreeTest, EnsureLoadCaseSelectedSkipsSelfWeightCases)
{
    tree.OnInitialUpdate();
    // Only self-weight load cases: nothing changes.
    CSystem only;
    auto* g = new CLCGroup(&only, "G", 0, 0, 0, 1, 1, 1);
    only.AddLCGroup(g);
    // The self-weight case has its last boolean true; EnsureLoadCaseSelected passes over it, and
    // with no other case the current record stays on the structure.
    g->AddLoadCase(new CLoadCase(&only, g, "Eigengewicht", 1.0, false, true));
    tree.EnsureLoadCaseSelected(&only);
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSystem);

    g->AddLoadCase(new CLoadCase(&only, g, "Wind", 1.0, false, false));
    tree.EnsureLoadCaseSelected(&only);
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindLoadCase);
    // Index 1, the Wind case, is chosen because index 0 is the self-weight case.
    EXPECT_EQ(tree.GetCurrent().loadCase, 1);

    // A superposition group current: nothing changes.
    tree.GetCurrentRef().kind = CTKTreeView::kindSPGroup;
    tree.EnsureLoadCaseSelected(&only);
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSPGroup);

    // SelectSystem puts the current record back on the structure.
    tree.SelectSystem(&d.sys);
    EXPECT_EQ(tree.GetCurrent().kind, CTKTreeView::kindSystem);
}

namespace
{
// -2 is never expected, so a value left from the start shows that the handler did not run.
int g_printArgs[3] = {-2, -2, -2};
void RecordPrintOptions(CTKDoc*, int loadCase, int lcGroup, int spGroup)
{
    g_printArgs[0] = loadCase;
    g_printArgs[1] = lcGroup;
    g_printArgs[2] = spGroup;
}
} // namespace

TEST_F(TreeTest, PrintOptionsPreselectTheCurrentItem)
{
    auto* sp = new CSPGroup(&d.sys, "Komb", 0);
    d.sys.AddSPGroup(sp);
    const int lastGroup = d.sys.GetLCGroupCount() - 1;
    sp->AddLCGroup(1.0, 1.0, d.Group(lastGroup));
    tree.OnInitialUpdate();
    CTKTreeView::SetPrintOptionsHandler(&RecordPrintOptions);

    // Each triple is loadCase, lcGroup, spGroup in the handler's order; an entry preselects the
    // load-case group it refers to, while its superposition group slot stays -1.
    struct Case
    {
        std::function<bool(const CTKTreeView::STreeInfo&)> item;
        int expected[3];
    } cases[] = {
        {[](const auto& r) { return r.kind == CTKTreeView::kindSystem; }, {-1, -1, -1}},
        {[](const auto& r) { return r.kind == CTKTreeView::kindLCGroup && r.lcGroup == 0; }, {-1, 0, -1}},
        {[](const auto& r) { return r.kind == CTKTreeView::kindLCGEntry && !r.nested; }, {-1, lastGroup, -1}},
        {[](const auto& r) { return r.kind == CTKTreeView::kindLoadCase && !r.nested && r.lcGroup == 0; }, {0, 0, -1}},
    };
    for (const Case& c : cases)
    {
        HTREEITEM item = Find(c.item);
        ASSERT_NE(item, nullptr);
        tree.SelectItem(item);
        // OnCommand must accept 32933 and pass the current item's indices to the handler.
        ASSERT_TRUE(tree.OnCommand(32933, 0));
        EXPECT_EQ(g_printArgs[0], c.expected[0]);
        EXPECT_EQ(g_printArgs[1], c.expected[1]);
        EXPECT_EQ(g_printArgs[2], c.expected[2]);
    }
    CTKTreeView::SetPrintOptionsHandler(nullptr);
}

TEST_F(TreeTest, EntriesAreFollowedThroughEveryLevelOfNesting)
{
    while (d.sys.GetSPGroupCount() > 0)
        d.sys.RemoveSPGroup(d.sys.GetSPGroupCount() - 1);
    auto* a = new CSPGroup(&d.sys, "A", 1);
    auto* b = new CSPGroup(&d.sys, "B", 0);
    d.sys.AddSPGroup(a);
    d.sys.AddSPGroup(b);
    a->AddLCGroup(1.0, 1.0, d.Group(0));
    // B refers to A with factor 0, and A refers to group 0, so below B the tree shows A's entry,
    // then group 0's entry, then its load cases.
    b->AddSPGroup(0.0, a);
    tree.OnInitialUpdate();

    HTREEITEM bItem = Find([](const auto& r) { return r.kind == CTKTreeView::kindSPGroup && r.spGroup == 1; });
    ASSERT_NE(bItem, nullptr);
    const std::vector<HTREEITEM> bChildren = Children(bItem);
    ASSERT_EQ(bChildren.size(), 1u);
    // Factor 0, not nested, the referenced group excluding: image 15 + 1.
    EXPECT_EQ(tree.GetItemText(bChildren[0]), " 0.00 * " + CTKTreeView::SPGroupText(&d.sys, 0));
    EXPECT_EQ(tree.GetItemImage(bChildren[0]), 16);
    const std::vector<HTREEITEM> nestedEntries = Children(bChildren[0]);
    ASSERT_EQ(nestedEntries.size(), 1u);
    EXPECT_TRUE(tree.GetItemInfo(nestedEntries[0])->nested);
    // The nested group entry gets image 7, or 8 when group 0's superposition rule is 1.
    EXPECT_EQ(tree.GetItemImage(nestedEntries[0]), 7 + (d.Group(0)->GetSuperpositionRule() == 1 ? 1 : 0));
    const std::vector<HTREEITEM> nestedCases = Children(nestedEntries[0]);
    ASSERT_EQ(static_cast<int>(nestedCases.size()), d.Group(0)->GetLoadCaseCount());
    for (HTREEITEM c : nestedCases)
    {
        EXPECT_TRUE(tree.GetItemInfo(c)->nested);
        // Nested load cases use images from 11 upward.
        EXPECT_GE(tree.GetItemImage(c), 11);
    }
}

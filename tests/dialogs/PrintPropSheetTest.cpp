// The print property sheet driven as a user would: what it selects when it
// opens, how its check boxes keep one another consistent, All and None, the
// checks of its numbers, and what OK and Cancel give back. Its pages are
// grabbed in English and German for review.

#include "DialogsTestSupport.h"
#include "dialogs/PrintPropSheet.h"

namespace
{
class PrintSheetTest : public DialogsTest
{
protected:
    // Load cases "Eigengewicht" and "Wind" of group "G", "Schnee" of "H";
    // superposition group "S".
    SPrintSheetValues Values()
    {
        SPrintSheetValues v;
        v.loadCases = {{"G / Eigengewicht", 0, 0, false}, {"G / Wind", 0, 1, false}, {"H / Schnee", 1, 0, false}};
        v.groups = {{"G", 0, false}, {"H", 1, false}, {"S", 2, false}};
        v.nLCGroupCount = 2;
        return v;
    }
    static std::vector<bool> ListSelection(CDialogDriver& d, int id)
    {
        auto* list = dynamic_cast<CListBox*>(d.Dialog().GetDlgItem(id));
        std::vector<bool> sel;
        if (list == nullptr)
            return sel;
        for (int i = 0; i < list->GetCount(); ++i)
            sel.push_back(list->GetSel(i) > 0);
        return sel;
    }
    // Runs the sheet on `v` with `step` as the user; the sheet's result.
    bool Run(SPrintSheetValues& v, const std::function<void(CDialogDriver&)>& step)
    {
        CUiScript script;
        script.OnDialog(step);
        CPrintPropSheet sheet(v);
        const bool ok = sheet.DoModal() == IDOK;
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        return ok;
    }
};

constexpr int kLoadCaseTab = 1, kGroupTab = 2, kGraphicTab = 3, kPageTab = 4;
} // namespace

TEST_F(PrintSheetTest, PreselectionFollowsTheItemTheSheetWasOpenedFor)
{
    struct Case
    {
        const char* what;
        int currentLoadCase, lcGroup, spGroup;
        std::vector<bool> loadCases, groups;
    };
    const Case cases[] = {
        // A load case current: only it; the group tab selects its group.
        {"load case", 2, 1, -1, {false, false, true}, {false, true, false}},
        // A load-case group: no load case; the group itself.
        {"load-case group", -1, 0, -1, {false, false, false}, {true, false, false}},
        // A superposition group: the first load case without "Eigengewicht".
        {"superposition group", -1, -1, 0, {false, true, false}, {false, false, true}},
        // Nothing: the first load case without "Eigengewicht"; no group.
        {"nothing", -1, -1, -1, {false, true, false}, {false, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SPrintSheetValues v = Values();
        v.nCurrentLoadCase = c.currentLoadCase;
        v.nLCGroup = c.lcGroup;
        v.nSPGroup = c.spGroup;
        EXPECT_FALSE(Run(v, [&](CDialogDriver& d) {
            d.SelectTab(kLoadCaseTab);
            EXPECT_EQ(ListSelection(d, 1483), c.loadCases);
            d.SelectTab(kGroupTab);
            EXPECT_EQ(ListSelection(d, 1541), c.groups);
            d.Click(IDCANCEL);
        }));
    }
}

TEST_F(PrintSheetTest, EverySelfWeightNameFallsBackToTheFirstLoadCase)
{
    SPrintSheetValues v = Values();
    v.loadCases = {{"G / Eigengewicht", 0, 0, false}, {"G / Eigengewicht 2", 0, 1, false}};
    Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kLoadCaseTab);
        EXPECT_EQ(ListSelection(d, 1483), (std::vector<bool>{true, false}));
        d.Click(IDCANCEL);
    });
}

TEST_F(PrintSheetTest, ChosenEntriesWinOverThePreselectionAndOkReadsTheListBack)
{
    SPrintSheetValues v = Values();
    v.loadCases[0].bSelected = true;
    v.groups[2].bSelected = true;
    v.nCurrentLoadCase = 2;
    v.nLCGroup = 1;
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kLoadCaseTab);
        EXPECT_EQ(ListSelection(d, 1483), (std::vector<bool>{true, false, false}));
        d.SelectListItem(1483, 1); // a click toggles an entry
        d.SelectTab(kGroupTab);
        EXPECT_EQ(ListSelection(d, 1541), (std::vector<bool>{false, false, true}));
        d.Click(1209); // All
        d.Click(IDOK);
    }));
    EXPECT_EQ(v.loadCases[0].bSelected, true);
    EXPECT_EQ(v.loadCases[1].bSelected, true);
    EXPECT_EQ(v.loadCases[2].bSelected, false);
    for (const auto& g : v.groups)
        EXPECT_TRUE(g.bSelected) << g.strName.GetString();
}

TEST_F(PrintSheetTest, NoneClearsAndAnUnopenedTabKeepsItsSelection)
{
    SPrintSheetValues v = Values();
    v.loadCases[2].bSelected = true;
    v.groups[0].bSelected = true;
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kGroupTab);
        d.Click(1336); // None
        d.Click(IDOK);
    }));
    EXPECT_TRUE(v.loadCases[2].bSelected);
    EXPECT_FALSE(v.groups[0].bSelected);
}

TEST_F(PrintSheetTest, StructureTabEnablesTheSketchOptionsWithTheSketch)
{
    SPrintSheetValues v = Values();
    v.values.m_bSysSketch = 0;
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        for (int id : {1570, 1571, 1572, 1573, 1574})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(1569);
        for (int id : {1570, 1571, 1572, 1573, 1574})
            EXPECT_TRUE(d.IsEnabled(id)) << id;
        d.Click(1571);
        d.Click(IDOK);
    }));
    EXPECT_EQ(v.values.m_bSysSketch, 1);
    EXPECT_EQ(v.values.m_bSysMemberNumbers, 1);
}

TEST_F(PrintSheetTest, LoadCaseTabRulesAsTheUserClicks)
{
    SPrintSheetValues v = Values();
    v.values.m_bLCMemberResults = 1;
    v.values.m_bLCGraphic = 1;
    v.values.m_bLCGrLoads = 1;
    v.values.m_bLCGrReactions = 1;
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kLoadCaseTab);
        // Design data can be chosen; long and short follow it.
        EXPECT_TRUE(d.IsEnabled(1586));
        EXPECT_TRUE(d.IsEnabled(1537));
        EXPECT_FALSE(d.IsEnabled(1536));
        d.Click(1586);
        EXPECT_TRUE(d.IsEnabled(1536));
        EXPECT_TRUE(d.IsEnabled(1587));
        d.Click(1536); // long clears short
        EXPECT_EQ(d.GetCheck(1587), 0);
        d.Click(1536); // neither: short again
        EXPECT_EQ(d.GetCheck(1587), 1);

        // Without the loads picture there are no reactions drawn in it.
        d.Click(1127);
        EXPECT_EQ(d.GetCheck(1522), 0);
        EXPECT_FALSE(d.IsEnabled(1522));

        // Rows: all points, min/max only, node values only.
        d.Click(1583);
        EXPECT_EQ(d.GetCheck(1582), 0);
        EXPECT_EQ(d.GetCheck(1490), 0);
        d.Click(1583);
        EXPECT_EQ(d.GetCheck(1582), 1);
        d.Click(1490);
        EXPECT_EQ(d.GetCheck(1582), 1); // both pickers may stand together
        d.Click(1582);
        d.Click(1490);
        EXPECT_EQ(d.GetCheck(1582), 1); // none left: min/max again

        // N, Q, M stands when u', w', phi is off.
        d.Click(1585);
        EXPECT_EQ(d.GetCheck(1585), 1);

        // The graphic switch disables its options, design data included.
        d.Click(1493);
        for (int id : {1127, 1494, 1495, 1497, 1498, 1500, 1501, 1502, 1503, 1522, 1537})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(1485);
        for (int id : {1585, 1584, 1583, 1582, 1490})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(IDOK);
    }));
    EXPECT_EQ(v.values.m_bLCDesign, 1);
    EXPECT_EQ(v.values.m_bLCDesignShort, 1);
    EXPECT_EQ(v.values.m_bLCDesignLong, 0);
    EXPECT_EQ(v.values.m_bLCGrLoads, 0);
    EXPECT_EQ(v.values.m_bLCGrReactions, 0);
    EXPECT_EQ(v.values.m_bLCGraphic, 0);
    EXPECT_EQ(v.values.m_bLCMinMaxOnly, 1);
    EXPECT_EQ(v.values.m_bLCNodeValuesOnly, 0);
}

TEST_F(PrintSheetTest, GroupTabKeepsOneDiagramAndItsCompanions)
{
    SPrintSheetValues v = Values();
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kGroupTab);
        // Defaults: N, Q, M and the three reactions and w are ticked; each
        // reaction can be clicked while its member force is ticked.
        for (int id : {1560, 1561, 1562, 1558, 1549, 1550, 1551})
            if (d.GetCheck(id))
                d.Click(id);
        // Clicking the last one off ticks the moment diagram again.
        EXPECT_EQ(d.GetCheck(1551), 1);
        EXPECT_TRUE(d.IsEnabled(1554));
        EXPECT_FALSE(d.IsEnabled(1552)); // N's companions follow N
        d.Click(1127);
        for (int id : {1551, 1549, 1550, 1556, 1553, 1555, 1552, 1554, 1557, 1562, 1561, 1560, 1558, 1563})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(1127);
        EXPECT_TRUE(d.IsEnabled(1549));
        // Groups print their design protocols and picture: both are offered.
        EXPECT_TRUE(d.IsEnabled(1546));
        EXPECT_TRUE(d.IsEnabled(1559));
        // Text: the leading value N stands when all are off.
        d.Click(1578);
        for (int id : {1579, 1580, 1605, 1429, 1606, 1607})
            if (d.GetCheck(id))
                d.Click(id);
        EXPECT_EQ(d.GetCheck(1579), 1);
        d.Click(IDOK);
    }));
    EXPECT_EQ(v.values.m_bSPGrM, 1);
    EXPECT_EQ(v.values.m_bSPGrN, 0);
    EXPECT_EQ(v.values.m_bSPLeadN, 1);
    EXPECT_EQ(v.values.m_bSPMemberResults, 1);
}

TEST_F(PrintSheetTest, DefinedScaleEditFollowsItsButtonAndMustBeAtLeastOne)
{
    SPrintSheetValues v = Values();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(kGraphicTab);
        EXPECT_FALSE(d.IsEnabled(1366));
        d.Click(1289); // defined length scale
        EXPECT_TRUE(d.IsEnabled(1366));
        d.Type(1366, "0");
        d.Click(IDOK); // refused: a message comes and the sheet stays
        EXPECT_TRUE(d.IsOpen());
        d.Type(1366, "50");
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    CPrintPropSheet sheet(v);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(v.values.m_nScaleModeLength, 2);
    EXPECT_EQ(v.values.m_nScaleLength, 50);
}

TEST_F(PrintSheetTest, NegativeMarginsAndModeCountsAreRefused)
{
    struct Case
    {
        int tab, id;
    };
    for (const Case& c : {Case{kPageTab, 1565}, Case{kPageTab, 1157}, Case{kLoadCaseTab, 1367}})
    {
        SCOPED_TRACE(c.id);
        SPrintSheetValues v = Values();
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.SelectTab(c.tab);
            d.Type(c.id, "-1");
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDCANCEL);
        });
        script.AnswerMessageBox(IDOK);
        CPrintPropSheet sheet(v);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(PrintSheetTest, PageSetupRoundTripsItsValuesAndTheLanguage)
{
    SPrintSheetValues v = Values();
    v.values.m_strLanguage = "english"; // found whatever the case
    EXPECT_TRUE(Run(v, [&](CDialogDriver& d) {
        d.SelectTab(kPageTab);
        EXPECT_EQ(d.Text(1765), QString("English"));
        d.Type(1534, "Halle 3");
        d.Type(1368, "Rahmen");
        d.Type(1479, "15");
        d.Type(1158, "3");
        d.Click(1194); // no page numbers
        d.Click(IDOK);
    }));
    EXPECT_EQ(v.values.m_strProject, CString("Halle 3"));
    EXPECT_EQ(v.values.m_strComponent, CString("Rahmen"));
    EXPECT_EQ(v.values.m_nMarginRight, 15);
    EXPECT_EQ(v.values.m_nFirstPage, 3);
    EXPECT_EQ(v.values.m_nPaging, 1);
    EXPECT_EQ(v.values.m_strLanguage, CString("English"));
}

class PrintSheetScreens : public PrintSheetTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(PrintSheetScreens, EveryPage)
{
    UseLanguage(GetParam());
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    SPrintSheetValues v = Values();
    v.values.m_strHeadText = "Ingenieurbüro Beispiel\nMusterstraße 1";
    v.values.m_strProject = "Halle 3";
    EXPECT_FALSE(Run(v, [&](CDialogDriver& d) {
        const char* names[] = {"structure", "load-cases", "groups", "graphic", "page"};
        for (int tab = 0; tab < 5; ++tab)
        {
            d.SelectTab(tab);
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("print-options-%1-%2.png").arg(names[tab], lang))));
        }
        d.Click(IDCANCEL);
    }));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintSheetScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

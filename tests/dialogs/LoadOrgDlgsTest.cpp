// Load case, load-case group, superposition group and the two entry
// dialogs: suggestions per kind, the always additive permanent group, the
// load-duration class radios, the self-weight switch, and entries that hand
// back the chosen group itself even where names repeat.

#include "DialogsTestSupport.h"
#include "dialogs/LoadOrgDlgs.h"

#include <QLineEdit>

namespace
{
// Maps a resource-set name to the language tag used in picture file names; any set other than the
// German one gives "en".
QString LangOf(const char* set)
{
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}
// Returns false both for a read-only-less edit and for a control that is missing or is not a
// QLineEdit, since qobject_cast then yields null; a disabled checkbox therefore never counts as
// read-only here.
bool IsReadOnly(CDialogDriver& d, int id)
{
    auto* e = qobject_cast<QLineEdit*>(d.Control(id));
    return e && e->isReadOnly();
}
} // namespace

// The stored class and the dialog's radio index agree for 0 to 3, but 4 and 5 trade places, so a
// stored 5 opens as index 4 and index 5 is saved as 4; values outside 0..5, such as -1, 6 or 99,
// fall back to 0 in both directions.
TEST(Kled, IndicesFourAndFiveSwapOthersPassOrBecomeZero)
{
    const struct
    {
        int stored, index;
    } pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}};
    for (const auto& p : pairs)
    {
        EXPECT_EQ(KledIndexFromStored(p.stored), p.index) << p.stored;
        EXPECT_EQ(KledStoredFromIndex(p.index), p.stored) << p.index;
    }
    for (int bad : {-1, 6, 99})
    {
        EXPECT_EQ(KledIndexFromStored(bad), 0) << bad;
        EXPECT_EQ(KledStoredFromIndex(bad), 0) << bad;
    }
}

class LoadOrgDlgsTest : public DialogsTest
{
};

// A fresh group of kind 0 starts with an empty name, five suggestions headed by "Selfweight", and
// the excluding rule disabled. Switching to variable fills the name with that kind's first
// suggestion and enables excluding while additive stays checked. The KLED5 radio yields index 5,
// which is stored as 4.
TEST_F(LoadOrgDlgsTest, NewGroupSwitchedToVariableTakesTheFirstSuggestionAndVeryShortStoresFour)
{
    CLCG_PropDlg dlg;
    dlg.m_nKind = 0;
    dlg.m_nRule = 0;
    dlg.m_nKledIndex = 0;
    dlg.m_dPsi0 = dlg.m_dPsi1 = dlg.m_dPsi2 = 1.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_LCG_NAME), "");
            EXPECT_EQ(dlg.m_comboName.GetCount(), 5);
            EXPECT_EQ(dlg.m_comboName.GetLBText(0), "Selfweight");
            EXPECT_FALSE(d.IsEnabled(IDC_RULE_EXCLUDING));
            d.Click(IDC_LCG_VARIABLE);
            EXPECT_EQ(d.Text(IDC_LCG_NAME), "Imposed loads");
            EXPECT_EQ(dlg.m_comboName.GetLBText(4), "Other loads");
            EXPECT_TRUE(d.IsEnabled(IDC_RULE_EXCLUDING));
            EXPECT_EQ(d.GetCheck(IDC_RULE_ADDITIVE), 1);
            d.Click(IDC_LCG_KLED5);
            d.Type(IDC_LCG_PSI1, "0.5");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Imposed loads");
    EXPECT_EQ(dlg.m_nKind, 1);
    EXPECT_EQ(dlg.m_nRule, 0);
    EXPECT_EQ(dlg.m_nKledIndex, 5);
    EXPECT_EQ(KledStoredFromIndex(dlg.m_nKledIndex), 4);
    EXPECT_EQ(dlg.m_dPsi1, 0.5);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The group opens with its own name and its excluding rule. Choosing permanent forces additive and
// disables excluding. Moving on to accidental puts in that kind's first suggestion, "Earthquake",
// keeps additive, and enables excluding again. The name typed last is what OK writes back, with
// kind 2 and rule 0.
TEST_F(LoadOrgDlgsTest, PermanentForcesAdditiveAndTheGroupsOwnNameShows)
{
    CLCG_PropDlg dlg;
    dlg.m_strName = "Kranlasten";
    dlg.m_nKind = 1;
    dlg.m_nRule = 1;
    // Stored class 5 becomes index 4, which the dialog shows as the KLED6 radio.
    dlg.m_nKledIndex = KledIndexFromStored(5);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_LCG_NAME), "Kranlasten");
            EXPECT_EQ(d.GetCheck(IDC_RULE_EXCLUDING), 1);
            EXPECT_EQ(d.GetCheck(IDC_LCG_KLED6), 1); // short / very short (6)
            d.Click(IDC_LCG_PERMANENT);
            EXPECT_EQ(d.GetCheck(IDC_RULE_ADDITIVE), 1);
            EXPECT_EQ(d.GetCheck(IDC_RULE_EXCLUDING), 0);
            EXPECT_FALSE(d.IsEnabled(IDC_RULE_EXCLUDING));
            d.Click(IDC_LCG_ACCIDENTAL);
            EXPECT_EQ(d.Text(IDC_LCG_NAME), "Earthquake");
            EXPECT_EQ(d.GetCheck(IDC_RULE_ADDITIVE), 1);
            EXPECT_TRUE(d.IsEnabled(IDC_RULE_EXCLUDING));
            d.Type(IDC_LCG_NAME, "Anprall");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Anprall");
    EXPECT_EQ(dlg.m_nKind, 2);
    EXPECT_EQ(dlg.m_nRule, 0);
}

TEST_F(LoadOrgDlgsTest, ReadOnlyGroupLocksKindClassRuleAndName)
{
    CLCG_PropDlg dlg;
    dlg.m_bReadOnly = true;
    dlg.m_strName = "G";
    dlg.m_nKind = 1;
    dlg.m_nRule = 0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Every rule, kind and class radio and the name edit must be disabled, yet the name
            // still shows the group's value.
            for (int id : {IDC_RULE_EXCLUDING, IDC_LCG_PERMANENT, IDC_LCG_VARIABLE, IDC_LCG_ACCIDENTAL, IDC_LCG_KLED1,
                           IDC_LCG_KLED5, IDC_LCG_KLED6, IDC_LCG_NAME})
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            EXPECT_EQ(d.Text(IDC_LCG_NAME), "G");
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// With alternating not allowed, the alternating box stays disabled whichever way self-weight is
// toggled. Checking self-weight replaces the typed "LF 1" with the self-weight name and locks the
// edit; unchecking unlocks it.
TEST_F(LoadOrgDlgsTest, SelfWeightInAPermanentGroupKeepsAlternatingDisabled)
{
    CLC_PropDlg dlg;
    dlg.m_bSelfWeightAllowed = true;
    dlg.m_bAlternatingAllowed = false;
    dlg.m_strSelfWeightName = "Eigengewicht";
    dlg.m_dFactor = 1.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_FALSE(d.IsEnabled(IDC_LC_ALTERNATING));
            EXPECT_TRUE(d.IsEnabled(IDC_LC_SELFWEIGHT));
            d.Type(IDC_LC_NAME, "LF 1");
            d.Click(IDC_LC_SELFWEIGHT);
            EXPECT_EQ(d.Text(IDC_LC_NAME), "Eigengewicht");
            EXPECT_TRUE(IsReadOnly(d, IDC_LC_NAME));
            d.Click(IDC_LC_SELFWEIGHT);
            EXPECT_FALSE(IsReadOnly(d, IDC_LC_NAME));
            EXPECT_FALSE(d.IsEnabled(IDC_LC_ALTERNATING));
            // A third click leaves self-weight checked, so OK stores 1 and the self-weight name.
            d.Click(IDC_LC_SELFWEIGHT);
            d.Type(IDC_LC_FACTOR, "1.35");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Eigengewicht");
    EXPECT_EQ(dlg.m_nSelfWeight, 1);
    EXPECT_EQ(dlg.m_nAlternating, 0);
    EXPECT_EQ(dlg.m_dFactor, 1.35);
}

// Checking self-weight clears and disables alternating; clearing it enables the box again. Because
// the dialog is cancelled, the member keeps its opening value of 1 even though the box was cleared
// on screen.
TEST_F(LoadOrgDlgsTest, AlternatingAllowedComesBackAfterSelfWeightIsCleared)
{
    CLC_PropDlg dlg;
    dlg.m_bSelfWeightAllowed = true;
    dlg.m_bAlternatingAllowed = true;
    dlg.m_strSelfWeightName = "Eigengewicht";
    dlg.m_nAlternating = 1;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_LC_SELFWEIGHT);
            EXPECT_EQ(d.GetCheck(IDC_LC_ALTERNATING), 0);
            EXPECT_FALSE(d.IsEnabled(IDC_LC_ALTERNATING));
            d.Click(IDC_LC_SELFWEIGHT);
            EXPECT_TRUE(d.IsEnabled(IDC_LC_ALTERNATING));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nAlternating, 1);
}

// The name and factor are locked as read-only edits, while the two checkboxes are disabled.
TEST_F(LoadOrgDlgsTest, ReadOnlyLoadCaseLocksItsFields)
{
    CLC_PropDlg dlg;
    dlg.m_bReadOnly = true;
    dlg.m_bSelfWeightAllowed = true;
    dlg.m_bAlternatingAllowed = true;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(IsReadOnly(d, IDC_LC_NAME));
            EXPECT_TRUE(IsReadOnly(d, IDC_LC_FACTOR));
            EXPECT_FALSE(d.IsEnabled(IDC_LC_ALTERNATING));
            EXPECT_FALSE(d.IsEnabled(IDC_LC_SELFWEIGHT));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Each item is the address of a distinct int, so the test can tell which of the two "EQ" groups
// comes back.
TEST_F(LoadOrgDlgsTest, EntryHandsBackTheChosenGroupItselfAmongEqualNames)
{
    // Two earthquake groups of the same name: the second is chosen.
    int groups[3] = {10, 20, 30};
    CSPGE_PropDlg dlg;
    dlg.m_names = {"Wind", "EQ", "EQ"};
    dlg.m_items = {reinterpret_cast<DWORD_PTR>(&groups[0]), reinterpret_cast<DWORD_PTR>(&groups[1]),
                   reinterpret_cast<DWORD_PTR>(&groups[2])};
    dlg.m_dFactor = 1.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // With no name given, the first group is preselected.
            EXPECT_EQ(dlg.m_comboGroup.GetCurSel(), 0);
            d.SelectComboItem(IDC_ENTRY_GROUP, 2);
            d.Type(IDC_ENTRY_FACTOR1, "-0.5");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "EQ");
    EXPECT_EQ(dlg.m_nChosen, 2);
    // The chosen item must be the third group's address, not the second's, although both carry the
    // same name.
    EXPECT_EQ(reinterpret_cast<int*>(dlg.m_chosenItem), &groups[2]);
    EXPECT_EQ(dlg.m_dFactor, -0.5);
}

// The current name picks the first entry it begins, apparently ignoring case: "wind" picks "Wind
// load" (1), "Schnee" picks "Schneelast" (2), and an empty name picks index 0. When read-only, the
// combo is disabled and both factor edits become read-only, yet OK still writes back the
// preselected name and index.
TEST_F(LoadOrgDlgsTest, LoadCaseGroupEntrySelectsByPrefixAndLocksWhenReadOnly)
{
    const struct
    {
        const char* current;
        bool readOnly;
        int selected;
    } cases[] = {{"wind", false, 1}, {"", false, 0}, {"Schnee", true, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        CLCGE_PropDlg dlg;
        dlg.m_bReadOnly = c.readOnly;
        dlg.m_names = {"Permanent loads", "Wind load", "Schneelast"};
        dlg.m_strName = c.current;
        dlg.m_dFactor1 = 1.35;
        dlg.m_dFactor2 = 1.0;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(dlg.m_comboGroup.GetCurSel(), c.selected);
                EXPECT_EQ(d.IsEnabled(IDC_ENTRY_GROUP), !c.readOnly);
                EXPECT_EQ(IsReadOnly(d, IDC_ENTRY_FACTOR1), c.readOnly);
                EXPECT_EQ(IsReadOnly(d, IDC_ENTRY_FACTOR2), c.readOnly);
                d.Click(IDOK);
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strName, dlg.m_names[c.selected]);
        EXPECT_EQ(dlg.m_nChosen, c.selected);
    }
}

// Clicking the excluding radio sets the rule to 1, and the typed name replaces the initial "SP".
TEST_F(LoadOrgDlgsTest, SuperpositionGroupTakesNameAndRule)
{
    CSPG_PropDlg dlg;
    dlg.m_strName = "SP";
    dlg.m_nRule = 0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_SPG_NAME, "ULS");
            d.Click(IDC_RULE_EXCLUDING);
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "ULS");
    EXPECT_EQ(dlg.m_nRule, 1);
}

class LoadOrgScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

// One script queues five handlers, which are used in the order the dialogs open, so the OnDialog
// calls must follow the same order as the DoModal calls below. Each handler saves a PNG named
// after the dialog and the language, then cancels.
TEST_P(LoadOrgScreens, AllFiveDialogs)
{
    UseLanguage(GetParam());
    const QString lang = LangOf(GetParam());
    CLC_PropDlg lc;
    lc.m_bSelfWeightAllowed = true;
    lc.m_bAlternatingAllowed = true;
    lc.m_strName = "LF 1";
    lc.m_dFactor = 1.0;
    CLCG_PropDlg lcg;
    lcg.m_strName = "Wind";
    lcg.m_nKind = 1;
    lcg.m_nRule = 1;
    lcg.m_nKledIndex = 3;
    lcg.m_dPsi0 = 0.6;
    lcg.m_dPsi1 = 0.2;
    CSPG_PropDlg spg;
    spg.m_strName = "ULS";
    spg.m_nRule = 0;
    CLCGE_PropDlg lcge;
    lcge.m_bReadOnly = false;
    lcge.m_names = {"Permanent loads", "Wind"};
    lcge.m_dFactor1 = 1.35;
    lcge.m_dFactor2 = 1.0;
    CSPGE_PropDlg spge;
    spge.m_names = {"ULS", "SLS"};
    spge.m_dFactor = 1.0;
    CUiScript script;
    const auto shot = [&](const char* file)
    {
        // The returned handler outlives the call to shot, so file is captured by value, while lang
        // is captured by reference because it lives for the whole test.
        return [&, file](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("%1-%2.png").arg(file, lang))));
            d.Click(IDCANCEL);
        };
    };
    script.OnDialog(shot("load-case"));
    script.OnDialog(shot("load-case-group"));
    script.OnDialog(shot("superposition-group"));
    script.OnDialog(shot("entry-load-case-group"));
    script.OnDialog(shot("entry-superposition-group"));
    lc.DoModal();
    lcg.DoModal();
    spg.DoModal();
    lcge.DoModal();
    spge.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadOrgScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

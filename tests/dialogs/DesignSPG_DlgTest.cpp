// The design-relevant superposition groups: six lists of the structure's
// groups with "keine Auswahl" last, and the check box of the tree setting.

#include "dialogs/DesignSPG_Dlg.h"
#include "DialogsTestSupport.h"
#include "document/TKDoc.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"

namespace
{
// The six lists in the order the tests index them by k.
constexpr int kLists[6] = {IDC_SPG_ULS_TOTAL, IDC_SPG_ULS_EC5_TOTAL, IDC_SPG_SLS_CHAR_NO_PERM,
                           IDC_SPG_SLS_CHAR,  IDC_SPG_SLS_FREQUENT,  IDC_SPG_SLS_QUASI_PERM};

class DesignSPGTest : public DialogsTest
{
protected:
    // The document's superposition groups become `count` groups SP1, SP2, ...
    void SetUp() override
    {
        DialogsTest::SetUp();
        // Each test starts with no groups and calls SetGroups itself when it needs some.
        SetGroups(0);
    }
    void SetGroups(int count)
    {
        // The loop keeps removing index 0 until none is left, so earlier groups cannot shift any
        // index it uses.
        while (m_doc.GetSystem().GetSPGroupCount() > 0)
            m_doc.GetSystem().RemoveSPGroup(0);
        for (int i = 0; i < count; ++i)
            m_doc.GetSystem().AddSPGroup(
                new CSPGroup(&m_doc.GetSystem(), CString::Formatted("SP%d", i + 1), 0));
        // The undo history is reset after the groups are built, so this set-up is not counted when
        // a test compares undo snapshot counts.
        m_doc.ResetUndo();
    }
    // Maps a list's control id to the group index the system stores for it; any id that is not
    // matched falls through to the quasi-permanent value.
    int Stored(int list) const
    {
        const CSystem& s = m_doc.GetSystem();
        switch (list)
        {
        case IDC_SPG_ULS_TOTAL:
            return s.GetULSTotalSPG();
        case IDC_SPG_ULS_EC5_TOTAL:
            return s.GetULSEC5TotalSPG();
        case IDC_SPG_SLS_CHAR_NO_PERM:
            return s.GetSLSCharacteristicNoPermSPG();
        case IDC_SPG_SLS_CHAR:
            return s.GetSLSCharacteristicSPG();
        case IDC_SPG_SLS_FREQUENT:
            return s.GetSLSFrequentSPG();
        default:
            return s.GetSLSQuasiPermanentSPG();
        }
    }
    CTKDoc m_doc;
};
} // namespace

TEST_F(DesignSPGTest, EachListStoresItsOwnChoiceAndKeineAuswahlStoresMinusOne)
{
    SetGroups(4);
    bool show = false;
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            auto* list = static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_SPG_SLS_CHAR));
            // With four groups the list holds SP1 to SP4 and then "keine Auswahl" at index 4.
            ASSERT_EQ(list->GetCount(), 5);
            EXPECT_EQ(list->GetLBText(4), CString("keine Auswahl"));
            // List k takes group k (k < 4); the fifth and sixth take "keine Auswahl".
            for (int k = 0; k < 6; ++k)
                d.SelectComboItem(kLists[k], k < 4 ? k : 4);
            // The loop above set this list (k = 3) to item 3; choosing it again here leaves it at
            // 2, which is what gets stored.
            d.SelectComboItem(IDC_SPG_SLS_CHAR, 2); // the third group
            d.Click(IDC_SPG_SHOW_DESIGN);
            d.Click(IDOK);
        });
    const int before = m_doc.GetUndoSnapshotCount();
    // RunDesignSPGDialog returns true on OK and writes the check box state back through `show`.
    ASSERT_TRUE(RunDesignSPGDialog(m_doc, show));
    EXPECT_EQ(Stored(IDC_SPG_ULS_TOTAL), 0);
    EXPECT_EQ(Stored(IDC_SPG_ULS_EC5_TOTAL), 1);
    EXPECT_EQ(Stored(IDC_SPG_SLS_CHAR_NO_PERM), 2);
    EXPECT_EQ(Stored(IDC_SPG_SLS_CHAR), 2);
    // The fifth and sixth lists were set to item 4, "keine Auswahl", which is stored as -1.
    EXPECT_EQ(Stored(IDC_SPG_SLS_FREQUENT), -1);
    EXPECT_EQ(Stored(IDC_SPG_SLS_QUASI_PERM), -1);
    EXPECT_TRUE(show);
    // All six lists and the check box together add exactly one undo snapshot.
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), before + 1); // one undo step
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(DesignSPGTest, AnIndexBeyondTheGroupsOpensOnKeineAuswahl)
{
    SetGroups(4);
    // Index 7 lies beyond the four groups, while 3 is the last valid one.
    m_doc.GetSystem().SetSLSFrequentSPG(7);
    m_doc.GetSystem().SetULSTotalSPG(3);
    bool show = true;
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            // The out-of-range index opens on item 4, "keine Auswahl", so after OK it is stored
            // back as -1.
            EXPECT_EQ(static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_SPG_SLS_FREQUENT))->GetCurSel(), 4);
            EXPECT_EQ(static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_SPG_ULS_TOTAL))->GetCurSel(), 3);
            // `show` starts true, so the box opens checked, and the click makes it false.
            EXPECT_EQ(d.GetCheck(IDC_SPG_SHOW_DESIGN), BST_CHECKED);
            d.Click(IDC_SPG_SHOW_DESIGN);
            d.Click(IDOK);
        });
    ASSERT_TRUE(RunDesignSPGDialog(m_doc, show));
    EXPECT_EQ(Stored(IDC_SPG_SLS_FREQUENT), -1);
    EXPECT_EQ(Stored(IDC_SPG_ULS_TOTAL), 3);
    EXPECT_FALSE(show);
}

TEST_F(DesignSPGTest, WithoutGroupsEveryListHoldsOnlyKeineAuswahl)
{
    bool show = false;
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            for (int id : kLists)
            {
                auto* list = static_cast<CComboBox*>(d.Dialog().GetDlgItem(id));
                // With no groups each list holds only "keine Auswahl" and starts on it.
                EXPECT_EQ(list->GetCount(), 1);
                EXPECT_EQ(list->GetCurSel(), 0);
            }
            d.Click(IDOK);
        });
    ASSERT_TRUE(RunDesignSPGDialog(m_doc, show));
    for (int id : kLists)
        EXPECT_EQ(Stored(id), -1);
}

TEST_F(DesignSPGTest, CancelChangesNothing)
{
    SetGroups(2);
    m_doc.GetSystem().SetULSTotalSPG(1);
    const int before = m_doc.GetUndoSnapshotCount();
    bool show = true;
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            d.SelectComboItem(IDC_SPG_ULS_TOTAL, 0);
            d.Click(IDC_SPG_SHOW_DESIGN);
            d.Click(IDCANCEL);
        });
    // Cancel returns false and leaves the stored index, `show` and the undo history as they were
    // before the dialog.
    EXPECT_FALSE(RunDesignSPGDialog(m_doc, show));
    EXPECT_EQ(Stored(IDC_SPG_ULS_TOTAL), 1);
    EXPECT_TRUE(show);
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), before);
}

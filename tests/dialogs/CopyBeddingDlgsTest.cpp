// The copy options and the bedding moduli with their start = end link.

#include "DialogsTestSupport.h"
#include "dialogs/CopyBeddingDlgs.h"

namespace
{
using B = CMemberBettung_Dlg;

// Start moduli 20000, 30000, 400; widths 0.3, 0.4, 0.5; the end as given.
void Preset(B& dlg, double endFactor)
{
    // With endFactor 1.0 every end equals its start, which the dialog opens as linked; with 2.0
    // every end is doubled, e.g. END_X 40000 and WIDTH_END_Z 0.8, so it opens unlinked.
    const double start[3] = {20000.0, 30000.0, 400.0};
    const double width[3] = {0.3, 0.4, 0.5};
    for (int k = 0; k < 3; ++k)
    {
        // Adding k to each base index relies on the X, Z and PHI slots of each group lying next to
        // each other in that order: k = 1 is Z and k = 2 is PHI.
        dlg.m_dValue[B::START_X + k] = start[k];
        dlg.m_dValue[B::END_X + k] = start[k] * endFactor;
        dlg.m_dValue[B::WIDTH_START_X + k] = width[k];
        dlg.m_dValue[B::WIDTH_END_X + k] = width[k] * endFactor;
    }
}
} // namespace

class CopyBeddingDlgsTest : public DialogsTest
{
};

TEST_F(CopyBeddingDlgsTest, CopyOptionsAreTakenOnOkOnly)
{
    // The same edits run once for OK and once for Cancel, so the checks below can show that only
    // OK stores them.
    for (int button : {IDOK, IDCANCEL})
    {
        CSystemCopy_Dlg dlg;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(IDC_COPY_ANGLE).toDouble(), 0.0);
                d.Click(IDC_COPY_MERGE);
                d.Type(IDC_COPY_ANGLE, "abc");
                if (button == IDOK)
                {
                    // With "abc" in the angle, OK is refused and the dialog stays open; the one
                    // message box this raises is answered by the AnswerMessageBox call queued for
                    // the OK run.
                    d.Click(IDOK); // refused
                    EXPECT_TRUE(d.IsOpen());
                }
                d.Type(IDC_COPY_ANGLE, "-45");
                d.Click(button);
            });
        if (button == IDOK)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), button);
        // After Cancel the merge click and the typed -45 are both dropped, so the fields keep
        // their initial 0.
        EXPECT_EQ(dlg.m_nMerge, button == IDOK ? 1 : 0);
        EXPECT_EQ(dlg.m_dAngle, button == IDOK ? -45.0 : 0.0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(CopyBeddingDlgsTest, EqualEndsOpenLinkedAndAnEditedStartFollowsToTheEnd)
{
    B dlg;
    Preset(dlg, 1.0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Preset with factor 1.0 makes the ends equal, so the link button shows "<>" and the
            // end edits are disabled.
            EXPECT_EQ(d.Text(IDC_BED_LINK), "<>");
            for (int id : {IDC_BED_END_X, IDC_BED_END_PHI, IDC_BED_WIDTH_END_Z})
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            d.Type(IDC_BED_START_Z, "35000");
            // Moving the focus off the start Z edit is what carries the typed 35000 over to the
            // linked end Z.
            d.Focus(IDC_BED_WIDTH_START_X);
            EXPECT_EQ(d.Text(IDC_BED_END_Z).toDouble(), 35000.0);
            d.Type(IDC_BED_WIDTH_START_X, "0.25");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bLinked);
    EXPECT_EQ(dlg.m_dValue[B::END_Z], 35000.0);
    EXPECT_EQ(dlg.m_dValue[B::WIDTH_END_X], 0.25);
    // END_PHI was not edited, so it keeps its preset 400.
    EXPECT_EQ(dlg.m_dValue[B::END_PHI], 400.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(CopyBeddingDlgsTest, LinkOnCopiesAllSixStartValuesLinkOffCopiesNothing)
{
    B dlg;
    Preset(dlg, 2.0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Preset with factor 2.0 makes the ends differ, so the dialog opens unlinked ("=")
            // with the end edits enabled.
            EXPECT_EQ(d.Text(IDC_BED_LINK), "=");
            EXPECT_TRUE(d.IsEnabled(IDC_BED_END_X));
            d.Click(IDC_BED_LINK);
            EXPECT_EQ(d.Text(IDC_BED_LINK), "<>");
            // Linking copied the starts over the doubled ends: END_PHI goes from 800 to 400 and
            // WIDTH_END_Z from 0.8 to 0.4.
            EXPECT_EQ(d.Text(IDC_BED_END_PHI).toDouble(), 400.0);
            EXPECT_EQ(d.Text(IDC_BED_WIDTH_END_Z).toDouble(), 0.4);
            d.Click(IDC_BED_LINK);
            EXPECT_EQ(d.Text(IDC_BED_LINK), "=");
            EXPECT_TRUE(d.IsEnabled(IDC_BED_END_X));
            d.Type(IDC_BED_END_X, "1000");
            d.Focus(IDC_BED_START_X);
            // Once unlinked, an edited end no longer reaches its start, so START_X stays 20000.
            EXPECT_EQ(d.Text(IDC_BED_START_X).toDouble(), 20000.0);
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.m_bLinked);
    EXPECT_EQ(dlg.m_dValue[B::END_X], 1000.0);
    // END_Z keeps the 30000 copied in by the first link click rather than its preset 60000;
    // unlinking did not restore it.
    EXPECT_EQ(dlg.m_dValue[B::END_Z], 30000.0);
    EXPECT_EQ(dlg.m_dValue[B::WIDTH_END_PHI], 0.5);
}

TEST_F(CopyBeddingDlgsTest, ValuesNotSharedOpenEmptyAndStayNotTakenUnlessTyped)
{
    B dlg;
    Preset(dlg, 2.0);
    // A value whose m_bTake is false opens as an empty edit.
    dlg.m_bTake[B::START_X] = false;
    dlg.m_bTake[B::END_Z] = false;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_BED_START_X), "");
            EXPECT_EQ(d.Text(IDC_BED_END_Z), "");
            d.Type(IDC_BED_END_Z, "5000");
            d.Click(IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // START_X was left empty, so it stays not taken; END_Z becomes taken because a value was typed
    // into it.
    EXPECT_FALSE(dlg.m_bTake[B::START_X]);
    EXPECT_TRUE(dlg.m_bTake[B::END_Z]);
    EXPECT_EQ(dlg.m_dValue[B::END_Z], 5000.0);
    // START_Z was never marked as not taken, so it stays taken.
    EXPECT_TRUE(dlg.m_bTake[B::START_Z]);
}

TEST_F(CopyBeddingDlgsTest, NegativeModulusIsRefused)
{
    B dlg;
    Preset(dlg, 2.0);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_BED_WIDTH_END_X, "-1");
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            // The refused OK puts the focus back on the edit that holds the negative value.
            EXPECT_EQ(d.FocusedId(), IDC_BED_WIDTH_END_X);
            d.Click(IDCANCEL);
        });
    // Only one answer is queued, and the final check shows that exactly one message came up.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Messages().size(), 1);
}

class CopyBeddingScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(CopyBeddingScreens, BothDialogs)
{
    UseLanguage(GetParam());
    // The language suffix of the screen file names: "de" for the German resource set, "en" for any
    // other.
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CSystemCopy_Dlg copy;
    B bedding;
    Preset(bedding, 1.0);
    CUiScript script;
    // The handlers are registered in the order the dialogs open below: first the copy dialog, then
    // the bedding dialog.
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("structure-copy-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("bedding-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    copy.DoModal();
    bedding.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CopyBeddingScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

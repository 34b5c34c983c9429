// The language dialog: its two language buttons leave it open and change
// nothing, OK and Cancel close it. Pictures in the three language sets.

#include "DialogsTestSupport.h"

#include "database/TkDatabase.h"
#include "dialogs/LanguageDlg.h"
#include "platform/core/Profile.h"

namespace
{

class LanguageDlgTest : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_F(LanguageDlgTest, LanguageButtonsKeepItOpenAndChangeNothing)
{
    const CString before = ReadProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey,
                                                  CTkDatabase::kLanguageValue, "<none>");
    // One pass closes with OK and one with Cancel; DoModal must return the id that was clicked.
    for (int close : {IDOK, IDCANCEL})
    {
        CUiScript script;
        script.OnDialog(
            [close](CDialogDriver& d)
            {
                // The button text is in English, the set the tests start in.
                EXPECT_EQ(d.Text(IDC_LANGUAGE_GERMAN), "German");
                d.Click(IDC_LANGUAGE_GERMAN);
                d.Click(IDC_LANGUAGE_ENGLISH);
                // Still open: the buttons can be pressed again.
                EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_LANGUAGE_GERMAN)->IsWindowEnabled());
                d.Click(close);
            });
        CLanguageDlg dlg;
        EXPECT_EQ(dlg.DoModal(), close);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        // No step is left over: the one queued step ran in this dialog.
        EXPECT_EQ(script.PendingSteps(), 0);
    }
    // Neither button wrote the language setting.
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey, CTkDatabase::kLanguageValue,
                                     "<none>"),
              before);
    // The resource set in use is still English, so pressing the buttons switched nothing at once.
    EXPECT_EQ(GetResourceSetName(), std::string(RESOURCE_SET_ENGLISH));
}

TEST_P(LanguageDlgTest, Picture)
{
    UseLanguage(GetParam());
    // The picture is named after the resource set's own name.
    const QString file = ScreenPath(QString("language-%1.png").arg(GetParam()));
    CUiScript script;
    script.OnDialog(
        [file](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(file));
            d.Click(IDCANCEL);
        });
    CLanguageDlg dlg;
    // The return value is not checked here; only the picture and the script's problems matter.
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageDlgTest,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN, RESOURCE_SET_CHINESE));

} // namespace

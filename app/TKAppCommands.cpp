// The application's commands on the database file and the language.

#include "app/TKApp.h"
#include "database/TkDatabase.h"
#include "dialogs/LanguageDlg.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

namespace
{
constexpr UINT IDS_DATABASE_PATH_NOT_SAVED = 2893;
constexpr UINT IDS_SELECT_DATABASE = 2894;
// The catalogue the program ships is an SQLite file.
constexpr const char* kDatabaseFilter = "TK Database (*.db)|*.db";
}  // namespace

void CTKApp::OnSelectDatabase()
{
    // Opened for writing, so a user who may not change the path starts
    // with none.
    CString path;
    CProfileKey key;
    if (key.Open(ProfileHive::Machine, CTkDatabase::kDatabaseKey, true) == ERROR_SUCCESS)
        if (key.QueryStringValue(CTkDatabase::kPathValue, path, 1000) != ERROR_SUCCESS)
            path.Empty();
    key.Close();
    path.Replace("\\\\", "\\");

    CFileRequest request;
    request.title = LoadResString(IDS_SELECT_DATABASE);
    request.filter = kDatabaseFilter;
    request.defaultExt = "db";
    request.initialPath = path;
    CString chosen;
    if (!GetUiServices().GetOpenFileName(request, chosen))
        return;
    if (WriteProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue,
                                chosen.GetString())
        != ERROR_SUCCESS)
        AfxMessageBox(IDS_DATABASE_PATH_NOT_SAVED, MB_OK | MB_ICONERROR);
}

void CTKApp::OnLanguage(const char* language)
{
    WriteProfileStringValue(ProfileHive::User, kSettingsKey, "Language", language);
    SelectLanguage();
}

void CTKApp::OnSwitchLanguage()
{
    CLanguageDlg dlg;
    dlg.DoModal();
}

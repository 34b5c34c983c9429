#pragma once
// Shared set-up of the dialog tests: the Qt application, the program's own
// resource sets, a scratch folder with its own settings, and databases built
// from the program's schema or copied from the shipped catalogue.

#include "database/TkDatabase.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "tests/database/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class DialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() / ("trabecon-dlg-" + std::to_string(getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        setenv("TRABECON_CONFIG_DIR", (m_dir / "config").c_str(), 1);
        const auto root = std::filesystem::path(TRABECON_SOURCE_DIR);
        setenv("TRABECON_RESOURCE_DIR", (root / "resources").c_str(), 1);
        UseLanguage(RESOURCE_SET_ENGLISH);
    }
    void TearDown() override
    {
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        std::filesystem::remove_all(m_dir);
    }

    // Loads the resource set and tells the database which language columns to read.
    void UseLanguage(const char* set)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(set, &error)) << error;
        // Qt's own texts (standard buttons) follow the language as in the program.
        LoadQtTranslations(set);
        const char* language = std::string(set) == RESOURCE_SET_GERMAN ? "Deutsch" : "English";
        ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey,
                                          CTkDatabase::kLanguageValue, language),
                  ERROR_SUCCESS);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // A writable copy of the shipped catalogue.
    std::string CatalogueCopy(const std::string& name = "catalogue.db")
    {
        const std::string path = Path(name);
        std::filesystem::copy_file(TRABECON_DEFAULT_DB, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    // A database of the program's schema holding `rows`.
    std::string MakeDatabase(const std::string& rows, const std::string& name = "test.db")
    {
        const std::string path = Path(name);
        dbtest::MakeDatabase(path, CTkDatabase::kNewestVersion, rows);
        return path;
    }

    static int ProfileCount(const std::string& path)
    {
        return std::stoi(dbtest::Query(path, "SELECT COUNT(*) FROM tblProfile"));
    }
    static double StoredValue(const std::string& path, int id, const std::string& key)
    {
        const std::string v = dbtest::Query(
            path, "SELECT PFV_Value FROM tblProfileValues WHERE PFV_Profil = " + std::to_string(id) +
                      " AND PFV_Property = '" + key + "'");
        return v.empty() || v == "NULL" ? -1.0e300 : std::stod(v);
    }
    static int IdOf(const std::string& path, const std::string& cls, const std::string& name)
    {
        const std::string v = dbtest::Query(path, "SELECT PF_ID FROM tblProfile WHERE PF_Klasse = '" + cls +
                                                      "' AND PF_Name = '" + name + "'");
        return v.empty() ? 0 : std::stoi(v);
    }

    // Folder of the pictures for review (beside the test binary).
    static QString ScreenPath(const QString& file)
    {
        std::filesystem::create_directories("screens");
        return QStringLiteral("screens/") + file;
    }

    std::filesystem::path m_dir;
};

// Shown values are "%.2f" texts: a value agrees when it rounds to the shown one.
inline constexpr double kShownTolerance = 0.005;

#pragma once
// Databases built by the tests in a scratch folder, from the program's own
// schema script, plus a fixture that gives every test empty profile hives
// and scripted UI services.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "database/TkDatabase.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"

namespace dbtest
{
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs SQL on a file (created when absent); fails the test on an error.
inline void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// One value of the first row of a query, as text ("NULL" for NULL, "" for no row).
inline std::string Query(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return "open failed";
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// A database file with the program's tables, a version row (none when
// version < 0) and the given rows.
inline void MakeDatabase(const std::string& path, int version, const std::string& rows = "")
{
    std::filesystem::remove(path);
    std::string sql = "BEGIN;" + ReadAll(TRABECON_DB_SCHEMA);
    if (version >= 0)
        sql += "INSERT INTO tblInfo VALUES ('Version', " + std::to_string(version) + ");";
    sql += rows;
    Exec(path, sql + "COMMIT;");
}

// A small catalogue: two standards, three materials, profiles, earthquake rows.
inline const char* SampleRows()
{
    return R"SQL(
INSERT INTO tblNormen VALUES (1, 'DIN', NULL, '18800', NULL, 'Stahl', 'Steel');
INSERT INTO tblNormen VALUES (2, 'Eurocode', NULL, 'EC5', NULL, 'Vollholz', 'Solid timber');
INSERT INTO tblMaterial VALUES (1, 1, 'St 37', NULL);
INSERT INTO tblMaterial VALUES (2, 2, 'Fichte', 'Spruce');
INSERT INTO tblMaterial VALUES (3, 99, 'Waise', NULL);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (1, 'fy', 240000);
INSERT INTO tblMaterialValues VALUES (2, 'E-Modul', 11000000);
INSERT INTO tblMaterialValues VALUES (2, 'Rho', NULL);
INSERT INTO tblProfile VALUES (1, 'I', 'HE-B', 'HE-B', ' 300', ' 300', 0);
INSERT INTO tblProfile VALUES (2, 'U', 'UPE', NULL, ' 200', NULL, 0);
INSERT INTO tblProfile VALUES (3, 'i', 'Test', NULL, 'lower', NULL, 0);
INSERT INTO tblProfile VALUES (4, 'I ', 'Test', NULL, 'blank', NULL, 0);
INSERT INTO tblProfile VALUES (5, '', 'Test', NULL, 'empty', NULL, 0);
INSERT INTO tblProfile VALUES (6, 'L', 'L gleichschenklig', 'L equal', '100x10', '100x10', 0);
INSERT INTO tblProfileValues VALUES (1, 'A', 149.1);
INSERT INTO tblProfileValues VALUES (1, 'Iy', 25170);
INSERT INTO tblProfileValues VALUES (1, 'IT', NULL);
INSERT INTO tblProfileValues VALUES (2, 'A', 29.0);
INSERT INTO tblStaaten VALUES (1, 'Österreich');
INSERT INTO tblStaaten VALUES (2, 'Deutschland');
INSERT INTO tblBundeslaender VALUES (1, 1, 'Steiermark');
INSERT INTO tblBundeslaender VALUES (2, 2, 'Bayern');
INSERT INTO tblBundeslaender VALUES (3, 1, 'Grenzland');
INSERT INTO tblBundeslaender VALUES (4, 2, 'Grenzland');
INSERT INTO tblBodenBesch VALUES (1, 1, 'Graz', 2.7, 0.8);
INSERT INTO tblBodenBesch VALUES (2, 2, 'München', 0, 0.2);
INSERT INTO tblBodenBesch VALUES (3, 3, 'Grenzort', 1, 0.5);
INSERT INTO tblBodenBesch VALUES (4, 4, 'Grenzort', 2, 0.6);
INSERT INTO tblBedeutungsbeiwerte VALUES (1, 2, 'II', 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (2, 2, 'III', 1.2);
INSERT INTO tblBedeutungsbeiwerte VALUES (3, 3, 'IV', NULL);
INSERT INTO tblSpektrenparameter VALUES (1, '1', 'C', 1.15, 0.2, 0.6, 2.0);
INSERT INTO tblSpektrenparameter VALUES (2, '1', 'V', 0.9, 0.05, 0.15, 1.0);
INSERT INTO tblSpektrenparameter VALUES (3, '3', 'A', 1.0, 0.1, 0.2, 0.3);
)SQL";
}

// Every test: a scratch folder with its own (empty) profile hives, no
// default catalogue, scripted UI services.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("trabecon-db-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // Settings of this test alone: tests may run in parallel, and the
        // real user's settings are never touched.
        setenv("TRABECON_CONFIG_DIR", (m_dir / "config").c_str(), 1);
        CTkDatabase::SetDefaultDatabasePath("");
    }
    void TearDown() override
    {
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(m_dir);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    // A sample database at version 604 named `name`.
    std::string Sample(const std::string& name = "sample.db", int version = 604)
    {
        const std::string path = Path(name);
        MakeDatabase(path, version, SampleRows());
        return path;
    }
    void SetLanguage(const char* language)
    {
        ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey, CTkDatabase::kLanguageValue,
                                          language),
                  ERROR_SUCCESS);
    }
    void SetConfiguredPath(const std::string& path)
    {
        ASSERT_EQ(WriteProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue,
                                          path.c_str()),
                  ERROR_SUCCESS);
    }
    CString ConfiguredPath() const
    {
        return ReadProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue,
                                      "<none>");
    }
    // Runs `f` and returns the code of the CTkDatabaseExc it throws (-1000 when none).
    template <class F>
    static int CodeOf(F&& f)
    {
        try
        {
            f();
        }
        catch (const CTkDatabaseExc& e)
        {
            return e.GetErrorCode();
        }
        return -1000;
    }

    std::filesystem::path m_dir;
    CScriptedUiServices m_ui;
    CUiServicesScope m_uiScope{m_ui};
};
} // namespace dbtest

#pragma once
// The fixture of the document tests: every test gets its own scratch folder
// with empty profile hives, no default database and scripted UI services
// (from the database tests), plus helpers to write a database of its own and
// to read and write document files there.

#include "tests/database/DbTestUtil.h"

#include "document/TKDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

#include <string>
#include <vector>

namespace doctest
{

class DocTest : public dbtest::DatabaseTest
{
protected:
    // Makes `path` the configured database: a small catalogue with `rows`.
    std::string UseDatabase(const std::string& rows)
    {
        const std::string path = Path("catalogue.db");
        dbtest::MakeDatabase(path, 604, rows);
        SetConfiguredPath(path);
        return path;
    }
    // A configured database path that does not exist, and a user who cancels
    // the request for another one: no database is available.
    void NoDatabase()
    {
        SetConfiguredPath(Path("missing.db"));
        for (int i = 0; i < 4; ++i)
            m_ui.CancelOpenFile();
    }

    static std::vector<BYTE> ReadBytes(const std::string& path)
    {
        const std::string s = dbtest::ReadAll(path);
        return std::vector<BYTE>(s.begin(), s.end());
    }
    void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        if (!bytes.empty())
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    }
};

} // namespace doctest

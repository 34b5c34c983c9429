/*
 * Reads `strings.txt` files into maps from id to text, and keeps one current resource set in
 * shared state guarded by a mutex. LoadResourceSet finds the set's folder through
 * ResourceSetFolder and GetResourceFolder and parses the file into a new table. Only when that
 * succeeds does it swap in the name, folder and table under the lock, and every lookup takes the
 * same lock. LookupResourceStringIn answers from the current set when the name matches; any other
 * set is read once into its own cache, keyed by file path. The CString helpers at the end all go
 * through CString::LoadString.
 */
#include "platform/core/StringTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/NumberFormat.h"
#include "platform/core/ProgramFolder.h"

namespace fs = std::filesystem;

namespace
{
// The mutex guards the other three fields; an empty `name` means no set is loaded.
struct CurrentSet
{
    std::mutex mutex;
    std::string name;
    std::string folder;
    CStringTable table;
};

// A function-local static is built on first use, so the state is ready even when called during
// static initialisation elsewhere.
CurrentSet& Current()
{
    static CurrentSet current;
    return current;
}

// Returns false on a trailing backslash or any escape other than the four listed; e.g. the
// characters `a\tb` become `a`, TAB, `b`.
bool Unescape(const std::string& raw, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] != '\\')
        {
            out += raw[i];
            continue;
        }
        if (++i == raw.size())
            return false;
        switch (raw[i])
        {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default: return false;
        }
    }
    return true;
}
} // namespace

bool CStringTable::LoadText(const std::string& text, const std::string& origin, std::string* error)
{
    // Lines are parsed into a local map and moved into `m_strings` only after every line passes,
    // so a failed load leaves the table unchanged.
    std::map<UINT, std::string> strings;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    // Builds messages such as "strings.txt:12: the id appears twice", using the line number
    // reached so far.
    const auto fail = [&](const char* why) {
        if (error)
            *error = origin + ":" + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, line))
    {
        ++lineNumber;
        // Dropping a final CR lets files with CRLF line ends parse the same as LF files.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first TAB separates the id; any later TAB stays part of the text.
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return fail("expected <id><TAB><text>");
        const std::string idText = line.substr(0, tab);
        const char* end = nullptr;
        bool overflow = false;
        const DWORD id = StringToULong(idText.c_str(), &end, 10, &overflow);
        // `*end` must reach the terminator, so "12a" fails at `a`; the first-digit test rejects
        // any id that does not start with a digit.
        if (idText.empty() || idText[0] < '0' || idText[0] > '9' || *end != '\0' || overflow)
            return fail("the id is not a number");
        std::string value;
        if (!Unescape(line.substr(tab + 1), value))
            return fail("unknown escape (use \\n, \\r, \\t or \\\\)");
        // `emplace` does not overwrite, so a repeated id fails the whole file.
        if (!strings.emplace(id, std::move(value)).second)
            return fail("the id appears twice");
    }
    m_strings = std::move(strings);
    return true;
}

bool CStringTable::LoadFile(const std::string& path, std::string* error)
{
    // Binary mode passes the bytes through unchanged; CR handling is left to LoadText.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        if (error)
            *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return LoadText(content.str(), path, error);
}

bool CStringTable::Lookup(UINT id, std::string& text) const
{
    const auto it = m_strings.find(id);
    if (it == m_strings.end())
        return false;
    text = it->second;
    return true;
}

std::string GetResourceFolder()
{
    // A non-empty variable is returned as given, without checking that the folder exists.
    if (const char* dir = std::getenv("TRABECON_RESOURCE_DIR"); dir && *dir)
        return dir;
    const std::string program = GetProgramFolder();
    if (program.empty())
        return std::string();
    fs::path folder(program);
    std::error_code ec;
    // Tries the program folder and up to three parents, stopping early at the root, where
    // `parent_path` returns the same path.
    for (int level = 0; level <= 3 && !folder.empty(); ++level)
    {
        const fs::path candidate = folder / "resources";
        if (fs::is_directory(candidate, ec))
            return candidate.string();
        if (folder == folder.parent_path())
            break;
        folder = folder.parent_path();
    }
    return std::string();
}

namespace
{
// The folder of the resource set `setName`; empty (with the reason in
// `error`) for a set the program does not ship or without a resource folder.
std::string ResourceSetFolder(const std::string& setName, std::string* error)
{
    // Names other than the three set constants are rejected before the filesystem is consulted.
    if (setName != RESOURCE_SET_GERMAN && setName != RESOURCE_SET_ENGLISH && setName != RESOURCE_SET_CHINESE)
    {
        if (error)
            *error = "unknown resource set \"" + setName + "\"";
        return std::string();
    }
    const std::string base = GetResourceFolder();
    if (base.empty())
    {
        if (error)
            *error = "no resource folder found (set TRABECON_RESOURCE_DIR)";
        return std::string();
    }
    return (fs::path(base) / setName).string();
}
} // namespace

bool LoadResourceSet(const char* name, std::string* error)
{
    const std::string setName(name ? name : "");
    const std::string folder = ResourceSetFolder(setName, error);
    if (folder.empty())
        return false;
    // The file is read into a local table outside the lock, so a failed read leaves the previous
    // set current.
    CStringTable table;
    if (!table.LoadFile((fs::path(folder) / "strings.txt").string(), error))
        return false;
    CurrentSet& current = Current();
    std::lock_guard<std::mutex> lock(current.mutex);
    current.name = setName;
    current.folder = folder;
    current.table = std::move(table);
    return true;
}

std::string GetResourceSetName()
{
    CurrentSet& current = Current();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.name;
}

std::string GetResourceSetFolder()
{
    CurrentSet& current = Current();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.folder;
}

void UnloadResourceSet()
{
    CurrentSet& current = Current();
    std::lock_guard<std::mutex> lock(current.mutex);
    current.name.clear();
    current.folder.clear();
    current.table = CStringTable();
}

bool LookupResourceString(UINT id, std::string& text)
{
    CurrentSet& current = Current();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.table.Lookup(id, text);
}

bool LookupResourceStringIn(const char* name, UINT id, std::string& text)
{
    const std::string setName(name ? name : "");
    {
        CurrentSet& current = Current();
        std::lock_guard<std::mutex> lock(current.mutex);
        if (!current.name.empty() && current.name == setName)
            return current.table.Lookup(id, text);
    }
    const std::string folder = ResourceSetFolder(setName, nullptr);
    if (folder.empty())
        return false;
    // Kept by file, so that a change of the resource folder reads afresh; a
    // set that cannot be read is remembered as empty.
    static std::mutex mutex;
    // A table whose file could not be read is cached empty, so later lookups for it return false
    // without reading the file again.
    static std::map<std::string, CStringTable> others;
    const std::string path = (fs::path(folder) / "strings.txt").string();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = others.find(path);
    if (it == others.end())
    {
        CStringTable table;
        table.LoadFile(path);
        it = others.emplace(path, std::move(table)).first;
    }
    return it->second.Lookup(id, text);
}

BOOL AfxLoadString(UINT id, CString& text) { return text.LoadString(id); }

CString LoadResString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString LoadResString(UINT id, const char* fallback)
{
    CString text;
    // An id whose text is empty counts as missing, so `fallback` is returned.
    if (text.LoadString(id) && !text.IsEmpty())
        return text;
    return CString(fallback);
}

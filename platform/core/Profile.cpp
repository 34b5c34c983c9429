#include "platform/core/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <set>
#include <sstream>
#include <unistd.h>

#include "platform/core/File.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/ProgramFolder.h"

namespace fs = std::filesystem;

namespace
{
struct Value
{
    std::string name;
    DWORD type = REG_NONE;
    std::string data; // text (UTF-8) or raw bytes; for REG_DWORD the 4 bytes little-endian
    std::string rawLine; // a line that could not be read, kept as it was
    // A line as read, not yet parsed: most values of a large hive are never
    // asked for and are written back as they were.
    bool pending = false;
};

struct Section
{
    std::string path;
    std::vector<Value> values;
};

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

// "a\\b\" → "a\b": empty components dropped.
std::string NormalizePath(const char* path)
{
    std::string out, part;
    const std::string in(path ? path : "");
    for (size_t i = 0; i <= in.size(); ++i)
    {
        if (i == in.size() || in[i] == '\\' || in[i] == '/')
        {
            if (!part.empty())
            {
                if (!out.empty())
                    out += '\\';
                out += part;
            }
            part.clear();
        }
        else
            part += in[i];
    }
    return out;
}

// True when `path` is `key` or lies below it.
bool IsAtOrBelow(const std::string& path, const std::string& key)
{
    if (key.empty())
        return true;
    if (path.size() < key.size() || !EqualNoCase(path.substr(0, key.size()), key))
        return false;
    return path.size() == key.size() || path[key.size()] == '\\';
}

// ASCII letters folded to lower case, other bytes kept: the form in which key
// paths and value names are compared (EqualNoCase).
std::string Fold(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The sections in file order, with an index from the folded key path to the
// section, so that a large file is read and searched in linear time, not in
// quadratic.
struct Hive
{
    std::vector<std::string> header; // comment lines before the first key
    std::vector<Section> sections;
    std::unordered_map<std::string, size_t> index; // folded path → position in sections

    Section* Find(const std::string& path)
    {
        const auto it = index.find(Fold(path));
        return it == index.end() ? nullptr : &sections[it->second];
    }
    // Appends a section for `path`, which must not be there yet.
    Section& Add(const std::string& path)
    {
        index.emplace(Fold(path), sections.size());
        sections.push_back(Section{path, {}});
        return sections.back();
    }
    // True when a section is `path` or lies below it: a look-up for a key
    // that has a section of its own, one pass otherwise.
    bool HasAtOrBelow(const std::string& path) const
    {
        if (index.count(Fold(path)) != 0)
            return true;
        return std::any_of(sections.begin(), sections.end(),
                           [&](const Section& s) { return IsAtOrBelow(s.path, path); });
    }
    void Reindex()
    {
        index.clear();
        for (size_t i = 0; i < sections.size(); ++i)
            index.emplace(Fold(sections[i].path), i);
    }
};


std::string Escape(const std::string& s, bool isName)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const char c = s[i];
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '=': out += isName ? "\\=" : "="; break;
        default:
            if (isName && i == 0 && (c == '[' || c == '#' || c == '@' || c == ' '))
                out += '\\';
            out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i] != '\\')
        {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return false;
        switch (s[i])
        {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: out += s[i]; break;
        }
    }
    return true;
}

std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes)
    {
        const unsigned char b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

bool FromHex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        const std::string pair = text.substr(i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        bytes += static_cast<char>(std::strtoul(pair.c_str(), nullptr, 16));
    }
    return true;
}

std::string DwordBytes(DWORD v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

DWORD BytesDword(const std::string& b)
{
    DWORD v = 0;
    for (size_t i = 0; i < 4 && i < b.size(); ++i)
        v |= static_cast<DWORD>(static_cast<unsigned char>(b[i])) << (8 * i);
    return v;
}

// Splits "name=type:data" at the first unescaped '='.
bool ParseValue(const std::string& line, Value& value)
{
    size_t eq = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
        {
            eq = i;
            break;
        }
    }
    if (eq == std::string::npos)
        return false;
    const std::string rawName = line.substr(0, eq);
    if (rawName == "@")
        value.name.clear();
    else if (!Unescape(rawName, value.name) || value.name.empty())
        return false;
    const std::string rest = line.substr(eq + 1);
    const size_t colon = rest.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string type = rest.substr(0, colon);
    const std::string data = rest.substr(colon + 1);
    if (type == "sz" || type == "expand_sz")
    {
        value.type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
        return Unescape(data, value.data);
    }
    if (type == "dword")
    {
        const char* end = nullptr;
        bool overflow = false;
        const DWORD v = StringToULong(data.c_str(), &end, 0, &overflow);
        if (data.empty() || data[0] == '-' || data[0] == '+' || *end != '\0' || overflow)
            return false;
        value.type = REG_DWORD;
        value.data = DwordBytes(v);
        return true;
    }
    if (type == "hex")
    {
        value.type = REG_BINARY;
        return FromHex(data, value.data);
    }
    return false;
}

std::string FormatValue(const Value& v)
{
    if (!v.rawLine.empty())
        return v.rawLine;
    const std::string name = v.name.empty() ? "@" : Escape(v.name, true);
    switch (v.type)
    {
    case REG_SZ: return name + "=sz:" + Escape(v.data, false);
    case REG_EXPAND_SZ: return name + "=expand_sz:" + Escape(v.data, false);
    case REG_DWORD: return name + "=dword:" + std::to_string(BytesDword(v.data));
    default: return name + "=hex:" + ToHex(v.data);
    }
}

Hive ReadHive(const std::string& file)
{
    Hive hive;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    Section* current = nullptr;
    size_t currentIndex = 0;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[' && line.find(']') != std::string::npos)
        {
            const std::string path = NormalizePath(line.substr(1, line.rfind(']') - 1).c_str());
            // A key written twice (in any case) is one key: its values gather
            // under the first spelling. Positions, not pointers, survive the
            // vector's growth.
            current = hive.Find(path);
            if (current == nullptr)
                current = &hive.Add(path);
            currentIndex = static_cast<size_t>(current - hive.sections.data());
            continue;
        }
        if (current == nullptr)
        {
            hive.header.push_back(line);
            continue;
        }
        if (line.empty())
            continue;
        Value value;
        value.rawLine = std::move(line);
        value.pending = true;
        hive.sections[currentIndex].values.push_back(std::move(value));
        line.clear();
    }
    return hive;
}

// True when `file` can be written: the file itself (the file its links lead
// to) when it exists, else the nearest existing folder above it. A file that
// is read-only for everyone counts as unwritable for every user.
bool Writable(const std::string& file)
{
    std::error_code ec;
    fs::path p;
    try
    {
        p = CSafeSave::ResolveLinks(file.c_str());
    }
    catch (const CFileException&)
    {
        return false;
    }
    if (fs::exists(p, ec))
    {
        const fs::perms perms = fs::status(p, ec).permissions();
        const bool anyWrite = (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
                              fs::perms::none;
        return fs::is_regular_file(p, ec) && anyWrite && access(p.c_str(), W_OK) == 0;
    }
    for (p = p.parent_path(); !p.empty(); p = p.parent_path())
    {
        if (fs::exists(p, ec))
            return fs::is_directory(p, ec) && access(p.c_str(), W_OK) == 0;
        if (p == p.parent_path())
            break;
    }
    return false;
}

bool WriteHive(const std::string& file, const Hive& hive)
{
    if (!Writable(file))
        return false;
    std::error_code ec;
    fs::create_directories(fs::path(CSafeSave::ResolveLinks(file.c_str())).parent_path(), ec);
    if (ec)
        return false;
    std::string text;
    for (const std::string& h : hive.header)
        text += h + '\n';
    for (const Section& s : hive.sections)
    {
        text += '[' + s.path + "]\n";
        for (const Value& v : s.values)
            text += FormatValue(v) + '\n';
        text += '\n';
    }
    // Through a temporary file renamed over the hive: links and permissions
    // are kept, a killed write leaves the old hive.
    try
    {
        CSafeSave save(file.c_str());
        save.GetFile().Write(text.data(), static_cast<UINT>(text.size()));
        save.Commit();
    }
    catch (const CFileException&)
    {
        return false;
    }
    return true;
}

Section* FindSection(Hive& hive, const std::string& path)
{
    return hive.Find(path);
}

bool KeyExists(const Hive& hive, const std::string& path)
{
    if (path.empty())
        return true; // the hive's root always exists
    return hive.HasAtOrBelow(path);
}

// Parses a value line read from the file on first use; true when it is a
// value (false for a comment or a line that cannot be read, kept as it is).
bool Readable(Value& v)
{
    if (v.pending)
    {
        v.pending = false;
        Value parsed;
        if (!v.rawLine.empty() && v.rawLine[0] != '#' && ParseValue(v.rawLine, parsed))
            v = std::move(parsed);
    }
    return v.rawLine.empty();
}

Value* FindValue(Section* section, const std::string& name)
{
    if (!section)
        return nullptr;
    for (Value& v : section->values)
        if (Readable(v) && EqualNoCase(v.name, name))
            return &v;
    return nullptr;
}

std::string ConfigHome()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}
} // namespace

std::string GetProfileFile(ProfileHive hive)
{
    if (const char* dir = std::getenv("TRABECON_CONFIG_DIR"); dir && *dir)
        return (fs::path(dir) / (hive == ProfileHive::User ? "user" : "machine") / "Trabecon.conf").string();
    if (hive == ProfileHive::User)
        return ConfigHome() + "/Kelvaro/Trabecon.conf";
    const std::string program = GetProgramFolder();
    std::error_code ec;
    if (!program.empty() && fs::is_regular_file(fs::path(program) / "Trabecon.conf", ec))
        return (fs::path(program) / "Trabecon.conf").string();
    return "/etc/xdg/Kelvaro/Trabecon.conf";
}

bool ProfileKeyExists(ProfileHive hive, const char* path)
{
    return KeyExists(ReadHive(GetProfileFile(hive)), NormalizePath(path));
}

LONG CProfileKey::Open(ProfileHive hive, const char* path, bool forWriting)
{
    Close();
    const std::string file = GetProfileFile(hive);
    const std::string key = NormalizePath(path);
    if (!KeyExists(ReadHive(file), key))
        return ERROR_FILE_NOT_FOUND;
    if (forWriting && !Writable(file))
        return ERROR_ACCESS_DENIED;
    m_hive = hive;
    m_path = key;
    m_open = true;
    return ERROR_SUCCESS;
}

LONG CProfileKey::Create(ProfileHive hive, const char* path)
{
    Close();
    const std::string file = GetProfileFile(hive);
    const std::string key = NormalizePath(path);
    Hive data = ReadHive(file);
    if (!KeyExists(data, key))
    {
        data.Add(key);
        if (!WriteHive(file, data))
            return ERROR_ACCESS_DENIED;
    }
    m_hive = hive;
    m_path = key;
    m_open = true;
    return ERROR_SUCCESS;
}

LONG CProfileKey::QueryValueType(const char* name, DWORD& type) const
{
    type = REG_NONE;
    if (!m_open)
        return ERROR_INVALID_DATA;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    const Value* v = FindValue(FindSection(hive, m_path), name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    type = v->type;
    return ERROR_SUCCESS;
}

LONG CProfileKey::QueryStringValue(const char* name, CString& value, int maxChars) const
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    const Value* v = FindValue(FindSection(hive, m_path), name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    if (v->type != REG_SZ && v->type != REG_EXPAND_SZ)
        return ERROR_INVALID_DATA;
    if (maxChars > 0 && Utf8::Length(v->data) + 1 > maxChars)
        return ERROR_MORE_DATA;
    value = v->data;
    return ERROR_SUCCESS;
}

LONG CProfileKey::QueryDWORDValue(const char* name, DWORD& value) const
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    const Value* v = FindValue(FindSection(hive, m_path), name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    if (v->type != REG_DWORD)
        return ERROR_INVALID_DATA;
    value = BytesDword(v->data);
    return ERROR_SUCCESS;
}

LONG CProfileKey::QueryBinaryValue(const char* name, std::vector<BYTE>& value) const
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    const Value* v = FindValue(FindSection(hive, m_path), name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    if (v->type != REG_BINARY)
        return ERROR_INVALID_DATA;
    value.assign(v->data.begin(), v->data.end());
    return ERROR_SUCCESS;
}

namespace
{
LONG StoreValue(ProfileHive hiveId, const std::string& path, const char* name, DWORD type, const std::string& data)
{
    const std::string file = GetProfileFile(hiveId);
    Hive hive = ReadHive(file);
    Section* section = FindSection(hive, path);
    if (!section)
        section = &hive.Add(path);
    Value* v = FindValue(section, name ? name : "");
    if (!v)
    {
        section->values.push_back(Value());
        v = &section->values.back();
        v->name = name ? name : "";
    }
    v->type = type;
    v->data = data;
    return WriteHive(file, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
} // namespace

LONG CProfileKey::SetStringValue(const char* name, const char* value, DWORD type)
{
    if (!m_open || value == nullptr || (type != REG_SZ && type != REG_EXPAND_SZ))
        return ERROR_INVALID_DATA;
    return StoreValue(m_hive, m_path, name, type, value);
}

LONG CProfileKey::SetDWORDValue(const char* name, DWORD value)
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    return StoreValue(m_hive, m_path, name, REG_DWORD, DwordBytes(value));
}

LONG CProfileKey::SetBinaryValue(const char* name, const std::vector<BYTE>& value)
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    return StoreValue(m_hive, m_path, name, REG_BINARY, std::string(value.begin(), value.end()));
}

LONG CProfileKey::DeleteValue(const char* name)
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    const std::string file = GetProfileFile(m_hive);
    Hive hive = ReadHive(file);
    Section* section = FindSection(hive, m_path);
    const Value* v = FindValue(section, name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    section->values.erase(section->values.begin() + (v - section->values.data()));
    return WriteHive(file, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG CProfileKey::RecurseDeleteKey(const char* subKey)
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    const std::string relative = NormalizePath(subKey);
    if (relative.empty())
        return ERROR_INVALID_DATA;
    const std::string target = m_path.empty() ? relative : m_path + "\\" + relative;
    const std::string file = GetProfileFile(m_hive);
    Hive hive = ReadHive(file);
    if (!KeyExists(hive, target))
        return ERROR_FILE_NOT_FOUND;
    std::erase_if(hive.sections, [&](const Section& s) { return IsAtOrBelow(s.path, target); });
    hive.Reindex();
    // The parent stays a key of its own even when the subkey was its only content.
    if (!m_path.empty() && !KeyExists(hive, m_path))
        hive.Add(m_path);
    return WriteHive(file, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

std::vector<std::string> CProfileKey::GetValueNames() const
{
    std::vector<std::string> names;
    if (!m_open)
        return names;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    if (Section* section = FindSection(hive, m_path))
        for (Value& v : section->values)
            if (Readable(v))
                names.push_back(v.name);
    return names;
}

std::vector<std::string> CProfileKey::GetSubKeyNames() const
{
    std::vector<std::string> names;
    if (!m_open)
        return names;
    const Hive hive = ReadHive(GetProfileFile(m_hive));
    std::set<std::string> seen;
    for (const Section& s : hive.sections)
    {
        if (!IsAtOrBelow(s.path, m_path) || s.path.size() == m_path.size())
            continue;
        const std::string rest = s.path.substr(m_path.empty() ? 0 : m_path.size() + 1);
        const std::string child = rest.substr(0, rest.find('\\'));
        if (seen.insert(Fold(child)).second)
            names.push_back(child);
    }
    return names;
}

LONG WriteProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* value)
{
    if (value == nullptr)
        return ERROR_INVALID_DATA;
    CProfileKey key;
    const LONG result = key.Create(hive, path);
    if (result != ERROR_SUCCESS)
        return result;
    return key.SetStringValue(name, value);
}

// The two readers load the hive once, where a key opened and then queried
// would load it twice; what they return is the same.
CString ReadProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* fallback)
{
    Hive data = ReadHive(GetProfileFile(hive));
    const Value* v = FindValue(FindSection(data, NormalizePath(path)), name ? name : "");
    if (!v || (v->type != REG_SZ && v->type != REG_EXPAND_SZ))
        return CString(fallback);
    return CString(v->data);
}

DWORD ReadProfileDWORDValue(ProfileHive hive, const char* path, const char* name, DWORD fallback)
{
    Hive data = ReadHive(GetProfileFile(hive));
    const Value* v = FindValue(FindSection(data, NormalizePath(path)), name ? name : "");
    if (!v || v->type != REG_DWORD)
        return fallback;
    return BytesDword(v->data);
}

#include "platform/core/Profile.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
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
};

struct Section
{
    std::string path;
    std::vector<Value> values;
    // The value lines as read, each ending in '\n', until the section is
    // first used (Expand): most sections of a large hive are never asked for
    // and are written back as they were.
    std::string pending;
};

bool EqualNoCase(std::string_view a, std::string_view b)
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
std::string NormalizePath(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    size_t start = 0;
    while (start <= in.size())
    {
        size_t end = in.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = in.size();
        if (end > start)
        {
            if (!out.empty())
                out += '\\';
            out.append(in.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

std::string NormalizePath(const char* path)
{
    return NormalizePath(std::string_view(path ? path : ""));
}

// True when `path` is `key` or lies below it.
bool IsAtOrBelow(std::string_view path, std::string_view key)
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

// Hash of a key path as EqualNoCase compares it (ASCII letters folded).
std::uint64_t FoldedHash(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (char c : s)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The sections in file order, with an index from the key path to the
// section (open addressing over positions, no allocation per key), so that
// a large file is read and searched in linear time, not in quadratic.
struct Hive
{
    std::vector<std::string> header; // comment lines before the first key
    std::vector<Section> sections;
    std::vector<std::uint32_t> slots; // position + 1 of a section, 0 empty; size a power of two

    void Reserve(size_t count)
    {
        sections.reserve(count);
        if (slots.size() < 2 * count)
            Reindex(2 * count);
    }
    // Position of the section of `path`, -1 when there is none.
    std::ptrdiff_t Position(const std::string& path) const
    {
        if (slots.empty())
            return -1;
        const size_t mask = slots.size() - 1;
        for (size_t i = FoldedHash(path) & mask; slots[i] != 0; i = (i + 1) & mask)
            if (EqualNoCase(sections[slots[i] - 1].path, path))
                return static_cast<std::ptrdiff_t>(slots[i] - 1);
        return -1;
    }
    Section* Find(const std::string& path)
    {
        const std::ptrdiff_t at = Position(path);
        return at < 0 ? nullptr : &sections[static_cast<size_t>(at)];
    }
    // Appends a section for `path`, which must not be there yet.
    Section& Add(const std::string& path)
    {
        sections.push_back(Section{path, {}, {}});
        if (2 * sections.size() > slots.size())
            Reindex(2 * sections.size());
        else
            Place(sections.size() - 1);
        return sections.back();
    }
    // True when a section is `path` or lies below it: a look-up for a key
    // that has a section of its own, one pass otherwise.
    bool HasAtOrBelow(const std::string& path) const
    {
        if (Position(path) >= 0)
            return true;
        return std::any_of(sections.begin(), sections.end(),
                           [&](const Section& s) { return IsAtOrBelow(s.path, path); });
    }
    void Reindex(size_t minimumSlots = 0)
    {
        size_t size = 16;
        while (size < minimumSlots || size < 2 * sections.size())
            size *= 2;
        slots.assign(size, 0);
        for (size_t i = 0; i < sections.size(); ++i)
            Place(i);
    }

private:
    void Place(size_t position)
    {
        const size_t mask = slots.size() - 1;
        size_t i = FoldedHash(sections[position].path) & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = static_cast<std::uint32_t>(position + 1);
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

std::string ReadContent(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::string();
    std::string content;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        content.append(buffer, static_cast<size_t>(in.gcount()));
    return content;
}

// Calls line(text) for every line of `content`, without its line end.
template <class Line>
void ForEachLine(const std::string& content, Line line)
{
    size_t start = 0;
    while (start < content.size())
    {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view text(content.data() + start, end - start);
        start = end + 1;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        line(text);
    }
}

bool IsHeader(std::string_view line)
{
    return !line.empty() && line[0] == '[' && line.find(']') != std::string_view::npos;
}

std::string HeaderPath(std::string_view line)
{
    return NormalizePath(line.substr(1, line.rfind(']') - 1));
}

// What a read needs of one key: whether it exists (a section of its own or
// one below it) and its values, gathered from every section of its path.
// One pass over the file, no structure built for the other keys.
struct KeyView
{
    bool exists = false;
    Section section;
};

KeyView ReadKey(const std::string& file, const std::string& path)
{
    KeyView view;
    view.exists = path.empty(); // the hive's root always exists
    view.section.path = path;
    const std::string content = ReadContent(file);
    bool inKey = false;
    ForEachLine(content, [&](std::string_view line) {
        if (IsHeader(line))
        {
            // Most headers are written as the program writes them, already
            // in normal form; only others need normalising.
            const std::string_view inner = line.substr(1, line.rfind(']') - 1);
            const bool normal = !inner.empty() && inner.find('/') == std::string_view::npos &&
                                inner.front() != '\\' && inner.back() != '\\' &&
                                inner.find("\\\\") == std::string_view::npos;
            const std::string header = normal ? std::string() : HeaderPath(line);
            const std::string_view compared = normal ? inner : std::string_view(header);
            inKey = EqualNoCase(compared, path);
            if (!view.exists && !inKey && compared.size() > path.size())
                view.exists = IsAtOrBelow(compared, path);
            else if (inKey)
                view.exists = true;
            return;
        }
        if (inKey && !line.empty())
        {
            view.section.pending += line;
            view.section.pending += '\n';
        }
    });
    return view;
}

Hive ReadHive(const std::string& file)
{
    Hive hive;
    const std::string content = ReadContent(file);
    // Room for every section at once: a large hive is not moved about while
    // it is read.
    size_t headers = content.compare(0, 1, "[") == 0 ? 1 : 0;
    for (size_t at = content.find("\n["); at != std::string::npos; at = content.find("\n[", at + 1))
        ++headers;
    hive.Reserve(headers);

    Section* current = nullptr;
    size_t currentIndex = 0;
    ForEachLine(content, [&](std::string_view line) {
        if (IsHeader(line))
        {
            const std::string path = HeaderPath(line);
            // A key written twice (in any case) is one key: its values gather
            // under the first spelling. Positions, not pointers, survive the
            // vector's growth.
            current = hive.Find(path);
            if (current == nullptr)
                current = &hive.Add(path);
            currentIndex = static_cast<size_t>(current - hive.sections.data());
            return;
        }
        if (current == nullptr)
        {
            hive.header.emplace_back(line);
            return;
        }
        if (line.empty())
            return;
        std::string& pending = hive.sections[currentIndex].pending;
        pending += line;
        pending += '\n';
    });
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
        text += s.pending; // lines of a section never expanded, as they were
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

// Parses the value lines of a section on its first use. A line that cannot
// be read (or a comment) stays as it was.
std::vector<Value>& Expand(Section& section)
{
    if (section.pending.empty())
        return section.values;
    size_t start = 0;
    while (start < section.pending.size())
    {
        const size_t end = section.pending.find('\n', start);
        const std::string line = section.pending.substr(start, end - start);
        start = end + 1;
        Value value;
        if (line[0] == '#' || !ParseValue(line, value))
        {
            value = Value();
            value.rawLine = line;
        }
        section.values.push_back(std::move(value));
    }
    section.pending.clear();
    return section.values;
}

Value* FindValue(Section* section, const std::string& name)
{
    if (!section)
        return nullptr;
    for (Value& v : Expand(*section))
        if (v.rawLine.empty() && EqualNoCase(v.name, name))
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
    return ReadKey(GetProfileFile(hive), NormalizePath(path)).exists;
}

LONG CProfileKey::Open(ProfileHive hive, const char* path, bool forWriting)
{
    Close();
    const std::string file = GetProfileFile(hive);
    const std::string key = NormalizePath(path);
    if (!ReadKey(file, key).exists)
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
    KeyView key = ReadKey(GetProfileFile(m_hive), m_path);
    const Value* v = FindValue(&key.section, name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    type = v->type;
    return ERROR_SUCCESS;
}

LONG CProfileKey::QueryStringValue(const char* name, CString& value, int maxChars) const
{
    if (!m_open)
        return ERROR_INVALID_DATA;
    KeyView key = ReadKey(GetProfileFile(m_hive), m_path);
    const Value* v = FindValue(&key.section, name ? name : "");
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
    KeyView key = ReadKey(GetProfileFile(m_hive), m_path);
    const Value* v = FindValue(&key.section, name ? name : "");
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
    KeyView key = ReadKey(GetProfileFile(m_hive), m_path);
    const Value* v = FindValue(&key.section, name ? name : "");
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
    KeyView key = ReadKey(GetProfileFile(m_hive), m_path);
    for (const Value& v : Expand(key.section))
        if (v.rawLine.empty())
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

// The two readers read the file once, where a key opened and then queried
// would read it twice; what they return is the same.
CString ReadProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* fallback)
{
    KeyView key = ReadKey(GetProfileFile(hive), NormalizePath(path));
    const Value* v = FindValue(&key.section, name ? name : "");
    if (!v || (v->type != REG_SZ && v->type != REG_EXPAND_SZ))
        return CString(fallback);
    return CString(v->data);
}

DWORD ReadProfileDWORDValue(ProfileHive hive, const char* path, const char* name, DWORD fallback)
{
    KeyView key = ReadKey(GetProfileFile(hive), NormalizePath(path));
    const Value* v = FindValue(&key.section, name ? name : "");
    if (!v || v->type != REG_DWORD)
        return fallback;
    return BytesDword(v->data);
}

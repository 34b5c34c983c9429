#include "platform/core/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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
};

struct Hive
{
    std::vector<std::string> header; // comment lines before the first key
    std::vector<Section> sections;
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
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[' && line.find(']') != std::string::npos)
        {
            const std::string path = NormalizePath(line.substr(1, line.rfind(']') - 1).c_str());
            auto it = std::find_if(hive.sections.begin(), hive.sections.end(),
                                   [&](const Section& s) { return EqualNoCase(s.path, path); });
            if (it == hive.sections.end())
            {
                hive.sections.push_back(Section{path, {}});
                it = hive.sections.end() - 1;
            }
            current = &*it;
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
        if (line[0] == '#' || !ParseValue(line, value))
        {
            value = Value();
            value.rawLine = line;
        }
        current->values.push_back(value);
    }
    return hive;
}

// True when `file` can be written: the file itself, or the nearest existing
// folder above it, must be writable.
bool Writable(const std::string& file)
{
    std::error_code ec;
    fs::path p(file);
    if (fs::exists(p, ec))
        return fs::is_regular_file(p, ec) && access(p.c_str(), W_OK) == 0;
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
    const fs::path target(file);
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        return false;
    const std::string temp = file + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        for (const std::string& h : hive.header)
            out << h << '\n';
        for (const Section& s : hive.sections)
        {
            out << '[' << s.path << "]\n";
            for (const Value& v : s.values)
                out << FormatValue(v) << '\n';
            out << '\n';
        }
        out.flush();
        if (!out)
        {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec)
    {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

Section* FindSection(Hive& hive, const std::string& path)
{
    for (Section& s : hive.sections)
        if (EqualNoCase(s.path, path))
            return &s;
    return nullptr;
}

bool KeyExists(const Hive& hive, const std::string& path)
{
    if (path.empty())
        return true; // the hive's root always exists
    return std::any_of(hive.sections.begin(), hive.sections.end(), [&](const Section& s) { return IsAtOrBelow(s.path, path); });
}

Value* FindValue(Section* section, const std::string& name)
{
    if (!section)
        return nullptr;
    for (Value& v : section->values)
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
        data.sections.push_back(Section{key, {}});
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
    {
        hive.sections.push_back(Section{path, {}});
        section = &hive.sections.back();
    }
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
    // The parent stays a key of its own even when the subkey was its only content.
    if (!m_path.empty() && !KeyExists(hive, m_path))
        hive.sections.push_back(Section{m_path, {}});
    return WriteHive(file, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

std::vector<std::string> CProfileKey::GetValueNames() const
{
    std::vector<std::string> names;
    if (!m_open)
        return names;
    Hive hive = ReadHive(GetProfileFile(m_hive));
    if (Section* section = FindSection(hive, m_path))
        for (const Value& v : section->values)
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
    for (const Section& s : hive.sections)
    {
        if (!IsAtOrBelow(s.path, m_path) || s.path.size() == m_path.size())
            continue;
        const std::string rest = s.path.substr(m_path.empty() ? 0 : m_path.size() + 1);
        const std::string child = rest.substr(0, rest.find('\\'));
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return EqualNoCase(n, child); }))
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

CString ReadProfileStringValue(ProfileHive hive, const char* path, const char* name, const char* fallback)
{
    CProfileKey key;
    CString value;
    if (key.Open(hive, path) != ERROR_SUCCESS || key.QueryStringValue(name, value) != ERROR_SUCCESS)
        return CString(fallback);
    return value;
}

DWORD ReadProfileDWORDValue(ProfileHive hive, const char* path, const char* name, DWORD fallback)
{
    CProfileKey key;
    DWORD value = 0;
    if (key.Open(hive, path) != ERROR_SUCCESS || key.QueryDWORDValue(name, value) != ERROR_SUCCESS)
        return fallback;
    return value;
}

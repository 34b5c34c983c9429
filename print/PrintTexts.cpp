#include "print/PrintTexts.h"

#include "document/PrintOptions.h"
#include "platform/core/Codepage.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace
{
// The file as text: a carriage return before a line feed is dropped, so a
// CR LF pair reads as one line feed. Nothing when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string raw = buffer.str();
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads through `text` by the token rules of the print-text files.
class CTokenReader
{
public:
    explicit CTokenReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }
    void Advance() { ++m_pos; }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++m_pos;
    }
    void SkipLine()
    {
        while (!AtEnd() && Peek() != '\n')
            ++m_pos;
        if (!AtEnd())
            ++m_pos;
    }
    // The next token; blanks before it are skipped. A line feed ends it like a
    // space or tab, so a key alone on its line never swallows the next line.
    // A "/" ends the token and discards the rest of its line. Empty at the end
    // of the text or when the token is a comment.
    std::string ReadToken()
    {
        SkipBlanks();
        std::string token;
        while (!AtEnd() && !IsBlank(Peek()))
        {
            if (Peek() == '/')
            {
                SkipLine();
                break;
            }
            token += Peek();
            ++m_pos;
        }
        return token;
    }
    // From after an opening quote up to the next quote (consumed). At the end
    // of the text without a closing quote: nothing.
    std::optional<std::string> ReadQuoted()
    {
        const size_t close = m_text.find('"', m_pos);
        if (close == std::string_view::npos)
        {
            m_pos = m_text.size();
            return std::nullopt;
        }
        std::string quoted(m_text.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        return quoted;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// "\n" → line feed, "\t" → tab; any other backslash stays.
std::string TranslateEscapes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't'))
        {
            out += text[i + 1] == 'n' ? '\n' : '\t';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}

// The file name of a language's texts.
std::string LanguageFileName(const std::string& language) { return "TKPrint" + language + ".txt"; }

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

struct SFormatKey
{
    const char* key;
    bool prefix;
    const char* kinds;
};

// The texts reports format with printf, and what they pass.
constexpr SFormatKey kFormatKeys[] = {
    {"PR_GR_SC", true, "f"},
    {"PR_TXT_SYSBEST_VALID", false, "dddddddd"},
    {"PR_TXT_SYSBEST_NOVALID", false, "ddddd"},
    {"PR_TBL_LFST2_STNT", false, "f"},
    {"PR_TBL_LFST2LIN_STNT", false, "f"},
    {"PR_TBL_ULST2_STNT", false, "f"},
    {"PR_TBL_LFDYN_EWNR", false, "d"},
    {"PR_TBL_LFSTS_EWT", false, "dff"},
    {"PR_LF_DES_STATUS", false, "sd"},
};
} // namespace

// --- reading -----------------------------------------------------------------

std::vector<std::string> ReadPrintTextKeys(std::string_view text)
{
    std::vector<std::string> keys;
    CTokenReader reader(text);
    while (true)
    {
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        std::string token = reader.ReadToken();
        if (!token.empty())
            keys.push_back(std::move(token));
    }
    return keys;
}

std::map<std::string, CString> ReadPrintTextEntries(std::string_view text)
{
    std::map<std::string, CString> entries;
    CTokenReader reader(text);
    while (true)
    {
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        const std::string key = reader.ReadToken();
        if (key.empty())
            continue; // a comment line
        reader.SkipBlanks();
        if (reader.AtEnd())
            break;
        if (reader.Peek() != '"')
            continue; // the key is dropped; that character starts the next token
        reader.Advance();
        const std::optional<std::string> quoted = reader.ReadQuoted();
        if (!quoted)
            break; // the file ended inside a text: that entry is lost
        entries[key] = CString(TranslateEscapes(*quoted));
    }
    return entries;
}

bool PrintfConversions(std::string_view format, std::string& kinds)
{
    kinds.clear();
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
            continue;
        if (++i >= format.size())
            return false;
        if (format[i] == '%')
            continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i < format.size() && format[i] == '.')
        {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                ++i;
        }
        char length = 0;
        if (i < format.size() && (format[i] == 'h' || format[i] == 'l'))
            length = format[i++];
        if (i >= format.size())
            return false;
        const char conversion = format[i];
        if (std::string_view("diuoxX").find(conversion) != std::string_view::npos)
        {
            if (length == 'l') // a long is wider than the int a report passes
                return false;
            kinds += 'd';
        }
        else if (std::string_view("feEgG").find(conversion) != std::string_view::npos)
        {
            if (length == 'h')
                return false;
            kinds += 'f';
        }
        else if ((conversion == 's' || conversion == 'c') && length == 0)
            kinds += conversion;
        else
            return false; // "*", "%n", "%p", "%L..." and unknown conversions
    }
    return true;
}

bool ExpectedPrintfConversions(std::string_view key, std::string& kinds)
{
    for (const SFormatKey& entry : kFormatKeys)
    {
        const std::string_view name(entry.key);
        if (entry.prefix ? key.substr(0, name.size()) == name : key == name)
        {
            kinds = entry.kinds;
            return true;
        }
    }
    kinds.clear();
    return false;
}

bool IsPrintTextUsable(std::string_view key, std::string_view text)
{
    std::string expected;
    if (!ExpectedPrintfConversions(key, expected))
        return true;
    std::string found;
    return PrintfConversions(text, found) && found == expected;
}

// --- the table -------------------------------------------------------------------

CPrLangTable::CPrLangTable() : CPrLangTable(GetProgramFolder()) {}

CPrLangTable::CPrLangTable(const std::string& folder) : m_strDefault(kDefaultText)
{
    LoadPrintTexts(folder);
    SetLanguage(CString(kDefaultLanguage));
}

const CString& CPrLangTable::GetPrintText(const CString& key) const
{
    const auto found = m_pCurrent->find(key.ToStdString());
    return found == m_pCurrent->end() ? m_strDefault : found->second;
}

void CPrLangTable::SetLanguage(const CString& name)
{
    m_strLanguage = name;
    m_pCurrent = &m_languages[name.ToStdString()];
}

std::vector<CString> CPrLangTable::GetLanguages() const
{
    std::vector<CString> names;
    for (const auto& [name, table] : m_languages)
        names.emplace_back(name);
    return names;
}

bool CPrLangTable::HasLanguage(const CString& name) const { return m_languages.count(name.ToStdString()) != 0; }

bool CPrLangTable::HasTexts(const CString& name) const
{
    const auto found = m_languages.find(name.ToStdString());
    return found != m_languages.end() && !found->second.empty();
}

void CPrLangTable::LoadPrintTexts(const std::string& folder)
{
    const std::optional<std::string> index = ReadTextFile(JoinPath(folder, "TKPrint.ini"));
    if (!index)
    {
        AfxMessageBox(IDS_PRINTTEXT_FILE_MISSING, MB_ICONERROR);
        return;
    }
    // The header lines, one by one (index text is plain ASCII names and keys;
    // language names are converted like the texts).
    std::vector<std::string> lines;
    size_t pos = 0;
    auto nextLine = [&](std::string& line) {
        if (pos >= index->size())
            return false;
        const size_t end = index->find('\n', pos);
        line = index->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? index->size() : end + 1;
        return true;
    };
    std::string line;
    nextLine(line);
    if (line == "[Languages]")
    {
        while (nextLine(line) && !line.empty())
            m_languages[Cp1252ToUtf8(line)];
    }
    else
    {
        m_languages[kDefaultLanguage];
        nextLine(line);
    }
    if (!nextLine(line) || line != "[String ID]")
    {
        AfxMessageBox("Fehler in TKPrint.ini", MB_OK);
        return;
    }
    const std::vector<std::string> keys = ReadPrintTextKeys(std::string_view(*index).substr(pos));

    bool missing = false;
    for (auto& [language, table] : m_languages)
    {
        const std::optional<std::string> file = ReadTextFile(JoinPath(folder, LanguageFileName(Utf8ToCp1252(language))));
        if (!file)
        {
            AfxMessageBox(IDS_PRINTTEXT_FILE_MISSING, MB_ICONERROR);
            continue;
        }
        for (auto& [key, text] : ReadPrintTextEntries(Cp1252ToUtf8(*file)))
        {
            if (IsPrintTextUsable(key, text.ToStdString()))
                table[key] = std::move(text);
            else
                table.erase(key); // a faulty format: the key prints as the default text
        }
    }
    for (const auto& [language, table] : m_languages)
        for (const std::string& key : keys)
            if (table.count(key) == 0)
                missing = true;
    if (missing)
        AfxMessageBox(IDS_PRINTTEXT_KEYS_MISSING, MB_ICONERROR);
}

// --- the program's instance ------------------------------------------------------

CPrLangSingleton* CPrLangSingleton::GetInstance()
{
    static std::unique_ptr<CPrLangSingleton> instance(new CPrLangSingleton());
    return instance.get();
}

CString MakePrintLanguageCurrent(CPrLangTable& table, const CString& language)
{
    const CString chosen = table.HasTexts(language) ? language : CString(CPrLangTable::kDefaultLanguage);
    table.SetLanguage(chosen);
    return chosen;
}

CString MakePrintLanguageCurrent(CPrLangTable& table, const CPrintOptions& options)
{
    return MakePrintLanguageCurrent(table, options.m_strLanguage);
}

CString LoadReportString(const CPrLangTable& texts, UINT id)
{
    const CString language = texts.GetLanguage();
    const char* set = language == CString("Deutsch")   ? RESOURCE_SET_GERMAN
                      : language == CString("English") ? RESOURCE_SET_ENGLISH
                                                       : nullptr;
    std::string text;
    const bool found = set ? LookupResourceStringIn(set, id, text) : LookupResourceString(id, text);
    return found ? CString(text.c_str()) : CString();
}

CString ReportStatusText(const CPrLangTable& texts, UINT id, int status)
{
    CString text = id != 0 ? LoadReportString(texts, id) : CString();
    return text.IsEmpty() ? CString::Formatted("%d", status) : text;
}

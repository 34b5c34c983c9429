#pragma once
// The print texts: every caption, heading, column title and message of the
// printout is looked up by a key ("PR_SEC_LF", "PR_HD_SEITE", ...) in the
// texts of the current print language. The texts live in files of the
// program folder: the index "TKPrint.ini" (languages and the keys every
// language must define) and one Windows-1252 file per language,
// "TKPrint" + language + ".txt". A key the current language lacks yields
// "***ID not defined***", so a missing text never stops a printout.
//
// Token rules shared by both files: blanks are space, tab and line feed; a
// token ends before a space, a tab or a line feed; a "/" inside a token ends
// it and discards the rest of its line; a line whose first non-blank
// character is "/" is a comment. An entry of a language file is a key
// followed (after blanks, line feeds included) by a text in double quotes;
// in the text "\n" becomes a line feed and "\t" a tab.
//
// Texts that reports pass to printf-style formatting are checked when they
// are loaded: a text whose conversions do not match what the report passes
// is not taken, so the key prints as the default text.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/String.h"

class CPrintOptions;

// Message ids of the string table: a print-text file cannot be opened; some
// language lacks keys of the index.
inline constexpr UINT IDS_PRINTTEXT_FILE_MISSING = 2681;
inline constexpr UINT IDS_PRINTTEXT_KEYS_MISSING = 2682;

class CPrLangTable
{
public:
    // The language every table starts with and falls back to.
    static constexpr const char* kDefaultLanguage = "Deutsch";
    static constexpr const char* kDefaultText = "***ID not defined***";

    // Loads the print texts of the program folder, then selects "Deutsch".
    CPrLangTable();
    // The same from `folder` (tests and the program's own folder alike).
    explicit CPrLangTable(const std::string& folder);

    // The text of `key` in the current language, or the default text.
    const CString& GetPrintText(const CString& key) const;
    // Makes `name` current; a language that was not loaded gets an empty
    // table (every key then yields the default text) and is listed from then on.
    void SetLanguage(const CString& name);
    CString GetLanguage() const { return m_strLanguage; }
    // All language names, in the order of the map (by character codes).
    std::vector<CString> GetLanguages() const;
    bool HasLanguage(const CString& name) const;
    // True when the language was loaded with at least one text.
    bool HasTexts(const CString& name) const;

private:
    using TextTable = std::map<std::string, CString>;

    void LoadPrintTexts(const std::string& folder);

    CString m_strLanguage;
    CString m_strDefault;
    TextTable* m_pCurrent = nullptr;
    std::map<std::string, TextTable> m_languages;
};

// The one table of the program run, loaded on first use.
class CPrLangSingleton
{
public:
    virtual ~CPrLangSingleton() = default;
    static CPrLangSingleton* GetInstance();
    CPrLangTable* GetLangTable() { return &m_table; }

private:
    CPrLangSingleton() = default;
    CPrLangTable m_table;
};

// Makes the print language of `options` current for a print run; a language
// that no print-text file provides selects "Deutsch", so a printout never
// consists of undefined-text markers. Returns the language made current.
CString MakePrintLanguageCurrent(CPrLangTable& table, const CPrintOptions& options);
CString MakePrintLanguageCurrent(CPrLangTable& table, const CString& language);

// A text of the program's string tables (a status text of the results) in
// the language of the report: the language set of the current print
// language ("Deutsch" German, "English" English), the program's current set
// for any other print language. Empty when that set lacks the text.
CString LoadReportString(const CPrLangTable& texts, UINT id);
// The line a report prints for results that are not valid: status text `id`
// in the report's language, or the status number when there is no such text.
CString ReportStatusText(const CPrLangTable& texts, UINT id, int status);

// --- reading, exposed for the loader's tests ----------------------------------

// The keys of the index file's key list.
std::vector<std::string> ReadPrintTextKeys(std::string_view text);
// The entries of a language file (text already converted to UTF-8, line
// ends "\n"); a later entry of the same key replaces an earlier one.
std::map<std::string, CString> ReadPrintTextEntries(std::string_view text);

// The conversions of a printf format, one letter per argument: 'd' integer,
// 'f' floating point, 's' string, 'c' character; "%%" takes none. Returns
// false for a format a report could not safely pass its arguments to ("*"
// widths, "%n", "%p", an unfinished or unknown conversion).
bool PrintfConversions(std::string_view format, std::string& kinds);
// The conversions a report passes with the text of `key` ("" for a text that
// is printed as it stands); false for keys that are not formats.
bool ExpectedPrintfConversions(std::string_view key, std::string& kinds);
// True when `text` may be used for `key`.
bool IsPrintTextUsable(std::string_view key, std::string_view text);

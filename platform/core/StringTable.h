#pragma once
// String tables of the language resource sets. Each language is a folder of
// the resource directory ("tkdeu" German, "tkeng" English, "Rezevudu"
// Chinese) holding, among its dialogs, menus and bitmaps, a `strings.txt`
// with one `id<TAB>text` line per string ('#' starts a comment line; in the
// text \n, \r, \t and \\ are escapes). The program chooses one set at start
// from the language setting; every CString::LoadString and AfxLoadString
// then reads that set. An id the set lacks loads as failure.
//
// The resource directory is $TRABECON_RESOURCE_DIR when set, otherwise the
// first folder named `resources` found in the executable's folder or one of
// its three parent folders.

#include <map>
#include <string>

#include "platform/core/String.h"
#include "platform/core/Types.h"

inline constexpr const char* RESOURCE_SET_GERMAN = "tkdeu";
inline constexpr const char* RESOURCE_SET_ENGLISH = "tkeng";
inline constexpr const char* RESOURCE_SET_CHINESE = "Rezevudu";

// One language's table of strings by id.
class CStringTable
{
public:
    // Reads a `strings.txt`; on failure the table is unchanged and `error`
    // (optional) names the file and line.
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    // Parses the file format from memory; `origin` names it in errors.
    bool LoadText(const std::string& text, const std::string& origin, std::string* error = nullptr);
    bool Lookup(UINT id, std::string& text) const;
    void SetAt(UINT id, const std::string& text) { m_strings[id] = text; }
    int GetCount() const { return static_cast<int>(m_strings.size()); }

private:
    std::map<UINT, std::string> m_strings;
};

// The resource directory (see above); empty when none is found.
std::string GetResourceFolder();

// Makes `name` ("tkdeu", "tkeng", "Rezevudu") the current resource set and
// loads its string table; the previous set is released. On failure the
// previous set stays current and `error` (optional) says why.
bool LoadResourceSet(const char* name, std::string* error = nullptr);
// Name of the current set, empty before one is loaded.
std::string GetResourceSetName();
// Folder of the current set (for dialog templates, cursors, bitmaps), empty
// before one is loaded.
std::string GetResourceSetFolder();
// Drops the current set (tests).
void UnloadResourceSet();

// Text of string `id` in the current set; false when absent or no set is loaded.
bool LookupResourceString(UINT id, std::string& text);
// Text of string `id` in the set `name`, current or not (for output in a
// language of its own, such as a report): a set other than the current one
// is read on first use and kept. False when absent or the set cannot be read.
bool LookupResourceStringIn(const char* name, UINT id, std::string& text);
BOOL AfxLoadString(UINT id, CString& text);
// The text, or an empty string when absent.
CString LoadResString(UINT id);
// The text, or `fallback` (the English text) when the current set lacks it
// or no set is loaded.
CString LoadResString(UINT id, const char* fallback);

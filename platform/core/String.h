#pragma once
// CString: the program's text type, shaped like the framework string the rest
// of the code is written against. The text is UTF-8 inside; every index,
// length and count is in characters (Unicode code points), never bytes, so
// "Träger".GetLength() is 6 and Mid/Left/Right never split a character.
// Comparison (==, <, Compare) is exact and by byte value, which for UTF-8 is
// the order of the code points. Format uses printf semantics in the C locale
// whatever the process locale. Text read from or written to Windows-1252
// files is converted at that boundary, not here.

#include <cstdarg>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Types.h"

using LPCTSTR = const char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPSTR = char*;

#ifndef _T
#define _T(x) x
#endif

class CString;

namespace trabecon_detail
{
// Maps one argument of CString::Format to what printf expects: strings
// become their `const char*`, everything else is passed unchanged.
inline const char* FormatArg(const CString& s);
inline const char* FormatArg(const std::string& s) { return s.c_str(); }
template <class T>
inline std::enable_if_t<!std::is_same_v<std::decay_t<T>, CString> && !std::is_same_v<std::decay_t<T>, std::string>, T>
FormatArg(T value)
{
    return value;
}
} // namespace trabecon_detail

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int byteCount);
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    // A character repeated; a `char` is taken as the code point of its
    // unsigned value (so ASCII as usual).
    explicit CString(char32_t ch, int repeat = 1);
    explicit CString(char ch, int repeat = 1) : CString(static_cast<char32_t>(static_cast<unsigned char>(ch)), repeat) {}

    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text)
    {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator=(const std::string& text)
    {
        m_text = text;
        return *this;
    }
    CString& operator=(char32_t ch);
    CString& operator=(char ch) { return *this = static_cast<char32_t>(static_cast<unsigned char>(ch)); }

    // --- access -------------------------------------------------------------
    int GetLength() const;                 // characters
    int GetByteCount() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Checked: an index outside 0 … GetLength()-1 throws CInvalidArgException.
    char32_t GetAt(int index) const;
    // Any integer type, so that s[i] with an unsigned `i` does not compete
    // with the built-in subscript of the `const char*` conversion.
    template <class I>
        requires std::is_integral_v<I>
    char32_t operator[](I index) const
    {
        return GetAt(ToIndex(index));
    }
    void SetAt(int index, char32_t ch);

    const char* GetString() const { return m_text.c_str(); }
    const std::string& ToStdString() const { return m_text; }
    operator const char*() const { return m_text.c_str(); }

    // --- comparison (exact, case-sensitive, byte order) ---------------------
    int Compare(const char* other) const;
    // Case-insensitive for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
    int CompareNoCase(const char* other) const;

    // --- extraction (counts and positions clamp as the framework does) -------
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    // Next token delimited by any of `tokens`, starting at `start`; `start`
    // is set past it, or to -1 (and an empty result) when none is left.
    CString Tokenize(const char* tokens, int& start) const;

    // --- search (character positions, -1 when absent) ----------------------
    int Find(char32_t ch, int start = 0) const;
    int Find(char ch, int start = 0) const { return Find(static_cast<char32_t>(static_cast<unsigned char>(ch)), start); }
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char32_t ch) const;
    int ReverseFind(char ch) const { return ReverseFind(static_cast<char32_t>(static_cast<unsigned char>(ch))); }
    int FindOneOf(const char* charSet) const;

    // --- modification -------------------------------------------------------
    // Replace every occurrence; returns how many were replaced. An empty
    // `oldText` replaces nothing.
    int Replace(const char* oldText, const char* newText);
    int Replace(char32_t oldCh, char32_t newCh);
    int Remove(char32_t ch);
    int Remove(char ch) { return Remove(static_cast<char32_t>(static_cast<unsigned char>(ch))); }
    // Insert before character `index` (clamped to 0 … GetLength()); returns the new length.
    int Insert(int index, const char* text);
    int Insert(int index, char32_t ch);
    int Insert(int index, char ch) { return Insert(index, static_cast<char32_t>(static_cast<unsigned char>(ch))); }
    // Delete `count` characters from `index` (clamped); returns the new length.
    int Delete(int index, int count = 1);

    // White space is that of the C locale: space, \t, \n, \v, \f, \r.
    CString& Trim();
    CString& Trim(char32_t target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char32_t target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char32_t target);
    CString& TrimRight(const char* targets);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    CString& Append(const char* text)
    {
        if (text)
            m_text += text;
        return *this;
    }
    CString& Append(const CString& text)
    {
        m_text += text.m_text;
        return *this;
    }
    CString& AppendChar(char32_t ch);

    CString& operator+=(const CString& text) { return Append(text); }
    CString& operator+=(const char* text) { return Append(text); }
    CString& operator+=(const std::string& text)
    {
        m_text += text;
        return *this;
    }
    CString& operator+=(char32_t ch) { return AppendChar(ch); }
    CString& operator+=(char ch) { return AppendChar(static_cast<char32_t>(static_cast<unsigned char>(ch))); }

    // --- formatting (printf semantics, C locale) ----------------------------
    // CString and std::string arguments are passed as their text, so
    // Format("%s", name) works with a CString `name`.
    template <class... Args>
    void Format(const char* format, const Args&... args)
    {
        FormatRaw(format, trabecon_detail::FormatArg(args)...);
    }
    // The format is the string-table text of `formatId` (empty when absent).
    template <class... Args>
    void Format(UINT formatId, const Args&... args)
    {
        CString format;
        format.LoadString(formatId);
        FormatRaw(format.GetString(), trabecon_detail::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(const char* format, const Args&... args)
    {
        AppendFormatRaw(format, trabecon_detail::FormatArg(args)...);
    }
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);
    // A new string from a format: CString::Formatted("%.2f", x).
    template <class... Args>
    static CString Formatted(const char* format, const Args&... args)
    {
        CString s;
        s.Format(format, args...);
        return s;
    }

    // Loads string `id` of the current language's string table. Returns
    // FALSE and leaves the string empty when the table has no such id.
    BOOL LoadString(UINT id);

private:
    template <class I>
    static int ToIndex(I index)
    {
        if constexpr (std::is_signed_v<I>)
            return (index < 0 || index > 0x7FFFFFFF) ? -1 : static_cast<int>(index);
        else
            return index > 0x7FFFFFFFu ? -1 : static_cast<int>(index);
    }
    void FormatRaw(const char* format, ...);
    void AppendFormatRaw(const char* format, ...);
    // Byte offset of character `index`; the byte length for index >= GetLength().
    size_t ByteOffset(int index) const;
    size_t ByteOffsetFrom(size_t from, int count) const;

    std::string m_text;
};

inline const char* trabecon_detail::FormatArg(const CString& s) { return s.GetString(); }

// --- concatenation ----------------------------------------------------------
CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, const std::string& b);
CString operator+(const std::string& a, const CString& b);
CString operator+(const CString& a, char32_t b);
CString operator+(char32_t a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// --- comparison: exact, case-sensitive, by byte value ------------------------
inline bool operator==(const CString& a, const CString& b) { return a.ToStdString() == b.ToStdString(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator==(const CString& a, const std::string& b) { return a.ToStdString() == b; }
inline bool operator==(const std::string& a, const CString& b) { return a == b.ToStdString(); }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const std::string& b) { return !(a == b); }
inline bool operator!=(const std::string& a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.ToStdString() < b.ToStdString(); }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }

std::ostream& operator<<(std::ostream& os, const CString& s);

template <>
struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.ToStdString()); }
};

// UTF-8 helpers shared with the conversions at the file boundaries.
namespace Utf8
{
// Appends the UTF-8 form of `ch` (invalid code points become U+FFFD).
void Append(std::string& out, char32_t ch);
// Decodes the character starting at byte `pos` and sets `pos` past it; a
// malformed byte decodes as U+FFFD and advances by one.
char32_t Decode(const std::string& text, size_t& pos);
// Number of characters (code points) of a UTF-8 text.
int Length(std::string_view text);
} // namespace Utf8

/*
 * Implements CString over UTF-8 bytes in m_text. Public indexes and counts are in characters and
 * are turned into byte offsets by walking from the start, through ByteOffset and ByteOffsetFrom,
 * so each indexed call costs linear time. A malformed byte counts as one character and decodes to
 * U+FFFD, which keeps GetLength, Find, Mid and Delete consistent with each other on bad input.
 * Case mapping covers ASCII and a few fixed letter ranges, and CompareNoCase lowers both sides
 * before comparing bytes. Formatting and LoadString hand the work to FormatCLocaleV and
 * LookupResourceString.
 */
#include "platform/core/String.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"

// --- UTF-8 ------------------------------------------------------------------

void Utf8::Append(std::string& out, char32_t ch)
{
    // Surrogates and values above U+10FFFF have no UTF-8 form, so they are written as U+FFFD
    // (three bytes).
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        ch = 0xFFFD;
    if (ch < 0x80)
        out += static_cast<char>(ch);
    else if (ch < 0x800)
    {
        // For example, U+00E4 becomes 0xC3 0xA4.
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    else if (ch < 0x10000)
    {
        // For example, U+20AC becomes 0xE2 0x82 0xAC.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

namespace
{
// Length in bytes of the well-formed character at `pos`, 0 when malformed.
size_t SequenceLength(std::string_view s, size_t pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Callers must keep pos < s.size(); every caller loops only while that holds.
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80)
        return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above are rejected: the first two would only give
    // overlong encodings of ASCII, the rest values past U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        n = 3;
        // Narrowing the second byte's range rejects overlong three-byte forms (after 0xE0) and
        // surrogates (after 0xED); 0xF0 and 0xF4 do the same for overlong forms and values above
        // U+10FFFF.
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;
    }
    else if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        n = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
    }
    else
        return 0;
    // A sequence cut off by the end of the text counts as malformed.
    if (pos + n > s.size())
        return 0;
    if (byte(pos + 1) < lo || byte(pos + 1) > hi)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
    return n;
}

// Bytes the character at `pos` occupies (1 for a malformed byte).
size_t CharBytes(std::string_view s, size_t pos)
{
    // Treating a malformed byte as one byte means every loop that steps with CharBytes always
    // advances and ends.
    const size_t n = SequenceLength(s, pos);
    return n == 0 ? 1 : n;
}

bool IsSpaceC(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::vector<char32_t> Decode(const std::string& s)
{
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();)
        out.push_back(Utf8::Decode(s, pos));
    return out;
}

// `from` and `to` are character indexes into `chars`; `to` is clamped to the size, so npos means
// up to the end.
std::string Encode(const std::vector<char32_t>& chars, size_t from = 0, size_t to = std::string::npos)
{
    std::string out;
    to = std::min(to, chars.size());
    for (size_t i = from; i < to; ++i)
        Utf8::Append(out, chars[i]);
    return out;
}

bool Contains(const std::vector<char32_t>& set, char32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); }

// A null set decodes to an empty set, so nothing matches it.
std::vector<char32_t> DecodeSet(const char* text) { return text ? Decode(std::string(text)) : std::vector<char32_t>(); }

// Maps ASCII, Latin-1 lowercase letters (except 0xF7), 0xFF, the Latin Extended-A pairs, Greek
// (final sigma 0x3C2 is left as it is) and Cyrillic; everything else is returned unchanged, 0xDF
// included.
char32_t ToUpper(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c < 0x80)
        return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    // In these pairs the capital has the even code, so clearing bit 0 maps U+0101 to U+0100.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~char32_t(1);
    // In these pairs the capital has the odd code: U+017A becomes U+0179, and an odd code is
    // already a capital.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 32;
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    // This second Cyrillic block lies 80 below its lowercase letters: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    return c;
}

char32_t ToLower(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c < 0x80)
        return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c == 0x178)
        return 0xFF;
    // The mirror of ToUpper: setting bit 0 maps U+0100 to U+0101.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    // For odd-capital pairs, U+0179 becomes U+017A and an even code stays as it is.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

std::string Lowered(const char* text)
{
    std::string out;
    if (!text)
        return out;
    const std::string s(text);
    for (size_t pos = 0; pos < s.size();)
    {
        const size_t start = pos;
        const char32_t c = Utf8::Decode(s, pos);
        // Both a malformed byte and a real U+FFFD decode to U+FFFD, so the length is checked again
        // to tell them apart.
        if (SequenceLength(s, start) == 0)
            out += s[start]; // keep a malformed byte as it is
        else
            Utf8::Append(out, ToLower(c));
    }
    return out;
}
} // namespace

char32_t Utf8::Decode(const std::string& text, size_t& pos)
{
    // When n is 0, c stays U+FFFD and pos advances by exactly one byte.
    const size_t n = SequenceLength(text, pos);
    const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    char32_t c = 0xFFFD;
    switch (n)
    {
    case 1:
        c = byte(pos);
        break;
    case 2:
        c = ((byte(pos) & 0x1F) << 6) | (byte(pos + 1) & 0x3F);
        break;
    case 3:
        c = ((byte(pos) & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F);
        break;
    case 4:
        c = ((byte(pos) & 0x07) << 18) | ((byte(pos + 1) & 0x3F) << 12) | ((byte(pos + 2) & 0x3F) << 6) | (byte(pos + 3) & 0x3F);
        break;
    default:
        break;
    }
    pos += (n == 0) ? 1 : n;
    return c;
}

int Utf8::Length(std::string_view text)
{
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos += CharBytes(text, pos))
        ++count;
    return count;
}

// --- CString ----------------------------------------------------------------

CString::CString(const char* text, int byteCount)
{
    // `byteCount` counts bytes, not characters; strnlen also stops at an embedded NUL, so the copy
    // can be shorter.
    if (text && byteCount > 0)
        m_text.assign(text, strnlen(text, static_cast<size_t>(byteCount)));
}

CString::CString(char32_t ch, int repeat)
{
    for (int i = 0; i < repeat; ++i)
        Utf8::Append(m_text, ch);
}

CString& CString::operator=(char32_t ch)
{
    m_text.clear();
    Utf8::Append(m_text, ch);
    return *this;
}

// The walk stops at the end of the text, so a count past the end gives the text's size and never
// more.
size_t CString::ByteOffsetFrom(size_t from, int count) const
{
    size_t pos = from;
    for (int i = 0; i < count && pos < m_text.size(); ++i)
        pos += CharBytes(m_text, pos);
    return std::min(pos, m_text.size());
}

// A negative index maps to offset 0.
size_t CString::ByteOffset(int index) const { return index <= 0 ? 0 : ByteOffsetFrom(0, index); }

int CString::GetLength() const { return Utf8::Length(m_text); }

char32_t CString::GetAt(int index) const
{
    if (index < 0)
        AfxThrowInvalidArgException();
    // An index at or past the last character gives pos == size, which throws.
    size_t pos = ByteOffset(index);
    if (pos >= m_text.size())
        AfxThrowInvalidArgException();
    return Utf8::Decode(m_text, pos);
}

void CString::SetAt(int index, char32_t ch)
{
    if (index < 0)
        AfxThrowInvalidArgException();
    const size_t pos = ByteOffset(index);
    if (pos >= m_text.size())
        AfxThrowInvalidArgException();
    std::string encoded;
    Utf8::Append(encoded, ch);
    // The new encoding can differ in byte length from the old character, so the old one's exact
    // byte count is replaced.
    m_text.replace(pos, CharBytes(m_text, pos), encoded);
}

int CString::Compare(const char* other) const
{
    const int c = m_text.compare(other ? other : "");
    // The std::string comparison is reduced to -1, 0 or 1, and a null text compares as empty.
    return (c > 0) - (c < 0);
}

int CString::CompareNoCase(const char* other) const
{
    // Both sides are lowered with the same rules, so "Stahl" and "STAHL" compare equal. Malformed
    // bytes are compared as they are.
    const int c = Lowered(m_text.c_str()).compare(Lowered(other));
    return (c > 0) - (c < 0);
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    // ByteOffset clamps, so a count past the length returns the whole text.
    return CString(m_text.substr(0, ByteOffset(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    const int length = GetLength();
    // For example, "Stahl".Right(2) has length 5 and cuts at the offset of character 3, giving
    // "hl".
    if (count >= length)
        return *this;
    return CString(m_text.substr(ByteOffset(length - count)));
}

CString CString::Mid(int first) const
{
    return CString(m_text.substr(ByteOffset(std::max(first, 0))));
}

CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    if (count <= 0)
        return CString();
    const size_t begin = ByteOffset(first);
    // The end is counted from `begin`, so a first index past the end gives an empty result.
    const size_t end = ByteOffsetFrom(begin, count);
    return CString(m_text.substr(begin, end - begin));
}

CString CString::SpanIncluding(const char* charSet) const
{
    const std::vector<char32_t> set = DecodeSet(charSet);
    size_t pos = 0;
    while (pos < m_text.size())
    {
        size_t next = pos;
        if (!Contains(set, Utf8::Decode(m_text, next)))
            break;
        pos = next;
    }
    return CString(m_text.substr(0, pos));
}

CString CString::SpanExcluding(const char* charSet) const
{
    const std::vector<char32_t> set = DecodeSet(charSet);
    size_t pos = 0;
    while (pos < m_text.size())
    {
        size_t next = pos;
        if (Contains(set, Utf8::Decode(m_text, next)))
            break;
        pos = next;
    }
    return CString(m_text.substr(0, pos));
}

// `start` is a character index that carries state between calls. Each call skips delimiters,
// returns the next run of other characters and moves `start` past the delimiter that ends it; it
// gives -1 and an empty result when no token is left. For "a,,b" with ",": first "a" with start 2,
// then "b" with start 4, then -1.
CString CString::Tokenize(const char* tokens, int& start) const
{
    if (start < 0)
    {
        start = -1;
        return CString();
    }
    const std::vector<char32_t> set = DecodeSet(tokens);
    const std::vector<char32_t> chars = Decode(m_text);
    size_t i = static_cast<size_t>(start);
    while (i < chars.size() && Contains(set, chars[i]))
        ++i;
    if (i >= chars.size())
    {
        start = -1;
        return CString();
    }
    size_t j = i;
    while (j < chars.size() && !Contains(set, chars[j]))
        ++j;
    // A token that ends at the end of the text sets start to the size, so the next call returns
    // -1.
    start = static_cast<int>(j < chars.size() ? j + 1 : j);
    return CString(Encode(chars, i, j));
}

int CString::Find(char32_t ch, int start) const
{
    std::string encoded;
    Utf8::Append(encoded, ch);
    return Find(encoded.c_str(), start);
}

int CString::Find(const char* sub, int start) const
{
    if (sub == nullptr || start < 0)
        return -1;
    const size_t begin = ByteOffset(start);
    // A start past the end fails, but start 0 still searches, so Find("") on an empty text returns
    // 0.
    if (start > 0 && begin >= m_text.size())
        return -1;
    const size_t found = m_text.find(sub, begin);
    if (found == std::string::npos)
        return -1;
    // The byte hit is turned back into a character index by counting the characters between
    // `begin` and the match.
    return start + Utf8::Length(std::string_view(m_text).substr(begin, found - begin));
}

int CString::ReverseFind(char32_t ch) const
{
    std::string encoded;
    Utf8::Append(encoded, ch);
    // The search runs on bytes, and its result is then converted to a character index.
    const size_t found = m_text.rfind(encoded);
    if (found == std::string::npos)
        return -1;
    return Utf8::Length(std::string_view(m_text).substr(0, found));
}

int CString::FindOneOf(const char* charSet) const
{
    const std::vector<char32_t> set = DecodeSet(charSet);
    int index = 0;
    for (size_t pos = 0; pos < m_text.size(); ++index)
        if (Contains(set, Utf8::Decode(m_text, pos)))
            return index;
    return -1;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty search text would match everywhere, so it changes nothing and returns 0.
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    std::string result;
    int count = 0;
    size_t pos = 0;
    for (;;)
    {
        const size_t found = m_text.find(from, pos);
        if (found == std::string::npos)
            break;
        result.append(m_text, pos, found - pos);
        result += to;
        // The search resumes after the match in the old text, so inserted text is never searched
        // again; replacing "a" with "aa" ends.
        pos = found + from.size();
        ++count;
    }
    // When nothing matched, m_text is left exactly as it was.
    if (count > 0)
    {
        result.append(m_text, pos, std::string::npos);
        m_text = std::move(result);
    }
    return count;
}

int CString::Replace(char32_t oldCh, char32_t newCh)
{
    std::string from, to;
    Utf8::Append(from, oldCh);
    Utf8::Append(to, newCh);
    return Replace(from.c_str(), to.c_str());
}

int CString::Remove(char32_t ch) { return Replace(CString(ch).GetString(), ""); }

int CString::Insert(int index, const char* text)
{
    // ByteOffset clamps the index, so a negative index inserts at the front and one past the end
    // appends. The return value is the new length in characters.
    if (text)
        m_text.insert(ByteOffset(index), text);
    return GetLength();
}

int CString::Insert(int index, char32_t ch) { return Insert(index, CString(ch).GetString()); }

int CString::Delete(int index, int count)
{
    if (count > 0)
    {
        const size_t begin = ByteOffset(std::max(index, 0));
        // A count that runs past the end deletes through to the end.
        const size_t end = ByteOffsetFrom(begin, count);
        m_text.erase(begin, end - begin);
    }
    return GetLength();
}

// TrimRight runs first, and TrimLeft then works on the shortened text.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char32_t target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }

namespace
{
template <class Pred>
void TrimLeftIf(std::string& text, Pred pred)
{
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t next = pos;
        if (!pred(Utf8::Decode(text, next)))
            break;
        pos = next;
    }
    text.erase(0, pos);
}

template <class Pred>
void TrimRightIf(std::string& text, Pred pred)
{
    // UTF-8 is decoded forwards here, and `keep` remembers where the last kept character ends;
    // when every character is trimmed, keep stays 0 and the whole text is erased.
    size_t keep = 0; // end of the last character that is not trimmed
    for (size_t pos = 0; pos < text.size();)
        if (!pred(Utf8::Decode(text, pos)))
            keep = pos;
    text.erase(keep);
}
} // namespace

CString& CString::TrimLeft()
{
    TrimLeftIf(m_text, IsSpaceC);
    return *this;
}

CString& CString::TrimLeft(char32_t target)
{
    TrimLeftIf(m_text, [target](char32_t c) { return c == target; });
    return *this;
}

CString& CString::TrimLeft(const char* targets)
{
    const std::vector<char32_t> set = DecodeSet(targets);
    TrimLeftIf(m_text, [&set](char32_t c) { return Contains(set, c); });
    return *this;
}

CString& CString::TrimRight()
{
    TrimRightIf(m_text, IsSpaceC);
    return *this;
}

CString& CString::TrimRight(char32_t target)
{
    TrimRightIf(m_text, [target](char32_t c) { return c == target; });
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    const std::vector<char32_t> set = DecodeSet(targets);
    TrimRightIf(m_text, [&set](char32_t c) { return Contains(set, c); });
    return *this;
}

CString& CString::MakeUpper()
{
    std::string out;
    for (size_t pos = 0; pos < m_text.size();)
    {
        const size_t start = pos;
        const char32_t c = Utf8::Decode(m_text, pos);
        // A malformed byte is copied through unchanged, as in Lowered.
        if (SequenceLength(m_text, start) == 0)
            out += m_text[start];
        else
            Utf8::Append(out, ToUpper(c));
    }
    m_text = std::move(out);
    return *this;
}

CString& CString::MakeLower()
{
    m_text = Lowered(m_text.c_str());
    return *this;
}

CString& CString::MakeReverse()
{
    // Reversing decoded characters keeps multi-byte characters intact, but any malformed byte
    // comes out as U+FFFD.
    std::vector<char32_t> chars = Decode(m_text);
    std::reverse(chars.begin(), chars.end());
    m_text = Encode(chars);
    return *this;
}

CString& CString::AppendChar(char32_t ch)
{
    Utf8::Append(m_text, ch);
    return *this;
}

void CString::FormatV(const char* format, va_list args) { m_text = FormatCLocaleV(format, args); }

void CString::AppendFormatV(const char* format, va_list args) { m_text += FormatCLocaleV(format, args); }

void CString::FormatRaw(const char* format, ...)
{
    // Both Raw variants hand their argument list to FormatV or AppendFormatV; FormatV replaces the
    // text, AppendFormatV adds to it.
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormatRaw(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id)
{
    std::string text;
    // When the id is unknown, the text is cleared, not kept.
    if (!LookupResourceString(id, text))
    {
        m_text.clear();
        return FALSE;
    }
    m_text = std::move(text);
    return TRUE;
}

// --- free operators ---------------------------------------------------------

CString operator+(const CString& a, const CString& b) { return CString(a.ToStdString() + b.ToStdString()); }
// A null C string operand adds nothing, here and in the next overload.
CString operator+(const CString& a, const char* b) { return CString(a.ToStdString() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.ToStdString()); }
CString operator+(const CString& a, const std::string& b) { return CString(a.ToStdString() + b); }
CString operator+(const std::string& a, const CString& b) { return CString(a + b.ToStdString()); }
CString operator+(const CString& a, char32_t b) { return CString(a).AppendChar(b); }
CString operator+(char32_t a, const CString& b) { return CString(a) + b; }
// The char is widened through unsigned char, so a byte such as 0xE4 becomes U+00E4 and is appended
// as the two bytes 0xC3 0xA4.
CString operator+(const CString& a, char b) { return a + static_cast<char32_t>(static_cast<unsigned char>(b)); }
CString operator+(char a, const CString& b) { return static_cast<char32_t>(static_cast<unsigned char>(a)) + b; }

// The raw UTF-8 bytes are written unchanged.
std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.ToStdString(); }

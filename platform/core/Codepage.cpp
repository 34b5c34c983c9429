#include "platform/core/Codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace
{

// One iconv descriptor for one direction. Descriptors keep shift state and
// are not safe to share between threads, so each thread holds its own.
class CIconv
{
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("Text conversion from ") + from + " to " + to +
                                     " is not available (iconv).");
    }
    ~CIconv() { iconv_close(m_cd); }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    // Converts all of `in` and appends the result to `out`. At a sequence that
    // is invalid or has no equivalent, `onBad(position, bytesLeft, out)` is
    // called; it appends what stands in for the sequence and returns how many
    // input bytes to skip, or 0 to stop the conversion and return false.
    template <class OnBad> bool Run(std::string_view in, std::string& out, OnBad onBad)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0)
        {
            const size_t used = out.size();
            out.resize(used + std::max<size_t>(16, 2 * srcLeft + 8));
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            const size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            out.resize(out.size() - dstLeft);
            if (rc != static_cast<size_t>(-1))
                break;
            if (error == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut off at the end of the input).
            const size_t skip = onBad(src, srcLeft, out);
            if (skip == 0)
                return false;
            src += skip;
            srcLeft -= skip;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        // Flush any shift state (none for these encodings, but cheap).
        char tail[16];
        char* dst = tail;
        size_t dstLeft = sizeof tail;
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(tail, sizeof tail - dstLeft);
        return true;
    }

private:
    iconv_t m_cd;
};

CIconv& Utf8To1252()
{
    thread_local CIconv cd("WINDOWS-1252", "UTF-8");
    return cd;
}
CIconv& Cp1252ToUtf8Converter()
{
    thread_local CIconv cd("UTF-8", "WINDOWS-1252");
    return cd;
}
CIconv& Utf8ToUtf16Le()
{
    thread_local CIconv cd("UTF-16LE", "UTF-8");
    return cd;
}
CIconv& Utf16LeToUtf8()
{
    thread_local CIconv cd("UTF-8", "UTF-16LE");
    return cd;
}

bool IsAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes Windows-1252 leaves undefined; Windows maps each to the control
// character of the same value.
bool IsUndefinedCp1252Byte(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Length of the well-formed UTF-8 sequence at p, or 0 when it is not one.
size_t Utf8SequenceLength(const char* p, size_t left)
{
    const auto b = [p](size_t i) { return static_cast<unsigned char>(p[i]); };
    const auto cont = [&](size_t i) { return i < left && (b(i) & 0xC0) == 0x80; };
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        if (!cont(1) || !cont(2))
            return 0;
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))
            return 0; // overlong or surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

// U+0081 … U+009D encoded in UTF-8, when it is one of the undefined bytes.
bool IsUndefinedCp1252AsUtf8(const char* p, size_t left, unsigned char& byte)
{
    if (left < 2 || static_cast<unsigned char>(p[0]) != 0xC2)
        return false;
    byte = static_cast<unsigned char>(p[1]);
    return IsUndefinedCp1252Byte(byte);
}

const char kReplacementUtf8[] = "\xEF\xBF\xBD";

} // namespace

std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    const bool ok = Utf8To1252().Run(utf8, out, [](const char* p, size_t left, std::string& o) -> size_t {
        unsigned char byte = 0;
        if (!IsUndefinedCp1252AsUtf8(p, left, byte))
            return 0;
        o.push_back(static_cast<char>(byte));
        return 2;
    });
    if (!ok)
        return std::nullopt;
    return out;
}

bool FitsCp1252(std::string_view utf8)
{
    return IsAscii(utf8) || Utf8ToCp1252Exact(utf8).has_value();
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    Utf8To1252().Run(utf8, out, [replacement](const char* p, size_t left, std::string& o) -> size_t {
        unsigned char byte = 0;
        if (IsUndefinedCp1252AsUtf8(p, left, byte))
        {
            o.push_back(static_cast<char>(byte));
            return 2;
        }
        o.push_back(replacement);
        const size_t length = Utf8SequenceLength(p, left);
        return length == 0 ? 1 : length;
    });
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    if (IsAscii(cp1252))
        return std::string(cp1252);
    std::string out;
    out.reserve(cp1252.size() * 2);
    Cp1252ToUtf8Converter().Run(cp1252, out, [](const char* p, size_t, std::string& o) -> size_t {
        const auto byte = static_cast<unsigned char>(*p);
        if (IsUndefinedCp1252Byte(byte))
        {
            o.push_back('\xC2');
            o.push_back(static_cast<char>(byte));
        }
        else
            o += kReplacementUtf8; // not expected: every other byte is defined
        return 1;
    });
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size() * 2);
    Utf8ToUtf16Le().Run(utf8, bytes, [](const char*, size_t, std::string& o) -> size_t {
        o.append("\xFD\xFF", 2); // U+FFFD, little-endian
        return 1;
    });
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return units;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string bytes(utf16.size() * 2, '\0');
    for (size_t i = 0; i < utf16.size(); ++i)
    {
        bytes[2 * i] = static_cast<char>(utf16[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(utf16[i] >> 8);
    }
    std::string out;
    out.reserve(utf16.size() * 3);
    Utf16LeToUtf8().Run(bytes, out, [](const char*, size_t left, std::string& o) -> size_t {
        o += kReplacementUtf8; // a lone surrogate
        return std::min<size_t>(2, left);
    });
    return out;
}

bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size())
    {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t follow = 0;
        if (c < 0x80)
            follow = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            follow = 1;
        else if ((c & 0xF0) == 0xE0)
            follow = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        if (follow > 0 && i + follow >= s.size())
            return false;
        for (size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Structure import from a text or csv file:
//
//   Nodes <n>                 then n lines "x z" (m, z downwards)
//   Members <m>               then m lines "s e [a b]" (1-based node and
//                             section numbers)
//   Rotate <degrees>          or
//   CrossSection <k>          then k lines "A Iy"
//
// Values are separated by blanks or semicolons; node, section and rotation
// lines accept a decimal comma. Lines end with LF or CR LF; a leading UTF-8
// byte-order mark is skipped. Numbers are read in the C locale.

#include "generator/SystemGenerator.h"
#include "platform/core/Codepage.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Angle in degrees to radians.
double DegreesToRadians(double degrees)
{
    return degrees * 3.14159265358979323846 / 180.0;
}

// One line split into words after the substitutions of its kind.
class CLineReader
{
public:
    // Semicolons become blanks on every line. Commas become points only when commas is true, so a
    // node line "1,5;2" reads as 1.5 and 2. On a member line a comma stays and stops the number
    // before it.
    CLineReader(std::string line, bool commas)
    {
        for (char& c : line)
        {
            if (c == ';')
                c = ' ';
            else if (commas && c == ',')
                c = '.';
        }
        m_text = std::move(line);
    }

    // Returns the next run of non-blank characters, or false once the line is used up.
    bool Word(std::string& out)
    {
        SkipBlanks();
        const size_t start = m_pos;
        while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]))
            ++m_pos;
        out = m_text.substr(start, m_pos - start);
        return !out.empty();
    }

    // An unsigned whole number: optional '+', digits; a sign '-' or no digit
    // fails. Reading stops at the first character that is not a digit.
    bool Unsigned(unsigned long long& out)
    {
        // The position advances only on success, so a failed read leaves the reader where it was.
        // "+7" reads 7, and "12x" reads 12 and leaves "x" for the next read.
        SkipBlanks();
        size_t p = m_pos;
        if (p < m_text.size() && m_text[p] == '+')
            ++p;
        const size_t digits = p;
        while (p < m_text.size() && m_text[p] >= '0' && m_text[p] <= '9')
            ++p;
        if (p == digits)
            return false;
        // A value too large for unsigned long long makes from_chars report an error, so the read
        // fails.
        const auto result = std::from_chars(m_text.data() + digits, m_text.data() + p, out);
        if (result.ec != std::errc())
            return false;
        m_pos = p;
        return true;
    }

    // A decimal number as stream extraction reads one: optional sign,
    // digits with an optional point, optional exponent.
    bool Double(double& out)
    {
        SkipBlanks();
        size_t p = m_pos;
        const size_t start = p;
        if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-'))
            ++p;
        // mantissa counts the digits on both sides of the point, so ".5" and "5." are read, while
        // "." or "-" alone fail.
        size_t mantissa = 0;
        while (p < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[p])))
            ++p, ++mantissa;
        if (p < m_text.size() && m_text[p] == '.')
        {
            ++p;
            while (p < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[p])))
                ++p, ++mantissa;
        }
        if (mantissa == 0)
            return false;
        // An exponent is taken only when at least one digit follows. "2e" reads 2 and leaves "e";
        // "-2.5e3" reads -2500.
        if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E'))
        {
            size_t q = p + 1;
            if (q < m_text.size() && (m_text[q] == '+' || m_text[q] == '-'))
                ++q;
            const size_t expDigits = q;
            while (q < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[q])))
                ++q;
            if (q > expDigits)
                p = q;
        }
        std::string token = m_text.substr(start, p - start);
        // from_chars does not accept a leading plus for floating-point values, so it is removed
        // first.
        if (!token.empty() && token[0] == '+')
            token.erase(0, 1);
        const auto result = std::from_chars(token.data(), token.data() + token.size(), out);
        // A value out of range, such as 1e999, fails in from_chars, and isfinite refuses any other
        // result that is not finite.
        if (result.ec != std::errc() || !std::isfinite(out))
            return false;
        m_pos = p;
        return true;
    }

private:
    static bool IsBlank(char c)
    {
        // These are the characters isspace accepts in the C locale.
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    }
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
    }

    std::string m_text;
    size_t m_pos = 0;
};

// Loads string resource id; a missing or empty resource falls back to the built-in text.
CString Message(UINT id, const char* fallback)
{
    CString s;
    if (!s.LoadString(id) || s.IsEmpty())
        s = fallback;
    return s;
}

CString MessageAt(UINT id, const char* fallback, int line)
{
    CString s;
    s.Format(Message(id, fallback).GetString(), line);
    return s;
}
} // namespace

bool CSystemGenerator::ImportTextFile(CString path, CString& message)
{
    // Clear runs first, so an import never adds to the records of an earlier generation.
    Clear();

    // Binary mode keeps the CR characters. CLineReader treats them as blanks, so CR LF lines parse
    // the same as LF lines.
    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file)
    {
        message.Format(Message(3473, "The file %s cannot be opened.").GetString(), path);
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    if (text.empty())
    {
        message = Message(2885, "File is empty!");
        return false;
    }
    // Removes the three-byte mark. A text shorter than three bytes simply does not match.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);

    const std::vector<std::string> lines = SplitTextLines(text);
    size_t next = 0;
    auto more = [&] { return next < lines.size(); };

    // Nodes.
    unsigned long long n = 0;
    {
        std::string word;
        // The header must be the first line. If there is no line, an empty string is read and
        // fails the Word test.
        CLineReader header(more() ? lines[next++] : std::string(), false);
        if (!header.Word(word) || word != "Nodes" || !header.Unsigned(n) || n < 1)
        {
            message = Message(2884, "'Nodes' or 'number of nodes' not found!");
            return false;
        }
    }
    for (unsigned long long i = 0; i < n; ++i)
    {
        double x = 0, z = 0;
        if (!more())
        {
            message = MessageAt(2883, "Error in line %i of nodes!", static_cast<int>(i));
            return false;
        }
        CLineReader line(lines[next++], true);
        // Words after the two coordinates are ignored.
        if (!line.Double(x) || !line.Double(z))
        {
            message = MessageAt(2883, "Error in line %i of nodes!", static_cast<int>(i));
            return false;
        }
        SGENNODE node;
        node.pt = CdPoint(x, z);
        m_Nodes.Add(node);
    }
    // A file that ends after the nodes is a successful import of nodes only.
    if (!more())
        return true;

    // Members.
    unsigned long long m = 0;
    {
        std::string word;
        // The members header must be the line right after the last node line; a blank line there
        // has no word and fails.
        CLineReader header(lines[next++], false);
        if (!header.Word(word) || word != "Members" || !header.Unsigned(m) || m < 1)
        {
            message = Message(2889, "'Members' or 'number of membes' not found!");
            return false;
        }
    }
    for (unsigned long long i = 0; i < m; ++i)
    {
        const int at = static_cast<int>(i);
        if (!more())
        {
            message = Message(2886, "Not enough lines of members!");
            return false;
        }
        CLineReader line(lines[next++], false);
        unsigned long long s = 0, e = 0;
        if (!line.Unsigned(s) || !line.Unsigned(e))
        {
            message = MessageAt(2887, "Error in line %i of members!", at);
            return false;
        }
        // Node numbers are 1-based and are checked against the declared node count n.
        if (s == 0 || e == 0 || s > n || e > n)
        {
            message = MessageAt(2888, "Invalid node number in line %i of members!", at);
            return false;
        }
        if (s == e)
        {
            message = MessageAt(3474, "Line %i of members begins and ends at the same node!", at);
            return false;
        }
        unsigned long long a = 1, b = 1;
        unsigned long long ra = 0, rb = 0;
        // Section numbers count only when both are read. If only one is present, both stay 1. The
        // limit 0x7FFFFFFF keeps a - 1 and b - 1 within int.
        if (line.Unsigned(ra) && line.Unsigned(rb))
        {
            if (ra == 0 || rb == 0 || ra > 0x7FFFFFFFull || rb > 0x7FFFFFFFull)
            {
                message = MessageAt(3475, "Invalid cross-section number in line %i of members!", at);
                return false;
            }
            a = ra;
            b = rb;
        }
        SGENMEMBER member;
        // Everything is stored 0-based: "3 5 2 1" gives nStart 2, nEnd 4, nStartCS 1 and nEndCS 0.
        member.nStart = static_cast<int>(s - 1);
        member.nEnd = static_cast<int>(e - 1);
        member.nStartCS = static_cast<int>(a - 1);
        member.nEndCS = static_cast<int>(b - 1);
        member.nMaterial = 0;
        m_Members.Add(member);
    }
    if (!more())
        return true;

    // Rotation or cross-sections.
    CLineReader line(lines[next++], true);
    std::string word;
    // An empty line after the members ends the import with success.
    if (!line.Word(word))
        return true;
    if (word == "Rotate")
    {
        double angle = 0.0;
        // A missing or non-numeric angle, or an angle of 0, leaves the nodes unturned. Otherwise
        // the degrees are converted before Rotate.
        if (line.Double(angle) && angle != 0.0)
            Rotate(DegreesToRadians(angle));
        return true;
    }
    // Only one trailing block is read: Rotate returns at once, and any other word is ignored with
    // success.
    if (word == "CrossSection")
    {
        unsigned long long k = 0;
        // A missing or zero count ends the import successfully without cross-sections.
        if (!line.Unsigned(k) || k == 0)
            return true;
        for (unsigned long long i = 0; i < k; ++i)
        {
            if (!more())
            {
                message = Message(2899, "Not enough lines of cross-sections!");
                return false;
            }
            // Each line holds A and then Iy, and a decimal comma is accepted.
            CLineReader values(lines[next++], true);
            double A = 0, Iy = 0;
            if (!values.Double(A) || !values.Double(Iy))
            {
                message = MessageAt(2898, "Error in line %i of cross-sections!", static_cast<int>(i));
                return false;
            }
            SGENCS cs{A, Iy};
            m_CrossSections.Add(cs);
        }
    }
    return true;
}

/*
 * Reads the superposition generator's catalogue. The bytes are first brought to UTF-8 and cut into
 * lines. Each line after a section marker is split at ";" by Split and read by ParseLine into a
 * CGeneratorGroupEntry of that section's kind. ParseLine always fills the entry, so a bad line is
 * reported by its number and, when it has a name, still listed. The helpers trim only spaces and
 * tabs, and they measure line length in characters, not bytes.
 */
#include "loads/SuperpositionDefinitionFile.h"

#include <fstream>
#include <sstream>

#include "loads/EC5Utility.h"
#include "platform/core/Codepage.h"
#include "platform/core/NumberFormat.h"

namespace {


// Counts code points: every byte that is not a UTF-8 continuation byte (10xxxxxx) starts one, so
// "ä", two bytes, counts once.
size_t CountCharacters(const std::string& utf8)
{
    size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string Trimmed(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The whole field must be one number; "," counts as ".".
bool ReadDouble(const std::string& field, double& value)
{
    std::string text = Trimmed(field);
    for (char& c : text)
        if (c == ',')
            c = '.';
    return !text.empty() && ParseDoubleExact(text.c_str(), value);
}

bool ReadClass(const std::string& field, int& kled)
{
    const std::string text = Trimmed(field);
    if (text.size() != 1 || text[0] < '1' || text[0] > '6')
        return false;
    kled = CEC5Utility().ToLoadDurationClass(text[0] - '1');
    return true;
}

// A line with n semicolons gives n + 1 fields, the last one empty when the line ends with ";":
// "Wind;add;" gives "Wind", "add" and "".
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;)
    {
        const size_t semicolon = line.find(';', start);
        if (semicolon == std::string::npos)
        {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, semicolon - start));
        start = semicolon + 1;
    }
}

// One data line of section `kind`; false when it could not be read
// completely (then the entry holds its kind's defaults and the name).
bool ParseLine(const std::string& line, int kind, CGeneratorGroupEntry& entry)
{
    const std::vector<std::string> fields = Split(line);
    entry = DefaultDefinitionEntry(kind);
    // The name is the untrimmed first field and is set before any check, so every failure below
    // still returns a named entry; values go into `read`, and a return before it is copied leaves
    // the defaults.
    entry.name = fields[0];
    if (CountCharacters(line) > static_cast<size_t>(kMaxDefinitionLineLength))
        return false;

    CGeneratorGroupEntry read = entry;
    if (fields.size() > 1)
    {
        // The rule counts only when a ";" closes it.
        const std::string rule = Trimmed(fields[1]);
        // Two fields mean no ";" closes the rule: "Eigen;add" fails, "Eigen;add;" passes.
        if (fields.size() == 2 && !rule.empty())
            return false;
        if (rule == "add")
            read.rule = 0;
        else if (rule == "ex")
            read.rule = 1;
        else if (!(rule.empty() && kind != 1))
            return false;
    }
    else if (kind == 1)
    {
        return false;
    }
    // A [G] line's rule is forced to additive even when it reads "ex".
    if (kind == 0)
        read.rule = 0;
    if (kind == 1)
    {
        // name;rule;psi0;psi1;psi2;class - a line that ends after psi2 has
        // class 1.
        if (fields.size() < 5 || !ReadDouble(fields[2], read.psi0) || !ReadDouble(fields[3], read.psi1) ||
            !ReadDouble(fields[4], read.psi2))
            return false;
        read.kled = 0;
        // The class is the whole rest of the line after the fifth ";".
        std::string classField;
        for (size_t i = 5; i < fields.size(); ++i)
            classField += (i > 5 ? ";" : "") + fields[i];
        if (fields.size() > 5 && !ReadClass(classField, read.kled))
        {
            // A class that is none gives class 1 as well; the rule and the
            // combination values the line gave stay.
            read.kled = 0;
            entry = read;
            return false;
        }
    }
    entry = read;
    return true;
}

} // namespace

CGeneratorGroupEntry DefaultDefinitionEntry(int kind)
{
    CGeneratorGroupEntry entry;
    entry.rule = 0;
    entry.psi0 = entry.psi1 = entry.psi2 = 1.0;
    entry.kled = kind == 0 ? 0 : kind == 1 ? 2 : 4;
    return entry;
}

CSuperpositionDefinitions ParseSuperpositionDefinitions(const std::string& bytes)
{
    std::string text = bytes;
    // A byte-order mark settles the encoding; without one, text that is not valid UTF-8 is taken
    // as Windows-1252 and converted.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    else if (!IsValidUtf8(text))
        text = Cp1252ToUtf8(text);

    CSuperpositionDefinitions out;
    int kind = -1;
    int number = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        // Every line is counted, markers and skipped lines included, so badLines holds the file's
        // own 1-based line numbers.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Markers are compared after the CR is removed, so "#G" followed by CR in a CR LF file
        // still matches.
        if (line == "#G" || line == "#Q" || line == "#A")
        {
            kind = line == "#G" ? 0 : line == "#Q" ? 1 : 2;
            continue;
        }
        if (kind < 0 || line.empty())
            continue;
        CGeneratorGroupEntry entry;
        if (!ParseLine(line, kind, entry))
            out.badLines.push_back(number);
        // A line with an empty name, such as ";add;", can be reported but is never listed.
        if (!entry.name.IsEmpty())
            out.lists[kind].push_back(entry);
    }
    return out;
}

bool ReadSuperpositionDefinitions(const std::string& path, CSuperpositionDefinitions& out)
{
    // Binary mode passes the bytes on unchanged and the parser removes CRs itself; the result is
    // true even when lines were bad.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    out = ParseSuperpositionDefinitions(bytes.str());
    return true;
}

#pragma once
// The catalogue of predefined load-case groups that the superposition
// generator offers, read from the text file "Ueberlagerungsgenerator.txt".
//
// The file is UTF-8 (a leading byte-order mark is skipped), otherwise
// Windows-1252; lines end with CR LF or LF. A line that is exactly "#G",
// "#Q" or "#A" starts the section of permanent, variable or accidental
// groups; lines before the first marker and empty lines are skipped. Every
// other line is one group:
//   [G] name;rule;          (the rule is always additive)
//   [Q] name;rule;psi0;psi1;psi2;class
//   [A] name;rule;
// The rule word is "add" or "ex" and counts only when a ";" follows it; a
// [G] or [A] line may end after its name or leave the rule empty (additive).
// Numbers take "." or "," as the decimal separator; the class is the
// load-duration class 1 … 6, and a [Q] line that ends after psi2 has class 1.
// A [G] or [A] line carries no combination values and no class of its own
// and gets the defaults of its kind. A line that cannot be read completely
// is reported by its line number and still gives its group: with a class
// that is none (not 1 … 6, or more after it) the group keeps its rule and
// combination values and gets class 1; otherwise (a rule word that is
// unknown or not closed by ";", a number that is not one, missing combination
// values, more than kMaxDefinitionLineLength characters) it gets the
// defaults of its kind.

#include <string>
#include <vector>

#include "loads/LoadCaseGroupGeneration.h"

inline constexpr int kMaxDefinitionLineLength = 254;

struct CSuperpositionDefinitions
{
    // By kind: 0 permanent, 1 variable, 2 accidental; names without prefix,
    // in file order.
    std::vector<CGeneratorGroupEntry> lists[3];
    // 1-based numbers of the lines that could not be read completely.
    std::vector<int> badLines;
};

// The defaults of a kind: additive, every psi 1.0, class 1 for permanent,
// 3 for variable and 5 for accidental groups.
CGeneratorGroupEntry DefaultDefinitionEntry(int kind);

// Parses the file's bytes.
CSuperpositionDefinitions ParseSuperpositionDefinitions(const std::string& bytes);

// Reads the file; false when it cannot be opened.
bool ReadSuperpositionDefinitions(const std::string& path, CSuperpositionDefinitions& out);

#pragma once
// What the check protocols of every design standard write alike, on top of
// the RTF pieces of RtfText.h:
//
//  - the verdict of a utilisation: kept up to and including 1.0, exceeded
//    above it. A value that is no number is exceeded as well: a check whose
//    result cannot be trusted must never show as kept (green);
//  - a labelled value row, "label  symbol  = value unit" at tab stops;
//  - the title line over a member's protocol;
//  - the combination of load cases behind an extreme of a group envelope.
//
// The standards differ in fonts, sizes and texts; these writers take them as
// arguments and add nothing of their own beyond what is documented.

#include "design/common/RtfText.h"
#include "design/common/SampleIndex.h"
#include "platform/core/String.h"

#include <cmath>
#include <initializer_list>

class CMaterial;
class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQSPMemberR2;
class IQSystem;

// Where x of a governing sample comes from: the first-order results of a
// load case or the envelope of a group (at most one is set).
struct CProtocolPlaces
{
    const IQMemberR1* loadCase = nullptr;
    const IQSPMemberR1* group = nullptr;
    // x in m of sample `index`; false for kNoSample or an index outside the
    // results.
    bool GetX(int index, double& x) const;
};

class IQSPMemberR1;

// --- verdict -------------------------------------------------------------------

// True when `utilisation` is above 1.0 or no number.
bool UtilisationExceeded(double utilisation);
// `exceeded` or `kept`, by the verdict of `utilisation`.
const char* ByVerdict(double utilisation, const char* exceeded, const char* kept);
// True when `candidate` governs over `governing`: it is larger, or it is no
// number where `governing` is one. A utilisation that is no number must not
// hide behind the others as a pass. Inline: every design asks it at each
// sample for each check.
inline bool UtilisationGoverns(double candidate, double governing)
{
    return candidate > governing || (std::isnan(candidate) && !std::isnan(governing));
}
// True when any of `utilisations` is exceeded.
bool AnyUtilisationExceeded(std::initializer_list<double> utilisations);
// RtfRed for an exceeded utilisation, RtfGreen for a kept one.
const char* RtfVerdictColour(double utilisation);
// The same for a verdict already made (a check that says itself whether it
// failed).
const char* RtfExceededColour(bool exceeded);
// The comparison with the limit that follows a utilisation.
inline constexpr char RtfAboveOne[] = " > 1.0 ";
inline constexpr char RtfUpToOne[] = " < 1.0 ";
// The verdict of one check as it ends a check line: `style`, the colour of
// the verdict, `utilisation` in "%.3f", then "  >  1.0" when exceeded or
// "  ", the Symbol font's less-or-equal sign, `style` again and "  1.0" when
// kept, and black.
void RtfAppendUtilisation(CString& text, const char* style, double utilisation);
// The refusal of a design whose input is made of numbers but whose
// consequences are not: a resistance or divisor that overflowed or vanished,
// a derived value beyond the range of a double.
inline constexpr char kValuesOutOfRangeText[] = "Bemessung nicht möglich, da Querschnitts-, Material- oder "
                                                "Eingabewerte oder Schnittgrößen außerhalb des berechenbaren "
                                                "Bereichs liegen!";
// The less-or-equal sign of the Symbol font (character 0xA3, in its UTF-8
// form; a saved file holds it as \'a3).
inline constexpr char RtfSymbolLessEqual[] = "\xC2\xA3";
// The square-root sign of the Symbol font (character 0xD6).
inline constexpr char RtfSymbolRoot[] = "\xC3\x96";

// --- labelled value rows -------------------------------------------------------

// The label cell of a row: RtfTab, `style` (when not null) and the label,
// which is program text, written as it stands.
void RtfAppendRowLabel(CString& text, const char* style, const char* label);
// One value cell: RtfTab, the symbol (an RTF run: letter, font, subscript),
// RtfTab, `equals` (for example "= " or "=\tab "), `value` in `pattern`
// (C locale) and the unit (an RTF run, may be empty). No paragraph end.
void RtfAppendValueCell(CString& text, const CString& symbol, const char* equals, const char* pattern,
                        double value, const CString& unit);
// A whole row: the label cell and one value cell. No paragraph end.
void RtfAppendValueRow(CString& text, const char* style, const char* label, const CString& symbol,
                       const char* equals, const char* pattern, double value, const CString& unit);

// --- design forces -----------------------------------------------------------

// "Bemessungsschnittgrößen:" in italic Courier in a paragraph with tab stops
// 284, 2720, 5100, 7200 and, on the next line, "M_y = … kNm", "M_z = … kNm",
// "Q = … kN", "N = … kN" ("%.2f") in the columns; `onlyN` writes "-" for the
// first three. `newLine` ends the line before the heading (for callers that
// write it after a title on the same line). No paragraph end.
void RtfAppendDesignForces(CString& text, double my, double mz, double q, double n, bool onlyN = false,
                           bool newLine = false);

// --- serviceability ------------------------------------------------------------

// "L/n" of a deflection w related to `referenceLength` ("%.0f") followed by
// `equals`; nothing for a deflection too small to divide by (|w| <= 2^-23).
void RtfAppendDeflectionRatio(CString& text, double referenceLength, double deflection, const char* equals);
// The head of the serviceability data: "Allgemeine Daten für den
// Gebrauchstauglichkeitsnachweis", a paragraph with tab stops 284, 3500,
// 4420, 6200, 7120, the reference length L = ratio * length (m) and the
// ratio beta_L, each "%7.2f"; no paragraph end.
void RtfAppendServiceabilityReference(CString& text, double length, double ratio);
// "Bemessungsverformungen:" in italic Courier in a paragraph with tab stops
// 284, 2693, 4544, 7229, and the paragraph end.
void RtfAppendDeflectionsHeading(CString& text);

// --- short protocol ------------------------------------------------------------

// The place x on `member` in words (RtfAppendPlace with a blank either side),
// after RtfCourier.
void RtfAppendMemberPlace(CString& text, IQMember* member, double x);
// The place cell of a table row: RtfTab, RtfCourier and RtfAppendPlaceCell.
void RtfAppendMemberPlaceCell(CString& text, IQMember* member, double x);

// The head of the checks table of a short protocol: RtfPar, "Nachweise" in
// bold Arial, a paragraph with tab stops 284, 1300, 2500, 3940, 5360, 6770,
// 7800, and on the next line the columns "NW", "Ort[m]", "My[kNm]",
// "Mz[kNm]", "Q[kN]", "N[kN]", "Ausnutzung" in bold Courier, each after a
// tab; ends in Courier, no paragraph end.
void RtfAppendShortChecksHead(CString& text);
// The material block of a steel member's short protocol: "Materialdaten"
// in bold Arial, then the heads (name, γM, f_y,k, σ_R,d, τ_R,d with their
// units) in bold Courier, then the quality and the values (stresses in
// kN/m², printed in kN/cm²) in Courier; ends with RtfPar. Null `material`
// leaves the name and quality empty. `fyFontAgain` repeats the bold Courier
// between "f" and its index "y,k" (the DIN 18800 protocol writes it, EC 3's
// does not; both render alike).
void RtfAppendSteelShortMaterialData(CString& text, const CMaterial* material, double gammaM, double fy,
                                     double sigmaRd, double tauRd, bool fyFontAgain);
// The name of the structure's superposition group `index` (escaped), or a red
// "nicht definiert" when none is chosen (index below 0) or found.
void RtfAppendGroupName(CString& text, IQSystem* system, int index);

// --- combination of a group extreme --------------------------------------------

// Appends the load cases that produced extreme `extreme` at envelope sample
// `sample` of member `memberIndex`, as a sum of terms "factor*group/load
// case" (factor "%g"; names escaped; a name the envelope cannot resolve is
// "?"), each term in `style`, joined by " + ". The query is made with the
// sample's own index, so that nested superposition groups resolve at that
// sample. The line is broken before a term that would make it longer than
// `budget` characters (counted from the call or the last break, control
// words included): RtfPar, a paragraph with one tab stop at 284 twips and
// RtfTab. A missing sample (kNoSample, out of range) writes `style` only.
void RtfAppendCombination(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                          int sample, int budget, const char* style = RtfArialSmall);
// The same for the envelope of second-order results.
void RtfAppendCombination(CString& text, const IQSPMemberR2* memberResults, int memberIndex, int extreme,
                          int sample, int budget, const char* style = RtfArialSmall);

// The parts of a group protocol that name the combinations behind its
// checks: the heading "Überlagerungsvorschrift der massgebenden Schnittkräfte
// aller Nachweise" and the blue legend line (factor, group, load case).
void RtfAppendCombinationsHeading(CString& text);
// One titled section: a paragraph with one tab stop at 284 twips, `title` in
// small bold Arial, and on the next line the combination (RtfAppendCombination
// with `budget`, in small Arial). No paragraph end.
void RtfAppendCombinationSection(CString& text, const char* title, const IQSPMemberR1* memberResults,
                                 int memberIndex, int extreme, int sample, int budget);
// The section of a serviceability check whose group is not chosen: `title`
// and `message`, each on a line of its own, and an empty line.
void RtfAppendCombinationMissing(CString& text, const char* title, const char* message);

// --- member title line ---------------------------------------------------------

// How a standard writes the title line over a member's protocol. The
// defaults are the common form: every piece in Arial 10 pt bold, the profile
// in blue, a field for the standard's name between the profile and the name
// of the load case or group, breaks after 300 characters in the first two
// pieces and 400 in the length piece, and a break after the length piece when
// the line has grown long, so that the verdict that follows starts a new line.
struct SMemberTitleStyle
{
    // The style every piece and every field starts with.
    const char* font = RtfArialBold;
    // The style of the load case's or group's name; null: `font`.
    const char* designFont = nullptr;
    // The standard's field: " /  " and the name, when `standardField` is
    // set; `standard` null writes the field's separator only.
    bool standardField = true;
    const char* standard = nullptr;
    // The profile in blue (RtfBlue before it, RtfBlack after it).
    bool profileInBlue = true;
    // What stands for the profile of a member without a start section.
    const char* noSection = "";
    // Line budgets (see CRtfLineBudget), counted from the start of the title.
    int budget = 300;
    int lengthBudget = 400;
    // The break after the length piece (see above).
    bool breakAfterLength = true;
};

// Appends the title line of `member` for load case or group `design` in
// three pieces, each preceded by RtfPar when it would make the title longer
// than its budget:
//  1. `font`, a paragraph with tab stops at 1500, 1700, 2800, 2800 and 3400
//     twips, `font` "Stab  " `font` member name " / " (RtfBlue);
//  2. `font` profile class " " profile name (RtfBlack), `font` " /  ",
//     [`font` standard, `font` " /  "], designFont design name, RtfBlack " / ";
//  3. `font` "Stablänge   " length "%.2f" `font` " m " `font` " /  ".
// A null `member` writes no name and a length of 0.00. Names are escaped.
void RtfAppendMemberTitle(CString& text, IQMember* member, const CString& design,
                          const SMemberTitleStyle& style = {});

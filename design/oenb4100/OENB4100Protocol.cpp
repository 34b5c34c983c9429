/*
 * Builds the RTF design protocol of one member for a load case or a superposition group, in long
 * or short form, and passes it to an IQRtfSink. Build writes the colour head, then only a status
 * message when the result is not designed, or otherwise the long or short body, and always closes
 * with RtfEnd. The long body writes the head line, governing check, material and section, the
 * gross shear and normal-stress checks, the net-section check at the governing end, a stability
 * part chosen by the stability case, the serviceability check and, for groups, the superposition
 * rules. The short body writes the same checks as rows of a table. The helpers in the anonymous
 * namespace assemble formula pieces, and Present, Absent and NetSectionAtEnd decide which checks
 * appear.
 */
#include "design/oenb4100/OENB4100Protocol.h"

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "design/oenb4100/OENB4100Utility.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4100MProp.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace
{
// The text styles of this protocol, by the names its layout uses.
constexpr const char* kHeading9 = RtfArialSmallBold;   // Arial 9 pt bold
constexpr const char* kPlain9 = RtfArialSmall;         // Arial 9 pt
constexpr const char* kHeading10 = RtfArialBold;       // Arial 10 pt bold
constexpr const char* kBody = RtfCourier;              // Courier New 10 pt
constexpr const char* kBodyBold = RtfCourierBold;
constexpr const char* kSymbol = RtfSymbol;             // Symbol 10 pt


// A force or moment counts as present above this magnitude, as in the design.
constexpr double kPresent = 1e-7;
// The negated comparison makes NaN count as absent. 5e-8 is absent and -2e-7 is present.
bool Absent(double v)
{
    return !(std::fabs(v) > kPresent);
}

// A utilisation that is there to be written: above 0, or no number (which
// the verdict shows as exceeded rather than hiding the check).
bool Present(double u)
{
    return !(u <= 0.0);
}

// For choosing the governing end: a utilisation that is no number governs.
double Governing(double u)
{
    return std::isnan(u) ? std::numeric_limits<double>::infinity() : u;
}

// The subscript is reset right after the index, so the text that follows returns to the baseline.
void Sub(CString& text, const char* index)
{
    text += RtfSub;
    text += index;
    text += RtfNoSuperSub;
}

void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

// σ or τ in the Symbol font with an index, back in the body style.
CString Greek(const char* letter, const char* index)
{
    // The body style is set again before the index, so the subscript is not written in the Symbol
    // font.
    CString s(kSymbol);
    s += letter;
    s += kBody;
    if (index)
        Sub(s, index);
    return s;
}

// The ratio of a stress to its permissible value with "%.3f"; "-" when the
// material has no permissible value (the design refuses such a material).
void Ratio(CString& text, double stress, double permissible)
{
    // The permissible value is tested first, so there is no division by zero for a material
    // without one.
    if (permissible > 0.0)
        Num(text, "%.3f", stress / permissible);
    else
        text += "-";
}

// The design forces line: My, Mz, Q and N at the tab stops.
void ForcesLine(CString& text, double my, double mz, double q, double n)
{
    // Starts with its own paragraph break, so callers end the previous line without one. The
    // values are printed as given, with the units written as fixed text.
    text += RtfPar;
    text += RtfTab;
    text += kBody;
    text += "M";
    text += kBody;
    Sub(text, "y");
    text += " = ";
    Num(text, "%.2f", my);
    text += " kNm";
    text += RtfTab;
    text += kBody;
    text += "M";
    text += kBody;
    Sub(text, "z");
    text += " = ";
    Num(text, "%.2f", mz);
    text += " kNm";
    text += RtfTab;
    text += kBody;
    text += "Q";
    text += " = ";
    Num(text, "%.2f", q);
    text += " kN";
    text += RtfTab;
    text += kBody;
    text += "N";
    text += " = ";
    Num(text, "%.2f", n);
    text += " kN";
}

// Only the check code is bold; the style returns to body text for the closing "):".
void CheckLabel(CString& text, const char* code)
{
    text += RtfTab;
    text += kBody;
    text += "Nachweis(";
    text += kBodyBold;
    text += code;
    text += kBody;
    text += "):";
}

// The values of one normal-stress record and how to write them: gross
// section along the member ("SIG") or net section at an end ("SIGN").
struct StressRecord
{
    // my holds the M value of the result, which the forces line labels My.
    int stressCase;
    double my, mz;
    double sigmaN, sigmaMy, sigmaMz, sigma;
    double utilisation;
    bool net;
};

// The stress items, check label and formula of a normal-stress record, from
// the line after "Normalspannung:" on. A case other than 0 … 4 writes nothing.
void WriteStressLines(CString& text, COENB4100Protocol& p, const CMaterial* material, const StressRecord& r)
{
    const int c = r.stressCase;
    if (c < 0 || c > 4)
        return;
    // Cases 0 and 2 are treated as tension, selecting the Z|| index, the nZug net area and the
    // tension permissible value. Every other case uses the compression counterparts.
    const bool tension = c == 0 || c == 2;
    const char* axialIndex = tension ? "Z||" : "D||";
    const char* netArea = tension ? "nZug" : "nDruck";
    // With no material, both permissible values become 0 and Ratio writes "-" instead of a
    // quotient.
    const double sigB = material ? material->GetSigB() : 0.0;
    const double sigAxial = material ? (tension ? material->GetSigZPar() : material->GetSigDPar()) : 0.0;

    // Stresses are divided by 10000 to be shown per cm², so 120000 becomes 12.00.
    auto item = [&](const char* index, double stress) {
        text += RtfTab;
        text += kSymbol;
        text += "s";
        if (index)
        {
            text += kBody;
            Sub(text, index);
        }
        text += kBody;
        text += " = ";
        Num(text, "%.2f", stress / 10000.0);
        RtfAppendBlankUnitKNPerCm2(text);
    };
    // Only the gross form sets the body style after the tab; the net form relies on axialTerm and
    // momentTerm setting it themselves.
    auto heading = [&]() {
        text += RtfPar;
        CheckLabel(text, r.net ? "SIGN" : "SIG");
        text += RtfPar;
        text += RtfTab;
        if (!r.net)
            text += kBody;
    };
    auto axialTerm = [&]() {
        if (r.net)
        {
            text += kBody;
            text += "(N/A";
            Sub(text, netArea);
            text += ")/zul";
        }
        else
            text += "(N/A)/zul";
        text += kBody;
        text += Greek("s", axialIndex);
    };
    // Only the first term has no leading "+". When the axial term precedes it, the y-moment term
    // is not first and therefore gets the "+".
    auto momentTerm = [&](const char* axis, const char* modulus, bool first) {
        if (r.net || !first)
            text += kBody;
        text += first ? "(M" : "+(M";
        Sub(text, axis);
        text += "/W";
        Sub(text, modulus);
        text += ")/zul";
        text += Greek("s", "B");
    };
    const char* wy = r.net ? "yn" : "y";
    const char* wz = r.net ? "zn" : "z";

    // Pure axial cases have no breakdown: the formula is followed directly by the utilisation.
    if (c == 0 || c == 1)
    {
        item(axialIndex, r.sigmaN);
        item(nullptr, r.sigma);
        heading();
        axialTerm();
        text += kBody;
        text += " = ";
        p.WriteUtilisationCheck(text, r.utilisation);
        return;
    }
    // Case 4 has no axial part, so only moment items and terms are written; cases 2 and 3 combine
    // axial force and bending.
    const bool axial = c != 4;
    if (axial)
        item(axialIndex, r.sigmaN);
    const bool noMz = Absent(r.mz), noMy = Absent(r.my);
    // Mz absent gives the y-axis form and My absent gives the z-axis form; when both moments are
    // present, the biaxial block below is used.
    if (noMz)
    {
        item("By", r.sigmaMy);
        item(nullptr, r.sigma);
        heading();
        if (axial)
            axialTerm();
        momentTerm("y", wy, !axial);
        text += " = ";
        if (axial)
        {
            Ratio(text, r.sigmaN, sigAxial);
            text += "+";
            Ratio(text, r.sigmaMy, sigB);
            text += " = ";
        }
        p.WriteUtilisationCheck(text, r.utilisation);
    }
    if (noMy)
    {
        item("Bz", r.sigmaMz);
        item(nullptr, r.sigma);
        heading();
        if (axial)
            axialTerm();
        momentTerm("z", wz, !axial);
        text += " = ";
        if (axial)
        {
            Ratio(text, r.sigmaN, sigAxial);
            text += "+";
            Ratio(text, r.sigmaMz, sigB);
            text += " = ";
        }
        p.WriteUtilisationCheck(text, r.utilisation);
    }
    if (!noMz && !noMy)
    {
        item("By", r.sigmaMy);
        item("Bz", r.sigmaMz);
        item(nullptr, r.sigma);
        heading();
        if (axial)
            axialTerm();
        momentTerm("y", wy, !axial);
        momentTerm("z", wz, false);
        text += " = ";
        if (axial)
        {
            Ratio(text, r.sigmaN, sigAxial);
            text += "+";
        }
        // In the biaxial form, the moment ratios are written even without an axial part. For
        // example, 0.412+0.355 = followed by the utilisation.
        Ratio(text, r.sigmaMy, sigB);
        text += "+";
        Ratio(text, r.sigmaMz, sigB);
        text += " = ";
        p.WriteUtilisationCheck(text, r.utilisation);
    }
}

// The row start of the short check table.
void ShortRowStart(CString& text)
{
    text += RtfPar;
    // These stops are the columns of the short check table; WriteShortNetSectionRows sets the same
    // stops without this leading paragraph break.
    RtfAppendParagraph(text, {284, 1300, 2210, 3645, 4835, 6240, 7800});
}

// The text after "L/" in the deflection lines: the reference length over the
// deflection, "%.0f"; an undeflected member reads "∞".
void Denominator(CString& text, double referenceLength, double deflection)
{
    // The isfinite test catches a tiny deflection that would overflow the quotient. Example:
    // reference 6.0 m and deflection 0.02 m write "300".
    if (deflection > 0.0 && std::isfinite(referenceLength / deflection))
        Num(text, "%.0f", referenceLength / deflection);
    else
        RtfAppendText(text, "\xE2\x88\x9E");
}

// Buckling is labelled by the axis with the larger slenderness, with a tie going to KNY. The null
// return for other kinds is never appended, because WriteShortStabilityRow checks StabilityChecked
// first.
const char* StabilityLabel(const IQOENB4100MR1* r)
{
    switch (r->GetStabilityCase())
    {
    case kOenStabilityLateral:
        return "KIPP";
    case kOenStabilityBuckling:
        return r->GetLambdaY() >= r->GetLambdaZ() ? "KNY" : "KNZ";
    case kOenStabilityBucklingBending:
        return "BDK";
    default:
        return nullptr;
    }
}

// The stability kinds whose check ran.
bool StabilityChecked(int kind)
{
    return kind == kOenStabilityLateral || kind == kOenStabilityBuckling || kind == kOenStabilityBucklingBending;
}

constexpr const char kNotChecked[] = "Stabilitätsnachweis wurde nicht geführt!";
} // namespace

// --- conventions ------------------------------------------------------------------

void COENB4100Protocol::WriteUtilisation(CString& text, double utilisation)
{
    // A temporary COENB4100Utility is made for each call; the helper keeps no state between calls
    // here.
    COENB4100Utility().WriteUtilisation(text, utilisation);
}

void COENB4100Protocol::WriteUtilisationCheck(CString& text, double utilisation)
{
    COENB4100Utility().WriteUtilisationCheck(text, utilisation);
}

void COENB4100Protocol::LocationText(CString& text, IQMember* member, double x)
{
    RtfAppendMemberPlace(text, member, x);
}

void COENB4100Protocol::WriteLocationCell(CString& text, IQMember* member, double x)
{
    RtfAppendMemberPlaceCell(text, member, x);
}

bool COENB4100Protocol::WriteStatusMessage(CString& text, const IQOENB4100MR1* result)
{
    // A null result counts as not designed, so Build writes only the message and never reaches a
    // body that dereferences the result.
    const int status = result ? result->GetStatus() : kOenNotDesigned;
    if (status == kOenDesigned)
        return true;
    text += RtfBlue;
    text += RtfPar;
    text += kHeading10;
    // This text is split over two paragraphs here instead of using OENB4100StatusText.
    if (status == kOenSectionsDiffer)
    {
        text += "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel";
        text += RtfPar;
        text += "aufweisen. ";
    }
    else
        text += OENB4100StatusText(status);
    text += RtfBoldOff;
    text += RtfBlack;
    return false;
}

// --- head, material, section -----------------------------------------------------

void COENB4100Protocol::WriteHeadLine(const CString& name, CString& text, IQMember* member)
{
    // The line ends with a separator so that the governing check written next by the bodies
    // continues on the same line.
    text += kHeading9;
    RtfAppendText(text, name);
    text += kHeading9;
    text += " /  Stab ";
    RtfAppendText(text, member->GetName());
    text += kHeading9;
    text += " /  Profil  ";
    // The profile comes from the start cross-section only; without one, the label stays empty.
    if (const CCrossSection* cs = member->GetStartCrossSection())
    {
        RtfAppendText(text, cs->GetProfileClass());
        text += "  ";
        RtfAppendText(text, cs->GetProfileName());
    }
    text += kHeading9;
    text += " /  Stablänge ";
    Num(text, "%.2f", member->GetLength());
    text += kHeading9;
    text += " m";
    text += kHeading9;
    text += " /  ";
}

void COENB4100Protocol::WriteSectionData(CString& text, IQMember* member)
{
    // Values are converted from metre units: A×1e4 to cm², I×1e8 to cm⁴, and W×1e6 to cm³. For
    // example, A = 0.024 m² prints 240.00.
    text += RtfPar;
    RtfAppendParagraph(text, {284, 5600, 6520});
    text += RtfPar;
    text += kHeading10;
    text += "Querschnittsdaten";
    const CCrossSection* cs = member->GetStartCrossSection();
    // The heading is written even without a section; only the value rows are skipped.
    if (!cs)
        return;
    CString cm2, cm3, cm4;
    RtfAppendBlankUnitCm(cm2, 2);
    RtfAppendBlankUnitCm(cm3, 3);
    RtfAppendBlankUnitCm(cm4, 4);
    auto indexed = [&](const char* letter, const char* index) {
        CString s(letter);
        s += kBody;
        Sub(s, index);
        return s;
    };
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "Fläche:", CString("A"), "= ", "%11.2f", cs->GetA() * 1e4, cm2);
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "Trägheitsmomente:", indexed("I", "y"), "= ", "%11.2f", cs->GetIy() * 1e8, cm4);
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "", indexed("I", "z"), "= ", "%11.2f", cs->GetIz() * 1e8, cm4);
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "Widerstandsmomente:", indexed("W", "y"), "= ", "%11.2f", cs->GetWy2() * 1e6,
                      cm3);
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "", indexed("W", "z"), "= ", "%11.2f", cs->GetWz1() * 1e6, cm3);
}

void COENB4100Protocol::WriteShortSectionData(CString& text, IQMember* member)
{
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1980, 3750, 5670, 7600});
    text += kHeading10;
    text += "Querschnittsdaten";
    text += RtfPar;
    // The column heads are written before the section test, so the table head appears even when
    // the value row is missing.
    auto head = [&](const char* letter, const char* index, const char* power) {
        text += RtfTab;
        text += kBodyBold;
        text += letter;
        if (index)
            Sub(text, index);
        text += "[cm";
        text += RtfSuper;
        text += power;
        text += RtfNoSuperSub;
        text += "]";
    };
    head("A", nullptr, "2");
    head("I", "y", "4");
    head("I", "z", "4");
    head("W", "y", "3");
    head("W", "z", "3");
    const CCrossSection* cs = member->GetStartCrossSection();
    if (!cs)
        return;
    text += RtfPar;
    text += RtfTab;
    text += kBody;
    Num(text, "%.2f", cs->GetA() * 1e4);
    for (double v : {cs->GetIy() * 1e8, cs->GetIz() * 1e8, cs->GetWy2() * 1e6, cs->GetWz1() * 1e6})
    {
        text += RtfTab;
        Num(text, "%.2f", v);
    }
}

// --- stresses along the member --------------------------------------------------------

void COENB4100Protocol::WriteShearCheck(CString& text, IQMember* member, const IQOENB4100MR1* result, double x,
                                        bool hasX)
{
    // The utilisation is read from the result, not recomputed; the formula text only shows how it
    // was formed.
    text += RtfPar;
    text += kBodyBold;
    text += "Schubspannungsnachweis";
    if (hasX)
        RtfAppendMemberPlace(text, member, x);
    RtfAppendParagraph(text, {284, 2720, 5100, 7200});
    text += RtfPar;
    RtfAppendRowLabel(text, kBody, "Bemessungsschnittgrößen:");
    ForcesLine(text, result->GetShearM(), result->GetShearMz(), result->GetShearQ(), result->GetShearN());
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2114});
    RtfAppendRowLabel(text, kBody, "Schubspannung:");
    text += RtfTab;
    text += Greek("t", nullptr);
    text += " = ";
    Num(text, "%.2f", result->GetTau() / 10000.0);
    RtfAppendBlankUnitKNPerCm2(text);
    text += RtfPar;
    CheckLabel(text, "TAU");
    text += RtfTab;
    text += kBody;
    text += "1.5";
    text += "\\bullet";
    text += "(Q/A)/zul";
    text += kBody;
    text += Greek("t", "Q");
    text += kBody;
    text += " = ";
    WriteUtilisationCheck(text, result->GetShearUtilisation());
}

void COENB4100Protocol::WriteNormalStressCheck(CString& text, IQMember* member, const IQOENB4100MR1* result,
                                               double x, bool hasX)
{
    // The material may be null; WriteStressLines then writes "-" for the ratios.
    const CMaterial* material = member->GetMaterial();
    text += RtfPar;
    text += kBodyBold;
    text += "Normalspannungsnachweis";
    if (hasX)
        RtfAppendMemberPlace(text, member, x);
    RtfAppendParagraph(text, {284, 2720, 5100, 7200});
    text += RtfPar;
    RtfAppendRowLabel(text, kBody, "Bemessungsschnittgrößen:");
    ForcesLine(text, result->GetStressM(), result->GetStressMz(), result->GetStressQ(), result->GetStressN());
    text += RtfPar;
    RtfAppendRowLabel(text, kBody, "Normalspannung:");
    text += RtfPar;
    // The brace order must follow the StressRecord fields: case, my, mz, sigmaN, sigmaMy, sigmaMz,
    // sigma, utilisation, net.
    const StressRecord r{result->GetStressCase(), result->GetStressM(), result->GetStressMz(),
                         result->GetSigmaN(),     result->GetSigmaMy(), result->GetSigmaMz(),
                         result->GetSigma(),      result->GetStressUtilisation(), false};
    // The items follow on the line after "Normalspannung:"; the first
    // piece of WriteStressLines is a tab.
    WriteStressLines(text, *this, material, r);
}

bool COENB4100Protocol::NetSectionApplies(const IQOENB4100MR1* result, const IQOENB4100MProp* input)
{
    // The section is weakened if any ratio is below 1 (for example, area ratios 1.0 and 0.85), and
    // it is checked only if some end has a utilisation to show.
    const bool weakened = input->GetAreaRatio1() < 1.0 || input->GetAreaRatio2() < 1.0 ||
                          input->GetSectionModulusRatio1() < 1.0 || input->GetSectionModulusRatio2() < 1.0;
    return weakened && (Present(result->GetStartStressUtilisation()) || Present(result->GetStartShearUtilisation()) ||
                        Present(result->GetEndStressUtilisation()) || Present(result->GetEndShearUtilisation()));
}

bool COENB4100Protocol::NetSectionAtEnd(const IQOENB4100MR1* result)
{
    // Each end is rated by the larger of its shear and stress utilisations, with NaN read as
    // infinity. Example: end 0.7 and start 0.7 choose the end, because ties go to the end. With
    // both ends at 0, the start is chosen.
    const double end = std::max(Governing(result->GetEndShearUtilisation()),
                                Governing(result->GetEndStressUtilisation()));
    const double start = std::max(Governing(result->GetStartShearUtilisation()),
                                  Governing(result->GetStartStressUtilisation()));
    return end > 0.0 && end >= start;
}

void COENB4100Protocol::WriteNetSectionCheck(CString& text, IQMember* member, const IQOENB4100MR1* result,
                                             const IQOENB4100MProp* input)
{
    const bool atEnd = NetSectionAtEnd(result);
    struct End
    {
        double tau, mz, m, q, n, sigmaMz, sigmaMy, sigmaN, sigma;
        int stressCase;
        double shearUtil, stressUtil;
    };
    // Every value is taken from one end, so the forces line and both checks describe the same
    // section.
    const End e = atEnd ? End{result->GetEndTau(),       result->GetEndMz(),          result->GetEndM(),
                              result->GetEndQ(),         result->GetEndN(),           result->GetEndSigmaMz(),
                              result->GetEndSigmaMy(),   result->GetEndSigmaN(),      result->GetEndSigma(),
                              result->GetEndStressCase(), result->GetEndShearUtilisation(),
                              result->GetEndStressUtilisation()}
                        : End{result->GetStartTau(),       result->GetStartMz(),        result->GetStartM(),
                              result->GetStartQ(),         result->GetStartN(),         result->GetStartSigmaMz(),
                              result->GetStartSigmaMy(),   result->GetStartSigmaN(),    result->GetStartSigma(),
                              result->GetStartStressCase(), result->GetStartShearUtilisation(),
                              result->GetStartStressUtilisation()};

    text += RtfPar;
    text += kBodyBold;
    text += "Nettoquerschnittsnachweis";
    RtfAppendParagraph(text, {284, 5600, 6520});
    text += kBody;
    text += atEnd ? " am Stabende " : " am Stabanfang ";
    text += RtfPar;
    RtfAppendRowLabel(text, kBody, "Querschnittsdaten:");
    text += RtfPar;

    const CCrossSection* cs = member->GetStartCrossSection();
    // Without a start cross-section, every net value is written as 0.
    const double a = cs ? cs->GetA() : 0.0;
    const double wy = cs ? cs->GetWy2() : 0.0;
    const double wz = cs ? cs->GetWz1() : 0.0;
    CString cm2, cm3;
    RtfAppendBlankUnitCm(cm2, 2);
    RtfAppendBlankUnitCm(cm3, 3);
    auto symbol = [&](const char* letter, const char* index) {
        CString s(letter);
        s += kBody;
        Sub(s, index);
        return s;
    };
    // nZug uses area ratio 2 and nDruck area ratio 1; Wyn uses modulus ratio 1 and Wzn modulus
    // ratio 2. For example, A = 0.02 m² with ratio 0.8 gives 160.00 cm².
    RtfAppendValueRow(text, kBody, "Nettoflächen:", symbol("A", "nZug"), "= ", "%11.2f",
                      a * input->GetAreaRatio2() * 10000.0, cm2);
    text += RtfPar;
    text += RtfTab;
    RtfAppendValueCell(text, symbol("A", "nDruck"), "= ", "%11.2f", a * input->GetAreaRatio1() * 10000.0, cm2);
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "Nettowiderstandsmomente:", symbol("W", "yn"), "= ", "%11.2f",
                      wy * input->GetSectionModulusRatio1() * 1e6, cm3);
    text += RtfPar;
    text += RtfTab;
    RtfAppendValueCell(text, symbol("W", "zn"), "= ", "%11.2f", wz * input->GetSectionModulusRatio2() * 1e6, cm3);
    text += RtfPar;

    RtfAppendParagraph(text, {284, 2720, 5100, 7200});
    RtfAppendRowLabel(text, kBody, "Bemessungsschnittgrößen:");
    // These forces were stored by the end's stress update, which is the only update that writes
    // them.
    ForcesLine(text, e.m, e.mz, e.q, e.n);

    if (Present(e.shearUtil))
    {
        text += RtfPar;
        RtfAppendParagraph(text, {284, 2114});
        RtfAppendRowLabel(text, kBody, "Schubspannung:");
        text += RtfTab;
        text += Greek("t", nullptr);
        text += " = ";
        Num(text, "%.2f", e.tau / 10000.0);
        RtfAppendBlankUnitKNPerCm2(text);
        text += RtfPar;
        CheckLabel(text, "TAUN");
        text += RtfTab;
        text += kBody;
        text += "1.5";
        text += "\\bullet";
        text += "(Q/A";
        // The label names the area with the smaller or equal ratio. With ratio 1 = 0.9 and ratio 2
        // = 0.8, it shows nZug.
        Sub(text, input->GetAreaRatio1() >= input->GetAreaRatio2() ? "nZug" : "nDruck");
        text += ")/zul";
        text += kBody;
        text += Greek("t", "Q");
        text += kBody;
        text += " = ";
        WriteUtilisationCheck(text, e.shearUtil);
    }
    if (Present(e.stressUtil))
    {
        text += RtfPar;
        RtfAppendParagraph(text, {284, 2720, 5100, 7200});
        RtfAppendRowLabel(text, kBody, "Normalspannung:");
        text += RtfPar;
        const StressRecord r{e.stressCase, e.m, e.mz, e.sigmaN, e.sigmaMy, e.sigmaMz, e.sigma, e.stressUtil, true};
        WriteStressLines(text, *this, member->GetMaterial(), r);
    }
}

// With no location, an empty cell keeps the force columns aligned under their heads.
void COENB4100Protocol::WriteShortShearRow(CString& text, IQMember* member, const IQOENB4100MR1* result, double x,
                                           bool hasX)
{
    ShortRowStart(text);
    text += RtfTab;
    text += kBodyBold;
    text += "TAU";
    if (hasX)
        RtfAppendMemberPlaceCell(text, member, x);
    else
    {
        text += RtfTab;
        text += kBody;
    }
    for (double v : {result->GetShearM(), result->GetShearMz(), result->GetShearQ(), result->GetShearN()})
    {
        text += RtfTab;
        Num(text, "%9.2f", v);
    }
    WriteUtilisation(text, result->GetShearUtilisation());
}

void COENB4100Protocol::WriteShortStressRow(CString& text, IQMember* member, const IQOENB4100MR1* result,
                                            double x, bool hasX)
{
    ShortRowStart(text);
    text += RtfTab;
    text += kBodyBold;
    text += "SIG";
    if (hasX)
        RtfAppendMemberPlaceCell(text, member, x);
    else
    {
        text += RtfTab;
        text += kBody;
    }
    for (double v : {result->GetStressM(), result->GetStressMz(), result->GetStressQ(), result->GetStressN()})
    {
        text += RtfTab;
        Num(text, "%9.2f", v);
    }
    WriteUtilisation(text, result->GetStressUtilisation());
}

// This uses the same end choice as the long form, so the short and long protocols name the same
// end.
void COENB4100Protocol::WriteShortNetSectionRows(CString& text, IQMember*, const IQOENB4100MR1* result)
{
    RtfAppendParagraph(text, {284, 1300, 2210, 3645, 4835, 6240, 7800});
    const bool atEnd = NetSectionAtEnd(result);
    const double shear = atEnd ? result->GetEndShearUtilisation() : result->GetStartShearUtilisation();
    const double stress = atEnd ? result->GetEndStressUtilisation() : result->GetStartStressUtilisation();
    const double my = atEnd ? result->GetEndM() : result->GetStartM();
    const double mz = atEnd ? result->GetEndMz() : result->GetStartMz();
    const double q = atEnd ? result->GetEndQ() : result->GetStartQ();
    const double n = atEnd ? result->GetEndN() : result->GetStartN();
    auto row = [&](const char* code, double u) {
        text += RtfPar;
        text += RtfTab;
        text += kBodyBold;
        text += code;
        text += kBody;
        text += RtfTab;
        text += atEnd ? "Ende" : "Anfang";
        for (double v : {my, mz, q, n})
        {
            text += RtfTab;
            Num(text, "%9.2f", v);
        }
        WriteUtilisation(text, u);
    };
    // Shear and stress each get a row only when their own utilisation at that end is present.
    if (Present(shear))
        row("TAUN", shear);
    if (Present(stress))
        row("SIGN", stress);
}

// --- stability ------------------------------------------------------------------------

namespace
{
CString Lambda(const char* axis)
{
    return Greek("l", axis);
}
} // namespace

void COENB4100Protocol::WriteSlendernessCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                              const IQOENB4100MR1* result)
{
    // The buckling lengths are the member length times each axis coefficient from the input.
    const double l = member->GetLength();
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2900, 3820, 5600, 6520});
    text += RtfPar;
    RtfAppendValueRow(text, kBody, "Stablänge", CString("l"), "= ", "%7.2f", l, CString(" m"));
    text += RtfPar;
    CString lky("l"), lkz("l");
    Sub(lky, "k,y");
    Sub(lkz, "k,z");
    RtfAppendRowLabel(text, kBody, "Knicklängen");
    RtfAppendValueCell(text, lky, "= ", "%7.2f", l * input->GetBucklingCoeffY(), CString(" m"));
    RtfAppendValueCell(text, lkz, "= ", "%7.2f", l * input->GetBucklingCoeffZ(), CString(" m"));
    text += RtfPar;
    RtfAppendRowLabel(text, kBody, "Schlankheitsgrade");
    RtfAppendValueCell(text, Lambda("y"), "= ", "%7.2f", result->GetLambdaY(), CString());
    RtfAppendValueCell(text, Lambda("z"), "= ", "%7.2f", result->GetLambdaZ(), CString());
    text += RtfPar;
    text += RtfPar;
    // The limit text is always written: WriteLongBody calls this only for the slender stability
    // case.
    RtfAppendRowLabel(text, kBody, "Grenzschlankheit von 200 wurde überschritten!");
}

void COENB4100Protocol::WriteShortStabilityRow(CString& text, const IQOENB4100MR1* result)
{
    ShortRowStart(text);
    // Because the check here does not match kOenStabilityNotNeeded or kOenStabilitySlender,
    // WriteShortBody routes those away before this call.
    if (!StabilityChecked(result->GetStabilityCase()))
    {
        // No stability check ran: say so, never a kept utilisation.
        text += RtfTab;
        text += RtfTab;
        text += kHeading9;
        text += RtfRed;
        text += kNotChecked;
        text += RtfBlack;
        return;
    }
    text += RtfTab;
    text += kBodyBold;
    text += StabilityLabel(result);
    text += RtfTab;
    text += RtfTab;
    text += kBody;
    Num(text, "%9.2f", result->GetStabilityM());
    text += RtfTab;
    Num(text, "%9.2f", result->GetStabilityMz());
    text += RtfTab;
    text += RtfTab;
    Num(text, "%9.2f", result->GetStabilityN());
    WriteUtilisation(text, result->GetStabilityUtilisation());
}

void COENB4100Protocol::WriteShortSlendernessRow(CString& text, const IQOENB4100MR1* result)
{
    text += RtfPar;
    // Any present stability moment selects BDK; otherwise the axis with the larger slenderness
    // names the buckling row.
    const bool bending = !Absent(result->GetStabilityM()) || !Absent(result->GetStabilityMz());
    text += RtfTab;
    text += kBodyBold;
    text += bending ? "BDK" : (result->GetLambdaY() >= result->GetLambdaZ() ? "KNY" : "KNZ");
    text += RtfTab;
    text += kHeading9;
    text += RtfRed;
    text += "Grenzschlankheit von 200 wurde überschritten!";
    text += RtfBlack;
}

// --- serviceability ---------------------------------------------------------------------

void COENB4100Protocol::WriteSlsSection(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                        IQMember* member)
{
    COENB4100Utility().WriteSlsGeneralData(text, result, input, member);
    WriteSlsCheck(text, result, input, member);
}

void COENB4100Protocol::WriteSlsCheck(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                      IQMember* member)
{
    // Both deflections are written against the reference length, so that
    // "L/" means the same length on both lines.
    const double ref = input->GetRefLengthRatio() * member->GetLength();
    // The allowed value is written first, then the existing one, both as L/ denominators and in
    // metres.
    const double d = result->GetDeflection();
    const double allowed = result->GetAllowedDeflection();
    text += kBody;
    RtfAppendParagraph(text, {284});
    text += RtfPar;
    text += kHeading9;
    text += "Gebrauchstauglichkeitsnachweis (SLS) ";
    text += RtfPar;
    text += kBody;
    RtfAppendParagraph(text, {284, 2693, 4544, 7229});
    text += kBody;
    text += RtfTab;
    text += "Bemessungsverformungen:";
    text += RtfPar;
    auto line = [&](const char* label, double value) {
        text += RtfTab;
        text += kBody;
        text += label;
        text += " = ";
        text += kBody;
        text += "L/";
        Denominator(text, ref, value);
        text += " = ";
        Num(text, "%.4f", value);
        text += kBody;
        text += " m ";
    };
    line("zul.d", allowed);
    line("vorh.d", d);
    text += RtfPar;

    const double u = result->GetDeflectionUtilisation();
    // The exceeded state sets the colour, the suffix after the value and the final verdict
    // sentence.
    const bool exceeded = UtilisationExceeded(u);
    text += RtfTab;
    text += "Nachweis (";
    text += RtfBold;
    text += "SLS";
    text += RtfBoldOff;
    text += "):";
    text += RtfTab;
    text += kBodyBold;
    text += "max.d";
    text += kBody;
    text += "/";
    text += kBodyBold;
    text += "zul.d";
    if (!exceeded)
        text += kBody;
    text += " = ";
    text += kBodyBold;
    text += RtfExceededColour(exceeded);
    Num(text, "%.3f", u);
    if (exceeded)
        text += RtfAboveOne;
    else
    {
        text += " ";
        text += RtfFontSymbol;
        text += COENB4100Utility::SymbolLessEqual;
        text += RtfFontCourier;
        text += " 1.0 ";
    }
    text += RtfPar;
    text += RtfPar;
    text += RtfExceededColour(exceeded);
    text += kHeading9;
    text += RtfTab;
    text += exceeded ? "Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! "
                     : "Stab erfüllt den Gebrauchstauglichkeitsnachweis! ";
    text += RtfPar;
    text += RtfBlack;
}

void COENB4100Protocol::WriteShortSlsCheck(CString& text, const IQOENB4100MR1* result, IQMember* member,
                                           const IQOENB4100MProp* input)
{
    text += RtfPar;
    WriteShortSlsHeader(text, member, result, input);
    WriteShortSlsValues(text, result, member);
    // The short form writes only the utilisation with four decimals, coloured by RtfVerdictColour.
    const double u = result->GetDeflectionUtilisation();
    text += RtfVerdictColour(u);
    text += RtfTab;
    text += RtfBold;
    Num(text, "%5.4f", u);
    text += RtfBlack;
    text += RtfBoldOff;
    text += RtfPar;
}

void COENB4100Protocol::WriteShortSlsHeader(CString& text, IQMember* member, const IQOENB4100MR1* result,
                                            const IQOENB4100MProp* input)
{
    // This is the same reference length as the long form, so both forms show the same L/
    // denominators.
    const double ref = input->GetRefLengthRatio() * member->GetLength();
    // The third stop leaves room for "zul. d = L/1000 [m]" in bold Courier,
    // which would otherwise run into the next head.
    RtfAppendParagraph(text, {284, 1276, 3700, 4500, 7796});
    text += kBody;
    text += RtfBold;
    text += RtfTab;
    text += "NW";
    text += RtfTab;
    text += "zul. d = ";
    text += "L/";
    Denominator(text, ref, result->GetAllowedDeflection());
    text += " [m]";
    text += RtfTab;
    text += "vorh. d = ";
    text += "L/";
    Denominator(text, ref, result->GetDeflection());
    text += " [m]";
    text += RtfTab;
    text += "Ausnutzung";
    text += RtfTab;
    text += RtfBoldOff;
    text += RtfPar;
}

void COENB4100Protocol::WriteShortSlsValues(CString& text, const IQOENB4100MR1* result, IQMember*)
{
    RtfAppendParagraph(text, {284, 1276, 3700, 4500, 7796});
    text += RtfFontCourier;
    text += RtfTab;
    text += kBodyBold;
    text += "SLS";
    text += kBody;
    text += RtfTab;
    // The columns hold the deflections in metres with four decimals.
    Num(text, "%2.4f", result->GetAllowedDeflection());
    text += RtfTab;
    text += RtfTab;
    text += kBody;
    Num(text, "%2.4f", result->GetDeflection());
}

// --- superposition rules ---------------------------------------------------------------------

void COENB4100Protocol::WriteCombination(CString& text, const IQSPMemberR1* forces, int memberIndex, int extreme,
                                         int sample)
{
    RtfAppendCombination(text, forces, memberIndex, extreme, sample, 220, kPlain9);
}

void COENB4100Protocol::WriteSuperpositionRules(CString& text, const IQOENB4100MR1* result,
                                                const IQOENB4100MProp* input, const IQSPMemberR1* forces,
                                                int memberIndex)
{
    text += RtfPar;
    text += RtfPar;
    text += kHeading10;
    text += "Überlagerungsvorschrift der massgebenden Schnittkräfte aller Nachweise";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += kBody;
    RtfAppendParagraph(text, {284});
    text += kHeading9;
    text += RtfTab;
    text += RtfBlue;
    text += "Überlagerungsvorschrift:  Faktor * Gruppenname / Lastfallname ";
    text += RtfBlack;

    auto entry = [&](const char* label, int extreme, int sample) {
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        if (label)
        {
            text += kHeading9;
            text += RtfTab;
            text += label;
            text += RtfPar;
        }
        RtfAppendParagraph(text, {284});
        text += RtfTab;
        text += kBody;
        WriteCombination(text, forces, memberIndex, extreme, sample);
    };
    // The sample of an extreme of the whole member: its own index.
    auto extremeSample = [&](int extreme) {
        // An extreme outside 0 … 11, a missing forces object or an extreme without a position
        // yields kNoSample.
        if (!forces || extreme < 0 || extreme >= 12 || !forces->GetExtremePosition(extreme))
            return static_cast<int>(kNoSample);
        return forces->GetExtremeSampleIndex(extreme);
    };
    // The net-section entries use the last sample for the end and sample 0 for the start; without
    // forces, kNoSample is used.
    const int last = forces ? forces->GetSampleCount() - 1 : kNoSample;

    if (Present(result->GetStressUtilisation()))
        entry("Normalspannungsnachweis: ", result->GetStressExtreme(), result->GetStressPosition());
    if (Present(result->GetShearUtilisation()))
        entry("Schubspannungsnachweis: ", result->GetShearExtreme(), result->GetShearPosition());
    if (NetSectionApplies(result, input))
    {
        if (NetSectionAtEnd(result))
        {
            if (Present(result->GetEndStressUtilisation()))
                entry("Nettoquerschnittsnachweis- Normalspannung: ", result->GetEndStressExtreme(), last);
            if (Present(result->GetEndShearUtilisation()))
                entry("Nettoquerschnittsnachweis- Schubspannung: ", result->GetEndShearExtreme(), last);
        }
        else
        {
            if (Present(result->GetStartStressUtilisation()))
                entry("Nettoquerschnittsnachweis- Normalspannung: ", result->GetStartStressExtreme(), 0);
            if (Present(result->GetStartShearUtilisation()))
                entry("Nettoquerschnittsnachweis- Schubspannung: ", result->GetStartShearExtreme(), 0);
        }
    }
    switch (result->GetStabilityCase())
    {
    case kOenStabilityLateral:
        entry("Kippnachweis: ", result->GetStabilityExtreme(), extremeSample(result->GetStabilityExtreme()));
        break;
    case kOenStabilityBuckling:
        entry("Knicknachweis: ", result->GetStabilityExtreme(), extremeSample(result->GetStabilityExtreme()));
        break;
    case kOenStabilityBucklingBending:
        entry("Biegedrillknicknachweis: ", result->GetStabilityExtreme(),
              extremeSample(result->GetStabilityExtreme()));
        break;
    default:
        // No stability check ran, or none was needed: no forces governed one.
        break;
    }
    // The serviceability entry is always written, even when no deflection extreme is known.
    entry("Gebrauchstauglichkeitsnachweis:", result->GetDeflectionExtreme(),
          extremeSample(result->GetDeflectionExtreme()));
    text += RtfPar;
}

// --- writers ----------------------------------------------------------------------------------

void COENB4100Protocol::WriteLongBody(const CString& name, CString& text, IQMember* member,
                                      const CProtocolPlaces& places, const IQOENB4100MR1* result,
                                      const IQOENB4100MProp* input)
{
    // Only group protocols set places.group; it decides the SLS heading wording and the
    // superposition rules.
    const bool group = places.group != nullptr;
    text += kHeading10;
    text += "Nachweise nach ÖNORM B 4100-2 / 1.Dezember 1997";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += kHeading9;
    WriteHeadLine(name, text, member);
    COENB4100Utility utility;
    utility.WriteGoverningCheck(text, result);
    utility.WriteMaterialData(text, member);
    WriteSectionData(text, member);

    const double shear = result->GetShearUtilisation(), stress = result->GetStressUtilisation();
    // The general stress heading appears only when a gross check follows it.
    if (Present(shear) || Present(stress))
    {
        text += RtfPar;
        text += RtfPar;
        text += kHeading10;
        text += "Allgemeiner Spannungsnachweis nach ÖNORM B 4100-2";
        text += RtfBoldOff;
        text += RtfPar;
    }
    // x is reused for both checks and is used only when GetX reports a location.
    double x = 0.0;
    if (Present(shear))
    {
        const bool hasX = places.GetX(result->GetShearPosition(), x);
        WriteShearCheck(text, member, result, x, hasX);
    }
    if (Present(stress))
    {
        const bool hasX = places.GetX(result->GetStressPosition(), x);
        WriteNormalStressCheck(text, member, result, x, hasX);
    }
    if (NetSectionApplies(result, input))
        WriteNetSectionCheck(text, member, result, input);
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    // Net-end utilisations count toward the verdict even when the net-section check itself was not
    // written.
    const bool stressesFailed =
        AnyUtilisationExceeded({shear, stress, result->GetStartStressUtilisation(), result->GetStartShearUtilisation(),
                                result->GetEndStressUtilisation(), result->GetEndShearUtilisation()});
    text += kHeading9;
    text += RtfExceededColour(stressesFailed);
    text += RtfTab;
    text += stressesFailed ? "Stab erfüllt die allgemeinen Spannungsnachweise nicht!"
                           : "Stab erfüllt die allgemeinen Spannungsnachweise!";
    text += RtfBlack;

    const int kind = result->GetStabilityCase();
    if (kind != kOenStabilityNotNeeded)
    {
        text += RtfPar;
        text += RtfPar;
        text += kHeading10;
        text += "Stabilitätsnachweis nach ÖNORM B 4100-2";
        text += RtfBoldOff;
        switch (kind)
        {
        case kOenStabilityLateral:
            utility.WriteLateralBucklingCheck(text, member, input, result);
            break;
        case kOenStabilityBuckling:
            utility.WriteBucklingCheck(text, member, input, result);
            break;
        case kOenStabilityBucklingBending:
            utility.WriteTorsionalBucklingCheck(text, member, input, result);
            break;
        case kOenStabilitySlender:
            WriteSlendernessCheck(text, member, input, result);
            break;
        default:
            break;
        }
        text += RtfPar;
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += kHeading9;
        // The order matters: failure is tested first, then a check that did not run, and only then
        // success.
        if (kind == kOenStabilitySlender || UtilisationExceeded(result->GetStabilityUtilisation()))
        {
            text += RtfRed;
            text += RtfTab;
            text += "Stab erfüllt den Stabilitätsnachweis nicht!";
        }
        else if (!StabilityChecked(kind))
        {
            // A stability check that did not run is not a fulfilled one.
            text += RtfRed;
            text += RtfTab;
            text += kNotChecked;
        }
        else
        {
            text += RtfGreen;
            text += RtfTab;
            text += "Stab erfüllt den Stabilitätsnachweis!";
        }
        text += RtfBlack;
    }

    text += RtfPar;
    text += RtfPar;
    text += kHeading10;
    text += group ? "Gebrauchstauglichkeit / Serviceability Limit State (SLS)"
                  : "Gebrauchstauglichkeit / Serviceability Limit States (SLS)";
    text += RtfBoldOff;
    text += RtfPar;
    WriteSlsSection(text, result, input, member);
    if (group)
        WriteSuperpositionRules(text, result, input, places.group, member->GetIndex());
}

void COENB4100Protocol::WriteShortBody(const CString& name, CString& text, IQMember* member,
                                       const CProtocolPlaces& places, const IQOENB4100MR1* result,
                                       const IQOENB4100MProp* input)
{
    WriteHeadLine(name, text, member);
    COENB4100Utility utility;
    utility.WriteGoverningCheck(text, result);
    utility.WriteShortMaterialData(text, member);
    WriteShortSectionData(text, member);
    RtfAppendShortChecksHead(text);
    double x = 0.0;
    if (Present(result->GetShearUtilisation()))
    {
        const bool hasX = places.GetX(result->GetShearPosition(), x);
        WriteShortShearRow(text, member, result, x, hasX);
    }
    if (Present(result->GetStressUtilisation()))
    {
        const bool hasX = places.GetX(result->GetStressPosition(), x);
        WriteShortStressRow(text, member, result, x, hasX);
    }
    // Load-case protocols add a paragraph break here before the net rows; group protocols do not.
    if (!places.group)
        text += RtfPar;
    if (NetSectionApplies(result, input))
        WriteShortNetSectionRows(text, member, result);
    const int kind = result->GetStabilityCase();
    // The slender case gets its own row; every other needed kind goes to WriteShortStabilityRow,
    // which reports checks that did not run.
    if (kind == kOenStabilitySlender)
        WriteShortSlendernessRow(text, result);
    else if (kind != kOenStabilityNotNeeded)
        WriteShortStabilityRow(text, result);
    text += RtfPar;
    WriteShortSlsCheck(text, result, member, input);
}

CString COENB4100Protocol::Build(const CString& name, IQMember* member, const CProtocolPlaces& places,
                                 const IQOENB4100MR1* result, const IQOENB4100MProp* input, bool shortForm)
{
    // RtfEnd is appended on both paths, so a status-only protocol is still a complete RTF string.
    CString text = RtfHeadWithColours(180, 110);
    if (WriteStatusMessage(text, result))
    {
        if (shortForm)
            WriteShortBody(name, text, member, places, result, input);
        else
            WriteLongBody(name, text, member, places, result, input);
    }
    text += RtfEnd;
    return text;
}

// Each builder fills exactly one of places.loadCase or places.group, which is how the bodies tell
// the two kinds of protocol apart.
CString COENB4100Protocol::BuildLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                                 const IQOENB4100MR1* result, const IQOENB4100MProp* input)
{
    CProtocolPlaces places;
    places.loadCase = forces;
    return Build(name, member, places, result, input, false);
}

CString COENB4100Protocol::BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                              const IQOENB4100MR1* result, const IQOENB4100MProp* input)
{
    CProtocolPlaces places;
    places.group = forces;
    return Build(name, member, places, result, input, false);
}

CString COENB4100Protocol::BuildShortLoadCaseProtocol(const CString& name, IQMember* member,
                                                      const IQMemberR1* forces, const IQOENB4100MR1* result,
                                                      const IQOENB4100MProp* input)
{
    CProtocolPlaces places;
    places.loadCase = forces;
    return Build(name, member, places, result, input, true);
}

CString COENB4100Protocol::BuildShortGroupProtocol(const CString& name, IQMember* member,
                                                   const IQSPMemberR1* forces, const IQOENB4100MR1* result,
                                                   const IQOENB4100MProp* input)
{
    CProtocolPlaces places;
    places.group = forces;
    return Build(name, member, places, result, input, true);
}

void COENB4100Protocol::WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                              const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                              IQRtfSink& richEdit)
{
    // The text is built completely first and then handed to the sink in a single call.
    CString text = BuildLoadCaseProtocol(name, member, forces, result, input);
    richEdit.ShowRtf(text);
}

void COENB4100Protocol::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                           const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                           IQRtfSink& richEdit)
{
    CString text = BuildGroupProtocol(name, member, forces, result, input);
    richEdit.ShowRtf(text);
}

void COENB4100Protocol::WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                                   const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                                   IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(name, member, forces, result, input);
    richEdit.ShowRtf(text);
}

void COENB4100Protocol::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                                const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                                                IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(name, member, forces, result, input);
    richEdit.ShowRtf(text);
}

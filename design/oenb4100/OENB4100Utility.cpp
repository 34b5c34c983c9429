/*
 * Writes the ÖNORM B 4100 protocol blocks as RTF and brings a member's design input up to date
 * with the member's general design data. Each writer appends control words and text to the CString
 * it is given, in a fixed order, and divides stresses stored in kN/m2 by 10000 for print. One
 * rule, Exceeded, decides the verdict colour for the utilisation writers and the governing check.
 * The three stability blocks first gather their numbers into a StabilityValues through Gather,
 * then chain small line writers. Some of those writers open or close their own paragraph marks, so
 * the order of calls in each block fixes the layout.
 */
#include "design/oenb4100/OENB4100Utility.h"

#include <cmath>

#include "design/common/RtfText.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "model/IQDesignMProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/OENB4100MProp.h"

namespace
{
using U = COENB4100Utility;

// kN/m2 to kN/cm2.
constexpr double kToKNPerCm2 = 1.0 / 10000.0;

bool Exceeded(double u)
{
    // Exceeded when above 1.0 or NaN, because every comparison with NaN is false and u > 1.0 alone
    // would let NaN through as kept; exactly 1.0 is kept. The test uses the unrounded value, so
    // 1.0004 is red though it prints as 1.000.
    return std::isnan(u) || u > 1.0;
}
} // namespace

// Leaves the input unchanged when the system returns no member for the index or the member has no
// general design data. Otherwise it copies each of the three groups only when the input's own
// from-member flag for that group is set, so a group with its flag clear keeps its entered values.
void COENB4100Utility::UpdateMPropFromMember(COENB4100MProp* input, IQSystem* system, int member)
{
    IQMember* m = system->GetMember(member);
    if (!m)
        return;
    IQDesignMProp* general = m->GetDesignMProp();
    if (!general)
        return;
    if (input->IsBucklingFromMember())
    {
        input->SetBucklingCoeffZ(general->GetBucklingCoeffZ());
        input->SetBucklingCoeffY(general->GetBucklingCoeffY());
    }
    if (input->IsSlsFromMember())
    {
        input->SetRefLengthRatio(general->GetSlsRefLengthRatio());
        // Only the first deflection limit of the general data is taken over.
        input->SetDeflectionLimit(general->GetDeflectionLimit1());
    }
    // The general data hold a factor of the member length; the input a length.
    if (input->IsRestraintFromMember())
        input->SetRestraintDistance(general->GetRestraintDistance(m->GetLength()));
}

void COENB4100Utility::WriteUtilisation(CString& text, double utilisation)
{
    // Table cell: a tab, the bold 9-point style, the value with three decimals in red or green,
    // then back to black. For example, 0.8567 gives a green 0.857.
    text += RtfTab;
    text += StyleHeading9;
    text += Exceeded(utilisation) ? RtfRed : RtfGreen;
    RtfAppendNumber(text, "%.3f", utilisation);
    text += RtfBlack;
}

void COENB4100Utility::WriteUtilisationCheck(CString& text, double utilisation)
{
    text += StyleHeading9;
    if (Exceeded(utilisation))
    {
        text += RtfRed;
        RtfAppendNumber(text, "%.3f", utilisation);
        text += "  >  1.0";
    }
    else
    {
        text += RtfGreen;
        RtfAppendNumber(text, "%.3f", utilisation);
        text += "  ";
        text += "\\f1 ";
        text += SymbolLessEqual;
        text += "\\f0 ";
        text += "  1.0";
    }
    text += RtfBlack;
}

const char* COENB4100Utility::GoverningLabel(int code)
{
    // Indexed by the check code, with codes outside 0…9 giving an empty string; each label ends in
    // two spaces that separate it from the number written after it.
    static const char* const labels[] = {"KEIN  ", "TAU  ", "SIG  ", "TAUN  ", "SIGN  ",
                                         "KNY  ",  "KNZ  ", "KIPP  ", "SLS  ", "BDK  "};
    return code >= 0 && code <= 9 ? labels[code] : "";
}

void COENB4100Utility::WriteGoverningCheck(CString& text, const IQOENB4100MR1* result)
{
    // Writes the label when there is one. For the slenderness codes it then writes a red lambda
    // text with "> 200" and no number. For code none nothing follows the label. Every other code
    // gets the maximum utilisation, coloured by Exceeded.
    const double u = result->GetMaxUtilisation();
    const int c = result->GetGoverningCheck();
    // An empty label means the code is outside the table, and then no label is written.
    if (*GoverningLabel(c))
    {
        text += StyleHeading9;
        text += GoverningLabel(c);
    }
    // Red is set for every code, but only the slenderness branches write text before black is
    // restored.
    text += StyleHeading9;
    text += RtfRed;
    const auto lambdaIndex = [&](const char* axis) {
        text += StyleHeading9;
        text += RtfSub;
        text += axis;
        text += RtfNoSuperSub;
    };
    if (c == kOenCheckSlenderY || c == kOenCheckSlenderZ)
    {
        text += StyleSymbol;
        text += "l";
        lambdaIndex(c == kOenCheckSlenderY ? "y" : "z");
        text += " > 200";
    }
    else if (c == kOenCheckSlenderYZ)
    {
        // Both axes too slender: λy and λz are written side by side with one shared "> 200".
        text += StyleSymbol;
        text += "l";
        lambdaIndex("y");
        text += StyleHeading9;
        text += StyleSymbol;
        text += " l";
        lambdaIndex("z");
        text += " > 200";
    }
    text += RtfBlack;
    // These codes print no utilisation; the label or the slenderness text alone stands for the
    // result.
    if (c == kOenCheckNone || c == kOenCheckSlenderY || c == kOenCheckSlenderZ || c == kOenCheckSlenderYZ)
        return;
    text += StyleHeading9;
    text += Exceeded(u) ? RtfRed : RtfGreen;
    RtfAppendNumber(text, "%.3f", u);
    text += RtfBlack;
}

namespace
{
// One allowable-stress row: the German caption, the Symbol-font letter (s sigma, t tau), its
// subscript and the value in kN/m2.
struct Strength
{
    const char* label;
    const char* letter;
    const char* index;
    double value;
};

void MaterialStrengths(const IQMaterial& mat, Strength (&out)[4])
{
    // The fixed order (bending, tension, compression, shear) makes the long lines and the short
    // table columns list the same strengths in the same order.
    out[0] = {"zul. Spannung infolge Biegung:", "s", "B", mat.GetSigB()};
    out[1] = {"zul. Spannung infolge Zug faserparallel:", "s", "Z||", mat.GetSigZPar()};
    out[2] = {"zul. Spannung infolge Druck faserparallel:", "s", "D||", mat.GetSigDPar()};
    out[3] = {"zul. Spannung infolge Querkraft:", "t", "Q", mat.GetTauQ()};
}
} // namespace

void COENB4100Utility::WriteMaterialData(CString& text, IQMember* member)
{
    text += RtfPar;
    RtfAppendParagraph(text, {284, 5600, 6520});
    text += RtfPar;
    text += StyleHeading10;
    text += "Materialdaten";
    text += RtfPar;

    const IQMaterial& mat = *member->GetMaterial();
    const CString& q = mat.GetQuality();
    // A quality containing any of these substrings gets the solid-timber label, and one containing
    // "BS" gets the glulam label. The two tests are independent, so a quality matching both gets
    // both labels, and one matching neither gets only its name.
    if (q.Find("7") >= 0 || q.Find("10") >= 0 || q.Find("13") >= 0 || q.Find("17") >= 0 || q.Find("mittlere") >= 0)
    {
        text += RtfTab;
        text += StyleBody;
        text += "Vollholz:";
    }
    if (q.Find("BS") >= 0)
    {
        text += RtfTab;
        text += StyleBody;
        text += "Brettschichtholz:";
    }
    text += RtfTab;
    RtfAppendText(text, q);
    text += RtfPar;

    Strength rows[4];
    MaterialStrengths(mat, rows);
    for (const Strength& r : rows)
    {
        text += RtfTab;
        text += StyleBody;
        text += r.label;
        text += RtfTab;
        text += "zul";
        text += StyleSymbol;
        text += r.letter;
        text += StyleBody;
        text += RtfSub;
        text += r.index;
        text += RtfNoSuperSub;
        text += RtfTab;
        text += "= ";
        // Printed in kN/cm2 at width 7; for example, 11000 kN/m2 prints as "   1.10".
        RtfAppendNumber(text, "%7.2f", r.value * kToKNPerCm2);
        RtfAppendBlankUnitKNPerCm2(text);
        text += RtfPar;
    }

    text += RtfTab;
    text += StyleBody;
    text += "E-Modul faserparallel:";
    text += RtfTab;
    text += "E";
    text += StyleBody;
    text += RtfSub;
    text += "||";
    text += RtfNoSuperSub;
    text += RtfTab;
    text += "= ";
    RtfAppendNumber(text, "%7.2f", mat.GetE() * kToKNPerCm2);
    RtfAppendBlankUnitKNPerCm2(text);
    text += RtfPar;

    text += RtfTab;
    text += StyleBody;
    text += "Schubmodul:";
    text += RtfTab;
    // The shear modulus has no subscript, so no sub and no-super-sub pair is written here.
    text += "G";
    text += StyleBody;
    text += RtfTab;
    text += "= ";
    RtfAppendNumber(text, "%7.2f", mat.GetG() * kToKNPerCm2);
    RtfAppendBlankUnitKNPerCm2(text);
}

void COENB4100Utility::WriteShortMaterialData(CString& text, IQMember* member)
{
    // Two rows on five tab stops. The head row is bold, with "Holz" and one caption plus unit per
    // strength. The value row has the quality and the four values with two decimals, unpadded, and
    // ends without a paragraph mark.
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1980, 3750, 5670, 7600});
    text += RtfPar;
    text += StyleHeading10;
    text += "Materialdaten";
    text += RtfPar;

    const IQMaterial& mat = *member->GetMaterial();
    Strength rows[4];
    MaterialStrengths(mat, rows);
    text += RtfTab;
    text += StyleBodyBold;
    text += "Holz";
    for (const Strength& r : rows)
    {
        text += RtfTab;
        text += "zul";
        text += StyleSymbolBold;
        text += r.letter;
        text += StyleBodyBold;
        text += RtfSub;
        text += r.index;
        text += RtfNoSuperSub;
        text += "[kN/cm";
        text += RtfSuper;
        text += "2";
        text += RtfNoSuperSub;
        text += "]";
    }
    text += StyleBody;
    text += RtfPar;

    text += RtfTab;
    RtfAppendText(text, mat.GetQuality());
    for (const Strength& r : rows)
    {
        text += RtfTab;
        RtfAppendNumber(text, "%.2f", r.value * kToKNPerCm2);
    }
}

void COENB4100Utility::WriteSlsGeneralData(CString& text, const IQOENB4100MR1* /*result*/,
                                           const IQOENB4100MProp* input, IQMember* member)
{
    text += RtfPar;
    text += StyleBody;
    RtfAppendParagraph(text, {284});
    text += StyleHeading9;
    text += "Allgemeine Daten für den Gebrauchstauglichkeitsnachweis ";
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2900, 3820, 5600, 6520});

    const double ratio = input->GetRefLengthRatio();
    text += StyleBody;
    text += RtfTab;
    text += "Referenzlänge";
    text += RtfTab;
    text += StyleBody;
    text += "L";
    text += RtfTab;
    text += "= ";
    // The reference length is the member length times the ratio; for example, 6.0 m × 0.5 prints "
    // 3.00 m".
    RtfAppendNumber(text, "%7.2f", member->GetLength() * ratio);
    text += " m";
    text += RtfPar;

    text += StyleBody;
    text += RtfTab;
    text += "Referenzlängenbeiwert";
    text += RtfTab;
    text += StyleSymbol;
    text += "b";
    text += StyleBody;
    text += RtfSub;
    text += "L";
    text += RtfNoSuperSub;
    text += RtfTab;
    text += "= ";
    RtfAppendNumber(text, "%7.2f", ratio);
    text += RtfPar;

    text += StyleBody;
    text += RtfTab;
    text += "Lastsicherheit";
    text += RtfTab;
    text += StyleSymbol;
    text += "g";
    text += StyleBody;
    text += RtfTab;
    text += "= ";
    RtfAppendNumber(text, "%7.2f", input->GetLoadSafety());
    text += RtfPar;
}

// ---------------------------------------------------------------------------
// Stability blocks. Each assembles the common lines below in its own order.

namespace
{
// A stability moment whose magnitude is below this counts as absent when choosing the bending
// terms of a formula.
constexpr double kMomentTolerance = 1e-7;
// A slenderness above 150 (not equal to it) on either axis adds the note on permitted slenderness
// values.
constexpr double kSlendernessNote = 150.0;

struct StabilityValues
{
    // Every number a stability block prints, gathered once so all line writers read the same
    // values; lengths are in m, and the torsional modulus and buckling stress are already in
    // kN/cm2.
    double length = 0.0, lky = 0.0, lkz = 0.0, s = 0.0, gT = 0.0, sigmaK = 0.0;
    double my = 0.0, mz = 0.0, n = 0.0, omega = 0.0, lambdaY = 0.0, lambdaZ = 0.0, lambdaM = 0.0, k = 0.0;
};

StabilityValues Gather(IQMember* member, const IQOENB4100MProp* input, const IQOENB4100MR1* result)
{
    StabilityValues v;
    const IQMaterial& mat = *member->GetMaterial();
    v.length = member->GetLength();
    // Buckling lengths are the member length times the input coefficients; for example, 4.0 m ×
    // 0.7 gives lk = 2.80 m.
    v.lky = v.length * input->GetBucklingCoeffY();
    v.lkz = v.length * input->GetBucklingCoeffZ();
    v.s = input->GetRestraintDistance();
    // Gets the 2/3 reduction of TorsionalModulus unless the quality starts with "BS".
    v.gT = U::TorsionalModulus(mat.GetG(), mat.GetQuality()) * kToKNPerCm2;
    v.my = result->GetStabilityM();
    v.mz = result->GetStabilityMz();
    v.n = result->GetStabilityN();
    v.omega = result->GetOmega();
    v.lambdaY = result->GetLambdaY();
    v.lambdaZ = result->GetLambdaZ();
    v.lambdaM = result->GetLambdaM();
    v.k = result->GetLateralBucklingFactor();
    // The compressive strength divided by omega, then converted; for example, 8500 kN/m2 / 2.5 =
    // 3400 kN/m2, printed as 0.34 kN/cm2.
    v.sigmaK = mat.GetSigDPar() / v.omega * kToKNPerCm2;
    return v;
}

void Value(CString& text, double v, const char* unit = "")
{
    // Every value ends with a tab, "= " and the number at width 7. The unit is appended exactly as
    // given, so callers pass it with its leading space.
    text += RtfTab;
    text += "= ";
    RtfAppendNumber(text, "%7.2f", v);
    text += unit;
}

void LineStart(CString& text, std::initializer_list<int> stops, const char* heading)
{
    // Opens a block with two paragraph marks, the block's tab stops, the bold heading and a
    // closing mark, and turns bold off for the lines that follow.
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, stops);
    text += U::StyleHeading9;
    text += heading;
    text += RtfBoldOff;
    text += RtfPar;
}

void LineLength(CString& text, const StabilityValues& v)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "Stablänge";
    text += RtfTab;
    text += "l";
    Value(text, v.length, " m");
    text += RtfPar;
}

void LineRestraints(CString& text, const StabilityValues& v)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "Kipphalterungen";
    text += RtfTab;
    text += "s";
    Value(text, v.s, " m");
}

void LineTorsionalModulus(CString& text, const StabilityValues& v)
{
    text += RtfPar;
    text += RtfTab;
    text += U::StyleBody;
    text += "Torsionsmodul";
    text += RtfTab;
    text += "G";
    text += RtfSub;
    text += "T";
    text += RtfNoSuperSub;
    Value(text, v.gT);
    RtfAppendBlankUnitKNPerCm2(text);
}

void LineBucklingLengths(CString& text, const StabilityValues& v)
{
    // Both buckling lengths share one line, y before z.
    text += RtfTab;
    text += U::StyleBody;
    text += "Knicklängen";
    const auto one = [&](const char* index, double value) {
        text += RtfTab;
        text += "l";
        text += RtfSub;
        text += index;
        text += RtfNoSuperSub;
        Value(text, value, " m");
    };
    one("k,y", v.lky);
    one("k,z", v.lkz);
    text += RtfPar;
}

void LambdaSymbol(CString& text)
{
    text += U::StyleSymbol;
    text += "l";
    text += U::StyleBody;
}

void LineSlenderness(CString& text, const StabilityValues& v)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "Schlankheitsgrade";
    const auto one = [&](const char* axis, double value) {
        text += RtfTab;
        LambdaSymbol(text);
        text += RtfSub;
        text += axis;
        text += RtfNoSuperSub;
        Value(text, value);
    };
    one("y", v.lambdaY);
    one("z", v.lambdaZ);
    if (v.lambdaY > kSlendernessNote || v.lambdaZ > kSlendernessNote)
    {
        text += RtfPar;
        text += RtfPar;
        text += RtfTab;
        text += U::StyleBody;
        text += "Bei einteiligen Druckstäben sind Schlankheitsgrade bis ";
        LambdaSymbol(text);
        text += " = 150 ";
        text += RtfPar;
        text += RtfTab;
        text += "zulässig, bei zusammengesetzten nicht verleimten Druckstäben";
        text += RtfPar;
        text += RtfTab;
        text += "bis ef ";
        LambdaSymbol(text);
        text += " = 175, bei Verbandsstäben sowie bei Zugstäben,";
        text += RtfPar;
        text += RtfTab;
        text += "die nur aus Windeinwirkung geringfügige Druckkräfte erhalten, ";
        text += RtfPar;
        text += RtfTab;
        text += "bis ";
        LambdaSymbol(text);
        text += " = 200. (Abschnitt 3.2.1)";
        text += RtfPar;
    }
    text += RtfPar;
}

void LineOmega(CString& text, const StabilityValues& v)
{
    // The omega subscript names the axis with the larger slenderness, with y on a tie, the same
    // choice as the KNY/KNZ label of the buckling check; the line is left open.
    text += RtfTab;
    text += U::StyleBody;
    text += "maximales Omega";
    text += RtfTab;
    text += U::StyleSymbol;
    text += "w";
    text += U::StyleBody;
    text += RtfSub;
    text += v.lambdaY >= v.lambdaZ ? "y" : "z";
    text += RtfNoSuperSub;
    text += U::StyleBody;
    Value(text, v.omega);
}

void CheckHeading(CString& text, const char* heading, const char* caseBold, const char* casePlain)
{
    // Blank line, bold check heading, blank line, then the bold case and the plain formula
    // reference on one line.
    text += RtfPar;
    text += RtfPar;
    text += U::StyleHeading9;
    text += heading;
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += U::StyleBodyBold;
    text += caseBold;
    text += U::StyleBody;
    text += casePlain;
    text += RtfPar;
}

void ForcesHeading(CString& text, const char* heading)
{
    // Sets four tab stops so the forces written after the heading line up in columns on the next
    // line.
    RtfAppendParagraph(text, {284, 2720, 5100, 7200});
    text += RtfTab;
    text += U::StyleBody;
    text += heading;
    text += RtfPar;
}

void ForceMoment(CString& text, const char* axis, double m)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "M";
    text += U::StyleBody;
    text += RtfSub;
    text += axis;
    text += RtfNoSuperSub;
    text += " = ";
    RtfAppendNumber(text, "%.2f", m);
    text += " kNm";
}

void ForceAxial(CString& text, double n)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "N";
    text += " = ";
    RtfAppendNumber(text, "%.2f", n);
    text += " kN";
}

void DesignDataHeading(CString& text)
{
    // Starts with a paragraph mark and leaves the line open; each caller adds its own marks and
    // tab stops after it.
    text += RtfPar;
    text += RtfTab;
    text += U::StyleBody;
    text += "Bemessungsdaten:";
}

void LineBucklingStress(CString& text, const StabilityValues& v)
{
    // Leaves its line open; the caller or the next line writer supplies the paragraph mark.
    text += RtfTab;
    text += U::StyleBody;
    text += "zul. Knickspannung:";
    text += RtfTab;
    text += "zul";
    text += U::StyleSymbol;
    text += "s";
    text += U::StyleBody;
    text += RtfSub;
    text += "K";
    text += RtfNoSuperSub;
    Value(text, v.sigmaK);
    RtfAppendBlankUnitKNPerCm2(text);
}

void LineLateralSlenderness(CString& text, const StabilityValues& v)
{
    // Opens with its own paragraph mark, so it can directly follow a line writer that left its
    // line open.
    text += RtfPar;
    text += RtfTab;
    text += U::StyleBody;
    text += "Kippschlankheitsgrad:";
    text += RtfTab;
    LambdaSymbol(text);
    text += RtfSub;
    text += "B";
    text += RtfNoSuperSub;
    Value(text, v.lambdaM);
}

void LineLateralFactor(CString& text, const StabilityValues& v)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "Kippbeiwert:";
    text += RtfTab;
    text += "k";
    text += RtfSub;
    text += "B";
    text += RtfNoSuperSub;
    Value(text, v.k);
    text += RtfPar;
}

void CheckLabel(CString& text, const char* label)
{
    text += RtfTab;
    text += U::StyleBody;
    text += "Nachweis(";
    text += U::StyleBodyBold;
    text += label;
    text += U::StyleBody;
    text += "):";
}

void AxialTerm(CString& text)
{
    // Only the symbolic axial term; callers append " = " or the bending terms, then the number.
    text += "(N/A)/zul";
    text += U::StyleBody;
    text += U::StyleSymbol;
    text += "s";
    text += U::StyleBody;
    text += RtfSub;
    text += "K";
    text += RtfNoSuperSub;
}

// The bending terms of the formula; `afterTerm` follows each written term.
// With both moments below the tolerance the y and the z term are both
// written.
template <class After>
void BendingTerms(CString& text, const StabilityValues& v, const char* open, const char* openBoth, After afterTerm)
{
    const auto index = [&](const char* axis) {
        text += RtfSub;
        text += axis;
        text += RtfNoSuperSub;
    };
    const auto tail = [&]() {
        // The denominator shared by every bending term, 1.1·kB·zulσB, followed by " = ".
        text += "/(1.1";
        text += "\\bullet";
        text += U::StyleBody;
        text += "k";
        index("B");
        text += "\\bullet";
        text += U::StyleBody;
        text += "zul";
        text += U::StyleSymbol;
        text += "s";
        text += U::StyleBody;
        index("B");
        text += ")";
        text += " = ";
    };
    const auto single = [&](const char* axis) {
        text += U::StyleBody;
        text += open;
        index(axis);
        text += "/W";
        index(axis);
        text += ")";
        tail();
        afterTerm();
    };
    // For example, My = 12.5 kNm with Mz = 0 gives only the y term. With both moments present, a
    // single combined term ((My/Wy)+(Mz/Wz)) is written. With both absent, afterTerm runs twice.
    const bool myAbsent = std::fabs(v.my) < kMomentTolerance, mzAbsent = std::fabs(v.mz) < kMomentTolerance;
    if (mzAbsent)
        single("y");
    if (myAbsent)
        single("z");
    if (!myAbsent && !mzAbsent)
    {
        text += U::StyleBody;
        text += openBoth;
        index("y");
        text += "/W";
        index("y");
        text += U::StyleBody;
        text += ")";
        text += U::StyleBody;
        text += "+(M";
        index("z");
        text += "/W";
        index("z");
        text += "))";
        tail();
        afterTerm();
    }
}
} // namespace

void COENB4100Utility::WriteBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                          const IQOENB4100MR1* result)
{
    // Flexural buckling: general data, the formula (45) heading, the axial force, the allowable
    // buckling stress and the axial term against the verdict.
    const StabilityValues v = Gather(member, input, result);
    LineStart(text, {284, 2900, 3820, 5600, 6520}, "Allgemeine Knickdaten");
    LineLength(text, v);
    LineBucklingLengths(text, v);
    LineSlenderness(text, v);
    LineOmega(text, v);

    CheckHeading(text, "Knicknachweis", "Gerade, planmäßig mittig gedrückte Stäbe ", "nach Formel (45)");
    ForcesHeading(text, "Bemessungsschnittgröße:");
    ForceAxial(text, v.n);

    DesignDataHeading(text);
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2900, 3820});
    LineBucklingStress(text, v);
    text += RtfPar;

    CheckLabel(text, v.lambdaY >= v.lambdaZ ? "KNY" : "KNZ");
    text += RtfPar;
    text += RtfTab;
    text += StyleBody;
    AxialTerm(text);
    text += " = ";
    WriteUtilisationCheck(text, result->GetStabilityUtilisation());
}

void COENB4100Utility::WriteLateralBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                                 const IQOENB4100MR1* result)
{
    // Lateral buckling prints both moments and only bending terms; the empty callback leaves
    // tail's " = " directly before the verdict.
    const StabilityValues v = Gather(member, input, result);
    LineStart(text, {284, 5600, 6520}, "Allgemeine Kippdaten");
    LineLength(text, v);
    LineRestraints(text, v);
    LineTorsionalModulus(text, v);

    CheckHeading(text, "Kippnachweis", "Kippen ", "nach Formel (59)");
    ForcesHeading(text, "Bemessungsschnittgrößen:");
    ForceMoment(text, "y", v.my);
    ForceMoment(text, "z", v.mz);

    DesignDataHeading(text);
    RtfAppendParagraph(text, {284, 5600, 6520});
    LineLateralSlenderness(text, v);
    text += RtfPar;
    LineLateralFactor(text, v);

    CheckLabel(text, "KIPP");
    text += RtfPar;
    text += RtfTab;
    BendingTerms(text, v, "(M", "((M", [] {});
    WriteUtilisationCheck(text, result->GetStabilityUtilisation());
}

void COENB4100Utility::WriteTorsionalBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                                   const IQOENB4100MR1* result)
{
    // Axial term first, then bending terms opened with "+". After each bending term come the
    // buckling and bending parts of the result with three decimals, so the line reads formula =
    // a+b = utilisation.
    const StabilityValues v = Gather(member, input, result);
    LineStart(text, {284, 2900, 3820, 5600, 6520}, "Allgemeine Biegedrillknickdaten");
    LineLength(text, v);
    LineRestraints(text, v);
    LineTorsionalModulus(text, v);
    // Closes the torsional modulus line, which has no closing mark of its own, before the buckling
    // lengths.
    text += RtfPar;
    LineBucklingLengths(text, v);
    LineSlenderness(text, v);
    LineOmega(text, v);

    CheckHeading(text, "Biegedrillknicknachweis", "Gerade, planmäßig außermittig gedrückte Stäbe ",
                 "nach Formel (54)");
    ForcesHeading(text, "Bemessungsschnittgrößen:");
    ForceMoment(text, "y", v.my);
    ForceMoment(text, "z", v.mz);
    ForceAxial(text, v.n);

    DesignDataHeading(text);
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2900, 3820});
    LineBucklingStress(text, v);
    // Starts a new line after the buckling stress line, which was left open.
    LineLateralSlenderness(text, v);
    text += RtfPar;
    LineLateralFactor(text, v);

    CheckLabel(text, "BDK");
    text += RtfPar;
    text += StyleBody;
    text += RtfTab;
    AxialTerm(text);
    BendingTerms(text, v, "+(M", "+((M", [&] {
        RtfAppendNumber(text, "%.3f", result->GetBucklingTerm());
        text += "+";
        RtfAppendNumber(text, "%.3f", result->GetBendingTerm());
        text += " = ";
    });
    WriteUtilisationCheck(text, result->GetStabilityUtilisation());
}

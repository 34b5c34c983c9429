// The texts both orders of the concrete protocol write alike: frame, title,
// the long design tables, the long data sections and the short table cells.

#include "design/oenb4700/OENB4200Protocol.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "model/Material.h"

#include <cmath>

namespace oenb4200protocol
{
namespace
{
// Formats `value` with the printf-style `pattern` and appends it. Every numeric cell of these
// fragments goes through this one call.
void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

// "\tab ", "=", "\tab ": "=" at its own stop, the value at the next.
void EqualsCell(CString& text)
{
    text += RtfTab;
    text += "=";
    text += RtfTab;
}

// Each colour helper puts the table font back after the colour switch, so the text that follows
// keeps the body font whatever the colour control did before.
void Red(CString& text)
{
    text += RtfRed;
    text += kTable;
}
void Blue(CString& text)
{
    text += RtfBlue;
    text += kTable;
}
void Black(CString& text)
{
    text += RtfBlack;
    text += kTable;
}

// A Symbol letter in the given weight, back in the table font.
void Greek(CString& text, const char* letter, bool bold)
{
    text += bold ? kSymbolBold : kSymbol;
    text += letter;
    text += kTable;
}

// Area cell: "  0.00" below the tolerance (negative values included), else
// "%6.2f", " " and cm2.
void AreaCell(CString& text, double area)
{
    if (area < kOenTolerance)
    {
        text += "  0.00";
        return;
    }
    Num(text, "%6.2f", area);
    text += " ";
    AppendCm2(text);
}

// A bound cell always prints its number, even zero or negative, unlike AreaCell. A minimum of 0
// therefore shows as "  0.00" followed by the unit.
void BoundCell(CString& text, double bound)
{
    Num(text, "%6.2f", bound);
    text += " ";
    AppendCm2(text);
}

// Without reinforcement in the layer (area below the tolerance) the strain is meaningless, so the
// caller's `zeroText` is written instead. Otherwise, for example, strain 3.5 prints as "  3.50 ‰".
void SteelStrainCell(CString& text, double strain, double area, const char* zeroText)
{
    if (area < kOenTolerance)
    {
        text += zeroText;
        return;
    }
    Num(text, "%6.2f", strain);
    text += " ‰";
}

// The concrete strain is printed in every case, because it does not depend on whether the layer
// carries steel.
void ConcreteStrainCell(CString& text, double strain)
{
    Num(text, "%6.2f", strain);
    text += " ‰";
}

// A reinforcement of one layer in a short row: "%6.2f", or "  0.00" below
// the tolerance.
void ShortArea(CString& text, double area)
{
    if (area < kOenTolerance)
        text += "  0.00";
    else
        Num(text, "%6.2f", area);
}

// "A" with a subscript, as a cell.
void ACell(CString& text, const char* index)
{
    text += RtfTab;
    text += "A";
    AppendSub(text, index);
}

// The symbol of a bound: subscript max or min, "A", subscript.
void BoundSymbolCell(CString& text, const char* which, const char* index)
{
    text += RtfTab;
    AppendSub(text, which);
    text += "A";
    AppendSub(text, index);
}

void EpsCell(CString& text, const char* index, bool bold)
{
    text += RtfTab;
    Greek(text, "e", bold);
    AppendSub(text, index);
}

// A null member gives a null section. Every caller then falls back to 0 or -1, so the blocks are
// written with zeros rather than left out.
const CCrossSection* StartSection(IQMember* member)
{
    return member ? member->GetStartCrossSection() : nullptr;
}

// A line of its own in red or blue, then the table font in black again.
void RedLine(CString& text, const char* words)
{
    Red(text);
    text += RtfTab;
    text += words;
    Black(text);
}

// A note after a table row: a new paragraph, then the words in blue.
void BlueNote(CString& text, const char* words)
{
    text += RtfPar;
    Blue(text);
    text += RtfTab;
    text += words;
    Black(text);
}

// The red closing line of a table whose maximum reinforcement is exceeded. Its callers return
// right after it, so no blue note follows.
void MaximumExceededLine(CString& text)
{
    RedLine(text, kMaximumExceeded);
}

// "A_index = area": the reinforcement of a layer; red when it exceeds the
// maximum.
void AreaCells(CString& text, const char* index, double area, bool exceeded = false)
{
    ACell(text, index);
    EqualsCell(text);
    if (exceeded)
        Red(text);
    AreaCell(text, area);
    if (exceeded)
        Black(text);
}

// The row of a layer whose reinforcement exceeds the maximum: the area in
// red and, seven columns on, the maximum.
void MaximumRow(CString& text, const char* index, double area, double maximum)
{
    // The area goes in red, then seven tabs skip the strain columns, so the maximum lines up under
    // the bound column of the normal rows.
    AreaCells(text, index, area, true);
    for (int i = 0; i < 7; ++i)
        text += RtfTab;
    AppendSub(text, "max");
    text += "A";
    AppendSub(text, index);
    EqualsCell(text);
    BoundCell(text, maximum);
    text += RtfPar;
}

// The strain and bound cells of a row: steel strain (`zeroText` without
// reinforcement), concrete strain and the bound `which` of A_So,u.
void StrainAndBoundCells(CString& text, const char* steel, double steelStrain, double area,
                         const char* zeroText, const char* concrete, double concreteStrain, bool bold,
                         const char* which, double bound)
{
    // The cell order is steel strain, concrete strain, then the bound. The tab grid of
    // WriteLongitudinalTable assumes this order, so reordering shifts every following cell.
    EpsCell(text, steel, bold);
    EqualsCell(text);
    SteelStrainCell(text, steelStrain, area, zeroText);
    EpsCell(text, concrete, bold);
    EqualsCell(text);
    ConcreteStrainCell(text, concreteStrain);
    BoundSymbolCell(text, which, "So,u");
    EqualsCell(text);
    BoundCell(text, bound);
}
} // namespace

// The document head that every protocol starts from. Its colour table is what the RtfRed and
// RtfBlue switches used below select from.
CString Head()
{
    return RtfHeadWithColours(180, 110);
}

// Closes the RTF group and hands the whole document to the receiver, which shows it in place of
// the earlier text. It then empties `text`, so the same string can be used for the next document
// without old content leaking in.
void Transfer(CString& text, IQRtfSink& richEdit)
{
    text += RtfEnd;
    richEdit.ShowRtf(text);
    text = CString();
}

void AppendSub(CString& text, const char* index)
{
    RtfAppendSub(text, index);
}

void AppendCm2(CString& text)
{
    RtfAppendUnitCm(text, 2);
}
void AppendCm3(CString& text)
{
    RtfAppendUnitCm(text, 3);
}
void AppendCm4(CString& text)
{
    RtfAppendUnitCm(text, 4);
}
void AppendKNPerCm2(CString& text)
{
    RtfAppendUnitKNPerCm2(text);
}
void AppendM2(CString& text)
{
    text += "m";
    RtfAppendSuper(text, "2");
}
void AppendM3(CString& text)
{
    text += "m";
    RtfAppendSuper(text, "3");
}
void AppendM4(CString& text)
{
    text += "m";
    RtfAppendSuper(text, "4");
}

// Slenderness is factor·l / sqrt(I/A), taken from the start section only. For example, factor 2, l
// = 5 m, A = 0.16 m² and I = 0.002133 m⁴ give i = 0.1155 m and λ = 86.6. A missing section, a
// non-positive A or I, or a NaN (the negated comparisons catch it) gives 0, which never triggers
// the slenderness warning.
double Slenderness(IQMember* member, double factor, bool aboutZ)
{
    const CCrossSection* cs = StartSection(member);
    if (!cs)
        return 0.0;
    const double a = cs->GetA();
    const double i = aboutZ ? cs->GetIz() : cs->GetIy();
    if (!(a > 0.0) || !(i > 0.0))
        return 0.0;
    return factor * member->GetLength() / std::sqrt(i / a);
}

// Returns -1 without a section. -1 matches neither the two-layer nor the designable kinds, so
// tables then print their headings only.
int SectionKind(IQMember* member)
{
    const CCrossSection* cs = StartSection(member);
    return cs ? cs->GetKind() : -1;
}

// Kinds 2 and 8 get the two-layer layout, with top and bottom reinforcement in separate rows and
// columns.
bool IsTwoLayerKind(int kind)
{
    return kind == 2 || kind == 8;
}

// Only kinds 2, 8 and 6 get design rows. Kind 6 gets the one-area layout, and any other kind gets
// table headings without values.
bool IsDesignableKind(int kind)
{
    return kind == 2 || kind == 8 || kind == 6;
}

// --- status ---------------------------------------------------------------------

void WriteStatusLine(CString& text, const char* message)
{
    text += RtfPar;
    text += RtfBlue;
    text += kSmallText;
    text += RtfTab;
    text += message;
    text += RtfBoldOff;
    text += RtfBlack;
    text += RtfPar;
}

// Unlike WriteStatusLine, this sets blue before its paragraph break and ends without a trailing
// paragraph, so the caller decides what follows.
void WriteInactiveLine(CString& text)
{
    text += RtfBlue;
    text += RtfPar;
    text += kSmallText;
    text += RtfTab;
    text += "Stab ist nicht aktiv!";
    text += RtfBoldOff;
    text += RtfBlack;
}

// --- title ------------------------------------------------------------------------

void WriteTitle(CString& text, const CString& name, IQMember* member, bool shortForm)
{
    // The short form writes its title in the section font and fills the standard field. The long
    // form uses the heading font.
    SMemberTitleStyle style;
    style.font = shortForm ? kSection : kHeading;
    style.designFont = kSection;
    style.profileInBlue = false;
    style.noSection = " ";
    style.standardField = shortForm;
    const CMaterial* material = member ? member->GetMaterial() : nullptr;
    // The standard text is set only when the material's norm class and norm name both match
    // exactly. For any other material the style keeps its default standard.
    if (material && material->GetNormClass() == CString("OeNORM") &&
        material->GetNormName() == CString("B4700"))
        style.standard = "ÖNORM B4700";
    style.breakAfterLength = false;
    RtfAppendMemberTitle(text, member, name, style);
}

// --- table values ------------------------------------------------------------------

namespace
{
// One template serves both samples and buckling results, because both offer the same getters. Only
// the sample overload below adds the location x.
template <class T> SOenTableValues Fill(const T& s)
{
    SOenTableValues v;
    v.stateMN = s.GetStateMN();
    v.stateQ = s.GetStateQ();
    v.m = s.GetM();
    v.n = s.GetN();
    v.q = s.GetQ();
    v.vRdc = s.GetVRdc();
    v.asTop = s.GetAsTop();
    v.asBottom = s.GetAsBottom();
    v.minAsTop = s.GetMinAsTop();
    v.maxAsTop = s.GetMaxAsTop();
    v.minAsBottom = s.GetMinAsBottom();
    v.maxAsBottom = s.GetMaxAsBottom();
    v.epsSTop = s.GetEpsSTop();
    v.epsSBottom = s.GetEpsSBottom();
    v.epsCTop = s.GetEpsCTop();
    v.epsCBottom = s.GetEpsCBottom();
    v.asShear = s.GetAsShear();
    v.leverArm = s.GetLeverArm();
    v.beta = s.GetBeta();
    v.av = s.GetAv();
    v.maxSpacing = s.GetMaxSpacing();
    return v;
}
} // namespace

// The location is copied only here. Buckling values have no position, and the buckling rows never
// print v.x.
SOenTableValues TableValues(const IQOENB4200Sample& sample)
{
    SOenTableValues v = Fill(sample);
    v.x = sample.GetX();
    return v;
}

SOenTableValues TableValues(const IQOENB4200Buckle& buckle)
{
    return Fill(buckle);
}

// --- long tables ---------------------------------------------------------------------

void WriteForcesLine(CString& text, double m, double n, double q)
{
    text += kTable;
    // The cell lambda writes symbol, " =", a tab, the value in %9.2f and the unit. The six stops
    // give each of M y, N and Q one label stop and one value stop.
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    auto cell = [&](const CString& symbol, double value, const char* unit)
    {
        text += RtfTab;
        text += kTable;
        text += symbol;
        text += " =";
        text += RtfTab;
        Num(text, "%9.2f", value);
        text += kTable;
        text += unit;
    };
    CString my("M");
    AppendSub(my, "y");
    cell(my, m, " kNm");
    cell("N", n, " kN");
    cell("Q", q, " kN");
}

// The table font is set twice before the new grid, then "Ort x m" is written underlined in the
// heading font. For example, x = 2.5 gives "Ort  2.50 m". The forces line for the same sample
// follows.
void WriteSampleHeading(CString& text, const SOenTableValues& v)
{
    text += kTable;
    text += kTable;
    RtfAppendParagraph(text, {284, 710, 2268, 2976, 4819, 5368, 7087, 7654});
    text += RtfPar;
    text += kTable;
    text += RtfUnderline;
    text += kHeading;
    text += "Ort ";
    Num(text, "%5.2f", v.x);
    text += kHeading;
    text += " m";
    text += kTable;
    text += RtfUnderlineOff;
    text += RtfPar;
    WriteForcesLine(text, v.m, v.n, v.q);
}

// The order of checks matters. A kind that cannot be designed gets the heading alone, and a lack
// of equilibrium gets only the red line. A maximum that is exceeded gets the maximum rows and the
// red line. Only a regular design reaches the rows and then the blue note.
void WriteLongitudinalTable(CString& text, const SOenTableValues& v, int kind)
{
    RtfAppendParagraph(text, {284, 708, 992, 2551, 2976, 3260, 4819, 5528, 5811, 7229, 7938, 8221});
    text += kTableBold;
    text += RtfTab;
    text += "Längsbewehrung";
    text += kTable;
    text += kTable;
    text += RtfPar;
    if (!IsDesignableKind(kind))
        return;

    if (v.stateMN == kOenBendNoEquilibrium)
    {
        RedLine(text, "Kein Gleichgewicht gefunden! Keine Bemessung möglich!");
        return;
    }

    if (IsTwoLayerKind(kind))
    {
        // In the two-layer layout each layer gets its own row: area, steel strain, concrete strain
        // and a bound. The top row shows the maximum and the bottom row a minimum.
        if (v.stateMN == kOenBendMaximumExceeded)
        {
            MaximumRow(text, "So ", v.asTop, v.maxAsTop);
            MaximumRow(text, "Su ", v.asBottom, v.maxAsBottom);
            MaximumExceededLine(text);
            return;
        }
        AreaCells(text, "So ", v.asTop);
        StrainAndBoundCells(text, "So ", v.epsSTop, v.asTop, "  0.00", "Co ", v.epsCTop, true, "max",
                            v.maxAsTop);
        text += RtfPar;
        AreaCells(text, "Su ", v.asBottom);
        StrainAndBoundCells(text, "Su ", v.epsSBottom, v.asBottom, "  0.00", "Cu ", v.epsCBottom, true, "min",
                            v.minAsTop);
    }
    else
    {
        // In the one-area layout the single area is the bottom value. Its top strains go on the
        // first row, and the bottom strains on a second row indented three tabs, which places them
        // under the strain columns of the first.
        if (v.stateMN == kOenBendMaximumExceeded)
        {
            MaximumRow(text, "S", v.asBottom, v.maxAsBottom);
            MaximumExceededLine(text);
            return;
        }
        AreaCells(text, "S", v.asBottom);
        StrainAndBoundCells(text, "So ", v.epsSTop, v.asBottom, " 0.00", "Co ", v.epsCTop, false, "max",
                            v.maxAsBottom);
        text += RtfPar;
        text += RtfTab;
        text += RtfTab;
        text += RtfTab;
        StrainAndBoundCells(text, "Su ", v.epsSBottom, v.asBottom, "  0.00", "Cu ", v.epsCBottom, false,
                            "min", v.minAsBottom);
    }

    // The notes come after both layouts but only on the regular path. Minimum reinforcement wins
    // over compression reinforcement, because stateMN holds one value.
    if (v.stateMN == kOenBendMinimumGoverns)
        BlueNote(text, "Mindestbewehrung maßgebend!");
    else if (v.stateMN == kOenBendCompressionReinforcement)
        BlueNote(text, "Druckbewehrung erforderlich!");
}

// If the section is too small for the shear, one red line compares V rdc with V sd (the sample's
// Q) and the table stops there. Otherwise a single row gives a S,Bü, z, tan β, a v and s max, with
// the blue minimum note when minimum shear reinforcement governs.
void WriteShearTable(CString& text, const SOenTableValues& v, int kind)
{
    RtfAppendParagraph(text, {284, 992, 2835, 3260, 4394, 5244, 6095, 6662, 7796, 8505});
    text += kTableBold;
    text += RtfTab;
    text += "Schubbewehrung";
    text += kTable;
    text += kTable;
    text += RtfPar;
    if (!IsDesignableKind(kind))
        return;

    if (v.stateQ == kOenShearTooSmall)
    {
        Red(text);
        text += RtfTab;
        text += "V";
        AppendSub(text, "rdc");
        text += " =";
        Num(text, "%9.2f", v.vRdc);
        text += " kN";
        text += " < ";
        text += "V";
        AppendSub(text, "sd");
        text += " =";
        Num(text, "%9.2f", v.q);
        text += " kN";
        text += "   Querschnitt zu klein!";
        Black(text);
        return;
    }

    text += RtfTab;
    text += "a";
    AppendSub(text, "S,Bü");
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", v.asShear);
    text += " ";
    AppendCm2(text);
    text += "/m";
    text += RtfTab;
    text += "z =";
    text += RtfTab;
    Num(text, "%4.2f", v.leverArm);
    text += " m";
    text += RtfTab;
    text += "tan";
    // β is written as "b" in the Symbol font, then the Courier font is restored before " =", so
    // the remaining cells are not drawn in Symbol.
    text += RtfFontSymbol;
    text += "b";
    text += RtfFontCourier;
    text += " =";
    text += RtfTab;
    Num(text, "%4.2f", v.beta);
    text += RtfTab;
    text += "a";
    AppendSub(text, "v");
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", v.av);
    text += " m";
    text += RtfTab;
    text += "s";
    AppendSub(text, "max");
    text += " =";
    text += RtfTab;
    Num(text, "%4.2f", v.maxSpacing);
    text += " m";

    if (v.stateQ == kOenShearMinimumGoverns)
        BlueNote(text, "Mindestschubbewehrung maßgebend!");
}

// A stand-alone red line in its own paragraph grid, ending with a paragraph break so the next
// block starts on a fresh line.
void WriteZAxisGovernsNote(CString& text)
{
    RtfAppendParagraph(text, {284, 285});
    text += RtfRed;
    text += kTable;
    text += RtfTab;
    text += "Nachweis um z-Achse ist maßgebend!";
    text += RtfBlack;
    text += RtfPar;
}

// With both flags set, both slendernesses are named. With only y set, y is named, and in every
// other case z is named. The caller writes this only when at least one exceeds the limit.
void AppendSlendernessText(CString& text, bool yExceeds, bool zExceeds)
{
    text += RtfTab;
    text += kTable;
    if (yExceeds && zExceeds)
    {
        text += "Schlankheiten ";
        Greek(text, "l", false);
        AppendSub(text, "y");
        text += " und ";
        Greek(text, "l", false);
        AppendSub(text, "z");
    }
    else
    {
        text += "Schlankheit ";
        Greek(text, "l", false);
        AppendSub(text, yExceeds ? "y" : "z");
    }
    text += " > 140";
}

// The check about z governs when either layer of the z result needs more reinforcement than the y
// result by more than the tolerance. For example, top 4.00 for y against 4.50 for z counts if the
// tolerance is below 0.50.
bool ZAxisGoverns(const SOenTableValues& y, const SOenTableValues& z)
{
    return z.asTop > y.asTop + kOenTolerance || z.asBottom > y.asBottom + kOenTolerance;
}

// --- long data sections ----------------------------------------------------------------

namespace
{
void BucklingGrid(CString& text)
{
    RtfAppendParagraph(text, {284, 2835, 3402, 3685, 5670, 6237, 6520});
}

// The lead font, the letter, then the table font again before the subscript, so the index is never
// set in the lead font.
CString Indexed(const char* lead, const char* letter, const char* index)
{
    CString s(lead);
    s += letter;
    s += kTable;
    AppendSub(s, index);
    return s;
}
} // namespace

// The grid is set before the early return, so a member without any buckling design still leaves
// its tab stops in the text.
void WriteGeneralBucklingData(CString& text, IQMember* member, double factorY, double factorZ, bool yDesigned,
                              bool zDesigned)
{
    BucklingGrid(text);
    if (!yDesigned && !zDesigned)
        return;
    const double length = member ? member->GetLength() : 0.0;
    text += kHeading;
    text += "Allgemeine Knickdaten ";
    text += RtfPar;

    text += kTable;
    text += RtfTab;
    text += "Stablänge";
    text += RtfTab;
    text += kTable;
    text += "l";
    EqualsCell(text);
    Num(text, "%10.2f", length);
    text += " m";
    text += RtfPar;

    // Visits y before z and skips an axis that was not designed, so every row below lists the same
    // axes in the same order.
    auto axes = [&](auto&& one) {
        if (yDesigned)
            one("y", factorY, false);
        if (zDesigned)
            one("z", factorZ, true);
    };

    text += kTable;
    text += RtfTab;
    text += "Knicklängen";
    axes([&](const char* axis, double factor, bool) {
        text += RtfTab;
        text += kTable;
        text += "l";
        AppendSub(text, axis[0] == 'y' ? "k,y" : "k,z");
        EqualsCell(text);
        // The buckling length is factor times member length. For example, factor 0.7 and l = 4.00
        // m give l k = 2.80 m.
        Num(text, "%10.2f", factor * length);
        text += " m";
    });
    text += RtfPar;

    text += kTable;
    text += RtfTab;
    text += "Knicklängenbeiwerte";
    axes([&](const char* axis, double factor, bool) {
        text += RtfTab;
        text += Indexed(kSymbol, "b", axis[0] == 'y' ? "k,y" : "k,z");
        EqualsCell(text);
        Num(text, "%10.2f", factor);
    });
    text += RtfPar;

    const double lambdaY = Slenderness(member, factorY, false);
    const double lambdaZ = Slenderness(member, factorZ, true);
    text += kTable;
    text += RtfTab;
    text += "Schlankheitsgrade";
    axes([&](const char* axis, double, bool aboutZ) {
        text += RtfTab;
        text += Indexed(kSymbol, "l", axis);
        text += RtfTab;
        text += kTable;
        text += "=";
        text += RtfTab;
        Num(text, "%10.2f", aboutZ ? lambdaZ : lambdaY);
    });

    // The warning is a new red paragraph after the slenderness row, written only when some λ
    // exceeds kSlendernessLimit.
    const bool yExceeds = lambdaY > kSlendernessLimit;
    const bool zExceeds = lambdaZ > kSlendernessLimit;
    if (!yExceeds && !zExceeds)
        return;
    text += RtfPar;
    text += RtfRed;
    AppendSlendernessText(text, yExceeds, zExceeds);
    text += RtfBlack;
}

namespace
{
void ValueGrid(CString& text)
{
    RtfAppendParagraph(text, {284, 4110, 4677, 4961});
}

// Builds a unit string from one of the Append functions above, with a leading space by default so
// it stands apart from the number.
CString Unit(void (*append)(CString&), const char* lead = " ")
{
    CString s(lead);
    append(s);
    return s;
}

CString Plain(const char* letter)
{
    CString s(kTable);
    s += letter;
    return s;
}

CString Sym(const char* letter, const char* index)
{
    CString s(kTable);
    s += letter;
    AppendSub(s, index);
    return s;
}

// A Symbol letter with an index.
CString SymSym(const char* letter, const char* index)
{
    return Indexed(kSymbol, letter, index);
}

// f or E in the body font, a second body font before the subscript.
CString SymTwice(const char* letter, const char* index)
{
    return Indexed(kTable, letter, index);
}

// The equals text passed to every value row of the long data sections. It resets to the plain body
// font before " =" and a tab.
constexpr char kEqualsAt[] = "\\f3 \\fs20\\b0  =\\tab ";
} // namespace

void WriteCrossSectionData(CString& text, IQMember* member, double centroidDist)
{
    text += kHeading;
    text += "Querschnittsdaten";
    text += RtfPar;
    text += RtfBold;
    ValueGrid(text);
    const CCrossSection* cs = StartSection(member);
    RtfAppendValueRow(text, kTable, "Fläche", Plain("A"), kEqualsAt, "%12.4f", cs ? cs->GetA() : 0.0,
                      Unit(AppendM2));
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Trägheitsmoment", Sym("I", "y "), kEqualsAt, "%12.8f", cs ? cs->GetIy() : 0.0,
                      Unit(AppendM4));
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Schwerpunktsabstand", Sym("y", "s,u "), kEqualsAt, "%12.2f", centroidDist,
                      CString(" m"));
    text += RtfPar;
}

// Reads the edge distances from the member's own design input, not from a passed-in one, and shows
// 0 for both without it.
void WriteEdgeDistances(CString& text, IQMember* member)
{
    const IQOENB4200MProp* input = member ? member->GetOENB4200MProp() : nullptr;
    text += kHeading;
    text += "Randabstände";
    text += RtfPar;
    text += RtfBold;
    ValueGrid(text);
    RtfAppendValueRow(text, kTable, "", Sym("r", "u "), kEqualsAt, "%12.4f",
                      input ? input->GetEdgeDistBottom() : 0.0, CString(" m"));
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "", Sym("r", "o "), kEqualsAt, "%12.4f", input ? input->GetEdgeDistTop() : 0.0,
                      CString(" m"));
}

// Strength and modulus values are divided by 10000 before they are shown with the kN/cm² unit. For
// example, 300000 shows as 30.00.
void WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input)
{
    const CMaterial* material = member ? member->GetMaterial() : nullptr;
    text += RtfPar;
    text += kHeading;
    text += kHeading;
    text += "Materialdaten";
    text += RtfPar;
    ValueGrid(text);

    text += RtfTab;
    text += kHeading;
    text += "Beton";
    text += RtfTab;
    if (material)
        RtfAppendText(text, material->GetQuality());
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Teilsicherheitsbeiwert", SymSym("g", "c"), kEqualsAt, "%12.2f",
                      input ? input->GetGammaC() : 0.0, CString());
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Char. Dauerstandsfestigkeit", SymTwice("f", "c,k"), kEqualsAt, "%12.2f",
                      material ? material->GetFck() / 10000.0 : 0.0, Unit(AppendKNPerCm2));
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "E-Modul", Sym("E", "C"), kEqualsAt, "%12.2f",
                      material ? material->GetE() / 10000.0 : 0.0, Unit(AppendKNPerCm2));
    text += RtfPar;

    text += RtfTab;
    text += kHeading;
    text += "Stahl";
    text += RtfTab;
    // The steel name is written only when the input exists and returns a name pointer. Otherwise
    // the "Stahl" line ends after its tab.
    if (input && input->GetSteelName())
        RtfAppendText(text, *input->GetSteelName());
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Teilsicherheitsbeiwert", SymSym("g", "s"), kEqualsAt, "%12.2f",
                      input ? input->GetGammaS() : 0.0, CString());
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "Streckgrenze", SymTwice("f", "y,k"), kEqualsAt, "%12.2f",
                      input ? input->GetFyk() / 10000.0 : 0.0, Unit(AppendKNPerCm2));
    text += RtfPar;
    RtfAppendValueRow(text, kTable, "E-Modul", Sym("E", "S"), kEqualsAt, "%12.2f",
                      input ? input->GetEs() / 10000.0 : 0.0, Unit(AppendKNPerCm2));
    text += " ";
}

// An axis counts as designed only when its result exists and its longitudinal state is not
// kOenBendNotPerformed. With neither axis designed, only the grid is written.
void WriteImperfectionData(CString& text, const IQOENB4200Buckle* y, const IQOENB4200Buckle* z)
{
    BucklingGrid(text);
    const bool yDesigned = y && y->GetStateMN() != kOenBendNotPerformed;
    const bool zDesigned = z && z->GetStateMN() != kOenBendNotPerformed;
    if (!yDesigned && !zDesigned)
        return;

    text += RtfPar;
    text += RtfTab;
    text += kTable;
    text += "Bewehrungswert";
    // ω tot is shown only for a designed axis with a value above 0. The "Bewehrungswert" label can
    // therefore stand without any value.
    auto omega = [&](const IQOENB4200Buckle* b, bool designed, const char* index) {
        if (!designed || !(b->GetOmegaTot() > 0.0))
            return;
        text += RtfTab;
        text += SymSym("w", index);
        EqualsCell(text);
        Num(text, "%10.3f", b->GetOmegaTot());
    };
    omega(y, yDesigned, "tot,y");
    omega(z, zDesigned, "tot,z");
    text += RtfPar;

    text += kTable;
    text += RtfTab;
    text += "Lastausmitte infolge";
    text += RtfPar;

    struct Row
    {
        const char* label;
        const char* indexY;
        const char* indexZ;
        double (IQOENB4200Buckle::*value)() const;
        bool underline;
    };
    // Each row names the getter it shows through a member-function pointer. Only the imperfection
    // row is underlined, which marks it as the last term above the total.
    const Row rows[] = {{" 1.Ordnung", "0,y", "0,z", &IQOENB4200Buckle::GetE0, false},
                        {" 2.Ordnung", "2,y", "2,z", &IQOENB4200Buckle::GetE2, false},
                        {" Imperfektion", "a,y", "a,z", &IQOENB4200Buckle::GetEa, true}};
    for (const Row& row : rows)
    {
        text += RtfTab;
        text += RtfFontSymbol;
        text += "  ";
        text += kTable;
        text += row.label;
        auto cell = [&](const IQOENB4200Buckle* b, bool designed, const char* index) {
            if (!designed)
                return;
            text += RtfTab;
            text += SymTwice("e", index);
            EqualsCell(text);
            if (row.underline)
                text += RtfUnderline;
            Num(text, "%10.4f", (b->*row.value)());
            text += " m";
            if (row.underline)
                text += RtfUnderlineOff;
        };
        cell(y, yDesigned, row.indexY);
        cell(z, zDesigned, row.indexZ);
        text += RtfPar;
    }

    text += RtfTab;
    text += kTable;
    text += "Gesamtausmitte";
    text += kTable;
    text += "(h";
    text += kSymbol;
    text += "³";  // 0xB3 of the code page: ≥ in the Symbol font
    text += kTable;
    text += "10)";
    // The total eccentricity of each designed axis is written in bold. The table font is restored
    // after the unit, so the next row starts plain.
    auto total = [&](const IQOENB4200Buckle* b, bool designed, const char* index) {
        if (!designed)
            return;
        text += RtfTab;
        text += SymTwice("e", index);
        EqualsCell(text);
        text += kTableBold;
        Num(text, "%10.4f", b->GetETot());
        text += " m";
        text += kTable;
    };
    total(y, yDesigned, "tot,y");
    total(z, zDesigned, "tot,z");
    text += RtfPar;
}

// Leaves the text in the table font, so the block that follows needs no font switch of its own.
void WriteImperfectionHeading(CString& text, const char* title)
{
    text += RtfPar;
    text += kHeading;
    text += title;
    text += kTable;
}

void WriteDesignRules(CString& text)
{
    text += RtfPar;
    text += kSection;
    text += "Querschnittsbemessung nach ÖNORM B4700";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += RtfTab;
    text += kHeading;
    text += "Schubbewehrung";
    text += kSmallText;
    text += " nach ÖNORM B4700/2.4.4";
    text += RtfPar;
    text += RtfTab;
    text += kHeading;
    text += "Längsbewehrung";
    text += kSmallText;
    text += " nach ÖNORM B4700/2.4.2";
    text += RtfPar;
}

// Each legend entry gives the letter, an optional subscript (null skips it), "..." and its
// meaning. `first` keeps a paragraph break from coming before the first entry, so the legend ends
// without a trailing break.
void WriteLegend(CString& text)
{
    RtfAppendParagraph(text, {567, 1138});
    text += RtfPar;
    text += kHeading;
    text += RtfUnderline;
    text += "Legende";
    text += RtfUnderlineOff;
    text += RtfPar;
    struct Line
    {
        const char* letter;
        const char* index;
        const char* meaning;
    };
    const Line lines[] = {{"z", nullptr, "innerer Hebelsarm"},
                          {"a", "v", "Versatzmaß"},
                          {"s", "max", "maximaler Bügelabstand"},
                          {"a", "S,Bü", "Gesamtschubbewehrung/m"}};
    bool first = true;
    for (const Line& line : lines)
    {
        if (!first)
            text += RtfPar;
        first = false;
        text += kTable;
        text += line.letter;
        if (line.index)
            AppendSub(text, line.index);
        text += RtfTab;
        text += kTable;
        text += "...";
        text += RtfTab;
        text += kTable;
        text += line.meaning;
    }
}

// --- short protocols ---------------------------------------------------------------------

void WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input, double centroidDist)
{
    const CMaterial* material = member ? member->GetMaterial() : nullptr;
    RtfAppendParagraph(text, {284, 1559, 2268, 3685, 4536, 6095});
    text += kHeading;
    text += "Materialdaten";
    text += RtfPar;
    text += RtfBold;

    // The lambda writes one material line: name, γ, then f with its index and the strength divided
    // by 10000 in kN/cm². With fTwice set, a second body-font switch goes before the subscript,
    // which only the steel line uses.
    auto line = [&](const CString& name, const char* gammaIndex, double gamma, const char* fIndex, bool fTwice,
                    double strength) {
        text += RtfTab;
        text += kTableBold;
        RtfAppendText(text, name);
        text += kTable;
        text += RtfTab;
        text += kSymbol;
        text += "g";
        text += kTable;
        AppendSub(text, gammaIndex);
        text += kTable;
        text += " =";
        text += RtfTab;
        Num(text, "%5.2f", gamma);
        text += RtfTab;
        text += kTable;
        text += "f";
        if (fTwice)
            text += kTable;
        AppendSub(text, fIndex);
        text += kTable;
        text += " =";
        text += RtfTab;
        Num(text, "%5.2f", strength / 10000.0);
        text += " ";
        AppendKNPerCm2(text);
        text += RtfPar;
    };
    line(material ? material->GetQuality() : CString(), "c", input ? input->GetGammaC() : 0.0, "c,k", false,
         material ? material->GetFck() : 0.0);
    line(input && input->GetSteelName() ? *input->GetSteelName() : CString(), "s", input ? input->GetGammaS() : 0.0,
         "y,k", true, input ? input->GetFyk() : 0.0);

    // The edge distances and the section values follow the material lines, and each sets its own
    // tab grid first.
    WriteShortEdgeDistances(text, member);
    WriteShortSectionValues(text, member, centroidDist);
}

void WriteShortEdgeDistances(CString& text, IQMember* member)
{
    const IQOENB4200MProp* input = member ? member->GetOENB4200MProp() : nullptr;
    RtfAppendParagraph(text, {284, 567, 708});
    text += kHeading;
    text += "Randabstände";
    text += RtfPar;
    auto line = [&](const char* index, double value) {
        text += RtfTab;
        text += kTable;
        text += "r";
        AppendSub(text, index);
        text += kTable;
        EqualsCell(text);
        Num(text, "%8.2f", value);
        text += " m";
        text += RtfPar;
    };
    line("u", input ? input->GetEdgeDistBottom() : 0.0);
    line("o", input ? input->GetEdgeDistTop() : 0.0);
}

namespace
{
void DataGrid(CString& text)
{
    RtfAppendParagraph(text, {284, 708, 2409, 2976, 3118, 4961, 5528, 5670});
}
} // namespace

void WriteShortSectionValues(CString& text, IQMember* member, double centroidDist)
{
    const CCrossSection* cs = StartSection(member);
    DataGrid(text);
    text += kHeading;
    text += "Querschnittsdaten";
    text += RtfPar;
    text += RtfTab;
    text += kTable;
    text += "A";
    text += kTable;
    text += " =";
    text += RtfTab;
    Num(text, "%8.4f", cs ? cs->GetA() : 0.0);
    text += " ";
    AppendM2(text);
    text += RtfTab;
    text += kTable;
    text += "I";
    AppendSub(text, "y ");
    text += kTable;
    EqualsCell(text);
    Num(text, "%11.8f", cs ? cs->GetIy() : 0.0);
    text += " ";
    AppendM4(text);
    text += RtfTab;
    text += kTable;
    text += "y";
    AppendSub(text, "s,u ");
    text += kTable;
    EqualsCell(text);
    Num(text, "%6.2f", centroidDist);
    text += " m";
    text += RtfPar;
}

// Writes nothing beyond the grid unless at least one factor exceeds the tolerance and at least one
// axis was designed. The length format comes from the caller, while the buckling lengths always
// use %7.2f.
void WriteShortBucklingLengths(CString& text, IQMember* member, double factorY, double factorZ, bool yDesigned,
                               bool zDesigned, const char* lengthPattern)
{
    DataGrid(text);
    if (!(factorY > kOenTolerance || factorZ > kOenTolerance) || (!yDesigned && !zDesigned))
        return;
    const double length = member ? member->GetLength() : 0.0;
    text += kHeading;
    text += "Stablänge / Knicklängen";
    text += RtfPar;
    text += RtfTab;
    text += kTable;
    text += "l";
    text += kTable;
    text += " =";
    text += RtfTab;
    Num(text, lengthPattern, length);
    text += " m";
    auto axis = [&](const char* index, double factor) {
        text += RtfTab;
        text += "l";
        AppendSub(text, index);
        text += kTable;
        EqualsCell(text);
        Num(text, "%7.2f", factor * length);
        text += " m";
    };
    if (yDesigned)
        axis("k,y", factorY);
    if (zDesigned)
        axis("k,z", factorZ);
    text += RtfPar;
}

namespace
{
void ColumnUnit(CString& text, const char* after)
{
    text += "[";
    AppendCm2(text);
    text += after;
}

// The column of a layer's reinforcement "A_index[cm2]".
void AreaColumn(CString& text, const char* index)
{
    ACell(text, index);
    ColumnUnit(text, "]");
}

// The column of the reinforcement of a circular section.
void CircleAreaColumn(CString& text)
{
    text += RtfTab;
    AppendSub(text, " ");
    text += "A";
    AppendSub(text, "S ");
    ColumnUnit(text, "]");
}

void ShearColumn(CString& text)
{
    text += RtfTab;
    text += "a";
    AppendSub(text, "S,Bü");
    ColumnUnit(text, "/m]");
}

// The reinforcement and shear columns by section kind.
void ReinforcementColumns(CString& text, int kind)
{
    if (IsTwoLayerKind(kind))
    {
        AreaColumn(text, "So ");
        AreaColumn(text, "Su ");
        ShearColumn(text);
    }
    else if (kind == 6)
    {
        CircleAreaColumn(text);
        text += RtfTab;
        ShearColumn(text);
    }
}

// Three cells, each preceded by a tab and written in %10.2f, in the order M, N, Q shared by every
// short header.
void ForceCells(CString& text, double m, double n, double q)
{
    text += RtfTab;
    Num(text, "%10.2f", m);
    text += RtfTab;
    Num(text, "%10.2f", n);
    text += RtfTab;
    Num(text, "%10.2f", q);
}

// The layer cells of a row (blue for minimum reinforcement).
void LayerCells(CString& text, const SOenTableValues& v, int kind, SOenNoteFlags& flags)
{
    const bool minimum = v.stateMN == kOenBendMinimumGoverns;
    if (minimum)
    {
        Blue(text);
        flags.longMin = true;
    }
    if (IsTwoLayerKind(kind))
    {
        text += RtfTab;
        ShortArea(text, v.asTop);
    }
    text += RtfTab;
    ShortArea(text, v.asBottom);
    if (minimum)
        Black(text);
}

// Written without a leading tab, so the caller's indent string sets where the red mark lands. The
// indents passed in end with "V", so the mark reads V rdc < V sd.
void ShearTooSmallMark(CString& text, const char* indent)
{
    Red(text);
    text += indent;
    AppendSub(text, "rdc");
    text += " < V";
    AppendSub(text, "sd");
    Black(text);
}

// Minimum shear reinforcement is shown in blue and sets shearMin for the notes. Any other state
// prints the value in black.
void ShearValue(CString& text, const SOenTableValues& v, SOenNoteFlags& flags)
{
    if (v.stateQ == kOenShearMinimumGoverns)
    {
        Blue(text);
        Num(text, "%5.2f", v.asShear);
        Black(text);
        flags.shearMin = true;
    }
    else
    {
        Num(text, "%5.2f", v.asShear);
    }
}

// The blue "DBW" mark follows the row's last cell and sets the compression flag for the note.
void CompressionMark(CString& text, SOenNoteFlags& flags)
{
    Blue(text);
    text += " DBW";
    Black(text);
    flags.compression = true;
}

// withShear false leaves out the shear cell entirely, as the z rows do, since their header has no
// shear column. For kind 6 the DBW mark appears only with compressionOnCircle set, while two-layer
// rows always show it.
void RowCells(CString& text, const SOenTableValues& v, int kind, SOenNoteFlags& flags, const char* shearIndent,
              bool compressionOnCircle, bool withShear)
{
    if (IsTwoLayerKind(kind))
    {
        LayerCells(text, v, kind, flags);
        if (withShear)
        {
            if (v.stateQ == kOenShearTooSmall)
            {
                ShearTooSmallMark(text, shearIndent);
            }
            else
            {
                text += RtfTab;
                ShearValue(text, v, flags);
            }
        }
        if (v.stateMN == kOenBendCompressionReinforcement)
            CompressionMark(text, flags);
    }
    else if (kind == 6)
    {
        LayerCells(text, v, kind, flags);
        if (withShear)
        {
            // For kind 6, one tab always comes first. The shear value then gets a second tab, but
            // the too-small mark carries its own space indent instead.
            text += RtfTab;
            if (v.stateQ == kOenShearTooSmall)
            {
                ShearTooSmallMark(text, "          V");
            }
            else
            {
                text += RtfTab;
                ShearValue(text, v, flags);
            }
        }
        if (compressionOnCircle && v.stateMN == kOenBendCompressionReinforcement)
            CompressionMark(text, flags);
    }
}
} // namespace

// The header columns follow the section kind of the member's start section, the same choice
// RowCells makes for the rows below it.
void WriteShortSectionHeader(CString& text, IQMember* member, std::initializer_list<int> grid)
{
    text += kSection;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    RtfAppendParagraph(text, grid);
    text += kTable;
    text += RtfBold;
    text += RtfTab;
    text += "Ort[m]";
    text += RtfTab;
    text += "M[kNm]";
    text += RtfTab;
    text += "N[kN]";
    text += RtfTab;
    text += "Q[kN]";
    ReinforcementColumns(text, SectionKind(member));
    text += RtfBoldOff;
}

void WriteShortSampleCells(CString& text, const SOenTableValues& v, int kind, SOenNoteFlags& flags,
                           const char* shearMarkIndent)
{
    text += kTable;
    text += RtfTab;
    // The location cell is left empty while flags.secondRow is set, but the tab is still written
    // so the forces stay in their columns.
    if (!flags.secondRow)
        Num(text, "%5.2f", v.x);
    ForceCells(text, v.m, v.n, v.q);
    RowCells(text, v, kind, flags, shearMarkIndent, false, true);
}

// Any state other than kOenBendNoEquilibrium gets the maximum-exceeded text, so callers must use
// this only for those two failures.
void WriteShortFailedRow(CString& text, const SOenTableValues& v, bool withPosition)
{
    text += kTable;
    text += RtfTab;
    if (withPosition)
        Num(text, "%5.2f", v.x);
    ForceCells(text, v.m, v.n, v.q);
    text += RtfTab;
    Red(text);
    text += v.stateMN == kOenBendNoEquilibrium ? kNoEquilibrium : kMaximumExceeded;
    Black(text);
}

// Writes at most three blue notes in a fixed order (compression, minimum longitudinal, minimum
// shear), one for each flag set. With no flag set it writes nothing.
void WriteShortNotes(CString& text, const SOenNoteFlags& flags)
{
    auto note = [&](bool set, const char* words) {
        if (!set)
            return;
        text += RtfPar;
        text += RtfTab;
        Blue(text);
        text += words;
        Black(text);
    };
    note(flags.compression, "DBW            ... Druckbewehrung erforderlich!");
    note(flags.longMin, "Längsbewehrung ... Mindestbewehrung maßgebend!");
    note(flags.shearMin, "Schubbewehrung ... Mindestbewehrung maßgebend!");
}

namespace
{
// The buckling headers have no "Ort" column, because a buckling result has no location. Their grid
// therefore starts further right than the sample tables.
void BucklingHeaderStart(CString& text)
{
    RtfAppendParagraph(text, {851, 2409, 3827, 5103, 6237, 7371, 8788});
    text += kTable;
    text += RtfBold;
    text += RtfTab;
    text += "M[kNm]";
    text += RtfTab;
    text += "N[kN]";
    text += RtfTab;
    text += "Q[kN]";
}
} // namespace

void WriteShortBucklingHeaderY(CString& text, IQMember* member)
{
    BucklingHeaderStart(text);
    ReinforcementColumns(text, SectionKind(member));
    text += RtfBoldOff;
}

// The z header lists the layers Sli and Sre instead of So and Su, and has no shear column,
// matching the withShear false of the z rows.
void WriteShortBucklingHeaderZ(CString& text, IQMember* member)
{
    BucklingHeaderStart(text);
    const int kind = SectionKind(member);
    if (IsTwoLayerKind(kind))
    {
        AreaColumn(text, "Sli ");
        AreaColumn(text, "Sre ");
    }
    else if (kind == 6)
        CircleAreaColumn(text);
    text += RtfBoldOff;
}

void WriteShortBucklingRowY(CString& text, const SOenTableValues& y, IQMember* member, SOenNoteFlags& flags,
                            std::initializer_list<int> grid)
{
    RtfAppendParagraph(text, grid);
    text += kTable;
    ForceCells(text, y.m, y.n, y.q);
    RowCells(text, y, SectionKind(member), flags, "    V", true, true);
}

void WriteShortBucklingRowZ(CString& text, const SOenTableValues& z, IQMember* member, SOenNoteFlags& flags,
                            std::initializer_list<int> grid)
{
    RtfAppendParagraph(text, grid);
    text += kTable;
    // The moment cell of a z row is always written as 0.0, whatever z.m holds, and the shear cell
    // is left out.
    ForceCells(text, 0.0, z.n, z.q);
    RowCells(text, z, SectionKind(member), flags, "    V", false, false);
}

// With aboutZ set, the moment shows as 0, as in the regular z rows. The red text follows the same
// two-way choice as WriteShortFailedRow.
void WriteShortFailedBucklingCells(CString& text, const SOenTableValues& v, bool aboutZ)
{
    ForceCells(text, aboutZ ? 0.0 : v.m, v.n, v.q);
    text += RtfTab;
    Red(text);
    text += v.stateMN == kOenBendNoEquilibrium ? kNoEquilibrium : kMaximumExceeded;
    Black(text);
}

// Resets the colour to black and the table font before the forces, then ends with a tab so the
// caller's next cell starts in its own column.
void WriteForceCells(CString& text, const SOenTableValues& v)
{
    text += RtfBlack;
    text += kTable;
    ForceCells(text, v.m, v.n, v.q);
    text += RtfTab;
}
} // namespace oenb4200protocol

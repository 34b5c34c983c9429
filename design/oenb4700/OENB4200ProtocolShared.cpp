/*
 * Builds the pieces of RTF text that the long and the short protocols share: units, status lines,
 * the member header line, material, edge-distance and section blocks, longitudinal and shear
 * tables, and the short table rows. Every writer appends RTF control words and formatted numbers
 * to a caller-owned CString, using small helpers in anonymous namespaces. Sample designs and
 * buckling designs both pass through the same table templates via overloads. The short-row writers
 * set the flags m_bNoteLongMin, m_bNoteShearMin and m_bNoteCompression. WriteNoteLines turns those
 * flags into footnotes later, so a caller clears the flags, writes its rows, then writes the
 * notes.
 */
#include "design/oenb4700/OENB4200ProtocolShared.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "model/Material.h"

#include <cmath>

using namespace oenrtf;

namespace
{
void Sub(CString& text, const char* index)
{
    // Ends with RtfNoSuperSub so that the text after the index is set at normal height again.
    text += RtfSub;
    text += index;
    text += RtfNoSuperSub;
}

void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

void AppendUnit(CString& text, const char* unit, const char* power)
{
    // Writes the power as a superscript and then resets, for example "cm" with superscript "2".
    text += unit;
    text += RtfSuper;
    text += power;
    text += RtfNoSuperSub;
}

CString SteelName(const IQOENB4200MProp* input)
{
    // Yields an empty name when either the input or its steel name is missing.
    const CString* name = input ? input->GetSteelName() : nullptr;
    return name ? *name : CString();
}

// An area: "  0.00" below the tolerance (negative values included),
// otherwise the value with its unit.
void Area(CString& text, double value)
{
    // The text "  0.00" is six characters wide, the same width as a %6.2f value, so the columns
    // stay aligned.
    if (value < kOenProtocolTol)
    {
        text += "  0.00";
        return;
    }
    Num(text, "%6.2f", value);
    text += " ";
    COENB4200ProtocolShared::AppendUnitCm2(text);
}

void AreaAlways(CString& text, double value)
{
    // Writes no tolerance check, so limit values such as maximum and minimum areas are printed as
    // they are, even when zero or negative.
    Num(text, "%6.2f", value);
    text += " ";
    COENB4200ProtocolShared::AppendUnitCm2(text);
}

void Strain(CString& text, double value)
{
    Num(text, "%6.2f", value);
    text += " \xE2\x80\xB0";   // per mille
}

// The steel strain of a face whose area is zero is written as `zero`.
void StrainIf(CString& text, double value, double area, const char* zero)
{
    // The test is on the area of the face, not on the strain. For example, area 0.0 with strain
    // -3.5 writes the zero text.
    if (area < kOenProtocolTol)
        text += zero;
    else
        Strain(text, value);
}

// Label "A" with an index, "max"/"min" A with an index, ε with an index.
CString AreaLabel(const char* index)
{
    CString s("A");
    Sub(s, index);
    return s;
}

CString BoundLabel(const char* bound, const char* index)
{
    // The bound text, such as "max" or "min", becomes a subscript in front of "A", and the index
    // becomes a subscript after it.
    CString s;
    Sub(s, bound);
    s += "A";
    s += RtfCourier10;
    Sub(s, index);
    return s;
}

CString EpsLabel(const char* symbolFont, const char* index)
{
    // The letter is written in the caller's symbol font, and Courier is restored before the
    // subscript index.
    CString s(symbolFont);
    s += "e";
    s += RtfCourier10;
    Sub(s, index);
    return s;
}

// A cell of the longitudinal table: tab, label, "=" at its own stop, then
// the value at the next (written by the caller).
void Cell(CString& text, const CString& label)
{
    text += RtfTab;
    text += label;
    text += RtfTab;
    text += "=";
    text += RtfTab;
}

void Note(CString& text, const char* colour, const char* message)
{
    // Resets the colour with RtfCf0 and reissues Courier after the message, so text that follows
    // is not coloured.
    text += colour;
    text += RtfCourier10;
    text += RtfTab;
    text += message;
    text += RtfCf0;
    text += RtfCourier10;
}

// The maximum-exceeded line of one face: the required area in red, the
// limit in black at the fourth cell.
void MaximumLine(CString& text, const char* index, double required, const char* boundIndex, double maximum)
{
    text += RtfTab;
    text += AreaLabel(index);
    text += RtfTab;
    text += "=";
    text += RtfTab;
    text += RtfCf1;
    text += RtfCourier10;
    // Area is used here, so a required value below the tolerance prints as "  0.00" in red.
    Area(text, required);
    text += RtfCf0;
    text += RtfCourier10;
    for (int i = 0; i < 7; ++i)
        text += RtfTab;
    Sub(text, "max");
    text += "A";
    Sub(text, boundIndex);
    text += RtfTab;
    text += "=";
    text += RtfTab;
    text += RtfCf0;
    text += RtfCourier10;
    AreaAlways(text, maximum);
    text += RtfCf0;
    text += RtfCourier10;
    text += RtfPar;
}

template <class Design> void LongitudinalTable(CString& text, const Design& d, int kind)
{
    RtfAppendParagraph(text, {284, 708, 992, 2551, 2976, 3260, 4819, 5528, 5811, 7229, 7938, 8221});
    text += RtfCourier10B;
    text += RtfTab;
    text += "Längsbewehrung";
    text += RtfCourier10;
    text += RtfCourier10;
    text += RtfPar;
    if (!OenKindDesigned(kind))
        return;
    const int state = d.GetStateMN();
    if (state == kOenBendNoEquilibrium)
    {
        Note(text, RtfCf1, "Kein Gleichgewicht gefunden! Keine Bemessung möglich!");
        return;
    }
    // Any designed kind other than 6 (that is, 2 or 8) shows a top and a bottom face; kind 6 shows
    // one face.
    const bool twoFaces = kind != 6;
    if (state == kOenBendMaximumExceeded)
    {
        if (twoFaces)
        {
            // With a single face, only the bottom area and the bottom maximum are shown.
            MaximumLine(text, "So ", d.GetAsTop(), "So ", d.GetMaxAsTop());
            MaximumLine(text, "Su ", d.GetAsBottom(), "Su ", d.GetMaxAsBottom());
        }
        else
            MaximumLine(text, "S,u", d.GetAsBottom(), "S", d.GetMaxAsBottom());
        Note(text, RtfCf1, "Maximalbewehrung überschritten!");
        return;
    }
    if (twoFaces)
    {
        Cell(text, AreaLabel("So "));
        Area(text, d.GetAsTop());
        Cell(text, EpsLabel(RtfSymbol10B, "So "));
        // Each steel strain is tied to the area of its own face. In the single-face branch, both
        // strains are tied to the one bottom area.
        StrainIf(text, d.GetEpsSTop(), d.GetAsTop(), "  0.00");
        Cell(text, EpsLabel(RtfSymbol10B, "Co "));
        Strain(text, d.GetEpsCTop());
        Cell(text, BoundLabel("max", "So,u"));
        AreaAlways(text, d.GetMaxAsTop());
        text += RtfPar;
        Cell(text, AreaLabel("Su "));
        Area(text, d.GetAsBottom());
        Cell(text, EpsLabel(RtfSymbol10B, "Su "));
        StrainIf(text, d.GetEpsSBottom(), d.GetAsBottom(), "  0.00");
        Cell(text, EpsLabel(RtfSymbol10B, "Cu "));
        Strain(text, d.GetEpsCBottom());
        Cell(text, BoundLabel("min", "So,u"));
        // The minimum row of the two-face table shows the top minimum; the single-face table shows
        // the bottom minimum.
        AreaAlways(text, d.GetMinAsTop());
    }
    else
    {
        Cell(text, AreaLabel("S"));
        Area(text, d.GetAsBottom());
        Cell(text, EpsLabel(RtfSymbol10, "So "));
        StrainIf(text, d.GetEpsSTop(), d.GetAsBottom(), " 0.00");
        Cell(text, EpsLabel(RtfSymbol10, "Co "));
        Strain(text, d.GetEpsCTop());
        Cell(text, BoundLabel("max", "So,u"));
        AreaAlways(text, d.GetMaxAsBottom());
        text += RtfPar;
        text += RtfTab;
        text += RtfTab;
        text += RtfTab;
        Cell(text, EpsLabel(RtfSymbol10, "Su "));
        StrainIf(text, d.GetEpsSBottom(), d.GetAsBottom(), "  0.00");
        Cell(text, EpsLabel(RtfSymbol10B, "Cu "));
        Strain(text, d.GetEpsCBottom());
        Cell(text, BoundLabel("min", "So,u"));
        AreaAlways(text, d.GetMinAsBottom());
    }
    if (state == kOenBendMinimumGoverns)
    {
        text += RtfPar;
        Note(text, RtfCf3, "Mindestbewehrung maßgebend!");
    }
    if (state == kOenBendCompressionReinforcement)
    {
        text += RtfPar;
        Note(text, RtfCf3, "Druckbewehrung erforderlich!");
    }
}

// A cell of the shear table: tab, label, " =", tab, then the value.
void ShearCell(CString& text, const CString& label, const char* pattern, double value, const char* unit)
{
    text += RtfTab;
    text += label;
    text += " =";
    text += RtfTab;
    Num(text, pattern, value);
    text += unit;
}

template <class Design> void ShearTable(CString& text, const Design& d, int kind)
{
    RtfAppendParagraph(text, {284, 992, 2835, 3260, 4394, 5244, 6095, 6662, 7796, 8505});
    text += RtfCourier10B;
    text += RtfTab;
    text += "Schubbewehrung";
    text += RtfCourier10;
    text += RtfCourier10;
    text += RtfPar;
    if (!OenKindDesigned(kind))
        return;
    if (d.GetStateQ() == kOenShearTooSmall)
    {
        text += RtfCf1;
        text += RtfCourier10;
        text += RtfTab;
        text += "V";
        Sub(text, "rdc");
        text += " =";
        Num(text, "%9.2f", d.GetVRdc());
        text += " kN";
        text += " < ";
        text += "V";
        Sub(text, "sd");
        text += " =";
        Num(text, "%9.2f", d.GetQ());
        text += " kN";
        text += "   Querschnitt zu klein!";
        text += RtfCf0;
        text += RtfCourier10;
        return;
    }
    CString label("a");
    Sub(label, "S,B\xC3\xBC");
    text += RtfTab;
    text += label;
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", d.GetAsShear());
    text += " ";
    COENB4200ProtocolShared::AppendUnitCm2(text);
    text += "/m";
    // From here on, each value uses ShearCell, which places " =" after the label and the value at
    // the next tab.
    ShearCell(text, CString("z"), "%4.2f", d.GetLeverArm(), " m");
    CString tan("tan");
    tan += RtfF1;
    tan += "b";
    tan += RtfF3;
    ShearCell(text, tan, "%4.2f", d.GetBeta(), "");
    CString av("a");
    Sub(av, "v");
    ShearCell(text, av, "%5.2f", d.GetAv(), " m");
    CString s("s");
    Sub(s, "max");
    ShearCell(text, s, "%4.2f", d.GetMaxSpacing(), " m");
    if (d.GetStateQ() == kOenShearMinimumGoverns)
    {
        text += RtfPar;
        Note(text, RtfCf3, "Mindestschubbewehrung maßgebend!");
    }
}

// The reinforcement of a short row: "  0.00" below the tolerance, no unit.
void Reinforcement(CString& text, double value)
{
    // Like Area, but with no unit, because the short tables carry their units in the column
    // headings.
    if (value < kOenProtocolTol)
        text += "  0.00";
    else
        Num(text, "%6.2f", value);
}

// The red marker of a section too small for the shear force.
void ShearTooSmallMarker(CString& text, const char* lead)
{
    text += RtfCf1;
    text += RtfCourier10;
    text += lead;
    Sub(text, "rdc");
    text += " < V";
    Sub(text, "sd");
    text += RtfCf0;
    text += RtfCourier10;
}

void ShearValue(CString& text, const IQOENB4200Sample& s, bool& minimumFlag)
{
    // The flag is passed by reference, so a governing minimum sets the caller's note flag and also
    // colours the value with RtfCf3.
    if (s.GetStateQ() == kOenShearMinimumGoverns)
    {
        text += RtfCf3;
        text += RtfCourier10;
        Num(text, "%5.2f", s.GetAsShear());
        text += RtfCf0;
        text += RtfCourier10;
        minimumFlag = true;
    }
    else
        Num(text, "%5.2f", s.GetAsShear());
}

void Heading(CString& text, const char* style, const char* title)
{
    // Writes the style, the title and a paragraph break; tab stops are not touched.
    text += style;
    text += title;
    text += RtfPar;
}
} // namespace

int OenSectionKind(IQMember* member)
{
    // Yields 0 when the member or its start cross-section is missing; 0 is not a designed kind.
    const CCrossSection* cs = member ? member->GetStartCrossSection() : nullptr;
    return cs ? cs->GetKind() : 0;
}

bool OenKindDesigned(int kind)
{
    // Only kinds 2, 6 and 8 get design tables. Every other kind shows only the table headings.
    return kind == 2 || kind == 6 || kind == 8;
}

CString COENB4200ProtocolShared::Head()
{
    return RtfHeadWithColours(180, 110);
}

void COENB4200ProtocolShared::AppendUnitCm2(CString& text)
{
    // Unit writers append only the unit with a superscript power; callers add any leading space.
    AppendUnit(text, "cm", "2");
}

void COENB4200ProtocolShared::AppendUnitKNcm2(CString& text)
{
    AppendUnit(text, "kN/cm", "2");
}

void COENB4200ProtocolShared::AppendUnitM2(CString& text)
{
    AppendUnit(text, "m", "2");
}

void COENB4200ProtocolShared::AppendUnitM4(CString& text)
{
    AppendUnit(text, "m", "4");
}

// --- status ----------------------------------------------------------------------------

void COENB4200ProtocolShared::WriteStatusText(CString& text, const char* message)
{
    // Opens and closes with a paragraph break, so the message stands on its own line in RtfCf3 and
    // Arial 9.
    text += RtfPar;
    text += RtfCf3;
    text += RtfArial9;
    text += RtfTab;
    text += message;
    text += RtfBoldOff;
    text += RtfCf0;
    text += RtfPar;
}

void COENB4200ProtocolShared::WriteInactiveText(CString& text)
{
    // Unlike WriteStatusText, no paragraph break is written after the message.
    text += RtfCf3;
    text += RtfPar;
    text += RtfArial9;
    text += RtfTab;
    text += "Stab ist nicht aktiv!";
    text += RtfBoldOff;
    text += RtfCf0;
}

void COENB4200ProtocolShared::WriteUnknownStatusText(CString& text, int status, bool notDesigned)
{
    // The not-designed case takes precedence over the status code. Otherwise the code appears in
    // the text; for example, status 3 gives "Stab wurde nicht bemessen (Status 3). ".
    if (notDesigned)
    {
        WriteStatusText(text, "Stab wurde noch nicht bemessen. ");
        return;
    }
    CString message("Stab wurde nicht bemessen (Status ");
    RtfAppendInt(message, "%d", status);
    message += "). ";
    WriteStatusText(text, message.GetString());
}

// --- member line -------------------------------------------------------------------------

namespace
{
void MemberLine(const CString& name, CString& text, IQMember* member, const char* font, bool shortForm)
{
    // The line is built in three portions: name, profile with design name, and length. Each
    // portion is checked against its limit (300, 300, 400) by the budget taken from the text's
    // state on entry. A portion that line.Exceeds reports as too long starts a new paragraph
    // first.
    const CRtfLineBudget line(text);
    auto put = [&](CString& portion, int limit) {
        if (line.Exceeds(text, portion, limit))
            text += RtfPar;
        text += portion;
        // The portion is emptied after each use so the same buffer can build the next piece.
        portion.Empty();
    };
    const CCrossSection* cs = member->GetStartCrossSection();
    CString portion(font);
    RtfAppendParagraph(portion, {1500, 1700, 2800, 2800, 3400});
    portion += font;
    portion += "Stab  ";
    portion += font;
    RtfAppendText(portion, member->GetName());
    portion += " / ";
    put(portion, 300);

    portion += font;
    // Without a start cross-section, the profile is left out but the separator is still written.
    if (cs)
    {
        RtfAppendText(portion, cs->GetProfileClass());
        portion += " ";
        RtfAppendText(portion, cs->GetProfileName());
    }
    portion += font;
    portion += " /  ";
    if (shortForm)
    {
        const CMaterial* material = member->GetMaterial();
        // The short form names the norm only when the material's norm class and norm name both
        // match; otherwise only the separator is added.
        if (material && material->GetNormClass() == CString("OeNORM") && material->GetNormName() == CString("B4700"))
        {
            portion += font;
            portion += "ÖNORM B4700";
        }
        portion += font;
        portion += " /  ";
    }
    portion += RtfArial10B;
    RtfAppendText(portion, name);
    portion += RtfCf0;
    portion += " / ";
    put(portion, 300);

    portion += font;
    portion += "Stablänge   ";
    Num(portion, "%.2f", member->GetLength());
    portion += font;
    portion += " m ";
    portion += font;
    put(portion, 400);
}
} // namespace

void COENB4200ProtocolShared::WriteMemberHeader(const CString& name, CString& text, IQMember* member)
{
    // The long header uses Arial 9 bold with no norm label; the short header uses Arial 10 bold
    // and may add the norm label.
    MemberLine(name, text, member, RtfArial9B, false);
}

void COENB4200ProtocolShared::WriteShortMemberHeader(const CString& name, CString& text, IQMember* member)
{
    MemberLine(name, text, member, RtfArial10B, true);
}

// --- material, edge distances, section ---------------------------------------------------

namespace
{
CString GreekIndex(const char* letter, const char* index)
{
    // The letter is written in the symbol font, then Courier is restored and the index is written
    // as a subscript.
    CString s(RtfSymbol10);
    s += letter;
    s += RtfCourier10;
    Sub(s, index);
    return s;
}

CString LatinIndex(const char* letter, const char* index, bool fontAgain)
{
    // fontAgain reissues Courier between the letter and its subscript.
    CString s(RtfCourier10);
    s += letter;
    if (fontAgain)
        s += RtfCourier10;
    Sub(s, index);
    return s;
}

CString KNcm2()
{
    // Starts with a space so that the unit can follow a number directly.
    CString unit(" ");
    COENB4200ProtocolShared::AppendUnitKNcm2(unit);
    return unit;
}

// A row of the long material block: label, symbol, " =" and the value with
// its unit at the value grid.
void MaterialRow(CString& text, const char* label, const CString& symbol, double value, const CString& unit)
{
    // The equals text is set in Courier and ends with a tab, so the value lands on the next stop.
    CString equals(RtfCourier10);
    equals += " =";
    equals += RtfTab;
    RtfAppendValueRow(text, RtfCourier10, label, symbol, equals.GetString(), "%12.2f", value, unit);
}
} // namespace

void COENB4200ProtocolShared::WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input)
{
    // Concrete values come from the member's material and steel values from the input. Without a
    // material, the quality is left out and fck and E print as 0.00.
    const CMaterial* material = member->GetMaterial();
    text += RtfPar;
    text += RtfArial9B;
    Heading(text, RtfArial9B, "Materialdaten");
    RtfAppendParagraph(text, {284, 4110, 4677, 4961});
    text += RtfTab;
    text += RtfArial9B;
    text += "Beton";
    text += RtfTab;
    if (material)
        RtfAppendText(text, material->GetQuality());
    text += RtfPar;
    const double fck = material ? material->GetFck() : 0.0;
    const double e = material ? material->GetE() : 0.0;
    MaterialRow(text, "Teilsicherheitsbeiwert", GreekIndex("g", "c"), input->GetGammaC(), CString());
    text += RtfPar;
    // Stored strengths and moduli are divided by 10000 before being labelled kN/cm²; for example,
    // a stored 300000 prints as 30.00.
    MaterialRow(text, "Char. Dauerstandsfestigkeit", LatinIndex("f", "c,k", true), fck / 10000.0, KNcm2());
    text += RtfPar;
    MaterialRow(text, "E-Modul", LatinIndex("E", "C", false), e / 10000.0, KNcm2());
    text += RtfPar;
    text += RtfTab;
    text += RtfArial9B;
    text += "Stahl";
    text += RtfTab;
    RtfAppendText(text, SteelName(input));
    text += RtfPar;
    MaterialRow(text, "Teilsicherheitsbeiwert", GreekIndex("g", "s"), input->GetGammaS(), CString());
    text += RtfPar;
    MaterialRow(text, "Streckgrenze", LatinIndex("f", "y,k", true), input->GetFyk() / 10000.0, KNcm2());
    text += RtfPar;
    MaterialRow(text, "E-Modul", LatinIndex("E", "S", false), input->GetEs() / 10000.0, KNcm2());
    // Ends with a space and no paragraph break; the caller writes the break.
    text += " ";
}

void COENB4200ProtocolShared::WriteShortMaterialLines(CString& text, IQMember* member, const IQOENB4200MProp* input)
{
    // Writes two lines, one for concrete and one for steel, each with its partial safety factor
    // and strength. The elastic moduli are not shown.
    const CMaterial* material = member->GetMaterial();
    RtfAppendParagraph(text, {284, 1559, 2268, 3685, 4536, 6095});
    Heading(text, RtfArial9B, "Materialdaten");
    text += RtfBold;

    text += RtfTab;
    text += RtfCourier10B;
    if (material)
        RtfAppendText(text, material->GetQuality());
    text += RtfCourier10;
    text += RtfTab;
    text += GreekIndex("g", "c");
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", input->GetGammaC());
    text += RtfTab;
    text += LatinIndex("f", "c,k", false);
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", (material ? material->GetFck() : 0.0) / 10000.0);
    text += KNcm2();
    text += RtfPar;

    text += RtfTab;
    text += RtfCourier10B;
    RtfAppendText(text, SteelName(input));
    text += RtfCourier10;
    text += RtfTab;
    text += GreekIndex("g", "s");
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", input->GetGammaS());
    text += RtfTab;
    text += LatinIndex("f", "y,k", true);
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%5.2f", input->GetFyk() / 10000.0);
    text += KNcm2();
    text += RtfPar;
}

void COENB4200ProtocolShared::WriteEdgeDistances(CString& text, IQMember* member)
{
    // Values come from the member's ÖNORM properties and are 0.0 when these are missing. The
    // bottom distance comes first, with four decimals.
    const IQOENB4200MProp* input = member->GetOENB4200MProp();
    Heading(text, RtfArial9B, "Randabstände");
    text += RtfBold;
    RtfAppendParagraph(text, {284, 4110, 4677, 4961});
    CString equals(RtfCourier10);
    equals += " =";
    equals += RtfTab;
    RtfAppendRowLabel(text, RtfCourier10, "");
    RtfAppendValueCell(text, LatinIndex("r", "u ", false), equals.GetString(), "%12.4f",
                       input ? input->GetEdgeDistBottom() : 0.0, CString(" m"));
    text += RtfPar;
    RtfAppendRowLabel(text, RtfCourier10, "");
    RtfAppendValueCell(text, LatinIndex("r", "o ", false), equals.GetString(), "%12.4f",
                       input ? input->GetEdgeDistTop() : 0.0, CString(" m"));
}

void COENB4200ProtocolShared::WriteShortEdgeDistances(CString& text, IQMember* member)
{
    // The short form prints both distances with %8.2f, bottom first, through a local row table.
    const IQOENB4200MProp* input = member->GetOENB4200MProp();
    RtfAppendParagraph(text, {284, 567, 708});
    Heading(text, RtfArial9B, "Randabstände");
    const struct
    {
        const char* index;
        double value;
    } rows[] = {{"u", input ? input->GetEdgeDistBottom() : 0.0}, {"o", input ? input->GetEdgeDistTop() : 0.0}};
    for (const auto& row : rows)
    {
        text += RtfTab;
        text += LatinIndex("r", row.index, false);
        text += RtfCourier10;
        text += RtfTab;
        text += "=";
        text += RtfTab;
        Num(text, "%8.2f", row.value);
        text += " m";
        text += RtfPar;
    }
}

void COENB4200ProtocolShared::WriteSectionData(CString& text, IQMember* member, double centroidDist)
{
    // Area and Iy come from the start cross-section, or 0.0 without one. The centroid distance is
    // supplied by the caller.
    const CCrossSection* cs = member->GetStartCrossSection();
    Heading(text, RtfArial9B, "Querschnittsdaten");
    text += RtfBold;
    RtfAppendParagraph(text, {284, 4110, 4677, 4961});
    CString equals(RtfCourier10);
    equals += " =";
    equals += RtfTab;
    CString m2(" ");
    AppendUnitM2(m2);
    CString m4(" ");
    AppendUnitM4(m4);
    RtfAppendValueRow(text, RtfCourier10, "Fläche", CString(RtfCourier10) + "A", equals.GetString(), "%12.4f",
                      cs ? cs->GetA() : 0.0, m2);
    text += RtfPar;
    RtfAppendValueRow(text, RtfCourier10, "Trägheitsmoment", LatinIndex("I", "y ", false), equals.GetString(),
                      "%12.8f", cs ? cs->GetIy() : 0.0, m4);
    text += RtfPar;
    RtfAppendValueRow(text, RtfCourier10, "Schwerpunktsabstand", LatinIndex("y", "s,u ", false), equals.GetString(),
                      "%12.2f", centroidDist, CString(" m"));
    text += RtfPar;
}

void COENB4200ProtocolShared::WriteShortSectionData(CString& text, IQMember* member, double centroidDist)
{
    // Puts the same three section values on one line with narrower formats.
    const CCrossSection* cs = member->GetStartCrossSection();
    RtfAppendParagraph(text, {284, 708, 2409, 2976, 3118, 4961, 5528, 5670});
    Heading(text, RtfArial9B, "Querschnittsdaten");
    text += RtfTab;
    text += RtfCourier10;
    text += "A";
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%8.4f", cs ? cs->GetA() : 0.0);
    text += " ";
    AppendUnitM2(text);
    text += RtfTab;
    text += LatinIndex("I", "y ", false);
    text += RtfCourier10;
    text += RtfTab;
    text += "=";
    text += RtfTab;
    Num(text, "%11.8f", cs ? cs->GetIy() : 0.0);
    text += " ";
    AppendUnitM4(text);
    text += RtfTab;
    text += LatinIndex("y", "s,u ", false);
    text += RtfCourier10;
    text += RtfTab;
    text += "=";
    text += RtfTab;
    Num(text, "%6.2f", centroidDist);
    text += " m";
    text += RtfPar;
}

double COENB4200ProtocolShared::SlendernessZ(IQMember* member, double bucklingFactor)
{
    // Buckling length divided by the radius of gyration sqrt(Iz/A). For example, factor 1.0,
    // length 6 m, Iz 0.0018 and A 0.18 give 6 / 0.1 = 60. Returns 0.0 without a cross-section.
    const CCrossSection* cs = member->GetStartCrossSection();
    if (!cs)
        return 0.0;
    return bucklingFactor * member->GetLength() / std::sqrt(cs->GetIz() / cs->GetA());
}

// --- tables ------------------------------------------------------------------------------

void COENB4200ProtocolShared::WriteLongitudinalTable(CString& text, const IQOENB4200Sample& design, int kind)
{
    // Both design interfaces share one template per table, so any layout change applies to samples
    // and buckling designs alike.
    LongitudinalTable(text, design, kind);
}

void COENB4200ProtocolShared::WriteLongitudinalTable(CString& text, const IQOENB4200Buckle& design, int kind)
{
    LongitudinalTable(text, design, kind);
}

void COENB4200ProtocolShared::WriteShearTable(CString& text, const IQOENB4200Sample& design, int kind)
{
    ShearTable(text, design, kind);
}

void COENB4200ProtocolShared::WriteShearTable(CString& text, const IQOENB4200Buckle& design, int kind)
{
    ShearTable(text, design, kind);
}

void COENB4200ProtocolShared::WriteLegend(CString& text)
{
    // Lists four symbols, each with its meaning, separated by paragraph breaks but with none after
    // the last line.
    RtfAppendParagraph(text, {567, 1138});
    text += RtfPar;
    text += RtfArial9B;
    text += RtfUl;
    text += "Legende";
    text += RtfUlOff;
    text += RtfPar;
    CString av("a");
    Sub(av, "v");
    CString smax("s");
    Sub(smax, "max");
    CString as("a");
    Sub(as, "S,B\xC3\xBC");
    const struct
    {
        CString symbol;
        const char* meaning;
    } lines[] = {{CString("z"), "innerer Hebelsarm"},
                 {av, "Versatzmaß"},
                 {smax, "maximaler Bügelabstand"},
                 {as, "Gesamtschubbewehrung/m"}};
    bool first = true;
    for (const auto& line : lines)
    {
        if (!first)
            text += RtfPar;
        first = false;
        text += RtfCourier10;
        text += line.symbol;
        text += RtfTab;
        text += RtfCourier10;
        text += "...";
        text += RtfTab;
        text += RtfCourier10;
        text += line.meaning;
    }
}

// --- short tables ---------------------------------------------------------------------------

void COENB4200ProtocolShared::WriteShortTableHeadAt(CString& text, IQMember* member, std::initializer_list<int> stops)
{
    // Kinds 2 and 8 get top, bottom and stirrup columns. Kind 6 gets one area column with an empty
    // leading subscript and an extra tab, so its stirrup column lines up with the two-face layout.
    // Other kinds get only the force columns. The stops must match the ones passed to
    // WriteShortRowAt.
    const int kind = OenSectionKind(member);
    text += RtfArial10B;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    RtfAppendParagraph(text, stops);
    text += RtfCourier10;
    text += RtfBold;
    text += RtfTab;
    text += "Ort[m]";
    text += RtfTab;
    text += "M[kNm]";
    text += RtfTab;
    text += "N[kN]";
    text += RtfTab;
    text += "Q[kN]";
    // Opens the bracket and writes cm²; the caller's suffix closes the bracket.
    auto unit = [&](const char* after) {
        text += "[";
        AppendUnitCm2(text);
        text += after;
    };
    if (kind == 2 || kind == 8)
    {
        text += RtfTab;
        text += "A";
        Sub(text, "So ");
        unit("]");
        text += RtfTab;
        text += "A";
        Sub(text, "Su ");
        unit("]");
        text += RtfTab;
        text += "a";
        Sub(text, "S,B\xC3\xBC");
        unit("/m]");
    }
    else if (kind == 6)
    {
        text += RtfTab;
        Sub(text, " ");
        text += "A";
        Sub(text, "S ");
        unit("]");
        text += RtfTab;
        text += RtfTab;
        text += "a";
        Sub(text, "S,B\xC3\xBC");
        unit("/m]");
    }
    text += RtfBoldOff;
}

void COENB4200ProtocolShared::WriteShortRowAt(CString& text, const IQOENB4200Sample& s, int kind,
                                              std::initializer_list<int> stops, const char* vMarker)
{
    // The location is left out when m_bHideLocation is set, but its tab is kept so the force
    // columns do not shift. Reinforcement cells follow the kind, as in the heading.
    RtfAppendParagraph(text, stops);
    text += RtfCourier10;
    text += RtfTab;
    if (!m_bHideLocation)
        Num(text, "%5.2f", s.GetX());
    for (double v : {s.GetM(), s.GetN(), s.GetQ()})
    {
        text += RtfTab;
        Num(text, "%10.2f", v);
    }
    const int state = s.GetStateMN();
    if (kind == 2 || kind == 8)
    {
        // A governing minimum colours both area cells in RtfCf3 and sets m_bNoteLongMin for the
        // footnotes.
        if (state == kOenBendMinimumGoverns)
        {
            text += RtfCf3;
            text += RtfCourier10;
        }
        text += RtfTab;
        Reinforcement(text, s.GetAsTop());
        text += RtfTab;
        Reinforcement(text, s.GetAsBottom());
        if (state == kOenBendMinimumGoverns)
        {
            text += RtfCf0;
            text += RtfCourier10;
            m_bNoteLongMin = true;
        }
        // When the section is too small, the marker follows directly after the bottom area, with
        // the caller's vMarker text as its lead; otherwise a tab precedes the stirrup value.
        if (s.GetStateQ() == kOenShearTooSmall)
            ShearTooSmallMarker(text, vMarker);
        else
        {
            text += RtfTab;
            ShearValue(text, s, m_bNoteShearMin);
        }
        // "DBW" is appended after the shear cell and sets m_bNoteCompression.
        if (state == kOenBendCompressionReinforcement)
        {
            text += RtfCf3;
            text += RtfCourier10;
            text += " DBW";
            text += RtfCf0;
            text += RtfCourier10;
            m_bNoteCompression = true;
        }
    }
    else if (kind == 6)
    {
        // In the single-face row, the tab sits inside the coloured part when the minimum governs.
        if (state == kOenBendMinimumGoverns)
        {
            text += RtfCf3;
            text += RtfCourier10;
            text += RtfTab;
            Reinforcement(text, s.GetAsBottom());
            text += RtfCf0;
            text += RtfCourier10;
            m_bNoteLongMin = true;
        }
        else
        {
            text += RtfTab;
            Reinforcement(text, s.GetAsBottom());
        }
        // The kind-6 marker gets a tab and a fixed lead; the stirrup value gets two tabs to match
        // the extra heading column.
        if (s.GetStateQ() == kOenShearTooSmall)
        {
            text += RtfTab;
            ShearTooSmallMarker(text, "          V");
        }
        else
        {
            text += RtfTab;
            text += RtfTab;
            ShearValue(text, s, m_bNoteShearMin);
        }
    }
}

void COENB4200ProtocolShared::WriteFailureText(CString& text, int stateMN)
{
    // Only no equilibrium gets its own text; every other state passed here prints the
    // maximum-exceeded message.
    text += RtfCf1;
    text += RtfCourier10;
    text += stateMN == kOenBendNoEquilibrium ? "Kein Gleichgewicht gefunden!" : "Maximalbewehrung überschritten!";
    text += RtfCf0;
    text += RtfCourier10;
}

void COENB4200ProtocolShared::WriteForceCells(CString& text, const IQOENB4200Sample& sample)
{
    // Resets colour and font, writes the three forces, and ends with a tab so the next cell
    // follows directly.
    text += RtfCf0;
    text += RtfCourier10;
    for (double v : {sample.GetM(), sample.GetN(), sample.GetQ()})
    {
        text += RtfTab;
        Num(text, "%10.2f", v);
    }
    text += RtfTab;
}

void COENB4200ProtocolShared::WriteNoteLines(CString& text) const
{
    // Writes a line for each set flag, in a fixed order: compression reinforcement, longitudinal
    // minimum, shear minimum. Nothing is written when no flag is set, and the flags are not reset
    // here.
    const struct
    {
        bool set;
        const char* note;
    } notes[] = {{m_bNoteCompression, "DBW            ... Druckbewehrung erforderlich!"},
                 {m_bNoteLongMin, "Längsbewehrung ... Mindestbewehrung maßgebend!"},
                 {m_bNoteShearMin, "Schubbewehrung ... Mindestbewehrung maßgebend!"}};
    for (const auto& n : notes)
    {
        if (!n.set)
            continue;
        text += RtfPar;
        text += RtfTab;
        text += RtfCf3;
        text += RtfCourier10;
        text += n.note;
        text += RtfCf0;
        text += RtfCourier10;
    }
}

void COENB4200ProtocolShared::WriteNotes(CString& text) const
{
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    WriteNoteLines(text);
}

void COENB4200ProtocolShared::ClearNoteFlags()
{
    // Must run before a new set of rows, or notes from earlier rows would appear again.
    m_bNoteShearMin = m_bNoteLongMin = m_bNoteCompression = false;
}

// --- short check about z -------------------------------------------------------------------

void COENB4200ProtocolShared::WriteShortZCheckHead(CString& text, IQMember* member)
{
    // The z-check table has no location column. Kinds 2 and 8 get two area columns and kind 6 gets
    // one.
    const int kind = OenSectionKind(member);
    RtfAppendParagraph(text, {851, 2409, 3827, 5103, 6237, 7371, 8788});
    text += RtfCourier10;
    text += RtfBold;
    text += RtfTab;
    text += "M[kNm]";
    text += RtfTab;
    text += "N[kN]";
    text += RtfTab;
    text += "Q[kN]";
    auto column = [&](const char* lead, const char* index) {
        text += RtfTab;
        if (lead)
            Sub(text, lead);
        text += "A";
        Sub(text, index);
        text += "[";
        AppendUnitCm2(text);
        text += "]";
    };
    if (kind == 2 || kind == 8)
    {
        column(nullptr, "Sli ");
        column(nullptr, "Sre ");
    }
    else if (kind == 6)
        column(" ", "S ");
    text += RtfBoldOff;
}

void COENB4200ProtocolShared::WriteShortZCheckRow(CString& text, const IQOENB4200Buckle& design, IQMember* member)
{
    RtfAppendParagraph(text, {284, 1700, 3118, 5244, 6378, 7938, 8788});
    text += RtfCourier10;
    const int state = design.GetStateMN();
    // On a failed design, the moment cell shows 0.0, followed by N, Q and the failure text in
    // place of the areas.
    if (state == kOenBendNoEquilibrium || state == kOenBendMaximumExceeded)
    {
        for (double v : {0.0, design.GetN(), design.GetQ()})
        {
            text += RtfTab;
            Num(text, "%10.2f", v);
        }
        text += RtfTab;
        WriteFailureText(text, state);
        return;
    }
    WriteShortZCheckRowValues(text, design, member);
}

void COENB4200ProtocolShared::WriteShortZCheckRowValues(CString& text, const IQOENB4200Buckle& d, IQMember* member)
{
    const int kind = OenSectionKind(member);
    // The moment column is always written as 0.0 in the z-check rows.
    for (double v : {0.0, d.GetN(), d.GetQ()})
    {
        text += RtfTab;
        Num(text, "%10.2f", v);
    }
    const int state = d.GetStateMN();
    // Minimum colouring and its note flag apply only to designed kinds. "DBW" is written only for
    // kinds 2 and 8. No shear cell follows.
    const bool minimum = state == kOenBendMinimumGoverns && OenKindDesigned(kind);
    if (minimum)
    {
        text += RtfCf3;
        text += RtfCourier10;
    }
    if (kind == 2 || kind == 8)
    {
        text += RtfTab;
        Reinforcement(text, d.GetAsTop());
        text += RtfTab;
        Reinforcement(text, d.GetAsBottom());
    }
    else if (kind == 6)
    {
        text += RtfTab;
        Reinforcement(text, d.GetAsBottom());
    }
    if (minimum)
    {
        text += RtfCf0;
        text += RtfCourier10;
        m_bNoteLongMin = true;
    }
    if ((kind == 2 || kind == 8) && state == kOenBendCompressionReinforcement)
    {
        text += RtfCf3;
        text += RtfCourier10;
        text += " DBW";
        text += RtfCf0;
        text += RtfCourier10;
        m_bNoteCompression = true;
    }
}

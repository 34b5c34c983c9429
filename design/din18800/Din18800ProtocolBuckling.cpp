// Buckling sections of the DIN 18800 protocol: general buckling data,
// flexural buckling, lateral-torsional and torsional buckling, and the rows
// of the short table.

#include "design/din18800/Din18800Protocol.h"

#include "design/din18800/Din18800ProtocolParts.h"
#include "model/CrossSection.h"
#include "model/IQDin18800MProp.h"
#include "model/IQMember.h"

#include <cmath>

using namespace din18800protocol;

namespace
{
// Label runs of the value lines.
CString Latin(const char* letter, const char* index)
{
    // Builds a label run for the value lines and formulas: the letter in Courier, then the index
    // added through Sub. For example, Latin("l", "k,y") gives l with the index k,y. It returns a
    // separate string so callers can pass it to ValueLine or splice it into a formula.
    CString s(RtfCourier);
    s += letter;
    Sub(s, index);
    return s;
}

// The letter is written in the Symbol font, where Latin letters show as Greek ones (k as κ, l as
// λ, a as α, b as β, z as ζ, h as η). The font goes back to Courier before the index, so the index
// stays Latin.
CString Greek(const char* letter, const char* index)
{
    CString s(RtfSymbol);
    s += letter;
    s += RtfCourier;
    Sub(s, index);
    return s;
}

// One value line: label, "=", value as "%12.2f" and unit; no paragraph end.
void ValueLine(CString& text, const CString& label, double value, const char* unit = "")
{
    // Every value line goes through this one cell format, so the columns stay aligned. For
    // example, 12.5 becomes "       12.50", twelve characters wide, with the unit right after it.
    // There is no paragraph end, so callers either put a second value line on the same row or end
    // the row with RtfPar.
    RtfAppendValueCell(text, label, "=\\tab ", "%12.2f", value, CString(unit));
}

// The κ lines of the flexural buckling check (angles: about η and ζ).
void KappaLine(CString& text, bool angle, bool aboutY, double value)
{
    // Non-angle sections use the plain Greek label with y or z. Angles build the cell here because
    // the index must stay in the Symbol font to show η or ζ, while the equals sign and the tab go
    // back to Courier.
    if (!angle)
    {
        ValueLine(text, Greek("k", aboutY ? "y" : "z"), value);
        return;
    }
    CString symbol(RtfSymbol);
    symbol += "k";
    Sub(symbol, aboutY ? " h" : " z");
    CString equals(RtfCourier);
    equals += "=";
    equals += RtfTab;
    RtfAppendValueCell(text, symbol, equals.GetString(), "%12.2f", value, CString());
}

// The colour and the " > 1.0"/" < 1.0" tag both come from the same r, so the number and its tag
// agree. The number has three decimals, so a ratio just above 1.0 can print as 1.000 while
// carrying the tag the verdict helpers give it. The colour is left set, and callers restore black.
void RatioNumber(CString& text, double r)
{
    text += RtfVerdictColour(r);
    text += RtfCourierBold;
    Num(text, "%.3f", r);
    text += ByVerdict(r, " > 1.0", " < 1.0");
}

// The verdict sentence of a check, negated in bold when it failed.
void VerdictSentence(CString& text, bool failed, const char* sentence)
{
    // A failed check gets " nicht!" in bold appended to the same positive sentence, for example
    // "Stab erfüllt den Knicknachweis nicht!". Bold is switched off again so that any text after
    // it is normal weight. The colour and the paragraph are left to the caller.
    text += sentence;
    if (failed)
    {
        text += RtfBold;
        text += " nicht";
        text += "!";
        text += RtfBoldOff;
    }
    else
        text += "!";
}

// Opens its own paragraph at stop 284 and colours the sentence by the same r that RatioNumber
// uses, so the ratio line and the verdict always match. It then restores black and ends the
// paragraph, so the caller can go straight on.
void Verdict(CString& text, double r, const char* sentence)
{
    RtfAppendParagraph(text, {284});
    text += RtfVerdictColour(r);
    text += RtfCourierBold;
    text += RtfArialSmallBold;
    text += RtfTab;
    VerdictSentence(text, UtilisationExceeded(r), sentence);
    text += RtfBlack;
    text += RtfPar;
}

// Writes a sub-head inside a check (design forces, design data) on the first tab stop. Of all the
// calls in this file, only the about-z uniaxial flexural variant asks for bold.
void Head(CString& text, const char* head, bool bold = false)
{
    text += bold ? RtfCourierBold : RtfCourier;
    text += RtfTab;
    text += head;
    text += RtfPar;
}

// Writes the check label as its own paragraph, with the code in bold. For example, "Nachweis
// (BK):" is used for flexural buckling and "Nachweis (BDK):" for lateral-torsional buckling.
void CheckHead(CString& text, const char* code)
{
    text += RtfCourier;
    text += RtfTab;
    text += "Nachweis (";
    text += RtfBold;
    text += code;
    text += RtfBoldOff;
    text += "):";
    text += RtfPar;
}

// Writes one force cell, led by a tab and with no paragraph end, so several forces of a check
// share one line. The value is written with "%.2f" and no padding; for example, -12.3 becomes
// "-12.30".
void Force(CString& text, const CString& label, double value, const char* unit)
{
    text += RtfTab;
    text += RtfCourier;
    text += label;
    text += " = ";
    Num(text, "%.2f", value);
    text += unit;
}

// Adds no font switch, so the M takes whatever font is current; Force writes RtfCourier before the
// label.
CString M(const char* index)
{
    CString s("M");
    Sub(s, index);
    return s;
}

// The check title is written in bold Courier, followed by the normative reference in plain
// Courier, on a fresh paragraph with the given tab stops.
void Title(CString& text, const char* bold, const char* reference, std::initializer_list<int> stops)
{
    RtfAppendParagraph(text, stops);
    text += RtfCourierBold;
    text += bold;
    text += RtfCourier;
    text += reference;
    text += RtfPar;
}

// The design force block of a centric compression check: the axial force
// line between the two heads, each part on the given tab stops.
void DesignForceHead(CString& text, std::initializer_list<int> stops, double n)
{
    Head(text, "Bemessungsschnittgrößen:");
    RtfAppendParagraph(text, stops);
    ValueLine(text, CString(RtfCourier) + "N", n, " kN");
    text += RtfPar;
    Head(text, "Bemessungsdaten:");
    // Ends by opening a paragraph on the stops without writing anything into it, so the caller's
    // first design value (N_pl,d) lands on that line.
    RtfAppendParagraph(text, stops);
}

// Title and design forces of a check for biaxial bending.
void BiaxialHead(CString& text, const char* reference, double my, double mz, double q, double n)
{
    // The title and the force line use different tab stops. All four forces share one line, which
    // is ended here, so the caller starts the design data on a new line.
    Title(text, "Zweiachsige Biegung mit oder ohne Normalkraft", reference, {284, 2551, 4536, 6800});
    Head(text, "Bemessungsschnittgrößen:");
    RtfAppendParagraph(text, {284, 2693, 5100, 7229});
    Force(text, M("y"), my, " kNm");
    Force(text, M("z"), mz, " kNm");
    Force(text, "Q", q, " kN");
    Force(text, "N", n, " kN");
    text += RtfPar;
}

// The moment term M/(κ_M·M_pl,d)·k of a lateral-torsional formula about y
// or z; `kappaIndex` is the index of its κ_M.
void LtbMomentTerm(CString& text, bool aboutY, const char* kappaIndex)
{
    // Writes only the formula, with no numbers. For example, (true, "M,y") writes
    // M_y/(κ_M,y·M_pl,y,d)·k_y, and the z form uses the plastic moment index pl,z,d.
    text += "M";
    Sub(text, aboutY ? "y" : "z");
    text += "/";
    text += "(";
    text += Greek("k", kappaIndex);
    text += RtfCourier;
    text += "\\bullet M";
    Sub(text, aboutY ? "pl,y,d" : "pl,z,d");
    text += ")";
    text += "\\bullet k";
    Sub(text, aboutY ? "y" : "z");
}

// The shear of an I section used up its plastic moment about y (Element
// 315): the design keeps M_pl,y,V,d as 0 and counts the check as exceeded.
bool ShearUsedUpMoment(const IQDin18800MR1* result)
{
    // Written as !(x > 0) so that a zero, a negative or a NaN moment all count as used up. For
    // example, 0.0 gives true, -3.2 gives true and 150.0 gives false.
    return !(result->GetMplYVD() > 0);
}

// The red line that says so, in place of the reduced moment.
void UsedUpLine(CString& text)
{
    // Starts with a paragraph end so the message gets its own line below the plastic moment value.
    // It finishes in black Courier, without ending the paragraph, for the lines that follow.
    text += RtfPar;
    text += RtfRed;
    text += RtfCourierBold;
    text += RtfTab;
    text += "M";
    Sub(text, "pl,y,d");
    text += " nach Element(315) durch die Querkraft aufgezehrt!";
    text += RtfBlack;
    text += RtfCourier;
}

// In place of the values and the ratio of a check whose moment the shear
// used up: the reason and the verdict, no number.
void UsedUpRatio(CString& text, double r)
{
    // Takes the place of " = terms = ratio" in the formula line. The colour and the verdict tag
    // still come from r, so the line agrees with the verdict sentence even though no number is
    // printed.
    text += ": ";
    text += RtfVerdictColour(r);
    text += RtfCourierBold;
    text += "M";
    Sub(text, "pl,y,d");
    text += " aufgezehrt";
    text += ByVerdict(r, " > 1.0", " < 1.0");
}

// Tab stops of the six-column design data rows of the flexural centric and uniaxial variants.
const std::initializer_list<int> kSix = {284, 992, 1276, 3686, 4252, 4563};
// Shares the first four stops with kSix and moves the last two for the lateral-torsional rows. The
// flexural biaxial variant spells out these same stops at its own call.
const std::initializer_list<int> kSixLT = {284, 992, 1276, 3686, 4563, 4820};
} // namespace

// --- section ---------------------------------------------------------------------

void CDin18800Protocol::WriteBucklingSection(CString& text, const IQDin18800MR1* result,
                                             const IQDin18800MProp* input, IQMember* member)
{
    // Angle sections first get a red note that only axial forces enter the design; the extra empty
    // paragraph separates the note from the data.
    if (KindOf(member) == CS_KIND_L)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfPar;
        text += RtfBlack;
        text += RtfPar;
    }
    // The order is fixed: general data, flexural buckling, an empty paragraph, then
    // lateral-torsional buckling. Each sub-writer opens its own heading.
    WriteGeneralBucklingData(text, result, input, member);
    WriteFlexuralBucklingCheck(text, result, input, member);
    text += RtfPar;
    WriteLateralTorsionalBuckling(text, result, input, member);
}

// --- general buckling data ---------------------------------------------------------

void CDin18800Protocol::WriteGeneralBucklingData(CString& text, const IQDin18800MR1* result,
                                                 const IQDin18800MProp* input, IQMember* member)
{
    // The input derives l_k,y, l_k,z and l_kd from this member length, so all three buckling
    // lengths follow the same l, printed in metres.
    const double l = member->GetLength();
    // Seven stops: the row label, then symbol, "=" and value for y, then symbol, "=" and value for
    // z, so both axes share one row.
    const std::initializer_list<int> seven = {284, 3402, 4110, 4395, 6237, 7088, 7372};
    // Writes one symbol-value pair on a row. courierBeforeSign resets the font before the sign,
    // which matters when a slenderness symbol can end in the Symbol font, as the non-relative
    // angle labels do.
    auto entry = [&](const CString& symbol, double value, const char* pattern, bool courierBeforeSign) {
        text += RtfTab;
        text += symbol;
        text += RtfTab;
        if (courierBeforeSign)
            text += RtfCourier;
        text += "= ";
        text += RtfTab;
        Num(text, pattern, value);
    };
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += "Allgemeine Knickdaten ";
    text += RtfPar;
    RtfAppendParagraph(text, seven);
    text += RtfCourier;
    text += RtfTab;
    text += "Stablänge";
    text += RtfTab;
    text += RtfCourier;
    text += "l";
    text += RtfTab;
    text += "=";
    text += RtfTab;
    Num(text, "%10.2f", l);
    text += " m";
    text += RtfPar;

    text += RtfCourier;
    text += RtfTab;
    text += "Knicklängen";
    entry(Latin("l", "k,y"), input->GetBucklingLengthY(l), "%10.2f", false);
    text += " m";
    entry(Latin("l", "k,z"), input->GetBucklingLengthZ(l), "%10.2f", false);
    text += " m";
    text += RtfPar;

    // For angles, the slenderness labels use the η and ζ axes, and both values are always shown.
    const bool angle = KindOf(member) == CS_KIND_L;
    // The slenderness block is written only when one of the two axial forces of the result is
    // negative; otherwise the protocol goes straight to the buckling curves.
    if (result->GetBucklingN() < 0.0 || result->GetLtbN() < 0.0)
    {
        // Builds the labels for each section kind. Angles get λ_η and λ_ζ; the relative ones have
        // ",bez" appended in Courier so that only the axis letter is Greek. Other sections get λ_y
        // and λ_z. The number pattern is shared by both cells.
        auto slenderness = [&](const char* label, double vy, double vz, const char* pattern, bool relative) {
            CString sy, sz;
            if (angle)
            {
                sy = CString(RtfSymbol) + "l" + RtfCourier + RtfSymbol;
                sz = sy;
                if (relative)
                {
                    sy += CString(RtfSub) + "h" + RtfCourier + RtfSub + ",bez" + RtfNoSuperSub;
                    sz += CString(RtfSub) + "z" + RtfCourier + RtfSub + ",bez" + RtfNoSuperSub;
                }
                else
                {
                    Sub(sy, "h");
                    Sub(sz, "z");
                }
            }
            else
            {
                sy = CString(RtfSymbol) + "l" + RtfCourier;
                sz = sy;
                Sub(sy, relative ? "y,bez" : "y");
                Sub(sz, relative ? "z,bez" : "z");
            }
            // Outside angles, an axis whose value is below 1e-10 in magnitude is left out. For
            // example, a slenderness of 85.3 about y and 0.0 about z puts only the y cell on the
            // row.
            const bool y = angle || std::fabs(vy) >= 1e-10;
            const bool z = angle || std::fabs(vz) >= 1e-10;
            // When both axes are left out, the whole row is skipped, including its label and its
            // paragraph end.
            if (!y && !z)
                return;
            text += RtfCourier;
            text += RtfTab;
            text += label;
            if (y)
                entry(sy, vy, pattern, true);
            if (z)
                entry(sz, vz, pattern, true);
            text += RtfPar;
        };
        // The absolute slenderness has two decimals; the relative values below use "%11.3f", so
        // 1.2345 shows as 1.234 or 1.235 rather than 1.23.
        slenderness("Schlankheitsgrade", result->GetSlendernessY(), result->GetSlendernessZ(), "%10.2f", false);
        text += RtfCourier;
        RtfAppendParagraph(text, {284});
        // A blue warning appears when either absolute slenderness exceeds 250, for example 251.0
        // about z; exactly 250.0 gives no warning. Nothing else in this file depends on it.
        if (result->GetSlendernessY() > 250.0 || result->GetSlendernessZ() > 250.0)
        {
            text += RtfBlue;
            text += RtfArialSmallBold;
            text += RtfTab;
            text += "Schlankheit des Stabes > 250 ! ";
            text += RtfPar;
            text += RtfBlack;
        }
        // Goes back to the seven stops for λ_a, whose value is written once rather than per axis.
        RtfAppendParagraph(text, seven);
        text += RtfCourier;
        text += RtfTab;
        text += "Bezugsschlankheitsgrad";
        text += RtfTab;
        text += RtfSymbol;
        text += "l";
        text += RtfCourier;
        Sub(text, "a");
        text += RtfTab;
        text += "= ";
        text += RtfTab;
        Num(text, "%10.2f", result->GetLambdaA());
        text += RtfPar;
        slenderness("bez. Schlankheitsgrade", result->GetRelSlendernessY(), result->GetRelSlendernessZ(), "%11.3f",
                    true);
    }

    // Maps a curve's α to its letter by exact comparison: 0.21 to a, 0.34 to b, 0.49 to c and 0.76
    // to d. The leading spaces align the letter under the values. Any other α, even one differing
    // only in the last binary digit, gives nullptr and no cell.
    auto letter = [](double alpha) -> const char* {
        if (alpha == 0.21)
            return "      a";
        if (alpha == 0.34)
            return "      b";
        if (alpha == 0.49)
            return "      c";
        if (alpha == 0.76)
            return "      d";
        return nullptr;
    };
    text += RtfCourier;
    text += RtfTab;
    text += "Knickspannungslinien";
    // Each axis whose α matches adds three tabs and its letter, so α_y = 0.34 and α_z = 0.49 give
    // b then c. An unmatched y value leaves no cell, which moves the z letter into the first
    // column.
    for (double alpha : {input->GetCurveY(), input->GetCurveZ()})
    {
        if (const char* s = letter(alpha))
        {
            text += RtfTab;
            text += RtfTab;
            text += RtfTab;
            text += s;
        }
    }
    text += RtfPar;
    text += RtfCourier;
    text += RtfTab;
    // The same α values are printed again as numbers, so an α with no letter still appears here.
    text += "Abminderungsfaktoren";
    entry(Greek("a", "y"), input->GetCurveY(), "%10.2f", false);
    entry(Greek("a", "z"), input->GetCurveZ(), "%10.2f", false);
    text += RtfPar;
    text += RtfCourier;
    text += RtfTab;
    // The torsional buckling length also comes from the input for the same member length l; the
    // second paragraph end closes the block with a blank line.
    text += "Drillknicklänge";
    entry(Latin("l", "kd"), input->GetBucklingLengthLT(l), "%10.2f", false);
    text += " m";
    text += RtfPar;
    text += RtfPar;
}

// --- flexural buckling ------------------------------------------------------------------

void CDin18800Protocol::WriteFlexuralBucklingCheck(CString& text, const IQDin18800MR1* result,
                                                   const IQDin18800MProp* input, IQMember* member)
{
    text += RtfArialSmallBold;
    text += "Biegeknicknachweis";
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2800, 6200});
    // The switch handles only these codes, each with its own reason line, and returns so that no
    // variant follows. Any other value falls through to the variants below.
    const int reason = FirstOf(result, {45, 24, 25, 23});
    switch (reason)
    {
    case 45:
        CentricOnlyLine(text, true);
        return;
    case 24:
        Head(text, "Biegeknicknachweis ist nicht erforderlich(Zugbeanspruchung)!");
        return;
    // Only this reason line is preceded by an extra empty paragraph.
    case 25:
        text += RtfPar;
        Head(text, "Biegeknicknachweis ist nicht erforderlich(keine Normalkraft vorhanden)!");
        return;
    case 23:
        Head(text, "Biegeknicknachweis ist nicht erforderlich(Zugstab)!");
        return;
    default:
        break;
    }

    // situation selects the moment coefficients β_M from the input. r is the overall utilisation
    // that every verdict sentence of this check uses, whatever the per-axis ratios are.
    const bool angle = KindOf(member) == CS_KIND_L;
    const int situation = result->GetBucklingSituation();
    const double r = result->GetBucklingUtil();

    // Centric compression: N, N_pl,d and κ for each axis, then one ratio line for each axis. The
    // verdict below uses the overall r, not either line's ratio.
    auto centric = [&]() {
        Title(text, "Planmäßig mittiger Druck", " nach Element(304) Gleichung(3)", {284, 992, 2800, 6200});
        DesignForceHead(text, kSix, result->GetBucklingN());
        ValueLine(text, Latin("N", "pl,d"), result->GetNplD(), " kN");
        text += RtfPar;
        RtfAppendParagraph(text, kSix);
        KappaLine(text, angle, true, result->GetKappaY());
        KappaLine(text, angle, false, result->GetKappaZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284, 850, 6200});
        CheckHead(text, "BK");
        auto line = [&](bool aboutY, double ratio) {
            text += RtfTab;
            text += RtfCourier;
            text += "N/(";
            text += RtfSymbol;
            text += "k";
            // For angles, the κ index is η or ζ, kept in the Symbol font; the font goes back to
            // Courier before the rest of the formula.
            if (angle)
            {
                text += RtfSub;
                text += aboutY ? " h" : " z";
                text += RtfCourier;
                text += RtfNoSuperSub;
                text += RtfCourier;
            }
            else
            {
                text += RtfCourier;
                Sub(text, aboutY ? "y" : "z");
            }
            text += "\\bullet N";
            Sub(text, "pl,d");
            text += ") = ";
            RatioNumber(text, ratio);
            text += RtfBlack;
            text += RtfPar;
        };
        line(true, result->GetBucklingUtilY());
        RtfAppendParagraph(text, {284, 650, 6200});
        line(false, result->GetBucklingUtilZ());
        // Verdict colours its own paragraph from r; the RtfBlack after it keeps the following text
        // black.
        Verdict(text, r, "Stab erfüllt den Knicknachweis");
        text += RtfBlack;
    };

    // Bending about one axis with axial force. aboutY picks the axis of the combined formula, and
    // the other axis gets only the axial ratio line. The y moment comes from the buckling record,
    // the z moment from GetRecordMz.
    auto uniaxial = [&](bool aboutY) {
        Title(text, "Einachsige Biegung mit Normalkraft", " nach Element(321) Gleichung(28)", {284, 2551, 4536, 6800});
        Head(text, "Bemessungsschnittgrößen:");
        RtfAppendParagraph(text, {284, 2693, 5100, 7229});
        Force(text, M(aboutY ? "y" : "z"), aboutY ? result->GetBucklingMy() : result->GetRecordMz(), " kNm");
        Force(text, "Q", result->GetBucklingQ(), " kN");
        Force(text, "N", result->GetBucklingN(), " kN");
        text += RtfPar;
        if (aboutY)
        {
            Head(text, "Bemessungsdaten:");
            RtfAppendParagraph(text, kSix);
            // There are three cases for the y plastic moment. If it is used up by shear, the full
            // value is shown with the red note. If shear reduced it by roughly 1% or more, the
            // reduced value is shown with the Element 315 note. Otherwise the full value is shown.
            // With M_pl,y,d = 100, a reduced value of 99 gives 99.99 <= 100, so 99 is shown; 99.5
            // gives 100.495, so 100 is shown.
            const double v = std::fabs(result->GetMplYVD());
            if (ShearUsedUpMoment(result))
            {
                ValueLine(text, Latin("M", "pl,y,d"), result->GetMplYD(), " kNm");
                UsedUpLine(text);
            }
            else if (v + v / 100.0 <= std::fabs(result->GetMplYD()))
            {
                text += RtfTab;
                text += RtfCourier;
                text += "M";
                Sub(text, "pl,y,d");
                text += RtfTab;
                text += "=";
                text += RtfTab;
                // Printed with its sign, while the comparison above used its magnitude.
                Num(text, "%12.2f", result->GetMplYVD());
                text += " kNm  nach Element(315) ";
            }
            else
                ValueLine(text, Latin("M", "pl,y,d"), result->GetMplYD(), " kNm");
        }
        else
        {
            // About z, the paragraph is set before the head and the head is bold. Only M_pl,z,d is
            // shown, with no shear reduction.
            RtfAppendParagraph(text, kSix);
            Head(text, "Bemessungsdaten:", true);
            ValueLine(text, Latin("M", "pl,z,d"), result->GetMplZD(), " kNm");
        }
        text += RtfPar;
        ValueLine(text, Latin("N", "pl,d"), result->GetNplD(), " kN");
        text += RtfPar;
        RtfAppendParagraph(text, kSix);
        // β_M about y is the first moment coefficient of the situation, and about z the second.
        ValueLine(text, Greek("a", aboutY ? "pl,y" : "pl,z"), aboutY ? result->GetAlphaPlY() : result->GetAlphaPlZ());
        text += RtfPar;
        ValueLine(text, Greek("b", aboutY ? "M,y" : "M,z"),
                  aboutY ? input->GetMomentCoeff1(situation) : input->GetMomentCoeff2(situation));
        text += " (Tab. 11, Spalte 3)";
        text += RtfPar;
        // Both κ lines are written with angle false. This is consistent because angles never reach
        // this variant: the callback below sends them to the centric block.
        KappaLine(text, false, true, result->GetKappaY());
        KappaLine(text, false, false, result->GetKappaZ());
        text += RtfPar;
        ValueLine(text, Latin("a", aboutY ? "y" : "z"), aboutY ? result->GetBucklingAY() : result->GetBucklingAZ());
        text += RtfPar;
        ValueLine(text, Latin("k", aboutY ? "y" : "z"), aboutY ? result->GetBucklingKY() : result->GetBucklingKZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284, 650, 6200});
        CheckHead(text, "BK");
        // a is the axis of the combined check and b the other axis. With aboutY false, the
        // combined formula is about z and the axial-only line is about y.
        const char* a = aboutY ? "y" : "z";
        const char* b = aboutY ? "z" : "y";
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += RtfSymbol;
        text += "k";
        text += RtfCourier;
        Sub(text, a);
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ")+(M";
        Sub(text, a);
        text += "/";
        text += "M";
        Sub(text, aboutY ? "pl,y,d" : "pl,z,d");
        text += ")";
        text += "\\bullet k";
        Sub(text, a);
        // When shear used up M_pl,y,d, the y formula carries the reason in place of its numbers;
        // the z formula never does.
        if (aboutY && ShearUsedUpMoment(result))
            UsedUpRatio(text, result->GetBucklingUtilY());
        else
        {
            text += " = ";
            // The two terms and the total are read from the result, not summed here. After
            // rounding to three decimals they can disagree by 0.001; for example, 0.4124 and
            // 0.3854 show as 0.412 + 0.385 = 0.798.
            Num(text, "%.3f", aboutY ? result->GetBucklingTermNY() : result->GetBucklingTermNZ());
            text += " + ";
            Num(text, "%.3f", aboutY ? result->GetBucklingTermMy() : result->GetBucklingTermMz());
            text += " = ";
            RatioNumber(text, aboutY ? result->GetBucklingUtilY() : result->GetBucklingUtilZ());
        }
        text += RtfBlack;
        text += RtfPar;
        RtfAppendParagraph(text, {284, 850, 6200});
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += RtfSymbol;
        text += "k";
        text += RtfCourier;
        Sub(text, b);
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ") = ";
        // This line shows the axial-only ratio about the other axis, read as that axis's
        // utilisation from the result.
        RatioNumber(text, aboutY ? result->GetBucklingUtilZ() : result->GetBucklingUtilY());
        text += RtfBlack;
        text += RtfPar;
        Verdict(text, r, "Stab erfüllt den Biegeknicknachweis");
        text += RtfBlack;
    };

    // Biaxial bending with axial force, under the same Element 321 reference. Both plastic moments
    // and the α_pl, β_M, κ, a and k values appear in pairs on shared rows.
    auto biaxial = [&]() {
        BiaxialHead(text, " nach Element(321) Gleichung(28)", result->GetBucklingMy(), result->GetRecordMz(),
                    result->GetBucklingQ(), result->GetBucklingN());
        RtfAppendParagraph(text, {284, 992, 1276, 3686, 4563, 4820});
        Head(text, "Bemessungsdaten:");
        ValueLine(text, Latin("M", "pl,y,d"), result->GetMplYD(), " kNm");
        ValueLine(text, Latin("M", "pl,z,d"), result->GetMplZD(), " kNm");
        // The used-up test looks at the y moment only, but its note stands after both plastic
        // moments.
        if (ShearUsedUpMoment(result))
            UsedUpLine(text);
        text += RtfPar;
        ValueLine(text, Latin("N", "pl,d"), result->GetNplD(), " kN");
        text += RtfPar;
        ValueLine(text, Greek("a", "pl,y"), result->GetAlphaPlY());
        ValueLine(text, Greek("a", "pl,z"), result->GetAlphaPlZ());
        text += RtfPar;
        ValueLine(text, Greek("b", "M,y"), input->GetMomentCoeff1(situation));
        ValueLine(text, Greek("b", "M,z"), input->GetMomentCoeff2(situation));
        text += " (Tab. 11, Spalte 3)";
        text += RtfPar;
        KappaLine(text, false, true, result->GetKappaY());
        KappaLine(text, false, false, result->GetKappaZ());
        text += RtfPar;
        ValueLine(text, Latin("a", "y"), result->GetBucklingAY());
        ValueLine(text, Latin("a", "z"), result->GetBucklingAZ());
        text += RtfPar;
        ValueLine(text, Latin("k", "y"), result->GetBucklingKY());
        ValueLine(text, Latin("k", "z"), result->GetBucklingKZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284, 650, 6200});
        CheckHead(text, "BK");
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += RtfSymbol;
        text += "k";
        text += RtfCourier;
        // The κ of the N term gets an empty index, unlike the per-axis κ of the uniaxial formula.
        Sub(text, "");
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ")+";
        text += "(M";
        Sub(text, "y");
        text += "/";
        text += "M";
        Sub(text, "pl,y,d");
        text += ")";
        text += "\\bullet k";
        Sub(text, "y");
        text += "+(M";
        Sub(text, "z");
        text += "/";
        text += "M";
        Sub(text, "pl,z,d");
        text += ")";
        text += "\\bullet k";
        Sub(text, "z");
        // When M_pl,y,d is used up, the whole biaxial line shows only the reason and the verdict
        // tag of r.
        if (ShearUsedUpMoment(result))
            UsedUpRatio(text, r);
        else
        {
            text += "=";
            // The axial term reuses the y-axis N term of the result.
            Num(text, "%.3f", result->GetBucklingTermNY());
            text += "+";
            Num(text, "%.3f", result->GetBucklingTermMy());
            text += "+";
            Num(text, "%.3f", result->GetBucklingTermMz());
            text += " = ";
            RatioNumber(text, r);
        }
        text += RtfPar;
        // The sentence is written here without Verdict, so it stays in the formula's paragraph
        // format and keeps the colour left by RatioNumber or UsedUpRatio; black is restored only
        // after it.
        text += RtfArialSmallBold;
        text += RtfTab;
        VerdictSentence(text, UtilisationExceeded(r), "Stab erfüllt den Biegeknicknachweis");
        text += RtfBlack;
        text += RtfBlack;
        text += RtfBlack;
        text += RtfPar;
    };

    // Code 30 writes the centric block, 31 and 32 the uniaxial block about y and about z, and 33
    // the biaxial block; any other code writes nothing. For angles, the callback writes the
    // centric block whatever the code and returns false.
    ForEachMessage(result, [&](int code) {
        if (angle)
        {
            centric();
            return false;
        }
        switch (code)
        {
        case 30:
            centric();
            break;
        case 31:
            uniaxial(true);
            break;
        case 32:
            uniaxial(false);
            break;
        case 33:
            biaxial();
            break;
        default:
            break;
        }
        return true;
    });
}

// --- lateral-torsional and torsional buckling -------------------------------------------------

void CDin18800Protocol::WriteLateralTorsionalBuckling(CString& text, const IQDin18800MR1* result,
                                                      const IQDin18800MProp* input, IQMember* member)
{
    text += RtfArialSmallBold;
    text += "Biegedrillknicknachweis";
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2800, 6200});
    // This check has its own code list, with 45 first. Each listed code writes one line and
    // returns before any variant.
    switch (FirstOf(result, {45, 23, 44, 35}))
    {
    case 45:
        CentricOnlyLine(text, true);
        return;
    case 23:
        Head(text, "Biegedrillknicknachweis ist nicht erforderlich(Zugstab)!");
        return;
    case 44:
        Head(text, "Kein Biegedrillknicknachweis nach Element(303) erforderlich!");
        return;
    case 35:
        Head(text, "Nachweis(BDK) in der Norm (Abschnitt 3.4.3 und 3.5.2) nicht geregelt!");
        return;
    default:
        break;
    }

    // The start cross-section supplies the height for z_p and the rotation angle, and the section
    // kind decides the angle and I-section handling below.
    const CCrossSection* cs = member->GetStartCrossSection();
    const int kind = KindOf(member);
    const int situation = result->GetLtbSituation();
    const double r = result->GetLtbUtil();
    const double pi = std::acos(-1.0);

    // The load point z_p is the input's factor times the section height; for example, 0.5 and 30.0
    // give 15.00. It is written with no unit.
    auto loadPoint = [&]() {
        text += RtfTab;
        text += "z";
        text += RtfCourier;
        Sub(text, "p");
        text += RtfTab;
        text += "=";
        text += RtfTab;
        Num(text, "%12.2f", input->GetLoadPoint() * cs->GetH());
        text += RtfPar;
    };
    auto rotatedFor = [&](bool aboutY) {
        if (kind != CS_KIND_I)
            return false;
        const double a = cs->GetAngle();
        return aboutY ? (a == 0.0 || a == pi) : (a == pi * 0.5 || a == pi * 1.5);
    };
    // Every ratio line of this check prints the overall utilisation r, not a per-axis value.
    auto ratioLine = [&]() {
        RatioNumber(text, r);
        text += RtfBlack;
        text += RtfPar;
    };
    auto nplLine = [&]() { ValueLine(text, Latin("N", "pl,d"), result->GetNplD(), " kN"); };
    // κ is written with no index and holds the lateral-torsional reduction factor of the record.
    auto kappaLT = [&]() {
        CString label(RtfSymbol);
        label += "k";
        label += RtfCourier;
        ValueLine(text, label, result->GetLtbKappa());
    };
    // The moment of a variant about z is the lateral-torsional record's own.
    const double mz = result->GetLtbMz();

    // Bending without axial force writes the moment and shear, then M_pl,d, α_pl, β_M (third or
    // fourth coefficient), ζ (sixth or seventh), M_Ki, λ_M,bez and κ_M. The check line is
    // M/(κ_M·M_pl,d) = r.
    auto bending = [&](bool aboutY) {
        Title(text, "Einachsige Biegung ohne Normalkraft", " nach Element(311) Gleichung(16)", {284, 2551, 4536, 6800});
        RtfAppendParagraph(text, {284, 2693, 5100, 7229});
        Head(text, "Bemessungsschnittgrößen:");
        Force(text, M(aboutY ? "y" : "z"), aboutY ? result->GetLtbMy() : mz, " kNm");
        Force(text, "Q", result->GetLtbQ(), " kN");
        RtfAppendParagraph(text, kSixLT);
        text += RtfPar;
        Head(text, "Bemessungsdaten:");
        ValueLine(text, Latin("M", aboutY ? "pl,y,d" : "pl,z,d"),
                  aboutY ? result->GetLtbMplYD() : result->GetLtbMplZD(), " kNm");
        text += RtfPar;
        RtfAppendParagraph(text, kSixLT);
        ValueLine(text, Greek("a", aboutY ? "pl,y" : "pl,z"),
                  aboutY ? result->GetLtbAlphaPlY() : result->GetLtbAlphaPlZ());
        text += RtfPar;
        ValueLine(text, Greek("b", aboutY ? "M,y" : "M,z"),
                  aboutY ? input->GetMomentCoeff3(situation) : input->GetMomentCoeff4(situation));
        text += " (Tab. 11, Spalte 3)";
        text += RtfPar;
        ValueLine(text, Greek("z", aboutY ? "y" : "z"),
                  aboutY ? input->GetMomentCoeff6(situation) : input->GetMomentCoeff7(situation));
        text += " (Tab. 10)";
        text += RtfPar;
        if (rotatedFor(aboutY))
            loadPoint();
        ValueLine(text, Latin("M", aboutY ? "Ki,y" : "Ki,z"), aboutY ? result->GetMkiY() : result->GetMkiZ(), " kNm");
        text += RtfPar;
        ValueLine(text, Greek("l", aboutY ? "M,y,bez" : "M,z,bez"),
                  aboutY ? result->GetRelSlendernessMY() : result->GetRelSlendernessMZ());
        text += RtfPar;
        ValueLine(text, Greek("k", aboutY ? "M,y" : "M,z"), aboutY ? result->GetKappaMY() : result->GetKappaMZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        CheckHead(text, "BDK");
        text += RtfTab;
        text += "M";
        Sub(text, aboutY ? "y" : "z");
        text += "/";
        text += "(";
        // The κ index is plain M about y, but M,z about z.
        text += Greek("k", aboutY ? "M" : "M,z");
        text += RtfCourier;
        text += "\\bullet M";
        Sub(text, aboutY ? "pl,y,d" : "pl,z,d");
        text += ")";
        text += " = ";
        ratioLine();
        Verdict(text, r, "Stab erfüllt den Biegedrillknicknachweis");
        text += RtfBlack;
    };

    // Bending with axial force adds N, N_pl,d, the λ_d, λ_bez,d and κ_d values of the Vi getters
    // and the record's κ to the bending list. Its check line is N/(κ·N_pl,d) plus the moment term.
    auto bendingAxial = [&](bool aboutY) {
        Title(text, "Einachsige Biegung mit Normalkraft", " nach Element(320) Gleichung(27)", {284, 2551, 4536, 6800});
        Head(text, "Bemessungsschnittgrößen:");
        RtfAppendParagraph(text, {284, 2693, 5100, 7229});
        Force(text, M(aboutY ? "y" : "z"), aboutY ? result->GetLtbMy() : mz, " kNm");
        Force(text, "Q", result->GetLtbQ(), " kN");
        Force(text, "N", result->GetLtbN(), " kN");
        text += RtfPar;
        RtfAppendParagraph(text, kSixLT);
        Head(text, "Bemessungsdaten:");
        ValueLine(text, Latin("M", aboutY ? "pl,y,d" : "pl,z,d"),
                  aboutY ? result->GetLtbMplYD() : result->GetLtbMplZD(), " kNm");
        text += RtfPar;
        nplLine();
        text += RtfPar;
        RtfAppendParagraph(text, kSixLT);
        ValueLine(text, Greek("a", aboutY ? "pl,y" : "pl,z"),
                  aboutY ? result->GetLtbAlphaPlY() : result->GetLtbAlphaPlZ());
        text += RtfPar;
        ValueLine(text, Greek("b", aboutY ? "M,y" : "M,z"),
                  aboutY ? input->GetMomentCoeff3(situation) : input->GetMomentCoeff4(situation));
        text += " (Tab. 11, Spalte 3)";
        text += RtfPar;
        ValueLine(text, Greek("l", "d"), result->GetSlendernessVi());
        text += RtfPar;
        ValueLine(text, Greek("l", "bez,d"), result->GetRelSlendernessVi());
        text += RtfPar;
        ValueLine(text, Greek("k", "d"), result->GetKappaVi());
        text += RtfPar;
        kappaLT();
        text += RtfPar;
        ValueLine(text, Latin("a", aboutY ? "y" : "z"), aboutY ? result->GetLtbAY() : result->GetLtbAZ());
        text += RtfPar;
        ValueLine(text, Latin("k", aboutY ? "y" : "z"), aboutY ? result->GetLtbKY() : result->GetLtbKZ());
        text += RtfPar;
        ValueLine(text, Greek("z", aboutY ? "y" : "z"),
                  aboutY ? input->GetMomentCoeff6(situation) : input->GetMomentCoeff7(situation));
        // Only the y variant labels ζ with table 10.
        if (aboutY)
            text += " (Tab. 10)";
        text += RtfPar;
        if (rotatedFor(aboutY))
            loadPoint();
        ValueLine(text, Latin("M", aboutY ? "Ki,y" : "Ki,z"), aboutY ? result->GetMkiY() : result->GetMkiZ(), " kNm");
        text += RtfPar;
        ValueLine(text, Greek("l", aboutY ? "M,y,bez" : "M,z,bez"),
                  aboutY ? result->GetRelSlendernessMY() : result->GetRelSlendernessMZ());
        text += RtfPar;
        ValueLine(text, Greek("k", aboutY ? "M,y" : "M,z"), aboutY ? result->GetKappaMY() : result->GetKappaMZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284, 650, 6200});
        CheckHead(text, "BDK");
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += Greek("k", "");
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ")+";
        // About y, the κ_M index is M,y; about z it is plain M.
        LtbMomentTerm(text, aboutY, aboutY ? "M,y" : "M");
        text += " = ";
        Num(text, "%.3f", result->GetLtbTermN());
        text += " + ";
        Num(text, "%.3f", aboutY ? result->GetLtbTermMy() : result->GetLtbTermMz());
        text += " = ";
        ratioLine();
        Verdict(text, r, "Stab erfüllt den Biegedrillknicknachweis");
        text += RtfBlack;
    };

    auto biaxial = [&]() {
        BiaxialHead(text, " nach Element(323) Gleichung(30)", result->GetLtbMy(), result->GetLtbMz(),
                    result->GetLtbQ(), result->GetLtbN());
        Head(text, "Bemessungsdaten:");
        RtfAppendParagraph(text, kSixLT);
        ValueLine(text, Latin("M", "pl,y,d"), result->GetLtbMplYD(), " kNm");
        ValueLine(text, Latin("M", "pl,z,d"), result->GetLtbMplZD(), " kNm");
        text += RtfPar;
        nplLine();
        text += RtfPar;
        ValueLine(text, Greek("a", "pl,y"), result->GetLtbAlphaPlY());
        ValueLine(text, Greek("a", "pl,z"), result->GetLtbAlphaPlZ());
        text += RtfPar;
        ValueLine(text, Greek("b", "M,y"), input->GetMomentCoeff3(situation));
        ValueLine(text, Greek("b", "M,z"), input->GetMomentCoeff4(situation));
        text += " (Tab. 11, Spalte 3)";
        text += RtfPar;
        ValueLine(text, Greek("l", "d"), result->GetSlendernessVi());
        text += RtfPar;
        ValueLine(text, Greek("l", "bez,d"), result->GetRelSlendernessVi());
        text += RtfPar;
        ValueLine(text, Greek("k", "d"), result->GetKappaVi());
        text += RtfPar;
        kappaLT();
        text += RtfPar;
        ValueLine(text, Latin("a", "y"), result->GetLtbAY());
        ValueLine(text, Latin("a", "z"), result->GetLtbAZ());
        text += RtfPar;
        ValueLine(text, Latin("k", "y"), result->GetLtbKY());
        ValueLine(text, Latin("k", "z"), result->GetLtbKZ());
        text += RtfPar;
        ValueLine(text, Greek("z", "y"), input->GetMomentCoeff6(situation));
        ValueLine(text, Greek("z", "z"), input->GetMomentCoeff7(situation));
        text += " (Tab. 10)";
        text += RtfPar;
        if (kind == CS_KIND_I)
            loadPoint();
        ValueLine(text, Latin("M", "Ki,y"), result->GetMkiY(), " kNm");
        ValueLine(text, Latin("M", "Ki,z"), result->GetMkiZ(), " kNm");
        text += RtfPar;
        ValueLine(text, Greek("l", "M,y,bez"), result->GetRelSlendernessMY());
        ValueLine(text, Greek("l", "M,z,bez"), result->GetRelSlendernessMZ());
        text += RtfPar;
        ValueLine(text, Greek("k", "M,y"), result->GetKappaMY());
        ValueLine(text, Greek("k", "M,z"), result->GetKappaMZ());
        text += RtfPar;
        RtfAppendParagraph(text, {284, 650, 6200});
        CheckHead(text, "BDK");
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += Greek("k", "");
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ")+";
        // Writes both moment terms joined by "+", giving N/(κ·N_pl,d)+M_y/(…)·k_y+M_z/(…)·k_z.
        for (int axis = 0; axis < 2; ++axis)
        {
            const bool y = axis == 0;
            if (!y)
                text += "+";
            LtbMomentTerm(text, y, y ? "M,y" : "M,z");
        }
        text += "=";
        Num(text, "%.3f", result->GetLtbTermN());
        text += "+";
        Num(text, "%.3f", result->GetLtbTermMy());
        text += "+";
        Num(text, "%.3f", result->GetLtbTermMz());
        text += "=";
        ratioLine();
        Verdict(text, r, "Stab erfüllt den Biegedrillknicknachweis");
        text += RtfBlack;
        RtfAppendParagraph(text, {284});
    };

    // Torsional buckling under centric compression writes N, N_pl,d, λ_d, λ_bez,d and κ, then
    // N/(κ·N_pl,d) = r.
    auto torsional = [&]() {
        Title(text, "Planmäßig mittiger Druck", " nach Element(306) ", {284, 992, 2800, 6200});
        DesignForceHead(text, kSixLT, result->GetLtbN());
        nplLine();
        text += RtfPar;
        RtfAppendParagraph(text, kSixLT);
        ValueLine(text, Greek("l", "d"), result->GetSlendernessVi());
        text += RtfPar;
        ValueLine(text, Greek("l", "bez,d"), result->GetRelSlendernessVi());
        text += RtfPar;
        kappaLT();
        text += RtfPar;
        RtfAppendParagraph(text, {284, 850, 6200});
        CheckHead(text, "BDK");
        text += RtfTab;
        text += RtfCourier;
        text += "N/(";
        text += Greek("k", "");
        text += "\\bullet N";
        Sub(text, "pl,d");
        text += ") = ";
        ratioLine();
        RtfAppendParagraph(text, {284});
        // The verdict is written inline after a paragraph at stop 284 rather than through Verdict;
        // its colour still comes from r.
        text += RtfVerdictColour(r);
        text += RtfArialSmallBold;
        text += RtfTab;
        VerdictSentence(text, UtilisationExceeded(r), "Stab erfüllt den Drillknicknachweis");
        text += RtfBlack;
        text += RtfPar;
        text += RtfBlack;
    };

    // Code 38 writes the torsional block; 40 and 39 bending with axial force about y and z; 41 the
    // biaxial block; 42 and 43 bending alone about y and z. Other codes write nothing. Angle
    // sections write only the torsional block, and the callback returns false for them.
    ForEachMessage(result, [&](int code) {
        if (kind == CS_KIND_L)
        {
            torsional();
            return false;
        }
        switch (code)
        {
        case 38:
            torsional();
            break;
        case 40:
            bendingAxial(true);
            break;
        case 39:
            bendingAxial(false);
            break;
        case 41:
            biaxial();
            break;
        case 43:
            bending(false);
            break;
        case 42:
            bending(true);
            break;
        default:
            break;
        }
        return true;
    });
}

// --- short buckling table ----------------------------------------------------------------

void CDin18800Protocol::WriteShortBucklingTable(CString& text, const IQDin18800MR1* result, IQMember* member)
{
    // The two table entries differ only in the group flag, which marks the governing force cell in
    // bold.
    WriteShortBuckling(text, result, member, false);
}

void CDin18800Protocol::WriteShortGroupBucklingTable(CString& text, const IQDin18800MR1* result, IQMember* member)
{
    WriteShortBuckling(text, result, member, true);
}

void CDin18800Protocol::WriteShortBuckling(CString& text, const IQDin18800MR1* result, IQMember* member, bool group)
{
    // An angle section with message 45 writes no buckling rows at all, neither flexural nor
    // lateral-torsional.
    const bool angle = KindOf(member) == CS_KIND_L;
    if (angle && result->HasMessage(45))
        return;
    // Every force row and ratio cell shares these stops, so the columns line up.
    const std::initializer_list<int> rowStops = {284, 1276, 2126, 3544, 4820, 6096, 7796, 8788};

    // s is the record's situation. Angles show only the axial force through AngleForceCells. In
    // the group table, the marked cell is bold, black for situations up to 2 and blue above: s = 4
    // marks Q in blue, and s = 0 marks N in black. M_z is never marked, and s outside 0 to 5 marks
    // nothing.
    auto forces = [&](int s, double my, double mz, double q, double n) {
        RtfAppendParagraph(text, rowStops);
        if (angle)
        {
            text += RtfTab;
            AngleForceCells(text, n);
            return;
        }
        auto cell = [&](const char* pattern, double v, bool marked) {
            if (group && marked)
            {
                text += s <= 2 ? RtfCourierBoldBlack : RtfCourierBoldBlue;
                Num(text, pattern, v);
                text += RtfBoldOff;
                text += RtfBlack;
            }
            else
            {
                text += RtfCourier;
                Num(text, pattern, v);
            }
        };
        text += RtfTab;
        text += RtfTab;
        cell("%10.2f", my, s == 2 || s == 5);
        text += RtfTab;
        text += RtfCourier;
        Num(text, "%10.2f", mz);
        text += RtfTab;
        cell("%9.2f", q, s == 1 || s == 4);
        text += RtfTab;
        cell("%10.2f", n, s == 0 || s == 3);
    };
    // The ratio goes on a paragraph with the row stops, coloured by its verdict and printed with
    // "%5.3f", so 0.87654 shows as 0.877. Colour and bold are reset after it.
    auto ratio = [&](double r) {
        RtfAppendParagraph(text, rowStops);
        text += RtfTab;
        text += RtfVerdictColour(r);
        text += RtfCourierBold;
        Num(text, "%5.3f", r);
        text += RtfBlack;
        text += RtfBoldOff;
        text += RtfCourier;
        text += RtfBlack;
    };
    // Flexural rows use the buckling record's M_y, Q and N together with the record's M_z, as the
    // long protocol does.
    auto bkRow = [&](const char* label, double r) {
        text += RtfTab;
        text += RtfCourierBold;
        text += label;
        text += RtfBoldOff;
        forces(result->GetBucklingSituation(), result->GetBucklingMy(), result->GetRecordMz(),
               result->GetBucklingQ(), result->GetBucklingN());
        ratio(r);
    };
    // Each note begins on a new paragraph; end decides whether a paragraph end follows, and each
    // call site chooses it.
    auto note = [&](const char* message, bool end) {
        text += RtfPar;
        text += RtfCourier;
        text += RtfTab;
        text += message;
        if (end)
            text += RtfPar;
    };

    // Flexural buckling rows.
    switch (FirstOf(result, {24, 25, 23, 45}))
    {
    // The order differs from the long protocol: 45 is looked for last, and here it writes no note.
    case 24:
        note("Biegeknicknachweis ist nicht erforderlich(Zugbeanspruchung)!", true);
        break;
    case 25:
        note("Biegeknicknachweis ist nicht erforderlich(keine Normalkraft vorhanden)!", true);
        break;
    case 23:
        note("Biegeknicknachweis ist nicht erforderlich(Zugstab)!", false);
        break;
    case 45:
        break;
    default:
        // Codes 30 to 32 give two rows, about y and about z, each with its own utilisation. Code
        // 33 gives one BKYZ row with the overall utilisation. Only an angle under code 30 gets the
        // η and ζ labels.
        ForEachMessage(result, [&](int code) {
            RtfAppendParagraph(text, rowStops);
            if (code == 30 || code == 31 || code == 32)
            {
                const bool greekLabels = code == 30 && angle;
                bkRow(greekLabels ? "BKEta" : "BKY", result->GetBucklingUtilY());
                text += RtfPar;
                bkRow(greekLabels ? "BKZeta" : "BKZ", result->GetBucklingUtilZ());
            }
            else if (code == 33)
                bkRow("BKYZ", result->GetBucklingUtil());
            return true;
        });
        break;
    }

    // Lateral-torsional row.
    const double rb = result->GetBucklingUtil();
    switch (FirstOf(result, {44, 35, 23, 45}))
    {
    case 44:
        if (rb != 0.0)
            text += RtfPar;
        note("Kein Biegedrillknicknachweis nach Element(303) erforderlich!", false);
        return;
    case 35:
        if (rb != 0.0)
            text += RtfPar;
        note("Nachweis(BDK) in der Norm (Abschnitt 3.4.3 und 3.5.2) nicht geregelt!", false);
        return;
    case 23:
        if (std::fabs(rb) > 1e-10)
            text += RtfPar;
        note("Biegedrillknicknachweis ist nicht erforderlich(Zugstab)!", true);
        return;
    case 45:
        return;
    default:
        break;
    }
    // The lateral-torsional rows start on their own paragraph. Only codes 38 to 43 write a BDK
    // row, each with the same record forces and utilisation, so a second such code would write the
    // same row again.
    text += RtfPar;
    ForEachMessage(result, [&](int code) {
        if (code < 38 || code > 43)
            return true;
        text += RtfTab;
        text += RtfCourierBold;
        text += "BDK";
        text += RtfBoldOff;
        // The row shows the moments of the lateral-torsional check itself.
        forces(result->GetLtbSituation(), result->GetLtbMy(), result->GetLtbMz(), result->GetLtbQ(),
               result->GetLtbN());
        ratio(result->GetLtbUtil());
        return true;
    });
}

// Serviceability, plate slenderness and stress sections of the DIN 18800
// protocol, long and short.

#include "design/din18800/Din18800Protocol.h"

#include "design/din18800/Din18800ProtocolParts.h"
#include "model/CrossSection.h"
#include "model/IQDin18800MProp.h"
#include "model/IQMember.h"

#include <cfloat>
#include <cmath>

using namespace din18800protocol;

namespace
{
// The serviceability check was made when its code is in the list.
bool SlsMade(const IQDin18800MR1* result)
{
    // Either code counts as proof that the serviceability check ran; which of the two is present
    // is not examined here.
    return result->HasMessage(1) || result->HasMessage(2);
}

// L_ref / w as a denominator, or false when it cannot be formed (no
// deflection, no reference length).
bool Denominator(double lRef, double w, double& n)
{
    // Written as a negated comparison so that a NaN deflection or NaN length also fails. A
    // negative deflection of at least DBL_EPSILON passes and gives a negative denominator.
    // Example: lRef 6.0 and w 0.02 give n = 300, printed as "L/300".
    if (!(std::fabs(w) >= DBL_EPSILON) || !(lRef > 0.0))
        return false;
    // n is assigned before the finiteness test, so after a false return it may hold a non-finite
    // value; callers print n only on a true return.
    n = lRef / w;
    // Rejects an overflowing quotient so that no "inf" is printed after "L/".
    return std::isfinite(n);
}

// The b/t value of the web on its own line; the tab stops leave room for
// the limit unless there is none.
void WebSlendernessValue(CString& text, double bt, bool fulfilled, bool noLimit)
{
    // Only a fulfilled value switches the font before the paragraph settings; otherwise the
    // paragraph starts in whatever font is active.
    if (fulfilled)
        text += RtfCourier;
    // Without a limit the third tab stop moves from 850 to 1800, because no limit column follows
    // the value.
    if (noLimit)
        RtfAppendParagraph(text, {284, 708, 1800, 5100, 5600});
    else
        RtfAppendParagraph(text, {284, 708, 850, 5100, 5600});
    text += RtfCourier;
    text += RtfTab;
    text += "b/t";
    text += RtfTab;
    text += "= ";
    // Two decimals, so 42.857 prints as "42.86". The line is left open, and the caller appends the
    // standard reference and the paragraph end.
    Num(text, "%.2f", bt);
}

// One deflection term: label, "L/" with the denominator (" ... " when it
// cannot be formed) and the deflection in m.
void DeflectionTerm(CString& text, const char* label, double lRef, double w)
{
    // n is only printed when Denominator succeeds, so the initial 0.0 never reaches the text.
    double n = 0.0;
    text += RtfTab;
    text += RtfCourier;
    text += label;
    text += " = ";
    text += RtfCourier;
    text += "L/";
    // Example: lRef 6.0 and w 0.024 give "L/250 = 0.0240 m". With w = 0 the term reads "L/ ... =
    // 0.0000 m".
    if (Denominator(lRef, w, n))
        Num(text, "%.0f", n);
    else
    {
        text += RtfCourier;
        text += " ... ";
    }
    text += " = ";
    // The deflection itself is always printed with four decimals, even when the denominator could
    // not be formed.
    Num(text, "%.4f", w);
    text += RtfCourier;
    text += " m ";
}
} // namespace

// --- serviceability ---------------------------------------------------------------

void CDin18800Protocol::WriteServiceabilityCheck(CString& text, const IQDin18800MR1* result,
                                                 const IQDin18800MProp* input, IQMember* member)
{
    // Members of kind CS_KIND_L get a red notice that only axial forces enter the design. It comes
    // before the data block and the check.
    if (KindOf(member) == CS_KIND_L)
    {
        text += RtfPar;
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfPar;
        text += RtfBlack;
    }
    // The data block and then the deflection check append to the same text in this order. The
    // check starts its own heading paragraph.
    WriteServiceabilityData(text, result, input, member);
    WriteDeflectionCheck(text, result, input, member);
}

// The result is not read here. The block lists the reference length, its ratio and the load safety
// factor.
void CDin18800Protocol::WriteServiceabilityData(CString& text, const IQDin18800MR1*, const IQDin18800MProp* input,
                                                IQMember* member)
{
    text += RtfPar;
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += "Allgemeine Daten für den Gebrauchstauglichkeitsnachweis ";
    text += RtfPar;
    RtfAppendParagraph(text, {284, 3402, 4110, 4395, 6237, 7088, 7372});
    // Each row goes through RtfAppendValueRow: label, symbol, an equals sign with tab, the value
    // in %10.2f and the unit, then a paragraph end.
    auto line = [&](const char* label, const char* symbol, double value, const char* unit) {
        text += RtfCourier;
        RtfAppendValueRow(text, nullptr, label, CString(symbol), "=\\tab ", "%10.2f", value, CString(unit));
        text += RtfPar;
    };
    // The ratio is read once. The reference length is the ratio times the member length, so 0.5
    // and 8.0 m print as 4.00 m.
    const double betaL = input->GetRefLengthRatio();
    line("Referenzlänge", "\\f3 \\fs20\\b0 L", betaL * member->GetLength(), " m");
    // The symbols carry their own RTF font, size and subscript control words, so the font changes
    // inside the value row.
    line("Referenzlängenbeiwert", "\\f1 \\fs20\\b0 b\\f3 \\fs20\\b0 \\sub L\\nosupersub ", betaL, "");
    line("Lastsicherheit", "\\f1 \\fs20\\b0 g\\f3 \\fs20\\b0 ", input->GetLoadSafety(), "");
}

void CDin18800Protocol::WriteDeflectionCheck(CString& text, const IQDin18800MR1* result,
                                             const IQDin18800MProp* input, IQMember* member)
{
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Gebrauchstauglichkeitsnachweis (SLS) ";
    text += RtfPar;
    text += RtfCourier;
    RtfAppendParagraph(text, {284, 2693, 4544, 7229});
    text += RtfCourier;
    if (!SlsMade(result))
    {
        // No deflection was checked (the design ended before it): say so
        // instead of showing the reset values with a green verdict.
        text += RtfBlue;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += "Gebrauchstauglichkeitsnachweis wurde nicht geführt! ";
        text += RtfBlack;
        return;
    }
    // Formed exactly as in the data block, so the L in "L/n" matches the printed reference length.
    const double lRef = input->GetRefLengthRatio() * member->GetLength();
    const double w = result->GetSlsDeflection();
    const double wAdm = result->GetSlsAllowedDeflection();
    text += RtfTab;
    text += "Bemessungsverformungen:";
    text += RtfPar;
    // Allowed deflection first, then actual deflection, both on one paragraph separated by tabs.
    DeflectionTerm(text, "zul.d", lRef, wAdm);
    DeflectionTerm(text, "vorh.d", lRef, w);
    text += RtfPar;

    // The ratio is taken from the result and not recomputed from w and wAdm. One exceeded flag
    // drives the colour, the bound suffix and the verdict sentence, so these three cannot
    // disagree.
    const double r = result->GetSlsUtil();
    const bool exceeded = UtilisationExceeded(r);
    text += RtfTab;
    text += "Nachweis (";
    text += RtfBold;
    text += "SLS";
    text += RtfBoldOff;
    text += "):";
    text += RtfTab;
    text += RtfCourierBold;
    text += "max.d";
    text += RtfCourier;
    text += "/";
    text += RtfCourierBold;
    text += "zul.d";
    // Only a fulfilled check returns to plain Courier before " = ". An exceeded one keeps the
    // equals sign bold.
    if (!exceeded)
        text += RtfCourier;
    text += " = ";
    text += RtfCourierBold;
    text += RtfExceededColour(exceeded);
    Num(text, "%.3f", r);
    text += (exceeded ? RtfAboveOne : RtfUpToOne);
    text += RtfPar;
    text += RtfExceededColour(exceeded);
    text += RtfArialSmallBold;
    text += RtfTab;
    text += exceeded ? "Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! "
                     : "Stab erfüllt den Gebrauchstauglichkeitsnachweis! ";
    text += RtfBlack;
}

// The parameter order differs from the long form: the member comes before the input.
void CDin18800Protocol::WriteShortServiceability(CString& text, const IQDin18800MR1* result, IQMember* member,
                                                 const IQDin18800MProp* input)
{
    text += RtfCourier;
    RtfAppendParagraph(text, {284, 6379});
    text += RtfPar;
    // Unlike the long form, a check that was not made leaves no note, only the paragraph settings
    // and an empty paragraph.
    if (!SlsMade(result))
        return;
    const double lRef = input->GetRefLengthRatio() * member->GetLength();
    const double w = result->GetSlsDeflection();
    const double wAdm = result->GetSlsAllowedDeflection();
    // One n serves both denominators. Each print uses it only directly after a successful
    // Denominator call.
    double n = 0.0;

    // Header row.
    RtfAppendParagraph(text, {284, 1276, 4500, 4700, 7796});
    text += RtfCourier;
    text += RtfBold;
    text += RtfTab;
    text += "NW";
    text += RtfTab;
    text += "zul. d = ";
    text += "L/";
    // The short form prints "..." without surrounding spaces when no denominator can be formed.
    if (Denominator(lRef, wAdm, n))
        Num(text, "%.0f", n);
    else
        text += "...";
    text += " [m]";
    text += RtfTab;
    text += RtfTab;
    text += "vorh. d = ";
    text += "L/";
    if (Denominator(lRef, w, n))
        Num(text, "%.0f", n);
    else
        text += "...";
    text += " [m]";
    text += RtfTab;
    text += "Ausnutzung";
    text += RtfTab;
    text += RtfBoldOff;
    text += RtfPar;

    // Value row and ratio; a ratio of exactly 1.0 is fulfilled, as everywhere.
    RtfAppendParagraph(text, {284, 1276, 4500, 4700, 7796});
    text += RtfFontCourier;
    text += RtfTab;
    text += RtfCourierBold;
    text += "SLS";
    text += RtfCourier;
    text += RtfTab;
    // The allowed and actual deflections are printed under their header columns, with two tabs
    // between them to match the header's layout.
    Num(text, "%2.4f", wAdm);
    text += RtfTab;
    text += RtfTab;
    text += RtfCourier;
    Num(text, "%2.4f", w);
    const double r = result->GetSlsUtil();
    // The colour comes from RtfVerdictColour on the ratio rather than from UtilisationExceeded as
    // in the long form.
    text += RtfVerdictColour(r);
    text += RtfTab;
    text += RtfBold;
    Num(text, "%5.4f", r);
    text += RtfBlack;
    text += RtfBoldOff;
}

// --- plate slenderness ------------------------------------------------------------------

namespace
{
// Holds the texts that differ between web, flange and wall checks. The check lambda in WritePlates
// reads them field by field in output order.
struct PlateTexts
{
    const char* heading;
    const char* symbol;       // "b/t" or "d/t"
    const char* limitSymbol;  // "grenz(b/t)"
    const char* limitSign;    // "= " or " = "
    // din and oenorm are table references. Only the one matching the member's standard is appended
    // after the limit.
    const char* din;
    const char* oenorm;
    // The check identifier, printed bold in "Nachweis (...)".
    const char* code;
    const char* ratioLabel;
    const char* exceeded;
    const char* fulfilled;
};

// The notes the message list holds for the plate checks, in list order.
// Returns true when the design refused the member (only axial force allowed);
// the notes stop there.
bool WritePlateNotes(CString& text, const IQDin18800MR1* result, const std::function<void(const char*)>& note,
                     const std::function<void(const char*)>& uncheckable)
{
    // Walks the message list in order. Codes 20 and 21 give "not required" notes, 49 and 50 give
    // uncheckable notes, and all other codes are ignored. Each caller passes its own note and
    // uncheckable lambdas, so the long and short forms format these notes differently.
    bool refused = false;
    ForEachMessage(result, [&](int code) {
        switch (code)
        {
        case 45:
            CentricOnlyLine(text, false);
            refused = true;
            // Returning false is how code 45 ends the walk. Every other code returns true and
            // continues.
            return false;
        case 20:
            note("Nachweis (Steg) ist nicht erforderlich(keine Druckspannungen vorhanden)!");
            break;
        case 21:
            note("Nachweis (Gurt) ist nicht erforderlich(keine Druckspannungen vorhanden)!");
            break;
        case 49:
            uncheckable("des Stegbleches");
            break;
        case 50:
            uncheckable("des Gurtbleches");
            break;
        default:
            break;
        }
        return true;
    });
    return refused;
}

// CS_KIND_L gets a short heading, code "bt" and generic verdicts. All other kinds get flange
// wording and "btG". The references are Tab. 13 (DIN) and Tab.4 (ÖNORM).
PlateTexts FlangeTexts(int kind)
{
    const bool angle = kind == CS_KIND_L;
    return {angle ? "Nachweis " : "Nachweis des Gurtbleches ",
            "b/t",
            "grenz(b/t)",
            "= ",
            " (Tab. 13) ",
            " (Tab.4) ",
            angle ? "bt" : "btG",
            "(b/t)/(grenz(b/t)) ",
            angle ? "Nachweis der Schlankheit ist nicht erfüllt! "
                  : "Gurt erfüllt den Nachweis der Querschnittsschlankheit nicht! ",
            angle ? "Nachweis der Schlankheit ist erfüllt! " : "Gurt erfüllt den Nachweis der Querschnittsschlankheit! "};
}

PlateTexts WebTexts(int kind)
{
    // CS_KIND_KH uses d/t wording, Tab.14 and Tab.5, code "dt", and a limit sign with a leading
    // space.
    if (kind == CS_KIND_KH)
        return {"Nachweis ",
                "d/t",
                "grenz(d/t)",
                " = ",
                " (Tab.14) ",
                " (Tab.5) ",
                "dt",
                "(d/t)/(grenz(d/t)) ",
                "Nachweis der Querschnittsschlankheit ist nicht erfüllt! ",
                "Nachweis der Querschnittsschlankheit ist erfüllt! "};
    // Other kinds use Tab. 12 and Tab.3. CS_KIND_L gets "bt", and the rest get "btS" with web
    // wording.
    const bool angle = kind == CS_KIND_L;
    return {angle ? "Nachweis " : "Nachweis des Stegbleches ",
            "b/t",
            "grenz(b/t)",
            "= ",
            " (Tab. 12) ",
            " (Tab.3) ",
            angle ? "bt" : "btS",
            "(b/t)/(grenz(b/t)) ",
            angle ? "Nachweis der Schlankheit ist nicht erfüllt! "
                  : "Steg erfüllt den Nachweis der Querschnittsschlankheit nicht! ",
            angle ? "Nachweis der Schlankheit ist erfüllt! " : "Steg erfüllt den Nachweis der Querschnittsschlankheit! "};
}
} // namespace

void CDin18800Protocol::WritePlates(CString& text, const IQDin18800MR1* result, const CProtocolPlaces& places,
                                    IQMember* member)
{
    const int kind = KindOf(member);
    const Standard standard = StandardOf(member);

    // One plate check: head (heading, place, values) and verdict.
    // The verdict follows the ratio itself, not the message code that brought
    // the plate into the protocol.
    auto check = [&](bool web) {
        // The texts and all five values are chosen by the same flag, so a web check never mixes in
        // flange numbers.
        const PlateTexts t = web ? WebTexts(kind) : FlangeTexts(kind);
        const double slenderness = web ? result->GetWebSlenderness() : result->GetFlangeSlenderness();
        const double limit = web ? result->GetWebSlendernessLimit() : result->GetFlangeSlendernessLimit();
        const double ratio = web ? result->GetWebSlendernessUtil() : result->GetFlangeSlendernessUtil();
        const bool exceeded = UtilisationExceeded(ratio);
        const int pos = web ? result->GetWebSlendernessPos() : result->GetFlangeSlendernessPos();
        text += RtfCourierBold;
        text += RtfTab;
        text += t.heading;
        if (web)
            RtfAppendParagraph(text, {284, 1100, 1800});
        else
            RtfAppendParagraph(text, {284, 850, 1100, 1800});
        double x = 0.0;
        // If GetX cannot resolve the position, only the paragraph ends and no place is printed.
        if (places.GetX(pos, x))
            WritePlace(text, member, x);
        else
            text += RtfPar;
        RtfAppendParagraph(text, {284, 708, 2268, 3685});
        text += RtfCourier;
        text += RtfTab;
        text += RtfCourier;
        text += t.symbol;
        text += RtfTab;
        text += "= ";
        Num(text, "%.2f", slenderness);
        text += RtfTab;
        text += RtfCourier;
        text += t.limitSymbol;
        text += RtfTab;
        text += t.limitSign;
        Num(text, "%.2f", limit);
        // The two standards are tested separately, so a member of any other standard gets no table
        // reference.
        if (standard == Standard::Din)
            text += t.din;
        if (standard == Standard::Oenorm)
            text += t.oenorm;
        text += RtfPar;
        text += RtfCourier;
        text += RtfTab;
        text += "Nachweis (";
        text += RtfBold;
        text += t.code;
        text += RtfBoldOff;
        text += "):";
        text += RtfCourier;
        RtfAppendParagraph(text, {284, 2268, 3685});
        text += RtfTab;
        text += RtfCourier;
        text += t.ratioLabel;
        text += "= ";
        text += RtfBold;
        text += RtfExceededColour(exceeded);
        Num(text, "%.3f", ratio);
        text += RtfCourierBold;
        text += RtfExceededColour(exceeded);
        text += (exceeded ? RtfAboveOne : RtfUpToOne);
        text += RtfPar;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += exceeded ? t.exceeded : t.fulfilled;
        text += RtfPar;
        text += RtfBlack;
    };
    // A plate whose limit could not be determined is not checkable: red note.
    auto uncheckable = [&](const char* plate) {
        text += RtfRed;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += "Grenzwert grenz(b/t) ";
        text += plate;
        text += " nicht bestimmbar (Randspannungsverhältnis außerhalb -1 bis 1): Nachweis nicht möglich! ";
        text += RtfPar;
        text += RtfBlack;
    };
    auto note = [&](const char* message) {
        text += RtfCourier;
        text += RtfTab;
        text += message;
        text += RtfPar;
    };

    // Same axial-force notice as in the serviceability part, followed here by an empty paragraph.
    if (kind == CS_KIND_L)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfPar;
        text += RtfBlack;
        text += RtfPar;
    }
    text += RtfArialSmallBold;
    text += kind == CS_KIND_KH ? "Nachweis der Querschnittsschlankheit (d/t-Verhältnis)"
                               : "Nachweis der Querschnittsschlankheiten (b/t-Verhältnisse)";
    text += RtfPar;
    text += RtfPar;

    // The heading above is written for every kind. What follows depends on the kind.
    switch (kind)
    {
    case CS_KIND_KV:
        // For this kind no message is read. The note is the whole section.
        note("Nachweis der Grenzschlankheit ist für diese Profilart nicht erforderlich!");
        return;
    case CS_KIND_I:
    case CS_KIND_U:
    case CS_KIND_T:
    case CS_KIND_TW:
    case CS_KIND_L:
    case CS_KIND_RH:
    {
        // Notes first; a web without compression no longer hides the flange.
        const bool refused = WritePlateNotes(text, result, note, uncheckable);
        if (refused)
            return;
        // A second walk over the list writes the checks. Codes 16 and 18 always check the web or
        // flange, while 17 and 19 do so only when a limit exists. Example: messages [20, 18] give
        // the web note in the first walk and a flange check in the second.
        ForEachMessage(result, [&](int code) {
            if (code == 16 || (code == 17 && result->GetWebSlendernessLimit() != kNoLimit))
                check(true);
            else if (code == 18 || (code == 19 && result->GetFlangeSlendernessLimit() != kNoLimit))
                check(false);
            return true;
        });
        return;
    }
    case CS_KIND_KH:
        // Wall sections use one walk, so notes and checks appear interleaved in list order. Only
        // web values are used.
        ForEachMessage(result, [&](int code) {
            if (code == 20)
                note("Nachweis der Querschnittsschlankheit ist nicht erforderlich!");
            else if (code == 49)
                uncheckable("der Wand");
            else if (code == 16 || (code == 17 && result->GetWebSlendernessLimit() != kNoLimit))
                check(true);
            return true;
        });
        return;
    case CS_KIND_RV:
        // Code 16 gives a full check. Code 20, and code 17 with a limit, give only the value line
        // plus the standard reference. Any other code is skipped.
        ForEachMessage(result, [&](int code) {
            const bool noLimit = code == 20;
            const bool fulfilled = code == 17 && result->GetWebSlendernessLimit() != kNoLimit;
            if (code == 16)
            {
                // An exceeded plate is written as a check, never left out.
                check(true);
                return true;
            }
            if (!noLimit && !fulfilled)
                return true;
            WebSlendernessValue(text, result->GetWebSlenderness(), fulfilled, noLimit);
            if (standard == Standard::Din)
                text += "    Nachweis nach DIN 18800 / Teil3 ";
            if (standard == Standard::Oenorm)
                text += noLimit ? "    Nachweis nach ÖNORM B4300/3 " : "    Nachweis nach ÖNORM B 4300/3 ";
            text += RtfPar;
            return true;
        });
        return;
    default:
        // Other kinds get only the heading and the empty paragraphs.
        return;
    }
}

void CDin18800Protocol::WritePlateSlendernessChecks(CString& text, const IQDin18800MR1* result,
                                                    const IQMemberR1* memberResults, IQMember* member)
{
    // Only the load-case results are set, and group keeps its default, so places resolves
    // positions through the load case.
    CProtocolPlaces places;
    places.loadCase = memberResults;
    WritePlates(text, result, places, member);
}

void CDin18800Protocol::WriteGroupPlateSlendernessChecks(CString& text, const IQDin18800MR1* result,
                                                         const IQSPMemberR1* memberResults, IQMember* member)
{
    // The group variant sets only the group results. WritePlateTable uses this field to tell the
    // two variants apart.
    CProtocolPlaces places;
    places.group = memberResults;
    WritePlates(text, result, places, member);
}

void CDin18800Protocol::WritePlateTable(CString& text, const IQDin18800MR1* result, const CProtocolPlaces& places,
                                        IQMember* member)
{
    const int kind = KindOf(member);
    const Standard standard = StandardOf(member);
    // The flag is only used to add an extra paragraph before the note for CS_KIND_KV.
    const bool group = places.group != nullptr;

    // Column heads: check, place, slenderness, limit and utilisation. The d/t wording is used only
    // for CS_KIND_KH.
    auto head = [&]() {
        RtfAppendParagraph(text, {284, 1276, 2976, 4536, 7796});
        text += RtfCourier;
        text += RtfBold;
        text += RtfTab;
        text += "NW";
        text += RtfTab;
        text += "Ort[m]";
        text += RtfTab;
        text += kind == CS_KIND_KH ? "d/t" : "b/t";
        text += RtfTab;
        Sub(text, "   ");
        text += kind == CS_KIND_KH ? "grenz(d/t)" : "grenz(b/t)";
        text += RtfTab;
        text += "Ausnutzung";
        text += RtfTab;
        text += RtfBoldOff;
        text += RtfPar;
    };
    auto row = [&](bool web) {
        const double ratio = web ? result->GetWebSlendernessUtil() : result->GetFlangeSlendernessUtil();
        RtfAppendParagraph(text, {284, 1276, 2126, 4677, 7796});
        text += RtfFontCourier;
        text += RtfTab;
        text += RtfCourierBold;
        // Same mapping as FlangeTexts and WebTexts: CS_KIND_L is "bt" for either plate, a flange
        // is "btG", the web of CS_KIND_KH is "dt", and any other web is "btS".
        if (kind == CS_KIND_L)
            text += "bt";
        else if (!web)
            text += "btG";
        else if (kind == CS_KIND_KH)
            text += "dt";
        else
            text += "btS";
        text += RtfBoldOff;
        text += RtfCourier;
        text += RtfTab;
        double x = 0.0;
        // When no place resolves, the cell stays empty but the tab is still written, so the later
        // columns stay aligned.
        if (places.GetX(web ? result->GetWebSlendernessPos() : result->GetFlangeSlendernessPos(), x))
            WriteShortPlace(text, member, x);
        text += RtfTab;
        text += RtfCourier;
        Num(text, "%10.2f", web ? result->GetWebSlenderness() : result->GetFlangeSlenderness());
        text += RtfTab;
        text += RtfCourier;
        Num(text, "%10.2f", web ? result->GetWebSlendernessLimit() : result->GetFlangeSlendernessLimit());
        text += RtfVerdictColour(ratio);
        text += RtfTab;
        text += RtfBold;
        // Three decimals here, against four in the serviceability table. The colour comes from
        // RtfVerdictColour.
        Num(text, "%5.3f", ratio);
        text += RtfBlack;
        text += RtfBoldOff;
        text += RtfPar;
    };
    auto note = [&](const char* message) {
        text += RtfCourier;
        text += RtfTab;
        text += message;
        text += RtfPar;
    };
    // Shorter than the long form's note: it omits the stress-ratio range.
    auto uncheckable = [&](const char* plate) {
        text += RtfRed;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += "grenz(b/t) ";
        text += plate;
        text += " nicht bestimmbar: Nachweis nicht möglich! ";
        text += RtfPar;
        text += RtfBlack;
    };

    RtfAppendParagraph(text, {284});
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    if (kind == CS_KIND_L)
    {
        text += RtfPar;
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfPar;
        text += RtfPar;
        text += RtfBlack;
    }
    // Unlike WritePlates, this does not return. No later branch matches CS_KIND_KV, so only the
    // closing paragraph follows.
    if (kind == CS_KIND_KV)
    {
        if (!group)
            text += RtfPar;
        note("Nachweis der Grenzschlankheit ist für diese Profilart nicht erforderlich!");
    }
    text += RtfCourier;
    RtfAppendParagraph(text, {284, 6379});

    // The same kinds as the shared case in WritePlates.
    const bool plated = kind == CS_KIND_I || kind == CS_KIND_U || kind == CS_KIND_T || kind == CS_KIND_TW ||
                        kind == CS_KIND_L || kind == CS_KIND_RH;
    if (plated)
    {
        // A refused member returns here, before the closing paragraph at the end.
        const bool refused = WritePlateNotes(text, result, note, uncheckable);
        if (refused)
            return;
    }
    text += RtfCourier;
    RtfAppendParagraph(text, {284, 6379});
    if (plated)
    {
        bool headWritten = false;
        // The header appears at most once, just before the first qualifying row, and not at all
        // when no code qualifies. Example: codes 17 and 19 with both limits equal to kNoLimit
        // write neither header nor rows.
        auto headOnce = [&]() {
            if (!headWritten)
                head();
            headWritten = true;
        };
        ForEachMessage(result, [&](int code) {
            // Codes 16 and 17 belong to the web, and 18 and 19 to the flange.
            const bool web = code == 16 || code == 17;
            if (code == 16 || code == 18 || (code == 17 && result->GetWebSlendernessLimit() != kNoLimit) ||
                (code == 19 && result->GetFlangeSlendernessLimit() != kNoLimit))
            {
                headOnce();
                text += RtfCourier;
                row(web);
            }
            return true;
        });
    }
    else if (kind == CS_KIND_KH)
    {
        // Same one-walk scheme as the long form for CS_KIND_KH, with the header written before the
        // first row only.
        bool headWritten = false;
        ForEachMessage(result, [&](int code) {
            if (code == 20)
            {
                text += RtfPar;
                note("Nachweis der Querschnittsschlankheit ist nicht erforderlich!");
            }
            else if (code == 49)
                uncheckable("der Wand");
            else if (code == 16 || (code == 17 && result->GetWebSlendernessLimit() != kNoLimit))
            {
                if (!headWritten)
                    head();
                headWritten = true;
                row(true);
            }
            return true;
        });
    }
    else if (kind == CS_KIND_RV)
    {
        // Each code 16 writes a header of its own, since this branch has no once-guard.
        ForEachMessage(result, [&](int code) {
            if (code == 16)
            {
                // An exceeded plate is shown as a red row, never left out.
                head();
                row(true);
                return true;
            }
            const bool noLimit = code == 20;
            const bool fulfilled = code == 17 && result->GetWebSlendernessLimit() != kNoLimit;
            if (!noLimit && !fulfilled)
                return true;
            text += RtfPar;
            WebSlendernessValue(text, result->GetWebSlenderness(), fulfilled, noLimit);
            if (standard == Standard::Din)
                text += "    Nachweis nach DIN 18800 / Teil3 ";
            if (standard == Standard::Oenorm)
                text += "    Nachweis nach ÖNORM B 4300/3 ";
            text += RtfPar;
            text += RtfPar;
            return true;
        });
    }
    // The closing paragraph is written for every kind except a refused plated member.
    text += RtfPar;
}

void CDin18800Protocol::WritePlateSlendernessTable(CString& text, const IQDin18800MR1* result,
                                                   const IQMemberR1* memberResults, IQMember* member)
{
    // The load-case variant of the table: only loadCase is set, so group stays null and no extra
    // paragraph is added for CS_KIND_KV.
    CProtocolPlaces places;
    places.loadCase = memberResults;
    WritePlateTable(text, result, places, member);
}

void CDin18800Protocol::WriteGroupPlateSlendernessTable(CString& text, const IQDin18800MR1* result,
                                                        const IQSPMemberR1* memberResults, IQMember* member)
{
    // The group variant of the table. Because group is non-null, the extra paragraph before the
    // note for CS_KIND_KV is left out.
    CProtocolPlaces places;
    places.group = memberResults;
    WritePlateTable(text, result, places, member);
}

// Stress sections of the DIN 18800 protocol, long and short.

#include "design/din18800/Din18800Protocol.h"

#include "design/din18800/Din18800ProtocolParts.h"
#include "model/CrossSection.h"
#include "model/IQDin18800MProp.h"
#include "model/IQMember.h"

#include <cmath>

using namespace din18800protocol;

namespace
{
// The four stress checks of the protocol. ValuesOf reads each one's values, WriteStresses writes
// its long block, and WriteShortStresses writes its table row, in the order the result's message
// list gives.
enum class StressCheck
{
    Normal,
    Net,
    Shear,
    Equiv
};

// The values of one check: label is the name shown bold in the verdict and as the first cell of a
// short row; ratio is the utilisation that decides colour and verdict; pos is the sample handed to
// CProtocolPlaces::GetX; situation is the force set that ForceCell uses for marking; my, q and n
// are the design forces.
struct StressValues
{
    const char* label;
    double ratio;
    int pos;
    int situation;
    // Mz is not part of these values; both protocols take it from GetRecordMz for every check.
    double my, q, n;
};

// Normal, net and shear return from the switch; Equiv breaks out to the final return, so any other
// value cast to StressCheck also gets the equivalent-stress values.
StressValues ValuesOf(const IQDin18800MR1* r, StressCheck c)
{
    switch (c)
    {
    case StressCheck::Normal:
        return {"SIG", r->GetNormalStressUtil(), r->GetNormalStressPos(), r->GetNormalStressSituation(),
                r->GetNormalStressM(), r->GetNormalStressQ(), r->GetNormalStressN()};
    case StressCheck::Net:
        return {"SIGNetto", r->GetNetNormalStressUtil(), r->GetNetPos(), r->GetNetSituation(),
                r->GetNetM(), r->GetNetQ(), r->GetNetN()};
    case StressCheck::Shear:
        return {"TAU", r->GetShearStressUtil(), r->GetShearStressPos(), r->GetShearStressSituation(),
                r->GetShearStressM(), r->GetShearStressQ(), r->GetShearStressN()};
    case StressCheck::Equiv:
        break;
    }
    return {"SIGV", r->GetEquivStressUtil(), r->GetEquivStressPos(), r->GetEquivStressSituation(),
            r->GetEquivStressM(), r->GetEquivStressQ(), r->GetEquivStressN()};
}

// The shear check is left out where it found no shear; a ratio that is no
// number is shown (and fails).
bool ShearShown(const IQDin18800MR1* r)
{
    // A ratio whose magnitude is at most 1e-10 hides the shear check, e.g. 0.0 or 1e-12, while 0.3
    // shows it. NaN fails the comparison, so the negation shows it.
    return !(std::fabs(r->GetShearStressUtil()) <= 1e-10);
}
} // namespace

// The long stress section: a heading, then one block per matching message code in list order, then
// a summary line. For angles, code 45 ends the section early. places is only used to turn a
// check's pos into a position x along the member.
void CDin18800Protocol::WriteStresses(CString& text, const IQDin18800MR1* result, IQMember* member,
                                      const CProtocolPlaces& places, const IQDin18800MProp* input)
{
    const int kind = KindOf(member);
    const bool angle = kind == CS_KIND_L;
    const Standard standard = StandardOf(member);
    // valueR is printed as A_netto/A and scales the gross area for the net check of angles; the
    // net check is hidden when it is exactly 1.0.
    const double valueR = input->GetValueR();
    // The start cross-section gives the gross area A for the angle formulas. It is scaled by 1e4,
    // e.g. 0.0025 prints as 25.00, matching stresses that are divided by 10000.
    const CCrossSection* cs = member->GetStartCrossSection();

    // Writes a check's tab stops and bold title, then the place, then the design forces. The net
    // and shear titles set a second paragraph format after the title; normal and equivalent keep
    // one.
    auto headingAndForces = [&](StressCheck c, const StressValues& v) {
        text += RtfCourier;
        switch (c)
        {
        case StressCheck::Normal:
            RtfAppendParagraph(text, {284, 708, 2835, 3685});
            text += RtfCourierBold;
            text += "Normalspannungsnachweis ";
            break;
        case StressCheck::Net:
            RtfAppendParagraph(text, {284, 1800, 5100, 5600});
            text += RtfCourierBold;
            text += "Normalspannungsnachweis";
            text += RtfCourier;
            text += "(A";
            Sub(text, "netto");
            text += "/A = ";
            Num(text, "%.2f", valueR);
            text += ") ";
            RtfAppendParagraph(text, {284, 1100, 1800});
            break;
        case StressCheck::Shear:
            RtfAppendParagraph(text, {284, 1800, 5100});
            text += RtfCourierBold;
            text += "Schubspannungsnachweis ";
            RtfAppendParagraph(text, {284, 1100, 1800});
            break;
        case StressCheck::Equiv:
            RtfAppendParagraph(text, {284, 708, 2835, 3685});
            text += RtfCourierBold;
            text += "Vergleichsspannungsnachweis ";
            break;
        }
        double x = 0.0;
        // GetX fills x only when pos maps to a sample of the load case or group held in places.
        if (places.GetX(v.pos, x))
            WritePlace(text, member, x);
        else
            text += RtfPar;   // no governing sample: no place to name
        text += RtfCourier;
        text += RtfTab;
        text += "Bemessungsschnittgrößen:";
        text += RtfPar;
        text += RtfCourier;
        RtfAppendParagraph(text, {284, 2693, 5100, 7229});
        auto force = [&](const char* symbol, const char* index, double value, const char* unit) {
            text += RtfCourier;
            text += RtfTab;
            text += symbol;
            if (index)
                Sub(text, index);
            text += " = ";
            Num(text, "%.2f", value);
            text += RtfCourier;
            text += unit;
        };
        // Angles carry axial force only, so My, Mz and Q are left out and only N is printed.
        if (!angle)
        {
            force("M", "y", v.my, " kNm ");
            force("M", "z", result->GetRecordMz(), " kNm ");
            force("Q", nullptr, v.q, " kN ");
        }
        force("N", nullptr, v.n, " kN ");
        text += RtfPar;
        text += RtfCourier;
        RtfAppendParagraph(text, {284, 708, 2835, 3685});
        text += RtfCourier;
        text += RtfTab;
    };

    // Prints sigma as a sum of terms, then their values, then the total. The total comes from
    // stress/10000, not from adding the parts. Example: a=120000, b=0, c=-30000 gives parts 12, 0,
    // -3 and "N/A+Mz/Wz = 12.00-3.00 = " plus the total.
    auto formula = [&](bool net, double a, double b, double c, double stress) {
        text += RtfTab;
        text += RtfSymbol;
        text += "s";
        text += RtfCourier;
        text += " = ";
        // The stress components get the same 1/10000 scaling as the total, so both print in the
        // kN/cm² unit added after the block.
        const double parts[3] = {a * 0.0001, b * 0.0001, c * 0.0001};
        bool any = false;
        for (double p : parts)
            any = any || std::fabs(p) > 1e-10;
        // When every component is within 1e-10 of zero, only the total is printed and the symbolic
        // part is skipped.
        if (!any)
        {
            Num(text, "%.2f ", stress / 10000.0);
            return;
        }
        bool first = true;
        for (int i = 0; i < 3; ++i)
        {
            // Terms near zero are dropped from the symbols here and from the numbers below by the
            // same test, so symbols and values stay paired.
            if (std::fabs(parts[i]) <= 1e-10)
                continue;
            if (!first)
                text += "+";
            first = false;
            if (i == 0)
            {
                text += "N/A";
                if (net)
                    Sub(text, "netto");
            }
            else
            {
                text += "M";
                Sub(text, i == 1 ? "y" : "z");
                text += "/W";
                Sub(text, i == 1 ? "y" : "z");
            }
        }
        text += " = ";
        first = true;
        for (double p : parts)
        {
            if (std::fabs(p) <= 1e-10)
                continue;
            // Only positive later terms need a "+"; a negative one brings its own minus from
            // "%.2f", as in 12.00-3.00.
            if (!first && p > 0.0)
            {
                text += RtfCourier;
                text += "+";
            }
            first = false;
            Num(text, "%.2f", p);
        }
        text += RtfCourier;
        text += " = ";
        Num(text, "%.2f ", stress / 10000.0);
    };

    // The verdict follows the ratio itself, not the message code that
    // brought the check into the protocol: a ratio that is no number is
    // exceeded, never a green pass.
    auto verdict = [&](StressCheck c, const StressValues& v) {
        text += RtfTab;
        text += "Nachweis (";
        text += RtfBold;
        text += v.label;
        text += RtfBoldOff;
        text += "):";
        text += RtfTab;
        text += RtfSymbolBold;
        text += c == StressCheck::Shear ? "t" : "s";
        text += RtfCourier;
        // The stress symbol gets subscript "net" for the net check, "v" for the equivalent check,
        // and an empty subscript for normal and shear.
        Sub(text, c == StressCheck::Net ? "net" : c == StressCheck::Equiv ? "v" : "");
        text += "/";
        text += RtfSymbolBold;
        text += c == StressCheck::Shear ? "t" : "s";
        text += RtfCourier;
        Sub(text, "R,d");
        text += RtfTab;
        text += "= ";
        text += RtfCourierBold;
        // Colour and the closing marker (RtfAboveOne or RtfUpToOne) are both chosen from the ratio
        // alone.
        text += RtfVerdictColour(v.ratio);
        Num(text, "%.3f", v.ratio);
        text += ByVerdict(v.ratio, RtfAboveOne, RtfUpToOne);
        text += RtfCourier;
        text += RtfBlack;
        // DIN cites element 747 with an equation number, ÖNORM cites a section; a standard other
        // than these two gets no reference.
        if (standard == Standard::Din)
        {
            text += c == StressCheck::Shear   ? "  Element(747) und Gleichung(34)"
                    : c == StressCheck::Equiv ? "  Element(747) und Gleichung(35)"
                                              : "  Element(747) und Gleichung(33)";
        }
        if (standard == Standard::Oenorm)
        {
            if (c == StressCheck::Equiv)
            {
                text += "  Abschnitt 5.2.6.1 mit ";
                text += RtfFontSymbol;
                text += "g";
                text += RtfCourier;
                Sub(text, "nv");
                text += " = 1.0";
            }
            else
                text += "  Abschnitt 5.1.3";
        }
        text += RtfPar;
    };

    // One full block: read the check's values, write heading and forces, write the stress line,
    // add the unit, then write the verdict.
    auto block = [&](StressCheck c) {
        const StressValues v = ValuesOf(result, c);
        headingAndForces(c, v);
        switch (c)
        {
        case StressCheck::Normal:
            text += "Normalspannung:";
            // For angles the normal stress is shown as N over the gross area, with no moment
            // terms.
            if (angle)
            {
                text += RtfTab;
                text += RtfSymbol;
                text += "s";
                text += RtfCourier;
                text += " = ";
                text += "N/A";
                text += " = ";
                Num(text, "%.2f", v.n);
                text += RtfCourier;
                text += "/";
                Num(text, "%.2f", cs->GetA() * 1e4);
                text += RtfCourier;
                text += " = ";
                Num(text, "%.2f ", result->GetNormalStress() / 10000.0);
            }
            else
                formula(false, result->GetSigmaN(), result->GetSigmaMy(), result->GetSigmaMz(),
                        result->GetNormalStress());
            break;
        case StressCheck::Net:
            text += "Normalspannung:";
            if (angle)
            {
                // The net area is the gross area times A_netto/A.
                text += RtfTab;
                text += RtfSymbol;
                text += "s";
                text += RtfCourier;
                text += " = ";
                text += "N/A";
                Sub(text, "netto");
                text += " = ";
                // The net line for angles divides |N| by A times valueR, e.g. A=0.0025 and
                // valueR=0.8 print 20.00.
                Num(text, "%.2f", std::fabs(v.n));
                text += RtfCourier;
                text += "/";
                Num(text, "%.2f", cs->GetA() * valueR * 1e4);
                text += RtfCourier;
                text += " = ";
                Num(text, "%.2f ", result->GetNetNormalStress() / 10000.0);
            }
            else
                formula(true, result->GetNetSigmaN(), result->GetNetSigmaMy(), result->GetNetSigmaMz(),
                        result->GetNetNormalStress());
            break;
        case StressCheck::Shear:
            text += "Schubspannung:";
            text += RtfTab;
            text += RtfSymbol;
            text += "t";
            text += RtfCourier;
            Sub(text, "");
            text += RtfTab;
            text += "= ";
            Num(text, "%.2f", result->GetShearStress() / 10000.0);
            break;
        case StressCheck::Equiv:
            text += "Vergleichsspannung:";
            text += RtfTab;
            text += RtfSymbol;
            text += "s";
            text += RtfCourier;
            Sub(text, "V");
            text += RtfTab;
            text += "= ";
            Num(text, "%.2f", result->GetEquivStress() / 10000.0);
            break;
        }
        // Every branch above ends its stress value here, so the unit and the paragraph end are
        // shared before the verdict.
        AppendUnitKNPerCm2(text);
        text += RtfPar;
        verdict(c, v);
    };

    text += RtfArialSmallBold;
    text += "Allgemeiner Spannungsnachweis";
    text += RtfPar;
    text += RtfPar;
    // The net check is shown only when net N is not negative and valueR is not exactly 1.0; e.g.
    // N=-50 or valueR=1.0 hides it.
    const bool netShown = [&]() { return result->GetNetN() >= 0.0 && valueR != 1.0; }();
    // Kinds 0 to 8 other than angles may show all four checks. Any other kind that is not an angle
    // writes no blocks, but still gets the summary line.
    if (kind >= 0 && kind <= 8 && !angle)
    {
        text += RtfCourier;
        RtfAppendParagraph(text, {284, 708, 2835, 3685});
        // Each matching code writes one block, so the order of the message list sets the order of
        // the blocks. Codes that match no check are skipped.
        ForEachMessage(result, [&](int code) {
            if (code == 8 || code == 9)
                block(StressCheck::Normal);
            else if ((code == 5 || code == 6) && netShown)
                block(StressCheck::Net);
            else if ((code == 14 || code == 15) && ShearShown(result))
                block(StressCheck::Shear);
            else if (code == 10 || code == 11)
                block(StressCheck::Equiv);
            return true;
        });
    }
    else if (angle)
    {
        // Angles show only the normal and net checks. Code 45 writes the centric-only line, stops
        // the walk, and returns before the summary; blocks written before it stay in the text.
        bool refused = false;
        ForEachMessage(result, [&](int code) {
            if (code == 45)
            {
                CentricOnlyLine(text, false);
                text += RtfPar;
                refused = true;
                return false;
            }
            if (code == 8 || code == 9)
                block(StressCheck::Normal);
            else if ((code == 5 || code == 6) && netShown)
                block(StressCheck::Net);
            return true;
        });
        if (refused)
            return;
    }
    // The summary judges all four ratios, including those of checks that wrote no block above.
    if (AnyUtilisationExceeded({result->GetNormalStressUtil(), result->GetShearStressUtil(),
                                result->GetEquivStressUtil(), result->GetNetNormalStressUtil()}))
    {
        text += RtfRed;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += "Stab erfüllt die allgemeinen Spannungsnachweise";
        text += RtfBold;
        text += " nicht";
        text += "!";
        text += RtfBoldOff;
        text += RtfBlack;
        text += RtfPar;
    }
    else
    {
        // The green line does not reset its colour itself; the shared RtfBlack after the branches
        // does.
        text += RtfGreen;
        text += RtfArialSmallBold;
        text += RtfTab;
        text += "Stab erfüllt die allgemeinen Spannungsnachweise! ";
        text += RtfPar;
    }
    text += RtfBlack;
    text += RtfCourierBold;
    text += RtfPar;
}

// The load-case form: only places.loadCase is set, and GetX resolves positions from those member
// results.
void CDin18800Protocol::WriteStressChecks(CString& text, const IQDin18800MR1* result, IQMember* member,
                                          const IQMemberR1* memberResults, const IQDin18800MProp* input)
{
    CProtocolPlaces places;
    places.loadCase = memberResults;
    WriteStresses(text, result, member, places, input);
}

// The group form: only places.group is set, which the short table also uses to mark the force of
// the governing set.
void CDin18800Protocol::WriteGroupStressChecks(CString& text, const IQDin18800MR1* result, IQMember* member,
                                               const IQSPMemberR1* memberResults, const IQDin18800MProp* input)
{
    CProtocolPlaces places;
    places.group = memberResults;
    WriteStresses(text, result, member, places, input);
}

// --- short stress table ---------------------------------------------------------------

namespace
{
// A force cell of the short tables: in a group the force that the force set
// names is bold, black for a maximum and blue for a minimum.
void ForceCell(CString& text, const char* pattern, double value, bool marked, int set)
{
    // Sets 0 to 2 are shown in bold black and higher sets in bold blue; an unmarked cell uses
    // plain Courier.
    text += RtfTab;
    if (marked)
    {
        text += set <= 2 ? RtfCourierBoldBlack : RtfCourierBoldBlue;
        Num(text, pattern, value);
        text += RtfBoldOff;
        text += RtfBlack;
    }
    else
    {
        text += RtfCourier;
        Num(text, pattern, value);
    }
}
} // namespace

// The short stress table: a header row, then one row per matching message code in list order. For
// angles, the header is written just before each normal-stress row, and code 45 ends the walk
// without a text line.
void CDin18800Protocol::WriteShortStresses(CString& text, const IQDin18800MR1* result, IQMember* member,
                                           const CProtocolPlaces& places, const IQDin18800MProp* input)
{
    const int kind = KindOf(member);
    const bool group = places.group != nullptr;
    const double valueR = input->GetValueR();

    auto header = [&]() {
        RtfAppendParagraph(text, {284, 1276, 2409, 3827, 5245, 6662, 7796});
        text += RtfCourier;
        text += RtfBold;
        for (const char* h : {"NW", "Ort[m]", " My[kNm]", " Mz[kNm]", " Q[kN]", " N[kN]", "Ausnutzung"})
        {
            text += RtfTab;
            text += h;
        }
        text += RtfTab;
        text += RtfBoldOff;
        text += RtfPar;
    };
    auto row = [&](StressCheck c) {
        const StressValues v = ValuesOf(result, c);
        RtfAppendParagraph(text, {284, 1276, 2126, 3544, 4820, 6096, 7796, 8788});
        text += RtfTab;
        text += RtfCourierBold;
        text += v.label;
        text += RtfBoldOff;
        text += RtfTab;
        text += RtfCourier;
        double x = 0.0;
        // When GetX finds no sample, the place cell stays empty and the row continues with the
        // forces.
        if (places.GetX(v.pos, x))
            WriteShortPlace(text, member, x);
        text += RtfCourier;
        // Angles print dashes for My, Mz and Q and show only N.
        if (kind == CS_KIND_L)
        {
            AngleForceCells(text, v.n);
        }
        else
        {
            // Only in a group is a force marked: situations 2 and 5 mark My, 1 and 4 mark Q, 0 and
            // 3 mark N. Mz is never marked.
            const int s = v.situation;
            ForceCell(text, "%10.2f", v.my, group && (s == 2 || s == 5), s);
            ForceCell(text, "%10.2f", result->GetRecordMz(), false, s);
            ForceCell(text, "%9.2f", v.q, group && (s == 1 || s == 4), s);
            ForceCell(text, "%10.2f", v.n, group && (s == 0 || s == 3), s);
        }
        text += RtfTab;
        text += RtfVerdictColour(v.ratio);
        text += RtfCourier;
        text += RtfBold;
        Num(text, "%5.3f", v.ratio);
        text += RtfBlack;
        text += RtfBoldOff;
        text += RtfPar;
    };
    // The same net rule as the long section: net N not negative and valueR not exactly 1.0.
    const bool netShown = result->GetNetN() >= 0.0 && valueR != 1.0;
    // Kinds outside 0 to 8 that are not angles write nothing in the short table, not even the
    // header.
    if (kind >= 0 && kind <= 8 && kind != CS_KIND_L)
    {
        header();
        RtfAppendParagraph(text, {284, 1276, 2126, 3544, 4820, 6096, 7796, 8788});
        ForEachMessage(result, [&](int code) {
            if (code == 8 || code == 9)
                row(StressCheck::Normal);
            else if ((code == 5 || code == 6) && netShown)
                row(StressCheck::Net);
            else if ((code == 14 || code == 15) && ShearShown(result))
                row(StressCheck::Shear);
            else if (code == 10 || code == 11)
                row(StressCheck::Equiv);
            return true;
        });
    }
    else if (kind == CS_KIND_L)
    {
        ForEachMessage(result, [&](int code) {
            // Returning false stops the walk, so rows after code 45 are not written.
            if (code == 45)
                return false;
            if (code == 8 || code == 9)
            {
                header();
                row(StressCheck::Normal);
            }
            else if ((code == 5 || code == 6) && netShown)
                row(StressCheck::Net);
            return true;
        });
    }
}

// The load-case form of the short table: only places.loadCase is set, so no force cell is marked.
void CDin18800Protocol::WriteShortStressTable(CString& text, const IQDin18800MR1* result, IQMember* member,
                                              const IQMemberR1* memberResults, const IQDin18800MProp* input)
{
    CProtocolPlaces places;
    places.loadCase = memberResults;
    WriteShortStresses(text, result, member, places, input);
}

// The group form of the short table: places.group is set, which turns on the force marking in
// ForceCell.
void CDin18800Protocol::WriteShortGroupStressTable(CString& text, const IQDin18800MR1* result, IQMember* member,
                                                   const IQSPMemberR1* memberResults, const IQDin18800MProp* input)
{
    CProtocolPlaces places;
    places.group = memberResults;
    WriteShortStresses(text, result, member, places, input);
}

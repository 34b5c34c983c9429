// The check sections of the long Eurocode 3 protocol: cross-section
// resistance (6.2), member stability (6.3) and serviceability (7.2). They
// print what the design stored; only display values (radii, geometric
// slenderness, half resistances, the web limit) are worked out here.

#include "design/ec3/EC3ProtocolParts.h"
#include "design/ec3/EC3Utility.h"

#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ec3protocol;

namespace
{
// "/gamma_M0" and the like.
void OverGamma(CString& text, const char* index)
{
    // Appends the slash first, then the Greek letter with its index through SymIndexed. A
    // resistance then reads as the product before it divided by the partial factor, as in
    // "A·f_y/γ_M0".
    text += "/";
    SymIndexed(text, "g", index);
}

// The heading of a check block: title, place, class. The stability blocks
// name the class also when it is 0 (no part in compression at that sample).
void Heading(CString& text, const char* title, const SEC3ForceRecord& record, IQMember* member,
             bool classAlways = false)
{
    // The title is followed by the place that FormatPlace builds from the record's X. The
    // cross-section blocks take the member's start section, so the place is the only thing that
    // tells the samples apart.
    text += RtfCourierBold;
    text += title;
    text += CEC3Utility::FormatPlace(record.GetX(), member);
    text += ", ";
    // With `classAlways` the raw integer is printed, so a sample with no part in compression reads
    // "Querschnittsklasse 0". Otherwise FormatSectionClass alone decides the wording.
    if (classAlways)
        RtfAppendInt(text, "Querschnittsklasse %i", record.GetClass());
    else
        text += CEC3Utility::FormatSectionClass(record.GetClass());
    text += RtfPar;
}

void ValuesHead(CString& text, const char* words)
{
    // Opens a new paragraph with a tab and the label in italic Courier. Italics are switched off
    // again, so the formula lines that follow through NewLine print upright.
    text += RtfPar;
    text += RtfTab;
    text += RtfCourierItalic;
    text += words;
    text += RtfItalicOff;
}

// A new line with "Nachweis..." in italics.
void CheckHead(CString& text, const char* words = "Nachweis: ")
{
    NewLine(text);
    text += RtfItalic;
    text += words;
    text += RtfItalicOff;
}

// "|force|/resistance".
void Quotient(CString& text, double force, double resistance)
{
    // Only the force is taken as a magnitude. A compression of -120.5 against 300 prints
    // "120.50/300.00", while the resistance prints with whatever sign it has.
    Num(text, "%.2f", std::fabs(force));
    text += "/";
    Num(text, "%.2f", resistance);
}

// " = |force|/resistance = ".
void RatioValues(CString& text, double force, double resistance)
{
    // Both " = " signs are part of the piece, so the caller only has to append the utilisation
    // after it.
    text += " = ";
    Quotient(text, force, resistance);
    text += " = ";
}

// "M" with index "y" and the like as a piece of its own.
CString Idx(const char* letter, const char* index)
{
    // Returns a fresh piece rather than appending. It can then sit in the initializer lists of
    // ResistanceLine or be joined with `+`.
    CString s;
    Indexed(s, letter, index);
    return s;
}

// A Greek letter with an index as a piece of its own.
CString SymIdx(const char* letter, const char* index)
{
    CString s;
    SymIndexed(s, letter, index);
    return s;
}

// "numerator/letter" with `index` under the letter: the quotient a check
// compares with 1.
CString Over(const CString& numerator, const char* letter, const char* index)
{
    // The numerator is copied as it stands and only the denominator letter gets an index.
    // Over("N", "N", "t,Rd") gives "N/N_t,Rd", and Over(Idx("M","y"), …) gives "M_y/M_y,c,Rd".
    CString s(numerator);
    s += "/";
    Indexed(s, letter, index);
    return s;
}

// A check line of a quotient: "Nachweis...", the quotient, its values and
// the utilisation with its verdict.
void RatioCheck(CString& text, const char* words, const CString& quotient, double force, double resistance,
                double utilisation)
{
    // The order is fixed: the italic head, the symbolic quotient, then the numbers through
    // RatioValues (which end in " = "), and finally the utilisation with its verdict from
    // AppendUtilisation.
    CheckHead(text, words);
    text += quotient;
    RatioValues(text, force, resistance);
    CEC3Utility::AppendUtilisation(text, utilisation);
}

// A design resistance on a new line: "symbol = f1·f2·…/gamma_M… = value"
// (`pattern` with the unit).
void ResistanceLine(CString& text, const CString& symbol, std::initializer_list<CString> factors,
                    const char* gamma, const char* pattern, double value)
{
    NewLine(text);
    text += symbol;
    text += " = ";
    // `first` puts a bullet only between factors. {A, f_y} becomes "A·f_y", and {χ_y, A, f_y}
    // becomes "χ_y·A·f_y". An empty list would print the symbol directly followed by the slash and
    // gamma.
    bool first = true;
    for (const CString& factor : factors)
    {
        if (!first)
            text += RtfBullet;
        first = false;
        text += factor;
    }
    // Gamma comes after all factors, and then `pattern`, which carries its own " = " and unit. The
    // value is the stored resistance and is not recomputed from the printed factors.
    OverGamma(text, gamma);
    Num(text, pattern, value);
}

// A force against a share of a resistance on a new line: "force <= share·
// letter_index" (Symbol font sign) when `within`, "force > share·…" else.
void ShareLine(CString& text, const char* force, bool within, const char* share, const char* letter,
               const char* index)
{
    NewLine(text);
    text += force;
    // Whether to print ≤ or > is decided by the caller. In the shear cases `within` is 0.5·V_pl,Rd
    // ≥ |V|, so equality prints the Symbol-font ≤ sign.
    if (within)
    {
        text += " ";
        Sym(text, RtfSymbolLessEqual);
        text += " ";
    }
    else
        text += " > ";
    text += share;
    text += RtfBullet;
    Indexed(text, letter, index);
}

// "M_y,N,Rd = M_pl,y,Rd`tail` = value kNm" (z about z) on a new line.
void ReducedMomentLine(CString& text, bool aboutZ, const CString& tail, double value)
{
    NewLine(text);
    // The same line serves both axes. `tail` holds whatever reduction formula the caller built,
    // and with an empty tail it reads "M_y,N,Rd = M_pl,y,Rd = value".
    Indexed(text, "M", aboutZ ? "z,N,Rd" : "y,N,Rd");
    text += " = ";
    Indexed(text, "M", aboutZ ? "pl,z,Rd" : "pl,y,Rd");
    text += tail;
    Num(text, " = %.2f kNm", value);
}

// The verdict paragraph that closes a group of checks.
void VerdictParagraph(CString& text, bool exceeded, const char* failed, const char* kept)
{
    // The colour follows `exceeded`, so `failed` prints in the exceeded colour and `kept` in the
    // other. Black is restored afterwards so the text after the verdict is not coloured.
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += RtfExceededColour(exceeded);
    text += RtfTab;
    text += exceeded ? failed : kept;
    text += RtfBlack;
    text += RtfPar;
}

// "(f_y/sqrt 3)", the shear strength before gamma_M0.
CString ShearStrength()
{
    // The root sign comes from the Symbol font through Sym. The closing "3)" is plain text.
    CString s("(f");
    s += RtfItalicOff;
    RtfAppendSub(s, "y");
    s += "/";
    Sym(s, RtfSymbolRoot);
    s += "3)";
    return s;
}

// V_pl,Rd = A_v (f_y / sqrt 3) / gamma_M0.
void ShearResistanceLine(CString& text, double vplRd)
{
    // Used by the 6.2.8 and 6.2.9 blocks. The 6.2.6 block writes its own line so it can show
    // "V_c,Rd = V_pl,Rd" as the symbol.
    ResistanceLine(text, Idx("V", "pl,Rd"), {Idx("A", "v"), ShearStrength()}, "M0", " = %.2f kN", vplRd);
}

// The axis letters of the stability texts: y and z, for angles the
// principal axes eta and zeta (Symbol font).
struct SAxes
{
    // Set by WriteStabilityChecks from KindOf(member) == kKindAngle before any text is written.
    // Index and SymIndex read it on every call.
    bool angle = false;
    // `letter` with index `axis` (0 y/eta, 1 z/zeta) and an optional tail
    // inside the index ("b," + axis + ",Rd").
    void Index(CString& text, const char* letter, int axis, const char* before = "",
               const char* after = "") const
    {
        // `before` and `after` go inside the same subscript as the axis letter. Index(nb, "N", 0,
        // "b,", ",Rd") gives "N" with subscript "b,y,Rd", or with the eta letter when `angle` is
        // set.
        text += letter;
        text += RtfSub;
        text += before;
        if (angle)
            Sym(text, axis == 0 ? "h" : "z");
        else
            text += axis == 0 ? "y" : "z";
        text += after;
        text += RtfNoSuperSub;
    }
    void SymIndex(CString& text, const char* greek, int axis, const char* before = "") const
    {
        // An empty letter is passed to Index, so only the subscript follows the Greek letter. For
        // example "a" with axis 1 gives α_z, or α_ζ for angles.
        Sym(text, greek);
        Index(text, "", axis, before);
    }
};
} // namespace

// --- cross-section resistance -------------------------------------------------------------------

void CEC3Utility::WriteCrossSectionChecks(CString& text, const IQEC3MR1* result, IQMember* member,
                                          const IQEC3MProp* input)
{
    // Writes one block for each section check the design made, in the order 6.2.3, 6.2.4, 6.2.5,
    // 6.2.6, 6.2.8 and 6.2.9. Each block adds its utilisation to `exceeded`, and the verdict
    // paragraph comes last. `cs` may be null; only the web limit reads it, behind a check.
    const IQCrossSection* cs = member->GetStartCrossSection();
    const int kind = KindOf(member);
    // The five single-check blocks print this input moment as M_z. Only the 6.2.9 block prints the
    // design's own M_z (GetNmMzEd).
    const double mzInput = input->GetTransverseMoment();
    // Any utilisation above 1.0 (or no number) fails the section.
    bool exceeded = false;

    text += RtfArialBold;
    text += "Querschnittsnachweis nach Abschnitt 6.2";
    text += RtfPar;
    text += RtfPar;
    if (kind == kKindAngle)
        AxialOnlyNote(text);
    // Worked out once. It decides both the red list of skipped samples here and the failing
    // verdict at the end.
    const bool skipped = HasSkippedSamples(result);
    if (skipped)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfBold;
        text += "Folgende Teilungspunkte wurden nicht berücksichtigt, da sie Querschnittsklasse 4 aufweisen!";
        text += RtfPar;
        // Each skipped sample gets its own paragraph with place and the forces M_y, M_z, Q and N,
        // each followed by its unit in brackets.
        ForEachSkippedSample(result,
                             [&](double x, double my, double mz, double v, double n)
                             {
                                 text += "Ort ";
                                 text += FormatPositionLabel(x, member);
                                 text += ", M";
                                 RtfAppendSub(text, "y");
                                 Num(text, " = %.2f", my);
                                 text += " [kNm], M";
                                 RtfAppendSub(text, "z");
                                 Num(text, " = %.2f", mz);
                                 Num(text, " [kNm], Q = %.2f", v);
                                 Num(text, " [kN], N = %.2f", n);
                                 text += " [kN] ";
                                 text += RtfPar;
                             });
        // Colour and bold are reset after the list, so the first check block does not print in red
        // bold.
        text += RtfBlack;
        text += RtfBoldOff;
        text += RtfPar;
    }

    // Closes a block with two paragraphs and ORs its utilisation into `exceeded`. The flag can
    // only go from false to true, so one failing block fails the section whatever follows.
    auto endBlock = [&](double u)
    {
        text += RtfPar;
        text += RtfPar;
        exceeded = exceeded || UtilisationExceeded(u);
    };

    // Tension (6.2.3).
    const SEC3ForceRecord& t = result->GetTensionRecord();
    // A block prints only when Made accepts the record's place. When it does not, the block is
    // left out together with its utilisation, which then does not count toward the verdict.
    if (Made(t.GetX()))
    {
        Heading(text, "Zugbeanspruchung (6.2.3) ", t, member);
        WriteDesignForces(text, t.GetMy(), mzInput, t.GetVz(), result->GetNtEd(), false);
        ValuesHead(text, "Bemessungswerte: ");
        // The gross resistance is printed from GetNplRd. The net one uses 0.9·A_net·f_u over γ_M2,
        // which is the only place in this file where M2 appears.
        ResistanceLine(text, Idx("N", "t,Rd"), {"A", Idx("f", "y")}, "M0", " = %.2f kN", result->GetNplRd());
        ResistanceLine(text, Idx("N", "u,Rd"), {"0.9", Idx("A", "net"), Idx(" f", "u")}, "M2", " = %.2f kN",
                       result->GetNuRd());
        RatioCheck(text, "Nachweis Brutto: ", Over("N", "N", "t,Rd"), result->GetNtEd(), result->GetNplRd(),
                   result->GetTensionUtilisation());
        text += RtfCourier;
        RatioCheck(text, "Nachweis Netto: ", Over("N", "N", "u,Rd"), result->GetNtEd(), result->GetNuRd(),
                   result->GetNetTensionUtilisation());
        // The larger of the gross and net utilisations drives the verdict. Gross 0.80 with net
        // 1.05 gives 1.05 and fails the section.
        endBlock(std::max(result->GetTensionUtilisation(), result->GetNetTensionUtilisation()));
    }

    // Compression (6.2.4).
    const SEC3ForceRecord& c = result->GetNcRecord();
    if (Made(c.GetX()))
    {
        Heading(text, "Druckbeanspruchung (6.2.4) ", c, member);
        // Only the compression block passes the angle flag to WriteDesignForces. The other 6.2
        // blocks pass false.
        WriteDesignForces(text, c.GetMy(), mzInput, c.GetVz(), result->GetNcEd(), kind == kKindAngle);
        ValuesHead(text, "Bemessungswert: ");
        ResistanceLine(text, Idx("N", "c,Rd"), {"A", Idx("f", "y")}, "M0", " = %.2f kN", result->GetNcRd());
        RatioCheck(text, "Nachweis: ", Over("N", "N", "c,Rd"), result->GetNcEd(), result->GetNcRd(),
                   result->GetNcUtilisation());
        endBlock(result->GetNcUtilisation());
    }

    // Bending (6.2.5).
    const SEC3ForceRecord& m = result->GetMRecord();
    if (Made(m.GetX()))
    {
        Heading(text, "Biegebeanspruchung (6.2.5) ", m, member);
        WriteDesignForces(text, result->GetMEd(), mzInput, m.GetVz(), m.GetN(), false);
        ValuesHead(text, "Bemessungswert: ");
        const int cls = m.GetClass();
        // Classes 1 and 2 show W_y,pl with index "y,c,Rd", and class 3 shows W_y,el,min with
        // "yc,Rd". A class above 3 prints no resistance line, and the check follows directly.
        if (cls <= 3)
            ResistanceLine(text, Idx("M", cls < 3 ? "y,c,Rd" : "yc,Rd"),
                           {Idx("W", cls < 3 ? "y,pl" : "y,el,min"), Idx("f", "y")}, "M0", " = %.2f kNm",
                           result->GetMcRd());
        RatioCheck(text, "Nachweis: ", Over(Idx("M", "y"), "M", "y,c,Rd"), result->GetMEd(),
                   result->GetMcRd(), result->GetMUtilisation());
        endBlock(result->GetMUtilisation());
    }

    // Shear (6.2.6).
    const SEC3ForceRecord& v = result->GetVRecord();
    if (Made(v.GetX()))
    {
        Heading(text, "Querkraftbeanspruchung (6.2.6) ", v, member);
        WriteDesignForces(text, v.GetMy(), mzInput, result->GetVEd(), v.GetN(), false);
        ValuesHead(text, "Bemessungswert: ");
        NewLine(text);
        Indexed(text, "A", "v");
        // The stored shear area is multiplied by 10000 before printing and shown with
        // AppendSectionUnit at power 2.
        Num(text, " = %.2f ", result->GetShearArea() * 10000.0);
        AppendSectionUnit(text, 2);
        // Joining the two symbols with " = " makes this one line read "V_c,Rd = V_pl,Rd =
        // A_v·(f_y/√3)/γ_M0 = value".
        ResistanceLine(text, Idx("V", "c,Rd") + " = " + Idx("V", "pl,Rd"), {Idx("A", "v"), ShearStrength()},
                       "M0", " = %.2f kN", result->GetVplRd());
        RatioCheck(text, "Nachweis: ", Over("V", "V", "c,Rd"), result->GetVEd(), result->GetVplRd(),
                   result->GetVUtilisation());
        endBlock(result->GetVUtilisation());
    }

    // Bending and shear (6.2.8).
    const SEC3ForceRecord& mv = result->GetMVRecord();
    if (Made(mv.GetX()))
    {
        Heading(text, "Biege- und Querkraftbeanspruchung (6.2.8) ", mv, member);
        WriteDesignForces(text, result->GetMVMEd(), mzInput, result->GetMVVEd(), mv.GetN(), false);
        ValuesHead(text, "Bemessungswert: ");
        const double vplRd = result->GetMVVplRd();
        ShearResistanceLine(text, vplRd);
        // Equality counts as small. With V_pl,Rd = 200 and V = 100 the moment resistance is not
        // reduced, while V = 110 takes the reduction branch. The printed M_y,V,Rd is the stored
        // value in either case.
        const bool small = 0.5 * vplRd >= std::fabs(result->GetMVVEd());
        ShareLine(text, "Qz", small, "0.5", "V", "pl,Rd");
        NewLine(text);
        if (small)
        {
            text += "Abminderung des Bemessungswertes der Momententragfähigkeit kann vernachlässigt werden";
            ResistanceLine(text, Idx("M", "y,V,Rd"), {Idx("W", "y,pl"), Idx("f", "y")}, "M0", " = %.2f kNm",
                           result->GetMVRd());
        }
        else
        {
            text += "Abminderung des Bemessungswertes der Momententragfähigkeit muss berücksichtigt werden";
            CString reduced("[");
            Indexed(reduced, "W", "y,pl");
            reduced += "-";
            Sym(reduced, "r");
            reduced += "A";
            RtfAppendSub(reduced, "w");
            RtfAppendSuper(reduced, "2");
            reduced += "/(4";
            reduced += RtfBullet;
            Indexed(reduced, "t", "w");
            reduced += ")]";
            CString strength = Idx("f", "y");
            // The (1−ρ) factor on f_y is printed only when the design's reduced yield strength
            // differs from f_y by more than kTol. Otherwise only the modulus reduction shows.
            if (std::fabs(result->GetReducedFy() - result->GetFy()) > kTol)
            {
                strength += RtfBullet;
                strength += "(1-";
                Sym(strength, "r");
                strength += ")";
            }
            ResistanceLine(text, Idx("M", "y,V,Rd"), {reduced, strength}, "M0", " = %.2f kNm",
                           result->GetMVRd());
        }
        RatioCheck(text, "Nachweis: ", Over(Idx("M", "y"), "M", "y,V,Rd"), result->GetMVMEd(),
                   result->GetMVRd(), result->GetMVUtilisation());
        endBlock(result->GetMVUtilisation());
    }

    // Bending and axial force (6.2.9).
    const SEC3ForceRecord& nm = result->GetNmRecord();
    if (Made(nm.GetX()))
    {
        Heading(text, "Biege- und Normalkraftbeanspruchung (6.2.9) ", nm, member);
        // The 6.2.9 forces are read from the result's own N/M values, not from the record. They
        // feed both the design-force line and every quotient below.
        const double myEd = result->GetNmMyEd(), mzEd = result->GetNmMzEd(), nEd = result->GetNmNEd();
        const double vEd = result->GetNmVEd();
        WriteDesignForces(text, myEd, mzEd, vEd, nEd, false);
        const int cls = nm.GetClass();
        const double fy = result->GetFy();
        // Classes 1 and 2 get the plastic interaction, and class 3 gets the elastic stress check.
        // Any other class prints only the design forces and then the utilisation line.
        if (cls < 3)
        {
            ValuesHead(text, "Bemessungswerte: ");
            CString strength("f");
            RtfAppendSub(strength, "y");
            // Shear is considered only when |V| exceeds kTol. Otherwise no shear lines print, and
            // `strength` stays f_y for the three plastic resistances.
            if (std::fabs(vEd) > kTol)
            {
                const double vplRd = result->GetNmVplRd();
                ShearResistanceLine(text, vplRd);
                // `shown` starts as f_y and becomes (1−ρ)·f_y when the shear is large. With ρ =
                // 0.2 the printed value is 0.8·f_y, scaled by 1/10000 like the stresses elsewhere.
                double shown = fy;
                const bool small = 0.5 * vplRd >= std::fabs(vEd);
                ShareLine(text, "Qz", small, "0.5", "V", "pl,Rd");
                NewLine(text);
                if (small)
                    text += "Abminderung der Streckgrenze kann vernachlässigt werden";
                else
                {
                    text += "Abminderung der Streckgrenze muss berücksichtigt werden";
                    NewLine(text);
                    Indexed(text, "f", "y,red.");
                    text += " = f";
                    RtfAppendSub(text, "y");
                    text += RtfBullet;
                    text += "(1-";
                    Sym(text, "r");
                    text += ")";
                    // From here on the label reads f_y,red. The three plastic resistances below
                    // then print with the reduced symbol.
                    strength = "f";
                    RtfAppendSub(strength, "y,red.");
                    shown = (1.0 - result->GetNmRho()) * fy;
                }
                Num(text, " = %.2f ", shown / 10000.0);
                AppendStressUnit(text);
            }
            ResistanceLine(text, Idx("N", "pl,Rd"), {"A", strength}, "M0", " = %.2f kN",
                           result->GetNmNplRd());
            ResistanceLine(text, Idx("M", "pl,y,Rd"), {Idx("W", "y,pl"), strength}, "M0", " = %.2f kNm",
                           result->GetMplyRd());
            ResistanceLine(text, Idx("M", "pl,z,Rd"), {Idx("W", "z,pl"), strength}, "M0", " = %.2f kNm",
                           result->GetMplzRd());

            // `a` is the web ratio for I, U and TW sections. The rectangular hollow section prints
            // it as a_w.
            const double n = result->GetNmN(), a = result->GetNmAw();
            if (kind == kKindI || kind == kKindU || kind == kKindTW)
            {
                const double gammaM0 = result->GetGammaM0();
                // A null section or a non-positive γ_M0 gives 0. With h_red = 0.3, t_w = 0.01, f_y
                // = 235000 and γ_M0 = 1.0, the limit is 0.5·0.3·0.01·235000 = 352.5.
                const double webLimit =
                    cs && gammaM0 > 0.0 ? 0.5 * cs->GetHRed() * cs->GetTw() * fy / gammaM0 : 0.0;
                auto webLimitText = [&]()
                {
                    text += "0.5";
                    text += RtfBullet;
                    Indexed(text, "h", "w");
                    text += RtfBullet;
                    Indexed(text, "t", "w");
                    text += RtfBullet;
                    Indexed(text, "f", "y");
                    OverGamma(text, "M0");
                    Num(text, " = %.2f kN", webLimit);
                };
                // The branch is picked from the stored limit GetNmLimitN, not from the two figures
                // printed. The text joins them with "bzw." (either) when reducing and "und" (both)
                // when not.
                if (std::fabs(nEd) >= result->GetNmLimitN())
                {
                    ShareLine(text, "N", false, "0.25", "N", "pl,Rd");
                    Num(text, " = %.2f kN", 0.25 * result->GetNmNplRd());
                    text += " bzw. N > ";
                    webLimitText();
                    NewLine(text);
                    text += "Abminderung des Bemessungswertes der Momententragfähigkeit zufolge N muss "
                            "berücksichtigt werden";
                    NewLine(text);
                    text += "n = N/N";
                    RtfAppendSub(text, "pl,Rd");
                    Num(text, " = %.2f, ", n);
                    text += "a = (A-2bt";
                    RtfAppendSub(text, "f");
                    text += ")/A";
                    Num(text, " = %.2f, ", a);
                    CString tailY(RtfBullet);
                    tailY += "(1-n)/(1-0.5";
                    tailY += RtfBullet;
                    tailY += "a)";
                    // When the stored M_y,N,Rd equals M_pl,y,Rd within kTol, the tail ends in "≤
                    // M_pl,y,Rd", showing that the value was held at the plastic moment. The font
                    // switches are written inline, as Sym cannot be used inside the piece here.
                    if (std::fabs(result->GetMNyRd() - result->GetMplyRd()) < kTol)
                    {
                        tailY += RtfFontSymbol;
                        tailY += " ";
                        tailY += RtfSymbolLessEqual;
                        tailY += RtfFontCourier;
                        tailY += " ";
                        tailY += Idx("M", "pl,y,Rd");
                    }
                    ReducedMomentLine(text, false, tailY, result->GetMNyRd());
                    CString tailZ;
                    // The z reduction formula is printed only when a < n. With a = 0.3 and n = 0.5
                    // the tail shows {1−[(n−a)/(1−a)]²}, while a ≥ n prints M_z,N,Rd = M_pl,z,Rd =
                    // value.
                    if (a < n)
                    {
                        tailZ += RtfBullet;
                        tailZ += "{1-[(n-a)/(1-a)]";
                        RtfAppendSuper(tailZ, "2");
                        tailZ += "}";
                    }
                    ReducedMomentLine(text, true, tailZ, result->GetMNzRd());
                }
                else
                {
                    ShareLine(text, "N", true, "0.25", "N", "pl,Rd");
                    Num(text, " = %.2f kN", 0.25 * result->GetNmNplRd());
                    text += " und N ";
                    Sym(text, RtfSymbolLessEqual);
                    text += " ";
                    webLimitText();
                    NewLine(text);
                    text += "Abminderung des Bemessungswertes der Momententragfähigkeit zufolge N kann "
                            "vernachlässigt werden";
                    // Without reduction, both lines print with an empty tail, so each reads M_N,Rd
                    // = M_pl,Rd = value.
                    ReducedMomentLine(text, false, CString(), result->GetMNyRd());
                    ReducedMomentLine(text, true, CString(), result->GetMNzRd());
                }
            }
            else if (kind == kKindRectHollow)
            {
                // a_f is worked out with the web thickness, as the design does.
                NewLine(text);
                text += "n = N/N";
                RtfAppendSub(text, "pl,Rd");
                Num(text, " = %.2f, ", n);
                Indexed(text, "a", "w");
                text += " = min{ 0.5; (A-2bt";
                RtfAppendSub(text, "f");
                text += ")/A }";
                Num(text, " = %.2f, ", a);
                Indexed(text, "a", "f");
                text += " = min{ 0.5; (A-2ht";
                RtfAppendSub(text, "w");
                text += ")/A }";
                Num(text, " = %.2f", result->GetNmAf());
                // The loop gives y the web ratio a_w and z the flange ratio a_f. Both use the
                // (1−n)/(1−0.5a) form with the stored reduced moments.
                for (const bool aboutZ : {false, true})
                {
                    CString tail("(1-n)/(1-0.5");
                    tail += RtfBullet;
                    tail += Idx("a", aboutZ ? "f" : "w");
                    tail += ")";
                    ReducedMomentLine(text, aboutZ, tail, aboutZ ? result->GetMNzRd() : result->GetMNyRd());
                }
            }
            else if (kind == kKindSolidRect)
            {
                CString tail("[1-(N/N");
                RtfAppendSub(tail, "pl");
                tail += ")";
                RtfAppendSuper(tail, "2");
                tail += "]";
                // The solid rectangle uses the same [1−(N/N_pl)²] tail for both axes. Any kind
                // other than these four prints no reduced-moment lines and goes straight to the
                // check.
                for (const bool aboutZ : {false, true})
                    ReducedMomentLine(text, aboutZ, tail, aboutZ ? result->GetMNzRd() : result->GetMNyRd());
            }

            CheckHead(text, "Nachweis (6.2.9.1): ");
            const double mNy = result->GetMNyRd(), mNz = result->GetMNzRd();
            // If either reduced resistance is exactly 0, the linear sum against the plastic
            // resistances is shown instead. All the 6.2.9 check forms end in " = ", and the
            // utilisation at the end of the block completes them.
            if (mNy == 0.0 || mNz == 0.0)
            {
                text += "N/N";
                RtfAppendSub(text, "pl,Rd");
                text += "+M";
                RtfAppendSub(text, "y");
                text += "/M";
                RtfAppendSub(text, "pl,y,Rd");
                text += "+M";
                RtfAppendSub(text, "z");
                text += "/M";
                RtfAppendSub(text, "pl,z,Rd");
                text += " = ";
                Quotient(text, nEd, result->GetNmNplRd());
                text += " + ";
                Quotient(text, myEd, result->GetMplyRd());
                text += " + ";
                Quotient(text, mzEd, result->GetMplzRd());
                text += " = ";
            }
            else if (std::fabs(myEd) > kTol && std::fabs(mzEd) > kTol)
            {
                // "(M_y/M_y,N,Rd)" to the power alpha, "(M_z/M_z,N,Rd)" to beta.
                auto powered = [&](const char* axis, const char* index, double exponent)
                {
                    text += "(";
                    text += Over(Idx("M", axis), "M", index);
                    text += ")";
                    text += RtfSuper;
                    text += RtfFontSymbol;
                    Num(text, "%.2f", exponent);
                    text += RtfFontCourier;
                    text += RtfNoSuperSub;
                };
                // Both moments above kTol: the biaxial form is used, with the design's α and β
                // printed as superscript exponents. The numbers are the plain quotients, and the
                // exponents are not applied to them in the text.
                powered("y", "y,N,Rd", result->GetNmAlpha());
                text += "+";
                powered("z", "z,N,Rd", result->GetNmBeta());
                text += " = ";
                Quotient(text, myEd, mNy);
                text += " + ";
                Quotient(text, mzEd, mNz);
                text += " = ";
            }
            else if (std::fabs(myEd) > kTol)
            {
                text += Over(Idx("M", "y"), "M", "y,N,Rd");
                RatioValues(text, myEd, mNy);
            }
            else
            {
                // This branch is reached when M_y is within kTol, including when both moments are,
                // so a pure axial force prints M_z/M_z,N,Rd.
                text += Over(Idx("M", "z"), "M", "z,N,Rd");
                RatioValues(text, mzEd, mNz);
            }
        }
        else if (cls == 3)
        {
            const double gammaM0 = result->GetGammaM0();
            const double gammaM = input->GetGammaM();
            ValuesHead(text, "Bemessungswert: ");
            NewLine(text);
            // The σ_x,Rd line shows f_y/γ_M0 both symbolically and as numbers, with f_y scaled by
            // 1/10000 as in the other stress figures.
            SymIndexed(text, "s", "x,Rd");
            text += " = f";
            RtfAppendSub(text, "y");
            OverGamma(text, "M0");
            text += " = ";
            Num(text, "%.2f", fy / 10000.0);
            text += "/";
            Num(text, "%.2f", gammaM0);
            text += " = ";
            // A non-positive γ_M0 prints 0 instead of dividing.
            Num(text, "%.2f ", gammaM0 > 0.0 ? fy / 10000.0 / gammaM0 : 0.0);
            AppendStressUnit(text);
            CheckHead(text, "Nachweis (6.2.9.2): ");
            text += "max ";
            SymIndexed(text, "s", "x,Sd");
            text += "/";
            SymIndexed(text, "s", "x,Rd");
            // The stored maximum stress and the resistance share the 1/10000 scale. The resistance
            // uses the γ_M from input, and a non-positive γ_M prints 0.
            RatioValues(text, nm.GetSigmaMax() / 10000.0, gammaM > 0.0 ? fy / 10000.0 / gammaM : 0.0);
        }
        // Printed for every class, so for a class above 3 the utilisation follows the design
        // forces with no formula before it.
        AppendUtilisation(text, result->GetNmUtilisation());
        endBlock(result->GetNmUtilisation());
    }

    // Verdict. Samples skipped as class 4 leave the section not fully
    // checked, which is never shown as fulfilled.
    VerdictParagraph(text, skipped || exceeded, "Stab erfüllt den Querschnittsnachweis nicht!",
                     "Stab erfüllt den Querschnittsnachweis!");
    text += RtfPar;
}

// --- member stability ---------------------------------------------------------------------------

void CEC3Utility::WriteStabilityChecks(CString& text, const IQEC3MR1* result, IQMember* member,
                                       const IQEC3MProp* input)
{
    const IQCrossSection* cs = member->GetStartCrossSection();
    const double length = member->GetLength();
    SAxes axes;
    axes.angle = KindOf(member) == kKindAngle;

    text += RtfArialBold;
    text += "Stabilitätsnachweise nach Abschnitt 6.3";
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284, 2982, 3408, 5254, 5680, 7384, 8094});
    text += RtfCourierBold;
    text += "Allgemeine Stabilitätsdaten";
    text += RtfCourier;
    text += RtfPar;

    // Radii of gyration as the design used them (for angles the principal
    // radii i_eta, i_zeta); worked out from the section where the result
    // holds none.
    double iy = result->GetRadiusY(), iz = result->GetRadiusZ();
    if (cs && (iy <= 0.0 || iz <= 0.0))
    {
        if (axes.angle)
        {
            iy = cs->GetIEta();
            iz = cs->GetIZeta();
        }
        else if (cs->GetA() > 0.0)
        {
            iy = std::sqrt(std::max(cs->GetIy(), 0.0) / cs->GetA());
            iz = std::sqrt(std::max(cs->GetIz(), 0.0) / cs->GetA());
        }
    }
    // The buckling lengths come from the input as functions of the member length, so they follow
    // any change of length.
    const double lky = input->GetBucklingLengthY(length), lkz = input->GetBucklingLengthZ(length);
    const double lkLT = input->GetBucklingLengthLT(length);
    // A radius the section does not give leaves the slenderness unknown (0).
    const double lambdaY = iy > 0.0 ? lky / iy : 0.0, lambdaZ = iz > 0.0 ? lkz / iz : 0.0;

    text += RtfTab;
    text += "Stablänge";
    text += RtfTab;
    text += "l";
    text += RtfTab;
    Num(text, " = %6.2f m", length);
    text += RtfPar;

    text += RtfTab;
    text += "Knicklängen";
    text += RtfTab;
    axes.Index(text, "l", 0, "k");
    text += RtfTab;
    Num(text, " = %6.2f m", lky);
    text += RtfTab;
    axes.Index(text, "l", 1, "k");
    text += RtfTab;
    Num(text, " = %6.2f m", lkz);
    text += RtfTab;
    Indexed(text, "l", "k BDK");
    text += RtfTab;
    Num(text, " = %6.2f m", lkLT);
    text += RtfPar;

    text += RtfTab;
    text += "Abminderungsbeiwerte";
    text += RtfTab;
    axes.SymIndex(text, "a", 0);
    text += RtfTab;
    Num(text, " = %6.2f", input->GetAlphaY());
    text += RtfTab;
    axes.SymIndex(text, "a", 1);
    text += RtfTab;
    Num(text, " = %6.2f", input->GetAlphaZ());
    text += RtfTab;
    SymIndexed(text, "a", "LT");
    text += RtfTab;
    Num(text, " = %6.2f", input->GetAlphaLT());
    text += RtfPar;

    text += RtfTab;
    text += "Schlankheitsgrade";
    text += RtfTab;
    axes.SymIndex(text, "l", 0);
    text += RtfTab;
    // These are the geometric slendernesses worked out here. The rows below print the relative
    // λ-bar, Φ and χ exactly as the design stored them.
    Num(text, " = %6.2f", lambdaY);
    text += RtfTab;
    axes.SymIndex(text, "l", 1);
    text += RtfTab;
    Num(text, " = %6.2f", lambdaZ);

    // lambda-bar (underlined), Phi and chi of one axis.
    auto reductionRow = [&](const std::function<void(CString&, const char*)>& index, double lambda,
                            double phi, const char* chiLetter, double chi, bool chiIndexLT)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfTab;
        text += RtfUnderline;
        Sym(text, "l");
        text += RtfUnderlineOff;
        index(text, "");
        text += RtfTab;
        Num(text, " = %6.2f", lambda);
        text += RtfTab;
        Sym(text, "F");
        index(text, "");
        text += RtfTab;
        Num(text, " = %6.2f", phi);
        text += RtfTab;
        Sym(text, chiLetter);
        if (chiIndexLT)
            index(text, ",mod");
        else
            index(text, "");
        text += RtfTab;
        Num(text, " = %6.2f", chi);
    };
    // The returned callback copies `axis` but refers to `axes`. Both live in this function and the
    // callback is used at once, so it always sees the `angle` set above.
    auto axisIndex = [&](int axis)
    {
        return [&axes, axis](CString& t, const char* tail)
        {
            t += RtfSub;
            if (axes.angle)
                Sym(t, axis == 0 ? "h" : "z");
            else
                t += axis == 0 ? "y" : "z";
            t += tail;
            t += RtfNoSuperSub;
        };
    };
    // The callback keeps only the pointer; each call here passes a string literal. `tail` lets the
    // χ index of the LT row end in ",mod".
    auto latinIndex = [](const char* index)
    {
        return [index](CString& t, const char* tail)
        {
            t += RtfSub;
            t += index;
            t += tail;
            t += RtfNoSuperSub;
        };
    };
    reductionRow(axisIndex(0), result->GetLambdaY(), result->GetPhiY(), "c", result->GetChiY(), false);
    reductionRow(axisIndex(1), result->GetLambdaZ(), result->GetPhiZ(), "c", result->GetChiZ(), false);
    reductionRow(latinIndex("T"), result->GetLambdaT(), result->GetPhiT(), "c", result->GetChiT(), false);
    // A positive χ_LT,mod replaces χ_LT in the last row and its index gains ",mod". Otherwise the
    // plain χ_LT prints.
    const bool modified = result->GetChiLTMod() > 0.0;
    reductionRow(latinIndex("LT"), result->GetLambdaLT(), result->GetPhiLT(), "c",
                 modified ? result->GetChiLTMod() : result->GetChiLT(), modified);
    text += RtfPar;
    text += RtfPar;

    // For angles the axial-only note comes before the checks, as in the cross-section part.
    if (axes.angle)
        AxialOnlyNote(text);

    // Flexural buckling about both axes (6.3.1).
    const SEC3ForceRecord& b = result->GetBucklingRecord();
    if (Made(b.GetX()))
    {
        // One block per axis, sharing the record's place, class and design forces. Only the
        // resistance, its symbol and the utilisation switch with `axis`.
        for (int axis = 0; axis < 2; ++axis)
        {
            text += RtfCourierBold;
            if (axes.angle)
            {
                text += "Biegeknicken ";
                Sym(text, axis == 0 ? "h" : "z");
                text += RtfCourierBold;
                text += "-Achse(6.3.1) ";
            }
            else
                text += axis == 0 ? "Biegeknicken Y-Achse(6.3.1) " : "Biegeknicken Z-Achse(6.3.1) ";
            text += FormatPlace(b.GetX(), member);
            text += ", ";
            RtfAppendInt(text, "Querschnittsklasse %i", b.GetClass());
            text += RtfPar;
            WriteDesignForces(text, result->GetBucklingMyEd(), result->GetBucklingMzEd(),
                              result->GetBucklingVEd(), result->GetBucklingNEd(), axes.angle);
            ValuesHead(text, "Bemessungswerte: ");
            // Axis 0 uses N_b,y,Rd and axis 1 N_b,z,Rd. With angles the indices print as η and ζ,
            // while the numbers are the stored ones.
            const double nbRd = axis == 0 ? result->GetNbyRd() : result->GetNbzRd();
            CString nb, chi;
            axes.Index(nb, "N", axis, "b,", ",Rd");
            axes.SymIndex(chi, "c", axis);
            ResistanceLine(text, nb, {chi, "A", Idx("f", "y")}, "M1", " = %.2f kN", nbRd);
            // The symbol is built once in `nb` and reused, so the quotient's denominator always
            // matches the resistance line above.
            RatioCheck(text, "Nachweis: ", "N/" + nb, result->GetBucklingNEd(), nbRd,
                       axis == 0 ? result->GetBucklingYUtilisation() : result->GetBucklingZUtilisation());
            text += RtfPar;
            text += RtfPar;
        }
    }

    // Torsional buckling (6.3.1.4).
    const SEC3ForceRecord& tb = result->GetTorsionalRecord();
    if (Made(tb.GetX()))
    {
        // `classAlways` is true, so class 0 prints as a number here as well.
        Heading(text, "Drillknicken (6.3.1.4) ", tb, member, true);
        WriteDesignForces(text, result->GetTorsionalMyEd(), result->GetTorsionalMzEd(),
                          result->GetTorsionalVEd(), result->GetTorsionalNEd(), axes.angle);
        ValuesHead(text, "Bemessungswerte: ");
        ResistanceLine(text, Idx("N", "b,T,Rd"), {SymIdx("c", "T"), "A", Idx("f", "y")}, "M1", " = %.2f kN",
                       result->GetNbTRd());
        RatioCheck(text, "Nachweis: ", Over("N", "N", "b,T,Rd"), result->GetTorsionalNEd(),
                   result->GetNbTRd(), result->GetTorsionalUtilisation());
        text += RtfPar;
        text += RtfPar;
    }

    // Lateral-torsional buckling (6.3.2) or bending and compression (6.3.3).
    const SEC3ForceRecord& lt = result->GetLTRecord();
    if (Made(lt.GetX()))
    {
        // The situation index picks which M_cr and C_m values the input returns. The same index
        // serves every value in this block.
        const int s = result->GetLTSituation();
        // A positive k_yy marks the 6.3.3 interaction. The heading, the listed factors and the
        // check form all follow this one flag.
        const bool interaction = result->GetKyy() > 0.0;
        Heading(text, interaction ? "Biegedrillknicken (6.3.3) " : "Biegedrillknicken Y-Achse (6.3.2) ", lt,
                member, true);
        WriteDesignForces(text, result->GetLTMyEd(), result->GetLTMzEd(), result->GetLTVEd(),
                          result->GetLTNEd(), false);
        ValuesHead(text, "Bemessungswerte: ");
        NewLine(text);
        Indexed(text, "M", "cr");
        Num(text, " = %.2f kNm", input->GetMcr(s));
        if (interaction)
        {
            NewLine(text);
            Indexed(text, "C", "my");
            Num(text, " = %.3f", input->GetCmy(s));
            text += RtfTab;
            Indexed(text, "C", "mz");
            Num(text, " = %.3f", input->GetCmz(s));
            text += RtfTab;
            Indexed(text, "C", "mLT");
            Num(text, " = %.3f", input->GetCmLT(s));
            NewLine(text);
            Indexed(text, "k", "yy");
            Num(text, " = %.2f", result->GetKyy());
            text += RtfTab;
            Indexed(text, "k", "yz");
            Num(text, " = %.2f", result->GetKyz());
            NewLine(text);
            Indexed(text, "k", "zy");
            Num(text, " = %.2f", result->GetKzy());
            text += RtfTab;
            Indexed(text, "k", "zz");
            Num(text, " = %.2f", result->GetKzz());
            if (KindOf(member) == kKindI && input->IsLTTorsionallyRestrained())
            {
                NewLine(text);
                text += "Der Stab ist verdrehsteif gelagert.";
            }
            CheckHead(text);
            // Prints one interaction line. The three terms are read as the design computed them
            // and are not rebuilt from the factors shown. Only the N term is printed as a
            // magnitude.
            auto equation = [&](const char* chi, const char* kMy, const char* kMz, double nTerm,
                                double myTerm, double mzTerm)
            {
                text += "N/(";
                SymIndexed(text, "c", chi);
                text += RtfBullet;
                text += " N";
                RtfAppendSub(text, "pl,Rd");
                text += ") + ";
                Indexed(text, "k", kMy);
                text += RtfBullet;
                Indexed(text, "M", "y");
                text += "/M";
                RtfAppendSub(text, "pl,y,Rd");
                text += " + ";
                Indexed(text, "k", kMz);
                text += RtfBullet;
                Indexed(text, "M", "z");
                text += "/M";
                RtfAppendSub(text, "pl,z,Rd");
                text += " = ";
                Num(text, "%.2f", std::fabs(nTerm));
                Num(text, " + %.2f", myTerm);
                Num(text, " + %.2f = ", mzTerm);
                AppendUtilisation(text, nTerm + myTerm + mzTerm);
            };
            NewLine(text);
            // The y line pairs χ_y with k_yy and k_yz, and the z line pairs χ_z with k_zy and
            // k_zz.
            equation("y", "yy", "yz", result->GetNTermY(), result->GetMyTermY(), result->GetMzTermY());
            text += RtfPar;
            text += RtfCourier;
            text += RtfTab;
            equation("z", "zy", "zz", result->GetNTermZ(), result->GetMyTermZ(), result->GetMzTermZ());
        }
        else
        {
            // Classes 1 and 2 print W_y,pl and higher classes print W_y. The value is the stored
            // M_b,Rd in both cases.
            ResistanceLine(text, Idx("M", "b,y,Rd"),
                           {SymIdx("c", "LT"), Idx("W", lt.GetClass() < 3 ? "y,pl" : "y"), Idx("f", "y")},
                           "M1", " = %.2f kNm", result->GetMbRd());
            RatioCheck(text, "Nachweis: ", Over(Idx("M", "y"), "M", "b,y,Rd"), result->GetLTMyEd(),
                       result->GetMbRd(), result->GetLTUtilisation());
        }
        text += RtfPar;
        text += RtfPar;
    }

    // The verdict reads all four stored utilisations whether or not their blocks were printed. A
    // check that was not made counts only through the value its getter returns.
    VerdictParagraph(
        text,
        AnyUtilisationExceeded({result->GetBucklingYUtilisation(), result->GetBucklingZUtilisation(),
                                result->GetTorsionalUtilisation(), result->GetLTUtilisation()}),
        "Stab erfüllt den Stabilitätsnachweis nicht!", "Stab erfüllt den Stabilitätsnachweis!");
}

// --- serviceability ------------------------------------------------------------------------------

void CEC3Utility::WriteServiceabilityCheck(CString& text, const IQEC3MR1* result, const IQEC3MProp* input,
                                           IQMember* member)
{
    // Prints the SLS data, and then either a red note when no check was made or the deflection
    // lines, the ratio and a verdict.
    text += RtfPar;
    text += RtfArialBold;
    text += "Gebrauchstauglichkeitsnachweis Abschnitt 7.2";
    text += RtfPar;
    WriteSlsData(text, input, member);
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Gebrauchstauglichkeitsnachweis (SLS)";
    text += RtfPar;

    const double u = result->GetSlsUtilisation();
    // Returning early keeps the verdict sentence and the deflection lines out entirely.
    if (!result->IsSlsChecked())
    {
        // Without a serviceability group (with valid results) the check is
        // not made: the section says so and gives no verdict, as the head
        // and the member's verdict leave it out.
        text += RtfTab;
        text += RtfRed;
        text += "Überlagerungsgruppe für Nachweis nicht definiert!";
        text += RtfBlack;
        text += RtfPar;
        text += RtfPar;
        return;
    }
    RtfAppendDeflectionsHeading(text);
    // An empty prefix makes the indices plain "zul" and "vorh".
    WriteDeflectionLines(text, CString(), input, member, result->GetSlsDeflection(), result->GetSlsLimit());
    text += RtfTab;
    text += RtfItalic;
    text += "Nachweis(";
    text += RtfBold;
    text += "SLS):";
    text += RtfItalicOff;
    text += RtfTab;
    text += RtfCourierBold;
    text += "(w";
    RtfAppendSub(text, "vorh");
    text += "-w";
    RtfAppendSub(text, "überhöhung");
    text += ")";
    text += "/";
    text += RtfCourierBold;
    text += "w";
    RtfAppendSub(text, "zul");
    text += " = ";
    text += RtfCourierBold;
    // The same `u` sets the colour, the marker from ByVerdict and the closing sentence, so the
    // ratio and the verdict cannot disagree.
    text += RtfVerdictColour(u);
    Num(text, "%.3f", u);
    text += ByVerdict(u, RtfAboveOne, RtfUpToOne);
    text += RtfBlack;
    text += RtfPar;
    text += RtfPar;

    text += RtfVerdictColour(u);
    text += RtfArialSmallBold;
    text += RtfTab;
    text += ByVerdict(u, "Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! ",
                      "Stab erfüllt den Gebrauchstauglichkeitsnachweis! ");
    text += RtfPar;
    text += RtfBlack;
    text += RtfPar;
}

// Prints the allowed and the net deflection on one line, each as a ratio of the reference length
// and as an absolute value to four decimals in metres. Only the "zul" and "vorh" indices take
// `prefix`; the camber index does not.
void CEC3Utility::WriteDeflectionLines(CString& text, const CString& prefix, const IQEC3MProp* input,
                                       IQMember* member, double net, double allowed)
{
    // Both figures relate to the reference length r * L.
    const double referenceLength = member->GetLength() * input->GetRefLengthRatio();
    // The prefix is copied so that `index + "zul"` and `index + "vorh"` can each be built as a new
    // string.
    CString index(prefix);
    text += RtfTab;
    text += RtfCourier;
    text += "w";
    RtfAppendSub(text, (index + "zul").GetString());
    text += " = ";
    text += RtfCourier;
    // AppendDeflectionRatio relates the value to the reference length and ends with the given " =
    // ". The absolute figure follows.
    AppendDeflectionRatio(text, referenceLength, allowed, " = ");
    Num(text, "%.4f", allowed);
    text += RtfCourier;
    text += " m ";
    text += RtfTab;
    text += RtfCourier;
    text += "w";
    RtfAppendSub(text, (index + "vorh").GetString());
    text += " - w";
    RtfAppendSub(text, "Überhöhung");
    text += " = ";
    text += RtfCourier;
    AppendDeflectionRatio(text, referenceLength, net, " = ");
    Num(text, "%.4f", net);
    text += RtfCourier;
    text += " m ";
    text += RtfPar;
}

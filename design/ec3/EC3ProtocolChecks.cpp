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
    text += "/";
    SymIndexed(text, "g", index);
}

// The heading of a check block: title, place, class. The stability blocks
// name the class also when it is 0 (no part in compression at that sample).
void Heading(CString& text, const char* title, const SEC3ForceRecord& record, IQMember* member,
             bool classAlways = false)
{
    text += RtfCourierBold;
    text += title;
    text += CEC3Utility::FormatPlace(record.GetX(), member);
    text += ", ";
    if (classAlways)
        RtfAppendInt(text, "Querschnittsklasse %i", record.GetClass());
    else
        text += CEC3Utility::FormatSectionClass(record.GetClass());
    text += RtfPar;
}

void ValuesHead(CString& text, const char* words)
{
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
    Num(text, "%.2f", std::fabs(force));
    text += "/";
    Num(text, "%.2f", resistance);
}

// " = |force|/resistance = ".
void RatioValues(CString& text, double force, double resistance)
{
    text += " = ";
    Quotient(text, force, resistance);
    text += " = ";
}

// V_pl,Rd = A_v (f_y / sqrt 3) / gamma_M0.
void ShearResistanceLine(CString& text, double vplRd)
{
    NewLine(text);
    Indexed(text, "V", "pl,Rd");
    text += " = A";
    RtfAppendSub(text, "v");
    text += RtfBullet;
    text += "(f";
    text += RtfItalicOff;
    RtfAppendSub(text, "y");
    text += "/";
    Sym(text, RtfSymbolRoot);
    text += "3)";
    OverGamma(text, "M0");
    Num(text, " = %.2f kN", vplRd);
}

// The axis letters of the stability texts: y and z, for angles the
// principal axes eta and zeta (Symbol font).
struct SAxes
{
    bool angle = false;
    // `letter` with index `axis` (0 y/eta, 1 z/zeta) and an optional tail
    // inside the index ("b," + axis + ",Rd").
    void Index(CString& text, const char* letter, int axis, const char* before = "",
               const char* after = "") const
    {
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
        Sym(text, greek);
        Index(text, "", axis, before);
    }
};
} // namespace

// --- cross-section resistance -------------------------------------------------------------------

void CEC3Utility::WriteCrossSectionChecks(CString& text, const IQEC3MR1* result, IQMember* member,
                                          const IQEC3MProp* input)
{
    const IQCrossSection* cs = member->GetStartCrossSection();
    const int kind = KindOf(member);
    const double mzInput = input->GetTransverseMoment();
    // Any utilisation above 1.0 (or no number) fails the section.
    bool exceeded = false;

    text += RtfArialBold;
    text += "Querschnittsnachweis nach Abschnitt 6.2";
    text += RtfPar;
    text += RtfPar;
    if (kind == kKindAngle)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfBlack;
        text += RtfPar;
        text += RtfPar;
    }
    const bool skipped = HasSkippedSamples(result);
    if (skipped)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfBold;
        text += "Folgende Teilungspunkte wurden nicht berücksichtigt, da sie Querschnittsklasse 4 aufweisen!";
        text += RtfPar;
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
        text += RtfBlack;
        text += RtfBoldOff;
        text += RtfPar;
    }

    auto endBlock = [&](double u)
    {
        text += RtfPar;
        text += RtfPar;
        exceeded = exceeded || UtilisationExceeded(u);
    };

    // Tension (6.2.3).
    const SEC3ForceRecord& t = result->GetTensionRecord();
    if (Made(t.GetX()))
    {
        Heading(text, "Zugbeanspruchung (6.2.3) ", t, member);
        WriteDesignForces(text, t.GetMy(), mzInput, t.GetVz(), result->GetNtEd(), false);
        ValuesHead(text, "Bemessungswerte: ");
        NewLine(text);
        Indexed(text, "N", "t,Rd");
        text += " = A";
        text += RtfBullet;
        Indexed(text, "f", "y");
        OverGamma(text, "M0");
        Num(text, " = %.2f kN", result->GetNplRd());
        NewLine(text);
        Indexed(text, "N", "u,Rd");
        text += " = 0.9";
        text += RtfBullet;
        Indexed(text, "A", "net");
        text += RtfBullet;
        text += " f";
        RtfAppendSub(text, "u");
        OverGamma(text, "M2");
        Num(text, " = %.2f kN", result->GetNuRd());
        CheckHead(text, "Nachweis Brutto: ");
        text += "N/N";
        RtfAppendSub(text, "t,Rd");
        RatioValues(text, result->GetNtEd(), result->GetNplRd());
        AppendUtilisation(text, result->GetTensionUtilisation());
        text += RtfCourier;
        CheckHead(text, "Nachweis Netto: ");
        text += "N/N";
        RtfAppendSub(text, "u,Rd");
        RatioValues(text, result->GetNtEd(), result->GetNuRd());
        AppendUtilisation(text, result->GetNetTensionUtilisation());
        endBlock(std::max(result->GetTensionUtilisation(), result->GetNetTensionUtilisation()));
    }

    // Compression (6.2.4).
    const SEC3ForceRecord& c = result->GetNcRecord();
    if (Made(c.GetX()))
    {
        Heading(text, "Druckbeanspruchung (6.2.4) ", c, member);
        WriteDesignForces(text, c.GetMy(), mzInput, c.GetVz(), result->GetNcEd(), kind == kKindAngle);
        ValuesHead(text, "Bemessungswert: ");
        NewLine(text);
        Indexed(text, "N", "c,Rd");
        text += " = A";
        text += RtfBullet;
        Indexed(text, "f", "y");
        OverGamma(text, "M0");
        Num(text, " = %.2f kN", result->GetNcRd());
        CheckHead(text);
        text += "N/N";
        RtfAppendSub(text, "c,Rd");
        RatioValues(text, result->GetNcEd(), result->GetNcRd());
        AppendUtilisation(text, result->GetNcUtilisation());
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
        if (cls <= 3)
        {
            NewLine(text);
            Indexed(text, "M", cls < 3 ? "y,c,Rd" : "yc,Rd");
            text += " = W";
            RtfAppendSub(text, cls < 3 ? "y,pl" : "y,el,min");
            text += RtfBullet;
            Indexed(text, "f", "y");
            OverGamma(text, "M0");
            Num(text, " = %.2f kNm", result->GetMcRd());
        }
        CheckHead(text);
        Indexed(text, "M", "y");
        text += "/M";
        RtfAppendSub(text, "y,c,Rd");
        RatioValues(text, result->GetMEd(), result->GetMcRd());
        AppendUtilisation(text, result->GetMUtilisation());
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
        Num(text, " = %.2f ", result->GetShearArea() * 10000.0);
        AppendSectionUnit(text, 2);
        NewLine(text);
        Indexed(text, "V", "c,Rd");
        text += " = V";
        RtfAppendSub(text, "pl,Rd");
        text += " = A";
        RtfAppendSub(text, "v");
        text += RtfBullet;
        text += "(f";
        text += RtfItalicOff;
        RtfAppendSub(text, "y");
        text += "/";
        Sym(text, RtfSymbolRoot);
        text += "3)";
        OverGamma(text, "M0");
        Num(text, " = %.2f kN", result->GetVplRd());
        CheckHead(text);
        text += "V/V";
        RtfAppendSub(text, "c,Rd");
        RatioValues(text, result->GetVEd(), result->GetVplRd());
        AppendUtilisation(text, result->GetVUtilisation());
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
        if (0.5 * vplRd >= std::fabs(result->GetMVVEd()))
        {
            NewLine(text);
            text += "Qz ";
            Sym(text, RtfSymbolLessEqual);
            text += " 0.5";
            text += RtfBullet;
            Indexed(text, "V", "pl,Rd");
            NewLine(text);
            text += "Abminderung des Bemessungswertes der Momententragfähigkeit kann vernachlässigt werden";
            NewLine(text);
            Indexed(text, "M", "y,V,Rd");
            text += " = W";
            RtfAppendSub(text, "y,pl");
            text += RtfBullet;
            Indexed(text, "f", "y");
            OverGamma(text, "M0");
        }
        else
        {
            NewLine(text);
            text += "Qz > 0.5";
            text += RtfBullet;
            Indexed(text, "V", "pl,Rd");
            NewLine(text);
            text += "Abminderung des Bemessungswertes der Momententragfähigkeit muss berücksichtigt werden";
            NewLine(text);
            Indexed(text, "M", "y,V,Rd");
            text += " = [W";
            RtfAppendSub(text, "y,pl");
            text += "-";
            Sym(text, "r");
            text += "A";
            RtfAppendSub(text, "w");
            RtfAppendSuper(text, "2");
            text += "/(4";
            text += RtfBullet;
            Indexed(text, "t", "w");
            text += ")]";
            text += RtfBullet;
            Indexed(text, "f", "y");
            if (std::fabs(result->GetReducedFy() - result->GetFy()) > kTol)
            {
                text += RtfBullet;
                text += "(1-";
                Sym(text, "r");
                text += ")";
            }
            OverGamma(text, "M0");
        }
        Num(text, " = %.2f kNm", result->GetMVRd());
        CheckHead(text);
        Indexed(text, "M", "y");
        text += "/M";
        RtfAppendSub(text, "y,V,Rd");
        RatioValues(text, result->GetMVMEd(), result->GetMVRd());
        AppendUtilisation(text, result->GetMVUtilisation());
        endBlock(result->GetMVUtilisation());
    }

    // Bending and axial force (6.2.9).
    const SEC3ForceRecord& nm = result->GetNmRecord();
    if (Made(nm.GetX()))
    {
        Heading(text, "Biege- und Normalkraftbeanspruchung (6.2.9) ", nm, member);
        const double myEd = result->GetNmMyEd(), mzEd = result->GetNmMzEd(), nEd = result->GetNmNEd();
        const double vEd = result->GetNmVEd();
        WriteDesignForces(text, myEd, mzEd, vEd, nEd, false);
        const int cls = nm.GetClass();
        const double fy = result->GetFy();
        if (cls < 3)
        {
            ValuesHead(text, "Bemessungswerte: ");
            CString strength("f");
            RtfAppendSub(strength, "y");
            if (std::fabs(vEd) > kTol)
            {
                const double vplRd = result->GetNmVplRd();
                ShearResistanceLine(text, vplRd);
                double shown = fy;
                if (0.5 * vplRd >= std::fabs(vEd))
                {
                    NewLine(text);
                    text += "Qz ";
                    Sym(text, RtfSymbolLessEqual);
                    text += " 0.5";
                    text += RtfBullet;
                    Indexed(text, "V", "pl,Rd");
                    NewLine(text);
                    text += "Abminderung der Streckgrenze kann vernachlässigt werden";
                }
                else
                {
                    NewLine(text);
                    text += "Qz > 0.5";
                    text += RtfBullet;
                    Indexed(text, "V", "pl,Rd");
                    NewLine(text);
                    text += "Abminderung der Streckgrenze muss berücksichtigt werden";
                    NewLine(text);
                    Indexed(text, "f", "y,red.");
                    text += " = f";
                    RtfAppendSub(text, "y");
                    text += RtfBullet;
                    text += "(1-";
                    Sym(text, "r");
                    text += ")";
                    strength = "f";
                    RtfAppendSub(strength, "y,red.");
                    shown = (1.0 - result->GetNmRho()) * fy;
                }
                Num(text, " = %.2f ", shown / 10000.0);
                AppendStressUnit(text);
            }
            NewLine(text);
            Indexed(text, "N", "pl,Rd");
            text += " = A";
            text += RtfBullet;
            text += strength;
            OverGamma(text, "M0");
            Num(text, " = %.2f kN", result->GetNmNplRd());
            NewLine(text);
            Indexed(text, "M", "pl,y,Rd");
            text += " = W";
            RtfAppendSub(text, "y,pl");
            text += RtfBullet;
            text += strength;
            OverGamma(text, "M0");
            Num(text, " = %.2f kNm", result->GetMplyRd());
            NewLine(text);
            Indexed(text, "M", "pl,z,Rd");
            text += " = W";
            RtfAppendSub(text, "z,pl");
            text += RtfBullet;
            text += strength;
            OverGamma(text, "M0");
            Num(text, " = %.2f kNm", result->GetMplzRd());

            const double n = result->GetNmN(), a = result->GetNmAw();
            if (kind == kKindI || kind == kKindU || kind == kKindTW)
            {
                const double gammaM0 = result->GetGammaM0();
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
                if (std::fabs(nEd) >= result->GetNmLimitN())
                {
                    NewLine(text);
                    text += "N > 0.25";
                    text += RtfBullet;
                    Indexed(text, "N", "pl,Rd");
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
                    NewLine(text);
                    Indexed(text, "M", "y,N,Rd");
                    text += " = M";
                    RtfAppendSub(text, "pl,y,Rd");
                    text += RtfBullet;
                    text += "(1-n)/(1-0.5";
                    text += RtfBullet;
                    text += "a)";
                    if (std::fabs(result->GetMNyRd() - result->GetMplyRd()) < kTol)
                    {
                        text += RtfFontSymbol;
                        text += " ";
                        text += RtfSymbolLessEqual;
                        text += RtfFontCourier;
                        text += " M";
                        RtfAppendSub(text, "pl,y,Rd");
                    }
                    Num(text, " = %.2f kNm", result->GetMNyRd());
                    NewLine(text);
                    Indexed(text, "M", "z,N,Rd");
                    text += " = M";
                    RtfAppendSub(text, "pl,z,Rd");
                    if (a < n)
                    {
                        text += RtfBullet;
                        text += "{1-[(n-a)/(1-a)]";
                        RtfAppendSuper(text, "2");
                        text += "}";
                    }
                    Num(text, " = %.2f kNm", result->GetMNzRd());
                }
                else
                {
                    NewLine(text);
                    text += "N ";
                    Sym(text, RtfSymbolLessEqual);
                    text += " 0.25";
                    text += RtfBullet;
                    Indexed(text, "N", "pl,Rd");
                    Num(text, " = %.2f kN", 0.25 * result->GetNmNplRd());
                    text += " und N ";
                    Sym(text, RtfSymbolLessEqual);
                    text += " ";
                    webLimitText();
                    NewLine(text);
                    text += "Abminderung des Bemessungswertes der Momententragfähigkeit zufolge N kann "
                            "vernachlässigt werden";
                    NewLine(text);
                    Indexed(text, "M", "y,N,Rd");
                    text += " = M";
                    RtfAppendSub(text, "pl,y,Rd");
                    Num(text, " = %.2f kNm", result->GetMNyRd());
                    NewLine(text);
                    Indexed(text, "M", "z,N,Rd");
                    text += " = M";
                    RtfAppendSub(text, "pl,z,Rd");
                    Num(text, " = %.2f kNm", result->GetMNzRd());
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
                NewLine(text);
                Indexed(text, "M", "y,N,Rd");
                text += " = M";
                RtfAppendSub(text, "pl,y,Rd");
                text += "(1-n)/(1-0.5";
                text += RtfBullet;
                Indexed(text, "a", "w");
                text += ")";
                Num(text, " = %.2f kNm", result->GetMNyRd());
                NewLine(text);
                Indexed(text, "M", "z,N,Rd");
                text += " = M";
                RtfAppendSub(text, "pl,z,Rd");
                text += "(1-n)/(1-0.5";
                text += RtfBullet;
                Indexed(text, "a", "f");
                text += ")";
                Num(text, " = %.2f kNm", result->GetMNzRd());
            }
            else if (kind == kKindSolidRect)
            {
                for (int axis = 0; axis < 2; ++axis)
                {
                    NewLine(text);
                    Indexed(text, "M", axis == 0 ? "y,N,Rd" : "z,N,Rd");
                    text += " = M";
                    RtfAppendSub(text, axis == 0 ? "pl,y,Rd" : "pl,z,Rd");
                    text += "[1-(N/N";
                    RtfAppendSub(text, "pl");
                    text += ")";
                    RtfAppendSuper(text, "2");
                    text += "]";
                    Num(text, " = %.2f kNm", axis == 0 ? result->GetMNyRd() : result->GetMNzRd());
                }
            }

            CheckHead(text, "Nachweis (6.2.9.1): ");
            const double mNy = result->GetMNyRd(), mNz = result->GetMNzRd();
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
                text += "(M";
                RtfAppendSub(text, "y");
                text += "/M";
                RtfAppendSub(text, "y,N,Rd");
                text += ")";
                text += RtfSuper;
                text += RtfFontSymbol;
                Num(text, "%.2f", result->GetNmAlpha());
                text += RtfFontCourier;
                text += RtfNoSuperSub;
                text += "+(M";
                RtfAppendSub(text, "z");
                text += "/M";
                RtfAppendSub(text, "z,N,Rd");
                text += ")";
                text += RtfSuper;
                text += RtfFontSymbol;
                Num(text, "%.2f", result->GetNmBeta());
                text += RtfFontCourier;
                text += RtfNoSuperSub;
                text += " = ";
                Quotient(text, myEd, mNy);
                text += " + ";
                Quotient(text, mzEd, mNz);
                text += " = ";
            }
            else if (std::fabs(myEd) > kTol)
            {
                Indexed(text, "M", "y");
                text += "/M";
                RtfAppendSub(text, "y,N,Rd");
                RatioValues(text, myEd, mNy);
            }
            else
            {
                Indexed(text, "M", "z");
                text += "/M";
                RtfAppendSub(text, "z,N,Rd");
                RatioValues(text, mzEd, mNz);
            }
        }
        else if (cls == 3)
        {
            const double gammaM0 = result->GetGammaM0();
            const double gammaM = input->GetGammaM();
            ValuesHead(text, "Bemessungswert: ");
            NewLine(text);
            SymIndexed(text, "s", "x,Rd");
            text += " = f";
            RtfAppendSub(text, "y");
            OverGamma(text, "M0");
            text += " = ";
            Num(text, "%.2f", fy / 10000.0);
            text += "/";
            Num(text, "%.2f", gammaM0);
            text += " = ";
            Num(text, "%.2f ", gammaM0 > 0.0 ? fy / 10000.0 / gammaM0 : 0.0);
            AppendStressUnit(text);
            CheckHead(text, "Nachweis (6.2.9.2): ");
            text += "max ";
            SymIndexed(text, "s", "x,Sd");
            text += "/";
            SymIndexed(text, "s", "x,Rd");
            RatioValues(text, nm.GetSigmaMax() / 10000.0, gammaM > 0.0 ? fy / 10000.0 / gammaM : 0.0);
        }
        AppendUtilisation(text, result->GetNmUtilisation());
        endBlock(result->GetNmUtilisation());
    }

    // Verdict. Samples skipped as class 4 leave the section not fully
    // checked, which is never shown as fulfilled.
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    if (skipped || exceeded)
    {
        text += RtfRed;
        text += RtfTab;
        text += "Stab erfüllt den Querschnittsnachweis nicht!";
    }
    else
    {
        text += RtfGreen;
        text += RtfTab;
        text += "Stab erfüllt den Querschnittsnachweis!";
    }
    text += RtfBlack;
    text += RtfPar;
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
    const bool modified = result->GetChiLTMod() > 0.0;
    reductionRow(latinIndex("LT"), result->GetLambdaLT(), result->GetPhiLT(), "c",
                 modified ? result->GetChiLTMod() : result->GetChiLT(), modified);
    text += RtfPar;
    text += RtfPar;

    if (axes.angle)
    {
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfTab;
        text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
        text += RtfBlack;
        text += RtfPar;
        text += RtfPar;
    }

    // Flexural buckling about both axes (6.3.1).
    const SEC3ForceRecord& b = result->GetBucklingRecord();
    if (Made(b.GetX()))
    {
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
            const double nbRd = axis == 0 ? result->GetNbyRd() : result->GetNbzRd();
            NewLine(text);
            axes.Index(text, "N", axis, "b,", ",Rd");
            text += " = ";
            axes.SymIndex(text, "c", axis);
            text += RtfBullet;
            text += "A";
            text += RtfBullet;
            Indexed(text, "f", "y");
            OverGamma(text, "M1");
            Num(text, " = %.2f kN", nbRd);
            CheckHead(text);
            text += "N/";
            axes.Index(text, "N", axis, "b,", ",Rd");
            RatioValues(text, result->GetBucklingNEd(), nbRd);
            AppendUtilisation(text, axis == 0 ? result->GetBucklingYUtilisation()
                                              : result->GetBucklingZUtilisation());
            text += RtfPar;
            text += RtfPar;
        }
    }

    // Torsional buckling (6.3.1.4).
    const SEC3ForceRecord& tb = result->GetTorsionalRecord();
    if (Made(tb.GetX()))
    {
        Heading(text, "Drillknicken (6.3.1.4) ", tb, member, true);
        WriteDesignForces(text, result->GetTorsionalMyEd(), result->GetTorsionalMzEd(),
                          result->GetTorsionalVEd(), result->GetTorsionalNEd(), axes.angle);
        ValuesHead(text, "Bemessungswerte: ");
        NewLine(text);
        Indexed(text, "N", "b,T,Rd");
        text += " = ";
        SymIndexed(text, "c", "T");
        text += RtfBullet;
        text += "A";
        text += RtfBullet;
        Indexed(text, "f", "y");
        OverGamma(text, "M1");
        Num(text, " = %.2f kN", result->GetNbTRd());
        CheckHead(text);
        text += "N/N";
        RtfAppendSub(text, "b,T,Rd");
        RatioValues(text, result->GetTorsionalNEd(), result->GetNbTRd());
        AppendUtilisation(text, result->GetTorsionalUtilisation());
        text += RtfPar;
        text += RtfPar;
    }

    // Lateral-torsional buckling (6.3.2) or bending and compression (6.3.3).
    const SEC3ForceRecord& lt = result->GetLTRecord();
    if (Made(lt.GetX()))
    {
        const int s = result->GetLTSituation();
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
            equation("y", "yy", "yz", result->GetNTermY(), result->GetMyTermY(), result->GetMzTermY());
            text += RtfPar;
            text += RtfCourier;
            text += RtfTab;
            equation("z", "zy", "zz", result->GetNTermZ(), result->GetMyTermZ(), result->GetMzTermZ());
        }
        else
        {
            NewLine(text);
            Indexed(text, "M", "b,y,Rd");
            text += " = ";
            SymIndexed(text, "c", "LT");
            text += RtfBullet;
            text += "W";
            RtfAppendSub(text, lt.GetClass() < 3 ? "y,pl" : "y");
            text += RtfBullet;
            Indexed(text, "f", "y");
            OverGamma(text, "M1");
            Num(text, " = %.2f kNm", result->GetMbRd());
            CheckHead(text);
            Indexed(text, "M", "y");
            text += "/M";
            RtfAppendSub(text, "b,y,Rd");
            RatioValues(text, result->GetLTMyEd(), result->GetMbRd());
            AppendUtilisation(text, result->GetLTUtilisation());
        }
        text += RtfPar;
        text += RtfPar;
    }

    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    if (AnyUtilisationExceeded({result->GetBucklingYUtilisation(), result->GetBucklingZUtilisation(),
                                result->GetTorsionalUtilisation(), result->GetLTUtilisation()}))
    {
        text += RtfRed;
        text += RtfTab;
        text += "Stab erfüllt den Stabilitätsnachweis nicht!";
    }
    else
    {
        text += RtfGreen;
        text += RtfTab;
        text += "Stab erfüllt den Stabilitätsnachweis!";
    }
    text += RtfBlack;
    text += RtfPar;
}

// --- serviceability ------------------------------------------------------------------------------

void CEC3Utility::WriteServiceabilityCheck(CString& text, const IQEC3MR1* result, const IQEC3MProp* input,
                                           IQMember* member)
{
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

void CEC3Utility::WriteDeflectionLines(CString& text, const CString& prefix, const IQEC3MProp* input,
                                       IQMember* member, double net, double allowed)
{
    // Both figures relate to the reference length r * L.
    const double referenceLength = member->GetLength() * input->GetRefLengthRatio();
    CString index(prefix);
    text += RtfTab;
    text += RtfCourier;
    text += "w";
    RtfAppendSub(text, (index + "zul").GetString());
    text += " = ";
    text += RtfCourier;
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

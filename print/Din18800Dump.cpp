/*
 * Writes a member's DIN 18800 design result to a stream as a fixed-layout German text report. When
 * the result's status is not kDinDesigned, the report holds only two banner lines: a heading and a
 * reason chosen by the two status functions. Otherwise it walks through limit stresses, stress
 * checks, slenderness checks, the forces of each check, flexural buckling, lateral-torsional
 * buckling and the governing utilisation, in that order. Helpers in the anonymous namespace format
 * each kind of line with fixed width and precision through Pw. The stream is returned for
 * chaining.
 */
#include "print/Din18800Dump.h"

#include "design/din18800/IQDin18800MR1.h"

#include <iomanip>
#include <string>

namespace {

// A rule line framed by newlines, written before the main sections.
const char* kSep =
    "\n_______________________________________________________________________________________________________________"
    "________________\n";

// Width, precision and value of one number, applied together each time it is written.
struct Pw
{
    int w;
    int p;
    double v;
};
std::ostream& operator<<(std::ostream& os, const Pw& x)
{
    // setw applies only to the next output, but setprecision stays on the caller's stream
    // afterwards. With the default float format, p counts significant digits: Pw{8, 4, 12.3456}
    // prints "   12.35".
    return os << std::setprecision(x.p) << std::setw(x.w) << x.v;
}

// kN/m2 as kN/cm2.
double PerCm2(double kNm2)
{
    // 1 m2 is 10,000 cm2, so for example 235000 kN/m2 becomes 23.5 kN/cm2.
    return kNm2 * 0.0001;
}

// The governing sample's index in a field of 4.
std::ostream& Location(std::ostream& os, int index)
{
    os << "\tStelle des massg.Nachweises = ";
    // kNoSample prints a dash in the same 4-wide field, so the columns stay aligned. This function
    // also closes the line with the unit and a newline.
    if (index == kNoSample)
        os << std::setw(4) << "-";
    else
        os << std::setw(4) << index;
    return os << "[-]" << "\n";
}

void StressLine(std::ostream& os, const char* label1, double stress, const char* label2, double util, int pos)
{
    // The stress is converted to kN/cm2, and both values are 13 wide with 3 significant digits.
    // The governing position then ends the line.
    os << label1 << Pw{13, 3, PerCm2(stress)} << "[kN/cm2]" << label2 << Pw{13, 3, util};
    Location(os, pos);
}

void SlendernessLine(std::ostream& os, const char* l1, double v, const char* l2, double limit, const char* l3,
                     double util, int pos)
{
    // Value, limit and utilisation are 10 wide with 4 digits, with no unit conversion.
    os << l1 << Pw{10, 4, v} << l2 << Pw{10, 4, limit} << l3 << Pw{10, 4, util};
    Location(os, pos);
}

void ForceLine(std::ostream& os, const char* head, double my, double mz, double q, double n)
{
    // Takes Q before N, while CombinationAndForces takes N before Q; each prints its values in its
    // own argument order.
    os << head << Pw{12, 3, my} << "[kNm]" << "\tMz = " << Pw{12, 3, mz} << "[kNm]" << "\tQ = " << Pw{12, 3, q}
       << "[kN]" << "\tN = " << Pw{12, 3, n} << "[kN]" << "\n";
}

void CombinationAndForces(std::ostream& os, int combination, double my, double mz, double n, double q)
{
    // The combination number is 3 wide, followed by a blank line and then the four forces.
    os << " Nummer der massgebenden Schnittkraftkombination: " << std::setw(3) << combination << "\n\n";
    os << " My = " << Pw{8, 4, my} << "[kNm]" << "  Mz = " << Pw{8, 4, mz} << "[kNm]" << "  N  = " << Pw{8, 4, n}
       << "[kN]" << "  Q  = " << Pw{8, 4, q} << "[kN]" << "\n\n";
}

void Value(std::ostream& os, const char* label, double v)
{
    os << label << Pw{8, 4, v} << "\n";
}

void Pair(std::ostream& os, const char* l1, double v1, const char* l2, double v2)
{
    os << l1 << Pw{8, 4, v1} << l2 << Pw{8, 4, v2} << "\n";
}

} // namespace

const char* Din18800StatusHeadLine(int status)
{
    // Returns nullptr for kDinDesigned. The three section states share one heading, the unequal
    // angle has its own, and every other value gets the generic no-results heading.
    switch (status)
    {
    case kDinDesigned: return nullptr;
    case kDinSectionValuesMissing:
    case kDinSectionsDiffer:
    case kDinSectionAngleInvalid: return "******************* QUERSCHNITT NICHT DEFINIERT *************\n";
    case kDinUnequalAngle: return "******************* L-PROFIL - BIEGEBEMESSUNG   *************\n";
    default: return "******************* KEINE BEMESSUNGSERGEBNISSE  *************\n";
    }
}

const char* Din18800StatusReasonLine(int status)
{
    // Statuses are grouped into material, section, unknown-reason and out-of-range lines. Any
    // unlisted value gets the invalid-status line, so nullptr comes only for kDinDesigned.
    switch (status)
    {
    case kDinDesigned: return nullptr;
    case kDinGammaMInvalid:
    case kDinNoYieldStrength:
    case kDinMaterialInvalid: return "******************* Ungueltiges Material        *************\n";
    case kDinSectionValuesMissing:
    case kDinSectionsDiffer:
    case kDinSectionAngleInvalid:
    case kDinUnequalAngle: return "******************* Ungueltiger Querschnitt     *************\n";
    case kDinInputInvalid:
    case kDinMomentCoeffInvalid:
    case kDinForcesInvalid: return "******************* Grund unbekannt             *************\n";
    case kDinValuesOutOfRange: return "******************* Werte ausserhalb Bereich    *************\n";
    default: return "******************* kein gueltiger Status       *************\n";
    }
}

std::ostream& DumpDin18800MemberResult(std::ostream& os, IQDin18800MR1* r)
{
    const int status = r->GetStatus();
    // Both status functions return text for every status other than kDinDesigned, so streaming
    // their results here never streams a null pointer.
    if (status != kDinDesigned)
        return os << Din18800StatusHeadLine(status) << Din18800StatusReasonLine(status);

    os << kSep << "\nGRENZSPANNUNGEN:\n" << "----------------\n";
    // The limit stresses use 6 significant digits, more than any other line of the report.
    os << "\tSigmaRd = " << Pw{8, 6, PerCm2(r->GetSigmaRd())} << "[kN/cm2]";
    os << "\tTauRd   = " << Pw{8, 6, PerCm2(r->GetTauRd())} << "[kN/cm2]";
    os << "\n";

    os << "\nALLGEMEINER SPANNUNGSNACHWEIS:\n" << "------------------------------\n";
    StressLine(os, "\tmaxSigmaV         = ", r->GetEquivStress(), "\tUF_SigmaV        = ", r->GetEquivStressUtil(),
               r->GetEquivStressPos());
    StressLine(os, "\tmaxTau            = ", r->GetShearStress(), "\tUF_Tau           = ", r->GetShearStressUtil(),
               r->GetShearStressPos());
    os << "--------------\n";
    StressLine(os, "\tmaxSigmaX         = ", r->GetNormalStress(), "\tUF_SigmaX        = ", r->GetNormalStressUtil(),
               r->GetNormalStressPos());
    os << "--------------\n" << "NETTOQUERSCHNITT:\n";
    StressLine(os, "\tmaxSigmaX_A_netto  = ", r->GetNetNormalStress(), "\tUF_SigmaX_A_net  = ",
               r->GetNetNormalStressUtil(), r->GetNetPos());

    os << "\nSCHLANKHEITEN:\n" << "--------------\n";
    SlendernessLine(os, "\tSlendWeb        = ", r->GetWebSlenderness(), "\tCrSlendWeb      = ",
                    r->GetWebSlendernessLimit(), "\tUF_SlendWeb     = ", r->GetWebSlendernessUtil(),
                    r->GetWebSlendernessPos());
    SlendernessLine(os, "\tSlendFlange     = ", r->GetFlangeSlenderness(), "\tCrSlendFlange   = ",
                    r->GetFlangeSlendernessLimit(), "\tUF_SlendFlange  = ", r->GetFlangeSlendernessUtil(),
                    r->GetFlangeSlendernessPos());

    // This one Mz is used in all four check force lines and in the flexural buckling combination;
    // only lateral-torsional buckling reads its own Mz.
    const double mz = r->GetRecordMz();
    os << "\nZU DEN EINZELNEN NACHWEISEN GEHOERENDE SCHNITTKRAEFTE:\n"
       << "------------------------------------------------------\n";
    ForceLine(os, "\tSigmaV:\t\tMy = ", r->GetEquivStressM(), mz, r->GetEquivStressQ(), r->GetEquivStressN());
    ForceLine(os, "\tTau:        My = ", r->GetShearStressM(), mz, r->GetShearStressQ(), r->GetShearStressN());
    os << "--------------\n";
    ForceLine(os, "\tSigmaX:\tMy   = ", r->GetNormalStressM(), mz, r->GetNormalStressQ(), r->GetNormalStressN());
    os << "--------------\n" << "NETTOQUERSCHNITT:\n";
    ForceLine(os, "\tSigmaX_A_netto:\tMy   = ", r->GetNetM(), mz, r->GetNetQ(), r->GetNetN());

    os << "\nALLGEMEINE WERTE FUER BKN UND BDK:\n" << "----------------------------------\n";
    os << "\tlambda_y     = " << Pw{8, 4, r->GetSlendernessY()} << "\tlambda_z     = " << Pw{8, 4, r->GetSlendernessZ()}
       << "\n";
    os << "\tlambda_y_rel = " << Pw{8, 4, r->GetRelSlendernessY()} << "\tlambda_z_rel = "
       << Pw{8, 4, r->GetRelSlendernessZ()} << "\n";

    os << "\nBIEGEKNICKEN:\n" << "-------------\n" << "\nSchnittkraefte im vollpl. Zustand:\n"
       << "--------------------------\n";
    os << "\tMplyd    = " << Pw{8, 4, r->GetMplYD()} << "[kNm]" << "\n";
    os << "\tMplzd    = " << Pw{8, 4, r->GetMplZD()} << "[kNm]" << "\n";
    os << "\tMpld_red = " << Pw{8, 4, r->GetMplYVD()} << "[kNm]" << "\n";
    os << "\tNpld     = " << Pw{8, 4, r->GetNplD()} << "[kN]" << "\n\n";
    os << " Bei reinem Druck wird EL.(304). Gleichung (3) angewendet!\n"
       << " Bei ein- oder zweiachsige Biegung wird EL.(321) Gleichung (28) angewendet!\n"
       << " Bei veraenderlicher Normalkraft wird der Nachweis mit den massgebenden Schnittkraeften des Stabes "
          "gefuehrt!\n\n";
    // Arguments go combination, My, Mz, N, Q.
    CombinationAndForces(os, r->GetBucklingSituation(), r->GetBucklingMy(), mz, r->GetBucklingN(),
                         r->GetBucklingQ());
    Pair(os, "\talpha_pl_y    = ", r->GetAlphaPlY(), "\tkappa_y = ", r->GetKappaY());
    Pair(os, "\talpha_pl_z    = ", r->GetAlphaPlZ(), "\tkappa_z = ", r->GetKappaZ());
    Value(os, "\tkappa         = ", r->GetKappaMin());
    Value(os, "\tay            = ", r->GetBucklingAY());
    Value(os, "\taz            = ", r->GetBucklingAZ());
    Value(os, "\tky            = ", r->GetBucklingKY());
    Value(os, "\tkz            = ", r->GetBucklingKZ());
    Value(os, "\tN_y-Anteil    = ", r->GetBucklingTermNY());
    Value(os, "\tM_y-Anteil    = ", r->GetBucklingTermMy());
    Value(os, "\tN_z-Anteil    = ", r->GetBucklingTermNZ());
    Value(os, "\tM_z-Anteil    = ", r->GetBucklingTermMz());
    Value(os, "\tUF_FB_y       = ", r->GetBucklingUtilY());
    Value(os, "\tUF_FB_z       = ", r->GetBucklingUtilZ());
    Value(os, "\tUF_FB (masg.) = ", r->GetBucklingUtil());

    os << kSep << "\nBIEGEDRILLKNICKEN:\n" << "------------------\n" << "\nSchnittkraefte im vollpl. Zustand:\n"
       << "--------------------------\n";
    os << "\tMplyd = " << Pw{8, 4, r->GetLtbMplYD()} << "[kNm]" << "\n";
    os << "\tMplzd = " << Pw{8, 4, r->GetLtbMplZD()} << "[kNm]" << "\n";
    // Npld comes from the same getter as in flexural buckling; only the two plastic moments here
    // are read from the lateral-torsional values.
    os << "\tNpld  = " << Pw{8, 4, r->GetNplD()} << "[kN]" << "\n\n";
    os << " Bei reinem Biegung wird EL.(311). Gleichung (16) angewendet!\n"
       << " Bei einachsiger Biegung wird EL.(320) Gleichung (27) angewendet!\n"
       << " Bei zweiachsiger Biegung wird EL.(323) Gleichung (30) angewendet!\n\n";
    // Unlike flexural buckling, every force here comes from the lateral-torsional getters.
    CombinationAndForces(os, r->GetLtbSituation(), r->GetLtbMy(), r->GetLtbMz(), r->GetLtbN(), r->GetLtbQ());
    Value(os, "\talpha_pl_y         = ", r->GetLtbAlphaPlY());
    Value(os, "\talpha_pl_z         = ", r->GetLtbAlphaPlZ());
    Pair(os, "\tlambda_rel_My      = ", r->GetRelSlendernessMY(), "\t    lambda_rel_Mz = ", r->GetRelSlendernessMZ());
    Pair(os, "\tkappa_My           = ", r->GetKappaMY(), "\t\tkappa_Mz      = ", r->GetKappaMZ());
    os << "\tMkiy               = " << Pw{8, 4, r->GetMkiY()} << "[kNm]" << "\n";
    os << "\tMkiz               = " << Pw{8, 4, r->GetMkiZ()} << "[kNm]" << "\n";
    Value(os, "\tlambda (tfb)       = ", r->GetSlendernessVi());
    Value(os, "\tlambda_rel (tfb)   = ", r->GetRelSlendernessVi());
    Value(os, "\tkappa (massgebend) = ", r->GetLtbKappa());
    Value(os, "\tkappa (tfb)        = ", r->GetKappaVi());
    Pair(os, "\tky (tfb)           = ", r->GetLtbKY(), "\t\tkz (tfb)      = ", r->GetLtbKZ());
    Value(os, "\tay                 = ", r->GetLtbAY());
    Value(os, "\taz                 = ", r->GetLtbAZ());
    Value(os, "\tN-Anteil           = ", r->GetLtbTermN());
    Value(os, "\tM_y-Anteil         = ", r->GetLtbTermMy());
    Value(os, "\tM_z-Anteil         = ", r->GetLtbTermMz());
    Value(os, "\tUF_TFB             = ", r->GetLtbUtil());

    os << kSep << "\nMassgebender Ausnutzungsgrad und der dazugehoerige Nachweis:\n"
       << "--------------------------\n";
    // Each governing flag is tested on its own, so several lines may appear, or none.
    os << "\tmaxUF  = " << Pw{8, 4, r->GetMaxUtilisation()} << "\n\n";
    if (r->IsNormalStressGoverning())
        os << "\tNormalspannungsnachweis in x-Richtung  ist massgebend " << "\n";
    if (r->IsShearStressGoverning())
        os << "\tSchubspannungsnachweis   ist massgebend " << "\n";
    if (r->IsNetSectionGoverning())
        os << "\tNachweis der Normalspannung fuer den Nettoquerschnitt ist massgebend " << "\n";
    if (r->IsBucklingGoverning())
        os << "\tBiegeknicknachweis ist massgebend " << "\n";
    if (r->IsLtbGoverning())
        os << "\tBiegedrillknicknachweis ist massgebend " << "\n";
    if (r->IsEquivStressGoverning())
        os << "\tVergleichsspannungsnachweis ist massgebend " << "\n";
    if (r->IsFlangeSlendernessGoverning())
        os << "\tNachweis der Grenzschlankheit im Gurt ist massgebend " << "\n";
    // Only this last governing line is followed by a blank line.
    if (r->IsWebSlendernessGoverning())
        os << "\tNachweis der Grenzschlankheit im Steg ist massgebend " << "\n\n";

    // The report ends with the remarks heading; no remark text is written by this function.
    return os << kSep << "\nANMERKUNGEN ZUR BEMESSUNG:\n" << "--------------------------\n";
}

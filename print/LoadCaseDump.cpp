/*
 * Writes a load case as plain text. The text starts with its loads grouped by kind, each kind
 * preceded by its count, and then every member load again through the generic dump. The load
 * case's first-order, second-order and buckling results follow, each under its own banner. Each
 * analysis block runs inside Guarded, so a throw writes that block's failure line and the next
 * block still runs. A non-zero status is turned into a reason line by the matching ReasonLine
 * function. For a status of 2, the first-order and second-order functions consult the structure's
 * own state status. Number formatting relies on sticky stream state: notation and precision
 * persist between writes, and width does not.
 */
#include "print/LoadCaseDump.h"

#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"
#include "results/StatusText.h"
#include "results/SystemR1.h"

#include <cmath>
#include <iomanip>

namespace {

// A number with precision p and width w; the width is set last so that it
// reaches the number and nothing else.
struct Pw
{
    // Digits after the point under fixed notation, significant digits otherwise.
    int p;
    // Minimum field width; a longer number widens the field.
    int w;
    double v;
};
std::ostream& operator<<(std::ostream& os, const Pw& x)
{
    // The precision stays on the stream after this value, and the width does not.
    return os << std::setprecision(x.p) << std::setw(x.w) << x.v;
}
// Sets only the width, so the value uses whatever precision the last Pw left behind. After a Pw{5,
// ...}, for example, a W prints five decimals in fixed notation.
struct W
{
    int w;
    double v;
};
std::ostream& operator<<(std::ostream& os, const W& x)
{
    return os << std::setw(x.w) << x.v;
}

std::ostream& Name(std::ostream& os, const CString* name)
{
    return name ? DumpText(os, *name) : os;
}

// The opening shared by every member load: number, name, position, length and the zero-based index
// of the loaded member. Each kind then writes its own values after it.
void WriteHead(std::ostream& os, IQMemberLoad* l)
{
    os << "[" << l->GetNumber() << "] : ";
    Name(os, l->GetName()) << ", ";
    os << "Dist=" << l->GetDist() << ", " << "Length=" << l->GetLength() << ", " << "M ["
       << l->GetMember()->GetIndex() << "], ";
}

// The closing shared by every member load. The label is passed in so each kind can choose how its
// cantilever heading reads.
void WriteTail(std::ostream& os, IQMemberLoad* l, const char* cantileverLabel)
{
    os << "MakesJump:\n" << (l->MakesJump() ? "1" : "0") << "\n";
    os << "JumpValues:\n";
    DumpMatrix(os, l->GetJumpValues(0));
    os << "FixedEndF:\n";
    DumpMatrix(os, l->GetFixedEndForces(0, 0, 0, 0, 4, 2));
    IQMember* m = l->GetMember();
    os << cantileverLabel;
    // The cantilever forces are taken at the length of one part of the member. For example, a 6 m
    // member in 4 parts gives 1.5.
    DumpMatrix(os, l->GetCantileverForces(0, m->GetLength() / m->GetPartsNumber(), 0, 0));
    os << "SamplePos:\n";
    DumpMatrix(os, l->GetSamplePositions());
}

// acos(-1) yields pi, so 0.5236 rad becomes about 30.
double ToDegrees(double radians)
{
    return radians * 180.0 / std::acos(-1.0);
}

// Catches every exception from fn. Whatever fn wrote before throwing stays in the stream, and
// failLine follows it.
template <typename Fn>
void Guarded(std::ostream& os, const char* failLine, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (...)
    {
        os << failLine;
    }
}

} // namespace

const char* LoadCaseR1ReasonLine(int status, int systemStatus)
{
    // 1 kinematic, 2 invalid structure, 3 no loads, 4 invalid member
    // properties, 5 invalid load, 6 other error, 7 unstable member. An
    // invalid structure is told by the reason of the structure's own state.
    if (status == 2)
        status = systemStatus == 3 || systemStatus == kSystem1StatusUnstableMember ? 4 : 2;
    switch (status)
    {
    case 1: return "******************* Kinematische Kette                 *************\n";
    case 4:
    case 7: return "******************* Ungueltiger Stab im System         *************\n";
    case 5: return "******************* Ung\xFCltige Last\t\t                  *************\n";
    case 6: return "******************* Grund unbekannt                    *************\n";
    default: return "******************* kein gueltiger Status              *************\n";
    }
}

const char* LoadCaseR2ReasonLine(int status, int systemStatus)
{
    // Same remapping as the first-order case, but onto this analysis's code 6. Statuses 1 to 4
    // otherwise all reach the default line.
    if (status == 2)
        status = systemStatus == 3 || systemStatus == kSystem1StatusUnstableMember ? 6 : 2;
    // 1 load above the buckling load, 2 invalid structure, 3 too many
    // iterations, 4 no loads, 5 invalid load, 6 invalid member properties,
    // 7 other error, 8 unstable member.
    switch (status)
    {
    case 5: return "******************* Ung\xFCltige Last\t\t                  *************\n";
    case 6:
    case 8: return "******************* Ungueltiger Stab im System         *************\n";
    case 7: return "******************* Grund unbekannt                    *************\n";
    default: return "******************* kein gueltiger Status              *************\n";
    }
}

// The stability codes are named constants, so this switch holds for whatever values they carry.
// Any other code, including -1, gets the default line.
const char* StabilityReasonLine(int status)
{
    switch (status)
    {
    case kStabilityInvalidStructure: return "******************* Kinematische Kette               *************\n";
    case kStabilityNoLoads: return "******************* Keine Lasten definiert   \t\t\t\t*************\n";
    case kStabilityInvalidMembers:
    case kStabilityUnstableMember: return "******************* Ungueltiger Stab im System\t\t\t\t*************\n";
    case kStabilityUnknownError: return "******************* Grund unbekannt                  *************\n";
    default: return "******************* kein gueltiger Status            *************\n";
    }
}

std::ostream& DumpNodeLoad(std::ostream& os, IQConNL* l)
{
    os << "[" << l->GetNumber() << "] : ";
    Name(os, l->GetName()) << ", ";
    return os << "N [" << l->GetNode()->GetIndex() << "], " << "Fx=" << l->GetFx() << ", " << "Fz=" << l->GetFz()
              << ", " << "My=" << l->GetMy() << "\n";
}

std::ostream& DumpConMemberLoad(std::ostream& os, IQConML* l)
{
    WriteHead(os, l);
    os << "Fx=" << l->GetFx() << ", " << "Fz=" << l->GetFz() << ", " << "My=" << l->GetMy() << "\n";
    WriteTail(os, l, "CantileverF:\n");
    return os;
}

std::ostream& DumpTrapezMemberLoad(std::ostream& os, IQTrapezML* l)
{
    WriteHead(os, l);
    os << "F1=" << l->GetF1() << ", " << "F2=" << l->GetF2() << ", " << "L0=" << l->GetL0() << ", "
       << "L1=" << l->GetL1() << ", " << "L2=" << l->GetL2() << ", " << "My1=" << l->GetMy1() << ", "
       << "My2=" << l->GetMy2() << ", " << "AlphaY=" << ToDegrees(l->GetAlphaY()) << "\xB0\n";
    WriteTail(os, l, "CantileverF:\n");
    return os;
}

std::ostream& DumpTempMemberLoad(std::ostream& os, IQTempML* l)
{
    WriteHead(os, l);
    os << "T=" << l->GetT() << ", " << "DT=" << l->GetDTh() << "\n";
    WriteTail(os, l, "CantileverF:\n");
    return os;
}

std::ostream& DumpFLackMemberLoad(std::ostream& os, IQFLackML* l)
{
    WriteHead(os, l);
    os << "DX=" << l->GetDX() << ", " << "DZ=" << l->GetDZ() << ", " << "DPhi=" << l->GetDPhi() << "\n";
    WriteTail(os, l, "CantileverF\n:");
    return os;
}

std::ostream& DumpSuppSettlement(std::ostream& os, IQSuppSettlementSL* l)
{
    os << "[" << l->GetNumber() << "] : ";
    Name(os, l->GetName()) << ", ";
    return os << "S [" << l->GetSupport()->GetIndex() << "], " << "DX=" << l->GetDX() << ", " << "DZ=" << l->GetDZ()
              << ", " << "DPhiY=" << l->GetDPhi() << "\n";
}

// The generic form for any member load: head and tail only, without values specific to its kind.
// It is used for the combined list.
std::ostream& DumpMemberLoad(std::ostream& os, IQMemberLoad* l)
{
    WriteHead(os, l);
    WriteTail(os, l, "CantileverF:\n");
    return os;
}

// Fixed notation with precision 2 prints forces and distances to two decimals, for example "
// 12.35" for 12.3456 at width 8. Displacements and rotations get five decimals.
std::ostream& DumpSampleR1(std::ostream& os, IQSampleR1* s)
{
    os << std::fixed;
    return os << " Dist= " << Pw{2, 5, s->GetX()} << " m, " << "N= " << Pw{2, 8, s->GetN()} << " kN, "
              << "QZ= " << Pw{2, 7, s->GetQ()} << " kN, " << "MY= " << Pw{2, 8, s->GetM()} << " kNm, "
              << "u= " << Pw{5, 8, s->GetU()} << " m, " << "w= " << Pw{5, 8, s->GetW()} << " m, "
              << "PhiY= " << Pw{5, 8, s->GetPhi()} << " rad\n";
}

std::ostream& DumpMemberR1(std::ostream& os, IQMemberR1* r)
{
    for (int i = 0; i < r->GetSampleCount(); ++i)
        DumpSampleR1(os, r->GetSample(i));
    // Set again so the min/max lines are fixed even when the member has no samples.
    os << std::fixed;
    os << " M i n - M a x  W e r t e fuer diesen Stab:\n";
    os << " MaxN=" << Pw{2, 9, r->GetMaxN()} << " kN, " << "MaxQZ=" << Pw{2, 9, r->GetMaxQ()} << " kN, "
       << "MaxMY=" << Pw{2, 9, r->GetMaxM()} << " kNm, " << "Maxu=" << Pw{5, 8, r->GetMaxU()} << " m, "
       << "Maxw=" << Pw{5, 8, r->GetMaxW()} << " m, " << "MaxPhiY=" << Pw{5, 8, r->GetMaxPhi()} << " rad\n";
    os << " MinN=" << Pw{2, 9, r->GetMinN()} << " kN, " << "MinQZ=" << Pw{2, 9, r->GetMinQ()} << " kN, "
       << "MinMY=" << Pw{2, 9, r->GetMinM()} << " kNm, " << "Minu=" << Pw{5, 8, r->GetMinU()} << " m, "
       << "Minw=" << Pw{5, 8, r->GetMinW()} << " m, " << "MinPhiY=" << Pw{5, 8, r->GetMinPhi()} << " rad\n";
    return os;
}

std::ostream& DumpNodeR1(std::ostream& os, IQNodeR1* r)
{
    os << std::fixed;
    return os << " U=" << Pw{6, 10, r->GetU()} << " m, " << "W=" << Pw{6, 10, r->GetW()} << " m, "
              << "PhiY=" << Pw{6, 10, r->GetPhi()} << " rad\n";
}

std::ostream& DumpSupportR1(std::ostream& os, IQSupportR1* r)
{
    os << std::fixed;
    return os << " HX=" << Pw{3, 9, r->GetN()} << " kN, " << "VZ=" << Pw{3, 9, r->GetQ()} << " kN, "
              << "MY=" << Pw{3, 9, r->GetM()} << " kNm\n";
}

std::ostream& DumpSampleR2(std::ostream& os, IQSampleR2* s)
{
    os << std::fixed;
    return os << " Dist= " << Pw{2, 5, s->GetX()} << " m, " << "N= " << Pw{2, 8, s->GetN()} << " kN, "
              << "TZ= " << Pw{2, 8, s->GetT()} << " kN, " << "QZ= " << Pw{2, 7, s->GetQ()} << " kN, "
              << "MY= " << Pw{2, 8, s->GetM()} << " kNm, " << "u= " << Pw{5, 8, s->GetU()} << " m, "
              << "w= " << Pw{5, 8, s->GetW()} << " m, " << "PhiY= " << Pw{5, 8, s->GetPhi()} << " rad\n";
}

std::ostream& DumpMemberR2(std::ostream& os, IQMemberR2* r)
{
    os << std::fixed;
    // The labels F1 to F4 print stiffness factors 4, 2, 6 and 12, in that order.
    os << " N = " << Pw{2, 9, r->GetAxialForce()} << " kN, " << "Epsilon =" << Pw{3, 6, r->GetEpsilon()} << ", "
       << "F1 = " << Pw{3, 6, r->GetStiffnessFactor4()} << ", " << "F2 = " << Pw{3, 6, r->GetStiffnessFactor2()}
       << ", " << "F3 =" << Pw{3, 6, r->GetStiffnessFactor6()} << ", " << "F4 = "
       << Pw{3, 6, r->GetStiffnessFactor12()} << "\n\n";
    for (int i = 0; i < r->GetSampleCount(); ++i)
        DumpSampleR2(os, r->GetSample(i));
    os << std::fixed;
    os << " M i n - M a x  W e r t e fuer diesen Stab:\n";
    os << " MaxN=" << Pw{2, 9, r->GetMaxN()} << " kN, " << "MaxTZ=" << Pw{2, 7, r->GetMaxT()} << " kN, "
       << "MaxQZ=" << Pw{2, 9, r->GetMaxQ()} << " kN, " << "MaxMY=" << Pw{2, 9, r->GetMaxM()} << " kNm, "
       << "Maxu=" << Pw{4, 7, r->GetMaxU()} << " m, " << "Maxw=" << Pw{4, 7, r->GetMaxW()} << " m, "
       << "MaxPhiY=" << Pw{5, 8, r->GetMaxPhi()} << " rad\n";
    os << " MinN=" << Pw{2, 9, r->GetMinN()} << " kN, " << "MinTZ=" << Pw{2, 7, r->GetMinT()} << " kN, "
       << "MinQZ=" << Pw{2, 9, r->GetMinQ()} << " kN, " << "MinMY=" << Pw{2, 9, r->GetMinM()} << " kNm, "
       << "Minu=" << Pw{4, 7, r->GetMinU()} << " m, " << "Minw=" << Pw{4, 7, r->GetMinW()} << " m, "
       << "MinPhiY=" << Pw{5, 8, r->GetMinPhi()} << " rad\n";
    return os;
}

std::ostream& DumpNodeR2(std::ostream& os, IQNodeR2* r)
{
    os << std::fixed;
    return os << " U=" << Pw{6, 10, r->GetU()} << " m, " << "W=" << Pw{6, 10, r->GetW()} << " m, "
              << "PhiY=" << Pw{6, 10, r->GetPhi()} << " rad\n";
}

std::ostream& DumpSupportR2(std::ostream& os, IQSupportR2* r)
{
    os << std::fixed;
    // W sets no precision, so these values follow whatever the previous Pw output left; no units
    // are written.
    return os << " HX=" << W{5, r->GetN()} << ", " << "VZ=" << W{5, r->GetQ()} << ", " << "MY=" << W{5, r->GetM()}
              << "\n";
}

std::ostream& DumpSampleRS(std::ostream& os, IQSampleRS* s)
{
    os << "Dist=";
    os << std::fixed;
    // Likewise width only; the precision comes from earlier output.
    return os << W{5, s->GetX()} << ", " << "u=" << W{5, s->GetU()} << ", " << "w=" << W{5, s->GetW()} << ", "
              << "PhiY=" << W{5, s->GetPhi()} << " rad\n";
}

std::ostream& DumpMemberRS(std::ostream& os, IQMemberRS* r)
{
    // Epsilon is written before this member's samples switch the stream to fixed. For the first
    // member of an eigenpair it therefore appears in scientific notation.
    os << "Epsilon=" << r->GetEpsilon() << "\n";
    for (int i = 0; i < r->GetSampleCount(); ++i)
        DumpSampleRS(os, r->GetSample(i));
    return os;
}

std::ostream& DumpEigenValueRS(std::ostream& os, IQEigenValueRS* r)
{
    os << "EigenNr.   =" << std::setw(5) << r->GetModeNumber();
    os << "\nAnzahl     =" << std::setw(5) << r->GetMultiplicity();
    // Scientific notation stays on the stream until a later dump sets fixed again.
    os << std::scientific;
    os << "\nEigenWert  =" << r->GetEigenValue();
    os << "\nTolerance  =" << r->GetRelativeChange();
    os << "\nMaxEpsilon =" << r->GetMaxEpsilon();
    os << "\nEigenVektor=";
    if (const CMatrix<double>* mode = r->GetModeVector())
        DumpMatrix(os, mode->Transpose());
    os << "\nStabergebnisse:";
    for (int i = 0; i < r->GetMemberCount(); ++i)
    {
        os << "StabNr.: " << unsigned(i) << "\n";
        DumpMemberRS(os, r->GetMemberRS(i));
    }
    return os;
}

// Writes a load case's heading, its loads and its three result sections. The sections share the
// structure and the lazy state-status lookup below.
std::ostream& DumpLoadCaseResults(std::ostream& os, IQLoadCase* lc)
{
    os << "** LC: ";
    DumpText(os, lc->GetName()) << " : ";
    if (lc->IsAlternating())
        os << "+- ";
    os << lc->GetFactor();
    if (lc->HasNoLoads())
        os << ", leer";
    os << "\n";

    // Each kind writes its count line even when the count is zero, so the layout of the load list
    // never changes.
    os << unsigned(lc->GetConNLCount()) << " knotenlasten\n";
    for (int i = 0; i < lc->GetConNLCount(); ++i)
        DumpNodeLoad(os, lc->GetConNL(i));
    os << unsigned(lc->GetGConMLCount()) << " globale einzellasten\n";
    for (int i = 0; i < lc->GetGConMLCount(); ++i)
        DumpConMemberLoad(os, lc->GetGConML(i));
    os << unsigned(lc->GetLConMLCount()) << " lokale einzellasten\n";
    for (int i = 0; i < lc->GetLConMLCount(); ++i)
        DumpConMemberLoad(os, lc->GetLConML(i));
    os << unsigned(lc->GetGTrapezMLCount()) << " globale trapezlasten\n";
    for (int i = 0; i < lc->GetGTrapezMLCount(); ++i)
        DumpTrapezMemberLoad(os, lc->GetGTrapezML(i));
    os << unsigned(lc->GetLTrapezMLCount()) << " lokale trapezlasten\n";
    for (int i = 0; i < lc->GetLTrapezMLCount(); ++i)
        DumpTrapezMemberLoad(os, lc->GetLTrapezML(i));
    os << unsigned(lc->GetPTrapezMLCount()) << " projektive trapezlasten\n";
    for (int i = 0; i < lc->GetPTrapezMLCount(); ++i)
        DumpTrapezMemberLoad(os, lc->GetPTrapezML(i));
    os << unsigned(lc->GetTempMLCount()) << " temperaturlasten\n";
    for (int i = 0; i < lc->GetTempMLCount(); ++i)
        DumpTempMemberLoad(os, lc->GetTempML(i));
    os << unsigned(lc->GetFLackMLCount()) << " zwangseinbauten\n";
    for (int i = 0; i < lc->GetFLackMLCount(); ++i)
        DumpFLackMemberLoad(os, lc->GetFLackML(i));
    os << unsigned(lc->GetSuppSettlementSLCount()) << " auflagerverschiebungen\n";
    for (int i = 0; i < lc->GetSuppSettlementSLCount(); ++i)
        DumpSuppSettlement(os, lc->GetSuppSettlementSL(i));

    // Every member load is written again here through the generic head-and-tail form, whatever its
    // kind.
    os << "------------ alle stablasten in einer wurscht\n";
    for (int i = 0; i < lc->GetMemberLoadCount(); ++i)
        DumpMemberLoad(os, lc->GetMemberLoad(unsigned(i)));
    os << "------------ \n";

    IQSystem* sys = lc->GetSystem();
    // Evaluated only when a result carries a non-zero status. A missing structure state gives -1,
    // which is not 3, so a status of 2 then keeps its own line.
    auto systemStatus = [sys] {
        IQSystemR1* state = sys->GetSystemR1();
        return state ? state->GetStatus() : -1;
    };
    // The results are asked for at the load case's own factor; the analyses
    // apply the factor they are given and nothing else, so it enters once.
    DumpBanner(os, "++++++++++++++++++++++++++++++ lastfallergebnisse 1O+++++++++++++++++++++\n");
    const char* fail1 = "******************* KEINE LASTFALLERGEBNISSE 1.Ordnung *************\n";
    Guarded(os, fail1, [&] {
        IQLoadCaseR1* r = lc->GetR1(lc->GetFactor());
        // A missing first-order result writes only the failure line, without a reason line, unlike
        // the two blocks below.
        if (!r)
        {
            os << fail1;
            return;
        }
        if (r->GetStatus() != 0)
        {
            os << fail1 << LoadCaseR1ReasonLine(r->GetStatus(), systemStatus());
            return;
        }
        os << "\nStabergebnisse:\n";
        // Members, nodes and supports are numbered from zero here, and each result is fetched by
        // that index.
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        {
            os << "StabNr.: " << i << "\n";
            DumpMemberR1(os, r->GetMemberR1(int(i)));
        }
        os << "Min-Max Werte fuer diesen Lastfall:\n";
        // These W values take the precision the last Pw left behind. When at least one member was
        // written, that is 5 from DumpMemberR1's final column.
        os << "MaxN=" << W{5, r->GetMaxN()} << ", " << "MaxQZ=" << W{5, r->GetMaxQ()} << ", " << "MaxMY="
           << W{5, r->GetMaxM()} << ", " << "Maxu=" << W{5, r->GetMaxU()} << ", " << "Maxw=" << W{5, r->GetMaxW()}
           << ", " << "MaxPhiY=" << W{5, r->GetMaxPhi()} << " rad\n";
        os << "MinN=" << W{5, r->GetMinN()} << ", " << "MinQZ=" << W{5, r->GetMinQ()} << ", " << "MinMY="
           << W{5, r->GetMinM()} << ", " << "Minu=" << W{5, r->GetMinU()} << ", " << "Minw=" << W{5, r->GetMinW()}
           << ", " << "MinPhiY=" << W{5, r->GetMinPhi()} << " rad\n";
        os << "\nKnotenergebnisse:\n";
        for (UINT i = 0; i < sys->GetNodeCount(); ++i)
        {
            os << "KnotenNr.: " << i << "\n";
            DumpNodeR1(os, r->GetNodeR1(int(i)));
        }
        os << "\nAuflagerergebnisse:\n";
        for (UINT i = 0; i < sys->GetSupportCount(); ++i)
        {
            os << "LagerNr.: " << i << "\n";
            DumpSupportR1(os, r->GetSupportR1(int(i)));
        }
    });

    DumpBanner(os, "++++++++++++++++++++++++++++++ lastfallergebnisse 2O+++++++++++++++++++++\n");
    const char* fail2 = "******************* KEINE LASTFALLERGEBNISSE 2.Ordnung *************\n";
    Guarded(os, fail2, [&] {
        IQLoadCaseR2* r = lc->GetR2(lc->GetFactor());
        if (!r)
        {
            // -1 reaches the default reason line.
            os << fail2 << LoadCaseR2ReasonLine(-1);
            return;
        }
        if (r->GetStatus() != 0)
        {
            os << fail2 << LoadCaseR2ReasonLine(r->GetStatus(), systemStatus());
            return;
        }
        // The maximum epsilon is written in whatever notation the stream holds at this point.
        os << "\nMaximales Epsilon:" << r->GetMaxEpsilon();
        os << "\nStabergebnisse:\n";
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        {
            os << "StabNr.: " << i << "\n";
            DumpMemberR2(os, r->GetMemberR2(int(i)));
        }
        os << "Min-Max Werte fuer diesen Lastfall:\n";
        os << "MaxN=" << W{5, r->GetMaxN()} << ", " << "MaxTZ=" << W{5, r->GetMaxT()} << ", " << "MaxQZ="
           << W{5, r->GetMaxQ()} << ", " << "MaxMY=" << W{5, r->GetMaxM()} << ", " << "Maxu=" << W{5, r->GetMaxU()}
           << ", " << "Maxw=" << W{5, r->GetMaxW()} << ", " << "MaxPhiY=" << W{5, r->GetMaxPhi()} << " rad\n";
        os << "MinN=" << W{5, r->GetMinN()} << ", " << "MinQZ=" << W{5, r->GetMinQ()} << ", " << "MinTZ="
           << W{5, r->GetMinT()} << ", " << "MinMY=" << W{5, r->GetMinM()} << ", " << "Minu=" << W{5, r->GetMinU()}
           << ", " << "Minw=" << W{5, r->GetMinW()} << ", " << "MinPhiY=" << W{5, r->GetMinPhi()} << " rad\n";
        os << "\nKnotenergebnisse:\n";
        for (UINT i = 0; i < sys->GetNodeCount(); ++i)
        {
            os << "KnotenNr.: " << i << "\n";
            DumpNodeR2(os, r->GetNodeR2(int(i)));
        }
        os << "\nAuflagerergebnisse:\n";
        for (UINT i = 0; i < sys->GetSupportCount(); ++i)
        {
            os << "LagerNr.: " << i << "\n";
            DumpSupportR2(os, r->GetSupportR2(int(i)));
        }
    });

    DumpBanner(os, "++++++++++++++++++++++++++++++ lastfallergebnisse Knick +++++++++++++++++\n");
    const char* failS = "******************* KEINE LASTFALLERGEBNISSE Knicken *************\n";
    Guarded(os, failS, [&] {
        // The buckling result is asked for without the load case's factor, unlike the first-order
        // and second-order results.
        IQLoadCaseRS* r = lc->GetRS();
        if (!r)
        {
            os << failS << StabilityReasonLine(-1);
            return;
        }
        if (r->GetStatus() != 0)
        {
            os << failS << StabilityReasonLine(r->GetStatus());
            return;
        }
        os << "Eigenpaarergebnisse:\n";
        os << "erreichte Mindesttoleranz: " << r->GetAccuracy() << "\n";
        // Eigenpairs are numbered from zero, and each is written by DumpEigenValueRS with its
        // members.
        for (int i = 0; i < r->GetEigenValueCount(); ++i)
        {
            os << "\nEigenpaarIndex: " << unsigned(i) << "\n";
            DumpEigenValueRS(os, r->GetEigenValueRS(i));
        }
    });
    // The stream is returned with whatever notation and precision the last section set.
    return os;
}

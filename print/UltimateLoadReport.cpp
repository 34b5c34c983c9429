/*
 * Writes an ultimate-load report as German text onto a stream, for first-order or second-order
 * results. Each of the two public writers instantiates WriteReport with its result type, its
 * step-record type and one SVariant literal set. WriteReport writes a date and time header, the
 * method line and a remark chosen from the results state. It then takes one of two branches:
 * states 15 to 18 give per-step slenderness checks, all other states give hinges, hinge checks and
 * failed hinges. Every step ends with SystemResults, and any exception thrown inside the try block
 * becomes one closing line, so the report still ends with the line of asterisks.
 */
#include "print/UltimateLoadReport.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQUltimateLoadResults.h"
#include "loads/System.h"
#include "loads/UltimateLoadResults.h"
#include "model/CrossSection.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/IQMomentPlasticHinge.h"
#include "model/IQNode.h"
#include "model/IQNormalForcePlasticHinge.h"
#include "model/IQSupport.h"
#include "model/Material.h"
#include "print/LoadCaseDump.h"
#include "print/TextDump.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "ultimate/UL_Prop.h"

#include <iomanip>
#include <stdexcept>

namespace
{
// Literals that differ between the two writers.
struct SVariant
{
    // Either 1 or 2. WriteRemark and SystemResults compare it with 2 to choose second-order remark
    // texts and R2 load-case results.
    int order;
    const char* theory;
    const char* remarkHeading;
    const char* state7Second;
    const char* state9;
    const char* elasticHead;
    const char* elasticExceeded;
    // These four labels are written by ValueLines in the order web ratio, web limit, flange ratio,
    // flange limit, each followed by one number.
    const char* webRatio;
    const char* webLimit;
    const char* flangeRatio;
    const char* flangeLimit;
    const char* flangeLimitWebFree;   // case (2, 0)
    const char* websLimit;            // case (1, 3)
    const char* elasticWebFree;
    const char* elasticFlangeFree;
    const char* elasticNoResults;
    const char* elasticNorm;
    const char* hingeHead;
    const char* hingeNoCompression;
    const char* nHingeDissipation;
    const char* plasticDataHeading;
    const char* plasticNoResults;
};

// The first-order literals. CheckLines also uses them for the hinge value lines of both writers,
// so changing these labels changes second-order hinge output too.
constexpr SVariant kFirst = {
    1,
    "THEORIE I. ORDNUNG - ",
    "\n A n m e r k u n g e n z u r B e r e c h n u n g : ",
    "\n  - Querschnitt fuer das gewaehlte Verfahren nicht geeignet",
    "\n  Ende der Berechnung: zulaessige Querkraft in einem Fliessgelenk ist ueberschritten\n",
    "  Nummer des Stabes: ",
    "\n   Grenzschlankheit wurde ueberschritten!",
    "\n   b/t(Steg) = ",
    "    grenz b/t(Steg) = ",
    "\n   b/t(Gurt) = ",
    "    grenz b/t(Gurt) = ",
    "   grenz b/t(Gurt) = ",
    "    grenz b/t(Stege) = ",
    "\n  Steg bekommt k e i n e Druckspannungen.  Nachweis der Grenzschlankheiten nicht erforderlich. ",
    "\n  Gurt bekommt keine Druckspannungen. Nachweis der Grenzschlankheiten nicht erforderlich. ",
    " K e i n e Ergebnisse! Grund unbekannt\n",
    " Norm ",
    "  F l i e s s g e l e n k : ",
    "\n  K e i n e Druckspannungen im Stab. Nachweis der Grenzschlankheiten nicht erforderlich.\n",
    "\n   Dissipationsarbeit               = ",
    "\nA l l g e m e i n e  S t b a n g a b e n:\n",
    "\n K e i n e Ergebnisse im letzten System wegen k i n e m a t i s c h e r Kette.\n",
};

// The second-order literals. They differ from kFirst mostly in spacing and punctuation, so column
// alignment between the two reports depends on these exact strings.
constexpr SVariant kSecond = {
    2,
    "THEORIE II. ORDNUNG - ",
    "\nA n m e rk u n g e n  z u r  B e r e c h n u n g:  \n",
    "\n\t - Querschnitt fuer das gewaehlte Verfahren nicht geeignet",
    "\n  Ende der Berechnung: zulaessige Querkraft in einem Fliessgelenk ueberschritten\n",
    " Nummer des Stabes: ",
    "\n Grenzschlankheit wurde ueberschritten!",
    "\n  b/t(Steg) = ",
    "   grenz b/t(Steg) = ",
    "\n  b/t(Gurt) = ",
    "   grenz b/t(Gurt) = ",
    "   grenz b/t(Gurt) = ",
    "   grenz b/t(Stege) = ",
    "\n Steg bekommt k e i n e Druckspannungen.  Nachweis der Grenzschlankheiten nicht erforderlich. ",
    "\n Gurt bekommt k e i n e Druckspannungen. Nachweis der Grenzschlankheiten nicht erforderlich. ",
    " K e i n e Ergebnisse! Grund unbekannt.\n",
    " Norm  ",
    "  F l i e s s g e l e n k :",
    "\n K e i n e Druckspannungen im Stab. Nachweis der Grenzschlankheiten nicht erforderlich.\n",
    "\n  Dissipationsarbeit                = ",
    "\nA l l g e m e i n e  S t a b a n g a b e n:\n",
    "\n K e i n e Ergebnisse im letzten System wegen k i n e m a t i s c h e r Kette!\n",
};

// Appended after the remark for states 8, 17 and 18 in both variants, independent of the SVariant
// passed in.
constexpr const char* kNotSuited = "\n\t - Querschnitt fuer das gewaehlte Verfahren nicht geeignet";
// The fallback remark for a state that neither the shared switch nor the variant switch lists.
constexpr const char* kNoValidState = "\n  Keine Traglastergebnisse: kein gueltiger Status\t\n";
// Written only by WriteReport's catch block, after whatever part of the report was already on the
// stream.
constexpr const char* kCaught = "\n  Keine Traglastergebnisse. Kein gueltiger Status.\t\t\n";

// States 2 to 18 are handled first, and only 7, 9, 17 and 18 vary by variant. From 20 upward the
// numbering differs per variant. For example, state 23 falls through the first switch and then
// writes the aborted-calculation text for order 2 but the no-loads text for order 1. State 26
// prints the no-loads text only for order 2; for order 1 it reaches kNoValidState.
void WriteRemark(std::ostream& os, const SVariant& v, int state)
{
    const bool second = v.order == 2;
    switch (state)
    {
    case 2: os << "\n  Keine Traglastergebnisse: kinematische Kette am Startsystem"; return;
    case 3: os << "\n  Keine Traglastergebnisse: ein oder mehrere Stabkennwerte sind nicht in Ordnung"; return;
    case 4: os << "\n  Keine Traglastergebnisse: Grund unbekannt"; return;
    case 5: os << "\n  Ende der Traglastberechnung: negative Dissipationsarbeit in einem Fliessgelenk\t"; return;
    case 6: os << "\n  Ende der Traglastberechnung: zulaessige Rotation in einem Fliessgelenk ueberschritten\n\t"; return;
    case 7:
        os << "\n  Ende der Traglastberechnung: Grenzschlankheiten im Steg ueberschritten" << v.state7Second;
        return;
    case 8:
        os << "\n  Ende der Traglastberechnung: Grenzschlankheiten im Gurt ueberschritten\n" << kNotSuited;
        return;
    case 9: os << v.state9; return;
    case 10: os << "\n  Ende der Traglastberechnung: kinematische Kette infolge der Traglastberechnung"; return;
    case 11: os << "\n  Berechnungsabbruch: numerische Probleme "; return;
    case 12:
        os << "\n  Ende der Traglastberechnung: Versagen eines Druckstabes"
           << "\n\t - Fliesspannung in eienm Druckstab wurde erreicht";
        return;
    case 13:
        os << "\n  Ende der Berechnung: Grenzschlankheiten in einem Querschnitt ueberschritten"
           << "\n\t - Querschnitt fuer das gewaehlte Verfahren nicht geeignet ";
        return;
    case 14:
        os << "\n  Ende der Traglastberechnung: zulaessige Dehnung(Verfestigungsbereich) wurde ueberschritten\n";
        return;
    case 15: os << "\n  Ende der Berechnung: Fliessspannung erreicht"; return;
    case 16: os << "\n  Ende der Berechnung: Querschnitt voll durchplastiziert"; return;
    case 17:
        if (second)
            os << "\n  Ende der Berechnung: Grenzschlankheiten in einem Querschnitt ueberschritten" << kNotSuited;
        else
            os << "\n  Ende der Berechnung: Grenzschlankheiten in einem Querschnitt ueberschritten\n" << kNotSuited;
        return;
    case 18:
        if (second)
            os << "\n  Ende der Berechnung: Grenzschlankheiten in einem Querschnitt ueberschritten" << kNotSuited;
        else
            os << "\n  Ende der Berechnung: Grenzschlankheiten wurden in einem Querschnitt ueberschritten"
               << kNotSuited;
        return;
    default: break;
    }
    // For order 2, the three states 20, 21 and 22 share one stability-failure text, and any other
    // state reaches kNoValidState without falling through to the first-order switch.
    if (second)
    {
        switch (state)
        {
        case 20:
        case 21:
        case 22: os << "\n   Ende der Traglastberechnung: Stabilitaetsversagen des Systems\t"; return;
        case 23: os << "\n  Ende der Traglastberechnung: Berechnung wurde abgebrochen\t"; return;
        case 26: os << "\n  Keine Traglastergebnisse: keine Lasten definiert"; return;
        default: os << kNoValidState; return;
        }
    }
    switch (state)
    {
    case 20: os << "\n  Ende der Traglastberechnung: Berechnung wurde abgebrochen\t"; return;
    case 23: os << "\n  Keine Traglastergebnisse: keine Lasten definiert"; return;
    case 29:
        os << "\n  Berechnungsabbruch: Anzahl der Iterationen (Genauigkeitssteuerung) überschritten ";
        return;
    case 30: os << "\n  Berechnungsabbruch: Anzahl der Iterationen (innere Schleife) überschritten "; return;
    default: os << kNoValidState; return;
    }
}

// The method the run ended under: the elastic ends name their method.
const char* MethodLine(int state)
{
    // States 15 and 17 give "E - E", and 16 and 18 give "E - P". Every other state, including 0
    // for null results, gives "P - P". WriteReport treats exactly 15 to 18 as the elastic branch.
    switch (state)
    {
    case 15:
    case 17: return "VERFAHREN E - E\n";
    case 16:
    case 18: return "VERFAHREN E - P\n";
    default: return "VERFAHREN P - P\n";
    }
}

// The width from setw applies only to the next inserted number, while the precision stays on the
// stream. After WriteReport sets std::fixed, the precision counts decimal places, so W(os, 8, 2)
// << 3.14159 writes "    3.14".
std::ostream& W(std::ostream& os, int width, int precision)
{
    return os << std::setw(width) << std::setprecision(precision);
}

// The four value lines of a check (web and flange compressed).
template <class Check>
void ValueLines(std::ostream& os, const SVariant& v, const Check& c)
{
    os << v.webRatio;
    W(os, 8, 2) << c.GetWebRatio() << v.webLimit;
    W(os, 8, 2) << c.GetWebLimit() << v.flangeRatio;
    W(os, 8, 2) << c.GetFlangeRatio() << v.flangeLimit;
    W(os, 8, 2) << c.GetFlangeLimit() << "\n";
}

// The lines of a width-to-thickness check; `hinge` chooses the hinge column.
template <class Check>
void CheckLines(std::ostream& os, const SVariant& v, const Check& c, bool hinge)
{
    // The pair of web and flange state codes selects one of five layouts. Any other pair writes
    // nothing at all, not even a line break. When `hinge` is true, the literal hinge texts and
    // kFirst labels are used whichever writer called.
    const int web = c.GetWebState(), flange = c.GetFlangeState();
    if (web == 2 && flange == 3)
    {
        // The pair (2, 3) writes only a no-compression note and no numbers. The hinge column takes
        // that note from the variant and the elastic column uses a literal.
        if (hinge)
            os << v.hingeNoCompression;
        else
            os << "\n K e i n e Druckspannungen im Stab vorhanden. Nachweis der Grenzschlankheiten nicht "
                  "erforderlich.";
    }
    else if (web == 4 && flange == 4)
    {
        // The pair (4, 4) writes the exceeded heading followed by all four values.
        os << (hinge ? "\n   Grenzschlankheit wurde ueberschritten!" : v.elasticExceeded);
        if (hinge)
            ValueLines(os, kFirst, c);
        else
            ValueLines(os, v, c);
    }
    else if (web == 1 && flange == 0)
    {
        // The pair (1, 0) writes all four values with no heading line.
        if (hinge)
            ValueLines(os, kFirst, c);
        else
            ValueLines(os, v, c);
    }
    else if (web == 2 && flange == 0)
    {
        // For the pair (2, 0), only flange values follow the web note. The elastic column uses
        // flangeLimitWebFree, which has one leading space less than flangeLimit.
        if (hinge)
        {
            os << "\n   Steg bekommt k e i n e Druckspannungen. Nachweis der Grenzschlankheiten nicht erforderlich. "
               << "\n   b/t(Gurt) = ";
            W(os, 8, 2) << c.GetFlangeRatio() << "    grenz b/t(Gurt) = ";
            W(os, 8, 2) << c.GetFlangeLimit() << "\n";
        }
        else
        {
            os << v.elasticWebFree << v.flangeRatio;
            W(os, 8, 2) << c.GetFlangeRatio() << v.flangeLimitWebFree;
            W(os, 8, 2) << c.GetFlangeLimit() << "\n";
        }
    }
    else if (web == 1 && flange == 3)
    {
        // For the pair (1, 3), only web values are written, with the "Stege" limit label, followed
        // by the flange no-compression note.
        if (hinge)
        {
            os << "\n   b/t(Steg) = ";
            W(os, 8, 2) << c.GetWebRatio() << "    grenz b/t(Stege) = ";
            W(os, 8, 2) << c.GetWebLimit()
                        << "\n   Gurt bekommt k e i n e Druckspannungen. Nachweis der Grenzschlankheit nicht "
                           "erforderlich. "
                        << "\n";
        }
        else
        {
            os << v.webRatio;
            W(os, 8, 2) << c.GetWebRatio() << v.websLimit;
            W(os, 8, 2) << c.GetWebLimit() << v.elasticFlangeFree << "\n";
        }
    }
}

// Returns the first load case of the first load-case group. A missing system, group or load case
// throws, and WriteReport's catch turns that into kCaught.
IQLoadCase* StepLoadCase(IQSystem* system)
{
    if (!system || system->GetLCGroupCount() == 0)
        throw std::runtime_error("step without load case");
    IQLCGroup* group = system->GetLCGroup(0);
    if (!group || group->GetLoadCaseCount() == 0)
        throw std::runtime_error("step without load case");
    return group->GetLoadCase(0);
}

// Writes one line per member: name, profile class and name, norm, the material factor gamma and
// fyk. A member without a start cross-section or a material throws, ending the report at kCaught.
// Members already listed stay written.
void GeneralData(std::ostream& os, const SVariant& v, IQSystem* system, double gamma, bool elastic)
{
    // The elastic branch uses a fixed heading literal, while the plastic branch takes
    // plasticDataHeading from the variant.
    os << (elastic ? "\nA l l g e m e i n e  S t a b a n g a b e n:\n" : v.plasticDataHeading);
    const int n = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < n; ++i)
    {
        IQMember* m = system->GetMember(i);
        // Only the start cross-section is read, so a member with different end sections is listed
        // with its start profile.
        const CCrossSection* cs = m->GetStartCrossSection();
        const CMaterial* mat = m->GetMaterial();
        if (!cs || !mat)
            throw std::runtime_error("member without section or material");
        os << " Stab Nr.: ";
        DumpText(os, m->GetName()) << "  ";
        os << " Profil ";
        DumpText(os, cs->GetProfileClass());
        DumpText(os, cs->GetProfileName()) << "  ";
        os << (elastic ? v.elasticNorm : " Norm ");
        DumpText(os, mat->GetNormClass()) << " ";
        DumpText(os, mat->GetNormName()) << "  ";
        os << " Gamma(Material) = ";
        W(os, 4, 2) << gamma << "  ";
        os << " fyk = ";
        // GetFy is divided by 10000 before printing with the kN/cm² unit, so 235000 prints as
        // 23.50. The width of 4 is a minimum, so longer values widen the line.
        W(os, 4, 2) << mat->GetFy() / 10000.0 << " kN/cm\xB2\n";
    }
}

// if constexpr chooses the R1 or R2 dump calls at compile time from the load-case result type.
// Index i addresses the results in the same order as the system's members, nodes and supports.
template <class LoadCaseR>
void StructureResults(std::ostream& os, IQSystem* system, LoadCaseR* r)
{
    os << "\nS t a b e r g e b n i s s e:\n";
    for (int i = 0; i < static_cast<int>(system->GetMemberCount()); ++i)
    {
        os << "\nS t a b Nr.: ";
        DumpText(os, system->GetMember(i)->GetName()) << "\n";
        if constexpr (std::is_same_v<LoadCaseR, IQLoadCaseR1>)
            DumpMemberR1(os, r->GetMemberR1(i));
        else
            DumpMemberR2(os, r->GetMemberR2(i));
    }
    os << "\nK n o t e n e r g e b n i s s e:\n";
    for (int i = 0; i < static_cast<int>(system->GetNodeCount()); ++i)
    {
        os << "K n o t e n Nr.: ";
        DumpText(os, system->GetNode(i)->GetName()) << "\n";
        if constexpr (std::is_same_v<LoadCaseR, IQLoadCaseR1>)
            DumpNodeR1(os, r->GetNodeR1(i));
        else
            DumpNodeR2(os, r->GetNodeR2(i));
    }
    os << "\nA u f l a g e r e r g e b n i s s e:\n";
    for (int i = 0; i < static_cast<int>(system->GetSupportCount()); ++i)
    {
        os << "L a g e r n u m m e r.: ";
        DumpText(os, system->GetSupport(i)->GetName()) << "\n";
        if constexpr (std::is_same_v<LoadCaseR, IQLoadCaseR1>)
            DumpSupportR1(os, r->GetSupportR1(i));
        else
            DumpSupportR2(os, r->GetSupportR2(i));
    }
}

// System results of one step (step 10 of the report).
void SystemResults(std::ostream& os, const SVariant& v, IQSystem* system, double factor, double gamma,
                   bool elastic)
{
    os << "\n\n\nS Y S T E M E R G E B N I S S E\n";
    if (!system)
        throw std::runtime_error("step without structure");
    IQLoadCase* lc = StepLoadCase(system);
    const char* noResults = elastic ? v.elasticNoResults : v.plasticNoResults;
    // The step's load factor picks the result set of the load case. Order 2 reads R2 results,
    // anything else reads R1.
    if (v.order == 2)
    {
        IQLoadCaseR2* r = lc->GetR2(factor);
        if (!r || r->GetStatus() != 0)
        {
            os << noResults;
            return;
        }
        StructureResults(os, system, r);
    }
    else
    {
        IQLoadCaseR1* r = lc->GetR1(factor);
        if (!r || r->GetStatus() != 0)
        {
            os << noResults;
            return;
        }
        StructureResults(os, system, r);
    }
    GeneralData(os, v, system, gamma, elastic);
}

// Maps a failed hinge's kind 0 to 4 to its reason text. Any other value gives the same text as
// kCaught.
const char* ReasonText(int reason)
{
    switch (reason)
    {
    case 0: return "\n  Grenzschlankheit im Steg ueberschritten.  \n\t - Querschnitt fuer das gewaehlte Verfahren nicht geeignet.";
    case 1: return "\n  Grenzschlankheit im Gurt ueberschritten.\n\t - Querschnitt fuer das gewaehlte Verfahren nicht geeignet.";
    case 2: return "\n  Ueberschreitung der zulaessigen Querkraft.  ";
    case 3: return "\n  Ueberschreitung des zulaessigen Rotationswinkels.";
    case 4: return "\n  Negative Dissipationsarbeit!";
    default: return "\n  Keine Traglastergebnisse. Kein gueltiger Status.\t\t\n";
    }
}

// These overloads let WriteReport's template body reach the R1 or R2 hinge-check list without
// knowing which step-record type it was instantiated with.
unsigned HingeCheckCount(const CSystemULR1* s)
{
    return s->GetPlasticHingeR1Count();
}
unsigned HingeCheckCount(const CSystemULR2* s)
{
    return s->GetPlasticHingeR2Count();
}
CPlasticHingeR1 HingeCheck(const CSystemULR1* s, int i)
{
    return s->GetPlasticHingeR1(i);
}
CPlasticHingeR2 HingeCheck(const CSystemULR2* s, int i)
{
    return s->GetPlasticHingeR2(i);
}

// Checks the member as well as the node, because the callers dereference GetMember() right after
// this returns.
IQNode* HingeNode(IQPlasticHinge* h)
{
    if (!h || !h->GetMember() || !h->GetNode())
        throw std::runtime_error("hinge without member or node");
    return h->GetNode();
}

// Results must hand out step records through GetSystemUL whose dynamic type is StepRecord. A step
// of another type throws and ends the report at kCaught.
template <class Results, class StepRecord>
std::ostream& WriteReport(std::ostream& os, Results* results, const SVariant& v, const ULReportClock& clock)
{
    // An empty clock or one returning false leaves the date as 0.0.0 and the time as -1:-1:-1.
    // Otherwise tm_mon is shifted by 1 and tm_year by 1900, as std::tm stores them.
    std::tm t{};
    const bool timed = clock && clock(t);
    const int day = timed ? t.tm_mday : 0, month = timed ? t.tm_mon + 1 : 0, year = timed ? t.tm_year + 1900 : 0;
    const int hour = timed ? t.tm_hour : -1, minute = timed ? t.tm_min : -1, second = timed ? t.tm_sec : -1;
    os << "Datum: " << day << "." << month << "." << year << " ";
    os << " Zeit: " << hour << ":" << minute << ":" << second << ":" << "\n";
    os << "\n";
    // Null results use state 0, so the title shows "P - P". The remark heading is written before
    // the throw sends control to kCaught.
    const int state = results ? results->GetState() : 0;
    os << "\nT R A G L A S T B E R E C H N U N G\n\n\n" << v.theory << MethodLine(state);
    os << v.remarkHeading;
    try
    {
        if (!results)
            throw std::runtime_error("no results");
        WriteRemark(os, v, state);
        // Fixed notation stays on the caller's stream after return, together with the last
        // precision set by W.
        os << std::fixed;
        const int count = static_cast<int>(results->GetSystemULCount());
        const double gamma = results->GetProp().GetMaterialSafety();
        // These are the four states that MethodLine reports as elastic methods.
        if (state >= 15 && state <= 18)
        {
            os << "\n  Anzahl der Resultate in der Resultatliste:  " << count << "\n";
            for (int k = 0; k < count; ++k)
            {
                auto* step = dynamic_cast<StepRecord*>(results->GetSystemUL(k));
                if (!step)
                    throw std::runtime_error("foreign step record");
                os << "\n\nB E R E C H N U N G S E R G E B N I S S E: S Y S T E M NR. " << k + 1 << "\n ";
                os << "\n  Laststeigerungsfaktor      = ";
                // The same load factor is passed to SystemResults, which uses it to fetch this
                // step's load-case results.
                W(os, 12, 3) << step->GetLoadFactor() << "\n" << "\n";
                for (int i = 0; i < static_cast<int>(step->GetSlendRatioCount()); ++i)
                {
                    const auto r = step->GetSlendRatio(i);
                    os << v.elasticHead << r.GetMemberIndex();
                    CheckLines(os, v, r, false);
                }
                SystemResults(os, v, step->GetSystem(), step->GetLoadFactor(), gamma, true);
            }
        }
        else
        {
            os << "\n  Anzahl der Resultate in der Resultatliste: " << count << "\n";
            for (int k = 0; k < count; ++k)
            {
                auto* step = dynamic_cast<StepRecord*>(results->GetSystemUL(k));
                if (!step)
                    throw std::runtime_error("foreign step record");
                IQSystem* system = step->GetSystem();
                if (!system)
                    throw std::runtime_error("step without structure");
                // The hinge counts come from the step's structure and are printed right-aligned in
                // twelve columns.
                const int mCount = static_cast<int>(system->GetMomentPlasticHingeCount());
                const int nCount = static_cast<int>(system->GetNormalForcePlasticHingeCount());
                os << "\n\nB E R E C H N U N G S E R G E B N I S S E: S Y S T E M  N R. " << k + 1 << "\n ";
                os << "\n  Laststeigerungsfaktor      = ";
                W(os, 12, 3) << step->GetLoadFactor();
                os << "\n  max. Ausnutzungsgrad       = ";
                W(os, 12, 3) << step->GetUtilisation();
                os << "\n  Anzahl der M-Fliessgelenke = " << std::setw(12) << mCount;
                os << "\n  Anzahl der N-Fliessgelenke = " << std::setw(12) << nCount;
                os << "\n\n M o m e n t e n f l i e s s g e l e n k e: ";
                for (int h = 0; h < mCount; ++h)
                {
                    IQMomentPlasticHinge* mh = system->GetMomentPlasticHinge(h);
                    IQNode* node = HingeNode(mh);
                    os << "\n  F l i e s s g e l e n k : " << h + 1;
                    os << "\n   Stabnummer                       = ";
                    DumpText(os << std::setw(4), mh->GetMember()->GetName());
                    os << "\n   Knotennummer                     = ";
                    DumpText(os << std::setw(4), node->GetName());
                    os << "\n   Moment                           = ";
                    W(os, 12, 2) << mh->GetMoment() << " kNm";
                    os << "\n   Dissipationsarbeit               = ";
                    W(os, 12, 2) << mh->GetDissipation() << " kNm";
                    os << "\n   pl. Rotationswinkel(Hauptknoten) = ";
                    W(os, 12, 6) << mh->GetRotationMainNode() << " rad";
                    os << "\n   pl. Rotationswinkel(Nebenknoten) = ";
                    W(os, 12, 6) << mh->GetRotationSecondNode() << " rad";
                    os << "\n   ges. pl. Rotationswinkel         = ";
                    W(os, 12, 6) << mh->GetTotalRotation() << " rad";
                    os << "\n   zul. Rotationswinkel             = ";
                    W(os, 12, 6) << mh->GetAllowableRotation() << " rad";
                }
                os << "\n" << "\n";
                // The number of checks comes from the step record, not from the moment-hinge
                // count, so both lists can differ in length.
                const int checks = static_cast<int>(HingeCheckCount(step));
                for (int r = 0; r < checks; ++r)
                {
                    // Checks are numbered from 1 by their position in the step record.
                    os << v.hingeHead << r + 1;
                    CheckLines(os, v, HingeCheck(step, r), true);
                }
                os << "\n N o r m a l k r a f t f l i e s s g e l e n k e:";
                for (int h = 0; h < nCount; ++h)
                {
                    IQNormalForcePlasticHinge* nh = system->GetNormalForcePlasticHinge(h);
                    IQNode* node = HingeNode(nh);
                    os << "\n  F l i e s s g e l e n k : " << h + 1;
                    os << "\n   Stabnummer                       = ";
                    DumpText(os << std::setw(4), nh->GetMember()->GetName());
                    os << "\n   Knotennummer                     = ";
                    DumpText(os << std::setw(4), node->GetName());
                    os << "\n   Normalkraft                      = ";
                    W(os, 12, 2) << nh->GetNormalForce() << " kN";
                    os << v.nHingeDissipation;
                    W(os, 12, 2) << nh->GetDissipation() << " kNm";
                    os << "\n   pl. Dehnung des Stabes           = ";
                    W(os, 12, 6) << nh->GetPlasticStrain() << " m";
                }
                SystemResults(os, v, system, step->GetLoadFactor(), gamma, false);
            }
            // This summary reads the step records only through the base interface returned by
            // GetSystemUL, so it needs no cast.
            os << "\n" << "\n Anzahl der vorhandenen Systeme:  " << count;
            for (int k = 0; k < count; ++k)
            {
                auto* step = results->GetSystemUL(k);
                const int failures = static_cast<int>(step->GetFailurePlasticHingeCount());
                os << "\n Anzahl der Fliessgelenke, die im System " << k + 1
                   << " nicht mehr funktionsfaehig sind:  " << failures;
                for (int f = 0; f < failures; ++f)
                {
                    const CFailurePlasticHinge fh = step->GetFailurePlasticHinge(f);
                    // The stored hinge index is printed 1-based, matching the numbering of the
                    // hinge lists above.
                    os << "\n G r u n d d e s V e r s a g e n s: "
                       << "\n  Nummer des versagenden Fliessgelenkes: " << fh.GetHingeIndex() + 1
                       << ReasonText(fh.GetFailureKind());
                }
            }
        }
    }
    catch (...)
    {
        // Catches any exception, so a throw midway through a step leaves that step's partial text
        // followed by kCaught.
        os << kCaught;
    }
    os << "\n\n" << "\n**********************************";
    return os;
}
} // namespace

// Fills `local` with the current local time through the POSIX localtime_r. It returns false when
// std::time fails or the conversion fails, and WriteReport then prints the zero date.
bool ULReportLocalTime(std::tm& local)
{
    const std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && localtime_r(&now, &local) != nullptr;
}

// First-order report: R1 results, CSystemULR1 step records and the kFirst literals.
std::ostream& WriteUltimateLoadReport(std::ostream& os, IQUltimateLoadR1* results, const ULReportClock& clock)
{
    return WriteReport<IQUltimateLoadR1, CSystemULR1>(os, results, kFirst, clock);
}

// Second-order report: R2 results, CSystemULR2 step records and the kSecond literals.
std::ostream& WriteUltimateLoadReport2(std::ostream& os, IQUltimateLoadR2* results, const ULReportClock& clock)
{
    return WriteReport<IQUltimateLoadR2, CSystemULR2>(os, results, kSecond, clock);
}

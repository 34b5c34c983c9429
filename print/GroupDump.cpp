/*
 * Writes load-case groups and superposition groups as plain text: a heading line, then the
 * weighted entries for superposition groups, then a banner and the first-order envelope.
 * WriteGroupEnvelope serves both group kinds through the same GetR1, GetName and GetSystem calls.
 * WriteEnvelopeBody walks the system's members, nodes and supports and asks the envelope for each
 * one by index. DumpLCGroupLoadCases adds the group's load cases and its general design results.
 * Each of its sections sits in its own try, so a section that throws leaves the next one to be
 * written. Value rows are transposed value vectors sent through DumpMatrix under the stream's
 * current formatting.
 */
#include "print/GroupDump.h"

#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "loads/LCGroup.h"
#include "model/IQSystem.h"
#include "results/GeneralDesignR1.h"
#include "results/SPGroupR1.h"
#include "results/StatusText.h"

#include <iomanip>
#include <string>

namespace {

// Written when a group has no envelope, or in place of the rest of the output when reading it
// throws.
const char* kNoGroupResults = "********************** KEINE LASTGRUPPENERGEBNISSE **********************\n";

// Pads the title with spaces to exactly 12 characters, and resize cuts longer ones, so the
// headings form fixed columns: "maxQZ" becomes "maxQZ" followed by seven spaces.
void Title(std::ostream& os, const char* title)
{
    std::string t(title);
    t.resize(12, ' ');
    os << t;
}

// A null name writes nothing, so the heading still goes out with its separators.
std::ostream& Name(std::ostream& os, const CString* name)
{
    return name ? DumpText(os, *name) : os;
}

// Group type codes 0, 1 and 2 become the letters P, V and A. Any other type or rule code is
// written as UNDEFINED! rather than rejected.
void WriteKindAndRule(std::ostream& os, IQLCGroup* g)
{
    switch (g->GetType())
    {
    case 0: os << "P, "; break;
    case 1: os << "V, "; break;
    case 2: os << "A, "; break;
    default: os << "UNDEFINED!, "; break;
    }
    switch (g->GetSuperpositionRule())
    {
    case 0: os << "Add "; break;
    case 1: os << "Xor "; break;
    default: os << "UNDEFINED!, "; break;
    }
}

// The envelope rows, member by member, node by node and support by
// support. Objects without an envelope are left out.
void WriteEnvelopeBody(std::ostream& os, IQSPGroupR1* r, IQSystem* sys, bool lowerCase)
{
    // Only the heading spelling depends on lowerCase; DumpLCGroupLoadCases passes true and
    // WriteGroupEnvelope passes false.
    os << (lowerCase ? "\nstabergebnisse:\n" : "\nStabergebnisse:\n");
    // The bound comes from the system, not from the envelope. The stab label is i + 1, one-based,
    // while the dumps in LoadCaseDump count from zero.
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
    {
        IQSPMemberR1* m = r->GetSPMemberR1(int(i));
        if (!m)
            continue;
        os << (lowerCase ? "stab " : "Stab ") << i + 1 << "\n";
        DumpSPMemberR1(os, m);
    }
    os << (lowerCase ? "\nknotenergebnisse:\n" : "\nKnotenergebnisse:\n");
    os << "  UMax        ";
    for (const char* t : {"W", "PhiY", "U", "maxW", "PhiY", "U", "W", "maxPhiY", "UMin", "W", "PhiY", "U", "minW",
                          "PhiY", "U", "W"})
        Title(os, t);
    os << "minPhiY\n";
    for (UINT i = 0; i < sys->GetNodeCount(); ++i)
        if (IQSPNodeR1* n = r->GetSPNodeR1(int(i)))
            DumpSPNodeR1(os, n);
    os << (lowerCase ? "\nauflagerergebnisse:\n" : "\nAuflagerergebnisse:\n");
    os << "  NMax        ";
    for (const char* t : {"QZ", "MY", "N", "maxQZ", "MY", "N", "QZ", "maxMY", "NMin", "QZ", "MY", "N", "minQZ", "MY",
                          "N", "QZ"})
        Title(os, t);
    os << "minMY\n";
    for (UINT i = 0; i < sys->GetSupportCount(); ++i)
        if (IQSPSupportR1* s = r->GetSPSupportR1(int(i)))
            DumpSPSupportR1(os, s);
}

// "Lastgruppe: " with the name, then the envelope when it is valid or its
// status lines when it is not; an exception ends with the line for missing
// results.
template <typename Group>
void WriteGroupEnvelope(std::ostream& os, Group* g)
{
    // Anything thrown by GetR1 or by the body lands in the catch. Output written before the throw
    // stays in the stream, followed by kNoGroupResults.
    try
    {
        IQSPGroupR1* r = g->GetR1();
        os << "Lastgruppe: ";
        Name(os, g->GetName());
        // A missing envelope is reported as status -1, which GroupEnvelopeReasonLine sends to its
        // default line.
        if (!r || r->GetStatus() != 0)
        {
            // The leading newline ends the name line, which Name left open.
            os << "\n" << kNoGroupResults << GroupEnvelopeReasonLine(r ? r->GetStatus() : -1);
            return;
        }
        WriteEnvelopeBody(os, r, g->GetSystem(), false);
    }
    catch (...)
    {
        os << kNoGroupResults;
    }
}

} // namespace

// Statuses 3 and -1, and any code not listed, reach the default line. Status 1 and status 2 share
// one line.
const char* GroupEnvelopeReasonLine(int status)
{
    // 1 a load-case group without load cases or with invalid load-case
    // results, 2 a superposition group without entries or with an invalid
    // entry, 3 nothing carried load, 6 an unstable member.
    switch (status)
    {
    case 1:
    case 2: return "******************* ungueltige Lastfallergebnisse   *************\n";
    case kGroup1StatusUnstableMember: return "******************* Ungueltiger Stab im System      *************\n";
    case 5: return "******************* Grund unbekannt                  *************\n";
    default: return "******************* kein gueltiger Status            *************\n";
    }
}

std::ostream& DumpLCGroupResults(std::ostream& os, CLCGroup* g)
{
    os << "*** LCG: ";
    Name(os, g->GetName()) << " ";
    WriteKindAndRule(os, g);
    // The trailing U is written only for a group that reports itself as referenced.
    if (g->IsReferenced())
        os << "U";
    os << "\n";
    DumpBanner(os, "++++++++++++++++++++++++++++ lastgruppenergebnisse ++++++++++++++++++++++\n");
    WriteGroupEnvelope(os, g);
    return os;
}

std::ostream& DumpSPGroup(std::ostream& os, IQSPGroup* g)
{
    os << "**** SPG: ";
    Name(os, g->GetName()) << " (";
    // The three flags are independent, so they can combine: flags 0 and 2 set give "(PA)", and
    // none set give "()".
    if (g->GetTypeFlag(0))
        os << "P";
    if (g->GetTypeFlag(1))
        os << "V";
    if (g->GetTypeFlag(2))
        os << "A";
    os << "); ";
    switch (g->GetSuperpositionRule())
    {
    case 0: os << "Add "; break;
    case 1: os << "Xor "; break;
    default: os << "UNDEFINED! "; break;
    }
    os << "\n";
    // Load-case-group entries are all listed before superposition-group entries, whatever order
    // they were added in.
    for (int i = 0; i < g->GetLCGEntryCount(); ++i)
        DumpLCGEntry(os, g->GetLCGEntry(i));
    for (int i = 0; i < g->GetSPGEntryCount(); ++i)
        DumpSPGEntry(os, g->GetSPGEntry(i));
    DumpBanner(os, "++++++++++++++++++++++++++++ lastgruppenergebnisse ++++++++++++++++++++++\n");
    WriteGroupEnvelope(os, g);
    return os;
}

std::ostream& DumpLCGEntry(std::ostream& os, IQLCGEntry* e)
{
    // When the entry has no group, the line still ends as "  factor * " with no name.
    os << "  " << e->GetFactor1() << " * ";
    if (IQLCGroup* g = e->GetLCGroup())
        Name(os, g->GetName());
    return os << "\n";
}

std::ostream& DumpSPGEntry(std::ostream& os, IQSPGEntry* e)
{
    os << "  " << e->GetFactor() << " * ";
    if (IQSPGroup* g = e->GetSPGroup())
        Name(os, g->GetName());
    return os << "\n";
}

std::ostream& DumpSPMemberR1(std::ostream& os, IQSPMemberR1* r)
{
    os << "Dist        NMax        ";
    for (const char* t : {"QZ", "MY", "N", "maxQZ", "MY", "N", "QZ", "maxMY", "NMin", "QZ", "MY", "N", "minQZ", "MY",
                          "N", "QZ", "minMY", "uMax", "w", "phiy", "u", "maxw", "phiy", "u", "w", "maxphiy", "uMin",
                          "w", "phiy", "u", "minw", "phiy", "u", "w", "minphiy"})
        Title(os, t);
    os << "\n";
    // std::fixed stays on the stream, so every sample written below and any later output use fixed
    // notation.
    os << std::fixed;
    for (int i = 0; i < r->GetSampleCount(); ++i)
        DumpSPSampleR1(os, r->GetSample(i));
    return os;
}

std::ostream& DumpSPSampleR1(std::ostream& os, IQSPSampleR1* r)
{
    // In fixed notation, precision 5 means five decimals, and setw(5) is only a minimum width. For
    // example, 2.5 prints as "2.50000", seven characters.
    os << std::setprecision(5) << std::setw(5) << r->GetX() << "  ";
    // Without a value vector, only the position is written and no line break follows.
    if (const CMatrix<double>* v = r->GetValueVector())
        DumpMatrix(os, v->Transpose());
    return os;
}

std::ostream& DumpSPNodeR1(std::ostream& os, IQSPNodeR1* r)
{
    if (const CMatrix<double>* v = r->GetValueVector())
        DumpMatrix(os, v->Transpose());
    return os;
}

std::ostream& DumpSPSupportR1(std::ostream& os, IQSPSupportR1* r)
{
    if (const CMatrix<double>* v = r->GetValueVector())
        DumpMatrix(os, v->Transpose());
    return os;
}

// The load cases come first, each through DumpLoadCaseResults, then the envelope and the design
// results. The latter two are guarded separately, so a throw in the envelope still lets the design
// section run.
std::ostream& DumpLCGroupLoadCases(std::ostream& os, IQLCGroup* g)
{
    os << "*** LCG: ";
    Name(os, g->GetName()) << " ";
    WriteKindAndRule(os, g);
    os << "\n";
    for (int i = 0; i < g->GetLoadCaseCount(); ++i)
        DumpLoadCaseResults(os, g->GetLoadCase(i));
    os << "\n";
    DumpBanner(os, "++++++++++++++++++++++++++ lastfallgruppenergebnisse ++++++++++++++++++++\n");
    try
    {
        IQSPGroupR1* r = g->GetR1();
        // A null envelope counts as status -1 for the reason line, as in WriteGroupEnvelope.
        if (r && r->GetStatus() == 0)
            WriteEnvelopeBody(os, r, g->GetSystem(), true);
        else
            os << "******************* KEINE LASTFALLGRUPPENERGEBNISSE ********************\n"
               << GroupEnvelopeReasonLine(r ? r->GetStatus() : -1);
    }
    catch (...)
    {
        os << "********************** KEINE LASTFALLGRUPPENERGEBNISSE ********************\n";
    }
    DumpBanner(os, "+++++++++++++++ Lastfallgruppenbemessungsergebnisse +++++++++++++++++++++\n");
    try
    {
        IQGeneralDesignR1* d = g->GetGeneralDesignR1();
        os << "Stabergebnisse:\n";
        IQSystem* sys = g->GetSystem();
        // Testing d first means a null design result skips the loop without calling sys. The
        // Stabergebnisse heading has already been written either way.
        for (UINT i = 0; d && i < sys->GetMemberCount(); ++i)
            if (IQGDMemberR1* m = d->GetGDMemberR1(int(i)))
                DumpGDMemberR1(os, m);
    }
    catch (...)
    {
        os << "******************* KEINE LASTFALLGRUPPENBEMESSUNGSERGEBNISSE *************\n";
    }
    return os;
}

std::ostream& DumpGDMemberR1(std::ostream& os, IQGDMemberR1* r)
{
    // Only status 0 carries samples and extremes; the upper and lower extreme records come after
    // all samples.
    if (r->GetStatus() == 0)
    {
        for (int i = 0; i < r->GetSampleCount(); ++i)
            DumpGDSampleR1(os, r->GetSample(i));
        os << "Min-Max Werte fuer diesen Stab:\n";
        os << "MaxSigmaXo=";
        DumpStressRecord(os, r->GetMaxSigmaXo());
        os << "MaxSigmaXu=";
        return DumpStressRecord(os, r->GetMaxSigmaXu());
    }
    os << "******************* KEINE BEMESSUNGSERGEBNISSE       *************\n";
    // Status 1 and any unlisted code share the default line.
    switch (r->GetStatus())
    {
    case 2: return os << "******************* Ungueltiges Material     \t\t\t\t*************\n";
    case 3: return os << "******************* Ungueltiger Querschnitt   \t\t\t\t*************\n";
    case 4: return os << "******************* Grund unbekannt                  *************\n";
    default: return os << "******************* kein gueltiger Status            *************\n";
    }
}

std::ostream& DumpGDSampleR1(std::ostream& os, IQGDSampleR1* r)
{
    os << "Dist=";
    // This sets fixed notation, but the precision is whatever earlier output left on the stream.
    os << std::fixed << std::setw(5) << r->GetX() << "\n";
    os << "SigmaXo=";
    DumpStressRecord(os, r->GetSigmaXo());
    os << "SigmaXu=";
    return DumpStressRecord(os, r->GetSigmaXu());
}

std::ostream& DumpStressRecord(std::ostream& os, const GDSTRESS& s)
{
    // The width is set again before each value because setw lasts for one insertion only.
    // Precision 3 means three decimals under fixed notation, or three significant digits
    // otherwise.
    os << std::setprecision(3) << std::setw(10) << s.value;
    os << " Nx=" << std::setprecision(3) << std::setw(10) << s.Nx;
    os << " Qz=" << std::setprecision(3) << std::setw(10) << s.Qz;
    os << " My=" << std::setprecision(3) << std::setw(10) << s.My;
    return os << "\n";
}

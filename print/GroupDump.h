#pragma once
// Plain-text dumps of load-case groups and superposition groups: heading,
// entries and the first-order envelope as rows of raw values. An envelope
// that is not valid is written as its status lines, without values.

#include "print/LoadCaseDump.h"

#include <ostream>

class CLCGroup;
class IQLCGroup;
class IQSPGroup;
class IQLCGEntry;
class IQSPGEntry;
class IQSPMemberR1;
class IQSPSampleR1;
class IQSPNodeR1;
class IQSPSupportR1;
class IQGDMemberR1;
class IQGDSampleR1;
struct GDSTRESS;

std::ostream& DumpLCGroupResults(std::ostream& os, CLCGroup* group);
std::ostream& DumpSPGroup(std::ostream& os, IQSPGroup* group);
std::ostream& DumpLCGEntry(std::ostream& os, IQLCGEntry* entry);
std::ostream& DumpSPGEntry(std::ostream& os, IQSPGEntry* entry);
std::ostream& DumpSPMemberR1(std::ostream& os, IQSPMemberR1* r);
std::ostream& DumpSPSampleR1(std::ostream& os, IQSPSampleR1* r);
std::ostream& DumpSPNodeR1(std::ostream& os, IQSPNodeR1* r);
std::ostream& DumpSPSupportR1(std::ostream& os, IQSPSupportR1* r);
// The fuller dump of a load-case group with all its load cases and its
// general design results.
std::ostream& DumpLCGroupLoadCases(std::ostream& os, IQLCGroup* group);
std::ostream& DumpGDMemberR1(std::ostream& os, IQGDMemberR1* r);
std::ostream& DumpGDSampleR1(std::ostream& os, IQGDSampleR1* r);
std::ostream& DumpStressRecord(std::ostream& os, const GDSTRESS& record);

// A design result known only by its status: the status lines, or a heading
// for a valid result.
template <typename Result>
std::ostream& DumpDesignResultStub(std::ostream& os, const Result* result)
{
    if (result->GetStatus() != 0)
        return os << "******************* KEINE BEMESSUNGSERGEBNISSE  *************\n"
                  << "******************* kein gueltiger Status       *************\n";
    return os << "\nBlaBlaBla:\n";
}

// The reason line of an envelope status other than 0.
const char* GroupEnvelopeReasonLine(int status);

inline std::ostream& operator<<(std::ostream& os, CLCGroup* p) { return DumpLCGroupResults(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPGroup* p) { return DumpSPGroup(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQLCGEntry* p) { return DumpLCGEntry(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPGEntry* p) { return DumpSPGEntry(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPMemberR1* p) { return DumpSPMemberR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPSampleR1* p) { return DumpSPSampleR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPNodeR1* p) { return DumpSPNodeR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSPSupportR1* p) { return DumpSPSupportR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQGDMemberR1* p) { return DumpGDMemberR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQGDSampleR1* p) { return DumpGDSampleR1(os, p); }

#pragma once
// Plain-text dumps of a load case: its loads kind by kind, then its results
// of first and second order and its buckling eigenpairs, each section under
// its own banner and guarded on its own. The number format rules are those
// of the structure dump (TextDump.h): what a dump sets stays set.

#include "print/TextDump.h"

#include <ostream>

class IQLoadCase;
class IQConNL;
class IQConML;
class IQTrapezML;
class IQTempML;
class IQFLackML;
class IQSuppSettlementSL;
class IQMemberLoad;
class IQMemberR1;
class IQSampleR1;
class IQNodeR1;
class IQSupportR1;
class IQMemberR2;
class IQSampleR2;
class IQNodeR2;
class IQSupportR2;
class IQEigenValueRS;
class IQMemberRS;
class IQSampleRS;

std::ostream& DumpLoadCaseResults(std::ostream& os, IQLoadCase* loadCase);

std::ostream& DumpNodeLoad(std::ostream& os, IQConNL* load);
std::ostream& DumpConMemberLoad(std::ostream& os, IQConML* load);
std::ostream& DumpTrapezMemberLoad(std::ostream& os, IQTrapezML* load);
std::ostream& DumpTempMemberLoad(std::ostream& os, IQTempML* load);
std::ostream& DumpFLackMemberLoad(std::ostream& os, IQFLackML* load);
std::ostream& DumpSuppSettlement(std::ostream& os, IQSuppSettlementSL* load);
std::ostream& DumpMemberLoad(std::ostream& os, IQMemberLoad* load);

std::ostream& DumpMemberR1(std::ostream& os, IQMemberR1* r);
std::ostream& DumpSampleR1(std::ostream& os, IQSampleR1* r);
std::ostream& DumpNodeR1(std::ostream& os, IQNodeR1* r);
std::ostream& DumpSupportR1(std::ostream& os, IQSupportR1* r);
std::ostream& DumpMemberR2(std::ostream& os, IQMemberR2* r);
std::ostream& DumpSampleR2(std::ostream& os, IQSampleR2* r);
std::ostream& DumpNodeR2(std::ostream& os, IQNodeR2* r);
std::ostream& DumpSupportR2(std::ostream& os, IQSupportR2* r);
std::ostream& DumpEigenValueRS(std::ostream& os, IQEigenValueRS* r);
std::ostream& DumpMemberRS(std::ostream& os, IQMemberRS* r);
std::ostream& DumpSampleRS(std::ostream& os, IQSampleRS* r);

// The reason line of a status other than 0, keyed by the analyses' codes;
// an invalid structure (status 2) is told by the status of the structure's
// first-order state.
const char* LoadCaseR1ReasonLine(int status, int systemStatus = -1);
const char* LoadCaseR2ReasonLine(int status, int systemStatus = -1);
const char* StabilityReasonLine(int status);

inline std::ostream& operator<<(std::ostream& os, IQLoadCase* p) { return DumpLoadCaseResults(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQMemberR1* p) { return DumpMemberR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSampleR1* p) { return DumpSampleR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQNodeR1* p) { return DumpNodeR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSupportR1* p) { return DumpSupportR1(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQMemberR2* p) { return DumpMemberR2(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSampleR2* p) { return DumpSampleR2(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQNodeR2* p) { return DumpNodeR2(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSupportR2* p) { return DumpSupportR2(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQEigenValueRS* p) { return DumpEigenValueRS(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQMemberRS* p) { return DumpMemberRS(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSampleRS* p) { return DumpSampleRS(os, p); }

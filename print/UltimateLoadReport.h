#pragma once
// The German text report of an ultimate-load run by plastic hinges: for
// every step record the load factor, the hinges with their values and their
// width-to-thickness checks, the member, node and support results of the
// step's structure at its load factor and its section and material data,
// then why hinges stopped working. Windows-1252 text; the stream is left in
// fixed notation.

#include <ctime>
#include <functional>
#include <ostream>

class IQUltimateLoadR1;
class IQUltimateLoadR2;

// The local time of the report's header; false when none can be had.
using ULReportClock = std::function<bool(std::tm& local)>;
// The system's local time.
bool ULReportLocalTime(std::tm& local);

std::ostream& WriteUltimateLoadReport(std::ostream& os, IQUltimateLoadR1* results,
                                      const ULReportClock& clock = ULReportLocalTime);
std::ostream& WriteUltimateLoadReport2(std::ostream& os, IQUltimateLoadR2* results,
                                       const ULReportClock& clock = ULReportLocalTime);

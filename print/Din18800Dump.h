#pragma once
// Plain-text dump of the DIN 18800 design result of one member: design
// strengths, stress and plate-slenderness checks with the forces that
// belong to them, flexural and lateral-torsional buckling, the governing
// utilisation and the checks that reach it. Numbers are written in the
// stream's current notation; a check's location is the index of its
// governing sample in the owner's member results ("-" when it has none).

#include <ostream>

class IQDin18800MR1;

std::ostream& DumpDin18800MemberResult(std::ostream& os, IQDin18800MR1* result);

// The two status lines of a result that was not designed, keyed by the
// design's status codes; null for status 0.
const char* Din18800StatusHeadLine(int status);
const char* Din18800StatusReasonLine(int status);

inline std::ostream& operator<<(std::ostream& os, IQDin18800MR1* p) { return DumpDin18800MemberResult(os, p); }

#pragma once
// Plain-text dumps of the structure and its first-order system state, for
// checking a calculation by eye. Every dump takes the stream and the object,
// writes onto the stream and returns it; the notation and precision a dump
// sets stay set on the stream for what follows (callers rely on that), a
// field width applies to one number. The output is Windows-1252 text: names
// are converted, a character that code page cannot hold becomes "?".

#include "numerics/Matrix.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ostream>

class IQSystem;
class IQNode;
class IQLinkage;
class IQSupport;
class IQMaterial;
class IQCrossSection;
class IQMember;
class IQSystemR1;
class CNode;
class CSupport;
class CMaterial;
class CCrossSection;
class CMember;

// A name or other UTF-8 text as Windows-1252 bytes.
std::ostream& DumpText(std::ostream& os, const CString& text);
// Spring value, "-", "*" or "UNDEFINED!" for one restraint.
std::ostream& DumpRestraint(std::ostream& os, LONG kind, double spring);
// The line of 73 "+", the title, the line of 73 "+".
std::ostream& DumpBanner(std::ostream& os, const char* title);

std::ostream& DumpMatrix(std::ostream& os, const CMatrix<double>& m);
std::ostream& DumpMatrix(std::ostream& os, const CMatrix<UINT>& m);

std::ostream& DumpSystem(std::ostream& os, IQSystem* system);
std::ostream& DumpNode(std::ostream& os, IQNode* node);
std::ostream& DumpLinkage(std::ostream& os, IQLinkage* linkage);
std::ostream& DumpSupport(std::ostream& os, IQSupport* support);
std::ostream& DumpMaterial(std::ostream& os, IQMaterial* material);
std::ostream& DumpCrossSection(std::ostream& os, IQCrossSection* section);
std::ostream& DumpMember(std::ostream& os, IQMember* member);
std::ostream& DumpSystemR1(std::ostream& os, IQSystemR1* results);

// Dumps of the concrete model classes with their use flags. They have no
// insertion operators, so that inserting a model object never reaches them.
std::ostream& DumpNodeObj(std::ostream& os, CNode* node);
std::ostream& DumpSupportObj(std::ostream& os, CSupport* support);
std::ostream& DumpMaterialObj(std::ostream& os, CMaterial* material);
std::ostream& DumpCrossSectionObj(std::ostream& os, CCrossSection* section);
std::ostream& DumpMemberObj(std::ostream& os, CMember* member);
std::ostream& DumpInputHeading(std::ostream& os);

inline std::ostream& operator<<(std::ostream& os, const CMatrix<double>& m) { return DumpMatrix(os, m); }
inline std::ostream& operator<<(std::ostream& os, const CMatrix<UINT>& m) { return DumpMatrix(os, m); }
inline std::ostream& operator<<(std::ostream& os, IQSystem* p) { return DumpSystem(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQNode* p) { return DumpNode(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQLinkage* p) { return DumpLinkage(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSupport* p) { return DumpSupport(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQMaterial* p) { return DumpMaterial(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQCrossSection* p) { return DumpCrossSection(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQMember* p) { return DumpMember(os, p); }
inline std::ostream& operator<<(std::ostream& os, IQSystemR1* p) { return DumpSystemR1(os, p); }

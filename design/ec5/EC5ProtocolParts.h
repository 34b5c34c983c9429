#pragma once
// Short forms the sections of the Eurocode 5 protocol share (internal). The
// writing itself is the toolkit's (design/common); these name the pieces the
// way the protocol's lines read: a Greek letter, an index, the product dot,
// and the records of the result as the blocks take them.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "design/ec5/EC5Protocol.h"

namespace ec5protocol
{
// The product dot of this protocol: the control word alone, the next piece
// (a blank, a bracket or a font change) ends it.
inline constexpr char kBullet[] = "\\bullet";

// Values at or below this count as zero (stresses, slenderness, deflections).
inline constexpr double kTol = 1.1920928955078125e-7;

inline void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

// A Greek letter of the Symbol font, then Courier again.
inline void Greek(CString& text, const char* letter)
{
    text += RtfSymbol;
    text += letter;
    text += RtfCourier;
}

// A letter with an index: "f" with "m,k" and so on.
inline void Indexed(CString& text, const char* letter, const char* index)
{
    text += letter;
    RtfAppendSub(text, index);
}

// sigma with an index.
inline void Sigma(CString& text, const char* index)
{
    Greek(text, "s");
    RtfAppendSub(text, index);
}

// The symbol run of a value row.
inline CString Symbol(const char* letter, const char* index)
{
    CString s;
    Indexed(s, letter, index);
    return s;
}

// The result holds a net-section utilisation.
bool HasNetUtilisation(const IQEC5MR1& r);
// The input asks for a net section (a ratio below 1).
bool HasNetSection(const IQEC5MProp& input);
// Whether the serviceability checks give a verdict, and which: `fulfilled`
// false when a check that was made failed, true when every check was made
// and held. None (false) when the checks made held but one could not be
// made for want of its group, or none was made.
bool SlsVerdict(const SEC5SlsRecord& sls, bool& fulfilled);
// The member end whose net section governs: the end when one of its values
// is the first to reach the running maximum (end shear, end normal stress,
// start shear, start normal stress), else the start.
bool NetEndGoverns(const IQEC5MR1& r);
} // namespace ec5protocol

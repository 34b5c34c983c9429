#pragma once
// Short forms the sections of the Eurocode 3 protocol share (internal). The
// writing itself is the toolkit's (design/common); these only name the
// pieces the way the protocol's lines are read: a new line, an index, a
// Symbol-font letter, the product dot.

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "design/ec3/IQEC3MR1.h"
#include "model/CrossSection.h"
#include "model/IQEC3MProp.h"
#include "model/IQMember.h"

#include <cmath>

namespace ec3protocol
{
// Greek letters and signs: one character in the Symbol font, then Courier
// again.
inline void Sym(CString& text, const char* letter)
{
    text += RtfFontSymbol;
    text += letter;
    text += RtfFontCourier;
}

// "M" with index "y" and so on.
inline void Indexed(CString& text, const char* letter, const char* index)
{
    text += letter;
    RtfAppendSub(text, index);
}

// A Greek letter with an index.
inline void SymIndexed(CString& text, const char* letter, const char* index)
{
    Sym(text, letter);
    RtfAppendSub(text, index);
}

inline void NewLine(CString& text)
{
    text += RtfPar;
    text += RtfTab;
}

inline void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

// The tolerance below which a value counts as zero, and above which a
// position counts as a place of a check that was made.
inline constexpr double kTol = 1.1920928955078125e-7;

// The section kinds the texts tell apart.
inline constexpr int kKindI = 0;
inline constexpr int kKindU = 1;
inline constexpr int kKindTW = 3;
inline constexpr int kKindAngle = 4;
inline constexpr int kKindCircularHollow = 5;
inline constexpr int kKindSolidRound = 6;
inline constexpr int kKindRectHollow = 7;
inline constexpr int kKindSolidRect = 8;

inline int KindOf(IQMember* member)
{
    const IQCrossSection* cs = member ? member->GetStartCrossSection() : nullptr;
    return cs ? cs->GetKind() : -1;
}

// The note that the section carries only axial forces (angles), in the
// long and the short protocol alike.
inline void AxialOnlyNote(CString& text)
{
    text += RtfArialSmallBold;
    text += RtfRed;
    text += RtfTab;
    text += "Bei der Bemessung werden nur Normalkräfte (Zug oder Druck) berücksichtigt! ";
    text += RtfBlack;
    text += RtfPar;
    text += RtfPar;
}

// A check whose record holds a position was made.
inline bool Made(double x)
{
    return x > -kTol;
}
} // namespace ec3protocol

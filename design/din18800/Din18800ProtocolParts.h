#pragma once
// Small pieces the sections of the DIN 18800 protocol share (internal).

#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "design/din18800/IQDin18800MR1.h"

#include <functional>

namespace din18800protocol
{
// A subscript: RtfSub, the index, RtfNoSuperSub.
inline void Sub(CString& text, const char* index)
{
    text += RtfSub;
    text += index;
    text += RtfNoSuperSub;
}

inline void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

// The red line that the design takes only centric tension or compression
// (angles). The buckling sections switch to bold before the colour, the
// section checks after it; the line ends the paragraph either way.
inline void CentricOnlyLine(CString& text, bool boldFirst)
{
    text += boldFirst ? RtfBold : RtfRed;
    text += boldFirst ? RtfRed : RtfBold;
    text += RtfArialSmallBold;
    text += RtfTab;
    text += "Eine Bemessung wird nur bei zentrischem Zug oder Druck durchgeführt! ";
    text += RtfPar;
    text += boldFirst ? RtfBoldOff : RtfBlack;
    text += boldFirst ? RtfBlack : RtfBoldOff;
}

// The force cells of a short table row for an angle, which carries axial
// force only: dashes for the moments and the shear, then N.
inline void AngleForceCells(CString& text, double n)
{
    text += RtfTab;
    text += RtfCourier;
    text += "         -";
    text += RtfTab;
    text += RtfCourier;
    text += "         -";
    text += RtfTab;
    text += RtfCourier;
    text += "        -";
    text += RtfTab;
    text += RtfCourier;
    Num(text, "%10.2f", n);
}

// Calls `visit` with each message code from the head, in list order, until
// it returns false.
inline void ForEachMessage(const IQDin18800MR1* result, const std::function<bool(int)>& visit)
{
    for (POSITION pos = result->GetMessageHead(); pos;)
    {
        if (!visit(result->GetNextMessage(pos)))
            return;
    }
}

// The first code of `codes` in list order, or 0.
inline int FirstOf(const IQDin18800MR1* result, std::initializer_list<int> codes)
{
    int found = 0;
    ForEachMessage(result, [&](int code) {
        for (int c : codes)
        {
            if (c == code)
            {
                found = code;
                return false;
            }
        }
        return true;
    });
    return found;
}

// The value that marks a limit or deflection the design did not find.
inline constexpr double kNoLimit = 1000000.0;
} // namespace din18800protocol

/*
 * Builds the BS4 protocols as RTF text and shows them through a rich-edit sink. Both builders
 * start from the same RTF head and close with the RTF end. They add content only for a non-null
 * result with status 0 and a non-null member. The long form puts a bold title and two paragraph
 * breaks before the header line; the short form writes the header line alone.
 */
#include "design/oenb4100/BS4Protocol.h"

#include "design/common/RtfText.h"
#include "model/IQBS4MR1.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"

namespace
{
// An RTF prefix giving font 0, bold and size 20 half-points for the title; the line style below is
// one step smaller at 18.
constexpr char kTitleStyle[] = "\\f0 \\fs20\\b ";
constexpr char kLineStyle[] = "\\f0 \\fs18\\b ";

// A null result, or any status other than 0, leaves the protocol without content.
bool Designed(const IQBS4MR1* result)
{
    return result && result->GetStatus() == 0;
}
} // namespace

// Writes the name, member, profile and length with slash separators, writing the line style again
// before each part. The member must be non-null. Without a start section the profile part stays
// empty, though its label is still written. The line ends on an open separator.
void CBS4Utility::AppendHeaderLine(CString& text, const CString& name, IQMember* member) const
{
    text += kLineStyle;
    RtfAppendText(text, name);
    text += kLineStyle;
    text += " /  Stab ";
    RtfAppendText(text, member->GetName());
    text += kLineStyle;
    text += " /  Profil  ";
    if (const IQCrossSection* cs = member->GetStartCrossSection())
    {
        RtfAppendText(text, cs->GetProfileClass());
        text += "  ";
        RtfAppendText(text, cs->GetProfileName());
    }
    text += kLineStyle;
    text += " /  Stabl\xc3\xa4nge ";
    // Printed with two decimals and followed by the unit m.
    RtfAppendNumber(text, "%.2f", member->GetLength());
    text += kLineStyle;
    text += " m";
    text += kLineStyle;
    text += " /  ";
}

CString CBS4Utility::BuildLongProtocol(const CString& name, IQMember* member, const IQBS4MR1* result) const
{
    CString text = RtfHeadWithColours(180, 110);
    // Without a member, or when the result is not designed, the document is only the head and the
    // end.
    if (Designed(result) && member)
    {
        text += kTitleStyle;
        text += "Nachweise nach \xc3\x96NORM B 4100-2 / 1.Dezember 1997";
        text += RtfBoldOff;
        text += RtfPar;
        text += RtfPar;
        text += kLineStyle;
        AppendHeaderLine(text, name, member);
    }
    text += RtfEnd;
    return text;
}

CString CBS4Utility::BuildShortProtocol(const CString& name, IQMember* member, const IQBS4MR1* result) const
{
    CString text = RtfHeadWithColours(180, 110);
    if (Designed(result) && member)
        AppendHeaderLine(text, name, member);
    text += RtfEnd;
    return text;
}

void CBS4Utility::WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1*,
                                        const IQBS4MR1* result, const IQBS4MProp*, IQRtfSink& richEdit) const
{
    // The forces and input arguments are unnamed and not read, so the load-case and group forms
    // produce identical text.
    CString text = BuildLongProtocol(name, member, result);
    richEdit.ShowRtf(text);
}

void CBS4Utility::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1*,
                                     const IQBS4MR1* result, const IQBS4MProp*, IQRtfSink& richEdit) const
{
    CString text = BuildLongProtocol(name, member, result);
    richEdit.ShowRtf(text);
}

void CBS4Utility::WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1*,
                                             const IQBS4MR1* result, const IQBS4MProp*, IQRtfSink& richEdit) const
{
    CString text = BuildShortProtocol(name, member, result);
    richEdit.ShowRtf(text);
}

void CBS4Utility::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1*,
                                          const IQBS4MR1* result, const IQBS4MProp*, IQRtfSink& richEdit) const
{
    CString text = BuildShortProtocol(name, member, result);
    richEdit.ShowRtf(text);
}

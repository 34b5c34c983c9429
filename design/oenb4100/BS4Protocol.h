#pragma once
// The protocols of the BS4 design: a title and one header line naming the
// owner, the member, its profile and its length. The module carries no
// design values, so the long protocol is the title and the header line and
// the short one the header line alone; a result whose status is not 0 gives
// an empty document. Names are escaped as in every protocol.

#include "design/common/RtfSink.h"
#include "platform/core/String.h"

class IQBS4MProp;
class IQBS4MR1;
class IQMember;
class IQMemberR1;
class IQSPMemberR1;

class CBS4Utility
{
public:
    CString BuildLongProtocol(const CString& name, IQMember* member, const IQBS4MR1* result) const;
    CString BuildShortProtocol(const CString& name, IQMember* member, const IQBS4MR1* result) const;

    // The forces and the input are not read; the load-case and the group
    // forms write the same text.
    void WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                               const IQBS4MR1* result, const IQBS4MProp* input, IQRtfSink& richEdit) const;
    void WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* envelope,
                            const IQBS4MR1* result, const IQBS4MProp* input, IQRtfSink& richEdit) const;
    void WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1* forces,
                                    const IQBS4MR1* result, const IQBS4MProp* input, IQRtfSink& richEdit) const;
    void WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* envelope,
                                 const IQBS4MR1* result, const IQBS4MProp* input, IQRtfSink& richEdit) const;

private:
    void AppendHeaderLine(CString& text, const CString& name, IQMember* member) const;
};

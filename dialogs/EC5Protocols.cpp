/*
 * Picks one of four protocol writers by the owner kind and the requested form. A load-case owner
 * passes MemberR1, and any other owner passes SPMemberR1.
 */
#include "dialogs/EC5Protocols.h"

#include "design/ec5/EC5Protocol.h"
#include "model/EC5MProp.h"
#include "model/Member.h"

void WriteEC5Protocol(const SEC5Binding& binding, EEC5ProtocolForm form, IQRtfSink& sink)
{
    // The result first: asking for it completes the input and designs the
    // member when either is outdated.
    const IQEC5MR1* result = binding.Result();
    // Taken after Result, so the protocol sees the input as that call left it.
    const CEC5MProp* input = binding.Input();
    CEC5Protocol protocol;
    const CString name = binding.OwnerName();
    const bool shortForm = form == EEC5ProtocolForm::Short;
    // Both branches pass the same name, member, result and input; only the member result object
    // and the writer differ.
    if (binding.IsLoadCase())
    {
        if (shortForm)
            protocol.WriteShortLoadCaseProtocol(name, binding.Member(), binding.MemberR1(), result, input, sink);
        else
            protocol.WriteLoadCaseProtocol(name, binding.Member(), binding.MemberR1(), result, input, sink);
    }
    else if (shortForm)
        protocol.WriteShortGroupProtocol(name, binding.Member(), binding.SPMemberR1(), result, input, sink);
    else
        protocol.WriteGroupProtocol(name, binding.Member(), binding.SPMemberR1(), result, input, sink);
}

#include "dialogs/EC5Protocols.h"

#include "design/common/RtfSink.h"

// The protocol writers of the design are not part of the program yet: the
// pages show an empty protocol until they are.
void WriteEC5ShortProtocol(const SEC5Binding& binding, IQRtfSink& sink)
{
    (void)binding;
    (void)sink;
}

void WriteEC5LongProtocol(const SEC5Binding& binding, IQRtfSink& sink)
{
    (void)binding;
    (void)sink;
}

#pragma once
// The Eurocode 5 check protocol of the member a sheet page is bound to,
// written anew from the owner's current design result: the short protocol
// of the input page or the long one of the result page, for a load case or
// for a group as the owner is.

#include "dialogs/EC5Binding.h"

class IQRtfSink;

enum class EEC5ProtocolForm
{
    Short,
    Long
};

void WriteEC5Protocol(const SEC5Binding& binding, EEC5ProtocolForm form, IQRtfSink& sink);

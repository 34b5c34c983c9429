#pragma once
// The Eurocode 5 check protocols of the member a sheet page is bound to: the
// short protocol of the input page and the long protocol of the result page,
// each written anew from the owner's current design result, for a load case
// or for a group as the owner is.

#include "dialogs/EC5Binding.h"

class IQRtfSink;

void WriteEC5ShortProtocol(const SEC5Binding& binding, IQRtfSink& sink);
void WriteEC5LongProtocol(const SEC5Binding& binding, IQRtfSink& sink);

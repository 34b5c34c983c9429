#pragma once
// The two stream callbacks between the program and a rich edit control
// (EDITSTREAM contract: cookie, buffer, requested byte count, transferred
// count; 0 means success).

#include "platform/ui/RichEdit.h"

// Cookie: the address of a CString, which the callback consumes from its
// front: min(length, count) bytes are copied and removed. A call on the
// emptied string transfers 0 bytes, which ends the stream.
DWORD StreamInFromString(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred);
// Cookie: the address of an open CFile. Writes the whole buffer and reports
// the full count; a CFileException from the write reports 0 bytes and
// returns 1, which ends the stream (the exception does not leave the callback).
DWORD StreamOutToFile(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred);

/*
 * Implements the two EDITSTREAM callbacks: one feeds a CString to StreamIn from its front, the
 * other writes StreamOut's pieces to a CFile.
 */
#include "platform/ui/RichEditStream.h"

#include "platform/core/File.h"

#include <algorithm>
#include <cstring>

DWORD StreamInFromString(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred)
{
    auto* text = reinterpret_cast<CString*>(cookie);
    const LONG length = text->GetByteCount();
    // Clamping makes the call on an emptied string transfer 0, which ends the stream.
    const LONG n = std::clamp<LONG>(count, 0, length);
    std::memcpy(buffer, text->GetString(), static_cast<std::size_t>(n));
    *transferred = n;
    if (n == length)
        text->Empty();
    else
        *text = CString(std::string(text->GetString() + n, static_cast<std::size_t>(length - n)));
    return 0;
}

DWORD StreamOutToFile(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred)
{
    auto* file = reinterpret_cast<CFile*>(cookie);
    try
    {
        file->Write(buffer, static_cast<UINT>(count));
    }
    catch (const CFileException&)
    {
        *transferred = 0;
        return 1;
    }
    *transferred = count;
    return 0;
}

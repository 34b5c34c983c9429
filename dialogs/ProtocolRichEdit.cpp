/*
 * Moves RTF between a rich edit control and files. ShowRtf streams a string into the control.
 * SaveRichEditAsRtf asks for a path, collects the control's RTF in memory through a stream-out
 * callback and hands it to SaveProtocolFile. ProposedProtocolFileName builds the name that the
 * save dialog starts with.
 */
#include "dialogs/ProtocolRichEdit.h"

#include "design/common/ProtocolFile.h"
#include "platform/core/File.h"
#include "platform/core/UiServices.h"
#include "platform/ui/RichEditStream.h"

#include <string>

void CRichEditRtfSink::ShowRtf(CString& rtf)
{
    EDITSTREAM es;
    // The cookie carries the address of `rtf` to StreamInFromString, so `rtf` must stay alive
    // until StreamIn returns.
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    es.dwError = 0;
    es.pfnCallback = StreamInFromString;
    m_richEdit.StreamIn(SF_RTF, es);
}

namespace
{
DWORD StreamOutToBytes(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* transferred)
{
    auto* bytes = reinterpret_cast<std::string*>(cookie);
    // Appends each chunk as it arrives and reports all of it as taken; returning 0 lets the
    // control go on streaming.
    bytes->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(count));
    *transferred = count;
    return 0;
}
} // namespace

bool SaveRichEditAsRtf(CRichEditCtrl& richEdit, const CString& fileName)
{
    CFileRequest request;
    request.defaultExt = "rtf";
    request.initialPath = fileName;
    CString path;
    if (!GetUiServices().GetSaveFileName(request, path))
        return false;

    // The whole content first, so that the file is written in one go.
    std::string bytes;
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&bytes);
    es.pfnCallback = StreamOutToBytes;
    richEdit.StreamOut(SF_RTF, es);
    try
    {
        SaveProtocolFile(path, bytes);
    }
    catch (const CFileException& e)
    {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

CString ProposedProtocolFileName(const CString& documentPath, const CString& memberName)
{
    std::string path = documentPath.GetString();
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // Only an extension in the last component is stripped: "C:\\v1.2\\hall" keeps its dot (the dot
    // lies before the slash), and so does "C:\\x\\.tk" (the dot comes right after the slash),
    // while "C:\\x\\hall.tk" becomes "C:\\x\\hall". Member "S1/2" then gives
    // "C:\\x\\hall_Stab_S1_2".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        path.erase(dot);
    std::string name = memberName.GetString();
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    return CString((path + "_Stab_" + name).c_str());
}

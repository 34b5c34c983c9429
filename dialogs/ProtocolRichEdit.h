#pragma once
// Check protocols in a rich edit control: the receiver that streams a
// finished protocol into the control, and the Save command that writes what
// the control shows to an RTF file. Shared by the protocols of every design
// standard.

#include "design/common/RtfSink.h"
#include "platform/ui/RichEdit.h"

// Streams a protocol into the control (SF_RTF, whole content replaced).
class CRichEditRtfSink : public IQRtfSink
{
public:
    explicit CRichEditRtfSink(CRichEditCtrl& richEdit) : m_richEdit(richEdit) {}
    void ShowRtf(CString& rtf) override;

private:
    CRichEditCtrl& m_richEdit;
};

// Asks for a file (save dialog, default extension "rtf", `fileName`
// proposed) and writes the control's whole content to it as RTF, through a
// temporary file. Returns true when the file was written; false when the
// user cancelled or the file could not be written, which has then been told
// in a message box and leaves an existing file unchanged.
bool SaveRichEditAsRtf(CRichEditCtrl& richEdit, const CString& fileName);

// The file name a result page proposes for a member's protocol: the
// document's path without its extension (only a real one, after the last
// dot of the last path component), "_Stab_" and the member's name, whose
// '/', '\\' and ':' become '_' so that the name cannot leave the folder. A
// document never saved gives "_Stab_" and the name.
CString ProposedProtocolFileName(const CString& documentPath, const CString& memberName);

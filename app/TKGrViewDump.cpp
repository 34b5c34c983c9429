// The view's text dump: what the view shows, with its results, as plain
// text in a file the user chooses.

#include "app/ResultsDump.h"
#include "app/TKApp.h"
#include "app/TKGrView.h"
#include "design/din18800/IQDin18800MR1.h"
#include "document/TKDoc.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/Profile.h"
#include "platform/core/UiServices.h"
#include "print/Din18800Dump.h"
#include "print/GroupDump.h"
#include "print/LoadCaseDump.h"
#include "print/TextDump.h"

#include <filesystem>

namespace {

// Writes what the view shows to a text file the user picks. The dialog proposes a name taken from
// the document title, placed in the folder used last, and the chosen folder is stored back in the
// user profile. The groups, entries or load case that the view's indices point at are resolved
// into locals. A writer lambda that dumps them is handed to WriteDumpFile. In design mode the
// group and load-case dumps are followed by the DIN 18800 results of each member. A message box
// reports either failure or completion.
constexpr UINT IDS_DUMP_FINISHED = 3621;
constexpr UINT IDS_DUMP_CANNOT_WRITE = 3622;

// The DIN 18800 results of the members that carry that design, after the
// results the view shows.
template <typename Owner>
void DumpDinResults(std::ostream& os, Owner* owner, UINT members)
{
    // Members are numbered by index from 0. A member without the design property, or one whose
    // owner returns no result object, is skipped silently, so the output can list fewer than
    // `members` entries.
    for (UINT i = 0; i < members; ++i)
    {
        if (!owner->HasDin18800MProp(int(i)))
            continue;
        if (IQDin18800MR1* r = owner->GetDin18800MR1(int(i)))
        {
            os << "\nStabNr.: " << i << "\n";
            DumpDin18800MemberResult(os, r);
        }
    }
}

} // namespace

// Returns false when no system or document is loaded, when the file dialog is cancelled or when
// writing fails; it returns true only after the file was written.
bool CTKGrView::OnWriteResultsToFile()
{
    if (!m_pSystem || !m_pDocument)
        return false;
    namespace fs = std::filesystem;
    const std::string docPath = m_pDocument->GetPathName().ToStdString();
    // The title is only the file-name part of the document path and is empty for a document never
    // saved; it becomes both the header passed to WriteDumpFile and the stem of the proposed name.
    const std::string title = docPath.empty() ? std::string() : fs::path(docPath).filename().string();

    CFileRequest request;
    request.filter = DumpFileFilter();
    request.defaultExt = "txt";
    const CString folder =
        ReadProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, kDumpFolderValue, "");
    // A document saved as frame.tkd proposes frame.txt, and an unsaved one proposes dump.txt;
    // either goes into the stored folder when one was saved before, otherwise it is the bare name.
    const std::string stem = title.empty() ? std::string("dump") : fs::path(title).stem().string();
    request.initialPath = folder.IsEmpty() ? CString(stem + ".txt")
                                           : CString((fs::path(folder.ToStdString()) / (stem + ".txt")).string());
    CString chosen;
    if (!GetUiServices().GetSaveFileName(request, chosen))
        return false;
    const std::string path = chosen.ToStdString();
    // The folder is stored as soon as a path is chosen, before anything is written, so it is
    // remembered even when the write then fails.
    WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, kDumpFolderValue,
                            fs::path(path).parent_path().string().c_str());

    const bool design = m_nEditMode == modeDesign;
    CSystem* sys = m_pSystem;
    const int content = m_nContent;
    CLCGroup* lcGroup = nullptr;
    IQSPGroup* spGroup = ContentSPGroup();
    IQLoadCase* loadCase = ContentLoadCase();
    // The group index is range-checked against the system. An index out of range leaves lcGroup
    // null, and the body then writes nothing for that content.
    if ((content == contentLCGroup || content == contentLoadCase) && m_nLCGroup >= 0 &&
        m_nLCGroup < static_cast<int>(sys->GetLCGroupCount()))
        lcGroup = sys->GetLCGroupAt(m_nLCGroup);
    // Both entry kinds are looked up in the superposition group at m_nSPGroup. The group and the
    // entry index must both be in range, otherwise the entry pointer stays null.
    CSPGroup* owner = m_nSPGroup >= 0 && m_nSPGroup < static_cast<int>(sys->GetSPGroupCount())
                          ? sys->GetSPGroupAt(m_nSPGroup)
                          : nullptr;
    IQLCGEntry* lcgEntry = content == contentLCGEntry && owner && m_nLCGEntry >= 0 &&
                                   m_nLCGEntry < owner->GetLCGEntryCount()
                               ? owner->GetLCGEntryPtr(m_nLCGEntry)
                               : nullptr;
    IQSPGEntry* spgEntry = content == contentSPGEntry && owner && m_nSPGEntry >= 0 &&
                                   m_nSPGEntry < owner->GetSPGEntryCount()
                               ? owner->GetSPGEntryPtr(m_nSPGEntry)
                               : nullptr;

    // The lambda reads only the locals resolved above, captured by reference. A content value with
    // no case, or a null pointer for the chosen content, adds nothing to the file.
    auto body = [&](std::ostream& os) {
        switch (content)
        {
        case contentSystem: DumpSystem(os, sys); break;
        case contentLCGroup:
            if (lcGroup)
            {
                DumpLCGroupResults(os, lcGroup);
                if (design)
                    DumpDinResults(os, static_cast<IQLCGroup*>(lcGroup), sys->GetMemberCount());
            }
            break;
        case contentSPGroup:
            if (spGroup)
            {
                DumpSPGroup(os, spGroup);
                if (design)
                    DumpDinResults(os, spGroup, sys->GetMemberCount());
            }
            break;
        case contentSPGEntry:
            if (spgEntry)
                DumpSPGEntry(os, spgEntry);
            break;
        case contentLCGEntry:
            if (lcgEntry)
                DumpLCGEntry(os, lcgEntry);
            break;
        case contentLoadCase:
            if (loadCase)
            {
                DumpLoadCaseResults(os, loadCase);
                if (design)
                    DumpDinResults(os, loadCase, sys->GetMemberCount());
            }
            break;
        default: break;
        }
    };

    std::string error;
    bool written = false;
    {
        CWaitCursor wait;
        // The wait cursor lives only in this block, so it is gone before either message box
        // appears. The value returned by GetDumpClock is passed to the writer together with the
        // path and the title.
        written = WriteDumpFile(path, CString(title), GetDumpClock()(), body, &error);
    }
    if (!written)
    {
        CString message;
        // The failure message formats the chosen path into the resource string; the text that
        // WriteDumpFile put into `error` is not part of it.
        message.Format(IDS_DUMP_CANNOT_WRITE, chosen);
        AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    AfxMessageBox(IDS_DUMP_FINISHED, MB_OK | MB_ICONINFORMATION);
    return true;
}

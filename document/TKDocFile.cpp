// The document file: the version word, the choice of reader, the body in
// section order, and reading and writing whole files safely.
//
// A failed load never leaves a half-read document: the structure goes back to
// the snapshot it had before (the undo position, which the load does not
// touch until it has succeeded), and the print options are read into a new
// object that replaces the document's only on success. A save writes a
// temporary file beside the target and renames it over the target only when
// everything has been written (CSafeSave in platform/core/File.h).

#include "database/TkDatabaseExc.h"
#include "document/DocFile.h"
#include "document/PrintOptions.h"
#include "document/PrintSettingsFile.h"
#include "document/TKDoc.h"
#include "document/MaterialCompletion.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace
{

// Messages of the string tables about files the program cannot open; the
// built-in English texts stand in while no resource set is loaded.
constexpr UINT IDS_NOT_A_DOCUMENT = 2960;
constexpr UINT IDS_NEWER_VERSION = 2961;
constexpr UINT IDS_UNREADABLE_VERSION = 2962;
constexpr UINT IDS_CANNOT_OPEN = 2963;
constexpr UINT IDS_CANNOT_SAVE = 2964;

CString MessageText(UINT id, const char* fallback)
{
    CString text = LoadResString(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

// Documents of this program begin with a version word from 300 to 699;
// anything else (a picture, a text, an empty file) is no document of it.
bool IsDocumentVersion(WORD version)
{
    return version >= 300 && version < 700;
}

// A file refused for what it is rather than for damage inside: its message
// is complete in one line naming the file.
class CFileKindException : public CDocFileException
{
public:
    CFileKindException(UINT messageId, WORD fileVersion, const CString& detail, const CString& name)
        : CDocFileException(CArchiveException::badSchema, detail, name.IsEmpty() ? nullptr : name.ToStdString().c_str()),
          m_nMessageId(messageId), m_nVersion(fileVersion)
    {
    }

    CString UserMessage(const char* path) const
    {
        CString text;
        switch (m_nMessageId)
        {
        case IDS_NOT_A_DOCUMENT:
            text = MessageText(IDS_NOT_A_DOCUMENT, "%1 is not a Trabecon document.");
            break;
        case IDS_NEWER_VERSION:
            text = MessageText(IDS_NEWER_VERSION,
                               "%1 was written by a newer version of Trabecon (file version %2) and cannot be read.");
            break;
        default:
            text = MessageText(IDS_UNREADABLE_VERSION, "%1 has file version %2, which this program cannot read.");
            break;
        }
        text.Replace("%1", path);
        text.Replace("%2", CString::Formatted("%u", static_cast<unsigned>(m_nVersion)));
        return text;
    }

    UINT m_nMessageId;
    WORD m_nVersion;
};

CString ArchiveName(CArchive& ar)
{
    return ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
}

[[noreturn]] void FailVersion(CArchive& ar, WORD version, const char* reason)
{
    CString detail;
    detail.Format("The file has version %u: %s", static_cast<unsigned>(version), reason);
    const UINT id = !IsDocumentVersion(version) ? IDS_NOT_A_DOCUMENT
                    : version > 603             ? IDS_NEWER_VERSION
                                                : IDS_UNREADABLE_VERSION;
    throw CFileKindException(id, version, detail, ArchiveName(ar));
}

// The file's path appears once: file and archive errors name the file
// themselves; other reasons get the path on a line of its own.
void ReportFailure(UINT headlineId, const char* fallback, const char* path, const std::string& reason,
                   bool reasonNamesFile)
{
    CString text = MessageText(headlineId, fallback);
    if (!reasonNamesFile)
        text += CString("\n") + path;
    if (!reason.empty())
        text += CString("\n") + CString(reason.c_str());
    AfxMessageBox(text.ToStdString().c_str(), MB_OK | MB_ICONEXCLAMATION);
}

constexpr const char* kCannotOpen = "The document cannot be opened.";
constexpr const char* kCannotSave = "The document cannot be saved.";

// Whether the reason already names the document by its full path, as file
// and archive errors name their files (a save names the file saved, not the
// temporary it writes through); a reason about another file does not.
bool NamesFile(const std::string& reason, const char* path)
{
    std::error_code ec;
    const std::string full = std::filesystem::absolute(path, ec).string();
    return !ec && reason.find(full) != std::string::npos;
}

} // namespace

void CTKDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<WORD>(603);
        StoreVersion600(ar, 603);
        return;
    }

    WORD version = 0;
    try
    {
        ar >> version;
    }
    catch (const CArchiveException& e)
    {
        if (e.m_cause != CArchiveException::endOfFile)
            throw;
        throw CFileKindException(IDS_NOT_A_DOCUMENT, 0, "The file is shorter than a version word.", ArchiveName(ar));
    }
    if (!IsDocumentVersion(version))
        FailVersion(ar, version, "this program reads versions 500 and 600 to 603.");

    auto printOptions = std::make_unique<CPrintOptions>();
    m_pLoadingPrintOptions = printOptions.get();
    try
    {
        if (version < 400)
        {
            try
            {
                LoadVersion3(ar);
            }
            catch (CFileKindException& e)
            {
                e.m_nVersion = version;
                throw;
            }
        }
        else if (version < 500)
            LoadVersion4(ar, version);
        else if (version < 600)
            LoadVersion5(ar, version);
        else
            LoadVersion6(ar, version);
    }
    catch (...)
    {
        m_pLoadingPrintOptions = nullptr;
        // Back to the structure as it was before the load.
        if (m_undoPosition != nullptr)
            m_system = *m_undoList.GetAt(m_undoPosition);
        throw;
    }
    m_pLoadingPrintOptions = nullptr;
    m_printOptions = std::move(printOptions);
    ResetUndo();
}

void CTKDoc::LoadVersion4(CArchive& ar, WORD version)
{
    if (!ar.IsLoading())
        return;
    switch (version)
    {
    case 401:
        LoadVersion401(ar);
        break;
    case 402:
        LoadVersion402(ar);
        break;
    case 403:
        LoadVersion403(ar);
        break;
    default:
        FailVersion(ar, version, "this program reads versions 401 to 403, 500 and 600 to 603.");
    }
    // Older files spell the ÖNORM class "OeNorm"; design and export compare
    // with "OeNORM". Renamed only now: the design blocks of the file follow
    // the spelling it was written with.
    CMaterialCompletion::RenameOeNorm(m_system);
}

void CTKDoc::LoadVersion5(CArchive& ar, WORD version)
{
    if (version != 500)
        FailVersion(ar, version, "this program reads versions 500 and 600 to 603.");
    LoadVersion500(ar);
}

void CTKDoc::LoadVersion6(CArchive& ar, WORD version)
{
    if (version < 600 || version > 603)
        FailVersion(ar, version, "this program reads versions 500 and 600 to 603.");
    LoadVersion600(ar, version);
}

void CTKDoc::LoadVersion500(CArchive& ar)
{
    ReadBody(ar, 500);
}

void CTKDoc::LoadVersion600(CArchive& ar, WORD version)
{
    ReadBody(ar, version);
}

void CTKDoc::ReadBody(CArchive& ar, WORD version)
{
    // Read by Serialize into a fresh object; read directly (tests of a body)
    // into the document's own.
    CPrintOptions& printOptions = m_pLoadingPrintOptions ? *m_pLoadingPrintOptions : *m_printOptions;
    m_system.RemoveAll();
    CDocFileContext ctx(ar, version, m_system, this);
    ReadHeaderRecords(ar, ctx);
    ReadStructureRecords(ar, ctx);
    ReadLoadRecords(ar, ctx);
    ReadGroupRecords(ar, ctx);
    ReadPrintSettings(ar, ctx, printOptions);
    ReadOptionRecords(ar, ctx);
}

void CTKDoc::StoreVersion600(CArchive& ar, WORD version)
{
    CDocFileContext ctx(ar, version, m_system, this);
    WriteHeaderRecords(ar, ctx);
    WriteStructureRecords(ar, ctx);
    WriteLoadRecords(ar, ctx);
    WriteGroupRecords(ar, ctx);
    WritePrintSettings(ar, ctx, *m_printOptions);
    WriteOptionRecords(ar, ctx);
}

void CTKDoc::StoreVersion500(CArchive& ar)
{
    StoreVersion600(ar, 500);
}

// ---- whole files ----------------------------------------------------------------

void CTKDoc::ReadFile(const char* path)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    Serialize(ar);
    ar.Close();
    file.Close();
    m_strPathName = file.GetFilePath();
    SetModifiedFlag(false);
}

void CTKDoc::WriteFile(const char* path, WORD version)
{
    if (version != 603 && version != 500 && version != 403)
        AfxThrowInvalidArgException();
    // Written through a temporary file renamed over the target (CSafeSave):
    // read-only files are refused, links and permissions kept.
    CSafeSave save(path);
    {
        CArchive ar(&save.GetFile(), CArchive::store);
        ar << version;
        if (version == 603)
            StoreVersion600(ar, 603);
        else if (version == 403)
            StoreVersion403(ar);
        else
            StoreVersion500(ar);
        ar.Close();
    }
    save.Commit();
    if (version == 603)
    {
        m_strPathName = path;
        SetModifiedFlag(false);
    }
}

BOOL CTKDoc::OnOpenDocument(const char* path)
{
    try
    {
        ReadFile(path);
        return TRUE;
    }
    catch (const CFileKindException& e)
    {
        AfxMessageBox(e.UserMessage(path).ToStdString().c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    catch (const CException& e)
    {
        ReportFailure(IDS_CANNOT_OPEN, kCannotOpen, path, e.GetErrorMessage(), NamesFile(e.GetErrorMessage(), path));
    }
    catch (const std::exception& e)
    {
        ReportFailure(IDS_CANNOT_OPEN, kCannotOpen, path, e.what(), false);
    }
    catch (const CTkDatabaseExc& e)
    {
        ReportFailure(IDS_CANNOT_OPEN, kCannotOpen, path, e.GetErrorMessage().ToStdString(), false);
    }
    return FALSE;
}

BOOL CTKDoc::OnSaveDocument(const char* path)
{
    try
    {
        WriteFile(path, 603);
        return TRUE;
    }
    catch (const CException& e)
    {
        ReportFailure(IDS_CANNOT_SAVE, kCannotSave, path, e.GetErrorMessage(), NamesFile(e.GetErrorMessage(), path));
    }
    catch (const std::exception& e)
    {
        ReportFailure(IDS_CANNOT_SAVE, kCannotSave, path, e.what(), false);
    }
    catch (const CTkDatabaseExc& e)
    {
        ReportFailure(IDS_CANNOT_SAVE, kCannotSave, path, e.GetErrorMessage().ToStdString(), false);
    }
    return FALSE;
}

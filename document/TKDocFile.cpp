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
#include "platform/core/UiServices.h"

#include <stdexcept>
#include <utility>

namespace
{

[[noreturn]] void FailVersion(CArchive& ar, WORD version, const char* reason)
{
    CString detail;
    detail.Format("The file has version %u: %s", static_cast<unsigned>(version), reason);
    const CString name = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
    throw CDocFileException(CArchiveException::badSchema, detail,
                            name.IsEmpty() ? nullptr : name.ToStdString().c_str());
}

void ReportFailure(const char* action, const char* path, const std::string& reason)
{
    CString text;
    text.Format("The file %s cannot be %s.\n%s", path, action, reason.c_str());
    AfxMessageBox(text.ToStdString().c_str(), MB_OK | MB_ICONEXCLAMATION);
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
    ar >> version;
    if (version < 300 || version >= 700)
        FailVersion(ar, version, "this program reads versions 500 and 600 to 603.");

    auto printOptions = std::make_unique<CPrintOptions>();
    m_pLoadingPrintOptions = printOptions.get();
    try
    {
        if (version < 400)
            LoadVersion3(ar);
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

void CTKDoc::LoadVersion3(CArchive& ar)
{
    const CString name = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
    throw CDocFileException(CArchiveException::badSchema,
                            "The file has a version from 300 to 399: files of these versions cannot be read yet.",
                            name.IsEmpty() ? nullptr : name.ToStdString().c_str());
}

void CTKDoc::LoadVersion4(CArchive& ar, WORD version)
{
    if (version >= 401 && version <= 403)
        FailVersion(ar, version, "files of versions 401 to 403 cannot be read yet.");
    FailVersion(ar, version, "this program reads versions 500 and 600 to 603.");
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
    if (version != 603 && version != 500)
        AfxThrowInvalidArgException();
    // Written through a temporary file renamed over the target (CSafeSave):
    // read-only files are refused, links and permissions kept.
    CSafeSave save(path);
    {
        CArchive ar(&save.GetFile(), CArchive::store);
        ar << version;
        if (version == 603)
            StoreVersion600(ar, 603);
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
    catch (const CException& e)
    {
        ReportFailure("opened", path, e.GetErrorMessage());
    }
    catch (const std::exception& e)
    {
        ReportFailure("opened", path, e.what());
    }
    catch (const CTkDatabaseExc& e)
    {
        ReportFailure("opened", path, e.GetErrorMessage().ToStdString());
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
        ReportFailure("saved", path, e.GetErrorMessage());
    }
    catch (const std::exception& e)
    {
        ReportFailure("saved", path, e.what());
    }
    catch (const CTkDatabaseExc& e)
    {
        ReportFailure("saved", path, e.GetErrorMessage().ToStdString());
    }
    return FALSE;
}

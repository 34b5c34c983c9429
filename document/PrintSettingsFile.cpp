/*
 * Writes and reads the print options record of the document file and of print settings files, in
 * one of two field layouts chosen by version. Small helpers put and get check boxes as single
 * bytes and numbers as LONGs. Macros name the field groups both layouts share, so each store and
 * load pair lists the same fields in the same order. LoadPrintOptions reads into a copy and
 * assigns it only once the whole record has been read. SavePrintSettingsFile writes the WORD 500
 * ahead of the record through CSafeSave and commits after the archive is closed.
 * LoadPrintSettingsFile reads that WORD and picks the layout from it.
 */
#include "document/PrintSettingsFile.h"

#include "document/DocFileContext.h"
#include "platform/core/File.h"

#include <cstdint>
#include <initializer_list>

namespace
{
// Versions 401, 402 and 403 use the old layout.
bool IsOldLayout(int version)
{
    return version >= 401 && version <= 403;
}

// Only 500 and 600 through 603 use the current layout; 504 or 599, for example, use neither and
// carry no record.
bool IsCurrentLayout(int version)
{
    return version == 500 || (version >= 600 && version <= 603);
}

// A check box is stored as the low byte of its integer.
void PutFlags(CArchive& ar, std::initializer_list<const BOOL*> flags)
{
    // Fields go out in list order, so GetFlags must be given the same list in the same order.
    for (const BOOL* flag : flags)
        ar << static_cast<BYTE>(*flag & 0xFF);
}

void GetFlags(CArchive& ar, std::initializer_list<BOOL*> flags)
{
    for (BOOL* flag : flags)
    {
        bool value = false;
        // The stored value is normalized to 0 or 1, so any nonzero flag reads back as TRUE.
        ar >> value;
        *flag = value ? 1 : 0;
    }
}

void PutInts(CArchive& ar, std::initializer_list<const int*> values)
{
    // Each int is written as a LONG, so GetInts must read a LONG for every entry.
    for (const int* value : values)
        ar << static_cast<LONG>(*value);
}

void GetInts(CArchive& ar, std::initializer_list<int*> values)
{
    for (int* value : values)
    {
        LONG v = 0;
        ar >> v;
        *value = v;
    }
}

CString ArchiveName(CArchive& ar)
{
    // Without a file behind the archive the name is empty.
    return ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
}

// A list count that the file cannot hold (negative, or more elements than
// it has bytes) is refused before anything is allocated.
int GetListCount(CArchive& ar, const char* what)
{
    LONG count = 0;
    ar >> count;
    // Without a file the limit is 0xFFFFFFFF, so only negative counts are refused. With a file,
    // the limit is its length in bytes.
    std::uint64_t limit = 0xFFFFFFFFu;
    if (CFile* file = ar.GetFile())
        limit = file->GetLength();
    if (count < 0 || static_cast<std::uint64_t>(count) > limit)
    {
        CString detail;
        // A count of -5 for load cases gives the detail "print options: -5 load cases".
        detail.Format("print options: %d %s", static_cast<int>(count), what);
        const CString name = ArchiveName(ar);
        // An empty archive name is passed on as null.
        throw CDocFileException(CArchiveException::badIndex, detail, name.IsEmpty() ? nullptr : static_cast<const char*>(name));
    }
    return count;
}

void PutLists(CArchive& ar, const CPrintOptions& o)
{
    // Each list is written as its count (a LONG) followed by its elements. The order is load
    // cases, load-case groups, then superposition groups, and GetLists reads them back in that
    // order.
    ar << static_cast<LONG>(o.m_listLC.GetCount());
    for (POSITION pos = o.m_listLC.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SLC_INDEX& e = o.m_listLC.GetNext(pos);
        ar << e.strName << static_cast<LONG>(e.nLCGroup) << static_cast<LONG>(e.nLoadCase) << e.bSelected;
    }
    ar << static_cast<LONG>(o.m_listLCG.GetCount());
    for (POSITION pos = o.m_listLCG.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SLCG_INDEX& e = o.m_listLCG.GetNext(pos);
        ar << e.strName << static_cast<LONG>(e.nIndex) << e.bSelected;
    }
    ar << static_cast<LONG>(o.m_listSP.GetCount());
    for (POSITION pos = o.m_listSP.GetHeadPosition(); pos;)
    {
        const CPrintOptions::SSP_INDEX& e = o.m_listSP.GetNext(pos);
        ar << e.strName << static_cast<LONG>(e.nIndex) << e.bSelected;
    }
}

void GetLists(CArchive& ar, CPrintOptions& o)
{
    // Each list is emptied before reading, so the record replaces the lists instead of adding to
    // them. The count is checked before any element is read.
    o.m_listLC.RemoveAll();
    for (int n = GetListCount(ar, "load cases"); n > 0; --n)
    {
        CPrintOptions::SLC_INDEX e;
        LONG group = 0, loadCase = 0;
        // The fields are read in exactly the order PutLists writes them, with the indices read as
        // LONGs.
        ar >> e.strName >> group >> loadCase >> e.bSelected;
        e.nLCGroup = group;
        e.nLoadCase = loadCase;
        o.m_listLC.AddTail(e);
    }
    o.m_listLCG.RemoveAll();
    for (int n = GetListCount(ar, "load-case groups"); n > 0; --n)
    {
        CPrintOptions::SLCG_INDEX e;
        LONG index = 0;
        ar >> e.strName >> index >> e.bSelected;
        e.nIndex = index;
        o.m_listLCG.AddTail(e);
    }
    o.m_listSP.RemoveAll();
    for (int n = GetListCount(ar, "superposition groups"); n > 0; --n)
    {
        CPrintOptions::SSP_INDEX e;
        LONG index = 0;
        ar >> e.strName >> index >> e.bSelected;
        e.nIndex = index;
        o.m_listSP.AddTail(e);
    }
}

// The field groups shared by the layouts, in file order.
#define TK_SYS_FLAGS(o)                                                                                   \
    {&(o).m_bSysData, &(o).m_bSysSketch, &(o).m_bSysNodeNumbers, &(o).m_bSysMemberNumbers,                \
     &(o).m_bSysSectionValues, &(o).m_bSysRefLine, &(o).m_bSysMemberLengths}
// Each macro expands to a braced list of member addresses. The same list serves both the const
// pointers of the Put helpers and the mutable ones of the Get helpers.
#define TK_RANGE_CHOICES(o)                                                                               \
    {&(o).m_nTextRange, &(o).m_nGraphicRange, &(o).m_nDiagramLayout, &(o).m_nScaleModeN, &(o).m_nScaleModeQ, \
     &(o).m_nScaleModeM, &(o).m_nScaleModeLength, &(o).m_nScaleModeDeform}
#define TK_LC_TEXT_FLAGS(o)                                                                               \
    {&(o).m_bLCData, &(o).m_bLCMemberResults, &(o).m_bLCForces, &(o).m_bLCDeformations, &(o).m_bLCAllPoints, \
     &(o).m_bLCMinMaxOnly, &(o).m_bLCNodeValuesOnly, &(o).m_bLCReactions, &(o).m_bLCNodeDisplacements,      \
     &(o).m_bLCDesign, &(o).m_bLCDesignLong, &(o).m_bLCDesignShort, &(o).m_bLCStabText}
#define TK_LC_GRAPHIC_FLAGS(o)                                                                            \
    {&(o).m_bLCGraphic, &(o).m_bLCGrLoads, &(o).m_bLCGrDeflection, &(o).m_bLCGrN, &(o).m_bLCGrQ,         \
     &(o).m_bLCGrM, &(o).m_bLCGrNumbers, &(o).m_bLCGrRefLine, &(o).m_bLCGrNodeLabels,                     \
     &(o).m_bLCGrMinMaxLabels, &(o).m_bLCGrReactions, &(o).m_bLCGrDesign, &(o).m_bLCStabGraphic}
// The superposition text flags are split in two because the current layout stores m_bSPReserved
// between the parts. The old layout writes the parts back to back.
#define TK_SP_TEXT_FLAGS_A(o) {&(o).m_bSPMemberResults, &(o).m_bSPLeadN, &(o).m_bSPLeadQ}
#define TK_SP_TEXT_FLAGS_B(o)                                                                             \
    {&(o).m_bSPLeadM, &(o).m_bSPLeadU, &(o).m_bSPLeadW, &(o).m_bSPLeadPhi, &(o).m_bSPAllPoints,          \
     &(o).m_bSPMinMaxOnly, &(o).m_bSPNodeValuesOnly, &(o).m_bSPReactions, &(o).m_bSPNodeDisplacements,    \
     &(o).m_bSPDesign, &(o).m_bSPDesignLong, &(o).m_bSPDesignShort, &(o).m_bSPGraphic, &(o).m_bSPGrN,     \
     &(o).m_bSPGrNQ, &(o).m_bSPGrNM, &(o).m_bSPGrQ, &(o).m_bSPGrQM, &(o).m_bSPGrQN, &(o).m_bSPGrM,        \
     &(o).m_bSPGrMN, &(o).m_bSPGrMQ, &(o).m_bSPGrReactH, &(o).m_bSPGrReactV, &(o).m_bSPGrReactM,          \
     &(o).m_bSPGrDeformW, &(o).m_bSPGrMinMaxLabels, &(o).m_bSPGrDesign}

// The field sequence here is the file format itself; LoadCurrent must read exactly the same
// sequence.
void StoreCurrent(CArchive& ar, const CPrintOptions& o)
{
    ar << o.m_strProject << o.m_strHeadText << o.m_strComponent;
    PutInts(ar, {&o.m_nMarginRight, &o.m_nMarginTop, &o.m_nMarginLeft, &o.m_nMarginBottom, &o.m_nPaging,
                 &o.m_nFirstPage, &o.m_nDateTime});
    ar << o.m_strLanguage;
    PutFlags(ar, TK_SYS_FLAGS(o));
    PutInts(ar, TK_RANGE_CHOICES(o));
    // Asl and Asw are written here and again at the end of the next list, so the record carries
    // them twice.
    PutInts(ar, {&o.m_nScaleAsl, &o.m_nScaleAsw});
    PutInts(ar, {&o.m_nScaleN, &o.m_nScaleQ, &o.m_nScaleM, &o.m_nScaleLength, &o.m_nScaleDeform, &o.m_nScaleAsl,
                 &o.m_nScaleAsw});
    // The three load-case order choices pack into one LONG as bits 1, 2 and 4. First order with
    // linear second order, for example, gives 5.
    ar << static_cast<LONG>((o.m_bLCFirstOrder ? 1 : 0) | (o.m_bLCSecondOrder ? 2 : 0) |
                            (o.m_bLCSecondOrderLin ? 4 : 0));
    PutFlags(ar, TK_LC_TEXT_FLAGS(o));
    PutFlags(ar, {&o.m_bLCDynText});
    PutFlags(ar, TK_LC_GRAPHIC_FLAGS(o));
    PutFlags(ar, {&o.m_bLCDynGraphic});
    PutInts(ar, {&o.m_nLCStabModes, &o.m_nLCDynModes});
    // The superposition choices use bits 1 and 2, so both together give 3.
    ar << static_cast<LONG>((o.m_bSPFirstOrder ? 1 : 0) | (o.m_bSPSecondOrderLin ? 2 : 0));
    PutFlags(ar, {&o.m_bSPRule});
    PutFlags(ar, TK_SP_TEXT_FLAGS_A(o));
    PutFlags(ar, {&o.m_bSPReserved});
    PutFlags(ar, TK_SP_TEXT_FLAGS_B(o));
    PutLists(ar, o);
}

void LoadCurrent(CArchive& ar, CPrintOptions& o)
{
    CString headText; // the options keep the user's own header text
    ar >> o.m_strProject >> headText >> o.m_strComponent;
    GetInts(ar, {&o.m_nMarginRight, &o.m_nMarginTop, &o.m_nMarginLeft, &o.m_nMarginBottom, &o.m_nPaging,
                 &o.m_nFirstPage, &o.m_nDateTime});
    ar >> o.m_strLanguage;
    GetFlags(ar, TK_SYS_FLAGS(o));
    GetInts(ar, TK_RANGE_CHOICES(o));
    // The two reinforcement scales stand twice; the second pair holds.
    GetInts(ar, {&o.m_nScaleAsl, &o.m_nScaleAsw});
    GetInts(ar, {&o.m_nScaleN, &o.m_nScaleQ, &o.m_nScaleM, &o.m_nScaleLength, &o.m_nScaleDeform, &o.m_nScaleAsl,
                 &o.m_nScaleAsw});
    // Only bits 1, 2 and 4 count. A value of 6 reads as second order plus linear second order,
    // without first order.
    LONG theories = 0;
    ar >> theories;
    o.m_bLCFirstOrder = (theories & 1) ? 1 : 0;
    o.m_bLCSecondOrder = (theories & 2) ? 1 : 0;
    o.m_bLCSecondOrderLin = (theories & 4) ? 1 : 0;
    GetFlags(ar, TK_LC_TEXT_FLAGS(o));
    GetFlags(ar, {&o.m_bLCDynText});
    GetFlags(ar, TK_LC_GRAPHIC_FLAGS(o));
    GetFlags(ar, {&o.m_bLCDynGraphic});
    GetInts(ar, {&o.m_nLCStabModes, &o.m_nLCDynModes});
    // The same variable is reused for the superposition bits, of which only 1 and 2 count.
    ar >> theories;
    o.m_bSPFirstOrder = (theories & 1) ? 1 : 0;
    o.m_bSPSecondOrderLin = (theories & 2) ? 1 : 0;
    GetFlags(ar, {&o.m_bSPRule});
    GetFlags(ar, TK_SP_TEXT_FLAGS_A(o));
    GetFlags(ar, {&o.m_bSPReserved});
    GetFlags(ar, TK_SP_TEXT_FLAGS_B(o));
    GetLists(ar, o);
}

// The old layout has no date and time setting, no language, no reinforcement scales, no dynamic
// flags or modes and no reserved flag. Loading it leaves those values as the options already hold
// them.
void StoreOld(CArchive& ar, const CPrintOptions& o)
{
    ar << o.m_strProject << o.m_strHeadText << o.m_strComponent;
    PutInts(ar, {&o.m_nMarginRight, &o.m_nMarginTop, &o.m_nMarginLeft, &o.m_nMarginBottom, &o.m_nPaging,
                 &o.m_nFirstPage});
    PutFlags(ar, TK_SYS_FLAGS(o));
    PutInts(ar, TK_RANGE_CHOICES(o));
    PutInts(ar, {&o.m_nScaleN, &o.m_nScaleQ, &o.m_nScaleM, &o.m_nScaleLength, &o.m_nScaleDeform});
    // The load-case orders become one code: 2 for both, 0 for first order only, 1 for second order
    // only, and -1 for neither. Linear second order is not written.
    LONG code = -1;
    if (o.m_bLCFirstOrder && o.m_bLCSecondOrder)
        code = 2;
    else if (o.m_bLCFirstOrder)
        code = 0;
    else if (o.m_bLCSecondOrder)
        code = 1;
    ar << code;
    PutFlags(ar, TK_LC_TEXT_FLAGS(o));
    PutFlags(ar, TK_LC_GRAPHIC_FLAGS(o));
    PutInts(ar, {&o.m_nLCStabModes});
    PutFlags(ar, {&o.m_bSPRule});
    // Here the rule flag comes before the superposition bits, the reverse of the current layout.
    // The bits are the same as there.
    ar << static_cast<LONG>((o.m_bSPFirstOrder ? 1 : 0) | (o.m_bSPSecondOrderLin ? 2 : 0));
    PutFlags(ar, TK_SP_TEXT_FLAGS_A(o));
    PutFlags(ar, TK_SP_TEXT_FLAGS_B(o));
    PutLists(ar, o);
}

void LoadOld(CArchive& ar, CPrintOptions& o)
{
    CString headText;
    ar >> o.m_strProject >> headText >> o.m_strComponent;
    GetInts(ar, {&o.m_nMarginRight, &o.m_nMarginTop, &o.m_nMarginLeft, &o.m_nMarginBottom, &o.m_nPaging,
                 &o.m_nFirstPage});
    GetFlags(ar, TK_SYS_FLAGS(o));
    GetInts(ar, TK_RANGE_CHOICES(o));
    GetInts(ar, {&o.m_nScaleN, &o.m_nScaleQ, &o.m_nScaleM, &o.m_nScaleLength, &o.m_nScaleDeform});
    LONG code = 0;
    ar >> code;
    // Codes 0 to 2 restore the two orders as StoreOld wrote them. Any other code, -1 included,
    // selects linear second order alone.
    switch (code)
    {
    case 0:
        o.m_bLCFirstOrder = 1;
        o.m_bLCSecondOrder = 0;
        break;
    case 1:
        o.m_bLCFirstOrder = 0;
        o.m_bLCSecondOrder = 1;
        break;
    case 2:
        o.m_bLCFirstOrder = 1;
        o.m_bLCSecondOrder = 1;
        break;
    default:
        o.m_bLCFirstOrder = 0;
        o.m_bLCSecondOrder = 0;
        o.m_bLCSecondOrderLin = 1;
        break;
    }
    GetFlags(ar, TK_LC_TEXT_FLAGS(o));
    GetFlags(ar, TK_LC_GRAPHIC_FLAGS(o));
    GetInts(ar, {&o.m_nLCStabModes});
    GetFlags(ar, {&o.m_bSPRule});
    ar >> code;
    // Old files know no "neither": 0 and 1 mean first order only.
    switch (code)
    {
    case 0:
    case 1:
        o.m_bSPFirstOrder = 1;
        o.m_bSPSecondOrderLin = 0;
        break;
    case 2:
        o.m_bSPFirstOrder = 0;
        o.m_bSPSecondOrderLin = 1;
        break;
    case 3:
        o.m_bSPFirstOrder = 1;
        o.m_bSPSecondOrderLin = 1;
        break;
    // Any other code leaves both superposition settings as the options held them.
    default:
        break;
    }
    GetFlags(ar, TK_SP_TEXT_FLAGS_A(o));
    GetFlags(ar, TK_SP_TEXT_FLAGS_B(o));
    GetLists(ar, o);
}
#undef TK_SYS_FLAGS
#undef TK_RANGE_CHOICES
#undef TK_LC_TEXT_FLAGS
#undef TK_LC_GRAPHIC_FLAGS
#undef TK_SP_TEXT_FLAGS_A
#undef TK_SP_TEXT_FLAGS_B

// A null or empty path raises CFileException with badPath before any file is touched.
void CheckPath(const char* path)
{
    if (!path || !*path)
        AfxThrowFileException(CFileException::badPath, -1, path);
}
} // namespace

bool IsPrintOptionsVersion(int version)
{
    return IsOldLayout(version) || IsCurrentLayout(version);
}

void StorePrintOptions(CArchive& ar, const CPrintOptions& options, int version)
{
    // A version of neither layout writes nothing, so the record is simply absent.
    if (IsCurrentLayout(version))
        StoreCurrent(ar, options);
    else if (IsOldLayout(version))
        StoreOld(ar, options);
}

void LoadPrintOptions(CArchive& ar, CPrintOptions& options, int version)
{
    if (!IsPrintOptionsVersion(version))
        return;
    // Read into a copy: a file that ends early or is damaged leaves the
    // options as they were instead of half-read.
    CPrintOptions read(options);
    if (IsCurrentLayout(version))
        LoadCurrent(ar, read);
    else
        LoadOld(ar, read);
    // Reached only when every read has succeeded; an exception from the archive skips this
    // assignment.
    options = read;
}

void ReadPrintSettings(CArchive& ar, CDocFileContext& ctx, CPrintOptions& options)
{
    LoadPrintOptions(ar, options, ctx.version);
}

void WritePrintSettings(CArchive& ar, CDocFileContext& ctx, const CPrintOptions& options)
{
    StorePrintOptions(ar, options, ctx.version);
}

void SavePrintSettingsFile(const char* path, const CPrintOptions& options)
{
    // Checked first, so a bad path raises before CSafeSave is created.
    CheckPath(path);
    CSafeSave save(path);
    {
        CArchive ar(&save.GetFile(), CArchive::store);
        // The version WORD precedes the record; LoadPrintSettingsFile reads it to pick the layout.
        ar << static_cast<WORD>(500);
        StorePrintOptions(ar, options, 500);
        // The archive is closed, which flushes its buffer into the file, before Commit. The inner
        // scope also ends the archive before the commit.
        ar.Close();
    }
    save.Commit();
}

bool LoadPrintSettingsFile(const char* path, CPrintOptions& options)
{
    CheckPath(path);
    CFile file;
    CFileException error;
    // The file is opened for reading while refusing other writers. An open failure is raised again
    // with its cause, the OS error and the path.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    CArchive ar(&file, CArchive::load);
    WORD version = 0;
    ar >> version;
    // A version without a record returns before anything is read into options.
    if (!IsPrintOptionsVersion(version))
        return false;
    LoadPrintOptions(ar, options, version);
    return true;
}

// Document files of versions 401 to 403: the body in section order and the
// tail of each version. The records are those of the current layouts,
// branching on the context's version (document/DocFile.h).
//
//   all    name, materials, cross-sections, nodes, supports, linkages,
//          moment and normal-force plastic hinges, members, load-case
//          groups, superposition groups
//   401    the byte 0
//   402    member design records, print options, a byte (0: the file ends),
//          calculation options
//   403    member design records, print options, calculation options, a
//          byte (0: the file ends), the timber-joint count (0: the file
//          ends), the timber joints, the byte 0 (not read)

#include "document/DocFile.h"
#include "document/MaterialCompletion.h"
#include "document/PrintOptions.h"
#include "document/PrintSettingsFile.h"
#include "document/TKDoc.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"

namespace
{

constexpr UINT IDS_VERSION4_NESTING = 3040; // file, group, the later group it nests
constexpr UINT IDS_UNNAMED_FILE = 2968;

// A superposition group may nest only groups stored before it: the readers
// of these versions resolve an entry while its group is read. A structure
// that nests a later group is refused before any record is written.
void CheckNestingOrder(CSystem& sys, CArchive& ar)
{
    for (int g = 0; g < static_cast<int>(sys.GetSPGroupCount()); ++g)
    {
        const CSPGroup& group = *sys.GetSPGroupAt(g);
        for (int e = 0; e < group.GetSPGEntryCount(); ++e)
        {
            const CSPGroup* nested = group.GetSPGEntryPtr(e)->GetSPGroupPtr();
            if (sys.FindSPGroup(nested) <= g)
                continue;
            // The archive's file reports the file being saved (CSafeSave).
            CString name = ar.GetFile() ? ar.GetFile()->GetFilePath() : CString();
            if (name.IsEmpty())
                name = LoadResString(IDS_UNNAMED_FILE, "the file");
            const CString format = LoadResString(
                IDS_VERSION4_NESTING, "%s was not written: the superposition group \"%s\" contains the group \"%s\", "
                                      "which stands after it, and a version 4 file cannot hold this order.");
            CString message;
            message.Format(format.GetString(), name.GetString(), group.GetName()->GetString(),
                           nested->GetName()->GetString());
            throw CDocVersionException(message);
        }
    }
}

} // namespace

void CTKDoc::LoadVersion401(CArchive& ar)
{
    ReadVersion4Body(ar, 401);
}

void CTKDoc::LoadVersion402(CArchive& ar)
{
    ReadVersion4Body(ar, 402);
}

void CTKDoc::LoadVersion403(CArchive& ar)
{
    ReadVersion4Body(ar, 403);
}

void CTKDoc::StoreVersion401(CArchive& ar)
{
    WriteVersion4Body(ar, 401);
}

void CTKDoc::StoreVersion402(CArchive& ar)
{
    WriteVersion4Body(ar, 402);
}

void CTKDoc::StoreVersion403(CArchive& ar)
{
    WriteVersion4Body(ar, 403);
}

void CTKDoc::ReadVersion4Body(CArchive& ar, WORD version)
{
    // Read by Serialize into a fresh object; read directly (tests of a body)
    // into the document's own.
    CPrintOptions& printOptions = m_pLoadingPrintOptions ? *m_pLoadingPrintOptions : *m_printOptions;
    m_system.RemoveAll();
    CDocFileContext ctx(ar, version, m_system, this);
    CMaterialCompletion completion;
    ctx.completion = &completion;
    ReadHeaderRecords(ar, ctx);
    ReadStructureRecords(ar, ctx);
    ReadLoadRecords(ar, ctx);
    ReadGroupRecords(ar, ctx);
    BYTE more = 0;
    if (version == 401)
    {
        ar >> more; // the closing byte, whatever its value
        return;
    }
    LoadPrintOptions(ar, printOptions, version);
    if (version == 402)
    {
        ar >> more;
        if (more != 0)
            ReadCalcOptionRecord(ar, ctx);
        return;
    }
    ReadCalcOptionRecord(ar, ctx);
    ar >> more;
    if (more == 0)
        return;
    const DWORD joints = ctx.ReadCount(ar, "timber joints");
    if (joints != 0)
        ReadVersion4TimberJoints(ar, ctx, joints);
}

void CTKDoc::WriteVersion4Body(CArchive& ar, WORD version)
{
    CheckNestingOrder(m_system, ar);
    CDocFileContext ctx(ar, version, m_system, this);
    WriteHeaderRecords(ar, ctx);
    WriteStructureRecords(ar, ctx);
    WriteLoadRecords(ar, ctx);
    WriteGroupRecords(ar, ctx);
    if (version == 401)
    {
        ar << static_cast<BYTE>(0);
        return;
    }
    StorePrintOptions(ar, *m_printOptions, version);
    if (version == 402)
    {
        ar << static_cast<BYTE>(1);
        WriteCalcOptionRecord(ar, ctx);
        return;
    }
    WriteCalcOptionRecord(ar, ctx);
    ar << static_cast<BYTE>(1);
    WriteVersion4TimberJoints(ar, ctx);
    ar << static_cast<BYTE>(0);
}

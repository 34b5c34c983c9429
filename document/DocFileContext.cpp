/*
 * Implements the checks that document file readers use to refuse a bad file. The constructor takes
 * the version, structure and document, and reads two things from the archive's file: its path, for
 * messages, and, when loading, its length, which bounds every count. ReadCount, CheckIndex and
 * CheckRange either return or call Fail, which throws CDocFileException carrying the detail and
 * the file name. Each typed look-up checks the index against the structure's count at the time of
 * the call, so a record can only refer to objects already read.
 */
#include "document/DocFileContext.h"

#include "loads/LCGroup.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"

#include <limits>

CDocFileException::CDocFileException(int cause, const CString& detail, const char* archiveName)
    : CArchiveException(cause, archiveName), m_strDetail(detail)
{
}

// An empty detail leaves the archive's own text unchanged; otherwise the detail follows it after
// one blank.
std::string CDocFileException::GetErrorMessage() const
{
    std::string text = CArchiveException::GetErrorMessage();
    if (!m_strDetail.IsEmpty())
        text += " " + m_strDetail.ToStdString();
    return text;
}

// maxCount starts at the DWORD maximum, so when writing, or when there is no file, ReadCount can
// never refuse a DWORD count.
CDocFileContext::CDocFileContext(CArchive& ar, WORD fileVersion, CSystem& structure, CTKDoc* document)
    : version(fileVersion), system(&structure), doc(document),
      maxCount(std::numeric_limits<DWORD>::max())
{
    if (CFile* file = ar.GetFile())
    {
        fileName = file->GetFilePath();
        if (ar.IsLoading())
        {
            try
            {
                // Example: for a 2000-byte file, a count of 5000 is refused and a count of 2000
                // passes.
                maxCount = file->GetLength();
            }
            catch (const CException&)
            {
                // A file without a length (a pipe) bounds nothing; the archive
                // still fails at its end.
            }
        }
    }
}

DWORD CDocFileContext::ReadCount(CArchive& ar, const char* what) const
{
    DWORD count = 0;
    // The count is read before it is checked, so the archive has moved past it either way.
    ar >> count;
    if (count > maxCount)
    {
        CString detail;
        detail.Format(LoadResString(IDS_DOCFILE_COUNT, kDocFileCountText).GetString(), DocFileText(what),
                      static_cast<unsigned>(count));
        Fail(CArchiveException::badIndex, detail);
    }
    return count;
}

void CDocFileContext::CheckIndex(std::int64_t index, std::uint64_t count, const char* what) const
{
    // The sign test comes first because casting -1 to unsigned would give the largest value. An
    // index equal to count also fails: index 3 with 3 defined is refused.
    if (index >= 0 && static_cast<std::uint64_t>(index) < count)
        return;
    CString detail;
    const CString format =
        LoadResString(IDS_DOCFILE_INDEX, "%s refers to number %lld, but only %llu are defined before it.");
    detail.Format(format.GetString(), DocFileText(what), static_cast<long long>(index), static_cast<unsigned long long>(count));
    Fail(CArchiveException::badIndex, detail);
}

void CDocFileContext::CheckRange(std::int64_t value, std::int64_t lo, std::int64_t hi, const char* what) const
{
    // Both bounds are inclusive: 1000 passes for the range 1 to 1000.
    if (value >= lo && value <= hi)
        return;
    CString detail;
    const CString format = LoadResString(IDS_DOCFILE_RANGE, "%s is %lld, outside the allowed range %lld to %lld.");
    detail.Format(format.GetString(), DocFileText(what), static_cast<long long>(value), static_cast<long long>(lo),
                  static_cast<long long>(hi));
    Fail(CArchiveException::badIndex, detail);
}

void CDocFileContext::Fail(int cause, const CString& detail) const
{
    // The name is held in a local string so that c_str stays valid while the exception is built;
    // an empty name passes null instead.
    const std::string name = fileName.ToStdString();
    throw CDocFileException(cause, detail, name.empty() ? nullptr : name.c_str());
}

CNode* CDocFileContext::NodeAt(LONG index, const char* what) const
{
    // A node referred to before the nodes holding it are read fails here, because the count only
    // covers nodes appended so far.
    CheckIndex(index, system->GetNodeCount(), what);
    return system->GetNodeAt(index);
}

CMember* CDocFileContext::MemberAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetMemberCount(), what);
    return system->GetMemberAt(index);
}

CMaterial* CDocFileContext::MaterialAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetMaterialCount(), what);
    return system->GetMaterialAt(index);
}

CCrossSection* CDocFileContext::CrossSectionAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetCrossSectionCount(), what);
    return system->GetCrossSectionAt(index);
}

CSupport* CDocFileContext::SupportAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetSupportCount(), what);
    return system->GetSupportAt(index);
}

CLinkage* CDocFileContext::LinkageAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetLinkageCount(), what);
    return system->GetLinkageAt(index);
}

CTimberJoint* CDocFileContext::TimberJointAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetTimberJointCount(), what);
    return system->GetTimberJointAt(index);
}

CLCGroup* CDocFileContext::LCGroupAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetLCGroupCount(), what);
    return system->GetLCGroupAt(index);
}

CLoadCase* CDocFileContext::LoadCaseAt(const CLCGroup& group, LONG index, const char* what) const
{
    // The index is checked against the given group's load cases, not against any count of the
    // structure.
    CheckIndex(index, static_cast<std::uint64_t>(group.GetLoadCaseCount()), what);
    return group.GetLoadCasePtr(index);
}

CSPGroup* CDocFileContext::SPGroupAt(LONG index, const char* what) const
{
    CheckIndex(index, system->GetSPGroupCount(), what);
    return system->GetSPGroupAt(index);
}

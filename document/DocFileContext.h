#pragma once
// What every record reader and writer of the document file shares: the file
// version, the structure being read or written, the document (for the print
// options and the defaults of a new document), and the guarded look-ups that
// turn a bad file into a clear failure.
//
// Readers never index the structure directly with a number read from the
// file: they go through the look-ups below, which raise CDocFileException
// (an archive exception with cause badIndex) naming the record and the index.
// Counts read from the file go through ReadCount, which refuses a count that
// the rest of the file cannot possibly hold (every counted record takes at
// least one byte), so a flipped bit never makes the reader allocate or loop
// for billions of records.

#include "platform/core/Archive.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <string>

class CSystem;
class CTKDoc;
class CNode;
class CMember;
class CMaterial;
class CCrossSection;
class CSupport;
class CLinkage;
class CTimberJoint;
class CMaterialCompletion;
class CLCGroup;
class CLoadCase;
class CSPGroup;

// The largest number of parts of a member, as the subdivision dialog allows
// (1 to 1000). The parts number sizes the samples of every member result.
inline constexpr int kMaxMemberParts = 1000;

// A document file that is readable as an archive but not as a document: an
// index out of range, an unknown kind code, an absurd count. The detail says
// what was wrong where; GetErrorMessage gives the archive's text and the
// detail.
class CDocFileException : public CArchiveException
{
public:
    CDocFileException(int cause, const CString& detail, const char* archiveName = nullptr);
    std::string GetErrorMessage() const override;

    CString m_strDetail;
};

// A structure that the file version being written cannot hold, such as a
// superposition group nesting a later one in a version 4 file. The message
// is the reason, naming the file that was to be written; the file itself
// is left as it was.
class CDocVersionException : public CException
{
public:
    explicit CDocVersionException(const CString& message) : m_strMessage(message) {}
    std::string GetErrorMessage() const override { return m_strMessage.ToStdString(); }

    CString m_strMessage;
};

// The details of a refused document file, in the string tables: a count
// (what, count), an index (what, index, how many there are), a value out of
// its range (what, value, lowest, highest).
inline constexpr UINT IDS_DOCFILE_COUNT = 3041;
inline constexpr UINT IDS_DOCFILE_INDEX = 3042;
inline constexpr UINT IDS_DOCFILE_RANGE = 3043;
inline constexpr const char* kDocFileCountText = "The number of %s (%u) is larger than the file could hold.";

// A record name or detail of a read error ("nodes", "Member %u", "%s: end
// node") in the language set of the session; a text without a translation
// (a name the file gave, a detail already put together) comes back as it is.
CString DocFileText(const char* english);

struct CDocFileContext
{
    // For reading: the archive supplies the file name for messages and the
    // file length that bounds every count. For writing the archive is only
    // used for the file name.
    CDocFileContext(CArchive& ar, WORD fileVersion, CSystem& structure, CTKDoc* document);

    WORD version;   // the file's version (500, 600 … 603); 603 when saving
    CSystem* system; // the structure read into or written from
    CTKDoc* doc;     // the document; null when records are read on their own (tests)
    CString fileName;
    // Completion of the materials of versions 401 to 403 from the catalogue,
    // one for the whole read (the catalogue is opened at most once); null:
    // the header reader uses one of its own.
    CMaterialCompletion* completion = nullptr;
    // The largest count the file can hold: its length in bytes when known.
    std::uint64_t maxCount;

    // Reads a DWORD count and checks it against maxCount; `what` names the
    // collection in the message ("nodes", "loads of load case 3").
    DWORD ReadCount(CArchive& ar, const char* what) const;

    // Guarded access to object `index` of a collection read so far. `what`
    // names the referring record in the message ("member 4: start node").
    CNode* NodeAt(LONG index, const char* what) const;
    CMember* MemberAt(LONG index, const char* what) const;
    CMaterial* MaterialAt(LONG index, const char* what) const;
    CCrossSection* CrossSectionAt(LONG index, const char* what) const;
    CSupport* SupportAt(LONG index, const char* what) const;
    CLinkage* LinkageAt(LONG index, const char* what) const;
    CTimberJoint* TimberJointAt(LONG index, const char* what) const;
    CLCGroup* LCGroupAt(LONG index, const char* what) const;
    CLoadCase* LoadCaseAt(const CLCGroup& group, LONG index, const char* what) const;
    CSPGroup* SPGroupAt(LONG index, const char* what) const;

    // Raises the bad-index failure unless 0 <= index < count (for collections
    // without a look-up above).
    void CheckIndex(std::int64_t index, std::uint64_t count, const char* what) const;
    // Raises the bad-index failure unless lo <= value <= hi: for numbers that
    // the program's dialogs bound and that size allocations or loops.
    void CheckRange(std::int64_t value, std::int64_t lo, std::int64_t hi, const char* what) const;
    // Raises a failure of the given archive cause (badClass for an unknown
    // kind code, badIndex, genericException) with the detail text.
    [[noreturn]] void Fail(int cause, const CString& detail) const;
};

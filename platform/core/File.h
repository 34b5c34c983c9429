#pragma once
// Binary files in the shape of the framework's CFile, over POSIX file
// descriptors, and the exception that reports their failures.
//
// Unlike the buffered archive on top of it, CFile does no buffering: Read and
// Write go to the operating system at once, Flush forces the data to disk.
// Paths are UTF-8, as all text inside the program.
//
// Saving without risk: CSafeSave (below) writes a temporary file in the
// target's folder and renames it over the target only when everything has
// been written, so a failed save leaves the old file untouched.

#include "platform/core/Exception.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <string>

class CFileException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);

    // The cause for an operating-system error number (errno).
    static int OsErrorToException(LONG osError);

    std::string GetErrorMessage() const override;

    int m_cause;
    LONG m_lOsError;     // errno of the failed call, -1 when there was none
    CString m_strFileName; // full path of the file, empty when unknown
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);

class CFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        // Sharing modes are accepted for compatibility; Linux has no mandatory
        // file locks, so they restrict nothing.
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080, // files are never inherited by child processes
        modeCreate = 0x1000,    // create, or truncate an existing file
        modeNoTruncate = 0x2000, // with modeCreate: keep an existing file's content
        typeText = 0x4000,      // no translation on Linux, as typeBinary
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2,
    };

    CFile() = default;
    // Opens the file; throws CFileException when that fails.
    CFile(const char* fileName, UINT openFlags);
    // Closes an open file, ignoring errors; call Close to learn of them.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens the file. On failure returns FALSE and, when pError is given,
    // fills it with the cause, the error number and the file name.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* pError = nullptr);

    // Creates a new file for writing, with a unique short name in the folder
    // of `targetPath` (TemporaryPrefix, 6 random hexadecimal digits, ".tmp"),
    // so that a target whose name is as long as the folder allows still gets
    // its temporary. The file is created with `mode` less the umask.
    BOOL OpenTemporaryBeside(const char* targetPath, CFileException* pError = nullptr, unsigned mode = 0600);
    // The start of the names of the temporary files of `targetPath`:
    // ".~tk", 8 hexadecimal digits of a hash of the target's file name, ".".
    static std::string TemporaryPrefix(const char* targetPath);
    // The operating system's descriptor of the open file, -1 when closed.
    int GetHandle() const { return m_fd; }

    // Reads up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes or throws (diskFull, accessDenied, …).
    virtual void Write(const void* buffer, UINT count);

    virtual std::uint64_t Seek(std::int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void SetLength(std::uint64_t length);

    // Forces written data to the disk.
    virtual void Flush();
    // Closes the file; throws CFileException when the system reports an error.
    virtual void Close();
    // Closes the file without throwing; for clean-up after a failure.
    virtual void Abort();

    bool IsOpen() const { return m_fd >= 0; }
    // Full path of the open (or last opened) file.
    CString GetFilePath() const { return m_strFilePath; }
    // Sets the path the file reports (GetFilePath, the file names of its
    // exceptions) without touching the open file.
    void SetFilePath(const char* path) { m_strFilePath = CString(path != nullptr ? path : ""); }
    // The last component of the path: "frame.tkf".
    CString GetFileName() const;
    // The file name without its extension: "frame".
    CString GetFileTitle() const;

    // Renames a file; an existing file of the new name is replaced in one step.
    static void Rename(const char* oldName, const char* newName);
    static void Remove(const char* fileName);

private:
    [[noreturn]] void ThrowOsError(int error) const;
    void CheckOpen() const;

    int m_fd = -1;
    CString m_strFilePath;
};

// Writes a file through a temporary one:
//   CSafeSave save(path);   // throws CFileException
//   write to save.GetFile() ...
//   save.Commit();          // throws CFileException; the target is replaced
// Without Commit (an exception while writing) the destructor removes the
// temporary file and the target stays as it was.
//
// - The file written to reports the path given (made absolute, links not
//   resolved) as its own, so that a failure while writing, and an archive
//   over it, names the file the user saves, never the hidden temporary.
// - A target reached through symbolic links is saved at the file the links
//   lead to; the links stay links.
// - An existing target that is read-only (no write permission for anyone, or
//   none for this user) is refused with accessDenied naming the file.
// - The saved file keeps the permission bits (and, where the system allows,
//   the owner and group) of the file it replaces; a new file gets the usual
//   mode, 0666 less the umask.
// - The temporary file has a short name (see OpenTemporaryBeside) and is
//   locked while it is written. A save that was killed leaves its temporary
//   behind; the next save of the same target removes every such file that
//   is ours (a regular file of this user, with the target's prefix) and that
//   no running save holds locked.
class CSafeSave
{
public:
    explicit CSafeSave(const char* path);
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    CFile& GetFile() { return m_file; }
    // The file that is really written: the target of a symbolic link.
    const std::string& GetTargetPath() const { return m_target; }
    // Flushes and closes the temporary file, gives it the permissions of the
    // file it replaces and renames it over the target.
    void Commit();

    // Resolves symbolic links in the last component of `path` (a link to a
    // link is followed to its end); a path that is no link comes back as it
    // is. Throws CFileException (badPath) for a loop of links.
    static std::string ResolveLinks(const char* path);
    // Removes the stale temporary files of `targetPath` (see above); returns
    // how many were removed.
    static int RemoveStaleTemporaries(const char* targetPath);

private:
    void Discard();

    CFile m_file;
    std::string m_target;
    std::string m_temporary;
    int m_lockFd = -1;
    bool m_existed = false;
    unsigned m_mode = 0;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
};


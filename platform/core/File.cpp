/*
 * Unbuffered file access over POSIX descriptors, the translation of errno values into
 * CFileException causes and messages, and saving through a temporary file. Open and
 * OpenTemporaryBeside set the descriptor and the path that every later failure names. Each other
 * CFile operation checks the descriptor first, then makes one system call and throws through
 * ThrowOsError or AfxThrowFileException. CSafeSave resolves links, checks the existing target,
 * clears stale temporaries, opens a locked temporary and relabels it with the user's path. Commit
 * copies the old permissions, flushes, closes and renames; without Commit, Discard in the
 * destructor closes and deletes the temporary.
 */
#include "platform/core/File.h"

#include "platform/core/StringTable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Absolute form of a path as given, without resolving links, so that messages
// and GetFilePath name the file the way the user chose it.
std::string FullPath(const char* fileName)
{
    // A null or empty name gives an empty string, which Open reports as ENOENT and which
    // OpenTemporaryBeside and RemoveStaleTemporaries treat as having no target.
    if (fileName == nullptr || *fileName == '\0')
        return std::string();
    std::error_code ec;
    const auto full = std::filesystem::absolute(std::filesystem::path(fileName), ec);
    // When the absolute form cannot be computed, the name is kept as given rather than failing.
    return ec ? std::string(fileName) : full.string();
}

const char* BuiltInCauseText(int cause)
{
    switch (cause)
    {
    case CFileException::none:
        return "No error occurred while accessing %1.";
    case CFileException::fileNotFound:
        return "%1 was not found.";
    case CFileException::badPath:
        return "%1 contains an invalid path.";
    case CFileException::tooManyOpenFiles:
        return "%1 could not be opened because there are too many open files.";
    case CFileException::accessDenied:
        return "Access to %1 was denied.";
    case CFileException::invalidFile:
        return "An invalid file handle was associated with %1.";
    case CFileException::removeCurrentDir:
        return "%1 could not be removed because it is the current directory.";
    case CFileException::directoryFull:
        return "%1 could not be created because the directory is full.";
    case CFileException::badSeek:
        return "Seek failed on %1.";
    case CFileException::hardIO:
        return "A hardware I/O error was reported while accessing %1.";
    case CFileException::sharingViolation:
        return "A sharing violation occurred while accessing %1.";
    case CFileException::lockViolation:
        return "A locking violation occurred while accessing %1.";
    case CFileException::diskFull:
        return "Disk full while accessing %1.";
    case CFileException::endOfFile:
        return "An attempt was made to access %1 past its end.";
    default:
        return "An unexpected error occurred while accessing %1.";
    }
}

// The texts are the string table's (ids 61824 on, one per cause, and
// 2968 for a file without a name) in the language the program runs in; the
// built-in English ones stand in while no resource set is loaded.
std::string CauseText(int cause)
{
    std::string text;
    // A resource text is used only if it contains "%1", because GetErrorMessage replaces that
    // marker without checking; negative causes skip the lookup. For example, cause 2
    // (fileNotFound) looks up id 61826.
    if (cause >= 0 && LookupResourceString(61824 + static_cast<UINT>(cause), text) && text.find("%1") != std::string::npos)
        return text;
    return BuiltInCauseText(cause);
}

std::string UnnamedFile()
{
    std::string text;
    return LookupResourceString(2968, text) ? text : std::string("the file");
}

} // namespace

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName != nullptr ? fileName : "")
{
}

int CFileException::OsErrorToException(LONG osError)
{
    // Several errno values collapse into one cause, so EEXIST and EISDIR both report accessDenied;
    // any value not listed becomes genericException.
    switch (osError)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EOVERFLOW:
        return badSeek;
    case EIO:
        return hardIO;
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case ENOLCK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

std::string CFileException::GetErrorMessage() const
{
    std::string text = CauseText(m_cause);
    const std::string name = m_strFileName.IsEmpty() ? UnnamedFile() : m_strFileName.ToStdString();
    // The find always succeeds, since both the resource texts and the built-in texts are required
    // to contain "%1".
    text.replace(text.find("%1"), 2, name);
    // The strerror text is appended only for a real error number: the default -1, and 0 with cause
    // none, give no parenthesised suffix.
    if (m_lOsError > 0 && m_cause != none)
        text += std::string(" (") + std::strerror(m_lOsError) + ")";
    return text;
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName)
{
    throw CFileException(cause, osError, fileName);
}

CFile::CFile(const char* fileName, UINT openFlags)
{
    // Open overwrites this default exception on failure, so the thrown copy carries the real
    // cause, errno and path.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* pError)
{
    // Reopening an open CFile drops the old descriptor without reporting errors.
    if (m_fd >= 0)
        Abort();
    // The path is stored before opening, so a failure names the file even though no descriptor
    // exists.
    m_strFilePath = CString(FullPath(fileName));

    int flags = O_CLOEXEC;
    // The low two bits select the access; the value 3 falls to the read-only default.
    switch (openFlags & 3)
    {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    // modeCreate alone truncates, and with modeNoTruncate it keeps the content. Without
    // modeCreate, a missing file fails with ENOENT.
    if (openFlags & modeCreate)
        flags |= (openFlags & modeNoTruncate) ? O_CREAT : (O_CREAT | O_TRUNC);

    int error = 0;
    if (fileName == nullptr || *fileName == '\0')
        error = ENOENT;
    else
    {
        int fd;
        // An open interrupted by a signal is retried rather than reported.
        do
            fd = ::open(fileName, flags, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            error = errno;
        else
        {
            // A folder opens for reading on Linux; as a file it is refused.
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
            {
                ::close(fd);
                error = EISDIR;
            }
            else
                m_fd = fd;
        }
    }
    if (error != 0)
    {
        // pError receives the mapped cause, the raw errno and the absolute path, e.g. a missing
        // file gives fileNotFound and ENOENT.
        if (pError != nullptr)
        {
            *pError = CFileException(CFileException::OsErrorToException(error), error, m_strFilePath.GetString());
        }
        return FALSE;
    }
    return TRUE;
}

std::string CFile::TemporaryPrefix(const char* targetPath)
{
    // FNV-1a of the file name: the same on every build, so that the next
    // run still recognises the temporaries of a killed one.
    const std::string name = std::filesystem::path(targetPath != nullptr ? targetPath : "").filename().string();
    // Only the last path component is hashed, so equal names in different folders share a prefix;
    // the folder keeps their temporaries apart.
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char prefix[32];
    // The hash is zero-padded to 8 digits, so the prefix is always 13 characters long, which
    // RemoveStaleTemporaries relies on when it checks name lengths.
    std::snprintf(prefix, sizeof prefix, ".~tk%08x.", static_cast<unsigned>(hash));
    return prefix;
}

BOOL CFile::OpenTemporaryBeside(const char* targetPath, CFileException* pError, unsigned mode)
{
    if (m_fd >= 0)
        Abort();
    const std::string target = FullPath(targetPath);
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const std::string prefix = TemporaryPrefix(target.c_str());
    std::random_device device;
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    int error = ENOENT;
    // Up to 100 random names are tried; an empty target skips the loop and reports the initial
    // ENOENT.
    for (int attempt = 0; attempt < 100 && !target.empty(); ++attempt)
    {
        char suffix[32];
        // 24 random bits are printed as 6 zero-padded hex digits, e.g. 0xa3f1 gives "00a3f1.tmp".
        std::snprintf(suffix, sizeof suffix, "%06x.tmp", digits(device));
        const std::string name = (folder / (prefix + suffix)).string();
        // With O_CREAT and O_EXCL an existing name, a link included, fails with EEXIST instead of
        // being opened, so a collision leads to another random name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd >= 0)
        {
            m_fd = fd;
            m_strFilePath = CString(name);
            return TRUE;
        }
        error = errno;
        // Only a name collision or an interrupted call leads to another attempt; any other error
        // ends the loop at once.
        if (error != EEXIST && error != EINTR)
            break;
    }
    // On failure the object and the error both name the target, not the last temporary name tried.
    m_strFilePath = CString(target);
    if (pError != nullptr)
        *pError = CFileException(CFileException::OsErrorToException(error), error, target.c_str());
    return FALSE;
}

void CFile::ThrowOsError(int error) const
{
    // A descriptor of ours that the system calls bad was opened for the other
    // direction: reading a file opened for writing, or the reverse.
    const int cause = error == EBADF && m_fd >= 0 ? CFileException::accessDenied
                                                   : CFileException::OsErrorToException(error);
    AfxThrowFileException(cause, error, m_strFilePath.GetString());
}

void CFile::CheckOpen() const
{
    if (m_fd < 0)
    {
        // An osError of -1 keeps strerror text out of the message.
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFilePath.GetString());
    }
}

UINT CFile::Read(void* buffer, UINT count)
{
    CheckOpen();
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    // read may return fewer bytes than asked for, so it loops; a return of 0 means end of file and
    // yields a short count.
    while (done < count)
    {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    CheckOpen();
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        // A write that accepts nothing is reported as disk full, so the loop cannot spin forever.
        if (n == 0)
            ThrowOsError(ENOSPC);
        done += static_cast<UINT>(n);
    }
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from)
{
    CheckOpen();
    // Any value other than current or end seeks from the beginning.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0)
    {
        AfxThrowFileException(CFileException::badSeek, errno, m_strFilePath.GetString());
    }
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetPosition() const
{
    CheckOpen();
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
    {
        AfxThrowFileException(CFileException::badSeek, errno, m_strFilePath.GetString());
    }
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetLength() const
{
    CheckOpen();
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        ThrowOsError(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t length)
{
    CheckOpen();
    // off_t is signed, so a larger length would turn negative when cast; it is refused as too big.
    if (length > static_cast<std::uint64_t>(INT64_MAX))
        ThrowOsError(EFBIG);
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        ThrowOsError(errno);
}

void CFile::Flush()
{
    CheckOpen();
    // Pipes, terminals and some special files cannot be synchronised; for
    // them there is nothing to force out.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowOsError(errno);
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    // The descriptor is cleared before close, so even when close throws the object counts as
    // closed and the destructor will not close it a second time.
    m_fd = -1;
    // Linux releases the descriptor even when close reports an error (for
    // example a delayed write error on a network file); never retry it.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowOsError(errno);
}

void CFile::Abort()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    // Abort ignores whatever close reports.
    m_fd = -1;
}

CString CFile::GetFileName() const
{
    return CString(std::filesystem::path(m_strFilePath.ToStdString()).filename().string());
}

CString CFile::GetFileTitle() const
{
    return CString(std::filesystem::path(m_strFilePath.ToStdString()).stem().string());
}

void CFile::Rename(const char* oldName, const char* newName)
{
    // On failure the exception names the old name, made absolute.
    if (std::rename(oldName, newName) != 0)
    {
        const int error = errno;
        AfxThrowFileException(CFileException::OsErrorToException(error), error, FullPath(oldName).c_str());
    }
}

void CFile::Remove(const char* fileName)
{
    if (std::remove(fileName) != 0)
    {
        const int error = errno;
        AfxThrowFileException(CFileException::OsErrorToException(error), error, FullPath(fileName).c_str());
    }
}

// ---- saving through a temporary file ----------------------------------------------

std::string CSafeSave::ResolveLinks(const char* path)
{
    std::filesystem::path current(path != nullptr ? path : "");
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops)
    {
        char buffer[PATH_MAX];
        // readlink does not terminate its result; one byte is kept free for the terminator added
        // below.
        const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer - 1);
        if (n < 0)
            return current.string(); // no link (or nothing there): the path itself
        buffer[n] = '\0';
        const std::filesystem::path next(buffer);
        // A relative link is taken from the folder of the link, e.g. /a/b pointing to c gives
        // /a/c.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    // Reached only after 40 links in a row, which is treated as a loop.
    AfxThrowFileException(CFileException::badPath, ELOOP, FullPath(path).c_str());
}

int CSafeSave::RemoveStaleTemporaries(const char* targetPath)
{
    const std::string target = FullPath(targetPath);
    if (target.empty())
        return 0;
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const std::string prefix = CFile::TemporaryPrefix(target.c_str());
    const size_t nameLength = prefix.size() + 6 + 4; // prefix, 6 hex digits, ".tmp"
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        // A name qualifies only if it has the exact length (23 characters), the target's prefix,
        // the ".tmp" ending and only lowercase hex digits between them.
        if (name.size() != nameLength || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0 ||
            name.find_first_not_of("0123456789abcdef", prefix.size()) != name.size() - 4)
            continue;
        const std::string full = it->path().string();
        struct stat before;
        // lstat does not follow links; only regular files owned by the effective user are
        // considered.
        if (::lstat(full.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid())
            continue;
        // O_NONBLOCK keeps the open from blocking on a special file, and O_NOFOLLOW refuses a link
        // put in place after the lstat.
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save under way holds its temporary locked; a killed one has
        // released the lock with its process.
        struct stat opened;
        // Device and inode are compared so that the file unlinked is the one checked and locked,
        // not one put under that name in between.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == before.st_dev &&
            opened.st_ino == before.st_ino && ::unlink(full.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

CSafeSave::CSafeSave(const char* path)
{
    // From here on m_target is where the links lead, and every check, the stale clean-up and the
    // temporary's folder use it.
    m_target = ResolveLinks(path);
    struct stat st;
    if (::stat(m_target.c_str(), &st) == 0)
    {
        if (S_ISDIR(st.st_mode))
            AfxThrowFileException(CFileException::accessDenied, EISDIR, FullPath(m_target.c_str()).c_str());
        // Read-only for everyone is refused for every user, the superuser too.
        if ((st.st_mode & 0222) == 0 || ::access(m_target.c_str(), W_OK) != 0)
            AfxThrowFileException(CFileException::accessDenied, EACCES, FullPath(m_target.c_str()).c_str());
        // The mode, owner and group are kept so that Commit can give them to the replacement.
        m_existed = true;
        m_mode = st.st_mode & 0777;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
    }
    // The count is ignored; temporaries that cannot be removed are simply skipped.
    RemoveStaleTemporaries(m_target.c_str());
    CFileException error;
    // A new file is created with the usual mode (0666 less the umask); one
    // that replaces a file starts private and gets that file's mode on Commit.
    if (!m_file.OpenTemporaryBeside(m_target.c_str(), &error, m_existed ? 0600 : 0666))
        AfxThrowFileException(error.m_cause, error.m_lOsError, FullPath(m_target.c_str()).c_str());
    // The real temporary name is kept for Commit and Discard before the file is relabelled with
    // the user's path.
    m_temporary = m_file.GetFilePath().ToStdString();
    m_file.SetFilePath(FullPath(path).c_str());
    // The lock lives on a descriptor of its own, so that it outlasts the
    // closing of the file until the rename.
    m_lockFd = ::fcntl(m_file.GetHandle(), F_DUPFD_CLOEXEC, 0);
    // flock belongs to the open file description, which the duplicate shares, so the lock holds
    // until m_lockFd is closed. If it cannot be taken, Discard deletes the temporary before the
    // throw.
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
    {
        const int e = errno;
        Discard();
        AfxThrowFileException(CFileException::OsErrorToException(e), e, FullPath(m_target.c_str()).c_str());
    }
}

CSafeSave::~CSafeSave()
{
    Discard();
}

// Discard can run repeatedly: each step checks and clears its own state, so the destructor after a
// successful Commit changes nothing.
void CSafeSave::Discard()
{
    m_file.Abort();
    if (!m_temporary.empty())
    {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    if (m_lockFd >= 0)
    {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

void CSafeSave::Commit()
{
    // Commit after a failed constructor path, a Discard or a previous Commit throws invalidFile.
    if (m_temporary.empty())
        AfxThrowFileException(CFileException::invalidFile, -1, FullPath(m_target.c_str()).c_str());
    const int fd = m_file.GetHandle();
    if (m_existed)
    {
        // Owner and group first: changing them may clear permission bits.
        if (::fchown(fd, m_uid, m_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), m_gid);
        // A failed fchmod throws with the temporary still present, so the destructor removes it
        // and the target is unchanged.
        if (::fchmod(fd, m_mode) != 0)
        {
            const int e = errno;
            AfxThrowFileException(CFileException::OsErrorToException(e), e, FullPath(m_target.c_str()).c_str());
        }
    }
    // The data is forced to disk and the descriptor closed before the rename, so no write is still
    // pending when the temporary takes the target's name.
    m_file.Flush();
    m_file.Close();
    try
    {
        CFile::Rename(m_temporary.c_str(), m_target.c_str());
    }
    catch (const CFileException& e)
    {
        // A failed rename is thrown again naming the user's path instead of the hidden temporary.
        AfxThrowFileException(e.m_cause, e.m_lOsError, m_file.GetFilePath().GetString());
    }
    // The temporary name is cleared only after a successful rename, so a failure still lets the
    // destructor delete the temporary.
    m_temporary.clear();
    ::close(m_lockFd);
    m_lockFd = -1;
}


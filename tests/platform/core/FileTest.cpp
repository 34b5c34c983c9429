/*
 * Tests CFile opening, reading, writing, seeking, naming and error reporting, and CSafeSave, which
 * writes into a temporary file beside the target and replaces the target only on Commit. The
 * FileTest fixture creates a fresh folder with mkdtemp in SetUp and removes it with all its
 * contents in TearDown. The tests count the entries in that folder to prove that no temporary is
 * left behind. The safe-save tests cover symbolic links, read-only targets, kept permissions, long
 * names and temporaries left by a process that died mid-save.
 */
#include "platform/core/File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer receives the
        // name of the created folder.
        std::string pattern = (fs::temp_directory_path() / "trabecon-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    static void WriteText(const std::string& path, const std::string& content)
    {
        // A temporary stream, flushed and closed at the end of the statement, so the file is
        // complete before the next line runs.
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads to end of file; the empty braces make the default end-of-stream iterator.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

TEST_F(FileTest, WritesReadsSeeksAndReportsLengthAndPosition)
{
    const std::string path = PathOf("data.bin");
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    out.Write("0123456789", 10);
    EXPECT_EQ(out.GetPosition(), 10u);
    EXPECT_EQ(out.GetLength(), 10u);
    out.Flush();
    out.Close();
    EXPECT_FALSE(out.IsOpen());

    CFile in(path.c_str(), CFile::modeRead | CFile::typeBinary);
    char buf[16] = {};
    EXPECT_EQ(in.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    // Seek returns the new position counted from the start: 10 - 2 = 8.
    EXPECT_EQ(in.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(in.Read(buf, 16), 2u) << "fewer bytes only at the end";
    EXPECT_EQ(std::string(buf, 2), "89");
    // At end of file Read returns 0 instead of throwing.
    EXPECT_EQ(in.Read(buf, 16), 0u);
    EXPECT_EQ(in.Seek(3, CFile::begin), 3u);
    EXPECT_EQ(in.Seek(2, CFile::current), 5u);
    in.SeekToBegin();
    EXPECT_EQ(in.GetPosition(), 0u);
    EXPECT_EQ(in.SeekToEnd(), 10u);
    // 11 bytes back from the end of a 10-byte file would lie before the start, which is refused.
    EXPECT_THROW(in.Seek(-11, CFile::end), CFileException);
}

TEST_F(FileTest, CreateTruncatesUnlessToldNotTo)
{
    const std::string path = PathOf("keep.bin");
    WriteText(path, "old content");
    {
        // modeNoTruncate with modeCreate opens the existing 11 bytes of "old content" as they are.
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(f.GetLength(), 11u);
        // Cuts the file down to its first three bytes, "old".
        f.SetLength(3);
    }
    EXPECT_EQ(ReadText(path), "old");
    {
        // Without modeNoTruncate, modeCreate empties an existing file.
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        EXPECT_EQ(f.GetLength(), 0u);
    }
    EXPECT_EQ(ReadText(path), "");
}

TEST_F(FileTest, PathNameAndTitle)
{
    const std::string path = PathOf("frame.tkf");
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(f.GetFilePath(), path);
    EXPECT_EQ(f.GetFileName(), "frame.tkf");
    // The title is the file name without its extension.
    EXPECT_EQ(f.GetFileTitle(), "frame");

    // A relative name is reported as the full path.
    const fs::path previous = fs::current_path();
    // The working folder is switched only for the open and restored at once, so later code sees
    // the usual folder.
    fs::current_path(m_dir);
    CFile g("frame.tkf", CFile::modeRead);
    fs::current_path(previous);
    EXPECT_EQ(g.GetFilePath(), path);
}

TEST_F(FileTest, FailedOpenReportsCauseErrorAndFullPath)
{
    struct Case
    {
        std::string path;
        UINT flags;
        int cause;
        int osError;
    };
    WriteText(PathOf("plain"), "x");
    // Each case pairs a path with the expected cause and errno: a missing file, a missing parent
    // folder, a path through a plain file, a folder opened as a file, and an empty name.
    const Case cases[] = {
        {PathOf("missing.tkf"), CFile::modeRead, CFileException::fileNotFound, ENOENT},
        {PathOf("no-folder/new.tkf"), CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound, ENOENT},
        {PathOf("plain/below"), CFile::modeRead, CFileException::badPath, ENOTDIR},
        {m_dir.string(), CFile::modeRead, CFileException::accessDenied, EISDIR},
        {"", CFile::modeRead, CFileException::fileNotFound, ENOENT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        CFile f;
        CFileException error;
        // With an exception object passed in, Open reports failure by returning false and fills in
        // that object instead of throwing.
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error));
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_lOsError, c.osError);
        EXPECT_EQ(error.m_strFileName, c.path);
    }

    try
    {
        // The constructor throws where Open with an exception pointer returns false.
        CFile f(PathOf("missing.tkf").c_str(), CFile::modeRead);
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        // The message must contain the full path of the file.
        EXPECT_NE(e.GetErrorMessage().find(PathOf("missing.tkf")), std::string::npos) << e.GetErrorMessage();
    }
}

TEST_F(FileTest, WrongDirectionAndClosedFileThrow)
{
    const std::string path = PathOf("dir.bin");
    WriteText(path, "abc");
    char buf[4];
    CFile reading(path.c_str(), CFile::modeRead);
    try
    {
        // Writing to a file opened for reading is reported as accessDenied, naming the file.
        reading.Write("x", 1);
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_EQ(e.m_strFileName, path);
    }
    CFile writing(path.c_str(), CFile::modeWrite);
    EXPECT_THROW(writing.Read(buf, 1), CFileException);

    reading.Close();
    try
    {
        // Any read after Close is reported as invalidFile.
        reading.Read(buf, 1);
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
}

TEST_F(FileTest, FullDiskIsReportedByWrite)
{
    // /dev/full accepts the open and fails writes with ENOSPC.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile f("/dev/full", CFile::modeWrite);
    try
    {
        // The failure must come out of Write itself, not later from Flush or Close.
        f.Write("data", 4);
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        EXPECT_EQ(e.m_lOsError, ENOSPC);
        EXPECT_EQ(e.m_strFileName, "/dev/full");
    }
}

TEST_F(FileTest, TemporaryFileReplacesTargetOnlyWhenRenamed)
{
    const std::string target = PathOf("frame.tkf");
    WriteText(target, "old");

    CFile temp;
    // The temporary is created in the target's own folder, so the rename below stays within one
    // folder.
    ASSERT_TRUE(temp.OpenTemporaryBeside(target.c_str()));
    const std::string tempPath = temp.GetFilePath().ToStdString();
    EXPECT_EQ(fs::path(tempPath).parent_path(), m_dir);
    EXPECT_NE(tempPath, target);
    CFile other;
    // Two temporaries for the same target get distinct names; the second is closed with Abort and
    // deleted so only temp remains.
    ASSERT_TRUE(other.OpenTemporaryBeside(target.c_str()));
    EXPECT_NE(other.GetFilePath(), temp.GetFilePath());
    other.Abort();
    CFile::Remove(other.GetFilePath());

    temp.Write("new", 3);
    temp.Flush();
    temp.Close();
    EXPECT_EQ(ReadText(target), "old") << "the target is untouched until the rename";
    // The rename replaces the target with the temporary's content in one step and the temporary's
    // name disappears.
    CFile::Rename(tempPath.c_str(), target.c_str());
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_FALSE(fs::exists(tempPath));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

    CFileException error;
    // Creating a temporary in a missing folder fails like any open there.
    EXPECT_FALSE(temp.OpenTemporaryBeside(PathOf("no-folder/x.tkf").c_str(), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile::Remove(PathOf("missing").c_str()), CFileException);
    EXPECT_THROW(CFile::Rename(PathOf("missing").c_str(), target.c_str()), CFileException);
}


// ---- saving through a temporary file ----------------------------------------------

unsigned ModeOf(const std::string& path)
{
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Keeps only the permission, setuid, setgid and sticky bits, dropping the file-type bits of
    // st_mode.
    return st.st_mode & 07777;
}

void SaveText(const std::string& path, const std::string& content)
{
    // The temporary is made when CSafeSave is constructed; Commit puts it in the target's place.
    CSafeSave save(path.c_str());
    save.GetFile().Write(content.data(), static_cast<UINT>(content.size()));
    save.Commit();
}

size_t EntriesIn(const fs::path& dir)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST_F(FileTest, SafeSaveReplacesTheTargetOnlyOnCommit)
{
    const std::string target = PathOf("frame.tkf");
    WriteText(target, "old");
    {
        // Destroying CSafeSave without Commit deletes the temporary and leaves the target as it
        // was.
        CSafeSave save(target.c_str());
        save.GetFile().Write("new", 3);
        EXPECT_EQ(EntriesIn(m_dir), 2u) << "the temporary lies beside the target";
        // Left without Commit, as when writing fails.
    }
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(EntriesIn(m_dir), 1u) << "the temporary is gone";

    SaveText(target, "new");
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(EntriesIn(m_dir), 1u);
}

TEST_F(FileTest, SafeSaveFileReportsTheTargetNotItsTemporary)
{
    fs::create_directory(m_dir / "real");
    // A relative link to a file that does not exist yet.
    fs::create_symlink("real/frame.tkf", m_dir / "link.tkf");
    const std::pair<const char*, std::string> cases[] = {{"frame.tkf", PathOf("frame.tkf")},
                                                         {"link.tkf", PathOf("link.tkf")}};
    for (const auto& [name, target] : cases)
    {
        CSafeSave save(PathOf(name).c_str());
        // The reported path is the one given, link included, not the temporary's path nor the
        // link's destination.
        EXPECT_EQ(save.GetFile().GetFilePath(), CString(target.c_str())) << name;
        // A failure of the open file names the target.
        try
        {
            // A seek before the start always fails, which makes the open temporary throw.
            save.GetFile().Seek(-1, CFile::begin);
            ADD_FAILURE() << "a seek before the start succeeded";
        }
        catch (const CFileException& e)
        {
            EXPECT_EQ(e.m_strFileName, CString(target.c_str())) << name;
        }
    }
}

TEST_F(FileTest, SafeSaveRefusesAReadOnlyFileAndLeavesItAsItWas)
{
    // Modes in which the owner has no write permission. Replacing a file by rename needs only
    // write access to its folder, so the refusal must come from the target's own mode.
    for (const unsigned mode : {0444u, 0400u, 0440u})
    {
        const std::string target = PathOf("locked.tkf");
        WriteText(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        try
        {
            SaveText(target, "new");
            ADD_FAILURE() << "a file of mode " << std::oct << mode << " was overwritten";
        }
        catch (const CFileException& e)
        {
            EXPECT_EQ(e.m_cause, CFileException::accessDenied);
            EXPECT_EQ(e.m_strFileName, target);
            EXPECT_NE(e.GetErrorMessage().find("locked.tkf"), std::string::npos) << e.GetErrorMessage();
        }
        EXPECT_EQ(ReadText(target), "old");
        EXPECT_EQ(ModeOf(target), mode);
        // No temporary is left beside the refused target.
        EXPECT_EQ(EntriesIn(m_dir), 1u);
        fs::remove(target);
    }
}

TEST_F(FileTest, SafeSaveWritesThroughSymbolicLinks)
{
    fs::create_directory(m_dir / "real");
    const std::string real = PathOf("real/frame.tkf");
    WriteText(real, "old");
    // An absolute link, a relative one into another folder, and a link to a link.
    fs::create_symlink(real, m_dir / "absolute.tkf");
    fs::create_symlink("real/frame.tkf", m_dir / "relative.tkf");
    fs::create_symlink("absolute.tkf", m_dir / "chained.tkf");
    for (const char* link : {"absolute.tkf", "relative.tkf", "chained.tkf"})
    {
        const std::string content = std::string("via ") + link;
        // Each save writes into the file the link leads to; the links stay links and the real
        // folder gains no temporary.
        SaveText(PathOf(link), content);
        EXPECT_TRUE(fs::is_symlink(m_dir / link)) << link;
        EXPECT_EQ(ReadText(real), content) << link;
        EXPECT_EQ(EntriesIn(m_dir / "real"), 1u) << link;
    }
    // The chained link resolves first to absolute.tkf and then to the real file.
    EXPECT_EQ(CSafeSave::ResolveLinks(PathOf("chained.tkf").c_str()), real);

    // A link to a file that does not exist yet creates it where the link points.
    fs::create_symlink("real/new.tkf", m_dir / "dangling.tkf");
    // The link stays and new.tkf appears in the real folder.
    SaveText(PathOf("dangling.tkf"), "created");
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.tkf"));
    EXPECT_EQ(ReadText(PathOf("real/new.tkf")), "created");

    // A loop of links is a bad path, not an endless walk.
    fs::create_symlink("loop-b.tkf", m_dir / "loop-a.tkf");
    fs::create_symlink("loop-a.tkf", m_dir / "loop-b.tkf");
    try
    {
        // Resolving must stop and fail with badPath instead of following the loop.
        SaveText(PathOf("loop-a.tkf"), "x");
        ADD_FAILURE() << "a loop of links was saved";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::badPath);
    }
}

TEST_F(FileTest, SafeSaveKeepsThePermissionsOfTheReplacedFile)
{
    // Modes with group, other and execute bits must all survive the replacement.
    for (const unsigned mode : {0600u, 0640u, 0644u, 0660u, 0755u})
    {
        const std::string target = PathOf("kept.tkf");
        WriteText(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        SaveText(target, "new");
        EXPECT_EQ(ReadText(target), "new");
        EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
        fs::remove(target);
    }

    // A new file gets 0666 less the umask, as any newly created file.
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)})
    {
        // umask returns the previous mask, which is put back straight after the save.
        const mode_t previous = ::umask(mask);
        const std::string target = PathOf("fresh.tkf");
        SaveText(target, "new");
        ::umask(previous);
        // Mask 022 gives 0666 & ~022 = 0644, mask 077 gives 0600, and mask 002 gives 0664.
        EXPECT_EQ(ModeOf(target), 0666u & ~static_cast<unsigned>(mask)) << std::oct << mask;
        fs::remove(target);
    }
}

TEST_F(FileTest, SafeSaveTakesTheLongestNameTheFolderAllows)
{
    // A name of at most 255 bytes is a common file-system limit, so at 254 and 255 a temporary
    // whose name appended to the target's would not fit.
    for (const size_t length : {size_t(200), size_t(254), size_t(255)})
    {
        // length - 4 letters plus ".tkf" gives names of exactly 200, 254 and 255 characters.
        const std::string name = std::string(length - 4, 'n') + ".tkf";
        const std::string target = PathOf(name.c_str());
        WriteText(target, "old");
        SaveText(target, "new");
        EXPECT_EQ(ReadText(target), "new") << length;
        EXPECT_EQ(EntriesIn(m_dir), 1u) << length;
        fs::remove(target);
    }
}

TEST_F(FileTest, StaleTemporariesOfAKilledSaveGoAtTheNextSave)
{
    const std::string target = PathOf("frame.tkf");
    WriteText(target, "old");

    // A save that dies while writing: the child process never commits and
    // runs no destructor.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Allocated with new and never deleted, and _exit runs no destructors, so the temporary
        // stays as a crash would leave it.
        CSafeSave* save = new CSafeSave(target.c_str());
        save->GetFile().Write("half", 4);
        ::_exit(0);
    }
    int status = 0;
    // Waits for the child so its temporary is certainly there before counting.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(EntriesIn(m_dir), 2u) << "the killed save left its temporary";
    EXPECT_EQ(ReadText(target), "old");

    // The prefix with which every temporary name for this target starts.
    const std::string prefix = CFile::TemporaryPrefix(target.c_str());
    // The 10 extra characters cover a six-character tag such as "0000aa" plus ".tmp".
    EXPECT_LE(prefix.size() + 10, 24u) << "temporary names stay short";
    // Files that are not certainly stale temporaries of this target stay: a
    // temporary that a running save holds locked, one of another document,
    // names of another shape, and a link that has the right name.
    const std::string locked = PathOf((prefix + "0000aa.tmp").c_str());
    WriteText(locked, "busy");
    const int lockFd = ::open(locked.c_str(), O_RDONLY);
    ASSERT_GE(lockFd, 0);
    // An exclusive flock marks the file as held by a save still running.
    ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
    const std::string otherDocument = PathOf((CFile::TemporaryPrefix("other.tkf") + "0000bb.tmp").c_str());
    WriteText(otherDocument, "other");
    const std::string otherShape = PathOf((prefix + "0000cc.tmp.keep").c_str());
    WriteText(otherShape, "keep");
    const std::string upperCase = PathOf((prefix + "0000DD.tmp").c_str());
    WriteText(upperCase, "keep");
    const std::string link = PathOf((prefix + "0000ee.tmp").c_str());
    fs::create_symlink(target, link);

    // This save removes only the temporary of the killed child.
    SaveText(target, "new");
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_TRUE(fs::exists(locked));
    EXPECT_TRUE(fs::exists(otherDocument));
    EXPECT_TRUE(fs::exists(otherShape));
    EXPECT_TRUE(fs::exists(upperCase));
    EXPECT_TRUE(fs::is_symlink(link));
    // The target plus the five files kept above make 6.
    EXPECT_EQ(EntriesIn(m_dir), 6u) << "only the killed save's temporary went";

    ::close(lockFd);
    // Once the lock is released the same file counts as stale, and the call reports one file
    // removed.
    EXPECT_EQ(CSafeSave::RemoveStaleTemporaries(target.c_str()), 1) << "unlocked, it is stale";
    EXPECT_FALSE(fs::exists(locked));
}

} // namespace

#include "platform/core/File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "trabecon-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    static void WriteText(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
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
    EXPECT_EQ(in.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(in.Read(buf, 16), 2u) << "fewer bytes only at the end";
    EXPECT_EQ(std::string(buf, 2), "89");
    EXPECT_EQ(in.Read(buf, 16), 0u);
    EXPECT_EQ(in.Seek(3, CFile::begin), 3u);
    EXPECT_EQ(in.Seek(2, CFile::current), 5u);
    in.SeekToBegin();
    EXPECT_EQ(in.GetPosition(), 0u);
    EXPECT_EQ(in.SeekToEnd(), 10u);
    EXPECT_THROW(in.Seek(-11, CFile::end), CFileException);
}

TEST_F(FileTest, CreateTruncatesUnlessToldNotTo)
{
    const std::string path = PathOf("keep.bin");
    WriteText(path, "old content");
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(f.GetLength(), 11u);
        f.SetLength(3);
    }
    EXPECT_EQ(ReadText(path), "old");
    {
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
    EXPECT_EQ(f.GetFileTitle(), "frame");

    // A relative name is reported as the full path.
    const fs::path previous = fs::current_path();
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
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error));
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_lOsError, c.osError);
        EXPECT_EQ(error.m_strFileName, c.path);
    }

    try
    {
        CFile f(PathOf("missing.tkf").c_str(), CFile::modeRead);
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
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
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile f("/dev/full", CFile::modeWrite);
    try
    {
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
    ASSERT_TRUE(temp.OpenTemporaryBeside(target.c_str()));
    const std::string tempPath = temp.GetFilePath().ToStdString();
    EXPECT_EQ(fs::path(tempPath).parent_path(), m_dir);
    EXPECT_NE(tempPath, target);
    CFile other;
    ASSERT_TRUE(other.OpenTemporaryBeside(target.c_str()));
    EXPECT_NE(other.GetFilePath(), temp.GetFilePath());
    other.Abort();
    CFile::Remove(other.GetFilePath());

    temp.Write("new", 3);
    temp.Flush();
    temp.Close();
    EXPECT_EQ(ReadText(target), "old") << "the target is untouched until the rename";
    CFile::Rename(tempPath.c_str(), target.c_str());
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_FALSE(fs::exists(tempPath));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

    CFileException error;
    EXPECT_FALSE(temp.OpenTemporaryBeside(PathOf("no-folder/x.tkf").c_str(), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile::Remove(PathOf("missing").c_str()), CFileException);
    EXPECT_THROW(CFile::Rename(PathOf("missing").c_str(), target.c_str()), CFileException);
}

} // namespace

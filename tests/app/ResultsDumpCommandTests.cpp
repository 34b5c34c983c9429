// The view's command that writes the text dump of what it shows.

#include "AppTestSupport.h"
#include "app/ResultsDump.h"
#include "app/TKGrView.h"
#include "design/din18800/Din18800Design.h"
#include "design/oenb4700/OENB4200Design.h"
#include "platform/core/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes, so line endings stay as written; a file that cannot be opened gives
// an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test shows the cantilever document's structure in a view, answers the command's dialogs
// through the scripted UI services and writes into a folder named after the process id, which is
// removed after the test.
class DumpCommandTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    CTKGrView view;
    CScriptedUiServices ui;
    std::unique_ptr<CUiServicesScope> scope;
    fs::path folder;
    fs::path settings;

    void SetUp() override
    {
        // The scope is installed before anything else in SetUp, so that file dialogs and messages
        // from the later steps go to `ui`.
        scope = std::make_unique<CUiServicesScope>(ui);
        // The dump remembers its folder in the user's settings: each test keeps
        // its own, so tests running side by side do not read each other's.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        settings = fs::path(TRABECON_TEST_CONFIG_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        fs::remove_all(settings);
        fs::create_directories(settings);
        // The last argument 1 overwrites any earlier value; TearDown points the variable back at
        // the shared test folder.
        setenv("TRABECON_CONFIG_DIR", settings.c_str(), 1);
        folder = fs::temp_directory_path() / ("trabecon_dump_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The document's file name becomes the first line of the dump's heading.
        d.doc.SetPathName((folder / "Rahmen.tkf").string().c_str());
        view.SetDocument(&d.doc);
        view.ShowSystem(&d.sys, true);
        // A fixed clock makes the time line of the heading the same on every call, so two dumps of
        // one document can be compared byte for byte.
        SetDumpClock([] { return SDumpTime{3, 4, 2026, 9, 5, 7}; });
    }
    void TearDown() override
    {
        // Clears the fixed clock so it does not carry into later tests.
        SetDumpClock({});
        fs::remove_all(folder);
        setenv("TRABECON_CONFIG_DIR", TRABECON_TEST_CONFIG_DIR, 1);
        fs::remove_all(settings);
    }
    // Counts the messages that contain `text` anywhere; a message holding it twice still counts
    // once.
    int CountMessages(const char* text) const
    {
        int n = 0;
        for (const auto& m : ui.GetMessages())
            n += m.text.ToStdString().find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DumpCommandTest, SameClockGivesByteIdenticalFiles)
{
    const fs::path a = folder / "a.txt", b = folder / "b.txt";
    // The answers are queued before each command: first the file name, then OK for the message box
    // that follows.
    ui.AnswerSaveFile(a.string().c_str());
    ui.AnswerMessageBox(IDOK);
    ASSERT_TRUE(view.OnCommand(TKGrCmd::WriteResultsToFile, 0));
    ui.AnswerSaveFile(b.string().c_str());
    ui.AnswerMessageBox(IDOK);
    ASSERT_TRUE(view.OnCommand(TKGrCmd::WriteResultsToFile, 0));

    const std::string text = ReadFile(a);
    EXPECT_EQ(text, ReadFile(b));
    // rfind with position 0 tests for a prefix: the file name, the time line ending in a colon,
    // two empty lines, then a row of asterisks.
    EXPECT_EQ(text.rfind("Rahmen.tkf\n3.4.2026 9:5:7:\n\n\n********************\n", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("systemergebnisse"), std::string::npos);
    EXPECT_EQ(CountMessages("Write in file finished"), 2);
    // The second dialog starts in the folder of the first file.
    ASSERT_EQ(ui.GetFileRequests().size(), 2u);
    // The first write stores its folder in this test's settings, and the second dialog opens
    // there.
    EXPECT_EQ(fs::path(ui.GetFileRequests()[1].request.initialPath.ToStdString()).parent_path(), folder);
}

TEST_F(DumpCommandTest, UnwritableFileReportsItsNameAndNoFinishedMessage)
{
    // Opening fails because the parent folder is missing, and the error message has to name the
    // full path.
    const fs::path target = folder / "missing" / "dump.txt"; // the folder does not exist
    ui.AnswerSaveFile(target.string().c_str());
    ui.AnswerMessageBox(IDOK);
    view.OnCommand(TKGrCmd::WriteResultsToFile, 0);
    EXPECT_EQ(CountMessages(target.string().c_str()), 1);
    EXPECT_EQ(CountMessages("Write in file finished"), 0);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DumpCommandTest, CancelledDialogWritesNothing)
{
    // A cancelled dialog gives no messages at all, neither an error nor the finished message.
    ui.CancelSaveFile();
    view.OnCommand(TKGrCmd::WriteResultsToFile, 0);
    EXPECT_TRUE(ui.GetMessages().empty());
}

TEST_F(DumpCommandTest, LoadCaseContentWritesTheLoadCaseDump)
{
    // With load case 0 of group 0 on show, the command writes the load case dump instead of the
    // structure dump.
    view.ShowLoadCase(&d.sys, 0, 0, true);
    const fs::path a = folder / "lc.txt";
    ui.AnswerSaveFile(a.string().c_str());
    ui.AnswerMessageBox(IDOK);
    view.OnCommand(TKGrCmd::WriteResultsToFile, 0);
    EXPECT_NE(ReadFile(a).find("\n\n** LC: "), std::string::npos) << ReadFile(a).substr(0, 200);
}

TEST(DumpHeading, WindowsCodePageTitle)
{
    std::ostringstream os;
    // The title is given in UTF-8 and written in a single-byte code page: a letter that page has
    // becomes one byte, and one it lacks becomes '?'.
    WriteDumpHeading(os, CString("Tr\xC3\xA4ger \xE5\xB8\xA7"), SDumpTime{13, 12, 2026, 16, 5, 0});
    EXPECT_EQ(os.str(), "Tr\xE4ger ?\n13.12.2026 16:5:0:\n\n");
}

TEST_F(DumpCommandTest, AValueThatRoundsToZeroIsDumpedWithoutItsSign)
{
    const fs::path a = folder / "zero.txt";
    std::string error;
    // The file is written directly through a writer callback, without the view's command; on
    // failure the error text comes back in `error`.
    ASSERT_TRUE(WriteDumpFile(a.string(), "t", SDumpTime{}, [](std::ostream& os) {
        os << "AlphaY=" << -0.0 << "\xB0, " << std::fixed << std::setprecision(3) << -0.0001 << " " << -0.25 << "\n";
    }, &error)) << error;
    // -0.0 prints as 0, and -0.0001 at three decimals prints as 0.000, while -0.25 keeps its sign.
    EXPECT_EQ(ReadFile(a).substr(ReadFile(a).find("AlphaY")), "AlphaY=0\xB0, 0.000 -0.250\n");
}

TEST_F(DumpCommandTest, DesignModeAddsTheDin18800MemberResults)
{
    view.ShowLoadCase(&d.sys, 0, 0, true);
    // The designs are registered first so that the load case can create a DIN 18800 design for
    // member 0.
    RegisterDin18800Design(); // as the program does at start-up
    RegisterOENB4200Design();
    d.LoadCase(0, 0)->GetDin18800MPropAuto(0); // the member carries a DIN 18800 design
    *view.GetEditModePtr() = CTKGrView::modeDesign;
    const fs::path a = folder / "design.txt";
    ui.AnswerSaveFile(a.string().c_str());
    ui.AnswerMessageBox(IDOK);
    view.OnCommand(TKGrCmd::WriteResultsToFile, 0);
    const std::string text = ReadFile(a);
    const std::size_t at = text.find("lastfallergebnisse Knick");
    ASSERT_NE(at, std::string::npos);
    // The member result follows the load case's results: a design or its status lines.
    const std::size_t member = text.find("\nStabNr.: 0\n", at);
    ASSERT_NE(member, std::string::npos) << text.substr(at);
    const std::string rest = text.substr(member);
    EXPECT_TRUE(rest.find("GRENZSPANNUNGEN:") != std::string::npos ||
                rest.find("BEMESSUNGSERGEBNISSE") != std::string::npos ||
                rest.find("QUERSCHNITT NICHT DEFINIERT") != std::string::npos)
        << rest.substr(0, 300);
}

// File > "Write results to file" with the structure shown, on a document
// holding a member whose stiffness cannot be formed: the file is written
// whole, with a line for that member, and the command ends as usual.
TEST_F(DumpCommandTest, StructureWithInvalidMemberIsWrittenWhole)
{
    // In each case the member's stiffness cannot be formed: the tip moved onto the root gives
    // length 0, or the area is 0, or Iy is hugely negative.
    const struct
    {
        const char* name;
        double tipX;
        double area;
        double iy;
    } cases[] = {
        {"length 0", 0.0, 5.38e-3, CantileverDocument::kI},
        {"area 0", CantileverDocument::kLength, 0.0, CantileverDocument::kI},
        {"Iy -1.2e304", CantileverDocument::kLength, 5.38e-3, -1.2e304},
    };
    for (const auto& c : cases)
    {
        // A fresh document for each case, so that one case's broken section or moved tip does not
        // carry into the next.
        CantileverDocument bad;
        bad.doc.SetPathName((folder / "Rahmen.tkf").string().c_str());
        bad.tip->SetX(c.tipX);
        // The member's section, after the document's default one.
        CCrossSection* section = bad.sys.GetCrossSectionAt(int(bad.sys.GetCrossSectionCount()) - 1);
        section->SetA(c.area);
        section->SetIy(c.iy);
        CTKGrView badView;
        badView.SetDocument(&bad.doc);
        badView.ShowSystem(&bad.sys, true);
        const fs::path file = folder / "bad.txt";
        // Taking the count first lets the test demand exactly one new message per case, the
        // finished message, and no error.
        const size_t before = ui.GetMessages().size();
        ui.AnswerSaveFile(file.string().c_str());
        ui.AnswerMessageBox(IDOK);
        bool written = false;
        ASSERT_NO_THROW(written = badView.OnCommand(TKGrCmd::WriteResultsToFile, 0)) << c.name;
        EXPECT_TRUE(written) << c.name;
        const std::string text = ReadFile(file);
        EXPECT_NE(text.find("Steifigkeitsmatrizen nicht berechenbar"), std::string::npos) << c.name;
        EXPECT_NE(text.find("TrafoMatrix:\n"), std::string::npos) << c.name;
        EXPECT_NE(text.find("systemergebnisse"), std::string::npos) << c.name;
        ASSERT_EQ(ui.GetMessages().size(), before + 1) << c.name;
        EXPECT_EQ(ui.GetMessages().back().text.ToStdString(), "Write in file finished") << c.name;
    }
}

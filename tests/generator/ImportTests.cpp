/*
 * Tests of the text import into the generator. A fixture writes each case to a CSV named after its
 * test and passes it to ImportTextFile. The cases cover the Nodes, Members, CrossSection and
 * Rotate sections; spaces or semicolons as separators; decimal commas, CRLF line ends and a
 * leading byte order mark; the one-based numbers in the file that become zero-based records; the
 * exact message of each refusal; and that a new import replaces what the generator held before.
 */
#include "generator/SystemGenerator.h"

#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Each test gets a fresh generator and an empty message. Import writes the file first and then
// parses it.
class GeneratorImport : public testing::Test
{
protected:
    void SetUp() override
    {
        // TRABECON_TEST_CONFIG_DIR comes from the build. The files go into an "import" folder
        // beside it, and create_directories does nothing if that folder already exists.
        m_dir = std::filesystem::path(TRABECON_TEST_CONFIG_DIR).parent_path() / "import";
        std::filesystem::create_directories(m_dir);
    }

    // Writes the file and imports it; the message of a failure in m_message.
    bool Import(const std::string& content)
    {
        // CTest runs the tests of this fixture side by side: each its own file.
        const std::filesystem::path path =
            m_dir / (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".csv");
        {
            // Binary mode writes the "\r\n" bytes as given. Truncation matters because a test that
            // imports several times rewrites the same file.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << content;
        }
        // Clearing the message keeps an earlier call's text from satisfying a later check.
        m_message = CString();
        return m_gen.ImportTextFile(CString(path.string().c_str()), m_message);
    }

    std::filesystem::path m_dir;
    CSystemGenerator m_gen;
    CString m_message;
};
} // namespace

TEST_F(GeneratorImport, SimpleStructure)
{
    // The file numbers nodes from 1, so "1 2" becomes nStart 0 and nEnd 1. A member line without
    // section numbers gets section 0 and material 0.
    ASSERT_TRUE(Import("Nodes 2\n0 0\n10 0\nMembers 1\n1 2\n"));
    ASSERT_EQ(m_gen.GetNodes().GetSize(), 2);
    EXPECT_EQ(m_gen.GetNodes()[1].pt, CdPoint(10, 0));
    ASSERT_EQ(m_gen.GetMembers().GetSize(), 1);
    EXPECT_EQ(m_gen.GetMembers()[0].nStart, 0);
    EXPECT_EQ(m_gen.GetMembers()[0].nEnd, 1);
    EXPECT_EQ(m_gen.GetMembers()[0].nStartCS, 0);
    EXPECT_EQ(m_gen.GetMembers()[0].nMaterial, 0);
    EXPECT_EQ(m_gen.GetSupports().GetSize(), 0);
}

TEST_F(GeneratorImport, SemicolonsCommasCrLfAndByteOrderMark)
{
    // Semicolons separate fields and commas are decimal marks, so "4,5;0" reads as (4.5, 0).
    ASSERT_TRUE(Import("\xEF\xBB\xBFNodes;3\r\n0;0\r\n4,5;0\r\n2,5;-3\r\nMembers;1\r\n1;3\r\n"));
    EXPECT_EQ(m_gen.GetNodes()[2].pt, CdPoint(2.5, -3));
    EXPECT_EQ(m_gen.GetNodes()[1].pt, CdPoint(4.5, 0));
}

TEST_F(GeneratorImport, NodesOnly)
{
    // A file may end without a newline and without a Members section.
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 1"));
    EXPECT_EQ(m_gen.GetNodes().GetSize(), 2);
    EXPECT_EQ(m_gen.GetMembers().GetSize(), 0);
}

TEST_F(GeneratorImport, RotateTurnsByAnyNonZeroAngle)
{
    // Rotate 90 turns (1, 0) into (0, -1), and -90 turns it into (0, 1). Each call replaces the
    // nodes of the previous import.
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2\nRotate 90\n"));
    EXPECT_NEAR(m_gen.GetNodes()[1].pt.x, 0.0, 1e-12);
    EXPECT_NEAR(m_gen.GetNodes()[1].pt.y, -1.0, 1e-12);
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2\nRotate -90\n"));
    EXPECT_NEAR(m_gen.GetNodes()[1].pt.x, 0.0, 1e-12);
    EXPECT_NEAR(m_gen.GetNodes()[1].pt.y, 1.0, 1e-12);
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2\nRotate 0\n"));
    EXPECT_EQ(m_gen.GetNodes()[1].pt, CdPoint(1, 0));
}

TEST_F(GeneratorImport, CrossSectionsAndPlacement)
{
    ASSERT_TRUE(
        Import("Nodes;3\n0;0\n4,5;0\n4,5;-3\nMembers;2\n1;2\n2;3;1;2\nCrossSection;2\n0,0054;8,36E-05\n"
               "0.0149 0.000252\nRotate 90\n"));
    ASSERT_EQ(m_gen.GetCrossSections().GetSize(), 2);
    EXPECT_DOUBLE_EQ(m_gen.GetCrossSections()[0].A, 0.0054);
    EXPECT_DOUBLE_EQ(m_gen.GetCrossSections()[0].Iy, 8.36e-5);
    EXPECT_DOUBLE_EQ(m_gen.GetCrossSections()[1].Iy, 0.000252);
    // Rotate after the cross-section lines has no effect.
    EXPECT_EQ(m_gen.GetNodes()[1].pt, CdPoint(4.5, 0)); // "Rotate" after the sections is not read

    CSystem system;
    ASSERT_TRUE(m_gen.TransferToSystem(system, CdPoint(0, 0), false));
    // The system holds three sections, and the two imported ones sit at indices 1 and 2. A member
    // line without numbers and a file section number of 1 both map to the first imported section.
    ASSERT_EQ(system.GetCrossSectionCount(), 3u);
    const CCrossSection* first = system.GetCrossSectionAt(1);
    const CCrossSection* second = system.GetCrossSectionAt(2);
    EXPECT_EQ(first->GetProfileClass(), CString("EigenDef"));
    EXPECT_EQ(system.GetMemberAt(0)->GetStartCrossSection(), first);
    EXPECT_EQ(system.GetMemberAt(0)->GetEndCrossSection(), first);
    EXPECT_EQ(system.GetMemberAt(1)->GetStartCrossSection(), first);
    EXPECT_EQ(system.GetMemberAt(1)->GetEndCrossSection(), second);
}

TEST_F(GeneratorImport, OneSectionNumberOnlyGivesTheFirst)
{
    // A lone third number is not taken as a section: both ends stay at the first section.
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2 3\n"));
    EXPECT_EQ(m_gen.GetMembers()[0].nStartCS, 0);
    EXPECT_EQ(m_gen.GetMembers()[0].nEndCS, 0);
}

TEST_F(GeneratorImport, SectionThatDoesNotExistIsRefusedAtPlacement)
{
    // Section 4 is accepted at import. TransferToSystem then refuses the member and places nothing
    // at all, not even the nodes.
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2 1 4\n"));
    CSystem system;
    CString error;
    EXPECT_FALSE(m_gen.TransferToSystem(system, CdPoint(0, 0), false, &error));
    EXPECT_EQ(system.GetNodeCount(), 0u);
    EXPECT_EQ(system.GetMemberCount(), 0u);
}

TEST_F(GeneratorImport, FailuresWithTheirMessages)
{
    struct SCase
    {
        const char* content;
        const char* message;
    };
    const SCase cases[] = {
        {"", "File is empty!"},
        {"nodes 2\n0 0\n1 0\n", "'Nodes' or 'number of nodes' not found!"},
        {"\nNodes 2\n0 0\n1 0\n", "'Nodes' or 'number of nodes' not found!"},
        {"Nodes -2\n0 0\n1 0\n", "'Nodes' or 'number of nodes' not found!"},
        {"Nodes 3\n0 0\n\n1 0\n", "Error in line 1 of nodes!"},
        {"Nodes 3\n0 0\n4,5;x\n1 0\n", "Error in line 1 of nodes!"},
        {"Nodes 2\n0 0\n", "Error in line 1 of nodes!"},
        {"Nodes 2\n0 0\n1 0\nMember 1\n1 2\n", "'Members' or 'number of membes' not found!"},
        {"Nodes 2\n0 0\n1 0\nMembers 2\n1 2\n", "Not enough lines of members!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n1,5 2\n", "Error in line 0 of members!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n1 3\n", "Invalid node number in line 0 of members!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n0 2\n", "Invalid node number in line 0 of members!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n2 2\n", "Line 0 of members begins and ends at the same node!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n1 2 0 1\n", "Invalid cross-section number in line 0 of members!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n1 2\nCrossSection 2\n0.1 0.2\n",
         "Not enough lines of cross-sections!"},
        {"Nodes 2\n0 0\n1 0\nMembers 1\n1 2\nCrossSection 1\nA 0.2\n", "Error in line 0 of cross-sections!"},
    };
    for (const SCase& c : cases)
    {
        // The same generator takes every case in turn, so each failure follows whatever the
        // previous case left behind.
        EXPECT_FALSE(Import(c.content)) << c.content;
        EXPECT_EQ(m_message, CString(c.message)) << c.content;
    }
}

TEST_F(GeneratorImport, UnopenableFileSaysSo)
{
    CString message;
    // No file named missing.txt is ever written to this folder.
    EXPECT_FALSE(m_gen.ImportTextFile(CString((m_dir / "missing.txt").string().c_str()), message));
    EXPECT_NE(message.Find("cannot be opened"), -1);
}

TEST_F(GeneratorImport, ImportAfterWizardKeepsNothingOfIt)
{
    // The A-frame leaves supports and linkages behind, and the import clears both.
    m_gen.GenerateAFrame(9, 6, 4.5, 3, 0);
    ASSERT_TRUE(Import("Nodes 2\n0 0\n1 0\nMembers 1\n1 2\n"));
    EXPECT_EQ(m_gen.GetSupports().GetSize(), 0);
    EXPECT_EQ(m_gen.GetLinkages().GetSize(), 0);
}

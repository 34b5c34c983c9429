// The document's commands on the whole structure and file: the timber-joint
// switch as an undo step, the export in version 500, the two text imports
// with their per-line reports, the work-in-progress notice and the test run
// of the concrete design.

#include "tests/document/DocTestFixture.h"
#include "tests/loads/StructureFixture.h"

#include "document/DocCommands.h"
#include "loads/ConML.h"
#include "loads/IQOENB4200Design.h"
#include "platform/core/StringTable.h"

#include <filesystem>
#include <fstream>

using doctest::DocTest;

namespace
{

class DocCommandsTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // Points resource lookup at the resources folder of the source tree; the last argument 1
        // replaces any value already set, so this must run before the resource set is loaded.
        setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
        std::string error;
        // Later message comparisons use English texts, so the test stops here if that resource set
        // cannot be loaded.
        ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
        // No database: the new document keeps its built-in defaults.
        SetConfiguredPath(Path("missing.db"));
        // The configured path is set first, so the new document finds no database and keeps its
        // built-in defaults.
        m_doc.OnNewDocument();
        // Creating the document must not ask for a file, so each test starts with an empty log of
        // file requests.
        ASSERT_TRUE(m_ui.GetFileRequests().empty());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the resource set is unloaded before the base fixture
        // tears down.
        UnloadResourceSet();
        DocTest::TearDown();
    }

    // Members along x from 0, each of length `length`, named as given.
    void Members(std::initializer_list<const char*> names, double length = 2.0)
    {
        CSystem& sys = m_doc.GetSystem();
        StructureBuilder b{sys};
        CCrossSection* cs = sys.GetCrossSectionAt(0);
        CMaterial* mat = sys.GetMaterialAt(0);
        // Builds a chain of nodes N0, N1, ... at x = 0, length, 2·length; Members({"M1","M2"})
        // gives N0 at 0, N1 at 2 and N2 at 4. Names may repeat, which the import tests rely on.
        CNode* previous = b.Node("N0", 0.0, 0.0);
        int i = 1;
        for (const char* name : names)
        {
            CNode* next = b.Node(CString::Formatted("N%d", i).GetString(), length * i, 0.0);
            // Each member uses the first cross section at both ends and the first material of the
            // structure.
            b.Member(name, previous, next, cs, cs, mat);
            previous = next;
            ++i;
        }
        // The built structure becomes an undo checkpoint, so tests count undo steps from after it.
        m_doc.CheckpointUndo(TRUE);
    }
    std::string Text(const std::string& name, const std::string& content)
    {
        const std::string path = Path(name);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is returned. Binary mode keeps "\r\n" and single high bytes as written.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    double Reduction(int member) { return m_doc.GetSystem().GetMemberAt(member)->GetIyReduction(); }
    // The first load case of the second load-case group is where the load-row import puts its
    // loads; this needs the two default groups of a new document.
    CLoadCase& Target() { return *m_doc.GetSystem().GetLCGroupAt(1)->GetLoadCasePtr(0); }

    CTKDoc m_doc;
};

TEST_F(DocCommandsTest, TimberJointSwitchIsOneUndoStepAndUndoTakesItBack)
{
    // The starting value is read rather than assumed, so the test holds for either default.
    const bool before = IsTimberJointFullValue(m_doc);
    const int steps = m_doc.GetUndoSnapshotCount();
    ToggleTimberJointFullValue(m_doc);
    EXPECT_EQ(IsTimberJointFullValue(m_doc), !before);
    // The switch must add exactly one snapshot, not one per changed value.
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);
    EXPECT_TRUE(m_doc.IsModified());
    m_doc.OnEditUndo();
    EXPECT_EQ(IsTimberJointFullValue(m_doc), before);
    m_doc.OnEditRedo();
    EXPECT_EQ(IsTimberJointFullValue(m_doc), !before);
}

TEST_F(DocCommandsTest, Version500ExportKeepsTheDocumentAndReadsBackEqual)
{
    Members({"M1", "M2"});
    m_doc.GetSystem().GetMemberAt(1)->SetIyReduction(0.5);
    m_doc.GetSystem().SetName("Halle");
    m_doc.CheckpointUndo(TRUE);
    // An own file name is set so the test can check that the export does not replace it.
    m_doc.SetPathName(Path("own.tkf").c_str());
    const std::string target = Path("copy.tkf");
    // The scripted answer to the save dialog is what ExportVersion500 writes to.
    m_ui.AnswerSaveFile(target.c_str());
    ASSERT_TRUE(ExportVersion500(m_doc));
    ASSERT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(m_ui.GetFileRequests()[0].request.filter, CString("Trabecon 5 Dateityp (*.tkf)|*.tkf|"));
    // An export, not a change of the document's file.
    EXPECT_EQ(m_doc.GetPathName(), CString(Path("own.tkf").c_str()));
    // The document stays modified because writing a copy is not a save of the document.
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_ui.GetMessages().empty());

    const std::vector<BYTE> written = ReadBytes(target);
    ASSERT_GE(written.size(), 2u);
    // The first two bytes are read as a little-endian 16-bit version: 500 is stored as 244 then 1,
    // and 244 | (1 << 8) = 500.
    EXPECT_EQ(written[0] | (written[1] << 8), 500);
    CTKDoc reread;
    reread.ReadFile(target.c_str());
    EXPECT_EQ(reread.GetSystem().GetName(), CString("Halle"));
    ASSERT_EQ(reread.GetSystem().GetMemberCount(), 2u);
    EXPECT_EQ(reread.GetSystem().GetMemberAt(1)->GetIyReduction(), 0.5);
    // Every field version 500 carries came back: exporting the reread
    // document gives the same bytes.
    const std::string again = Path("again.tkf");
    m_ui.AnswerSaveFile(again.c_str());
    // Exporting the reread document must give the same bytes, so every field that version 500
    // carries has to survive the round trip.
    ASSERT_TRUE(ExportVersion500(reread));
    EXPECT_EQ(ReadBytes(again), written);
}

TEST_F(DocCommandsTest, Version500ExportFailureIsReportedAndLeavesTheOldFile)
{
    const std::string target = Path("locked.tkf");
    WriteBytes(target, {1, 2, 3});
    // With only owner_read, opening the file for writing fails, which forces the error path.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    m_ui.AnswerSaveFile(target.c_str());
    EXPECT_FALSE(ExportVersion500(m_doc));
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    // Find returning 0 means the message starts with this prefix; the reason that follows is not
    // fixed.
    EXPECT_EQ(m_ui.GetMessages()[0].text.Find("Cannot save file due to following reason:\n"), 0);
    // Full permissions are restored before the file is read back and before the test folder is
    // cleaned up.
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(target), (std::vector<BYTE>{1, 2, 3}));

    // Cancel asks nothing further and writes nothing.
    m_ui.CancelSaveFile();
    // With the dialog cancelled the export returns false, but the message count stays at the one
    // from before.
    EXPECT_FALSE(ExportVersion500(m_doc));
    EXPECT_EQ(m_ui.GetMessages().size(), 1u);
}

TEST_F(DocCommandsTest, StiffnessReductionsPerLine)
{
    // Member indices are 0 "M1", 1 "M2", 2 "M1" and 3 "B 2": a repeated name and a name containing
    // a blank.
    Members({"M1", "M2", "M1", "B 2"});
    const int steps = m_doc.GetUndoSnapshotCount();
    const std::string path = Text("r.txt",
                                  "M1,0.8\r\n"   // 1: the first M1 only
                                  "M1 ,0.5\n"    // 2: a blank is part of the name
                                  "M2,0,8\n"     // 3: decimal comma: not a number
                                  "M2\n"         // 4: no comma: skipped, not merged into line 5
                                  "M2,0.25\n"    // 5
                                  "\n"           // 6: empty: nothing
                                  "B 2, 0.5 \n"  // 7: blanks around the number are fine
                                  "M2,-1\n"      // 8: not above 0
                                  "M2,0.3\n");   // 9: the same member again
    const SImportReport report = ImportStiffnessReductions(m_doc, path.c_str());
    EXPECT_TRUE(report.bOpened);
    EXPECT_EQ(report.nCount, 4);
    EXPECT_DOUBLE_EQ(Reduction(0), 0.8);
    EXPECT_DOUBLE_EQ(Reduction(1), 0.3);
    // The second "M1" keeps its default of 1.0 because a name matches only its first member.
    EXPECT_DOUBLE_EQ(Reduction(2), 1.0);
    EXPECT_DOUBLE_EQ(Reduction(3), 0.5);
    const std::vector<CString> expected = {
        "Line 2: Member M1  was not found",
        "Line 3: \"0,8\" is not a number",
        "Line 4: no comma between member name and value",
        "Line 8: the factor -1 is not above 0",
    };
    EXPECT_EQ(report.problems, expected);
    // One undo step for the whole import.
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);
    // A single undo takes back every value the import set.
    m_doc.OnEditUndo();
    EXPECT_DOUBLE_EQ(Reduction(0), 1.0);
    EXPECT_DOUBLE_EQ(Reduction(1), 1.0);
}

TEST_F(DocCommandsTest, StiffnessReductionFilesInUtf8OrWindows1252)
{
    Members({"Träger", "Stütze"});
    const SImportReport utf8 = ImportStiffnessReductions(m_doc, Text("u.txt", "Träger,0.5\n").c_str());
    EXPECT_EQ(utf8.nCount, 1);
    // Not UTF-8: read as Windows-1252, the code page such files come in.
    const SImportReport ansi = ImportStiffnessReductions(m_doc, Text("a.txt", "St\xfctze,0.25\n").c_str());
    EXPECT_EQ(ansi.nCount, 1);
    EXPECT_TRUE(ansi.problems.empty());
    EXPECT_DOUBLE_EQ(Reduction(0), 0.5);
    EXPECT_DOUBLE_EQ(Reduction(1), 0.25);
}

TEST_F(DocCommandsTest, StiffnessCommandReportsCountSkippedLinesAndOpenFailures)
{
    Members({"M1"});
    const int steps = m_doc.GetUndoSnapshotCount();
    m_ui.AnswerOpenFile(Text("r.txt", "M1,0.5\nX,0.5\n").c_str());
    OnImportStiffnessReductions(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    // The report gives the count, then a blank line, then the problem lines.
    EXPECT_EQ(m_ui.GetMessages()[0].text,
              CString("The stiffness reduction was set 1 time(s).\n\nLine 2: Member X was not found"));
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);

    // A file that cannot be opened is named; nothing changes, no undo step.
    m_ui.AnswerOpenFile(Path("missing.txt").c_str());
    OnImportStiffnessReductions(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 2u);
    // The message names the full path that was asked for.
    EXPECT_EQ(m_ui.GetMessages()[1].text, CString(("The file " + Path("missing.txt") + " cannot be opened.").c_str()));
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);

    // Nothing set: no undo step.
    m_ui.AnswerOpenFile(Text("none.txt", "Y,0.5\n").c_str());
    OnImportStiffnessReductions(m_doc);
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);

    // Cancel: nothing at all.
    m_ui.CancelOpenFile();
    OnImportStiffnessReductions(m_doc);
    // The third message is the report for none.txt; the cancelled dialog added no message.
    EXPECT_EQ(m_ui.GetMessages().size(), 3u);
}

TEST_F(DocCommandsTest, LoadRowAlongAchsliste)
{
    Members({"Achsliste"});
    const int steps = m_doc.GetUndoSnapshotCount();
    // Stations use a decimal comma. The first station not above 0, here -0.5, is the reference,
    // and x = reference − station: -1.5 gives 1.0. Station -3 gives x = 2.5, past the member's
    // length of 2, so it is dropped without a report.
    const std::string path = Text("row.txt", "-0,5 4\n-1,5 6\n-3 2\n");
    const SImportReport report = ImportLoadRow(m_doc, path.c_str());
    EXPECT_EQ(report.nCount, 2);
    EXPECT_TRUE(report.problems.empty());
    CLoadCase& lc = Target();
    ASSERT_EQ(lc.GetLConMLCount(), 2);
    const double expected[2][2] = {{0.0, 4.0}, {1.0, 6.0}};
    for (int i = 0; i < 2; ++i)
    {
        IQConML* load = lc.GetLConML(i);
        EXPECT_DOUBLE_EQ(load->GetDist(), expected[i][0]);
        EXPECT_DOUBLE_EQ(load->GetFz(), expected[i][1]);
        EXPECT_EQ(load->GetFx(), 0.0);
        EXPECT_EQ(load->GetMy(), 0.0);
        // Each load is named "1" and numbered by its position in the load case.
        EXPECT_EQ(*load->GetName(), CString("1"));
        EXPECT_EQ(load->GetNumber(), i);
    }
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps + 1);
}

TEST_F(DocCommandsTest, LoadRowSkipsUnreadableLinesAndStartsAtTheFirstStationNotAbove0)
{
    Members({"Achsliste", "Achsliste"}, 2.0);
    const std::string path = Text("row.txt",
                                  "2 9\n"        // 1: before the reference: x = -2, skipped
                                  "0 5\n"        // 2: reference, x = 0
                                  "-1,5\n"       // 3: no blank
                                  "-1 5\n"       // 4: x = 1
                                  "-1x 5\n"      // 5: not a number
                                  "-1,5 5kN\n"   // 6: not a number
                                  "-2 7\n");     // 7: x = 2, the member's end
    const SImportReport report = ImportLoadRow(m_doc, path.c_str());
    EXPECT_EQ(report.nCount, 3);
    const std::vector<CString> problems = {
        "Line 3: no blank between station and load",
        "Line 5: \"-1x\" is not a number",
        "Line 6: \"5kN\" is not a number",
    };
    EXPECT_EQ(report.problems, problems);
    CLoadCase& lc = Target();
    ASSERT_EQ(lc.GetLConMLCount(), 3);
    // The loads go to the last member of the name.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lc.GetLConML(i)->GetMember(), static_cast<IQMember*>(m_doc.GetSystem().GetMemberAt(1)));
    EXPECT_DOUBLE_EQ(lc.GetLConML(2)->GetDist(), 2.0);
    EXPECT_DOUBLE_EQ(lc.GetLConML(2)->GetFz(), 7.0);
}

TEST_F(DocCommandsTest, LoadRowCommandChecksFirstAndChangesNothingWhenItRefuses)
{
    Members({"M1"});
    CSystem& sys = m_doc.GetSystem();
    const int steps = m_doc.GetUndoSnapshotCount();

    // No member "Achsliste": named, no file asked.
    OnImportLoadRow(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text, CString("Member Achsliste was not found"));
    EXPECT_TRUE(m_ui.GetFileRequests().empty());

    // A second group without load case: refused before anything else.
    while (sys.GetLCGroupAt(1)->GetLoadCaseCount() > 0)
        sys.GetLCGroupAt(1)->RemoveLoadCase(0);
    // There is still no "Achsliste" member, yet the group message appears, so the load-case check
    // runs before the member check.
    OnImportLoadRow(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 2u);
    EXPECT_EQ(m_ui.GetMessages()[1].text,
              CString("Loads along a member need two load-case groups and a load case in the second group."));
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps);
}

TEST_F(DocCommandsTest, LoadRowCommandReportsTheLoadsMade)
{
    Members({"Achsliste"});
    // "0 1" sets the reference at x = 0. "-3 2" gives x = 3, past the length of 2, and is dropped
    // silently. "x" has no blank and is the one reported line.
    m_ui.AnswerOpenFile(Text("row.txt", "0 1\n-3 2\nx\n").c_str());
    OnImportLoadRow(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text, CString("1 loads were read.\n\nLine 3: no blank between station and load"));
    EXPECT_EQ(Target().GetLConMLCount(), 1);
}

// A concrete design that only notes which load case was asked for which
// member's first-order result.
class CAskedConcreteDesign : public IQOENB4200Design
{
public:
    // Records one pair of load case and member index for each first-order request.
    std::vector<std::pair<IQLoadCase*, int>> asked;

    IQOENB4200MR1* GetMemberResultR1(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>&, int i) override
    {
        asked.emplace_back(&owner, i);
        // Returning null means there is no result; the commands under test only need to have
        // asked.
        return nullptr;
    }
    IQOENB4200MR2* GetMemberResultR2(IQLoadCase&, std::unique_ptr<COENB4200ResultStore>&, int) override
    {
        return Unexpected<IQOENB4200MR2>();
    }
    IQOENB4200MR1* GetMemberResultR1(IQLCGroup&, std::unique_ptr<COENB4200ResultStore>&, int, bool) override
    {
        return Unexpected<IQOENB4200MR1>();
    }
    IQOENB4200MR2* GetMemberResultR2(IQLCGroup&, std::unique_ptr<COENB4200ResultStore>&, int, bool) override
    {
        return Unexpected<IQOENB4200MR2>();
    }
    IQOENB4200MR1* GetMemberResultR1(IQSPGroup&, std::unique_ptr<COENB4200ResultStore>&, int, bool) override
    {
        return Unexpected<IQOENB4200MR1>();
    }
    IQOENB4200MR2* GetMemberResultR2(IQSPGroup&, std::unique_ptr<COENB4200ResultStore>&, int, bool) override
    {
        return Unexpected<IQOENB4200MR2>();
    }

private:
    template <class R>
    static R* Unexpected()
    {
        // Any other overload being called fails the test, but it still returns null so the command
        // can go on.
        ADD_FAILURE() << "only the first-order result of a load case is asked";
        return nullptr;
    }
};

TEST_F(DocCommandsTest, WorkInProgressSaysSoAndChangesNothing)
{
    Members({"M1"});
    const int steps = m_doc.GetUndoSnapshotCount();
    const bool modified = m_doc.IsModified();
    // The notice takes no document, and the checks below show it leaves the document untouched.
    OnWorkInProgress();
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text, CString("Ist in Arbeit"));
    // Masking with 0xF keeps only the button bits, so icon flags in the type do not affect the
    // comparison.
    EXPECT_EQ(m_ui.GetMessages()[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps);
    EXPECT_EQ(m_doc.IsModified(), modified);
}

TEST_F(DocCommandsTest, ConcreteDesignTestAsksTheSecondGroupsFirstLoadCaseForMember0)
{
    CAskedConcreteDesign design;
    // The design is unregistered on every exit, including an early return from a failed ASSERT, so
    // no later test sees a destroyed object.
    struct SRegistered
    {
        explicit SRegistered(IQOENB4200Design* d) { SetOENB4200Design(d); }
        ~SRegistered() { SetOENB4200Design(nullptr); }
    } registered(&design);
    CSystem& sys = m_doc.GetSystem();
    ASSERT_GE(sys.GetLCGroupCount(), 2u);
    ASSERT_GE(sys.GetLCGroupAt(1)->GetLoadCaseCount(), 1);
    CLoadCase& first = Target();
    // A second load case in the group shows that only the first is asked.
    sys.GetLCGroupAt(1)->AddLoadCase(new CLoadCase(&sys, sys.GetLCGroupAt(1), "LF 2", 1.0, false, false));

    // No member 0 to design: nothing.
    ASSERT_EQ(sys.GetMemberCount(), 0u);
    OnTestConcreteDesign(m_doc);
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_TRUE(design.asked.empty());

    Members({"M1", "M2"});
    // Undo steps are counted after Members, because the design test itself must add none.
    const int steps = m_doc.GetUndoSnapshotCount();

    // Two groups and a load case in the second: its first load case is asked,
    // without a word.
    OnTestConcreteDesign(m_doc);
    EXPECT_TRUE(m_ui.GetMessages().empty());
    ASSERT_EQ(design.asked.size(), 1u);
    EXPECT_EQ(design.asked[0].first, &first);
    EXPECT_EQ(design.asked[0].second, 0);

    // The second group without load case: nothing, silently.
    while (sys.GetLCGroupAt(1)->GetLoadCaseCount() > 0)
        sys.GetLCGroupAt(1)->RemoveLoadCase(0);
    OnTestConcreteDesign(m_doc);
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_EQ(design.asked.size(), 1u);

    // Fewer than two groups: the message, nothing asked.
    while (sys.GetLCGroupCount() > 1)
        sys.RemoveLCGroup(static_cast<int>(sys.GetLCGroupCount()) - 1);
    OnTestConcreteDesign(m_doc);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text, CString("Brauche zwei Lastfallgruppen und in der\n zweiten Gruppe einen Lastfall"));
    EXPECT_EQ(m_ui.GetMessages()[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(design.asked.size(), 1u);
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps);
}

} // namespace

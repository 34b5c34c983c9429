// Commands of the document window and the program: the csv export of the
// shown results, the document's timber-joint switch, version-500 export and
// text imports reached through the window, the language commands, the
// choice of the database file and the language dialog. Pictures of the
// menus with the new entries, English and German.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/ResultsCsv.h"
#include "app/ResultsDump.h"
#include "app/TKApp.h"
#include "app/ViewManager.h"
#include "database/TkDatabase.h"
#include "dialogs/LanguageDlg.h"
#include "document/DocCommands.h"
#include "document/TKDoc.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "loads/TrapezML.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Profile.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Command ids that the main frame answers through OnCommand and shows through GetAction. The tests
// reach every command by these numbers, including the ones that have no menu entry.
constexpr UINT ID_CSV_EXPORT = 32993;
constexpr UINT ID_TIMBER_JOINT_FULL_VALUE = 32978;
constexpr UINT ID_SAVE_VERSION_403 = 33006;
constexpr UINT ID_SAVE_VERSION_500 = 33016;
constexpr UINT ID_IMPORT_STIFFNESS = 32984;
constexpr UINT ID_IMPORT_LOAD_ROW = 33009;
constexpr UINT ID_SELECT_DATABASE = 32985;
constexpr UINT ID_GERMAN = 32981;
constexpr UINT ID_ENGLISH = 32982;
constexpr UINT ID_CHINESE = 32990;
constexpr UINT ID_SWITCH_LANGUAGE = 32969;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_SNAP = 32858;
constexpr UINT ID_WORK_IN_PROGRESS = 32905;
constexpr UINT ID_TEST_CONCRETE_DESIGN = 32928;

// π/2, computed as acos(0.0). It is passed to each trapezoidal member load that NewBeamDocument
// builds.
const double kHalfPi = std::acos(0.0);
// The results are written with six significant digits.
constexpr double kCsvTolerance = 5e-5;

// Opened in binary so line ends reach Split unchanged. A file that cannot be opened gives an empty
// string, so the callers' size assertions fail rather than read garbage.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Built on std::getline, so a final separator adds no empty field: "a;b;" gives {"a", "b"}. Text
// ending in '\n' gives no empty last line, empty text gives no parts at all, and two separators in
// a row give an empty field between them.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The field is taken by value because it is rewritten: the csv's decimal comma becomes a point
// before the exact parse, e.g. "1,5873" becomes 1.5873. A field that does not parse fails the
// expectation and is printed with it.
double CsvNumber(std::string field)
{
    std::replace(field.begin(), field.end(), ',', '.');
    double value = 0.0;
    EXPECT_TRUE(ParseDoubleExact(field.c_str(), value)) << field;
    return value;
}

// Each test calls Start with a language before it uses Frame() or app. The empty string only
// passes through to the base fixture.
struct AppCommandsFixture : ProgramWithDatabaseFixture
{
    AppCommandsFixture() : ProgramWithDatabaseFixture("") {}

    // The window of the document most recently made by NewBeamDocument, which is the active one.
    CChildFrame* Child() { return Frame()->GetActiveChildFrame(); }

    // A new document: a beam 4 m long with EI = 21 000 kNm² on a pin and a
    // roller, members named `names` one after another (each 4 m / count),
    // and a load-case group "Q" whose load case "q" carries 10 kN/m over
    // every member. The view shows that load case.
    CTKDoc& NewBeamDocument(std::initializer_list<const char*> names = {"B.1"})
    {
        CChildFrame* frame = app->NewDocument();
        EXPECT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        CSystem& sys = doc.GetSystem();
        StructureBuilder b{sys};
        CCrossSection* section = b.Section(0.01, 1e-4);
        CMaterial* material = b.Material(); // E = 2.1e8 kN/m²
        // Members share the 4 m equally. With four names the step is 1 m and the nodes lie at 1,
        // 2, 3 and 4 m, so the last node always ends the beam at x = 4.
        const double step = 4.0 / static_cast<double>(names.size());
        // The first node is kept so the first support can be put on it after the loop has moved
        // `previous` to the last node.
        CNode* previous = b.Node("A", 0, 0);
        CNode* first = previous;
        std::vector<CMember*> members;
        int i = 1;
        for (const char* name : names)
        {
            CNode* next = b.Node(CString::Formatted("N%d", i).GetString(), step * i, 0);
            // The member index is the count before adding, so indices follow the order of `names`.
            // Duplicate names are allowed and become separate members.
            members.push_back(new CMember(&sys, sys.GetMemberCount(), name, previous, next, section, section,
                                          material, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0,
                                          0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
            sys.AddMember(members.back());
            previous = next;
            ++i;
        }
        // S1 sits on the first node and S2 on the last. The two differ only in the first flag (1
        // against 0).
        sys.AddSupport(new CSupport(&sys, 0, "S1", first, 1, 1, 0, 0.0, 0.0, 0.0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", previous, 0, 1, 0, 0.0, 0.0, 0.0, 0.0));
        CLCGroup* group = b.LCGroup("Q", 1);
        CLoadCase* lc = b.LoadCase(group, "q");
        // Each member gets the same 10 kN/m from 0 to its own length, so the load covers the whole
        // beam whatever the number of members.
        for (CMember* m : members)
            lc->AddLTrapezML(new CLTrapezML(lc, lc->GetLTrapezMLCount(), "q", m, 0.0, 0.0, m->GetLength(), 0.0,
                                            10.0, 10.0, 0, 0, kHalfPi, true));
        // Undo history and the modified flag are cleared after building, so the tests' counts of
        // undo snapshots and modified state start from this structure.
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        // The last group is the one just added ("Q"). Its load case 0 is shown because csv export
        // depends on what the view shows.
        frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, 0, false);
        return doc;
    }

    // UpdateCommands runs first so the action's state reflects the current document and view. A
    // missing action fails the test and counts as disabled.
    bool Enabled(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        EXPECT_NE(action, nullptr) << id;
        return action && action->isEnabled();
    }
    // Unlike Enabled, a missing action is not reported here; it just reads as unchecked.
    bool Checked(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && action->isChecked();
    }
};
} // namespace

TEST_F(AppCommandsFixture, CsvOfASimplySupportedBeamHoldsTheClosedFormAtMidspan)
{
    Start("English");
    NewBeamDocument();
    // The export takes its data from the view's content, so the view must show the load case
    // before the command runs.
    ASSERT_EQ(Child()->GetViewManager().GetView(0)->GetContent(), CTKGrView::contentLoadCase);
    EXPECT_TRUE(Enabled(ID_CSV_EXPORT));
    const fs::path file = dir / "beam.csv";
    // Only the file dialog is answered. A message box would be recorded in Messages, which must
    // stay empty.
    CUiScript script;
    script.AnswerFile(QString::fromStdString(file.string()));
    EXPECT_TRUE(Frame()->OnCommand(ID_CSV_EXPORT, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty());

    // The header comes first, then one row per result sample of each member.
    const std::vector<std::string> lines = Split(ReadText(file), '\n');
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Member;Position;M [kNm];Q [kN];N [kN];u [mm];w [mm];phi [mrad]");
    bool midspan = false;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const std::vector<std::string> f = Split(lines[i], ';');
        ASSERT_EQ(f.size(), 8u) << lines[i];
        // The name keeps its point; numbers have a decimal comma.
        EXPECT_EQ(f[0], "B.1");
        // Only the row at position 2, the midspan of the 4 m beam, is checked. A whole position is
        // written without a decimal part.
        if (f[1] != "2")
            continue;
        midspan = true;
        // q L² / 8 and 5 q L⁴ / (384 EI).
        EXPECT_NEAR(std::fabs(CsvNumber(f[2])), 20.0, 20.0 * kCsvTolerance);
        EXPECT_NEAR(std::fabs(CsvNumber(f[6])), 1.5873, 1.5873 * kCsvTolerance);
        // With a decimal comma the w field holds no point at all.
        EXPECT_EQ(f[6].find('.'), std::string::npos);
    }
    EXPECT_TRUE(midspan);
}

TEST_F(AppCommandsFixture, CsvKeepsMembersOfTheSameNameAndQuotesNamesThatNeedIt)
{
    Start("English");
    // Two members share the name S1, one name contains the separator and one contains a quote.
    CTKDoc& doc = NewBeamDocument({"S1", "a;b", "S1", "M\"x"});
    CSystem& sys = doc.GetSystem();
    std::ostringstream out;
    // The load case's results are exported straight to a stream, without the window or a dialog.
    ExportLoadCaseCsv(out, &sys, sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1)->GetLoadCasePtr(0)
                                     ->GetR1(1.0));
    std::vector<std::string> names;
    for (const std::string& line : Split(out.str(), '\n'))
    {
        // For a quoted name the search for ';' starts at the next quote, so a separator inside
        // quotes is skipped. For "a;b";… that quote is at 4 and the ';' at 5, giving "a;b" with
        // its quotes. Unquoted names are cut at the first ';'.
        const std::string name = line.substr(0, line.find(';', line[0] == '"' ? line.find('"', 1) : 0));
        // Rows of one member follow each other, so only changes of name are kept. Adjacent S1
        // members would collapse into one entry.
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }
    // Byte order of the names; equal names by index, each exported.
    const std::vector<std::string> expected = {"Member", "\"M\"\"x\"", "S1", "\"a;b\""};
    EXPECT_EQ(names, expected);
    int rowsS1 = 0;
    for (const std::string& line : Split(out.str(), '\n'))
        rowsS1 += line.rfind("S1;", 0) == 0 ? 1 : 0;
    // Member 0 is the first S1. Every member is 1 m long, so both S1 members give this many rows.
    const int perMember = sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1)
                              ->GetLoadCasePtr(0)
                              ->GetR1(1.0)
                              ->GetMemberR1(0)
                              ->GetSampleCount();
    EXPECT_EQ(rowsS1, 2 * perMember);

    // A group's envelope: the header and the same member order.
    std::ostringstream group;
    // A group's results are exported as an envelope instead of a single load case.
    ExportGroupCsv(group, &sys, sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1)->GetR1());
    const std::vector<std::string> rows = Split(group.str(), '\n');
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 81),
              "Member;Position;max M [kNm];Q [kN];N [kN];min M [kNm];Q [kN];N [kN];M [kNm];max Q");
    // The shear column must carry kN, never a moment unit.
    EXPECT_EQ(rows[0].find("Q [kNm]"), std::string::npos);
    // The header and every data row have 38 fields.
    EXPECT_EQ(Split(rows[0], ';').size(), 38u);
    EXPECT_EQ(Split(rows[1], ';').size(), 38u);
    // The first data row belongs to the first name in byte order, at position 0.
    EXPECT_EQ(rows[1].substr(0, 8), "\"M\"\"x\";0");
}

// A load-case factor so large that the group's envelope overflows: the csv
// of the group is the line for results that are not valid, never a row with
// inf; at 1e300 the products stay finite and the rows are numbers.
TEST_F(AppCommandsFixture, CsvOfAGroupWhoseEnvelopeOverflowsWritesNoInfinity)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    CLCGroup* group = sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1);
    // Only the largest double overflows: 20 kNm × max gives inf, while 20 × 1e300 = 2e301 stays
    // finite.
    for (const double factor : {std::numeric_limits<double>::max(), 1e300})
    {
        // The factor is set on the group's only load case, so the envelope scales with it.
        group->GetLoadCasePtr(0)->SetFactor(factor);
        std::ostringstream out;
        ExportGroupCsv(out, &sys, group->GetR1());
        const std::string text = out.str();
        for (const char* word : {"inf", "nan"})
            EXPECT_EQ(text.find(word), std::string::npos) << factor << "\n" << text;
        // Only the max case is above 1e300. It must give exactly the invalid-results line and
        // nothing else.
        if (factor > 1e300)
        {
            EXPECT_EQ(text, "No valid Results\n");
            continue;
        }
        const std::vector<std::string> rows = Split(text, '\n');
        ASSERT_GE(rows.size(), 2u) << text;
        EXPECT_EQ(Split(rows[1], ';').size(), 38u) << rows[1];
    }
}

TEST_F(AppCommandsFixture, CsvTextsAreInTheProgramsLanguage)
{
    // German is started so the headers and messages come from the German texts.
    Start("Deutsch");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    CLCGroup* group = sys.GetLCGroupAt(static_cast<int>(sys.GetLCGroupCount()) - 1);
    std::ostringstream loadCase, envelope, invalid;
    ExportLoadCaseCsv(loadCase, &sys, group->GetLoadCasePtr(0)->GetR1(1.0));
    ExportGroupCsv(envelope, &sys, group->GetR1());
    // Null results stand for results that are not valid and give the one-line notice.
    ExportLoadCaseCsv(invalid, &sys, nullptr);
    EXPECT_EQ(Split(loadCase.str(), '\n')[0], "Stab;Stelle;M [kNm];Q [kN];N [kN];u [mm];w [mm];phi [mrad]");
    EXPECT_EQ(Split(envelope.str(), '\n')[0].substr(0, 32), "Stab;Stelle;max M [kNm];Q [kN];N");
    EXPECT_EQ(Split(Split(envelope.str(), '\n')[0], ';').size(), 38u);
    EXPECT_EQ(invalid.str(), "Keine gültigen Ergebnisse\n");
    // The filters are pairs of description and pattern separated by '|'.
    EXPECT_EQ(CsvFileFilter(), CString("Textdatei (*.csv)|*.csv"));
    EXPECT_EQ(DumpFileFilter(), CString("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*||"));
}

TEST_F(AppCommandsFixture, CsvDefaultNameAndFailures)
{
    // ".tkf" is replaced whatever its case. A name with no extension gets ".csv" appended. Any
    // other extension is kept and ".csv" appended after it. An empty name stays empty.
    const std::pair<const char*, const char*> names[] = {
        {"", ""},
        {"/d/frame.tkf", "/d/frame.csv"},
        {"/d/Frame.TKF", "/d/Frame.csv"},
        {"/d/frame", "/d/frame.csv"},
        {"/d/frame.tk", "/d/frame.tk.csv"},
    };
    for (const auto& [path, expected] : names)
        EXPECT_EQ(CsvDefaultName(path), CString(expected)) << path;

    Start("English");
    NewBeamDocument();
    // A folder that does not exist: reported, nothing written.
    CUiScript script;
    // The chosen path lies in a folder that does not exist. The error box is answered with OK.
    script.AnswerFile(QString::fromStdString((dir / "missing" / "x.csv").string()));
    script.AnswerMessageBox(IDOK);
    Frame()->OnCommand(ID_CSV_EXPORT, 0);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("Cannot save file due to following reason:"));
    // The failed export must not create the folder.
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // The structure itself has nothing to export.
    CTKDoc* doc = Child()->GetDocument();
    // Once the view shows the structure instead of results, the command is disabled.
    Child()->GetViewManager().ShowSystem(&doc->GetSystem(), false);
    EXPECT_FALSE(Enabled(ID_CSV_EXPORT));
}

TEST_F(AppCommandsFixture, DocumentCommandsThroughTheWindow)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    // With a document open, all of these commands are enabled.
    for (UINT id : {ID_TIMBER_JOINT_FULL_VALUE, ID_SAVE_VERSION_500, ID_SAVE_VERSION_403, ID_IMPORT_STIFFNESS,
                    ID_IMPORT_LOAD_ROW})
        EXPECT_TRUE(Enabled(id)) << id;
    // Print options (Ctrl+R) open the sheet.
    CCmdUI printOptions(32933);
    // 32933 is updated through the child frame's own handler instead of the main frame's actions.
    EXPECT_TRUE(Child()->OnCmdUpdate(&printOptions));
    EXPECT_TRUE(printOptions.m_enabled);

    // The starting state is read rather than assumed, so the test holds for either default.
    const bool before = IsTimberJointFullValue(doc);
    EXPECT_EQ(Checked(ID_TIMBER_JOINT_FULL_VALUE), before);
    Frame()->OnCommand(ID_TIMBER_JOINT_FULL_VALUE, 0);
    EXPECT_EQ(Checked(ID_TIMBER_JOINT_FULL_VALUE), !before);
    // One toggle leaves two undo snapshots, and undo brings the old value back.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    Frame()->OnCommand(ID_EDIT_UNDO, 0);
    EXPECT_EQ(Checked(ID_TIMBER_JOINT_FULL_VALUE), before);

    // Snap: a switch of the document outside the structure.
    EXPECT_TRUE(Enabled(ID_SNAP));
    EXPECT_FALSE(Checked(ID_SNAP));
    // These are recorded to show that snap touches neither the undo history nor the modified flag.
    const int steps = doc.GetUndoSnapshotCount();
    const bool modified = doc.IsModified();
    Frame()->OnCommand(ID_SNAP, 0);
    EXPECT_TRUE(doc.IsSnapOn());
    EXPECT_TRUE(Checked(ID_SNAP));
    EXPECT_EQ(doc.GetUndoSnapshotCount(), steps);
    EXPECT_EQ(doc.IsModified(), modified);
    Frame()->OnCommand(ID_SNAP, 0);
    EXPECT_FALSE(Checked(ID_SNAP));

    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString((dir / "old.tkf").string()));
        // Saving as version 500 writes the file but leaves the document without a path, so it is
        // not renamed.
        Frame()->OnCommand(ID_SAVE_VERSION_500, 0);
        EXPECT_TRUE(fs::exists(dir / "old.tkf"));
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
    }
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString((dir / "old4.tkf").string()));
        const bool modifiedBefore = doc.IsModified();
        Frame()->OnCommand(ID_SAVE_VERSION_403, 0);
        ASSERT_TRUE(fs::exists(dir / "old4.tkf"));
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
        EXPECT_EQ(doc.IsModified(), modifiedBefore);
        // The first two bytes hold the version low byte first: 403 = 0x193 is stored as 0x93 then
        // 0x01.
        std::ifstream in(dir / "old4.tkf", std::ios::binary);
        const int low = in.get();
        const int high = in.get();
        EXPECT_EQ(low | (high << 8), 403);
    }
    {
        // Each line holds a member name and a factor. The one line for B.1 sets member 0's Iy
        // reduction to 0.5.
        std::ofstream(dir / "r.txt") << "B.1,0.5\n";
        CUiScript script;
        script.AnswerFile(QString::fromStdString((dir / "r.txt").string()));
        script.AnswerMessageBox(IDOK);
        Frame()->OnCommand(ID_IMPORT_STIFFNESS, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "The stiffness reduction was set 1 time(s).");
        EXPECT_EQ(doc.GetSystem().GetMemberAt(0)->GetIyReduction(), 0.5);
    }
    {
        // No member "Achsliste": said so, no file asked for.
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        Frame()->OnCommand(ID_IMPORT_LOAD_ROW, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Member Achsliste was not found");
        // No file answer was scripted; all scripted steps used shows that only the message box
        // appeared.
        EXPECT_EQ(script.PendingSteps(), 0);
    }
}

// The work-in-progress notice and the test run of the concrete design have
// no menu entry; the document window handles them by id.
TEST_F(AppCommandsFixture, NoticeAndConcreteDesignTestAreReachedByIdOnly)
{
    Start("Deutsch");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    Frame()->UpdateCommands();
    // A null action means neither command appears in the menus.
    EXPECT_EQ(Frame()->GetAction(ID_WORK_IN_PROGRESS), nullptr);
    EXPECT_EQ(Frame()->GetAction(ID_TEST_CONCRETE_DESIGN), nullptr);
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_TRUE(Frame()->OnCommand(ID_WORK_IN_PROGRESS, 0));
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Ist in Arbeit");
    }
    {
        // Two groups with a load case in the second: designed without a word.
        ASSERT_GE(sys.GetLCGroupCount(), 2u);
        ASSERT_GE(sys.GetLCGroupAt(1)->GetLoadCaseCount(), 1);
        CUiScript script;
        EXPECT_TRUE(Frame()->OnCommand(ID_TEST_CONCRETE_DESIGN, 0));
        EXPECT_TRUE(script.Messages().isEmpty());
        // The test design leaves the document unmodified.
        EXPECT_FALSE(doc.IsModified());
    }
    {
        // Removing every group but the first brings on the message about the missing second group.
        while (sys.GetLCGroupCount() > 1)
            sys.RemoveLCGroup(static_cast<int>(sys.GetLCGroupCount()) - 1);
        doc.UpdateAllViews();
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_TRUE(Frame()->OnCommand(ID_TEST_CONCRETE_DESIGN, 0));
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Brauche zwei Lastfallgruppen und in der\n zweiten Gruppe einen Lastfall");
    }
}

TEST_F(AppCommandsFixture, LanguageCommandsStoreTheLanguageAndSwitchAtOnce)
{
    Start("Deutsch");
    // Starting in German checks German. Chinese stays disabled.
    EXPECT_TRUE(Checked(ID_GERMAN));
    EXPECT_FALSE(Checked(ID_ENGLISH));
    EXPECT_FALSE(Enabled(ID_CHINESE));
    // The language dialog has no menu entry; its command is reached by id.
    Frame()->UpdateCommands();
    EXPECT_EQ(Frame()->GetAction(ID_SWITCH_LANGUAGE), nullptr);

    Frame()->OnCommand(ID_ENGLISH, 0);
    // The command writes the name to the user settings and switches the resource set at once,
    // without a restart.
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", ""), CString("English"));
    EXPECT_EQ(app->GetLanguageIndex(), 1);
    EXPECT_EQ(GetResourceSetName(), std::string(RESOURCE_SET_ENGLISH));
    EXPECT_TRUE(Checked(ID_ENGLISH));
    EXPECT_FALSE(Checked(ID_GERMAN));
    // Later windows speak English: the language dialog.
    {
        CUiScript script;
        script.OnDialog(
            [](CDialogDriver& d)
            {
                // The dialog's texts show the switch: the English label is read back in English.
                EXPECT_NE(dynamic_cast<CLanguageDlg*>(&d.Dialog()), nullptr);
                EXPECT_EQ(d.Text(IDC_LANGUAGE_ENGLISH), "English");
                d.Click(IDC_LANGUAGE_GERMAN);
                d.Click(IDOK);
            });
        Frame()->OnCommand(ID_SWITCH_LANGUAGE, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        // No pending steps means the dialog really opened and ran the callback.
        EXPECT_EQ(script.PendingSteps(), 0);
    }
    // The dialog changed nothing.
    EXPECT_EQ(app->GetLanguageIndex(), 1);

    Frame()->OnCommand(ID_GERMAN, 0);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", ""), CString("Deutsch"));
    EXPECT_EQ(GetResourceSetName(), std::string(RESOURCE_SET_GERMAN));
    EXPECT_TRUE(Checked(ID_GERMAN));
}

TEST_F(AppCommandsFixture, SelectDatabaseOffersTheStoredFileAndStoresTheChoice)
{
    // The fixture's database path is stored before Start so the command has a stored file to
    // offer.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue,
                                      database.c_str()),
              ERROR_SUCCESS);
    Start("English");
    EXPECT_TRUE(Enabled(ID_SELECT_DATABASE));
    const std::string other = (dir / "other.db").string();
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString(other));
        // A chosen file is stored without any message.
        Frame()->OnCommand(ID_SELECT_DATABASE, 0);
        EXPECT_TRUE(script.Messages().isEmpty());
    }
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue),
              CString(other.c_str()));
    {
        CUiScript script;
        // A cancelled dialog leaves the stored path as it was.
        script.CancelFile();
        Frame()->OnCommand(ID_SELECT_DATABASE, 0);
    }
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue),
              CString(other.c_str()));

    // Settings that cannot be written: said so, the old path stays.
    const fs::path machine = GetProfileFile(ProfileHive::Machine);
    // Making the machine settings read-only makes storing the path fail.
    fs::permissions(machine, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString((dir / "third.db").string()));
        script.AnswerMessageBox(IDOK);
        Frame()->OnCommand(ID_SELECT_DATABASE, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Unable to change database path in the registry.  Administration rights are "
                                        "necessary to change the database path");
    }
    // Write permission is restored before the path is read back, and for the rest of the test run.
    fs::permissions(machine, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, CTkDatabase::kDatabaseKey, CTkDatabase::kPathValue),
              CString(other.c_str()));
}

TEST_F(AppCommandsFixture, MenuPictures)
{
    // Each language gets a fresh program. app.reset() ends it so the next Start builds a new one.
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        NewBeamDocument();
        const QString lang = QString(language) == "English" ? "en" : "de";
        fs::create_directories("screens");
        // Each id picks the menu that holds it; the name becomes part of the file name.
        const std::pair<UINT, const char*> pictures[] = {
            {ID_SAVE_VERSION_500, "file"},          {ID_GERMAN, "language"},
            {ID_TIMBER_JOINT_FULL_VALUE, "results"}, {ID_IMPORT_STIFFNESS, "structure"},
            {ID_IMPORT_LOAD_ROW, "load"},
        };
        for (const auto& [id, name] : pictures)
            EXPECT_TRUE(SaveMenuPicture(id, QString("screens/menu-%1-%2.png").arg(name, lang))) << name;
        app.reset();
    }
}

TEST_F(AppCommandsFixture, CsvOfAnEntryExportsTheGroupItRefersTo)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    const int lcg = static_cast<int>(sys.GetLCGroupCount()) - 1;
    // "Inner" holds the group "Q" twice over; "Outer" holds half of "Inner".
    CSPGroup* inner = StructureBuilder{sys}.SPGroup("Inner");
    // The entry's two factors are 2.0 and 2.0 on group "Q".
    inner->AddLCGEntry(new CLCGEntry(inner, 2.0, 2.0, sys.GetLCGroupAt(lcg)));
    CSPGroup* outer = StructureBuilder{sys}.SPGroup("Outer");
    // Outer refers to Inner with factor 0.5, giving 0.5 × 40 = 20.
    outer->AddSPGEntry(new CSPGEntry(outer, 0.5, inner));
    doc.UpdateAllViews();
    // Outer was added last, so it has the highest index.
    const int outerIndex = static_cast<int>(sys.GetSPGroupCount()) - 1;
    CViewManager& manager = Child()->GetViewManager();

    // The csv of what the view shows, read back by rows.
    const auto exported = [&](const char* name)
    {
        const fs::path file = dir / name;
        CUiScript script;
        script.AnswerFile(QString::fromStdString(file.string()));
        EXPECT_TRUE(Enabled(ID_CSV_EXPORT));
        Frame()->OnCommand(ID_CSV_EXPORT, 0);
        EXPECT_TRUE(script.Messages().isEmpty());
        return Split(ReadText(file), '\n');
    };
    // Column 3 of a group's row is max M: at midspan 20 for "Q" and "Outer",
    // 40 for "Inner", which the entry of "Outer" refers to.
    const auto maxMAtMidspan = [](const std::vector<std::string>& rows)
    {
        for (const std::string& row : rows)
        {
            const std::vector<std::string> f = Split(row, ';');
            // Only a group row has 38 fields. Position 2 is midspan. If no row matches, -1 is
            // returned so the NEAR check fails.
            if (f.size() == 38 && f[1] == "2")
                return CsvNumber(f[2]);
        }
        return -1.0;
    };
    manager.ShowLoadCaseGroup(&sys, lcg, false);
    EXPECT_NEAR(maxMAtMidspan(exported("group.csv")), 20.0, 20.0 * kCsvTolerance);
    // The entry view exports the group the entry refers to, Inner at 40, not the entry scaled by
    // its 0.5.
    manager.ShowSPGEntry(&sys, outerIndex, 0, false);
    ASSERT_EQ(manager.GetView(0)->GetContent(), CTKGrView::contentSPGEntry);
    EXPECT_NEAR(maxMAtMidspan(exported("entry.csv")), 40.0, 40.0 * kCsvTolerance);
    // The whole group Outer gives 0.5 × 40 = 20.
    manager.ShowSPGroup(&sys, outerIndex, false);
    EXPECT_NEAR(maxMAtMidspan(exported("outer.csv")), 20.0, 20.0 * kCsvTolerance);
}

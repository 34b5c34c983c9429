// The section-force export file for Pelvar: the records taken from load-case
// results and group envelopes, the writer line by line against files written
// by hand, the code tables, the section lines and the refusals that leave an
// existing file untouched.

#include "generator/PelvarExport.h"

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "loads/TrapezML.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
// Reads the whole file byte for byte. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The expected files sit in the source tree, located through the build's TRABECON_SOURCE_DIR.
fs::path Golden(const char* name)
{
    return fs::path(TRABECON_SOURCE_DIR) / "tests/generator/data" / name;
}

struct ScratchFolder
{
    fs::path dir;
    // The folder name joins suite and test name, so tests running side by side never share a
    // folder. Any leftover folder is removed first.
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("pelvar_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        // The owner gets full rights on the folder before removal. The error_code overloads keep a
        // failed cleanup from throwing out of the destructor.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
};

// A member row as the dialog fills it for a new member.
SPelvarRow Row(int member, const char* name, const char* mode = PELVAR_ALL_POINTS, const char* safety = " 1.4")
{
    // The cells follow the dialog's column order, which the PELVAR_COL_ indices address. The
    // default safety " 1.4" carries its leading space into the force lines.
    SPelvarRow r;
    r.nMember = member;
    r.cells = {name, "C25/30", "BSt500", "0.05 m", "0.05 m", "", "Nein", "RV 20/40", "3.000 m", "0.000 m",
               mode, safety};
    return r;
}

// A cantilever of 3 m clamped at its start, 0.2 x 0.4 solid rectangle, two
// parts, under q = 10 kN/m downwards: M = -q (L - x)^2 / 2, Q = q (L - x).
struct CantileverExport : ::testing::Test
{
    static constexpr double L = 3.0, q = 10.0;
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    CNode* tip = nullptr;
    CPelvarExport exp;
    CScriptedUiServices ui;
    // The scope installs the scripted services for the whole fixture. Message boxes and save
    // dialogs are recorded and answered from queued replies.
    CUiServicesScope scope{ui};

    CantileverExport()
    {
        // Results need the registered analyses. The destructor clears them again so later tests
        // start without them.
        RegisterDefaultAnalyses();
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        tip = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(tip);
        // A = 0.2 x 0.4 = 0.08 and Iy = b h^3 / 12 = 0.2 x 0.064 / 12. B and H are set separately
        // because the section line is written from them.
        auto* cs = new CCrossSection(&sys, 0, 0.2 * 0.4, 0.2 * 0.4 * 0.4 * 0.4 / 12.0, "*RV", "20/40", CS_KIND_RV, 0.0);
        cs->SetB(0.2);
        cs->SetH(0.4);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "C25/30", "C25/30", "EC", "2", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "Kragarm", n0, tip, cs, cs, mat, 2, 1.0, CdPoint(), CdPoint(), true, false,
                             0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        // The support holds x, z and rotation at the start node, so the member is clamped there.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "q", 1.0, false, false);
        group->AddLoadCase(lc);
        // The load runs over the full length 0 to L with the same q at both ends.
        lc->AddGTrapezML(new CGTrapezML(lc, 0, "q", member, 0.0, 0.0, L, 0.0, q, q, 0.0, 0.0,
                                        std::numbers::pi / 2.0, true));

        exp.m_strProject = "Brücke";
        exp.m_strPhase = "A";
        exp.m_nStandard = PELVAR_STD_EC2;
        exp.m_nUnit = PELVAR_UNIT_KN;
        exp.m_pSystem = &sys;
        exp.m_pLoadCase = lc;
        exp.m_rows.push_back(Row(0, "Kragarm"));
    }
    ~CantileverExport() override { CSystem::SetDefaultAnalyses(nullptr); }

    std::vector<CPelvarExport::SFORCE> Records(int row = 0)
    {
        // BuildSectionForces fills m_listForces for the given row, and the records are copied out
        // in list order.
        exp.BuildSectionForces(row);
        std::vector<CPelvarExport::SFORCE> out;
        POSITION pos = exp.m_listForces.GetHeadPosition();
        while (pos != nullptr)
            out.push_back(exp.m_listForces.GetNext(pos));
        return out;
    }
};

// The cantilever carries no axial force: N is a zero (its start value a
// negated one, -0), written "0.00" as in the file written by hand.
TEST_F(CantileverExport, AllPointsMatchTheFileWrittenByHand)
{
    // Sample 0 is the root: M = -10 x 3^2 / 2 = -45 and Q = 10 x 3 = 30.
    const IQSampleR1* root = lc->GetR1(1.0)->GetMemberR1(0)->GetSample(0);
    EXPECT_NEAR(root->GetM(), -q * L * L / 2.0, 1e-9);
    EXPECT_NEAR(root->GetQ(), q * L, 1e-9);
    EXPECT_LT(std::fabs(root->GetN()), 1e-12);

    ScratchFolder scratch;
    const fs::path target = scratch.dir / "Brücke.txt";
    // WriteFile reports through the problem kind, which is none on success.
    const SPelvarProblem p = exp.WriteFile(target.string().c_str());
    ASSERT_EQ(p.kind, SPelvarProblem::none) << p.reason.GetString();
    // The tip, where all three forces vanish, gives no record.
    EXPECT_EQ(ReadBytes(target), ReadBytes(Golden("pelvar_cantilever_all_points.txt")));
}

TEST_F(CantileverExport, ExtremesDropTheShearRecordThatRepeatsTheMomentRecord)
{
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_EXTREMES;
    ScratchFolder scratch;
    const fs::path kn = scratch.dir / "kn.txt", mn = scratch.dir / "mn.txt";
    ASSERT_EQ(exp.WriteFile(kn.string().c_str()).kind, SPelvarProblem::none);
    // The same export is written again in MN and compared with its own expected file.
    exp.m_nUnit = PELVAR_UNIT_MN;
    ASSERT_EQ(exp.WriteFile(mn.string().c_str()).kind, SPelvarProblem::none);
    EXPECT_EQ(ReadBytes(kn), ReadBytes(Golden("pelvar_cantilever_extremes.txt")));
    EXPECT_EQ(ReadBytes(mn), ReadBytes(Golden("pelvar_cantilever_extremes_mn.txt")));
}

TEST_F(CantileverExport, ExtremesOfALoadCaseTakeTheLargerShearMagnitude)
{
    // A tip load upwards of 50 kN turns the shear negative over the whole
    // member: Q = 30 - 10 x - 50 runs from -20 at the root to -50 at the tip.
    lc->AddConNL(new CConNL(lc, 0, "F", tip, 0.0, -50.0, 0.0));
    // With the tip load, the shear runs from -20 at the root to -50 at the tip. The extreme of
    // larger magnitude, -50, is the minimum, so it is labelled "(min Q)".
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_EXTREMES;
    const auto records = Records();
    ASSERT_FALSE(records.empty());
    const auto& shear = records.back();
    // The position is written zero-padded to two integer digits and three decimals, followed by
    // the extreme's label.
    EXPECT_EQ(shear.strPos, "x = 03.000 m (min Q)");
    EXPECT_NEAR(shear.dQ, -50.0, 1e-9);
}

TEST_F(CantileverExport, SecondOrderTakesTheLinearisedResultsOfTheLoadCase)
{
    // Theory 1 takes the load case's linearised second-order results in place of the first-order
    // ones.
    exp.m_nTheory = 1;
    // The default options select no axial forces to linearise about: the
    // linearised results are invalid and give the member no records.
    EXPECT_TRUE(Records().empty());

    lc->AddConNL(new CConNL(lc, 0, "N", tip, -200.0, 0.0, 0.0)); // compression
    // The options are changed only after the first Records call, so that call saw the defaults.
    sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
    sys.GetCalcOptionsObj().SetLinearisedNChoice(0);
    const IQLoadCaseR2lin* lin = lc->GetR2lin(1.0);
    // Status 0 marks valid linearised results, which the export then copies value for value.
    ASSERT_EQ(lin->GetStatus(), 0);
    const IQSampleR2* root = lin->GetMemberR2(0)->GetSample(0);
    const auto records = Records();
    // The tip now yields a record, because its axial force of -200 is not zero.
    ASSERT_EQ(records.size(), 3u); // root, middle, and the tip with its axial force
    EXPECT_EQ(records[0].strPos, "x = 00.000 m");
    EXPECT_EQ(records[0].dM, root->GetM());
    EXPECT_EQ(records[0].dQ, root->GetQ());
    EXPECT_EQ(records[0].dN, root->GetN());
    EXPECT_NEAR(records[0].dN, -200.0, 1e-9);
    // The deflection adds to the hogging moment of the first order.
    EXPECT_LT(records[0].dM, -q * L * L / 2.0 - 0.1);

    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_EXTREMES;
    const auto extremes = Records();
    ASSERT_FALSE(extremes.empty());
    // Among the extremes, the root moment appears as the minimum M.
    EXPECT_EQ(extremes[0].strPos, "x = 00.000 m (min M)");
    EXPECT_EQ(extremes[0].dM, root->GetM());
}

TEST_F(CantileverExport, AForceModeOtherThanTheTwoGivesNoPositions)
{
    // Only the two known mode strings produce positions. Theory 2 also gives no records.
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = "alle Teilungspunkte";
    EXPECT_TRUE(Records().empty());
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_ALL_POINTS;
    exp.m_nTheory = 2;
    EXPECT_TRUE(Records().empty());
}

TEST_F(CantileverExport, EqualShearMagnitudesOfAnEnvelopeGiveNoShearRecord)
{
    // Two excluding load cases, a tip load of 20 kN down and one of 20 kN
    // up: at every point the largest and the smallest shear force are +20
    // and -20, so neither governs.
    auto* g = sys.AddLCGroup(new CLCGroup(&sys, "Wind", 1, 1, 2, 0.6, 0.2, 0.0));
    auto* down = new CLoadCase(&sys, g, "down", 1.0, false, false);
    auto* up = new CLoadCase(&sys, g, "up", 1.0, false, false);
    g->AddLoadCase(down);
    g->AddLoadCase(up);
    down->AddConNL(new CConNL(down, 0, "F", tip, 0.0, 20.0, 0.0));
    up->AddConNL(new CConNL(up, 0, "F", tip, 0.0, -20.0, 0.0));
    // With no load case set, the group's envelope results are used.
    exp.m_pLoadCase = nullptr;
    exp.m_pLCGroup = g;
    ASSERT_EQ(g->GetR1()->GetStatus(), 0);
    const IQSPSampleR1* root = g->GetR1()->GetSPMemberR1(0)->GetSample(0);
    ASSERT_NEAR(root->GetMaxQ(), 20.0, 1e-9);
    ASSERT_NEAR(root->GetMinQ(), -20.0, 1e-9);

    const auto records = Records();
    ASSERT_FALSE(records.empty());
    for (const auto& r : records)
    {
        EXPECT_EQ(r.strPos.Find("Q)"), -1) << r.strPos.GetString();
        // Every record is a moment record of the root or the middle.
        EXPECT_NE(r.strPos.Find("M)"), -1) << r.strPos.GetString();
    }
    // At the root, max M is 20 x 3 = 60, and that record carries Q = -20.
    EXPECT_EQ(records.front().strPos, "x = 00.000 m (max M)");
    EXPECT_NEAR(records.front().dM, 60.0, 1e-9);
    EXPECT_NEAR(records.front().dQ, -20.0, 1e-9);

    // The extremes: equal shear magnitudes take min Q, whose record (60,
    // -20, 0) repeats the max M record and is dropped.
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_EXTREMES;
    const auto extremes = Records();
    // Only the max M and min M records of the root are left, both at x = 0.
    ASSERT_EQ(extremes.size(), 2u);
    EXPECT_EQ(extremes[0].strPos, "x = 00.000 m (max M)");
    EXPECT_EQ(extremes[1].strPos, "x = 00.000 m (min M)");
    EXPECT_NEAR(extremes[1].dM, -60.0, 1e-9);
}

TEST_F(CantileverExport, FirstOrderPrefersTheLoadCaseGroupOverTheSuperpositionGroup)
{
    auto* combination = new CSPGroup(&sys, "GZT", 0);
    sys.AddSPGroup(combination);
    combination->AddLCGroup(1.35, 1.0, group);
    // With only the superposition group set, the factor applies: min M = -1.35 x 45 = -60.75 and Q
    // = 1.35 x 30 = 40.5.
    exp.m_pLoadCase = nullptr;
    exp.m_pSPGroup = combination;
    exp.m_rows[0].cells[PELVAR_COL_FORCES] = PELVAR_EXTREMES;
    auto records = Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].strPos, "x = 00.000 m (min M)");
    EXPECT_NEAR(records[0].dM, -1.35 * q * L * L / 2.0, 1e-9);
    EXPECT_NEAR(records[0].dQ, 1.35 * q * L, 1e-9);

    // Once the load case group is also set, it wins and the moment returns to -45.
    exp.m_pLCGroup = group;
    records = Records();
    ASSERT_FALSE(records.empty());
    EXPECT_NEAR(records[0].dM, -q * L * L / 2.0, 1e-9);
}

TEST_F(CantileverExport, AnEmptyNameWritesTheMemberNumberAndNoRowsGiveFiveLines)
{
    // An empty name cell writes "StabNr" with the member number in place of a name.
    exp.m_rows[0].cells[PELVAR_COL_NAME] = "";
    const std::string withRow = exp.BuildFileText();
    EXPECT_NE(withRow.find("*** Bauteil\r\nStabNr 0\r\n"), std::string::npos);

    exp.m_rows.clear();
    // Without rows, the text ends after the standard and unit codes "1 2", with no line break at
    // the end.
    EXPECT_EQ(exp.BuildFileText(), "*** Projekt\r\nBr\xFC" "cke\r\nA\r\n*** Norm, Krafteinheit\r\n1 2");
    exp.m_nStandard = PELVAR_STD_NONE;
    exp.m_nUnit = -1;
    // Standard none and the unknown unit -1 both write code 0.
    EXPECT_EQ(exp.BuildFileText().substr(exp.BuildFileText().size() - 5), "\r\n0 0");
}

TEST_F(CantileverExport, CommasBecomePointsAndUnknownGradesCodeZero)
{
    SPelvarRow& r = exp.m_rows[0];
    // Each cell becomes one number of its line. Unknown grades give 0, a cell without digits gives
    // 0, and commas become points, so "0,035 m" writes 0.035.
    r.cells[PELVAR_COL_CONCRETE] = "c25/30";
    r.cells[PELVAR_COL_STEEL] = "";
    r.cells[PELVAR_COL_EDGE_BOTTOM] = "0,035 m";
    r.cells[PELVAR_COL_EDGE_TOP] = "m";
    r.cells[PELVAR_COL_SYMMETRIC] = "sym";
    r.cells[PELVAR_COL_FLANGE] = "Ja";
    r.cells[PELVAR_COL_LKY] = "4,5 m";
    // The safety text is copied as given, with its comma turned into a point.
    r.cells[PELVAR_COL_SAFETY] = "Safety = 1,0";
    const std::string text = exp.BuildFileText();
    EXPECT_NE(text.find("FlTW\r\n0 0 0.035 0 1 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Lkz\r\n4.5 0\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 30.00 0 Safety = 1.0\r\n"), std::string::npos);
}

TEST_F(CantileverExport, ATurnedTBeamIsRefusedBeforeAnyFileIsCreated)
{
    // A T section turned by pi/2 is not accepted for export, so the second member makes the whole
    // export fail its check.
    auto* t = new CCrossSection(&sys, 1, 0.1, 0.002, "*T", "PB", CS_KIND_T, std::numbers::pi / 2.0);
    sys.AddCrossSection(t);
    auto* n2 = new CNode(&sys, 2, "3", 6.0, 0.0);
    sys.AddNode(n2);
    sys.AddMember(new CMember(&sys, 1, "Balken 2", tip, n2, t, t, member->GetMaterial(), 2, 1.0, CdPoint(),
                              CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    exp.m_rows.push_back(Row(1, "B2"));

    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    ScratchFolder scratch;
    const fs::path target = scratch.dir / "out.txt";
    {
        std::ofstream old(target, std::ios::binary);
        old << "old";
    }
    // The queued answer is still pending afterwards, which shows that the save dialog was never
    // opened.
    ui.AnswerSaveFile(CString(target.string().c_str()));
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::refused);
    // Refused before the file choice: nothing was asked, the old file stays.
    EXPECT_EQ(ui.GetPendingAnswers(), 1u);
    EXPECT_EQ(ReadBytes(target), "old");
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    EXPECT_EQ(ui.GetMessages()[0].text,
              "Fehler im Stab Balken 2\nPlattenbalken können nur um 0° oder 180° gedreht exportiert werden");
    // Only the error icon bit is checked, since other type flags may be set.
    EXPECT_EQ(ui.GetMessages()[0].type & MB_ICONERROR, MB_ICONERROR);
    UnloadResourceSet();
}

TEST_F(CantileverExport, TextsWindows1252LacksAreRefusedNamingTheField)
{
    // A character outside Windows-1252 in the phase is refused with its own kind.
    exp.m_strPhase = "Bauabschnitt 中";
    EXPECT_EQ(exp.Check().kind, SPelvarProblem::phaseNotCp1252);
    exp.m_strPhase = "A €"; // the euro sign is 0x80 in Windows-1252
    EXPECT_EQ(exp.Check().kind, SPelvarProblem::none);
    exp.m_rows[0].cells[PELVAR_COL_NAME] = "Träger ✓";
    const SPelvarProblem p = exp.Check();
    EXPECT_EQ(p.kind, SPelvarProblem::cellNotCp1252);
    EXPECT_EQ(p.column, PELVAR_COL_NAME);
    // The problem names the member by its system name, not by the row's name cell.
    EXPECT_EQ(p.memberName, "Kragarm");
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    EXPECT_NE(CPelvarExport::ProblemMessage(p).Find("Name (Stab Kragarm)"), -1);
    UnloadResourceSet();
}

TEST_F(CantileverExport, MissingProjectTextsAndACancelledChoiceWriteNothing)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    // The missing project text is reported before any dialog opens, and the same holds for the
    // phase.
    exp.m_strProject = "";
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::noProject);
    exp.m_strProject = "P";
    exp.m_strPhase = "";
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::noPhase);
    ASSERT_EQ(ui.GetMessages().size(), 2u);
    EXPECT_EQ(ui.GetMessages()[0].text, "Bitte Projektbezeichnung eingeben");
    EXPECT_EQ(ui.GetMessages()[1].text, "Bitte Projektabschnitt eingeben");
    EXPECT_TRUE(ui.GetFileRequests().empty());

    exp.m_strPhase = "A";
    exp.m_strFileName = "/tmp/Brücke";
    // The cancelled dialog is still recorded, with the txt extension, m_strFileName as the start
    // path and the localised filter.
    ui.CancelSaveFile();
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::cancelled);
    ASSERT_EQ(ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(ui.GetFileRequests()[0].request.defaultExt, "txt");
    EXPECT_EQ(ui.GetFileRequests()[0].request.initialPath, "/tmp/Brücke");
    EXPECT_EQ(ui.GetFileRequests()[0].request.filter, "Textfile (*.txt)|*.txt||");

    // The filter in the program's language.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    ui.CancelSaveFile();
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::cancelled);
    ASSERT_EQ(ui.GetFileRequests().size(), 2u);
    EXPECT_EQ(ui.GetFileRequests()[1].request.filter, "Textdatei (*.txt)|*.txt||");
    UnloadResourceSet();
}

TEST_F(CantileverExport, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    ScratchFolder scratch;
    const fs::path target = scratch.dir / "out.txt";
    {
        std::ofstream old(target, std::ios::binary);
        old << "old";
    }
    // A read-only target cannot be replaced (also not by the super-user).
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ui.AnswerSaveFile(CString(target.string().c_str()));
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::failed);
    EXPECT_EQ(ReadBytes(target), "old");
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    const std::string text = ui.GetMessages()[0].text.ToStdString();
    EXPECT_EQ(text.rfind("Die Exportdatei konnte nicht geschrieben werden:\n", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("Die Exportdatei konnte nicht geschrieben werden:\n").size());

    // Writable again, the same export replaces the file.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    ui.AnswerSaveFile(CString(target.string().c_str()));
    EXPECT_EQ(exp.WriteExportFile(), CPelvarExport::written);
    // Once writable again, the dialog-driven export writes the same bytes as WriteFile does in the
    // all-points test.
    EXPECT_EQ(ReadBytes(target), ReadBytes(Golden("pelvar_cantilever_all_points.txt")));
    UnloadResourceSet();
}

// A simply supported beam of 6 m, 0.3 x 0.6, two parts, under q = 30 kN/m
// and an axial compression of 12.4 kN: M = q x (L - x) / 2, Q = q (L/2 - x).
// The moment at the hinged start is zero and written "0.00".
TEST(PelvarFile, SimpleBeamUnderOeNormB4700MatchesTheFileWrittenByHand)
{
    // This test builds its own system, so it registers the analyses and clears them at the end.
    RegisterDefaultAnalyses();
    CSystem sys;
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", 6.0, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    auto* cs = new CCrossSection(&sys, 0, 0.18, 0.3 * 0.6 * 0.6 * 0.6 / 12.0, "*RV", "30/60", CS_KIND_RV, 0.0);
    cs->SetB(0.3);
    cs->SetH(0.6);
    sys.AddCrossSection(cs);
    auto* mat = new CMaterial(&sys, 0, "B25", "B25", "OeNorm", "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
    sys.AddMaterial(mat);
    auto* m = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 2, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sys.AddMember(m);
    // Support A holds x and z, and B holds only z, so the beam is simply supported.
    sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
    sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, g, "q", 1.0, false, false);
    g->AddLoadCase(lc);
    lc->AddGTrapezML(new CGTrapezML(lc, 0, "q", m, 0.0, 0.0, 6.0, 0.0, 30.0, 30.0, 0.0, 0.0, std::numbers::pi / 2.0,
                                    true));
    // A force of -12.4 in x at the far node compresses the beam.
    lc->AddConNL(new CConNL(lc, 0, "N", n1, -12.4, 0.0, 0.0));

    CPelvarExport exp;
    exp.m_strProject = "Halle Nord";
    exp.m_strPhase = "Dachbinder";
    exp.m_nStandard = PELVAR_STD_OENB4700;
    exp.m_nUnit = PELVAR_UNIT_KN;
    exp.m_pSystem = &sys;
    exp.m_pLoadCase = lc;
    // The row changes the concrete to B25, the steel to BSt550 and the value in the LKY column to
    // 6.000 m.
    SPelvarRow row = Row(0, "1");
    row.cells[PELVAR_COL_CONCRETE] = "B25";
    row.cells[PELVAR_COL_STEEL] = "BSt550";
    row.cells[PELVAR_COL_LKY] = "6.000 m";
    exp.m_rows.push_back(row);
    EXPECT_EQ(exp.BuildFileText(), ReadBytes(Golden("pelvar_simple_beam.txt")));
    // EXPECT_EQ does not return on failure, so the analyses are cleared even when the text
    // differs.
    CSystem::SetDefaultAnalyses(nullptr);
}

// --- records -------------------------------------------------------------------------

TEST(PelvarRecords, ZeroAndRepeatedForcesAreDropped)
{
    // t is the bound used for the records: a force at or below it counts as zero, and records
    // within it count as equal.
    constexpr double t = 1.1920928955078125e-07;
    CPelvarExport exp;
    auto add = [&exp](const char* pos, double m, double qv, double n) {
        CPelvarExport::SFORCE f;
        f.strPos = pos;
        f.dM = m;
        f.dQ = qv;
        f.dN = n;
        exp.AddSectionForce(f);
    };
    // M and Q equal the bound exactly and N is 0, so the record is dropped; the bound is
    // inclusive.
    add("zero", t, -t, 0.0);          // all at the bound: zero
    add("first", 1.0, 2.0, 3.0);
    // The record differs from "first" by t/2 in M and Q and is dropped as a repeat. "other"
    // differs by 2t and is kept.
    add("again", 1.0 + t / 2, 2.0 - t / 2, 3.0); // equal within the bound
    add("other", 1.0 + 2 * t, 2.0, 3.0);
    // An N of 2t alone lies above the bound, so this record is kept.
    add("small N", 0.0, 0.0, 2 * t);
    ASSERT_EQ(exp.m_listForces.GetCount(), 3);
    POSITION pos = exp.m_listForces.GetHeadPosition();
    EXPECT_EQ(exp.m_listForces.GetNext(pos).strPos, "first");
    EXPECT_EQ(exp.m_listForces.GetNext(pos).strPos, "other");
    EXPECT_EQ(exp.m_listForces.GetNext(pos).strPos, "small N");
}

// --- code tables and number forms ------------------------------------------------------

TEST(PelvarCodes, GradeCodes)
{
    struct Case
    {
        const char* grade;
        int standard;
        const char* code;
    };
    // Each standard has its own code table. Under EC2, C12/15 gives 1 and C50/60 gives 9. B25
    // gives 2 under EC2, under none and under B4700, but 3 under DIN 1045, where B55 and B60 share
    // code 6. Case and a trailing space both matter, and unknown grades give "0".
    const Case cases[] = {
        {"C12/15", PELVAR_STD_EC2, "1"},     {"C25/30", PELVAR_STD_EC2, "4"},
        {"C50/60", PELVAR_STD_EC2, "9"},     {"B160", PELVAR_STD_OENB4200, "1"},
        {"B600", PELVAR_STD_OENB4200, "6"},  {"B20", PELVAR_STD_OENB4700, "1"},
        {"B25", PELVAR_STD_OENB4700, "2"},   {"B25", PELVAR_STD_EC2, "2"},
        {"B25", PELVAR_STD_NONE, "2"},       {"B25", PELVAR_STD_DIN1045, "3"},
        {"B10", PELVAR_STD_DIN1045, "1"},    {"B55", PELVAR_STD_DIN1045, "6"},
        {"B60", PELVAR_STD_DIN1045, "6"},    {"BSt220", PELVAR_STD_EC2, "1"},
        {"BSt500", PELVAR_STD_EC2, "3"},     {"BSt600", PELVAR_STD_DIN1045, "5"},
        {"b25", PELVAR_STD_DIN1045, "0"},    {"C25/30 ", PELVAR_STD_EC2, "0"},
        {"", PELVAR_STD_EC2, "0"},           {"S235", PELVAR_STD_EC2, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPelvarExport::GradeCode(c.grade, c.standard), c.code) << c.grade << " / " << c.standard;
}

TEST(PelvarCodes, DefaultSafetyPerStandard)
{
    // Three-character factors carry a leading space. The DIN value " 1.75" is four characters
    // long.
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_EC2), " 1.4");
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_OENB4200), " 1.7");
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_OENB4700), " 1.4");
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_OENB4703), " 1.4");
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_DIN1045), " 1.75");
    EXPECT_EQ(CPelvarExport::DefaultSafety(PELVAR_STD_NONE), " 1.7");
}

TEST(PelvarCodes, NumberCellsAndTheShortForm)
{
    // ReadNumber reads the leading number with either decimal mark and returns 0 when there are no
    // digits. ShortForm keeps six significant digits and switches to an exponent for very small or
    // large values.
    EXPECT_EQ(CPelvarExport::ReadNumber("4,5 m"), 4.5);
    EXPECT_EQ(CPelvarExport::ReadNumber("0.05 m"), 0.05);
    EXPECT_EQ(CPelvarExport::ReadNumber("m"), 0.0);
    EXPECT_EQ(CPelvarExport::ReadNumber(""), 0.0);
    EXPECT_EQ(CPelvarExport::CommaToPoint("1,2,3"), "1.2.3");
    EXPECT_EQ(CPelvarExport::ShortForm(0.05), "0.05");
    EXPECT_EQ(CPelvarExport::ShortForm(4.5), "4.5");
    EXPECT_EQ(CPelvarExport::ShortForm(0.0), "0");
    EXPECT_EQ(CPelvarExport::ShortForm(6.0), "6");
    EXPECT_EQ(CPelvarExport::ShortForm(0.000025), "2.5e-05");
    EXPECT_EQ(CPelvarExport::ShortForm(1234567.0), "1.23457e+06");
}

TEST(PelvarCodes, ForceLines)
{
    struct Case
    {
        double m, q, n;
        int unit;
        const char* safety;
        const char* line;
    };
    // A line holds M, N and Q, then 0, then the safety text after one space. For example, 1, 2, 3
    // gives "1.00 3.00 2.00". MN divides by 1000 and keeps four decimals, -1e-9 keeps its sign as
    // "-0.00", and unit -1 is written like kN.
    const Case cases[] = {
        {45.123, 0.0, -10.0, PELVAR_UNIT_MN, " 1.4", " 0.0451 -0.0100 0.0000 0  1.4"},
        {45.123, 0.0, -10.0, PELVAR_UNIT_KN, " 1.4", " 45.12 -10.00 0.00 0  1.4"},
        {-1e-9, 2.5, 0.0, PELVAR_UNIT_KN, "Safety = 1.0", " -0.00 0.00 2.50 0 Safety = 1.0"},
        {1.0, 2.0, 3.0, PELVAR_UNIT_KN, "1,35", " 1.00 3.00 2.00 0 1.35"},
        {1.0, 2.0, 3.0, -1, " 1.7", " 1.00 3.00 2.00 0  1.7"},
    };
    for (const Case& c : cases)
    {
        CPelvarExport::SFORCE f;
        f.dM = c.m;
        f.dQ = c.q;
        f.dN = c.n;
        EXPECT_EQ(CPelvarExport::ForceLine(f, c.unit, c.safety), c.line);
    }
}

// --- section lines ----------------------------------------------------------------------

struct SectionCase
{
    const char* label;
    int kind;
    double angle;
    double a, iy;
    // An empty line list means the case is expected to be refused with the given problem.
    std::vector<std::string> lines; // empty: refused with `problem`
    SPelvarProblem::Kind problem;
};

TEST(PelvarSections, LinesPerKindAndAngle)
{
    const double pi = std::numbers::pi;
    const std::vector<SectionCase> cases = {
        {"RV at 0", CS_KIND_RV, 0.0, 0.08, 0.001, {"1 0.3 0.6 0 0"}, SPelvarProblem::none},
        {"RV at pi", CS_KIND_RV, pi, 0.08, 0.001, {"1 0.3 0.6 0 0"}, SPelvarProblem::none},
        {"RV at pi/2", CS_KIND_RV, pi / 2, 0.08, 0.001, {"1 0.6 0.3 0 0"}, SPelvarProblem::none},
        {"KV", CS_KIND_KV, 1.0, 0.08, 0.001, {"3 0.6 0 0 0"}, SPelvarProblem::none},
        {"T at 0", CS_KIND_T, 0.0, 0.08, 0.001, {"2 0.02 0.5 0.3 0.05"}, SPelvarProblem::none},
        {"T at pi", CS_KIND_T, pi, 0.08, 0.001, {"2 0.3 0.05 0.02 0.5"}, SPelvarProblem::none},
        {"T at pi/2", CS_KIND_T, pi / 2, 0.08, 0.001, {}, SPelvarProblem::sectionAngle},
        {"I at 0",
         CS_KIND_I,
         0.0,
         0.08,
         0.001,
         {"4 6 ", "0.3 0", "0.3 0.05", "0.02 0.05", "0.02 0.55", "0.3 0.55", "0.3 0.6"},
         SPelvarProblem::none},
        {"I at pi",
         CS_KIND_I,
         pi,
         0.08,
         0.001,
         {"4 6 ", "0.3 0", "0.3 0.05", "0.02 0.05", "0.02 0.55", "0.3 0.55", "0.3 0.6"},
         SPelvarProblem::none},
        {"I at 0.1", CS_KIND_I, 0.1, 0.08, 0.001, {}, SPelvarProblem::sectionAngle},
        {"L rectangle", CS_KIND_L, 0.0, 0.01, 0.0001, {"4 2 0.02887 0 0.02887 0.34641"}, SPelvarProblem::none},
        {"RH rectangle", CS_KIND_RH, 0.0, 0.01, 0.0001, {"4 2 0.02887 0 0.02887 0.34641"}, SPelvarProblem::none},
        {"undefined kind", 9, 0.0, 0.01, 0.0001, {"4 2 0.02887 0 0.02887 0.34641"}, SPelvarProblem::none},
        {"U without area", CS_KIND_U, 0.0, 0.0, 0.0001, {}, SPelvarProblem::sectionDegenerate},
        {"U without Iy", CS_KIND_U, 0.0, 0.01, 0.0, {}, SPelvarProblem::sectionDegenerate},
        {"KH negative area", CS_KIND_KH, 0.0, -0.01, 0.0001, {}, SPelvarProblem::sectionDegenerate},
    };
    CSystem sys;
    for (const SectionCase& c : cases)
    {
        // Every case gets the same B, H, Tw, Tf and HRed. The kind and angle decide which of them
        // are written.
        CCrossSection cs(&sys, 0, c.a, c.iy, "*", c.label, c.kind, c.angle);
        cs.SetB(0.3);
        cs.SetH(0.6);
        cs.SetTw(0.02);
        cs.SetTf(0.05);
        cs.SetHRed(0.5);
        std::vector<std::string> lines;
        // The returned kind is checked for every case, and the lines only when the section is
        // accepted.
        EXPECT_EQ(CPelvarExport::SectionLines(cs, lines), c.problem) << c.label;
        if (c.problem == SPelvarProblem::none)
        {
            EXPECT_EQ(lines, c.lines) << c.label;
        }
    }
}

TEST(PelvarSections, ADegenerateSectionIsRefusedNamingTheMember)
{
    CSystem sys;
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", 2.0, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    // A zero area and Iy make the section degenerate, so Check refuses row 0. The message begins
    // with the system name of the member.
    auto* cs = new CCrossSection(&sys, 0, 0.0, 0.0, "*U", "leer", CS_KIND_U, 0.0);
    sys.AddCrossSection(cs);
    auto* mat = new CMaterial(&sys, 0, "C25/30", "C25/30", "EC", "2", 3.0e7, 1.25e7, 1.0e-5, 25.0);
    sys.AddMaterial(mat);
    sys.AddMember(new CMember(&sys, 0, "Stütze 7", n0, n1, cs, cs, mat, 2, 1.0, CdPoint(), CdPoint(), true, false,
                              0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    CPelvarExport exp;
    exp.m_strProject = "P";
    exp.m_strPhase = "A";
    exp.m_pSystem = &sys;
    exp.m_rows.push_back(Row(0, "S7"));
    const SPelvarProblem p = exp.Check();
    EXPECT_EQ(p.kind, SPelvarProblem::sectionDegenerate);
    EXPECT_EQ(p.row, 0);
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    EXPECT_EQ(CPelvarExport::ProblemMessage(p).Find("Fehler im Stab Stütze 7\n"), 0);
    UnloadResourceSet();
}
} // namespace

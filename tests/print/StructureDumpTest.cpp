/*
 * Tests the German debug text dump of a structure and its parts. A small frame's full dump is
 * compared with a stored golden text, and separate checks pin the pieces that text obeys. A stub
 * of the first-order system results supplies a chosen status and stiffness-matrix byte count, so
 * the results dump can be checked without a calculation. Other tests call the single dump
 * functions directly on empty matrices, nodes, names, objects and members whose stiffness cannot
 * be formed. Setting TRABECON_WRITE_GOLDEN to a path writes the current dump there before the
 * comparison.
 */
#include "DumpFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "model/Node.h"
#include "print/TextDump.h"
#include "results/SystemR1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Reads in binary mode so line ends and single-byte characters reach the comparison unchanged; a
// file that cannot be opened yields an empty string, so the comparison fails instead of throwing.
std::string ReadGolden(const char* name)
{
    std::ifstream in(std::string(TRABECON_SOURCE_DIR) + "/tests/print/golden/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// System results with a chosen status and skyline size.
class StubSystemR1 : public IQSystemR1
{
public:
    // Returned by GetStatus; 0 by default, and the status test sets non-zero values to pick the
    // reason line.
    int status = 0;
    // Returned by GetStiffnessMatrixBytes; the dump prints it in kilobytes, so 4096 bytes appear
    // as 4kB.
    std::uint64_t bytes = 0;
    // One row of 6 member degrees of freedom, returned through GetMemberDofMatrix and dumped after
    // the skyline size line.
    CMatrix<UINT> memberDofs{1, 6};
    CMatrix<UINT> nodeDofs{2, 3};
    CCouplingMatrix coupling;

    int GetStatus() const override { return status; }
    const CVTimeStamp* GetTimeStamp() const override { return nullptr; }
    UINT GetNodeDof(UINT, UINT) const override { return 0; }
    UINT GetMemberDof(UINT, UINT) const override { return 0; }
    // The counts 3 free plus 3 restrained agree with the total of 6, which is the dof line the
    // skyline test expects.
    UINT GetFreeDofCount() const override { return 3; }
    UINT GetRestrainedDofCount() const override { return 3; }
    UINT GetDofCount() const override { return 6; }
    const CSkylineMatrix* GetStiffnessMatrix() const override { return nullptr; }
    std::uint64_t GetStiffnessMatrixBytes() const override { return bytes; }
    const CMatrix<double>* GetCouplingStiffnessMatrix() const override { return nullptr; }
    const CCouplingMatrix& GetCouplingStiffness() const override { return coupling; }
    const CMatrix<double>* GetRestrainedStiffnessMatrix() const override { return nullptr; }
    const CMatrix<UINT>* GetMemberDofMatrix() const override { return &memberDofs; }
    const CMatrix<UINT>* GetNodeDofMatrix() const override { return &nodeDofs; }
    // Null head positions make any walk over modes or split members end at once.
    POSITION GetModeHeadPosition() const override { return nullptr; }
    TK_SYSTEMR1_MODES* GetNextMode(TK_SYSTEMR1_MODES* out, POSITION&) const override { return out; }
    POSITION GetSplitMemberHeadPosition() const override { return nullptr; }
    TK_SYSTEMR1_SPLIT_MEMBER* GetNextSplitMember(TK_SYSTEMR1_SPLIT_MEMBER* out, POSITION&) const override
    {
        return out;
    }
    double GetNodeValue(UINT) const override { return 0; }
    double GetDeterminant() const override { return 1; }
    double GetLogDeterminant() const override { return 0; }
};

} // namespace

TEST(StructureDump, GoldenTextOfSmallFrame)
{
    RegisterDefaultAnalyses();
    DumpFrame f;
    std::ostringstream os;
    // The cast picks the stream operator for the system interface rather than the concrete system
    // type.
    os << static_cast<IQSystem*>(&f.sys);
    const std::string text = os.str();
    if (const char* out = std::getenv("TRABECON_WRITE_GOLDEN"))
        std::ofstream(out, std::ios::binary) << text;
    EXPECT_EQ(text, ReadGolden("structure.txt"));
    // The rules the golden text follows, stated on their own.
    EXPECT_NE(text.find(std::string(73, '+') + "\n"), std::string::npos);
    // Each of these lines must stand in the dump on its own, independent of the golden file.
    EXPECT_NE(text.find("X (*), Z (5000), PhiY (-), AlphaY=0\xB0\n"), std::string::npos);
    EXPECT_NE(text.find("X (*), Z (*), PhiY (-), AlphaY=0\xB0\n"), std::string::npos);
    EXPECT_NE(text.find("1 Links\n[0] :  N0 [1],"), std::string::npos);
}

TEST(StructureDump, SkylineSizeInKilobytes)
{
    StubSystemR1 r;
    // 4096 / 1024 gives the 4kB in the expected text.
    r.bytes = 4096;
    std::ostringstream os;
    os << static_cast<IQSystemR1*>(&r);
    EXPECT_NE(os.str().find("m_uiDOF=6, m_uiFreeDOF=3, m_uiLockedDOF=3\nGroesse der Skylinematrix: 4kB\n"
                            "m_matuiMemberInzidenzes:\n"),
              std::string::npos);
}

TEST(StructureDump, StatusLinesOfSystemResults)
{
    // Statuses 2 and 6 both lead to the same reason line.
    const struct
    {
        int status;
        const char* reason;
    } cases[] = {
        {1, "******************* Kinematische Kette         *************\n"},
        {2, "******************* kein gueltiger Status      *************\n"},
        {3, "******************* Ungueltiger Stab im System *************\n"},
        {5, "******************* Grund unbekannt            *************\n"},
        {6, "******************* kein gueltiger Status      *************\n"},
    };
    for (const auto& c : cases)
    {
        StubSystemR1 r;
        r.status = c.status;
        std::ostringstream os;
        // The whole output must be the header plus one reason, so a results object with a non-zero
        // status dumps nothing further.
        DumpSystemR1(os, &r);
        EXPECT_EQ(os.str(), std::string("******************* KEINE SYSTEMERGEBNISSE\t\t\t*************\n") + c.reason)
            << c.status;
    }
}

TEST(StructureDump, EmptyMatrixWritesNothing)
{
    std::ostringstream os;
    // Both an empty matrix and a 2 by 0 one write only a newline each, giving two newlines in all.
    DumpMatrix(os, CMatrix<double>());
    DumpMatrix(os, CMatrix<double>(2, 0));
    EXPECT_EQ(os.str(), "\n\n");
}

TEST(StructureDump, NodeLineInDefaultNotation)
{
    DumpFrame f;
    std::ostringstream os;
    os << static_cast<IQNode*>(f.n1);
    EXPECT_EQ(os.str(), "[1] : 2 (4,0), L\n");
}

TEST(StructureDump, NameOutsideWindows1252BecomesQuestionMark)
{
    // The name holds UTF-8 bytes; DumpText writes single bytes, so the character without a
    // single-byte form becomes "?" while the u-umlaut keeps its one byte.
    CSystem sys{"\xE5\xB8\xA7 f\xC3\xBC"}; // a CJK character, a space, "f" u-umlaut
    std::ostringstream os;
    DumpText(os, sys.GetName());
    EXPECT_EQ(os.str(), "? f\xFC");
}

TEST(StructureDump, ObjectDumpsAddUseFlags)
{
    DumpFrame f;
    std::ostringstream os;
    // The node object dump adds ", M, U" to the plain node line; the input heading follows after a
    // blank line.
    DumpNodeObj(os, f.n0);
    DumpInputHeading(os);
    EXPECT_EQ(os.str(), "[0] : 1 (0,0), S [0], M, U\n\nANGABEN:\n--------\n");
    // A material in use: the interface dump and ", U" on a line of its own.
    std::ostringstream obj, plain;
    DumpMaterialObj(obj, f.m0->GetMaterial());
    DumpMaterial(plain, f.m0->GetMaterial());
    // The material object dump is the plain dump with ", U" appended on its own line.
    EXPECT_EQ(obj.str(), plain.str() + ", U\n");
}

// A member whose stiffness matrices cannot be formed (length 0, a section
// without area, a bending stiffness beyond the largest double) gets a line
// in their place; the dump goes on with its transformations, the other
// members and the system results.
TEST(StructureDump, MemberWithoutStiffnessGetsALineInPlaceOfItsMatrices)
{
    RegisterDefaultAnalyses();
    const std::string line = "******************* Steifigkeitsmatrizen nicht berechenbar: "
                             "Laenge, Querschnitte und Material pruefen *************\n";
    const struct
    {
        const char* name;
        bool zeroLength;
        double area;
        double iy;
    } cases[] = {
        {"length 0", true, 0.01, 1e-4},
        {"area 0", false, 0.0, 1e-4},
        {"Iy -1.2e304", false, 0.01, -1.2e304},
    };
    // Counts occurrences by restarting the search one character past each hit.
    const auto count = [](const std::string& text, const std::string& what)
    {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const auto& c : cases)
    {
        DumpFrame f;
        // The section built from the case's area and Iy is used only by the cases with non-zero
        // length.
        CCrossSection* cs = f.b.Section(c.area, c.iy);
        // n1 and n2 lie on the same point.
        CMember* bad = c.zeroLength ? f.b.Member("S3", f.n1, f.n2, f.m0->GetStartCrossSection(),
                                                 f.m0->GetStartCrossSection(), f.m0->GetMaterial())
                                    : f.b.Member("S3", f.n0, f.n3, cs, cs, f.m0->GetMaterial());
        std::ostringstream os;
        ASSERT_NO_THROW(os << static_cast<IQSystem*>(&f.sys)) << c.name;
        const std::string text = os.str();
        // Two global and two local matrices but three transformations: only the added member loses
        // its stiffness matrices, yet every member still dumps its transformation.
        EXPECT_EQ(count(text, "StiffMGobal:\n"), 2) << c.name;
        EXPECT_EQ(count(text, "StiffMLokal:\n"), 2) << c.name;
        EXPECT_EQ(count(text, "TrafoMatrix:\n"), 3) << c.name;
        EXPECT_EQ(count(text, line), 1) << c.name;
        // The line stands where the bad member's matrices would, before its
        // transformations.
        const auto head = text.find("[2] : S3,");
        ASSERT_NE(head, std::string::npos) << c.name;
        // The line must start right after the "]\n" that closes the bad member's heading.
        EXPECT_EQ(text.find(line), text.find("]\n", head) + 2) << c.name;
        EXPECT_NE(text.find("TrafoLoad:\n", head), std::string::npos) << c.name;
        // The lower-case word shows the dump reached the system results after the bad member.
        EXPECT_NE(text.find("systemergebnisse"), std::string::npos) << c.name;

        // The dump of the member object as well.
        std::ostringstream obj;
        // The member object dump must handle the same member without throwing and also keep its
        // transformation.
        ASSERT_NO_THROW(DumpMemberObj(obj, bad)) << c.name;
        EXPECT_EQ(count(obj.str(), line), 1) << c.name;
        EXPECT_EQ(count(obj.str(), "TrafoMatrix:\n"), 1) << c.name;
    }
}

// A document after the Eurocode generation: the bytes it saves, the groups
// it reads back, and the groups an undo and redo bring back. The catalogue
// names a variable "Wind" while the document already holds a permanent
// group of that name, so two load-case groups share a name.

#include "tests/document/DocTestFixture.h"
#include "tests/loads/GroupDump.h"

#include "loads/LoadCaseGroupGeneration.h"
#include "platform/core/StringTable.h"

#include <cstdint>

using doctest::DocTest;

namespace
{

std::uint64_t Fnv1a(const std::vector<BYTE>& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (BYTE b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

CGeneratorGroupEntry Entry(const char* name, int rule, double psi0, double psi1, double psi2, int kled)
{
    return {name, rule, psi0, psi1, psi2, kled};
}

class GeneratedGroupsFile : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        LoadResourceSet(RESOURCE_SET_ENGLISH);
        doc = std::make_unique<CTKDoc>();
        CSystem& sys = doc->GetSystem();
        sys.AddLCGroup(new CLCGroup(&sys, "Wind", 0, 0, 0, 1.0, 1.0, 1.0));
        doc->CheckpointUndo(TRUE);
        before = DumpGroups(sys);
        CSuperpositionInput in{{Entry("Self-weight", 0, 1, 1, 1, 0)},
                               {Entry("Wind", 1, 0.6, 0.2, 0.0, 5), Entry("Snow", 0, 0.5, 0.2, 0.0, 3),
                                Entry("Live loads", 0, 0.7, 0.5, 0.3, 2), Entry("Q4", 0, 1.0, 0.9, 0.8, 1)},
                               {Entry("Impact", 1, 1, 1, 1, 4)},
                               9};
        ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
        doc->CheckpointUndo(TRUE);
    }
    void TearDown() override
    {
        doc.reset();
        LoadResourceSet(RESOURCE_SET_GERMAN);
        DocTest::TearDown();
    }
    std::unique_ptr<CTKDoc> doc;
    std::string before;
};

} // namespace

TEST_F(GeneratedGroupsFile, SavesTheSameBytesAndReadsTheSameGroupsBack)
{
    const std::string path = Path("generated.tkf");
    doc->WriteFile(path.c_str(), 603);
    const std::vector<BYTE> bytes = ReadBytes(path);
    // The new document's print selection is stored as "group / load case".
    EXPECT_EQ(bytes.size(), 6646u);
    EXPECT_EQ(Fnv1a(bytes), 9704267487553951461ull);

    CTKDoc reopened;
    reopened.ReadFile(path.c_str());
    EXPECT_EQ(DumpGroups(reopened.GetSystem()), DumpGroups(doc->GetSystem()));
    const std::string again = Path("again.tkf");
    reopened.WriteFile(again.c_str(), 603);
    EXPECT_EQ(ReadBytes(again), bytes);
}
TEST_F(GeneratedGroupsFile, UndoAndRedoBringBackTheSameGroups)
{
    const std::string generated = DumpGroups(doc->GetSystem());
    doc->OnEditUndo();
    EXPECT_EQ(DumpGroups(doc->GetSystem()), before);
    doc->OnEditRedo();
    EXPECT_EQ(DumpGroups(doc->GetSystem()), generated);
}

// The node and member tables of the structure section: headings from the
// print texts, one row per object in the structure's order, number formats.

#include <gtest/gtest.h>

#include "platform/core/ScriptedUiServices.h"
#include "print/PrDoc.h"
#include "print/PrStructureTables.h"
#include "print/PrintTexts.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// The UI services and their scope are declared before the table, and members are initialised in
// declaration order. Any message the table raises while it loads the shipped print texts therefore
// goes to ui.
struct TablesFixture : ::testing::Test
{
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    DumpFrame frame;

    // Collects the cell texts of row i across all columns, so that a whole row can be checked with
    // one comparison.
    std::vector<std::string> Row(const SBlockTable& table, int i)
    {
        std::vector<std::string> row;
        for (size_t c = 0; c < table.columns.size(); ++c)
            row.push_back(table.cellText(i, static_cast<int>(c)).ToStdString());
        return row;
    }
};
} // namespace

// The cases trace both limits. 0.05 lies below a tenth and 0.0 lies below it too, so both give
// exponent form with four decimals. 0.1, 12.5 and 999999.9994 are fixed with three decimals, and
// the last one rounds to 999999.999. 1000000.0 reaches the upper limit and switches to exponent
// form.
TEST(TableLength, FixedFromATenthUpToAMillionElseExponent)
{
    struct Case
    {
        double length;
        const char* text;
    };
    const Case cases[] = {
        {0.05, "5.0000e-02"}, {0.1, "0.100"}, {12.5, "12.500"}, {999999.9994, "999999.999"}, {1000000.0, "1.0000e+06"}, {0.0, "0.0000e+00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(FormatTableLength(c.length), CString(c.text));
    }
}

TEST_F(TablesFixture, NodeTableListsEveryNodeWithItsCoordinates)
{
    // The language is set so the expected heading and column texts are looked up in the same
    // language the table was built with.
    texts.SetLanguage(CString("English"));
    const SBlockTable table = MakeNodeTable(&frame.sys, texts);
    EXPECT_EQ(table.title, texts.GetPrintText(CString("PR_TBL_KK_HDL")));
    EXPECT_EQ(table.count, 4);
    ASSERT_EQ(table.columns.size(), 3u);
    int width = 0;
    for (const auto& column : table.columns)
        width += column.width;
    EXPECT_EQ(width, 450);
    EXPECT_EQ(table.columns[1].heading, texts.GetPrintText(CString("PR_TBL_KK_XT")));
    EXPECT_EQ(table.columns[0].align, EBlockAlign::Center);
    EXPECT_EQ(table.columns[2].align, EBlockAlign::Right);
    EXPECT_EQ(table.columns[2].inset, 10);
    // The first node sits at the origin, and the fourth lies 8 along x; all values are fixed with
    // three decimals.
    EXPECT_EQ(Row(table, 0), (std::vector<std::string>{"1", "0.000", "0.000"}));
    EXPECT_EQ(Row(table, 3), (std::vector<std::string>{"4", "8.000", "0.000"}));
}

TEST_F(TablesFixture, MemberTableNumbersSectionsAndMaterialsFromOne)
{
    // No language is set, so the table uses the language current at construction, and the German
    // title is compared as a literal.
    const SBlockTable table = MakeMemberTable(&frame.sys, texts);
    EXPECT_EQ(table.title, CString("Stäbe"));
    EXPECT_EQ(table.count, 2);
    int width = 0;
    for (const auto& column : table.columns)
        width += column.width;
    EXPECT_EQ(width, 810);
    // Section and material numbers are zero-based IDs printed from one, so the expected cells are
    // derived from the frame's member rather than written out.
    const std::string cs = std::to_string(frame.m0->GetStartCrossSection()->GetID() + 1);
    const std::string mat = std::to_string(frame.m0->GetMaterial()->GetID() + 1);
    const std::string parts = std::to_string(frame.m0->GetPartsNumber());
    EXPECT_EQ(Row(table, 0), (std::vector<std::string>{"S1", "1", "2", cs, cs, mat, parts, "0.00", "4.000"}));
    EXPECT_EQ(Row(table, 1), (std::vector<std::string>{"S2", "3", "4", cs, cs, mat, parts, "0.00", "4.000"}));
}

TEST_F(TablesFixture, MemberAngleInDegrees)
{
    // Rising to the right at 3 : 4 (z downwards): atan2(4, 3) = 53.13°.
    CNode* top = frame.b.Node("5", 3, -4);
    CCrossSection* cs = frame.m0->GetStartCrossSection();
    frame.b.Member("S3", frame.n0, top, cs, cs, frame.m0->GetMaterial());
    const SBlockTable table = MakeMemberTable(&frame.sys, texts);
    ASSERT_EQ(table.count, 3);
    EXPECT_EQ(table.cellText(2, 7), CString("53.13"));
    EXPECT_EQ(table.cellText(2, 8), CString("5.000"));
}

TEST_F(TablesFixture, NodeTableLaidOutOnAPage)
{
    CRecordingPrintDC dc;
    CPrDoc doc;
    doc.SetupPrintDevice(&dc);
    doc.SetPageAreas(20, 10, 10, 10);
    doc.NewPage();
    PrintBlockTable(doc, MakeNodeTable(&frame.sys, texts), SBlockTableStyle{});
    // Three blocks of 450 fit across 1734; four nodes make two blocks of two rows.
    std::vector<std::string> names;
    int bodies = 0;
    // Table frames whose first cell is not the heading text PR_TBL_KK_KT are the body blocks.
    // Reading their first column block by block shows that the rows stay in node order.
    for (int i = 0; i < doc.GetCurrentPage()->GetFrameCount(); ++i)
        if (auto* t = dynamic_cast<CTableFrame*>(doc.GetCurrentPage()->GetFrame(i)))
            if (static_cast<CBTxtFrame*>(t->GetCell(0, 0))->m_text.GetText() != texts.GetPrintText(CString("PR_TBL_KK_KT")))
            {
                EXPECT_EQ(t->GetRowCount(), 2);
                for (int r = 0; r < t->GetRowCount(); ++r)
                    names.push_back(static_cast<CBTxtFrame*>(t->GetCell(r, 0))->m_text.GetText().ToStdString());
                ++bodies;
            }
    EXPECT_EQ(bodies, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The loads of a load case in the report: the option, the heading alone,
// the order of the kinds, the merged field of whole-member loads and the
// units of settlements and angles.

#include <algorithm>
#include <new>
#include <numbers>

#include "document/PrintOptions.h"
#include "loads/ConML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/SuppSettlementSL.h"
#include "loads/TrapezML.h"
#include "print/PrLoadTable.h"
#include "print/PrResultTables.h"
#include "print/PrReportTable.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/ReportFixture.h"

namespace
{
struct LoadTableFixture : ReportFixture
{
    DumpFrame frame;
    CLoadCase* lc = frame.b.LoadCase(frame.b.LCGroup("G"), "LF1");
    CPrintOptions options;

    bool Print() { return PrintLoadCaseLoads(doc, options, texts, lc); }
    // Scans the current page's frames in order; after the matching title text it returns the first
    // table whose first row is 30 high, which is how body tables are picked out from the heading
    // tables.
    CTableFrame* BodyAfter(const char* titleKey)
    {
        // The first body table that follows the title of the given key.
        const std::string title = T(titleKey);
        bool seen = false;
        for (int i = 0; i < doc.GetCurrentPage()->GetFrameCount(); ++i)
        {
            CFrame* f = doc.GetCurrentPage()->GetFrame(i);
            if (auto* text = dynamic_cast<CTxtFrame*>(f); text != nullptr && text->GetText().ToStdString() == title)
                seen = true;
            if (auto* table = dynamic_cast<CTableFrame*>(f); seen && table != nullptr && table->GetRowHeight(0) == 30)
                return table;
        }
        return nullptr;
    }
};
} // namespace

TEST_F(LoadTableFixture, OptionOffAddsNoFrame)
{
    options.m_bLCData = FALSE;
    // The load exists, yet with the option off nothing is printed and the call still succeeds.
    lc->AddConNL(new CConNL(lc, 0, "P", frame.n1, 1.0, 2.0, 3.0));
    EXPECT_TRUE(Print());
    EXPECT_EQ(FrameCount(), 0);
    // The wait cursor taken for printing is released again.
    EXPECT_EQ(ui.GetWaitCursorDepth(), 0);
}

TEST_F(LoadTableFixture, LoadCaseWithoutLoadsPrintsTheHeadingAlone)
{
    EXPECT_TRUE(Print());
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{T("PR_LF_HDL_ANGT")}));
}

TEST_F(LoadTableFixture, HeadingGoesToANewPageBelow24mm)
{
    // 239 left is under 24 mm, so the heading moves to page 2, where it is the only frame.
    LeaveRemaining(239);
    EXPECT_TRUE(Print());
    EXPECT_EQ(doc.GetPageCount(), 2);
    EXPECT_EQ(doc.GetPage(2)->GetFrameCount(), 1);
}

TEST_F(LoadTableFixture, KindsFollowTheirFixedOrderWithValuesInTheirUnits)
{
    // Added in another order than they print.
    lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "V", frame.sys.GetSupportAt(0), 0.0, 0.012, 0.0));
    lc->AddFLackML(new CFLackML(lc, 0, "Z", frame.m0, 0.05, 0.001, 0.0, 0.0));
    lc->AddLConML(new CLConML(lc, 0, "", frame.m1, 1.5, 0.0, 12.5, 0.0));
    lc->AddConNL(new CConNL(lc, 0, "P", frame.n1, 0.0, -0.1, 0.0));
    EXPECT_TRUE(Print());

    const std::vector<std::string> all = AllTexts();
    auto at = [&](const std::string& t) { return std::find(all.begin(), all.end(), t) - all.begin(); };
    // Headings print in the fixed order nodes, member-local, imperfection, settlement, not the
    // order the loads were added.
    EXPECT_LT(at(T("PR_TBL_KL_HDL")), at(T("PR_TBL_EL_HDL")));
    EXPECT_LT(at(T("PR_TBL_EL_HDL")), at(T("PR_TBL_ZW_HDL")));
    EXPECT_LT(at(T("PR_TBL_ZW_HDL")), at(T("PR_TBL_AV_HDL")));
    EXPECT_FALSE(Contains(T("PR_TBL_KL_M_HDL"))); // kinds without loads leave no trace

    CTableFrame* nodes = BodyAfter("PR_TBL_KL_HDL");
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(CellText(nodes, 0, 0), "2");
    // Load values print with three decimals.
    EXPECT_EQ(CellText(nodes, 0, 2), "-0.100");
    EXPECT_EQ(Cell(nodes, 0, 0)->m_text.GetFormat(), kReportFormatRight);

    CTableFrame* local = BodyAfter("PR_TBL_EL_HDL");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(CellText(local, 0, 0), ""); // the load's own name, here none
    EXPECT_EQ(CellText(local, 0, 1), "1.500");
    EXPECT_EQ(CellText(local, 0, 3), "12.500");

    CTableFrame* lack = BodyAfter("PR_TBL_ZW_HDL");
    ASSERT_NE(lack, nullptr);
    EXPECT_EQ(CellText(lack, 0, 0), "S1");
    EXPECT_EQ(CellText(lack, 0, 1), "0.050");
    // A value as small as 0.001 prints in exponent form.
    EXPECT_EQ(CellText(lack, 0, 2), "1.000e-03");

    CTableFrame* settlements = BodyAfter("PR_TBL_AV_HDL");
    ASSERT_NE(settlements, nullptr);
    EXPECT_EQ(CellText(settlements, 0, 0), "1"); // the supported node's name
    // The settlement of 0.012 is scaled by 1000 for printing.
    EXPECT_EQ(CellText(settlements, 0, 2), "12.000");
}

TEST_F(LoadTableFixture, WholeMemberTrapezoidalLoadMergesItsLengthCells)
{
    // The first load has its whole-member flag set and an angle of pi/6; the second is a partial
    // load on the same member.
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", frame.m0, 0.0, 0.0, 4.0, 0.0, 5.0, 5.0, 0.0, 0.0, std::numbers::pi / 6, true));
    lc->AddLTrapezML(new CLTrapezML(lc, 1, "q2", frame.m0, 1.0, 0.5, 1.0, 0.5, 2.0, 3.0, 0.0, 0.0, 0.0, false));
    EXPECT_TRUE(Print());
    CTableFrame* body = BodyAfter("PR_TBL_LSL_HDL");
    ASSERT_NE(body, nullptr);
    // The trapezoidal body has ten columns.
    ASSERT_EQ(body->GetColumnCount(), 10);

    EXPECT_EQ(CellText(body, 0, 0), "S1");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(CellText(body, 0, c), "") << c;
    // The four length cells of a whole-member load become one centred field with the whole-member
    // text in the last cell, 200 wide.
    EXPECT_EQ(CellText(body, 0, 4), T("PR_TBL_SL_LFULL"));
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(Cell(body, 0, c)->m_text.GetFormat(), kReportFormatCentre) << c;
    EXPECT_EQ(Cell(body, 0, 4)->m_text.GetWidth(), 200);
    // The field keeps the distance cell's left line and has none inside.
    auto hasLeftLine = [&](int c) {
        CRecordingPrintDC rec;
        CBTxtFrame* cell = Cell(body, 0, c);
        cell->SetRect(0, 0, 100, 30);
        cell->Draw(&rec);
        return std::any_of(rec.lines.begin(), rec.lines.end(), [](const auto& l) { return l.x0 == 0 && l.x1 == 0; });
    };
    EXPECT_TRUE(hasLeftLine(1));
    EXPECT_FALSE(hasLeftLine(2));
    EXPECT_FALSE(hasLeftLine(3));
    EXPECT_FALSE(hasLeftLine(4));
    EXPECT_EQ(CellText(body, 0, 5), "5.000");
    // The angle pi/6 prints as 30.00 degrees, with two decimals.
    EXPECT_EQ(CellText(body, 0, 9), "30.00");
    // Value cells of this table clip their text on the right.
    EXPECT_EQ(Cell(body, 0, 5)->m_text.GetFormat(), kReportFormatRightClipped);

    // A partial load prints its lengths as usual.
    EXPECT_EQ(CellText(body, 1, 1), "1.000");
    EXPECT_EQ(CellText(body, 1, 2), "0.500");
    EXPECT_EQ(Cell(body, 1, 2)->m_text.GetFormat(), kReportFormatRightClipped);
    // The partial load keeps its own lengths and its zero angle prints as 0.00.
    EXPECT_EQ(CellText(body, 1, 9), "0.00");
}

namespace
{
// A load case whose loads cannot be read for want of memory.
class CExhaustedLoadCase : public CLoadCase
{
public:
    using CLoadCase::CLoadCase;
    // Both overrides throw bad_alloc, standing for a load case that cannot be read.
    int GetConNLCount() const override { throw std::bad_alloc(); }
    IQLoadCaseR1* GetR1(double) override { throw std::bad_alloc(); }
};
} // namespace

TEST_F(LoadTableFixture, OutOfMemoryIsReportedAndStopsTheReport)
{
    CExhaustedLoadCase exhausted(&frame.sys, frame.sys.GetLCGroupAt(0), "LF2", 1.0, false, false);
    CPrintOptions reactions;
    reactions.m_bLCReactions = TRUE;
    // The loads table and the reactions table each catch the exhaustion, return false and show one
    // message.
    EXPECT_FALSE(PrintLoadCaseLoads(doc, options, texts, &exhausted));
    EXPECT_FALSE(PrintLoadCaseResults1(doc, reactions, texts, &exhausted));
    ASSERT_EQ(ui.GetMessages().size(), 2u);
    for (const auto& message : ui.GetMessages())
    {
        EXPECT_EQ(message.text.ToStdString(), T("PR_ERR_MEM"));
        // Each message carries the information icon bit.
        EXPECT_EQ(message.type & MB_ICONINFORMATION, MB_ICONINFORMATION);
    }
    // The wait cursor is released even when printing stops this way.
    EXPECT_EQ(ui.GetWaitCursorDepth(), 0);
}

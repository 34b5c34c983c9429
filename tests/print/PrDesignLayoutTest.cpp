// Page layout of the design section: heading, protocol pieces over pages,
// status lines and the rule between members.

#include <gtest/gtest.h>

#include <vector>

#include "print/PrDesignLayout.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// A text of `length` characters of which `perUnit` fit into each 10 units
// of height; every piece remembers its range. `stall` makes every piece
// take nothing.
class CFakePieces : public IQPrTextPieces
{
public:
    // What one MakePiece call received: the page count at the time, the character range and the
    // box.
    struct SPiece
    {
        int page, first, end, width, height;
    };
    CFakePieces(CPrDoc& doc, int length, int perUnit, bool stall = false)
        : m_doc(doc), m_nLength(length), m_nPerUnit(perUnit), m_bStall(stall)
    {
    }
    int GetLength() const override { return m_nLength; }
    // Takes height / 10 × perUnit characters from first, capped at the length, and makes the frame
    // as high as the units used. For example, height 95 with 10 per unit fits 90, and 25
    // characters use 3 units, that is 30.
    CFrame* MakePiece(int x, int y, int width, int height, int first, int& end) override
    {
        const int fits = height / 10 * m_nPerUnit;
        end = m_bStall ? first : std::min(m_nLength, first + fits);
        // The guard keeps a zero perUnit from dividing by zero; such pieces use no height.
        const int used = m_nPerUnit > 0 ? (end - first + m_nPerUnit - 1) / m_nPerUnit * 10 : 0;
        // Records the page count, which is the number of the current page, so the tests can see on
        // which page each piece went.
        pieces.push_back({m_doc.GetPageCount(), first, end, width, height});
        auto* frame = new CTxtFrame;
        frame->SetRect(x, y, width, used);
        return frame;
    }
    std::vector<SPiece> pieces;

private:
    CPrDoc& m_doc;
    int m_nLength;
    int m_nPerUnit;
    bool m_bStall;
};

struct DesignPage : ::testing::Test
{
    CRecordingPrintDC dc;
    CPrDoc doc;
    CPrFont font{CString("Arial"), 35, 700};
    CPrPen pen{0, 2, 0};
    void SetUp() override
    {
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        doc.SetupPrintDevice(&dc);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.NewPage();
    }
    // Fills the page until `left` remains.
    void LeaveOnPage(int left)
    {
        auto* filler = new CTxtFrame;
        filler->SetRect(0, 0, 10, doc.RemainingHeight() - left);
        doc.AddFrame(filler);
        doc.NewLine();
        ASSERT_EQ(doc.RemainingHeight(), left);
    }
};
} // namespace

// 5000 characters at 10 per unit need several pages, and the pieces must follow on without gaps or
// overlap.
TEST_F(DesignPage, ProtocolOverPagesLosesAndRepeatsNoCharacter)
{
    CPrDesignSectionLayout layout(doc, &font, &pen, CString("Design"));
    ASSERT_TRUE(layout.AddHeadingOnce());
    CFakePieces text(doc, 5000, 10);
    ASSERT_TRUE(layout.AddProtocol(text));
    ASSERT_GE(text.pieces.size(), 2u);
    int expected = 0;
    for (size_t i = 0; i < text.pieces.size(); ++i)
    {
        const CFakePieces::SPiece& p = text.pieces[i];
        EXPECT_EQ(p.first, expected) << "piece " << i;
        EXPECT_EQ(p.page, static_cast<int>(i) + 1) << "one piece per page";
        // Pieces are inset 30 on each side like the heading.
        EXPECT_EQ(p.width, doc.GetAreaWidth() - 60);
        expected = p.end;
    }
    EXPECT_EQ(expected, 5000);
    // Further pieces take a whole page below their 30 offset.
    EXPECT_EQ(text.pieces[1].height, doc.GetAreaHeight() - 30);
}

// A zero-length protocol still gets one MakePiece call, and the loop then ends.
TEST_F(DesignPage, EmptyProtocolTakesOnePieceAndEnds)
{
    CPrDesignSectionLayout layout(doc, &font, &pen, CString("Design"));
    CFakePieces text(doc, 0, 10);
    ASSERT_TRUE(layout.AddProtocol(text));
    EXPECT_EQ(text.pieces.size(), 1u);
}

// When a piece takes nothing, the layout moves on by one character itself, so 3 characters give
// pieces starting at 0, 1 and 2.
TEST_F(DesignPage, PiecesThatTakeNothingStillAdvance)
{
    CPrDesignSectionLayout layout(doc, &font, &pen, CString("Design"));
    CFakePieces text(doc, 3, 10, true);
    ASSERT_TRUE(layout.AddProtocol(text));
    ASSERT_EQ(text.pieces.size(), 3u);
    EXPECT_EQ(text.pieces[2].first, 2);
}

// 364 is too little for the heading, so it moves to page 2; the second call adds nothing, leaving
// one frame.
TEST_F(DesignPage, HeadingOnceAndItsPageBreak)
{
    LeaveOnPage(364);
    CPrDesignSectionLayout layout(doc, &font, &pen, CString("Design"));
    ASSERT_TRUE(layout.AddHeadingOnce());
    EXPECT_EQ(doc.GetPageCount(), 2);
    ASSERT_TRUE(layout.AddHeadingOnce());
    const CPrDocPg* page = doc.GetCurrentPage();
    ASSERT_EQ(page->GetFrameCount(), 1);
    auto* heading = dynamic_cast<CTxtFrame*>(page->GetFrame(0));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetText(), CString("Design"));
    EXPECT_EQ(heading->GetFont(), &font);
    EXPECT_EQ(heading->GetFormat(), 292u);
    EXPECT_EQ(heading->GetWidth(), doc.GetAreaWidth() - 60);
}

TEST_F(DesignPage, PieceThresholdBreaksThePage)
{
    struct Case
    {
        int left;
        int pages;
    };
    // With 264 left the first piece goes to a new page, while 265 is enough to keep it; either way
    // the piece gets its height less 30.
    for (const Case c : {Case{264, 2}, Case{265, 1}})
    {
        // A document per case keeps pages from piling up across cases; all cases share the
        // recording device.
        CPrDoc local;
        local.SetupPrintDevice(&dc);
        local.SetPageAreas(20, 10, 10, 10);
        local.NewPage();
        auto* filler = new CTxtFrame;
        filler->SetRect(0, 0, 10, local.RemainingHeight() - c.left);
        local.AddFrame(filler);
        local.NewLine();
        CPrDesignSectionLayout layout(local, &font, &pen, CString("Design"));
        CFakePieces text(local, 1, 10);
        ASSERT_TRUE(layout.AddProtocol(text));
        EXPECT_EQ(local.GetPageCount(), c.pages) << c.left;
        EXPECT_EQ(text.pieces[0].height, (c.pages == 1 ? c.left : local.GetAreaHeight()) - 30) << c.left;
    }
}

TEST_F(DesignPage, RuleOnlyBetweenMembersAndWithRoom)
{
    struct Case
    {
        int left, k, count;
        bool rule;
    };
    // A rule needs at least 386 left and is drawn only when k is below count, so never after the
    // last member or for a single one.
    const Case cases[] = {
        {386, 1, 3, true}, {385, 1, 3, false}, {2000, 2, 3, true}, {2000, 3, 3, false}, {2000, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        CPrDoc local;
        local.SetupPrintDevice(&dc);
        local.SetPageAreas(20, 10, 10, 10);
        local.NewPage();
        auto* filler = new CTxtFrame;
        filler->SetRect(0, 0, 10, local.RemainingHeight() - c.left);
        local.AddFrame(filler);
        local.NewLine();
        CPrDesignSectionLayout layout(local, &font, &pen, CString("Design"));
        ASSERT_TRUE(layout.AddRule(c.k, c.count));
        const CPrDocPg* page = local.GetCurrentPage();
        ASSERT_EQ(page->GetFrameCount(), c.rule ? 2 : 1) << c.left << " " << c.k;
        if (c.rule)
        {
            const CFrame* rule = page->GetFrame(1);
            EXPECT_EQ(rule->GetWidth(), local.GetAreaWidth());
            EXPECT_EQ(rule->GetHeight(), 1);
            // The rule frame is 1 high, but the rule takes 21 of the page height.
            EXPECT_EQ(local.RemainingHeight(), c.left - 21);
        }
    }
}

TEST_F(DesignPage, StatusLineTakesOneLine)
{
    CPrDesignSectionLayout layout(doc, &font, &pen, CString("Design"));
    const int before = doc.RemainingHeight();
    ASSERT_TRUE(layout.AddLine(CString("Member S1: no design"), &font));
    const CPrDocPg* page = doc.GetCurrentPage();
    ASSERT_EQ(page->GetFrameCount(), 1);
    auto* line = dynamic_cast<CTxtFrame*>(page->GetFrame(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetText(), CString("Member S1: no design"));
    // A status line takes 70 of the page height in this font.
    EXPECT_EQ(before - doc.RemainingHeight(), 70);
}

// The stiffness-matrix pattern: its layout worked by hand, the member cells
// and the highlight from the recorded primitives, the member number typed or
// stepped, and the failures that leave the pattern empty.

#include "DialogsTestSupport.h"
#include "FrameFixture.h"
#include "dialogs/SysMatrixDlg.h"
#include "numerics/SkylineMatrix.h"
#include "platform/ui/RecordingBackend.h"
#include "results/SystemR1.h"

#include <set>
#include <utility>

namespace
{
using Cell = std::pair<int, int>; // column, row

// In the pattern, red marks the highlighted member's cells, silver marks member cells and frame
// pens, and blue marks the profile polyline.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Paints the pattern window of `dlg` into a recording of `w` × `h` pixels.
std::vector<SDrawRecord> Record(CSysMatrixWnd& wnd, int w, int h)
{
    // The recording backend captures draw calls for a w × h surface, and Paint is given the whole
    // rectangle, so the layout is worked out from it.
    CRecordingBackend rec(w, h);
    CDC dc(&rec);
    wnd.Paint(dc, CRect(0, 0, w, h));
    return rec.Records();
}

// The cells drawn with the given fill, as (column, row) of the cell grid.
std::multiset<Cell> CellsFilled(const std::vector<SDrawRecord>& records, COLORREF fill, const CSysMatrixWnd& wnd)
{
    // A multiset keeps repeats, so a cell painted once for each of two members counts twice.
    std::multiset<Cell> cells;
    // Only square rectangles exactly one cell wide count, which leaves out the background and the
    // block frames. With a 32 px cell, a rectangle at left 40 and m_nLeft 8 lies in column 1.
    const int e = wnd.m_nCellWidth;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Rectangle && r.brush.color == fill && r.rect.Width() == e &&
            r.rect.Height() == e)
            cells.insert({(r.rect.left - wnd.m_nLeft) / e, (r.rect.top - wnd.m_nTop) / e});
    return cells;
}

// Pairs each of the member's six DOF numbers with each of the six, giving the 6 × 6 block the
// member adds to the matrix; the set drops repeated pairs.
std::set<Cell> BlockOf(const IQSystemR1& r1, UINT member)
{
    std::set<Cell> cells;
    for (UINT j = 0; j < 6; ++j)
        for (UINT k = 0; k < 6; ++k)
            cells.insert({static_cast<int>(r1.GetMemberDof(member, j)), static_cast<int>(r1.GetMemberDof(member, k))});
    return cells;
}

// Same mapping as in the other dialog tests: German gives "de", any other set gives "en".
QString LangOf(const char* set)
{
    return std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
}
} // namespace

class SysMatrixDlgTest : public DialogsTest
{
};

TEST_F(SysMatrixDlgTest, LayoutOfNineDegreesOfFreedomInFourHundredByThreeHundred)
{
    Frame f;
    f.Beam(); // 9 DOFs, 6 free
    CSysMatrixWnd wnd(&f.sys);
    // Layout is called directly, without painting, so the fields below hold exactly what it
    // derived from the 400 × 300 rectangle.
    ASSERT_TRUE(wnd.Layout(CRect(0, 0, 400, 300)));
    // Margins 2 %: 8 px left and right, 6 px top and bottom; inner 384 × 288.
    EXPECT_EQ(wnd.m_nLeft, 8);
    EXPECT_EQ(wnd.m_nTop, 6);
    EXPECT_EQ(wnd.m_nRight, 392);
    EXPECT_EQ(wnd.m_nBottom, 294);
    // The cell follows the shorter inner side: 288 / 9 = 32, so the square matrix spans 9 × 32 =
    // 288 px, from 8 to 296 across and from 6 to 294 down.
    EXPECT_EQ(wnd.m_nCellWidth, 32); // 288 / 9
    EXPECT_EQ(wnd.m_matrix, CRect(8, 6, 296, 294));
    // The six free DOFs take 6 × 32 = 192 px, so the free block ends at 8 + 192 = 200 and 6 + 192
    // = 198; the other three blocks are split at those lines.
    EXPECT_EQ(wnd.m_freeFree, CRect(8, 6, 200, 198));
    EXPECT_EQ(wnd.m_freeRestrained, CRect(200, 6, 296, 198));
    EXPECT_EQ(wnd.m_restrainedFree, CRect(8, 198, 200, 294));
    EXPECT_EQ(wnd.m_restrainedRestrained, CRect(200, 198, 296, 294));
}

TEST_F(SysMatrixDlgTest, MemberCellsAreTheUnionOfTheBlocksAndTheHighlightIsRed)
{
    Frame f;
    f.Beam();
    CSysMatrixWnd wnd(&f.sys);
    // Without a member chosen, the first member is highlighted, which the red cells below confirm.
    const auto records = Record(wnd, 400, 300);
    const IQSystemR1& r1 = *f.sys.GetSystemR1();
    std::set<Cell> both = BlockOf(r1, 0);
    const std::set<Cell> second = BlockOf(r1, 1);
    both.insert(second.begin(), second.end());
    const std::multiset<Cell> silver = CellsFilled(records, kSilver, wnd);
    EXPECT_EQ(silver.size(), 72u); // 36 per member, the shared node's 9 twice
    EXPECT_EQ(std::set<Cell>(silver.begin(), silver.end()), both);
    // 72 fills less the 9 shared cells counted twice leave 63 distinct cells.
    EXPECT_EQ(both.size(), 63u);
    const std::multiset<Cell> red = CellsFilled(records, kRed, wnd);
    // The highlight is painted on top of the silver fills, so member 0's 36 cells appear once in
    // red as well.
    EXPECT_EQ(red.size(), 36u);
    EXPECT_EQ(std::set<Cell>(red.begin(), red.end()), BlockOf(r1, 0));
    // The whole matrix and its free block framed in silver on white first.
    ASSERT_GE(records.size(), 3u);
    // Record 0 is the background; the silver-framed matrix and free block follow in that order.
    EXPECT_EQ(records[1].rect, CRect(8, 6, 296, 294));
    EXPECT_EQ(records[1].pen.color, kSilver);
    EXPECT_EQ(records[2].rect, CRect(8, 6, 200, 198));
}

TEST_F(SysMatrixDlgTest, ProfileLineRunsFromTheCornerToTheFreeBlock)
{
    Frame f;
    f.Beam();
    CSysMatrixWnd wnd(&f.sys);
    const auto records = Record(wnd, 400, 300);
    // Points of every blue polyline are joined in drawing order, so the front is where drawing
    // started and the back is where it finished.
    std::vector<CPoint> upper;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Polyline && r.pen.color == kBlue)
        {
            EXPECT_EQ(r.pen.width, 2);
            upper.insert(upper.end(), r.points.begin(), r.points.end());
        }
    ASSERT_FALSE(upper.empty());
    // Starts at the matrix corner, its first step one cell wide; both halves
    // end at the free block's far corner (6 free DOFs, cell 32 px).
    EXPECT_EQ(upper.front(), CPoint(8, 6));
    // (40, 6) is one cell, 32 px, to the right of the corner at (8, 6).
    EXPECT_TRUE(std::find(upper.begin(), upper.end(), CPoint(40, 6)) != upper.end());
    EXPECT_EQ(upper.back(), CPoint(200, 198));
    // At least two points sit on the far corner because each half of the profile ends there.
    const int corners = static_cast<int>(std::count(upper.begin(), upper.end(), CPoint(200, 198)));
    EXPECT_GE(corners, 2);
    // Every step stays inside the free block.
    for (const CPoint& p : upper)
    {
        EXPECT_GE(p.x, 8);
        EXPECT_LE(p.x, 200);
        EXPECT_GE(p.y, 6);
        EXPECT_LE(p.y, 198);
    }
}

TEST_F(SysMatrixDlgTest, TypedOrSteppedNumberMovesTheHighlightOutsideNoneAtAll)
{
    Frame f;
    f.Portal(); // three members
    CSysMatrixDlg dlg(&f.sys);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The field shows 1-based numbers, while the window keeps a 0-based index.
            EXPECT_EQ(d.Text(IDC_MATRIX_MEMBER), "1");
            int lo = 0, hi = 0;
            // The spin range runs from 1 to the portal's three members.
            dlg.m_spin.GetRange32(lo, hi);
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 3);
            const IQSystemR1& r1 = *f.sys.GetSystemR1();
            // Typing "3" sets the window's index to 2, and the red cells move to member 2's block.
            d.Type(IDC_MATRIX_MEMBER, "3");
            EXPECT_EQ(dlg.m_wnd.m_nMember, 2);
            auto red = CellsFilled(Record(dlg.m_wnd, 400, 300), kRed, dlg.m_wnd);
            EXPECT_EQ(std::set<Cell>(red.begin(), red.end()), BlockOf(r1, 2));
            // One step down from 3 shows "2" and sets index 1.
            d.StepSpin(IDC_MATRIX_SPIN, -1);
            EXPECT_EQ(d.Text(IDC_MATRIX_MEMBER), "2");
            EXPECT_EQ(dlg.m_wnd.m_nMember, 1);
            // A number past the last member, zero, an empty field and text that is not a number
            // each leave no member highlighted.
            for (const char* typed : {"4", "0", "", "x"})
            {
                d.Type(IDC_MATRIX_MEMBER, typed);
                EXPECT_EQ(dlg.m_wnd.m_nMember, -1) << typed;
                EXPECT_TRUE(CellsFilled(Record(dlg.m_wnd, 400, 300), kRed, dlg.m_wnd).empty()) << typed;
            }
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Wrong entries in the member field raise no message box.
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("\n").toStdString();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(SysMatrixDlgTest, TooManyDegreesOfFreedomForThePixelsDrawTheFramesOnly)
{
    Frame f;
    f.Portal(); // 12 DOFs in 10 × 10 pixels: cell size 0
    CSysMatrixWnd wnd(&f.sys);
    // Dividing the inner size among 12 DOFs with integers gives a cell of 0 px, so no member cell
    // or profile can be drawn.
    const auto records = Record(wnd, 10, 10);
    EXPECT_EQ(wnd.m_nCellWidth, 0);
    for (const SDrawRecord& r : records)
        EXPECT_NE(r.kind, SDrawRecord::Polyline);
    // The five frames are the whole matrix and its four blocks.
    EXPECT_EQ(records.size(), 6u); // background and five block frames
}

TEST_F(SysMatrixDlgTest, FailedNumberingIsReportedAndThePatternStaysEmpty)
{
    for (bool numeric : {false, true})
    {
        SCOPED_TRACE(numeric);
        Frame f;
        f.Beam();
        CThrowingAnalyses throwing(numeric);
        f.sys.SetAnalyses(&throwing);
        CSysMatrixDlg dlg(&f.sys);
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // With numbering failed, the pattern is reduced to the background.
                EXPECT_EQ(Record(dlg.m_wnd, 400, 300).size(), 1u); // the background only
                d.Click(IDCANCEL);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(script.Messages().size(), 1);
        // Only the start is compared, which both values of the flag produce.
        EXPECT_TRUE(script.Messages()[0].startsWith("The degrees of freedom"));
    }
}

class SysMatrixScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SysMatrixScreens, PortalWithSecondMemberHighlighted)
{
    UseLanguage(GetParam());
    Frame f;
    f.Portal();
    CSysMatrixDlg dlg(&f.sys);
    // Set before DoModal as a 1-based number, so the field reads "2" and the window's index is 1.
    dlg.m_nMember = 2;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MATRIX_MEMBER), "2");
            EXPECT_EQ(dlg.m_wnd.m_nMember, 1);
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("structure-matrix-%1.png").arg(LangOf(GetParam())))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// One screenshot per language, under a name ending in -en or -de.
INSTANTIATE_TEST_SUITE_P(Languages, SysMatrixScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

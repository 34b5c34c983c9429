// The print document: device geometry, page areas from margins, flow
// placement of frames, page numbering, mapping and drawing of pages.

#include <gtest/gtest.h>

#include "print/PrDoc.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// A frame that records each draw with the mapping it was given.
class CProbeFrame : public CFrame
{
public:
    // Only the log pointer is kept, not owned; Draw writes through it, so a probe built with a
    // null log must never be drawn.
    CProbeFrame(int x, int y, int w, int h, std::vector<std::string>* log, std::string name)
        : CFrame(x, y, w, h), m_log(log), m_name(std::move(name))
    {
    }
    void Draw(IQPrintDC* dc) override
    {
        // The cast relies on every test handing Draw the recording context, whose DevX and DevY
        // turn frame-local coordinates into device pixels under the current mapping.
        auto* rec = static_cast<CRecordingPrintDC*>(dc);
        // Each entry reads name@left,top-right,bottom in device pixels of the corners (0,0) and
        // (width,height); at one pixel per unit these are the frame's page coordinates, e.g. a 300
        // × 50 frame at 203,233 logs a@203,233-503,283.
        m_log->push_back(m_name + "@" + std::to_string(rec->DevX(0)) + "," + std::to_string(rec->DevY(0)) + "-" +
                         std::to_string(rec->DevX(m_nWidth)) + "," + std::to_string(rec->DevY(m_nHeight)));
    }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

// A4 at 10 pixels per mm, one pixel per 0.1 mm, no printing offset.
struct A4Doc : ::testing::Test
{
    CRecordingPrintDC dc;
    CPrDoc doc;
    std::vector<std::string> log;
    // Only the offset and physical size are set; the other device values keep the recording
    // context's defaults, which give one pixel per 0.1 mm, as the physical size 2100 read back
    // below shows.
    void SetUp() override
    {
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        doc.SetupPrintDevice(&dc);
        // Right and bottom margins of 10 mm end the frame at 175 + 1825 = 2000 = 2100 − 100 and at
        // 100 + 2770 = 2870 = 2970 − 100.
        doc.SetPageAreas(20, 10, 10, 10);
    }
};
} // namespace

TEST_F(A4Doc, MarginsGiveThePageAndPrintAreas)
{
    EXPECT_EQ(doc.GetPhysWidth(), 2100);
    EXPECT_EQ(doc.GetPhysHeight(), 2970);
    EXPECT_EQ(doc.GetFrameLeft(), 175);
    EXPECT_EQ(doc.GetFrameTop(), 100);
    EXPECT_EQ(doc.GetFrameWidth(), 1825);
    EXPECT_EQ(doc.GetFrameHeight(), 2770);
    // The print area lies inside the frame and shares its bottom edge, 223 + 2647 = 2870; on the
    // right it stops at 203 + 1794 = 1997.
    EXPECT_EQ(doc.GetAreaLeft(), 203);
    EXPECT_EQ(doc.GetAreaTop(), 223);
    EXPECT_EQ(doc.GetAreaWidth(), 1794);
    EXPECT_EQ(doc.GetAreaHeight(), 2647);
}

TEST(PrDocDevice, UnprintableEdgesOutweighSmallMargins)
{
    // 300 dpi-like device: 20 pixels per mm; offset 100, 120 pixels (5 mm, 6 mm);
    // printable 200 × 285 mm on a 210 × 297 mm sheet.
    CRecordingPrintDC dc;
    dc.sizeMmX = 200;
    dc.sizeMmY = 285;
    dc.pixelsX = 4000;
    dc.pixelsY = 5700;
    dc.offsetX = 100;
    dc.offsetY = 120;
    dc.physX = 4200;
    dc.physY = 5940;
    CPrDoc doc;
    doc.SetupPrintDevice(&dc);
    // 4000 pixels over 200 mm, which is 2000 units, give 2.0 pixels per unit, so the offsets of
    // 100 and 120 pixels become 50 and 60 units and the 4200 × 5940 sheet becomes 2100 × 2970.
    EXPECT_FLOAT_EQ(doc.GetPixelsPerUnitX(), 2.0f);
    EXPECT_EQ(doc.GetOffsetX(), 50);
    EXPECT_EQ(doc.GetOffsetY(), 60);
    EXPECT_EQ(doc.GetSizeX(), 2000);
    EXPECT_EQ(doc.GetPhysWidth(), 2100);
    EXPECT_EQ(doc.GetPhysHeight(), 2970);
    doc.SetPageAreas(0, 0, 0, 0);
    // Left and top: the offsets; right: 2100 − 50 − 2000 = 50; bottom: 2970 − 60 − 2850 = 60.
    EXPECT_EQ(doc.GetFrameLeft(), 50);
    EXPECT_EQ(doc.GetFrameTop(), 60);
    EXPECT_EQ(doc.GetFrameWidth(), 2100 - 50 - 50);
    EXPECT_EQ(doc.GetFrameHeight(), 2970 - 60 - 60);
}

TEST(PrDocDevice, DeviceWithoutEscapesHasNoOffsetAndItsPrintableSize)
{
    CRecordingPrintDC dc; // offset and physical size unknown
    dc.sizeMmX = 203;
    dc.sizeMmY = 280;
    CPrDoc doc;
    doc.SetupPrintDevice(&dc);
    // With no offset or physical size reported, the offset is 0 and the physical size falls back
    // to the printable 203 × 280 mm, that is 2030 × 2800 units.
    EXPECT_EQ(doc.GetOffsetX(), 0);
    EXPECT_EQ(doc.GetOffsetY(), 0);
    EXPECT_EQ(doc.GetPhysWidth(), 2030);
    EXPECT_EQ(doc.GetPhysHeight(), 2800);
}

TEST_F(A4Doc, FramesFlowAlongLinesAndDownTheTallestFrame)
{
    // NewPage puts the cursor at the print area's top left, so the whole area remains.
    doc.NewPage();
    EXPECT_EQ(doc.RemainingHeight(), doc.GetAreaHeight());
    EXPECT_EQ(doc.RemainingWidth(), doc.GetAreaWidth());
    auto* a = new CProbeFrame(0, 0, 300, 50, &log, "a");
    auto* b = new CProbeFrame(20, 0, 100, 80, &log, "b");
    auto* c = new CProbeFrame(0, 0, 10, 10, &log, "c");
    doc.AddFrame(a);
    doc.AddFrame(b);
    EXPECT_EQ(a->GetX(), 203);
    EXPECT_EQ(a->GetY(), 223);
    // A flowed frame's own x is a gap after the previous frame on the line: b starts 20 past a's
    // right edge, and the line has used 300 + 20 + 100 = 420.
    EXPECT_EQ(b->GetX(), 203 + 300 + 20);
    EXPECT_EQ(b->GetY(), 223);
    EXPECT_EQ(doc.RemainingWidth(), 1794 - 420);
    // NewLine drops the cursor by the line's tallest frame, which is b's 80 and not a's 50.
    doc.NewLine();
    doc.AddFrame(c);
    EXPECT_EQ(c->GetX(), 203);
    EXPECT_EQ(c->GetY(), 223 + 80);
    // The remaining height also subtracts the current line's tallest frame: 2647 − 80 for the
    // first line − 10 for c.
    EXPECT_EQ(doc.RemainingHeight(), 2647 - 90);
    EXPECT_EQ(a->GetPage(), doc.GetCurrentPage());
}

TEST_F(A4Doc, FixedFramesKeepTheirPlaceAndTheCursor)
{
    doc.NewPage();
    auto* fixed = new CProbeFrame(500, 600, 100, 100, &log, "f");
    // A fixed frame keeps its coordinates as given and leaves the cursor alone, yet it is still
    // counted among the page's frames.
    doc.AddFrameFixed(fixed);
    EXPECT_EQ(fixed->GetX(), 500);
    EXPECT_EQ(fixed->GetY(), 600);
    EXPECT_EQ(doc.RemainingHeight(), doc.GetAreaHeight());
    EXPECT_EQ(doc.RemainingWidth(), doc.GetAreaWidth());
    EXPECT_EQ(doc.GetCurrentPage()->GetFrameCount(), 1);
}

TEST_F(A4Doc, PagesAreNumberedFromTheFirstPageNumber)
{
    doc.SetFirstPageNumber(3);
    for (int i = 0; i < 3; ++i)
        doc.NewPage();
    ASSERT_EQ(doc.GetPageCount(), 3);
    for (unsigned n = 1; n <= 3; ++n)
        EXPECT_EQ(doc.GetPage(n)->GetPageNumber(), static_cast<int>(n) + 2);
    EXPECT_EQ(doc.GetPage(0), nullptr);
    EXPECT_EQ(doc.GetPage(4), nullptr);
    EXPECT_EQ(doc.GetCurrentPage(), doc.GetPage(3));
}

TEST(PrDocEmpty, PageOperationsWithoutAPageDoNothing)
{
    CPrDoc doc;
    CProbeFrame frame(5, 6, 10, 10, nullptr, "x");
    doc.AddFrame(&frame); // not taken: stays with its creator
    doc.AddFrameFixed(&frame);
    doc.NewLine();
    EXPECT_EQ(frame.GetX(), 5);
    EXPECT_EQ(frame.GetPage(), nullptr);
    // Without a current page there is nothing to fill, so both remaining sizes are 0.
    EXPECT_EQ(doc.RemainingHeight(), 0);
    EXPECT_EQ(doc.RemainingWidth(), 0);
    EXPECT_EQ(doc.GetPageCount(), 0);
    EXPECT_EQ(doc.GetCurrentPage(), nullptr);
    EXPECT_EQ(doc.GetPage(1), nullptr);
}

TEST_F(A4Doc, DrawPageDrawsTheHeaderThenEveryFrameMappedOntoItsRectangle)
{
    // A header set before any page takes the frame rectangle of the page geometry, left 175 and
    // width 1825, whatever rectangle it was built with.
    doc.SetHeaderFrame(new CProbeFrame(0, 0, 0, 0, &log, "header"));
    EXPECT_EQ(doc.GetHeaderFrame()->GetX(), 175);
    EXPECT_EQ(doc.GetHeaderFrame()->GetWidth(), 1825);
    doc.NewPage();
    // The y of 10 moves a down from the cursor, so it lands at 223 + 10 = 233, while b on the same
    // line starts at 223.
    doc.AddFrame(new CProbeFrame(0, 10, 300, 50, &log, "a"));
    doc.AddFrame(new CProbeFrame(20, 0, 100, 80, &log, "b"));
    doc.NewPage();
    doc.AddFrame(new CProbeFrame(0, 0, 40, 40, &log, "c"));

    // DrawPage draws the header first over the whole frame from 175,100 to 2000,2870, then the
    // page's frames in the order they were added, and points the header at the page being drawn.
    doc.GetPage(1)->DrawPage(&dc);
    EXPECT_EQ(log, (std::vector<std::string>{"header@175,100-2000,2870", "a@203,233-503,283", "b@523,223-623,303"}));
    EXPECT_EQ(doc.GetHeaderFrame()->GetPage(), doc.GetPage(1));
    log.clear();
    doc.GetPage(2)->DrawPage(&dc);
    EXPECT_EQ(log, (std::vector<std::string>{"header@175,100-2000,2870", "c@203,223-243,263"}));
    EXPECT_EQ(doc.GetHeaderFrame()->GetPage(), doc.GetPage(2));
}

TEST(PrDocMapping, ViewportFollowsOffsetAndPixelsPerUnit)
{
    // 5 pixels per 0.1 mm x, 4 per 0.1 mm y; offset 30, 20 (in 0.1 mm).
    CRecordingPrintDC dc;
    dc.sizeMmX = 100;
    dc.sizeMmY = 100;
    dc.pixelsX = 5000;
    dc.pixelsY = 4000;
    dc.offsetX = 150;
    dc.offsetY = 80;
    CPrDoc doc;
    doc.SetupPrintDevice(&dc);
    // 5000 pixels over 100 mm, which is 1000 units, give 5 pixels per unit in x, so the offset of
    // 150 becomes 30; in y 4000 / 1000 = 4 turns 80 into 20.
    ASSERT_EQ(doc.GetOffsetX(), 30);
    ASSERT_EQ(doc.GetOffsetY(), 20);
    const CProbeFrame frame(130, 70, 200, 100, nullptr, "m");
    // MapFrame puts the frame's local origin at (x − offset) × pixels per unit, e.g. (130 − 30) ×
    // 5 = 500 in x.
    doc.MapFrame(&dc, &frame);
    EXPECT_EQ(dc.DevX(0), (130 - 30) * 5);
    EXPECT_EQ(dc.DevY(0), (70 - 20) * 4);
    EXPECT_EQ(dc.DevX(200), (130 - 30 + 200) * 5);
    EXPECT_EQ(dc.DevY(100), (70 - 20 + 100) * 4);
}

TEST_F(A4Doc, ClearDropsPagesObjectsAndHeaderButKeepsGeometry)
{
    doc.SetFirstPageNumber(7);
    doc.SetHeaderFrame(new CProbeFrame(0, 0, 0, 0, &log, "h"));
    doc.AddGdiObject(new CPrPen(0, 3, RGB(0, 0, 0)));
    doc.AddGdiObject(new CPrFont("Arial", 30, 700));
    doc.NewPage();
    doc.AddFrame(new CProbeFrame(0, 0, 5, 5, &log, "a"));
    // Clear frees the pages with their frames, the header and the GDI objects, but keeps the page
    // geometry and the first page number, so the next page is numbered 7 again.
    doc.Clear();
    EXPECT_EQ(doc.GetPageCount(), 0);
    EXPECT_EQ(doc.GetCurrentPage(), nullptr);
    EXPECT_EQ(doc.GetHeaderFrame(), nullptr);
    EXPECT_EQ(doc.GetGdiObjectCount(), 0);
    EXPECT_EQ(doc.GetAreaTop(), 223);
    EXPECT_EQ(doc.GetFirstPageNumber(), 7);
    doc.NewPage();
    EXPECT_EQ(doc.GetCurrentPage()->GetPageNumber(), 7);
}

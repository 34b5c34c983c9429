/*
 * Tests CPrintDeviceDC, which lets the print model draw on a CDC. It reports device measures and
 * colours, and it gives a PDF page its frame and print areas. It maps frame coordinates onto
 * device pixels and keeps pens and fonts across SaveDC and RestoreDC.
 */
#include "print/ui/PrintDeviceDC.h"

#include "PrintUiTestSupport.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrDoc.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

TEST(PrintDeviceDC, ReportsTheDeviceMeasuresAndColours)
{
    PrepareUi();
    struct SCase
    {
        int colours;
        int expected;
    } cases[] = {{-1, -1}, {2, 2}, {256, 256}};
    for (const SCase& c : cases)
    {
        SRecordingDevice device(2480, 3508, 300, c.colours);
        CPrintDeviceDC print(&device.dc);
        EXPECT_EQ(print.GetDeviceCaps(prcaps::NumColors), c.expected);
        EXPECT_EQ(print.GetDeviceCaps(prcaps::HorzRes), 2480);
        EXPECT_EQ(print.GetDeviceCaps(prcaps::VertRes), 3508);
        // 2480 pixels at 300 dpi are 8.27 inches, about 210 mm; 3508 pixels give 297 mm.
        EXPECT_EQ(print.GetDeviceCaps(prcaps::HorzSize), 210);
        EXPECT_EQ(print.GetDeviceCaps(prcaps::VertSize), 297);
        int w = 0, h = 0, x = -1, y = -1;
        ASSERT_TRUE(print.GetPhysPageSize(w, h));
        EXPECT_EQ(w, 2480);
        EXPECT_EQ(h, 3508);
        ASSERT_TRUE(print.GetPrintingOffset(x, y));
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
}

TEST(PrintDeviceDC, A4PdfGivesThePageAndPrintAreasOfTheMargins)
{
    PrepareUi();
    QPdfWriter pdf("device-a4.pdf");
    pdf.setResolution(600);
    // Zero margins make the printing offset 0 on both axes.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    CPainterDC dc(&pdf);
    CPrintDeviceDC print(&dc);
    CPrDoc doc;
    doc.SetupPrintDevice(&print);
    EXPECT_EQ(doc.GetOffsetX(), 0);
    EXPECT_EQ(doc.GetOffsetY(), 0);
    doc.SetPageAreas(20, 10, 10, 10);
    EXPECT_EQ(doc.GetFrameLeft(), 175);
    EXPECT_EQ(doc.GetFrameTop(), 100);
    EXPECT_EQ(doc.GetFrameWidth(), 1825);
    EXPECT_EQ(doc.GetFrameHeight(), 2770);
    EXPECT_EQ(doc.GetAreaLeft(), 203);
    EXPECT_EQ(doc.GetAreaTop(), 223);
    EXPECT_EQ(doc.GetAreaWidth(), 1794);
    EXPECT_EQ(doc.GetAreaHeight(), 2647);
    // Ends the painter so the PDF is finished.
    dc.End();
}

TEST(PrintDeviceDC, FrameLinesAndTextsLandOnTheMappedDevicePositions)
{
    PrepareUi();
    SRecordingDevice device(2480, 3508, 300);
    CPrintDeviceDC print(&device.dc);
    CPrDoc doc;
    doc.SetupPrintDevice(&print);
    CTxtFrame* text = new CTxtFrame(CString("abc"), prdt::Left, nullptr);
    // Frame position and size are in page units of a tenth of a millimetre.
    text->SetRect(1000, 500, 300, 50);
    doc.NewPage();
    doc.AddFrameFixed(text);
    CPrPen pen(0, 10, RGB(0, 0, 255));
    // A line of the page model in the frame's units: 1 mm wide, 10 mm long.
    doc.MapFrame(&print, text);
    print.SelectPen(&pen);
    print.MoveTo(0, 0);
    print.LineTo(100, 0);
    doc.GetPage(1)->DrawPage(&print);

    const double ppu = 300.0 / 254.0;
    bool line = false;
    bool drawnText = false;
    for (const SDrawRecord& r : device.backend.Records())
    {
        if (r.kind == SDrawRecord::Polyline)
        {
            line = true;
            ASSERT_EQ(r.points.size(), 2u);
            EXPECT_NEAR(r.points[0].x, 1000 * ppu, 1.5);
            EXPECT_NEAR(r.points[0].y, 500 * ppu, 1.5);
            EXPECT_NEAR(r.points[1].x, 1100 * ppu, 1.5);
            // The pen width is mapped too: 10 units become about 11.8 pixels.
            EXPECT_NEAR(r.pen.width, 10 * ppu, 1.0);
            EXPECT_EQ(r.pen.color, RGB(0, 0, 255));
        }
        if (r.kind == SDrawRecord::Text && r.text == "abc")
        {
            drawnText = true;
            EXPECT_NEAR(r.origin.x(), 1000 * ppu, 1.5);
        }
    }
    EXPECT_TRUE(line);
    EXPECT_TRUE(drawnText);
}

TEST(PrintDeviceDC, RestoringGivesBackThePenAndFontSelectedBefore)
{
    PrepareUi();
    SRecordingDevice device(1000, 1000, 254);
    CPrintDeviceDC print(&device.dc);
    CPrPen thin(0, 1, RGB(0, 0, 0));
    CPrPen thick(0, 5, RGB(255, 0, 0));
    CPrFont font(CString("Arial"), 30, 700);
    // SelectPen returns the previously selected pen; the first selection has none.
    EXPECT_EQ(print.SelectPen(&thin), nullptr);
    const int level = print.SaveDC();
    EXPECT_EQ(print.SelectPen(&thick), &thin);
    EXPECT_EQ(print.SelectFont(&font), nullptr);
    // The selected font's weight reaches the device context.
    EXPECT_EQ(device.dc.GetCurrentFont().lfWeight, 700);
    // RestoreDC brings back what was selected at SaveDC: the thin pen and no font.
    // SelectPen(nullptr) then returns that pen.
    print.RestoreDC(level);
    EXPECT_EQ(print.SelectPen(nullptr), &thin);
    EXPECT_EQ(print.SelectFont(nullptr), nullptr);
    EXPECT_EQ(device.dc.GetCurrentPen().lopnColor, RGB(0, 0, 0));
}

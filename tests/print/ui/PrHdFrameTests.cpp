/*
 * Tests the page header frame CPrHdFrame by drawing one page of a three-page CPrDoc on a recording
 * device. The fixture fixes the print clock, the language and the document's project, component,
 * head text and path, so every drawn text is predictable. The tests look for exact strings among
 * the text records. They check polyline widths and positions, and they check that a print context
 * reporting no device draws nothing. The last test saves pictures of the header in two languages.
 */
#include "print/ui/PrHdFrame.h"

#include "PrintUiTestSupport.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
class PrHdFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrepareUi();
        // A fixed clock makes the printed date and time the same on every run.
        SetPrintClock([] { return SPrintTime{2026, 4, 3, 9, 5, 7}; });
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString("Deutsch"));
        m_doc.GetPrintOptions().m_strProject = "Halle 3";
        m_doc.GetPrintOptions().m_strComponent = "Rahmen";
        // The line break splits the head text into two separately drawn lines.
        m_doc.GetPrintOptions().m_strHeadText = "Ingenieurbüro\nMusterstadt";
        // The path reappears in the margin's running index, together with the page's position in
        // brackets.
        m_doc.SetPathName("/home/user/halle.tkf");
    }
    // Resetting the clock keeps the fixed time from reaching other tests.
    void TearDown() override { SetPrintClock(nullptr); }

    // Page `index` (from 1) of a three-page printout starting at `first`.
    void DrawPage(SRecordingDevice& device, int first, int index)
    {
        // Draws only page `index` of the three pages, then stores the frame measures, in page
        // units, so the tests can compute expected pixel positions.
        CPrintDeviceDC print(&device.dc);
        CPrDoc doc;
        doc.SetupPrintDevice(&print);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.SetFirstPageNumber(first);
        doc.SetHeaderFrame(new CPrHdFrame(&m_doc));
        for (int i = 0; i < 3; ++i)
            doc.NewPage();
        doc.GetPage(static_cast<unsigned>(index))->DrawPage(&print);
        m_frameLeft = doc.GetFrameLeft();
        m_frameTop = doc.GetFrameTop();
        m_frameWidth = doc.GetFrameWidth();
        m_frameHeight = doc.GetFrameHeight();
    }

    // Returns the first text record whose text matches exactly, or nothing.
    static std::optional<SDrawRecord> Text(const SRecordingDevice& device, const QString& text)
    {
        for (const SDrawRecord& r : device.backend.Records())
            if (r.kind == SDrawRecord::Text && r.text == text)
                return r;
        return std::nullopt;
    }
    // Looks the key up in the current language table, so the expected strings follow SetLanguage.
    static QString PrintText(const char* key)
    {
        return QString::fromUtf8(CPrLangSingleton::GetInstance()->GetLangTable()->GetPrintText(CString(key)).GetString());
    }

    CTKDoc m_doc;
    int m_frameLeft = 0, m_frameTop = 0, m_frameWidth = 0, m_frameHeight = 0;
};

// Device pixels per page unit: 300 dpi over 254 tenths of a millimetre per inch. For example, 30
// units (3 mm) are about 35.4 pixels.
constexpr double kPixelsPerUnit = 300.0 / 254.0;
} // namespace

TEST_F(PrHdFrameTest, ThirdPageFromFiveShowsSevenAndTheRunningIndexThree)
{
    SRecordingDevice device(2480, 3508, 300);
    // The first page number is 5, so page 3 prints 5 + 3 − 1 = 7, padded to "    7"; the running
    // index in the margin still reads [3].
    DrawPage(device, 5, 3);

    const auto number = Text(device, "    7");
    ASSERT_TRUE(number);
    // Right-aligned 3 mm inside the frame's right edge (fixed metrics:
    // advance of half the pixel size per character).
    const double right = number->origin.x() + 0.5 * number->font.pixelSize * 5;
    EXPECT_NEAR(right, (m_frameLeft + m_frameWidth - 30) * kPixelsPerUnit, 2.0);

    const auto margin = Text(device, "/home/user/halle.tkf    [3]");
    ASSERT_TRUE(margin);
    // The margin text runs upwards along the left edge, rotated 90 degrees.
    EXPECT_DOUBLE_EQ(margin->font.angle, 90.0);
    EXPECT_TRUE(Text(device, PrintText("PR_HD_PROJEKT") + "Halle 3"));
    EXPECT_TRUE(Text(device, PrintText("PR_HD_BAUTEIL") + "Rahmen"));
    EXPECT_TRUE(Text(device, PrintText("PR_HD_COPYRIGHT")));
    EXPECT_TRUE(Text(device, "3.4.2026"));
    EXPECT_TRUE(Text(device, "9:05:07"));
    EXPECT_TRUE(Text(device, "Ingenieurbüro"));
    EXPECT_TRUE(Text(device, "Musterstadt"));
}

TEST_F(PrHdFrameTest, SwitchedOffNumberAndDateLeaveTheirCellsEmpty)
{
    struct SCase
    {
        int paging;
        int dateTime;
        bool number;
        bool date;
    } cases[] = {{1, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}};
    for (const SCase& c : cases)
    {
        m_doc.GetPrintOptions().m_nPaging = c.paging;
        m_doc.GetPrintOptions().m_nDateTime = c.dateTime;
        SRecordingDevice device(2480, 3508, 300);
        DrawPage(device, 1, 2);
        EXPECT_EQ(Text(device, "    2").has_value(), c.number) << c.paging << c.dateTime;
        EXPECT_EQ(Text(device, "3.4.2026").has_value(), c.date) << c.paging << c.dateTime;
        EXPECT_EQ(Text(device, "9:05:07").has_value(), c.date) << c.paging << c.dateTime;
        EXPECT_TRUE(Text(device, PrintText("PR_HD_SEITE")));
        // The running index is printed whatever the numbering.
        EXPECT_TRUE(Text(device, "/home/user/halle.tkf    [2]"));
    }
}

TEST_F(PrHdFrameTest, BoxBandAndPunchMarkLines)
{
    SRecordingDevice device(2480, 3508, 300);
    DrawPage(device, 1, 1);
    int thick = 0;
    bool punch = false;
    const double punchY = 3508 / 2.0; // half the sheet, whatever the frame's top
    for (const SDrawRecord& r : device.backend.Records())
    {
        if (r.kind != SDrawRecord::Polyline)
            continue;
        // Pens of three pixels or more are counted as the box and band lines.
        if (r.pen.width >= 3)
            ++thick;
        else if (std::abs(r.points.front().y - punchY) <= 2 && std::abs(r.points.back().x) <= 1)
        {
            punch = true;
            // From 2 mm inside the frame's edge, at most 10 mm into the sheet.
            EXPECT_NEAR(r.points.front().x, std::min(m_frameLeft + 20, 100) * kPixelsPerUnit, 1.5);
        }
    }
    EXPECT_GE(thick, 5);
    EXPECT_TRUE(punch);
}

TEST_F(PrHdFrameTest, OnAPageContextWithoutDeviceNothingIsDrawn)
{
    // Reports no device caps and no page size, and counts every pen, font, line and text call;
    // Draw must return before making any of them.
    struct : IQPrintDC
    {
        int calls = 0;
        int GetDeviceCaps(int) const override { return 0; }
        bool GetPrintingOffset(int&, int&) const override { return false; }
        bool GetPhysPageSize(int&, int&) const override { return false; }
        void SetWindowOrg(int, int) override {}
        void SetWindowExt(int, int) override {}
        void SetViewportOrg(int, int) override {}
        void SetViewportExt(int, int) override {}
        void SetBkTransparent(bool) override {}
        int SaveDC() override { return 1; }
        void RestoreDC(int) override {}
        const CPrPen* SelectPen(const CPrPen*) override { ++calls; return nullptr; }
        const CPrFont* SelectFont(const CPrFont*) override { ++calls; return nullptr; }
        void MoveTo(int, int) override { ++calls; }
        void LineTo(int, int) override { ++calls; }
        void DrawText(const CString&, int, int, int, int, UINT) override { ++calls; }
    } plain;
    CPrHdFrame header(&m_doc);
    header.SetRect(0, 0, 1800, 2700);
    header.Draw(&plain);
    EXPECT_EQ(plain.calls, 0);
}

TEST_F(PrHdFrameTest, HeaderOfAnA4PageLooksRight)
{
    MakeScreensFolder();
    for (const char* language : {"Deutsch", "English"})
    {
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString(language));
        // A4 at 100 pixels per inch, large enough to read the header.
        CImageDC image(827, 1169, 100);
        CPrintDeviceDC print(&image);
        CPrDoc doc;
        doc.SetupPrintDevice(&print);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.SetHeaderFrame(new CPrHdFrame(&m_doc));
        doc.NewPage();
        doc.GetPage(1)->DrawPage(&print);
        EXPECT_TRUE(image.GetImage().copy(0, 0, 827, 400).save(QString("screens/page-header-%1.png").arg(language)));
    }
}

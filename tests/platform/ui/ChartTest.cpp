/*
 * Tests the chart control through its drawing records, its saved and copied pictures, and a dialog
 * that hosts it beside two colour pickers. Most tests fill data sets with AddData, call Layout or
 * draw into a recording backend via Draw, then compare ranges, plot-rect mappings or recorded
 * primitives. Each part of the chart gets its own pen or brush colour, which is how the tests tell
 * those parts apart. File and colour dialogs are answered in advance by a CUiScript. Its queued
 * answers are consumed in call order, and its Problems list collects anything the script could not
 * satisfy.
 */
#include "UiTestSupport.h"

#include "platform/ui/Chart.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RecordingBackend.h"
#include "platform/ui/TestDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
constexpr int IDD_CHART = 9104;
constexpr int IDC_CHART_AREA = 1201;
constexpr int IDC_PICK_BACKGROUND = 1202;
constexpr int IDC_PICK_BASELINE = 1203;

// Shared 400 x 300 device area; several tests compare the plot rectangle against its edges.
const CRect kArea(0, 0, 400, 300);

// Draws the chart once through a fresh recording backend sized to the area and returns every
// primitive in drawing order, so tests can count or inspect them without a real window.
std::vector<SDrawRecord> Draw(CChart& chart, const CRect& area = kArea)
{
    CRecordingBackend rec(area.Width(), area.Height());
    CDC dc(&rec);
    chart.Draw(dc, area);
    return rec.Records();
}

// Counts polylines whose pen matches both colour and width; width defaults to one pixel, the pen
// the grid and axis expectations below assume.
int CountPolylinesOf(const std::vector<SDrawRecord>& records, COLORREF color, int width = 1)
{
    int n = 0;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Polyline && r.pen.color == color && r.pen.width == width)
            ++n;
    return n;
}

// Returns the first text record with exactly this string, or null when none was drawn; the pointer
// points into the given vector and is valid only while it lives.
const SDrawRecord* FindText(const std::vector<SDrawRecord>& records, const QString& text)
{
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Text && r.text == text)
            return &r;
    return nullptr;
}
} // namespace

// Data set indices run from 0 to 5. Index 6 and negatives are refused by adding, colouring and
// ranging alike, and a refused add leaves nothing behind.
TEST(ChartTest, RefusesDataSetsBeyondSix)
{
    CChart chart;
    EXPECT_TRUE(chart.AddData(5, 1.0, 2.0));
    EXPECT_FALSE(chart.AddData(6, 1.0, 2.0));
    EXPECT_FALSE(chart.AddData(-1, 1.0, 2.0));
    EXPECT_FALSE(chart.SetDatasetPenColor(6, RGB(1, 2, 3)));
    EXPECT_FALSE(chart.SetDatasetRange(7, false, 0, 1, 0, 1));
    EXPECT_EQ(chart.GetDataCount(5), 1);
    EXPECT_EQ(chart.GetDataCount(6), 0);
}

TEST(ChartTest, KeepsPenSizeAndGridCountsInTheirRanges)
{
    struct SCase
    {
        int given;
        int pen;
        int yLines;
        int xLines;
    };
    // Each case gives the value passed to all three setters and the values read back. Pen size is
    // held to 1..10 and the Y grid count to 0..100, while the X grid count is only kept at or
    // above 0, so 250 gives pen 10, Y 100, X 250.
    const SCase cases[] = {{-3, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 1, 1}, {7, 7, 7, 7}, {10, 10, 10, 10},
                           {11, 10, 11, 11}, {100, 10, 100, 100}, {250, 10, 100, 250}};
    for (const SCase& c : cases)
    {
        CChart chart;
        chart.SetDatasetPenSize(0, c.given);
        chart.SetYLines(c.given);
        chart.SetXLines(c.given);
        EXPECT_EQ(chart.GetDatasetPenSize(0), c.pen) << c.given;
        EXPECT_EQ(chart.GetYLines(), c.yLines) << c.given;
        EXPECT_EQ(chart.GetXLines(), c.xLines) << c.given;
    }
}

TEST(ChartTest, AutomaticRangeCoversThePointsOfAllSets)
{
    CChart chart;
    chart.AddData(0, 0.0, 100.0);
    chart.AddData(0, 4.0, -12.5);
    chart.AddData(1, 1.0, 0.0);
    chart.AddData(1, 6.0, 50.0);
    // Layout is what computes the range; GetRange reads the result of the last Layout.
    chart.Layout(kArea);
    double x0, x1, y0, y1;
    chart.GetRange(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x0, 0.0);
    EXPECT_DOUBLE_EQ(x1, 6.0);
    // The lowest y comes from set 0 and the highest x from set 1, so the range spans every set and
    // not only the first.
    EXPECT_DOUBLE_EQ(y0, -12.5);
    EXPECT_DOUBLE_EQ(y1, 100.0);
}

TEST(ChartTest, GivenRangesReplaceTheDataExtentsAndAreJoined)
{
    CChart chart;
    chart.AddData(0, 1.0, 1.0);
    chart.AddData(1, 2.0, 2.0);
    // Given ranges replace the points entirely: set 0's point (1,1) lies inside them, yet the
    // result is the union of the two given boxes, -1..5 by -2..10.
    chart.SetDatasetRange(0, false, -1.0, 3.0, 0.0, 10.0);
    chart.SetDatasetRange(1, false, 0.0, 5.0, -2.0, 4.0);
    chart.Layout(kArea);
    double x0, x1, y0, y1;
    chart.GetRange(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x0, -1.0);
    EXPECT_DOUBLE_EQ(x1, 5.0);
    EXPECT_DOUBLE_EQ(y0, -2.0);
    EXPECT_DOUBLE_EQ(y1, 10.0);

    // Back to automatic: the points alone.
    chart.SetDatasetRange(0, true, 0, 0, 0, 0);
    chart.SetDatasetRange(1, true, 0, 0, 0, 0);
    chart.Layout(kArea);
    chart.GetRange(x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x0, 1.0);
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(y0, 1.0);
    EXPECT_DOUBLE_EQ(y1, 2.0);
}

TEST(ChartTest, DegenerateOrEmptyDataStillGivesAFiniteRange)
{
    // With no points at all the range must still have positive width and height, so mapping never
    // divides by a zero span.
    CChart empty;
    empty.Layout(kArea);
    double x0, x1, y0, y1;
    empty.GetRange(x0, x1, y0, y1);
    EXPECT_LT(x0, x1);
    EXPECT_LT(y0, y1);

    CChart flat;
    flat.AddData(0, 2.0, 0.0);
    flat.AddData(0, 2.0, 0.0);
    flat.Layout(kArea);
    flat.GetRange(x0, x1, y0, y1);
    // Two equal points give zero spans; the expectation is x widened by 1 on each side to 1..3 and
    // y by 0.5 to -0.5..0.5.
    EXPECT_DOUBLE_EQ(x0, 1.0);
    EXPECT_DOUBLE_EQ(x1, 3.0);
    EXPECT_DOUBLE_EQ(y0, -0.5);
    EXPECT_DOUBLE_EQ(y1, 0.5);
    // Every drawn point stays within one pixel of the 400 pixel wide area, so no huge or infinite
    // coordinate came out of the degenerate range.
    for (const SDrawRecord& r : Draw(flat))
        for (const CPoint& p : r.points)
        {
            EXPECT_GE(p.x, -1);
            EXPECT_LE(p.x, 401);
        }
}

TEST(ChartTest, DrawsEachSetAsAPolylineThroughItsMappedPoints)
{
    CChart chart;
    chart.AddData(0, 0.0, 0.0);
    chart.AddData(0, 1.0, 1.0);
    chart.AddData(0, 2.0, 0.5);
    chart.SetDatasetStyle(0, CHART_STYLE_LINE);
    chart.SetDatasetPenColor(0, RGB(255, 0, 0));
    chart.SetDatasetPenSize(0, 2);
    const auto records = Draw(chart);
    const CRect plot = chart.GetPlotRect();
    // Exactly one polyline in the set's colour and 2 pixel width means the three points are drawn
    // as one connected line.
    ASSERT_EQ(CountPolylinesOf(records, RGB(255, 0, 0), 2), 1);
    for (const SDrawRecord& r : records)
    {
        if (r.kind != SDrawRecord::Polyline || r.pen.color != RGB(255, 0, 0))
            continue;
        ASSERT_EQ(r.points.size(), 3u);
        // With the automatic range 0..2 by 0..1, x=0 lands on the plot's left edge, y=0 on its
        // bottom and y=1 on its top.
        EXPECT_EQ(r.points[0], CPoint(plot.left, plot.bottom));
        // The middle x is half the plot width; when the width is odd the half pixel is expected to
        // round up by one.
        EXPECT_EQ(r.points[1], CPoint((plot.left + plot.right) / 2 + (plot.Width() % 2 ? 1 : 0), plot.top));
        EXPECT_EQ(r.points[2], CPoint(plot.right, plot.top + plot.Height() / 2 + (plot.Height() % 2 ? 1 : 0)));
        // ToDevice gives the same pixel the drawing used, so tests may use it to locate any data
        // point.
        EXPECT_EQ(r.points[2], chart.ToDevice(2.0, 0.5));
    }
    // The plot area lies inside the drawing area with room for the texts.
    EXPECT_GT(plot.left, kArea.left);
    EXPECT_LT(plot.right, kArea.right);
    EXPECT_GT(plot.top, kArea.top);
    EXPECT_LT(plot.bottom, kArea.bottom);
}

TEST(ChartTest, MarkersByNumber)
{
    struct SCase
    {
        int marker;
        SDrawRecord::EKind kind;
        int count;   // records of that kind in the set's colour
    };
    // Each case counts records of one kind whose pen and brush are both the set's colour. Two
    // points give two markers, and the three CHART_MARKER_SPH rows check that it draws none of
    // polygon, rectangle or ellipse.
    const SCase cases[] = {{CHART_MARKER_NONE, SDrawRecord::Polygon, 0},
                           {CHART_MARKER_TRIANGLE, SDrawRecord::Polygon, 2},
                           {CHART_MARKER_RECTANGLE, SDrawRecord::Rectangle, 2},
                           {CHART_MARKER_SPH, SDrawRecord::Polygon, 0},
                           {CHART_MARKER_SPH, SDrawRecord::Rectangle, 0},
                           {CHART_MARKER_SPH, SDrawRecord::Ellipse, 0},
                           {CHART_MARKER_CIRCLE, SDrawRecord::Ellipse, 2}};
    const COLORREF color = RGB(10, 20, 30);
    for (const SCase& c : cases)
    {
        CChart chart;
        // Set 2 is used so the marker logic is checked on a set other than the first.
        chart.AddData(2, 0.0, 0.0);
        chart.AddData(2, 1.0, 1.0);
        chart.SetDatasetPenColor(2, color);
        chart.SetDatasetMarker(2, c.marker);
        int n = 0;
        for (const SDrawRecord& r : Draw(chart))
            if (r.kind == c.kind && r.brush.color == color && r.pen.color == color)
                ++n;
        EXPECT_EQ(n, c.count) << "marker " << c.marker;
    }
}

TEST(ChartTest, GridLinesBaseLineAndAxesInTheirColours)
{
    CChart chart;
    chart.AddData(0, 0.0, -1.0);
    chart.AddData(0, 10.0, 3.0);
    // Four X divisions over 0..10 give interior lines at 2.5, 5 and 7.5, hence three vertical
    // polylines below. Eight Y divisions over -1..3 give seven horizontal ones, one every 0.5.
    chart.SetXLines(4);
    chart.SetYLines(8);
    chart.SetColor(CChart::ColorVertLines, RGB(1, 0, 0));
    chart.SetColor(CChart::ColorHorzLines, RGB(2, 0, 0));
    chart.SetColor(CChart::ColorBaseLine, RGB(3, 0, 0));
    chart.SetColor(CChart::ColorXAxis, RGB(4, 0, 0));
    chart.SetColor(CChart::ColorYAxis, RGB(5, 0, 0));
    chart.SetColor(CChart::ColorBackground, RGB(6, 0, 0));
    const auto records = Draw(chart);
    EXPECT_EQ(CountPolylinesOf(records, RGB(1, 0, 0)), 3);
    EXPECT_EQ(CountPolylinesOf(records, RGB(2, 0, 0)), 7);
    // The base line is drawn once, at y = 0, which the range -1..3 contains.
    ASSERT_EQ(CountPolylinesOf(records, RGB(3, 0, 0)), 1);
    EXPECT_EQ(CountPolylinesOf(records, RGB(4, 0, 0)), 1);
    EXPECT_EQ(CountPolylinesOf(records, RGB(5, 0, 0)), 1);
    ASSERT_FALSE(records.empty());
    // The background fill comes first so every later primitive is drawn over it.
    EXPECT_EQ(records.front().kind, SDrawRecord::FillRect);
    EXPECT_EQ(records.front().color, RGB(6, 0, 0));
    for (const SDrawRecord& r : records)
    {
        if (r.kind == SDrawRecord::Polyline && r.pen.color == RGB(3, 0, 0))
        {
            EXPECT_EQ(r.points[0].y, chart.ToDevice(0.0, 0.0).y);
        }
    }
    // Values at the grid lines: five along X, nine along Y.
    EXPECT_NE(FindText(records, "2.5"), nullptr);
    EXPECT_NE(FindText(records, "10"), nullptr);
    EXPECT_NE(FindText(records, "-1"), nullptr);
    EXPECT_NE(FindText(records, "0"), nullptr);
    EXPECT_NE(FindText(records, "3"), nullptr);
}

TEST(ChartTest, WritesTitleAndLabelsTheYLabelTurned)
{
    CChart chart;
    chart.SetTitle("Plot of Determinant");
    chart.SetXAxisLabel("Load Increasing Factor");
    chart.SetYAxisLabel("Determinant");
    const auto records = Draw(chart);
    const SDrawRecord* title = FindText(records, "Plot of Determinant");
    const SDrawRecord* x = FindText(records, "Load Increasing Factor");
    const SDrawRecord* y = FindText(records, "Determinant");
    ASSERT_TRUE(title && x && y);
    // The title lies above the plot, the X label below it and the Y label left of it, and only the
    // Y label is turned by 90 degrees.
    EXPECT_LT(title->origin.y(), chart.GetPlotRect().top);
    EXPECT_GT(x->origin.y(), chart.GetPlotRect().bottom);
    EXPECT_LT(y->origin.x(), chart.GetPlotRect().left);
    EXPECT_DOUBLE_EQ(y->font.angle, 90.0);
    EXPECT_DOUBLE_EQ(title->font.angle, 0.0);
}

TEST(ChartTest, PointsOutsideAGivenRangeAreClippedToThePlot)
{
    CChart chart;
    chart.AddData(0, 0.0, 0.0);
    chart.AddData(0, 100.0, 1e300);
    // The given range 0..1 leaves the second point far outside; the polyline keeps it but carries
    // a clip limited to the plot.
    chart.SetDatasetRange(0, false, 0.0, 1.0, 0.0, 1.0);
    const auto records = Draw(chart);
    bool found = false;
    for (const SDrawRecord& r : records)
        if (r.kind == SDrawRecord::Polyline && r.pen.color == chart.GetDatasetPenColor(0))
        {
            found = true;
            ASSERT_TRUE(r.clip.has_value());
            // The clip's bounding box reaches the plot's top-left corner, while a point five
            // pixels right of the plot is outside the clip.
            EXPECT_TRUE(r.clip->boundingRect().contains(QPoint(chart.GetPlotRect().left, chart.GetPlotRect().top)));
            EXPECT_FALSE(r.clip->contains(QPoint(chart.GetPlotRect().right + 5, chart.GetPlotRect().top)));
        }
    EXPECT_TRUE(found);
}

TEST(ChartTest, SavesPictureAsSvgOrPngByExtension)
{
    LoadTestResources();
    QTemporaryDir dir;
    CChart chart;
    chart.AddData(0, 0.0, 1.0);
    chart.AddData(0, 1.0, 2.0);
    chart.SetTitle("Spectrum");
    chart.SetXAxisLabel("T [s]");
    chart.SetYAxisLabel("Sd [m/s2]");
    // A point added after the title and labels are set still counts; data and texts are
    // independent.
    chart.AddData(0, 2.0, -0.5);
    chart.AddData(1, 0.0, 0.0);
    chart.AddData(1, 2.0, 2.0);
    chart.SetDatasetMarker(1, CHART_MARKER_CIRCLE);
    chart.Layout(CRect(0, 0, 320, 200));
    const QString svg = dir.filePath("chart.svg");
    const QString png = dir.filePath("chart.png");
    // The file answers are queued: the first SavePicture gets the SVG name, the second the PNG
    // name, and the third a cancel, which makes it return false.
    CUiScript script;
    script.AnswerFile(svg);
    script.AnswerFile(png);
    script.CancelFile();
    EXPECT_TRUE(chart.SavePicture());
    EXPECT_TRUE(chart.SavePicture());
    EXPECT_FALSE(chart.SavePicture());
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Spectrum"));
    QImage image(png);
    // The PNG takes its size from the last Layout rectangle, 320 x 200.
    EXPECT_EQ(image.size(), QSize(320, 200));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST(ChartTest, CopiesItselfToTheClipboard)
{
    LoadTestResources();
    CChart chart;
    chart.AddData(0, 0.0, 1.0);
    chart.Layout(CRect(0, 0, 200, 100));
    // The copy carries both a raster image and SVG text under the image/svg+xml type.
    EXPECT_TRUE(chart.CopyToClipboard());
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
}

namespace
{
// Hosts a chart and two colour pickers. The picker's selection message carries the colour in
// wParam and the sending control's id in lParam; the handler records both and colours the chart.
class CChartDlg : public CDialog
{
public:
    CChartDlg() : CDialog(IDD_CHART)
    {
        MapMessage(WM_CPN_SELENDOK, [this](WPARAM color, LPARAM id) {
            m_received.push_back({static_cast<int>(id), static_cast<COLORREF>(color)});
            // Any id other than the background picker sets the base line colour.
            m_chart.SetColor(id == IDC_PICK_BACKGROUND ? CChart::ColorBackground : CChart::ColorBaseLine,
                             static_cast<COLORREF>(color));
            return LRESULT(1);
        });
    }
    BOOL OnInitDialog() override
    {
        // The base class runs first so the template's controls exist before they are subclassed.
        CDialog::OnInitDialog();
        m_chart.SubclassDlgItem(IDC_CHART_AREA, this);
        m_background.SubclassDlgItem(IDC_PICK_BACKGROUND, this);
        // Each picker starts with the chart's current colour, so the two agree until a pick
        // arrives.
        m_background.SetColor(m_chart.GetColor(CChart::ColorBackground));
        m_baseLine.SubclassDlgItem(IDC_PICK_BASELINE, this);
        m_baseLine.SetColor(m_chart.GetColor(CChart::ColorBaseLine));
        m_baseLine.SetTextColor(RGB(255, 255, 255));
        m_chart.AddData(0, 0.0, -1.0);
        m_chart.AddData(0, 1.0, 2.0);
        m_chart.SetTitle("Test");
        return TRUE;
    }
    CChart m_chart;
    CColorPickerButton m_background;
    CColorPickerButton m_baseLine;
    // Every selection message in arrival order, as (control id, colour).
    std::vector<std::pair<int, COLORREF>> m_received;
};
} // namespace

TEST(ChartTest, ColourPickerAsksTheServicesAndNotifiesItsParent)
{
    LoadTestResources();
    CChartDlg dlg;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(IDC_PICK_BACKGROUND);   // answered with a colour
        d.Click(IDC_PICK_BASELINE);     // cancelled: nothing changes
        // The chart area is grabbed while the dialog is open, after the first pick has repainted
        // it in the chosen colour.
        const QImage face = d.Control(IDC_CHART_AREA)->grab().toImage();
        EXPECT_EQ(face.pixelColor(2, 2), QColor(255, 255, 200));
        d.Click(IDOK);
    });
    // The colour answers are consumed in click order: the background click gets the colour, the
    // base line click gets the cancel.
    script.AnswerColor(RGB(255, 255, 200));
    script.CancelColor();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A cancelled pick sends no message, so only one entry is recorded and the base line keeps its
    // initial black.
    ASSERT_EQ(dlg.m_received.size(), 1u);
    EXPECT_EQ(dlg.m_received[0].first, IDC_PICK_BACKGROUND);
    EXPECT_EQ(dlg.m_received[0].second, RGB(255, 255, 200));
    EXPECT_EQ(dlg.m_background.GetColor(), RGB(255, 255, 200));
    EXPECT_EQ(dlg.m_chart.GetColor(CChart::ColorBackground), RGB(255, 255, 200));
    EXPECT_EQ(dlg.m_chart.GetColor(CChart::ColorBaseLine), RGB(0, 0, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

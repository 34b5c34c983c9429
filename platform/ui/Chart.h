#pragma once
// A small line chart drawn through CDC, so that it looks the same on the
// screen, in a PNG or SVG picture, on the clipboard, on a printer and in the
// recording backend of the tests.
//
// Up to six data sets of (x, y) points, each with a style (line or points
// only), a pen colour and size, a marker and a range that is either taken
// from its points (automatic) or given. The chart's range is the union of the
// ranges of the data sets in use. Around the plot area it writes a title, the
// two axis labels and the values of the grid lines; six colours (background,
// base line, horizontal and vertical grid lines, X and Y axis) can be chosen.
//
// A chart draws into any rectangle with Draw; attached to a static control
// (SubclassDlgItem) it paints the control's whole client area and Redraw
// repaints it.

#include "platform/core/Geometry.h"
#include "platform/core/String.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CDC;
class CWnd;
class QImage;

// Data set styles.
constexpr int CHART_STYLE_POINTS = 0;   // markers only
constexpr int CHART_STYLE_LINE = 1;

// Markers; 3 is a marker kind without a picture and draws nothing.
constexpr int CHART_MARKER_NONE = 0;
constexpr int CHART_MARKER_TRIANGLE = 1;
constexpr int CHART_MARKER_RECTANGLE = 2;
constexpr int CHART_MARKER_SPH = 3;
constexpr int CHART_MARKER_CIRCLE = 4;

class CChart
{
public:
    static constexpr int kDataSets = 6;
    static constexpr int kMaxPenSize = 10;
    static constexpr int kMaxYLines = 100;
    enum EColor { ColorBackground, ColorBaseLine, ColorHorzLines, ColorVertLines, ColorXAxis, ColorYAxis, ColorCount };

    struct SPoint
    {
        double x = 0.0;
        double y = 0.0;
    };

    CChart();
    ~CChart();
    CChart(const CChart&) = delete;
    CChart& operator=(const CChart&) = delete;

    // Draws into the client area of the dialog's control `id` from now on.
    BOOL SubclassDlgItem(int id, CWnd* parent);
    QWidget* GetControl() const { return m_control; }

    // Data sets are numbered 0 to 5; every operation refuses (FALSE) another number.
    BOOL AddData(int set, double x, double y);
    BOOL ClearData(int set);
    int GetDataCount(int set) const;
    const std::vector<SPoint>& GetData(int set) const;
    BOOL SetDatasetStyle(int set, int style);
    // The size is kept within 1 to 10 pixels.
    BOOL SetDatasetPenSize(int set, int size);
    BOOL SetDatasetPenColor(int set, COLORREF color);
    BOOL SetDatasetMarker(int set, int marker);
    BOOL SetDatasetRange(int set, bool automatic, double xMin, double xMax, double yMin, double yMax);
    int GetDatasetStyle(int set) const;
    int GetDatasetPenSize(int set) const;
    COLORREF GetDatasetPenColor(int set) const;
    int GetDatasetMarker(int set) const;

    // Texts and grid; each repaints an attached control.
    void SetTitle(const CString& title);
    void SetXAxisLabel(const CString& label);
    void SetYAxisLabel(const CString& label);
    const CString& GetTitle() const { return m_title; }
    const CString& GetXAxisLabel() const { return m_xLabel; }
    const CString& GetYAxisLabel() const { return m_yLabel; }
    // Grid intervals along X (vertical lines) and along Y (horizontal lines);
    // negative counts become 0, Y counts above 100 become 100.
    void SetXLines(int count);
    void SetYLines(int count);
    int GetXLines() const { return m_xLines; }
    int GetYLines() const { return m_yLines; }

    COLORREF GetColor(EColor which) const { return m_colors[which]; }
    void SetColor(EColor which, COLORREF color);

    // Computes the plot area inside `area` (pixels) and the chart's range.
    // Without an area: the attached control's client area, or the last one.
    void Layout(const CRect& area);
    void Layout();
    void GetRange(double& xMin, double& xMax, double& yMin, double& yMax) const;
    const CRect& GetPlotRect() const { return m_plot; }
    // Device point of a data point after Layout.
    CPoint ToDevice(double x, double y) const;

    // Lays out and draws the whole chart into `area` of `dc` (MM_TEXT).
    void Draw(CDC& dc, const CRect& area);
    // Repaints an attached control.
    void Redraw();

    // The chart as a picture of the control's size (or the last area).
    QImage RenderImage() const;
    QByteArray RenderSvg() const;
    // Copies the chart to the clipboard as a bitmap and as SVG.
    BOOL CopyToClipboard();
    // Asks for a file name through the UI services and writes the picture;
    // the extension (".svg" or ".png") decides the format, SVG otherwise.
    BOOL SavePicture();
    BOOL SavePictureAs(const QString& path) const;

private:
    struct SDataSet
    {
        std::vector<SPoint> points;
        int style = CHART_STYLE_LINE;
        int penSize = 1;
        COLORREF penColor = 0;
        int marker = CHART_MARKER_NONE;
        bool automatic = true;
        double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    };
    bool Valid(int set) const { return set >= 0 && set < kDataSets; }
    CSize PictureSize() const;
    void ComputeRange();
    void DrawMarker(CDC& dc, CPoint p, int marker, COLORREF color) const;

    std::array<SDataSet, kDataSets> m_sets;
    std::array<COLORREF, ColorCount> m_colors;
    CString m_title, m_xLabel, m_yLabel;
    int m_xLines = 5;
    int m_yLines = 5;
    CRect m_area;
    CRect m_plot;
    double m_xMin = 0.0, m_xMax = 1.0, m_yMin = 0.0, m_yMax = 1.0;
    QPointer<QWidget> m_control;
    // Lets the control's painter know whether the chart still exists.
    std::shared_ptr<CChart*> m_self;
};

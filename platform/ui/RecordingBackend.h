#pragma once
// A backend that keeps every primitive as a record in device pixels, for tests
// that assert on what a drawing produced and as an in-memory picture that can
// be played into another backend later. Text is measured with fixed metrics
// (advance 0.5, ascent 0.8, descent 0.2 of the font's pixel size per
// character) so that alignment arithmetic is checkable by hand.

#include "platform/ui/DC.h"

#include <memory>
#include <optional>
#include <vector>

struct SDrawRecord
{
    enum EKind { Polyline, Polygon, Rectangle, Ellipse, Arc, FillRect, Pixel, Text, Image, Document };
    EKind kind = Polyline;
    std::vector<CPoint> points;
    CRect rect;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    SDevPen pen;
    SDevBrush brush;
    int fillMode = 0;
    int rop2 = 0;
    QPointF origin;             // text: start of the baseline
    QString text;
    SDevFont font;
    COLORREF color = 0;         // text, pixel and fill colour
    bool opaque = false;
    COLORREF background = 0;
    QImage image;               // image: the copied part
    std::shared_ptr<QTextDocument> document;
    double scale = 1.0;         // document: device pixels per document unit
    std::optional<QRegion> clip;
};

class CRecordingBackend : public IQDCBackend
{
public:
    // A device of the given size in pixels and resolution in pixels per inch.
    explicit CRecordingBackend(int width = 1000, int height = 1000, int dpi = 96, int numColors = -1);

    const std::vector<SDrawRecord>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }
    // Plays every record into another backend (with its clip).
    void Replay(IQDCBackend& target) const;
    static void ReplayOne(const SDrawRecord& record, IQDCBackend& target);
    // Plays every record scaled by (sx, sy) and moved by (dx, dy) in device
    // pixels: pen widths follow sx (at least one pixel), fonts sy. Every
    // record is clipped to `baseClip` as well when one is given.
    void ReplayTransformed(IQDCBackend& target, double sx, double sy, double dx, double dy,
                           const QRegion* baseClip = nullptr) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2) override;
    void Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush, int fillMode,
                 int rop2) override;
    void Rectangle(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override;
    void Ellipse(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override;
    void Arc(const CRect& r, double startAngle, double spanAngle, const SDevPen& pen, int rop2) override;
    void FillSolidRect(const CRect& r, COLORREF color) override;
    void SetPixel(CPoint p, COLORREF color) override;
    void Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color, bool opaque,
              COLORREF background) override;
    STextMetrics MeasureText(const SDevFont& font, const QString& text) override;
    void SetClip(const QRegion* deviceRegion) override;
    int GetDeviceCaps(int index) const override;
    void DrawImage(const CRect& to, const QImage& source, const QRect& from) override;
    void DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc) override;

private:
    SDrawRecord& Add(SDrawRecord::EKind kind);

    int m_width;
    int m_height;
    int m_dpi;
    int m_numColors;
    std::optional<QRegion> m_clip;
    std::vector<SDrawRecord> m_records;
};

// The memory metafile: a device context that records a picture of
// width x height pixels (its window), to be played later into any context,
// stretched onto a rectangle (PlayMetaFile).
class CMetaFileDC : public CDC
{
public:
    CMetaFileDC(int width, int height);
    ~CMetaFileDC() override;
    // Ends recording and hands over the picture.
    std::shared_ptr<CRecordingBackend> Close();

private:
    std::shared_ptr<CRecordingBackend> m_picture;
};

// Plays `picture` into `target`, its window stretched onto `logicalRect`.
void PlayMetaFile(CDC& target, const CRecordingBackend& picture, const CRect& logicalRect);

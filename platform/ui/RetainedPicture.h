#pragma once
// The picture of a window kept between its paints, so that a paint after a
// small change repaints only the pixels that change.
//
// Every paint still runs the window's whole drawing, but into a list of the
// primitives it produces (in device pixels, as a device context hands them to
// its backend) instead of onto the window. The list is compared with the one
// of the previous paint; the places (bounding boxes) of the primitives that
// differ, where they were and where they are now, make the dirty area, in
// tiles of the window. Only there is the kept image painted again: cleared to
// the background, then every primitive whose box reaches a dirty tile is
// played in drawing order, clipped to the dirty tiles. The window then shows
// the kept image.
//
// The result has the pixels of painting the whole drawing anew: a primitive
// that reaches a repainted tile is painted there completely and in its
// order, one that does not has no pixel there, and outside the dirty tiles
// nothing differs between the two drawings. The boxes are therefore wide:
// the pen width, the caps and the glyphs' overhang (one font height around a
// text) are inside them. A change of the window's size, resolution or
// background paints everything.
//
// Only for the screen: printing draws into its own device context.

#include "platform/ui/DC.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

class CRetainedPicture
{
public:
    // `tile`: side of the tiles the dirty area is made of, in device pixels.
    explicit CRetainedPicture(int tile = 16);
    ~CRetainedPicture();
    CRetainedPicture(const CRetainedPicture&) = delete;
    CRetainedPicture& operator=(const CRetainedPicture&) = delete;

    // Runs `draw` on a device context of `widget`'s client area and shows
    // the picture through `target`, the painter of the widget's paint event;
    // `background` is what the area is cleared to before drawing.
    void Paint(QPainter& target, const QWidget& widget, const QColor& background,
               const std::function<void(CDC&)>& draw);
    // The next paint paints everything.
    void Invalidate();

    // What the last paint did, for tests and measurements.
    struct SStats
    {
        int primitives = 0;     // in the drawing
        int changed = 0;        // primitives that differed from the previous paint
        int played = 0;         // primitives painted into the kept image
        bool whole = false;     // the whole image was painted
        QRect dirtyBounds;      // bounding rectangle of the repainted tiles
    };
    const SStats& GetLastStats() const { return m_stats; }
    const QImage& GetImage() const { return m_image; }

    struct SPrimitive;

private:
    class CListBackend;
    struct SList;

    void PaintWhole(QPainter& painter, const SList& list);
    void PaintDirty(QPainter& painter, const SList& list, const std::vector<unsigned char>& tiles, int columns,
                    int rows);
    int Compare(const SList& old, const SList& now, std::vector<unsigned char>& tiles, int columns, int rows) const;
    void MarkTiles(std::vector<unsigned char>& tiles, int columns, int rows, const QRect& box) const;

    int m_tile;
    std::unique_ptr<SList> m_previous;
    std::unique_ptr<SList> m_current;
    QImage m_image;
    QColor m_background;
    bool m_valid = false;
    bool m_painting = false;
    SStats m_stats;
};

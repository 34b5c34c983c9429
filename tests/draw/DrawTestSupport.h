#pragma once
// Shared set-up of the drawing tests: a recording device context in MM_TEXT
// (logical units are device pixels), a drawing object whose symbol factor is
// 1, and helpers that read the recorded primitives back.

#include "draw/TKDraw2D.h"
#include "loads/System.h"
#include "platform/ui/Application.h"
#include "platform/ui/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct RecordingDraw
{
    CRecordingBackend backend{4000, 4000};
    CDC dc{&backend};
    CTKDraw2D draw;
    SDisplayOptions options;
    double scale[8] = {1, 1, 1, 1, 1, 1, 1, 1};

    RecordingDraw()
    {
        EnsureApplication();
        Store();
    }

    // Stores the factors and options in the drawing object through an entry
    // that draws nothing, then forgets what was recorded.
    void Store()
    {
        CSystem empty;
        draw.DrawSystem(&dc, &empty, scale, &options, 1.0, TRUE);
        backend.Clear();
    }

    const std::vector<SDrawRecord>& Records() const { return backend.Records(); }

    std::vector<SDrawRecord> OfKind(SDrawRecord::EKind kind) const
    {
        std::vector<SDrawRecord> out;
        for (const SDrawRecord& r : Records())
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }

    std::vector<QString> Texts() const
    {
        std::vector<QString> out;
        for (const SDrawRecord& r : OfKind(SDrawRecord::Text))
            out.push_back(r.text);
        return out;
    }
};

// The reference point a text was written at, from the origin of its
// baseline, for the given alignment; the recording backend measures
// 0.5 em per character, ascent 0.8 em and descent 0.2 em.
inline QPointF TextReference(const SDrawRecord& text, UINT align)
{
    const double px = text.font.pixelSize;
    const double width = 0.5 * px * text.text.size();
    double ox = 0.0;
    if ((align & 6) == 6)
        ox = -width / 2.0;
    else if ((align & 6) == 2)
        ox = -width;
    double oy = 0.8 * px;
    if ((align & 24) == 24)
        oy = 0.0;
    else if ((align & 24) == 8)
        oy = -0.2 * px;
    const double a = text.font.angle * std::acos(-1.0) / 180.0;
    const QPointF u(std::cos(a), -std::sin(a));
    const QPointF v(std::sin(a), std::cos(a));
    return text.origin - ox * u - oy * v;
}

inline bool HasPoint(const std::vector<CPoint>& points, int x, int y, int tolerance = 0)
{
    for (const CPoint& p : points)
        if (std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance)
            return true;
    return false;
}

// The snap grid as single pixels, thinned out so that the dots never come
// closer than 5 device pixels, and the rubber band of generated members.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "draw/IQDrawGrid.h"
#include "draw/IQRubberBandSource.h"
#include "model/Geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Points whose logical coordinates reach ±32767, the limit of a signed 16-bit coordinate, are
// skipped rather than drawn.
const double kLogicalLimit = 32767.0;

bool WithinLogicalRange(const CdPoint& p)
{
    return p.x > -kLogicalLimit && p.x < kLogicalLimit && p.y > -kLogicalLimit && p.y < kLogicalLimit;
}

// Distance of p from the line a-b; 0 when a and b coincide (no line).
double DistanceFromLine(const CdPoint& p, const CdPoint& a, const CdPoint& b)
{
    if (a == b)
        return 0.0;
    return std::fabs(PointLineDistance(p, a, b));
}

// Whole raster units between drawn dots: at least 5 pixels apart. A spacing
// too small to measure draws only the ends of the range; the step is never
// below 1, so the loops over the range always end.
double GridStep(double pixels, double first, double last)
{
    double step;
    // The negated test also catches NaN. For example, 1.5 pixels per grid unit gives ceil(3.33) =
    // 4 units, so dots are 6 pixels apart.
    if (!(pixels >= 0.001))
        step = last - first;
    else
        step = std::ceil(5.0 / pixels);
    // Catches a zero span (first equal to last) and NaN, since every comparison with NaN is false.
    if (!(step >= 1.0))
        step = 1.0;
    return step;
}
} // namespace

void CTKDraw2D::DrawGrid(CDC* dc, const IQDrawGrid* grid)
{
    if (!dc || !grid)
        return;
    CRect clip;
    // The clip box is in logical units. All four corners are mapped into grid coordinates because
    // a rotated grid makes any corner a possible extreme.
    dc->GetClipBox(&clip);
    const CdPoint corners[4] = {CdPoint(clip.left, clip.top), CdPoint(clip.right, clip.top),
                                CdPoint(clip.left, clip.bottom), CdPoint(clip.right, clip.bottom)};
    double xmin = 0, xmax = 0, zmin = 0, zmax = 0;
    for (int i = 0; i < 4; ++i)
    {
        CdPoint world;
        DevicePointToWorld(&world, corners[i]);
        const CdPoint r = grid->WorldToGrid(world);
        if (i == 0 || r.x < xmin)
            xmin = r.x;
        if (i == 0 || r.x > xmax)
            xmax = r.x;
        if (i == 0 || r.y < zmin)
            zmin = r.y;
        if (i == 0 || r.y > zmax)
            zmax = r.y;
    }
    // Widened outward to whole grid units, so partially visible rows and columns are included.
    const double x0 = std::floor(xmin), x1 = std::ceil(xmax);
    const double z0 = std::floor(zmin), z1 = std::ceil(zmax);

    // Logical units to device pixels, from the context's mapping.
    CdPTrafo toPixels;
    // Built from the context's window and viewport so that grid spacing is measured in real device
    // pixels, independent of the logical mapping mode.
    toPixels.SetWorldOrigin(CdPoint(dc->GetWindowOrg().x, dc->GetWindowOrg().y));
    toPixels.SetWorldSize(CdPoint(dc->GetWindowExt().cx, dc->GetWindowExt().cy));
    toPixels.SetDeviceOrigin(CdPoint(dc->GetViewportOrg().x, dc->GetViewportOrg().y));
    toPixels.SetDeviceSize(CdPoint(dc->GetViewportExt().cx, dc->GetViewportExt().cy));
    auto logicalOf = [&](double gx, double gz) {
        CdPoint logical;
        WorldPointToDevice(&logical, grid->GridToWorld(CdPoint(gx, gz)));
        return logical;
    };
    const CdPoint g00 = toPixels.WorldToDevice(logicalOf(0, 0));
    const CdPoint g10 = toPixels.WorldToDevice(logicalOf(1, 0));
    const CdPoint g01 = toPixels.WorldToDevice(logicalOf(0, 1));
    // Column spacing is the distance of grid point (1,0) from the line through (0,0) and (0,1);
    // row spacing is found the same way. This stays correct for skewed or rotated grids.
    const double dx = DistanceFromLine(g10, g00, g01);
    const double dz = DistanceFromLine(g01, g00, g10);

    const double sx = GridStep(dx, x0, x1);
    const double sz = GridStep(dz, z0, z1);
    // Start and end are snapped to multiples of the step, so the dots keep the same grid positions
    // whatever part of the view is clipped.
    const double xs = std::floor(x0 / sx) * sx, xe = std::ceil(x1 / sx) * sx;
    const double zs = std::floor(z0 / sz) * sz, ze = std::ceil(z1 / sz) * sz;
    const COLORREF dot = m_consts.m_clrGrid.crGrid;
    for (double x = xs; x <= xe; x += sx)
        for (double z = zs; z <= ze; z += sz)
        {
            const CdPoint p = logicalOf(x, z);
            if (WithinLogicalRange(p))
                dc->SetPixel(p.ToCPoint(), dot);
        }

    // The origin gets a small cross in its own colour, drawn only when it lies within the logical
    // range.
    const CdPoint origin = logicalOf(0, 0);
    if (!WithinLogicalRange(origin))
        return;
    // The arms are laid out in device pixels (−2 to +3 on each axis) and converted back to logical
    // units, so the cross keeps a fixed pixel size at any zoom.
    CPoint pixel = origin.ToCPoint();
    dc->LPtoDP(&pixel, 1);
    CPoint ends[4] = {CPoint(pixel.x - 2, pixel.y), CPoint(pixel.x + 3, pixel.y), CPoint(pixel.x, pixel.y - 2),
                      CPoint(pixel.x, pixel.y + 3)};
    dc->DPtoLP(ends, 4);
    CSelectPen pen(dc, PS_SOLID, 0, m_consts.m_clrGrid.crGridOrigin);
    dc->MoveTo(ends[0]);
    dc->LineTo(ends[1]);
    dc->MoveTo(ends[2]);
    dc->LineTo(ends[3]);
}

void CTKDraw2D::DrawRubberBand(CDC* dc, const IQRubberBandSource* source, const CdPoint& offset,
                               const double* scale, const SDisplayOptions* options, double zoom, BOOL unflipped)
{
    // The arguments are stored first, even when dc or source is missing. A false result from
    // storing draws nothing.
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !source)
        return;
    // XOR with a white pen inverts the pixels under the band, so drawing the same band again
    // erases it. The previous raster operation is restored at the end.
    const int oldRop = dc->SetROP2(R2_XORPEN);
    {
        CSelectPen pen(dc, PS_SOLID, 0, RGB(255, 255, 255));
        const int nodes = source->GetNodeCount();
        for (int i = 0; i < source->GetMemberCount(); ++i)
        {
            int start = 0, end = 0;
            source->GetMemberNodes(i, start, end);
            // Members whose node indices fall outside the source's node range are skipped.
            if (start < 0 || start >= nodes || end < 0 || end >= nodes)
                continue;
            CdPoint a, b;
            // The offset is added in world coordinates before the mapping to the device.
            WorldPointToDevice(&a, source->GetNodePoint(start) + offset);
            WorldPointToDevice(&b, source->GetNodePoint(end) + offset);
            dc->MoveTo(a.ToCPoint());
            dc->LineTo(b.ToCPoint());
        }
    }
    dc->SetROP2(oldRop);
}

#pragma once
// The snap raster as the grid drawing reads it: conversions between world
// points (m) and raster coordinates (raster points have whole coordinates).
// The document's grid implements it.

#include "model/dPoint.h"

class IQDrawGrid
{
public:
    virtual ~IQDrawGrid() = default;
    virtual CdPoint WorldToGrid(const CdPoint& world) const = 0;
    virtual CdPoint GridToWorld(const CdPoint& grid) const = 0;
};

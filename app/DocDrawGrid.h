#pragma once
// The document's snap raster as the grid drawing reads it.

#include "document/Grid.h"
#include "draw/IQDrawGrid.h"

class CDocDrawGrid : public IQDrawGrid
{
public:
    explicit CDocDrawGrid(const CGrid& grid) : m_grid(grid) {}
    CdPoint WorldToGrid(const CdPoint& world) const override { return m_grid.WorldToGrid(world); }
    CdPoint GridToWorld(const CdPoint& grid) const override { return m_grid.GridToWorld(grid); }

private:
    const CGrid& m_grid;
};

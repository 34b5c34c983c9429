#pragma once
// A rectangle of doubles. Construction does not order the corners: the
// rectangle is what the caller gives until Normalize is called.

#include "model/dPoint.h"

class CdRect
{
public:
    CdRect() = default;
    CdRect(const CdPoint& min_, const CdPoint& max_) : m_max(max_), m_min(min_) {}
    CdRect(double x1, double y1, double x2, double y2) : m_max(x2, y2), m_min(x1, y1) {}
    CdRect(const CdRect&) = default;
    CdRect& operator=(const CdRect&) = default;
    virtual ~CdRect() = default;

    bool operator==(const CdRect& r) const { return m_min == r.m_min && m_max == r.m_max; }
    bool operator!=(const CdRect& r) const { return !(*this == r); }

    CdPoint& GetMin() { return m_min; }
    const CdPoint& GetMin() const { return m_min; }
    CdPoint& GetMax() { return m_max; }
    const CdPoint& GetMax() const { return m_max; }
    void SetMin(const CdPoint& p) { m_min = p; }
    void SetMax(const CdPoint& p) { m_max = p; }

    CdPoint GetSize() const { return m_max - m_min; }
    void SetSize(const CdPoint& size) { m_max = m_min + size; }
    CdPoint GetCenter() const { return m_min + (m_max - m_min) / 2.0; }

    // Swaps the x values when min.x > max.x, then the y values likewise.
    void Normalize();

private:
    CdPoint m_max;
    CdPoint m_min;
};

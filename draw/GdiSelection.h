#pragma once
// Scoped selection of drawing objects: the constructor creates the object and
// selects it into the device context, the destructor selects the previous one
// again, so every drawing operation leaves the context as it found it.

#include "platform/ui/DC.h"

class CSelectPen
{
public:
    CSelectPen(CDC* dc, int style, int width, COLORREF colour) : m_dc(dc), m_pen(style, width, colour)
    {
        m_old = m_dc->SelectObject(&m_pen);
    }
    ~CSelectPen() { m_dc->SelectObject(m_old); }
    CSelectPen(const CSelectPen&) = delete;
    CSelectPen& operator=(const CSelectPen&) = delete;

private:
    CDC* m_dc;
    CPen m_pen;
    CPen* m_old;
};

class CSelectBrush
{
public:
    // A solid brush of the colour.
    CSelectBrush(CDC* dc, COLORREF colour) : m_dc(dc), m_brush(colour) { m_old = m_dc->SelectObject(&m_brush); }
    // The null brush: shapes are not filled.
    explicit CSelectBrush(CDC* dc) : m_dc(dc)
    {
        LOGBRUSH lb;
        lb.lbStyle = BS_NULL;
        m_brush.CreateBrushIndirect(&lb);
        m_old = m_dc->SelectObject(&m_brush);
    }
    ~CSelectBrush() { m_dc->SelectObject(m_old); }
    CSelectBrush(const CSelectBrush&) = delete;
    CSelectBrush& operator=(const CSelectBrush&) = delete;

private:
    CDC* m_dc;
    CBrush m_brush;
    CBrush* m_old;
};

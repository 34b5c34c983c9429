/*
 * A print context for tests that answers device queries from its public fields and keeps the
 * mapping, pen, font and background mode it is given. Each LineTo and DrawText is stored in
 * logical coordinates and converted to device coordinates through DevX and DevY at that moment, so
 * later changes to the mapping leave earlier records as they were. SaveDC and RestoreDC only count
 * their calls. They restore no mapping, pen or font.
 */
#pragma once
// A print context for tests: reports the device measures it is given and
// records every line and text in logical and device coordinates, through
// the mapping in force when it was drawn.

#include <string>
#include <vector>

#include "print/PrintDevice.h"

class CRecordingPrintDC : public IQPrintDC
{
public:
    struct SLine
    {
        int x0, y0, x1, y1;         // logical
        int dx0, dy0, dx1, dy1;     // device
        const CPrPen* pen;
    };
    struct SText
    {
        CString text;
        int left, top, right, bottom;     // logical
        int dleft, dtop, dright, dbottom; // device
        UINT format;
        const CPrFont* font;
        bool transparent;
    };

    // Device: printable size in mm, pixels; offset and physical size in
    // pixels (negative: the device cannot tell).
    int sizeMmX = 210, sizeMmY = 297, pixelsX = 2100, pixelsY = 2970;
    int offsetX = -1, offsetY = -1, physX = -1, physY = -1;
    int colours = 0; // NUMCOLORS

    std::vector<SLine> lines;
    std::vector<SText> texts;
    int saves = 0, restores = 0;

    // Only the five measures in the switch are answered; any other index reports 0.
    int GetDeviceCaps(int index) const override
    {
        switch (index)
        {
        case prcaps::HorzSize: return sizeMmX;
        case prcaps::VertSize: return sizeMmY;
        case prcaps::HorzRes: return pixelsX;
        case prcaps::VertRes: return pixelsY;
        case prcaps::NumColors: return colours;
        default: return 0;
        }
    }
    // The default of -1 makes this return false, so the document sees a device that cannot tell
    // its offset; a value of 0 or more reports it.
    bool GetPrintingOffset(int& x, int& y) const override
    {
        x = offsetX;
        y = offsetY;
        return offsetX >= 0;
    }
    bool GetPhysPageSize(int& w, int& h) const override
    {
        w = physX;
        h = physY;
        return physX >= 0;
    }
    void SetWindowOrg(int x, int y) override { m_wox = x, m_woy = y; }
    void SetWindowExt(int cx, int cy) override { m_wex = cx, m_wey = cy; }
    void SetViewportOrg(int x, int y) override { m_vox = x, m_voy = y; }
    void SetViewportExt(int cx, int cy) override { m_vex = cx, m_vey = cy; }
    void SetBkTransparent(bool transparent) override { m_transparent = transparent; }
    // Returns the running count as the saved-state number; RestoreDC ignores the number it is
    // given.
    int SaveDC() override { return ++saves; }
    void RestoreDC(int) override { ++restores; }
    const CPrPen* SelectPen(const CPrPen* pen) override
    {
        const CPrPen* old = m_pen;
        m_pen = pen;
        return old;
    }
    const CPrFont* SelectFont(const CPrFont* font) override
    {
        const CPrFont* old = m_font;
        m_font = font;
        return old;
    }
    void MoveTo(int x, int y) override { m_cx = x, m_cy = y; }
    // The line starts at the current position set by MoveTo or by the previous LineTo, so a
    // polyline is recorded as consecutive segments.
    void LineTo(int x, int y) override
    {
        lines.push_back({m_cx, m_cy, x, y, DevX(m_cx), DevY(m_cy), DevX(x), DevY(y), m_pen});
        m_cx = x;
        m_cy = y;
    }
    void DrawText(const CString& text, int l, int t, int r, int b, UINT format) override
    {
        texts.push_back({text, l, t, r, b, DevX(l), DevY(t), DevX(r), DevY(b), format, m_font, m_transparent});
    }

    const CPrPen* CurrentPen() const { return m_pen; }
    const CPrFont* CurrentFont() const { return m_font; }

    // Integer mapping, with division truncating toward zero. For example, with window origin 0 and
    // extent 100, and viewport origin 50 and extent 200, x = 10 gives 50 + 10 * 200 / 100 = 70. A
    // window extent of 0 maps every x to the viewport origin.
    int DevX(int x) const { return m_vox + (m_wex == 0 ? 0 : (x - m_wox) * m_vex / m_wex); }
    int DevY(int y) const { return m_voy + (m_wey == 0 ? 0 : (y - m_woy) * m_vey / m_wey); }

private:
    // The defaults make an identity mapping, so coordinates drawn before any mapping call are
    // recorded unchanged as device coordinates.
    int m_wox = 0, m_woy = 0, m_wex = 1, m_wey = 1, m_vox = 0, m_voy = 0, m_vex = 1, m_vey = 1;
    int m_cx = 0, m_cy = 0;
    bool m_transparent = false;
    const CPrPen* m_pen = nullptr;
    const CPrFont* m_font = nullptr;
};

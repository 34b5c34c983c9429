#pragma once
// The dowel picture of the M-N-Q timber-joint page: every dowel of the
// pattern as a small circle to scale (the governing dowel in red), a small
// cross at the centre of the pattern and the outline of the two members (or
// of the splice plate), fitted into the window with equal scales in x and z.
// A click names the coordinates of the nearest dowel.
//
// The picture takes over a static control of the page (SubclassDlgItem) and
// draws nothing but its grey background until a calculation is attached and
// has computed its spacings, or when the window or the pattern leaves no room
// to scale (a window below 40 x 30 pixels, a pattern without extent).

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

#include "numerics/Matrix.h"

class CDC;
class CTimberJointData;
class CTimberJointMNQCalc;

class CStabDblBild : public CWnd
{
public:
    // Smallest client size that is drawn to scale: the drawing rectangle
    // keeps 40 pixels of width and 30 of height for its margins, so a smaller
    // client leaves it empty and the picture shows only its background.
    static constexpr int kMinWidth = 41;
    static constexpr int kMinHeight = 31;

    CStabDblBild() = default;

    using CWnd::Attach;
    // Keeps the calculation, its input record and the dowel positions of its
    // result record; returns the positions.
    CMatrix<double>* Attach(CTimberJointMNQCalc* calc);
    // Shows the picture in place of the static control `id` of `parent`
    // (same place and size; the static is hidden).
    BOOL SubclassDlgItem(int id, CWnd* parent);

    // The drawing rectangle (the client rectangle moved in by 20 at the left
    // and right, 10 at the top and 20 at the bottom) and the world window (cm)
    // that takes in every dowel and the outline, widened to the drawing
    // rectangle's aspect. False, with the world window left empty, when there
    // is nothing to scale.
    bool ComputeExtents(const CRect& client);
    // Pixel of a point in cm (z up).
    CPoint WorldToDevice(double x, double z) const;
    // Draws the picture into a client area of the given size.
    void Draw(CDC& dc, const CRect& client);
    // The dowel nearest to a client point (the first of equals): its index
    // and coordinates in cm; -1 and (-1, -1) without dowels. False when the
    // picture has no scale yet (nothing attached or drawn to scale).
    bool FindNearestDowel(CPoint point, int& index, double& x, double& z) const;
    // The text a click at the client point shows; empty when it shows none.
    CString ClickText(CPoint point) const;

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    const CRect& GetDrawRect() const { return m_rcDraw; }
    double GetMinX() const { return m_xMin; }
    double GetMinZ() const { return m_zMin; }
    double GetMaxX() const { return m_xMax; }
    double GetMaxZ() const { return m_zMax; }
    double GetWorldWidth() const { return m_worldWidth; }
    double GetWorldHeight() const { return m_worldHeight; }

private:
    // Length of the pattern along member 1 [cm].
    double PatternLength() const;
    bool IsScaled() const;

    double m_xMin = 0.0, m_zMin = 0.0, m_xMax = 0.0, m_zMax = 0.0;
    double m_worldWidth = 0.0, m_worldHeight = 0.0;
    CRect m_rcDraw{0, 0, 0, 0};
    CMatrix<double>* m_positions = nullptr;
    CTimberJointData* m_data = nullptr;
    CTimberJointMNQCalc* m_calc = nullptr;
};

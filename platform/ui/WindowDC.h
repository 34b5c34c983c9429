#pragma once
// Drawing into a window. CPaintDC paints inside the window's OnPaint (the
// framework's paint context). CClientDC draws outside OnPaint, as rubber
// bands, focus frames and placement previews do: what it draws with a raster
// operation (R2_NOTXORPEN, R2_XORPEN, R2_NOT) goes into the window's overlay,
// where drawing the same shape a second time removes it again, so "draw twice
// = erased" holds as on Windows; the overlay is painted with its raster
// operation over the window's content on every paint, so it survives repaints
// and stays in step with the drawn flags the window keeps. Plain drawing
// through a CClientDC shows until the next Invalidate.

#include "platform/ui/PainterBackend.h"
#include "platform/ui/RecordingBackend.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <vector>

// The widget behind CWnd::CreateChildWindow: hands its Qt events to the CWnd.
class CWndWidget : public QWidget
{
public:
    CWndWidget(QWidget* parent, CWnd* owner);

    std::vector<SDrawRecord> overlay;     // raster-operation shapes, each once
    std::vector<SDrawRecord> transient;   // plain client drawing until Invalidate
    CWnd* Owner() const { return m_owner; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    CWnd* m_owner;
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

private:
    std::unique_ptr<CPainterBackend> m_painterBackend;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    class COverlayBackend;
    std::unique_ptr<COverlayBackend> m_overlay;
};

// Makes a control (typically a static) a drawing area: `paint` draws its
// whole content in client pixels (y down) whenever it is painted, in place of
// the control's own painting (what a subclassed static's OnPaint does).
void SetControlPainter(CWnd* control, std::function<void(CDC& dc)> paint);

// Removes everything drawn through client contexts (e.g. when a view drops
// its rubber band state).
void ClearOverlay(CWnd* wnd);
// Virtual key of a Qt key (letters and digits as their upper-case ASCII).
UINT VirtualKeyOf(int qtKey);

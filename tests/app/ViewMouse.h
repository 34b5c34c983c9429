#pragma once
// Mouse input for view tests: press, move, release and right press sent to a
// window's widget as Qt mouse events, so that they take the way a user's
// mouse takes (the widget turns them into the window's handlers with the
// MK_ key flags). The flags name the keys held (MK_SHIFT, MK_CONTROL) and,
// for moves, the buttons held (MK_LBUTTON); points are client pixels.

#include "app/TKGrView.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace view_mouse
{
inline Qt::KeyboardModifiers Modifiers(UINT flags)
{
    Qt::KeyboardModifiers m = Qt::NoModifier;
    if (flags & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (flags & MK_CONTROL)
        m |= Qt::ControlModifier;
    return m;
}

inline Qt::MouseButtons Buttons(UINT flags)
{
    Qt::MouseButtons b = Qt::NoButton;
    if (flags & MK_LBUTTON)
        b |= Qt::LeftButton;
    if (flags & MK_RBUTTON)
        b |= Qt::RightButton;
    if (flags & MK_MBUTTON)
        b |= Qt::MiddleButton;
    return b;
}

inline void Send(CWnd& wnd, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, UINT flags,
                 CPoint point)
{
    QWidget* w = wnd.GetWidget();
    if (!w)
        return;
    const QPointF local(point.x, point.y);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Modifiers(flags));
    QApplication::sendEvent(w, &e);
}
} // namespace view_mouse

// Left press at `point`; the left button is held afterwards.
inline void MouseLeftDown(CWnd& wnd, CPoint point, UINT flags = 0)
{
    view_mouse::Send(wnd, QEvent::MouseButtonPress, Qt::LeftButton, view_mouse::Buttons(flags | MK_LBUTTON), flags,
                     point);
}

// Move to `point`; pass MK_LBUTTON in `flags` while the left button is held.
inline void MouseMove(CWnd& wnd, CPoint point, UINT flags = 0)
{
    view_mouse::Send(wnd, QEvent::MouseMove, Qt::NoButton, view_mouse::Buttons(flags), flags, point);
}

// Left release at `point`.
inline void MouseLeftUp(CWnd& wnd, CPoint point, UINT flags = 0)
{
    view_mouse::Send(wnd, QEvent::MouseButtonRelease, Qt::LeftButton, view_mouse::Buttons(flags & ~MK_LBUTTON), flags,
                     point);
}

// Right press at `point`.
inline void MouseRightDown(CWnd& wnd, CPoint point, UINT flags = 0)
{
    view_mouse::Send(wnd, QEvent::MouseButtonPress, Qt::RightButton, view_mouse::Buttons(flags | MK_RBUTTON), flags,
                     point);
}

// A press at `from`, moves in `steps` equal steps to `to` with the left
// button held, and the release at `to`: a click when both are one point.
inline void MouseDrag(CWnd& wnd, CPoint from, CPoint to, UINT flags = 0, int steps = 4)
{
    MouseLeftDown(wnd, from, flags);
    for (int i = 1; i <= steps; ++i)
        MouseMove(wnd, CPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps),
                  flags | MK_LBUTTON);
    MouseLeftUp(wnd, to, flags);
}

// The client pixel of the structure point (x, z) in `view`.
inline CPoint ClientPoint(CTKGrView& view, double x, double z)
{
    CdPoint device;
    view.GetDraw().WorldToDevice(&device, x, z);
    CPoint p(static_cast<int>(std::lround(device.x)), static_cast<int>(std::lround(device.y)));
    view.LogicalToClient(&p);
    return p;
}

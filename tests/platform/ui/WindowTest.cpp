/*
 * Tests the layer that carries window messages onto Qt widgets. A CWnd subclass receives paint,
 * mouse, key and timer events sent to its widget. Drawing through a CClientDC is kept as an
 * overlay that survives repaints. Command and update handlers mapped on a CWnd drive QActions
 * through CCommandBinder. A CCalculationGuard marks a calculation run during which Escape requests
 * cancel and no command is offered.
 */
#include "platform/ui/Commands.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/WindowDC.h"

#include "UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

namespace
{
// A small view: draws a filled square through CPaintDC with a y-up mapping
// and keeps a rubber band drawn with a not-XOR pen from the button-down point.
class CSampleView : public CWnd
{
public:
    // Window extent 100 over viewport extent (200, -200) doubles the size and flips y, and the
    // origin (0, 200) puts logical y = 0 at the bottom.
    void OnPaint() override
    {
        CPaintDC dc(this);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(200, -200);
        dc.SetViewportOrg(0, 200);
        CBrush blue(RGB(0, 0, 255));
        dc.SelectObject(&blue);
        // NULL_PEN leaves only the blue fill, so pixels inside the square are exactly blue.
        dc.SelectStockObject(NULL_PEN);
        dc.Rectangle(10, 10, 40, 40);                 // pixels 20..80 from the left, 120..180 from the top
        ++m_paints;
    }
    // Capture keeps mouse moves coming while the button is down. The first band is drawn from the
    // anchor to itself.
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        m_flags = flags;
        m_anchor = m_last = p;
        SetCapture();
        Band(m_last);
    }
    // Drawing the same rectangle a second time with NOTXOR restores the pixels under it, which
    // erases the old band.
    void OnMouseMove(UINT, CPoint p) override
    {
        if (!HasCapture())
            return;
        Band(m_last);                                 // erase the old band
        m_last = p;
        Band(m_last);
    }
    // This removes the last band before releasing capture, so nothing stays drawn after the button
    // is up.
    void OnLButtonUp(UINT, CPoint) override
    {
        Band(m_last);
        ReleaseCapture();
    }
    void OnKeyDown(UINT key, UINT, UINT) override { m_keys.push_back(key); }
    // Killing the timer here makes it fire only once.
    void OnTimer(UINT_PTR id) override
    {
        m_timerIds.push_back(id);
        KillTimer(id);
    }
    // With NOTXOR and NULL_BRUSH only the dotted outline changes pixels, and drawing the same
    // rectangle twice cancels out.
    void Band(CPoint to)
    {
        CClientDC dc(this);
        CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
        dc.SelectObject(&dotted);
        dc.SelectStockObject(NULL_BRUSH);
        dc.SetROP2(R2_NOTXORPEN);
        dc.Rectangle(CRect(m_anchor, to));
    }

    int m_paints = 0;
    UINT m_flags = 0;
    CPoint m_anchor;
    CPoint m_last;
    std::vector<UINT> m_keys;
    std::vector<UINT_PTR> m_timerIds;
};

// sendEvent delivers at once, so the handler has run by the time this returns.
void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(Window, PaintMouseRubberBandAndKeysReachTheHandlers)
{
    EnsureApplication();
    CSampleView view;
    ASSERT_TRUE(view.CreateChildWindow(nullptr, 59648));
    QWidget* w = view.GetWidget();
    w->resize(200, 200);
    w->show();
    const QImage plain = w->grab().toImage();
    EXPECT_GE(view.m_paints, 1);
    // (50, 150) lies inside the square's pixels 20..80 by 120..180. (100, 100) lies outside, in
    // the palette's base colour.
    EXPECT_EQ(plain.pixelColor(50, 150), QColor(0, 0, 255));
    EXPECT_EQ(plain.pixelColor(100, 100), QColor(w->palette().base().color()));

    Mouse(w, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // The Shift modifier and the left button arrive together as MK_LBUTTON | MK_SHIFT.
    EXPECT_EQ(view.m_flags, MK_LBUTTON | MK_SHIFT);
    Mouse(w, QEvent::MouseMove, {90, 60}, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, {120, 110}, Qt::NoButton, Qt::LeftButton);
    auto* widget = dynamic_cast<CWndWidget*>(w);
    ASSERT_NE(widget, nullptr);
    // Press and two moves draw three bands and erase two. An erasing draw removes its match from
    // the overlay, so one band is left.
    EXPECT_EQ(widget->overlay.size(), 1u);            // the first band erased itself
    const QImage banded = w->grab().toImage();
    EXPECT_NE(banded, plain);
    // The overlay is replayed after OnPaint, so a full repaint gives the same image as before.
    view.Invalidate();                                // a repaint keeps the band
    EXPECT_EQ(w->grab().toImage(), banded);
    Mouse(w, QEvent::MouseButtonRelease, {120, 110}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(widget->overlay.empty());
    EXPECT_EQ(w->grab().toImage(), plain);

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w, &del);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(w, &a);
    // The Delete key arrives as VK_DELETE, and 'a' arrives as the upper-case key code 'A'.
    EXPECT_EQ(view.m_keys, (std::vector<UINT>{VK_DELETE, 'A'}));

    // A zero-delay timer fires in the next event pass and reaches OnTimer with its own id.
    view.SetTimer(32781, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.m_timerIds, (std::vector<UINT_PTR>{32781}));
    delete w;
}

// The update handler reads `running` on each call, so the same command can change state between
// queries.
TEST(Window, UpdateHandlersEnableAndCheckCommands)
{
    CWnd target;
    bool running = false;
    target.MapUpdateCommandUI(32800, [&](CCmdUI* ui) {
        ui->Enable(!running);
        ui->SetCheck(1);
    });
    CCmdUI ui(32800);
    EXPECT_TRUE(target.OnUpdateCommandUI(&ui));
    EXPECT_TRUE(ui.m_enabled);
    EXPECT_EQ(ui.m_check, 1);
    running = true;
    CCmdUI again(32800);
    target.OnUpdateCommandUI(&again);
    EXPECT_FALSE(again.m_enabled);
    CCmdUI unknown(1);
    // Without an update handler for the id the call returns false and leaves the CCmdUI alone.
    EXPECT_FALSE(target.OnUpdateCommandUI(&unknown));
}

TEST(MessagePump, EscapeDuringACalculationRequestsCancelAndTheGuardMarksTheRun)
{
    EnsureApplication();
    CQtUiServices services;
    // The Qt services are in force only for this scope.
    CUiServicesScope scope(services);
    QWidget window;
    window.show();
    EXPECT_FALSE(IsCalculationRunning());
    {
        CCalculationGuard guard;
        EXPECT_TRUE(IsCalculationRunning());
        EXPECT_TRUE(PumpCalculationMessages());
        EXPECT_FALSE(IsCalculationCancelled());
        // Escape is posted to a window rather than sent, so it is seen only when the pump
        // processes events.
        QKeyEvent* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::postEvent(&window, esc);
        EXPECT_TRUE(PumpCalculationMessages());
        // The pump still returns true once cancel is requested. Cancellation is read separately
        // through IsCalculationCancelled.
        EXPECT_TRUE(IsCalculationCancelled());
    }
    EXPECT_FALSE(IsCalculationRunning());
    CCalculationGuard next;                            // a new run starts uncancelled
    // Constructing a guard clears the cancel request left by the run before.
    EXPECT_FALSE(IsCalculationCancelled());
}

TEST(Window, BoundActionsSendCommandsAndFollowUpdateHandlers)
{
    EnsureApplication();
    CWnd target;
    int zooms = 0;
    bool gridOn = true;
    target.MapCommand(32801, 0, [&] { ++zooms; });
    target.MapCommand(32802, 0, [&] { gridOn = !gridOn; });
    target.MapUpdateCommandUI(32802, [&](CCmdUI* ui) { ui->SetCheck(gridOn ? 1 : 0); });
    QAction zoom("Zoom"), grid("Grid"), orphan("Nothing");
    CCommandBinder binder(&target);
    binder.Bind(&zoom, 32801);
    binder.Bind(&grid, 32802);
    binder.Bind(&orphan, 32803);
    // UpdateAll asks each bound action's update handler. An id with neither a command nor an
    // update handler is disabled.
    binder.UpdateAll();
    EXPECT_TRUE(zoom.isEnabled());
    EXPECT_TRUE(grid.isChecked());
    EXPECT_FALSE(orphan.isEnabled());                  // no handler: disabled
    // Triggering an action sends its command, but the grid's check mark changes only at the next
    // UpdateAll.
    zoom.trigger();
    grid.trigger();
    binder.UpdateAll();
    EXPECT_EQ(zooms, 1);
    EXPECT_FALSE(grid.isChecked());
}

TEST(Commands, NoCommandIsOfferedWhileACalculationRuns)
{
    EnsureApplication();
    CWnd target;
    target.MapCommand(32801, 0, [] {});
    target.MapUpdateCommandUI(32802, [](CCmdUI* ui) { ui->Enable(TRUE); });
    QAction handled("Handled"), updated("Updated");
    CCommandBinder binder(&target);
    binder.Bind(&handled, 32801);
    binder.Bind(&updated, 32802);
    {
        // While the guard lives, UpdateAll disables even commands whose handler exists or whose
        // update handler enables them.
        CCalculationGuard running;
        binder.UpdateAll();
        EXPECT_FALSE(handled.isEnabled());
        EXPECT_FALSE(updated.isEnabled());
    }
    // Once the guard is gone the same actions follow their handlers again.
    binder.UpdateAll();
    EXPECT_TRUE(handled.isEnabled());
    EXPECT_TRUE(updated.isEnabled());
}

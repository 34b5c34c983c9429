/*
 * Bridges the CWnd window layer to Qt. CWndWidget turns Qt paint, mouse, wheel, key, resize and
 * focus events into the owner's On handlers, each run through RunReportingHandler. CPaintDC draws
 * with the painter that paintEvent lends the owner during OnPaint. CClientDC records drawing and
 * commits it to the widget's transient and overlay lists, which paintEvent replays after OnPaint.
 * Timers and update-command handlers live in per-window maps and mouse capture in a file-level
 * pointer; SetControlPainter replaces a control's own painting with a callback.
 */
#include "platform/ui/WindowDC.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace
{
UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    // Reports the buttons held during the event, so on a release the button just released is no
    // longer among them.
    UINT f = 0;
    if (buttons & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

CPoint PointOf(const QPointF& p)
{
    // floor rather than truncation, so -0.5 maps to -1 and not to 0.
    return CPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

bool SameShape(const SDrawRecord& a, const SDrawRecord& b)
{
    // Every field must match, so only a redraw of exactly the same toggling shape cancels an
    // earlier one.
    return a.kind == b.kind && a.points == b.points && a.rect == b.rect && a.startAngle == b.startAngle &&
           a.spanAngle == b.spanAngle && a.pen == b.pen && a.brush == b.brush && a.rop2 == b.rop2 &&
           a.text == b.text && a.origin == b.origin && a.clip == b.clip;
}

CWndWidget* WidgetOf(CWnd* wnd)
{
    return wnd ? dynamic_cast<CWndWidget*>(wnd->GetWidget()) : nullptr;
}
} // namespace

UINT VirtualKeyOf(int key)
{
    // Letters map to their upper-case codes whatever the case typed: Key_C gives 'C'. Keys with no
    // mapping give 0, which keeps OnKeyDown from running.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key)
    {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// ---- CWndWidget --------------------------------------------------------------

CWndWidget::CWndWidget(QWidget* parent, CWnd* owner) : QWidget(parent), m_owner(owner)
{
    // StrongFocus lets the window take the keyboard by tab and click; mouse tracking sends moves
    // without a button held to OnMouseMove; the opaque attribute fits paintEvent filling the whole
    // rect itself.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setProperty(kOwnerProperty, QVariant::fromValue<void*>(owner));
}

void CWndWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // The painter is lent only while OnPaint runs, so a CPaintDC built inside it draws on this
    // widget; outside that window it finds no painter.
    m_owner->m_paintPainter = &painter;
    RunReportingHandler(this, true, [&] { m_owner->OnPaint(); });
    m_owner->m_paintPainter = nullptr;
    CPainterBackend backend(&painter);
    // Client-DC drawing is replayed over OnPaint's output, plain draws first and toggling draws
    // last.
    for (const SDrawRecord& r : transient)
        CRecordingBackend::ReplayOne(r, backend);
    for (const SDrawRecord& r : overlay)
        CRecordingBackend::ReplayOne(r, backend);
}

void CWndWidget::mousePressEvent(QMouseEvent* e)
{
    const UINT f = MouseFlags(e->buttons(), e->modifiers());
    RunReportingHandler(this, false,
                        [&]
                        {
                            if (e->button() == Qt::LeftButton)
                                m_owner->OnLButtonDown(f, PointOf(e->position()));
                            else if (e->button() == Qt::RightButton)
                                m_owner->OnRButtonDown(f, PointOf(e->position()));
                        });
}

void CWndWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const UINT f = MouseFlags(e->buttons(), e->modifiers());
    RunReportingHandler(this, false,
                        [&]
                        {
                            if (e->button() == Qt::LeftButton)
                                m_owner->OnLButtonUp(f, PointOf(e->position()));
                            else if (e->button() == Qt::RightButton)
                                m_owner->OnRButtonUp(f, PointOf(e->position()));
                        });
}

void CWndWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
    {
        const UINT f = MouseFlags(e->buttons(), e->modifiers());
        RunReportingHandler(this, false, [&] { m_owner->OnLButtonDblClk(f, PointOf(e->position())); });
    }
}

void CWndWidget::mouseMoveEvent(QMouseEvent* e)
{
    const UINT f = MouseFlags(e->buttons(), e->modifiers());
    RunReportingHandler(this, false, [&] { m_owner->OnMouseMove(f, PointOf(e->position())); });
}

void CWndWidget::wheelEvent(QWheelEvent* e)
{
    const QPointF global = e->globalPosition();
    RunReportingHandler(this, false,
                        [&]
                        {
                            // The wheel passes the global position while the button handlers pass
                            // widget-local ones; one standard wheel notch is 120.
                            m_owner->OnMouseWheel(MouseFlags(e->buttons(), e->modifiers()),
                                                  static_cast<short>(e->angleDelta().y()), PointOf(global));
                        });
}

void CWndWidget::keyPressEvent(QKeyEvent* e)
{
    const UINT vk = VirtualKeyOf(e->key());
    // Repeat count and key flags are fixed at 1 and 0.
    const UINT repeat = 1;
    const QString text = e->text();
    RunReportingHandler(this, false,
                        [&]
                        {
                            if (vk)
                                m_owner->OnKeyDown(vk, repeat, 0);
                            // Only the first UTF-16 unit of the text reaches OnChar. Key_A typed
                            // as "a" gives OnKeyDown('A') then OnChar('a'); an arrow key has no
                            // text and gives OnKeyDown only.
                            if (!text.isEmpty() && text[0].unicode() != 0)
                                m_owner->OnChar(text[0].unicode(), repeat, 0);
                        });
}

void CWndWidget::keyReleaseEvent(QKeyEvent* e)
{
    if (const UINT vk = VirtualKeyOf(e->key()))
        RunReportingHandler(this, false, [&] { m_owner->OnKeyUp(vk, 1, 0); });
}

void CWndWidget::resizeEvent(QResizeEvent*)
{
    // Every resize is reported as SIZE_RESTORED.
    RunReportingHandler(this, false, [&] { m_owner->OnSize(SIZE_RESTORED, width(), height()); });
}

void CWndWidget::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    RunReportingHandler(this, false, [&] { m_owner->OnSetFocus(nullptr); });
}

void CWndWidget::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    RunReportingHandler(this, false, [&] { m_owner->OnKillFocus(nullptr); });
}

// ---- CWnd parts that need the window widget ------------------------------------

BOOL CWnd::CreateChildWindow(QWidget* parent, UINT id)
{
    auto* w = new CWndWidget(parent, this);
    // The id property is what CDialogDriver::Control and FocusedId look for.
    w->setProperty(kControlIdProperty, static_cast<int>(id));
    Attach(w);
    return TRUE;
}

void CWnd::OnPaint()
{
    // Draws nothing: paintEvent has already filled the widget with the palette's base colour.
    CPaintDC dc(this);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*)
{
    if (!m_widget)
        return 0;
    // A timer with the same id is replaced, so calling again restarts it. The QTimer is a child of
    // the widget and dies with it; without a widget, 0 is returned and nothing starts.
    KillTimer(id);
    auto* t = new QTimer(m_widget);
    QObject::connect(t, &QTimer::timeout, m_widget,
                     [this, id] { RunReportingHandler(m_widget, false, [&] { OnTimer(id); }); });
    t->start(static_cast<int>(elapseMs));
    m_timers[id] = t;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return FALSE;
    // Without a widget the entry is only removed from the map.
    if (m_widget)
        delete it->second;
    m_timers.erase(it);
    return TRUE;
}

namespace
{
// The window holding the mouse capture; kept here as well because not every
// platform (the offscreen one) reports a grab.
QPointer<QWidget> g_capture;
} // namespace

CWnd* CWnd::SetCapture()
{
    if (m_widget)
    {
        g_capture = m_widget;
        m_widget->grabMouse();
    }
    // The previous capture holder is not reported; nullptr is returned every time.
    return nullptr;
}

void CWnd::ReleaseCapture()
{
    if (g_capture)
        g_capture->releaseMouse();
    g_capture = nullptr;
}

BOOL CWnd::HasCapture() const
{
    // QPointer becomes null when the capturing widget is destroyed, so a destroyed window no
    // longer counts as holding the capture.
    return m_widget && g_capture == m_widget;
}

void CWnd::MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler)
{
    m_updates[id] = std::move(handler);
}

BOOL CWnd::OnUpdateCommandUI(CCmdUI* cmdUI)
{
    const auto it = m_updates.find(cmdUI->m_nID);
    // FALSE tells the caller that no handler is registered for the command id.
    if (it == m_updates.end())
        return FALSE;
    it->second(cmdUI);
    return TRUE;
}

// ---- device contexts -------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* wnd)
{
    // Without a paint painter, outside a paint event or for a null window, this DC gets no backend
    // here.
    if (QPainter* p = wnd ? wnd->GetPaintPainter() : nullptr)
    {
        m_painterBackend = std::make_unique<CPainterBackend>(p);
        SetBackend(m_painterBackend.get());
    }
}

CPaintDC::~CPaintDC()
{
    SetBackend(nullptr);
}

// Records into the window's overlay; see the header.
class CClientDC::COverlayBackend : public CRecordingBackend
{
public:
    explicit COverlayBackend(CWndWidget* w)
        : CRecordingBackend(w ? w->width() : 1, w ? w->height() : 1, w ? w->logicalDpiX() : 96), m_widget(w)
    {
    }
    ~COverlayBackend() override { Commit(); }

    void Commit()
    {
        if (!m_widget)
            return;
        for (const SDrawRecord& r : Records())
        {
            // Toggling raster operations undo themselves when the same shape is drawn twice, so an
            // identical earlier overlay record is removed instead of being stacked: a rubber-band
            // rectangle drawn twice in the same place disappears. Other draws pile up in transient
            // until ClearOverlay.
            const bool toggles = r.rop2 == R2_NOTXORPEN || r.rop2 == R2_XORPEN || r.rop2 == R2_NOT;
            if (!toggles)
            {
                m_widget->transient.push_back(r);
                continue;
            }
            auto& items = m_widget->overlay;
            const auto same = std::find_if(items.begin(), items.end(), [&](const SDrawRecord& o) { return SameShape(o, r); });
            if (same != items.end())
                items.erase(same);
            else
                items.push_back(r);
        }
        // Emptying the records keeps a later Commit from adding them again; update schedules the
        // repaint that replays them.
        Clear();
        m_widget->update();
    }

    STextMetrics MeasureText(const SDevFont& font, const QString& text) override
    {
        if (!m_widget)
            return CRecordingBackend::MeasureText(font, text);
        // Measures with a real QPainter on a 1 x 1 image through CPainterBackend, the same backend
        // paintEvent draws with, instead of the recording backend's own measure.
        QPainter probe;
        QImage image(1, 1, QImage::Format_RGB32);
        probe.begin(&image);
        CPainterBackend measure(&probe);
        const STextMetrics m = measure.MeasureText(font, text);
        probe.end();
        return m;
    }

private:
    CWndWidget* m_widget;
};

CClientDC::CClientDC(CWnd* wnd) : m_overlay(std::make_unique<COverlayBackend>(WidgetOf(wnd)))
{
    SetBackend(m_overlay.get());
}

CClientDC::~CClientDC()
{
    // The backend is detached before it is destroyed; its destruction commits what was drawn.
    SetBackend(nullptr);
    m_overlay.reset();
}

void ClearOverlay(CWnd* wnd)
{
    if (CWndWidget* w = WidgetOf(wnd))
    {
        w->overlay.clear();
        w->transient.clear();
        w->update();
    }
}

namespace
{
class CControlPainter : public QObject
{
public:
    CControlPainter(QWidget* w, std::function<void(CDC&)> paint) : QObject(w), m_paint(std::move(paint)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return QObject::eventFilter(watched, e);
        CPainterDC dc(static_cast<QWidget*>(watched));
        m_paint(dc);
        // Returning true consumes the paint event, so the control's own painting is replaced
        // entirely; all other events pass on.
        return true;
    }

private:
    std::function<void(CDC&)> m_paint;
};
} // namespace

void SetControlPainter(CWnd* control, std::function<void(CDC& dc)> paint)
{
    QWidget* w = control ? control->GetWidget() : nullptr;
    if (!w)
        return;
    // Earlier painters of this control are removed first, so one callback paints; update then
    // repaints with the new one.
    for (CControlPainter* old : w->findChildren<CControlPainter*>(Qt::FindDirectChildrenOnly))
    {
        w->removeEventFilter(old);
        delete old;
    }
    auto* filter = new CControlPainter(w, std::move(paint));
    w->installEventFilter(filter);
    w->update();
}

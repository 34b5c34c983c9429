#pragma once
// What every observer of a long calculation shares, below the user
// interface: the cancel flag that the calculation polls and the message pump
// that keeps the program's window alive while the calculation runs on the
// user-interface thread. The pump reaches the window only through the
// installed UI services (platform/core/UiServices.h); the progress dialogs
// derive from this class and add the display of the progress record.
//
// A run step (CCalcObserverRun, for the scope of the request of the results)
// clears the flag and attaches the observer to the structure; at its end it
// detaches the observer and sets the flag, whatever happened.

#include "loads/System.h"
#include "platform/core/UiServices.h"

#include <functional>

template <class Progress>
class CCalcObserver : public virtual IQCalcObserver<Progress>
{
public:
    // `cancelled`: the flag before the first run (the full dialogs start
    // with it set, the progress-only ones clear).
    explicit CCalcObserver(bool cancelled = false) : m_cancelled(cancelled) {}

    bool IsCalcCancelled() override { return m_cancelled; }
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }

    // Lets the interface handle what is pending and returns at once when
    // nothing is. With `watchEscape` an Escape the interface saw sets the
    // cancel flag. Returns false when the application is quitting; the
    // calculation then goes on until it ends or polls a cancel.
    bool PumpCalcMessages(bool watchEscape)
    {
        IQUiServices& ui = GetUiServices();
        const bool alive = ui.PumpMessages();
        if (watchEscape && ui.IsCancelRequested())
        {
            m_cancelled = true;
            ui.ResetCancelRequest();
        }
        return alive;
    }

    // The default reaction to a progress record: keep the window alive and
    // watch for Escape.
    void OnCalcProgress(Progress*) override { PumpCalcMessages(true); }

private:
    bool m_cancelled;
};

// Attachment of one observer for one run. Attaching fails when the slot is
// taken; the run then reports to the observer that holds it.
class CCalcObserverRun
{
public:
    CCalcObserverRun(CSystem& system, CCalcObserver<CCalcStabilityProgress>& observer)
        : m_system(system), m_reset([&observer] { observer.SetCancelled(true); }),
          m_detach([this] { m_system.DetachStabilityObserver(); })
    {
        observer.SetCancelled(false);
        GetUiServices().ResetCancelRequest();
        m_attached = m_system.AttachStabilityObserver(&observer);
    }
    CCalcObserverRun(CSystem& system, CCalcObserver<CCalcDynamicProgress>& observer)
        : m_system(system), m_reset([&observer] { observer.SetCancelled(true); }),
          m_detach([this] { m_system.DetachDynamicObserver(); })
    {
        observer.SetCancelled(false);
        GetUiServices().ResetCancelRequest();
        m_attached = m_system.AttachDynamicObserver(&observer);
    }
    ~CCalcObserverRun()
    {
        if (m_attached)
            m_detach();
        m_reset();
    }
    CCalcObserverRun(const CCalcObserverRun&) = delete;
    CCalcObserverRun& operator=(const CCalcObserverRun&) = delete;

    bool IsAttached() const { return m_attached; }

private:
    CSystem& m_system;
    std::function<void()> m_reset;
    std::function<void()> m_detach;
    bool m_attached = false;
};

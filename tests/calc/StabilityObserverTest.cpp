// The observer of a long calculation below the user interface: progress
// keeps the window alive through the UI services, Escape stops the run at
// its next poll, a quitting application lets the run finish.

#include "StabilityFixture.h"

#include "calc/CalcObserver.h"
#include "platform/core/ScriptedUiServices.h"
#include "results/LoadCaseRS.h"

#include <gtest/gtest.h>

using namespace stability_test;

namespace
{
// A column whose stability run reports often: several members, no
// subdivision, the sub-space iteration.
struct ObservedColumn : Column
{
    ObservedColumn() : Column(5.0, 1, 1, 0, 0, 1, 0, 6) { Options().SetAutoSubdivision(false); }
};
}  // namespace

TEST(CalcObserver, EscapeStopsTheRunAtItsNextPoll)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    ui.RequestCancelAtPump(2);
    ObservedColumn col;
    CCalcObserver<CCalcStabilityProgress> observer;
    const IQLoadCaseRS* rs = nullptr;
    {
        CCalcObserverRun run(col.sys, observer);
        EXPECT_FALSE(observer.IsCalcCancelled());
        rs = col.lc->GetRS();
    }
    EXPECT_EQ(rs->GetStatus(), kStabilityCancelled);
    EXPECT_EQ(ui.GetPumpCount(), 2);
    EXPECT_FALSE(ui.IsCancelRequested());  // taken over by the observer
    EXPECT_TRUE(observer.IsCalcCancelled());  // set after every run
    EXPECT_FALSE(col.sys.HasStabilityObserver());
}

TEST(CalcObserver, RunWithoutEscapeCompletesAndPumpsEveryStep)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    ui.QuitAtPump(1);  // the application quits: the run still ends normally
    ObservedColumn col;
    CCalcObserver<CCalcStabilityProgress> observer;
    {
        CCalcObserverRun run(col.sys, observer);
        EXPECT_EQ(col.lc->GetRS()->GetStatus(), kStabilityValid);
    }
    EXPECT_GT(ui.GetPumpCount(), 2);
}

TEST(CalcObserver, TakenSlotLeavesTheFirstObserver)
{
    ObservedColumn col;
    CCalcObserver<CCalcStabilityProgress> first, second;
    CCalcObserverRun a(col.sys, first);
    {
        CCalcObserverRun b(col.sys, second);
        EXPECT_FALSE(b.IsAttached());
    }
    EXPECT_TRUE(col.sys.HasStabilityObserver());
}

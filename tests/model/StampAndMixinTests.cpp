/*
 * Checks the version stamps that mark when model data changed, and the three flag mixins. Each new
 * stamp takes the next counter value, and a derived stamp matches its owner only until the owner
 * is touched. The flags start with selected off, active on and editable off, and they can be
 * written through the references the interface getters return.
 */
#include "model/Activeable.h"
#include "model/Editable.h"
#include "model/Selectable.h"
#include "model/VTimeStamp.h"

#include <gtest/gtest.h>

TEST(VTimeStamp, ConsecutiveStampsDifferByOne)
{
    CVTimeStamp a;
    CVTimeStamp b;
    EXPECT_EQ(b.GetNumber(), a.GetNumber() + 1u);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(VTimeStamp, CounterWrapsToZeroAfterLargest)
{
    EXPECT_EQ(CVTimeStamp::NextNumber(0u), 1u);
    // The counter wraps after 4294967295, the largest unsigned 32-bit value. That value steps to 0
    // and the next step gives 1, so a wrapped stamp has a lower number than the one before it.
    EXPECT_EQ(CVTimeStamp::NextNumber(4294967295u), 0u);
    EXPECT_EQ(CVTimeStamp::NextNumber(CVTimeStamp::NextNumber(4294967295u)), 1u);
}

TEST(VTimeStamp, DerivedStampIsCurrentUntilOwnerTouched)
{
    CVTimeStamp owner;
    CVTimeStamp derived;
    EXPECT_FALSE(derived.IsEqual(owner));
    derived.Assign(owner);
    EXPECT_TRUE(derived.IsEqual(owner));
    owner.Touch();  // no data changed in value, still outdated
    EXPECT_FALSE(derived.IsEqual(owner));
    // Touch gives the owner a newer number than the one Assign copied, and that is what makes the
    // derived stamp outdated.
    EXPECT_GT(owner.GetNumber(), derived.GetNumber());
}

namespace
{
struct Probe : CSelectable, CActiveable, CEditable
{
};
}

TEST(Mixins, StartValuesAndWritesThroughReference)
{
    Probe p;
    IQSelectable& s = p;
    IQActiveable& a = p;
    IQEditable& e = p;
    EXPECT_FALSE(s.GetSelected());
    EXPECT_TRUE(a.GetActive());
    EXPECT_FALSE(e.GetEditable());

    p.SetSelected(true);
    EXPECT_TRUE(s.GetSelected());
    // GetSelected returns a reference, so assigning through the interface changes the probe's own
    // flag.
    s.GetSelected() = false;
    EXPECT_FALSE(p.GetSelected());

    p.Deactivate();
    EXPECT_FALSE(a.GetActive());
    a.GetActive() = true;
    EXPECT_TRUE(p.GetActive());

    p.SetEditable(true);
    EXPECT_TRUE(e.GetEditable());
}

// Ultimate-load options: defaults, copies and the equality that decides
// whether earlier results stay valid.

#include "ultimate/UL_Prop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// A default-constructed object must report these values before any page has written to it.
TEST(UL_Prop, DefaultsIncludingTheFieldsThePagesSetLater)
{
    const CUL_Prop p;
    EXPECT_FALSE(p.IsRefineSubdivision());
    EXPECT_EQ(p.GetMaterialSafety(), 1.0);
    EXPECT_EQ(p.GetMaxIterFirstOrder(), 0);
    EXPECT_EQ(p.GetMaxIterSecondOrder(), 0);
    EXPECT_EQ(p.GetMaxHingeIterations(), 0);
    // The only field whose default is 1, which is why the equality table sets it to 0.
    EXPECT_EQ(p.GetHingeIteration(), 1);
    EXPECT_EQ(p.GetRotationCheck(), 0);
    EXPECT_EQ(p.GetMethod(), CUL_Prop::METHOD_EE);
    EXPECT_EQ(p.GetTheory(), CUL_Prop::THEORY_FIRST);
    EXPECT_EQ(p.GetSlendernessCheck(), CUL_Prop::SLENDER_NONE);
    EXPECT_EQ(p.GetInteraction(), CUL_Prop::INTERACTION_MNV);
    // The five fields the pages set before a run start false and 0.
    EXPECT_FALSE(p.IsRestart());
    EXPECT_EQ(p.GetHingeEccentricity(), 0);
    EXPECT_FALSE(p.IsFirstOrderFinished());
    EXPECT_FALSE(p.IsSecondOrderFinished());
    EXPECT_FALSE(p.IsHingeToHinge());
}

namespace
{
// A named, single-field change, applied to a default object to show that this field affects
// equality.
struct FieldChange
{
    std::string name;
    // Must move exactly one field away from its default, or a failing case could not be traced to
    // a field.
    std::function<void(CUL_Prop&)> change;
};

// Lists every setter except the theory, which is left out because equality ignores it.
std::vector<FieldChange> ComparedFields()
{
    return {
        {"refine", [](CUL_Prop& p) { p.SetRefineSubdivision(true); }},
        {"safety", [](CUL_Prop& p) { p.SetMaterialSafety(1.1); }},
        {"iter1", [](CUL_Prop& p) { p.SetMaxIterFirstOrder(20); }},
        {"iter2", [](CUL_Prop& p) { p.SetMaxIterSecondOrder(30); }},
        {"hingeIter", [](CUL_Prop& p) { p.SetMaxHingeIterations(5); }},
        {"hingeIteration", [](CUL_Prop& p) { p.SetHingeIteration(0); }},
        {"restart", [](CUL_Prop& p) { p.SetRestart(true); }},
        {"rotation", [](CUL_Prop& p) { p.SetRotationCheck(1); }},
        {"method", [](CUL_Prop& p) { p.SetMethod(CUL_Prop::METHOD_PP); }},
        {"slenderness", [](CUL_Prop& p) { p.SetSlendernessCheck(CUL_Prop::SLENDER_BOTH); }},
        {"eccentricity", [](CUL_Prop& p) { p.SetHingeEccentricity(1); }},
        {"interaction", [](CUL_Prop& p) { p.SetInteraction(CUL_Prop::INTERACTION_LINEAR); }},
        {"first finished", [](CUL_Prop& p) { p.SetFirstOrderFinished(true); }},
        {"second finished", [](CUL_Prop& p) { p.SetSecondOrderFinished(true); }},
        {"hinge to hinge", [](CUL_Prop& p) { p.SetHingeToHinge(true); }},
    };
}
} // namespace

// Each field gets fresh objects, so a change made for one case cannot mask another.
TEST(UL_Prop, EveryFieldButTheTheoryTakesPartInEquality)
{
    for (const FieldChange& f : ComparedFields())
    {
        CUL_Prop a, b;
        f.change(b);
        EXPECT_FALSE(a.IsEqual(b)) << f.name;
        // Checked in both directions, so an asymmetric comparison would also fail here.
        EXPECT_FALSE(b.IsEqual(a)) << f.name;
        // The copy carries the changed field with it.
        const CUL_Prop copy(b);
        EXPECT_TRUE(copy.IsEqual(b)) << f.name;
    }
    // Changing only the theory keeps two objects equal. An earlier result therefore stays valid
    // when just the theory changes.
    CUL_Prop a, b;
    b.SetTheory(CUL_Prop::THEORY_BOTH);
    EXPECT_TRUE(a.IsEqual(b));
}

// All changes are applied to one object, so the copy must carry fifteen non-default fields and the
// theory together.
TEST(UL_Prop, CopyKeepsAllFieldsAndTheTheory)
{
    CUL_Prop p;
    for (const FieldChange& f : ComparedFields())
        f.change(p);
    p.SetTheory(CUL_Prop::THEORY_SECOND);
    const CUL_Prop copy(p);
    EXPECT_TRUE(copy.IsEqual(p));
    // Equality alone cannot show this because it ignores the theory, so the theory is read back
    // directly.
    EXPECT_EQ(copy.GetTheory(), CUL_Prop::THEORY_SECOND);
    EXPECT_EQ(copy.GetMaterialSafety(), 1.1);
    EXPECT_EQ(copy.GetMaxIterSecondOrder(), 30);
    EXPECT_TRUE(copy.IsHingeToHinge());
}

// The factor is compared with ==, with no tolerance.
TEST(UL_Prop, SafetyFactorComparesExactlyAndNaNNeverEquals)
{
    CUL_Prop a, b;
    a.SetMaterialSafety(0.0); // accepted by the object; the calculation refuses it
    b.SetMaterialSafety(0.0);
    EXPECT_TRUE(a.IsEqual(b));
    // The smallest positive double above 0 already counts as a different option set.
    b.SetMaterialSafety(std::nextafter(0.0, 1.0));
    EXPECT_FALSE(a.IsEqual(b));
    a.SetMaterialSafety(std::numeric_limits<double>::quiet_NaN());
    // A NaN factor makes an object unequal even to itself.
    EXPECT_FALSE(a.IsEqual(a));
}

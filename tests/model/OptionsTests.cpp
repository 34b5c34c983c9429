/*
 * Tests the calculation options and the earthquake options. For CCalcOptions the tests check the
 * defaults and that a setter notifies the system only on a real change. For CEQOptions they check
 * the defaults without a database and the spectrum value at chosen periods, in both elastic and
 * design form. They also cover the damping correction with its floor, the lower bound, the error
 * on a negative period, and assignment that copies every value but notifies only when something
 * differs.
 */
#include "FakeSystem.h"

#include "model/CalcOptions.h"
#include "model/EQOptions.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CalcOptions, DefaultsAndChangeNotification)
{
    CFakeSystem sys;
    // The system is passed in so that setters can report changes to it.
    CCalcOptions o(&sys);
    const IQCalcOptions& q = o;
    EXPECT_EQ(q.GetAccuracyN2(), 0.01);
    EXPECT_EQ(q.GetEpsStiffness2(), 0.01);
    EXPECT_EQ(q.GetEpsLoads2(), 0.01);
    EXPECT_EQ(q.GetMaxIter2(), 30);
    EXPECT_EQ(q.GetNumEigenvalues(), 5);
    EXPECT_EQ(q.GetSturmRange(), 0.001);
    EXPECT_EQ(q.GetStabilityMethod(), 0);
    EXPECT_EQ(q.GetSubspaceMaxIter(), 100);
    EXPECT_EQ(q.GetSubspaceAccuracy(), 1e-6);
    EXPECT_EQ(q.GetLoadIncMaxIter(), 50);
    EXPECT_EQ(q.GetEigenvalueSign(), 1);
    EXPECT_TRUE(q.GetDynSelfWeight());
    EXPECT_TRUE(q.GetAutoSubdivision());
    EXPECT_EQ(q.GetLinearisedNSource().kind, -1);

    o.SetMaxIter2(30);
    // Both calls repeat the default values, so neither is counted.
    o.SetLinearisedNSource(-1, 0, 0, 0);
    EXPECT_EQ(sys.GetModifiedCount(), 0);
    o.SetMaxIter2(40);
    // The second argument is read back as the group index and the fourth as the load case index.
    o.SetLinearisedNSource(2, 1, 0, 3);
    EXPECT_EQ(sys.GetModifiedCount(), 2);
    EXPECT_EQ(q.GetLinearisedNSource().loadCaseIndex, 3);
    EXPECT_EQ(q.GetLinearisedNSource().lcGroupIndex, 1);
}

TEST(EQOptions, DefaultsWithoutDatabase)
{
    // Built without a system, so setters have no one to notify.
    CEQOptions o;
    EXPECT_EQ(o.GetImportanceClass(), CString("II"));
    EXPECT_EQ(o.GetGroundType(), CString("C"));
    EXPECT_EQ(o.GetBehaviourFactorH(), 1.0);
    EXPECT_EQ(o.GetBehaviourFactorV(), 1.0);
    EXPECT_EQ(o.GetAg(), 0.47);
    EXPECT_EQ(o.GetSpectrumType(), CString("1"));
    EXPECT_FALSE(o.GetCombineHV());
    EXPECT_EQ(o.GetCountry(), CString("Österreich"));
    EXPECT_EQ(o.GetRegion(), CString("Steiermark"));
    EXPECT_EQ(o.GetPlace(), CString("Graz"));
    EXPECT_EQ(o.GetDamping(), 5.0);
    EXPECT_TRUE(o.GetEQFlag());
    // Row 0 gives the factor 1.15 that multiplies ag in the spectrum tests. Row 2 gives the 0.60
    // that the design test treats as TC.
    const CMatrix<double>& p = o.GetSpectrumParams();
    EXPECT_EQ(p(0, 0), 1.15);
    EXPECT_EQ(p(2, 0), 0.60);
    EXPECT_EQ(p(7, 0), 1.0);
}

TEST(EQOptions, ElasticSpectrumPlateauAndDamping)
{
    CEQOptions o;
    // The horizontal value is ag times 1.15 = 0.5405, and the vertical value is ag times 0.90 =
    // 0.423.
    const double a = 0.47 * 1.15, av = 0.47 * 0.90;
    // T = 0.4 s lies on the plateau: 2.5 × 0.5405 = 1.35125.
    EXPECT_NEAR(o.GetSpectrumValue(0.4, false), 2.5 * a, 1e-15);
    // The vertical plateau uses 3.0: 3.0 × 0.423 = 1.269.
    EXPECT_NEAR(o.GetSpectrumValue(0.1, true), 3.0 * av, 1e-15);
    // At T = 0 the elastic value equals the ground acceleration times 1.15.
    EXPECT_NEAR(o.GetSpectrumValue(0.0, false), a, 1e-15);
    o.SetDamping(10.0);
    // A damping of 10 scales by sqrt(10/(5+10)) ≈ 0.816.
    EXPECT_NEAR(o.GetSpectrumValue(0.4, false), 2.5 * a * std::sqrt(10.0 / 15.0), 1e-15);
    o.SetDamping(40.0);
    // A damping of 40 would give sqrt(10/45) ≈ 0.471, below the floor of 0.55, so 0.55 applies.
    EXPECT_NEAR(o.GetSpectrumValue(0.4, false), 2.5 * a * 0.55, 1e-15);
}

TEST(EQOptions, DesignSpectrumBranchesAndLowerBound)
{
    CEQOptions o;
    // A behaviour factor of 1.5 switches to the design form: the plateau becomes 0.5405 × 2.5 /
    // 1.5 ≈ 0.9008.
    o.SetBehaviourFactorH(1.5);
    const double a = 0.47 * 1.15, plateau = a * 2.5 / 1.5;
    // At T = 0 the design value is a × 2/3 ≈ 0.3603.
    EXPECT_NEAR(o.GetSpectrumValue(0.0, false), a * 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(o.GetSpectrumValue(0.4, false), plateau, 1e-15);
    EXPECT_NEAR(o.GetSpectrumValue(0.2, false), plateau, 1e-15);   // T = TB
    EXPECT_NEAR(o.GetSpectrumValue(0.6, false), plateau, 1e-15);   // T = TC
    EXPECT_NEAR(o.GetSpectrumValue(2.0, false), plateau * 0.6 / 2.0, 1e-15);  // T = TD
    // Beyond TD the value is plateau × 0.6 × 2.0 / T²: at 3 s that is ≈ 0.1201, still above the
    // bound 0.094.
    EXPECT_NEAR(o.GetSpectrumValue(3.0, false), std::max(plateau * 0.6 * 2.0 / 9.0, 0.2 * 0.47), 1e-15);
    // At 10 s the curve gives ≈ 0.0108, so the bound 0.2 × 0.47 = 0.094 is returned.
    EXPECT_NEAR(o.GetSpectrumValue(10.0, false), 0.2 * 0.47, 1e-15);  // bound governs
}

TEST(EQOptions, NegativePeriodIsAnError)
{
    CEQOptions o;
    EXPECT_THROW(o.GetSpectrumValue(-0.1, false), CInvalidArgException);
}

TEST(EQOptions, AssignmentCopiesEverythingAndNotifiesOnChange)
{
    CFakeSystem sys;
    // Only dst has a system, so only changes made to dst are counted.
    CEQOptions src, dst(&sys);
    CMatrix<double> p(8, 1);
    for (UINT i = 0; i < 8; ++i)
        p(i, 0) = 0.1 * (i + 1);
    src.SetSpectrumParams(p);
    src.SetPlace("Wien");
    src.SetCombineHV(true);
    src.SetEQFlag(false);
    dst = src;
    for (UINT i = 0; i < 8; ++i)
        EXPECT_EQ(dst.GetSpectrumParams()(i, 0), 0.1 * (i + 1));
    EXPECT_EQ(dst.GetPlace(), CString("Wien"));
    EXPECT_TRUE(dst.GetCombineHV());
    EXPECT_FALSE(dst.GetEQFlag());
    EXPECT_GT(sys.GetModifiedCount(), 0);
    const int after = sys.GetModifiedCount();
    // Assigning identical values again reports nothing.
    dst = src;
    EXPECT_EQ(sys.GetModifiedCount(), after);
}

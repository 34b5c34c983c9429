// The tables and small rules of the Eurocode 5 design: size factors, k_mod,
// k_def, load-duration classes and their names, k_crit, the torsion
// constant, and how a member result keeps its records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "design/ec5/CalcEC5.h"
#include "design/ec5/EC5Completion.h"
#include "design/ec5/EC5LoadDuration.h"
#include "design/ec5/EC5MR1.h"
#include "loads/EC5Utility.h"
#include "model/EC5MProp.h"

TEST(EC5Rules, SizeFactors)
{
    struct SCase
    {
        double d;
        bool glulam;
        double kh;
    };
    const SCase cases[] = {
        {0.100, false, std::pow(1.5, 0.2)}, // 1.084
        {0.200, false, 1.0},                // lower bound
        {0.150, false, 1.0},
        {0.040, false, 1.3},                // cap
        {0.300, true, std::pow(2.0, 0.1)},  // 1.072
        {0.050, true, 1.1},                 // cap
        {0.600, true, 1.0},
        {0.240, true, std::pow(2.5, 0.1)},  // 1.0960
        {0.120, true, 1.1},
    };
    for (const SCase& c : cases)
        EXPECT_NEAR(CEC5Completion::SizeFactor(c.d, c.glulam), c.kh, 1e-12) << c.d << " " << c.glulam;
}

// GetKmod reads a table by load-duration index and service class. An index outside the table (7 or
// -1) gives 0.5. Service classes 0 and 4 read like class 1, for example index 2 gives 0.8 in both
// class 1 and class 4.
TEST(EC5Rules, KmodTable)
{
    struct SCase
    {
        int index, serviceClass;
        double kmod;
    };
    const SCase cases[] = {
        {0, 1, 0.6}, {1, 1, 0.7}, {2, 1, 0.8},  {3, 2, 0.9},  {4, 1, 1.1},  {4, 3, 0.9}, {5, 2, 1.0},
        {5, 3, 0.8}, {0, 3, 0.5}, {1, 3, 0.55}, {2, 3, 0.65}, {3, 3, 0.7},  {7, 1, 0.5}, {-1, 3, 0.5},
        {0, 0, 0.6}, {2, 4, 0.8},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(CEC5LoadDuration::GetKmod(c.index, c.serviceClass), c.kmod)
            << c.index << " / " << c.serviceClass;
}

// Service classes 1, 2 and 3 give 0.6, 0.8 and 2.0 on a default-constructed property; the classes
// 0 and 4 outside that range give 0.6, like class 1.
TEST(EC5Rules, KdefTable)
{
    const CEC5MProp prop;
    const std::pair<int, double> cases[] = {{1, 0.6}, {2, 0.8}, {3, 2.0}, {0, 0.6}, {4, 0.6}};
    for (auto [serviceClass, kdef] : cases)
        EXPECT_DOUBLE_EQ(prop.GetKdef(serviceClass), kdef) << serviceClass;
}

// Indices 0 to 5 map to themselves and any other value (6, -1, 100) maps to 0. The names, however,
// give k.A. for 6 and -1 rather than the name of index 0, so GetKLEDName does not apply the same
// fallback.
TEST(EC5Rules, LoadDurationClassIndexAndNames)
{
    const CEC5Utility utility;
    const std::pair<int, int> map[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 0}, {-1, 0}, {100, 0}};
    for (auto [value, index] : map)
        EXPECT_EQ(utility.ToLoadDurationClass(value), index) << value;
    const std::pair<int, const char*> names[] = {{0, "ständig"}, {1, "lang"},           {2, "mittel"},
                                                 {3, "kurz"},    {4, "sehr kurz"},      {5, "kurz/sehr kurz"},
                                                 {6, "k.A."},    {-1, "k.A."}};
    for (auto [index, name] : names)
        EXPECT_EQ(CEC5LoadDuration::GetKLEDName(index), CString(name)) << index;
}

TEST(EC5Rules, KcritBoundaries)
{
    const std::pair<double, double> cases[] = {
        {0.5, 1.0}, {0.75, 1.0}, {1.0, 0.81}, {1.4, 1.56 - 1.05}, {2.0, 0.25}};
    for (auto [lambda, kcrit] : cases)
        EXPECT_NEAR(CCalcEC5::Kcrit(lambda), kcrit, 1e-12) << lambda;
}

TEST(EC5Rules, TorsionConstantTakesTheSmallerSideAsWidth)
{
    // 100/200 mm: I_tor = 4577.5 cm4, standing or lying flat.
    EXPECT_NEAR(CCalcEC5::TorsionConstant(0.2, 0.1) * 1e8, 4577.5, 0.05);
    EXPECT_DOUBLE_EQ(CCalcEC5::TorsionConstant(0.1, 0.2), CCalcEC5::TorsionConstant(0.2, 0.1));
    // A plank 200 x 24 mm lying flat stays positive and small.
    const double plank = CCalcEC5::TorsionConstant(0.024, 0.2);
    EXPECT_GT(plank, 0.0);
    // The expected value is h·b³/3·(1 − 0.63·b/h + 0.052·(b/h)⁵) with b = 0.024 and b/h = 0.12.
    // The same formula with b/h = 0.5 gives 6.6667e-5 · 0.686625 ≈ 4.5775e-5 m⁴, which is 4577.5
    // cm⁴.
    EXPECT_NEAR(plank, 0.2 * std::pow(0.024, 3) / 3 * (1 - 0.63 * 0.12 + 0.052 * std::pow(0.12, 5)), 1e-15);
}

TEST(EC5Rules, FreshResultNamesNoCheck)
{
    CEC5MR1 r;
    r.Reset();
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckNone);
    EXPECT_EQ(r.GetGoverningCheckCode(), CString("KEIN"));
    EXPECT_EQ(r.GetGoverningCheckName(), CString("kein Nachweis geführt"));
    EXPECT_EQ(r.GetMaxUtilisation(), 0.0);
    EXPECT_EQ(r.GetNormalRecord().kind, kEC5NoStress);
    EXPECT_EQ(r.GetShearRecord().kind, kEC5NoShear);
    EXPECT_EQ(r.GetBucklingRecord().formula, kEC5NotChecked);
    EXPECT_EQ(r.GetLTBRecord().formula, kEC5NotChecked);
    EXPECT_EQ(r.GetNormalRecord().place.sample, kNoSample);
    EXPECT_EQ(r.GetStatus(), kEC5NotDesigned);
}

TEST(EC5Rules, CheckCodesAndNames)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "TAU", "Schubspannungsnachweis"},
        {2, "SIG", "Normalspannungsnachweis"},
        {3, "TAUN", "Schubspannungsnachweis Nettoquerschnitt"},
        {4, "SIGN", "Normalspannungsnachweis Nettoquerschnitt"},
        {5, "KNY", "Knicken Y-Achse"},
        {6, "KNZ", "Knicken Z-Achse"},
        {7, "SLS", "Gebrauchstauglichkeitsnachweis"},
        {8, "BDK", "Biegedrillknicken"},
        {9, "KEIN", "kein Nachweis geführt"},
    };
    for (auto [check, code, name] : cases)
    {
        EXPECT_STREQ(EC5CheckCode(check), code);
        EXPECT_STREQ(EC5CheckName(check), name);
    }
}

// Within a record an equal utilisation replaces the earlier one, but the governing check changes
// only on a strictly larger value. The order of the calls below therefore matters.
TEST(EC5Rules, RecordsKeepTheWorstAndTheFirstCheckKeepsATie)
{
    CEC5MR1 r;
    SEC5NormalRecord a;
    a.kind = kEC5Bending;
    a.utilisation = 0.5;
    a.place.sample = 1;
    SEC5NormalRecord b = a;
    b.place.sample = 2;
    r.UpdateNormal(a);
    SEC5LTBRecord ltb;
    ltb.formula = kEC5Formula635;
    ltb.sumY = 0.5;
    ltb.sumZ = 0.2;
    // The LTB update sits between the two normal updates so that its 0.5 ties the normal 0.5 that
    // was offered first.
    r.UpdateLTB(ltb);
    r.UpdateNormal(b);
    EXPECT_EQ(r.GetNormalRecord().place.sample, 2) << "the later of two equal records stays";
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckNormal) << "the check offered first keeps the tie";
    EXPECT_DOUBLE_EQ(r.GetLTBUtilisation(), 0.5);

    SEC5NormalRecord net;
    net.kind = kEC5Tension;
    net.utilisation = 0.9;
    // 0.9 exceeds every earlier value, so the net normal check takes over with code SIGN and
    // becomes the maximum.
    r.UpdateNetStart(net);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckNetNormal);
    EXPECT_EQ(r.GetGoverningCheckCode(), CString("SIGN"));
    EXPECT_DOUBLE_EQ(r.GetMaxUtilisation(), 0.9);

    SEC5NormalRecord smaller = a;
    smaller.utilisation = 0.4;
    smaller.place.sample = 3;
    r.UpdateNormal(smaller);
    EXPECT_EQ(r.GetNormalRecord().place.sample, 2) << "a smaller utilisation leaves the record";
}

TEST(EC5Rules, BucklingGovernsByItsFormula)
{
    CEC5MR1 r;
    SEC5BucklingRecord y;
    y.formula = kEC5Formula623;
    y.utilisation = 0.6;
    r.UpdateBuckling(y);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckBucklingY);
    SEC5BucklingRecord z = y;
    z.formula = kEC5Formula624;
    r.UpdateBuckling(z);
    EXPECT_EQ(r.GetBucklingRecord().formula, kEC5Formula623) << "an equal buckling record does not replace";
    z.utilisation = 0.7;
    r.UpdateBuckling(z);
    EXPECT_EQ(r.GetGoverningCheck(), kEC5CheckBucklingZ);
}

// Member results are created on first request, and the same pointer comes back on the next
// request. Indices outside 0 to size − 1 throw std::out_of_range, and RemoveAll drops the size to
// 0.
TEST(EC5Rules, ResultSetCreatesOnDemandAndRefusesOutsideIndices)
{
    CEC5R1 set;
    set.SetSize(3);
    EXPECT_EQ(set.GetSize(), 3);
    CEC5MR1* first = set.GetMemberResult(1);
    EXPECT_EQ(set.GetMemberResult(1), first);
    EXPECT_THROW(set.GetMemberResult(3), std::out_of_range);
    EXPECT_THROW(set.GetMemberResult(-1), std::out_of_range);
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 0);
}

/*
 * Tests cross sections and materials built without a database. Turned sections swap their y and z
 * properties by quarter turns, and section moduli are derived from height, width, Iz and Ys and
 * permuted with the angle. Buckling factors depend on kind, proportions, flange thickness, the
 * welded flag and the angle. Optional values carry flags that a first set raises, and names and
 * kinds drive the classification. Setters notify only on changes that results depend on, and
 * reference counts decide whether the object is used.
 */
#include "FakeSystem.h"

#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/Material.h"

#include <gtest/gtest.h>

namespace
{
// HEB 300-like I section.
std::unique_ptr<CCrossSection> MakeI(IQSystem* sys, double angle, double h = 0.3, double b = 0.3,
                                     double tf = 0.019)
{
    // Arguments are system, ID, A, Iy, series, profile, kind and angle. SetA(0.0149) below repeats
    // the given A without notification.
    auto cs = std::make_unique<CCrossSection>(sys, 0, 0.0149, 2.517e-4, "HEB", "300", CS_KIND_I, angle);
    cs->SetH(h);
    cs->SetB(b);
    cs->SetTw(0.011);
    cs->SetTf(tf);
    return cs;
}
}

TEST(CrossSection, RotatedSectionSwapsAxes)
{
    // At a quarter turn GetIy reads the raw Iz and GetIz reads the raw Iy.
    CCrossSection cs(nullptr, 0, 0.01, 2e-4, "I", "x", CS_KIND_I, Pi() / 2);
    EXPECT_EQ(cs.GetIy(), 0.0);  // Iz never set
    EXPECT_EQ(cs.GetIz(), 2e-4);
    cs.SetIz(5e-5);
    cs.SetWplZ(3e-4);
    EXPECT_EQ(cs.GetIy(), 5e-5);
    EXPECT_EQ(cs.GetWplY(), 0.0);  // flag of WplY not set
    cs.SetWplY(1e-3);
    // Once both are set, the turned getters swap: WplY returns the raw WplZ value 3e-4.
    EXPECT_EQ(cs.GetWplY(), 3e-4);
    EXPECT_EQ(cs.GetWplZ(), 1e-3);
    // The raw getter ignores the angle.
    EXPECT_EQ(cs.GetIyRaw(), 2e-4);
}

TEST(CrossSection, ISectionModuliAndWebArea)
{
    auto cs = MakeI(nullptr, 0.0);
    EXPECT_DOUBLE_EQ(cs->GetWy1(), 2 * 2.517e-4 / 0.3);
    // The web area is (h − tf) × tw = 0.281 × 0.011, with the flange distance h − tf = 0.281.
    EXPECT_DOUBLE_EQ(cs->GetWebArea(), 0.281 * 0.011);
    EXPECT_DOUBLE_EQ(cs->GetFlangeDistance(), 0.281);
    auto turned = MakeI(nullptr, Pi());
    // A half turn gives Wy1 the raw Wy2, while the web area does not depend on the turn.
    EXPECT_DOUBLE_EQ(turned->GetWy1(), turned->GetWy2Raw());
    EXPECT_DOUBLE_EQ(turned->GetWebArea(), 0.281 * 0.011);
}

TEST(CrossSection, ModuliFollowTheAngle)
{
    // A channel has four different raw moduli, so every permutation shows.
    CCrossSection raw(nullptr, 0, 0.01, 8e-5, "U", "x", CS_KIND_U, 0.0);
    raw.SetH(0.2);
    raw.SetB(0.075);
    raw.SetIz(1.5e-6);
    raw.SetYs(0.02);
    const double wy1 = raw.GetWy1Raw(), wy2 = raw.GetWy2Raw(), wz1 = raw.GetWz1Raw(), wz2 = raw.GetWz2Raw();
    // wz1 = Iz/Ys = 7.5e-5 and wz2 = Iz/(b − Ys) = 1.5e-6/0.055 ≈ 2.73e-5.
    EXPECT_DOUBLE_EQ(wz1, 1.5e-6 / 0.02);
    EXPECT_DOUBLE_EQ(wz2, 1.5e-6 / 0.055);
    struct Case
    {
        double angle, y1, y2, z1, z2;
    } cases[] = {{0.0, wy1, wy2, wz1, wz2},
                 {Pi() / 2, wz1, wz2, wy2, wy1},
                 {Pi(), wy2, wy1, wz2, wz1},
                 {3 * Pi() / 2, wz2, wz1, wy1, wy2}};
    // A quarter turn gives y the z moduli in order and gives z the y moduli reversed. A half turn
    // swaps 1 and 2 on each axis. Three quarters gives y the z moduli reversed and z the y moduli
    // in order.
    for (const auto& c : cases)
    {
        CCrossSection cs(nullptr, 0, 0.01, 8e-5, "U", "x", CS_KIND_U, c.angle);
        cs.SetH(0.2);
        cs.SetB(0.075);
        cs.SetIz(1.5e-6);
        cs.SetYs(0.02);
        EXPECT_DOUBLE_EQ(cs.GetWy1(), c.y1) << c.angle;
        EXPECT_DOUBLE_EQ(cs.GetWy2(), c.y2) << c.angle;
        EXPECT_DOUBLE_EQ(cs.GetWz1(), c.z1) << c.angle;
        EXPECT_DOUBLE_EQ(cs.GetWz2(), c.z2) << c.angle;
    }
}

TEST(CrossSection, AngleWithYsZeroHasNoModuli)
{
    CCrossSection cs(nullptr, 0, 0.01, 8e-5, "L", "x", CS_KIND_L, 0.0);
    cs.SetH(0.1);
    cs.SetYs(0.0);
    // With Ys 0 the section reports 0 for both y moduli.
    EXPECT_EQ(cs.GetWy1(), 0.0);
    EXPECT_EQ(cs.GetWy2(), 0.0);
}

TEST(CrossSection, BucklingFactorsOfRolledAndWeldedI)
{
    struct Case
    {
        double h, b, tf;
        bool welded;
        double ay, az;
    } cases[] = {{0.3, 0.3, 0.019, false, 0.34, 0.49}, {0.3, 0.3, 0.09, false, 0.76, 0.76},
                 {0.6, 0.3, 0.019, false, 0.21, 0.34}, {0.6, 0.3, 0.05, false, 0.34, 0.49},
                 {0.3, 0.3, 0.019, true, 0.34, 0.49},  {0.3, 0.3, 0.05, true, 0.49, 0.76}};
    // For the rolled square shape, tf 0.019 gives 0.34/0.49 and tf 0.09 gives 0.76 on both axes.
    // The 0.6 × 0.3 shape gets lower factors at each thickness, and welded with tf 0.05 gives
    // 0.49/0.76.
    for (const auto& c : cases)
    {
        auto cs = MakeI(nullptr, 0.0, c.h, c.b, c.tf);
        EXPECT_EQ(cs->GetBucklingAlphaY(false, c.welded), c.ay) << c.h << " " << c.tf;
        EXPECT_EQ(cs->GetBucklingAlphaZ(false, c.welded), c.az) << c.h << " " << c.tf;
    }
    auto turned = MakeI(nullptr, Pi() / 2);
    // A quarter turn gives the y axis the z factor 0.49.
    EXPECT_EQ(turned->GetBucklingAlphaY(false, false), 0.49);
    CCrossSection tube(nullptr, 0, 0.01, 1e-5, "RHS", "x", CS_KIND_RH, 0.0);
    // For the rectangular hollow kind the first flag selects 0.34 when true and 0.21 when false.
    EXPECT_EQ(tube.GetBucklingAlphaY(true, false), 0.34);
    EXPECT_EQ(tube.GetBucklingAlphaZ(false, false), 0.21);
    CCrossSection odd(nullptr, 0, 0.01, 1e-5, "?", "x", 17, 0.0);
    // An unknown kind gives −1000.0 and the code "UNDEF".
    EXPECT_EQ(odd.GetBucklingAlphaY(false, false), -1000.0);
    EXPECT_STREQ(CrossSectionKindCode(17), "UNDEF");
    EXPECT_STREQ(CrossSectionKindCode(CS_KIND_TW), "TW");
}

TEST(CrossSection, RectangularHollowTurnedWebArea)
{
    CCrossSection cs(nullptr, 0, 0.01, 1e-5, "RHS", "x", CS_KIND_RH, Pi() / 2);
    cs.SetH(0.2);
    cs.SetB(0.1);
    cs.SetTw(0.008);
    cs.SetTf(0.01);
    // Turned, the web area is 2 × (b − tw) × tf = 2 × 0.092 × 0.01 = 1.84e-3.
    EXPECT_DOUBLE_EQ(cs.GetWebArea(), 2 * (0.1 - 0.008) * 0.01);
}

TEST(CrossSection, OptionalValuesAndClassification)
{
    // A series name starting with '*' is user defined, while an empty name is not.
    CCrossSection cs(nullptr, 0, 0.01, 1e-5, "*user", "x", CS_KIND_T, 0.0);
    EXPECT_EQ(cs.GetAvz(), 0.0);
    EXPECT_FALSE(cs.HasAvz());
    EXPECT_TRUE(cs.IsUserDefined());
    EXPECT_FALSE(cs.IsDoublySymmetric());
    CCrossSection empty(nullptr, 0, 0.01, 1e-5, "", "x", CS_KIND_KV, 0.0);
    EXPECT_FALSE(empty.IsUserDefined());
    EXPECT_TRUE(empty.IsDoublySymmetric());
    // Double symmetry follows from the kind alone.
    for (int kind : {CS_KIND_U, CS_KIND_T, CS_KIND_TW, CS_KIND_L})
        EXPECT_FALSE(CCrossSection(nullptr, 0, 1, 1, "", "", kind, 0.0).IsDoublySymmetric());
    for (int kind : {CS_KIND_I, CS_KIND_KH, CS_KIND_KV, CS_KIND_RH, CS_KIND_RV})
        EXPECT_TRUE(CCrossSection(nullptr, 0, 1, 1, "", "", kind, 0.0).IsDoublySymmetric());
}

TEST(CrossSection, ValueSettersMakeResultsStale)
{
    CFakeSystem sys;
    auto cs = MakeI(&sys, 0.0);
    const int afterBuild = sys.GetModifiedCount();
    // Repeating values that are already set is not counted.
    cs->SetH(0.3);  // same value, flag already set
    cs->SetA(0.0149);
    EXPECT_EQ(sys.GetModifiedCount(), afterBuild);
    cs->SetIy(3e-4);
    cs->SetAvz(0.0);  // first given value, even 0, changes what design reads
    // Iy, the first Avz and the kind give three notifications.
    cs->SetKind(CS_KIND_RH);
    EXPECT_EQ(sys.GetModifiedCount(), afterBuild + 3);
    // ID and profile name are not counted.
    cs->SetID(4);
    cs->SetProfileName("320");
    EXPECT_EQ(sys.GetModifiedCount(), afterBuild + 3);
    // The section stays used while any reference remains.
    cs->AddRef();
    cs->AddRef();
    cs->Release();
    EXPECT_TRUE(cs->IsUsed());
    cs->Release();
    EXPECT_FALSE(cs->IsUsed());
}

TEST(Material, ValueSettersAndOptionalStrengths)
{
    CFakeSystem sys;
    // E is given as 2.1e8, so SetE with that value is not counted.
    CMaterial m(&sys, 0, "S235", "S235JR", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    m.SetE(2.1e8);
    EXPECT_EQ(sys.GetModifiedCount(), 0);
    m.SetE(2.0e8);
    EXPECT_EQ(sys.GetModifiedCount(), 1);
    EXPECT_EQ(m.GetFy(), 0.0);
    EXPECT_FALSE(m.HasFy());
    // The first Fy, even 0, raises HasFy and is counted.
    m.SetFy(0.0);
    EXPECT_EQ(m.GetFy(), 0.0);
    EXPECT_TRUE(m.HasFy());
    EXPECT_EQ(sys.GetModifiedCount(), 2);  // design results depend on the strength
    m.SetFy(0.0);
    EXPECT_EQ(sys.GetModifiedCount(), 2);
    m.SetFy(240000.0);
    EXPECT_EQ(m.GetFy(), 240000.0);
    EXPECT_EQ(sys.GetModifiedCount(), 3);
    m.SetName("x");
    m.SetID(3);
    EXPECT_EQ(sys.GetModifiedCount(), 3);
    m.AddRef();
    m.AddRef();
    m.Release();
    // Two AddRef calls minus one Release leave a use count of 1.
    EXPECT_EQ(m.GetUseCount(), 1);
    EXPECT_TRUE(m.IsUsed());
}

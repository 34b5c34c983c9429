// Everyday reinforced-concrete members designed through a whole structure,
// both orders, load case and group: each section kind the design handles
// (rectangle, T upright and turned, circle) in tension, compression,
// bending, tension with a little bending, compression with bending, as a
// slender column, and in shear below, near and beyond the resistance of the
// struts. The table pins the status and the governing reinforcement of every
// run, so that no check against absurd input can refuse or change a member
// an engineer designs every day: a member that fails is designed and shows
// its failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "calc/FirstOrderAnalyses.h"
#include "tests/design/oenb4700/Oenb4700Fixture.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Node.h"
#include "model/Support.h"

namespace
{
constexpr int kRectangle = 8, kT = 2, kCircle = 6;

// One member between a pin and a roller, B 30 and Bst 550 with the design
// input's defaults: N at the roller along the member (tension positive) and
// a uniform transverse load q (downwards positive, sagging).
struct SEverydayMember
{
    const char* name;
    int kind;
    double angle;   // radians; pi turns the section upside down
    double length;  // m
    double N;       // kN
    double q;       // kN/m
    double betaZ;   // buckling-length factor about z (0: not designed)
};

// What a run reports as governing: its status, the largest longitudinal
// reinforcement of each face [cm2], the largest stirrups [cm2/m] and the
// larger reinforcement of the two layers of the buckling design about z
// [cm2] (a circle's bars all in one).
struct SGoverning
{
    int status;
    double top, bottom, shear, bucklingZ;
};

// Load case and group, first and second order. The first-order group
// reports the top face of its top-governing result, the bottom face of its
// bottom-governing one, both results' status (the same for every row) and
// the larger stirrups; the second-order group gathers into its top result.
struct SPinned
{
    SGoverning loadCase1, group1, loadCase2, group2;
};

struct SModel
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;

    explicit SModel(const SEverydayMember& m)
    {
        RegisterDefaultAnalyses();
        RegisterOENB4200Design();
        CNode* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        CNode* n1 = new CNode(&sys, 1, "2", m.length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        CCrossSection* cs = ConcreteSection(sys, m.kind, m.angle);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "Beton", "B 30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        mat->SetFck(30000.0);
        mat->SetFctm(2900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 6, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        member->GetOENB4200MPropObj().SetBucklingFactorZ(m.betaZ);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        if (m.q != 0.0)
            lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", member, 0, 0, m.length, 0, m.q, m.q, 0, 0,
                                            std::numbers::pi / 2, true));
        if (m.N != 0.0)
            lc->AddConNL(new CConNL(lc, 0, "N", n1, m.N, 0.0, 0.0));
        // The second-order group is linearised about the axial forces of
        // the group itself.
        sys.GetCalcOptionsObj().SetLinearisedNSource(0, 0, 0, 0);
        sys.SetModified();
    }
    ~SModel()
    {
        SetOENB4200Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
    SModel(const SModel&) = delete;
    SModel& operator=(const SModel&) = delete;

};

SPinned Observe(const SEverydayMember& row)
{
    SModel m(row);
    SPinned p{};
    IQOENB4200MR1* r1 = m.lc->GetOENB4200MR1(0);
    p.loadCase1 = {r1->GetStatus(), r1->GetMaxAsTop(), r1->GetMaxAsBottom(), r1->GetMaxAsShear(),
                   std::max(r1->GetBuckleZAsLeft(), r1->GetBuckleZAsRight())};
    IQOENB4200MR1* top = m.group->GetOENB4200MR1(0);
    IQOENB4200MR1* bottom = m.group->GetOENB4200MR1B(0);
    p.group1 = {top->GetStatus() == bottom->GetStatus() ? top->GetStatus() : -1, top->GetMaxAsTop(),
                bottom->GetMaxAsBottom(), std::max(top->GetMaxAsShear(), bottom->GetMaxAsShear()),
                std::max({top->GetBuckleZAsLeft(), top->GetBuckleZAsRight(), bottom->GetBuckleZAsLeft(),
                          bottom->GetBuckleZAsRight()})};
    IQOENB4200MR2* r2 = m.lc->GetOENB4200MR2(0);
    p.loadCase2 = {r2->GetStatus(), r2->GetMaxAsTop(), r2->GetMaxAsBottom(), r2->GetMaxAsShear(),
                   std::max(r2->GetBuckleAsLeft(), r2->GetBuckleAsRight())};
    IQOENB4200MR2* top2 = m.group->GetOENB4200MR2(0);
    p.group2 = {top2->GetStatus(), top2->GetMaxAsTop(), top2->GetMaxAsBottom(), top2->GetMaxAsShear(),
                std::max(top2->GetBuckleAsLeft(), top2->GetBuckleAsRight())};
    return p;
}

void ExpectGoverning(const SGoverning& actual, const SGoverning& expected, const char* run)
{
    SCOPED_TRACE(run);
    EXPECT_EQ(actual.status, expected.status);
    // The pinned values are rounded to 1e-4 cm2.
    EXPECT_NEAR(actual.top, expected.top, 6e-5) << "As top";
    EXPECT_NEAR(actual.bottom, expected.bottom, 6e-5) << "As bottom";
    EXPECT_NEAR(actual.shear, expected.shear, 6e-5) << "stirrups";
    EXPECT_NEAR(actual.bucklingZ, expected.bucklingZ, 6e-5) << "buckling about z";
}

struct SEverydayRow
{
    SEverydayMember member;
    SPinned expected;
};

const double kPi = std::numbers::pi;
} // namespace

TEST(OENB4200EverydayMembers, AreDesignedAsBeforeInBothOrdersLoadCaseAndGroup)
{
    // Statuses: 0 designed, 8 (R1) / 9 (R2) maximum reinforcement exceeded,
    // 9 (R1) section too small for the shear, 10 (R1) / 11 (R2) too slender.
    const std::vector<SEverydayRow> rows = {
        {{"rectangle, tension", kRectangle, 0.0, 5.0, 500.0, 0.0, 0.0},
         {{0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0}}},
        {{"rectangle, compression", kRectangle, 0.0, 3.0, -3500.0, 0.0, 0.0},
         {{0, 8.7599, 8.7599, 2.7286, 0.0},
          {0, 8.7599, 8.7599, 2.7286, 0.0},
          {0, 5.4886, 5.4886, 2.7286, 0.0},
          {0, 5.4886, 5.4886, 2.7286, 0.0}}},
        {{"rectangle, bending", kRectangle, 0.0, 6.0, 0.0, 40.0, 0.0},
         {{0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 2.5200, 7.2367, 3.0413, 0.0}}},
        {{"rectangle, hogging", kRectangle, 0.0, 6.0, 0.0, -40.0, 0.0},
         {{0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 2.5200, 3.0413, 0.0}}},
        {{"rectangle turned, bending", kRectangle, kPi, 6.0, 0.0, 40.0, 0.0},
         {{0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 2.5200, 7.2367, 3.0413, 0.0}}},
        {{"rectangle, tension with a little bending", kRectangle, 0.0, 5.0, 400.0, 10.0, 0.0},
         {{0, 4.1818, 5.4886, 2.7286, 0.0},
          {0, 4.1818, 5.4886, 2.7286, 0.0},
          {0, 4.1818, 5.4803, 2.7286, 0.0},
          {0, 4.1818, 5.4803, 2.7286, 0.0}}},
        {{"rectangle, compression with bending", kRectangle, 0.0, 5.0, -1000.0, 80.0, 0.0},
         {{0, 2.5200, 3.8731, 5.0689, 0.0},
          {0, 2.5200, 3.8731, 5.0689, 0.0},
          {0, 2.5200, 2.5200, 5.1351, 0.0},
          {0, 2.5200, 2.5200, 5.1351, 0.0}}},
        {{"rectangle, slender column", kRectangle, 0.0, 8.0, -1200.0, 5.0, 1.0},
         {{0, 2.5200, 2.5200, 2.7286, 8.0400},
          {0, 2.5200, 2.5200, 2.7286, 8.0400},
          {0, 2.5200, 2.5200, 2.7286, 8.0400},
          {0, 2.5200, 2.5200, 2.7286, 8.0400}}},
        {{"rectangle, bending beyond the largest reinforcement", kRectangle, 0.0, 12.0, 0.0, 110.0, 0.0},
         {{8, 18.5178, 51.7023, 16.7273, 0.0},
          {8, 18.5178, 51.7023, 16.7273, 0.0},
          {9, 18.5178, 51.7023, 16.7273, 0.0},
          {9, 18.5178, 51.7023, 16.7273, 0.0}}},
        {{"rectangle, column too slender", kRectangle, 0.0, 16.0, -500.0, 2.0, 1.0},
         {{10, 2.5200, 4.5114, 2.7286, 0.0},
          {10, 2.5200, 4.5114, 2.7286, 0.0},
          {11, 2.5200, 2.5200, 2.7286, 0.0},
          {11, 2.5200, 2.5200, 2.7286, 0.0}}},
        {{"rectangle, shear below the strut resistance", kRectangle, 0.0, 1.0, 0.0, 1400.0, 0.0},
         {{0, 0.0, 7.0251, 17.7410, 0.0},
          {0, 0.0, 7.0251, 17.7410, 0.0},
          {0, 0.0, 7.0251, 17.7410, 0.0},
          {0, 2.5200, 7.0251, 17.7410, 0.0}}},
        {{"rectangle, shear near the strut resistance", kRectangle, 0.0, 1.0, 0.0, 1600.0, 0.0},
         {{0, 0.0, 8.0921, 27.5554, 0.0},
          {0, 0.0, 8.0921, 27.5554, 0.0},
          {0, 0.0, 8.0921, 27.5554, 0.0},
          {0, 2.5200, 8.0921, 27.5554, 0.0}}},
        {{"rectangle, shear beyond the strut resistance", kRectangle, 0.0, 1.0, 0.0, 1800.0, 0.0},
         {{9, 0.0, 9.1814, 15.2066, 0.0},
          {9, 0.0, 9.1814, 15.2066, 0.0},
          {0, 0.0, 9.1814, 38.0165, 0.0},
          {0, 2.5200, 9.1814, 38.0165, 0.0}}},
        {{"T, tension", kT, 0.0, 5.0, 500.0, 0.0, 0.0},
         {{0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0},
          {0, 5.2273, 5.2273, 2.7286, 0.0}}},
        {{"T, compression", kT, 0.0, 3.0, -4500.0, 0.0, 0.0},
         {{0, 7.0568, 7.0568, 2.7286, 0.0},
          {0, 7.0568, 7.0568, 2.7286, 0.0},
          {0, 7.0568, 7.0568, 2.7286, 0.0},
          {0, 7.0568, 7.0568, 2.7286, 0.0}}},
        {{"T, bending", kT, 0.0, 6.0, 0.0, 60.0, 0.0},
         {{0, 0.0, 10.6133, 4.5620, 0.0},
          {0, 0.0, 10.6133, 4.5620, 0.0},
          {0, 0.0, 10.6133, 4.5620, 0.0},
          {0, 3.0759, 10.6133, 4.5620, 0.0}}},
        {{"T, hogging", kT, 0.0, 6.0, 0.0, -40.0, 0.0},
         {{0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 0.0, 3.0413, 0.0},
          {0, 7.2367, 3.0759, 3.0413, 0.0}}},
        {{"T turned, bending", kT, kPi, 6.0, 0.0, 40.0, 0.0},
         {{0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 0.0, 7.2367, 3.0413, 0.0},
          {0, 4.0641, 7.2367, 3.0413, 0.0}}},
        {{"T turned, hogging", kT, kPi, 6.0, 0.0, -60.0, 0.0},
         {{0, 10.6133, 0.0, 4.5620, 0.0},
          {0, 10.6133, 0.0, 4.5620, 0.0},
          {0, 10.6133, 0.0, 4.5620, 0.0},
          {0, 10.6133, 4.0641, 4.5620, 0.0}}},
        {{"T, tension with a little bending", kT, 0.0, 5.0, 400.0, 10.0, 0.0},
         {{0, 0.0, 4.4625, 2.7286, 0.0},
          {0, 0.0, 4.4625, 2.7286, 0.0},
          {0, 0.0, 4.4625, 2.7286, 0.0},
          {0, 4.4625, 4.4625, 2.7286, 0.0}}},
        {{"T, compression with bending", kT, 0.0, 5.0, -1000.0, 100.0, 0.0},
         {{0, 3.0759, 5.3989, 6.3361, 0.0},
          {0, 3.0759, 5.3989, 6.3361, 0.0},
          {0, 0.0, 4.9913, 6.3902, 0.0},
          {0, 3.5700, 4.9913, 6.3902, 0.0}}},
        {{"T, slender column", kT, 0.0, 10.0, -3000.0, 10.0, 0.0},
         {{0, 4.7045, 4.7045, 2.7286, 0.0},
          {0, 4.7045, 4.7045, 2.7286, 0.0},
          {0, 4.7045, 4.7045, 2.7286, 0.0},
          {0, 4.7045, 4.7045, 2.7286, 0.0}}},
        {{"T, shear near the strut resistance", kT, 0.0, 1.0, 0.0, 1600.0, 0.0},
         {{0, 0.0, 7.8107, 27.5554, 0.0},
          {0, 0.0, 7.8107, 27.5554, 0.0},
          {0, 0.0, 7.8107, 27.5554, 0.0},
          {0, 3.0759, 7.8107, 27.5554, 0.0}}},
        {{"T, shear beyond the strut resistance", kT, 0.0, 1.0, 0.0, 1800.0, 0.0},
         {{9, 0.0, 8.8072, 15.2066, 0.0},
          {9, 0.0, 8.8072, 15.2066, 0.0},
          {0, 0.0, 8.8072, 38.0165, 0.0},
          {0, 3.0759, 8.8072, 38.0165, 0.0}}},
        {{"circle, tension", kCircle, 0.0, 5.0, 400.0, 0.0, 0.0},
         {{0, 0.0, 8.3636, 4.0303, 0.0},
          {0, 0.0, 8.3636, 4.0303, 0.0},
          {0, 0.0, 8.3636, 4.0303, 0.0},
          {0, 0.0, 8.3636, 4.0303, 0.0}}},
        {{"circle, compression", kCircle, 0.0, 3.0, -3500.0, 0.0, 1.0},
         {{0, 0.0, 16.4122, 4.0303, 16.4122},
          {0, 0.0, 16.4122, 4.0303, 16.4122},
          {0, 0.0, 10.9773, 4.0303, 16.4122},
          {0, 0.0, 10.9773, 4.0303, 16.4122}}},
        {{"circle, bending", kCircle, 0.0, 6.0, 0.0, 30.0, 0.0},
         {{0, 0.0, 14.8776, 4.0303, 0.0},
          {0, 0.0, 14.8776, 4.0303, 0.0},
          {0, 0.0, 14.8776, 4.0303, 0.0},
          {0, 0.0, 14.8776, 4.0303, 0.0}}},
        {{"circle, tension with a little bending", kCircle, 0.0, 5.0, 300.0, 8.0, 0.0},
         {{0, 0.0, 8.6687, 4.0303, 0.0},
          {0, 0.0, 8.6687, 4.0303, 0.0},
          {0, 0.0, 8.6480, 4.0303, 0.0},
          {0, 0.0, 8.6480, 4.0303, 0.0}}},
        {{"circle, compression with bending", kCircle, 0.0, 5.0, -1500.0, 80.0, 0.0},
         {{0, 0.0, 27.3207, 7.0918, 0.0},
          {0, 0.0, 27.3207, 7.0918, 0.0},
          {0, 0.0, 13.2296, 7.3428, 0.0},
          {0, 0.0, 13.2296, 7.3428, 0.0}}},
        {{"circle, slender column", kCircle, 0.0, 8.0, -2500.0, 5.0, 1.0},
         {{0, 0.0, 25.8224, 4.0303, 14.1529},
          {0, 0.0, 25.8224, 4.0303, 14.1529},
          {0, 0.0, 7.8409, 4.0303, 14.1529},
          {0, 0.0, 7.8409, 4.0303, 14.1529}}},
        {{"circle, shear near the strut resistance", kCircle, 0.0, 1.0, 0.0, 1650.0, 0.0},
         {{0, 0.0, 24.2961, 36.1397, 0.0},
          {0, 0.0, 24.2961, 36.1397, 0.0},
          {0, 0.0, 24.2961, 36.1397, 0.0},
          {0, 0.0, 24.2961, 36.1397, 0.0}}},
        {{"circle, shear beyond the strut resistance", kCircle, 0.0, 1.0, 0.0, 1900.0, 0.0},
         {{9, 0.0, 28.6644, 22.4573, 0.0},
          {9, 0.0, 28.6644, 22.4573, 0.0},
          {0, 0.0, 28.6644, 56.1434, 0.0},
          {0, 0.0, 28.6644, 56.1434, 0.0}}},
    };
    for (const SEverydayRow& row : rows)
    {
        SCOPED_TRACE(row.member.name);
        const SPinned actual = Observe(row.member);
        ExpectGoverning(actual.loadCase1, row.expected.loadCase1, "load case, first order");
        ExpectGoverning(actual.group1, row.expected.group1, "group, first order");
        ExpectGoverning(actual.loadCase2, row.expected.loadCase2, "load case, second order");
        ExpectGoverning(actual.group2, row.expected.group2, "group, second order");
    }
}

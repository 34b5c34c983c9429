// A fixed-base portal frame of IPE 300 under a horizontal load H at its left
// eaves and a vertical load V at mid-span, run by plastic hinges to collapse
// and compared with the three mechanisms worked out by hand (span L, height
// h): the beam mechanism (8 Mpl / (V L)), the sway mechanism (4 Mpl / (H h))
// and the combined one (6 Mpl / (H h + V L / 2)). The corners are joints of two
// members at right angles, where one hinge releases the joint.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad1.h"
#include "calc/CalcUltimateLoad2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// IPE 300 (EN 10365) in S235 to DIN 18800.
constexpr double kH = 0.300, kB = 0.150, kTw = 0.0071, kTf = 0.0107, kR = 0.015;
constexpr double kA = 53.8e-4, kIy = 8356e-8, kIz = 603.8e-8, kHRed = 0.2486;
constexpr double kFy = 240000.0, kE = 2.1e8;

enum class Mechanism
{
    Beam,
    Sway,
    Combined
};

const char* Name(Mechanism m)
{
    switch (m)
    {
    case Mechanism::Beam:
        return "beam";
    case Mechanism::Sway:
        return "sway";
    case Mechanism::Combined:
        return "combined";
    }
    return "";
}

// Nodes: 0 left foot, 1 left eaves, 2 mid-span, 3 right eaves, 4 right foot
// (z downwards). Members: left column 0-1, beam halves 1-2 and 2-3, right
// column 4-3; the leeward corner 3 is the end of a beam half and of a column.
struct Portal
{
    CFirstOrderAnalyses analyses;
    CSystem sys{CString("Portal")};
    CCrossSection* section = nullptr;
    CLoadCase* lc = nullptr;

    Portal(double span, double height, double horizontal, double vertical, int parts = 8)
    {
        sys.SetAnalyses(&analyses);
        section = new CCrossSection(&sys, 0, kA, kIy, "IPE", "300", CS_KIND_I, 0.0);
        section->SetIz(kIz);
        section->SetH(kH);
        section->SetB(kB);
        section->SetTw(kTw);
        section->SetTf(kTf);
        section->SetR(kR);
        section->SetHRed(kHRed);
        section->SetAvz(25.68e-4);
        section->SetIT(20.12e-8);
        section->SetIw(125900e-12);
        section->SetWplY(628.4e-6);
        section->SetWplZ(125.2e-6);
        sys.AddCrossSection(section);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", kE, 8.1e7, 1.2e-5, 78.5);
        steel->SetFy(kFy);
        sys.AddMaterial(steel);
        const double x[5] = {0.0, 0.0, span / 2.0, span, span};
        const double z[5] = {0.0, -height, -height, -height, 0.0};
        for (int i = 0; i < 5; ++i)
            sys.AddNode(new CNode(&sys, i, CString(std::to_string(i + 1).c_str()), x[i], z[i]));
        const int ends[4][2] = {{0, 1}, {1, 2}, {2, 3}, {4, 3}};
        for (int i = 0; i < 4; ++i)
            sys.AddMember(new CMember(&sys, i, CString(std::to_string(i + 1).c_str()),
                                      sys.GetNodeAt(ends[i][0]), sys.GetNodeAt(ends[i][1]), section, section,
                                      steel, parts, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 0, "A", sys.GetNodeAt(0), 1, 1, 1, 0, 0, 0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "B", sys.GetNodeAt(4), 1, 1, 1, 0, 0, 0, 0.0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
        g->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "H", sys.GetNodeAt(1), horizontal, 0.0, 0.0));
        lc->AddConNL(new CConNL(lc, 1, "V", sys.GetNodeAt(2), 0.0, vertical, 0.0));
    }

    // The plastic moment of the section from the structure's own section
    // data: Mpl = (2 - Aw/A) / 4 h_f A fy.
    double Mpl() const
    {
        const double a = section->GetA();
        return (2.0 - section->GetWebArea() / a) / 4.0 * section->GetFlangeDistance() * a * kFy;
    }
};

struct Frame
{
    const char* what;
    double span, height, horizontal, vertical;
    Mechanism governs;
};

struct Hand
{
    double factor;
    Mechanism mechanism;
    unsigned hinges;
};

Hand Collapse(const Frame& f, double mpl)
{
    const double beam = 8.0 * mpl / (f.vertical * f.span);
    const double sway = 4.0 * mpl / (f.horizontal * f.height);
    const double combined = 6.0 * mpl / (f.horizontal * f.height + f.vertical * f.span / 2.0);
    if (beam <= sway && beam <= combined)
        return {beam, Mechanism::Beam, 3u};
    if (sway <= combined)
        return {sway, Mechanism::Sway, 4u};
    return {combined, Mechanism::Combined, 4u};
}

// Proportions chosen so that each mechanism governs by a clear margin and
// the normal force stays below a tenth of the plastic normal force and the
// shear below a third of the plastic shear force, where the bilinear
// interactions keep the full plastic moment.
const Frame kFrames[] = {
    {"long span, light wind", 12.0, 4.0, 10.0, 100.0, Mechanism::Beam},
    {"tall bay, strong wind", 10.0, 5.0, 60.0, 10.0, Mechanism::Sway},
    {"wind and span load", 12.0, 4.0, 60.0, 50.0, Mechanism::Combined},
    {"square bay", 8.0, 8.0, 25.0, 60.0, Mechanism::Combined},
};

struct Case
{
    Frame frame;
    int interaction;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.frame.what << ", interaction " << c.interaction;
}

// The bilinear interactions (2, 3) give the full plastic moment while the
// normal force stays below 0.1 Npl and the shear below 0.33 Vpl; the
// nonlinear ones reduce it a little for the normal force that these frames
// carry (interaction 0 for their shear too), by at most about 1.5 %.
double Tolerance(int interaction)
{
    return interaction >= 2 ? 0.002 : 0.015;
}

CUL_Prop Options(int interaction)
{
    CUL_Prop o = ul::PlasticOptions();
    o.SetInteraction(interaction);
    o.SetMaxIterSecondOrder(200);
    return o;
}

class PortalCollapse : public ::testing::TestWithParam<Case>
{
};
} // namespace

TEST_P(PortalCollapse, FirstOrderReachesTheLowestMechanism)
{
    const Case& c = GetParam();
    Portal p(c.frame.span, c.frame.height, c.frame.horizontal, c.frame.vertical);
    const Hand hand = Collapse(c.frame, p.Mpl());
    ASSERT_EQ(hand.mechanism, c.frame.governs) << Name(hand.mechanism);
    const IQUltimateLoadR1& r = *p.lc->GetULR1(Options(c.interaction));
    EXPECT_EQ(r.GetState(), 10);
    ASSERT_GE(r.GetSystemULCount(), 2u);
    const IQSystemULR1& last = *r.GetSystemUL(static_cast<int>(r.GetSystemULCount()) - 1);
    const double tol = Tolerance(c.interaction);
    EXPECT_LE(last.GetLoadFactor(), hand.factor * 1.002) << Name(hand.mechanism);
    EXPECT_GE(last.GetLoadFactor(), hand.factor * (1.0 - tol)) << Name(hand.mechanism);
    EXPECT_EQ(last.GetSystem()->GetMomentPlasticHingeCount(), hand.hinges) << Name(hand.mechanism);
}

// The second order lowers the collapse load by the sway of the frame under
// its normal forces. These frames are stiff (their columns carry a few per
// cent of their buckling load), so the factor lies at or a little below the
// first-order one: at most 5 % below the mechanism worked out by hand.
TEST_P(PortalCollapse, SecondOrderLiesAtOrJustBelowTheFirstOrder)
{
    const Case& c = GetParam();
    Portal p(c.frame.span, c.frame.height, c.frame.horizontal, c.frame.vertical);
    const Hand hand = Collapse(c.frame, p.Mpl());
    const CUL_Prop o = Options(c.interaction);
    const IQUltimateLoadR1& r1 = *p.lc->GetULR1(o);
    ASSERT_EQ(r1.GetState(), 10);
    const double first = r1.GetSystemUL(static_cast<int>(r1.GetSystemULCount()) - 1)->GetLoadFactor();
    const IQUltimateLoadR2& r2 = *p.lc->GetULR2(o);
    EXPECT_EQ(r2.GetState(), 10);
    ASSERT_GE(r2.GetSystemULCount(), 2u);
    const IQSystemULR2& last = *r2.GetSystemUL(static_cast<int>(r2.GetSystemULCount()) - 1);
    EXPECT_LE(last.GetLoadFactor(), first * 1.002) << Name(hand.mechanism);
    EXPECT_GE(last.GetLoadFactor(), hand.factor * 0.95 * (1.0 - Tolerance(c.interaction)))
        << Name(hand.mechanism);
    EXPECT_EQ(last.GetSystem()->GetMomentPlasticHingeCount(), hand.hinges) << Name(hand.mechanism);
}

INSTANTIATE_TEST_SUITE_P(Frames, PortalCollapse,
                         ::testing::ValuesIn(
                             []
                             {
                                 std::vector<Case> cases;
                                 for (const Frame& f : kFrames)
                                     for (int interaction :
                                          {CUL_Prop::INTERACTION_MNV, CUL_Prop::INTERACTION_MN,
                                           CUL_Prop::INTERACTION_TABLE_MNV, CUL_Prop::INTERACTION_TABLE_MN})
                                         cases.push_back({f, interaction});
                                 return cases;
                             }()));

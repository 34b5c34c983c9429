// T sections of the shipped catalogue, cut from IPE and HE-B sections through
// the middle of the web, against hand formulas built from the parent's
// dimensions (upper half: height H = h/2, flange b x tf, web tw, two root
// fillets of radius r under the flange).
//
// Each root fillet is the spandrel between an r x r square and a quarter
// circle: area (1 - pi/4) r^2, centroid c = r (10 - 3 pi) / (12 - 3 pi) from
// each straight side, second moment about a straight side r^4 (1 - 5 pi/16).
// With these the hand values are exact, so they are compared to 1e-9: the
// generator integrates the outline with Gauss quadrature that is exact to the
// last digits of a double. Only the torsion constant is an approximation
// (strips plus a junction term) and is compared to half the parent's within 1 %.

#include "DbTestUtil.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using dbtest::DatabaseTest;

namespace
{
class TSectionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_db.OpenDatabase(TRABECON_DEFAULT_DB);
    }
    CTkDatabase m_db;
};

struct SCase
{
    const char* tClass;
    const char* parentClass;
    const char* name;
    double h, b, tw, tf, r; // parent's dimensions in mm (EN 10365)
};

const SCase kCases[] = {
    {"IPET", "IPE", " 300", 300, 150, 7.1, 10.7, 15},
    {"HEBT", "HE-B", " 300", 300, 300, 11, 19, 27},
    {"IPET", "IPE", " 600", 600, 220, 12, 19, 24},
    {"HEBT", "HE-B", " 100", 100, 100, 6, 10, 12},
};

constexpr double kExact = 1e-9;   // relative, exact closed forms
constexpr double kTorsion = 0.01; // relative, strip formulas

// Values of the T in mm units from the hand formulas; heights measured up
// from the cut face.
struct SHand
{
    double A, zc, Iy, Wy, WplY;
};

SHand HandValues(const SCase& c)
{
    const double pi = std::numbers::pi;
    const double H = c.h / 2, b = c.b, tw = c.tw, tf = c.tf, r = c.r;
    const double Af = b * tf, zf = H - tf / 2;           // flange
    const double Aw = tw * (H - tf), zw = (H - tf) / 2;  // web up to the flange
    const double Ar = 2 * (1 - pi / 4) * r * r;          // both fillets
    const double cr = r * (10 - 3 * pi) / (12 - 3 * pi); // fillet centroid below the flange
    const double zr = H - tf - cr;
    const double IrEdge = 2 * std::pow(r, 4) * (1 - 5 * pi / 16); // both, about the flange's underside

    SHand v{};
    v.A = Af + Aw + Ar;
    v.zc = (Af * zf + Aw * zw + Ar * zr) / v.A;
    // Parallel-axis theorem: plain flange and web, then the fillets moved
    // from the flange's underside to their centroid and on to the section's.
    const double IrOwn = IrEdge - Ar * cr * cr;
    v.Iy = b * tf * tf * tf / 12 + Af * (zf - v.zc) * (zf - v.zc) + tw * std::pow(H - tf, 3) / 12 +
           Aw * (zw - v.zc) * (zw - v.zc) + IrOwn + Ar * (zr - v.zc) * (zr - v.zc);
    v.Wy = v.Iy / std::max(v.zc, H - v.zc);
    // The flange holds more than half the area in all cases, so the axis that
    // halves the area lies in the flange, a below its top face.
    const double a = v.A / 2 / b;
    EXPECT_LT(a, tf) << c.tClass << c.name;
    const double below = tf - a; // flange part under the axis
    v.WplY = b * a * a / 2 + b * below * below / 2 + Aw * (below + (H - tf) / 2) + Ar * (below + cr);
    return v;
}
} // namespace

TEST_F(TSectionTest, HalvesOfTheParentMatchHandFormulas)
{
    for (const SCase& c : kCases)
    {
        SCOPED_TRACE(std::string(c.tClass) + c.name);
        const int t = m_db.FindProfile(c.tClass, c.name);
        const int parent = m_db.FindProfile(c.parentClass, c.name);
        EXPECT_EQ(m_db.GetProfileType(t), 2);
        auto value = [&](int id, const char* property) { return m_db.GetProfileValue(id, property); };
        auto near = [](const char* property, double actual, double expected, double tolerance)
        { EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << property; };

        // The cut through the web's middle halves every value that is
        // symmetric about it.
        near("A", value(t, "A"), value(parent, "A") / 2, kExact);
        near("Iz", value(t, "Iz"), value(parent, "Iz") / 2, kExact);
        near("Wpl_z", value(t, "Wpl_z"), value(parent, "Wpl_z") / 2, kExact);
        near("Wz", value(t, "Wz"), value(parent, "Wz") / 2, kExact);
        near("Avz", value(t, "Avz"), value(parent, "Avz") / 2, kExact);
        near("IT", value(t, "IT"), value(parent, "IT") / 2, kTorsion);

        const SHand hand = HandValues(c);
        near("A", value(t, "A"), hand.A / 1e2, kExact);
        near("ys", value(t, "ys"), (hand.zc - c.h / 4) / 10, kExact); // above mid-height, cm
        near("Iy", value(t, "Iy"), hand.Iy / 1e4, kExact);
        near("Wy", value(t, "Wy"), hand.Wy / 1e3, kExact);
        near("Wpl_y", value(t, "Wpl_y"), hand.WplY / 1e3, kExact);

        // Radii of gyration about the principal axes, which are y and z.
        const double iy = std::sqrt(hand.Iy / hand.A) / 10, iz = std::sqrt(value(t, "Iz") / value(t, "A"));
        near("iur", value(t, "iur"), std::max(iy, iz), kExact);
        near("ivr", value(t, "ivr"), std::min(iy, iz), kExact);
        EXPECT_GT(value(t, "Iwx10-3"), 0);
        EXPECT_LT(value(t, "Iwx10-3"), value(parent, "Iwx10-3") / 100);

        // Dimensions under the T section's own value names.
        EXPECT_DOUBLE_EQ(value(t, "h"), c.h / 2);
        EXPECT_DOUBLE_EQ(value(t, "b"), c.b);
        EXPECT_DOUBLE_EQ(value(t, "ho"), c.tf);
        EXPECT_DOUBLE_EQ(value(t, "bu"), c.tw);
        EXPECT_DOUBLE_EQ(value(t, "r"), c.r);
        EXPECT_DOUBLE_EQ(value(t, "hu"), c.h / 2 - c.tf - c.r);
        for (const char* iOnly : {"tf", "tw", "d"})
            EXPECT_EQ(CodeOf([&] { value(t, iOnly); }), 5) << iOnly;
    }
}

TEST_F(TSectionTest, EveryParentSizeHasItsHalf)
{
    for (const auto& [tClass, parentClass] : {std::pair{"IPET", "IPE"}, std::pair{"HEBT", "HE-B"}})
    {
        // Collect first: a look-up moves the cursor of the walk.
        std::vector<std::string> parentNames;
        int halves = 0;
        for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile())
        {
            const std::string klasse = m_db.GetProfileClass(0).GetString();
            if (klasse == parentClass)
                parentNames.push_back(m_db.GetProfileName(0).GetString());
            else if (klasse == tClass)
                ++halves;
        }
        EXPECT_GT(parentNames.size(), 10u) << parentClass;
        EXPECT_EQ(halves, static_cast<int>(parentNames.size())) << tClass;
        for (const std::string& name : parentNames)
            EXPECT_EQ(CodeOf([&] { m_db.FindProfile(tClass, name.c_str()); }), -1000) << tClass << name;
    }
}

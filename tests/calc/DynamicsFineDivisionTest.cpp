// Eigenfrequencies of beams and frames whose members are divided into many
// parts. The unit start vectors of the sub-space go to the unknowns of the
// smallest ratio of stiffness to mass, which on short parts are all axial:
// the bending modes must still be found, every one of the lowest, and the
// mode numbers from the Sturm counts must show no gap.

#include "DynamicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace dyn_test;

namespace
{
constexpr double kMass = 0.5;   // t/m on every member
constexpr int kRequested = 5;
// The parts are short enough that the discrete model is within this of the
// continuum.
constexpr double kClosedForm = 1e-3;

// Bending frequency of a beam of span L for the root βL of its frequency
// equation.
double Bending(double betaL, double L)
{
    return betaL * betaL / (L * L) * std::sqrt(EI / kMass) / (2.0 * kPi);
}

// Axial frequencies of a bar of length L: fixed-free (2j - 1)·c/(4L),
// fixed-fixed j·c/(2L), c = sqrt(EA/m).
double AxialFixedFree(int j, double L)
{
    return (2 * j - 1) * std::sqrt(E * A / kMass) / (4.0 * L);
}
double AxialFixedFixed(int j, double L)
{
    return j * std::sqrt(E * A / kMass) / (2.0 * L);
}

// Roots βL of the frequency equations: simply supported kπ, propped
// cantilever tan x = tanh x, cantilever cos x·cosh x = -1.
const double kPropped[] = {3.926602312, 7.068582745, 10.21017612};
const double kCantilever[] = {1.875104069, 4.694091133, 7.854757438, 10.99554073};

// The lowest kRequested of the given frequencies.
std::vector<double> Lowest(std::vector<double> f)
{
    std::sort(f.begin(), f.end());
    f.resize(kRequested);
    return f;
}

// A straight chain of `parts` members from a to b.
void Chain(DynFrame& f, CNode* a, CNode* b, int parts)
{
    CNode* prev = a;
    for (int i = 1; i < parts; ++i)
    {
        CNode* n = f.Node(a->GetX() + (b->GetX() - a->GetX()) * i / parts,
                          a->GetZ() + (b->GetZ() - a->GetZ()) * i / parts);
        f.Member(prev, n);
        prev = n;
    }
    f.Member(prev, b);
}

struct FineCase
{
    const char* name;
    int parts;  // members per span
    std::function<void(DynFrame&, int)> build;
    std::function<std::vector<double>()> expected;
};

// Simply supported, 6 m: bending kπ; axially fixed-free.
void SimpleBeam(DynFrame& f, int parts)
{
    CNode* a = f.Node(0, 0);
    CNode* b = f.Node(6.0, 0);
    Chain(f, a, b, parts);
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
}
std::vector<double> SimpleBeamFrequencies()
{
    return Lowest({Bending(kPi, 6), Bending(2 * kPi, 6), Bending(3 * kPi, 6), Bending(4 * kPi, 6),
                   Bending(5 * kPi, 6), AxialFixedFree(1, 6), AxialFixedFree(2, 6)});
}

// Two spans of 6 m, pinned - roller - roller: the antisymmetric modes are
// those of one simply supported span, the symmetric ones those of a propped
// cantilever; axially a fixed-free bar of 12 m.
void TwoSpanBeam(DynFrame& f, int parts)
{
    CNode* a = f.Node(0, 0);
    CNode* b = f.Node(6.0, 0);
    CNode* c = f.Node(12.0, 0);
    Chain(f, a, b, parts);
    Chain(f, b, c, parts);
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    f.Support(c, 0, 1, 0);
}
std::vector<double> TwoSpanFrequencies()
{
    return Lowest({Bending(kPi, 6), Bending(2 * kPi, 6), Bending(3 * kPi, 6), Bending(kPropped[0], 6),
                   Bending(kPropped[1], 6), Bending(kPropped[2], 6), AxialFixedFree(1, 12),
                   AxialFixedFree(2, 12)});
}

// Two members of 6 m at a right angle, pinned at their far ends, the corner
// held against translation: bending as the two-span beam, axially two
// fixed-fixed bars.
void CornerFrame(DynFrame& f, int parts)
{
    CNode* a = f.Node(0, 0);
    CNode* corner = f.Node(6.0, 0);
    CNode* c = f.Node(6.0, -6.0);
    Chain(f, a, corner, parts);
    Chain(f, corner, c, parts);
    f.Support(a, 1, 1, 0);
    f.Support(corner, 1, 1, 0);
    f.Support(c, 1, 1, 0);
}
std::vector<double> CornerFrameFrequencies()
{
    return Lowest({Bending(kPi, 6), Bending(2 * kPi, 6), Bending(3 * kPi, 6), Bending(kPropped[0], 6),
                   Bending(kPropped[1], 6), Bending(kPropped[2], 6), AxialFixedFixed(1, 6)});
}

// A cantilever of 4 m: its bending roots; axially fixed-free.
void Cantilever(DynFrame& f, int parts)
{
    CNode* a = f.Node(0, 0);
    CNode* b = f.Node(4.0, 0);
    Chain(f, a, b, parts);
    f.Support(a, 1, 1, 1);
}
std::vector<double> CantileverFrequencies()
{
    return Lowest({Bending(kCantilever[0], 4), Bending(kCantilever[1], 4), Bending(kCantilever[2], 4),
                   Bending(kCantilever[3], 4), AxialFixedFree(1, 4), AxialFixedFree(2, 4)});
}

const FineCase kFineCases[] = {
    {"SimpleBeam64", 64, SimpleBeam, SimpleBeamFrequencies},
    {"TwoSpanBeam16", 16, TwoSpanBeam, TwoSpanFrequencies},
    {"TwoSpanBeam32", 32, TwoSpanBeam, TwoSpanFrequencies},
    {"TwoSpanBeam64", 64, TwoSpanBeam, TwoSpanFrequencies},
    {"CornerFrame64", 64, CornerFrame, CornerFrameFrequencies},
    {"Cantilever64", 64, Cantilever, CantileverFrequencies},
};

class FinelyDivided : public ::testing::TestWithParam<FineCase>
{
};

// The frequencies found, in order, with their mode numbers and
// multiplicities.
void ExpectLowest(const IQLoadCaseRDyn& r, const std::vector<double>& expected, double rel)
{
    ASSERT_EQ(r.GetStatus(), TK_DYN_VALID);
    EXPECT_GT(r.GetAccuracy(), 0.0);
    ASSERT_EQ(r.GetEigenValueCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const IQEigenValueRDyn* ev = r.GetEigenValueRDyn(static_cast<int>(i));
        EXPECT_NEAR(ev->GetFrequency(), expected[i], rel * expected[i]) << "mode " << i;
        EXPECT_EQ(ev->GetModeNumber(), static_cast<int>(i));
        EXPECT_EQ(ev->GetMultiplicity(), 1);
    }
}
}  // namespace

TEST_P(FinelyDivided, FindsEveryOneOfTheLowestFrequencies)
{
    const FineCase& c = GetParam();
    DynFrame f;
    c.build(f, c.parts);
    f.MassOnAllMembers(kMass);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(kRequested);
    ExpectLowest(f.Dyn(), c.expected(), kClosedForm);
}

INSTANTIATE_TEST_SUITE_P(BeamsAndFrames, FinelyDivided, ::testing::ValuesIn(kFineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dynamics, PortalFrameDividedFinelyHasTheFrequenciesOfACoarseDivision)
{
    // A fixed-base portal has no closed form; divided into 8 parts per
    // member (whose unit start vectors reach every kind of mode) it gives
    // the frequencies that 64 parts per member must give too.
    auto run = [](int parts) {
        DynFrame f;
        CNode* a = f.Node(0, 0);
        CNode* b = f.Node(0, -4.0);
        CNode* c = f.Node(6.0, -4.0);
        CNode* d = f.Node(6.0, 0);
        Chain(f, a, b, parts);
        Chain(f, b, c, parts);
        Chain(f, c, d, parts);
        f.Support(a, 1, 1, 1);
        f.Support(d, 1, 1, 1);
        f.MassOnAllMembers(kMass);
        f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(kRequested);
        std::vector<double> found;
        const IQLoadCaseRDyn& r = f.Dyn();
        EXPECT_EQ(r.GetStatus(), TK_DYN_VALID) << parts << " parts";
        for (int i = 0; i < r.GetEigenValueCount(); ++i)
        {
            EXPECT_EQ(r.GetEigenValueRDyn(i)->GetModeNumber(), i) << parts << " parts";
            found.push_back(r.GetEigenValueRDyn(i)->GetFrequency());
        }
        return found;
    };
    const std::vector<double> coarse = run(8);
    ASSERT_EQ(coarse.size(), static_cast<std::size_t>(kRequested));
    const std::vector<double> fine = run(64);
    ASSERT_EQ(fine.size(), coarse.size());
    // Eight cubic parts per member are within 0.1 % of the converged values.
    for (std::size_t i = 0; i < coarse.size(); ++i)
        EXPECT_NEAR(fine[i], coarse[i], 1e-3 * coarse[i]) << "mode " << i;
}

TEST(Dynamics, FrequenciesWithinOnePercentCountAsOneAndLeaveNoGap)
{
    // Two separate simply supported beams whose masses differ by 0.5 %:
    // each frequency of one lies within 1 % of the other's. The selection
    // takes each pair once, so the mode numbers go up by two, and the
    // lowest are still all there.
    const double L = 6.0;
    DynFrame f(1.0);
    for (double z : {0.0, 3.0})
    {
        CNode* a = f.Node(0, z);
        CNode* b = f.Node(L, z);
        Chain(f, a, b, 8);
        f.Support(a, 1, 1, 0);
        f.Support(b, 0, 1, 0);
    }
    const std::size_t half = f.members.size() / 2;
    for (std::size_t i = 0; i < f.members.size(); ++i)
        f.lc->AddMassML(new CMassML(f.lc, f.lc->GetMassMLCount(), "m", f.members[i], i < half ? kMass : 1.005 * kMass));
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(3);
    const IQLoadCaseRDyn& r = f.Dyn();
    ASSERT_EQ(r.GetStatus(), TK_DYN_VALID);
    ASSERT_EQ(r.GetEigenValueCount(), 3);
    for (int k = 0; k < 3; ++k)
    {
        const IQEigenValueRDyn* ev = r.GetEigenValueRDyn(k);
        const double heavier = Bending((k + 1) * kPi, L) / std::sqrt(1.005);
        EXPECT_NEAR(ev->GetFrequency(), heavier, 2e-3 * heavier) << "pair " << k;
        EXPECT_EQ(ev->GetModeNumber(), 2 * k);
    }
}

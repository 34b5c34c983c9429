// Whether a member result holds numbers only: a value that is NaN or
// infinite anywhere the designs read (a sample's x, N, Q, M or w, a
// member-wide extreme, an envelope value at a sample or member-wide) makes
// the result unusable, in both orders.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "design/common/FiniteResults.h"
#include "results/MemberR1.h"
#include "results/MemberR2.h"
#include "results/SPMember.h"
#include "results/SPSample.h"

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A member result whose member-wide extreme `spoiled` reads `value`, whatever
// its samples hold: a result that keeps its extremes apart from its samples
// can disagree with them.
template <class Base> class CSpoiledExtremes : public Base
{
public:
    int spoiled = -1;
    double value = 0.0;

    double GetMaxN() const override { return Read(TK_MAX_N, Base::GetMaxN()); }
    double GetMaxQ() const override { return Read(TK_MAX_Q, Base::GetMaxQ()); }
    double GetMaxM() const override { return Read(TK_MAX_M, Base::GetMaxM()); }
    double GetMaxW() const override { return Read(TK_MAX_W, Base::GetMaxW()); }
    double GetMinN() const override { return Read(TK_MIN_N, Base::GetMinN()); }
    double GetMinQ() const override { return Read(TK_MIN_Q, Base::GetMinQ()); }
    double GetMinM() const override { return Read(TK_MIN_M, Base::GetMinM()); }
    double GetMinW() const override { return Read(TK_MIN_W, Base::GetMinW()); }

private:
    double Read(int k, double own) const { return k == spoiled ? value : own; }
};

enum class Where
{
    Nothing,
    X,
    N,
    Q,
    M,
    W,
    Extreme
};

struct SForcesCase
{
    const char* what;
    Where where;
    double value;
    int extreme = -1;
};

// Five samples of a beam-column over 4 m; the middle one takes the case's
// value, or the member-wide extreme does.
template <class Member, class Sample> void Fill(CSpoiledExtremes<Member>& r, const SForcesCase& c)
{
    for (int i = 0; i <= 4; ++i)
    {
        const double x = 1.0 * i;
        auto* s = new Sample(x);
        s->SetN(-50.0);
        s->SetQ(10.0 - 5.0 * x);
        s->SetM(2.5 * x * (4.0 - x));
        s->SetW(0.001 * x * (4.0 - x));
        if (i == 2)
        {
            switch (c.where)
            {
            case Where::X: s->SetX(c.value); break;
            case Where::N: s->SetN(c.value); break;
            case Where::Q: s->SetQ(c.value); break;
            case Where::M: s->SetM(c.value); break;
            case Where::W: s->SetW(c.value); break;
            default: break;
            }
        }
        r.AddSample(s);
    }
    r.FindExtremes();
    if (c.where == Where::Extreme)
    {
        r.spoiled = c.extreme;
        r.value = c.value;
    }
}

const SForcesCase kForcesCases[] = {
    {"clean", Where::Nothing, 0.0},
    {"x NaN", Where::X, kNaN},
    {"N NaN", Where::N, kNaN},
    {"N -inf", Where::N, -kInf},
    {"Q +inf", Where::Q, kInf},
    {"M NaN", Where::M, kNaN},
    {"M -inf", Where::M, -kInf},
    {"w NaN", Where::W, kNaN},
    {"w +inf", Where::W, kInf},
    {"max N NaN", Where::Extreme, kNaN, TK_MAX_N},
    {"min N -inf", Where::Extreme, -kInf, TK_MIN_N},
    {"max Q +inf", Where::Extreme, kInf, TK_MAX_Q},
    {"min Q NaN", Where::Extreme, kNaN, TK_MIN_Q},
    {"max M NaN", Where::Extreme, kNaN, TK_MAX_M},
    {"min M -inf", Where::Extreme, -kInf, TK_MIN_M},
    {"max w +inf", Where::Extreme, kInf, TK_MAX_W},
    {"min w NaN", Where::Extreme, kNaN, TK_MIN_W},
};
} // namespace

TEST(FiniteResults, ALoadCaseResultIsFiniteOnlyWithEveryValueANumber)
{
    for (const SForcesCase& c : kForcesCases)
    {
        const bool finite = c.where == Where::Nothing;
        CSpoiledExtremes<CMemberR1> first;
        Fill<CMemberR1, CSampleR1>(first, c);
        EXPECT_EQ(MemberResultFinite(first), finite) << c.what << ", first order";
        CSpoiledExtremes<CMemberR2> second;
        Fill<CMemberR2, CSampleR2>(second, c);
        EXPECT_EQ(MemberResultFinite(second), finite) << c.what << ", second order";
    }
    // Without samples the extremes read 0: nothing that is not a number.
    CMemberR1 empty;
    empty.FindExtremes();
    EXPECT_TRUE(MemberResultFinite(empty));
}

namespace
{
// An envelope whose member-wide values read `value` in slot `spoiled` (the
// value-vector index of the getter), whatever its samples hold.
template <class Base> class CSpoiledEnvelope : public Base
{
public:
    int spoiled = -1;
    double value = 0.0;

#define TK_SPOILED_GETTER(name, index) \
    double name() const override { return (index) == spoiled ? value : Base::name(); }
    TK_SP_SAMPLE_GETTERS(TK_SPOILED_GETTER)
#undef TK_SPOILED_GETTER
};

// Five envelope samples over 4 m with every value a number; `sample` (if not
// -1) gets `value` in slot `slot` (-1: its x).
template <class Member, class Sample>
void FillEnvelope(CSpoiledEnvelope<Member>& envelope, int sample, int slot, double value)
{
    for (int i = 0; i <= 4; ++i)
    {
        auto* s = new Sample();
        s->SetX(1.0 * i);
        CMatrix<double> v(36, 1);
        for (UINT k = 0; k < 36; ++k)
            v(k, 0) = 0.5 * i + 0.01 * k;
        if (i == sample && slot >= 0)
            v(static_cast<UINT>(slot), 0) = value;
        s->AddValues(v, CLCGroupRef(), 0, 1.0);
        if (i == sample && slot < 0)
            s->SetX(value);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
}

// The envelope of both orders, spoiled as asked, is finite or not.
void ExpectEnvelope(bool finite, const std::string& what, int sample, int slot, double value, int wide = -1)
{
    CSpoiledEnvelope<CSPMemberR1> first;
    FillEnvelope<CSPMemberR1, CSPSampleR1>(first, sample, slot, value);
    CSpoiledEnvelope<CSPMemberR2> second;
    FillEnvelope<CSPMemberR2, CSPSampleR2>(second, sample, slot, value);
    first.spoiled = second.spoiled = wide;
    first.value = second.value = value;
    EXPECT_EQ(MemberResultFinite(first), finite) << what << ", first order";
    EXPECT_EQ(MemberResultFinite(second), finite) << what << ", second order";
}
} // namespace

TEST(FiniteResults, AnEnvelopeIsFiniteOnlyWithEveryValueANumber)
{
    ExpectEnvelope(true, "clean", -1, -1, 0.0);
    ExpectEnvelope(false, "x NaN", 2, -1, kNaN);
    ExpectEnvelope(false, "x +inf", 4, -1, kInf);
    // Every extreme and simultaneous value, forces and deflections alike,
    // at a sample and member-wide.
    for (int slot = 0; slot < 36; ++slot)
    {
        const double value = slot % 2 ? kNaN : -kInf;
        const std::string what = "slot " + std::to_string(slot);
        ExpectEnvelope(false, what + " at a sample", 3, slot, value);
        ExpectEnvelope(false, what + " member-wide", -1, -1, value, slot);
    }
    // Without samples every member-wide value reads 0.
    CSPMemberR1 empty;
    empty.UpdateGoverning();
    EXPECT_TRUE(MemberResultFinite(empty));
}

TEST(FiniteResults, AllFiniteNamesAnyValueThatIsNoNumber)
{
    EXPECT_TRUE(AllFinite({}));
    EXPECT_TRUE(AllFinite({0.0, -1e308, std::numeric_limits<double>::denorm_min()}));
    EXPECT_FALSE(AllFinite({1.0, kNaN}));
    EXPECT_FALSE(AllFinite({kInf, 1.0}));
    EXPECT_FALSE(AllFinite({1.0, -kInf, 2.0}));
}

// A divisor of a utilisation: zero, the signed zero and a negative value fail
// as surely as NaN and infinity; a tiny positive value is still a number.
TEST(FiniteResults, AllPositiveFiniteRefusesWhatNoRatioCanBeTakenOf)
{
    EXPECT_TRUE(AllPositiveFinite({}));
    EXPECT_TRUE(AllPositiveFinite({1e-300, 1.0, 1e300}));
    EXPECT_TRUE(AllPositiveFinite({std::numeric_limits<double>::denorm_min()}));
    EXPECT_FALSE(AllPositiveFinite({1.0, 0.0}));
    EXPECT_FALSE(AllPositiveFinite({-0.0}));
    EXPECT_FALSE(AllPositiveFinite({-1e-310, 1.0}));
    EXPECT_FALSE(AllPositiveFinite({1.0, kNaN}));
    EXPECT_FALSE(AllPositiveFinite({kInf}));
    EXPECT_FALSE(AllPositiveFinite({-kInf}));
}

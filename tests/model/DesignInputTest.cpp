/*
 * Checks the design-input objects of each standard: their defaults, that each setter writes only
 * its own value and renews the stamp exactly once, which bookkeeping flags leave the stamp alone,
 * and how Assign, copying and CopyFrom treat the stamp. Setters and getters are paired in tables
 * of DoubleField entries or member-function pointers, so one loop covers every field and compares
 * it against a default-built reference. One of these objects reports to a CFakeSystem instead, and
 * that test counts notifications. The last tests cover the BS4 result set, which creates member
 * results on demand, and SwapDoubles.
 */
#include "FakeSystem.h"

#include "model/BS4MProp.h"
#include "model/BS4R1.h"
#include "model/EC3MProp.h"
#include "model/EC5MProp.h"
#include "model/OENB4100MProp.h"
#include "model/OENB4200MProp.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The situations that carry EC3 coefficients; SituationsWithoutCoefficients shows that 1, 4, 6, 7
// and -1 read 0 and ignore writes.
const int kSituations[] = {0, 2, 3, 5};

// A setter and the getter that must read back what it stored.
template <class P>
struct DoubleField
{
    // Labels failure messages and also tells the isolation loops which field to skip.
    const char* name;
    // Built from a member-function pointer, so set(p, v) invokes p's setter with v through
    // std::function.
    std::function<void(P&, double)> set;
    std::function<double(const P&)> get;
};

// True when the stamp took exactly the number after `before`, a stamp taken
// just before the call under test.
bool RenewedOnce(const CVTimeStamp& stamp, const CVTimeStamp& before)
{
    // A default-built stamp reads the counter's latest number, so a match means the object took
    // exactly one new number after before was made.
    return stamp.GetNumber() == CVTimeStamp::NextNumber(before.GetNumber());
}

// Adding a scalar EC3 field here brings it into the isolation, scramble and copy checks at once.
std::vector<DoubleField<CEC3MProp>> Ec3ScalarFields()
{
    using P = CEC3MProp;
    return {
        {"camber", &P::SetCamber, &P::GetCamber},
        {"gammaM", &P::SetGammaM, &P::GetGammaM},
        {"alphaY", &P::SetAlphaY, &P::GetAlphaY},
        {"alphaZ", &P::SetAlphaZ, &P::GetAlphaZ},
        {"alphaLT", &P::SetAlphaLT, &P::GetAlphaLT},
        {"transverseMoment", &P::SetTransverseMoment, &P::GetTransverseMoment},
        {"psiZ", &P::SetPsiZ, &P::GetPsiZ},
        {"msZ", &P::SetMsZ, &P::GetMsZ},
        {"loadPoint", &P::SetLoadPoint, &P::GetLoadPoint},
        {"bucklingCoeffY", &P::SetBucklingCoeffY, &P::GetBucklingCoeffY},
        {"bucklingCoeffZ", &P::SetBucklingCoeffZ, &P::GetBucklingCoeffZ},
        {"bucklingCoeffLT", &P::SetBucklingCoeffLT, &P::GetBucklingCoeffLT},
        {"refLengthRatio", &P::SetRefLengthRatio, &P::GetRefLengthRatio},
        {"deflectionLimit", &P::SetDeflectionLimit, &P::GetDeflectionLimit},
        {"auxFactorY", &P::SetAuxFactorY, &P::GetAuxFactorY},
        {"auxFactorZ", &P::SetAuxFactorZ, &P::GetAuxFactorZ},
        {"areaRatio", &P::SetAreaRatio, &P::GetAreaRatio},
    };
}

// Situation coefficients take the situation as their first argument, so they are called as
// (p.*set)(s, v).
struct Ec3SituationField
{
    const char* name;
    void (CEC3MProp::*set)(int, double);
    double (CEC3MProp::*get)(int) const;
};

const Ec3SituationField kEc3SituationFields[] = {
    {"C1", &CEC3MProp::SetC1, &CEC3MProp::GetC1},       {"C2", &CEC3MProp::SetC2, &CEC3MProp::GetC2},
    {"C3", &CEC3MProp::SetC3, &CEC3MProp::GetC3},       {"psi", &CEC3MProp::SetPsi, &CEC3MProp::GetPsi},
    {"Mcr", &CEC3MProp::SetMcr, &CEC3MProp::GetMcr},    {"Cmy", &CEC3MProp::SetCmy, &CEC3MProp::GetCmy},
    {"Cmz", &CEC3MProp::SetCmz, &CEC3MProp::GetCmz},    {"CmLT", &CEC3MProp::SetCmLT, &CEC3MProp::GetCmLT},
};

// Gives every value of an input a distinct non-default value.
void ScrambleEc3(CEC3MProp& p)
{
    // v grows by 1 before each store: camber gets 11, gammaM 12, up to 59 for the last situation
    // slot. No two values match and none equals a default, so a swapped or uncopied field shows
    // up.
    double v = 10.0;
    for (const auto& f : Ec3ScalarFields())
        f.set(p, v += 1.0);
    for (const auto& f : kEc3SituationFields)
        for (int s : kSituations)
            (p.*f.set)(s, v += 1.0);
    // The class goes from its default 1 to 3, and each flag that the Defaults test checks is set
    // against its default.
    p.SetMinSectionClass(3);
    p.SetSectionClassExact(true);
    p.SetLTTorsionallyRestrained(true);
    p.SetMomentCoeffAuto(false);
    p.SetCurveByStandard(false);
    p.SetGammaMFromStandard(false);
    p.SetMzDistributedLoad(true);
    p.SetMzConcentratedLoad(true);
    p.SetRolled(true);
    p.SetHotFinished(true);
    p.SetSlsFromMember(false);
    p.SetBucklingFromMember(false);
    p.SetLoadPointFromMember(false);
    p.SetGammaMFromMember(true);
    p.SetModified(true);
}

// Covers every value ScrambleEc3 sets, IsModified included; callers check the stamp separately.
void ExpectSameEc3(const CEC3MProp& a, const CEC3MProp& b)
{
    for (const auto& f : Ec3ScalarFields())
        EXPECT_EQ(f.get(a), f.get(b)) << f.name;
    for (const auto& f : kEc3SituationFields)
        for (int s : kSituations)
            EXPECT_EQ((a.*f.get)(s), (b.*f.get)(s))
                << f.name << " situation " << s;
    EXPECT_EQ(a.GetMinSectionClass(), b.GetMinSectionClass());
    EXPECT_EQ(a.IsSectionClassExact(), b.IsSectionClassExact());
    EXPECT_EQ(a.IsLTTorsionallyRestrained(), b.IsLTTorsionallyRestrained());
    EXPECT_EQ(a.IsMomentCoeffAuto(), b.IsMomentCoeffAuto());
    EXPECT_EQ(a.IsCurveByStandard(), b.IsCurveByStandard());
    EXPECT_EQ(a.IsGammaMFromStandard(), b.IsGammaMFromStandard());
    EXPECT_EQ(a.IsModified(), b.IsModified());
    EXPECT_EQ(a.IsMzDistributedLoad(), b.IsMzDistributedLoad());
    EXPECT_EQ(a.IsMzConcentratedLoad(), b.IsMzConcentratedLoad());
    EXPECT_EQ(a.IsRolled(), b.IsRolled());
    EXPECT_EQ(a.IsHotFinished(), b.IsHotFinished());
    EXPECT_EQ(a.IsSlsFromMember(), b.IsSlsFromMember());
    EXPECT_EQ(a.IsBucklingFromMember(), b.IsBucklingFromMember());
    EXPECT_EQ(a.IsLoadPointFromMember(), b.IsLoadPointFromMember());
    EXPECT_EQ(a.IsGammaMFromMember(), b.IsGammaMFromMember());
}
} // namespace

TEST(EC3MProp, Defaults)
{
    const CEC3MProp p;
    EXPECT_EQ(p.GetGammaM(), 1.0);
    EXPECT_EQ(p.GetBucklingCoeffY(), 1.0);
    EXPECT_EQ(p.GetBucklingCoeffZ(), 1.0);
    EXPECT_EQ(p.GetBucklingCoeffLT(), 1.0);
    EXPECT_EQ(p.GetDeflectionLimit(), 300.0);
    EXPECT_EQ(p.GetRefLengthRatio(), 1.0);
    EXPECT_EQ(p.GetAreaRatio(), 1.0);
    EXPECT_EQ(p.GetAuxFactorY(), 1.0);
    EXPECT_EQ(p.GetCamber(), 0.0);
    EXPECT_EQ(p.GetMinSectionClass(), 1);
    EXPECT_TRUE(p.IsMomentCoeffAuto());
    EXPECT_TRUE(p.IsCurveByStandard());
    EXPECT_TRUE(p.IsGammaMFromStandard());
    EXPECT_TRUE(p.IsSlsFromMember());
    EXPECT_TRUE(p.IsBucklingFromMember());
    EXPECT_TRUE(p.IsLoadPointFromMember());
    EXPECT_FALSE(p.IsGammaMFromMember());
    EXPECT_FALSE(p.IsModified());
    for (int s : kSituations)
    {
        EXPECT_EQ(p.GetC1(s), 1.1);
        EXPECT_EQ(p.GetC2(s), 1.1);
        EXPECT_EQ(p.GetC3(s), 1.0);
        EXPECT_EQ(p.GetPsi(s), 1.0);
        EXPECT_EQ(p.GetMcr(s), 0.0);
        EXPECT_EQ(p.GetCmy(s), 0.95);
        EXPECT_EQ(p.GetCmz(s), 0.95);
        EXPECT_EQ(p.GetCmLT(s), 0.95);
    }
    // With the default coefficient 1.0 the buckling length equals the given length, 4.0.
    EXPECT_DOUBLE_EQ(CEC3MProp().GetBucklingLengthY(4.0), 4.0);
}

TEST(EC3MProp, SituationsWithoutCoefficients)
{
    CEC3MProp p;
    // Outside kSituations every coefficient reads 0, writes are dropped, and the stamp stays as it
    // was.
    for (int s : {1, 4, 6, 7, -1})
        for (const auto& f : kEc3SituationFields)
            EXPECT_EQ((p.*f.get)(s), 0.0) << f.name << " situation " << s;
    const CVTimeStamp before = p.GetStamp();
    p.SetC1(4, 9.0);
    p.SetCmLT(1, 9.0);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));
    EXPECT_EQ(p.GetC1(4), 0.0);
}

TEST(EC3MProp, EachSetterStoresOnlyItsOwnValueAndRenewsTheStamp)
{
    for (const auto& f : Ec3ScalarFields())
    {
        // A fresh object and a default reference for each field, so only the field just set may
        // differ.
        CEC3MProp p;
        const CEC3MProp reference;
        const CVTimeStamp before; // the counter's latest number
        f.set(p, 42.5);
        EXPECT_EQ(f.get(p), 42.5) << f.name;
        EXPECT_TRUE(RenewedOnce(p.GetStamp(), before)) << f.name;
        for (const auto& g : Ec3ScalarFields())
        {
            if (g.name != f.name)
            {
                EXPECT_EQ(g.get(p), g.get(reference)) << f.name << " changed " << g.name;
            }
        }
    }
    // every situation setter writes one slot of one situation
    for (const auto& f : kEc3SituationFields)
        for (int s : kSituations)
        {
            CEC3MProp p;
            const CEC3MProp reference;
            (p.*f.set)(s, -7.25);
            for (const auto& g : kEc3SituationFields)
                for (int t : kSituations)
                {
                    // The written slot must hold -7.25 and every other slot its default; for
                    // example, writing C1 in situation 2 leaves C1 in situation 3 at 1.1.
                    const double expected = (g.name == f.name && t == s) ? -7.25 : (reference.*g.get)(t);
                    EXPECT_EQ((p.*g.get)(t), expected) << f.name << "(" << s << ") vs " << g.name << "(" << t << ")";
                }
        }
}

TEST(EC3MProp, StampRules)
{
    CEC3MProp p;
    p.SetBucklingCoeffLT(0.5);
    // The lateral-torsional buckling length is coefficient times length: 0.5 × 6.0 = 3.0.
    EXPECT_DOUBLE_EQ(p.GetBucklingLengthLT(6.0), 3.0);

    CVTimeStamp before = p.GetStamp();
    p.SetGammaM(p.GetGammaM()); // an unchanged value still renews
    EXPECT_FALSE(p.GetStamp().IsEqual(before));

    before = p.GetStamp();
    // Modified is bookkeeping and does not renew the stamp.
    p.SetModified(true);
    EXPECT_TRUE(p.IsModified());
    EXPECT_TRUE(p.GetStamp().IsEqual(before));

    const CVTimeStamp owner;
    // SetStamp adopts another object's stamp as it is.
    p.SetStamp(owner);
    EXPECT_TRUE(p.GetStamp().IsEqual(owner));
}

TEST(EC3MProp, FromMemberFlagsOnlySwitchOn)
{
    CEC3MProp p;
    p.SetBucklingFromMember(false);
    p.SetSlsFromMember(false);
    p.SetLoadPointFromMember(false);
    const CVTimeStamp before = p.GetStamp();
    // SetFromMemberFlags only turns flags on: a false argument leaves its flag unchanged, and an
    // all-false call keeps the stamp. The assertions show the argument order buckling, SLS, load
    // point, gamma M.
    p.SetFromMemberFlags(false, false, false, false);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));

    p.SetFromMemberFlags(false, true, false, false);
    EXPECT_TRUE(p.IsSlsFromMember());
    EXPECT_FALSE(p.IsBucklingFromMember());
    EXPECT_FALSE(p.IsLoadPointFromMember());
    EXPECT_FALSE(p.IsGammaMFromMember());

    p.SetFromMemberFlags(true, false, true, true);
    EXPECT_TRUE(p.IsBucklingFromMember());
    EXPECT_TRUE(p.IsLoadPointFromMember());
    EXPECT_TRUE(p.IsGammaMFromMember());
}

TEST(EC3MProp, AssignAndCopy)
{
    CEC3MProp source;
    ScrambleEc3(source);
    CEC3MProp target;
    const CVTimeStamp targetStamp = target.GetStamp();
    // Assign copies every value but keeps the target's stamp, while the copy constructor takes the
    // source's stamp.
    target.Assign(source);
    ExpectSameEc3(target, source);
    EXPECT_TRUE(target.GetStamp().IsEqual(targetStamp));

    const CEC3MProp copy(source); // a copy keeps the stamp too
    ExpectSameEc3(copy, source);
    EXPECT_TRUE(copy.GetStamp().IsEqual(source.GetStamp()));
}

namespace
{
// The first 13 entries line up with the expected array in DefaultsAndKdef, from restraintRatio to
// camber; the entries from gammaM on are not checked there for defaults.
std::vector<DoubleField<CEC5MProp>> Ec5Fields()
{
    using P = CEC5MProp;
    return {
        {"restraintRatio", &P::SetRestraintRatio, &P::GetRestraintRatio},
        {"bucklingCoeffZ", &P::SetBucklingCoeffZ, &P::GetBucklingCoeffZ},
        {"bucklingCoeffY", &P::SetBucklingCoeffY, &P::GetBucklingCoeffY},
        {"sectionModulusRatio2", &P::SetSectionModulusRatio2, &P::GetSectionModulusRatio2},
        {"sectionModulusRatio1", &P::SetSectionModulusRatio1, &P::GetSectionModulusRatio1},
        {"areaRatio1", &P::SetAreaRatio1, &P::GetAreaRatio1},
        {"areaRatio2", &P::SetAreaRatio2, &P::GetAreaRatio2},
        {"transverseMoment", &P::SetTransverseMoment, &P::GetTransverseMoment},
        {"refLengthRatio", &P::SetRefLengthRatio, &P::GetRefLengthRatio},
        {"deflectionLimitInst", &P::SetDeflectionLimitInst, &P::GetDeflectionLimitInst},
        {"deflectionLimitFinNoG", &P::SetDeflectionLimitFinNoG, &P::GetDeflectionLimitFinNoG},
        {"deflectionLimitFin", &P::SetDeflectionLimitFin, &P::GetDeflectionLimitFin},
        {"camber", &P::SetCamber, &P::GetCamber},
        {"gammaM", &P::SetGammaM, &P::GetGammaM},
        {"km", &P::SetKm, &P::GetKm},
        {"khY", &P::SetKhY, &P::GetKhY},
        {"khZ", &P::SetKhZ, &P::GetKhZ},
        {"betaC", &P::SetBetaC, &P::GetBetaC},
        {"kcr", &P::SetKcr, &P::GetKcr},
        {"shearStrength", &P::SetShearStrength, &P::GetShearStrength},
    };
}

// The 11 entries line up, in order, with the expected defaults in DefaultsSettersAndFlags.
std::vector<DoubleField<COENB4100MProp>> Oenb4100Fields()
{
    using P = COENB4100MProp;
    return {
        {"restraintDistance", &P::SetRestraintDistance, &P::GetRestraintDistance},
        {"bucklingCoeffZ", &P::SetBucklingCoeffZ, &P::GetBucklingCoeffZ},
        {"bucklingCoeffY", &P::SetBucklingCoeffY, &P::GetBucklingCoeffY},
        {"sectionModulusRatio2", &P::SetSectionModulusRatio2, &P::GetSectionModulusRatio2},
        {"sectionModulusRatio1", &P::SetSectionModulusRatio1, &P::GetSectionModulusRatio1},
        {"areaRatio1", &P::SetAreaRatio1, &P::GetAreaRatio1},
        {"areaRatio2", &P::SetAreaRatio2, &P::GetAreaRatio2},
        {"transverseMoment", &P::SetTransverseMoment, &P::GetTransverseMoment},
        {"refLengthRatio", &P::SetRefLengthRatio, &P::GetRefLengthRatio},
        {"deflectionLimit", &P::SetDeflectionLimit, &P::GetDeflectionLimit},
        {"loadSafety", &P::SetLoadSafety, &P::GetLoadSafety},
    };
}

// Every value setter stores into its own getter alone and renews the stamp
// exactly once.
template <class P>
void ExpectSettersIsolated(const std::vector<DoubleField<P>>& fields)
{
    for (const auto& f : fields)
    {
        P p;
        const P reference;
        const CVTimeStamp before; // the counter's latest number
        // 0.125 is exact in binary and differs from every default, so the exact comparisons hold.
        f.set(p, 0.125);
        EXPECT_EQ(f.get(p), 0.125) << f.name;
        EXPECT_TRUE(RenewedOnce(p.GetStamp(), before)) << f.name;
        for (const auto& g : fields)
        {
            if (g.name != f.name)
            {
                EXPECT_EQ(g.get(p), g.get(reference)) << f.name << " changed " << g.name;
            }
        }
    }
}
} // namespace

TEST(EC5MProp, DefaultsAndKdef)
{
    const CEC5MProp p;
    const double expected[] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 1.0, 300.0, 200.0, 250.0, 0.0};
    const auto fields = Ec5Fields();
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(fields[i].get(p), expected[i]) << fields[i].name;
    EXPECT_TRUE(p.IsStandardValues());
    EXPECT_TRUE(p.IsModified());
    EXPECT_TRUE(p.IsSlsFromMember());
    EXPECT_TRUE(p.IsBucklingFromMember());
    EXPECT_TRUE(p.IsRestraintFromMember());

    const struct
    {
        int serviceClass;
        double kdef;
    } table[] = {{1, 0.6}, {2, 0.8}, {3, 2.0}, {0, 0.6}, {4, 0.6}, {-1, 0.6}};
    for (const auto& row : table)
        EXPECT_EQ(p.GetKdef(row.serviceClass), row.kdef) << row.serviceClass;
}

TEST(EC5MProp, SettersAndStamp)
{
    ExpectSettersIsolated(Ec5Fields());

    CEC5MProp p;
    p.SetRestraintRatio(0.5);
    // The restraint distance is ratio times length: 0.5 × 4.0 = 2.0.
    EXPECT_DOUBLE_EQ(p.GetRestraintDistance(4.0), 2.0);
    const CVTimeStamp before = p.GetStamp();
    p.SetStandardValues(false);
    p.SetModified(false);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));
    EXPECT_FALSE(p.IsStandardValues());
    EXPECT_FALSE(p.IsModified());
    // Each FromMember flag is already true, yet setting it true again still renews the stamp once.
    for (auto set : {&CEC5MProp::SetSlsFromMember, &CEC5MProp::SetBucklingFromMember,
                     &CEC5MProp::SetRestraintFromMember})
    {
        const CVTimeStamp s = p.GetStamp();
        (p.*set)(true);
        EXPECT_TRUE(RenewedOnce(p.GetStamp(), s));
    }
}

TEST(EC5MProp, FromMemberFlagsAndAssign)
{
    CEC5MProp p;
    p.SetSlsFromMember(false);
    p.SetBucklingFromMember(false);
    p.SetRestraintFromMember(false);
    const CVTimeStamp before = p.GetStamp();
    // An all-false call changes nothing; the third argument turns on the restraint flag alone.
    p.SetFromMemberFlags(false, false, false);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));
    p.SetFromMemberFlags(false, false, true);
    EXPECT_TRUE(p.IsRestraintFromMember());
    EXPECT_FALSE(p.IsSlsFromMember());
    EXPECT_FALSE(p.IsBucklingFromMember());

    CEC5MProp source;
    // The values run 3.5, 4.0, 4.5 and so on, all distinct and nonzero.
    double v = 3.0;
    for (const auto& f : Ec5Fields())
        f.set(source, v += 0.5);
    source.SetStandardValues(false);
    source.SetModified(false);
    source.SetSlsFromMember(false);
    source.SetBucklingFromMember(false);
    CEC5MProp target;
    const CVTimeStamp targetStamp = target.GetStamp();
    target.Assign(source);
    for (const auto& f : Ec5Fields())
    {
        // The target keeps 0.0 for shearStrength while every other value follows the source.
        if (std::string(f.name) == "shearStrength")
            EXPECT_EQ(f.get(target), 0.0) << "the shear strength is not copied";
        else
            EXPECT_EQ(f.get(target), f.get(source)) << f.name;
    }
    EXPECT_FALSE(target.IsStandardValues());
    EXPECT_FALSE(target.IsModified());
    EXPECT_FALSE(target.IsSlsFromMember());
    EXPECT_FALSE(target.IsBucklingFromMember());
    // The source kept its restraint flag at the default true, so the target reads true as well.
    EXPECT_TRUE(target.IsRestraintFromMember());
    EXPECT_TRUE(target.GetStamp().IsEqual(targetStamp));
}

TEST(OENB4100MProp, DefaultsSettersAndFlags)
{
    const COENB4100MProp fresh;
    const double expected[] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 1.0, 300.0, 1.0};
    const auto fields = Oenb4100Fields();
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(fields[i].get(fresh), expected[i]) << fields[i].name;
    EXPECT_TRUE(fresh.IsStandardValues());
    EXPECT_TRUE(fresh.IsModified());
    EXPECT_TRUE(fresh.IsSlsFromMember());
    EXPECT_TRUE(fresh.IsBucklingFromMember());
    EXPECT_TRUE(fresh.IsRestraintFromMember());

    ExpectSettersIsolated(fields);

    COENB4100MProp p;
    CVTimeStamp before = p.GetStamp();
    p.SetFromMemberFlags(false, false, false);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));
    p.SetBucklingFromMember(false);
    p.SetSlsFromMember(false);
    p.SetRestraintFromMember(false);
    before = p.GetStamp();
    // Turning the buckling flag on renews the stamp exactly once and leaves the other two flags
    // off.
    p.SetFromMemberFlags(true, false, false);
    EXPECT_TRUE(p.IsBucklingFromMember());
    EXPECT_FALSE(p.IsSlsFromMember());
    EXPECT_FALSE(p.IsRestraintFromMember());
    EXPECT_TRUE(RenewedOnce(p.GetStamp(), before));

    // the bookkeeping flags never make a stored result stale
    before = p.GetStamp();
    p.SetModified(false);
    p.SetStandardValues(false);
    EXPECT_TRUE(p.GetStamp().IsEqual(before));

    // A copy takes both the stamp and the flags of p.
    const COENB4100MProp copy(p);
    EXPECT_TRUE(copy.GetStamp().IsEqual(p.GetStamp()));
    EXPECT_FALSE(copy.IsModified());
    EXPECT_FALSE(copy.IsSlsFromMember());
}

TEST(OENB4200MProp, EverySetterStoresAndNotifiesOnce)
{
    // This input reports changes to its system instead of a stamp, so the fake system's
    // modification count is checked.
    CFakeSystem sys;
    using P = COENB4200MProp;
    const std::vector<DoubleField<P>> fields = {
        {"edgeDistTop", &P::SetEdgeDistTop, &P::GetEdgeDistTop},
        {"edgeDistBottom", &P::SetEdgeDistBottom, &P::GetEdgeDistBottom},
        {"gammaS", &P::SetGammaS, &P::GetGammaS},
        {"gammaC", &P::SetGammaC, &P::GetGammaC},
        {"fyk", &P::SetFyk, &P::GetFyk},
        {"epsCu", &P::SetEpsCu, &P::GetEpsCu},
        {"tanTheta", &P::SetTanTheta, &P::GetTanTheta},
        {"epsC2", &P::SetEpsC2, &P::GetEpsC2},
        {"bucklingFactorZ", &P::SetBucklingFactorZ, &P::GetBucklingFactorZ},
        {"bucklingFactorY", &P::SetBucklingFactorY, &P::GetBucklingFactorY},
    };
    // Built with no system, it only supplies the defaults for comparison.
    const P reference(nullptr);
    const double defaults[] = {0.05, 0.05, 1.15, 1.5, 550000.0, -0.0035, 0.6, -0.002, 0.0, 1.0};
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].get(reference), defaults[i]) << fields[i].name;
    EXPECT_FALSE(reference.IsSymmetric());
    EXPECT_EQ(reference.GetTheoryOrder(), 0);

    for (const auto& f : fields)
    {
        P p(&sys);
        const int count = sys.GetModifiedCount();
        f.set(p, f.get(p)); // an unchanged value still notifies
        EXPECT_EQ(sys.GetModifiedCount(), count + 1) << f.name;
        // Every field is set to 0.375 in turn, and the others must keep their defaults.
        f.set(p, 0.375);
        EXPECT_EQ(f.get(p), 0.375) << f.name;
        for (const auto& g : fields)
        {
            if (g.name != f.name)
            {
                EXPECT_EQ(g.get(p), g.get(reference)) << f.name << " changed " << g.name;
            }
        }
        // The value of Es does not change whichever field is set.
        EXPECT_EQ(p.GetEs(), 2e8);
    }
    P p(&sys);
    const int count = sys.GetModifiedCount();
    p.SetSymmetric(true);
    p.SetSteelName("");
    // Setting the symmetric flag and the steel name notify once each, two in all.
    EXPECT_EQ(sys.GetModifiedCount(), count + 2);
    EXPECT_TRUE(p.IsSymmetric());
    EXPECT_EQ(*p.GetSteelName(), CString(""));
}

TEST(BS4Data, ResultSetCreatesOnDemandAndRefusesBadIndexes)
{
    CBS4R1 set;
    EXPECT_EQ(set.GetSize(), 0);
    EXPECT_EQ(set.GetHeaderWord(), 0);
    // SetSize makes five empty slots; the non-const GetMemberResult creates a result on its first
    // call.
    set.SetSize(5);
    ASSERT_EQ(set.GetSize(), 5);
    CBS4MR1* result = set.GetMemberResult(3);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetStatus(), 0);
    // Through the const IQBS4R1 view, slots only read, and empty ones give nullptr.
    const IQBS4R1& view = set;
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(view.GetMemberResult(i), nullptr) << i;
    EXPECT_EQ(view.GetMemberResult(3), result);
    EXPECT_EQ(set.GetMemberResult(3), result); // created once

    // An index outside 0..4 throws on both paths and leaves the size at 5.
    EXPECT_THROW(set.GetMemberResult(5), CInvalidArgException);
    EXPECT_THROW(set.GetMemberResult(-1), CInvalidArgException);
    EXPECT_THROW(view.GetMemberResult(5), CInvalidArgException);
    EXPECT_EQ(set.GetSize(), 5);

    result->SetStatus(2);
    EXPECT_EQ(view.GetMemberResult(3)->GetStatus(), 2);
    set.SetSize(2); // empties first
    // After shrinking, slots 0 and 1 exist but hold no result.
    EXPECT_EQ(view.GetMemberResult(1), nullptr);
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 0);
}

TEST(BS4Data, InputStampAndSwap)
{
    CBS4MProp a;
    CBS4MProp b;
    // Two inputs built one after the other get different stamps; CopyFrom leaves the target's
    // stamp, and SetStamp adopts the given one.
    EXPECT_FALSE(a.GetStamp().IsEqual(b.GetStamp()));
    const CVTimeStamp sb = b.GetStamp();
    b.CopyFrom(a);
    EXPECT_TRUE(b.GetStamp().IsEqual(sb));
    b.SetStamp(a.GetStamp());
    EXPECT_TRUE(b.GetStamp().IsEqual(a.GetStamp()));

    double x = 1.5, y = -2.0;
    // SwapDoubles exchanges the two values through their pointers.
    SwapDoubles(&x, &y);
    EXPECT_EQ(x, -2.0);
    EXPECT_EQ(y, 1.5);
}

/*
 * Writes and reads the per-standard design records of a member: DIN 18800, Eurocode 3, Eurocode 5,
 * ÖNORM B 4100 and the concrete input. Each public pair picks its layout from the file version in
 * the context. The writer and the reader walk the same fields in the same order. A flag written
 * before an optional group decides whether the reader consumes that group, so each reader sets the
 * flag first and then tests it through the getter. The steel standards share head and load-point
 * helpers. The DIN and Eurocode 3 moment coefficients are streamed through tables of getter and
 * setter pointers, so both directions use one order.
 */
#include "document/DocFileDesignProps.h"

#include "model/Din18800MProp.h"
#include "model/EC3MProp.h"
#include "model/EC5MProp.h"
#include "model/OENB4100MProp.h"
#include "model/OENB4200MProp.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Versions 600 to 603 share one record layout; they differ only in fields tested individually
// below.
bool IsCurrentLayout(WORD v) { return v >= 600 && v <= 603; }
// Versions that carry the DIN 18800 and the ÖNORM B 4100 records.
bool HasSteelTimberRecords(WORD v) { return (v >= 401 && v <= 403) || v == 500 || IsCurrentLayout(v); }

// Reads one bool from the archive and returns it by value, so a setter can take it in one
// expression; a short archive throws before the default is returned.
bool ReadBool(CArchive& ar)
{
    bool value = false;
    ar >> value;
    return value;
}

double ReadDouble(CArchive& ar)
{
    double value = 0.0;
    ar >> value;
    return value;
}

// A member length that can turn a ratio into a length and back.
bool CanScale(double memberLength) { return memberLength > 0.0 && std::isfinite(memberLength); }

} // namespace

// For example, ratio 0.5 and length 4 give 2.0. Ratio 1e300 and length 1e10 overflow to infinity
// and are clamped to the largest finite double of that sign. A non-finite ratio, or a length that
// is 0, negative or not finite, is returned unchanged.
double StoredLengthOfRatio(double ratio, double memberLength)
{
    if (!std::isfinite(ratio) || !CanScale(memberLength))
        return ratio;
    const double length = ratio * memberLength;
    return std::isinf(length) ? std::copysign(std::numeric_limits<double>::max(), length) : length;
}

// Inverts StoredLengthOfRatio. For example, stored 2.0 and length 4 give 0.5, and 0.5 × 4 gives
// 2.0 back, so the search loop does not run. A stored NaN or infinity returns false and leaves
// `ratio` untouched.
bool RatioOfStoredLength(double stored, double memberLength, double& ratio)
{
    if (!std::isfinite(stored))
        return false;
    if (!CanScale(memberLength))
    {
        ratio = stored;
        return true;
    }
    double r = stored / memberLength;
    if (std::isinf(r))
        r = std::copysign(std::numeric_limits<double>::max(), r);
    // The quotient can lie a step of the last bit beside every ratio that
    // gives the stored value back, as next to the largest number, where the
    // writer held the product: its nearest neighbours are tried then.
    double up = r, down = r;
    // Runs at most twice, and only while the plain quotient does not map back to `stored`. Each
    // pass widens both candidates by one more ulp and prefers the upper one. If no candidate
    // within two ulps matches, the plain quotient is kept.
    for (int step = 0; step < 2 && StoredLengthOfRatio(r, memberLength) != stored; ++step)
    {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        if (StoredLengthOfRatio(up, memberLength) == stored)
            r = up;
        else if (StoredLengthOfRatio(down, memberLength) == stored)
            r = down;
    }
    ratio = r;
    return true;
}

namespace
{

// ---- the steel standards ------------------------------------------------------

// DIN 18800 (from 402 on) and Eurocode 3 open their records with the same
// fields: the edit flag, the buckling-curve source, then the buckling, the
// serviceability and the partial-safety input, each after the flag saying
// whether the member supplies it.
template <class Prop>
void WriteSteelHead(CArchive& ar, const Prop& p)
{
    // Each optional group follows its flag only when the flag is false. ReadSteelHead relies on
    // this when it tests the flag it has just set.
    ar << p.IsModified() << p.IsCurveByStandard();
    ar << p.IsBucklingFromMember();
    if (!p.IsBucklingFromMember())
        ar << p.GetBucklingCoeffY() << p.GetBucklingCoeffZ() << p.GetBucklingCoeffLT();
    ar << p.IsSlsFromMember();
    if (!p.IsSlsFromMember())
        ar << p.GetRefLengthRatio() << p.GetDeflectionLimit();
    ar << p.IsGammaMFromMember();
    if (!p.IsGammaMFromMember())
    {
        ar << p.IsGammaMFromStandard();
        if (!p.IsGammaMFromStandard())
            ar << p.GetGammaM();
    }
}

// Mirrors WriteSteelHead field for field; any change to one must be made to the other, or every
// later field of the record shifts.
template <class Prop>
void ReadSteelHead(CArchive& ar, Prop& p)
{
    p.SetModified(ReadBool(ar));
    p.SetCurveByStandard(ReadBool(ar));
    p.SetBucklingFromMember(ReadBool(ar));
    if (!p.IsBucklingFromMember())
    {
        p.SetBucklingCoeffY(ReadDouble(ar));
        p.SetBucklingCoeffZ(ReadDouble(ar));
        p.SetBucklingCoeffLT(ReadDouble(ar));
    }
    p.SetSlsFromMember(ReadBool(ar));
    if (!p.IsSlsFromMember())
    {
        p.SetRefLengthRatio(ReadDouble(ar));
        p.SetDeflectionLimit(ReadDouble(ar));
    }
    p.SetGammaMFromMember(ReadBool(ar));
    if (!p.IsGammaMFromMember())
    {
        p.SetGammaMFromStandard(ReadBool(ar));
        if (!p.IsGammaMFromStandard())
            p.SetGammaM(ReadDouble(ar));
    }
}

// The load point of both steel records: the flag, the own value when the
// member does not supply it, and the value once more.
template <class Prop>
void WriteLoadPoint(CArchive& ar, const Prop& p)
{
    // When the member does not supply the load point, it is written twice: once after the flag and
    // once unconditionally. When it does, it is written once.
    ar << p.IsLoadPointFromMember();
    if (!p.IsLoadPointFromMember())
        ar << p.GetLoadPoint();
    ar << p.GetLoadPoint();
}

// Both copies pass through SetLoadPoint, so a record with the member flag set still overwrites the
// input's load point with the trailing copy.
template <class Prop>
void ReadLoadPoint(CArchive& ar, Prop& p)
{
    p.SetLoadPointFromMember(ReadBool(ar));
    if (!p.IsLoadPointFromMember())
        p.SetLoadPoint(ReadDouble(ar));
    p.SetLoadPoint(ReadDouble(ar)); // the second copy is the one kept
}

// ---- DIN 18800 ------------------------------------------------------------

// The moment cases of the record, in record order.
constexpr int kDinCases[] = {2, 5, 0, 3};

using DinGetter = double (IQDin18800MProp::*)(int) const;
using DinSetter = void (CDin18800MProp::*)(int, double);
// Pairs the getter on the read-only interface with the setter on the concrete class, so one table
// drives both writing and reading.
struct DinCoeff
{
    DinGetter get;
    DinSetter set;
};
// Each pair feeds the same coefficient number on both sides. The arrays below only reorder these
// pairs to fit the record order of each version.
constexpr DinCoeff kDin1 = {&IQDin18800MProp::GetMomentCoeff1, &CDin18800MProp::SetMomentCoeff1};
constexpr DinCoeff kDin2 = {&IQDin18800MProp::GetMomentCoeff2, &CDin18800MProp::SetMomentCoeff2};
constexpr DinCoeff kDin3 = {&IQDin18800MProp::GetMomentCoeff3, &CDin18800MProp::SetMomentCoeff3};
constexpr DinCoeff kDin4 = {&IQDin18800MProp::GetMomentCoeff4, &CDin18800MProp::SetMomentCoeff4};
constexpr DinCoeff kDin5 = {&IQDin18800MProp::GetMomentCoeff5, &CDin18800MProp::SetMomentCoeff5};
constexpr DinCoeff kDin6 = {&IQDin18800MProp::GetMomentCoeff6, &CDin18800MProp::SetMomentCoeff6};
constexpr DinCoeff kDin7 = {&IQDin18800MProp::GetMomentCoeff7, &CDin18800MProp::SetMomentCoeff7};

// From 403 on the record splits each case's coefficients: those the
// automatic generation fills, stored only without it, and those always
// stored.
constexpr DinCoeff kDinGenerated[] = {kDin3, kDin1, kDin6, kDin5};
// Twelve values in all: three coefficients for each of the four cases, written in every version
// from 403 on.
constexpr DinCoeff kDinAlways[] = {kDin4, kDin2, kDin7};
// Versions 401 and 402 store all seven of a case together.
constexpr DinCoeff kDinAllSeven[] = {kDin3, kDin4, kDin1, kDin2, kDin6, kDin7, kDin5};

// Case-major order: for each of the four cases, every coefficient of `coeffs` in table order.
// kDinAllSeven gives 28 values, kDinGenerated 16 and kDinAlways 12.
template <size_t N>
void WriteDinCoeffs(CArchive& ar, const IQDin18800MProp& p, const DinCoeff (&coeffs)[N])
{
    for (int c : kDinCases)
        for (const DinCoeff& k : coeffs)
            ar << (p.*k.get)(c);
}

// Must use the same table and the same case order as the matching WriteDinCoeffs call.
template <size_t N>
void ReadDinCoeffs(CArchive& ar, CDin18800MProp& p, const DinCoeff (&coeffs)[N])
{
    for (int c : kDinCases)
        for (const DinCoeff& k : coeffs)
            (p.*k.set)(c, ReadDouble(ar));
}

// Fields 1 to 17 of versions 402 and later, up to and including the
// automatic moment-coefficient flag.
void WriteDinHead(CArchive& ar, const IQDin18800MProp& p)
{
    // The steel head comes first, then the DIN-specific fields, and the moment-coefficient flag
    // comes last. The callers decide from that flag which coefficient tables follow.
    WriteSteelHead(ar, p);
    ar << p.GetCurveY() << p.GetCurveZ() << p.GetTransverseMoment() << p.GetLoadSafety();
    WriteLoadPoint(ar, p);
    ar << p.GetValueP() << p.GetValueQ();
    ar << p.GetOption1() << p.IsHotRolled();
    ar << p.GetValueR();
    ar << p.IsMomentCoeffAuto();
}

// Returns the automatic moment-coefficient flag read last.
bool ReadDinHead(CArchive& ar, CDin18800MProp& p)
{
    // Returns the flag so that the caller's branch cannot drift from what was actually read.
    ReadSteelHead(ar, p);
    p.SetCurveY(ReadDouble(ar));
    p.SetCurveZ(ReadDouble(ar));
    p.SetTransverseMoment(ReadDouble(ar));
    p.SetLoadSafety(ReadDouble(ar));
    ReadLoadPoint(ar, p);
    p.SetValueP(ReadDouble(ar));
    p.SetValueQ(ReadDouble(ar));
    p.SetOption1(ReadBool(ar));
    p.SetHotRolled(ReadBool(ar));
    p.SetValueR(ReadDouble(ar));
    p.SetMomentCoeffAuto(ReadBool(ar));
    return p.IsMomentCoeffAuto();
}

// ---- Eurocode 3 -------------------------------------------------------------

constexpr int kEc3Situations[] = {0, 2, 3, 5};

// Same getter and setter scheme as DinCoeff, with the Eurocode 3 classes.
struct Ec3Coeff
{
    double (IQEC3MProp::*get)(int) const;
    void (CEC3MProp::*set)(int, double);
};
// The seven stored coefficients of one situation, in record order; Mcr is
// never stored, the completion computes it.
constexpr Ec3Coeff kEc3Coeffs[] = {
    {&IQEC3MProp::GetC1, &CEC3MProp::SetC1},   {&IQEC3MProp::GetC2, &CEC3MProp::SetC2},
    {&IQEC3MProp::GetC3, &CEC3MProp::SetC3},   {&IQEC3MProp::GetPsi, &CEC3MProp::SetPsi},
    {&IQEC3MProp::GetCmy, &CEC3MProp::SetCmy}, {&IQEC3MProp::GetCmz, &CEC3MProp::SetCmz},
    {&IQEC3MProp::GetCmLT, &CEC3MProp::SetCmLT},
};
// Four situations times seven coefficients.
constexpr int kEc3CoeffCount = 4 * 7;
// Version 600 stores the last twelve of the 28 coefficients even when they
// are generated automatically.
constexpr int kEc3V600Tail = 12;

// Coefficient `index` (0 … 27) of the record's sequence.
int Ec3Situation(int index) { return kEc3Situations[index / 7]; }
// Index 16, for example, gives situation kEc3Situations[2] = 3 and coefficient C3. The version-600
// tail, starting at 28 − 12 = 16, therefore covers C3 to CmLT of situation 3 and all seven of
// situation 5.
const Ec3Coeff& Ec3CoeffAt(int index) { return kEc3Coeffs[index % 7]; }

// Writes every coefficient from index `first` up to 27 in the situation-major order defined by the
// two helpers above.
void WriteEc3Coeffs(CArchive& ar, const IQEC3MProp& p, int first)
{
    for (int i = first; i < kEc3CoeffCount; ++i)
        ar << (p.*Ec3CoeffAt(i).get)(Ec3Situation(i));
}

void ReadEc3Coeffs(CArchive& ar, CEC3MProp& p, int first)
{
    for (int i = first; i < kEc3CoeffCount; ++i)
        (p.*Ec3CoeffAt(i).set)(Ec3Situation(i), ReadDouble(ar));
}
} // namespace

// ---- DIN 18800 ------------------------------------------------------------

void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQDin18800MProp& p)
{
    // Version 401 has its own flat layout, and 402 and 403+ share the head but differ in how the
    // coefficients are split. An automatic 401 record consists of the flag alone.
    const WORD v = ctx.version;
    if (!HasSteelTimberRecords(v))
        return;
    if (v == 401)
    {
        ar << p.IsMomentCoeffAuto();
        if (p.IsMomentCoeffAuto())
            return;
        ar << p.IsModified();
        ar << p.GetGammaM() << p.GetCurveY() << p.GetCurveZ() << p.GetTransverseMoment() << p.GetLoadPoint();
        ar << p.GetBucklingCoeffY() << p.GetBucklingCoeffZ() << p.GetBucklingCoeffLT();
        ar << p.GetValueP() << p.GetValueQ();
        ar << p.GetOption1() << p.IsHotRolled() << p.GetValueR();
        WriteDinCoeffs(ar, p, kDinAllSeven);
        return;
    }
    WriteDinHead(ar, p);
    if (v == 402)
    {
        if (!p.IsMomentCoeffAuto())
            WriteDinCoeffs(ar, p, kDinAllSeven);
        return;
    }
    if (!p.IsMomentCoeffAuto())
        WriteDinCoeffs(ar, p, kDinGenerated);
    WriteDinCoeffs(ar, p, kDinAlways);
}

// Mirrors the writer's three layouts. Any other version reads nothing and leaves the input as it
// was.
void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CDin18800MProp& p)
{
    const WORD v = ctx.version;
    if (!HasSteelTimberRecords(v))
        return;
    if (v == 401)
    {
        // A record with generated coefficients is this one flag; the input
        // then keeps every value, the flag included.
        if (ReadBool(ar))
            return;
        // Only reached when the flag read false, so it stores that flag explicitly; in the
        // automatic case the input keeps its own flag.
        p.SetMomentCoeffAuto(false);
        p.SetModified(ReadBool(ar));
        p.SetGammaM(ReadDouble(ar));
        p.SetCurveY(ReadDouble(ar));
        p.SetCurveZ(ReadDouble(ar));
        p.SetTransverseMoment(ReadDouble(ar));
        p.SetLoadPoint(ReadDouble(ar));
        p.SetBucklingCoeffY(ReadDouble(ar));
        p.SetBucklingCoeffZ(ReadDouble(ar));
        p.SetBucklingCoeffLT(ReadDouble(ar));
        p.SetValueP(ReadDouble(ar));
        p.SetValueQ(ReadDouble(ar));
        p.SetOption1(ReadBool(ar));
        p.SetHotRolled(ReadBool(ar));
        p.SetValueR(ReadDouble(ar));
        ReadDinCoeffs(ar, p, kDinAllSeven);
        return;
    }
    // From 403 on, the coefficients kept in kDinAlways are read even for automatic inputs, which
    // matches the writer.
    const bool automatic = ReadDinHead(ar, p);
    if (v == 402)
    {
        if (!automatic)
            ReadDinCoeffs(ar, p, kDinAllSeven);
        return;
    }
    if (!automatic)
        ReadDinCoeffs(ar, p, kDinGenerated);
    ReadDinCoeffs(ar, p, kDinAlways);
}

// ---- Eurocode 3 -------------------------------------------------------------

void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQEC3MProp& p)
{
    // The lateral-torsional factor exists only from 601 on. With automatic coefficients, version
    // 600 still writes the last twelve, and 601+ writes none.
    const WORD v = ctx.version;
    if (!IsCurrentLayout(v))
        return;
    WriteSteelHead(ar, p);
    ar << p.GetAlphaY() << p.GetAlphaZ();
    if (v >= 601)
        ar << p.GetAlphaLT();
    ar << p.GetTransverseMoment() << p.GetCamber();
    WriteLoadPoint(ar, p);
    ar << p.GetAuxFactorY() << p.GetAuxFactorZ();
    ar << p.IsRolled() << p.IsHotFinished();
    ar << p.GetAreaRatio();
    ar << p.IsMomentCoeffAuto();
    if (!p.IsMomentCoeffAuto())
        WriteEc3Coeffs(ar, p, 0);
    else if (v == 600)
        WriteEc3Coeffs(ar, p, kEc3CoeffCount - kEc3V600Tail);
}

// Mirrors the Eurocode 3 writer, version branch for version branch.
void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CEC3MProp& p)
{
    const WORD v = ctx.version;
    if (!IsCurrentLayout(v))
        return;
    ReadSteelHead(ar, p);
    p.SetAlphaY(ReadDouble(ar));
    p.SetAlphaZ(ReadDouble(ar));
    // Version 600 carries no lateral-torsional factor: it takes the one about z.
    p.SetAlphaLT(v >= 601 ? ReadDouble(ar) : p.GetAlphaZ());
    p.SetTransverseMoment(ReadDouble(ar));
    p.SetCamber(ReadDouble(ar));
    if (v <= 602)
        p.SetCamber(0.0); // a camber in files before 603 is not used: it reads as 0
    ReadLoadPoint(ar, p);
    p.SetAuxFactorY(ReadDouble(ar));
    p.SetAuxFactorZ(ReadDouble(ar));
    p.SetRolled(ReadBool(ar));
    p.SetHotFinished(ReadBool(ar));
    p.SetAreaRatio(ReadDouble(ar));
    p.SetMomentCoeffAuto(ReadBool(ar));
    if (!p.IsMomentCoeffAuto())
        ReadEc3Coeffs(ar, p, 0);
    else if (v == 600)
        ReadEc3Coeffs(ar, p, kEc3CoeffCount - kEc3V600Tail);
    // After all coefficients have been read, a version-600 input reads back as automatic, whatever
    // flag the file held.
    if (v == 600)
        p.SetMomentCoeffAuto(true);
}

// Compares the four values against a default-constructed input that is built once, on first use.
// Doubles are compared by bit pattern, so −0.0 differs from 0.0, while a NaN matches a NaN with
// the same bits.
bool HasDefaultMzDistribution(const IQEC3MProp& p)
{
    static const CEC3MProp defaults;
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    return same(p.GetPsiZ(), defaults.GetPsiZ()) && same(p.GetMsZ(), defaults.GetMsZ()) &&
           p.IsMzDistributedLoad() == defaults.IsMzDistributedLoad() &&
           p.IsMzConcentratedLoad() == defaults.IsMzConcentratedLoad();
}

// Field order is psiZ, msZ, distributed, concentrated, and ReadEC3MzDistribution consumes them in
// the same order.
void WriteEC3MzDistribution(CArchive& ar, const IQEC3MProp& p)
{
    ar << p.GetPsiZ() << p.GetMsZ() << p.IsMzDistributedLoad() << p.IsMzConcentratedLoad();
}

void ReadEC3MzDistribution(CArchive& ar, CEC3MProp& p)
{
    p.SetPsiZ(ReadDouble(ar));
    p.SetMsZ(ReadDouble(ar));
    p.SetMzDistributedLoad(ReadBool(ar));
    p.SetMzConcentratedLoad(ReadBool(ar));
}

// ---- Eurocode 5 -------------------------------------------------------------

void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQEC5MProp& p, double memberLength)
{
    // The restraint is written as a length through StoredLengthOfRatio. The camber sits in one of
    // two places: in 603 it follows the serviceability group, and before 603 it comes at the very
    // end, only for non-standard inputs.
    const WORD v = ctx.version;
    if (!IsCurrentLayout(v))
        return;
    ar << p.IsRestraintFromMember();
    if (!p.IsRestraintFromMember())
        ar << StoredLengthOfRatio(p.GetRestraintRatio(), memberLength);
    ar << p.IsBucklingFromMember();
    if (!p.IsBucklingFromMember())
        ar << p.GetBucklingCoeffZ() << p.GetBucklingCoeffY();
    ar << p.IsSlsFromMember();
    if (!p.IsSlsFromMember())
    {
        ar << p.GetRefLengthRatio() << p.GetDeflectionLimitInst() << p.GetDeflectionLimitFin();
        if (v >= 602)
            ar << p.GetDeflectionLimitFinNoG();
    }
    if (v == 603)
        ar << p.GetCamber();
    ar << p.IsStandardValues();
    if (p.IsStandardValues())
        return;
    ar << p.IsModified();
    ar << p.GetSectionModulusRatio2() << p.GetSectionModulusRatio1() << p.GetAreaRatio1() << p.GetAreaRatio2()
       << p.GetTransverseMoment();
    if (v <= 602)
        ar << p.GetCamber();
}

// Mirrors the Eurocode 5 writer, converting the stored restraint length back into a ratio of
// `memberLength`.
void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CEC5MProp& p, double memberLength)
{
    const WORD v = ctx.version;
    if (!IsCurrentLayout(v))
        return;
    p.SetRestraintFromMember(ReadBool(ar));
    if (!p.IsRestraintFromMember())
    {
        double ratio = 0.0;
        // A stored value that is not finite gives no ratio, so the input keeps its current
        // restraint ratio.
        if (RatioOfStoredLength(ReadDouble(ar), memberLength, ratio))
            p.SetRestraintRatio(ratio);
    }
    p.SetBucklingFromMember(ReadBool(ar));
    if (!p.IsBucklingFromMember())
    {
        p.SetBucklingCoeffZ(ReadDouble(ar));
        p.SetBucklingCoeffY(ReadDouble(ar));
    }
    p.SetSlsFromMember(ReadBool(ar));
    if (!p.IsSlsFromMember())
    {
        p.SetRefLengthRatio(ReadDouble(ar));
        p.SetDeflectionLimitInst(ReadDouble(ar));
        p.SetDeflectionLimitFin(ReadDouble(ar));
        // Before 602 the limit without permanent actions was the final one.
        p.SetDeflectionLimitFinNoG(v >= 602 ? ReadDouble(ar) : p.GetDeflectionLimitFin());
    }
    // The 603 camber is read whether or not standard values follow. Before 603 the camber sits
    // only in the non-standard tail.
    if (v == 603)
        p.SetCamber(ReadDouble(ar));
    p.SetStandardValues(ReadBool(ar));
    if (p.IsStandardValues())
        return;
    p.SetModified(ReadBool(ar));
    p.SetSectionModulusRatio2(ReadDouble(ar));
    p.SetSectionModulusRatio1(ReadDouble(ar));
    p.SetAreaRatio1(ReadDouble(ar));
    p.SetAreaRatio2(ReadDouble(ar));
    p.SetTransverseMoment(ReadDouble(ar));
    if (v <= 602)
    {
        ReadDouble(ar); // a camber in files before 603 is not used: it reads as 0
        p.SetCamber(0.0);
    }
}

// ---- ÖNORM B 4100 -------------------------------------------------------------

void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQOENB4100MProp& p)
{
    // The 401 layout opens with the standard-values flag and carries the restraint and buckling
    // values in its non-standard part, without member flags and without load safety. From 402 on,
    // the member-supplied groups come first.
    const WORD v = ctx.version;
    if (!HasSteelTimberRecords(v))
        return;
    if (v == 401)
    {
        ar << p.IsStandardValues();
        if (p.IsStandardValues())
            return;
        ar << p.IsModified();
        ar << p.GetRestraintDistance() << p.GetBucklingCoeffZ() << p.GetBucklingCoeffY() << p.GetAreaRatio2()
           << p.GetAreaRatio1() << p.GetSectionModulusRatio1() << p.GetSectionModulusRatio2()
           << p.GetTransverseMoment();
        return;
    }
    ar << p.IsRestraintFromMember();
    if (!p.IsRestraintFromMember())
        ar << p.GetRestraintDistance();
    ar << p.IsBucklingFromMember();
    if (!p.IsBucklingFromMember())
        ar << p.GetBucklingCoeffZ() << p.GetBucklingCoeffY();
    ar << p.IsSlsFromMember();
    if (!p.IsSlsFromMember())
        ar << p.GetRefLengthRatio() << p.GetDeflectionLimit();
    ar << p.IsStandardValues();
    if (p.IsStandardValues())
        return;
    ar << p.IsModified();
    ar << p.GetAreaRatio2() << p.GetAreaRatio1() << p.GetSectionModulusRatio1() << p.GetSectionModulusRatio2()
       << p.GetTransverseMoment() << p.GetLoadSafety();
}

// Mirrors the ÖNORM B 4100 writer for both layouts.
void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, COENB4100MProp& p)
{
    const WORD v = ctx.version;
    if (!HasSteelTimberRecords(v))
        return;
    if (v == 401)
    {
        // A record with standard values is this one flag; the input then
        // keeps every value, the flag included.
        if (ReadBool(ar))
            return;
        // Set explicitly because the flag read false; an input with standard values keeps every
        // field, its flag included.
        p.SetStandardValues(false);
        p.SetModified(ReadBool(ar));
        p.SetRestraintDistance(ReadDouble(ar));
        p.SetBucklingCoeffZ(ReadDouble(ar));
        p.SetBucklingCoeffY(ReadDouble(ar));
        p.SetAreaRatio2(ReadDouble(ar));
        p.SetAreaRatio1(ReadDouble(ar));
        p.SetSectionModulusRatio1(ReadDouble(ar));
        p.SetSectionModulusRatio2(ReadDouble(ar));
        p.SetTransverseMoment(ReadDouble(ar));
        return;
    }
    p.SetRestraintFromMember(ReadBool(ar));
    if (!p.IsRestraintFromMember())
        p.SetRestraintDistance(ReadDouble(ar));
    p.SetBucklingFromMember(ReadBool(ar));
    if (!p.IsBucklingFromMember())
    {
        p.SetBucklingCoeffZ(ReadDouble(ar));
        p.SetBucklingCoeffY(ReadDouble(ar));
    }
    p.SetSlsFromMember(ReadBool(ar));
    if (!p.IsSlsFromMember())
    {
        p.SetRefLengthRatio(ReadDouble(ar));
        p.SetDeflectionLimit(ReadDouble(ar));
    }
    p.SetStandardValues(ReadBool(ar));
    if (p.IsStandardValues())
        return;
    p.SetModified(ReadBool(ar));
    p.SetAreaRatio2(ReadDouble(ar));
    p.SetAreaRatio1(ReadDouble(ar));
    p.SetSectionModulusRatio1(ReadDouble(ar));
    p.SetSectionModulusRatio2(ReadDouble(ar));
    p.SetTransverseMoment(ReadDouble(ar));
    p.SetLoadSafety(ReadDouble(ar));
}

// ---- concrete (ÖNORM B 4700) ----------------------------------------------------

void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQOENB4200MProp& p)
{
    // Written only for version 500 and the 600–603 layout, with the same fields in both.
    const WORD v = ctx.version;
    if (v != 500 && !IsCurrentLayout(v))
        return;
    ar << p.GetEdgeDistTop() << p.GetEdgeDistBottom() << p.GetGammaS() << p.GetGammaC() << p.GetFyk()
       << p.GetEpsCu() << p.GetTanTheta() << p.GetEpsC2() << p.GetBucklingFactorZ() << p.GetBucklingFactorY();
    ar << p.IsSymmetric();
    ar << *p.GetSteelName();
    ar << static_cast<LONG>(p.GetTheoryOrder());
}

void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, COENB4200MProp& p)
{
    const WORD v = ctx.version;
    if (v != 500 && !IsCurrentLayout(v))
        return;
    p.SetEdgeDistTop(ReadDouble(ar));
    p.SetEdgeDistBottom(ReadDouble(ar));
    p.SetGammaS(ReadDouble(ar));
    p.SetGammaC(ReadDouble(ar));
    p.SetFyk(ReadDouble(ar));
    p.SetEpsCu(ReadDouble(ar));
    p.SetTanTheta(ReadDouble(ar));
    p.SetEpsC2(ReadDouble(ar));
    p.SetBucklingFactorZ(ReadDouble(ar));
    p.SetBucklingFactorY(ReadDouble(ar));
    p.SetSymmetric(ReadBool(ar));
    // The steel name is read into a local string and passed to the setter, while the writer
    // streams it from the pointer the getter returns.
    CString steelName;
    ar >> steelName;
    p.SetSteelName(steelName);
    LONG order = 0;
    ar >> order;
    p.SetTheoryOrder(order);
}

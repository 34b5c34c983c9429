#include "calc/CalcSystem2.h"

#include "calc/CalcExc.h"
#include "calc/StiffnessAssembler.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/CrossSection.h"
#include "model/IQCalcOptions.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SystemR1.h"
#include "results/SystemR2.h"

#include <cmath>

namespace
{
constexpr double kTiny = 1.1920928955078125e-07;
constexpr double kDenominatorGuard = 2.220446049250313e-16;

// The power series of sin e - e cos e, e - sin e and 2 (1 - cos e) - e sin e
// (compression), or of their hyperbolic counterparts (tension), for |e| < 1.
void SeriesTerms(double e, bool tension, double& num4, double& num2, double& d)
{
    const double e2 = e * e;
    const double sign = tension ? 1.0 : -1.0;
    // term_k = e^(2k+1) / (2k+1)! and e^(2k) / (2k)!, built up step by step.
    double odd = e;         // e^1 / 1!
    double even = 1.0;      // e^0 / 0!
    double alternate = 1.0; // (-1)^k in compression, 1 in tension
    num4 = num2 = d = 0.0;
    for (int k = 1; k <= 30; ++k)
    {
        even *= e2 / ((2.0 * k - 1.0) * (2.0 * k));
        odd *= e2 / ((2.0 * k) * (2.0 * k + 1.0));
        alternate *= sign;
        // sin e - e cos e = sum (-1)^(k+1) 2k e^(2k+1)/(2k+1)!;
        // sinh e - e cosh e = -sum 2k e^(2k+1)/(2k+1)!.
        const double t4 = -alternate * 2.0 * k * odd;
        // e - sin e = sum (-1)^(k+1) e^(2k+1)/(2k+1)!; e - sinh e = -sum.
        const double t2 = -alternate * odd;
        // 2 (1 - cos e) - e sin e = sum_(k>=2) (-1)^k (2k - 2) e^(2k)/(2k)!;
        // 2 (cosh e - 1) - e sinh e = -sum_(k>=2) (2k - 2) e^(2k)/(2k)!.
        const double td = tension ? -(2.0 * k - 2.0) * even : alternate * (2.0 * k - 2.0) * even;
        num4 += t4;
        num2 += t2;
        d += td;
        if (std::fabs(t4) <= 1e-18 * std::fabs(num4) && std::fabs(td) <= 1e-18 * std::fabs(d) && k > 2)
            break;
    }
}

// Thrown when the named source has no valid first-order results: an axial
// force read from a failed or stale run would linearise about nonsense.
struct SourceInvalid
{
};
}  // namespace

TK_STIFFNESS_FACTORS CalcStiffnessFactors(double n, double ei, double length, double limit)
{
    TK_STIFFNESS_FACTORS r;
    const bool noBending = std::fabs(ei) < kTiny;
    const double eps = noBending ? 0.0 : length * std::sqrt(std::fabs(n) / ei);
    r.epsilon = eps;
    if (limit > std::fabs(eps))
    {
        const double c = noBending ? 0.0 : n * length * length / ei;
        r.f4 = 4.0 + c * 0.13333333333333333;
        r.f2 = 2.0 - c * 0.03333333333333333;
        r.f6 = 6.0 + 0.1 * c;
        r.f12 = 12.0 + 1.2 * c;
        return r;
    }
    // Below |epsilon| = 1 the closed forms lose most of their digits to
    // cancellation (D vanishes like epsilon^4 / 12 while its two terms are of
    // order epsilon^2), and the fixed-end forces of the loads, which depend
    // on f4 - f2 - 2, amplify that noise by 1 / epsilon^2. There the same
    // functions are summed as power series, which are free of cancellation.
    const bool tension = n > 0.0;
    double num4 = 0.0, num2 = 0.0, d = 0.0;
    if (eps < 1.0)
        SeriesTerms(eps, tension, num4, num2, d);
    else if (tension)
    {
        const double sh = std::sinh(eps), ch = std::cosh(eps);
        num4 = sh - eps * ch;
        num2 = eps - sh;
        d = 2.0 * (ch - 1.0) - eps * sh;
    }
    else
    {
        const double sn = std::sin(eps), cs = std::cos(eps);
        num4 = sn - eps * cs;
        num2 = eps - sn;
        d = 2.0 * (1.0 - cs) - eps * sn;
    }
    if (std::fabs(d) < kDenominatorGuard)
        d += kDenominatorGuard;
    r.f4 = eps * num4 / d;
    r.f2 = eps * num2 / d;
    r.f6 = r.f4 + r.f2;
    r.f12 = tension ? 2.0 * r.f6 + eps * eps : 2.0 * r.f6 - eps * eps;
    return r;
}

CCalcSystem2::CCalcSystem2(IQSystem& system, CSystemR2& state) : m_system(system), m_state(state)
{
    m_state.SetStatus(5);
    m_state.RenewBuildStamp();

    bool bedded = false;
    const UINT members = m_system.GetMemberCount();
    for (UINT m = 0; m < members && !bedded; ++m)
        bedded = m_system.GetMember(static_cast<int>(m))->IsOnElasticFoundation();
    if (m_system.GetSupportCount() == 0 && !bedded)
    {
        m_state.SetStatus(2);
        m_state.SetTimeStamp(m_system.GetTimeStamp());
        return;
    }
    const IQCalcOptions* options = m_system.GetCalcOptions();
    const LONG kind = options != nullptr ? options->GetLinearisedNSource().kind : -1;
    if (kind != 0 && kind != 1 && kind != 2)
    {
        m_state.SetStatus(3);
        m_state.SetTimeStamp(m_system.GetTimeStamp());
        return;
    }

    try
    {
        Build();
        if (m_state.GetStatus() == 5)
        {
            m_state.UpdateAxialForceRange();
            m_state.SetStatus(0);
        }
    }
    catch (const CTKInvalidExc& e)
    {
        m_state.SetStatus(TkInvalidExcStatus(TK_CALC_SYSTEM2, e.GetReason(), m_state.GetStatus()));
    }
    catch (...)
    {
        m_state.SetStatus(5);
    }
    m_state.SetTimeStamp(m_system.GetTimeStamp());
}

void CCalcSystem2::Build()
{
    const UINT members = m_system.GetMemberCount();
    m_state1 = m_system.GetSystemR1();
    // The DOF numbering, node angles and profile come from the first-order
    // state; without a valid one there is nothing to build on.
    if (m_state1 == nullptr || m_state1->GetStatus() != 0)
    {
        m_state.SetStatus(2);
        return;
    }
    const UINT R = m_state1->GetRestrainedDofCount();
    const UINT F = m_state1->GetFreeDofCount();
    m_state.ResizeRestrained(R, R);
    m_state.ResizeCoupling(R, F);
    m_state.ResetStiffnessMatrix(*m_state1->GetStiffnessMatrix());
    m_state.SetMemberCount(members);

    for (UINT m = 0; m < members; ++m)
        CalcMemberCoefficients(m);
    for (UINT m = 0; m < members; ++m)
        if (m_system.GetMember(static_cast<int>(m))->GetActive())
            AssembleMember(m);
    CStiffnessAssembler assembler(m_state.GetStiffness(), m_state.GetCoupling(), m_state.GetRestrained(), F);
    assembler.AddSprings(m_system, *m_state1);
    m_state.DecomposeStiffness();
}

void CCalcSystem2::CalcMemberCoefficients(UINT i)
{
    const IQMember* member = m_system.GetMember(static_cast<int>(i));
    const double ei =
        member->GetMaterial()->GetE() * member->GetStartCrossSection()->GetIy() * member->GetIyReduction();
    const double length = member->GetLength();
    if (std::fabs(length) < kTiny)
    {
        CArray<unsigned int> list;
        list.Add(i);
        throw CTKInvalidExc(0, list);
    }

    const IQCalcOptions* options = m_system.GetCalcOptions();
    const LINEARISED_N_SOURCE source = options->GetLinearisedNSource();
    double minN = 0.0, maxN = 0.0;
    if (source.kind == 0 || source.kind == 1)
    {
        const IQSPGroupR1* envelope = nullptr;
        if (source.kind == 0)
        {
            if (source.lcGroupIndex < 0 || static_cast<UINT>(source.lcGroupIndex) >= m_system.GetLCGroupCount())
                throw SourceInvalid();
            envelope = m_system.GetLCGroup(source.lcGroupIndex)->GetR1();
        }
        else
        {
            if (source.spGroupIndex < 0 || static_cast<UINT>(source.spGroupIndex) >= m_system.GetSPGroupCount())
                throw SourceInvalid();
            envelope = m_system.GetSPGroup(source.spGroupIndex)->GetR1();
        }
        if (envelope == nullptr || envelope->GetStatus() != 0)
            throw SourceInvalid();
        const IQSPMemberR1* env = envelope->GetSPMemberR1(static_cast<int>(i));
        if (env != nullptr)
        {
            minN = env->GetMinN();
            maxN = env->GetMaxN();
        }
    }
    else if (source.kind == 2)
    {
        if (source.lcGroupIndex < 0 || static_cast<UINT>(source.lcGroupIndex) >= m_system.GetLCGroupCount())
            throw SourceInvalid();
        IQLCGroup* group = m_system.GetLCGroup(source.lcGroupIndex);
        if (source.loadCaseIndex < 0 || source.loadCaseIndex >= group->GetLoadCaseCount())
            throw SourceInvalid();
        const IQLoadCaseR1* r = group->GetLoadCase(source.loadCaseIndex)->GetR1(1.0);
        if (r == nullptr || r->GetStatus() != 0)
            throw SourceInvalid();
        const IQMemberR1* mr = r->GetMemberR1(static_cast<int>(i));
        if (mr != nullptr)
        {
            minN = mr->GetMinN();
            maxN = mr->GetMaxN();
        }
    }

    double n = 0.0;
    switch (options->GetLinearisedNChoice())
    {
    case 0: n = minN; break;
    case 1: n = maxN; break;
    case 2: n = (maxN + minN) * 0.5; break;
    default: n = 0.0; break;
    }
    m_state.SetAxialForce(i, n);
    const TK_STIFFNESS_FACTORS f = CalcStiffnessFactors(n, ei, length, options->GetEpsStiffness2());
    m_state.SetEpsilon(i, f.epsilon);
    m_state.SetStiffnessFactor4(i, f.f4);
    m_state.SetStiffnessFactor2(i, f.f2);
    m_state.SetStiffnessFactor6(i, f.f6);
    m_state.SetStiffnessFactor12(i, f.f12);
}

void CCalcSystem2::AssembleMember(UINT i)
{
    const IQMember* member = m_system.GetMember(static_cast<int>(i));
    TK_MEMBER_STIFFNESS_VALUES values;
    values.f4 = m_state.GetStiffnessFactor4(i);
    values.f2 = m_state.GetStiffnessFactor2(i);
    values.f6 = m_state.GetStiffnessFactor6(i);
    values.f12 = m_state.GetStiffnessFactor12(i);
    values.n = m_state.GetAxialForce(i);
    if (member->IsCable())
    {
        // The tangent stiffness of the cable at its fixed force; a cable
        // without tension is slack.
        values.useCableRelation = true;
        values.n = values.n > 0.0 ? values.n : 0.0;
        values.cableN0 = values.n;
        values.cableElongation = 0.0;
    }
    CMatrix<double> k(6, 6);
    GetMemberStiffness(m_system, *m_state1, *member, values, k);
    // A slack cable whose chord equals its length has no defined tangent
    // stiffness (0/0): it carries nothing.
    if (member->IsCable())
        for (UINT r = 0; r < 6; ++r)
            for (UINT c = 0; c < 6; ++c)
                if (!std::isfinite(k(r, c)))
                    k(r, c) = 0.0;
    CStiffnessAssembler assembler(m_state.GetStiffness(), m_state.GetCoupling(), m_state.GetRestrained(),
                                  m_state1->GetFreeDofCount());
    assembler.AddMember(*m_state1, i, k);
}

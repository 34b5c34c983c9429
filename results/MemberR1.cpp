/*
 * Packs a first-order sample's values into column vectors, loads or accumulates a scaled state
 * vector into it, and has a member's sample list find its extremes, with kIsMaximum choosing the
 * direction of each.
 */
#include "results/MemberR1.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"

namespace
{
// True for k 0 to 2 and 6 to 8, which are then found with DblGreater; every other k is a minimum,
// found with DblLess.
constexpr auto kIsMaximum = [](int k) { return k < 3 || (k >= 6 && k < 9); };
} // namespace

CMatrix<double> CSampleR1::GetStateVector() const
{
    CMatrix<double> s(6, 1);
    s(0, 0) = m_u;
    s(1, 0) = m_w;
    s(2, 0) = m_phi;
    s(3, 0) = m_n;
    s(4, 0) = m_q;
    s(5, 0) = m_m;
    return s;
}

CMatrix<double> CSampleR1::GetForceVector() const
{
    CMatrix<double> f(3, 1);
    f(0, 0) = m_n;
    f(1, 0) = m_q;
    f(2, 0) = m_m;
    return f;
}

CMatrix<double> CSampleR1::GetDisplacementVector() const
{
    CMatrix<double> d(3, 1);
    d(0, 0) = m_u;
    d(1, 0) = m_w;
    d(2, 0) = m_phi;
    return d;
}

void CSampleR1::SetZero()
{
    m_x = m_n = m_q = m_m = m_u = m_w = m_phi = 0.0;
}

// Rows follow GetStateVector's order; f = 2 and s(5, 0) = 3 give M = 6.
void CSampleR1::SetStateVector(const CMatrix<double>& s, double f)
{
    m_u = f * s(0, 0);
    m_w = f * s(1, 0);
    m_phi = f * s(2, 0);
    m_n = f * s(3, 0);
    m_q = f * s(4, 0);
    m_m = f * s(5, 0);
}

void CSampleR1::AddStateVector(const CMatrix<double>& s, double f)
{
    m_u += f * s(0, 0);
    m_w += f * s(1, 0);
    m_phi += f * s(2, 0);
    m_n += f * s(3, 0);
    m_q += f * s(4, 0);
    m_m += f * s(5, 0);
}

void CMemberR1::FindExtremes()
{
    m_samples.FindExtremes(TK_EXTREME_COUNT, kIsMaximum);
}

void CMemberR1::FindExtremes(double values[TK_EXTREME_COUNT])
{
    m_samples.FindExtremes(TK_EXTREME_COUNT, kIsMaximum, values);
}

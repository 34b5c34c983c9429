#pragma once
// A member between two nodes with its own sections and material, on a
// counting structure stand-in, and small dense helpers for the checks.

#include "FakeSystem.h"

#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

struct MemberFixture
{
    static constexpr double E = 2.1e8;    // kN/m2
    static constexpr double A = 5.38e-3;  // m2
    static constexpr double Iy = 8.356e-5; // m4

    CFakeSystem sys;
    CNode start{&sys, 0, "1", 0.0, 0.0};
    CNode end{&sys, 1, "2", 6.0, 0.0};
    CCrossSection sectionS{&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0};
    CCrossSection sectionE{&sys, 1, A, Iy, "IPE", "300", CS_KIND_I, 0.0};
    CMaterial material{&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5};

    std::unique_ptr<CMember> Make(CCrossSection* s = nullptr, CCrossSection* e = nullptr, bool bedded = false)
    {
        return std::make_unique<CMember>(&sys, 0, "M1", &start, &end, s ? s : &sectionS, e ? e : &sectionS,
                                          &material, 1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, bedded,
                                          0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
};

// Dense helpers on CMatrix<double>.
inline CMatrix<double> Identity(UINT n)
{
    CMatrix<double> m(n, n);
    m.Fill(0.0);
    for (UINT i = 0; i < n; ++i)
        m(i, i) = 1.0;
    return m;
}

// Inverse by Gauss-Jordan with partial pivoting.
inline CMatrix<double> Inverse(CMatrix<double> a)
{
    const UINT n = a.GetRows();
    CMatrix<double> inv = Identity(n);
    for (UINT c = 0; c < n; ++c)
    {
        UINT p = c;
        for (UINT r = c + 1; r < n; ++r)
            if (std::fabs(a(r, c)) > std::fabs(a(p, c)))
                p = r;
        for (UINT j = 0; j < n; ++j)
        {
            std::swap(a(c, j), a(p, j));
            std::swap(inv(c, j), inv(p, j));
        }
        const double d = a(c, c);
        for (UINT j = 0; j < n; ++j)
        {
            a(c, j) /= d;
            inv(c, j) /= d;
        }
        for (UINT r = 0; r < n; ++r)
            if (r != c)
            {
                const double f = a(r, c);
                for (UINT j = 0; j < n; ++j)
                {
                    a(r, j) -= f * a(c, j);
                    inv(r, j) -= f * inv(c, j);
                }
            }
    }
    return inv;
}

// exp(a) by scaling, Taylor series and squaring.
inline CMatrix<double> Expm(const CMatrix<double>& a)
{
    double norm = 0.0;
    for (UINT i = 0; i < a.GetRows(); ++i)
        for (UINT j = 0; j < a.GetCols(); ++j)
            norm = std::max(norm, std::fabs(a(i, j)));
    int squarings = 0;
    while (norm * a.GetRows() > 0.25)
    {
        norm /= 2.0;
        ++squarings;
    }
    const CMatrix<double> s = a * std::ldexp(1.0, -squarings);
    CMatrix<double> sum = Identity(a.GetRows());
    CMatrix<double> term = Identity(a.GetRows());
    for (int k = 1; k < 30; ++k)
    {
        term = term * s * (1.0 / k);
        sum += term;
    }
    for (int i = 0; i < squarings; ++i)
        sum = sum * sum;
    return sum;
}

// End-force stiffness of a stretch from its transfer matrix: with the
// blocks F11, F12, F21, F22 and G = F12^-1, K = [G F11, -G; F21 - F22 G F11, F22 G].
inline CMatrix<double> StiffnessFromTransfer(const CMatrix<double>& f)
{
    const CMatrix<double> f11 = f.GetSubMatrix(0, 0, 3, 3), f12 = f.GetSubMatrix(0, 3, 3, 3);
    const CMatrix<double> f21 = f.GetSubMatrix(3, 0, 3, 3), f22 = f.GetSubMatrix(3, 3, 3, 3);
    const CMatrix<double> g = Inverse(f12);
    CMatrix<double> k(6, 6);
    k.SetSubMatrix(g * f11, 0, 0);
    k.SetSubMatrix(g * -1.0, 0, 3);
    k.SetSubMatrix(f21 - f22 * g * f11, 3, 0);
    k.SetSubMatrix(f22 * g, 3, 3);
    return k;
}

inline double MaxAbs(const CMatrix<double>& a)
{
    double m = 0.0;
    for (UINT i = 0; i < a.GetRows(); ++i)
        for (UINT j = 0; j < a.GetCols(); ++j)
            m = std::max(m, std::fabs(a(i, j)));
    return m;
}

// Largest entry difference relative to the largest entry of the expected.
inline double RelDiff(const CMatrix<double>& actual, const CMatrix<double>& expected)
{
    return MaxAbs(actual - expected) / MaxAbs(expected);
}

// Whether a relation held in place has exactly the values of the heap one.
inline ::testing::AssertionResult SameValues(const CMatrix6& a, const CMatrix<double>& b)
{
    if (b.GetRows() != 6 || b.GetCols() != 6)
        return ::testing::AssertionFailure() << "heap matrix " << b.GetRows() << " x " << b.GetCols();
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            if (!(a(i, j) == b(i, j)) || std::signbit(a(i, j)) != std::signbit(b(i, j)))
                return ::testing::AssertionFailure() << "(" << i << ", " << j << "): " << a(i, j) << " vs " << b(i, j);
    return ::testing::AssertionSuccess();
}

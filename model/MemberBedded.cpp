// The member's relations on elastic foundation: the coefficient functions of
// the foundation, the transfer matrix of a bedded stretch and the stiffness
// derived from it.

#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/RequireFinite.h"
#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"

#include "numerics/BeddedTransfer.h"
#include "numerics/ClosedForm.h"
#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"

#include <cmath>

namespace
{
constexpr double kZero = 1.1920928955078125e-7;

void Linear(CMatrix<double>& c, double start, double end, double L)
{
    c.Resize(2, 1);
    c(0, 0) = start;
    c(1, 0) = (end - start) / L;
}

void Zero11(CMatrix<double>& c)
{
    c.Resize(1, 1);
    c(0, 0) = 0.0;
}

CMatrix<double> Zeros(UINT rows, UINT cols)
{
    CMatrix<double> m(rows, cols);
    m.Fill(0.0);
    return m;
}
}

// The bending stiffness carries the member's Iy reduction, as it does on
// every other path: a user's stiffness reduction is never dropped.
void CMember::GetFoundationMatrices(CMatrix<double>& ea, CMatrix<double>& ei, CMatrix<double>& zero1,
                                    CMatrix<double>& beddingX, CMatrix<double>& beddingZ,
                                    CMatrix<double>& beddingPhi, CMatrix<double>& zero2, CMatrix<double>& zero3,
                                    double& value1, double& value2) const
{
    const double L = GetLength();
    if (std::fabs(L) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER);
    const double E = m_material->GetE();
    const double r = m_iyReduction;
    Linear(ea, E * m_startSection->GetA(), E * m_endSection->GetA(), L);
    Linear(ei, E * r * m_startSection->GetIy(), E * r * m_endSection->GetIy(), L);
    Zero11(zero1);
    Linear(beddingX, m_bedding[BED_START_X] * m_bedding[BED_WIDTH_START_X],
           m_bedding[BED_END_X] * m_bedding[BED_WIDTH_END_X], L);
    Linear(beddingZ, m_bedding[BED_START_Z] * m_bedding[BED_WIDTH_START_Z],
           m_bedding[BED_END_Z] * m_bedding[BED_WIDTH_END_Z], L);
    Linear(beddingPhi, m_bedding[BED_START_PHI] * m_bedding[BED_WIDTH_START_PHI],
           m_bedding[BED_END_PHI] * m_bedding[BED_WIDTH_END_PHI], L);
    Zero11(zero2);
    Zero11(zero3);
    value1 = 0.0;
    value2 = 0.0;
}

// The axial stretch (state u, N) and the bending stretch (state w, psi = w',
// M, V) are carried separately over [x0, x1] and then placed into the
// member's state (u, w, phi, N, V, M) with phi = -psi.
void CMember::GetTransferMatrixBedded(CMatrix<double>& f, double x0, double x1, double n) const
{
    CMatrix<double> ea, ei, zero1, kx, kz, kphi, zero2, zero3;
    double value1 = 0.0, value2 = 0.0;
    GetFoundationMatrices(ea, ei, zero1, kx, kz, kphi, zero2, zero3, value1, value2);

    const double zero = 0.0;
    CMatrix<double> axial(2, 2);
    SetIdentity(axial);
    CMatrix<double> axialLoad;
    double errAxial = 0.0;
    BeddedAxialTransfer(x0, x1, ea, kx, zero2, Zeros(1, 3), Zeros(2, 1), zero, axial, axialLoad, errAxial);

    CMatrix<double> normalForce(1, 1);
    normalForce(0, 0) = n;
    CMatrix<double> bending(4, 4);
    SetIdentity(bending);
    CMatrix<double> bendingLoad;
    double errBending = 0.0;
    BeddedBendingTransfer(x0, x1, ei, zero1, zero, zero, normalForce, kz, kphi, zero2, zero3, Zeros(1, 3),
                          Zeros(1, 3), zero, Zeros(2, 1), zero, bending, bendingLoad, errBending);

    // The determinant of an exact transfer relation is 1; one that is not
    // even finite has certainly lost accuracy.
    auto deviates = [](double det) { return !(std::fabs(1.0 - det) <= 1e-5); };
    if (std::max(errAxial, errBending) > kSeriesAccuracyLimit &&
        (deviates(MatrixDeterminant(axial)) || deviates(MatrixDeterminant(bending))))
        throw CTKSplitMemberExc(m_index, 2);

    f.Resize(6, 6);
    f.Fill(0.0);
    f(0, 0) = axial(0, 0);
    f(0, 3) = axial(0, 1);
    f(3, 0) = axial(1, 0);
    f(3, 3) = axial(1, 1);
    // bending index o: 0 -> w (1), 1 -> phi (2, sign reversed), 2 -> M (5), 3 -> V (4)
    static const UINT target[4] = {1, 2, 5, 4};
    for (UINT i = 0; i < 4; ++i)
        for (UINT j = 0; j < 4; ++j)
        {
            const bool flip = (i == 1) != (j == 1);
            f(target[i], target[j]) = flip ? -bending(i, j) : bending(i, j);
        }
    RequireFinite(f);
}

// From the transfer relation of the whole member: with the 3 x 3 blocks F11,
// F12, F21, F22 and G = F12^-1, K = [G F11, -G; F21 - F22 G F11, F22 G].
// F12 is scaled by a power of ten before its closed-form inverse. A singular
// F12 means the member stands at a buckling length of its normal force.
void CMember::GetLocalStiffnessBedded(CMatrix<double>& k, double n) const
{
    CMatrix<double> f;
    GetTransferMatrixBedded(f, 0.0, GetLength(), n);
    const CMatrix<double> f11 = f.GetSubMatrix(0, 0, 3, 3);
    CMatrix<double> f12 = f.GetSubMatrix(0, 3, 3, 3);
    const CMatrix<double> f21 = f.GetSubMatrix(3, 0, 3, 3);
    const CMatrix<double> f22 = f.GetSubMatrix(3, 3, 3, 3);

    const double s = MatrixScaleFactor(f12);
    f12 *= s;
    CMatrix<double> g;
    try
    {
        g = s * MatrixInverse(f12);
    }
    catch (const CNumericsExc&)
    {
        throw CTKInvalidExc(CTKInvalidExc::UNSTABLE_MEMBER);
    }

    k.Resize(6, 6);
    k.Fill(0.0);
    const CMatrix<double> gf11 = g * f11;
    const CMatrix<double> f22g = f22 * g;
    k.SetSubMatrix(gf11, 0, 0);
    k.SetSubMatrix(g * -1.0, 0, 3);
    k.SetSubMatrix(f21 - f22 * gf11, 3, 0);
    k.SetSubMatrix(f22g, 3, 3);
    RequireFinite(k);
}

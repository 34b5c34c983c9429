/*
 * Holds the non-template helpers of the load-case assembly: a support's restraint and spring per
 * direction, the partitioned solve, a support's reaction, the spring share of member-end
 * displacements, the foundation bedding coefficients and polynomial evaluation. Direction 0 is X,
 * 1 is Z and any other index is PhiY.
 */
#include "calc/LoadCaseAssembly.h"

namespace load_case_assembly
{
const SupportRestraintKind& SupportKind(const IQSupport& s, int d)
{
    return d == 0 ? s.GetRestraintX() : d == 1 ? s.GetRestraintZ() : s.GetRestraintPhiY();
}

double SupportSpring(const IQSupport& s, int d)
{
    return d == 0 ? s.GetSpringX() : d == 1 ? s.GetSpringZ() : s.GetSpringPhiY();
}

void SolvePartitioned(const CSkylineMatrix& kff, const CCouplingMatrix& krf, const CMatrix<double>& krr, UINT F,
                      UINT R, const CMatrix<double>& p, const CMatrix<double>& u, CMatrix<double>& uF,
                      CMatrix<double>& reaction)
{
    // The right-hand side is solved in uF's own storage, which a caller
    // may keep from run to run.
    uF.Resize(F, 1);
    // With no free DOFs, uF stays an empty 0 x 1 vector, no solve happens and the reaction gets no
    // coupling term.
    if (F > 0)
    {
        for (UINT f = 0; f < F; ++f)
            uF(f, 0) = p(f, 0);
        krf.SubtractTransposeProduct(u, F, uF, 0);
        // The same matrix is passed as right-hand side and solution, so uF holds p_F minus the
        // coupling on entry and u_F on return.
        kff.Solve(uF, uF);
    }

    reaction = CMatrix<double>(R, 1);
    for (UINT r = 0; r < R; ++r)
        reaction(r, 0) = p(F + r, 0);
    if (F > 0)
        krf.SubtractProduct(uF, 0, reaction, 0);
    for (UINT r = 0; r < R; ++r)
    {
        double v = reaction(r, 0);
        for (UINT s = 0; s < R; ++s)
            v -= krr(r, s) * u(F + s, 0);
        reaction(r, 0) = v;
    }
}

void SupportReaction(const IQSupport& support, const IQSystemR1& state, const CMatrix<double>& u,
                     const CMatrix<double>& p, const CMatrix<double>& settlementForces, double values[3])
{
    const UINT node = NodeIndex(support.GetNode());
    for (int d = 0; d < 3; ++d)
    {
        values[d] = 0.0;
        const UINT dof = state.GetNodeDof(node, static_cast<UINT>(d));
        // An elastic direction yields spring times displacement less the settlement force: c =
        // 1000, u = 0.002 and a settlement force of 0.5 give 2 - 0.5 = 1.5.
        const SupportRestraintKind kind = SupportKind(support, d);
        // A fixed direction reads p as the reaction, so p's restrained rows must already hold r
        // from SolvePartitioned; a free direction stays 0.
        if (kind == kRestraintFixed)
            values[d] = p(dof, 0);
        else if (kind == kRestraintElastic)
            values[d] = SupportSpring(support, d) * u(dof, 0) -
                        (settlementForces.GetRows() != 0 ? settlementForces(dof, 0) : 0.0);
    }
}

void TakeSpringShare(const MemberSprings& springs, const double f[6], double v[6])
{
    const double springOf[6] = {springs.axialStart,     springs.transverseStart, springs.rotationalStart,
                                springs.axialEnd,       springs.transverseEnd,   springs.rotationalEnd};
    // Only positive springs take a share, and a zero spring counts as a rigid connection; f = 10
    // with c = 500 lowers v by 0.02.
    for (int i = 0; i < 6; ++i)
        if (springOf[i] > 0.0)
            v[i] -= f[i] / springOf[i];
}

CMatrix<double> RotationalBeddingCoefficients(const IQMember& member)
{
    CMatrix<double> bedding;
    if (member.IsOnElasticFoundation())
    {
        CMatrix<double> ea, ei, z1, bx, bz, z2, z3;
        double v1 = 0.0, v2 = 0.0;
        // Only the bedding output is kept; the other outputs are discarded.
        member.GetFoundationMatrices(ea, ei, z1, bx, bz, bedding, z2, z3, v1, v2);
    }
    return bedding;
}

double Polynomial(const CMatrix<double>& c, double x)
{
    double sum = 0.0;
    double power = 1.0;
    // Powers rise from x^0, so c = (1, 2, 3) at x = 2 gives 1 + 4 + 12 = 17; a matrix with no rows
    // gives 0.
    for (UINT i = 0; i < c.GetRows(); ++i)
    {
        sum += c(i, 0) * power;
        power *= x;
    }
    return sum;
}
}  // namespace load_case_assembly

#include "calc/MassModel.h"

#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "model/Material.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kZero = 1.1920928955078125e-07;  // 2^-23
constexpr double kGravity = 9.81;

// Axial (a) and bending (b) shape values at xi = x / L in the local end DOFs
// (u, w, phi at the start, then at the end; phi = -dw/dx).
void ShapeValues(double xi, double L, double a[6], double b[6])
{
    const double xi2 = xi * xi, xi3 = xi2 * xi;
    a[0] = 1.0 - xi;
    a[3] = xi;
    a[1] = a[2] = a[4] = a[5] = 0.0;
    b[0] = b[3] = 0.0;
    b[1] = 1.0 - 3.0 * xi2 + 2.0 * xi3;
    b[2] = -(xi - 2.0 * xi2 + xi3) * L;
    b[4] = 3.0 * xi2 - 2.0 * xi3;
    b[5] = -(xi3 - xi2) * L;
}

// Consistent local mass of a uniform mass mu [t/m] over [x0, x1]: the
// products of the shape functions are of degree six at most, which the
// four-point Gauss rule integrates exactly.
void AddPartialLocalMass(CMatrix<double>& m, double L, double x0, double x1, double mu)
{
    static const double gp[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                 0.8611363115940526};
    static const double gw[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                 0.3478548451374538};
    const double half = 0.5 * (x1 - x0), mid = 0.5 * (x1 + x0);
    for (int g = 0; g < 4; ++g)
    {
        double a[6], b[6];
        ShapeValues((mid + half * gp[g]) / L, L, a, b);
        const double w = gw[g] * half * mu;
        for (UINT i = 0; i < 6; ++i)
            for (UINT j = 0; j < 6; ++j)
                m(i, j) += w * (a[i] * a[j] + b[i] * b[j]);
    }
}
}  // namespace

CMassModel::CMassModel(IQSystem& system, IQLoadCase& loadCase, bool selfWeight)
    : m_system(system), m_memberMass(system.GetMemberCount(), 0.0)
{
    const UINT members = system.GetMemberCount();
    if (selfWeight)
        for (UINT i = 0; i < members; ++i)
        {
            IQMember* member = system.GetMember(static_cast<int>(i));
            if (member == nullptr || !member->GetActive())
                continue;
            const CCrossSection* cs = member->GetStartCrossSection();
            const CMaterial* mat = member->GetMaterial();
            if (cs != nullptr && mat != nullptr)
                m_memberMass[i] = mat->GetGamma() * cs->GetA() / kGravity;
        }

    for (int k = 0; k < loadCase.GetMassMLCount(); ++k)
    {
        const IQMassML* load = loadCase.GetMassML(k);
        IQMember* member = load->GetMember();
        if (member == nullptr || !member->GetActive())
            continue;
        const int i = member->GetIndex();
        const double L = member->GetLength();
        const double start = std::max(0.0, load->GetStart());
        const double end = std::min(L, load->GetStart() + load->GetLength());
        if (start <= kZero && end >= L - kZero)
            m_memberMass[static_cast<std::size_t>(i)] += load->GetMass();
        else if (end - start > kZero)
            m_segments.push_back({i, start, end - start, load->GetMass()});
    }

    for (int k = 0; k < loadCase.GetMassNLCount(); ++k)
    {
        const IQMassNL* load = loadCase.GetMassNL(k);
        if (load->GetNode() != nullptr)
            m_nodes.push_back({load->GetNode()->GetIndex(), load->GetMass()});
    }

    for (int k = 0; k < loadCase.GetConMassMLCount(); ++k)
    {
        const IQConMassML* load = loadCase.GetConMassML(k);
        IQMember* member = load->GetMember();
        if (member == nullptr || !member->GetActive())
            continue;
        m_points.push_back({member->GetIndex(), load->GetDist(), load->GetMass(), load->GetMassMatrix()});
    }
}

bool CMassModel::HasMass() const
{
    for (const NodeMass& n : m_nodes)
        if (std::fabs(n.mass) > kZero)
            return true;
    for (const PointMass& p : m_points)
        if (std::fabs(p.mass) > kZero)
            return true;
    for (const Segment& s : m_segments)
        if (std::fabs(s.massPerLength) > kZero)
            return true;
    for (double m : m_memberMass)
        if (std::fabs(m) > kZero)
            return true;
    return false;
}

double CMassModel::GetTotalMass() const
{
    double total = 0.0;
    for (const NodeMass& n : m_nodes)
        total += n.mass;
    for (const PointMass& p : m_points)
        total += p.mass;
    for (const Segment& s : m_segments)
        total += s.massPerLength * s.length;
    for (std::size_t i = 0; i < m_memberMass.size(); ++i)
        if (m_memberMass[i] != 0.0)
            total += m_memberMass[i] * m_system.GetMember(static_cast<int>(i))->GetLength();
    return total;
}

bool CMassModel::HasDistributedMass(int member) const
{
    if (std::fabs(GetMemberMass(member)) > kZero)
        return true;
    for (const Segment& s : m_segments)
        if (s.member == member && std::fabs(s.massPerLength) > kZero)
            return true;
    return false;
}

void CMassModel::GetMemberMassMatrix(int member, double as, double ae, CMatrix<double>& m) const
{
    const IQMember* bar = m_system.GetMember(member);
    bool partial = false;
    for (const Segment& s : m_segments)
        partial = partial || s.member == member;
    if (!partial)
    {
        bar->GetGlobalMassMatrix(m, as, ae, GetMemberMass(member));
        return;
    }
    bar->GetLocalMassMatrix(m, GetMemberMass(member));
    const double L = bar->GetLength();
    for (const Segment& s : m_segments)
        if (s.member == member)
            AddPartialLocalMass(m, L, s.start, s.start + s.length, s.massPerLength);
    CMatrix<double> t;
    bar->GetTrafoMatrix(t, as, ae);
    m = t * m * t.Transpose();
}

double CMassModel::GetLumpedMass(int member, int j, int parts) const
{
    const double L = m_system.GetMember(member)->GetLength();
    const double h = L / parts;
    const double x0 = std::max(0.0, (j - 0.5) * h), x1 = std::min(L, (j + 0.5) * h);
    double mass = GetMemberMass(member) * (x1 - x0);
    for (const Segment& s : m_segments)
        if (s.member == member)
        {
            const double a = std::max(x0, s.start), b = std::min(x1, s.start + s.length);
            if (b > a)
                mass += s.massPerLength * (b - a);
        }
    return mass;
}

/*
 * Gathers one load case's masses into three stores: a mass per metre for each member (self weight
 * plus distributed masses), node masses, and concentrated masses on members. The constructor does
 * all of the gathering; the queries only read. The model keeps the system so that it can ask
 * members for their lengths and mass matrices.
 */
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
// Threshold below which a mass counts as absent in HasMass and HasDistributedMass.
constexpr double kZero = 1.1920928955078125e-07;  // 2^-23
// Weight density times area over g gives mass per metre, e.g. gamma 78.5 kN/m³ and A 0.01 m²:
// 0.785 / 9.81 ≈ 0.080 t/m.
constexpr double kGravity = 9.81;
}  // namespace

// Every member starts at 0. Null or inactive members, and members without a section or material,
// stay at 0.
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
            // Only the start section's area is used, for the whole length.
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
        // Added to the per-metre value, indexed by the member's own GetIndex.
        m_memberMass[static_cast<std::size_t>(member->GetIndex())] += load->GetMass();
    }

    for (int k = 0; k < loadCase.GetMassNLCount(); ++k)
    {
        const IQMassNL* load = loadCase.GetMassNL(k);
        // Node masses are kept regardless of activity; several loads on one node stay separate
        // entries.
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

// The sign is ignored; any entry whose magnitude exceeds kZero counts.
bool CMassModel::HasMass() const
{
    for (const NodeMass& n : m_nodes)
        if (std::fabs(n.mass) > kZero)
            return true;
    for (const PointMass& p : m_points)
        if (std::fabs(p.mass) > kZero)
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
    for (std::size_t i = 0; i < m_memberMass.size(); ++i)
        if (m_memberMass[i] != 0.0)
            total += m_memberMass[i] * m_system.GetMember(static_cast<int>(i))->GetLength();
    return total;
}

bool CMassModel::HasDistributedMass(int member) const
{
    return std::fabs(GetMemberMass(member)) > kZero;
}

void CMassModel::GetMemberMassMatrix(int member, double as, double ae, CMatrix<double>& m) const
{
    // The member forms the matrix from its own geometry; only the mass per metre comes from this
    // model.
    m_system.GetMember(member)->GetGlobalMassMatrix(m, as, ae, GetMemberMass(member));
}

// Example with L = 6 and parts = 3, so h = 2: j = 0 covers [0, 1] (1 m), j = 1 covers [1, 3] (2
// m), j = 3 covers [5, 6] (1 m). The tributary lengths sum to L.
double CMassModel::GetLumpedMass(int member, int j, int parts) const
{
    const double L = m_system.GetMember(member)->GetLength();
    const double h = L / parts;
    const double x0 = std::max(0.0, (j - 0.5) * h), x1 = std::min(L, (j + 0.5) * h);
    return GetMemberMass(member) * (x1 - x0);
}

/*
 * Turns the modes of a load case's eigenfrequency analysis into equivalent earthquake loads.
 * Masses are gathered at mass points (every node, the inner division points of members carrying
 * mass, and each point mass), each with a global X and a global Z DOF, and the modes are sampled
 * at the same points. For each mode, a point's load is its mass times its mode ordinate times the
 * mode's participation factor times the spectrum value at the mode's period, once for the
 * horizontal spectrum and once for the vertical one. The loads become one load case per mode in
 * each of two load-case groups the run creates, optionally combined in three superposition groups.
 * The previous run's groups are removed first, and the result records the new ones so the next run
 * can remove them.
 */
#include "calc/CalcLoadCaseEQ.h"

#include "calc/CalcExc.h"
#include "calc/MassModel.h"
#include "loads/ConNL.h"
#include "loads/GConML.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/IQCalcOptions.h"
#include "model/IQEQOptions.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/NumberFormat.h"
#include "results/IQResultsDyn.h"
#include "results/SystemR1.h"

#include <cmath>

namespace
{
// The first two names describe the 1.0/0.3 and 0.3/1.0 factors CreateLoadCases gives the groups.
// RemoveEQGroups removes a recorded combination group only while its name is still the one at its
// position here.
const char* const kCombinationNames[3] = {"1.0*Ex + 0.3*Ez", "0.3*Ex + 1.0*Ez", "Max aus Überlagerung Ex&Ez"};
const char* const kLoadName = "EQ-Ersatzlast";

// Node or member ordinates (u along, w across the local x axis turned by
// `angle`) in global X and Z.
double LocalToGlobalX(double u, double w, double angle)
{
    // Example: at angle pi/2, u = 1 and w = 0 give X = 0 and Z = -1.
    return u * std::cos(angle) + w * std::sin(angle);
}
double LocalToGlobalZ(double u, double w, double angle)
{
    return w * std::cos(angle) - u * std::sin(angle);
}

// The C locale keeps the decimal separator independent of the user's settings; the text names each
// mode's load case.
CString FormatFrequency(double f)
{
    return CString(FormatCLocale("%g", f).c_str());
}
}  // namespace

CCalcLoadCaseEQ::CCalcLoadCaseEQ(CLoadCase* loadCase, CLoadCaseREQ* result)
    : m_system(*loadCase->GetSystemPtr()), m_loadCase(*loadCase), m_result(*result)
{
    // Until the run decides; an exception the status table leaves alone must
    // not leave the previous run's success behind.
    m_result.SetStatus(TK_EQ_UNKNOWN_ERROR);
    // This runs before the state check, so the previous run's groups are removed even when this
    // run stops with TK_EQ_INVALID_STRUCTURE; the fresh groups then stay empty.
    RemoveEQGroups(m_system, m_result);
    CreateEQGroups();

    IQSystemR1* state = m_system.GetSystemR1();
    if (state == nullptr || state->GetStatus() != 0)
    {
        m_result.SetStatus(TK_EQ_INVALID_STRUCTURE);
        return;
    }
    try
    {
        Run();
    }
    catch (const CTKInvalidExc& e)
    {
        // The current status is passed along, so a reason the table leaves alone keeps the
        // TK_EQ_UNKNOWN_ERROR set at the start.
        m_result.SetStatus(TkInvalidExcStatus(TK_CALC_EARTHQUAKE, e.GetReason(), m_result.GetStatus()));
    }
    catch (...)
    {
        m_result.SetStatus(TK_EQ_UNKNOWN_ERROR);
    }
}

CCalcLoadCaseEQ::~CCalcLoadCaseEQ() = default;

void CCalcLoadCaseEQ::RemoveEQGroups(CSystem& system, CLoadCaseREQ& result)
{
    // Superposition groups first, while their entries still name the
    // load-case groups. Each is looked up in the structure's list by
    // identity; one the user removed is simply gone, one the user renamed
    // is the user's now.
    const CArray<IQSPGroup*>& combinations = result.GetCombinationGroups();
    // Counting i downward keeps the indices still to visit valid after a removal, and the break
    // leaves after the single identity match.
    for (int c = combinations.GetSize() - 1; c >= 0; --c)
        for (int i = static_cast<int>(system.GetSPGroupCount()) - 1; i >= 0; --i)
        {
            CSPGroup* group = system.GetSPGroupAt(i);
            // The c < 3 check guards the name table: recorded groups beyond the third have no name
            // to compare with and are left in place.
            if (static_cast<IQSPGroup*>(group) == combinations[c] && c < 3 &&
                *group->GetName() == kCombinationNames[c])
            {
                system.RemoveSPGroup(i);
                break;
            }
        }
    const IQLCGroup* recorded[2] = {result.GetEQGroupV(), result.GetEQGroupH()};
    const char* names[2] = {CLoadCaseREQ::GroupNameV(), CLoadCaseREQ::GroupNameH()};
    for (int k = 0; k < 2; ++k)
    {
        if (recorded[k] == nullptr || *recorded[k]->GetName() != names[k])
            continue;
        for (int i = static_cast<int>(system.GetLCGroupCount()) - 1; i >= 0; --i)
            if (static_cast<const IQLCGroup*>(system.GetLCGroupAt(i)) == recorded[k])
            {
                system.RemoveLCGroup(i);
                break;
            }
    }
    // The record is cleared even when a group was kept, so a group the user renamed is never
    // looked up again.
    result.ForgetGroups();
}

void CCalcLoadCaseEQ::CreateEQGroups()
{
    m_groupH = m_system.AddLCGroup(new CLCGroup(&m_system, CLoadCaseREQ::GroupNameH(), 0, 2, 0, 1.0, 1.0, 1.0));
    m_groupV = m_system.AddLCGroup(new CLCGroup(&m_system, CLoadCaseREQ::GroupNameV(), 0, 2, 0, 1.0, 1.0, 1.0));
    m_result.SetEQGroups(m_groupH->GetRef(), m_groupV->GetRef());
}

void CCalcLoadCaseEQ::Run()
{
    const IQLoadCaseRDyn* dyn = m_loadCase.GetRDyn();
    m_masses = std::make_unique<CMassModel>(m_system, m_loadCase, m_system.GetCalcOptionsObj().GetDynSelfWeight());
    BuildMassPoints();
    BuildMassMatrix();

    // Modes the eigenfrequency analysis did not confirm are no basis for
    // design loads: the groups stay empty and the status says why.
    m_modes.clear();
    // Any status other than TK_DYN_VALID, including unconfirmed or cancelled runs whose modes were
    // kept, leaves m_modes empty and ends in TK_EQ_NO_MODES.
    if (dyn != nullptr && dyn->GetStatus() == TK_DYN_VALID)
        for (int i = 0; i < dyn->GetEigenValueCount(); ++i)
        {
            const IQEigenValueRDyn* mode = dyn->GetEigenValueRDyn(i);
            // A mode whose number is already taken is skipped; the first occurrence wins.
            bool repeated = false;
            for (const IQEigenValueRDyn* kept : m_modes)
                repeated = repeated || kept->GetModeNumber() == mode->GetModeNumber();
            if (!repeated)
                m_modes.push_back(mode);
        }
    BuildModeMatrix();
    ComputeEquivalentLoads();
    CreateLoadCases();
    ComputeMassParticipation();
    m_result.SetStatus(m_modes.empty() ? TK_EQ_NO_MODES : TK_EQ_VALID);
}

void CCalcLoadCaseEQ::BuildMassPoints()
{
    m_points.clear();
    const int nodes = static_cast<int>(m_system.GetNodeCount());
    // Node points come first, one per node in node order, so point p below the node count is node
    // p. BuildMassMatrix adds node masses and member end shares by that index.
    for (int n = 0; n < nodes; ++n)
        m_points.push_back({0, n, 0, 0.0});
    const bool selfWeight = m_system.GetCalcOptionsObj().GetDynSelfWeight();
    const int members = static_cast<int>(m_system.GetMemberCount());
    for (int m = 0; m < members; ++m)
    {
        CMember* member = m_system.GetMemberAt(m);
        // Inactive members get no points; active ones get points only when self weight counts or
        // the member carries distributed mass.
        if (!member->GetActive() || !(selfWeight || m_masses->HasDistributedMass(m)))
            continue;
        const int parts = member->GetPartsNumber();
        // Only divisions 1 to parts-1 are added, because the ends coincide with node points.
        // Example: length 6 with 3 parts gives points at 2 and 4.
        for (int j = 1; j < parts; ++j)
            m_points.push_back({1, m, j, j * member->GetLength() / parts});
    }
    // Point masses come last, in the mass model's order, which BuildMassMatrix relies on when it
    // consumes them.
    for (const CMassModel::PointMass& pm : m_masses->GetPointMasses())
        m_points.push_back({2, pm.member, 0, pm.dist});
}

void CCalcLoadCaseEQ::BuildMassMatrix()
{
    // Each point has two DOFs, X at 2p and Z at 2p+1, and each carries the full mass, so the
    // diagonal mass matrix fits in one column.
    const UINT dofs = static_cast<UINT>(2 * m_points.size());
    m_mass.Resize(dofs, 1);
    m_mass.Fill(0.0);
    auto add = [&](std::size_t point, double mass) {
        m_mass(static_cast<UINT>(2 * point), 0) += mass;
        m_mass(static_cast<UINT>(2 * point + 1), 0) += mass;
    };
    for (const CMassModel::NodeMass& nm : m_masses->GetNodeMasses())
        add(static_cast<std::size_t>(nm.node), nm.mass);
    // pointMass walks GetPointMasses in step with the kind-2 points, which were appended in the
    // same order.
    std::size_t pointMass = 0;
    for (std::size_t p = 0; p < m_points.size(); ++p)
    {
        const MassPoint& point = m_points[p];
        if (point.kind == 1)
            add(p, m_masses->GetLumpedMass(point.index, point.division,
                                           m_system.GetMemberAt(point.index)->GetPartsNumber()));
        else if (point.kind == 2)
            add(p, m_masses->GetPointMasses()[pointMass++].mass);
    }
    // The member ends' shares go to the members' nodes.
    const int members = static_cast<int>(m_system.GetMemberCount());
    // Divisions 0 and parts are the member ends; their lumped shares go to the start and end node
    // points, but only for members with distributed mass.
    for (int m = 0; m < members; ++m)
    {
        CMember* member = m_system.GetMemberAt(m);
        if (!member->GetActive() || !m_masses->HasDistributedMass(m))
            continue;
        const int parts = member->GetPartsNumber();
        add(static_cast<std::size_t>(member->GetStartNode()->GetIndex()), m_masses->GetLumpedMass(m, 0, parts));
        add(static_cast<std::size_t>(member->GetEndNode()->GetIndex()), m_masses->GetLumpedMass(m, parts, parts));
    }
}

void CCalcLoadCaseEQ::BuildModeMatrix()
{
    const UINT dofs = static_cast<UINT>(2 * m_points.size());
    const UINT C = static_cast<UINT>(m_modes.size());
    m_phi.Resize(dofs, C);
    m_phi.Fill(0.0);
    const IQSystemR1* state = m_system.GetSystemR1();
    for (UINT c = 0; c < C; ++c)
    {
        const IQEigenValueRDyn* mode = m_modes[c];
        auto sample = [&](int member, int j, double& u, double& w) {
            const IQMemberRDyn* r = mode->GetMemberRDyn(member);
            // A missing member result or a sample index outside the samples, such as s + 1 past
            // the member end, yields zero ordinates.
            if (r == nullptr || j < 0 || j >= r->GetSampleCount())
            {
                u = w = 0.0;
                return;
            }
            u = r->GetSample(j)->GetU();
            w = r->GetSample(j)->GetW();
        };
        for (std::size_t p = 0; p < m_points.size(); ++p)
        {
            const MassPoint& point = m_points[p];
            double u = 0.0, w = 0.0, angle = 0.0;
            if (point.kind == 0)
            {
                const IQNodeRDyn* node = mode->GetNodeRDyn(point.index);
                u = node ? node->GetU() : 0.0;
                w = node ? node->GetW() : 0.0;
                // Node ordinates are turned by the angle the first-order state gives for the node;
                // member points use the member's angle.
                angle = state->GetNodeValue(static_cast<UINT>(point.index));
            }
            else
            {
                CMember* member = m_system.GetMemberAt(point.index);
                angle = member->GetAlphaY();
                if (point.kind == 1)
                    sample(point.index, point.division, u, w);
                else
                {
                    const int parts = member->GetPartsNumber();
                    // r counts division lengths from the member start; a point mass between two
                    // samples takes their mean. Example: length 4, 4 parts, dist 1.5 gives r = 1.5
                    // and s = 1, the mean of samples 1 and 2.
                    const double r = point.dist / (member->GetLength() / parts);
                    const int s = static_cast<int>(r);
                    if (r == s)
                        sample(point.index, s, u, w);
                    else
                    {
                        double u2 = 0.0, w2 = 0.0;
                        sample(point.index, s, u, w);
                        sample(point.index, s + 1, u2, w2);
                        u = (u + u2) * 0.5;
                        w = (w + w2) * 0.5;
                    }
                }
            }
            m_phi(static_cast<UINT>(2 * p), c) = LocalToGlobalX(u, w, angle);
            m_phi(static_cast<UINT>(2 * p + 1), c) = LocalToGlobalZ(u, w, angle);
        }
    }
}

void CCalcLoadCaseEQ::ComputeEquivalentLoads()
{
    const UINT dofs = m_mass.GetRows();
    const UINT C = static_cast<UINT>(m_modes.size());
    const IQEQOptions& options = m_system.GetEQOptionsObj();
    // There are two load rows per DOF: row 2j for the horizontal spectrum and 2j+1 for the
    // vertical one, so rows 4p to 4p+3 belong to point p.
    m_loads.Resize(2 * dofs, C);
    m_loads.Fill(0.0);
    for (UINT i = 0; i < C; ++i)
    {
        // lx and lz sum m·phi over the X and Z DOFs; mi is the generalised mass, the sum of
        // m·phi².
        double lx = 0.0, lz = 0.0, mi = 0.0;
        for (UINT j = 0; j < dofs; ++j)
        {
            const double mf = m_mass(j, 0) * m_phi(j, i);
            (j % 2 == 0 ? lx : lz) += mf;
            mi += mf * m_phi(j, i);
        }
        // A mode with no mass on its ordinates has zero generalised mass; its loads stay zero
        // rather than dividing by it.
        if (mi == 0.0)
            continue;
        const double period = m_modes[i]->GetPeriod();
        const double sh = options.GetSpectrumValue(period, false);
        const double sv = options.GetSpectrumValue(period, true);
        for (UINT j = 0; j < dofs; ++j)
        {
            const double mf = m_mass(j, 0) * m_phi(j, i);
            // Example: m = 2, phi = 0.5, lx = 3, mi = 4 and sh = 1.2 give 1 · 0.75 · 1.2 = 0.9.
            m_loads(2 * j, i) = mf * (lx / mi) * sh;
            m_loads(2 * j + 1, i) = mf * (lz / mi) * sv;
        }
    }
}

void CCalcLoadCaseEQ::CreateLoadCases()
{
    CSPGroup* combinations[3] = {nullptr, nullptr, nullptr};
    if (m_system.GetEQOptionsObj().GetCombineHV())
    {
        CArray<IQSPGroup*> created;
        for (int c = 0; c < 3; ++c)
        {
            combinations[c] = new CSPGroup(&m_system, kCombinationNames[c], c < 2 ? 0 : 1);
            m_system.AddSPGroup(combinations[c]);
            created.Add(combinations[c]);
        }
        m_result.SetCombinationGroups(created);
        // The third combination holds the first two, each with factor 1.
        combinations[2]->AddSPGroup(1.0, combinations[0]);
        combinations[2]->AddSPGroup(1.0, combinations[1]);
    }

    const UINT C = static_cast<UINT>(m_modes.size());
    CLCGroup* groups[2] = {m_groupH, m_groupV};
    for (UINT t = 0; t < 2; ++t)
    {
        CLCGroup* group = groups[t];
        if (combinations[0] != nullptr)
        {
            // The horizontal group enters the first combination fully and the second at 0.3, and
            // the vertical group the reverse, matching kCombinationNames.
            const double f0 = t == 0 ? 1.0 : 0.3, f1 = t == 0 ? 0.3 : 1.0;
            combinations[0]->AddLCGroup(f0, f0, group);
            combinations[1]->AddLCGroup(f1, f1, group);
        }
        for (UINT w = 0; w < C; ++w)
        {
            auto* lc = new CLoadCase(&m_system, group, FormatFrequency(m_modes[w]->GetFrequency()), 1.0, false,
                                     false);
            group->AddLoadCase(lc);
            for (std::size_t p = 0; p < m_points.size(); ++p)
            {
                const MassPoint& point = m_points[p];
                // For t = 0 (m_groupH), row 4p is the X DOF's load and row 4p+2 the Z DOF's, both
                // from the horizontal spectrum. For t = 1 the odd rows give the vertical-spectrum
                // loads.
                const double fx = m_loads(static_cast<UINT>(4 * p + t), w);
                const double fz = m_loads(static_cast<UINT>(4 * p + 2 + t), w);
                // Node points get a nodal load; division points and point masses get a member load
                // at their distance from the member start.
                if (point.kind == 0)
                    lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), kLoadName, m_system.GetNodeAt(point.index),
                                            fx, fz, 0.0));
                else
                    lc->AddGConML(new CGConML(lc, lc->GetGConMLCount(), kLoadName,
                                              m_system.GetMemberAt(point.index), point.dist, fx, fz, 0.0));
            }
        }
    }
}

void CCalcLoadCaseEQ::ComputeMassParticipation()
{
    CMatrix<double> sums(3, 1);
    sums.Fill(0.0);
    const UINT dofs = m_mass.GetRows();
    double total = 0.0;
    // Each point's mass sits on both of its DOFs, so summing the X DOFs alone counts every mass
    // once.
    for (UINT j = 0; j < dofs; j += 2)
        total += m_mass(j, 0);
    if (total != 0.0)
        for (UINT i = 0; i < m_phi.GetCols(); ++i)
        {
            double lx = 0.0, lz = 0.0, mi = 0.0;
            for (UINT j = 0; j < dofs; ++j)
            {
                const double mf = m_mass(j, 0) * m_phi(j, i);
                (j % 2 == 0 ? lx : lz) += mf;
                mi += mf * m_phi(j, i);
            }
            if (mi == 0.0)
                continue;
            // Each mode adds its effective mass lx²/mi (or lz²/mi) as a share of the total mass.
            sums(0, 0) += lx * lx / (mi * total);
            sums(1, 0) += lz * lz / (mi * total);
        }
    // The third entry is the sum of the X and Z shares; with zero total mass all three stay zero.
    sums(2, 0) = sums(0, 0) + sums(1, 0);
    m_result.SetMassParticipation(sums);
}

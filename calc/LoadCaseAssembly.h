#pragma once
// What the first-order and the second-order analyses of a load case do
// alike: turning the node, linkage and settlement loads into the structure's
// directions, the partitioned solve, the support reactions, and placing a
// member's samples. The analyses differ only in the values they pass: the
// first order runs with N = 0 and epsilon = 0, the second order with the
// member's axial force and epsilon.
//
// `Result` is a load case result offering AddLoad(dof, value) and
// AddDisplacement(dof, value).

#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQMomentPlasticHinge.h"
#include "model/IQNormalForcePlasticHinge.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/MemberSprings.h"
#include "numerics/CouplingMatrix.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Types.h"
#include "results/SystemR1.h"

#include <cmath>

namespace load_case_assembly
{
// Lengths and segment widths below this count as zero.
inline constexpr double kTiny = 1.1920928955078125e-07;

const SupportRestraintKind& SupportKind(const IQSupport& s, int d);
double SupportSpring(const IQSupport& s, int d);

inline UINT NodeIndex(const IQNode* node)
{
    return static_cast<UINT>(node->GetIndex());
}

template <class Result>
void AddNodeLoads(IQLoadCase& loadCase, const IQSystemR1& state, Result& result)
{
    const int count = loadCase.GetConNLCount();
    for (int i = 0; i < count; ++i)
    {
        const IQConNL* load = loadCase.GetConNL(i);
        const UINT node = NodeIndex(load->GetNode());
        const double a = state.GetNodeValue(node);
        const double fx = load->GetFx(), fz = load->GetFz();
        result.AddLoad(state.GetNodeDof(node, 0), fx * std::cos(a) - fz * std::sin(a));
        result.AddLoad(state.GetNodeDof(node, 1), fx * std::sin(a) + fz * std::cos(a));
        result.AddLoad(state.GetNodeDof(node, 2), load->GetMy());
    }
}

// A linkage load acts between the two linked nodes: +F on the second node,
// -F on the first, each turned into its node's directions. Across a rigid
// coupling the pair cancels, as the coupling carries it.
template <class Result>
void AddLinkageLoads(IQLoadCase& loadCase, const IQSystemR1& state, Result& result)
{
    const int count = loadCase.GetConLLCount();
    for (int i = 0; i < count; ++i)
    {
        const IQConLL* load = loadCase.GetConLL(i);
        const IQLinkage* link = load->GetLinkage();
        const double fx = load->GetFx(), fz = load->GetFz();
        const IQNode* nodes[2] = {link->GetNode0(), link->GetNode1()};
        for (int k = 0; k < 2; ++k)
        {
            const double sign = k == 0 ? -1.0 : 1.0;
            const UINT node = NodeIndex(nodes[k]);
            const double a = state.GetNodeValue(node);
            result.AddLoad(state.GetNodeDof(node, 0), sign * (fx * std::cos(a) - fz * std::sin(a)));
            result.AddLoad(state.GetNodeDof(node, 1), sign * (fx * std::sin(a) + fz * std::cos(a)));
            result.AddLoad(state.GetNodeDof(node, 2), sign * load->GetMy());
        }
    }
}

// A settlement of a fixed restraint is an imposed displacement; at an
// elastic one it is the spring force, also kept in `settlementForces` so
// that the support reaction can take it off again.
template <class Result>
void AddSettlements(IQLoadCase& loadCase, const IQSystemR1& state, Result& result, CMatrix<double>& settlementForces)
{
    const int count = loadCase.GetSuppSettlementSLCount();
    for (int i = 0; i < count; ++i)
    {
        const IQSuppSettlementSL* load = loadCase.GetSuppSettlementSL(i);
        const IQSupport* support = load->GetSupport();
        if (support == nullptr || support->GetNode() == nullptr)
            continue;
        const UINT node = NodeIndex(support->GetNode());
        const double a = state.GetNodeValue(node);
        const double values[3] = {load->GetDX() * std::cos(a) - load->GetDZ() * std::sin(a),
                                  load->GetDX() * std::sin(a) + load->GetDZ() * std::cos(a), load->GetDPhi()};
        for (int d = 0; d < 3; ++d)
        {
            const UINT dof = state.GetNodeDof(node, static_cast<UINT>(d));
            const SupportRestraintKind kind = SupportKind(*support, d);
            if (kind == kRestraintFixed)
                result.AddDisplacement(dof, values[d]);
            else if (kind == kRestraintElastic)
            {
                const double force = SupportSpring(*support, d) * values[d];
                result.AddLoad(dof, force);
                settlementForces(dof, 0) += force;
            }
        }
    }
}

// The plastic hinges act on their two nodes with the moment or normal force
// they carry: +value on the member side (the main node), -value on the
// other node, in PhiY for a moment hinge and in X (the member's axis, which
// both nodes take as their direction) for a normal-force hinge. These forces
// belong to the hinge, not to the load case, and take no load factor.
template <class Result>
void AddPlasticHingeForces(const IQSystem& system, const IQSystemR1& state, Result& result)
{
    const int moments = static_cast<int>(system.GetMomentPlasticHingeCount());
    for (int i = 0; i < moments; ++i)
    {
        const IQMomentPlasticHinge* hinge = system.GetMomentPlasticHinge(i);
        if (hinge == nullptr || hinge->GetMainNode() == nullptr || hinge->GetNode() == nullptr)
            continue;
        result.AddLoad(state.GetNodeDof(NodeIndex(hinge->GetMainNode()), 2), hinge->GetMoment());
        result.AddLoad(state.GetNodeDof(NodeIndex(hinge->GetNode()), 2), -hinge->GetMoment());
    }
    const int normals = static_cast<int>(system.GetNormalForcePlasticHingeCount());
    for (int i = 0; i < normals; ++i)
    {
        const IQNormalForcePlasticHinge* hinge = system.GetNormalForcePlasticHinge(i);
        if (hinge == nullptr || hinge->GetMainNode() == nullptr || hinge->GetNode() == nullptr)
            continue;
        result.AddLoad(state.GetNodeDof(NodeIndex(hinge->GetMainNode()), 0), hinge->GetNormalForce());
        result.AddLoad(state.GetNodeDof(NodeIndex(hinge->GetNode()), 0), -hinge->GetNormalForce());
    }
}

// The F free DOFs come first, the R restrained ones after them.
// u_F = K_ff^-1 (p_F - K_rf^T u_R); r = p_R - K_rf u_F - K_rr u_R. r, the
// force of the structure on its fixed supports, is to replace p_R.
void SolvePartitioned(const CSkylineMatrix& kff, const CCouplingMatrix& krf, const CMatrix<double>& krr, UINT F,
                      UINT R, const CMatrix<double>& p, const CMatrix<double>& u, CMatrix<double>& uF,
                      CMatrix<double>& reaction);

// The reaction of `support` (which has a node) in its node's directions. An
// empty `settlementForces` stands for zeros (a load case without
// settlements).
void SupportReaction(const IQSupport& support, const IQSystemR1& state, const CMatrix<double>& u,
                     const CMatrix<double>& p, const CMatrix<double>& settlementForces, double values[3]);

// A new node result (displacements) for every node and a new support result
// (reactions) for every support; a support without a node keeps zeros. A
// result that makes its node results itself (NewNodeResult) is asked for
// them.
template <class NodeResult, class SupportResult, class Result>
void StoreNodeAndSupportResults(const IQSystem& system, const IQSystemR1& state, const CMatrix<double>& u,
                                const CMatrix<double>& p, const CMatrix<double>& settlementForces, Result& result)
{
    const UINT nodes = system.GetNodeCount();
    result.SetNodeCount(static_cast<int>(nodes));
    for (UINT i = 0; i < nodes; ++i)
    {
        NodeResult* r;
        if constexpr (requires { result.NewNodeResult(0); })
            r = result.NewNodeResult(static_cast<int>(i));
        else
        {
            r = new NodeResult;
            result.SetNodeResult(static_cast<int>(i), r);
        }
        r->SetU(u(state.GetNodeDof(i, 0), 0));
        r->SetW(u(state.GetNodeDof(i, 1), 0));
        r->SetPhi(u(state.GetNodeDof(i, 2), 0));
    }

    const UINT supports = system.GetSupportCount();
    result.SetSupportCount(static_cast<int>(supports));
    for (UINT s = 0; s < supports; ++s)
    {
        auto* r = new SupportResult;
        result.SetSupportResult(static_cast<int>(s), r);
        const IQSupport* support = system.GetSupport(static_cast<int>(s));
        if (support->GetNode() == nullptr)
            continue;
        double values[3];
        SupportReaction(*support, state, u, p, settlementForces, values);
        r->SetN(values[0]);
        r->SetQ(values[1]);
        r->SetM(values[2]);
    }
}

// A member's samples before the state is stepped along them: the regular
// samples of its parts, the jumps, the positions the loads ask for, and on
// every segment the load terms of the distributed loads. `n` and `epsilon`
// are the member's axial force and epsilon (0 in the first order).
template <class Sample, class MemberResult, class Loads>
void PlaceSamples(MemberResult& result, const Loads& loads, double L, int parts, double factor, double n,
                  double epsilon)
{
    // The regular samples and, per load, a jump pair or a few positions.
    result.ReserveSamples(parts + 1 + 3 * loads.GetCount());
    for (int i = 0; i < parts; ++i)
        result.AddNewSample(i * L / parts);
    result.AddNewSample(L);

    for (POSITION pos = loads.GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads.GetNext(pos);
        if (!load->MakesJump())
            continue;
        Sample* jump = result.InsertNewSampleAfterJump(load->GetDist());
        jump->SetStateVector(load->GetJumpValues(n), factor);
    }
    for (POSITION pos = loads.GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads.GetNext(pos);
        const CMatrix<double> positions = load->GetSamplePositions();
        for (UINT i = 0; i < positions.GetRows(); ++i)
            result.InsertSampleAt(positions(i, 0));
    }
    for (POSITION pos = loads.GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads.GetNext(pos);
        if (load->MakesJump())
            continue;
        POSITION sp = result.GetHeadPosition();
        const Sample* previous = result.GetNext(sp);
        while (sp)
        {
            Sample* sample = result.GetNext(sp);
            const double x0 = previous->GetX(), x1 = sample->GetX();
            if (std::fabs(x1 - x0) > kTiny)
            {
                const CMatrix<double> terms = load->GetCantileverForces(x0, x1, epsilon, n);
                if (terms.GetRows() >= 6)
                    sample->AddStateVector(terms, factor);
            }
            previous = sample;
        }
    }
}

// v = T^T d: the end displacements d (start u, w, phi, end u, w, phi) in
// the member's axes; T a 6 x 6 CMatrix or CMatrix6.
template <class Matrix>
void ToMemberAxes(const Matrix& t, const double d[6], double v[6])
{
    for (UINT i = 0; i < 6; ++i)
    {
        double sum = 0.0;
        for (UINT k = 0; k < 6; ++k)
            sum += t(k, i) * d[k];
        v[i] = sum;
    }
}

// A spring between node and member end takes its share f / c of the
// displacement.
void TakeSpringShare(const MemberSprings& springs, const double f[6], double v[6]);

// Takes the loads' fixed-end forces, times `factor`, off the end forces f.
template <class Loads>
void SubtractFixedEndForces(const Loads& loads, double factor, double n, double epsilon, double f4, double f2,
                            double f[6])
{
    for (POSITION pos = loads.GetHeadPosition(); pos;)
    {
        const IQMemberLoad* load = loads.GetNext(pos);
        const CMatrix<double> fixed = load->GetLocalFixedEndForces(n, epsilon, f4, f2);
        for (UINT i = 0; i < 6; ++i)
            f[i] -= factor * fixed(i, 0);
    }
}

// The polynomial coefficients of the rotational bedding of a member on an
// elastic foundation; none for any other member.
CMatrix<double> RotationalBeddingCoefficients(const IQMember& member);

// sum c(i) x^i.
double Polynomial(const CMatrix<double>& c, double x);
}  // namespace load_case_assembly

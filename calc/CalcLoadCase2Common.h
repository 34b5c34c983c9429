#pragma once
// What the iterative and the linearised second-order analyses of a load
// case share: the node, linkage and settlement loads, the partitioned solve,
// and the results: nodes, supports and every member's samples stepped along
// its axis with the second-order transfer relation (the cable relation for a
// cable), T carried in the state and Q = T + N phi derived at each sample.
// `Result` is CLoadCaseR2 or CLoadCaseR2lin.
//
// A member's end forces come from the same member stiffness that the
// structure was assembled with: the timber-joint end springs included, and
// for a cable the axial force alone.
//
// Every value the results hold is checked as it is formed (RequireFinite):
// loads, load factors or forces so large that a value overflows end the run
// as an unstable member, as a member relation without a finite value does,
// and never leave inf or NaN in results that pass for valid ones.

#include "calc/CalcSystem1.h"
#include "calc/LoadCaseAssembly.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/CrossSection.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/MemberSprings.h"
#include "model/RequireFinite.h"
#include "numerics/Compare.h"
#include "numerics/SkylineMatrix.h"
#include "results/LoadCaseR2Results.h"
#include "results/SystemR1.h"

#include <cmath>

// The values a member's relations are formed with in a second-order run.
struct TK_MEMBER_R2_VALUES
{
    double n = 0.0;        // axial force
    double epsilon = 0.0;  // epsilon; for a cable its force of the first pass
    double f4 = 4.0;
    double f2 = 2.0;
    double f6 = 6.0;
    double f12 = 12.0;
    bool cable = false;    // stepped with the cable relation
};

template <class Result>
class CCalcLoadCase2Common
{
public:
    static constexpr double kTiny = 1.1920928955078125e-07;
    static constexpr double kNoBending = 2.220446049250313e-16;

    CCalcLoadCase2Common(IQLoadCase* loadCase, Result* result)
        : m_system(loadCase->GetSystem()), m_loadCase(loadCase), m_result(result)
    {
    }
    virtual ~CCalcLoadCase2Common() = default;

protected:
    UINT NodeIndex(const IQNode* node) const { return static_cast<UINT>(node->GetIndex()); }
    double StartAngle(const IQMember& m) const { return m_state1->GetNodeValue(NodeIndex(m.GetStartNode())); }
    double EndAngle(const IQMember& m) const { return m_state1->GetNodeValue(NodeIndex(m.GetEndNode())); }

    void ResetSettlementForces(UINT n)
    {
        m_settlementForces.Resize(n, 1);
        m_settlementForces.Fill(0.0);
    }

    void AddNodeLoads() { load_case_assembly::AddNodeLoads(*m_loadCase, *m_state1, *m_result); }
    void AddLinkageLoads() { load_case_assembly::AddLinkageLoads(*m_loadCase, *m_state1, *m_result); }
    void AddSettlements()
    {
        load_case_assembly::AddSettlements(*m_loadCase, *m_state1, *m_result, m_settlementForces);
    }

    // Hinge forces are not scaled: call after the loads were scaled.
    void AddPlasticHingeForces()
    {
        if (m_system->GetMomentPlasticHingeCount() + m_system->GetNormalForcePlasticHingeCount() != 0)
            load_case_assembly::AddPlasticHingeForces(*m_system, *m_state1, *m_result);
    }

    void AddMemberLoads(const CMatrix<double>& values)
    {
        const int count = m_loadCase->GetMemberLoadCount();
        for (int i = 0; i < count; ++i)
        {
            const IQMemberLoad* load = m_loadCase->GetMemberLoad(static_cast<unsigned>(i));
            IQMember* member = load->GetMember();
            if (!member->GetActive())
                continue;
            const UINT m = static_cast<UINT>(member->GetIndex());
            const CMatrix<double> f = load->GetFixedEndForces(StartAngle(*member), EndAngle(*member), values(m, 0),
                                                              values(m, 1), values(m, 2), values(m, 3));
            for (UINT k = 0; k < 6; ++k)
                m_result->AddLoad(m_state1->GetMemberDof(m, k), f(k, 0));
        }
    }

    // The reaction r replaces the loads at the restrained DOFs.
    void Solve(const CSkylineMatrix& kff, const CCouplingMatrix& krf, const CMatrix<double>& krr)
    {
        const UINT F = m_state1->GetFreeDofCount();
        const UINT R = m_state1->GetRestrainedDofCount();
        CMatrix<double> uF, reaction;
        load_case_assembly::SolvePartitioned(kff, krf, krr, F, R, m_result->GetLoadVectorRef(),
                                             m_result->GetDisplacementVectorRef(), uF, reaction);
        if (F > 0)
            m_result->SetDisplacementPart(0, uF);
        if (R > 0)
            m_result->SetLoadPart(F, reaction);
        // The node and support results are read from these.
        RequireFinite(m_result->GetDisplacementVectorRef());
        RequireFinite(m_result->GetLoadVectorRef());
        RequireFinite(m_settlementForces);
    }

    // Node and support results, the member loads, and for every member a new
    // CMemberR2 with the values `valuesOf(m)` gives it, then its samples.
    template <class ValuesOf>
    void CreateResults(ValuesOf valuesOf)
    {
        m_result->ClearResults();
        const CMatrix<double>& u = m_result->GetDisplacementVectorRef();
        const CMatrix<double>& p = m_result->GetLoadVectorRef();

        load_case_assembly::StoreNodeAndSupportResults<CNodeR2, CSupportR2>(*m_system, *m_state1, u, p,
                                                                           m_settlementForces, *m_result);

        m_result->CollectMemberLoads(*m_loadCase);
        const UINT members = m_system->GetMemberCount();
        m_result->SetMemberCount(static_cast<int>(members));
        for (UINT m = 0; m < members; ++m)
        {
            auto* result = new CMemberR2;
            m_result->SetMemberResult(static_cast<int>(m), result);
            const TK_MEMBER_R2_VALUES values = valuesOf(m);
            for (double v : {values.n, values.epsilon, values.f4, values.f2, values.f6, values.f12})
                RequireFinite(v);
            result->SetStiffnessFactor4(values.cable ? 0.0 : values.f4);
            result->SetStiffnessFactor2(values.cable ? 0.0 : values.f2);
            result->SetStiffnessFactor6(values.cable ? 0.0 : values.f6);
            result->SetStiffnessFactor12(values.cable ? 0.0 : values.f12);
            result->SetEpsilon(values.epsilon);
            result->SetAxialForce(values.n);
            CalcMember(m, m_result->GetMemberLoadList(static_cast<int>(m)), values, *result);
        }
        m_result->FindExtremes();
    }

    void CalcMember(UINT index, const CMemberLoads* loads, const TK_MEMBER_R2_VALUES& values, CMemberR2& result)
    {
        IQMember* member = m_system->GetMember(static_cast<int>(index));
        if (!member->GetActive())
        {
            result.FindExtremes();
            return;
        }
        const double factor = m_result->GetLoadFactor();
        const double L = member->GetLength();
        const double N = values.n;
        const int parts = member->GetPartsNumber() < 1 ? 1 : member->GetPartsNumber();

        // Second order: the load terms with the member's axial force and epsilon.
        load_case_assembly::PlaceSamples<CSampleR2>(result, *loads, L, parts, factor, N, values.epsilon);

        // End displacements and forces in member axes.
        const UINT startNode = NodeIndex(member->GetStartNode());
        const UINT endNode = NodeIndex(member->GetEndNode());
        CMatrix<double> t;
        member->GetTrafoMatrix(t, m_state1->GetNodeValue(startNode), m_state1->GetNodeValue(endNode));
        const CNodeR2* ns = m_result->GetNodeObject(static_cast<int>(startNode));
        const CNodeR2* ne = m_result->GetNodeObject(static_cast<int>(endNode));
        const double d[6] = {ns->GetU(), ns->GetW(), ns->GetPhi(), ne->GetU(), ne->GetW(), ne->GetPhi()};
        double v[6];
        load_case_assembly::ToMemberAxes(t, d, v);

        MemberSprings springs;
        const bool hasSprings = GetTimberJointSprings(*m_system, *member, springs);
        double f[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (values.cable && !hasSprings)
        {
            f[0] = -N;
            f[3] = N;
        }
        else
        {
            CMatrix<double> stiffness;
            if (hasSprings)
                member->GetLocalStiffnessWithSprings(stiffness, springs, values.f4, values.f2, values.f6,
                                                     values.f12);
            else
                member->GetLocalStiffness(stiffness, values.f4, values.f2, values.f6, values.f12, N);
            for (UINT i = 0; i < 6; ++i)
                for (UINT k = 0; k < 6; ++k)
                    f[i] += stiffness(i, k) * v[k];
        }
        load_case_assembly::TakeSpringShare(springs, f, v);

        const double iy = values.cable ? 0.0 : member->GetStartCrossSection()->GetIy() * member->GetIyReduction();
        if (std::fabs(iy) < kNoBending && std::fabs(L) >= kTiny)
        {
            if (values.cable)
                v[2] = v[5] = 0.0;
            else
                v[2] = v[5] = (v[1] - v[4]) / L;
        }

        load_case_assembly::SubtractFixedEndForces(*loads, factor, N, values.epsilon, values.f4, values.f2, f);

        const bool bedded = member->IsOnElasticFoundation();
        const CMatrix<double> bedding = load_case_assembly::RotationalBeddingCoefficients(*member);
        // Q completes the sample, which is then checked whole.
        auto deriveQ = [&](CSampleR2* sample) {
            const double kphi = bedded ? load_case_assembly::Polynomial(bedding, sample->GetX()) : 0.0;
            sample->SetQ(0.0);
            sample->AddQ((sample->GetN() + kphi) * sample->GetPhi() + sample->GetT());
            for (double v : {sample->GetN(), sample->GetT(), sample->GetQ(), sample->GetM(), sample->GetU(),
                             sample->GetW(), sample->GetPhi()})
                RequireFinite(v);
        };

        CMatrix<double> s(6, 1);
        const double start[6] = {v[0], v[1], v[2], -f[0], -f[1], -f[2]};
        for (UINT i = 0; i < 6; ++i)
            s(i, 0) = start[i];
        CMatrix<double> transfer(6, 6);
        POSITION sp = result.GetHeadPosition();
        CSampleR2* sample = result.GetNext(sp);
        double xPrev = sample->GetX();
        sample->SetStateVector(s, 1.0);
        deriveQ(sample);
        while (sp)
        {
            sample = result.GetNext(sp);
            const double x = sample->GetX();
            if (DblGreater(x - xPrev, 0.0))
            {
                if (values.cable)
                {
                    transfer.Resize(6, 6);
                    transfer.Fill(0.0);
                    transfer(0, 0) = v[0];
                    transfer(1, 0) = v[1];
                    transfer(3, 0) = v[3];
                    transfer(4, 0) = v[4];
                    member->CalcCableTransfer(transfer, xPrev, x, N);
                    if (std::fabs(N) < kTiny)
                        s(3, 0) = 1.0;
                }
                else
                    member->GetTransferMatrix(transfer, xPrev, x, N);
                s = transfer * s;
            }
            sample->AddStateVector(s, 1.0);
            s = sample->GetStateVector();
            deriveQ(sample);
            xPrev = x;
        }
        result.FindExtremes();
    }

    IQSystem* m_system;
    IQLoadCase* m_loadCase;
    Result* m_result;
    const IQSystemR1* m_state1 = nullptr;
    // Spring forces that the settlements impose at elastic support DOFs.
    CMatrix<double> m_settlementForces;
};

#pragma once
// A single timber member of one catalogue section between a pin and a
// roller (or a clamp and a roller), designed to Eurocode 5 through its load
// case and groups, or directly from member results filled by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "calc/FirstOrderAnalyses.h"
#include "design/ec5/CalcEC5.h"
#include "design/ec5/EC5Completion.h"
#include "design/ec5/EC5Design.h"
#include "design/ec5/EC5LoadDuration.h"
#include "design/ec5/EC5MR1.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/EC5MProp.h"
#include "model/Support.h"
#include "results/MemberR1.h"
#include "tests/design/common/SpanSystem.h"
#include "tests/design/din18800/DinFixture.h"

namespace ec5test
{
// Catalogue values of a timber quality (kN/m2).
struct STimber
{
    const char* name;
    const char* quality;
    double e, g, e05, g05, fm, ft0, fc0, fv;
};
inline const STimber kC24{"Holz: Nadel", "C24", 11.0e6, 690000.0, 7.4e6, 464200.0, 24000.0, 14500.0, 21000.0, 4000.0};
inline const STimber kGL24h{"Holz: Brettschicht", "GL24h", 11.5e6, 650000.0, 9.6e6, 540000.0,
                            24000.0,              19200.0, 24000.0, 3500.0};

inline CMaterial* MakeMaterial(CSystem* sys, const STimber& t)
{
    auto* m = new CMaterial(sys, 0, t.name, t.quality, "Eurocode", "EC5", t.e, t.g, 5e-6, 5.0);
    m->SetE05(t.e05);
    m->SetG05(t.g05);
    m->SetSigB(t.fm);
    m->SetSigZPar(t.ft0);
    m->SetSigDPar(t.fc0);
    m->SetTauQ(t.fv);
    return m;
}

struct SSpan : ::testing::Test, spantest::SSpanSystem
{
    // A member from (0, 0) to (l, 0); `clamped` fixes its start against
    // rotation. The load case "LF 1" sits in group "G" of load-duration
    // class `kled`.
    void Build(const STimber& timber, const char* klasse, const char* name, double l, int kled,
               bool clamped = false)
    {
        RegisterDefaultAnalyses();
        RegisterEC5Design();
        BuildSpan(klasse, name, l, 0.0, [&](CSystem* structure) { return MakeMaterial(structure, timber); }, kled, clamped);
    }
    // The worked C24 beam 10/20 of 4 m under 2.5 kN/m in load-duration class
    // 2, with its characteristic serviceability group "SLS char" (x 1.0) and
    // its quasi-permanent one "SLS qp" (x 0.6).
    void BuildC24Beam()
    {
        Build(kC24, "Kantholz", "10/20", 4.0, 2);
        UniformLoad(2.5);
        AddGroup("SLS char", 1.0);
        sys.SetSLSCharacteristicSPG(0);
        AddGroup("SLS qp", 0.6);
        sys.SetSLSQuasiPermanentSPG(1);
    }
    // An axial force at the roller end (negative: compression).
    void EndForce(double n) { lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "N", n1, n, 0.0, 0.0)); }
    // A superposition group of the load case's group with a factor.
    CSPGroup* AddGroup(const char* name, double factor)
    {
        auto* g = new CSPGroup(&sys, name, 0);
        sys.AddSPGroup(g);
        g->AddLCGroup(factor, 0.0, group);
        return g;
    }
    CEC5MProp& Input() { return *lc->GetEC5MPropAuto(0); }
    const IQEC5MR1& Result()
    {
        const IQEC5MR1* r = lc->GetEC5MR1(0);
        EXPECT_NE(r, nullptr);
        return *r;
    }
    ~SSpan() override
    {
        SetEC5Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};

// The member of an SSpan designed directly from member results filled by
// hand (closed forms), with the input as the completion gives it.
struct SHand
{
    CEC5MProp input;
    CMemberR1 forces;
    CEC5MR1 result;

    void Fill(double length, int count, const std::function<dintest::SState(double)>& at)
    {
        dintest::FillForces(forces, length, count, at);
    }
    const CEC5MR1& Design(SSpan& span)
    {
        CEC5Completion::UpdateMPropFromSystem(input, span.sys, 0);
        CCalcEC5 calc(*span.lc, *span.member, forces, input, result);
        return result;
    }
};
} // namespace ec5test

#pragma once
// A single steel member between a pin and a roller, of one catalogue section
// in S 235 to Eurocode 3, designed through its load case and groups.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "calc/FirstOrderAnalyses.h"
#include "design/ec3/EC3Design.h"
#include "design/ec3/EC3MR1.h"
#include "design/ec3/CalcEC3.h"
#include "design/ec3/EC3Utility.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Support.h"
#include "tests/design/common/SpanSystem.h"
#include "tests/design/din18800/DinFixture.h"

namespace ec3test
{
struct SSpan : ::testing::Test, spantest::SSpanSystem
{
    void Build(const char* klasse, const char* name, double l, double angle = 0.0)
    {
        RegisterDefaultAnalyses();
        RegisterEC3Design();
        BuildSpan(klasse, name, l, angle, [](CSystem* structure) {
            auto* m = new CMaterial(structure, 0, "S 235", "S 235", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5);
            m->SetFy(235000.0);
            m->SetFu(360000.0);
            return m;
        });
    }
    // A superposition group of the load case's group alone, chosen as the
    // characteristic serviceability combination.
    CSPGroup* CharacteristicGroup()
    {
        auto* sls = new CSPGroup(&sys, "SLS", 0);
        sys.AddSPGroup(sls);
        sls->AddLCGroup(1.0, 0.0, group);
        sys.SetSLSCharacteristicSPG(0);
        return sls;
    }
    CEC3MProp& Input() { return *lc->GetEC3MPropAuto(0); }
    const IQEC3MR1& Result()
    {
        const IQEC3MR1* r = lc->GetEC3MR1(0);
        EXPECT_NE(r, nullptr);
        return *r;
    }
    ~SSpan() override
    {
        SetEC3Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};
} // namespace ec3test

namespace ec3test
{
// One member outside any load case: a catalogue (or hand-made) section in
// S 235, an input with Mcr worked out for its coefficients, and member
// results filled from closed forms.
struct SBare
{
    dintest::CBareSystem sys;
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMaterial> material;
    std::unique_ptr<CNode> start, end;
    std::unique_ptr<CMember> member;
    CEC3MProp input;
    CMemberR1 forces;
    CEC3MR1 result;

    SBare(std::unique_ptr<CCrossSection> cs, double length) { Init(std::move(cs), length); }
    SBare(const char* klasse, const char* name, double length, double angle = 0.0)
    {
        Init(dintest::CatalogueSection(&sys, 0, klasse, name, angle), length);
    }
    void Init(std::unique_ptr<CCrossSection> cs, double length)
    {
        section = std::move(cs);
        material = std::make_unique<CMaterial>(&sys, 0, "S 235", "S 235", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5,
                                               78.5);
        material->SetFy(235000.0);
        material->SetFu(360000.0);
        start = std::make_unique<CNode>(&sys, 0, CString(), 0.0, 0.0);
        end = std::make_unique<CNode>(&sys, 1, CString(), length, 0.0);
        member = std::make_unique<CMember>(&sys, 0, CString(), start.get(), end.get(), section.get(), section.get(),
                                           material.get(), 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0,
                                           0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
    // Mcr for the input's coefficients, as the completion does without
    // automatic moment coefficients.
    void CompleteMcr()
    {
        for (int s : {0, 2, 3, 5})
            input.SetMcr(s, CEC3Utility::CriticalMomentMcr(*member, input, input.GetC1(s), input.GetC2(s),
                                                           input.GetC3(s)));
    }
    void Forces(int count, const std::function<dintest::SState(double)>& at)
    {
        dintest::FillForces(forces, member->GetLength(), count, at);
    }
    const CEC3MR1& Design()
    {
        CCalcEC3 calc(member.get(), &forces, &input, &result);
        return result;
    }
};
} // namespace ec3test

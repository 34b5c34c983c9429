#pragma once
// The structure the design fixtures of the standards share: one member of a
// catalogue section from (0, 0) to (l, 0) between a pin "A" and a roller "B"
// (or a clamp and a roller), with load case "LF 1" in group "G".

#include <numbers>

#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Support.h"
#include "tests/design/din18800/DinFixture.h"

namespace spantest
{
struct SSpanSystem
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    CMaterial* material = nullptr;
    CCrossSection* section = nullptr;
    CNode* n0 = nullptr;
    CNode* n1 = nullptr;
    double length = 0.0;

    // `makeMaterial` gives the member's material of the structure; `clamped`
    // fixes the start against rotation; the group has load-duration class
    // `kled`.
    template <class MakeMaterial>
    void BuildSpan(const char* klasse, const char* name, double l, double angle, MakeMaterial makeMaterial,
                   int kled = 0, bool clamped = false)
    {
        length = l;
        n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        n1 = new CNode(&sys, 1, "2", l, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        section = dintest::CatalogueSection(&sys, 0, klasse, name, angle).release();
        sys.AddCrossSection(section);
        material = makeMaterial(&sys);
        sys.AddMaterial(material);
        member = new CMember(&sys, 0, "1", n0, n1, section, section, material, 4, 1.0, CdPoint(), CdPoint(), true,
                             false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, clamped ? 1 : 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, kled, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
    }
    // A uniform load q [kN/m] downwards over the whole member of `target`.
    void UniformLoad(CLoadCase* target, double q)
    {
        target->AddLTrapezML(new CLTrapezML(target, target->GetLTrapezMLCount(), "q", member, 0, 0, length, 0, q,
                                            q, 0, 0, std::numbers::pi / 2, true));
    }
    void UniformLoad(double q) { UniformLoad(lc, q); }
};
} // namespace spantest

#pragma once
// A structure container with the first-order analyses registered, one
// section and one material, and a load case for the masses; helpers to build
// beams and frames for the dynamic analyses.

#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseRDyn.h"

#include <cmath>
#include <vector>

namespace dyn_test
{
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy;
const double kPi = std::acos(-1.0);

// A structure container with one section, one material (no self weight
// unless asked for), a load case and the first-order analyses registered.
struct DynFrame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;
    CLoadCase* lc = nullptr;
    std::vector<CNode*> nodes;
    std::vector<CMember*> members;

    // `area` only sets the axial stiffness where the mass is not self weight.
    explicit DynFrame(double area = A)
    {
        sys.SetAnalyses(&analyses);
        cs = new CCrossSection(&sys, 0, area, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, g, "Masses", 1.0, false, false);
        g->AddLoadCase(lc);
        sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    }
    CNode* Node(double x, double z)
    {
        auto* n = new CNode(&sys, static_cast<int>(nodes.size()), "", x, z);
        sys.AddNode(n);
        nodes.push_back(n);
        return n;
    }
    CMember* Member(CNode* s, CNode* e, int parts = 4, CCrossSection* section = nullptr)
    {
        CCrossSection* c = section ? section : cs;
        auto* m = new CMember(&sys, static_cast<int>(members.size()), "", s, e, c, c, mat, parts, 1.0, CdPoint(),
                              CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        members.push_back(m);
        return m;
    }
    void Support(CNode* n, int x, int z, int phi, double alpha = 0.0)
    {
        sys.AddSupport(new CSupport(&sys, static_cast<int>(sys.GetSupportCount()), "", n, x, z, phi, 0, 0, 0,
                                    alpha));
    }
    void MassOnAllMembers(double m)
    {
        for (CMember* member : members)
            lc->AddMassML(new CMassML(lc, lc->GetMassMLCount(), "m", member, m));
    }
    void NodeMass(CNode* n, double m) { lc->AddMassNL(new CMassNL(lc, lc->GetMassNLCount(), "m", n, m)); }
    // A straight beam along x of `count` members.
    void Beam(double L, int count)
    {
        for (int i = 0; i <= count; ++i)
            Node(L * i / count, 0.0);
        for (int i = 0; i < count; ++i)
            Member(nodes[i], nodes[i + 1]);
    }
    const IQLoadCaseRDyn& Dyn() { return *lc->GetRDyn(); }
};
}  // namespace dyn_test

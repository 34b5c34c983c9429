#pragma once
// Plane frames in the structure container for the stability runs: columns
// under a compressive node load of 1 kN (so the critical load factor is the
// critical load in kN), a portal frame and a column with a spring hinge.

#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <cmath>

namespace stability_test
{
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy;
const double kPi = std::acos(-1.0);

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;

    Frame()
    {
        sys.SetAnalyses(&analyses);
        cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
        g->AddLoadCase(lc);
    }
    CCrossSection* Section(double a, double iy)
    {
        auto* c = new CCrossSection(&sys, static_cast<int>(sys.GetCrossSectionCount()), a, iy, "X", "X",
                                    CS_KIND_I, 0.0);
        sys.AddCrossSection(c);
        return c;
    }
    CNode* Node(double x, double z)
    {
        const int i = static_cast<int>(sys.GetNodeCount());
        CString name;
        name.Format("%d", i + 1);
        auto* n = new CNode(&sys, i, name, x, z);
        sys.AddNode(n);
        return n;
    }
    CMember* Member(CNode* s, CNode* e, CCrossSection* section = nullptr, int parts = 4)
    {
        const int i = static_cast<int>(sys.GetMemberCount());
        CString name;
        name.Format("%d", i + 1);
        CCrossSection* c = section ? section : cs;
        auto* m = new CMember(&sys, i, name, s, e, c, c, mat, parts, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        return m;
    }
    void Support(CNode* n, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi,
                 double springPhi = 0.0)
    {
        const int i = static_cast<int>(sys.GetSupportCount());
        sys.AddSupport(new CSupport(&sys, i, "S", n, x, z, phi, 0, 0, springPhi, 0));
    }
    void NodeLoad(CNode* n, double fx, double fz)
    {
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", n, fx, fz, 0.0));
    }
    CCalcOptions& Options() { return sys.GetCalcOptionsObj(); }
};

// A horizontal column of length L of `members` equal members from the first
// node (start supports) to the last (end supports), pushed by 1 kN at the
// last node towards the first.
struct Column : Frame
{
    CMember* member = nullptr;
    Column(double L, SupportRestraintKind sx, SupportRestraintKind sz, SupportRestraintKind sphi,
           SupportRestraintKind ex, SupportRestraintKind ez, SupportRestraintKind ephi, int members = 1)
    {
        CNode* a = Node(0.0, 0.0);
        CNode* b = a;
        for (int i = 1; i <= members; ++i)
        {
            CNode* prev = b;
            b = Node(L * i / members, 0.0);
            CMember* m = Member(prev, b);
            if (i == 1)
                member = m;
        }
        Support(a, sx, sz, sphi);
        if (ex != 0 || ez != 0 || ephi != 0)
            Support(b, ex, ez, ephi);
        NodeLoad(b, -1.0, 0.0);
    }
};
}  // namespace stability_test

#pragma once
// A sample frame for the drawing tests: a portal with a hinged beam, a
// cantilever, an inclined brace and a bedded column, carrying a support of
// every kind, a linkage hinge and one load of every kind in one load case,
// analysed by the program's first-order analysis.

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
#include <vector>

struct SampleStructure
{
    CFirstOrderAnalyses analyses;
    CSystem sys{"Sample"};
    std::vector<CNode*> nodes;
    std::vector<CMember*> members;
    std::vector<CSupport*> supports;
    CCrossSection* section = nullptr;
    CMaterial* material = nullptr;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;

    static double HalfPi() { return std::acos(0.0); }

    CNode* Node(double x, double z)
    {
        const int i = static_cast<int>(nodes.size());
        auto* n = new CNode(&sys, i, CString::Formatted("%d", i + 1), x, z);
        sys.AddNode(n);
        nodes.push_back(n);
        return n;
    }

    CMember* Member(CNode* a, CNode* b, bool bedded = false, int parts = 4)
    {
        const int i = static_cast<int>(members.size());
        const double k = bedded ? 20000.0 : 0.0, w = bedded ? 0.3 : 0.0;
        auto* m = new CMember(&sys, i, CString::Formatted("%d", i + 1), a, b, section, section, material, parts, 1.0,
                              CdPoint(), CdPoint(), true, false, 0.0, bedded, 0, k, 0, 0, w, 0, 0, k, 0, 0, w, 0);
        sys.AddMember(m);
        members.push_back(m);
        return m;
    }

    CSupport* Support(CNode* n, int x, int z, int phi, double angle = 0.0)
    {
        const int i = static_cast<int>(supports.size());
        auto* s = new CSupport(&sys, i, CString::Formatted("S%d", i + 1), n, x, z, phi, 5000.0, 5000.0, 8000.0,
                               angle);
        sys.AddSupport(s);
        supports.push_back(s);
        return s;
    }

    // Builds the frame and, with `withLoads`, the load case with every kind
    // of load.
    explicit SampleStructure(bool withLoads = true)
    {
        sys.SetAnalyses(&analyses);
        section = new CCrossSection(&sys, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(section);
        material = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(material);

        CNode* n0 = Node(0, 0);
        CNode* n1 = Node(0, -4);
        CNode* n2 = Node(6, -4);
        CNode* n3 = Node(6, 0);
        CNode* n4 = Node(9, -4);
        CNode* n5 = Node(9, -4);
        CNode* n6 = Node(12, -4);
        CNode* n7 = Node(12, 0);
        CNode* n8 = Node(-3, -4);
        CNode* n9 = Node(3, -7);
        CNode* n10 = Node(9, -7);

        Member(n0, n1);
        Member(n1, n2);
        Member(n2, n3);
        Member(n2, n4);
        Member(n5, n6);
        Member(n6, n7, true, 4);
        Member(n8, n1);
        Member(n1, n9);
        Member(n2, n10);

        // A full hinge in the beam: two nodes at one place, linked in x and z.
        sys.AddLinkage(new CLinkage(&sys, 0, n4, n5, 1, 1, 0, 0, 0, 0, 0));

        Support(n0, 1, 1, 1);              // clamped
        Support(n3, 1, 1, 0);              // pinned
        Support(n6, 0, 1, 0);              // roller
        Support(n7, 2, 1, 1);              // sliding clamp with a spring in x
        Support(n8, 1, 2, 2);              // roller across, springs in z and rotation
        Support(n9, 0, 0, 1);              // rotation only
        Support(n10, 1, 0, 1, 0.5);        // sliding clamp turned
        Support(n5, 0, 0, 0);              // all free: only its label

        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LC1", 1.0, false, false);
        group->AddLoadCase(lc);
        if (!withLoads)
            return;
        CMember* const* m = members.data();
        lc->AddTempML(new CTempML(lc, 0, "T", m[0], 20.0, 10.0));
        lc->AddConNL(new CConNL(lc, 0, "F1", n1, 10.0, 0.0, 0.0));
        lc->AddConNL(new CConNL(lc, 1, "F2", n8, 0.0, 15.0, 5.0));
        lc->AddGConML(new CGConML(lc, 0, "P", m[1], 2.0, 0.0, 20.0, 0.0));
        lc->AddLConML(new CLConML(lc, 0, "Pl", m[7], 1.5, 0.0, 8.0, 0.0));
        lc->AddGTrapezML(new CGTrapezML(lc, 0, "q", m[1], 0.0, 0.0, 6.0, 0.0, 5.0, 5.0, 0.0, 0.0, HalfPi(), true));
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "ql", m[3], 0.0, 0.5, 2.0, 0.5, -2.0, 4.0, 0.0, 3.0, HalfPi(), false));
        lc->AddPTrapezML(new CPTrapezML(lc, 0, "qp", m[8], 0.0, 0.0, m[8]->GetLength(), 0.0, 3.0, 3.0, 0.0, 0.0,
                                        HalfPi(), true));
        lc->AddFLackML(new CFLackML(lc, 0, "f", m[4], 1.0, 0.0, 0.0, 0.001));
        lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "s", supports[1], 0.0, 0.01, 0.0));
        lc->AddMassNL(new CMassNL(lc, 0, "mn", n2, 2.0));
        lc->AddMassML(new CMassML(lc, 0, "mm", m[2], 0.5));
        lc->AddConMassML(new CConMassML(lc, 0, "mc", m[1], 4.0, 1.5));
    }
};

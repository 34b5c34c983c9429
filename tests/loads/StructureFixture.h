/*
 * Creates structure objects for tests. Each helper builds one object whose index is the
 * structure's current count of that kind, passes it to the matching add operation and returns its
 * pointer, so indices follow the order of building. Load cases are added to their load-case group
 * rather than to the structure. Only the parameters a helper exposes vary; all other constructor
 * arguments are the same for every object it builds.
 */
#pragma once
// Builds small structures in a CSystem through its add operations, the way
// the document reader and the editors do.

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

struct StructureBuilder
{
    // A reference is held, so the builder must not outlive the structure. The fixtures declare the
    // structure before the builder.
    CSystem& sys;

    CNode* Node(const char* name, double x, double z)
    {
        // The index is taken from the count before the add, so each object must be added before
        // the next one of its kind is built.
        auto* n = new CNode(&sys, sys.GetNodeCount(), name, x, z);
        sys.AddNode(n);
        return n;
    }
    CCrossSection* Section(double a = 0.01, double iy = 1e-4)
    {
        // Only a and iy vary; the names, kind and last value are the same for every section.
        auto* s = new CCrossSection(&sys, sys.GetCrossSectionCount(), a, iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(s);
        return s;
    }
    CMaterial* Material(double gamma = 78.5)
    {
        auto* m = new CMaterial(&sys, sys.GetMaterialCount(), "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7,
                                1.2e-5, gamma);
        sys.AddMaterial(m);
        return m;
    }
    CMember* Member(const char* name, CNode* a, CNode* b, CCrossSection* s, CCrossSection* e, CMaterial* m)
    {
        // Start and end sections may differ; everything after the material is fixed.
        auto* member = new CMember(&sys, sys.GetMemberCount(), name, a, b, s, e, m, 1, 1.0, CdPoint(), CdPoint(),
                                   true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                   0.0, 0.0);
        sys.AddMember(member);
        return member;
    }
    CSupport* Support(const char* name, CNode* node)
    {
        auto* s = new CSupport(&sys, sys.GetSupportCount(), name, node, 1, 1, 0, 0.0, 0.0, 0.0, 0.0);
        sys.AddSupport(s);
        return s;
    }
    CLinkage* Linkage(CNode* a, CNode* b, SupportRestraintKind x = 1, SupportRestraintKind z = 1,
                      SupportRestraintKind phi = 0)
    {
        auto* l = new CLinkage(&sys, sys.GetLinkageCount(), a, b, x, z, phi, 0.0, 0.0, 0.0, 0.0);
        sys.AddLinkage(l);
        return l;
    }
    CLCGroup* LCGroup(const char* name, int type = 0)
    {
        // The pointer returned is the one AddLCGroup gives back.
        return sys.AddLCGroup(new CLCGroup(&sys, name, type, 0, 0, 0.7, 0.5, 0.3));
    }
    CLoadCase* LoadCase(CLCGroup* group, const char* name, bool selfWeight = false)
    {
        auto* lc = new CLoadCase(&sys, group, name, 1.0, false, selfWeight);
        // A load case is added to its group, not to the structure.
        group->AddLoadCase(lc);
        return lc;
    }
    CSPGroup* SPGroup(const char* name, int rule = 0)
    {
        auto* g = new CSPGroup(&sys, name, rule);
        sys.AddSPGroup(g);
        return g;
    }
};

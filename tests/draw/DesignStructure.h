#pragma once
// Steel ties and a beam of catalogue sections, St 37 to DIN 18800, analysed
// by the program's first-order analysis and designed by the registered DIN
// 18800 design: the structure of the design-layer and stress-layer tests.

#include "calc/FirstOrderAnalyses.h"
#include "database/TkDatabase.h"
#include "database/TkDatabaseExc.h"
#include "design/din18800/Din18800Design.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <cmath>
#include <memory>

struct DesignStructure
{
    CSystem own{"Design"};
    CSystem& sys;
    const bool owned;
    CMaterial* steel = nullptr;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    int nodes = 0;

    // A structure of its own, with the analyses and the design registered
    // for the test's life.
    DesignStructure() : sys(own), owned(true)
    {
        RegisterDefaultAnalyses();
        RegisterDin18800Design();
        Init();
    }
    // Builds into `target` (a document's structure), whose program has
    // registered what it needs; a load-case group of one load case is added.
    explicit DesignStructure(CSystem& target) : sys(target), owned(false)
    {
        nodes = static_cast<int>(sys.GetNodeCount());
        Init();
    }
    ~DesignStructure()
    {
        if (!owned)
            return;
        SetDin18800Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }

    void Init()
    {
        steel = new CMaterial(&sys, static_cast<int>(sys.GetMaterialCount()), "St 37", "St 37", "DIN", "18800",
                              2.1e8, 8.1e7, 1.2e-5, 78.5);
        steel->SetFy(240000.0);
        sys.AddMaterial(steel);
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
    }

    // A catalogue section with the values the design and the stress
    // analysis read (A, Iy, Iz, h, b, t, Wy by its fibres).
    CCrossSection* Section(const char* klasse, const char* name)
    {
        static CTkDatabase db;
        static bool open = false;
        if (!open)
        {
            db.OpenDatabase(TRABECON_DEFAULT_DB);
            open = true;
        }
        const int row = db.FindProfile(klasse, name);
        auto* cs = new CCrossSection(&sys, static_cast<int>(sys.GetCrossSectionCount()),
                                     db.GetProfileValue(row, "A") * 1e-4, db.GetProfileValue(row, "Iy") * 1e-8,
                                     klasse, name, db.GetProfileType(row), 0.0);
        struct Entry
        {
            const char* key;
            void (CCrossSection::*set)(double);
            double factor;
        };
        static const Entry entries[] = {
            {"Iz", &CCrossSection::SetIz, 1e-8},      {"Avz", &CCrossSection::SetAvz, 1e-4},
            {"ys", &CCrossSection::SetYs, 1e-2},      {"zs", &CCrossSection::SetZs, 1e-2},
            {"IT", &CCrossSection::SetIT, 1e-8},      {"Wpl_y", &CCrossSection::SetWplY, 1e-6},
            {"Wpl_z", &CCrossSection::SetWplZ, 1e-6}, {"Iwx10-3", &CCrossSection::SetIw, 1e-9},
            {"d", &CCrossSection::SetHRed, 1e-3},     {"h", &CCrossSection::SetH, 1e-3},
            {"b", &CCrossSection::SetB, 1e-3},        {"r", &CCrossSection::SetR, 1e-3},
            {"tw", &CCrossSection::SetTw, 1e-3},      {"tf", &CCrossSection::SetTf, 1e-3},
        };
        for (const Entry& e : entries)
        {
            try
            {
                (cs->*e.set)(db.GetProfileValue(row, e.key) * e.factor);
            }
            catch (const CTkDatabaseExc&)
            {
            }
        }
        sys.AddCrossSection(cs);
        return cs;
    }

    CNode* Node(double x, double z)
    {
        auto* n = new CNode(&sys, nodes, CString::Formatted("%d", nodes + 1), x, z);
        ++nodes;
        sys.AddNode(n);
        return n;
    }

    CMember* Member(CNode* a, CNode* b, CCrossSection* cs, CMaterial* material)
    {
        const int i = static_cast<int>(sys.GetMemberCount());
        auto* m = new CMember(&sys, i, CString::Formatted("%d", i + 1), a, b, cs, cs, material, 4, 1.0, CdPoint(),
                              CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        return m;
    }

    void Support(CNode* n, int x, int z, int phi)
    {
        const int i = static_cast<int>(sys.GetSupportCount());
        sys.AddSupport(new CSupport(&sys, i, CString::Formatted("S%d", i + 1), n, x, z, phi, 0, 0, 0, 0.0));
    }

    // A horizontal tie of length 3 m at height z, pulled by `force` kN.
    CMember* Tie(double z, CCrossSection* cs, double force, CMaterial* material = nullptr)
    {
        CNode* a = Node(0.0, z);
        CNode* b = Node(3.0, z);
        CMember* m = Member(a, b, cs, material ? material : steel);
        Support(a, 1, 1, 0);
        Support(b, 0, 1, 0);
        const int k = lc->GetConNLCount();
        lc->AddConNL(new CConNL(lc, k, "", b, force, 0.0, 0.0));
        return m;
    }

    // A simple span of length `length` at height z under a uniform load q kN/m.
    CMember* Span(double z, CCrossSection* cs, double length, double q)
    {
        CNode* a = Node(0.0, z);
        CNode* b = Node(length, z);
        CMember* m = Member(a, b, cs, steel);
        Support(a, 1, 1, 0);
        Support(b, 0, 1, 0);
        const int k = lc->GetLTrapezMLCount();
        lc->AddLTrapezML(new CLTrapezML(lc, k, "q", m, 0, 0, length, 0, q, q, 0, 0, std::acos(0.0), true));
        return m;
    }
};

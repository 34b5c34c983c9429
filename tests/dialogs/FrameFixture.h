#pragma once
// Small analysed frames for the structure dialogs: a beam on three nodes
// (pinned and roller) and a fixed-base portal, built through the
// structure's add operations and numbered by the program's first-order
// analysis.

#include "calc/FirstOrderAnalyses.h"
#include "numerics/NumericsExc.h"
#include "tests/loads/StructureFixture.h"

#include <stdexcept>

// Fails the numbering of the degrees of freedom, as a failing calculation
// does: with a standard exception, or with a numeric failure of the kind a
// bedded member's transfer relation raises.
class CThrowingAnalyses : public CFirstOrderAnalyses
{
public:
    explicit CThrowingAnalyses(bool numeric = false) : m_numeric(numeric) {}
    void RunSystem1(IQSystem&, CSystemR1&) override
    {
        if (m_numeric)
            throw CNumericsExc("not finite");
        throw std::runtime_error("numbering failed");
    }

private:
    bool m_numeric;
};

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys{"Frame"};
    StructureBuilder b{sys};
    CCrossSection* section = nullptr;
    CMaterial* material = nullptr;

    Frame()
    {
        sys.SetAnalyses(&analyses);
        section = b.Section(53.8e-4, 8.356e-5);
        material = b.Material();
    }
    CSupport* Support(const char* name, CNode* n, int x, int z, int phi)
    {
        auto* s = new CSupport(&sys, sys.GetSupportCount(), name, n, x, z, phi, 5000.0, 5000.0, 8000.0, 0.0);
        sys.AddSupport(s);
        return s;
    }
    // 0 - 1 - 2 along x, 4 m apart; pinned at 0, roller at 2.
    void Beam()
    {
        CNode* n0 = b.Node("A", 0, 0);
        CNode* n1 = b.Node("B", 4, 0);
        CNode* n2 = b.Node("C", 8, 0);
        b.Member("1", n0, n1, section, section, material);
        b.Member("2", n1, n2, section, section, material);
        Support("S1", n0, 1, 1, 0);
        Support("S2", n2, 0, 1, 0);
    }
    // Columns 4 m high, beam 6 m long; both feet fixed (z points down).
    void Portal()
    {
        CNode* n0 = b.Node("1", 0, 0);
        CNode* n1 = b.Node("2", 0, -4);
        CNode* n2 = b.Node("3", 6, -4);
        CNode* n3 = b.Node("4", 6, 0);
        b.Member("1", n0, n1, section, section, material);
        b.Member("2", n1, n2, section, section, material);
        b.Member("3", n2, n3, section, section, material);
        Support("S1", n0, 1, 1, 1);
        Support("S2", n3, 1, 1, 1);
    }
};

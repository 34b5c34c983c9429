#pragma once
// A timber member (S10, solid rectangle) with scripted design results for
// the ÖNORM B 4100 protocol.

#include <memory>

#include "design/oenb4100/OENB4100MR1.h"
#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/OENB4100MProp.h"

namespace oentest
{
class CBareSystem : public IQSystem
{
public:
    void SetModified() override {}
};

// A member from (0, 0) to (L, 0), b × h in m, of "Holz: Nadel" `quality`.
struct STimberMember
{
    CBareSystem sys;
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMaterial> material;
    std::unique_ptr<CNode> start, end;
    std::unique_ptr<CMember> member;

    STimberMember(double length, double b, double h, const char* quality = "S10", const char* name = "S1")
    {
        section = std::make_unique<CCrossSection>(&sys, 0, b * h, b * h * h * h / 12.0, "Rechteck",
                                                  "8/36", CS_KIND_RV, 0.0);
        section->SetIz(h * b * b * b / 12.0);
        section->SetH(h);
        section->SetB(b);
        material = std::make_unique<CMaterial>(&sys, 0, "Holz: Nadel", quality, "OeNORM", "B4100", 1e7, 5e5,
                                               5e-6, 6.0);
        material->SetSigB(10000.0);
        material->SetSigZPar(7000.0);
        material->SetSigDPar(8500.0);
        material->SetTauQ(900.0);
        start = std::make_unique<CNode>(&sys, 0, CString(), 0.0, 0.0);
        end = std::make_unique<CNode>(&sys, 1, CString(), length, 0.0);
        member = std::make_unique<CMember>(&sys, 0, CString(name), start.get(), end.get(), section.get(),
                                           section.get(), material.get(), 4, 1.0, CdPoint(), CdPoint(), true,
                                           false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                           0.0, 0.0, 0.0);
    }
};

// The beam 8/36, 6 m, q 2.5 kN/m as the design gives it: shear at the start,
// bending at midspan (sample 2 of 0 … 4), lateral-torsional buckling
// governing, deflection 13.56 mm against L/300.
inline void ScriptBeam(COENB4100MR1& r)
{
    r.SetStatus(kOenDesigned);
    r.Init();
    r.UpdateShear(0.434, 390.6, 0.0, 7.5, 0.0, 0.0, 0, kOenShear, 0);
    r.UpdateStress(0.651, 6510.0, 0.0, 6510.0, 0.0, 0.0, 0.0, 11.25, 0.0, 2, kOenBending, 0);
    r.UpdateStability(0.0, 11.25, 0.0, 0.793, 0.7464, 0.0, 0.0, 0.0, kOenStabilityLateral, 0.0, 0.793, 1.0848,
                      0);
    r.SetDeflection(0.01356);
    r.SetAllowedDeflection(0.02);
    r.SetDeflectionUtilisation(0.678);
    r.SetGoverning(0.793, kOenCheckLateral);
}
} // namespace oentest

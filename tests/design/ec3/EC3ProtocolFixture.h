#pragma once
// A steel member in a structure for the Eurocode 3 protocols: a catalogue
// section, S 235, a superposition group chosen for the characteristic
// serviceability combination, and design results scripted through the
// result's setters with the figures of the IPE 270 beam of 6 m under
// 12 kN/m (S 235, gamma-M 1.0).

#include "design/ec3/EC3MR1.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "results/MemberR1.h"
#include "results/SPMember.h"
#include "tests/design/din18800/DinFixture.h"

#include <memory>

namespace ec3test
{
struct SBeam
{
    CSystem sys;
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMaterial> material;
    std::unique_ptr<CNode> start, end;
    std::unique_ptr<CMember> member;
    CMemberR1 forces;
    CSPMemberR1 envelope;
    CEC3MProp input;

    SBeam(const char* klasse = "IPE", const char* name = " 270", double length = 6.0, double angle = 0.0,
          bool slsGroup = true, const char* memberName = "Träger 1")
    {
        section = dintest::CatalogueSection(&sys, 0, klasse, name, angle);
        material = std::make_unique<CMaterial>(&sys, 0, "S 235", "S 235", "Eurocode", "EC3", 2.1e8, 8.1e7,
                                               1.2e-5, 78.5);
        material->SetFy(235000.0);
        material->SetFu(360000.0);
        start = std::make_unique<CNode>(&sys, 0, CString(), 0.0, 0.0);
        end = std::make_unique<CNode>(&sys, 1, CString(), length, 0.0);
        member = std::make_unique<CMember>(&sys, 0, CString(memberName), start.get(), end.get(),
                                           section.get(), section.get(), material.get(), 4, 1.0, CdPoint(),
                                           CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                           0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        if (slsGroup)
        {
            sys.AddSPGroup(new CSPGroup(&sys, "SLS {char.}", 0));
            sys.SetSLSCharacteristicSPG(0);
        }
        for (int i = 0; i <= 4; ++i)
        {
            const double x = length * i / 4;
            forces.AddSample(new CSampleR1(x));
            auto* s = new CSPSampleR1();
            s->SetX(x);
            envelope.AddSample(s);
        }
        forces.FindExtremes();
        envelope.UpdateGoverning();
        for (int s : {0, 2, 3, 5})
        {
            input.SetMcr(s, 72.52);
            input.SetCmy(s, 0.95);
            input.SetCmz(s, 0.95);
            input.SetCmLT(s, 0.95);
            input.SetC1(s, 1.132);
        }
        input.SetAlphaY(0.21);
        input.SetAlphaZ(0.34);
        input.SetAlphaLT(0.34);
    }
};

// A record of one sample: both parts at x with the forces, class `cls`.
inline SEC3ForceRecord Record(double x, double n, double my, double mz, double vz, int cls, int sample = 0,
                              int situation = 0)
{
    SEC3ForceRecord r;
    r.Init(x, n, my, mz, vz, situation, sample);
    r.SetClassA(cls);
    return r;
}

// The design of the IPE 270 beam as the design stores it: bending governs
// lateral-torsional buckling at mid-span, shear at the start, bending with
// shear at the quarter point, the deflection of the characteristic group.
inline void ScriptBeam(CEC3MR1& r)
{
    r.Reset();
    r.SetStatus(0);
    r.Values().fy = 235000.0;
    r.Values().fu = 360000.0;
    r.Values().fyd = 235000.0;
    r.Values().tauRd = 235000.0 / std::sqrt(3.0);
    r.Values().gammaM0 = 1.0;
    r.Values().gammaM1 = 1.0;
    r.Values().gammaM2 = 1.25;

    SEC3ForceRecord cls;
    cls.Init(3.0, 0.0, 54.0, 0.0, 0.0, 0, 2);
    cls.SetPartA(1, 33.27, 72.0, DBL_MAX, DBL_MAX, 3.0, 0.0, 54.0, 0.0, 0.0, 0, 2);
    cls.SetPartB(1, 4.82, 9.0, DBL_MAX, DBL_MAX, 3.0, 0.0, 54.0, 0.0, 0.0, 0, 2);
    r.Values().classRecord.CopyPartA(cls, 0, 2);
    r.Values().classRecord.CopyPartB(cls, 0, 2);

    r.Values().mcRd = 113.74;
    r.Values().mEd = 54.0;
    r.Values().mRecord = Record(3.0, 0.0, 54.0, 0.0, 0.0, 1, 2);

    r.Values().vplRd = 300.4;
    r.Values().shearArea = 22.14e-4;
    r.Values().vEd = 36.0;
    r.Values().vRecord = Record(0.0, 0.0, 0.0, 0.0, 36.0, 1, 0);

    r.Values().mvRd = 113.74;
    r.Values().mvVplRd = 300.4;
    r.Values().mvMEd = 40.5;
    r.Values().mvVEd = 18.0;
    r.Values().rho = 0.0;
    r.Values().reducedFy = 0.0;
    r.Values().mvUtilisation = 40.5 / 113.74;
    r.Values().mvRecord = Record(1.5, 0.0, 40.5, 0.0, 18.0, 1, 1);

    r.Values().lambdaY = 0.5690;
    r.Values().lambdaZ = 2.1160;
    r.Values().phiY = 0.6997;
    r.Values().phiZ = 3.0561;
    r.Values().chiY = 0.9070;
    r.Values().chiZ = 0.1897;
    r.Values().lambdaLT = 1.2523;
    r.Values().phiLT = 1.2330;
    r.Values().chiLT = 0.5496;
    r.Values().chiLTMod = 0.5595;

    r.Values().ltSituation = 0;
    r.Values().mbRd = 63.64;
    r.Values().ltMyEd = 54.0;
    r.Values().ltUtilisation = 54.0 / 63.64;
    r.Values().ltRecord = Record(3.0, 0.0, 54.0, 0.0, 0.0, 1, 2);

    r.Values().slsUtilisation = 0.833;
    r.Values().slsDeflection = 0.01666;
    r.Values().slsLimit = 0.02;
    r.Values().slsExtremeKind = 7;
    r.Values().slsCombination = 1;
}
} // namespace ec3test

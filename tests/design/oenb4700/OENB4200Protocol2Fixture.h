#pragma once
// A 30/60 cm concrete member with scripted second-order design results for
// the concrete protocol tests: the member of the load-case check (M 250 kNm,
// Q 250 kN: bottom 10.29 cm2, top none, 6.34 cm2/m, lever arm 0.51 m).

#include "design/oenb4700/OENB4200MR1.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

namespace oen2test
{
inline constexpr double kTol = 1.1920928955078125e-7;   // 2^-23

// A 30/60 cm concrete member of 4 m (kind 8) in a bare structure.
struct SConcreteMember
{
    CSystem sys;
    CNode* n0 = nullptr;
    CNode* n1 = nullptr;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;
    CMember* member = nullptr;

    explicit SConcreteMember(const char* name = "S1", int kind = 8, double length = 4.0, double b = 0.3,
                             double h = 0.6)
    {
        n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        n1 = new CNode(&sys, 1, "2", length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        cs = new CCrossSection(&sys, 0, b * h, b * h * h * h / 12, "* RV", "30/60", kind, 0.0);
        cs->SetIz(h * b * b * b / 12);
        cs->SetH(h);
        cs->SetB(b);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "Beton", "B 30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        mat->SetFck(30000.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, CString(name), n0, n1, cs, cs, mat, 6, 1.0, CdPoint(), CdPoint(), true, false,
                             0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
    }
    COENB4200MProp& Input() { return member->GetOENB4200MPropObj(); }
};

// A designed sample (kind 8, 30/60): the member of the load-case check,
// M 250 kNm, Q 250 kN.
inline COENB4200SampleR2* Designed(double x, double M = 250.0, double N = 0.0, double Q = 250.0)
{
    auto* s = new COENB4200SampleR2;
    s->SetX(x);
    s->SetM(M);
    s->SetN(N);
    s->SetQ(Q);
    s->SetStateMN(kOenBendDesigned);
    s->SetStateQ(kOenShearDesigned);
    s->SetAsTop(0.0);
    s->SetAsBottom(10.29);
    s->SetMinAsTop(2.45);
    s->SetMaxAsTop(72.0);
    s->SetMinAsBottom(2.45);
    s->SetMaxAsBottom(72.0);
    s->SetEpsSTop(-1.2);
    s->SetEpsSBottom(5.0);
    s->SetEpsCTop(-3.5);
    s->SetEpsCBottom(5.5);
    s->SetAsShear(6.34);
    s->SetLeverArm(0.51);
    s->SetBeta(0.60);
    s->SetAv(0.41);
    s->SetMaxSpacing(0.30);
    s->SetVRdc(400.0);
    return s;
}

inline void Script(COENB4200MR2& r, int samples = 3, int status = kOenR2Designed)
{
    r.Init();
    r.SetStatus(status);
    r.SetCentroidDist(0.30);
    for (int i = 0; i < samples; ++i)
        r.AddSample(Designed(2.0 * i));
    r.GetBuckleObj().SetStateMN(kOenBendNotPerformed);
}

inline void ScriptBuckle(COENB4200MR2& r, double omega)
{
    COENB4200BuckleR2& b = r.GetBuckleObj();
    b.SetStateMN(kOenBendDesigned);
    b.SetM(0.0);
    b.SetN(-1200.0);
    b.SetQ(10.0);
    b.SetOmegaTot(omega);
    b.SetE0(0.01);
    b.SetE2(0.0123);
    b.SetEa(0.0067);
    b.SetETot(0.029);
    b.SetAsTop(4.0);
    b.SetAsBottom(4.0);
    b.SetMaxAsTop(72.0);
    b.SetMaxAsBottom(72.0);
    b.SetMinAsTop(2.45);
    b.SetGoverningExtremeZ(3);
}

} // namespace oen2test

#pragma once
// A concrete member (B 30, solid rectangle 30/60 unless told otherwise) with
// scripted first-order design results for the concrete protocols.

#include <memory>

#include "design/oenb4700/OENB4200MR1.h"
#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

namespace oen47test
{
class CBareSystem : public IQSystem
{
public:
    void SetModified() override {}
};

// A member from (0, 0) to (L, 0), b × h in m, section kind `kind` (8 solid
// rectangle, 6 solid circle of diameter h, 2 T).
struct SConcreteMember
{
    CBareSystem sys;
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMaterial> material;
    std::unique_ptr<CNode> start, end;
    std::unique_ptr<CMember> member;

    explicit SConcreteMember(double length = 4.0, const char* name = "S1", int kind = 8, double b = 0.3,
                             double h = 0.6, const char* normName = "B4700")
    {
        const double a = b * h;
        section = std::make_unique<CCrossSection>(&sys, 0, a, b * h * h * h / 12.0, "* RV", "30/60", kind, 0.0);
        section->SetIz(h * b * b * b / 12.0);
        section->SetH(h);
        section->SetB(b);
        material = std::make_unique<CMaterial>(&sys, 0, "Beton", "B 30", "OeNORM", normName, 3.0e7, 1.25e7, 1e-5,
                                               25.0);
        material->SetFck(30000.0);
        material->SetFctm(2900.0);
        start = std::make_unique<CNode>(&sys, 0, CString(), 0.0, 0.0);
        end = std::make_unique<CNode>(&sys, 1, CString(), length, 0.0);
        member = std::make_unique<CMember>(&sys, 0, CString(name), start.get(), end.get(), section.get(),
                                           section.get(), material.get(), 4, 1.0, CdPoint(), CdPoint(), true,
                                           false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                           0.0, 0.0);
    }
    IQOENB4200MProp* Input() { return member->GetOENB4200MProp(); }
    COENB4200MProp& InputObj() { return member->GetOENB4200MPropObj(); }
};

// A designed sample at x with forces and reinforcement; shear values of the
// 30/60 check (6.34 cm2/m, tan β 0.60, a_v 0.41 m, s_max 0.30 m).
inline COENB4200SampleR1* Sample(double x, double m, double n, double q, double asTop, double asBottom)
{
    auto* s = new COENB4200SampleR1();
    s->SetStateMN(kOenBendDesigned);
    s->SetStateQ(kOenShearDesigned);
    s->SetX(x);
    s->SetM(m);
    s->SetN(n);
    s->SetQ(q);
    s->SetAsTop(asTop);
    s->SetAsBottom(asBottom);
    s->SetMinAsTop(2.52);
    s->SetMaxAsTop(72.0);
    s->SetMinAsBottom(2.52);
    s->SetMaxAsBottom(72.0);
    s->SetEpsSTop(-2.1);
    s->SetEpsSBottom(15.49);
    s->SetEpsCTop(-3.5);
    s->SetEpsCBottom(15.9);
    s->SetAsShear(6.34);
    s->SetLeverArm(0.508);
    s->SetBeta(0.6);
    s->SetAv(0.4125);
    s->SetMaxSpacing(0.3);
    s->SetVRdc(720.66);
    return s;
}

// No buckling design about either axis (a member in bending).
inline void NoBuckling(COENB4200MR1& r)
{
    r.GetBuckleYObj().SetStateMN(kOenBendNotPerformed);
    r.GetBuckleZObj().SetStateMN(kOenBendNotPerformed);
}

// A designed buckling result with forces, layers and imperfections.
inline void Buckle(COENB4200BuckleR1& b, double m, double n, double q, double asTop, double asBottom)
{
    b.SetStateMN(kOenBendDesigned);
    b.SetStateQ(kOenShearDesigned);
    b.SetM(m);
    b.SetN(n);
    b.SetQ(q);
    b.SetAsTop(asTop);
    b.SetAsBottom(asBottom);
    b.SetMaxAsTop(72.0);
    b.SetMaxAsBottom(72.0);
    b.SetMinAsTop(2.52);
    b.SetMinAsBottom(2.52);
    b.SetAsShear(2.73);
    b.SetLeverArm(0.5);
    b.SetBeta(0.6);
    b.SetAv(0.41);
    b.SetMaxSpacing(0.3);
    b.SetOmegaTot(0.125);
    b.SetE0(0.1);
    b.SetE2(0.02);
    b.SetEa(0.01);
    b.SetETot(0.13);
}

// The 30/60 beam: three samples along 4 m, the middle one with M 250 kNm and
// Q 250 kN as the design gives them (bottom 10.29 cm2, top none).
inline void ScriptBeam(COENB4200MR1& r)
{
    r.SetStatus(kOenR1Designed);
    r.SetCentroidDist(0.3);
    NoBuckling(r);
    r.AddSample(Sample(0.0, 0.0, 0.0, 250.0, 0.0, 0.0));
    r.AddSample(Sample(2.0, 250.0, 0.0, 250.0, 0.0, 10.29));
    r.AddSample(Sample(4.0, 0.0, 0.0, -250.0, 0.0, 0.0));
}
} // namespace oen47test

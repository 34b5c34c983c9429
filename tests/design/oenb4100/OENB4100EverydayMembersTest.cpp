// Everyday timber members through the whole structure, one row each: every
// section the design takes (a rectangle upright and turned a quarter, a
// square, sawn and glued laminated timber) in tension, compression, bending
// about either axis, tension with a little bending, compression with
// bending, with weakened ends and with shear near and beyond the allowed
// shear stress, and the round solid section the design does not take. The
// status, the governing check and its utilisation are pinned for the load
// case and for the groups, as the design gave them before any check against
// hostile input was added: such a check must never refuse or change one of
// these members.

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4100/OENB4100MR1.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "model/Support.h"

namespace
{
enum class ETimber
{
    Sawn,  // S10
    Glued, // BS14
};

struct SEverydayRow
{
    const char* name;
    // The section: width and height in m, the angle it is turned by, its kind.
    double b, h, angle;
    int kind;
    ETimber timber;
    // The span between a pin and a roller, the axial load at the roller
    // (kN, positive in tension), the line load across the member (kN/m),
    // the transverse moment (kNm), the buckling coefficient about z and the
    // area ratio of both ends.
    double length, n, q, mz, betaZ, areaRatio;
    // Pinned: status, governing check and its utilisation.
    int status, governing;
    double utilisation;
};

// The beam of one row in a load case of one group, which a superposition
// group takes up with the factors 1.
struct SEverydayBeam
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPGroup* sp = nullptr;
    CLoadCase* lc = nullptr;

    explicit SEverydayBeam(const SEverydayRow& row)
    {
        RegisterDefaultAnalyses();
        RegisterOENB4100Design();
        CNode* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        CNode* n1 = new CNode(&sys, 1, "2", row.length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        const double b = row.b, h = row.h;
        auto* cs = new CCrossSection(&sys, 0, b * h, b * h * h * h / 12.0, "Benutzer", "Rechteck", row.kind,
                                     row.angle);
        cs->SetIz(h * b * b * b / 12.0);
        cs->SetH(h);
        cs->SetB(b);
        sys.AddCrossSection(cs);
        CMaterial* mat = nullptr;
        if (row.timber == ETimber::Sawn)
        {
            mat = new CMaterial(&sys, 0, "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
            mat->SetSigB(10000.0);
            mat->SetSigZPar(7000.0);
            mat->SetSigDPar(8500.0);
            mat->SetTauQ(900.0);
        }
        else
        {
            mat = new CMaterial(&sys, 0, "Holz: Brettschicht", "BS14", "OeNORM", "B4100", 1.1e7, 5.5e5, 5e-6,
                                5.0);
            mat->SetSigB(14000.0);
            mat->SetSigZPar(10500.0);
            mat->SetSigDPar(11000.0);
            mat->SetTauQ(1200.0);
        }
        sys.AddMaterial(mat);
        CMember* member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true,
                                      false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        if (row.q != 0.0)
            lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", member, 0, 0, row.length, 0, row.q, row.q, 0, 0,
                                            std::numbers::pi / 2, true));
        if (row.n != 0.0)
            lc->AddConNL(new CConNL(lc, 0, "N", n1, row.n, 0.0, 0.0));
        sp = new CSPGroup(&sys, "S", 0);
        sys.AddSPGroup(sp);
        sp->AddLCGroup(1.0, 1.0, group);
        for (COENB4100MProp* in :
             {lc->GetOENB4100MPropAuto(0), group->GetOENB4100MPropAuto(0), sp->GetOENB4100MPropAuto(0)})
        {
            in->SetBucklingFromMember(false);
            in->SetBucklingCoeffZ(row.betaZ);
            in->SetTransverseMoment(row.mz);
            in->SetAreaRatio1(row.areaRatio);
            in->SetAreaRatio2(row.areaRatio);
        }
        sys.SetModified();
    }
    ~SEverydayBeam()
    {
        SetOENB4100Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};

constexpr double kQuarter = std::numbers::pi / 2;
constexpr int kRect = CS_KIND_RV;
constexpr ETimber kSawn = ETimber::Sawn;
constexpr ETimber kGlued = ETimber::Glued;
} // namespace

TEST(OENB4100Everyday, MembersKeepTheirStatusGoverningCheckAndUtilisation)
{
    // The allowed shear force of the 8/36 rectangle of S10 is
    // τQ A / 1.5 = 17.28 kN; on a 1 m span q = 31.1 kN/m gives 0.9 of it,
    // q = 41.5 kN/m 1.2 times.
    const std::vector<SEverydayRow> rows = {
        // name, b, h, angle, kind, timber, length, n, q, mz, betaZ, area ratio,
        // status, governing, utilisation
        {"rectangle, tension", 0.08, 0.36, 0, kRect, kSawn, 4, 120, 0, 0, 1, 1, kOenDesigned, kOenCheckStress,
         0.595238},
        {"rectangle, compression", 0.08, 0.36, 0, kRect, kSawn, 4, -40, 0, 0, 0.5, 1, kOenDesigned,
         kOenCheckBucklingZ, 0.400473},
        {"rectangle, bending about y", 0.08, 0.36, 0, kRect, kSawn, 4, 0, 3, 0, 1, 1, kOenDesigned,
         kOenCheckLateral, 0.352418},
        // A load case needs a load: 1 kN of tension beside the transverse moment.
        {"rectangle, bending about z", 0.08, 0.36, 0, kRect, kSawn, 4, 1, 0, 1, 1, 1, kOenDesigned,
         kOenCheckStress, 0.265377},
        {"rectangle, bending about both axes", 0.08, 0.36, 0, kRect, kSawn, 4, 0, 2, 0.5, 1, 1, kOenDesigned,
         kOenCheckLateral, 0.367103},
        {"rectangle, tension with a little bending", 0.08, 0.36, 0, kRect, kSawn, 4, 100, 0.5, 0, 1, 1,
         kOenDesigned, kOenCheckStress, 0.553902},
        {"rectangle, compression with bending", 0.08, 0.36, 0, kRect, kSawn, 4, -20, 2.5, 0, 0.5, 1,
         kOenDesigned, kOenCheckBucklingBending, 0.493919},
        {"rectangle, tension, ends weakened", 0.08, 0.36, 0, kRect, kSawn, 4, 120, 0, 0, 1, 0.8, kOenDesigned,
         kOenCheckNetStress, 0.744048},
        {"rectangle, bending, ends weakened", 0.08, 0.36, 0, kRect, kSawn, 4, -10, 3, 0, 0.5, 0.8,
         kOenDesigned, kOenCheckBucklingBending, 0.452537},
        {"rectangle, shear near the allowed", 0.08, 0.36, 0, kRect, kSawn, 1, 0, 31.1, 0, 1, 1, kOenDesigned,
         kOenCheckShear, 0.899884},
        {"rectangle, shear beyond the allowed", 0.08, 0.36, 0, kRect, kSawn, 1, 0, 41.5, 0, 1, 1,
         kOenDesigned, kOenCheckShear, 1.20081},
        {"rectangle, slender strut", 0.08, 0.36, 0, kRect, kSawn, 6, -5, 0, 0, 1, 1, kOenDesigned,
         kOenCheckSlenderZ, 9000},
        {"square, compression", 0.16, 0.16, 0, kRect, kSawn, 3, -100, 0, 0, 1, 1, kOenDesigned,
         kOenCheckBucklingY, 0.803653},
        {"square, compression with bending", 0.16, 0.16, 0, kRect, kSawn, 3, -50, 2, 0, 1, 1, kOenDesigned,
         kOenCheckBucklingBending, 0.731416},
        {"square, shear beyond the allowed", 0.16, 0.16, 0, kRect, kSawn, 1, 0, 35, 0, 1, 1, kOenDesigned,
         kOenCheckShear, 1.13932},
        {"glued laminated, bending", 0.20, 0.60, 0, kRect, kGlued, 8, 0, 10, 0, 1, 1, kOenDesigned,
         kOenCheckDeflection, 0.505051},
        {"glued laminated, compression with bending", 0.20, 0.60, 0, kRect, kGlued, 8, -150, 8, 0, 0.25, 1,
         kOenDesigned, kOenCheckBucklingBending, 0.50503},
        {"glued laminated, tension with a little bending", 0.20, 0.60, 0, kRect, kGlued, 8, 800, 2, 0, 1, 1,
         kOenDesigned, kOenCheckStress, 0.730159},
        {"turned rectangle, bending", 0.08, 0.36, kQuarter, kRect, kSawn, 3, 0, 0.8, 0, 1, 1, kOenDesigned,
         kOenCheckDeflection, 0.549316},
        {"turned rectangle, compression with bending", 0.08, 0.36, kQuarter, kRect, kSawn, 3, -20, 0.4, 0, 1,
         1, kOenDesigned, kOenCheckBucklingBending, 0.530814},
        {"round solid section, not designed", 0.20, 0.20, 0, CS_KIND_KV, kSawn, 3, -50, 2, 0, 1, 1,
         kOenSectionNotRectangular, kOenCheckNone, 0},
    };
    for (const SEverydayRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SEverydayBeam beam(row);
        const IQOENB4100MR1* results[] = {beam.lc->GetOENB4100MR1(0), beam.group->GetOENB4100MR1(0),
                                          beam.sp->GetOENB4100MR1(0)};
        for (const IQOENB4100MR1* r : results)
        {
            EXPECT_EQ(r->GetStatus(), row.status);
            EXPECT_EQ(r->GetGoverningCheck(), row.governing);
            EXPECT_NEAR(r->GetMaxUtilisation(), row.utilisation, 5e-6 * row.utilisation + 1e-9);
        }
    }
}

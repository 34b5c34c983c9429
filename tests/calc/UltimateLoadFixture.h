#pragma once
// Steel beams of an IPE 240 in S235 (DIN 18800) in a structure container,
// with one load case, for the ultimate-load runs. The plastic moment is
// worked out by hand from the catalogue values: Mpl = (2 - Aw/A)/4 h_f A fy,
// with Aw = (h - tf) tw and h_f = h - tf.

#include "calc/CalcULProgress.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "loads/UltimateLoadResults.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <cmath>

namespace ul
{
constexpr double kH = 0.240, kB = 0.120, kTw = 0.0062, kTf = 0.0098, kR = 0.015;
constexpr double kA = 39.1e-4, kIy = 3892e-8, kIz = 283.6e-8, kHRed = 0.1904;
constexpr double kFy = 240000.0, kE = 2.1e8;

inline double Mpl()
{
    const double aw = (kH - kTf) * kTw;
    return (2.0 - aw / kA) / 4.0 * (kH - kTf) * kA * kFy;
}

inline double Wel()
{
    return 2.0 * kIy / kH;
}

// A line of members along x from 0 to `length`, each divided into `parts`.
struct Beam
{
    CFirstOrderAnalyses analyses;
    CSystem sys{CString("Beam")};
    CCrossSection* section = nullptr;
    CMaterial* steel = nullptr;
    CLoadCase* lc = nullptr;

    explicit Beam(double length, int members = 1, int parts = 20)
    {
        sys.SetAnalyses(&analyses);
        section = new CCrossSection(&sys, 0, kA, kIy, "IPE", "240", CS_KIND_I, 0.0);
        FillSection(*section);
        sys.AddCrossSection(section);
        steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", kE, 8.1e7, 1.2e-5, 78.5);
        steel->SetFy(kFy);
        sys.AddMaterial(steel);
        for (int i = 0; i <= members; ++i)
            sys.AddNode(new CNode(&sys, i, CString(std::to_string(i + 1).c_str()), length * i / members, 0.0));
        for (int i = 0; i < members; ++i)
            sys.AddMember(new CMember(&sys, i, CString(std::to_string(i + 1).c_str()), sys.GetNodeAt(i),
                                      sys.GetNodeAt(i + 1), section, section, steel, parts, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
        g->AddLoadCase(lc);
    }

    static void FillSection(CCrossSection& cs)
    {
        cs.SetIz(kIz);
        cs.SetH(kH);
        cs.SetB(kB);
        cs.SetTw(kTw);
        cs.SetTf(kTf);
        cs.SetR(kR);
        cs.SetHRed(kHRed);
        cs.SetAvz(19.1e-4);
        cs.SetIT(12.88e-8);
        cs.SetIw(37390e-12);
        cs.SetWplY(366.6e-6);
        cs.SetWplZ(73.92e-6);
    }

    // Restraints 1 fixed, 0 free, at the node with that index.
    void Support(int node, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi)
    {
        sys.AddSupport(new CSupport(&sys, static_cast<int>(sys.GetSupportCount()), CString(), sys.GetNodeAt(node), x,
                                    z, phi, 0, 0, 0, 0));
    }
    // A uniform load q (kN/m) across member `m`.
    void Uniform(int m, double q)
    {
        CMember* member = sys.GetMemberAt(m);
        const double halfPi = std::acos(0.0);
        lc->AddLTrapezML(new CLTrapezML(lc, lc->GetLTrapezMLCount(), "q", member, 0.0, 0.0, member->GetLength(),
                                        0.0, q, q, 0, 0, halfPi, true));
    }
    // A transverse point load at `dist` on member `m`.
    void Point(int m, double dist, double p)
    {
        lc->AddLConML(new CLConML(lc, lc->GetLConMLCount(), "P", sys.GetMemberAt(m), dist, 0.0, p, 0.0));
    }
};

// The options of a P-P run that ends only at a mechanism or a failure.
inline CUL_Prop PlasticOptions(int method = CUL_Prop::METHOD_PP)
{
    CUL_Prop o;
    o.SetMethod(method);
    o.SetInteraction(CUL_Prop::INTERACTION_MN);
    o.SetMaxIterFirstOrder(200);
    o.SetRotationCheck(1);
    o.SetSlendernessCheck(CUL_Prop::SLENDER_NONE);
    return o;
}

// An observer that counts notifications and cancels from a given poll on.
struct CancellingObserver : IQULObserver
{
    int notifications = 0;
    int polls = 0;
    int cancelAtPoll = -1; // never
    bool cancelled = false;
    void OnCalcProgress(CCalcULProgress* progress) override
    {
        ++notifications;
        lastStepCount = progress->GetStepCount();
        if (progress->HasStepSystem())
            sawStepStructure = progress->GetStepSystem() != nullptr;
    }
    bool IsCalcCancelled() override
    {
        ++polls;
        if (cancelAtPoll >= 0 && polls >= cancelAtPoll)
            cancelled = true;
        return cancelled;
    }
    int lastStepCount = 0;
    bool sawStepStructure = false;
};
} // namespace ul

/*
 * Checks used by an ultimate-load run before it starts and after its steps. The member checks walk
 * the members in index order and stop at the first failure, returning false and writing that
 * member's index. The stress check tests every result sample against a von Mises limit, with a
 * fallback on each fiber. The hinge checks combine pass and fail over all plastic hinges without
 * stopping early. The dissipation check first writes the current rotation or elongation into each
 * hinge from the node displacements of a result, then checks it.
 */
#include "ultimate/ULFailureCriteria.h"

#include "ultimate/UL_Prop.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/IQResultsR1.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// The first member (index order) for which `fails` holds; -1 when none.
int FirstFailing(const IQSystem& system, const std::function<bool(const IQMember&)>& fails)
{
    // The member count is turned into an int once, so that -1 can serve as "none".
    const int count = static_cast<int>(system.GetMemberCount());
    for (int i = 0; i < count; ++i)
        if (const IQMember* member = system.GetMember(i); member && fails(*member))
            return i;
    return -1;
}

// failedMember is written only when a member fails, so the caller must initialise it.
bool Report(int failing, int& failedMember)
{
    if (failing < 0)
        return true;
    failedMember = failing;
    return false;
}

// A case-sensitive, whole-string match on the CString's character data.
bool Is(const CString& s, const char* text)
{
    return std::strcmp(static_cast<const char*>(s), text) == 0;
}
} // namespace

// A missing material fails. A mixed pair such as class "DIN" with name "B4300" also fails, because
// class and name must match together.
bool CULFailureCriteria::CheckStandard(const IQSystem& system, int& failedMember)
{
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CMaterial* mat = m.GetMaterial();
                                   if (!mat)
                                       return true;
                                   const CString& cls = mat->GetNormClass();
                                   const CString& name = mat->GetNormName();
                                   return !((Is(cls, "OeNORM") && Is(name, "B4300")) ||
                                            (Is(cls, "DIN") && Is(name, "18800")));
                               }),
                  failedMember);
}

bool CULFailureCriteria::CheckSectionKinds(const IQSystem& system, int& failedMember)
{
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CCrossSection* cs = m.GetStartCrossSection();
                                   return !cs || (cs->GetKind() != CS_KIND_I && cs->GetKind() != CS_KIND_RH);
                               }),
                  failedMember);
}

// Interaction values other than 2, 3 and 4 pass without looking at any member.
bool CULFailureCriteria::CheckInteractionSection(const IQSystem& system, int interaction, int& failedMember)
{
    if (interaction != 2 && interaction != 3 && interaction != 4)
        return true;
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CCrossSection* cs = m.GetStartCrossSection();
                                   // The angle is compared exactly, so any rotation other than 0.0
                                   // fails.
                                   return !cs || cs->GetKind() != CS_KIND_I || cs->GetAngle() != 0.0;
                               }),
                  failedMember);
}

bool CULFailureCriteria::CheckSectionData(const IQSystem& system, int& failedMember)
{
    // An empty system fails, but failedMember is left as the caller set it.
    if (system.GetMemberCount() == 0)
        return false;
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CCrossSection* cs = m.GetStartCrossSection();
                                   if (!cs)
                                       return true;
                                   const bool common = cs->HasIT() && cs->HasH() && cs->HasB() &&
                                                       cs->HasR() && cs->HasTw() && cs->HasWplY() &&
                                                       cs->HasWplZ() && cs->HasIw();
                                   if (cs->GetKind() == CS_KIND_I)
                                       return !(common && cs->HasAvz() && cs->HasHRed());
                                   if (cs->GetKind() == CS_KIND_RH)
                                       return !(common && cs->HasTf());
                                   // Any other section kind counts as lacking data.
                                   return true;
                               }),
                  failedMember);
}

// A factor of 0, a negative factor or NaN is refused.
bool CULFailureCriteria::CheckMaterialSafety(double gamma)
{
    return gamma > 0.0;
}

bool CULFailureCriteria::CheckYieldStrength(const IQSystem& system, int& failedMember)
{
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CMaterial* mat = m.GetMaterial();
                                   // Written as !(fy > 0) so that a NaN yield strength also fails.
                                   return !mat || !(mat->GetFy() > 0.0);
                               }),
                  failedMember);
}

bool CULFailureCriteria::CheckSameSections(const IQSystem& system, int& failedMember)
{
    return Report(FirstFailing(system,
                               [](const IQMember& m)
                               {
                                   const CCrossSection* s = m.GetStartCrossSection();
                                   const CCrossSection* e = m.GetEndCrossSection();
                                   // Sections count as the same by ID, not by object identity.
                                   return !s || !e || s->GetID() != e->GetID();
                               }),
                  failedMember);
}

// Design strength is f = fy / gamma, and the two extreme-fiber stresses come from n/A ∓ m/Wy2. For
// example, fy = 235 and gamma = 1.1 give f ≈ 213.6; s = 200 with no shear then passes the von
// Mises test.
bool CULFailureCriteria::IsElasticSampleOk(const IQMember& member, double m, double n, double q, double gamma)
{
    const CCrossSection* cs = member.GetStartCrossSection();
    const CMaterial* mat = member.GetMaterial();
    if (!cs || !mat)
        return false;
    const double fy = mat->GetFy();
    const double f = fy / gamma;
    const double s1 = n / cs->GetA() - m / cs->GetWy2();
    const double s2 = n / cs->GetA() + m / cs->GetWy2();
    // Shear area of the plastic shear force: the web about the strong axis,
    // both flanges about the weak axis of an I section.
    const double shearArea = fy > 0.0 ? member.GetPlasticShearForce() * std::sqrt(3.0) / fy : 0.0;
    // With no shear area, any non-zero shear becomes infinite and fails both tests below.
    const double tau = shearArea > 0.0 ? q / shearArea : (q == 0.0 ? 0.0 : INFINITY);
    if (std::sqrt(s1 * s1 + 3.0 * tau * tau) <= f && std::sqrt(s2 * s2 + 3.0 * tau * tau) <= f)
        return true;
    // Fallback for a fiber that fails von Mises. With f = 200, s = 190 and tau = 50 give about
    // 208.8 > 200, yet pass here because 50 ≤ 0.5·200/√3 ≈ 57.7.
    const auto edge = [&](double s)
    {
        return (std::fabs(s) <= f && std::fabs(tau) <= 0.5 * f / std::sqrt(3.0)) ||
               (std::fabs(s) <= 0.5 * f && std::fabs(tau) <= f / std::sqrt(3.0));
    };
    // Both fibers must pass.
    return edge(s1) && edge(s2);
}

namespace
{
struct Displacement
{
    // Zero by default, which stands for "no result".
    double u = 0.0, w = 0.0, phi = 0.0;
};

// Zero displacements are returned for a null node, an index outside the result, or a missing node
// result.
Displacement NodeDisplacement(const IQLoadCaseR1& r, const IQNode* node)
{
    Displacement d;
    if (!node)
        return d;
    const int index = node->GetIndex();
    if (index < 0 || index >= r.GetNodeCount())
        return d;
    if (const IQNodeR1* nr = r.GetNodeR1(index))
    {
        d.u = nr->GetU();
        d.w = nr->GetW();
        d.phi = nr->GetPhi();
    }
    return d;
}
} // namespace

// Each hinge of the matching type is updated and checked, even after a failure, because the check
// comes before && ok and always runs.
bool CULFailureCriteria::CheckDissipation(const IQLoadCaseR1& r, const IQSystem& structure, bool tolerant)
{
    bool ok = true;
    const int moments = static_cast<int>(structure.GetMomentPlasticHingeCount());
    for (int i = 0; i < moments; ++i)
    {
        // Hinges that are not of this concrete type are skipped, not failed.
        auto* hinge = dynamic_cast<CMomentPlasticHinge*>(structure.GetMomentPlasticHinge(i));
        if (!hinge)
            continue;
        // The rotation is read from phi at the main node and at the second node of the hinge.
        hinge->UpdateRotations(NodeDisplacement(r, hinge->GetMainNode()).phi,
                               NodeDisplacement(r, hinge->GetNode()).phi);
        ok = (tolerant ? hinge->CheckRotationTol() : hinge->CheckRotation()) && ok;
    }
    const int normals = static_cast<int>(structure.GetNormalForcePlasticHingeCount());
    for (int i = 0; i < normals; ++i)
    {
        auto* hinge = dynamic_cast<CNormalForcePlasticHinge*>(structure.GetNormalForcePlasticHinge(i));
        // A hinge missing either node cannot give an elongation and is skipped.
        if (!hinge || !hinge->GetMainNode() || !hinge->GetNode())
            continue;
        const IQNode* a = hinge->GetMainNode();
        const IQNode* d = hinge->GetNode();
        const Displacement da = NodeDisplacement(r, a), dd = NodeDisplacement(r, d);
        // Deformed positions are the node coordinates plus displacements, passed as x main, x
        // second, z main, z second.
        hinge->UpdateElongation(a->GetX() + da.u, d->GetX() + dd.u, a->GetZ() + da.w, d->GetZ() + dd.w);
        ok = hinge->CheckElongation() && ok;
    }
    return ok;
}

namespace
{
// |u(last sample) - u(first sample)| of member `index` when it is attached
// to `node`; 0 otherwise (a hinge node without a member adds nothing).
double AxialChange(const IQLoadCaseR1& r, const IQSystem& structure, int index, const IQNode* node)
{
    // The index must be valid in both the system and the result.
    if (!node || index < 0 || index >= static_cast<int>(structure.GetMemberCount()) ||
        index >= r.GetMemberCount())
        return 0.0;
    const IQMember* member = structure.GetMember(index);
    if (!member)
        return 0.0;
    const IQNode* s = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    const int at = node->GetIndex();
    // Nodes are matched by index, not by pointer.
    if (!((s && s->GetIndex() == at) || (e && e->GetIndex() == at)))
        return 0.0;
    const IQMemberR1* mr = r.GetMemberR1(index);
    if (!mr || mr->GetSampleCount() == 0)
        return 0.0;
    return std::fabs(mr->GetSample(mr->GetSampleCount() - 1)->GetU() - mr->GetSample(0)->GetU());
}
} // namespace

bool CULFailureCriteria::CheckHingeStrains(const IQLoadCaseR1& r, const IQSystem& structure, bool tolerant)
{
    bool ok = true;
    const int count = static_cast<int>(structure.GetNormalForcePlasticHingeCount());
    for (int i = 0; i < count; ++i)
    {
        const IQNormalForcePlasticHinge* hinge = structure.GetNormalForcePlasticHinge(i);
        if (!hinge)
            continue;
        const double e = std::fabs(hinge->GetCurrentPlasticStrain()) +
                         AxialChange(r, structure, hinge->GetMainMemberIndex(), hinge->GetMainNode()) +
                         AxialChange(r, structure, hinge->GetSecondMemberIndex(), hinge->GetNode());
        // The check runs for every hinge because it comes before && ok.
        ok = (tolerant ? hinge->CheckStrainTol(e) : hinge->CheckStrain(e)) && ok;
    }
    return ok;
}

bool CULFailureCriteria::CheckElasticStresses(const IQLoadCaseR1& r, const IQSystem& structure, double gamma)
{
    // Members beyond the shorter of the two counts are not checked.
    const int count = std::min(static_cast<int>(structure.GetMemberCount()), r.GetMemberCount());
    for (int i = 0; i < count; ++i)
    {
        const IQMember* member = structure.GetMember(i);
        const IQMemberR1* mr = r.GetMemberR1(i);
        if (!member || !mr)
            continue;
        for (int k = 0; k < mr->GetSampleCount(); ++k)
        {
            const IQSampleR1* sample = mr->GetSample(k);
            if (sample && !IsElasticSampleOk(*member, sample->GetM(), sample->GetN(), sample->GetQ(), gamma))
                return false;
        }
    }
    return true;
}

// forcesAt is called with the moment-hinge index, and only for hinges that have a member.
bool CULFailureCriteria::CheckHinges(const IQSystem& structure,
                                     const std::function<HingeForces(int)>& forcesAt, const CUL_Prop& options,
                                     bool tolerant)
{
    const double gamma = options.GetMaterialSafety();
    // Web and flange slenderness are checked only for SLENDER_HINGES or SLENDER_BOTH; otherwise
    // both pass.
    const bool slenderness = options.GetSlendernessCheck() == CUL_Prop::SLENDER_HINGES ||
                             options.GetSlendernessCheck() == CUL_Prop::SLENDER_BOTH;
    // True when the rotation option is 0, and passed to each hinge's rotation check.
    const bool rotation = options.GetRotationCheck() == 0;
    bool ok = true;
    const int count = static_cast<int>(structure.GetMomentPlasticHingeCount());
    for (int i = 0; i < count; ++i)
    {
        const IQMomentPlasticHinge* hinge = structure.GetMomentPlasticHinge(i);
        const IQMember* member = hinge ? hinge->GetMember() : nullptr;
        // A hinge without a member has no section to judge: it fails.
        if (!member)
        {
            ok = false;
            continue;
        }
        const HingeForces f = forcesAt(i);
        bool web = true, flange = true;
        if (slenderness)
        {
            web = tolerant ? member->IsHingeWebSlendernessOkTol(f.m, f.n, f.q, gamma)
                           : member->IsHingeWebSlendernessOk(f.m, f.n, f.q, gamma);
            flange = tolerant ? member->IsHingeFlangeSlendernessOkTol(f.m, f.n, gamma)
                              : member->IsHingeFlangeSlendernessOk(f.m, f.n, gamma);
        }
        const bool shear =
            tolerant ? member->IsShearBelowLimit2(f.q, gamma) : member->IsShearBelowLimit(f.q, gamma);
        const bool rotates =
            tolerant ? hinge->CheckAllowableRotationTol(rotation) : hinge->CheckAllowableRotation(rotation);
        // All four checks are computed before they are combined, so each hinge's checks still run
        // after an earlier failure.
        ok = ok && web && flange && shear && rotates;
    }
    return ok;
}

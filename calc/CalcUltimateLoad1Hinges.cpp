// The hinge search of the first-order ultimate-load calculation: the
// sections that reached their plastic capacity get plastic hinges in a copy
// of the working structure, one after another, each after a new analysis.

#include "calc/CalcUltimateLoad1.h"

#include "calc/ULResultAccess.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/PlasticHingeInsertExc.h"
#include "loads/System.h"
#include "loads/UltimateLoadResults.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/IQResultsR1.h"

#include <cmath>

namespace
{
// Magnitudes below this count as zero when deciding whether a sample carries moment or shear.
constexpr double kZero = 1e-10;

bool NoMomentNoShear(double m, double q)
{
    return std::fabs(m) < kZero && std::fabs(q) < kZero;
}

// A missing node gives -1, so the comparisons below need no null test.
int NodeIndexOf(const IQNode* node)
{
    return node ? node->GetIndex() : -1;
}
} // namespace

void CCalcUltimateLoad1::InsertPlasticHinge(double m, double n, double q, int member, double x, double phi,
                                            CSystem& s)
{
    const IQMember& target = *s.GetMember(member);
    if (NoMomentNoShear(m, q))
    {
        s.InsertNormalForcePlasticHinge(target, target.GetLength() / 2.0, n);
        // The hinge just inserted is taken to be the last one in the list of normal-force hinges.
        CNormalForcePlasticHinge* hinge = s.GetNormalForcePlasticHingeAt(
            static_cast<int>(s.GetNormalForcePlasticHingeCount()) - 1);
        const int main = NodeIndexOf(hinge->GetMainNode());
        // Sign rule: each member ending at the hinge's main node sets +n and each member starting
        // there sets -n. A later member overwrites an earlier one, so the highest index decides:
        // with member 2 ending and member 5 starting there, the force is -n.
        for (int i = 0; i < static_cast<int>(s.GetMemberCount()); ++i)
        {
            const IQMember* mi = s.GetMember(i);
            if (NodeIndexOf(mi->GetEndNode()) == main)
                hinge->SetNormalForce(n);
            else if (NodeIndexOf(mi->GetStartNode()) == main)
                hinge->SetNormalForce(-n);
        }
        return;
    }
    // With centric hinges both limit values stay zero; otherwise the member's section derives them
    // from the forces and m_gamma.
    double a = 0.0, b = 0.0;
    if (!m_centric)
        target.GetPlasticLimitValues(m, n, q, a, b, m_gamma);
    s.InsertMomentPlasticHinge(target, x, m, a, b, phi, phi);
    CMomentPlasticHinge* hinge = s.GetMomentPlasticHingeAt(static_cast<int>(s.GetMomentPlasticHingeCount()) - 1);
    const int main = NodeIndexOf(hinge->GetMainNode());
    // The same sign rule as for normal-force hinges, applied to the moment.
    for (int i = 0; i < static_cast<int>(s.GetMemberCount()); ++i)
    {
        const IQMember* mi = s.GetMember(i);
        if (NodeIndexOf(mi->GetEndNode()) == main)
            hinge->SetMoment(m);
        else if (NodeIndexOf(mi->GetStartNode()) == main)
            hinge->SetMoment(-m);
    }
}

// n1 is a fresh copy of *w. On a normal step n1 becomes the new *w and a further copy n2 goes into
// the record, while the old *w is either stored as the first record or released. On an insert
// failure n1 is deleted and *w is left as it was.
void CCalcUltimateLoad1::FindPlasticHinges(CSystem*& w, double lambdaN, double lambdaU, double lambda,
                                           bool& mechanism, bool& compressionMember, CSystemULR1& record)
{
    // With m_band = 0.001 the accepted utilisation lies in [0.9995, 1.0005].
    const double half = m_band / 2.0;
    // 1
    auto* n1 = new CSystem(*w, *WorkingLoadCase(*w));
    CLoadCase* lc1 = WorkingLoadCase(*n1);
    // Every pass inserts one hinge at a section in the band; the scan skips
    // the zones next to hinges, so a structure has only so many places.
    const int maxPasses = 4 * (static_cast<int>(n1->GetMemberCount()) + 1);
    try
    {
        // The limit is four passes per member plus four, so 3 members allow 16 passes.
        for (int pass = 0; pass < maxPasses; ++pass)
        {
            // 2 (the second order searches only while the load lies below
            // the buckling load)
            if (m_second && !m_valid)
                break;
            // Each pass analyses n1 again at lambdaN, so the scan sees the effect of the hinges
            // inserted so far.
            const IQLoadCaseR1& r = Results(*n1, lambdaN);
            if (r.GetStatus() != 0)
            {
                if (m_second && r.GetStatus() == 1)
                    m_valid = false;
                break;
            }
            // The values are copied out of the sample because r is valid only until the next
            // Results call below.
            struct Found
            {
                int member = -1;
                double m = 0.0, n = 0.0, q = 0.0, x = 0.0, phi = 0.0;
            } found;
            // Members are scanned in index order and the first sample in the band wins. The
            // visitor has no way to stop the scan, so the guard inside it skips the rest of the
            // member.
            for (int i = 0; i < static_cast<int>(n1->GetMemberCount()) && found.member < 0; ++i)
                ScanMember(r, *n1, i, true,
                           [&](const IQSampleR1& s)
                           {
                               if (found.member >= 0)
                                   return;
                               const double u = GetUtilisation(*n1, i, s);
                               if (u >= 1.0 - half && u <= 1.0 + half)
                                   found = Found{i, s.GetM(), s.GetN(), s.GetQ(), s.GetX(), s.GetPhi()};
                           });
            if (found.member < 0)
                break;
            InsertPlasticHinge(found.m, found.n, found.q, found.member, found.x, found.phi, *n1);
            // 3
            const bool axial = NoMomentNoShear(found.m, found.q) && found.n < 0.0;
            // A second analysis with the new hinge decides whether the structure still carries the
            // load at lambdaN.
            const int status = Results(*n1, lambdaN).GetStatus();
            if (m_second && status == 1)
            {
                // The new hinge brings the load above the buckling load.
                m_valid = false;
                break;
            }
            if (m_second && status == 2)
            {
                // Kinematic: a mechanism, whatever the hinge's forces.
                mechanism = true;
                break;
            }
            // In first order any failed analysis after the insertion counts as a mechanism;
            // compressionMember tells whether a compressed normal-force hinge caused it.
            if (!m_second && status != 0)
            {
                compressionMember = axial;
                mechanism = true;
                break;
            }
            // 4
            mechanism = false;
            // A compressed normal-force hinge ends the search even though the analysis succeeded.
            if (axial)
            {
                compressionMember = true;
                break;
            }
        }
    }
    catch (const CPlasticHingeInsertExc&)
    {
        // The user has been told; the run ends with an error.
        delete n1;
        // *w is left untouched and this step writes no record.
        m_insertFailed = true;
        return;
    }
    // 5
    const int hinges = static_cast<int>(n1->GetMomentPlasticHingeCount() + n1->GetNormalForcePlasticHingeCount());
    if (m_second)
        m_progress.SetHingeCountSecondOrder(hinges);
    else
        m_progress.SetHingeCount(hinges);
    Notify(lambdaN, true);

    // A normal step has no mechanism and no compressed normal-force hinge, and in second order a
    // load still below the buckling load.
    if (!mechanism && !compressionMember && (!m_second || m_valid))
    {
        // 6: a normal hinge step
        auto* n2 = new CSystem(*n1, *lc1);
        WorkingLoadCase(*n2)->SetFactor(lambdaN);
        // On the first step w itself becomes the record at factor 1, so it must not be released;
        // on later steps Release deletes it unless a record holds it.
        if (m_result->GetSystemULCount() == 0)
        {
            CSystemULR1 before;
            WorkingLoadCase(*w)->SetFactor(1.0);
            before.SetSystem(w);
            before.SetLoadFactor(1.0);
            m_result->AddSystemUL(before);
            Notify(1.0, true);
        }
        else
            Release(w);
        record.SetSystem(n2);
        record.SetLoadFactor(lambdaN);
        record.SetUpperLoadFactor(lambdaU);
        record.SetLowerLoadFactor(lambda);
        record.SetUtilisation(m_utilisation);
        AddHingeResults(*n2, lambdaN, record);
        // Both copies get the allowable rotations: the stored one and the one the run continues
        // with.
        SetAllowableRotations(*n2);
        SetAllowableRotations(*n1);
        m_result->AddSystemUL(record);
        Notify(lambdaN, true);
        w = n1;
        return;
    }
    // 7: the run ends; the last two records show the structure before and
    // after the hinges that made it fail.
    if (m_result->GetSystemULCount() == 0)
    {
        CSystemULR1 before;
        // A copy is stored at factor 1 because w itself is still needed for the record before the
        // failing hinges.
        auto* copy = new CSystem(*w, *WorkingLoadCase(*w));
        WorkingLoadCase(*copy)->SetFactor(1.0);
        before.SetSystem(copy);
        before.SetLoadFactor(1.0);
        m_result->AddSystemUL(before);
        Notify(1.0, true);
    }
    // w is recorded as the structure before the failing hinges and n1 as the one after them, both
    // at lambdaN.
    AddHingeResults(*w, lambdaN, record);
    SetAllowableRotations(*w);
    Append(record, *w, lambdaN, lambdaU, lambda);
    Notify(lambdaN, true);
    SetAllowableRotations(*n1);
    Append(record, *n1, lambdaN, lambdaU, lambda);
    Notify(lambdaN, true);
}

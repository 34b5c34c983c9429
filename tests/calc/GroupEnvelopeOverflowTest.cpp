// Envelopes of load-case groups and superposition groups whose factors are
// so large that the products overflow: both orders end as an unstable member
// with its status text, as a load case's own analysis does, and never pass
// inf or NaN for valid results; factors that are large but whose products
// stay finite keep their envelopes valid.

#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/StatusText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr double kLargest = std::numeric_limits<double>::max();

enum class Frame
{
    Beam,        // on a pin and a roller, loaded at midspan
    Cantilever,  // clamped at one end, loaded at the other
    Portal       // two clamped columns and a beam, pushed sideways and down
};

// Where the large factor stands.
enum class Factor
{
    LoadCase,  // the load case's own factor in the load-case group
    Entry      // the factor of the load-case group's entry in a superposition group
};

struct OverflowCase
{
    const char* name;
    Frame frame;
    Factor where;
    int kind;  // the load-case group's kind: 0 permanent, 1 variable, 2 accidental
    int rule;  // its superposition rule: 0 add, 1 extremes, 2 square root of the squares
    bool alternating;
    double factor;
    bool overflows;  // whether the envelope must end as an unstable member
};

void PrintTo(const OverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

struct Structure
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPGroup* sp = nullptr;

    CNode* Node(double x, double z)
    {
        const int i = static_cast<int>(sys.GetNodeCount());
        auto* n = new CNode(&sys, i, std::to_string(i + 1), x, z);
        sys.AddNode(n);
        return n;
    }
    void Member(CNode* a, CNode* b)
    {
        const int i = static_cast<int>(sys.GetMemberCount());
        sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), a, b, sys.GetCrossSectionAt(0),
                                  sys.GetCrossSectionAt(0), sys.GetMaterialAt(0), 4, 1.0, CdPoint(), CdPoint(), true,
                                  false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }
    void Support(CNode* n, int x, int z, int phi)
    {
        const int i = static_cast<int>(sys.GetSupportCount());
        sys.AddSupport(new CSupport(&sys, i, std::to_string(i + 1), n, x, z, phi, 0, 0, 0, 0));
    }
    CLoadCase* LoadCase(CLCGroup* g, const char* name, double factor, bool alternating, CNode* at, double fx,
                        double fz, double m)
    {
        auto* lc = new CLoadCase(&sys, g, name, factor, alternating, false);
        g->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, name, at, fx, fz, m));
        return lc;
    }

    // The frame, the group "G" under test with one load case (a lateral
    // and a transverse load and a moment at `at`) and a second one at
    // factor 1, a superposition group taking "G", and a group "N" whose axial
    // force the linearised second order takes.
    explicit Structure(const OverflowCase& c)
    {
        sys.SetAnalyses(&analyses);
        sys.AddCrossSection(new CCrossSection(&sys, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0));
        sys.AddMaterial(new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5));
        CNode* at = nullptr;
        CNode* axial = nullptr;
        switch (c.frame)
        {
        case Frame::Beam:
        {
            CNode* a = Node(0, 0);
            at = Node(3, 0);
            CNode* b = Node(6, 0);
            Member(a, at), Member(at, b);
            Support(a, 1, 1, 0), Support(b, 0, 1, 0);
            axial = b;
            break;
        }
        case Frame::Cantilever:
        {
            CNode* a = Node(0, 0);
            at = Node(4, 0);
            Member(a, at);
            Support(a, 1, 1, 1);
            axial = at;
            break;
        }
        case Frame::Portal:
        {
            CNode* a = Node(0, 0);
            at = Node(0, -3.5);
            CNode* c2 = Node(6, -3.5);
            CNode* d = Node(6, 0);
            Member(a, at), Member(at, c2), Member(c2, d);
            Support(a, 1, 1, 1), Support(d, 1, 1, 1);
            axial = c2;
            break;
        }
        }
        const double lcFactor = c.where == Factor::LoadCase ? c.factor : 1.0;
        const double entryFactor = c.where == Factor::Entry ? c.factor : 1.35;
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", c.kind, c.rule, 0, 0.7, 0.5, 0.3));
        LoadCase(group, "H", lcFactor, c.alternating, at, 12.0, 30.0, 5.0);
        LoadCase(group, "V", 1.0, false, at, 0.0, 20.0, 0.0);
        sp = new CSPGroup(&sys, "SP", 0);
        sys.AddSPGroup(sp);
        sp->AddLCGroup(entryFactor, 1.0, group);

        CLCGroup* n = sys.AddLCGroup(new CLCGroup(&sys, "N", 0, 0, 0, 0.7, 0.5, 0.3));
        LoadCase(n, "N", 1.0, false, axial, c.frame == Frame::Portal ? 0.0 : -50.0,
                 c.frame == Frame::Portal ? 50.0 : 0.0, 0.0);
        sys.GetCalcOptionsObj().SetLinearisedNSource(2, 1, 0, 0);
        sys.GetCalcOptionsObj().SetLinearisedNChoice(0);
    }
};

template <class Values>
bool Finite(const Values* v)
{
    const CMatrix<double>* m = v->GetValueVector();
    for (UINT i = 0; i < m->GetRows(); ++i)
        if (!std::isfinite((*m)(i, 0)))
            return false;
    return true;
}

// Whether every value an envelope of either order holds, positions
// included, is a finite number.
template <class Envelope>
bool AllValuesFinite(const Envelope* r)
{
    bool ok = true;
    for (int i = 0; i < r->GetNodeCount(); ++i)
    {
        if constexpr (requires { r->GetSPNodeR1(i); })
            ok = ok && Finite(r->GetSPNodeR1(i));
        else
            ok = ok && Finite(r->GetSPNodeR2(i));
    }
    for (int i = 0; i < r->GetSupportCount(); ++i)
    {
        if constexpr (requires { r->GetSPSupportR1(i); })
            ok = ok && Finite(r->GetSPSupportR1(i));
        else
            ok = ok && Finite(r->GetSPSupportR2(i));
    }
    for (int i = 0; i < r->GetMemberCount(); ++i)
    {
        const auto* m = [&] {
            if constexpr (requires { r->GetSPMemberR1(i); })
                return r->GetSPMemberR1(i);
            else
                return r->GetSPMemberR2(i);
        }();
        for (int j = 0; m != nullptr && j < m->GetSampleCount(); ++j)
            ok = ok && Finite(m->GetSample(j)) && std::isfinite(m->GetSample(j)->GetX());
    }
    return ok;
}

class GroupEnvelopeOverflow : public testing::TestWithParam<OverflowCase>
{
};

// The envelope of the group that holds the large factor, in both orders:
// refused as an unstable member, with the status text a load case's analysis
// of that order gives, or valid with finite values throughout.
TEST_P(GroupEnvelopeOverflow, EndsAsAnUnstableMemberInsteadOfPresentingInfiniteValues)
{
    const OverflowCase& c = GetParam();
    Structure s(c);
    const IQSPGroupR1* r1 = c.where == Factor::LoadCase ? s.group->GetR1() : s.sp->GetR1();
    const IQSPGroupR2* r2 = c.where == Factor::LoadCase ? s.group->GetR2() : s.sp->GetR2();
    // The content kinds of the status texts: 1 load-case group, 3 superposition group.
    const int content = c.where == Factor::LoadCase ? 1 : 3;

    if (c.overflows)
    {
        EXPECT_EQ(r1->GetStatus(), kGroup1StatusUnstableMember);
        EXPECT_EQ(GroupR1StatusTextId(r1->GetStatus(), content),
                  LoadCaseR1StatusTextId(kLoadCase1StatusUnstableMember));
        EXPECT_EQ(r2->GetStatus(), kGroup2StatusUnstableMember);
        EXPECT_EQ(GroupR2linStatusTextId(r2->GetStatus(), content),
                  LoadCaseR2linStatusTextId(kLoadCase2linStatusUnstableMember));
    }
    else
    {
        EXPECT_EQ(r1->GetStatus(), 0);
        EXPECT_EQ(r2->GetStatus(), 0);
    }
    EXPECT_TRUE(r1->GetStatus() != 0 || AllValuesFinite(r1)) << "the first order presents values that are no numbers";
    EXPECT_TRUE(r2->GetStatus() != 0 || AllValuesFinite(r2)) << "the second order presents values that are no numbers";

    // A superposition group over a refused load-case group has no valid
    // entry; one over a valid group at a sane factor stays valid.
    if (c.where == Factor::LoadCase)
    {
        EXPECT_EQ(s.sp->GetR1()->GetStatus(), c.overflows ? 2 : 0);
        EXPECT_EQ(s.sp->GetR2()->GetStatus(), c.overflows ? 2 : 0);
    }
    else
    {
        EXPECT_EQ(s.group->GetR1()->GetStatus(), 0);
        EXPECT_EQ(s.group->GetR2()->GetStatus(), 0);
    }
}

// 1e300 keeps the products finite (and their squares only where they are
// not squared): valid in every rule but the square root of the squares.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupEnvelopeOverflow,
    testing::Values(
        OverflowCase{"BeamLoadCaseLargest", Frame::Beam, Factor::LoadCase, 1, 0, false, kLargest, true},
        OverflowCase{"CantileverLoadCaseLargest", Frame::Cantilever, Factor::LoadCase, 1, 0, false, kLargest, true},
        OverflowCase{"PortalLoadCaseLargest", Frame::Portal, Factor::LoadCase, 1, 0, false, kLargest, true},
        OverflowCase{"PortalPermanentLoadCaseLargest", Frame::Portal, Factor::LoadCase, 0, 0, false, kLargest, true},
        OverflowCase{"BeamExtremesAlternatingLoadCaseLargest", Frame::Beam, Factor::LoadCase, 2, 1, true, kLargest,
                     true},
        OverflowCase{"CantileverRootLoadCaseLargest", Frame::Cantilever, Factor::LoadCase, 1, 2, false, kLargest,
                     true},
        OverflowCase{"BeamEntryLargest", Frame::Beam, Factor::Entry, 1, 0, false, kLargest, true},
        OverflowCase{"CantileverEntryLargest", Frame::Cantilever, Factor::Entry, 0, 1, false, kLargest, true},
        OverflowCase{"PortalEntryLargest", Frame::Portal, Factor::Entry, 1, 0, true, kLargest, true},
        OverflowCase{"BeamLoadCase1e300", Frame::Beam, Factor::LoadCase, 1, 0, false, 1e300, false},
        OverflowCase{"CantileverLoadCase1e300", Frame::Cantilever, Factor::LoadCase, 1, 0, true, 1e300, false},
        OverflowCase{"PortalLoadCase1e300", Frame::Portal, Factor::LoadCase, 0, 1, false, 1e300, false},
        OverflowCase{"BeamEntry1e300", Frame::Beam, Factor::Entry, 1, 0, false, 1e300, false},
        OverflowCase{"CantileverEntry1e300", Frame::Cantilever, Factor::Entry, 0, 1, false, 1e300, false},
        OverflowCase{"PortalEntry1e300", Frame::Portal, Factor::Entry, 1, 0, true, 1e300, false},
        OverflowCase{"PortalLoadCaseEveryday", Frame::Portal, Factor::LoadCase, 1, 0, true, 1.5, false},
        OverflowCase{"BeamRootEntryEveryday", Frame::Beam, Factor::Entry, 1, 2, false, 1.35, false}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

// The load case's own first order at the largest factor is refused as the
// group now is, which is what the group's status follows.
TEST(GroupEnvelopeOverflow, TheLoadCaseItselfIsRefusedAtTheSameFactor)
{
    Structure s(OverflowCase{"", Frame::Beam, Factor::LoadCase, 1, 0, false, kLargest, true});
    CLoadCase* lc = s.group->GetLoadCasePtr(0);
    EXPECT_EQ(lc->GetR1(kLargest)->GetStatus(), kLoadCase1StatusUnstableMember);
    EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_EQ(s.group->GetR1()->GetStatus(), kGroup1StatusUnstableMember);
}
}  // namespace

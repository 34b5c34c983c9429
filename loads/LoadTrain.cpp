/*
 * Turns selected members and selected member loads into a moving load and writes one load case per
 * train position. BuildMemberChain fills the chain, the per-member offsets and the chain length.
 * CollectTrain then reads the selected loads against those offsets, stores their positions
 * relative to the train's start and records the train length. CountPositions and GenerateLoadCases
 * use both lengths to step the train from just before the chain's start to its end. The chain must
 * therefore be built before a train is collected, and the train collected before cases are
 * generated.
 */
#include "loads/LoadTrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "loads/ConML.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "loads/TrapezML.h"
#include "model/IQNode.h"
#include "model/Member.h"

namespace {

// Distributed loads shorter than this, in metres, are dropped after clipping.
constexpr double kShortestTrapez = 1e-6;

// GetSelected is reached through a const_cast so that loads and members held as const can be
// tested.
bool IsSelected(const IQSelectable& object)
{
    return const_cast<IQSelectable&>(object).GetSelected();
}

// Walks from the highest index down, so removing item i never shifts an index still to be visited.
template <class Load>
void RemoveShort(CLoadCase& lc, int count, Load get, void (CLoadCase::*remove)(int))
{
    for (int i = count - 1; i >= 0; --i)
        if (get(i)->GetLength() < kShortestTrapez)
            (lc.*remove)(i);
}

// Counts only the five load lists a train writes; zero means the position left nothing on the
// chain.
int TrainLoadCount(const CLoadCase& lc)
{
    return lc.GetGConMLCount() + lc.GetLConMLCount() + lc.GetGTrapezMLCount() + lc.GetLTrapezMLCount() +
           lc.GetPTrapezMLCount();
}

} // namespace

void RemoveShortTrapezLoads(CLoadCase& lc)
{
    RemoveShort(lc, lc.GetGTrapezMLCount(), [&](int i) { return lc.GetGTrapezML(i); }, &CLoadCase::RemoveGTrapezML);
    RemoveShort(lc, lc.GetLTrapezMLCount(), [&](int i) { return lc.GetLTrapezML(i); }, &CLoadCase::RemoveLTrapezML);
    RemoveShort(lc, lc.GetPTrapezMLCount(), [&](int i) { return lc.GetPTrapezML(i); }, &CLoadCase::RemovePTrapezML);
}

double CLoadTrain::GetOffset(int member) const
{
    // Any index outside the offsets gives -1, including every member before a chain is built.
    return member >= 0 && member < static_cast<int>(m_offsets.size()) ? m_offsets[member] : -1.0;
}

bool CLoadTrain::HasTrain() const
{
    return !m_gConML.empty() || !m_lConML.empty() || !m_gTrapezML.empty() || !m_lTrapezML.empty() ||
           !m_pTrapezML.empty();
}

// On every early return the chain stays empty, its length 0 and all offsets -1, because these are
// reset first. Connection points are compared, not nodes, so members meeting at coincident linked
// nodes still join. `members` serves as the "no member" mark in both point tables.
void CLoadTrain::BuildMemberChain(CSystem& system)
{
    m_chain.clear();
    m_chainLength = 0.0;
    const int members = static_cast<int>(system.GetMemberCount());
    m_offsets.assign(members, -1.0);
    CSysHelper* helper = system.GetSysHelper();
    const int points = helper->GetPointCount();
    std::vector<int> starting(points, members), ending(points, members);
    int selected = 0;
    for (int i = 0; i < members; ++i)
    {
        const CMember* m = system.GetMemberAt(i);
        if (!IsSelected(*m))
            continue;
        ++selected;
        const int sp = helper->GetNodePoint(m->GetStartNode()->GetIndex());
        const int ep = helper->GetNodePoint(m->GetEndNode()->GetIndex());
        // Two selected members starting, or ending, at one point mean a branch or members pointing
        // opposite ways.
        if (starting[sp] != members || ending[ep] != members)
            return;
        starting[sp] = i;
        ending[ep] = i;
    }
    int start = -1, end = -1;
    // A path has exactly one point with a start but no end and one with an end but no start. A
    // ring has neither, and a second piece gives two of each.
    for (int p = 0; p < points; ++p)
    {
        const bool s = starting[p] != members, e = ending[p] != members;
        if (s && !e)
        {
            if (start >= 0)
                return;
            start = p;
        }
        if (e && !s)
        {
            if (end >= 0)
                return;
            end = p;
        }
    }
    if (start < 0 || end < 0)
        return;
    std::vector<int> chain;
    double length = 0.0;
    std::vector<double> offsets(members, -1.0);
    // Example: member 0 from A to B, 3 m, and member 1 from B to C, 4 m. The walk runs A to B to C
    // and gives chain {0, 1}, offsets 0 and 3, and length 7.
    for (int p = start; p != end;)
    {
        const int m = starting[p];
        // The size test stops the walk if it would run longer than the number of selected members.
        if (m == members || static_cast<int>(chain.size()) >= selected)
            return;
        chain.push_back(m);
        offsets[m] = length;
        length += system.GetMemberAt(m)->GetLength();
        p = helper->GetNodePoint(system.GetMemberAt(m)->GetEndNode()->GetIndex());
    }
    // A closed loop beside the path leaves selected members off the chain.
    if (static_cast<int>(chain.size()) != selected)
        return;
    m_chain = std::move(chain);
    m_offsets = std::move(offsets);
    m_chainLength = length;
}

// Nothing is cleared until every selected load is known to lie on the chain, so a failed call
// keeps the previous train.
bool CLoadTrain::CollectTrain(CSystem& system, const IQLoadCase& lc)
{
    (void)system;
    if (m_chain.empty())
        return false;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    bool any = false;
    // Each load's span is placed along the chain: its distance plus its member's offset, to that
    // plus its length. Example: with offsets 0 and 3, a 2 m load at 0.5 on member 0 spans 0.5 to
    // 2.5, and a 1 m load at 1 on member 1 spans 4 to 5. The train is then 4.5 m long and starts
    // at 0.5.
    auto extent = [&](const IQMemberLoad* load) {
        const double offset = GetOffset(load->GetMember()->GetIndex());
        if (offset < 0.0)
            return false;
        const double x = load->GetDist() + offset;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x + load->GetLength());
        any = true;
        return true;
    };
    struct Kind
    {
        int count;
        IQMemberLoad* (*get)(const IQLoadCase&, int);
    };
    const Kind kinds[] = {
        {lc.GetGConMLCount(), [](const IQLoadCase& c, int i) -> IQMemberLoad* { return c.GetGConML(i); }},
        {lc.GetLConMLCount(), [](const IQLoadCase& c, int i) -> IQMemberLoad* { return c.GetLConML(i); }},
        {lc.GetGTrapezMLCount(), [](const IQLoadCase& c, int i) -> IQMemberLoad* { return c.GetGTrapezML(i); }},
        {lc.GetLTrapezMLCount(), [](const IQLoadCase& c, int i) -> IQMemberLoad* { return c.GetLTrapezML(i); }},
        {lc.GetPTrapezMLCount(), [](const IQLoadCase& c, int i) -> IQMemberLoad* { return c.GetPTrapezML(i); }},
    };
    for (const Kind& kind : kinds)
        for (int i = 0; i < kind.count; ++i)
        {
            const IQMemberLoad* load = kind.get(lc, i);
            if (IsSelected(*load) && !extent(load))
                return false;
        }
    // No selected load leaves the train unchanged.
    if (!any)
        return false;

    m_trainLength = largest - smallest;
    m_gConML.clear();
    m_lConML.clear();
    m_gTrapezML.clear();
    m_lTrapezML.clear();
    m_pTrapezML.clear();
    // Positions are stored relative to the train's start, so the first load sits at 0.
    auto position = [&](const IQMemberLoad* load) {
        return load->GetDist() + GetOffset(load->GetMember()->GetIndex()) - smallest;
    };
    auto con = [&](const IQConML* load) {
        return SConML{*load->GetName(), position(load), load->GetFx(), load->GetFz(), load->GetMy()};
    };
    auto trapez = [&](const IQTrapezML* load) {
        return STrapezML{*load->GetName(), position(load), load->GetL0(),  load->GetL1(),  load->GetL2(),
                         load->GetF1(),    load->GetF2(),  load->GetMy1(), load->GetMy2(), load->GetAlphaY()};
    };
    for (int i = 0; i < lc.GetGConMLCount(); ++i)
        if (IsSelected(*lc.GetGConML(i)))
            m_gConML.push_back(con(lc.GetGConML(i)));
    for (int i = 0; i < lc.GetLConMLCount(); ++i)
        if (IsSelected(*lc.GetLConML(i)))
            m_lConML.push_back(con(lc.GetLConML(i)));
    for (int i = 0; i < lc.GetGTrapezMLCount(); ++i)
        if (IsSelected(*lc.GetGTrapezML(i)))
            m_gTrapezML.push_back(trapez(lc.GetGTrapezML(i)));
    for (int i = 0; i < lc.GetLTrapezMLCount(); ++i)
        if (IsSelected(*lc.GetLTrapezML(i)))
            m_lTrapezML.push_back(trapez(lc.GetLTrapezML(i)));
    for (int i = 0; i < lc.GetPTrapezMLCount(); ++i)
        if (IsSelected(*lc.GetPTrapezML(i)))
            m_pTrapezML.push_back(trapez(lc.GetPTrapezML(i)));
    return true;
}

long long CLoadTrain::CountPositions(double step) const
{
    // The negated test also returns 0 for a NaN step.
    if (!(step > 0.0))
        return 0;
    // A quotient a rounding error below a whole number counts as that number.
    const double n = std::floor((m_trainLength + m_chainLength) / step + 1e-9) + 1.0;
    // Counts too large for long long are capped instead of overflowing the conversion.
    return n < 9.0e18 ? static_cast<long long>(n) : std::numeric_limits<long long>::max();
}

CLCGroup* CLoadTrain::GenerateLoadCases(CSystem& system, const CString& name, int kind, int rule, int kled,
                                        double step) const
{
    // The group is added to the system even when the chain is empty, and it is then returned with
    // no cases.
    CLCGroup* group = system.AddLCGroup(new CLCGroup(&system, name, kind, rule, kled, 1.0, 1.0, 1.0));
    if (m_chain.empty())
        return group;
    CMember* first = system.GetMemberAt(m_chain.front());
    CMember* last = system.GetMemberAt(m_chain.back());
    const long long n = CountPositions(step);
    int counter = 0;
    for (long long i = 0; i < n; ++i)
    {
        // Computed, not summed; the last position may not pass the chain's
        // end by a rounding error.
        const double t = std::min(-m_trainLength + static_cast<double>(i) * step, m_chainLength);
        ++counter;
        CString caseName;
        caseName.Format("%d ( %.3fm )", counter, t);
        auto* lc = new CLoadCase(&system, group, caseName, 1.0, false, false);
        group->AddLoadCase(lc);
        // Every load is first put on the first chain member at its train position plus t, which
        // may lie before that member or past its end. The split and clip calls below then spread
        // the loads over the chain and cut them to it.
        for (const SConML& l : m_gConML)
            lc->AddGConML(new CGConML(lc, lc->GetGConMLCount(), "", first, l.x + t, l.fx, l.fz, l.my));
        for (const SConML& l : m_lConML)
            lc->AddLConML(new CLConML(lc, lc->GetLConMLCount(), "", first, l.x + t, l.fx, l.fz, l.my));
        for (const STrapezML& l : m_gTrapezML)
            lc->AddGTrapezML(new CGTrapezML(lc, lc->GetGTrapezMLCount(), "", first, l.x + t, l.l0, l.l1, l.l2, l.f1,
                                            l.f2, l.my1, l.my2, l.alphaY, false));
        for (const STrapezML& l : m_lTrapezML)
            lc->AddLTrapezML(new CLTrapezML(lc, lc->GetLTrapezMLCount(), "", first, l.x + t, l.l0, l.l1, l.l2, l.f1,
                                            l.f2, l.my1, l.my2, l.alphaY, false));
        for (const STrapezML& l : m_pTrapezML)
            lc->AddPTrapezML(new CPTrapezML(lc, lc->GetPTrapezMLCount(), "", first, l.x + t, l.l0, l.l1, l.l2, l.f1,
                                            l.f2, l.my1, l.my2, l.alphaY, false));
        for (size_t k = 1; k < m_chain.size(); ++k)
            lc->SplitMemberLoads(*system.GetMemberAt(m_chain[k - 1]), *system.GetMemberAt(m_chain[k]));
        lc->ClipMemberLoads(*first);
        lc->ClipMemberLoads(*last);
        RemoveShortTrapezLoads(*lc);
        // A case with no load left is removed again, and its number is taken back so that case
        // names stay consecutive.
        if (TrainLoadCount(*lc) == 0)
        {
            group->RemoveLoadCase(group->GetLoadCaseCount() - 1);
            --counter;
        }
    }
    return group;
}

/*
 * Builds the superposition groups of a structure from lists of permanent, variable and accidental
 * load-case groups, with one of four generators chosen by the design situation.
 * GenerateLoadCaseGroups first counts the groups a generation will make and refuses counts above
 * kMaxGeneratedGroups. It then snapshots the structure in a CGenerationUndo and prepares the
 * load-case groups, finding or creating them. The chosen generator runs through a CGenerationRun,
 * which owns groups until Append hands them over and polls the user for a cancel. A cancel or any
 * exception restores the snapshot; success removes the old superposition groups. The
 * GenerateSuperposition wrappers run a generator directly, with no count, progress, cancel or
 * undo.
 */
#include "loads/LoadCaseGroupGeneration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

namespace {

constexpr UINT kTooManyId = 2669;
constexpr UINT kProgressTextId = 2958;
// A generation of this many groups or more shows its progress and can be
// cancelled; smaller ones end before a person could tell.
constexpr int kProgressFromGroups = 1000;
// Groups made between two looks at the user.
constexpr int kGroupsPerPoll = 64;

// The user cancelled the generation.
struct SGenerationCancelled
{
};

// One generation: makes the groups, hands them to the structure and, when
// the generation is long, shows how far it is and watches for the user's
// cancel. Groups made but not yet handed over (a generator fills some before
// it appends them) are its own until then, so that a cancelled generation
// can delete them.
class CGenerationRun
{
public:
    // A total below kProgressFromGroups is stored as zero, and a zero total switches off progress
    // display and polling for the whole run.
    CGenerationRun(CSystem& sys, double total)
        : m_sys(sys), m_total(total >= kProgressFromGroups ? static_cast<int>(total) : 0)
    {
        if (m_total > 0)
        {
            IQUiServices& ui = GetUiServices();
            // Clears a cancel request left over from earlier, so that a stale request cannot stop
            // this run at its first poll.
            ui.ResetCancelRequest();
            ui.BeginProgress(LoadResString(kProgressTextId), 0, m_total);
        }
    }
    CGenerationRun(const CGenerationRun&) = delete;
    CGenerationRun& operator=(const CGenerationRun&) = delete;
    // Runs on every exit, including a throw from Poll. Stack unwinding destroys the run before the
    // catch blocks of GenerateLoadCaseGroups execute, so pending groups are deleted before
    // undo.Restore runs.
    ~CGenerationRun()
    {
        DeletePending();
        if (m_total > 0)
            GetUiServices().EndProgress();
    }

    CSystem& System() const { return m_sys; }

    // A new superposition group named by string `id` (with `number` put in
    // for its "%u"); not yet handed to the structure.
    CSPGroup* S(UINT id, int rule, unsigned number = 0)
    {
        CString name;
        // Only a positive number is formatted into the name; number 0 loads the string as it
        // stands, so numbered series start at 1.
        if (number > 0)
            name.Format(id, number);
        else
            name.LoadString(id);
        // The group is recorded as pending at once, so it is deleted if the run ends before Append
        // takes it.
        m_pending.push_back(new CSPGroup(&m_sys, name, rule));
        return m_pending.back();
    }

    // Hands the group to the structure and returns its index; throws
    // SGenerationCancelled when the user has cancelled.
    int Append(CSPGroup* group)
    {
        // Searches from the back because the group handed over is usually the newest pending one.
        // A group that was never pending is appended all the same.
        const auto it = std::find(m_pending.rbegin(), m_pending.rend(), group);
        if (it != m_pending.rend())
            m_pending.erase(std::next(it).base());
        m_sys.AddSPGroup(group);
        // m_made counts only appended groups, so polling happens on every 64th append. A cancel is
        // thrown after the group is already the structure's, so Restore, not DeletePending,
        // removes it.
        if (m_total > 0 && ++m_made % kGroupsPerPoll == 0)
            Poll();
        // Returns the index of the last superposition group, taken as the one just added. The
        // Eurocode generator stores these indices as design choices.
        return static_cast<int>(m_sys.GetSPGroupCount()) - 1;
    }

    // Deletes the groups not handed over, the newest first (a group may name
    // older ones).
    void DeletePending()
    {
        while (!m_pending.empty())
        {
            delete m_pending.back();
            m_pending.pop_back();
        }
    }

private:
    void Poll()
    {
        IQUiServices& ui = GetUiServices();
        // The count is an estimate made beforehand, so the position is clamped to the range given
        // to BeginProgress.
        ui.SetProgress(std::min(m_made, m_total));
        // A false result from PumpMessages is handled like a cancel, so the generation stops as
        // well.
        const bool alive = ui.PumpMessages();
        if (!alive || ui.IsCancelRequested())
        {
            // Resets the request before throwing, so the next generation starts without it.
            ui.ResetCancelRequest();
            throw SGenerationCancelled();
        }
    }

    CSystem& m_sys;
    int m_total;
    int m_made = 0;
    std::vector<CSPGroup*> m_pending;
};

// What a generation changes besides the superposition groups it appends:
// the design choices and the load-case groups of its lists. Kept so that a
// cancelled generation leaves the structure as it found it.
class CGenerationUndo
{
public:
    // Must be constructed before PrepareLoadCaseGroups, so that load-case groups it creates count
    // as new and the old values of the groups it overwrites are kept.
    explicit CGenerationUndo(CSystem& sys)
        : m_sys(sys), m_choices(sys.GetStoredSPGroupChoices()),
          m_spGroupCount(static_cast<int>(sys.GetSPGroupCount())),
          m_lcGroupCount(static_cast<int>(sys.GetLCGroupCount()))
    {
        for (int i = 0; i < m_lcGroupCount; ++i)
        {
            const CLCGroup& g = *sys.GetLCGroupAt(i);
            m_lcValues.push_back({g.GetKLED(), g.GetSuperpositionRule(), g.GetPsi0(), g.GetPsi1(), g.GetPsi2()});
        }
    }

    // The groups the generation appended and the load-case groups it made
    // go; the changed values of the others come back.
    void Restore()
    {
        // New superposition groups go first: they refer to load-case groups, some of which are
        // removed next.
        m_sys.RemoveSPGroups(m_spGroupCount, static_cast<int>(m_sys.GetSPGroupCount()) - m_spGroupCount);
        // Load-case groups made by the generation lie beyond the old count, so they are removed
        // from the end down to it.
        while (static_cast<int>(m_sys.GetLCGroupCount()) > m_lcGroupCount)
            m_sys.RemoveLCGroup(static_cast<int>(m_sys.GetLCGroupCount()) - 1);
        for (int i = 0; i < m_lcGroupCount; ++i)
        {
            CLCGroup& g = *m_sys.GetLCGroupAt(i);
            const SValues& v = m_lcValues[static_cast<size_t>(i)];
            // Each value is set only where it differs, so the setters of untouched groups are
            // never called.
            if (g.GetKLED() != v.kled)
                g.SetKLED(v.kled);
            if (g.GetSuperpositionRule() != v.rule)
                g.SetSuperpositionRule(v.rule);
            if (g.GetPsi0() != v.psi0)
                g.SetPsi0(v.psi0);
            if (g.GetPsi1() != v.psi1)
                g.SetPsi1(v.psi1);
            if (g.GetPsi2() != v.psi2)
                g.SetPsi2(v.psi2);
        }
        m_sys.SetStoredSPGroupChoices(m_choices);
    }

    int GetOldSPGroupCount() const { return m_spGroupCount; }

private:
    struct SValues
    {
        int kled;
        int rule;
        double psi0, psi1, psi2;
    };
    CSystem& m_sys;
    // The six stored superposition-group choices, copied as they were before the generation.
    std::array<LONG, 6> m_choices;
    int m_spGroupCount;
    int m_lcGroupCount;
    std::vector<SValues> m_lcValues;
};

CLCGroup* LC(CSystem& sys, int index)
{
    return sys.GetLCGroupAt(index);
}

// A group with one load-case-group entry per group of the list.
CSPGroup* ListGroup(CGenerationRun& run, UINT id, int rule, const std::vector<int>& list, double f1, double f2)
{
    // An empty list makes no group and returns null; AddSP then skips that null, so callers need
    // not test it.
    if (list.empty())
        return nullptr;
    CSPGroup* group = run.S(id, rule);
    for (int i : list)
        group->AddLCGroup(f1, f2, LC(run.System(), i));
    run.Append(group);
    return group;
}

void AddSP(CSPGroup* to, double factor, CSPGroup* group)
{
    if (to && group)
        to->AddSPGroup(factor, group);
}

double Flag(bool b)
{
    return b ? 1.0 : 0.0;
}

// Every non-empty subset of the variable groups after `start` other than the
// leading one, each extending its parent by one more accompanying action.
void GenerateEC5Subsets(CGenerationRun& run, CSPGroup* total, CSPGroup* parent, unsigned& counter, size_t leading,
                        const std::vector<int>& q, size_t start)
{
    // Recursion enumerates each subset once, in increasing index order. With q of size 3 and
    // leading 0, it yields {1}, {1,2} and {2}; together with the leading group itself, that gives
    // 2^(n-1) groups per leading action.
    CSystem& sys = run.System();
    for (size_t j = start; j < q.size(); ++j)
    {
        if (j == leading)
            continue;
        // The shared counter keeps numbering across all leading actions, continuing after the
        // groups the caller has already numbered.
        CSPGroup* c = run.S(2952, 0, counter++);
        run.Append(c);
        // Copies the parent's superposition and load-case entries, so each child holds the whole
        // chain built so far rather than a reference to its parent.
        for (int e = 0; e < parent->GetSPGEntryCount(); ++e)
            c->AddSPGroup(parent->GetSPGEntryPtr(e)->GetFactor(), parent->GetSPGEntryPtr(e)->GetSPGroupPtr());
        for (int e = 0; e < parent->GetLCGEntryCount(); ++e)
        {
            const CLCGEntry* entry = parent->GetLCGEntryPtr(e);
            c->AddLCGroup(entry->GetFactor1(), entry->GetFactor2(), entry->GetLCGroupPtr());
        }
        CLCGroup* qj = LC(sys, q[j]);
        // Each added accompanying action carries 1.5 times its own psi0.
        c->AddLCGroup(1.5 * qj->GetPsi0(), 0.0, qj);
        total->AddSPGroup(1.0, c);
        // Continues only with later indices, so no subset is made twice.
        if (j + 1 < q.size())
            GenerateEC5Subsets(run, total, c, counter, leading, q, j + 1);
    }
}

void SuperpositionA(CGenerationRun& run, const std::vector<int>& g, const std::vector<int>& q,
                    const std::vector<int>& a)
{
    CSystem& sys = run.System();
    // The list groups' results are kept where combinations need them; the accidental list group is
    // appended but not used further.
    CSPGroup* pg = ListGroup(run, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qg = ListGroup(run, 2801, 0, q, 1.0, 0.0);
    ListGroup(run, 2811, 1, a, 1.0, 0.0);
    std::vector<CSPGroup*> accidental;
    // One combination per accidental group: the whole permanent group, 0.9 times the variable
    // group, and that accidental group.
    for (size_t k = 0; k < a.size(); ++k)
    {
        CSPGroup* c = run.S(2812, 0, static_cast<unsigned>(k + 1));
        run.Append(c);
        AddSP(c, 1.0, pg);
        AddSP(c, 0.9, qg);
        c->AddLCGroup(1.0, 0.0, LC(sys, a[k]));
        accidental.push_back(c);
    }
    // Scales the permanent and variable groups by 1.4 each; AddSP leaves out either one whose list
    // was empty.
    CSPGroup* bc = run.S(2813, 0, 1);
    run.Append(bc);
    AddSP(bc, 1.4, pg);
    AddSP(bc, 1.4, qg);
    // Without accidental groups, ax stays null and AddSP drops it from uls below.
    CSPGroup* ax = nullptr;
    if (!a.empty())
    {
        ax = run.S(2814, 1);
        run.Append(ax);
        for (CSPGroup* c : accidental)
            ax->AddSPGroup(1.0, c);
    }
    CSPGroup* uls = run.S(2815, 1);
    run.Append(uls);
    uls->AddSPGroup(1.0, bc);
    AddSP(uls, 1.0, ax);
    // Sums the permanent and variable groups unscaled.
    CSPGroup* sls = run.S(2816, 0);
    run.Append(sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qg);
}

void SuperpositionB(CGenerationRun& run, const std::vector<int>& g, const std::vector<int>& q,
                    const std::vector<int>& a)
{
    // The simplest generator: the three list groups, one group adding all three, and one adding
    // permanent and variable.
    CSPGroup* pg = ListGroup(run, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qg = ListGroup(run, 2801, 0, q, 1.0, 0.0);
    CSPGroup* ag = ListGroup(run, 2817, 1, a, 1.0, 0.0);
    CSPGroup* uls = run.S(2818, 0);
    run.Append(uls);
    AddSP(uls, 1.0, pg);
    AddSP(uls, 1.0, qg);
    AddSP(uls, 1.0, ag);
    CSPGroup* sls = run.S(2819, 0);
    run.Append(sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qg);
}

void SuperpositionC(CGenerationRun& run, int situation, const std::vector<int>& g, const std::vector<int>& q,
                    const std::vector<int>& a)
{
    CSystem& sys = run.System();
    CSPGroup* pg = ListGroup(run, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qa = ListGroup(run, 2801, 0, q, 1.0, 0.0);
    CSPGroup* qo = ListGroup(run, 2802, 1, q, 1.0, 0.0);
    ListGroup(run, 2803, 1, a, 1.0, 0.0);

    // Takes the first variable group whose name equals string 2804, if any.
    CLCGroup* traffic = nullptr;
    const CString trafficName = LoadResString(2804);
    for (int i : q)
        if (!traffic && *LC(sys, i)->GetName() == trafficName)
            traffic = LC(sys, i);
    const CString earthquakeName = LoadResString(2806);

    std::vector<CSPGroup*> accidental;
    for (size_t k = 0; k < a.size(); ++k)
    {
        CSPGroup* c = run.S(2805, 0, static_cast<unsigned>(k + 1));
        run.Append(c);
        CLCGroup* ak = LC(sys, a[k]);
        AddSP(c, 1.0, pg);
        // In situation 3, an accidental combination takes 0.5 times that one named group in place
        // of the whole variable group. It adds nothing when no group has that name or when the
        // accidental group is named by string 2806.
        if (situation == 3)
        {
            if (traffic && *ak->GetName() != earthquakeName)
                c->AddLCGroup(0.5, 0.0, traffic);
        }
        else
        {
            AddSP(c, 1.0, qa);
        }
        c->AddLCGroup(1.0, 0.0, ak);
        accidental.push_back(c);
    }
    // Two combinations share the name string with numbers 1 and 2. The first scales the variable
    // group qa by 1.35; the second scales qo, made with the other rule, by 1.5.
    CSPGroup* bc1 = run.S(2807, 0, 1);
    run.Append(bc1);
    AddSP(bc1, 1.35, pg);
    AddSP(bc1, 1.35, qa);
    CSPGroup* bc2 = run.S(2807, 0, 2);
    run.Append(bc2);
    AddSP(bc2, 1.35, pg);
    AddSP(bc2, 1.5, qo);
    CSPGroup* ax = nullptr;
    if (!a.empty())
    {
        ax = run.S(2808, 1);
        run.Append(ax);
        for (CSPGroup* c : accidental)
            ax->AddSPGroup(1.0, c);
    }
    CSPGroup* uls = run.S(2809, 1);
    run.Append(uls);
    uls->AddSPGroup(1.0, bc1);
    uls->AddSPGroup(1.0, bc2);
    AddSP(uls, 1.0, ax);
    CSPGroup* sls = run.S(2810, 0);
    run.Append(sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qa);
}

void SuperpositionEurocode(CGenerationRun& run, const std::vector<int>& g, const std::vector<int>& q,
                    const std::vector<int>& a)
{
    CSystem& sys = run.System();
    const size_t n = q.size();
    // Here pg is only used as a whole, in the accidental and serviceability groups; the ultimate
    // groups use gk, which carries the permanent groups at 1.35 and 1.0.
    CSPGroup* pg = ListGroup(run, 2931, 0, g, 1.0, 1.0);

    CSPGroup* p0 = nullptr;
    CSPGroup* p12 = nullptr;
    CSPGroup* p2 = nullptr;
    // All groups built from variable actions exist only when q is non-empty, and later code tests
    // p0 for that.
    if (n > 0)
    {
        // p0 is made before its members but appended after them. It stays pending meanwhile, so
        // each member gets a lower index than its parent.
        p0 = run.S(2936, 1);
        for (size_t lead = 0; lead < n; ++lead)
        {
            // One combination per leading variable action: the leader at 1.0 and each other action
            // at its psi0.
            CSPGroup* c = run.S(2933, 0, static_cast<unsigned>(lead + 1));
            run.Append(c);
            for (size_t j = 0; j < n; ++j)
            {
                CLCGroup* qj = LC(sys, q[j]);
                c->AddLCGroup(j == lead ? 1.0 : qj->GetPsi0(), 0.0, qj);
            }
            p0->AddSPGroup(1.0, c);
        }
        run.Append(p0);
        p12 = run.S(2942, 1);
        for (size_t lead = 0; lead < n; ++lead)
        {
            // The same pattern with the leader at psi1 and the others at psi2.
            CSPGroup* c = run.S(2941, 0, static_cast<unsigned>(lead + 1));
            run.Append(c);
            for (size_t j = 0; j < n; ++j)
            {
                CLCGroup* qj = LC(sys, q[j]);
                c->AddLCGroup(j == lead ? qj->GetPsi1() : qj->GetPsi2(), 0.0, qj);
            }
            p12->AddSPGroup(1.0, c);
        }
        run.Append(p12);
        // Every variable action at psi2.
        p2 = run.S(2932, 0);
        for (size_t j = 0; j < n; ++j)
            p2->AddLCGroup(LC(sys, q[j])->GetPsi2(), 0.0, LC(sys, q[j]));
        run.Append(p2);
    }

    CSPGroup* bc = nullptr;
    CSPGroup* gk = nullptr;
    // bc is pending here and appended only once it is known whether p0 joins it, so it exists
    // whenever there are permanent or variable actions.
    if (!g.empty())
    {
        bc = run.S(2929, 0);
        gk = run.S(2935, 0);
        run.Append(gk);
        for (int i : g)
            gk->AddLCGroup(1.35, 1.0, LC(sys, i));
        bc->AddSPGroup(1.0, gk);
    }
    if (p0)
    {
        // With no permanent actions, bc holds only 1.5 times p0.
        if (!bc)
            bc = run.S(2929, 0);
        bc->AddSPGroup(1.5, p0);
    }
    CSPGroup* uls = nullptr;
    if (bc)
    {
        run.Append(bc);
        uls = run.S(2809, 1);
        uls->AddSPGroup(1.0, bc);
    }

    CSPGroup* ac = nullptr;
    // The accidental combination: pg, then, with variable actions, a group over p12 and p2, then
    // all accidental groups at 1.0 in one group.
    if (!a.empty())
    {
        ac = run.S(2930, 0);
        AddSP(ac, 1.0, pg);
        if (n > 0)
        {
            CSPGroup* aq = run.S(2940, 1);
            aq->AddSPGroup(1.0, p12);
            aq->AddSPGroup(1.0, p2);
            run.Append(aq);
            ac->AddSPGroup(1.0, aq);
        }
        CSPGroup* aa = run.S(2934, 1);
        for (int i : a)
            aa->AddLCGroup(1.0, 0.0, LC(sys, i));
        run.Append(aa);
        ac->AddSPGroup(1.0, aa);
        run.Append(ac);
        // Without bc, uls is created here so that it holds only the accidental combination.
        if (!uls)
            uls = run.S(2809, 1);
        uls->AddSPGroup(1.0, ac);
    }

    CSPGroup* sls = nullptr;
    // Each serviceability group is stored in the structure by the index Append returns.
    if (p0)
    {
        CSPGroup* noPerm = run.S(2944, 0);
        noPerm->AddSPGroup(1.0, p0);
        sys.SetSLSCharacteristicNoPermSPG(run.Append(noPerm));
        CSPGroup* ch = run.S(2937, 0);
        AddSP(ch, 1.0, pg);
        ch->AddSPGroup(1.0, p0);
        sys.SetSLSCharacteristicSPG(run.Append(ch));
        CSPGroup* fr = run.S(2938, 0);
        AddSP(fr, 1.0, pg);
        fr->AddSPGroup(1.0, p12);
        sys.SetSLSFrequentSPG(run.Append(fr));
        CSPGroup* qp = run.S(2939, 0);
        AddSP(qp, 1.0, pg);
        qp->AddSPGroup(1.0, p2);
        sys.SetSLSQuasiPermanentSPG(run.Append(qp));
        sls = run.S(2816, 1);
        sls->AddSPGroup(1.0, ch);
        sls->AddSPGroup(1.0, fr);
        sls->AddSPGroup(1.0, qp);
    }
    else if (pg)
    {
        // Without variable actions, serviceability is the permanent group alone.
        sls = run.S(2816, 1);
        sls->AddSPGroup(1.0, pg);
    }
    // uls is appended after the serviceability groups, although it was made earlier.
    if (uls)
        sys.SetULSTotalSPG(run.Append(uls));
    if (sls)
        run.Append(sls);

    CSPGroup* ec5 = nullptr;
    // For n = 2, this makes e0, then leader 0 and the subset {1}, then leader 1 and the subset
    // {0}: numbers 1 to 5, six groups with ec5 itself.
    if (n > 0)
    {
        ec5 = run.S(2945, 1);
        unsigned counter = 1;
        CSPGroup* e0 = run.S(2952, 0, counter++);
        run.Append(e0);
        // gk is null without permanent actions; e0 then stays empty.
        AddSP(e0, 1.0, gk);
        ec5->AddSPGroup(1.0, e0);
        for (size_t lead = 0; lead < n; ++lead)
        {
            CSPGroup* c = run.S(2952, 0, counter++);
            run.Append(c);
            AddSP(c, 1.0, gk);
            c->AddLCGroup(1.5, 0.0, LC(sys, q[lead]));
            ec5->AddSPGroup(1.0, c);
            GenerateEC5Subsets(run, ec5, c, counter, lead, q, 0);
        }
        sys.SetULSEC5TotalSPG(run.Append(ec5));
    }
    // The accidental combination joins ec5 too; without variable actions, ec5 is created for it
    // alone.
    if (ac)
    {
        if (!ec5)
        {
            ec5 = run.S(2945, 1);
            sys.SetULSEC5TotalSPG(run.Append(ec5));
        }
        ec5->AddSPGroup(1.0, ac);
    }
}

} // namespace

ESuperpositionGenerator GeneratorOfSituation(int situation)
{
    // Situations not listed, 3 among them, go to C, which treats 3 apart.
    switch (situation)
    {
    case 2:
        return ESuperpositionGenerator::A;
    case 4:
    case 5:
    case 6:
    case 8:
        return ESuperpositionGenerator::B;
    case 9:
        return ESuperpositionGenerator::Eurocode;
    default:
        return ESuperpositionGenerator::C;
    }
}

double CountGeneratedGroups(const CSuperpositionInput& input)
{
    const double nG = static_cast<double>(input.permanent.size());
    const double nQ = static_cast<double>(input.variable.size());
    const double nA = static_cast<double>(input.accidental.size());
    const bool g = nG > 0, q = nQ > 0, a = nA > 0;
    switch (GeneratorOfSituation(input.situation))
    {
    case ESuperpositionGenerator::A:
        // Must match the groups the generator appends. For A with 2 permanent, 3 variable and 2
        // accidental groups: 1+1+1+2+1+1+2 = 9.
        return Flag(g) + Flag(q) + Flag(a) + nA + 1 + Flag(a) + 2;
    case ESuperpositionGenerator::B:
        return Flag(g) + Flag(q) + Flag(a) + 2;
    case ESuperpositionGenerator::C:
        // The C generator has one more list group than A (qo), and a second basic combination.
        return Flag(g) + 2 * Flag(q) + Flag(a) + nA + 2 + Flag(a) + 2;
    case ESuperpositionGenerator::Eurocode:
        break;
    }
    // Eurocode example with 1 permanent, 2 variable and no accidental groups: 1 + 7 + 1 + 1 + 1 +
    // 5 + 6 = 22.
    double count = Flag(g);                       // PG
    if (q)
        count += 2 * nQ + 3;                      // P0 and its members, P12 and its members, P2
    count += Flag(g);                             // GK
    count += Flag(g || q);                        // BC
    count += Flag(g || q || a);                   // ULS
    if (a)
        count += Flag(q) + 2;                     // AQ, AA, AC
    if (q)
        count += 5;                               // without [G], CH, FR, QP, SLS
    else if (g)
        count += 1;                               // SLS
    // Each leader brings 2^(nQ-1) groups. The exponent is capped so the int conversion stays
    // small; large counts become infinite, which the caller's test rejects.
    if (q)
        count += 2 + nQ * std::ldexp(1.0, static_cast<int>(std::fmin(nQ, 4096.0)) - 1); // E, E_0, subsets
    else if (a)
        count += 1;                               // E
    return count;
}

std::vector<int> PrepareLoadCaseGroups(CSystem& sys, const std::vector<CGeneratorGroupEntry>& list, int type)
{
    std::vector<int> indices;
    indices.reserve(list.size());
    for (const CGeneratorGroupEntry& entry : list)
    {
        int found = -1;
        // Looks up the first group of the same type and name; groups of another type with that
        // name are not reused.
        for (int i = 0; i < static_cast<int>(sys.GetLCGroupCount()) && found < 0; ++i)
        {
            const CLCGroup* group = sys.GetLCGroupAt(i);
            if (group->GetType() == type && *group->GetName() == entry.name)
                found = i;
        }
        // The new group's index is the count before the add, which requires AddLCGroup to append
        // at the end.
        if (found < 0)
        {
            found = static_cast<int>(sys.GetLCGroupCount());
            sys.AddLCGroup(
                new CLCGroup(&sys, entry.name, type, entry.rule, entry.kled, entry.psi0, entry.psi1, entry.psi2));
        }
        else
        {
            // An existing group takes over the entry's values. A name that appears twice in the
            // list gives the same index twice, with the later entry's values.
            CLCGroup* group = sys.GetLCGroupAt(found);
            group->SetKLED(entry.kled);
            group->SetSuperpositionRule(entry.rule);
            group->SetPsi0(entry.psi0);
            group->SetPsi1(entry.psi1);
            group->SetPsi2(entry.psi2);
        }
        indices.push_back(found);
    }
    return indices;
}

bool GenerateLoadCaseGroups(CSystem& sys, const CSuperpositionInput& input)
{
    const double count = CountGeneratedGroups(input);
    // Written as a negated test, so that an infinite count is refused as well.
    if (!(count <= kMaxGeneratedGroups))
    {
        AfxMessageBox(kTooManyId, MB_OK);
        return false;
    }
    // The old groups stay in front of the new ones until the generation has
    // run to its end and go then, so that a cancelled generation can leave
    // them as they were. Removing them afterwards moves the indices the
    // generator gave the design choices onto the new groups, and changes
    // nothing else: no new group names an old one.
    CGenerationUndo undo(sys);
    // Everything that changes the structure runs inside this try, so that Restore covers the
    // preparation as well.
    try
    {
        CGenerationRun run(sys, count);
        // The types 0, 1 and 2 keep the three lists apart when groups share a name.
        const std::vector<int> g = PrepareLoadCaseGroups(sys, input.permanent, 0);
        const std::vector<int> q = PrepareLoadCaseGroups(sys, input.variable, 1);
        const std::vector<int> a = PrepareLoadCaseGroups(sys, input.accidental, 2);
        switch (GeneratorOfSituation(input.situation))
        {
        case ESuperpositionGenerator::A:
            SuperpositionA(run, g, q, a);
            break;
        case ESuperpositionGenerator::B:
            SuperpositionB(run, g, q, a);
            break;
        case ESuperpositionGenerator::C:
            SuperpositionC(run, input.situation, g, q, a);
            break;
        case ESuperpositionGenerator::Eurocode:
            SuperpositionEurocode(run, g, q, a);
            break;
        }
    }
    catch (const SGenerationCancelled&)
    {
        // A cancel returns false with the structure restored; any other exception is rethrown
        // after the same restore.
        undo.Restore();
        return false;
    }
    catch (...)
    {
        undo.Restore();
        throw;
    }
    sys.RemoveSPGroups(0, undo.GetOldSPGroupCount());
    return true;
}

void GenerateSuperpositionA(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    // A zero total means no progress display and no cancel. Groups already appended stay if the
    // generator throws.
    CGenerationRun run(sys, 0);
    SuperpositionA(run, g, q, a);
}

void GenerateSuperpositionB(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    CGenerationRun run(sys, 0);
    SuperpositionB(run, g, q, a);
}

void GenerateSuperpositionC(CSystem& sys, int situation, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    CGenerationRun run(sys, 0);
    SuperpositionC(run, situation, g, q, a);
}

void GenerateSuperpositionEurocode(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                                   const std::vector<int>& a)
{
    CGenerationRun run(sys, 0);
    SuperpositionEurocode(run, g, q, a);
}

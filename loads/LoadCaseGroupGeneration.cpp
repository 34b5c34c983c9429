#include "loads/LoadCaseGroupGeneration.h"

#include <cmath>

#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

namespace {

constexpr UINT kTooManyId = 2669;

// A new superposition group named by string `id` (with `number` put in for
// its "%u"); not yet handed to the structure.
CSPGroup* S(CSystem& sys, UINT id, int rule, unsigned number = 0)
{
    CString name;
    if (number > 0)
        name.Format(id, number);
    else
        name.LoadString(id);
    return new CSPGroup(&sys, name, rule);
}

int Append(CSystem& sys, CSPGroup* group)
{
    sys.AddSPGroup(group);
    return static_cast<int>(sys.GetSPGroupCount()) - 1;
}

CLCGroup* LC(CSystem& sys, int index)
{
    return sys.GetLCGroupAt(index);
}

// A group with one load-case-group entry per group of the list.
CSPGroup* ListGroup(CSystem& sys, UINT id, int rule, const std::vector<int>& list, double f1, double f2)
{
    if (list.empty())
        return nullptr;
    CSPGroup* group = S(sys, id, rule);
    for (int i : list)
        group->AddLCGroup(f1, f2, LC(sys, i));
    Append(sys, group);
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
void GenerateEC5Subsets(CSystem& sys, CSPGroup* total, CSPGroup* parent, unsigned& counter, size_t leading,
                        const std::vector<int>& q, size_t start)
{
    for (size_t j = start; j < q.size(); ++j)
    {
        if (j == leading)
            continue;
        CSPGroup* c = S(sys, 2952, 0, counter++);
        Append(sys, c);
        for (int e = 0; e < parent->GetSPGEntryCount(); ++e)
            c->AddSPGroup(parent->GetSPGEntryPtr(e)->GetFactor(), parent->GetSPGEntryPtr(e)->GetSPGroupPtr());
        for (int e = 0; e < parent->GetLCGEntryCount(); ++e)
        {
            const CLCGEntry* entry = parent->GetLCGEntryPtr(e);
            c->AddLCGroup(entry->GetFactor1(), entry->GetFactor2(), entry->GetLCGroupPtr());
        }
        CLCGroup* qj = LC(sys, q[j]);
        c->AddLCGroup(1.5 * qj->GetPsi0(), 0.0, qj);
        total->AddSPGroup(1.0, c);
        if (j + 1 < q.size())
            GenerateEC5Subsets(sys, total, c, counter, leading, q, j + 1);
    }
}

} // namespace

ESuperpositionGenerator GeneratorOfSituation(int situation)
{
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
        return Flag(g) + Flag(q) + Flag(a) + nA + 1 + Flag(a) + 2;
    case ESuperpositionGenerator::B:
        return Flag(g) + Flag(q) + Flag(a) + 2;
    case ESuperpositionGenerator::C:
        return Flag(g) + 2 * Flag(q) + Flag(a) + nA + 2 + Flag(a) + 2;
    case ESuperpositionGenerator::Eurocode:
        break;
    }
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
        for (int i = 0; i < static_cast<int>(sys.GetLCGroupCount()) && found < 0; ++i)
        {
            const CLCGroup* group = sys.GetLCGroupAt(i);
            if (group->GetType() == type && *group->GetName() == entry.name)
                found = i;
        }
        if (found < 0)
        {
            found = static_cast<int>(sys.GetLCGroupCount());
            sys.AddLCGroup(
                new CLCGroup(&sys, entry.name, type, entry.rule, entry.kled, entry.psi0, entry.psi1, entry.psi2));
        }
        else
        {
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
    if (!(CountGeneratedGroups(input) <= kMaxGeneratedGroups))
    {
        AfxMessageBox(kTooManyId, MB_OK);
        return false;
    }
    while (sys.GetSPGroupCount() > 0)
        sys.RemoveSPGroup(static_cast<int>(sys.GetSPGroupCount()) - 1);
    const std::vector<int> g = PrepareLoadCaseGroups(sys, input.permanent, 0);
    const std::vector<int> q = PrepareLoadCaseGroups(sys, input.variable, 1);
    const std::vector<int> a = PrepareLoadCaseGroups(sys, input.accidental, 2);
    switch (GeneratorOfSituation(input.situation))
    {
    case ESuperpositionGenerator::A:
        GenerateSuperpositionA(sys, g, q, a);
        break;
    case ESuperpositionGenerator::B:
        GenerateSuperpositionB(sys, g, q, a);
        break;
    case ESuperpositionGenerator::C:
        GenerateSuperpositionC(sys, input.situation, g, q, a);
        break;
    case ESuperpositionGenerator::Eurocode:
        GenerateSuperpositionEurocode(sys, g, q, a);
        break;
    }
    return true;
}

void GenerateSuperpositionA(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    CSPGroup* pg = ListGroup(sys, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qg = ListGroup(sys, 2801, 0, q, 1.0, 0.0);
    ListGroup(sys, 2811, 1, a, 1.0, 0.0);
    std::vector<CSPGroup*> accidental;
    for (size_t k = 0; k < a.size(); ++k)
    {
        CSPGroup* c = S(sys, 2812, 0, static_cast<unsigned>(k + 1));
        Append(sys, c);
        AddSP(c, 1.0, pg);
        AddSP(c, 0.9, qg);
        c->AddLCGroup(1.0, 0.0, LC(sys, a[k]));
        accidental.push_back(c);
    }
    CSPGroup* bc = S(sys, 2813, 0, 1);
    Append(sys, bc);
    AddSP(bc, 1.4, pg);
    AddSP(bc, 1.4, qg);
    CSPGroup* ax = nullptr;
    if (!a.empty())
    {
        ax = S(sys, 2814, 1);
        Append(sys, ax);
        for (CSPGroup* c : accidental)
            ax->AddSPGroup(1.0, c);
    }
    CSPGroup* uls = S(sys, 2815, 1);
    Append(sys, uls);
    uls->AddSPGroup(1.0, bc);
    AddSP(uls, 1.0, ax);
    CSPGroup* sls = S(sys, 2816, 0);
    Append(sys, sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qg);
}

void GenerateSuperpositionB(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    CSPGroup* pg = ListGroup(sys, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qg = ListGroup(sys, 2801, 0, q, 1.0, 0.0);
    CSPGroup* ag = ListGroup(sys, 2817, 1, a, 1.0, 0.0);
    CSPGroup* uls = S(sys, 2818, 0);
    Append(sys, uls);
    AddSP(uls, 1.0, pg);
    AddSP(uls, 1.0, qg);
    AddSP(uls, 1.0, ag);
    CSPGroup* sls = S(sys, 2819, 0);
    Append(sys, sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qg);
}

void GenerateSuperpositionC(CSystem& sys, int situation, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a)
{
    CSPGroup* pg = ListGroup(sys, 2800, 0, g, 1.0, 1.0);
    CSPGroup* qa = ListGroup(sys, 2801, 0, q, 1.0, 0.0);
    CSPGroup* qo = ListGroup(sys, 2802, 1, q, 1.0, 0.0);
    ListGroup(sys, 2803, 1, a, 1.0, 0.0);

    CLCGroup* traffic = nullptr;
    const CString trafficName = LoadResString(2804);
    for (int i : q)
        if (!traffic && *LC(sys, i)->GetName() == trafficName)
            traffic = LC(sys, i);
    const CString earthquakeName = LoadResString(2806);

    std::vector<CSPGroup*> accidental;
    for (size_t k = 0; k < a.size(); ++k)
    {
        CSPGroup* c = S(sys, 2805, 0, static_cast<unsigned>(k + 1));
        Append(sys, c);
        CLCGroup* ak = LC(sys, a[k]);
        AddSP(c, 1.0, pg);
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
    CSPGroup* bc1 = S(sys, 2807, 0, 1);
    Append(sys, bc1);
    AddSP(bc1, 1.35, pg);
    AddSP(bc1, 1.35, qa);
    CSPGroup* bc2 = S(sys, 2807, 0, 2);
    Append(sys, bc2);
    AddSP(bc2, 1.35, pg);
    AddSP(bc2, 1.5, qo);
    CSPGroup* ax = nullptr;
    if (!a.empty())
    {
        ax = S(sys, 2808, 1);
        Append(sys, ax);
        for (CSPGroup* c : accidental)
            ax->AddSPGroup(1.0, c);
    }
    CSPGroup* uls = S(sys, 2809, 1);
    Append(sys, uls);
    uls->AddSPGroup(1.0, bc1);
    uls->AddSPGroup(1.0, bc2);
    AddSP(uls, 1.0, ax);
    CSPGroup* sls = S(sys, 2810, 0);
    Append(sys, sls);
    AddSP(sls, 1.0, pg);
    AddSP(sls, 1.0, qa);
}

void GenerateSuperpositionEurocode(CSystem& sys, const std::vector<int>& g, const std::vector<int>& q,
                                   const std::vector<int>& a)
{
    const size_t n = q.size();
    CSPGroup* pg = ListGroup(sys, 2931, 0, g, 1.0, 1.0);

    CSPGroup* p0 = nullptr;
    CSPGroup* p12 = nullptr;
    CSPGroup* p2 = nullptr;
    if (n > 0)
    {
        p0 = S(sys, 2936, 1);
        for (size_t lead = 0; lead < n; ++lead)
        {
            CSPGroup* c = S(sys, 2933, 0, static_cast<unsigned>(lead + 1));
            Append(sys, c);
            for (size_t j = 0; j < n; ++j)
            {
                CLCGroup* qj = LC(sys, q[j]);
                c->AddLCGroup(j == lead ? 1.0 : qj->GetPsi0(), 0.0, qj);
            }
            p0->AddSPGroup(1.0, c);
        }
        Append(sys, p0);
        p12 = S(sys, 2942, 1);
        for (size_t lead = 0; lead < n; ++lead)
        {
            CSPGroup* c = S(sys, 2941, 0, static_cast<unsigned>(lead + 1));
            Append(sys, c);
            for (size_t j = 0; j < n; ++j)
            {
                CLCGroup* qj = LC(sys, q[j]);
                c->AddLCGroup(j == lead ? qj->GetPsi1() : qj->GetPsi2(), 0.0, qj);
            }
            p12->AddSPGroup(1.0, c);
        }
        Append(sys, p12);
        p2 = S(sys, 2932, 0);
        for (size_t j = 0; j < n; ++j)
            p2->AddLCGroup(LC(sys, q[j])->GetPsi2(), 0.0, LC(sys, q[j]));
        Append(sys, p2);
    }

    CSPGroup* bc = nullptr;
    CSPGroup* gk = nullptr;
    if (!g.empty())
    {
        bc = S(sys, 2929, 0);
        gk = S(sys, 2935, 0);
        Append(sys, gk);
        for (int i : g)
            gk->AddLCGroup(1.35, 1.0, LC(sys, i));
        bc->AddSPGroup(1.0, gk);
    }
    if (p0)
    {
        if (!bc)
            bc = S(sys, 2929, 0);
        bc->AddSPGroup(1.5, p0);
    }
    CSPGroup* uls = nullptr;
    if (bc)
    {
        Append(sys, bc);
        uls = S(sys, 2809, 1);
        uls->AddSPGroup(1.0, bc);
    }

    CSPGroup* ac = nullptr;
    if (!a.empty())
    {
        ac = S(sys, 2930, 0);
        AddSP(ac, 1.0, pg);
        if (n > 0)
        {
            CSPGroup* aq = S(sys, 2940, 1);
            aq->AddSPGroup(1.0, p12);
            aq->AddSPGroup(1.0, p2);
            Append(sys, aq);
            ac->AddSPGroup(1.0, aq);
        }
        CSPGroup* aa = S(sys, 2934, 1);
        for (int i : a)
            aa->AddLCGroup(1.0, 0.0, LC(sys, i));
        Append(sys, aa);
        ac->AddSPGroup(1.0, aa);
        Append(sys, ac);
        if (!uls)
            uls = S(sys, 2809, 1);
        uls->AddSPGroup(1.0, ac);
    }

    CSPGroup* sls = nullptr;
    if (p0)
    {
        CSPGroup* noPerm = S(sys, 2944, 0);
        noPerm->AddSPGroup(1.0, p0);
        sys.SetSLSCharacteristicNoPermSPG(Append(sys, noPerm));
        CSPGroup* ch = S(sys, 2937, 0);
        AddSP(ch, 1.0, pg);
        ch->AddSPGroup(1.0, p0);
        sys.SetSLSCharacteristicSPG(Append(sys, ch));
        CSPGroup* fr = S(sys, 2938, 0);
        AddSP(fr, 1.0, pg);
        fr->AddSPGroup(1.0, p12);
        sys.SetSLSFrequentSPG(Append(sys, fr));
        CSPGroup* qp = S(sys, 2939, 0);
        AddSP(qp, 1.0, pg);
        qp->AddSPGroup(1.0, p2);
        sys.SetSLSQuasiPermanentSPG(Append(sys, qp));
        sls = S(sys, 2816, 1);
        sls->AddSPGroup(1.0, ch);
        sls->AddSPGroup(1.0, fr);
        sls->AddSPGroup(1.0, qp);
    }
    else if (pg)
    {
        sls = S(sys, 2816, 1);
        sls->AddSPGroup(1.0, pg);
    }
    if (uls)
        sys.SetULSTotalSPG(Append(sys, uls));
    if (sls)
        Append(sys, sls);

    CSPGroup* ec5 = nullptr;
    if (n > 0)
    {
        ec5 = S(sys, 2945, 1);
        unsigned counter = 1;
        CSPGroup* e0 = S(sys, 2952, 0, counter++);
        Append(sys, e0);
        AddSP(e0, 1.0, gk);
        ec5->AddSPGroup(1.0, e0);
        for (size_t lead = 0; lead < n; ++lead)
        {
            CSPGroup* c = S(sys, 2952, 0, counter++);
            Append(sys, c);
            AddSP(c, 1.0, gk);
            c->AddLCGroup(1.5, 0.0, LC(sys, q[lead]));
            ec5->AddSPGroup(1.0, c);
            GenerateEC5Subsets(sys, ec5, c, counter, lead, q, 0);
        }
        sys.SetULSEC5TotalSPG(Append(sys, ec5));
    }
    if (ac)
    {
        if (!ec5)
        {
            ec5 = S(sys, 2945, 1);
            sys.SetULSEC5TotalSPG(Append(sys, ec5));
        }
        ec5->AddSPGroup(1.0, ac);
    }
}

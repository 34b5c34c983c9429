/*
 * Implements the Eurocode 3 member result and the per-owner set of them. A force record keeps two
 * parts, A and B, each with a position, forces, a class and a num/den pair, and Keep decides when
 * a new candidate replaces a part. The member result derives each check's utilisation from its
 * stored values and picks the governing check. It combines that check with the status and the
 * class 4 samples into a verdict. The set creates member results on first request and owns them.
 */
#include "design/ec3/EC3MR1.h"

#include <cmath>

#include "design/common/ProtocolBlocks.h"
#include "platform/core/Exception.h"

namespace
{
constexpr double kTol = 1.1920928955078125e-7; // 2^-23

struct SCheckName
{
    const char* shortName;
    const char* longName;
};

// Indexed by check number: entry 0 holds empty labels, and the others must stay in the order of
// the check constants, because EC3CheckName reads the entry at the number it is given.
const SCheckName kCheckNames[kEC3CheckCount] = {
    {"", ""},
    {"N", "Normalkraft"},
    {"Q", "Querkraft"},
    {"Znet", "Zugkraft Netto"},
    {"Z", "Zugkraft"},
    {"N+My+Mz", "Biegung + Normalkraft"},
    {"My+Qz", "Biegung + Querkraft"},
    {"My", "Biegung"},
    {"BKY", "(Biege)knicken Y-Achse"},
    {"BKZ", "(Biege)knicken Z-Achse"},
    {"DK", "Drillknicken"},
    {"BDK", "Biegedrillknicken"},
    {"SLS", "Gebrauchstauglichkeit"},
};
} // namespace

const char* EC3CheckName(int check, bool shortName)
{
    // Out-of-range numbers give an empty label instead of reading past the table.
    if (check < 0 || check >= kEC3CheckCount)
        return "";
    return shortName ? kCheckNames[check].shortName : kCheckNames[check].longName;
}

// ---- SEC3ForceRecord ------------------------------------------------------------

void SEC3ForceRecord::Reset()
{
    m_a = SPart();
    m_b = SPart();
    m_sigmaMax = 0.0;
}

void SEC3ForceRecord::Init(double x, double n, double my, double mz, double vz, int situation, int sample)
{
    // Reset comes first so that class, num, den and the extras start from their reset values; both
    // parts then carry the same forces, position, situation and sample until a Set, Copy or Keep
    // call changes one.
    Reset();
    for (SPart* p : {&m_a, &m_b})
    {
        p->x = x;
        p->n = n;
        p->my = my;
        p->mz = mz;
        p->vz = vz;
        p->situation = situation;
        p->sample = sample;
    }
}

double SEC3ForceRecord::GetMaxRatio() const
{
    const double a = GetRatioA(), b = GetRatioB();
    return a > b ? a : b;
}

void SEC3ForceRecord::SetPartA(int cls, double num, double den, double extra1, double extra2, double x, double n,
                               double my, double mz, double vz, int situation, int sample)
{
    // The aggregate follows SPart's field order (forces, x, situation, sample, cls, num, den,
    // extras), not the parameter order; m_sigmaMax is left unchanged.
    m_a = SPart{n, my, mz, vz, x, situation, sample, cls, num, den, extra1, extra2};
}

void SEC3ForceRecord::SetPartB(int cls, double num, double den, double extra1, double extra2, double x, double n,
                               double my, double mz, double vz, int situation, int sample)
{
    m_b = SPart{n, my, mz, vz, x, situation, sample, cls, num, den, extra1, extra2};
}

void SEC3ForceRecord::CopyPartA(const SEC3ForceRecord& other, int situation, int sample)
{
    // Situation and sample are replaced by the caller's; m_sigmaMax only rises, to the larger of
    // the two records.
    m_a = other.m_a;
    m_a.situation = situation;
    m_a.sample = sample;
    if (other.m_sigmaMax > m_sigmaMax)
        m_sigmaMax = other.m_sigmaMax;
}

void SEC3ForceRecord::CopyPartB(const SEC3ForceRecord& other, int situation, int sample)
{
    m_b = other.m_b;
    m_b.situation = situation;
    m_b.sample = sample;
    if (other.m_sigmaMax > m_sigmaMax)
        m_sigmaMax = other.m_sigmaMax;
}

void SEC3ForceRecord::Keep(SPart& part, int cls, double num, double den, double extra1, double extra2)
{
    // A higher class always replaces the part's class and ratio data. The same class replaces them
    // only when den is above 2^-23 and num/den beats the stored ratio, and a lower class is
    // ignored. Example: stored class 2 with 3/10; class 2 with 5/10 wins (0.5 > 0.3), class 1 with
    // 9/10 does not, and class 3 with 1/0 wins and leaves a stored ratio of 0. Position and forces
    // are never changed here.
    const double stored = part.den > kTol ? part.num / part.den : 0.0;
    if (cls > part.cls)
        part.cls = cls;
    else if (!(cls == part.cls && den > kTol && num / den > stored))
        return;
    part.den = den;
    part.num = num;
    part.extra1 = extra1;
    part.extra2 = extra2;
}

void SEC3ForceRecord::KeepGoverningA(int cls, double num, double den, double extra1, double extra2)
{
    Keep(m_a, cls, num, den, extra1, extra2);
}

void SEC3ForceRecord::KeepGoverningB(int cls, double num, double den, double extra1, double extra2)
{
    Keep(m_b, cls, num, den, extra1, extra2);
}

// ---- CEC3MR1 -------------------------------------------------------------------

void CEC3MR1::Reset()
{
    m_v = SEC3Values();
    m_class4.clear();
}

double CEC3MR1::GetEpsilon() const
{
    // With fy at about 0 the factor falls back to 1. Example: fy = 235000 gives 1.0, and fy =
    // 355000 gives about 0.814.
    return std::fabs(m_v.fy) <= kTol ? 1.0 : std::sqrt(235000.0 / m_v.fy);
}

double CEC3MR1::GetCheckUtilisation(int check) const
{
    switch (check)
    {
    case kEC3CheckCompression: return GetNcUtilisation();
    case kEC3CheckShear: return GetVUtilisation();
    case kEC3CheckNetTension: return GetNetTensionUtilisation();
    case kEC3CheckTension: return GetTensionUtilisation();
    case kEC3CheckNM: return GetNmUtilisation();
    case kEC3CheckMV: return GetMVUtilisation();
    case kEC3CheckM: return GetMUtilisation();
    case kEC3CheckBucklingY: return GetBucklingYUtilisation();
    case kEC3CheckBucklingZ: return GetBucklingZUtilisation();
    case kEC3CheckTorsional: return GetTorsionalUtilisation();
    case kEC3CheckLT: return GetLTUtilisation();
    case kEC3CheckSls: return GetSlsUtilisation();
    default: return 0.0;
    }
}

int CEC3MR1::GetGoverningCheckIndex() const
{
    // Only a designed result has a governing check; any other status reports none, which also
    // makes GetMaxUtilisation return 0.
    if (m_status != kEC3Designed)
        return kEC3CheckNone;
    int governing = kEC3CheckNone;
    double largest = 0.0;
    // Checks are visited in number order from a largest value of 0, so UtilisationGoverns alone
    // decides which candidate replaces the current one.
    for (int check = 1; check < kEC3CheckCount; ++check)
    {
        const double u = GetCheckUtilisation(check);
        if (UtilisationGoverns(u, largest))
        {
            largest = u;
            governing = check;
        }
    }
    return governing;
}

double CEC3MR1::GetGoverningCheck(CString& name, bool shortName) const
{
    if (m_status == kEC3Unloaded)
    {
        name = shortName ? "kSk" : "Keine Schnittkräfte vorhanden";
        return 0.0;
    }
    if (m_status != kEC3Designed)
        return 0.0;
    const int check = GetGoverningCheckIndex();
    if (check != kEC3CheckNone)
        name = EC3CheckName(check, shortName);
    // The class 4 marker is appended even when no check governs; it then goes onto whatever name
    // held on entry.
    if (!m_class4.empty())
        name += " !";
    return check == kEC3CheckNone ? 0.0 : GetCheckUtilisation(check);
}

double CEC3MR1::GetMaxUtilisation() const
{
    const int check = GetGoverningCheckIndex();
    return check == kEC3CheckNone ? 0.0 : GetCheckUtilisation(check);
}

bool CEC3MR1::IsFulfilled() const
{
    // An unloaded member has nothing to carry.
    if (m_status == kEC3Unloaded)
        return true;
    // Skipped class 4 samples fail IsFullyChecked, and a NaN maximum fails the comparison, so
    // neither case counts as fulfilled.
    return IsFullyChecked() && GetMaxUtilisation() <= 1.0;
}

// ---- CEC3R1 --------------------------------------------------------------------

void CEC3R1::RemoveAll()
{
    // Entries are emptied but not removed; pointers handed out earlier die with them, and the next
    // request for the same index creates a fresh result.
    for (auto& r : m_results)
        r.reset();
}

void CEC3R1::SetSize(int n)
{
    m_results.clear();
    m_results.resize(static_cast<size_t>(n < 0 ? 0 : n));
}

CEC3MR1* CEC3R1::GetMemberResult(int i)
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    auto& entry = m_results[static_cast<size_t>(i)];
    // A new entry starts as not designed with a fresh stamp; the set keeps ownership, and the
    // pointer lives until RemoveAll, SetSize or the set's destruction.
    if (!entry)
        entry = std::make_unique<CEC3MR1>();
    return entry.get();
}

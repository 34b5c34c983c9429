/*
 * Implements the member result and the per-member result set. Each Update method pairs a record
 * rule with Compete. The rule is Keep for shear, normal stress and the net section, and a strictly
 * larger value for buckling and lateral-torsional buckling. Compete tracks the single largest
 * utilisation and its check across all records. Reset clears both but leaves status and stamp. The
 * message list is stored as a count followed by the codes, and the result set creates its entries
 * lazily.
 */
#include "design/ec5/EC5MR1.h"

#include <stdexcept>

#include "platform/core/Archive.h"

const char* EC5CheckCode(int check)
{
    switch (check)
    {
    case kEC5CheckShear: return "TAU";
    case kEC5CheckNormal: return "SIG";
    case kEC5CheckNetShear: return "TAUN";
    case kEC5CheckNetNormal: return "SIGN";
    case kEC5CheckBucklingY: return "KNY";
    case kEC5CheckBucklingZ: return "KNZ";
    case kEC5CheckSls: return "SLS";
    case kEC5CheckLTB: return "BDK";
    default: return "KEIN";
    }
}

const char* EC5CheckName(int check)
{
    switch (check)
    {
    case kEC5CheckShear: return "Schubspannungsnachweis";
    case kEC5CheckNormal: return "Normalspannungsnachweis";
    case kEC5CheckNetShear: return "Schubspannungsnachweis Nettoquerschnitt";
    case kEC5CheckNetNormal: return "Normalspannungsnachweis Nettoquerschnitt";
    case kEC5CheckBucklingY: return "Knicken Y-Achse";
    case kEC5CheckBucklingZ: return "Knicken Z-Achse";
    case kEC5CheckSls: return "Gebrauchstauglichkeitsnachweis";
    case kEC5CheckLTB: return "Biegedrillknicken";
    default: return "kein Nachweis geführt";
    }
}

bool CEC5MR1::IsFulfilled() const
{
    // A result whose status is anything other than designed is never fulfilled, whatever
    // utilisation it holds.
    return m_status == kEC5Designed && m_maxUtilisation <= 1.0;
}

void CEC5MR1::Reset()
{
    m_messages.clear();
    m_governingCheck = kEC5CheckNone;
    m_maxUtilisation = 0.0;
    m_normal = m_netStart = m_netEnd = SEC5NormalRecord();
    m_shear = m_netShearStart = m_netShearEnd = SEC5ShearRecord();
    m_buckling = SEC5BucklingRecord();
    m_ltb = SEC5LTBRecord();
    m_sls = SEC5SlsRecord();
}

void CEC5MR1::Compete(double u, int check)
{
    // Strictly larger: if shear holds the maximum at 0.8, a later normal-stress 0.8 leaves shear
    // governing.
    if (u > m_maxUtilisation)
    {
        m_maxUtilisation = u;
        m_governingCheck = check;
    }
}

namespace
{
// The record rule of shear, normal stress and the net section: an equal or
// larger utilisation replaces the record.
template <class Record> bool Keep(Record& stored, const Record& offered)
{
    // Ties replace: with 0.6 stored, an offer of 0.6 is stored and then competes.
    if (offered.utilisation < stored.utilisation)
        return false;
    stored = offered;
    return true;
}
} // namespace

void CEC5MR1::UpdateShear(const SEC5ShearRecord& r)
{
    if (Keep(m_shear, r))
        Compete(r.utilisation, kEC5CheckShear);
}

void CEC5MR1::UpdateNormal(const SEC5NormalRecord& r)
{
    if (Keep(m_normal, r))
        Compete(r.utilisation, kEC5CheckNormal);
}

void CEC5MR1::UpdateNetShearStart(const SEC5ShearRecord& r)
{
    if (Keep(m_netShearStart, r))
        Compete(r.utilisation, kEC5CheckNetShear);
}

void CEC5MR1::UpdateNetShearEnd(const SEC5ShearRecord& r)
{
    if (Keep(m_netShearEnd, r))
        Compete(r.utilisation, kEC5CheckNetShear);
}

void CEC5MR1::UpdateNetStart(const SEC5NormalRecord& r)
{
    if (Keep(m_netStart, r))
        Compete(r.utilisation, kEC5CheckNetNormal);
}

void CEC5MR1::UpdateNetEnd(const SEC5NormalRecord& r)
{
    if (Keep(m_netEnd, r))
        Compete(r.utilisation, kEC5CheckNetNormal);
}

void CEC5MR1::UpdateBuckling(const SEC5BucklingRecord& r)
{
    // Only a strictly larger utilisation replaces the record; formula kEC5Formula623 governs as
    // the y-axis check, and every other formula as the z-axis check.
    if (!(r.utilisation > m_buckling.utilisation))
        return;
    m_buckling = r;
    Compete(r.utilisation, r.formula == kEC5Formula623 ? kEC5CheckBucklingY : kEC5CheckBucklingZ);
}

void CEC5MR1::UpdateLTB(const SEC5LTBRecord& r)
{
    if (!(r.Utilisation() > m_ltb.Utilisation()))
        return;
    m_ltb = r;
    // Both sums compete under the same check, so only the larger of them can raise the maximum.
    Compete(r.sumZ, kEC5CheckLTB);
    Compete(r.sumY, kEC5CheckLTB);
}

void CEC5MR1::SetInstUtilisation(double u)
{
    // Stored in every case, even when smaller than before; only the governing check follows the
    // maximum.
    m_sls.instUtilisation = u;
    Compete(u, kEC5CheckSls);
}

void CEC5MR1::SetNetFinUtilisation(double u)
{
    m_sls.netFinUtilisation = u;
    Compete(u, kEC5CheckSls);
}

void CEC5MR1::WriteMessages(CArchive& ar) const
{
    ar << static_cast<DWORD>(m_messages.size());
    for (std::uint32_t code : m_messages)
        ar << static_cast<DWORD>(code);
}

void CEC5MR1::ReadMessages(CArchive& ar)
{
    DWORD count = 0;
    ar >> count;
    // Cleared first, so reading replaces the list rather than appending to it.
    m_messages.clear();
    for (DWORD k = 0; k < count; ++k)
    {
        DWORD code = 0;
        ar >> code;
        m_messages.push_back(code);
    }
}

CEC5MR1* CEC5R1::GetMemberResult(int i)
{
    if (i < 0 || i >= GetSize())
        throw std::out_of_range("member index outside the Eurocode 5 result set");
    std::unique_ptr<CEC5MR1>& entry = m_results[static_cast<size_t>(i)];
    // Entries are created on first request, so an entry emptied by SetSize or RemoveAll comes back
    // as a fresh result with status not designed.
    if (!entry)
        entry = std::make_unique<CEC5MR1>();
    return entry.get();
}

void CEC5R1::SetSize(int n)
{
    // Clearing first drops every earlier result, even when n equals the current size; a negative n
    // leaves the set empty.
    m_results.clear();
    m_results.resize(static_cast<size_t>(n > 0 ? n : 0));
}

/*
 * Stores a symmetric profile matrix sparsely: the diagonal indexed by place, and the non-zero
 * entries above it as (profile position, value) pairs. It is filled either by Take from a profile
 * matrix or by a series of Add calls closed by Finish. It is then written into a profile matrix by
 * Fill, SetShifted or DecomposeShifted, each of which first checks that the target has the
 * structure given. DecomposeShifted relies on the entries being sorted and unique, so Finish must
 * come before it.
 */
#include "calc/ProfileEntries.h"

#include "platform/core/Exception.h"

#include <algorithm>

CProfileEntries::CProfileEntries(const CSkylineMatrix& structure)
    : m_structure(structure), m_diagonal(structure.GetSize(), 0.0)
{
}

// Replaces the earlier entries rather than merging with them. Scanning the profile in order leaves
// the positions ascending with no duplicates, so no Finish is needed.
void CProfileEntries::Take(const CSkylineMatrix& a)
{
    CheckStructure(a);
    const UINT n = a.GetSize();
    for (UINT i = 0; i < n; ++i)
        m_diagonal[a.GetPlace(i)] = a.GetAt(i, i);
    m_entries.clear();
    if (n == 0)
        return;
    const double* profile = a.GetProfile();
    // The last column's address is the end of the whole profile.
    const std::size_t length = a.GetColumnAddresses()[n - 1];
    for (std::size_t k = 0; k < length; ++k)
        if (profile[k] != 0.0)
            m_entries.emplace_back(k, profile[k]);
}

// Works on places (factorisation order). The larger place is the column, and distance is the
// height above its diagonal. Example: address[column - 1] = 10 and address[column] = 14 hold 4
// entries; distance 1 maps to position 13, distance 4 to 10, and distance 5 throws.
void CProfileEntries::Add(UINT a, UINT b, double value)
{
    const UINT n = m_structure.GetSize();
    if (a >= n || b >= n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    const UINT pa = m_structure.GetPlace(a);
    const UINT pb = m_structure.GetPlace(b);
    if (pa == pb) {
        // Diagonal additions are summed at once, in call order.
        m_diagonal[pa] += value;
        return;
    }
    const UINT column = std::max(pa, pb);
    const UINT distance = column - std::min(pa, pb);
    const UINT* address = m_structure.GetColumnAddresses();
    if (distance > address[column] - address[column - 1])
        throw CMatExc(CMatExc::INVALID_INDEX);
    m_entries.emplace_back(address[column] - distance, value);
}

void CProfileEntries::Finish()
{
    // By position; the additions to one entry keep their order. An entry
    // that sums to 0 is left out, as Take leaves it out.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    // Compacts in place: out never passes e, so no unread entry is overwritten.
    std::size_t out = 0;
    for (std::size_t e = 0; e < m_entries.size();) {
        const std::size_t pos = m_entries[e].first;
        double sum = 0.0;
        for (; e < m_entries.size() && m_entries[e].first == pos; ++e)
            sum += m_entries[e].second;
        if (sum != 0.0)
            m_entries[out++] = {pos, sum};
    }
    m_entries.resize(out);
}

CSkylineRows CProfileEntries::GetRows() const
{
    return CSkylineRows(m_structure, m_diagonal, m_entries);
}

// Checks the same size, the same column addresses and the same place of each index; otherwise
// INVALID_SIZE.
void CProfileEntries::CheckStructure(const CSkylineMatrix& target) const
{
    const UINT n = m_structure.GetSize();
    if (&target == &m_structure)
        return;
    if (target.GetSize() != n ||
        (n > 0 && !std::equal(m_structure.GetColumnAddresses(), m_structure.GetColumnAddresses() + n,
                              target.GetColumnAddresses())))
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < n; ++i)
        if (m_structure.GetPlace(i) != target.GetPlace(i))
            throw CMatExc(CMatExc::INVALID_SIZE);
}

void CProfileEntries::Fill(CSkylineMatrix& target) const
{
    // An empty m with shift 0 makes SetShifted a plain copy of this matrix.
    SetShifted(*this, 0.0, CProfileEntries(m_structure), target);
}

void CProfileEntries::SetShifted(const CProfileEntries& k, double shift, const CProfileEntries& m,
                                 CSkylineMatrix& target)
{
    k.CheckStructure(target);
    m.CheckStructure(target);
    const UINT n = target.GetSize();
    if (n == 0)
        return;
    for (UINT i = 0; i < n; ++i) {
        const UINT place = target.GetPlace(i);
        target(i, i) = k.m_diagonal[place] - shift * m.m_diagonal[place];
    }
    // Every entry is k - shift · m: k alone where m has none (k - shift · 0
    // is k), 0 where neither has one.
    double* p = target.GetProfile();
    // Zeroing the whole profile first makes every position that neither list holds 0.
    std::fill_n(p, target.GetColumnAddresses()[n - 1], 0.0);
    for (const auto& [pos, value] : k.m_entries)
        p[pos] = value;
    for (const auto& [pos, value] : m.m_entries)
        p[pos] = p[pos] - shift * value;
}

// Decompose calls fill for runs of columns [first, end). nextK and nextM only move forward, so the
// runs must come in ascending, consecutive order. Each call zeroes the run's profile block and
// writes the k and m entries that fall before its end.
CTKKinKetteExc CProfileEntries::DecomposeShifted(const CProfileEntries& k, double shift, const CProfileEntries& m,
                                                 CSkylineMatrix& target)
{
    k.CheckStructure(target);
    m.CheckStructure(target);
    const UINT n = target.GetSize();
    for (UINT i = 0; i < n; ++i) {
        const UINT place = target.GetPlace(i);
        target(i, i) = k.m_diagonal[place] - shift * m.m_diagonal[place];
    }
    // The entries of both lists lie in ascending positions, and the columns
    // come in ascending runs: one pass over each list.
    double* p = target.GetProfile();
    const UINT* address = target.GetColumnAddresses();
    std::size_t nextK = 0, nextM = 0;
    const auto fill = [&](UINT first, UINT end) {
        const std::size_t from = first == 0 ? 0 : address[first - 1];
        const std::size_t to = address[end - 1];
        std::fill(p + from, p + to, 0.0);
        for (; nextK < k.m_entries.size() && k.m_entries[nextK].first < to; ++nextK)
            p[k.m_entries[nextK].first] = k.m_entries[nextK].second;
        for (; nextM < m.m_entries.size() && m.m_entries[nextM].first < to; ++nextM) {
            const auto& [pos, value] = m.m_entries[nextM];
            p[pos] = p[pos] - shift * value;
        }
    };
    // The decomposition's exception value is passed back to the caller unchanged.
    return target.Decompose(fill);
}

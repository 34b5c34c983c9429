/*
 * Keeps only the mass matrix sparsely, with its diagonal indexed by place and its off-diagonal
 * entries by profile position. The stiffness stays a full profile matrix. SetShifted copies the
 * stiffness into the target and then overwrites only the positions where M has entries.
 * CopySkylineValues checks that two profile matrices share their structure and copies the values.
 */
#include "calc/ProfileMass.h"

#include "platform/core/Exception.h"

#include <algorithm>

CProfileMass::CProfileMass(const CSkylineMatrix& structure)
    : m_structure(structure), m_diagonal(structure.GetSize(), 0.0)
{
}

// Same position mapping as CProfileEntries::Add; diagonal additions are summed at once.
void CProfileMass::Add(UINT a, UINT b, double value)
{
    const UINT n = m_structure.GetSize();
    if (a >= n || b >= n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    const UINT pa = m_structure.GetPlace(a);
    const UINT pb = m_structure.GetPlace(b);
    if (pa == pb) {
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

// Unlike CProfileEntries::Finish, an entry whose sum is 0 stays in the list.
void CProfileMass::Finish()
{
    // By position; the additions to one entry keep their order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::size_t out = 0;
    for (std::size_t e = 0; e < m_entries.size();) {
        const std::size_t pos = m_entries[e].first;
        double sum = 0.0;
        for (; e < m_entries.size() && m_entries[e].first == pos; ++e)
            sum += m_entries[e].second;
        m_entries[out++] = {pos, sum};
    }
    m_entries.resize(out);
}

CSkylineRows CProfileMass::GetRows() const
{
    return CSkylineRows(m_structure, m_diagonal, m_entries);
}

// Throws INVALID_SIZE unless the size, the column addresses and every place match. It copies the
// profile block and then the diagonal, which is reached only through the index operator.
void CopySkylineValues(const CSkylineMatrix& source, CSkylineMatrix& target)
{
    const UINT n = source.GetSize();
    if (target.GetSize() != n ||
        (n > 0 && !std::equal(source.GetColumnAddresses(), source.GetColumnAddresses() + n,
                              target.GetColumnAddresses())))
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < n; ++i)
        if (source.GetPlace(i) != target.GetPlace(i))
            throw CMatExc(CMatExc::INVALID_SIZE);
    if (n == 0)
        return;
    std::copy_n(source.GetProfile(), source.GetColumnAddresses()[n - 1], target.GetProfile());
    for (UINT i = 0; i < n; ++i)
        target(i, i) = source(i, i);
}

void CProfileMass::SetShifted(const CSkylineMatrix& k, double shift, CSkylineMatrix& target) const
{
    // After this copy, every position where M has no entry already holds k's value.
    CopySkylineValues(k, target);
    const UINT n = k.GetSize();
    // M's diagonal is read by k's place for each index.
    for (UINT i = 0; i < n; ++i)
        target(i, i) = k(i, i) - shift * m_diagonal[k.GetPlace(i)];
    // Where M has no entry, k - shift · 0 is k itself.
    const double* kp = k.GetProfile();
    double* p = target.GetProfile();
    for (const auto& [pos, value] : m_entries)
        p[pos] = kp[pos] - shift * value;
}

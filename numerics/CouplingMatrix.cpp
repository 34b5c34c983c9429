/*
 * Keeps each row as a list of (column, value) entries sorted by column and searched by binary
 * search. Only the non-const accessor adds entries, so it alone grows the pattern. The products
 * and ToDense read the lists in row order and then column order.
 */
#include "numerics/CouplingMatrix.h"

#include <algorithm>

namespace
{
bool ColumnLess(const CCouplingMatrix::Entry& e, UINT f) { return e.column < f; }
}  // namespace

void CCouplingMatrix::Resize(UINT rows, UINT columns)
{
    // Replaces every row list with an empty one, which drops the old pattern; SetZero is the call
    // that keeps it.
    m_rows.assign(rows, {});
    m_columns = columns;
}

void CCouplingMatrix::SetZero()
{
    for (auto& row : m_rows)
        for (auto& e : row)
            e.value = 0.0;
}

double& CCouplingMatrix::operator()(UINT r, UINT f)
{
    auto& row = m_rows[r];
    // lower_bound finds the first entry whose column is at least f. If that entry is not f,
    // inserting there keeps the row sorted: columns {2, 7} with f = 5 insert between them.
    auto it = std::lower_bound(row.begin(), row.end(), f, ColumnLess);
    if (it == row.end() || it->column != f)
        it = row.insert(it, Entry{f, 0.0});
    return it->value;
}

double CCouplingMatrix::Get(UINT r, UINT f) const
{
    const auto& row = m_rows[r];
    const auto it = std::lower_bound(row.begin(), row.end(), f, ColumnLess);
    return it != row.end() && it->column == f ? it->value : 0.0;
}

std::size_t CCouplingMatrix::GetEntryCount() const
{
    std::size_t n = 0;
    for (const auto& row : m_rows)
        n += row.size();
    return n;
}

std::uint64_t CCouplingMatrix::GetBytes() const
{
    // Counts capacity rather than size, so reserved but unused slots are included.
    std::uint64_t bytes = m_rows.capacity() * sizeof(std::vector<Entry>);
    for (const auto& row : m_rows)
        bytes += row.capacity() * sizeof(Entry);
    return bytes;
}

void CCouplingMatrix::SubtractProduct(const CMatrix<double>& x, UINT xOffset, CMatrix<double>& y, UINT yOffset) const
{
    const UINT R = GetRows();
    for (UINT r = 0; r < R; ++r)
    {
        double v = y(yOffset + r, 0);
        for (const Entry& e : m_rows[r])
            v -= e.value * x(xOffset + e.column, 0);
        y(yOffset + r, 0) = v;
    }
}

void CCouplingMatrix::SubtractTransposeProduct(const CMatrix<double>& x, UINT xOffset, CMatrix<double>& y,
                                               UINT yOffset) const
{
    const UINT R = GetRows();
    for (UINT r = 0; r < R; ++r)
    {
        const double xr = x(xOffset + r, 0);
        // A zero factor changes no entry of y, so the whole row is skipped.
        if (xr == 0.0)
            continue;
        for (const Entry& e : m_rows[r])
            y(yOffset + e.column, 0) -= e.value * xr;
    }
}

CMatrix<double> CCouplingMatrix::ToDense() const
{
    CMatrix<double> dense(GetRows(), m_columns);
    dense.Fill(0.0);
    for (UINT r = 0; r < GetRows(); ++r)
        for (const Entry& e : m_rows[r])
            dense(r, e.column) = e.value;
    return dense;
}

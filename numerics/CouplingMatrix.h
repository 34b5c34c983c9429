#pragma once
// The coupling block K_rf of restrained (rows) and free (columns) DOFs,
// stored by rows: each restrained DOF keeps only the free DOFs it is coupled
// to, sorted by column. A restrained DOF touches a handful of members, so the
// block holds a few entries per row however large the structure is.
//
// The products walk the entries in the order a dense loop over the same
// indices would (rows ascending, columns ascending within a row), so sums
// come out the same as with a full R x F matrix.

#include "numerics/Matrix.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <vector>

class CCouplingMatrix
{
public:
    struct Entry
    {
        UINT column;
        double value;
    };

    CCouplingMatrix() = default;
    CCouplingMatrix(UINT rows, UINT columns) { Resize(rows, columns); }

    // rows x columns, no entries.
    void Resize(UINT rows, UINT columns);
    // Every entry 0; the pattern stays for the next assembly.
    void SetZero();

    UINT GetRows() const { return static_cast<UINT>(m_rows.size()); }
    UINT GetColumns() const { return m_columns; }

    // The entry (r, f), created as 0 when absent.
    double& operator()(UINT r, UINT f);
    // The entry (r, f); 0 when absent.
    double Get(UINT r, UINT f) const;
    const std::vector<Entry>& GetRow(UINT r) const { return m_rows[r]; }
    std::size_t GetEntryCount() const;
    // Bytes held by the entries and the row lists.
    std::uint64_t GetBytes() const;

    // y(yOffset + r, 0) -= sum over f of K(r, f) x(xOffset + f, 0), term by
    // term (K_rf x).
    void SubtractProduct(const CMatrix<double>& x, UINT xOffset, CMatrix<double>& y, UINT yOffset) const;
    // y(yOffset + f, 0) -= sum over r of K(r, f) x(xOffset + r, 0), rows in
    // ascending order; rows with x = 0 are skipped (K_rf^T x).
    void SubtractTransposeProduct(const CMatrix<double>& x, UINT xOffset, CMatrix<double>& y, UINT yOffset) const;

    // The full R x F matrix.
    CMatrix<double> ToDense() const;

private:
    std::vector<std::vector<Entry>> m_rows;
    UINT m_columns = 0;
};

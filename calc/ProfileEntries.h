#pragma once
// A symmetric matrix on the profile of the structure stiffness that keeps
// only its non-zero entries: the diagonal, and the entries above it by their
// positions in the profile. The stiffness of a frame fills a small share of
// its profile, and a consistent mass matrix a smaller one still, so the
// eigenfrequency analysis keeps K and M so and fills a profile matrix only
// for the matrices it decomposes.
//
// Every entry added is summed in the order of its additions, from 0, as the
// profile matrix would sum it; the matrices filled and the products formed
// are the same to the last bit as those of the profile matrices.

#include "numerics/SkylineMatrix.h"

#include <cstddef>
#include <utility>
#include <vector>

class CProfileEntries
{
public:
    // The structure (order, profile, order of the factorisation) of the
    // matrices; it must outlive this object.
    explicit CProfileEntries(const CSkylineMatrix& structure);

    // The entries of a (of the structure given), the zeros left out.
    void Take(const CSkylineMatrix& a);
    // (a, b) += value (and (b, a)); INVALID_INDEX outside the matrix or the
    // profile.
    void Add(UINT a, UINT b, double value);
    // Room for `count` more additions (Add), so that a large assembly does
    // not copy what it has collected as it grows.
    void Reserve(std::size_t count) { m_entries.reserve(m_entries.size() + count); }
    // Sums what Add collected (entries that sum to 0 are left out); called
    // once after the last Add.
    void Finish();

    UINT GetSize() const { return m_structure.GetSize(); }
    double GetDiagonal(UINT i) const { return m_diagonal[m_structure.GetPlace(i)]; }
    // The entries above the diagonal by profile position.
    const std::vector<std::pair<std::size_t, double>>& GetEntries() const { return m_entries; }
    // The rows for products with dense matrices.
    CSkylineRows GetRows() const;

    // target := this, in target's own storage (of the structure given).
    void Fill(CSkylineMatrix& target) const;
    // target := k - shift · m entry by entry, as CSkylineMatrix::SetShifted
    // forms it, in target's own storage.
    static void SetShifted(const CProfileEntries& k, double shift, const CProfileEntries& m, CSkylineMatrix& target);
    // SetShifted and the decomposition of target in one: each block of
    // columns is written just before the decomposition reaches it, with
    // the same values and the same factors.
    static CTKKinKetteExc DecomposeShifted(const CProfileEntries& k, double shift, const CProfileEntries& m,
                                           CSkylineMatrix& target);

private:
    // Checks that target has the structure given.
    void CheckStructure(const CSkylineMatrix& target) const;

    const CSkylineMatrix& m_structure;
    std::vector<double> m_diagonal;  // by place
    std::vector<std::pair<std::size_t, double>> m_entries;
};

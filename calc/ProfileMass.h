#pragma once
// A consistent mass matrix on the profile of the structure stiffness. Its
// entries lie only where a member or a mass couples unknowns, a small share
// of the stiffness profile, so only those are kept: the diagonal and the
// entries above it by their positions in the profile. Every entry is summed
// in the order of its additions, from 0, as the profile matrix would sum it,
// so that the shifted matrices and the products are the same to the last bit
// as those of a mass matrix on the whole profile.

#include "numerics/SkylineMatrix.h"

#include <cstddef>
#include <utility>
#include <vector>

class CProfileMass
{
public:
    // The structure (order, profile, order of the factorisation) of the
    // stiffness matrix; it must outlive this object.
    explicit CProfileMass(const CSkylineMatrix& structure);

    // M(a, b) += value (and M(b, a)); INVALID_INDEX outside the matrix or
    // the profile.
    void Add(UINT a, UINT b, double value);
    // Sums what Add collected; called once after the last Add.
    void Finish();

    UINT GetSize() const { return m_structure.GetSize(); }
    double GetDiagonal(UINT i) const { return m_diagonal[m_structure.GetPlace(i)]; }
    // The entries above the diagonal by profile position (after Finish).
    const std::vector<std::pair<std::size_t, double>>& GetEntries() const { return m_entries; }
    // The rows of M for products with dense matrices (after Finish).
    CSkylineRows GetRows() const;

    // target := k - shift · M entry by entry, as CSkylineMatrix::SetShifted
    // forms it; k and target have the structure given (target's storage is
    // reused, nothing is allocated).
    void SetShifted(const CSkylineMatrix& k, double shift, CSkylineMatrix& target) const;

private:
    const CSkylineMatrix& m_structure;
    std::vector<double> m_diagonal;  // by place
    std::vector<std::pair<std::size_t, double>> m_entries;
};

// target := source, value by value, into target's own storage; both have the
// same structure (INVALID_SIZE otherwise).
void CopySkylineValues(const CSkylineMatrix& source, CSkylineMatrix& target);

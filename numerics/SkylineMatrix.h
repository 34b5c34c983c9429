#pragma once
// Symmetric matrices in profile (skyline) storage: the stiffness, geometric
// and second-order matrices of the whole structure.
//
// Storage (0-based): the diagonal in one array; above it, column by column,
// the entries from the top of the column's skyline down to the entry just
// above the diagonal, packed into one profile array. height[k] is the number
// of entries stored above the diagonal in column k (height[0] = 0), and
//   address[0] = 0,  address[k] = address[k-1] + height[k],
// so column k occupies profile[address[k-1]] .. profile[address[k] - 1], its
// first entry in row k - height[k], its last in row k - 1. Entry (i, j),
// i != j, lives at profile[address[max] - |i - j|] when |i - j| <= height of
// column max(i, j); every other entry is zero and has no storage.
//
// Decompose factors the matrix in place into L·D·Lᵀ: the diagonal then holds
// the reciprocal pivots (a zero pivot stays 0), the profile the factor Lᵀ
// column by column. The decomposition never throws for a singular matrix: it
// completes and returns a report of every suspicious degree of freedom, which
// the analysis treats as a kinematic chain (a mechanism) when it is not
// empty. Solve then yields 0 in the unknowns of zero pivots.
//
// The factorisation may work in an order of its own (SetPattern): the
// matrix then stores row and column k of that order at place k, and every
// operation that names unknowns (element access, Solve, Multiply, the
// decomposition report) maps between the caller's numbers and the places,
// so callers see their own numbering throughout. The raw arrays
// (GetColumnAddresses, GetProfile) are in the factorisation's order. The
// determinant and the number of negative pivots do not depend on the order.
//
// The kernels below work on the raw arrays, so the inner loops of the
// decomposition and the solution pay for no index checks; the element access
// of the class is checked.

#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "platform/core/Types.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

// One degree of freedom flagged by the decomposition.
struct TK_DOF_REASON
{
    int reason;  // one of CTKKinKetteExc::Reason
    int dof;     // 0-based row of the degree of freedom
};

// The report of the decomposition: the flagged degrees of freedom in the
// order found, and how many entries each reason has. One degree of freedom
// may appear with several reasons.
class CTKKinKetteExc
{
public:
    enum Reason
    {
        // |pivot| < 1e-11 · (|diagonal before the step| + Σ |g · l| of the
        // column's reduction): the pivot is at the level of its rounding
        LOSS_OF_SIGNIFICANCE = 0,
        SIGN_CHANGE = 1,           // the pivot's sign differs from the diagonal's
        ZERO_PIVOT = 2,            // the pivot is exactly 0
        ZERO_COLUMN = 3  // zero diagonal and |pivot| < 5e-8 · the column's unreduced entries
    };

    // Appends an entry and counts it under its reason.
    void Add(int reason, int dof);
    bool IsEmpty() const { return m_aEntries.IsEmpty(); }
    // Entries with the given reason (0 … 3).
    int GetCount(int reason) const;

    CArray<TK_DOF_REASON> m_aEntries;
    int m_nLossOfSignificance = 0;
    int m_nSignChange = 0;
    int m_nZeroPivot = 0;
    int m_nZeroColumn = 0;
};

class CSkylineMatrix
{
public:
    CSkylineMatrix() = default;
    // Order n with a zero diagonal and no entries above it (all heights 0).
    explicit CSkylineMatrix(UINT n);
    CSkylineMatrix(const CSkylineMatrix& other);
    ~CSkylineMatrix() = default;
    CSkylineMatrix& operator=(const CSkylineMatrix& other);

    // Sets the order; the diagonal and the addresses become zero (no entries
    // above the diagonal). The profile array is kept for the next profile.
    void SetSize(UINT n);
    // Takes the column heights (n × 1, row 0 not read) and replaces the
    // profile by one of zeros, in the array in hand when that is long enough
    // and at most twice the length needed. INVALID_SIZE when the order is 0, the heights
    // are not n × 1 or a column reaches above row 0; CMemoryException when the
    // profile would be longer than 32 bits can count.
    void SetProfile(const CMatrix<unsigned int>& heights);
    // Takes the couplings (a, b) of the unknowns (both below the order; the
    // diagonal is always stored) and replaces the profile by one of zeros
    // that holds them. With reduceProfile the factorisation works in the
    // reverse Cuthill–McKee order of the couplings whenever that needs less
    // work than the natural order. INVALID_SIZE for order 0, INVALID_INDEX
    // for an unknown outside the matrix.
    void SetPattern(const std::vector<std::pair<UINT, UINT>>& couplings, bool reduceProfile);
    // True when the factorisation works in an order of its own.
    bool IsReordered() const { return m_pOrder != nullptr; }
    // The place in the factorisation's order of unknown i.
    UINT GetPlace(UINT i) const { return m_pOrder ? m_pOrder->place[i] : i; }
    void SetZero();
    void Copy(const CSkylineMatrix& other);
    // Takes the order and the addresses of other with a profile of zeros of
    // the same length, in the array in hand on the terms of SetProfile (so a
    // working matrix of one structure allocates once); the diagonal is left
    // to the caller (SetZero or a full fill).
    void CopyStructure(const CSkylineMatrix& other);

    UINT GetSize() const { return m_n; }
    const UINT* GetColumnAddresses() const { return m_pAddress.get(); }
    double* GetProfile() { return m_pProfile.get(); }
    const double* GetProfile() const { return m_pProfile.get(); }

    // Checked access to a stored entry; INVALID_INDEX outside the matrix or,
    // off the diagonal, outside the profile (such an entry has no storage).
    double& operator()(UINT i, UINT j);
    const double& operator()(UINT i, UINT j) const;
    // The value of (i, j): 0 outside the profile; INVALID_INDEX outside the
    // matrix.
    double GetAt(UINT i, UINT j) const;

    CSkylineMatrix& operator*=(double factor);
    // Entry by entry; both matrices must have the same order and the same
    // profile (INVALID_SIZE otherwise).
    CSkylineMatrix& operator+=(const CSkylineMatrix& other);
    CSkylineMatrix& operator-=(const CSkylineMatrix& other);

    // This matrix becomes k - shift · m, entry by entry, in its own arrays:
    // they are taken over from k's structure only when the structure
    // differs, so a repeated shift of one pair allocates nothing. k and m
    // must have the same order and profile (INVALID_SIZE otherwise); neither
    // may be this matrix.
    void SetShifted(const CSkylineMatrix& k, double shift, const CSkylineMatrix& m);

    // Factors the matrix in place and reports suspicious pivots.
    CTKKinKetteExc Decompose();
    // The same for a matrix whose profile fill writes just before the
    // factorisation reaches it: fill(first, end) writes the entries above
    // the diagonal of the columns first .. end - 1 (places, in ascending
    // runs from 0 to the order; the diagonal is set beforehand). The
    // factors are those of the profile filled first, while each column's
    // entries are still in the cache when they are reduced.
    CTKKinKetteExc Decompose(const std::function<void(UINT first, UINT end)>& fill);
    // Solutions for the n × m right-hand sides of the decomposed matrix;
    // INVALID_SIZE when rhs does not have n rows.
    CMatrix<double> Solve(const CMatrix<double>& rhs) const;
    // The same into x, in x's own storage when it has rhs's shape; x may be
    // rhs itself.
    void Solve(const CMatrix<double>& rhs, CMatrix<double>& x) const;
    // y = K·x for every column of x (undecomposed matrix); y takes x's shape.
    // INVALID_INDEX when x does not have n rows.
    void Multiply(CMatrix<double>& y, const CMatrix<double>& x) const;
    // y = K·x for one vector of n entries (undecomposed matrix), over the
    // stored entries only; x and y must not overlap.
    void MultiplyVector(const double* x, double* y) const;
    // y = K·x for the m columns of x at once, in one pass over the profile:
    // x and y are n × m, row by row (the layout of CMatrix), and must not
    // overlap; every column gets the sums of MultiplyVector.
    void MultiplyColumns(const double* x, double* y, UINT m) const;

    // Of the decomposed matrix: the product of the pivots (0 when a pivot is
    // 0, 1 for order 0).
    double GetDeterminant() const;
    // A signed logarithmic measure of the determinant for the stability
    // plot: each positive pivot adds log10 of itself, each negative pivot
    // negates the sum so far and adds log10 of its magnitude; zero pivots are
    // left out.
    double GetLogDeterminant() const;
    // The number of negative pivots.
    int CountNegativeDiagonal() const;

private:
    // MultiplyColumns with the rows of x and y in the factorisation's order.
    void MultiplyPlaced(const double* x, double* y, UINT m) const;
    UINT Height(UINT k) const { return k == 0 ? 0 : m_pAddress[k] - m_pAddress[k - 1]; }
    UINT ProfileLength() const { return m_n == 0 ? 0 : m_pAddress[m_n - 1]; }
    // Position of off-diagonal (i, j) in the profile, or -1 when not stored.
    long long Find(UINT i, UINT j) const;
    bool SameProfile(const CSkylineMatrix& other) const;

    // place[i]: where unknown i stands; unknown[k]: the unknown at place k.
    struct Order
    {
        std::vector<UINT> place;
        std::vector<UINT> unknown;
    };
    UINT Unknown(UINT k) const { return m_pOrder ? m_pOrder->unknown[k] : k; }

    UINT m_n = 0;
    std::shared_ptr<const Order> m_pOrder;  // null: the natural order
    std::unique_ptr<UINT[]> m_pAddress;
    std::unique_ptr<double[]> m_pDiagonal;
    std::unique_ptr<double[]> m_pProfile;
    std::size_t m_profileCapacity = 0;  // entries m_pProfile has room for
};

// The non-zero entries of a skyline matrix row by row, for products with a
// matrix whose profile is mostly zeros (a consistent mass matrix on the
// stiffness profile). Every product entry is summed in the order
// MultiplyVector sums it, leaving out the zero entries of the profile.
class CSkylineRows
{
public:
    explicit CSkylineRows(const CSkylineMatrix& a);
    // The same rows from entries kept apart from a matrix of a's structure
    // (a's values are not read): the diagonal by place, and the entries
    // above it by their positions in a's profile, ascending, each once.
    CSkylineRows(const CSkylineMatrix& a, const std::vector<double>& diagonal,
                 const std::vector<std::pair<std::size_t, double>>& entries);
    UINT GetSize() const { return m_n; }
    // y = A·x for the m columns of x (n × m, row by row); y takes x's shape.
    // INVALID_INDEX when x does not have n rows.
    void Multiply(CMatrix<double>& y, const CMatrix<double>& x) const;

private:
    void Build(const CSkylineMatrix& a, const std::vector<double>& diagonal,
               const std::vector<std::pair<std::size_t, double>>& entries);

    UINT m_n = 0;
    // Row k (in the matrix's factorisation order) is unknown m_row[k]; its
    // entries are m_start[k] .. m_start[k + 1] - 1: the diagonal first, then
    // the rest by place.
    std::vector<UINT> m_row;
    std::vector<std::size_t> m_start;
    std::vector<UINT> m_column;
    std::vector<double> m_value;
};

CSkylineMatrix operator*(double factor, const CSkylineMatrix& a);
CSkylineMatrix operator*(const CSkylineMatrix& a, double factor);
CSkylineMatrix operator+(const CSkylineMatrix& a, const CSkylineMatrix& b);
CSkylineMatrix operator-(const CSkylineMatrix& a, const CSkylineMatrix& b);

// Writes every entry (GetAt) row by row for debugging; an empty matrix is
// announced on the console.
std::ostream& operator<<(std::ostream& os, const CSkylineMatrix& m);

// ---- kernels on the raw arrays (0-based; addresses as above) ----

// L·D·Lᵀ decomposition in place: profile and diagonal of order n become Lᵀ
// and the reciprocal pivots; the report lists the suspicious pivots.
void DecomposeProfile(CTKKinKetteExc& report, double* profile, double* diagonal, const UINT* address,
                      const UINT& n);
// The same with the profile's columns written by fill (as for
// CSkylineMatrix::Decompose) a block ahead of their reduction.
void DecomposeProfile(CTKKinKetteExc& report, double* profile, double* diagonal, const UINT* address, const UINT& n,
                      const std::function<void(UINT first, UINT end)>& fill);
// Forward reduction, scaling and back substitution of v (in: right-hand side,
// out: solution) with a decomposed profile. energy becomes vᵀ·K⁻¹·v, unless v
// is zero, in which case it is not written.
void ProfileSolve(const double* profile, const double* diagonal, double* v, const UINT* address, const UINT& n,
                  double& energy);
// ProfileSolve for m right-hand sides at once, in one pass over the profile:
// v is n × m, row by row, in the factorisation's order; every column gets
// the solution ProfileSolve gives it (energy is not formed).
void ProfileSolveColumns(const double* profile, const double* diagonal, double* v, UINT m, const UINT* address,
                         UINT n);
// For each of the c entries g of a column run: l = dinv[k] · g, p -= g · l,
// the entry becomes l.
void ProfileReduceColumn(double* g, const double* dinv, UINT c, double& p);
// As ProfileReduceColumn, but p falls by the sum of the g · l taken in four
// interleaved partial sums, and reduction becomes the sum of |g · l|.
void ProfileReduceColumnMeasured(double* g, const double* dinv, UINT c, double& p, double& reduction);
double ProfileDot(const double* x, const double* y, UINT c);
// y[l] -= a · x[l] over c entries.
void ProfileAxpy(const double* x, double a, UINT c, double* y);
void ProfileAbsSum(const double* x, UINT c, double& sum);

#pragma once
// The dense matrix of the program: CMatrix<T> keeps rows × cols elements in
// row-major order (element (r, c) at r × cols + c) in an array it owns alone.
// Copies are deep; arrays pass between matrices only through Swap (and the
// moves, which are built on it). Every element access is checked and throws
// CMatExc(INVALID_INDEX) outside the matrix; there is no unchecked accessor.
//
// New elements are not initialised, neither by the sized constructor nor by a
// reallocating Resize: call Fill before reading.
//
// Dimensions are unsigned 32-bit, and so is the element count. Dimensions
// whose product does not fit in 32 bits are refused with CMatExc(NO_MEMORY),
// like any other request for memory that cannot be met; they never wrap to a
// smaller array.
//
// The arithmetic and block operations exist for CMatrix<double> only.

#include "numerics/Compare.h"
#include "platform/core/Types.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <new>
#include <utility>

// The exception of the matrix and of every matrix routine. It carries only
// its code; callers name the code by its qualified enumerator.
class CMatExc
{
public:
    enum
    {
        NO_MEMORY = 0,     // no element array was obtained
        INVALID_SIZE = 1,  // the operands' dimensions do not fit the operation
        INVALID_INDEX = 2  // an index or block position lies outside the matrix
    };

    explicit CMatExc(std::int32_t code) : m_nCode(code) {}
    std::int32_t GetCode() const { return m_nCode; }

private:
    std::int32_t m_nCode;
};

template <typename T>
class CMatrix
{
public:
    CMatrix() = default;
    CMatrix(UINT rows, UINT cols);
    CMatrix(const CMatrix& other);
    CMatrix(CMatrix&& other) noexcept { Swap(other); }
    virtual ~CMatrix() { delete[] m_pData; }

    CMatrix& operator=(const CMatrix& other);
    CMatrix& operator=(CMatrix&& other) noexcept;

    T& operator()(UINT row, UINT col)
    {
        if (row >= m_nRows || col >= m_nCols)
            throw CMatExc(CMatExc::INVALID_INDEX);
        return m_pData[static_cast<std::size_t>(row) * m_nCols + col];
    }
    const T& operator()(UINT row, UINT col) const
    {
        if (row >= m_nRows || col >= m_nCols)
            throw CMatExc(CMatExc::INVALID_INDEX);
        return m_pData[static_cast<std::size_t>(row) * m_nCols + col];
    }

    UINT GetRows() const { return m_nRows; }
    UINT GetCols() const { return m_nCols; }

    CMatrix& Fill(const T& value);
    // Sets the shape. The array is kept (and its values read under the new
    // shape) when the element count is unchanged; otherwise it is replaced by
    // an unset one. If the new array cannot be obtained the matrix is left
    // empty (0 × 0) and NO_MEMORY is thrown.
    void Resize(UINT rows, UINT cols);
    void Swap(CMatrix& other) noexcept;
    // The largest element; INVALID_INDEX for a matrix without elements.
    T GetMax() const;

    // ---- arithmetic and block operations, CMatrix<double> only ----
    CMatrix& operator*=(const CMatrix& b) requires std::same_as<T, double>;
    CMatrix& operator*=(const double& s) requires std::same_as<T, double>;
    CMatrix& operator+=(const CMatrix& b) requires std::same_as<T, double>;
    CMatrix& operator-=(const CMatrix& b) requires std::same_as<T, double>;
    CMatrix Transpose() const requires std::same_as<T, double>;
    // Blocks: the start (row, then col) is tested first and may lie at most at
    // the end (INVALID_INDEX), then the extent (INVALID_SIZE). Nothing is
    // written unless both tests pass.
    CMatrix GetSubMatrix(UINT row, UINT col, UINT nrows, UINT ncols) const
        requires std::same_as<T, double>;
    void SetSubMatrix(const CMatrix& b, UINT row, UINT col) requires std::same_as<T, double>;
    void AddSubMatrix(const CMatrix& b, UINT row, UINT col) requires std::same_as<T, double>;
    // Scalar product of two column vectors of equal length.
    double Dot(const CMatrix& b) const requires std::same_as<T, double>;
    // Divides a column vector by its largest absolute entry (left unchanged
    // when that is 0), so the entry of largest magnitude becomes ±1.
    void NormalizeMaxAbs() requires std::same_as<T, double>;
    // Solves U·x = b for this upper-triangular U (defined with the polynomial
    // tools).
    CMatrix BackSubstitute(const CMatrix& b) const;

private:
    // Obtains an array of rows × cols elements; nullptr for no elements.
    static T* Allocate(UINT rows, UINT cols);
    std::uint64_t Count() const { return static_cast<std::uint64_t>(m_nRows) * m_nCols; }

    UINT m_nCols = 0;
    UINT m_nRows = 0;
    T* m_pData = nullptr;
};

template <>
CMatrix<double> CMatrix<double>::BackSubstitute(const CMatrix<double>& b) const;

// ---- core ----

template <typename T>
T* CMatrix<T>::Allocate(UINT rows, UINT cols)
{
    const std::uint64_t count = static_cast<std::uint64_t>(rows) * cols;
    if (count > UINT32_MAX)
        throw CMatExc(CMatExc::NO_MEMORY);
    if (count == 0)
        return nullptr;
    T* p = new (std::nothrow) T[static_cast<std::size_t>(count)];
    if (!p)
        throw CMatExc(CMatExc::NO_MEMORY);
    return p;
}

template <typename T>
CMatrix<T>::CMatrix(UINT rows, UINT cols)
    : m_nCols(cols), m_nRows(rows), m_pData(Allocate(rows, cols))
{
}

template <typename T>
CMatrix<T>::CMatrix(const CMatrix& other)
    : m_nCols(other.m_nCols), m_nRows(other.m_nRows), m_pData(Allocate(other.m_nRows, other.m_nCols))
{
    std::copy_n(other.m_pData, static_cast<std::size_t>(Count()), m_pData);
}

template <typename T>
CMatrix<T>& CMatrix<T>::operator=(const CMatrix& other)
{
    if (&other == this)
        return *this;
    if (m_nRows != other.m_nRows || m_nCols != other.m_nCols)
        Resize(other.m_nRows, other.m_nCols);
    std::copy_n(other.m_pData, static_cast<std::size_t>(Count()), m_pData);
    return *this;
}

template <typename T>
CMatrix<T>& CMatrix<T>::operator=(CMatrix&& other) noexcept
{
    if (&other != this) {
        CMatrix old;
        Swap(old);
        Swap(other);
    }
    return *this;
}

template <typename T>
CMatrix<T>& CMatrix<T>::Fill(const T& value)
{
    std::fill_n(m_pData, static_cast<std::size_t>(Count()), value);
    return *this;
}

template <typename T>
void CMatrix<T>::Resize(UINT rows, UINT cols)
{
    const std::uint64_t count = static_cast<std::uint64_t>(rows) * cols;
    if (count > UINT32_MAX)
        throw CMatExc(CMatExc::NO_MEMORY);  // refused before anything changes
    if (count != Count()) {
        delete[] m_pData;
        m_pData = nullptr;
        m_nRows = m_nCols = 0;
        m_pData = Allocate(rows, cols);
    }
    m_nRows = rows;
    m_nCols = cols;
}

template <typename T>
void CMatrix<T>::Swap(CMatrix& other) noexcept
{
    std::swap(m_nCols, other.m_nCols);
    std::swap(m_nRows, other.m_nRows);
    std::swap(m_pData, other.m_pData);
}

template <typename T>
T CMatrix<T>::GetMax() const
{
    T best = (*this)(0, 0);
    for (UINT r = 0; r < m_nRows; ++r)
        for (UINT c = 0; c < m_nCols; ++c) {
            const T& v = (*this)(r, c);
            if (!(best > v))
                best = v;
        }
    return best;
}

// ---- arithmetic and block operations ----

template <typename T>
CMatrix<T>& CMatrix<T>::operator*=(const CMatrix& b) requires std::same_as<T, double>
{
    if (m_nCols != b.m_nRows)
        throw CMatExc(CMatExc::INVALID_SIZE);
    CMatrix product(m_nRows, b.m_nCols);
    for (UINT i = 0; i < m_nRows; ++i)
        for (UINT j = 0; j < b.m_nCols; ++j) {
            double sum = 0.0;
            for (UINT k = 0; k < m_nCols; ++k)
                sum += (*this)(i, k) * b(k, j);
            product(i, j) = sum;
        }
    Swap(product);
    return *this;
}

template <typename T>
CMatrix<T>& CMatrix<T>::operator*=(const double& s) requires std::same_as<T, double>
{
    for (UINT i = 0; i < m_nRows; ++i)
        for (UINT j = 0; j < m_nCols; ++j)
            (*this)(i, j) = s * (*this)(i, j);
    return *this;
}

template <typename T>
CMatrix<T>& CMatrix<T>::operator+=(const CMatrix& b) requires std::same_as<T, double>
{
    if (m_nRows != b.m_nRows || m_nCols != b.m_nCols)
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < m_nRows; ++i)
        for (UINT j = 0; j < m_nCols; ++j)
            (*this)(i, j) = (*this)(i, j) + b(i, j);
    return *this;
}

template <typename T>
CMatrix<T>& CMatrix<T>::operator-=(const CMatrix& b) requires std::same_as<T, double>
{
    if (m_nRows != b.m_nRows || m_nCols != b.m_nCols)
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < m_nRows; ++i)
        for (UINT j = 0; j < m_nCols; ++j)
            (*this)(i, j) = (*this)(i, j) - b(i, j);
    return *this;
}

template <typename T>
CMatrix<T> CMatrix<T>::Transpose() const requires std::same_as<T, double>
{
    CMatrix t(m_nCols, m_nRows);
    for (UINT i = 0; i < m_nCols; ++i)
        for (UINT j = 0; j < m_nRows; ++j)
            t(i, j) = (*this)(j, i);
    return t;
}

namespace numerics_detail {
// The block tests shared by the three block operations: start first, extent
// second, in 64 bits so that a large extent cannot wrap past the end.
inline void CheckBlock(UINT rows, UINT cols, UINT row, UINT col, UINT nrows, UINT ncols)
{
    if (row > rows || col > cols)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (static_cast<std::uint64_t>(row) + nrows > rows || static_cast<std::uint64_t>(col) + ncols > cols)
        throw CMatExc(CMatExc::INVALID_SIZE);
}
}  // namespace numerics_detail

template <typename T>
CMatrix<T> CMatrix<T>::GetSubMatrix(UINT row, UINT col, UINT nrows, UINT ncols) const
    requires std::same_as<T, double>
{
    numerics_detail::CheckBlock(m_nRows, m_nCols, row, col, nrows, ncols);
    CMatrix block(nrows, ncols);
    for (UINT r = 0; r < nrows; ++r)
        for (UINT c = 0; c < ncols; ++c)
            block(r, c) = (*this)(row + r, col + c);
    return block;
}

template <typename T>
void CMatrix<T>::SetSubMatrix(const CMatrix& b, UINT row, UINT col) requires std::same_as<T, double>
{
    numerics_detail::CheckBlock(m_nRows, m_nCols, row, col, b.m_nRows, b.m_nCols);
    for (UINT r = 0; r < b.m_nRows; ++r)
        for (UINT c = 0; c < b.m_nCols; ++c)
            (*this)(row + r, col + c) = b(r, c);
}

template <typename T>
void CMatrix<T>::AddSubMatrix(const CMatrix& b, UINT row, UINT col) requires std::same_as<T, double>
{
    numerics_detail::CheckBlock(m_nRows, m_nCols, row, col, b.m_nRows, b.m_nCols);
    for (UINT r = 0; r < b.m_nRows; ++r)
        for (UINT c = 0; c < b.m_nCols; ++c)
            (*this)(row + r, col + c) = (*this)(row + r, col + c) + b(r, c);
}

template <typename T>
double CMatrix<T>::Dot(const CMatrix& b) const requires std::same_as<T, double>
{
    if (b.m_nRows != m_nRows || m_nCols != 1 || b.m_nCols != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    double sum = 0.0;
    for (UINT i = 0; i < m_nRows; ++i)
        sum += b(i, 0) * (*this)(i, 0);
    return sum;
}

template <typename T>
void CMatrix<T>::NormalizeMaxAbs() requires std::same_as<T, double>
{
    if (m_nCols != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    double m = 0.0;
    for (UINT i = 0; i < m_nRows; ++i)
        m = std::max(std::fabs(m), std::fabs((*this)(i, 0)));
    if (DblNotEqual(m, 0.0))
        for (UINT i = 0; i < m_nRows; ++i)
            (*this)(i, 0) = (*this)(i, 0) / m;
}

// Free operators: a working copy of the (left) matrix operand takes the
// in-place operation; the operands are never changed.
inline CMatrix<double> operator*(const CMatrix<double>& a, const CMatrix<double>& b)
{
    CMatrix<double> r(a);
    r *= b;
    return r;
}

inline CMatrix<double> operator*(double s, const CMatrix<double>& a)
{
    CMatrix<double> r(a);
    r *= s;
    return r;
}

inline CMatrix<double> operator*(const CMatrix<double>& a, double s)
{
    CMatrix<double> r(a);
    r *= s;
    return r;
}

inline CMatrix<double> operator+(const CMatrix<double>& a, const CMatrix<double>& b)
{
    CMatrix<double> r(a);
    r += b;
    return r;
}

inline CMatrix<double> operator-(const CMatrix<double>& a, const CMatrix<double>& b)
{
    CMatrix<double> r(a);
    r -= b;
    return r;
}

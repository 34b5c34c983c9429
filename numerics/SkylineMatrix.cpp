#include "numerics/SkylineMatrix.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <new>

namespace {

// The one tolerance of the pivot tests (loss of significance, zero column).
constexpr double kPivotTolerance = 5e-8;

// Arrays are obtained without exceptions of the allocator so that every
// exhaustion surfaces as the framework's memory exception.
template <typename T>
std::unique_ptr<T[]> NewArray(std::size_t count)
{
    if (count == 0)
        return nullptr;
    T* p = new (std::nothrow) T[count]();
    if (!p)
        AfxThrowMemoryException();
    return std::unique_ptr<T[]>(p);
}

template <typename T>
std::unique_ptr<T[]> CopyArray(const T* source, std::size_t count)
{
    std::unique_ptr<T[]> copy = NewArray<T>(count);
    std::copy_n(source, count, copy.get());
    return copy;
}

}  // namespace

// ---- report ----

void CTKKinKetteExc::Add(int reason, int dof)
{
    m_aEntries.SetAtGrow(m_aEntries.GetSize(), TK_DOF_REASON{reason, dof});
    switch (reason) {
    case LOSS_OF_SIGNIFICANCE: ++m_nLossOfSignificance; break;
    case SIGN_CHANGE: ++m_nSignChange; break;
    case ZERO_PIVOT: ++m_nZeroPivot; break;
    case ZERO_COLUMN: ++m_nZeroColumn; break;
    default: break;
    }
}

int CTKKinKetteExc::GetCount(int reason) const
{
    switch (reason) {
    case LOSS_OF_SIGNIFICANCE: return m_nLossOfSignificance;
    case SIGN_CHANGE: return m_nSignChange;
    case ZERO_PIVOT: return m_nZeroPivot;
    case ZERO_COLUMN: return m_nZeroColumn;
    default: return 0;
    }
}

// ---- storage ----

CSkylineMatrix::CSkylineMatrix(UINT n)
{
    SetSize(n);
}

CSkylineMatrix::CSkylineMatrix(const CSkylineMatrix& other)
{
    Copy(other);
}

CSkylineMatrix& CSkylineMatrix::operator=(const CSkylineMatrix& other)
{
    Copy(other);
    return *this;
}

void CSkylineMatrix::SetSize(UINT n)
{
    if (n != m_n) {
        m_pProfile.reset();
        m_pDiagonal.reset();
        m_pAddress.reset();
        m_n = 0;
        std::unique_ptr<UINT[]> address = NewArray<UINT>(n);
        std::unique_ptr<double[]> diagonal = NewArray<double>(n);
        m_pAddress = std::move(address);
        m_pDiagonal = std::move(diagonal);
        m_n = n;
    }
    std::fill_n(m_pDiagonal.get(), m_n, 0.0);
    std::fill_n(m_pAddress.get(), m_n, 0u);
}

void CSkylineMatrix::SetProfile(const CMatrix<unsigned int>& heights)
{
    if (m_n == 0 || heights.GetRows() != m_n || heights.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    // Work out the addresses first so that bad heights change nothing.
    std::unique_ptr<UINT[]> address = NewArray<UINT>(m_n);
    std::uint64_t sum = 0;
    address[0] = 0;
    for (UINT k = 1; k < m_n; ++k) {
        const UINT h = heights(k, 0);
        if (h > k)
            throw CMatExc(CMatExc::INVALID_SIZE);  // would reach above row 0
        sum += h;
        if (sum > UINT32_MAX)
            AfxThrowMemoryException();  // a profile that long cannot be addressed
        address[k] = static_cast<UINT>(sum);
    }
    std::unique_ptr<double[]> profile = NewArray<double>(static_cast<std::size_t>(sum));
    m_pAddress = std::move(address);
    m_pProfile = std::move(profile);
}

void CSkylineMatrix::SetZero()
{
    std::fill_n(m_pDiagonal.get(), m_n, 0.0);
    std::fill_n(m_pProfile.get(), ProfileLength(), 0.0);
}

void CSkylineMatrix::Copy(const CSkylineMatrix& other)
{
    if (&other == this)
        return;
    const UINT n = other.m_n;
    const UINT length = other.ProfileLength();
    std::unique_ptr<UINT[]> address = CopyArray(other.m_pAddress.get(), n);
    std::unique_ptr<double[]> diagonal = CopyArray(other.m_pDiagonal.get(), n);
    std::unique_ptr<double[]> profile = CopyArray(other.m_pProfile.get(), length);
    m_n = n;
    m_pAddress = std::move(address);
    m_pDiagonal = std::move(diagonal);
    m_pProfile = std::move(profile);
}

void CSkylineMatrix::CopyStructure(const CSkylineMatrix& other)
{
    if (&other == this)
        return;
    const UINT n = other.m_n;
    std::unique_ptr<UINT[]> address = CopyArray(other.m_pAddress.get(), n);
    std::unique_ptr<double[]> profile = NewArray<double>(other.ProfileLength());
    std::unique_ptr<double[]> diagonal = n == m_n ? std::move(m_pDiagonal) : NewArray<double>(n);
    m_n = n;
    m_pAddress = std::move(address);
    m_pDiagonal = std::move(diagonal);
    m_pProfile = std::move(profile);
}

bool CSkylineMatrix::SameProfile(const CSkylineMatrix& other) const
{
    return m_n == other.m_n && std::equal(m_pAddress.get(), m_pAddress.get() + m_n, other.m_pAddress.get());
}

// ---- element access ----

long long CSkylineMatrix::Find(UINT i, UINT j) const
{
    const UINT k = std::max(i, j);
    const UINT d = k - std::min(i, j);
    if (d > Height(k))
        return -1;
    return static_cast<long long>(m_pAddress[k]) - d;
}

double& CSkylineMatrix::operator()(UINT i, UINT j)
{
    const CSkylineMatrix& self = *this;
    return const_cast<double&>(self(i, j));
}

const double& CSkylineMatrix::operator()(UINT i, UINT j) const
{
    if (i >= m_n || j >= m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (i == j)
        return m_pDiagonal[i];
    const long long pos = Find(i, j);
    if (pos < 0)
        throw CMatExc(CMatExc::INVALID_INDEX);
    return m_pProfile[static_cast<std::size_t>(pos)];
}

double CSkylineMatrix::GetAt(UINT i, UINT j) const
{
    if (i >= m_n || j >= m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (i == j)
        return m_pDiagonal[i];
    const long long pos = Find(i, j);
    return pos < 0 ? 0.0 : m_pProfile[static_cast<std::size_t>(pos)];
}

// ---- arithmetic ----

CSkylineMatrix& CSkylineMatrix::operator*=(double factor)
{
    for (UINT i = 0; i < m_n; ++i)
        m_pDiagonal[i] *= factor;
    const UINT length = ProfileLength();
    for (UINT k = 0; k < length; ++k)
        m_pProfile[k] *= factor;
    return *this;
}

CSkylineMatrix& CSkylineMatrix::operator+=(const CSkylineMatrix& other)
{
    if (!SameProfile(other))
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < m_n; ++i)
        m_pDiagonal[i] += other.m_pDiagonal[i];
    const UINT length = ProfileLength();
    for (UINT k = 0; k < length; ++k)
        m_pProfile[k] += other.m_pProfile[k];
    return *this;
}

CSkylineMatrix& CSkylineMatrix::operator-=(const CSkylineMatrix& other)
{
    if (!SameProfile(other))
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (UINT i = 0; i < m_n; ++i)
        m_pDiagonal[i] -= other.m_pDiagonal[i];
    const UINT length = ProfileLength();
    for (UINT k = 0; k < length; ++k)
        m_pProfile[k] -= other.m_pProfile[k];
    return *this;
}

CSkylineMatrix operator*(double factor, const CSkylineMatrix& a)
{
    CSkylineMatrix r(a);
    r *= factor;
    return r;
}

CSkylineMatrix operator*(const CSkylineMatrix& a, double factor)
{
    CSkylineMatrix r(a);
    r *= factor;
    return r;
}

CSkylineMatrix operator+(const CSkylineMatrix& a, const CSkylineMatrix& b)
{
    CSkylineMatrix r(a);
    r += b;
    return r;
}

CSkylineMatrix operator-(const CSkylineMatrix& a, const CSkylineMatrix& b)
{
    CSkylineMatrix r(a);
    r -= b;
    return r;
}

// ---- decomposition and solution ----

CTKKinKetteExc CSkylineMatrix::Decompose()
{
    CTKKinKetteExc report;
    DecomposeProfile(report, m_pProfile.get(), m_pDiagonal.get(), m_pAddress.get(), m_n);
    return report;
}

CMatrix<double> CSkylineMatrix::Solve(const CMatrix<double>& rhs) const
{
    if (rhs.GetRows() != m_n)
        throw CMatExc(CMatExc::INVALID_SIZE);
    const UINT m = rhs.GetCols();
    CMatrix<double> x(m_n, m);
    std::unique_ptr<double[]> v = NewArray<double>(m_n);
    for (UINT c = 0; c < m; ++c) {
        for (UINT i = 0; i < m_n; ++i)
            v[i] = rhs(i, c);
        double energy = 0.0;
        ProfileSolve(m_pProfile.get(), m_pDiagonal.get(), v.get(), m_pAddress.get(), m_n, energy);
        for (UINT i = 0; i < m_n; ++i)
            x(i, c) = v[i];
    }
    return x;
}

void CSkylineMatrix::Multiply(CMatrix<double>& y, const CMatrix<double>& x) const
{
    if (x.GetRows() != m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (y.GetRows() != x.GetRows() || y.GetCols() != x.GetCols())
        y.Resize(x.GetRows(), x.GetCols());
    y.Fill(0.0);
    if (m_n == 0)
        return;
    for (UINT c = 0; c < x.GetCols(); ++c) {
        y(0, c) += m_pDiagonal[0] * x(0, c);
        for (UINT j = 1; j < m_n; ++j) {
            const double xj = x(j, c);
            double yj = y(j, c) + m_pDiagonal[j] * xj;
            const UINT h = Height(j);
            const double* col = m_pProfile.get() + m_pAddress[j - 1];
            for (UINT l = 0; l < h; ++l) {
                const UINT r = j - h + l;
                yj += col[l] * x(r, c);
                y(r, c) += col[l] * xj;
            }
            y(j, c) = yj;
        }
    }
}

double CSkylineMatrix::GetDeterminant() const
{
    double det = 1.0;
    for (UINT i = 0; i < m_n; ++i) {
        const double x = m_pDiagonal[i];
        if (x == 0.0)
            return 0.0;  // a zero pivot: the matrix is singular
        det *= 1.0 / x;
    }
    return det;
}

double CSkylineMatrix::GetLogDeterminant() const
{
    double s = 0.0;
    for (UINT i = 0; i < m_n; ++i) {
        const double x = m_pDiagonal[i];
        if (x == 0.0)
            continue;
        if (x < 0.0)
            s = -(s - std::log10(std::fabs(x)));
        else
            s = s - std::log10(x);
    }
    return s;
}

int CSkylineMatrix::CountNegativeDiagonal() const
{
    int count = 0;
    for (UINT i = 0; i < m_n; ++i)
        if (DblLess(m_pDiagonal[i], 0.0))
            ++count;
    return count;
}

std::ostream& operator<<(std::ostream& os, const CSkylineMatrix& m)
{
    os << '\n';
    const UINT n = m.GetSize();
    if (n == 0)
        std::cout << "######### UNDEFINED! #########\n";
    for (UINT i = 0; i < n; ++i) {
        for (UINT j = 0; j < n; ++j)
            os << FormatCLocale("%10g", m.GetAt(i, j)) << '\t';
        os << '\n';
    }
    return os;
}

// ---- kernels ----

void ProfileReduceColumn(double* g, const double* dinv, UINT c, double& p)
{
    for (UINT l = 0; l < c; ++l) {
        const double gl = g[l];
        const double ll = dinv[l] * gl;
        p = p - gl * ll;
        g[l] = ll;
    }
}

double ProfileDot(const double* x, const double* y, UINT c)
{
    double sum = 0.0;
    for (UINT l = 0; l < c; ++l)
        sum += x[l] * y[l];
    return sum;
}

void ProfileAxpy(const double* x, double a, UINT c, double* y)
{
    for (UINT l = 0; l < c; ++l)
        y[l] = y[l] - a * x[l];
}

void ProfileAbsSum(const double* x, UINT c, double& sum)
{
    sum = 0.0;
    for (UINT l = 0; l < c; ++l)
        sum += std::fabs(x[l]);
}

void DecomposeProfile(CTKKinKetteExc& report, double* profile, double* diagonal, const UINT* address, const UINT& n)
{
    report = CTKKinKetteExc();
    for (UINT c = 0; c < n; ++c) {
        const UINT h = c == 0 ? 0 : address[c] - address[c - 1];
        double* col = c == 0 ? profile : profile + address[c - 1];  // rows top .. c-1
        const UINT top = c - h;

        // The column's weight against a zero diagonal, from the unreduced
        // entries (the one just above the diagonal is left out).
        double columnSum = 0.0;
        if (h >= 2 && diagonal[c] == 0.0)
            ProfileAbsSum(col, h - 1, columnSum);

        // Reduce every entry but the top one with the columns above it; only
        // the overlap of the two skylines contributes.
        if (h >= 2) {
            for (UINT k = top + 1; k < c; ++k) {
                const UINT above = k - top;
                const UINT q = std::min(above, address[k] - address[k - 1]);
                if (q > 0)
                    col[above] -= ProfileDot(profile + address[k] - q, col + above - q, q);
            }
        }

        const double d0 = diagonal[c];
        if (h >= 1)
            ProfileReduceColumn(col, diagonal + top, h, diagonal[c]);
        const double dc = diagonal[c];
        const int dof = static_cast<int>(c);

        // Every column is tested, also one without entries above the
        // diagonal: a zero pivot there is a mechanism as much as anywhere.
        if (std::fabs(d0) * kPivotTolerance > std::fabs(dc))
            report.Add(CTKKinKetteExc::LOSS_OF_SIGNIFICANCE, dof);
        if (d0 < 0.0 && dc > 0.0)
            report.Add(CTKKinKetteExc::SIGN_CHANGE, dof);
        if (d0 > 0.0 && dc < 0.0)
            report.Add(CTKKinKetteExc::SIGN_CHANGE, dof);
        if (dc == 0.0)
            report.Add(CTKKinKetteExc::ZERO_PIVOT, dof);
        if (d0 == 0.0 && h >= 2 && kPivotTolerance * columnSum > std::fabs(dc))
            report.Add(CTKKinKetteExc::ZERO_COLUMN, dof);

        if (dc != 0.0)
            diagonal[c] = 1.0 / dc;
    }
}

void ProfileSolve(const double* profile, const double* diagonal, double* v, const UINT* address, const UINT& n,
                  double& energy)
{
    UINT first = 0;
    while (first < n && v[first] == 0.0)
        ++first;
    if (first == n)
        return;

    // Forward reduction with L.
    for (UINT j = first + 1; j < n; ++j) {
        const UINT h = address[j] - address[j - 1];
        if (h > 0)
            v[j] -= ProfileDot(profile + address[j - 1], v + (j - h), h);
    }

    // Scaling with D⁻¹; a zero pivot yields 0 in its unknown.
    energy = 0.0;
    for (UINT j = first; j < n; ++j) {
        energy = energy + diagonal[j] * (v[j] * v[j]);
        v[j] = diagonal[j] * v[j];
    }

    // Back substitution with Lᵀ.
    for (UINT k = n - 1; k >= 1; --k) {
        const UINT h = address[k] - address[k - 1];
        if (h > 0)
            ProfileAxpy(profile + address[k - 1], v[k], h, v + (k - h));
    }
}

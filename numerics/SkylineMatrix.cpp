#include "numerics/SkylineMatrix.h"

#include "numerics/Compare.h"
#include "numerics/ProfileKernels.h"
#include "numerics/ProfileOrder.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Loss of significance: a pivot is taken for zero when it is no larger than
// this share of the magnitude it was computed from, |diagonal before the
// step| + sum over the column of |g · l| (the diagonal entry of |L|·|D|·|Lᵀ|,
// which bounds the rounding error of the pivot, some h · ε of it for a column
// of height h). The pivot of a mechanism is such rounding: in the frames
// tried it stays below 3e-15 of that magnitude, or is exactly 0. The pivot of
// a stable structure may be much smaller than its diagonal all the same: a
// member divided finely has elements far stiffer than the structure, and the
// last pivots of a frame whose members are divided into n parts fall to
// about n^-3 of that magnitude (5e-10 for 1,000 parts; a share of 5e-8 of
// the diagonal alone flags such frames as mechanisms). The
// tolerance lies between the two, nearer the stable side, since passing a
// mechanism would be worse than refusing a stable structure.
constexpr double kSignificanceTolerance = 1e-11;
// Zero column: a zero diagonal whose pivot is negligible against the
// column's unreduced entries.
constexpr double kPivotTolerance = 5e-8;

// Arrays of at least this many bytes are backed by huge pages where the
// system offers them on request: a fresh profile of a large structure would
// otherwise pay one page fault per 4 KiB on first touch, more than its
// factorisation costs.
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
constexpr std::size_t kHugeArray = 4 * kHugePage;

// Asks for huge pages over the whole huge pages within [p, p + bytes).
void AdviseHugePages(void* p, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = (begin + bytes) / kHugePage * kHugePage;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

// Arrays are obtained without exceptions of the allocator so that every
// exhaustion surfaces as the framework's memory exception; they are zeroed.
template <typename T>
std::unique_ptr<T[]> NewArray(std::size_t count)
{
    if (count == 0)
        return nullptr;
    T* p = new (std::nothrow) T[count];
    if (!p)
        AfxThrowMemoryException();
    if (count * sizeof(T) >= kHugeArray)
        AdviseHugePages(p, count * sizeof(T));
    std::fill_n(p, count, T());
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
    m_pOrder.reset();
    if (n != m_n) {
        // The profile array is kept for the profile SetProfile or SetPattern
        // gives next: a structure rebuilt after a change mostly needs about
        // as much as before.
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
    const std::size_t length = static_cast<std::size_t>(sum);
    // The profile array in hand is zeroed and kept when it is long enough
    // and not more than twice as long as needed: a fresh array of a large
    // structure costs more in first-touch page faults than its factorisation.
    if (length > m_profileCapacity || length < m_profileCapacity / 2) {
        std::unique_ptr<double[]> profile = NewArray<double>(length);
        m_pProfile = std::move(profile);
        m_profileCapacity = length;
    } else {
        std::fill_n(m_pProfile.get(), length, 0.0);
    }
    m_pAddress = std::move(address);
    m_pOrder.reset();
}

void CSkylineMatrix::SetPattern(const std::vector<std::pair<UINT, UINT>>& couplings, bool reduceProfile)
{
    if (m_n == 0)
        throw CMatExc(CMatExc::INVALID_SIZE);
    for (const auto& [a, b] : couplings)
        if (a >= m_n || b >= m_n)
            throw CMatExc(CMatExc::INVALID_INDEX);
    const ProfileGraph graph = ProfileGraph::FromPairs(m_n, couplings);
    std::vector<UINT> natural(m_n);
    for (UINT i = 0; i < m_n; ++i)
        natural[i] = i;
    std::vector<UINT> heights = ProfileHeights(graph, natural);

    // The work of the factorisation grows with the sum of the squared
    // column heights; the order with less of it is taken.
    auto work = [](const std::vector<UINT>& h) {
        double sum = 0.0;
        for (UINT x : h)
            sum += static_cast<double>(x) * x;
        return sum;
    };
    std::shared_ptr<Order> order;
    if (reduceProfile) {
        std::vector<UINT> place = ReverseCuthillMcKee(graph);
        std::vector<UINT> reduced = ProfileHeights(graph, place);
        if (work(reduced) < work(heights)) {
            order = std::make_shared<Order>();
            order->unknown.resize(m_n);
            for (UINT i = 0; i < m_n; ++i)
                order->unknown[place[i]] = i;
            order->place = std::move(place);
            heights = std::move(reduced);
        }
    }
    CMatrix<unsigned int> h(m_n, 1);
    for (UINT k = 0; k < m_n; ++k)
        h(k, 0) = heights[k];
    SetProfile(h);
    m_pOrder = std::move(order);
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
    m_pOrder = other.m_pOrder;
    m_pAddress = std::move(address);
    m_pDiagonal = std::move(diagonal);
    m_pProfile = std::move(profile);
    m_profileCapacity = length;
}

void CSkylineMatrix::CopyStructure(const CSkylineMatrix& other)
{
    if (&other == this)
        return;
    const UINT n = other.m_n;
    const std::size_t length = other.ProfileLength();
    std::unique_ptr<UINT[]> address = CopyArray(other.m_pAddress.get(), n);
    // The profile array in hand is zeroed and kept on the terms of
    // SetProfile.
    const bool keep = length <= m_profileCapacity && length >= m_profileCapacity / 2 && m_pProfile;
    if (keep)
        std::fill_n(m_pProfile.get(), length, 0.0);
    std::unique_ptr<double[]> profile = keep ? std::move(m_pProfile) : NewArray<double>(length);
    std::unique_ptr<double[]> diagonal = n == m_n ? std::move(m_pDiagonal) : NewArray<double>(n);
    m_n = n;
    m_pOrder = other.m_pOrder;
    m_pAddress = std::move(address);
    m_pDiagonal = std::move(diagonal);
    m_pProfile = std::move(profile);
    if (!keep)
        m_profileCapacity = length;
}

bool CSkylineMatrix::SameProfile(const CSkylineMatrix& other) const
{
    if (m_n != other.m_n || !std::equal(m_pAddress.get(), m_pAddress.get() + m_n, other.m_pAddress.get()))
        return false;
    if (m_pOrder == other.m_pOrder)
        return true;
    return m_pOrder && other.m_pOrder && m_pOrder->place == other.m_pOrder->place;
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
        return m_pDiagonal[GetPlace(i)];
    const long long pos = Find(GetPlace(i), GetPlace(j));
    if (pos < 0)
        throw CMatExc(CMatExc::INVALID_INDEX);
    return m_pProfile[static_cast<std::size_t>(pos)];
}

double CSkylineMatrix::GetAt(UINT i, UINT j) const
{
    if (i >= m_n || j >= m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (i == j)
        return m_pDiagonal[GetPlace(i)];
    const long long pos = Find(GetPlace(i), GetPlace(j));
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

void CSkylineMatrix::SetShifted(const CSkylineMatrix& k, double shift, const CSkylineMatrix& m)
{
    if (&k == this || &m == this || !k.SameProfile(m))
        throw CMatExc(CMatExc::INVALID_SIZE);
    if (!SameProfile(k))
        CopyStructure(k);
    const UINT n = m_n;
    const double* kd = k.m_pDiagonal.get();
    const double* md = m.m_pDiagonal.get();
    double* d = m_pDiagonal.get();
    for (UINT i = 0; i < n; ++i)
        d[i] = kd[i] - shift * md[i];
    const UINT length = ProfileLength();
    const double* kp = k.m_pProfile.get();
    const double* mp = m.m_pProfile.get();
    double* p = m_pProfile.get();
    for (UINT i = 0; i < length; ++i)
        p[i] = kp[i] - shift * mp[i];
}

// ---- decomposition and solution ----

CTKKinKetteExc CSkylineMatrix::Decompose()
{
    return Decompose(nullptr);
}

CTKKinKetteExc CSkylineMatrix::Decompose(const std::function<void(UINT first, UINT end)>& fill)
{
    CTKKinKetteExc report;
    if (fill)
        DecomposeProfile(report, m_pProfile.get(), m_pDiagonal.get(), m_pAddress.get(), m_n, fill);
    else
        DecomposeProfile(report, m_pProfile.get(), m_pDiagonal.get(), m_pAddress.get(), m_n);
    // The report names the caller's unknowns.
    if (m_pOrder)
        for (int e = 0; e < report.m_aEntries.GetSize(); ++e) {
            TK_DOF_REASON& entry = report.m_aEntries[e];
            entry.dof = static_cast<int>(Unknown(static_cast<UINT>(entry.dof)));
        }
    return report;
}

CMatrix<double> CSkylineMatrix::Solve(const CMatrix<double>& rhs) const
{
    CMatrix<double> x;
    Solve(rhs, x);
    return x;
}

namespace {

// Row k of the n × width rows at v becomes the row from(k) was, for a
// permutation `from`; in place, cycle by cycle.
template <typename From>
void PermuteRows(double* v, UINT n, std::size_t width, From from)
{
    std::vector<bool> done(n, false);
    std::vector<double> first(width);
    for (UINT s = 0; s < n; ++s) {
        if (done[s] || from(s) == s)
            continue;
        std::copy_n(v + s * width, width, first.begin());
        UINT k = s;
        for (;;) {
            done[k] = true;
            const UINT j = from(k);
            if (j == s) {
                std::copy_n(first.begin(), width, v + k * width);
                break;
            }
            std::copy_n(v + static_cast<std::size_t>(j) * width, width, v + static_cast<std::size_t>(k) * width);
            k = j;
        }
    }
}

}  // namespace

void CSkylineMatrix::Solve(const CMatrix<double>& rhs, CMatrix<double>& x) const
{
    if (rhs.GetRows() != m_n)
        throw CMatExc(CMatExc::INVALID_SIZE);
    const UINT m = rhs.GetCols();
    if (m_n == 0 || m == 0) {
        x.Resize(m_n, m);
        return;
    }
    // All columns in one pass over the profile, row by row in the
    // factorisation's order, in x's storage (no further vector of n: a
    // further load case of a large structure takes no fresh memory here).
    const std::size_t width = m;
    if (&x != &rhs) {
        if (x.GetRows() != m_n || x.GetCols() != m)
            x.Resize(m_n, m);
        // Copied straight into the factorisation's order.
        const double* from = &rhs(0, 0);
        double* to = &x(0, 0);
        if (m_pOrder) {
            for (UINT k = 0; k < m_n; ++k)
                std::copy_n(from + static_cast<std::size_t>(Unknown(k)) * width, width, to + k * width);
        } else {
            std::copy_n(from, static_cast<std::size_t>(m_n) * m, to);
        }
    } else if (m_pOrder) {
        PermuteRows(&x(0, 0), m_n, width, [this](UINT k) { return Unknown(k); });
    }
    double* v = &x(0, 0);
    if (m == 1) {
        double energy = 0.0;
        ProfileSolve(m_pProfile.get(), m_pDiagonal.get(), v, m_pAddress.get(), m_n, energy);
    } else
        ProfileSolveColumns(m_pProfile.get(), m_pDiagonal.get(), v, m, m_pAddress.get(), m_n);
    if (m_pOrder)
        PermuteRows(v, m_n, width, [this](UINT i) { return GetPlace(i); });
}

void CSkylineMatrix::Multiply(CMatrix<double>& y, const CMatrix<double>& x) const
{
    if (x.GetRows() != m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (&x == &y) {
        const CMatrix<double> copy(x);
        Multiply(y, copy);
        return;
    }
    if (y.GetRows() != x.GetRows() || y.GetCols() != x.GetCols())
        y.Resize(x.GetRows(), x.GetCols());
    y.Fill(0.0);
    const UINT m = x.GetCols();
    if (m_n == 0 || m == 0)
        return;
    MultiplyColumns(&x(0, 0), &y(0, 0), m);
}

namespace {

// The sums of MultiplyVector for the W columns at x and y (row stride
// `stride`), the rows in the factorisation's order.
template <std::size_t W>
void MultiplyColumnGroup(const double* profile, const double* d, const UINT* address, UINT n, const double* x,
                         double* y, std::size_t stride)
{
    for (std::size_t c = 0; c < W; ++c)
        y[c] += d[0] * x[c];
    for (UINT j = 1; j < n; ++j) {
        const std::size_t rj = static_cast<std::size_t>(j) * stride;
        double xj[W], yj[W];
        const UINT h = address[j] - address[j - 1];
        const double* col = profile + address[j - 1];
        const UINT top = j - h;
        const double dj = d[j];
        for (std::size_t c = 0; c < W; ++c) {
            xj[c] = x[rj + c];
            yj[c] = y[rj + c] + dj * xj[c];
        }
        for (UINT l = 0; l < h; ++l) {
            const double a = col[l];
            const std::size_t r = static_cast<std::size_t>(top + l) * stride;
            const double* xl = x + r;
            double* yl = y + r;
            for (std::size_t c = 0; c < W; ++c) {
                yj[c] += a * xl[c];
                yl[c] += a * xj[c];
            }
        }
        for (std::size_t c = 0; c < W; ++c)
            y[rj + c] = yj[c];
    }
}

}  // namespace

void CSkylineMatrix::MultiplyColumns(const double* x, double* y, UINT m) const
{
    const UINT n = m_n;
    if (n == 0 || m == 0)
        return;
    const std::size_t width = m;
    const std::size_t count = static_cast<std::size_t>(n) * width;
    const UINT* q = m_pOrder ? m_pOrder->unknown.data() : nullptr;
    if (q) {
        // The rows in the factorisation's order, so that the rows a column
        // of the profile meets lie together in memory.
        std::unique_ptr<double[]> xp = NewArray<double>(count);
        std::unique_ptr<double[]> yp = NewArray<double>(count);
        for (UINT k = 0; k < n; ++k)
            std::copy_n(x + static_cast<std::size_t>(q[k]) * width, width, xp.get() + k * width);
        MultiplyPlaced(xp.get(), yp.get(), m);
        for (UINT k = 0; k < n; ++k)
            std::copy_n(yp.get() + k * width, width, y + static_cast<std::size_t>(q[k]) * width);
        return;
    }
    MultiplyPlaced(x, y, m);
}

void CSkylineMatrix::MultiplyPlaced(const double* x, double* y, UINT m) const
{
    const UINT n = m_n;
    const std::size_t width = m;
    std::fill_n(y, static_cast<std::size_t>(n) * width, 0.0);
    // The columns go in groups of a fixed width, whose sums stay in
    // registers.
    for (std::size_t c0 = 0; c0 < width;) {
        const std::size_t rest = width - c0;
        const std::size_t w = rest >= 8 ? 8 : rest >= 4 ? 4 : rest >= 2 ? 2 : 1;
        const double* d = m_pDiagonal.get();
        const UINT* a = m_pAddress.get();
        const double* p = m_pProfile.get();
        if (w == 8)
            MultiplyColumnGroup<8>(p, d, a, n, x + c0, y + c0, width);
        else if (w == 4)
            MultiplyColumnGroup<4>(p, d, a, n, x + c0, y + c0, width);
        else if (w == 2)
            MultiplyColumnGroup<2>(p, d, a, n, x + c0, y + c0, width);
        else
            MultiplyColumnGroup<1>(p, d, a, n, x + c0, y + c0, width);
        c0 += w;
    }
}

CSkylineRows::CSkylineRows(const CSkylineMatrix& a)
{
    const UINT n = a.GetSize();
    std::vector<double> diagonal(n);
    for (UINT i = 0; i < n; ++i)
        diagonal[a.GetPlace(i)] = a.GetAt(i, i);
    std::vector<std::pair<std::size_t, double>> entries;
    const double* profile = a.GetProfile();
    const std::size_t length = n == 0 ? 0 : a.GetColumnAddresses()[n - 1];
    for (std::size_t k = 0; k < length; ++k)
        if (profile[k] != 0.0)
            entries.emplace_back(k, profile[k]);
    Build(a, diagonal, entries);
}

CSkylineRows::CSkylineRows(const CSkylineMatrix& a, const std::vector<double>& diagonal,
                           const std::vector<std::pair<std::size_t, double>>& entries)
{
    Build(a, diagonal, entries);
}

void CSkylineRows::Build(const CSkylineMatrix& a, const std::vector<double>& diagonal,
                         const std::vector<std::pair<std::size_t, double>>& entries)
{
    m_n = a.GetSize();
    const UINT n = m_n;
    m_row.assign(n, 0);
    m_start.assign(static_cast<std::size_t>(n) + 1, 0);
    if (n == 0)
        return;
    if (diagonal.size() != n)
        throw CMatExc(CMatExc::INVALID_SIZE);
    const UINT* address = a.GetColumnAddresses();
    for (UINT i = 0; i < n; ++i)
        m_row[a.GetPlace(i)] = i;
    // The column and row (places) of every non-zero entry.
    std::vector<UINT> column, row;
    std::vector<double> value;
    column.reserve(entries.size());
    row.reserve(entries.size());
    value.reserve(entries.size());
    UINT c = 1;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const auto& [pos, v] = entries[e];
        while (c < n && address[c] <= pos)
            ++c;
        if (c >= n || (e > 0 && pos <= entries[e - 1].first))
            throw CMatExc(CMatExc::INVALID_INDEX);
        if (v == 0.0)
            continue;
        column.push_back(c);
        row.push_back(c - (address[c] - static_cast<UINT>(pos)));
        value.push_back(v);
    }
    // Count: the diagonal, the column's own non-zero entries above it, and
    // the entries of the columns on the right that reach the row.
    std::vector<std::size_t> count(n, 1);
    for (std::size_t e = 0; e < column.size(); ++e) {
        ++count[column[e]];
        ++count[row[e]];
    }
    for (UINT k = 0; k < n; ++k)
        m_start[k + 1] = m_start[k] + count[k];
    m_column.resize(m_start[n]);
    m_value.resize(m_start[n]);
    std::vector<std::size_t> next(m_start.begin(), m_start.end() - 1);
    // Column by column from the left: a row receives its diagonal and its
    // entries on the left when its own column comes, those on the right
    // afterwards in the order of their columns.
    std::size_t e = 0;
    for (UINT j = 0; j < n; ++j) {
        m_column[next[j]] = m_row[j];
        m_value[next[j]++] = diagonal[j];
        for (; e < column.size() && column[e] == j; ++e) {
            const UINT r = row[e];
            m_column[next[j]] = m_row[r];
            m_value[next[j]++] = value[e];
            m_column[next[r]] = m_row[j];
            m_value[next[r]++] = value[e];
        }
    }
}

namespace {

// Widest product whose row sums the kernel keeps in registers; wider ones
// take the plain loops of CSkylineRows::Multiply.
constexpr std::size_t kMaxRowsWidth = 24;

// The rows' products for W columns: the same sums as the plain loops, from
// 0 plus the diagonal's product, then the row's other entries in order.
template <std::size_t W>
[[gnu::always_inline]] inline void RowsOfWidth(UINT n, const UINT* row, const std::size_t* start, const UINT* column,
                                               const double* value, const double* xs, double* ys)
{
    for (UINT k = 0; k < n; ++k) {
        const std::size_t b = start[k], e = start[k + 1];
        const double d = value[b];
        const double* xd = xs + static_cast<std::size_t>(column[b]) * W;
        double sum[W];
#pragma GCC unroll 32
        for (std::size_t c = 0; c < W; ++c)
            sum[c] = 0.0 + d * xd[c];
        for (std::size_t t = b + 1; t < e; ++t) {
            const double a = value[t];
            const double* xr = xs + static_cast<std::size_t>(column[t]) * W;
#pragma GCC unroll 32
            for (std::size_t c = 0; c < W; ++c)
                sum[c] += a * xr[c];
        }
        double* yr = ys + static_cast<std::size_t>(row[k]) * W;
        for (std::size_t c = 0; c < W; ++c)
            yr[c] = sum[c];
    }
}

template <std::size_t... W>
[[gnu::always_inline]] inline void RowsDispatch(std::size_t width, std::index_sequence<W...>, UINT n, const UINT* row,
                                                const std::size_t* start, const UINT* column, const double* value,
                                                const double* xs, double* ys)
{
    ((width == W + 1 ? RowsOfWidth<W + 1>(n, row, start, column, value, xs, ys) : void()), ...);
}

// No multiply and add are fused on any processor: the same sums everywhere.
__attribute__((target_clones("avx512f", "avx2", "default"))) void RowsKernel(
    UINT n, const UINT* row, const std::size_t* start, const UINT* column, const double* value, const double* xs,
    double* ys, std::size_t width)
{
    RowsDispatch(width, std::make_index_sequence<kMaxRowsWidth>(), n, row, start, column, value, xs, ys);
}

}  // namespace

void CSkylineRows::Multiply(CMatrix<double>& y, const CMatrix<double>& x) const
{
    if (x.GetRows() != m_n)
        throw CMatExc(CMatExc::INVALID_INDEX);
    if (&x == &y) {
        const CMatrix<double> copy(x);
        Multiply(y, copy);
        return;
    }
    if (y.GetRows() != x.GetRows() || y.GetCols() != x.GetCols())
        y.Resize(x.GetRows(), x.GetCols());
    const std::size_t width = x.GetCols();
    if (m_n == 0 || width == 0)
        return;
    const double* xs = &x(0, 0);
    double* ys = &y(0, 0);
    if (width <= kMaxRowsWidth) {
        RowsKernel(m_n, m_row.data(), m_start.data(), m_column.data(), m_value.data(), xs, ys, width);
        return;
    }
    std::vector<double> sum(width);
    for (UINT k = 0; k < m_n; ++k) {
        const std::size_t b = m_start[k], e = m_start[k + 1];
        const double d = m_value[b];
        const double* xd = xs + static_cast<std::size_t>(m_column[b]) * width;
        for (std::size_t c = 0; c < width; ++c)
            sum[c] = 0.0 + d * xd[c];
        for (std::size_t t = b + 1; t < e; ++t) {
            const double a = m_value[t];
            const double* xr = xs + static_cast<std::size_t>(m_column[t]) * width;
            for (std::size_t c = 0; c < width; ++c)
                sum[c] += a * xr[c];
        }
        std::copy_n(sum.data(), width, ys + static_cast<std::size_t>(m_row[k]) * width);
    }
}

void CSkylineMatrix::MultiplyVector(const double* x, double* y) const
{
    const UINT n = m_n;
    if (n == 0)
        return;
    const double* d = m_pDiagonal.get();
    const UINT* address = m_pAddress.get();
    const double* profile = m_pProfile.get();
    std::fill_n(y, n, 0.0);
    if (m_pOrder) {
        // The same sums with every index mapped to its unknown.
        const UINT* q = m_pOrder->unknown.data();
        y[q[0]] += d[0] * x[q[0]];
        for (UINT j = 1; j < n; ++j) {
            const UINT qj = q[j];
            const double xj = x[qj];
            const UINT h = address[j] - address[j - 1];
            const double* col = profile + address[j - 1];
            const UINT* qcol = q + (j - h);
            double yj = y[qj] + d[j] * xj;
            for (UINT l = 0; l < h; ++l) {
                yj += col[l] * x[qcol[l]];
                y[qcol[l]] += col[l] * xj;
            }
            y[qj] = yj;
        }
        return;
    }
    y[0] += d[0] * x[0];
    for (UINT j = 1; j < n; ++j) {
        const double xj = x[j];
        const UINT h = address[j] - address[j - 1];
        const double* col = profile + address[j - 1];
        const UINT top = j - h;
        double yj = y[j] + d[j] * xj;
        for (UINT l = 0; l < h; ++l) {
            yj += col[l] * x[top + l];
            y[top + l] += col[l] * xj;
        }
        y[j] = yj;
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

// Four interleaved partial sums, one vector of them: the pivot does not
// wait for each product in turn.
__attribute__((target_clones("avx2", "default"))) void ProfileReduceColumnMeasured(double* g, const double* dinv,
                                                                                    UINT c, double& p,
                                                                                    double& reduction)
{
    typedef double V4 __attribute__((vector_size(32)));
    typedef long long M4 __attribute__((vector_size(32)));
    const M4 magnitudeBits = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL,
                              0x7fffffffffffffffLL};
    V4 sum = {0.0, 0.0, 0.0, 0.0};
    V4 magnitude = {0.0, 0.0, 0.0, 0.0};
    UINT l = 0;
    for (; l + 4 <= c; l += 4) {
        V4 gl, dl;
        std::memcpy(&gl, g + l, sizeof gl);
        std::memcpy(&dl, dinv + l, sizeof dl);
        const V4 ll = dl * gl;
        const V4 t = gl * ll;
        sum += t;
        magnitude += (V4)((M4)t & magnitudeBits);  // |t|
        std::memcpy(g + l, &ll, sizeof ll);
    }
    double s0 = sum[0], m0 = magnitude[0];
    for (; l < c; ++l) {
        const double gl = g[l];
        const double ll = dinv[l] * gl;
        const double t = gl * ll;
        s0 += t;
        m0 += std::fabs(t);
        g[l] = ll;
    }
    p = p - ((s0 + sum[1]) + (sum[2] + sum[3]));
    reduction = (m0 + magnitude[1]) + (magnitude[2] + magnitude[3]);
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

namespace {

// Columns factorised together: their entries are reduced with the rows
// above the block in tiles of four rows and four columns.
constexpr UINT kBlockColumns = 8;

struct BlockColumn
{
    UINT top;   // row of the first stored entry
    double* g;  // entries of rows top .. column - 1
};

// entry(K, column) -= sum over the rows r in [max(top of K, top), K) of
// L(r, K) · entry(r, column), with column K already factorised; for each of
// count columns that have an entry in row K. The sums are independent and
// formed four at a time.
void ReduceRow(double* profile, const UINT* address, UINT K, const BlockColumn* cols, UINT count)
{
    if (K == 0)
        return;  // no column has an entry below its top in row 0
    const UINT topK = K - (address[K] - address[K - 1]);
    const double* lK = profile + address[K - 1];
    const double* x[4];
    const double* y[4];
    UINT len[4];
    double* target[4];
    UINT pending = 0;
    const auto reduce = [&]() {
        if (pending == 1) {
            *target[0] -= ProfileDotBlocked(x[0], y[0], len[0]);
        } else if (pending > 1) {
            // The unused places repeat the first sum.
            for (UINT k = pending; k < 4; ++k) {
                x[k] = x[0];
                y[k] = y[0];
                len[k] = len[0];
            }
            double sum[4];
            ProfileDotBlocked4(x, y, len, sum);
            for (UINT k = 0; k < pending; ++k)
                *target[k] -= sum[k];
        }
        pending = 0;
    };
    for (UINT j = 0; j < count; ++j) {
        const BlockColumn& col = cols[j];
        const UINT first = std::max(topK, col.top);
        if (first >= K)
            continue;
        x[pending] = lK + (first - topK);
        y[pending] = col.g + (first - col.top);
        len[pending] = K - first;
        target[pending] = col.g + (K - col.top);
        if (++pending == 4)
            reduce();
    }
    reduce();
}

// Rows K0 .. K0 + 3 (all factorised, below every top of the four columns)
// reduce the four columns: the common part of the rows' and the columns'
// skylines as one tile of products, the rest entry by entry; the rows are
// finished in order, each with the entries just reduced above it.
void ReduceTile(double* profile, const UINT* address, UINT K0, const BlockColumn* cols)
{
    // The rows' tops one by one in registers: gathered in an array and read
    // back four at a time, they would wait for the stores to complete.
    const UINT top0 = K0 - (address[K0] - address[K0 - 1]);
    const UINT top1 = K0 + 1 - (address[K0 + 1] - address[K0]);
    const UINT top2 = K0 + 2 - (address[K0 + 2] - address[K0 + 1]);
    const UINT top3 = K0 + 3 - (address[K0 + 3] - address[K0 + 2]);
    const UINT lo = std::max({cols[0].top, cols[1].top, cols[2].top, cols[3].top, top0, top1, top2, top3});
    if (lo > K0) {
        for (UINT i = 0; i < 4; ++i)
            ReduceRow(profile, address, K0 + i, cols, 4);
        return;
    }
    // The short runs before the tile's common part.
    const UINT rowLead[4] = {lo - top0, lo - top1, lo - top2, lo - top3};
    const UINT colLead[4] = {lo - cols[0].top, lo - cols[1].top, lo - cols[2].top, lo - cols[3].top};
    const double* rows[4];
    double* runs[4];
    for (UINT i = 0; i < 4; ++i)
        rows[i] = profile + address[K0 + i - 1] + rowLead[i];
    for (UINT j = 0; j < 4; ++j)
        runs[j] = cols[j].g + colLead[j];
    // Every run lies in the profile at least this far from its start: the
    // first row's run comes first, as the rows' columns lie before the
    // block's and in order, and it starts in its column's storage.
    const UINT readable = address[K0 - 1] + rowLead[0];
    ProfileTileReduce4x4(rows, runs, K0 - lo, rowLead, colLead, readable);
}

}  // namespace

void DecomposeProfile(CTKKinKetteExc& report, double* profile, double* diagonal, const UINT* address, const UINT& n)
{
    DecomposeProfile(report, profile, diagonal, address, n, nullptr);
}

void DecomposeProfile(CTKKinKetteExc& report, double* profile, double* diagonal, const UINT* address, const UINT& n,
                      const std::function<void(UINT first, UINT end)>& fill)
{
    report = CTKKinKetteExc();
    BlockColumn block[kBlockColumns];
    double columnSum[kBlockColumns];
    if (fill && n > 0)
        fill(0, std::min(kBlockColumns, n));
    for (UINT c0 = 0; c0 < n; c0 += kBlockColumns) {
        const UINT width = std::min(kBlockColumns, n - c0);
        // The next block's columns are read a few entries at a time, column
        // after column, too scattered for the processor to fetch them ahead;
        // they lie together in the profile and are asked for here (written
        // here, when the caller fills the profile).
        if (fill && c0 + width < n) {
            fill(c0 + width, std::min(n, c0 + width + kBlockColumns));
        } else if (c0 + width < n) {
            const UINT last = std::min(n, c0 + width + kBlockColumns) - 1;
            const char* from = reinterpret_cast<const char*>(profile + address[c0 + width - 1]);
            const char* to = reinterpret_cast<const char*>(profile + address[last]);
            for (; from < to; from += 64)
                __builtin_prefetch(from, 1);
        }
        UINT lowest = c0;
        for (UINT j = 0; j < width; ++j) {
            const UINT c = c0 + j;
            const UINT h = c == 0 ? 0 : address[c] - address[c - 1];
            block[j].top = c - h;
            block[j].g = c == 0 ? profile : profile + address[c - 1];
            lowest = std::min(lowest, block[j].top);
            // The column's weight against a zero diagonal, from the
            // unreduced entries (the one just above the diagonal is left
            // out).
            columnSum[j] = 0.0;
            if (h >= 2 && diagonal[c] == 0.0)
                ProfileAbsSum(block[j].g, h - 1, columnSum[j]);
        }

        // The rows above the block, all factorised: every entry but the top
        // one of a column is reduced with the rows above it; only the
        // overlap of the two skylines contributes.
        UINT K = lowest + 1;
        for (; K + 4 <= c0; K += 4) {
            UINT j = 0;
            for (; j + 4 <= width; j += 4) {
                UINT highest = 0;
                for (UINT t = 0; t < 4; ++t)
                    highest = std::max(highest, block[j + t].top);
                if (K > highest) {
                    ReduceTile(profile, address, K, block + j);
                } else {
                    for (UINT i = 0; i < 4; ++i)
                        ReduceRow(profile, address, K + i, block + j, 4);
                }
            }
            if (j < width)
                for (UINT i = 0; i < 4; ++i)
                    ReduceRow(profile, address, K + i, block + j, width - j);
        }
        for (; K < c0; ++K)
            ReduceRow(profile, address, K, block, width);

        // The columns of the block in turn: the pivot and its tests, then
        // the column's row in the later columns of the block (their rows
        // above it are done by then).
        for (UINT j = 0; j < width; ++j) {
            const UINT c = c0 + j;
            const BlockColumn& col = block[j];
            const UINT h = c - col.top;

            const double d0 = diagonal[c];
            double reduction = 0.0;
            if (h >= 1)
                ProfileReduceColumnMeasured(col.g, diagonal + col.top, h, diagonal[c], reduction);
            const double dc = diagonal[c];
            const int dof = static_cast<int>(c);

            // Every column is tested, also one without entries above the
            // diagonal: a zero pivot there is a mechanism as much as
            // anywhere.
            if (kSignificanceTolerance * (std::fabs(d0) + reduction) > std::fabs(dc))
                report.Add(CTKKinKetteExc::LOSS_OF_SIGNIFICANCE, dof);
            if (d0 < 0.0 && dc > 0.0)
                report.Add(CTKKinKetteExc::SIGN_CHANGE, dof);
            if (d0 > 0.0 && dc < 0.0)
                report.Add(CTKKinKetteExc::SIGN_CHANGE, dof);
            if (dc == 0.0)
                report.Add(CTKKinKetteExc::ZERO_PIVOT, dof);
            if (d0 == 0.0 && h >= 2 && kPivotTolerance * columnSum[j] > std::fabs(dc))
                report.Add(CTKKinKetteExc::ZERO_COLUMN, dof);

            if (dc != 0.0)
                diagonal[c] = 1.0 / dc;

            if (j + 1 < width)
                ReduceRow(profile, address, c, block + j + 1, width - j - 1);
        }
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

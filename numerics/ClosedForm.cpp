#include "numerics/ClosedForm.h"

#include "numerics/NumericsExc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

// The expansions are written out by the compiler: a constexpr table holds the
// n! permutations of each order in lexicographic order with their signs, and
// fold expressions over index sequences turn every term into straight-line
// code. The first permutation is the identity, so for order 2 the value is
// a(0,0)·a(1,1) − a(1,0)·a(0,1).
namespace {

constexpr std::size_t Fact(std::size_t n)
{
    return n <= 1 ? 1 : n * Fact(n - 1);
}

template <std::size_t N>
struct SPermutations
{
    std::array<std::array<int, N>, Fact(N)> perm{};
    std::array<int, Fact(N)> sign{};
};

template <std::size_t N>
constexpr SPermutations<N> MakePermutations()
{
    SPermutations<N> t;
    std::array<int, N> p{};
    for (std::size_t i = 0; i < N; ++i)
        p[i] = static_cast<int>(i);
    std::size_t k = 0;
    do {
        t.perm[k] = p;
        int inversions = 0;
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t j = i + 1; j < N; ++j)
                if (p[i] > p[j])
                    ++inversions;
        t.sign[k] = inversions % 2 == 0 ? 1 : -1;
        ++k;
    } while (std::next_permutation(p.begin(), p.end()));
    return t;
}

template <std::size_t N>
inline constexpr SPermutations<N> kPerms = MakePermutations<N>();

// The indices 0 … N−1 without `skip` (N−1 of them); without skip = N, all N.
template <std::size_t N, std::size_t M>
constexpr std::array<int, M> IndicesWithout(std::size_t skip)
{
    std::array<int, M> r{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (i != skip)
            r[k++] = static_cast<int>(i);
    return r;
}

// One product of the expansion: a(Rows[σ(0)], Cols[0]) · … · a(Rows[σ(N−1)], Cols[N−1]),
// multiplied from the first factor to the last.
template <std::size_t N, std::array<int, N> Rows, std::array<int, N> Cols, std::size_t P,
          std::size_t... K>
inline double Product(const CMatrix<double>& a, std::index_sequence<K...>)
{
    constexpr const std::array<int, N>& s = kPerms<N>.perm[P];
    double prod = a(static_cast<UINT>(Rows[s[0]]), static_cast<UINT>(Cols[0]));
    ((prod = prod * a(static_cast<UINT>(Rows[s[K + 1]]), static_cast<UINT>(Cols[K + 1]))), ...);
    return prod;
}

// The determinant of the N × N matrix formed by rows Rows and columns Cols of
// a: all N! signed products summed into one running total in table order.
template <std::size_t N, std::array<int, N> Rows, std::array<int, N> Cols, std::size_t... P>
inline double Expand(const CMatrix<double>& a, std::index_sequence<P...>)
{
    double total = 0.0;
    ((total = kPerms<N>.sign[P] > 0
                  ? total + Product<N, Rows, Cols, P>(a, std::make_index_sequence<N - 1>())
                  : total - Product<N, Rows, Cols, P>(a, std::make_index_sequence<N - 1>())),
     ...);
    return total;
}

template <std::size_t N>
double Determinant(const CMatrix<double>& a)
{
    constexpr auto all = IndicesWithout<N, N>(N);
    return Expand<N, all, all>(a, std::make_index_sequence<Fact(N)>());
}

// Entry (i, j) of the adjugate: (−1)^(i+j) times the minor of a at (j, i).
template <std::size_t N, std::size_t I, std::size_t J>
double Cofactor(const CMatrix<double>& a)
{
    constexpr auto rows = IndicesWithout<N, N - 1>(J);
    constexpr auto cols = IndicesWithout<N, N - 1>(I);
    const double minor = Expand<N - 1, rows, cols>(a, std::make_index_sequence<Fact(N - 1)>());
    return (I + J) % 2 == 0 ? minor : -minor;
}

template <std::size_t N, std::size_t... IJ>
void FillAdjugate(const CMatrix<double>& a, CMatrix<double>& r, std::index_sequence<IJ...>)
{
    ((r(static_cast<UINT>(IJ / N), static_cast<UINT>(IJ % N)) = Cofactor<N, IJ / N, IJ % N>(a)), ...);
}

}  // namespace

double MatrixDeterminant(const CMatrix<double>& a)
{
    switch (a.GetRows()) {
    case 2: return Determinant<2>(a);
    case 3: return Determinant<3>(a);
    case 4: return Determinant<4>(a);
    case 5: return Determinant<5>(a);
    case 6: return Determinant<6>(a);
    default: throw CMatExc(CMatExc::INVALID_SIZE);
    }
}

CMatrix<double> MatrixInverse(CMatrix<double> a)
{
    const UINT n = a.GetRows();
    if (n < 2 || n > 6)
        throw CMatExc(CMatExc::INVALID_SIZE);
    CMatrix<double> r(n, n);
    r.Fill(0.0);
    const double d = MatrixDeterminant(a);
    const double rd = 1.0 / d;
    if (d == 0.0 || !std::isfinite(rd))
        throw CNumericsExc("the matrix to invert is singular");
    switch (n) {
    case 2: FillAdjugate<2>(a, r, std::make_index_sequence<4>()); break;
    case 3: FillAdjugate<3>(a, r, std::make_index_sequence<9>()); break;
    case 4: FillAdjugate<4>(a, r, std::make_index_sequence<16>()); break;
    case 5: FillAdjugate<5>(a, r, std::make_index_sequence<25>()); break;
    default: FillAdjugate<6>(a, r, std::make_index_sequence<36>()); break;
    }
    r = rd * r;
    return r;
}

#pragma once
// Helpers of the generator tests: the points of a record set, and a
// pin-jointed truss solver for checking that a generated truss carries loads
// (its joint equilibrium matrix has full row rank) and what forces it takes.

#include "generator/SystemGenerator.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace gentest
{
// Joint number of every node record: records at one point share a joint.
inline std::vector<int> Joints(const CSystemGenerator& g, int* jointCount)
{
    std::map<std::pair<long long, long long>, int> ids;
    std::vector<int> joint(static_cast<size_t>(g.GetNodes().GetSize()));
    for (int i = 0; i < g.GetNodes().GetSize(); ++i)
    {
        const CdPoint& p = g.GetNodes()[i].pt;
        const auto key = std::make_pair(std::llround(p.x * 1e6), std::llround(p.y * 1e6));
        auto it = ids.find(key);
        if (it == ids.end())
            it = ids.emplace(key, static_cast<int>(ids.size())).first;
        joint[static_cast<size_t>(i)] = it->second;
    }
    *jointCount = static_cast<int>(ids.size());
    return joint;
}

// Equilibrium of a pin-jointed truss: rows 2j (x, z of each joint), columns
// the member forces (tension positive) followed by the support reactions
// (one column per restrained direction).
struct STrussStatics
{
    int joints = 0;
    int members = 0;
    int reactions = 0;
    std::vector<std::vector<double>> A;
    std::vector<int> joint;

    explicit STrussStatics(const CSystemGenerator& g)
    {
        joint = Joints(g, &joints);
        members = g.GetMembers().GetSize();
        std::vector<std::pair<int, int>> restraints; // joint, direction
        for (int s = 0; s < g.GetSupports().GetSize(); ++s)
        {
            const auto& sup = g.GetSupports()[s];
            const int j = joint[static_cast<size_t>(sup.nNode)];
            if (sup.kindX == 1)
                restraints.emplace_back(j, 0);
            if (sup.kindZ == 1)
                restraints.emplace_back(j, 1);
        }
        reactions = static_cast<int>(restraints.size());
        A.assign(static_cast<size_t>(2 * joints),
                 std::vector<double>(static_cast<size_t>(members + reactions), 0.0));
        for (int m = 0; m < members; ++m)
        {
            const auto& mem = g.GetMembers()[m];
            const CdPoint a = g.GetNodes()[mem.nStart].pt, b = g.GetNodes()[mem.nEnd].pt;
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const double ux = (b.x - a.x) / len, uz = (b.y - a.y) / len;
            const int ja = joint[static_cast<size_t>(mem.nStart)], jb = joint[static_cast<size_t>(mem.nEnd)];
            A[2 * ja][m] += ux;
            A[2 * ja + 1][m] += uz;
            A[2 * jb][m] -= ux;
            A[2 * jb + 1][m] -= uz;
        }
        for (int r = 0; r < reactions; ++r)
            A[static_cast<size_t>(2 * restraints[r].first + restraints[r].second)][members + r] = 1.0;
    }

    // Row rank by Gaussian elimination with partial pivoting.
    int Rank() const
    {
        auto M = A;
        const size_t rows = M.size(), cols = rows ? M[0].size() : 0;
        int rank = 0;
        for (size_t c = 0; c < cols && rank < static_cast<int>(rows); ++c)
        {
            size_t best = static_cast<size_t>(rank);
            for (size_t r = best; r < rows; ++r)
                if (std::fabs(M[r][c]) > std::fabs(M[best][c]))
                    best = r;
            if (std::fabs(M[best][c]) < 1e-9)
                continue;
            std::swap(M[best], M[static_cast<size_t>(rank)]);
            for (size_t r = 0; r < rows; ++r)
                if (r != static_cast<size_t>(rank))
                {
                    const double f = M[r][c] / M[static_cast<size_t>(rank)][c];
                    for (size_t k = c; k < cols; ++k)
                        M[r][k] -= f * M[static_cast<size_t>(rank)][k];
                }
            ++rank;
        }
        return rank;
    }

    // Forces of a statically determinate truss under joint loads
    // (loads[2j], loads[2j + 1]: x and z of joint j).
    std::vector<double> Solve(const std::vector<double>& loads) const
    {
        const size_t n = A.size();
        std::vector<std::vector<double>> M = A;
        std::vector<double> rhs(n);
        for (size_t i = 0; i < n; ++i)
            rhs[i] = -loads[i];
        for (size_t c = 0; c < n; ++c)
        {
            size_t best = c;
            for (size_t r = c; r < n; ++r)
                if (std::fabs(M[r][c]) > std::fabs(M[best][c]))
                    best = r;
            std::swap(M[best], M[c]);
            std::swap(rhs[best], rhs[c]);
            for (size_t r = 0; r < n; ++r)
                if (r != c)
                {
                    const double f = M[r][c] / M[c][c];
                    for (size_t k = c; k < n; ++k)
                        M[r][k] -= f * M[c][k];
                    rhs[r] -= f * rhs[c];
                }
        }
        std::vector<double> x(n);
        for (size_t i = 0; i < n; ++i)
            x[i] = rhs[i] / M[i][i];
        return x;
    }
};
} // namespace gentest

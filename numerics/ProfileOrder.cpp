/*
 * Builds a compressed graph from coupled pairs, with no repeated neighbours. It then numbers the
 * unknowns in reverse Cuthill–McKee order and measures the skyline that a numbering gives.
 * FromPairs counts, fills, and then sorts and compacts each unknown's neighbour list.
 * ReverseCuthillMcKee runs breadth-first searches over the unknowns not yet placed: first to find
 * a root for each connected part, then to place that part. ProfileHeights turns the resulting
 * places into column heights, and ProfileLength adds them up.
 */
#include "numerics/ProfileOrder.h"

#include <algorithm>
#include <numeric>

ProfileGraph ProfileGraph::FromPairs(UINT n, const std::vector<std::pair<UINT, UINT>>& pairs)
{
    ProfileGraph g;
    g.start.assign(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& [a, b] : pairs)
        if (a != b)
        {
            // Counts go one slot ahead, so the running sum below leaves start[i] at the first slot
            // of unknown i; self-couplings are skipped here and in the fill pass alike.
            ++g.start[a + 1];
            ++g.start[b + 1];
        }
    for (UINT i = 0; i < n; ++i)
        g.start[i + 1] += g.start[i];
    g.adjacency.resize(g.start[n]);
    // fill[i] is the next free slot of unknown i; each pair is written in both directions.
    std::vector<UINT> fill(g.start.begin(), g.start.end() - 1);
    for (const auto& [a, b] : pairs)
        if (a != b)
        {
            g.adjacency[fill[a]++] = b;
            g.adjacency[fill[b]++] = a;
        }
    // Sorted and without repeats, so that degrees count distinct neighbours.
    std::vector<UINT> compact;
    compact.reserve(g.adjacency.size());
    std::vector<UINT> start(static_cast<std::size_t>(n) + 1, 0);
    for (UINT i = 0; i < n; ++i)
    {
        auto first = g.adjacency.begin() + g.start[i];
        auto last = g.adjacency.begin() + g.start[i + 1];
        std::sort(first, last);
        last = std::unique(first, last);
        compact.insert(compact.end(), first, last);
        // Compacting shifts the later lists forward, so start is rebuilt from the compact size:
        // neighbours {3, 1, 3} of unknown 0 become {1, 3}, and start[1] becomes 2.
        start[i + 1] = static_cast<UINT>(compact.size());
    }
    g.adjacency = std::move(compact);
    g.start = std::move(start);
    return g;
}

namespace
{
// Breadth-first levels from root inside the unmarked part of the graph:
// the visited unknowns in level order and the start of the last level.
struct Levels
{
    std::vector<UINT> order;
    std::size_t lastLevel = 0;
    UINT depth = 0;
};

// mark[w] == stamp means visited in this search; a fresh stamp per call avoids clearing mark, and
// the initial zeros never match because stamps start at 1.
Levels BuildLevels(const ProfileGraph& g, UINT root, const std::vector<char>& placed, std::vector<UINT>& mark,
                   UINT stamp)
{
    Levels l;
    l.order.push_back(root);
    mark[root] = stamp;
    std::size_t begin = 0;
    while (begin < l.order.size())
    {
        const std::size_t end = l.order.size();
        // Set at the start of every level, so after the loop it holds the start of the last
        // non-empty level; depth is 1 for a root with no unplaced neighbours.
        l.lastLevel = begin;
        ++l.depth;
        for (std::size_t k = begin; k < end; ++k)
        {
            const UINT v = l.order[k];
            for (UINT e = g.start[v]; e < g.start[v + 1]; ++e)
            {
                const UINT w = g.adjacency[e];
                if (!placed[w] && mark[w] != stamp)
                {
                    mark[w] = stamp;
                    l.order.push_back(w);
                }
            }
        }
        begin = end;
    }
    return l;
}
}  // namespace

std::vector<UINT> ReverseCuthillMcKee(const ProfileGraph& g)
{
    const UINT n = g.Size();
    // Counts every distinct neighbour, placed or not.
    auto degree = [&](UINT v) { return g.start[v + 1] - g.start[v]; };
    std::vector<char> placed(n, 0);
    std::vector<UINT> mark(n, 0);
    UINT stamp = 0;
    std::vector<UINT> order;
    order.reserve(n);

    for (UINT seed = 0; seed < n; ++seed)
    {
        if (placed[seed])
            continue;
        // A pseudo-peripheral root: move to an unknown of least degree in
        // the last level while that makes the level structure deeper.
        UINT root = seed;
        Levels levels = BuildLevels(g, root, placed, mark, ++stamp);
        // Ends because depth must grow strictly and cannot exceed the size of the part.
        for (;;)
        {
            UINT candidate = levels.order[levels.lastLevel];
            for (std::size_t k = levels.lastLevel; k < levels.order.size(); ++k)
                if (degree(levels.order[k]) < degree(candidate))
                    candidate = levels.order[k];
            Levels next = BuildLevels(g, candidate, placed, mark, ++stamp);
            if (next.depth <= levels.depth)
                break;
            root = candidate;
            levels = std::move(next);
        }

        // Cuthill–McKee from the root: neighbours by increasing degree.
        const std::size_t first = order.size();
        order.push_back(root);
        placed[root] = 1;
        std::vector<UINT> neighbours;
        // order itself serves as the queue; marking an unknown placed when it is queued keeps it
        // from being queued twice.
        for (std::size_t k = first; k < order.size(); ++k)
        {
            const UINT v = order[k];
            neighbours.clear();
            for (UINT e = g.start[v]; e < g.start[v + 1]; ++e)
            {
                const UINT w = g.adjacency[e];
                if (!placed[w])
                {
                    placed[w] = 1;
                    neighbours.push_back(w);
                }
            }
            // Ties keep adjacency order, which is increasing unknown number.
            std::stable_sort(neighbours.begin(), neighbours.end(),
                             [&](UINT a, UINT b) { return degree(a) < degree(b); });
            order.insert(order.end(), neighbours.begin(), neighbours.end());
        }
    }

    // order[k] gets place n - 1 - k: order {0, 2, 3, 1} gives position {3, 0, 2, 1}.
    std::vector<UINT> position(n);
    for (UINT k = 0; k < n; ++k)
        position[order[k]] = n - 1 - k;
    return position;
}

std::vector<UINT> ProfileHeights(const ProfileGraph& g, const std::vector<UINT>& position)
{
    const UINT n = g.Size();
    std::vector<UINT> heights(n, 0);
    for (UINT v = 0; v < n; ++v)
        for (UINT e = g.start[v]; e < g.start[v + 1]; ++e)
        {
            const UINT a = position[v], b = position[g.adjacency[e]];
            // The coupling lies in column a at row b; unknown 5 coupled to places 2 and 4 gets
            // height 3.
            if (a > b)
                heights[a] = std::max(heights[a], a - b);
        }
    return heights;
}

std::uint64_t ProfileLength(const std::vector<UINT>& heights)
{
    // The 64-bit start value keeps the sum from wrapping in UINT.
    return std::accumulate(heights.begin(), heights.end(), std::uint64_t{0});
}

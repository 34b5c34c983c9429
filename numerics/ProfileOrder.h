#pragma once
// A profile-reducing order of the unknowns of a symmetric matrix: the
// reverse Cuthill–McKee order of the graph whose edges are the couplings of
// the unknowns. The skyline factorisation works in this order; the numbers
// of the unknowns that the rest of the program sees do not change.
//
// The graph is given in compressed form: the neighbours of unknown i are
// adjacency[start[i]] .. adjacency[start[i + 1] - 1] (start has n + 1
// entries; loops and repeated edges are allowed and ignored).

#include "platform/core/Types.h"

#include <cstdint>
#include <utility>
#include <vector>

struct ProfileGraph
{
    std::vector<UINT> start;
    std::vector<UINT> adjacency;

    // The compressed graph of n unknowns from the coupled pairs (a, b).
    static ProfileGraph FromPairs(UINT n, const std::vector<std::pair<UINT, UINT>>& pairs);
    UINT Size() const { return start.empty() ? 0 : static_cast<UINT>(start.size() - 1); }
};

// position[i] = the place of unknown i in the reverse Cuthill–McKee order.
// Each connected part starts from a pseudo-peripheral unknown (George and
// Liu) and visits neighbours by increasing degree.
std::vector<UINT> ReverseCuthillMcKee(const ProfileGraph& graph);

// The column heights (row 0 first) of the skyline of the graph's matrix when
// unknown i takes the place position[i].
std::vector<UINT> ProfileHeights(const ProfileGraph& graph, const std::vector<UINT>& position);

// The number of entries above the diagonal that heights describe.
std::uint64_t ProfileLength(const std::vector<UINT>& heights);

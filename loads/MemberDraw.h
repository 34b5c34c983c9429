#pragma once
// Members drawn with the mouse and members divided into equal parts: the
// node search that picks the node a click means at a point of several
// coincident nodes, the duplicate test, the creation of a member from a
// template (with new nodes where the ends have none, and a node of its own
// at a full hinge), and the split rule. None of them takes an undo
// checkpoint; the callers bracket them with the document's edit and
// checkpoint calls.

#include "model/dPoint.h"

#include <array>
#include <vector>

class CSystem;

// What a new member gets. The indexes refer to the structure's material and
// cross-section arrays; one that names nothing there (after an undo or a
// deletion) falls back to index 0.
struct SNewMemberTemplate
{
    int material = 0;
    int startSection = 0;
    int endSection = 0;
    int parts = 10;
    bool cable = false;
    bool bedded = false;
    std::array<double, 12> bedding{}; // in the order of the member's bedding getters
};

// The node a click means and whether it lies at a full-hinge point.
struct SNodePick
{
    int node = -1; // -1: no node
    bool fullHinge = false;
};

// Of the candidate nodes (index order), the one nearest to `reference` (the
// earlier of equals); then the main node of its connection point: the
// nearest node, replaced by each node of the point with more linkages, and
// at the end by the last supported node with that many linkages. No
// candidates: no node.
SNodePick PickMainNode(CSystem& system, const std::vector<int>& candidates, const CdPoint& reference);

// Whether a member already joins the two points, in either direction.
bool IsDuplicateMember(const CSystem& system, const CdPoint& a, const CdPoint& b);

// One end of a member to be made: an existing node (with the full-hinge
// flag of its point) or, when `node` is -1, a bare point that gets a node.
struct SMemberEnd
{
    int node = -1;
    bool fullHinge = false;
    CdPoint point;
};

// Makes a member from `start` to `end` with the template's properties, the
// cable length equal to its length, new nodes named on from the largest
// numeric node name; an end at a full-hinge point gets a node of its own
// joined to the point's node by a hinge linkage. Self-weight load cases are
// renewed. Returns the new member's index, or -1 when the structure has no
// material or no cross-section to give it.
int AddMemberBetween(CSystem& system, const SMemberEnd& start, const SMemberEnd& end,
                     const SNewMemberTemplate& memberTemplate);

// What the split rule did with a member.
enum class SplitOutcome
{
    Divided,
    VariableSection, // start and end sections differ: left as it is
    Left             // one part, or parts shorter than 0.01 m
};

// Divides member `member` into `parts` equal parts (loads carried along)
// when its two sections are one section, parts > 1 and each part is at
// least 0.01 m long.
SplitOutcome SplitMember(CSystem& system, int member, unsigned parts);

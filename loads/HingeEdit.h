#pragma once
// Editing of the hinges of a structure, as the graphic editing and the
// Delete command use it: merging the coincident nodes at a point into one
// (which dissolves the hinge there), making a full hinge, making and undoing
// a half hinge at one member end, and the clean-up of selected nodes that
// have lost their members. None of them takes an undo checkpoint; the
// callers bracket them with the document's edit and checkpoint calls.
//
// Coincidence is the one test of model/Coincidence.h throughout.

#include "model/SupportRestraintKind.h"
#include "model/dPoint.h"

class CSystem;
class IQMember;

// The properties the linkage of the next half hinge gets.
struct SLinkageTemplate
{
    SupportRestraintKind nX = kRestraintFixed;
    SupportRestraintKind nZ = kRestraintFixed;
    SupportRestraintKind nPhi = kRestraintFree;
    double dSpringX = 0.0;   // kN/m
    double dSpringZ = 0.0;   // kN/m
    double dSpringPhi = 0.0; // kNm/rad
    double dAngle = 0.0;     // radians
};

// Index of the first node, in index order, that coincides with the point;
// -1 when there is none.
int FindNodeAt(const CSystem& system, const CdPoint& point);

// Merges all nodes at the point into one: the last of them that has a
// support stays, else the first; every member end at a coincident node
// moves onto it. The nodal loads and node masses of the merged nodes are
// moved to the node that stays, in every load case; their linkages, plastic
// hinges and supports go with them. Returns whether a node was removed.
bool RemoveHingeAt(CSystem& system, const CdPoint& point);

// RemoveHingeAt at the point of every selected node, walking the node list
// as it stands after each step.
void RemoveHingesAtSelectedNodes(CSystem& system);

// Makes or undoes a half hinge for member `member` at its node `node`:
// dissolves a hinge of two nodes with two members each joined rigidly in X
// and Z; else detaches the member onto a new coincident node joined by a
// linkage with the template's properties when the node carries two or more
// members; else moves the member back onto the node it was detached from.
// Returns whether the structure changed. A member that has no end at the
// node changes nothing.
bool ToggleHalfHinge(CSystem& system, int member, int node, const SLinkageTemplate& linkage);

// Gives every member at the node but one (the one with the highest index
// stays) a new coincident node joined to it by a linkage fixed in X and Z
// and free in rotation. A support that holds the rotation is freed in
// rotation and removed when it then holds nothing. Nothing happens at a
// node with fewer than two members. Returns whether the structure changed.
bool MakeFullHinge(CSystem& system, int node);

// Removes the selected nodes that have no members, unless a node still
// takes part in a hinge (two or more linkages, or one linkage and a
// support): there the coincident nodes are merged and a full hinge that was
// there is made again for the members left. Returns whether a node was
// removed in the first step.
bool RemoveFreeSelectedNodes(CSystem& system);

// Where along the member a click lies: the distance from the start node to
// the click's foot point on the member's line, over the member's length; a
// foot point beyond an end counts as that end.
double HalfHingeRatio(const IQMember& member, const CdPoint& click);

// Which end of a member a half-hinge click at the ratio acts on: the start
// within the first 30 % of the length, the end within the last 30 %,
// neither in between.
enum class HalfHingeEnd
{
    None,
    Start,
    End
};
HalfHingeEnd HalfHingeEndAt(double ratio);

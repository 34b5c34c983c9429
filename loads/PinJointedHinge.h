#pragma once
// Pin-jointed hinges at crossings of four members, and the hinge insertion
// at every selected node. No undo checkpoint is taken.

class CSystem;

// At a node with exactly four members: the members ordered by the direction
// in which they leave the node (ascending, from 0 to 2 pi; equal directions
// keep index order), the second and the fourth move together onto one new
// coincident node joined to the node by a linkage fixed in X and Z and free
// in rotation; the first and third stay. A support that holds the rotation
// is freed in rotation and removed when it then holds nothing. Any other
// node is left as it is. Returns whether the structure changed.
bool MakePinJointedHinge(CSystem& system, int node);

// MakeFullHinge (loads/HingeEdit.h) or MakePinJointedHinge at every
// selected node with more than one member, walking from the last node that
// existed before down to the first; nodes made on the way are not visited.
// Returns whether the structure changed.
bool MakeFullHingesAtSelected(CSystem& system);
bool MakePinJointedHingesAtSelected(CSystem& system);

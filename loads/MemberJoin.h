#pragma once
// Joining chains of selected members that run straight through nodes
// carrying nothing else: the first member of a chain is extended to the last
// node, the loads and masses of the other members and of the intermediate
// nodes are carried over onto it at shifted positions, and the intermediate
// nodes go together with the members that ran through them. Members are
// joined only where nothing would be lost: equal material, sections and
// member properties, and in every load case equal temperature loads and
// equal distributed masses. No undo checkpoint is taken.

class CSystem;

// Per node, for the duration of one join.
struct STweenNodeInfo
{
    bool bTween = false;          // an intermediate node, to be removed
    unsigned nEndingMember = 0;   // selected member ending here; the member count for none
    unsigned nStartingMember = 0; // selected member starting here; the member count for none
    double dOffset = 0.0;         // distance in m from the start of the chain's first member
    unsigned nChainMember = 0;    // first member of the chain; the member count for none
};

// Returns whether members were joined (the node count changed).
bool JoinSelectedMembers(CSystem& system);

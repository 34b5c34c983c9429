#pragma once
// A plastic hinge as the rest of the program reads it: a place where the
// ultimate-load calculation found a cross-section's plastic capacity
// exhausted, modelled as two nodes at the same point. The member on one side
// of the hinge ends at its main node; the rest of the structure continues at
// its second node (GetNode), whose name lists and reports show as the
// hinge's node. The structure owns the hinges (CMomentPlasticHinge,
// CNormalForcePlasticHinge) and hands them out through these interfaces.

#include "platform/core/String.h"

class IQNode;
class IQMember;

class IQPlasticHinge
{
public:
    virtual ~IQPlasticHinge() = default;

    // Position of the hinge in its array of the structure (0-based).
    virtual int GetNumber() const = 0;
    virtual const CString& GetName() const = 0;
    // The node the hinge's member is attached to; null when unset.
    virtual IQNode* GetMainNode() const = 0;
    // The second node, where the rest of the structure continues; null when unset.
    virtual IQNode* GetNode() const = 0;
    // True when the hinge was inserted inside a member (both nodes new),
    // false when at a member end (main node new, second node the old end).
    virtual bool IsInsideMember() const = 0;
    // The first member of the owner, in index order, whose start or end node
    // is the main node; null when no member is attached there.
    virtual IQMember* GetMember() const = 0;
};

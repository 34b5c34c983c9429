#pragma once
// The members of a generated or copied structure as the rubber band draws
// them: node points in world coordinates (m) and, per member, the indexes of
// its start and end node in the node list. The structure generator
// implements it.

#include "model/dPoint.h"

class IQRubberBandSource
{
public:
    virtual ~IQRubberBandSource() = default;
    virtual int GetNodeCount() const = 0;
    virtual CdPoint GetNodePoint(int node) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual void GetMemberNodes(int member, int& startNode, int& endNode) const = 0;
};

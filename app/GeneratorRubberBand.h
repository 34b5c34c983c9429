#pragma once
// The structure generator's records as the rubber band reads them: the node
// records' points relative to the reference point and the members' node
// records. The generator itself is core and knows no drawing.

#include "draw/IQRubberBandSource.h"
#include "generator/SystemGenerator.h"

class CGeneratorRubberBand : public IQRubberBandSource
{
public:
    explicit CGeneratorRubberBand(const CSystemGenerator& generator) : m_generator(generator) {}

    int GetNodeCount() const override { return m_generator.GetNodes().GetSize(); }
    CdPoint GetNodePoint(int node) const override { return m_generator.GetNodes()[node].pt; }
    int GetMemberCount() const override { return m_generator.GetMembers().GetSize(); }
    void GetMemberNodes(int member, int& startNode, int& endNode) const override
    {
        const CSystemGenerator::SGENMEMBER& m = m_generator.GetMembers()[member];
        startNode = m.nStart;
        endNode = m.nEnd;
    }

private:
    const CSystemGenerator& m_generator;
};

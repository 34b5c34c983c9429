#pragma once
// Topology data derived from the structure and needed again and again by the
// drawing, the graphic editing, the timber joints and the printout: member
// directions at each node, the extent of the structure and the connection
// points (groups of coincident nodes tied together by linkages). It is a
// cache: the structure rebuilds it whenever its stamp lags the model stamp.

#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"

class IQSystem;

class CSysHelper
{
public:
    // Flags of a connection point, each true when it holds for every linkage
    // at the point.
    struct SPGInfo
    {
        bool momentHinge = true;     // all linkages are hinges (1,1,0) between nodes with at most one member
        bool continuousHinge = true; // all couple X and Z rigidly between nodes with exactly two members
        bool rigidXZ = true;         // all couple X and Z rigidly
        bool rigidPhi = true;        // all couple PhiY rigidly
    };

    CSysHelper() = default;
    CSysHelper(const CSysHelper&) = delete;
    CSysHelper& operator=(const CSysHelper&) = delete;
    virtual ~CSysHelper() = default;

    // Recomputes everything from the structure; the caller stamps afterwards.
    void Build(IQSystem& system);

    CVTimeStamp& GetStamp() { return m_stamp; }
    const CArray<double>& GetNodeAngles(int node) const { return m_nodeAngles[node]; }
    const CArray<int>& GetLinkedNodes(int node) const { return m_linkedNodes[node]; }
    int GetNodePoint(int node) const { return m_nodePoint[node]; }
    int GetPointCount() const { return m_pointInfo.GetSize(); }
    const SPGInfo& GetPointInfo(int point) const { return m_pointInfo[point]; }
    const CArray<int>& GetPointLinkages(int point) const { return m_pointLinkages[point]; }
    const CArray<int>& GetPointNodes(int point) const { return m_pointNodes[point]; }
    void GetExtent(double& minX, double& maxX, double& minZ, double& maxZ) const;

    // Labels the connected groups of an adjacency list; groups are numbered
    // in the order of their smallest vertex.
    static void FindComponents(const CArray<CArray<int>>& adjacency, CArray<int>& labels, int& count);

private:
    CVTimeStamp m_stamp;
    CArray<CArray<double>> m_nodeAngles;
    CArray<CArray<int>> m_linkedNodes;
    CArray<int> m_nodePoint;
    CArray<SPGInfo> m_pointInfo;
    CArray<CArray<int>> m_pointLinkages;
    CArray<CArray<int>> m_pointNodes;
    double m_extent[4] = {0.0, 0.0, 0.0, 0.0};
};

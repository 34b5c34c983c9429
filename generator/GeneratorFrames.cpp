// Continuous beams, plane frames and the A-frame (collar-beam roof). Every
// generator sizes its record arrays, writes every field it uses and ends by
// turning the result about the reference point. Heights are negative z.

#include "generator/SystemGenerator.h"

#include "platform/core/Exception.h"

namespace
{
using SUPPORT = CSystemGenerator::SGENSUPPORT;

// Pinned and Roller build a support record for one node; they differ only in the first flag after
// the node number, which Pinned sets to 1 and Roller leaves at 0.
SUPPORT Pinned(int node)
{
    return SUPPORT{node, 1, 1, 0, 0.0};
}
SUPPORT Roller(int node)
{
    return SUPPORT{node, 0, 1, 0, 0.0};
}
} // namespace

// Builds n spans of equal length L along x. For n = 3 and L = 5 there are nodes at 0, 5, 10 and
// 15, members 0-1, 1-2 and 2-3, and a roller at every node except node 0, which is pinned. For n =
// 0 there is one node, no member and the pinned support.
void CSystemGenerator::GenerateContinuousBeam(unsigned int n, double L, double a)
{
    const int count = static_cast<int>(n);
    m_Nodes.SetSize(count + 1);
    for (int i = 0; i <= count; ++i)
        m_Nodes[i].pt = CdPoint(i * L, 0.0);
    m_Members.SetSize(count);
    for (int i = 0; i < count; ++i)
    {
        m_Members[i] = SGENMEMBER();
        m_Members[i].nStart = i;
        m_Members[i].nEnd = i + 1;
    }
    m_Supports.SetSize(count + 1);
    for (int i = 0; i <= count; ++i)
        m_Supports[i] = Roller(i);
    m_Supports[0] = Pinned(0);
    m_Linkages.SetSize(0);
    // Rotation comes last, so it turns the finished positions.
    Rotate(a);
}

void CSystemGenerator::GenerateContinuousBeamSpans(const CArray<double, double>& spans, double a)
{
    const int k = spans.GetSize();
    if (k == 0)
        return;
    // The structure is built with span length 0 and angle 0, then x is overwritten with running
    // sums: spans {4, 6} give nodes at 0, 4 and 10. The real turn is applied only once the
    // positions are final.
    GenerateContinuousBeam(static_cast<unsigned int>(k), 0.0, 0.0);
    double x = 0.0;
    m_Nodes[0].pt = CdPoint(0.0, 0.0);
    for (int i = 1; i <= k; ++i)
    {
        x += spans[i - 1];
        m_Nodes[i].pt = CdPoint(x, 0.0);
    }
    Rotate(a);
}

void CSystemGenerator::GenerateFrame(const CArray<double, double>& columns,
                                     const CArray<double, double>& levels, int kind, double a)
{
    const int c = columns.GetSize();
    const int m = levels.GetSize();
    // Without a column line or a level there is no frame; refused before any
    // record changes, so nothing half-built can be placed.
    if (c == 0 || m == 0)
        AfxThrowInvalidArgException();

    // The node of level i and column line j is record i * c + j, placed at z = -levels[i].
    m_Nodes.SetSize(c * m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < c; ++j)
            m_Nodes[i * c + j].pt = CdPoint(columns[j], -levels[i]);

    // All (m - 1) * c columns come first, then the (m - 1) * (c - 1) beams. For c = 2 and m = 3
    // that gives 4 columns and 2 beams.
    m_Members.SetSize((m - 1) * (2 * c - 1));
    for (int s = 0; s + 1 < m; ++s)
        for (int j = 0; j < c; ++j)
        {
            SGENMEMBER& mem = m_Members[s * c + j];
            mem = SGENMEMBER();
            // Each column runs from level s to level s + 1, except on the last column line, where
            // it runs the other way. For c = 2 and s = 0 the columns are 0→2 and 3→1.
            if (j < c - 1)
            {
                mem.nStart = s * c + j;
                mem.nEnd = (s + 1) * c + j;
            }
            else
            {
                mem.nStart = (s + 1) * c + c - 1;
                mem.nEnd = s * c + c - 1;
            }
        }
    // Beams lie on every level except the first, between neighbouring column lines. Beam j of
    // storey s is record c * (m - 1) + s * (c - 1) + j, which places it after all columns.
    for (int s = 0; s + 1 < m; ++s)
        for (int j = 0; j + 1 < c; ++j)
        {
            SGENMEMBER& mem = m_Members[c * (m - 1) + s * (c - 1) + j];
            mem = SGENMEMBER();
            mem.nStart = (s + 1) * c + j;
            mem.nEnd = (s + 1) * c + j + 1;
        }

    // The supports sit on the c nodes of the first level. Kind 2 sets all three flags, and any
    // kind other than 0, 1 and 2 sets none.
    m_Supports.SetSize(c);
    for (int j = 0; j < c; ++j)
    {
        switch (kind)
        {
        case 0:
            m_Supports[j] = Roller(j);
            break;
        case 1:
            m_Supports[j] = Pinned(j);
            break;
        case 2:
            m_Supports[j] = SUPPORT{j, 1, 1, 1, 0.0};
            break;
        default:
            m_Supports[j] = SUPPORT{j, 0, 0, 0, 0.0};
            break;
        }
    }
    // Whatever the kind, the first support ends up with kindX = 1.
    m_Supports[0].kindX = 1;
    m_Linkages.SetSize(0);
    Rotate(a);
}

void CSystemGenerator::GenerateAFrame(double W, double H, double b1, double h1, double a)
{
    // e is the distance from each foot to its collar point, which centres the collar: W = 10 and
    // b1 = 4 give e = 3, so the collar ends are at x = 3 and x = 7.
    const double e = (W - b1) * 0.5;
    // Records 5 and 6 repeat the positions of records 1 and 3. This gives the collar beam its own
    // ends, which the linkages below join to the rafters.
    const CdPoint points[7] = {CdPoint(0, 0), CdPoint(e, -h1), CdPoint(0.5 * W, -H), CdPoint(e + b1, -h1),
                               CdPoint(W, 0), CdPoint(e, -h1), CdPoint(e + b1, -h1)};
    m_Nodes.SetSize(7);
    for (int i = 0; i < 7; ++i)
        m_Nodes[i].pt = points[i];

    const int ends[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}};
    m_Members.SetSize(5);
    for (int i = 0; i < 5; ++i)
    {
        m_Members[i] = SGENMEMBER();
        m_Members[i].nStart = ends[i][0];
        m_Members[i].nEnd = ends[i][1];
    }

    m_Linkages.SetSize(2);
    // Joins 1 with 5 and 6 with 3; each linkage couples kindX and kindZ but not kindPhiY.
    const int joints[2][2] = {{1, 5}, {6, 3}};
    for (int i = 0; i < 2; ++i)
    {
        m_Linkages[i] = SGENLINKAGE();
        m_Linkages[i].nNode0 = joints[i][0];
        m_Linkages[i].nNode1 = joints[i][1];
        m_Linkages[i].kindX = 1;
        m_Linkages[i].kindZ = 1;
        m_Linkages[i].kindPhiY = 0;
    }

    m_Supports.SetSize(2);
    m_Supports[0] = Pinned(0);
    m_Supports[1] = Pinned(4);
    Rotate(a);
}

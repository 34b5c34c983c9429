#pragma once
// Two timber members on a structure stand-in that answers both as the
// members' IQSystem and as the joints' owner (one SetModified for both, as
// the structure container does). Member 1 runs from node 0 to node 1,
// member 2 from node 2 to node 3; where they meet is set per test through
// the connection points.

#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/IQTimberJointOwner.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/VTimeStamp.h"

#include <cmath>
#include <map>
#include <memory>

class CJointOwnerStandIn : public IQSystem, public IQTimberJointOwner
{
public:
    void SetModified() override
    {
        ++m_modifiedCount;
        m_stamp.Touch();
    }
    const CVTimeStamp& GetModelStamp() override { return m_stamp; }
    int GetConnectionPoint(int nodeIndex) override
    {
        auto it = m_points.find(nodeIndex);
        return it == m_points.end() ? nodeIndex : it->second;
    }
    bool IsTimberJointFullValue() override { return m_fullValue; }

    // Nodes joined at one connection point.
    void Join(int nodeA, int nodeB) { m_points[nodeB] = GetConnectionPoint(nodeA); }

    int m_modifiedCount = 0;
    bool m_fullValue = true;

private:
    CVTimeStamp m_stamp;
    std::map<int, int> m_points;
};

struct TimberJointFixture
{
    static constexpr double kPi = 3.14159265358979323846;

    CJointOwnerStandIn owner;
    // Member 1 horizontal, member 2 rising at 45 degrees from where it starts.
    CNode n0{&owner, 0, "1", 0.0, 0.0};
    CNode n1{&owner, 1, "2", 4.0, 0.0};
    CNode n2{&owner, 2, "3", 4.0, 0.0};
    CNode n3{&owner, 3, "4", 7.0, -3.0};
    CCrossSection s1Start{&owner, 0, 0.012, 1.44e-4, "*Holz", "12/12", CS_KIND_RV, 0.0};
    CCrossSection s1End{&owner, 1, 0.018, 4.86e-4, "*Holz", "12/18", CS_KIND_RV, 0.0};
    CCrossSection s2Start{&owner, 2, 0.024, 8.0e-4, "*Holz", "12/20", CS_KIND_RV, 0.0};
    CCrossSection s2End{&owner, 3, 0.024, 8.0e-4, "*Holz", "12/20", CS_KIND_RV, 0.0};
    CMaterial wood1{&owner, 0, "Nadelholz", "II", "OeNORM", "B4100", 1.0e7, 5.0e5, 5.0e-6, 6.0};
    CMaterial wood2{&owner, 1, "Brettschichtholz", "MS7", "OeNORM", "B4100", 1.1e7, 5.0e5, 5.0e-6, 5.0};
    std::unique_ptr<CMember> member1;
    std::unique_ptr<CMember> member2;

    TimberJointFixture()
    {
        SetSize(s1Start, 0.12, 0.12);
        SetSize(s1End, 0.12, 0.18);
        SetSize(s2Start, 0.12, 0.20);
        SetSize(s2End, 0.12, 0.20);
        member1 = MakeMember(0, &n0, &n1, &s1Start, &s1End, &wood1);
        member2 = MakeMember(1, &n2, &n3, &s2Start, &s2End, &wood2);
    }

    static void SetSize(CCrossSection& s, double b, double h)
    {
        s.SetB(b);
        s.SetH(h);
    }

    std::unique_ptr<CMember> MakeMember(int index, CNode* a, CNode* b, CCrossSection* sa, CCrossSection* sb,
                                        CMaterial* m)
    {
        return std::make_unique<CMember>(&owner, index, "M", a, b, sa, sb, m, 1, 1.0, CdPoint(), CdPoint(), true,
                                         false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                         0.0, 0.0);
    }
};

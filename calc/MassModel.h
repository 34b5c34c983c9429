#pragma once
// The masses of one load case as both dynamic calculations see them, so that
// the eigenfrequencies and the earthquake loads rest on the same masses:
//   - per active member a mass per metre over its whole length: the self
//     weight (gamma · A of the start section / 9.81, when the option asks for
//     it) plus every distributed mass on it (a distributed mass always
//     covers its whole member);
//   - node masses (translational, no rotational inertia);
//   - concentrated member masses on active members.
// Inactive members carry no mass. Masses in t.
//
// The eigenfrequency analysis forms consistent element mass matrices from
// this model; the earthquake analysis lumps the same masses to the nodes and
// to the division points of the members by their tributary lengths.

#include "numerics/Matrix.h"

#include <vector>

class IQSystem;
class IQLoadCase;
class IQMember;
class IQNode;

class CMassModel
{
public:
    struct PointMass
    {
        int member;
        double dist;  // from the member start [m]
        double mass;  // [t]
        CMatrix<double> localMatrix;  // 6 x 6 in the member's local end DOFs
    };
    struct NodeMass
    {
        int node;
        double mass;
    };

    CMassModel(IQSystem& system, IQLoadCase& loadCase, bool selfWeight);

    // Mass per metre acting over the whole member (0 for an inactive one).
    double GetMemberMass(int member) const { return m_memberMass[static_cast<std::size_t>(member)]; }
    const std::vector<PointMass>& GetPointMasses() const { return m_points; }
    const std::vector<NodeMass>& GetNodeMasses() const { return m_nodes; }
    // True when some mass above 2^-23 is present.
    bool HasMass() const;
    // The sum of every mass in the model.
    double GetTotalMass() const;
    // True when the member carries a distributed mass (self weight included).
    bool HasDistributedMass(int member) const;

    // The consistent 6 x 6 mass matrix of the member's distributed mass in
    // its nodes' directions (angles as, ae).
    void GetMemberMassMatrix(int member, double as, double ae, CMatrix<double>& m) const;
    // The member's distributed mass lumped to the point j L / parts
    // (j = 0 … parts): the mass over its tributary length, half a division
    // at either side, cut at the member ends.
    double GetLumpedMass(int member, int j, int parts) const;

private:
    IQSystem& m_system;
    std::vector<double> m_memberMass;
    std::vector<PointMass> m_points;
    std::vector<NodeMass> m_nodes;
};

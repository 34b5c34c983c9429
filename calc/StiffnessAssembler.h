#pragma once
// The one assembly of the structure stiffness that every analysis shares:
// member stiffnesses in the nodes' directions are added into the
// partitioned blocks of the first-order DOF numbering (free-free in skyline
// storage, restrained-free and restrained-restrained dense), and the springs
// of supports and spring linkages are added on the free diagonal. The
// timber-joint end springs enter through the member stiffness
// (GetMemberStiffness), so that no analysis leaves them out.
//
// Where two end DOFs of one member fall on one global DOF (a rigid coupling
// of its two nodes) both couplings are added to that diagonal entry.

#include "numerics/CouplingMatrix.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Types.h"

class IQSystem;
class IQSystemR1;
class IQMember;

// The values with which one member's stiffness is formed. First order:
// factors 4, 2, 6, 12 and N = 0. A cable is formed from its cable relation
// with its force of the first pass n0, its current force n and its chord
// elongation dl; the linearised analysis passes n0 = n = N and dl = 0 (the
// tangent stiffness at the fixed force).
struct TK_MEMBER_STIFFNESS_VALUES
{
    double f4 = 4.0;
    double f2 = 2.0;
    double f6 = 6.0;
    double f12 = 12.0;
    double n = 0.0;
    bool useCableRelation = false;
    double cableN0 = 0.0;
    double cableElongation = 0.0;
};

// The 6 x 6 stiffness of `member` in its nodes' directions (angles of the
// first-order state): with the end springs of its timber joints when it has
// any, else from the cable relation for a cable when asked, else the beam
// stiffness with the factors and N. Raises what the member relations raise.
void GetMemberStiffness(IQSystem& system, const IQSystemR1& state, const IQMember& member,
                        const TK_MEMBER_STIFFNESS_VALUES& values, CMatrix<double>& k);

class CStiffnessAssembler
{
public:
    CStiffnessAssembler(CSkylineMatrix& kff, CCouplingMatrix& krf, CMatrix<double>& krr, UINT freeDofCount);

    // Adds the 6 x 6 matrix k of member `member` at its DOFs.
    void AddMember(const IQSystemR1& state, UINT member, const CMatrix<double>& k);
    // The springs of supports (kind 2) and the spring linkages.
    void AddSprings(IQSystem& system, const IQSystemR1& state);
    // Adds v for the DOF pair (a, b); offDiagonalPair: v stands for both
    // (a, b) and (b, a).
    void Add(UINT a, UINT b, double v, bool offDiagonalPair);

private:
    CSkylineMatrix& m_kff;
    CCouplingMatrix& m_krf;
    CMatrix<double>& m_krr;
    UINT m_free;
};

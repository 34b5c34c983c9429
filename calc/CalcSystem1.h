#pragma once
// Builds the first-order system state of a structure (results/SystemR1.h): the
// constructor numbers the degrees of freedom, assembles and decomposes the
// stiffness and leaves status and stamp in the state; the object keeps
// nothing and is destroyed right after.
//
// A run that finds singular DOFs (status 1) is repeated once with those DOFs
// held, so that the state can show the mechanism by prescribing unit
// displacements there; the mechanism list keeps the first run's nodes.

#include "results/SystemR1.h"

class IQSystem;
class IQMember;
class CStiffnessAssembler;
struct MemberSprings;

class CCalcSystem1
{
public:
    CCalcSystem1(IQSystem* system, CSystemR1* state);
    CCalcSystem1(const CCalcSystem1&) = delete;
    CCalcSystem1& operator=(const CCalcSystem1&) = delete;
    virtual ~CCalcSystem1() = default;

private:
    void Run();
    void NumberDofs();
    // The first-order stiffness of every active member through the shared
    // assembly; a member that must be divided is listed and skipped.
    void AssembleMembers(CStiffnessAssembler& assembler);

    IQSystem& m_system;
    CSystemR1& m_state;
};

// The end springs that the timber joints give `member` (joints whose first
// member it is); true when at least one spring was taken.
bool GetTimberJointSprings(IQSystem& system, const IQMember& member, MemberSprings& springs);

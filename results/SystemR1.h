#pragma once
// The first-order system state of a structure: the numbering of its degrees
// of freedom, the partitioned linear stiffness with the free block
// decomposed, the node angles, and the lists of mechanism nodes and of
// members that must be divided. Every analysis of the structure reads it;
// only CCalcSystem1 writes it.
//
// Each node has the DOFs X, Z, PhiY (directions 0, 1, 2) in its own
// coordinate system, the global one turned by the node angle. Free DOFs are
// numbered 0 … F-1, restrained ones F … N-1. The stiffness is held as
//   K_ff  F x F, skyline storage, decomposed in place after assembly;
//   K_rf  R x F, row r is restrained DOF F + r, only its non-zero entries
//         kept (GetCoupling); GetCouplingStiffnessMatrix expands it to a
//         full matrix when asked;
//   K_rr  R x R.
//
// Status: 0 valid, 1 kinematic (the mechanism list names the nodes),
// 2 no supports, 3 invalid member properties, 4 members must be split (the
// split list names them), 5 other error (also the value during a rebuild).

#include "model/VTimeStamp.h"
#include "numerics/CouplingMatrix.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Collections.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A node taking part in a mechanism: bit 1 its X DOF is singular, bit 2 Z,
// bit 4 PhiY.
struct TK_SYSTEMR1_MODES
{
    int node;
    int mask;
};

// A member that must be divided into `parts` before its stiffness can be
// formed.
struct TK_SYSTEMR1_SPLIT_MEMBER
{
    int member;
    int parts;
};

class IQSystemR1
{
public:
    virtual ~IQSystemR1() = default;

    virtual int GetStatus() const = 0;
    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    virtual UINT GetNodeDof(UINT node, UINT direction) const = 0;
    virtual UINT GetMemberDof(UINT member, UINT k) const = 0;
    virtual UINT GetFreeDofCount() const = 0;
    virtual UINT GetRestrainedDofCount() const = 0;
    virtual UINT GetDofCount() const = 0;
    virtual const CSkylineMatrix* GetStiffnessMatrix() const = 0;
    // Storage of K_ff: (order + profile length) x 8; 0 for an empty K_ff.
    virtual std::uint64_t GetStiffnessMatrixBytes() const = 0;
    virtual const CMatrix<double>* GetCouplingStiffnessMatrix() const = 0;
    // K_rf with only its non-zero entries, for the products K_rf x and
    // K_rf^T y.
    virtual const CCouplingMatrix& GetCouplingStiffness() const = 0;
    virtual const CMatrix<double>* GetRestrainedStiffnessMatrix() const = 0;
    virtual const CMatrix<UINT>* GetMemberDofMatrix() const = 0;
    virtual const CMatrix<UINT>* GetNodeDofMatrix() const = 0;
    virtual POSITION GetModeHeadPosition() const = 0;
    // Copies the entry at pos to out, advances pos (null after the last) and
    // returns out.
    virtual TK_SYSTEMR1_MODES* GetNextMode(TK_SYSTEMR1_MODES* out, POSITION& pos) const = 0;
    virtual POSITION GetSplitMemberHeadPosition() const = 0;
    virtual TK_SYSTEMR1_SPLIT_MEMBER* GetNextSplitMember(TK_SYSTEMR1_SPLIT_MEMBER* out, POSITION& pos) const = 0;
    // The node angle [rad].
    virtual double GetNodeValue(UINT node) const = 0;
    virtual double GetDeterminant() const = 0;
    virtual double GetLogDeterminant() const = 0;
};

class CSystemR1 : public virtual IQSystemR1
{
public:
    CSystemR1() = default;
    CSystemR1(const CSystemR1&) = delete;
    CSystemR1& operator=(const CSystemR1&) = delete;
    virtual ~CSystemR1() = default;

    // IQSystemR1
    int GetStatus() const override { return m_status; }
    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    UINT GetNodeDof(UINT node, UINT direction) const override { return m_nodeDof(node, direction); }
    UINT GetMemberDof(UINT member, UINT k) const override { return m_memberDof(member, k); }
    UINT GetFreeDofCount() const override { return m_freeCount; }
    UINT GetRestrainedDofCount() const override { return m_restrainedCount; }
    UINT GetDofCount() const override { return m_dofCount; }
    const CSkylineMatrix* GetStiffnessMatrix() const override { return &m_kff; }
    std::uint64_t GetStiffnessMatrixBytes() const override;
    // Built from the sparse block on the first call after an assembly;
    // the analyses use GetCoupling instead.
    const CMatrix<double>* GetCouplingStiffnessMatrix() const override;
    const CMatrix<double>* GetRestrainedStiffnessMatrix() const override { return &m_krr; }
    const CMatrix<UINT>* GetMemberDofMatrix() const override { return &m_memberDof; }
    const CMatrix<UINT>* GetNodeDofMatrix() const override { return &m_nodeDof; }
    POSITION GetModeHeadPosition() const override { return m_modes.GetHeadPosition(); }
    TK_SYSTEMR1_MODES* GetNextMode(TK_SYSTEMR1_MODES* out, POSITION& pos) const override;
    POSITION GetSplitMemberHeadPosition() const override { return m_splitMembers.GetHeadPosition(); }
    TK_SYSTEMR1_SPLIT_MEMBER* GetNextSplitMember(TK_SYSTEMR1_SPLIT_MEMBER* out, POSITION& pos) const override;
    double GetNodeValue(UINT node) const override { return m_nodeAngles(node, 0); }
    double GetDeterminant() const override { return m_kff.GetDeterminant(); }
    double GetLogDeterminant() const override { return m_kff.GetLogDeterminant(); }

    // Number of distinct DOFs flagged by the last decomposition.
    UINT GetMechanismDofCount() const { return m_mechanismDofCount; }
    int GetModeCount() const { return m_modes.GetCount(); }
    int GetSplitMemberCount() const { return m_splitMembers.GetCount(); }

    // ---- written by the calculation ----
    void SetStatus(int status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    void SetFreeDofCount(UINT f) { m_freeCount = f; }
    void SetRestrainedDofCount(UINT r) { m_restrainedCount = r; }
    void SetDofCount(UINT n) { m_dofCount = n; }
    void SetNodeDof(UINT node, UINT direction, UINT dof) { m_nodeDof(node, direction) = dof; }
    void SetMemberDof(UINT member, UINT k, UINT dof) { m_memberDof(member, k) = dof; }
    void SetNodeAngle(UINT node, double angle) { m_nodeAngles(node, 0) = angle; }

    // Resized and filled in one step.
    void ResizeNodeDofMatrix(UINT nodes, UINT value);
    void ResizeNodeAngles(UINT nodes);
    void ResizeMemberDofMatrix(UINT members) { m_memberDof.Resize(members, 6); }
    void ResizeCouplingStiffness(UINT r, UINT f);
    void ResizeRestrainedStiffness(UINT r);
    // K_ff of order f with a zero diagonal; SetStiffnessProfile then takes
    // the column heights (f x 1).
    void SetStiffnessSize(UINT f) { m_kff.SetSize(f); }
    void SetStiffnessProfile(const CMatrix<UINT>& heights) { m_kff.SetProfile(heights); }
    // The profile from the couplings of the free DOFs; the factorisation
    // works in a profile-reducing order unless that is switched off.
    void SetStiffnessPattern(const std::vector<std::pair<UINT, UINT>>& couplings)
    {
        m_kff.SetPattern(couplings, m_reduceProfile);
    }
    // Whether K_ff is factorised in a profile-reducing order (the default).
    // The DOF numbers are the same either way.
    void SetProfileReduction(bool reduce) { m_reduceProfile = reduce; }
    bool GetProfileReduction() const { return m_reduceProfile; }

    // The three blocks for the assembly (calc/StiffnessAssembler).
    CSkylineMatrix& GetStiffness() { return m_kff; }
    CCouplingMatrix& GetCoupling()
    {
        DropDenseCoupling();
        return m_krf;
    }
    CMatrix<double>& GetRestrained() { return m_krr; }
    const CCouplingMatrix& GetCouplingStiffness() const override { return m_krf; }
    // Bytes the state holds for K_ff, K_rf, K_rr and the DOF tables.
    std::uint64_t GetStateBytes() const;

    void AddSplitMember(int member, int parts) { m_splitMembers.AddTail({member, parts}); }
    // Empties the mechanism list and sets the mechanism DOF count to 0.
    void ClearModes();
    void ClearSplitMembers() { m_splitMembers.RemoveAll(); }

    // Decomposes K_ff in place. When the decomposition flags any DOF, the
    // nodes holding flagged DOFs are appended to the mechanism list (a DOF
    // shared by coupled nodes counted once, at the first node that has it),
    // the mechanism DOF count is set and the status becomes 1.
    void Decompose();

private:
    void DropDenseCoupling();

    int m_status = 5;
    CVTimeStamp m_stamp;
    UINT m_freeCount = 0;
    UINT m_dofCount = 0;
    UINT m_restrainedCount = 0;
    CSkylineMatrix m_kff;
    CCouplingMatrix m_krf;
    CMatrix<double> m_krr;
    mutable std::mutex m_denseMutex;
    mutable std::unique_ptr<CMatrix<double>> m_denseKrf;
    CMatrix<UINT> m_memberDof;
    CMatrix<UINT> m_nodeDof;
    CMatrix<double> m_nodeAngles;
    CList<TK_SYSTEMR1_MODES> m_modes{10};
    CList<TK_SYSTEMR1_SPLIT_MEMBER> m_splitMembers{10};
    UINT m_mechanismDofCount = 0;
    bool m_reduceProfile = true;
};

#pragma once
// The second-order envelope of a load-case group or a superposition group,
// built from the linearised second-order results of its load cases: one
// member envelope per member (created only while the structure's
// second-order state is valid; each carries that state's axial force), one
// node and one support envelope each, the status of the last evaluation,
// the stamp of the group state and the build of the second-order state it
// belongs to.
//
// Status: 0 valid envelope, 1 a load-case group without load cases or with
// a load case whose linearised results are invalid, 2 a superposition group
// without entries or with an entry whose envelope is invalid, 3 no axial
// forces selected for the linearisation, 4 nothing carried any load.

#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"
#include "results/SPMember.h"
#include "results/SPNode.h"

class IQSystem;
class IQSystemR2;

class IQSPGroupR2
{
public:
    virtual ~IQSPGroupR2() = default;

    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    // Null where a member has no envelope; every index is checked.
    virtual IQSPMemberR2* GetSPMemberR2(int i) const = 0;
    virtual IQSPNodeR2* GetSPNodeR2(int i) const = 0;
    virtual IQSPSupportR2* GetSPSupportR2(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual int GetNodeCount() const = 0;
    virtual int GetSupportCount() const = 0;
    virtual int GetStatus() const = 0;
};

class CSPGroupR2 : public virtual IQSPGroupR2
{
public:
    CSPGroupR2() = default;
    CSPGroupR2(const CSPGroupR2&) = delete;
    CSPGroupR2& operator=(const CSPGroupR2&) = delete;
    virtual ~CSPGroupR2() { DeleteResults(); }

    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    IQSPMemberR2* GetSPMemberR2(int i) const override { return GetSPMemberObject(i); }
    IQSPNodeR2* GetSPNodeR2(int i) const override { return GetSPNodeObject(i); }
    IQSPSupportR2* GetSPSupportR2(int i) const override { return GetSPSupportObject(i); }
    int GetMemberCount() const override { return m_members.GetSize(); }
    int GetNodeCount() const override { return m_nodes.GetSize(); }
    int GetSupportCount() const override { return m_supports.GetSize(); }
    int GetStatus() const override { return m_status; }

    // Fresh zero envelopes for the structure. Member envelopes only when the
    // second-order state has status 0: n + 1 samples for an active member
    // of n parts, none for an inactive one, and the state's axial force.
    void CreateResults(IQSystem* system, const IQSystemR2& state);
    void DeleteResults();
    void SetStatus(const int& status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp* stamp) { m_stamp.Assign(*stamp); }
    void SetSystemBuild(const CVTimeStamp& build) { m_systemBuild.Assign(build); }
    const CVTimeStamp& GetSystemBuild() const { return m_systemBuild; }
    CSPMemberR2* GetSPMemberObject(int i) const;
    CSPNodeR2* GetSPNodeObject(int i) const;
    CSPSupportR2* GetSPSupportObject(int i) const;

private:
    CVTimeStamp m_stamp;
    int m_status = 0;
    CArray<CSPMemberR2*, CSPMemberR2*> m_members;
    CArray<CSPNodeR2*, CSPNodeR2*> m_nodes;
    CArray<CSPSupportR2*, CSPSupportR2*> m_supports;
    CVTimeStamp m_systemBuild;
};

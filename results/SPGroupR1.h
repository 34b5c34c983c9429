#pragma once
// The first-order envelope of a load-case group or a superposition group:
// one member envelope per member (its samples at the member's division
// points), one node and one support envelope each, the status of the last
// evaluation and the stamp of the group state it belongs to.
//
// Status: 0 valid envelope, 1 a load-case group without load cases or with
// a load case whose results are invalid, 2 a superposition group without
// entries or with an entry whose envelope is invalid, 3 nothing carried any
// load.

#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"
#include "results/SPMember.h"
#include "results/SPNode.h"

class IQSystem;

class IQSPGroupR1
{
public:
    virtual ~IQSPGroupR1() = default;

    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    // Every index is checked (invalid-argument exception).
    virtual IQSPMemberR1* GetSPMemberR1(int i) const = 0;
    virtual IQSPNodeR1* GetSPNodeR1(int i) const = 0;
    virtual IQSPSupportR1* GetSPSupportR1(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual int GetNodeCount() const = 0;
    virtual int GetSupportCount() const = 0;
    virtual int GetStatus() const = 0;
};

class CSPGroupR1 : public virtual IQSPGroupR1
{
public:
    CSPGroupR1() = default;
    CSPGroupR1(const CSPGroupR1&) = delete;
    CSPGroupR1& operator=(const CSPGroupR1&) = delete;
    virtual ~CSPGroupR1() { DeleteResults(); }

    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    IQSPMemberR1* GetSPMemberR1(int i) const override { return GetSPMemberObject(i); }
    IQSPNodeR1* GetSPNodeR1(int i) const override { return GetSPNodeObject(i); }
    IQSPSupportR1* GetSPSupportR1(int i) const override { return GetSPSupportObject(i); }
    int GetMemberCount() const override { return m_members.GetSize(); }
    int GetNodeCount() const override { return m_nodes.GetSize(); }
    int GetSupportCount() const override { return m_supports.GetSize(); }
    int GetStatus() const override { return m_status; }

    // Fresh zero envelopes for the structure: n + 1 samples for an active
    // member of n parts, none for an inactive one.
    void CreateResults(IQSystem* system);
    void DeleteResults();
    void SetStatus(const int& status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp* stamp) { m_stamp.Assign(*stamp); }
    CSPMemberR1* GetSPMemberObject(int i) const;
    CSPNodeR1* GetSPNodeObject(int i) const;
    CSPSupportR1* GetSPSupportObject(int i) const;

private:
    CVTimeStamp m_stamp;
    int m_status = 0;
    CArray<CSPMemberR1*, CSPMemberR1*> m_members;
    CArray<CSPNodeR1*, CSPNodeR1*> m_nodes;
    CArray<CSPSupportR1*, CSPSupportR1*> m_supports;
};

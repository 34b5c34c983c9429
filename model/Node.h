#pragma once
// A point of the x-z plane where members, supports, linkages, loads and
// plastic hinges attach. Owned by the structure; keeps a back pointer to it
// and notifies it when a value changes. The counters are moved by the objects
// that use the node; a node never deletes what points to it.

#include "model/IQNode.h"
#include "model/IQSystem.h"

class CSupport;

class CNode : public CSelectable, public virtual IQNode
{
public:
    CNode(IQSystem* system, int index, const CString& name, double x, double z);
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;
    virtual ~CNode() = default;

    int GetIndex() const override { return m_index; }
    const CString& GetName() const override { return m_name; }
    double GetX() const override { return m_x; }
    double GetZ() const override { return m_z; }
    bool HasSupport() const override { return m_support != nullptr; }
    bool HasLinkages() const override { return m_linkageCount > 0; }
    bool HasMembers() const override { return m_memberCount > 0; }
    bool IsLoaded() const override { return m_loadCount > 0; }
    bool HasMomentPlasticHinges() const override { return m_momentHingeCount > 0; }
    bool HasNormalForcePlasticHinges() const override { return m_normalForceHingeCount > 0; }
    UINT GetMemberCount() const override { return m_memberCount; }
    UINT GetLinkageCount() const override { return m_linkageCount; }
    IQSupport* GetSupport() const override;

    // Store and notify the structure when the value differs (a NaN always
    // counts as a change).
    void SetX(double x);
    void SetZ(double z);
    void Scale(double fx, double fz);
    // Plain stores.
    void SetName(const CString& name) { m_name = name; }
    void SetIndex(int index) { m_index = index; }

    // A node carries at most one support: attaching a second one is refused
    // with the invalid-argument exception, since the first would otherwise be
    // orphaned. Attaching the attached support again changes nothing.
    void AttachSupport(CSupport* support);
    void DetachSupport();
    CSupport* GetSupportObj() const { return m_support; }
    bool IsUsed() const;

    void AddLinkageRef() { ++m_linkageCount; }
    void RemoveLinkageRef() { --m_linkageCount; }
    void AddMemberRef() { ++m_memberCount; }
    void RemoveMemberRef() { --m_memberCount; }
    void AddLoadRef() { ++m_loadCount; }
    void RemoveLoadRef() { --m_loadCount; }
    void AddMomentHingeRef() { ++m_momentHingeCount; }
    void RemoveMomentHingeRef() { --m_momentHingeCount; }
    void AddNormalForceHingeRef() { ++m_normalForceHingeCount; }
    void RemoveNormalForceHingeRef() { --m_normalForceHingeCount; }

private:
    void NotifyModified();

    IQSystem* m_system;
    LONG m_index;
    CString m_name;
    double m_x;
    double m_z;
    CSupport* m_support = nullptr;
    DWORD m_linkageCount = 0;
    DWORD m_memberCount = 0;
    DWORD m_loadCount = 0;
    DWORD m_momentHingeCount = 0;
    DWORD m_normalForceHingeCount = 0;
};

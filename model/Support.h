#pragma once
// A support at one node with a restraint kind per degree of freedom. It
// registers itself with its node on construction and detaches on
// destruction. Owned by the structure.

#include "model/IQSupport.h"
#include "model/IQSystem.h"

class CNode;

class CSupport : public CSelectable, public virtual IQSupport
{
public:
    // Throws the invalid-argument exception for a restraint kind other than
    // 0, 1, 2, or when the node carries a support already.
    CSupport(IQSystem* system, int index, const CString& name, CNode* node,
             SupportRestraintKind restraintX, SupportRestraintKind restraintZ,
             SupportRestraintKind restraintPhiY, double springX, double springZ,
             double springPhiY, double alphaY);
    CSupport(const CSupport&) = delete;
    CSupport& operator=(const CSupport&) = delete;
    virtual ~CSupport();

    int GetIndex() const override { return m_index; }
    const CString& GetName() const override { return m_name; }
    IQNode* GetNode() const override;
    const SupportRestraintKind& GetRestraintX() const override { return m_restraintX; }
    const SupportRestraintKind& GetRestraintZ() const override { return m_restraintZ; }
    const SupportRestraintKind& GetRestraintPhiY() const override { return m_restraintPhiY; }
    double GetSpringX() const override { return m_springX; }
    double GetSpringZ() const override { return m_springZ; }
    double GetSpringPhiY() const override { return m_springPhiY; }
    double GetAlphaY() const override { return m_alphaY; }

    // Store and notify the structure when the value differs; a restraint
    // kind other than 0, 1, 2 is refused with the invalid-argument exception.
    void SetRestraintX(SupportRestraintKind kind);
    void SetRestraintZ(SupportRestraintKind kind);
    void SetRestraintPhiY(SupportRestraintKind kind);
    void SetSpringX(double value);
    void SetSpringZ(double value);
    void SetSpringPhiY(double value);
    void SetAlphaY(double value);
    // Plain stores.
    void SetName(const CString& name) { m_name = name; }
    void SetIndex(int index) { m_index = index; }

    CNode* GetNodeObj() const { return m_node; }
    void AddLoadRef() { ++m_loadCount; }
    void RemoveLoadRef() { --m_loadCount; }
    bool IsLoaded() const { return m_loadCount > 0; }
    bool IsUsed() const { return m_loadCount > 0; }

private:
    void SetKind(SupportRestraintKind& field, SupportRestraintKind kind);
    void SetValue(double& field, double value);

    IQSystem* m_system;
    LONG m_index;
    CString m_name;
    SupportRestraintKind m_restraintX;
    SupportRestraintKind m_restraintZ;
    SupportRestraintKind m_restraintPhiY;
    double m_springX;
    double m_springZ;
    double m_springPhiY;
    double m_alphaY;
    CNode* m_node;
    DWORD m_loadCount = 0;
};

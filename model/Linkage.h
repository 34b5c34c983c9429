#pragma once
// A coupling between two nodes (normally coincident) with a coupling kind per
// degree of freedom; a hinge of the structure is a linkage. It counts itself
// on both nodes while it exists. Owned by the structure; has no name.

#include "model/IQLinkage.h"
#include "model/IQSystem.h"

class CNode;

class CLinkage : public IQLinkage, public CSelectable
{
public:
    // Throws the invalid-argument exception for a coupling kind other than
    // 0, 1, 2.
    CLinkage(IQSystem* system, int index, CNode* node0, CNode* node1,
             SupportRestraintKind couplingX, SupportRestraintKind couplingZ,
             SupportRestraintKind couplingPhiY, double springX, double springZ,
             double springPhiY, double alphaY);
    CLinkage(const CLinkage&) = delete;
    CLinkage& operator=(const CLinkage&) = delete;
    virtual ~CLinkage();

    int GetIndex() const override { return m_index; }
    IQNode* GetNode0() const override;
    IQNode* GetNode1() const override;
    const SupportRestraintKind& GetRestraintX() const override { return m_couplingX; }
    const SupportRestraintKind& GetRestraintZ() const override { return m_couplingZ; }
    const SupportRestraintKind& GetRestraintPhiY() const override { return m_couplingPhiY; }
    double GetSpringX() const override { return m_springX; }
    double GetSpringZ() const override { return m_springZ; }
    double GetSpringPhiY() const override { return m_springPhiY; }
    double GetAlphaY() const override { return m_alphaY; }
    bool IsLoaded() const override { return m_loadCount > 0; }

    // Store and notify the structure when the value differs.
    void SetRestraintX(SupportRestraintKind kind);
    void SetRestraintZ(SupportRestraintKind kind);
    void SetRestraintPhiY(SupportRestraintKind kind);
    void SetSpringX(double value);
    void SetSpringZ(double value);
    void SetSpringPhiY(double value);
    void SetAlphaY(double value);
    void SetIndex(int index) { m_index = index; }

    CNode* GetNode0Obj() const { return m_node0; }
    CNode* GetNode1Obj() const { return m_node1; }
    void AddLoadRef() { ++m_loadCount; }
    void RemoveLoadRef() { --m_loadCount; }

private:
    void SetKind(SupportRestraintKind& field, SupportRestraintKind kind);
    void SetValue(double& field, double value);

    IQSystem* m_system;
    LONG m_index;
    SupportRestraintKind m_couplingX;
    SupportRestraintKind m_couplingZ;
    SupportRestraintKind m_couplingPhiY;
    double m_springX;
    double m_springZ;
    double m_springPhiY;
    CNode* m_node0;
    CNode* m_node1;
    double m_alphaY;
    DWORD m_loadCount = 0;
};

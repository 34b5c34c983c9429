#pragma once
// Entry of a superposition group naming another superposition group. The
// entry registers its owner at the referenced group for as long as it lives.

#include "loads/GroupEntryLink.h"
#include "loads/IQSPGEntry.h"

class CSPGroup;

class CSPGEntry : public virtual IQSPGEntry
{
public:
    CSPGEntry(CSPGroup* owner, double factor, CSPGroup* group);
    CSPGEntry(const CSPGEntry&) = delete;
    CSPGEntry& operator=(const CSPGEntry&) = delete;
    virtual ~CSPGEntry();

    double GetFactor() const override { return m_factor; }
    IQSPGroup* GetSPGroup() const override;

    void SetFactor(double v);
    // Refuses (invalid-argument exception, nothing changed) a group from
    // which the owner can be reached: the nesting must stay free of cycles.
    void SetSPGroup(CSPGroup* group);
    CSPGroup* GetSPGroupPtr() const { return m_link.GetGroup(); }
    CSPGroup* GetOwner() const { return m_link.GetOwner(); }

private:
    double m_factor;
    CGroupEntryLink<CSPGroup> m_link;
};

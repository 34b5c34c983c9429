/*
 * Implements the load-case group. It owns its load cases and deletes them when they are removed
 * and when the group is destroyed. Every setter except SetName ends in SetModified, which fans
 * each change out to the per-member design input and to every superposition group that registered
 * an entry naming this group. The result getters pass the group's stamp and the system's analyses
 * to shared refresh helpers; with no system those analyses are null.
 */
#include "loads/LCGroup.h"

#include "loads/IQLoadCaseAnalyses.h"
#include "loads/LoadCase.h"
#include "loads/ResultRefresh.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/IQMember.h"

CLCGroup::CLCGroup(CSystem* system, const CString& name, const int& type, const int& rule,
                   const int& kled, double psi0, double psi1, double psi2)
    : m_name(name), m_system(system), m_type(type), m_rule(rule), m_kled(kled), m_psi0(psi0),
      m_psi1(psi1), m_psi2(psi2)
{
    // The design input is sized to the system's member count, or zero without a system.
    // NotifyMemberAdded and NotifyMemberRemoved keep it in step afterwards.
    m_designProps.Init(system ? static_cast<int>(system->GetMemberCount()) : 0);
}

CLCGroup::~CLCGroup()
{
    // Ownership: each load case added through AddLoadCase is deleted here, so no caller may keep
    // or delete one itself.
    for (int i = 0; i < m_loadCases.GetSize(); ++i)
        delete m_loadCases[i];
    m_loadCases.RemoveAll();
    m_designProps.RemoveAll();
}

IQLoadCase* CLCGroup::GetLoadCase(int i) const
{
    CLoadCase* loadCase = m_loadCases[i];
    return loadCase;
}

IQSystem* CLCGroup::GetSystem() const
{
    return m_system;
}

IQSPGroupR1* CLCGroup::GetR1()
{
    RefreshGroupR1(m_r1, m_stamp, m_system ? m_system->GetAnalyses() : nullptr, 1,
                   [this](IQLoadCaseAnalyses& analyses) { analyses.RunLCGroup1(*this, m_r1); });
    return &m_r1;
}

IQSPGroupR2* CLCGroup::GetR2()
{
    RefreshGroupR2(m_r2, m_stamp, m_system ? m_system->GetSystemR2() : nullptr,
                   m_system ? m_system->GetAnalyses() : nullptr, 1,
                   [this](IQLoadCaseAnalyses& analyses) { return analyses.RunLCGroup2(*this, m_r2); });
    return &m_r2;
}

IQGeneralDesignR1* CLCGroup::GetGeneralDesignR1()
{
    RefreshGeneralDesign(*this, m_system ? m_system->GetAnalyses() : nullptr, m_stamp, m_generalDesign);
    return &m_generalDesign;
}

void CLCGroup::CopyDesignMProps(CLCGroup& target) const
{
    m_designProps.CopyTo(target.m_designProps);
}

void CLCGroup::AddLoadCase(CLoadCase* loadCase)
{
    m_loadCases.Add(loadCase);
    SetModified();
}

void CLCGroup::RemoveLoadCase(int i)
{
    // The pointer is read before RemoveAt shifts the later load cases down one place; only then is
    // it deleted. The index is not checked here.
    CLoadCase* loadCase = m_loadCases[i];
    m_loadCases.RemoveAt(i);
    delete loadCase;
    SetModified();
}

void CLCGroup::SetType(const int& type)
{
    m_type = type;
    // The groups that name this one keep their contains flags until their
    // next entry operation, which then reads the new kind.
    m_referencing.ForEachOwner([](CSPGroup* group) { group->InvalidateTypeFlags(); });
    SetModified();
}

void CLCGroup::SetSuperpositionRule(const int& rule)
{
    m_rule = rule;
    SetModified();
}

void CLCGroup::SetKLED(const int& kled)
{
    m_kled = kled;
    SetModified();
}

void CLCGroup::SetPsi0(double v)
{
    m_psi0 = v;
    SetModified();
}

void CLCGroup::SetPsi1(double v)
{
    m_psi1 = v;
    SetModified();
}

void CLCGroup::SetPsi2(double v)
{
    m_psi2 = v;
    SetModified();
}

void CLCGroup::SetModified()
{
    // Renewing the stamp is what makes the results kept against it (m_r1, m_r2, the general
    // design) count as outdated on their next request.
    m_stamp.Touch();
    m_designProps.SetModifiedAll();
    // Each registered entry link counts once, so a superposition group naming this group through
    // two entries is told twice.
    m_referencing.ForEachOwner([](CSPGroup* group) { group->SetModified(); });
}

void CLCGroup::NotifyMemberAdded(const IQMember* member)
{
    // The design input is kept by member index, so it must follow the system's own index order.
    m_designProps.NotifyAdded(member->GetIndex());
}

void CLCGroup::NotifyMemberRemoved(const IQMember* member)
{
    m_designProps.NotifyRemoved(member->GetIndex());
}

void CLCGroup::SetFromMemberSwitches(int i, const SFromMemberSwitches& switches)
{
    m_designProps.SetFromMemberSwitches(i, switches);
}

#pragma once
// The per-member design input of every design standard, as a load case, a
// load-case group and a superposition group each hold it: one array per
// standard, all kept the same length as the structure's member list.

#include "loads/MemberPropArray.h"
#include "model/Din18800MProp.h"
#include "model/EC3MProp.h"
#include "model/EC5MProp.h"
#include "model/FromMemberSwitches.h"
#include "model/OENB4100MProp.h"

class CMemberDesignProps
{
public:
    CMemberDesignProps() = default;
    CMemberDesignProps(const CMemberDesignProps&) = delete;
    CMemberDesignProps& operator=(const CMemberDesignProps&) = delete;

    // Sizes every array to `count` members without input.
    void Init(int count)
    {
        m_din18800.Init(count);
        m_ec3.Init(count);
        m_ec5.Init(count);
        m_oenb4100.Init(count);
    }

    void RemoveAll()
    {
        m_din18800.RemoveAll();
        m_ec3.RemoveAll();
        m_ec5.RemoveAll();
        m_oenb4100.RemoveAll();
    }

    // Deep copy, standard by standard; the target arrays must be at least as
    // long.
    void CopyTo(CMemberDesignProps& target) const
    {
        m_din18800.CopyTo(target.m_din18800);
        m_ec3.CopyTo(target.m_ec3);
        m_ec5.CopyTo(target.m_ec5);
        m_oenb4100.CopyTo(target.m_oenb4100);
    }

    // The owner changed: every present input re-derives its automatic values.
    void SetModifiedAll()
    {
        m_din18800.SetModifiedAll();
        m_ec3.SetModifiedAll();
        m_ec5.SetModifiedAll();
        m_oenb4100.SetModifiedAll();
    }

    void NotifyAdded(int memberIndex)
    {
        m_din18800.NotifyAdded(memberIndex);
        m_ec3.NotifyAdded(memberIndex);
        m_ec5.NotifyAdded(memberIndex);
        m_oenb4100.NotifyAdded(memberIndex);
    }

    void NotifyRemoved(int memberIndex)
    {
        m_din18800.NotifyRemoved(memberIndex);
        m_ec3.NotifyRemoved(memberIndex);
        m_ec5.NotifyRemoved(memberIndex);
        m_oenb4100.NotifyRemoved(memberIndex);
    }

    // Passes the switches to the present input of member i: the steel
    // standards take the steel switches, the timber standards the timber
    // ones; a switch that is off changes nothing.
    void SetFromMemberSwitches(int i, const SFromMemberSwitches& s)
    {
        if (CDin18800MProp* din = m_din18800.Get(i))
            din->SetFromMemberFlags(s.steelBuckling, s.steelServiceability, s.steelLoadPoint, s.steelGammaM);
        if (CEC3MProp* ec3 = m_ec3.Get(i))
            ec3->SetFromMemberFlags(s.steelBuckling, s.steelServiceability, s.steelLoadPoint, s.steelGammaM);
        if (CEC5MProp* ec5 = m_ec5.Get(i))
            ec5->SetFromMemberFlags(s.timberBuckling, s.timberServiceability, s.timberRestraints);
        if (COENB4100MProp* oenb4100 = m_oenb4100.Get(i))
            oenb4100->SetFromMemberFlags(s.timberBuckling, s.timberServiceability, s.timberRestraints);
    }

    CMemberPropArray<CDin18800MProp>& Din18800() { return m_din18800; }
    const CMemberPropArray<CDin18800MProp>& Din18800() const { return m_din18800; }
    CMemberPropArray<CEC3MProp>& EC3() { return m_ec3; }
    const CMemberPropArray<CEC3MProp>& EC3() const { return m_ec3; }
    CMemberPropArray<CEC5MProp>& EC5() { return m_ec5; }
    const CMemberPropArray<CEC5MProp>& EC5() const { return m_ec5; }
    CMemberPropArray<COENB4100MProp>& OENB4100() { return m_oenb4100; }
    const CMemberPropArray<COENB4100MProp>& OENB4100() const { return m_oenb4100; }

private:
    CMemberPropArray<CDin18800MProp> m_din18800;
    CMemberPropArray<CEC3MProp> m_ec3;
    CMemberPropArray<CEC5MProp> m_ec5;
    CMemberPropArray<COENB4100MProp> m_oenb4100;
};

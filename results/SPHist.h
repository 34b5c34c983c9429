#pragma once
// Which combination produced an extreme of an envelope sample: the load
// cases (with the factor they entered with) and, for a superposition group,
// the entries whose envelopes it took over.

#include "platform/core/Collections.h"
#include "platform/core/Types.h"

class IQLCGroup;
class IQSPGroup;

// One load case of a combination: its group, its index in that group and the
// factor it entered with.
struct SPCOUPLE
{
    IQLCGroup* group = nullptr;
    LONG loadCase = 0;
    double factor = 0.0;
};

// One entry of a superposition group: the group and the entry's index in its
// list of load-case-group entries (kind 1) or superposition-group entries
// (kind 2).
struct GRNR_ENTRYNR
{
    IQSPGroup* group = nullptr;
    LONG entry = 0;
};

class CSPHist
{
public:
    CSPHist() = default;
    virtual ~CSPHist() = default;

    void Clear()
    {
        m_lcgEntries.RemoveAll();
        m_spgEntries.RemoveAll();
        m_couples.RemoveAll();
    }
    void AddLCGEntry(const GRNR_ENTRYNR& entry) { m_lcgEntries.AddTail(entry); }
    void AddSPGEntry(const GRNR_ENTRYNR& entry) { m_spgEntries.AddTail(entry); }
    void AddCouple(const SPCOUPLE& couple) { m_couples.AddTail(couple); }

    const CList<GRNR_ENTRYNR>& GetLCGEntries() const { return m_lcgEntries; }
    const CList<GRNR_ENTRYNR>& GetSPGEntries() const { return m_spgEntries; }
    CList<SPCOUPLE>& GetCouples() { return m_couples; }
    const CList<SPCOUPLE>& GetCouples() const { return m_couples; }

private:
    CList<GRNR_ENTRYNR> m_lcgEntries{10};
    CList<GRNR_ENTRYNR> m_spgEntries{10};
    CList<SPCOUPLE> m_couples{10};
};

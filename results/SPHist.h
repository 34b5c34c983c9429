#pragma once
// Which combination produced an extreme of an envelope sample: the load
// cases (with the factor they entered with) and, for a superposition group,
// the entries whose envelopes it took over.

#include "platform/core/Collections.h"
#include "platform/core/Types.h"

#include <memory>

class IQLCGroup;
class IQSPGroup;

// A load-case group as an envelope history names it. The group keeps a
// CLCGroupAnchor and hands out references from it (IQLCGroup::GetRef); the
// references lapse when the group is destroyed, so a history or a list of
// couples kept beyond its group reads a null group instead of a dangling
// pointer.
class CLCGroupRef
{
public:
    CLCGroupRef() = default;

    // The group, or null once it has been destroyed (or for an empty
    // reference).
    IQLCGroup* Get() const
    {
        const std::shared_ptr<IQLCGroup* const> cell = m_cell.lock();
        return cell ? *cell : nullptr;
    }
    bool operator==(const CLCGroupRef& other) const
    {
        return !m_cell.owner_before(other.m_cell) && !other.m_cell.owner_before(m_cell);
    }

private:
    friend class CLCGroupAnchor;
    explicit CLCGroupRef(std::weak_ptr<IQLCGroup* const> cell) : m_cell(std::move(cell)) {}

    std::weak_ptr<IQLCGroup* const> m_cell;
};

// The group's side of CLCGroupRef: lives exactly as long as the group.
class CLCGroupAnchor
{
public:
    explicit CLCGroupAnchor(IQLCGroup* group) : m_cell(std::make_shared<IQLCGroup* const>(group)) {}
    CLCGroupAnchor(const CLCGroupAnchor&) = delete;
    CLCGroupAnchor& operator=(const CLCGroupAnchor&) = delete;

    CLCGroupRef GetRef() const { return CLCGroupRef(m_cell); }

private:
    std::shared_ptr<IQLCGroup* const> m_cell;
};

// One load case of a combination: its group, its index in that group and the
// factor it entered with, negative where the negated values of an
// alternating load case made the extreme.
struct SPCOUPLE
{
    CLCGroupRef group;
    LONG loadCase = 0;
    double factor = 0.0;
};

// One entry of a superposition group: the group (the one whose envelope
// holds the record), the entry's index in its list of load-case-group
// entries (kind 1) or superposition-group entries (kind 2), and the factor
// the entry's envelope was taken with for this extreme: for a
// load-case-group entry its unfavourable or its favourable factor, whichever
// was applied.
struct GRNR_ENTRYNR
{
    IQSPGroup* group = nullptr;
    LONG entry = 0;
    double factor = 1.0;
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

#pragma once
// The concrete design result sets of the owners: one member result per
// member for a load case, a top-governing and a bottom-governing one per
// member for a group. A set is valid for the owner's stamp it carries; its
// member results are created on first request and owned by the set.

#include <memory>
#include <vector>

#include "design/oenb4700/OENB4200MR1.h"
#include "platform/core/Exception.h"

template <class Interface, class MemberResult> class COENB4200SetT : public Interface
{
public:
    int GetHeaderWord() const override { return 0; }
    int GetSize() const override { return static_cast<int>(m_results.size()); }

    void RemoveAll() { m_results.clear(); }
    void SetSize(unsigned n)
    {
        m_results.clear();
        m_results.resize(n);
    }
    // Slot i, created when empty; i outside the set raises the
    // invalid-argument exception.
    MemberResult* GetMemberResult(int i)
    {
        if (i < 0 || i >= GetSize())
            AfxThrowInvalidArgException();
        auto& slot = m_results[static_cast<size_t>(i)];
        if (!slot)
            slot = std::make_unique<MemberResult>();
        return slot.get();
    }
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    CVTimeStamp m_stamp;
    std::vector<std::unique_ptr<MemberResult>> m_results;
};

template <class Interface, class MemberResult> class COENB4200SPSetT : public Interface
{
public:
    int GetHeaderWord() const override { return 0; }
    int GetSize() const override { return m_top.GetSize(); }

    void RemoveAll()
    {
        m_top.RemoveAll();
        m_bottom.RemoveAll();
    }
    void SetSize(unsigned n)
    {
        m_top.SetSize(n);
        m_bottom.SetSize(n);
    }
    MemberResult* GetMemberResultTop(int i) { return m_top.GetMemberResult(i); }
    MemberResult* GetMemberResultBottom(int i) { return m_bottom.GetMemberResult(i); }
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    struct SNoInterface
    {
        virtual ~SNoInterface() = default;
        virtual int GetHeaderWord() const = 0;
        virtual int GetSize() const = 0;
    };
    CVTimeStamp m_stamp;
    COENB4200SetT<SNoInterface, MemberResult> m_top;
    COENB4200SetT<SNoInterface, MemberResult> m_bottom;
};

using COENB4200R1 = COENB4200SetT<IQOENB4200R1, COENB4200MR1>;
using COENB4200R2 = COENB4200SetT<IQOENB4200R2, COENB4200MR2>;
using COENB4200SPR1 = COENB4200SPSetT<IQOENB4200SPR1, COENB4200MR1>;
using COENB4200SPR2 = COENB4200SPSetT<IQOENB4200SPR2, COENB4200MR2>;

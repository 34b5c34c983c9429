#pragma once
// What every page of a design sheet works on: one member and exactly one
// owner of its design (a load case, a load-case group or a superposition
// group) in the live structure. The pages keep no copy of any value; they
// ask the owner each time, which designs the member again when its stored
// result is outdated. A standard's binding adds its design input and result
// (SDesignBindingOf), asked of the owner through Ask.

#include "platform/core/String.h"

class CLCGroup;
class CLoadCase;
class CMember;
class CSPGroup;
class CSystem;
class IQMemberR1;
class IQSPMemberR1;

struct SDesignBinding
{
    CLoadCase* loadCase = nullptr;
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
    CSystem* system = nullptr;
    int member = -1;

    bool IsBound() const { return system != nullptr && member >= 0; }
    bool IsLoadCase() const { return loadCase != nullptr; }
    // Status of the owner's first-order results (a load case asked with the
    // factor 1.0, groups their envelope); -1 when nothing is bound.
    int ResultStatus() const;
    CMember* Member() const;
    // The member's first-order result (load case) or envelope result
    // (groups); the other one null. Null too when the owner's results hold
    // no entry for the member.
    IQMemberR1* MemberR1() const;
    IQSPMemberR1* SPMemberR1() const;
    // True when the owner holds the member result the design needs (the
    // first-order one of a load case, the envelope of a group).
    bool HasMemberResult() const;
    CString OwnerName() const;

    // `ask` called with the owner (CLoadCase*, CLCGroup* or CSPGroup*);
    // R{} when nothing is bound. Used where the owner types are complete.
    template <class R, class Ask>
    R AskOwner(Ask ask) const
    {
        if (loadCase)
            return ask(loadCase);
        if (lcGroup)
            return ask(lcGroup);
        if (spGroup)
            return ask(spGroup);
        return R{};
    }

protected:
    static SDesignBinding OfLoadCase(CLoadCase* loadCase, int member);
    static SDesignBinding OfLoadCaseGroup(CLCGroup* group, int member);
    static SDesignBinding OfSPGroup(CSPGroup* group, int member);
};

// A standard's binding `Binding` (which derives from SDesignBindingOf<Binding>)
// made for each kind of owner.
template <class Binding>
struct SDesignBindingOf : SDesignBinding
{
    static Binding ForLoadCase(CLoadCase* loadCase, int member) { return Made(OfLoadCase(loadCase, member)); }
    static Binding ForLoadCaseGroup(CLCGroup* group, int member) { return Made(OfLoadCaseGroup(group, member)); }
    static Binding ForSPGroup(CSPGroup* group, int member) { return Made(OfSPGroup(group, member)); }

private:
    static Binding Made(const SDesignBinding& bound)
    {
        Binding b;
        static_cast<SDesignBinding&>(b) = bound;
        return b;
    }
};

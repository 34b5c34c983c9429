#pragma once
// What every page of a design sheet works on: one member and exactly one
// owner of its design (a load case, a load-case group or a superposition
// group) in the live structure. A standard's binding adds the member's
// input and result, which it asks the owner for each time, so that the
// owner completes the input and designs the member again when what it holds
// is outdated.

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

    static SDesignBinding ForLoadCase(CLoadCase* loadCase, int member);
    static SDesignBinding ForLoadCaseGroup(CLCGroup* group, int member);
    static SDesignBinding ForSPGroup(CSPGroup* group, int member);

    bool IsBound() const { return system != nullptr && member >= 0; }
    bool IsLoadCase() const { return loadCase != nullptr; }
    // Status of the owner's first-order results (a load case asked with the
    // factor 1.0, groups their envelope); -1 when nothing is bound.
    int ResultStatus() const;
    CMember* Member() const;
    // The member's first-order result (load case) or envelope result
    // (groups); the other one null.
    IQMemberR1* MemberR1() const;
    IQSPMemberR1* SPMemberR1() const;
    // True when the owner holds the member's result the design needs.
    bool HasMemberResult() const;
    CString OwnerName() const;
};

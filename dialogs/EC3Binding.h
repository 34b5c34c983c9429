#pragma once
// What every page of the Eurocode 3 design sheet works on: one member and
// exactly one owner of its design (a load case, a load-case group or a
// superposition group) in the live structure. The pages keep no copy of any
// value; they ask the owner each time, which completes the input and designs
// the member again when what it holds is outdated.

#include "platform/core/String.h"

class CEC3MProp;
class CLCGroup;
class CLoadCase;
class CMember;
class CSPGroup;
class CSystem;
class IQEC3MR1;
class IQMemberR1;
class IQSPMemberR1;

struct SEC3Binding
{
    CLoadCase* loadCase = nullptr;
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
    CSystem* system = nullptr;
    int member = -1;

    static SEC3Binding ForLoadCase(CLoadCase* loadCase, int member);
    static SEC3Binding ForLoadCaseGroup(CLCGroup* group, int member);
    static SEC3Binding ForSPGroup(CSPGroup* group, int member);

    bool IsBound() const { return system != nullptr && member >= 0; }
    bool IsLoadCase() const { return loadCase != nullptr; }
    // Status of the owner's first-order results (a load case asked with the
    // factor 1.0); -1 when nothing is bound.
    int ResultStatus() const;
    CMember* Member() const;
    // The member's first-order result (load case) or envelope result
    // (groups); the other one null.
    IQMemberR1* MemberR1() const;
    IQSPMemberR1* SPMemberR1() const;
    // The member's design input, created with defaults and completed when
    // missing or outdated.
    CEC3MProp* Input() const;
    // The same input as it stands, not completed (null before Input made
    // it): for a change of several values, of which the first would
    // otherwise let the completion overwrite the others.
    CEC3MProp* StoredInput() const;
    // The member's design result, designed when outdated; null when nothing
    // is bound or no design is registered.
    IQEC3MR1* Result() const;
    CString OwnerName() const;
};

#pragma once
// What every page of the ÖNORM B 4100 design sheet works on: one member and
// exactly one owner of its design (a load case, a load-case group or a
// superposition group) in the live structure. The pages keep no copy of any
// value; they ask the owner each time, which designs the member again when
// its stored result is outdated.

#include "platform/core/String.h"

class COENB4100MProp;
class CLCGroup;
class CLoadCase;
class CMember;
class CSPGroup;
class CSystem;
class IQOENB4100MR1;
class IQMemberR1;
class IQSPMemberR1;

struct SOENB4100Binding
{
    CLoadCase* loadCase = nullptr;
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
    CSystem* system = nullptr;
    int member = -1;

    static SOENB4100Binding ForLoadCase(CLoadCase* loadCase, int member);
    static SOENB4100Binding ForLoadCaseGroup(CLCGroup* group, int member);
    static SOENB4100Binding ForSPGroup(CSPGroup* group, int member);

    bool IsBound() const { return system != nullptr && member >= 0; }
    bool IsLoadCase() const { return loadCase != nullptr; }
    // Status of the owner's first-order results (a load case asked with the
    // factor 1.0, groups their envelope); -1 when nothing is bound.
    int ResultStatus() const;
    CMember* Member() const;
    IQMemberR1* MemberR1() const;
    IQSPMemberR1* SPMemberR1() const;
    // The member's design input, created and refreshed from the member when
    // missing or outdated.
    COENB4100MProp* Input() const;
    // The member's design result, designed when outdated.
    const IQOENB4100MR1* Result() const;
    CString OwnerName() const;
};

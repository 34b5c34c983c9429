#pragma once
// What both pages of the concrete (ÖNORM B 4700) design sheet work on: one
// member and exactly one owner of its design (a load case, a load-case group
// or a superposition group) in the live structure. The pages keep no copy of
// a result; they ask the owner each time, which designs the member again
// when its stored result is outdated. The design input belongs to the member
// itself, so every owner designs from the same input.
//
// The protocols the pages show are written through the two functions at the
// end, the one place where the sheet meets the protocol writers
// (design/oenb4700/OENB4200Protocol.h, OENB4200Protocol2.h).

#include "dialogs/DesignBinding.h"

class COENB4200MProp;
class IQMemberR2;
class IQOENB4200MR1;
class IQOENB4200MR2;
class IQRtfSink;
class IQSPMemberR2;

// ResultStatus is the status of the owner's first-order results.
struct SOENB4200Binding : SDesignBindingOf<SOENB4200Binding>
{
    // Status of the owner's second-order results, a load case asked with
    // the factor 1.0; -1 when nothing is bound or the owner has no such
    // results.
    int SecondOrderStatus() const;
    // The member's second-order result (load case) or envelope (groups),
    // the other one null; null while those are not valid.
    IQMemberR2* MemberR2() const;
    IQSPMemberR2* SPMemberR2() const;
    // The member's own design input.
    COENB4200MProp* Input() const;
    // The design results, designed when outdated: a load case's result, or a
    // group's top-governing one (`bottom` false) and bottom-governing one.
    IQOENB4200MR1* ResultR1(bool bottom = false) const;
    IQOENB4200MR2* ResultR2(bool bottom = false) const;
};

// The short protocol of the bound member in theory order `order` (1 second
// order, anything else first order). In second order without valid
// second-order results it is written from the design result alone.
void WriteOENB4200ShortProtocol(const SOENB4200Binding& binding, int order, IQRtfSink& sink);
// The long protocol; false (nothing written) in second order without valid
// second-order results.
bool WriteOENB4200LongProtocol(const SOENB4200Binding& binding, int order, IQRtfSink& sink);

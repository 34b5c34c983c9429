#pragma once
// The design runs of one reinforced-concrete member: for a load case (one
// member result) and for a load-case or superposition group (a top-governing
// and a bottom-governing result on the envelope), first order
// (CCalcOENB4200) and second order (CCalcOENB4200R2). The owner of the
// result set builds the object on the stack when a result is stale; the
// constructor runs the whole design and leaves a status in the result(s).
//
// A run: designability check (with the design input's values), forces
// that are finite numbers, preparation and section model, then per sample
// point the longitudinal and the shear design, then the buckling designs
// (about y and z in first order, about z in second order) and the finishing
// steps (CCalcOENB4200Steps). A run whose values overflow keeps none of them
// and ends in the status for invalid input.

#include "design/oenb4700/OENB4200Engine.h"

class IQSystem;
class IQMember;
class IQMemberR1;
class IQMemberR2;
class IQSPMemberR1;
class IQSPMemberR2;
class IQOENB4200MProp;
class COENB4200MR1;
class COENB4200MR2;

class CCalcOENB4200 : public COENB4200Engine
{
public:
    // Load case; the structure is not used.
    CCalcOENB4200(IQSystem* system, IQMember* member, IQMemberR1* forces, COENB4200MR1* result,
                  const IQOENB4200MProp* input);
    // Group: designs top- and bottom-governing results on the envelope.
    CCalcOENB4200(IQSystem* system, IQMember* member, IQSPMemberR1* envelope, COENB4200MR1* top,
                  COENB4200MR1* bottom, const IQOENB4200MProp* input);

    // False with the failure's status set in the result.
    bool IsDesignable(const IQMember& member, COENB4200MR1& result);

private:
    void Prepare(const IQMember& member, COENB4200MR1& result);
    void DesignLoadCase(const IQMember& member, IQMemberR1& forces, COENB4200MR1& result);
    void DesignGroup(const IQMember& member, IQSPMemberR1& envelope, COENB4200MR1& top, COENB4200MR1& bottom);
    double StartSection();
};

class CCalcOENB4200R2 : public COENB4200Engine
{
public:
    CCalcOENB4200R2(IQSystem* system, IQMember* member, IQMemberR2* forces, COENB4200MR2* result,
                    const IQOENB4200MProp* input);
    CCalcOENB4200R2(IQSystem* system, IQMember* member, IQSPMemberR2* envelope, COENB4200MR2* top,
                    COENB4200MR2* bottom, const IQOENB4200MProp* input);

    bool IsDesignable(const IQMember& member, COENB4200MR2& result);

private:
    void Prepare(const IQMember& member, COENB4200MR2& result);
    void DesignLoadCase(const IQMember& member, IQMemberR2& forces, COENB4200MR2& result);
    void DesignGroup(const IQMember& member, IQSPMemberR2& envelope, COENB4200MR2& top, COENB4200MR2& bottom);
    double StartSection();
};

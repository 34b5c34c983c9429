#pragma once
// The Eurocode 3 member design as the load cases and groups reach it. The
// design lives above the loads (design/ec3); it implements this interface
// and registers one instance at start-up with SetEC3Design (the program and
// every test binary that asks an owner for a design do so before they build
// a structure). Without a registered design the owners hand out their design
// input uncompleted and no design results.
//
// Each owner keeps its design results in a store whose type only the design
// knows; the store is created on the first request and lives as long as the
// owner.

#include <memory>

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class CEC3MProp;
class IQEC3MR1;

class CEC3ResultStore
{
public:
    virtual ~CEC3ResultStore() = default;
};

class IQEC3Design
{
public:
    virtual ~IQEC3Design() = default;

    // Completes member i's input from the owner's first-order results (load
    // case) or envelope (groups) when it asks for completion and is older
    // than those results.
    virtual void CompleteInput(IQLoadCase& owner, CEC3MProp& input, int i) = 0;
    virtual void CompleteInput(IQLCGroup& owner, CEC3MProp& input, int i) = 0;
    virtual void CompleteInput(IQSPGroup& owner, CEC3MProp& input, int i) = 0;
    // Member i's design result, designed anew when it or its input is older
    // than the owner; reused while both carry the owner's stamp.
    virtual IQEC3MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC3ResultStore>& store, int i) = 0;
    virtual IQEC3MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i) = 0;
    virtual IQEC3MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i) = 0;
};

// The registered design (not owned), or null before registration.
IQEC3Design* GetEC3Design();
void SetEC3Design(IQEC3Design* design);

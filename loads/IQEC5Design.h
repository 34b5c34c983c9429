#pragma once
// The Eurocode 5 member design as the load cases and groups reach it. The
// design lives above the loads (design/ec5); it implements this interface
// and registers one instance at start-up with SetEC5Design (the program and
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
class CEC5MProp;
class IQEC5MR1;

class CEC5ResultStore
{
public:
    virtual ~CEC5ResultStore() = default;
};

class IQEC5Design
{
public:
    virtual ~IQEC5Design() = default;

    // Completes member i's input from the member, its section and material
    // whenever the input's stamp differs from that of the owner's first-order
    // results (load case) or envelope (groups), whatever their status.
    virtual void CompleteInput(IQLoadCase& owner, CEC5MProp& input, int i) = 0;
    virtual void CompleteInput(IQLCGroup& owner, CEC5MProp& input, int i) = 0;
    virtual void CompleteInput(IQSPGroup& owner, CEC5MProp& input, int i) = 0;
    // Member i's design result, designed anew when it or its input is older
    // than the owner; reused while both carry the owner's stamp.
    virtual IQEC5MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC5ResultStore>& store, int i) = 0;
    virtual IQEC5MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i) = 0;
    virtual IQEC5MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i) = 0;
};

// The registered design (not owned), or null before registration.
IQEC5Design* GetEC5Design();
void SetEC5Design(IQEC5Design* design);

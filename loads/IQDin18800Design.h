#pragma once
// The DIN 18800 / ÖNORM B 4300 member design as the load cases and groups
// reach it. The design lives above the loads (design/din18800); it
// implements this interface and registers one instance at start-up with
// SetDin18800Design (the program and every test binary that asks an owner
// for a design do so before they build a structure). Without a registered
// design the owners hand out their design input uncompleted and no design
// results.
//
// Each owner keeps its design results in a store whose type only the design
// knows; the store is created on the first request and lives as long as the
// owner.

#include <memory>

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class CDin18800MProp;
class IQDin18800MR1;

class CDin18800ResultStore
{
public:
    virtual ~CDin18800ResultStore() = default;
};

class IQDin18800Design
{
public:
    virtual ~IQDin18800Design() = default;

    // Completes member i's input from the owner's first-order results when
    // it asks for completion and is older than those results.
    virtual void CompleteInput(IQLoadCase& owner, CDin18800MProp& input, int i) = 0;
    virtual void CompleteInput(IQLCGroup& owner, CDin18800MProp& input, int i) = 0;
    virtual void CompleteInput(IQSPGroup& owner, CDin18800MProp& input, int i) = 0;
    // Member i's design result, designed anew when it is older than the owner.
    virtual IQDin18800MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                           int i) = 0;
    virtual IQDin18800MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                           int i) = 0;
    virtual IQDin18800MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                           int i) = 0;
};

// The registered design (not owned), or null before registration.
IQDin18800Design* GetDin18800Design();
void SetDin18800Design(IQDin18800Design* design);

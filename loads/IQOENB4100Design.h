#pragma once
// The ÖNORM B 4100 timber member design as the load cases and groups reach
// it. The design lives above the loads (design/oenb4100); it implements this
// interface and registers one instance at start-up with SetOENB4100Design
// (the program and every test binary that asks an owner for a timber design
// do so before they build a structure). Without a registered design the
// owners hand out their design input without refreshing it from the member
// and no design results.
//
// Each owner keeps its design results in a store whose type only the design
// knows; the store is created on the first request and lives as long as the
// owner.

#include <memory>

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class COENB4100MProp;
class IQOENB4100MR1;

class COENB4100ResultStore
{
public:
    virtual ~COENB4100ResultStore() = default;
};

class IQOENB4100Design
{
public:
    virtual ~IQOENB4100Design() = default;

    // Refreshes member i's input from the member's general design data when
    // one of its from-member flags is set and it is older than the owner's
    // first-order (load case) or envelope (groups) results.
    virtual void RefreshInput(IQLoadCase& owner, COENB4100MProp& input, int i) = 0;
    virtual void RefreshInput(IQLCGroup& owner, COENB4100MProp& input, int i) = 0;
    virtual void RefreshInput(IQSPGroup& owner, COENB4100MProp& input, int i) = 0;
    // Member i's design result, designed anew when it or its input is older
    // than the owner.
    virtual IQOENB4100MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                           int i) = 0;
    virtual IQOENB4100MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                           int i) = 0;
    virtual IQOENB4100MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                           int i) = 0;
};

// The registered design (not owned), or null before registration.
IQOENB4100Design* GetOENB4100Design();
void SetOENB4100Design(IQOENB4100Design* design);

#pragma once
// The BS4 member design as the load cases and groups reach it. The module
// computes nothing yet; its calculation lives above the loads
// (design/oenb4100/CalcBS4.h), implements this interface and registers one
// instance at start-up with SetBS4Design (the program and every test binary
// that asks an owner for a BS4 result do so before they build a structure).
// Without a registered design the owners hand out no BS4 results.
//
// Each owner keeps its BS4 result set in a store whose type only the design
// knows; the store is created on the first request and lives as long as the
// owner. Nothing of it is written to the document file.

#include <memory>

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class IQBS4MR1;
class IQBS4R1;

class CBS4ResultStore
{
public:
    virtual ~CBS4ResultStore() = default;
};

class IQBS4Design
{
public:
    virtual ~IQBS4Design() = default;

    // Member i's BS4 result, refreshed when it or the member's input is
    // older than the owner: status 2 when the owner's first-order (load
    // case) or envelope (groups) results are not valid.
    virtual IQBS4MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CBS4ResultStore>& store, int i) = 0;
    virtual IQBS4MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i) = 0;
    virtual IQBS4MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i) = 0;
    // The owner's result set (null before the first request), for tests and
    // views that list it.
    virtual const IQBS4R1* GetResultSet(const std::unique_ptr<CBS4ResultStore>& store) const = 0;
};

// The registered design (not owned), or null before registration.
IQBS4Design* GetBS4Design();
void SetBS4Design(IQBS4Design* design);

#pragma once
// The reinforced-concrete design (ÖNORM B 4700) as the load cases and groups
// reach it. The design lives above the loads (design/oenb4700); it
// implements this interface and registers one instance at start-up with
// SetOENB4200Design (the program and every test binary that asks an owner
// for a concrete result do so before they build a structure). Without a
// registered design the owners hand out no concrete results.
//
// Each owner keeps its first- and second-order results in one store whose
// type only the design knows; the store is created on the first request and
// lives as long as the owner. A group's store holds two results per member:
// the one that governs the top and the one that governs the bottom
// reinforcement.

#include <memory>

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class IQOENB4200MR1;
class IQOENB4200MR2;

class COENB4200ResultStore
{
public:
    virtual ~COENB4200ResultStore() = default;
};

class IQOENB4200Design
{
public:
    virtual ~IQOENB4200Design() = default;

    // Member i's result, designed anew when older than the owner or the
    // structure (the design input belongs to the member and renews the
    // structure's stamp).
    virtual IQOENB4200MR1* GetMemberResultR1(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i) = 0;
    virtual IQOENB4200MR2* GetMemberResultR2(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i) = 0;
    // A group's top-governing (bottom false) or bottom-governing result; a
    // run designs and stamps both.
    virtual IQOENB4200MR1* GetMemberResultR1(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i, bool bottom) = 0;
    virtual IQOENB4200MR2* GetMemberResultR2(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i, bool bottom) = 0;
    virtual IQOENB4200MR1* GetMemberResultR1(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i, bool bottom) = 0;
    virtual IQOENB4200MR2* GetMemberResultR2(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                             int i, bool bottom) = 0;
};

// The registered design (not owned), or null before registration.
IQOENB4200Design* GetOENB4200Design();
void SetOENB4200Design(IQOENB4200Design* design);

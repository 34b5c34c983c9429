#pragma once
// The reinforced-concrete design as the load cases and groups reach it:
// keeps each owner's result sets, brings them up to date against the
// owner's stamp and runs the design of a stale member result.
// RegisterOENB4200Design installs it for every owner (once at start-up,
// before a structure is built).

#include "loads/IQOENB4200Design.h"

class COENB4200Design : public IQOENB4200Design
{
public:
    IQOENB4200MR1* GetMemberResultR1(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                     int i) override;
    IQOENB4200MR2* GetMemberResultR2(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                     int i) override;
    IQOENB4200MR1* GetMemberResultR1(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store, int i,
                                     bool bottom) override;
    IQOENB4200MR2* GetMemberResultR2(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store, int i,
                                     bool bottom) override;
    IQOENB4200MR1* GetMemberResultR1(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store, int i,
                                     bool bottom) override;
    IQOENB4200MR2* GetMemberResultR2(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store, int i,
                                     bool bottom) override;
};

void RegisterOENB4200Design();

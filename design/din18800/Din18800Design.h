#pragma once
// The DIN 18800 design as the load cases and groups reach it: keeps each
// owner's member results, brings them up to date against the owner's stamp
// and completes the design input first. RegisterDin18800Design installs it
// for every owner (once at start-up, before a structure is built).

#include "loads/IQDin18800Design.h"

class CDin18800Design : public IQDin18800Design
{
public:
    void CompleteInput(IQLoadCase& owner, CDin18800MProp& input, int i) override;
    void CompleteInput(IQLCGroup& owner, CDin18800MProp& input, int i) override;
    void CompleteInput(IQSPGroup& owner, CDin18800MProp& input, int i) override;
    IQDin18800MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                   int i) override;
    IQDin18800MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                   int i) override;
    IQDin18800MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CDin18800ResultStore>& store,
                                   int i) override;
};

void RegisterDin18800Design();

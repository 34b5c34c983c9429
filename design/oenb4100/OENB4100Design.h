#pragma once
// The ÖNORM B 4100 timber design as the load cases and groups reach it:
// keeps each owner's member results, brings them up to date against the
// owner's stamp and refreshes the design input from the member first.
// RegisterOENB4100Design installs it for every owner (once at start-up,
// before a structure is built).

#include "loads/IQOENB4100Design.h"

class COENB4100Design : public IQOENB4100Design
{
public:
    void RefreshInput(IQLoadCase& owner, COENB4100MProp& input, int i) override;
    void RefreshInput(IQLCGroup& owner, COENB4100MProp& input, int i) override;
    void RefreshInput(IQSPGroup& owner, COENB4100MProp& input, int i) override;
    IQOENB4100MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                   int i) override;
    IQOENB4100MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                   int i) override;
    IQOENB4100MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<COENB4100ResultStore>& store,
                                   int i) override;
};

void RegisterOENB4100Design();

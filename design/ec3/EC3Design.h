#pragma once
// The Eurocode 3 design as the load cases and groups reach it: keeps each
// owner's member results, brings them up to date against the owner's stamp
// and completes the design input first. RegisterEC3Design installs it for
// every owner (once at start-up, before a structure is built).

#include "loads/IQEC3Design.h"

class CEC3Design : public IQEC3Design
{
public:
    void CompleteInput(IQLoadCase& owner, CEC3MProp& input, int i) override;
    void CompleteInput(IQLCGroup& owner, CEC3MProp& input, int i) override;
    void CompleteInput(IQSPGroup& owner, CEC3MProp& input, int i) override;
    IQEC3MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC3ResultStore>& store, int i) override;
    IQEC3MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i) override;
    IQEC3MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i) override;
};

void RegisterEC3Design();

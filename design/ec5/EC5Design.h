#pragma once
// The Eurocode 5 design as the load cases and groups reach it: keeps each
// owner's member results, brings them up to date against the owner's stamp
// and completes the design input first. RegisterEC5Design installs it for
// every owner (once at start-up, before a structure is built).

#include "loads/IQEC5Design.h"

class CEC5Design : public IQEC5Design
{
public:
    void CompleteInput(IQLoadCase& owner, CEC5MProp& input, int i) override;
    void CompleteInput(IQLCGroup& owner, CEC5MProp& input, int i) override;
    void CompleteInput(IQSPGroup& owner, CEC5MProp& input, int i) override;
    IQEC5MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC5ResultStore>& store, int i) override;
    IQEC5MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i) override;
    IQEC5MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i) override;
};

void RegisterEC5Design();

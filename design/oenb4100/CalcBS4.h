#pragma once
// The BS4 member design. The module carries no design values: a
// calculation records the result and the input it was given, resets the
// result and designs nothing; the structure, the member and its forces are
// accepted for the shape every member design has. CBS4Design brings the
// owners' BS4 results up to date against the owner's stamp;
// RegisterBS4Design installs it for every owner (once at start-up, before a
// structure is built).

#include "loads/IQBS4Design.h"

class CBS4MR1;
class CMember;
class IQBS4MProp;
class IQMemberR1;
class IQSPMemberR1;
class IQSystem;

class CCalcBS4
{
public:
    // For a load case: the member's first-order result.
    CCalcBS4(IQSystem* system, CMember* member, IQMemberR1* forces, IQBS4MProp* input, CBS4MR1* result);
    // For a load-case or superposition group: the member's envelope.
    CCalcBS4(IQSystem* system, CMember* member, IQSPMemberR1* envelope, IQBS4MProp* input, CBS4MR1* result);
    CCalcBS4(const CCalcBS4&) = delete;
    CCalcBS4& operator=(const CCalcBS4&) = delete;

    CBS4MR1* Result() const { return m_result; }
    IQBS4MProp* Input() const { return m_input; }

private:
    CBS4MR1* m_result = nullptr;
    IQBS4MProp* m_input = nullptr;
};

class CBS4Design : public IQBS4Design
{
public:
    IQBS4MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CBS4ResultStore>& store, int i) override;
    IQBS4MR1* GetMemberResult(IQLCGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i) override;
    IQBS4MR1* GetMemberResult(IQSPGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i) override;
    const IQBS4R1* GetResultSet(const std::unique_ptr<CBS4ResultStore>& store) const override;
};

void RegisterBS4Design();

#pragma once
// Member results for the design checks at thirteen regular points
// x = i L / 12 plus the points the member loads need: of one load case, or
// of the combination behind an extreme of a group envelope. The state
// vector (u, w, phi, N, Q, M) is stepped along the member from its start
// state with the member's transfer relation, the load effects added on the
// way; a combination superposes the start states and loads of its load
// cases with their factors and is never analysed as a load case itself.

class IQSystem;
class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class CMemberR1;
class CMemberLoads;

template <typename T>
class CMatrix;

class CCalcSPGroupTool
{
public:
    CCalcSPGroupTool() = default;
    virtual ~CCalcSPGroupTool() = default;

    // One load case: loadCaseMember and loads are that load case's result
    // and loads of member `member`.
    void CalcMemberR1(IQSystem* system, IQMemberR1* loadCaseMember, CMemberLoads* loads, int member,
                      CMemberR1* out);
    // The combination behind extreme k at sample `sample` of the envelope
    // envelopeMember. False, with `out` emptied, when a load case of the
    // combination no longer exists or its results are not valid (status
    // other than 0): a combination must not be rebuilt from stale or partial
    // results.
    bool CalcMemberR1Combination(IQSystem* system, IQSPMemberR1* envelopeMember, int member, int sample, int k,
                                 CMemberR1* out);

private:
    void AddMemberLoads(const CMemberLoads* loads, CMemberR1* out, double factor);
    void StepTransfer(const CMatrix<double>& state0, IQMember* member, CMemberR1* out);
    void AddRegularSamples(IQSystem* system, int member, CMemberR1* out);
};

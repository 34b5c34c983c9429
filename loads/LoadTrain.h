#pragma once
// A moving load: a train of member loads (concentrated and distributed) that
// travels along a chain of members in equal steps. The chain comes from the
// selected members, which must form one unbranched path whose members all
// point the same way; the train from the selected member loads of one load
// case, all of them on chain members. The generation makes a load-case group
// with one load case per position of the train, from the position where its
// far end touches the chain's start to the last one where its start has not
// passed the chain's end; loads off the chain are cut away and loads across
// a joint are divided between the members.

#include <vector>

#include "platform/core/String.h"

class CLCGroup;
class CLoadCase;
class CSystem;
class IQLoadCase;

class CLoadTrain
{
public:
    struct SConML
    {
        CString name;
        double x = 0.0;  // m from the train's start
        double fx = 0.0; // kN
        double fz = 0.0; // kN
        double my = 0.0; // kNm
    };
    struct STrapezML
    {
        CString name;
        double x = 0.0; // m from the train's start to the load's start
        double l0 = 0.0, l1 = 0.0, l2 = 0.0;
        double f1 = 0.0, f2 = 0.0;   // kN/m
        double my1 = 0.0, my2 = 0.0; // kNm/m
        double alphaY = 0.0;         // rad
    };

    // Rebuilds the chain from the selected members; empty when they do not
    // form one path.
    void BuildMemberChain(CSystem& system);
    // Takes the selected member loads of `loadCase` as the new train when
    // the chain is not empty and every selected load lies on a chain member;
    // otherwise keeps the train it has and returns false.
    bool CollectTrain(CSystem& system, const IQLoadCase& loadCase);

    const std::vector<int>& GetChain() const { return m_chain; }
    double GetChainLength() const { return m_chainLength; }
    double GetTrainLength() const { return m_trainLength; }
    // Distance of the member's start from the chain's start, -1 off the chain.
    double GetOffset(int member) const;
    bool HasTrain() const;

    std::vector<SConML> m_gConML, m_lConML;
    std::vector<STrapezML> m_gTrapezML, m_lTrapezML, m_pTrapezML;

    // The number of positions: floor((train length + chain length) / step) + 1
    // (a quotient within 1e-9 below a whole number counts as that number).
    long long CountPositions(double step) const;
    // Makes the group (psi 1.0) with one load case per position that keeps a
    // load; `kind` 0 … 2, `rule` 0 … 1, `kled` 0 … 4. Positions are
    // -train length + i x step for i = 0 … CountPositions - 1.
    CLCGroup* GenerateLoadCases(CSystem& system, const CString& name, int kind, int rule, int kled,
                                double step) const;

private:
    std::vector<int> m_chain;
    std::vector<double> m_offsets;
    double m_chainLength = 0.0;
    double m_trainLength = 0.0;
};

// Removes the distributed member loads shorter than 1e-6 m.
void RemoveShortTrapezLoads(CLoadCase& loadCase);

#pragma once
// Envelope values of a load-case group or superposition group, first and
// second order: per member sample, node and support the extremes with their
// simultaneous values.
//
// A member sample keeps twelve groups of three values in a 36 x 1 vector:
// group k (the extreme index: 0 max N, 1 max Q, 2 max M, 3 min N, 4 min Q,
// 5 min M, 6 max u, 7 max w, 8 max phi, 9 min u, 10 min w, 11 min phi)
// occupies 3k .. 3k+2 in the order (N, Q, M) for k < 6 and (u, w, phi)
// otherwise; the governing value sits at 3k + k % 3. Nodes and supports use
// six groups in an 18 x 1 vector: (u, w, phi) for a node, the reactions
// (N, Q, M) for a support.
//
// The values carry the signs of the results they are built from
// (results/IQResultsR1.h): member values in member axes, node displacements
// in the node's directions, and for a support the forces of the structure
// ON the support (the negatives of the reactions acting on the structure).

#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "results/SPHist.h"

// The value getters, in their slot order, each with the index it reads.
#define TK_SP_DISPLACEMENT_GETTERS(X, base)                                                                 \
    X(GetMaxU, (base) + 0) X(GetWAtMaxU, (base) + 1) X(GetPhiAtMaxU, (base) + 2) X(GetMaxW, (base) + 4)    \
    X(GetUAtMaxW, (base) + 3) X(GetPhiAtMaxW, (base) + 5) X(GetMaxPhi, (base) + 8)                          \
    X(GetUAtMaxPhi, (base) + 6) X(GetWAtMaxPhi, (base) + 7) X(GetMinU, (base) + 9)                          \
    X(GetWAtMinU, (base) + 10) X(GetPhiAtMinU, (base) + 11) X(GetMinW, (base) + 13)                         \
    X(GetUAtMinW, (base) + 12) X(GetPhiAtMinW, (base) + 14) X(GetMinPhi, (base) + 17)                       \
    X(GetUAtMinPhi, (base) + 15) X(GetWAtMinPhi, (base) + 16)

#define TK_SP_FORCE_GETTERS(X, base)                                                                        \
    X(GetMaxN, (base) + 0) X(GetQAtMaxN, (base) + 1) X(GetMAtMaxN, (base) + 2) X(GetMaxQ, (base) + 4)      \
    X(GetNAtMaxQ, (base) + 3) X(GetMAtMaxQ, (base) + 5) X(GetMaxM, (base) + 8) X(GetNAtMaxM, (base) + 6)   \
    X(GetQAtMaxM, (base) + 7) X(GetMinN, (base) + 9) X(GetQAtMinN, (base) + 10)                             \
    X(GetMAtMinN, (base) + 11) X(GetMinQ, (base) + 13) X(GetNAtMinQ, (base) + 12)                           \
    X(GetMAtMinQ, (base) + 14) X(GetMinM, (base) + 17) X(GetNAtMinM, (base) + 15)                           \
    X(GetQAtMinM, (base) + 16)

// Member samples: the displacement getters first, then the force getters.
#define TK_SP_SAMPLE_GETTERS(X) TK_SP_DISPLACEMENT_GETTERS(X, 18) TK_SP_FORCE_GETTERS(X, 0)

#define TK_SP_DECLARE_PURE(name, index) virtual double name() const = 0;

class IQSPSampleR1
{
public:
    virtual ~IQSPSampleR1() = default;

    // Fills out with every load case (group, index, effective factor) that
    // produced extreme k at this point, descending through the entries of a
    // superposition group; member and sample are this sample's member index
    // and its index in the member's sample list.
    virtual void GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const = 0;
    virtual CList<SPCOUPLE>* GetHistory(int k) = 0;
    virtual double GetX() const = 0;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_SAMPLE_GETTERS(TK_SP_DECLARE_PURE)
};

class IQSPSampleR2
{
public:
    virtual ~IQSPSampleR2() = default;

    virtual void GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const = 0;
    virtual CList<SPCOUPLE>* GetHistory(int k) = 0;
    virtual double GetX() const = 0;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_SAMPLE_GETTERS(TK_SP_DECLARE_PURE)
};

// The samples of one member's envelope and the sample governing each of its
// twelve extremes. The extreme queries need UpdateGoverning to have run.
class IQSPMemberR1
{
public:
    virtual ~IQSPMemberR1() = default;

    virtual int GetSampleCount() const = 0;
    virtual IQSPSampleR1* GetSample(int i) const = 0;
    virtual POSITION GetHeadPosition() const = 0;
    virtual POSITION GetTailPosition() const = 0;
    virtual IQSPSampleR1* GetSampleAt(POSITION pos) const = 0;
    virtual IQSPSampleR1* GetNextSample(POSITION& pos) const = 0;
    virtual POSITION GetExtremePosition(int k) const = 0;
    virtual int GetExtremeSampleIndex(int k) const = 0;
    virtual IQSPSampleR1* GetExtremeSample(int k) const = 0;
    TK_SP_SAMPLE_GETTERS(TK_SP_DECLARE_PURE)
};

class IQSPMemberR2
{
public:
    virtual ~IQSPMemberR2() = default;

    virtual int GetSampleCount() const = 0;
    virtual IQSPSampleR2* GetSample(int i) const = 0;
    virtual POSITION GetHeadPosition() const = 0;
    virtual POSITION GetTailPosition() const = 0;
    virtual IQSPSampleR2* GetSampleAt(POSITION pos) const = 0;
    virtual IQSPSampleR2* GetNextSample(POSITION& pos) const = 0;
    virtual POSITION GetExtremePosition(int k) const = 0;
    virtual int GetExtremeSampleIndex(int k) const = 0;
    virtual IQSPSampleR2* GetExtremeSample(int k) const = 0;
    // The member's axial force of the second-order system state.
    virtual double GetAxialForce() const = 0;
    TK_SP_SAMPLE_GETTERS(TK_SP_DECLARE_PURE)
};

class IQSPNodeR1
{
public:
    virtual ~IQSPNodeR1() = default;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_DISPLACEMENT_GETTERS(TK_SP_DECLARE_PURE, 0)
};

class IQSPNodeR2
{
public:
    virtual ~IQSPNodeR2() = default;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_DISPLACEMENT_GETTERS(TK_SP_DECLARE_PURE, 0)
};

class IQSPSupportR1
{
public:
    virtual ~IQSPSupportR1() = default;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_FORCE_GETTERS(TK_SP_DECLARE_PURE, 0)
};

class IQSPSupportR2
{
public:
    virtual ~IQSPSupportR2() = default;
    virtual const CMatrix<double>* GetValueVector() const = 0;
    TK_SP_FORCE_GETTERS(TK_SP_DECLARE_PURE, 0)
};

// How a history entry of a superposition group reaches the envelope behind
// it. The groups live above the results; their side implements this and
// installs it with SetSPEntryResolver. Given the group, the kind of entry
// (1 load-case-group entry, 2 superposition-group entry) and its index, it
// returns sample `sample` of member `member` in the envelope of the group the
// entry names, or null when there is none. The factor the entry entered
// with is the history record's own.
class IQSPEntryResolver
{
public:
    virtual IQSPSampleR1* GetEntrySampleR1(IQSPGroup* group, int kind, int entry, int member,
                                           int sample) const = 0;
    virtual IQSPSampleR2* GetEntrySampleR2(IQSPGroup* group, int kind, int entry, int member,
                                           int sample) const = 0;

protected:
    ~IQSPEntryResolver() = default;
};

#pragma once
// The earthquake result of one load case (owned by the load case). The
// calculation writes its equivalent loads into the structure as two
// load-case groups, "LCGroupEQ Sh" (horizontal excitation) and
// "LCGroupEQ Sv" (vertical), and optionally three superposition groups that
// combine the directions; their envelopes are the earthquake results. This
// container remembers which groups belong to its load case by identity, so a
// recalculation replaces exactly those (and nothing the user made), and keeps
// the status and the summed effective-mass ratios (3 x 1: horizontal,
// vertical, sum).
//
// The load-case groups are held by references that lapse when the group is
// destroyed; the superposition groups by pointer, to be compared only
// against the structure's current list (never dereferenced on their own).

#include "model/VTimeStamp.h"
#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "results/SPHist.h"

class IQSPGroup;

// Status of the earthquake result.
enum TK_EQ_STATUS
{
    TK_EQ_VALID = 0,
    TK_EQ_INVALID_STRUCTURE = 2,  // the first-order system is not valid
    TK_EQ_NO_MODES = 3,           // no valid eigenfrequency results to build on
    TK_EQ_INVALID_MEMBER = 4,     // a member of zero length or area, or end springs on a varying section
    TK_EQ_INVALID_LOAD = 5,       // load terms that cannot be formed
    TK_EQ_UNKNOWN_ERROR = 6,      // any other failure; also the initial value
    TK_EQ_UNSTABLE_MEMBER = 7     // a member relation without a finite value
};

class IQLoadCaseREQ
{
public:
    virtual ~IQLoadCaseREQ() = default;
    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    virtual int GetStatus() const = 0;
    virtual const CMatrix<double>& GetMassParticipation() const = 0;
    // The groups of the last calculation; null when there are none (never
    // calculated, or removed since).
    virtual IQLCGroup* GetEQGroupH() const = 0;
    virtual IQLCGroup* GetEQGroupV() const = 0;
};

class CLoadCaseREQ : public virtual IQLoadCaseREQ
{
public:
    CLoadCaseREQ();
    CLoadCaseREQ(const CLoadCaseREQ&) = delete;
    CLoadCaseREQ& operator=(const CLoadCaseREQ&) = delete;
    virtual ~CLoadCaseREQ() = default;

    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    int GetStatus() const override { return m_status; }
    const CMatrix<double>& GetMassParticipation() const override { return m_massParticipation; }
    IQLCGroup* GetEQGroupH() const override { return m_groupH.Get(); }
    IQLCGroup* GetEQGroupV() const override { return m_groupV.Get(); }

    void SetStatus(const int& status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Copies rows 0 to 2 of column 0.
    void SetMassParticipation(const CMatrix<double>& sums);

    // The records of the groups created (written by the calculation).
    void SetEQGroups(const CLCGroupRef& h, const CLCGroupRef& v)
    {
        m_groupH = h;
        m_groupV = v;
    }
    const CLCGroupRef& GetEQGroupRefH() const { return m_groupH; }
    const CLCGroupRef& GetEQGroupRefV() const { return m_groupV; }
    void SetCombinationGroups(const CArray<IQSPGroup*>& groups) { m_combinations.Copy(groups); }
    const CArray<IQSPGroup*>& GetCombinationGroups() const { return m_combinations; }
    void ForgetGroups();

    static const char* GroupNameH() { return "LCGroupEQ Sh"; }
    static const char* GroupNameV() { return "LCGroupEQ Sv"; }

private:
    int m_status = TK_EQ_UNKNOWN_ERROR;
    CVTimeStamp m_stamp;
    CLCGroupRef m_groupH;
    CLCGroupRef m_groupV;
    CArray<IQSPGroup*> m_combinations;
    CMatrix<double> m_massParticipation;
};

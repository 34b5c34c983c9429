/*
 * Puts one virtual interface over the first- and second-order ultimate-load result containers, so
 * a run reads and fills either through the same calls. CULResultAccessT holds the container by
 * reference, so the container must outlive the wrapper. It forwards every call unchanged except
 * AddSystemUL, which is specialised per container. The first-order container stores the
 * CSystemULR1 as given. The second-order container receives a CSystemULR2 built field by field
 * from it.
 */
#pragma once
// The ultimate-load calculation writes the records of its steps in one
// shape (CSystemULR1) for both orders; this is the result container of the
// order being run as the calculation reads and fills it. The second-order
// container receives each record as its own record type, with the same
// values, hinge and slenderness results and failure entries.

#include "loads/UltimateLoadResults.h"

class CULResultAccess
{
public:
    // What the run reads back of a stored record.
    struct Step
    {
        // Null and zero until GetStep fills all four from the stored record.
        CSystem* system = nullptr;
        double loadFactor = 0.0;
        double upperLoadFactor = 0.0;
        double lowerLoadFactor = 0.0;
    };

    virtual ~CULResultAccess() = default;
    virtual int GetState() const = 0;
    virtual void SetState(int state) = 0;
    virtual unsigned GetSystemULCount() const = 0;
    virtual Step GetStep(int i) const = 0;
    virtual CSystem* GetInitialSystem() const = 0;
    virtual void SetInitialSystem(CSystem* system) = 0;
    virtual void AddSystemUL(const CSystemULR1& record) = 0;
    virtual void RemoveAllSystemUL() = 0;
    virtual void SetFailedMember(int i) = 0;
    virtual void TouchTimeStamp() = 0;
    virtual void SetTimeStamp(const CVTimeStamp& stamp) = 0;
    virtual void SetProp(const CUL_Prop& prop) = 0;
};

template <class Result>
class CULResultAccessT : public CULResultAccess
{
public:
    explicit CULResultAccessT(Result& result) : m_result(result) {}
    int GetState() const override { return m_result.GetState(); }
    void SetState(int state) override { m_result.SetState(state); }
    unsigned GetSystemULCount() const override { return m_result.GetSystemULCount(); }
    // r is used without a check, so i must name a stored record, with 0 ≤ i < GetSystemULCount().
    Step GetStep(int i) const override
    {
        const auto* r = m_result.GetSystemUL(i);
        return Step{r->GetSystem(), r->GetLoadFactor(), r->GetUpperLoadFactor(), r->GetLowerLoadFactor()};
    }
    CSystem* GetInitialSystem() const override { return m_result.GetInitialSystem(); }
    void SetInitialSystem(CSystem* system) override { m_result.SetInitialSystem(system); }
    // Defined only by the two specialisations below, one for each container type.
    void AddSystemUL(const CSystemULR1& record) override;
    void RemoveAllSystemUL() override { m_result.RemoveAllSystemUL(); }
    void SetFailedMember(int i) override { m_result.SetFailedMember(i); }
    void TouchTimeStamp() override { m_result.TouchTimeStamp(); }
    void SetTimeStamp(const CVTimeStamp& stamp) override { m_result.SetTimeStamp(stamp); }
    void SetProp(const CUL_Prop& prop) override { m_result.SetProp(prop); }

private:
    Result& m_result;
};

template <>
inline void CULResultAccessT<CUltimateLoadR1>::AddSystemUL(const CSystemULR1& record)
{
    m_result.AddSystemUL(record);
}

template <>
inline void CULResultAccessT<CUltimateLoadR2>::AddSystemUL(const CSystemULR1& record)
{
    // Generic over source and target, so one lambda copies the six web and flange values shared by
    // hinge records and slenderness records.
    const auto copy = [](const auto& from, auto& to) {
        to.SetWebLimit(from.GetWebLimit());
        to.SetFlangeLimit(from.GetFlangeLimit());
        to.SetWebRatio(from.GetWebRatio());
        to.SetFlangeRatio(from.GetFlangeRatio());
        to.SetWebState(from.GetWebState());
        to.SetFlangeState(from.GetFlangeState());
    };
    CSystemULR2 r;
    r.SetSystem(record.GetSystem());
    r.SetLoadFactor(record.GetLoadFactor());
    r.SetUpperLoadFactor(record.GetUpperLoadFactor());
    r.SetLowerLoadFactor(record.GetLowerLoadFactor());
    r.SetUtilisation(record.GetUtilisation());
    // Failure hinges are added as returned; no conversion is written here, unlike the two loops
    // below.
    for (unsigned i = 0; i < record.GetFailurePlasticHingeCount(); ++i)
        r.AddFailurePlasticHinge(record.GetFailurePlasticHinge(static_cast<int>(i)));
    for (unsigned i = 0; i < record.GetPlasticHingeR1Count(); ++i)
    {
        CPlasticHingeR2 h;
        copy(record.GetPlasticHingeR1(static_cast<int>(i)), h);
        r.AddPlasticHingeR2(h);
    }
    for (unsigned i = 0; i < record.GetSlendRatioCount(); ++i)
    {
        // The member index is the one slenderness field outside the shared six, so it is set
        // separately.
        const CSlendRatioR1 from = record.GetSlendRatio(static_cast<int>(i));
        CSlendRatioR2 s;
        copy(from, s);
        s.SetMemberIndex(from.GetMemberIndex());
        r.AddSlendRatioR2(s);
    }
    // Handed over only once every hinge and slenderness ratio is in r.
    m_result.AddSystemUL(r);
}

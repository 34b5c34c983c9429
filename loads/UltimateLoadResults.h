#pragma once
// The records and containers of an ultimate-load run (first order R1,
// second order R2). Every load case holds one container of each order; the
// calculations clear and fill them, the result pages, diagrams and reports
// read them.
//
// Ownership: a step record only points to its structure. The container owns
// every structure of its records and the initial structure, each exactly
// once, however many records share it; removing the records or destroying
// the container deletes them. Whoever reads a record's structure must not
// keep it beyond the next request for results.

#include "loads/IQUltimateLoadResults.h"
#include "model/VTimeStamp.h"
#include "ultimate/UL_Prop.h"

#include <deque>
#include <vector>

// Width-to-thickness result of a hinge or a member.
template <class IQ>
class CSlenderResultT : public virtual IQ
{
public:
    // Web state 2 and flange state 3: no check made.
    static constexpr int kWebChecked = 1;
    static constexpr int kWebNotCompressed = 2;
    static constexpr int kFlangeChecked = 0;
    static constexpr int kFlangeNotCompressed = 3;
    static constexpr int kExceeded = 4;

    int GetWebState() const override { return m_webState; }
    int GetFlangeState() const override { return m_flangeState; }
    double GetWebRatio() const override { return m_webRatio; }
    double GetFlangeRatio() const override { return m_flangeRatio; }
    double GetWebLimit() const override { return m_webLimit; }
    double GetFlangeLimit() const override { return m_flangeLimit; }

    void SetWebRatio(double v) { m_webRatio = v; }
    void SetFlangeRatio(double v) { m_flangeRatio = v; }
    void SetWebLimit(double v) { m_webLimit = v; }
    void SetFlangeLimit(double v) { m_flangeLimit = v; }
    void SetWebState(const int& v) { m_webState = v; }
    void SetFlangeState(const int& v) { m_flangeState = v; }

    // Sets the four values and derives both states from them: a limit of 0
    // means that part gets no compression; a ratio above its (non-zero)
    // limit marks both parts exceeded. Equal is not exceeded.
    void SetChecked(double webLimit, double flangeLimit, double webRatio, double flangeRatio)
    {
        m_webLimit = webLimit;
        m_flangeLimit = flangeLimit;
        m_webRatio = webRatio;
        m_flangeRatio = flangeRatio;
        m_webState = webLimit != 0.0 ? kWebChecked : kWebNotCompressed;
        m_flangeState = flangeLimit != 0.0 ? kFlangeChecked : kFlangeNotCompressed;
        if ((webLimit < webRatio && webLimit != 0.0) || (flangeLimit < flangeRatio && flangeLimit != 0.0))
            m_webState = m_flangeState = kExceeded;
    }

private:
    double m_webRatio = 0.0;
    double m_flangeRatio = 0.0;
    double m_webLimit = 0.0;
    double m_flangeLimit = 0.0;
    int m_webState = kWebNotCompressed;
    int m_flangeState = kFlangeNotCompressed;
};

class CPlasticHingeR1 : public CSlenderResultT<IQPlasticHingeR1>
{
};
class CPlasticHingeR2 : public CSlenderResultT<IQPlasticHingeR2>
{
};

template <class IQ>
class CSlendRatioT : public CSlenderResultT<IQ>
{
public:
    int GetMemberIndex() const override { return m_memberIndex; }
    void SetMemberIndex(int v) { m_memberIndex = v; }

private:
    int m_memberIndex = 0;
};

class CSlendRatioR1 : public CSlendRatioT<IQSlendRatioR1>
{
};
class CSlendRatioR2 : public CSlendRatioT<IQSlendRatioR2>
{
};

// One step record. Copying copies the lists and shares the structure.
template <class IQ, class HingeR, class SlendR>
class CSystemULT : public virtual IQ
{
public:
    double GetLoadFactor() const override { return m_loadFactor; }
    double GetUpperLoadFactor() const override { return m_upperLoadFactor; }
    double GetLowerLoadFactor() const override { return m_lowerLoadFactor; }
    double GetUtilisation() const override { return m_utilisation; }
    CSystem* GetSystem() const override { return m_system; }
    unsigned GetFailurePlasticHingeCount() const override { return static_cast<unsigned>(m_failures.size()); }
    CFailurePlasticHinge GetFailurePlasticHinge(int i) const override { return m_failures.at(i); }
    SlendR GetSlendRatio(int i) const override { return m_slendRatios.at(i); }
    unsigned GetSlendRatioCount() const { return static_cast<unsigned>(m_slendRatios.size()); }

    void SetLoadFactor(double v) { m_loadFactor = v; }
    void SetUpperLoadFactor(double v) { m_upperLoadFactor = v; }
    void SetLowerLoadFactor(double v) { m_lowerLoadFactor = v; }
    void SetUtilisation(double v) { m_utilisation = v; }
    void SetSystem(CSystem* system) { m_system = system; }
    void AddSlendRatio(const SlendR& r) { m_slendRatios.push_back(r); }
    void AddFailurePlasticHinge(const CFailurePlasticHinge& f) { m_failures.push_back(f); }

protected:
    unsigned HingeCount() const { return static_cast<unsigned>(m_hinges.size()); }
    const HingeR& Hinge(int i) const { return m_hinges.at(i); }
    void AddHinge(const HingeR& h) { m_hinges.push_back(h); }

private:
    double m_loadFactor = 0.0;
    double m_upperLoadFactor = 0.0;
    double m_lowerLoadFactor = 0.0;
    double m_utilisation = 0.0;
    CSystem* m_system = nullptr;
    std::vector<HingeR> m_hinges;
    std::vector<SlendR> m_slendRatios;
    std::vector<CFailurePlasticHinge> m_failures;
};

class CSystemULR1 : public CSystemULT<IQSystemULR1, CPlasticHingeR1, CSlendRatioR1>
{
public:
    CPlasticHingeR1 GetPlasticHingeR1(int i) const override { return Hinge(i); }
    unsigned GetPlasticHingeR1Count() const override { return HingeCount(); }
    void AddPlasticHingeR1(const CPlasticHingeR1& h) { AddHinge(h); }
    void AddSlendRatioR1(const CSlendRatioR1& r) { AddSlendRatio(r); }
};

class CSystemULR2 : public CSystemULT<IQSystemULR2, CPlasticHingeR2, CSlendRatioR2>
{
public:
    CPlasticHingeR2 GetPlasticHingeR2(int i) const override { return Hinge(i); }
    unsigned GetPlasticHingeR2Count() const override { return HingeCount(); }
    void AddPlasticHingeR2(const CPlasticHingeR2& h) { AddHinge(h); }
    void AddSlendRatioR2(const CSlendRatioR2& r) { AddSlendRatio(r); }
};

// The structures a container owns, each once.
class CULStructureOwner
{
public:
    CULStructureOwner();
    CULStructureOwner(const CULStructureOwner&) = delete;
    CULStructureOwner& operator=(const CULStructureOwner&) = delete;
    ~CULStructureOwner();

    // Takes `system` over unless it is null or already owned.
    void Adopt(CSystem* system);
    // Deletes every adopted structure.
    void DeleteAll();
    bool Owns(const CSystem* system) const;
    static void Delete(CSystem* system);

private:
    std::vector<CSystem*> m_owned;
};

// The result container of one order.
template <class IQ, class Record>
class CUltimateLoadT : public virtual IQ
{
public:
    CUltimateLoadT() = default;
    CUltimateLoadT(const CUltimateLoadT&) = delete;
    CUltimateLoadT& operator=(const CUltimateLoadT&) = delete;
    ~CUltimateLoadT() override
    {
        RemoveAllSystemUL();
        SetInitialSystem(nullptr);
    }

    int GetState() const override { return m_state; }
    Record* GetSystemUL(int i) const override { return const_cast<Record*>(&m_steps.at(i)); }
    unsigned GetSystemULCount() const override { return static_cast<unsigned>(m_steps.size()); }
    int GetFailedMember() const override { return m_failedMember; }
    CUL_Prop GetProp() const override { return m_prop; }
    CSystem* GetInitialSystem() const override { return m_initial; }

    void SetState(const int& state) { m_state = state; }
    void SetFailedMember(int i) { m_failedMember = i; }
    // Takes the structure over and deletes the one held before (unless it
    // is the same or a step's structure).
    void SetInitialSystem(CSystem* system)
    {
        if (system == m_initial)
            return;
        CSystem* old = m_initial;
        m_initial = system;
        if (!old || m_structures.Owns(old))
            return;
        for (const Record& step : m_steps)
            if (step.GetSystem() == old)
            {
                // A step still shows it: it goes with the steps.
                m_structures.Adopt(old);
                return;
            }
        CULStructureOwner::Delete(old);
    }
    void SetProp(const CUL_Prop& prop) { m_prop = prop; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    const CVTimeStamp& GetTimeStamp() const { return m_stamp; }
    // Makes the result stale: the next request computes (or continues) it.
    void TouchTimeStamp() { m_stamp.Touch(); }

    // Appends a copy of the record; the container takes its structure over.
    void AddSystemUL(const Record& record)
    {
        m_steps.push_back(record);
        if (record.GetSystem() != m_initial)
            m_structures.Adopt(record.GetSystem());
    }
    Record* GetSystemULAt(int i) { return &m_steps.at(i); }
    // Deletes the structure of every record once and removes the records;
    // the stamp, state and initial structure stay.
    void RemoveAllSystemUL()
    {
        m_steps.clear();
        m_structures.DeleteAll();
    }

private:
    // A deque keeps the stored records where they are when more are added,
    // so a record handed out stays valid while the run appends.
    std::deque<Record> m_steps;
    CULStructureOwner m_structures;
    CVTimeStamp m_stamp;
    int m_state = 1;
    int m_failedMember = 0;
    CUL_Prop m_prop;
    CSystem* m_initial = nullptr;
};

class CUltimateLoadR1 : public CUltimateLoadT<IQUltimateLoadR1, CSystemULR1>
{
};
class CUltimateLoadR2 : public CUltimateLoadT<IQUltimateLoadR2, CSystemULR2>
{
};

/*
 * Holds the design output of a reinforced-concrete member at three levels: per-point sample
 * values, per-axis buckling values and member-wide governing values. Each level is shown read-only
 * through its interface and filled either by setters or by writing the shared
 * COENB4200DesignValues block directly. The sample and buckling templates are thin wrappers around
 * one such block, so a getter and a setter of the same name read and write the same field.
 * COENB4200MemberResultT keeps the samples in a list for POSITION walks and in a vector for index
 * lookups, and deletes them on reset or destruction. The two concrete results add slenderness,
 * buckling reinforcement and one or two embedded buckling results, and their Init resets these
 * together with the common part.
 */
#pragma once
// The reinforced-concrete member results of both orders. The design runs
// fill them through the setters; readers use the interfaces. A member
// result owns its samples.

#include <vector>

#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Values.h"
#include "model/VTimeStamp.h"

// A sample result: the design values of one point, written by the engine
// through Values() or by the run through the setters. Construction leaves
// bending state 10, shear state 3 and every other value 0.
template <class Interface> class COENB4200SampleT : public Interface
{
public:
    // Each getter returns the matching field of m_v unchanged and derives nothing, so readers see
    // exactly what the engine wrote through Values() or what the run wrote through a setter.
    int GetStateMN() const override { return m_v.m_nStateMN; }
    int GetStateQ() const override { return m_v.m_nStateQ; }
    double GetM() const override { return m_v.m_dM; }
    double GetN() const override { return m_v.m_dN; }
    double GetQ() const override { return m_v.m_dQ; }
    double GetVRdc() const override { return m_v.m_dVRdc; }
    double GetAsTop() const override { return m_v.m_dAsTop; }
    double GetAsBottom() const override { return m_v.m_dAsBottom; }
    double GetShearAddAsTop() const override { return m_v.m_dShearAddAsTop; }
    double GetShearAddAsBottom() const override { return m_v.m_dShearAddAsBottom; }
    double GetMinAsTop() const override { return m_v.m_dMinAsTop; }
    double GetMaxAsTop() const override { return m_v.m_dMaxAsTop; }
    double GetMinAsBottom() const override { return m_v.m_dMinAsBottom; }
    double GetMaxAsBottom() const override { return m_v.m_dMaxAsBottom; }
    double GetAsShear() const override { return m_v.m_dAsShear; }
    double GetMinAsShear() const override { return m_v.m_dMinAsShear; }
    double GetAv() const override { return m_v.m_dAv; }
    double GetShiftTop() const override { return m_v.m_dShiftTop; }
    double GetShiftBottom() const override { return m_v.m_dShiftBottom; }
    double GetMaxSpacing() const override { return m_v.m_dMaxSpacing; }
    double GetEpsSTop() const override { return m_v.m_dEpsSTop; }
    double GetEpsSBottom() const override { return m_v.m_dEpsSBottom; }
    double GetEpsCTop() const override { return m_v.m_dEpsCTop; }
    double GetEpsCBottom() const override { return m_v.m_dEpsCBottom; }
    double GetLeverArm() const override { return m_v.m_dLeverArm; }
    double GetSigCTop() const override { return m_v.m_dSigCTop; }
    double GetSigCBottom() const override { return m_v.m_dSigCBottom; }
    double GetSigSTop() const override { return m_v.m_dSigSTop; }
    double GetSigSBottom() const override { return m_v.m_dSigSBottom; }
    double GetXMinusH() const override { return m_v.m_dXMinusH; }
    double GetX() const override { return m_v.m_dX; }
    double GetBeta() const override { return m_v.m_dBeta; }
    int GetBendingCase() const override { return m_v.m_nBendingCase; }
    int GetShearCase() const override { return m_v.m_nShearCase; }
    int GetBendingExtreme() const override { return m_v.m_nBendingExtreme; }
    int GetShearExtreme() const override { return m_v.m_nShearExtreme; }

    // Setters write the same fields the getters read and overwrite without any check, so an int
    // state or case keeps whatever value is passed.
    void SetStateMN(const int& v) { m_v.m_nStateMN = v; }
    void SetStateQ(const int& v) { m_v.m_nStateQ = v; }
    void SetM(double v) { m_v.m_dM = v; }
    void SetN(double v) { m_v.m_dN = v; }
    void SetQ(double v) { m_v.m_dQ = v; }
    void SetVRdc(double v) { m_v.m_dVRdc = v; }
    void SetAsTop(double v) { m_v.m_dAsTop = v; }
    void SetAsBottom(double v) { m_v.m_dAsBottom = v; }
    void SetShearAddAsTop(double v) { m_v.m_dShearAddAsTop = v; }
    void SetShearAddAsBottom(double v) { m_v.m_dShearAddAsBottom = v; }
    void SetMinAsTop(double v) { m_v.m_dMinAsTop = v; }
    void SetMaxAsTop(double v) { m_v.m_dMaxAsTop = v; }
    void SetMinAsBottom(double v) { m_v.m_dMinAsBottom = v; }
    void SetMaxAsBottom(double v) { m_v.m_dMaxAsBottom = v; }
    void SetAsShear(double v) { m_v.m_dAsShear = v; }
    void SetMinAsShear(double v) { m_v.m_dMinAsShear = v; }
    void SetAv(double v) { m_v.m_dAv = v; }
    void SetShiftTop(double v) { m_v.m_dShiftTop = v; }
    void SetShiftBottom(double v) { m_v.m_dShiftBottom = v; }
    void SetMaxSpacing(double v) { m_v.m_dMaxSpacing = v; }
    void SetEpsSTop(double v) { m_v.m_dEpsSTop = v; }
    void SetEpsSBottom(double v) { m_v.m_dEpsSBottom = v; }
    void SetEpsCTop(double v) { m_v.m_dEpsCTop = v; }
    void SetEpsCBottom(double v) { m_v.m_dEpsCBottom = v; }
    void SetLeverArm(double v) { m_v.m_dLeverArm = v; }
    void SetSigCTop(double v) { m_v.m_dSigCTop = v; }
    void SetSigCBottom(double v) { m_v.m_dSigCBottom = v; }
    void SetSigSTop(double v) { m_v.m_dSigSTop = v; }
    void SetSigSBottom(double v) { m_v.m_dSigSBottom = v; }
    void SetXMinusH(double v) { m_v.m_dXMinusH = v; }
    void SetX(double v) { m_v.m_dX = v; }
    void SetBeta(double v) { m_v.m_dBeta = v; }
    void SetBendingCase(int v) { m_v.m_nBendingCase = v; }
    void SetShearCase(int v) { m_v.m_nShearCase = v; }
    void SetBendingExtreme(int v) { m_v.m_nBendingExtreme = v; }
    void SetShearExtreme(int v) { m_v.m_nShearExtreme = v; }

    // Gives the engine the whole value block at once; there is no copy or cache, so writes through
    // this reference show in the getters immediately.
    COENB4200DesignValues& Values() { return m_v; }
    const COENB4200DesignValues& Values() const { return m_v; }

private:
    // The single store behind every getter, setter and Values(); its fields start as
    // COENB4200DesignValues default-constructs them.
    COENB4200DesignValues m_v;
};

using COENB4200SampleR1 = COENB4200SampleT<IQOENB4200SampleR1>;
using COENB4200SampleR2 = COENB4200SampleT<IQOENB4200SampleR2>;

// A buckling result. Init resets every value, the additional reinforcement
// and the group ints included, so nothing of an earlier run survives.
template <class Interface> class COENB4200BuckleT : public Interface
{
public:
    // Runs Init, so a newly constructed buckling result and a reset one start from the same
    // values.
    COENB4200BuckleT() { Init(); }

    void Init()
    {
        // Value-initialises the whole block first and only then sets the two states; setting the
        // states before this line would lose them to the reset.
        m_v = COENB4200DesignValues{};
        m_v.m_nStateMN = kOenBendBuckleNotYet;
        m_v.m_nStateQ = kOenShearNotYet;
    }

    // Same getters as the sample for the shared fields, plus E0, E2, Ea, ETot, OmegaTot and the
    // two governing-extreme indices, which only the buckling result carries.
    int GetStateMN() const override { return m_v.m_nStateMN; }
    int GetStateQ() const override { return m_v.m_nStateQ; }
    double GetM() const override { return m_v.m_dM; }
    double GetN() const override { return m_v.m_dN; }
    double GetQ() const override { return m_v.m_dQ; }
    double GetVRdc() const override { return m_v.m_dVRdc; }
    double GetAsTop() const override { return m_v.m_dAsTop; }
    double GetAsBottom() const override { return m_v.m_dAsBottom; }
    double GetShearAddAsTop() const override { return m_v.m_dShearAddAsTop; }
    double GetShearAddAsBottom() const override { return m_v.m_dShearAddAsBottom; }
    double GetMinAsTop() const override { return m_v.m_dMinAsTop; }
    double GetMaxAsTop() const override { return m_v.m_dMaxAsTop; }
    double GetMinAsBottom() const override { return m_v.m_dMinAsBottom; }
    double GetMaxAsBottom() const override { return m_v.m_dMaxAsBottom; }
    double GetAsShear() const override { return m_v.m_dAsShear; }
    double GetMinAsShear() const override { return m_v.m_dMinAsShear; }
    double GetAv() const override { return m_v.m_dAv; }
    double GetMaxSpacing() const override { return m_v.m_dMaxSpacing; }
    double GetEpsSTop() const override { return m_v.m_dEpsSTop; }
    double GetEpsSBottom() const override { return m_v.m_dEpsSBottom; }
    double GetEpsCTop() const override { return m_v.m_dEpsCTop; }
    double GetEpsCBottom() const override { return m_v.m_dEpsCBottom; }
    double GetLeverArm() const override { return m_v.m_dLeverArm; }
    double GetSigCTop() const override { return m_v.m_dSigCTop; }
    double GetSigCBottom() const override { return m_v.m_dSigCBottom; }
    double GetSigSTop() const override { return m_v.m_dSigSTop; }
    double GetSigSBottom() const override { return m_v.m_dSigSBottom; }
    double GetXMinusH() const override { return m_v.m_dXMinusH; }
    double GetBeta() const override { return m_v.m_dBeta; }
    double GetE0() const override { return m_v.m_dE0; }
    double GetE2() const override { return m_v.m_dE2; }
    double GetEa() const override { return m_v.m_dEa; }
    double GetETot() const override { return m_v.m_dETot; }
    double GetOmegaTot() const override { return m_v.m_dOmegaTot; }
    int GetGoverningExtremeY() const override { return m_v.m_nGoverningExtremeY; }
    int GetGoverningExtremeZ() const override { return m_v.m_nGoverningExtremeZ; }
    int GetShearExtreme() const override { return m_v.m_nShearExtreme; }
    // Always 0.0: no field backs it, so nothing written through Values() or the setters changes
    // it.
    double GetSpareValue() const override { return 0.0; }

    // Setters store straight into m_v; a later Init discards every value they wrote.
    void SetStateMN(const int& v) { m_v.m_nStateMN = v; }
    void SetStateQ(const int& v) { m_v.m_nStateQ = v; }
    void SetM(double v) { m_v.m_dM = v; }
    void SetN(double v) { m_v.m_dN = v; }
    void SetQ(double v) { m_v.m_dQ = v; }
    void SetVRdc(double v) { m_v.m_dVRdc = v; }
    void SetAsTop(double v) { m_v.m_dAsTop = v; }
    void SetAsBottom(double v) { m_v.m_dAsBottom = v; }
    void SetShearAddAsTop(double v) { m_v.m_dShearAddAsTop = v; }
    void SetShearAddAsBottom(double v) { m_v.m_dShearAddAsBottom = v; }
    void SetMinAsTop(double v) { m_v.m_dMinAsTop = v; }
    void SetMaxAsTop(double v) { m_v.m_dMaxAsTop = v; }
    void SetMinAsBottom(double v) { m_v.m_dMinAsBottom = v; }
    void SetMaxAsBottom(double v) { m_v.m_dMaxAsBottom = v; }
    void SetAsShear(double v) { m_v.m_dAsShear = v; }
    void SetMinAsShear(double v) { m_v.m_dMinAsShear = v; }
    void SetAv(double v) { m_v.m_dAv = v; }
    void SetMaxSpacing(double v) { m_v.m_dMaxSpacing = v; }
    void SetEpsSTop(double v) { m_v.m_dEpsSTop = v; }
    void SetEpsSBottom(double v) { m_v.m_dEpsSBottom = v; }
    void SetEpsCTop(double v) { m_v.m_dEpsCTop = v; }
    void SetEpsCBottom(double v) { m_v.m_dEpsCBottom = v; }
    void SetLeverArm(double v) { m_v.m_dLeverArm = v; }
    void SetSigCTop(double v) { m_v.m_dSigCTop = v; }
    void SetSigCBottom(double v) { m_v.m_dSigCBottom = v; }
    void SetSigSTop(double v) { m_v.m_dSigSTop = v; }
    void SetSigSBottom(double v) { m_v.m_dSigSBottom = v; }
    void SetXMinusH(double v) { m_v.m_dXMinusH = v; }
    void SetBeta(double v) { m_v.m_dBeta = v; }
    void SetE0(double v) { m_v.m_dE0 = v; }
    void SetE2(double v) { m_v.m_dE2 = v; }
    void SetEa(double v) { m_v.m_dEa = v; }
    void SetETot(double v) { m_v.m_dETot = v; }
    void SetOmegaTot(double v) { m_v.m_dOmegaTot = v; }
    void SetGoverningExtremeY(int v) { m_v.m_nGoverningExtremeY = v; }
    void SetGoverningExtremeZ(int v) { m_v.m_nGoverningExtremeZ = v; }
    void SetShearExtreme(int v) { m_v.m_nShearExtreme = v; }

    // Direct access to the value block, as on the sample. Init assigns a fresh block to the same
    // member, so a reference taken here stays valid but then sees the reset values.
    COENB4200DesignValues& Values() { return m_v; }
    const COENB4200DesignValues& Values() const { return m_v; }

private:
    COENB4200DesignValues m_v;
};

using COENB4200BuckleR1 = COENB4200BuckleT<IQOENB4200BuckleR1>;
using COENB4200BuckleR2 = COENB4200BuckleT<IQOENB4200BuckleR2>;

// What the member results of both orders keep alike: the stamp, the
// samples, the centroid, the governing values and the group references.
template <class Interface, class Sample> class COENB4200MemberResultT : public Interface
{
public:
    using SampleType = Sample;

    COENB4200MemberResultT() = default;
    // Copying is deleted because the result deletes its raw sample pointers; two copies would
    // delete the same samples twice.
    COENB4200MemberResultT(const COENB4200MemberResultT&) = delete;
    COENB4200MemberResultT& operator=(const COENB4200MemberResultT&) = delete;
    // Frees every sample still held, so derived classes need no destructor of their own for them.
    ~COENB4200MemberResultT() override { RemoveSamples(); }

    int GetStatus() const override { return m_status; }
    int GetInfoWord() const override { return 0; }
    // Counts the vector, which AddSample and RemoveSamples keep in step with the list, so count,
    // index access and list walk all agree.
    int GetSampleCount() const override { return static_cast<int>(m_index.size()); }
    Sample* GetSample(int i) const override { return GetSampleObj(i); }
    POSITION GetSampleHead() const override { return m_samples.GetHeadPosition(); }
    POSITION GetSampleTail() const override { return m_samples.GetTailPosition(); }
    // A null POSITION yields nullptr instead of being passed to CList::GetAt.
    Sample* GetSampleAt(POSITION pos) const override { return pos ? m_samples.GetAt(pos) : nullptr; }
    // Returns the sample at pos and advances pos, the usual CList walk started from GetSampleHead;
    // pos becomes null after the tail.
    Sample* GetNextSample(POSITION& pos) const override { return m_samples.GetNext(pos); }
    Sample* GetPrevSample(POSITION& pos) const override { return m_samples.GetPrev(pos); }
    double GetCentroidDist() const override { return m_centroidDist; }
    // The four governing indices map in order to the bending case, shear case, bending extreme and
    // shear extreme stored by the setters below.
    int GetGovIndex1() const override { return m_bendingCase; }
    int GetGovIndex2() const override { return m_shearCase; }
    int GetGovIndex3() const override { return m_bendingExtreme; }
    int GetGovIndex4() const override { return m_shearExtreme; }
    double GetMaxAsTop() const override { return m_maxAsTop; }
    double GetMaxAsBottom() const override { return m_maxAsBottom; }
    double GetMaxShearAddAsTop() const override { return m_maxAddAsTop; }
    double GetMaxShearAddAsBottom() const override { return m_maxAddAsBottom; }
    double GetMaxAsShear() const override { return m_maxAsShear; }

    // 0 <= i < GetSampleCount().
    Sample* GetSampleObj(int i) const { return m_index.at(static_cast<size_t>(i)); }
    // Appends a new sample; the result owns it from now on.
    void AddSample(Sample* sample)
    {
        // Appends to the list and to the vector in the same call, so the i-th list element is
        // vector index i. The pointer must come from new and be added only once, because
        // RemoveSamples deletes every vector entry.
        m_samples.AddTail(sample);
        m_index.push_back(sample);
    }

    const CVTimeStamp& GetStamp() const { return m_stamp; }
    // Assign copies into the member's own stamp. InitCommon leaves the stamp alone, so a reset
    // result keeps the last stamp set.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    void SetStatus(const int& v) { m_status = v; }
    void SetCentroidDist(double v) { m_centroidDist = v; }
    void SetMaxAsTop(double v) { m_maxAsTop = v; }
    void SetMaxAsBottom(double v) { m_maxAsBottom = v; }
    void SetMaxShearAddAsTop(double v) { m_maxAddAsTop = v; }
    void SetMaxShearAddAsBottom(double v) { m_maxAddAsBottom = v; }
    void SetMaxAsShear(double v) { m_maxAsShear = v; }
    void SetBendingCase(int v) { m_bendingCase = v; }
    void SetShearCase(int v) { m_shearCase = v; }
    void SetBendingExtreme(int v) { m_bendingExtreme = v; }
    void SetShearExtreme(int v) { m_shearExtreme = v; }

protected:
    // Deletes the samples and resets every value of the last run.
    void InitCommon(int status)
    {
        // Samples are freed first, so a reset result reports a sample count of 0 before any new
        // AddSample.
        RemoveSamples();
        m_status = status;
        m_centroidDist = 0;
        m_maxAsTop = m_maxAsBottom = m_maxAddAsTop = m_maxAddAsBottom = m_maxAsShear = 0;
        m_bendingCase = m_shearCase = m_bendingExtreme = m_shearExtreme = 0;
    }

private:
    void RemoveSamples()
    {
        // Deletes through the vector only: each sample sits in both containers, so deleting from
        // the list as well would free it twice.
        for (Sample* s : m_index)
            delete s;
        m_index.clear();
        // The list still holds the freed pointers, so it must be emptied too before any POSITION
        // walk touches it.
        m_samples.RemoveAll();
    }

    // Set by InitCommon to the order's not-designed value, then by the run through SetStatus.
    int m_status = 0;
    CVTimeStamp m_stamp;
    double m_centroidDist = 0;
    double m_maxAsTop = 0, m_maxAsBottom = 0, m_maxAddAsTop = 0, m_maxAddAsBottom = 0, m_maxAsShear = 0;
    int m_bendingCase = 0, m_shearCase = 0, m_bendingExtreme = 0, m_shearExtreme = 0;
    // Keeps insertion order for the POSITION-based walks of the interface.
    CList<Sample*, Sample*> m_samples;
    // Holds the same pointers in the same order for index lookup; this is the container
    // RemoveSamples deletes from.
    std::vector<Sample*> m_index;
};

// First-order member result: the common part plus slenderness about y and z, left and right
// buckling reinforcement about z, a governing flag and two embedded buckling results, one per
// axis.
class COENB4200MR1 : public COENB4200MemberResultT<IQOENB4200MR1, COENB4200SampleR1>
{
public:
    // Builds through Init, so a new object holds exactly the state a reset gives.
    COENB4200MR1() { Init(); }

    // Deletes the samples, resets every value and both buckling results and
    // sets status 12 (not yet designed).
    void Init();

    // Returns the address of an embedded object, valid for the whole life of this result; Init
    // resets it in place without moving it.
    IQOENB4200BuckleR1* GetBuckleY() override { return &m_buckleY; }
    IQOENB4200BuckleR1* GetBuckleZ() override { return &m_buckleZ; }
    double GetSlendernessY() const override { return m_lambdaY; }
    double GetSlendernessZ() const override { return m_lambdaZ; }
    double GetBuckleZAsLeft() const override { return m_buckleZLeft; }
    double GetBuckleZAsRight() const override { return m_buckleZRight; }
    // Reports only what SetBucklingGoverning stored. The protocol uses this flag to choose between
    // imperfection data and per-sample tables.
    bool IsBucklingGoverning() const override { return m_bucklingGoverns; }

    // Concrete references give the run the setters and Values() of the buckling results, which the
    // overrides above hand out only as interface pointers.
    COENB4200BuckleR1& GetBuckleYObj() { return m_buckleY; }
    COENB4200BuckleR1& GetBuckleZObj() { return m_buckleZ; }
    const COENB4200BuckleR1& GetBuckleYObj() const { return m_buckleY; }
    const COENB4200BuckleR1& GetBuckleZObj() const { return m_buckleZ; }
    void SetSlendernessY(double v) { m_lambdaY = v; }
    void SetSlendernessZ(double v) { m_lambdaZ = v; }
    void SetBuckleZAsLeft(double v) { m_buckleZLeft = v; }
    void SetBuckleZAsRight(double v) { m_buckleZRight = v; }
    void SetBucklingGoverning(bool v) { m_bucklingGoverns = v; }

private:
    // All four start at 0 and Init, which the constructor calls, zeroes them again.
    double m_lambdaY = 0, m_lambdaZ = 0;
    double m_buckleZLeft = 0, m_buckleZRight = 0;
    bool m_bucklingGoverns = false;
    COENB4200BuckleR1 m_buckleY;
    COENB4200BuckleR1 m_buckleZ;
};

// Second-order member result: the common part plus one slenderness, left and right buckling
// reinforcement and a single embedded buckling result.
class COENB4200MR2 : public COENB4200MemberResultT<IQOENB4200MR2, COENB4200SampleR2>
{
public:
    COENB4200MR2() { Init(); }

    // Deletes the samples, resets every value and the buckling result and
    // sets status 13 (not yet designed), so a result the run leaves
    // untouched never shows an earlier outcome.
    void Init();

    // Address of the embedded buckling result, stable for the life of this object.
    IQOENB4200BuckleR2* GetBuckle() override { return &m_buckle; }
    // The interface's single slenderness is backed by m_lambdaZ; this class keeps no separate y
    // value.
    double GetSlenderness() const override { return m_lambdaZ; }
    double GetBuckleAsLeft() const override { return m_buckleLeft; }
    double GetBuckleAsRight() const override { return m_buckleRight; }

    COENB4200BuckleR2& GetBuckleObj() { return m_buckle; }
    const COENB4200BuckleR2& GetBuckleObj() const { return m_buckle; }
    void SetSlenderness(double v) { m_lambdaZ = v; }
    void SetBuckleAsLeft(double v) { m_buckleLeft = v; }
    void SetBuckleAsRight(double v) { m_buckleRight = v; }

private:
    double m_lambdaZ = 0;
    double m_buckleLeft = 0, m_buckleRight = 0;
    COENB4200BuckleR2 m_buckle;
};

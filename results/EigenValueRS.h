#pragma once
// One critical load factor with its buckling mode: the mode vector over the
// degrees of freedom of the structure, the mode of every member and node
// (owned; an entry no result was stored for is null), the Sturm mode number
// and multiplicity, and the extremes over all members.

#include "results/MemberRS.h"
#include "results/NodeRS.h"

class CEigenValueRS : public virtual IQEigenValueRS
{
public:
    CEigenValueRS(const CMatrix<double>& modeVector, double eigenValue, double relativeChange, int modeNumber,
                  int multiplicity);
    CEigenValueRS(const CEigenValueRS&) = delete;
    CEigenValueRS& operator=(const CEigenValueRS&) = delete;
    ~CEigenValueRS() override;

    // Indices outside the arrays raise the invalid-argument exception.
    IQMemberRS* GetMemberRS(int i) const override;
    int GetMemberCount() const override { return m_members.GetSize(); }
    IQNodeRS* GetNodeRS(int i) const override;
    int GetNodeCount() const override { return m_nodes.GetSize(); }
    double GetEigenValue() const override { return m_eigenValue; }
    double GetRelativeChange() const override { return m_relativeChange; }
    int GetModeNumber() const override { return m_modeNumber; }
    int GetMultiplicity() const override { return m_multiplicity; }
    const CMatrix<double>* GetModeVector() const override { return &m_modeVector; }
    double GetMaxEpsilon() const override { return m_maxEpsilon; }
    double GetMaxU() const override { return m_maxU; }
    double GetMaxW() const override { return m_maxW; }
    double GetMaxPhi() const override { return m_maxPhi; }
    double GetMinU() const override { return m_minU; }
    double GetMinW() const override { return m_minW; }
    double GetMinPhi() const override { return m_minPhi; }

    // Sizes the array with null entries (deleting what it held).
    void SetMemberCount(int n);
    // Stores entry i and takes it over (replacing and deleting an earlier one).
    void SetMember(int i, CMemberRS* member);
    CMemberRS* GetMemberObject(int i) const;
    void SetNodeCount(int n);
    void SetNode(int i, CNodeRS* node);
    void SetExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi,
                     double maxEpsilon);
    // The larger of each maximum, the smaller of each minimum.
    void MergeExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi,
                       double maxEpsilon);

private:
    CArray<CMemberRS*> m_members;
    CArray<CNodeRS*> m_nodes;
    double m_eigenValue;
    double m_relativeChange;
    int m_modeNumber;
    int m_multiplicity;
    CMatrix<double> m_modeVector;
    double m_maxEpsilon = 0.0;
    double m_maxU = 0.0;
    double m_maxW = 0.0;
    double m_maxPhi = 0.0;
    double m_minU = 0.0;
    double m_minW = 0.0;
    double m_minPhi = 0.0;
};

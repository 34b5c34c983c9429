#pragma once
// Common base of the dowel-joint calculations (axial-force joint and
// moment-axial-shear joint). It works on the joint's input and result
// records, which it does not own, and supplies the shared steps: minimum
// spacings, wood factors, permissible load and stiffness of one dowel, piece
// thicknesses, the provided dowel count and the diameter check. The
// subclasses fix the order of the steps, the largest layouts, the dowel
// loads and the stiffness of the connection.
//
// The factors, spacings and maxima are working values that carry over from
// one run to the next on the same object (the wizard runs one object many
// times). No step throws; problems are error codes of the result record.

class CTimberJointData;
class CTimberJointR1;

class CTimberJointCalc
{
public:
    CTimberJointCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue);
    CTimberJointCalc(const CTimberJointCalc&) = delete;
    CTimberJointCalc& operator=(const CTimberJointCalc&) = delete;
    virtual ~CTimberJointCalc() = default;

    virtual void Calculate() {}
    // The largest dowel count that fits, or -1.
    virtual int ComputeMaxLayout() { return 0; }
    virtual void ComputeDowelForces() {}
    virtual void ComputeStiffness() {}

    CTimberJointData* GetData() const { return m_data; }
    CTimberJointR1* GetResults() const { return m_results; }

    // 11, 12 or 23 for the build-ups the joint supports, else 0.
    int GetBuildUpCode() const;
    void ComputeSpacings();
    void ComputeWoodFactors();
    // Permissible load of one dowel [N]; also stored in the results.
    double ComputeCapacity();
    void ComputeDowelStiffness();
    void ComputePieceThickness();
    int ComputeDowelCount();
    void CheckDiameter();

    // Spacings [cm].
    double GetS1() const { return m_s1; }
    double GetS2() const { return m_s2; }
    double GetS3() const { return m_s3; }
    double GetS4() const { return m_s4; }
    double GetS5() const { return m_s5; }
    double GetS6() const { return m_s6; }
    double GetEta1() const { return m_eta1; }
    double GetEta2() const { return m_eta2; }
    int GetMaxRows() const { return m_maxRows; }
    int GetMaxColumns() const { return m_maxColumns; }

    // Load over permissible load; a load on a dowel that can carry nothing
    // gives an infinite ratio, no load a ratio of 0.
    static double Ratio(double load, double permissible);
    // floor(x) as an int for the layout maxima; a division by a zero spacing
    // (a diameter of 0, reported as error 10) must not overflow, so values
    // are clamped to +-1e6 and NaN gives 0.
    static int FloorCount(double x);
    // The product of two maxima, or -1 when it is below 2.
    static int CountOrNone(int a, int b);

protected:
    static constexpr double kEps = 2.220446049250313e-16;

    CTimberJointR1* m_results;
    CTimberJointData* m_data;
    double m_a1 = 0.0, m_b1 = 0.0, m_c1 = 0.0, m_e1 = 0.0, m_eta1 = 1.0;
    double m_a2 = 0.0, m_b2 = 0.0, m_c2 = 0.0, m_e2 = 0.0, m_eta2 = 1.0;
    int m_maxRows = 0;
    int m_maxColumns = 0;
    double m_maxOuterRadius = 0.0;
    double m_maxInnerRadius = 0.0;
    double m_s1 = 0.0, m_s2 = 0.0, m_s3 = 0.0, m_s4 = 0.0, m_s5 = 0.0, m_s6 = 0.0;
    bool m_fullValue;
};

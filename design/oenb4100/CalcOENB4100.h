#pragma once
// Design of one timber member to ÖNORM B 4100-2 with allowable stresses: the
// normal stress and shear along the member on the gross section, shear and
// normal stress in weakened end sections, flexural buckling with the
// buckling factors omega, lateral-torsional buckling, buckling with bending,
// the slenderness limit 200 and the deflection. The object lives for its
// constructor call: the constructor validates the input, runs every check
// into the member result and marks the governing check. Bad input never
// throws; it ends in a status of the result: forces or deflections that are
// not finite numbers are no valid results (kOenNotDesigned), and a design
// whose values overflow keeps none of them (kOenValuesOutOfRange).
//
// Units as the catalogue and the results give them: kN, kNm, m, kN/m2. A
// force or moment counts as present when its magnitude is greater than
// kEps, as absent otherwise.

#include "design/oenb4100/OENB4100MR1.h"

class IQSystem;
class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQOENB4100MProp;
class CString;

class CCalcOENB4100
{
public:
    static constexpr double kEps = 1e-7;
    // The slenderness above which a compressed member is not designed; its
    // stability utilisation is kSlenderUtilisation.
    static constexpr double kMaxSlenderness = 200.0;
    static constexpr double kSlenderUtilisation = 9000.0;

    // Design for a load case from the member's first-order results (factor 1).
    CCalcOENB4100(IQSystem* system, IQMember* member, const IQMemberR1* forces, const IQOENB4100MProp* input,
                  COENB4100MR1* result);
    // Design for a load-case group or superposition group from the member's
    // envelope.
    CCalcOENB4100(IQSystem* system, IQMember* member, const IQSPMemberR1* envelope,
                  const IQOENB4100MProp* input, COENB4100MR1* result);
    virtual ~CCalcOENB4100() = default;

    CCalcOENB4100(const CCalcOENB4100&) = delete;
    CCalcOENB4100& operator=(const CCalcOENB4100&) = delete;

    // Grade classes of the buckling factors a quality text matches (bit c
    // set for class c, 0 … 3); 0 when it matches none.
    static int GradeClasses(const CString& quality);
    // Buckling factor omega for a slenderness 0 … 200 of class 0 … 3,
    // interpolated in the table; 200 for a class outside 0 … 3. Below 0 the
    // value at 0, above 200 the value at 200.
    static double GetOmega(double lambda, int gradeClass);
    // y0 + (y1 - y0) / (x1 - x0) (x - x0).
    static double Interpolate(double y1, double y0, double x1, double x0, double x);
    // Lateral buckling factor k of the relative slenderness lambda_m, limited
    // so that 1.1 k stays below 1.
    static double LateralBucklingFactor(double lambdaM);

    // Section, material and input values of one design.
    struct Data;

private:
    // The forces of one checked point; the extreme codes are 0 in a
    // load-case design.
    struct Point
    {
        double n = 0.0, q = 0.0, m = 0.0, mz = 0.0;
        int sample = kNoSample;
        int extreme = 0;
        int shearExtreme = 0;
    };
    enum class End
    {
        Start,
        End
    };

    // Status checks and reading of the values; false after a refusing status.
    bool Prepare(IQMember* member, Data& d);
    void CheckShear(const Data& d, const Point& p);
    void CheckStress(const Data& d, const Point& p);
    void CheckNetSection(const Data& d, const Point& p, End end);
    // Stability for one pair of design forces; false when the member needs
    // a buckling check that no grade class of its quality can give.
    bool CheckStability(const Data& d, double mGov, double nd, int extreme);
    void CheckFlexuralBuckling(const Data& d, double nd, int gradeClass, int extreme);
    void CheckLateralBuckling(const Data& d, double mGov, int extreme);
    void CheckBucklingWithBending(const Data& d, double mGov, double nd, int gradeClass, int extreme);
    void SetNoStabilityCheck();
    void CheckDeflection(const Data& d, double w, int extreme);
    void FindGoverningCheck();
    // The governing check, then status 0, or the refusal of a result that
    // holds a value that is no finite number (a check that divided by a
    // lateral-buckling divisor that vanished among them).
    void Finish();
    void Refuse(int status);

    void DesignLoadCase(IQMember* member, const IQMemberR1& forces);
    void DesignGroup(IQMember* member, const IQSPMemberR1& envelope);

    const IQOENB4100MProp* m_input;
    COENB4100MR1* m_result;
};

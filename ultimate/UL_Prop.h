#pragma once
// The options of one ultimate-load calculation: theory, method, interaction
// relation, material safety factor, iteration limits, which failure checks
// run, and the markers by which the result page drives a run step by step.
// A small value object: the result page keeps one, every result request
// passes a copy, and the result container stores the copy the calculation
// finished with. Earlier results stay valid only while that stored copy
// equals the requested one (IsEqual).

class CUL_Prop
{
public:
    // Method values.
    enum
    {
        METHOD_EE = 0,
        METHOD_EP = 1,
        METHOD_PP = 2
    };
    // Theory values.
    enum
    {
        THEORY_FIRST = 0,
        THEORY_SECOND = 1,
        THEORY_BOTH = 2
    };
    // Interaction relations: nonlinear M-N-V, nonlinear M-N, bilinear
    // M-N-V table, bilinear M-N table, linear M-N.
    enum
    {
        INTERACTION_MNV = 0,
        INTERACTION_MN = 1,
        INTERACTION_TABLE_MNV = 2,
        INTERACTION_TABLE_MN = 3,
        INTERACTION_LINEAR = 4
    };
    // Slenderness-check values: in plastic hinges only, none, cross-sections
    // only, both.
    enum
    {
        SLENDER_HINGES = 0,
        SLENDER_NONE = 1,
        SLENDER_SECTIONS = 2,
        SLENDER_BOTH = 3
    };

    CUL_Prop() = default;
    CUL_Prop(const CUL_Prop&) = default;
    CUL_Prop& operator=(const CUL_Prop&) = default;
    virtual ~CUL_Prop() = default;

    // Every field except the theory, which the calculations do not read.
    // Doubles compare exactly; a NaN safety factor is never equal.
    bool IsEqual(const CUL_Prop& other) const;

    bool IsRefineSubdivision() const { return m_refineSubdivision; }
    void SetRefineSubdivision(bool v) { m_refineSubdivision = v; }
    // Divides the yield strength in every capacity; the calculation refuses
    // values of 0 and below, the object accepts them.
    double GetMaterialSafety() const { return m_materialSafety; }
    void SetMaterialSafety(double v) { m_materialSafety = v; }
    int GetMaxIterFirstOrder() const { return m_maxIterFirstOrder; }
    void SetMaxIterFirstOrder(int v) { m_maxIterFirstOrder = v; }
    int GetMaxIterSecondOrder() const { return m_maxIterSecondOrder; }
    void SetMaxIterSecondOrder(int v) { m_maxIterSecondOrder = v; }
    int GetMaxHingeIterations() const { return m_maxHingeIterations; }
    void SetMaxHingeIterations(int v) { m_maxHingeIterations = v; }
    // 0 = hinge-moment iteration on, 1 = off.
    int GetHingeIteration() const { return m_hingeIteration; }
    void SetHingeIteration(int v) { m_hingeIteration = v; }
    // True: discard earlier steps and start again at load factor 1.0.
    bool IsRestart() const { return m_restart; }
    void SetRestart(bool v) { m_restart = v; }
    // 0 = check the rotation capacity of moment hinges, other = no check.
    int GetRotationCheck() const { return m_rotationCheck; }
    void SetRotationCheck(int v) { m_rotationCheck = v; }
    int GetMethod() const { return m_method; }
    void SetMethod(int v) { m_method = v; }
    int GetTheory() const { return m_theory; }
    void SetTheory(int v) { m_theory = v; }
    int GetSlendernessCheck() const { return m_slendernessCheck; }
    void SetSlendernessCheck(int v) { m_slendernessCheck = v; }
    // 0 = centric, other = eccentric.
    int GetHingeEccentricity() const { return m_hingeEccentricity; }
    void SetHingeEccentricity(int v) { m_hingeEccentricity = v; }
    int GetInteraction() const { return m_interaction; }
    void SetInteraction(int v) { m_interaction = v; }
    bool IsFirstOrderFinished() const { return m_firstOrderFinished; }
    void SetFirstOrderFinished(bool v) { m_firstOrderFinished = v; }
    bool IsSecondOrderFinished() const { return m_secondOrderFinished; }
    void SetSecondOrderFinished(bool v) { m_secondOrderFinished = v; }
    // True: stop after every hinge step.
    bool IsHingeToHinge() const { return m_hingeToHinge; }
    void SetHingeToHinge(bool v) { m_hingeToHinge = v; }

private:
    bool m_refineSubdivision = false;
    double m_materialSafety = 1.0;
    int m_maxIterFirstOrder = 0;
    int m_maxIterSecondOrder = 0;
    int m_maxHingeIterations = 0;
    int m_hingeIteration = 1;
    // The pages set the restart flag, the eccentricity, the run markers and
    // hinge to hinge before the first calculation; they start false and 0 so
    // that a fresh object has no undefined field.
    bool m_restart = false;
    int m_rotationCheck = 0;
    int m_method = METHOD_EE;
    int m_theory = THEORY_FIRST;
    int m_slendernessCheck = SLENDER_NONE;
    int m_hingeEccentricity = 0;
    int m_interaction = INTERACTION_MNV;
    bool m_firstOrderFinished = false;
    bool m_secondOrderFinished = false;
    bool m_hingeToHinge = false;
};

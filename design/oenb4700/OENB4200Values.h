#pragma once
// The values the reinforced-concrete design (ÖNORM B 4700) writes for one
// sample point or for one buckling design. The result classes of the member
// hold them; the design engine writes into them directly.
//
// Units: forces kN, moments kNm, lengths m, longitudinal reinforcement cm2 per
// face of the unturned section (a solid circle: the top is 0 and the bottom is
// the total of all bars), shear reinforcement cm2/m, strains per mille,
// stresses kN/cm2.

struct COENB4200DesignValues
{
    // Bending state: 10 sample not designed, 9 buckling not designed, 0
    // designed, 1 no equilibrium, 2 neither moment nor axial force, 3
    // compression reinforcement, 4 minimum governs, 5 maximum exceeded, 7
    // buckling not performed, 8 slenderness above 140.
    int m_nStateMN = 10;
    // Shear state: 3 not designed, 0 designed, 1 section too small, 2
    // minimum shear reinforcement governs.
    int m_nStateQ = 3;

    double m_dM = 0.0;  // with the sign of the analysis
    double m_dN = 0.0;  // tension positive
    double m_dQ = 0.0;
    double m_dVRdc = 0.0;
    double m_dAsTop = 0.0;
    double m_dAsBottom = 0.0;
    double m_dShearAddAsTop = 0.0;
    double m_dShearAddAsBottom = 0.0;
    double m_dMinAsTop = 0.0;
    double m_dMaxAsTop = 0.0;
    double m_dMinAsBottom = 0.0;
    double m_dMaxAsBottom = 0.0;
    double m_dAsShear = 0.0;
    double m_dMinAsShear = 0.0;
    double m_dAv = 0.0;
    double m_dShiftTop = 0.0;     // set by the run, not by the engine
    double m_dShiftBottom = 0.0;  // set by the run, not by the engine
    double m_dMaxSpacing = 0.0;
    double m_dEpsSTop = 0.0;
    double m_dEpsSBottom = 0.0;
    double m_dEpsCTop = 0.0;
    double m_dEpsCBottom = 0.0;
    double m_dLeverArm = 0.0;
    double m_dSigCTop = 0.0;
    double m_dSigCBottom = 0.0;
    double m_dSigSTop = 0.0;
    double m_dSigSBottom = 0.0;
    double m_dXMinusH = 0.0;
    double m_dX = 0.0;     // position along the member (samples)
    double m_dBeta = 0.0;  // strut value tan(beta) of the shear design

    // Group runs: envelope sample reference and extreme number of the
    // governing bending and shear combination.
    int m_nBendingCase = 0;
    int m_nShearCase = 0;
    int m_nBendingExtreme = 0;
    int m_nShearExtreme = 0;

    // Buckling designs only.
    double m_dE0 = 0.0;
    double m_dE2 = 0.0;
    double m_dEa = 0.0;
    double m_dETot = 0.0;
    double m_dOmegaTot = 0.0;
    // The most compressive axial force of the combinations designed about
    // y (0 before the first). Its shear check reduces the strut resistance
    // with it rather than with the N of the combination shown, which need
    // not be the most compressive: the check must not depend on which
    // combination needs the largest area.
    double m_dShearN = 0.0;
    int m_nGoverningExtremeY = 0;
    int m_nGoverningExtremeZ = 0;
};

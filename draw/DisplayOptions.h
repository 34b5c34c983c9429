#pragma once
// What a graphic view, a graphic print frame or a dialog picture draws: a
// plain record of switches, copied by value into the drawing object at every
// drawing entry. The constructor clears every field.

// Switches of the envelope results of load-case and superposition groups.
struct SEnvelopeDisplay
{
    bool bShow = false;         // the envelope results of the group are drawn
    bool bReactions = false;    // envelope support reactions
    bool bNLin = false;         // fixed (linearised) axial forces; read only in the second-order block
    // Member diagrams, twelve extremes with three values each: max u (u, w,
    // phi at it), max w (w, u, phi), max phi (phi, u, w), min u, min w,
    // min phi, max N (N, Q, M), max Q (Q, N, M), max M (M, N, Q), min N,
    // min Q, min M. The two phi triples are drawn by nothing.
    bool abMember[36] = {};
    bool bMinMax = false;       // extreme-value labels of the envelope diagrams
    // Support reactions: max N (N, Q, M), max Q (Q, N, M), max M (M, N, Q),
    // min N, min Q, min M.
    bool abSupport[18] = {};
};

struct SDisplayOptions
{
    // Structure.
    bool bNodeNumbers = false;
    bool bNodeNames = false;
    bool bNodeCoordinates = false;
    bool bMemberNumbers = false;
    bool bMemberNames = false;
    bool bReferenceLine = false;    // dashed line on the side of each member's positive local axis
    bool bMaterial = false;
    bool bCrossSections = false;
    bool bMemberLength = false;
    bool bMemberAngle = false;
    bool bSelectedOnly = false;     // only selected members and what belongs to them
    bool bSupportNumbers = false;
    bool bSupportNames = false;
    bool bMembersOnly = false;      // the structure layer stops after the members
    bool bOrigin = false;
    // Loads.
    bool bLoads = false;
    bool bLoadValues = false;
    // First-order results of a load case.
    bool bShow1 = false;
    bool bN1 = false;
    bool bQ1 = false;
    bool bM1 = false;
    bool bDeflection1 = false;
    bool bMinMax1 = false;
    bool bEndValues1 = false;
    bool bReactions1 = false;
    bool bFactored1 = false;        // results asked with the load case's factor instead of 1.0
    // Second-order results.
    bool bShow2 = false;
    bool bN2 = false;
    bool bQ2 = false;
    bool bM2 = false;
    bool bDeflection2 = false;
    bool bMinMax2 = false;
    bool bEndValues2 = false;
    bool bReactions2 = false;
    bool bFactored2 = false;
    // Linearised second-order results.
    bool bShow2L = false;
    bool bN2L = false;
    bool bNLin2L = false;           // the fixed axial forces N'
    bool bQ2L = false;
    bool bM2L = false;
    bool bDeflection2L = false;
    bool bMinMax2L = false;
    bool bEndValues2L = false;
    bool bReactions2L = false;
    bool bFactored2L = false;
    // Stability.
    bool bShowStability = false;
    bool bMinMaxStability = false;
    bool bEffectiveLength = false;
    bool bBucklingLoad = false;
    int nStabilityEigenvalue = 0;   // number (from 0) of the buckling mode shown
    // Dynamics.
    bool bShowDynamics = false;
    bool bMinMaxDynamics = false;
    int nDynamicsEigenvalue = 0;    // number (from 0) of the mode shape shown
    bool bShowEarthquake = false;
    // Envelopes of groups.
    SEnvelopeDisplay envelope1;
    SEnvelopeDisplay envelope2L;
    // Design and stresses.
    bool bDesign = false;
    bool bDesignValues = false;     // other member labels move down a line to make room
    bool bLongitudinalReinforcement = false;
    bool bShearReinforcement = false;
    bool bStresses = false;
    bool bMinMaxStresses = false;
    bool bEndValueStresses = false;
    // Ultimate load: a step structure of a run is shown. The step flags ask
    // for the results at the step's load factor instead of 1.0.
    bool bULResult = false;         // set for a first-order step, cleared for a second-order one
    bool bULStep1 = false;          // a first-order step is shown
    bool bULStep2 = false;          // a second-order step is shown
    double dULLoadFactor = 1.0;     // load factor of the step shown
};

// The factor at which a view asks a load case for its first-order (second-
// order) results: the step's load factor while an ultimate-load step is shown,
// else the load case's own factor when asked for, else 1.0.
inline double ResultFactor1(const SDisplayOptions& o, double loadCaseFactor)
{
    if (o.bULStep1)
        return o.dULLoadFactor;
    return o.bFactored1 ? loadCaseFactor : 1.0;
}
inline double ResultFactor2(const SDisplayOptions& o, double loadCaseFactor)
{
    if (o.bULStep2)
        return o.dULLoadFactor;
    return o.bFactored2 ? loadCaseFactor : 1.0;
}

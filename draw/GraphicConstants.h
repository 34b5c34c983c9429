#pragma once
// The constants with which the structure drawing draws: sizes of symbols,
// arrows and labels, angles, colours, fonts, the drawing area of a view and
// the targets and thresholds of the automatic scaling of result diagrams.
//
// Lengths, pen widths and font heights are logical units at factor 1; the
// drawing multiplies them by its symbol factor. The drawing-area members are
// logical units of the graphic view, used unscaled; the world rectangle of a
// structure without nodes is in metres. Angles are radians, colours COLORREF.
//
// The members come in groups, in the order of the record; each group is a
// fixed sequence. Members named Reserved have no reader in the drawing and
// keep their values in every set.
//
// Three sets of values exist: the screen set (the default constructor), the
// monochrome print set and the colour print set. The direction of the arrow
// head of a moment arc is computed from the arrow-head length, the arc radius
// and the arc's end angle whenever a set is applied.

#include "platform/ui/Gdi.h"

class CTKGrConsts
{
public:
    CTKGrConsts();
    CTKGrConsts(const CTKGrConsts&) = default;
    CTKGrConsts& operator=(const CTKGrConsts&) = default;
    virtual ~CTKGrConsts() = default;

    // Each overwrites every member with one set.
    void SetDefaults();
    void SetPrintMonochrome();
    void SetPrintColour();
    // The print set for a printer reporting `numColours` (the device's number
    // of colours): monochrome for 0 to 2, colour otherwise. True-colour
    // printers report -1 and so get the colour set.
    void SetPrintDefaultsForColours(int numColours);

    // Drawing area of a graphic view: five pairs (x, y).
    struct SExtent
    {
        double dDeviceWidth, dDeviceHeight;     // square device area the structure is fitted onto
        double dDeviceLeft, dDeviceTop;         // margins in front of and above that area
        double dLogicalWidth, dLogicalHeight;   // whole logical area of a view
        double dWorldMinX, dWorldMinZ;          // world rectangle of a structure without nodes [m]
        double dWorldMaxX, dWorldMaxZ;
    } m_aExtent;
    int m_nReserved0;

    struct SLabelColours
    {
        COLORREF crSelected;    // every selected object
        COLORREF crNode;        // node dots and node labels
    } m_clrLabel;
    double m_dLabelText;        // radius of the node dot
    LOGFONT m_fontLabel;        // node labels, plastic-hinge labels
    struct SLabelFrame
    {
        double dLeaderLength;   // leader line of node labels
        double dLeaderPenWidth;
        double dLeaderGap;      // from the end of the leader to the text
        double dLeaderAngle;
    } m_aLabelFrame;

    COLORREF m_clrSupport;
    struct SSupport
    {
        double dSupportPenWidth;    // ground lines, clamp line, sliding-clamp line
        double dHatchPenWidth;
        double dGroundHalfLength;
        double dHatchDepth;
        double dHatchStart;
        double dHatchPitch;
        double dClampHalfLength;
        double dBlockHalfWidth;     // sliding clamp
        double dBlockHeight;
        double dRollerGap;
        double dPinPenWidth;
        double dPinHalfBase;
        double dPinHeight;
        double dPinRadius;
        double dPinArcAngle;
    } m_aSupport;
    struct SSprings
    {
        double dSpringPenWidth;
        double dSpringStem;         // straight lead-in before the zig-zag
        double dSpringHalfWidth;
        double dSpringHalfPitch;
        int nSpringTeeth;
        double dSpringFoot;         // straight lead-out behind the zig-zag
        double dSpringGroundHalfLength;
        double dSpringHatchDepth;
        double dSpiralStep;         // growth of the rotational spring per quarter turn
        int nSpiralTurns;
        double dSpiralStem;
    } m_aHinge;
    struct SSpringLabel
    {
        double dRotationLabelOffset;    // the "phi" of a support that holds only the rotation
        double dReserved1;
        double dReserved2;
    } m_aSpringLabel;
    LOGFONT m_fontSpringLabel;      // the "phi" label
    LOGFONT m_fontSupportName;      // support labels
    struct SSupportName
    {
        double dSupportLabelDistance;
        double dSupportLabelAngle;
    } m_aSupportName;

    COLORREF m_clrDiagram;          // active members; also the text colour of result values
    struct SMemberColours
    {
        COLORREF crMemberInactive;
        COLORREF crCable;
        COLORREF crBedded;
    } m_clrMember;
    struct SMemberLine
    {
        double dMemberPenWidth;         // also temperature and mass lines
        double dReferenceLineOffset;
    } m_aDiagramLabel;
    LOGFONT m_fontDesign;           // member labels and design labels
    struct SLabelPlacement
    {
        int nLabelOffset;           // distance of labels from their member or diagram
        double dMemberLabelWeight;  // position of line labels along the member
    } m_aDiagram;

    struct SLinkage
    {
        COLORREF crJoint;
        double dJointPenWidth;
        COLORREF crJointFill;
        double dJointRadius;        // hinge circle; half side of the square
        COLORREF crReserved1;
        double dRingRadius;
        COLORREF crLinkage;         // ring hinge and square
        COLORREF crSquareFill;
        double dReserved2;
        double dReleaseHalfLength;  // parallel-lines release
        double dReleaseGap;
        double dSleeveHalfWidth;    // sleeve release
        double dSleeveDepth;
        double dSleeveRodStart;
        double dSleeveRodLength;
        double dHalfHingeDistance;
        double dHalfHingeRadius;
        double dHalfHingePenWidth;
        COLORREF crTimberJoint;
        COLORREF crReserved3;
        double dReserved4;
    } m_aLinkage;
    LOGFONT m_fontForceLabel;       // timber-joint stiffness labels

    COLORREF m_clrPlasticHinge;
    struct SPlasticHinge
    {
        COLORREF crPlasticHingeFill;
        double dMomentHingePenWidth;
        double dMomentHingeRadius;
        double dMomentHingeLabelDistance;
        double dMomentHingeLabelAngle;
        double dNormalHingePenWidth;
        double dNormalHingeHalfWidth;   // along the second local axis
        double dNormalHingeHalfLength;  // along the first local axis
        double dNormalHingeLabelDistance;
        double dNormalHingeLabelAngle;
    } m_aPlasticHinge;

    struct SLoadArrow
    {
        double dArrowHeadLength;
        double dArrowHeadHalfWidth;
        double dArrowPenWidth;          // arrows, arcs, crosses
    } m_aLoadArrow;
    struct SLoadColours
    {
        COLORREF crLoad;                // node and member forces, lack of fit, masses
        COLORREF crLoadMoment;          // moment part of trapezoidal loads
    } m_clrLoad;
    LOGFONT m_fontLoad;                 // load values, reaction moment values
    struct SLoadArc
    {
        double dForceLabelOffset;
        double dForceLabelAngle;
        double dForceArrowLength;
        double dMomentRadius;
        double dMomentArcStart;
        double dMomentArcEnd;
        double dMomentHeadAngle;        // computed when a set is applied
        double dMomentLabelOffset;
        double dMomentLabelAngle;
        double dCrossHalfSize;
    } m_aLoadArc;
    COLORREF m_clrLoad2;                // temperature loads
    struct SLoadGeometry
    {
        double dLoadLabelOffset;
        double dLackOfFitHalfSize;
        double dTrapezLabelOffsetX;
        double dTrapezLabelOffsetZ;
        double dTrapezHeight;
        double dProjectionOffset;
        double dGlobalTrapezOffset;
        double dLocalTrapezOffset;
        double dTrapezMomentLabelOffsetX;
        double dTrapezMomentLabelOffsetZ;
        double dTrapezMomentHeight;
        double dParallelTolerance;
    } m_aLoadGeometry;
    struct STrapezColours
    {
        COLORREF crLocalTrapez;
        COLORREF crGlobalTrapez;
        COLORREF crProjectedTrapez;
    } m_clrLoad3;
    double m_aReserved1[2];

    LOGFONT m_fontDiagramValue;         // result values
    double m_dDiagramValueAt;           // width of a character per font height (envelope reactions)
    LOGFONT m_fontDiagramExtreme;       // envelope reaction values (bold)
    struct SReaction
    {
        double dReactionOffsetX;
        double dReactionOffsetZ;
        double dReactionArrowLength;
        double dReactionLabelOffset;
        double dReactionLabelAngle;
        double dReserved;
        double dReactionPenWidth;
    } m_aDiagramValue;
    COLORREF m_clrDiagramValue;         // reactions and their values
    struct SDiagramColours
    {
        COLORREF crDeflection;          // also support settlements
        COLORREF crMechanism;
        COLORREF crAxialForce;
        COLORREF crShearForce;
        COLORREF crMoment;
        COLORREF crDeflection2;
        COLORREF crAxialForce2;
        COLORREF crShearForce2;
        COLORREF crMoment2;
        COLORREF crDeflectionLin;
        COLORREF crAxialForceLin;
        COLORREF crLinearisedAxialForce;
        COLORREF crShearForceLin;
        COLORREF crMomentLin;
        COLORREF crReinforcement;
        COLORREF crShearReinforcement;
        COLORREF crShiftedReinforcement;
        COLORREF crReinforcement2;
        COLORREF crShearReinforcement2;
        COLORREF crShiftedReinforcement2;
        COLORREF crModeShape;
    } m_aDiagramColours;
    // Target drawing sizes of the automatic scaling.
    struct SAutoScale
    {
        double dDeflection;
        double dForce;                  // N, Q and M
        double dReinforcement;
        double dShearReinforcement;
        double dStress;
    } m_aAutoScale;
    // Largest values up to which the automatic scaling keeps the factor 1;
    // N, Q and M thresholds also hide small reactions.
    struct SAutoScaleMin
    {
        double dEpsDeflection;
        double dEpsAxialForce;
        double dEpsShearForce;
        double dEpsMoment;
        double dEpsReinforcement;
        double dEpsShearReinforcement;
        double dEpsStress;
    } m_aAutoScaleMin;
    struct SDiagramPens
    {
        double dDeflectionPenWidth;
        double dMomentPenWidth;
        double dAxialForcePenWidth;     // also N'
        double dShearForcePenWidth;
        double dReinforcementPenWidth;
        double dShiftedReinforcementPenWidth;
        double dStressPenWidth;
        double dReserved;
    } m_aDiagramScale;
    struct SGridColours
    {
        COLORREF crGrid;
        COLORREF crGridOrigin;
    } m_clrGrid;
    COLORREF m_clrStructure;            // origin symbol
    struct SOriginAxes
    {
        double dOriginRadius;
        double dOriginAxisLength;
        double dOriginHeadLength;
        double dOriginHeadHalfWidth;
    } m_aOriginAxes;
    struct SDesignColours
    {
        COLORREF crDesignOk;
        COLORREF crDesignFailed;
    } m_clrDesign;
    struct SStressColours
    {
        COLORREF crStressTop;
        COLORREF crStressBottom;
    } m_clrStress;
    struct SEnvelopeColours
    {
        COLORREF crEnvelopeDeflection;
        COLORREF crEnvelopeAxialForce;
        COLORREF crEnvelopeShearForce;
        COLORREF crEnvelopeMoment;
        COLORREF crEnvelopeDeflection2;
        COLORREF crEnvelopeAxialForce2;
        COLORREF crEnvelopeLinearisedAxialForce;
        COLORREF crEnvelopeShearForce2;
        COLORREF crEnvelopeMoment2;
    } m_clrEnvelope;
    struct SReserved2
    {
        int anFirst[4];
        COLORREF acr[10];
        int anLast[9];
    } m_aReserved2;

private:
    void ComputeMomentHeadAngle();
};

// A LOGFONT of the drawing's fonts: the face, height and weight given, width
// 0, upright, TrueType output and clip precision, proof quality, variable pitch.
LOGFONT MakeDrawingFont(const char* face, LONG height, LONG weight);

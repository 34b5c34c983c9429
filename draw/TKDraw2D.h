#pragma once
// The drawing object of the graphic views and of the graphic frames of the
// printout. It paints the structure, the loads and the result diagrams of a
// load case, the snap grid and rubber-band feedback into a device context,
// always through one world-to-device transform that it owns, and converts
// mouse positions back into structure coordinates.
//
// It holds no model data. Every entry receives the model object, eight
// factors, the display options, the zoom factor and the mapping flag, stores
// them (each factor divided by the zoom factor) and runs its layers in a
// fixed order; the layers read the stored values. Every length of the
// constants is multiplied by the symbol factor, so symbols, pens and texts
// keep their size on screen when the view zooms while the structure grows.
//
// Coordinates: world = structure coordinates in m (x to the right, z
// downwards); device = logical units of the device context. A symbol is
// built in a local frame and placed by scale (the symbol factor), rotation
// and translation (ScaleRotateTranslate). Every operation restores the pens,
// brushes, fonts, alignment and raster operation it selected.

#include "draw/DisplayOptions.h"
#include "draw/GraphicConstants.h"
#include "model/dPTrafo.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "platform/ui/DC.h"

#include <vector>

class IQSystem;
class IQMember;
class IQNode;
class IQSupport;
class IQLinkage;
class IQTimberJoint;
class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class IQConLoad;
class IQConNL;
class IQConML;
class IQTrapezML;
class IQTempML;
class IQFLackML;
class IQSuppSettlementSL;
class IQMassNL;
class IQMassML;
class IQConMassML;
class IQLoadCaseR1;
class IQMemberR1;
class IQSupportR1;
class IQMemberR2;
class IQSupportR2;
class IQSPGroupR1;
class IQSPMemberR1;
class IQSPSupportR1;
class IQSPGroupR2;
class IQSPMemberR2;
class IQSPSupportR2;
class IQLoadCaseRS;
class IQMemberRS;
class IQLoadCaseRDyn;
class IQMemberRDyn;
class IQDrawGrid;
class IQOENB4200MR1;
class IQOENB4200MR2;
struct SConcreteDrawing;
class IQRubberBandSource;
class IQDin18800MR1;
class IQOENB4100MR1;
class IQEC3MR1;
class IQEC5MR1;
class IQGDMemberR1;

// out = the point at distance d from a towards b (d may exceed |b - a| or be
// negative); a when the points coincide.
void PointAtDistance(CdPoint* out, const CdPoint& a, const CdPoint& b, const double& d);
// p = rotate(p * scale, angle) + origin, the rotation x' = x cos - y sin,
// y' = x sin + y cos.
void ScaleRotateTranslate(CdPoint& p, const double& scale, const double& angle, const CdPoint& origin);

class CTKDraw2D
{
public:
    // Indexes of the eight factors.
    enum EScale
    {
        scaleDeformation = 0,
        scaleAxialForce = 1,
        scaleShearForce = 2,
        scaleMoment = 3,
        scaleSymbol = 4,
        scaleReinforcement = 5,
        scaleShearReinforcement = 6,
        scaleStress = 7
    };

    CTKDraw2D();
    CTKDraw2D(const CTKDraw2D&) = default;
    CTKDraw2D& operator=(const CTKDraw2D&) = default;
    virtual ~CTKDraw2D() = default;

    // --- entries ------------------------------------------------------------
    // Each stores its arguments and draws its layers. A zoom factor that is
    // not a positive finite number draws nothing and leaves the stored
    // values as they were.
    void DrawSystem(CDC* dc, IQSystem* system, const double* scale, const SDisplayOptions* options, double zoom,
                    BOOL unflipped);
    void DrawLoadCase(CDC* dc, IQLoadCase* loadCase, const double* scale, const SDisplayOptions* options,
                      double zoom, BOOL unflipped);
    void DrawLoadCaseGroup(CDC* dc, IQLCGroup* group, const double* scale, const SDisplayOptions* options,
                           double zoom, BOOL unflipped);
    void DrawSuperpositionGroup(CDC* dc, IQSPGroup* group, const double* scale, const SDisplayOptions* options,
                                double zoom, BOOL unflipped);
    // The mechanism of a kinematic structure; the result argument is accepted
    // and not used (the structure's own result is read).
    void DrawMechanism(CDC* dc, IQSystem* system, IQLoadCaseR1* unused, const double* scale,
                       const SDisplayOptions* options, double zoom, BOOL unflipped);

    // --- transform ----------------------------------------------------------
    void SetWorldAndDeviceRects(const CdRect& world, const CdRect& device);
    CdPoint* WorldToDevice(CdPoint* out, double x, double z) const;
    CdPoint* WorldPointToDevice(CdPoint* out, const CdPoint& world) const;
    CdPoint* DeviceToWorld(CdPoint* out, double x, double y) const;
    CdPoint* DevicePointToWorld(CdPoint* out, const CdPoint& device) const;
    const CdPTrafo& GetTrafo() const { return m_trafo; }
    CTKGrConsts& GetGrConsts() { return m_consts; }
    // TRUE when an even number of the four extent components (window cx, cy,
    // viewport cx, cy) of the context is negative.
    static bool IsMappingUnflipped(const CDC* dc);

    // Values stored by the last entry.
    double GetScale(int index) const { return m_scale[index]; }
    double GetZoom() const { return m_zoom; }
    const SDisplayOptions& GetOptions() const { return m_options; }
    const CArray<CdPoint>& GetSpringShape() const { return m_springShape; }

    // --- grid and rubber band -------------------------------------------------
    // Dots of the snap raster inside the clip box, at least 5 device pixels
    // apart, and a 5-pixel cross at the raster origin.
    void DrawGrid(CDC* dc, const IQDrawGrid* grid);
    // The generated members shifted by the world vector `offset`, in XOR mode:
    // drawing the same band twice restores the picture.
    void DrawRubberBand(CDC* dc, const IQRubberBandSource* source, const CdPoint& offset, const double* scale,
                        const SDisplayOptions* options, double zoom, BOOL unflipped);

    // --- primitives and labels ------------------------------------------------
    void DrawArrowHead(CDC* dc, const CdPoint& tip, double angle, COLORREF colour);
    void DrawForceArrow(CDC* dc, const CdPoint& tip, double angle, COLORREF colour);
    void DrawCross(CDC* dc, const CdPoint& point, const double& angle, const COLORREF& colour);
    void DrawMomentArc(CDC* dc, const CdPoint& centre, double angle, bool headAtB, COLORREF colour);
    void DrawDot(CDC* dc, const CdPoint& centre, COLORREF colour);
    void DrawSquareSymbol(CDC* dc, const CdPoint& centre, COLORREF colour);
    void DrawMemberLine(CDC* dc, const CdPoint& p1, const CdPoint& p2, COLORREF colour, bool isCable);
    void DrawConcentratedLoad(CDC* dc, const IQConLoad* load, const CdPoint& point, double angle, COLORREF colour);
    void DrawPointMass(CDC* dc, double mass, const CdPoint& point, double angle, COLORREF colour);
    void DrawForceLabel(CDC* dc, const CdPoint& tip, double angle, const CString& text, COLORREF colour);
    void DrawMomentLabel(CDC* dc, const CdPoint& centre, double angle, const CString& text, const LOGFONT& font,
                         bool headAtB, COLORREF colour);
    void DrawMemberLabel(CDC* dc, const CdPoint& p1, const CdPoint& p2, const CString& text, UINT align,
                         const LOGFONT& font, COLORREF colour);
    void DrawLeaderLabel(CDC* dc, const CdPoint& anchor, double angle, const CString& text, UINT align,
                         COLORREF colour);
    // Multi-line text at `pos`, turned by `angle` and kept upright; lines are
    // cut at "\n" and advance by one font height.
    void DrawLabel(CDC* dc, const CdPoint& pos, const double& angle, const CString& text, const UINT& align,
                   const LOGFONT& font, const COLORREF& colour);
    static void ScaleFont(LOGFONT* out, const LOGFONT& in, double scale, double angle);

    // --- structure layer --------------------------------------------------------
    void DrawStructure(CDC* dc, IQSystem* system);
    void DrawMember(CDC* dc, IQMember* member);
    void DrawNode(CDC* dc, IQNode* node, bool collinear);
    void DrawLinkages(CDC* dc, IQSystem* system);
    void DrawTimberJoint(CDC* dc, IQTimberJoint* joint);
    void DrawPlasticHinges(CDC* dc, IQSystem* system);
    void DrawOrigin(CDC* dc, const CdPoint& point, COLORREF colour);
    static bool IsNodeOfSelectedMember(int node, IQSystem* system);
    static int GetRestraintCode(const IQLinkage* linkage);
    void DrawHingeCircle(CDC* dc, const CdPoint& point, COLORREF colour);
    void DrawRingHinge(CDC* dc, const CdPoint& point, COLORREF colour);
    void DrawHalfHinge(CDC* dc, const CdPoint& point, double direction, COLORREF colour);
    void DrawReleaseSymbol(CDC* dc, const CdPoint& point, double memberDirection, double releaseDirection,
                           COLORREF colour);
    void DrawParallelLinesSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour);
    void DrawSleeveSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour);
    void DrawRemoteLinkage(CDC* dc, const IQLinkage* linkage);
    void DrawMomentHingeSymbol(CDC* dc, const CdPoint& point, COLORREF colour);
    void DrawMomentHingeLabel(CDC* dc, const CdPoint& point, double direction, const CString& text, UINT align,
                              COLORREF colour);
    void DrawNormalForceHingeSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour);
    void DrawNormalForceHingeLabel(CDC* dc, const CdPoint& point, double direction, const CString& text,
                                   UINT align, COLORREF colour);

    // --- supports and springs ---------------------------------------------------
    void DrawSupport(CDC* dc, IQSupport* support);
    void DrawSupportSymbol(CDC* dc, const IQSupport* support, const CdPoint& point, const double& angle,
                           const COLORREF& colour);
    void DrawSupportLabel(CDC* dc, const CdPoint& point, double angle, const CString& text, COLORREF colour);
    void DrawDisplacedSupport(CDC* dc, const IQSuppSettlementSL* load, COLORREF colour);
    void DrawGroundHatch(CDC* dc, const CdPoint& point, double offset, double angle, double halfLength,
                         double depth, COLORREF colour);
    void DrawGroundLine(CDC* dc, const CdPoint& point, double offset, double angle, double halfLength,
                        COLORREF colour);
    void DrawPinSupport(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawClampedSupport(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawSlidingClamp(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawRotationLabel(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawTranslationSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawRotationSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawBeddingSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawSpringZigzag(CDC* dc, const CdPoint& point, double offset, double angle, COLORREF colour);

    // --- load layer -------------------------------------------------------------
    void DrawLoads(CDC* dc, IQLoadCase* loadCase);
    void DrawTemperatureLoad(CDC* dc, const IQTempML* load, COLORREF colour);
    void DrawNodeForce(CDC* dc, const IQConNL* load, COLORREF colour);
    void DrawGlobalMemberForce(CDC* dc, const IQConML* load, COLORREF colour);
    void DrawLocalMemberForce(CDC* dc, const IQConML* load, COLORREF colour);
    void DrawGlobalTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour, COLORREF momentColour);
    void DrawLocalTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour, COLORREF momentColour);
    void DrawProjectedTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour, COLORREF momentColour);
    void DrawTrapezForces(CDC* dc, const CdPoint& v0, const CdPoint& v1, const CdPoint& v2, const CdPoint& v3,
                          const double& f1, const double& f2, const double& alpha, COLORREF colour);
    void DrawTrapezMoments(CDC* dc, const CdPoint& p0, const CdPoint& p1, const CdPoint& p2, const CdPoint& p3,
                           const double& m1, const double& m2, const double& beta, COLORREF colour);
    void DrawLackOfFit(CDC* dc, const IQFLackML* load, COLORREF colour);
    void DrawLackOfFitSymbol(CDC* dc, const CdPoint& point, double angle, COLORREF colour);
    void DrawNodeMass(CDC* dc, const IQMassNL* load, COLORREF colour);
    void DrawNodeMassSymbol(CDC* dc, const IQMassNL* load, const CdPoint& point, double angle, COLORREF colour);
    void DrawDistributedMass(CDC* dc, const IQMassML* load, COLORREF colour);
    void DrawMemberPointMass(CDC* dc, const IQConMassML* load, COLORREF colour);
    void DrawLoadLine(CDC* dc, const CdPoint& p1, const CdPoint& p2, COLORREF colour);
    void DrawLineLabel(CDC* dc, const CdPoint& p1, const CdPoint& p2, const CString& text, UINT align,
                       COLORREF colour);

    // --- result diagrams of a load case -----------------------------------------
    void DrawFirstOrderResults(CDC* dc, IQLoadCase* loadCase);
    // Second-order and linearised diagrams; buckling modes and eigenfrequency
    // mode shapes of current results only; the earthquake envelope.
    void DrawSecondOrderResults(CDC* dc, IQLoadCase* loadCase);
    void DrawLinearisedResults(CDC* dc, IQLoadCase* loadCase);
    void DrawStabilityModes(CDC* dc, IQLoadCase* loadCase);
    void DrawEarthquakeEnvelope(CDC* dc, IQLoadCase* loadCase);
    void DrawResultDiagram(CDC* dc, IQMember* member, IQMemberR1* result);
    void DrawResultDiagramR2(CDC* dc, IQMember* member, IQMemberR2* result);
    void DrawResultDiagramR2lin(CDC* dc, IQMember* member, IQMemberR2* result);
    void DrawSupportReactions(CDC* dc, const IQSupport* support, const IQSupportR1* result);
    void DrawSupportReactions(CDC* dc, const IQSupport* support, const IQSupportR2* result);
    // The buckling mode of the eigenvalue the options choose; an index
    // outside the results (a view may keep one from before a run with fewer
    // eigenvalues) draws nothing.
    void DrawBucklingModes(CDC* dc, IQSystem* system, IQLoadCaseRS* results);
    void DrawBucklingMode(CDC* dc, IQMember* member, IQMemberRS* mode);
    // The mode shape of the eigenfrequency the options choose, under the
    // same rule for an index outside the results.
    void DrawModeShapes(CDC* dc, IQSystem* system, IQLoadCaseRDyn* results);
    void DrawModeShape(CDC* dc, IQMember* member, IQMemberRDyn* mode);
    // The mechanism pattern of a kinematic structure: its own first-order
    // result drawn as deflection.
    void DrawKinematicChain(CDC* dc, IQSystem* system);

    // --- envelopes of groups ------------------------------------------------------
    void DrawLoadCaseGroupEnvelope(CDC* dc, IQLCGroup* group);
    void DrawSuperpositionGroupEnvelope(CDC* dc, IQSPGroup* group);
    void DrawLoadCaseGroupEnvelopeR2(CDC* dc, IQLCGroup* group);
    void DrawSuperpositionGroupEnvelopeR2(CDC* dc, IQSPGroup* group);
    void DrawEnvelopes(CDC* dc, IQSystem* system, IQSPGroupR1* results);
    void DrawEnvelopesR2(CDC* dc, IQSystem* system, IQSPGroupR2* results);
    void DrawEnvelopeDiagram(CDC* dc, IQMember* member, IQSPMemberR1* result);
    void DrawEnvelopeDiagramR2(CDC* dc, IQMember* member, IQSPMemberR2* result);
    void DrawSupportEnvelope(CDC* dc, const IQSupport* support, const IQSPSupportR1* result);
    void DrawSupportEnvelopeR2(CDC* dc, const IQSupport* support, const IQSPSupportR2* result);

    // --- reinforced-concrete design results ------------------------------------
    // The member in a colour that tells whether the design was carried out,
    // the top and bottom longitudinal reinforcement as diagrams along the
    // member with their shifted tension lines, the shear reinforcement and
    // the governing amounts as texts. The diagrams follow
    // bDesignValues together with bLongitudinalReinforcement or
    // bShearReinforcement and are drawn only from results whose status is 0.
    // A group draws the top parts from its top-governing result T and the
    // bottom parts from its bottom-governing result B.
    void DrawConcreteResult(CDC* dc, IQMember* member, IQOENB4200MR1* result);
    void DrawConcreteResultR2(CDC* dc, IQMember* member, IQOENB4200MR2* result);
    void DrawConcreteGroupResult(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom);
    void DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result);
    void DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result);
    void DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom);
    void DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result);
    void DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result);
    void DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom);
    void DrawShearReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result);
    void DrawShearReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result);
    void DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR1* result);
    void DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR2* result);
    void DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom);
    // --- design and stress layers ------------------------------------------------------
    // The design layer recolours the members of the owner's structure by
    // their design result (holds, fails, selected) and, with the design
    // labels on, writes the governing check and its utilisation at the
    // middle of each member; the stress layer draws the fibre stresses of the
    // owner's general stress analysis. Both keep to the selected members when
    // asked to, and run after every other layer of their entry.
    void DrawLoadCaseDesign(CDC* dc, IQLoadCase* loadCase);
    void DrawLoadCaseGroupDesign(CDC* dc, IQLCGroup* group);
    void DrawSuperpositionGroupDesign(CDC* dc, IQSPGroup* group);
    void DrawDin18800Result(CDC* dc, IQMember* member, IQDin18800MR1* result);
    void DrawOENB4100Result(CDC* dc, IQMember* member, IQOENB4100MR1* result);
    void DrawEC3Result(CDC* dc, IQMember* member, IQEC3MR1* result);
    void DrawEC5Result(CDC* dc, IQMember* member, IQEC5MR1* result);
    void DrawLoadCaseStresses(CDC* dc, IQLoadCase* loadCase);
    void DrawLoadCaseGroupStresses(CDC* dc, IQLCGroup* group);
    void DrawSuperpositionGroupStresses(CDC* dc, IQSPGroup* group);
    void DrawMemberStresses(CDC* dc, IQMember* member, IQGDMemberR1* result);
    // How a member's design result is shown. A result that did not run is a
    // failure ("!"), except for an inactive member, which carries nothing to
    // design and keeps the structure layer's line; a utilisation of exactly
    // 1.0 holds.
    enum EDesignState
    {
        designHolds,
        designFailed,
        designNotApplicable
    };
    static EDesignState Din18800State(const IQDin18800MR1& result);
    static EDesignState OENB4100State(const IQOENB4100MR1& result);
    // The timber label: the governing check's short name and the
    // utilisation, the slenderness limit, or "!" for an undesigned member.
    static CString OENB4100Label(const IQOENB4100MR1& result);
    // Eurocode 3: the design's own verdict (a member with samples it could
    // not check fails); a member without internal forces fails as well.
    static EDesignState EC3State(const IQEC3MR1& result);
    // Eurocode 5: failed unless designed with a utilisation of at most 1.0;
    // labelled "<code> u" when designed, "!" otherwise.
    static EDesignState EC5State(const IQEC5MR1& result);
    static CString EC5Label(const IQEC5MR1& result);

private:
    // What distinguishes the member diagrams of the three theories.
    struct SDiagramTheory;
    template <class TMember>
    void DrawMemberDiagram(CDC* dc, IQMember* member, TMember* result, const SDiagramTheory& theory);
    void DrawReactions(CDC* dc, const IQSupport* support, double n, double q, double m);
    template <class TGroup>
    void DrawEnvelopeFamily(CDC* dc, IQSystem* system, TGroup* results);
    template <class TMember>
    void DrawEnvelopeCurves(CDC* dc, IQMember* member, TMember* result);
    template <class TSupport>
    void DrawSupportValues(CDC* dc, const IQSupport* support, const TSupport* result);
    // The curve of a buckling mode or mode shape and its two text blocks.
    template <class TMode>
    void DrawModeCurve(CDC* dc, IQMember* member, TMode* mode, const CString& maxima, const CString& minima,
                       bool texts);
    void DrawConcrete(CDC* dc, IQMember* member, const SConcreteDrawing& d);
    void DrawConcreteLongitudinal(CDC* dc, IQMember* member, const SConcreteDrawing& d);
    void DrawConcreteShifted(CDC* dc, IQMember* member, const SConcreteDrawing& d);
    void DrawConcreteShear(CDC* dc, IQMember* member, const SConcreteDrawing& d);
    void DrawConcreteLabels(CDC* dc, IQMember* member, const SConcreteDrawing& d);
    // The member line in the colour of its design state and its label.
    void DrawDesignedMember(CDC* dc, IQMember* member, bool failed, const CString& label);
    bool StoreCallArguments(const double* scale, const SDisplayOptions* options, double zoom, BOOL unflipped);
    double SymbolScale() const { return m_scale[scaleSymbol]; }
    // RoundToInt(width * symbol factor).
    int PenWidth(double width) const;
    // The local point placed with `angle` at `origin`, scaled by the symbol factor.
    CdPoint Place(double x, double y, double angle, const CdPoint& origin) const;
    CdPoint NodePoint(const IQNode* node) const;
    // True the first time a node's label is asked for while the structure
    // layer runs (always outside it): a node is labelled once, however many
    // members meet there.
    bool TakeNodeLabel(const IQNode* node);
    CdPoint MemberPoint(const IQMember* member, double distance) const;
    static double MemberDirectionAt(IQSystem* system, const IQNode* node, bool* found);

    bool m_bUnflipped = true;
    CdPTrafo m_trafo;
    SDisplayOptions m_options;
    double m_scale[8];
    double m_zoom = 1.0;
    CArray<CdPoint> m_springShape;
    CTKGrConsts m_consts;
    std::vector<bool> m_nodeLabelled; // by node index, while the structure layer runs
};

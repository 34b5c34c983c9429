#pragma once
// CTKGrView: the graphic view of a document, one pane of the child frame's
// splitter. It shows the structure and, on top of it, one content chosen in
// the tree (a load-case group, a superposition group, an entry of one, or a
// load case), drawn through its own CTKDraw2D. It keeps what it shows
// (content type and indexes), how (display options, eight diagram factors)
// and where (the world window mapped onto the logical drawing area), and the
// input state of the edit modes between mouse events.
//
// Painting never changes the model: work that a paint discovers (dividing
// members the first-order state asks to divide, falling back to the
// structure for a kinematic structure) is queued and run once after the
// paint (RunDeferredWork). Content indexes that no longer exist in the
// structure (after an undo, say) are checked on every update, paint and
// rescale; the view then falls back to the structure instead of failing.
//
// Things of the program around the view (automatic calculation, language,
// the status bar, the document) are reached through the environment the
// application installs (SetEnvironment) and the document the frame gives each
// view (SetDocument).

#include "app/ZoomView.h"
#include "dialogs/LoadTrainDlg.h"
#include "dialogs/NodeStructureDlgs.h"
#include "draw/DisplayOptions.h"
#include "draw/TKDraw2D.h"
#include "generator/SystemGenerator.h"
#include "loads/LoadEdit.h"
#include "model/dPoint.h"
#include "model/dRect.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "platform/ui/Print.h"
#include "platform/ui/RetainedPicture.h"

#include <functional>
#include <memory>

class CEditBar;
struct SMemberDefaults;
struct SLinkageTemplate;
using SSupportTemplate = SLinkageTemplate;
class CLoadCase;
class CLCGroup;
class CMember;
class CTimberJoint;
class CTimberJointData;
class CSPGroup;
class CSystem;
class CTKDoc;
class CPrDoc;
class IQPrintDC;
class CPrintDeviceDC;
class CViewManager;
class IQSystem;
class IQLCGroup;
class IQSPGroup;
class IQLoadCase;
class IQDrawGrid;
class IQSPMemberR1;
class IQSPMemberR2;
struct SEnvelopeDisplay;

// Command ids of the graphic view's display and mode commands.
namespace TKGrCmd
{
constexpr UINT NodeNames = 32826, MemberNames = 32857, MaterialSections = 32827, LengthAngle = 32947;
constexpr UINT Loads = 32825, ReferenceLine = 32935, ReferenceLine2 = 32914, Origin = 32915, Grid = 32856;
constexpr UINT MinMax = 32882, EndValues = 32948, AxialForces = 32805, ShearForces = 32806;
constexpr UINT BendingMoment = 32807, Deflection = 32808, LinearisedAxial = 32958, Reactions = 32809;
constexpr UINT EffectiveLength = 32965;
constexpr UINT FirstOrder = 32798, SecondOrder = 32803, Linearised = 32957, Stability = 32886;
constexpr UINT Dynamics = 32966, Earthquake = 32996;
constexpr UINT FullHinges = 32865, HalfHinges = 32866, LackOfFit = 32875, CopyMembers = 33008;
constexpr UINT GenerateStructure = 32910, ImportText = 33002, SaveViewAsPicture = 32974;
constexpr UINT ExportPelvar = 32918;
constexpr UINT DeleteAllLoads = 32916, DeleteKey = 32848, PrintSetting = 32933;
constexpr UINT StressAnalysis = 32979, SelectedOnly = 32994, CopyProperties = 33007, CsvExport = 32993;
constexpr UINT UltimateLoad = 32955, EigenvaluePlaceholder = 32931, JoinMembers = 32998;
constexpr UINT EigenvalueSelector = 32930;
constexpr UINT SelectMode = 32884;

constexpr UINT WriteResultsToFile = 32871;
constexpr UINT ZoomIn = 32779, ZoomOut = 32780, Pan = 32784, ZoomInCentred = 32782, LiveZoom = 32783;
constexpr UINT ZoomAll = 32781;
} // namespace TKGrCmd

class CTKGrView : public CZoomView, public IQPrintable
{
public:
    enum ContentType
    {
        contentSystem = 0,
        contentLCGroup = 1,
        contentSPGroup = 2,
        contentSPGEntry = 3,
        contentLCGEntry = 4,
        contentLoadCase = 5
    };
    // The edit modes of the view; the mouse handlers of the current mode
    // receive the mouse while no zoom mode is on and no property copy runs.
    enum EditMode
    {
        modeSelect = 0,
        modeNodes = 1,
        modeNodesByCoordinates = 2,
        modeMembers = 3,
        modeMemberPolygon = 4,
        modeSupports = 5,
        modeFullHinges = 6,
        modePinjointedHinges = 7,
        modeHalfHinges = 8,
        modeSplitMember = 9,
        modeTimberJoints = 10,
        modeConMemberLoad = 11,
        modeConNodeLoad = 12,
        modeLocalDistLoad = 13,
        modeGlobalDistLoad = 14,
        modeProjDistLoad = 15,
        modeTemperatureLoad = 16,
        modeLackOfFit = 17,
        modeSupportSettlement = 18,
        modeNodeMass = 19,
        modeDistMemberMass = 20,
        modeConMemberMass = 21,
        modeDesign = 22,
        modeStressAnalysis = 23,
        modeMemberResults = 24,
        modeMemberStiffness = 25,
        modeGenerateStructure = 26,
        modeCopyMembers = 27,
        modeLoadTrain = 28,
        modeRenameMember = 29,
        modeCount = 30
    };
    // The property copy runs as states on top of the edit mode; in any
    // state but the normal one its handlers receive the mouse.
    enum InteractionState
    {
        interactCopyTargets = 0,   // source taken; a press starts the target box
        interactCopyDrag = 1,      // target box dragged, mouse captured
        interactCopySource = 2,    // waiting for the click on the source
        interactNormal = 3         // the edit mode's handlers receive the mouse
    };

    // What the view asks of the program around it. Unset functions mean:
    // automatic calculation on, language "Deutsch", no status bar.
    struct SEnvironment
    {
        std::function<bool()> isAutoCalc;
        std::function<CString()> language;
        std::function<void(const CString&)> setStatusText;   // pane 1 of the main frame's status bar
        std::function<CEditBar*()> editBar;                  // the main frame's bar with the eigenvalue selector
        std::function<void(const CString&)> setCoordinateText;   // pane 2: the cursor's coordinates
    };
    static void SetEnvironment(const SEnvironment& env);
    static bool IsAutoCalc();
    static const SEnvironment& GetEnvironment();

    CTKGrView();
    ~CTKGrView() override;

    // --- set-up -------------------------------------------------------------
    void SetViewManager(CViewManager* manager) { m_pViewManager = manager; }
    CViewManager* GetViewManager() const { return m_pViewManager; }
    void SetDocument(CTKDoc* doc) { m_pDocument = doc; }
    CTKDoc* GetDocument() const { return m_pDocument; }
    // The document's snap grid, drawn while the grid switch is on.
    void SetGrid(const IQDrawGrid* grid) { m_pGrid = grid; }

    // --- state ----------------------------------------------------------------
    SDisplayOptions* GetDisplayOptions() { return &m_options; }
    void SetDisplayOptions(const SDisplayOptions& options);
    bool GetScales(double out[8]) const;
    void SetScales(bool autoScale, const double scales[8]);
    bool IsAutoScale() const { return m_bAutoScale; }
    const double* GetScaleArray() const { return m_dScales; }
    int* GetEditModePtr() { return &m_nEditMode; }
    bool* GetVisiblePtr() { return &m_bVisible; }
    bool* GetActiveMarkAllowedPtr() { return &m_bActiveMarkAllowed; }
    int GetContent() const { return m_nContent; }
    CSystem* GetSystem() const { return m_pSystem; }
    int GetLCGroupIndex() const { return m_nLCGroup; }
    int GetSPGroupIndex() const { return m_nSPGroup; }
    int GetLoadCaseIndex() const { return m_nLoadCase; }
    int GetLCGEntryIndex() const { return m_nLCGEntry; }
    int GetSPGEntryIndex() const { return m_nSPGEntry; }
    bool AreLoadsEditable() const { return m_bLoadsEditable; }
    bool IsShowGrid() const { return m_bShowGrid; }
    bool IsFitted() const { return m_bFitted; }
    const CdRect& GetWorldRect() const { return m_worldRect; }
    const CdRect& GetVisibleRect() const { return m_visibleRect; }
    CTKDraw2D& GetDraw() { return m_draw; }
    // Marks the view as shown or hidden (the window-show notification).
    void OnShowWindow(BOOL show);

    // --- active-view frame ------------------------------------------------------
    // A dotted frame around the client area in XOR, drawn in client pixels.
    // The view remembers the rectangle it drew, so unmarking erases exactly
    // that frame whatever the view's size or zoom is by then, and a change of
    // the client size moves the frame to the new edges.
    bool IsActiveMarked() const { return m_bActiveMarked && m_bActiveMarkAllowed; }
    void MarkActive();
    void UnmarkActive();
    void DrawActiveFrame();
    // The rectangle of the frame that is drawn now (empty when none is).
    CRect GetActiveFrameRect() const { return m_bActiveMarked ? m_rcActiveFrame : CRect(0, 0, 0, 0); }

    // --- content and fitting -------------------------------------------------------
    void ShowSystem(CSystem* system, bool editable);
    void ShowLoadCaseGroup(CSystem* system, int lcGroup, bool editable);
    void ShowSPGroup(CSystem* system, int spGroup, bool editable);
    void ShowSPGEntry(CSystem* system, int spGroup, int entry, bool editable);
    void ShowLCGEntry(CSystem* system, int spGroup, int entry, bool editable);
    void ShowLoadCase(CSystem* system, int lcGroup, int loadCase, bool editable);
    void InitialFit();
    void FitDrawing();
    // The world window every view of the frame shares (from the view manager).
    void SetWorldRect(const CdRect& world);
    // The square world window of the structure: the node extent widened to
    // the default world rectangle's size, centred on the extent.
    static CdRect ComputeWorldSquare(IQSystem* system, const CTKGrConsts& consts);
    // Falls back to the structure when the content's indexes name nothing;
    // true when the content was valid.
    bool ValidateContent();

    // --- framework virtuals ---------------------------------------------------------
    void OnInitialUpdate();
    void OnUpdate();
    void OnDraw(CDC* dc) override;
    // The window keeps its picture between paints and paints again only
    // where the drawing changed (see CRetainedPicture): a large structure
    // costs a full painting only when most of it changes. Off, every paint
    // paints everything, as printing does.
    void OnPaint() override;
    void SetRetainedPainting(bool on);
    const CRetainedPicture& GetRetainedPicture() const { return m_picture; }
    void OnViewChanged() override;
    void OnKillFocus(CWnd* newWnd) override;
    // The mouse goes to the zoom view while a zoom mode is on, else to the
    // property-copy handlers while a copy runs, else to the handlers of the
    // current edit mode (TKGrViewInput.cpp); a pan drag suspends the
    // active-view frame. A move also writes the cursor's structure
    // coordinates into the status bar.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnSize(UINT type, int cx, int cy) override;

    // --- drawing ----------------------------------------------------------------------
    void DrawContents(CDC* dc);
    // Model work a paint found necessary; run once, outside the paint.
    void RunDeferredWork();
    bool HasDeferredWork() const { return m_bSplitPending || m_bFallbackPending; }
    const CString& GetLastStatusText() const { return m_strLastStatus; }

    // Rubber band of the edit modes, in logical units, drawn in NOTXOR mode so
    // that drawing a figure twice removes it. BeginRubberBand and the Track
    // operations take client points; BeginRubberLine takes a logical point.
    void BeginRubberBand(const CPoint& client);
    void DrawRubberBox();
    void BeginRubberLine(const CPoint& logical);
    void DrawRubberLine();
    void TrackRubberBox(const CPoint& client);
    void TrackRubberLine(const CPoint& client);
    const CRect& GetRubberBox() const { return m_rcRubberBox; }
    const CRect& GetRubberLine() const { return m_rcRubberLine; }

    // Connection point `point` of the document's structure: whether any of
    // its nodes is selected, the support of the last of its nodes that has
    // one (the support count when none has), and its node with the most
    // linkages (the first of equals). A point without nodes throws
    // CInvalidArgException.
    void GetPointSummary(const int& point, bool& anySelected, UINT& support, UINT& node);

    static void CollectNodesInRect(CList<UINT>& out, IQSystem* system, const CdRect& world);
    static void CollectSupportsInRect(CList<UINT>& out, IQSystem* system, const CdRect& world);

    // --- automatic scaling ---------------------------------------------------------------
    // Largest magnitudes gathered for the factors.
    struct SMagnitudes;
    void AutoScaleResults();
    void AutoScaleSystem(IQSystem* system);
    void AutoScaleLCGroup(IQLCGroup* group);
    void AutoScaleSPGroup(IQSPGroup* group);
    void AutoScaleLoadCase(IQLoadCase* loadCase);

    // --- commands ---------------------------------------------------------------------------
    // Every display and mode command of the view is mapped to OnCommand(id, 0)
    // and its update handler to OnUpdateCommandUI; the view manager routes to
    // these.
    void ToggleZoomMode(int mode);
    void UpdateZoomMode(CCmdUI* cmdUI, int mode);
    void OnDeleteAllLoads();
    // The csv export of the first-order results of the shown load case or
    // group (not of the structure) into a file the user chooses; true when
    // written.
    bool OnExportCsv();

    // Writes the text dump of what the view shows into a file the user chooses.
    bool OnWriteResultsToFile();

    // The ultimate-load sheet of the shown load case (command 32955).
    void OnUltimateLoad();
    // Enters edit mode `mode` by command `id`, or leaves it when the view is
    // already in it (a zoom mode active: ends it and always enters).
    void EnterEditMode(UINT id, int mode);
    // Design-mode display: entering saves the options and shows the design
    // switches; leaving by the design command keeps what was toggled inside
    // the mode and brings the first order back; leaving by another edit mode
    // restores the saved options.
    void ToggleDesignMode();
    // --- stability and eigenfrequency modes ------------------------------------------------
    // Fills the eigenvalue selector from the shown load case's results. Stale
    // results are computed under the progress window: at once when
    // `runStale`, else (the idle update) by a run queued once for the next
    // turn of the event loop. A cancelled run is not started again until the
    // user asks for it ("actualize", the calculation entry or a display
    // command).
    void UpdateEigenvalueSelector(bool runStale = false);
    // The results of member `member` in the dialog that fits what the view
    // shows (a load case, a group, an entry); the structure alone gets a
    // message. False when no dialog opened.
    bool ShowMemberResults(int member);
    void OnSelectEigenvalue();
    void RunPendingSelectorCalculation();
    bool IsSelectorRunPending() const { return m_bSelectorRunPending; }
    bool IsSelectorBlocked(bool stability) const { return stability ? m_bStabilityBlocked : m_bDynamicsBlocked; }
    static CEditBar* GetEditBar();

    // Commands whose work belongs to the graphic editing, still to come: shown
    // disabled.
    static const UINT* GetPendingEditCommands(int* count);

    // --- structure generator ----------------------------------------------------------------
    // The wizard generator (wizard and text import, placed in mode 26) and
    // the copy generator (mode 27); both keep their records between
    // placements.
    CSystemGenerator& GetGenerator() { return m_generator; }
    CSystemGenerator& GetCopyGenerator() { return m_copyGenerator; }
    // True while a generated or imported structure waits to be placed.
    bool IsGeneratorActive() const { return m_bGeneratorActive; }
    // Runs the structure wizard and generates; places the result at the
    // wizard's coordinates or leaves it waiting for a click.
    void RunStructureWizard();
    void OnGenerateStructure();
    void OnImportStructure();
    // Transfers a generator's structure into the document's structure with
    // its reference point at `origin`, as one undo step; a refused transfer
    // is reported and changes nothing.
    bool PlaceGenerated(CSystemGenerator& generator, const CdPoint& origin, bool mergeNodes);
    // Asks for a file and saves the view as an SVG picture.
    void OnSaveViewAsPicture();
    // Opens the export of section forces to Pelvar on the shown results.
    void OnExportPelvar();
    // The view's drawing, without grid, origin and load values, as SVG.
    bool SaveViewAsSvg(const CString& path);
    // --- edit-mode machine (TKGrViewInput.cpp, TKGrViewSelect.cpp) ------------------------
    // Pick radius around a click and the distance below which a press and
    // release are a click rather than a box, both in client pixels.
    static constexpr int kPickRadius = 7;
    static constexpr int kClickLimit = 3;
    int GetEditMode() const { return m_nEditMode; }
    int GetInteractionState() const { return m_nInteraction; }
    // Largest x or y distance from the left press reached while the left
    // button was held.
    int GetDragExtent() const { return m_bDragged; }
    const CPoint& GetLButtonDownPoint() const { return m_ptDown; }
    const CPoint& GetLButtonUpPoint() const { return m_ptUp; }
    // Command 32884: always ends in mode 0 (never toggles).
    void OnModeSelect();
    // Makes command `id` switch to `mode` through EnterEditMode; a mode's
    // command is mapped once the mode's handlers exist, which enables it in
    // menus and toolbars.
    void MapModeCommand(UINT id, int mode);
    // Sets the cursor of the zoom mode, the property copy or the edit mode.
    BOOL OnSetCursor() override;
    // The cursor resource of the edit mode and input state now (0: a
    // system cursor, see GetModeSystemCursor; -1: none is set).
    int GetModeCursorId() const;
    // Client point to structure coordinates.
    CdPoint ClientToWorld(CPoint point);
    // The pick box around a client point (plus and minus the pick radius),
    // in structure coordinates, normalised.
    CdRect PickRect(CPoint point);
    // The rectangle of a finished press and release: a click (less than 3
    // pixels apart in x and in y) gives the pick box around the release
    // point and always admits crossing; a box gives the rubber box, which
    // admits crossing only when dragged from right to left.
    CdRect ClickOrBoxRect(bool& crossing, bool& click);
    // The text of the status bar's coordinate pane for a client point (snapped
    // to the grid while the grid is shown).
    CString CoordinateText(CPoint point);
    const CString& GetLastCoordinateText() const { return m_strLastCoordinates; }

    // Mode 0: selection by click and rubber band.
    void OnLButtonDownSelect(UINT flags, CPoint point);
    void OnLButtonUpSelect(UINT flags, CPoint point);
    // The rubber box of the modes that drag one (0, 11 to 15, 19 to 21, 22)
    // and of the property copy's target box: its free corner follows the
    // cursor while the mode's drag state (or the copy state) is 1. The load
    // modes track only while an editable load case is shown.
    void OnMouseMoveTrackBox(UINT flags, CPoint point);
    // Clears every selection flag of the structure and of every load case's
    // loads; updates all views when one was set.
    void DeselectAll();
    // Mode 0's Delete: the selected objects of every kind, one undo step.
    void DeleteSelection();
    // The Delete command (32848) by edit mode.
    void OnDelete();

    // Property copy (command 33007) and its handlers.
    void OnCopyProperties();
    void OnLButtonDownCopy(UINT flags, CPoint point);
    void OnLButtonUpCopy(UINT flags, CPoint point);
    void OnRButtonDownCopy(UINT flags, CPoint point);

    // --- design mode (TKGrViewDesignMode.cpp) --------------------------------------------
    // Command 32894 enters or leaves the design mode (a zoom mode is ended
    // first and the view stays in, or enters, the design mode). A click on a
    // member designs it for what the view shows; a click on a selected member
    // edits the design input of the selection; a dragged box toggles the
    // members' selection (crossing ones too when dragged from right to left);
    // Shift or Ctrl with a click toggles the member. The right button ends a
    // drag or opens the member property dialogs.
    void OnModeDesign();
    void OnLButtonDownDesign(UINT flags, CPoint point);
    void OnLButtonUpDesign(UINT flags, CPoint point);
    void OnRButtonDownDesign(UINT flags, CPoint point);
    int GetDesignDrag() const { return m_bDesignDrag; }

    // --- load train (TKGrViewLoadTrain.cpp) -----------------------------------------------
    // The mode picks the chain of members and the loads of the train for the
    // generator's dialog, which a right click brings back.
    enum LoadTrainPick
    {
        pickIdle = 0,
        pickMembers = 1,
        pickMembersBox = 2,
        pickLoads = 3,
        pickLoadsBox = 4
    };
    static constexpr UINT kLoadTrainCmd = 32921;
    void OnModeLoadTrain();
    void RunLoadTrainDialog();
    void OnLButtonDownLoadTrain(UINT flags, CPoint point);
    void OnLButtonUpLoadTrain(UINT flags, CPoint point);
    void OnMouseMoveLoadTrain(UINT flags, CPoint point);
    void OnRButtonDownLoadTrain(UINT flags, CPoint point);
    int GetLoadTrainPick() const { return m_nLoadTrainPick; }
    CLoadTrain_Dlg& GetLoadTrainDlg() { return m_loadTrainDlg; }

    // --- members, supports and hinges (TKGrViewMembers.cpp, TKGrViewSupports.cpp, TKGrViewHinges.cpp) ---
    // Mode 3: members from node to node as a chain; mode 4: a polygon of
    // members between clicked points; mode 9: members split into equal parts.
    void OnLButtonDownMembers(UINT nFlags, CPoint point);
    void OnLButtonUpMembers(UINT nFlags, CPoint point);
    void OnMouseMoveMembers(UINT nFlags, CPoint point);
    void OnRButtonDownMembers(UINT nFlags, CPoint point);
    void OnLButtonDownMemberPolygon(UINT nFlags, CPoint point);
    void OnLButtonUpMemberPolygon(UINT nFlags, CPoint point);
    void OnMouseMoveMemberPolygon(UINT nFlags, CPoint point);
    void OnRButtonDownMemberPolygon(UINT nFlags, CPoint point);
    void OnLButtonDownSplitMember(UINT nFlags, CPoint point);
    void OnLButtonUpSplitMember(UINT nFlags, CPoint point);
    void OnMouseMoveSplitMember(UINT nFlags, CPoint point);
    void OnRButtonDownSplitMember(UINT nFlags, CPoint point);
    // The property dialog of one member and of all selected members; each
    // accepted dialog is one undo step and sets the template of new members.
    void EditMemberProperties(int member);
    void EditSelectedMembersProperties();
    // The design input of all selected members for the load case or group
    // the view shows (nothing for the structure alone); OK is one undo step
    // when it changed anything (TKGrViewDesignInput.cpp).
    void EditSelectedMembersDesignInput();
    // The template of new members (indexes into the structure's arrays).
    SMemberDefaults GetMemberDefaults() const;
    void SetMemberDefaults(const SMemberDefaults& defaults);
    // --- design of one member (TKGrViewDesign.cpp) ---------------------------------------------
    // The design standard of a material by its norm class and name: 0 none,
    // 1 DIN 18800, 2 Eurocode 3, 3 Eurocode 5, 4 ÖNORM B 4100, 5 ÖNORM
    // B 4300, 6 ÖNORM B 4700 (exact, case-sensitive comparisons).
    static int DesignStandardOf(const CString& normClass, const CString& normName);
    // Opens the design sheet of member `member`'s standard for the shown load
    // case or group. Accepted: one undo step; rejected: the structure as it
    // was when the sheet opened. Nothing for the structure alone.
    void DesignMember(int member);
    int GetMemberStep() const { return m_nMemberStep; }
    int GetPolygonStep() const { return m_nPolygonStep; }
    int GetSplitStep() const { return m_nSplitStep; }
    int GetSplitParts() const { return m_nSplitParts; }
    // Mode 5: supports added and removed by clicks, edited by the right button.
    void OnLButtonDownSupports(UINT nFlags, CPoint point);
    void OnLButtonUpSupports(UINT nFlags, CPoint point);
    void OnMouseMoveSupports(UINT nFlags, CPoint point);
    void OnRButtonDownSupports(UINT nFlags, CPoint point);
    int GetSupportStep() const { return m_nSupportStep; }
    // The restraints of the next support and of the next half hinge's linkage.
    SSupportTemplate GetSupportTemplate() const;
    void SetSupportTemplate(const SSupportTemplate& t);
    SLinkageTemplate GetLinkageTemplate() const;
    void SetLinkageTemplate(const SLinkageTemplate& t);
    // Modes 6, 7, 8: full, pin-jointed and half hinges.
    void OnLButtonDownFullHinges(UINT nFlags, CPoint point);
    void OnLButtonUpFullHinges(UINT nFlags, CPoint point);
    void OnMouseMoveFullHinges(UINT nFlags, CPoint point);
    void OnRButtonDownFullHinges(UINT nFlags, CPoint point);
    void OnLButtonDownPinjointedHinges(UINT nFlags, CPoint point);
    void OnLButtonUpPinjointedHinges(UINT nFlags, CPoint point);
    void OnMouseMovePinjointedHinges(UINT nFlags, CPoint point);
    void OnRButtonDownPinjointedHinges(UINT nFlags, CPoint point);
    void OnLButtonDownHalfHinges(UINT nFlags, CPoint point);
    void OnLButtonUpHalfHinges(UINT nFlags, CPoint point);
    void OnMouseMoveHalfHinges(UINT nFlags, CPoint point);
    void OnRButtonDownHalfHinges(UINT nFlags, CPoint point);
    int GetHingeStep(int mode) const;

    // --- timber joints, mode 10 (TKGrViewTimberJoint.cpp) ------------------------------------
    // Command 32973 (offered in German only) enters and leaves the mode. A
    // click on a member within 30 % of its length from an end removes the
    // joints whose first member it is at that end, elsewhere selects it; with
    // one member selected a click on a member that shares a node with it
    // opens the wizard for a new joint (a member that shares none gets a
    // message). The right button opens the wizard of the joint at that end.
    // The joints' changes become one undo step when the mode is left.
    void OnModeTimberJoints();
    void OnUpdateModeTimberJoints(CCmdUI* cmdUI);
    void OnLButtonDownTimberJoints(UINT flags, CPoint point);
    void OnLButtonUpTimberJoints(UINT flags, CPoint point);
    void OnMouseMoveTimberJoints(UINT flags, CPoint point);
    void OnRButtonDownTimberJoints(UINT flags, CPoint point);
    // Records what mode 10 changed since its last undo step as one step
    // (marking the structure modified); nothing when it changed nothing. The
    // mode's own command, every other mode command, saving, closing and undo
    // call it.
    void FinishTimberJoints();
    bool HasUnrecordedTimberJoints() const { return m_bTimberJointsChanged; }
    int GetTimberJointsDrag() const { return m_nTimberJointsDrag; }
    double GetJointDiameter() const { return m_timberJointInput.diameter; }

private:
    void MapTimberJointCommands();
    // Mode 10 left for another mode: its pending changes become an undo step.
    void LeaveTimberJoints();
    void LeaveForOtherMode();
    int TimberJointMemberAt(CPoint point);
    void TakeJointForces(CTimberJointData& data, CMember* member1, bool atStart);
    // The wizard of an existing joint, or of a new one between member 1 and
    // member 2 (added to the structure on Finish).
    void RunTimberJointWizard(CTimberJoint* existing, CMember* member1, CMember* member2);

private:
    // Helpers of the member, support and hinge modes.
    CPoint WorldToLogicalPoint(const CdPoint& world);
    void HingeButtonDown(int& step, int mode, UINT nFlags, CPoint point);
    void HingeButtonUp(int& step, int mode, UINT nFlags, CPoint point);
    void HingeRightButton(int& step, int mode, CPoint point);
    void MemberRightButton(int& step, CPoint point);
    CdPoint SnappedWorldPoint(CPoint client);
    void EditSupport(int support);
    void EditSelectedSupports(int clicked);

public:
    // --- load modes 11 to 21 (TKGrViewLoads.cpp) ------------------------------------------
    // The left button places or removes a load of the mode with the mode's
    // values, or selects with a box; the right button edits one load, the
    // selection, or proposes a new load in its dialog. One routine per
    // family of loads serves the modes (CLoadEditor does the model side);
    // every change is one undo step. The moves of modes 11 to 15 and 19 to
    // 21 are OnMouseMoveTrackBox's; OnMouseMoveLoad serves 16 to 18.
    static bool IsLoadMode(int mode) { return mode >= modeConMemberLoad && mode <= modeConMemberMass; }
    void OnLButtonDownLoad(UINT flags, CPoint point);
    void OnLButtonUpLoad(UINT flags, CPoint point);
    void OnMouseMoveLoad(UINT flags, CPoint point);
    void OnRButtonDownLoad(UINT flags, CPoint point);
    // The eleven load-mode commands enter (or leave) their modes.
    void MapLoadModeCommands();
    // The values new loads of the modes get, as the view keeps them.
    SLoadEditDefaults GetLoadDefaults() const;
    void SetLoadDefaults(const SLoadEditDefaults& defaults);
    // Drag flag of load mode `mode`: 1 while a box is dragged.
    int GetLoadDrag(int mode) { return IsLoadMode(mode) ? LoadDrag(mode) : 0; }
    // Opens load dialog `id` (the ids of LoadEditIds) on `data`; true on OK.
    bool RunLoadDialog(UINT id, SLoadDialogData& data);

    // --- report: load-case section and result tables (TKGrViewPrint*.cpp) -------------
    // Adds, for every load case chosen in the print options, its heading,
    // loads table, result tables and graphics and design section to the
    // print document; false stops the printout.
    bool PrintLoadCaseSection(CTKGrConsts* consts);
    // The blocks of one load case the section calls; each returns false
    // after the out-of-memory message (or a failed mode picture).
    bool PrintLoadTable(CLoadCase* loadCase);
    bool PrintResults1(CLoadCase* loadCase);
    bool PrintResults2(CLoadCase* loadCase);
    bool PrintResults2Lin(CLoadCase* loadCase);
    bool PrintResultsDyn(CTKGrConsts* consts, CLoadCase* loadCase);
    bool PrintResultsStab(CTKGrConsts* consts, CLoadCase* loadCase);

    // --- report: group section (TKGrViewPrintGroups.cpp) -----------------------------
    // Adds, for every load-case group and superposition group chosen in the
    // print options, its title, summary and envelope tables of both orders
    // to the print document; false stops the printout.
    bool PrintGroupSection(CTKGrConsts* consts);
    // The design protocols of the members for one group (exactly one of the
    // two is set), under one heading; a member whose design did not run
    // gets one line with its status.
    bool PrintGroupDesignSection(CLCGroup* lcGroup, CSPGroup* spGroup);
    // The design picture of one group (exactly one of the two is set).
    bool PrintGroupDesignGraphic(CTKGrConsts* consts, CLCGroup* lcGroup, CSPGroup* spGroup);
    // The envelope diagrams of one group, first order or linearised second
    // order: up to eleven pictures, the reactions riding on the first ones.
    bool PrintGroupGraphics(CTKGrConsts* consts, CLCGroup* lcGroup, CSPGroup* spGroup, bool second);

    // --- report: driver and structure section (TKGrViewPrintReport.cpp) --------------
    // Builds the whole printout of the document into `printDoc` (the
    // document's own, PrintDocumentOf) for the printer `dc`: clears it, lays
    // out the pages from the print options' margins, makes the options'
    // print language current ("Deutsch" when no print-text file has it),
    // installs the page header, then appends the structure, the load-case
    // and the group section, each only after the one before succeeded. False when a
    // section stopped the printout; the pages built so far stay.
    bool BuildPrintDocument(CPrDoc& printDoc, IQPrintDC* dc);
    // The structure section: title, sketch, coordinate system, structure
    // check and the six tables, as the print options ask; false stops the
    // printout (the user has been told).
    bool PrintSystemSection(CTKGrConsts* consts);
    // The structure sketch of the structure section with its caption and scale.
    void AddStructureSketch(CPrDoc& doc, const struct SStructureSectionStyle& style, CTKGrConsts* consts);
    // The world rectangle of the sketch for the print options' graphic range.
    CdRect SketchExtent(int graphicRange) const;

private:
    int& LoadDrag(int mode);
    SLoadEditUi LoadEditUi();
    // The box between two client points, in world coordinates and normalised.
    CdRect LoadWorldBox(CPoint a, CPoint b);
    // Runs one step of the load editor on the shown load case with the
    // view's values and finishes it: one undo step, or an update of the
    // views after a change of the selection alone.
    void RunLoadEdit(const std::function<SLoadEditOutcome(CLoadEditor&)>& step);

protected:
    // Per-mode input state of the graphic editing (values kept between
    // mouse events).
    // The layout the last timber joint of this view was finished with; a new
    // joint starts with it.
    struct STimberJointInput
    {
        double diameter = 12.0;   // mm
        int pieces1 = 0, pieces2 = 1;
        int columns = 2, rows = 2;
        int outerCount = 8, innerCount = 0;
        double outerRadius = 20.0, innerRadius = 0.0;   // cm
        int evenSpacing1 = 1, evenSpacing2 = 1;
    };

    bool m_bShowGrid = false;
    bool m_bAutoScale = true;
    bool m_bVisible = false;
    int m_nSelectStep = 0;
    int m_nNodeStep = 0;
    int m_nNodeAux1 = 0, m_nNodeAux2 = 0;
    int m_nMemberStep = 0;
    int m_nMemberPick1 = 0;
    bool m_bMemberPick1 = false;
    int m_nMemberPick2 = 0;
    bool m_bMemberPick2 = false;
    int m_nNewMaterial = 0;
    int m_nNewStartSection = 0;
    int m_nNewEndSection = 0;
    int m_nNewParts = 10;
    bool m_bNewCable = false;
    bool m_bNewBedded = false;
    double m_dNewBedding[12] = {};
    int m_nPolygonStep = 0;
    CdPoint m_ptPolygon1{0, 0}, m_ptPolygon2{0, 0};
    int m_nSupportStep = 0;
    int m_nNewSupportX = 1, m_nNewSupportZ = 1, m_nNewSupportPhi = 0;
    double m_dNewSupportSpringX = 0, m_dNewSupportSpringZ = 0, m_dNewSupportSpringPhi = 0, m_dNewSupportAngle = 0;
    int m_nFullHingeStep = 0, m_nPinHingeStep = 0, m_nHalfHingeStep = 0;
    int m_nNewLinkageX = 1, m_nNewLinkageZ = 1, m_nNewLinkagePhi = 0;
    double m_dNewLinkageSpringX = 0, m_dNewLinkageSpringZ = 0, m_dNewLinkageSpringPhi = 0, m_dNewLinkageAngle = 0;
    // 1 while the left button is held in mode 10 (rubber box, mouse captured).
    int m_nTimberJointsDrag = 0;
    // Mode 10 changed joints that are not yet an undo step.
    bool m_bTimberJointsChanged = false;
    STimberJointInput m_timberJointInput;
    int m_nSplitStep = 0;
    int m_nSplitParts = 2;
    int m_nRenameStep = 0;
    CString m_strRename;
    int m_nInteraction = 3;
    bool m_bGeneratorActive = false;
    bool m_bFeedbackShown = false;
    CdPoint m_ptAnchor{0, 0};
    bool m_bCopyState1 = false, m_bCopyState2 = false;
    double m_dCopyValue = 0;
    bool m_bCopyOption = false;
    int m_nTempStep = 0;
    double m_dTempT = 20.0, m_dTempDT = 0;
    int m_nLackStep = 0;
    double m_dLackDX = 0, m_dLackDZ = 0, m_dLackDPhi = 1.0;
    int m_nSettleStep = 0;
    double m_dSettleDX = 0, m_dSettleDZ = 0.05, m_dSettleDPhi = 0;
    int m_nConMLStep = 0;
    double m_dConMLFx = 0, m_dConMLFz = 10.0, m_dConMLMy = 0;
    int m_nConMLKind = 0;
    int m_nConNLStep = 0;
    double m_dConNLFx = 0, m_dConNLFz = 10.0, m_dConNLMy = 0;
    int m_nLTrapezStep = 0;
    double m_lTrapez[8];
    int m_nGTrapezStep = 0;
    double m_gTrapez[8];
    int m_nPTrapezStep = 0;
    double m_pTrapez[8];
    int m_nNodeMassStep = 0;
    double m_dNodeMass = 1.0;
    int m_nMemberMassStep = 0;
    double m_dMemberMass = 1.0;
    int m_nConMassStep = 0;
    double m_dConMass = 1.0;
    int m_nLoadTrainStep = 0;
    int m_nLoadTrainPick = pickIdle;
    CLoadTrain_Dlg m_loadTrainDlg;
    // 1 from a left press in the design mode until its release (or a right
    // press ends the drag); the mouse is captured meanwhile.
    int m_bDesignDrag = 0;
    SDisplayOptions m_savedOptions;
    CRect m_rcRubberBox{0, 0, 0, 0};
    CRect m_rcRubberLine{0, 0, 0, 0};
    CPoint m_ptDown{0, 0};
    CPoint m_ptUp{0, 0};
    int m_bDragged = 0;
    int m_nEditMode = modeSelect;
    CSystem* m_pSystem = nullptr;
    int m_nLCGroup = 0;
    int m_nSPGroup = 0;
    int m_nLoadCase = 0;
    int m_nLCGEntry = 0;
    int m_nSPGEntry = 0;
    bool m_bLoadsEditable = true;
    int m_nContent = contentSystem;
    CViewManager* m_pViewManager = nullptr;
    bool m_bFitted = false;
    CdRect m_worldRect{0, 0, 0, 0};
    double m_dScales[8];
    SDisplayOptions m_options;
    bool m_bActiveMarkAllowed = true;
    CdRect m_visibleRect{0, 0, 0, 0};
    bool m_bActiveMarked = false;
    CRect m_rcActiveFrame{0, 0, 0, 0};
    CTKDraw2D m_draw;
    CRetainedPicture m_picture;
    bool m_bRetainPicture = true;

private:
    void MapCommands();
    void MapGeneratorCommands();
    void Repaint(bool erase = true);
    void ClearMinMaxSwitches();
    void LeaveDesignMode();
    void RestoreDesignOptions();
    void OnTheory(UINT id);
    void OnModeDisplay(bool stability);
    void OnEarthquake();
    void OnForceDiagram(UINT id);
    void StoreContent(CSystem* system, int content, bool editable);
    void AfterShow();
    CdRect DeviceRect() const;
    // The objects of the current content, or null when an index is stale.
    IQLCGroup* ContentLCGroup() const;
    IQSPGroup* ContentSPGroup() const;
    IQLoadCase* ContentLoadCase() const;
    CString StatusLoadCase(IQLoadCase* loadCase);
    CString StatusGroup(IQSPGroup* spGroup, IQLCGroup* lcGroup);
    void SetStatus(const CString& text);
    void QueueDeferredWork();
    // Edit-mode helpers: the structure edits go to (the document's), the
    // shown load case when it may be edited (else null), the update after a
    // change of the selection alone, and the Delete of a load mode.
    CSystem* EditSystem() const;
    CLoadCase* EditableLoadCase() const;
    void SelectionChanged();
    void DeleteSelectedLoadsOfMode();
    // Property copy: the mode's kind of object deselected, the source taken
    // at a click, the values applied to the targets of a click or box.
    void DeselectCopyKind();
    void TakeCopySource(const CdRect& pick);
    void ApplyCopyTargets(const CdRect& rect, bool crossing, bool click);

    static void AddEnvelopeMember(SMagnitudes& m, const SEnvelopeDisplay& env, IQSPMemberR1* r);
    static void AddEnvelopeMember(SMagnitudes& m, const SEnvelopeDisplay& env, IQSPMemberR2* r);
    void AddSettlements(SMagnitudes& m, IQLoadCase* loadCase);
    template <class TGroup>
    void AutoScaleGroup(TGroup* group);
    void ApplyMagnitudes(const SMagnitudes& m);

    CTKDoc* m_pDocument = nullptr;
    const IQDrawGrid* m_pGrid = nullptr;
    CSystemGenerator m_generator;
    CSystemGenerator m_copyGenerator;
    bool m_bSplitPending = false;
    bool m_bFallbackPending = false;
    bool m_bDeferredQueued = false;
    bool m_bPainting = false;
    CString m_strLastStatus;
    CString m_strLastCoordinates;
    int m_nAppliedCursor = -1;   // the cursor set on the widget last
    bool m_bSelectorRunPending = false;
    bool m_bStabilityBlocked = false;
    bool m_bDynamicsBlocked = false;

    // --- node input, picking, placing, copying and renaming (TKGrViewNodes.cpp,
    // TKGrViewPickModes.cpp) ---------------------------------------------------------------
public:
    // Mode 1: clicks and boxes select nodes, a click on empty space makes a
    // node (offering to split a member it lies on), a click on a free node
    // removes it, selected nodes are dragged (one undo step from press to
    // release) or moved by a distance, a right click edits a node.
    void OnLButtonDownNodes(UINT flags, CPoint point);
    void OnLButtonUpNodes(UINT flags, CPoint point);
    void OnMouseMoveNodes(UINT flags, CPoint point);
    void OnRButtonDownNodes(UINT flags, CPoint point);
    // Mode 2: nodes typed in the node dialog, absolute or relative to a
    // reference node picked in the view; the dialog reopens after every node
    // until it is cancelled.
    void OnModeNodesByCoordinates();
    void RunNodeCoordDialog();
    void OnLButtonDownNodesByCoordinates(UINT flags, CPoint point);
    void OnRButtonDownNodesByCoordinates(UINT flags, CPoint point);
    // Gives node `node` the name `name` and moves it, with the nodes on its
    // point, to `point`, as one undo step. A part that clashes is refused
    // with its message: a point another node occupies keeps the node where it
    // is, a name another node carries keeps the old name; a move that leaves
    // a member shorter than 1e-6 m is undone with a message. True when
    // anything changed.
    bool ApplyNodeEdit(int node, const CString& name, const CdPoint& point, UINT occupiedMsg, UINT nameMsg);
    // Moves the selected nodes by (dx, dz) as one undo step; refused with a
    // message when a member would become shorter than 1e-6 m.
    bool MoveSelectedNodes(double dx, double dz);
    int GetNodeStep() const { return m_nNodeStep; }
    int GetNodeCoordStep() const { return m_nNodeCoordStep; }
    CNode_PropDlg& GetNodeDialog() { return m_dlgNode; }

    // Modes 24 and 25: a click on a member opens its results or its stiffness
    // matrix; a first click while members are selected only clears them.
    void OnModeMemberResults();
    void OnModeMemberStiffness();
    void OnLButtonDownMemberResults(UINT flags, CPoint point);
    void OnLButtonDownMemberStiffness(UINT flags, CPoint point);
    void OnRButtonDownIdle(UINT flags, CPoint point);
    // Mode 0: the right button clears the selection or cancels the rubber box.
    void OnRButtonDownSelect(UINT flags, CPoint point);
    // Mode 26: the generated structure follows the mouse and is placed by
    // every click until a right click.
    void OnLButtonDownGenerateStructure(UINT flags, CPoint point);
    void OnMouseMoveGenerateStructure(UINT flags, CPoint point);
    void OnRButtonDownGenerateStructure(UINT flags, CPoint point);
    // Mode 27: a click on a node takes the selected members with that node as
    // base; then every click places a copy until a right click. Before the
    // base is picked a right click opens the copy options.
    void OnModeCopyMembers();
    void OnLButtonDownCopyMembers(UINT flags, CPoint point);
    void OnMouseMoveCopyMembers(UINT flags, CPoint point);
    void OnRButtonDownCopyMembers(UINT flags, CPoint point);
    bool IsCopyPlacing() const { return m_bCopyState1; }
    bool IsCopyPickingBase() const { return m_bCopyState2; }
    double GetCopyAngle() const { return m_dCopyValue; }
    bool IsCopyMergingNodes() const { return m_bCopyOption; }
    bool IsPreviewShown() const { return m_bFeedbackShown; }
    // Mode 29: every click names one member prefix + number, one undo step
    // each; a name another member carries is refused.
    void OnModeRenameMember();
    void OnLButtonDownRenameMember(UINT flags, CPoint point);
    void OnRButtonDownRenameMember(UINT flags, CPoint point);
    bool RenameMember(int member, const CString& name);
    int GetRenameNumber() const { return m_nRenameNumber; }
    const CString& GetRenamePrefix() const { return m_strRename; }

private:
    void MapNodeAndPickCommands();
    void MapDesignModeCommands();
    CdPoint SnapToShownGrid(const CdPoint& world) const;
    CdRect PickBoxAtWorld(const CdPoint& world);
    int LastNodeIn(const CdRect& box, bool selectedOnly) const;
    int LastMemberCrossing(const CdRect& box) const;
    bool DeselectNodes();
    bool DeselectMembers();
    bool ShiftSelectedNodes(double dx, double dz);
    void RunNodePropertiesDialog(int node, bool fromPick);
    bool InsertNodeAt(const CdPoint& point, const CString& name, bool coordinateEntry);
    int PickMemberForDialog(CPoint point);
    CdPoint PlacementPoint(CPoint point);
    void DrawPlacementPreview(const CSystemGenerator& generator);
    void MovePlacementPreview(const CSystemGenerator& generator, CPoint point);

    CNode_PropDlg m_dlgNode;
    int m_nDragNode = 0;
    int m_nNodeCoordStep = 0;
    int m_nRenameNumber = 1;

public:
    // --- report graphic blocks (TKGrViewPrintGraphics.cpp, TKGrViewPrintDesign.cpp) ----------
    // Each adds its pictures or protocols of one load case to the document's
    // print document; true when done (also when nothing was to be printed),
    // false after the out-of-memory message.
    bool PrintGraphics1(CTKGrConsts* consts, IQLoadCase* loadCase);
    bool PrintGraphics2(CTKGrConsts* consts, IQLoadCase* loadCase);
    bool PrintGraphics2Lin(CTKGrConsts* consts, IQLoadCase* loadCase);
    bool PrintModeShapesDyn(CTKGrConsts* consts, IQLoadCase* loadCase, int mode);
    bool PrintModeShapesStab(CTKGrConsts* consts, IQLoadCase* loadCase, int mode);
    bool PrintDesignSection(IQLoadCase* loadCase);
    bool PrintDesignGraphic(CTKGrConsts* consts, IQLoadCase* loadCase);

    // --- printing (TKGrViewPrinting.cpp) ---------------------------------------------
    // The page loop of the print, preview and PDF runs: the printout is built
    // into the document's print document once per run, then each page draws
    // its frames; the pages are cleared at the end.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // Both bases name an OnPrepareDC: calls on the view mean the zoom view's
    // screen mapping; the page loop's stays the printable's default.
    using CZoomView::OnPrepareDC;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

private:
    // Shared so that the view's destructor needs no complete type.
    std::shared_ptr<CPrintDeviceDC> m_printDC;
};

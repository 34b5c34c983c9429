// Display commands of the graphic view: the switches of what the view draws,
// the theory shown, the zoom modes, deleting all loads of the shown load
// case, and the update handlers that enable and check these commands and the
// edit-mode commands. An update handler enables a command only when the view
// also has a handler for it, so commands whose work comes with the graphic
// editing are shown disabled until then.

#include "app/MainFrame.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "dialogs/EQSpektrenDlg.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/MessagePump.h"

#include <algorithm>
#include <iterator>

using namespace TKGrCmd;

namespace
{
// Edit-mode commands with their modes (check mark: the view is in the mode
// and no zoom mode is active).
struct SModeCommand
{
    UINT id;
    int mode;
};
constexpr SModeCommand kModeCommands[] = {
    {32884, 0},  {32859, 1},  {32911, 2},  {32861, 3},  {32920, 4},  {32860, 5},  {32865, 6},
    {32962, 7},  {32866, 8},  {32900, 9},  {32890, 11}, {32889, 12}, {32895, 13}, {32896, 14},
    {32897, 15}, {32874, 16}, {32875, 17}, {32876, 18}, {32967, 19}, {32968, 20}, {32970, 21},
    {32894, 22}, {32907, 24}, {32977, 25}, {32910, 26}, {33002, 26}, {32921, 28}, {33012, 29},
};

// Commands of the graphic editing whose handlers are still to come. A mode
// command in this list stays disabled until its mode is built.
constexpr UINT kPendingCommands[] = {
    32998,
};

bool IsPendingCommand(UINT id)
{
    return std::find(std::begin(kPendingCommands), std::end(kPendingCommands), id) != std::end(kPendingCommands);
}
} // namespace

const UINT* CTKGrView::GetPendingEditCommands(int* count)
{
    *count = static_cast<int>(sizeof(kPendingCommands) / sizeof(kPendingCommands[0]));
    return kPendingCommands;
}

void CTKGrView::ClearMinMaxSwitches()
{
    m_options.bMinMax1 = m_options.bMinMax2 = m_options.bMinMax2L = false;
    m_options.bMinMaxStability = m_options.bMinMaxDynamics = false;
    m_options.envelope1.bMinMax = m_options.envelope2L.bMinMax = false;
}

// Acts only in design mode. It returns to selection and switches off the design, design-value and
// cross-section drawing. In every other mode it does nothing.
void CTKGrView::LeaveDesignMode()
{
    if (m_nEditMode != modeDesign)
        return;
    m_nEditMode = modeSelect;
    m_options.bDesign = m_options.bDesignValues = m_options.bCrossSections = false;
}

// Puts back the options saved in m_savedOptions, but only while still in design mode, then
// refreshes every view of the document. m_nEditMode itself is left for the caller to set.
void CTKGrView::RestoreDesignOptions()
{
    if (m_nEditMode != modeDesign)
        return;
    m_options = m_savedOptions;
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
}

// Toggles one theory and leaves the other two as they are, so several theories can be shown
// together. The stability, dynamics, earthquake and stress displays are always switched off.
void CTKGrView::OnTheory(UINT id)
{
    SDisplayOptions& o = m_options;
    o.bShowStability = o.bShowDynamics = false;
    bool isNew = false;
    // First order toggles its envelope along with it. Second order has no envelope. Any id other
    // than the first two is treated as the linearised theory.
    if (id == FirstOrder)
    {
        isNew = !o.bShow1;
        o.bShow1 = o.envelope1.bShow = isNew;
    }
    else if (id == SecondOrder)
    {
        isNew = !o.bShow2;
        o.bShow2 = isNew;
    }
    else
    {
        isNew = !o.bShow2L;
        o.bShow2L = o.envelope2L.bShow = isNew;
    }
    o.bShowEarthquake = o.bStresses = false;
    // Labels of several theories would be drawn on top of each other.
    if (int(o.bShow1) + int(o.bShow2) + int(o.bShow2L) > 1)
    {
        o.bMinMax1 = o.bReactions1 = o.bMinMax2 = o.bReactions2 = o.bMinMax2L = o.bReactions2L = false;
    }
    // For first order the other envelope is the linearised one, and for the linearised theory it
    // is the first-order one. Second order has none. Example: with envelope2L shown, switching
    // first order on gives true, so both envelopes lose their min/max and reaction labels.
    const bool otherEnvelope =
        id == FirstOrder ? o.envelope2L.bShow : (id == Linearised ? o.envelope1.bShow : false);
    if (isNew && otherEnvelope)
    {
        o.envelope1.bMinMax = o.envelope1.bReactions = false;
        o.envelope2L.bMinMax = o.envelope2L.bReactions = false;
    }
    // Leaving design mode, rescaling and repainting come last, so they see the final set of
    // options.
    LeaveDesignMode();
    AutoScaleResults();
    Repaint();
}

// Stability and dynamics exclude each other and all theories. bShow1 is copied from the chosen
// display before it flips. Switching the display off (s was true) brings first order back.
// Switching it on shows no theory besides it.
void CTKGrView::OnModeDisplay(bool stability)
{
    SDisplayOptions& o = m_options;
    bool& s = stability ? o.bShowStability : o.bShowDynamics;
    bool& other = stability ? o.bShowDynamics : o.bShowStability;
    o.bShow1 = s;
    o.bShow2 = o.bShow2L = false;
    o.envelope1.bShow = o.envelope2L.bShow = false;
    other = false;
    o.bShowEarthquake = o.bStresses = false;
    // The flip comes after s has been read for bShow1; moving it earlier would invert that rule.
    s = !s;
    // The selector serves the display now on; it is refilled from its results,
    // and a run the user cancelled before may start again.
    if (CEditBar* bar = GetEditBar())
    {
        // The eigenvalue combo takes input only while the chosen mode display is on.
        bar->m_wndEigenvalueCombo.EnableWindow(s ? TRUE : FALSE);
        bar->m_stampCombo.Touch();
    }
    (stability ? m_bStabilityBlocked : m_bDynamicsBlocked) = false;
    LeaveDesignMode();
    UpdateEigenvalueSelector(true);
    Repaint();
}

// Does nothing while a calculation runs, which matches the update handler that disables the
// command then.
void CTKGrView::OnEarthquake()
{
    if (IsCalculationRunning())
        return;
    m_options.bShowEarthquake = !m_options.bShowEarthquake;
    // Earthquake and first order take turns: turning the earthquake display on hides first order,
    // and turning it off shows first order again.
    m_options.bShow1 = !m_options.bShowEarthquake;
    // The dynamic_cast gives null when the content is not a CLoadCase. In that case no analysis
    // runs, yet the dialog below still opens with a null load case.
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    // The analysis adds groups to the structure: it runs before the drawing, as one undo step.
    if (m_options.bShowEarthquake && lc && m_pDocument)
    {
        const CString why = EarthquakeStatusText(RunEarthquakeCalculation(*m_pDocument, *lc, this));
        // An empty status text means the analysis has nothing to report, so no message box
        // appears.
        if (!why.IsEmpty())
            AfxMessageBox(why.GetString(), MB_OK | MB_ICONEXCLAMATION);
    }
    LeaveDesignMode();
    AutoScaleResults();
    Repaint();
    // All views are refreshed because the analysis may have added groups to the structure.
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
    if (!m_options.bShowEarthquake)
        return;
    // Reached whenever the command switched the display on. The dialog is modal, and once it
    // closes the display falls back to first order. So the earthquake switch stays on only while
    // the dialog is open.
    CEQSpektrenDlg dlg;
    dlg.m_pLoadCase = lc;
    dlg.DoModal();
    m_options.bShowEarthquake = false;
    m_options.bShow1 = true;
    AutoScaleResults();
    Repaint();
}

// Toggles one diagram for all three theories and for two member slots of both envelopes at once,
// driven by the first-order flag. Example: with bM1 false, bM1, bM2 and bM2L become true, and so
// do slots 24 and 33 of each envelope, whatever their earlier state.
void CTKGrView::OnForceDiagram(UINT id)
{
    SDisplayOptions& o = m_options;
    bool *s1, *s2, *s2L;
    int pos1, pos2;
    switch (id)
    {
    case AxialForces:
        // In every case pos2 is pos1 plus 9.
        s1 = &o.bN1, s2 = &o.bN2, s2L = &o.bN2L, pos1 = 18, pos2 = 27;
        break;
    case ShearForces:
        s1 = &o.bQ1, s2 = &o.bQ2, s2L = &o.bQ2L, pos1 = 21, pos2 = 30;
        break;
    case BendingMoment:
        s1 = &o.bM1, s2 = &o.bM2, s2L = &o.bM2L, pos1 = 24, pos2 = 33;
        break;
    default:
        s1 = &o.bDeflection1, s2 = &o.bDeflection2, s2L = &o.bDeflection2L, pos1 = 3, pos2 = 12;
        break;
    }
    const bool isNew = !*s1;
    *s1 = *s2 = *s2L = isNew;
    o.envelope1.abMember[pos1] = o.envelope1.abMember[pos2] = isNew;
    o.envelope2L.abMember[pos1] = o.envelope2L.abMember[pos2] = isNew;
    AutoScaleResults();
    Repaint();
}

// A zoom mode takes priority: a command given while zooming only ends the zoom and then enters its
// mode. Without zoom, the command of the current mode turns that mode off.
void CTKGrView::EnterEditMode(UINT id, int mode)
{
    // The timber joints mode has its own teardown, which must run before any other mode takes
    // over.
    if (m_nEditMode == modeTimberJoints && mode != modeTimberJoints)
        LeaveTimberJoints();
    // A drag of nodes left for another mode no longer follows the mouse.
    if (m_nEditMode == modeNodes && m_nNodeStep == 2 && m_pDocument)
        m_pDocument->SetLiveEdit(false);
    // Remembered before the zoom is cleared, because it also decides below whether design values
    // are hidden.
    const bool zoom = GetZoomMode() != zoomOff;
    if (zoom)
        SetZoomMode(zoomOff);
    else if (m_nEditMode == mode)
    {
        // The command of the current mode toggles it off, without a redraw.
        m_nEditMode = modeSelect;
        OnSetCursor();
        return;
    }
    // Must run before m_nEditMode is overwritten, since it only acts while the mode is still
    // design.
    RestoreDesignOptions();
    // Copying members and generating the structure hide design values, but not when the command
    // only ended a zoom.
    if (!zoom && (id == CopyMembers || id == GenerateStructure))
        m_options.bDesignValues = false;
    m_nEditMode = mode;
    switch (mode)
    {
    // Each multi-step mode starts again at its first step.
    case modeNodes: m_nNodeStep = 0; break;
    case modeMembers: m_nMemberStep = 0; break;
    case modeMemberPolygon: m_nPolygonStep = 0; break;
    default: break;
    }
    // The load modes work on a load case: the tree makes one current.
    if (mode >= modeConMemberLoad && mode <= modeConMemberMass)
    {
        // The range test relies on every load mode lying between modeConMemberLoad and
        // modeConMemberMass in the mode enumeration.
        if (m_pViewManager)
            m_pViewManager->EnsureLoadCaseSelected(m_pSystem);
        if (m_pDocument)
            m_pDocument->UpdateAllViews();
    }
    if (id == CopyMembers)
    {
        // Member copying starts in its second state with no feedback shown yet.
        m_bCopyState1 = false;
        m_bCopyState2 = true;
        m_bFeedbackShown = false;
    }
    OnSetCursor();
    Repaint();
}

// id and mode are captured by value, so the handler stays valid after the caller's loop moves on.
void CTKGrView::MapModeCommand(UINT id, int mode)
{
    MapCommand(id, 0, [this, id, mode] { EnterEditMode(id, mode); });
}

// Choosing the active zoom mode again switches zooming off; choosing another one replaces it.
void CTKGrView::ToggleZoomMode(int mode)
{
    SetZoomMode(GetZoomMode() == mode ? zoomOff : mode);
}

void CTKGrView::UpdateZoomMode(CCmdUI* cmdUI, int mode)
{
    cmdUI->SetCheck(GetZoomMode() == mode ? 1 : 0);
}

// Refuses, each time with its own message, for system content, for any other content that is not a
// load case, and for the self-weight case. It proceeds only on a yes answer.
void CTKGrView::OnDeleteAllLoads()
{
    if (m_nContent == contentSystem)
    {
        AfxMessageBox(2605, MB_OK);
        return;
    }
    if (m_nContent != contentLoadCase)
    {
        AfxMessageBox(2608, MB_OK);
        return;
    }
    IQLoadCase* lc = ContentLoadCase();
    // A view without a current load case returns without a message.
    if (!lc)
        return;
    if (lc->IsSelfWeight())
    {
        AfxMessageBox(2606, MB_OK);
        return;
    }
    if (AfxMessageBox(2607, MB_YESNO) != IDYES)
        return;
    // BeginEdit and CheckpointUndo enclose the removal, so it forms a single undo checkpoint.
    if (m_pDocument)
        m_pDocument->BeginEdit();
    // The removal reaches the load case through m_nLCGroup and m_nLoadCase, not through lc. It
    // relies on both naming the same load case and on m_pSystem being set.
    m_pSystem->GetLCGroupAt(m_nLCGroup)->GetLoadCasePtr(m_nLoadCase)->RemoveAllLoads();
    if (m_pDocument)
        m_pDocument->CheckpointUndo(TRUE);
}

void CTKGrView::MapCommands()
{
    // The lambdas keep a reference to the member m_options, so they read the live options on every
    // call.
    SDisplayOptions& o = m_options;
    // Registers an update handler that sets the check mark from checked. It enables the command
    // from enabled, or always when none is given.
    auto check = [this](UINT id, std::function<bool()> checked, std::function<bool()> enabled = nullptr) {
        MapUpdateCommandUI(id, [checked, enabled](CCmdUI* ui) {
            ui->Enable(enabled ? (enabled() ? TRUE : FALSE) : TRUE);
            ui->SetCheck(checked() ? 1 : 0);
        });
    };

    // Labels.
    MapCommand(NodeNames, 0, [this, &o] {
        o.bNodeNames = !o.bNodeNames;
        Repaint(!o.bNodeNames);
    });
    check(NodeNames, [&o] { return o.bNodeNames; });
    MapCommand(MemberNames, 0, [this, &o] {
        o.bMemberNames = !o.bMemberNames;
        if (o.bMemberNames && !o.bMaterial && !o.bCrossSections)
            ClearMinMaxSwitches();
        Repaint();
    });
    check(MemberNames, [&o] { return o.bMemberNames; });
    MapCommand(MaterialSections, 0, [this, &o] {
        const bool isNew = !o.bCrossSections;
        o.bMaterial = o.bCrossSections = isNew;
        if (isNew)
            ClearMinMaxSwitches();
        Repaint();
    });
    check(MaterialSections, [&o] { return o.bMaterial; });
    MapCommand(LengthAngle, 0, [this, &o] {
        const bool isNew = !o.bMemberLength;
        o.bMemberLength = o.bMemberAngle = isNew;
        if (isNew)
            ClearMinMaxSwitches();
        Repaint();
    });
    check(LengthAngle, [&o] { return o.bMemberLength; });
    MapCommand(Loads, 0, [this, &o] {
        o.bLoads = !o.bLoads;
        // Loads and load values are flipped separately, each from its own state.
        o.bLoadValues = !o.bLoadValues;
        Repaint(!o.bLoads);
    });
    check(Loads, [&o] { return o.bLoads; });
    // Both reference-line commands share one switch, so they are checked together.
    for (UINT id : {ReferenceLine, ReferenceLine2})
    {
        MapCommand(id, 0, [this, &o] {
            o.bReferenceLine = !o.bReferenceLine;
            Repaint();
        });
        check(id, [&o] { return o.bReferenceLine; });
    }
    MapCommand(Origin, 0, [this, &o] {
        o.bOrigin = !o.bOrigin;
        Repaint();
    });
    check(Origin, [&o] { return o.bOrigin; });
    MapCommand(Grid, 0, [this] {
        m_bShowGrid = !m_bShowGrid;
        Repaint();
    });
    check(Grid, [this] { return m_bShowGrid; });
    MapCommand(SelectedOnly, 0, [this, &o] {
        o.bSelectedOnly = !o.bSelectedOnly;
        Repaint();
    });
    check(SelectedOnly, [&o] { return o.bSelectedOnly; });

    // Result labels.
    MapCommand(MinMax, 0, [this, &o] {
        const bool isNew = !o.bMinMax1;
        // Only bMinMax1 is read; every min/max flag, including stresses and both envelopes, is
        // then set to its opposite.
        o.bMinMax1 = o.bMinMax2 = o.bMinMax2L = o.bMinMaxStability = o.bMinMaxDynamics = isNew;
        o.envelope1.bMinMax = o.envelope2L.bMinMax = o.bMinMaxStresses = isNew;
        if (isNew)
            o.bMemberNumbers = o.bMemberNames = o.bMaterial = o.bCrossSections = o.bMemberLength = false;
        Repaint();
    });
    check(MinMax, [&o] { return o.bMinMax1; },
          [&o] {
              // Example: with first and second order both shown, the sum is 2, so the command
              // stays disabled unless stability or earthquake is shown.
              return int(o.bShow1) + int(o.bShow2) + int(o.bShow2L) + int(o.bStresses) == 1 || o.bShowStability ||
                     o.bShowEarthquake;
          });
    MapCommand(EndValues, 0, [this, &o] {
        const bool isNew = !o.bEndValues1;
        o.bEndValues1 = o.bEndValues2 = o.bEndValues2L = o.bEndValueStresses = isNew;
        Repaint(!isNew);
    });
    check(EndValues, [&o] { return o.bEndValues1; },
          [this, &o] { return m_nContent == contentLoadCase && !o.bShowEarthquake; });
    for (UINT id : {AxialForces, ShearForces, BendingMoment, Deflection})
    {
        MapCommand(id, 0, [this, id] { OnForceDiagram(id); });
        check(id,
              [&o, id] {
                  // The check mark follows the first-order flag, the same flag OnForceDiagram
                  // toggles from.
                  return id == AxialForces ? o.bN1 : id == ShearForces ? o.bQ1 : id == BendingMoment ? o.bM1
                                                                                                      : o.bDeflection1;
              },
              [&o] { return !o.bShowStability; });
    }
    MapCommand(LinearisedAxial, 0, [this, &o] {
        o.bNLin2L = !o.bNLin2L;
        // The envelope flag is copied from the view flag, so the two always agree after this
        // command.
        o.envelope2L.bNLin = o.bNLin2L;
        AutoScaleResults();
        Repaint();
    });
    check(LinearisedAxial, [&o] { return o.bNLin2L; }, [&o] { return o.bShow2L || o.envelope2L.bShow; });
    MapCommand(Reactions, 0, [this, &o] {
        const bool isNew = !o.bReactions1;
        o.bReactions1 = o.bReactions2 = o.bReactions2L = isNew;
        for (SEnvelopeDisplay* e : {&o.envelope1, &o.envelope2L})
        {
            e->bReactions = isNew;
            // k takes the values 0, 3, …, 15, which sets six slots: every third of the first 18
            // support slots.
            for (int k = 0; k < 18; k += 3)
                e->abSupport[k] = isNew;
        }
        Repaint(!isNew);
    });
    check(Reactions, [&o] { return o.bReactions1; },
          [&o] { return int(o.bShow1) + int(o.bShow2) + int(o.bShow2L) == 1 || o.bShowStability; });
    MapCommand(EffectiveLength, 0, [this, &o] {
        o.bEffectiveLength = !o.bEffectiveLength;
        Repaint();
    });
    check(EffectiveLength, [&o] { return o.bEffectiveLength; }, [&o] { return o.bShowStability; });

    // Theories.
    const auto isLoadCase = [this] { return m_nContent == contentLoadCase; };
    for (UINT id : {FirstOrder, SecondOrder, Linearised})
        MapCommand(id, 0, [this, id] { OnTheory(id); });
    check(FirstOrder, [&o] { return o.bShow1; });
    check(SecondOrder, [&o] { return o.bShow2; }, isLoadCase);
    // Unlike second order, the linearised theory is enabled for any content other than the system.
    check(Linearised, [&o] { return o.bShow2L; }, [this] { return m_nContent != contentSystem; });
    MapCommand(Stability, 0, [this] { OnModeDisplay(true); });
    check(Stability, [&o] { return o.bShowStability; }, isLoadCase);
    MapCommand(Dynamics, 0, [this] { OnModeDisplay(false); });
    check(Dynamics, [&o] { return o.bShowDynamics; }, isLoadCase);
    MapCommand(Earthquake, 0, [this] { OnEarthquake(); });
    check(Earthquake, [&o] { return o.bShowEarthquake; },
          [this] { return m_nContent == contentLoadCase && !IsCalculationRunning(); });

    // Edit modes: checked in their mode; enabled once their handlers exist.
    for (const SModeCommand& mc : kModeCommands)
    {
        const UINT id = mc.id;
        const int mode = mc.mode;
        MapUpdateCommandUI(id, [this, id, mode, &o](CCmdUI* ui) {
            // The check mark is suppressed while zooming, even though m_nEditMode keeps the mode.
            ui->SetCheck(m_nEditMode == mode && GetZoomMode() == zoomOff ? 1 : 0);
            // The design mode (32894) is offered in every language: its labels
            // carry no language and its sheets have the texts of each set.
            bool enabled = HasCommand(id) != FALSE && !IsPendingCommand(id);
            // These two mode commands are also disabled while stability is shown.
            if (id == 32907 || id == 32977)
                enabled = enabled && !o.bShowStability;
            ui->Enable(enabled ? TRUE : FALSE);
        });
    }

    // Other commands.
    MapCommand(SelectMode, 0, [this] { OnModeSelect(); });
    MapCommand(DeleteKey, 0, [this] { OnDelete(); });
    MapUpdateCommandUI(DeleteKey, [](CCmdUI* ui) { ui->Enable(TRUE); });
    MapCommand(CopyProperties, 0, [this] { OnCopyProperties(); });
    MapCommand(kLoadTrainCmd, 0, [this] { OnModeLoadTrain(); });

    // Member, support and hinge modes.
    const SModeCommand structureModes[] = {{32861, modeMembers},    {32920, modeMemberPolygon},
                                           {32900, modeSplitMember}, {32860, modeSupports},
                                           {32865, modeFullHinges},  {32962, modePinjointedHinges},
                                           {32866, modeHalfHinges}};
    // These ids also appear in kModeCommands, so their check and enable state comes from the
    // update handlers registered above.
    for (const SModeCommand& mc : structureModes)
        MapModeCommand(mc.id, mc.mode);
    MapCommand(DeleteAllLoads, 0, [this] { OnDeleteAllLoads(); });
    // Never checked; enabled only for load-case content.
    check(DeleteAllLoads, [] { return false; }, isLoadCase);
    MapCommand(PrintSetting, 0, [this] {
        if (m_pViewManager)
            m_pViewManager->OnPrintOptions();
    });
    // Enabled only while a view manager is attached, the same test the command makes before
    // calling it.
    MapUpdateCommandUI(PrintSetting, [this](CCmdUI* ui) { ui->Enable(m_pViewManager != nullptr); });
    // The stress-analysis display takes the place of the other results:
    // switching it on hides them, switching it off brings the first order
    // back; it leaves the design mode.
    MapCommand(StressAnalysis, 0, [this, &o] {
        // As in OnModeDisplay, bShow1 is copied from the old bStresses before the flip, so
        // switching stresses off brings first order back.
        o.bShow1 = o.bStresses;
        o.bShow2 = o.bShow2L = false;
        o.envelope1.bShow = o.envelope2L.bShow = false;
        o.bShowStability = o.bShowDynamics = false;
        o.bStresses = !o.bStresses;
        // Same steps as LeaveDesignMode, written out here.
        if (m_nEditMode == modeDesign)
        {
            m_nEditMode = modeSelect;
            o.bDesign = o.bDesignValues = o.bCrossSections = false;
        }
        AutoScaleResults();
        Repaint();
    });
    MapUpdateCommandUI(StressAnalysis, [this, &o](CCmdUI* ui) {
        ui->SetCheck(o.bStresses ? 1 : 0);
        ui->Enable(HasCommand(StressAnalysis));
    });
    MapUpdateCommandUI(CopyProperties, [this](CCmdUI* ui) {
        // Checked when m_nInteraction is not 3 and no zoom mode is active.
        ui->SetCheck(m_nInteraction != 3 && GetZoomMode() == zoomOff ? 1 : 0);
        // Enabled in modes 3 to 5, or in modes 16 and 17 when the content is a load case, and in
        // each case only if the view has the command.
        const bool rule = (m_nEditMode >= 3 && m_nEditMode <= 5) ||
                          ((m_nEditMode == 16 || m_nEditMode == 17) && m_nContent == contentLoadCase);
        ui->Enable(rule && HasCommand(CopyProperties));
    });
    MapCommand(CsvExport, 0, [this] { OnExportCsv(); });
    MapUpdateCommandUI(CsvExport,
                       [this](CCmdUI* ui) { ui->Enable(m_nContent != contentSystem && HasCommand(CsvExport)); });

    MapCommand(WriteResultsToFile, 0, [this] { OnWriteResultsToFile(); });
    MapUpdateCommandUI(WriteResultsToFile, [this](CCmdUI* ui) { ui->Enable(m_pSystem != nullptr); });

    MapCommand(UltimateLoad, 0, [this] { OnUltimateLoad(); });
    MapUpdateCommandUI(UltimateLoad, [this](CCmdUI* ui) {
        ui->Enable(m_nContent == contentLoadCase && !IsCalculationRunning() && HasCommand(UltimateLoad));
    });
    // The handler is empty; the update handler below does the work, refreshing the eigenvalue
    // selector on every UI update.
    MapCommand(EigenvaluePlaceholder, 0, [] {});
    MapUpdateCommandUI(EigenvaluePlaceholder, [this, &o](CCmdUI* ui) {
        ui->Enable((o.bShowStability || o.bShowDynamics) && m_nContent == contentLoadCase);
        ui->SetCheck(o.bShowStability || o.bShowDynamics ? 1 : 0);
        // The list follows the results; a stale one is computed on the next turn.
        UpdateEigenvalueSelector(false);
    });
    // Reacts to the combo's selection-change notification rather than to a plain command.
    MapCommand(EigenvalueSelector, CBN_SELCHANGE, [this] { OnSelectEigenvalue(); });
    MapUpdateCommandUI(JoinMembers, [this](CCmdUI* ui) { ui->Enable(HasCommand(JoinMembers)); });
    MapUpdateCommandUI(CopyMembers, [this](CCmdUI* ui) { ui->Enable(HasCommand(CopyMembers)); });

    // Zoom.
    const std::pair<UINT, int> zooms[] = {
        {ZoomIn, zoomIn}, {ZoomOut, zoomOut}, {Pan, zoomPan}, {ZoomInCentred, zoomInCentred}, {LiveZoom, zoomLive}};
    for (const auto& [id, mode] : zooms)
    {
        // Copied into m because a C++17 lambda cannot capture a structured binding.
        const int m = mode;
        MapCommand(id, 0, [this, m] { ToggleZoomMode(m); });
        MapUpdateCommandUI(id, [this, m](CCmdUI* ui) { UpdateZoomMode(ui, m); });
    }
    MapCommand(ZoomAll, 0, [this] { ZoomFullAndNotify(); });

    // The generator, load-mode, design-mode and timber-joint commands are registered after the
    // general ones.
    MapGeneratorCommands();
    MapLoadModeCommands();
    MapDesignModeCommands();
    MapTimberJointCommands();
}

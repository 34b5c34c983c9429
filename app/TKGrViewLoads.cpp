// The load modes of the graphic view (11 to 21): the mouse, the rubber box,
// the messages and the undo steps. What a press, a box, a click or a right
// press does to the loads is CLoadEditor's; the dialogs are opened through
// RunLoadDialog.

#include "app/TKGrView.h"

#include "dialogs/LoadDlgs.h"
#include "dialogs/TrapezMLDlgs.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Node.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <memory>

namespace
{
// The modes 16 to 18 have their own pair of message strings with the same
// texts.
UINT NoLoadCaseText(int mode)
{
    // Chooses the message for "no load case shown". The range test relies on modeTemperatureLoad
    // and modeSupportSettlement bounding those three modes in the enum order; every other load
    // mode gets the other id.
    return mode >= CTKGrView::modeTemperatureLoad && mode <= CTKGrView::modeSupportSettlement ? 2620 : 2624;
}
UINT NotEditableText(int mode)
{
    // Same split, for the message shown when the shown case cannot be edited.
    return mode >= CTKGrView::modeTemperatureLoad && mode <= CTKGrView::modeSupportSettlement ? 2621 : 2625;
}

bool HasModifier(UINT flags)
{
    // Either Shift or Ctrl counts as the one modifier passed on to the editor.
    return (flags & (MK_SHIFT | MK_CONTROL)) != 0;
}

EPointKind PointKind(int mode)
{
    // Any mode other than the concentrated member load or lack of fit maps to conMemberMass, so
    // callers pass only the three point-on-member modes.
    return mode == CTKGrView::modeConMemberLoad ? EPointKind::conMemberLoad
           : mode == CTKGrView::modeLackOfFit   ? EPointKind::lackOfFit
                                                : EPointKind::conMemberMass;
}
ETrapezKind TrapezKind(int mode)
{
    // Any mode other than local or global maps to projected.
    return mode == CTKGrView::modeLocalDistLoad    ? ETrapezKind::local
           : mode == CTKGrView::modeGlobalDistLoad ? ETrapezKind::global
                                                   : ETrapezKind::projected;
}
ENodeKind NodeKind(int mode)
{
    // Any mode other than the node load maps to node mass.
    return mode == CTKGrView::modeConNodeLoad ? ENodeKind::nodeLoad : ENodeKind::nodeMass;
}
} // namespace

// Returns a reference to the drag step of the given mode, so the press, move, release and
// right-press handlers read and write one shared field. Press sets it to 1 while a box runs, and
// release or abandoning sets it back to 0. Any unlisted mode, including modeConMemberMass, uses
// m_nConMassStep.
int& CTKGrView::LoadDrag(int mode)
{
    switch (mode)
    {
    case modeConMemberLoad:
        return m_nConMLStep;
    case modeConNodeLoad:
        return m_nConNLStep;
    case modeLocalDistLoad:
        return m_nLTrapezStep;
    case modeGlobalDistLoad:
        return m_nGTrapezStep;
    case modeProjDistLoad:
        return m_nPTrapezStep;
    case modeTemperatureLoad:
        return m_nTempStep;
    case modeLackOfFit:
        return m_nLackStep;
    case modeSupportSettlement:
        return m_nSettleStep;
    case modeNodeMass:
        return m_nNodeMassStep;
    case modeDistMemberMass:
        return m_nMemberMassStep;
    default:
        return m_nConMassStep;
    }
}

// Binds each load-mode command id to its mode through MapModeCommand. The table is static
// constexpr, so nothing is built per call.
void CTKGrView::MapLoadModeCommands()
{
    static constexpr struct
    {
        UINT id;
        int mode;
    } kLoadModes[] = {
        {32890, modeConMemberLoad},  {32889, modeConNodeLoad},       {32895, modeLocalDistLoad},
        {32896, modeGlobalDistLoad}, {32897, modeProjDistLoad},      {32874, modeTemperatureLoad},
        {32875, modeLackOfFit},      {32876, modeSupportSettlement}, {32967, modeNodeMass},
        {32968, modeDistMemberMass}, {32970, modeConMemberMass}};
    for (const auto& m : kLoadModes)
        MapModeCommand(m.id, m.mode);
}

// Packs the view's remembered dialog values into one struct for the editor. Each trapezoid row
// holds eight values, in the order local, global, projected, matching SetLoadDefaults.
SLoadEditDefaults CTKGrView::GetLoadDefaults() const
{
    SLoadEditDefaults d;
    d.conML[0] = m_dConMLFx;
    d.conML[1] = m_dConMLFz;
    d.conML[2] = m_dConMLMy;
    d.conMLDirection = m_nConMLKind;
    d.conNL[0] = m_dConNLFx;
    d.conNL[1] = m_dConNLFz;
    d.conNL[2] = m_dConNLMy;
    std::copy(m_lTrapez, m_lTrapez + 8, d.trapez[0]);
    std::copy(m_gTrapez, m_gTrapez + 8, d.trapez[1]);
    std::copy(m_pTrapez, m_pTrapez + 8, d.trapez[2]);
    d.tempT = m_dTempT;
    d.tempDTh = m_dTempDT;
    d.lack[0] = m_dLackDX;
    d.lack[1] = m_dLackDZ;
    d.lack[2] = m_dLackDPhi;
    d.settle[0] = m_dSettleDX;
    d.settle[1] = m_dSettleDZ;
    d.settle[2] = m_dSettleDPhi;
    d.nodeMass = m_dNodeMass;
    d.memberMass = m_dMemberMass;
    d.conMass = m_dConMass;
    return d;
}

// Inverse of GetLoadDefaults. RunLoadEdit calls it after every step, so values the editor changed
// in its copy become the view's values for the next time.
void CTKGrView::SetLoadDefaults(const SLoadEditDefaults& d)
{
    m_dConMLFx = d.conML[0];
    m_dConMLFz = d.conML[1];
    m_dConMLMy = d.conML[2];
    m_nConMLKind = d.conMLDirection;
    m_dConNLFx = d.conNL[0];
    m_dConNLFz = d.conNL[1];
    m_dConNLMy = d.conNL[2];
    std::copy(d.trapez[0], d.trapez[0] + 8, m_lTrapez);
    std::copy(d.trapez[1], d.trapez[1] + 8, m_gTrapez);
    std::copy(d.trapez[2], d.trapez[2] + 8, m_pTrapez);
    m_dTempT = d.tempT;
    m_dTempDT = d.tempDTh;
    m_dLackDX = d.lack[0];
    m_dLackDZ = d.lack[1];
    m_dLackDPhi = d.lack[2];
    m_dSettleDX = d.settle[0];
    m_dSettleDZ = d.settle[1];
    m_dSettleDPhi = d.settle[2];
    m_dNodeMass = d.nodeMass;
    m_dMemberMass = d.memberMass;
    m_dConMass = d.conMass;
}

// Converts both client points to logical, then to world coordinates, and normalizes the result, so
// the box is valid whichever corner was pressed first.
CdRect CTKGrView::LoadWorldBox(CPoint a, CPoint b)
{
    CPoint corners[2] = {a, b};
    ClientToLogical(corners, 2);
    CdPoint w1, w2;
    m_draw.DevicePointToWorld(&w1, CdPoint(corners[0].x, corners[0].y));
    m_draw.DevicePointToWorld(&w2, CdPoint(corners[1].x, corners[1].y));
    CdRect box(w1, w2);
    box.Normalize();
    return box;
}

// Builds the callbacks through which the editor reaches the user: dialogs, messages, yes/no
// questions, showing node names and refreshing the views.
SLoadEditUi CTKGrView::LoadEditUi()
{
    SLoadEditUi ui;
    ui.dialog = [this](UINT id, SLoadDialogData& data) { return RunLoadDialog(id, data); };
    ui.message = [this](UINT text, UINT caption)
    {
        // A zero caption means a plain string-table message. Otherwise both ids are loaded and
        // shown with an error icon.
        if (caption == 0)
            AfxMessageBox(text, MB_OK);
        else
            MessageBox(LoadResString(text), LoadResString(caption), MB_OK | MB_ICONERROR);
    };
    ui.ask = [](UINT text) { return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES; };
    // Node names are shown while the user chooses a node, then the options
    // are put back as they were.
    auto saved = std::make_shared<SDisplayOptions>();
    auto wasOff = std::make_shared<bool>(false);
    ui.nodeNames = [this, saved, wasOff](bool on)
    {
        if (on)
        {
            *saved = m_options;
            *wasOff = !m_options.bNodeNames;
            // Names are forced on only when they were off. When they were already on, the off call
            // restores nothing.
            if (*wasOff)
            {
                m_options.bNodeNames = true;
                Repaint();
            }
        }
        else if (*wasOff)
        {
            // Puts back the whole options struct captured at the on call, then repaints.
            m_options = *saved;
            Repaint(true);
        }
    };
    ui.updateViews = [this] { SelectionChanged(); };
    return ui;
}

// Runs one editor step on the editable load case. It builds a CLoadEditor over the system, the
// case, a local copy of the defaults and the callbacks, runs the step, writes the defaults back,
// then records an undo checkpoint or refreshes the selection as the outcome asks.
void CTKGrView::RunLoadEdit(const std::function<SLoadEditOutcome(CLoadEditor&)>& step)
{
    CLoadCase* lc = EditableLoadCase();
    CSystem* sys = EditSystem();
    // Without an editable case or a system, the step is not run at all.
    if (!lc || !sys)
        return;
    SLoadEditDefaults defaults = GetLoadDefaults();
    const SLoadEditUi ui = LoadEditUi();
    CLoadEditor editor(*sys, *lc, defaults, ui);
    const SLoadEditOutcome out = step(editor);
    // Written back even when the step changed nothing, because the editor works only on the local
    // copy.
    SetLoadDefaults(defaults);
    // A checkpoint with a document goes through BeginEdit and CheckpointUndo. Without a document,
    // a checkpoint falls back to SelectionChanged, as does a change of selection alone.
    if (out.checkpoint && m_pDocument)
    {
        m_pDocument->BeginEdit();
        m_pDocument->CheckpointUndo(TRUE);
    }
    else if (out.checkpoint || out.selection)
        SelectionChanged();
}

// The left press of every load mode. It checks that a load case is shown and editable, hands the
// press to the editor, then starts the rubber box that the release completes.
void CTKGrView::OnLButtonDownLoad(UINT flags, CPoint point)
{
    const int mode = m_nEditMode;
    if (!IsLoadMode(mode))
        return;
    // Two separate checks give two messages: no load case shown, or a shown case that
    // EditableLoadCase rejects.
    if (m_nContent != contentLoadCase)
    {
        AfxMessageBox(NoLoadCaseText(mode), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!EditableLoadCase())
    {
        AfxMessageBox(NotEditableText(mode), MB_OK | MB_ICONINFORMATION);
        return;
    }
    int& drag = LoadDrag(mode);
    // A press while this mode's box is still running is ignored.
    if (drag != 0)
        return;
    // PickRect gives the world rectangle around the press that the editor hit-tests.
    const CdRect pick = PickRect(point);
    const bool modifier = HasModifier(flags);
    // The lambda captures locals by reference; this holds because RunLoadEdit calls it before
    // returning.
    RunLoadEdit(
        [&](CLoadEditor& e)
        {
            switch (mode)
            {
            case modeConMemberLoad:
            case modeLackOfFit:
            case modeConMemberMass:
                return e.PointPress(PointKind(mode), pick, modifier);
            case modeConNodeLoad:
            case modeNodeMass:
                return e.NodePress(NodeKind(mode), pick, modifier);
            case modeLocalDistLoad:
            case modeGlobalDistLoad:
            case modeProjDistLoad:
                return e.TrapezPress(TrapezKind(mode), pick, modifier);
            case modeTemperatureLoad:
                return e.TempPress(pick, modifier);
            case modeSupportSettlement:
                return e.SettlePress(pick, modifier);
            default:
                return e.MemberMassPress(pick, modifier);
            }
        });
    // The box starts after the editor step, whatever that step did, so a drag can still follow the
    // press.
    drag = 1;
    SetCapture();
    BeginRubberBand(point);
}

void CTKGrView::OnMouseMoveLoad(UINT flags, CPoint point)
{
    (void)flags;
    const int mode = m_nEditMode;
    if (IsLoadMode(mode) && EditableLoadCase() && LoadDrag(mode) == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnLButtonUpLoad(UINT flags, CPoint point)
{
    const int mode = m_nEditMode;
    // Repeats the mode and editability checks, so a release with no editable case does nothing.
    if (!IsLoadMode(mode) || !EditableLoadCase())
        return;
    int& drag = LoadDrag(mode);
    if (drag != 1)
        return;
    m_ptUp = point;
    ReleaseCapture();
    DrawRubberBox();
    // The step goes back to 0 before the editor runs, so a dialog opened by the editor finds no
    // box running.
    drag = 0;
    bool crossing = true, click = true;
    // ClickOrBoxRect sets click and crossing through its reference parameters, starting from the
    // true values given here.
    const CdRect rect = ClickOrBoxRect(crossing, click);
    const bool modifier = HasModifier(flags);
    // The exact release point in world coordinates. It and the snap state, which is off without a
    // document, go only to PointClick.
    const CdPoint at = ClientToWorld(point);
    const bool snap = m_pDocument && m_pDocument->IsSnapOn();
    RunLoadEdit(
        [&](CLoadEditor& e)
        {
            // Each kind has a click step and a box step. crossing reaches only the trapezoid,
            // temperature and member-mass boxes; the modifier reaches only the point, node,
            // trapezoid and settlement clicks.
            switch (mode)
            {
            case modeConMemberLoad:
            case modeLackOfFit:
            case modeConMemberMass:
                return click ? e.PointClick(PointKind(mode), rect, at, modifier, snap)
                             : e.PointBox(PointKind(mode), rect);
            case modeConNodeLoad:
            case modeNodeMass:
                return click ? e.NodeClick(NodeKind(mode), rect, modifier) : e.NodeBox(NodeKind(mode), rect);
            case modeLocalDistLoad:
            case modeGlobalDistLoad:
            case modeProjDistLoad:
                return click ? e.TrapezClick(TrapezKind(mode), rect, modifier)
                             : e.TrapezBox(TrapezKind(mode), rect, crossing);
            case modeTemperatureLoad:
                return click ? e.TempClick(rect) : e.TempBox(rect, crossing);
            case modeSupportSettlement:
                return click ? e.SettleClick(rect, modifier) : e.SettleBox(rect);
            default:
                return click ? e.MemberMassClick(rect) : e.MemberMassBox(rect, crossing);
            }
        });
}

// Right press. It abandons a running box; otherwise it hands the press to the editor's right-press
// step for the mode.
void CTKGrView::OnRButtonDownLoad(UINT flags, CPoint point)
{
    (void)flags;
    const int mode = m_nEditMode;
    if (!IsLoadMode(mode) || !EditableLoadCase())
        return;
    int& drag = LoadDrag(mode);
    // A right press during a box abandons the box, in every load mode.
    if (drag == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        drag = 0;
        return;
    }
    // Any step value other than 0 or 1 is ignored.
    if (drag != 0)
        return;
    const CdRect pick = PickRect(point);
    const CdPoint at = ClientToWorld(point);
    RunLoadEdit(
        [&](CLoadEditor& e)
        {
            switch (mode)
            {
            case modeConMemberLoad:
            case modeLackOfFit:
            case modeConMemberMass:
                return e.PointRight(PointKind(mode), pick, at);
            case modeConNodeLoad:
            case modeNodeMass:
                return e.NodeRight(NodeKind(mode), pick);
            case modeLocalDistLoad:
            case modeGlobalDistLoad:
            case modeProjDistLoad:
                return e.TrapezRight(TrapezKind(mode), pick, at);
            case modeTemperatureLoad:
                return e.TempRight(pick);
            case modeSupportSettlement:
                return e.SettleRight(pick);
            default:
                return e.MemberMassRight(pick);
            }
        });
}

namespace
{
// The node names of the point, in its order, and the chosen one.
void FillNodes(const CSystem& sys, const SLoadDialogData& data, CList<CString>& names, CString& chosen)
{
    // Keeps the order of data.nodes, so a list position maps back through NodeAt. If chosenNode is
    // not among the nodes, chosen stays as it was passed in.
    for (int n : data.nodes)
    {
        names.AddTail(sys.GetNodeAt(n)->GetName());
        if (n == data.chosenNode)
            chosen = sys.GetNodeAt(n)->GetName();
    }
}

// The entry the user chose; the first node of the point when none is.
int NodeAt(const SLoadDialogData& data, int position)
{
    // Example: for nodes {7,3,9}, position 1 gives 3, position -1 or 3 gives 7, and an empty list
    // gives -1.
    if (position >= 0 && position < static_cast<int>(data.nodes.size()))
        return data.nodes[static_cast<std::size_t>(position)];
    return data.nodes.empty() ? -1 : data.nodes.front();
}

// Shared by the three single trapezoid dialogs, which have the same members. All eight values are
// copied both ways, dist and name come back, and the member name and length are only shown.
template <class Dlg> bool RunTrapez(CWnd* parent, SLoadDialogData& d)
{
    Dlg dlg(parent);
    dlg.m_dP1 = d.v[0];
    dlg.m_dP2 = d.v[1];
    dlg.m_dM1 = d.v[2];
    dlg.m_dM2 = d.v[3];
    dlg.m_dAlpha = d.v[4];
    dlg.m_dA = d.v[5];
    dlg.m_dB = d.v[6];
    dlg.m_dC = d.v[7];
    dlg.m_dDL = d.dist;
    dlg.m_strName = d.name;
    dlg.m_strMember = d.objectName;
    dlg.m_dLength = d.length;
    if (dlg.DoModal() != IDOK)
        return false;
    const double v[8] = {dlg.m_dP1,    dlg.m_dP2, dlg.m_dM1, dlg.m_dM2,
                         dlg.m_dAlpha, dlg.m_dA,  dlg.m_dB,  dlg.m_dC};
    std::copy(v, v + 8, d.v);
    d.dist = dlg.m_dDL;
    d.name = dlg.m_strName;
    return true;
}

// Multi-load variant. Only the first five values travel, each with a flag in has telling whether
// the field holds a common value; both values and flags come back on OK.
template <class Dlg> bool RunTrapezMulti(CWnd* parent, SLoadDialogData& d)
{
    Dlg dlg(parent);
    dlg.m_dP1 = d.v[0];
    dlg.m_dP2 = d.v[1];
    dlg.m_dM1 = d.v[2];
    dlg.m_dM2 = d.v[3];
    dlg.m_dAlpha = d.v[4];
    dlg.m_bP1Valid = d.has[0];
    dlg.m_bP2Valid = d.has[1];
    dlg.m_bM1Valid = d.has[2];
    dlg.m_bM2Valid = d.has[3];
    dlg.m_bAlphaValid = d.has[4];
    dlg.m_strNames = d.names;
    if (dlg.DoModal() != IDOK)
        return false;
    const double v[5] = {dlg.m_dP1, dlg.m_dP2, dlg.m_dM1, dlg.m_dM2, dlg.m_dAlpha};
    const bool has[5] = {dlg.m_bP1Valid, dlg.m_bP2Valid, dlg.m_bM1Valid, dlg.m_bM2Valid, dlg.m_bAlphaValid};
    std::copy(v, v + 5, d.v);
    std::copy(has, has + 5, d.has);
    return true;
}
} // namespace

// Behind the editor's dialog callback. It fills the dialog for id from d, runs it modally and,
// only on OK, copies the edited fields back into d and returns true. Cancel or an unknown id
// returns false and leaves d unchanged.
bool CTKGrView::RunLoadDialog(UINT id, SLoadDialogData& d)
{
    using namespace LoadEditIds;
    CSystem* sys = EditSystem();
    switch (id)
    {
    case dlgConML:
    {
        CConML_PropDlg dlg(this);
        dlg.m_dFx = d.v[0];
        dlg.m_dFz = d.v[1];
        dlg.m_dMy = d.v[2];
        dlg.m_nKind = d.kind;
        dlg.m_dDist = d.dist;
        dlg.m_bEnd = d.endOfMember ? 1 : 0;
        dlg.m_strName = d.name;
        dlg.m_strMember = d.objectName;
        dlg.m_dLength = d.length;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dFx;
        d.v[1] = dlg.m_dFz;
        d.v[2] = dlg.m_dMy;
        d.kind = dlg.m_nKind;
        d.dist = dlg.m_dDist;
        d.endOfMember = dlg.m_bEnd != 0;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgConMLMulti:
    {
        CConML_MultiPropDlg dlg(this);
        dlg.m_dFx = d.v[0];
        dlg.m_dFz = d.v[1];
        dlg.m_dMy = d.v[2];
        dlg.m_bFxValid = d.has[0];
        dlg.m_bFzValid = d.has[1];
        dlg.m_bMyValid = d.has[2];
        // A negative kind starts the direction field as unset.
        dlg.m_bKindValid = d.kind >= 0;
        dlg.m_nKind = d.kind;
        dlg.m_strNames = d.names;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dFx;
        d.v[1] = dlg.m_dFz;
        d.v[2] = dlg.m_dMy;
        d.has[0] = dlg.m_bFxValid;
        d.has[1] = dlg.m_bFzValid;
        d.has[2] = dlg.m_bMyValid;
        // kindChosen is true only when the user left the direction field set to a non-negative
        // kind.
        d.kindChosen = dlg.m_bKindValid && dlg.m_nKind >= 0;
        d.kind = dlg.m_nKind;
        return true;
    }
    case dlgConNL:
    case dlgNodeMass:
    {
        // The node dialogs need the system to look up node names.
        if (!sys)
            return false;
        // A generic lambda shared by the force and mass node dialogs, which have the same name,
        // position and node-list members.
        auto run = [&](auto& dlg)
        {
            dlg.m_strName = d.name;
            dlg.m_dX = d.x;
            dlg.m_dZ = d.z;
            FillNodes(*sys, d, dlg.m_lstNodes, dlg.m_strNode);
            if (dlg.DoModal() != IDOK)
                return false;
            d.name = dlg.m_strName;
            // m_nNode is a list position; NodeAt maps it back to a node index and falls back to
            // the first node.
            d.chosenNode = NodeAt(d, dlg.m_nNode);
            return true;
        };
        if (id == dlgConNL)
        {
            CConNL_PropDlg dlg(this);
            dlg.m_dFx = d.v[0];
            dlg.m_dFz = d.v[1];
            dlg.m_dMy = d.v[2];
            if (!run(dlg))
                return false;
            d.v[0] = dlg.m_dFx;
            d.v[1] = dlg.m_dFz;
            d.v[2] = dlg.m_dMy;
            return true;
        }
        CMassNL_PropDlg dlg(this);
        dlg.m_dMass = d.v[0];
        if (!run(dlg))
            return false;
        d.v[0] = dlg.m_dMass;
        return true;
    }
    case dlgConNLMulti:
    {
        CConNL_MultiPropDlg dlg(this);
        dlg.m_dFx = d.v[0];
        dlg.m_dFz = d.v[1];
        dlg.m_dMy = d.v[2];
        dlg.m_bFxValid = d.has[0];
        dlg.m_bFzValid = d.has[1];
        dlg.m_bMyValid = d.has[2];
        dlg.m_strNames = d.names;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dFx;
        d.v[1] = dlg.m_dFz;
        d.v[2] = dlg.m_dMy;
        d.has[0] = dlg.m_bFxValid;
        d.has[1] = dlg.m_bFzValid;
        d.has[2] = dlg.m_bMyValid;
        return true;
    }
    case dlgConMass:
    {
        CConMassML_PropDlg dlg(this);
        dlg.m_dMass = d.v[0];
        dlg.m_dDist = d.dist;
        dlg.m_bEnd = d.endOfMember ? 1 : 0;
        dlg.m_strName = d.name;
        dlg.m_strMember = d.objectName;
        dlg.m_dLength = d.length;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dMass;
        d.dist = dlg.m_dDist;
        d.endOfMember = dlg.m_bEnd != 0;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgConMassMulti:
    case dlgNodeMassMulti:
    case dlgMemberMassMulti:
    {
        // The three mass multi-dialogs share the same members, so one generic lambda runs
        // whichever one is built.
        auto run = [&](auto& dlg)
        {
            dlg.m_dMass = d.v[0];
            dlg.m_bMassValid = d.has[0];
            dlg.m_strNames = d.names;
            if (dlg.DoModal() != IDOK)
                return false;
            d.v[0] = dlg.m_dMass;
            d.has[0] = dlg.m_bMassValid;
            return true;
        };
        if (id == dlgConMassMulti)
        {
            CConMassML_MultiPropDlg dlg(this);
            return run(dlg);
        }
        if (id == dlgNodeMassMulti)
        {
            CMassNL_MultiPropDlg dlg(this);
            return run(dlg);
        }
        // Reached only for dlgMemberMassMulti.
        CMMassML_PropDlg dlg(this);
        return run(dlg);
    }
    case dlgMemberMass:
    {
        CMassML_PropDlg dlg(this);
        dlg.m_dMass = d.v[0];
        dlg.m_strName = d.name;
        dlg.m_strMember = d.objectName;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dMass;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgTemp:
    {
        CTempML_PropDlg dlg(this);
        dlg.m_dT = d.v[0];
        dlg.m_dDTh = d.v[1];
        dlg.m_strName = d.name;
        dlg.m_strMember = d.objectName;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dT;
        d.v[1] = dlg.m_dDTh;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgTempMulti:
    {
        CMTempML_PropDlg dlg(this);
        dlg.m_dT = d.v[0];
        dlg.m_dDTh = d.v[1];
        dlg.m_bTValid = d.has[0];
        dlg.m_bDThValid = d.has[1];
        dlg.m_strNames = d.names;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dT;
        d.v[1] = dlg.m_dDTh;
        return true;
    }
    case dlgLack:
    {
        CFLackML_PropDlg dlg(this);
        dlg.m_dDX = d.v[0];
        dlg.m_dDZ = d.v[1];
        dlg.m_dDPhi = d.v[2];
        dlg.m_dDist = d.dist;
        dlg.m_bEnd = d.endOfMember ? 1 : 0;
        dlg.m_strName = d.name;
        dlg.m_strMember = d.objectName;
        dlg.m_dLength = d.length;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dDX;
        d.v[1] = dlg.m_dDZ;
        d.v[2] = dlg.m_dDPhi;
        d.dist = dlg.m_dDist;
        d.endOfMember = dlg.m_bEnd != 0;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgLackMulti:
    {
        CFLackML_MultiPropDlg dlg(this);
        dlg.m_dDX = d.v[0];
        dlg.m_dDZ = d.v[1];
        dlg.m_dDPhi = d.v[2];
        dlg.m_bDXValid = d.has[0];
        dlg.m_bDZValid = d.has[1];
        dlg.m_bDPhiValid = d.has[2];
        dlg.m_strNames = d.names;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dDX;
        d.v[1] = dlg.m_dDZ;
        d.v[2] = dlg.m_dDPhi;
        return true;
    }
    case dlgSettle:
    {
        CSuppSettlementSL_PropDlg dlg(this);
        // The three enable flags are filled into the dialog but are not copied back.
        dlg.m_bSettleX = d.enable[0];
        dlg.m_bSettleZ = d.enable[1];
        dlg.m_bSettlePhi = d.enable[2];
        dlg.m_dDX = d.v[0];
        dlg.m_dDZ = d.v[1];
        dlg.m_dDPhi = d.v[2];
        dlg.m_strName = d.name;
        dlg.m_strSupport = d.objectName;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dDX;
        d.v[1] = dlg.m_dDZ;
        d.v[2] = dlg.m_dDPhi;
        d.name = dlg.m_strName;
        return true;
    }
    case dlgSettleMulti:
    {
        CSuppSettlementSL_MultiPropDlg dlg(this);
        dlg.m_bSettleX = d.enable[0];
        dlg.m_bSettleZ = d.enable[1];
        dlg.m_bSettlePhi = d.enable[2];
        dlg.m_dDX = d.v[0];
        dlg.m_dDZ = d.v[1];
        dlg.m_dDPhi = d.v[2];
        dlg.m_bDXValid = d.has[0];
        dlg.m_bDZValid = d.has[1];
        dlg.m_bDPhiValid = d.has[2];
        dlg.m_strNames = d.names;
        if (dlg.DoModal() != IDOK)
            return false;
        d.v[0] = dlg.m_dDX;
        d.v[1] = dlg.m_dDZ;
        d.v[2] = dlg.m_dDPhi;
        d.has[0] = dlg.m_bDXValid;
        d.has[1] = dlg.m_bDZValid;
        d.has[2] = dlg.m_bDPhiValid;
        return true;
    }
    // Trapezoid dialogs are matched by number: 260 to 262 open the single local, global and
    // projected dialogs, and 263 to 265 their multi versions.
    case 260:
        return RunTrapez<CLTrapezML_PropDlg>(this, d);
    case 261:
        return RunTrapez<CGTrapezML_PropDlg>(this, d);
    case 262:
        return RunTrapez<CPTrapezML_PropDlg>(this, d);
    case 263:
        return RunTrapezMulti<CLTrapezML_MultiPropDlg>(this, d);
    case 264:
        return RunTrapezMulti<CGTrapezML_MultiPropDlg>(this, d);
    case 265:
        return RunTrapezMulti<CPTrapezML_MultiPropDlg>(this, d);
    default:
        return false;
    }
}

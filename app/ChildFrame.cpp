/*
 * Runs the window of one document. OnCreateClient builds a horizontal splitter holding the
 * structure tree and a CAutoSplitter with four CTKGrView panes, registers tree and views with the
 * view manager and gives each view its starting display options. Commands pass through OnCmdMsg
 * and menu states through OnCmdUpdate, each asking the view manager first, then the active view,
 * and only then handling the frame's own ids. Focus changes are tracked so GetActiveView has an
 * answer when nothing in the frame has focus, and a one-shot timer started in Create runs the
 * manager's zoom all once.
 */
#include "app/ChildFrame.h"

#include "app/DocDrawGrid.h"
#include "app/GroupsInfoDlg.h"
#include "app/PrintCommands.h"
#include "app/TKApp.h"
#include "dialogs/CalcOptionsDlg.h"
#include "dialogs/DesignSPG_Dlg.h"
#include "dialogs/EQProp_Dlg.h"
#include "dialogs/GridSetupDlg.h"
#include "dialogs/NodeStructureDlgs.h"
#include "dialogs/SysInfoDlg.h"
#include "dialogs/SuperpositionGeneratorDlg.h"
#include "dialogs/SysMatrixDlg.h"
#include "document/DocCommands.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "platform/ui/MessagePump.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QWidget>

#include <vector>

namespace
{
constexpr UINT kTreeId = 0xE900;    // the outer splitter's pane (0, 0)
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;
constexpr UINT ID_DESIGN_SPG_DIALOG = 33029;
constexpr UINT ID_STRUCTURE_INFO = 32771;
constexpr UINT ID_GROUP_INFO = 32772;
constexpr UINT ID_RESIZE_STRUCTURE = 32942;
constexpr UINT ID_STIFFNESS_PATTERN = 32976;

constexpr UINT ID_TIMBER_JOINT_FULL_VALUE = 32978;
constexpr UINT ID_SAVE_VERSION_500 = 33016;
constexpr UINT ID_SAVE_VERSION_403 = 33006;
constexpr UINT ID_IMPORT_STIFFNESS_REDUCTIONS = 32984;
constexpr UINT ID_IMPORT_LOAD_ROW = 33009;
constexpr UINT ID_SNAP = 32858;
constexpr UINT ID_GRID_OPTIONS = 32795;
constexpr UINT ID_GENERATE_LC_GROUPS = 32927;
constexpr UINT ID_CALC_OPTIONS = 32796;
constexpr UINT ID_EQ_PROPERTIES = 32997;
// Two commands without a menu entry.
constexpr UINT ID_WORK_IN_PROGRESS = 32905;
constexpr UINT ID_TEST_CONCRETE_DESIGN = 32928;

// True when inner is outer or lies anywhere below it; a null on either side gives false.
bool Contains(QWidget* outer, QWidget* inner)
{
    return outer && inner && (outer == inner || outer->isAncestorOf(inner));
}
}  // namespace

CChildFrame::CChildFrame(CTKDoc* doc) : m_pDoc(doc)
{
}

CChildFrame::~CChildFrame()
{
    // The windows go first, while the objects they report to still exist.
    if (m_widget)
        delete m_widget.data();
}

BOOL CChildFrame::Create(QWidget* parent)
{
    // The starting size gives OnCreateClient a width to split: 1000 gives the tree 250 and the
    // views 750.
    m_widget = new QWidget(parent);
    m_widget->resize(1000, 700);
    if (!OnCreateClient())
        return FALSE;
    // With m_widget as context, the connection ends when the widget is destroyed. The tree is
    // tested before the views, and the last container holding the new focus becomes m_pLastActive;
    // losing the focus entirely, with now null, keeps the previous one.
    QObject::connect(qApp, &QApplication::focusChanged, m_widget, [this](QWidget*, QWidget* now) {
        if (!now)
            return;
        if (Contains(m_pTree->GetWidget(), now))
            m_pLastActive = m_pTree.get();
        for (auto& v : m_views)
            if (Contains(v->GetPaneWidget(), now))
                m_pLastActive = v.get();
    });
    // The zoom all waits 100 ms so the views have their final size; OnTimer clears the flag and
    // stops the timer.
    m_bZoomAllPending = true;
    SetTimer(kZoomAllTimer, 100);
    return TRUE;
}

void CChildFrame::ApplyStartOptions(int index, SDisplayOptions& o)
{
    // Every view draws the reference line, only view 0 draws loads, load values and the origin,
    // and members-only is off for all.
    o.bReferenceLine = true;
    const bool first = index == 0;
    o.bLoads = first;
    o.bLoadValues = first;
    o.bOrigin = first;
    o.bMembersOnly = false;
    // Envelope switches: maximum and minimum of w, M, N and Q.
    int maxIndex = 0;
    // The index picks the quantity: 0 deflections, 1 bending moments, 2 normal forces, and any
    // other index shear forces, each with its three switches.
    switch (index)
    {
    case 0:
        o.bDeflection1 = o.bDeflection2 = o.bDeflection2L = true;
        maxIndex = 3;
        break;
    case 1:
        o.bM1 = o.bM2 = o.bM2L = true;
        maxIndex = 24;
        break;
    case 2:
        o.bN1 = o.bN2 = o.bN2L = true;
        maxIndex = 18;
        break;
    default:
        o.bQ1 = o.bQ2 = o.bQ2L = true;
        maxIndex = 21;
        break;
    }
    // Both envelopes get the same pair, maxIndex and maxIndex + 9; for view 1 these are entries 24
    // and 33.
    for (SEnvelopeDisplay* env : {&o.envelope1, &o.envelope2L})
    {
        env->abMember[maxIndex] = true;
        env->abMember[maxIndex + 9] = true;
    }
}

BOOL CChildFrame::OnCreateClient()
{
    // Zero margins let the outer splitter fill the frame.
    auto* layout = new QHBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outer = new QSplitter(Qt::Horizontal, m_widget);
    // Neither pane can be dragged down to nothing.
    m_outer->setChildrenCollapsible(false);
    layout->addWidget(m_outer);

    m_pTree = std::make_unique<CTKTreeView>();
    // The tree takes the id of pane (0, 0) of the outer splitter.
    if (!m_pTree->Create(m_outer, kTreeId))
        return FALSE;
    m_pTree->SetDocument(m_pDoc);

    if (!m_wndViewSplitter.Create(m_outer))
        return FALSE;
    m_wndViewSplitter.GetWidget()->setMinimumSize(100, 100);
    m_outer->addWidget(m_pTree->GetWidget());
    m_outer->addWidget(m_wndViewSplitter.GetWidget());
    // Only the view side stretches, so resizing the frame keeps the tree's width.
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    // The view side gets at least 100 pixels even when the frame is narrower than the tree plus
    // 100.
    m_outer->setSizes({kTreeWidth, std::max(100, m_widget->width() - kTreeWidth)});

    // The cast holds because the only panes set on this splitter are the CTKGrView objects made
    // below.
    m_wndViewSplitter.SetShowNotifier([](CZoomView* view, bool shown) {
        static_cast<CTKGrView*>(view)->OnShowWindow(shown ? TRUE : FALSE);
    });
    // One draw grid on the document's raster is shared by all four views and must exist before
    // they are given it.
    m_pDrawGrid = std::make_unique<CDocDrawGrid>(m_pDoc->GetGrid());
    for (int i = 0; i < 4; ++i)
    {
        m_views[i] = std::make_unique<CTKGrView>();
        CTKGrView& v = *m_views[i];
        // View i sits at row i / 2, column i % 2 (0 top-left, 1 top-right, 2 bottom-left, 3
        // bottom-right), and its id matches the splitter's starting id for that pane.
        const int row = i / 2, col = i % 2;
        if (!v.Create(m_wndViewSplitter.GetWidget(), CAutoSplitter::kFirstPaneId + 16 * row + col))
            return FALSE;
        v.SetDocument(m_pDoc);
        v.SetGrid(m_pDrawGrid.get());
        m_wndViewSplitter.SetPane(row, col, &v);
        // Called directly because SetPane shows the widget without going through the notifier.
        v.OnShowWindow(TRUE);
    }

    // The manager gets the tree, the four views in index order and then the frame.
    m_viewManager.SetTreeView(m_pTree.get());
    for (auto& v : m_views)
        m_viewManager.AddView(v.get());
    m_viewManager.SetFrame(this);

    for (int i = 0; i < 4; ++i)
    {
        // Each view's current options are copied, changed and set back, so fields that
        // ApplyStartOptions leaves alone keep their values.
        SDisplayOptions o = *m_views[i]->GetDisplayOptions();
        ApplyStartOptions(i, o);
        m_views[i]->SetDisplayOptions(o);
    }
    // The manager's one-view and grid commands run only after every view has its options.
    m_viewManager.On1View();
    m_viewManager.OnGrid();
    return TRUE;
}

void CChildFrame::InitialUpdateFrame()
{
    // The tree updates before the views.
    m_pTree->OnInitialUpdate();
    for (auto& v : m_views)
        v->OnInitialUpdate();
}

void CChildFrame::FinishViewEdits()
{
    for (auto& v : m_views)
        v->FinishTimberJoints();
}

void CChildFrame::OnDocumentUpdate()
{
    m_pTree->OnUpdate();
    for (auto& v : m_views)
        v->OnUpdate();
}

CWnd* CChildFrame::GetActiveView() const
{
    // The focus owner wins; when the focus is outside the frame, the last recorded pane answers,
    // and view 0 answers before any pane has had the focus.
    const QWidget* focus = QApplication::focusWidget();
    if (focus)
    {
        if (Contains(m_pTree->GetWidget(), const_cast<QWidget*>(focus)))
            return m_pTree.get();
        for (auto& v : m_views)
            if (Contains(v->GetPaneWidget(), const_cast<QWidget*>(focus)))
                return v.get();
    }
    return m_pLastActive ? m_pLastActive : m_views[0].get();
}

BOOL CChildFrame::OnCmdMsg(UINT id, int code)
{
    // A handler returning TRUE ends the routing, so for the same id the manager shadows the view
    // and the view shadows the frame.
    if (m_viewManager.OnCmdMsg(id, code))
        return TRUE;
    if (CWnd* view = GetActiveView(); view && view->OnCommand(id, code))
        return TRUE;
    // Only notifications with code 0 reach the frame's own commands.
    if (code != 0)
        return FALSE;
    switch (id)
    {
    case ID_EDIT_UNDO:
        // Pending view edits become their own undo step first, so undo and redo act on a history
        // that includes them.
        FinishViewEdits();
        if (m_pDoc->CanUndo())
            m_pDoc->OnEditUndo();
        // The command is consumed even when there is nothing to undo.
        return TRUE;
    case ID_EDIT_REDO:
        FinishViewEdits();
        if (m_pDoc->CanRedo())
            m_pDoc->OnEditRedo();
        return TRUE;
    case ID_DESIGN_SPG_DIALOG:
        OnDesignSPG();
        return TRUE;
    case PrintCmd::Print:
        PrintDocumentOfFrame(*this);
        return TRUE;
    case PrintCmd::Preview:
        PreviewDocumentOfFrame(*this);
        return TRUE;
    case ID_STRUCTURE_INFO:
    {
        CSysInfoDlg dlg(&m_pDoc->GetSystem(), this);
        dlg.DoModal();
        return TRUE;
    }
    case ID_GROUP_INFO:
    {
        CGroupsInfoDlg dlg(&m_pDoc->GetSystem(), this);
        dlg.DoModal();
        return TRUE;
    }
    case ID_STIFFNESS_PATTERN:
    {
        CSysMatrixDlg dlg(&m_pDoc->GetSystem(), this);
        dlg.DoModal();
        return TRUE;
    }
    case ID_RESIZE_STRUCTURE:
        OnResizeStructure();
        return TRUE;

    case ID_TIMBER_JOINT_FULL_VALUE:
        ToggleTimberJointFullValue(*m_pDoc);
        return TRUE;
    case ID_SAVE_VERSION_500:
        ExportVersion500(*m_pDoc);
        return TRUE;
    case ID_SAVE_VERSION_403:
        ExportVersion403(*m_pDoc);
        return TRUE;
    case ID_IMPORT_STIFFNESS_REDUCTIONS:
        OnImportStiffnessReductions(*m_pDoc);
        return TRUE;
    case ID_IMPORT_LOAD_ROW:
        OnImportLoadRow(*m_pDoc);
        return TRUE;
    case ID_WORK_IN_PROGRESS:
        OnWorkInProgress();
        return TRUE;
    case ID_TEST_CONCRETE_DESIGN:
        // While a calculation runs the command is swallowed without effect.
        if (!IsCalculationRunning())
            OnTestConcreteDesign(*m_pDoc);
        return TRUE;
    case ID_SNAP:
        // The snap flag is outside the structure: no undo step, not modified.
        m_pDoc->SetSnap(!m_pDoc->IsSnapOn());
        return TRUE;
    case ID_GRID_OPTIONS:
        // The raster is outside the structure: modified, but no undo step.
        RunGridSetupDialog(*m_pDoc);
        return TRUE;
    case ID_GENERATE_LC_GROUPS:
        // Only a dialog that reports a change leads to an undo step and a redraw.
        if (RunSuperpositionGenerator(*m_pDoc, this))
        {
            m_pDoc->CheckpointUndo(TRUE);
            m_pDoc->UpdateAllViews();
        }
        return TRUE;
    case ID_CALC_OPTIONS:
        // The command is swallowed while a calculation runs, matching the disabled entry in
        // OnCmdUpdate.
        if (IsCalculationRunning())
            return TRUE;
        // OK refreshes the views but sets no undo step.
        if (RunCalcOptionsDialog(*m_pDoc, this))
            m_pDoc->UpdateAllViews();
        return TRUE;
    case ID_EQ_PROPERTIES:
        if (IsCalculationRunning())
            return TRUE;
        if (RunEQPropertiesDialog(*m_pDoc, this))
            m_pDoc->UpdateAllViews();
        return TRUE;

    default:
        return FALSE;
    }
}

BOOL CChildFrame::OnCmdUpdate(CCmdUI* cmdUI)
{
    if (m_viewManager.OnUpdateCmdUI(cmdUI))
        return TRUE;
    // A view that lists the command claims it through HasCommand even when it left the state
    // unchanged, so the switch below never runs for that id.
    if (CWnd* view = GetActiveView())
    {
        if (view->OnUpdateCommandUI(cmdUI))
            return TRUE;
        if (view->HasCommand(cmdUI->m_nID))
            return TRUE;
    }
    switch (cmdUI->m_nID)
    {
    case ID_EDIT_UNDO:
        cmdUI->Enable(m_pDoc->CanUndo());
        return TRUE;
    case ID_EDIT_REDO:
        cmdUI->Enable(m_pDoc->CanRedo());
        return TRUE;
    case ID_DESIGN_SPG_DIALOG:
    case ID_STRUCTURE_INFO:
    case ID_GROUP_INFO:
    case ID_STIFFNESS_PATTERN:
    case ID_RESIZE_STRUCTURE:
    case ID_GENERATE_LC_GROUPS:
        cmdUI->Enable(TRUE);
        return TRUE;
    case PrintCmd::Print:
    case PrintCmd::Preview:
        cmdUI->Enable(CanPrintFrame(*this));
        return TRUE;

    case ID_TIMBER_JOINT_FULL_VALUE:
        cmdUI->Enable(!IsCalculationRunning());
        // The check mark follows the document's current setting.
        cmdUI->SetCheck(IsTimberJointFullValue(*m_pDoc) ? 1 : 0);
        return TRUE;
    case ID_IMPORT_STIFFNESS_REDUCTIONS:
    case ID_IMPORT_LOAD_ROW:
    case ID_TEST_CONCRETE_DESIGN:
        cmdUI->Enable(!IsCalculationRunning());
        return TRUE;
    case ID_WORK_IN_PROGRESS:
        cmdUI->Enable(TRUE);
        return TRUE;
    case ID_SAVE_VERSION_500:
    case ID_SAVE_VERSION_403:
        cmdUI->Enable(TRUE);
        return TRUE;
    case ID_SNAP:
        cmdUI->Enable(TRUE);
        cmdUI->SetCheck(m_pDoc->IsSnapOn() ? 1 : 0);
        return TRUE;
    case ID_GRID_OPTIONS:
        cmdUI->Enable(TRUE);
        return TRUE;
    case ID_CALC_OPTIONS:
    case ID_EQ_PROPERTIES:
        // The options change what a running calculation reads.
        cmdUI->Enable(!IsCalculationRunning());
        return TRUE;

    default:
        // Unknown ids return FALSE so other handlers can set their state.
        return FALSE;
    }
}

void CChildFrame::OnDesignSPG()
{
    // show goes into the dialog and comes back with the user's choice, which is stored only after
    // OK.
    bool show = CTKApp::GetShowDesignSPG();
    if (!RunDesignSPGDialog(*m_pDoc, show, this))
        return;
    CTKApp::SetShowDesignSPG(show);
    // The trees of all the document's windows read the setting when they are built again.
    m_pDoc->UpdateAllViews();
}

void CChildFrame::OnResizeStructure()
{
    // Cancel leaves the structure, the undo history and the views untouched.
    if (!RunSysScaleDialog(m_pDoc->GetSystem(), this))
        return;
    m_pDoc->CheckpointUndo(TRUE);
    m_pDoc->UpdateAllViews();
}

bool CChildFrame::ShowFirstLoadCaseMoments()
{
    CSystem& sys = m_pDoc->GetSystem();
    // Depth-first through the tree, top-level items before nested ones.
    std::vector<HTREEITEM> stack;
    // Roots are inserted at the front, so the first root ends up at the back and is popped first.
    for (HTREEITEM item = m_pTree->GetRootItem(); item; item = m_pTree->GetNextSiblingItem(item))
        stack.insert(stack.begin(), item);
    while (!stack.empty())
    {
        HTREEITEM item = stack.back();
        stack.pop_back();
        const CTKTreeView::STreeInfo* info = m_pTree->GetItemInfo(item);
        // A match must be a top-level load case whose group and case indices are checked against
        // the system before use, and which is not a self weight.
        if (info && info->kind == CTKTreeView::kindLoadCase && !info->nested
            && info->lcGroup < static_cast<int>(sys.GetLCGroupCount())
            && info->loadCase < sys.GetLCGroupAt(info->lcGroup)->GetLoadCaseCount()
            && !sys.GetLCGroupAt(info->lcGroup)->GetLoadCasePtr(info->loadCase)->IsSelfWeight())
        {
            m_pTree->SelectItem(item);
            // The load case is loaded into the views only when view 0 does not already show
            // load-case content.
            if (m_views[0]->GetContent() != CTKGrView::contentLoadCase)
                m_viewManager.ShowLoadCase(&sys, info->lcGroup, info->loadCase, false);
            // Command 32807 goes to the manager only while view 0's bM1 is off.
            if (!m_views[0]->GetDisplayOptions()->bM1)
                m_viewManager.OnCmdMsg(32807, 0);
            return true;
        }
        // Children are reversed before being pushed so they pop in tree order; roots A, B with A's
        // children a1, a2 are visited as A, a1, a2, B.
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = m_pTree->GetChildItem(item); child; child = m_pTree->GetNextSiblingItem(child))
            children.insert(children.begin(), child);
        stack.insert(stack.end(), children.begin(), children.end());
    }
    return false;
}

void CChildFrame::OnTimer(UINT_PTR id)
{
    (void)id;
    // The flag makes the zoom all run once even if another tick comes before the timer is killed;
    // every timer id is treated the same.
    if (m_bZoomAllPending)
    {
        m_bZoomAllPending = false;
        m_viewManager.OnZoomAll();
        KillTimer(kZoomAllTimer);
    }
}

#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/TKApp.h"
#include "document/TKDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

#include <cstring>
#include <QAbstractItemView>

namespace
{
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_MRU_FIRST = 57616;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_WINDOW_NEW = 57648;
constexpr UINT ID_WINDOW_ARRANGE = 57649;
constexpr UINT ID_WINDOW_CASCADE = 57650;
constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
constexpr UINT ID_WINDOW_TILE_VERT = 57652;
constexpr UINT ID_AUTO_CALC = 32797;
constexpr UINT ID_MENU_NO_DOC = 128;
constexpr UINT ID_MENU_DOC = 129;
// Indicators of the status bar: caps, num and scroll lock.
constexpr UINT kIndicators[3] = {59137, 59138, 59139};

// The main window: closing it asks the frame first.
class CMainWindow : public QMainWindow
{
public:
    explicit CMainWindow(CMainFrame* frame) : m_frame(frame) {}

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile())
                if (CTKApp* app = CTKApp::Get())
                    app->OpenDocumentFile(url.toLocalFile());
        e->acceptProposedAction();
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (m_frame->OnClose())
            e->accept();
        else
            e->ignore();
    }

private:
    CMainFrame* m_frame;
};

// A document window's sub-window: closing it goes through the application,
// which asks to save the document when this is its last window.
class CChildSubWindow : public QMdiSubWindow
{
public:
    explicit CChildSubWindow(CChildFrame* frame) : m_frame(frame) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        CChildFrame* frame = m_frame;
        QTimer::singleShot(0, [frame] {
            if (CTKApp* app = CTKApp::Get())
                app->CloseFrame(frame);
        });
    }

private:
    CChildFrame* m_frame;
};

QString ResourcePath(const QString& relative)
{
    return QString::fromStdString(GetResourceSetFolder()) + '/' + relative;
}

// Prompt and tooltip of a command: "prompt\ntooltip" in the string table.
void SplitPrompt(UINT id, QString& prompt, QString& tip)
{
    const QString s = QString::fromUtf8(LoadResString(id).GetString());
    const int nl = s.indexOf('\n');
    prompt = nl < 0 ? s : s.left(nl);
    tip = nl < 0 ? s : s.mid(nl + 1);
}

// A small picture for a button: the style's icon where one fits, otherwise
// the first letters of the tooltip.
QIcon ButtonIcon(UINT id, const QString& tip, QStyle* style)
{
    const QString file = ResourcePath(QStringLiteral("toolbars/%1.png").arg(id));
    if (QFile::exists(file))
        return QIcon(file);
    switch (id)
    {
    case ID_FILE_NEW:
        return style->standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ID_FILE_SAVE:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ID_APP_ABOUT:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 57643:
        return style->standardIcon(QStyle::SP_ArrowBack);
    case 57644:
        return style->standardIcon(QStyle::SP_ArrowForward);
    case 32848:
        return style->standardIcon(QStyle::SP_TrashIcon);
    default:
        break;
    }
    QPixmap pm(32, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Magnifier with a sign for the zoom commands.
    auto magnifier = [&p](const char* sign) {
        p.drawEllipse(QPointF(13, 12), 8, 8);
        p.drawLine(QPointF(19, 18), QPointF(28, 27));
        if (std::strchr(sign, '+'))
        {
            p.drawLine(QPointF(9, 12), QPointF(17, 12));
            p.drawLine(QPointF(13, 8), QPointF(13, 16));
        }
        if (std::strchr(sign, '-'))
            p.drawLine(QPointF(9, 12), QPointF(17, 12));
    };
    // Panes of the window layouts.
    auto panes = [&p](int cols, int rows) {
        const QRectF r(4, 4, 24, 22);
        p.drawRect(r);
        if (cols > 1)
            p.drawLine(QPointF(16, 4), QPointF(16, 26));
        if (rows > 1)
            p.drawLine(QPointF(4, 15), QPointF(28, 15));
    };
    switch (id)
    {
    case 32779:
    case 32782:
        magnifier("+");
        return QIcon(pm);
    case 32780:
        magnifier("-");
        return QIcon(pm);
    case 32783:
        magnifier("+-");
        return QIcon(pm);
    case 32784:
        p.drawLine(QPointF(16, 3), QPointF(16, 27));
        p.drawLine(QPointF(3, 15), QPointF(29, 15));
        p.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(16, 3), QPointF(20, 7)}));
        p.drawPolyline(QPolygonF({QPointF(12, 23), QPointF(16, 27), QPointF(20, 23)}));
        p.drawPolyline(QPolygonF({QPointF(7, 11), QPointF(3, 15), QPointF(7, 19)}));
        p.drawPolyline(QPolygonF({QPointF(25, 11), QPointF(29, 15), QPointF(25, 19)}));
        return QIcon(pm);
    case 32781:
        p.drawRect(QRectF(5, 5, 22, 20));
        p.drawRect(QRectF(10, 10, 12, 10));
        return QIcon(pm);
    case 32785:
        panes(1, 1);
        return QIcon(pm);
    case 32786:
        panes(2, 1);
        return QIcon(pm);
    case 32787:
        panes(1, 2);
        return QIcon(pm);
    case 32788:
        panes(2, 2);
        return QIcon(pm);
    default:
        break;
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    QString letters;
    for (const QString& w : tip.split(QRegularExpression(QStringLiteral("[\\s/&-]+")), Qt::SkipEmptyParts))
        if (letters.size() < 2 && w[0].isLetterOrNumber())
            letters += w[0];
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter, letters.isEmpty() ? QString::number(id % 100) : letters);
    return QIcon(pm);
}
}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    // The window's children report to this object while they go: cut them off first.
    if (m_mdi)
        QObject::disconnect(m_mdi, nullptr, nullptr, nullptr);
    if (m_idle)
        m_idle->stop();
    if (m_widget)
        delete m_widget.data();
}

QMainWindow* CMainFrame::GetMainWindow() const
{
    return static_cast<QMainWindow*>(m_widget.data());
}

QAction* CMainFrame::MakeAction(UINT id, const QString& text)
{
    auto it = m_actions.find(id);
    if (it != m_actions.end())
    {
        if (!text.isEmpty() && it->second->text().isEmpty())
            it->second->setText(text);
        return it->second;
    }
    auto* a = new QAction(text, m_widget);
    QString prompt, tip;
    SplitPrompt(id, prompt, tip);
    a->setStatusTip(prompt);
    a->setToolTip(tip.isEmpty() ? text : tip);
    if (text.isEmpty())
        a->setText(tip);
    m_actions[id] = a;
    m_binder->Bind(a, id);
    return a;
}

QAction* CMainFrame::GetAction(UINT id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// Reads menu `id` of the language set: POPUP "text" … END blocks with
// MENUITEM "text", id and MENUITEM SEPARATOR lines.
QMenu* CMainFrame::LoadMenu(UINT id, QMenuBar* bar)
{
    QFile file(ResourcePath(QStringLiteral("menus/%1.rc").arg(id)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    static const QRegularExpression popupRe(QStringLiteral("^\\s*POPUP\\s+\"([^\"]*)\""));
    static const QRegularExpression itemRe(QStringLiteral("^\\s*MENUITEM\\s+\"([^\"]*)\"\\s*,\\s*(\\d+)"));
    static const QRegularExpression sepRe(QStringLiteral("^\\s*MENUITEM\\s+SEPARATOR"));
    static const QRegularExpression endRe(QStringLiteral("^\\s*END\\b"));
    std::vector<QMenu*> stack;
    QMenu* first = nullptr;
    while (!in.atEnd())
    {
        const QString line = in.readLine();
        QRegularExpressionMatch m;
        if ((m = popupRe.match(line)).hasMatch())
        {
            QString text = m.captured(1);
            QMenu* menu = stack.empty() ? bar->addMenu(text) : stack.back()->addMenu(text);
            if (!first)
                first = menu;
            m_binder->WatchMenu(menu);
            stack.push_back(menu);
        }
        else if ((m = itemRe.match(line)).hasMatch() && !stack.empty())
        {
            const UINT cmd = m.captured(2).toUInt();
            QString text = m.captured(1);
            const int tab = text.indexOf(QStringLiteral("\\t"));
            QString shortcut;
            if (tab >= 0)
            {
                shortcut = text.mid(tab + 2);
                text = text.left(tab);
            }
            QAction* a = MakeAction(cmd, text);
            a->setText(text);
            if (!shortcut.isEmpty())
                a->setShortcut(QKeySequence(shortcut));
            stack.back()->addAction(a);
            if (cmd == ID_FILE_MRU_FIRST)
                m_recentMenu = stack.back();
        }
        else if (sepRe.match(line).hasMatch() && !stack.empty())
        {
            stack.back()->addSeparator();
        }
        else if (endRe.match(line).hasMatch() && !stack.empty())
        {
            stack.pop_back();
        }
    }
    return first;
}

void CMainFrame::RebuildMenuBar()
{
    QMenuBar* bar = GetMainWindow()->menuBar();
    const bool doc = GetActiveChildFrame() != nullptr;
    if (bar->actions().size() > 0 && doc == m_bHasDocMenu)
        return;
    m_bHasDocMenu = doc;
    bar->clear();
    m_recentMenu = nullptr;
    LoadMenu(doc ? ID_MENU_DOC : ID_MENU_NO_DOC, bar);
    RefreshRecentMenu();
}

bool CMainFrame::CreateToolBar(const SBarInfo& info)
{
    QFile file(ResourcePath(QStringLiteral("toolbars/%1.txt").arg(info.resource)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    auto* bar = new QToolBar(GetMainWindow());
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(info.barId));
    bar->setIconSize(QSize(16, 15));
    bar->setWindowTitle(QString::fromUtf8(LoadResString(info.barId).GetString()));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    const QStringList words = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                      Qt::SkipEmptyParts);
    for (const QString& w : words)
    {
        if (w.startsWith('#'))
            break;
        const UINT id = w.toUInt();
        if (id == 0)
        {
            bar->addSeparator();
            continue;
        }
        QAction* a = MakeAction(id, QString());
        if (a->icon().isNull())
            a->setIcon(ButtonIcon(id, a->toolTip(), GetMainWindow()->style()));
        bar->addAction(a);
    }
    m_bars[info.barId] = bar;
    QAction* toggle = MakeAction(info.toggle, bar->windowTitle());
    toggle->setCheckable(true);
    return true;
}

// Puts the eigenvalue combo where the placeholder button stands, with a gap
// of 105 pixels after it, and hides the placeholder.
void CMainFrame::PlaceCombo()
{
    QToolBar* bar = m_wndEditBar.m_pBar;
    QAction* placeholder = GetAction(CEditBar::ID_PLACEHOLDER);
    if (!bar || !placeholder)
        return;
    auto* combo = new QComboBox(bar);
    combo->setProperty(kControlIdProperty, static_cast<int>(CEditBar::ID_COMBO));
    combo->setFixedWidth(100);
    combo->setEditable(false);
    combo->setFont(GetMainWindow()->font());
    combo->view()->setMinimumHeight(160);
    m_wndEditBar.m_wndEigenvalueCombo.Attach(combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                     [this](int) { OnCommand(CEditBar::ID_COMBO, CBN_SELCHANGE); });
    QAction* comboAction = bar->insertWidget(placeholder, combo);
    (void)comboAction;
    auto* gap = new QWidget(bar);
    gap->setFixedWidth(105 - 100);
    bar->insertWidget(placeholder, gap);
    placeholder->setVisible(false);
}

BOOL CMainFrame::LoadFrame(UINT resourceId)
{
    (void)resourceId;
    auto* window = new CMainWindow(this);
    m_widget = window;
    window->setObjectName(QStringLiteral("TrabeconMainFrame"));
    window->setWindowTitle(QStringLiteral("Trabecon"));
    window->resize(1280, 900);
    m_binder = std::make_unique<CCommandBinder>(this);

    m_mdi = new QMdiArea(window);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    window->setCentralWidget(m_mdi);
    QObject::connect(m_mdi, &QMdiArea::subWindowActivated, window, [this](QMdiSubWindow*) {
        RebuildMenuBar();
        UpdateTitles();
    });

    for (const SBarInfo& info : kBars)
    {
        if (!CreateToolBar(info))
            return FALSE;
        if (info.barId == 132)
        {
            m_wndEditBar.m_pBar = m_bars[132];
            PlaceCombo();
        }
    }
    // One row at the top: General, Results, Zoom, Display, Structure, Load.
    for (UINT id : {130u, 132u, 131u, 133u, 134u, 135u})
        window->addToolBar(Qt::TopToolBarArea, m_bars[id]);

    // F1 opens the help; files dropped on the window are opened.
    QAction* help = MakeAction(ID_HELP, QString());
    help->setShortcut(QKeySequence(Qt::Key_F1));
    window->addAction(help);
    // Shift+F1: the cursor becomes the help cursor; the next click explains.
    QAction* context = MakeAction(ID_CONTEXT_HELP, QString());
    context->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    window->addAction(context);
    window->setAcceptDrops(true);

    QStatusBar* status = window->statusBar();
    for (int i = 0; i < 3; ++i)
    {
        auto* label = new QLabel(status);
        m_panes.push_back(label);
        if (i == 0)
            status->addWidget(label, 1);
        else
            status->addPermanentWidget(label);
    }
    for (UINT ind : kIndicators)
    {
        auto* label = new QLabel(QString::fromUtf8(LoadResString(ind).GetString()), status);
        label->setEnabled(false);
        status->addPermanentWidget(label);
    }
    MakeAction(ID_VIEW_STATUS_BAR, QString())->setCheckable(true);
    RebuildMenuBar();
    LoadBarState();

    m_idle = new QTimer(window);
    QObject::connect(m_idle, &QTimer::timeout, window, [this] { UpdateCommands(); });
    m_idle->start(250);
    UpdateCommands();
    return TRUE;
}

void CMainFrame::UpdateCommands()
{
    if (!m_binder)
        return;
    m_binder->UpdateAll();
    // The combo follows its hidden placeholder's state.
    if (QAction* placeholder = GetAction(CEditBar::ID_PLACEHOLDER))
        if (QWidget* combo = m_wndEditBar.m_wndEigenvalueCombo.GetWidget())
            combo->setEnabled(placeholder->isEnabled());
}

void CMainFrame::AddChildFrame(CChildFrame* frame)
{
    auto* sub = new CChildSubWindow(frame);
    sub->setWidget(frame->GetWidget());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdi->addSubWindow(sub);
    m_children[frame] = sub;
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    RebuildMenuBar();
    UpdateTitles();
}

void CMainFrame::RemoveChildFrame(CChildFrame* frame)
{
    auto it = m_children.find(frame);
    if (it == m_children.end())
        return;
    QMdiSubWindow* sub = it->second;
    m_children.erase(it);
    // The frame's widget goes with the frame object; take it out first.
    sub->setWidget(nullptr);
    frame->GetWidget()->setParent(nullptr);
    m_mdi->removeSubWindow(sub);
    delete sub;
    RebuildMenuBar();
    UpdateTitles();
}

void CMainFrame::ActivateChildFrame(CChildFrame* frame)
{
    auto it = m_children.find(frame);
    if (it != m_children.end())
        m_mdi->setActiveSubWindow(it->second);
}

CChildFrame* CMainFrame::GetActiveChildFrame() const
{
    if (!m_mdi)
        return nullptr;
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    if (!active && !m_mdi->subWindowList().isEmpty())
        active = m_mdi->subWindowList().last();
    for (auto& [frame, sub] : m_children)
        if (sub == active)
            return frame;
    return nullptr;
}

void CMainFrame::UpdateTitles()
{
    // Windows of the same document are numbered ":1", ":2" as the framework does.
    std::map<CTKDoc*, int> counts, numbers;
    for (auto& [frame, sub] : m_children)
        ++counts[frame->GetDocument()];
    for (auto& [frame, sub] : m_children)
    {
        CTKDoc* doc = frame->GetDocument();
        QString name = QFileInfo(QString::fromUtf8(doc->GetPathName().GetString())).fileName();
        if (name.isEmpty())
            name = QStringLiteral("Trabecon");
        if (counts[doc] > 1)
            name += QStringLiteral(":%1").arg(++numbers[doc]);
        sub->setWindowTitle(name);
    }
    CChildFrame* active = GetActiveChildFrame();
    QString title = QStringLiteral("Trabecon");
    if (active && m_children.count(active))
        title += QStringLiteral(" - ") + m_children[active]->windowTitle();
    GetMainWindow()->setWindowTitle(title);
}

BOOL CMainFrame::HasCommand(UINT id) const
{
    (void)id;
    return FALSE;
}

BOOL CMainFrame::OnCommand(UINT id, int code)
{
    if (CChildFrame* child = GetActiveChildFrame(); child && child->OnCmdMsg(id, code))
        return TRUE;
    if (code != 0)
        return FALSE;
    CTKApp* app = CTKApp::Get();
    for (const SBarInfo& info : kBars)
        if (id == info.toggle)
        {
            QToolBar* bar = m_bars[info.barId];
            // The bar's own visible flag, whether the main window shows or not.
            bar->setHidden(!bar->isHidden());
            return TRUE;
        }
    if (id >= ID_FILE_MRU_FIRST && id < ID_FILE_MRU_FIRST + kRecentCount)
    {
        const QStringList recent = GetRecentFiles();
        const int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
        if (app && index < recent.size())
            app->OpenDocumentFile(recent[index]);
        return TRUE;
    }
    CChildFrame* child = GetActiveChildFrame();
    switch (id)
    {
    case ID_VIEW_STATUS_BAR:
        GetMainWindow()->statusBar()->setHidden(!GetMainWindow()->statusBar()->isHidden());
        return TRUE;
    case ID_FILE_NEW:
        if (app)
            app->NewDocument();
        return TRUE;
    case ID_FILE_OPEN:
        OnFileOpen();
        return TRUE;
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
        if (app && child)
            app->SaveDocument(child->GetDocument(), id == ID_FILE_SAVE_AS);
        return TRUE;
    case ID_FILE_CLOSE:
        if (app && child)
            app->CloseFrame(child);
        return TRUE;
    case ID_WINDOW_NEW:
        if (app && child)
            app->NewWindow(child);
        return TRUE;
    case ID_WINDOW_CASCADE:
        m_mdi->cascadeSubWindows();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
    case ID_WINDOW_ARRANGE:
        m_mdi->tileSubWindows();
        return TRUE;
    case ID_AUTO_CALC:
        if (app)
            app->SetAutoCalc(!app->IsAutoCalc());
        return TRUE;
    case ID_APP_ABOUT:
        OnAbout();
        return TRUE;
    case ID_APP_EXIT:
        GetMainWindow()->close();
        return TRUE;
    case ID_HELP:
    case ID_HELP_FINDER:
        OnHelp();
        return TRUE;
    case ID_CONTEXT_HELP:
        QWhatsThis::enterWhatsThisMode();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CMainFrame::OnUpdateCommandUI(CCmdUI* cmdUI)
{
    const UINT id = cmdUI->m_nID;
    if (CChildFrame* child = GetActiveChildFrame(); child && child->OnCmdUpdate(cmdUI))
        return TRUE;
    for (const SBarInfo& info : kBars)
        if (id == info.toggle)
        {
            cmdUI->SetCheck(m_bars[info.barId]->isHidden() ? 0 : 1);
            return TRUE;
        }
    CChildFrame* child = GetActiveChildFrame();
    CTKApp* app = CTKApp::Get();
    switch (id)
    {
    case ID_VIEW_STATUS_BAR:
        cmdUI->SetCheck(GetMainWindow()->statusBar()->isHidden() ? 0 : 1);
        return TRUE;
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_APP_ABOUT:
    case ID_APP_EXIT:
    case ID_HELP:
    case ID_HELP_FINDER:
    case ID_CONTEXT_HELP:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
    case ID_WINDOW_ARRANGE:
        cmdUI->Enable(TRUE);
        return TRUE;
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_CLOSE:
    case ID_WINDOW_NEW:
        cmdUI->Enable(child != nullptr);
        return TRUE;
    case ID_AUTO_CALC:
        cmdUI->SetCheck(app && app->IsAutoCalc() ? 1 : 0);
        return TRUE;
    default:
        if (id >= ID_FILE_MRU_FIRST && id < ID_FILE_MRU_FIRST + kRecentCount)
        {
            cmdUI->Enable(static_cast<int>(id - ID_FILE_MRU_FIRST) < GetRecentFiles().size());
            return TRUE;
        }
        return FALSE;
    }
}

void CMainFrame::SetPaneText(int pane, const CString& text)
{
    if (pane >= 0 && pane < static_cast<int>(m_panes.size()))
        m_panes[pane]->setText(QString::fromUtf8(text.GetString()));
}

CString CMainFrame::GetPaneText(int pane) const
{
    if (pane < 0 || pane >= static_cast<int>(m_panes.size()))
        return CString();
    return CString(m_panes[pane]->text().toUtf8().constData());
}

QToolBar* CMainFrame::GetToolBar(UINT barId) const
{
    auto it = m_bars.find(barId);
    return it == m_bars.end() ? nullptr : it->second;
}

// The arrangement of the bars is kept as Qt's window state in one binary
// value; a state that cannot be applied leaves the default arrangement.
void CMainFrame::SaveBarState()
{
    if (!m_widget)
        return;
    const QByteArray state = GetMainWindow()->saveState();
    CProfileKey key;
    if (key.Create(ProfileHive::User, kBarStateKey) == ERROR_SUCCESS)
        key.SetBinaryValue("State", std::vector<BYTE>(state.begin(), state.end()));
}

void CMainFrame::LoadBarState()
{
    CProfileKey key;
    std::vector<BYTE> value;
    if (key.Open(ProfileHive::User, kBarStateKey) != ERROR_SUCCESS
        || key.QueryBinaryValue("State", value) != ERROR_SUCCESS)
        return;
    GetMainWindow()->restoreState(QByteArray(reinterpret_cast<const char*>(value.data()),
                                             static_cast<int>(value.size())));
}

QStringList CMainFrame::GetRecentFiles() const
{
    QStringList files;
    for (int i = 1; i <= kRecentCount; ++i)
    {
        const CString f = ReadProfileStringValue(ProfileHive::User, kRecentKey,
                                                 QStringLiteral("File%1").arg(i).toUtf8().constData(), "");
        if (!f.IsEmpty())
            files << QString::fromUtf8(f.GetString());
    }
    return files;
}

void CMainFrame::AddRecentFile(const QString& path)
{
    QStringList files = GetRecentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount)
        files.removeLast();
    CProfileKey key;
    if (key.Create(ProfileHive::User, kRecentKey) != ERROR_SUCCESS)
        return;
    for (int i = 0; i < kRecentCount; ++i)
    {
        const QByteArray name = QStringLiteral("File%1").arg(i + 1).toUtf8();
        if (i < files.size())
            key.SetStringValue(name.constData(), files[i].toUtf8().constData());
        else
            key.DeleteValue(name.constData());
    }
    RefreshRecentMenu();
}

void CMainFrame::RefreshRecentMenu()
{
    const QStringList files = GetRecentFiles();
    for (int i = 0; i < kRecentCount; ++i)
    {
        QAction* a = GetAction(ID_FILE_MRU_FIRST + i);
        if (!a)
            continue;
        a->setVisible(i < files.size() || i == 0);
        a->setText(i < files.size() ? QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName())
                                    : QStringLiteral("Recent File"));
    }
}

void CMainFrame::OnFileOpen()
{
    CFileRequest request;
    request.filter = CTKApp::FileFilter();
    request.defaultExt = "tkf";
    CString path;
    if (GetUiServices().GetOpenFileName(request, path))
        if (CTKApp* app = CTKApp::Get())
            app->OpenDocumentFile(QString::fromUtf8(path.GetString()));
}

void CMainFrame::OnAbout()
{
    CAboutDlg dlg;
    dlg.m_strLanguage = CTKApp::GetLanguage();
    dlg.DoModal();
}

void CMainFrame::OnHelp()
{
    if (CTKApp* app = CTKApp::Get())
        app->ShowHelp();
}

bool CMainFrame::OnClose()
{
    SaveBarState();
    CTKApp* app = CTKApp::Get();
    return !app || app->SaveAllModified();
}

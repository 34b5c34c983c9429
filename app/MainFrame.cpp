#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/TKApp.h"
#include "document/TKDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Print.h"
#include "platform/ui/Resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

#include <QAbstractItemView>

#include <algorithm>
#include <memory>

namespace
{
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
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
constexpr UINT ID_DEFAULT_CROSS_SECTION = 32951;
constexpr UINT ID_DEFAULT_MATERIAL = 32952;

constexpr UINT ID_SELECT_DATABASE = 32985;
constexpr UINT ID_LANGUAGE_GERMAN = 32981;
constexpr UINT ID_LANGUAGE_ENGLISH = 32982;
constexpr UINT ID_LANGUAGE_CHINESE = 32990;
constexpr UINT ID_SWITCH_LANGUAGE = 32969;
constexpr UINT ID_MENU_NO_DOC = 128;
constexpr UINT ID_MENU_DOC = 129;
// The document string of the document template: "\ndocName\n…".
constexpr UINT IDR_DOC_STRING = 129;
// The framework's name of an unnamed document when the document string has none.
constexpr UINT AFX_IDS_UNTITLED = 0xE001;
// The window menu's list of document windows.
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
constexpr int kWindowListMax = 9;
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
    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        m_frame->OnMainWindowResized();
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

// Watches the bars: pressing on a bar's handle or free space (not on one of
// its buttons) starts the user's own arrangement, which the program no
// longer rearranges.
class CBarWatcher : public QObject
{
public:
    explicit CBarWatcher(bool* userArranged, QObject* parent) : QObject(parent), m_userArranged(userArranged) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            if (auto* bar = qobject_cast<QWidget*>(watched))
                if (!bar->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
                    *m_userArranged = true;
        return QObject::eventFilter(watched, e);
    }

private:
    bool* m_userArranged;
};

// Width of the eigenvalue selector: at least its 100 pixels, and room for the
// longest text it shows closed in its font (the prompt, the commands, and an
// entry of each kind with a two-digit number and a value in the thousands).
int SelectorWidth(const QComboBox& combo)
{
    QStringList texts;
    for (UINT id : {3488u, 3487u, 2683u, 2879u})
        texts << ToQString(LoadResString(id));
    for (UINT id : {3485u, 3486u})
    {
        CString entry;
        entry.Format(LoadResString(id).GetString(), 88u, 8888.888);
        texts << ToQString(entry);
    }
    const QFontMetrics fm(combo.font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fm.horizontalAdvance(text));
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    const QSize needed =
        combo.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), &combo);
    return std::max(100, needed.width());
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
            if (cmd == ID_WINDOW_NEW || cmd == ID_WINDOW_CASCADE)
                m_windowMenu = stack.back();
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
    m_windowMenu = nullptr;
    m_windowList.clear();
    LoadMenu(doc ? ID_MENU_DOC : ID_MENU_NO_DOC, bar);
    RefreshRecentMenu();
    RefreshWindowList();
}

bool CMainFrame::CreateToolBar(const SBarInfo& info)
{
    QFile file(ResourcePath(QStringLiteral("toolbars/%1.txt").arg(info.resource)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    auto* bar = new QToolBar(GetMainWindow());
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(info.barId));
    bar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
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
            a->setIcon(LoadResourceIcon(id));
        bar->addAction(a);
    }
    bar->installEventFilter(m_barWatcher);
    m_bars[info.barId] = bar;
    QAction* toggle = MakeAction(info.toggle, bar->windowTitle());
    toggle->setCheckable(true);
    return true;
}

// Puts the eigenvalue combo where the placeholder button stands, with a gap
// of 5 pixels after it, and hides the placeholder.
void CMainFrame::PlaceCombo()
{
    QToolBar* bar = m_wndEditBar.m_pBar;
    QAction* placeholder = GetAction(CEditBar::ID_PLACEHOLDER);
    if (!bar || !placeholder)
        return;
    auto* combo = new QComboBox(bar);
    combo->setProperty(kControlIdProperty, static_cast<int>(CEditBar::ID_COMBO));
    combo->setEditable(false);
    combo->setFont(GetMainWindow()->font());
    combo->setFixedWidth(SelectorWidth(*combo));
    combo->view()->setMinimumHeight(160);
    m_wndEditBar.m_wndEigenvalueCombo.Attach(combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                     [this](int) { OnCommand(CEditBar::ID_COMBO, CBN_SELCHANGE); });
    QAction* comboAction = bar->insertWidget(placeholder, combo);
    (void)comboAction;
    auto* gap = new QWidget(bar);
    gap->setFixedWidth(5);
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
    // The program's icon for this and every later window.
    const QIcon programIcon = LoadProgramIcon();
    if (!programIcon.isNull())
    {
        QApplication::setWindowIcon(programIcon);
        window->setWindowIcon(programIcon);
    }
    window->resize(1280, 900);
    m_barWatcher = new CBarWatcher(&m_bUserArrangedBars, window);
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
    // At the top in the docking order General, Results, Zoom, Display,
    // Structure, Load, in as many rows as the window's width needs.
    for (UINT id : kDockOrder)
        window->addToolBar(Qt::TopToolBarArea, m_bars[id]);
    ArrangeBarRows();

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
    // The selector serves the active document window: another window's
    // entries go when it changes.
    if (CChildFrame* active = GetActiveChildFrame(); active != m_pSelectorFrame)
    {
        m_pSelectorFrame = active;
        ResetEigenvalueSelector();
    }
    m_binder->UpdateAll();
    // The combo follows its placeholder's update. The placeholder is hidden,
    // and a hidden action never reads as enabled, so its state is asked here.
    if (QWidget* combo = m_wndEditBar.m_wndEigenvalueCombo.GetWidget())
    {
        CCmdUI ui(CEditBar::ID_PLACEHOLDER);
        if (!OnUpdateCommandUI(&ui))
            ui.Enable(HasCommand(CEditBar::ID_PLACEHOLDER));
        combo->setEnabled(ui.m_enabled && !IsCalculationRunning());
    }
}

void CMainFrame::ResetEigenvalueSelector()
{
    if (m_wndEditBar.m_wndEigenvalueCombo.GetWidget())
        m_wndEditBar.m_wndEigenvalueCombo.ResetContent();
    m_wndEditBar.m_stampCombo.Touch();
}

void CMainFrame::AddChildFrame(CChildFrame* frame)
{
    auto* sub = new CChildSubWindow(frame);
    sub->setWidget(frame->GetWidget());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdi->addSubWindow(sub);
    m_children[frame] = sub;
    // The size the window takes when it is restored: large enough to show
    // the drawing, placed as the next cascade step. Before the main window
    // is shown its area has no size yet: the size is then worked out when
    // the window is first restored.
    const int index = static_cast<int>(m_children.size()) - 1;
    sub->setGeometry(NormalWindowRect(index));
    if (!m_mdi->isVisible())
    {
        auto pending = std::make_shared<bool>(true);
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                         [this, sub, index, pending](Qt::WindowStates old, Qt::WindowStates now) {
                             const auto notNormal = Qt::WindowMaximized | Qt::WindowMinimized;
                             if (!*pending || !m_mdi->isVisible() || !(old & notNormal) || (now & notNormal))
                                 return;
                             *pending = false;
                             sub->setGeometry(NormalWindowRect(index));
                         });
    }
    // Restoring a maximised window puts back the title the window system
    // kept; the frame's own title follows once that is done.
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, GetMainWindow(),
                     [this](Qt::WindowStates, Qt::WindowStates) { UpdateTitles(); }, Qt::QueuedConnection);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    // The new window's views fill the selector.
    m_pSelectorFrame = frame;
    ResetEigenvalueSelector();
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
    const bool maximised = sub->isMaximized();
    // The frame's widget goes with the frame object; take it out first.
    sub->setWidget(nullptr);
    frame->GetWidget()->setParent(nullptr);
    m_mdi->removeSubWindow(sub);
    delete sub;
    // The window that comes to the front keeps the closed one's maximised
    // state, as it would have on activation.
    const QList<QMdiSubWindow*> left = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (!left.isEmpty())
    {
        QMdiSubWindow* next = m_mdi->activeSubWindow() ? m_mdi->activeSubWindow() : left.last();
        m_mdi->setActiveSubWindow(next);
        if (maximised && !next->isMaximized())
            next->showMaximized();
    }
    // The closed window's entries leave the selector.
    m_pSelectorFrame = GetActiveChildFrame();
    ResetEigenvalueSelector();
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

QString CMainFrame::DefaultDocumentTitle(int number)
{
    const QStringList parts = QString::fromUtf8(LoadResString(IDR_DOC_STRING).GetString()).split(u'\n');
    const QString name = parts.size() > 1 ? parts[1].trimmed() : QString();
    if (name.isEmpty())
    {
        const QString untitled = QString::fromUtf8(LoadResString(AFX_IDS_UNTITLED).GetString());
        return untitled.isEmpty() ? QStringLiteral("Untitled") : untitled;
    }
    return name + QString::number(number);
}

QString CMainFrame::GetDocumentTitle(CTKDoc* doc)
{
    if (!doc)
        return QString();
    const QString name = QFileInfo(QString::fromUtf8(doc->GetPathName().GetString())).fileName();
    if (!name.isEmpty())
        return name;
    auto it = m_untitled.find(doc);
    if (it == m_untitled.end())
        it = m_untitled.emplace(doc, DefaultDocumentTitle(++m_nUntitledCount)).first;
    return it->second;
}

QString CMainFrame::GetFrameTitle(CChildFrame* frame) const
{
    auto it = m_children.find(frame);
    return it == m_children.end() ? QString() : it->second->windowTitle();
}

void CMainFrame::UpdateTitles()
{
    // Windows of the same document are numbered ":1", ":2" as the framework does.
    std::map<CTKDoc*, int> counts, numbers;
    for (auto& [frame, sub] : m_children)
        ++counts[frame->GetDocument()];
    for (auto it = m_untitled.begin(); it != m_untitled.end();)
        it = counts.count(it->first) ? std::next(it) : m_untitled.erase(it);
    // Numbered in the order the windows were opened.
    const QList<QMdiSubWindow*> order = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* sub : order)
        for (auto& [frame, s] : m_children)
            if (s == sub)
            {
                CTKDoc* doc = frame->GetDocument();
                QString name = GetDocumentTitle(doc);
                if (counts[doc] > 1)
                    name += QStringLiteral(":%1").arg(++numbers[doc]);
                sub->setWindowTitle(name);
            }
    // The maximised window's title in brackets is what the window system
    // adds; it is written here in full, so the title is the same whether or
    // not the window system does it (and it does not add it a second time).
    QString title = QStringLiteral("Trabecon");
    CChildFrame* active = GetActiveChildFrame();
    if (active && m_children.count(active))
    {
        QMdiSubWindow* sub = m_children[active];
        title += sub->isMaximized() ? QStringLiteral(" - [%1]").arg(sub->windowTitle())
                                    : QStringLiteral(" - ") + sub->windowTitle();
    }
    GetMainWindow()->setWindowTitle(title);
    RefreshWindowList();
}

void CMainFrame::RefreshWindowList()
{
    for (QAction* a : m_windowList)
    {
        if (m_windowMenu)
            m_windowMenu->removeAction(a);
        a->deleteLater();
    }
    m_windowList.clear();
    if (!m_windowMenu || !m_mdi)
        return;
    const QList<QMdiSubWindow*> order = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (order.isEmpty())
        return;
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    m_windowList << m_windowMenu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* sub : order)
    {
        if (number == kWindowListMax)
            break;
        ++number;
        QAction* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == active);
        a->setData(static_cast<int>(AFX_IDM_FIRST_MDICHILD + number - 1));
        QPointer<QMdiSubWindow> target(sub);
        QObject::connect(a, &QAction::triggered, a, [this, target] {
            if (target)
                m_mdi->setActiveSubWindow(target);
        });
        m_windowList << a;
    }
}

// Where a document window stands when it is not maximised: three quarters
// of the area, each further window one title bar lower and to the right,
// starting again at the top left when the next step would leave the area.
QRect CMainFrame::NormalWindowRect(int index) const
{
    const QSize area = m_mdi->viewport()->size();
    const QSize size(std::max(area.width() * 3 / 4, 400), std::max(area.height() * 3 / 4, 300));
    const int step = std::max(16, m_mdi->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4);
    const int fit = std::max(1, std::min((area.width() - size.width()) / step, (area.height() - size.height()) / step) + 1);
    const int offset = (index % fit) * step;
    return QRect(QPoint(offset, offset), size);
}

QList<QMdiSubWindow*> CMainFrame::ArrangeableWindows() const
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isMinimized() && sub->isVisible())
            windows << sub;
    return windows;
}

void CMainFrame::CascadeWindows()
{
    const QList<QMdiSubWindow*> windows = ArrangeableWindows();
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    int index = 0;
    for (QMdiSubWindow* sub : windows)
    {
        sub->showNormal();
        sub->setGeometry(NormalWindowRect(index++));
        sub->raise();
    }
    if (active)
        m_mdi->setActiveSubWindow(active);
    UpdateTitles();
}

void CMainFrame::TileWindows(bool horizontal)
{
    QList<QMdiSubWindow*> windows = ArrangeableWindows();
    if (windows.isEmpty())
        return;
    const int n = static_cast<int>(windows.size());
    // Up to three windows in one row or column, more in a grid; the last
    // window of a short row or column takes the room that is left.
    int major = 1;
    while (major * major < n)
        ++major;
    int minor = (n + major - 1) / major;
    if (n <= 3)
    {
        major = n;
        minor = 1;
    }
    const int rows = horizontal ? major : minor;
    const int cols = horizontal ? minor : major;
    const QSize area = m_mdi->viewport()->size();
    for (QMdiSubWindow* sub : windows)
        sub->showNormal();
    for (int i = 0; i < n; ++i)
    {
        const int r = horizontal ? i % rows : i / cols;
        const int c = horizontal ? i / rows : i % cols;
        const bool lastInLine = horizontal ? (i == n - 1 && r < rows - 1) : (i == n - 1 && c < cols - 1);
        const int x0 = area.width() * c / cols, y0 = area.height() * r / rows;
        int x1 = area.width() * (c + 1) / cols, y1 = area.height() * (r + 1) / rows;
        if (lastInLine)
        {
            if (horizontal)
                y1 = area.height();
            else
                x1 = area.width();
        }
        windows[i]->setGeometry(x0, y0, x1 - x0, y1 - y0);
    }
    UpdateTitles();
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
            if (!m_bUserArrangedBars)
                ArrangeBarRows();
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
        CascadeWindows();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        TileWindows(true);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        TileWindows(false);
        return TRUE;
    case ID_WINDOW_ARRANGE:
        // Arranges minimised windows' icons; the area does that itself.
        return TRUE;
    case ID_AUTO_CALC:
        if (app)
            app->SetAutoCalc(!app->IsAutoCalc());
        return TRUE;
    case ID_APP_ABOUT:
        OnAbout();
        return TRUE;
    case ID_FILE_PRINT_SETUP:
        PrinterSetup(GetMainWindow());
        return TRUE;
    case ID_DEFAULT_CROSS_SECTION:
        if (app)
            app->OnDefaultCrossSection();
        return TRUE;
    case ID_DEFAULT_MATERIAL:
        if (app)
            app->OnDefaultMaterial();
        return TRUE;

    case ID_SELECT_DATABASE:
        if (app)
            app->OnSelectDatabase();
        return TRUE;
    case ID_LANGUAGE_GERMAN:
    case ID_LANGUAGE_ENGLISH:
        if (app)
            app->OnLanguage(id == ID_LANGUAGE_GERMAN ? "Deutsch" : "English");
        return TRUE;
    case ID_SWITCH_LANGUAGE:
        if (app)
            app->OnSwitchLanguage();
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
    case ID_DEFAULT_CROSS_SECTION:
    case ID_DEFAULT_MATERIAL:
    case ID_FILE_PRINT_SETUP:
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

    case ID_SELECT_DATABASE:
    case ID_SWITCH_LANGUAGE:
        cmdUI->Enable(TRUE);
        return TRUE;
    case ID_LANGUAGE_GERMAN:
    case ID_LANGUAGE_ENGLISH:
    case ID_LANGUAGE_CHINESE:
        // Chinese stays unavailable as a choice; it is checked when the
        // settings chose it.
        cmdUI->Enable(id != ID_LANGUAGE_CHINESE);
        cmdUI->SetCheck(app && app->GetLanguageIndex() == static_cast<int>(id == ID_LANGUAGE_GERMAN ? 0
                                                                              : id == ID_LANGUAGE_ENGLISH ? 1
                                                                                                          : 2)
                            ? 1
                            : 0);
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

// Until the user arranges the bars or a stored arrangement is restored, the
// bars fill the rows from the left in the docking order, and a bar that
// would not fit beside the ones before it opens a new row, so that no button
// hides behind a bar's extension arrow.
void CMainFrame::ArrangeBarRows()
{
    QMainWindow* window = GetMainWindow();
    if (!window || m_bars.size() < std::size(kDockOrder))
        return;
    const int available = window->width();
    int used = 0;
    bool rowEmpty = true;
    for (UINT id : kDockOrder)
    {
        QToolBar* bar = m_bars[id];
        window->removeToolBarBreak(bar);
        if (bar->isHidden() || window->toolBarArea(bar) != Qt::TopToolBarArea || bar->isFloating())
            continue;
        const int width = bar->sizeHint().width() + kToolBarSpacing;
        if (!rowEmpty && used + width > available)
        {
            window->insertToolBarBreak(bar);
            used = 0;
        }
        used += width;
        rowEmpty = false;
    }
}

void CMainFrame::OnMainWindowResized()
{
    if (!m_bUserArrangedBars)
        ArrangeBarRows();
}

// The arrangement of the bars is kept as Qt's window state in one binary
// value; a state that cannot be applied, or one stored for another layout of
// the bars, leaves the default arrangement.
void CMainFrame::SaveBarState()
{
    if (!m_widget)
        return;
    const QByteArray state = GetMainWindow()->saveState(kBarStateVersion);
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
    if (GetMainWindow()->restoreState(QByteArray(reinterpret_cast<const char*>(value.data()),
                                                 static_cast<int>(value.size())),
                                      kBarStateVersion))
        m_bUserArrangedBars = true;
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

/*
 * Runs the application: start-up, language and help, the remembered defaults, and the list of open
 * documents with their windows. InitInstance either hands its files to an already running instance
 * through a local socket and stops, or it registers the design modules, loads the language,
 * connects the views to the main frame and opens the files. Each open document lives in an
 * SOpenDoc together with the frames that show it, and the document notifies that entry, which
 * redraws every frame. Closing the last frame of a document asks whether to save and then destroys
 * the document. g_app lets the static callbacks reach the running instance.
 */
#include "app/TKApp.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/CommandFailure.h"
#include "app/MainFrame.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "calc/FirstOrderAnalyses.h"
#include "database/TkDatabase.h"
#include "database/TkDatabaseExc.h"
#include "design/din18800/Din18800Design.h"
#include "design/ec3/EC3Design.h"
#include "design/ec5/EC5Design.h"
#include "design/oenb4100/CalcBS4.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "dialogs/CS_Dlg.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/Material_Dlg.h"
#include "dialogs/PrintPropSheet.h"
#include "document/TKDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Application.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QUrl>

namespace
{
// The instance the static callbacks reach; set by the constructor and cleared only by the
// destructor of that same instance.
CTKApp* g_app = nullptr;

// The analyses every structure of the program runs; they keep no state.
CFirstOrderAnalyses& Analyses()
{
    // One shared instance, created on first use and handed by pointer to the system of every
    // document.
    static CFirstOrderAnalyses analyses;
    return analyses;
}

// Framework prompt: "Save changes to %1?".
constexpr UINT AFX_IDP_ASK_TO_SAVE = 61718;

// One running program per user profile: the name follows the profile's file.
QString ServerName()
{
    // Hashing the profile path gives a short name usable for a local socket; only the first 16 hex
    // digits of the SHA-1 are kept.
    const QByteArray profile = QByteArray::fromStdString(GetProfileFile(ProfileHive::User));
    return QStringLiteral("Trabecon-%1")
        .arg(QString::fromLatin1(QCryptographicHash::hash(profile, QCryptographicHash::Sha1).toHex().left(16)));
}

struct SLanguage
{
    const char* name;
    int index;
    const char* resourceSet;
    const char* helpFile;
};
// The name is what the profile stores; the first entry is the fallback for any name not in the
// table.
constexpr SLanguage kLanguages[] = {
    {"Deutsch", 0, RESOURCE_SET_GERMAN, "Trabecon6.html"},
    {"English", 1, RESOURCE_SET_ENGLISH, "Trabecon6.html"},
    {"Chinese", 2, RESOURCE_SET_CHINESE, "QarAsia.html"},
};

// Message when the help cannot be shown: %1 the help file.
constexpr UINT IDS_NO_HELP_BROWSER = 2965;

// The path may end in "#topic", an anchor of the page.
bool OpenInBrowser(const QString& path)
{
    const qsizetype hash = path.lastIndexOf('#');
    // No "#" (-1), a "#" at the very start (0), or a file whose name really contains "#" opens the
    // path as it is; otherwise "/h/help.html#dialog-5" opens help.html at the fragment "dialog-5".
    if (hash <= 0 || QFileInfo::exists(path))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    QUrl url = QUrl::fromLocalFile(path.left(hash));
    url.setFragment(path.mid(hash + 1));
    return QDesktopServices::openUrl(url);
}
CTKApp::UrlOpener g_helpOpener = &OpenInBrowser;

// The language a start would choose; `store` writes what start-up writes
// to the profile (the machine's default taken over, German for an
// unrecognised value).
const SLanguage& ChooseLanguage(bool store)
{
    // An empty profile value means no language was ever stored for this user.
    CString language = CTKApp::GetLanguage();
    if (language.IsEmpty())
    {
        // A fresh profile takes the language the installation set for the
        // machine. Reading needs no write access to the machine's settings.
        CProfileKey key;
        // Without a machine default the language stays empty and falls through to the first entry
        // below.
        if (key.Open(ProfileHive::Machine, CTKApp::kMachineKey) == ERROR_SUCCESS)
        {
            CString value;
            if (key.QueryStringValue("DefaultLanguage", value, 100) == ERROR_SUCCESS)
            {
                language = value;
                if (store)
                    WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", language);
            }
        }
    }
    // The text must compare equal to a name in the table; anything else, a machine default
    // included, ends in the first entry and, when storing, writes "Deutsch" to the profile.
    for (const SLanguage& l : kLanguages)
        if (language.Compare(l.name) == 0)
            return l;
    if (store)
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", "Deutsch");
    return kLanguages[0];
}
}  // namespace

// One open document with its windows. The observer redraws every window of
// the document when the document says its views are stale.
struct CTKApp::SOpenDoc : IQDocObserver
{
    // Owns the document; the frames below point into it and must be destroyed first.
    std::unique_ptr<CTKDoc> doc;
    std::vector<std::unique_ptr<CChildFrame>> frames;

    // Called by the document; frames are notified in the order they were opened.
    void OnUpdateAllViews(CTKDoc&) override
    {
        for (auto& f : frames)
            f->OnDocumentUpdate();
    }
};

CTKApp::CTKApp()
{
    g_app = this;
}

CTKApp::~CTKApp()
{
    // Only the registered instance clears the dialog help handler, since that handler goes through
    // g_app.
    if (g_app == this)
        SetDialogHelpHandler({});
    // Windows first (they point into the documents), then the documents.
    for (auto& d : m_docs)
        d->frames.clear();
    m_docs.clear();
    // The splash and the main frame go after the documents, the main frame last.
    m_pSplash.reset();
    m_pMainFrame.reset();
    if (g_app == this)
        g_app = nullptr;
}

CTKApp* CTKApp::Get()
{
    return g_app;
}

CString CTKApp::GetLanguage()
{
    return ReadProfileStringValue(ProfileHive::User, kSettingsKey, "Language", "");
}

bool CTKApp::GetShowDesignSPG()
{
    // Any value other than 1, a missing one included, counts as off.
    return ReadProfileDWORDValue(ProfileHive::User, kSettingsKey, "ShowDesignSPG", 0) == 1;
}

void CTKApp::SetShowDesignSPG(bool on)
{
    CProfileKey key;
    if (key.Create(ProfileHive::User, kSettingsKey) == ERROR_SUCCESS)
        key.SetDWORDValue("ShowDesignSPG", on ? 1 : 0);
}

void CTKApp::SetAutoCalc(bool on)
{
    m_bAutoCalc = on;
    // Every document redraws, so views that depend on automatic calculation update at once.
    for (auto& d : m_docs)
        d->doc->UpdateAllViews();
}

void CTKApp::SelectLanguage()
{
    // true writes the choice to the profile, so the next start finds it.
    const SLanguage* chosen = &ChooseLanguage(true);
    m_nLanguage = chosen->index;
    std::string error;
    // A missing resource set is reported, but start-up goes on.
    if (!LoadResourceSet(chosen->resourceSet, &error))
        AfxMessageBox(kResourceMissing, MB_OK);
    // Qt's own texts speak the language of the resources in use.
    LoadQtTranslations(GetResourceSetName());
    // The help path follows the chosen language; ShowHelp appends a topic to it.
    m_strHelpPath = QString::fromStdString(GetProgramFolder()) + '/' + QString::fromLatin1(chosen->helpFile);
}

bool CTKApp::LoadLanguageOfProfile()
{
    std::string error;
    // Unlike SelectLanguage, nothing is stored, and a failure is returned instead of shown.
    if (!LoadResourceSet(ChooseLanguage(false).resourceSet, &error))
        return false;
    LoadQtTranslations(GetResourceSetName());
    return true;
}

void CTKApp::SetHelpOpener(UrlOpener opener)
{
    // A null opener puts the default browser opener back.
    g_helpOpener = opener ? opener : &OpenInBrowser;
}

void CTKApp::ShowHelp(const QString& topic)
{
    // A topic such as "dialog-120" opens the help page at the anchor "#dialog-120"; an empty topic
    // opens the page itself.
    if (g_helpOpener(topic.isEmpty() ? m_strHelpPath : m_strHelpPath + '#' + topic))
        return;
    CString text = LoadResString(IDS_NO_HELP_BROWSER);
    // An empty string-table text falls back to the built-in English message.
    if (text.IsEmpty())
        text = "No web browser could be started to show the help.\nThe help file is %1";
    text.Replace("%1", m_strHelpPath.toUtf8().constData());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONINFORMATION);
}

void CTKApp::OnDefaultCrossSection()
{
    CCS_Dlg dlg;
    {
        CProfileKey key;
        // The key is created when it does not exist, so a first run reads nothing from it and
        // shows empty values.
        if (key.Open(ProfileHive::User, kCrossSectionKey, true) == ERROR_SUCCESS ||
            key.Create(ProfileHive::User, kCrossSectionKey) == ERROR_SUCCESS)
        {
            // Each value only when the one before could be read; a value
            // that cannot be read leaves the dialog's text empty.
            constexpr int kMaxChars = 1000;
            if (key.QueryStringValue("ProfilClass", dlg.m_strClass, kMaxChars) == ERROR_SUCCESS &&
                key.QueryStringValue("ProfilName", dlg.m_strName, kMaxChars) == ERROR_SUCCESS)
            {
                // The kind of the remembered profile; without it the dialog
                // starts on its own default kind.
                try
                {
                    CTkDatabase db;
                    db.OpenDatabase();
                    // A database failure keeps the dialog's own default kind, while the class and
                    // name are still shown.
                    dlg.m_nKind = db.GetProfileType(db.FindProfile(dlg.m_strClass, dlg.m_strName));
                }
                catch (const CTkDatabaseExc&)
                {
                }
            }
        }
        else
        {
            // Without a usable key the dialog starts with no remembered profile.
            dlg.m_strClass.Empty();
            dlg.m_strName.Empty();
        }
    }

    if (dlg.DoModal() != IDOK)
        return;
    CProfileKey key;
    // Only a confirmed dialog writes; if the key can be neither opened nor created, nothing is
    // written and the failure is reported.
    if (key.Open(ProfileHive::User, kCrossSectionKey, true) != ERROR_SUCCESS &&
        key.Create(ProfileHive::User, kCrossSectionKey) != ERROR_SUCCESS)
    {
        AfxMessageBox(IDS_CROSS_SECTION_NOT_SAVED, MB_OK | MB_ICONERROR);
        return;
    }
    // Both writes are tried even when the first fails, and one message covers either failure.
    const bool classWritten = key.SetStringValue("ProfilClass", dlg.m_strClass) == ERROR_SUCCESS;
    const bool nameWritten = key.SetStringValue("ProfilName", dlg.m_strName) == ERROR_SUCCESS;
    if (!classWritten || !nameWritten)
        AfxMessageBox(IDS_CROSS_SECTION_NOT_SAVED, MB_OK | MB_ICONERROR);
}

void CTKApp::OnDefaultMaterial()
{
    CMaterial_Dlg dlg;
    {
        CProfileKey key;
        if (key.Open(ProfileHive::User, kMaterialKey, true) == ERROR_SUCCESS ||
            key.Create(ProfileHive::User, kMaterialKey) == ERROR_SUCCESS)
        {
            // Each value only when the one before could be read.
            constexpr int kMaxChars = 1000;
            if (key.QueryStringValue("NormClass", dlg.m_strNormClass, kMaxChars) == ERROR_SUCCESS &&
                key.QueryStringValue("NormName", dlg.m_strNormName, kMaxChars) == ERROR_SUCCESS &&
                key.QueryStringValue("MatName", dlg.m_strMaterialName, kMaxChars) == ERROR_SUCCESS)
                key.QueryStringValue("MatQuality", dlg.m_strQuality, kMaxChars);
        }
    }

    if (dlg.DoModal() != IDOK)
        return;
    CProfileKey key;
    if (key.Open(ProfileHive::User, kMaterialKey, true) != ERROR_SUCCESS &&
        key.Create(ProfileHive::User, kMaterialKey) != ERROR_SUCCESS)
    {
        AfxMessageBox(IDS_MATERIAL_NOT_SAVED, MB_OK | MB_ICONERROR);
        return;
    }
    bool written = key.SetStringValue("NormClass", dlg.m_strNormClass) == ERROR_SUCCESS;
    // Each write stands before the &&, so it runs even after an earlier failure; swapping the
    // operands would skip the remaining writes.
    written = key.SetStringValue("NormName", dlg.m_strNormName) == ERROR_SUCCESS && written;
    written = key.SetStringValue("MatName", dlg.m_strMaterialName) == ERROR_SUCCESS && written;
    written = key.SetStringValue("MatQuality", dlg.m_strQuality) == ERROR_SUCCESS && written;
    if (!written)
        AfxMessageBox(IDS_MATERIAL_NOT_SAVED, MB_OK | MB_ICONERROR);
}

CString CTKApp::FileFilter()
{
    // Pairs of description and pattern separated by "|", ending in "||".
    return "Trabecon (*.tkf)|*.tkf|*.*|*.*||";
}

bool CTKApp::HandToRunningInstance(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    // If no instance answers within half a second, this process is the first one and goes on
    // starting.
    if (!socket.waitForConnected(500))
        return false;
    QStringList absolute;
    for (const QString& f : files)
        absolute << QFileInfo(f).absoluteFilePath();
    // One UTF-8 message with paths separated by line feeds and a trailing one; the server splits
    // it the same way.
    socket.write(absolute.join('\n').toUtf8() + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

void CTKApp::ListenForOtherStarts()
{
    // Parented to the main window's widget, so Qt deletes the server together with that window.
    m_server = new QLocalServer(m_pMainFrame->GetWidget());
    // Removes a name left behind by an instance that ended without closing its server, which could
    // otherwise make listen fail.
    QLocalServer::removeServer(ServerName());
    // When listening fails, later starts cannot connect and so open their own window instead.
    if (!m_server->listen(ServerName()))
        return;
    QObject::connect(m_server, &QLocalServer::newConnection, m_server, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection())
        {
            // The whole message is read at disconnect, after the sender has written everything and
            // closed.
            QObject::connect(s, &QLocalSocket::disconnected, s, [this, s] {
                // SkipEmptyParts drops the empty piece after the trailing line feed.
                const QStringList files = QString::fromUtf8(s->readAll()).split('\n', Qt::SkipEmptyParts);
                for (const QString& f : files)
                    OpenDocumentFile(f);
                if (m_pMainFrame && m_pMainFrame->GetWidget())
                    m_pMainFrame->GetWidget()->activateWindow();
                // deleteLater, because the socket is still emitting the signal being handled.
                s->deleteLater();
            });
        }
    });
}

bool CTKApp::InitInstance(const SStartOptions& options)
{
    // Returns false when another instance took the files, so this start ends without a window; a
    // start without files always goes on.
    if (options.bSingleInstance && !options.files.isEmpty() && HandToRunningInstance(options.files))
        return false;

    RegisterTimberJointCalculation();
    RegisterDin18800Design();
    RegisterEC3Design();
    RegisterEC5Design();
    RegisterOENB4100Design();
    RegisterBS4Design();
    RegisterOENB4200Design();
    static CPrintOptionsSheetRunner printOptionsSheet;
    RegisterPrintOptionsSheet(&printOptionsSheet);
    // The language is loaded before the failure texts are installed, so those texts come in that
    // language.
    SelectLanguage();
    // A command, dialog or paint that throws is reported in the program's
    // language and leaves the documents open.
    InstallCommandFailureText();
    CTKGrView::SEnvironment env;
    // Each callback checks g_app and the main frame, so views may call them before the main frame
    // exists or while the application is torn down; without an application, automatic calculation
    // counts as on.
    env.isAutoCalc = [] { return g_app ? g_app->IsAutoCalc() : true; };
    env.language = [] { return GetLanguage(); };
    env.setStatusText = [](const CString& text) {
        // Pane 1 carries the status text, pane 2 the cursor coordinates.
        if (g_app && g_app->m_pMainFrame)
            g_app->m_pMainFrame->SetPaneText(1, text);
    };
    env.setCoordinateText = [](const CString& text) {
        if (g_app && g_app->m_pMainFrame)
            g_app->m_pMainFrame->SetPaneText(2, text);
    };
    env.editBar = []() -> CEditBar* { return g_app && g_app->m_pMainFrame ? &g_app->m_pMainFrame->m_wndEditBar : nullptr; };
    CTKGrView::SetEnvironment(env);
    CTKTreeView::SetShowDesignSPGSource([] { return GetShowDesignSPG(); });
    // F1 in the program's dialogs opens the help of the language at the dialog's topic.
    SetDialogHelpHandler(
        [](UINT templateId)
        {
            if (g_app)
                g_app->ShowHelp(QStringLiteral("dialog-%1").arg(templateId));
        });

    m_pMainFrame = std::make_unique<CMainFrame>();
    // Documents are opened only after this, since AddFrame adds each window to the main frame.
    if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME))
        return false;
    if (options.bSingleInstance)
        ListenForOtherStarts();

    // A file that cannot be opened says why and leaves the program running.
    for (const QString& f : options.files)
    {
        // A file that fails to open gives null, and the loop goes on with the next one.
        CChildFrame* frame = OpenDocumentFile(f);
        // Only the first file in the list shows the moments of its first load case.
        if (frame && options.bShowMoments && f == options.files.front())
            frame->ShowFirstLoadCaseMoments();
    }

    if (options.bSplash)
    {
        m_pSplash = std::make_unique<CAboutDlg>();
        m_pSplash->m_strLanguage = GetLanguage();
        m_pSplash->Create(CAboutDlg::IDD);
        // The splash closes by a timer; the window stays alive meanwhile.
        QTimer::singleShot(kSplashMs, m_pMainFrame->GetWidget(), [this] { CloseSplash(); });
    }
    if (options.bShow)
    {
        m_pMainFrame->GetWidget()->showMaximized();
        m_pMainFrame->GetWidget()->update();
        // Raised after maximizing so that the splash stays above the main window.
        if (m_pSplash && m_pSplash->GetWidget())
            m_pSplash->GetWidget()->raise();
    }
    return true;
}

void CTKApp::CloseSplash()
{
    m_pSplash.reset();
}

int CTKApp::ExitInstance()
{
    // Saves the bar layout before exit; the exit code is always 0.
    if (m_pMainFrame)
        m_pMainFrame->SaveBarState();
    return 0;
}

CTKApp::SOpenDoc* CTKApp::FindDoc(CTKDoc* doc) const
{
    for (auto& d : m_docs)
        if (d->doc.get() == doc)
            return d.get();
    return nullptr;
}

CChildFrame* CTKApp::AddFrame(SOpenDoc& entry)
{
    // A failed Create returns null and adds nothing to the entry.
    auto frame = std::make_unique<CChildFrame>(entry.doc.get());
    if (!frame->Create(nullptr))
        return nullptr;
    CChildFrame* f = frame.get();
    // The frame joins the entry before InitialUpdateFrame, so document updates during that call
    // already reach it.
    entry.frames.push_back(std::move(frame));
    if (m_pMainFrame)
        m_pMainFrame->AddChildFrame(f);
    f->InitialUpdateFrame();
    return f;
}

CChildFrame* CTKApp::OpenDocumentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (auto& d : m_docs)
        if (QFileInfo(QString::fromUtf8(d->doc->GetPathName().GetString())).absoluteFilePath() == absolute
            && !d->frames.empty())
        {
            if (m_pMainFrame)
                m_pMainFrame->ActivateChildFrame(d->frames.front().get());
            return d->frames.front().get();
        }
    auto entry = std::make_unique<SOpenDoc>();
    entry->doc = std::make_unique<CTKDoc>();
    entry->doc->GetSystem().SetAnalyses(&Analyses());
    // A failed load returns null before the entry is added to the list, so nothing of it remains.
    if (!entry->doc->OnOpenDocument(absolute.toUtf8().constData()))
        return nullptr;
    // The absolute path is stored, which is what the duplicate check above compares.
    entry->doc->SetPathName(absolute.toUtf8().constData());
    entry->doc->GetSystem().SetAnalyses(&Analyses());
    // The entry observes its document, so UpdateAllViews reaches every frame of it.
    entry->doc->SetObserver(entry.get());
    // The reference is taken before the move; only the pointer moves, so the entry keeps its
    // address.
    SOpenDoc& e = *entry;
    m_docs.push_back(std::move(entry));
    if (m_pMainFrame)
        m_pMainFrame->AddRecentFile(absolute);
    return AddFrame(e);
}

CChildFrame* CTKApp::NewDocument()
{
    auto entry = std::make_unique<SOpenDoc>();
    entry->doc = std::make_unique<CTKDoc>();
    entry->doc->GetSystem().SetAnalyses(&Analyses());
    if (!entry->doc->OnNewDocument())
        return nullptr;
    // A new document has no path and is not added to the recent files.
    entry->doc->SetObserver(entry.get());
    SOpenDoc& e = *entry;
    m_docs.push_back(std::move(entry));
    return AddFrame(e);
}

CChildFrame* CTKApp::NewWindow(CChildFrame* frame)
{
    // A null frame, or one whose document is not in the list, gives null.
    SOpenDoc* entry = frame ? FindDoc(frame->GetDocument()) : nullptr;
    return entry ? AddFrame(*entry) : nullptr;
}

std::vector<CChildFrame*> CTKApp::GetFrames() const
{
    std::vector<CChildFrame*> frames;
    // Documents in opening order, each with its frames in opening order.
    for (auto& d : m_docs)
        for (auto& f : d->frames)
            frames.push_back(f.get());
    return frames;
}

bool CTKApp::SaveDocument(CTKDoc* doc, bool saveAs)
{
    CString path = doc->GetPathName();
    // Save As, or a document never saved, asks for the name; cancelling returns false with nothing
    // written.
    if (saveAs || path.IsEmpty())
    {
        CFileRequest request;
        request.filter = FileFilter();
        request.defaultExt = "tkf";
        request.initialPath = path;
        if (!GetUiServices().GetSaveFileName(request, path))
            return false;
    }
    if (SOpenDoc* entry = FindDoc(doc))
        for (auto& f : entry->frames)
            f->FinishViewEdits();
    if (!doc->OnSaveDocument(path))
        return false;
    // The path is taken over only after a successful save, so a failed Save As keeps the old name.
    doc->SetPathName(path);
    if (m_pMainFrame)
    {
        m_pMainFrame->AddRecentFile(QString::fromUtf8(path.GetString()));
        m_pMainFrame->UpdateTitles();
    }
    return true;
}

namespace
{
// The framework's question before a modified document goes: true to go on.
bool AskToSave(CTKApp& app, CTKDoc* doc)
{
    // An unmodified document goes on without asking.
    if (!doc->IsModified())
        return true;
    CString name = doc->GetPathName();
    // A never-saved document is named by its window title, a saved one by its file name without
    // the folder.
    if (name.IsEmpty())
        name = app.GetMainFrame() ? app.GetMainFrame()->GetDocumentTitle(doc).toUtf8().constData() : "";
    else
        name = QFileInfo(QString::fromUtf8(name.GetString())).fileName().toUtf8().constData();
    CString prompt = LoadResString(AFX_IDP_ASK_TO_SAVE);
    if (prompt.IsEmpty())
        prompt = "Save changes to %1?";
    prompt.Replace("%1", name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
    {
    case IDYES:
        // Yes goes on only if the save succeeded; Cancel and any other answer stop.
        return app.SaveDocument(doc, false);
    case IDNO:
        return true;
    default:
        return false;
    }
}
}  // namespace

bool CTKApp::CloseFrame(CChildFrame* frame)
{
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it)
    {
        SOpenDoc& d = **it;
        for (auto f = d.frames.begin(); f != d.frames.end(); ++f)
        {
            if (f->get() != frame)
                continue;
            // View edits are finished first, so the modified flag includes them before the
            // question.
            frame->FinishViewEdits();
            // Only the last window of a document asks; closing one of several windows never does.
            if (d.frames.size() == 1 && !AskToSave(*this, d.doc.get()))
                return false;
            if (m_pMainFrame)
            {
                m_pMainFrame->RemoveChildFrame(frame);
                // The closed window's status (the results it showed) goes
                // with it; the next active view writes its own.
                m_pMainFrame->SetPaneText(1, CString());
            }
            // Erasing destroys the frame, and erasing the emptied entry destroys the document; f
            // is not used after its erase.
            d.frames.erase(f);
            if (d.frames.empty())
                m_docs.erase(it);
            return true;
        }
    }
    // A frame that belongs to no open document is not closed.
    return false;
}

bool CTKApp::SaveAllModified()
{
    // Stops at the first Cancel; documents saved before it stay saved.
    for (auto& d : m_docs)
        if (!AskToSave(*this, d->doc.get()))
            return false;
    return true;
}

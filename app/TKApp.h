#pragma once
// CTKApp: the one application object. Its start-up chooses the language and
// its resource set, registers the analyses, builds the main window, opens
// the documents named on the command line (or handed over by a second
// start) and shows the about box as a splash for a few seconds. Besides, it
// keeps the program-wide settings other parts read: the language, the pick
// radius of the graphic views and the automatic-calculation switch, and it
// owns the open documents with their windows.
//
// Profile: the user's settings live under "Software\Kelvaro\Trabecon"
// (section "Settings": "Language", "ShowDesignSPG"); the machine's default
// language under "Software\Kelvaro\Trabecon\6.0", value "DefaultLanguage";
// the default cross-section under "Software\Kelvaro\Trabecon6\6.0\CrossSection"
// ("ProfilClass", "ProfilName"); the default material under
// "Software\Kelvaro\Trabecon6\6.0\Material" ("NormClass", "NormName",
// "MatName", "MatQuality").

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CChildFrame;
class CMainFrame;
class CTKDoc;
class CAboutDlg;
class QLocalServer;

class CTKApp
{
public:
    static constexpr const char* kSettingsKey = "Software\\Kelvaro\\Trabecon\\Settings";
    static constexpr const char* kMachineKey = "Software\\Kelvaro\\Trabecon\\6.0";
    static constexpr const char* kCrossSectionKey = "Software\\Kelvaro\\Trabecon6\\6.0\\CrossSection";
    // Message when the default cross-section cannot be stored.
    static constexpr UINT IDS_CROSS_SECTION_NOT_SAVED = 2504;
    static constexpr const char* kMaterialKey = "Software\\Kelvaro\\Trabecon6\\6.0\\Material";
    // Message when the default material cannot be stored.
    static constexpr UINT IDS_MATERIAL_NOT_SAVED = 2505;
    // Message shown when the language's resource set cannot be loaded.
    static constexpr const char* kResourceMissing = "Resource dll nicht geladen!";
    // How long the splash stays, milliseconds (2 to 3 seconds).
    static constexpr int kSplashMs = 2500;
    static constexpr UINT IDR_MAINFRAME = 128;

    // Start-up options that tests and the command line set.
    struct SStartOptions
    {
        bool bSplash = true;
        bool bShow = true;              // show the main window (maximised)
        bool bSingleInstance = true;    // hand files to a running program
        QStringList files;              // documents to open
        bool bShowMoments = false;      // the first document opens on a load case's moments
    };

    CTKApp();
    ~CTKApp();
    CTKApp(const CTKApp&) = delete;
    CTKApp& operator=(const CTKApp&) = delete;

    // The application object, null before one is constructed.
    static CTKApp* Get();

    // The start-up; false ends the program at once.
    bool InitInstance(const SStartOptions& options);
    int ExitInstance();

    // Chooses the language from the profile (or the machine's default
    // language for a fresh profile), loads its resource set and sets the
    // help file. A missing set is reported and the program keeps the
    // resources it had.
    void SelectLanguage();
    // The resource set of the language the program would start in (the
    // profile's, else the machine's default, else German), loaded with Qt's
    // translations for it, without a message and without writing the
    // profile: for the runs without a window. False when the set is missing.
    static bool LoadLanguageOfProfile();
    int GetLanguageIndex() const { return m_nLanguage; }
    const QString& GetHelpFilePath() const { return m_strHelpPath; }

    static CString GetLanguage();
    static bool GetShowDesignSPG();
    static void SetShowDesignSPG(bool on);
    int GetPickRadius() const { return m_nPickRadius; }
    bool IsAutoCalc() const { return m_bAutoCalc; }
    void SetAutoCalc(bool on);

    // Documents.
    CChildFrame* OpenDocumentFile(const QString& path);
    CChildFrame* NewDocument();
    // A second window of the document of `frame`.
    CChildFrame* NewWindow(CChildFrame* frame);
    // Closes the window; the document goes with its last window (after
    // asking to save it when it is modified). False when the user cancelled.
    bool CloseFrame(CChildFrame* frame);
    bool SaveDocument(CTKDoc* doc, bool saveAs);
    // Asks for every modified document; false when the user cancelled.
    bool SaveAllModified();
    int GetDocumentCount() const { return static_cast<int>(m_docs.size()); }
    std::vector<CChildFrame*> GetFrames() const;
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CAboutDlg* GetSplash() const { return m_pSplash.get(); }
    void CloseSplash();

    // The help of the language in the desktop's browser, at `topic` (an
    // anchor of the help page) when one is given; when no browser can be
    // started, a message names the help file.
    void ShowHelp(const QString& topic = QString());
    // How ShowHelp opens the help file (tests replace the desktop's browser).
    // The path carries the topic after a '#'.
    using UrlOpener = bool (*)(const QString& path);
    static void SetHelpOpener(UrlOpener opener);

    // "Default Cross-section": the cross-section selection opens on the
    // profile remembered in the user's settings (its kind looked up in the
    // database) and, after OK, remembers the chosen class and name; a
    // failure to store them is reported. Cancel changes nothing.
    void OnDefaultCrossSection();
    // "Default Material Properties": the material selection opens on the
    // four key texts remembered in the user's settings and, after OK,
    // remembers the chosen ones; a failure to store them is reported once.
    // Cancel changes nothing.
    void OnDefaultMaterial();

    // "Select Material- and Cross section database": offers the database
    // file stored in the machine's settings (empty when they cannot be
    // opened for writing) and stores the chosen one there; a failure to store
    // it is reported (message 2893) and the old path stays. The new file is
    // used the next time the database is opened.
    void OnSelectDatabase();
    // The language commands: store the language ("Deutsch", "English",
    // "Chinese") in the user's settings and switch to its resources at once;
    // windows made from then on speak it, the menus keep theirs until the
    // next start.
    void OnLanguage(const char* language);
    // "Switch language": the small language dialog; it changes nothing.
    void OnSwitchLanguage();

    // The file filter of the open and save dialogs.
    static CString FileFilter();

private:
    struct SOpenDoc;
    SOpenDoc* FindDoc(CTKDoc* doc) const;
    CChildFrame* AddFrame(SOpenDoc& entry);
    bool HandToRunningInstance(const QStringList& files);
    void ListenForOtherStarts();

    int m_nLanguage = 0;
    int m_nPickRadius = 7;
    bool m_bAutoCalc = true;
    QString m_strHelpPath;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CAboutDlg> m_pSplash;
    std::vector<std::unique_ptr<SOpenDoc>> m_docs;
    QLocalServer* m_server = nullptr;
};

#pragma once
// How code below the user interface asks the user something: message boxes
// with the Windows MB_* codes and ID* answers, file names to open or save,
// progress of long runs, the wait cursor and the status line. The core never
// opens a window; it calls the installed IQUiServices. The program installs
// its Qt implementation at start; tests install CScriptedUiServices
// (platform/core/ScriptedUiServices.h); without either, a headless
// implementation answers every message box with its default button (and
// writes the text to stderr), refuses file requests and ignores progress.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// --- message box codes ------------------------------------------------------
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFBUTTON4 = 0x300;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFMASK = 0xF00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The answers a message box of `type` offers, in the order shown.
std::vector<int> MessageBoxButtons(UINT type);
// The answer of its default button (MB_DEFBUTTONn; the first when n is
// beyond the buttons).
int MessageBoxDefaultAnswer(UINT type);

// --- file name requests -----------------------------------------------------
struct CFileRequest
{
    CString title;       // empty: the standard title
    // The framework's filter form: "Trabecon files (*.tkf)|*.tkf|All files (*.*)|*.*||"
    CString filter;
    CString defaultExt;  // without the dot, added when the user gives none
    CString initialPath; // folder or proposed file name
};

// --- the interface ----------------------------------------------------------
class IQUiServices
{
public:
    virtual ~IQUiServices() = default;

    // `caption` empty: the application's title. Returns one of the ID* answers.
    virtual int MessageBox(const CString& text, const CString& caption, UINT type, UINT helpId) = 0;
    // True and `path` set when the user chose a file; false when cancelled.
    virtual bool GetOpenFileName(const CFileRequest& request, CString& path) = 0;
    virtual bool GetSaveFileName(const CFileRequest& request, CString& path) = 0;
    // The colour dialog, opened on `color`: true and `color` set when the
    // user chose one. Without a user nothing is chosen.
    virtual bool ChooseColor(COLORREF& color) { (void)color; return false; }

    // Progress of a long run on the UI thread: Begin, any number of Set, End.
    virtual void BeginProgress(const CString& text, int lower, int upper) = 0;
    virtual void SetProgress(int position) = 0;
    virtual void EndProgress() = 0;
    // Lets the interface handle pending events so the window stays alive
    // during a long run. Returns false when the application is quitting.
    virtual bool PumpMessages() = 0;
    // True once the user has asked to cancel (Escape) since the last reset.
    virtual bool IsCancelRequested() = 0;
    virtual void ResetCancelRequest() = 0;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    virtual void SetStatusText(const CString& text) = 0;
};

// Services with no user present: every message box takes its default
// answer, file requests count as cancelled, progress and cursors do nothing.
// Runs without a window derive from it and override what they report.
class CNoUserUiServices : public IQUiServices
{
public:
    int MessageBox(const CString&, const CString&, UINT type, UINT) override { return MessageBoxDefaultAnswer(type); }
    bool GetOpenFileName(const CFileRequest&, CString&) override { return false; }
    bool GetSaveFileName(const CFileRequest&, CString&) override { return false; }
    void BeginProgress(const CString&, int, int) override {}
    void SetProgress(int) override {}
    void EndProgress() override {}
    bool PumpMessages() override { return true; }
    bool IsCancelRequested() override { return false; }
    void ResetCancelRequest() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void SetStatusText(const CString&) override {}
};

// The installed services (the headless ones when none is installed).
IQUiServices& GetUiServices();
// Installs `services` (null: the headless ones); returns the previous ones.
// The caller keeps ownership.
IQUiServices* SetUiServices(IQUiServices* services);

// Installs services for the lifetime of the scope and restores the previous.
class CUiServicesScope
{
public:
    explicit CUiServicesScope(IQUiServices& services) : m_previous(SetUiServices(&services)) {}
    ~CUiServicesScope() { SetUiServices(m_previous); }
    CUiServicesScope(const CUiServicesScope&) = delete;
    CUiServicesScope& operator=(const CUiServicesScope&) = delete;

private:
    IQUiServices* m_previous;
};

// The framework's message box: the application's title as caption.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The text is string `promptId` of the current language (see StringTable.h).
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

// Shows the wait cursor for its lifetime.
class CWaitCursor
{
public:
    CWaitCursor() { GetUiServices().BeginWaitCursor(); }
    ~CWaitCursor() { GetUiServices().EndWaitCursor(); }
    // Shows the wait cursor again, e.g. after a message box reset it.
    void Restore()
    {
        GetUiServices().EndWaitCursor();
        GetUiServices().BeginWaitCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

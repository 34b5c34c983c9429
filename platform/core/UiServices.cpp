/*
 * Keeps one installed IQUiServices pointer and falls back to a headless object when none is set,
 * so GetUiServices always has something to call. The free helpers turn MB_* codes into the answers
 * a box offers and into its default answer.
 */
#include "platform/core/UiServices.h"

#include <cstdio>

namespace
{
// Used when no interface is installed: command-line runs and tests that do
// not expect questions. Message boxes take their default answer.
class CHeadlessUiServices : public CNoUserUiServices
{
public:
    int MessageBox(const CString& text, const CString& caption, UINT type, UINT) override
    {
        std::fprintf(stderr, "%s%s%s\n", caption.GetString(), caption.IsEmpty() ? "" : ": ", text.GetString());
        return MessageBoxDefaultAnswer(type);
    }
};

CHeadlessUiServices g_headless;
IQUiServices* g_services = nullptr;
} // namespace

std::vector<int> MessageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int MessageBoxDefaultAnswer(UINT type)
{
    const std::vector<int> buttons = MessageBoxButtons(type);
    // Bits 8 to 11 of the MB_DEFMASK field give the index of the default button.
    // MB_YESNOCANCEL|MB_DEFBUTTON2 gives index 1, so the answer is IDNO. MB_YESNO|MB_DEFBUTTON4
    // gives index 3, which is beyond the two buttons, so it falls back to IDYES.
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

IQUiServices& GetUiServices() { return g_services ? *g_services : g_headless; }

IQUiServices* SetUiServices(IQUiServices* services)
{
    IQUiServices* previous = g_services;
    g_services = services;
    return previous;
}

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    return GetUiServices().MessageBox(CString(text), CString(), type, helpId);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(promptId);
    // A helpId left at its default of -1 is replaced by the prompt's own string id.
    return GetUiServices().MessageBox(text, CString(), type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}

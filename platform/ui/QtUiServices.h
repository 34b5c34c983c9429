#pragma once
// The program's UI services (platform/core/UiServices.h) with Qt: message
// boxes with the Windows button and icon codes, file dialogs with the
// framework's filter strings, the wait cursor, progress, the status line and
// the message pump of long calculations. Every box and file dialog runs
// through RunModal, so a test script can answer it.
//
// Without a screen to show them on (the program drawing to PDF, or started
// on Qt's offscreen platform) nobody could answer a box: in headless mode
// messages go to standard error with the answer the box would have taken by
// default, file dialogs count as cancelled, and the caller can ask how many
// messages there were to end with an error status.

#include "platform/core/UiServices.h"

#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;

// "Text files (*.txt)|*.txt|All files (*.*)|*.*||" as Qt's name filters.
QString FileFilterToQt(const CString& filter);

class CQtUiServices : public IQUiServices
{
public:
    CQtUiServices();
    ~CQtUiServices() override;

    int MessageBox(const CString& text, const CString& caption, UINT type, UINT helpId) override;
    bool GetOpenFileName(const CFileRequest& request, CString& path) override;
    bool GetSaveFileName(const CFileRequest& request, CString& path) override;
    bool ChooseColor(COLORREF& color) override;
    void BeginProgress(const CString& text, int lower, int upper) override;
    void SetProgress(int position) override;
    void EndProgress() override;
    bool PumpMessages() override;
    bool IsCancelRequested() override;
    void ResetCancelRequest() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void SetStatusText(const CString& text) override;

    // Where SetStatusText goes (the main frame's status bar).
    void SetStatusSink(std::function<void(const QString&)> sink) { m_statusSink = std::move(sink); }
    // Caption of message boxes without one.
    void SetAppTitle(const QString& title) { m_appTitle = title; }
    void SetHeadless(bool headless) { m_headless = headless; }
    bool IsHeadless() const { return m_headless; }
    // Messages written to standard error in headless mode.
    int GetHeadlessMessageCount() const { return m_headlessMessages; }

private:
    bool FileDialog(bool save, const CFileRequest& request, CString& path);

    class CEscapeFilter;
    std::unique_ptr<CEscapeFilter> m_escapeFilter;
    std::unique_ptr<QProgressDialog> m_progress;
    std::function<void(const QString&)> m_statusSink;
    QString m_appTitle = QStringLiteral("Trabecon");
    int m_waitDepth = 0;
    bool m_headless = false;
    int m_headlessMessages = 0;
};

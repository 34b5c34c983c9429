/*
 * A scripted IQUiServices keeps one FIFO queue of answers per request kind: message boxes, open
 * dialogs and save dialogs. Each override takes the front entry of its own queue and appends what
 * happened to a record vector, which the test reads afterwards through the getters. The test must
 * script answers before the code under test runs, since they are used strictly in order. Message
 * pumping keeps a running count, and RequestCancelAtPump and QuitAtPump turn a relative count into
 * an absolute pump number that PumpMessages compares against.
 */
#pragma once
// UI services for tests: answers come from a script given beforehand, and
// every request is recorded so a test can check what the user would have
// seen. An unscripted message box takes its default answer, or, in strict
// mode, throws CUnexpectedUiRequest so a test notices a question it did not
// expect.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/UiServices.h"

// Deriving from std::logic_error lets a handler for std::logic_error or std::exception catch it
// and read the text of the unexpected request.
class CUnexpectedUiRequest : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class CScriptedUiServices : public IQUiServices
{
public:
    // One record per message box, holding the answer actually returned, whether it was scripted or
    // the default.
    struct MessageRecord
    {
        CString text;
        CString caption;
        UINT type = 0;
        UINT helpId = 0;
        int answer = 0;
    };
    // When a request is cancelled or unscripted, `accepted` stays false and `path` stays empty.
    struct FileRecord
    {
        bool save = false;
        CFileRequest request;
        bool accepted = false;
        CString path;
    };

    // --- script ---------------------------------------------------------------
    void SetStrict(bool strict) { m_strict = strict; }
    // Next message box answers `answer` (IDOK, IDYES, …).
    void AnswerMessageBox(int answer) { m_messageAnswers.push_back(answer); }
    // Next open/save request chooses `path`, or is cancelled.
    void AnswerOpenFile(const CString& path) { m_openAnswers.push_back(path); }
    // An empty optional in the queue marks a cancel: File returns false and leaves the caller's
    // path untouched.
    void CancelOpenFile() { m_openAnswers.push_back(std::nullopt); }
    void AnswerSaveFile(const CString& path) { m_saveAnswers.push_back(path); }
    void CancelSaveFile() { m_saveAnswers.push_back(std::nullopt); }
    // The user presses Escape during the `count`-th message pump from now
    // (1 = the next one).
    void RequestCancelAtPump(int count) { m_cancelAtPump = m_pumps + count; }
    // The application is quitting from the `count`-th pump from now on.
    void QuitAtPump(int count) { m_quitAtPump = m_pumps + count; }

    // --- record ---------------------------------------------------------------
    const std::vector<MessageRecord>& GetMessages() const { return m_messages; }
    const std::vector<FileRecord>& GetFileRequests() const { return m_files; }
    const std::vector<int>& GetProgressPositions() const { return m_positions; }
    const std::vector<CString>& GetProgressTexts() const { return m_progressTexts; }
    const std::vector<CString>& GetStatusTexts() const { return m_statusTexts; }
    int GetPumpCount() const { return m_pumps; }
    bool IsProgressActive() const { return m_progressActive; }
    int GetWaitCursorDepth() const { return m_waitDepth; }
    // Answers scripted but not yet used.
    size_t GetPendingAnswers() const { return m_messageAnswers.size() + m_openAnswers.size() + m_saveAnswers.size(); }

    // --- IQUiServices ---------------------------------------------------------
    int MessageBox(const CString& text, const CString& caption, UINT type, UINT helpId) override
    {
        int answer = 0;
        // A scripted answer always takes precedence; strict mode matters only when the queue is
        // empty.
        if (!m_messageAnswers.empty())
        {
            answer = m_messageAnswers.front();
            m_messageAnswers.pop_front();
        }
        else if (m_strict)
            throw CUnexpectedUiRequest("unexpected message box: " + text.ToStdString());
        else
            answer = MessageBoxDefaultAnswer(type);
        // The record is added only after an answer is chosen, so a strict-mode throw leaves no
        // record of the box.
        m_messages.push_back(MessageRecord{text, caption, type, helpId, answer});
        return answer;
    }
    // Open and save requests share File but draw from separate queues, so a save answer never
    // satisfies an open request.
    bool GetOpenFileName(const CFileRequest& request, CString& path) override { return File(false, request, path, m_openAnswers); }
    bool GetSaveFileName(const CFileRequest& request, CString& path) override { return File(true, request, path, m_saveAnswers); }

    // The range arguments are ignored and only the text is recorded. A nested BeginProgress just
    // appends another text and keeps the flag set.
    void BeginProgress(const CString& text, int, int) override
    {
        m_progressTexts.push_back(text);
        m_progressActive = true;
    }
    // Positions from every progress session go into one vector; BeginProgress does not clear it.
    void SetProgress(int position) override { m_positions.push_back(position); }
    void EndProgress() override { m_progressActive = false; }
    bool PumpMessages() override
    {
        ++m_pumps;
        // The trigger is absolute: after 3 pumps, RequestCancelAtPump(2) stores 5, and the fifth
        // pump sets the cancel flag and clears the trigger. The cancel fires once and stays set
        // until ResetCancelRequest. A trigger of 0 means none.
        if (m_cancelAtPump > 0 && m_pumps >= m_cancelAtPump)
        {
            m_cancel = true;
            m_cancelAtPump = 0;
        }
        // The quit trigger is never cleared, so every pump from that one on returns false.
        return !(m_quitAtPump > 0 && m_pumps >= m_quitAtPump);
    }
    bool IsCancelRequested() override { return m_cancel; }
    void ResetCancelRequest() override { m_cancel = false; }
    void BeginWaitCursor() override { ++m_waitDepth; }
    void EndWaitCursor() override
    {
        // Keeps the depth from going below zero when an EndWaitCursor has no matching
        // BeginWaitCursor.
        if (m_waitDepth > 0)
            --m_waitDepth;
    }
    void SetStatusText(const CString& text) override { m_statusTexts.push_back(text); }

private:
    bool File(bool save, const CFileRequest& request, CString& path, std::deque<std::optional<CString>>& answers)
    {
        // Only a scripted path sets `accepted` and `path`; every other outcome is recorded as a
        // refusal.
        FileRecord record{save, request, false, CString()};
        if (answers.empty())
        {
            // An empty queue outside strict mode acts like a cancel: it returns false, leaves the
            // path unchanged and still records the request.
            if (m_strict)
                throw CUnexpectedUiRequest(std::string("unexpected file request: ") + request.title.GetString());
        }
        else
        {
            if (answers.front())
            {
                record.accepted = true;
                record.path = *answers.front();
                path = record.path;
            }
            // The front entry is used up whether it accepted or cancelled.
            answers.pop_front();
        }
        m_files.push_back(record);
        return record.accepted;
    }

    bool m_strict = false;
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<CString>> m_openAnswers;
    std::deque<std::optional<CString>> m_saveAnswers;
    std::vector<MessageRecord> m_messages;
    std::vector<FileRecord> m_files;
    std::vector<int> m_positions;
    std::vector<CString> m_progressTexts;
    std::vector<CString> m_statusTexts;
    bool m_progressActive = false;
    bool m_cancel = false;
    int m_pumps = 0;
    // A pump number of 0 means no trigger is armed, here and in m_quitAtPump.
    int m_cancelAtPump = 0;
    int m_quitAtPump = 0;
    int m_waitDepth = 0;
};

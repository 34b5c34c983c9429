/*
 * Tests the message-box button helpers and CScriptedUiServices, which CUiServicesScope installs as
 * the current services for the length of a scope. Answers queued on it are used in order by
 * AfxMessageBox and the file dialogs. Unqueued message boxes take the default button, and every
 * request is recorded so it can be inspected after the scope ends.
 */
#include "platform/core/UiServices.h"

#include <gtest/gtest.h>

#include "platform/core/ScriptedUiServices.h"

TEST(UiServices, DefaultAnswerFollowsButtonsAndDefaultButton)
{
    struct Case
    {
        UINT type;
        int answer;
    };
    // The MB_DEFBUTTONn flag picks the nth button, and an n beyond the button count falls back to
    // the first. MB_RETRYCANCEL has two buttons, so MB_DEFBUTTON3 gives IDRETRY.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONINFORMATION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL | MB_DEFBUTTON3, IDRETRY}, // beyond the buttons: the first
        {MB_YESNO | MB_DEFBUTTON4, IDYES},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxDefaultAnswer(c.type), c.answer) << c.type;
    EXPECT_EQ(MessageBoxButtons(MB_YESNOCANCEL), (std::vector<int>{IDYES, IDNO, IDCANCEL}));
}

TEST(UiServices, ScriptedAnswersAreUsedInOrderAndRecorded)
{
    CScriptedUiServices ui;
    {
        CUiServicesScope scope(ui);
        ui.AnswerMessageBox(IDNO);
        EXPECT_EQ(AfxMessageBox("Speichern?", MB_YESNO | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(AfxMessageBox("Fertig"), IDOK); // unscripted: the default button

        ui.AnswerOpenFile("/tmp/a.tkf");
        ui.CancelSaveFile();
        CString path("unchanged");
        CFileRequest request;
        request.filter = "Trabecon (*.tkf)|*.tkf||";
        EXPECT_TRUE(GetUiServices().GetOpenFileName(request, path));
        EXPECT_EQ(path, "/tmp/a.tkf");
        path = "unchanged";
        // A cancelled dialog returns false and leaves path untouched.
        EXPECT_FALSE(GetUiServices().GetSaveFileName(request, path));
        EXPECT_EQ(path, "unchanged");
        EXPECT_FALSE(GetUiServices().GetOpenFileName(request, path)); // nothing scripted: cancelled
    }
    ASSERT_EQ(ui.GetMessages().size(), 2u);
    EXPECT_EQ(ui.GetMessages()[0].text, "Speichern?");
    EXPECT_EQ(ui.GetMessages()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ui.GetMessages()[1].answer, IDOK);
    // All three file requests are recorded, including the unscripted one. The save request is the
    // second of them.
    ASSERT_EQ(ui.GetFileRequests().size(), 3u);
    EXPECT_TRUE(ui.GetFileRequests()[1].save);
    EXPECT_EQ(ui.GetPendingAnswers(), 0u);
    // The scope is over: the headless services answer again.
    EXPECT_NE(&GetUiServices(), static_cast<IQUiServices*>(&ui));
}

TEST(UiServices, StrictModeRefusesUnexpectedQuestions)
{
    CScriptedUiServices ui;
    // In strict mode, an unscripted request throws CUnexpectedUiRequest instead of taking a
    // default.
    ui.SetStrict(true);
    CUiServicesScope scope(ui);
    EXPECT_THROW(AfxMessageBox("?", MB_YESNO), CUnexpectedUiRequest);
    CString path;
    EXPECT_THROW(GetUiServices().GetSaveFileName(CFileRequest(), path), CUnexpectedUiRequest);
}

TEST(UiServices, ProgressPumpCancelAndWaitCursor)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    // The third pump sets the cancel flag, which stops the loop after 3 steps. The fifth pump
    // returns false. The pump count carries on across ResetCancelRequest.
    ui.RequestCancelAtPump(3);
    ui.QuitAtPump(5);
    IQUiServices& services = GetUiServices();
    services.BeginProgress("Berechnung", 0, 10);
    int steps = 0;
    bool running = true;
    while (running && !services.IsCancelRequested())
    {
        services.SetProgress(++steps);
        running = services.PumpMessages();
    }
    services.EndProgress();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ui.GetProgressPositions(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ui.IsProgressActive());
    services.ResetCancelRequest();
    EXPECT_FALSE(services.IsCancelRequested());
    EXPECT_TRUE(services.PumpMessages());  // pump 4
    EXPECT_FALSE(services.PumpMessages()); // pump 5: quitting

    {
        CWaitCursor outer;
        CWaitCursor inner;
        EXPECT_EQ(ui.GetWaitCursorDepth(), 2);
        // Restore leaves the depth unchanged; only the destructors lower it, back to 0 when the
        // block ends.
        inner.Restore();
        EXPECT_EQ(ui.GetWaitCursorDepth(), 2);
    }
    EXPECT_EQ(ui.GetWaitCursorDepth(), 0);
}

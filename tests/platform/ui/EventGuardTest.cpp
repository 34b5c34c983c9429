// An exception that escapes an event handler (a command, a posted call, a
// paint) ends the handler, not the program: the application's dispatch
// catches it and shows its text in a message box once the event is done.

#include "UiTestSupport.h"

#include "platform/core/Exception.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Commands.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

namespace
{
constexpr UINT kThrowingCommand = 100;
constexpr UINT kCountingCommand = 101;

// A window whose one command throws and whose other counts.
class CThrowingWnd : public CWnd
{
public:
    int counted = 0;

    BOOL HasCommand(UINT id) const override { return id == kThrowingCommand || id == kCountingCommand; }
    BOOL OnCommand(UINT id, int code) override
    {
        if (id == kThrowingCommand)
            throw std::runtime_error("Der Stab 3 hat die Laenge 0.");
        if (id == kCountingCommand)
        {
            ++counted;
            return TRUE;
        }
        return CWnd::OnCommand(id, code);
    }
};

// A widget whose painting throws while `fail` holds.
class CThrowingPaint : public QWidget
{
public:
    bool fail = true;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (fail)
            throw CInvalidArgException();
        ++painted;
    }
};

// A window of the layer whose OnPaint throws while `fail` holds.
class CThrowingPaintWnd : public CWnd
{
public:
    bool fail = true;
    int painted = 0;

    void OnPaint() override
    {
        if (fail)
            throw CInvalidArgException();
        ++painted;
        CWnd::OnPaint();
    }
};

// Clicks a button the way the mouse does, through the application's dispatch.
void Click(QToolButton& button)
{
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
}

std::vector<std::string> Texts(const CScriptedUiServices& ui)
{
    std::vector<std::string> texts;
    for (const auto& m : ui.GetMessages())
        texts.push_back(m.text.ToStdString());
    return texts;
}

// Scripted services whose message box runs `whileOpen` before it closes, as
// events arrive while a real box waits for its answer.
class CBoxWithEvents : public CScriptedUiServices
{
public:
    std::function<void()> whileOpen;

    int MessageBox(const CString& text, const CString& caption, UINT type, UINT helpId) override
    {
        const int answer = CScriptedUiServices::MessageBox(text, caption, type, helpId);
        if (auto run = std::exchange(whileOpen, nullptr))
            run();
        return answer;
    }
};

class EventGuard : public ::testing::Test
{
protected:
    void SetUp() override { EnsureApplication(); }
};
} // namespace

TEST_F(EventGuard, ThrowingCommandShowsItsTextAndTheProgramGoesOn)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    CThrowingWnd target;
    CCommandBinder binder(&target);
    QAction throwing("Werfen");
    QAction counting("Zaehlen");
    binder.Bind(&throwing, kThrowingCommand);
    binder.Bind(&counting, kCountingCommand);
    QToolButton throwingButton;
    QToolButton countingButton;
    throwingButton.setDefaultAction(&throwing);
    countingButton.setDefaultAction(&counting);
    throwingButton.resize(40, 20);
    countingButton.resize(40, 20);

    Click(throwingButton);
    // The box waits until the event is done.
    EXPECT_TRUE(ui.GetMessages().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    EXPECT_EQ(ui.GetMessages()[0].text.ToStdString(), "Der Stab 3 hat die Laenge 0.");
    EXPECT_EQ(ui.GetMessages()[0].type, MB_OK | MB_ICONEXCLAMATION);

    // Later events are handled as before, and the same command fails again
    // with its box.
    Click(countingButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(target.counted, 1);
    Click(throwingButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.GetMessages().size(), 2u);
    Click(countingButton);
    EXPECT_EQ(target.counted, 2);
}

TEST_F(EventGuard, QueuedCallsThatThrowGiveOneBoxPerDistinctText)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    QObject context;
    int ran = 0;
    const auto post = [&](std::function<void()> f)
    { QMetaObject::invokeMethod(&context, f, Qt::QueuedConnection); };
    post([] { throw std::runtime_error("eins"); });
    post([] { throw std::runtime_error("eins"); });
    post([] { throw CInvalidArgException(); });
    post([] { throw 42; });
    post([&] { ++ran; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Texts(ui), (std::vector<std::string>{"eins", "Invalid argument.", "Unknown error."}));
}

TEST_F(EventGuard, FailureWhileABoxIsOpenIsShownAfterItUnlessItIsTheSame)
{
    CBoxWithEvents ui;
    CUiServicesScope scope(ui);
    QObject context;
    ui.whileOpen = [&]
    {
        QMetaObject::invokeMethod(&context, [] { throw std::runtime_error("eins"); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&context, [] { throw std::runtime_error("zwei"); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    };
    QMetaObject::invokeMethod(&context, [] { throw std::runtime_error("eins"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(ui), (std::vector<std::string>{"eins", "zwei"}));
}

TEST_F(EventGuard, PaintThatThrowsEveryTimeGivesOneBox)
{
    // A plain widget (caught by the dispatch) and a window of the layer
    // (caught by its bridge to OnPaint).
    for (const bool layerWindow : {false, true})
    {
        SCOPED_TRACE(layerWindow);
        CScriptedUiServices ui;
        CUiServicesScope scope(ui);
        CThrowingPaint plain;
        CThrowingPaintWnd wnd;
        QWidget parent;
        if (layerWindow)
            ASSERT_TRUE(wnd.CreateChildWindow(&parent, 1));
        QWidget* widget = layerWindow ? wnd.GetWidget() : &plain;
        bool& fail = layerWindow ? wnd.fail : plain.fail;
        const int& painted = layerWindow ? wnd.painted : plain.painted;
        widget->resize(200, 100);
        (layerWindow ? &parent : widget)->show();
        for (int i = 0; i < 5; ++i)
        {
            widget->repaint();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(Texts(ui), (std::vector<std::string>{"Invalid argument."}));

        // Once it has painted, a new failure is reported again.
        fail = false;
        widget->repaint();
        EXPECT_GT(painted, 0);
        fail = true;
        widget->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.GetMessages().size(), 2u);
    }
}

TEST_F(EventGuard, InstalledWordingNamesTheProgramsOwnExceptions)
{
    struct SOwnFailure
    {
        int code;
    };
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    const EscapedExceptionText previous = SetEscapedExceptionText(
        [](const std::exception_ptr& e) -> CString
        {
            try
            {
                std::rethrow_exception(e);
            }
            catch (const SOwnFailure& f)
            {
                return CString::Formatted("Fehler %d", f.code);
            }
            catch (...)
            {
                return DefaultEscapedExceptionText(e);
            }
        });
    QObject context;
    QMetaObject::invokeMethod(&context, [] { throw SOwnFailure{7}; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&context, [] { throw std::runtime_error("Standard"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    SetEscapedExceptionText(previous);
    EXPECT_EQ(Texts(ui), (std::vector<std::string>{"Fehler 7", "Standard"}));
}

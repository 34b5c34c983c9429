#include "platform/ui/Application.h"

#include "platform/core/Exception.h"
#include "platform/core/UiServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// What the dispatch has caught and not yet shown.
struct SEscapedReports
{
    EscapedExceptionText wording;
    // The text whose box is open first, then those waiting.
    std::deque<CString> queue;
    // A call of ShowQueued is posted or running.
    bool scheduled = false;
    // Widgets whose last painting failed, with the text reported for it.
    std::vector<std::pair<QPointer<QObject>, CString>> paintFailures;
    // Failures caught so far, so that the dispatch can tell whether one was
    // caught inside an event it delivered.
    unsigned long long caught = 0;
};

SEscapedReports& Reports()
{
    static SEscapedReports reports;
    return reports;
}

// Shows the queued texts one box after the other, outside the event that
// failed (a box opened inside a paint would paint again beneath it).
void ShowQueued()
{
    SEscapedReports& r = Reports();
    while (!r.queue.empty())
    {
        const CString text = r.queue.front();
        try
        {
            AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
        }
        catch (...)
        {
            // A box that cannot be shown is not reported in turn.
        }
        r.queue.pop_front();
    }
    r.scheduled = false;
}

CString WordingOf(const std::exception_ptr& e)
{
    const EscapedExceptionText& wording = Reports().wording;
    if (wording)
    {
        try
        {
            return wording(e);
        }
        catch (...)
        {
        }
    }
    return DefaultEscapedExceptionText(e);
}

} // namespace

void ReportEscapedException(QObject* receiver, bool paint, const std::exception_ptr& e)
{
    SEscapedReports& r = Reports();
    ++r.caught;
    const CString text = WordingOf(e);
    if (paint)
    {
        std::erase_if(r.paintFailures, [](const auto& f) { return f.first.isNull(); });
        const bool again = std::any_of(r.paintFailures.begin(), r.paintFailures.end(), [&](const auto& f)
                                       { return f.first == receiver && f.second == text; });
        if (again)
            return;
        r.paintFailures.emplace_back(receiver, text);
    }
    if (std::find(r.queue.begin(), r.queue.end(), text) != r.queue.end())
        return;
    r.queue.push_back(text);
    if (!r.scheduled)
    {
        r.scheduled = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowQueued, Qt::QueuedConnection);
    }
}

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    const bool paint = event->type() == QEvent::Paint;
    SEscapedReports& r = Reports();
    const unsigned long long caughtBefore = r.caught;
    try
    {
        const bool handled = QApplication::notify(receiver, event);
        // A paint that failed inside (a window's handler reports its own
        // failure) has not painted.
        if (paint && !r.paintFailures.empty() && r.caught == caughtBefore)
            std::erase_if(r.paintFailures, [&](const auto& f) { return f.first == receiver; });
        return handled;
    }
    catch (...)
    {
        ReportEscapedException(receiver, paint, std::current_exception());
        return false;
    }
}

EscapedExceptionText SetEscapedExceptionText(EscapedExceptionText text)
{
    return std::exchange(Reports().wording, std::move(text));
}

CString DefaultEscapedExceptionText(const std::exception_ptr& e)
{
    try
    {
        if (e)
            std::rethrow_exception(e);
    }
    catch (const CException& x)
    {
        return CString(x.GetErrorMessage());
    }
    catch (const std::exception& x)
    {
        return CString(x.what());
    }
    catch (...)
    {
    }
    return CString("Unknown error.");
}

QApplication* EnsureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "trabecon";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new CGuardedApplication(argc, argv);
    return app;
}

std::string QtLanguageOfResourceSet(const std::string& resourceSet)
{
    if (resourceSet == "tkdeu")
        return "de";
    if (resourceSet == "tkeng")
        return "en";
    if (resourceSet == "Rezevudu")
        return "zh_CN";
    return {};
}

std::string QtTranslationFile(const std::string& resourceSet)
{
    const std::string code = QtLanguageOfResourceSet(resourceSet);
    if (code.empty() || code == "en")
        return {};
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return (folder + QStringLiteral("/qtbase_") + QString::fromStdString(code) + QStringLiteral(".qm")).toStdString();
}

bool LoadQtTranslations(const std::string& resourceSet)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed)
    {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const std::string code = QtLanguageOfResourceSet(resourceSet);
    if (code == "en")
        return true;
    // Without an application there are no Qt texts to translate.
    if (!QCoreApplication::instance())
        return false;
    const QString file = QString::fromStdString(QtTranslationFile(resourceSet));
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

#pragma once
// The Qt application object the window layer needs before any window, font or
// image with text exists. Command-line tools and tests call
// EnsureApplication(); the program's own start-up creates its application
// first and this then does nothing.
//
// Qt's own texts (the buttons of message boxes, the file dialogs, the
// context menus of edit fields) follow the program's language: each
// resource set names the language of Qt's translation files it goes with,
// and LoadQtTranslations installs them.

#include "platform/core/String.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <string>

// The application object of the program and of the tests. An exception that
// escapes the handler of an event (a command, a dialog, a paint, a timer)
// ends that handler, not the program: the dispatch catches it and, once the
// event is done, shows its text in a message box through the UI services,
// and the program goes on with its documents open, so the user can still
// save. While a box is open or waiting, the same text is not queued again;
// a widget whose painting fails with the same text again is not reported
// again until it paints once without failing, so a paint that throws every
// time cannot flood the screen with boxes.
class CGuardedApplication : public QApplication
{
public:
    CGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports the exception in flight as the dispatch does. The window layer's
// own bridges from Qt to the program's handlers (a window's messages, its
// commands and timers) catch there, before the exception would cross Qt's
// frames, which release nothing on the way.
void ReportEscapedException(QObject* receiver, bool paint, const std::exception_ptr& e);

// Runs a handler of the program for `receiver`; what it throws is reported.
template <class Handler>
void RunReportingHandler(QObject* receiver, bool paint, Handler&& handler)
{
    try
    {
        handler();
    }
    catch (...)
    {
        ReportEscapedException(receiver, paint, std::current_exception());
    }
}

// An application object: the existing one, else a CGuardedApplication.
QApplication* EnsureApplication();

// Words the message box for an exception that escaped an event handler;
// called inside a catch block with the exception in flight.
using EscapedExceptionText = std::function<CString(const std::exception_ptr&)>;
// Installs the wording (an empty function restores the default); returns the
// previous one. The program installs one that knows its own exceptions and
// writes in its language.
EscapedExceptionText SetEscapedExceptionText(EscapedExceptionText text);
// The default wording: a framework exception's message, a standard
// exception's what(), "Unknown error." for anything else.
CString DefaultEscapedExceptionText(const std::exception_ptr& e);

// The language code of Qt's translation files for a resource set ("tkdeu"
// "de", "tkeng" "en", "Rezevudu" "zh_CN"); empty for an unknown set.
std::string QtLanguageOfResourceSet(const std::string& resourceSet);

// Installs Qt's own translations ("qtbase_<code>.qm" from Qt's translation
// folder) for the language of the resource set, replacing those installed
// before. English needs no translation: Qt's built-in texts stay. False
// when the language needs a translation file that is not installed (Debian
// package qt6-translations-l10n; Qt's texts are then English) or when no
// application object exists yet.
bool LoadQtTranslations(const std::string& resourceSet);

// The translation file LoadQtTranslations reads for a set; empty for
// English and unknown sets.
std::string QtTranslationFile(const std::string& resourceSet);

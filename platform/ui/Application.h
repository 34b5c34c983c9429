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

#include <string>

class QApplication;

QApplication* EnsureApplication();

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

#include "platform/ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QApplication* EnsureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "trabecon";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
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

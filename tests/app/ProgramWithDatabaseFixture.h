/*
 * Starts the whole program for one test on a fresh database in a folder of its own. SetUp names
 * the folder after the suite and the test, empties it, points the configuration variable at it,
 * builds the database at the newest version with the given rows, makes it the default, and
 * installs the scripted UI services. Start then writes the language to the user profile and
 * initialises the application with a shown 1280 × 800 window. TearDown drops the program before
 * the services scope, puts back the default database path and loads the English resources again.
 * SaveMenuPicture draws an opened menu onto a grab of the window.
 */
#pragma once
// The whole program started on a database the test builds from its own
// rows, with its settings in a folder of the test's own and message boxes
// answered by script.

#include "AppTestSupport.h"

#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "tests/database/DbTestUtil.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <string>

class ProgramWithDatabaseFixture : public ::testing::Test
{
protected:
    // `rows`: SQL inserted into a database of the newest version.
    explicit ProgramWithDatabaseFixture(const char* rows) : m_rows(rows) {}

    void SetUp() override
    {
        LoadProgramResources();
        // The folder is "<suite>.<test>", removed and created again so every run starts empty.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(TRABECON_TEST_CONFIG_DIR) /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The last argument 1 overwrites a value already in the environment.
        setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
        database = (dir / "catalogue.db").string();
        dbtest::MakeDatabase(database, CTkDatabase::kNewestVersion, m_rows);
        CTkDatabase::SetDefaultDatabasePath(database.c_str());
        // The scripted services stay installed for as long as this scope object lives.
        scope = std::make_unique<CUiServicesScope>(ui);
    }
    void TearDown() override
    {
        // The program is dropped before the services scope it was started under.
        app.reset();
        scope.reset();
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        std::string error;
        // Any loading error is ignored here.
        LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
    }
    // Starts the program in `language` ("Deutsch", "English") at 1280 × 800.
    void Start(const char* language)
    {
        // The language goes into the user profile before the program is created and initialised.
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", language);
        app = std::make_unique<CTKApp>();
        CTKApp::SStartOptions options;
        // No splash and no single-instance check; the window is shown only after the resize below.
        options.bSplash = false;
        options.bShow = false;
        options.bSingleInstance = false;
        ASSERT_TRUE(app->InitInstance(options));
        Window()->resize(1280, 800);
        Window()->show();
        QApplication::processEvents();
    }
    CMainFrame* Frame() { return app->GetMainFrame(); }
    QMainWindow* Window() { return Frame()->GetMainWindow(); }

    // The main window with the menu that holds `id` (directly or in a
    // submenu) open and the entry highlighted, as one picture of the
    // window's size.
    bool SaveMenuPicture(UINT id, const QString& file)
    {
        QAction* action = Frame()->GetAction(id);
        if (!action)
            return false;
        QMenuBar* bar = Window()->menuBar();
        for (QAction* top : bar->actions())
        {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            // Holds the submenu of this top menu that contains the action, if one does.
            QMenu* sub = nullptr;
            for (QAction* a : menu->actions())
                if (a->menu() && a->menu()->actions().contains(action))
                    sub = a->menu();
            // Top menus holding the action neither directly nor through a submenu are skipped.
            if (!menu->actions().contains(action) && !sub)
                continue;
            // Point just below the top menu's title, in window coordinates.
            const QPoint at = bar->mapTo(Window(), bar->actionGeometry(top).bottomLeft());
            menu->popup(Window()->mapToGlobal(at));
            QApplication::processEvents();
            // Popup menus are separate windows that a grab of the main window leaves out, so their
            // own grabs are painted onto the shot.
            QImage shot = Window()->grab().toImage();
            QPainter painter(&shot);
            if (sub)
            {
                menu->setActiveAction(sub->menuAction());
                const QRect item = menu->actionGeometry(sub->menuAction());
                sub->popup(menu->mapToGlobal(item.topRight()));
                QApplication::processEvents();
                sub->setActiveAction(action);
                QApplication::processEvents();
                painter.drawPixmap(at, menu->grab());
                // The submenu is drawn at the parent item's top right, where it was popped up.
                painter.drawPixmap(at + item.topRight(), sub->grab());
                sub->hide();
            }
            else
            {
                menu->setActiveAction(action);
                QApplication::processEvents();
                painter.drawPixmap(at, menu->grab());
            }
            painter.end();
            menu->hide();
            return shot.save(file);
        }
        // No menu of the bar holds the action.
        return false;
    }

    CScriptedUiServices ui;
    std::unique_ptr<CUiServicesScope> scope;
    std::unique_ptr<CTKApp> app;
    std::filesystem::path dir;
    std::string database;

private:
    // Only the pointer is stored, so the rows text must outlive SetUp.
    const char* m_rows;
};

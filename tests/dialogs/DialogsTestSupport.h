#pragma once
// Shared set-up of the dialog tests: the Qt application, the program's own
// resource sets, a scratch folder with its own settings, and databases built
// from the program's schema or copied from the shipped catalogue.

#include "database/TkDatabase.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TestDriver.h"
#include "tests/database/DbTestUtil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class DialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() / ("trabecon-dlg-" + std::to_string(getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        setenv("TRABECON_CONFIG_DIR", (m_dir / "config").c_str(), 1);
        const auto root = std::filesystem::path(TRABECON_SOURCE_DIR);
        setenv("TRABECON_RESOURCE_DIR", (root / "resources").c_str(), 1);
        UseLanguage(RESOURCE_SET_ENGLISH);
    }
    void TearDown() override
    {
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        std::filesystem::remove_all(m_dir);
    }

    // Loads the resource set and tells the database which language columns to read.
    void UseLanguage(const char* set)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(set, &error)) << error;
        // Qt's own texts (standard buttons) follow the language as in the program.
        LoadQtTranslations(set);
        const char* language = std::string(set) == RESOURCE_SET_GERMAN ? "Deutsch" : "English";
        ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, CTkDatabase::kSettingsKey,
                                          CTkDatabase::kLanguageValue, language),
                  ERROR_SUCCESS);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // A writable copy of the shipped catalogue.
    std::string CatalogueCopy(const std::string& name = "catalogue.db")
    {
        const std::string path = Path(name);
        std::filesystem::copy_file(TRABECON_DEFAULT_DB, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    // A database of the program's schema holding `rows`.
    std::string MakeDatabase(const std::string& rows, const std::string& name = "test.db")
    {
        const std::string path = Path(name);
        dbtest::MakeDatabase(path, CTkDatabase::kNewestVersion, rows);
        return path;
    }

    static int ProfileCount(const std::string& path)
    {
        return std::stoi(dbtest::Query(path, "SELECT COUNT(*) FROM tblProfile"));
    }
    static double StoredValue(const std::string& path, int id, const std::string& key)
    {
        const std::string v = dbtest::Query(
            path, "SELECT PFV_Value FROM tblProfileValues WHERE PFV_Profil = " + std::to_string(id) +
                      " AND PFV_Property = '" + key + "'");
        return v.empty() || v == "NULL" ? -1.0e300 : std::stod(v);
    }
    static int IdOf(const std::string& path, const std::string& cls, const std::string& name)
    {
        const std::string v = dbtest::Query(path, "SELECT PF_ID FROM tblProfile WHERE PF_Klasse = '" + cls +
                                                      "' AND PF_Name = '" + name + "'");
        return v.empty() ? 0 : std::stoi(v);
    }

    // Folder of the pictures for review (beside the test binary).
    static QString ScreenPath(const QString& file)
    {
        std::filesystem::create_directories("screens");
        return QStringLiteral("screens/") + file;
    }

    // The dialog as shown, on a white 1280 x 800 picture in the folder of
    // the pictures for review.
    static bool SaveForReview(CDialogDriver& d, const QString& file)
    {
        QImage canvas(1280, 800, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, d.Dialog().GetWidget()->grab());
        painter.end();
        return canvas.save(ScreenPath(file));
    }

    std::filesystem::path m_dir;
};

// What an edit or a combo box of a dialog shows.
inline QString Shown(CDialogDriver& d, int id)
{
    QWidget* w = d.Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Whether button `id` is the dialog's default button.
inline bool IsDefault(CDialogDriver& d, int id)
{
    auto* b = qobject_cast<QPushButton*>(d.Control(id));
    return b && b->isDefault();
}

// A design sheet's own buttons: OK reads "Übernehmen", Cancel "Verwerfen",
// there is no Apply button, and each page of `defaults` (page, button) makes
// its button the sheet's default, also when the first one is shown again.
inline void ExpectDesignSheetButtons(CDialogDriver& d, const std::vector<std::pair<int, int>>& defaults)
{
    auto* ok = qobject_cast<QPushButton*>(d.Control(IDOK));
    auto* cancel = qobject_cast<QPushButton*>(d.Control(IDCANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QString::fromUtf8("\xc3\x9c" "bernehmen"));
    EXPECT_EQ(cancel->text(), QString("Verwerfen"));
    EXPECT_EQ(d.Control(ID_APPLY_NOW), nullptr);
    for (const auto& [page, button] : defaults)
    {
        d.SelectTab(page);
        EXPECT_TRUE(IsDefault(d, button)) << page;
        EXPECT_FALSE(IsDefault(d, IDOK)) << page;
    }
    d.SelectTab(defaults.front().first);
    EXPECT_TRUE(IsDefault(d, defaults.front().second));
}

// Shown values are "%.2f" texts: a value agrees when it rounds to the shown one.
inline constexpr double kShownTolerance = 0.005;

// The main window's toolbars: a picture for every button in both languages,
// rows that keep every button in sight at the usual window sizes, the kept
// arrangement, and the program's own icon. The main window and a sheet of
// all button pictures are kept beside the test binary as PNG for review.

#include "AppTestSupport.h"

#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Resources.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace
{
namespace fs = std::filesystem;

struct BarsFixture : ::testing::Test
{
    CScriptedUiServices ui;
    std::unique_ptr<CUiServicesScope> scope;

    void SetUp() override
    {
        LoadProgramResources();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path dir =
            fs::path(TRABECON_TEST_CONFIG_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        fs::create_directories(dir);
        setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
        for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
            std::remove(GetProfileFile(hive).c_str());
        scope = std::make_unique<CUiServicesScope>(ui);
    }
    void TearDown() override
    {
        scope.reset();
        std::string error;
        LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
    }
    static void SetLanguage(const char* value)
    {
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", value);
    }
    static CTKApp::SStartOptions Options()
    {
        CTKApp::SStartOptions options;
        options.bSplash = false;
        options.bShow = false;
        options.bSingleInstance = false;
        return options;
    }
    // The command ids of a toolbar resource of the current language.
    static std::vector<UINT> ButtonIds(UINT resource)
    {
        QFile file(QString::fromStdString(GetResourceSetFolder()) + QStringLiteral("/toolbars/%1.txt").arg(resource));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << resource;
        std::vector<UINT> ids;
        for (const QString& word : QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (const UINT id = word.toUInt())
                ids.push_back(id);
        return ids;
    }
    static QImage Render(const QIcon& icon, int size)
    {
        return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static int OpaquePixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
        return n;
    }
};

struct SLanguage
{
    const char* profile;
    const char* tag;
};
const SLanguage kLanguages[] = {{"English", "en"}, {"Deutsch", "de"}};
}  // namespace

// Every button of every bar has a drawn picture of its own, recognisable at
// 16 and 24 pixels, and the tooltip of the string table; a sheet of them is
// written for review.
TEST_F(BarsFixture, EveryButtonHasItsOwnPictureAndTooltip)
{
    for (const SLanguage& language : kLanguages)
    {
        SCOPED_TRACE(language.profile);
        SetLanguage(language.profile);
        CTKApp app;
        ASSERT_TRUE(app.InitInstance(Options()));
        CMainFrame* main = app.GetMainFrame();
        std::map<qint64, QString> seen;     // picture at 24 px -> tooltip
        std::vector<QAction*> all;
        for (const CMainFrame::SBarInfo& info : CMainFrame::kBars)
        {
            QToolBar* bar = main->GetToolBar(info.barId);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->iconSize(), QSize(CMainFrame::kToolBarIconSize, CMainFrame::kToolBarIconSize));
            for (UINT id : ButtonIds(info.resource))
            {
                if (id == CEditBar::ID_PLACEHOLDER)
                    continue;
                SCOPED_TRACE(id);
                QAction* a = main->GetAction(id);
                ASSERT_NE(a, nullptr);
                ASSERT_TRUE(bar->actions().contains(a));
                const QString table = QString::fromUtf8(LoadResString(id).GetString());
                ASSERT_TRUE(table.contains('\n'));
                EXPECT_EQ(a->toolTip(), table.mid(table.indexOf('\n') + 1));
                ASSERT_FALSE(a->icon().isNull());
                for (int size : {16, 24})
                {
                    const QImage image = Render(a->icon(), size);
                    ASSERT_EQ(image.size(), QSize(size, size));
                    // Enough ink to be seen, but not a filled square.
                    const int ink = OpaquePixels(image);
                    EXPECT_GT(ink, size * size / 20) << size;
                    EXPECT_LT(ink, size * size) << size;
                }
                const QImage big = Render(a->icon(), 24);
                const qint64 key = qHashBits(big.constBits(), static_cast<size_t>(big.sizeInBytes()));
                EXPECT_EQ(seen.count(key), 0u) << "same picture as " << seen[key].toStdString();
                seen[key] = a->toolTip();
                all.push_back(a);
            }
        }

        // The sheet: each picture at 16 and 24 pixels with its tooltip.
        const int columns = 4, cellWidth = 300, cellHeight = 32;
        const int rows = static_cast<int>((all.size() + columns - 1) / columns);
        QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32);
        sheet.fill(QColor(0xF0, 0xF0, 0xF0));
        QPainter p(&sheet);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        p.setFont(font);
        for (size_t i = 0; i < all.size(); ++i)
        {
            const int x = static_cast<int>(i % columns) * cellWidth;
            const int y = static_cast<int>(i / columns) * cellHeight;
            p.drawPixmap(x + 6, y + 8, all[i]->icon().pixmap(16, 16));
            p.drawPixmap(x + 28, y + 4, all[i]->icon().pixmap(24, 24));
            p.setPen(Qt::black);
            p.drawText(QRect(x + 60, y, cellWidth - 64, cellHeight), Qt::AlignVCenter, all[i]->toolTip());
        }
        p.end();
        EXPECT_TRUE(sheet.save(QStringLiteral("trabecon-toolbar-pictures-%1.png").arg(language.tag)));
    }
}

// With a document open, at 1280 x 800 and 1024 x 700, in both languages:
// every bar shows at the top in the docking order, row by row, and none of
// their buttons hides behind an extension arrow.
TEST_F(BarsFixture, EveryBarAndButtonIsInSightAtTheUsualWindowSizes)
{
    const fs::path file = fs::path(TRABECON_TEST_CONFIG_DIR).parent_path() / "scratch" / "BarsPortalFrame.tkf";
    fs::create_directories(file.parent_path());
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    const QSize sizes[] = {QSize(1280, 800), QSize(1024, 700)};
    for (const SLanguage& language : kLanguages)
        for (const QSize& size : sizes)
        {
            SCOPED_TRACE(std::string(language.profile) + " " + std::to_string(size.width()));
            for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
                std::remove(GetProfileFile(hive).c_str());
            SetLanguage(language.profile);
            CTKApp app;
            CTKApp::SStartOptions options = Options();
            options.files << QString::fromStdString(file.string());
            ASSERT_TRUE(app.InitInstance(options));
            QMainWindow* window = app.GetMainFrame()->GetMainWindow();
            window->resize(size);
            window->show();
            QCoreApplication::processEvents();
            ASSERT_EQ(app.GetFrames().size(), 1u);
            app.GetFrames()[0]->ShowFirstLoadCaseMoments();
            app.GetFrames()[0]->OnTimer(CChildFrame::kZoomAllTimer);
            app.GetMainFrame()->UpdateCommands();
            QCoreApplication::processEvents();

            QRect previous;
            for (UINT barId : CMainFrame::kDockOrder)
            {
                QToolBar* bar = app.GetMainFrame()->GetToolBar(barId);
                SCOPED_TRACE(bar->windowTitle().toStdString());
                EXPECT_TRUE(bar->isVisible());
                EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
                const QRect r = bar->geometry();
                EXPECT_LE(r.right(), window->width());
                // The next bar stands right of the one before or opens a row below it.
                if (previous.isValid())
                {
                    EXPECT_TRUE((r.top() == previous.top() && r.left() > previous.right())
                                || r.top() >= previous.bottom())
                        << r.x() << "," << r.y() << " after " << previous.x() << "," << previous.y();
                }
                previous = r;
                for (QAction* a : bar->actions())
                {
                    if (a->isSeparator() || !a->isVisible())
                        continue;
                    QWidget* w = bar->widgetForAction(a);
                    ASSERT_NE(w, nullptr) << a->toolTip().toStdString();
                    EXPECT_TRUE(w->isVisible()) << a->toolTip().toStdString();
                    EXPECT_TRUE(bar->rect().contains(w->geometry())) << a->toolTip().toStdString();
                }
            }
            // The first two rows are enough at 1280 pixels.
            if (size.width() == 1280)
            {
                EXPECT_EQ(app.GetMainFrame()->GetToolBar(135)->y(), app.GetMainFrame()->GetToolBar(131)->y());
            }
            const QImage shot = window->grab().toImage();
            EXPECT_EQ(shot.size(), size);
            EXPECT_TRUE(shot.save(QStringLiteral("trabecon-bars-%1-%2x%3.png")
                                      .arg(language.tag)
                                      .arg(size.width())
                                      .arg(size.height())));
            window->hide();
        }
}

// The eigenvalue selector on the results bar shows each text it can show
// closed whole, in both languages: its prompt, its commands and entries with
// two-digit mode numbers and values in the thousands. The window with the
// prompt in the selector is kept as PNG.
TEST_F(BarsFixture, EigenvalueSelectorShowsEachOfItsTextsWhole)
{
    for (const SLanguage& language : kLanguages)
    {
        SCOPED_TRACE(language.profile);
        SetLanguage(language.profile);
        CTKApp app;
        ASSERT_TRUE(app.InitInstance(Options()));
        QMainWindow* window = app.GetMainFrame()->GetMainWindow();
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
        auto* combo = qobject_cast<QComboBox*>(app.GetMainFrame()->m_wndEditBar.m_wndEigenvalueCombo.GetWidget());
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible());

        QStringList texts;
        for (UINT id : {3488u, 3487u, 2683u, 2879u})
            texts << ToQString(LoadResString(id));
        for (UINT id : {3485u, 3486u})
            for (double value : {0.5, 1234.567})
            {
                CString entry;
                entry.Format(LoadResString(id).GetString(), 12u, value);
                texts << ToQString(entry);
            }
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.rect = combo->rect();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics fm(combo->font());
        for (const QString& text : texts)
        {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_LE(fm.horizontalAdvance(text), field.width()) << text.toStdString();
        }

        combo->clear();
        combo->addItem(ToQString(LoadResString(3488)));
        combo->setCurrentIndex(0);
        const QImage shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(QStringLiteral("trabecon-eigenvalue-selector-%1.png").arg(language.tag)));
        window->hide();
    }
}

// The rows follow the window's width until the user takes a bar in hand or
// a stored arrangement is restored; a stored arrangement comes back as it
// was, and one stored for another layout of the bars is not applied.
TEST_F(BarsFixture, RowsFollowTheWidthUntilAnArrangementIsKept)
{
    SetLanguage("English");
    CTKApp app;
    ASSERT_TRUE(app.InitInstance(Options()));
    CMainFrame* main = app.GetMainFrame();
    QMainWindow* window = main->GetMainWindow();
    auto rowsOf = [main] {
        std::set<int> tops;
        for (UINT id : CMainFrame::kDockOrder)
            if (!main->GetToolBar(id)->isHidden())
                tops.insert(main->GetToolBar(id)->y());
        return tops.size();
    };
    window->show();
    window->resize(2560, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(rowsOf(), 1u);
    window->resize(1024, 700);
    QCoreApplication::processEvents();
    const size_t narrowRows = rowsOf();
    EXPECT_GE(narrowRows, 2u);
    EXPECT_FALSE(main->IsBarArrangementFixed());
    // A press that reaches a bar over one of its buttons (a disabled one
    // passes it on) arranges nothing; a press on the bar's handle does.
    QToolBar* load = main->GetToolBar(135);
    auto press = [load](QPointF at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, load->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(load, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, load->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(load, &up);
    };
    press(QPointF(load->widgetForAction(load->actions().first())->geometry().center()));
    EXPECT_FALSE(main->IsBarArrangementFixed());
    press(QPointF(2, load->height() / 2));
    EXPECT_TRUE(main->IsBarArrangementFixed());
    main->SaveBarState();
    window->hide();

    // The next start restores the rows and no longer rearranges them.
    CTKApp again;
    ASSERT_TRUE(again.InitInstance(Options()));
    EXPECT_TRUE(again.GetMainFrame()->IsBarArrangementFixed());
    QMainWindow* second = again.GetMainFrame()->GetMainWindow();
    second->show();
    second->resize(2560, 700);
    QCoreApplication::processEvents();
    std::set<int> tops;
    for (UINT id : CMainFrame::kDockOrder)
        tops.insert(again.GetMainFrame()->GetToolBar(id)->y());
    EXPECT_EQ(tops.size(), narrowRows);
    second->hide();

    // An arrangement stored for another layout of the bars is ignored.
    const QByteArray foreign = second->saveState(CMainFrame::kBarStateVersion + 1);
    CProfileKey key;
    ASSERT_EQ(key.Create(ProfileHive::User, CMainFrame::kBarStateKey), ERROR_SUCCESS);
    key.SetBinaryValue("State", std::vector<BYTE>(foreign.begin(), foreign.end()));
    CTKApp third;
    ASSERT_TRUE(third.InitInstance(Options()));
    EXPECT_FALSE(third.GetMainFrame()->IsBarArrangementFixed());
}

// The program's icon is every window's icon and the desktop entry's.
TEST_F(BarsFixture, ProgramIconOnEveryWindowAndInTheDesktopEntry)
{
    SetLanguage("English");
    CTKApp app;
    ASSERT_TRUE(app.InitInstance(Options()));
    const QIcon icon = LoadProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage expected = Render(icon, 32);
    EXPECT_GT(OpaquePixels(expected), 32 * 32 / 2);
    EXPECT_EQ(Render(QApplication::windowIcon(), 32), expected);
    EXPECT_EQ(Render(app.GetMainFrame()->GetMainWindow()->windowIcon(), 32), expected);
    QWidget other;
    EXPECT_EQ(Render(other.windowIcon(), 32), expected);

    QFile entry(QStringLiteral(TRABECON_SOURCE_DIR "/resources/help/trabecon.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_TRUE(QString::fromUtf8(entry.readAll()).split('\n').contains(QStringLiteral("Icon=trabecon")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(TRABECON_SOURCE_DIR "/resources/icons/trabecon.svg")));
}

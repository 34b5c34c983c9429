// The document's grid command in the running program: live in the menu, the
// raster set through its dialog without an undo step, the views redrawn
// with the new raster (pictures of the menu and the window in English and
// German).

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "dialogs/GridSetupDlg.h"
#include "document/Grid.h"
#include "document/TKDoc.h"
#include "platform/ui/TestDriver.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <cmath>
#include <filesystem>

namespace
{
constexpr UINT ID_GRID_OPTIONS = 32795;

struct GridCommandFixture : ProgramWithDatabaseFixture
{
    GridCommandFixture() : ProgramWithDatabaseFixture("") {}

    bool Enabled(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        EXPECT_NE(action, nullptr) << id;
        return action && action->isEnabled();
    }
};
} // namespace

TEST_F(GridCommandFixture, GridOptionsSetTheRasterWithoutUndoStepAndRedrawTheViews)
{
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        QApplication::processEvents();
        EXPECT_TRUE(Enabled(ID_GRID_OPTIONS));
        const QString lang = QString(language) == "English" ? "en" : "de";
        std::filesystem::create_directories("screens");
        EXPECT_TRUE(SaveMenuPicture(ID_GRID_OPTIONS, QString("screens/menu-grid-options-%1.png").arg(lang)));
        const int steps = doc.GetUndoSnapshotCount();
        const QImage before = Window()->grab().toImage();

        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_GRID_DX, "2");
                d.Type(IDC_GRID_DZ, "1,5");
                d.Type(IDC_GRID_ANGLE, "30");
                d.Click(IDOK);
            });
        Frame()->OnCommand(ID_GRID_OPTIONS, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        EXPECT_EQ(doc.GetGrid().GetDX(), 2.0);
        EXPECT_EQ(doc.GetGrid().GetDZ(), 1.5);
        EXPECT_NEAR(doc.GetGrid().GetAngle(), -std::acos(-1.0) / 6.0, 1e-15);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetUndoSnapshotCount(), steps);
        EXPECT_FALSE(doc.CanUndo());

        // The first view shows the raster from the start: its dots moved.
        QApplication::processEvents();
        const QImage after = Window()->grab().toImage();
        EXPECT_NE(before, after);
        EXPECT_TRUE(after.save(QString("screens/grid-view-%1.png").arg(lang)));
        app.reset();
    }
}

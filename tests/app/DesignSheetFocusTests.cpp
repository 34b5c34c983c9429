// The keyboard after a design sheet opened from the graphic view: the focus
// is back in the view, so Ctrl+Z undoes the sheet's changes at once.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "document/TKDoc.h"
#include "model/Material.h"
#include "model/Member.h"
#include "loads/System.h"
#include "platform/ui/TestDriver.h"

#include <QWindow>

#include <QTest>

namespace
{
struct DesignSheetFocusFixture : ProgramWithDatabaseFixture
{
    DesignSheetFocusFixture() : ProgramWithDatabaseFixture("") {}

    // The example document (its material designs to ÖNORM B 4300) on the
    // catalogue's profiles, showing its first load case.
    CChildFrame* OpenExample()
    {
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        const std::string path = (dir / "example.tkf").string();
        {
            CTKDoc doc;
            BuildExampleDocument(doc);
            doc.WriteFile(path.c_str());
        }
        CChildFrame* frame = app->OpenDocumentFile(QString::fromStdString(path));
        if (frame)
            frame->ShowFirstLoadCaseMoments();
        QApplication::processEvents();
        return frame;
    }
};
} // namespace

// Whatever the standard, the sheet belongs to the main window (the desktop
// gives the activation back to the window a dialog belongs to), and after
// "Übernehmen" the keyboard is in the view: Ctrl+Z undoes the sheet's step.
TEST_F(DesignSheetFocusFixture, AcceptedSheetGivesTheKeyboardBackToTheView)
{
    struct Standard
    {
        const char* normClass;
        const char* normName;
    };
    const Standard standards[] = {{"OeNORM", "B4300"}, {"DIN", "18800"}, {"Eurocode", "EC3"},
                                  {"Eurocode", "EC5"},  {"OeNORM", "B4100"}, {"OeNORM", "B4700"}};
    for (const char* language : {"Deutsch", "English"})
    {
        Start(language);
        CChildFrame* frame = OpenExample();
        ASSERT_NE(frame, nullptr);
        CTKGrView* view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        CTKDoc* doc = frame->GetDocument();
        for (const Standard& standard : standards)
        {
            SCOPED_TRACE(std::string(language) + " " + standard.normClass + " " + standard.normName);
            CMaterial* material = doc->GetSystem().GetMemberAt(1)->GetMaterial();
            material->SetNormClass(standard.normClass);
            material->SetNormName(standard.normName);
            doc->CheckpointUndo(TRUE);
            Window()->activateWindow();
            QApplication::setActiveWindow(Window());
            view->SetFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != view->GetWidget())
                GTEST_SKIP() << "the platform gives no keyboard focus";

            const int steps = doc->GetUndoSnapshotCount();
            bool shown = false;
            QWindow* owner = nullptr;
            {
                CUiScript script;
                script.OnDialog([&](CDialogDriver& driver) {
                    shown = true;
                    if (QWindow* sheet = driver.Dialog().GetWidget()->windowHandle())
                        owner = sheet->transientParent();
                    driver.Click(IDOK);
                });
                view->DesignMember(1);
                EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
            }
            QApplication::processEvents();
            ASSERT_TRUE(shown);
            EXPECT_EQ(owner, Window()->windowHandle());
            ASSERT_EQ(doc->GetUndoSnapshotCount(), steps + 1);
            EXPECT_EQ(QApplication::activeWindow(), Window());
            EXPECT_EQ(QApplication::focusWidget(), view->GetWidget());

            // Ctrl+Z goes where the keyboard is and undoes the sheet's step.
            ASSERT_FALSE(doc->CanRedo());
            Frame()->UpdateCommands(); // as at idle time
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(doc->CanRedo());
        }
        doc->SetModifiedFlag(false);
        app.reset();
    }
}

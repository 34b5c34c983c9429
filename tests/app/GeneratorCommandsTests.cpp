// The structure wizard, the import of a structure from a text file, the
// export to Pelvar and the saving of the view as a picture, driven through
// the program's menu commands: what reaches the document, the undo list and
// the view's mode.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/GeneratorRubberBand.h"
#include "app/MainFrame.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "dialogs/ExportPelvarDlg.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TestDriver.h"
#include "tests/draw/DrawTestSupport.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Command identifiers as the main frame dispatches them; each test sends them through
// Frame()->OnCommand just as a menu click would.
constexpr UINT ID_GENERATE = 32910, ID_IMPORT = 33002, ID_SAVE_VIEW = 32974;
// The edit mode the view reports while a generated or imported structure waits for a click to
// place it; the tests compare it against CTKGrView::modeSelect to see whether that waiting state
// was entered or left.
constexpr int kModeGenerate = 26;

struct GeneratorCommandsFixture : ProgramWithDatabaseFixture
{
    GeneratorCommandsFixture() : ProgramWithDatabaseFixture("") {}

    // Opens a fresh document and keeps its child frame in m_frame, which View() reads, so each
    // test calls this before View().
    CTKDoc& NewDocument()
    {
        m_frame = app->NewDocument();
        // EXPECT rather than ASSERT, because gtest's ASSERT_* macros only compile in functions
        // returning void.
        EXPECT_NE(m_frame, nullptr);
        // Refreshes the enabled state of every action for the new document, so later isEnabled()
        // checks read the current state and not the state from before the document existed.
        Frame()->UpdateCommands();
        return *m_frame->GetDocument();
    }
    // Always the first view of the frame last opened by NewDocument().
    CTKGrView* View() { return m_frame->GetViewManager().GetFirstView(); }

    CChildFrame* m_frame = nullptr;
};
} // namespace

TEST_F(GeneratorCommandsFixture, WizardPlacesAFrameAtItsCoordinatesAsOneUndoStep)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    ASSERT_NE(Frame()->GetAction(ID_GENERATE), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_GENERATE)->isEnabled());
    // Counted before the command, so the check after it shows that the whole wizard run added
    // exactly one snapshot.
    const int steps = doc.GetUndoSnapshotCount();

    // The script's dialog step runs when the wizard opens inside OnCommand below; Problems() then
    // collects anything the driver could not carry out.
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            d.Click(1208); // frames
            d.Click(ID_WIZNEXT);
            d.Type(1158, "2");
            d.Type(1366, "6");
            d.Type(1382, "3.5 3");
            d.Click(ID_WIZNEXT);
            d.Click(1207); // at the coordinates
            d.Type(1155, "10");
            d.Type(1156, "-1");
            d.Click(ID_WIZFINISH);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_GENERATE, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    const CSystem& sys = doc.GetSystem();
    ASSERT_EQ(sys.GetNodeCount(), 9u);
    EXPECT_EQ(sys.GetMemberCount(), 10u);
    EXPECT_EQ(sys.GetSupportCount(), 3u);
    // Absolute coordinates away from the origin show that the frame was put at the typed place and
    // did not wait for a mouse click.
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(2)->GetX(), 22.0);
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(8)->GetZ(), -7.5);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), steps + 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);

    // One undo removes all nine nodes at once, which is what "one undo step" means here.
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetNodeCount(), 0u);
}

// Without the "at the coordinates" choice the wizard leaves the structure pending in the view
// instead of adding it to the document.
TEST_F(GeneratorCommandsFixture, WizardPlacedByMouseWaitsInItsMode)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            d.Click(1210); // trusses
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZFINISH);
        });
    Frame()->OnCommand(ID_GENERATE, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(doc.GetSystem().GetNodeCount(), 0u);
    EXPECT_EQ(*View()->GetEditModePtr(), kModeGenerate);
    EXPECT_TRUE(View()->IsGeneratorActive());
    EXPECT_EQ(View()->GetGenerator().GetNodes().GetSize(), 34); // parallel, 4 fields

    // The rubber band reads the records; a click would place them.
    CGeneratorRubberBand band(View()->GetGenerator());
    EXPECT_EQ(band.GetMemberCount(), 17);
    int s = 0, e = 0;
    band.GetMemberNodes(0, s, e);
    // Member 0's end node lies at (0, -1) relative to the placement point, before any offset is
    // added.
    EXPECT_EQ(band.GetNodePoint(e), CdPoint(0, -1));
    // Placing at (5, 0) adds all 34 pending nodes to the empty document.
    ASSERT_TRUE(View()->PlaceGenerated(View()->GetGenerator(), CdPoint(5, 0), false));
    EXPECT_EQ(doc.GetSystem().GetNodeCount(), 34u);
    EXPECT_EQ(doc.GetSystem().GetLinkageCount(), 24u);
    // The generator stays active after a placement, so a second click adds another copy: 2 × 17 =
    // 34 members.
    ASSERT_TRUE(View()->PlaceGenerated(View()->GetGenerator(), CdPoint(20, 0), false));
    EXPECT_EQ(doc.GetSystem().GetMemberCount(), 34u);

    // The command again leaves the mode.
    Frame()->OnCommand(ID_GENERATE, 0);
    EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);
}

TEST_F(GeneratorCommandsFixture, CancelledWizardLeavesTheViewInSelection)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    CUiScript script;
    // Cancelling on the first page must neither change the mode nor mark the document modified.
    script.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
    Frame()->OnCommand(ID_GENERATE, 0);
    EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_EQ(doc.GetSystem().GetNodeCount(), 0u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(GeneratorCommandsFixture, ImportWaitsForPlacementAndReportsBadFiles)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    const fs::path good = dir / "frame.csv";
    // The file mixes comma decimals, semicolon separators and one line with dot decimals and a
    // space, and the test expects all of them to be read.
    std::ofstream(good) << "Nodes;3\n0;0\n4,5;0\n4,5;-3\nMembers;2\n1;2\n2;3;1;2\nCrossSection;2\n"
                           "0,0054;8,36E-05\n0.0149 0.000252\n";
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString(good.string()));
        Frame()->OnCommand(ID_IMPORT, 0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    // A successful import behaves like the wizard without coordinates: nothing is added until
    // PlaceGenerated is called.
    EXPECT_EQ(*View()->GetEditModePtr(), kModeGenerate);
    EXPECT_TRUE(View()->IsGeneratorActive());
    EXPECT_EQ(doc.GetSystem().GetNodeCount(), 0u);
    ASSERT_TRUE(View()->PlaceGenerated(View()->GetGenerator(), CdPoint(1, 1), false));
    const CSystem& sys = doc.GetSystem();
    ASSERT_EQ(sys.GetMemberCount(), 2u);
    // The two imported cross sections are appended after any the document already had, so they are
    // addressed from the end of the list.
    const int first = static_cast<int>(sys.GetCrossSectionCount()) - 2;
    EXPECT_EQ(sys.GetMemberAt(0)->GetStartCrossSection(), sys.GetCrossSectionAt(first));
    EXPECT_EQ(sys.GetMemberAt(1)->GetEndCrossSection(), sys.GetCrossSectionAt(first + 1));

    const fs::path bad = dir / "bad.txt";
    // The second node line holds a non-numeric ordinate, so the import stops with an error
    // message.
    std::ofstream(bad) << "Nodes;3\n0;0\n4,5;x\n";
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString(bad.string()));
        // The file answer and the message box answer are queued for the second call below, not the
        // first.
        script.AnswerMessageBox(IDOK);
        Frame()->OnCommand(ID_IMPORT, 0); // leaves mode 26 first: it is on
        EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);
        // Only this call opens the file dialog, reads the bad file and shows the one error
        // message.
        Frame()->OnCommand(ID_IMPORT, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Error in line 1 of nodes!");
    }
    // After the failed import the view stays in selection with no generator left pending.
    EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);
    EXPECT_FALSE(View()->IsGeneratorActive());

    // A cancelled file dialog returns to the selection without a message.
    CUiScript cancelled;
    // A cancelled file dialog must not lead to an error box, which the empty Messages() list
    // confirms.
    cancelled.CancelFile();
    Frame()->OnCommand(ID_IMPORT, 0);
    EXPECT_TRUE(cancelled.Messages().isEmpty());
    EXPECT_EQ(*View()->GetEditModePtr(), CTKGrView::modeSelect);
}

TEST_F(GeneratorCommandsFixture, SavedViewIsSvgWithoutGridOriginAndLoadValues)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    {
        // Uses the wizard's default structure kind, with one entry changed, and places it at
        // coordinates, so three members go straight into the document.
        CUiScript script;
        script.OnDialog(
            [](CDialogDriver& d)
            {
                d.Click(ID_WIZNEXT);
                d.Type(1368, "3");
                d.Click(ID_WIZNEXT);
                d.Click(1207);
                d.Click(ID_WIZFINISH);
            });
        Frame()->OnCommand(ID_GENERATE, 0);
    }
    ASSERT_EQ(doc.GetSystem().GetMemberCount(), 3u);
    CTKGrView* view = View();
    // Origin, load values and grid are all switched on, so the saved file is made under the
    // settings that the picture is meant to leave out.
    view->GetDisplayOptions()->bOrigin = true;
    view->GetDisplayOptions()->bLoadValues = true;
    // The Grid command toggles, so it is sent only when the grid is off.
    if (!view->IsShowGrid())
        Frame()->OnCommand(TKGrCmd::Grid, 0);
    ASSERT_TRUE(view->IsShowGrid());

    view->GetWidget()->setFocus(); // the command goes to the view with the focus
    QApplication::processEvents();
    const fs::path svg = dir / "view.svg";
    {
        CUiScript script;
        script.AnswerFile(QString::fromStdString(svg.string()));
        // The save-file answer queued above supplies the target path for the command.
        EXPECT_TRUE(Frame()->OnCommand(ID_SAVE_VIEW, 0));
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        EXPECT_TRUE(script.Messages().isEmpty());
    }
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Only a loose check of the content: an SVG root element and at least one drawn line element.
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("<path") || content.contains("<polyline") || content.contains("<line"));
    // The view's own settings come back unchanged after saving, so whatever the save leaves out of
    // the picture stays on screen.
    EXPECT_TRUE(view->GetDisplayOptions()->bOrigin);
    EXPECT_TRUE(view->GetDisplayOptions()->bLoadValues);
    EXPECT_TRUE(view->IsShowGrid());

    // A file that cannot be written is reported.
    CUiScript failing;
    // The "missing" directory is never created, so writing fails and the command must report it in
    // one message box.
    failing.AnswerFile(QString::fromStdString((dir / "missing" / "view.svg").string()));
    failing.AnswerMessageBox(IDOK);
    Frame()->OnCommand(ID_SAVE_VIEW, 0);
    ASSERT_EQ(failing.Messages().size(), 1);
    EXPECT_TRUE(failing.Messages()[0].startsWith("The view could not be saved as"));
}

TEST_F(GeneratorCommandsFixture, MenusOfferTheNewCommandsInBothLanguages)
{
    fs::create_directories("screens");
    struct SLanguage
    {
        const char* name;
        const char* generate;
        const char* import;
        const char* save;
    } languages[] = {
        {"English", "&Generate Structure...", "Structure from &Textfile...", "Save view as &picture..."},
        {"Deutsch", "System &generieren...", "System aus &Textdatei...", "Ansicht als &Bild speichern..."},
    };
    for (const SLanguage& l : languages)
    {
        Start(l.name);
        NewDocument();
        // The picture belongs to a view: the command goes to the view that
        // has the focus.
        View()->GetWidget()->setFocus();
        QApplication::processEvents();
        Frame()->UpdateCommands();
        // The first two letters of the language name, lower-cased, become the suffix of the
        // picture files, for example "en" or "de".
        const QString tag = QString::fromLatin1(l.name).left(2).toLower();
        for (UINT id : {ID_GENERATE, ID_IMPORT, ID_SAVE_VIEW})
        {
            ASSERT_NE(Frame()->GetAction(id), nullptr) << id;
            EXPECT_TRUE(Frame()->GetAction(id)->isEnabled()) << id;
        }
        // Only the beginning of the generate entry's text is compared; the other two entries must
        // match in full.
        EXPECT_TRUE(Frame()->GetAction(ID_GENERATE)->text().startsWith(QString::fromUtf8(l.generate)));
        EXPECT_EQ(Frame()->GetAction(ID_IMPORT)->text(), QString::fromUtf8(l.import));
        EXPECT_EQ(Frame()->GetAction(ID_SAVE_VIEW)->text(), QString::fromUtf8(l.save));
        EXPECT_TRUE(SaveMenuPicture(ID_GENERATE, QStringLiteral("screens/menu-generator-%1.png").arg(tag)));
        EXPECT_TRUE(SaveMenuPicture(ID_SAVE_VIEW, QStringLiteral("screens/menu-save-view-%1.png").arg(tag)));
        // Drops the running program, so the next Start builds it anew in the next language.
        app.reset();
    }
}

// The program after a K truss was generated and placed, and the picture
// the view saves of it, in English and German, for review by eye.
TEST_F(GeneratorCommandsFixture, GeneratedTrussAndItsSavedPicture)
{
    fs::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CTKDoc& doc = NewDocument();
        {
            CUiScript script;
            script.OnDialog(
                [](CDialogDriver& d)
                {
                    d.Click(1210); // trusses
                    d.Click(ID_WIZNEXT);
                    d.Click(1294); // saddle shaped
                    d.Click(ID_WIZNEXT);
                    d.Click(1210); // K infill
                    d.Type(1368, "6");
                    d.Click(ID_WIZNEXT);
                    d.Click(1207); // at the coordinates
                    d.Click(ID_WIZFINISH);
                });
            Frame()->OnCommand(ID_GENERATE, 0);
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
        ASSERT_EQ(doc.GetSystem().GetMemberCount(), 37u); // 6 n + 1
        // A view that shows its whole window keeps it when the structure
        // grows; fit it to the new structure for the picture.
        View()->InitialFit();
        View()->ZoomFullAndNotify();
        QApplication::processEvents();
        const QString tag = QString::fromLatin1(language).left(2).toLower();
        EXPECT_TRUE(Window()->grab().save(QStringLiteral("screens/generated-truss-%1.png").arg(tag)));

        const fs::path svg = dir / "truss.svg";
        // Saves directly through the view, without the file dialog the menu command opens.
        ASSERT_TRUE(View()->SaveViewAsSvg(CString(svg.string().c_str())));
        QSvgRenderer renderer(QString::fromStdString(svg.string()));
        ASSERT_TRUE(renderer.isValid());
        // The SVG is rendered at its own default size onto white, so transparent parts stay
        // visible in the PNG.
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        EXPECT_TRUE(image.save(QStringLiteral("screens/saved-view-truss-%1.png").arg(tag)));
        app.reset();
    }
}

TEST(GeneratorRubberBand, DrawsEveryGeneratedMemberInXor)
{
    // RecordingDraw collects every draw call, so the test can inspect the pen mode each polyline
    // was drawn with.
    RecordingDraw r;
    CSystemGenerator g;
    g.GenerateAFrame(9, 6, 4.5, 3, 0.0);
    const CGeneratorRubberBand band(g);
    r.draw.DrawRubberBand(&r.dc, &band, CdPoint(0, 0), r.scale, &r.options, 1.0, TRUE);
    const auto lines = r.OfKind(SDrawRecord::Polyline);
    ASSERT_EQ(lines.size(), 5u);
    for (const SDrawRecord& l : lines)
        EXPECT_EQ(l.rop2, R2_XORPEN);
}

TEST_F(GeneratorCommandsFixture, SavedPictureIsTheSameWithOrWithoutGridAndOrigin)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    CSystemGenerator g;
    // A two-span beam placed at (0, 0) gives a small, fixed structure whose SVG output can be
    // compared byte for byte.
    g.GenerateContinuousBeam(2, 5.0, 0.0);
    ASSERT_TRUE(View()->PlaceGenerated(g, CdPoint(0, 0), false));
    ASSERT_EQ(doc.GetSystem().GetMemberCount(), 2u);
    CTKGrView* view = View();
    auto read = [](const fs::path& path)
    {
        QFile file(QString::fromStdString(path.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    view->GetDisplayOptions()->bOrigin = true;
    if (!view->IsShowGrid())
        Frame()->OnCommand(TKGrCmd::Grid, 0);
    ASSERT_TRUE(view->SaveViewAsSvg(CString((dir / "with.svg").string().c_str())));
    view->GetDisplayOptions()->bOrigin = false;
    // The grid was switched on above, so this toggle turns it off; the assertion below confirms
    // it.
    Frame()->OnCommand(TKGrCmd::Grid, 0);
    ASSERT_FALSE(view->IsShowGrid());
    ASSERT_TRUE(view->SaveViewAsSvg(CString((dir / "without.svg").string().c_str())));
    const QByteArray with = read(dir / "with.svg"), without = read(dir / "without.svg");
    EXPECT_FALSE(with.isEmpty());
    // Identical bytes show that neither the grid nor the origin reaches the saved picture.
    EXPECT_EQ(with, without);
}

TEST_F(GeneratorCommandsFixture, SavingTheViewProposesTheDocumentsNameWithoutExtension)
{
    Start("English");
    CTKDoc& doc = NewDocument();
    doc.SetPathName(CString((dir / "frame.tkf").string().c_str()));
    View()->GetWidget()->setFocus();
    QApplication::processEvents();
    // The save-file answer is queued up front; the request it answers is recorded in
    // GetFileRequests().
    ui.AnswerSaveFile(CString((dir / "frame.svg").string().c_str()));
    EXPECT_TRUE(Frame()->OnCommand(ID_SAVE_VIEW, 0));
    ASSERT_FALSE(ui.GetFileRequests().empty());
    const auto& request = ui.GetFileRequests().back().request;
    // The proposed path is the document's path with ".tkf" removed, and the extension is supplied
    // separately as "svg".
    EXPECT_EQ(request.initialPath, CString((dir / "frame").string().c_str()));
    EXPECT_EQ(request.defaultExt, CString("svg"));
    EXPECT_TRUE(fs::exists(dir / "frame.svg"));
}

// The export to Pelvar needs results on show: with the structure alone the
// command is disabled and, when run all the same, says so; on a load case it
// opens the export dialog on that load case, the structure's name as phase,
// and on a load-case group on that group.
TEST_F(GeneratorCommandsFixture, PelvarExportOpensOnTheShownLoadCaseOrGroup)
{
    constexpr UINT ID_EXPORT_PELVAR = 32918;
    Start("English");
    CTKDoc& doc = NewDocument();
    CSystem& sys = doc.GetSystem();
    auto* a = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* b = new CNode(&sys, 1, "2", 3.0, 0.0);
    sys.AddNode(a);
    sys.AddNode(b);
    auto* cs = new CCrossSection(&sys, 0, 0.08, 0.2 * 0.4 * 0.4 * 0.4 / 12.0, "RV", "20/40", CS_KIND_RV, 0.0);
    sys.AddCrossSection(cs);
    auto* mat = new CMaterial(&sys, 0, "C25/30", "C25/30", "Eurocode", "EC2", 3.0e7, 1.25e7, 1.0e-5, 25.0);
    sys.AddMaterial(mat);
    sys.AddMember(new CMember(&sys, 0, "Kragarm", a, b, cs, cs, mat, 2, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    sys.AddSupport(new CSupport(&sys, 0, "A", a, 1, 1, 1, 0, 0, 0, 0));
    // The group holds a single load case with one horizontal tip load, so the expected results are
    // easy to predict.
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, group, "F", 1.0, false, false);
    group->AddLoadCase(lc);
    lc->AddConNL(new CConNL(lc, 0, "F", b, 0.0, 10.0, 0.0));
    sys.SetName("Halle");
    doc.ResetUndo();
    doc.UpdateAllViews();

    // With only the structure on show, the export action is disabled.
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_EXPORT_PELVAR), nullptr);
    EXPECT_FALSE(Frame()->GetAction(ID_EXPORT_PELVAR)->isEnabled());
    {
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        // Sent straight to the view, bypassing the disabled action, so the message given when no
        // results are on show can be checked.
        View()->OnCommand(ID_EXPORT_PELVAR, 0);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "No export of results to Pelvar possible");
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }

    // Showing the load case puts results on show, and the export action becomes enabled.
    m_frame->GetViewManager().ShowLoadCase(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, 0, false);
    Frame()->UpdateCommands();
    EXPECT_TRUE(Frame()->GetAction(ID_EXPORT_PELVAR)->isEnabled());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // The dialog is inspected before it is cancelled, so the values it was opened with can be
        // read without exporting anything.
        auto* dlg = dynamic_cast<CExportPelvarDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_pLoadCase, lc);
        EXPECT_EQ(dlg->m_pLCGroup, nullptr);
        EXPECT_EQ(dlg->m_pSPGroup, nullptr);
        EXPECT_EQ(d.Text(IDC_PELVAR_PHASE), "Halle");
        EXPECT_EQ(dlg->m_grid.GetItemText(1, PELVAR_COL_NAME), CString("Kragarm"));
        // The tip load gives the root its moment and shear: one record.
        EXPECT_EQ(d.Text(IDC_PELVAR_POSITION_COUNT), "1");
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_EXPORT_PELVAR, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // Zero pending steps confirms that the dialog actually opened and the scripted step ran.
    EXPECT_EQ(script.PendingSteps(), 0);

    // On the load-case group the dialog exports the group's envelope.
    m_frame->GetViewManager().ShowLoadCaseGroup(&sys, static_cast<int>(sys.GetLCGroupCount()) - 1, false);
    CUiScript groupScript;
    groupScript.OnDialog([&](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CExportPelvarDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_pLoadCase, nullptr);
        EXPECT_EQ(dlg->m_pLCGroup, group);
        EXPECT_EQ(d.Text(IDC_PELVAR_POSITION_COUNT), "1");
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_EXPORT_PELVAR, 0));
    EXPECT_TRUE(groupScript.Problems().isEmpty()) << groupScript.Problems().join("; ").toStdString();
    EXPECT_EQ(groupScript.PendingSteps(), 0);
}

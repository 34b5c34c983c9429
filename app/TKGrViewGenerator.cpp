// The graphic view's commands around the structure generator (the wizard,
// the import of a structure from a text file, the placement of generated
// structures), the export of section forces to Pelvar and the saving of the
// view as an SVG picture.

#include "app/TKGrView.h"

#include "dialogs/ExportPelvarDlg.h"
#include "dialogs/WizSystemSheet.h"
#include "document/TKDoc.h"
#include "loads/System.h"
#include "platform/core/Exception.h"
#include "platform/core/UiServices.h"
#include "platform/ui/PainterBackend.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QSvgGenerator>

using namespace TKGrCmd;

namespace
{
// Builds structures, places them in the document and saves the view as a picture. Structures come
// from a wizard or from a text-file import, and both fill the view's m_generator. When
// m_bGeneratorActive is set, the view stays in edit mode 26 so that a later mouse action can place
// the result; otherwise the mode drops back to select. PlaceGenerated wraps the transfer into the
// document in a BeginEdit/CheckpointUndo pair. The file also starts the results export for the
// shown content. Saving a picture renders the view into an in-memory SVG with some overlays
// hidden, then writes it to disk with QSaveFile.
constexpr int kModeGenerateStructure = 26;

// Falls back to the given text when the resource string cannot be loaded or is empty.
CString LoadText(UINT id, const char* fallback)
{
    CString s;
    if (!s.LoadString(id) || s.IsEmpty())
        s = fallback;
    return s;
}
} // namespace

void CTKGrView::MapGeneratorCommands()
{
    MapCommand(GenerateStructure, 0, [this] { OnGenerateStructure(); });
    MapCommand(ImportText, 0, [this] { OnImportStructure(); });
    MapCommand(SaveViewAsPicture, 0, [this] { OnSaveViewAsPicture(); });
    MapUpdateCommandUI(SaveViewAsPicture, [](CCmdUI* ui) { ui->Enable(TRUE); });
    MapCommand(ExportPelvar, 0, [this] { OnExportPelvar(); });
    // The export is enabled only while the view shows results and not the bare structure.
    MapUpdateCommandUI(ExportPelvar, [this](CCmdUI* ui) { ui->Enable(m_nContent != contentSystem ? TRUE : FALSE); });
}

void CTKGrView::OnExportPelvar()
{
    // The menu-state condition is checked again here, together with a missing system, before any
    // dialog opens.
    if (!m_pSystem || m_nContent == contentSystem)
    {
        AfxMessageBox(LoadText(2623, "No export of results to Pelvar possible").GetString(), MB_OK);
        return;
    }
    IQLoadCase* loadCase = nullptr;
    IQLCGroup* lcGroup = nullptr;
    IQSPGroup* spGroup = nullptr;
    // Only one of the three sources is set, chosen by the shown content. Entries map to their
    // owning group, and the other two sources reach the dialog as null.
    switch (m_nContent)
    {
    case contentLoadCase:
        loadCase = ContentLoadCase();
        break;
    case contentLCGroup:
    case contentLCGEntry:
        lcGroup = ContentLCGroup();
        break;
    case contentSPGroup:
    case contentSPGEntry:
        spGroup = ContentSPGroup();
        break;
    default:
        break;
    }
    RunExportPelvarDialog(*m_pSystem, m_pDocument ? m_pDocument->GetPathName() : CString(), loadCase, lcGroup,
                          spGroup);
}

void CTKGrView::RunStructureWizard()
{
    CStructureWizard wizard;
    // Cleared before the wizard runs, so a cancelled or failed wizard leaves nothing waiting to be
    // placed.
    m_bGeneratorActive = false;
    if (wizard.Run() != ID_WIZFINISH)
        return;
    // A CInvalidArgException from Generate clears the generator, so a partly built structure can
    // never be placed afterwards.
    try
    {
        wizard.Generate(m_generator);
    }
    catch (const CInvalidArgException&)
    {
        // The pages admit only what the generators can build; should one
        // refuse nonetheless, nothing half-built may be placed.
        m_generator.Clear();
        AfxMessageBox(3477, MB_OK | MB_ICONERROR);
        return;
    }
    // With placement by mouse the structure stays in m_generator until a later click in mode 26.
    // Otherwise it is placed at once at the wizard's origin, without merging nodes.
    if (wizard.PlaceByMouse())
        m_bGeneratorActive = true;
    else
        PlaceGenerated(m_generator, wizard.Origin(), false);
}

void CTKGrView::OnGenerateStructure()
{
    // Continues only if the view is in mode 26 after EnterEditMode.
    EnterEditMode(GenerateStructure, kModeGenerateStructure);
    if (m_nEditMode != kModeGenerateStructure)
        return;
    m_bGeneratorActive = false;
    m_bFeedbackShown = false;
    RunStructureWizard();
    // Nothing to place means the view returns straight to select mode, so the generator mode is
    // never left idle.
    if (m_bGeneratorActive)
        Repaint();
    else
        m_nEditMode = modeSelect;
}

void CTKGrView::OnImportStructure()
{
    EnterEditMode(ImportText, kModeGenerateStructure);
    if (m_nEditMode != kModeGenerateStructure)
        return;
    m_bGeneratorActive = false;
    m_bFeedbackShown = false;
    CFileRequest request;
    request.filter = "Textdatei (*.csv;*.txt)|*.csv; *.txt|";
    CString path;
    if (!GetUiServices().GetOpenFileName(request, path))
    {
        m_nEditMode = modeSelect;
        return;
    }
    CString error;
    // On success the imported structure waits for placement by mouse, exactly as after the wizard;
    // on failure the error text from the import is shown and the mode returns to select.
    m_bGeneratorActive = m_generator.ImportTextFile(path, error);
    if (m_bGeneratorActive)
    {
        Repaint();
        return;
    }
    AfxMessageBox(error.GetString(), MB_OK | MB_ICONERROR);
    m_nEditMode = modeSelect;
}

bool CTKGrView::PlaceGenerated(CSystemGenerator& generator, const CdPoint& origin, bool mergeNodes)
{
    if (!m_pDocument)
        return false;
    // BeginEdit comes before the system is touched. After a successful transfer the load cases are
    // brought up to date before the undo checkpoint is recorded; after a failed one no checkpoint
    // is taken.
    m_pDocument->BeginEdit();
    CSystem& system = m_pDocument->GetSystem();
    CString error;
    if (!generator.TransferToSystem(system, origin, mergeNodes, &error))
    {
        AfxMessageBox(error.GetString(), MB_OK | MB_ICONERROR);
        return false;
    }
    system.UpdateLoadCases();
    m_pDocument->CheckpointUndo(TRUE);
    return true;
}

void CTKGrView::OnSaveViewAsPicture()
{
    CFileRequest request;
    request.filter = "SVG (*.svg)|*.svg|";
    request.defaultExt = "svg";
    if (m_pDocument)
    {
        const CString& docPath = m_pDocument->GetPathName();
        // The proposed name drops the last four characters of the document path, which is meant to
        // be an extension: frame.tkd becomes frame, and then the dialog adds .svg. A path of three
        // characters or fewer proposes nothing.
        if (docPath.GetLength() > 3)
            request.initialPath = docPath.Left(docPath.GetLength() - 4);
    }
    CString path;
    if (GetUiServices().GetSaveFileName(request, path) && !SaveViewAsSvg(path))
    {
        CString message;
        message.Format(LoadText(3478, "The view could not be saved as %s.").GetString(), path);
        AfxMessageBox(message.GetString(), MB_OK | MB_ICONERROR);
    }
    // Repaint runs after a cancel, a failure or a success alike.
    Repaint();
}

bool CTKGrView::SaveViewAsSvg(const CString& path)
{
    // The origin marker, load values and grid are hidden for the picture. They are restored
    // afterwards, the options through SetDisplayOptions and the grid flag directly.
    const SDisplayOptions saved = m_options;
    const bool grid = m_bShowGrid;
    m_options.bOrigin = false;
    m_options.bLoadValues = false;
    m_bShowGrid = false;

    CSize size = GetTrueClientSize();
    if (size.cx <= 0 || size.cy <= 0)
        size = CSize(1280, 800);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(size.cx, size.cy));
        svg.setViewBox(QRect(0, 0, size.cx, size.cy));
        svg.setTitle(QStringLiteral("Trabecon"));
        // The view draws through its own OnPrepareDC and OnDraw onto a white background. The
        // painter is ended and the generator destroyed inside this block, so the buffer holds the
        // finished SVG before the options are restored.
        CPainterDC dc(&svg);
        dc.FillSolidRect(CRect(0, 0, size.cx, size.cy), RGB(255, 255, 255));
        OnPrepareDC(&dc);
        OnDraw(&dc);
        dc.End();
    }
    m_bShowGrid = grid;
    SetDisplayOptions(saved);

    // QSaveFile writes to a temporary file and replaces the target only on commit. A short write
    // is cancelled, which leaves any existing file at the path untouched.
    QSaveFile file(QString::fromUtf8(path.GetString()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(buffer.data()) != buffer.data().size())
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#include "app/ExportPdf.h"

#include "app/ChildFrame.h"
#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "platform/core/Exception.h"
#include "platform/ui/PainterBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

bool ExportDocumentPdf(const QString& documentPath, const QString& pdfPath, QString* error)
{
    static CFirstOrderAnalyses analyses;
    RegisterTimberJointCalculation();
    CTKDoc doc;
    try
    {
        doc.ReadFile(documentPath.toUtf8().constData());
    }
    catch (CException& e)
    {
        if (error)
            *error = QStringLiteral("%1: %2").arg(documentPath, QString::fromStdString(e.GetErrorMessage()));
        return false;
    }
    doc.GetSystem().SetAnalyses(&analyses);

    CChildFrame frame(&doc);
    if (!frame.Create(nullptr))
    {
        if (error)
            *error = QStringLiteral("the document window could not be built");
        return false;
    }
    // The page is drawn at screen resolution, so that pens, fonts and the
    // fitting come out as the user sees them in a view of the page's size.
    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(96);
    writer.setTitle(QFileInfo(documentPath).fileName());
    frame.GetWidget()->resize(writer.width() + 250, writer.height());
    frame.GetWidget()->show();
    QCoreApplication::processEvents();
    frame.InitialUpdateFrame();
    CTKGrView& view = frame.GetGrView(0);
    CSystem* system = &doc.GetSystem();
    // The first load case that is not the self weight, else the first one.
    int group = -1, loadCase = -1;
    for (int g = 0; g < static_cast<int>(system->GetLCGroupCount()) && group < 0; ++g)
        for (int l = 0; l < system->GetLCGroupAt(g)->GetLoadCaseCount(); ++l)
            if (!system->GetLCGroupAt(g)->GetLoadCasePtr(l)->IsSelfWeight())
            {
                group = g;
                loadCase = l;
                break;
            }
    if (group < 0 && system->GetLCGroupCount() > 0 && system->GetLCGroupAt(0)->GetLoadCaseCount() > 0)
        group = loadCase = 0;
    if (group >= 0)
        frame.GetViewManager().ShowLoadCase(system, group, loadCase, false);
    SDisplayOptions options = *view.GetDisplayOptions();
    options.bShow1 = true;
    options.bM1 = true;
    options.bReactions1 = true;
    view.SetDisplayOptions(options);
    view.FitDrawing();
    view.AutoScaleResults();

    {
        CPainterDC dc(&writer);
        if (!dc.GetPainter() || !dc.GetPainter()->isActive())
        {
            if (error)
                *error = QStringLiteral("%1 cannot be written").arg(pdfPath);
            return false;
        }
        // The screen mapping of a view as large as the page: the print
        // mapping with its page layout comes with printing proper.
        CRect client;
        view.GetClientRect(&client);
        if (client.Width() > 0 && client.Height() > 0)
        {
            const double scale = std::min(double(writer.width()) / client.Width(),
                                          double(writer.height()) / client.Height());
            dc.GetPainter()->scale(scale, scale);
        }
        view.OnPrepareDC(&dc, nullptr);
        view.OnDraw(&dc);
        dc.End();
    }
    view.RunDeferredWork();
    return QFileInfo::exists(pdfPath);
}

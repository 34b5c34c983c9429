#include "app/ExportPdf.h"

#include "app/ChildFrame.h"
#include "calc/FirstOrderAnalyses.h"
#include "database/TkDatabaseExc.h"
#include "design/din18800/Din18800Design.h"
#include "design/ec3/EC3Design.h"
#include "design/ec5/EC5Design.h"
#include "design/oenb4100/CalcBS4.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "platform/core/Exception.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/PainterBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <exception>
#include <memory>

namespace
{
// Title line texts: %1 the load case; what the page shows with its units.
constexpr UINT IDS_PDF_LOAD_CASE = 2966;
constexpr UINT IDS_PDF_CONTENT = 2967;

// The UI services of a run that nobody watches: messages are collected,
// file dialogs cancelled, progress and the wait cursor ignored.
class CCollectingUiServices : public CNoUserUiServices
{
public:
    QStringList messages;

    int MessageBox(const CString& text, const CString&, UINT type, UINT) override
    {
        messages << QString::fromUtf8(text.GetString());
        return MessageBoxDefaultAnswer(type);
    }
};

QString TableText(UINT id, const char* fallback)
{
    const CString text = LoadResString(id);
    return QString::fromUtf8(text.IsEmpty() ? fallback : text.GetString());
}

// The first load case that is not the self weight, else the first one;
// group -1 when the structure has none.
void ChooseLoadCase(CSystem& system, int& group, int& loadCase)
{
    group = loadCase = -1;
    for (int g = 0; g < static_cast<int>(system.GetLCGroupCount()) && group < 0; ++g)
        for (int l = 0; l < system.GetLCGroupAt(g)->GetLoadCaseCount(); ++l)
            if (!system.GetLCGroupAt(g)->GetLoadCasePtr(l)->IsSelfWeight())
            {
                group = g;
                loadCase = l;
                break;
            }
    if (group < 0 && system.GetLCGroupCount() > 0 && system.GetLCGroupAt(0)->GetLoadCaseCount() > 0)
        group = loadCase = 0;
}

bool Draw(CTKDoc& doc, const QString& documentPath, const QString& pdfPath, QStringList& problems)
{
    CChildFrame frame(&doc);
    if (!frame.Create(nullptr))
    {
        problems << QStringLiteral("the document window could not be built");
        return false;
    }
    // The page is drawn at screen resolution, so that pens, fonts and the
    // fitting come out as the user sees them in a view of the page's size.
    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(96);
    writer.setTitle(QFileInfo(documentPath).fileName());
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(13);
    const QFontMetrics metrics(titleFont);
    const int margin = 24;
    // The title: the document and its load case, then what is drawn, one
    // line for each line of the text.
    QStringList title{QFileInfo(documentPath).fileName()};
    title += TableText(IDS_PDF_CONTENT, "Structure with loads [kN, kN/m] and deflected shape; lengths in m\n"
                                        "First-order bending moments M [kNm], support reactions [kN, kNm]")
                 .split(u'\n');
    const int titleHeight = 2 * margin + static_cast<int>(title.size()) * metrics.lineSpacing();
    frame.GetWidget()->resize(writer.width() + CChildFrame::kTreeWidth, writer.height() - titleHeight);
    frame.GetWidget()->show();
    QCoreApplication::processEvents();
    frame.InitialUpdateFrame();
    CTKGrView& view = frame.GetGrView(0);
    CSystem* system = &doc.GetSystem();
    int group = -1, loadCase = -1;
    ChooseLoadCase(*system, group, loadCase);
    QString loadCaseName;
    if (group >= 0)
    {
        frame.GetViewManager().ShowLoadCase(system, group, loadCase, false);
        const CLCGroup* g = system->GetLCGroupAt(group);
        loadCaseName = QString::fromUtf8(g->GetName()->GetString()) + u'/'
                       + QString::fromUtf8(g->GetLoadCasePtr(loadCase)->GetName().GetString());
    }
    SDisplayOptions options = *view.GetDisplayOptions();
    options.bShow1 = true;
    options.bM1 = true;
    options.bReactions1 = true;
    view.SetDisplayOptions(options);
    view.FitDrawing();
    view.AutoScaleResults();

    {
        CPainterDC dc(&writer);
        QPainter* painter = dc.GetPainter();
        if (!painter || !painter->isActive())
        {
            problems << QStringLiteral("%1 cannot be written").arg(pdfPath);
            return false;
        }
        painter->save();
        painter->setFont(titleFont);
        painter->setPen(Qt::black);
        if (!loadCaseName.isEmpty())
            title[0] += QStringLiteral(" \u2013 ")
                        + TableText(IDS_PDF_LOAD_CASE, "Load case %1").replace(QStringLiteral("%1"), loadCaseName);
        const int width = writer.width() - 2 * margin;
        for (qsizetype i = 0; i < title.size(); ++i)
            painter->drawText(margin, margin + static_cast<int>(i) * metrics.lineSpacing() + metrics.ascent(),
                              metrics.elidedText(title[i], i == 0 ? Qt::ElideMiddle : Qt::ElideRight, width));
        painter->drawLine(margin, titleHeight - margin / 2, writer.width() - margin, titleHeight - margin / 2);
        painter->restore();

        // Below the title the screen mapping of a view as large as the rest
        // of the page: the print mapping with its page layout comes with
        // printing proper.
        painter->translate(0, titleHeight);
        CRect client;
        view.GetClientRect(&client);
        if (client.Width() > 0 && client.Height() > 0)
        {
            const double scale = std::min(double(writer.width()) / client.Width(),
                                          double(writer.height() - titleHeight) / client.Height());
            painter->scale(scale, scale);
        }
        view.OnPrepareDC(&dc, nullptr);
        view.OnDraw(&dc);
        dc.End();
    }
    view.RunDeferredWork();
    return QFileInfo::exists(pdfPath);
}
}  // namespace

bool ExportDocumentPdf(const QString& documentPath, const QString& pdfPath, QString* error)
{
    static CFirstOrderAnalyses analyses;
    RegisterTimberJointCalculation();
    RegisterDin18800Design();
    RegisterEC3Design();
    RegisterEC5Design();
    RegisterOENB4100Design();
    RegisterBS4Design();
    RegisterOENB4200Design();
    CCollectingUiServices collector;
    CUiServicesScope scope(collector);
    QStringList problems;
    bool written = false;
    // Whatever fails on the way ends the run with its message; nothing
    // escapes to the caller.
    try
    {
        CTKDoc doc;
        doc.GetSystem().SetAnalyses(&analyses);
        if (doc.OnOpenDocument(documentPath.toUtf8().constData()))
        {
            doc.GetSystem().SetAnalyses(&analyses);
            written = Draw(doc, documentPath, pdfPath, problems);
        }
    }
    catch (const CException& e)
    {
        problems << QString::fromStdString(e.GetErrorMessage());
    }
    catch (const CTkDatabaseExc& e)
    {
        problems << QString::fromUtf8(e.GetErrorMessage().GetString());
    }
    catch (const std::exception& e)
    {
        problems << QString::fromUtf8(e.what());
    }
    catch (...)
    {
        problems << QStringLiteral("%1: unexpected failure").arg(documentPath);
    }
    // The messages first, then a failure that ended the run; a line that
    // says again what an earlier one said (a message of the catalogue
    // repeating its cause) is dropped.
    QStringList all;
    for (const QString& message : collector.messages + problems)
        for (const QString& line : message.split(u'\n'))
            if (!line.trimmed().isEmpty() && !all.contains(line.trimmed()))
                all << line.trimmed();
    problems = all;
    if (written && problems.isEmpty())
        return true;
    if (error)
        *error = problems.isEmpty() ? QStringLiteral("%1 cannot be written").arg(pdfPath) : problems.join(u'\n');
    return false;
}

#include "app/PrintCommands.h"

#include "app/ChildFrame.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "document/TKDoc.h"
#include "platform/ui/Print.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The PDF file a printout goes to without a printer: the document's name
// with ".pdf" beside it, or the window's title in the current folder.
QString PdfNameOf(CChildFrame& frame)
{
    const QString path = QString::fromUtf8(frame.GetDocument()->GetPathName().GetString());
    if (path.isEmpty())
        return QStringLiteral("Trabecon.pdf");
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}
} // namespace

bool CanPrintFrame(CChildFrame& frame)
{
    return frame.GetViewManager().GetFirstView() != nullptr;
}

int PrintDocumentOfFrame(CChildFrame& frame)
{
    CTKGrView* view = frame.GetViewManager().GetFirstView();
    if (!view)
        return 0;
    SetDefaultPdfName(PdfNameOf(frame));
    return PrintWithDialog(*view, frame.GetWidget());
}

void PreviewDocumentOfFrame(CChildFrame& frame)
{
    if (CTKGrView* view = frame.GetViewManager().GetFirstView())
        PrintPreview(*view, frame.GetWidget());
}

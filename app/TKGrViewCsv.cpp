// The view's csv export: the first-order results of what the view shows.

#include "app/ResultsCsv.h"
#include "app/TKGrView.h"
#include "document/TKDoc.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"

#include <sstream>

bool CTKGrView::OnExportCsv()
{
    if (!m_pSystem || !m_pDocument || m_nContent == contentSystem || !ValidateContent())
        return false;
    CFileRequest request;
    request.filter = CsvFileFilter();
    request.defaultExt = "csv";
    request.initialPath = CsvDefaultName(m_pDocument->GetPathName());
    CString path;
    if (!GetUiServices().GetSaveFileName(request, path))
        return false;

    // Asking for a result computes it when it is stale; the view's theory
    // and factor switches play no part.
    std::ostringstream out;
    {
        CWaitCursor wait;
        switch (m_nContent)
        {
        case contentLCGroup:
        case contentLCGEntry:
            ExportGroupCsv(out, m_pSystem, ContentLCGroup()->GetR1());
            break;
        case contentSPGroup:
        case contentSPGEntry:
            ExportGroupCsv(out, m_pSystem, ContentSPGroup()->GetR1());
            break;
        case contentLoadCase:
            ExportLoadCaseCsv(out, m_pSystem, ContentLoadCase()->GetR1(1.0));
            break;
        default:
            return false;
        }
    }
    return WriteCsvFile(path.GetString(), out.str());
}

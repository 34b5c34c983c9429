#include "document/DocCommands.h"

#include "document/TKDoc.h"
#include "loads/ConML.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "model/Member.h"
#include "platform/core/Codepage.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
constexpr const char* kTextFilter = "Textdatei (*.txt)|*.txt|All Files (*.*)|*.*|";
constexpr const char* kVersion500Filter = "Trabecon 5 Dateityp (*.tkf)|*.tkf|";
constexpr const char* kVersion403Filter = "Trabecon 4 Dateityp (*.tkf)|*.tkf|";
// At most this many skipped lines are named in one report; the rest are counted.
constexpr size_t kMaxReportedLines = 20;


// The lines of a text file without their line ends ("\n" or "\r\n"); a line
// end at the end of the file yields no further line. Text that is not UTF-8
// is taken as Windows-1252, the code page such files were written in.
bool ReadLines(const char* path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    if (!IsValidUtf8(text))
        text = Cp1252ToUtf8(text);
    lines = SplitTextLines(text);
    return true;
}

bool IsBlankLine(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

CString LineProblem(int line, const CString& what)
{
    CString text;
    text.Format(IDS_IMPORT_LINE, line, what);
    return text;
}

CString NotANumber(const std::string& field)
{
    CString what;
    what.Format(IDS_IMPORT_NOT_A_NUMBER, CString(field.c_str()));
    return what;
}

bool AskTextFile(CString& path)
{
    CFileRequest request;
    request.filter = kTextFilter;
    request.defaultExt = "txt";
    return GetUiServices().GetOpenFileName(request, path);
}

// The count message followed by the skipped lines.
void ShowReport(const CString& head, const SImportReport& report)
{
    CString text = head;
    if (!report.problems.empty())
        text += "\n";
    for (size_t i = 0; i < report.problems.size() && i < kMaxReportedLines; ++i)
        text += "\n" + report.problems[i];
    if (report.problems.size() > kMaxReportedLines)
        text += CString::Formatted("\n… (+%d)", static_cast<int>(report.problems.size() - kMaxReportedLines));
    AfxMessageBox(text.GetString(), MB_OK);
}

void ReportCannotOpen(const char* path)
{
    CString text;
    text.Format(IDS_IMPORT_CANNOT_OPEN, CString(path));
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// The last member, in index order, named exactly "Achsliste"; null when none is.
CMember* LoadRowMember(CSystem& sys)
{
    CMember* found = nullptr;
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
        if (sys.GetMemberAt(i)->GetName() == CString(kLoadRowMember))
            found = sys.GetMemberAt(i);
    return found;
}

bool HasLoadRowTarget(CSystem& sys)
{
    return sys.GetLCGroupCount() >= 2 && sys.GetLCGroupAt(1)->GetLoadCaseCount() >= 1;
}

// A number field of the load row: decimal commas are read as points.
bool ReadCommaNumber(std::string field, double& value)
{
    for (char& c : field)
        if (c == ',')
            c = '.';
    return ParseDoubleExact(field.c_str(), value);
}
}  // namespace

// ---- timber joints ---------------------------------------------------------------

void ToggleTimberJointFullValue(CTKDoc& doc)
{
    CCalcOptions& options = doc.GetSystem().GetCalcOptionsObj();
    options.SetTimberJointFullValue(!options.GetTimberJointFullValue());
    // A calculation option like the others: undo takes it back with the
    // snapshot, so the change is recorded as a step of its own.
    doc.CheckpointUndo(TRUE);
}

bool IsTimberJointFullValue(CTKDoc& doc)
{
    return doc.GetSystem().GetCalcOptionsObj().GetTimberJointFullValue();
}

// ---- version 500 ---------------------------------------------------------------------

namespace
{
// Writes a copy of the document in an older file version to a file the user
// chooses; the document's own file, title and modified flag stay.
bool ExportCopy(CTKDoc& doc, WORD version, const char* filter)
{
    CFileRequest request;
    request.filter = filter;
    request.defaultExt = "tkf";
    CString path;
    if (!GetUiServices().GetSaveFileName(request, path))
        return false;
    CString reason;
    try
    {
        // WriteFile leaves the document's path and modified flag alone for
        // any version but the current one.
        doc.WriteFile(path.GetString(), version);
        return true;
    }
    catch (const CException& e)
    {
        reason = CString(e.GetErrorMessage().c_str());
    }
    catch (const std::exception& e)
    {
        reason = CString(e.what());
    }
    CString text;
    text.Format(IDS_CANNOT_SAVE_REASON, reason);
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}
} // namespace

bool ExportVersion500(CTKDoc& doc)
{
    return ExportCopy(doc, 500, kVersion500Filter);
}

bool ExportVersion403(CTKDoc& doc)
{
    return ExportCopy(doc, 403, kVersion403Filter);
}

// ---- stiffness reductions ------------------------------------------------------------

SImportReport ImportStiffnessReductions(CTKDoc& doc, const char* path)
{
    SImportReport report;
    std::vector<std::string> lines;
    if (!ReadLines(path, lines))
        return report;
    report.bOpened = true;
    CSystem& sys = doc.GetSystem();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (IsBlankLine(line))
            continue;
        const size_t comma = line.find(',');
        if (comma == std::string::npos)
        {
            report.problems.push_back(LineProblem(number, LoadResString(IDS_IMPORT_NO_COMMA)));
            continue;
        }
        // The name exactly as written: "M1 " is not "M1".
        const CString name(line.substr(0, comma).c_str());
        const std::string field = line.substr(comma + 1);
        double factor = 0.0;
        if (!ParseDoubleExact(field.c_str(), factor))
        {
            report.problems.push_back(LineProblem(number, NotANumber(field)));
            continue;
        }
        if (!(factor > 0.0))
        {
            CString what;
            what.Format(IDS_IMPORT_NOT_POSITIVE, CString(field.c_str()));
            report.problems.push_back(LineProblem(number, what));
            continue;
        }
        CMember* member = nullptr;
        for (int m = 0; m < static_cast<int>(sys.GetMemberCount()) && !member; ++m)
            if (sys.GetMemberAt(m)->GetName() == name)
                member = sys.GetMemberAt(m);
        if (!member)
        {
            CString what;
            what.Format(IDS_MEMBER_NOT_FOUND, name);
            report.problems.push_back(LineProblem(number, what));
            continue;
        }
        member->SetIyReduction(factor);
        ++report.nCount;
    }
    if (report.nCount > 0)
        doc.CheckpointUndo(TRUE);
    return report;
}

void OnImportStiffnessReductions(CTKDoc& doc)
{
    CString path;
    if (!AskTextFile(path))
        return;
    const SImportReport report = ImportStiffnessReductions(doc, path.GetString());
    if (!report.bOpened)
    {
        ReportCannotOpen(path.GetString());
        return;
    }
    CString head;
    head.Format(IDS_MEMBERS_CHANGED, report.nCount);
    ShowReport(head, report);
}

// ---- loads along "Achsliste" ---------------------------------------------------------

SImportReport ImportLoadRow(CTKDoc& doc, const char* path)
{
    SImportReport report;
    CSystem& sys = doc.GetSystem();
    CMember* member = LoadRowMember(sys);
    if (!member || !HasLoadRowTarget(sys))
        AfxThrowInvalidArgException();
    std::vector<std::string> lines;
    if (!ReadLines(path, lines))
        return report;
    report.bOpened = true;
    CLoadCase* loadCase = sys.GetLCGroupAt(1)->GetLoadCasePtr(0);
    const double length = member->GetLength();
    bool referenceSet = false;
    double offset = 0.0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (IsBlankLine(line))
            continue;
        const size_t blank = line.find(' ');
        if (blank == std::string::npos)
        {
            report.problems.push_back(LineProblem(number, LoadResString(IDS_IMPORT_NO_BLANK)));
            continue;
        }
        const std::string stationField = line.substr(0, blank);
        const std::string loadField = line.substr(blank + 1);
        double station = 0.0, load = 0.0;
        if (!ReadCommaNumber(stationField, station))
        {
            report.problems.push_back(LineProblem(number, NotANumber(stationField)));
            continue;
        }
        if (!ReadCommaNumber(loadField, load))
        {
            report.problems.push_back(LineProblem(number, NotANumber(loadField)));
            continue;
        }
        // Stations fall from the member's start along it: the distance is
        // measured from the first station that is 0 or below.
        const double s = -station;
        if (!referenceSet && s >= 0.0)
        {
            offset = -s;
            referenceSet = true;
        }
        const double x = s + offset;
        if (x >= 0.0 && x <= length)
        {
            loadCase->AddLConML(new CLConML(loadCase, loadCase->GetLConMLCount(), "1", member, x, 0.0, load, 0.0));
            ++report.nCount;
        }
    }
    if (report.nCount > 0)
        doc.CheckpointUndo(TRUE);
    return report;
}

void OnImportLoadRow(CTKDoc& doc)
{
    CSystem& sys = doc.GetSystem();
    if (!HasLoadRowTarget(sys))
    {
        AfxMessageBox(IDS_IMPORT_NEEDS_GROUPS, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!LoadRowMember(sys))
    {
        CString text;
        text.Format(IDS_MEMBER_NOT_FOUND, CString(kLoadRowMember));
        AfxMessageBox(text.GetString(), MB_OK);
        return;
    }
    CString path;
    if (!AskTextFile(path))
        return;
    const SImportReport report = ImportLoadRow(doc, path.GetString());
    if (!report.bOpened)
    {
        ReportCannotOpen(path.GetString());
        return;
    }
    CString head;
    head.Format(IDS_IMPORT_LOADS_READ, report.nCount);
    ShowReport(head, report);
}

void OnWorkInProgress()
{
    AfxMessageBox("Ist in Arbeit", MB_OK);
}

void OnTestConcreteDesign(CTKDoc& doc)
{
    CSystem& sys = doc.GetSystem();
    if (sys.GetLCGroupCount() < 2)
    {
        AfxMessageBox("Brauche zwei Lastfallgruppen und in der\n zweiten Gruppe einen Lastfall", MB_OK);
        return;
    }
    CLCGroup* second = sys.GetLCGroupAt(1);
    // Without a member there is no member 0 to design.
    if (second->GetLoadCaseCount() == 0 || sys.GetMemberCount() == 0)
        return;
    second->GetLoadCasePtr(0)->GetOENB4200MR1(0);
}

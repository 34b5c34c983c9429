/*
 * Turns analysis results into semicolon-separated text and writes it to a file. Both exporters
 * follow the same steps: check the result's status, write a header from the string table, walk the
 * members in the order MemberOrder gives, and build one row per sample by appending each value
 * through Number. A caller first streams the text, then hands it with a name from CsvDefaultName
 * to WriteCsvFile.
 */
#include "app/ResultsCsv.h"

#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr UINT IDS_CANNOT_SAVE_REASON = 2943;
constexpr UINT IDS_CSV_NO_RESULTS = 3044;
constexpr UINT IDS_CSV_LOAD_CASE_HEADER = 3045;
constexpr UINT IDS_CSV_GROUP_HEADER = 3046;
constexpr UINT IDS_CSV_FILTER = 3047;

// Looks the text up in the string table, with the given English text as the fallback.
std::string Text(UINT id, const char* fallback)
{
    return LoadResString(id, fallback).ToStdString();
}

std::string NoResults()
{
    return Text(IDS_CSV_NO_RESULTS, "No valid Results");
}

// Member indexes in the byte order of the names, equal names by index.
std::vector<int> MemberOrder(IQSystem* system)
{
    // Pairs of name and index, so sorting compares names first and the index breaks ties; names
    // "B", "A", "A" at indexes 0, 1, 2 give the order 1, 2, 0.
    std::vector<std::pair<std::string, int>> members;
    const int count = static_cast<int>(system->GetMemberCount());
    // Null member slots are skipped and never appear in the order.
    for (int i = 0; i < count; ++i)
        if (IQMember* member = system->GetMember(i))
            members.emplace_back(member->GetName().ToStdString(), i);
    std::stable_sort(members.begin(), members.end());
    std::vector<int> order;
    for (const auto& m : members)
        order.push_back(m.second);
    return order;
}

std::string NameField(const CString& name)
{
    std::string text = name.ToStdString();
    // Only a semicolon, a double quote, a carriage return or a line feed forces quoting; any other
    // name passes unchanged.
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
    {
        // Each inner quote is doubled, so x"y;z is written as "x""y;z".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// ";" and the number with a decimal comma.
void Number(std::string& row, double value)
{
    // %g keeps six significant digits and switches to exponent form for large or tiny values:
    // 1234567.0 gives 1.23457e+06, written as 1,23457e+06.
    std::string text = FormatCLocale("%g", value);
    // Every point becomes a comma; the exponent marker and its sign stay as they are.
    std::replace(text.begin(), text.end(), '.', ',');
    row += ';';
    row += text;
}
}  // namespace

CString CsvFileFilter()
{
    return LoadResString(IDS_CSV_FILTER, "Textfile (*.csv)|*.csv");
}

void ExportLoadCaseCsv(std::ostream& out, IQSystem* system, IQLoadCaseR1* result)
{
    // A missing result or any nonzero status gives only the no-results line, without a header.
    if (!result || result->GetStatus() != 0)
    {
        out << NoResults() << '\n';
        return;
    }
    out << Text(IDS_CSV_LOAD_CASE_HEADER, "Member;Position;M [kNm];Q [kN];N [kN];u [mm];w [mm];phi [mrad]") << '\n';
    for (int index : MemberOrder(system))
    {
        // Members the result does not hold are skipped, so the file can list fewer members than
        // the system has.
        IQMemberR1* member = result->GetMemberR1(index);
        if (!member)
            continue;
        const std::string name = NameField(system->GetMember(index)->GetName());
        for (POSITION pos = member->GetHeadPosition(); pos;)
        {
            const IQSampleR1* s = member->GetNextSample(pos);
            std::string row = name;
            Number(row, s->GetX());
            Number(row, s->GetM());
            Number(row, s->GetQ());
            Number(row, s->GetN());
            // Displacements and rotation are scaled by 1000 to match the header's mm and mrad, so
            // a u of 0.0025 is written as 2,5; position and forces are written unscaled.
            Number(row, s->GetU() * 1000.0);
            Number(row, s->GetW() * 1000.0);
            Number(row, s->GetPhi() * 1000.0);
            out << row << '\n';
        }
    }
}

void ExportGroupCsv(std::ostream& out, IQSystem* system, IQSPGroupR1* result)
{
    if (!result || result->GetStatus() != 0)
    {
        out << NoResults() << '\n';
        return;
    }
    // The header names 38 columns: member, position, then six triplets of forces and six of
    // displacements, each triplet holding an extreme and the two values that go with it.
    out << Text(IDS_CSV_GROUP_HEADER, "Member;Position;max M [kNm];Q [kN];N [kN];min M [kNm];Q [kN];N [kN]"
                                      ";M [kNm];max Q [kN];N [kN];M [kNm];min Q [kN];N [kN]"
                                      ";M [kNm];Q [kN];max N [kN];M [kNm];Q [kN];min N [kN]"
                                      ";max u [mm];w [mm];phi [mrad];min u [mm];w [mm];phi [mrad]"
                                      ";u [mm];max w [mm];phi [mrad];u [mm];min w [mm];phi [mrad]"
                                      ";u [mm];w [mm];max phi [mrad];u [mm];w [mm];min phi [mrad]")
        << '\n';
    for (int index : MemberOrder(system))
    {
        // The group result may hold fewer members than the system; higher indexes are skipped
        // rather than asked for.
        if (index >= result->GetMemberCount())
            continue;
        IQSPMemberR1* member = result->GetSPMemberR1(index);
        if (!member)
            continue;
        const std::string name = NameField(system->GetMember(index)->GetName());
        for (POSITION pos = member->GetHeadPosition(); pos;)
        {
            const IQSPSampleR1* s = member->GetNextSample(pos);
            std::string row = name;
            Number(row, s->GetX());
            // The order must match the header: for each of M, Q and N, the maximum and then the
            // minimum, each as an M, Q, N triplet with the extreme in its own column.
            const double forces[] = {
                s->GetMaxM(), s->GetQAtMaxM(), s->GetNAtMaxM(), s->GetMinM(), s->GetQAtMinM(), s->GetNAtMinM(),
                s->GetMAtMaxQ(), s->GetMaxQ(), s->GetNAtMaxQ(), s->GetMAtMinQ(), s->GetMinQ(), s->GetNAtMinQ(),
                s->GetMAtMaxN(), s->GetQAtMaxN(), s->GetMaxN(), s->GetMAtMinN(), s->GetQAtMinN(), s->GetMinN()};
            for (double v : forces)
                Number(row, v);
            const double displacements[] = {
                s->GetMaxU(), s->GetWAtMaxU(), s->GetPhiAtMaxU(), s->GetMinU(), s->GetWAtMinU(), s->GetPhiAtMinU(),
                s->GetUAtMaxW(), s->GetMaxW(), s->GetPhiAtMaxW(), s->GetUAtMinW(), s->GetMinW(), s->GetPhiAtMinW(),
                s->GetUAtMaxPhi(), s->GetWAtMaxPhi(), s->GetMaxPhi(), s->GetUAtMinPhi(), s->GetWAtMinPhi(),
                s->GetMinPhi()};
            // Only this block is scaled to mm and mrad; the force block above is written as
            // stored.
            for (double v : displacements)
                Number(row, v * 1000.0);
            out << row << '\n';
        }
    }
}

CString CsvDefaultName(const CString& docPath)
{
    std::string path = docPath.ToStdString();
    // A never-saved document gets an empty name, so no file name is proposed.
    if (path.empty())
        return CString();
    // Needing more than four characters leaves a name that is only ".tkf" as it is (it becomes
    // ".tkf.csv"); the test ignores case, so "Frame.TKF" becomes "Frame.csv" and "plan.txt"
    // becomes "plan.txt.csv".
    if (path.size() > 4)
    {
        std::string ext = path.substr(path.size() - 4);
        // The cast to unsigned char keeps tolower defined for bytes above 127 in UTF-8 names.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".tkf")
            path.resize(path.size() - 4);
    }
    return CString((path + ".csv").c_str());
}

bool WriteCsvFile(const char* path, const std::string& text)
{
    std::string reason;
    try
    {
        CSafeSave save(path);
        // Empty text writes nothing but still commits, which leaves an empty file at the target.
        if (!text.empty())
            save.GetFile().Write(text.data(), static_cast<UINT>(text.size()));
        // Commit runs only after the write succeeded; an exception from either step skips it and
        // goes to the message below.
        save.Commit();
        return true;
    }
    catch (const CException& e)
    {
        reason = e.GetErrorMessage();
    }
    catch (const std::exception& e)
    {
        reason = e.what();
    }
    // Both kinds of failure end in the same message with the reason filled in, and the caller gets
    // false.
    CString message;
    message.Format(IDS_CANNOT_SAVE_REASON, CString(reason.c_str()));
    AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

/*
 * Builds a plain-text export of members, giving for each one its concrete and steel codes, edge
 * values, cross-section geometry, buckling lengths and selected section forces, and writes it as
 * CRLF-separated CP1252 text. Each entry of m_rows describes one member. Check validates the
 * project and phase texts, member indices, text cells and sections before BuildFileText walks the
 * rows. For every row, BuildSectionForces refills m_listForces from either a load case or a group
 * result: first order when m_nTheory is 0, the other result set when it is 1. AddSectionForce
 * filters out near-zero and duplicate records. WriteExportFile drives the whole export: it checks,
 * reports problems, asks for a path and calls WriteFile.
 */
#include "generator/PelvarExport.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "platform/core/Codepage.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

#include <cmath>
#include <numbers>

namespace
{
// Forces at or below this magnitude count as zero; forces closer than this
// count as equal.
constexpr double kForceZero = 1.1920928955078125e-07; // 2^-23
// Angles are matched against 0 and pi with this tolerance; any other angle counts as rotated.
constexpr double kAngleEps = 2.220446049250313e-16;   // double epsilon

bool Significant(double v)
{
    // The comparison is strict, so a value of exactly 2^-23 still counts as zero.
    return std::fabs(v) > kForceZero;
}

CString Position(double x, const char* suffix)
{
    // The %06.3f format pads to six characters, so x = 1.5 gives "x = 01.500 m" and -1.5 gives "x
    // = -1.500 m"; the suffix, such as " (max M)", follows.
    CString text(FormatCLocaleExact("x = %06.3f m", x).c_str());
    text += suffix;
    return text;
}

CPelvarExport::SFORCE Force(const CString& pos, double m, double q, double n)
{
    CPelvarExport::SFORCE f;
    f.strPos = pos;
    f.dM = m;
    f.dQ = q;
    f.dN = n;
    return f;
}

// The records of one load-case member (first or linearised second order).
template <class Member>
void LoadCaseRecords(CPelvarExport& exp, const Member* member, bool allPoints)
{
    // A null member gives no records at all.
    if (member == nullptr)
        return;
    // In all-points mode every sample is passed on in list order without any significance test;
    // AddSectionForce does the filtering.
    if (allPoints)
    {
        POSITION pos = member->GetHeadPosition();
        while (pos != nullptr)
        {
            const auto* s = member->GetNextSample(pos);
            if (s != nullptr)
                exp.AddSectionForce(Force(Position(s->GetX(), ""), s->GetM(), s->GetQ(), s->GetN()));
        }
        return;
    }
    // Looks up the sample stored at extreme position k; either step may yield null, and the
    // callers test for that.
    auto at = [member](int k) { return member->GetSampleAt(member->GetExtremePosition(k)); };
    struct Extreme
    {
        int k;
        bool moment; // tested on M, else on N
        const char* suffix;
    };
    // Fixes the record order as max M, min M, max N, min N. The moment extremes are kept only if
    // their M is significant, the normal-force extremes only if their N is.
    static constexpr Extreme extremes[] = {{TK_MAX_M, true, " (max M)"},
                                           {TK_MIN_M, true, " (min M)"},
                                           {TK_MAX_N, false, " (max N)"},
                                           {TK_MIN_N, false, " (min N)"}};
    for (const Extreme& e : extremes)
    {
        const auto* s = at(e.k);
        if (s != nullptr && Significant(e.moment ? s->GetM() : s->GetN()))
            exp.AddSectionForce(Force(Position(s->GetX(), e.suffix), s->GetM(), s->GetQ(), s->GetN()));
    }
    const auto* a = at(TK_MAX_Q);
    const auto* b = at(TK_MIN_Q);
    if (a == nullptr || b == nullptr)
        return;
    // Only one shear record is emitted, from whichever side has the larger magnitude, and ties go
    // to min Q. For example, max Q = 3 and min Q = -5 give the min Q record.
    if (Significant(a->GetQ()) || Significant(b->GetQ()))
    {
        if (std::fabs(a->GetQ()) > std::fabs(b->GetQ()))
            exp.AddSectionForce(Force(Position(a->GetX(), " (max Q)"), a->GetM(), a->GetQ(), a->GetN()));
        else
            exp.AddSectionForce(Force(Position(b->GetX(), " (min Q)"), b->GetM(), b->GetQ(), b->GetN()));
    }
}

// Rows 1 to 4 select max M, min M, max N and min N. The governing extreme fills its own slot and
// the other two slots take the envelope's companion values at that extreme. Any other row adds
// nothing.
template <class Sample>
void EnvelopeRow(CPelvarExport& exp, const Sample* s, int row)
{
    const double x = s->GetX();
    switch (row)
    {
    case 1:
        if (Significant(s->GetMaxM()))
            exp.AddSectionForce(Force(Position(x, " (max M)"), s->GetMaxM(), s->GetQAtMaxM(), s->GetNAtMaxM()));
        break;
    case 2:
        if (Significant(s->GetMinM()))
            exp.AddSectionForce(Force(Position(x, " (min M)"), s->GetMinM(), s->GetQAtMinM(), s->GetNAtMinM()));
        break;
    case 3:
        if (Significant(s->GetMaxN()))
            exp.AddSectionForce(Force(Position(x, " (max N)"), s->GetMAtMaxN(), s->GetQAtMaxN(), s->GetMaxN()));
        break;
    case 4:
        if (Significant(s->GetMinN()))
            exp.AddSectionForce(Force(Position(x, " (min N)"), s->GetMAtMinN(), s->GetQAtMinN(), s->GetMinN()));
        break;
    default:
        break;
    }
}

template <class Sample>
void MaxQRecord(CPelvarExport& exp, const Sample* s)
{
    // No significance test is made here; the caller decides whether a shear record is due.
    exp.AddSectionForce(Force(Position(s->GetX(), " (max Q)"), s->GetMAtMaxQ(), s->GetMaxQ(), s->GetNAtMaxQ()));
}

template <class Sample>
void MinQRecord(CPelvarExport& exp, const Sample* s)
{
    exp.AddSectionForce(Force(Position(s->GetX(), " (min Q)"), s->GetMAtMinQ(), s->GetMinQ(), s->GetNAtMinQ()));
}

// The records of one member envelope (first or second order).
template <class Member>
void EnvelopeRecords(CPelvarExport& exp, const Member* member, bool allPoints)
{
    if (member == nullptr)
        return;
    if (allPoints)
    {
        POSITION pos = member->GetHeadPosition();
        while (pos != nullptr)
        {
            const auto* s = member->GetNextSample(pos);
            if (s == nullptr)
                continue;
            // Each sample contributes up to four extreme records, then at most one shear record.
            for (int row = 1; row <= 4; ++row)
                EnvelopeRow(exp, s, row);
            const double maxQ = std::fabs(s->GetMaxQ());
            const double minQ = std::fabs(s->GetMinQ());
            // Both magnitudes come from the same sample. With maxQ = 2 and minQ = 2 + 1e-9,
            // neither difference exceeds the bound, so no shear record is added.
            if (maxQ > kForceZero || minQ > kForceZero)
            {
                // Magnitudes equal within the bound: neither side governs,
                // no shear record.
                if (maxQ - minQ > kForceZero)
                    MaxQRecord(exp, s);
                else if (minQ - maxQ > kForceZero)
                    MinQRecord(exp, s);
            }
        }
        return;
    }
    auto at = [member](int k) { return member->GetSampleAt(member->GetExtremePosition(k)); };
    // Pairs each extreme position with the EnvelopeRow row of the same extreme, so the sample
    // found at max-M position reports its max M.
    static constexpr int order[][2] = {{TK_MAX_M, 1}, {TK_MIN_M, 2}, {TK_MAX_N, 3}, {TK_MIN_N, 4}};
    for (const auto& o : order)
    {
        const auto* s = at(o[0]);
        if (s != nullptr)
            EnvelopeRow(exp, s, o[1]);
    }
    const auto* a = at(TK_MAX_Q);
    const auto* b = at(TK_MIN_Q);
    if (a == nullptr || b == nullptr)
        return;
    // Unlike all-points mode, an exact tie of magnitudes here yields the min Q record rather than
    // none.
    if (Significant(a->GetMaxQ()) || Significant(b->GetMinQ()))
    {
        if (std::fabs(a->GetMaxQ()) > std::fabs(b->GetMinQ()))
            MaxQRecord(exp, a);
        else
            MinQRecord(exp, b);
    }
}

bool IsAngle(double a, double target)
{
    // Near pi, adjacent doubles are about 4.4e-16 apart, so this bound is met only by exactly
    // std::numbers::pi.
    return std::fabs(a - target) < kAngleEps;
}

std::string Pair(double a, double b)
{
    // %g gives up to six significant digits and drops trailing zeros, e.g. 0.30 gives "0.3" and
    // 12.0 gives "12".
    return CPelvarExport::ShortForm(a) + " " + CPelvarExport::ShortForm(b);
}

// The cell texts written into the file as text (not as a number).
constexpr int kTextColumns[] = {PELVAR_COL_NAME, PELVAR_COL_SAFETY};

const char* ColumnTitle(int column)
{
    // Indexed by column constant; an index out of range yields an empty title.
    static const char* const titles[PELVAR_COLUMN_COUNT] = {"Name", "Beton", "Stahl", "R_u", "R_o", "Bew",
                                                            "FlTW", "Querschnitt", "Lky", "Lkz",
                                                            "Schnittkräfte", "Sicherheit"};
    return column >= 0 && column < PELVAR_COLUMN_COUNT ? titles[column] : "";
}
} // namespace

// --- the rules ----------------------------------------------------------------

CString CPelvarExport::CommaToPoint(const CString& text)
{
    // Every comma becomes a point, so "0,35" turns into "0.35".
    std::string s = text.ToStdString();
    for (char& c : s)
        if (c == ',')
            c = '.';
    return CString(s.c_str());
}

double CPelvarExport::ReadNumber(const CString& text)
{
    const std::string s = CommaToPoint(text).ToStdString();
    // Accepts a decimal comma as well as a point, because the text goes through CommaToPoint
    // first.
    return StringToDouble(s.c_str());
}

std::string CPelvarExport::ShortForm(double value)
{
    return FormatCLocaleExact("%g", value);
}

CString CPelvarExport::GradeCode(const CString& grade, int standard)
{
    // A grade's code is its one-based position in its list: "C30/37" gives "5" and "BSt500" gives
    // "3". Shorter lists are padded with null entries, which end the inner loop. The first match
    // wins, and an unknown grade gives "0".
    static const char* const series[][9] = {
        {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"},
        {"B160", "B225", "B300", "B400", "B500", "B600"},
        {"B20", "B25", "B30", "B40", "B50", "B60"},
        {"B10", "B15", "B25", "B35", "B45", "B55"},
        {"BSt220", "BSt420", "BSt500", "BSt550", "BSt600"}};
    const std::string g = grade.ToStdString();
    // "B25" belongs to two series: the DIN 1045 list places it third.
    if (g == "B25")
        return standard == PELVAR_STD_DIN1045 ? "3" : "2";
    for (const auto& list : series)
        for (int i = 0; i < 9 && list[i] != nullptr; ++i)
            if (g == list[i])
                return CString(std::to_string(i + 1).c_str());
    return "0";
}

CString CPelvarExport::DefaultSafety(int standard)
{
    // Returned with a leading space. EC2 and both ÖNORM standards give 1.4, DIN 1045 gives 1.75
    // and any other value gives 1.7.
    switch (standard)
    {
    case PELVAR_STD_EC2:
    case PELVAR_STD_OENB4700:
    case PELVAR_STD_OENB4703:
        return " 1.4";
    case PELVAR_STD_DIN1045:
        return " 1.75";
    default:
        return " 1.7";
    }
}

std::string CPelvarExport::ForceLine(const SFORCE& force, int unit, const CString& safety)
{
    const bool mn = unit == PELVAR_UNIT_MN;
    // In the MN unit values are scaled by 0.001 and printed with four decimals, so 250 becomes
    // 0.2500; otherwise they are printed unscaled with two decimals.
    const double f = mn ? 0.001 : 1.0;
    // A force that is zero is written "0.00" whatever the sign of the zero
    // the results carry (an end force of nothing, negated, is -0); a tiny
    // negative value keeps its "-0.00".
    const auto value = [f](double v) { return v * f + 0.0; };
    // The output order is M, N, Q, unlike the field order M, Q, N, followed by a constant 0 and
    // the safety text. For example, M = 12.5, N = -3, Q = 4 with safety "1,4" gives " 12.50 -3.00
    // 4.00 0 1.4".
    return FormatCLocaleExact(mn ? " %.4f %.4f %.4f" : " %.2f %.2f %.2f", value(force.dM), value(force.dN),
                         value(force.dQ)) +
           " 0 " + CommaToPoint(safety).ToStdString();
}

void CPelvarExport::WriteISection(std::vector<std::string>& lines, const IQCrossSection& cs)
{
    const double b = cs.GetB(), h = cs.GetH(), tw = cs.GetTw(), tf = cs.GetTf();
    // Header line followed by six pairs, each pairing b or tw with a level rising from 0 to h.
    // With b=0.2, h=0.4, tw=0.01, tf=0.02 the pairs are 0.2 0, 0.2 0.02, 0.01 0.02, 0.01 0.38, 0.2
    // 0.38 and 0.2 0.4.
    lines.push_back("4 6 ");
    lines.push_back(Pair(b, 0.0));
    lines.push_back(Pair(b, tf));
    lines.push_back(Pair(tw, tf));
    lines.push_back(Pair(tw, h - tf));
    lines.push_back(Pair(b, h - tf));
    lines.push_back(Pair(b, h));
}

SPelvarProblem::Kind CPelvarExport::SectionLines(const IQCrossSection& cs, std::vector<std::string>& lines)
{
    // Every problem return happens before anything is pushed, so on a problem the vector is left
    // empty.
    lines.clear();
    const double a = cs.GetAngle();
    const bool zero = std::fabs(a) < kAngleEps;
    const bool pi = IsAngle(a, std::numbers::pi);
    switch (cs.GetKind())
    {
    case CS_KIND_RV:
        // An unrotated or half-turned rectangle is written as B then H; any other angle swaps them
        // to H then B.
        if (zero || pi)
            lines.push_back("1 " + Pair(cs.GetB(), cs.GetH()) + " 0 0");
        else
            lines.push_back("1 " + Pair(cs.GetH(), cs.GetB()) + " 0 0");
        return SPelvarProblem::none;
    case CS_KIND_KV:
        lines.push_back("3 " + ShortForm(cs.GetH()) + " 0 0 0");
        return SPelvarProblem::none;
    case CS_KIND_T:
        // At angle 0 the web pair comes first; at pi the flange pair comes first. Other angles are
        // refused.
        if (zero)
            lines.push_back("2 " + Pair(cs.GetTw(), cs.GetHRed()) + " " + Pair(cs.GetB(), cs.GetTf()));
        else if (pi)
            lines.push_back("2 " + Pair(cs.GetB(), cs.GetTf()) + " " + Pair(cs.GetTw(), cs.GetHRed()));
        else
            return SPelvarProblem::sectionAngle;
        return SPelvarProblem::none;
    case CS_KIND_I:
        if (!zero && !pi)
            return SPelvarProblem::sectionAngle;
        WriteISection(lines, cs);
        return SPelvarProblem::none;
    default:
    {
        // The rectangle of the same area and second moment of area.
        const double area = cs.GetA(), iy = cs.GetIy();
        // Written as negated comparisons so that NaN values are rejected as well.
        if (!(area > 0.0) || !(iy > 0.0) || !std::isfinite(area) || !std::isfinite(iy))
            return SPelvarProblem::sectionDegenerate;
        // Since Iy = b·h³/12 and A = b·h, h = sqrt(12·Iy/A). For example, A = 0.08 and Iy =
        // 0.0010667 give h = sqrt(0.16) = 0.4 and b = 0.2.
        const double h = std::sqrt(12.0 * iy / area);
        const double b = area / h;
        // Uses the same two-pair layout as the I-section lines, here with the pairs (b, 0) and (b,
        // h).
        lines.push_back(FormatCLocaleExact("4 2 %.5f 0 %.5f %.5f", b, b, h));
        return SPelvarProblem::none;
    }
    }
}

// --- section-force records --------------------------------------------------------

void CPelvarExport::AddSectionForce(SFORCE force)
{
    // A record whose three forces are all at or below the bound is dropped.
    if (!Significant(force.dM) && !Significant(force.dQ) && !Significant(force.dN))
        return;
    POSITION pos = m_listForces.GetHeadPosition();
    while (pos != nullptr)
    {
        const SFORCE& f = m_listForces.GetNext(pos);
        // A record matching an earlier one within the bound in all three forces is dropped, even
        // if its position differs; the first one is kept.
        if (std::fabs(f.dM - force.dM) < kForceZero && std::fabs(f.dQ - force.dQ) < kForceZero &&
            std::fabs(f.dN - force.dN) < kForceZero)
            return;
    }
    m_listForces.AddTail(force);
}

void CPelvarExport::AddLoadCaseForces(int member, bool allPoints)
{
    // Records are taken only from results whose status is 0; otherwise the row gets none.
    if (m_nTheory == 0)
    {
        const IQLoadCaseR1* r = m_pLoadCase->GetR1(1.0);
        if (r != nullptr && r->GetStatus() == 0)
            LoadCaseRecords(*this, r->GetMemberR1(member), allPoints);
    }
    else
    {
        const IQLoadCaseR2lin* r = m_pLoadCase->GetR2lin(1.0);
        if (r != nullptr && r->GetStatus() == 0)
            LoadCaseRecords(*this, r->GetMemberR2(member), allPoints);
    }
}

void CPelvarExport::AddGroupForces(int member, bool allPoints)
{
    if (m_nTheory == 0)
    {
        // If both group pointers are set, first order takes the load-case group and second order
        // takes the other group. BuildSectionForces calls this only when at least one pointer is
        // set.
        const IQSPGroupR1* r = m_pLCGroup != nullptr ? m_pLCGroup->GetR1() : m_pSPGroup->GetR1();
        if (r != nullptr && r->GetStatus() == 0)
            EnvelopeRecords(*this, r->GetSPMemberR1(member), allPoints);
    }
    else
    {
        const IQSPGroupR2* r = m_pSPGroup != nullptr ? m_pSPGroup->GetR2() : m_pLCGroup->GetR2();
        if (r != nullptr && r->GetStatus() == 0)
            EnvelopeRecords(*this, r->GetSPMemberR2(member), allPoints);
    }
}

void CPelvarExport::BuildSectionForces(int row)
{
    // Cleared first so that a row without records does not inherit the previous row's forces.
    m_listForces.RemoveAll();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const SPelvarRow& r = m_rows[static_cast<size_t>(row)];
    const std::string mode = r.cells[PELVAR_COL_FORCES].ToStdString();
    // The forces cell selects the mode; any text other than the two mode values gives no records.
    const bool allPoints = mode == PELVAR_ALL_POINTS;
    if (!allPoints && mode != PELVAR_EXTREMES)
        return;
    // A theory other than 0 or 1 yields no records.
    if (m_nTheory != 0 && m_nTheory != 1)
        return;
    try
    {
        // Results that lack the member (made for another structure state)
        // give it no records.
        if (m_pLoadCase != nullptr)
            AddLoadCaseForces(r.nMember, allPoints);
        else if (m_pLCGroup != nullptr || m_pSPGroup != nullptr)
            AddGroupForces(r.nMember, allPoints);
    }
    catch (const CInvalidArgException&)
    {
        // An invalid-argument exception part way through discards any records already gathered for
        // this row.
        m_listForces.RemoveAll();
    }
}

// --- checking and writing ---------------------------------------------------------

CString CPelvarExport::MemberName(int row) const
{
    // Prefers the structure member's own name and falls back to the row's name cell when the index
    // is out of range.
    const SPelvarRow& r = m_rows[static_cast<size_t>(row)];
    if (m_pSystem != nullptr && r.nMember >= 0 && r.nMember < static_cast<int>(m_pSystem->GetMemberCount()))
        return m_pSystem->GetMemberAt(r.nMember)->GetName();
    return r.cells[PELVAR_COL_NAME];
}

SPelvarProblem CPelvarExport::Check() const
{
    SPelvarProblem p;
    // Only the first failing check of these four is reported.
    if (m_strProject.IsEmpty())
        p.kind = SPelvarProblem::noProject;
    else if (m_strPhase.IsEmpty())
        p.kind = SPelvarProblem::noPhase;
    else if (!FitsCp1252(m_strProject.ToStdString()))
        p.kind = SPelvarProblem::projectNotCp1252;
    else if (!FitsCp1252(m_strPhase.ToStdString()))
        p.kind = SPelvarProblem::phaseNotCp1252;
    if (p.kind != SPelvarProblem::none)
        return p;
    const int memberCount = m_pSystem != nullptr ? static_cast<int>(m_pSystem->GetMemberCount()) : 0;
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
    {
        const SPelvarRow& r = m_rows[static_cast<size_t>(i)];
        // Set before each test so that any problem returned names its row.
        p.row = i;
        if (r.nMember < 0 || r.nMember >= memberCount)
        {
            p.kind = SPelvarProblem::badMember;
            p.memberName = r.cells[PELVAR_COL_NAME];
            return p;
        }
        p.memberName = MemberName(i);
        for (int column : kTextColumns)
            if (!FitsCp1252(r.cells[static_cast<size_t>(column)].ToStdString()))
            {
                p.kind = SPelvarProblem::cellNotCp1252;
                p.column = column;
                return p;
            }
        // The index was range-checked just above.
        const CMember* member = m_pSystem->GetMemberAt(r.nMember);
        const IQCrossSection* cs = member->GetStartCrossSection();
        if (cs == nullptr)
        {
            p.kind = SPelvarProblem::sectionDegenerate;
            return p;
        }
        // SectionLines is run here only for its verdict; the lines it produces are discarded.
        p.kind = SectionLines(*cs, lines);
        if (p.kind != SPelvarProblem::none)
            return p;
    }
    // Returns a fresh result, so row and member name are not carried over when no problem is
    // found.
    return SPelvarProblem{};
}

std::string CPelvarExport::BuildFileText()
{
    std::string text;
    bool first = true;
    // Lines are joined by CRLF with none after the last. Each is converted from UTF-8 to CP1252,
    // and Check has already tested the project, phase, name and safety texts for that encoding.
    auto line = [&text, &first](const std::string& utf8) {
        if (!first)
            text += "\r\n";
        first = false;
        text += Utf8ToCp1252(utf8);
    };
    line("*** Projekt");
    line(m_strProject.ToStdString());
    line(m_strPhase.ToStdString());
    line("*** Norm, Krafteinheit");
    // Standard and unit are written one-based.
    line(std::to_string(m_nStandard + 1) + " " + std::to_string(m_nUnit + 1));
    std::vector<std::string> section;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
    {
        const SPelvarRow& r = m_rows[static_cast<size_t>(i)];
        auto cell = [&r](int column) { return r.cells[static_cast<size_t>(column)]; };
        line("*** Bauteil");
        // An empty name cell is replaced by the member index.
        if (cell(PELVAR_COL_NAME).IsEmpty())
            line("StabNr " + std::to_string(r.nMember));
        else
            line(cell(PELVAR_COL_NAME).ToStdString());
        line("*** Beton, Stahl, R_u, R_o, sym.Bew., FlTW");
        // Edge values go through ReadNumber and ShortForm. The flags are 1 only for exactly "sym"
        // and "Ja".
        line(GetGradeCode(cell(PELVAR_COL_CONCRETE)).ToStdString() + " " +
             GetGradeCode(cell(PELVAR_COL_STEEL)).ToStdString() + " " +
             ShortForm(ReadNumber(cell(PELVAR_COL_EDGE_BOTTOM))) + " " +
             ShortForm(ReadNumber(cell(PELVAR_COL_EDGE_TOP))) + " " +
             (cell(PELVAR_COL_SYMMETRIC).ToStdString() == "sym" ? "1" : "0") + " " +
             (cell(PELVAR_COL_FLANGE).ToStdString() == "Ja" ? "1" : "0"));
        line("*** Querschnitt");
        // Relies on Check having found a start section for this member; the returned kind is
        // ignored.
        SectionLines(*m_pSystem->GetMemberAt(r.nMember)->GetStartCrossSection(), section);
        for (const std::string& s : section)
            line(s);
        line("*** Knicklaengen: Lky, Lkz");
        line(ShortForm(ReadNumber(cell(PELVAR_COL_LKY))) + " " + ShortForm(ReadNumber(cell(PELVAR_COL_LKZ))));
        // Rebuilds m_listForces for each row, so after the loop the list holds only the last row's
        // records.
        BuildSectionForces(i);
        POSITION pos = m_listForces.GetHeadPosition();
        while (pos != nullptr)
        {
            const SFORCE& force = m_listForces.GetNext(pos);
            line("*** Position");
            line(force.strPos.ToStdString());
            line("*** Schnittkraefte: M,N,Q,T, Sicherheit");
            line(ForceLine(force, m_nUnit, cell(PELVAR_COL_SAFETY)));
        }
        line("*** Endekriterium Bauteil");
    }
    return text;
}

SPelvarProblem CPelvarExport::WriteFile(const char* path)
{
    // Nothing is built or written unless Check passes.
    SPelvarProblem p = Check();
    if (p.kind != SPelvarProblem::none)
        return p;
    const std::string text = BuildFileText();
    try
    {
        // The text is written and then committed; any CException becomes ioError carrying its
        // message.
        CSafeSave save(path);
        save.GetFile().Write(text.data(), static_cast<UINT>(text.size()));
        save.Commit();
    }
    catch (const CException& e)
    {
        p.kind = SPelvarProblem::ioError;
        p.reason = CString(e.GetErrorMessage().c_str());
    }
    return p;
}

CString CPelvarExport::ProblemMessage(const SPelvarProblem& p)
{
    CString text;
    switch (p.kind)
    {
    case SPelvarProblem::noProject:
        text.LoadString(IDS_PELVAR_NO_PROJECT);
        break;
    case SPelvarProblem::noPhase:
        text.LoadString(IDS_PELVAR_NO_PHASE);
        break;
    case SPelvarProblem::sectionAngle:
        text.Format(IDS_PELVAR_SECTION_ANGLE, p.memberName);
        break;
    case SPelvarProblem::sectionDegenerate:
    // A bad member index is reported with the same message as a degenerate section.
    case SPelvarProblem::badMember:
        text.Format(IDS_PELVAR_SECTION_DEGENERATE, p.memberName);
        break;
    case SPelvarProblem::projectNotCp1252:
        text.Format(IDS_PELVAR_NOT_CP1252, "Projekt");
        break;
    case SPelvarProblem::phaseNotCp1252:
        text.Format(IDS_PELVAR_NOT_CP1252, "Bauabschnitt");
        break;
    case SPelvarProblem::cellNotCp1252:
        // Names both the column title and the member, e.g. "Name (Stab X1)".
        text.Format(IDS_PELVAR_NOT_CP1252,
                    CString::Formatted("%s (Stab %s)", ColumnTitle(p.column), p.memberName.GetString()));
        break;
    case SPelvarProblem::ioError:
        text.Format(IDS_PELVAR_WRITE_FAILED, p.reason);
        break;
    // No problem yields an empty message.
    case SPelvarProblem::none:
        break;
    }
    return text;
}

CPelvarExport::WriteResult CPelvarExport::WriteExportFile()
{
    SPelvarProblem p;
    // An empty project or phase maps to its own return value; every other problem maps to refused.
    if (m_strProject.IsEmpty())
        p.kind = SPelvarProblem::noProject;
    else if (m_strPhase.IsEmpty())
        p.kind = SPelvarProblem::noPhase;
    if (p.kind == SPelvarProblem::none)
        p = Check();
    if (p.kind != SPelvarProblem::none)
    {
        AfxMessageBox(ProblemMessage(p).GetString(), MB_OK | MB_ICONERROR);
        if (p.kind == SPelvarProblem::noProject)
            return noProject;
        if (p.kind == SPelvarProblem::noPhase)
            return noPhase;
        return refused;
    }
    CFileRequest request;
    request.filter = LoadResString(IDS_PELVAR_FILTER, "Textfile (*.txt)|*.txt||");
    request.defaultExt = "txt";
    request.initialPath = m_strFileName;
    CString path;
    // If the user cancels the dialog, nothing is written.
    if (!GetUiServices().GetSaveFileName(request, path))
        return cancelled;
    p = WriteFile(path.GetString());
    if (p.kind == SPelvarProblem::none)
        return written;
    AfxMessageBox(ProblemMessage(p).GetString(), MB_OK | MB_ICONERROR);
    // A write failure gives failed; any other problem WriteFile reports gives refused.
    return p.kind == SPelvarProblem::ioError ? failed : refused;
}

// The short first-order protocols: one table row per sample point and one per
// buckling check, for a load case and for a group (rows "oben" and "unten"
// where the two governing results differ).

#include "design/oenb4700/OENB4200Protocol.h"

#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"

#include <cmath>

using namespace oenb4200protocol;

namespace
{
// Writes the short first-order protocols as RTF text. WriteShortLoadCaseBody and
// WriteShortGroupBody follow a fixed order: member title, deflection remark, material data, then
// buckling lengths when a buckling factor is positive. The section table comes next unless
// buckling governs, and the buckling checks last. The section and buckling writers share m_flags.
// Their rows record which notes they need, and WriteShortNotes prints them after each table, so
// each table clears the flags before its rows. The group variants take a top and a bottom result
// and write one row when OneRow finds the two interchangeable, otherwise rows labelled "oben" and
// "unten".
constexpr std::initializer_list<int> kSectionHeaderGrid = {284, 1417, 2835, 4110, 5103, 6237, 7371, 8788};
constexpr std::initializer_list<int> kSectionMessageGrid = {284, 992, 2268, 3543, 5103, 6378, 7938, 8788};
constexpr std::initializer_list<int> kSectionRowGrid = {284, 992, 2268, 3543, 5244, 6378, 7938, 8788};
constexpr std::initializer_list<int> kBucklingRowGrid = {426, 1701, 3118, 5244, 6378, 7938, 8788};
constexpr std::initializer_list<int> kGroupHeaderGrid = {567, 1704, 3260, 4544, 5396, 6390, 7384, 8804};
constexpr std::initializer_list<int> kGroupRowGrid = {567, 1278, 2556, 3834, 5538, 6532, 7952, 8804};
constexpr std::initializer_list<int> kGroupBucklingGridY = {427, 1701, 3118, 5244, 6378, 7938, 8788};
// The group grids for the y and z buckling rows differ only in their first two positions.
constexpr std::initializer_list<int> kGroupBucklingGridZ = {284, 1700, 3118, 5244, 6378, 7938, 8788};

// Two values count as equal when they differ by less than kOenTolerance.
bool Same(double a, double b)
{
    return std::fabs(a - b) < kOenTolerance;
}

// Only moment and axial force are tested; the shear q is not, so a result that passes here may
// still carry shear.
bool NoMomentNoForce(const SOenTableValues& v)
{
    return std::fabs(v.m) < kOenTolerance && std::fabs(v.n) < kOenTolerance;
}

// One row or block serves both results when their forces are equal or
// either has neither moment nor axial force.
bool OneRow(const SOenTableValues& t, const SOenTableValues& b)
{
    return (Same(t.m, b.m) && Same(t.n, b.n) && Same(t.q, b.q)) || NoMomentNoForce(t) || NoMomentNoForce(b);
}

// A null buckling result is treated the same as one whose bending check was not performed.
bool Designed(const IQOENB4200Buckle* b)
{
    return b && b->GetStateMN() != kOenBendNotPerformed;
}

// Only these two bending states count as a failure. A failed row prints its forces and the reason
// in place of the design cells.
bool Failed(int stateMN)
{
    return stateMN == kOenBendNoEquilibrium || stateMN == kOenBendMaximumExceeded;
}

// Switches the colour and then returns to the table style, so a coloured cell must be followed by
// Black to end it.
void Red(CString& text)
{
    text += RtfRed;
    text += kTable;
}

void Black(CString& text)
{
    text += RtfBlack;
    text += kTable;
}

void DeflectionRemark(CString& text)
{
    text += kHeading;
    text += "Anmerkung:  Berechnung der Durchbiegung erfolgt im Zustand ";
    text += kTableBold;
    text += "I";
    text += kTable;
}

// The single slenderness line of a short check.
void SlendernessLine(CString& text, bool yExceeds, bool zExceeds)
{
    text += RtfRed;
    AppendSlendernessText(text, yExceeds, zExceeds);
    text += RtfBlack;
    text += RtfPar;
}

// The z heading is forced to black, while the y heading keeps the current colour. Ending on kTable
// lets the caller continue in the table style.
void CheckHeading(CString& text, bool aboutZ)
{
    text += kHeading;
    if (aboutZ)
        text += RtfBlack;
    text += aboutZ ? "Nachweis um die z-Achse" : "Nachweis um die y-Achse";
    text += kText;
    text += " / Nachweis am Stab";
    text += RtfPar;
    text += kTable;
}

void LabelCell(CString& text, const char* label, bool black)
{
    text += kLabel;
    if (black)
        text += RtfBlack;
    text += label;
    text += kTable;
}

// A null result yields value-initialized values, so OneRow and ZAxisGoverns can still be called
// when an axis has no result.
SOenTableValues ValuesOf(const IQOENB4200Buckle* b)
{
    return b ? TableValues(*b) : SOenTableValues{};
}
} // namespace

// --- pieces of the load-case protocol ----------------------------------------------------------

void COENB4200Utility::WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input,
                                              const IQOENB4200MR1* result)
{
    // A missing result passes a centroid distance of 0.0 to the free function of the same name.
    oenb4200protocol::WriteShortMaterialData(text, member, input, result ? result->GetCentroidDist() : 0.0);
}

void COENB4200Utility::WriteShortBucklingLengths(CString& text, const IQOENB4200MProp* input, IQOENB4200MR1* result,
                                                 IQMember* member)
{
    // Missing input gives factors of 0.0. An axis counts as designed only when the result exists
    // and that axis's bending check was performed.
    oenb4200protocol::WriteShortBucklingLengths(text, member, input ? input->GetBucklingFactorY() : 0.0,
                                                input ? input->GetBucklingFactorZ() : 0.0,
                                                result && Designed(result->GetBuckleY()),
                                                result && Designed(result->GetBuckleZ()), "%8.2f");
}

void COENB4200Utility::WriteShortSectionDesign(CString& text, IQOENB4200MR1* result, IQMember* member)
{
    WriteShortSectionHeader(text, member, kSectionHeaderGrid);
    WriteShortSectionRows(text, result, member);
}

void COENB4200Utility::WriteShortSectionRows(CString& text, IQOENB4200MR1* result, IQMember* member)
{
    // Resets the whole flag set before the rows record their notes, unlike the buckling writers,
    // which call only ClearNotes.
    m_flags = SOenNoteFlags{};
    // A null result writes no rows but still ends the table and calls WriteShortNotes.
    for (int i = 0; result && i < result->GetSampleCount(); ++i)
    {
        const IQOENB4200SampleR1* s = result->GetSample(i);
        if (!s)
            continue;
        text += RtfPar;
        // Every row opens with the message grid. A failed sample writes into it directly, while
        // WriteShortSampleRow appends its own row grid first.
        RtfAppendParagraph(text, kSectionMessageGrid);
        if (Failed(s->GetStateMN()))
            WriteShortFailedRow(text, TableValues(*s), true);
        else
            WriteShortSampleRow(text, result, member, i);
    }
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200Utility::WriteShortSampleRow(CString& text, IQOENB4200MR1* result, IQMember* member, int i)
{
    const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr;
    if (!s)
        return;
    RtfAppendParagraph(text, kSectionRowGrid);
    // The trailing label differs from the group row's label only in its leading spaces.
    WriteShortSampleCells(text, TableValues(*s), SectionKind(member), m_flags, "    V");
}

void COENB4200Utility::WriteShortBuckling(CString& text, IQOENB4200MR1* result, IQMember* member,
                                          const IQOENB4200MProp* input)
{
    // Buckling is written only when at least one factor is positive; a missing input writes
    // nothing.
    if (input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0))
        WriteShortBucklingChecks(text, result, member, input);
}

void COENB4200Utility::WriteShortBucklingChecks(CString& text, IQOENB4200MR1* result, IQMember* member,
                                                const IQOENB4200MProp* input)
{
    // Only the notes are cleared here. The remaining flags stay as the section table left them.
    m_flags.ClearNotes();
    if (!result || !input)
        return;
    const double factorY = input->GetBucklingFactorY();
    const double factorZ = input->GetBucklingFactorZ();
    const bool yExceeds = Slenderness(member, factorY, false) > kSlendernessLimit;
    const bool zExceeds = Slenderness(member, factorZ, true) > kSlendernessLimit;
    const IQOENB4200BuckleR1* y = result->GetBuckleY();
    const IQOENB4200BuckleR1* z = result->GetBuckleZ();
    // When either axis is too slender and at least one axis has a design, only the slenderness
    // line is written. It returns before WriteShortNotes, so no tables or notes follow.
    if ((yExceeds || zExceeds) && (Designed(y) || Designed(z)))
    {
        SlendernessLine(text, yExceeds, zExceeds);
        return;
    }
    // Section kind 2 gets no z-axis check below.
    const int kind = SectionKind(member);

    // The heading and the table of one axis; true when its row was written.
    auto axis = [&](const IQOENB4200BuckleR1* b, bool aboutZ)
    {
        CheckHeading(text, aboutZ);
        // An axis without a design gets the "not needed" note in place of a header and row.
        if (!Designed(b))
        {
            text += kTable;
            text += kNoBucklingNeeded;
            return false;
        }
        if (aboutZ)
            WriteShortBucklingHeaderZ(text, member);
        else
            WriteShortBucklingHeaderY(text, member);
        text += RtfPar;
        const SOenTableValues v = TableValues(*b);
        // A failed check prints its failure cells in place of the row and returns false, so no "z
        // governs" line follows it.
        if (Failed(v.stateMN))
        {
            RtfAppendParagraph(text, kBucklingRowGrid);
            text += kTable;
            WriteShortFailedBucklingCells(text, v, aboutZ);
            return false;
        }
        if (aboutZ)
            oenb4200protocol::WriteShortBucklingRowZ(text, v, member, m_flags, kBucklingRowGrid);
        else
            oenb4200protocol::WriteShortBucklingRowY(text, v, member, m_flags, kBucklingRowGrid);
        return true;
    };

    // An axis is written only when its factor is positive; a zero factor leaves out even its
    // heading.
    if (factorY > 0.0)
    {
        axis(y, false);
        text += RtfPar;
    }

    if (factorZ > 0.0 && kind != 2)
    {
        text += RtfPar;
        // The governing note needs a written z row. A missing y result is compared as empty
        // values.
        if (axis(z, true) && ZAxisGoverns(ValuesOf(y), TableValues(*z)))
        {
            text += RtfPar;
            text += RtfRed;
            text += "Nachweis um z-Achse ist maßgebend!";
            text += RtfBlack;
        }
        // About z the table of a design ends its paragraph; the note that
        // none was needed does not.
        if (Designed(z))
            text += RtfPar;
    }
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200Utility::WriteShortLoadCaseBody(const CString& name, CString& text, IQMember* member,
                                              IQOENB4200MR1* result, const IQOENB4200MProp* input)
{
    WriteShortMemberTitle(name, text, member);
    text += RtfPar;
    text += RtfPar;
    DeflectionRemark(text);
    text += RtfPar;
    text += RtfPar;
    WriteShortMaterialData(text, member, input, result);
    const bool factors = input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0);
    if (factors)
        WriteShortBucklingLengths(text, input, result, member);
    // Unlike the helpers, this dereferences result without a check, so the caller must pass one.
    // The section table is skipped when buckling governs.
    if (!result->IsBucklingGoverning())
    {
        text += RtfPar;
        WriteShortSectionDesign(text, result, member);
    }
    if (factors)
    {
        // m_flags still holds what the last written table set. Pending notes push the buckling
        // section down by two paragraphs.
        if (m_flags.Any())
        {
            text += RtfPar;
            text += RtfPar;
        }
        text += kSection;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
        text += RtfPar;
        text += RtfPar;
        WriteShortBuckling(text, result, member, input);
    }
}

// --- pieces of the group protocol --------------------------------------------------------------

void COENB4200Utility::WriteShortGroupSectionDesign(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                                    IQMember* member)
{
    WriteShortSectionHeader(text, member, kGroupHeaderGrid);
    WriteShortGroupSectionRows(text, top, bottom, member);
}

void COENB4200Utility::WriteShortGroupSectionRows(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                                  IQMember* member)
{
    // Only the notes are cleared; secondRow is set for each row below.
    m_flags.ClearNotes();
    // Writes one result's cells. A failed result prints its position (first row only), its forces
    // and the failure text in red; any other result gets the regular sample row.
    auto row = [&](IQOENB4200MR1* result, int i, const SOenTableValues& v, bool withPosition) {
        if (Failed(v.stateMN))
        {
            text += RtfTab;
            if (withPosition)
                RtfAppendNumber(text, "%5.2f", v.x);
            oenb4200protocol::WriteForceCells(text, v);
            Red(text);
            text += v.stateMN == kOenBendNoEquilibrium ? kNoEquilibrium : kMaximumExceeded;
            Black(text);
        }
        else
        {
            WriteShortGroupSampleRow(text, result, member, i);
        }
    };
    // Rows follow the top result's sample count. Samples beyond the bottom's count get a top-only
    // row, and a missing top or bottom writes no rows.
    for (int i = 0; top && bottom && i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200SampleR1* st = top->GetSample(i);
        const IQOENB4200SampleR1* sb = i < bottom->GetSampleCount() ? bottom->GetSample(i) : nullptr;
        if (!st)
            continue;
        text += RtfPar;
        RtfAppendParagraph(text, kGroupRowGrid);
        // secondRow is true only for an "unten" row. It is reset after the loop so the notes and
        // later tables do not inherit it.
        m_flags.secondRow = false;
        const SOenTableValues t = TableValues(*st);
        const SOenTableValues b = sb ? TableValues(*sb) : t;
        if (!sb || OneRow(t, b))
        {
            // The top is shown unless a bottom sample exists that has moment or axial force.
            // Example: top m=0, n=0 and bottom m=12, n=-40 make OneRow true through the top, while
            // NoMomentNoForce(b) is false, so the bottom row is shown.
            const bool showTop = !sb || NoMomentNoForce(b);
            text += kTableBold;
            Black(text);
            row(showTop ? top : bottom, i, showTop ? t : b, true);
            continue;
        }
        // Different results get two labelled rows; the second omits the position.
        LabelCell(text, "oben", true);
        row(top, i, t, true);
        text += RtfPar;
        m_flags.secondRow = true;
        LabelCell(text, "unten", true);
        row(bottom, i, b, false);
    }
    m_flags.secondRow = false;
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200Utility::WriteShortGroupSampleRow(CString& text, IQOENB4200MR1* result, IQMember* member, int i)
{
    const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr;
    if (!s)
        return;
    RtfAppendParagraph(text, kGroupRowGrid);
    // Same cell writer as the load-case row, with the group row grid and a shorter label.
    WriteShortSampleCells(text, TableValues(*s), SectionKind(member), m_flags, "   V");
}

void COENB4200Utility::WriteShortGroupBuckling(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                               IQMember* member, const IQOENB4200MProp* input)
{
    // As in the load case, nothing is written unless input exists and one factor is positive.
    if (input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0))
        WriteShortGroupBucklingChecks(text, top, bottom, member, input);
}

void COENB4200Utility::WriteShortGroupBucklingRowY(CString& text, const IQOENB4200BuckleR1* y, IQMember* member,
                                                   const IQOENB4200MProp* input)
{
    text += kTable;
    // The grid is appended only for a positive y factor; the shown caller reaches here only in
    // that case.
    if (input && input->GetBucklingFactorY() > 0.0)
        RtfAppendParagraph(text, kGroupBucklingGridY);
    const SOenTableValues v = ValuesOf(y);
    if (Failed(v.stateMN))
    {
        Black(text);
        WriteShortFailedBucklingCells(text, v, false);
        return;
    }
    oenb4200protocol::WriteShortBucklingRowY(text, v, member, m_flags, kGroupBucklingGridY);
}

void COENB4200Utility::WriteShortGroupBucklingRowZ(CString& text, const IQOENB4200BuckleR1* y,
                                                   const IQOENB4200BuckleR1* z, IQMember* member,
                                                   const IQOENB4200MProp* input)
{
    // Writes nothing when input is missing or the z factor is not positive.
    if (!input || !(input->GetBucklingFactorZ() > 0.0))
        return;
    RtfAppendParagraph(text, kGroupBucklingGridZ);
    text += kTable;
    const SOenTableValues v = ValuesOf(z);
    if (Failed(v.stateMN))
    {
        WriteShortFailedBucklingCells(text, v, true);
        return;
    }
    oenb4200protocol::WriteShortBucklingRowZ(text, v, member, m_flags, kGroupBucklingGridZ);
    // The note compares this z result with the y result from the same (top or bottom) set.
    if (ZAxisGoverns(ValuesOf(y), v))
    {
        text += RtfPar;
        text += RtfRed;
        text += "Nachweis um z-Achse ist maßgebend!";
        text += RtfBlack;
    }
}

void COENB4200Utility::WriteShortGroupBucklingChecks(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                                     IQMember* member, const IQOENB4200MProp* input)
{
    m_flags.ClearNotes();
    // Both results and the input are required; otherwise nothing but cleared notes remains.
    if (!top || !bottom || !input)
        return;
    const double factorY = input->GetBucklingFactorY();
    const double factorZ = input->GetBucklingFactorZ();
    const bool yExceeds = Slenderness(member, factorY, false) > kSlendernessLimit;
    const bool zExceeds = Slenderness(member, factorZ, true) > kSlendernessLimit;
    const IQOENB4200BuckleR1* yt = top->GetBuckleY();
    const IQOENB4200BuckleR1* zt = top->GetBuckleZ();
    const IQOENB4200BuckleR1* yb = bottom->GetBuckleY();
    const IQOENB4200BuckleR1* zb = bottom->GetBuckleZ();
    // Unlike the load-case check, y slenderness alone suppresses the tables, while z slenderness
    // also needs a designed top check. Only the top results are looked at here.
    if (yExceeds || (zExceeds && (Designed(yt) || Designed(zt))))
    {
        SlendernessLine(text, yExceeds, zExceeds);
        return;
    }
    text += kTable;

    if (factorY > 0.0)
    {
        CheckHeading(text, false);
        const SOenTableValues t = ValuesOf(yt);
        const SOenTableValues b = ValuesOf(yb);
        // Whether y is designed depends on the top result alone; the bottom only decides between
        // one and two rows.
        if (!Designed(yt))
        {
            text += kTable;
            text += kNoBucklingNeeded;
            text += RtfPar;
        }
        else if (OneRow(t, b))
        {
            WriteShortBucklingHeaderY(text, member);
            text += RtfPar;
            WriteShortGroupBucklingRowY(text, yt, member, input);
            text += RtfPar;
        }
        else
        {
            WriteShortBucklingHeaderY(text, member);
            text += RtfPar;
            // The "oben" label keeps the current colour, while the "unten" label is forced to
            // black.
            LabelCell(text, "oben", false);
            WriteShortGroupBucklingRowY(text, yt, member, input);
            text += RtfPar;
            LabelCell(text, "unten", true);
            WriteShortGroupBucklingRowY(text, yb, member, input);
            text += RtfPar;
        }
    }

    // Section kind 2 again gets no z check.
    if (factorZ > 0.0 && SectionKind(member) != 2)
    {
        // One or two z rows are decided once from the top and bottom z results; either may be
        // null.
        const bool one = OneRow(ValuesOf(zt), ValuesOf(zb));
        auto heading = [&]() {
            text += RtfPar;
            CheckHeading(text, true);
        };
        if (one)
        {
            heading();
            if (!Designed(zt))
            {
                text += kTable;
                text += kNoBucklingNeeded;
            }
            else
            {
                WriteShortBucklingHeaderZ(text, member);
                text += RtfPar;
                WriteShortGroupBucklingRowZ(text, yt, zt, member, input);
                text += RtfPar;
            }
        }
        else if (!Designed(zt))
        {
            text += kTable;
            text += kNoBucklingNeeded;
        }
        else
        {
            heading();
            WriteShortBucklingHeaderZ(text, member);
            text += RtfPar;
            LabelCell(text, "oben", false);
            WriteShortGroupBucklingRowZ(text, yt, zt, member, input);
            text += RtfPar;
            LabelCell(text, "unten", true);
            WriteShortGroupBucklingRowZ(text, yb, zb, member, input);
        }
    }
    // Closes the buckling tables and prints the notes their rows recorded.
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200Utility::WriteShortGroupBody(const CString& name, CString& text, IQMember* member,
                                           IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                           const IQOENB4200MProp* input)
{
    WriteShortMemberTitle(name, text, member);
    text += RtfPar;
    text += RtfPar;
    DeflectionRemark(text);
    text += RtfPar;
    text += RtfPar;
    // Material data and buckling lengths come from the top result only.
    WriteShortMaterialData(text, member, input, top);
    const bool factors = input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0);
    if (factors)
        WriteShortBucklingLengths(text, input, top, member);
    // top and bottom are dereferenced, so both must be non-null. The section table is skipped only
    // when both are buckling-governed.
    if (!(top->IsBucklingGoverning() && bottom->IsBucklingGoverning()))
    {
        text += RtfPar;
        WriteShortGroupSectionDesign(text, top, bottom, member);
    }
    if (factors)
    {
        if (m_flags.Any())
        {
            text += RtfPar;
            text += RtfPar;
        }
        text += kSection;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
        text += RtfPar;
        text += RtfPar;
        WriteShortGroupBuckling(text, top, bottom, member, input);
    }
}

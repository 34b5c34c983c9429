/*
 * Builds the four second-order RTF check protocols (long and short, for a load case and for a
 * top/bottom group) from IQOENB4200MR2 results, using the shared oenb4200protocol fragments for
 * every block. Each Build method starts from Head(), writes the status, and stops at a status that
 * does not go on. Otherwise it writes the title, the second-order note and the material, edge and
 * section data. Buckling data, the design table and the check about z follow, the buckling parts
 * only when a z buckling factor above zero is given. Group writers compare T's and B's forces
 * within kOenTolerance to show either one block or both. The short tables gather their notes in
 * m_flags, so the flags hold those of the last table written; the Write entry points only hand
 * each built string to the sink.
 */
#include "design/oenb4700/OENB4200Protocol2.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"

#include <cmath>

using namespace oenb4200protocol;

namespace
{
// The fragments under the names this protocol's layout gives them.
constexpr const char* RtfArial7B = kLabel;
constexpr const char* RtfArial9 = kSmallText;
constexpr const char* RtfArial9B = kHeading;
constexpr const char* RtfArial10 = kText;
constexpr const char* RtfArial10B = kSection;
constexpr const char* RtfCourier10 = kTable;
constexpr const char* RtfCourier10B = kTableBold;
// Colour switches under the names of this layout: Cf0 black, Cf1 red, Cf3 blue.
constexpr const char* RtfCf0 = RtfBlack;
constexpr const char* RtfCf1 = RtfRed;
constexpr const char* RtfCf3 = RtfBlue;
constexpr const char* RtfUl = RtfUnderline;
constexpr const char* RtfUlOff = RtfUnderlineOff;

// Every number goes through RtfAppendNumber, which the conventions tie to the C locale, so the
// decimal separator does not follow the user's settings.
void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

bool Same(double a, double b)
{
    return std::fabs(a - b) < kOenTolerance;
}

// A template so that samples and buckling designs, or one of each, compare alike; all three of M,
// N and Q must agree within the tolerance.
template <class A, class B> bool SameForces(const A& a, const B& b)
{
    return Same(a.GetM(), b.GetM()) && Same(a.GetN(), b.GetN()) && Same(a.GetQ(), b.GetQ());
}

// Only M and N are tested, so a result carrying shear alone still counts as having no forces here.
template <class A> bool NoForces(const A& a)
{
    return std::fabs(a.GetM()) < kOenTolerance && std::fabs(a.GetN()) < kOenTolerance;
}

// Null for a missing result or an index outside 0..count-1, so callers skip the block instead of
// reading past the samples; a governing index of -1, for example, yields null.
const IQOENB4200Sample* SampleOf(const IQOENB4200MR2* result, int index)
{
    if (!result || index < 0 || index >= result->GetSampleCount())
        return nullptr;
    return result->GetSample(index);
}

// A null input gives 0, which every caller reads as "no check about z" because they all test for a
// factor above zero.
double BucklingFactorZ(const IQOENB4200MProp* input)
{
    return input ? input->GetBucklingFactorZ() : 0.0;
}

// Needs a result whose buckle is present; kOenBendNotPerformed is the one state that means no
// buckling design was made.
bool BucklingDesigned(IQOENB4200MR2* result)
{
    return result->GetBuckle()->GetStateMN() != kOenBendNotPerformed;
}

// The red slenderness line about z, framed by the caller.
void SlendernessLine(CString& text)
{
    // Only λ_z is named: y is passed as not exceeding.
    AppendSlendernessText(text, false, true);
}

// Which buckling data a group check about z shows.
enum class Shown
{
    Top,
    Bottom,
    Both
};

// Same forces show T alone. Otherwise a side without M and N gives way to the other: with T at
// M=0, N=0 and B carrying forces, B is shown. Only when both carry differing forces are both
// shown. T is tested first, so two force-free sides with differing Q show B.
Shown ChooseBuckle(const IQOENB4200Buckle& t, const IQOENB4200Buckle& b)
{
    if (SameForces(t, b))
        return Shown::Top;
    if (NoForces(t))
        return Shown::Bottom;
    if (NoForces(b))
        return Shown::Top;
    return Shown::Both;
}

// One imperfection block suffices only when all four values agree within the tolerance.
bool SameImperfections(const IQOENB4200Buckle& t, const IQOENB4200Buckle& b)
{
    return Same(t.GetOmegaTot(), b.GetOmegaTot()) && Same(t.GetE0(), b.GetE0()) && Same(t.GetE2(), b.GetE2()) &&
           Same(t.GetEa(), b.GetEa());
}

// Arial 10 black for the title, then the table font so that the cells which follow start in
// Courier.
void ResultHeading(CString& text, const char* title)
{
    text += RtfArial10;
    text += RtfCf0;
    text += title;
    text += RtfCourier10;
}

// The two bending states in which the design produced no reinforcement; every other state is
// written as an ordinary row.
bool Failed(int stateMN)
{
    return stateMN == kOenBendNoEquilibrium || stateMN == kOenBendMaximumExceeded;
}

// The red text of a failed bending design, then black again.
void FailureText(CString& text, int stateMN)
{
    // The colour and font are reset at the end so that the next cell or row starts black in
    // Courier.
    text += RtfCf1;
    text += RtfCourier10;
    text += stateMN == kOenBendNoEquilibrium ? kNoEquilibrium : kMaximumExceeded;
    text += RtfCf0;
    text += RtfCourier10;
}

// The head of the long check about z, for a load case and a group alike:
// the title when a buckling factor is given, and the red slenderness line
// of a member too slender. False when nothing follows (a section the design
// does not take, too slender, no factor).
bool ZCheckHead(CString& text, IQMember* member, double beta)
{
    // The title is written only when there is a factor; the paragraph mark after it is written in
    // every case.
    if (beta > 0.0)
    {
        text += RtfArial9B;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
    }
    text += RtfPar;
    // A section kind the design does not take ends the check right after that paragraph mark.
    if (!IsDesignableKind(SectionKind(member)))
        return false;
    // Strictly greater: a slenderness of exactly 140.0 goes on, 140.01 gets the red line and
    // nothing more.
    if (Slenderness(member, beta, true) > kSlendernessLimit)
    {
        text += RtfPar;
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfPar;
        text += RtfCf0;
        return false;
    }
    // With a factor of 0 the slenderness is 0 and passes the limit, so this return is what stops
    // the check.
    return beta > 0.0;
}

// Bold heading in black, then the table font for the rows below.
void ZCheckHeading(CString& text)
{
    text += RtfArial9B;
    text += RtfCf0;
    text += "Nachweis um die z-Achse / Nachweis am Stab";
    text += RtfCourier10;
}

// Written in place of forces and tables when the buckling design was not performed.
void NoBucklingLine(CString& text)
{
    text += RtfPar;
    text += RtfCourier10;
    text += kNoBucklingNeeded;
}

// Tab-stop grids of the short tables: head, plain row and designed row of a load case, head and
// row of a group, and a row about z.
constexpr std::initializer_list<int> kLoadCaseHeadStops = {284, 1417, 2835, 4110, 5103, 6237, 7371, 8788};
constexpr std::initializer_list<int> kLoadCaseRowStops = {284, 992, 2268, 3543, 5103, 6378, 7938, 8788};
// Differs from the plain row grid only in the fifth stop (5244 instead of 5103).
constexpr std::initializer_list<int> kLoadCaseDesignedStops = {284, 992, 2268, 3543, 5244, 6378, 7938, 8788};
constexpr std::initializer_list<int> kGroupHeadStops = {567, 1704, 3260, 4544, 5396, 6390, 7384, 8804};
constexpr std::initializer_list<int> kGroupRowStops = {567, 1278, 2556, 3834, 5538, 6532, 7952, 8804};
// Seven stops, one fewer than the other grids.
constexpr std::initializer_list<int> kZRowStops = {284, 1700, 3118, 5244, 6378, 7938, 8788};
} // namespace

// --- entries ----------------------------------------------------------------------------

void COENB4200UtilityR2::WriteOpening(CString& text)
{
    // Only the long protocols begin with this line; the short ones start straight with the status.
    text += RtfArial10B;
    text += "Nachweise nach der ÖNORM B4700 / Stahlbetontragwerke / Juli 1995";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
}

void COENB4200UtilityR2::WriteTheoryNote(CString& text, bool courierAfterTheory, bool shortForm)
{
    // The blue note closes with a paragraph mark and then returns to black; shortForm adds one
    // more empty paragraph.
    text += RtfPar;
    text += RtfPar;
    text += RtfCf3;
    text += RtfArial9B;
    text += "Anmerkung: Berechnung nach Theorie 2. Ordnung, ";
    if (courierAfterTheory)
        text += RtfCourier10;
    text += RtfArial9B;
    text += "Berechnung der Durchbiegung erfolgt im Zustand ";
    text += RtfCourier10B;
    text += "I";
    text += RtfCourier10;
    text += RtfPar;
    text += RtfCf0;
    if (shortForm)
        text += RtfPar;
}

void COENB4200UtilityR2::WriteDesignHeading(CString& text)
{
    // The shared rules text, plus the paragraph mark that separates it from the table.
    WriteDesignRules(text);
    text += RtfPar;
}

CString COENB4200UtilityR2::BuildLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                                  const IQOENB4200MProp* input)
{
    // Unlike the group and short protocols, a status that stops still gets the legend and the
    // document end below.
    CString text = Head();
    WriteOpening(text);
    if (WriteStatusMessage(text, result))
    {
        WriteTitle(text, name, member, false);
        WriteTheoryNote(text, false, false);
        WriteMaterialData(text, member, input);
        text += RtfPar;
        WriteEdgeDistances(text, member);
        text += RtfPar;
        WriteCrossSectionData(text, member, result->GetCentroidDist());
        // Decided once, so the buckling data and the check about z appear or are left out
        // together.
        const bool buckling = BucklingFactorZ(input) > 0.0;
        if (buckling)
        {
            WriteBucklingData(text, input, member, result);
            // The imperfection values exist only when the buckling design was performed.
            if (BucklingDesigned(result))
            {
                WriteImperfectionHeading(text, "Bewehrungswert und Imperfektionen ");
                WriteImperfections(text, result);
            }
        }
        WriteDesignHeading(text);
        WriteDesignTable(text, result, member);
        if (buckling)
        {
            text += RtfPar;
            WriteZCheck(text, result, member, input);
        }
    }
    // The legend stands outside the status branch, so a stopped protocol ends with it too.
    WriteLegend(text);
    text += RtfEnd;
    return text;
}

void COENB4200UtilityR2::WriteGroupImperfections(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom)
{
    // Both results and both of their buckles must be present.
    const IQOENB4200Buckle& t = *top->GetBuckle();
    const IQOENB4200Buckle& b = *bottom->GetBuckle();
    const bool topDesigned = BucklingDesigned(top);
    const bool bottomDesigned = BucklingDesigned(bottom);
    // leadPar decides whether a paragraph mark comes before the heading; each block ends with a
    // mark of its own.
    auto block = [&](bool leadPar, const char* heading, IQOENB4200MR2* r) {
        if (leadPar)
            text += RtfPar;
        text += RtfArial9B;
        text += heading;
        text += RtfCourier10;
        WriteImperfections(text, r);
        text += RtfPar;
    };
    // One block when both rest on the same buckling design; otherwise each
    // result that has one gets its own, so that B's values show even where
    // T needed no buckling design.
    if (topDesigned && bottomDesigned && SameImperfections(t, b))
        block(true, "Bewehrungswert und Imperfektionen ", top);
    else
    {
        if (topDesigned)
            block(true, "Bewehrungswert und Imperfektionen - Oben ", top);
        // When T's block was written, its closing paragraph mark already separates the blocks, so
        // B's leads without one; when T had no design, B's starts a fresh paragraph.
        if (bottomDesigned)
            block(!topDesigned, "Bewehrungswert und Imperfektionen - Unten ", bottom);
    }
}

CString COENB4200UtilityR2::BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces,
                                               IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                               const IQOENB4200MProp* input)
{
    CString text = Head();
    WriteOpening(text);
    // A stopping status ends the document at once, without title or legend.
    if (!CheckGroupStatus(text, top, bottom))
    {
        text += RtfEnd;
        return text;
    }
    WriteTitle(text, name, member, false);
    WriteTheoryNote(text, true, false);
    WriteMaterialData(text, member, input);
    text += RtfPar;
    WriteEdgeDistances(text, member);
    text += RtfPar;
    // T's centroid distance stands for both results.
    WriteCrossSectionData(text, member, top->GetCentroidDist());
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
    {
        // The buckling lengths and the z flag come from T alone.
        WriteBucklingData(text, input, member, top);
        text += RtfPar;
        WriteGroupImperfections(text, top, bottom);
    }
    WriteDesignHeading(text);
    WriteGroupDesignTable(text, top, bottom, member);
    if (buckling)
    {
        text += RtfPar;
        WriteGroupZCheck(text, top, bottom, member, input);
    }
    WriteLegend(text);
    text += RtfPar;
    text += RtfPar;
    text += RtfArial10B;
    text += "Überlagerungsvorschrift der massgebenden Nachweise / ";
    text += RtfArial10B;
    text += RtfCf3;
    text += "Faktor * Gruppenname / Lastfallname";
    text += RtfCf0;
    text += RtfBoldOff;
    text += RtfPar;
    // input is passed on but not read there; the member index picks the member's combinations from
    // forces.
    WriteGoverningCombinations(text, top, bottom, input, forces, member->GetIndex());
    text += RtfEnd;
    return text;
}

CString COENB4200UtilityR2::BuildShortLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                                       const IQOENB4200MProp* input)
{
    CString text = Head();
    // No opening line in the short form; a stopping status ends the document right after its
    // message.
    if (!WriteStatusMessage(text, result))
    {
        text += RtfEnd;
        return text;
    }
    WriteTitle(text, name, member, true);
    WriteTheoryNote(text, true, true);
    WriteShortMaterialData(text, member, input, result);
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
        WriteShortBucklingData(text, input, result, member);
    text += RtfPar;
    WriteShortTable(text, result, member);
    if (buckling)
    {
        // The flags were set by the table just written; when it printed notes, two more paragraph
        // marks keep them apart from the heading.
        if (m_flags.Any())
        {
            text += RtfPar;
            text += RtfPar;
        }
        text += RtfArial10B;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
        text += RtfPar;
        text += RtfPar;
        WriteShortZCheck(text, result, member, input);
    }
    text += RtfEnd;
    return text;
}

CString COENB4200UtilityR2::BuildShortGroupProtocol(const CString& name, IQMember* member, IQOENB4200MR2* top,
                                                    IQOENB4200MR2* bottom, const IQOENB4200MProp* input)
{
    CString text = Head();
    if (!CheckGroupStatus(text, top, bottom))
    {
        text += RtfEnd;
        return text;
    }
    WriteTitle(text, name, member, true);
    WriteTheoryNote(text, true, true);
    // T's values stand for the material data and the buckling lengths of the group.
    WriteShortMaterialData(text, member, input, top);
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
        WriteShortBucklingData(text, input, top, member);
    text += RtfPar;
    WriteShortGroupTable(text, top, bottom, member);
    if (buckling)
    {
        // As in the load case: extra space only when the group table wrote notes.
        if (m_flags.Any())
        {
            text += RtfPar;
            text += RtfPar;
        }
        text += RtfArial10B;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
        text += RtfPar;
        text += RtfPar;
        WriteShortGroupZCheck(text, top, bottom, member, input);
    }
    text += RtfEnd;
    return text;
}

// The member forces are not needed for a load-case protocol and are ignored.
void COENB4200UtilityR2::WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR2*,
                                               IQOENB4200MR2* result, const IQOENB4200MProp* input,
                                               IQRtfSink& richEdit)
{
    CString text = BuildLoadCaseProtocol(name, member, result, input);
    // The receiver shows the document in place of what it showed before.
    richEdit.ShowRtf(text);
}

void COENB4200UtilityR2::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces,
                                            IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                            const IQOENB4200MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildGroupProtocol(name, member, forces, top, bottom, input);
    richEdit.ShowRtf(text);
}

void COENB4200UtilityR2::WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR2*,
                                                    IQOENB4200MR2* result, const IQOENB4200MProp* input,
                                                    IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(name, member, result, input);
    richEdit.ShowRtf(text);
}

// The short group protocol writes no combinations, so its forces go unused.
void COENB4200UtilityR2::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2*,
                                                 IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                                 const IQOENB4200MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(name, member, top, bottom, input);
    richEdit.ShowRtf(text);
}

// --- status ---------------------------------------------------------------------------------

bool COENB4200UtilityR2::StatusGoesOn(int status)
{
    // 10 is a code no run writes; it goes on as it always did.
    return status == kOenR2Designed || status == kOenR2MaximumExceeded || status == 10 ||
           status == kOenR2TooSlender;
}

// A stopping status wins, T checked first: when both stop, T's text is written. When both go on,
// the numerically higher code is returned.
int COENB4200UtilityR2::WorseStatus(int top, int bottom)
{
    if (!StatusGoesOn(top))
        return top;
    if (!StatusGoesOn(bottom))
        return bottom;
    return top > bottom ? top : bottom;
}

namespace
{
// Writes nothing for a status that goes on; every other status gets one line and returns false.
bool StatusText(CString& text, int status)
{
    if (COENB4200UtilityR2::StatusGoesOn(status))
        return true;
    switch (status)
    {
    case kOenR2NoResults:
        WriteStatusLine(text, "Keine gültigen Berechnungsergebnisse. ");
        break;
    case kOenR2Inactive:
        // Inactive members have a line of their own form, with no closing paragraph mark.
        WriteInactiveLine(text);
        break;
    case kOenR2SectionValuesMissing:
        WriteStatusLine(text, "Nicht alle benötigten Querschnittswerte definiert! ");
        break;
    case kOenR2StandardNotDesignable:
        WriteStatusLine(text, "Die ausgewählte Norm kann nicht bemessen werden. ");
        break;
    case kOenR2SectionsDiffer:
        WriteStatusLine(text, "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben "
                              "Verdrehwinkel aufweisen. ");
        break;
    case kOenR2KindNotDesignable:
        WriteStatusLine(text, "Dieser Querschnitt kann nicht bemessen werden. ");
        break;
    case kOenR2Rotated:
        WriteStatusLine(text, "Bemessung ist nur bei Querschnitten möglich, die um 0° oder 180° gedreht sind! ");
        break;
    case kOenR2NoEquilibrium:
        WriteStatusLine(text, "Es wurde kein Gleichgewicht gefunden. ");
        break;
    case kOenR2InputInvalid:
        WriteStatusLine(text, kValuesOutOfRangeText);
        break;
    // Includes kOenR2NotDesigned, which StatusOf reports for a missing result.
    default:
        // A result never designed, or a code no list knows: the protocol
        // must not end without saying why.
        WriteStatusLine(text, kNotDesignedMessage);
        break;
    }
    return false;
}

// A null result reads as never designed, so the protocol says why it stops instead of failing.
int StatusOf(const IQOENB4200MR2* result)
{
    return result ? result->GetStatus() : kOenR2NotDesigned;
}
} // namespace

bool COENB4200UtilityR2::WriteStatusMessage(CString& text, const IQOENB4200MR2* result)
{
    // One tab paragraph opens the status area of a load case.
    RtfAppendParagraph(text, {284});
    return StatusText(text, StatusOf(result));
}

bool COENB4200UtilityR2::CheckGroupStatus(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom)
{
    // The group form opens with two such paragraphs before the combined status.
    RtfAppendParagraph(text, {284});
    RtfAppendParagraph(text, {284});
    return StatusText(text, WorseStatus(StatusOf(top), StatusOf(bottom)));
}

// --- data blocks ------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteBucklingData(CString& text, const IQOENB4200MProp* input, IQMember* member,
                                           IQOENB4200MR2* result)
{
    // Second order checks only about z: factor 0 and designed false leave the y axis out of the
    // data and its warning.
    WriteGeneralBucklingData(text, member, 0.0, BucklingFactorZ(input), false, BucklingDesigned(result));
}

void COENB4200UtilityR2::WriteImperfections(CString& text, IQOENB4200MR2* result)
{
    // Null for y, so only the z imperfections are written.
    WriteImperfectionData(text, nullptr, result->GetBuckle());
}

void COENB4200UtilityR2::WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input,
                                                const IQOENB4200MR2* result)
{
    oenb4200protocol::WriteShortMaterialData(text, member, input, result->GetCentroidDist());
}

void COENB4200UtilityR2::WriteShortBucklingData(CString& text, const IQOENB4200MProp* input, IQOENB4200MR2* result,
                                                IQMember* member)
{
    // "%7.2f" is the length pattern of the second-order short form.
    WriteShortBucklingLengths(text, member, 0.0, BucklingFactorZ(input), false, BucklingDesigned(result), "%7.2f");
}

// --- forces --------------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteSampleForces(CString& text, const IQOENB4200MR2* result, int index)
{
    // An index out of range writes nothing rather than an empty heading.
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteSampleHeading(text, TableValues(*s));
}

void COENB4200UtilityR2::WriteGroupSampleForces(CString& text, const IQOENB4200MR2* result, int index)
{
    const IQOENB4200Sample* s = SampleOf(result, index);
    if (!s)
        return;
    text += RtfCourier10;
    text += RtfCourier10;
    // This grid matches the positions at which WriteForcesLine places its cells.
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    text += RtfPar;
    WriteForcesLine(text, s->GetM(), s->GetN(), s->GetQ());
}

void COENB4200UtilityR2::WriteBuckleForces(CString& text, const IQOENB4200Buckle& buckle)
{
    // The forces line leaves its paragraph open; callers end it.
    text += RtfPar;
    WriteForcesLine(text, buckle.GetM(), buckle.GetN(), buckle.GetQ());
}

// --- long design tables -------------------------------------------------------------------------

void COENB4200UtilityR2::WriteLongitudinalReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                        int index)
{
    // The table leaves its last line open; the caller closes it.
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteLongitudinalTable(text, TableValues(*s), SectionKind(member));
}

void COENB4200UtilityR2::WriteShearReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                 int index)
{
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteShearTable(text, TableValues(*s), SectionKind(member));
}

void COENB4200UtilityR2::WriteDesignTable(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    text += RtfArial9B;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    // The heading is always written; the tables only for a designable section kind.
    if (!IsDesignableKind(SectionKind(member)))
        return;
    // Each sample gives forces, longitudinal and shear blocks, each closed here because the blocks
    // leave their last line open.
    for (int i = 0; i < result->GetSampleCount(); ++i)
    {
        WriteSampleForces(text, result, i);
        text += RtfPar;
        WriteLongitudinalReinforcement(text, result, member, i);
        text += RtfPar;
        WriteShearReinforcement(text, result, member, i);
        text += RtfPar;
    }
}

void COENB4200UtilityR2::WriteZCheck(CString& text, IQOENB4200MR2* result, IQMember* member,
                                     const IQOENB4200MProp* input)
{
    if (!ZCheckHead(text, member, BucklingFactorZ(input)))
        return;
    // Reached only with a factor above zero, so the buckle is expected to be present.
    const IQOENB4200Buckle& b = *result->GetBuckle();
    ZCheckHeading(text);
    // A buckling design not performed gives the one line saying none is needed; otherwise forces
    // and the longitudinal table follow.
    if (b.GetStateMN() == kOenBendNotPerformed)
        NoBucklingLine(text);
    else
    {
        WriteBuckleForces(text, b);
        text += RtfPar;
        WriteZCheckReinforcement(text, b, member);
    }
    text += RtfPar;
}

void COENB4200UtilityR2::WriteZCheckReinforcement(CString& text, const IQOENB4200Buckle& buckle, IQMember* member)
{
    // Only the longitudinal table is written for the check about z; no shear table follows.
    WriteLongitudinalTable(text, TableValues(buckle), SectionKind(member));
}

// --- group ----------------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteGroupDesignTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                                               IQMember* member)
{
    text += RtfArial9B;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    if (!IsDesignableKind(SectionKind(member)))
        return;
    text += RtfCourier10;
    // The tab grid of the group rows, written once before all samples.
    RtfAppendParagraph(text, {284, 710, 2268, 2976, 4819, 5368, 7087, 7654});
    auto part = [&](const IQOENB4200MR2* r, int i) {
        WriteGroupSampleForces(text, r, i);
        text += RtfPar;
        WriteLongitudinalReinforcement(text, r, member, i);
        text += RtfPar;
        WriteShearReinforcement(text, r, member, i);
        text += RtfPar;
    };
    // T's sample count drives the loop; a shorter B has no sample at i and then T's block stands
    // alone.
    for (int i = 0; i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200Sample* t = SampleOf(top, i);
        const IQOENB4200Sample* b = SampleOf(bottom, i);
        text += RtfPar;
        text += RtfUl;
        text += RtfArial9B;
        text += "Ort  ";
        text += RtfUl;
        // T's sample is read directly because i lies within T's count.
        Num(text, "%6.2f", t->GetX());
        text += RtfArial9B;
        text += " m";
        text += RtfCourier10;
        text += RtfUlOff;
        text += RtfPar;
        // One block when B is missing or carries the same forces within the tolerance; otherwise
        // T's block, then B's block under its own heading.
        if (!b || SameForces(*t, *b))
        {
            ResultHeading(text, "Maßgebende Bewehrung:");
            part(top, i);
        }
        else
        {
            ResultHeading(text, "Hauptzugbewehrung / Oben:");
            part(top, i);
            text += RtfPar;
            ResultHeading(text, "Hauptzugbewehrung / Unten:");
            part(bottom, i);
        }
    }
}

void COENB4200UtilityR2::WriteCombination(CString& text, const IQSPMemberR2* forces, int memberIndex, int extreme,
                                          int sample)
{
    // Each combination is cut to the 280-character budget and set in small Arial.
    RtfAppendCombination(text, forces, memberIndex, extreme, sample, kCombinationBudget, RtfArial9);
}

void COENB4200UtilityR2::WriteGoverningCombinations(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                                    const IQOENB4200MProp*, const IQSPMemberR2* forces,
                                                    int memberIndex)
{
    // One blue tab label, black again, then the combination of the given extreme and sample.
    auto line = [&](const char* label, int extreme, int sample) {
        text += RtfCf3;
        text += RtfTab;
        text += RtfArial9;
        text += label;
        text += RtfCf0;
        WriteCombination(text, forces, memberIndex, extreme, sample);
    };
    // Longitudinal: extreme from GovIndex3, sample from GovIndex1; shear uses GovIndex4 and
    // GovIndex2.
    auto longLine = [&](const IQOENB4200MR2* r) { line("Längsbewehrung:", r->GetGovIndex3(), r->GetGovIndex1()); };
    auto shearLine = [&](const IQOENB4200MR2* r) { line("Schubbewehrung:", r->GetGovIndex4(), r->GetGovIndex2()); };
    auto heading = [&](const char* title) {
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfUl;
        text += RtfArial10B;
        text += title;
        text += RtfPar;
        text += RtfUlOff;
    };

    text += RtfCourier10;
    RtfAppendParagraph(text, {284});
    // Agreement is judged on the longitudinal governing samples alone, yet it also decides whether
    // B's shear line is written.
    const IQOENB4200Sample* t = SampleOf(top, top->GetGovIndex1());
    const IQOENB4200Sample* b = SampleOf(bottom, bottom->GetGovIndex1());
    const bool agree = t && b && SameForces(*t, *b);
    heading("Allgemeine Querschnittsbemessung:");
    text += RtfPar;
    text += RtfTab;
    text += RtfArial9B;
    // When T and B agree, the heading drops the "Oben" face.
    text += agree ? "Massgebende Lastfallkombination am Stab:" : "Massgebende Lastfallkombination am Stab / Oben:";
    text += RtfPar;
    longLine(top);
    text += RtfPar;
    shearLine(top);
    text += RtfPar;
    if (!agree)
    {
        // B governs a face of its own: its longitudinal and its shear line.
        text += RtfArial9B;
        text += RtfTab;
        text += "Massgebende Lastfallkombination am Stab / Unten:";
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfCourier10;
        longLine(bottom);
        text += RtfPar;
        shearLine(bottom);
        text += RtfPar;
    }

    // The buckling part is left out only when neither result has a buckling design.
    const bool topBuckling = BucklingDesigned(top);
    const bool bottomBuckling = BucklingDesigned(bottom);
    if (!topBuckling && !bottomBuckling)
        return;
    // The buckling design rests on one extreme of the whole member: its
    // combination is asked at the sample of that extreme.
    auto extremeSample = [&](int k) {
        // Extremes outside 0..11, or missing forces, give kNoSample instead of reading the extreme
        // table.
        return forces && k >= 0 && k < 12 ? forces->GetExtremeSampleIndex(k) : kNoSample;
    };
    heading("Allgemeine Querschnittsbemessung  / Druckglied:");
    if (topBuckling)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfArial9B;
        text += "Massgebende Lastfallkombination um die Z - ACHSE / Oben:";
        text += RtfPar;
        const int k = top->GetBuckle()->GetGoverningExtremeZ();
        line("Längsbewehrung:", k, extremeSample(k));
        text += RtfPar;
    }
    if (bottomBuckling)
    {
        // Without T's block before it, B's needs a paragraph mark of its own.
        if (!topBuckling)
            text += RtfPar;
        text += RtfArial9B;
        text += RtfTab;
        text += "Massgebende Lastfallkombination um die Z - ACHSE / Unten:";
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfCourier10;
        const int k = bottom->GetBuckle()->GetGoverningExtremeZ();
        line("Längsbewehrung:", k, extremeSample(k));
        text += RtfPar;
    }
}

void COENB4200UtilityR2::WriteGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom, IQMember* member,
                                          const IQOENB4200MProp* input)
{
    if (!ZCheckHead(text, member, BucklingFactorZ(input)))
        return;
    const IQOENB4200Buckle& t = *top->GetBuckle();
    const IQOENB4200Buckle& b = *bottom->GetBuckle();
    // The same choice as the short group check, so long and short show the same blocks.
    const Shown shown = ChooseBuckle(t, b);
    auto designBlock = [&](const char* heading, const IQOENB4200Buckle& d)
    {
        ResultHeading(text, heading);
        WriteBuckleForces(text, d);
        text += RtfPar;
        WriteZCheckReinforcement(text, d, member);
    };
    // A single buckling design is shown under the governing heading, or the no-stability line when
    // it was not performed.
    if (shown != Shown::Both)
    {
        const IQOENB4200Buckle& d = shown == Shown::Top ? t : b;
        text += RtfPar;
        ZCheckHeading(text);
        if (d.GetStateMN() == kOenBendNotPerformed)
            NoBucklingLine(text);
        else
        {
            text += RtfPar;
            designBlock("Maßgebende Bewehrung:", d);
        }
        text += RtfPar;
        return;
    }
    // Two separate designs: a blank line, the heading, then T's and B's blocks apart.
    text += RtfPar;
    text += RtfPar;
    ZCheckHeading(text);
    // Only T's state decides here; when T was not performed, the no-stability line stands alone.
    if (t.GetStateMN() == kOenBendNotPerformed)
        NoBucklingLine(text);
    else
    {
        text += RtfPar;
        designBlock("Hauptzugbewehrung / Oben:", t);
        text += RtfPar;
        text += RtfPar;
        designBlock("Hauptzugbewehrung / Unten:", b);
    }
    text += RtfPar;
}

// --- short tables ----------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteShortTable(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    // Head first, then the rows, which also reset and print the notes.
    WriteShortTableHead(text, member);
    WriteShortTableRows(text, result, member);
}

void COENB4200UtilityR2::WriteShortTableHead(CString& text, IQMember* member)
{
    WriteShortSectionHeader(text, member, kLoadCaseHeadStops);
}

void COENB4200UtilityR2::WriteShortTableRows(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    // Every flag is reset, secondRow included, so the notes describe this table only.
    m_flags = {};
    for (int i = 0; i < result->GetSampleCount(); ++i)
    {
        const SOenTableValues v = TableValues(*result->GetSample(i));
        text += RtfPar;
        RtfAppendParagraph(text, kLoadCaseRowStops);
        // A failed row writes its force cells and the red text with its position; every other row
        // gets the designed cells.
        if (Failed(v.stateMN))
            WriteShortFailedRow(text, v, true);
        else
            WriteShortTableRow(text, result, member, i);
    }
    // The notes follow the last row in a paragraph of their own, each only when its flag is set.
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200UtilityR2::WriteShortTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member, int index)
{
    const IQOENB4200Sample* s = SampleOf(result, index);
    if (!s)
        return;
    // The designed grid, differing from the plain row grid only in the fifth stop.
    RtfAppendParagraph(text, kLoadCaseDesignedStops);
    // Four spaces before the shear mark in a load-case row.
    WriteShortSampleCells(text, TableValues(*s), SectionKind(member), m_flags, "    V");
}

void COENB4200UtilityR2::WriteShortGroupTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                                              IQMember* member)
{
    WriteShortGroupTableHead(text, member);
    WriteShortGroupTableRows(text, top, bottom, member);
}

void COENB4200UtilityR2::WriteShortGroupTableHead(CString& text, IQMember* member)
{
    WriteShortSectionHeader(text, member, kGroupHeadStops);
}

void COENB4200UtilityR2::WriteShortGroupTableRows(CString& text, const IQOENB4200MR2* top,
                                                  const IQOENB4200MR2* bottom, IQMember* member)
{
    // Notes are cleared, but secondRow is set anew for each row below.
    m_flags.ClearNotes();
    // A failed group row writes its own cells; withPosition false leaves out x for the second line
    // of a pair.
    auto row = [&](const IQOENB4200MR2* result, int i, const SOenTableValues& v, bool withPosition) {
        if (Failed(v.stateMN))
        {
            text += RtfTab;
            if (withPosition)
                Num(text, "%5.2f", v.x);
            oenb4200protocol::WriteForceCells(text, v);
            FailureText(text, v.stateMN);
        }
        else
            WriteShortGroupTableRow(text, result, member, i);
    };
    // The small bold "oben"/"unten" marks in black before the table font.
    auto label = [&](const char* word) {
        text += RtfArial7B;
        text += RtfCf0;
        text += word;
        text += RtfCourier10;
    };
    for (int i = 0; i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200Sample& st = *top->GetSample(i);
        const IQOENB4200Sample* sb = SampleOf(bottom, i);
        text += RtfPar;
        RtfAppendParagraph(text, kGroupRowStops);
        m_flags.secondRow = false;
        const SOenTableValues t = TableValues(st);
        // Without a B sample its values fall back to T's, so b is always defined.
        const SOenTableValues b = sb ? TableValues(*sb) : t;
        // One row when B is missing, carries the same forces, or either side has no M and N.
        // Otherwise two rows: T's with its position, B's without.
        if (!sb || SameForces(st, *sb) || NoForces(st) || NoForces(*sb))
        {
            // T's row unless B exists and has no forces: with T at M=0, N=0 and B loaded, B's row
            // is the one shown.
            const bool showTop = !sb || NoForces(*sb);
            text += RtfCourier10B;
            text += RtfCf0;
            text += RtfCourier10;
            row(showTop ? top : bottom, i, showTop ? t : b, true);
            continue;
        }
        label("oben");
        row(top, i, t, true);
        text += RtfPar;
        // Set before B's row so that the cells leave out the position and the marks treat it as
        // the second line.
        m_flags.secondRow = true;
        label("unten");
        row(bottom, i, b, false);
    }
    // Reset so that the notes below are not written as a second row.
    m_flags.secondRow = false;
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

void COENB4200UtilityR2::WriteShortGroupTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                 int index)
{
    const IQOENB4200Sample* s = SampleOf(result, index);
    if (!s)
        return;
    RtfAppendParagraph(text, kGroupRowStops);
    // Three spaces before the shear mark, one fewer than in a load-case row.
    WriteShortSampleCells(text, TableValues(*s), SectionKind(member), m_flags, "   V");
}

void COENB4200UtilityR2::WriteShortZCheck(CString& text, IQOENB4200MR2* result, IQMember* member,
                                          const IQOENB4200MProp* input)
{
    // Passing the result as both T and B makes ChooseBuckle find the same forces, so the
    // single-design form is written.
    if (BucklingFactorZ(input) > 0.0)
        WriteShortGroupZCheckBody(text, result, result, member, input);
}

void COENB4200UtilityR2::WriteShortGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                               IQMember* member, const IQOENB4200MProp* input)
{
    if (BucklingFactorZ(input) > 0.0)
        WriteShortGroupZCheckBody(text, top, bottom, member, input);
}

void COENB4200UtilityR2::WriteShortZCheckRow(CString& text, const IQOENB4200Buckle& buckle, IQMember* member)
{
    const SOenTableValues v = TableValues(buckle);
    if (Failed(v.stateMN))
    {
        // 0.00 stands in the moment column, as in every row about z.
        RtfAppendParagraph(text, kZRowStops);
        text += RtfCourier10;
        WriteShortFailedBucklingCells(text, v, true);
    }
    else
        WriteShortBucklingRowZ(text, v, member, m_flags, kZRowStops);
}

void COENB4200UtilityR2::WriteShortGroupZCheckBody(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                                   IQMember* member, const IQOENB4200MProp* input)
{
    // Notes are cleared so that those printed at the end belong to the check about z alone.
    m_flags.ClearNotes();
    const double beta = BucklingFactorZ(input);
    // Too slender: the red line ends the check, and no rows or notes follow.
    if (Slenderness(member, beta, true) > kSlendernessLimit)
    {
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfPar;
        text += RtfCf0;
        return;
    }
    text += RtfCourier10;
    // A section of kind 2 (T) and a missing factor skip the rows; only the notes paragraph
    // follows.
    if (beta > 0.0 && SectionKind(member) != 2)
    {
        const IQOENB4200Buckle& t = *top->GetBuckle();
        const IQOENB4200Buckle& b = *bottom->GetBuckle();
        auto heading = [&] {
            text += RtfArial9B;
            text += RtfCf0;
            text += "Nachweis um die z-Achse";
            text += RtfArial10;
            text += " / Nachweis am Stab";
            text += RtfPar;
            text += RtfCourier10;
        };
        auto noStability = [&] {
            text += RtfCourier10;
            text += kNoBucklingNeeded;
        };
        const Shown shown = ChooseBuckle(t, b);
        // A single design gets the heading, then either the no-stability line or its column
        // headings and row.
        if (shown != Shown::Both)
        {
            const IQOENB4200Buckle& d = shown == Shown::Top ? t : b;
            heading();
            if (d.GetStateMN() == kOenBendNotPerformed)
                noStability();
            else
            {
                WriteShortBucklingHeaderZ(text, member);
                text += RtfPar;
                WriteShortZCheckRow(text, d, member);
                text += RtfPar;
            }
        }
        else if (t.GetStateMN() == kOenBendNotPerformed)
            noStability();
        else
        {
            // Both rows share one heading and one column head, marked "oben" and "unten".
            text += RtfPar;
            heading();
            WriteShortBucklingHeaderZ(text, member);
            text += RtfPar;
            text += RtfArial7B;
            text += "oben";
            text += RtfCourier10;
            WriteShortZCheckRow(text, t, member);
            text += RtfPar;
            text += RtfArial7B;
            text += RtfCf0;
            text += "unten";
            text += RtfCourier10;
            WriteShortZCheckRow(text, b, member);
        }
    }
    // The notes of the z rows close the short check.
    RtfAppendParagraph(text, {284});
    WriteShortNotes(text, m_flags);
}

// The Eurocode 3 check protocol: the four writers, the status paragraph,
// the member head, the notes on rotated sections and the combination part of
// the group protocol.

#include "design/ec3/EC3ProtocolParts.h"
#include "design/ec3/EC3Utility.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"

#include <cmath>

using namespace ec3protocol;

namespace
{
// Heading written only by the two long protocols; the short ones start straight with the status
// paragraph.
constexpr char kTitle[] = "Nachweise nach Eurocode 3, EN 1993-1-1, 2005-11-01 + AC:2006";

// The superposition group of serviceability combination `c` (1
// characteristic, 2 frequent, 3 quasi-permanent); -1 when none is chosen.
int SlsGroupIndex(const IQSystem* system, int c)
{
    // A null system means no group, so callers can pass the member's system without checking it.
    if (!system)
        return -1;
    switch (c)
    {
    case 1:
        return system->GetSLSCharacteristicSPG();
    case 2:
        return system->GetSLSFrequentSPG();
    case 3:
        return system->GetSLSQuasiPermanentSPG();
    default:
        return -1;
    }
}

// Uses the same numbering as SlsGroupIndex. The title uses it only after a group was found, and
// SlsGroupIndex finds none for the default case, so the empty name never reaches a title.
const char* SlsCombinationName(int c)
{
    switch (c)
    {
    case 1:
        return "Charakteristische Kombination";
    case 2:
        return "Häufige Kombination";
    case 3:
        return "Quasi ständige Kombination";
    default:
        return "";
    }
}
} // namespace

// --- entry operations ----------------------------------------------------------

CString CEC3Utility::BuildLoadCaseProtocol(const CString& name, IQMember* member,
                                           const IQMemberR1* /*memberResults*/, const IQEC3MR1* result,
                                           const IQEC3MProp* input)
{
    // The order is fixed: RTF head, bold title, status paragraph, the member part only when the
    // status reports a design, and RtfEnd in every case so that the text is always a closed RTF
    // document.
    CString text(RtfHead);
    text += RtfArialBold;
    text += kTitle;
    text += RtfBoldOff;
    text += RtfPar;
    // The result is passed only when member and input both exist. Otherwise the status paragraph
    // reports not designed, and the member head and sections, which dereference member and result,
    // are skipped.
    if (WriteStatusMessage(text, member && input ? result : nullptr))
    {
        text += RtfPar;
        WriteMemberHead(name, text, result, member);
        WriteLongSections(text, result, member, input);
    }
    text += RtfEnd;
    return text;
}

CString CEC3Utility::BuildGroupProtocol(const CString& name, IQMember* member,
                                        const IQSPMemberR1* memberResults, const IQEC3MR1* result,
                                        const IQEC3MProp* input)
{
    CString text(RtfHead);
    text += RtfArialBold;
    text += kTitle;
    text += RtfBoldOff;
    text += RtfPar;
    if (WriteStatusMessage(text, member && input ? result : nullptr))
    {
        text += RtfPar;
        WriteGroupMemberHead(name, text, result, member);
        text += RtfArialSmallBold;
        text += RtfPar;
        WriteLongSections(text, result, member, input);
        // The combination part follows the long sections and is the only part that reads the
        // superposition member results.
        WriteGoverningCombinations(text, result, member, memberResults);
    }
    text += RtfEnd;
    return text;
}

CString CEC3Utility::BuildShortLoadCaseProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                                const IQEC3MProp* input, const IQMemberR1* /*memberResults*/)
{
    CString text(RtfHead);
    if (WriteStatusMessage(text, member && input ? result : nullptr))
        WriteShortLoadCaseBody(name, text, result, member, input);
    text += RtfEnd;
    return text;
}

CString CEC3Utility::BuildShortGroupProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                             const IQEC3MProp* input, const IQSPMemberR1* /*memberResults*/)
{
    CString text(RtfHead);
    if (WriteStatusMessage(text, member && input ? result : nullptr))
        WriteShortGroupBody(name, text, result, member, input);
    text += RtfEnd;
    return text;
}

void CEC3Utility::WriteLoadCaseProtocol(const CString& name, IQMember* member,
                                        const IQMemberR1* memberResults, const IQEC3MR1* result,
                                        const IQEC3MProp* input, IQRtfSink& richEdit)
{
    // Building and showing are separate so the same text can be produced without a sink; here it
    // is handed over whole.
    CString text = BuildLoadCaseProtocol(name, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CEC3Utility::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                                     const IQEC3MR1* result, const IQEC3MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildGroupProtocol(name, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CEC3Utility::WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                             const IQEC3MProp* input, const IQMemberR1* memberResults,
                                             IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(name, member, result, input, memberResults);
    richEdit.ShowRtf(text);
}

void CEC3Utility::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQEC3MR1* result,
                                          const IQEC3MProp* input, const IQSPMemberR1* memberResults,
                                          IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(name, member, result, input, memberResults);
    richEdit.ShowRtf(text);
}

void CEC3Utility::WriteLongSections(CString& text, const IQEC3MR1* result, IQMember* member,
                                    const IQEC3MProp* input)
{
    // The rotation note sits between the section data and the checks, so the swap of My and Mz is
    // stated before any check that uses them.
    WriteMaterialData(text, member, result, input);
    WriteSectionData(text, member);
    WriteRotationNote(text, member);
    WriteClassification(text, result, member);
    WriteCrossSectionChecks(text, result, member, input);
    WriteStabilityChecks(text, result, member, input);
    WriteServiceabilityCheck(text, result, input, member);
}

// --- status ----------------------------------------------------------------------

bool CEC3Utility::WriteStatusMessage(CString& text, const IQEC3MR1* result)
{
    // The paragraph format is set even for status 0, where nothing else is written, so the body
    // that follows starts in that format.
    RtfAppendParagraph(text, {284});
    struct Message
    {
        int status;
        const char* message;
    };
    // A member that is not active or not designed gets a message as well: its
    // result holds no design (or one made before the member was switched
    // off), so nothing of it may look like a verdict.
    static const Message messages[] = {
        {1, "Stab ist nicht aktiv und wurde nicht bemessen. "},
        {2, "Stab wurde noch nicht bemessen. "},
        {3, "Nicht alle benötigten Querschnittswerte definiert! "},
        {8, "Fließgrenze wurde nicht definiert. "},
        {9, "Bemessungsangaben sind außerhalb des Gültigkeitsbereiches! "},
        {10, "Momentenbeiwerte sind außerhalb des Gültigkeitsbereiches! "},
        {11, "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel "
             "aufweisen. "},
        {12, "Unsymmetrische L-Profile werden nicht bemessen."},
        {kEC3MaterialInvalid, "Elastizitätsmodul, Schubmodul oder Zugfestigkeit ist außerhalb des "
                              "Gültigkeitsbereiches! "},
        {kEC3ForcesInvalid, "Schnittgrößen oder Verformungen sind keine gültigen Zahlen! "},
    };
    // Without a result (or without the member or input it belongs to) the
    // member counts as not designed.
    const int status = result ? result->GetStatus() : 2;
    // Status 0 is the only one that lets the caller write the member part; every other status
    // writes its message and returns false.
    if (status == 0)
        return true;
    text += RtfPar;
    text += RtfBlue;
    // Statuses 4 and 7 have their own formatting; status 4 writes the letter g in the Symbol font,
    // which shows it as gamma, followed by a subscript M.
    if (status == 4)
    {
        text += RtfTab;
        text += RtfArialBold;
        text += "Teilsicherheitsbeiwert ";
        text += RtfSymbolBold;
        text += "g";
        text += RtfArialSmallBold;
        RtfAppendSub(text, "M ");
        text += RtfArialBold;
        text += " ist außerhalb des Gültigkeitsbereiches!";
    }
    else if (status == 7)
    {
        text += RtfTab;
        text += RtfArialSmallBold;
        text += "Stab ist unbelastet. ";
    }
    else
    {
        text += RtfArialBold;
        text += RtfTab;
        const char* message = nullptr;
        for (const Message& m : messages)
        {
            if (m.status == status)
                message = m.message;
        }
        if (message)
            text += message;
        else
        {
            // A status this protocol does not know: say so rather than show values.
            text += "Keine Bemessung (Status ";
            // An unknown status is shown by its number, so it is never silently taken for a
            // design.
            RtfAppendInt(text, "%d", status);
            text += "). ";
        }
    }
    // Bold and colour are reset so that text after the message is not left blue and bold.
    text += RtfBoldOff;
    text += RtfBlack;
    text += RtfPar;
    return false;
}

// --- member head -------------------------------------------------------------------

void CEC3Utility::WriteMemberHead(const CString& name, CString& text, const IQEC3MR1* result,
                                  IQMember* member)
{
    // Every caller here reaches this only after status 0, and status 0 requires a result as well
    // as a member and input, so all three are non-null.
    SMemberTitleStyle style;
    style.standard = "Eurocode 3";
    RtfAppendMemberTitle(text, member, name, style);

    text += RtfArialBold;
    CString check;
    // Gives the short check name, with " !" when class 4 samples were skipped, and the governing
    // utilisation, or 0 when none governs.
    const double u = result->GetGoverningCheck(check, true);
    RtfAppendText(text, check);
    // The member's verdict: samples the design skipped as class 4 leave it
    // not fully checked, red whatever the checks that were made.
    text += RtfExceededColour(!result->IsFulfilled());
    // Three decimals: a utilisation of 0.8347 prints as " 0.835".
    Num(text, " %.3f", u);
    text += RtfBlack;
    text += RtfArialBold;
    text += "  ";
    text += RtfBlack;
    text += RtfArialSmallBold;
}

void CEC3Utility::WriteGroupMemberHead(const CString& name, CString& text, const IQEC3MR1* result,
                                       IQMember* member)
{
    // The group head is the load-case head unchanged.
    WriteMemberHead(name, text, result, member);
}

void CEC3Utility::WriteRotationNote(CString& text, IQMember* member)
{
    // Only the start section is looked at; without one, no note is written.
    const IQCrossSection* cs = member->GetStartCrossSection();
    if (!cs)
        return;
    const double a = cs->GetAngle();
    const double pi = std::acos(-1.0);
    const char* note = nullptr;
    // The angle is compared in radians with π/2 and 3π/2 within one double epsilon, so only values
    // almost exactly equal to those write a note. For example, 1.5707963267948966 gives the 90°
    // note, while -π/2 gives none.
    if (std::fabs(a - pi / 2.0) < 2.220446049250313e-16)
        note = "Der Querschnitt ist um 90° gedreht, daher sind M";
    else if (std::fabs(a - 3.0 * pi / 2.0) < 2.220446049250313e-16)
        note = "Der Querschnitt ist um 270° gedreht, daher sind M";
    if (!note)
        return;
    text += RtfRed;
    text += RtfBold;
    text += note;
    RtfAppendSub(text, "y");
    text += " und M";
    RtfAppendSub(text, "z");
    text += " für die Nachweise vertauscht.";
    text += RtfBlack;
    text += RtfPar;
}

// --- short bodies --------------------------------------------------------------------

void CEC3Utility::WriteShortLoadCaseBody(const CString& name, CString& text, const IQEC3MR1* result,
                                         IQMember* member, const IQEC3MProp* input)
{
    // In this body the "Nachweise" heading comes before the rotation note; the group body writes
    // the note first.
    WriteMemberHead(name, text, result, member);
    text += RtfPar;
    text += RtfPar;
    WriteShortMaterialData(text, result, member, input);
    text += RtfBoldOff;
    text += RtfArialSmallBold;
    text += "Nachweise";
    text += RtfPar;
    WriteRotationNote(text, member);
    WriteShortChecks(text, result, member, input);
}

void CEC3Utility::WriteShortGroupBody(const CString& name, CString& text, const IQEC3MR1* result,
                                      IQMember* member, const IQEC3MProp* input)
{
    WriteGroupMemberHead(name, text, result, member);
    text += RtfPar;
    text += RtfPar;
    WriteShortMaterialData(text, result, member, input);
    text += RtfBoldOff;
    WriteRotationNote(text, member);
    text += RtfArialSmallBold;
    text += "Nachweise";
    text += RtfPar;
    WriteShortChecks(text, result, member, input);
}

void CEC3Utility::WriteShortChecks(CString& text, const IQEC3MR1* result, IQMember* member,
                                   const IQEC3MProp* input)
{
    WriteShortClassification(text, result, member);
    text += RtfPar;
    // Whether the result table wrote its header is passed on to the stability rows.
    const bool header = WriteShortResultTable(text, result, member);
    WriteShortStabilityRows(text, result, member, header);
    WriteShortServiceabilityCheck(text, result, member, input);
}

// --- combination part of the group protocol ---------------------------------------------

void CEC3Utility::WriteGoverningCombinations(CString& text, const IQEC3MR1* result, IQMember* member,
                                             const IQSPMemberR1* memberResults)
{
    // Called only from the group protocol after status 0, so result and member are non-null here.
    RtfAppendCombinationsHeading(text);

    const int memberIndex = member->GetIndex();
    // A check gets a section only when Made accepts the position of its record; the label is
    // followed by that record's combination.
    auto section = [&](const char* label, const SEC3ForceRecord& record, int extreme)
    {
        if (!Made(record.GetX()))
            return;
        text += RtfPar;
        // The record's own sample: the member-wide extreme may lie elsewhere,
        // and nested groups resolve their load cases by the sample asked.
        RtfAppendCombinationSection(text, label, memberResults, memberIndex, extreme, record.GetSample(), 220);
    };
    // The cross-section checks pass their record's own situation as the extreme; the three
    // stability checks below pass the situation stored beside the record.
    section("Zugbeanspruchung: ", result->GetTensionRecord(), result->GetTensionRecord().GetSituation());
    section("Druckbeanspruchung: ", result->GetNcRecord(), result->GetNcRecord().GetSituation());
    section("Biegebeanspruchung: ", result->GetMRecord(), result->GetMRecord().GetSituation());
    section("Querkraftbeanspruchung: ", result->GetVRecord(), result->GetVRecord().GetSituation());
    section("Biege- und Querkraftbeanspruchung: ", result->GetMVRecord(),
            result->GetMVRecord().GetSituation());
    section("Biege- und Normalkraftbeanspruchung: ", result->GetNmRecord(),
            result->GetNmRecord().GetSituation());
    section("Biegeknicken: ", result->GetBucklingRecord(), result->GetBucklingSituation());
    section("Drillknicken: ", result->GetTorsionalRecord(), result->GetTorsionalSituation());
    section("Biegedrillknicken: ", result->GetLTRecord(), result->GetLTSituation());

    const int c = result->GetSlsCombination();
    IQSystem* system = member->GetSystem();
    const int i = SlsGroupIndex(system, c);
    IQSPGroup* slsGroup = i >= 0 ? system->GetSPGroup(i) : nullptr;
    IQSPGroupR1* slsResults = slsGroup ? slsGroup->GetR1() : nullptr;
    // memberIndex is checked against the group's member count before any member result is read; a
    // missing link anywhere from system to member results leads to the missing-group note.
    const IQSPMemberR1* slsMember = slsResults && memberIndex < slsResults->GetMemberCount()
                                        ? slsResults->GetSPMemberR1(memberIndex)
                                        : nullptr;
    text += RtfPar;
    if (slsMember)
    {
        CString title("Gebrauchstauglichkeitsnachweis ");
        title += SlsCombinationName(c);
        title += ":";
        const int k = result->GetSlsExtremeKind();
        // The extreme kind is used only in 0 to 11 and only where the member has a position for
        // it; otherwise the section is written with kNoSample.
        const int sample = k >= 0 && k < 12 && slsMember->GetExtremePosition(k)
                               ? slsMember->GetExtremeSampleIndex(k)
                               : kNoSample;
        // This section reads the serviceability group's member results, not the memberResults
        // passed in.
        RtfAppendCombinationSection(text, title.GetString(), slsMember, memberIndex, k, sample, 220);
        text += RtfPar;
    }
    else
        RtfAppendCombinationMissing(text, "Gebrauchstauglichkeitsnachweis",
                                    "Überlagerungsgruppe für Gebrauchstauglichkeitsnachweis nicht definiert");
}

void CEC3Utility::WriteCombinationRule(CString& text, const IQSPMemberR1* memberResults, int memberIndex,
                                       int extreme, int sample)
{
    // Passes the same 220 that the combination sections above use, with small Arial as the font.
    RtfAppendCombination(text, memberResults, memberIndex, extreme, sample, 220, RtfArialSmall);
}

// --- small text functions ------------------------------------------------------------

bool CEC3Utility::HasSkippedSamples(const IQEC3MR1* result)
{
    // A null result counts as having no skipped samples.
    return result && result->GetClass4Count() > 0;
}

void CEC3Utility::ForEachSkippedSample(
    const IQEC3MR1* result, const std::function<void(double, double, double, double, double)>& visit)
{
    // A null result visits nothing; each sample is passed to visit in the order x, my, mz, vz, n.
    for (int i = 0; result && i < result->GetClass4Count(); ++i)
    {
        const SEC3Class4Sample& s = result->GetClass4Sample(i);
        visit(s.x, s.my, s.mz, s.vz, s.n);
    }
}

CString CEC3Utility::FormatPositionLabel(double x, IQMember* member)
{
    const double length = member ? member->GetLength() : 0.0;
    // The tests run in this order, so any x below kTol, negative ones included, is the start. With
    // length 6, x = 3 gives Mitte, 6 gives Ende and 2.5 gives 2.50. Without a member the length is
    // 0, so only Anfang or a number can appear.
    if (x < kTol)
        return CString("Anfang");
    if (std::fabs(x - length / 2.0) < kTol)
        return CString("Mitte");
    if (std::fabs(x - length) < kTol)
        return CString("Ende");
    CString label;
    RtfAppendNumber(label, "%.2f", x);
    return label;
}

CString CEC3Utility::FormatPlace(double x, IQMember* member)
{
    CString place(RtfCourier);
    // A null member gives RtfAppendPlace a length of 0.
    RtfAppendPlace(place, x, member ? member->GetLength() : 0.0);
    return place;
}

CString CEC3Utility::FormatSectionClass(int sectionClass)
{
    CString text;
    // Class 0 gives an empty string; class 3, for example, gives "Querschnittsklasse 3".
    if (sectionClass != 0)
    {
        text = "Querschnittsklasse ";
        RtfAppendInt(text, "%i", sectionClass);
    }
    return text;
}

void CEC3Utility::AppendUtilisation(CString& text, double utilisation)
{
    // Passes straight to the shared protocol block with small bold Arial.
    RtfAppendUtilisation(text, RtfArialSmallBold, utilisation);
}

void CEC3Utility::AppendUtilisationColour(CString& text, double utilisation)
{
    // The colour comes from the utilisation alone, unlike the member head, which colours by
    // IsFulfilled.
    text += RtfVerdictColour(utilisation);
}

void CEC3Utility::AppendSectionUnit(CString& text, int power)
{
    RtfAppendUnitCm(text, power);
}

void CEC3Utility::AppendStressUnit(CString& text)
{
    RtfAppendUnitKNPerCm2(text);
}

// The Eurocode 5 check protocol: the four writers, the status paragraph,
// the member head, the long and short bodies and the combination part of the
// group protocol.

#include "design/ec5/EC5ProtocolParts.h"

#include "design/ec5/CalcEC5.h"
#include "design/common/ProtocolBlocks.h"
#include "loads/IQSPGroup.h"
#include "model/CrossSection.h"
#include "model/IQEC5MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"

using namespace ec5protocol;

namespace
{
// Printed only in the long form, above the member head.
constexpr char kTitle[] = "Nachweise nach Eurocode EN 1995-1-1 / 01-01-2006";

// The text of a member the design has nothing for: no valid internal
// forces, a status this protocol does not know, or no result at all.
constexpr char kNoValidForces[] = "Es gibt keine gültigen Schnittkräfte, um diesen Stab zu bemessen";

// The envelope a group record came from: the owner's own, or for a record of
// the total Eurocode 5 superposition the envelope of the entry's group
// (null when it cannot be had).
const IQSPMemberR1* RecordEnvelope(const IQSPMemberR1* own, IQMember* member, const SEC5Place& place)
{
    // Records of a load-case group, or of a superposition group other than the total one, carry
    // entry -1 and use the envelope passed in.
    if (place.entry < 0)
        return own;
    IQSystem* system = member->GetSystem();
    // The total superposition index is checked against the group count before the group is
    // fetched. A missing system or an index out of range gives a null owner, which is passed to
    // EC5PlaceEnvelope unchanged.
    const int total = system ? system->GetULSEC5TotalSPG() : -1;
    IQSPGroup* owner = total > -1 && total < static_cast<int>(system->GetSPGroupCount()) ? system->GetSPGroup(total)
                                                                                       : nullptr;
    return EC5PlaceEnvelope(own, owner, place, member->GetIndex());
}

// Where the places of a record are looked up.
CProtocolPlaces PlacesOf(const IQMemberR1* caseResults, const IQSPMemberR1* groupResults, IQMember* member,
                         const SEC5Place& place)
{
    CProtocolPlaces places;
    // Load-case protocols pass case results and group protocols pass none, so this branch follows
    // the protocol kind; only group places go through the envelope lookup.
    if (caseResults)
        places.loadCase = caseResults;
    else
        places.group = RecordEnvelope(groupResults, member, place);
    return places;
}

// The section heading of a check and its place (none without a sample).
void CheckTitle(CString& text, IQMember* member, const char* title, const CProtocolPlaces& places, int sample)
{
    text += RtfPar;
    text += RtfPar;
    text += RtfCourierBold;
    text += title;
    double x = 0.0;
    // The position along the member is appended only when the places yield an x for this sample,
    // so a record without a sample gets a bare heading.
    if (places.GetX(sample, x))
        RtfAppendMemberPlace(text, member, x);
}

// The closing verdict of a group of checks.
void Verdict(CString& text, bool exceeded, const char* kept, const char* failed)
{
    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    // The colour and the text both follow exceeded, so a failed verdict never shows in the colour
    // of a kept one.
    text += RtfExceededColour(exceeded);
    text += RtfTab;
    text += exceeded ? failed : kept;
    text += RtfBlack;
}

void StatusLine(CString& text, const char* message)
{
    text += RtfBlue;
    text += RtfPar;
    text += RtfArialBold;
    text += message;
    text += RtfBoldOff;
    text += RtfBlack;
}
} // namespace

// --- the four writers -------------------------------------------------------------------------

CString CEC5Protocol::BuildDocument(const CString& title, IQMember* member, const IQEC5MR1* result,
                                    const IQEC5MProp* input, bool longForm, bool group, const IQMemberR1* caseResults,
                                    const IQSPMemberR1* groupResults)
{
    // The document is closed with RtfEnd whether or not a body was written.
    CString text(RtfHeadWithColours(180, 110));
    // Only a designed result lets the head and body follow; for every other status the status
    // paragraph is the whole document.
    if (WriteStatusMessage(text, result, member, input))
    {
        WriteMemberHead(text, title, member, result, longForm);
        if (!longForm)
            WriteShortBody(text, member, result, input, caseResults, groupResults);
        else
        {
            WriteLongBody(text, member, result, input, group, caseResults, groupResults);
            // The combination part appears only in the long group form; short forms and load-case
            // protocols have none.
            if (group)
                WriteCombinationRules(text, result, member, groupResults, input);
        }
    }
    text += RtfEnd;
    return text;
}

CString CEC5Protocol::BuildLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                                            const IQEC5MR1* result, const IQEC5MProp* input)
{
    // The four builders differ only in the long/short and group flags and in which of the two
    // result pointers is set; the other is null.
    return BuildDocument(title, member, result, input, true, false, memberResults, nullptr);
}

CString CEC5Protocol::BuildGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                                         const IQEC5MR1* result, const IQEC5MProp* input)
{
    return BuildDocument(title, member, result, input, true, true, nullptr, memberResults);
}

CString CEC5Protocol::BuildShortLoadCaseProtocol(const CString& title, IQMember* member,
                                                 const IQMemberR1* memberResults, const IQEC5MR1* result,
                                                 const IQEC5MProp* input)
{
    return BuildDocument(title, member, result, input, false, false, memberResults, nullptr);
}

CString CEC5Protocol::BuildShortGroupProtocol(const CString& title, IQMember* member,
                                              const IQSPMemberR1* memberResults, const IQEC5MR1* result,
                                              const IQEC5MProp* input)
{
    return BuildDocument(title, member, result, input, false, true, nullptr, memberResults);
}

void CEC5Protocol::WriteLoadCaseProtocol(const CString& title, IQMember* member, const IQMemberR1* memberResults,
                                         const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildLoadCaseProtocol(title, member, memberResults, result, input);
    // Each writer builds the complete RTF first and shows it in one call.
    richEdit.ShowRtf(text);
}

void CEC5Protocol::WriteGroupProtocol(const CString& title, IQMember* member, const IQSPMemberR1* memberResults,
                                      const IQEC5MR1* result, const IQEC5MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildGroupProtocol(title, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CEC5Protocol::WriteShortLoadCaseProtocol(const CString& title, IQMember* member,
                                              const IQMemberR1* memberResults, const IQEC5MR1* result,
                                              const IQEC5MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(title, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CEC5Protocol::WriteShortGroupProtocol(const CString& title, IQMember* member,
                                           const IQSPMemberR1* memberResults, const IQEC5MR1* result,
                                           const IQEC5MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(title, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

// --- status and head --------------------------------------------------------------------------------

bool CEC5Protocol::WriteStatusMessage(CString& text, const IQEC5MR1* result, IQMember* member,
                                      const IQEC5MProp* input)
{
    // Any null pointer counts as not designed and so falls into the default branch. This means
    // member and input are only dereferenced in the undefined-values branch when both are present.
    const int status = result && member && input ? result->GetStatus() : kEC5NotDesigned;
    switch (status)
    {
    case kEC5Designed:
        return true;
    case kEC5Inactive:
        StatusLine(text, "Stab ist nicht aktiv!");
        break;
    case kEC5NotRectangle:
        StatusLine(text, "Bemessung nicht möglich, da Querschnitt nicht rechteckig, quadratisch oder voll ist!");
        break;
    case kEC5NotTimber:
        StatusLine(text, "Bemessung nicht möglich, da Material nicht Holz ist!");
        break;
    case kEC5ValuesUndefined:
    {
        CString list;
        // The list is rebuilt from the current member and input at print time, not read from the
        // result.
        EC5WriteInvalidValues(*member, *input, list);
        text += RtfBlue;
        text += RtfPar;
        text += RtfArialBold;
        text += "Folgende Werte sind nicht definiert:";
        text += RtfPar;
        text += list;
        text += RtfBoldOff;
        text += RtfBlack;
        break;
    }
    case kEC5ValuesOutOfRange:
        StatusLine(text, kValuesOutOfRangeText);
        break;
    case kEC5SectionsDiffer:
        text += RtfBlue;
        text += RtfPar;
        text += RtfArialBold;
        // This message spans two paragraphs, so it is written out here instead of through
        // StatusLine.
        text += "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel";
        text += RtfPar;
        text += "aufweisen. ";
        text += RtfBoldOff;
        text += RtfBlack;
        break;
    default:
        // Not designed (no valid internal forces), or a status this protocol
        // does not know: nothing of the result may show as a verdict.
        StatusLine(text, kNoValidForces);
        break;
    }
    // Every status other than designed ends here, so the caller writes no head or body.
    return false;
}

void CEC5Protocol::WriteMemberHead(CString& text, const CString& title, IQMember* member, const IQEC5MR1* result,
                                   bool longForm)
{
    // Only the long form carries the standard's title above the head line.
    if (longForm)
    {
        text += RtfArialBold;
        text += kTitle;
        text += RtfBoldOff;
        text += RtfPar;
        text += RtfPar;
    }
    // This protocol's head names the load case or group first and the
    // profile with its label, on one line without breaks.
    text += RtfArialSmallBold;
    RtfAppendText(text, title);
    text += RtfArialSmallBold;
    text += " /  Stab ";
    if (member)
        RtfAppendText(text, member->GetName());
    text += RtfArialSmallBold;
    text += " /  Profil  ";
    // Profile class and name appear only when the member has a start section; the label is written
    // either way.
    if (const CCrossSection* cs = member ? member->GetStartCrossSection() : nullptr)
    {
        RtfAppendText(text, cs->GetProfileClass());
        text += "  ";
        RtfAppendText(text, cs->GetProfileName());
    }
    text += RtfArialSmallBold;
    text += " /  Stablänge ";
    // Without a member the length prints as 0.00.
    RtfAppendNumber(text, "%.2f", member ? member->GetLength() : 0.0);
    text += RtfArialSmallBold;
    text += " m";
    text += RtfArialSmallBold;
    text += " /  ";
    // The governing check closes the head line; callers reach this only for designed results.
    WriteGoverningCheck(text, result);
}

// --- bodies ---------------------------------------------------------------------------------------------

void CEC5Protocol::WriteLongBody(CString& text, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input,
                                 bool group, const IQMemberR1* caseResults, const IQSPMemberR1* groupResults)
{
    // Computed once and used both for the section data and to decide whether the net-section check
    // is printed.
    const bool net = HasNetUtilisation(*result);
    WriteMaterialData(text, member, input);
    WriteSectionData(text, member, input, result, net);

    const SEC5ShearRecord& shear = result->GetShearRecord();
    const SEC5NormalRecord& normal = result->GetNormalRecord();
    // The heading appears only when at least one of the two general checks has a positive
    // utilisation; a check at 0 is treated as not made.
    if (shear.utilisation > 0.0 || normal.utilisation > 0.0)
    {
        text += RtfPar;
        text += RtfPar;
        text += RtfArialBold;
        text += "Allgemeiner Spannungsnachweis nach EN 1995-1-1";
        text += RtfBoldOff;
    }
    if (shear.utilisation > 0.0)
    {
        // The place comes from the record itself, so each check names the sample of its own worst
        // value.
        CheckTitle(text, member, "Schubspannungsnachweis", PlacesOf(caseResults, groupResults, member, shear.place),
                   shear.place.sample);
        WriteDesignForces(text, shear.my, shear.mz, shear.v, shear.n);
        WriteShearCheck(text, member, shear, false, input);
    }
    if (normal.utilisation > 0.0)
    {
        CheckTitle(text, member, "Normalspannungsnachweis",
                   PlacesOf(caseResults, groupResults, member, normal.place), normal.place.sample);
        WriteDesignForces(text, normal.my, normal.mz, normal.v, normal.n);
        WriteNormalStressCheck(text, member, normal, false);
    }
    // Both the input's net-section request and a stored net utilisation are needed; either one
    // alone prints nothing.
    if (net && HasNetSection(*input))
    {
        text += RtfPar;
        WriteNetSectionCheck(text, member, result, input);
    }
    // The general verdict weighs all six stress utilisations, including both net-section ends. It
    // is written even when none of the checks above was printed.
    Verdict(text,
            AnyUtilisationExceeded({shear.utilisation, normal.utilisation, result->GetNetStartRecord().utilisation,
                                    result->GetNetEndRecord().utilisation,
                                    result->GetNetShearStartRecord().utilisation,
                                    result->GetNetShearEndRecord().utilisation}),
            "Stab erfüllt die allgemeinen Spannungsnachweise!", "Stab erfüllt die allgemeinen Spannungsnachweise nicht!");

    const double buckling = result->GetBucklingRecord().utilisation;
    const double ltb = result->GetLTBUtilisation();
    // The stability heading, its data and its verdict appear only when buckling or
    // lateral-torsional buckling has a positive utilisation.
    if (buckling > 0.0 || ltb > 0.0)
    {
        text += RtfPar;
        text += RtfPar;
        text += RtfArialBold;
        text += "Stabilitätsnachweis nach EN 1995-1-1";
        text += RtfBoldOff;
        WriteStabilityData(text, member, input, result);
        if (buckling > 0.0)
            WriteBucklingCheck(text, member, input, result);
        if (ltb > 0.0)
            WriteLTBCheck(text, member, input, result);
        Verdict(text, AnyUtilisationExceeded({buckling, ltb}), "Stab erfüllt den Stabilitätsnachweis!",
                "Stab erfüllt den Stabilitätsnachweis nicht!");
    }

    // The serviceability part is always written; only its heading differs between group and
    // load-case protocols.
    text += RtfPar;
    text += RtfPar;
    text += RtfArialBold;
    text += group ? "Gebrauchstauglichkeit / Serviceability Limit State (SLS)"
                         : "Gebrauchstauglichkeit / Serviceability Limit States (SLS)";
    text += RtfBoldOff;
    text += RtfPar;
    WriteSLSCheck(text, result, input, member);
}

void CEC5Protocol::WriteShortBody(CString& text, IQMember* member, const IQEC5MR1* result, const IQEC5MProp* input,
                                  const IQMemberR1* caseResults, const IQSPMemberR1* groupResults)
{
    WriteShortData(text, member, input);
    WriteShortSectionData(text, member);
    RtfAppendShortChecksHead(text);

    const SEC5ShearRecord& shear = result->GetShearRecord();
    const SEC5NormalRecord& normal = result->GetNormalRecord();
    // Resolves a record's x through the same places lookup as the long body, writing into the x
    // shared by the rows below.
    auto place = [&](const SEC5Place& p, double& x)
    { return PlacesOf(caseResults, groupResults, member, p).GetX(p.sample, x); };
    double x = 0.0;
    // The row gets x only when the place resolves, and null otherwise; x is overwritten before the
    // next row reads it.
    if (shear.utilisation > 0.0)
        WriteShearRow(text, member, result, place(shear.place, x) ? &x : nullptr);
    if (normal.utilisation > 0.0)
        WriteNormalStressRow(text, member, result, place(normal.place, x) ? &x : nullptr);
    // The same two conditions as in the long body, tested in the opposite order.
    if (HasNetSection(*input) && HasNetUtilisation(*result))
        WriteShortNetSectionTable(text, member, result);
    // Stability rows appear only with a positive buckling or lateral-torsional buckling
    // utilisation.
    if (result->GetBucklingRecord().utilisation > 0.0 || result->GetLTBUtilisation() > 0.0)
        WriteStabilityRows(text, result);
    text += RtfPar;
    WriteShortSLSCheck(text, result, member, input);
}

// --- combination rules --------------------------------------------------------------------------------

void CEC5Protocol::WriteCombinationRule(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                                        int sample)
{
    RtfAppendCombination(text, memberResults, memberIndex, extreme, sample, 220, RtfArialSmall);
}

void CEC5Protocol::WriteCombinationRules(CString& text, const IQEC5MR1* result, IQMember* member,
                                         const IQSPMemberR1* memberResults, const IQEC5MProp* input)
{
    text += RtfPar;
    text += RtfPar;
    RtfAppendCombinationsHeading(text);
    // The index by which every envelope below is asked for the combination at a sample.
    const int memberIndex = member->GetIndex();
    // Each check names the combination at its own sample, in the envelope it
    // came from.
    auto section = [&](const char* title, const SEC5Place& place)
    {
        text += RtfPar;
        // Each section looks up its own envelope, so a record from an entry of the total
        // superposition names the combination of that entry's group.
        RtfAppendCombinationSection(text, title, RecordEnvelope(memberResults, member, place), memberIndex,
                                    place.extreme, place.sample, 220);
    };
    // Normal stress comes before shear here, the reverse of the order in the long body.
    if (result->GetNormalRecord().utilisation > 0.0)
        section("Normalspannungsnachweis: ", result->GetNormalRecord().place);
    if (result->GetShearRecord().utilisation > 0.0)
        section("Schubspannungsnachweis: ", result->GetShearRecord().place);
    // The net section at its governing end only.
    if (HasNetSection(*input) && HasNetUtilisation(*result))
    {
        // Only the records of the end chosen by NetEndGoverns are listed; the other end's
        // combinations are not printed.
        const bool end = NetEndGoverns(*result);
        const SEC5NormalRecord& normal = end ? result->GetNetEndRecord() : result->GetNetStartRecord();
        const SEC5ShearRecord& shear = end ? result->GetNetShearEndRecord() : result->GetNetShearStartRecord();
        if (normal.utilisation > 0.0)
            section("Nettoquerschnittsnachweis- Normalspannung: ", normal.place);
        if (shear.utilisation > 0.0)
            section("Nettoquerschnittsnachweis- Schubspannung: ", shear.place);
    }
    if (result->GetBucklingRecord().utilisation > 0.0)
        section("Biegeknicknachweis: ", result->GetBucklingRecord().place);
    if (result->GetLTBUtilisation() > 0.0)
        section("Biegedrillknicknachweis: ", result->GetLTBRecord().place);

    text += RtfPar;
    IQSystem* system = member->GetSystem();
    const SEC5SlsRecord& sls = result->GetSlsRecord();
    auto serviceability = [&](int group, int extreme, const char* title, const char* missing)
    {
        // A group index of -1, or one beyond the group count, counts as not chosen and prints the
        // missing text instead of a combination.
        const bool chosen = system && group > -1 && group < static_cast<int>(system->GetSPGroupCount());
        IQSPGroup* spGroup = chosen ? system->GetSPGroup(group) : nullptr;
        if (!spGroup)
        {
            RtfAppendCombinationMissing(text, "Gebrauchstauglichkeitsnachweis", missing);
            return;
        }
        IQSPGroupR1* r1 = spGroup->GetR1();
        // The envelope comes from the serviceability group's own results, not from the envelope
        // the protocol was given.
        const IQSPMemberR1* envelope =
            r1 && memberIndex < r1->GetMemberCount() ? r1->GetSPMemberR1(memberIndex) : nullptr;
        // A sample is named only when the extreme index is in range and its position exists in the
        // envelope; otherwise kNoSample is passed.
        const int sample = envelope && extreme >= 0 && extreme < 12 && envelope->GetExtremePosition(extreme)
                               ? envelope->GetExtremeSampleIndex(extreme)
                               : kNoSample;
        RtfAppendCombinationSection(text, title, envelope, memberIndex, extreme, sample, 220);
        text += RtfPar;
    };
    // The characteristic group is paired with the extreme of the instantaneous deflection, and the
    // quasi-permanent group with that of the net final deflection.
    serviceability(system ? system->GetSLSCharacteristicSPG() : -1, sls.wInstExtreme,
                   "Gebrauchstauglichkeitsnachweis Charakteristische Kombination:",
                   "Überlagerungsgruppe für die charakteristische Kombination nicht definiert");
    serviceability(system ? system->GetSLSQuasiPermanentSPG() : -1, sls.wNetFinExtreme,
                   "Gebrauchstauglichkeitsnachweis Quasi-Ständige Kombination:",
                   "Überlagerungsgruppe für die quasi-ständige Kombination nicht definiert");
    text += RtfPar;
}

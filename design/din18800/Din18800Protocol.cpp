/*
 * Builds the RTF design protocol for one steel member checked to DIN 18800 or ÖNORM B 4300, in a
 * long form and a short tabular form, each for a single load case or a load group. Each Write
 * entry point hands the text from its Build counterpart to an RTF sink. Each Build wraps a body in
 * RtfHead and RtfEnd. The status message is written first and decides whether any section follows.
 * Every helper appends to one CString passed by reference, so call order is output order.
 * CProtocolPlaces carries either a load-case or a group result, and a set group pointer switches
 * to group wording and adds the governing-combination summary.
 */
#include "design/din18800/Din18800Protocol.h"

#include "design/din18800/Din18800ProtocolParts.h"
#include "design/common/ProtocolBlocks.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "model/IQCrossSection.h"
#include "model/IQDin18800MProp.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

#include <cmath>

using namespace din18800protocol;

// --- text conventions ---------------------------------------------------------

void CDin18800Protocol::AppendUnitCm(CString& text, int power)
{
    // Forwards to the shared RTF helper so every cm unit in this protocol has one form; judging by
    // the calls below, power is the exponent, 2 for areas, 3 for moduli and 4 for inertias.
    RtfAppendUnitCm(text, power);
}

void CDin18800Protocol::AppendUnitKNPerCm2(CString& text)
{
    // Used for the strength rows, whose values are divided by 10000 before being printed beside
    // this unit.
    RtfAppendUnitKNPerCm2(text);
}

void CDin18800Protocol::WritePlace(CString& text, IQMember* member, double x)
{
    text += RtfCourier;
    // The place is written relative to the member length with an empty prefix and a space suffix,
    // and the line is closed with a paragraph break.
    RtfAppendPlace(text, x, member->GetLength(), "", " ");
    text += RtfPar;
}

void CDin18800Protocol::WriteShortPlace(CString& text, IQMember* member, double x)
{
    text += RtfCourier;
    text += RtfCourier;
    // The cell form writes no paragraph break, so the caller keeps writing in the same table row.
    RtfAppendPlaceCell(text, x, member->GetLength());
}

double CDin18800Protocol::Round3(const double& x)
{
    // The scope operator is required: an unqualified Round3 inside this member function would find
    // the member itself and recurse without end.
    return ::Round3(x);
}

CDin18800Protocol::Standard CDin18800Protocol::StandardOf(IQMember* member)
{
    const CMaterial* m = member->GetMaterial();
    // A member without material has no norm, so it gets no standard-specific titles or head label.
    if (!m)
        return Standard::None;
    // Both class and name must match exactly, since CString::Compare is case-sensitive; a class of
    // "din" falls through to None.
    if (m->GetNormClass().Compare("DIN") == 0 && m->GetNormName().Compare("18800") == 0)
        return Standard::Din;
    if (m->GetNormClass().Compare("OeNORM") == 0 && m->GetNormName().Compare("B4300") == 0)
        return Standard::Oenorm;
    return Standard::None;
}

int CDin18800Protocol::KindOf(IQMember* member)
{
    const CCrossSection* cs = member->GetStartCrossSection();
    // Returns -1 when the member has no start section.
    return cs ? cs->GetKind() : -1;
}

// --- status message -------------------------------------------------------------

bool CDin18800Protocol::WriteStatusMessage(CString& text, const IQDin18800MR1* result)
{
    // One tab stop is set before any message so the tabbed message lines below share a layout.
    RtfAppendParagraph(text, {284});
    // Pairs a status code with its fixed text; the table is searched in order and the first equal
    // code wins.
    struct Message
    {
        int status;
        const char* message;
    };
    // A member that is not active or not designed gets a message as well: its
    // result holds no design, so nothing of it may look like a verdict.
    static const Message messages[] = {
        {kDinSectionValuesMissing, "Nicht alle benötigten Querschnittswerte definiert! "},
        {kDinInputInvalid, "Bemessungsangaben sind außerhalb des Gültigkeitsbereiches! "},
        {kDinMomentCoeffInvalid, "Momentenbeiwerte sind außerhalb des Gültigkeitsbereiches! "},
        {kDinSectionsDiffer, "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben "
                             "Verdrehwinkel aufweisen. "},
        {kDinNoYieldStrength, "Fließgrenze wurde nicht definiert. "},
        {kDinUnequalAngle, "Unsymmetrische L-Profile werden nicht bemessen."},
        {kDinSectionAngleInvalid, "Der Verdrehwinkel des Querschnitts muss 0°, 90°, 180° oder 270° betragen. "},
        {kDinMaterialInvalid, "Elastizitätsmodul oder Schubmodul ist außerhalb des Gültigkeitsbereiches! "},
        {kDinForcesInvalid, "Schnittgrößen oder Verformungen sind keine gültigen Zahlen! "},
        {kDinValuesOutOfRange, kValuesOutOfRangeText},
        {kDinInactive, "Stab ist nicht aktiv und wurde nicht bemessen. "},
        {kDinNotDesigned, "Stab wurde noch nicht bemessen. "},
    };
    const int status = result->GetStatus();
    // The partial safety factor case is handled before the table because its text mixes fonts: in
    // the Symbol font the letter g prints as gamma, followed by a subscripted M.
    if (status == kDinGammaMInvalid)
    {
        text += RtfPar;
        text += RtfBlue;
        text += RtfTab;
        text += RtfArialBold;
        text += "Teilsicherheitsbeiwert ";
        text += RtfSymbolBold;
        text += "g";
        text += RtfArialSmallBold;
        text += RtfSub;
        text += "M ";
        text += RtfNoSuperSub;
        text += RtfArialBold;
        text += " ist außerhalb des Gültigkeitsbereiches!";
        text += RtfBoldOff;
        text += RtfBlack;
        text += RtfPar;
        return false;
    }
    // Every table hit writes its text in blue bold on a tabbed line, then returns false so no
    // values follow.
    for (const Message& m : messages)
    {
        if (m.status != status)
            continue;
        text += RtfPar;
        text += RtfBlue;
        text += RtfArialBold;
        text += RtfTab;
        text += m.message;
        text += RtfBoldOff;
        text += RtfBlack;
        text += RtfPar;
        return false;
    }
    // Only kDinDesigned passes on to the unloaded test; a status of 42 that is not in the table
    // would print "Keine Bemessung (Status 42). ".
    if (status != kDinDesigned)
    {
        // A status this protocol does not know: say so rather than show values.
        text += RtfPar;
        text += RtfBlue;
        text += RtfArialBold;
        text += RtfTab;
        text += "Keine Bemessung (Status ";
        RtfAppendInt(text, "%d", status);
        text += "). ";
        text += RtfBoldOff;
        text += RtfBlack;
        text += RtfPar;
        return false;
    }
    // A designed but unloaded member still returns false, so callers write no head, data or checks
    // for it.
    if (result->IsUnloaded())
    {
        text += RtfPar;
        text += RtfBlue;
        text += RtfTab;
        text += RtfArialSmallBold;
        text += "Stab ist unbelastet. ";
        text += RtfBoldOff;
        text += RtfBlack;
        text += RtfPar;
        return false;
    }
    // True is the only outcome that lets callers go on to the sections; each message path above
    // ends the body.
    return true;
}

// --- protocol writer ----------------------------------------------------------------

void CDin18800Protocol::WriteTitle(CString& text, const char* title)
{
    // Each title is bold and ends with its own paragraph break, so consecutive titles never run
    // together.
    text += RtfArialBold;
    text += title;
    text += RtfBoldOff;
    text += RtfPar;
}

void CDin18800Protocol::WriteLongBody(const CString& name, CString& text, IQMember* member,
                                      const CProtocolPlaces& places, const IQDin18800MR1* result,
                                      const IQDin18800MProp* input)
{
    // The group pointer alone selects group mode: it changes a few fonts and wordings and adds the
    // governing-combination summary at the end.
    const bool group = places.group != nullptr;
    // A member matching neither norm gets no titles, but the status message and all sections are
    // still written for it.
    const Standard standard = StandardOf(member);
    if (standard == Standard::Din)
        WriteTitle(text, "Nachweise nach DIN 18800 / November 1990, Verfahren E-E ");
    if (standard == Standard::Oenorm)
        WriteTitle(text, "Nachweise nach ÖNORM B 4300 / März 1994, Verfahren E-E ");
    // On a failed status the protocol holds only the title and the message.
    if (!WriteStatusMessage(text, result))
        return;

    text += RtfPar;
    WriteHead(name, text, result, member);
    // In group mode the small bold font is switched on before the first tab layout, for a load
    // case after it; in both modes it is active when the second layout begins.
    if (group)
        text += RtfArialSmallBold;
    text += RtfPar;
    RtfAppendParagraph(text, {284, 5100, 6800});
    if (!group)
        text += RtfArialSmallBold;
    RtfAppendParagraph(text, {284, 3400, 4000, 5100, 5600});
    text += RtfPar;
    // Material data needs the input for gamma M and the result for the design strengths.
    WriteMaterialData(text, member->GetMaterial(), input, result);
    WriteSectionData(text, member);

    if (group)
        text += RtfArialBold;
    if (standard == Standard::Din)
        WriteTitle(text, "Querschnittsnachweis nach DIN 18800 / Teil1");
    if (standard == Standard::Oenorm)
        WriteTitle(text, "Querschnittsnachweis nach ÖNORM B 4300/1");
    if (group)
        text += RtfArialSmallBold;
    text += RtfPar;
    // Plate checks precede the stress checks; both read the same places, so each resolves
    // positions against whichever result is set.
    WritePlates(text, result, places, member);
    text += RtfPar;
    WriteStresses(text, result, member, places, input);

    if (standard == Standard::Din)
        WriteTitle(text, "Stabilitätsnachweise nach DIN 18800 / Teil2");
    if (standard == Standard::Oenorm)
        WriteTitle(text, group ? "Stabilitätsnachweise nach ÖNORM B 4300/2 / Anwendung von DIN 18800 / Teil2"
                               : "Stabilitätsnachweise nach ÖNORM B 4300/2 / Anwendung der DIN 18800 / Teil2");
    text += RtfPar;
    WriteBucklingSection(text, result, input, member);
    text += RtfPar;

    WriteTitle(text, group ? "Gebrauchstauglichkeit / Serviceability Limit State (SLS)"
                           : "Gebrauchstauglichkeit / Serviceability Limit States (SLS)");
    WriteServiceabilityCheck(text, result, input, member);

    // Only group results carry combinations; the member index picks this member inside the group
    // results.
    if (group)
    {
        text += RtfPar;
        text += RtfPar;
        text += RtfArialBold;
        text += "Überlagerungsvorschrift der massgebenden Nachweise / ";
        text += RtfArialBold;
        text += RtfBlue;
        text += "Faktor * Gruppenname / Lastfallname";
        text += RtfBlack;
        text += RtfBoldOff;
        WriteGoverningCombinations(text, result, input, places.group, member->GetIndex());
    }
}

CString CDin18800Protocol::BuildLoadCaseProtocol(const CString& name, IQMember* member,
                                                 const IQMemberR1* memberResults, const IQDin18800MR1* result,
                                                 const IQDin18800MProp* input)
{
    // Each build returns one complete RTF document: RtfHead opens it and RtfEnd closes it even
    // when the status message cuts the body short.
    CString text(RtfHead);
    CProtocolPlaces places;
    // Only loadCase is filled in here; WriteLongBody treats a null group pointer as load-case
    // mode.
    places.loadCase = memberResults;
    WriteLongBody(name, text, member, places, result, input);
    text += RtfEnd;
    return text;
}

CString CDin18800Protocol::BuildGroupProtocol(const CString& name, IQMember* member,
                                              const IQSPMemberR1* memberResults, const IQDin18800MR1* result,
                                              const IQDin18800MProp* input)
{
    CString text(RtfHead);
    CProtocolPlaces places;
    // Only group is filled in, which turns on group wording and the combination summary.
    places.group = memberResults;
    WriteLongBody(name, text, member, places, result, input);
    text += RtfEnd;
    return text;
}

CString CDin18800Protocol::BuildShortLoadCaseProtocol(const CString& name, IQMember* member,
                                                      const IQDin18800MR1* result, const IQDin18800MProp* input,
                                                      const IQMemberR1* memberResults)
{
    CString text(RtfHead);
    // Short forms carry no standard title; the status message alone decides whether the sections
    // follow.
    if (WriteStatusMessage(text, result))
        WriteShortLoadCaseSections(name, text, result, member, memberResults, input);
    text += RtfEnd;
    return text;
}

CString CDin18800Protocol::BuildShortGroupProtocol(const CString& name, IQMember* member,
                                                   const IQDin18800MR1* result, const IQDin18800MProp* input,
                                                   const IQSPMemberR1* memberResults)
{
    CString text(RtfHead);
    if (WriteStatusMessage(text, result))
        WriteShortGroupSections(name, text, result, member, memberResults, input);
    text += RtfEnd;
    return text;
}

void CDin18800Protocol::WriteLoadCaseProtocol(const CString& name, IQMember* member,
                                              const IQMemberR1* memberResults, const IQDin18800MR1* result,
                                              const IQDin18800MProp* input, IQRtfSink& richEdit)
{
    // The Write variants only pass the finished text to the sink; the Build variants give the same
    // text without displaying it.
    CString text = BuildLoadCaseProtocol(name, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CDin18800Protocol::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* memberResults,
                                           const IQDin18800MR1* result, const IQDin18800MProp* input,
                                           IQRtfSink& richEdit)
{
    CString text = BuildGroupProtocol(name, member, memberResults, result, input);
    richEdit.ShowRtf(text);
}

void CDin18800Protocol::WriteShortLoadCaseProtocol(const CString& name, IQMember* member,
                                                   const IQDin18800MR1* result, const IQDin18800MProp* input,
                                                   const IQMemberR1* memberResults, IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(name, member, result, input, memberResults);
    richEdit.ShowRtf(text);
}

void CDin18800Protocol::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQDin18800MR1* result,
                                                const IQDin18800MProp* input, const IQSPMemberR1* memberResults,
                                                IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(name, member, result, input, memberResults);
    richEdit.ShowRtf(text);
}

void CDin18800Protocol::WriteShortSections(const CString& name, CString& text, const IQDin18800MR1* result,
                                           IQMember* member, const CProtocolPlaces& places,
                                           const IQDin18800MProp* input)
{
    // Shared by both short forms; the group flag only changes spacing and the buckling output.
    const bool group = places.group != nullptr;
    WriteHead(name, text, result, member);
    text += RtfPar;
    text += RtfPar;
    // Material and section data come before the "Nachweise" heading; the bold font from the head
    // is switched off first.
    WriteShortMaterialAndSection(text, result, member, input);
    text += RtfBoldOff;
    text += RtfArialSmallBold;
    text += "Nachweise";
    text += RtfPar;
    WritePlateTable(text, result, places, member);
    WriteShortStresses(text, result, member, places, input);
    // Either slenderness above 250 adds a blue note line; for example ly = 260 and lz = 180 gives
    // a line with the y entry only.
    if (result->GetSlendernessY() > 250.0 || result->GetSlendernessZ() > 250.0)
    {
        text += RtfBlue;
        text += RtfArialSmallBold;
        text += RtfTab;
        // The two literals differ only in spacing around the slash.
        text += group ? "Schlankheit des Stabes > 250 / " : "Schlankheit des Stabes > 250  /  ";
        WriteSlendernessNote(text, result, member);
        text += RtfBlack;
        text += RtfPar;
    }
    // The group flag is passed on so the buckling rows can differ between group and load-case
    // results.
    WriteShortBuckling(text, result, member, group);
    text += RtfPar;
    WriteShortServiceability(text, result, member, input);
}

void CDin18800Protocol::WriteShortLoadCaseSections(const CString& name, CString& text, const IQDin18800MR1* result,
                                                   IQMember* member, const IQMemberR1* memberResults,
                                                   const IQDin18800MProp* input)
{
    // Both short wrappers fill exactly one places pointer, as the long builders do, and share
    // WriteShortSections.
    CProtocolPlaces places;
    places.loadCase = memberResults;
    WriteShortSections(name, text, result, member, places, input);
}

void CDin18800Protocol::WriteShortGroupSections(const CString& name, CString& text, const IQDin18800MR1* result,
                                                IQMember* member, const IQSPMemberR1* memberResults,
                                                const IQDin18800MProp* input)
{
    CProtocolPlaces places;
    places.group = memberResults;
    WriteShortSections(name, text, result, member, places, input);
}

// --- member head ------------------------------------------------------------------

void CDin18800Protocol::WriteHead(const CString& name, CString& text, const IQDin18800MR1* result,
                                  IQMember* member)
{
    SMemberTitleStyle style;
    // For Standard::None the style's standard field is left as constructed, so the title carries
    // no norm label.
    switch (StandardOf(member))
    {
    case Standard::Din:
        style.standard = "DIN 18800";
        break;
    case Standard::Oenorm:
        style.standard = "ÖN B4300";
        break;
    case Standard::None:
        break;
    }
    RtfAppendMemberTitle(text, member, name, style);

    // The check code is printed before the utilisation, in small bold, followed by the utilisation
    // in bold.
    WriteCheckCode(text, result);
    text += RtfArialBold;
    // One rule for every verdict: fulfilled up to and including 1.0.
    const double r = result->GetMaxUtilisation();
    // The colour is chosen from the maximum utilisation, which is printed with three decimals, so
    // 0.8734 prints as 0.873.
    text += RtfVerdictColour(r);
    Num(text, "%.3f", r);
    text += RtfBlack;
    text += RtfArialBold;
    text += "  ";
    // The head ends in small bold so the caller's following text continues in that font.
    text += RtfArialSmallBold;
}

void CDin18800Protocol::WriteMemberHead(const CString& name, CString& text, const IQDin18800MR1* result,
                                        IQMember* member)
{
    // The member and group heads both delegate to WriteHead, so they look the same.
    WriteHead(name, text, result, member);
}

void CDin18800Protocol::WriteGroupMemberHead(const CString& name, CString& text, const IQDin18800MR1* result,
                                             IQMember* member)
{
    WriteHead(name, text, result, member);
}

void CDin18800Protocol::WriteCheckCode(CString& text, const IQDin18800MR1* result)
{
    text += RtfArialSmallBold;
    RtfAppendText(text, result->GetCheckCode());
}

void CDin18800Protocol::WriteSlendernessNote(CString& text, const IQDin18800MR1* result, IQMember* member)
{
    const double ly = result->GetSlendernessY();
    const double lz = result->GetSlendernessZ();
    // Angle sections are reported on their own axes: in the Symbol font h and z print as eta and
    // zeta, while other sections use Latin y and z.
    const bool angle = KindOf(member) == CS_KIND_L;
    auto entry = [&](const char* axisLatin, const char* axisGreek, double value) {
        text += RtfSymbolBold;
        text += "l";
        // A Greek subscript is written while the Symbol font is still active and Arial is restored
        // afterwards; for a Latin one Arial is set first.
        if (angle)
        {
            Sub(text, axisGreek);
            text += RtfArialSmallBold;
        }
        else
        {
            text += RtfArialSmallBold;
            Sub(text, axisLatin);
        }
        text += " = ";
        Num(text, "%.2f", value);
    };
    // Each axis is written only above 250 and the separator only when both are, so ly = 300 and lz
    // = 260 gives two entries joined by a comma.
    if (ly > 250.0)
        entry("y", "h", ly);
    if (ly > 250.0 && lz > 250.0)
        text += "  ,  ";
    if (lz > 250.0)
        entry("z", "z", lz);
}

// --- summary of governing combinations -----------------------------------------------

void CDin18800Protocol::WriteGoverningCombinations(CString& text, const IQDin18800MR1* result,
                                                   const IQDin18800MProp* input, const IQSPMemberR1* memberResults,
                                                   int memberIndex)
{
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfPar;
    text += RtfPar;
    text += RtfBlack;

    // Each block writes an underlined label, then the combination in Courier on a tabbed line;
    // closing adds a paragraph break after it, which the net-section and serviceability blocks
    // leave out.
    auto block = [&](const char* label, int extreme, int sample, bool closing) {
        RtfAppendParagraph(text, {284});
        text += RtfArialSmallBold;
        text += RtfTab;
        text += RtfUnderline;
        text += label;
        text += RtfUnderlineOff;
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfTab;
        text += RtfCourier;
        WriteCombination(text, memberResults, memberIndex, extreme, sample);
        if (closing)
            text += RtfPar;
    };
    // The sample that governs a buckling check: the one the design recorded,
    // else the sample holding the check's extreme for the whole member.
    auto governing = [&](int recorded, int extreme) {
        if (recorded != kNoSample)
            return recorded;
        // An extreme outside 0 to 11, or one without a recorded position, gives no sample and the
        // block is skipped; recorded = kNoSample, extreme = 3 with a position returns
        // GetExtremeSampleIndex(3).
        if (extreme < 0 || extreme >= 12 || !memberResults->GetExtremePosition(extreme))
            return static_cast<int>(kNoSample);
        return memberResults->GetExtremeSampleIndex(extreme);
    };

    // The stress blocks use the recorded sample directly and skip utilisations of 0.0001 or less,
    // so negligible checks get no block.
    if (result->GetNormalStressPos() != kNoSample && result->GetNormalStressUtil() > 0.0001)
        block("Normalspannungsnachweis: ", result->GetNormalStressSituation(), result->GetNormalStressPos(), true);
    if (result->GetShearStressPos() != kNoSample && result->GetShearStressUtil() > 0.0001)
        block("Schubspannungsnachweis:", result->GetShearStressSituation(), result->GetShearStressPos(), true);
    if (result->GetEquivStressPos() != kNoSample && result->GetEquivStressUtil() > 0.0001)
        block("Vergleichsspannungsnachweis:", result->GetEquivStressSituation(), result->GetEquivStressPos(), true);
    // The net-section part appears only when the input's R value differs from 1.0; its paragraph
    // break is written even when no net position was recorded.
    if (input->GetValueR() != 1.0)
    {
        if (result->GetNetPos() != kNoSample)
            block("Nachweis am Nettoquerschnitt:", result->GetNetSituation(), result->GetNetPos(), false);
        text += RtfPar;
    }
    const int bucklingSample = governing(result->GetBucklingPos(), result->GetBucklingSituation());
    if (bucklingSample != kNoSample && result->GetBucklingUtil() > 0.0001)
        block("Biegeknicknachweis:", result->GetBucklingSituation(), bucklingSample, true);
    const int ltbSample = governing(result->GetLtbPos(), result->GetLtbSituation());
    if (ltbSample != kNoSample && result->GetLtbUtil() > 0.0001)
        block("Biegedrillknicknachweis:", result->GetLtbSituation(), ltbSample, true);
    // Only a serviceability check that was made has a governing combination.
    const bool slsMade = result->HasMessage(1) || result->HasMessage(2);
    // Serviceability has no recorded sample, so its sample always comes from the extreme lookup.
    const int slsSample = governing(kNoSample, result->GetSlsExtreme());
    if (slsMade && slsSample != kNoSample)
        block("Gebrauchstauglichkeitsnachweis:", result->GetSlsExtreme(), slsSample, false);
}

void CDin18800Protocol::WriteCombination(CString& text, const IQSPMemberR1* memberResults, int memberIndex,
                                         int extreme, int sample)
{
    // All combinations go through the shared helper with one fixed layout argument, so every block
    // is formatted alike.
    RtfAppendCombination(text, memberResults, memberIndex, extreme, sample, 280);
}

// --- material and section data --------------------------------------------------------

void CDin18800Protocol::WriteMaterialData(CString& text, const IQMaterial* material, const IQDin18800MProp* input,
                                          const IQDin18800MR1* result)
{
    // The block holds name and quality, then gamma M, then three strength rows.
    text += RtfArialSmallBold;
    text += "Materialdaten";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    RtfAppendText(text, material->GetName());
    text += ":";
    text += RtfTab;
    RtfAppendText(text, material->GetQuality());
    text += RtfPar;

    text += RtfTab;
    text += "Teilsicherheitsbeiwert:";
    text += RtfTab;
    text += RtfSymbol;
    text += "g";
    text += RtfCourier;
    Sub(text, "M");
    text += RtfTab;
    text += "= ";
    // The space flag in "% .2f" leaves room for a sign, so positive values line up with negative
    // ones.
    Num(text, "% .2f", input->GetGammaM());
    text += RtfPar;

    CString unit;
    AppendUnitKNPerCm2(unit);
    // Values are divided by 10000 for the kN/cm² label, so 235000 prints as 23.5; a null
    // symbolFont leaves f in the current font.
    auto strength = [&](const char* label, const char* symbolFont, const char* letter, const char* index,
                        double kNPerM2) {
        CString symbol;
        if (symbolFont)
            symbol += symbolFont;
        symbol += letter;
        symbol += RtfCourier;
        Sub(symbol, index);
        RtfAppendValueRow(text, RtfCourier, label, symbol, "= ", "%.1f", kNPerM2 / 10000.0, unit);
    };
    strength("Streckgrenze:", nullptr, "f", "y,k", material->GetFy());
    text += RtfPar;
    // The yield strength comes from the material, the two design strengths from the result.
    strength("Grenznormalspannung:", RtfSymbol, "s", "R,d", result->GetSigmaRd());
    text += RtfPar;
    strength("Grenzschubspannung:", RtfSymbol, "t", "R,d", result->GetTauRd());
}

void CDin18800Protocol::WriteSectionData(CString& text, IQMember* member)
{
    const CCrossSection* cs = member->GetStartCrossSection();
    // Values are eleven characters wide with two decimals, then a space and the cm unit with the
    // given exponent.
    auto value = [&](double v, int power) {
        Num(text, "%11.2f ", v);
        AppendUnitCm(text, power);
    };
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Querschnittsdaten";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    text += "Fläche:";
    text += RtfTab;
    text += "A";
    text += RtfCourier;
    text += RtfTab;
    text += "= ";
    // The factor 1e4 scales the area to the cm² label, so 0.00538 prints as 53.80.
    value(cs->GetA() * 1e4, 2);
    text += RtfPar;

    // For angles both inertias are the area times the square of GetIEta or GetIZeta, scaled by
    // 1e8; the early return means no moduli are listed.
    if (cs->GetKind() == CS_KIND_L)
    {
        const double a = cs->GetA();
        text += RtfTab;
        text += "Trägheitsmomente:";
        text += RtfTab;
        text += "I";
        text += RtfSymbol;
        Sub(text, "h");
        text += RtfCourier;
        text += RtfTab;
        text += "= ";
        value(a * cs->GetIEta() * cs->GetIEta() * 1e8, 4);
        text += "    ";
        text += RtfPar;
        text += RtfTab;
        text += RtfTab;
        text += "I";
        text += RtfSymbol;
        Sub(text, "z");
        text += RtfCourier;
        text += RtfTab;
        text += "= ";
        value(a * cs->GetIZeta() * cs->GetIZeta() * 1e8, 4);
        text += RtfPar;
        text += RtfPar;
        return;
    }

    text += RtfTab;
    text += "Trägheitsmomente:";
    text += RtfTab;
    text += "I";
    Sub(text, "y");
    text += RtfCourier;
    text += RtfTab;
    text += "= ";
    value(cs->GetIy() * 1e8, 4);
    text += "    ";
    text += RtfPar;
    text += RtfTab;
    text += RtfTab;
    text += "I";
    Sub(text, "z");
    text += RtfCourier;
    text += RtfTab;
    text += "= ";
    value(cs->GetIz() * 1e8, 4);
    text += RtfPar;

    CString cm3;
    AppendUnitCm(cm3, 3);
    auto modulus = [&](const char* label, const char* index, double w) {
        CString symbol("W");
        symbol += RtfCourier;
        Sub(symbol, index);
        RtfAppendValueRow(text, RtfCourier, label, symbol, "= ", "%11.2f ", w * 1e6, cm3);
        text += "    ";
    };
    const double wy1 = cs->GetWy1(), wy2 = cs->GetWy2();
    // Moduli equal within 1e-10 give one row; otherwise wy2 is written as y,o and wy1 as y,u on
    // two rows.
    if (std::fabs(wy2 - wy1) < 1e-10)
        modulus("Widerstandsmomente:", "y", std::min(wy1, wy2));
    else
    {
        modulus("Widerstandsmomente:", "y,o", wy2);
        text += RtfPar;
        modulus("", "y,u", wy1);
    }
    text += RtfPar;
    const double wz1 = cs->GetWz1(), wz2 = cs->GetWz2();
    // The z pair follows the same rule, with wz1 written first as z,li.
    if (std::fabs(wz1 - wz2) < 1e-10)
        modulus("", "z", std::min(wz1, wz2));
    else
    {
        modulus("", "z,li", wz1);
        text += RtfPar;
        modulus("", "z,re", wz2);
    }
    text += RtfPar;
    text += RtfPar;
}

void CDin18800Protocol::WriteShortMaterialAndSection(CString& text, const IQDin18800MR1* result, IQMember* member,
                                                     const IQDin18800MProp* input)
{
    const CMaterial* material = member->GetMaterial();
    // The short material data uses the shared steel helper, given gamma M, the yield strength and
    // both design strengths.
    RtfAppendSteelShortMaterialData(text, material, input->GetGammaM(), material->GetFy(), result->GetSigmaRd(),
                                    result->GetTauRd(), true);

    WriteShortSectionData(text, member);
    // The same three utilisations are tested inside WriteShortBucklingLengths, so a member without
    // any buckling check gets no lengths table.
    if (result->GetBucklingUtilY() != 0.0 || result->GetBucklingUtilZ() != 0.0 || result->GetLtbUtil() != 0.0)
        WriteShortBucklingLengths(text, member, input, result);
}

void CDin18800Protocol::WriteShortSectionData(CString& text, IQMember* member)
{
    const CCrossSection* cs = member->GetStartCrossSection();
    RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6804});
    text += RtfArialSmallBold;
    text += "Querschnittsdaten";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourierBold;
    text += "A";
    text += "[";
    AppendUnitCm(text, 2);
    text += "]";
    // Angles get only the area and two inertia columns; other sections add two modulus columns.
    const bool angle = cs->GetKind() == CS_KIND_L;
    const double wy1 = cs->GetWy1(), wy2 = cs->GetWy2(), wz1 = cs->GetWz1(), wz2 = cs->GetWz2();
    const bool wyDiffer = std::fabs(wy2 - wy1) > 1e-10;
    const bool wzDiffer = std::fabs(wz1 - wz2) > 1e-10;
    if (angle)
    {
        text += RtfTab;
        text += "I";
        text += RtfSymbol;
        Sub(text, "h  ");
        text += RtfCourierBold;
        text += "[";
        AppendUnitCm(text, 4);
        text += "]";
        text += RtfTab;
        text += "I";
        text += RtfSymbol;
        Sub(text, "z  ");
        text += RtfCourierBold;
        text += "[";
        AppendUnitCm(text, 4);
        text += "]";
    }
    else
    {
        text += RtfTab;
        text += "I";
        Sub(text, "y ");
        text += "[";
        AppendUnitCm(text, 4);
        text += "]";
        text += RtfTab;
        text += "I";
        Sub(text, "z ");
        text += "[";
        AppendUnitCm(text, 4);
        text += "]";
        // When the moduli of an axis differ, the tab layout is set again and the header is marked
        // min, matching the smaller value printed below.
        if (wyDiffer)
        {
            RtfAppendParagraph(text, {284, 1842, 3402, 4800, 6804});
            text += RtfCourierBold;
        }
        if (wzDiffer)
        {
            RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6500});
            text += RtfCourierBold;
        }
        text += RtfTab;
        text += "W";
        Sub(text, wyDiffer ? "y,min " : "y ");
        text += "[";
        AppendUnitCm(text, 3);
        text += "]";
        text += RtfTab;
        text += "W";
        Sub(text, wzDiffer ? "z,min " : "z ");
        text += "[";
        AppendUnitCm(text, 3);
        text += "]";
    }
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1275, 2835, 4536, 6237});
    auto cell = [&](const char* pattern, double v) {
        text += RtfTab;
        text += RtfCourier;
        Num(text, pattern, v);
    };
    // The value row repeats the header's order and section test, so each number lands under its
    // column.
    cell("%5.2f", cs->GetA() * 1e4);
    if (angle)
    {
        cell("%11.2f", cs->GetA() * cs->GetIEta() * cs->GetIEta() * 1e8);
        cell("%11.2f", cs->GetA() * cs->GetIZeta() * cs->GetIZeta() * 1e8);
    }
    else
    {
        cell("%11.2f", cs->GetIy() * 1e8);
        cell("%11.2f", cs->GetIz() * 1e8);
        // std::min yields the common value when the moduli are equal and the smaller one when they
        // differ.
        cell("%11.2f", std::min(wy1, wy2) * 1e6);
        cell("%11.2f", std::min(wz1, wz2) * 1e6);
    }
    text += RtfPar;
}

void CDin18800Protocol::WriteShortBucklingLengths(CString& text, IQMember* member, const IQDin18800MProp* input,
                                                  const IQDin18800MR1* result)
{
    // The member length is both the first column and the argument for each buckling length.
    const double l = member->GetLength();
    const bool y = result->GetBucklingUtilY() != 0.0;
    const bool z = result->GetBucklingUtilZ() != 0.0;
    const bool lt = result->GetLtbUtil() != 0.0;
    RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6804});
    text += RtfArialSmallBold;
    text += "Knicklängen";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourierBold;
    Sub(text, " ");
    text += " l";
    text += "[m]";
    // Headings and values test the same three flags, so columns stay aligned; with only z non-zero
    // the table holds l and lk,z.
    if (y)
    {
        text += RtfTab;
        text += "l";
        Sub(text, "k,y");
        text += " [m]";
    }
    if (z)
    {
        text += RtfTab;
        text += "l";
        Sub(text, "k,z");
        text += " [m]";
    }
    if (lt)
    {
        text += RtfTab;
        Sub(text, " ");
        text += "l";
        Sub(text, "kd");
        text += " [m]";
    }
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1275, 2835, 4536, 6237});
    auto cell = [&](const char* pattern, double v) {
        text += RtfTab;
        text += RtfCourier;
        Num(text, pattern, v);
    };
    cell("%5.2f", l);
    if (y)
        cell("%11.2f", input->GetBucklingLengthY(l));
    if (z)
        cell("%11.2f", input->GetBucklingLengthZ(l));
    if (lt)
        cell("%11.2f", input->GetBucklingLengthLT(l));
    text += RtfPar;
}

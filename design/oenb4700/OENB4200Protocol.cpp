// The first-order concrete protocol: status, titles, the long protocol of a
// load case and the four entry points.

#include "design/oenb4700/OENB4200Protocol.h"

#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"

#include <algorithm>

using namespace oenb4200protocol;

namespace
{
// The message of a status that stops the protocol; null for a status that
// lets it go on. Inactive members have their own form.
const char* StopMessage(int status)
{
    // Maps each stopping status to its German message. Any status not listed here, not-designed
    // included, falls back to kNotDesignedMessage.
    switch (status)
    {
    case kOenR1NoResults:
        return "Keine gültigen Berechnungsergebnisse. ";
    case kOenR1SectionValuesMissing:
        return "Nicht alle benötigten Querschnittswerte definiert! ";
    case kOenR1StandardNotDesignable:
        return "Die ausgewählte Norm kann nicht bemessen werden. ";
    case kOenR1SectionsDiffer:
        return "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel "
               "aufweisen. ";
    case kOenR1KindNotDesignable:
        return "Dieser Querschnitt kann nicht bemessen werden. ";
    case kOenR1Rotated:
        return "Bemessung ist nur bei Querschnitten möglich, die um 0° oder 180° gedreht sind! ";
    case kOenR1NoEquilibrium:
        return "Es wurde kein Gleichgewicht gefunden. ";
    case kOenR1InputInvalid:
        // Input that is no usable number, or whose design values overflow:
        // the text every standard gives such input.
        return kValuesOutOfRangeText;
    default:
        return kNotDesignedMessage;
    }
}

// The text of a status after the prefix; true when the protocol goes on.
bool StatusText(CString& text, int status)
{
    // A go-on status writes nothing here; the caller then writes the body after the paragraph it
    // has already appended.
    if (COENB4200Utility::StatusGoesOn(status))
        return true;
    // Inactive is tested before the general line because it has its own writer; through
    // StopMessage it would only get the default not-designed text.
    if (status == kOenR1Inactive)
        WriteInactiveLine(text);
    else
        WriteStatusLine(text, StopMessage(status));
    return false;
}

int StatusOf(const IQOENB4200MR1* result)
{
    // A missing result reads as not designed, which StatusGoesOn does not accept, so a null result
    // stops the protocol before any body dereferences it.
    return result ? result->GetStatus() : kOenR1NotDesigned;
}

bool AnyFactor(const IQOENB4200MProp* input)
{
    // True when either buckling factor is positive; a null input counts as having no factors.
    return input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0);
}

bool Designed(const IQOENB4200Buckle* b)
{
    // Null counts as not designed; any state other than kOenBendNotPerformed counts as designed.
    return b && b->GetStateMN() != kOenBendNotPerformed;
}

void DeflectionRemark(CString& text)
{
    text += kHeading;
    text += "Anmerkung:  Berechnung der Durchbiegung erfolgt im Zustand ";
    text += kTableBold;
    text += "I";
    text += kTable;
}

void LongTitleLine(CString& text)
{
    text += kSection;
    text += "Nachweise nach der ÖNORM B4700 / Stahlbetontragwerke / Juli 1995";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
}
} // namespace

// --- status -------------------------------------------------------------------------

bool COENB4200Utility::StatusGoesOn(int status)
{
    // Only these four statuses let a protocol go on; every other status, not-designed and inactive
    // included, stops it after the status line.
    return status == kOenR1Designed || status == kOenR1MaximumExceeded || status == kOenR1ShearTooSmall ||
           status == kOenR1TooSlender;
}

int COENB4200Utility::WorseStatus(int top, int bottom)
{
    // A stopping status beats any go-on one, and top is checked first, so when both stop the top
    // status is reported. For example, top designed and bottom no-equilibrium gives
    // no-equilibrium.
    if (!StatusGoesOn(top))
        return top;
    if (!StatusGoesOn(bottom))
        return bottom;
    // When both go on, the larger of the two values is reported, which treats a higher go-on
    // status as the more severe outcome.
    return std::max(top, bottom);
}

bool COENB4200Utility::WriteStatusMessage(CString& text, const IQOENB4200MR1* result)
{
    // The paragraph is appended before the status text in every case, so a stopping status also
    // gets its own paragraph.
    RtfAppendParagraph(text, {284});
    return StatusText(text, StatusOf(result));
}

bool COENB4200Utility::WriteGroupStatusMessage(CString& text, const IQOENB4200MR1* top,
                                               const IQOENB4200MR1* bottom)
{
    RtfAppendParagraph(text, {284});
    // One message stands for both results, chosen by WorseStatus, so the group body is written
    // only when neither result stops.
    return StatusText(text, WorseStatus(StatusOf(top), StatusOf(bottom)));
}

void COENB4200Utility::WriteMemberTitle(const CString& name, CString& text, IQMember* member)
{
    // false selects the full title; WriteShortMemberTitle passes true for the short one.
    WriteTitle(text, name, member, false);
}

void COENB4200Utility::WriteShortMemberTitle(const CString& name, CString& text, IQMember* member)
{
    WriteTitle(text, name, member, true);
}

void COENB4200Utility::WriteForceCells(CString& text, const IQOENB4200SampleR1* sample)
{
    // A null sample writes no cells at all.
    if (sample)
        oenb4200protocol::WriteForceCells(text, TableValues(*sample));
}

// --- long design tables ------------------------------------------------------------------

void COENB4200Utility::WriteSampleDesigns(CString& text, IQOENB4200MR1* result, IQMember* member)
{
    text += kHeading;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    // The heading is written even when the tables are skipped because the result is null or the
    // section kind cannot be designed.
    if (!result || !IsDesignableKind(SectionKind(member)))
        return;
    // Writes one header, one longitudinal table and one shear table per sample, in index order,
    // each followed by a paragraph break.
    for (int i = 0; i < result->GetSampleCount(); ++i)
    {
        WriteSampleHeader(text, result, i);
        text += RtfPar;
        WriteSampleLongitudinalTable(text, result, member, i);
        text += RtfPar;
        WriteSampleShearTable(text, result, member, i);
        text += RtfPar;
    }
}

void COENB4200Utility::WriteSampleHeader(CString& text, IQOENB4200MR1* result, int i)
{
    // Each of these three writers looks the sample up again by index and writes nothing for a null
    // result or a null sample.
    if (const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr)
        WriteSampleHeading(text, TableValues(*s));
}

void COENB4200Utility::WriteSampleLongitudinalTable(CString& text, IQOENB4200MR1* result, IQMember* member, int i)
{
    if (const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr)
        WriteLongitudinalTable(text, TableValues(*s), SectionKind(member));
}

void COENB4200Utility::WriteSampleShearTable(CString& text, IQOENB4200MR1* result, IQMember* member, int i)
{
    if (const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr)
        WriteShearTable(text, TableValues(*s), SectionKind(member));
}

void COENB4200Utility::WriteBucklingForces(CString& text, const IQOENB4200BuckleR1* buckle)
{
    // The table style and the break come before the null check, so a null buckle still leaves an
    // empty line.
    text += kTable;
    text += RtfPar;
    if (buckle)
        WriteForcesLine(text, buckle->GetM(), buckle->GetN(), buckle->GetQ());
}

void COENB4200Utility::WriteBucklingLongitudinalTable(CString& text, const IQOENB4200BuckleR1* buckle,
                                                      IQMember* member)
{
    if (buckle)
        WriteLongitudinalTable(text, TableValues(*buckle), SectionKind(member));
}

void COENB4200Utility::WriteBucklingShearTable(CString& text, const IQOENB4200BuckleR1* buckle, IQMember* member)
{
    if (buckle)
        WriteShearTable(text, TableValues(*buckle), SectionKind(member));
}

void COENB4200Utility::WriteZAxisGovernsNote(CString& text)
{
    oenb4200protocol::WriteZAxisGovernsNote(text);
}

void COENB4200Utility::WriteCompressionMemberDesign(CString& text, IQOENB4200MR1* result, IQMember* member,
                                                    const IQOENB4200MProp* input)
{
    // A null input gives factor 0 on both axes, which skips the heading and both axis blocks
    // below.
    const double factorY = input ? input->GetBucklingFactorY() : 0.0;
    const double factorZ = input ? input->GetBucklingFactorZ() : 0.0;
    if (factorY > 0.0 || factorZ > 0.0)
    {
        text += kHeading;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
    }
    text += RtfPar;
    if (!result || !IsDesignableKind(SectionKind(member)))
        return;

    const IQOENB4200BuckleR1* y = result->GetBuckleY();
    const IQOENB4200BuckleR1* z = result->GetBuckleZ();
    // The bool argument selects the z axis. Exceeding kSlendernessLimit on either axis is enough
    // to trigger the slenderness text below.
    const bool yExceeds = Slenderness(member, factorY, false) > kSlendernessLimit;
    const bool zExceeds = Slenderness(member, factorZ, true) > kSlendernessLimit;
    // The red slenderness text replaces the tables only when at least one axis was designed. If
    // neither was, control falls through to the axis blocks, which then print the
    // no-buckling-needed text.
    if ((yExceeds || zExceeds) && (Designed(y) || Designed(z)))
    {
        text += RtfPar;
        text += RtfRed;
        AppendSlendernessText(text, yExceeds, zExceeds);
        text += RtfBlack;
        text += RtfPar;
        return;
    }

    if (factorY > 0.0)
    {
        text += RtfPar;
        text += kHeading;
        text += "Nachweis um die y-Achse / Nachweis am Stab";
        text += kTable;
        // An axis with a positive factor but no designed buckling result gets the
        // no-buckling-needed text instead of tables.
        if (!Designed(y))
        {
            text += RtfPar;
            text += kTable;
            text += kNoBucklingNeeded;
        }
        else
        {
            WriteBucklingForces(text, y);
            text += RtfPar;
            WriteBucklingLongitudinalTable(text, y, member);
            text += RtfPar;
            WriteBucklingShearTable(text, y, member);
        }
        text += RtfPar;
    }

    if (factorZ > 0.0)
    {
        text += RtfPar;
        text += kHeading;
        text += RtfBlack;
        text += "Nachweis um die z-Achse / Nachweis am Stab";
        text += kTable;
        if (!Designed(z))
        {
            text += RtfPar;
            text += kTable;
            text += kNoBucklingNeeded;
            text += RtfPar;
        }
        else
        {
            WriteBucklingForces(text, z);
            text += RtfPar;
            WriteBucklingLongitudinalTable(text, z, member);
            text += RtfPar;
            // The z-governs note compares both axes, so a null y result skips it.
            if (y && ZAxisGoverns(TableValues(*y), TableValues(*z)))
                WriteZAxisGovernsNote(text);
        }
    }
}

// --- long data sections -------------------------------------------------------------------

void COENB4200Utility::WriteGeneralBucklingData(CString& text, const IQOENB4200MProp* input, IQMember* member,
                                                IQOENB4200MR1* result)
{
    // Passes 0 for missing factors and false for a missing or undesigned buckling result, so the
    // writer receives plain values and no pointers.
    oenb4200protocol::WriteGeneralBucklingData(text, member, input ? input->GetBucklingFactorY() : 0.0,
                                               input ? input->GetBucklingFactorZ() : 0.0,
                                               result && Designed(result->GetBuckleY()),
                                               result && Designed(result->GetBuckleZ()));
}

void COENB4200Utility::WriteCrossSectionData(CString& text, IQMember* member, const IQOENB4200MR1* result)
{
    // A null result gives a centroid distance of 0.
    oenb4200protocol::WriteCrossSectionData(text, member, result ? result->GetCentroidDist() : 0.0);
}

void COENB4200Utility::WriteEdgeDistances(CString& text, IQMember* member)
{
    oenb4200protocol::WriteEdgeDistances(text, member);
}

void COENB4200Utility::WriteMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input)
{
    oenb4200protocol::WriteMaterialData(text, member, input);
}

void COENB4200Utility::WriteImperfectionData(CString& text, IQOENB4200MR1* result)
{
    oenb4200protocol::WriteImperfectionData(text, result ? result->GetBuckleY() : nullptr,
                                            result ? result->GetBuckleZ() : nullptr);
}

void COENB4200Utility::WriteLegend(CString& text)
{
    oenb4200protocol::WriteLegend(text);
}

// --- the long protocol of a load case -------------------------------------------------------

void COENB4200Utility::WriteLoadCaseBody(const CString& name, CString& text, IQMember* member,
                                         IQOENB4200MR1* result, const IQOENB4200MProp* input)
{
    // Sections appear in a fixed order: title, deflection remark, material, edge distances and
    // cross-section data, followed by the buckling parts, the design rules and the tables.
    WriteMemberTitle(name, text, member);
    text += RtfPar;
    text += RtfPar;
    DeflectionRemark(text);
    text += RtfPar;
    WriteMaterialData(text, member, input);
    text += RtfPar;
    WriteEdgeDistances(text, member);
    text += RtfPar;
    WriteCrossSectionData(text, member, result);

    // Computed once because it guards both the general buckling data here and the
    // compression-member section at the end.
    const bool factors = AnyFactor(input);
    if (factors)
    {
        WriteGeneralBucklingData(text, input, member, result);
        // This body is reached only after WriteStatusMessage returned true, which a null result
        // never does, so result is non-null here.
        if (result->IsBucklingGoverning())
        {
            WriteImperfectionHeading(text, "Bewehrungswert und Imperfektionen ");
            WriteImperfectionData(text, result);
        }
    }

    WriteDesignRules(text);

    // When buckling governs, the per-sample tables are left out.
    if (!result->IsBucklingGoverning())
    {
        text += RtfPar;
        WriteSampleDesigns(text, result, member);
    }
    if (factors)
    {
        text += RtfPar;
        WriteCompressionMemberDesign(text, result, member, input);
    }
}

CString COENB4200Utility::BuildLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR1* result,
                                                const IQOENB4200MProp* input)
{
    // Starts from Head() and ends with RtfEnd on every path, so a stopped protocol is still a
    // complete document with title, status and legend.
    CString text = Head();
    LongTitleLine(text);
    if (WriteStatusMessage(text, result))
        WriteLoadCaseBody(name, text, member, result, input);
    WriteLegend(text);
    text += RtfEnd;
    return text;
}

CString COENB4200Utility::BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                             IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                             const IQOENB4200MProp* input)
{
    // Unlike the load-case protocol, the group protocol writes no legend.
    CString text = Head();
    LongTitleLine(text);
    if (WriteGroupStatusMessage(text, top, bottom))
        WriteGroupBody(name, text, member, forces, top, bottom, input);
    text += RtfEnd;
    return text;
}

CString COENB4200Utility::BuildShortLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR1* result,
                                                     const IQOENB4200MProp* input)
{
    // Short protocols carry neither the long title line nor the legend.
    CString text = Head();
    if (WriteStatusMessage(text, result))
        WriteShortLoadCaseBody(name, text, member, result, input);
    text += RtfEnd;
    return text;
}

CString COENB4200Utility::BuildShortGroupProtocol(const CString& name, IQMember* member, IQOENB4200MR1* top,
                                                  IQOENB4200MR1* bottom, const IQOENB4200MProp* input)
{
    CString text = Head();
    if (WriteGroupStatusMessage(text, top, bottom))
        WriteShortGroupBody(name, text, member, top, bottom, input);
    text += RtfEnd;
    return text;
}

void COENB4200Utility::WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1*,
                                             IQOENB4200MR1* result, const IQOENB4200MProp* input,
                                             IQRtfSink& richEdit)
{
    // The whole text is built first and handed to the sink in a single ShowRtf call; the other
    // three entry points do the same with their own builders.
    CString text = BuildLoadCaseProtocol(name, member, result, input);
    richEdit.ShowRtf(text);
}

void COENB4200Utility::WriteGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1* forces,
                                          IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                          const IQOENB4200MProp* input, IQRtfSink& richEdit)
{
    // forces goes on to the group body; only this long group form receives it.
    CString text = BuildGroupProtocol(name, member, forces, top, bottom, input);
    richEdit.ShowRtf(text);
}

void COENB4200Utility::WriteShortLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR1*,
                                                  IQOENB4200MR1* result, const IQOENB4200MProp* input,
                                                  IQRtfSink& richEdit)
{
    CString text = BuildShortLoadCaseProtocol(name, member, result, input);
    richEdit.ShowRtf(text);
}

void COENB4200Utility::WriteShortGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR1*,
                                               IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                               const IQOENB4200MProp* input, IQRtfSink& richEdit)
{
    CString text = BuildShortGroupProtocol(name, member, top, bottom, input);
    richEdit.ShowRtf(text);
}

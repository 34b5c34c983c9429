// The long first-order protocol of a load-case or superposition group: the
// top-governing result T and the bottom-governing result B, merged where they
// agree and shown as "Oben" and "Unten" where they differ, and the governing
// combinations of load cases.

#include "design/oenb4700/OENB4200Protocol.h"

#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "results/IQSPResults.h"

#include <cmath>

using namespace oenb4200protocol;

namespace
{
bool Same(double a, double b)
{
    return std::fabs(a - b) < kOenTolerance;
}

bool Zero(double v)
{
    return std::fabs(v) < kOenTolerance;
}

template <class T> bool SameForces(const T& a, const T& b)
{
    return Same(a.GetM(), b.GetM()) && Same(a.GetN(), b.GetN()) && Same(a.GetQ(), b.GetQ());
}

// Two buckling designs agree when their forces are equal or either has no
// moment and no axial force.
bool BucklesAgree(const IQOENB4200Buckle* a, const IQOENB4200Buckle* b)
{
    if (!a || !b)
        return true;
    // Passes only if M, N and Q all match, so two designs count as equal on their forces alone,
    // even when their reinforcement results differ.
    return SameForces(*a, *b) || (Zero(a->GetM()) && Zero(a->GetN())) || (Zero(b->GetM()) && Zero(b->GetN()));
}

bool Designed(const IQOENB4200Buckle* b)
{
    return b && b->GetStateMN() != kOenBendNotPerformed;
}

// The four values of the imperfection block agree within the tolerance.
bool ImperfectionsAgree(IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    // A null design on either side counts as agreement, so the caller writes one merged block
    // instead of separate "Oben" and "Unten" blocks.
    const IQOENB4200Buckle* pairs[2][2] = {{top->GetBuckleY(), bottom->GetBuckleY()},
                                           {top->GetBuckleZ(), bottom->GetBuckleZ()}};
    // The second and third alternatives make a design without moment and axial force agree with
    // any partner, even if the shear forces differ.
    for (const auto& pair : pairs)
    {
        const IQOENB4200Buckle* t = pair[0];
        const IQOENB4200Buckle* b = pair[1];
        if (!t || !b)
            continue;
        if (!Same(t->GetOmegaTot(), b->GetOmegaTot()) || !Same(t->GetE0(), b->GetE0()) ||
            !Same(t->GetE2(), b->GetE2()) || !Same(t->GetEa(), b->GetEa()))
            return false;
    }
    return true;
}

// The design point of a result that governs its longitudinal reinforcement:
// the one designed from the envelope sample GetGovIndex1.
const IQOENB4200SampleR1* GoverningSample(const IQOENB4200MR1* result)
{
    // A direction where either side has no buckling design is skipped. When both directions are
    // skipped, the function returns true and the caller writes a single imperfection block.
    for (int i = 0; i < result->GetSampleCount(); ++i)
    {
        // Checks omega total, e0, e2 and ea; the first mismatch makes the caller write the
        // imperfection data twice.
        const IQOENB4200SampleR1* s = result->GetSample(i);
        if (s && s->GetBendingCase() == result->GetGovIndex1())
            return s;
    }
    return nullptr;
}

void Caption(CString& text, const char* words)
{
    text += kText;
    text += RtfBlack;
    // A linear scan that returns the first sample whose bending case equals GetGovIndex1. It
    // yields nullptr when none matches, and the caller then writes the split top/bottom form.
    text += words;
    text += kTable;
}

bool BothGovern(IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    return top->IsBucklingGoverning() && bottom->IsBucklingGoverning();
}
} // namespace

// --- design points ----------------------------------------------------------------------------

void COENB4200Utility::WriteGroupSampleForces(CString& text, IQOENB4200MR1* result, int i)
{
    const IQOENB4200SampleR1* s = result ? result->GetSample(i) : nullptr;
    text += kTable;
    text += kTable;
    // True only when both results are buckling-governed. WriteGroupBody and
    // WriteGoverningCombinations both use this test, so the design-point section and its
    // combinations are either both written or both left out.
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    text += RtfPar;
    text += kTable;
    if (s)
        WriteForcesLine(text, s->GetM(), s->GetN(), s->GetQ());
}

void COENB4200Utility::WriteGroupBucklingForces(CString& text, const IQOENB4200BuckleR1* buckle)
{
    text += RtfPar;
    // A null result or a missing sample still writes the tab layout and paragraph breaks; only the
    // forces line is left out, so the block keeps its spacing.
    if (buckle)
        WriteForcesLine(text, buckle->GetM(), buckle->GetN(), buckle->GetQ());
}

void COENB4200Utility::WriteGroupSampleDesigns(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                               IQMember* member)
{
    text += kHeading;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    if (!IsDesignableKind(SectionKind(member)))
        return;
    text += kTable;
    RtfAppendParagraph(text, {284, 710, 2268, 2976, 4819, 5368, 7087, 7654});

    auto block = [&](IQOENB4200MR1* result, int i) {
        WriteGroupSampleForces(text, result, i);
        text += RtfPar;
        WriteSampleLongitudinalTable(text, result, member, i);
        text += RtfPar;
        WriteSampleShearTable(text, result, member, i);
        text += RtfPar;
    };
    // The heading is written before the designability check, so a section that cannot be designed
    // still gets the heading with nothing under it.
    for (int i = 0; i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200SampleR1* t = top->GetSample(i);
        const IQOENB4200SampleR1* b = i < bottom->GetSampleCount() ? bottom->GetSample(i) : nullptr;
        if (!t)
            continue;
        text += RtfPar;
        text += RtfUnderline;
        text += kHeading;
        text += "Ort  ";
        text += RtfUnderline;
        RtfAppendNumber(text, "%6.2f", t->GetX());
        text += kHeading;
        // Bottom samples are read at the same index as top samples, so both results must list
        // their design points in the same order. Bottom samples beyond top's count are never
        // written.
        text += " m";
        text += kTable;
        text += RtfUnderlineOff;
        text += RtfPar;
        // A missing top sample skips the whole point, even when bottom has a design there.
        if (!b || SameForces(*t, *b))
        {
            Caption(text, "Maßgebende Bewehrung:");
            block(top, i);
            continue;
        }
        Caption(text, "Hauptzugbewehrung / Oben:");
        // The location heading always uses top's x coordinate.
        block(top, i);
        text += RtfPar;
        Caption(text, "Hauptzugbewehrung / Unten:");
        block(bottom, i);
    }
}

// --- compression member ----------------------------------------------------------------------

void COENB4200Utility::WriteGroupCompressionMemberDesign(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                                         IQMember* member, const IQOENB4200MProp* input)
{
    const double factorY = input ? input->GetBucklingFactorY() : 0.0;
    const double factorZ = input ? input->GetBucklingFactorZ() : 0.0;
    if (factorY > 0.0 || factorZ > 0.0)
    {
        text += kHeading;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
    }
    text += RtfPar;
    if (!IsDesignableKind(SectionKind(member)))
        return;

    const IQOENB4200BuckleR1* yt = top->GetBuckleY();
    const IQOENB4200BuckleR1* zt = top->GetBuckleZ();
    // Without input both factors are 0.0, so neither the heading nor the y and z sections are
    // written; the paragraph break below is still written.
    const IQOENB4200BuckleR1* yb = bottom->GetBuckleY();
    const IQOENB4200BuckleR1* zb = bottom->GetBuckleZ();
    const bool yExceeds = Slenderness(member, factorY, false) > kSlendernessLimit;
    const bool zExceeds = Slenderness(member, factorZ, true) > kSlendernessLimit;
    if (yExceeds || (zExceeds && (Designed(yt) || Designed(zt))))
    {
        text += RtfPar;
        text += RtfRed;
        AppendSlendernessText(text, yExceeds, zExceeds);
        text += RtfBlack;
        text += RtfPar;
        return;
    }

    auto notNeeded = [&]() {
        // Slenderness is called with false for y and true for z, and the result is compared
        // strictly against kSlendernessLimit.
        text += kTable;
        text += kNoBucklingNeeded;
        // Exceeding in y alone stops the section. Exceeding in z stops it only when top has a
        // performed buckling design in y or z. In either case the red slenderness text replaces
        // every buckling table.
        text += RtfPar;
    };

    if (factorY > 0.0)
    {
        auto block = [&](const IQOENB4200BuckleR1* b) {
            WriteGroupBucklingForces(text, b);
            text += RtfPar;
            WriteBucklingLongitudinalTable(text, b, member);
            text += RtfPar;
            WriteBucklingShearTable(text, b, member);
            text += RtfPar;
        };
        text += RtfPar;
        text += kHeading;
        text += "Nachweis um die y-Achse / Nachweis am Stab";
        text += kTable;
        if (BucklesAgree(yt, yb))
        {
            text += RtfPar;
            if (!Designed(yt))
            {
                notNeeded();
            }
            else
            {
                // Branch order: agreeing designs give one block, or the not-needed line when yt is
                // not designed. When they disagree and yt is not designed, the not-needed line is
                // written. Otherwise yt goes under "Oben" and yb under "Unten".
                Caption(text, "Maßgebende Bewehrung:");
                block(yt);
            }
        }
        else if (!Designed(yt))
        {
            text += RtfPar;
            notNeeded();
        }
        else
        {
            text += RtfPar;
            Caption(text, "Hauptzugbewehrung / Oben:");
            block(yt);
            text += RtfPar;
            Caption(text, "Hauptzugbewehrung / Unten:");
            block(yb);
        }
    }

    if (!(factorZ > 0.0))
        return;
    auto zBlock = [&](const IQOENB4200BuckleR1* z, const IQOENB4200BuckleR1* y, bool tolerant) {
        WriteGroupBucklingForces(text, z);
        text += RtfPar;
        WriteBucklingLongitudinalTable(text, z, member);
        text += RtfPar;
        if (!z || !y)
            return;
        // Written as !(factorZ > 0.0), so a zero, negative or NaN factor ends the method here.
        const bool governs = tolerant ? ZAxisGoverns(TableValues(*y), TableValues(*z))
                                      : (z->GetAsTop() > y->GetAsTop() || z->GetAsBottom() > y->GetAsBottom());
        // The z block writes only forces and the longitudinal table, with no shear table. The
        // governing note is considered only when both z and y designs exist.
        if (governs)
            WriteZAxisGovernsNote(text);
    };
    const bool agree = BucklesAgree(zt, zb);
    text += RtfPar;
    // With tolerant set, ZAxisGoverns decides on the table values. Otherwise a strictly larger top
    // or bottom area in z is enough; for example, z top 5.0 against y top 4.0 governs. The "Oben"
    // block uses the tolerant test and the "Unten" block the direct one.
    if (!agree)
        text += RtfPar;
    // Agreement is computed before the heading because a disagreeing pair gets an extra blank
    // paragraph above it.
    text += kHeading;
    text += RtfBlack;
    text += "Nachweis um die z-Achse / Nachweis am Stab";
    text += kTable;
    text += RtfPar;
    if (!Designed(zt))
    {
        notNeeded();
        return;
    }
    if (agree)
    {
        Caption(text, "Maßgebende Bewehrung:");
        zBlock(zt, yt, true);
        return;
    }
    Caption(text, "Hauptzugbewehrung / Oben:");
    zBlock(zt, yt, true);
    text += RtfPar;
    Caption(text, "Hauptzugbewehrung / Unten:");
    zBlock(zb, yb, false);
}

// --- governing combinations ------------------------------------------------------------------

void COENB4200Utility::WriteCombination(CString& text, const IQSPMemberR1* forces, int memberIndex, int extreme,
                                        int sample)
{
    RtfAppendCombination(text, forces, memberIndex, extreme, sample, kCombinationBudget, kSmallText);
}

void COENB4200Utility::WriteGoverningCombinations(CString& text, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                                  const IQSPMemberR1* forces, int memberIndex)
{
    auto labelLine = [&](const char* label, int extreme, int sample) {
        // Forwards to the shared combination writer with this protocol's fixed budget and
        // small-text style.
        text += RtfBlue;
        text += RtfTab;
        text += kSmallText;
        text += label;
        text += RtfBlack;
        WriteCombination(text, forces, memberIndex, extreme, sample);
        text += RtfPar;
    };
    // A buckling design names the extreme that governed it; the combination
    // is asked at the envelope sample that holds that extreme.
    auto extremeSample = [&](int extreme) {
        // Writes a tab and the label in small blue text, switches back to black, then writes the
        // combination and ends the paragraph.
        if (!forces || extreme < 0 || extreme >= 12 || !forces->GetExtremePosition(extreme))
            return static_cast<int>(kNoSample);
        return forces->GetExtremeSampleIndex(extreme);
    };
    auto sectionHeading = [&](const char* words) {
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfUnderline;
        text += kSection;
        text += words;
        text += RtfPar;
        text += RtfUnderlineOff;
    };
    auto lowerHeading = [&](const char* words) {
        text += kHeading;
        text += RtfTab;
        text += words;
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        // sectionHeading opens a new underlined section. lowerHeading adds the "Unten" heading
        // inside the same section without a blank paragraph and restores kTable for the lines that
        // follow.
        text += kTable;
    };

    text += kTable;
    RtfAppendParagraph(text, {284});

    // The design points: written whenever the protocol showed them.
    if (!BothGovern(top, bottom))
    {
        sectionHeading("Allgemeine Querschnittsbemessung:");
        text += RtfPar;
        const IQOENB4200SampleR1* t = GoverningSample(top);
        const IQOENB4200SampleR1* b = GoverningSample(bottom);
        // Merging uses the sample designed from GetGovIndex1 in each result. When either is
        // missing or their forces differ, both sets of lines are written.
        if (t && b && SameForces(*t, *b))
        {
            text += RtfTab;
            text += kHeading;
            text += "Massgebende Lastfallkombination am Stab:";
            text += RtfPar;
            labelLine("Längsbewehrung:", top->GetGovIndex3(), top->GetGovIndex1());
            labelLine("Schubbewehrung:", top->GetGovIndex4(), top->GetGovIndex2());
        }
        else
        {
            text += RtfTab;
            text += kHeading;
            text += "Massgebende Lastfallkombination am Stab / Oben:";
            text += RtfPar;
            labelLine("Längsbewehrung:", top->GetGovIndex3(), top->GetGovIndex1());
            labelLine("Schubbewehrung:", top->GetGovIndex4(), top->GetGovIndex2());
            lowerHeading("Massgebende Lastfallkombination am Stab / Unten:");
            labelLine("Längsbewehrung:", bottom->GetGovIndex3(), bottom->GetGovIndex1());
            labelLine("Schubbewehrung:", bottom->GetGovIndex4(), bottom->GetGovIndex2());
        }
    }

    const IQOENB4200BuckleR1* yt = top->GetBuckleY();
    const IQOENB4200BuckleR1* zt = top->GetBuckleZ();
    const IQOENB4200BuckleR1* yb = bottom->GetBuckleY();
    const IQOENB4200BuckleR1* zb = bottom->GetBuckleZ();
    if (!Designed(yt) && !Designed(zt) && !Designed(yb) && !Designed(zb))
        return;
    sectionHeading("Allgemeine Querschnittsbemessung  / Druckglied:");
    if (Designed(yt))
    {
        text += RtfPar;
        text += RtfTab;
        text += kHeading;
        text += "Massgebende Lastfallkombination um die Y - ACHSE / Oben:";
        text += RtfPar;
        // Each extreme a buckling design names is mapped to its envelope sample by extremeSample
        // before the combination is written.
        labelLine("Längsbewehrung:", yt->GetGoverningExtremeY(), extremeSample(yt->GetGoverningExtremeY()));
        labelLine("Schubbewehrung:", yt->GetShearExtreme(), extremeSample(yt->GetShearExtreme()));
    }
    if (Designed(yb))
    {
        lowerHeading("Massgebende Lastfallkombination um die Y - ACHSE / Unten:");
        labelLine("Längsbewehrung:", yb->GetGoverningExtremeY(), extremeSample(yb->GetGoverningExtremeY()));
        labelLine("Schubbewehrung:", yb->GetShearExtreme(), extremeSample(yb->GetShearExtreme()));
    }
    if (Designed(zt))
    {
        text += RtfPar;
        text += RtfTab;
        text += kHeading;
        text += "Massgebende Lastfallkombination um die Z - ACHSE / Oben:";
        text += RtfPar;
        // The z axis gets only a longitudinal line, matching the z blocks above, which have no
        // shear table.
        labelLine("Längsbewehrung:", zt->GetGoverningExtremeZ(), extremeSample(zt->GetGoverningExtremeZ()));
    }
    if (Designed(zb))
    {
        lowerHeading("Massgebende Lastfallkombination um die Z - ACHSE / Unten:");
        labelLine("Längsbewehrung:", zb->GetGoverningExtremeZ(), extremeSample(zb->GetGoverningExtremeZ()));
    }
}

// --- the long protocol of a group ------------------------------------------------------------

void COENB4200Utility::WriteGroupBody(const CString& name, CString& text, IQMember* member,
                                      const IQSPMemberR1* forces, IQOENB4200MR1* top, IQOENB4200MR1* bottom,
                                      const IQOENB4200MProp* input)
{
    // Blocks are written in a fixed order: title, state note, material, edge distances, section,
    // buckling data, design rules, design points, compression member, legend, and finally the
    // governing combinations.
    WriteMemberTitle(name, text, member);
    text += RtfPar;
    text += RtfPar;
    text += kHeading;
    text += "Anmerkung:  Berechnung der Durchbiegung erfolgt im Zustand ";
    text += kTableBold;
    text += "I";
    text += kTable;
    text += RtfPar;
    WriteMaterialData(text, member, input);
    text += RtfPar;
    WriteEdgeDistances(text, member);
    text += RtfPar;
    WriteCrossSectionData(text, member, top);

    const bool factors = input && (input->GetBucklingFactorY() > 0.0 || input->GetBucklingFactorZ() > 0.0);
    // Without input, or with both factors at zero or below, the buckling data and the
    // compression-member section are both left out.
    if (factors)
    {
        WriteGeneralBucklingData(text, input, member, top);
        text += RtfPar;
        // Either result's buckling design may govern its own face.
        if (top->IsBucklingGoverning() || bottom->IsBucklingGoverning())
        {
            // Imperfections are written once when both results agree on every compared value;
            // otherwise they are written as "Oben" from top and "Unten" from bottom.
            if (ImperfectionsAgree(top, bottom))
            {
                WriteImperfectionHeading(text, "Bewehrungswert und Imperfektionen ");
                WriteImperfectionData(text, top);
                text += RtfPar;
            }
            else
            {
                WriteImperfectionHeading(text, "Bewehrungswert und Imperfektionen - Oben ");
                WriteImperfectionData(text, top);
                WriteImperfectionHeading(text, "Bewehrungswert und Imperfektionen - Unten ");
                WriteImperfectionData(text, bottom);
                text += RtfPar;
            }
        }
    }

    WriteDesignRules(text);

    // The design points govern the face of every result whose buckling
    // design does not.
    if (!BothGovern(top, bottom))
    {
        text += RtfPar;
        WriteGroupSampleDesigns(text, top, bottom, member);
    }
    if (factors)
    {
        text += RtfPar;
        WriteGroupCompressionMemberDesign(text, top, bottom, member, input);
    }
    WriteLegend(text);
    text += RtfPar;
    text += RtfPar;
    text += kSection;
    text += "Überlagerungsvorschrift der massgebenden Nachweise / ";
    text += kSection;
    text += RtfBlue;
    text += "Faktor * Gruppenname / Lastfallname";
    text += RtfBlack;
    text += RtfBoldOff;
    text += RtfPar;
    // A null member passes index 0 to the combination writer.
    WriteGoverningCombinations(text, top, bottom, forces, member ? member->GetIndex() : 0);
}

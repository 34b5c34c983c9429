/*
 * Writes the German RTF blocks of member design protocols: verdicts, value rows, design forces,
 * serviceability data, member titles, material data, and the load-case combinations behind
 * governing results. Each function appends to the CString it is given, so the order of calls is
 * the order in the document. A utilisation counts as exceeded unless it is at most 1.0, and every
 * colour and comparison sign follows that one test. Combination text comes from an envelope sample
 * and is wrapped by a line budget.
 */
#include "design/common/ProtocolBlocks.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

#include <cmath>

bool UtilisationExceeded(double utilisation)
{
    // Written as a negated <= so that a NaN counts as exceeded; exactly 1.0 is kept.
    return !(utilisation <= 1.0);
}

const char* ByVerdict(double utilisation, const char* exceeded, const char* kept)
{
    return UtilisationExceeded(utilisation) ? exceeded : kept;
}

bool AnyUtilisationExceeded(std::initializer_list<double> utilisations)
{
    // Returns at the first exceeded value; an empty list gives false.
    for (double u : utilisations)
    {
        if (UtilisationExceeded(u))
            return true;
    }
    return false;
}

const char* RtfVerdictColour(double utilisation)
{
    return ByVerdict(utilisation, RtfRed, RtfGreen);
}

const char* RtfExceededColour(bool exceeded)
{
    return exceeded ? RtfRed : RtfGreen;
}

// Example: 0.8567 prints green as "0.857 <= 1.0", with the sign in the symbol font. The style is
// applied again so that "1.0" returns to the text font, and the block ends in black.
void RtfAppendUtilisation(CString& text, const char* style, double utilisation)
{
    text += style;
    text += RtfVerdictColour(utilisation);
    RtfAppendNumber(text, "%.3f", utilisation);
    if (UtilisationExceeded(utilisation))
        text += "  >  1.0";
    else
    {
        text += "  ";
        text += RtfFontSymbol;
        text += RtfSymbolLessEqual;
        text += style;
        text += "  1.0";
    }
    text += RtfBlack;
}

void RtfAppendRowLabel(CString& text, const char* style, const char* label)
{
    text += RtfTab;
    // A null style leaves the label in the font already in effect.
    if (style)
        text += style;
    text += label;
}

void RtfAppendValueCell(CString& text, const CString& symbol, const char* equals, const char* pattern,
                        double value, const CString& unit)
{
    text += RtfTab;
    text += symbol;
    text += RtfTab;
    text += equals;
    RtfAppendNumber(text, pattern, value);
    text += unit;
}

void RtfAppendValueRow(CString& text, const char* style, const char* label, const CString& symbol,
                       const char* equals, const char* pattern, double value, const CString& unit)
{
    RtfAppendRowLabel(text, style, label);
    RtfAppendValueCell(text, symbol, equals, pattern, value, unit);
}

// With onlyN, My, Mz and Q print as a dash and only N shows a number. newLine puts an empty
// paragraph before the heading.
void RtfAppendDesignForces(CString& text, double my, double mz, double q, double n, bool onlyN, bool newLine)
{
    RtfAppendParagraph(text, {284, 2720, 5100, 7200});
    if (newLine)
        text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    text += RtfItalic;
    text += "Bemessungsschnittgrößen:";
    text += RtfItalicOff;
    auto force = [&](const char* letter, const char* index, double value, const char* pattern, bool dash)
    {
        text += RtfCourier;
        text += letter;
        if (index)
        {
            text += RtfSub;
            text += RtfCourier;
            text += index;
            text += RtfNoSuperSub;
        }
        text += " = ";
        // The index is set as a subscript and its end switches back to normal position, so " = "
        // and the value sit on the baseline.
        if (dash)
            text += "-";
        else
            RtfAppendNumber(text, pattern, value);
    };
    text += RtfPar;
    text += RtfTab;
    force("M", "y", my, "%.2f kNm", onlyN);
    text += RtfTab;
    force("M", "z", mz, "%.2f kNm", onlyN);
    text += RtfTab;
    force("Q", nullptr, q, "%.2f kN", onlyN);
    text += RtfTab;
    force("N", nullptr, n, "%.2f kN", false);
}

void RtfAppendDeflectionRatio(CString& text, double referenceLength, double deflection, const char* equals)
{
    // A deflection of about 1.2e-7 or less in size writes nothing, which keeps the division away
    // from zero. Example: referenceLength 5 and deflection 0.02 give "L/250"; a negative
    // deflection gives a negative ratio.
    if (std::fabs(deflection) <= 1.1920928955078125e-7)
        return;
    text += "L/";
    RtfAppendNumber(text, "%.0f", referenceLength / deflection);
    text += equals;
}

void RtfAppendServiceabilityReference(CString& text, double length, double ratio)
{
    text += RtfPar;
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += "Allgemeine Daten für den Gebrauchstauglichkeitsnachweis ";
    text += RtfPar;
    RtfAppendParagraph(text, {284, 3500, 4420, 6200, 7120});
    // The length shown is length times ratio: 4 m with ratio 1.5 prints 6.00 m.
    RtfAppendValueRow(text, RtfCourier, "Referenzlänge", CString(RtfCourier) + "L", "= ", "%7.2f", length * ratio,
                      CString(" m"));
    text += RtfPar;
    // The symbol is the letter b in the symbol font, then Courier with subscript L.
    CString beta(RtfSymbol);
    beta += "b";
    beta += RtfCourier;
    RtfAppendSub(beta, "L");
    RtfAppendValueRow(text, RtfCourier, "Referenzlängenbeiwert", beta, "= ", "%7.2f", ratio, CString());
}

void RtfAppendDeflectionsHeading(CString& text)
{
    text += RtfCourier;
    RtfAppendParagraph(text, {284, 2693, 4544, 7229});
    text += RtfCourier;
    text += RtfTab;
    text += RtfItalic;
    text += "Bemessungsverformungen:";
    text += RtfItalicOff;
    text += RtfPar;
}

void RtfAppendMemberPlace(CString& text, IQMember* member, double x)
{
    text += RtfCourier;
    // member is dereferenced, so it must not be null.
    RtfAppendPlace(text, x, member->GetLength(), " ", " ");
}

void RtfAppendMemberPlaceCell(CString& text, IQMember* member, double x)
{
    text += RtfTab;
    text += RtfCourier;
    RtfAppendPlaceCell(text, x, member->GetLength());
}

void RtfAppendShortChecksHead(CString& text)
{
    text += RtfPar;
    text += RtfArialBold;
    text += "Nachweise";
    RtfAppendParagraph(text, {284, 1300, 2500, 3940, 5360, 6770, 7800});
    text += RtfPar;
    text += RtfTab;
    text += RtfCourierBold;
    text += "NW";
    // Together with "NW", these make seven tab-separated column heads.
    for (const char* head : {"Ort[m]", "My[kNm]", "Mz[kNm]", "Q[kN]", "N[kN]", "Ausnutzung"})
    {
        text += RtfTab;
        text += head;
    }
    text += RtfCourier;
}

void RtfAppendGroupName(CString& text, IQSystem* system, int index)
{
    // A null system, an index out of range (including -1) or a group without a name all print a
    // red "nicht definiert".
    const bool chosen = system && index > -1 && index < static_cast<int>(system->GetSPGroupCount());
    const IQSPGroup* group = chosen ? system->GetSPGroup(index) : nullptr;
    const CString* name = group ? group->GetName() : nullptr;
    if (name)
        RtfAppendText(text, *name);
    else
    {
        text += RtfRed;
        text += "nicht definiert";
        text += RtfBlack;
    }
}

namespace
{
template <class MemberResults>
void AppendCombination(CString& text, const MemberResults* memberResults, int memberIndex, int extreme, int sample,
                       int budget, const char* style)
{
    // terms stays empty when there are no results, the sample is kNoSample or negative, or the
    // sample is missing; then only the style is written.
    CList<SPCOUPLE> terms(10);
    if (memberResults && sample != kNoSample && sample >= 0)
    {
        if (const auto* s = memberResults->GetSample(sample))
            s->GetCoupledLoadCases(memberIndex, sample, extreme, &terms);
    }
    CRtfLineBudget line(text);
    text += style;
    for (POSITION pos = terms.GetHeadPosition(); pos;)
    {
        // Each term reads "factor*group/load case", with "?" for a group or load case that cannot
        // be found. Each term starts with the style so that it stands alone when moved to a new
        // line.
        const SPCOUPLE& c = terms.GetNext(pos);
        CString term(style);
        RtfAppendNumber(term, "%g", c.factor);
        term += "*";
        term += style;
        const IQLCGroup* group = c.group.Get();
        const CString* groupName = group ? group->GetName() : nullptr;
        RtfAppendText(term, groupName ? *groupName : CString("?"));
        term += "/";
        term += style;
        const IQLoadCase* loadCase = group ? group->GetLoadCase(c.loadCase) : nullptr;
        RtfAppendText(term, loadCase ? loadCase->GetName() : CString("?"));
        // When the term would overrun the budget, a new paragraph starts and the budget restarts
        // before the term is written.
        if (line.Exceeds(text, term, budget))
        {
            line.Restart(text);
            text += RtfPar;
            RtfAppendParagraph(text, {284});
            text += RtfTab;
        }
        text += term;
        // GetNext has already advanced pos, so a null pos marks the last term and no trailing " +
        // " follows.
        if (pos)
            text += " + ";
    }
}
} // namespace

// Both overloads share one template, since the two envelope orders offer the same sample and
// coupling calls.
void RtfAppendCombination(CString& text, const IQSPMemberR1* memberResults, int memberIndex, int extreme,
                          int sample, int budget, const char* style)
{
    AppendCombination(text, memberResults, memberIndex, extreme, sample, budget, style);
}

void RtfAppendCombination(CString& text, const IQSPMemberR2* memberResults, int memberIndex, int extreme,
                          int sample, int budget, const char* style)
{
    AppendCombination(text, memberResults, memberIndex, extreme, sample, budget, style);
}

void RtfAppendCombinationsHeading(CString& text)
{
    text += RtfArialBold;
    text += "Überlagerungsvorschrift der massgebenden Schnittkräfte aller Nachweise";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += RtfTab;
    text += RtfBlue;
    text += "Überlagerungsvorschrift:  Faktor * Gruppenname / Lastfallname ";
    text += RtfBlack;
}

void RtfAppendCombinationSection(CString& text, const char* title, const IQSPMemberR1* memberResults,
                                 int memberIndex, int extreme, int sample, int budget)
{
    // A bold title line, then the combination in small Arial under one tab stop.
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += RtfTab;
    text += title;
    text += RtfPar;
    RtfAppendParagraph(text, {284});
    text += RtfTab;
    text += RtfCourier;
    RtfAppendCombination(text, memberResults, memberIndex, extreme, sample, budget, RtfArialSmall);
}

void RtfAppendCombinationMissing(CString& text, const char* title, const char* message)
{
    // Takes the place of a combination section when none can be shown, and ends with a blank line.
    RtfAppendParagraph(text, {284});
    text += RtfArialSmallBold;
    text += RtfTab;
    text += title;
    text += RtfPar;
    text += RtfArialSmall;
    text += RtfTab;
    text += message;
    text += RtfPar;
    text += RtfPar;
}

bool CProtocolPlaces::GetX(int index, double& x) const
{
    // Returns false, leaving x unchanged, for kNoSample, a negative index or a missing sample. A
    // set loadCase is read first, and group is used only without one.
    if (index == kNoSample || index < 0)
        return false;
    if (loadCase)
    {
        const IQSampleR1* s = loadCase->GetSample(index);
        if (!s)
            return false;
        x = s->GetX();
        return true;
    }
    if (group)
    {
        const IQSPSampleR1* s = group->GetSample(index);
        if (!s)
            return false;
        x = s->GetX();
        return true;
    }
    return false;
}

void RtfAppendMemberTitle(CString& text, IQMember* member, const CString& design,
                          const SMemberTitleStyle& style)
{
    const char* font = style.font;
    // The budget is taken before the title is written, so each piece is measured against the whole
    // title so far.
    const CRtfLineBudget budget(text);
    auto put = [&](const CString& piece, int limit)
    {
        if (budget.Exceeds(text, piece, limit))
            text += RtfPar;
        text += piece;
    };

    // The title has three pieces: "Stab" with the name, then the section, standard and design,
    // then the length. A piece starts a new paragraph when it would overrun its limit.
    CString piece(font);
    RtfAppendParagraph(piece, {1500, 1700, 2800, 2800, 3400});
    piece += font;
    piece += "Stab  ";
    piece += font;
    if (member)
        RtfAppendText(piece, member->GetName());
    piece += " / ";
    if (style.profileInBlue)
        piece += RtfBlue;
    put(piece, style.budget);

    piece = font;
    if (const CCrossSection* cs = member ? member->GetStartCrossSection() : nullptr)
    {
        RtfAppendText(piece, cs->GetProfileClass());
        piece += " ";
        RtfAppendText(piece, cs->GetProfileName());
    }
    else
        piece += style.noSection;
    if (style.profileInBlue)
        piece += RtfBlack;
    piece += font;
    piece += " /  ";
    if (style.standardField)
    {
        if (style.standard)
        {
            piece += font;
            piece += style.standard;
        }
        piece += font;
        piece += " /  ";
    }
    piece += style.designFont ? style.designFont : font;
    RtfAppendText(piece, design);
    piece += RtfBlack;
    piece += " / ";
    put(piece, style.budget);

    piece = font;
    piece += "Stablänge   ";
    RtfAppendNumber(piece, "%.2f", member ? member->GetLength() : 0.0);
    piece += font;
    piece += " m ";
    piece += font;
    piece += " /  ";
    put(piece, style.lengthBudget);
    // Asked again with the length piece counted twice: a title that long
    // puts what follows it (the verdict) on a line of its own.
    if (style.breakAfterLength && budget.Exceeds(text, piece, style.lengthBudget))
        text += RtfPar;
}

void RtfAppendSteelShortMaterialData(CString& text, const CMaterial* material, double gammaM, double fy,
                                     double sigmaRd, double tauRd, bool fyFontAgain)
{
    RtfAppendParagraph(text, {284, 2410, 2977, 4678, 6378});
    text += RtfArialSmallBold;
    text += "Materialdaten";
    text += RtfPar;
    text += RtfBold;
    text += RtfTab;
    text += RtfCourierBold;
    if (material)
        RtfAppendText(text, material->GetName());
    text += RtfTab;
    text += RtfSymbolBold;
    text += "g";
    text += RtfCourierBold;
    RtfAppendSub(text, "M");
    // A stress column head: letter (in `font` when given), index and unit.
    auto stressHead = [&](const char* font, const char* letter, const char* index, bool fontAgain) {
        text += RtfTab;
        text += RtfCourierBold;
        if (font)
            text += font;
        text += letter;
        if (fontAgain)
            text += RtfCourierBold;
        RtfAppendSub(text, index);
        text += "[";
        RtfAppendUnitKNPerCm2(text);
        text += "]";
    };
    stressHead(nullptr, "f", "y,k", fyFontAgain);
    stressHead(RtfSymbol, "s", "R,d", true);
    stressHead(RtfSymbolBold, "t", "R,d", true);
    text += RtfBoldOff;
    text += RtfPar;

    RtfAppendParagraph(text, {284, 2126, 3260, 4819, 5812});
    text += RtfCourier;
    text += RtfTab;
    if (material)
        RtfAppendText(text, material->GetQuality());
    text += RtfCourier;
    text += RtfTab;
    RtfAppendNumber(text, "%4.2f", gammaM);
    text += RtfTab;
    // Stresses are divided by 10000 for the kN/cm^2 columns, so 235000 prints as 23.5.
    RtfAppendNumber(text, "%8.1f", fy / 10000.0);
    text += RtfTab;
    RtfAppendNumber(text, "%9.1f", sigmaRd / 10000.0);
    text += RtfTab;
    RtfAppendNumber(text, "%9.1f", tauRd / 10000.0);
    text += RtfPar;
}

#include "design/common/ProtocolBlocks.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

#include <cmath>

bool UtilisationExceeded(double utilisation)
{
    return !(utilisation <= 1.0);
}

const char* ByVerdict(double utilisation, const char* exceeded, const char* kept)
{
    return UtilisationExceeded(utilisation) ? exceeded : kept;
}

bool AnyUtilisationExceeded(std::initializer_list<double> utilisations)
{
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
    if (std::fabs(deflection) <= 1.1920928955078125e-7)
        return;
    text += "L/";
    RtfAppendNumber(text, "%.0f", referenceLength / deflection);
    text += equals;
}

void RtfAppendGroupName(CString& text, IQSystem* system, int index)
{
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
        if (line.Exceeds(text, term, budget))
        {
            line.Restart(text);
            text += RtfPar;
            RtfAppendParagraph(text, {284});
            text += RtfTab;
        }
        text += term;
        if (pos)
            text += " + ";
    }
}
} // namespace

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

#include "design/oenb4700/OENB4200Protocol2.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"

#include <cmath>

using namespace oenrtf;

namespace
{
void Sub(CString& text, const char* index)
{
    text += RtfSub;
    text += index;
    text += RtfNoSuperSub;
}

void Num(CString& text, const char* pattern, double value)
{
    RtfAppendNumber(text, pattern, value);
}

bool Same(double a, double b)
{
    return std::fabs(a - b) < kOenProtocolTol;
}

template <class A, class B> bool SameForces(const A& a, const B& b)
{
    return Same(a.GetM(), b.GetM()) && Same(a.GetN(), b.GetN()) && Same(a.GetQ(), b.GetQ());
}

template <class A> bool NoForces(const A& a)
{
    return std::fabs(a.GetM()) < kOenProtocolTol && std::fabs(a.GetN()) < kOenProtocolTol;
}

const IQOENB4200Sample* SampleOf(const IQOENB4200MR2* result, int index)
{
    if (!result || index < 0 || index >= result->GetSampleCount())
        return nullptr;
    return result->GetSample(index);
}

double BucklingFactorZ(const IQOENB4200MProp* input)
{
    return input ? input->GetBucklingFactorZ() : 0.0;
}

// The three cells M y, N, Q; the buckling line starts each cell with the
// tab, the sample lines with the font.
void ForceCells(CString& text, double M, double N, double Q, bool tabFirst)
{
    const struct
    {
        const char* label;
        bool index;
        double value;
        const char* unit;
    } cells[] = {{"M", true, M, " kNm"}, {"N", false, N, " kN"}, {"Q", false, Q, " kN"}};
    bool first = true;
    for (const auto& c : cells)
    {
        if (first && tabFirst)
        {
            text += RtfTab;
            text += RtfCourier10;
        }
        else
        {
            text += RtfCourier10;
            text += RtfTab;
        }
        first = false;
        text += c.label;
        if (c.index)
            Sub(text, "y");
        text += " =";
        text += RtfTab;
        Num(text, "%9.2f", c.value);
        text += RtfCourier10;
        text += c.unit;
    }
}

void SlendernessLine(CString& text)
{
    text += RtfTab;
    text += RtfCourier10;
    text += "Schlankheit ";
    text += RtfSymbol10;
    text += "l";
    text += RtfCourier10;
    Sub(text, "z");
    text += " > 140";
}

constexpr const char kNoStability[] = "Keine Stabilitätsberechnung erforderlich (positive Normalkraft)!";

// Which buckling data a group check about z shows.
enum class Shown
{
    Top,
    Bottom,
    Both
};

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

bool SameImperfections(const IQOENB4200Buckle& t, const IQOENB4200Buckle& b)
{
    return Same(t.GetOmegaTot(), b.GetOmegaTot()) && Same(t.GetE0(), b.GetE0()) && Same(t.GetE2(), b.GetE2()) &&
           Same(t.GetEa(), b.GetEa());
}

void ResultHeading(CString& text, const char* title)
{
    text += RtfArial10;
    text += RtfCf0;
    text += title;
    text += RtfCourier10;
}
} // namespace

// --- entries ----------------------------------------------------------------------------

void COENB4200UtilityR2::WriteOpening(CString& text)
{
    text += RtfArial10B;
    text += "Nachweise nach der ÖNORM B4700 / Stahlbetontragwerke / Juli 1995";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
}

void COENB4200UtilityR2::WriteTheoryNote(CString& text, bool courierAfterTheory, bool shortForm)
{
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
    text += RtfPar;
    text += RtfArial10B;
    text += "Querschnittsbemessung nach ÖNORM B4700";
    text += RtfBoldOff;
    text += RtfPar;
    text += RtfPar;
    text += RtfTab;
    text += RtfArial9B;
    text += "Schubbewehrung";
    text += RtfArial9;
    text += " nach ÖNORM B4700/2.4.4";
    text += RtfPar;
    text += RtfTab;
    text += RtfArial9B;
    text += "Längsbewehrung";
    text += RtfArial9;
    text += " nach ÖNORM B4700/2.4.2";
    text += RtfPar;
    text += RtfPar;
}

CString COENB4200UtilityR2::BuildLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                                  const IQOENB4200MProp* input)
{
    CString text = Head();
    WriteOpening(text);
    if (WriteStatusMessage(text, result))
    {
        WriteMemberHeader(name, text, member);
        WriteTheoryNote(text, false, false);
        WriteMaterialData(text, member, input);
        text += RtfPar;
        WriteEdgeDistances(text, member);
        text += RtfPar;
        WriteSectionData(text, member, result->GetCentroidDist());
        const bool buckling = BucklingFactorZ(input) > 0.0;
        if (buckling)
        {
            WriteBucklingData(text, input, member, result);
            if (result->GetBuckle()->GetStateMN() != kOenBendNotPerformed)
            {
                text += RtfPar;
                text += RtfArial9B;
                text += "Bewehrungswert und Imperfektionen ";
                text += RtfCourier10;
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
    WriteLegend(text);
    text += RtfEnd;
    return text;
}

void COENB4200UtilityR2::WriteGroupImperfections(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom)
{
    const IQOENB4200Buckle& t = *top->GetBuckle();
    const IQOENB4200Buckle& b = *bottom->GetBuckle();
    const bool topDesigned = t.GetStateMN() != kOenBendNotPerformed;
    const bool bottomDesigned = b.GetStateMN() != kOenBendNotPerformed;
    if (!topDesigned && !bottomDesigned)
        return;
    auto block = [&](const char* heading, IQOENB4200MR2* r) {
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
    {
        block("Bewehrungswert und Imperfektionen ", top);
        return;
    }
    if (topDesigned)
        block("Bewehrungswert und Imperfektionen - Oben ", top);
    if (bottomDesigned)
    {
        if (topDesigned)
        {
            text += RtfArial9B;
            text += "Bewehrungswert und Imperfektionen - Unten ";
            text += RtfCourier10;
            WriteImperfections(text, bottom);
            text += RtfPar;
        }
        else
            block("Bewehrungswert und Imperfektionen - Unten ", bottom);
    }
}

CString COENB4200UtilityR2::BuildGroupProtocol(const CString& name, IQMember* member, const IQSPMemberR2* forces,
                                               IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                               const IQOENB4200MProp* input)
{
    CString text = Head();
    WriteOpening(text);
    if (!CheckGroupStatus(text, top, bottom))
    {
        text += RtfEnd;
        return text;
    }
    WriteMemberHeader(name, text, member);
    WriteTheoryNote(text, true, false);
    WriteMaterialData(text, member, input);
    text += RtfPar;
    WriteEdgeDistances(text, member);
    text += RtfPar;
    WriteSectionData(text, member, top->GetCentroidDist());
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
    {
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
    WriteGoverningCombinations(text, top, bottom, input, forces, member->GetIndex());
    text += RtfEnd;
    return text;
}

CString COENB4200UtilityR2::BuildShortLoadCaseProtocol(const CString& name, IQMember* member, IQOENB4200MR2* result,
                                                       const IQOENB4200MProp* input)
{
    CString text = Head();
    if (!WriteStatusMessage(text, result))
    {
        text += RtfEnd;
        return text;
    }
    WriteShortMemberHeader(name, text, member);
    WriteTheoryNote(text, true, true);
    WriteShortMaterialData(text, member, input, result);
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
        WriteShortBucklingData(text, input, result, member);
    text += RtfPar;
    WriteShortTable(text, result, member);
    if (buckling)
    {
        if (m_bNoteShearMin || m_bNoteLongMin || m_bNoteCompression)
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
    WriteShortMemberHeader(name, text, member);
    WriteTheoryNote(text, true, true);
    WriteShortMaterialData(text, member, input, top);
    const bool buckling = BucklingFactorZ(input) > 0.0;
    if (buckling)
        WriteShortBucklingData(text, input, top, member);
    text += RtfPar;
    WriteShortGroupTable(text, top, bottom, member);
    if (buckling)
    {
        if (m_bNoteShearMin || m_bNoteLongMin || m_bNoteCompression)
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

void COENB4200UtilityR2::WriteLoadCaseProtocol(const CString& name, IQMember* member, const IQMemberR2*,
                                               IQOENB4200MR2* result, const IQOENB4200MProp* input,
                                               IQRtfSink& richEdit)
{
    CString text = BuildLoadCaseProtocol(name, member, result, input);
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
    return status == kOenR2Designed || status == kOenR2MaximumExceeded || status == 10 ||
           status == kOenR2TooSlender;
}

bool COENB4200UtilityR2::WriteStatusMessage(CString& text, const IQOENB4200MR2* result)
{
    RtfAppendParagraph(text, {284});
    const int status = result ? result->GetStatus() : kOenR2NotDesigned;
    if (StatusGoesOn(status))
        return true;
    switch (status)
    {
    case kOenR2NoResults:
        WriteStatusText(text, "Keine gültigen Berechnungsergebnisse. ");
        break;
    case kOenR2Inactive:
        WriteInactiveText(text);
        break;
    case kOenR2SectionValuesMissing:
        WriteStatusText(text, "Nicht alle benötigten Querschnittswerte definiert! ");
        break;
    case kOenR2StandardNotDesignable:
        WriteStatusText(text, "Die ausgewählte Norm kann nicht bemessen werden. ");
        break;
    case kOenR2SectionsDiffer:
        WriteStatusText(text, "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben "
                              "Verdrehwinkel aufweisen. ");
        break;
    case kOenR2KindNotDesignable:
        WriteStatusText(text, "Dieser Querschnitt kann nicht bemessen werden. ");
        break;
    case kOenR2Rotated:
        WriteStatusText(text, "Bemessung ist nur bei Querschnitten möglich, die um 0° oder 180° gedreht sind! ");
        break;
    case kOenR2NoEquilibrium:
        WriteStatusText(text, "Es wurde kein Gleichgewicht gefunden. ");
        break;
    default:
        WriteUnknownStatusText(text, status, status == kOenR2NotDesigned);
        break;
    }
    return false;
}

bool COENB4200UtilityR2::CheckGroupStatus(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom)
{
    RtfAppendParagraph(text, {284});
    const bool bottomGoesOn = bottom && StatusGoesOn(bottom->GetStatus());
    const bool topGoesOn = top && StatusGoesOn(top->GetStatus());
    if (bottomGoesOn && !topGoesOn)
        return WriteStatusMessage(text, top);
    return WriteStatusMessage(text, bottom);
}

// --- data blocks ------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteBucklingData(CString& text, const IQOENB4200MProp* input, IQMember* member,
                                           IQOENB4200MR2* result)
{
    RtfAppendParagraph(text, {284, 2835, 3402, 3685, 5670, 6237, 6520});
    if (result->GetBuckle()->GetStateMN() == kOenBendNotPerformed)
        return;
    const double length = member->GetLength();
    const double beta = BucklingFactorZ(input);
    const double lambda = SlendernessZ(member, beta);
    text += RtfArial9B;
    text += "Allgemeine Knickdaten ";
    text += RtfPar;
    auto row = [&](const char* label, const CString& symbol, const char* pattern, double value, const char* unit,
                   bool courierBeforeEquals) {
        text += RtfCourier10;
        text += RtfTab;
        text += label;
        text += RtfTab;
        text += symbol;
        text += RtfTab;
        if (courierBeforeEquals)
            text += RtfCourier10;
        text += "=";
        text += RtfTab;
        Num(text, pattern, value);
        text += unit;
    };
    CString l(RtfCourier10);
    l += "l";
    row("Stablänge", l, "%10.2f", length, " m", false);
    text += RtfPar;
    CString lk(RtfCourier10);
    lk += "l";
    Sub(lk, "k,z");
    row("Knicklängen", lk, "%10.2f", beta * length, " m", false);
    text += RtfPar;
    CString b(RtfSymbol10);
    b += "b";
    b += RtfCourier10;
    Sub(b, "k,z");
    row("Knicklängenbeiwerte", b, "%10.2f", beta, "", false);
    text += RtfPar;
    CString lz(RtfSymbol10);
    lz += "l";
    lz += RtfCourier10;
    Sub(lz, "z");
    row("Schlankheitsgrade", lz, "%10.2f", lambda, "", true);
    if (lambda > 140.0)
    {
        text += RtfPar;
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfCf0;
    }
}

void COENB4200UtilityR2::WriteImperfections(CString& text, IQOENB4200MR2* result)
{
    RtfAppendParagraph(text, {284, 2835, 3402, 3685, 5670, 6237, 6520});
    const IQOENB4200Buckle& b = *result->GetBuckle();
    if (b.GetStateMN() == kOenBendNotPerformed)
        return;
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier10;
    text += "Bewehrungswert";
    if (b.GetOmegaTot() > 0.0)
    {
        text += RtfTab;
        text += RtfSymbol10;
        text += "w";
        text += RtfCourier10;
        Sub(text, "tot,z");
        text += RtfTab;
        text += "=";
        text += RtfTab;
        Num(text, "%10.3f", b.GetOmegaTot());
    }
    text += RtfPar;
    text += RtfCourier10;
    text += RtfTab;
    text += "Lastausmitte infolge";
    const struct
    {
        const char* cause;
        const char* index;
        double value;
        bool underlined;
    } lines[] = {{" 1.Ordnung", "0,z", b.GetE0(), false},
                 {" 2.Ordnung", "2,z", b.GetE2(), false},
                 {" Imperfektion", "a,z", b.GetEa(), true}};
    for (const auto& line : lines)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfF1;
        text += "  ";
        text += RtfCourier10;
        text += line.cause;
        text += RtfTab;
        text += RtfCourier10;
        text += "e";
        text += RtfCourier10;
        Sub(text, line.index);
        text += RtfTab;
        text += "=";
        text += RtfTab;
        if (line.underlined)
        {
            text += RtfUl;
            text += RtfUl;
        }
        Num(text, "%10.4f", line.value);
        text += " m";
        if (line.underlined)
            text += RtfUlOff;
    }
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier10;
    text += "Gesamtausmitte";
    text += RtfCourier10;
    text += "(h";
    text += RtfSymbol10;
    text += "\xC2\xB3";   // the greater-or-equal sign in the Symbol font
    text += RtfCourier10;
    text += "10)";
    text += RtfTab;
    text += RtfCourier10;
    text += "e";
    text += RtfCourier10;
    Sub(text, "tot,z");
    text += RtfTab;
    text += "=";
    text += RtfTab;
    text += RtfCourier10B;
    Num(text, "%10.4f", b.GetETot());
    text += " m";
    text += RtfCourier10;
    text += RtfPar;
}

void COENB4200UtilityR2::WriteShortMaterialData(CString& text, IQMember* member, const IQOENB4200MProp* input,
                                                const IQOENB4200MR2* result)
{
    WriteShortMaterialLines(text, member, input);
    WriteShortEdgeDistances(text, member);
    text += RtfPar;
    WriteShortSectionData(text, member, result->GetCentroidDist());
}

void COENB4200UtilityR2::WriteShortBucklingData(CString& text, const IQOENB4200MProp* input, IQOENB4200MR2* result,
                                                IQMember* member)
{
    RtfAppendParagraph(text, {284, 708, 2409, 2976, 3118, 4961, 4961, 5528, 5670});
    const double beta = BucklingFactorZ(input);
    if (!(beta > kOenProtocolTol) || result->GetBuckle()->GetStateMN() == kOenBendNotPerformed)
        return;
    const double length = member->GetLength();
    text += RtfArial9B;
    text += "Stablänge / Knicklängen";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier10;
    text += "l";
    text += RtfCourier10;
    text += " =";
    text += RtfTab;
    Num(text, "%7.2f", length);
    text += " m";
    text += RtfTab;
    text += "l";
    Sub(text, "k,z");
    text += RtfCourier10;
    text += RtfTab;
    text += "=";
    text += RtfTab;
    Num(text, "%7.2f", beta * length);
    text += " m";
    text += RtfPar;
}

// --- forces --------------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteSampleForces(CString& text, const IQOENB4200MR2* result, int index)
{
    const IQOENB4200Sample* s = SampleOf(result, index);
    if (!s)
        return;
    text += RtfCourier10;
    text += RtfCourier10;
    RtfAppendParagraph(text, {284, 710, 2268, 2976, 4819, 5368, 7087, 7654});
    text += RtfPar;
    text += RtfCourier10;
    text += RtfUl;
    text += RtfArial9B;
    text += "Ort ";
    Num(text, "%5.2f", s->GetX());
    text += RtfArial9B;
    text += " m";
    text += RtfCourier10;
    text += RtfUlOff;
    text += RtfPar;
    text += RtfCourier10;
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    ForceCells(text, s->GetM(), s->GetN(), s->GetQ(), false);
}

void COENB4200UtilityR2::WriteGroupSampleForces(CString& text, const IQOENB4200MR2* result, int index)
{
    const IQOENB4200Sample* s = SampleOf(result, index);
    if (!s)
        return;
    text += RtfCourier10;
    text += RtfCourier10;
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    text += RtfPar;
    text += RtfCourier10;
    ForceCells(text, s->GetM(), s->GetN(), s->GetQ(), false);
}

void COENB4200UtilityR2::WriteBuckleForces(CString& text, const IQOENB4200Buckle& buckle)
{
    text += RtfPar;
    text += RtfCourier10;
    RtfAppendParagraph(text, {284, 850, 2977, 3543, 5670, 6237});
    text += RtfCourier10;
    ForceCells(text, buckle.GetM(), buckle.GetN(), buckle.GetQ(), true);
}

// --- long design tables -------------------------------------------------------------------------

void COENB4200UtilityR2::WriteLongitudinalReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                        int index)
{
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteLongitudinalTable(text, *s, OenSectionKind(member));
}

void COENB4200UtilityR2::WriteShearReinforcement(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                 int index)
{
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteShearTable(text, *s, OenSectionKind(member));
}

void COENB4200UtilityR2::WriteDesignTable(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    text += RtfArial9B;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    if (!OenKindDesigned(OenSectionKind(member)))
        return;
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
    const double beta = BucklingFactorZ(input);
    if (beta > 0.0)
    {
        text += RtfArial9B;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
    }
    text += RtfPar;
    if (!OenKindDesigned(OenSectionKind(member)))
        return;
    if (SlendernessZ(member, beta) > 140.0)
    {
        text += RtfPar;
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfPar;
        text += RtfCf0;
        return;
    }
    if (!(beta > 0.0))
        return;
    const IQOENB4200Buckle& b = *result->GetBuckle();
    text += RtfArial9B;
    text += RtfCf0;
    text += "Nachweis um die z-Achse / Nachweis am Stab";
    text += RtfCourier10;
    if (b.GetStateMN() == kOenBendNotPerformed)
    {
        text += RtfPar;
        text += RtfCourier10;
        text += kNoStability;
    }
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
    WriteLongitudinalTable(text, buckle, OenSectionKind(member));
}

// --- group ----------------------------------------------------------------------------------------

void COENB4200UtilityR2::WriteGroupDesignTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                                               IQMember* member)
{
    text += RtfArial9B;
    text += "Allgemeine Querschnittsbemessung";
    text += RtfPar;
    const int kind = OenSectionKind(member);
    if (!OenKindDesigned(kind))
        return;
    text += RtfCourier10;
    RtfAppendParagraph(text, {284, 710, 2268, 2976, 4819, 5368, 7087, 7654});
    auto part = [&](const IQOENB4200MR2* r, int i) {
        WriteGroupSampleForces(text, r, i);
        text += RtfPar;
        WriteLongitudinalReinforcement(text, r, member, i);
        text += RtfPar;
        WriteShearReinforcement(text, r, member, i);
        text += RtfPar;
    };
    for (int i = 0; i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200Sample* t = SampleOf(top, i);
        const IQOENB4200Sample* b = SampleOf(bottom, i);
        text += RtfPar;
        text += RtfUl;
        text += RtfArial9B;
        text += "Ort  ";
        text += RtfUl;
        Num(text, "%6.2f", t->GetX());
        text += RtfArial9B;
        text += " m";
        text += RtfCourier10;
        text += RtfUlOff;
        text += RtfPar;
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
    RtfAppendCombination(text, forces, memberIndex, extreme, sample, 280, RtfArial9);
}

void COENB4200UtilityR2::WriteGoverningCombinations(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                                    const IQOENB4200MProp*, const IQSPMemberR2* forces,
                                                    int memberIndex)
{
    auto line = [&](const char* label, int extreme, int sample) {
        text += RtfCf3;
        text += RtfTab;
        text += RtfArial9;
        text += label;
        text += RtfCf0;
        WriteCombination(text, forces, memberIndex, extreme, sample);
    };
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
    const IQOENB4200Sample* t = SampleOf(top, top->GetGovIndex1());
    const IQOENB4200Sample* b = SampleOf(bottom, bottom->GetGovIndex1());
    const bool agree = t && b && SameForces(*t, *b);
    heading("Allgemeine Querschnittsbemessung:");
    text += RtfPar;
    text += RtfTab;
    text += RtfArial9B;
    text += agree ? "Massgebende Lastfallkombination am Stab:" : "Massgebende Lastfallkombination am Stab / Oben:";
    text += RtfPar;
    longLine(top);
    text += RtfPar;
    shearLine(top);
    text += RtfPar;
    if (!agree)
    {
        // B governs its own face: its longitudinal and its shear line.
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

    const IQOENB4200Buckle& zt = *top->GetBuckle();
    const IQOENB4200Buckle& zb = *bottom->GetBuckle();
    const bool topBuckling = zt.GetStateMN() != kOenBendNotPerformed;
    const bool bottomBuckling = zb.GetStateMN() != kOenBendNotPerformed;
    if (!topBuckling && !bottomBuckling)
        return;
    auto extremeSample = [&](int k) {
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
        const int k = zt.GetGoverningExtremeZ();
        line("Längsbewehrung:", k, extremeSample(k));
        text += RtfPar;
    }
    if (bottomBuckling)
    {
        if (!topBuckling)
            text += RtfPar;
        text += RtfArial9B;
        text += RtfTab;
        text += "Massgebende Lastfallkombination um die Z - ACHSE / Unten:";
        text += RtfPar;
        RtfAppendParagraph(text, {284});
        text += RtfCourier10;
        const int k = zb.GetGoverningExtremeZ();
        line("Längsbewehrung:", k, extremeSample(k));
        text += RtfPar;
    }
}

void COENB4200UtilityR2::WriteGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom, IQMember* member,
                                          const IQOENB4200MProp* input)
{
    const double beta = BucklingFactorZ(input);
    if (beta > 0.0)
    {
        text += RtfArial9B;
        text += "Allgemeine Querschnittsbemessung / Druckglied";
    }
    text += RtfPar;
    if (!OenKindDesigned(OenSectionKind(member)))
        return;
    if (SlendernessZ(member, beta) > 140.0)
    {
        text += RtfPar;
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfPar;
        text += RtfCf0;
        return;
    }
    if (!(beta > 0.0))
        return;
    const IQOENB4200Buckle& t = *top->GetBuckle();
    const IQOENB4200Buckle& b = *bottom->GetBuckle();
    const Shown shown = ChooseBuckle(t, b);
    auto noStability = [&] {
        text += RtfPar;
        text += RtfCourier10;
        text += kNoStability;
    };
    auto designBlock = [&](const char* heading, const IQOENB4200Buckle& d) {
        ResultHeading(text, heading);
        WriteBuckleForces(text, d);
        text += RtfPar;
        WriteZCheckReinforcement(text, d, member);
    };
    if (shown != Shown::Both)
    {
        const IQOENB4200Buckle& d = shown == Shown::Top ? t : b;
        text += RtfPar;
        text += RtfArial9B;
        text += RtfCf0;
        text += "Nachweis um die z-Achse / Nachweis am Stab";
        text += RtfCourier10;
        if (d.GetStateMN() == kOenBendNotPerformed)
            noStability();
        else
        {
            text += RtfPar;
            designBlock("Maßgebende Bewehrung:", d);
        }
        text += RtfPar;
        return;
    }
    text += RtfPar;
    text += RtfPar;
    text += RtfArial9B;
    text += RtfCf0;
    text += "Nachweis um die z-Achse / Nachweis am Stab";
    text += RtfCourier10;
    if (t.GetStateMN() == kOenBendNotPerformed)
        noStability();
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

namespace
{
constexpr std::initializer_list<int> kLoadCaseHeadStops = {284, 1417, 2835, 4110, 5103, 6237, 7371, 8788};
constexpr std::initializer_list<int> kLoadCaseRowStops = {284, 992, 2268, 3543, 5103, 6378, 7938, 8788};
constexpr std::initializer_list<int> kLoadCaseDesignedStops = {284, 992, 2268, 3543, 5244, 6378, 7938, 8788};
constexpr std::initializer_list<int> kGroupHeadStops = {567, 1704, 3260, 4544, 5396, 6390, 7384, 8804};
constexpr std::initializer_list<int> kGroupRowStops = {567, 1278, 2556, 3834, 5538, 6532, 7952, 8804};

bool Failed(const IQOENB4200Sample& s)
{
    return s.GetStateMN() == kOenBendNoEquilibrium || s.GetStateMN() == kOenBendMaximumExceeded;
}
} // namespace

void COENB4200UtilityR2::WriteShortTable(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    WriteShortTableHead(text, member);
    WriteShortTableRows(text, result, member);
}

void COENB4200UtilityR2::WriteShortTableHead(CString& text, IQMember* member)
{
    WriteShortTableHeadAt(text, member, kLoadCaseHeadStops);
}

void COENB4200UtilityR2::WriteShortTableRows(CString& text, const IQOENB4200MR2* result, IQMember* member)
{
    ClearNoteFlags();
    m_bHideLocation = false;
    for (int i = 0; i < result->GetSampleCount(); ++i)
    {
        const IQOENB4200Sample& s = *result->GetSample(i);
        text += RtfPar;
        RtfAppendParagraph(text, kLoadCaseRowStops);
        if (Failed(s))
        {
            text += RtfCourier10;
            text += RtfTab;
            Num(text, "%5.2f", s.GetX());
            for (double v : {s.GetM(), s.GetN(), s.GetQ()})
            {
                text += RtfTab;
                Num(text, "%10.2f", v);
            }
            text += RtfTab;
            WriteFailureText(text, s.GetStateMN());
        }
        else
            WriteShortTableRow(text, result, member, i);
    }
    WriteNotes(text);
}

void COENB4200UtilityR2::WriteShortTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member, int index)
{
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteShortRowAt(text, *s, OenSectionKind(member), kLoadCaseDesignedStops, "    V");
}

void COENB4200UtilityR2::WriteShortGroupTable(CString& text, const IQOENB4200MR2* top, const IQOENB4200MR2* bottom,
                                              IQMember* member)
{
    WriteShortGroupTableHead(text, member);
    WriteShortGroupTableRows(text, top, bottom, member);
}

void COENB4200UtilityR2::WriteShortGroupTableHead(CString& text, IQMember* member)
{
    WriteShortTableHeadAt(text, member, kGroupHeadStops);
}

void COENB4200UtilityR2::WriteShortGroupTableRows(CString& text, const IQOENB4200MR2* top,
                                                  const IQOENB4200MR2* bottom, IQMember* member)
{
    ClearNoteFlags();
    for (int i = 0; i < top->GetSampleCount(); ++i)
    {
        const IQOENB4200Sample& t = *top->GetSample(i);
        const IQOENB4200Sample* bp = SampleOf(bottom, i);
        const IQOENB4200Sample& b = bp ? *bp : t;
        text += RtfPar;
        RtfAppendParagraph(text, kGroupRowStops);
        m_bHideLocation = false;
        if (SameForces(t, b) || NoForces(t) || NoForces(b))
        {
            const bool showTop = NoForces(b) || !bp;
            const IQOENB4200Sample& s = showTop ? t : b;
            text += RtfCourier10B;
            text += RtfCf0;
            text += RtfCourier10;
            if (Failed(s))
            {
                text += RtfTab;
                Num(text, "%5.2f", s.GetX());
                WriteForceCells(text, s);
                WriteFailureText(text, s.GetStateMN());
            }
            else
                WriteShortGroupTableRow(text, showTop ? top : bottom, member, i);
            continue;
        }
        text += RtfArial7B;
        text += RtfCf0;
        text += "oben";
        text += RtfCourier10;
        if (Failed(t))
        {
            text += RtfTab;
            Num(text, "%5.2f", t.GetX());
            WriteForceCells(text, t);
            WriteFailureText(text, t.GetStateMN());
        }
        else
            WriteShortGroupTableRow(text, top, member, i);
        text += RtfPar;
        m_bHideLocation = true;
        text += RtfArial7B;
        text += RtfCf0;
        text += "unten";
        text += RtfCourier10;
        if (Failed(b))
        {
            text += RtfTab;
            WriteForceCells(text, b);
            WriteFailureText(text, b.GetStateMN());
        }
        else
            WriteShortGroupTableRow(text, bottom, member, i);
    }
    m_bHideLocation = false;
    WriteNotes(text);
}

void COENB4200UtilityR2::WriteShortGroupTableRow(CString& text, const IQOENB4200MR2* result, IQMember* member,
                                                 int index)
{
    if (const IQOENB4200Sample* s = SampleOf(result, index))
        WriteShortRowAt(text, *s, OenSectionKind(member), kGroupRowStops, "   V");
}

void COENB4200UtilityR2::WriteShortZCheck(CString& text, IQOENB4200MR2* result, IQMember* member,
                                          const IQOENB4200MProp* input)
{
    if (BucklingFactorZ(input) > 0.0)
        WriteShortGroupZCheckBody(text, result, result, member, input);
}

void COENB4200UtilityR2::WriteShortGroupZCheck(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                               IQMember* member, const IQOENB4200MProp* input)
{
    if (BucklingFactorZ(input) > 0.0)
        WriteShortGroupZCheckBody(text, top, bottom, member, input);
}

void COENB4200UtilityR2::WriteShortGroupZCheckBody(CString& text, IQOENB4200MR2* top, IQOENB4200MR2* bottom,
                                                   IQMember* member, const IQOENB4200MProp* input)
{
    ClearNoteFlags();
    const double beta = BucklingFactorZ(input);
    if (SlendernessZ(member, beta) > 140.0)
    {
        text += RtfCf1;
        SlendernessLine(text);
        text += RtfPar;
        text += RtfCf0;
        return;
    }
    text += RtfCourier10;
    const int kind = OenSectionKind(member);
    if (beta > 0.0 && kind != 2)
    {
        const IQOENB4200Buckle& t = *top->GetBuckle();
        const IQOENB4200Buckle& b = *bottom->GetBuckle();
        const Shown shown = ChooseBuckle(t, b);
        auto heading = [&] {
            text += RtfArial9B;
            text += RtfCf0;
            text += "Nachweis um die z-Achse";
            text += RtfArial10;
            text += " / Nachweis am Stab";
            text += RtfPar;
            text += RtfCourier10;
        };
        if (shown != Shown::Both)
        {
            const IQOENB4200Buckle& d = shown == Shown::Top ? t : b;
            heading();
            if (d.GetStateMN() == kOenBendNotPerformed)
            {
                text += RtfCourier10;
                text += kNoStability;
            }
            else
            {
                WriteShortZCheckHead(text, member);
                text += RtfPar;
                WriteShortZCheckRow(text, d, member);
                text += RtfPar;
            }
        }
        else if (t.GetStateMN() == kOenBendNotPerformed)
        {
            text += RtfCourier10;
            text += kNoStability;
        }
        else
        {
            text += RtfPar;
            heading();
            WriteShortZCheckHead(text, member);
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
    RtfAppendParagraph(text, {284});
    WriteNoteLines(text);
}

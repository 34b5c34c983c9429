// The serviceability blocks of the Eurocode 5 protocol: the general data,
// the instantaneous and final deflections of the long protocol and the table
// of the short one. Deflections are shown in mm, related to the reference
// length beta_L * l.

#include "design/ec5/EC5ProtocolParts.h"

#include "loads/IQSPGroup.h"
#include "model/IQEC5MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"

#include <cmath>

using namespace ec5protocol;

namespace
{
// Deflection limits and ratios refer to this length: the member length times the input's ratio,
// e.g. 5.00 m times 1.0 gives 5.00 m.
double ReferenceLength(IQMember* member, const IQEC5MProp* input)
{
    return member->GetLength() * input->GetRefLengthRatio();
}

// Without a system, the service class falls back to 1, and that class selects k_def in
// WriteSLSData.
int ServiceClass(IQMember* member)
{
    const IQSystem* system = member->GetSystem();
    return system ? system->GetServiceClass() : 1;
}

// The serviceability groups chosen for the structure (-1: none).
int CharacteristicGroup(IQMember* member)
{
    // Without a system, the index is -1, the value that means no group.
    const IQSystem* system = member->GetSystem();
    return system ? system->GetSLSCharacteristicSPG() : -1;
}

int QuasiPermanentGroup(IQMember* member)
{
    const IQSystem* system = member->GetSystem();
    return system ? system->GetSLSQuasiPermanentSPG() : -1;
}

// "w" with an index.
void W(CString& text, const char* index)
{
    text += "w";
    RtfAppendSub(text, index);
}

// The utilisation of a deflection with its comparison, bold and coloured.
void DeflectionVerdict(CString& text, double u)
{
    // The colour, then the value with three decimals, then the comparison text ByVerdict picks for
    // above or up to one, then black again.
    text += RtfVerdictColour(u);
    Num(text, "%.3f", u);
    text += ByVerdict(u, RtfAboveOne, RtfUpToOne);
    text += RtfBlack;
}

// "Nachweis(SLS_index):" and the bold style of the ratio that follows.
void SlsCheckHead(CString& text, const char* index)
{
    // Italic is turned off after the colon and Courier bold is set last, so the deflection symbol
    // the caller writes next comes out bold.
    text += RtfTab;
    text += RtfItalic;
    text += "Nachweis(";
    text += RtfBold;
    text += "SLS";
    RtfAppendSub(text, index);
    text += RtfBoldOff;
    text += "):";
    text += RtfItalicOff;
    text += RtfTab;
    text += RtfCourierBold;
}

// "/w_allowed = " and the utilisation of the deflection.
void SlsRatio(CString& text, const char* allowed, double u)
{
    // The slash is set in plain Courier and the allowed symbol in bold, and the ratio stays bold
    // through DeflectionVerdict.
    text += RtfCourier;
    text += "/";
    text += RtfCourierBold;
    W(text, allowed);
    text += " = ";
    text += RtfCourierBold;
    DeflectionVerdict(text, u);
}

void MissingGroup(CString& text)
{
    text += RtfTab;
    text += RtfRed;
    text += "Überlagerungsgruppe für Nachweis nicht definiert!";
    text += RtfBlack;
}

// "w_fin,char = w_char + k_def · w_quasi-ständig = … mm".
void FinalCharacteristic(CString& text, double wFin)
{
    // Only the formula and the value are written; w_fin is in metres and multiplied by 1000, so
    // 0.012 reads 12.00 mm.
    W(text, "fin,char");
    text += " = w";
    RtfAppendSub(text, "char");
    text += " + k";
    RtfAppendSub(text, "def");
    text += kBullet;
    text += " w";
    RtfAppendSub(text, "quasi-ständig");
    Num(text, " = %.2f mm", wFin * 1000.0);
}
} // namespace

bool ec5protocol::SlsVerdict(const SEC5SlsRecord& sls, bool& fulfilled)
{
    // Only checks that were made count. One that was made and exceeded returns true with fulfilled
    // false, whatever the other check says. Both made and neither exceeded returns true with
    // fulfilled true. One missing and the other held returns false.
    const bool exceeded = (sls.instChecked && UtilisationExceeded(sls.instUtilisation)) ||
                          (sls.netFinChecked && UtilisationExceeded(sls.netFinUtilisation));
    fulfilled = !exceeded && sls.instChecked && sls.netFinChecked;
    return exceeded || fulfilled;
}

void CEC5Protocol::WriteSLSData(CString& text, const IQEC5MProp* input, IQMember* member)
{
    // k_def is looked up for the member's service class. Both group lines print whatever
    // RtfAppendGroupName gives for the index, -1 included.
    RtfAppendServiceabilityReference(text, member->GetLength(), input->GetRefLengthRatio());
    text += RtfPar;
    text += RtfCourier;
    RtfAppendValueRow(text, nullptr, "Beiwert Kriechverformung", Symbol("k", "def"), "= ", "%7.2f",
                      input->GetKdef(ServiceClass(member)), CString());
    IQSystem* system = member->GetSystem();
    auto group = [&](const char* label, int index)
    {
        text += RtfPar;
        text += RtfCourier;
        RtfAppendRowLabel(text, nullptr, label);
        text += RtfTab;
        text += "=    ";
        RtfAppendGroupName(text, system, index);
    };
    group("Gruppe für charak. Komb.", CharacteristicGroup(member));
    group("Gruppe für quasi-ständige Komb.", QuasiPermanentGroup(member));
    text += RtfPar;
}

void CEC5Protocol::WriteDesignDeflections(CString& text, const char* index, const IQEC5MProp* input,
                                          IQMember* member, double w, double limit)
{
    // Allowed and present rows share the index, with ",zul" and ",vorh" added, e.g. w_inst,zul and
    // w_inst,vorh. Both values are in metres and shown in mm.
    const double referenceLength = ReferenceLength(member, input);
    const CString allowed = CString(index) + ",zul";
    const CString present = CString(index) + ",vorh";
    text += RtfTab;
    text += RtfCourier;
    W(text, allowed.GetString());
    text += " = ";
    text += RtfCourier;
    RtfAppendDeflectionRatio(text, referenceLength, limit, " = ");
    Num(text, "%.2f", limit * 1000.0);
    text += RtfCourier;
    text += " mm ";
    text += RtfTab;
    text += RtfCourier;
    W(text, present.GetString());
    text += " = ";
    if (std::fabs(w) > kTol)
        text += RtfCourier;
    RtfAppendDeflectionRatio(text, referenceLength, w, " = ");
    Num(text, "%.2f", w * 1000.0);
    text += RtfCourier;
    text += " mm ";
    text += RtfPar;
}

void CEC5Protocol::WriteSLSCheck(CString& text, const IQEC5MR1* result, const IQEC5MProp* input, IQMember* member)
{
    WriteSLSData(text, input, member);
    const SEC5SlsRecord& sls = result->GetSlsRecord();
    // A check is shown when the design could make it: its group chosen and
    // its results valid.
    const bool characteristic = sls.instChecked;
    const bool quasiPermanent = sls.netFinChecked;
    const double kdef = sls.kdef;

    text += RtfCourier;
    RtfAppendParagraph(text, {284});
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Gebrauchstauglichkeitsnachweis (SLS) Anfangsverformung";
    text += RtfPar;
    // The characteristic group drives the instantaneous section and the quasi-permanent group the
    // final one; each section shows its deflections or the red missing-group note.
    if (characteristic)
    {
        RtfAppendDeflectionsHeading(text);
        WriteDesignDeflections(text, "inst", input, member, sls.wInst, sls.wInstLimit);
        SlsCheckHead(text, "inst");
        W(text, "Q,inst,vorh");
        SlsRatio(text, "Q,inst,zul", sls.instUtilisation);
    }
    else
        MissingGroup(text);

    text += RtfPar;
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Gebrauchstauglichkeitsnachweis (SLS) Endverformung";
    text += RtfPar;
    if (quasiPermanent)
    {
        RtfAppendDeflectionsHeading(text);
        text += RtfTab;
        text += RtfCourier;
        W(text, "c");
        Num(text, " = %.2f mm", sls.camber * 1000.0);
        text += RtfPar;
        text += RtfTab;
        text += RtfCourier;
        W(text, "fin,vorh");
        text += " = (1 + k";
        RtfAppendSub(text, "def");
        text += ")";
        text += kBullet;
        text += " w";
        RtfAppendSub(text, "quasi-ständig");
        Num(text, " = (1 + %.2f)", kdef);
        text += kBullet;
        // The quasi-permanent deflection is recovered by dividing the final value by 1 + k_def. A
        // final 0.015 with k_def 0.6 prints (1 + 0.60) · 9.375 with two decimals, then = 15.00 mm.
        Num(text, " %.2f", sls.wNetFin / (1.0 + kdef) * 1000.0);
        Num(text, " = %.2f mm", sls.wNetFin * 1000.0);
        text += RtfPar;
        WriteDesignDeflections(text, "fin", input, member, sls.wNetFin, sls.wNetFinLimit);
        SlsCheckHead(text, "fin");
        text += "(";
        W(text, "fin,vorh");
        text += "-";
        W(text, "c");
        text += ")";
        SlsRatio(text, "fin,zul", sls.netFinUtilisation);
    }
    else
        MissingGroup(text);

    text += RtfPar;
    text += RtfPar;
    // A check that was not made neither holds nor fails: its section says
    // so. Serviceability is fulfilled only when every check was made and
    // held; a check made that failed says so whatever the other; else no
    // verdict.
    bool fulfilled = false;
    // Without a verdict the method stops here, so neither the summary line nor the informative
    // final deflection is written.
    if (!SlsVerdict(sls, fulfilled))
        return;
    // The colour shows whether the check failed, and black is restored after the summary line.
    text += RtfExceededColour(!fulfilled);
    text += RtfArialSmallBold;
    text += RtfTab;
    text += fulfilled ? "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "
                      : "Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! ";
    text += RtfPar;
    text += RtfBlack;
    // The informative w_fin,char line follows the verdict only when that value was checked; it
    // plays no part in the verdict.
    if (sls.finChecked)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfCourier;
        text += RtfItalic;
        text += "informativ: ";
        text += RtfItalicOff;
        FinalCharacteristic(text, sls.wFin);
        text += RtfPar;
    }
}

// --- short table ------------------------------------------------------------------------------------

void CEC5Protocol::WriteSLSTableHead(CString& text)
{
    // WriteSLSTableRow uses the same four stops, so heads and cells line up.
    RtfAppendParagraph(text, {284, 1276, 4600, 7796});
    text += RtfCourier;
    text += RtfBold;
    for (const char* head : {"NW", "zul. w", "vorh. w", "Ausnutzung"})
    {
        text += RtfTab;
        text += head;
    }
    text += RtfTab;
    text += RtfBoldOff;
}

void CEC5Protocol::WriteSLSTableRow(CString& text, const char* index, double limit, double w, IQMember* member,
                                    const IQEC5MProp* input)
{
    const double referenceLength = ReferenceLength(member, input);
    // Each row opens its own paragraph and sets the same stops again as the head.
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1276, 4600, 7796});
    text += RtfFontCourier;
    text += RtfTab;
    text += RtfCourierBold;
    text += "SLS";
    RtfAppendSub(text, index);
    text += RtfCourier;
    text += RtfTab;
    RtfAppendDeflectionRatio(text, referenceLength, limit, " = ");
    Num(text, "%4.2f [mm]", limit * 1000.0);
    text += RtfTab;
    text += RtfCourier;
    // Without a deflection the ratio's place stays blank.
    if (std::fabs(w) > kTol)
        RtfAppendDeflectionRatio(text, referenceLength, w, " = ");
    else
        text += "        ";
    // The value in mm is printed even when it is zero, as 0.00.
    Num(text, "%4.2f [mm]", w * 1000.0);
}

void CEC5Protocol::WriteShortSLSCheck(CString& text, const IQEC5MR1* result, IQMember* member,
                                      const IQEC5MProp* input)
{
    const SEC5SlsRecord& sls = result->GetSlsRecord();
    const bool characteristic = sls.instChecked;
    const bool quasiPermanent = sls.netFinChecked;
    // The utilisation cell: kept up to 1.0 inclusive (green), exceeded above.
    auto cell = [&](double u)
    {
        text += RtfVerdictColour(u);
        text += RtfTab;
        text += RtfBold;
        Num(text, "%5.4f", u);
        text += RtfBlack;
        text += RtfBoldOff;
    };
    // A missing note takes the place of a row and names the check by its index; the final one
    // reads fin,charak. rather than the row's net,fin.
    auto missing = [&](const char* index)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfRed;
        text += "Überlagerungsgruppe für SLS";
        RtfAppendSub(text, index);
        text += " Nachweis nicht definiert";
        text += RtfBlack;
    };
    text += RtfPar;
    WriteSLSTableHead(text);
    if (characteristic)
    {
        WriteSLSTableRow(text, "inst", sls.wInstLimit, sls.wInst, member, input);
        cell(sls.instUtilisation);
    }
    else
        missing("inst");
    if (quasiPermanent)
    {
        WriteSLSTableRow(text, "net,fin", sls.wNetFinLimit, sls.wNetFin, member, input);
        cell(sls.netFinUtilisation);
    }
    else
        missing("fin,charak.");
    // Unlike the long protocol, the informative line here depends only on finChecked, with no
    // verdict needed.
    if (sls.finChecked)
    {
        text += RtfPar;
        text += RtfPar;
        text += RtfTab;
        text += RtfItalic;
        text += "informativ: ";
        text += RtfItalicOff;
        text += RtfCourier;
        FinalCharacteristic(text, sls.wFin);
        text += RtfPar;
    }
}

// The data blocks of the Eurocode 3 protocol: material and section, design
// forces, serviceability data, the short result table and the
// classification of the section.

#include "design/ec3/EC3ProtocolParts.h"
#include "design/ec3/EC3Utility.h"

#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "model/Material.h"

#include <cfloat>
#include <cmath>

using namespace ec3protocol;

namespace
{
// A value the classification did not record (alpha, psi, k_sigma).
bool Recorded(double extra)
{
    // Any value below DBL_MAX counts as recorded, so DBL_MAX itself, infinity and NaN all read as
    // not recorded; the classification branches test this before they print alpha, psi or k_sigma.
    return extra < DBL_MAX;
}

double PartUtilisation(double ratio, double limit)
{
    // Divides the ratio by its limit, and returns 0 instead of dividing when the limit is zero,
    // negative or not above kTol. For example, ratio 30 and limit 40 give 0.75.
    return limit > kTol ? ratio / limit : 0.0;
}

// Solid sections need no classification: the design takes them as class 3
// (elastic) without a slenderness.
bool NeedsNoClassification(int kind)
{
    // Only these two kinds skip classification; both classification writers test this together
    // with a class below 1.
    return kind == kKindSolidRound || kind == kKindSolidRect;
}

// A multiple of epsilon as the limit tables give it ("72", "11.5", "41.5").
void AppendFactor(CString& text, double factor)
{
    // Rounds to two decimals before printing with %g, so the output has no trailing zeros. 72
    // prints as "72", and 11.4999 prints as "11.5".
    RtfAppendNumber(text, "%g", std::round(factor * 100.0) / 100.0);
}

// The section's values used by more than one block.
struct SSectionValues
{
    // The writers multiply these by 1e4, 1e6 and 1e8 before printing with the units of power 2, 3
    // and 4. The y moduli come as a pair (wy1, wy2), as do the z moduli (wz1, wz2), and the
    // writers print one or two values depending on whether the pair differs.
    double a = 0.0, iy = 0.0, iz = 0.0, wy1 = 0.0, wy2 = 0.0, wz1 = 0.0, wz2 = 0.0, wply = 0.0, wplz = 0.0;
    // Used as radii of gyration about the principal axes of angles: the writers print A times the
    // square of each as the moment of inertia.
    double iEta = 0.0, iZeta = 0.0;
    // Stays -1 when the member or its start section is missing. All values then stay zero and the
    // blocks print zeros.
    int kind = -1;
    explicit SSectionValues(IQMember* member)
    {
        // Only the section at the member start is read, and a null member is tolerated here.
        const IQCrossSection* cs = member ? member->GetStartCrossSection() : nullptr;
        if (!cs)
            return;
        a = cs->GetA();
        iy = cs->GetIy();
        iz = cs->GetIz();
        wy1 = cs->GetWy1();
        wy2 = cs->GetWy2();
        wz1 = cs->GetWz1();
        wz2 = cs->GetWz2();
        wply = cs->GetWplY();
        wplz = cs->GetWplZ();
        iEta = cs->GetIEta();
        iZeta = cs->GetIZeta();
        kind = cs->GetKind();
    }
};

} // namespace

// --- material and section ----------------------------------------------------------------

void CEC3Utility::WriteMaterialData(CString& text, IQMember* member, const IQEC3MR1* result,
                                    const IQEC3MProp* /*input*/)
{
    // The member and the result are dereferenced without a check and must not be null. The
    // material may be null: the name and quality are then skipped, but the colon and tab are still
    // written.
    const CMaterial* m = member->GetMaterial();
    text += RtfPar;
    RtfAppendParagraph(text, {284, 5100, 6800});
    text += RtfArialSmallBold;
    RtfAppendParagraph(text, {284, 3400, 4000, 5100, 5600});
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Materialdaten";
    text += RtfPar;

    text += RtfTab;
    text += RtfCourier;
    if (m)
        RtfAppendText(text, m->GetName());
    text += ":";
    text += RtfTab;
    if (m)
        RtfAppendText(text, m->GetQuality());
    text += RtfPar;

    // Writes the Symbol-font "g", the subscript index, then the value. The space flag in "% .2f"
    // keeps a column for the sign, so the three factors line up.
    auto gamma = [&](const char* index, double value)
    {
        text += RtfSymbol;
        text += "g";
        text += RtfCourier;
        RtfAppendSub(text, index);
        text += RtfTab;
        text += "= ";
        text += RtfTab;
        Num(text, "% .2f ", value);
    };
    text += RtfTab;
    text += "Teilsicherheitsbeiwert:";
    text += RtfTab;
    gamma("M0", result->GetGammaM0());
    text += RtfPar;
    // The second and third factors start with two tabs so they sit under the first one, which
    // follows the label.
    text += RtfTab;
    text += RtfTab;
    gamma("M1", result->GetGammaM1());
    text += RtfPar;
    text += RtfTab;
    text += RtfTab;
    gamma("M2", result->GetGammaM2());
    text += RtfPar;

    // The strengths the design used: for thick elements they lie below the
    // material's.
    auto strength = [&](const char* label, const char* index, double kNPerM2)
    {
        text += RtfTab;
        text += RtfCourier;
        text += label;
        text += RtfTab;
        text += "f";
        text += RtfCourier;
        RtfAppendSub(text, index);
        text += RtfTab;
        text += "= ";
        text += RtfTab;
        // The result gives strengths in kN/m², and dividing by 10000 turns them into the per-cm²
        // value printed before the stress unit. For example, 235000 prints as 23.5.
        Num(text, "%.1f ", kNPerM2 / 10000.0);
        AppendStressUnit(text);
        text += RtfPar;
    };
    strength("Streckgrenze:", "y,k", result->GetFy());
    strength("Zugfestigkeit:", "u,k", result->GetFu());

    text += RtfTab;
    text += RtfCourier;
    text += "Streckgrenzenbeiwert:";
    text += RtfTab;
    text += RtfSymbol;
    text += "e";
    text += RtfCourier;
    text += RtfTab;
    text += "= ";
    text += RtfTab;
    // Unlike the strength lines, the epsilon line ends without a paragraph break.
    Num(text, "%.2f ", result->GetEpsilon());
}

void CEC3Utility::WriteSectionData(CString& text, IQMember* member)
{
    // A null member yields all-zero values and kind -1, which falls into the non-angle branch.
    const SSectionValues c(member);
    text += RtfPar;
    text += RtfArialSmallBold;
    text += "Querschnittsdaten";
    text += RtfPar;

    // The unit strings are built once and reused for every row.
    CString cm2, cm3, cm4;
    AppendSectionUnit(cm2, 2);
    AppendSectionUnit(cm3, 3);
    AppendSectionUnit(cm4, 4);
    auto row = [&](const char* label, const CString& symbol, double value, const CString& unit)
    {
        RtfAppendValueRow(text, RtfCourier, label, symbol, "= ", "%11.2f ", value, unit);
        text += RtfPar;
    };
    auto symbol = [](const char* letter, const char* index, bool greek = false)
    {
        CString s(letter);
        // A Greek index is set in Symbol font inside a subscript and closed with RtfNoSuperSub. A
        // Latin index goes through RtfAppendSub.
        if (greek)
        {
            s += RtfSub;
            Sym(s, index);
            s += RtfNoSuperSub;
        }
        else
            RtfAppendSub(s, index);
        return s;
    };
    row("Fläche:", CString("A") + RtfCourier, c.a * 1e4, cm2);
    // Angles print moments about their principal axes as A·i². For example, A = 0.002 and i = 0.03
    // give 0.002·0.0009·1e8 = 180 cm⁴. No section moduli are printed for angles.
    if (c.kind == kKindAngle)
    {
        row("Trägheitsmomente:", symbol("I", "h", true), c.a * c.iEta * c.iEta * 1e8, cm4);
        row("", symbol("I", "z", true), c.a * c.iZeta * c.iZeta * 1e8, cm4);
    }
    else
    {
        row("Trägheitsmomente:", symbol("I", "y"), c.iy * 1e8, cm4);
        row("", symbol("I", "z"), c.iz * 1e8, cm4);
        const char* label = "Widerstandsmomente:";
        // When the two y moduli agree within 1e-10, a single W_y is printed. Otherwise wy2 is
        // printed as the "o" value and wy1 as the "u" value.
        if (std::fabs(c.wy2 - c.wy1) < 1e-10)
            row(label, symbol("W", "y"), std::min(c.wy1, c.wy2) * 1e6, cm3);
        else
        {
            row(label, symbol("W", "y,o"), c.wy2 * 1e6, cm3);
            row("", symbol("W", "y,u"), c.wy1 * 1e6, cm3);
        }
        // The same rule applies to z: equal moduli print one W_z, otherwise wz1 is shown as "li"
        // and wz2 as "re".
        if (std::fabs(c.wz1 - c.wz2) < 1e-10)
            row("", symbol("W", "z"), std::min(c.wz1, c.wz2) * 1e6, cm3);
        else
        {
            row("", symbol("W", "z,li"), c.wz1 * 1e6, cm3);
            row("", symbol("W", "z,re"), c.wz2 * 1e6, cm3);
        }
        // The plastic moduli are printed for every non-angle section, including those whose
        // elastic moduli were merged.
        row("", symbol("W", "y,pl"), c.wply * 1e6, cm3);
        row("", symbol("W", "z,pl"), c.wplz * 1e6, cm3);
    }
    text += RtfPar;
    text += RtfPar;
}

void CEC3Utility::WriteShortMaterialData(CString& text, const IQEC3MR1* result, IQMember* member,
                                         const IQEC3MProp* input)
{
    RtfAppendSteelShortMaterialData(text, member->GetMaterial(), input->GetGammaM(), result->GetFy(),
                                    result->GetFyd(), result->GetTauRd(), false);
    WriteShortSectionData(text, member);
}

void CEC3Utility::WriteShortSectionData(CString& text, IQMember* member)
{
    const SSectionValues c(member);
    CString cm2, cm3, cm4;
    AppendSectionUnit(cm2, 2);
    AppendSectionUnit(cm3, 3);
    AppendSectionUnit(cm4, 4);
    // The header row of symbols uses these tab stops; the value row below sets its own.
    RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6804});
    text += RtfArialSmallBold;
    text += "Querschnittsdaten";
    text += RtfPar;

    // A Greek index switches to the Symbol font and back to Courier, then adds two spaces of
    // padding before the closing subscript.
    auto cell = [&](const char* letter, const char* index, bool greek, const CString& unit)
    {
        text += RtfTab;
        text += RtfCourierBold;
        text += letter;
        if (index)
        {
            text += RtfSub;
            if (greek)
            {
                text += RtfFontSymbol;
                text += index;
                text += RtfFontCourier;
                text += "  ";
            }
            else
                text += index;
            text += RtfNoSuperSub;
        }
        text += "[" + unit + "]";
    };
    // A differing pair only changes the header label to "min"; the value row prints the smaller
    // modulus either way.
    const bool wyDiffer = std::fabs(c.wy2 - c.wy1) > 1e-10;
    const bool wzDiffer = std::fabs(c.wz1 - c.wz2) > 1e-10;
    cell("A", nullptr, false, cm2);
    if (c.kind == kKindAngle)
    {
        cell("I", "h", true, cm4);
        cell("I", "z", true, cm4);
    }
    else
    {
        cell("I", "y ", false, cm4);
        cell("I", "z ", false, cm4);
        // When a pair differs, the header paragraph is set again with one tab stop moved (5103 to
        // 4800, or 6804 to 6500) to give room for the longer "min" label.
        if (wyDiffer)
            RtfAppendParagraph(text, {284, 1842, 3402, 4800, 6804});
        if (wzDiffer)
            RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6500});
        cell("W", wyDiffer ? "y,min " : "y ", false, cm3);
        cell("W", wzDiffer ? "z,min " : "z ", false, cm3);
    }
    text += RtfPar;

    // The value row has its own tab stops, which differ from the header's. Changing one set
    // without the other shifts values out from under their symbols.
    RtfAppendParagraph(text, {284, 1275, 2835, 4536, 6237});
    auto value = [&](const char* pattern, double v)
    {
        text += RtfCourier;
        text += RtfTab;
        Num(text, pattern, v);
    };
    value("%5.2f", c.a * 1e4);
    if (c.kind == kKindAngle)
    {
        value("%11.2f", c.a * c.iEta * c.iEta * 1e8);
        value("%11.2f", c.a * c.iZeta * c.iZeta * 1e8);
    }
    else
    {
        value("%11.2f", c.iy * 1e8);
        value("%11.2f", c.iz * 1e8);
        // Only the smaller of the two moduli appears, which gives the larger edge stress.
        value("%11.2f", std::min(c.wy1, c.wy2) * 1e6);
        value("%11.2f", std::min(c.wz1, c.wz2) * 1e6);
    }
    text += RtfPar;
}

// --- design forces ---------------------------------------------------------------------

void CEC3Utility::WriteDesignForces(CString& text, double my, double mz, double q, double n, bool onlyN)
{
    // Passes the forces straight on. With onlyN set, the shared writer is told the member carries
    // axial force only.
    RtfAppendDesignForces(text, my, mz, q, n, onlyN);
}

// --- serviceability data ------------------------------------------------------------------

void CEC3Utility::WriteSlsData(CString& text, const IQEC3MProp* input, IQMember* member)
{
    // The reference line is built from the member length and the input's reference length ratio.
    RtfAppendServiceabilityReference(text, member->GetLength(), input->GetRefLengthRatio());
    text += RtfPar;

    // The system may be null; each group index is then -1 and is handed on as that to
    // RtfAppendGroupName.
    IQSystem* system = member->GetSystem();
    struct Line
    {
        const char* label;
        int index;
        int tabs;
    };
    // The longest label gets one tab instead of two, so all three "=" signs line up in the same
    // column.
    const Line lines[] = {
        {"Gruppe für charak. Komb.:", system ? system->GetSLSCharacteristicSPG() : -1, 2},
        {"Gruppe für häufige Komb.:", system ? system->GetSLSFrequentSPG() : -1, 2},
        {"Gruppe für quasi-ständige Komb.:", system ? system->GetSLSQuasiPermanentSPG() : -1, 1},
    };
    for (const Line& l : lines)
    {
        text += RtfCourier;
        text += RtfTab;
        text += l.label;
        for (int t = 0; t < l.tabs; ++t)
            text += RtfTab;
        text += "=    ";
        RtfAppendGroupName(text, system, l.index);
        text += RtfPar;
    }
}

void CEC3Utility::AppendDeflectionRatio(CString& text, double referenceLength, double deflection,
                                        const char* equals)
{
    RtfAppendDeflectionRatio(text, referenceLength, deflection, equals);
}

void CEC3Utility::WriteShortSlsHeader(CString& text)
{
    // The header ends with a tab and bold off but no paragraph break. The RtfPar at the start of
    // WriteShortSlsLine closes the header line.
    RtfAppendParagraph(text, {284, 1276, 4600, 7796});
    text += RtfCourier;
    text += RtfBold;
    text += RtfTab;
    text += "NW";
    text += RtfTab;
    text += "zul. w";
    text += RtfTab;
    text += "vorh. w - w ";
    RtfAppendSub(text, "Überhöhung");
    text += RtfTab;
    text += "Ausnutzung";
    text += RtfTab;
    text += RtfBoldOff;
}

void CEC3Utility::WriteShortSlsLine(CString& text, const CString& index, double allowed, double net,
                                    IQMember* member, const IQEC3MProp* input)
{
    // The reference length is the member length times the input ratio. For example, 6 m with ratio
    // 1.0 gives 6 m, which both deflection ratios in this line are based on.
    const double referenceLength = member->GetLength() * input->GetRefLengthRatio();
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1276, 4600, 7796});
    text += RtfFontCourier;
    text += RtfTab;
    text += RtfCourierBold;
    text += "SLS";
    // The index goes in a subscript after "SLS". The empty CString passed by
    // WriteShortServiceabilityCheck leaves "SLS" with an empty subscript.
    text += RtfSub;
    RtfAppendText(text, index);
    text += RtfNoSuperSub;
    text += RtfCourier;
    text += RtfTab;
    // The allowed deflection and the net deflection are each written first as a ratio to the
    // reference length, then as the value in metres with four decimals.
    AppendDeflectionRatio(text, referenceLength, allowed, " [m] = ");
    Num(text, "%2.4f", allowed);
    text += RtfTab;
    text += RtfCourier;
    AppendDeflectionRatio(text, referenceLength, net, " [m] = ");
    Num(text, "%2.4f", net);
}

void CEC3Utility::WriteShortServiceabilityCheck(CString& text, const IQEC3MR1* result, IQMember* member,
                                                const IQEC3MProp* input)
{
    text += RtfPar;
    WriteShortSlsHeader(text);
    // Without an SLS check, a red note replaces the data line and the method returns early, so no
    // utilisation is printed.
    if (!result->IsSlsChecked())
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfRed;
        text += "Überlagerungsgruppe für SLS Nachweis nicht definiert";
        text += RtfBlack;
        return;
    }
    WriteShortSlsLine(text, CString(), result->GetSlsLimit(), result->GetSlsDeflection(), member, input);
    const double u = result->GetSlsUtilisation();
    // The colour follows the utilisation value and is reset to black, with bold off, afterwards.
    text += RtfVerdictColour(u);
    text += RtfTab;
    text += RtfBold;
    Num(text, "%5.4f", u);
    text += RtfBlack;
    text += RtfBoldOff;
}

// --- short result table --------------------------------------------------------------------

void CEC3Utility::WriteShortTableHeader(CString& text)
{
    // Eight column heads, each preceded by a tab. WriteShortRow writes its cells in the same order
    // and must stay in step with this list.
    RtfAppendParagraph(text, {284, 1276, 2409, 3327, 4745, 6162, 7296, 8430});
    text += RtfCourier;
    text += RtfBold;
    for (const char* head : {"NW", "Ort[m]", "QKl", "My[kNm]", "Mz[kNm]", "Q[kN]", "N[kN]", "Ausnutzung"})
    {
        text += RtfTab;
        text += head;
    }
    text += RtfTab;
    text += RtfBoldOff;
    text += RtfPar;
}

void CEC3Utility::WriteShortRow(CString& text, const CString& label, const CString& place, int sectionClass,
                                double my, double mz, double q, double n, bool onlyN, double utilisation)
{
    text += RtfCourier;
    text += RtfBold;
    text += RtfTab;
    text += label;
    text += RtfCourier;
    text += RtfTab;
    text += place;
    text += RtfTab;
    // The section class is printed as an integer in its own column.
    RtfAppendInt(text, "%i", sectionClass);
    for (double v : {my, mz, q})
    {
        text += RtfTab;
        // For axial-only rows the My, Mz and Q columns show "-", while N is always printed.
        if (onlyN)
            text += "-";
        else
            Num(text, "%.2f", v);
    }
    text += RtfTab;
    Num(text, "%.2f", n);
    text += RtfTab;
    // The colour is chosen from the utilisation before the value is written, and the text is reset
    // to black after it.
    AppendUtilisationColour(text, utilisation);
    text += RtfCourierBold;
    Num(text, "%.2f", utilisation);
    text += RtfCourier;
    text += RtfBlack;
    text += RtfPar;
}

bool CEC3Utility::WriteShortResultTable(CString& text, const IQEC3MR1* result, IQMember* member)
{
    // Returns whether a table header was written, so WriteShortStabilityRows can avoid writing a
    // second header.
    const int kind = KindOf(member);
    const bool angle = kind == kKindAngle;
    bool header = false;
    // The header is written lazily, at most once, just before the first row that is actually
    // printed. If no row is printed, no header appears.
    auto needHeader = [&]()
    {
        if (!header)
            WriteShortTableHeader(text);
        header = true;
    };
    // For angles, the axial-only note comes first, and the compression row is then written with
    // onlyN set.
    if (angle)
        AxialOnlyNote(text);
    // Skipped samples are listed first, in red bold, with "!" as the check label and the fixed
    // text "4" in the class column. The sample forces follow, and the row ends with a note that
    // the sample was not taken into account.
    if (HasSkippedSamples(result))
    {
        needHeader();
        text += RtfArialSmallBold;
        text += RtfRed;
        text += RtfBold;
        ForEachSkippedSample(result,
                             [&](double x, double my, double mz, double v, double n)
                             {
                                 text += RtfTab;
                                 text += "!";
                                 text += RtfTab;
                                 text += FormatPositionLabel(x, member);
                                 text += RtfTab;
                                 text += "4";
                                 for (double value : {my, mz, v, n})
                                 {
                                     text += RtfTab;
                                     Num(text, "%.2f", value);
                                 }
                                 text += RtfTab;
                                 text += "wurde nicht berücksichtigt!";
                                 text += RtfPar;
                             });
        text += RtfBlack;
        text += RtfBoldOff;
    }

    auto row = [&](const char* letter, const char* index, const SEC3ForceRecord& r, bool classCell, double my,
                   double mz, double q, double n, bool onlyN, double u)
    {
        // A record whose position fails Made() produces no row and does not trigger the header.
        if (!Made(r.GetX()))
            return;
        needHeader();
        CString label(letter);
        if (index)
            RtfAppendSub(label, index);
        // The shear row has no class: shear resistance is the same in every
        // class.
        if (!classCell)
        {
            text += RtfCourier;
            text += RtfBold;
            text += RtfTab;
            text += label;
            text += RtfCourier;
            text += RtfTab;
            text += FormatPositionLabel(r.GetX(), member);
            text += RtfTab;
            text += "-";
            for (double v : {my, mz, q, n})
            {
                text += RtfTab;
                Num(text, "%.2f", v);
            }
            text += RtfTab;
            AppendUtilisationColour(text, u);
            text += RtfCourierBold;
            Num(text, "%.2f", u);
            text += RtfCourier;
            text += RtfBlack;
            text += RtfPar;
            return;
        }
        // Every row with a class goes through WriteShortRow, so it uses the same cell layout as
        // the stability rows.
        WriteShortRow(text, label, FormatPositionLabel(r.GetX(), member), r.GetClass(), my, mz, q, n, onlyN,
                      u);
    };
    // Rows appear in this order: compression, shear, tension, net tension, My, My+Q and N+My+Mz.
    // The governing force of each check comes from the result, and the other components come from
    // that check's record.
    const SEC3ForceRecord& nc = result->GetNcRecord();
    row("N", "Druck", nc, true, nc.GetMy(), nc.GetMz(), nc.GetVz(), result->GetNcEd(), angle,
        result->GetNcUtilisation());
    const SEC3ForceRecord& v = result->GetVRecord();
    row("Q", nullptr, v, false, v.GetMy(), v.GetMz(), result->GetVEd(), v.GetN(), false,
        result->GetVUtilisation());
    const SEC3ForceRecord& t = result->GetTensionRecord();
    row("N", "Zug", t, true, t.GetMy(), t.GetMz(), t.GetVz(), result->GetNtEd(), false,
        result->GetTensionUtilisation());
    // The tension record is used twice: the gross and net rows share position, class and forces
    // and differ only in utilisation.
    row("N", "Zug netto", t, true, t.GetMy(), t.GetMz(), t.GetVz(), result->GetNtEd(), false,
        result->GetNetTensionUtilisation());
    const SEC3ForceRecord& m = result->GetMRecord();
    row("My", nullptr, m, true, result->GetMEd(), m.GetMz(), m.GetVz(), m.GetN(), false,
        result->GetMUtilisation());
    const SEC3ForceRecord& mv = result->GetMVRecord();
    row("My+Q", nullptr, mv, true, result->GetMVMEd(), mv.GetMz(), result->GetMVVEd(), mv.GetN(), false,
        result->GetMVUtilisation());
    const SEC3ForceRecord& nm = result->GetNmRecord();
    // The combined check takes all four forces from the result rather than from its record.
    row("N+My+Mz", nullptr, nm, true, result->GetNmMyEd(), result->GetNmMzEd(), result->GetNmVEd(),
        result->GetNmNEd(), false, result->GetNmUtilisation());
    return header;
}

void CEC3Utility::WriteShortStabilityRows(CString& text, const IQEC3MR1* result, IQMember* member,
                                          bool header)
{
    // The header flag is a by-value copy, so setting it here has no effect on the caller.
    const bool angle = KindOf(member) == kKindAngle;
    const SEC3ForceRecord& b = result->GetBucklingRecord();
    if (Made(b.GetX()))
    {
        if (!header)
            WriteShortTableHeader(text);
        header = true;
        // Angles use "BK " followed by the Symbol-font principal-axis letter (eta or zeta); other
        // sections use "BKY" and "BKZ". The place column stays empty for these rows.
        CString y(angle ? "BK " : "BKY");
        CString z(angle ? "BK " : "BKZ");
        if (angle)
        {
            y += RtfFontSymbol;
            y += "h";
            z += RtfFontSymbol;
            z += "z";
        }
        // Both buckling rows share the same forces and class; only the utilisation differs between
        // them.
        const double my = result->GetBucklingMyEd(), mz = result->GetBucklingMzEd(),
                     q = result->GetBucklingVEd();
        const double n = result->GetBucklingNEd();
        WriteShortRow(text, y, CString(), b.GetClass(), my, mz, q, n, angle,
                      result->GetBucklingYUtilisation());
        WriteShortRow(text, z, CString(), b.GetClass(), my, mz, q, n, angle,
                      result->GetBucklingZUtilisation());
    }
    const SEC3ForceRecord& lt = result->GetLTRecord();
    if (Made(lt.GetX()))
    {
        // The lateral-torsional row is the last row written, so the flag is not updated after its
        // header check.
        if (!header)
            WriteShortTableHeader(text);
        WriteShortRow(text, CString("BDK"), CString(), lt.GetClass(), result->GetLTMyEd(),
                      result->GetLTMzEd(), result->GetLTVEd(), result->GetLTNEd(), angle,
                      result->GetLTUtilisation());
    }
}

// --- classification ---------------------------------------------------------------------------

void CEC3Utility::WriteClassification(CString& text, const IQEC3MR1* result, IQMember* member)
{
    const SEC3ForceRecord& r = result->GetClassRecord();
    const int kind = KindOf(member);
    const double eps = result->GetEpsilon();
    RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6804});
    // With no class recorded (below 1) or a solid section, one note and two paragraph breaks
    // replace the whole block.
    if (r.GetClass() < 1 || NeedsNoClassification(kind))
    {
        text += RtfTab;
        text += RtfCourier;
        text += "für diesen Querschnitt ist keine Querschnittsklassifizierung erforderlich";
        text += RtfPar;
        text += RtfPar;
        return;
    }
    text += RtfArialBold;
    text += "Klassifizierung des Querschnitts nach Abschnitt 5.5";
    text += RtfPar;

    auto limitHead = [&](const char* ratio)
    {
        text += ratio;
        RtfAppendSub(text, "grenz");
        text += " = ";
    };
    // Writes a factor times epsilon, for example "72•ε", with the factor rounded by AppendFactor.
    auto eFactor = [&](double factor)
    {
        AppendFactor(text, factor);
        text += RtfBullet;
        Sym(text, "e");
    };
    // " = ratio/limit = ".
    auto ratioPair = [&](double ratio, double limit)
    {
        text += " = ";
        Num(text, "%.2f", ratio);
        text += "/";
        Num(text, "%.2f", limit);
        text += " = ";
    };
    // The paragraph break is written before the angle test, so an angle with a recorded part A
    // still gets an empty line but no part A text.
    if (r.GetClassA() > 0)
    {
        text += RtfPar;
        if (kind != kKindAngle)
        {
            const int cls = r.GetClassA();
            const double limit = r.GetDenA();
            const double alpha = r.GetExtraA1();
            const double psi = r.GetExtraA2();
            text += RtfCourierBold;
            text += "Nachweis beidseitig gestützte Teile ";
            text += RtfCourier;
            text += FormatPlace(r.GetXA(), member);
            text += RtfPar;
            WriteDesignForces(text, r.GetMyA(), r.GetMzA(), r.GetVzA(), r.GetNA(), false);
            text += RtfPar;
            text += RtfTab;
            text += RtfItalic;
            RtfAppendInt(text, "Querschnittsklasse %i: ", cls);
            text += RtfItalicOff;
            // The printed limit is the record's value, not computed here. For example, α = 0.6 in
            // class 1 shows 396ε/(13α−1) = 396ε/6.8, which is 58.24 for ε = 1. α = 0.4 in class 2
            // shows 41.5ε/α = 103.75ε.
            if (Recorded(alpha) && cls <= 2)
            {
                // The limit of the class found: 36 / 41.5 eps/alpha, or
                // 396 / 456 eps/(13 alpha - 1) for alpha above 0.5.
                Sym(text, "a");
                Num(text, " = %.2f, ", alpha);
                limitHead("d/t");
                if (alpha > 0.5)
                {
                    AppendFactor(text, cls == 1 ? 396.0 : 456.0);
                    text += RtfBullet;
                    Sym(text, "e");
                    text += "/(13";
                    text += RtfBullet;
                    Sym(text, "a");
                    text += "-1)";
                }
                else
                {
                    eFactor(cls == 1 ? 36.0 : 41.5);
                    text += "/";
                    Sym(text, "a");
                }
                Num(text, " = %.2f", limit);
            }
            else if (Recorded(psi))
            {
                // Class 3 (and its limit for class 4) by the stress ratio.
                Sym(text, "y");
                Num(text, " = %.2f, ", psi);
                limitHead("d/t");
                // ψ above -1 prints 42ε/(0.67+0.33ψ), which is 42ε for ψ = 1. ψ at -1 or below
                // prints 62ε(1−ψ)√(−ψ); for ψ = -2 that is 62·3·1.414 ≈ 263ε.
                if (psi > -1.0)
                {
                    eFactor(42.0);
                    text += "/(0.67+0.33";
                    text += RtfBullet;
                    Sym(text, "y");
                    text += ")";
                }
                else
                {
                    eFactor(62.0);
                    text += RtfBullet;
                    text += "(1-";
                    Sym(text, "y");
                    text += ")";
                    text += RtfBullet;
                    Sym(text, RtfSymbolRoot);
                    text += "(-";
                    Sym(text, "y");
                    text += ")";
                }
                Num(text, " = %.2f", limit);
            }
            else if (kind == kKindCircularHollow)
            {
                // Without alpha or psi, the factor is recovered from the record's limit: divided
                // by ε² for circular hollow sections and by ε otherwise. When ε is not positive,
                // the factor prints as 0. These two branches print no "= limit" value.
                limitHead("d/t");
                AppendFactor(text, eps > 0.0 ? limit / eps / eps : 0.0);
                text += RtfBullet;
                Sym(text, "e");
                RtfAppendSuper(text, "2");
            }
            else
            {
                limitHead("d/t");
                // For example, a limit of 66.24 with ε = 0.92 prints as "72•ε".
                eFactor(eps > 0.0 ? limit / eps : 0.0);
            }
            text += RtfPar;
            text += RtfTab;
            text += RtfItalic;
            text += "Nachweis: ";
            text += RtfItalicOff;
            text += "d/t";
            RtfAppendSub(text, "vorh");
            text += " / d/t";
            RtfAppendSub(text, "grenz");
            // The check line shows actual/limit and its quotient. For example, 30/40 gives a
            // utilisation of 0.75, and a limit not above kTol gives 0.
            ratioPair(r.GetNumA(), limit);
            AppendUtilisation(text, PartUtilisation(r.GetNumA(), limit));
            text += RtfPar;
            text += RtfPar;
        }
    }

    // Part B is written for every kind, including angles, whose design forces are then shown as
    // axial only.
    if (r.GetClassB() > 0)
    {
        const int cls = r.GetClassB();
        const double limit = r.GetDenB();
        const double alpha = r.GetExtraB1();
        const double kSigma = r.GetExtraB2();
        const bool angle = kind == kKindAngle;
        text += RtfCourierBold;
        text += "Nachweis einseitig gestützte Teile ";
        text += RtfCourier;
        text += FormatPlace(r.GetXB(), member);
        text += RtfPar;
        WriteDesignForces(text, r.GetMyB(), r.GetMzB(), r.GetVzB(), r.GetNB(), angle);
        text += RtfPar;
        text += RtfTab;
        text += RtfItalic;
        RtfAppendInt(text, "Querschnittsklasse %i: ", cls);
        text += RtfItalicOff;
        // The mean-thickness form is used only for angles in class 3 or higher when neither alpha
        // nor k_sigma was recorded.
        const bool legs = angle && cls >= 3 && !Recorded(alpha) && !Recorded(kSigma);
        const char* ratioText = "c/t";
        if (legs)
        {
            // The whole angle in compression: (h + b)/(t_f + t_w) against
            // 11.5 eps, written with the mean thickness.
            text += "(b+h)/2";
            text += RtfBullet;
            text += "t";
            RtfAppendSub(text, "grenz");
            text += " = ";
            // The factor is recovered from the record's limit divided by ε, with 0 printed when ε
            // is not positive.
            eFactor(eps > 0.0 ? limit / eps : 0.0);
        }
        else if (Recorded(alpha) && cls <= 2)
        {
            const double f = cls == 1 ? 9.0 : 10.0;
            Sym(text, "a");
            Num(text, " = %.2f, ", alpha);
            limitHead("c/t");
            eFactor(f);
            text += "/";
            // Picks the denominator that matches the record's limit. With f = 9, ε = 1 and α =
            // 0.5, a limit of 18 prints "/α", while a limit near 25.46 prints "/(α•√α)". The test
            // divides by α, which is recorded in this branch.
            if (std::fabs(f * eps / alpha - limit) < kTol)
                Sym(text, "a");
            else
            {
                text += "(";
                Sym(text, "a");
                text += RtfBullet;
                Sym(text, RtfSymbolRoot);
                Sym(text, "a");
                text += ")";
            }
            Num(text, " = %.2f", limit);
        }
        else if (Recorded(kSigma))
        {
            // Prints k_σ and the limit 21ε√k_σ. For example, k_σ = 0.43 gives 21·0.656 ≈ 13.77ε,
            // and the printed value is again the record's limit.
            text += "k";
            text += RtfSub;
            Sym(text, "s");
            text += RtfNoSuperSub;
            Num(text, " = %.2f, ", kSigma);
            limitHead("c/t");
            eFactor(21.0);
            text += RtfBullet;
            Sym(text, RtfSymbolRoot);
            text += "k";
            text += RtfSub;
            Sym(text, "s");
            text += RtfNoSuperSub;
            Num(text, " = %.2f", limit);
        }
        else
        {
            limitHead("c/t");
            eFactor(eps > 0.0 ? limit / eps : 0.0);
        }
        text += RtfPar;
        text += RtfTab;
        text += RtfItalic;
        text += "Nachweis: ";
        text += RtfItalicOff;
        // The check wording follows the same legs flag as the limit line above it, so the two
        // lines always describe the same ratio.
        if (legs)
        {
            text += "(b+h)/2";
            text += RtfBullet;
            text += "t";
            RtfAppendSub(text, "vorh");
            text += " / (b+h)/2";
            text += RtfBullet;
            text += " t";
            RtfAppendSub(text, "grenz");
        }
        else
        {
            text += ratioText;
            RtfAppendSub(text, "vorh");
            text += " / c/t";
            RtfAppendSub(text, "grenz");
        }
        // Part B uses the same ratio and utilisation rule as part A.
        ratioPair(r.GetNumB(), limit);
        AppendUtilisation(text, PartUtilisation(r.GetNumB(), limit));
        text += RtfPar;
        text += RtfPar;
    }
}

void CEC3Utility::WriteShortClassification(CString& text, const IQEC3MR1* result, IQMember* member)
{
    const SEC3ForceRecord& r = result->GetClassRecord();
    const int kind = KindOf(member);
    RtfAppendParagraph(text, {284, 1842, 3402, 5103, 6804});
    text += RtfFontCourier;
    // The same no-classification test as in the long block, but here only one paragraph break
    // follows the note.
    if (r.GetClass() < 1 || NeedsNoClassification(kind))
    {
        text += RtfTab;
        text += RtfCourier;
        text += "für diesen Querschnitt ist keine Querschnittsklassifizierung erforderlich";
        text += RtfPar;
        return;
    }
    text += RtfCourierBold;
    text += RtfTab;
    text += "NW";
    text += RtfTab;
    text += "b/t";
    RtfAppendSub(text, "vorh");
    text += RtfTab;
    text += "b/t";
    RtfAppendSub(text, "grenz");
    text += RtfTab;
    text += "Ausnutzung";
    text += RtfTab;
    text += "QKl";
    text += RtfPar;

    auto row = [&](const char* label, double ratio, double limit, int cls)
    {
        // Each row shows the ratio, its limit, the utilisation (four decimals, coloured) and the
        // class of that part.
        const double u = PartUtilisation(ratio, limit);
        text += RtfTab;
        text += RtfCourierBold;
        text += label;
        text += RtfCourier;
        text += RtfTab;
        Num(text, "%6.2f", ratio);
        text += RtfTab;
        Num(text, "%6.2f", limit);
        text += RtfTab;
        AppendUtilisationColour(text, u);
        text += RtfCourierBold;
        Num(text, "%6.4f", u);
        text += RtfCourier;
        text += RtfTab;
        text += RtfBlack;
        RtfAppendInt(text, "QKl %i", cls);
        text += RtfPar;
    };
    // Part A is left out for angles, and part B is labelled "h/t" for angles and "c/t" otherwise.
    if (r.GetClassA() > 0 && kind != kKindAngle)
        row("d/t", r.GetNumA(), r.GetDenA(), r.GetClassA());
    if (r.GetClassB() > 0)
        row(kind == kKindAngle ? "h/t" : "c/t", r.GetNumB(), r.GetDenB(), r.GetClassB());
    // Both parts enter the maximum whether or not their rows were printed. A part whose limit is
    // not above kTol adds 0.
    const double u =
        std::max(PartUtilisation(r.GetNumA(), r.GetDenA()), PartUtilisation(r.GetNumB(), r.GetDenB()));
    text += RtfCourierBold;
    text += RtfTab;
    // The class shown is the record's overall class, not one computed from the two parts here.
    RtfAppendInt(text, "ungünstigste Querschnittsklasse %i", r.GetClass());
    text += RtfTab;
    AppendUtilisationColour(text, u);
    text += RtfCourierBold;
    Num(text, "%6.4f", u);
    text += RtfCourier;
    text += RtfBlack;
    text += RtfPar;
}

// The data blocks of the Eurocode 5 protocol: material and section, the
// general stability data, design forces, the governing check, the utilisation
// cells, places and the rows of the short result table.

#include "design/ec5/EC5ProtocolParts.h"

#include "model/CrossSection.h"
#include "model/IQEC5MProp.h"
#include "model/IQMember.h"
#include "model/Material.h"

#include <cmath>

using namespace ec5protocol;

namespace
{
// The material's name without the prefix of the timber names.
CString TimberName(const CMaterial& m)
{
    // Copies the name so the material's own text stays untouched; CString::Replace removes every
    // occurrence of the prefix, so "Holz: Nadel" comes out as "Nadel", and a name without the
    // prefix comes back unchanged.
    CString name(m.GetName());
    name.Replace("Holz: ", "");
    return name;
}

// "Materialdaten" in a paragraph with `stops` and the timber's name.
void MaterialHead(CString& text, const CMaterial* m, std::initializer_list<int> stops)
{
    // Opens the block with a break, sets the caller's tab stops, then writes the bold heading and
    // a Courier line. Without a material that line holds only its tab and a trailing blank, so
    // callers can still append cells to it.
    text += RtfPar;
    RtfAppendParagraph(text, stops);
    text += RtfPar;
    text += RtfArialBold;
    text += "Materialdaten";
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    if (m)
        RtfAppendText(text, TimberName(*m));
    text += " ";
}

CString StressUnit()
{
    CString unit;
    RtfAppendBlankUnitKNPerCm2(unit);
    return unit;
}

// The tab stops of the rows of the short result table.
void ShortRowParagraph(CString& text)
{
    // Seven stops give seven columns: code, place, the four forces in the order My, Mz, V, N, and
    // the utilisation. The tabs written by CheckRow, the stability rows and the net-section rows
    // rely on this layout.
    RtfAppendParagraph(text, {284, 1300, 2210, 3645, 4835, 6240, 7800});
}

// The four force cells of a short row.
void ForceCells(CString& text, double my, double mz, double v, double n)
{
    // Each value gets its own tab before it, so the four cells start from whatever column the
    // caller ended in.
    for (double value : {my, mz, v, n})
    {
        text += RtfTab;
        Num(text, "%9.2f", value);
    }
}
} // namespace


// --- material --------------------------------------------------------------------------------

void CEC5Protocol::WriteMaterialData(CString& text, IQMember* member, const IQEC5MProp* input)
{
    // The head line with name and quality is written even without a material; the method then
    // stops before any value row.
    const CMaterial* m = member->GetMaterial();
    MaterialHead(text, m, {284, 5600, 6520});
    text += RtfTab;
    if (m)
        RtfAppendText(text, m->GetQuality());
    text += RtfPar;
    if (!m)
        return;

    const CString unit = StressUnit();
    bool first = true;
    auto row = [&](const char* label, const CString& symbol, const char* pattern, double value, const CString& u)
    {
        if (!first)
            text += RtfPar;
        first = false;
        RtfAppendValueRow(text, RtfCourier, label, symbol, "= ", pattern, value, u);
    };
    // The letter g in the Symbol font prints gamma; switching back to Courier before the subscript
    // keeps the index m in the normal font.
    CString gamma(RtfFontSymbol);
    gamma += "g";
    gamma += RtfCourier;
    RtfAppendSub(gamma, "m");
    row("Teilsicherheitsbeiwert:", gamma, "%7.2f", input->GetGammaM(), CString());
    const double fmk = m->GetSigB();
    // Strengths and moduli are divided by 10000, the step from square metres to the square
    // centimetres of the unit label, so a stored 24000 shows as 2.40.
    row("charakt. Festigkeit Biegung:", Symbol("f", "m,k"), "%7.2f", fmk / 10000.0, unit);
    // The raised bending strength is shown only when the height factor exceeds 1 by more than a
    // tiny margin, so a factor of 1 with rounding noise adds no row. With k_h,y 1.1 and a stored
    // 24000, the row reads 2.64.
    if (input->GetKhY() > 1.0000001)
        row("erhöhte charakt. Festigkeit Biegung Y-Achse:", Symbol("f", "my,k"), "%7.2f",
            fmk * input->GetKhY() / 10000.0, unit);
    if (input->GetKhZ() > 1.0000001)
        row("erhöhte charakt. Festigkeit Biegung Z-Achse:", Symbol("f", "mz,k"), "%7.2f",
            fmk * input->GetKhZ() / 10000.0, unit);
    row("charakt. Festigkeit Zug faserparallel:", Symbol("f", "t,0,k"), "%7.2f", m->GetSigZPar() / 10000.0, unit);
    row("charakt. Festigkeit Druck faserparallel:", Symbol("f", "c,0,k"), "%7.2f", m->GetSigDPar() / 10000.0,
        unit);
    // The shear strength is read from the input, not the material, so it can differ from the
    // material's own value.
    row("charakt. Festigkeit Querkraft:", Symbol("f", "v,k"), "%7.2f", input->GetShearStrength() / 10000.0, unit);
    // The completion replaces the shear strength of these two names.
    if (m->GetName() == CString("Holz: Brettschicht") || m->GetName() == CString("Holz: Nadel"))
    {
        // This runs only for the two exact names, prefix included. The note sits on its own line
        // between the shear row and the modulus rows, and black is restored so later rows keep
        // their colour.
        text += RtfPar;
        text += RtfTab;
        text += RtfArialSmallBold;
        text += "\\fs16";
        text += RtfBlue;
        text += "charakt. Festigkeit für Querkraft wurde gemäß ÖNorm B 1995-1-1:2014 Abschnitt 6.1.7 korrigiert";
        text += RtfBlack;
    }
    row("E-Modul faserparallel:", Symbol("E", "0,mean"), "%7.2f", m->GetE() / 10000.0, unit);
    row("E-Modul faserparallel 05:", Symbol("E", "0,05"), "%7.2f", m->GetE05() / 10000.0, unit);
    row("G-Modul:", Symbol("G", "mean"), "%7.2f", m->GetG() / 10000.0, unit);
    row("G-Modul 05:", Symbol("G", "05"), "%7.2f", m->GetG05() / 10000.0, unit);
    row("Höhenbeiwert Y-Achse:", Symbol("k", "h,y"), "%9.4f", input->GetKhY(), CString());
    row("Höhenbeiwert Z-Achse:", Symbol("k", "h,z"), "%9.4f", input->GetKhZ(), CString());
}

void CEC5Protocol::WriteShortData(CString& text, IQMember* member, const IQEC5MProp* input)
{
    const CMaterial* m = member->GetMaterial();
    MaterialHead(text, m, {284, 1980, 3750, 5670, 7600});
    for (const char* index : {"m,k", "t,0,k", "c,0,k", "v,k"})
    {
        text += RtfTab;
        Indexed(text, "f", index);
        text += "[kN/cm";
        RtfAppendSuper(text, "2");
        text += "]";
    }
    text += RtfCourier;
    text += RtfPar;
    text += RtfTab;
    // Without a material, the headings stay and the values row is left empty after its tab.
    if (!m)
        return;
    RtfAppendText(text, m->GetQuality());
    // The quality sits under the timber's name and each strength under its heading, converted to
    // kN/cm² by dividing by 10000.
    for (double value : {m->GetSigB(), m->GetSigZPar(), m->GetSigDPar(), input->GetShearStrength()})
    {
        text += RtfTab;
        Num(text, "%.2f", value / 10000.0);
    }
}

// --- section ---------------------------------------------------------------------------------

void CEC5Protocol::WriteSectionData(CString& text, IQMember* member, const IQEC5MProp* input,
                                    const IQEC5MR1* result, bool net)
{
    // Section data come from the start cross-section only; without one the block ends after its
    // heading.
    const CCrossSection* cs = member->GetStartCrossSection();
    text += RtfPar;
    RtfAppendParagraph(text, {284, 5600, 6520});
    text += RtfPar;
    text += RtfArialBold;
    text += "Querschnittsdaten";
    if (!cs)
        return;
    CString cm2, cm3, cm4;
    RtfAppendBlankUnitCm(cm2, 2);
    RtfAppendBlankUnitCm(cm3, 3);
    RtfAppendBlankUnitCm(cm4, 4);
    // A line without a label continues the one above.
    auto row = [&](const char* label, const CString& symbol, double value, const CString& unit)
    {
        text += RtfPar;
        // A null label also passes a null font, so a continuation row (I_z, W_z, W_zn) writes only
        // its symbol and value beside the row above.
        RtfAppendValueRow(text, label ? RtfCourier : nullptr, label ? label : "", symbol, "= ", "%11.2f", value,
                          unit);
    };
    const double a = cs->GetA();
    const double wy = cs->GetWy2();
    const double wz = cs->GetWz1();
    // The factors turn metre powers into centimetre powers: area times 10^4 gives cm², second
    // moments times 10^8 give cm⁴, section moduli times 10^6 give cm³. For example, A = 0.02 shows
    // as 200.00.
    row("Fläche:", CString("A"), a * 10000.0, cm2);
    if (net)
    {
        // Net areas scale the gross area by the input's ratios: the second ratio for tension, the
        // first for compression. A ratio of 0.9 on 0.02 shows 180.00.
        row("Nettofläche Zug:", Symbol("A", "nZug"), a * input->GetAreaRatio2() * 10000.0, cm2);
        row("Nettofläche Druck:", Symbol("A", "nDruck"), a * input->GetAreaRatio1() * 10000.0, cm2);
    }
    row("Trägheitsmomente:", Symbol("I", "y"), cs->GetIy() * 1e8, cm4);
    row(nullptr, Symbol("I", "z"), cs->GetIz() * 1e8, cm4);
    // The torsion constant comes from the lateral-torsional buckling record; a value at or below
    // kTol leaves the row out.
    const double torsion = result->GetLTBRecord().torsionConstant;
    if (torsion > kTol)
        row("Torsionsträgheitsmoment", Symbol("I", "tor"), torsion * 1e8, cm4);
    row("Widerstandsmomente:", Symbol("W", "y"), wy * 1e6, cm3);
    row(nullptr, Symbol("W", "z"), wz * 1e6, cm3);
    if (net)
    {
        // Net moduli use the first ratio for y and the second for z, the reverse pairing of the
        // net-area rows.
        row("Nettowiderstandsmomente:", Symbol("W", "yn"), wy * input->GetSectionModulusRatio1() * 1e6, cm3);
        row(nullptr, Symbol("W", "zn"), wz * input->GetSectionModulusRatio2() * 1e6, cm3);
    }
    row("Verteilungsbeiwert für Biegespannungen:", Symbol("k", "m"), input->GetKm(), CString());
    row("Schubbeiwert für Einfluß von Rissen:", Symbol("k", "cr"), input->GetKcr(), CString());
}

void CEC5Protocol::WriteShortSectionData(CString& text, IQMember* member)
{
    const CCrossSection* cs = member->GetStartCrossSection();
    text += RtfPar;
    RtfAppendParagraph(text, {284, 1980, 3750, 5670, 7600});
    text += RtfArialBold;
    text += "Querschnittsdaten";
    text += RtfPar;
    struct Head
    {
        const char* letter;
        const char* index;
        const char* power;
    };
    for (const Head& h : {Head{"A", nullptr, "2"}, Head{"I", "y", "4"}, Head{"I", "z", "4"}, Head{"W", "y", "3"},
                          Head{"W", "z", "3"}})
    {
        text += RtfTab;
        text += RtfCourierBold;
        text += h.letter;
        if (h.index)
            RtfAppendSub(text, h.index);
        text += "[cm";
        RtfAppendSuper(text, h.power);
        text += "]";
    }
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    // Without a cross-section, the values row keeps only its leading tab.
    if (!cs)
        return;
    bool first = true;
    for (double value : {cs->GetA() * 10000.0, cs->GetIy() * 1e8, cs->GetIz() * 1e8, cs->GetWy2() * 1e6,
                         cs->GetWz1() * 1e6})
    {
        if (!first)
            text += RtfTab;
        first = false;
        Num(text, "%.2f", value);
    }
}

// --- stability data ------------------------------------------------------------------------

void CEC5Protocol::WriteStabilityData(CString& text, IQMember* member, const IQEC5MProp* input,
                                      const IQEC5MR1* result)
{
    // Every length shown is the member length times one of the input's ratios; a 6.00 m member
    // with a buckling coefficient of 0.5 reads l_k,y = 3.00 m.
    const double length = member->GetLength();
    const SEC5BucklingRecord& b = result->GetBucklingRecord();
    const SEC5LTBRecord& l = result->GetLTBRecord();
    const CString metres(" m");
    // Greek switches to the Symbol font for the l, which prints lambda, and returns to Courier
    // before the subscript.
    auto lambda = [](const char* index)
    {
        CString s;
        Greek(s, "l");
        RtfAppendSub(s, index);
        return s;
    };
    auto courier = [](const CString& symbol) { return CString(RtfCourier) + symbol; };

    text += RtfPar;
    text += RtfPar;
    RtfAppendParagraph(text, {284, 3200, 4120, 6100, 6820});
    text += RtfArialSmallBold;
    text += "Allgemeine Stabilitätsnachweisdaten";
    text += RtfBoldOff;
    text += RtfPar;
    RtfAppendValueRow(text, RtfCourier, "Stablänge", CString("l"), "= ", "%7.2f", length, metres);
    text += RtfPar;
    RtfAppendValueRow(text, RtfCourier, "Kipphalterungen", CString("s"), "= ", "%7.2f",
                      input->GetRestraintRatio() * length, metres);
    text += RtfPar;
    RtfAppendValueRow(text, RtfCourier, "Knicklängen", Symbol("l", "k,y"), "= ", "%7.2f",
                      input->GetBucklingCoeffY() * length, metres);
    RtfAppendValueCell(text, Symbol("l", "k,z"), "= ", "%7.2f", input->GetBucklingCoeffZ() * length, metres);
    // The critical bending stress appears only above kTol and is divided by 10000 into kN/cm².
    if (l.sigmaMCrit > kTol)
    {
        CString sigma;
        Sigma(sigma, "m,crit");
        text += RtfPar;
        RtfAppendValueRow(text, RtfCourier, "kritische Biegespannung", sigma, "= ", "%9.4f",
                          l.sigmaMCrit / 10000.0, StressUnit());
    }
    text += RtfPar;
    RtfAppendRowLabel(text, RtfCourier, "Schlankheitsgrade");
    if (b.lambdaRelY > kTol)
        RtfAppendValueCell(text, lambda("rel,y"), "= ", "%7.2f", b.lambdaRelY, CString());
    // The relative slenderness about z comes from the buckling record when that value exceeds
    // kTol, else from the lateral-torsional buckling record; with both at or below kTol, no z cell
    // is written.
    if (b.lambdaRelZ > kTol)
        RtfAppendValueCell(text, lambda("rel,z"), "= ", "%7.2f", b.lambdaRelZ, CString());
    else if (l.lambdaRelZ > kTol)
        RtfAppendValueCell(text, lambda("rel,z"), "= ", "%7.2f", l.lambdaRelZ, CString());
    // Pairs of factors on lines of their own, below the slenderness.
    auto pair = [&](const CString& first, double a, const CString& second, double b)
    {
        text += RtfPar;
        text += RtfTab;
        RtfAppendValueCell(text, first, "= ", "%7.2f", a, CString());
        RtfAppendValueCell(text, second, "= ", "%7.2f", b, CString());
    };
    // A pair is written when either of its factors exceeds kTol, so a zero partner still prints as
    // 0.00 beside a non-zero one.
    if (b.ky > kTol || b.kz > kTol)
        pair(courier(Symbol("k", "y")), b.ky, courier(Symbol("k", "z")), b.kz);
    if (b.kcY > kTol || b.kcZ > kTol)
        pair(courier(Symbol("k", "c,y")), b.kcY, courier(Symbol("k", "c,z")), b.kcZ);
    if (l.lambdaRelM > kTol || l.kcrit > kTol)
        pair(lambda("rel,m"), l.lambdaRelM, courier(Symbol("k", "crit")), l.kcrit);
}

// --- design forces, governing check, utilisations -------------------------------------------------

void CEC5Protocol::WriteDesignForces(CString& text, double my, double mz, double q, double n)
{
    RtfAppendDesignForces(text, my, mz, q, n, false, true);
}

void CEC5Protocol::WriteGoverningCheck(CString& text, const IQEC5MR1* result)
{
    text += RtfArialSmallBold;
    RtfAppendText(text, result->GetGoverningCheckCode());
    text += RtfBlack;
    text += RtfArialSmallBold;
    const double u = result->GetMaxUtilisation();
    // Governed by serviceability whose checks made held while one could not
    // be made: no verdict, so no colour.
    bool fulfilled = false;
    // Any governing check other than kEC5CheckSls is coloured by its utilisation. For
    // serviceability, colour needs SlsVerdict to return true; a held characteristic check with the
    // quasi-permanent group missing gives black. `fulfilled` is not read here.
    const bool verdict =
        result->GetGoverningCheck() != kEC5CheckSls || SlsVerdict(result->GetSlsRecord(), fulfilled);
    text += verdict ? RtfVerdictColour(u) : RtfBlack;
    Num(text, " %.3f", u);
    text += RtfBlack;
}

// The leading tab puts the value into the last column of a short row; its colour depends on the
// value alone, and black is restored afterwards.
void CEC5Protocol::WriteUtilisation(CString& text, double u)
{
    text += RtfTab;
    text += RtfArialSmallBold;
    text += RtfVerdictColour(u);
    Num(text, "%.3f", u);
    text += RtfBlack;
}

void CEC5Protocol::WriteUtilisationCompare(CString& text, double u)
{
    RtfAppendUtilisation(text, RtfArialSmallBold, u);
}

// --- places ------------------------------------------------------------------------------------------


void CEC5Protocol::FormatPlace(CString& text, IQMember* member, double x)
{
    RtfAppendMemberPlace(text, member, x);
}

void CEC5Protocol::FormatPositionLabel(CString& text, IQMember* member, double x)
{
    RtfAppendMemberPlaceCell(text, member, x);
}

// --- rows of the short table ------------------------------------------------------------------------

namespace
{
// One row of a gross-section check; no place cell text without a sample.
void CheckRow(CString& text, IQMember* member, const char* code, const double* x, double my, double mz, double v,
              double n, double u)
{
    text += RtfPar;
    ShortRowParagraph(text);
    text += RtfTab;
    text += RtfCourierBold;
    text += code;
    // Without a sample, a bare tab and the plain font take up the place column, so the forces stay
    // under their headings.
    if (x)
        RtfAppendMemberPlaceCell(text, member, *x);
    else
    {
        text += RtfTab;
        text += RtfCourier;
    }
    ForceCells(text, my, mz, v, n);
    CEC5Protocol::WriteUtilisation(text, u);
}
} // namespace

void CEC5Protocol::WriteShearRow(CString& text, IQMember* member, const IQEC5MR1* result, const double* x)
{
    const SEC5ShearRecord& r = result->GetShearRecord();
    CheckRow(text, member, "TAU", x, r.my, r.mz, r.v, r.n, r.utilisation);
}

void CEC5Protocol::WriteNormalStressRow(CString& text, IQMember* member, const IQEC5MR1* result, const double* x)
{
    const SEC5NormalRecord& r = result->GetNormalRecord();
    CheckRow(text, member, "SIG", x, r.my, r.mz, r.v, r.n, r.utilisation);
}

void CEC5Protocol::WriteStabilityRows(CString& text, const IQEC5MR1* result)
{
    // The tab stops are set once for all stability rows, unlike CheckRow, which sets them per row;
    // each row still opens with its own break.
    ShortRowParagraph(text);
    // No place and no shear force: the cells stay empty.
    auto row = [&](const char* code, double my, double mz, double n, double u)
    {
        text += RtfPar;
        text += RtfCourierBold;
        text += RtfTab;
        text += code;
        text += RtfCourier;
        text += RtfTab;
        text += RtfTab;
        Num(text, "%9.2f", my);
        text += RtfTab;
        Num(text, "%9.2f", mz);
        text += RtfTab;
        text += RtfTab;
        Num(text, "%9.2f", n);
        WriteUtilisation(text, u);
    };
    // The code names the formula the design took, as the head does.
    const SEC5BucklingRecord& b = result->GetBucklingRecord();
    const SEC5LTBRecord& l = result->GetLTBRecord();
    // A row is written only for a positive utilisation, so a zero record adds nothing. The
    // buckling row is coded KNY when the formula is kEC5Formula623, and KNZ otherwise.
    if (b.utilisation > 0.0)
        row(b.formula == kEC5Formula623 ? "KNY" : "KNZ", b.my, b.mz, b.n, b.utilisation);
    if (l.Utilisation() > 0.0)
        row("BDK", l.my, l.mz, l.n, l.Utilisation());
}

void CEC5Protocol::WriteShortNetSectionTable(CString& text, IQMember* /*member*/, const IQEC5MR1* result)
{
    ShortRowParagraph(text);
    // One end is chosen for both rows, and its label, Ende or Anfang, stands in the place column.
    const bool end = NetEndGoverns(*result);
    const SEC5NormalRecord& normal = end ? result->GetNetEndRecord() : result->GetNetStartRecord();
    const SEC5ShearRecord& shear = end ? result->GetNetShearEndRecord() : result->GetNetShearStartRecord();
    // Both rows show the forces of the end's normal-stress record.
    auto row = [&](const char* code, double u)
    {
        text += RtfPar;
        text += RtfTab;
        text += RtfCourierBold;
        text += code;
        text += RtfCourier;
        text += RtfTab;
        text += end ? "Ende" : "Anfang";
        ForceCells(text, normal.my, normal.mz, normal.v, normal.n);
        WriteUtilisation(text, u);
    };
    // Shear comes before normal stress, and each row appears only when its utilisation is
    // positive.
    if (shear.utilisation > 0.0)
        row("TAUN", shear.utilisation);
    if (normal.utilisation > 0.0)
        row("SIGN", normal.utilisation);
}

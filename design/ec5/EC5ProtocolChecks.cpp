// The check blocks of the long Eurocode 5 protocol: normal stresses, shear,
// flexural and lateral-torsional buckling and the net section at the
// governing member end.

#include "design/ec5/EC5ProtocolParts.h"

#include "design/ec5/EC5LoadDuration.h"
#include "model/IQEC5MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"

#include <cmath>

using namespace ec5protocol;

// --- net section --------------------------------------------------------------------------------

bool ec5protocol::HasNetUtilisation(const IQEC5MR1& r)
{
    // Counts as present only when at least one of the four net-section records has a utilisation
    // above zero; a zero or negative value in all four means there is no net-section result to
    // report.
    return r.GetNetStartRecord().utilisation > 0.0 || r.GetNetShearStartRecord().utilisation > 0.0 ||
           r.GetNetEndRecord().utilisation > 0.0 || r.GetNetShearEndRecord().utilisation > 0.0;
}

bool ec5protocol::HasNetSection(const IQEC5MProp& input)
{
    // Any area or section-modulus ratio below 1.0 means the section is reduced at one end; all
    // four at 1.0 or above means the gross section applies throughout.
    return input.GetAreaRatio1() < 1.0 || input.GetAreaRatio2() < 1.0 || input.GetSectionModulusRatio1() < 1.0 ||
           input.GetSectionModulusRatio2() < 1.0;
}

bool ec5protocol::NetEndGoverns(const IQEC5MR1& r)
{
    // Starts at zero, so a record only takes over when its utilisation is strictly positive; with
    // all four at zero or below, the start end is reported.
    double maximum = 0.0;
    bool end = false;
    // The end-of-member records come first, and the comparison below is strict, so on a tie the
    // earlier entry keeps the lead and the end wins over the start.
    const struct
    {
        double u;
        bool end;
    } order[] = {{r.GetNetShearEndRecord().utilisation, true},
                 {r.GetNetEndRecord().utilisation, true},
                 {r.GetNetShearStartRecord().utilisation, false},
                 {r.GetNetStartRecord().utilisation, false}};
    // Example: end shear 0.6, end normal 0.5, start shear 0.3, start normal 0.8 gives maximum 0.8
    // from the start, so the result is false.
    for (const auto& o : order)
    {
        if (o.u > maximum)
        {
            maximum = o.u;
            end = o.end;
        }
    }
    return end;
}

namespace
{
// A value / 10000 in "%.4f" with the stress unit.
void Stress(CString& text, double value)
{
    // Stored stresses are divided by 10000 before printing, so a stored 12000 prints as 1.2000
    // followed by the unit.
    Num(text, "%.4f", value / 10000.0);
    RtfAppendBlankUnitKNPerCm2(text);
}

// "f" with its index " = " and the strength.
void Strength(CString& text, const char* index, double f)
{
    Indexed(text, "f", index);
    text += " = ";
    Stress(text, f);
}

// "NKL = 1, KLED = mittel, k_mod = " and k_mod of `place` in `kmodPattern`.
void ClassLine(CString& text, IQMember* member, const SEC5Place& place, const char* kmodPattern = "%.2f")
{
    // A member without a system falls back to service class 1 instead of dereferencing a null
    // pointer.
    const IQSystem* system = member->GetSystem();
    text += RtfTab;
    text += RtfCourier;
    text += "NKL = ";
    RtfAppendInt(text, "%i", system ? system->GetServiceClass() : 1);
    text += ", KLED = ";
    text += CEC5LoadDuration::GetKLEDName(place.kled);
    text += ", k";
    RtfAppendSub(text, "mod");
    text += " = ";
    // Callers pass "%.2f, " when the strength is to follow on the same line, and the default
    // "%.2f" when the strengths start a new tabbed line.
    Num(text, kmodPattern, place.kmod);
}

// "Nachweis(CODE):" on its own line.
void CheckHead(CString& text, const char* prefix, const char* code)
{
    // The prefix is italic and the check code bold, then the font returns to plain Courier for the
    // closing "):" before italics end.
    text += RtfTab;
    text += RtfCourier;
    text += RtfItalic;
    text += prefix;
    text += RtfCourierBold;
    text += code;
    text += RtfCourier;
    text += "):";
    text += RtfItalicOff;
}

// sigma_x / f_x.
void Term(CString& text, const char* index)
{
    // The stress index is repeated as the subscript of f, so the term reads as a stress over its
    // matching strength.
    Sigma(text, index);
    text += "/f";
    RtfAppendSub(text, index);
}

// k_m · sigma_x / f_x.
void KTerm(CString& text, const char* index)
{
    // k_m and the bullet come first, so this term only fits the biaxial bending forms where k_m
    // scales one of the two bending ratios.
    Indexed(text, "k", "m");
    text += kBullet;
    Term(text, index);
}

void Eq(CString& text)
{
    // Switches back to Courier before " = ", as the formula terms written before it may end in
    // another font.
    text += RtfCourier;
    text += " = ";
}

// The title of a stability check, its design forces (no shear force),
// "Normalspannungen:" and the start of the stress line.
void StabilityHead(CString& text, const char* title, const char* formula, double my, double mz, double n)
{
    // Two paragraph breaks separate the stability block from the previous check.
    text += RtfPar;
    text += RtfPar;
    text += RtfArialSmallBold;
    text += title;
    text += RtfBoldOff;
    text += formula;
    // The stability checks carry no shear force, so 0.0 is passed in its place.
    RtfAppendDesignForces(text, my, mz, 0.0, n, false, true);
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    text += RtfItalic;
    text += "Normalspannungen:";
    text += RtfItalicOff;
    text += RtfPar;
    // These tab stops are set for the stress line that follows; the strengths and formula lines of
    // the same block reuse them.
    RtfAppendParagraph(text, {284, 2900, 3820});
    text += RtfTab;
}

// ", sigma_x = value" in "%7.2f" (the stability blocks' stress line).
void StabilityStress(CString& text, const char* index, double value)
{
    Sigma(text, index);
    text += " = ";
    // The fixed width of "%7.2f" keeps the stress values aligned in their tab columns, unlike the
    // "%.4f" of the other checks.
    Num(text, "%7.2f", value / 10000.0);
    RtfAppendBlankUnitKNPerCm2(text);
}

// The class line and the three strengths of a stability block.
void StabilityStrengths(CString& text, IQMember* member, const SEC5Place& place, double fc0d, double fmyd,
                        double fmzd)
{
    text += RtfPar;
    ClassLine(text, member, place);
    text += RtfPar;
    text += RtfTab;
    Strength(text, "c,0,d", fc0d);
    text += ", ";
    Strength(text, "m,y,d", fmyd);
    text += ", ";
    Strength(text, "m,z,d", fmzd);
}

// "%.4f + %.4f + %.4f = " of three terms.
void ThreeTerms(CString& text, double a, double b, double c)
{
    // The numeric evaluation goes on its own tabbed line below the symbolic formula.
    text += RtfPar;
    text += RtfTab;
    Num(text, "%.4f", a);
    text += " + ";
    Num(text, "%.4f", b);
    text += " + ";
    Num(text, "%.4f", c);
    text += " = ";
}

// "/(k_index · f_c,0,d)".
void BucklingDivisor(CString& text, const char* kIndex, const char* fIndex)
{
    // Only the opening parenthesis is written here; each caller closes it after the call, with one
    // ")" or with "))" when the whole term is squared.
    text += RtfCourier;
    text += "/(k";
    RtfAppendSub(text, kIndex);
    text += kBullet;
    text += " f";
    RtfAppendSub(text, fIndex);
}
} // namespace

// --- normal stresses ---------------------------------------------------------------------------

void CEC5Protocol::WriteNormalStressCheck(CString& text, IQMember* member, const SEC5NormalRecord& r, bool net)
{
    // The heading is written before the kind is checked, so a record of an unknown kind leaves
    // just the heading and no verdict.
    text += RtfPar;
    text += RtfTab;
    text += RtfCourier;
    text += RtfItalic;
    text += "Normalspannung:";
    text += RtfItalicOff;
    text += RtfPar;
    if (r.kind < 0 || r.kind > 4)
        return;

    // Kinds 0 and 2 use the tension strength and index; kinds 1 and 3 use compression. Kind 4 also
    // gets the compression values here, but its block never prints them.
    const bool tension = r.kind == 0 || r.kind == 2;
    const char* axialIndex = tension ? "t,0,d" : "c,0,d";
    const double fAxial = tension ? r.ft0d : r.fc0d;
    // The check code gets an N suffix for the net section, matching TAU and TAUN in the shear
    // block.
    const char* code = net ? "SIGN" : "SIG";
    auto axial = [&]
    {
        text += RtfTab;
        Sigma(text, axialIndex);
        text += RtfCourier;
        // In the net section the area gets the subscript of the net area for tension or
        // compression.
        if (net)
        {
            text += " = (N/A";
            RtfAppendSub(text, tension ? "n Zug" : "n Druck");
            text += ") = ";
        }
        else
            text += " = (N/A) = ";
        Stress(text, r.sigmaN);
    };
    auto moment = [&](const char* stressIndex, const char* axis, const char* netModulus, double sigma)
    {
        Sigma(text, stressIndex);
        text += RtfCourier;
        text += " = (M";
        RtfAppendSub(text, axis);
        text += "/W";
        RtfAppendSub(text, net ? netModulus : axis);
        text += ") = ";
        Stress(text, sigma);
    };
    auto my = [&] { moment("m,y,d", "y", "yn", r.sigmaMy); };
    auto mz = [&] { moment("m,z,d", "z", "zn", r.sigmaMz); };
    auto head = [&]
    {
        CheckHead(text, "Nachweis(", code);
        text += RtfPar;
    };
    auto verdict = [&] { WriteUtilisationCompare(text, r.utilisation); };
    auto num = [&](double v) { Num(text, "%.4f", v); };
    auto knum = [&](double v)
    {
        Num(text, "%.2f", r.km);
        text += kBullet;
        text += " ";
        Num(text, "%.4f", v);
    };

    // A strength of zero or below gives a ratio of 0 instead of a division by zero.
    const double ry = r.fmyd > 0.0 ? r.sigmaMy / r.fmyd : 0.0;
    const double rz = r.fmzd > 0.0 ? r.sigmaMz / r.fmzd : 0.0;
    // Moments whose magnitude is below 1e-7 are treated as absent and their terms are left out of
    // the formula.
    const bool hasMy = !(std::fabs(r.my) < 1e-7);
    const bool hasMz = !(std::fabs(r.mz) < 1e-7);
    // Biaxial bending: the design takes the larger of the two forms; the
    // protocol prints that one (k_m at the z term on a tie).
    const bool kmAtY = r.km * ry + rz > ry + r.km * rz;

    // Pure tension or compression prints only the symbolic ratio; the verdict follows the equals
    // sign directly, as the utilisation is that ratio.
    if (r.kind == 0 || r.kind == 1)
    {
        axial();
        text += RtfPar;
        ClassLine(text, member, r.place, "%.2f, ");
        Strength(text, axialIndex, fAxial);
        text += RtfPar;
        head();
        text += RtfTab;
        Term(text, axialIndex);
        Eq(text);
        verdict();
        return;
    }

    if (r.kind == 2 || r.kind == 3)
    {
        // Tension enters linearly and compression squared; a compression ratio of 0.5 prints as
        // 0.2500.
        const double rN = fAxial > 0.0 ? (r.kind == 2 ? r.sigmaN / fAxial : std::pow(r.sigmaN / fAxial, 2.0)) : 0.0;
        auto first = [&]
        {
            if (r.kind == 2)
                Term(text, "t,0,d");
            else
            {
                text += "(";
                Term(text, "c,0,d");
                text += ")";
                RtfAppendSuper(text, "2");
            }
        };
        axial();
        // With both moments, the bending stresses go on a new line; with one, it is appended to
        // the axial stress line. With neither, the y term is printed.
        if (hasMy && hasMz)
        {
            text += RtfPar;
            text += RtfTab;
            my();
            text += ", ";
            mz();
        }
        else
        {
            text += ", ";
            if (hasMz)
                mz();
            else
                my();
        }
        text += RtfPar;
        ClassLine(text, member, r.place);
        text += RtfPar;
        text += RtfTab;
        Strength(text, axialIndex, fAxial);
        // f_m,y,d is shown whenever M_y is present, and also when neither moment is, since the y
        // bending stress was printed in that case.
        if (!hasMz || hasMy)
        {
            text += ", ";
            Strength(text, "m,y,d", r.fmyd);
        }
        if (hasMz)
        {
            text += ", ";
            Strength(text, "m,z,d", r.fmzd);
        }
        text += RtfPar;
        head();
        text += RtfTab;
        first();
        text += " + ";
        // Example: k_m 0.7, ratios 0.5 about y and 0.2 about z compare 0.55 against 0.64, so kmAtY
        // is false and k_m is printed at the z term.
        if (hasMy && hasMz)
        {
            if (kmAtY)
                KTerm(text, "m,y,d");
            else
                Term(text, "m,y,d");
            text += " + ";
            if (kmAtY)
                Term(text, "m,z,d");
            else
                KTerm(text, "m,z,d");
            Eq(text);
            text += RtfPar;
            text += RtfTab;
            num(rN);
            text += "+";
            if (kmAtY)
                knum(ry);
            else
                num(ry);
            text += "+";
            if (kmAtY)
                num(rz);
            else
                knum(rz);
        }
        else
        {
            // With a single moment the numbers follow on the same line as the formula, and k_m is
            // not used.
            Term(text, hasMz ? "m,z,d" : "m,y,d");
            Eq(text);
            num(rN);
            text += "+";
            num(hasMz ? rz : ry);
        }
        text += " = ";
        verdict();
        return;
    }

    // Kind 4, bending without normal force.
    if (hasMy && hasMz)
    {
        // Biaxial bending prints both stresses and both strengths and uses the same kmAtY choice
        // as kinds 2 and 3.
        text += RtfTab;
        my();
        text += ", ";
        mz();
        text += RtfPar;
        ClassLine(text, member, r.place);
        text += RtfPar;
        text += RtfTab;
        Strength(text, "m,y,d", r.fmyd);
        text += ", ";
        Strength(text, "m,z,d", r.fmzd);
        text += RtfPar;
        head();
        text += RtfTab;
        if (kmAtY)
        {
            KTerm(text, "m,y,d");
            text += " + ";
            Term(text, "m,z,d");
            Eq(text);
            knum(ry);
            text += "+";
            num(rz);
        }
        else
        {
            Term(text, "m,y,d");
            text += " + ";
            KTerm(text, "m,z,d");
            Eq(text);
            num(ry);
            text += "+";
            knum(rz);
        }
        text += " = ";
        verdict();
        return;
    }
    // Only a lone M_z selects the z axis; when both moments are below the threshold, the y form is
    // printed.
    const bool aboutZ = hasMz && !hasMy;
    const char* index = aboutZ ? "m,z,d" : "m,y,d";
    text += RtfTab;
    if (aboutZ)
        mz();
    else
        my();
    text += RtfPar;
    ClassLine(text, member, r.place);
    text += ", ";
    Strength(text, index, aboutZ ? r.fmzd : r.fmyd);
    text += RtfPar;
    head();
    text += RtfTab;
    Term(text, index);
    Eq(text);
    verdict();
}

// --- shear -----------------------------------------------------------------------------------------

void CEC5Protocol::WriteShearCheck(CString& text, IQMember* member, const SEC5ShearRecord& r, bool net,
                                   const IQEC5MProp* input)
{
    text += RtfPar;
    // The tab stops are reset here, so the shear block does not depend on what the previous block
    // set.
    RtfAppendParagraph(text, {284, 2114});
    text += RtfTab;
    text += RtfCourier;
    text += RtfItalic;
    text += "Schubspannung:";
    text += RtfItalicOff;
    text += RtfPar;

    auto tauD = [&]
    {
        text += RtfTab;
        // The letter t in the Symbol font prints as the Greek tau.
        text += RtfSymbol;
        text += "t";
        text += RtfCourier;
        RtfAppendSub(text, "d");
    };
    tauD();
    text += RtfCourier;
    text += " = 1.5";
    text += kBullet;
    text += "(Q/(A";
    // The input pointer is only read when net is true, so callers that pass true must pass a
    // non-null input.
    if (net)
        // The smaller net area, the one the design takes for shear.
        RtfAppendSub(text, input->GetAreaRatio1() < input->GetAreaRatio2() ? "n Druck" : "n Zug");
    text += kBullet;
    text += " k";
    RtfAppendSub(text, "cr");
    text += ")) = ";
    Stress(text, r.tau);
    text += RtfPar;

    // The "%.2f, " pattern keeps f_v,d on the class line.
    ClassLine(text, member, r.place, "%.2f, ");
    Strength(text, "v,d", r.fvd);
    text += RtfPar;

    CheckHead(text, "Nachweis(", net ? "TAUN" : "TAU");
    text += RtfPar;
    tauD();
    text += "/f";
    RtfAppendSub(text, "v,d");
    Eq(text);
    WriteUtilisationCompare(text, r.utilisation);
}

// --- stability -----------------------------------------------------------------------------------------

void CEC5Protocol::WriteBucklingCheck(CString& text, IQMember* member, const IQEC5MProp* /*input*/,
                                      const IQEC5MR1* result)
{
    // The result is dereferenced without a check, so callers must pass a non-null result.
    const SEC5BucklingRecord& b = result->GetBucklingRecord();
    const int formula = b.formula;
    StabilityHead(text, "Biegeknicknachweis", " nach Formel (6.23) bzw. (6.24)", b.my, b.mz, b.n);
    StabilityStress(text, "c,0,d", b.sigmaN);
    text += ", ";
    StabilityStress(text, "m,y,d", b.sigmaMy);
    text += ", ";
    StabilityStress(text, "m,z,d", b.sigmaMz);
    StabilityStrengths(text, member, b.place, b.fc0d, b.fmyd, b.fmzd);

    text += RtfPar;
    // Formula 7 is labelled KNY 6.23 and 8 is labelled KNZ 6.24; any other value leaves the check
    // code empty.
    CheckHead(text, "Massgebender Nachweis(", formula == 7 ? "KNY 6.23" : formula == 8 ? "KNZ 6.24" : "");

    text += RtfPar;
    text += RtfTab;
    Sigma(text, "c,0,d");
    // Only formula 7 divides by k_c,y; every other value uses k_c,z.
    BucklingDivisor(text, formula == 7 ? "c,y" : "c,z", "c,0,d");
    // k_m stands at the bending term of the other axis.
    auto km = [&](bool here)
    {
        if (!here)
            return;
        Indexed(text, "k", "m");
        text += kBullet;
        text += " ";
    };
    text += ") + ";
    // k_m is printed before the y term for kEC5Formula624 and before the z term for
    // kEC5Formula623; for any other value no k_m appears.
    km(formula == kEC5Formula624);
    Term(text, "m,y,d");
    text += " + ";
    km(formula == kEC5Formula623);
    Term(text, "m,z,d");
    text += " = ";
    // The three printed terms come stored in the record and are not recomputed from the stresses
    // shown above.
    ThreeTerms(text, b.term1, b.term2, b.term3);
    WriteUtilisationCompare(text, b.utilisation);
}

void CEC5Protocol::WriteLTBCheck(CString& text, IQMember* member, const IQEC5MProp* /*input*/, const IQEC5MR1* result)
{
    // The result must be non-null. The stress line shows only the compression stress and sigma_m,d
    // from sigmaMy, although all three strengths are printed.
    const SEC5LTBRecord& l = result->GetLTBRecord();
    StabilityHead(text, "Biegedrillknicken", " nach Formel (6.35)", l.my, l.mz, l.n);
    StabilityStress(text, "c,0,d", l.sigmaN);
    text += ", ";
    StabilityStress(text, "m,d", l.sigmaMy);
    StabilityStrengths(text, member, l.place, l.fc0d, l.fmyd, l.fmzd);

    text += RtfPar;
    CheckHead(text, "Nachweis(", "BDK");

    // (6.35) with the z-bending term, in both arrangements.
    text += RtfPar;
    text += RtfTab;
    text += "(";
    Sigma(text, "m,d");
    BucklingDivisor(text, "crit", "m,d");
    text += "))";
    RtfAppendSuper(text, "2");
    text += " + ";
    Sigma(text, "c,0,d");
    BucklingDivisor(text, "c,z", "c,0,d");
    text += ") + ";
    Term(text, "m,z,d");
    text += " = ";
    ThreeTerms(text, l.termMYSquared, l.termCZ, l.termMZ);
    // The first form squares the lateral-torsional term and is judged by sumZ; the second squares
    // the z-bending term and is judged by sumY.
    WriteUtilisationCompare(text, l.sumZ);

    text += RtfPar;
    text += RtfTab;
    Sigma(text, "m,d");
    BucklingDivisor(text, "crit", "m,d");
    text += ") + ";
    Sigma(text, "c,0,d");
    BucklingDivisor(text, "c,y", "c,0,d");
    text += ")";
    text += " + (";
    Term(text, "m,z,d");
    text += ")";
    RtfAppendSuper(text, "2");
    text += " = ";
    ThreeTerms(text, l.termMY, l.termCY, l.termMZSquared);
    WriteUtilisationCompare(text, l.sumY);
}

// --- net section ----------------------------------------------------------------------------------------

void CEC5Protocol::WriteNetSectionCheck(CString& text, IQMember* member, const IQEC5MR1* result,
                                        const IQEC5MProp* input)
{
    text += RtfPar;
    text += RtfCourierBold;
    text += "Nettoquerschnittsnachweis";
    RtfAppendParagraph(text, {284, 5600, 6520});
    // The governing end, with ties going to the end, decides which pair of records the block
    // prints.
    const bool end = NetEndGoverns(*result);
    const SEC5NormalRecord& normal = end ? result->GetNetEndRecord() : result->GetNetStartRecord();
    const SEC5ShearRecord& shear = end ? result->GetNetShearEndRecord() : result->GetNetShearStartRecord();
    text += RtfCourier;
    text += end ? " am Stabende " : " am Stabanfang";
    // The shear force printed with the design forces comes from the normal record's v, not from
    // the shear record.
    WriteDesignForces(text, normal.my, normal.mz, normal.v, normal.n);
    // Shear comes before normal stress, and a record with a utilisation of zero or below writes no
    // block at all.
    if (shear.utilisation > 0.0)
        WriteShearCheck(text, member, shear, true, input);
    if (normal.utilisation > 0.0)
        WriteNormalStressCheck(text, member, normal, true);
}

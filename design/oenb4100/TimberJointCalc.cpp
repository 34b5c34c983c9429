/*
 * Supplies the steps that both dowel-joint calculations share. Every step reads the input record
 * and writes the result record through the two pointers it is given. ComputeSpacings turns the
 * diameter into spacings. ComputeWoodFactors sets the bearing, bending and angle factors of both
 * members. ComputeCapacity combines those factors with the piece thicknesses held in the results
 * into the load one dowel may carry, and ComputeDowelStiffness reads that load back. The factor
 * and spacing members persist on the object, so each step works from what earlier steps of this
 * run or a previous run left there.
 */
#include "design/oenb4100/TimberJointCalc.h"
#include "model/TimberJointData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace
{
bool Contains(const CString& text, const char* word) { return text.Find(word) >= 0; }

// Bearing (a, b) and bending (c, e) factors of one member [N/mm2] from its
// material; a material of none of the three kinds keeps the old values.
void WoodFactors(const CString& name, int code, double& a, double& b, double& c, double& e)
{
    const bool hardwood = Contains(name, "Laub");
    const bool softwood = !hardwood && (Contains(name, "Nadel") || Contains(name, "Brettschicht"));
    if (!hardwood && !softwood)
        return;
    b = hardwood ? 10.0 : 8.5;
    e = hardwood ? 60.0 : 51.0;
    // b and e do not depend on the build-up, and for code 0 a and c keep their previous values.
    // Example: softwood in build-up 11 gives a 4.0, b 8.5, c 23.0 and e 51.0.
    if (code == 11)
    {
        a = hardwood ? 5.0 : 4.0;
        c = hardwood ? 27.0 : 23.0;
    }
    else if (code == 12 || code == 23)
    {
        a = hardwood ? 6.5 : 5.5;
        c = hardwood ? 39.0 : 33.0;
    }
}

// Later matches override earlier ones, so a name with both "Nadel" and "Laub" gets 1.5. A name
// with none of the three words gives 0, and so a dowel stiffness of 0.
double StiffnessFactor(const CString& name)
{
    double f = 0.0;
    if (Contains(name, "Nadel"))
        f = 1.2;
    if (Contains(name, "Laub"))
        f = 1.5;
    if (Contains(name, "Brettschicht"))
        f = 1.2;
    return f;
}

// Example: a width of 12 in two pieces gives 6. An unknown piece count keeps the previous result.
double PieceThickness(double width, int pieces, double old)
{
    switch (pieces)
    {
    case CTimberJointData::kOnePiece: return width;
    case CTimberJointData::kTwoPiece: return width / 2.0;
    case CTimberJointData::kThreePiece: return width / 3.0;
    default: return old;
    }
}
} // namespace

CTimberJointCalc::CTimberJointCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue)
    : m_results(results), m_data(data), m_fullValue(fullValue)
{
}

double CTimberJointCalc::Ratio(double load, double permissible)
{
    if (permissible > 0.0)
        return load / permissible;
    return load > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

int CTimberJointCalc::FloorCount(double x)
{
    if (std::isnan(x))
        return 0;
    // Negative values round down, so -0.5 gives -1, which the +1 of the layout maxima turns into
    // 0.
    return static_cast<int>(std::floor(std::clamp(x, -1e6, 1e6)));
}

int CTimberJointCalc::CountOrNone(int a, int b)
{
    // The product is formed in 64 bits so it cannot overflow before the cap. 3 by 1 gives 3, while
    // 1 by 1 or any zero gives -1.
    const long long count = static_cast<long long>(a) * b;
    return count < 2 ? -1 : static_cast<int>(std::min<long long>(count, INT_MAX));
}

int CTimberJointCalc::GetBuildUpCode() const
{
    const int p1 = m_data->GetPieces1();
    const int p2 = m_data->GetPieces2();
    using D = CTimberJointData;
    if (p1 == D::kOnePiece && p2 == D::kOnePiece)
        return 11;
    // The order of the two members does not matter. One piece with three pieces gives 0.
    if ((p1 == D::kOnePiece && p2 == D::kTwoPiece) || (p1 == D::kTwoPiece && p2 == D::kOnePiece))
        return 12;
    if ((p1 == D::kTwoPiece && p2 == D::kThreePiece) || (p1 == D::kThreePiece && p2 == D::kTwoPiece))
        return 23;
    return 0;
}

void CTimberJointCalc::ComputeSpacings()
{
    const double d = m_data->GetDiameter();
    // The factor 0.1 brings the diameter to the scale of the spacings. d = 16 yields s1 9.6, s2,
    // s3 and s5 4.8, and s4 8.0.
    m_s1 = 6.0 * d * 0.1;
    m_s2 = 3.0 * d * 0.1;
    m_s3 = 3.0 * d * 0.1;
    m_s4 = 5.0 * d * 0.1;
    m_s5 = 3.0 * d * 0.1;
    // s6 is at least s5. At 90 degrees with d = 16 it is max(8.0, 4.8) = 8.0.
    m_s6 = std::max(m_s4 * std::sin(m_data->GetAbsAngle()), m_s5);
}

void CTimberJointCalc::ComputeWoodFactors()
{
    const int code = GetBuildUpCode();
    WoodFactors(m_data->GetMaterialName1(), code, m_a1, m_b1, m_c1, m_e1);
    WoodFactors(m_data->GetMaterialName2(), code, m_a2, m_b2, m_c2, m_e2);
    const double twoPi = 2.0 * std::acos(-1.0);
    // eta falls linearly with the absolute angle in radians: 0 gives 1 and pi/2 gives 0.75.
    m_eta1 = 1.0 - std::fabs(m_data->GetAngle1()) / twoPi;
    m_eta2 = 1.0 - std::fabs(m_data->GetAngle()) / twoPi;
}

double CTimberJointCalc::ComputeCapacity()
{
    // Thicknesses are scaled by 10 to match the diameter, so ComputePieceThickness must have run
    // before this.
    const double t1 = m_results->GetPieceThickness1() * 10.0;
    const double t2 = m_results->GetPieceThickness2() * 10.0;
    const double d = m_data->GetDiameter();
    const double d2 = d * d;
    const int p1 = m_data->GetPieces1();

    // Bearing and bending factors of each member as they enter the four
    // failure terms; a middle piece takes b and e, side pieces a and c.
    double bear1 = 0.0, bend1 = 0.0, bear2 = 0.0, bend2 = 0.0;
    double load = 0.0;
    const int code = GetBuildUpCode();
    switch (code)
    {
    case 11:
        bear1 = m_a1, bend1 = m_c1, bear2 = m_a2, bend2 = m_c2;
        break;
    case 12:
        if (p1 == CTimberJointData::kOnePiece)
            bear1 = m_b1, bend1 = m_e1, bear2 = 2.0 * m_a2, bend2 = 2.0 * m_c2;
        else
            bear1 = 2.0 * m_a1, bend1 = 2.0 * m_c1, bear2 = m_b2, bend2 = m_e2;
        break;
    case 23:
        if (p1 == CTimberJointData::kTwoPiece)
            bear1 = 2.0 * m_b1, bend1 = 2.0 * m_e1, bear2 = 2.0 * m_a2 + m_b2, bend2 = 2.0 * m_c2 + m_e2;
        else
            bear1 = 2.0 * m_a1 + m_b1, bend1 = 2.0 * m_c1 + m_e1, bear2 = 2.0 * m_b2, bend2 = 2.0 * m_e2;
        break;
    default:
        break;
    }
    if (code != 0)
        load = std::min({bear1 * t1 * d * m_eta1, bend1 * d2 * m_eta1, bear2 * t2 * d * m_eta2,
                         bend2 * d2 * m_eta2});

    // Grading class S7 (MS7 contains it) reduces the load.
    if (Contains(m_data->GetMaterialQuality1(), "S7") || Contains(m_data->GetMaterialQuality2(), "S7"))
        load *= 0.7;
    if (d >= 24.0)
        load *= 0.9;
    m_results->SetPermissibleLoad(load);
    return load;
}

void CTimberJointCalc::ComputeDowelStiffness()
{
    const double f1 = StiffnessFactor(m_data->GetMaterialName1());
    const double f2 = StiffnessFactor(m_data->GetMaterialName2());
    // Uses the permissible load last stored in the results, so the step that stores it must run
    // first. Without m_fullValue the value is cut to 80 %.
    double c = m_results->GetPermissibleLoad() * (f1 + f2) / 2.0;
    if (!m_fullValue)
        c *= 0.8;
    m_results->SetDowelStiffness(c);
}

void CTimberJointCalc::ComputePieceThickness()
{
    m_results->SetPieceThickness1(
        PieceThickness(m_data->GetWidth1(), m_data->GetPieces1(), m_results->GetPieceThickness1()));
    m_results->SetPieceThickness2(
        PieceThickness(m_data->GetWidth2(), m_data->GetPieces2(), m_results->GetPieceThickness2()));
}

int CTimberJointCalc::ComputeDowelCount()
{
    const int n = m_data->IsCircleLayout() ? m_data->GetOuterCount() + m_data->GetInnerCount()
                                           : m_data->GetRows() * m_data->GetColumns();
    return m_results->SetDowelCount(n);
}

void CTimberJointCalc::CheckDiameter()
{
    const double d = m_data->GetDiameter();
    // Written as a negated range test, so a NaN diameter fails as well.
    if (!(d >= 8.0 && d <= 30.0))
        m_results->SetErrorCode(CTimberJointR1::kDiameterOutOfRange);
}

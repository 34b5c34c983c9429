/*
 * Derives the section values the analysis and design read from the stored raw values, the kind and
 * the angle. A quarter turn (pi/2 or 3 pi/2) swaps the y and z roles of the second moments,
 * plastic moduli, eta and zeta values and buckling factors. The four elastic moduli are instead
 * shifted by the number of quarter turns. Setters report each change to the owning structure
 * through NotifyModified.
 */
#include "model/CrossSection.h"
#include "model/Geometry.h"

#include <cmath>

namespace
{
// Tolerance of the angle tests: one unit of double rounding at 1.
constexpr double kAngleTolerance = 2.220446049250313e-16;

bool AngleIs(double angle, double target)
{
    // Strict test within one rounding unit, so an angle off by more than the last bit matches no
    // target.
    return std::fabs(angle - target) < kAngleTolerance;
}
}

const char* CrossSectionKindCode(int kind)
{
    static const char* const codes[] = {"I", "U", "T", "TW", "L", "KH", "KV", "RH", "RV"};
    if (kind < CS_KIND_I || kind > CS_KIND_RV)
        return "UNDEF";
    return codes[kind];
}

CCrossSection::CCrossSection(IQSystem* owner, int id, double a, double iy,
                             const CString& profileClass, const CString& profileName, int kind,
                             double angle)
    : m_owner(owner), m_id(id), m_a(a), m_iy(iy), m_profileClass(profileClass),
      m_profileName(profileName), m_kind(kind), m_angle(angle)
{
}

bool CCrossSection::IsRotated() const
{
    const double pi = Pi();
    return AngleIs(m_angle, pi / 2.0) || AngleIs(m_angle, 3.0 * pi / 2.0);
}

double CCrossSection::GetIy() const
{
    return IsRotated() ? m_values[OPT_IZ] : m_iy;
}

double CCrossSection::GetIz() const
{
    return IsRotated() ? m_iy : m_values[OPT_IZ];
}

double CCrossSection::GetWplY() const
{
    if (!m_has[OPT_WPLY])
        return 0.0;
    return IsRotated() ? m_values[OPT_WPLZ] : m_values[OPT_WPLY];
}

double CCrossSection::GetWplZ() const
{
    if (!m_has[OPT_WPLZ])
        return 0.0;
    return IsRotated() ? m_values[OPT_WPLY] : m_values[OPT_WPLZ];
}

double CCrossSection::GetIEta() const
{
    if (!m_has[OPT_IETA])
        return 0.0;
    return IsRotated() ? m_values[OPT_IZETA] : m_values[OPT_IETA];
}

double CCrossSection::GetIZeta() const
{
    if (!m_has[OPT_IZETA])
        return 0.0;
    return IsRotated() ? m_values[OPT_IETA] : m_values[OPT_IZETA];
}

// Elastic section moduli of the unrotated section by kind. Where a needed
// value is missing the modulus is 0.
double CCrossSection::GetWy1Raw() const
{
    // Iy divided by a fibre distance chosen by kind: h/2, h/2 + ys for T and TW, ys for L, h - ys
    // otherwise. Example for I: Iy = 8.36e-5 and h = 0.3 give 2 × 8.36e-5 / 0.3 ≈ 5.57e-4.
    const double h = m_values[OPT_H], ys = m_values[OPT_YS];
    switch (m_kind)
    {
    case CS_KIND_I: case CS_KIND_KH: case CS_KIND_KV: case CS_KIND_RH: case CS_KIND_RV: case CS_KIND_U:
        return 2.0 * m_iy / h;
    case CS_KIND_T: case CS_KIND_TW:
        return m_has[OPT_YS] ? m_iy / (h / 2.0 + ys) : 0.0;
    case CS_KIND_L:
        // A given ys of 0 also yields 0 here, avoiding a division by zero.
        return m_has[OPT_YS] && std::fabs(ys) > 0.0 ? m_iy / ys : 0.0;
    default:
        return m_has[OPT_YS] ? m_iy / (h - ys) : 0.0;
    }
}

double CCrossSection::GetWy2Raw() const
{
    // Distances to the other fibre: h/2 - ys for T and TW, h - ys for L, ys otherwise; the kinds
    // listed first give the same value as Wy1.
    const double h = m_values[OPT_H], ys = m_values[OPT_YS];
    switch (m_kind)
    {
    case CS_KIND_I: case CS_KIND_KH: case CS_KIND_KV: case CS_KIND_RH: case CS_KIND_RV: case CS_KIND_U:
        return 2.0 * m_iy / h;
    case CS_KIND_T: case CS_KIND_TW:
        return m_has[OPT_YS] ? m_iy / (h / 2.0 - ys) : 0.0;
    case CS_KIND_L:
        return m_has[OPT_YS] && std::fabs(ys) > 0.0 ? m_iy / (h - ys) : 0.0;
    default:
        return m_has[OPT_YS] ? m_iy / ys : 0.0;
    }
}

double CCrossSection::GetWz1Raw() const
{
    const double b = m_values[OPT_B], ys = m_values[OPT_YS], zs = m_values[OPT_ZS];
    const double iz = m_values[OPT_IZ];
    switch (m_kind)
    {
    case CS_KIND_I: case CS_KIND_KH: case CS_KIND_KV: case CS_KIND_RH: case CS_KIND_RV:
    case CS_KIND_T: case CS_KIND_TW:
        return 2.0 * iz / b;
    case CS_KIND_U:
        return iz / ys;
    case CS_KIND_L:
        return m_has[OPT_ZS] && std::fabs(zs) > 0.0 ? iz / zs : 0.0;
    default:
        return m_has[OPT_YS] ? iz / zs : 0.0;
    }
}

double CCrossSection::GetWz2Raw() const
{
    const double b = m_values[OPT_B], ys = m_values[OPT_YS], zs = m_values[OPT_ZS];
    const double iz = m_values[OPT_IZ];
    switch (m_kind)
    {
    case CS_KIND_I: case CS_KIND_KH: case CS_KIND_KV: case CS_KIND_RH: case CS_KIND_RV:
    case CS_KIND_T: case CS_KIND_TW:
        return 2.0 * iz / b;
    case CS_KIND_U:
        return iz / (b - ys);
    case CS_KIND_L:
        return m_has[OPT_ZS] && std::fabs(zs) > 0.0 ? iz / (b - zs) : 0.0;
    default:
        return m_has[OPT_YS] ? iz / (b - zs) : 0.0;
    }
}

// Section moduli in member axes. In the order Wy1, Wz1, Wy2, Wz2 each quarter
// turn of the section moves every modulus one place on: pi/2 is one turn,
// pi two, 3 pi/2 three; any other angle reads like 0.
double CCrossSection::GetRotatedModulus(int place) const
{
    const double pi = Pi();
    int turns = 0;
    // Example: angle pi/2 and place 0 give (0 + 1) % 4 = 1, the raw Wz1; at 3 pi/2 the same place
    // gives 3, the raw Wz2.
    if (AngleIs(m_angle, pi / 2.0))
        turns = 1;
    else if (AngleIs(m_angle, 3.0 * pi / 2.0))
        turns = 3;
    else if (AngleIs(m_angle, pi))
        turns = 2;
    switch ((place + turns) % 4)
    {
    case 0:
        return GetWy1Raw();
    case 1:
        return GetWz1Raw();
    case 2:
        return GetWy2Raw();
    default:
        return GetWz2Raw();
    }
}

double CCrossSection::GetWy1() const
{
    return GetRotatedModulus(0);
}

double CCrossSection::GetWz1() const
{
    return GetRotatedModulus(1);
}

double CCrossSection::GetWy2() const
{
    return GetRotatedModulus(2);
}

double CCrossSection::GetWz2() const
{
    return GetRotatedModulus(3);
}

double CCrossSection::CalcBucklingAlphaY(bool coldFormed, bool welded) const
{
    switch (m_kind)
    {
    case CS_KIND_I:
    {
        // Rolled I: 0.76 above tf = 0.08, 0.21 for h/b > 1.2 with tf up to 0.04, else 0.34;
        // welded: 0.34 up to tf = 0.04, else 0.49. Example: h = 0.3, b = 0.15, tf = 0.0107 give
        // h/b = 2 and 0.21.
        const double tf = GetTf();
        if (welded)
            return tf <= 0.04 ? 0.34 : 0.49;
        if (tf > 0.08)
            return 0.76;
        const double r = GetH() / GetB();
        if (r > 1.2 && tf <= 0.04)
            return 0.21;
        return 0.34;
    }
    case CS_KIND_KH: case CS_KIND_RH:
        return coldFormed ? 0.34 : 0.21;
    case CS_KIND_U: case CS_KIND_T: case CS_KIND_TW: case CS_KIND_L: case CS_KIND_KV: case CS_KIND_RV:
        return 0.49;
    default:
        return -1000.0;
    }
}

double CCrossSection::CalcBucklingAlphaZ(bool coldFormed, bool welded) const
{
    switch (m_kind)
    {
    case CS_KIND_I:
    {
        // Same thresholds as the y factor, each result one step further along 0.21, 0.34, 0.49,
        // 0.76, except the rolled tf > 0.08 case, which stays 0.76.
        const double tf = GetTf();
        if (welded)
            return tf <= 0.04 ? 0.49 : 0.76;
        if (tf > 0.08)
            return 0.76;
        const double r = GetH() / GetB();
        if (r > 1.2 && tf <= 0.04)
            return 0.34;
        return 0.49;
    }
    case CS_KIND_KH: case CS_KIND_RH:
        return coldFormed ? 0.34 : 0.21;
    case CS_KIND_U: case CS_KIND_T: case CS_KIND_TW: case CS_KIND_L: case CS_KIND_KV: case CS_KIND_RV:
        return 0.49;
    default:
        return -1000.0;
    }
}

double CCrossSection::GetBucklingAlphaZ(bool coldFormed, bool welded) const
{
    // A quarter turn puts the unrotated y factor on the z axis; GetBucklingAlphaY below mirrors
    // this.
    return IsRotated() ? CalcBucklingAlphaY(coldFormed, welded) : CalcBucklingAlphaZ(coldFormed, welded);
}

double CCrossSection::GetBucklingAlphaY(bool coldFormed, bool welded) const
{
    return IsRotated() ? CalcBucklingAlphaZ(coldFormed, welded) : CalcBucklingAlphaY(coldFormed, welded);
}

bool CCrossSection::IsDoublySymmetric() const
{
    // The range test takes every kind numbered from KH to RV, so it depends on the order of those
    // constants.
    return m_kind == CS_KIND_I || (m_kind >= CS_KIND_KH && m_kind <= CS_KIND_RV);
}

bool CCrossSection::IsUserDefined() const
{
    return !m_profileClass.IsEmpty() && m_profileClass.GetAt(0) == U'*';
}

double CCrossSection::GetFlangeDistance() const
{
    if (m_kind == CS_KIND_I || m_kind == CS_KIND_RH)
        return m_values[OPT_H] - m_values[OPT_TF];
    return 0.0;
}

double CCrossSection::GetWebArea() const
{
    const double h = m_values[OPT_H], b = m_values[OPT_B];
    const double tw = m_values[OPT_TW], tf = m_values[OPT_TF];
    // Example: h = 0.3, tf = 0.0107, tw = 0.0071 give (0.3 - 0.0107) × 0.0071 ≈ 2.05e-3.
    if (m_kind == CS_KIND_I)
        return (h - tf) * tw;
    if (m_kind == CS_KIND_RH)
    {
        const double pi = Pi();
        // These angles are compared exactly rather than through AngleIs, and any other angle gives
        // 0; a quarter turn uses 2 (b - tw) tf instead of 2 (h - tf) tw.
        if (m_angle == 0.0 || m_angle == pi)
            return 2.0 * (h - tf) * tw;
        if (m_angle == pi / 2.0 || m_angle == 3.0 * pi / 2.0)
            return 2.0 * (b - tw) * tf;
    }
    return 0.0;
}

void CCrossSection::NotifyModified()
{
    if (m_owner)
        m_owner->SetModified();
}

void CCrossSection::SetA(double a)
{
    // An equal value returns early, so setting the current value again does not mark the structure
    // modified.
    if (a == m_a)
        return;
    m_a = a;
    NotifyModified();
}

void CCrossSection::SetIy(double iy)
{
    if (iy == m_iy)
        return;
    m_iy = iy;
    NotifyModified();
}

void CCrossSection::SetKind(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    NotifyModified();
}

void CCrossSection::SetOptional(Optional i, double v)
{
    // A value never given notifies even when equal: storing 0 into the default 0 still sets the
    // flag.
    if (m_has[i] && m_values[i] == v)
        return;
    m_values[i] = v;
    m_has[i] = true;
    NotifyModified();
}

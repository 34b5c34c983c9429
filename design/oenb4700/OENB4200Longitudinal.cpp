// Longitudinal reinforcement at a sample point: the design for a load case
// and for the combinations of a group, the written results, and the
// minimum and maximum reinforcement.

#include "design/oenb4700/OENB4200Engine.h"

#include "model/IQOENB4200MProp.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kT = COENB4200Engine::kTol;
}

// Concrete compressive stress on the parabola at distance eta from the neutral axis: strain is
// curvature times eta and stress is 2 fcd (e/c2)(1 - e/(2 c2)). For example, e = 0.001 with c2 =
// 0.002 gives 2 fcd x 0.5 x 0.75 = 0.75 fcd, and e = c2 gives fcd.
double COENB4200Engine::ConcreteEdgeStress(double h, double eta) const
{
    const double c2 = std::fabs(m_dEpsC2);
    const double kappa = std::fabs(m_dEpsTop - m_dEpsBottom) / h;
    return (2 * m_dFcd * kappa * eta / c2) * (1 - kappa * eta / (2 * c2));
}

void COENB4200Engine::WriteSampleResults(double h, COENB4200DesignValues& v)
{
    v.m_dXMinusH = m_dXMinusH;
    v.m_dLeverArm = m_dLeverArm;
    const double eT = m_dEpsTop, eB = m_dEpsBottom;
    // Edge strains of different magnitude mean bending: each compressed edge takes its parabola
    // stress and a tensile edge takes 0. At the top, eta is measured from m_dZc2 when that is set,
    // and from h otherwise.
    if (std::fabs(std::fabs(eT) - std::fabs(eB)) > kT)
    {
        if (eT >= kT)
            m_dSigCTop = 0.0;
        else if (m_dZc2 > kT)
            m_dSigCTop = ConcreteEdgeStress(h, m_dZc2 + m_dXMinusH);
        else
            m_dSigCTop = ConcreteEdgeStress(h, h + m_dXMinusH);
        m_dSigCBottom = eB < kT ? ConcreteEdgeStress(h, m_dXMinusH) : 0.0;
    }
    else
    {
        // Equal magnitudes mean a uniform strain: an edge carries fcd only at a compression of
        // exactly 0.002, and 0 otherwise.
        m_dSigCTop = eT < kT && std::fabs(eT) == 0.002 ? m_dFcd : 0.0;
        m_dSigCBottom = eB < kT && std::fabs(eB) == 0.002 ? m_dFcd : 0.0;
    }
    CalcSteelStresses(m_dSigSTop, m_dSigSBottom, m_dEpsSTop, m_dEpsSBottom);
    // Strains become per mille (x1000), stresses go from kN/m2 to kN/cm2 (x1e-4) and areas from m2
    // to cm2 (x1e4). A turned design swaps top and bottom so that the results read in the unturned
    // orientation.
    const bool sw = m_bTurned;
    v.m_dEpsCTop = 1000 * (sw ? eB : eT);
    v.m_dEpsCBottom = 1000 * (sw ? eT : eB);
    v.m_dSigCTop = 1e-4 * (sw ? m_dSigCBottom : m_dSigCTop);
    v.m_dSigCBottom = 1e-4 * (sw ? m_dSigCTop : m_dSigCBottom);
    v.m_dEpsSTop = 1000 * (sw ? m_dEpsSBottom : m_dEpsSTop);
    v.m_dEpsSBottom = 1000 * (sw ? m_dEpsSTop : m_dEpsSBottom);
    v.m_dSigSTop = 1e-4 * (sw ? m_dSigSBottom : m_dSigSTop);
    v.m_dSigSBottom = 1e-4 * (sw ? m_dSigSTop : m_dSigSBottom);
    if (IsCircle())
    {
        v.m_dAsTop = 0.0;
        // For a circle, m_dAsBottom is the area of one bar; the total is reported as bottom area.
        // For example, 1e-4 m2 per bar with 56 bars gives 56 cm2.
        v.m_dAsBottom = 1e4 * m_nBars * m_dAsBottom;
    }
    else
    {
        v.m_dAsTop = 1e4 * (sw ? m_dAsBottom : m_dAsTop);
        v.m_dAsBottom = 1e4 * (sw ? m_dAsTop : m_dAsBottom);
    }
    // State 3 marks compression reinforcement and 0 a plain design; the limit checks may raise it
    // to 4 or 5 afterwards.
    v.m_nStateMN = m_bCompReinf ? 3 : 0;
}

void COENB4200Engine::ClearSampleResults(COENB4200DesignValues& v)
{
    v.m_dEpsCTop = v.m_dEpsCBottom = v.m_dEpsSTop = v.m_dEpsSBottom = 0.0;
    v.m_dSigCTop = v.m_dSigCBottom = v.m_dSigSTop = v.m_dSigSBottom = 0.0;
    v.m_dAsTop = v.m_dAsBottom = 0.0;
}

void COENB4200Engine::CalcReinforcementLimits(double h, const CPolygon& poly,
                                              COENB4200DesignValues& v, double N, double M)
{
    const double A = m_dA;
    const double f = 0.001 * m_dFyd;
    const double d2 = m_dEdgeBottom;
    // Threshold on m_dXMinusH that separates the rules. With h = 0.5 and d2 = 0.05: c = 0.0035 x
    // 0.05 / 0.45 ≈ 0.000389 and L = -(0.000389 x 0.5 / 0.003111) = -0.0625. So xh > -0.0625 with
    // N < 0 takes the compression rule.
    const double c = 0.0035 * d2 / (h - d2);
    const double L = -(c * h / (0.0035 - c));
    const double xh = m_dXMinusH;
    const bool uniform = xh == kUniform;
    const bool noForces = std::fabs(N) < kT && std::fabs(M) < kT;
    const bool circle = IsCircle();

    // One rule from the present state alone: a sample without forces is
    // treated as bending, whatever an earlier design left in the strain
    // state; a state none of the three conditions names is a tension member
    // when nothing is compressed and a bending member otherwise.
    enum { kCompression, kBending, kTension } rule = kBending;
    if (noForces)
        rule = kBending;
    else if ((xh > L || uniform) && N < -kT)
        rule = kCompression;
    else if ((xh < L && h <= std::fabs(xh)) || (uniform && N >= -kT))
        rule = kTension;
    else if (xh < L && h > std::fabs(xh))
        rule = kBending;
    else
        rule = xh >= kNoCompression ? kTension : kBending;

    double minT = 0.0, maxT = 0.0, minB = 0.0, maxB = 0.0;
    switch (rule)
    {
    case kCompression:
    {
        // Minimum is the larger of 0.28% of the area and 0.15 |N| / fyd. A rectangle or T splits
        // it and the 8% maximum half per face; a circle carries the whole on the bottom.
        const double mn = std::max(0.0028 * A, 0.15 * std::fabs(N) / m_dFyd);
        if (circle)
        {
            minB = mn;
            maxB = 0.08 * A;
        }
        else
        {
            minT = minB = 0.5 * mn;
            maxT = maxB = 0.5 * 0.08 * A;
        }
        break;
    }
    case kBending:
    {
        // CalcTensionZoneArea adds to m_dTensionArea, so it is cleared first. The tension zone is
        // the part below the working centroid.
        m_dTensionArea = 0.0;
        CalcTensionZoneArea(poly, m_dZs);
        const double act = m_dTensionArea;
        const double mn = std::max(0.0028 * act, 1.22 * act / f);
        if (circle)
        {
            // A circle doubles the one-face bending values because its single bottom figure stands
            // for the whole ring.
            minB = 2 * mn;
            maxB = 2 * 0.04 * A;
        }
        else
        {
            minT = minB = mn;
            maxT = maxB = 0.04 * A;
        }
        break;
    }
    case kTension:
    {
        // Tension takes 1.25 times the bending formula applied to the whole area, split over the
        // faces like compression.
        const double mn = 1.25 * std::max(0.0028 * A, 1.22 * A / f);
        if (circle)
        {
            minB = mn;
            maxB = 0.08 * A;
        }
        else
        {
            minT = minB = 0.5 * mn;
            maxT = maxB = 0.5 * 0.08 * A;
        }
        break;
    }
    }
    // Stored in cm2 in the working orientation, then swapped into v when the section is turned.
    m_dMinAsTop = 1e4 * minT;
    m_dMaxAsTop = 1e4 * maxT;
    m_dMinAsBottom = 1e4 * minB;
    m_dMaxAsBottom = 1e4 * maxB;
    const bool sw = m_bTurned;
    v.m_dMinAsTop = sw ? m_dMinAsBottom : m_dMinAsTop;
    v.m_dMaxAsTop = sw ? m_dMaxAsBottom : m_dMaxAsTop;
    v.m_dMinAsBottom = sw ? m_dMinAsTop : m_dMinAsBottom;
    v.m_dMaxAsBottom = sw ? m_dMaxAsTop : m_dMaxAsBottom;
}

void COENB4200Engine::CheckReinforcementLimits(COENB4200DesignValues& v) const
{
    // State 1 (design failed) keeps its cleared areas; no minimum is imposed on it.
    if (v.m_nStateMN == 1)
        return;
    const bool C = m_bCompReinf;
    double& AT = v.m_dAsTop;
    double& AB = v.m_dAsBottom;
    // The symmetric switch adds a second layer only on an unturned section; a turned one needs
    // m_bTwoLayers.
    const bool twoLayers = (!m_bTurned && (m_bTwoLayers || m_bSymmetric)) ||
                           (m_bTurned && m_bTwoLayers);
    if (twoLayers)
    {
        if (IsCircle())
        {
            if (AB < v.m_dMinAsBottom)
            {
                AB = v.m_dMinAsBottom;
                v.m_nStateMN = 4;
            }
            if (AB > v.m_dMaxAsBottom)
                v.m_nStateMN = 5;
        }
        else if (!m_bTurned)
        {
            // With compression reinforcement, the designed areas stand below the minimum; only the
            // maximum is checked. The check for 5 runs after raising, so exceeding a maximum
            // overrides state 4.
            if (AB < v.m_dMinAsBottom && !C)
            {
                AB = v.m_dMinAsBottom;
                v.m_nStateMN = 4;
            }
            if (AT < v.m_dMinAsTop && !C)
            {
                AT = v.m_dMinAsTop;
                v.m_nStateMN = 4;
            }
            if (AB > v.m_dMaxAsBottom || AT > v.m_dMaxAsTop)
                v.m_nStateMN = 5;
        }
        else
        {
            if (AT < v.m_dMinAsTop && !C)
            {
                AT = v.m_dMinAsTop;
                v.m_nStateMN = 4;
            }
            if (AB < v.m_dMinAsBottom && !C)
            {
                AB = v.m_dMinAsBottom;
                v.m_nStateMN = 4;
            }
            if (AT > v.m_dMaxAsTop || AB > v.m_dMaxAsBottom)
                v.m_nStateMN = 5;
        }
        return;
    }
    // One layer: only the tension face is checked, bottom unturned and top turned. Raising it to
    // the minimum sets the other face to 0.
    if (!m_bTurned)
    {
        if (AB < v.m_dMinAsBottom)
        {
            AB = v.m_dMinAsBottom;
            AT = 0.0;
            v.m_nStateMN = 4;
        }
        if (AB > v.m_dMaxAsBottom)
            v.m_nStateMN = 5;
    }
    else
    {
        if (AT < v.m_dMinAsTop)
        {
            AT = v.m_dMinAsTop;
            AB = 0.0;
            v.m_nStateMN = 4;
        }
        if (AT > v.m_dMaxAsTop)
            v.m_nStateMN = 5;
    }
}

void COENB4200Engine::CheckReinforcementLimitsNoForces(COENB4200DesignValues& v) const
{
    if (v.m_nStateMN == 1)
        return;
    const bool twoLayers = (!m_bTurned && (m_bTwoLayers || m_bSymmetric)) ||
                           (m_bTurned && m_bTwoLayers);
    if (twoLayers)
    {
        CheckReinforcementLimits(v);
        return;
    }
    double& AT = v.m_dAsTop;
    double& AB = v.m_dAsBottom;
    // With no forces and one layer, the face opposite the usual tension face is tested, and both
    // faces receive their minima.
    if (!m_bTurned)
    {
        if (AT < v.m_dMinAsTop)
        {
            AT = v.m_dMinAsTop;
            AB = v.m_dMinAsBottom;
            v.m_nStateMN = 4;
        }
        if (AT > v.m_dMaxAsTop)
            v.m_nStateMN = 5;
    }
    else
    {
        if (AB < v.m_dMinAsBottom)
        {
            AB = v.m_dMinAsBottom;
            AT = v.m_dMinAsTop;
            v.m_nStateMN = 4;
        }
        if (AB > v.m_dMaxAsBottom)
            v.m_nStateMN = 5;
    }
}

// Applies the same minimum rules as CheckReinforcementLimits to bare areas without touching a
// state, so that a combination's demand can be compared before it is written.
void COENB4200Engine::RaiseToMinimum(const COENB4200DesignValues& v, double& asTop,
                                     double& asBottom) const
{
    if (v.m_nStateMN == 1)
        return;
    const bool twoLayers = (!m_bTurned && (m_bTwoLayers || m_bSymmetric)) ||
                           (m_bTurned && m_bTwoLayers);
    if (twoLayers)
    {
        if (IsCircle())
        {
            asBottom = std::max(asBottom, v.m_dMinAsBottom);
            return;
        }
        if (m_bCompReinf)
            return;
        asBottom = std::max(asBottom, v.m_dMinAsBottom);
        asTop = std::max(asTop, v.m_dMinAsTop);
        return;
    }
    if (!m_bTurned)
    {
        if (asBottom < v.m_dMinAsBottom)
        {
            asBottom = v.m_dMinAsBottom;
            asTop = 0.0;
        }
    }
    else if (asTop < v.m_dMinAsTop)
    {
        asTop = v.m_dMinAsTop;
        asBottom = 0.0;
    }
}

void COENB4200Engine::DesignSample(CPolygon& work, COENB4200DesignValues& sample, double& M,
                                   double N, double&)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    const SCrs& crs = m_aSections[0];
    const double h = crs.h;
    // The working polygon is rebuilt from the section on every call, so a turn from an earlier
    // sample does not carry over. This method leaves RestoreAfterTurn to the caller.
    work.clear();
    CopySectionPolygon(crs, work);
    m_bTurned = false;
    if (M < -kT)
        TurnSection(h, work, M);
    CalcWorkingSectionValues(h, work);
    ResetDesignFlags();
    // No forces: state 2 with zero areas, then only the minimum reinforcement.
    if (std::fabs(M) <= kT && std::fabs(N) <= kT)
    {
        sample.m_nStateMN = 2;
        ClearSampleResults(sample);
        CalcReinforcementLimits(h, work, sample, N, M);
        CheckReinforcementLimitsNoForces(sample);
        return;
    }
    if (!DesignForces(h, work, M, N))
    {
        sample.m_nStateMN = 1;
        ClearSampleResults(sample);
    }
    else if (m_bConcreteSuffices)
        ClearSampleResults(sample);
    else
        WriteSampleResults(h, sample);
    CalcReinforcementLimits(h, work, sample, N, M);
    CheckReinforcementLimits(sample);
}

void COENB4200Engine::CalcReinforcementLimitsBoth(double h, const CPolygon& poly,
                                                  COENB4200DesignValues& top,
                                                  COENB4200DesignValues& bottom)
{
    CalcReinforcementLimits(h, poly, top, top.m_dN, top.m_dM);
    CalcReinforcementLimits(h, poly, bottom, bottom.m_dN, bottom.m_dM);
}

void COENB4200Engine::DesignSampleGroup(CPolygon& work, COENB4200DesignValues& top,
                                        COENB4200DesignValues& bottom, double M, double N,
                                        int sampleRef, int extreme)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    const SCrs& crs = m_aSections[0];
    const double h = crs.h;
    work.clear();
    CopySectionPolygon(crs, work);
    m_bTurned = false;
    if (M < -kT)
        TurnSection(h, work, M);
    CalcWorkingSectionValues(h, work);
    ResetDesignFlags();
    // M is |M| after a turn; signedM restores the sign for the recorded forces.
    const double signedM = m_bTurned ? -M : M;
    if (std::fabs(M) <= kT && std::fabs(N) <= kT)
    {
        for (COENB4200DesignValues* s : {&top, &bottom})
        {
            // Top results compare their top area and bottom results their bottom area. A face that
            // an earlier combination already gave area keeps it; only an empty face gets state 2
            // and its minimum.
            const double held = s == &top ? s->m_dAsTop : s->m_dAsBottom;
            if (std::fabs(held) >= kT)
                continue;
            s->m_nStateMN = 2;
            if (m_bSecondOrder)
                CalcReinforcementLimitsBoth(h, work, top, bottom);
            else
            {
                CalcReinforcementLimits(h, work, top, 0.0, 0.0);
                CalcReinforcementLimits(h, work, bottom, 0.0, 0.0);
            }
            CheckReinforcementLimitsNoForces(*s);
            s->m_nBendingCase = sampleRef;
            s->m_nBendingExtreme = extreme;
        }
        if (m_bTurned)
            RestoreAfterTurn();
        return;
    }
    if (DesignForces(h, work, M, N))
        TakeOverGoverning(h, work, top, bottom, M, N, sampleRef, extreme);
    else
    {
        for (COENB4200DesignValues* s : {&top, &bottom})
        {
            s->m_nStateMN = 1;
            s->m_dM = signedM;
            s->m_dN = N;
        }
        // Stops further extremes of the group after a failed design; both results then record
        // state 1 with the failing forces.
        m_bStopGroup = true;
        if (m_bTurned)
            RestoreAfterTurn();
    }
}

void COENB4200Engine::TakeOverGoverning(double h, CPolygon& work, COENB4200DesignValues& top,
                                        COENB4200DesignValues& bottom, double M, double N,
                                        int sampleRef, int extreme)
{
    const double signedM = m_bTurned ? -M : M;
    // The demand of this combination, raised to its own minimum, against
    // what each sample holds.
    COENB4200DesignValues limits;
    limits.m_nStateMN = 0;
    CalcReinforcementLimits(h, work, limits, N, signedM);
    // Demand in cm2, in the unturned orientation; a circle puts its total bar area on the bottom,
    // as WriteSampleResults does.
    double AT = 1e4 * (m_bTurned ? m_dAsBottom : m_dAsTop);
    double AB = 1e4 * (m_bTurned ? m_dAsTop : m_dAsBottom);
    if (IsCircle())
    {
        AT = 0.0;
        AB = 1e4 * m_nBars * m_dAsBottom;
    }
    if (m_bConcreteSuffices)
        AT = AB = 0.0;
    auto take = [&](COENB4200DesignValues& s) {
        if (m_bConcreteSuffices)
        {
            ClearSampleResults(s);
            s.m_nStateMN = 0;
            s.m_dXMinusH = m_dXMinusH;
            s.m_dLeverArm = m_dLeverArm;
        }
        else
            WriteSampleResults(h, s);
        s.m_nBendingCase = sampleRef;
        s.m_nBendingExtreme = extreme;
        s.m_dM = signedM;
        s.m_dN = N;
        CalcReinforcementLimits(h, work, s, N, signedM);
        CheckReinforcementLimits(s);
    };
    // Raising before the comparison makes a combination below the minimum compete with its minimum
    // area.
    RaiseToMinimum(limits, AT, AB);
    // Equal demand within 2^-23 also takes over, so on equal areas the later combination governs.
    // For example, held 5.0 and new 5.0 gives 5.0 + 1.2e-7 > 5.0. Taking over rewrites the whole
    // result: forces, strains, limits and state.
    if (AT + kT > top.m_dAsTop)
        take(top);
    if (AB + kT > bottom.m_dAsBottom)
        take(bottom);
    if (m_bTurned)
        RestoreAfterTurn();
}

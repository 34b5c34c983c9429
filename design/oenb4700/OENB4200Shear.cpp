// Shear design: strut inclination and resistance of the concrete struts,
// stirrups, their minimum and spacing, and the shift length of the tensile
// force line with its additional longitudinal reinforcement.

#include "design/oenb4700/OENB4200Engine.h"

#include "model/IQOENB4200MProp.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kT = COENB4200Engine::kTol;
}

double COENB4200Engine::WebWidthCm(bool) const
{
    const double pi = std::acos(-1.0);
    switch (m_member.m_nKind)
    {
    case 6:
        return 100 * std::sqrt(pi * m_member.m_dH * m_member.m_dH / 4);
    case 2:
        // The web carries the shear of a T beam, in both orders and for
        // both the minimum stirrups and the struts.
        return 100 * m_member.m_dTw;
    default:
        return 100 * m_member.m_dB;
    }
}

double COENB4200Engine::ShearLeverArm() const
{
    const double pi = std::acos(-1.0);
    double h = m_member.m_dH;
    if (IsCircle())
        h = std::sqrt(pi * h * h / 4);
    return 0.9 * (h - std::max(m_pInput->GetEdgeDistTop(), m_pInput->GetEdgeDistBottom()));
}

double COENB4200Engine::CalcVRdc(double N, double t, bool atSample) const
{
    const double nu = std::max(0.5, 0.7 - 1.5 * m_dFcd * 0.001 / 200);
    double V = WebWidthCm(false) / 100 * ShearLeverArm() * nu * m_dFcd / (1 / t + t);
    if (N < 0.0)
    {
        const double r = 1 - std::fabs(N) / (m_dA * m_dFcd);
        if (atSample ? r < kT : r < 0.0)
            V = 0.0;
        else
            V = std::min(1.67 * r * V, V);
    }
    return V;
}

void COENB4200Engine::DesignShear(double Q, COENB4200DesignValues& v, EShearPlace place)
{
    const bool atSample = place == kShearSample;
    // A buckling result: the most compressive N of its combinations, which
    // gives the smallest strut resistance.
    const double N = atSample ? m_dSampleN : std::min(v.m_dN, v.m_dShearN);
    const double z = ShearLeverArm();
    const double aq = std::fabs(Q);
    const double minAs = 15 * m_dFctm / m_dFyd * WebWidthCm(true);
    v.m_dMinAsShear = minAs;

    const double t0 = m_pInput->GetTanTheta();
    double t = t0;
    double V = CalcVRdc(N, t0, atSample);
    if (V < aq)
    {
        const double V1 = CalcVRdc(N, 1.0, atSample);
        if (V1 <= aq)
        {
            t = 1.0;
            V = V1;
        }
        else
        {
            double lo = 0.6, hi = 1.0;
            t = 0.8;
            for (int i = 1; i <= 26; ++i)
            {
                const double Vt = CalcVRdc(N, t, atSample);
                if (Vt > aq)
                    hi = t;
                else
                    lo = t;
                t = (lo + hi) / 2;
                if (std::fabs(std::fabs(Vt) - aq) <= kForceTol)
                    break;
            }
            // The resistance reported belongs to the strut value kept.
            V = CalcVRdc(N, t, atSample);
        }
    }
    v.m_dBeta = t;
    v.m_dVRdc = V;
    const double av = 0.5 * z / t;
    v.m_dAv = av;
    const double add = aq * av / z / m_dFyd * 1e4;
    v.m_dShearAddAsTop = add;
    v.m_dShearAddAsBottom = add;
    const double d = m_member.m_dH - std::max(m_dEdgeTop, m_dEdgeBottom);
    if (aq <= 0.2 * V)
        v.m_dMaxSpacing = std::min(0.30, 0.8 * d);
    else if (aq <= 2.0 / 3.0 * V)
        v.m_dMaxSpacing = std::min(0.30, 0.6 * d);
    else
        v.m_dMaxSpacing = std::min(0.20, 0.3 * d);
    v.m_dAsShear = aq / z / (m_dFyd * 1e-4) * t;

    // One test for a section too small, wherever the shear is designed.
    if (aq - 0.001 * aq >= std::fabs(v.m_dVRdc) && aq > kT)
        v.m_nStateQ = 1;
    else if (v.m_dAsShear < v.m_dMinAsShear)
    {
        v.m_dAsShear = v.m_dMinAsShear;
        v.m_nStateQ = 2;
    }
}

void COENB4200Engine::DesignShearGroup(double Q, COENB4200DesignValues& top,
                                       COENB4200DesignValues& bottom, int shearCase,
                                       int shearExtreme)
{
    for (COENB4200DesignValues* s : {&top, &bottom})
    {
        DesignShear(Q, *s, kShearSample);
        s->m_nShearExtreme = shearExtreme;
        s->m_nShearCase = shearCase;
    }
}

void COENB4200Engine::DesignBuckleShear(double Q, COENB4200DesignValues& buckle)
{
    DesignShear(Q, buckle, kShearBuckle);
}

void COENB4200Engine::DesignBuckleShearPair(double Q, COENB4200DesignValues& top,
                                            COENB4200DesignValues& bottom, int shearExtreme)
{
    for (COENB4200DesignValues* s : {&top, &bottom})
    {
        DesignShear(Q, *s, kShearBuckleGroup);
        s->m_nShearExtreme = shearExtreme;
    }
}

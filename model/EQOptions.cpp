/*
 * Holds the earthquake input of a structure and evaluates its response spectrum from the damping,
 * ground acceleration, behaviour factors and an eight-row parameter column. Assignment goes
 * through the setters, so the owner is told once for each value that differs. SetSpectrumParams
 * compares all eight rows and notifies once.
 */
#include "model/EQOptions.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

// Creates an 8 by 1 matrix; GetSpectrumValue reads rows 0 to 3 for the horizontal and rows 4 to 7
// for the vertical spectrum.
CEQOptions::CEQOptions(IQSystem* owner) : m_owner(owner), m_spectrumParams(8, 1)
{
    // EN 1998-1, spectrum type 1, ground type C: horizontal S, TB, TC, TD,
    // then the vertical spectrum (avg/ag, TB, TC, TD).
    static const double defaults[8] = {1.15, 0.20, 0.60, 2.0, 0.90, 0.05, 0.15, 1.0};
    for (UINT i = 0; i < 8; ++i)
        m_spectrumParams(i, 0) = defaults[i];
}

CEQOptions& CEQOptions::operator=(const IQEQOptions& o)
{
    if (&o == this)
        return *this;
    SetEQFlag(o.GetEQFlag());
    SetDamping(o.GetDamping());
    SetImportanceClass(o.GetImportanceClass());
    SetGroundType(o.GetGroundType());
    SetBehaviourFactorH(o.GetBehaviourFactorH());
    SetBehaviourFactorV(o.GetBehaviourFactorV());
    SetAg(o.GetAg());
    SetSpectrumType(o.GetSpectrumType());
    SetCombineHV(o.GetCombineHV());
    SetSpectrumParams(o.GetSpectrumParams());
    SetCountry(o.GetCountry());
    SetRegion(o.GetRegion());
    SetPlace(o.GetPlace());
    return *this;
}

void CEQOptions::SetSpectrumParams(const CMatrix<double>& params)
{
    double values[8];
    for (UINT i = 0; i < 8; ++i)
        values[i] = params(i, 0);  // all read before anything changes
    bool changed = false;
    for (UINT i = 0; i < 8; ++i)
    {
        // The || only skips further comparisons once a change is found; the assignment below still
        // runs for every row. A NaN entry always counts as changed.
        changed = changed || !(m_spectrumParams(i, 0) == values[i]);
        m_spectrumParams(i, 0) = values[i];
    }
    // One notification for the whole column, not one per entry.
    if (changed && m_owner)
        m_owner->SetModified();
}

// Design spectrum of EN 1998-1 3.2.2.5; for q = 1 its elastic spectrum
// (3.2.2.2, 3.2.2.3).
double CEQOptions::GetSpectrumValue(double period, bool vertical) const
{
    // Negative periods throw; period 0 is allowed and gives a * l, which is ag * S when q is 1.
    if (period < 0.0)
        AfxThrowInvalidArgException();
    const UINT base = vertical ? 4 : 0;
    const double s = m_spectrumParams(base, 0), tb = m_spectrumParams(base + 1, 0);
    const double tc = m_spectrumParams(base + 2, 0), td = m_spectrumParams(base + 3, 0);
    // Exact comparison: only q equal to 1.0 selects the elastic form, and any other value selects
    // the design form.
    const double q = vertical ? m_behaviourFactorV : m_behaviourFactorH;
    // c is 3.0 only for the vertical elastic spectrum; the horizontal spectrum and any design
    // spectrum use 2.5.
    const double c = (vertical && q == 1.0) ? 3.0 : 2.5;
    double eta, l;
    if (q == 1.0)
    {
        // Damping is in percent; at the default 5.0, eta is sqrt(10 / 10) = 1, and it never drops
        // below 0.55.
        eta = std::max(0.55, std::sqrt(10.0 / (5.0 + m_damping)));
        l = 1.0;
    }
    else
    {
        eta = 1.0;
        // In the design form, damping no longer enters, and the start value at T = 0 becomes 2/3
        // of ag * S.
        l = 2.0 / 3.0;
    }
    const double a = m_ag * s;
    // With the defaults ag = 0.47, S = 1.15 and q = 1: a = 0.5405 and plateau = 0.5405 * 2.5 =
    // 1.35125.
    const double plateau = a * eta * c / q;
    if (period <= tb)
        return a * (l + period / tb * (eta * c / q - l));
    if (period <= tc)
        return plateau;
    // The lower bound only applies when q is not 1, and only above TC.
    const double lowerBound = vertical ? 0.2 * m_ag * s : 0.2 * m_ag;
    // Above TC the value falls as 1/T and above TD as 1/T²; with the defaults, T = 1.2 gives
    // 1.35125 * 0.6 / 1.2 = 0.675625.
    const double sd = period <= td ? plateau * tc / period : plateau * tc * td / (period * period);
    return q != 1.0 ? std::max(sd, lowerBound) : sd;
}

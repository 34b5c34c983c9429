/*
 * Status texts for the protocol, keep-the-larger storage of each check's values for one member,
 * and the per-member set that owns those results. The design calls the Update* methods once per
 * candidate, and each call passes through KeepsLarger before it overwrites a group. SetGoverning
 * and the deflection setters overwrite their values directly. The protocol then reads the values
 * back through the getters. COENB4100R1 creates a member result the first time it is requested and
 * destroys all of them on RemoveAll or SetSize.
 */
#include "design/oenb4100/OENB4100MR1.h"

#include <cmath>

#include "design/common/FiniteResults.h"
#include "design/common/ProtocolBlocks.h"
#include "platform/core/Exception.h"

// The designed status maps to an empty text. Any code not listed falls to the generic "no valid
// results" text. WriteStatusMessage in the protocol writes the sections-differ case itself with a
// paragraph break, so it does not use the text here.
const char* OENB4100StatusText(int status)
{
    switch (status)
    {
    case kOenDesigned:
        return "";
    case kOenInactive:
        return "Stab ist nicht aktiv!";
    case kOenSectionNotRectangular:
        return "Bemessung nicht möglich, da Querschnitt nicht rechteckig, quadratisch oder voll ist!";
    case kOenNotTimber:
        return "Bemessung nicht möglich, da Material nicht Holz ist!";
    case kOenSectionsDiffer:
        return "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel "
               "aufweisen. ";
    case kOenMaterialValuesInvalid:
        return "Bemessung nicht möglich, da zulässige Spannungen, E-Modul oder Schubmodul des Materials nicht "
               "größer als 0 sind!";
    case kOenInputInvalid:
        return "Bemessung nicht möglich, da Flächen- oder Widerstandsmomentenverhältnis, Kipphalterungsabstand, "
               "Lastsicherheit, Durchbiegungsgrenze oder Referenzlängenbeiwert nicht größer als 0 ist!";
    case kOenNoGradeClass:
        return "Knicknachweis nicht möglich, da die Holzgüte keiner Knickzahlentafel zugeordnet werden kann!";
    case kOenValuesOutOfRange:
        return kValuesOutOfRangeText;
    default:
        return "Keine gültigen Berechnungsergebnisse.";
    }
}

// Any comparison with NaN is false, so both NaN cases are tested explicitly. With 0.8 stored, a
// new 0.8 replaces it and 0.79 does not.
bool COENB4100MR1::KeepsLarger(double util, double stored)
{
    if (std::isnan(util))
        return true;
    return !std::isnan(stored) && util >= stored;
}

// Only the double fields are listed. The integer case, extreme and sample fields cannot be
// non-finite, so they are not checked.
bool COENB4100MR1::IsFinite() const
{
    const auto end = [](const NetEnd& e) {
        return AllFinite(
            {e.tau, e.mz, e.m, e.q, e.n, e.sigmaMz, e.sigmaMy, e.sigmaN, e.sigma, e.shearUtil, e.stressUtil});
    };
    const Stress& st = m_v.stress;
    const Shear& sh = m_v.shear;
    const Stability& sb = m_v.stab;
    return end(m_v.start) && end(m_v.end) &&
           AllFinite({m_v.maxUtil, st.util, st.sigma, st.mz, st.m, st.q, st.n, st.sigmaMz, st.sigmaMy, st.sigmaN,
                      sh.mz, sh.m, sh.q, sh.n, sh.util, sh.tau, sb.mz, sb.m, sb.n, sb.util, sb.omega, sb.lambdaZ,
                      sb.lambdaY, sb.k, sb.bendingTerm, sb.bucklingTerm, sb.lambdaM, m_v.deflectionUtil,
                      m_v.deflection, m_v.allowedDeflection});
}

// Assigning a fresh Values resets every group at once: samples go back to kNoSample and all other
// fields to 0. The status and stamp must be set separately by the caller.
void COENB4100MR1::Init()
{
    m_messages.RemoveAll();
    m_v = Values();
}

// An out-of-range index throws instead of returning a default message. Messages keep the order in
// which AddMessage appended them.
IQOENB4100MR1::OENMR1Msg COENB4100MR1::GetMessage(int i) const
{
    if (i < 0 || i >= m_messages.GetSize())
        AfxThrowInvalidArgException();
    return m_messages.GetAt(i);
}

// Unlike the Update* methods, this does not compare with the stored value, so the caller alone
// decides which check governs.
void COENB4100MR1::SetGoverning(double utilisation, int code)
{
    m_v.maxUtil = utilisation;
    m_v.governing = code;
}

// All or nothing: either every stress field of this end is replaced or none is, so sigma values
// and forces always come from the same call.
void COENB4100MR1::UpdateNetStress(NetEnd& e, double util, double sigma, double sigmaN, double sigmaMy,
                                   double sigmaMz, double n, double q, double m, double mz, int stressCase,
                                   int extreme)
{
    if (!KeepsLarger(util, e.stressUtil))
        return;
    e.stressUtil = util;
    e.sigma = sigma;
    e.sigmaN = sigmaN;
    e.sigmaMy = sigmaMy;
    e.sigmaMz = sigmaMz;
    e.n = n;
    e.q = q;
    e.m = m;
    e.mz = mz;
    e.stressCase = stressCase;
    e.stressExtreme = extreme;
}

// Only tau, case, extreme and utilisation are written. The forces of a NetEnd therefore come from
// its last winning stress update, not from the shear update.
void COENB4100MR1::UpdateNetShear(NetEnd& e, double util, double tau, int shearCase, int extreme)
{
    if (!KeepsLarger(util, e.shearUtil))
        return;
    e.shearUtil = util;
    e.tau = tau;
    e.shearCase = shearCase;
    e.shearExtreme = extreme;
}

// The start and end wrappers only choose which NetEnd the shared static helper fills.
void COENB4100MR1::UpdateStartStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz,
                                     double n, double q, double m, double mz, int stressCase, int extreme)
{
    UpdateNetStress(m_v.start, util, sigma, sigmaN, sigmaMy, sigmaMz, n, q, m, mz, stressCase, extreme);
}

void COENB4100MR1::UpdateEndStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz,
                                   double n, double q, double m, double mz, int stressCase, int extreme)
{
    UpdateNetStress(m_v.end, util, sigma, sigmaN, sigmaMy, sigmaMz, n, q, m, mz, stressCase, extreme);
}

void COENB4100MR1::UpdateStartShear(double util, double tau, int shearCase, int extreme)
{
    UpdateNetShear(m_v.start, util, tau, shearCase, extreme);
}

void COENB4100MR1::UpdateEndShear(double util, double tau, int shearCase, int extreme)
{
    UpdateNetShear(m_v.end, util, tau, shearCase, extreme);
}

// An unknown stress case is dropped before the comparison, so it can neither replace nor block a
// later known case.
void COENB4100MR1::UpdateStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz,
                                double n, double q, double m, double mz, int sample, int stressCase, int extreme)
{
    const bool known = (stressCase >= kOenTension && stressCase <= kOenBending) || stressCase == kOenNoForce;
    if (!known || !KeepsLarger(util, m_v.stress.util))
        return;
    Stress& s = m_v.stress;
    s.util = util;
    s.sigma = sigma;
    s.sigmaN = sigmaN;
    s.sigmaMy = sigmaMy;
    s.sigmaMz = sigmaMz;
    s.n = n;
    s.q = q;
    s.m = m;
    s.mz = mz;
    s.sample = sample;
    s.stressCase = stressCase;
    s.extreme = extreme;
}

// No case filter here, unlike UpdateStress: any shear case competes on utilisation alone.
void COENB4100MR1::UpdateShear(double util, double tau, double n, double q, double m, double mz, int sample,
                               int shearCase, int extreme)
{
    if (!KeepsLarger(util, m_v.shear.util))
        return;
    Shear& s = m_v.shear;
    s.util = util;
    s.tau = tau;
    s.n = n;
    s.q = q;
    s.m = m;
    s.mz = mz;
    s.sample = sample;
    s.shearCase = shearCase;
    s.extreme = extreme;
}

// The whole stability group, including case, slenderness and both terms, is replaced together, so
// the terms shown always belong to the governing call.
void COENB4100MR1::UpdateStability(double n, double m, double mz, double util, double k, double lambdaY,
                                   double lambdaZ, double omega, int stabilityCase, double bucklingTerm,
                                   double bendingTerm, double lambdaM, int extreme)
{
    if (!KeepsLarger(util, m_v.stab.util))
        return;
    Stability& s = m_v.stab;
    s.n = n;
    s.m = m;
    s.mz = mz;
    s.util = util;
    s.k = k;
    s.lambdaY = lambdaY;
    s.lambdaZ = lambdaZ;
    s.omega = omega;
    s.stabilityCase = stabilityCase;
    s.bucklingTerm = bucklingTerm;
    s.bendingTerm = bendingTerm;
    s.lambdaM = lambdaM;
    s.extreme = extreme;
}

// The same pointer is returned on later calls. It stays valid until RemoveAll or SetSize destroys
// the entry.
COENB4100MR1* COENB4100R1::GetMemberResult(int i)
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    auto& entry = m_results[static_cast<size_t>(i)];
    if (!entry)
        entry = std::make_unique<COENB4100MR1>();
    return entry.get();
}

void COENB4100R1::RemoveAll()
{
    m_results.clear();
}

// Clearing first discards every existing result even when n equals the current size. A negative n
// gives an empty set.
void COENB4100R1::SetSize(int n)
{
    m_results.clear();
    m_results.resize(static_cast<size_t>(n < 0 ? 0 : n));
}

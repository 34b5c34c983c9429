/*
 * Implements the member result and the set that holds one result per member. The design fills a
 * result through its setters and the Record operations, each of which keeps only the worst point
 * of its check. GetCheckCode then reads the governing flags to name the check that decides, and
 * FiniteZero lets the design test every double value for finiteness in one expression. The set
 * creates member results lazily, checks each index against its size, and drops all of them when
 * resized.
 */
#include "design/din18800/Din18800MR1.h"

#include <cmath>

#include "design/common/FiniteResults.h"
#include "platform/core/Exception.h"

// The first set flag in this order wins, with unloaded ahead of all others; when none is set, the
// code falls back to buckling. Axis buckling is chosen by the larger of the two axis utilisations,
// and a tie goes to y. For example, 0.7 and 0.7 give BKY, or BKEta for an angle section.
CString CDin18800MR1::GetCheckCode() const
{
    if (m_v.unloaded)
        return CString("kSk  ");
    if (m_v.slsGoverning)
        return CString("SLS  ");
    if (m_v.normalStressGoverning)
        return CString("SIG  ");
    if (m_v.netSectionGoverning)
        return CString("SIGNetto  ");
    if (m_v.equivStressGoverning)
        return CString("SIGV  ");
    if (m_v.webSlendernessGoverning)
        return CString("btS  ");
    if (m_v.flangeSlendernessGoverning)
        return CString("btG  ");
    if (m_v.shearStressGoverning)
        return CString("TAU  ");
    if (m_v.ltbGoverning)
        return CString("BDK  ");
    // A buckling My together with recordMz, each at least 1e-10 in magnitude, gives the biaxial
    // code. recordMz is the Mz of whichever stress or net-section record was replaced last.
    if (std::fabs(m_v.bucklingMy) >= 1e-10 && std::fabs(m_v.recordMz) >= 1e-10)
        return CString("BKYZ  ");
    if (m_v.bucklingUtilY >= m_v.bucklingUtilZ)
        return CString(m_v.angleSection ? "BKEta  " : "BKY  ");
    return CString(m_v.angleSection ? "BKZeta  " : "BKZ  ");
}

bool CDin18800MR1::HasMessage(DinMR1Msg code) const
{
    // Walks the list linearly and answers true at the first equal code, false for an empty list.
    for (POSITION pos = m_messages.GetHeadPosition(); pos;)
        if (m_messages.GetNext(pos) == code)
            return true;
    return false;
}

void CDin18800MR1::ResetResults()
{
    // Assigning a default Values restores every construction default at once, for example the
    // kappas back to 1e6 and the positions to kNoSample; the status and the stamp are not touched.
    m_v = Values{};
    m_messages.RemoveAll();
}

double CDin18800MR1::FiniteZero() const
{
    // Only the double members are listed, since ints and bools cannot be non-finite. A double
    // added to Values has to be added here, or this test does not cover it.
    return ZeroIfFinite(m_v.maxUtilisation, m_v.slsUtil, m_v.slsDeflection, m_v.slsAllowedDeflection,
                      m_v.netNormalStress, m_v.netNormalStressUtil, m_v.netShearStress, m_v.netShearStressUtil,
                      m_v.netEquivStress, m_v.netEquivStressUtil, m_v.netM, m_v.netQ, m_v.netN, m_v.sigmaN,
                      m_v.sigmaMy, m_v.sigmaMz, m_v.netSigmaN, m_v.netSigmaMy, m_v.netSigmaMz, m_v.sigmaRd, m_v.tauRd,
                      m_v.normalStress, m_v.shearStress, m_v.equivStress, m_v.webSlenderness, m_v.flangeSlenderness,
                      m_v.webSlendernessLimit, m_v.flangeSlendernessLimit, m_v.normalStressUtil, m_v.shearStressUtil,
                      m_v.equivStressUtil, m_v.webSlendernessUtil, m_v.flangeSlendernessUtil, m_v.normalStressM,
                      m_v.normalStressQ, m_v.normalStressN, m_v.shearStressM, m_v.shearStressQ, m_v.shearStressN,
                      m_v.equivStressM, m_v.equivStressQ, m_v.equivStressN, m_v.recordMz, m_v.mplYD, m_v.mplZD,
                      m_v.ltbMplYD, m_v.ltbMplZD, m_v.nplD, m_v.mplYVD, m_v.mkiY, m_v.mkiZ, m_v.bucklingMy,
                      m_v.bucklingN, m_v.bucklingQ, m_v.kappaY, m_v.kappaZ, m_v.kappaMin, m_v.slendernessY,
                      m_v.slendernessZ, m_v.relSlendernessZ, m_v.relSlendernessY, m_v.bucklingUtil, m_v.bucklingUtilY,
                      m_v.bucklingUtilZ, m_v.alphaPlY, m_v.alphaPlZ, m_v.bucklingKY, m_v.bucklingKZ,
                      m_v.bucklingTermNY, m_v.bucklingTermNZ, m_v.bucklingTermMy, m_v.bucklingTermMz, m_v.bucklingAY,
                      m_v.bucklingAZ, m_v.ltbAlphaPlY, m_v.ltbAlphaPlZ, m_v.ltbKappa, m_v.kappaMY, m_v.kappaMZ,
                      m_v.kappaVi, m_v.relSlendernessMY, m_v.relSlendernessMZ, m_v.slendernessVi,
                      m_v.relSlendernessVi, m_v.ltbUtil, m_v.ltbKY, m_v.ltbKZ, m_v.ltbTermN, m_v.ltbTermMy,
                      m_v.ltbTermMz, m_v.ltbAY, m_v.ltbAZ, m_v.ltbMy, m_v.ltbMz, m_v.ltbN, m_v.ltbQ, m_v.lambdaA);
}

void CDin18800MR1::RecordNormalStress(double sigma, double util, double my, double mz, double q, double n,
                                      int sample, int situation)
{
    // The negated comparison also rejects a NaN utilisation, since any comparison with NaN is
    // false. Because the record starts at 0, a point with utilisation 0 or below never records,
    // and the position stays kNoSample. An equal point, for example 0.5 after 0.5, keeps the
    // earlier one.
    if (!(util > m_v.normalStressUtil))
        return;
    m_v.normalStress = sigma;
    m_v.normalStressUtil = util;
    m_v.normalStressM = my;
    m_v.normalStressQ = q;
    m_v.normalStressN = n;
    m_v.normalStressPos = sample;
    m_v.normalStressSituation = situation;
    m_v.recordMz = mz;
}

void CDin18800MR1::RecordShearStress(double tau, double util, double my, double mz, double q, double n,
                                     int sample, int situation)
{
    // Compared and stored by magnitude: a util of -0.7 replaces a record of 0.5 and stores 0.7,
    // with tau stored as |tau|.
    if (!(std::fabs(util) > m_v.shearStressUtil))
        return;
    m_v.shearStress = std::fabs(tau);
    m_v.shearStressUtil = std::fabs(util);
    m_v.shearStressM = my;
    m_v.shearStressQ = q;
    m_v.shearStressN = n;
    m_v.shearStressPos = sample;
    m_v.shearStressSituation = situation;
    m_v.recordMz = mz;
}

void CDin18800MR1::RecordEquivStress(double sigmaV, double util, double my, double mz, double q, double n,
                                     int sample, int situation)
{
    // The record follows the larger equivalent stress; the utilisation passed with it is stored
    // but not compared.
    if (!(sigmaV > m_v.equivStress))
        return;
    m_v.equivStress = sigmaV;
    m_v.equivStressUtil = util;
    m_v.equivStressM = my;
    m_v.equivStressQ = q;
    m_v.equivStressN = n;
    m_v.equivStressPos = sample;
    m_v.equivStressSituation = situation;
    m_v.recordMz = mz;
}

void CDin18800MR1::RecordNetSection(double sigma, double utilSigma, double tau, double utilTau, double sigmaV,
                                    double utilV, double my, double mz, double q, double n, int sample,
                                    int situation)
{
    // One comparison governs all three net values: the shear and equivalent stresses are stored
    // from the point with the highest normal-stress utilisation, even where another point has
    // higher ones.
    if (!(utilSigma > m_v.netNormalStressUtil))
        return;
    m_v.netNormalStress = sigma;
    m_v.netNormalStressUtil = utilSigma;
    m_v.netShearStress = tau;
    m_v.netShearStressUtil = utilTau;
    m_v.netEquivStress = sigmaV;
    m_v.netEquivStressUtil = utilV;
    m_v.netM = my;
    m_v.netQ = q;
    m_v.netN = n;
    m_v.netPos = sample;
    m_v.netSituation = situation;
    m_v.recordMz = mz;
}

void CDin18800MR1::RecordWebSlenderness(double bt, double util, double limit, int sample)
{
    // The same strictly-worse rule on the utilisation; only b/t, the utilisation, the limit and
    // the sample are kept, with no forces or situation.
    if (!(util > m_v.webSlendernessUtil))
        return;
    m_v.webSlenderness = bt;
    m_v.webSlendernessUtil = util;
    m_v.webSlendernessLimit = limit;
    m_v.webSlendernessPos = sample;
}

void CDin18800MR1::RecordFlangeSlenderness(double bt, double util, double limit, int sample)
{
    if (!(util > m_v.flangeSlendernessUtil))
        return;
    m_v.flangeSlenderness = bt;
    m_v.flangeSlendernessUtil = util;
    m_v.flangeSlendernessLimit = limit;
    m_v.flangeSlendernessPos = sample;
}

CDin18800MR1* CDin18800R1::GetMemberResult(int i)
{
    // Entries are created on first request, so a freshly sized set holds only nulls until asked.
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    if (!m_results[i])
        m_results[i] = std::make_unique<CDin18800MR1>();
    return m_results[i].get();
}

// Never creates: an entry not requested since the last SetSize or RemoveAll comes back null.
CDin18800MR1* CDin18800R1::PeekMemberResult(int i) const
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    return m_results[i].get();
}

void CDin18800R1::RemoveAll()
{
    // Deletes the results but keeps the slots, so every index that was valid stays valid.
    for (auto& r : m_results)
        r.reset();
}

void CDin18800R1::SetSize(int n)
{
    if (n < 0)
        AfxThrowInvalidArgException();
    // Clearing first makes every slot null even where the index existed before, so no old result
    // survives a resize.
    m_results.clear();
    m_results.resize(static_cast<std::size_t>(n));
}

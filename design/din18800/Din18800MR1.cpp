#include "design/din18800/Din18800MR1.h"

#include <cmath>

#include "platform/core/Exception.h"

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
    if (std::fabs(m_v.bucklingMy) >= 1e-10 && std::fabs(m_v.recordMz) >= 1e-10)
        return CString("BKYZ  ");
    if (m_v.bucklingUtilY >= m_v.bucklingUtilZ)
        return CString(m_v.angleSection ? "BKEta  " : "BKY  ");
    return CString(m_v.angleSection ? "BKZeta  " : "BKZ  ");
}

bool CDin18800MR1::HasMessage(DinMR1Msg code) const
{
    for (POSITION pos = m_messages.GetHeadPosition(); pos;)
        if (m_messages.GetNext(pos) == code)
            return true;
    return false;
}

void CDin18800MR1::ResetResults()
{
    m_v = Values{};
    m_messages.RemoveAll();
}

void CDin18800MR1::RecordNormalStress(double sigma, double util, double my, double mz, double q, double n,
                                      int sample, int situation)
{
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
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    if (!m_results[i])
        m_results[i] = std::make_unique<CDin18800MR1>();
    return m_results[i].get();
}

CDin18800MR1* CDin18800R1::PeekMemberResult(int i) const
{
    if (i < 0 || i >= GetSize())
        AfxThrowInvalidArgException();
    return m_results[i].get();
}

void CDin18800R1::RemoveAll()
{
    for (auto& r : m_results)
        r.reset();
}

void CDin18800R1::SetSize(int n)
{
    if (n < 0)
        AfxThrowInvalidArgException();
    m_results.clear();
    m_results.resize(static_cast<std::size_t>(n));
}

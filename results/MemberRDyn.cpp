#include "results/MemberRDyn.h"

CMemberRDyn::~CMemberRDyn()
{
    for (int i = 0; i < m_samples.GetSize(); ++i)
        delete m_samples[i];
    m_samples.RemoveAll();
}

void CMemberRDyn::InitExtremes(double u, double w, double phi)
{
    m_maxU = m_minU = u;
    m_maxW = m_minW = w;
    m_maxPhi = m_minPhi = phi;
}

void CMemberRDyn::UpdateExtremes(double u, double w, double phi)
{
    if (u > m_maxU)
        m_maxU = u;
    if (w > m_maxW)
        m_maxW = w;
    if (phi > m_maxPhi)
        m_maxPhi = phi;
    if (u < m_minU)
        m_minU = u;
    if (w < m_minW)
        m_minW = w;
    if (phi < m_minPhi)
        m_minPhi = phi;
}

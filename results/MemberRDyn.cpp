/*
 * Manages a dynamic member result's samples, which live in a run built in place in the sample
 * store, in blocks the member owns, or as samples handed over singly; the destructor uses InBlock
 * to tell the last two apart. The extremes of u, w and phi are running values that InitExtremes
 * seeds and UpdateExtremes widens.
 */
#include "results/MemberRDyn.h"

#include "platform/core/Exception.h"
#include "results/MemberSamples.h"

#include <functional>
#include <new>

CMemberRDyn::~CMemberRDyn()
{
    // Samples in the store are only destroyed here; their memory goes back with the store.
    for (int i = 0; i < m_runCount; ++i)
        m_run[i].~CSampleRDyn();
    for (int i = 0; i < m_samples.GetSize(); ++i)
        if (!InBlock(m_samples[i]))
            delete m_samples[i];
    m_samples.RemoveAll();
}

bool CMemberRDyn::InBlock(const CSampleRDyn* sample) const
{
    for (const Block& b : m_blocks)
        if (std::less_equal<const CSampleRDyn*>()(b.samples.get(), sample) &&
            std::less<const CSampleRDyn*>()(sample, b.samples.get() + b.count))
            return true;
    return false;
}

CSampleRDyn* CMemberRDyn::AddNewSamples(int count)
{
    if (count <= 0)
        AfxThrowInvalidArgException();
    // The store serves only a member still without samples, so its run stays first for GetSample.
    if (m_store != nullptr && GetSampleCount() == 0)
    {
        void* place = m_store->Take(sizeof(CSampleRDyn) * static_cast<std::size_t>(count), alignof(CSampleRDyn));
        m_run = static_cast<CSampleRDyn*>(place);
        for (int i = 0; i < count; ++i)
            ::new (static_cast<void*>(m_run + i)) CSampleRDyn;
        m_runCount = count;
        return m_run;
    }
    m_blocks.push_back(Block{std::make_unique<CSampleRDyn[]>(static_cast<std::size_t>(count)), count});
    CSampleRDyn* first = m_blocks.back().samples.get();
    const int size = m_samples.GetSize();
    m_samples.SetSize(size + count);
    for (int i = 0; i < count; ++i)
        m_samples[size + i] = first + i;
    return first;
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

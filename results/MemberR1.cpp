#include "results/MemberR1.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"

namespace
{
bool IsMaximum(int k)
{
    return k < 3 || (k >= 6 && k < 9);
}
} // namespace

CMatrix<double> CSampleR1::GetStateVector() const
{
    CMatrix<double> s(6, 1);
    s(0, 0) = m_u;
    s(1, 0) = m_w;
    s(2, 0) = m_phi;
    s(3, 0) = m_n;
    s(4, 0) = m_q;
    s(5, 0) = m_m;
    return s;
}

CMatrix<double> CSampleR1::GetForceVector() const
{
    CMatrix<double> f(3, 1);
    f(0, 0) = m_n;
    f(1, 0) = m_q;
    f(2, 0) = m_m;
    return f;
}

CMatrix<double> CSampleR1::GetDisplacementVector() const
{
    CMatrix<double> d(3, 1);
    d(0, 0) = m_u;
    d(1, 0) = m_w;
    d(2, 0) = m_phi;
    return d;
}

void CSampleR1::SetZero()
{
    m_x = m_n = m_q = m_m = m_u = m_w = m_phi = 0.0;
}

void CSampleR1::SetStateVector(const CMatrix<double>& s, double f)
{
    m_u = f * s(0, 0);
    m_w = f * s(1, 0);
    m_phi = f * s(2, 0);
    m_n = f * s(3, 0);
    m_q = f * s(4, 0);
    m_m = f * s(5, 0);
}

void CSampleR1::AddStateVector(const CMatrix<double>& s, double f)
{
    m_u += f * s(0, 0);
    m_w += f * s(1, 0);
    m_phi += f * s(2, 0);
    m_n += f * s(3, 0);
    m_q += f * s(4, 0);
    m_m += f * s(5, 0);
}

double CSampleR1::GetExtremeValue(int k) const
{
    switch (k)
    {
    case TK_MAX_N:
    case TK_MIN_N:
        return m_n;
    case TK_MAX_Q:
    case TK_MIN_Q:
        return m_q;
    case TK_MAX_M:
    case TK_MIN_M:
        return m_m;
    case TK_MAX_U:
    case TK_MIN_U:
        return m_u;
    case TK_MAX_W:
    case TK_MIN_W:
        return m_w;
    case TK_MAX_PHI:
    case TK_MIN_PHI:
        return m_phi;
    default:
        AfxThrowInvalidArgException();
    }
}

CMemberR1::~CMemberR1()
{
    RemoveAllSamples();
}

IQSampleR1* CMemberR1::GetSampleAt(POSITION pos) const
{
    return pos ? m_samples.GetAt(pos) : nullptr;
}

IQSampleR1* CMemberR1::GetNextSample(POSITION& pos) const
{
    return pos ? m_samples.GetNext(pos) : nullptr;
}

IQSampleR1* CMemberR1::GetPrevSample(POSITION& pos) const
{
    return pos ? m_samples.GetPrev(pos) : nullptr;
}

CSampleR1* CMemberR1::GetSampleObject(int i) const
{
    if (i < 0 || i >= m_samples.GetCount())
        return nullptr;
    POSITION pos = m_samples.GetHeadPosition();
    for (int step = 0; step < i; ++step)
        m_samples.GetNext(pos);
    return m_samples.GetAt(pos);
}

void CMemberR1::AddSample(CSampleR1* sample)
{
    m_samples.AddTail(sample);
}

void CMemberR1::InsertSampleAt(double x)
{
    POSITION pos = m_samples.GetHeadPosition();
    while (pos && DblLess(m_samples.GetAt(pos)->GetX(), x))
        m_samples.GetNext(pos);
    if (pos == nullptr)
    {
        // Beyond the last sample: keep the list ordered.
        m_samples.AddTail(new CSampleR1(x));
        return;
    }
    if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
        return;
    m_samples.InsertBefore(pos, new CSampleR1(x));
}

void CMemberR1::InsertSample(CSampleR1* sample)
{
    const double x = sample->GetX();
    POSITION pos = m_samples.GetHeadPosition();
    while (pos && DblLess(m_samples.GetAt(pos)->GetX(), x))
        m_samples.GetNext(pos);
    if (pos == nullptr)
    {
        m_samples.AddTail(new CSampleR1(x));
        m_samples.AddTail(sample);
        return;
    }
    if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
    {
        m_samples.InsertAfter(pos, sample);
        return;
    }
    const POSITION before = m_samples.InsertBefore(pos, new CSampleR1(x));
    m_samples.InsertAfter(before, sample);
}

void CMemberR1::FindExtremes()
{
    const POSITION head = m_samples.GetHeadPosition();
    m_extremePositions.SetSize(TK_EXTREME_COUNT);
    for (int k = 0; k < TK_EXTREME_COUNT; ++k)
        m_extremePositions[k] = head;
    if (head == nullptr)
        return;
    for (POSITION pos = head; pos;)
    {
        const POSITION current = pos;
        const CSampleR1* s = m_samples.GetNext(pos);
        for (int k = 0; k < TK_EXTREME_COUNT; ++k)
        {
            const double value = s->GetExtremeValue(k);
            const double held = m_samples.GetAt(m_extremePositions[k])->GetExtremeValue(k);
            if (IsMaximum(k) ? DblGreater(value, held) : DblLess(value, held))
                m_extremePositions[k] = current;
        }
    }
}

void CMemberR1::RemoveAllSamples()
{
    while (!m_samples.IsEmpty())
        delete m_samples.RemoveHead();
    // Positions into the old list would dangle.
    m_extremePositions.RemoveAll();
}

double CMemberR1::ExtremeValue(int k) const
{
    const POSITION pos = m_extremePositions.GetAt(k);
    return pos ? m_samples.GetAt(pos)->GetExtremeValue(k) : 0.0;
}

/*
 * Implements a second-order sample, which adds the value T and carries it in row 4 of the state
 * vector where a first-order sample has Q, and a member result that keeps its samples in a list
 * ordered by x. Samples are placed with the tolerant comparisons DblLess and DblEqual, and a jump
 * at one x is stored as two samples at that x, the values before it first. FindExtremes records a
 * list position per extreme, and ExtremeValue reads the value through that position.
 */
#include "results/MemberR2.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"

namespace
{
bool IsMaximum(int k)
{
    // Indices 0 to 2, 6 to 8 and TK_MAX_T are maxima; every other index, TK_MIN_T among them, is a
    // minimum.
    return k < 3 || (k >= 6 && k < 9) || k == TK_MAX_T;
}
}  // namespace

CMatrix<double> CSampleR2::GetForceVector() const
{
    CMatrix<double> f(3, 1);
    f(0, 0) = m_n;
    f(1, 0) = m_q;
    f(2, 0) = m_m;
    return f;
}

CMatrix<double> CSampleR2::GetDisplacementVector() const
{
    CMatrix<double> d(3, 1);
    d(0, 0) = m_u;
    d(1, 0) = m_w;
    d(2, 0) = m_phi;
    return d;
}

// Row 4 holds T, not Q, and SetStateVector and AddStateVector write row 4 back into T.
CMatrix<double> CSampleR2::GetStateVector() const
{
    CMatrix<double> s(6, 1);
    s(0, 0) = m_u;
    s(1, 0) = m_w;
    s(2, 0) = m_phi;
    s(3, 0) = m_n;
    s(4, 0) = m_t;
    s(5, 0) = m_m;
    return s;
}

void CSampleR2::SetZero()
{
    m_x = m_n = m_q = m_t = m_m = m_u = m_w = m_phi = 0.0;
}

void CSampleR2::SetStateVector(const CMatrix<double>& s, double f)
{
    m_u = f * s(0, 0);
    m_w = f * s(1, 0);
    m_phi = f * s(2, 0);
    m_n = f * s(3, 0);
    m_t = f * s(4, 0);
    m_m = f * s(5, 0);
}

void CSampleR2::AddStateVector(const CMatrix<double>& s, double f)
{
    m_u += f * s(0, 0);
    m_w += f * s(1, 0);
    m_phi += f * s(2, 0);
    m_n += f * s(3, 0);
    m_t += f * s(4, 0);
    m_m += f * s(5, 0);
}

double CSampleR2::GetExtremeValue(int k) const
{
    switch (k)
    {
    case TK_MAX_N:
    case TK_MIN_N: return m_n;
    case TK_MAX_Q:
    case TK_MIN_Q: return m_q;
    case TK_MAX_M:
    case TK_MIN_M: return m_m;
    case TK_MAX_U:
    case TK_MIN_U: return m_u;
    case TK_MAX_W:
    case TK_MIN_W: return m_w;
    case TK_MAX_PHI:
    case TK_MIN_PHI: return m_phi;
    case TK_MAX_T:
    case TK_MIN_T: return m_t;
    // An index outside the fourteen named cases throws.
    default: AfxThrowInvalidArgException();
    }
}

CMemberR2::~CMemberR2()
{
    // The list owns its samples, so each is deleted as it is unlinked.
    while (!m_samples.IsEmpty())
        delete m_samples.RemoveHead();
}

IQSampleR2* CMemberR2::GetSampleAt(POSITION pos) const
{
    return pos ? m_samples.GetAt(pos) : nullptr;
}

IQSampleR2* CMemberR2::GetNextSample(POSITION& pos) const
{
    return pos ? m_samples.GetNext(pos) : nullptr;
}

IQSampleR2* CMemberR2::GetPrevSample(POSITION& pos) const
{
    return pos ? m_samples.GetPrev(pos) : nullptr;
}

CSampleR2* CMemberR2::GetSampleObject(int i) const
{
    // Walks i links from the head, so the cost grows with i; an index outside the list gives null.
    if (i < 0 || i >= m_samples.GetCount())
        return nullptr;
    POSITION pos = m_samples.GetHeadPosition();
    for (int step = 0; step < i; ++step)
        m_samples.GetNext(pos);
    return m_samples.GetAt(pos);
}

void CMemberR2::AddSample(CSampleR2* sample)
{
    m_samples.AddTail(sample);
}

void CMemberR2::InsertSampleAt(double x)
{
    POSITION pos = m_samples.GetHeadPosition();
    // Stops at the first sample whose x is not below x within tolerance.
    while (pos && DblLess(m_samples.GetAt(pos)->GetX(), x))
        m_samples.GetNext(pos);
    // x lies beyond every sample, so the zero sample goes to the tail and the list stays ordered.
    if (pos == nullptr)
    {
        m_samples.AddTail(new CSampleR2(x));
        return;
    }
    // A sample already lies at x within tolerance; nothing is added.
    if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
        return;
    m_samples.InsertBefore(pos, new CSampleR2(x));
}

void CMemberR2::InsertSample(CSampleR2* sample)
{
    const double x = sample->GetX();
    POSITION pos = m_samples.GetHeadPosition();
    while (pos && DblLess(m_samples.GetAt(pos)->GetX(), x))
        m_samples.GetNext(pos);
    // Without a sample at x, a zero sample at x comes first and the given one right behind it, so
    // the pair holds the values before and after the jump.
    if (pos == nullptr)
    {
        m_samples.AddTail(new CSampleR2(x));
        m_samples.AddTail(sample);
        return;
    }
    // The given sample goes directly after the first sample at x; with two samples already at x, a
    // further one lands between them.
    if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
    {
        m_samples.InsertAfter(pos, sample);
        return;
    }
    const POSITION before = m_samples.InsertBefore(pos, new CSampleR2(x));
    m_samples.InsertAfter(before, sample);
}

void CMemberR2::FindExtremes()
{
    // Every extreme starts at the head; for an empty list all stay null, which ExtremeValue turns
    // into 0.
    const POSITION head = m_samples.GetHeadPosition();
    m_extremePositions.SetSize(TK_MEMBER_EXTREME_COUNT_R2);
    for (int k = 0; k < TK_MEMBER_EXTREME_COUNT_R2; ++k)
        m_extremePositions[k] = head;
    if (head == nullptr)
        return;
    for (POSITION pos = head; pos;)
    {
        // GetNext advances pos, so current keeps the position of the sample s being compared.
        const POSITION current = pos;
        const CSampleR2* s = m_samples.GetNext(pos);
        for (int k = 0; k < TK_MEMBER_EXTREME_COUNT_R2; ++k)
        {
            const double value = s->GetExtremeValue(k);
            const double held = m_samples.GetAt(m_extremePositions[k])->GetExtremeValue(k);
            // Only a strictly greater or smaller value moves an extreme, so ties keep the earlier
            // sample: M of 5, 7, 7 puts the maximum on the second sample.
            if (IsMaximum(k) ? DblGreater(value, held) : DblLess(value, held))
                m_extremePositions[k] = current;
        }
    }
}

double CMemberR2::ExtremeValue(int k) const
{
    const POSITION pos = m_extremePositions.GetAt(k);
    return pos ? m_samples.GetAt(pos)->GetExtremeValue(k) : 0.0;
}

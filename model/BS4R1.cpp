/*
 * Creates each member result on first request and frees all of them whenever the set is emptied or
 * resized.
 */
#include "model/BS4R1.h"

#include "platform/core/Exception.h"

#include <limits>

CBS4MR1* CBS4R1::GetMemberResult(int i)
{
    CBS4MR1*& entry = m_results[i];
    if (!entry)
        entry = new CBS4MR1();
    return entry;
}

void CBS4R1::RemoveAll()
{
    for (int i = 0; i < m_results.GetSize(); ++i)
        delete m_results[i];
    m_results.RemoveAll();
}

void CBS4R1::SetSize(unsigned n)
{
    // The stored size is an int, so a count above the int maximum throws before the existing
    // results are removed.
    if (n > static_cast<unsigned>(std::numeric_limits<int>::max()))
        AfxThrowInvalidArgException();
    RemoveAll();
    m_results.SetSize(static_cast<int>(n));
}

#pragma once
// The BS4 result set of one owner: one owned member result per member index,
// null until that result is first asked for.

#include "model/BS4MR1.h"
#include "model/IQBS4R1.h"
#include "platform/core/Collections.h"

class CBS4R1 : public virtual IQBS4R1
{
public:
    CBS4R1() = default;
    CBS4R1(const CBS4R1&) = delete;
    CBS4R1& operator=(const CBS4R1&) = delete;
    ~CBS4R1() override { RemoveAll(); }

    int GetHeaderWord() const override { return m_headerWord; }
    IQBS4MR1* GetMemberResult(int i) const override { return m_results[i]; }
    int GetSize() const override { return m_results.GetSize(); }

    // Entry i, created when null. An index outside the set raises the
    // invalid-argument exception and creates nothing.
    CBS4MR1* GetMemberResult(int i);
    // Deletes every result in index order and empties the set.
    void RemoveAll();
    // Empties the set, then makes n null entries.
    void SetSize(unsigned n);

    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    void SetHeaderWord(const int& word) { m_headerWord = word; }

private:
    int m_headerWord = 0;
    CVTimeStamp m_stamp;
    CArray<CBS4MR1*> m_results;
};

// Exchanges the two values.
inline void SwapDoubles(double* a, double* b)
{
    const double t = *a;
    *a = *b;
    *b = t;
}

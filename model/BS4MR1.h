#pragma once
// The BS4 result of one member for one owner, stamped with the owner's stamp
// at its last refresh.

#include "model/IQBS4MR1.h"
#include "model/VTimeStamp.h"

class CBS4MR1 : public virtual IQBS4MR1
{
public:
    int GetStatus() const override { return m_status; }
    void SetStatus(const int& status) { m_status = status; }
    // The reset a calculation applies before designing: there is nothing to
    // reset.
    void Init() {}
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    int m_status = 0;
    CVTimeStamp m_stamp;
};

#pragma once
// The BS4 design input embedded in every member. The module carries no
// design values: the input holds only the stamp it took when it was built,
// which nothing renews, and the document file stores nothing of it.

#include "model/IQBS4MProp.h"

class CBS4MProp : public virtual IQBS4MProp
{
public:
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Called for every member when a structure is copied; a copied member
    // keeps the stamp its own input took when it was built.
    void CopyFrom(const IQBS4MProp&) {}

private:
    CVTimeStamp m_stamp;
};

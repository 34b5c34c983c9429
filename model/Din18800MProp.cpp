/*
 * Holds the moment coefficients of the DIN 18800 input in four records, one per supported moment
 * case, reached through RecordOf and SlotOf. The constructor seeds the defaults, and Coeff and
 * SetCoeff map a case and a coefficient number to a record position. Assign fills every record
 * from another input through its getters.
 */
#include "model/Din18800MProp.h"

CDin18800MProp::CDin18800MProp()
{
    // Coefficients 4 and 2 start at 1.1 and coefficient 7 at 1.0 in all four records; the rest
    // stay 0 from the member initializer, and the stamp is not touched.
    for (auto& record : m_momentCoeffs)
    {
        record[SlotOf(4)] = 1.1;
        record[SlotOf(2)] = 1.1;
        record[SlotOf(7)] = 1.0;
    }
}

int CDin18800MProp::RecordOf(int momentCase)
{
    switch (momentCase)
    {
    case 2: return 0;
    case 5: return 1;
    case 0: return 2;
    case 3: return 3;
    default: return -1;
    }
}

int CDin18800MProp::SlotOf(int n)
{
    // Example: SlotOf(3) = 0 and SlotOf(5) = 6.
    static const int slots[kCoeffs + 1] = {-1, 2, 3, 0, 1, 6, 4, 5};
    return slots[n];
}

double CDin18800MProp::Coeff(int momentCase, int n) const
{
    const int r = RecordOf(momentCase);
    // Example: Coeff(5, 4) reads record 1, slot 1, which holds 1.1 after construction; Coeff(1, 4)
    // returns 0.
    return r < 0 ? 0.0 : m_momentCoeffs[r][SlotOf(n)];
}

void CDin18800MProp::SetCoeff(int momentCase, int n, double v)
{
    const int r = RecordOf(momentCase);
    if (r < 0)
        return;
    m_momentCoeffs[r][SlotOf(n)] = v;
    m_stamp.Touch();
}

void CDin18800MProp::SetFromMemberFlags(bool buckling, bool serviceability, bool loadPoint, bool gammaM)
{
    if (buckling)
        SetBucklingFromMember(true);
    if (serviceability)
        SetSlsFromMember(true);
    if (loadPoint)
        SetLoadPointFromMember(true);
    if (gammaM)
        SetGammaMFromMember(true);
}

void CDin18800MProp::Assign(const IQDin18800MProp& o)
{
    m_momentCoeffAuto = o.IsMomentCoeffAuto();
    m_curveByStandard = o.IsCurveByStandard();
    m_gammaMFromStandard = o.IsGammaMFromStandard();
    m_modified = o.IsModified();
    m_gammaM = o.GetGammaM();
    m_curveY = o.GetCurveY();
    m_curveZ = o.GetCurveZ();
    m_transverseMoment = o.GetTransverseMoment();
    m_loadPoint = o.GetLoadPoint();
    m_bucklingCoeffY = o.GetBucklingCoeffY();
    m_bucklingCoeffZ = o.GetBucklingCoeffZ();
    m_bucklingCoeffLT = o.GetBucklingCoeffLT();
    m_valueP = o.GetValueP();
    m_valueQ = o.GetValueQ();
    m_option1 = o.GetOption1();
    m_hotRolled = o.IsHotRolled();
    m_valueR = o.GetValueR();
    m_refLengthRatio = o.GetRefLengthRatio();
    m_deflectionLimit = o.GetDeflectionLimit();
    m_loadSafety = o.GetLoadSafety();
    m_slsFromMember = o.IsSlsFromMember();
    m_bucklingFromMember = o.IsBucklingFromMember();
    m_loadPointFromMember = o.IsLoadPointFromMember();
    m_gammaMFromMember = o.IsGammaMFromMember();
    // Inverse of RecordOf, so record r is filled from the case that RecordOf maps to r.
    static const int caseOfRecord[kRecords] = {2, 5, 0, 3};
    for (int r = 0; r < kRecords; ++r)
    {
        const int c = caseOfRecord[r];
        double* record = m_momentCoeffs[r];
        record[SlotOf(1)] = o.GetMomentCoeff1(c);
        record[SlotOf(2)] = o.GetMomentCoeff2(c);
        record[SlotOf(3)] = o.GetMomentCoeff3(c);
        record[SlotOf(4)] = o.GetMomentCoeff4(c);
        record[SlotOf(5)] = o.GetMomentCoeff5(c);
        record[SlotOf(6)] = o.GetMomentCoeff6(c);
        record[SlotOf(7)] = o.GetMomentCoeff7(c);
    }
}

/*
 * Out-of-line parts of the Eurocode 5 input: the kdef lookup by service class, setting the
 * from-member switches, and copying from another input by plain field writes.
 */
#include "model/EC5MProp.h"

double CEC5MProp::GetKdef(int serviceClass) const
{
    // EN 1995-1-1 Table 3.2, solid timber and glulam.
    switch (serviceClass)
    {
    // Service class 2 gives 0.8 and class 3 gives 2.0.
    case 2: return 0.8;
    case 3: return 2.0;
    // Class 1 and every other value, including 0 and negative ones, fall to 0.6.
    default: return 0.6;
    }
}

void CEC5MProp::SetFromMemberFlags(bool buckling, bool sls, bool restraint)
{
    // Each true argument goes through its setter and so renews the stamp once.
    if (sls)
        SetSlsFromMember(true);
    if (buckling)
        SetBucklingFromMember(true);
    if (restraint)
        SetRestraintFromMember(true);
}

void CEC5MProp::Assign(const IQEC5MProp& o)
{
    // The two bookkeeping flags are copied as well, so the target takes over the source's
    // standard-values and modified state.
    m_standardValues = o.IsStandardValues();
    m_modified = o.IsModified();
    m_restraintRatio = o.GetRestraintRatio();
    m_bucklingCoeffZ = o.GetBucklingCoeffZ();
    m_bucklingCoeffY = o.GetBucklingCoeffY();
    m_sectionModulusRatio2 = o.GetSectionModulusRatio2();
    m_sectionModulusRatio1 = o.GetSectionModulusRatio1();
    m_areaRatio1 = o.GetAreaRatio1();
    m_areaRatio2 = o.GetAreaRatio2();
    m_transverseMoment = o.GetTransverseMoment();
    m_refLengthRatio = o.GetRefLengthRatio();
    m_deflectionLimitInst = o.GetDeflectionLimitInst();
    m_deflectionLimitFinNoG = o.GetDeflectionLimitFinNoG();
    m_deflectionLimitFin = o.GetDeflectionLimitFin();
    m_camber = o.GetCamber();
    m_gammaM = o.GetGammaM();
    m_km = o.GetKm();
    m_khY = o.GetKhY();
    m_khZ = o.GetKhZ();
    m_betaC = o.GetBetaC();
    m_kcr = o.GetKcr();
    m_slsFromMember = o.IsSlsFromMember();
    m_bucklingFromMember = o.IsBucklingFromMember();
    m_restraintFromMember = o.IsRestraintFromMember();
}

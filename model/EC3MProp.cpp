/*
 * Keeps the Eurocode 3 moment and interaction coefficients in four fixed blocks and finds the
 * block of a situation number through a constant table. A situation without a block reads as 0.0,
 * and writing to one does nothing. Each coefficient write goes through SetCoeff, which renews the
 * stamp. Assign copies every value from another input by plain field writes, so the stamp is left
 * alone.
 */
#include "model/EC3MProp.h"

namespace
{
// The index is the block number in m_coeffs and the value is the situation it holds; BlockOf stops
// at the first match, so a situation listed twice would leave the later block unreachable.
constexpr int kSituations[] = {2, 5, 0, 3}; // the situation of each block
}

CEC3MProp::CEC3MProp()
{
    // m_coeffs has no member initializer, so all four blocks get their defaults here; without this
    // loop they would hold indeterminate values.
    for (auto& block : m_coeffs)
    {
        block[kC1] = 1.1;
        block[kC2] = 1.1;
        block[kC3] = 1.0;
        block[kPsi] = 1.0;
        block[kMcr] = 0.0;
        block[kCmy] = 0.95;
        block[kCmz] = 0.95;
        block[kCmLT] = 0.95;
    }
}

// Linear search over the four table entries; for example situation 0 gives block 2 and situation 1
// gives -1.
int CEC3MProp::BlockOf(int situation)
{
    for (int b = 0; b < kBlocks; ++b)
        if (kSituations[b] == situation)
            return b;
    return -1;
}

double CEC3MProp::Coeff(int situation, Coefficient c) const
{
    const int b = BlockOf(situation);
    // An unknown situation reads as 0.0 instead of failing, the same value a stored zero would
    // give.
    return b < 0 ? 0.0 : m_coeffs[b][c];
}

void CEC3MProp::SetCoeff(int situation, Coefficient c, double v)
{
    const int b = BlockOf(situation);
    // Returns before the stamp is touched, so an unknown situation neither stores a value nor
    // makes results stale.
    if (b < 0)
        return;
    m_coeffs[b][c] = v;
    m_stamp.Touch();
}

void CEC3MProp::SetFromMemberFlags(bool buckling, bool sls, bool loadPoint, bool gammaM)
{
    // Each true flag goes through its setter and so renews the stamp once; a false flag adds no
    // stamp change.
    if (buckling)
        SetBucklingFromMember(true);
    if (sls)
        SetSlsFromMember(true);
    if (loadPoint)
        SetLoadPointFromMember(true);
    if (gammaM)
        SetGammaMFromMember(true);
}

void CEC3MProp::Assign(const IQEC3MProp& o)
{
    // Plain field writes instead of the setters are why the stamp is not renewed here; the
    // modified flag is copied as well.
    m_camber = o.GetCamber();
    m_minSectionClass = o.GetMinSectionClass();
    m_sectionClassExact = o.IsSectionClassExact();
    m_ltTorsionallyRestrained = o.IsLTTorsionallyRestrained();
    m_momentCoeffAuto = o.IsMomentCoeffAuto();
    m_curveByStandard = o.IsCurveByStandard();
    m_gammaMFromStandard = o.IsGammaMFromStandard();
    m_modified = o.IsModified();
    m_gammaM = o.GetGammaM();
    m_alphaY = o.GetAlphaY();
    m_alphaZ = o.GetAlphaZ();
    m_alphaLT = o.GetAlphaLT();
    m_transverseMoment = o.GetTransverseMoment();
    m_psiZ = o.GetPsiZ();
    m_msZ = o.GetMsZ();
    m_mzDistributedLoad = o.IsMzDistributedLoad();
    m_mzConcentratedLoad = o.IsMzConcentratedLoad();
    m_loadPoint = o.GetLoadPoint();
    m_bucklingCoeffY = o.GetBucklingCoeffY();
    m_bucklingCoeffZ = o.GetBucklingCoeffZ();
    m_bucklingCoeffLT = o.GetBucklingCoeffLT();
    m_refLengthRatio = o.GetRefLengthRatio();
    m_deflectionLimit = o.GetDeflectionLimit();
    m_auxFactorY = o.GetAuxFactorY();
    m_auxFactorZ = o.GetAuxFactorZ();
    m_rolled = o.IsRolled();
    m_hotFinished = o.IsHotFinished();
    m_areaRatio = o.GetAreaRatio();
    m_slsFromMember = o.IsSlsFromMember();
    m_bucklingFromMember = o.IsBucklingFromMember();
    m_loadPointFromMember = o.IsLoadPointFromMember();
    m_gammaMFromMember = o.IsGammaMFromMember();
    // Copies by situation number through the other input's getters, so the source's internal block
    // layout does not matter; each block b is filled from situation kSituations[b].
    for (int b = 0; b < kBlocks; ++b)
    {
        const int s = kSituations[b];
        double* block = m_coeffs[b];
        block[kC1] = o.GetC1(s);
        block[kC2] = o.GetC2(s);
        block[kC3] = o.GetC3(s);
        block[kPsi] = o.GetPsi(s);
        block[kMcr] = o.GetMcr(s);
        block[kCmy] = o.GetCmy(s);
        block[kCmz] = o.GetCmz(s);
        block[kCmLT] = o.GetCmLT(s);
    }
}

/*
 * Fills a member's Eurocode 5 design input from the structure. The member's general design data
 * supply the buckling coefficients, reference length and restraint ratio when the input's switches
 * ask for them, and the deflection limits in every case. The material name and the start section
 * then fix gamma_M, k_m, both size factors, beta_c, k_cr and the shear strength. SizeFactor is the
 * only computed value, applied once to h and once to b.
 */
#include "design/ec5/EC5Completion.h"

#include <algorithm>
#include <cmath>

#include "model/CrossSection.h"
#include "model/EC5MProp.h"
#include "model/IQDesignMProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"

double CEC5Completion::SizeFactor(double d, bool glulam)
{
    // A dimension that is zero, negative or no number gives the cap: 1.1 for glulam, 1.3 for other
    // timber.
    if (!(d > 0.0))
        return glulam ? 1.1 : 1.3;
    if (glulam)
        return std::min(1.1, std::max(1.0, std::pow(0.6 / d, 0.1)));
    // Example: d = 0.12 m gives 1.25^0.2 ≈ 1.046, and d = 0.02 m gives 7.5^0.2 ≈ 1.50, capped to
    // 1.3; any d of 0.15 m or more gives 1.0.
    return std::min(1.3, std::max(1.0, std::pow(0.15 / d, 0.2)));
}

void CEC5Completion::UpdateMPropFromSystem(CEC5MProp& prop, IQSystem& system, int memberIndex)
{
    if (memberIndex < 0 || memberIndex >= static_cast<int>(system.GetMemberCount()))
        return;
    IQMember* member = system.GetMember(memberIndex);
    if (!member)
        return;
    // Without general design data, the buckling, reference length, restraint and deflection values
    // keep their earlier contents; the values set below are set either way.
    if (IQDesignMProp* design = member->GetDesignMProp())
    {
        if (prop.IsBucklingFromMember())
        {
            prop.SetBucklingCoeffZ(design->GetBucklingCoeffZ());
            prop.SetBucklingCoeffY(design->GetBucklingCoeffY());
        }
        if (prop.IsSlsFromMember())
            prop.SetRefLengthRatio(design->GetSlsRefLengthRatio());
        prop.SetDeflectionLimitInst(design->GetDeflectionLimit1());
        prop.SetDeflectionLimitFinNoG(design->GetDeflectionLimit2());
        prop.SetDeflectionLimitFin(design->GetDeflectionLimit3());
        if (prop.IsRestraintFromMember())
            prop.SetRestraintRatio(design->GetRestraintRatio());
    }
    const IQMaterial* material = member->GetMaterial();
    const IQCrossSection* section = member->GetStartCrossSection();
    const bool glulam = material && material->GetName() == kEC5Glulam;
    prop.SetGammaM(glulam ? 1.25 : 1.3);
    prop.SetKm(section && section->GetKind() == 8 ? 0.7 : 1.0);
    // Without a start section both dimensions are 0, so both size factors take their caps.
    const double h = section ? section->GetH() : 0.0;
    const double b = section ? section->GetB() : 0.0;
    prop.SetKhY(SizeFactor(h, glulam));
    prop.SetKhZ(SizeFactor(b, glulam));
    prop.SetBetaC(glulam ? 0.1 : 0.2);
    prop.SetKcr(1.0);
    // The glulam and softwood names replace the material's own value with fixed strengths; other
    // materials keep theirs, and no material gives 0.
    double fvk = material ? material->GetTauQ() : 0.0;
    if (glulam)
        fvk = 2500.0;
    else if (material && material->GetName() == kEC5Softwood)
        fvk = 2300.0;
    prop.SetShearStrength(fvk);
}

/*
 * Copies the fourteen input values through the getters of the interface, so any implementation can
 * be the source; the fields are written directly rather than through the setters, which is why the
 * stamp is not touched.
 */
#include "model/DesignMProp.h"

void CDesignMProp::Assign(const IQDesignMProp& other)
{
    m_loadPoint = other.GetLoadPoint();
    m_bucklingCoeffY = other.GetBucklingCoeffY();
    m_bucklingCoeffZ = other.GetBucklingCoeffZ();
    m_bucklingCoeffLT = other.GetBucklingCoeffLT();
    m_slsRefLengthRatio = other.GetSlsRefLengthRatio();
    m_deflectionLimit1 = other.GetDeflectionLimit1();
    m_deflectionLimit2 = other.GetDeflectionLimit2();
    m_deflectionLimit3 = other.GetDeflectionLimit3();
    m_loadSafety = other.GetLoadSafety();
    m_gammaM = other.GetGammaM();
    m_restraintRatio = other.GetRestraintRatio();
    m_mode = other.GetMode();
    m_option1 = other.GetOption1();
    m_option2 = other.GetOption2();
}

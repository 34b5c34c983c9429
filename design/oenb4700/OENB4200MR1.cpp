/*
 * Resets the two member results to their not-designed state, clearing samples, slenderness,
 * buckling reinforcement and buckling results.
 */
#include "design/oenb4700/OENB4200MR1.h"

void COENB4200MR1::Init()
{
    InitCommon(kOenR1NotDesigned);
    m_lambdaY = m_lambdaZ = 0;
    m_buckleZLeft = m_buckleZRight = 0;
    m_bucklingGoverns = false;
    m_buckleY.Init();
    m_buckleZ.Init();
}

void COENB4200MR2::Init()
{
    InitCommon(kOenR2NotDesigned);
    m_lambdaZ = 0;
    m_buckleLeft = m_buckleRight = 0;
    m_buckle.Init();
}

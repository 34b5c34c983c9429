/*
 * Keeps the list of structures that a result container owns, each listed once, and deletes them
 * all together.
 */
#include "loads/UltimateLoadResults.h"

#include "loads/System.h"

#include <algorithm>

CULStructureOwner::CULStructureOwner() = default;

CULStructureOwner::~CULStructureOwner()
{
    DeleteAll();
}

void CULStructureOwner::Adopt(CSystem* system)
{
    if (system && !Owns(system))
        m_owned.push_back(system);
}

void CULStructureOwner::DeleteAll()
{
    // Swapping the list out first leaves m_owned empty before any delete runs, so a repeated
    // DeleteAll finds nothing left to delete.
    std::vector<CSystem*> owned;
    owned.swap(m_owned);
    for (CSystem* system : owned)
        delete system;
}

bool CULStructureOwner::Owns(const CSystem* system) const
{
    return std::find(m_owned.begin(), m_owned.end(), system) != m_owned.end();
}

void CULStructureOwner::Delete(CSystem* system)
{
    delete system;
}

/*
 * Switches on a member's from-member flags through the setters that renew the stamp.
 */
#include "model/OENB4100MProp.h"

void COENB4100MProp::SetFromMemberFlags(bool buckling, bool sls, bool restraint)
{
    if (sls)
        SetSlsFromMember(true);
    if (buckling)
        SetBucklingFromMember(true);
    if (restraint)
        SetRestraintFromMember(true);
}

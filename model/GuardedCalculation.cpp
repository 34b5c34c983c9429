/*
 * Calls the calculation inside one try block; an exception of a listed type or one derived from it
 * ends the call with false, while any other exception still leaves the function.
 */
#include "model/GuardedCalculation.h"

#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Exception.h"

#include <exception>

bool RunGuardedCalculation(const std::function<void()>& calculation)
{
    try
    {
        calculation();
        return true;
    }
    catch (const CTKInvalidExc&)
    {
    }
    catch (const CTKSplitMemberExc&)
    {
    }
    catch (const CMatExc&)
    {
    }
    catch (const CTKKinKetteExc&)
    {
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
    return false;
}

/*
 * Table lookups for k_mod and the class names, plus the search for the load-duration class behind
 * one envelope extreme. The search asks the sample for the load cases coupled into that extreme
 * and takes the largest class among their groups.
 */
#include "design/ec5/EC5LoadDuration.h"

#include <algorithm>

#include "loads/EC5Utility.h"
#include "loads/IQLCGroup.h"
#include "results/IQSPResults.h"

double CEC5LoadDuration::GetKmod(int index, int serviceClass)
{
    // Example: index 2 gives 0.8 in service class 1 or 2, and 0.65 in class 3.
    static const double kServiceClass12[] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0};
    static const double kServiceClass3[] = {0.5, 0.55, 0.65, 0.7, 0.9, 0.8};
    if (index < 0 || index > 5)
        return 0.5;
    return serviceClass == 3 ? kServiceClass3[index] : kServiceClass12[index];
}

CString CEC5LoadDuration::GetKLEDName(int index)
{
    static const char* const kNames[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz"};
    return CString(index >= 0 && index <= 5 ? kNames[index] : "k.A.");
}

int CEC5LoadDuration::GetCombinationKLED(const IQSPMemberR1& results, int memberIndex, int extreme, int sample)
{
    if (sample < 0 || sample >= results.GetSampleCount())
        return 0;
    const IQSPSampleR1* s = results.GetSample(sample);
    if (!s)
        return 0;
    CList<SPCOUPLE> couples;
    // The sample's own index is passed along with the extreme, so that nested groups resolve their
    // combination at this sample.
    s->GetCoupledLoadCases(memberIndex, sample, extreme, &couples);
    const CEC5Utility utility;
    int kled = 0;
    for (POSITION pos = couples.GetHeadPosition(); pos;)
    {
        const SPCOUPLE& couple = couples.GetNext(pos);
        // Couples without a group add nothing; if no couple has a group, the start value 0 is the
        // one converted at the end.
        if (const IQLCGroup* group = couple.group.Get())
            kled = std::max(kled, utility.ToLoadDurationClass(group->GetKLED()));
    }
    return utility.ToLoadDurationClass(kled);
}

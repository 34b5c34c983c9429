#include "results/StatusText.h"

#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"

namespace
{
// Texts of the statuses that came with the unstable member and with the
// unconfirmed and subdivided eigenvalue runs.
constexpr UINT kSystemUnstableText = 2609;
constexpr UINT kLoadCase1UnstableText = 2610;
constexpr UINT kLoadCase2UnstableText = 2611;
constexpr UINT kLoadCase2linUnstableText = 2612;
constexpr UINT kStabilityUnstableText = 2613;
constexpr UINT kStabilitySubdivisionText = 2614;
constexpr UINT kDynamicUnstableText = 2615;
constexpr UINT kStabilityUnconfirmedText = 2617;
constexpr UINT kDynamicUnconfirmedText = 2618;
// ... and of the eigenvalue runs that found eigenvalues but missed lower ones.
constexpr UINT kStabilityModesMissingText = 2639;
constexpr UINT kDynamicModesMissingText = 2680;

// The group texts of the first content kind; each further kind has its
// copy 13 ids on.
constexpr UINT kGroupTexts = 2512;
constexpr UINT kGroupTextStep = 13;

UINT GroupStep(int content)
{
    return content >= 1 && content <= 4 ? kGroupTextStep * static_cast<UINT>(content - 1) : 0;
}
}  // namespace

UINT SystemR1StatusTextId(int status)
{
    switch (status)
    {
    case 0: return 2507;
    case 1: return 2508;
    case 2: return 2509;
    case 3: return 2510;
    case 5: return 2511;
    case kSystem1StatusUnstableMember: return kSystemUnstableText;
    default: return 0;  // 4: members are being divided, no text
    }
}

UINT LoadCaseR1StatusTextId(int status)
{
    if (status >= 0 && status <= 6)
        return 2564 + static_cast<UINT>(status);
    return status == kLoadCase1StatusUnstableMember ? kLoadCase1UnstableText : 0;
}

UINT LoadCaseR2StatusTextId(int status)
{
    if (status >= 0 && status <= 7)
        return 2571 + static_cast<UINT>(status);
    return status == kLoadCase2StatusUnstableMember ? kLoadCase2UnstableText : 0;
}

UINT LoadCaseR2linStatusTextId(int status)
{
    if (status >= 0 && status <= 7)
        return 2579 + static_cast<UINT>(status);
    return status == kLoadCase2linStatusUnstableMember ? kLoadCase2linUnstableText : 0;
}

UINT StabilityStatusTextId(int status)
{
    if (status >= kStabilityValid && status <= kStabilityCancelled)
        return 2587 + static_cast<UINT>(status);
    switch (status)
    {
    case kStabilityUnconfirmed: return kStabilityUnconfirmedText;
    case kStabilityUnknownError: return 2595;
    case kStabilitySubdivisionFailed: return kStabilitySubdivisionText;
    case kStabilityUnstableMember: return kStabilityUnstableText;
    case kStabilityModesMissing: return kStabilityModesMissingText;
    default: return 0;
    }
}

UINT DynamicStatusTextId(int status)
{
    if (status >= TK_DYN_VALID && status <= TK_DYN_UNKNOWN_ERROR)
        return 2597 + static_cast<UINT>(status);
    switch (status)
    {
    case TK_DYN_UNCONFIRMED: return kDynamicUnconfirmedText;
    case TK_DYN_UNSTABLE_MEMBER: return kDynamicUnstableText;
    case TK_DYN_MODES_MISSING: return kDynamicModesMissingText;
    default: return 0;
    }
}

UINT GroupR1StatusTextId(int status, int content)
{
    // Status 0 valid, 1 load-case group, 2 superposition group, 3 no load,
    // 4 member properties, 5 unknown error.
    static const UINT offsets[6] = {0, 1, 2, 4, 3, 5};
    if (status >= 0 && status <= 5)
        return kGroupTexts + offsets[status] + GroupStep(content);
    return status == kGroup1StatusUnstableMember ? kLoadCase1UnstableText : 0;
}

UINT GroupR2linStatusTextId(int status, int content)
{
    // Status 0 valid, 1 load-case group, 2 superposition group, 3 no axial
    // forces, 4 no load, 5 member properties, 6 unknown error.
    static const UINT offsets[7] = {6, 7, 8, 11, 10, 9, 12};
    if (status >= 0 && status <= 6)
        return kGroupTexts + offsets[status] + GroupStep(content);
    return status == kGroup2StatusUnstableMember ? kLoadCase2linUnstableText : 0;
}

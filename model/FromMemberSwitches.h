#pragma once
// The seven "structure variable" switches of the design input: each one set
// makes a group of design values a property of the member itself (its
// general design data), taken from there by the member's inputs in every
// load case, load-case group and superposition group.

struct SFromMemberSwitches
{
    bool steelBuckling = false;        // DIN 18800 and Eurocode 3 buckling coefficients
    bool steelServiceability = false;  // reference length ratio and deflection limit
    bool steelLoadPoint = false;       // loading point of the load
    bool steelGammaM = false;          // material safety factor
    bool timberBuckling = false;       // ÖNORM B 4100 and Eurocode 5 buckling coefficients
    bool timberServiceability = false; // reference length ratio and deflection limits
    bool timberRestraints = false;     // distance of the lateral restraints

    bool Any() const
    {
        return steelBuckling || steelServiceability || steelLoadPoint || steelGammaM || timberBuckling ||
               timberServiceability || timberRestraints;
    }
    bool operator==(const SFromMemberSwitches&) const = default;
};

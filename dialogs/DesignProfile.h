#pragma once
// The profile change of the design sheets, shared by every standard: the
// catalogue's profile groups and names of one section kind, a catalogue
// profile read as a section record, that record made a member's start and
// end cross-section through the member records of dialogs/MemberEdit.h, and
// the searches of "Opt": for the lightest adequate profile, or, for a
// standard without a verdict, through every profile by area. A sheet
// supplies only its own design (a callback that applies a profile, designs
// the member and tells the outcome). The boxes of the profile choice are the
// input page's (dialogs/DesignInputPage.h).

#include "dialogs/MemberEdit.h"
#include "platform/core/String.h"

#include <functional>
#include <vector>

class CSystem;
class CTkDatabase;

// The profile groups holding profiles of `kind`, each once, in catalogue order.
std::vector<CString> ProfileGroupsOfKind(CTkDatabase& db, int kind);

struct SProfileEntry
{
    CString name;
    int id = 0;
    double area = 0.0; // cm², 0 when the catalogue has none
};
// The profiles of `group` and `kind`, in catalogue order, with their areas.
std::vector<SProfileEntry> ProfilesOfGroup(CTkDatabase& db, const CString& group, int kind);
// The profiles `names` of `group` with their ids and areas, in the order of
// `names`. A profile the catalogue cannot find or read gets id 0, which no
// profile has, so that a search passes over it; one without "A" gets area 0.
std::vector<SProfileEntry> LookUpProfiles(CTkDatabase& db, const CString& group, const std::vector<CString>& names);

// How a profile's plate thicknesses are read. Combined: "tf" and "tw", each
// else "t" (and for a T "ho" and "hu"), the web thickness always present.
// ByKind: by the kind alone, each thickness present only when the catalogue
// has it: "t" for both of an L, KH or RH; "ho" and "bu" of a T, whose "hu"
// then is the reduced height (all three or neither thickness, the reduced
// height 0); "tf" and "tw" for the other kinds.
enum class EThicknessRule
{
    Combined,
    ByKind
};

// Catalogue profile `id` as a section record of `kind` turned by `angle`, in
// the model's units. False (the record untouched) when the profile lacks
// "A" or "Iy" or the catalogue cannot be read: such a profile is not applied.
bool ReadProfileRecord(CTkDatabase& db, int id, int kind, double angle, SSectionRecord& record,
                       EThicknessRule thicknesses = EThicknessRule::Combined);

// Makes `record` member `member`'s start and end cross-section: the section
// is found among the structure's or appended, sections no member uses any
// more are deleted (every default in `defaults` follows), and the self-weight
// loads are rebuilt. True when the model changed.
bool ApplySectionToMember(CSystem& sys, int member, const SSectionRecord& record,
                          const std::vector<SMemberDefaults*>& defaults);

// --- "Opt" ---------------------------------------------------------------------

// What a design made of one profile tried.
struct SProfileTrial
{
    bool applied = false; // false: the profile could not be applied
    int status = -1;      // the design's status; 0 when it ran
    double utilisation = 0.0;
    // False when the design left parts of the member unchecked: such a
    // profile is not adequate whatever its utilisation.
    bool complete = true;

    // A design that did not run has no utilisation and never counts as
    // adequate; a check is fulfilled up to 1.0.
    bool Adequate() const { return applied && status == 0 && complete && utilisation < 1.0000000000000002; }
};
// Applies profile `index` of the list, designs the member and tells the outcome.
using ProfileTrialFn = std::function<SProfileTrial(int index)>;

enum class EProfileSearch
{
    None,
    Full, // by increasing area, the first adequate
    Step  // from the current profile through the list's order
};
// Catalogue groups are searched in full; the user's own groups ("* " and the
// kind) step through their names for the kinds I, U and KV, which the user
// may have entered in any size, and are searched in full for the others.
EProfileSearch ProfileSearchOf(const CString& group, int kind);

// Tries the profiles by increasing area (equal areas in list order) and
// stops at the first adequate one. Returns its index; when none is adequate,
// the index of the last profile applied (the largest); -1 when none could be
// applied.
int SearchLightestAdequate(const std::vector<double>& areas, const ProfileTrialFn& tryProfile);

// Tries every profile by increasing area (equal areas in list order),
// without a verdict to stop at. Returns the index of the last profile
// applied (the largest); -1 when none could be applied.
int TryEveryByArea(const std::vector<double>& areas, const ProfileTrialFn& tryProfile);

// From profile `current` (designed with outcome `now`) through the list:
// upwards while inadequate, to the first adequate one; downwards while
// adequate, back to the last adequate one. At an end of the list the last
// profile tried stays. Returns the index that should stay applied; `tryProfile`
// has been called for every index passed.
int StepToAdequate(int count, int current, const SProfileTrial& now, const ProfileTrialFn& tryProfile);

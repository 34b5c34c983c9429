#pragma once
// Editing members through records: a member's properties, its material and
// its two cross-sections are copied into plain records, edited (by the
// member property dialogs) and written back. Materials and cross-sections
// are objects the members share: an edited record is never written into the
// object in place but looked up among the structure's objects by value (the
// last equal one wins) and appended when none is equal; objects no member
// uses any more are then deleted, and the member defaults of every view
// follow the renumbering. No Qt here: the view runs these between
// BeginEdit and CheckpointUndo.

#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/dPoint.h"
#include "platform/core/String.h"

#include <array>
#include <vector>

class CMember;
class CSystem;

struct SMaterialRecord
{
    CString name, quality, normClass, normName;
    double e = 0.0, g = 0.0, alphaT = 0.0, gamma = 0.0;
    // In the order of CMaterial::Optional; a value counts only when present.
    std::array<bool, CMaterial::OPT_COUNT> has{};
    std::array<double, CMaterial::OPT_COUNT> value{};

    // Strings exact, numbers within DblEqual, optional values present in both and equal or absent in both.
    bool Equals(const CMaterial& m) const;
    bool operator==(const SMaterialRecord& o) const;
};

// Kind 9: no shape. A, Iy and the optional values as stored (unrotated).
constexpr int kSectionKindNone = 9;

struct SSectionRecord
{
    CString profileClass, profileName;
    int kind = kSectionKindNone;
    double a = 0.0, iy = 0.0, angle = 0.0;
    // In the order of CCrossSection::Optional.
    std::array<bool, CCrossSection::OPT_COUNT> has{};
    std::array<double, CCrossSection::OPT_COUNT> value{};

    bool Equals(const CCrossSection& s) const;
    bool operator==(const SSectionRecord& o) const;
};

// The twelve bedding values in the order of the member's getters.
enum EBedding
{
    BEDDING_START_X,
    BEDDING_START_Z,
    BEDDING_START_PHI,
    BEDDING_WIDTH_START_X,
    BEDDING_WIDTH_START_Z,
    BEDDING_WIDTH_START_PHI,
    BEDDING_END_X,
    BEDDING_END_Z,
    BEDDING_END_PHI,
    BEDDING_WIDTH_END_X,
    BEDDING_WIDTH_END_Z,
    BEDDING_WIDTH_END_PHI,
    BEDDING_COUNT
};
using SBeddingValues = std::array<double, BEDDING_COUNT>;

// One bedding value of a member, `which` an EBedding.
double GetMemberBedding(const CMember& member, int which);
void SetMemberBedding(CMember& member, int which, double value);

struct SMemberRecord
{
    CString name;
    int parts = 1;
    double iyReduction = 1.0; // fraction
    double length = 0.0;      // m, shown only
    CdPoint startEccentricity, endEccentricity;
    bool active = true, cable = false, bedded = false;
    double cablePercent = 100.0; // cable length / length x 100
    SBeddingValues bedding{};
    SMaterialRecord material;
    SSectionRecord start, end;
    // Start and end are the same section object.
    bool linked = false;
};

// What the member input modes give to new members; each view holds one.
struct SMemberDefaults
{
    int material = 0;
    int startSection = 0;
    int endSection = 0;
    int parts = 10;
    bool cable = false;
    bool bedded = false;
    SBeddingValues bedding{};
};

SMaterialRecord ReadMaterialRecord(const CMaterial& m);
SSectionRecord ReadSectionRecord(const CCrossSection& s);
SMemberRecord ReadMemberRecord(CMember& member);

// Index of the last equal object; a new object is appended (and `changed`
// set) when none is equal.
int FindOrAddMaterial(CSystem& sys, const SMaterialRecord& record, bool& changed);
int FindOrAddSection(CSystem& sys, const SSectionRecord& record, bool& changed);

// Deletes the materials and then the cross-sections no member uses, from the
// highest index down. Each default index follows its object; one whose object
// was deleted falls back to 0. True when anything was deleted.
bool DeleteUnusedMaterialsAndSections(CSystem& sys, const std::vector<SMemberDefaults*>& defaults);

// Writes the record into member `index` (materials and sections found or
// appended, setters run only on real differences), deletes unused objects,
// fills `own` from the result and keeps `others` valid, and rebuilds the
// self-weight loads. True when the model changed.
bool ApplyMemberRecord(CSystem& sys, int index, const SMemberRecord& record, SMemberDefaults& own,
                       const std::vector<SMemberDefaults*>& others = {});

// --- several members at once ------------------------------------------------

// A switch shared by several members: off, on, or 2 when they differ.
constexpr int kSwitchDiffers = 2;

struct SSectionShown
{
    bool profileClass = true, profileName = true, a = true, iy = true, angle = true;
    bool Any() const { return profileClass || profileName || a || iy || angle; }
    bool All() const { return profileClass && profileName && a && iy && angle; }
};

// What several members share. Every value holds the first member's; a value
// whose shown flag is false differs among the members, is shown blank and is
// never written. A "whole" flag says the record (strings, values and optional
// values) is the same for all members, or was picked from the database, so
// it may be given to every member as it stands.
struct SMultiMemberRecord
{
    CString names; // the members' names, joined by single blanks
    SMemberRecord values;
    int active = 1, cable = 0, bedded = 0; // 0, 1 or kSwitchDiffers
    bool showParts = true, showIyReduction = true, showCablePercent = true;
    std::array<bool, BEDDING_COUNT> showBedding{};
    bool showName = true, showQuality = true, showNormClass = true, showNormName = true;
    bool showE = true, showG = true, showAlphaT = true, showGamma = true;
    SSectionShown showStart, showEnd;
    bool materialWhole = true, startWhole = true, endWhole = true;
    // Every member's start and end are one section object.
    bool linked = true;

    bool AllMaterialStringsShown() const { return showName && showQuality && showNormClass && showNormName; }
};

// Reads the members (indices in ascending order, at least one).
SMultiMemberRecord ReadMembers(CSystem& sys, const std::vector<int>& members);

// Writes every shown value into each member; a blank value keeps each
// member's own value and optional values. A member's material or section
// changes only by a real difference: a whole record replaces it, a shown
// number that differs makes an anonymous copy of the member's own. Unused
// objects are deleted, `own` takes the last member's objects and the shown
// defaults, `others` stay valid, the self-weight loads are rebuilt. True
// when the model changed.
bool ApplyToMembers(CSystem& sys, const std::vector<int>& members, const SMultiMemberRecord& record,
                    SMemberDefaults& own, const std::vector<SMemberDefaults*>& others = {});

/*
 * Reads the profile catalogue for the design sheets' profile choice and runs the searches of
 * "Opt". The listings walk the catalogue's profile cursor from the first profile, so each listing
 * restarts the walk. ProfilesOfGroup collects names and LookUpProfiles resolves each to an id and
 * area. ReadProfileRecord turns one profile into a section record in SI units, and
 * ApplySectionToMember writes that record into both ends of a member. The searches take only areas
 * and a trial callback, so they read neither the catalogue nor the model themselves.
 */
#include "dialogs/DesignProfile.h"

#include "database/TkDatabase.h"
#include "database/TkDatabaseExc.h"
#include "dialogs/SectionPictures.h"
#include "dialogs/SectionValues.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

std::vector<CString> ProfileGroupsOfKind(CTkDatabase& db, int kind)
{
    std::vector<CString> groups;
    for (db.MoveFirstProfile(); !db.IsProfileEOF(); db.MoveNextProfile())
    {
        if (db.GetProfileType(0) != kind)
            continue;
        const CString group = db.GetProfileClass(0);
        // Each group is kept once, at its first occurrence, so the list follows catalogue order.
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    return groups;
}

std::vector<SProfileEntry> ProfilesOfGroup(CTkDatabase& db, const CString& group, int kind)
{
    std::vector<CString> names;
    // Only the names are gathered on the walk; ids and areas come afterwards from LookUpProfiles,
    // one lookup per name.
    for (db.MoveFirstProfile(); !db.IsProfileEOF(); db.MoveNextProfile())
        if (db.GetProfileType(0) == kind && db.GetProfileClass(0) == group)
            names.push_back(db.GetProfileName(0));
    return LookUpProfiles(db, group, names);
}

std::vector<SProfileEntry> LookUpProfiles(CTkDatabase& db, const CString& group, const std::vector<CString>& names)
{
    std::vector<SProfileEntry> entries;
    entries.reserve(names.size());
    for (const CString& name : names)
    {
        // Id 0 and area 0 stay when the name cannot be found, so the entry is still listed and
        // every index matches `names`.
        SProfileEntry e{name, 0, 0.0};
        try
        {
            e.id = db.FindProfile(group.GetString(), name.GetString());
        }
        catch (const CTkDatabaseExc&)
        {
            entries.push_back(e);
            continue;
        }
        // A profile found but lacking "A" keeps its id with area 0, so it comes first in a search
        // by increasing area.
        try
        {
            e.area = db.GetProfileValue(e.id, "A");
        }
        catch (const CTkDatabaseExc&)
        {
            e.area = 0.0;
        }
        entries.push_back(e);
    }
    return entries;
}

namespace
{
// On failure the exception is swallowed and `value` is left as it was.
bool TryProfileValue(CTkDatabase& db, int id, const char* property, double& value)
{
    try
    {
        value = db.GetProfileValue(id, property);
        return true;
    }
    catch (const CTkDatabaseExc&)
    {
        return false;
    }
}

// The thicknesses (and a T's reduced height) of `v` read again by the kind
// alone, in the units ReadSectionValues gives.
void ReadThicknessesByKind(CTkDatabase& db, int id, int kind, SSectionValues& v)
{
    // Cleared first, so a thickness the catalogue lacks ends as 0 and flagged absent, whatever
    // ReadSectionValues had set.
    v.tf = v.tw = 0.0;
    v.bTf = v.bTw = false;
    if (kind == kKindL || kind == kKindKH || kind == kKindRH)
    {
        // L, KH and RH have one plate thickness "t", used for both flange and web.
        v.bTf = v.bTw = TryProfileValue(db, id, "t", v.tf);
        v.tw = v.tf;
        return;
    }
    if (kind != kKindT)
    {
        v.bTf = TryProfileValue(db, id, "tf", v.tf);
        v.bTw = TryProfileValue(db, id, "tw", v.tw);
        if (!v.bTf)
            v.tf = 0.0;
        if (!v.bTw)
            v.tw = 0.0;
        return;
    }
    // A T gets both thicknesses and the reduced height only when all three values exist; e.g. ho =
    // 12 mm gives tf = 1.2 cm, converted to SI with the rest.
    double ho = 0.0, bu = 0.0, hu = 0.0;
    if (TryProfileValue(db, id, "ho", ho) && TryProfileValue(db, id, "bu", bu) && TryProfileValue(db, id, "hu", hu))
    {
        // A T's plates are stored in mm, its section values in cm.
        v.tf = ho / 10.0;
        v.tw = bu / 10.0;
        v.d = hu / 10.0;
        v.bTf = v.bTw = v.bD = true;
    }
    else
        v.d = 0.0;
}
} // namespace

bool ReadProfileRecord(CTkDatabase& db, int id, int kind, double angle, SSectionRecord& record,
                       EThicknessRule thicknesses)
{
    SSectionRecord r;
    try
    {
        // A and Iy carry the design; a profile without either is refused
        // rather than applied with zero values.
        (void)db.GetProfileValue(id, "A");
        (void)db.GetProfileValue(id, "Iy");
        r.profileClass = db.GetProfileClass(id);
        r.profileName = db.GetProfileName(id);
        // The by-kind thicknesses replace those read here before the whole set is converted, so
        // both rules end in the same units.
        SSectionValues v = ReadSectionValues(db, id, kind);
        if (thicknesses == EThicknessRule::ByKind)
            ReadThicknessesByKind(db, id, kind, v);
        ConvertSectionValuesToSI(v, kind);
        r.kind = kind;
        r.a = v.A;
        r.iy = v.Iy;
        r.angle = angle;
        // Each optional value is paired with its found flag, and a missing one is stored as 0
        // rather than whatever the read left.
        const struct
        {
            int index;
            double value;
            bool found;
        } optional[] = {
            {CCrossSection::OPT_AVZ, v.Avz, v.bAvz},     {CCrossSection::OPT_IZ, v.Iz, v.bIz},
            {CCrossSection::OPT_IT, v.IT, v.bIT},        {CCrossSection::OPT_IW, v.Iw, v.bIw},
            {CCrossSection::OPT_WPLY, v.Wpl_y, v.bWpl_y}, {CCrossSection::OPT_WPLZ, v.Wpl_z, v.bWpl_z},
            {CCrossSection::OPT_HRED, v.d, v.bD},        {CCrossSection::OPT_H, v.h, v.bH},
            {CCrossSection::OPT_B, v.b, v.bB},           {CCrossSection::OPT_R, v.r, v.bR},
            {CCrossSection::OPT_TW, v.tw, v.bTw},        {CCrossSection::OPT_TF, v.tf, v.bTf},
            {CCrossSection::OPT_YS, v.ys, v.bYs},        {CCrossSection::OPT_ZS, v.zs, v.bZs},
            {CCrossSection::OPT_IETA, v.iur, v.bIur},    {CCrossSection::OPT_IZETA, v.ivr, v.bIvr},
        };
        for (const auto& o : optional)
        {
            r.has[static_cast<std::size_t>(o.index)] = o.found;
            r.value[static_cast<std::size_t>(o.index)] = o.found ? o.value : 0.0;
        }
    }
    catch (...)
    {
        // Any failure, not only a catalogue exception, refuses the profile and leaves `record`
        // untouched.
        return false;
    }
    // Checked after conversion; the negated form also refuses a NaN area or moment.
    if (!(r.a > 0.0) || !(r.iy > 0.0))
        return false;
    record = r;
    return true;
}

bool ApplySectionToMember(CSystem& sys, int member, const SSectionRecord& record,
                          const std::vector<SMemberDefaults*>& defaults)
{
    // The member's other data are read back unchanged; only both ends are replaced and linked, so
    // start and end share the section.
    SMemberRecord m = ReadMemberRecord(*sys.GetMemberAt(member));
    m.start = record;
    m.end = record;
    m.linked = true;
    // A local default is passed and dropped on return; only `defaults` follow the renumbering.
    SMemberDefaults scratch;
    return ApplyMemberRecord(sys, member, m, scratch, defaults);
}

EProfileSearch ProfileSearchOf(const CString& group, int kind)
{
    // Only a group beginning with "* " is the user's own; every other group is searched in full.
    if (group.GetLength() < 2 || group.Left(2) != CString("* "))
        return EProfileSearch::Full;
    if (kind == kKindI || kind == kKindU || kind == kKindKV)
        return EProfileSearch::Step;
    // A user's group of a kind from 0 to 8 other than I, U and KV is searched in full; any other
    // kind gets no search.
    return kind >= 0 && kind <= 8 ? EProfileSearch::Full : EProfileSearch::None;
}

namespace
{
// The indices of `areas` by increasing area, equal areas in list order.
std::vector<int> ByIncreasingArea(const std::vector<double>& areas)
{
    std::vector<int> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps list order among equal areas; e.g. areas {5, 3, 5} give the order {1,
    // 0, 2}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return areas[static_cast<std::size_t>(a)] < areas[static_cast<std::size_t>(b)];
    });
    return order;
}
} // namespace

int SearchLightestAdequate(const std::vector<double>& areas, const ProfileTrialFn& tryProfile)
{
    int lastApplied = -1;
    for (int i : ByIncreasingArea(areas))
    {
        const SProfileTrial t = tryProfile(i);
        // A profile that could not be applied is passed over and never returned.
        if (!t.applied)
            continue;
        // The order rises by area, so with none adequate the largest applied is returned; e.g.
        // areas {3, 5, 4} all inadequate return index 1.
        lastApplied = i;
        if (t.Adequate())
            return i;
    }
    return lastApplied;
}

int TryEveryByArea(const std::vector<double>& areas, const ProfileTrialFn& tryProfile)
{
    int lastApplied = -1;
    // Each profile is applied and designed in turn, so the model ends holding the largest applied
    // one.
    for (int i : ByIncreasingArea(areas))
        if (tryProfile(i).applied)
            lastApplied = i;
    return lastApplied;
}

int StepToAdequate(int count, int current, const SProfileTrial& now, const ProfileTrialFn& tryProfile)
{
    // An adequate start looks downwards for a lighter adequate profile; an inadequate one looks
    // upwards for an adequate one.
    const int direction = now.Adequate() ? -1 : +1;
    int kept = current;
    for (int i = current + direction; i >= 0 && i < count; i += direction)
    {
        const SProfileTrial t = tryProfile(i);
        if (!t.applied)
            continue;
        if (direction > 0)
        {
            // Upwards each applied profile becomes the kept one, so at the top end the largest
            // applied stays.
            kept = i;
            if (t.Adequate())
                return i;
        }
        else
        {
            // e.g. from adequate 4, with 3 adequate and 2 not, the walk returns 3 while profile 2
            // is on the member.
            if (!t.Adequate())
                return kept; // the caller applies it again
            kept = i;
        }
    }
    // Reached when the list ends or nothing was applied; e.g. downwards from 2 with 1 and 0
    // adequate returns 0, with none applied `current`.
    return kept;
}

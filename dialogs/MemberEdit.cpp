/*
 * Edits members of a structural system through plain value records: ReadMemberRecord and its
 * helpers copy a member, its material and its cross sections into records, the dialog edits the
 * records, and ApplyMemberRecord or ApplyToMembers write them back. Materials and cross sections
 * are shared objects in the system, so the edited record is matched against existing ones with
 * Equals and a new object is added only when none matches. After a member is reassigned, objects
 * no longer used are removed and the index-based defaults are remapped by object identity. For
 * several members, ReadMembers merges the records into one with show flags and tri-state switches,
 * and ApplyToMembers writes back only the fields that were shown. Each apply returns whether
 * anything in the system changed.
 */
#include "dialogs/MemberEdit.h"

#include "loads/System.h"
#include "model/Member.h"
#include "numerics/Compare.h"

namespace
{
// The tables of member pointers below are always called through a reference
// to their entry, never as (object.*table[i].set)(value): on that form GCC's
// array-bounds sanitizer (GCC 12) checks a garbage index and calls the wrong
// function, which made the sanitizer build report errors that are not there
// and compute wrong values.
struct SMaterialOptional
{
    // Whether the material holds this optional value.
    bool (CMaterial::*has)() const;
    // Reads the value; used only where has returned true.
    double (CMaterial::*get)() const;
    // Stores the value; used only for values the record holds.
    void (CMaterial::*set)(double);
};
// In the order of CMaterial::Optional.
const SMaterialOptional kMaterialOptional[CMaterial::OPT_COUNT] = {
    {&CMaterial::HasFy, &CMaterial::GetFy, &CMaterial::SetFy},
    {&CMaterial::HasFu, &CMaterial::GetFu, &CMaterial::SetFu},
    {&CMaterial::HasENor, &CMaterial::GetENor, &CMaterial::SetENor},
    {&CMaterial::HasE05, &CMaterial::GetE05, &CMaterial::SetE05},
    {&CMaterial::HasG05, &CMaterial::GetG05, &CMaterial::SetG05},
    {&CMaterial::HasSigB, &CMaterial::GetSigB, &CMaterial::SetSigB},
    {&CMaterial::HasSigZPar, &CMaterial::GetSigZPar, &CMaterial::SetSigZPar},
    {&CMaterial::HasSigZNor, &CMaterial::GetSigZNor, &CMaterial::SetSigZNor},
    {&CMaterial::HasSigDPar, &CMaterial::GetSigDPar, &CMaterial::SetSigDPar},
    {&CMaterial::HasSigDNor, &CMaterial::GetSigDNor, &CMaterial::SetSigDNor},
    {&CMaterial::HasSigDNorErh, &CMaterial::GetSigDNorErh, &CMaterial::SetSigDNorErh},
    {&CMaterial::HasTauA, &CMaterial::GetTauA, &CMaterial::SetTauA},
    {&CMaterial::HasTauQ, &CMaterial::GetTauQ, &CMaterial::SetTauQ},
    {&CMaterial::HasTauT, &CMaterial::GetTauT, &CMaterial::SetTauT},
    {&CMaterial::HasFck, &CMaterial::GetFck, &CMaterial::SetFck},
    {&CMaterial::HasFctm, &CMaterial::GetFctm, &CMaterial::SetFctm},
};

struct SSectionOptional
{
    // Whether the section holds this optional value.
    bool (CCrossSection::*has)() const;
    // Reads the stored value, not a rotated one, so records copy and compare what is stored.
    double (CCrossSection::*get)() const;
    // Stores the value given.
    void (CCrossSection::*set)(double);
};
// In the order of CCrossSection::Optional; the stored (unrotated) values.
const SSectionOptional kSectionOptional[CCrossSection::OPT_COUNT] = {
    {&CCrossSection::HasAvz, &CCrossSection::GetAvzRaw, &CCrossSection::SetAvz},
    {&CCrossSection::HasIz, &CCrossSection::GetIzRaw, &CCrossSection::SetIz},
    {&CCrossSection::HasIT, &CCrossSection::GetITRaw, &CCrossSection::SetIT},
    {&CCrossSection::HasIw, &CCrossSection::GetIwRaw, &CCrossSection::SetIw},
    {&CCrossSection::HasWplY, &CCrossSection::GetWplYRaw, &CCrossSection::SetWplY},
    {&CCrossSection::HasWplZ, &CCrossSection::GetWplZRaw, &CCrossSection::SetWplZ},
    {&CCrossSection::HasHRed, &CCrossSection::GetHRedRaw, &CCrossSection::SetHRed},
    {&CCrossSection::HasH, &CCrossSection::GetHRaw, &CCrossSection::SetH},
    {&CCrossSection::HasB, &CCrossSection::GetBRaw, &CCrossSection::SetB},
    {&CCrossSection::HasR, &CCrossSection::GetRRaw, &CCrossSection::SetR},
    {&CCrossSection::HasTw, &CCrossSection::GetTwRaw, &CCrossSection::SetTw},
    {&CCrossSection::HasTf, &CCrossSection::GetTfRaw, &CCrossSection::SetTf},
    {&CCrossSection::HasYs, &CCrossSection::GetYsRaw, &CCrossSection::SetYs},
    {&CCrossSection::HasZs, &CCrossSection::GetZsRaw, &CCrossSection::SetZs},
    {&CCrossSection::HasIEta, &CCrossSection::GetIEtaRaw, &CCrossSection::SetIEta},
    {&CCrossSection::HasIZeta, &CCrossSection::GetIZetaRaw, &CCrossSection::SetIZeta},
};

struct SBeddingAccess
{
    // Reads one bedding value of the member.
    double (CMember::*get)() const;
    // Writes that bedding value.
    void (CMember::*set)(double);
};
// In the order of EBedding.
const SBeddingAccess kBedding[BEDDING_COUNT] = {
    {&CMember::GetBeddingStartX, &CMember::SetBeddingStartX},
    {&CMember::GetBeddingStartZ, &CMember::SetBeddingStartZ},
    {&CMember::GetBeddingStartPhi, &CMember::SetBeddingStartPhi},
    {&CMember::GetBeddingWidthStartX, &CMember::SetBeddingWidthStartX},
    {&CMember::GetBeddingWidthStartZ, &CMember::SetBeddingWidthStartZ},
    {&CMember::GetBeddingWidthStartPhi, &CMember::SetBeddingWidthStartPhi},
    {&CMember::GetBeddingEndX, &CMember::SetBeddingEndX},
    {&CMember::GetBeddingEndZ, &CMember::SetBeddingEndZ},
    {&CMember::GetBeddingEndPhi, &CMember::SetBeddingEndPhi},
    {&CMember::GetBeddingWidthEndX, &CMember::SetBeddingWidthEndX},
    {&CMember::GetBeddingWidthEndZ, &CMember::SetBeddingWidthEndZ},
    {&CMember::GetBeddingWidthEndPhi, &CMember::SetBeddingWidthEndPhi},
};

// Two sets of optional values are equal when the same entries are present and each present pair
// matches under DblEqual. Values of absent entries are ignored. Example: has {true,false}, value
// {2,5} equals has {true,false}, value {2,9}.
template <size_t N>
bool OptionalEqual(const std::array<bool, N>& hasA, const std::array<double, N>& valA,
                   const std::array<bool, N>& hasB, const std::array<double, N>& valB)
{
    for (size_t i = 0; i < N; ++i)
        if (hasA[i] != hasB[i] || (hasA[i] && !DblEqual(valA[i], valB[i])))
            return false;
    return true;
}

// Finds an object by pointer identity among the first count entries and gives -1 when it is not
// there; callers use this to turn pointers back into indices after the system's lists have
// changed.
template <class T> int IndexOf(const T* object, int count, T* (CSystem::*at)(int) const, const CSystem& sys)
{
    for (int i = 0; i < count; ++i)
        if ((sys.*at)(i) == object)
            return i;
    return -1;
}
} // namespace

// which must be an EBedding value below BEDDING_COUNT, since it indexes kBedding directly.
double GetMemberBedding(const CMember& member, int which)
{
    const SBeddingAccess& access = kBedding[which];
    return (member.*access.get)();
}

void SetMemberBedding(CMember& member, int which, double value)
{
    const SBeddingAccess& access = kBedding[which];
    (member.*access.set)(value);
}

// Compares a record with a live material, using DblEqual for numbers and exact comparison for
// strings. It is what decides in FindOrAddMaterial whether an existing material can be shared.
bool SMaterialRecord::Equals(const CMaterial& m) const
{
    if (name != m.GetName() || quality != m.GetQuality() || normClass != m.GetNormClass() ||
        normName != m.GetNormName() || !DblEqual(e, m.GetE()) || !DblEqual(g, m.GetG()) ||
        !DblEqual(alphaT, m.GetAlphaT()) || !DblEqual(gamma, m.GetGamma()))
        return false;
    // Optional values count only when present on both sides; a value present on one side only
    // makes the two differ.
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
    {
        const auto& optional = kMaterialOptional[i];
        const bool other = (m.*optional.has)();
        if (has[i] != other || (other && !DblEqual(value[i], (m.*optional.get)())))
            return false;
    }
    return true;
}

// Record-to-record version of Equals, with the same rules. ReadMembers uses it to tell whether
// every member has the same material.
bool SMaterialRecord::operator==(const SMaterialRecord& o) const
{
    return name == o.name && quality == o.quality && normClass == o.normClass && normName == o.normName &&
           DblEqual(e, o.e) && DblEqual(g, o.g) && DblEqual(alphaT, o.alphaT) && DblEqual(gamma, o.gamma) &&
           OptionalEqual(has, value, o.has, o.value);
}

bool SSectionRecord::operator==(const SSectionRecord& o) const
{
    return profileClass == o.profileClass && profileName == o.profileName && kind == o.kind &&
           DblEqual(a, o.a) && DblEqual(iy, o.iy) && DblEqual(angle, o.angle) &&
           OptionalEqual(has, value, o.has, o.value);
}

// The section counterpart of SMaterialRecord::Equals, comparing the stored area, Iy and optional
// values with the stored angle and the profile strings.
bool SSectionRecord::Equals(const CCrossSection& s) const
{
    if (kind != s.GetKind() || !DblEqual(a, s.GetARaw()) || !DblEqual(iy, s.GetIyRaw()) ||
        !DblEqual(angle, s.GetAngle()) || profileClass != s.GetProfileClass() ||
        profileName != s.GetProfileName())
        return false;
    for (int i = 0; i < CCrossSection::OPT_COUNT; ++i)
    {
        const auto& optional = kSectionOptional[i];
        const bool other = (s.*optional.has)();
        if (has[i] != other || (other && !DblEqual(value[i], (s.*optional.get)())))
            return false;
    }
    return true;
}

SMaterialRecord ReadMaterialRecord(const CMaterial& m)
{
    SMaterialRecord r;
    r.name = m.GetName();
    r.quality = m.GetQuality();
    r.normClass = m.GetNormClass();
    r.normName = m.GetNormName();
    r.e = m.GetE();
    r.g = m.GetG();
    r.alphaT = m.GetAlphaT();
    r.gamma = m.GetGamma();
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
    {
        const auto& optional = kMaterialOptional[i];
        r.has[i] = (m.*optional.has)();
        // Absent values are stored as 0.0, so a record never carries a leftover value that has is
        // false for.
        r.value[i] = r.has[i] ? (m.*optional.get)() : 0.0;
    }
    return r;
}

SSectionRecord ReadSectionRecord(const CCrossSection& s)
{
    SSectionRecord r;
    r.profileClass = s.GetProfileClass();
    r.profileName = s.GetProfileName();
    r.kind = s.GetKind();
    r.a = s.GetARaw();
    r.iy = s.GetIyRaw();
    r.angle = s.GetAngle();
    for (int i = 0; i < CCrossSection::OPT_COUNT; ++i)
    {
        const auto& optional = kSectionOptional[i];
        r.has[i] = (s.*optional.has)();
        r.value[i] = r.has[i] ? (s.*optional.get)() : 0.0;
    }
    return r;
}

SMemberRecord ReadMemberRecord(CMember& member)
{
    SMemberRecord r;
    r.name = member.GetName();
    r.parts = member.GetPartsNumber();
    r.iyReduction = member.GetIyReduction();
    r.length = member.GetLength();
    r.startEccentricity = member.GetStartEccentricity();
    r.endEccentricity = member.GetEndEccentricity();
    r.active = member.GetActive();
    r.cable = member.IsCable();
    // Stored as a percentage of the member length. Example: length 5.0 and cable length 4.5 give
    // 90. A member of zero length gives 100.
    r.cablePercent = r.length > 0.0 ? member.GetCableLength() / r.length * 100.0 : 100.0;
    r.bedded = member.IsOnElasticFoundation();
    for (int i = 0; i < BEDDING_COUNT; ++i)
    {
        const SBeddingAccess& access = kBedding[i];
        r.bedding[i] = (member.*access.get)();
    }
    // A missing material or section leaves that part of the record at its default.
    if (member.GetMaterial())
        r.material = ReadMaterialRecord(*member.GetMaterial());
    if (member.GetStartCrossSection())
        r.start = ReadSectionRecord(*member.GetStartCrossSection());
    if (member.GetEndCrossSection())
        r.end = ReadSectionRecord(*member.GetEndCrossSection());
    // Linked only when both ends point to the same, non-null section object; two equal but
    // separate sections are not linked.
    r.linked = member.GetStartCrossSection() != nullptr &&
               member.GetStartCrossSection() == member.GetEndCrossSection();
    return r;
}

int FindOrAddMaterial(CSystem& sys, const SMaterialRecord& record, bool& changed)
{
    int found = -1;
    // The loop does not stop at the first match, so when several materials are equal the one with
    // the highest index is used.
    for (int i = 0; i < static_cast<int>(sys.GetMaterialCount()); ++i)
        if (record.Equals(*sys.GetMaterialAt(i)))
            found = i;
    if (found >= 0)
        return found;
    // The new material gets the current count as its number and carries every optional value the
    // record holds.
    auto* m =
        new CMaterial(&sys, static_cast<int>(sys.GetMaterialCount()), record.name, record.quality,
                      record.normClass, record.normName, record.e, record.g, record.alphaT, record.gamma);
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
    {
        const SMaterialOptional& optional = kMaterialOptional[i];
        if (record.has[i])
            (m->*optional.set)(record.value[i]);
    }
    sys.AddMaterial(m);
    // changed is only ever set, never cleared, so the caller can collect changes over several
    // calls.
    changed = true;
    // The index returned is count - 1 after AddMaterial, the position the new material is taken to
    // have.
    return static_cast<int>(sys.GetMaterialCount()) - 1;
}

int FindOrAddSection(CSystem& sys, const SSectionRecord& record, bool& changed)
{
    int found = -1;
    // As with materials, the last equal section wins.
    for (int i = 0; i < static_cast<int>(sys.GetCrossSectionCount()); ++i)
        if (record.Equals(*sys.GetCrossSectionAt(i)))
            found = i;
    if (found >= 0)
        return found;
    auto* s = new CCrossSection(&sys, static_cast<int>(sys.GetCrossSectionCount()), record.a, record.iy,
                                record.profileClass, record.profileName, record.kind, record.angle);
    for (int i = 0; i < CCrossSection::OPT_COUNT; ++i)
    {
        const SSectionOptional& optional = kSectionOptional[i];
        if (record.has[i])
            (s->*optional.set)(record.value[i]);
    }
    sys.AddCrossSection(s);
    changed = true;
    return static_cast<int>(sys.GetCrossSectionCount()) - 1;
}

bool DeleteUnusedMaterialsAndSections(CSystem& sys, const std::vector<SMemberDefaults*>& defaults)
{
    // Note the objects the defaults point at; an index out of range points at nothing.
    struct SNoted
    {
        const CMaterial* material;
        const CCrossSection* start;
        const CCrossSection* end;
    };
    // The pointers are noted before anything is removed, because each removal moves later objects
    // to lower indices. Any index out of range in a default notes nullptr.
    const int materials = static_cast<int>(sys.GetMaterialCount());
    const int sections = static_cast<int>(sys.GetCrossSectionCount());
    std::vector<SNoted> noted;
    for (const SMemberDefaults* d : defaults)
    {
        auto section = [&](int i) { return i >= 0 && i < sections ? sys.GetCrossSectionAt(i) : nullptr; };
        noted.push_back(
            {d->material >= 0 && d->material < materials ? sys.GetMaterialAt(d->material) : nullptr,
             section(d->startSection), section(d->endSection)});
    }
    bool deleted = false;
    // Removing from the highest index down leaves the indices not yet visited unchanged.
    for (int i = materials - 1; i >= 0; --i)
        if (!sys.GetMaterialAt(i)->IsUsed())
        {
            sys.RemoveMaterial(i);
            deleted = true;
        }
    for (int i = sections - 1; i >= 0; --i)
        if (!sys.GetCrossSectionAt(i)->IsUsed())
        {
            sys.RemoveCrossSection(i);
            deleted = true;
        }
    // Pointers of deleted objects are only compared, never followed.
    for (size_t k = 0; k < defaults.size(); ++k)
    {
        const int material = IndexOf(noted[k].material, static_cast<int>(sys.GetMaterialCount()),
                                     &CSystem::GetMaterialAt, sys);
        const int start = IndexOf(noted[k].start, static_cast<int>(sys.GetCrossSectionCount()),
                                  &CSystem::GetCrossSectionAt, sys);
        const int end = IndexOf(noted[k].end, static_cast<int>(sys.GetCrossSectionCount()),
                                &CSystem::GetCrossSectionAt, sys);
        defaults[k]->material = material < 0 ? 0 : material;
        defaults[k]->startSection = start < 0 ? 0 : start;
        defaults[k]->endSection = end < 0 ? 0 : end;
    }
    return deleted;
}

bool ApplyMemberRecord(CSystem& sys, int index, const SMemberRecord& record, SMemberDefaults& own,
                       const std::vector<SMemberDefaults*>& others)
{
    bool changed = false;
    // The shared objects are found or added before the member is touched, and before any deletion,
    // so these indices are valid for the GetMaterialAt and GetCrossSectionAt calls below.
    const int material = FindOrAddMaterial(sys, record.material, changed);
    const int start = FindOrAddSection(sys, record.start, changed);
    const int end = FindOrAddSection(sys, record.end, changed);

    CMember& m = *sys.GetMemberAt(index);
    if (m.GetName() != record.name)
    {
        m.SetName(record.name);
        changed = true;
    }
    if (m.GetPartsNumber() != record.parts)
    {
        m.SetPartsNumber(record.parts);
        changed = true;
    }
    if (!DblEqual(m.GetIyReduction(), record.iyReduction))
    {
        m.SetIyReduction(record.iyReduction);
        changed = true;
    }
    if (!(m.GetStartEccentricity() == record.startEccentricity))
    {
        m.SetStartEccentricity(record.startEccentricity);
        changed = true;
    }
    if (!(m.GetEndEccentricity() == record.endEccentricity))
    {
        m.SetEndEccentricity(record.endEccentricity);
        changed = true;
    }
    // Changes to the active, cable and foundation switches also mark the system modified, beyond
    // setting changed.
    if (m.GetActive() != record.active)
    {
        m.SetActive(record.active);
        sys.SetModified();
        changed = true;
    }
    if (m.IsCable() != record.cable)
    {
        m.SetCable(record.cable);
        sys.SetModified();
        changed = true;
    }
    const double length = m.GetLength();
    // Compares the cable ratio, not the length, so the record applies to a member of any length.
    // Example: length 4.0 and 95 percent set the cable length to 3.8. With zero length the ratio
    // is skipped.
    if (length > 0.0 && !DblEqual(m.GetCableLength() / length, record.cablePercent / 100.0))
    {
        m.SetCableLength(length * record.cablePercent / 100.0);
        changed = true;
    }
    // The cable relation divides by the cable length: a cable has one.
    if (m.IsCable() && !(m.GetCableLength() > 0.0) && length > 0.0)
    {
        m.SetCableLength(length);
        changed = true;
    }
    if (m.IsOnElasticFoundation() != record.bedded)
    {
        m.SetOnElasticFoundation(record.bedded);
        sys.SetModified();
        changed = true;
    }
    for (int i = 0; i < BEDDING_COUNT; ++i)
    {
        const SBeddingAccess& access = kBedding[i];
        if (!DblEqual((m.*access.get)(), record.bedding[i]))
        {
            (m.*access.set)(record.bedding[i]);
            changed = true;
        }
    }
    // The member is moved to the shared object here; its old material or section can then become
    // unused and be removed below.
    if (m.GetMaterial() != sys.GetMaterialAt(material))
    {
        m.SetMaterial(sys.GetMaterialAt(material));
        changed = true;
    }
    if (m.GetStartCrossSection() != sys.GetCrossSectionAt(start))
    {
        m.SetStartCrossSection(sys.GetCrossSectionAt(start));
        changed = true;
    }
    if (m.GetEndCrossSection() != sys.GetCrossSectionAt(end))
    {
        m.SetEndCrossSection(sys.GetCrossSectionAt(end));
        changed = true;
    }

    std::vector<SMemberDefaults*> all = others;
    all.push_back(&own);
    // Both own and others are remapped, since removals move every later index.
    if (DeleteUnusedMaterialsAndSections(sys, all))
        changed = true;
    // own is set after the deletion, so its indices point at the member's objects at their final
    // positions.
    own.material =
        IndexOf(m.GetMaterial(), static_cast<int>(sys.GetMaterialCount()), &CSystem::GetMaterialAt, sys);
    own.startSection = IndexOf(m.GetStartCrossSection(), static_cast<int>(sys.GetCrossSectionCount()),
                               &CSystem::GetCrossSectionAt, sys);
    own.endSection = IndexOf(m.GetEndCrossSection(), static_cast<int>(sys.GetCrossSectionCount()),
                             &CSystem::GetCrossSectionAt, sys);
    own.parts = record.parts;
    own.cable = record.cable;
    own.bedded = record.bedded;
    own.bedding = record.bedding;
    // Called last, after members and the lists of materials and sections have their final state.
    sys.UpdateLoadCases();
    return changed;
}

// --- several members at once ------------------------------------------------

SMultiMemberRecord ReadMembers(CSystem& sys, const std::vector<int>& members)
{
    SMultiMemberRecord r;
    // Every show flag and whole flag is only ever ANDed below: once a member differs from the
    // first, the flag stays cleared. The first member's record becomes the values shown.
    r.showBedding.fill(true);
    bool first = true;
    for (int index : members)
    {
        CMember& m = *sys.GetMemberAt(index);
        const SMemberRecord v = ReadMemberRecord(m);
        if (first)
        {
            r.names = v.name;
            r.values = v;
            r.active = v.active ? 1 : 0;
            r.cable = v.cable ? 1 : 0;
            r.bedded = v.bedded ? 1 : 0;
            r.linked = v.linked;
            first = false;
            continue;
        }
        const SMemberRecord& f = r.values;
        // The names are joined with a space, in the order of the members list.
        r.names += " " + v.name;
        r.showParts = r.showParts && v.parts == f.parts;
        r.showIyReduction = r.showIyReduction && DblEqual(v.iyReduction, f.iyReduction);
        r.showCablePercent = r.showCablePercent && DblEqual(v.cablePercent, f.cablePercent);
        for (int i = 0; i < BEDDING_COUNT; ++i)
            r.showBedding[i] = r.showBedding[i] && DblEqual(v.bedding[i], f.bedding[i]);
        // Each switch is a tri-state: 0 or 1 while all members agree, kSwitchDiffers once one
        // differs. Example: active true then false gives 1, then kSwitchDiffers, and it stays so
        // for every later member.
        auto merge = [](int& s, bool value)
        {
            if (s != kSwitchDiffers && s != (value ? 1 : 0))
                s = kSwitchDiffers;
        };
        merge(r.active, v.active);
        merge(r.cable, v.cable);
        merge(r.bedded, v.bedded);
        r.showName = r.showName && v.material.name == f.material.name;
        r.showQuality = r.showQuality && v.material.quality == f.material.quality;
        r.showNormClass = r.showNormClass && v.material.normClass == f.material.normClass;
        r.showNormName = r.showNormName && v.material.normName == f.material.normName;
        r.showE = r.showE && DblEqual(v.material.e, f.material.e);
        r.showG = r.showG && DblEqual(v.material.g, f.material.g);
        r.showAlphaT = r.showAlphaT && DblEqual(v.material.alphaT, f.material.alphaT);
        r.showGamma = r.showGamma && DblEqual(v.material.gamma, f.material.gamma);
        // Whole means every member's material equals the first one, optional values included;
        // single shown fields can match while whole is false.
        r.materialWhole = r.materialWhole && v.material == f.material;
        auto section = [](SSectionShown& shown, bool& whole, const SSectionRecord& a, const SSectionRecord& b)
        {
            shown.profileClass = shown.profileClass && a.profileClass == b.profileClass;
            shown.profileName = shown.profileName && a.profileName == b.profileName;
            shown.a = shown.a && DblEqual(a.a, b.a);
            shown.iy = shown.iy && DblEqual(a.iy, b.iy);
            shown.angle = shown.angle && DblEqual(a.angle, b.angle);
            whole = whole && a == b;
        };
        section(r.showStart, r.startWhole, v.start, f.start);
        section(r.showEnd, r.endWhole, v.end, f.end);
        // The record is linked only when every member has the same section object at both ends.
        r.linked = r.linked && v.linked;
    }
    // Optional values that are not the same for all members are not offered.
    if (!r.materialWhole)
        r.values.material.has.fill(false);
    if (!r.startWhole)
        r.values.start.has.fill(false);
    if (!r.endWhole)
        r.values.end.has.fill(false);
    return r;
}

namespace
{
SMaterialRecord TargetMaterial(const SMaterialRecord& own, const SMultiMemberRecord& r)
{
    const SMaterialRecord& d = r.values.material;
    // When every member had the same material and all its strings are shown, the shared material
    // is used as it is.
    if (r.materialWhole && r.AllMaterialStringsShown())
        return d;
    SMaterialRecord target = own;
    // Only shown static values that differ from this member's own count. When none differs, the
    // member keeps its material, optional values and names included.
    const bool differs = (r.showE && d.e != own.e) || (r.showG && d.g != own.g) ||
                         (r.showAlphaT && d.alphaT != own.alphaT) || (r.showGamma && d.gamma != own.gamma);
    if (!differs)
        return target;
    // An edited static value makes the material a plain one: the strings and optional values are
    // dropped, shown values come from d and hidden ones stay the member's own. Example: E shown
    // and changed, G hidden, gives d.e with the member's own g.
    target.name.Empty();
    target.quality.Empty();
    target.normClass.Empty();
    target.normName.Empty();
    target.has.fill(false);
    if (r.showE)
        target.e = d.e;
    if (r.showG)
        target.g = d.g;
    if (r.showAlphaT)
        target.alphaT = d.alphaT;
    if (r.showGamma)
        target.gamma = d.gamma;
    return target;
}

SSectionRecord TargetSection(const SSectionRecord& own, const SSectionRecord& d, const SSectionShown& shown,
                             bool whole)
{
    SSectionRecord target = own;
    // A shared profile is taken whole, but the member's own angle is kept at first; the shown
    // angle can replace it below.
    if (whole && shown.profileClass && shown.profileName)
    {
        const double angle = target.angle;
        target = d;
        target.angle = angle;
    }
    else if ((shown.a && d.a != own.a) || (shown.iy && d.iy != own.iy))
    {
        // A changed area or Iy makes a bare section: no profile, kind kSectionKindNone, no
        // optional values, angle 0, shown values from d and hidden ones from the member.
        target.profileClass.Empty();
        target.profileName.Empty();
        target.kind = kSectionKindNone;
        target.has.fill(false);
        target.angle = 0.0;
        if (shown.a)
            target.a = d.a;
        if (shown.iy)
            target.iy = d.iy;
    }
    // The angle is applied only to sections with a kind, so a bare section keeps angle 0.
    if (shown.angle && target.kind != kSectionKindNone)
        target.angle = d.angle;
    return target;
}
} // namespace

bool ApplyToMembers(CSystem& sys, const std::vector<int>& members, const SMultiMemberRecord& record,
                    SMemberDefaults& own, const std::vector<SMemberDefaults*>& others)
{
    bool changed = false;
    const SMemberRecord& d = record.values;
    CMaterial* lastMaterial = nullptr;
    CCrossSection* lastStart = nullptr;
    CCrossSection* lastEnd = nullptr;
    for (int index : members)
    {
        CMember& m = *sys.GetMemberAt(index);
        if (record.showParts && m.GetPartsNumber() != d.parts)
        {
            m.SetPartsNumber(d.parts);
            changed = true;
        }
        if (record.showIyReduction && !DblEqual(m.GetIyReduction(), d.iyReduction))
        {
            m.SetIyReduction(d.iyReduction);
            changed = true;
        }
        // A switch set to kSwitchDiffers is left as each member has it; 0 or 1 is written to every
        // member.
        if (record.active != kSwitchDiffers && m.GetActive() != (record.active == 1))
        {
            m.SetActive(record.active == 1);
            sys.SetModified();
            changed = true;
        }
        if (record.cable != kSwitchDiffers && m.IsCable() != (record.cable == 1))
        {
            m.SetCable(record.cable == 1);
            sys.SetModified();
            changed = true;
        }
        const double length = m.GetLength();
        // Applies the shared percentage to each member's own length, so members of different
        // length get different cable lengths.
        if (record.showCablePercent && length > 0.0 &&
            !DblEqual(m.GetCableLength() / length, d.cablePercent / 100.0))
        {
            m.SetCableLength(length * d.cablePercent / 100.0);
            changed = true;
        }
        // The cable relation divides by the cable length: a cable has one.
        if (m.IsCable() && !(m.GetCableLength() > 0.0) && length > 0.0)
        {
            m.SetCableLength(length);
            changed = true;
        }
        if (record.bedded != kSwitchDiffers && m.IsOnElasticFoundation() != (record.bedded == 1))
        {
            m.SetOnElasticFoundation(record.bedded == 1);
            sys.SetModified();
            changed = true;
        }
        for (int i = 0; i < BEDDING_COUNT; ++i)
        {
            const SBeddingAccess& access = kBedding[i];
            if (record.showBedding[i] && !DblEqual((m.*access.get)(), d.bedding[i]))
            {
                (m.*access.set)(d.bedding[i]);
                changed = true;
            }
        }

        // Read after the edits above, so the targets are built from the member's current material
        // and sections.
        const SMemberRecord mine = ReadMemberRecord(m);
        CMaterial* material =
            sys.GetMaterialAt(FindOrAddMaterial(sys, TargetMaterial(mine.material, record), changed));
        if (m.GetMaterial() != material)
        {
            m.SetMaterial(material);
            changed = true;
        }
        CCrossSection* start = sys.GetCrossSectionAt(FindOrAddSection(
            sys, TargetSection(mine.start, d.start, record.showStart, record.startWhole), changed));
        if (m.GetStartCrossSection() != start)
        {
            m.SetStartCrossSection(start);
            changed = true;
        }
        CCrossSection* end = sys.GetCrossSectionAt(
            FindOrAddSection(sys, TargetSection(mine.end, d.end, record.showEnd, record.endWhole), changed));
        if (m.GetEndCrossSection() != end)
        {
            m.SetEndCrossSection(end);
            changed = true;
        }
        // The objects of the last member in the list become the defaults below. When members is
        // empty they stay null and own's indices are left for the remapping.
        lastMaterial = material;
        lastStart = start;
        lastEnd = end;
    }

    if (record.showParts)
        own.parts = d.parts;
    if (record.cable != kSwitchDiffers)
        own.cable = record.cable == 1;
    if (record.bedded != kSwitchDiffers)
        own.bedded = record.bedded == 1;
    for (int i = 0; i < BEDDING_COUNT; ++i)
        if (record.showBedding[i])
            own.bedding[i] = d.bedding[i];
    if (lastMaterial)
    {
        own.material =
            IndexOf(lastMaterial, static_cast<int>(sys.GetMaterialCount()), &CSystem::GetMaterialAt, sys);
        own.startSection = IndexOf(lastStart, static_cast<int>(sys.GetCrossSectionCount()),
                                   &CSystem::GetCrossSectionAt, sys);
        own.endSection =
            IndexOf(lastEnd, static_cast<int>(sys.GetCrossSectionCount()), &CSystem::GetCrossSectionAt, sys);
    }
    std::vector<SMemberDefaults*> all = others;
    all.push_back(&own);
    // Done after all members are assigned, so objects given up by any of them can be removed, and
    // own and others are remapped to the final indices.
    if (DeleteUnusedMaterialsAndSections(sys, all))
        changed = true;
    sys.UpdateLoadCases();
    return changed;
}

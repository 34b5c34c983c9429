#include "dialogs/MemberEdit.h"

#include "loads/System.h"
#include "model/Member.h"
#include "numerics/Compare.h"

namespace
{
struct SMaterialOptional
{
    bool (CMaterial::*has)() const;
    double (CMaterial::*get)() const;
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
    bool (CCrossSection::*has)() const;
    double (CCrossSection::*get)() const;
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
    double (CMember::*get)() const;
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

template <size_t N>
bool OptionalEqual(const std::array<bool, N>& hasA, const std::array<double, N>& valA, const std::array<bool, N>& hasB,
                   const std::array<double, N>& valB)
{
    for (size_t i = 0; i < N; ++i)
        if (hasA[i] != hasB[i] || (hasA[i] && !DblEqual(valA[i], valB[i])))
            return false;
    return true;
}

template <class T> int IndexOf(const T* object, int count, T* (CSystem::*at)(int) const, const CSystem& sys)
{
    for (int i = 0; i < count; ++i)
        if ((sys.*at)(i) == object)
            return i;
    return -1;
}
} // namespace

bool SMaterialRecord::Equals(const CMaterial& m) const
{
    const SMaterialRecord other = ReadMaterialRecord(m);
    return name == other.name && quality == other.quality && normClass == other.normClass &&
           normName == other.normName && DblEqual(e, other.e) && DblEqual(g, other.g) &&
           DblEqual(alphaT, other.alphaT) && DblEqual(gamma, other.gamma) &&
           OptionalEqual(has, value, other.has, other.value);
}

bool SSectionRecord::operator==(const SSectionRecord& o) const
{
    return profileClass == o.profileClass && profileName == o.profileName && kind == o.kind && DblEqual(a, o.a) &&
           DblEqual(iy, o.iy) && DblEqual(angle, o.angle) && OptionalEqual(has, value, o.has, o.value);
}

bool SSectionRecord::Equals(const CCrossSection& s) const { return *this == ReadSectionRecord(s); }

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
        r.has[i] = (m.*kMaterialOptional[i].has)();
        r.value[i] = r.has[i] ? (m.*kMaterialOptional[i].get)() : 0.0;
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
        r.has[i] = (s.*kSectionOptional[i].has)();
        r.value[i] = r.has[i] ? (s.*kSectionOptional[i].get)() : 0.0;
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
    r.cablePercent = r.length > 0.0 ? member.GetCableLength() / r.length * 100.0 : 100.0;
    r.bedded = member.IsOnElasticFoundation();
    for (int i = 0; i < BEDDING_COUNT; ++i)
        r.bedding[i] = (member.*kBedding[i].get)();
    if (member.GetMaterial())
        r.material = ReadMaterialRecord(*member.GetMaterial());
    if (member.GetStartCrossSection())
        r.start = ReadSectionRecord(*member.GetStartCrossSection());
    if (member.GetEndCrossSection())
        r.end = ReadSectionRecord(*member.GetEndCrossSection());
    r.linked = member.GetStartCrossSection() != nullptr &&
               member.GetStartCrossSection() == member.GetEndCrossSection();
    return r;
}

int FindOrAddMaterial(CSystem& sys, const SMaterialRecord& record, bool& changed)
{
    int found = -1;
    for (int i = 0; i < static_cast<int>(sys.GetMaterialCount()); ++i)
        if (record.Equals(*sys.GetMaterialAt(i)))
            found = i;
    if (found >= 0)
        return found;
    auto* m = new CMaterial(&sys, static_cast<int>(sys.GetMaterialCount()), record.name, record.quality,
                            record.normClass, record.normName, record.e, record.g, record.alphaT, record.gamma);
    for (int i = 0; i < CMaterial::OPT_COUNT; ++i)
        if (record.has[i])
            (m->*kMaterialOptional[i].set)(record.value[i]);
    sys.AddMaterial(m);
    changed = true;
    return static_cast<int>(sys.GetMaterialCount()) - 1;
}

int FindOrAddSection(CSystem& sys, const SSectionRecord& record, bool& changed)
{
    int found = -1;
    for (int i = 0; i < static_cast<int>(sys.GetCrossSectionCount()); ++i)
        if (record.Equals(*sys.GetCrossSectionAt(i)))
            found = i;
    if (found >= 0)
        return found;
    auto* s = new CCrossSection(&sys, static_cast<int>(sys.GetCrossSectionCount()), record.a, record.iy,
                                record.profileClass, record.profileName, record.kind, record.angle);
    for (int i = 0; i < CCrossSection::OPT_COUNT; ++i)
        if (record.has[i])
            (s->*kSectionOptional[i].set)(record.value[i]);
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
    const int materials = static_cast<int>(sys.GetMaterialCount());
    const int sections = static_cast<int>(sys.GetCrossSectionCount());
    std::vector<SNoted> noted;
    for (const SMemberDefaults* d : defaults)
    {
        auto section = [&](int i) { return i >= 0 && i < sections ? sys.GetCrossSectionAt(i) : nullptr; };
        noted.push_back({d->material >= 0 && d->material < materials ? sys.GetMaterialAt(d->material) : nullptr,
                         section(d->startSection), section(d->endSection)});
    }
    bool deleted = false;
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
    if (length > 0.0 && !DblEqual(m.GetCableLength() / length, record.cablePercent / 100.0))
    {
        m.SetCableLength(length * record.cablePercent / 100.0);
        changed = true;
    }
    if (m.IsOnElasticFoundation() != record.bedded)
    {
        m.SetOnElasticFoundation(record.bedded);
        sys.SetModified();
        changed = true;
    }
    for (int i = 0; i < BEDDING_COUNT; ++i)
        if (!DblEqual((m.*kBedding[i].get)(), record.bedding[i]))
        {
            (m.*kBedding[i].set)(record.bedding[i]);
            changed = true;
        }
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
    if (DeleteUnusedMaterialsAndSections(sys, all))
        changed = true;
    own.material = IndexOf(m.GetMaterial(), static_cast<int>(sys.GetMaterialCount()), &CSystem::GetMaterialAt, sys);
    own.startSection =
        IndexOf(m.GetStartCrossSection(), static_cast<int>(sys.GetCrossSectionCount()), &CSystem::GetCrossSectionAt, sys);
    own.endSection =
        IndexOf(m.GetEndCrossSection(), static_cast<int>(sys.GetCrossSectionCount()), &CSystem::GetCrossSectionAt, sys);
    own.parts = record.parts;
    own.cable = record.cable;
    own.bedded = record.bedded;
    own.bedding = record.bedding;
    sys.UpdateLoadCases();
    return changed;
}

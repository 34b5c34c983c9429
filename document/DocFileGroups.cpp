// Superposition groups, the member design records, the calculation and
// earthquake options and the closing chain of optional blocks of the
// document file.
//
// Entries of superposition groups name their group by position. The writer
// takes the position of the very group the entry holds (not the first group
// of the same name), and the reader resolves the entries that name other
// superposition groups only after all groups are read, so that an entry may
// name a group stored after its own: every file the program writes opens
// again. A nesting that would contain itself is refused with a message.

#include "document/DocFile.h"
#include "document/DocFileRecords.h"

#include "database/TkDatabase.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Material.h"
#include "model/Member.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace
{

using docfile::What;

// ---- superposition groups --------------------------------------------------------

void WriteSPGroup(CArchive& ar, CDocFileContext& ctx, CSPGroup& group)
{
    CSystem& sys = *ctx.system;
    ar << *group.GetName();
    const int rule = group.GetSuperpositionRule();
    // Versions 401 to 403 know the additive and the excluding rule only.
    ar << static_cast<BYTE>(IsVersion4Layout(ctx.version) ? (rule == 1 ? 1 : 0) : rule);

    const DWORD lcgCount = group.GetLCGEntryCount();
    ar << lcgCount;
    for (DWORD e = 0; e < lcgCount; ++e)
    {
        const CLCGEntry& entry = *group.GetLCGEntryPtr(static_cast<int>(e));
        ar << entry.GetFactor1();
        if (ctx.version >= 600)
            ar << entry.GetFactor2();
        ar << static_cast<LONG>(sys.FindLCGroup(entry.GetLCGroupPtr()));
    }

    const DWORD spgCount = group.GetSPGEntryCount();
    ar << spgCount;
    for (DWORD e = 0; e < spgCount; ++e)
    {
        const CSPGEntry& entry = *group.GetSPGEntryPtr(static_cast<int>(e));
        ar << entry.GetFactor() << static_cast<LONG>(sys.FindSPGroup(entry.GetSPGroupPtr()));
    }
    docfile::WriteDesignBlocks(ar, ctx, group);
}

// An entry naming another superposition group, kept until every group is read.
struct PendingSPGEntry
{
    CSPGroup* owner;
    int ownerIndex;
    DWORD entry;
    double factor;
    LONG index;
};

void ReadSPGroup(CArchive& ar, CDocFileContext& ctx, DWORD i, std::vector<PendingSPGEntry>& pending)
{
    CSystem& sys = *ctx.system;
    const CString what = What("Superposition group %u", static_cast<unsigned>(i));
    CString name;
    ar >> name;
    // The model also knows the rule 2, under which a group yields no
    // combinations; it is kept so that a group holding it survives.
    const int rule = docfile::ReadCode(ar, ctx, IsVersion4Layout(ctx.version) ? 1 : 2,
                                       What("%s: superposition rule", what.GetString()));
    auto owned = std::make_unique<CSPGroup>(&sys, name, rule);
    CSPGroup* group = owned.get();
    sys.AddSPGroup(group);
    owned.release();

    const DWORD lcgCount = ctx.ReadCount(ar, What("load-case-group entries of %s", what.GetString()));
    for (DWORD e = 0; e < lcgCount; ++e)
    {
        double factor1 = 0.0, factor2 = 0.0;
        LONG index = 0;
        ar >> factor1;
        if (ctx.version >= 600)
            ar >> factor2;
        ar >> index;
        CLCGroup* lcGroup =
            ctx.LCGroupAt(index, What("%s, load-case-group entry %u", what.GetString(), static_cast<unsigned>(e)));
        if (ctx.version < 600)
            factor2 = lcGroup->GetType() == 0 ? factor1 : 0.0; // the favourable factor of version 500
        auto entry = std::make_unique<CLCGEntry>(group, factor1, factor2, lcGroup);
        group->AddLCGEntry(entry.get());
        entry.release();
    }

    const DWORD spgCount = ctx.ReadCount(ar, What("superposition-group entries of %s", what.GetString()));
    for (DWORD e = 0; e < spgCount; ++e)
    {
        double factor = 0.0;
        LONG index = 0;
        ar >> factor >> index;
        pending.push_back({group, static_cast<int>(i), e, factor, index});
    }
    docfile::ReadDesignBlocks(ar, ctx, *group);
}

// The entries are added all at once: the nesting is checked as a whole,
// linear in groups and entries, and each group renewed once, rather than
// searching below and above a group for every entry. The file fails where
// adding the entries one by one would: at the first index that names no
// group, or at the first entry that would make a group contain itself,
// whichever comes first.
void ResolveSPGEntries(CDocFileContext& ctx, const std::vector<PendingSPGEntry>& pending)
{
    CSystem& sys = *ctx.system;
    const auto what = [](const PendingSPGEntry& p) {
        return What("Superposition group %d, superposition-group entry %u", p.ownerIndex,
                    static_cast<unsigned>(p.entry));
    };
    std::vector<SNewSPGEntry> entries;
    entries.reserve(pending.size());
    std::size_t named = 0;
    for (; named < pending.size(); ++named)
    {
        const LONG index = pending[named].index;
        if (index < 0 || static_cast<DWORD>(index) >= sys.GetSPGroupCount())
            break;
        entries.push_back({pending[named].owner, pending[named].factor, sys.GetSPGroupAt(index)});
    }
    const int closing = CSPGroup::AddSPGEntriesAtOnce(sys, entries);
    if (closing >= 0)
    {
        const PendingSPGEntry& p = pending[static_cast<std::size_t>(closing)];
        ctx.Fail(CArchiveException::badIndex,
                 What("%s names group %ld, which would make the group contain itself.", what(p).GetString(),
                      static_cast<long>(p.index)));
    }
    if (named < pending.size())
        ctx.SPGroupAt(pending[named].index, what(pending[named])); // fails with its message
}

// ---- member design records -------------------------------------------------------
//
// The member's general design data. The file keeps the reference length of
// the serviceability check; the model keeps its ratio to the member length
// (StoredLengthOfRatio and RatioOfStoredLength convert).

void WriteMemberDesign(CArchive& ar, CDocFileContext& ctx, CMember& member)
{
    const CDesignMProp& d = member.GetDesignMPropObj();
    ar << d.GetLoadPoint();
    ar << d.GetBucklingCoeffY() << d.GetBucklingCoeffZ() << d.GetBucklingCoeffLT() << d.GetRestraintRatio();
    ar << d.GetDeflectionLimit1();
    if (ctx.version >= 602)
        ar << d.GetDeflectionLimit2() << d.GetDeflectionLimit3();
    ar << d.GetLoadSafety() << d.GetGammaM();
    ar << StoredLengthOfRatio(d.GetSlsRefLengthRatio(), member.GetLength());
}

void ReadMemberDesign(CArchive& ar, CDocFileContext& ctx, CMember& member)
{
    CDesignMProp& d = member.GetDesignMPropObj();
    double v = 0.0;
    ar >> v;
    d.SetLoadPoint(v);
    ar >> v;
    d.SetBucklingCoeffY(v);
    ar >> v;
    d.SetBucklingCoeffZ(v);
    ar >> v;
    d.SetBucklingCoeffLT(v);
    ar >> v;
    d.SetRestraintRatio(v);
    ar >> v;
    d.SetDeflectionLimit1(v);
    if (ctx.version >= 602)
    {
        ar >> v;
        d.SetDeflectionLimit2(v);
        ar >> v;
        d.SetDeflectionLimit3(v);
    }
    ar >> v;
    d.SetLoadSafety(v);
    ar >> v;
    d.SetGammaM(v);
    ar >> v;
    double ratio = 0.0;
    if (RatioOfStoredLength(v, member.GetLength(), ratio))
        d.SetSlsRefLengthRatio(ratio);
}

// ---- options ---------------------------------------------------------------------

void WriteCalcOptions(CArchive& ar, CSystem& sys)
{
    const CCalcOptions& o = sys.GetCalcOptionsObj();
    ar << o.GetAccuracyN2() << o.GetEpsStiffness2() << static_cast<LONG>(o.GetMaxIter2());
    ar << static_cast<LONG>(o.GetNumEigenvalues()) << o.GetSturmRange();
    ar << static_cast<LONG>(o.GetSubspaceMaxIter()) << o.GetSubspaceAccuracy();
    ar << o.GetLoadIncEps() << o.GetLoadIncAccuracyN() << static_cast<LONG>(o.GetLoadIncMaxIter());
    ar << o.GetStartLoadFactor() << static_cast<LONG>(o.GetEigenvalueSign());
    ar << static_cast<LONG>(o.GetStabilityMethod()) << static_cast<LONG>(o.GetLinearisedNChoice());
    const LINEARISED_N_SOURCE source = o.GetLinearisedNSource();
    ar << source.kind << source.lcGroupIndex << source.spGroupIndex << source.loadCaseIndex;
}

void ReadCalcOptions(CArchive& ar, CDocFileContext& ctx)
{
    CCalcOptions& o = ctx.system->GetCalcOptionsObj();
    double d = 0.0;
    LONG n = 0;
    ar >> d;
    o.SetAccuracyN2(d);
    ar >> d;
    o.SetEpsStiffness2(d);
    ar >> n;
    o.SetMaxIter2(n);
    ar >> n;
    o.SetNumEigenvalues(n);
    ar >> d;
    o.SetSturmRange(d);
    ar >> n;
    o.SetSubspaceMaxIter(n);
    ar >> d;
    o.SetSubspaceAccuracy(d);
    ar >> d;
    o.SetLoadIncEps(d);
    ar >> d;
    o.SetLoadIncAccuracyN(d);
    ar >> n;
    o.SetLoadIncMaxIter(n);
    ar >> d;
    o.SetStartLoadFactor(d);
    ar >> n;
    o.SetEigenvalueSign(n);
    ar >> n;
    o.SetStabilityMethod(n);
    ar >> n;
    o.SetLinearisedNChoice(n);
    LINEARISED_N_SOURCE source;
    ar >> source.kind;
    if (source.kind < -1 || source.kind > 2)
        ctx.Fail(CArchiveException::badClass,
                 What("Calculation options: the source of the axial forces has the unknown kind %ld.",
                      static_cast<long>(source.kind)));
    ar >> source.lcGroupIndex >> source.spGroupIndex >> source.loadCaseIndex;
    o.SetLinearisedNSource(source.kind, source.lcGroupIndex, source.spGroupIndex, source.loadCaseIndex);
}

void WriteEQOptions(CArchive& ar, CSystem& sys)
{
    const CEQOptions& o = sys.GetEQOptionsObj();
    ar << o.GetEQFlag() << o.GetDamping();
    ar << o.GetImportanceClass() << o.GetGroundType() << o.GetCountry() << o.GetRegion() << o.GetPlace();
    ar << o.GetBehaviourFactorH() << o.GetBehaviourFactorV() << o.GetAg();
    ar << o.GetSpectrumType() << o.GetCombineHV();
}

// The response-spectrum parameters are not stored: they come from the
// database for the spectrum and ground type read. A database that cannot be
// opened or has no such parameters never fails or holds up the load: it is
// opened without asking the user anything, and the options keep the
// parameters they had.
void LookUpSpectrumParameters(CEQOptions& o)
{
    try
    {
        CTkDatabase db;
        if (!db.OpenDatabaseQuietly())
            return;
        o.SetSpectrumParams(db.GetSpectrumParameters(o.GetSpectrumType(), o.GetGroundType()));
    }
    catch (...)
    {
    }
}

void ReadEQOptions(CArchive& ar, CSystem& sys)
{
    CEQOptions& o = sys.GetEQOptionsObj();
    bool flag = false;
    double d = 0.0;
    CString s;
    ar >> flag;
    o.SetEQFlag(flag);
    ar >> d;
    o.SetDamping(d);
    ar >> s;
    o.SetImportanceClass(s);
    ar >> s;
    o.SetGroundType(s);
    ar >> s;
    o.SetCountry(s);
    ar >> s;
    o.SetRegion(s);
    ar >> s;
    o.SetPlace(s);
    ar >> d;
    o.SetBehaviourFactorH(d);
    ar >> d;
    o.SetBehaviourFactorV(d);
    ar >> d;
    o.SetAg(d);
    ar >> s;
    o.SetSpectrumType(s);
    ar >> flag;
    o.SetCombineHV(flag);
    LookUpSpectrumParameters(o);
}

// ---- Mz distributions of the Eurocode 3 inputs -----------------------------------
//
// Calls `visit` for every Eurocode 3 input that the design blocks carry (a
// member of a Eurocode 3 material in an owner that holds input for it), in
// the order of the blocks: each load-case group's load cases, then the group
// itself, then the superposition groups. Reading walks the same inputs, as
// the design blocks have just created them.
template <class Visit>
void ForEachStoredEC3Input(CSystem& sys, Visit visit)
{
    const int members = static_cast<int>(sys.GetMemberCount());
    std::vector<bool> ec3(members);
    for (int i = 0; i < members; ++i)
        ec3[i] = docfile::HasStandard(sys.GetMemberAt(i)->GetMaterial(), "Eurocode", "EC3");
    const auto visitOwner = [&](const auto& owner) {
        for (int i = 0; i < members; ++i)
            if (ec3[i] && owner.HasEC3MProp(i))
                visit(*owner.GetEC3MPropObj(i));
    };
    for (int g = 0; g < static_cast<int>(sys.GetLCGroupCount()); ++g)
    {
        const CLCGroup& group = *sys.GetLCGroupAt(g);
        for (int c = 0; c < group.GetLoadCaseCount(); ++c)
            visitOwner(*group.GetLoadCasePtr(c));
        visitOwner(group);
    }
    for (int g = 0; g < static_cast<int>(sys.GetSPGroupCount()); ++g)
        visitOwner(*sys.GetSPGroupAt(g));
}

bool HasMzDistributions(CSystem& sys)
{
    bool any = false;
    ForEachStoredEC3Input(sys, [&](const CEC3MProp& p) { any = any || !HasDefaultMzDistribution(p); });
    return any;
}

// ---- closing chain, versions 600 to 603 ------------------------------------------
//
// Five blocks, each after a bool 1, then a bool 0. Values that no record has
// a field for follow in further blocks, written only when some object holds
// other values there than a new one, so that files without them keep the
// five-block form and a reader that knows five blocks stops before them:
//   6  the splice plates of the timber joints;
//   7  the Mz distributions of the Eurocode 3 inputs (psiZ, msZ, load flags).
// The blocks stand in this order; a file that needs block 7 but no plates
// carries block 6 with the joints as they are.

void WriteChain600(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    ar << true << static_cast<LONG>(sys.GetSLSFrequentSPG()) << static_cast<LONG>(sys.GetSLSCharacteristicSPG())
       << static_cast<LONG>(sys.GetSLSQuasiPermanentSPG()) << static_cast<LONG>(sys.GetServiceClass());
    ar << true << static_cast<LONG>(sys.GetSLSCharacteristicNoPermSPG());
    ar << true << static_cast<LONG>(sys.GetULSTotalSPG()) << static_cast<LONG>(sys.GetULSEC5TotalSPG());
    const int members = static_cast<int>(sys.GetMemberCount());
    ar << true;
    for (int i = 0; i < members; ++i)
    {
        const CDesignMProp& d = sys.GetMemberAt(i)->GetDesignMPropObj();
        ar << static_cast<LONG>(d.GetMode()) << d.GetOption1();
    }
    ar << true;
    for (int i = 0; i < members; ++i)
        ar << sys.GetMemberAt(i)->GetDesignMPropObj().GetOption2();
    const bool mz = HasMzDistributions(sys);
    if (mz || docfile::HasTimberJointPlates(ctx))
    {
        ar << true;
        docfile::WriteTimberJointPlates(ar, ctx);
    }
    if (mz)
    {
        ar << true;
        ForEachStoredEC3Input(sys, [&](const CEC3MProp& p) { WriteEC3MzDistribution(ar, p); });
    }
    ar << false;
}

// Reads the bool that opens the next block.
bool NextBlock(CArchive& ar)
{
    bool more = false;
    ar >> more;
    return more;
}

// The bool before a block beyond the fifth. Files of other writers end after
// the fifth block, some without the closing bool: the end of the data there
// is the end of the chain.
bool NextOptionalBlock(CArchive& ar)
{
    try
    {
        return NextBlock(ar);
    }
    catch (const CArchiveException& e)
    {
        if (e.m_cause != CArchiveException::endOfFile)
            throw;
    }
    return false;
}

// Stored values that name a choice read as the choice when they are one and
// as none (or the default) otherwise, so that a damaged value neither
// reaches the designs nor stops the rest of the file: a design group is -1
// or the index of a superposition group read, the service class and a
// member's design mode (its minimum section class) are 1, 2 or 3.
LONG StoredGroupChoice(LONG v, const CSystem& sys)
{
    return v >= 0 && static_cast<DWORD>(v) < sys.GetSPGroupCount() ? v : -1;
}

LONG StoredClass(LONG v)
{
    return v >= 1 && v <= 3 ? v : 1;
}

void ReadChain600(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    LONG v = 0;
    if (!NextBlock(ar))
        return;
    ar >> v;
    sys.SetSLSFrequentSPG(StoredGroupChoice(v, sys));
    ar >> v;
    sys.SetSLSCharacteristicSPG(StoredGroupChoice(v, sys));
    ar >> v;
    sys.SetSLSQuasiPermanentSPG(StoredGroupChoice(v, sys));
    ar >> v;
    sys.SetServiceClass(StoredClass(v));
    if (!NextBlock(ar))
        return;
    ar >> v;
    sys.SetSLSCharacteristicNoPermSPG(StoredGroupChoice(v, sys));
    if (!NextBlock(ar))
        return;
    ar >> v;
    sys.SetULSTotalSPG(StoredGroupChoice(v, sys));
    ar >> v;
    sys.SetULSEC5TotalSPG(StoredGroupChoice(v, sys));
    const int members = static_cast<int>(sys.GetMemberCount());
    if (!NextBlock(ar))
        return;
    for (int i = 0; i < members; ++i)
    {
        CDesignMProp& d = sys.GetMemberAt(i)->GetDesignMPropObj();
        bool option1 = false;
        ar >> v >> option1;
        d.SetMode(StoredClass(v));
        d.SetOption1(option1);
    }
    if (!NextBlock(ar))
        return;
    for (int i = 0; i < members; ++i)
    {
        bool option2 = false;
        ar >> option2;
        sys.GetMemberAt(i)->GetDesignMPropObj().SetOption2(option2);
    }
    if (!NextOptionalBlock(ar))
        return;
    docfile::ReadTimberJointPlates(ar, ctx);
    if (!NextOptionalBlock(ar))
        return;
    ForEachStoredEC3Input(sys, [&](CEC3MProp& p) { ReadEC3MzDistribution(ar, p); });
}

// ---- closing chain, version 500 --------------------------------------------------
//
// Cable flags, cable lengths, elastic foundation and the earthquake options,
// each after a bool 1, then a bool 0. The blocks of the cable lengths and of
// the earthquake options were added to the format late: a file that ends or
// fails inside them (their leading bool included) has been read completely.

void WriteChain500(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const int members = static_cast<int>(sys.GetMemberCount());
    ar << true;
    for (int i = 0; i < members; ++i)
        ar << sys.GetMemberAt(i)->IsCable();
    ar << true;
    for (int i = 0; i < members; ++i)
        ar << sys.GetMemberAt(i)->GetCableLength();
    ar << true;
    for (int i = 0; i < members; ++i)
    {
        const CMember& m = *sys.GetMemberAt(i);
        ar << m.IsOnElasticFoundation();
        ar << m.GetBeddingStartX() << m.GetBeddingStartZ() << m.GetBeddingStartPhi();
        ar << m.GetBeddingWidthStartX() << m.GetBeddingWidthStartZ() << m.GetBeddingWidthStartPhi();
        ar << m.GetBeddingEndX() << m.GetBeddingEndZ() << m.GetBeddingEndPhi();
        ar << m.GetBeddingWidthEndX() << m.GetBeddingWidthEndZ() << m.GetBeddingWidthEndPhi();
    }
    ar << true;
    WriteEQOptions(ar, sys);
    ar << false;
}

void ReadChain500(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const int members = static_cast<int>(sys.GetMemberCount());
    if (NextBlock(ar))
    {
        for (int i = 0; i < members; ++i)
        {
            bool cable = false;
            ar >> cable;
            sys.GetMemberAt(i)->SetCable(cable);
        }
    }
    try
    {
        if (NextBlock(ar))
        {
            for (int i = 0; i < members; ++i)
            {
                double length = 0.0;
                ar >> length;
                sys.GetMemberAt(i)->SetCableLength(length);
            }
        }
    }
    catch (const CException&)
    {
        return;
    }
    if (NextBlock(ar))
    {
        for (int i = 0; i < members; ++i)
        {
            CMember& m = *sys.GetMemberAt(i);
            bool bedded = false;
            ar >> bedded;
            m.SetOnElasticFoundation(bedded);
            void (CMember::*const setters[])(double) = {
                &CMember::SetBeddingStartX,      &CMember::SetBeddingStartZ,
                &CMember::SetBeddingStartPhi,    &CMember::SetBeddingWidthStartX,
                &CMember::SetBeddingWidthStartZ, &CMember::SetBeddingWidthStartPhi,
                &CMember::SetBeddingEndX,        &CMember::SetBeddingEndZ,
                &CMember::SetBeddingEndPhi,      &CMember::SetBeddingWidthEndX,
                &CMember::SetBeddingWidthEndZ,   &CMember::SetBeddingWidthEndPhi,
            };
            for (auto setter : setters)
            {
                double value = 0.0;
                ar >> value;
                (m.*setter)(value);
            }
        }
    }
    try
    {
        if (NextBlock(ar))
            ReadEQOptions(ar, sys);
    }
    catch (const CException&)
    {
    }
}

} // namespace

void WriteGroupRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = sys.GetSPGroupCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
        WriteSPGroup(ar, ctx, *sys.GetSPGroupAt(static_cast<int>(i)));
    if (ctx.version == 401)
        return; // no member design records
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
        WriteMemberDesign(ar, ctx, *sys.GetMemberAt(i));
}

void ReadGroupRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "superposition groups");
    std::vector<PendingSPGEntry> pending;
    for (DWORD i = 0; i < count; ++i)
        ReadSPGroup(ar, ctx, i, pending);
    ResolveSPGEntries(ctx, pending);
    if (ctx.version == 401)
        return;
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
        ReadMemberDesign(ar, ctx, *sys.GetMemberAt(i));
}

void WriteOptionRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    WriteCalcOptions(ar, sys);
    if (ctx.version < 600)
    {
        WriteChain500(ar, ctx);
        return;
    }
    WriteEQOptions(ar, sys);
    WriteChain600(ar, ctx);
}

void ReadOptionRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    ReadCalcOptions(ar, ctx);
    if (ctx.version < 600)
    {
        ReadChain500(ar, ctx);
        return;
    }
    ReadEQOptions(ar, sys);
    ReadChain600(ar, ctx);
}

void ReadCalcOptionRecord(CArchive& ar, CDocFileContext& ctx)
{
    ReadCalcOptions(ar, ctx);
}

void WriteCalcOptionRecord(CArchive& ar, CDocFileContext& ctx)
{
    WriteCalcOptions(ar, *ctx.system);
}

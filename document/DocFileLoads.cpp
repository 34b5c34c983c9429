// Load-case groups with their load cases, loads and design blocks in the
// document file, and the design block of a member that load cases, load-case
// groups and superposition groups share.
//
// A load case stores its loads in thirteen blocks of fixed order, one per
// kind; a record has no tag, so the block it stands in gives its kind. The
// number of a load is its position in its block.

#include "document/DocFile.h"
#include "document/DocFileRecords.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <memory>

namespace docfile
{

// A material follows a standard only if it is not null and both its norm class and its norm name
// match exactly; a member without material matches no row of kTests, so no design flag or block is
// written or read for it.
bool HasStandard(const IQMaterial* material, const char* normClass, const char* normName)
{
    return material && material->GetNormClass() == normClass && material->GetNormName() == normName;
}

bool HasConcreteStandard(const IQMaterial* material)
{
    // True when the material is under ÖNORM B4200 or B4700; a null material gives false through
    // HasStandard.
    return HasStandard(material, "OeNORM", "B4200") || HasStandard(material, "OeNORM", "B4700");
}

// Reads a single byte and hands anything above `max` to ctx.Fail, with `what` naming the field in
// the message; for max 2 the bytes 0, 1 and 2 pass and 3 is reported. BYTE is unsigned, so no
// lower bound is checked.
BYTE ReadCode(CArchive& ar, const CDocFileContext& ctx, BYTE max, const char* what)
{
    BYTE code = 0;
    ar >> code;
    if (code > max)
        ctx.Fail(CArchiveException::badClass,
                 What("%s: the code %u is not one of 0 to %u.", what, static_cast<unsigned>(code),
                      static_cast<unsigned>(max)));
    return code;
}

// Same check for a signed 32-bit code, where negative values are possible and are reported as
// well; for max 5 the values -1 and 6 both go to ctx.Fail.
LONG ReadIntCode(CArchive& ar, const CDocFileContext& ctx, LONG max, const char* what)
{
    LONG code = 0;
    ar >> code;
    if (code < 0 || code > max)
        ctx.Fail(CArchiveException::badClass,
                 What("%s: the code %ld is not one of 0 to %ld.", what, static_cast<long>(code),
                      static_cast<long>(max)));
    return code;
}

// ---- design blocks ---------------------------------------------------------------
//
// Load cases, load-case groups and superposition groups offer the same
// operations per standard: whether input exists for member i, the completing
// getter that writing uses, and the Ensure operation that reading fills.
// ÖNORM B 4300 shares the DIN 18800 input and record.

namespace
{

// The first three values are the standards every version knows; TestCount relies on that, since it
// limits the loops to the first three rows of kTests for versions below 600.
enum Standard
{
    STD_DIN18800,
    STD_OENB4300,
    STD_OENB4100,
    STD_EC3,
    STD_EC5,
};

struct StandardTest
{
    Standard standard;
    const char* normClass;
    const char* normName;
};

// The row order is the order in which a member's flags appear in the file, for writing and reading
// alike. The class and name pairs are distinct, so a material matches at most one row and a member
// gets at most one flag per owner.
constexpr StandardTest kTests[] = {
    {STD_DIN18800, "DIN", "18800"},
    {STD_OENB4300, "OeNORM", "B4300"},
    {STD_OENB4100, "OeNORM", "B4100"},
    {STD_EC3, "Eurocode", "EC3"},
    {STD_EC5, "Eurocode", "EC5"},
};

// Number of tests a version makes: version 500 knows no Eurocode.
int TestCount(WORD version) { return version < 600 ? 3 : 5; }

// DIN 18800 and ÖNORM B 4300 both ask for the DIN 18800 input, so a member under either standard
// has the same flag; the final false is reached only for a value outside the enum.
template <class Owner>
bool HasProp(const Owner& owner, Standard standard, int i)
{
    switch (standard)
    {
    case STD_DIN18800:
    case STD_OENB4300:
        return owner.HasDin18800MProp(i);
    case STD_OENB4100:
        return owner.HasOENB4100MProp(i);
    case STD_EC3:
        return owner.HasEC3MProp(i);
    case STD_EC5:
        return owner.HasEC5MProp(i);
    }
    return false;
}

// The completing getters first fill the values an input takes from the
// owner's results, the standard or the member.
template <class Owner>
void WriteProp(CArchive& ar, CDocFileContext& ctx, Owner& owner, Standard standard, int i, double length)
{
    // Only the EC5 record takes the member length; the other standards write the input alone.
    switch (standard)
    {
    case STD_DIN18800:
    case STD_OENB4300:
        WriteDesignProp(ar, ctx, *owner.GetDin18800MPropAuto(i));
        return;
    case STD_OENB4100:
        WriteDesignProp(ar, ctx, *owner.GetOENB4100MPropAuto(i));
        return;
    case STD_EC3:
        WriteDesignProp(ar, ctx, *owner.GetEC3MPropAuto(i));
        return;
    case STD_EC5:
        WriteDesignProp(ar, ctx, *owner.GetEC5MPropAuto(i), length);
        return;
    }
}

template <class Owner>
void ReadProp(CArchive& ar, CDocFileContext& ctx, Owner& owner, Standard standard, int i, double length)
{
    // Must map each standard to the same record as WriteProp, including the length passed for EC5,
    // or every later record would be read from the wrong place.
    switch (standard)
    {
    case STD_DIN18800:
    case STD_OENB4300:
        ReadDesignProp(ar, ctx, *owner.EnsureDin18800MProp(i));
        return;
    case STD_OENB4100:
        ReadDesignProp(ar, ctx, *owner.EnsureOENB4100MProp(i));
        return;
    case STD_EC3:
        ReadDesignProp(ar, ctx, *owner.EnsureEC3MProp(i));
        return;
    case STD_EC5:
        ReadDesignProp(ar, ctx, *owner.EnsureEC5MProp(i), length);
        return;
    }
}

// For each member in index order, and for each standard the version knows that matches the
// member's material, writes a presence flag and then the block if the flag is set. Members without
// a matching standard leave no bytes at all, so the reader must see the same members, materials
// and version to find the same positions. Example: in version 500 a member under Eurocode EC3 is
// skipped entirely, since TestCount is 3 and EC3 is the fourth row.
template <class Owner>
void WriteBlocks(CArchive& ar, CDocFileContext& ctx, Owner& owner)
{
    CSystem& sys = *ctx.system;
    const int tests = TestCount(ctx.version);
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
    {
        CMember* member = sys.GetMemberAt(i);
        const IQMaterial* material = member->GetMaterial();
        for (int t = 0; t < tests; ++t)
        {
            const StandardTest& test = kTests[t];
            if (!HasStandard(material, test.normClass, test.normName))
                continue;
            const bool has = HasProp(owner, test.standard, i);
            ar << has;
            if (has)
                WriteProp(ar, ctx, owner, test.standard, i, member->GetLength());
        }
    }
}

// Derives which flags to expect from the members and their materials, so these must already be
// read when it runs; the member length passed on is the one already set on the member.
template <class Owner>
void ReadBlocks(CArchive& ar, CDocFileContext& ctx, Owner& owner)
{
    CSystem& sys = *ctx.system;
    const int tests = TestCount(ctx.version);
    for (int i = 0; i < static_cast<int>(sys.GetMemberCount()); ++i)
    {
        CMember* member = sys.GetMemberAt(i);
        const IQMaterial* material = member->GetMaterial();
        for (int t = 0; t < tests; ++t)
        {
            const StandardTest& test = kTests[t];
            if (!HasStandard(material, test.normClass, test.normName))
                continue;
            bool has = false;
            ar >> has;
            if (has)
                ReadProp(ar, ctx, owner, test.standard, i, member->GetLength());
        }
    }
}

} // namespace

// Each owner type gets its own overload of the shared template, so callers need not see the
// template itself.
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLoadCase& owner) { WriteBlocks(ar, ctx, owner); }
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLCGroup& owner) { WriteBlocks(ar, ctx, owner); }
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CSPGroup& owner) { WriteBlocks(ar, ctx, owner); }

// Reading counterparts of the overloads above, one per owner type.
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLoadCase& owner)
{
    ReadBlocks(ar, ctx, owner);
}
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLCGroup& owner)
{
    ReadBlocks(ar, ctx, owner);
}
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CSPGroup& owner)
{
    ReadBlocks(ar, ctx, owner);
}

} // namespace docfile

namespace
{

using docfile::What;

// ---- load records ----------------------------------------------------------------
//
// Every record: the name, the target's index, then the values as doubles.

template <class Load>
void WriteHead(CArchive& ar, const Load& load)
{
    // The target is stored as its index, widened to LONG; the reader resolves it back through the
    // matching context lookup.
    ar << *load.GetName() << static_cast<LONG>(load.GetObject()->GetIndex());
}

// Writes the count first, then for each position i the head and the values of the load that `get`
// returns for i. The reader relies on this count to know how many records follow.
template <class Load, class Write>
void WriteBlock(CArchive& ar, const CLoadCase& lc, int count, Load* (CLoadCase::*get)(int) const, Write write)
{
    ar << static_cast<DWORD>(count);
    for (int i = 0; i < count; ++i)
    {
        const Load& load = *(lc.*get)(i);
        WriteHead(ar, load);
        write(load);
    }
}

// Versions 401 to 403 have no masses: their last three blocks are missing.
void WriteLoads(CArchive& ar, const CLoadCase& lc, bool withMasses)
{
    // Generic so that node loads and linkage loads, which both carry Fx, Fz and My, share one
    // writer.
    auto con = [&](const auto& l) { ar << l.GetFx() << l.GetFz() << l.GetMy(); };
    auto conMember = [&](const CConML& l) { ar << l.GetDist() << l.GetFx() << l.GetFz() << l.GetMy(); };
    auto trapez = [&](const CTrapezML& l) {
        // Nine values in this order; the reader takes them as v[0] to v[8] and passes them on in
        // the same order.
        ar << l.GetDist() << l.GetL0() << l.GetL1() << l.GetL2() << l.GetF1() << l.GetF2() << l.GetMy1()
           << l.GetMy2() << l.GetAlphaY();
    };
    WriteBlock(ar, lc, lc.GetConNLCount(), &CLoadCase::GetConNLPtr, con);
    WriteBlock(ar, lc, lc.GetLConMLCount(), &CLoadCase::GetLConMLPtr, conMember);
    WriteBlock(ar, lc, lc.GetGConMLCount(), &CLoadCase::GetGConMLPtr, conMember);
    WriteBlock(ar, lc, lc.GetLTrapezMLCount(), &CLoadCase::GetLTrapezMLPtr, trapez);
    WriteBlock(ar, lc, lc.GetGTrapezMLCount(), &CLoadCase::GetGTrapezMLPtr, trapez);
    WriteBlock(ar, lc, lc.GetPTrapezMLCount(), &CLoadCase::GetPTrapezMLPtr, trapez);
    WriteBlock(ar, lc, lc.GetFLackMLCount(), &CLoadCase::GetFLackMLPtr,
               [&](const CFLackML& l) { ar << l.GetDist() << l.GetDX() << l.GetDZ() << l.GetDPhi(); });
    WriteBlock(ar, lc, lc.GetTempMLCount(), &CLoadCase::GetTempMLPtr,
               [&](const CTempML& l) { ar << l.GetT() << l.GetDTh(); });
    WriteBlock(ar, lc, lc.GetSuppSettlementSLCount(), &CLoadCase::GetSuppSettlementSLPtr,
               [&](const CSuppSettlementSL& l) { ar << l.GetDX() << l.GetDZ() << l.GetDPhi(); });
    WriteBlock(ar, lc, lc.GetConLLCount(), &CLoadCase::GetConLLPtr, con);
    // Versions 401 to 403 stop here, after the linkage loads, matching the early return in
    // ReadLoads.
    if (!withMasses)
        return;
    WriteBlock(ar, lc, lc.GetMassNLCount(), &CLoadCase::GetMassNLPtr,
               [&](const CMassNL& l) { ar << l.GetMass(); });
    WriteBlock(ar, lc, lc.GetConMassMLCount(), &CLoadCase::GetConMassMLPtr,
               [&](const CConMassML& l) { ar << l.GetDist() << l.GetMass(); });
    WriteBlock(ar, lc, lc.GetMassMLCount(), &CLoadCase::GetMassMLPtr,
               [&](const CMassML& l) { ar << l.GetMass(); });
}

// Reads one block: its count, then per record the name and the target index,
// resolved through `target`, and hands them to `make`, which reads the
// values and appends the load.
template <class Target, class Make>
void ReadBlock(CArchive& ar, CDocFileContext& ctx, const CString& lcWhat, const char* kind, Target target,
               Make make)
{
    // The message names the block and the load case, for example the node loads of the first load
    // case of group 0.
    const DWORD count = ctx.ReadCount(ar, What("%s of %s", kind, lcWhat.GetString()));
    for (DWORD m = 0; m < count; ++m)
    {
        CString name;
        LONG index = 0;
        ar >> name >> index;
        // The target lookup receives a message naming the load case, kind and position, so a bad
        // index points to the record that held it.
        auto* object = target(index, What("%s, %s %u", lcWhat.GetString(), kind, static_cast<unsigned>(m)));
        // The position within the block becomes the load's number, so numbers restart at 0 in
        // every block.
        make(static_cast<int>(m), name, object);
    }
}

double ReadDouble(CArchive& ar)
{
    double v = 0.0;
    ar >> v;
    return v;
}

// Appends a freshly made load; should the append fail, the load is deleted.
template <class Load>
void Append(CLoadCase& lc, void (CLoadCase::*add)(Load*), std::unique_ptr<Load> load)
{
    (lc.*add)(load.get());
    load.release();
}

// Must read the blocks in exactly the order WriteLoads writes them: ten blocks for versions 401 to
// 403, thirteen otherwise. Each block's reader takes as many doubles as the writer emits, or every
// following record is misread.
void ReadLoads(CArchive& ar, CDocFileContext& ctx, CLoadCase& lc, const CString& what)
{
    // Each lookup wraps a context call, so ReadBlock can resolve node, member, support and linkage
    // indices the same way and hand the typed target pointer to the record reader.
    auto node = [&](LONG i, const CString& w) { return ctx.NodeAt(i, w); };
    auto member = [&](LONG i, const CString& w) { return ctx.MemberAt(i, w); };
    auto support = [&](LONG i, const CString& w) { return ctx.SupportAt(i, w); };
    auto linkage = [&](LONG i, const CString& w) { return ctx.LinkageAt(i, w); };

    ReadBlock(ar, ctx, what, "node load", node, [&](int m, const CString& name, CNode* target) {
        const double fx = ReadDouble(ar), fz = ReadDouble(ar), my = ReadDouble(ar);
        Append(lc, &CLoadCase::AddConNL, std::make_unique<CConNL>(&lc, m, name, target, fx, fz, my));
    });
    ReadBlock(ar, ctx, what, "local member point load", member, [&](int m, const CString& name, CMember* target) {
        const double dist = ReadDouble(ar), fx = ReadDouble(ar), fz = ReadDouble(ar), my = ReadDouble(ar);
        Append(lc, &CLoadCase::AddLConML, std::make_unique<CLConML>(&lc, m, name, target, dist, fx, fz, my));
    });
    ReadBlock(ar, ctx, what, "global member point load", member, [&](int m, const CString& name, CMember* target) {
        const double dist = ReadDouble(ar), fx = ReadDouble(ar), fz = ReadDouble(ar), my = ReadDouble(ar);
        Append(lc, &CLoadCase::AddGConML, std::make_unique<CGConML>(&lc, m, name, target, dist, fx, fz, my));
    });
    // Builds the reader of one trapezoidal kind; the null pointer only carries the load type into
    // the lambda. `add` is captured by value because the outer lambda's parameter is gone once
    // trapez returns, before ReadBlock calls the reader.
    auto trapez = [&](auto add, auto* tag) {
        using Load = std::remove_pointer_t<decltype(tag)>;
        return [&, add](int m, const CString& name, CMember* target) {
            double v[9];
            for (double& x : v)
                x = ReadDouble(ar);
            // Exactly the whole member: no tolerance, and a NaN never matches.
            const bool whole = v[0] == 0.0 && v[1] == 0.0 && v[2] == target->GetLength() && v[3] == 0.0;
            Append(lc, add,
                   std::make_unique<Load>(&lc, m, name, target, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                          v[8], whole));
        };
    };
    ReadBlock(ar, ctx, what, "local trapezoidal load", member,
              trapez(&CLoadCase::AddLTrapezML, static_cast<CLTrapezML*>(nullptr)));
    ReadBlock(ar, ctx, what, "global trapezoidal load", member,
              trapez(&CLoadCase::AddGTrapezML, static_cast<CGTrapezML*>(nullptr)));
    ReadBlock(ar, ctx, what, "projected trapezoidal load", member,
              trapez(&CLoadCase::AddPTrapezML, static_cast<CPTrapezML*>(nullptr)));
    ReadBlock(ar, ctx, what, "lack of fit", member, [&](int m, const CString& name, CMember* target) {
        const double dist = ReadDouble(ar), dx = ReadDouble(ar), dz = ReadDouble(ar), dphi = ReadDouble(ar);
        Append(lc, &CLoadCase::AddFLackML, std::make_unique<CFLackML>(&lc, m, name, target, dist, dx, dz, dphi));
    });
    ReadBlock(ar, ctx, what, "temperature load", member, [&](int m, const CString& name, CMember* target) {
        const double t = ReadDouble(ar), dth = ReadDouble(ar);
        Append(lc, &CLoadCase::AddTempML, std::make_unique<CTempML>(&lc, m, name, target, t, dth));
    });
    ReadBlock(ar, ctx, what, "support settlement", support, [&](int m, const CString& name, CSupport* target) {
        const double dx = ReadDouble(ar), dz = ReadDouble(ar), dphi = ReadDouble(ar);
        Append(lc, &CLoadCase::AddSuppSettlementSL,
               std::make_unique<CSuppSettlementSL>(&lc, m, name, target, dx, dz, dphi));
    });
    ReadBlock(ar, ctx, what, "linkage load", linkage, [&](int m, const CString& name, CLinkage* target) {
        const double fx = ReadDouble(ar), fz = ReadDouble(ar), my = ReadDouble(ar);
        Append(lc, &CLoadCase::AddConLL, std::make_unique<CConLL>(&lc, m, name, target, fx, fz, my));
    });
    // Versions 401 to 403 carry no mass blocks, so the record ends after the linkage loads.
    if (IsVersion4Layout(ctx.version))
        return;
    ReadBlock(ar, ctx, what, "node mass", node, [&](int m, const CString& name, CNode* target) {
        const double mass = ReadDouble(ar);
        Append(lc, &CLoadCase::AddMassNL, std::make_unique<CMassNL>(&lc, m, name, target, mass));
    });
    ReadBlock(ar, ctx, what, "member point mass", member, [&](int m, const CString& name, CMember* target) {
        const double dist = ReadDouble(ar), mass = ReadDouble(ar);
        Append(lc, &CLoadCase::AddConMassML, std::make_unique<CConMassML>(&lc, m, name, target, dist, mass));
    });
    ReadBlock(ar, ctx, what, "member mass", member, [&](int m, const CString& name, CMember* target) {
        const double mass = ReadDouble(ar);
        Append(lc, &CLoadCase::AddMassML, std::make_unique<CMassML>(&lc, m, name, target, mass));
    });
}

// ---- groups and load cases -------------------------------------------------------

// Combination data that a version-500 group takes from its type.
struct GroupDefaults
{
    // The load-duration class and the three combination factors of a group.
    int kled;
    double psi0, psi1, psi2;
};

// Example: version 500, type 1 gives class 2 with factors 0.7, 0.5 and 0.3; type 2 gives class 4;
// type 0 or any other value gives class 0 with all factors 1.0. In versions 401 to 403, type 0
// gives class 0 and every other type gives class 2.
GroupDefaults DefaultsOfType(int type, WORD version)
{
    // Versions 401 to 403: permanent or medium-term, all factors 1.0.
    if (IsVersion4Layout(version))
        return {type == 0 ? 0 : 2, 1.0, 1.0, 1.0};
    switch (type)
    {
    case 1:
        return {2, 0.7, 0.5, 0.3};
    case 2:
        return {4, 1.0, 1.0, 1.0};
    default:
        return {0, 1.0, 1.0, 1.0};
    }
}

void WriteLoadCase(CArchive& ar, CDocFileContext& ctx, CLoadCase& lc)
{
    // The reader takes these four values in this order and uses the self-weight flag to decide
    // whether load blocks follow.
    ar << lc.GetName() << lc.GetFactor() << lc.IsAlternating() << lc.IsSelfWeight();
    // The loads of a self-weight load case are generated from the members.
    if (!lc.IsSelfWeight())
        WriteLoads(ar, lc, !IsVersion4Layout(ctx.version));
    docfile::WriteDesignBlocks(ar, ctx, lc);
}

void WriteGroup(CArchive& ar, CDocFileContext& ctx, CLCGroup& group)
{
    const int type = group.GetType();
    const int rule = group.GetSuperpositionRule();
    const int kled = group.GetKLED();
    ar << *group.GetName();
    // A type outside 0 to 2 is written as 2, so the file holds only codes that ReadGroup accepts.
    ar << static_cast<BYTE>(type >= 0 && type <= 2 ? type : 2);
    if (ctx.version >= 600)
    {
        // A rule outside 0 to 2 is written as additive (0).
        ar << static_cast<BYTE>(rule >= 0 && rule <= 2 ? rule : 0);
        // A class outside 0 to 5 is written as 0, matching the maximum ReadGroup checks.
        ar << static_cast<BYTE>(kled >= 0 && kled <= 5 ? kled : 0);
        ar << group.GetPsi0() << group.GetPsi1() << group.GetPsi2();
    }
    else
    {
        // Version 500 knows the additive and the excluding rule only; the
        // square root of the sum of squares of the generated earthquake
        // groups has no code there and is written as additive.
        ar << static_cast<BYTE>(rule == 1 ? 1 : 0);
    }
    const DWORD count = group.GetLoadCaseCount();
    // The count written here tells the reader how many load-case records follow.
    ar << count;
    for (DWORD k = 0; k < count; ++k)
        WriteLoadCase(ar, ctx, *group.GetLoadCasePtr(static_cast<int>(k)));
    docfile::WriteDesignBlocks(ar, ctx, group);
}

// The load case is handed to the group before its loads are read, so every load built with its
// pointer refers to a case the group already holds. The group takes ownership once AddLoadCase
// returns, so release follows that call.
void ReadLoadCase(CArchive& ar, CDocFileContext& ctx, CLCGroup& group, const CString& groupWhat, DWORD k)
{
    const CString what = What("%s, load case %u", groupWhat.GetString(), static_cast<unsigned>(k));
    CString name;
    double factor = 0.0;
    bool alternating = false, selfWeight = false;
    ar >> name >> factor >> alternating >> selfWeight;
    auto owned = std::make_unique<CLoadCase>(ctx.system, &group, name, factor, alternating, selfWeight);
    CLoadCase* lc = owned.get();
    group.AddLoadCase(lc);
    owned.release();
    if (!selfWeight)
        ReadLoads(ar, ctx, *lc, what);
    docfile::ReadDesignBlocks(ar, ctx, *lc);
}

// Reads the name, type and rule, then from version 600 on the class and the factors, then the load
// cases and finally the group's design blocks, mirroring WriteGroup.
void ReadGroup(CArchive& ar, CDocFileContext& ctx, DWORD i)
{
    const CString what = What("Load-case group %u", static_cast<unsigned>(i));
    CString name;
    ar >> name;
    const int type = docfile::ReadCode(ar, ctx, 2, What("%s: type", what.GetString()));
    // Versions below 600 allow rules 0 and 1 only; from 600 on, rule 2 is accepted as well.
    const int rule =
        docfile::ReadCode(ar, ctx, ctx.version >= 600 ? 2 : 1, What("%s: superposition rule", what.GetString()));
    // From version 600 on, the class and the factors read from the file replace these defaults;
    // only the lower versions keep the values taken from the type.
    GroupDefaults combination = DefaultsOfType(type, ctx.version);
    if (ctx.version >= 600)
    {
        combination.kled = docfile::ReadCode(ar, ctx, 5, What("%s: load-duration class", what.GetString()));
        ar >> combination.psi0 >> combination.psi1 >> combination.psi2;
    }
    // The group is added to the system before its load cases are read; ReadLoadCase then attaches
    // each case to the returned pointer.
    CLCGroup* group = ctx.system->AddLCGroup(new CLCGroup(ctx.system, name, type, rule, combination.kled,
                                                          combination.psi0, combination.psi1, combination.psi2));
    const DWORD count = ctx.ReadCount(ar, What("load cases of %s", what.GetString()));
    for (DWORD k = 0; k < count; ++k)
        ReadLoadCase(ar, ctx, *group, what, k);
    docfile::ReadDesignBlocks(ar, ctx, *group);
}

} // namespace

void WriteLoadRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = sys.GetLCGroupCount();
    // Groups follow in index order, each with its load cases and design blocks, after this count.
    ar << count;
    for (DWORD i = 0; i < count; ++i)
        WriteGroup(ar, ctx, *sys.GetLCGroupAt(static_cast<int>(i)));
}

void ReadLoadRecords(CArchive& ar, CDocFileContext& ctx)
{
    // Each group's number is passed on to build the messages for any failure inside it.
    const DWORD count = ctx.ReadCount(ar, "load-case groups");
    for (DWORD i = 0; i < count; ++i)
        ReadGroup(ar, ctx, i);
}

// The first stretch of the document body: the structure's name, its
// materials and its cross-sections. Materials and sections carry no
// identifier in the file; the reader numbers them in file order, which is
// what later records refer to.

#include "database/TkDatabase.h"
#include "document/DocFile.h"
#include "document/MaterialCompletion.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"

#include <memory>
#include <stdexcept>

namespace
{

// The optional values of a material in file order (the 600 to 603 layout);
// `inVersion500` marks those that version 500 carries too, `inVersion4`
// those of versions 401 to 403 (which keep the same order).
struct MaterialOptional
{
    bool (CMaterial::*has)() const;
    double (CMaterial::*get)() const;
    void (CMaterial::*set)(double);
    bool inVersion500;
    bool inVersion4;
};

const MaterialOptional kMaterialOptionals[] = {
    {&CMaterial::HasFy, &CMaterial::GetFy, &CMaterial::SetFy, true, true},
    {&CMaterial::HasENor, &CMaterial::GetENor, &CMaterial::SetENor, true, true},
    {&CMaterial::HasE05, &CMaterial::GetE05, &CMaterial::SetE05, false, false},
    {&CMaterial::HasG05, &CMaterial::GetG05, &CMaterial::SetG05, false, false},
    {&CMaterial::HasSigB, &CMaterial::GetSigB, &CMaterial::SetSigB, true, true},
    {&CMaterial::HasSigZPar, &CMaterial::GetSigZPar, &CMaterial::SetSigZPar, true, true},
    {&CMaterial::HasSigZNor, &CMaterial::GetSigZNor, &CMaterial::SetSigZNor, true, true},
    {&CMaterial::HasSigDPar, &CMaterial::GetSigDPar, &CMaterial::SetSigDPar, true, true},
    {&CMaterial::HasSigDNor, &CMaterial::GetSigDNor, &CMaterial::SetSigDNor, true, true},
    {&CMaterial::HasSigDNorErh, &CMaterial::GetSigDNorErh, &CMaterial::SetSigDNorErh, true, true},
    {&CMaterial::HasTauA, &CMaterial::GetTauA, &CMaterial::SetTauA, true, true},
    {&CMaterial::HasTauQ, &CMaterial::GetTauQ, &CMaterial::SetTauQ, true, true},
    {&CMaterial::HasTauT, &CMaterial::GetTauT, &CMaterial::SetTauT, true, true},
    {&CMaterial::HasFck, &CMaterial::GetFck, &CMaterial::SetFck, true, false},
    {&CMaterial::HasFctm, &CMaterial::GetFctm, &CMaterial::SetFctm, true, false},
    {&CMaterial::HasFu, &CMaterial::GetFu, &CMaterial::SetFu, false, false},
};

struct SectionOptional
{
    bool (CCrossSection::*has)() const;
    double (CCrossSection::*get)() const;
    void (CCrossSection::*set)(double);
};

const SectionOptional kSectionOptionals[] = {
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

// Kind of the model -> code in the file.
const BYTE kKindCodes[10] = {0, 1, 2, 9, 3, 4, 5, 6, 7, 8};

// Whether the layout of `version` carries the optional value.
bool Carries(const MaterialOptional& o, WORD version)
{
    if (IsVersion4Layout(version))
        return o.inVersion4;
    return version != 500 || o.inVersion500;
}

// Versions 401 to 403 have no code for the kind TW (3): it is written as
// the undefined kind's code 8, and every code from 8 on reads as kind 9.
BYTE Version4KindCode(int kind)
{
    if (kind >= 0 && kind <= 2)
        return static_cast<BYTE>(kind);
    if (kind >= 4 && kind <= 9)
        return static_cast<BYTE>(kind - 1);
    return 8;
}

int Version4KindFromCode(BYTE code)
{
    if (code <= 2)
        return code;
    return code <= 7 ? code + 1 : 9;
}

void WriteOptional(CArchive& ar, bool has, double value)
{
    ar << has << (has ? value : 0.0);
}

// A version 500 file lacks E05, G05 and fu: materials of three standards are
// completed from the database, each check with its own connection. A check
// that cannot reach the database, or finds no row of the material's
// standard and quality, leaves the values read from the file.
struct CompletionValue
{
    const char* key;
    void (CMaterial::*set)(double);
};

struct CompletionCheck
{
    const char* normClass;
    const char* normName;
    std::initializer_list<CompletionValue> values;
};

void CompleteVersion500Material(CMaterial& material)
{
    static const CompletionCheck checks[] = {
        {"OeNORM",
         "B4700",
         {{"Alpha-T", &CMaterial::SetAlphaT},
          {"G-Modul", &CMaterial::SetG},
          {"E-Modul", &CMaterial::SetE},
          {"Rho", &CMaterial::SetGamma},
          {"Fck", &CMaterial::SetFck},
          {"Fctm", &CMaterial::SetFctm}}},
        {"Eurocode", "EC3", {{"fy", &CMaterial::SetFy}, {"fu", &CMaterial::SetFu}}},
        {"Eurocode", "EC5", {{"E-Modul-05", &CMaterial::SetE05}, {"G-Modul-05", &CMaterial::SetG05}}},
    };
    for (const CompletionCheck& check : checks)
    {
        if (material.GetNormClass() != CString(check.normClass) || material.GetNormName() != CString(check.normName))
            continue;
        try
        {
            // Opened without asking the user anything: a document is read
            // whether or not a usable database is there.
            CTkDatabase db;
            if (!db.OpenDatabaseQuietly())
                continue;
            for (db.MoveFirstMaterial(); !db.IsMaterialEOF(); db.MoveNextMaterial())
            {
                const int id = db.GetMaterialId();
                CString group, designation, standardMaterial;
                db.GetMaterialStandard(id, group, designation, standardMaterial);
                if (group != material.GetNormClass() || designation != material.GetNormName() ||
                    db.GetMaterialQuality(0) != material.GetQuality())
                    continue;
                // The first matching row wins.
                material.SetName(standardMaterial);
                const int valueId = db.GetMaterialId();
                for (const CompletionValue& v : check.values)
                {
                    try
                    {
                        (material.*v.set)(db.GetMaterialValue(valueId, v.key));
                    }
                    catch (const CTkDatabaseExc&)
                    {
                    }
                }
                break;
            }
        }
        catch (const CTkDatabaseExc&)
        {
        }
        catch (const CDbError&)
        {
        }
        catch (const CException&)
        {
        }
    }
}

} // namespace

BYTE CrossSectionKindToFileCode(int kind)
{
    if (kind < 0 || kind > 9)
        kind = 9;
    return kKindCodes[kind];
}

int CrossSectionKindFromFileCode(BYTE code)
{
    for (int kind = 0; kind < 10; ++kind)
        if (kKindCodes[kind] == code)
            return kind;
    return 9;
}

void WriteHeaderRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& system = *ctx.system;
    const bool v4 = IsVersion4Layout(ctx.version);
    ar << system.GetName();

    ar << static_cast<DWORD>(system.GetMaterialCount());
    for (int i = 0; i < static_cast<int>(system.GetMaterialCount()); ++i)
    {
        const CMaterial& m = *system.GetMaterialAt(i);
        ar << m.GetQuality() << m.GetName() << m.GetNormName() << m.GetNormClass();
        ar << m.GetE() << m.GetG() << m.GetAlphaT() << m.GetGamma();
        for (const MaterialOptional& o : kMaterialOptionals)
            if (Carries(o, ctx.version))
                WriteOptional(ar, (m.*o.has)(), (m.*o.get)());
    }

    ar << static_cast<DWORD>(system.GetCrossSectionCount());
    for (int i = 0; i < static_cast<int>(system.GetCrossSectionCount()); ++i)
    {
        const CCrossSection& s = *system.GetCrossSectionAt(i);
        ar << s.GetProfileName() << s.GetProfileClass()
           << (v4 ? Version4KindCode(s.GetKind()) : CrossSectionKindToFileCode(s.GetKind()));
        ar << s.GetARaw() << s.GetIyRaw() << s.GetAngle();
        for (const SectionOptional& o : kSectionOptionals)
            WriteOptional(ar, (s.*o.has)(), (s.*o.get)());
    }
}

void ReadHeaderRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& system = *ctx.system;
    const bool v500 = ctx.version == 500;
    const bool v4 = IsVersion4Layout(ctx.version);
    // Used when the caller gave the context no completion of its own.
    std::unique_ptr<CMaterialCompletion> ownCompletion;
    struct Forget
    {
        CDocFileContext& ctx;
        const std::unique_ptr<CMaterialCompletion>& own;
        ~Forget()
        {
            if (own && ctx.completion == own.get())
                ctx.completion = nullptr;
        }
    } forget{ctx, ownCompletion};
    CString name;
    ar >> name;
    system.SetName(name);

    const DWORD materialCount = ctx.ReadCount(ar, "materials");
    for (DWORD i = 0; i < materialCount; ++i)
    {
        CString quality, materialName, normName, normClass;
        double e = 0, g = 0, alphaT = 0, gamma = 0;
        ar >> quality >> materialName >> normName >> normClass >> e >> g >> alphaT >> gamma;
        auto material = std::make_unique<CMaterial>(&system, static_cast<int>(i), materialName, quality, normClass,
                                                    normName, e, g, alphaT, gamma);
        for (const MaterialOptional& o : kMaterialOptionals)
        {
            if (!Carries(o, ctx.version))
                continue;
            bool has = false;
            double value = 0;
            ar >> has >> value;
            if (has)
                ((*material).*o.set)(value);
        }
        if (v500)
            CompleteVersion500Material(*material);
        if (v4)
        {
            // The renaming of old concrete classes and the values these
            // versions lack come from the catalogue, opened once per read.
            if (!ctx.completion)
            {
                if (!ownCompletion)
                    ownCompletion = std::make_unique<CMaterialCompletion>();
                ctx.completion = ownCompletion.get();
            }
            ctx.completion->CompleteRecordMaterial(*material, ctx.version, quality, normName, normClass);
        }
        system.AddMaterial(material.release());
    }

    const DWORD sectionCount = ctx.ReadCount(ar, "cross-sections");
    for (DWORD j = 0; j < sectionCount; ++j)
    {
        CString profileName, profileClass;
        BYTE code = 0;
        double a = 0, iy = 0, angle = 0;
        ar >> profileName >> profileClass >> code >> a >> iy >> angle;
        auto section = std::make_unique<CCrossSection>(&system, static_cast<int>(j), a, iy, profileClass,
                                                       profileName,
                                                       v4 ? Version4KindFromCode(code) : CrossSectionKindFromFileCode(code),
                                                       angle);
        for (const SectionOptional& o : kSectionOptionals)
        {
            bool has = false;
            double value = 0;
            ar >> has >> value;
            if (has)
                ((*section).*o.set)(value);
        }
        system.AddCrossSection(section.release());
    }
}

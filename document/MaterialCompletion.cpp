/*
 * Fills materials and cross-sections read from older files with values taken from the catalogue. A
 * CMaterialCompletion opens the catalogue lazily through Database; every completion calls it
 * first, and it stays null after a failed open. Values are looked up through tables that pair
 * catalogue attribute names with setter member pointers, one attribute at a time, so an attribute
 * missing from a row skips only its own value. The public completions catch catalogue, platform
 * and standard exceptions so that reading goes on. Only the version-3 completions show messages,
 * built from string-table texts with built-in English fallbacks.
 */
#include "document/MaterialCompletion.h"

#include "database/TkDatabase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/Exception.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <exception>
#include <initializer_list>
#include <string>

namespace
{

// String-table ids; Message uses its fallback text whenever the loaded text is empty.
constexpr UINT IDS_MATERIAL_NOT_FOUND = 2500;
constexpr UINT IDS_PROFILE_NOT_FOUND = 2501;
constexpr UINT IDS_DATABASE_ERROR = 2502;

// The message of the string table with its "%s" placeholders filled in order
// (a translation with fewer placeholders simply shows fewer texts); the
// built-in English text stands in while no resource set is loaded.
CString Message(UINT id, const char* fallback, std::initializer_list<CString> texts)
{
    // With the fallback "Material ( %s, %s%s not found" and texts {A, empty, B}, the result is
    // "Material ( A, B not found". Surplus texts are ignored, and a '%' not followed by 's' is
    // copied as it is.
    CString format = LoadResString(id);
    if (format.IsEmpty())
        format = fallback;
    std::string text = format.ToStdString();
    std::string result;
    auto next = texts.begin();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's')
        {
            if (next != texts.end())
                result += (next++)->ToStdString();
            // The 's' is skipped even when no text was left to fill the placeholder.
            ++i;
            continue;
        }
        result += text[i];
    }
    return CString(result.c_str());
}

void Show(const CString& text)
{
    AfxMessageBox(text.ToStdString().c_str(), MB_OK);
}

// One catalogue attribute and the CMaterial setter its value goes to.
struct MaterialValue
{
    const char* attribute;
    void (CMaterial::*set)(double);
};

// Every value a material can take from its catalogue row, in the order they
// are looked up.
const MaterialValue kAllMaterialValues[] = {
    {"fy", &CMaterial::SetFy},
    {"fu", &CMaterial::SetFu},
    {"Alpha-T", &CMaterial::SetAlphaT},
    {"G-Modul", &CMaterial::SetG},
    {"E-Modul", &CMaterial::SetE},
    {"Rho", &CMaterial::SetGamma},
    {"E-Modul-nor", &CMaterial::SetENor},
    {"E-Modul-05", &CMaterial::SetE05},
    {"G-Modul-05", &CMaterial::SetG05},
    {"zulSigB", &CMaterial::SetSigB},
    {"zulSigDnor", &CMaterial::SetSigDNor},
    {"zulSigDnor_erh", &CMaterial::SetSigDNorErh},
    {"zulSigDpar", &CMaterial::SetSigDPar},
    {"zulSigZnor", &CMaterial::SetSigZNor},
    {"zulSigZpar", &CMaterial::SetSigZPar},
    {"zulTauA", &CMaterial::SetTauA},
    {"zulTauQ", &CMaterial::SetTauQ},
    {"zulTauT", &CMaterial::SetTauT},
    {"Fck", &CMaterial::SetFck},
    {"Fctm", &CMaterial::SetFctm},
};

// The subsets CompleteRecordMaterial takes, one per variant.
const MaterialValue kConcreteValues[] = {
    {"Alpha-T", &CMaterial::SetAlphaT}, {"G-Modul", &CMaterial::SetG}, {"E-Modul", &CMaterial::SetE},
    {"Rho", &CMaterial::SetGamma},      {"Fck", &CMaterial::SetFck},   {"Fctm", &CMaterial::SetFctm},
};
const MaterialValue kSteelValues[] = {{"fy", &CMaterial::SetFy}, {"fu", &CMaterial::SetFu}};
const MaterialValue kTimberValues[] = {{"E-Modul-05", &CMaterial::SetE05},
                                       {"G-Modul-05", &CMaterial::SetG05}};

// Each value is multiplied by factor before its setter is called: an Iy of 1000 cm4 becomes 1e-5,
// and an h of 300 mm becomes 0.3.
struct SectionValue
{
    const char* attribute;
    double factor; // catalogue unit (cm, cm2, cm3, cm4, cm6 or mm) to m
    void (CCrossSection::*set)(double);
};

// Where several attributes feed one value, the later one present wins:
// h_red "hu" before "d", r "r" before "r1", tw "bu" before "tw" before "t",
// tf "ho" before "tf" before "t".
const SectionValue kSectionValues[] = {
    {"Iy", 1e-8, &CCrossSection::SetIy},      {"Iz", 1e-8, &CCrossSection::SetIz},
    {"Avz", 1e-4, &CCrossSection::SetAvz},    {"ys", 0.01, &CCrossSection::SetYs},
    {"zs", 0.01, &CCrossSection::SetZs},      {"IT", 1e-8, &CCrossSection::SetIT},
    {"Wpl_y", 1e-6, &CCrossSection::SetWplY}, {"Wpl_z", 1e-6, &CCrossSection::SetWplZ},
    {"Iwx10-3", 1e-9, &CCrossSection::SetIw}, {"d", 0.001, &CCrossSection::SetHRed},
    {"hu", 0.001, &CCrossSection::SetHRed},   {"h", 0.001, &CCrossSection::SetH},
    {"b", 0.001, &CCrossSection::SetB},       {"r1", 0.001, &CCrossSection::SetR},
    {"r", 0.001, &CCrossSection::SetR},       {"t", 0.001, &CCrossSection::SetTw},
    {"t", 0.001, &CCrossSection::SetTf},      {"tw", 0.001, &CCrossSection::SetTw},
    {"bu", 0.001, &CCrossSection::SetTw},     {"tf", 0.001, &CCrossSection::SetTf},
    {"ho", 0.001, &CCrossSection::SetTf},     {"iur", 0.01, &CCrossSection::SetIEta},
    {"ivr", 0.01, &CCrossSection::SetIZeta},
};

// The texts of one catalogue row in both languages.
struct RowTexts
{
    // Index 0 is read with GetMaterialTexts' English flag false, index 1 with it true.
    CString normClass[2], normName[2], materialName[2], quality[2];
};

// Exceptions from either read pass to the caller, which decides whether NotFound just skips the
// row.
RowTexts ReadRow(CTkDatabase& db, int materialId)
{
    RowTexts row;
    for (int english = 0; english < 2; ++english)
        db.GetMaterialTexts(materialId, english != 0, row.normClass[english], row.normName[english],
                            row.materialName[english], row.quality[english]);
    return row;
}

// Exact comparison against both language columns.
bool EitherEquals(const CString (&texts)[2], const CString& wanted)
{
    return texts[0] == wanted || texts[1] == wanted;
}

bool IsOeNormGroup(const CString& group)
{
    return group == "OeNorm" || group == "OeNORM";
}

// A version-3 record names its standard and its material each as one text:
// group followed by designation, name followed by quality.
bool MatchesVersion3Texts(const RowTexts& row, const CString& standardText, const CString& materialText)
{
    // All four pairings of the language columns are tried, so a German group joined to an English
    // designation still matches. The parts are joined with no separator, so "Eurocode" and "EC3"
    // give "EurocodeEC3".
    bool standard = false, material = false;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
        {
            standard = standard || row.normClass[a] + row.normName[b] == standardText;
            material = material || row.materialName[a] + row.quality[b] == materialText;
        }
    return standard && material;
}

// Each value on its own: one the row lacks (or that the catalogue fails to
// deliver) leaves the material's value as it was.
template <size_t N>
void ApplyValues(CTkDatabase& db, int materialId, CMaterial& material, const MaterialValue (&values)[N])
{
    // Only catalogue exceptions are swallowed here; any other exception propagates to the calling
    // completion's handlers.
    for (const MaterialValue& v : values)
    {
        try
        {
            (material.*v.set)(db.GetMaterialValue(materialId, v.attribute));
        }
        catch (const CTkDatabaseExc&)
        {
        }
    }
}

} // namespace

// Applies all twenty entries of kAllMaterialValues.
void TakeCatalogueMaterialValues(CTkDatabase& db, int materialId, CMaterial& material)
{
    ApplyValues(db, materialId, material, kAllMaterialValues);
}

CMaterialCompletion::CMaterialCompletion() = default;
CMaterialCompletion::~CMaterialCompletion() = default;

// m_bTried is set before the attempt, so a failure is never retried. The object moves into
// m_pDatabase only after OpenDatabase succeeds; otherwise the local unique_ptr destroys it and the
// member stays null.
CTkDatabase* CMaterialCompletion::Database()
{
    if (m_bTried)
        return m_pDatabase.get();
    m_bTried = true;
    auto db = std::make_unique<CTkDatabase>();
    try
    {
        db->OpenDatabase();
        m_pDatabase = std::move(db);
    }
    catch (const CTkDatabaseExc&)
    {
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
    return m_pDatabase.get();
}

// An exact, case-sensitive match; for example "B35" and "b40" come back unchanged.
CString CMaterialCompletion::ConvertConcreteClass(const CString& quality)
{
    static const char* const table[][2] = {
        {"B20", "C16/20"}, {"B25", "C20/25"}, {"B30", "C25/30"},
        {"B40", "C30/37"}, {"B50", "C40/50"}, {"B60", "C50/60"},
    };
    for (const auto& row : table)
        if (quality == row[0])
            return CString(row[1]);
    return quality;
}

void CMaterialCompletion::CompleteRecordMaterial(CMaterial& material, WORD version, const CString& quality,
                                                 const CString& normName, const CString& normClass)
{
    enum class Variant
    {
        Concrete,
        Steel,
        Timber
    };
    Variant variant;
    // The variant is chosen from the record's texts passed in, not from the material. The concrete
    // group accepts either spelling, while "Eurocode" must match exactly.
    if (IsOeNormGroup(normClass) && normName == "B4700")
        variant = Variant::Concrete;
    else if (normClass == "Eurocode" && normName == "EC3")
        variant = Variant::Steel;
    else if (normClass == "Eurocode" && normName == "EC5")
        variant = Variant::Timber;
    else
        return;

    // Version 403 looks the concrete up under its new class name, the
    // earlier versions under the name the file holds.
    CString wantedQuality = material.GetQuality();
    if (variant == Variant::Concrete)
    {
        // For example, "B40" in a version-402 file sets the quality to "C30/37", but the row is
        // still looked up under "B40".
        const CString converted = ConvertConcreteClass(quality);
        if (converted != quality)
            material.SetQuality(converted);
        // For steel and timber, the lookup quality stays whatever the material already holds.
        wantedQuality = version >= 403 ? material.GetQuality() : quality;
    }
    // Concrete from versions before 403 keeps the name it had.
    const bool setName = variant != Variant::Concrete || version >= 403;

    CTkDatabase* db = Database();
    if (!db)
        return;
    try
    {
        for (db->MoveFirstMaterial(); !db->IsMaterialEOF(); db->MoveNextMaterial())
        {
            const int id = db->GetMaterialId();
            RowTexts row;
            try
            {
                // Any other catalogue error is rethrown, ends the whole scan and is swallowed by
                // the outer handler, leaving the values applied so far.
                row = ReadRow(*db, 0);
            }
            catch (const CTkDatabaseExc& e)
            {
                // A material row without its standard matches nothing.
                if (e.GetErrorCode() != CTkDatabaseExc::NotFound)
                    throw;
                continue;
            }
            // Concrete rows are matched against the fixed group and "B4700". Steel and timber rows
            // are matched against the material's own group and designation, which may differ from
            // the record texts that chose the variant.
            const bool groupMatches = variant == Variant::Concrete
                                          ? IsOeNormGroup(row.normClass[0]) || IsOeNormGroup(row.normClass[1])
                                          : EitherEquals(row.normClass, material.GetNormClass());
            if (!groupMatches ||
                !EitherEquals(row.normName,
                              variant == Variant::Concrete ? CString("B4700") : material.GetNormName()) ||
                !EitherEquals(row.quality, wantedQuality))
                continue;
            if (setName)
            {
                CString group, designation, name;
                // Only the third output, the name, is used here.
                db->GetMaterialStandard(id, group, designation, name);
                material.SetName(name);
            }
            switch (variant)
            {
            case Variant::Concrete:
                ApplyValues(*db, id, material, kConcreteValues);
                return; // the first matching row counts
            case Variant::Steel:
                ApplyValues(*db, id, material, kSteelValues);
                // break leaves only the switch, so the scan continues and a later matching row
                // overwrites the name and values.
                break;
            case Variant::Timber:
                ApplyValues(*db, id, material, kTimberValues);
                break;
            }
        }
    }
    catch (const CTkDatabaseExc&)
    {
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
}

bool CMaterialCompletion::CompleteVersion3Material(CMaterial& material, int fileMaterialId,
                                                   const CString& standardText, const CString& materialText)
{
    CTkDatabase* db = Database();
    if (!db)
        return false;
    // Two catalogue ids that files of this version refer to were renumbered
    // by the catalogue they were written with.
    int id = fileMaterialId == 33 ? 132 : fileMaterialId == 26 ? 121 : fileMaterialId;
    // 0 means no row yet; only a text match sets it.
    int found = 0;
    try
    {
        // The file's id belongs to the catalogue the file was written with:
        // its row counts only when its texts are the record's.
        if (id > 0)
        {
            try
            {
                // A NotFound for the file's id falls through to the full scan below.
                if (MatchesVersion3Texts(ReadRow(*db, id), standardText, materialText))
                    found = id;
            }
            catch (const CTkDatabaseExc& e)
            {
                if (e.GetErrorCode() != CTkDatabaseExc::NotFound)
                    throw;
            }
        }
        // The found == 0 test ends the scan at the first matching row.
        for (db->MoveFirstMaterial(); found == 0 && !db->IsMaterialEOF(); db->MoveNextMaterial())
        {
            try
            {
                if (MatchesVersion3Texts(ReadRow(*db, 0), standardText, materialText))
                    found = db->GetMaterialId();
            }
            catch (const CTkDatabaseExc& e)
            {
                if (e.GetErrorCode() != CTkDatabaseExc::NotFound)
                    throw;
            }
        }
    }
    catch (const CTkDatabaseExc&)
    {
        found = 0; // an empty catalogue, or one that fails: as not found
    }
    catch (const CException&)
    {
        found = 0;
    }
    catch (const std::exception&)
    {
        found = 0;
    }

    if (found == 0)
    {
        // The empty middle text fills the second placeholder, so the fallback reads "Material (
        // <standard>, <material> not found in database!".
        Show(Message(IDS_MATERIAL_NOT_FOUND, "Material ( %s, %s%s not found in database!",
                     {standardText, CString(), materialText}));
        return false;
    }

    // Once a row has been found, the result is true even if taking its texts or values throws
    // part-way.
    try
    {
        CString group, designation, name;
        db->GetMaterialStandard(found, group, designation, name);
        CString quality;
        try
        {
            // A quality the catalogue lacks leaves quality default-constructed, and SetQuality
            // receives that.
            quality = db->GetMaterialQuality(found);
        }
        catch (const CTkDatabaseExc&)
        {
        }
        material.SetName(name);
        material.SetNormClass(group);
        material.SetNormName(designation);
        material.SetQuality(quality);
        ApplyValues(*db, found, material, kAllMaterialValues);
    }
    catch (const CTkDatabaseExc&)
    {
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
    return true;
}

void CMaterialCompletion::CompleteVersion3CrossSection(CCrossSection& section)
{
    CTkDatabase* db = Database();
    if (!db)
        return;
    int profileId = 0;
    try
    {
        // FindProfile receives the class and name as raw strings.
        profileId =
            db->FindProfile(section.GetProfileClass().GetString(), section.GetProfileName().GetString());
    }
    catch (const CTkDatabaseExc& e)
    {
        // Both failure messages set kind 9 and skip every section value.
        if (e.GetErrorCode() == CTkDatabaseExc::NotFound)
            Show(Message(IDS_PROFILE_NOT_FOUND,
                         "Cross-section: %s %s not found in database\nNo design of member possible!",
                         {section.GetProfileClass(), section.GetProfileName()}));
        else
            Show(Message(IDS_DATABASE_ERROR, "Unexpected error in database", {}));
        section.SetKind(9);
        return;
    }
    catch (const std::exception&)
    {
        Show(Message(IDS_DATABASE_ERROR, "Unexpected error in database", {}));
        section.SetKind(9);
        return;
    }
    try
    {
        try
        {
            // When the type cannot be read, the section keeps its previous kind and its values are
            // still read.
            section.SetKind(db->GetProfileType(profileId));
        }
        catch (const CTkDatabaseExc&)
        {
        }
        // Entries are applied in table order, so for an attribute pair such as "d" and "hu", the
        // later one present is the value that stays.
        for (const SectionValue& v : kSectionValues)
        {
            try
            {
                (section.*v.set)(db->GetProfileValue(profileId, v.attribute) * v.factor);
            }
            catch (const CTkDatabaseExc&)
            {
            }
        }
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
}

void CMaterialCompletion::RenameOeNorm(CSystem& system)
{
    // Only the exact spelling "OeNorm" is changed; "OeNORM" and any other spelling are left alone.
    for (int i = 0; i < static_cast<int>(system.GetMaterialCount()); ++i)
    {
        CMaterial* material = system.GetMaterialAt(i);
        if (material->GetNormClass() == "OeNorm")
            material->SetNormClass(CString("OeNORM"));
    }
}

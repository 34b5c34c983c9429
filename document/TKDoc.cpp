/*
 * Sets up a new document's default structure and print selection, refines the defaults from the
 * database catalogue when it opens, and keeps the structure's undo history. The history is a list
 * of whole structure copies. m_undoPosition marks the copy the live structure matches, and
 * m_savedSnapshot marks the copy that was last saved. m_bOutsideChange records changes outside the
 * structure, such as applied print options. CheckpointUndo drops the redo branch, appends a copy
 * and trims the oldest copies; undo and redo move the position and assign that copy back to
 * m_system. The modified flag is true when an outside change happened or the current copy is not
 * the saved one.
 */
#include "document/TKDoc.h"

#include "database/TkDatabase.h"
#include "document/MaterialCompletion.h"
#include "document/PrintOptions.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <stdexcept>

namespace
{

// Texts of the default names. They belong in the language string tables; the
// English text stands in while a table lacks the id, so that a new document
// never has nameless groups.
CString DefaultText(UINT id, const char* fallback)
{
    CString text;
    // An id that loads as empty text also falls back to the English text.
    if (AfxLoadString(id, text) && !text.IsEmpty())
        return text;
    return CString(fallback);
}

constexpr UINT IDS_DEFAULT_LCG_PERMANENT = 2684;
constexpr UINT IDS_DEFAULT_LCG_VARIABLE = 2685;
constexpr UINT IDS_DEFAULT_LC_PERMANENT = 2686;
constexpr UINT IDS_DEFAULT_LC_VARIABLE = 2687;
constexpr UINT IDS_DEFAULT_SPG = 2688;
constexpr UINT IDS_DEFAULT_STRUCTURE = 2690;

// The default material and cross-section names are stored under the user's profile, one string
// value per name.
constexpr const char* kMaterialKey = "Software\\Kelvaro\\Trabecon6\\6.0\\Material";
constexpr const char* kCrossSectionKey = "Software\\Kelvaro\\Trabecon6\\6.0\\CrossSection";
constexpr int kRegistryTextChars = 1000;

// Reads the named string values of a user key; false when the key or any
// value is missing or too long.
bool ReadRegistryTexts(const char* key, std::initializer_list<const char*> names, CString* out)
{
    CProfileKey profileKey;
    if (profileKey.Open(ProfileHive::User, key) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    // Values fill out in the order of names, so the caller's array needs at least as many
    // elements. Reading stops at the first failure, leaving later elements untouched.
    for (const char* name : names)
    {
        if (profileKey.QueryStringValue(name, *out++, kRegistryTextChars) != ERROR_SUCCESS)
        {
            ok = false;
            break;
        }
    }
    profileKey.Close();
    return ok;
}

void LookUpDefaultMaterial(CTkDatabase& db, CMaterial& material)
{
    CString reg[4]; // NormClass, NormName, MatName, MatQuality
    if (!ReadRegistryTexts(kMaterialKey, {"NormClass", "NormName", "MatName", "MatQuality"}, reg))
        return;
    int id = 0;
    bool found = false;
    try
    {
        // Every material row is compared on class, standard name, material name and quality. The
        // first full match ends the loop with its id kept in id.
        for (db.MoveFirstMaterial(); !db.IsMaterialEOF(); db.MoveNextMaterial())
        {
            id = db.GetMaterialId();
            CString normClass, normName, materialName;
            db.GetMaterialStandard(id, normClass, normName, materialName);
            if (normClass == reg[0] && normName == reg[1] && materialName == reg[2] &&
                db.GetMaterialQuality(id) == reg[3])
            {
                found = true;
                break;
            }
        }
    }
    catch (const CTkDatabaseExc&)
    {
        // An empty table or a material without its standard row: the
        // built-in material stays.
        return;
    }
    catch (const CDbError&)
    {
        // Errors of this other kind end the lookup the same way.
        return;
    }
    if (!found)
        return;

    // The names come from the profile values, which equal the catalogue's for the matched row.
    // They are set before the catalogue values are copied in.
    material.SetName(reg[2]);
    material.SetNormClass(reg[0]);
    material.SetNormName(reg[1]);
    CString quality;
    try
    {
        // Read again for the material; if this read fails, the quality is set empty.
        quality = db.GetMaterialQuality(id);
    }
    catch (const CTkDatabaseExc&)
    {
    }
    material.SetQuality(quality);

    TakeCatalogueMaterialValues(db, id, material);
}

void LookUpDefaultCrossSection(CTkDatabase& db, CCrossSection& section)
{
    CString reg[2]; // ProfilClass, ProfilName
    if (!ReadRegistryTexts(kCrossSectionKey, {"ProfilClass", "ProfilName"}, reg))
        return;
    int id = 0;
    try
    {
        // A profile the catalogue lacks raises and leaves the section as it was. Only after a hit
        // are its names taken over.
        id = db.FindProfile(reg[0].ToStdString().c_str(), reg[1].ToStdString().c_str());
    }
    catch (const CTkDatabaseExc&)
    {
        return;
    }
    section.SetProfileClass(reg[0]);
    section.SetProfileName(reg[1]);
    try
    {
        // An unreadable type falls back to kind 0.
        section.SetKind(db.GetProfileType(id));
    }
    catch (const CTkDatabaseExc&)
    {
        section.SetKind(0);
    }

    // Database units (cm, cm2, cm4, cm3, cm6 x 1e-3, mm) to the model's m.
    // Several keys feed one value; a later key that is present wins.
    struct Entry
    {
        const char* key;
        void (CCrossSection::*set)(double);
        double factor;
    };
    // Each entry multiplies the catalogue value by its factor: an A of 149.1 cm2 times 1e-4 gives
    // 0.01491 m2, and an h of 300 mm times 1e-3 gives 0.3 m. Order matters. "t" sets both Tw and
    // Tf, and a "tw" or "tf" present later in the table overrides it.
    static const Entry entries[] = {
        {"A", &CCrossSection::SetA, 1e-4},       {"Iy", &CCrossSection::SetIy, 1e-8},
        {"Iz", &CCrossSection::SetIz, 1e-8},     {"Avz", &CCrossSection::SetAvz, 1e-4},
        {"ys", &CCrossSection::SetYs, 1e-2},     {"zs", &CCrossSection::SetZs, 1e-2},
        {"IT", &CCrossSection::SetIT, 1e-8},     {"Wpl_y", &CCrossSection::SetWplY, 1e-6},
        {"Wpl_z", &CCrossSection::SetWplZ, 1e-6}, {"Iwx10-3", &CCrossSection::SetIw, 1e-9},
        {"d", &CCrossSection::SetHRed, 1e-3},    {"hu", &CCrossSection::SetHRed, 1e-3},
        {"h", &CCrossSection::SetH, 1e-3},       {"b", &CCrossSection::SetB, 1e-3},
        {"r1", &CCrossSection::SetR, 1e-3},      {"r", &CCrossSection::SetR, 1e-3},
        {"t", &CCrossSection::SetTw, 1e-3},      {"t", &CCrossSection::SetTf, 1e-3},
        {"tw", &CCrossSection::SetTw, 1e-3},     {"bu", &CCrossSection::SetTw, 1e-3},
        {"tf", &CCrossSection::SetTf, 1e-3},     {"ho", &CCrossSection::SetTf, 1e-3},
        {"iur", &CCrossSection::SetIEta, 1e-2},  {"ivr", &CCrossSection::SetIZeta, 1e-2},
    };
    // A key the profile lacks raises and is skipped, leaving that value as it was.
    for (const Entry& e : entries)
    {
        try
        {
            (section.*e.set)(db.GetProfileValue(id, e.key) * e.factor);
        }
        catch (const CTkDatabaseExc&)
        {
        }
    }
}

} // namespace

CTKDoc::CTKDoc()
    : m_system(DefaultText(IDS_DEFAULT_STRUCTURE, "Main structure")),
      m_printOptions(std::make_unique<CPrintOptions>())
{
    // The built-in defaults are one material and one cross-section, each numbered 0.
    // ApplyDatabaseDefaults refines element 0 of each.
    auto* material = new CMaterial(&m_system, 0, "Stahl", "ST360", "OeNORM", "B4300", 210000000.0, 80700000.0,
                                   0.000012, 78.5);
    material->SetFy(240000.0);
    m_system.AddMaterial(material);

    auto* section = new CCrossSection(&m_system, 0, 0.01491, 0.0002517, "HE-B", " 300", 0, 0.0);
    section->SetIz(0.00008563);
    section->SetAvz(0.004743);
    section->SetIT(0.00000185);
    section->SetWplY(0.001869);
    section->SetWplZ(0.0008701);
    section->SetIw(0.000001688);
    section->SetHRed(0.208);
    section->SetH(0.3);
    section->SetB(0.3);
    section->SetR(0.027);
    section->SetTw(0.011);
    section->SetTf(0.019);
    m_system.AddCrossSection(section);

    // Two load-case groups with one load case each, and one superposition group combining them.
    // The pointers AddLCGroup returns are used by the load cases and entries below.
    CLCGroup* permanent = m_system.AddLCGroup(
        new CLCGroup(&m_system, DefaultText(IDS_DEFAULT_LCG_PERMANENT, "Permanent loads"), 0, 0, 0, 1.0, 1.0, 1.0));
    CLCGroup* variable = m_system.AddLCGroup(
        new CLCGroup(&m_system, DefaultText(IDS_DEFAULT_LCG_VARIABLE, "Imposed loads"), 1, 0, 2, 0.7, 0.5, 0.3));
    permanent->AddLoadCase(
        new CLoadCase(&m_system, permanent, DefaultText(IDS_DEFAULT_LC_PERMANENT, "Self weight"), 1.0, false, true));
    variable->AddLoadCase(
        new CLoadCase(&m_system, variable, DefaultText(IDS_DEFAULT_LC_VARIABLE, "Imposed load 1"), 1.0, false, false));

    auto* results = new CSPGroup(&m_system, DefaultText(IDS_DEFAULT_SPG, "Results1"), 0);
    m_system.AddSPGroup(results);
    results->AddLCGEntry(new CLCGEntry(results, 1.35, 1.0, permanent));
    results->AddLCGEntry(new CLCGEntry(results, 1.5, 0.0, variable));

    // The default print selection is the variable group's only load case (group 1, case 0). It is
    // named like the sheet's elements, so BuildPrintSheetValues can match it.
    CPrintOptions::SLC_INDEX selected;
    selected.strName = CPrintOptions::LoadCaseSelectionName(*variable->GetName(), variable->GetLoadCasePtr(0)->GetName());
    selected.nLCGroup = 1;
    selected.nLoadCase = 0;
    selected.bSelected = true;
    m_printOptions->m_listLC.RemoveAll();
    m_printOptions->m_listLC.AddTail(selected);

    // The first snapshot is the complete default model, so that undo never
    // leads to a structure without its default groups.
    ResetUndo();
    // The default model counts as saved, so returning to this snapshot shows the document
    // unmodified.
    m_savedSnapshot = m_undoList.GetHead();
}

CTKDoc::~CTKDoc()
{
    // Deletes every snapshot the list holds.
    ClearUndo();
}

BOOL CTKDoc::OnNewDocument()
{
    // The registered default material and cross-section and the spectrum
    // parameters come from the database when it can be used; otherwise the
    // built-in defaults stay. A new document is made at every start, so the
    // database is opened without questions: the commands that need the
    // catalogue ask for it themselves.
    CTkDatabase db;
    const bool available = db.OpenDatabaseQuietly();
    if (available)
        ApplyDatabaseDefaults(db);

    // The history restarts from the structure including any database defaults, and that copy
    // counts as saved. The outside-change mark and the path are cleared as well.
    ResetUndo();
    m_savedSnapshot = m_undoList.GetHead();
    m_bOutsideChange = false;
    m_bModified = false;
    m_strPathName.Empty();
    return TRUE;
}

void CTKDoc::ApplyDatabaseDefaults(CTkDatabase& db)
{
    // Only element 0 is refined, and only when it exists.
    if (m_system.GetMaterialCount() > 0)
        LookUpDefaultMaterial(db, *m_system.GetMaterialAt(0));
    if (m_system.GetCrossSectionCount() > 0)
        LookUpDefaultCrossSection(db, *m_system.GetCrossSectionAt(0));

    CEQOptions& eq = m_system.GetEQOptionsObj();
    try
    {
        // Parameters are looked up by the options' current spectrum type and ground type.
        eq.SetSpectrumParams(db.GetSpectrumParameters(eq.GetSpectrumType().ToStdString().c_str(),
                                                      eq.GetGroundType().ToStdString().c_str()));
    }
    catch (const CTkDatabaseExc&)
    {
        // No parameters for this spectrum and ground type: the options keep
        // their built-in ones.
    }
    catch (const CDbError&)
    {
    }
    catch (const CException&)
    {
    }
}

// ---- undo and redo ------------------------------------------------------------

void CTKDoc::ClearUndo()
{
    // Snapshots are deleted from the tail. Both markers are cleared because they pointed into the
    // list.
    while (!m_undoList.IsEmpty())
        delete m_undoList.RemoveTail();
    m_undoPosition = nullptr;
    m_savedSnapshot = nullptr;
}

void CTKDoc::ResetUndo()
{
    // The copy is made before the list is cleared, so a throwing copy leaves the history as it
    // was.
    auto copy = std::make_unique<CSystem>(static_cast<const IQSystem&>(m_system));
    ClearUndo();
    // Afterwards the list holds exactly this one snapshot, and the position is on it.
    m_undoPosition = m_undoList.AddTail(copy.release());
}

void CTKDoc::CheckpointUndo(BOOL changed)
{
    // Live editing ends even when nothing changed.
    m_bLiveEdit = false;
    if (!changed)
        return;
    // Snapshots after the current position, the redo branch, are deleted. If the saved snapshot is
    // among them, no copy matches the saved state any more, and later undo shows the document
    // modified.
    while (!m_undoList.IsEmpty() && m_undoList.GetTailPosition() != m_undoPosition)
    {
        CSystem* dropped = m_undoList.RemoveTail();
        if (dropped == m_savedSnapshot)
            m_savedSnapshot = nullptr;
        delete dropped;
    }
    auto copy = std::make_unique<CSystem>(static_cast<const IQSystem&>(m_system));
    // The unique_ptr owns the copy until AddTail has stored it, so a throwing AddTail does not
    // leak it.
    m_undoPosition = m_undoList.AddTail(copy.get());
    copy.release();
    TrimUndo();
    m_bModified = true;
    UpdateAllViews();
}

void CTKDoc::TrimUndo()
{
    // The oldest snapshots go first. The saved marker is cleared if its snapshot is dropped.
    while (m_undoList.GetCount() > kMaxUndoSnapshots)
    {
        CSystem* dropped = m_undoList.RemoveHead();
        if (dropped == m_savedSnapshot)
            m_savedSnapshot = nullptr;
        delete dropped;
    }
}

void CTKDoc::MoveUndoPosition(POSITION position)
{
    m_bLiveEdit = false;
    m_undoPosition = position;
    // The snapshot is assigned to the live structure and stays in the list.
    m_system = *m_undoList.GetAt(m_undoPosition);
    // The document is unmodified only when the position is back on the saved snapshot and no
    // outside change happened. For example, saving, editing once and then undoing gives
    // unmodified.
    m_bModified = m_bOutsideChange || m_undoList.GetAt(m_undoPosition) != m_savedSnapshot;
    UpdateAllViews();
}

void CTKDoc::OnEditUndo()
{
    if (!CanUndo())
        return;
    POSITION position = m_undoPosition;
    // Steps one element back; CanUndo has ensured the position is not the head.
    m_undoList.GetPrev(position);
    MoveUndoPosition(position);
}

void CTKDoc::OnEditRedo()
{
    if (!CanRedo())
        return;
    POSITION position = m_undoPosition;
    m_undoList.GetNext(position);
    MoveUndoPosition(position);
}

void CTKDoc::RestoreCurrentSnapshot()
{
    m_bLiveEdit = false;
    // Returns the structure to the current snapshot and discards a live edit, without moving the
    // position or touching the modified flag.
    m_system = *m_undoList.GetAt(m_undoPosition);
    UpdateAllViews();
}

bool CTKDoc::CanUndo() const
{
    // A null position, as after ClearUndo, allows neither undo nor redo.
    return m_undoPosition != nullptr && m_undoPosition != m_undoList.GetHeadPosition();
}

bool CTKDoc::CanRedo() const
{
    return m_undoPosition != nullptr && m_undoPosition != m_undoList.GetTailPosition();
}

bool CTKDoc::CanSave() const
{
    // An untitled document can always be saved.
    return m_bModified || m_strPathName.IsEmpty();
}

int CTKDoc::GetUndoPositionIndex() const
{
    int index = 0;
    // Counts from 0 at the head. Returns -1 when the position is null or not in the list.
    for (POSITION p = m_undoList.GetHeadPosition(); p != nullptr; ++index)
    {
        if (p == m_undoPosition)
            return index;
        m_undoList.GetNext(p);
    }
    return -1;
}

void CTKDoc::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (modified)
    {
        // An outside change keeps the document modified through any later undo or redo.
        m_bOutsideChange = true;
    }
    else
    {
        m_bOutsideChange = false;
        // Saving makes the current snapshot the saved one.
        m_savedSnapshot = m_undoPosition ? m_undoList.GetAt(m_undoPosition) : nullptr;
    }
}

void CTKDoc::UpdateAllViews()
{
    // Without an observer nothing is updated.
    if (m_observer)
        m_observer->OnUpdateAllViews(*this);
}

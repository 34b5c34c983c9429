/*
 * Opens a database file of materials, cross-sections and earthquake data, brings it up to the
 * newest version, and serves reads and writes through one keyed cursor per table. OpenDatabase or
 * OpenDatabaseQuietly picks a path from the argument, the machine profile or the default path,
 * then opens the connection and the tblInfo cursor. It refuses files below version 600, and
 * read-only files that still need an upgrade; otherwise OpenTables creates the other cursors and
 * UpgradeDatabase applies the pending steps. The getters share those cursors: a seek leaves its
 * cursor on the found row, and many getters given id 0 read whatever row the cursor already stands
 * on, so they pair with the Move... walks. Storage errors mostly become message boxes plus
 * CTkDatabaseExc through ReportAndThrow, and misses become CTkDatabaseExc codes, usually after a
 * Requery.
 */
#include "database/TkDatabase.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <sqlite3.h>

namespace
{
#ifdef TRABECON_DEFAULT_DB
// When the build defines TRABECON_DEFAULT_DB it is the initial fallback path; otherwise the
// fallback stays empty until SetDefaultDatabasePath sets it.
std::string g_defaultPath = TRABECON_DEFAULT_DB;
#else
std::string g_defaultPath;
#endif

// The tables with the indexes the program seeks on. The first index of each
// is "PrimaryKey".
struct STableDef
{
    // The table name as SQLite knows it; MakeRecordset finds a definition by exact string
    // comparison with it.
    const char* table;
    // The indexes a cursor of this table may switch to with SetIndex; the header has the first one
    // give the row order that Open starts in.
    std::vector<SDbIndex> indexes;
};

// The function-local static is built on the first call and the same vector is returned after that;
// MakeRecordset searches it and hands the index list to each new cursor.
const std::vector<STableDef>& Tables()
{
    // tblMaterialValues and tblProfileValues are keyed by an id and a property pair, which
    // SeekPair fills; tblProfile adds idxName and idxName_ENG for lookups by class and name in
    // either language, and the PWahl indexes serve the two-part lookups of the earthquake tables.
    static const std::vector<STableDef> tables = {
        {"tblInfo", {{"PrimaryKey", {"INFO_Property"}}}},
        {"tblMaterial", {{"PrimaryKey", {"MA_ID"}}}},
        {"tblMaterialValues", {{"PrimaryKey", {"MAV_Material", "MAV_Property"}}}},
        {"tblProfile",
         {{"PrimaryKey", {"PF_ID"}}, {"idxName", {"PF_Klasse", "PF_Name"}}, {"idxName_ENG", {"PF_Klasse_ENG", "PF_Name_ENG"}}}},
        {"tblProfileValues", {{"PrimaryKey", {"PFV_Profil", "PFV_Property"}}}},
        {"tblNormen", {{"PrimaryKey", {"NO_ID"}}}},
        {"tblBedeutungsbeiwerte", {{"PrimaryKey", {"Bebe_ID"}}, {"PWahl", {"Bebe_Zone", "Bebe_Klasse"}}}},
        {"tblBodenBesch", {{"PrimaryKey", {"Orts_ID"}}}},
        {"tblBundeslaender", {{"PrimaryKey", {"Bld_ID"}}}},
        {"tblSpektrenparameter", {{"PrimaryKey", {"Sppa_ID"}}, {"PWahl", {"Sppa_Typ", "Sppa_Boden"}}}},
        {"tblStaaten", {{"PrimaryKey", {"Staaten_ID"}}}},
    };
    return tables;
}

// Pairs of label and pattern separated by bars and closed by a double bar; both file requests and
// the retry after a refused file use it.
const char* const kFileFilter = "TK Database (*.db)|*.db|All Files (*.*)|*.*||";

// Message texts used when the language's string table lacks them.
struct SMessage
{
    // String-table id: Message tries LoadResString with it first and falls back to the texts
    // beside it.
    UINT id;
    // Chosen when m_bEnglish is 0; the English text is chosen otherwise.
    const char* german;
    const char* english;
};
// Zero marks the one message that has no string-table entry, so Message skips LoadResString for it
// and reads kMessages directly.
constexpr UINT kReadOnlyMessage = 0; // no string-table id
// The texts with %s are format strings: 2637 takes two strings (hive and key), 2638 takes the
// value name, and the read-only message takes the file path.
const SMessage kMessages[] = {
    {2637, "Registry Key: %s%s konnte nicht gelesen werden.", "Registry Key: Unable to read %s%s."},
    {2638, "Registry Wert %s konnte nicht gelesen werden.", "Unable to read registry value %s."},
    {2893,
     "Datenbankpfad konnte nicht in die Registry eingetragen werden. Zum Ändern der Material- und "
     "Querschnittsdatenbank benötigen Sie Administratorrechte.",
     "Unable to change database path in the registry.  Administration rights are necessary to change the "
     "database path"},
    {2894, "Datenbank wählen", "Select Database"},
    {2897,
     "Die Material- und Querschnittsdatenbank konnte nicht aktualisiert werden; sie bleibt unverändert auf "
     "ihrer bisherigen Version. Bitte prüfen Sie, ob die Datei beschrieben werden kann.",
     "The material and cross-section database could not be brought up to date; it stays unchanged at its "
     "previous version. Please check that the file can be written."},
    {32774,
     "Die Version der Material und Querschnittsdatenbank ist zu niedrig. Bitte wählen sie eine akltuelle "
     "Datenbank aus!",
     "Version of Material- and Cross section database is lower than 600. Please select a newer Material- and "
     "Cross section database!"},
    {kReadOnlyMessage,
     "Die Datenbankdatei %s muss auf die aktuelle Version gebracht werden, kann aber nicht beschrieben werden. "
     "Bitte wählen Sie eine Datenbankdatei, die Sie ändern dürfen, oder lassen Sie diese Datei von jemandem "
     "mit Schreibrechten öffnen.",
     "The database file %s must be brought up to the current version but cannot be written. Please select a "
     "database file that you may change, or have this file opened by someone who may write it."},
};

// The corrections of material values that bring a file of version 600 up to
// 604, one step per version: (value, material id, attribute).
struct SCorrection
{
    // Written into MAV_Value of the row whose MAV_Material and MAV_Property match the two fields
    // below.
    double value;
    int material;
    const char* property;
};
// A step carries the version it produces; UpgradeDatabase runs a step only while the file's
// version is below that number.
struct SUpgradeStep
{
    int version;
    std::vector<SCorrection> corrections;
};

// The steps are built once, in ascending version order 601, 602, 603, 604; UpgradeDatabase walks
// them in this order and stops at the first failure, so a later step never runs over a failed one.
const std::vector<SUpgradeStep>& UpgradeSteps()
{
    // An immediately invoked lambda, so that step 603 can be generated from the row table below
    // and not spelled out value by value.
    static const std::vector<SUpgradeStep> steps = [] {
        std::vector<SUpgradeStep> s;
        s.push_back({601, {{3.5, 58, "Rho"}, {3.8, 25, "Rho"}}});
        s.push_back({602,
                     {{4000, 58, "zulTauQ"},
                      {4000, 25, "zulTauQ"},
                      {4000, 59, "zulTauQ"},
                      {4000, 60, "zulTauQ"},
                      {400, 58, "zulSigZnor"},
                      {400, 25, "zulSigZnor"},
                      {400, 59, "zulSigZnor"},
                      {400, 60, "zulSigZnor"},
                      {4000, 34, "zulTauQ"},
                      {4000, 61, "zulTauQ"},
                      {4000, 62, "zulTauQ"},
                      {5000, 63, "zulTauQ"},
                      {8100, 61, "zulSigDnor"},
                      {9300, 62, "zulSigDnor"}}});
        // Column names in the same order as the values arrays below: values[c] is written to
        // property columns[c].
        static const char* const columns[] = {"zulTauQ",   "zulSigB", "zulSigZpar", "zulSigZnor",
                                              "zulSigDpar", "zulSigDnor", "Rho",      "E-Modul",
                                              "E-Modul-05", "E-Modul-nor", "G-Modul", "G-Modul-05"};
        // Each row gives twelve values for one material id; for example row 144 yields twelve
        // corrections, from 3500 for zulTauQ to 542000 for G-Modul-05.
        static const struct
        {
            int material;
            double values[12];
        } rows[] = {
            {144, {3500, 24000, 17000, 500, 21500, 2500, 5, 11000000, 9100000, 300000, 650000, 542000}},
            {145, {3500, 28000, 19500, 500, 24000, 2500, 5, 12500000, 10400000, 300000, 650000, 542000}},
            {146, {3500, 32000, 19500, 500, 24500, 2500, 5, 13500000, 11200000, 300000, 650000, 542000}},
            {39, {3500, 24000, 19200, 500, 24000, 2500, 5, 11500000, 9600000, 300000, 650000, 540000}},
            {35, {3500, 28000, 22300, 500, 28000, 2500, 5, 12600000, 10500000, 300000, 650000, 540000}},
            {36, {3500, 32000, 25600, 500, 32000, 2500, 5, 14200000, 11800000, 300000, 650000, 540000}},
        };
        // Assembled as six rows times twelve columns (72 corrections), then the ten Rho entries
        // below, 82 UPDATE statements in all; none of the material ids appears in both lists, so
        // their order does not change the outcome.
        SUpgradeStep step603{603, {}};
        for (const auto& row : rows)
            for (int c = 0; c < 12; ++c)
                step603.corrections.push_back({row.values[c], row.material, columns[c]});
        // Rho again for ten materials: 58 and 25, which step 601 set to 3.5 and 3.8, both end at 5
        // once a file at version 600 has passed step 603.
        static const std::pair<int, double> rho[] = {{25, 5}, {58, 5}, {59, 5}, {60, 5}, {34, 6},
                                                     {61, 6}, {62, 6}, {63, 6}, {37, 5}, {147, 5}};
        for (const auto& [material, value] : rho)
            step603.corrections.push_back({value, material, "Rho"});
        s.push_back(step603);
        // The last step; after it WriteVersion stores 604.
        s.push_back({604, {{490000, 109, "fu"}}});
        return s;
    }();
    return steps;
}

// A code's position in this array is the kind number: GetProfileType reads "I" as 0 and "RV" as 8,
// and AddProfile writes kind k as kKindCodes[k].
const char* const kKindCodes[] = {"I", "U", "T", "TW", "L", "KH", "KV", "RH", "RV"};
} // namespace

// --- lifetime -----------------------------------------------------------------

CTkDatabase::CTkDatabase() : m_vKey(2) {}

// CloseDatabase first closes the cursors and the connection while all of them still exist; each
// CRecordset holds a reference to the connection, so the cursors are destroyed before it.
CTkDatabase::~CTkDatabase()
{
    CloseDatabase();
    m_pRsStaaten.reset();
    m_pRsSpektrenparameter.reset();
    m_pRsBundeslaender.reset();
    m_pRsBodenBesch.reset();
    m_pRsBedeutungsbeiwerte.reset();
    m_pRsInfo.reset();
    m_pRsNormen.reset();
    m_pRsProfileValues.reset();
    m_pRsProfile.reset();
    m_pRsMaterialValues.reset();
    m_pRsMaterial.reset();
    m_pConnection.reset();
}

// Closes every cursor and then the connection while keeping the objects allocated; all errors are
// swallowed, so it can run from the destructor and from failure paths.
void CTkDatabase::CloseDatabase()
{
    // Resets SeekPair's shared key to two NULL values, keeping the two-slot size that SeekPair
    // writes into.
    m_vKey.assign(2, CDbValue());
    try
    {
        for (auto* rs : {&m_pRsMaterial, &m_pRsMaterialValues, &m_pRsProfile, &m_pRsProfileValues, &m_pRsNormen,
                         &m_pRsInfo, &m_pRsBedeutungsbeiwerte, &m_pRsBodenBesch, &m_pRsBundeslaender,
                         &m_pRsSpektrenparameter, &m_pRsStaaten})
            if (*rs && (*rs)->IsOpen())
                (*rs)->Close();
        // Closed after the cursors, which run their statements over this connection.
        if (m_pConnection && m_pConnection->IsOpen())
            m_pConnection->Close();
    }
    catch (...)
    {
    }
}

CString CTkDatabase::GetDefaultDatabasePath() { return CString(g_defaultPath); }

// A null pointer clears the default path, so the open paths no longer have a fallback file.
void CTkDatabase::SetDefaultDatabasePath(const char* path) { g_defaultPath = path ? path : ""; }

// --- helpers ------------------------------------------------------------------

CRecordset& CTkDatabase::Rs(const std::unique_ptr<CRecordset>& rs) const
{
    // Every accessor passes through here: a cursor that was never created, because no open got
    // that far, raises CDbError with SQLITE_MISUSE instead of dereferencing null.
    if (!rs)
        throw CDbError(SQLITE_MISUSE, "the database has not been opened");
    return *rs;
}

// Requires m_pConnection to be set; the cursor keeps a reference to it, so the connection must
// outlive it. An unknown name raises std::logic_error, which the CDbError handlers in this file
// let pass.
std::unique_ptr<CRecordset> CTkDatabase::MakeRecordset(const char* table) const
{
    for (const STableDef& def : Tables())
        if (std::string(def.table) == table)
            return std::make_unique<CRecordset>(*m_pConnection, def.table, def.indexes);
    throw std::logic_error(std::string("unknown table ") + table);
}

// Looks in the string table, then in kMessages in the current language; an id found in neither
// yields an empty string.
CString CTkDatabase::Message(UINT id) const
{
    if (id != kReadOnlyMessage)
    {
        CString text = LoadResString(id);
        if (!text.IsEmpty())
            return text;
    }
    for (const SMessage& m : kMessages)
        if (m.id == id)
            return CString(m_bEnglish ? m.english : m.german);
    return CString();
}

// Prints the code as eight hex digits, so SQLITE_READONLY (8) shows as 00000008; in quiet mode
// nothing is shown.
void CTkDatabase::ShowComError(const CDbError& error)
{
    if (m_bQuiet)
        return;
    CString text;
    text.Format("Error\n\tCode = %08lx\n\tCode meaning = %s\n\tSource = %s\n\tDescription = %s\n",
                static_cast<unsigned long>(static_cast<DWORD>(error.GetCode())), error.GetErrorMessage(),
                error.GetSource(), error.GetDescription());
    AfxMessageBox(text, MB_OK);
}

// One message box per entry of the connection's error list, oldest first.
void CTkDatabase::ShowProviderErrors(const CDbConnection& connection)
{
    if (m_bQuiet)
        return;
    for (const SDbProviderError& e : connection.GetErrors())
    {
        CString text;
        text.Format("\t Error number: %x\t%s", static_cast<unsigned>(e.nNumber), e.strDescription);
        AfxMessageBox(text, MB_OK);
    }
}

// When the connection's latest recorded error has this error's description, the whole provider
// list is shown; otherwise only this error; without a connection a line goes to standard output.
// Every path ends by throwing CTkDatabaseExc FatalError, so callers' catch blocks that end here
// never return normally.
void CTkDatabase::ReportAndThrow(const CDbError& error)
{
    if (m_pConnection && m_pConnection->IsOpen() && !m_pConnection->GetErrors().empty() &&
        m_pConnection->GetErrors().back().strDescription == error.GetDescription())
        ShowProviderErrors(*m_pConnection);
    else if (m_pConnection)
        ShowComError(error);
    else
        std::puts("Errors occured.");
    throw CTkDatabaseExc(CTkDatabaseExc::FatalError);
}

// Reads the German column and, in English mode, replaces it with column + "_ENG" when that one is
// not NULL; for NO_Gruppe the second read is NO_Gruppe_ENG.
CString CTkDatabase::ReadText(CRecordset& rs, const char* column) const
{
    CString text(rs.GetField(column).AsString());
    if (m_bEnglish)
    {
        const CDbValue english = rs.GetField(std::string(column) + "_ENG");
        if (!english.IsNull())
            text = CString(english.AsString());
    }
    return text;
}

// On a miss the cursor goes back to the first row through Requery before missCode is thrown, so it
// is not left at end of file.
void CTkDatabase::SeekById(CRecordset& rs, int id, int missCode)
{
    rs.SetIndex("PrimaryKey");
    rs.Seek({CDbValue(id)});
    if (rs.IsEOF())
    {
        rs.Requery();
        throw CTkDatabaseExc(missCode);
    }
}

// Id 0 means the row the cursor already stands on: no seek happens, so the caller reads the
// current row of a walk.
void CTkDatabase::SeekByIdOrStay(CRecordset& rs, int id)
{
    if (id != 0)
        SeekById(rs, id, CTkDatabaseExc::NotFound);
}

// Fills the shared m_vKey, so both index columns must match. On a miss it returns false with the
// cursor at end of file and the index switched; callers Requery or restore the index themselves.
bool CTkDatabase::SeekPair(CRecordset& rs, const char* index, const CDbValue& first, const CDbValue& second)
{
    m_vKey[0] = first;
    m_vKey[1] = second;
    rs.SetIndex(index);
    rs.Seek(m_vKey);
    return !rs.IsEOF();
}

// --- opening ------------------------------------------------------------------

void CTkDatabase::StorePath(const CString& path, bool reportFailure)
{
    // Written to the machine hive; a failure is typically missing rights and is shown as message
    // 2893 only when reportFailure is set.
    const LONG rc = WriteProfileStringValue(ProfileHive::Machine, kDatabaseKey, kPathValue, path);
    if (rc != ERROR_SUCCESS && reportFailure)
        AfxMessageBox(Message(2893), MB_OK | MB_ICONERROR);
}

// The open-file request that follows a refused file: true and `path` set
// (and stored as the configured path) when the user chose one.
bool CTkDatabase::TryOtherFile(CString& path)
{
    CFileRequest request;
    request.filter = kFileFilter;
    if (!GetUiServices().GetOpenFileName(request, path))
        return false;
    StorePath(path, false);
    return true;
}

// The language is read first so every message box of the open is in the right language. A refused
// file (too old, read-only but in need of an upgrade, or a storage error) leads to a file request
// and a recursive OpenDatabase with the chosen file; cancelling throws DatabaseNotFound.
void CTkDatabase::OpenDatabase(const char* path)
{
    const CString language = ReadProfileStringValue(ProfileHive::User, kSettingsKey, kLanguageValue);
    // Chinese also uses the English texts; the flag is stored as 1 or 0.
    m_bEnglish = (language == "English" || language == "Chinese") ? 1 : 0;

    CString filePath;
    if (path)
        filePath = path;
    else
    {
        CProfileKey key;
        CString fallback = GetDefaultDatabasePath();
        std::error_code ec;
        // Computed once for both fallback branches; with the error_code overload an unreadable
        // path yields false instead of throwing.
        const bool haveDefault = !fallback.IsEmpty() && std::filesystem::is_regular_file(fallback.GetString(), ec);
        // No key: the default file is used when it exists, otherwise the user is asked and the
        // choice is stored silently.
        if (key.Open(ProfileHive::Machine, kDatabaseKey) != ERROR_SUCCESS)
        {
            if (haveDefault)
                filePath = fallback;
            else
            {
                CFileRequest request;
                request.filter = kFileFilter;
                request.title = Message(2894);
                if (!GetUiServices().GetOpenFileName(request, filePath))
                {
                    CString text;
                    // Message 2637 formatted with the hive name and the key path.
                    text.Format(Message(2637).GetString(), "HKEY_LOCAL_MACHINE", kDatabaseKey);
                    AfxMessageBox(text, MB_OK);
                    throw CTkDatabaseExc(CTkDatabaseExc::RegKeyNotFound);
                }
                StorePath(filePath, false);
            }
        }
        else if (key.QueryStringValue(kPathValue, filePath, 1000) != ERROR_SUCCESS)
        {
            key.Close();
            if (haveDefault)
                filePath = fallback;
            else
            {
                CFileRequest request;
                request.filter = kFileFilter;
                request.title = Message(2894);
                if (!GetUiServices().GetOpenFileName(request, filePath))
                {
                    CString text;
                    text.Format(Message(2638).GetString(), kPathValue);
                    AfxMessageBox(text, MB_OK);
                    throw CTkDatabaseExc(CTkDatabaseExc::DatabaseNotFound);
                }
                // Here a failed store is reported with message 2893.
                StorePath(filePath, true);
            }
        }
        else
            key.Close();
    }

    // Existence.
    std::error_code ec;
    // Also catches a path from the caller or the profile that no longer names an existing file;
    // the user is asked once, and a cancel ends the open.
    if (!std::filesystem::is_regular_file(filePath.GetString(), ec))
    {
        CFileRequest request;
        request.filter = kFileFilter;
        if (!GetUiServices().GetOpenFileName(request, filePath))
            throw CTkDatabaseExc(CTkDatabaseExc::DatabaseNotFound);
        StorePath(filePath, false);
    }

    // Cursors are released before the new connection replaces the old one, because they hold
    // references to it.
    try
    {
        // Connection; the previous one and its cursors are let go first.
        m_pRsInfo.reset();
        m_pRsMaterial.reset();
        m_pRsMaterialValues.reset();
        m_pRsProfile.reset();
        m_pRsProfileValues.reset();
        m_pRsNormen.reset();
        m_pRsBedeutungsbeiwerte.reset();
        m_pRsBodenBesch.reset();
        m_pRsBundeslaender.reset();
        m_pRsSpektrenparameter.reset();
        m_pRsStaaten.reset();
        m_pConnection = std::make_unique<CDbConnection>();
        m_pConnection->Open(filePath.ToStdString());

        // Version table; a file without it is as good as too old.
        bool tooOld = false;
        m_pRsInfo = MakeRecordset("tblInfo");
        try
        {
            m_pRsInfo->Open();
        }
        catch (const CDbError& error)
        {
            // A missing table; a file that is no database at all is reported
            // as the storage error it is.
            if ((error.GetCode() & 0xFF) != SQLITE_ERROR)
                throw;
            tooOld = true;
        }
        const int version = tooOld ? 0 : GetDatabaseVersion();
        // A missing Version row reads as 500 and a NULL value as 0, so both land here with files
        // below 600.
        if (tooOld || version < 600)
        {
            AfxMessageBox(Message(32774), MB_OK | MB_ICONERROR);
            CString other;
            if (!TryOtherFile(other))
                throw CTkDatabaseExc(CTkDatabaseExc::DatabaseNotFound);
            // Returns after the nested call has finished the whole open of the other file, so
            // nothing after this runs for the refused one.
            OpenDatabase(other);
            return;
        }
        // The upgrade writes; a file that needs it and cannot be written is
        // refused rather than used half-corrected.
        if (version < kNewestVersion && m_pConnection->IsReadOnly())
        {
            CString text;
            text.Format(Message(kReadOnlyMessage).GetString(), filePath);
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            CString other;
            if (!TryOtherFile(other))
                throw CTkDatabaseExc(CTkDatabaseExc::DatabaseNotFound);
            OpenDatabase(other);
            return;
        }

        // OpenTables must precede UpgradeDatabase, which requires the material cursors to exist.
        OpenTables();
        UpgradeDatabase();
    }
    catch (const CDbError& error)
    {
        // A CDbError that escapes the steps above is shown with its meaning and description;
        // CTkDatabaseExc is not caught here and leaves the method.
        CString text = CString(error.GetErrorMessage()) + "\n" + CString(error.GetDescription());
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        CString other;
        if (!TryOtherFile(other))
            throw CTkDatabaseExc(CTkDatabaseExc::DatabaseNotFound);
        OpenDatabase(other);
    }
}

// Sets m_bQuiet and leaves it set, so later reports and upgrade boxes stay silent; it never
// prompts and answers false where OpenDatabase would ask for another file.
bool CTkDatabase::OpenDatabaseQuietly()
{
    m_bQuiet = true;
    const CString language = ReadProfileStringValue(ProfileHive::User, kSettingsKey, kLanguageValue);
    m_bEnglish = (language == "English" || language == "Chinese") ? 1 : 0;

    CString filePath;
    {
        CProfileKey key;
        // A missing key or an unreadable value both fall back to the default path, which may be
        // empty.
        if (key.Open(ProfileHive::Machine, kDatabaseKey) != ERROR_SUCCESS ||
            key.QueryStringValue(kPathValue, filePath, 1000) != ERROR_SUCCESS)
            filePath = GetDefaultDatabasePath();
    }
    std::error_code ec;
    if (filePath.IsEmpty() || !std::filesystem::is_regular_file(filePath.GetString(), ec))
        return false;
    try
    {
        CloseDatabase();
        m_pConnection = std::make_unique<CDbConnection>();
        m_pConnection->Open(filePath.ToStdString());
        m_pRsInfo = MakeRecordset("tblInfo");
        m_pRsInfo->Open();
        const int version = GetDatabaseVersion();
        // The same refusal rules as OpenDatabase: below 600, or in need of an upgrade on a
        // read-only file.
        if (version < 600 || (version < kNewestVersion && m_pConnection->IsReadOnly()))
        {
            CloseDatabase();
            return false;
        }
        OpenTables();
        UpgradeDatabase();
        return true;
    }
    catch (...)
    {
        // A file that is no database, a missing table: not usable.
        CloseDatabase();
        // The catch-all also takes the CTkDatabaseExc that GetDatabaseVersion and UpgradeDatabase
        // raise through ReportAndThrow.
        return false;
    }
}

// Creates the ten cursors other than tblInfo; all are opened before any index is set, so a missing
// table raises CDbError with the earlier cursors already open. Afterwards each stands on
// PrimaryKey.
void CTkDatabase::OpenTables()
{
    std::pair<std::unique_ptr<CRecordset>*, const char*> tables[] = {
        {&m_pRsMaterial, "tblMaterial"},
        {&m_pRsMaterialValues, "tblMaterialValues"},
        {&m_pRsProfile, "tblProfile"},
        {&m_pRsProfileValues, "tblProfileValues"},
        {&m_pRsNormen, "tblNormen"},
        {&m_pRsBedeutungsbeiwerte, "tblBedeutungsbeiwerte"},
        {&m_pRsBodenBesch, "tblBodenBesch"},
        {&m_pRsBundeslaender, "tblBundeslaender"},
        {&m_pRsSpektrenparameter, "tblSpektrenparameter"},
        {&m_pRsStaaten, "tblStaaten"},
    };
    for (auto& [rs, table] : tables)
    {
        *rs = MakeRecordset(table);
        (*rs)->Open();
    }
    for (auto& [rs, table] : tables)
        (*rs)->SetIndex("PrimaryKey");
}

// --- version ------------------------------------------------------------------

int CTkDatabase::ReadVersion()
{
    CRecordset& rs = Rs(m_pRsInfo);
    rs.SetIndex("PrimaryKey");
    rs.Seek({CDbValue("Version")});
    if (rs.IsEOF())
    {
        // A file without the row counts as the oldest version; nothing is
        // written on this path.
        rs.Requery();
        // 500 is below 600, so both open paths refuse such a file; Requery first takes the cursor
        // off end of file.
        return 500;
    }
    const CDbValue value = rs.GetField("INFO_Value");
    // A NULL INFO_Value reads as 0, which is also below 600.
    return value.IsNull() ? 0 : value.AsInt32();
}

// Updates the Version row in place; when it is missing, Requery takes the cursor off end of file
// and AddNew inserts the row, leaving the cursor on it.
void CTkDatabase::WriteVersion(int version)
{
    CRecordset& rs = Rs(m_pRsInfo);
    rs.SetIndex("PrimaryKey");
    rs.Seek({CDbValue("Version")});
    if (!rs.IsEOF())
        rs.SetField("INFO_Value", CDbValue(version));
    else
    {
        rs.Requery();
        rs.AddNew({{"INFO_Property", CDbValue("Version")}, {"INFO_Value", CDbValue(version)}});
    }
}

// ReportAndThrow always throws, so a storage error leaves as CTkDatabaseExc FatalError after its
// report.
int CTkDatabase::GetDatabaseVersion()
{
    try
    {
        return ReadVersion();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

void CTkDatabase::SetDatabaseVersion(int version)
{
    try
    {
        WriteVersion(version);
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// False when no connection exists or it is closed.
bool CTkDatabase::IsReadOnly() const { return m_pConnection && m_pConnection->IsOpen() && m_pConnection->IsReadOnly(); }

// Takes the text after "Data Source=" up to a ';' if there is one: "Data Source=C:\db\tk.db" gives
// "C:\db\tk.db"; a closed connection gives an empty string, as the tag is not found.
CString CTkDatabase::GetDatabasePath() const
{
    if (!m_pConnection)
        return CString();
    const std::string connection = m_pConnection->GetConnectionString();
    const std::string tag = "Data Source=";
    const size_t start = connection.find(tag);
    if (start == std::string::npos)
        return CString();
    const size_t from = start + tag.size();
    const size_t end = connection.find(';', from);
    return CString(connection.substr(from, end == std::string::npos ? std::string::npos : end - from));
}

// --- schema upgrade -------------------------------------------------------------

void CTkDatabase::UpgradeDatabase()
{
    // Requires OpenTables to have run, since the steps close and reopen the two material cursors.
    if (!m_pConnection || !m_pConnection->IsOpen() || !m_pRsMaterial || !m_pRsMaterialValues)
        throw CDbError(SQLITE_MISUSE, "the database has not been opened");
    // The version table anew; created when missing.
    try
    {
        // A fresh tblInfo cursor; if opening fails, the table is created with a unique index on
        // INFO_Property, so seeks on PrimaryKey work and each property appears once.
        m_pRsInfo = MakeRecordset("tblInfo");
        try
        {
            m_pRsInfo->Open();
        }
        catch (const CDbError&)
        {
            m_pConnection->Execute("CREATE TABLE tblInfo(INFO_Property varchar(50) NOT NULL, INFO_Value int NOT NULL)");
            m_pConnection->Execute("CREATE UNIQUE INDEX tblInfo_PrimaryKey ON tblInfo(INFO_Property)");
            m_pRsInfo->Open();
        }
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }

    // A file at 601 skips step 601 and runs 602, 603 and 604, each in its own transaction.
    int version = GetDatabaseVersion();
    for (const SUpgradeStep& step : UpgradeSteps())
    {
        if (version >= step.version)
            continue;
        // Each step is one transaction: it is written completely, with its
        // version number, or not at all. A failure stops the upgrade so that
        // no later step can pass over the one that failed.
        try
        {
            m_pConnection->BeginTransaction();
            // The material cursors are closed while their table is updated and reopened
            // afterwards, which reads the corrected rows and sets PrimaryKey again.
            m_pRsMaterialValues->Close();
            m_pRsMaterial->Close();
            // An UPDATE that matches no row changes nothing and raises no error, so a
            // material/property pair absent from the file is simply left out.
            for (const SCorrection& c : step.corrections)
                m_pConnection->Execute(
                    "UPDATE tblMaterialValues SET MAV_Value = ?1 WHERE MAV_Material = ?2 AND MAV_Property = ?3",
                    {CDbValue(c.value), CDbValue(c.material), CDbValue(c.property)});
            m_pRsMaterialValues->Open();
            m_pRsMaterialValues->SetIndex("PrimaryKey");
            m_pRsMaterial->Open();
            m_pRsMaterial->SetIndex("PrimaryKey");
            // The version row is written inside the same transaction, so a commit stores the
            // corrections and their version together.
            WriteVersion(step.version);
            m_pConnection->CommitTransaction();
            // The local version advances only after a successful commit.
            version = step.version;
        }
        catch (const CDbError& error)
        {
            // After the rollback, any material cursor left closed is reopened, ignoring a second
            // failure, and the tblInfo cursor is re-read so it does not stand on a rolled-back
            // row.
            m_pConnection->RollbackTransaction();
            for (auto* rs : {&m_pRsMaterialValues, &m_pRsMaterial})
                if (!(*rs)->IsOpen())
                {
                    try
                    {
                        (*rs)->Open();
                        (*rs)->SetIndex("PrimaryKey");
                    }
                    catch (const CDbError&)
                    {
                    }
                }
            if (m_pRsInfo->IsOpen())
                m_pRsInfo->Requery();
            if (!m_bQuiet)
            {
                AfxMessageBox(CString(error.GetErrorMessage()) + "\n" + CString(error.GetDescription()), MB_OK);
                AfxMessageBox(Message(2897), MB_OK);
            }
            // Returns without throwing: the open goes on with the file at its last committed
            // version, after the two boxes unless quiet.
            return;
        }
    }
}

// --- cursor family ----------------------------------------------------------------

bool CTkDatabase::IsEOF(const std::unique_ptr<CRecordset>& rs) { return Rs(rs).IsEOF(); }

// End and begin of file together mean an empty table, reported as CTkDatabaseExc Empty, which is
// no CDbError and passes the handler untouched.
void CTkDatabase::MoveFirst(const std::unique_ptr<CRecordset>& rs)
{
    CRecordset& r = Rs(rs);
    try
    {
        if (r.IsEOF() && r.IsBOF())
            throw CTkDatabaseExc(CTkDatabaseExc::Empty);
        r.MoveFirst();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// At end of file EndOfFile is thrown before the cursor would raise its own CDbError, so a walk
// that runs past the end gets a plain CTkDatabaseExc.
void CTkDatabase::MoveNext(const std::unique_ptr<CRecordset>& rs)
{
    CRecordset& r = Rs(rs);
    try
    {
        if (r.IsEOF())
            throw CTkDatabaseExc(CTkDatabaseExc::EndOfFile);
        r.MoveNext();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// Each table's Is...EOF, MoveFirst... and MoveNext... trio forwards to the shared helpers with
// that table's cursor.
BOOL CTkDatabase::IsMaterialEOF() { return IsEOF(m_pRsMaterial); }
void CTkDatabase::MoveFirstMaterial() { MoveFirst(m_pRsMaterial); }
void CTkDatabase::MoveNextMaterial() { MoveNext(m_pRsMaterial); }
BOOL CTkDatabase::IsMaterialValueEOF() { return IsEOF(m_pRsMaterialValues); }
void CTkDatabase::MoveFirstMaterialValue() { MoveFirst(m_pRsMaterialValues); }
void CTkDatabase::MoveNextMaterialValue() { MoveNext(m_pRsMaterialValues); }
BOOL CTkDatabase::IsProfileEOF() { return IsEOF(m_pRsProfile); }
void CTkDatabase::MoveFirstProfile() { MoveFirst(m_pRsProfile); }
void CTkDatabase::MoveNextProfile() { MoveNext(m_pRsProfile); }
BOOL CTkDatabase::IsProfileValueEOF() { return IsEOF(m_pRsProfileValues); }
void CTkDatabase::MoveFirstProfileValue() { MoveFirst(m_pRsProfileValues); }
void CTkDatabase::MoveNextProfileValue() { MoveNext(m_pRsProfileValues); }
BOOL CTkDatabase::IsCountryEOF() { return IsEOF(m_pRsStaaten); }
void CTkDatabase::MoveFirstCountry() { MoveFirst(m_pRsStaaten); }
void CTkDatabase::MoveNextCountry() { MoveNext(m_pRsStaaten); }
BOOL CTkDatabase::IsRegionEOF() { return IsEOF(m_pRsBundeslaender); }
void CTkDatabase::MoveFirstRegion() { MoveFirst(m_pRsBundeslaender); }
void CTkDatabase::MoveNextRegion() { MoveNext(m_pRsBundeslaender); }
BOOL CTkDatabase::IsPlaceEOF() { return IsEOF(m_pRsBodenBesch); }
void CTkDatabase::MoveFirstPlace() { MoveFirst(m_pRsBodenBesch); }
void CTkDatabase::MoveNextPlace() { MoveNext(m_pRsBodenBesch); }
BOOL CTkDatabase::IsImportanceFactorEOF() { return IsEOF(m_pRsBedeutungsbeiwerte); }
void CTkDatabase::MoveFirstImportanceFactor() { MoveFirst(m_pRsBedeutungsbeiwerte); }
void CTkDatabase::MoveNextImportanceFactor() { MoveNext(m_pRsBedeutungsbeiwerte); }
BOOL CTkDatabase::IsSpectrumParameterEOF() { return IsEOF(m_pRsSpektrenparameter); }
void CTkDatabase::MoveFirstSpectrumParameter() { MoveFirst(m_pRsSpektrenparameter); }
void CTkDatabase::MoveNextSpectrumParameter() { MoveNext(m_pRsSpektrenparameter); }

// --- materials ------------------------------------------------------------------

int CTkDatabase::GetMaterialStandard(int materialId, CString& normClass, CString& normName, CString& materialName)
{
    // An unknown material id throws NotFound; a norm id without a tblNormen row returns 0 and
    // leaves the three outputs unchanged.
    CRecordset& material = Rs(m_pRsMaterial);
    CRecordset& normen = Rs(m_pRsNormen);
    SeekById(material, materialId, CTkDatabaseExc::NotFound);
    const int norm = material.GetField("MA_Norm").AsInt32();
    normen.SetIndex("PrimaryKey");
    normen.Seek({CDbValue(norm)});
    if (normen.IsEOF())
    {
        normen.Requery();
        return 0;
    }
    // The NO_ID of the row found, equal to the norm id the material names.
    const int id = normen.GetField("NO_ID").AsInt32();
    normClass = ReadText(normen, "NO_Gruppe");
    normName = ReadText(normen, "NO_Bezeichnung");
    materialName = ReadText(normen, "NO_Material");
    return id;
}

// With id 0 the quality of the current material row is read.
CString CTkDatabase::GetMaterialQuality(int materialId)
{
    CRecordset& material = Rs(m_pRsMaterial);
    SeekByIdOrStay(material, materialId);
    return ReadText(material, "MA_Quality");
}

int CTkDatabase::GetMaterialNorm(int materialId)
{
    CRecordset& material = Rs(m_pRsMaterial);
    SeekByIdOrStay(material, materialId);
    return material.GetField("MA_Norm").AsInt32();
}

// The id of the material row the cursor stands on, such as during a
// MoveFirstMaterial/MoveNextMaterial walk.
int CTkDatabase::GetMaterialId() { return Rs(m_pRsMaterial).GetField("MA_ID").AsInt32(); }

// Looks up the (material, property) row; a missing row re-queries the cursor and throws NotFound,
// while a NULL MAV_Value throws NotFound with the cursor still on that row.
double CTkDatabase::GetMaterialValue(int materialId, const char* property)
{
    CRecordset& values = Rs(m_pRsMaterialValues);
    try
    {
        if (!SeekPair(values, "PrimaryKey", CDbValue(materialId), CDbValue(property)))
        {
            values.Requery();
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        }
        const CDbValue value = values.GetField("MAV_Value");
        if (value.IsNull())
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        return value.AsDouble();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// The material must exist (InvalidId otherwise). An existing value row is updated; otherwise
// Requery takes the cursor off end of file and AddNew inserts the row.
void CTkDatabase::SetMaterialValue(int materialId, const char* property, double value)
{
    CRecordset& material = Rs(m_pRsMaterial);
    CRecordset& values = Rs(m_pRsMaterialValues);
    try
    {
        SeekById(material, materialId, CTkDatabaseExc::InvalidId);
        if (!SeekPair(values, "PrimaryKey", CDbValue(materialId), CDbValue(property)))
        {
            values.Requery();
            values.AddNew({{"MAV_Material", CDbValue(materialId)},
                           {"MAV_Property", CDbValue(property)},
                           {"MAV_Value", CDbValue(value)}});
        }
        else
        {
            values.SetField("MAV_Value", CDbValue(value));
            values.Requery();
        }
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

int CTkDatabase::GetMaterialValueMaterialId() { return Rs(m_pRsMaterialValues).GetField("MAV_Material").AsInt32(); }

// A nonzero id seeks with the leading key column only, landing on that material's first property
// in PrimaryKey order; with id 0 the current row is read; at end of file the cursor is re-queried
// and NotFound thrown.
CString CTkDatabase::GetMaterialValueProperty(int materialId)
{
    CRecordset& values = Rs(m_pRsMaterialValues);
    if (materialId != 0)
    {
        values.SetIndex("PrimaryKey");
        values.Seek({CDbValue(materialId)});
    }
    if (values.IsEOF())
    {
        values.Requery();
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    }
    const CDbValue property = values.GetField("MAV_Property");
    if (property.IsNull())
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    return CString(property.AsString());
}

double CTkDatabase::GetCurrentMaterialValue() { return Rs(m_pRsMaterialValues).GetField("MAV_Value").AsDouble(); }

// The language comes from the english parameter, not from m_bEnglish; all four outputs are written
// only after both rows are found, so a NotFound leaves them unchanged.
void CTkDatabase::GetMaterialTexts(int materialId, bool english, CString& normClass, CString& normName,
                                   CString& materialName, CString& quality)
{
    CRecordset& material = Rs(m_pRsMaterial);
    CRecordset& normen = Rs(m_pRsNormen);
    SeekByIdOrStay(material, materialId);
    auto text = [english](CRecordset& rs, const char* column) {
        CString t(rs.GetField(column).AsString());
        if (english)
        {
            const CDbValue translated = rs.GetField(std::string(column) + "_ENG");
            if (!translated.IsNull())
                t = CString(translated.AsString());
        }
        return t;
    };
    const CString rowQuality = text(material, "MA_Quality");
    // Passed on to the seek as read, so the key keeps the stored type of MA_Norm.
    const CDbValue norm = material.GetField("MA_Norm");
    if (norm.IsNull())
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    normen.SetIndex("PrimaryKey");
    normen.Seek({norm});
    if (normen.IsEOF())
    {
        normen.Requery();
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    }
    normClass = text(normen, "NO_Gruppe");
    normName = text(normen, "NO_Bezeichnung");
    materialName = text(normen, "NO_Material");
    quality = rowQuality;
}

// Walks every material in PrimaryKey order and returns the first whose quality and norm texts all
// match; the material cursor stays on that row. With no match both cursors are re-queried and
// NotFound thrown.
int CTkDatabase::FindMaterial(const char* normClass, const char* normName, const char* materialName, const char* quality)
{
    CRecordset& material = Rs(m_pRsMaterial);
    CRecordset& normen = Rs(m_pRsNormen);
    // A text matches when it equals the German column or the English one.
    auto matches = [](CRecordset& rs, const char* column, const char* wanted) {
        const CDbValue german = rs.GetField(column);
        const CDbValue english = rs.GetField(std::string(column) + "_ENG");
        return (!german.IsNull() && german.AsString() == wanted) || (!english.IsNull() && english.AsString() == wanted);
    };
    material.SetIndex("PrimaryKey");
    normen.SetIndex("PrimaryKey");
    for (material.MoveFirst(); !material.IsEOF(); material.MoveNext())
    {
        if (!matches(material, "MA_Quality", quality))
            continue;
        const CDbValue norm = material.GetField("MA_Norm");
        if (norm.IsNull())
            continue;
        // The normen index was set to PrimaryKey before the loop, so each seek takes a one-part
        // key.
        normen.Seek({norm});
        // A material whose norm has no row is skipped; the normen cursor stays at end of file
        // until the next seek.
        if (normen.IsEOF())
            continue;
        if (matches(normen, "NO_Gruppe", normClass) && matches(normen, "NO_Bezeichnung", normName) &&
            matches(normen, "NO_Material", materialName))
            return material.GetField("MA_ID").AsInt32();
    }
    material.Requery();
    normen.Requery();
    throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
}

// --- cross-sections ---------------------------------------------------------------

int CTkDatabase::FindProfile(const char* profileClass, const char* profileName)
{
    CRecordset& profile = Rs(m_pRsProfile);
    try
    {
        // The language in use first, then the other one.
        const char* first = m_bEnglish ? "idxName_ENG" : "idxName";
        const char* second = m_bEnglish ? "idxName" : "idxName_ENG";
        if (!SeekPair(profile, first, CDbValue(profileClass), CDbValue(profileName)) &&
            !SeekPair(profile, second, CDbValue(profileClass), CDbValue(profileName)))
        {
            profile.Requery();
            profile.SetIndex("PrimaryKey");
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        }
        const int id = profile.GetField("PF_ID").AsInt32();
        profile.SetIndex("PrimaryKey");
        return id;
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

CString CTkDatabase::GetProfileClass(int profileId)
{
    CRecordset& profile = Rs(m_pRsProfile);
    SeekByIdOrStay(profile, profileId);
    return ReadText(profile, "PF_Klasse");
}

CString CTkDatabase::GetProfileName(int profileId)
{
    CRecordset& profile = Rs(m_pRsProfile);
    SeekByIdOrStay(profile, profileId);
    return ReadText(profile, "PF_Name");
}

// The position of PF_Art in kKindCodes is the kind; a code outside the list, such as "UNDEV",
// gives 9.
int CTkDatabase::GetProfileType(int profileId)
{
    CRecordset& profile = Rs(m_pRsProfile);
    SeekByIdOrStay(profile, profileId);
    const std::string code = profile.GetField("PF_Art").AsString();
    for (int kind = 0; kind < 9; ++kind)
        if (code == kKindCodes[kind])
            return kind;
    return 9;
}

// The same lookup as GetMaterialValue over (profile, property): a missing row re-queries and
// throws NotFound, a NULL value throws NotFound.
double CTkDatabase::GetProfileValue(int profileId, const char* property)
{
    CRecordset& values = Rs(m_pRsProfileValues);
    try
    {
        if (!SeekPair(values, "PrimaryKey", CDbValue(profileId), CDbValue(property)))
        {
            values.Requery();
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        }
        const CDbValue value = values.GetField("PFV_Value");
        if (value.IsNull())
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        return value.AsDouble();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// Kinds 0 to 8 map to their codes; any other kind is stored as "UNDEV", which GetProfileType reads
// back as 9.
int CTkDatabase::AddProfile(int kind, const char* profileClass, const char* profileName, int userDefined)
{
    const char* code = (kind >= 0 && kind <= 8) ? kKindCodes[kind] : "UNDEV";
    return InsertProfile(code, profileClass, profileName, userDefined);
}

// A class and name pair found in either language throws AlreadyExists before anything is written.
int CTkDatabase::InsertProfile(const char* kindCode, const char* profileClass, const char* profileName, int userDefined)
{
    CRecordset& profile = Rs(m_pRsProfile);
    // A class and name pair identifies a profile in either language.
    if (SeekPair(profile, m_bEnglish ? "idxName_ENG" : "idxName", CDbValue(profileClass), CDbValue(profileName)) ||
        SeekPair(profile, m_bEnglish ? "idxName" : "idxName_ENG", CDbValue(profileClass), CDbValue(profileName)))
    {
        profile.Requery();
        profile.SetIndex("PrimaryKey");
        throw CTkDatabaseExc(CTkDatabaseExc::AlreadyExists);
    }
    profile.SetIndex("PrimaryKey");
    int id = 0;
    // Custom profiles take negative ids below the smallest: smallest PF_ID -3 gives -4, a smallest
    // of 5 gives -1. Others take the largest plus one: last 120 gives 121, an empty table gives 1.
    // Both rely on PrimaryKey ordering by PF_ID.
    if (userDefined != 0)
    {
        profile.MoveFirst();
        const int smallest = profile.IsEOF() ? 0 : profile.GetField("PF_ID").AsInt32();
        id = smallest < 0 ? smallest - 1 : -1;
    }
    else
    {
        profile.MoveLast();
        id = profile.IsEOF() ? 1 : profile.GetField("PF_ID").AsInt32() + 1;
    }
    try
    {
        // The _ENG columns receive the names only in English mode and stay NULL otherwise;
        // PF_Custom is 1 only for userDefined == 1, while any other nonzero value still gets a
        // negative id.
        profile.AddNew({{"PF_ID", CDbValue(id)},
                        {"PF_Art", CDbValue(kindCode)},
                        {"PF_Klasse", CDbValue(profileClass)},
                        {"PF_Klasse_ENG", m_bEnglish ? CDbValue(profileClass) : CDbValue()},
                        {"PF_Name", CDbValue(profileName)},
                        {"PF_Name_ENG", m_bEnglish ? CDbValue(profileName) : CDbValue()},
                        {"PF_Custom", CDbValue(userDefined == 1 ? 1 : 0)}});
        profile.MoveNext();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
    return id;
}

// The profile must exist (InvalidId otherwise); then the value row is updated or inserted as in
// SetMaterialValue.
void CTkDatabase::SetProfileValue(int profileId, const char* property, double value)
{
    CRecordset& profile = Rs(m_pRsProfile);
    CRecordset& values = Rs(m_pRsProfileValues);
    try
    {
        SeekById(profile, profileId, CTkDatabaseExc::InvalidId);
        if (SeekPair(values, "PrimaryKey", CDbValue(profileId), CDbValue(property)))
        {
            values.SetField("PFV_Value", CDbValue(value));
            values.Requery();
        }
        else
        {
            values.Requery();
            values.AddNew({{"PFV_Profil", CDbValue(profileId)},
                           {"PFV_Property", CDbValue(property)},
                           {"PFV_Value", CDbValue(value)}});
        }
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// One transaction creates the profile (id 0) or checks the given one, then replaces all its
// values. A CDbError is rolled back and reported; the CTkDatabaseExc that ReportAndThrow raises
// reaches the outer catch-all, which rolls back again and rethrows.
int CTkDatabase::WriteProfile(int kind, const char* profileClass, const char* profileName, int profileId,
                              const std::vector<std::pair<std::string, double>>& values)
{
    CRecordset& profile = Rs(m_pRsProfile);
    CRecordset& profileValues = Rs(m_pRsProfileValues);
    // Leaves the cursors on rows that exist after a rollback.
    auto requery = [&] {
        try
        {
            profile.Requery();
            profile.SetIndex("PrimaryKey");
            profileValues.Requery();
        }
        catch (const CDbError&)
        {
        }
    };
    try
    {
        m_pConnection->BeginTransaction();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
    try
    {
        int id = profileId;
        // Id 0 creates a custom profile through AddProfile, which may throw AlreadyExists; the
        // outer handler then rolls back.
        if (id == 0)
            id = AddProfile(kind, profileClass, profileName, 1);
        else
            SeekById(profile, id, CTkDatabaseExc::NotFound);
        try
        {
            // The old values are deleted first, so an empty list leaves the profile without
            // values.
            m_pConnection->Execute("DELETE FROM tblProfileValues WHERE PFV_Profil = ?1", {CDbValue(id)});
            for (const auto& [key, value] : values)
                m_pConnection->Execute(
                    "INSERT INTO tblProfileValues (PFV_Profil, PFV_Property, PFV_Value) VALUES (?1, ?2, ?3)",
                    {CDbValue(id), CDbValue(key.c_str()), CDbValue(value)});
            m_pConnection->CommitTransaction();
        }
        catch (const CDbError& error)
        {
            m_pConnection->RollbackTransaction();
            requery();
            ReportAndThrow(error);
        }
        requery();
        return id;
    }
    catch (...)
    {
        m_pConnection->RollbackTransaction();
        requery();
        throw;
    }
}

// The profile row and its value rows are deleted in one transaction; an unknown id re-queries the
// cursor and throws NotFound.
void CTkDatabase::DeleteProfile(int profileId)
{
    CRecordset& profile = Rs(m_pRsProfile);
    CRecordset& values = Rs(m_pRsProfileValues);
    profile.SetIndex("PrimaryKey");
    profile.Seek({CDbValue(profileId)});
    if (profile.IsEOF())
    {
        profile.Requery();
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    }
    // The values go with the profile, so that a later profile that receives
    // the same identifier does not inherit them.
    try
    {
        m_pConnection->BeginTransaction();
        profile.Delete();
        m_pConnection->Execute("DELETE FROM tblProfileValues WHERE PFV_Profil = ?1", {CDbValue(profileId)});
        m_pConnection->CommitTransaction();
        // Only the values cursor is re-read; per the header the profile cursor stays on the
        // deleted place until it moves.
        values.Requery();
    }
    catch (const CDbError& error)
    {
        m_pConnection->RollbackTransaction();
        ReportAndThrow(error);
    }
}

int CTkDatabase::GetProfileValueProfileId() { return Rs(m_pRsProfileValues).GetField("PFV_Profil").AsInt32(); }

// A nonzero id seeks that profile's first value row by the leading key column; with id 0 the
// current row is read, and at end of file GetField raises CDbError.
CString CTkDatabase::GetProfileValueProperty(int profileId)
{
    CRecordset& values = Rs(m_pRsProfileValues);
    if (profileId != 0)
    {
        values.SetIndex("PrimaryKey");
        values.Seek({CDbValue(profileId)});
        if (values.IsEOF())
        {
            values.Requery();
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        }
    }
    return CString(values.GetField("PFV_Property").AsString());
}

double CTkDatabase::GetCurrentProfileValue() { return Rs(m_pRsProfileValues).GetField("PFV_Value").AsDouble(); }

// --- earthquake data --------------------------------------------------------------

int CTkDatabase::GetCountryId() { return Rs(m_pRsStaaten).GetField("Staaten_ID").AsInt32(); }

// With id 0 the current row's Staat is read.
CString CTkDatabase::GetCountryName(int countryId)
{
    CRecordset& rs = Rs(m_pRsStaaten);
    SeekByIdOrStay(rs, countryId);
    return CString(rs.GetField("Staat").AsString());
}

// Compares every row with the walk helpers and keeps going after a match, so the last matching row
// gives the id; GetCountryName seeks the row by its own id, which stands on the same row when ids
// are unique.
int CTkDatabase::FindCountry(const CString& country)
{
    bool found = false;
    int result = 0;
    for (MoveFirstCountry(); !IsCountryEOF(); MoveNextCountry())
        if (GetCountryName(GetCountryId()) == country)
        {
            result = GetCountryId();
            found = true;
        }
    // An unknown name must not stand for some other country.
    if (!found)
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    return result;
}

int CTkDatabase::GetRegionId() { return Rs(m_pRsBundeslaender).GetField("Bld_ID").AsInt32(); }

int CTkDatabase::GetRegionCountry(int regionId)
{
    CRecordset& rs = Rs(m_pRsBundeslaender);
    SeekByIdOrStay(rs, regionId);
    return rs.GetField("Staaten_ID").AsInt32();
}

CString CTkDatabase::GetRegionName(int regionId)
{
    CRecordset& rs = Rs(m_pRsBundeslaender);
    SeekByIdOrStay(rs, regionId);
    return CString(rs.GetField("Bundesland").AsString());
}

// For each region whose name matches, FindCountry walks the whole country table again; an unknown
// country throws NotFound from inside this loop.
int CTkDatabase::FindRegion(const CString& region, const CString& country)
{
    bool found = false;
    int result = 0;
    for (MoveFirstRegion(); !IsRegionEOF(); MoveNextRegion())
    {
        const int id = GetRegionId();
        if (GetRegionName(id) == region && GetRegionCountry(id) == FindCountry(country))
        {
            result = id;
            found = true;
        }
    }
    if (!found)
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    return result;
}

int CTkDatabase::GetPlaceId() { return Rs(m_pRsBodenBesch).GetField("Orts_ID").AsInt32(); }

int CTkDatabase::GetPlaceRegion(int placeId)
{
    CRecordset& rs = Rs(m_pRsBodenBesch);
    SeekByIdOrStay(rs, placeId);
    return rs.GetField("BL_ID").AsInt32();
}

CString CTkDatabase::GetPlaceName(int placeId)
{
    CRecordset& rs = Rs(m_pRsBodenBesch);
    SeekByIdOrStay(rs, placeId);
    return CString(rs.GetField("Ort").AsString());
}

double CTkDatabase::GetPlaceZone() { return Rs(m_pRsBodenBesch).GetField("Zone").AsDouble(); }

double CTkDatabase::GetPlaceAgR() { return Rs(m_pRsBodenBesch).GetField("agR").AsDouble(); }

// Row 0 holds Zone and row 1 agR of the last matching place; each name match calls FindRegion,
// which walks the regions and, through FindCountry, the countries.
CMatrix<double> CTkDatabase::GetZoneAndAgR(const CString& place, const CString& region, const CString& country)
{
    CMatrix<double> result(2, 1);
    result(0, 0) = result(1, 0) = 0.0;
    bool found = false;
    for (MoveFirstPlace(); !IsPlaceEOF(); MoveNextPlace())
    {
        const int id = GetPlaceId();
        if (GetPlaceName(id) == place && GetPlaceRegion(id) == FindRegion(region, country))
        {
            result(0, 0) = GetPlaceZone();
            result(1, 0) = GetPlaceAgR();
            found = true;
        }
    }
    // Without the place there is no ground acceleration; zero would pass
    // for a site without earthquakes.
    if (!found)
        throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
    return result;
}

// Seeks through PWahl over (Bebe_Zone, Bebe_Klasse); a missing row re-queries and throws NotFound,
// and a NULL Gamma throws NotFound.
double CTkDatabase::GetImportanceFactor(int zone, const char* category)
{
    CRecordset& rs = Rs(m_pRsBedeutungsbeiwerte);
    try
    {
        if (!SeekPair(rs, "PWahl", CDbValue(zone), CDbValue(category)))
        {
            rs.Requery();
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        }
        const CDbValue gamma = rs.GetField("Gamma");
        if (gamma.IsNull())
            throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
        return gamma.AsDouble();
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// An 8x1 matrix: rows 0 to 3 hold S, TB, TC and TD for (spectrumType, groundType), rows 4 to 7 the
// same for ground "V"; part 1 starts at row 4. A miss in either part discards the matrix and
// throws NotFound.
CMatrix<double> CTkDatabase::GetSpectrumParameters(const char* spectrumType, const char* groundType)
{
    CRecordset& rs = Rs(m_pRsSpektrenparameter);
    try
    {
        CMatrix<double> result(8, 1);
        const char* grounds[2] = {groundType, "V"};
        for (int part = 0; part < 2; ++part)
        {
            if (!SeekPair(rs, "PWahl", CDbValue(spectrumType), CDbValue(grounds[part])))
            {
                rs.Requery();
                throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
            }
            const CDbValue s = rs.GetField("S");
            if (s.IsNull())
                throw CTkDatabaseExc(CTkDatabaseExc::NotFound);
            const UINT row = static_cast<UINT>(4 * part);
            result(row, 0) = s.AsDouble();
            result(row + 1, 0) = rs.GetField("TB").AsDouble();
            result(row + 2, 0) = rs.GetField("TC").AsDouble();
            result(row + 3, 0) = rs.GetField("TD").AsDouble();
        }
        return result;
    }
    catch (const CDbError& error)
    {
        ReportAndThrow(error);
    }
}

// The id of the row the importance-factor cursor stands on, such as during a walk or after
// GetImportanceFactor.
int CTkDatabase::GetImportanceFactorId() { return Rs(m_pRsBedeutungsbeiwerte).GetField("Bebe_ID").AsInt32(); }

int CTkDatabase::GetSpectrumParameterId() { return Rs(m_pRsSpektrenparameter).GetField("Sppa_ID").AsInt32(); }

#pragma once
// CTkDatabase: the program's only access to the material and cross-section
// database, an SQLite file. An object is short-lived and private to its user:
// it opens its own connection, all eleven tables and the version check, and
// closes them when it goes away. Look-ups are keyed cursor operations
// (database/Recordset.h): each table has its cursor, whose position and index
// last from call to call, so that a walk (move-first, end test, move-next)
// can read the current row with the look-ups that take id 0.
//
// Failures are thrown as CTkDatabaseExc with a code (5: no such row or
// value). Operations that handle storage errors (CDbError) report them in
// message boxes first and then throw code 2; the others let CDbError pass.
//
// Texts exist in German columns and English columns ("_ENG"); the English
// text is read when the user-interface language is "English" or "Chinese" and
// the English value is not NULL. Names given to FindProfile, InsertProfile
// and FindMaterial are matched against both languages, so that a name stored
// in one language is found while the program runs in the other.
//
// Opening never writes to the file unless the file needs the schema upgrade;
// a file that needs it but cannot be written is refused with a message.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/Recordset.h"
#include "database/TkDatabaseExc.h"
#include "numerics/Matrix.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CTkDatabase
{
public:
    CTkDatabase();
    virtual ~CTkDatabase();
    CTkDatabase(const CTkDatabase&) = delete;
    CTkDatabase& operator=(const CTkDatabase&) = delete;

    // --- connection, version, errors -------------------------------------------
    // Finds, connects, checks and upgrades the file. Without a path it comes
    // from the machine-wide profile value "Path" (else the shipped catalogue,
    // else the user is asked). Throws CTkDatabaseExc 0 or 1 after its
    // messages when no usable file is opened, 2 when the version cannot be read.
    void OpenDatabase(const char* path = nullptr);
    // Opens the configured file (else the shipped catalogue) without a word
    // to the user: no message box and no request for another file, also not
    // for the storage errors of later look-ups, which still throw. False when
    // no usable file is there (missing, no database, too old, or in need of
    // an upgrade that cannot be written). For work that goes on without the
    // database, such as reading a document.
    bool OpenDatabaseQuietly();
    // Closes what is open; never throws. Called by the destructor.
    void CloseDatabase();
    // The version word of row "Version" of tblInfo; 500 when the row is
    // missing (nothing is written). Reports storage errors, code 2.
    int GetDatabaseVersion();
    // Stores the version word (adds the row when missing). Reports storage errors, code 2.
    void SetDatabaseVersion(int version);
    // File name of the open connection, empty when not open.
    CString GetDatabasePath() const;
    // True when the open file can only be read (no write permission on the
    // file or its folder); false when nothing is open.
    bool IsReadOnly() const;
    // The two reports of a storage error: one box with code, meaning, source
    // and description, and one box per entry of the connection's error list.
    void ShowComError(const CDbError& error);
    void ShowProviderErrors(const CDbConnection& connection);
    // The schema upgrade of an opened file to version 604 (called by OpenDatabase).
    void UpgradeDatabase();

    // Where the program finds its catalogue when no path is configured.
    static CString GetDefaultDatabasePath();
    // Tests point the default elsewhere (empty: no default).
    static void SetDefaultDatabasePath(const char* path);
    // Key and value of the configured path in the machine-wide profile.
    static constexpr const char* kDatabaseKey = "Software\\Kelvaro\\Trabecon\\6.0\\Database";
    static constexpr const char* kPathValue = "Path";
    // The user's language setting ("Deutsch", "English", "Chinese").
    static constexpr const char* kSettingsKey = "Software\\Kelvaro\\Trabecon\\Settings";
    static constexpr const char* kLanguageValue = "Language";
    // The newest schema.
    static constexpr int kNewestVersion = 604;

    // --- materials and standards -----------------------------------------------
    int GetMaterialStandard(int materialId, CString& normClass, CString& normName, CString& materialName);
    CString GetMaterialQuality(int materialId);
    int GetMaterialNorm(int materialId);
    int GetMaterialId();
    double GetMaterialValue(int materialId, const char* property);
    void SetMaterialValue(int materialId, const char* property, double value);
    int GetMaterialValueMaterialId();
    CString GetMaterialValueProperty(int materialId);
    double GetCurrentMaterialValue();
    BOOL IsMaterialEOF();
    void MoveFirstMaterial();
    void MoveNextMaterial();
    BOOL IsMaterialValueEOF();
    void MoveFirstMaterialValue();
    void MoveNextMaterialValue();
    // The first material whose standard class, designation, material name and
    // quality equal the texts, each in German or English; code 5 when none.
    int FindMaterial(const char* normClass, const char* normName, const char* materialName, const char* quality);
    // The texts of a material in one language, whatever the program's
    // language: its standard's class, designation and material name and its
    // quality, from the German columns, or with `english` from the English
    // ones where they are filled. Id 0 reads the current row without moving.
    // Code 5 when the material or its standard is missing.
    void GetMaterialTexts(int materialId, bool english, CString& normClass, CString& normName,
                          CString& materialName, CString& quality);

    // --- cross-sections --------------------------------------------------------
    int FindProfile(const char* profileClass, const char* profileName);
    CString GetProfileClass(int profileId);
    CString GetProfileName(int profileId);
    int GetProfileType(int profileId);
    double GetProfileValue(int profileId, const char* property);
    int AddProfile(int kind, const char* profileClass, const char* profileName, int userDefined);
    int InsertProfile(const char* kindCode, const char* profileClass, const char* profileName, int userDefined);
    void SetProfileValue(int profileId, const char* property, double value);
    // Stores a profile and its complete set of values in one transaction:
    // with profileId 0 a new user-defined profile row of that kind, class and
    // name is added; otherwise the existing profile's values are replaced by
    // `values` (keys without a value in the list are removed). On any failure
    // nothing stays written and the exception passes on (storage errors are
    // reported first, code 2). Returns the profile's id.
    int WriteProfile(int kind, const char* profileClass, const char* profileName, int profileId,
                     const std::vector<std::pair<std::string, double>>& values);
    // Deletes the profile row and its value rows together.
    void DeleteProfile(int profileId);
    BOOL IsProfileEOF();
    void MoveFirstProfile();
    void MoveNextProfile();
    int GetProfileValueProfileId();
    CString GetProfileValueProperty(int profileId);
    double GetCurrentProfileValue();
    BOOL IsProfileValueEOF();
    void MoveFirstProfileValue();
    void MoveNextProfileValue();

    // --- earthquake data -------------------------------------------------------
    BOOL IsCountryEOF();
    void MoveFirstCountry();
    void MoveNextCountry();
    int GetCountryId();
    CString GetCountryName(int countryId);
    // Identifier of the country of that name (the last of equal names); code 5 when none.
    int FindCountry(const CString& country);
    BOOL IsRegionEOF();
    void MoveFirstRegion();
    void MoveNextRegion();
    int GetRegionId();
    int GetRegionCountry(int regionId);
    CString GetRegionName(int regionId);
    // Identifier of the region of that name in that country; code 5 when none.
    int FindRegion(const CString& region, const CString& country);
    BOOL IsPlaceEOF();
    void MoveFirstPlace();
    void MoveNextPlace();
    int GetPlaceId();
    int GetPlaceRegion(int placeId);
    CString GetPlaceName(int placeId);
    double GetPlaceZone();
    double GetPlaceAgR();
    // 2 x 1: zone and agR (m/s2) of the place; code 5 when no such place exists.
    CMatrix<double> GetZoneAndAgR(const CString& place, const CString& region, const CString& country);
    double GetImportanceFactor(int zone, const char* category);
    // 8 x 1: S, TB, TC, TD of (type, ground) and of (type, "V").
    CMatrix<double> GetSpectrumParameters(const char* spectrumType, const char* groundType);
    BOOL IsImportanceFactorEOF();
    void MoveFirstImportanceFactor();
    void MoveNextImportanceFactor();
    int GetImportanceFactorId();
    BOOL IsSpectrumParameterEOF();
    void MoveFirstSpectrumParameter();
    void MoveNextSpectrumParameter();
    int GetSpectrumParameterId();

private:
    CRecordset& Rs(const std::unique_ptr<CRecordset>& rs) const;
    std::unique_ptr<CRecordset> MakeRecordset(const char* table) const;
    void OpenTables();
    bool TryOtherFile(CString& path);
    void StorePath(const CString& path, bool reportFailure);
    [[noreturn]] void ReportAndThrow(const CDbError& error);
    CString Message(UINT id) const;
    CString ReadText(CRecordset& rs, const char* column) const;
    void SeekById(CRecordset& rs, int id, int missCode);
    // The getters take id 0 as "the current row": any other id is sought
    // and must exist.
    void SeekByIdOrStay(CRecordset& rs, int id);
    bool SeekPair(CRecordset& rs, const char* index, const CDbValue& first, const CDbValue& second);
    int ReadVersion();
    void WriteVersion(int version);
    bool IsEOF(const std::unique_ptr<CRecordset>& rs);
    void MoveFirst(const std::unique_ptr<CRecordset>& rs);
    void MoveNext(const std::unique_ptr<CRecordset>& rs);

    std::unique_ptr<CDbConnection> m_pConnection;
    std::unique_ptr<CRecordset> m_pRsMaterial;
    std::unique_ptr<CRecordset> m_pRsMaterialValues;
    std::unique_ptr<CRecordset> m_pRsProfile;
    std::unique_ptr<CRecordset> m_pRsProfileValues;
    std::unique_ptr<CRecordset> m_pRsNormen;
    std::unique_ptr<CRecordset> m_pRsInfo;
    std::unique_ptr<CRecordset> m_pRsBedeutungsbeiwerte;
    std::unique_ptr<CRecordset> m_pRsBodenBesch;
    std::unique_ptr<CRecordset> m_pRsBundeslaender;
    std::unique_ptr<CRecordset> m_pRsSpektrenparameter;
    std::unique_ptr<CRecordset> m_pRsStaaten;
    // The two values of a two-column key.
    std::vector<CDbValue> m_vKey;
    int m_bEnglish = 0;
    bool m_bQuiet = false; // OpenDatabaseQuietly: no message boxes
};

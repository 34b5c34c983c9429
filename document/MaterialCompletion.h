#pragma once
// Completion of materials and cross-sections read from the older document
// files (versions 300 to 399 and 401 to 403) from the material and
// cross-section catalogue. Those files keep fewer values than the current
// model: version 3 only the elastic values and two texts per material and A,
// Iy and the profile's class and name per section; versions 401 to 403 lack
// fu, E05, G05, Fck and Fctm and still name the concrete classes of
// ÖNORM B 4700 "B20" to "B60".
//
// One object serves one read of one file. It opens the catalogue the first
// time a material or section needs it, at most once: when no catalogue can be
// opened (the user cancels the choice of a file, or the file is unusable) it
// asks no more and every later material keeps what the file gave. Nothing it
// does throws: the reading always goes on.
//
// Texts are compared exactly, against the German and the English columns of
// the catalogue alike, so that a file written while the program ran in the
// other language still finds its rows. The ÖNORM standard group is accepted
// in both spellings found in files, "OeNorm" and "OeNORM"; after a file has
// been read completely, RenameOeNorm gives every material the spelling that
// design and export compare with.

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>

class CCrossSection;
class CMaterial;
class CSystem;
class CTkDatabase;

// Gives `material` every value the catalogue row `materialId` holds (fy, fu,
// the elastic values, the allowed stresses, Fck and Fctm); a value the row
// lacks keeps what the material had.
void TakeCatalogueMaterialValues(CTkDatabase& db, int materialId, CMaterial& material);

class CMaterialCompletion
{
public:
    CMaterialCompletion();
    ~CMaterialCompletion();
    CMaterialCompletion(const CMaterialCompletion&) = delete;
    CMaterialCompletion& operator=(const CMaterialCompletion&) = delete;

    // A material record of version 401, 402 or 403 (`version`), after its
    // record and its flagged values have been applied and before the
    // material is added to the structure; `quality`, `normName` and
    // `normClass` are the texts as the record holds them.
    //   ÖNORM B 4700 concrete: the old class names become the new ones
    //     ("B40" -> "C30/37"); the first catalogue row of the standard with
    //     the old quality (401, 402) or the new one (403) gives Alpha-T,
    //     G-Modul, E-Modul, Rho, Fck and Fctm, and in 403 the material name.
    //   Eurocode EC3 steel and EC5 timber: every matching row in catalogue
    //     order gives the material name and fy and fu, or E05 and G05; the
    //     last matching row's values remain.
    // Any other material is left as it is, and the catalogue is not opened.
    void CompleteRecordMaterial(CMaterial& material, WORD version, const CString& quality,
                                const CString& normName, const CString& normClass);

    // A material of a version-3 file, built from its record: `standardText`
    // is the record's standard (standard group and designation written
    // together), `materialText` its material (name and quality together),
    // `fileMaterialId` the catalogue id the file carries. The catalogue row
    // of that id is taken only when its texts equal the record's; otherwise
    // the row whose texts do. A row found gives the material its name,
    // standard group, designation and quality and up to twenty values;
    // without one, message 2500 names the record's texts and the material
    // keeps them and the file's values. True when a row was found.
    bool CompleteVersion3Material(CMaterial& material, int fileMaterialId, const CString& standardText,
                                  const CString& materialText);

    // A cross-section of a version-3 file: the profile of its class and name
    // gives the kind and up to twenty-three section values (Iy among them,
    // which replaces the file's). A profile the catalogue lacks: message 2501
    // naming class and name (2502 for another failure of the search); the
    // section keeps its texts, the file's A and Iy and kind 9.
    void CompleteVersion3CrossSection(CCrossSection& section);

    // True once the catalogue could not be opened (and will not be asked for
    // again by this object).
    bool IsUnavailable() const { return m_bTried && !m_pDatabase; }

    // After a successful read: every material of the standard group "OeNorm"
    // gets the group "OeNORM".
    static void RenameOeNorm(CSystem& system);

    // The new name of an old ÖNORM B 4700 concrete class, or the quality
    // itself when it is not one of "B20", "B25", "B30", "B40", "B50", "B60".
    static CString ConvertConcreteClass(const CString& quality);

private:
    // The open catalogue, opened on the first call; null when none could be
    // opened.
    CTkDatabase* Database();

    std::unique_ptr<CTkDatabase> m_pDatabase;
    bool m_bTried = false;
};

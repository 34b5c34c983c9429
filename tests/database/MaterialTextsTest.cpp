// The texts of a material in a chosen language, whatever the program's
// language: the English columns where filled, else the German ones; the
// current row with id 0; code 5 for a missing material or standard.

#include "DbTestUtil.h"

using dbtest::DatabaseTest;

namespace
{

class MaterialTextsTest : public DatabaseTest
{
};

TEST_F(MaterialTextsTest, BothLanguagesWhateverTheSetting)
{
    for (const char* language : {"Deutsch", "English"})
    {
        SCOPED_TRACE(language);
        SetLanguage(language);
        CTkDatabase db;
        db.OpenDatabase(Sample().c_str());
        const struct
        {
            int id;
            bool english;
            const char *normClass, *normName, *name, *quality;
        } cases[] = {
            {2, false, "Eurocode", "EC5", "Vollholz", "Fichte"},
            {2, true, "Eurocode", "EC5", "Solid timber", "Spruce"},
            {1, true, "DIN", "18800", "Steel", "St 37"}, // NULL English quality: the German one
            {1, false, "DIN", "18800", "Stahl", "St 37"},
        };
        for (const auto& c : cases)
        {
            CString normClass, normName, name, quality;
            db.GetMaterialTexts(c.id, c.english, normClass, normName, name, quality);
            EXPECT_EQ(normClass, c.normClass) << c.id << c.english;
            EXPECT_EQ(normName, c.normName) << c.id << c.english;
            EXPECT_EQ(name, c.name) << c.id << c.english;
            EXPECT_EQ(quality, c.quality) << c.id << c.english;
        }
    }
}

TEST_F(MaterialTextsTest, CurrentRowAndMissingRows)
{
    CTkDatabase db;
    db.OpenDatabase(Sample().c_str());
    db.MoveFirstMaterial();
    db.MoveNextMaterial();
    CString normClass, normName, name, quality;
    db.GetMaterialTexts(0, true, normClass, normName, name, quality);
    EXPECT_EQ(quality, "Spruce");
    EXPECT_EQ(db.GetMaterialId(), 2); // the cursor stays

    CString keep = "keep";
    EXPECT_EQ(CodeOf([&] { db.GetMaterialTexts(42, false, keep, keep, keep, keep); }), 5);
    // Material 3 names a standard that does not exist.
    EXPECT_EQ(CodeOf([&] { db.GetMaterialTexts(3, false, keep, keep, keep, keep); }), 5);
    EXPECT_EQ(keep, "keep");
}

} // namespace

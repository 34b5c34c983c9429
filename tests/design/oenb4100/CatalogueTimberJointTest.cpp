// Every timber material of the shipped catalogue, read in either language,
// carries a name that the dowel-joint calculation recognises: its wood
// factors, permissible load and dowel stiffness come out as the hand values
// of the joint formulas, never 0.

#include "design/oenb4100/TimberJointCalc.h"
#include "model/TimberJointData.h"
#include "tests/database/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr double kTol = 1e-9; // relative, on loads of order 1e3 N

class CatalogueTimberJointTest : public dbtest::DatabaseTest
{
};

struct SCatalogueTimber
{
    CString normName, material, quality;
};

// The timber materials of the catalogue: all qualities of the timber
// standards, with the texts of the language the database was opened in.
std::vector<SCatalogueTimber> TimberMaterials(CTkDatabase& db)
{
    std::vector<SCatalogueTimber> found;
    for (db.MoveFirstMaterial(); !db.IsMaterialEOF(); db.MoveNextMaterial())
    {
        const int id = db.GetMaterialId();
        CString normClass, normName, material;
        db.GetMaterialStandard(id, normClass, normName, material);
        const bool ec5 = normClass == "Eurocode" && normName == "EC5";
        const bool oenb4100 = normClass == "OeNORM" && normName == "B4100";
        if (ec5 || oenb4100)
            found.push_back({normName, material, db.GetMaterialQuality(0)});
    }
    return found;
}
} // namespace

TEST_F(CatalogueTimberJointTest, EveryCatalogueTimberGetsTheFactorsOfItsWood)
{
    for (const char* language : {"Deutsch", "English"})
    {
        SetLanguage(language);
        CTkDatabase db;
        db.OpenDatabase(TRABECON_DEFAULT_DB);
        const auto timbers = TimberMaterials(db);
        ASSERT_GE(timbers.size(), 20u) << language;
        for (const SCatalogueTimber& t : timbers)
        {
            SCOPED_TRACE(std::string(language) + " " + t.normName.ToStdString() + " " + t.material.ToStdString() +
                         " " + t.quality.ToStdString());
            // Two one-piece members of this timber in line, 8 cm thick,
            // dowels d = 12 mm: zul N = min(a·t·d, c·d²); the grading class
            // S7 takes 70 % of it.
            CTimberJointData d;
            d.SetPieces1(CTimberJointData::kOnePiece);
            d.SetPieces2(CTimberJointData::kOnePiece);
            d.SetMaterialName1(t.material);
            d.SetMaterialName2(t.material);
            d.SetMaterialQuality1(t.quality);
            d.SetMaterialQuality2(t.quality);
            d.SetWidth1(8.0);
            d.SetWidth2(8.0);
            d.SetHeight1(12.0);
            d.SetHeight2(12.0);
            d.SetDiameter(12.0);
            d.SetCircleLayout(false);
            CTimberJointR1 r;
            CTimberJointCalc calc(&d, &r, true);
            calc.ComputePieceThickness();
            calc.ComputeWoodFactors();
            const double load = calc.ComputeCapacity();
            calc.ComputeDowelStiffness();

            const bool hardwood = t.material.Find("Laub") >= 0;
            const double a = hardwood ? 5.0 : 4.0, c = hardwood ? 27.0 : 23.0;
            const double grading = t.quality.Find("S7") >= 0 ? 0.7 : 1.0;
            const double expected = std::min(a * 80.0 * 12.0, c * 12.0 * 12.0) * grading;
            EXPECT_NEAR(load, expected, kTol * expected);
            const double factor = hardwood ? 1.5 : 1.2;
            EXPECT_NEAR(r.GetDowelStiffness(), factor * expected, kTol * expected);
        }
    }
}

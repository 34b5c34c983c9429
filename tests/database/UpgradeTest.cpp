#include "DbTestUtil.h"

using dbtest::DatabaseTest;

namespace
{
// Material values touched by the four upgrade steps, all starting at 1.
const char* kTouchedValues = R"(
INSERT INTO tblNormen VALUES (1, 'Eurocode', NULL, 'EC3', NULL, 'Stahl', 'Steel');
INSERT INTO tblMaterial VALUES (109, 1, 'S355', NULL);
INSERT INTO tblMaterialValues VALUES (58, 'Rho', 1);
INSERT INTO tblMaterialValues VALUES (25, 'Rho', 1);
INSERT INTO tblMaterialValues VALUES (58, 'zulTauQ', 1);
INSERT INTO tblMaterialValues VALUES (61, 'zulSigDnor', 1);
INSERT INTO tblMaterialValues VALUES (62, 'zulSigDnor', 1);
INSERT INTO tblMaterialValues VALUES (144, 'G-Modul-05', 1);
INSERT INTO tblMaterialValues VALUES (36, 'E-Modul', 1);
INSERT INTO tblMaterialValues VALUES (147, 'Rho', 1);
INSERT INTO tblMaterialValues VALUES (109, 'fu', 1);
INSERT INTO tblMaterialValues VALUES (109, 'fy', 355000);
)";

class UpgradeTest : public DatabaseTest
{
protected:
    std::string Value(const std::string& path, int material, const char* property)
    {
        return dbtest::Query(path, "SELECT MAV_Value FROM tblMaterialValues WHERE MAV_Material = " +
                                       std::to_string(material) + " AND MAV_Property = '" + property + "'");
    }
    std::string Version(const std::string& path)
    {
        return dbtest::Query(path, "SELECT INFO_Value FROM tblInfo WHERE INFO_Property = 'Version'");
    }
};
} // namespace

TEST_F(UpgradeTest, Version600PassesEveryStepTo604)
{
    const std::string path = Path("v600.db");
    dbtest::MakeDatabase(path, 600, kTouchedValues);
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_EQ(Version(path), "604");
    EXPECT_EQ(Value(path, 58, "Rho"), "5.0"); // step 603 overwrites the 3.5 of step 601
    EXPECT_EQ(Value(path, 25, "Rho"), "5.0");
    EXPECT_EQ(Value(path, 58, "zulTauQ"), "4000.0");
    EXPECT_EQ(Value(path, 61, "zulSigDnor"), "8100.0");
    EXPECT_EQ(Value(path, 62, "zulSigDnor"), "9300.0");
    EXPECT_EQ(Value(path, 144, "G-Modul-05"), "542000.0");
    EXPECT_EQ(Value(path, 36, "E-Modul"), "14200000.0");
    EXPECT_EQ(Value(path, 147, "Rho"), "5.0");
    EXPECT_EQ(Value(path, 109, "fu"), "490000.0");
    // The material tables are open and usable afterwards.
    EXPECT_DOUBLE_EQ(db.GetMaterialValue(109, "fu"), 490000);
    EXPECT_EQ(db.GetMaterialQuality(109), "S355");
    // Statements that match no row change nothing.
    EXPECT_EQ(dbtest::Query(path, "SELECT count(*) FROM tblMaterialValues"), "10");
}

TEST_F(UpgradeTest, Version603RunsOnlyTheLastStep)
{
    const std::string path = Path("v603.db");
    dbtest::MakeDatabase(path, 603, kTouchedValues);
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_EQ(Version(path), "604");
    EXPECT_EQ(Value(path, 58, "Rho"), "1.0");
    EXPECT_EQ(Value(path, 109, "fu"), "490000.0");
}

TEST_F(UpgradeTest, FailedStepIsRolledBackReportedOnceAndStopsTheUpgrade)
{
    SetLanguage("English");
    const std::string path = Path("v600.db");
    dbtest::MakeDatabase(path, 600, kTouchedValues);
    // The last statement of step 602 fails.
    dbtest::Exec(path, "CREATE TRIGGER refuse BEFORE UPDATE ON tblMaterialValues "
                       "WHEN NEW.MAV_Material = 62 AND NEW.MAV_Property = 'zulSigDnor' "
                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    CTkDatabase db;
    db.OpenDatabase(path.c_str());

    EXPECT_EQ(Version(path), "601");                // step 601 is complete
    EXPECT_EQ(Value(path, 58, "Rho"), "3.5");       // its change stays
    EXPECT_EQ(Value(path, 58, "zulTauQ"), "1.0");   // step 602's first statement is rolled back
    EXPECT_EQ(Value(path, 109, "fu"), "1.0");       // steps 603 and 604 did not run past the failure
    ASSERT_EQ(m_ui.GetMessages().size(), 2u);       // one report
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("refused by the test"), -1);
    EXPECT_NE(m_ui.GetMessages()[1].text.Find("could not be brought up to date"), -1);
    // The object stays usable, material look-ups included.
    EXPECT_DOUBLE_EQ(db.GetMaterialValue(58, "Rho"), 3.5);
    EXPECT_DOUBLE_EQ(db.GetMaterialValue(109, "fy"), 355000);
    EXPECT_EQ(db.GetDatabaseVersion(), 601);

    // Once the obstacle is gone, the next opening finishes the work from 602 on.
    dbtest::Exec(path, "DROP TRIGGER refuse");
    CTkDatabase again;
    again.OpenDatabase(path.c_str());
    EXPECT_EQ(Version(path), "604");
    EXPECT_EQ(Value(path, 62, "zulSigDnor"), "9300.0");
}

TEST_F(UpgradeTest, MissingVersionTableIsCreatedByTheUpgrade)
{
    const std::string path = Path("v604.db");
    dbtest::MakeDatabase(path, 604, kTouchedValues);
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    dbtest::Exec(path, "DROP TABLE tblInfo");
    db.UpgradeDatabase(); // version row missing: the oldest version, every step runs
    EXPECT_EQ(Version(path), "604");
    EXPECT_EQ(Value(path, 109, "fu"), "490000.0");
}

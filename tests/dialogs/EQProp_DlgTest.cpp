// The earthquake options: places from the database, ag from the place's agR
// and the importance factor, typed list text, places and values the
// database lacks, and the write-back as one undo step.

#include "DialogsTestSupport.h"
#include "dialogs/EQProp_Dlg.h"
#include "document/TKDoc.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"

namespace
{
// Germany has zones 1 to 3 with agR 0.4, 0.6 and 0.8. Italy has one place with agR 2.4525.
// Importance class IV exists only for zones 2 and 3, and class III for none. Spectrum type 1 has
// rows for grounds B and C and the vertical row V, but none for E.
const char* const kRows = R"SQL(
INSERT INTO tblSpektrenparameter VALUES (1, '1', 'B', 1.2, 0.15, 0.5, 2.0);
INSERT INTO tblSpektrenparameter VALUES (2, '1', 'C', 1.15, 0.20, 0.6, 2.0);
INSERT INTO tblSpektrenparameter VALUES (3, '1', 'V', 0.90, 0.05, 0.15, 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (1, 1, 'II', 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (2, 2, 'II', 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (3, 3, 'II', 1.0);
INSERT INTO tblBedeutungsbeiwerte VALUES (4, 3, 'IV', 1.4);
INSERT INTO tblBedeutungsbeiwerte VALUES (5, 2, 'IV', 1.4);
INSERT INTO tblStaaten VALUES (1, 'Deutschland');
INSERT INTO tblStaaten VALUES (2, 'Italia');
INSERT INTO tblBundeslaender VALUES (1, 1, 'Erdbebenzonen');
INSERT INTO tblBundeslaender VALUES (2, 2, 'Zone sismiche');
INSERT INTO tblBodenBesch VALUES (1, 1, 'Zone 1', 1, 0.4);
INSERT INTO tblBodenBesch VALUES (2, 1, 'Zone 2', 2, 0.6);
INSERT INTO tblBodenBesch VALUES (3, 1, 'Zone 3', 3, 0.8);
INSERT INTO tblBodenBesch VALUES (4, 2, 'Zona 2', 2, 2.4525);
)SQL";

class EQPropTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // The database is built from kRows and made the default before any dialog opens, so the
        // dialog's lists come from these rows.
        CTkDatabase::SetDefaultDatabasePath(MakeDatabase(kRows).c_str());
        // The stored options match the database: Zone 1 (agR 0.4) with class II (factor 1.0) gives
        // ag 0.4.
        CEQOptions& o = Options();
        o.SetCountry("Deutschland");
        o.SetRegion("Erdbebenzonen");
        o.SetPlace("Zone 1");
        o.SetImportanceClass("II");
        o.SetGroundType("B");
        o.SetSpectrumType("1");
        o.SetAg(0.4);
        // The undo history starts from a known base here. An accepted dialog adds one snapshot
        // (count 2) and a cancelled one adds none (count 1).
        m_doc.ResetUndo();
    }
    CEQOptions& Options() { return m_doc.GetSystem().GetEQOptionsObj(); }
    // Gives the list index of the exact text, or -1 when it is absent, for SelectComboItem.
    static int Find(CDialogDriver& d, int id, const char* text)
    {
        return static_cast<CComboBox*>(d.Dialog().GetDlgItem(id))->FindStringExact(-1, text);
    }
    static double Number(CDialogDriver& d, int id) { return d.Text(id).toDouble(); }

    CTKDoc m_doc;
};
} // namespace

TEST_F(EQPropTest, PlaceAndCategoryGiveAgAndTypedValuesStay)
{
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Zone 1");
        EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 0.4);
        d.Type(IDC_EQ_DAMPING, "7");
        d.Type(IDC_EQ_QH, "1.5");
        // Zone 3 with class II: 0.8 × 1.0 = 0.8.
        d.SelectComboItem(IDC_EQ_PLACE, Find(d, IDC_EQ_PLACE, "Zone 3"));
        EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 0.8);
        d.SelectComboItem(IDC_EQ_IMPORTANCE, Find(d, IDC_EQ_IMPORTANCE, "IV"));
        // Class IV: 0.8 × 1.4 = 1.12. A near comparison is used because the product is not exact
        // in binary.
        EXPECT_NEAR(Number(d, IDC_EQ_AG), 1.12, 1e-12);
        // A place change refreshes ag alone.
        EXPECT_EQ(d.Text(IDC_EQ_DAMPING), "7");
        EXPECT_EQ(d.Text(IDC_EQ_QH), "1.5");
        EXPECT_TRUE(d.Text(IDC_EQ_NOTE).isEmpty());
        d.Click(IDOK);
    });
    EXPECT_TRUE(RunEQPropertiesDialog(m_doc));
    EXPECT_EQ(Options().GetPlace().ToStdString(), "Zone 3");
    EXPECT_EQ(Options().GetImportanceClass().ToStdString(), "IV");
    EXPECT_NEAR(Options().GetAg(), 1.12, 1e-12);
    EXPECT_DOUBLE_EQ(Options().GetDamping(), 7.0);
    EXPECT_DOUBLE_EQ(Options().GetBehaviourFactorH(), 1.5);
    // Spectrum type 1, ground B: S 1.2, TB 0.15, TC 0.5, TD 2.0, then the vertical row.
    EXPECT_DOUBLE_EQ(Options().GetSpectrumParams()(0, 0), 1.2);
    EXPECT_DOUBLE_EQ(Options().GetSpectrumParams()(4, 0), 0.9);
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), 2);
    m_doc.OnEditUndo();
    EXPECT_EQ(Options().GetPlace().ToStdString(), "Zone 1");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(EQPropTest, CountryChangeRefillsStatesAndPlaces)
{
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Italy has one region and one place, so choosing the country fills both and takes that
        // place's agR as ag.
        d.SelectComboItem(IDC_EQ_COUNTRY, Find(d, IDC_EQ_COUNTRY, "Italia"));
        EXPECT_EQ(d.Text(IDC_EQ_STATE), "Zone sismiche");
        EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Zona 2");
        EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 2.4525);
        d.Click(IDOK);
    });
    EXPECT_TRUE(RunEQPropertiesDialog(m_doc));
    EXPECT_EQ(Options().GetCountry().ToStdString(), "Italia");
    EXPECT_EQ(Options().GetRegion().ToStdString(), "Zone sismiche");
    EXPECT_EQ(Options().GetPlace().ToStdString(), "Zona 2");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(EQPropTest, StoredPlaceTheDatabaseLacksKeepsItsAgUntilAPlaceIsPicked)
{
    // Graz is not in the database. Its stored ag of 0.47 has to survive opening the dialog.
    Options().SetPlace("Graz");
    Options().SetAg(0.47);
    // The second pass starts from what the first one stored. Because the first pass kept Graz, the
    // second pass still opens on Graz.
    for (bool pick : {false, true})
    {
        SCOPED_TRACE(pick);
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_EQ_PLACE), "Graz");
            EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 0.47);
            EXPECT_TRUE(d.Text(IDC_EQ_NOTE).contains("Graz")) << d.Text(IDC_EQ_NOTE).toStdString();
            if (pick)
            {
                d.SelectComboItem(IDC_EQ_PLACE, Find(d, IDC_EQ_PLACE, "Zone 2"));
                EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 0.6);
                EXPECT_TRUE(d.Text(IDC_EQ_NOTE).isEmpty());
            }
            d.Click(IDOK);
        });
        // The return value is not checked. Only the stored place and ag are compared for each
        // pass.
        RunEQPropertiesDialog(m_doc);
        EXPECT_EQ(Options().GetPlace().ToStdString(), pick ? "Zone 2" : "Graz");
        EXPECT_DOUBLE_EQ(Options().GetAg(), pick ? 0.6 : 0.47);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(EQPropTest, TypedListTextIsTakenWhenItNamesAnItemAndRefusedOtherwise)
{
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Text naming no list item is refused at OK: the dialog stays open with the focus back on
        // the list, and one message is shown.
        d.Type(IDC_EQ_PLACE, "Nowhere");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusedId(), IDC_EQ_PLACE);
        // The lower-case text is taken as the item "Zone 2" with its agR 0.6. The second OK gives
        // no message, which is why exactly one message is expected.
        d.Type(IDC_EQ_PLACE, "zone 2");
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(RunEQPropertiesDialog(m_doc));
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Please choose an entry of the list.");
    EXPECT_EQ(Options().GetPlace().ToStdString(), "Zone 2");
    EXPECT_DOUBLE_EQ(Options().GetAg(), 0.6);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(EQPropTest, MissingImportanceFactorAndSpectrumAreReportedNotZero)
{
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Zone 1 has no factor for class III. ag stays 0.4 instead of dropping to 0, and the note
        // names the zone.
        d.SelectComboItem(IDC_EQ_IMPORTANCE, Find(d, IDC_EQ_IMPORTANCE, "III"));
        EXPECT_DOUBLE_EQ(Number(d, IDC_EQ_AG), 0.4);
        EXPECT_TRUE(d.Text(IDC_EQ_NOTE).contains("zone 1")) << d.Text(IDC_EQ_NOTE).toStdString();
        // Ground E has no spectrum row. OK is refused with the focus on the ground list, and
        // Cancel then closes the dialog.
        d.SelectComboItem(IDC_EQ_GROUND, Find(d, IDC_EQ_GROUND, "E"));
        d.Click(IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusedId(), IDC_EQ_GROUND);
        d.Click(IDCANCEL);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(RunEQPropertiesDialog(m_doc));
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0],
              "The database holds no spectrum parameters for spectrum type 1 and ground class E.");
    EXPECT_DOUBLE_EQ(Options().GetAg(), 0.4);
    // Still one snapshot, so neither a refused OK nor Cancel wrote anything.
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), 1);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

class EQPropScreens : public EQPropTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(EQPropScreens, Dialog)
{
    UseLanguage(GetParam());
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    // A place missing from the database, so the screenshot also shows the note.
    Options().SetPlace("Graz");
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_TRUE(d.GrabPng(ScreenPath("eq-properties-" + lang + ".png")));
        d.Click(IDCANCEL);
    });
    EXPECT_FALSE(RunEQPropertiesDialog(m_doc));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EQPropScreens, ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

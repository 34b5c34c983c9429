// The Eurocode 5 design sheet on a live structure: a C24 timber beam of a
// catalogue section under a uniform load, the input page's values written
// on focus loss, the service class of the structure, the deflection lists,
// the profile change and "Opti" over the catalogue's timber classes, the
// result page with Save, the sheet's buttons, and both pages rendered for
// review.

#include "design/ec5/EC5Design.h"
#include "design/ec5/IQEC5MR1.h"
#include "dialogs/EC5PropSheet.h"
#include "document/MaterialCompletion.h"
#include "loads/LTrapezML.h"
#include "model/EC5MProp.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <fstream>
#include <iterator>
#include <numbers>

namespace
{
// Span of the test beam in metres. The input page's ratios below are lengths divided by this
// value, e.g. a buckling length of 6.0 gives 6.0 / 4 = 1.5.
constexpr double kSpan = 4.0;

// Returns an empty list when the id is not a combo box, so a wrong id fails the comparisons
// instead of crashing.
QStringList Items(CDialogDriver& d, int id)
{
    QStringList items;
    if (auto* c = qobject_cast<QComboBox*>(d.Control(id)))
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
    return items;
}

// A simple span of C24 ("Holz: Nadel") between a pin and a roller under a
// uniform load, in a load case of a group of medium-term actions.
class EC5SheetTest : public DesignSheetTest
{
protected:
    // The base is given RegisterEC5Design and a lambda that sets the EC5 design back to nullptr.
    EC5SheetTest() : DesignSheetTest(RegisterEC5Design, [] { SetEC5Design(nullptr); }) {}

    // Starts a new document on every call, so the language loops below rebuild the structure each
    // time.
    void Build(const char* cls = "Kantholz", const char* profile = "10/20", double q = 2.5)
    {
        NewDocument();
        auto* material = new CMaterial(sys, 0, "Holz: Nadel", "C24", "Eurocode", "EC5", 0, 0, 0, 0);
        {
            // The catalogue is opened only inside this block, just long enough to copy the C24
            // values into the material before the member is added.
            CTkDatabase db;
            db.OpenDatabase(catalogue.c_str());
            TakeCatalogueMaterialValues(db, db.FindMaterial("Eurocode", "EC5", "Holz: Nadel", "C24"), *material);
        }
        CMember* member =
            AddSpan(kSpan, "A", "B", "S1", Section(CatalogueProfile(cls, profile, CS_KIND_RV)), material);
        // Medium-term actions (load-duration class index 2).
        group->SetKLED(2);
        // The same q at both ends makes the trapezoidal load uniform over the whole span from 0 to
        // kSpan.
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, kSpan, 0, q, q, 0, 0, std::numbers::pi / 2, true));
        FinishDocument();
    }
    // Result and Input both use index 0, the single member of the span.
    const IQEC5MR1* Result() const { return lc->GetEC5MR1(0); }
    CEC5MProp* Input() const { return lc->GetEC5MPropAuto(0); }
    // The Opti tests use this as the pass mark: at most 1.0 means the section is adequate.
    double Utilisation() const { return Result()->GetMaxUtilisation(); }
};
} // namespace

TEST(EC5SheetLists, DeflectionEntriesAndTimberClasses)
{
    struct Case
    {
        int list;
        double limit;
        int entry;
    };
    // An entry index comes back only for an exact limit in the list, otherwise -1. In list 2,
    // 200.0 gives entry 2, while 300.00000001 gives -1 even though 300.0 is listed.
    for (const Case c : {Case{0, 150.0, 0}, Case{0, 500.0, 5}, Case{0, 300.0, 3}, Case{0, 175.0, -1},
                         Case{1, 175.0, 2}, Case{1, 250.0, 3}, Case{1, 275.0, -1}, Case{2, 100.0, 0},
                         Case{2, 200.0, 2}, Case{2, 300.00000001, -1}})
        EXPECT_EQ(EC5DeflectionEntry(kEC5DeflectionLists[static_cast<std::size_t>(c.list)], c.limit), c.entry)
            << c.list << " " << c.limit;
    // An input that chose no entry has the limit the page shows then.
    EXPECT_EQ(kEC5DeflectionLists[0].unselected, 300.0);
    EXPECT_EQ(kEC5DeflectionLists[1].unselected, 250.0);
    EXPECT_EQ(kEC5DeflectionLists[2].unselected, 300.0);
    for (const char* timber : {"Kantholz", "Brettschichtholz", "Sawn timber", "Glulam"})
        EXPECT_TRUE(IsTimberProfileClass(timber)) << timber;
    // The match is case-sensitive: "kantholz" fails where "Kantholz" passes, and an empty class is
    // never timber.
    for (const char* other : {"Flachstahl", "Flat bar", "* RV", "kantholz", ""})
        EXPECT_FALSE(IsTimberProfileClass(other)) << other;
}

// Plate thicknesses by the kind of the section alone (values in mm).
TEST_F(EC5SheetTest, ProfileThicknessesAreReadByKind)
{
    struct Case
    {
        const char* name;
        int kind;
        std::vector<std::pair<std::string, double>> extra;
        bool hasTf, hasTw;
        double tf, tw;
        bool hasHRed;
        double hRed;
    };
    // Catalogue values are in mm and come back in metres, e.g. "tf" 20 becomes 0.020.
    const Case cases[] = {
        // A solid rectangle takes "tf" and "tw" and ignores "t".
        {"rv", CS_KIND_RV, {{"t", 10}, {"tf", 20}, {"tw", 8}}, true, true, 0.020, 0.008, false, 0.0},
        {"rv t", CS_KIND_RV, {{"t", 10}}, false, false, 0.0, 0.0, false, 0.0},
        // An angle has one thickness "t", or none.
        {"l", CS_KIND_L, {{"t", 6}, {"d", 40}}, true, true, 0.006, 0.006, true, 0.040},
        {"l none", CS_KIND_L, {{"tf", 6}, {"tw", 5}}, false, false, 0.0, 0.0, false, 0.0},
        // A T: flange "ho", web "bu", reduced height "hu"; all three or none.
        {"t", CS_KIND_T, {{"ho", 12}, {"bu", 8}, {"hu", 100}, {"d", 90}}, true, true, 0.012, 0.008, true, 0.100},
        {"t no bu", CS_KIND_T, {{"ho", 12}, {"hu", 100}, {"d", 90}, {"tf", 11}}, false, false, 0.0, 0.0, true, 0.0},
        {"t no d", CS_KIND_T, {{"ho", 12}, {"bu", 8}}, false, false, 0.0, 0.0, false, 0.0},
    };
    CTkDatabase db;
    db.OpenDatabase(catalogue.c_str());
    for (const Case& c : cases)
    {
        // Every record gets an area and Iy in addition to its case's extra values.
        std::vector<std::pair<std::string, double>> values = {{"A", 20.0}, {"Iy", 400.0}};
        values.insert(values.end(), c.extra.begin(), c.extra.end());
        // Each case's profile is written into the catalogue under "Platten", then read back by its
        // id with the by-kind rule.
        const int id = db.WriteProfile(c.kind, "Platten", c.name, 0, values);
        SSectionRecord r;
        ASSERT_TRUE(ReadProfileRecord(db, id, c.kind, 0.0, r, EThicknessRule::ByKind)) << c.name;
        EXPECT_EQ(r.has[CCrossSection::OPT_TF], c.hasTf) << c.name;
        EXPECT_EQ(r.has[CCrossSection::OPT_TW], c.hasTw) << c.name;
        EXPECT_NEAR(r.value[CCrossSection::OPT_TF], c.tf, 1e-12) << c.name;
        EXPECT_NEAR(r.value[CCrossSection::OPT_TW], c.tw, 1e-12) << c.name;
        EXPECT_EQ(r.has[CCrossSection::OPT_HRED], c.hasHRed) << c.name;
        EXPECT_NEAR(r.value[CCrossSection::OPT_HRED], c.hRed, 1e-12) << c.name;
    }
    // The combined rule of the steel sheets reads "t" for both and always
    // has a web thickness.
    SSectionRecord combined;
    // Without a rule argument the combined rule applies: "rv t" with t = 10 gives a web thickness
    // of 0.010, where the by-kind rule gave none.
    ASSERT_TRUE(ReadProfileRecord(db, db.FindProfile("Platten", "rv t"), CS_KIND_RV, 0.0, combined));
    EXPECT_TRUE(combined.has[CCrossSection::OPT_TF]);
    EXPECT_NEAR(combined.value[CCrossSection::OPT_TW], 0.010, 1e-12);
}

TEST_F(EC5SheetTest, InputPageStoresTheInputItIsGiven)
{
    Build();
    ASSERT_EQ(Result()->GetStatus(), 0);
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Moving focus to this field commits whatever was typed into the field that loses focus.
        const int away = CEC5ShortDlg::IDC_CAMBER;
        // Net-section ratios leave the standard values; above 1 is refused.
        d.Type(CEC5ShortDlg::IDC_AREA_RATIO_1, "0.8");
        d.Focus(away);
        EXPECT_EQ(Input()->GetAreaRatio1(), 0.8);
        EXPECT_FALSE(Input()->IsStandardValues());
        // A decimal comma is accepted as well as a point.
        d.Type(CEC5ShortDlg::IDC_AREA_RATIO_2, "0,7");
        d.Focus(away);
        EXPECT_EQ(Input()->GetAreaRatio2(), 0.7);
        // A ratio above 1 is refused: focus stays in the field and the stored ratio keeps its
        // earlier 1.0.
        d.Type(CEC5ShortDlg::IDC_MODULUS_RATIO_1, "1.2");
        d.Focus(away);
        EXPECT_EQ(d.FocusedId(), CEC5ShortDlg::IDC_MODULUS_RATIO_1);
        EXPECT_EQ(Input()->GetSectionModulusRatio1(), 1.0);
        d.Type(CEC5ShortDlg::IDC_MODULUS_RATIO_1, "0.9");
        d.Type(CEC5ShortDlg::IDC_MODULUS_RATIO_2, "0.6");
        d.Focus(away);
        EXPECT_EQ(Input()->GetSectionModulusRatio1(), 0.9);
        EXPECT_EQ(Input()->GetSectionModulusRatio2(), 0.6);

        // A length sets the coefficient, a coefficient the length.
        d.Type(CEC5ShortDlg::IDC_LK_Z, "6.0");
        d.Focus(away);
        EXPECT_EQ(Input()->GetBucklingCoeffZ(), 1.5);
        EXPECT_FALSE(Input()->IsBucklingFromMember());
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_BETA_Z), QString("1.5"));
        d.Type(CEC5ShortDlg::IDC_BETA_Y, "0.5");
        d.Focus(away);
        EXPECT_EQ(Input()->GetBucklingCoeffY(), 0.5);
        // The other direction: a coefficient of 0.5 shows a length of 0.5 * 4 = 2.
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_LK_Y), QString("2"));

        // The restraint distance as a ratio of the span; a change below
        // 2^-23 in the ratio stores nothing.
        d.Type(CEC5ShortDlg::IDC_RESTRAINT, "2.0");
        d.Focus(away);
        EXPECT_EQ(Input()->GetRestraintRatio(), 0.5);
        EXPECT_FALSE(Input()->IsRestraintFromMember());
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_RESTRAINT_RATIO), QString("0.5"));
        const CVTimeStamp stamp = Input()->GetStamp();
        // 2.0000001 / 4 = 0.500000025, a change of 2.5e-8, which is below 2^-23 (about 1.19e-7).
        // So neither the ratio nor the input's stamp changes.
        d.Type(CEC5ShortDlg::IDC_RESTRAINT, "2.0000001");
        d.Focus(away);
        EXPECT_TRUE(Input()->GetStamp().IsEqual(stamp));
        EXPECT_EQ(Input()->GetRestraintRatio(), 0.5);
        d.Type(CEC5ShortDlg::IDC_RESTRAINT_RATIO, "0.25");
        d.Focus(away);
        EXPECT_EQ(Input()->GetRestraintRatio(), 0.25);
        // A ratio of 0.25 shows a distance of 0.25 * 4 = 1.
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_RESTRAINT), QString("1"));

        // Transverse moment, reference length, camber in mm.
        d.Type(CEC5ShortDlg::IDC_MZ, "0.4");
        d.Focus(away);
        EXPECT_EQ(Input()->GetTransverseMoment(), 0.4);
        d.Type(CEC5ShortDlg::IDC_REF_LENGTH, "8");
        d.Focus(away);
        // A reference length of 8 gives 8 / 4 = 2.0 and takes the serviceability data off the
        // member.
        EXPECT_EQ(Input()->GetRefLengthRatio(), 2.0);
        EXPECT_FALSE(Input()->IsSlsFromMember());
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_BETA_L), QString("2"));
        d.Type(CEC5ShortDlg::IDC_CAMBER, "12");
        // Focus moves to the moment field here, because the camber field is the usual target and
        // cannot lose focus to itself. The 12 mm are stored as 0.012 m.
        d.Focus(CEC5ShortDlg::IDC_MZ);
        EXPECT_DOUBLE_EQ(Input()->GetCamber(), 0.012);
        d.Click(IDOK);
    });
    // Exactly one message box comes up during this script; its answer is queued before the sheet
    // opens.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.Messages().size(), 1);
}

TEST_F(EC5SheetTest, DeflectionListsStoreIntoInputAndMember)
{
    Build();
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    const IQDesignMProp* general = Member()->GetDesignMProp();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        const int away = CEC5ShortDlg::IDC_CAMBER;
        EXPECT_EQ(Items(d, CEC5ShortDlg::IDC_DEFLECTION_INST).size(), 6);
        EXPECT_EQ(Items(d, CEC5ShortDlg::IDC_DEFLECTION_FIN)[0], QString::fromUtf8("125 Kragtr\xc3\xa4ger(\xc3\x96N)"));
        // Typed: stored in the input and in the member's general data, no
        // entry chosen.
        d.Type(CEC5ShortDlg::IDC_DEFLECTION_FIN, "275");
        d.Focus(away);
        EXPECT_EQ(Input()->GetDeflectionLimitFin(), 275.0);
        EXPECT_EQ(general->GetDeflectionLimit3(), 275.0);
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_DEFLECTION_FIN), QString("275"));
        // Each bad value is refused with a message while the stored 275 stays and focus stays in
        // the field; these are the three messages answered and checked after the script.
        for (const char* bad : {"abc", "0", "-5"})
        {
            d.Type(CEC5ShortDlg::IDC_DEFLECTION_FIN, bad);
            d.Focus(away);
            EXPECT_EQ(Input()->GetDeflectionLimitFin(), 275.0) << bad;
            EXPECT_EQ(d.FocusedId(), CEC5ShortDlg::IDC_DEFLECTION_FIN) << bad;
        }
        d.Type(CEC5ShortDlg::IDC_DEFLECTION_FIN, "350");
        d.Focus(away);
        EXPECT_EQ(Input()->GetDeflectionLimitFin(), 350.0);
        // 350 matches a list entry, so the field shows it with that entry's label.
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_DEFLECTION_FIN), QString::fromUtf8("350 Tr\xc3\xa4ger"));
        // Chosen from the list.
        d.SelectComboItem(CEC5ShortDlg::IDC_DEFLECTION_INST, 1);
        EXPECT_EQ(Input()->GetDeflectionLimitInst(), 200.0);
        EXPECT_EQ(general->GetDeflectionLimit1(), 200.0);
        // The limit without permanent actions is never shown.
        EXPECT_FALSE(d.IsVisible(CEC5ShortDlg::IDC_DEFLECTION_FIN_NO_G));
        d.Click(IDCANCEL);
    });
    // One answer for each of the three refused deflection limits.
    for (int i = 0; i < 3; ++i)
        script.AnswerMessageBox(IDOK);
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 3);
    for (const QString& m : script.Messages())
        EXPECT_TRUE(m.contains("greater than zero")) << m.toStdString();
}

TEST_F(EC5SheetTest, ServiceClassChangeRedesignsTheMember)
{
    Build();
    ASSERT_EQ(sys->GetServiceClass(), 1);
    const double before = Utilisation();
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(Items(d, CEC5ShortDlg::IDC_SERVICE_CLASS), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_SERVICE_CLASS), QString("1"));
        // The short page's protocol is read straight from its rich edit control, so the test can
        // compare it before and after the change.
        auto* edit = static_cast<CRichEditCtrl*>(sheet.ShortPage().GetDlgItem(CEC5ShortDlg::IDC_PROTOCOL));
        ASSERT_NE(edit, nullptr);
        const CString shortBefore = edit->GetPlainText();
        EXPECT_GE(shortBefore.Find("LF 1"), 0);
        d.SelectTab(1);
        const CString longBefore = sheet.ResultPage().RichEdit()->GetPlainText();
        d.SelectTab(0);
        // Service class 3 lowers k_mod: the structure's class, for every
        // Eurocode 5 design.
        d.SelectComboItem(CEC5ShortDlg::IDC_SERVICE_CLASS, 2);
        EXPECT_EQ(sys->GetServiceClass(), 3);
        EXPECT_GT(Utilisation(), before);
        EXPECT_NE(edit->GetPlainText(), shortBefore);
        d.SelectTab(1);
        EXPECT_NE(sheet.ResultPage().RichEdit()->GetPlainText(), longBefore);
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // The new class is still there after OK.
    EXPECT_EQ(sys->GetServiceClass(), 3);
}

TEST_F(EC5SheetTest, ProfileListsOfferTheTimberClassesOnly)
{
    for (const char* set : {RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN})
    {
        UseLanguage(set);
        const bool german = std::string(set) == RESOURCE_SET_GERMAN;
        Build();
        CEC5PropSheet sheet("S1");
        sheet.SetLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            const QStringList groups = Items(d, CEC5ShortDlg::IDC_GROUP);
            // In both languages the sheet lists only the two timber classes, in alphabetical
            // order.
            EXPECT_EQ(groups, german ? (QStringList{"Brettschichtholz", "Kantholz"})
                                     : (QStringList{"Glulam", "Sawn timber"}))
                << groups.join(", ").toStdString();
            EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_GROUP), german ? QString("Kantholz") : QString("Sawn timber"));
            EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_NAME), QString("10/20"));
            // Glulam: the member gets its first profile.
            d.SelectComboItem(CEC5ShortDlg::IDC_GROUP, 0);
            EXPECT_EQ(ProfileName(), CString("12/24"));
            EXPECT_EQ(Member()->GetStartCrossSection()->GetKind(), CS_KIND_RV);
            EXPECT_EQ(Result()->GetStatus(), 0);
            // Stepping the spin moves on to the next profile and writes it to the member, so the
            // member's profile matches the one shown.
            d.StepSpin(CEC5ShortDlg::IDC_NAME_SPIN, 1);
            EXPECT_EQ(ProfileName(), CString(Shown(d, CEC5ShortDlg::IDC_NAME).toUtf8().constData()));
            EXPECT_NE(ProfileName(), CString("12/24"));
            d.Click(IDCANCEL);
        });
        sheet.DoModalIfResults();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(EC5SheetTest, OptiFindsTheLightestAdequateTimberSection)
{
    // A 20/24 section under 6.0 starts out adequate, so Opti has room to pick a lighter one.
    Build("Kantholz", "20/24", 6.0);
    ASSERT_LE(Utilisation(), 1.0);
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    std::vector<SProfileEntry> lighter;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(CEC5ShortDlg::IDC_OPTI);
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_NAME), QString(ProfileName().GetString()));
        EXPECT_LE(Utilisation(), 1.0);
        // Every section of smaller area fails.
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        const CString chosen = ProfileName();
        const double area = db.GetProfileValue(db.FindProfile("Kantholz", chosen.GetString()), "A");
        // The lighter sections are collected from the whole timber group by catalogue area,
        // independently of what Opti chose.
        for (const SProfileEntry& e : ProfilesOfGroup(db, "Sawn timber", CS_KIND_RV))
            if (e.area < area)
                lighter.push_back(e);
        EXPECT_FALSE(lighter.empty());
        const QStringList names = Items(d, CEC5ShortDlg::IDC_NAME);
        for (const SProfileEntry& e : lighter)
        {
            d.SelectComboItem(CEC5ShortDlg::IDC_NAME, static_cast<int>(names.indexOf(QString(e.name.GetString()))));
            EXPECT_GT(Utilisation(), 1.0) << e.name.GetString();
        }
        // Goes back to the chosen section before OK, so the document keeps Opti's result and not
        // the last failing trial.
        d.SelectComboItem(CEC5ShortDlg::IDC_NAME, static_cast<int>(names.indexOf(QString(chosen.GetString()))));
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty());
    // The sections no member uses any more are gone.
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(EC5SheetTest, OptiWithoutAnAdequateSectionKeepsTheLargest)
{
    Build("Kantholz", "10/20", 60.0);
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    CString largest;
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        double most = 0.0;
        // The strict comparison keeps the first of several sections with equal largest area.
        for (const SProfileEntry& e : ProfilesOfGroup(db, "Sawn timber", CS_KIND_RV))
            if (e.area > most)
            {
                most = e.area;
                largest = e.name;
            }
    }
    // Under a load of 60 no section is adequate, so Opti should stop at the largest and leave the
    // utilisation above 1.0.
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(CEC5ShortDlg::IDC_OPTI);
        EXPECT_EQ(Shown(d, CEC5ShortDlg::IDC_NAME), QString(largest.GetString()));
        EXPECT_GT(Utilisation(), 1.0);
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(ProfileName(), largest);
}

TEST_F(EC5SheetTest, ButtonsAndDefaultButtonOfEachPage)
{
    Build();
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Calculate is checked for page 0 and Save for page 1.
        ExpectDesignSheetButtons(d, {{0, CEC5ShortDlg::IDC_CALCULATE}, {1, CEC5ResultDlg::IDC_SAVE}});
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(EC5SheetTest, NoSheetWithoutValidSectionForces)
{
    Build();
    // Without the roller's vertical restraint the beam is a mechanism.
    sys->RemoveSupport(1);
    lc->SetModified();
    // The roller is removed and the load case marked modified, so its results are recomputed and
    // come back with a non-zero status.
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    CEC5PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    // No dialog script is set: the sheet is expected to show one message and return 3 without
    // opening its pages.
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), 3);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(
        script.Messages()[0].startsWith(QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte")));
}

TEST_F(EC5SheetTest, ResultPageShowsTheProtocolOfTheGroupAndSavesIt)
{
    Build();
    // The proposed file name is the document's stem followed by the member's name, here
    // "Halle_Stab_S1".
    doc->SetPathName(Path("Halle.tkf").c_str());
    const std::string saved = Path("Halle_Stab_S1.rtf");
    CEC5PropSheet sheet("S1");
    // This sheet is opened for the load case group, so the result page shows the group's protocol.
    sheet.SetLoadCaseGroup(group, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(CEC5ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        const int bigger = names->findText("12/24");
        ASSERT_GE(bigger, 0);
        // Switching to 12/24 first lets the check below see that the protocol follows the changed
        // profile.
        d.SelectComboItem(CEC5ShortDlg::IDC_NAME, bigger);
        d.SelectTab(1);
        CEC5ResultDlg& page = sheet.ResultPage();
        EXPECT_EQ(page.ProposedFileName(), CString(Path("Halle_Stab_S1").c_str()));
        ASSERT_NE(page.RichEdit(), nullptr);
        const CString text = page.RichEdit()->GetPlainText();
        EXPECT_GE(text.Find("12/24"), 0);
        d.Click(CEC5ResultDlg::IDC_SAVE);
        d.Click(IDCANCEL);
    });
    // Supplies the path for the save dialog that the Save click opens.
    script.AnswerFile(QString::fromStdString(saved));
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ExpectRtfFile(saved);
}

TEST_F(EC5SheetTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        // The language tag becomes part of the names of the saved page images.
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        Build();
        CEC5PropSheet sheet("Bemessung nach Eurocode 5 f\xc3\xbcr Stab S1");
        sheet.SetLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            SaveSheetPages(d, {"ec5-input", "ec5-result"}, lang);
            d.Click(IDCANCEL);
        });
        sheet.DoModalIfResults();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

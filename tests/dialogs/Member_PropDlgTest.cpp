// The property dialog of one member driven through its controls on records
// read from a small structure, and written back through the member editing.

#include "dialogs/Member_PropDlg.h"
#include "DialogsTestSupport.h"
#include "model/Geometry.h"
#include "numerics/Compare.h"
#include "tests/loads/StructureFixture.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace
{
// The angle test of the cross-section: one unit of double rounding at 1.
constexpr double kTurnTolerance = 2.220446049250313e-16;

// Pixels a picture draws on its transparent ground.
int InkedPixels(const QPixmap& pm)
{
    // Converting to ARGB32 first gives every pixel an alpha channel whatever the pixmap's own
    // format, so qAlpha counts any drawn pixel as inked, half-transparent edges included.
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}
} // namespace

// Each test gets a fresh structure: two nodes 5 m apart joined by member S1, whose start and end
// share one section and one material, so the dialog opens with its ends linked.
class Member_PropDlgTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        CNode* a = b.Node("1", 0.0, 0.0);
        CNode* c = b.Node("2", 5.0, 0.0);
        // Fy, E05 and G05 are set so the test that edits E can check which of these optional
        // values survive.
        m_material = b.Material();
        m_material->SetFy(240000.0);
        m_material->SetE05(1.9e8);
        m_material->SetG05(7.0e7);
        // An area of 53.8e-4 m² and an Iy of 8.356e-5 m⁴ show in the dialog as 53.8 and 8356, and
        // the Iz of 6.038e-6 shows as 603.8, so the fields read in cm² and cm⁴.
        m_section = b.Section(53.8e-4, 8.356e-5);
        m_section->SetIz(6.038e-6);
        m_member = b.Member("S1", a, c, m_section, m_section, m_material);
    }
    CSystem sys;
    // b is constructed from sys, which therefore has to exist first; declaring sys above b
    // guarantees that, since members are initialised in declaration order.
    StructureBuilder b{sys};
    CMaterial* m_material = nullptr;
    CCrossSection* m_section = nullptr;
    CMember* m_member = nullptr;
    // Passed unchanged to every ApplyMemberRecord call, holding its default-constructed values.
    SMemberDefaults m_defaults;
};

TEST(DegToRadTest, QuarterTurnsAreTheAnglesTheSectionRecognises)
{
    // acos(-1) yields π to double precision without relying on a library constant.
    const double pi = std::acos(-1.0);
    // The test name ties these quarter turns to the angles the section recognises, so the
    // conversions must land on exactly the same doubles as the multiples of π, not merely near
    // them.
    EXPECT_EQ(DegToRad(90.0), pi / 2.0);
    EXPECT_LT(std::fabs(DegToRad(90.0) - pi / 2.0), kTurnTolerance);
    EXPECT_EQ(DegToRad(180.0), pi);
    EXPECT_EQ(DegToRad(270.0), 3.0 * pi / 2.0);
    // The reverse conversion must be exact as well: 3π/2 comes back as exactly 270.
    EXPECT_EQ(RadToDeg(3.0 * pi / 2.0), 270.0);
    // 45° is no quarter turn, so closeness within 1e-15 is enough.
    EXPECT_NEAR(DegToRad(45.0), pi / 4.0, 1e-15);
}

// A turned section shows its Iz as Iy; OK hands back the stored values, so
// the write-back finds the same section.
TEST_F(Member_PropDlgTest, EveryBitmapIsDrawnAndTheButtonFacesDiffer)
{
    // The three label pictures come first, then every face of the material and section database
    // buttons; face 0 serves as the normal face and face 3 as the greyed one in the next test.
    std::vector<UINT> ids = {IDB_MP_ALPHA_T, IDB_MP_GAMMA, IDB_MP_ANGLE};
    ids.insert(ids.end(), std::begin(IDB_MP_MATERIAL_DB), std::end(IDB_MP_MATERIAL_DB));
    ids.insert(ids.end(), std::begin(IDB_MP_SECTION_DB), std::end(IDB_MP_SECTION_DB));
    // A sheet of all the pictures, four times enlarged, to look at.
    QImage sheet(4 * 48 * static_cast<int>(ids.size()), 4 * 24, QImage::Format_ARGB32);
    // A light grey ground lets the transparent parts of each picture show on the review sheet.
    sheet.fill(QColor(240, 240, 240));
    QPainter sheetPainter(&sheet);
    // In 4× units each picture gets a 48-by-24 slot and starts at x = 48·i + 2, e.g. picture 3 at
    // 146; a height of at most 20 plus the offset of 2 fits in 24.
    sheetPainter.scale(4, 4);
    std::vector<QImage> drawn;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const QPixmap pm = DrawMemberBitmap(ids[i]);
        // A null pixmap would make the remaining checks meaningless, so this case stops here; the
        // streamed id names the failing bitmap.
        ASSERT_FALSE(pm.isNull()) << ids[i];
        // More than ten inked pixels rules out a picture that is blank or nearly so.
        EXPECT_GT(InkedPixels(pm), 10) << ids[i];
        EXPECT_LE(pm.height(), 20) << ids[i]; // fits a row of the dialog
        sheetPainter.drawPixmap(static_cast<int>(i) * 48 + 2, 2, pm);
        drawn.push_back(pm.toImage());
    }
    // The painter is ended so the sheet is no longer being painted when it is saved.
    sheetPainter.end();
    EXPECT_TRUE(sheet.save(ScreenPath("member-bitmaps.png")));
    // The labels and the eight faces are all different pictures.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << ids[i] << " " << ids[j];
    // Ids outside the known set, zero included, must give a null pixmap rather than some picture.
    for (UINT unknown : {0u, 302u, 306u, 337u})
        EXPECT_TRUE(DrawMemberBitmap(unknown).isNull()) << unknown;
}

TEST_F(Member_PropDlgTest, LabelsAndDatabaseButtonsShowTheirPictures)
{
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member)); // start and end linked
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Each label must carry exactly the picture DrawMemberBitmap makes for it, compared
            // pixel by pixel through QImage equality.
            for (const auto& [id, bitmap] : {std::pair{IDC_MP_ALPHA_T_LABEL, IDB_MP_ALPHA_T},
                                             std::pair{IDC_MP_GAMMA_LABEL, IDB_MP_GAMMA},
                                             std::pair{IDC_MP_ANGLE_LABEL, IDB_MP_ANGLE}})
            {
                auto* label = qobject_cast<QLabel*>(d.Control(id));
                ASSERT_NE(label, nullptr) << id;
                EXPECT_EQ(label->pixmap().toImage(), DrawMemberBitmap(bitmap).toImage()) << id;
            }
            // When enabled, all three database buttons show face 0 of their set; the start and end
            // buttons share the section faces.
            for (const auto& [id, face] : {std::pair{IDC_MP_MATERIAL_DB, IDB_MP_MATERIAL_DB[0]},
                                           std::pair{IDC_MP_START_DB, IDB_MP_SECTION_DB[0]},
                                           std::pair{IDC_MP_END_DB, IDB_MP_SECTION_DB[0]}})
            {
                auto* button = qobject_cast<QPushButton*>(d.Control(id));
                ASSERT_NE(button, nullptr) << id;
                const QSize size = DrawMemberBitmap(face).size();
                // The buttons carry only a picture: no text, and an icon size equal to the
                // picture's size.
                EXPECT_TRUE(button->text().isEmpty()) << id;
                EXPECT_EQ(button->iconSize(), size) << id;
                EXPECT_EQ(button->icon().pixmap(size, QIcon::Normal).toImage(), DrawMemberBitmap(face).toImage())
                    << id;
                // The button is sized to its picture.
                EXPECT_LT(button->width(), size.width() + 12) << id;
            }
            // Linked: the end's database button is off and shows its grey face.
            EXPECT_FALSE(d.IsEnabled(IDC_MP_END_DB));
            // The end button's disabled icon must render as face 3 of the section set.
            auto* end = qobject_cast<QPushButton*>(d.Control(IDC_MP_END_DB));
            const QSize size = DrawMemberBitmap(IDB_MP_SECTION_DB[3]).size();
            EXPECT_EQ(end->icon().pixmap(size, QIcon::Disabled).toImage(),
                      DrawMemberBitmap(IDB_MP_SECTION_DB[3]).toImage());
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Member_PropDlgTest, ATurnedSectionShowsIzAndComesBackUnchanged)
{
    // The fixture's section is dropped from the start and both ends take a new section already
    // turned by π/2, with the fixture's Iy and Iz; removing index 0 then leaves that section as
    // the only one.
    m_member->SetStartCrossSection(nullptr);
    auto* turned = new CCrossSection(&sys, 1, 53.8e-4, 8.356e-5, "HEB", "160", CS_KIND_I, Pi() / 2.0);
    turned->SetIz(6.038e-6);
    sys.AddCrossSection(turned);
    m_member->SetStartCrossSection(turned);
    m_member->SetEndCrossSection(turned);
    sys.RemoveCrossSection(0);
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Turning leaves the area alone: 53.8e-4 m² still shows as 53.8.
            EXPECT_EQ(d.Text(IDC_MP_START_A), "53.8");
            // With the quarter turn the Iy fields show Iz, 6.038e-6 m⁴ as 603.8, on both ends
            // since they are linked.
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "603.8");
            EXPECT_EQ(d.Text(IDC_MP_END_IY), "603.8");
            EXPECT_EQ(d.Text(IDC_MP_LINK), "<>");
            EXPECT_FALSE(d.IsEnabled(IDC_MP_END_DB));
            EXPECT_TRUE(d.IsEnabled(IDC_MP_START_ANGLE));
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OK hands back the stored values, not the shown ones: an angle of exactly π/2 and the stored
    // iy of 8.356e-5.
    const SMemberRecord r = dlg.GetRecord();
    EXPECT_EQ(r.start.angle, std::acos(-1.0) / 2.0);
    EXPECT_TRUE(DblEqual(r.start.iy, 8.356e-5));
    // Applying the unchanged record must return false and leave the member on the very same
    // section object, with no second section created.
    EXPECT_FALSE(ApplyMemberRecord(sys, 0, r, m_defaults));
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_EQ(m_member->GetStartCrossSection(), turned);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Member_PropDlgTest, ChoosingNinetyDegreesShowsIzAndKeepsTheSectionIy)
{
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Before the turn, Iy shows the stored 8.356e-5 m⁴ as 8356.
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "8356");
            // Item 1 of the angle combo is the 90° entry, as the record's angle of π/2 below
            // confirms.
            d.SelectComboItem(IDC_MP_START_ANGLE, 1);
            EXPECT_EQ(d.Text(IDC_MP_START_IY), "603.8");
            EXPECT_EQ(d.Text(IDC_MP_END_IY), "603.8"); // linked
            // The shown name is "IPE 300" while the record's profileName is only "300".
            EXPECT_EQ(d.Text(IDC_MP_START_NAME), "IPE 300");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SMemberRecord r = dlg.GetRecord();
    EXPECT_EQ(r.start.angle, Pi() / 2.0);
    EXPECT_EQ(r.end.angle, Pi() / 2.0);
    EXPECT_TRUE(DblEqual(r.start.iy, 8.356e-5));
    EXPECT_EQ(r.start.profileName, "300");
    // This record differs from the member, so applying returns true; one section remains because
    // the fixture's unturned one has lost its last user.
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    ASSERT_EQ(sys.GetCrossSectionCount(), 1u); // the unturned one is no longer used
    // The member's new section reports 6.038e-6 from GetIy, the fixture's Iz, although the record
    // carried iy = 8.356e-5.
    EXPECT_EQ(m_member->GetStartCrossSection()->GetIy(), 6.038e-6);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Member_PropDlgTest, TypingAnAreaIntoALinkedDialogMakesBothSectionsAnonymous)
{
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The 60 cm² typed into the start is mirrored to the end because the ends are linked,
            // and the edit clears both names and disables both angle combos.
            d.Type(IDC_MP_START_A, "60");
            EXPECT_EQ(d.Text(IDC_MP_END_A), "60");
            EXPECT_EQ(d.Text(IDC_MP_START_NAME), "");
            EXPECT_EQ(d.Text(IDC_MP_END_NAME), "");
            EXPECT_FALSE(d.IsEnabled(IDC_MP_START_ANGLE));
            EXPECT_FALSE(d.IsEnabled(IDC_MP_END_ANGLE));
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SMemberRecord r = dlg.GetRecord();
    for (const SSectionRecord* s : {&r.start, &r.end})
    {
        // Each end becomes a bare section: no kind, angle 0, no profile name and no Iz, with a =
        // 60e-4 m² and the untouched Iy, both within the relative tolerance of the text round
        // trip.
        EXPECT_EQ(s->kind, kSectionKindNone);
        EXPECT_EQ(s->angle, 0.0);
        EXPECT_TRUE(s->profileName.IsEmpty());
        EXPECT_FALSE(s->has[CCrossSection::OPT_IZ]);
        EXPECT_NEAR(s->a, 60e-4, 60e-4 * kDblRelTolerance);
        EXPECT_NEAR(s->iy, 8.356e-5, 8.356e-5 * kDblRelTolerance);
    }
    EXPECT_TRUE(script.Problems().isEmpty());
}

// Filling the dialog never anonymises the material; typing E does, keeping E05 and G05.
TEST_F(Member_PropDlgTest, EditingEMakesTheMaterialAnonymousButKeepsE05AndG05)
{
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member));
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Name and standard show as read, so merely filling the controls must not mark the
            // material as edited.
            EXPECT_EQ(d.Text(IDC_MP_MATERIAL_NAME), "S235 S235");
            EXPECT_EQ(d.Text(IDC_MP_STANDARD), "DIN 18800");
            // E is typed in the record's own unit: "200000000" comes back as e = 2.0e8.
            d.Type(IDC_MP_E, "200000000");
            EXPECT_EQ(d.Text(IDC_MP_MATERIAL_NAME), "");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const SMemberRecord r = dlg.GetRecord();
    // The edited material loses its name, its norm class and its Fy flag but keeps E05 and G05.
    EXPECT_TRUE(r.material.name.IsEmpty());
    EXPECT_TRUE(r.material.normClass.IsEmpty());
    EXPECT_FALSE(r.material.has[CMaterial::OPT_FY]);
    EXPECT_TRUE(r.material.has[CMaterial::OPT_E05]);
    EXPECT_TRUE(r.material.has[CMaterial::OPT_G05]);
    EXPECT_EQ(r.material.e, 2.0e8);
    // The material count stays at 1 because the fixture's material is no longer used, and the
    // member's E05 is still the fixture's 1.9e8.
    EXPECT_TRUE(ApplyMemberRecord(sys, 0, r, m_defaults));
    ASSERT_EQ(sys.GetMaterialCount(), 1u); // the old one is unused and gone
    EXPECT_EQ(m_member->GetMaterial()->GetE05(), 1.9e8);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Member_PropDlgTest, SubdivisionsFromOneToAThousandAndCablesNeedALength)
{
    // parts and ratio are typed as text, cable is set on m_nCable before the dialog opens, and
    // accepted says whether OK may close it.
    struct SCase
    {
        const char* parts;
        int cable;
        const char* ratio;
        bool accepted;
    };
    // Parts must lie within 1 to 1000, so 0 and 1001 fail; with a cable the ratios 0 and -10 fail,
    // while ratio 0 without a cable and 101 with one pass.
    const SCase cases[] = {{"1", 0, "100", true},     {"1000", 0, "100", true}, {"0", 0, "100", false},
                           {"1001", 0, "100", false}, {"5", 1, "0", false},     {"5", 1, "-10", false},
                           {"5", 0, "0", true},       {"5", 1, "101", true}};
    for (const SCase& c : cases)
    {
        // A fresh dialog and script for every case, so message counts and field values never carry
        // over.
        CMember_PropDlg dlg;
        dlg.SetRecord(ReadMemberRecord(*m_member));
        dlg.m_nCable = c.cable;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_MP_PARTS, c.parts);
                d.Type(IDC_MP_CABLE_RATIO, c.ratio);
                d.Click(IDOK);
                // A refused OK leaves the dialog open, and it is then cancelled so that DoModal
                // returns.
                EXPECT_EQ(d.IsOpen(), !c.accepted) << c.parts << " " << c.ratio;
                if (d.IsOpen())
                    d.Click(IDCANCEL);
            });
        // A refused case raises exactly one message box, whose answer is queued before DoModal
        // runs the script.
        if (!c.accepted)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.parts << " " << c.ratio;
        EXPECT_EQ(script.Messages().size(), c.accepted ? 0 : 1) << c.parts << " " << c.ratio;
        EXPECT_TRUE(script.Problems().isEmpty()) << c.parts;
    }
}

TEST_F(Member_PropDlgTest, TheBeddingButtonsOpenTheBeddingEditor)
{
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*m_member));
    int opened = 0;
    // The bedding editor is replaced by a lambda that counts its calls, writes 4000 into the end-Z
    // value and reports acceptance.
    dlg.m_editBedding = [&](SBeddingValues& v)
    {
        ++opened;
        v[BEDDING_END_Z] = 4000.0;
        return true;
    };
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_MP_BEDDED); // ticked: opens
            d.Click(IDC_MP_BEDDED); // unticked: does not
            // The bedding button opens the editor whatever the tick, which brings opened to 2.
            d.Click(IDC_MP_BEDDING);
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(opened, 2);
    // The editor's value reaches the record, while the checkbox, ticked and then unticked, leaves
    // bedded false.
    EXPECT_EQ(dlg.GetRecord().bedding[BEDDING_END_Z], 4000.0);
    EXPECT_FALSE(dlg.GetRecord().bedded);
}

class MemberPropScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MemberPropScreens, OneMember)
{
    // Any resource set other than the German one is filed under the English screenshot name.
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* m = b.Material();
    CCrossSection* s = b.Section(53.8e-4, 8.356e-5);
    s->SetIz(6.038e-6);
    // Start and end share section s, so the dialog opens linked as in the fixture.
    CMember* member = b.Member("S1", b.Node("1", 0, 0), b.Node("2", 5, 0), s, s, m);
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*member));
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The screenshot is taken first, while the dialog still shows its initial linked
            // state.
            EXPECT_TRUE(d.GrabPng(ScreenPath("member-properties-" + lang + ".png")));
            // Clicking the link button unlinks the ends: its text turns to "=" and the end
            // database button becomes usable.
            d.Click(IDC_MP_LINK);
            EXPECT_EQ(d.Text(IDC_MP_LINK), "=");
            EXPECT_TRUE(d.IsEnabled(IDC_MP_END_DB));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberPropScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

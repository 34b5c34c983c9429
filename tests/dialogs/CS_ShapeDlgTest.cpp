// The parametric section dialogs on their own: checks, naming, messages, the
// values they store, and the units on the way into and out of the database.

#include "DialogsTestSupport.h"
#include "dialogs/CS_ShapeDlgs.h"
#include "dialogs/SectionValues.h"

namespace
{
// Every test starts from an empty database opened in m_db. The shape dialogs write through m_db
// directly, without the selection dialog.
class CS_ShapeDlgTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        m_path = MakeDatabase("");
        m_db.OpenDatabase(m_path.c_str());
    }
    // Runs `dlg` with the dimensions typed by `type` and the name `name`,
    // clicking OK once and then Cancel when it stayed open.
    QStringList RunOnce(CCS_ShapeDlg& dlg, const std::function<void(CDialogDriver&)>& type, const char* name,
                        int answers = 1)
    {
        // The dialog needs the database and its kind's user class before DoModal; both are set
        // here.
        dlg.m_pDatabase = &m_db;
        dlg.m_strClass = GetUserSectionClass(dlg.GetKind());
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                type(d);
                d.Type(IDC_CS_NAME, name);
                // If the dialog refuses the input, it stays open; Cancel then closes it, so
                // m_result becomes IDCANCEL instead of IDOK.
                d.Click(IDOK);
                if (d.IsOpen())
                    d.Click(IDCANCEL);
            });
        // One message box is answered by default, enough for a single refusal.
        for (int i = 0; i < answers; ++i)
            script.AnswerMessageBox(IDOK);
        m_result = dlg.DoModal();
        return script.Messages();
    }
    std::string m_path;
    CTkDatabase m_db;
    INT_PTR m_result = 0;
};

auto TypeI(const char* b, const char* h, const char* tf, const char* tw)
{
    // The pointers are captured by value; callers pass string literals, which outlive the handler.
    return [=](CDialogDriver& d)
    {
        d.Type(IDC_CS_IN_B, b);
        d.Type(IDC_CS_IN_H, h);
        d.Type(IDC_CS_IN_TF, tf);
        d.Type(IDC_CS_IN_TW, tw);
    };
}
} // namespace

// Each check is tried at its limit and just past it. For I: h 20 equals 2 × tf 10 and passes,
// while 19.9 is refused, and tw 100.1 over b 100 is refused. For RH: b 100 equals 2 × 50 and
// passes, while 99 is refused. For KH: d 100 passes with t 50 and is refused with 50.1. For T:
// equal widths bo 10 and bu 10 are already refused.
TEST_F(CS_ShapeDlgTest, ChecksPassAtTheirLimitsAndRefuseBeyondThem)
{
    struct
    {
        std::function<std::unique_ptr<CCS_ShapeDlg>()> make;
        std::function<void(CDialogDriver&)> type;
        const char* message; // empty: passes
    } cases[] = {
        {[] { return std::make_unique<CCS_I_Dlg>(); }, TypeI("100", "20", "10", "5"), ""},
        {[] { return std::make_unique<CCS_I_Dlg>(); }, TypeI("100", "19.9", "10", "5"),
         "The height is less than twice the thickness of the flange."},
        {[] { return std::make_unique<CCS_I_Dlg>(); }, TypeI("100", "200", "10", "100.1"),
         "The thickness of the web is greater than the width."},
        {[] { return std::make_unique<CCS_RH_Dlg>(); }, TypeI("100", "20", "10", "50"), ""},
        {[] { return std::make_unique<CCS_RH_Dlg>(); }, TypeI("99", "200", "10", "50"),
         "Width is smaler than 2 x thickness of web"},
        {[] { return std::make_unique<CCS_KH_Dlg>(); },
         [](CDialogDriver& d)
         {
             d.Type(IDC_CS_IN_D, "100");
             d.Type(IDC_CS_IN_TF, "50");
         },
         ""},
        {[] { return std::make_unique<CCS_KH_Dlg>(); },
         [](CDialogDriver& d)
         {
             d.Type(IDC_CS_IN_D, "100");
             d.Type(IDC_CS_IN_TF, "50.1");
         },
         "Diameter is smaler than 2 x thickness of holow section"},
        {[] { return std::make_unique<CCS_T_Dlg>(); },
         [](CDialogDriver& d)
         {
             d.Type(IDC_CS_IN_BO, "10");
             d.Type(IDC_CS_IN_BU, "10");
             d.Type(IDC_CS_IN_HO, "1");
             d.Type(IDC_CS_IN_HU, "9");
         },
         "Bottom width must be smaler than top width\n(please rotate cross-section 180°)"},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        auto dlg = c.make();
        const std::string name = "case" + std::to_string(n++);
        const QStringList messages = RunOnce(*dlg, c.type, name.c_str());
        // An empty expected message means the input passes: no message, IDOK, and a stored row
        // with a negative id in the user class.
        if (*c.message == 0)
        {
            EXPECT_TRUE(messages.isEmpty()) << name << ": " << messages.join("|").toStdString();
            EXPECT_EQ(m_result, IDOK) << name;
            EXPECT_LT(IdOf(m_path, ToQString(dlg->m_strClass).toStdString(), name), 0) << name;
        }
        else
        {
            // A refusal gives exactly one message, leaves the dialog to Cancel, and stores no row.
            ASSERT_EQ(messages.size(), 1) << name;
            EXPECT_EQ(messages[0], c.message) << name;
            EXPECT_EQ(m_result, IDCANCEL) << name;
            EXPECT_EQ(IdOf(m_path, ToQString(dlg->m_strClass).toStdString(), name), 0) << name;
        }
    }
}

TEST_F(CS_ShapeDlgTest, AnEmptyNameIsRefused)
{
    CCS_I_Dlg dlg;
    const QStringList messages = RunOnce(dlg, TypeI("100", "200", "10", "5"), "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Please enter name of cross-section");
    EXPECT_EQ(m_result, IDCANCEL);
    // ProfileCount stays 0 in the empty database, so nothing at all was written.
    EXPECT_EQ(ProfileCount(m_path), 0);
}

TEST_F(CS_ShapeDlgTest, TheSolidRectangleSpeaksGermanInEveryLanguage)
{
    // The name is left empty, so the dialog refuses it; its message text is German in the test's
    // language too.
    CCS_RV_Dlg empty;
    const QStringList messages = RunOnce(
        empty,
        [](CDialogDriver& d)
        {
            d.Type(IDC_CS_IN_B, "12");
            d.Type(IDC_CS_IN_H, "36");
        },
        "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Bitte Profil-Typ eingeben");
}

TEST_F(CS_ShapeDlgTest, ASolidCircleStoresAZeroWarpingConstantAndNoThicknesses)
{
    CCS_KV_Dlg dlg;
    RunOnce(
        dlg, [](CDialogDriver& d) { d.Type(IDC_CS_IN_D, "6"); }, "D6");
    ASSERT_EQ(m_result, IDOK);
    const int id = dlg.m_nProfileId;
    EXPECT_EQ(id, IdOf(m_path, "* KV", "D6"));
    EXPECT_EQ(StoredValue(m_path, id, "Iwx10-3"), 0.0);
    EXPECT_EQ(StoredValue(m_path, id, "h"), 60.0); // cm shown, mm stored
    EXPECT_NEAR(StoredValue(m_path, id, "IT"), 127.23, kShownTolerance);
    // A solid circle writes none of these keys, so each one reads as the -1.0e300 marker for
    // absent values.
    for (const char* key : {"Avz", "tw", "tf", "t"})
        EXPECT_EQ(StoredValue(m_path, id, key), -1.0e300) << key;
}

TEST_F(CS_ShapeDlgTest, TheWarpingConstantIsStoredInThousandsAndReadBackInCm6)
{
    SSectionValues v;
    v.A = 10.0;
    v.Iy = 100.0;
    v.Iw = 2000.0;
    v.bIw = true;
    // SectionValuesToStore divides Iw by 1000 for the "Iwx10-3" key: 2000 is stored as 2.
    // ReadSectionValues multiplies it back.
    const int id = m_db.WriteProfile(kKindI, "* I", "Iw", 0, SectionValuesToStore(v, kKindI));
    EXPECT_EQ(StoredValue(m_path, id, "Iwx10-3"), 2.0);
    const SSectionValues back = ReadSectionValues(m_db, id, kKindI);
    EXPECT_DOUBLE_EQ(back.Iw, 2000.0);
    EXPECT_TRUE(back.bIw);
    // A present web thickness, though none is stored.
    EXPECT_TRUE(back.bTw);
    // The web thickness is flagged present while its value reads 0.
    EXPECT_EQ(back.tw, 0.0);
}

TEST_F(CS_ShapeDlgTest, AWeldedTKeepsItsMillimetresAndATBeamGoesFromCentimetres)
{
    struct
    {
        int kind;
        double h;      // shown
        double stored; // "h" in the database
    } cases[] = {{kKindT, 60.0, 600.0}, {kKindTW, 600.0, 600.0}};
    for (const auto& c : cases)
    {
        SSectionValues v;
        v.h = c.h;
        v.bH = true;
        const auto stored = SectionValuesToStore(v, c.kind);
        const auto h =
            std::find_if(stored.begin(), stored.end(), [](const auto& p) { return p.first == "h"; });
        ASSERT_NE(h, stored.end());
        EXPECT_EQ(h->second, c.stored);
        ConvertSectionValuesToSI(v, c.kind);
        EXPECT_DOUBLE_EQ(v.h, 0.6);
    }
}

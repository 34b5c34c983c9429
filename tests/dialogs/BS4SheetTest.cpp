// The BS4 sheet, which no command opens: its input page with the profile
// choice and "Opti", the values' checks, the result page's protocol and
// proposed file name, and both pages rendered for review.

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/CalcBS4.h"
#include "dialogs/BS4PropSheet.h"
#include "dialogs/DesignProfile.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/IQBS4R1.h"
#include "model/IQSystem.h"
#include "model/Support.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTextEdit>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The BS4 design, noting the profile of the member's start section whenever
// a result is asked for with another profile than the time before: the
// profiles the member was designed with, in order.
class CRecordingBS4Design : public CBS4Design
{
public:
    // Consecutive repeats are dropped, so a run of results for one profile adds a single entry.
    std::vector<CString> designedWith;

    // Looks up the owner's member at index i and notes its start profile, skipping entries that
    // are not CMember; the result itself still comes from the base class.
    IQBS4MR1* GetMemberResult(IQLoadCase& owner, std::unique_ptr<CBS4ResultStore>& store, int i) override
    {
        if (auto* m = dynamic_cast<CMember*>(owner.GetSystem()->GetMember(i)))
        {
            const CString name = m->GetStartCrossSection()->GetProfileName();
            // A name is recorded only when it differs from the last one recorded.
            if (designedWith.empty() || designedWith.back() != name)
                designedWith.push_back(name);
        }
        return CBS4Design::GetMemberResult(owner, store, i);
    }
};

// A single static instance is shared by every test, so its list carries over unless it is cleared.
CRecordingBS4Design& Recorder()
{
    static CRecordingBS4Design design;
    return design;
}

// The catalogue values of a solid rectangle b x h [cm].
std::vector<std::pair<std::string, double>> Rectangle(double b, double h)
{
    // A is b·h, Iy b·h³/12, Iz h·b³/12 and IT h·b³/6, while h and b are stored as ten times their
    // cm values; for example, Rectangle(4, 5) has A = 20.
    return {{"A", b * h},           {"Iy", b * h * h * h / 12}, {"Iz", h * b * b * b / 12},
            {"IT", h * b * b * b / 6}, {"h", 10 * h},             {"b", 10 * b}};
}

class BS4SheetTest : public DesignSheetTest
{
protected:
    // The set-up lambda clears the recorded profiles and installs Recorder as the BS4 design; the
    // tear-down lambda sets the design back to nullptr.
    BS4SheetTest()
        : DesignSheetTest(
              [] {
                  Recorder().designedWith.clear();
                  SetBS4Design(&Recorder());
              },
              [] { SetBS4Design(nullptr); })
    {
    }

    // A 4.5 m tie "S3" of a catalogue RV section "12/20" of sawn timber.
    void Build()
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        // The class as the language of the catalogue names it.
        int id = 0;
        // FindProfile throws when a class lacks the profile, so the loop moves on to the next
        // class name; id stays 0 if neither name is found.
        for (const char* cls : {"Sawn timber", "Kantholz"})
        {
            try
            {
                id = db.FindProfile(cls, "12/20");
                break;
            }
            catch (...)
            {
            }
        }
        SSectionRecord record;
        // ReadProfileRecord must succeed for kind RV at angle 0 before the tie is built.
        ASSERT_TRUE(ReadProfileRecord(db, id, CS_KIND_RV, 0.0, record));
        BuildWith(record);
    }

    // The tie of section `record`.
    void BuildWith(const SSectionRecord& record)
    {
        // Each call starts from a new document, so tests and loop passes can rebuild freely.
        NewDocument();
        auto* mat = new CMaterial(sys, 0, "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
        AddSpan(4.5, "1", "2", "S3", Section(record), mat);
        // A nodal load of 10, 0, 0 is put on the node at index 1 before FinishDocument completes
        // the set-up.
        lc->AddConNL(new CConNL(lc, 0, "N", sys->GetNodeAt(1), 10.0, 0.0, 0.0));
        FinishDocument();
    }
};
} // namespace

TEST_F(BS4SheetTest, OptiIsEnabledValuesAreCheckedAndProtocolsWritten)
{
    Build();
    // This path fixes the proposed file name checked below: the extension is dropped and
    // "_Stab_S3" is appended.
    doc->SetPathName("Daten/Halle.tkf");
    CBS4PropSheet sheet("BS4 S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(CBS4ShortDlg::IDC_OPTI));
        auto* protocol = qobject_cast<QTextEdit*>(d.Control(CBS4ShortDlg::IDC_PROTOCOL));
        ASSERT_NE(protocol, nullptr);
        EXPECT_TRUE(protocol->toPlainText().contains("Stab S3")) << protocol->toPlainText().toStdString();
        EXPECT_TRUE(protocol->toPlainText().contains("4.50"));
        // Every value starts at 0: "Bemessen" is refused by area ratio 1,
        // and so is leaving the page.
        d.Click(CBS4ShortDlg::IDC_DESIGN);
        // The design is refused while area ratio 1 is still 0, and the focus moves to that field.
        EXPECT_EQ(d.FocusedId(), CBS4ShortDlg::IDC_AREA_RATIO_1);
        d.Click(IDCANCEL);
    });
    // The one message box from the refused design is answered with OK, hence exactly one recorded
    // message.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.Messages().size(), 1);

    // The result page, shown first.
    CBS4PropSheet results("BS4 S3", nullptr, 1);
    results.InitForLoadCase(lc, 0, doc.get());
    CUiScript second;
    second.OnDialog([&](CDialogDriver& d) {
        ASSERT_NE(results.ResultPage().RichEdit(), nullptr);
        EXPECT_NE(results.ResultPage().RichEdit()->GetPlainText().Find("Nachweise nach"), -1);
        EXPECT_EQ(results.ResultPage().ProposedFileName(), CString("Daten/Halle_Stab_S3"));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(results.DoModal(), IDCANCEL);
    EXPECT_TRUE(second.Problems().isEmpty()) << second.Problems().join("; ").toStdString();
    // Only the pages asked the owner for a result.
    ASSERT_NE(lc->GetBS4R1(), nullptr);
    EXPECT_EQ(lc->GetBS4R1()->GetSize(), 1);
}

TEST_F(BS4SheetTest, ProfileChoiceChangesTheMembersSection)
{
    Build();
    CBS4PropSheet sheet("BS4 S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(CBS4ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->currentText(), QString("12/20"));
        const int other = names->findText("12/24");
        ASSERT_GE(other, 0);
        // Choosing 12/24 writes the new profile into the member's start section at once, while the
        // dialog is still open.
        d.SelectComboItem(CBS4ShortDlg::IDC_NAME, other);
        const CCrossSection* cs = sys->GetMemberAt(0)->GetStartCrossSection();
        EXPECT_EQ(cs->GetProfileName(), CString("12/24"));
        // The section is replaced in place, so the system still holds one cross-section.
        EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
        // A solid rectangle's thicknesses are read by its kind: the catalogue
        // has neither "tf" nor "tw", so the section has neither.
        EXPECT_FALSE(cs->HasTf());
        EXPECT_FALSE(cs->HasTw());
        d.Click(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(BS4SheetTest, OptiDesignsEveryProfileByIncreasingAreaAndKeepsTheLargest)
{
    // Listed (sorted by name) with areas of 30, 10 and 20 cm².
    const char* const cls = "Testholz";
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        db.WriteProfile(CS_KIND_RV, cls, "10/3", 0, Rectangle(10, 3));
        db.WriteProfile(CS_KIND_RV, cls, "2/5", 0, Rectangle(2, 5));
        db.WriteProfile(CS_KIND_RV, cls, "4/5", 0, Rectangle(4, 5));
    }
    // The member starts on 4/5, the middle area.
    BuildWith(CatalogueProfile(cls, "4/5", CS_KIND_RV));
    CBS4PropSheet sheet("BS4 S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(CBS4ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->count(), 3);
        EXPECT_EQ(names->itemText(0), QString("10/3"));
        // Clearing here drops any designs recorded while the sheet opened, so only those made by
        // Opti are counted.
        Recorder().designedWith.clear();
        d.Click(CBS4ShortDlg::IDC_OPTI);
        // The lists keep their selection.
        EXPECT_EQ(names->currentText(), QString("4/5"));
        EXPECT_EQ(Shown(d, CBS4ShortDlg::IDC_GROUP), QString(cls));
        auto* protocol = qobject_cast<QTextEdit*>(d.Control(CBS4ShortDlg::IDC_PROTOCOL));
        ASSERT_NE(protocol, nullptr);
        EXPECT_TRUE(protocol->toPlainText().contains("10/3")) << protocol->toPlainText().toStdString();
        d.Click(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty());
    // Opti designs in order of increasing area (10, 20, then 30) and keeps 10/3, the last, even
    // though the list showed 4/5 while the dialog was open.
    EXPECT_EQ(Recorder().designedWith, (std::vector<CString>{"2/5", "4/5", "10/3"}));
    EXPECT_EQ(ProfileName(), CString("10/3"));
    // Both ends of the member share one section, and no extra section is added.
    EXPECT_EQ(Member()->GetEndCrossSection(), Member()->GetStartCrossSection());
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(BS4SheetTest, OptiLeavesTheUsersOwnIUAndKVGroupsAlone)
{
    struct Case
    {
        int kind;
        const char* small;
        const char* large;
        bool searched;
    };
    const char* const cls = "* Eigene";
    // In the user's own class "* Eigene", only the RV profiles are searched; the I, U and KV cases
    // stay on the small profile with no designs recorded.
    const Case cases[] = {{CS_KIND_I, "I 1", "I 2", false},
                          {CS_KIND_U, "U 1", "U 2", false},
                          {CS_KIND_KV, "KV 1", "KV 2", false},
                          {CS_KIND_RV, "RV 1", "RV 2", true}};
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        for (const Case& c : cases)
        {
            // Each kind gets rectangle values of 4×5 and 6×8, so the large profile's area is 48
            // against 20.
            db.WriteProfile(c.kind, cls, c.small, 0, Rectangle(4, 5));
            db.WriteProfile(c.kind, cls, c.large, 0, Rectangle(6, 8));
        }
    }
    for (const Case& c : cases)
    {
        BuildWith(CatalogueProfile(cls, c.small, c.kind));
        CBS4PropSheet sheet("BS4 S3");
        sheet.InitForLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            EXPECT_EQ(Shown(d, CBS4ShortDlg::IDC_GROUP), QString(cls)) << c.kind;
            EXPECT_EQ(Shown(d, CBS4ShortDlg::IDC_NAME), QString(c.small)) << c.kind;
            Recorder().designedWith.clear();
            d.Click(CBS4ShortDlg::IDC_OPTI);
            d.Click(IDCANCEL);
        });
        sheet.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        EXPECT_EQ(ProfileName(), CString(c.searched ? c.large : c.small)) << c.kind;
        // The search designs both RV profiles and so records two entries; the other kinds record
        // none.
        EXPECT_EQ(Recorder().designedWith.size(), c.searched ? 2u : 0u) << c.kind;
    }
}

TEST_F(BS4SheetTest, NoSheetWithoutValidForces)
{
    Build();
    // With the support at index 1 removed and the load case marked modified, the sheet is expected
    // to end with code 3 and show no message box.
    sys->RemoveSupport(1);
    lc->SetModified();
    CBS4PropSheet sheet("BS4 S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    EXPECT_EQ(sheet.DoModal(), 3);
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(BS4SheetTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        // "de" or "en" is put into the image file names.
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        Build();
        // Page 0 is saved under the first name and page 1 under the second.
        const char* names[] = {"bs4-sheet-557", "bs4-sheet-556"};
        // Each page is shown first: the input page cannot be left before
        // its values are entered.
        for (UINT page = 0; page < 2; ++page)
        {
            // The loop index is passed as the start page, so each page is the one shown and saved.
            CBS4PropSheet sheet("BS4 Stab S3", nullptr, page);
            sheet.InitForLoadCase(lc, 0, doc.get());
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                EXPECT_TRUE(SaveSheetScreen(d, QString("%1-%2.png").arg(names[page], lang)));
                d.Click(IDCANCEL);
            });
            sheet.DoModal();
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
    }
}

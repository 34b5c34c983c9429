// Design of one member from the view: the standard of the member's
// material, the sheet bound to what the view shows, and the undo step of an
// accepted sheet or the state at opening after a rejected one.

#include "EditModeFixture.h"

#include "design/din18800/Din18800Design.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/ec3/EC3Design.h"
#include "design/ec5/EC5Design.h"
#include "dialogs/Din18800PropSheet.h"
#include "dialogs/EC3PropSheet.h"
#include "dialogs/EC5PropSheet.h"
#include "dialogs/OENB4200PropSheet.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/Din18800MProp.h"
#include "platform/ui/TestDriver.h"

#include <QComboBox>

#include <functional>

namespace
{
// Each test starts with the DIN 18800 and EC3 designs registered, loads on two load cases, and an
// undo history reset after those loads, so the tests expect a snapshot count of 1 until a sheet is
// accepted.
class DesignMemberTest : public EditModeFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because it creates the document `d` and the `view` used
        // below.
        EditModeFixture::SetUp();
        // Only these two designs are registered for every test; the EC5 and ÖNORM B 4200 tests
        // register their own and clear them at their end.
        RegisterDin18800Design();
        RegisterEC3Design();
        // Set before any sheet opens, so the sheets work on the default database.
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        // Loads of 10.0 on load case (0, 0) and 5.0 on load case (1, 0) give the designed member
        // forces in the shown load cases.
        d.AddTipLoad(d.LoadCase(0, 0), 10.0);
        d.AddTipLoad(d.LoadCase(1, 0), 5.0);
        // Taken after the loads, so they are part of the baseline and not an undoable step.
        d.doc.ResetUndo();
    }
    void TearDown() override
    {
        // Passing nullptr unregisters the designs, so they do not carry over into later tests;
        // this happens before the base fixture tears down the document.
        SetDin18800Design(nullptr);
        SetEC3Design(nullptr);
        EditModeFixture::TearDown();
    }
    // Changes member 0's material directly, without an undo step; a test that needs this change
    // inside its baseline calls ResetUndo afterwards.
    void SetStandard(const char* normClass, const char* normName)
    {
        CMaterial* m = d.sys.GetMemberAt(0)->GetMaterial();
        m->SetNormClass(normClass);
        m->SetNormName(normName);
    }
    // Yields nullptr when the open dialog is not a DIN 18800 sheet; it is only used where the
    // fixture's default material opens that sheet.
    CDin18800PropSheet* Sheet(CDialogDriver& driver) { return dynamic_cast<CDin18800PropSheet*>(&driver.Dialog()); }
    // Member 0's sheet, which must be a `SheetType` captioned `caption`, with
    // `fill` acting in it, closed by "Übernehmen" (`accept`) or "Verwerfen":
    // one undo step for the first, none for the second.
    template <class SheetType>
    void DesignOnce(bool accept, const char* caption, const std::function<void(CDialogDriver&)>& fill)
    {
        // The expectation at the end is relative to this count, because callers run DesignOnce
        // twice and the first run may already have added a step.
        const int before = d.doc.GetUndoSnapshotCount();
        CUiScript script;
        QString shown;
        // The handler runs while the modal sheet is open, that is, inside DesignMember below.
        script.OnDialog([&](CDialogDriver& driver) {
            shown = driver.Dialog().GetWidget()->windowTitle();
            // An ASSERT in the lambda returns only from the lambda, so with a wrong sheet type
            // neither `fill` nor the closing click runs.
            ASSERT_NE(dynamic_cast<SheetType*>(&driver.Dialog()), nullptr);
            fill(driver);
            driver.Click(accept ? IDOK : IDCANCEL);
        });
        view.DesignMember(0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        EXPECT_EQ(shown, QString::fromUtf8(caption));
        // For example, with `before` at 1, an accepted sheet gives 2 and a rejected one leaves 1.
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), before + (accept ? 1 : 0)) << accept;
    }
};
} // namespace

// The mapping is an exact, case-sensitive match on both strings: the codes 1 to 6 belong to the
// six listed pairs, and anything else gives 0, including a trailing blank, "din", "OeNorm" and two
// empty strings.
TEST(DesignStandard, CodeByNormClassAndName)
{
    struct Case
    {
        const char* normClass;
        const char* normName;
        int code;
    };
    for (const Case c : {Case{"DIN", "18800", 1}, Case{"Eurocode", "EC3", 2}, Case{"Eurocode", "EC5", 3},
                         Case{"OeNORM", "B4100", 4}, Case{"OeNORM", "B4300", 5}, Case{"OeNORM", "B4700", 6},
                         Case{"DIN", "EC2", 0}, Case{"Eurocode", "EC2", 0}, Case{"din", "18800", 0},
                         Case{"DIN", "18800 ", 0}, Case{"OeNorm", "B4300", 0}, Case{"", "", 0}})
        EXPECT_EQ(CTKGrView::DesignStandardOf(c.normClass, c.normName), c.code) << c.normClass << "/" << c.normName;
}

// With no load case shown, the view shows only the structure; no handler is scripted, and neither
// a message nor a problem nor an undo step appears.
TEST_F(DesignMemberTest, StructureAloneDesignsNothing)
{
    CUiScript script;
    view.DesignMember(0);
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_TRUE(script.Problems().isEmpty());
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

TEST_F(DesignMemberTest, MaterialsWithoutSheetGetAMessage)
{
    // A load case is shown so that DesignMember reaches the standard check instead of stopping at
    // the structure-only case.
    view.ShowLoadCase(&d.sys, 0, 0, true);
    struct Case
    {
        const char* normClass;
        const char* normName;
        const char* message;
    };
    // Both materials map to code 0 in DesignStandardOf; each gets one message containing "not
    // possible", answered with IDOK.
    for (const Case c : {Case{"DIN", "EC2", "not possible"}, Case{"din", "18800", "not possible"}})
    {
        SetStandard(c.normClass, c.normName);
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        view.DesignMember(0);
        ASSERT_EQ(script.Messages().size(), 1) << c.normClass << c.normName;
        EXPECT_TRUE(script.Messages()[0].contains(c.message)) << script.Messages()[0].toStdString();
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(d.doc.IsModified());
}

TEST_F(DesignMemberTest, CaptionFollowsTheStandard)
{
    view.ShowLoadCase(&d.sys, 0, 0, true);
    // The first pass uses the fixture's default material; only the second switches to ÖNORM B
    // 4300. Member index 0 appears as "Stab 1" in the caption.
    for (const bool oenorm : {false, true})
    {
        if (oenorm)
            SetStandard("OeNORM", "B4300");
        CUiScript script;
        QString caption;
        script.OnDialog([&](CDialogDriver& driver) {
            caption = driver.Dialog().GetWidget()->windowTitle();
            driver.Click(IDCANCEL);
        });
        view.DesignMember(0);
        EXPECT_TRUE(script.Problems().isEmpty());
        EXPECT_EQ(caption, QString::fromUtf8(oenorm ? "Bemessung nach \xc3\x96Norm B4300 f\xc3\xbcr Stab 1"
                                                    : "Bemessung nach Din18800 f\xc3\xbcr Stab 1"));
    }
}

// A new SP group "Outer" gets a single entry with factor 1.0 that refers to SP group 0. ResetUndo
// makes this addition part of the baseline.
TEST_F(DesignMemberTest, EntriesDesignForTheirGroups)
{
    CSPGroup* sp = d.sys.GetSPGroupAt(0);
    // At least two entries are needed, because the second case binds the LC group of entry 1.
    ASSERT_GT(sp->GetLCGEntryCount(), 1);
    auto* outer = new CSPGroup(&d.sys, "Outer", 0);
    d.sys.AddSPGroup(outer);
    outer->AddSPGEntry(new CSPGEntry(outer, 1.0, sp));
    d.doc.ResetUndo();
    // A rejected sheet puts back a copy of the structure: the objects are
    // looked up again for each case.
    struct Case
    {
        std::function<void()> show;
        std::function<CLCGroup*()> lcGroup;
        std::function<CSPGroup*()> spGroup;
        std::function<CLoadCase*()> loadCase;
    };
    const auto none = [] { return nullptr; };
    const auto spAt = [this](int i) { return d.sys.GetSPGroupAt(i); };
    // The new group is expected as the last SP group.
    const int outerIndex = static_cast<int>(d.sys.GetSPGroupCount()) - 1;
    // What each view binds: an LC group view binds that group; an LCG entry binds the LC group it
    // refers to; an SP group binds itself; an SPG entry of "Outer" binds the group it refers to,
    // SP group 0, not "Outer"; a load case binds the load case. The fields not named stay null.
    const Case cases[] = {
        {[&] { view.ShowLoadCaseGroup(&d.sys, 1, true); }, [&] { return d.Group(1); }, none, none},
        {[&] { view.ShowLCGEntry(&d.sys, 0, 1, true); },
         [&] { return dynamic_cast<CLCGroup*>(spAt(0)->GetLCGEntryPtr(1)->GetLCGroup()); }, none, none},
        {[&] { view.ShowSPGroup(&d.sys, 0, true); }, none, [&] { return spAt(0); }, none},
        {[&] { view.ShowSPGEntry(&d.sys, outerIndex, 0, true); }, none, [&] { return spAt(0); }, none},
        {[&] { view.ShowLoadCase(&d.sys, 0, 0, true); }, none, none, [&] { return d.LoadCase(0, 0); }},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // The running index tells which case failed.
        SCOPED_TRACE(index++);
        c.show();
        CUiScript script;
        bool same = false;
        script.OnDialog([&](CDialogDriver& driver) {
            const SDin18800Binding bound = Sheet(driver)->ShortPage().Binding();
            same = bound.lcGroup == c.lcGroup() && bound.spGroup == c.spGroup() && bound.loadCase == c.loadCase() &&
                   bound.member == 2;
            driver.Click(IDCANCEL);
        });
        // Every case designs member 2, which the binding must also name.
        view.DesignMember(2);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        EXPECT_TRUE(same);
    }
    // All five sheets were rejected, so none left an undo step.
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
}

TEST_F(DesignMemberTest, VerwerfenReturnsToTheStateAtOpening)
{
    view.ShowLoadCase(&d.sys, 0, 0, true);
    // A selection made since the last undo step is part of the state at opening.
    d.sys.GetMemberAt(1)->SetSelected(true);
    // The cross-section count is kept too, so the check after rejection shows that no
    // cross-section added for the chosen profile stays behind.
    const CString profile = d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName();
    const UINT sections = d.sys.GetCrossSectionCount();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& driver) {
        // Moving the focus to the next field commits the typed value, so the model reads 2 while
        // the sheet is still open.
        driver.Type(CDin18800ShortDlg::IDC_BETA_Y, "2");
        driver.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
        auto* names = qobject_cast<QComboBox*>(driver.Control(CDin18800ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        ASSERT_GT(names->count(), 3);
        // Index 3 is why more than three items are required above.
        driver.SelectComboItem(CDin18800ShortDlg::IDC_NAME, 3);
        // The model changes while the sheet is open; rejection has to undo these live changes.
        EXPECT_NE(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
        EXPECT_EQ(d.LoadCase(0, 0)->GetDin18800MPropAuto(0)->GetBucklingCoeffY(), 2.0);
        driver.Click(IDCANCEL);
    });
    view.DesignMember(0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
    EXPECT_EQ(d.sys.GetCrossSectionCount(), sections);
    // Rejection removes the design input that the sheet created, not just its values.
    EXPECT_FALSE(d.LoadCase(0, 0)->HasDin18800MProp(0));
    // Still selected: the restore goes back to the state at opening, not to the last undo
    // snapshot, which lacks this selection.
    EXPECT_TRUE(d.sys.GetMemberAt(1)->GetSelected());
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(d.doc.IsModified());
    // Rejection leaves nothing to undo.
    EXPECT_FALSE(d.doc.CanUndo());
}

TEST_F(DesignMemberTest, UebernehmenIsOneUndoStep)
{
    view.ShowLoadCase(&d.sys, 0, 0, true);
    // The first pass edits and accepts; the second accepts without a change.
    for (const bool edit : {true, false})
    {
        const int before = d.doc.GetUndoSnapshotCount();
        CUiScript script;
        script.OnDialog([&](CDialogDriver& driver) {
            if (edit)
            {
                driver.Type(CDin18800ShortDlg::IDC_BETA_Y, "2");
                driver.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
            }
            driver.Click(IDOK);
        });
        view.DesignMember(0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        // Accepted without a change, the sheet still takes its step.
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), before + 1) << edit;
    }
    // The unchanged second pass keeps the 2 from the first.
    EXPECT_EQ(d.LoadCase(0, 0)->GetDin18800MPropAuto(0)->GetBucklingCoeffY(), 2.0);
    // The first undo takes back the unchanged pass, the second the edited one; only then is the
    // design input gone.
    d.doc.OnEditUndo();
    d.doc.OnEditUndo();
    EXPECT_FALSE(d.LoadCase(0, 0)->HasDin18800MProp(0));
}

TEST_F(DesignMemberTest, ConcreteMembersOpenTheConcreteSheetAndVerwerfenRestoresTheOrder)
{
    RegisterOENB4200Design();
    view.ShowLoadCase(&d.sys, 0, 0, true);
    // B4700 gives code 6, which opens the ÖNORM B 4200 sheet. ResetUndo puts the standard into the
    // baseline.
    SetStandard("OeNORM", "B4700");
    d.doc.ResetUndo();
    // Rejection runs first, so the accepted pass starts from count 1 and ends at 2.
    for (const bool accept : {false, true})
    {
        CUiScript script;
        QString caption;
        script.OnDialog([&](CDialogDriver& driver) {
            caption = driver.Dialog().GetWidget()->windowTitle();
            ASSERT_NE(dynamic_cast<COENB4200PropSheet*>(&driver.Dialog()), nullptr);
            // The click sets the theory order to 1 at once, as the check inside the handler shows.
            driver.Click(COENB4200ShortDlg::IDC_SECOND_ORDER);
            EXPECT_EQ(d.sys.GetMemberAt(0)->GetOENB4200MProp()->GetTheoryOrder(), 1);
            driver.Click(accept ? IDOK : IDCANCEL);
        });
        // Without second-order results the page says so.
        script.AnswerMessageBox(IDOK);
        view.DesignMember(0);
        EXPECT_EQ(caption, QString::fromUtf8("Bemessung nach \xc3\x96Norm B4700 f\xc3\xbcr Stab 1"));
        // Rejected, the order returns to 0; accepted, it stays 1.
        EXPECT_EQ(d.sys.GetMemberAt(0)->GetOENB4200MProp()->GetTheoryOrder(), accept ? 1 : 0) << accept;
        EXPECT_EQ(d.doc.GetUndoSnapshotCount(), accept ? 2 : 1);
    }
    SetOENB4200Design(nullptr);
}

// The standard is set without ResetUndo; the test checks only the modified flag after rejection
// and the single undo step of the accepted sheet.
TEST_F(DesignMemberTest, EurocodeThreeSheetIsOneUndoStepOrNone)
{
    SetStandard("Eurocode", "EC3");
    view.ShowLoadCase(&d.sys, 0, 0, true);
    const CString profile = d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName();
    for (const bool accept : {false, true})
    {
        DesignOnce<CEC3PropSheet>(accept, "Bemessung nach Eurocode 3 f\xc3\xbcr Stab 1", [&](CDialogDriver& driver) {
            driver.Type(CEC3ShortDlg::IDC_BETA_Y, "2");
            // The focus change commits the buckling coefficient before the profile is chosen.
            driver.Focus(CEC3ShortDlg::IDC_GAMMA_M);
            auto* names = qobject_cast<QComboBox*>(driver.Control(CEC3ShortDlg::IDC_NAME));
            ASSERT_NE(names, nullptr);
            ASSERT_GT(names->count(), 3);
            driver.SelectComboItem(CEC3ShortDlg::IDC_NAME, 3);
            EXPECT_NE(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
        });
        if (!accept)
        {
            // "Verwerfen": the profile and the input as they were.
            EXPECT_EQ(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
            EXPECT_FALSE(d.LoadCase(0, 0)->HasEC3MProp(0));
            EXPECT_FALSE(d.doc.IsModified());
        }
    }
    // Only the accepted second pass keeps the new profile and the coefficient of 2.
    EXPECT_NE(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
    EXPECT_EQ(d.LoadCase(0, 0)->GetEC3MPropAuto(0)->GetBucklingCoeffY(), 2.0);
    // One undo takes the whole sheet back.
    d.doc.OnEditUndo();
    EXPECT_EQ(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
    EXPECT_FALSE(d.LoadCase(0, 0)->HasEC3MProp(0));
}

// EC5 is registered only here and cleared at the end. The service class starts at 1.
TEST_F(DesignMemberTest, EurocodeFiveSheetIsOneUndoStepOrNone)
{
    RegisterEC5Design();
    SetStandard("Eurocode", "EC5");
    view.ShowLoadCase(&d.sys, 0, 0, true);
    ASSERT_EQ(d.sys.GetServiceClass(), 1);
    for (const bool accept : {false, true})
    {
        DesignOnce<CEC5PropSheet>(accept, "Bemessung nach Eurocode 5 f\xc3\xbcr Stab 1", [&](CDialogDriver& driver) {
            driver.Type(CEC5ShortDlg::IDC_BETA_Y, "2");
            // Moving the focus to the camber field commits the coefficient.
            driver.Focus(CEC5ShortDlg::IDC_CAMBER);
            // The service class belongs to the structure.
            driver.SelectComboItem(CEC5ShortDlg::IDC_SERVICE_CLASS, 1);
            EXPECT_EQ(d.sys.GetServiceClass(), 2);
        });
        if (!accept)
        {
            // "Verwerfen": the input and the service class as they were.
            EXPECT_FALSE(d.LoadCase(0, 0)->HasEC5MProp(0));
            EXPECT_EQ(d.sys.GetServiceClass(), 1);
            EXPECT_FALSE(d.doc.IsModified());
        }
    }
    // The accepted pass kept class 2 and the coefficient of 2; the single undo below restores
    // class 1 and removes the input.
    EXPECT_EQ(d.sys.GetServiceClass(), 2);
    EXPECT_EQ(d.LoadCase(0, 0)->GetEC5MPropAuto(0)->GetBucklingCoeffY(), 2.0);
    // One undo takes the whole sheet back.
    d.doc.OnEditUndo();
    EXPECT_EQ(d.sys.GetServiceClass(), 1);
    EXPECT_FALSE(d.LoadCase(0, 0)->HasEC5MProp(0));
    SetEC5Design(nullptr);
}

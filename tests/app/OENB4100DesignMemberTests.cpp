// The ÖNORM B 4100 sheet opened from the view: its caption, the state at
// opening after "Verwerfen" and one undo step after "Übernehmen".

#include "EditModeFixture.h"

#include "design/oenb4100/OENB4100Design.h"
#include "dialogs/OENB4100PropSheet.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "model/OENB4100MProp.h"
#include "platform/ui/TestDriver.h"

#include <QComboBox>

namespace
{
// Prepares member 0 of load case (0, 0) for the ÖNORM B 4100 design, with a tip load and a
// material marked OeNORM B4100.
class OENB4100DesignMemberTest : public EditModeFixture
{
protected:
    void SetUp() override
    {
        EditModeFixture::SetUp();
        RegisterOENB4100Design();
        CTkDatabase::SetDefaultDatabasePath(TRABECON_DEFAULT_DB);
        d.AddTipLoad(d.LoadCase(0, 0), 10.0);
        CMaterial* m = d.sys.GetMemberAt(0)->GetMaterial();
        m->SetNormClass("OeNORM");
        m->SetNormName("B4100");
        // Resetting undo after the setup edits lets each test count undo snapshots from here.
        d.doc.ResetUndo();
        view.ShowLoadCase(&d.sys, 0, 0, true);
    }
    void TearDown() override
    {
        // Unregisters the design so that later tests run without it.
        SetOENB4100Design(nullptr);
        EditModeFixture::TearDown();
    }
    COENB4100MProp* Input() { return d.LoadCase(0, 0)->GetOENB4100MPropAuto(0); }
};
} // namespace

TEST_F(OENB4100DesignMemberTest, VerwerfenRestoresSectionAndInputs)
{
    const CString profile = d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName();
    const UINT sections = d.sys.GetCrossSectionCount();
    CUiScript script;
    QString caption;
    script.OnDialog([&](CDialogDriver& driver) {
        caption = driver.Dialog().GetWidget()->windowTitle();
        driver.Type(COENB4100ShortDlg::IDC_AREA_RATIO_1, "0.8");
        // Moving focus off the field commits the typed value, as the check of GetAreaRatio1 inside
        // the dialog shows.
        driver.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        auto* names = qobject_cast<QComboBox*>(driver.Control(COENB4100ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        ASSERT_GT(names->count(), 3);
        // Chooses index 3, or 2 when 3 is already current, so the profile is sure to change.
        driver.SelectComboItem(COENB4100ShortDlg::IDC_NAME, names->currentIndex() == 3 ? 2 : 3);
        EXPECT_NE(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
        EXPECT_EQ(Input()->GetAreaRatio1(), 0.8);
        driver.Click(IDCANCEL);
    });
    view.DesignMember(0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(caption, QString::fromUtf8("Bemessung nach \xc3\x96Norm B4100 f\xc3\xbcr Stab 1"));
    EXPECT_EQ(d.sys.GetMemberAt(0)->GetStartCrossSection()->GetProfileName(), profile);
    EXPECT_EQ(d.sys.GetCrossSectionCount(), sections);
    EXPECT_FALSE(d.LoadCase(0, 0)->HasOENB4100MProp(0));
    // Cancel adds no undo snapshot and leaves the document unmodified.
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(d.doc.IsModified());
}

TEST_F(OENB4100DesignMemberTest, UebernehmenIsOneUndoStep)
{
    const int before = d.doc.GetUndoSnapshotCount();
    CUiScript script;
    script.OnDialog([&](CDialogDriver& driver) {
        driver.Type(COENB4100ShortDlg::IDC_AREA_RATIO_1, "0.8");
        driver.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        // Each typed field is followed by a focus change so that it is committed before OK.
        driver.Type(COENB4100ShortDlg::IDC_BETA_Y, "2");
        driver.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        driver.Click(IDOK);
    });
    view.DesignMember(0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), before + 1);
    EXPECT_EQ(Input()->GetAreaRatio1(), 0.8);
    EXPECT_EQ(Input()->GetBucklingCoeffY(), 2.0);
    // Undoing that single step removes the member's input again.
    d.doc.OnEditUndo();
    EXPECT_FALSE(d.LoadCase(0, 0)->HasOENB4100MProp(0));
}

// The grid setup dialog and the document's command behind it: the raster
// shown and set with the dialog's sense of the angle, zero spacings refused,
// Cancel keeping the raster, no undo step; pictures in English and German.

#include "DialogsTestSupport.h"
#include "dialogs/GridSetupDlg.h"
#include "document/Grid.h"
#include "document/TKDoc.h"

#include <cmath>

namespace
{
// Used for angles in radians and for snapped coordinates; checks that compare against a printed
// decimal such as 0.866025 need a looser bound.
constexpr double kRound = 1e-12; // rounding of the degree conversion and the raster

class GridSetupDlgTest : public DialogsTest
{
};

// Types the five fields: origin x and z, the two spacings and the angle in degrees, each as the
// user would enter it.
void Fill(CDialogDriver& d, const char* x, const char* z, const char* dX, const char* dZ, const char* angle)
{
    d.Type(IDC_GRID_ORIGIN_X, x);
    d.Type(IDC_GRID_ORIGIN_Z, z);
    d.Type(IDC_GRID_DX, dX);
    d.Type(IDC_GRID_DZ, dZ);
    d.Type(IDC_GRID_ANGLE, angle);
}
} // namespace

TEST_F(GridSetupDlgTest, ThirtyDegreesTurnTheRasterAndShowAgainAsThirty)
{
    CTKDoc doc;
    // The undo count is taken before the dialog runs, so the check after it shows that the grid
    // command adds no snapshot.
    const int steps = doc.GetUndoSnapshotCount();
    ASSERT_FALSE(doc.IsModified());
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The document's defaults.
            EXPECT_EQ(d.Text(IDC_GRID_ORIGIN_X), "0");
            EXPECT_EQ(d.Text(IDC_GRID_DX), "1");
            EXPECT_EQ(d.Text(IDC_GRID_DZ), "1");
            EXPECT_EQ(d.Text(IDC_GRID_ANGLE), "0");
            Fill(d, "0", "0", "1", "1", "30");
            d.Click(IDOK);
        });
    // RunGridSetupDialog returns true on OK and false on Cancel, and applies the fields to the
    // document's grid only on OK.
    EXPECT_TRUE(RunGridSetupDialog(doc));
    const CGrid& grid = doc.GetGrid();
    // 30 degrees in the dialog is stored as -π/6 radians, the opposite sense; acos(-1) gives π.
    EXPECT_NEAR(grid.GetAngle(), -std::acos(-1.0) / 6.0, kRound);
    // With origin 0, spacings 1 and the raster turned by -30°, the point (0.9, -0.4) snaps to (cos
    // 30°, -0.5) ≈ (0.866025, -0.5), the first raster point along the turned x axis.
    const CdPoint snapped = grid.SnapPoint(CdPoint(0.9, -0.4));
    EXPECT_NEAR(snapped.x, 0.866025, 5e-7);
    EXPECT_NEAR(snapped.y, -0.5, kRound);
    // The change marks the document modified, yet leaves nothing to undo.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoSnapshotCount(), steps);
    EXPECT_FALSE(doc.CanUndo());

    // The same script object takes a second step for the next run: the stored -π/6 converts back
    // and shows exactly "30".
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_GRID_ANGLE), "30");
            d.Click(IDCANCEL);
        });
    EXPECT_FALSE(RunGridSetupDialog(doc));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(GridSetupDlgTest, OriginAndSpacingsSetTheRasterInTheirOwnFields)
{
    CTKDoc doc;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // "0,5" with a comma is read as 0.5, just like "0.5".
            Fill(d, "1", "0,5", "2", "0.5", "0");
            d.Click(IDOK);
        });
    EXPECT_TRUE(RunGridSetupDialog(doc));
    const CGrid& grid = doc.GetGrid();
    EXPECT_EQ(grid.GetOriginX(), 1.0);
    EXPECT_EQ(grid.GetOriginZ(), 0.5);
    EXPECT_EQ(grid.GetDX(), 2.0);
    EXPECT_EQ(grid.GetDZ(), 0.5);
    // Origin (1, 0.5) with spacings 2 and 0.5: x = 2.1 is 0.55 steps from 1 and snaps to 3.0; z =
    // 0.8 is 0.6 steps from 0.5 and snaps to 1.0.
    const CdPoint snapped = grid.SnapPoint(CdPoint(2.1, 0.8));
    EXPECT_NEAR(snapped.x, 3.0, kRound);
    EXPECT_NEAR(snapped.y, 1.0, kRound);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

TEST_F(GridSetupDlgTest, ZeroSpacingIsRefusedNegativeSpacingAccepted)
{
    for (int field : {IDC_GRID_DX, IDC_GRID_DZ})
    {
        CTKDoc doc;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // A zero spacing on OK keeps the dialog open with the focus back on that field; a
                // negative one such as -2 passes.
                d.Type(field, "0");
                d.Click(IDOK);
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusedId(), field);
                d.Type(field, "-2");
                d.Click(IDOK);
            });
        // The one message box that the zero spacing raises is answered with OK in advance.
        script.AnswerMessageBox(IDOK);
        EXPECT_TRUE(RunGridSetupDialog(doc));
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "The grid spacing must not be zero.");
        EXPECT_EQ(field == IDC_GRID_DX ? doc.GetGrid().GetDX() : doc.GetGrid().GetDZ(), -2.0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

TEST_F(GridSetupDlgTest, CancelKeepsTheRasterAndTheModifiedFlag)
{
    CTKDoc doc;
    // Setting the grid directly leaves the document unmodified, so the later flag check sees only
    // what Cancel did.
    doc.GetGrid().SetDX(0.25);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_GRID_DX), "0.25");
            Fill(d, "3", "4", "5", "6", "45");
            d.Click(IDCANCEL);
        });
    EXPECT_FALSE(RunGridSetupDialog(doc));
    EXPECT_EQ(doc.GetGrid().GetDX(), 0.25);
    EXPECT_EQ(doc.GetGrid().GetOriginX(), 0.0);
    EXPECT_EQ(doc.GetGrid().GetAngle(), 0.0);
    EXPECT_FALSE(doc.IsModified());
}

class GridSetupScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GridSetupScreens, Dialog)
{
    UseLanguage(GetParam());
    // Every set other than German gets the "en" picture name.
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CGridSetupDlg dlg;
    // Members set before DoModal are what the dialog shows; the angle is in degrees here.
    dlg.m_dOriginX = 1.0;
    dlg.m_dOriginZ = 0.5;
    dlg.m_dDX = 2.0;
    dlg.m_dDZ = 0.5;
    dlg.m_dAngle = 30.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("grid-setup-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, GridSetupScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

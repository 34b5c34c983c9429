// The distributed member load dialogs: shape detection and shape buttons,
// couplings, the rest buttons, the geometry check of OK and the dialog for
// several loads. The three variants share one implementation; the tables run
// over all of them where the variant could matter.

#include "DialogsTestSupport.h"
#include "dialogs/TrapezMLDlgs.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace
{
// Wraps the control as a bitmap button and reads its face id; the tests compare these ids against
// fixed values to see which picture a shape or coupling button shows, without interpreting the
// numbers.
UINT FaceOf(CDialogDriver& d, int id)
{
    return CBitmapButton(d.Control(id)).GetFaceId();
}

// Variant 0 gives the G dialog and 1 the L dialog. Any other value gives the P dialog. The base
// pointer lets one table run unchanged over all three.
std::unique_ptr<CTrapezML_PropDlg> MakeSingle(int variant)
{
    switch (variant)
    {
    case 0:
        return std::make_unique<CGTrapezML_PropDlg>();
    case 1:
        return std::make_unique<CLTrapezML_PropDlg>();
    default:
        return std::make_unique<CPTrapezML_PropDlg>();
    }
}

// The same variant mapping as MakeSingle, for the dialogs that edit several loads at once.
std::unique_ptr<CTrapezML_MultiPropDlg> MakeSeveral(int variant)
{
    switch (variant)
    {
    case 0:
        return std::make_unique<CGTrapezML_MultiPropDlg>();
    case 1:
        return std::make_unique<CLTrapezML_MultiPropDlg>();
    default:
        return std::make_unique<CPTrapezML_MultiPropDlg>();
    }
}

// Writes the geometry straight into the dialog's fields before DoModal, so these are the values
// the dialog opens with.
void SetGeometry(CTrapezML_PropDlg& dlg, double length, double dL, double a, double b, double c)
{
    dlg.m_dLength = length;
    dlg.m_dDL = dL;
    dlg.m_dA = a;
    dlg.m_dB = b;
    dlg.m_dC = c;
}
} // namespace

// An empty text means the geometry is accepted. Negative values are named first, in the order dL,
// a, b, c, and joined by ", "; an overrun comes last. Example: length 1 with 0, 0, −1, 3 gives "b
// < 0" and also an overrun, since 0 + 0 − 1 + 3 = 2 > 1. A length of 5.999995 against a sum of 6
// passes, while 5.9 does not. Negatives that keep the sum below the length report only themselves.
TEST(TrapezGeometryErrors, ListsEveryViolation)
{
    const struct
    {
        double length, dL, a, b, c;
        const char* text;
    } cases[] = {
        {5.0, 0.5, 1.0, 2.0, 1.5, ""},
        {4.9, 0.5, 1.0, 2.0, 1.5, "Last über Stabende !"},
        {6.0, 1.0, 2.0, 3.0, 0.0, ""},
        {5.999995, 1.0, 2.0, 3.0, 0.0, ""},
        {5.9, 1.0, 2.0, 3.0, 0.0, "Last über Stabende !"},
        {5.0, -0.5, 1.0, 2.0, -1.0, "dL < 0, c < 0 !"},
        {5.0, -1.0, -1.0, 2.0, 0.0, "dL < 0, a < 0 !"},
        {1.0, 0.0, 0.0, -1.0, 3.0, "b < 0, Last über Stabende !"},
        {0.0, 0.0, 0.0, 0.0, 0.0, ""},
    };
    // The streamed values name the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(TrapezGeometryErrors(c.length, c.dL, c.a, c.b, c.c), CString(c.text))
            << c.length << " " << c.dL << " " << c.a << " " << c.b << " " << c.c;
}

class TrapezMLDlgsTest : public DialogsTest
{
};

// Each row types dL, a, b and c over the preset geometry and presses OK. A rejected row expects
// exactly one message box, whose text is "Input error:\n" followed by the TrapezGeometryErrors
// text. In that case the dialog must stay open and end with IDCANCEL.
TEST_F(TrapezMLDlgsTest, OkAcceptsTheLoadOnTheMemberAndNamesEveryViolation)
{
    const struct
    {
        double length;
        const char *dL, *a, *b, *c;
        const char* message; // nullptr: accepted
    } cases[] = {
        {5.0, "0.5", "1", "2", "1.5", nullptr},
        {4.9, "0.5", "1", "2", "1.5", "Input error:\nLast über Stabende !"},
        {5.0, "-0.5", "1", "2", "-1", "Input error:\ndL < 0, c < 0 !"},
        {5.999995, "1", "2", "3", "0", nullptr},
    };
    // A fresh dialog is made for each variant and row, so no typed state carries over.
    for (int variant = 0; variant < 3; ++variant)
        for (const auto& c : cases)
        {
            auto dlg = MakeSingle(variant);
            // Only the length matters here; the other four values are replaced by typing.
            SetGeometry(*dlg, c.length, 0.2, 0.0, 1.0, 0.0);
            dlg->m_dP1 = 2.0;
            dlg->m_dP2 = 3.0;
            CUiScript script;
            script.OnDialog(
                [&](CDialogDriver& d)
                {
                    d.Type(IDC_TRAPEZ_DL, c.dL);
                    d.Type(IDC_TRAPEZ_A, c.a);
                    d.Type(IDC_TRAPEZ_B, c.b);
                    d.Type(IDC_TRAPEZ_C, c.c);
                    d.Click(IDOK);
                    // After a rejected OK the dialog is still open. Cancel closes it so that
                    // DoModal returns.
                    if (d.IsOpen())
                        d.Click(IDCANCEL);
                });
            // The answer is queued before DoModal because the message box appears inside the modal
            // loop.
            if (c.message)
                script.AnswerMessageBox(IDOK);
            const INT_PTR result = dlg->DoModal();
            EXPECT_EQ(result == IDOK, c.message == nullptr) << variant << " " << c.length;
            if (c.message)
            {
                ASSERT_EQ(script.Messages().size(), 1);
                EXPECT_EQ(script.Messages()[0], QString::fromUtf8(c.message));
            }
            else
            {
                EXPECT_TRUE(script.Messages().isEmpty());
                // On acceptance the typed texts are written back into the fields. std::stod of the
                // same string gives the exact expected double.
                EXPECT_EQ(dlg->m_dDL, std::stod(c.dL));
                EXPECT_EQ(dlg->m_dC, std::stod(c.c));
            }
            // Problems collects anything the script could not do, and it is printed if the list is
            // not empty.
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
        }
}

// With the German set only the prefix is translated; the geometry text stays as
// TrapezGeometryErrors builds it. The preset sums to 5.0 on a 4.9 member, so OK is refused and the
// dialog stays open.
TEST_F(TrapezMLDlgsTest, GermanSetSaysInputErrorInGermanAndTheOverrunAsItStands)
{
    UseLanguage(RESOURCE_SET_GERMAN);
    CGTrapezML_PropDlg dlg;
    SetGeometry(dlg, 4.9, 0.5, 1.0, 2.0, 1.5);
    dlg.m_dP1 = 1.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDCANCEL);
        });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], QString::fromUtf8("Eingabefehler:\nLast über Stabende !"));
}

// With the load over the whole member (dL 0, a 0, b = length 6, c 0), the opening shape follows
// from the intensities. Equal P and M values give shape 0 and set both couplings. P1 = 0 gives
// shape 2, even when everything is zero. P2 = 0 gives shape 1. Differing non-zero values give
// shape 3. The focused field is checked only where the table names one.
TEST_F(TrapezMLDlgsTest, WholeMemberLoadOpensWithTheShapeItHas)
{
    const struct
    {
        double p1, p2, m1, m2;
        int shape;
        int button;
        UINT face;
        bool coupled;
        int focused; // 0: none of the intensities
    } cases[] = {
        {5, 5, 0, 0, 0, IDC_TRAPEZ_UNIFORM, 245, true, IDC_TRAPEZ_P1},
        {0, 0, 0, 0, 2, IDC_TRAPEZ_RISING, 240, false, 0},
        {0, 4, 0, 1, 2, IDC_TRAPEZ_RISING, 240, false, IDC_TRAPEZ_P2},
        {4, 0, 1, 0, 1, IDC_TRAPEZ_FALLING, 244, false, IDC_TRAPEZ_P1},
        {3, 4, 0, 0, 3, IDC_TRAPEZ_TRAPEZOID, 410, false, IDC_TRAPEZ_P1},
    };
    for (const auto& c : cases)
    {
        CGTrapezML_PropDlg dlg;
        SetGeometry(dlg, 6.0, 0.0, 0.0, 6.0, 0.0);
        dlg.m_dP1 = c.p1;
        dlg.m_dP2 = c.p2;
        dlg.m_dM1 = c.m1;
        dlg.m_dM2 = c.m2;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(FaceOf(d, c.button), c.face);
                // No row opens as the general shape, so the general button shows the same face in
                // every row.
                EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_GENERAL), 253u);
                // The second intensities are read-only for shapes 0 and 1 or when coupled. P1 is
                // read-only only for shape 2.
                EXPECT_EQ(d.IsReadOnly(IDC_TRAPEZ_P2), c.shape <= 1 || c.coupled);
                EXPECT_EQ(d.IsReadOnly(IDC_TRAPEZ_M2), c.shape <= 1 || c.coupled);
                EXPECT_EQ(d.IsReadOnly(IDC_TRAPEZ_P1), c.shape == 2);
                // For these shapes the geometry is fixed, and the rest and coupling buttons are
                // disabled.
                for (int id : {IDC_TRAPEZ_DL, IDC_TRAPEZ_A, IDC_TRAPEZ_B, IDC_TRAPEZ_C})
                    EXPECT_TRUE(d.IsReadOnly(id));
                for (int id : {IDC_TRAPEZ_REST_A, IDC_TRAPEZ_REST_B, IDC_TRAPEZ_REST_C, IDC_TRAPEZ_COUPLE_AC,
                               IDC_TRAPEZ_COUPLE_P, IDC_TRAPEZ_COUPLE_M})
                    EXPECT_FALSE(d.IsEnabled(id));
                if (c.focused)
                {
                    EXPECT_EQ(d.FocusedId(), c.focused);
                }
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // OK stores the detected shape and both coupling flags.
        EXPECT_EQ(dlg.m_nShape, c.shape);
        EXPECT_EQ(dlg.m_bCoupleP, c.coupled);
        EXPECT_EQ(dlg.m_bCoupleM, c.coupled);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

// The preset geometry (dL 1, a 1, b 2, c 1 on 7.5) opens as shape 4. The result after clicking the
// general button confirms this number.
TEST_F(TrapezMLDlgsTest, ShapeButtonsSetTheGeometryAndSwapTheirPictures)
{
    CLTrapezML_PropDlg dlg;
    SetGeometry(dlg, 7.5, 1.0, 1.0, 2.0, 1.0);
    dlg.m_dP1 = 3.0;
    dlg.m_dP2 = 6.0;
    dlg.m_dM1 = 1.0;
    dlg.m_dM2 = 2.0;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_GENERAL), 251u); // the current shape shows its pressed picture
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_UNIFORM), 247u);
            EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_DL));
            // The uniform button sets the whole-member geometry: dL 0, a 0, b = length 7.5, c 0.
            // It copies P1 and M1 into P2 and M2 and couples them, so P2 follows P1 while typing.
            d.Click(IDC_TRAPEZ_UNIFORM);
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_UNIFORM), 245u);
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_GENERAL), 253u);
            EXPECT_EQ(d.Text(IDC_TRAPEZ_DL), "0");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_A), "0");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_B), "7.5");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_C), "0");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_P2), "3");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_M2), "1");
            EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_DL));
            EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_P2));
            d.Type(IDC_TRAPEZ_P1, "4.5");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_P2), "4.5"); // coupled while typing
            // The falling button zeroes P2 and M2 and swaps the pictures back.
            d.Click(IDC_TRAPEZ_FALLING);
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_FALLING), 244u);
            EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_UNIFORM), 247u);
            EXPECT_EQ(d.Text(IDC_TRAPEZ_P2), "0");
            EXPECT_EQ(d.Text(IDC_TRAPEZ_M2), "0");
            EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_P1));
            // The rising button zeroes P1 and makes it read-only, leaving P2 editable.
            d.Click(IDC_TRAPEZ_RISING);
            EXPECT_EQ(d.Text(IDC_TRAPEZ_P1), "0");
            EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_P1));
            EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_P2));
            d.Type(IDC_TRAPEZ_P2, "8");
            // The general button makes the geometry editable and enables the rest buttons. It
            // keeps the whole-member geometry and the current intensities, which OK then stores.
            d.Click(IDC_TRAPEZ_GENERAL);
            EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_DL));
            EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_C));
            EXPECT_TRUE(d.IsEnabled(IDC_TRAPEZ_REST_C));
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nShape, 4);
    EXPECT_EQ(dlg.m_dDL, 0.0);
    EXPECT_EQ(dlg.m_dB, 7.5);
    EXPECT_EQ(dlg.m_dP1, 0.0);
    EXPECT_EQ(dlg.m_dP2, 8.0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// Each rest button fills its field with what is left of the member. Coupled a = c share the rest:
// with 8, dL 1 and b 3, REST_C gives a = c = (8 − 1 − 3) / 2 = 2. Uncoupled, REST_C gives c = 10 −
// 2 − 1 − 4 = 3. REST_A leaves a = 9 − 1 = 8 and zeroes b and c, or splits (9 − 1) / 2 = 4 into a
// and c when coupled. REST_B zeroes c in the uncoupled row (b = 10 − 2 − 1 = 7) and sets b = 10 −
// 2 − 1.5 − 1.5 = 5 when coupled.
TEST_F(TrapezMLDlgsTest, RestButtonsGiveTheRestOfTheMember)
{
    const struct
    {
        double length;
        const char *dL, *a, *b, *c;
        bool coupleAC;
        int button;
        double a0, b0, c0;
    } cases[] = {
        {8.0, "1", "0", "3", "0", true, IDC_TRAPEZ_REST_C, 2.0, 3.0, 2.0},
        {10.0, "2", "0", "4", "0", true, IDC_TRAPEZ_REST_C, 2.0, 4.0, 2.0},
        {10.0, "2", "1", "4", "0", false, IDC_TRAPEZ_REST_C, 1.0, 4.0, 3.0},
        {10.0, "2", "1", "0", "3", false, IDC_TRAPEZ_REST_B, 1.0, 7.0, 0.0},
        {10.0, "2", "1.5", "0", "0", true, IDC_TRAPEZ_REST_B, 1.5, 5.0, 1.5},
        {9.0, "1", "0", "5", "2", false, IDC_TRAPEZ_REST_A, 8.0, 0.0, 0.0},
        {9.0, "1", "0", "5", "2", true, IDC_TRAPEZ_REST_A, 4.0, 0.0, 4.0},
        // a remnant below 1e-5 m is no length
        {6.000004, "1", "2", "3", "0", false, IDC_TRAPEZ_REST_C, 2.0, 3.0, 0.0},
    };
    for (const auto& c : cases)
    {
        CGTrapezML_PropDlg dlg;
        // This geometry leaves a rest on the member, so the dialog opens as shape 4 with the rest
        // and coupling buttons enabled.
        SetGeometry(dlg, c.length, 0.5, 0.5, 1.0, 0.5); // shape 4
        dlg.m_dP1 = 1.0;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_COUPLE_AC), 250u);
                if (c.coupleAC)
                {
                    // Coupling a and c swaps the button picture and makes c read-only, so c is not
                    // typed then.
                    d.Click(IDC_TRAPEZ_COUPLE_AC);
                    EXPECT_EQ(FaceOf(d, IDC_TRAPEZ_COUPLE_AC), 248u);
                    EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_C));
                }
                d.Type(IDC_TRAPEZ_DL, c.dL);
                d.Type(IDC_TRAPEZ_A, c.a);
                d.Type(IDC_TRAPEZ_B, c.b);
                if (!c.coupleAC)
                    d.Type(IDC_TRAPEZ_C, c.c);
                d.Click(c.button);
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.button << " " << c.length;
        EXPECT_DOUBLE_EQ(dlg.m_dA, c.a0) << c.button << " " << c.length;
        EXPECT_DOUBLE_EQ(dlg.m_dB, c.b0) << c.button << " " << c.length;
        EXPECT_DOUBLE_EQ(dlg.m_dC, c.c0) << c.button << " " << c.length;
        EXPECT_EQ(dlg.m_bCoupleAC, c.coupleAC);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

// m_bP1Valid false marks a P1 that differs across the selected loads, so its field opens empty and
// stays invalid after OK. Equal P1 and P2 open coupled, with P2 read-only. The differing M1 and M2
// open uncoupled. Clicking the M coupling copies M1 into M2, and later M1 typing follows into M2.
// Clearing alpha clears m_bAlphaValid.
TEST_F(TrapezMLDlgsTest, SeveralLoadsKeepDifferingValuesAndCoupleEqualOnes)
{
    // The third variant shows the load names in a different control.
    const int namesIds[3] = {IDC_TRAPEZ_NAMES, IDC_TRAPEZ_NAMES, IDC_TRAPEZ_NAME};
    for (int variant = 0; variant < 3; ++variant)
    {
        auto dlg = MakeSeveral(variant);
        dlg->m_bP1Valid = false; // 3 and 4 over the selection
        dlg->m_dP1 = 3.0;
        dlg->m_dP2 = 3.0;
        dlg->m_dM1 = 1.0;
        dlg->m_dM2 = 2.0;
        dlg->m_dAlpha = 90.0;
        dlg->m_strNames = "q1 q2 ";
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.Text(namesIds[variant]), "q1 q2 ");
                EXPECT_EQ(d.Text(IDC_TRAPEZ_P1), "");
                EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_P2));
                EXPECT_FALSE(d.IsReadOnly(IDC_TRAPEZ_M2));
                d.Click(IDC_TRAPEZ_COUPLE_M);
                EXPECT_TRUE(d.IsReadOnly(IDC_TRAPEZ_M2));
                EXPECT_EQ(d.Text(IDC_TRAPEZ_M2), "1");
                d.Type(IDC_TRAPEZ_M1, "2.5");
                EXPECT_EQ(d.Text(IDC_TRAPEZ_M2), "2.5");
                d.Type(IDC_TRAPEZ_ALPHA, "");
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg->DoModal(), IDOK);
        EXPECT_FALSE(dlg->m_bP1Valid);
        EXPECT_FALSE(dlg->m_bAlphaValid);
        EXPECT_TRUE(dlg->m_bP2Valid);
        EXPECT_EQ(dlg->m_dM1, 2.5);
        EXPECT_EQ(dlg->m_dM2, 2.5);
        EXPECT_EQ(dlg->m_dP2, 3.0);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}

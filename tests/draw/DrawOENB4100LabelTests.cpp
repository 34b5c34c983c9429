// The design layer's rule for ÖNORM B 4100 timber members: when a member
// counts as failed, and the label of each governing check.

#include "design/oenb4100/OENB4100MR1.h"
#include "draw/TKDraw2D.h"

#include <gtest/gtest.h>

// Each case gives a fresh COENB4100MR1 a governing check, a utilisation and a status, then
// compares the state and label that CTKDraw2D derives from it. With status 0, a utilisation above
// 1.0 fails and 1.0 itself holds. The label is the check's abbreviation plus the utilisation to
// three decimals. The slenderness checks fail and name the axis and the limit 200. A nonzero
// status gives "!"; it counts as failed, except kOenInactive, which is not applicable.
TEST(OENB4100DesignLayer, StateAndLabelOfEachGoverningCheck)
{
    struct Case
    {
        int status;
        int check;
        double utilisation;
        CTKDraw2D::EDesignState state;
        const char* label;
    };
    // 1.0001 prints as "KNY 1.000" yet fails, so the state follows the unrounded utilisation and
    // not the label's digits.
    const Case cases[] = {
        {0, kOenCheckNone, 0.0, CTKDraw2D::designHolds, "kSK"},
        {0, kOenCheckShear, 0.4344, CTKDraw2D::designHolds, "TAU 0.434"},
        {0, kOenCheckStress, 1.0, CTKDraw2D::designHolds, "SIG 1.000"},
        {0, kOenCheckNetShear, 0.2, CTKDraw2D::designHolds, "TAUN 0.200"},
        {0, kOenCheckNetStress, 0.893, CTKDraw2D::designHolds, "SIGN 0.893"},
        {0, kOenCheckBucklingY, 1.0001, CTKDraw2D::designFailed, "KNY 1.000"},
        {0, kOenCheckBucklingZ, 0.697, CTKDraw2D::designHolds, "KNZ 0.697"},
        {0, kOenCheckLateral, 0.793, CTKDraw2D::designHolds, "KIPP 0.793"},
        {0, kOenCheckDeflection, 1.2, CTKDraw2D::designFailed, "SLS 1.200"},
        {0, kOenCheckBucklingBending, 0.5, CTKDraw2D::designHolds, "BDK 0.500"},
        {0, kOenCheckSlenderY, 9000.0, CTKDraw2D::designFailed, "lambda_y > 200"},
        {0, kOenCheckSlenderZ, 9000.0, CTKDraw2D::designFailed, "lambda_z > 200"},
        {0, kOenCheckSlenderYZ, 9000.0, CTKDraw2D::designFailed, "lambda_y, lambda_z > 200"},
        {kOenNotDesigned, kOenCheckNone, 0.0, CTKDraw2D::designFailed, "!"},
        {kOenSectionNotRectangular, kOenCheckNone, 0.0, CTKDraw2D::designFailed, "!"},
        {kOenInactive, kOenCheckNone, 0.0, CTKDraw2D::designNotApplicable, "!"},
    };
    for (const Case& c : cases)
    {
        // A new record for each case keeps an earlier case's check or status from carrying over.
        COENB4100MR1 r;
        r.SetGoverning(c.utilisation, c.check);
        r.SetStatus(c.status);
        // The streamed check and utilisation name the failing case in the test output.
        EXPECT_EQ(CTKDraw2D::OENB4100State(r), c.state) << c.check << " " << c.utilisation;
        EXPECT_EQ(CTKDraw2D::OENB4100Label(r), CString(c.label)) << c.check;
    }
}

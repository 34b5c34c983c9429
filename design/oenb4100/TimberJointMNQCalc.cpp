/*
 * Lays out and checks a dowel joint under M, N and Q. Prepare stores the radius and count limits
 * and the row and column maxima, then checks the entered layout against them. Calculate stops on
 * any error from that, and otherwise places the dowels, splits the forces and derives the
 * stiffness. For each dowel, ComputeDowelForces rewrites both angles in the input record so the
 * shared ComputeWoodFactors and ComputeCapacity give that dowel's own permissible load, and it
 * restores the angles afterwards. Its polar sum and the governing permissible load it stores feed
 * ComputeStiffness and ComputeDowelStiffness, so the order of steps in Calculate is required.
 */
#include "design/oenb4100/TimberJointMNQCalc.h"
#include "model/TimberJointData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double kPi = std::acos(-1.0);

// How many chords of length s fit around a circle of radius r.
int ChordCount(double s, double r)
{
    // x is the sine of half the angle a chord of length s spans. Beyond +-1 (a chord longer than
    // the diameter, or r = 0) nothing fits, and s = 0 gives an infinite count and so 0. Example: s
    // = 8, r = 10 gives pi / asin(0.4) = 7.6, truncated to 7.
    const double x = s / (2.0 * r);
    if (!(x >= -1.0 && x <= 1.0))
        return 0;
    const double count = kPi / std::asin(x);
    if (!std::isfinite(count))
        return 0;
    return static_cast<int>(std::clamp(count, -1e6, 1e6));
}

// Coordinates of n rows (or columns) at a minimum distance from the edges of
// the stretch [-length/2, length/2]: the lower half from the start edge at
// the given step, the upper half mirrored; an odd middle one at 0.
std::vector<double> FromEdges(int n, double first, double step)
{
    // Example: n = 4, first = -8, step = 4 gives -8, -4, 4, 8. With n = 3 the middle entry stays
    // 0.
    std::vector<double> v(static_cast<std::size_t>(n), 0.0);
    for (int k = 0; k < n / 2; ++k)
    {
        v[k] = first + k * step;
        v[n - 1 - k] = -v[k];
    }
    return v;
}

// Coordinates of n evenly spread rows (or columns).
std::vector<double> Spread(int n, double first, double step)
{
    std::vector<double> v(static_cast<std::size_t>(n), 0.0);
    // Example: n = 3, first = -5, step = 5 gives -5, 0, 5.
    for (int k = 0; k < n; ++k)
        v[k] = k == 0 ? first : first + k * step;
    return v;
}
} // namespace

CTimberJointMNQCalc::CTimberJointMNQCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue)
    : CTimberJointCalc(data, results, fullValue)
{
}

bool CTimberJointMNQCalc::InLine() const { return std::fabs(m_data->GetAngle()) < kEps; }

bool CTimberJointMNQCalc::AtRightAngles() const
{
    const double a = m_data->GetAngle();
    // Uses a tolerance of 1e-5 rad, wider than the kEps used by InLine.
    return std::fabs(a - kPi / 2.0) < 1e-5 || std::fabs(a + kPi / 2.0) < 1e-5;
}

void CTimberJointMNQCalc::Calculate()
{
    Prepare();
    if (m_results->GetErrorCode() != CTimberJointR1::kNoError)
        return;
    ComputePieceThickness();
    ComputeDowelCount();
    // A layout error set here does not stop the later steps; with no dowels the force loop runs
    // over none.
    ComputeLayout();
    ComputeDowelForces();
    ComputeDowelStiffness();
    ComputeStiffness();
    m_results->SetStamp(*m_data->GetStamp());
}

void CTimberJointMNQCalc::Prepare()
{
    // The code is reset first so an error left by an earlier run on the same object does not block
    // this one. The maxima must be in place before CheckLayout reads them.
    m_results->SetErrorCode(CTimberJointR1::kNoError);
    ComputeSpacings();
    ComputeMaxLayout();
    CheckLayout();
    CheckDiameter();
}

int CTimberJointMNQCalc::ComputeMaxLayout()
{
    const double h1 = m_data->GetHeight1();
    const double h2 = m_data->GetHeight2();
    const double ro = m_data->GetOuterRadius();
    const double ri = m_data->GetInnerRadius();

    // Takes the smaller member height, removes an end spacing s1 on each side and halves the rest
    // to a radius. h = 40 and s1 = 9.6 give 10.4.
    m_maxOuterRadius = (std::min(h1, h2) - 2.0 * m_s1) / 2.0;
    m_maxInnerRadius = ro - m_s4;
    // An entered inner circle that fits pushes the outer minimum one spacing beyond it; otherwise
    // the minimum is half a spacing.
    const double minOuter = (ri != 0.0 && ri <= m_maxInnerRadius) ? ri + m_s4 : m_s4 / 2.0;
    const double minInner = m_s4 / 2.0;
    // Counts use the entered radius, or the largest possible one when none is entered. An empty
    // radius range below sets that circle's count to 0.
    int maxOuterCount = ChordCount(m_s4, ro != 0.0 ? ro : m_maxOuterRadius);
    int maxInnerCount = ChordCount(m_s4, ri != 0.0 ? ri : m_maxInnerRadius);
    if (minOuter > m_maxOuterRadius)
    {
        maxOuterCount = 0;
        m_maxOuterRadius = 0.0;
    }
    if (minInner > m_maxInnerRadius)
    {
        maxInnerCount = 0;
        m_maxInnerRadius = 0.0;
    }
    m_results->SetMaxOuterRadius(m_maxOuterRadius);
    m_results->SetMaxInnerRadius(m_maxInnerRadius);
    m_results->SetMinOuterRadius(minOuter);
    m_results->SetMinInnerRadius(minInner);
    m_results->SetMaxOuterCount(maxOuterCount);
    m_results->SetMaxInnerCount(maxInnerCount);

    // Rectangles fit only for members in line or at right angles; for any
    // other angle the maxima stay as they were.
    if (InLine())
    {
        // Example: h1 = 20 and s3 = s5 = 4.8 give floor(10.4 / 4.8) + 1 = 3 rows, never more than
        // 6.
        m_maxRows = std::min(6, FloorCount((h1 - 2.0 * m_s3) / m_s5) + 1);
        m_maxColumns = 6;
        m_results->SetMaxCount1(m_maxRows);
        m_results->SetMaxCount2(m_maxColumns);
    }
    else if (AtRightAngles())
    {
        m_maxRows = std::min(6, FloorCount((h1 - 2.0 * m_s2) / m_s4) + 1);
        m_maxColumns = std::min(6, FloorCount((h2 - 2.0 * m_s2) / m_s4) + 1);
        m_results->SetMaxCount1(m_maxRows);
        m_results->SetMaxCount2(m_maxColumns);
    }

    if (m_data->IsCircleLayout())
    {
        const long long count = static_cast<long long>(maxOuterCount) + maxInnerCount;
        // Fewer than two dowels in total count as no layout, and the cap keeps the sum within an
        // int.
        return count < 2 ? -1 : static_cast<int>(std::min<long long>(count, 2000000));
    }
    return CountOrNone(m_maxRows, m_maxColumns);
}

bool CTimberJointMNQCalc::IsOuterRadiusRangeValid() const
{
    return m_results->GetMinOuterRadius() <= m_results->GetMaxOuterRadius();
}

void CTimberJointMNQCalc::CheckLayout()
{
    if (m_data->IsCircleLayout())
    {
        const int no = m_data->GetOuterCount();
        const int ni = m_data->GetInnerCount();
        const double ro = m_data->GetOuterRadius();
        const double ri = m_data->GetInnerRadius();
        // Negative counts are refused with the other faulty counts, before
        // any position is placed.
        if (no > m_results->GetMaxOuterCount() || ni > m_results->GetMaxInnerCount() || (no == 1 && ni == 0) ||
            no < 0 || ni < 0)
            m_results->SetErrorCode(CTimberJointR1::kCircleCountFaulty);
        if (ro > m_results->GetMaxOuterRadius() || ro < m_results->GetMinOuterRadius())
            m_results->SetErrorCode(CTimberJointR1::kOuterRadiusOutOfRange);
        // An inner radius of 0 means no inner circle and is not range-checked. The next test
        // requires the inner radius and inner count to be given together.
        if (ri != 0.0 && (ri > m_results->GetMaxInnerRadius() || ri < m_results->GetMinInnerRadius()))
            m_results->SetErrorCode(CTimberJointR1::kInnerRadiusOutOfRange);
        if ((ri == 0.0 && ni != 0) || (ri != 0.0 && ni == 0))
            m_results->SetErrorCode(CTimberJointR1::kInnerCircleIncomplete);
        if (ro == 0.0 || no == 0)
            m_results->SetErrorCode(CTimberJointR1::kCircleIncomplete);
    }
    else
    {
        const int rows = m_data->GetRows();
        const int columns = m_data->GetColumns();
        // A single dowel is refused, as is a rectangle taller or wider than the maxima.
        if (rows > m_maxRows || columns > m_maxColumns || (rows == 1 && columns == 1))
            m_results->SetErrorCode(CTimberJointR1::kLayoutFaulty);
        if (rows <= 0 || columns <= 0)
            m_results->SetErrorCode(CTimberJointR1::kRectangleIncomplete);
    }

    const double a = m_data->GetAngle();
    // This test uses kEps at all three angles, which is stricter than AtRightAngles, and it runs
    // for rectangle layouts too.
    const bool plainAngle =
        std::fabs(a) < kEps || std::fabs(a - kPi / 2.0) < kEps || std::fabs(a + kPi / 2.0) < kEps;
    if (!IsOuterRadiusRangeValid() && !plainAngle)
        m_results->SetErrorCode(CTimberJointR1::kNoCircleAtAngle);
}

void CTimberJointMNQCalc::ComputeLayout()
{
    const int n = m_results->GetDowelCount();
    if (n <= 0)
    {
        m_results->SetErrorCode(CTimberJointR1::kLayoutFaulty);
        return;
    }
    CMatrix<double>& pos = *m_results->GetDowelPositions();
    // One row per dowel, holding x then z. The matrix is zeroed so that any row left unplaced sits
    // at the centre.
    pos.Resize(static_cast<UINT>(n), 2);
    pos.Fill(0.0);

    if (m_data->IsCircleLayout())
    {
        const int no = m_data->GetOuterCount();
        const int ni = m_data->GetInnerCount();
        const double ro = m_data->GetOuterRadius();
        const double ri = m_data->GetInnerRadius();
        for (int i = 0; i < no; ++i)
        {
            // Outer dowels start on the x axis and are spaced 2 pi / no apart. Inner dowels follow
            // at indices no to no + ni - 1.
            pos(i, 0) = ro * std::cos(2.0 * kPi * i / no);
            pos(i, 1) = ro * std::sin(2.0 * kPi * i / no);
        }
        for (int j = 0; j < ni; ++j)
        {
            pos(no + j, 0) = ri * std::cos(2.0 * kPi * j / ni);
            pos(no + j, 1) = ri * std::sin(2.0 * kPi * j / ni);
        }
        if (InLine())
            m_results->SetJointLength(2.0 * (ro + 1.5 * m_s4));
        return;
    }

    const int rows = m_data->GetRows();
    const int columns = m_data->GetColumns();
    const bool inLine = InLine();
    const double h1 = m_data->GetHeight1();

    // Rows across member 1.
    const double rowStep = inLine ? m_s5 : m_s4;
    const double rowEdge = inLine ? m_s3 : m_s2;
    std::vector<double> z;
    if (m_data->IsEvenSpacing2())
    {
        // o divides the height into rows + 1 equal parts. When the minimum step exceeds o, the
        // rows are spread between the edge distances instead. Example: h1 = 30, rows = 2 and step
        // 4.8 give o = 10 and rows at -5 and 5.
        const double o = h1 / (rows + 1);
        if (rowStep > o)
            z = Spread(rows, rowEdge - h1 / 2.0, rows > 1 ? (h1 - 2.0 * rowEdge) / (rows - 1) : 0.0);
        else
            z = Spread(rows, o - h1 / 2.0, o);
    }
    else
        z = FromEdges(rows, m_s3 - h1 / 2.0, rowStep);

    // Columns along member 1 over the joint length.
    double length = m_data->GetHeight2();
    if (inLine)
    {
        // In line, the length follows from the columns: 3 columns at s4 = 8 give 40. Otherwise it
        // is the height of member 2.
        length = m_s4 * (columns + 2);
        m_results->SetJointLength(length);
    }
    std::vector<double> x;
    if (m_data->IsEvenSpacing1())
    {
        const double u = length / (columns + 1);
        if (m_s4 > u)
            x = Spread(columns, m_s3 - length / 2.0,
                       columns > 1 ? (length - 2.0 * m_s3) / (columns - 1) : 0.0);
        else
            x = Spread(columns, u - length / 2.0, u);
    }
    else
        x = FromEdges(columns, (inLine ? m_s4 : m_s3) - length / 2.0, m_s4);

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            pos(r * columns + c, 0) = x[c];
            pos(r * columns + c, 1) = z[r];
        }
}

void CTimberJointMNQCalc::ComputeDowelForces()
{
    const int n = m_results->GetDowelCount();
    const CMatrix<double>& pos = *m_results->GetDowelPositions();
    // M is scaled by 100 000 and N and Q by 1000, so loads come out in N with positions in cm.
    double mw = m_data->GetM() * 100.0 * 1000.0;
    const double nw = m_data->GetN() * 1000.0;
    const double qw = m_data->GetQ() * 1000.0;

    // With a splice plate the shear acts at half the joint length.
    if (m_data->HasPlate())
    {
        // The extra moment takes the sign of M, and an M below kEps, zero included, counts as
        // negative. Example: Q = 2000 over a length of 44 adds 44 000.
        const double arm = std::fabs(qw) * m_results->GetJointLength() / 2.0;
        mw = mw >= kEps ? mw + arm : mw - arm;
    }

    // Never reads past the position rows, whatever count is stored.
    const int dowels = n > 0 ? std::min<int>(n, static_cast<int>(pos.GetRows())) : 0;
    if (m_data->IsCircleLayout())
    {
        const double ro = m_data->GetOuterRadius();
        const double ri = m_data->GetInnerRadius();
        // For circles, the sum uses the entered radii and counts directly.
        m_polarSum = ri * ri * m_data->GetInnerCount() + ro * ro * m_data->GetOuterCount();
    }
    else
    {
        m_polarSum = 0.0;
        for (int i = 0; i < dowels; ++i)
            m_polarSum += pos(i, 0) * pos(i, 0) + pos(i, 1) * pos(i, 1);
    }

    const double angle1 = m_data->GetAngle1();
    const double angle = m_data->GetAngle();
    const double absAngle = m_data->GetAbsAngle();

    double best = 0.0;
    double bestPermissible = 0.0;
    int bestIndex = 0;
    for (int i = 0; i < dowels; ++i)
    {
        // Each dowel takes an equal share of N and Q, plus a moment share at right angles to its
        // position and growing with its distance from the centre. c is the part along x and e the
        // part across.
        const double c = nw / n - mw * pos(i, 1) / m_polarSum;
        const double e = mw * pos(i, 0) / m_polarSum - qw / n;
        const double f = std::sqrt(c * c + e * e);
        // theta is the force direction, taken as pi/2 when the force has no x part. toGrain2 is
        // its angle to member 2, folded back into +-pi/2.
        const double theta = std::fabs(c) > kEps ? std::atan(e / c) : kPi / 2.0;
        double toGrain2 = absAngle < kEps ? theta : absAngle - theta;
        if (std::fabs(toGrain2) > kPi / 2.0)
            toGrain2 = kPi - toGrain2;
        // ComputeWoodFactors reads these angles, so the capacity that follows belongs to this
        // dowel's force direction.
        m_data->SetAngle1(theta);
        m_data->SetAngle(toGrain2);
        ComputeWoodFactors();
        const double permissible = ComputeCapacity();
        const double ratio = Ratio(f, permissible);
        // With >=, the last of equal ratios governs; if every ratio is 0, the last dowel governs.
        if (ratio >= best)
        {
            best = ratio;
            m_results->SetDowelLoad(f);
            bestPermissible = permissible;
            bestIndex = i;
        }
    }
    // ComputeCapacity overwrote the stored permissible load for every dowel, so the governing one
    // is written back here.
    m_results->SetGoverningDowel(bestIndex);
    m_results->SetPermissibleLoad(bestPermissible);
    m_results->SetUtilisation(best);
    // Restores the angles so the input record stays as entered for the next run.
    m_data->SetAngle1(angle1);
    m_data->SetAngle(angle);
}

void CTimberJointMNQCalc::ComputeStiffness()
{
    const double c = m_results->GetDowelStiffness();
    const int n = m_results->GetDowelCount();
    double stiffN = n * c;
    double stiffQ = n * c;
    // The polar sum in cm2 divided by 10 000 gives m2. A splice plate then halves all three
    // stiffnesses.
    double stiffM = m_polarSum * c / 10000.0;
    if (m_data->HasPlate())
    {
        stiffN /= 2.0;
        stiffQ /= 2.0;
        stiffM /= 2.0;
    }
    m_results->SetStiffnessN(stiffN);
    m_results->SetStiffnessQ(stiffQ);
    m_results->SetStiffnessM(stiffM);
}

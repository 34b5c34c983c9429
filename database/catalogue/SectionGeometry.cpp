/*
 * Builds a plane region from loops of straight edges and circular arcs and computes its area
 * integrals from the boundary alone. MoveTo, LineTo, ArcTo, Close and AddCircle append pieces to
 * one list and share the loop's start and current point, so each loop begins with MoveTo. Every
 * integral is a sum over pieces: Point gives a piece's position and dy/dt at a parameter t in [0,
 * 1], and Integrate applies Gauss nodes built once on first use. MomentsAbove cuts pieces where
 * they cross a horizontal line, and PlasticModulusHorizontal bisects with it for the line that
 * halves the area.
 */
#include "database/catalogue/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;

// Nodes and weights of Gauss-Legendre quadrature on [0, 1].
struct SGauss
{
    static constexpr int N = 20;
    double t[N];
    double w[N];
    // Finds each root of the Legendre polynomial P_N by Newton's method, starting from the usual
    // cosine estimate; the roots come out from near 1 downward, so t rises with i.
    SGauss()
    {
        for (int i = 0; i < N; ++i)
        {
            double x = std::cos(kPi * (i + 0.75) / (N + 0.5));
            double dp = 1;
            for (int iter = 0; iter < 100; ++iter)
            {
                double p0 = 1, p1 = x;
                for (int k = 2; k <= N; ++k)
                {
                    // Three-term recurrence: after the loop p1 holds P_N(x) and p0 holds
                    // P_(N-1)(x).
                    const double p2 = ((2.0 * k - 1) * x * p1 - (k - 1.0) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                // P_N'(x) from P_N and P_(N-1); the Newton step is P_N / P_N'.
                dp = N * (x * p1 - p0) / (x * x - 1);
                const double dx = p1 / dp;
                x -= dx;
                if (std::fabs(dx) < 1e-16)
                    break;
            }
            // Maps x in [-1, 1] to t = (1 - x)/2 in [0, 1].
            t[i] = 0.5 * (1 - x);
            w[i] = 1.0 / ((1 - x * x) * dp * dp); // 2/((1-x^2)p'^2), halved for [0,1]
        }
    }
};

const SGauss& Gauss()
{
    // Built on the first call and shared by every later one, since a function-local static is
    // initialised once.
    static const SGauss g;
    return g;
}

double Rad(double deg) { return deg * kPi / 180.0; }
} // namespace

void CSectionGeometry::MoveTo(double x, double y)
{
    m_startX = m_curX = x;
    m_startY = m_curY = y;
}

void CSectionGeometry::LineTo(double x, double y)
{
    // A zero-length edge is skipped: its dy is 0, so it would add nothing to any integral.
    if (x == m_curX && y == m_curY)
        return;
    SPiece p;
    p.x0 = m_curX;
    p.y0 = m_curY;
    p.x1 = x;
    p.y1 = y;
    m_pieces.push_back(p);
    m_curX = x;
    m_curY = y;
}

void CSectionGeometry::ArcTo(double cx, double cy, double r, double a0Deg, double a1Deg)
{
    const double a0 = Rad(a0Deg), a1 = Rad(a1Deg);
    const double sx = cx + r * std::cos(a0), sy = cy + r * std::sin(a0);
    // A joining edge is added only for a gap above 1e-9, so an arc that continues the outline adds
    // no tiny edge.
    if (std::hypot(sx - m_curX, sy - m_curY) > 1e-9)
        LineTo(sx, sy);
    // Arcs longer than a quarter turn are split so that the quadrature stays exact.
    const int parts = std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) / (kPi / 2) - 1e-12)));
    // Each piece sweeps (a1 - a0)/parts: 100 degrees gives 2 pieces of 50, and 90 degrees gives 1,
    // because the 1e-12 keeps a rounding excess from making it 2. A zero sweep still gives 1
    // piece, of zero length.
    for (int i = 0; i < parts; ++i)
    {
        SPiece p;
        p.bArc = true;
        p.cx = cx;
        p.cy = cy;
        p.r = r;
        p.a0 = a0 + (a1 - a0) * i / parts;
        p.a1 = a0 + (a1 - a0) * (i + 1) / parts;
        m_pieces.push_back(p);
    }
    m_curX = cx + r * std::cos(a1);
    m_curY = cy + r * std::sin(a1);
}

void CSectionGeometry::Close()
{
    // Closes the gap only when it exceeds 1e-9, then snaps the current point to the start, so a
    // smaller gap is ignored.
    if (std::hypot(m_startX - m_curX, m_startY - m_curY) > 1e-9)
        LineTo(m_startX, m_startY);
    m_curX = m_startX;
    m_curY = m_startY;
}

void CSectionGeometry::AddCircle(double cx, double cy, double r, bool hole)
{
    // A start at angle 0 lies on the arc, so ArcTo adds no joining edge. The full turn becomes 4
    // quarter pieces, and -360 runs clockwise so that a hole is subtracted.
    MoveTo(cx + r, cy);
    ArcTo(cx, cy, r, 0, hole ? -360 : 360);
    // cos and sin of the full turn may round slightly off the start; the loop is taken as closed
    // there.
    m_curX = m_startX;
    m_curY = m_startY;
}

// t runs from 0 at the piece's start to 1 at its end, and dy is dy/dt, which the quadrature
// multiplies in. A horizontal edge therefore contributes nothing, and for an arc dy/dt = r cos(a)
// (a1 - a0).
void CSectionGeometry::Point(const SPiece& p, double t, double& x, double& y, double& dy) const
{
    if (!p.bArc)
    {
        x = p.x0 + t * (p.x1 - p.x0);
        y = p.y0 + t * (p.y1 - p.y0);
        dy = p.y1 - p.y0;
        return;
    }
    const double a = p.a0 + t * (p.a1 - p.a0);
    x = p.cx + p.r * std::cos(a);
    y = p.cy + p.r * std::sin(a);
    dy = p.r * std::cos(a) * (p.a1 - p.a0);
}

// Each field is the integral of F dy along the boundary, where dF/dx is the area integrand: A from
// x, Sx from x^2/2, Sy from x y, Ixx from x^3/3, Iyy from x y^2 and Ixy from x^2 y/2.
// Counter-clockwise loops add and clockwise loops subtract. The sums are added to m, so callers
// start from zeroed moments.
void CSectionGeometry::Integrate(const SPiece& p, double t0, double t1, SMoments& m) const
{
    const SGauss& g = Gauss();
    for (int i = 0; i < SGauss::N; ++i)
    {
        const double t = t0 + (t1 - t0) * g.t[i];
        double x, y, dy;
        Point(p, t, x, y, dy);
        // The nodes on [0, 1] are stretched to [t0, t1], so each weight is scaled by t1 - t0.
        const double w = g.w[i] * (t1 - t0) * dy;
        m.A += w * x;
        m.Sx += w * x * x / 2;
        m.Sy += w * x * y;
        m.Ixx += w * x * x * x / 3;
        m.Iyy += w * x * y * y;
        m.Ixy += w * x * x * y / 2;
    }
}

// The boundary of the region above y = c is the boundary above the line plus
// pieces of the line itself, where dy = 0: only the pieces above count.
void CSectionGeometry::IntegrateAbove(const SPiece& p, double c, SMoments& m) const
{
    // Cuts are the parameters where the piece crosses y = c. Between two cuts the piece lies on
    // one side of the line, and a midpoint test decides which.
    std::vector<double> cuts{0.0, 1.0};
    if (!p.bArc)
    {
        if (p.y1 != p.y0)
        {
            // Example: from y0 = 0 to y1 = 10 with c = 4, t = 0.4. The part [0, 0.4] has midpoint
            // y = 2 and is dropped; [0.4, 1] has midpoint y = 7 and is integrated. A horizontal
            // edge gets no cut and is kept or dropped whole.
            const double t = (c - p.y0) / (p.y1 - p.y0);
            if (t > 0 && t < 1)
                cuts.push_back(t);
        }
    }
    else
    {
        // The arc meets y = c where sin(a) = s. For s outside (-1, 1) the circle misses or only
        // touches the line, and the midpoint test alone decides.
        const double s = (c - p.cy) / p.r;
        if (s > -1 && s < 1)
        {
            const double base[2] = {std::asin(s), kPi - std::asin(s)};
            for (double b : base)
                for (int k = -3; k <= 3; ++k)
                {
                    // asin and pi - asin give the two crossings in one turn, and shifting by 2 pi
                    // k for k from -3 to 3 finds them wherever the arc's angles lie in that range.
                    const double a = b + 2 * kPi * k;
                    const double t = (a - p.a0) / (p.a1 - p.a0);
                    if (t > 0 && t < 1)
                        cuts.push_back(t);
                }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
    {
        // Equal cuts, such as two crossings at one point, leave empty intervals, and these are
        // skipped.
        if (cuts[i + 1] - cuts[i] <= 0)
            continue;
        double x, y, dy;
        Point(p, 0.5 * (cuts[i] + cuts[i + 1]), x, y, dy);
        if (y >= c)
            Integrate(p, cuts[i], cuts[i + 1], m);
    }
}

CSectionGeometry::SMoments CSectionGeometry::Moments() const
{
    SMoments m;
    for (const SPiece& p : m_pieces)
        Integrate(p, 0, 1, m);
    return m;
}

CSectionGeometry::SMoments CSectionGeometry::MomentsAbove(double c) const
{
    SMoments m;
    for (const SPiece& p : m_pieces)
        IntegrateAbove(p, c, m);
    return m;
}

void CSectionGeometry::Bounds(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    // An arc's extremes lie at its ends or at angles k pi/2 inside it. With no pieces, the minima
    // stay at 1e300, above the maxima.
    xMin = yMin = 1e300;
    xMax = yMax = -1e300;
    auto take = [&](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (const SPiece& p : m_pieces)
    {
        double x, y, dy;
        Point(p, 0, x, y, dy);
        take(x, y);
        Point(p, 1, x, y, dy);
        take(x, y);
        if (p.bArc)
            for (int k = -8; k <= 8; ++k)
            {
                const double t = (k * kPi / 2 - p.a0) / (p.a1 - p.a0);
                if (t > 0 && t < 1)
                {
                    Point(p, t, x, y, dy);
                    take(x, y);
                }
            }
    }
}

CSectionGeometry CSectionGeometry::Rotated() const
{
    CSectionGeometry r;
    // For an arc, the centre is rotated and pi/2 is taken from both angles, since cy + r cos(a -
    // pi/2) = cy + r sin(a). Only the pieces are copied; r's start and current point stay zero.
    for (SPiece p : m_pieces)
    {
        if (p.bArc)
        {
            const double cx = p.cx;
            p.cx = p.cy;
            p.cy = -cx;
            p.a0 -= kPi / 2;
            p.a1 -= kPi / 2;
        }
        else
        {
            const double x0 = p.x0, x1 = p.x1;
            p.x0 = p.y0;
            p.y0 = -x0;
            p.x1 = p.y1;
            p.y1 = -x1;
        }
        r.m_pieces.push_back(p);
    }
    return r;
}

double CSectionGeometry::PlasticModulusHorizontal() const
{
    const SMoments all = Moments();
    double xMin, xMax, lo, hi;
    Bounds(xMin, xMax, lo, hi);
    // The area above falls as c rises, so bisection between the lowest and highest y narrows onto
    // the halving line. It stops after 200 steps, or once the interval is within 1e-12 relative to
    // hi.
    for (int i = 0; i < 200 && hi - lo > 1e-12 * (1 + std::fabs(hi)); ++i)
    {
        const double mid = 0.5 * (lo + hi);
        if (MomentsAbove(mid).A > all.A / 2)
            lo = mid;
        else
            hi = mid;
    }
    const SMoments above = MomentsAbove(0.5 * (lo + hi));
    // With A/2 on each side, the first moments about the line sum to (above.Sy - c A/2) + (c A/2 -
    // below.Sy); c cancels. Example: a b by h rectangle gives 3bh^2/4 - bh^2/2 = bh^2/4.
    return 2 * above.Sy - all.Sy;
}

// Trusses. A layout is first described as a plan: its points in order of x
// (at one x from the bottom up), its members in order, and at every point
// the member ends that lie there in the order of their node records. The
// plan then becomes records: the records of a point are consecutive, every
// member end has a record of its own, and the records of one point are
// joined by hinge linkages, written (earlier, later) unless the layout turns
// one round.

#include "generator/SystemGenerator.h"

#include "platform/core/Exception.h"

#include <cmath>

// A plan is built first and later turned into records by EmitPlan. Its points keep the order in
// which they were added, and each point lists its member ends in the order of their future
// records.
struct CSystemGenerator::STrussPlan
{
    struct SEnd
    {
        int member;
        int end; // 0 start, 1 end
    };
    struct SPoint
    {
        CdPoint pt;
        std::vector<SEnd> slots;
        // reversed[i] true makes linkage i be written as (later record, earlier record). The
        // vector may be shorter than slots - 1; EmitPlan treats any missing entry as false.
        std::vector<bool> reversed; // per linkage between slot i and i + 1
    };
    std::vector<SPoint> points;
    // Counts the member numbers handed out by AddMember, starting at 0; EmitPlan uses it as the
    // size of m_Members.
    int members = 0;
    // Supports: a point and a slot there (-1: the point's last slot).
    int support0Point = 0, support0Slot = 0;
    int support1Point = 0, support1Slot = 0;

    int AddPoint(const CdPoint& pt)
    {
        points.push_back(SPoint{pt, {}, {}});
        return static_cast<int>(points.size()) - 1;
    }
    int AddMember() { return members++; }
    // Appends the start (end 0) or end (end 1) of member m at point p; a
    // member of -1 does not exist and adds nothing.
    void Slot(int p, int m, int end)
    {
        // Because -1 passes through silently, builders can hand in an absent post, diagonal or
        // chord without testing at each call.
        if (m >= 0)
            points[static_cast<size_t>(p)].slots.push_back(SEnd{m, end});
    }
    void S(int p, int m) { Slot(p, m, 0); }
    void E(int p, int m) { Slot(p, m, 1); }
    int LastPoint() const { return static_cast<int>(points.size()) - 1; }
};

namespace
{
using Plan = CSystemGenerator::STrussPlan;

// A height below this counts as zero.
const double kZeroHeight = std::ldexp(1.0, -52);

// The test is one-sided, so any negative height also counts as zero.
bool IsZero(double h)
{
    return h < kZeroHeight;
}

// Returns n + 1 heights on a straight line from h1 to h2, with both ends set exactly. For n = 4,
// h1 = 2 and h2 = 4: 2, 2.5, 3, 3.5, 4.
std::vector<double> TrapezoidHeights(UINT n, double h1, double h2)
{
    std::vector<double> H(n + 1);
    H[0] = h1;
    H[n] = h2;
    for (UINT k = 1; k < n; ++k)
        H[k] = ((h2 - h1) / n) * k + h1;
    return H;
}

// Gives the height at x on a symmetric roof, with the ridge at Lt / 2 and the end height at x = 0
// and x = Lt. For Lt = 8, ridge 3, end 1 and x = 2: 3 - (2 / 8) * 2 * 2 = 2.
double SaddleHeight(double x, double Lt, double ridge, double end)
{
    return ridge - ((ridge - end) / Lt) * 2.0 * std::fabs(x - 0.5 * Lt);
}

std::vector<double> SaddleHeights(UINT n, double a, double end, double ridge)
{
    const double Lt = n * a;
    std::vector<double> H(n + 1);
    for (UINT k = 0; k <= n; ++k)
        H[k] = SaddleHeight(k < n ? k * a : n * a, Lt, ridge, end);
    return H;
}

// Gives the x of post k. With a negative field length the posts run towards negative x.
double X(UINT k, UINT n, double a)
{
    return k < n ? k * a : n * a;
}
} // namespace

void CSystemGenerator::EmitPlan(const STrussPlan& plan)
{
    // Counts one record per slot and one linkage fewer than slots at each point that has any.
    int records = 0;
    int linkages = 0;
    for (const auto& p : plan.points)
    {
        records += static_cast<int>(p.slots.size());
        if (!p.slots.empty())
            linkages += static_cast<int>(p.slots.size()) - 1;
    }
    m_Nodes.SetSize(records);
    m_Members.SetSize(plan.members);
    m_Linkages.SetSize(linkages);
    m_Supports.SetSize(2);
    // Every member is reset first, so a member end named by no slot keeps the default record.
    for (int i = 0; i < plan.members; ++i)
        m_Members[i] = SGENMEMBER();

    std::vector<int> first(plan.points.size());
    int r = 0, l = 0;
    for (size_t p = 0; p < plan.points.size(); ++p)
    {
        const auto& point = plan.points[p];
        // first[p] is the record of slot 0 of point p. The records of a point are consecutive and
        // all share the point's position.
        first[p] = r;
        for (size_t s = 0; s < point.slots.size(); ++s)
        {
            m_Nodes[r + static_cast<int>(s)].pt = point.pt;
            SGENMEMBER& m = m_Members[point.slots[s].member];
            (point.slots[s].end == 0 ? m.nStart : m.nEnd) = r + static_cast<int>(s);
        }
        for (size_t s = 0; s + 1 < point.slots.size(); ++s)
        {
            // A point with records 5, 6 and 7 gets the linkages (5, 6) and (6, 7); with reversed
            // {true} the first becomes (6, 5).
            const bool reversed = s < point.reversed.size() && point.reversed[s];
            SGENLINKAGE& link = m_Linkages[l++];
            link = SGENLINKAGE();
            link.nNode0 = r + static_cast<int>(reversed ? s + 1 : s);
            link.nNode1 = r + static_cast<int>(reversed ? s : s + 1);
            link.kindX = 1;
            link.kindZ = 1;
            link.kindPhiY = 0;
        }
        r += static_cast<int>(point.slots.size());
    }
    auto recordOf = [&](int p, int slot)
    {
        const auto& point = plan.points[static_cast<size_t>(p)];
        // Slot -1 selects the last record of the point.
        return first[static_cast<size_t>(p)] + (slot < 0 ? static_cast<int>(point.slots.size()) - 1 : slot);
    };
    // The first support gets the flags 1, 1, 0 and the second gets 0, 1, 0.
    m_Supports[0] = SGENSUPPORT{recordOf(plan.support0Point, plan.support0Slot), 1, 1, 0, 0.0};
    m_Supports[1] = SGENSUPPORT{recordOf(plan.support1Point, plan.support1Slot), 0, 1, 0, 0.0};
}

// --- posts with one diagonal per field (patterns 0, 5, 6) ----------------------

void CSystemGenerator::BuildPostLayout(const std::vector<int>& diagonals, int pattern)
{
    // Reads the layout stored by GenerateTrapezoidTruss, GenerateTriangleTruss or
    // GenerateSaddleTruss, so one of them must run first.
    const SPostLayout& L = m_layout;
    const UINT n = L.n;
    const double a = L.a;
    const bool zeroEnds = L.kind == Layout::zeroEnds;
    const bool triangle = L.kind == Layout::triangle;
    // With zero ends there are posts only at 1 ... n - 1. A triangle has no post at n. An ordinary
    // layout has a post at every k.
    auto hasPost = [&](UINT k)
    {
        if (zeroEnds)
            return k >= 1 && k + 1 <= n;
        if (triangle)
            return k < n;
        return true;
    };
    // A positive entry is a diagonal from the lower point of post k to the upper point of post k +
    // 1. A negative entry runs from upper k to lower k + 1. Zero means no diagonal.
    auto diag = [&](UINT k) { return k < n ? diagonals[k] : 0; };

    Plan plan;
    std::vector<int> P(n + 1, -1), LC(n, -1), D(n, -1), UC(n, -1);
    // Member numbers go field by field: post, lower chord, diagonal, upper chord, and finally the
    // last post. For n = 2 with diagonals {1, 1}: P0 0, LC0 1, D0 2, UC0 3, P1 4, LC1 5, D1 6, UC1
    // 7, P2 8.
    for (UINT k = 0; k < n; ++k)
    {
        if (hasPost(k))
            P[k] = plan.AddMember();
        LC[k] = plan.AddMember();
        if (diag(k) != 0)
            D[k] = plan.AddMember();
        UC[k] = plan.AddMember();
    }
    if (hasPost(n))
        P[n] = plan.AddMember();

    // Where two diagonals meet: whether field k's record comes before the
    // end of field k - 1's diagonal, at a lower and at an upper point.
    const bool lowerKFirst = pattern == 6 && !zeroEnds;
    const bool upperKFirst = pattern == 6;

    std::vector<int> Bp(n + 1), Tp(n + 1);
    for (UINT k = 0; k <= n; ++k)
    {
        const double x = X(k, n, a);
        // Where there is no post, one apex point at height 0 holds both chord ends. At the right
        // apex with zero ends the upper chord comes first and the linkage is written reversed.
        if (!hasPost(k))
        {
            const int apex = plan.AddPoint(CdPoint(x, 0.0));
            Bp[k] = Tp[k] = apex;
            if (k == 0)
            {
                plan.S(apex, LC[0]);
                plan.S(apex, UC[0]);
            }
            else if (zeroEnds)
            {
                plan.E(apex, UC[n - 1]);
                plan.E(apex, LC[n - 1]);
                plan.points[apex].reversed = {true};
            }
            else
            {
                plan.E(apex, LC[n - 1]);
                plan.E(apex, UC[n - 1]);
            }
            continue;
        }
        // Each post yields a lower point and then an upper point, so the points go by x and from
        // the bottom up. The lower point holds the left lower chord end, the post start and the
        // right lower chord start, then the diagonals. The upper point holds the diagonals first,
        // then the left upper chord end, the post end and the right upper chord start.
        const int b = Bp[k] = plan.AddPoint(CdPoint(x, 0.0));
        if (k > 0)
            plan.E(b, LC[k - 1]);
        plan.S(b, P[k]);
        if (k < n)
            plan.S(b, LC[k]);
        {
            const int endPrev = (k > 0 && diag(k - 1) < 0) ? D[k - 1] : -1;
            const int startHere = diag(k) > 0 ? D[k] : -1;
            if (lowerKFirst)
            {
                plan.S(b, startHere);
                plan.E(b, endPrev);
            }
            else
            {
                plan.E(b, endPrev);
                plan.S(b, startHere);
            }
        }
        const int t = Tp[k] = plan.AddPoint(CdPoint(x, -L.heights[k]));
        {
            const int endPrev = (k > 0 && diag(k - 1) > 0) ? D[k - 1] : -1;
            const int startHere = diag(k) < 0 ? D[k] : -1;
            if (upperKFirst)
            {
                plan.S(t, startHere);
                plan.E(t, endPrev);
            }
            else
            {
                plan.E(t, endPrev);
                plan.S(t, startHere);
            }
        }
        if (k > 0)
            plan.E(t, UC[k - 1]);
        plan.E(t, P[k]);
        if (k < n)
            plan.S(t, UC[k]);
    }

    // Linkages turned round near the right end.
    auto isDiagonal = [&](const Plan::SEnd& e)
    {
        for (UINT k = 0; k < n; ++k)
            if (D[k] == e.member)
                return true;
        return false;
    };
    // Reverses every linkage at point p. keepDiagonal leaves unreversed each linkage with a
    // diagonal end in either of its slots. keepOnlyLeadingDiagonal leaves only linkage 0
    // unreversed, and only when slot 0 is a diagonal.
    auto turnAll = [&](int p, bool keepDiagonal, bool keepOnlyLeadingDiagonal)
    {
        auto& point = plan.points[static_cast<size_t>(p)];
        const size_t count = point.slots.empty() ? 0 : point.slots.size() - 1;
        point.reversed.assign(count, true);
        for (size_t s = 0; s < count; ++s)
        {
            const bool joinsDiagonal = isDiagonal(point.slots[s]) || isDiagonal(point.slots[s + 1]);
            if (keepDiagonal && joinsDiagonal)
                point.reversed[s] = false;
            if (keepOnlyLeadingDiagonal && s == 0 && isDiagonal(point.slots[0]))
                point.reversed[s] = false;
        }
    };
    if (L.kind == Layout::ordinary)
    {
        // If the last diagonal is negative, the right lower point holds LC end, P start and D end,
        // and {false, true} turns the second linkage. If it is positive, the right upper point
        // holds D end, UC end and P end, and {true, false} turns the first.
        if (pattern == 5 && n > 0)
        {
            if (diag(n - 1) < 0)
                plan.points[static_cast<size_t>(Bp[n])].reversed = {false, true};
            else if (diag(n - 1) > 0)
                plan.points[static_cast<size_t>(Tp[n])].reversed = {true, false};
        }
    }
    else if (triangle)
    {
        // Pattern 0 turns every linkage at the lower point of the last post, but only the last
        // linkage at its upper point.
        if (pattern == 0)
        {
            turnAll(Bp[n - 1], false, false);
            auto& top = plan.points[static_cast<size_t>(Tp[n - 1])];
            const size_t count = top.slots.size() - 1;
            top.reversed.assign(count, false);
            top.reversed[count - 1] = true;
        }
        else
        {
            turnAll(Bp[n - 1], true, false);
            turnAll(Tp[n - 1], true, false);
        }
    }
    else if (zeroEnds)
    {
        turnAll(Bp[n - 1], false, false);
        turnAll(Tp[n - 1], false, true);
    }

    plan.support0Point = 0;
    plan.support0Slot = 0;
    // An ordinary layout rests on the first record of the right lower point, which is the lower
    // chord end. The other layouts use the last record of the last point, which is the right apex.
    if (L.kind == Layout::ordinary)
    {
        plan.support1Point = Bp[n];
        plan.support1Slot = 0;
    }
    else
    {
        plan.support1Point = plan.LastPoint();
        plan.support1Slot = -1;
    }
    EmitPlan(plan);
    m_nFields = static_cast<int>(n);
}

void CSystemGenerator::GenerateTrapezoidTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    // These layouts have only posts and chords. The Add... methods later rebuild the whole plan
    // with diagonals from the stored layout.
    m_layout = SPostLayout{Layout::ordinary, nFields, fieldLength, TrapezoidHeights(nFields, h1, h2)};
    BuildPostLayout(std::vector<int>(nFields, 0), 0);
}

void CSystemGenerator::GenerateTriangleTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    // Built with the zero height on the right; a zero on the left is built
    // the same way from the right end, with the field length negated.
    if (IsZero(h2))
        m_layout = SPostLayout{Layout::triangle, nFields, fieldLength, TrapezoidHeights(nFields, h1, h2)};
    else
        m_layout = SPostLayout{Layout::triangle, nFields, -fieldLength, TrapezoidHeights(nFields, h2, h1)};
    // When neither height counts as zero, the second branch is taken all the same and the right
    // end is built without a post.
    BuildPostLayout(std::vector<int>(nFields, 0), 0);
}

void CSystemGenerator::GenerateSaddleTruss(UINT nFields, double fieldLength, double endHeight,
                                           double ridgeHeight)
{
    // Example: n = 4, length 2, end 1 and ridge 3 give heights 1, 2, 3, 2, 1.
    const Layout kind = std::fabs(endHeight) < kZeroHeight ? Layout::zeroEnds : Layout::ordinary;
    m_layout =
        SPostLayout{kind, nFields, fieldLength, SaddleHeights(nFields, fieldLength, endHeight, ridgeHeight)};
    if (kind == Layout::zeroEnds)
    {
        // The ends are set exactly to 0 because the computed end heights are only below the
        // threshold, not 0.
        m_layout.heights.front() = 0.0;
        m_layout.heights.back() = 0.0;
    }
    BuildPostLayout(std::vector<int>(nFields, 0), 0);
}

template <class Rule> void CSystemGenerator::FinishPostLayout(int pattern, Rule rising)
{
    const UINT n = m_layout.n;
    std::vector<int> diagonals(n, 0);
    for (UINT k = 0; k < n; ++k)
    {
        // A triangle has no diagonal in its last field, whose right end has no post. Zero ends
        // have none in their first or last field.
        const bool none = (m_layout.kind == Layout::triangle && k + 1 == n) ||
                          (m_layout.kind == Layout::zeroEnds && (k == 0 || k + 1 == n));
        if (!none)
            diagonals[k] = rising(k, n) ? 1 : -1;
    }
    BuildPostLayout(diagonals, pattern);
}

void CSystemGenerator::AddRisingDiagonals()
{
    FinishPostLayout(0, [](UINT, UINT) { return true; });
}

void CSystemGenerator::AddFallingDiagonals()
{
    FinishPostLayout(0, [](UINT, UINT) { return false; });
}

void CSystemGenerator::AddAlternatingDiagonals()
{
    FinishPostLayout(5, [](UINT k, UINT) { return k % 2 == 0; });
}

void CSystemGenerator::AddAlternatingDiagonalsMirrored()
{
    FinishPostLayout(5, [](UINT k, UINT) { return k % 2 == 1; });
}

void CSystemGenerator::AddDiagonalsTowardsMiddle()
{
    // For n = 4, fields 0 and 1 get negative diagonals and fields 2 and 3 positive ones, so they
    // meet at the lower point of post 2.
    FinishPostLayout(6, [](UINT k, UINT n) { return 2 * k >= n; });
}

void CSystemGenerator::AddDiagonalsFromMiddle()
{
    // For n = 4, fields 0 and 1 get positive diagonals and fields 2 and 3 negative ones, so they
    // meet at the upper point of post 2.
    FinishPostLayout(6, [](UINT k, UINT n) { return 2 * k < n; });
}

void CSystemGenerator::AddDiagonalsZeroEnds(bool mirrored)
{
    // Every diagonal runs the same way, and mirrored flips that direction.
    FinishPostLayout(0, [mirrored](UINT, UINT) { return !mirrored; });
}

void CSystemGenerator::AddAlternatingDiagonalsZeroEnds(bool mirrored)
{
    FinishPostLayout(5, [mirrored](UINT k, UINT) { return (k % 2 == 1) != mirrored; });
}

void CSystemGenerator::AddMiddleDiagonalsZeroEnds(bool mirrored)
{
    FinishPostLayout(6, [mirrored](UINT k, UINT n) { return (2 * k >= n) != mirrored; });
}

// --- K trusses (pattern 1) ------------------------------------------------------

namespace
{
// The K layout for heights H(0) ... H(n); a zero height is an apex (A at the
// start, C at the end). supportMode: 0 both ends with height, 1 right end
// zero, 2 left end zero, 3 saddle without end height.
Plan KPlan(UINT n, double a, const std::vector<double>& H, int supportMode)
{
    Plan plan;
    auto hasHeight = [&](UINT k) { return !IsZero(H[k]); };
    // A field gets a K only when both of its posts have height.
    auto hasK = [&](UINT k) { return k < n && hasHeight(k) && hasHeight(k + 1); };
    std::vector<int> lower(n + 1, -1), upper(n + 1, -1), post(n + 1, -1);
    std::vector<int> LC(n, -1), UC(n, -1), LD(n, -1), UD(n, -1);
    for (UINT k = 0; k < n; ++k)
    {
        if (hasHeight(k))
        {
            // In a K field, post k is split into a lower half and an upper half that meet at z =
            // -H[k] / 2. LD and UD run from that middle point to the lower and upper points of
            // post k + 1. Any other post with height stays whole.
            if (hasK(k))
            {
                lower[k] = plan.AddMember();
                upper[k] = plan.AddMember();
            }
            else
                post[k] = plan.AddMember();
        }
        LC[k] = plan.AddMember();
        if (hasK(k))
        {
            LD[k] = plan.AddMember();
            UD[k] = plan.AddMember();
        }
        UC[k] = plan.AddMember();
    }
    if (hasHeight(n))
        post[n] = plan.AddMember();

    std::vector<int> Bp(n + 1, -1), Tp(n + 1, -1);
    for (UINT k = 0; k <= n; ++k)
    {
        const double x = X(k, n, a);
        if (!hasHeight(k))
        {
            const int apex = plan.AddPoint(CdPoint(x, 0.0));
            Bp[k] = Tp[k] = apex;
            if (k == 0)
            {
                plan.S(apex, LC[0]);
                plan.S(apex, UC[0]);
            }
            else
            {
                // At the right apex the upper chord end comes before the lower chord end.
                plan.E(apex, UC[n - 1]);
                plan.E(apex, LC[n - 1]);
            }
            continue;
        }
        const int b = Bp[k] = plan.AddPoint(CdPoint(x, 0.0));
        if (k > 0)
        {
            plan.E(b, LC[k - 1]);
            plan.E(b, LD[k - 1]);
        }
        plan.S(b, lower[k] >= 0 ? lower[k] : post[k]);
        if (k < n)
            plan.S(b, LC[k]);
        if (lower[k] >= 0)
        {
            const int m = plan.AddPoint(CdPoint(x, -H[k] / 2));
            plan.E(m, lower[k]);
            plan.S(m, upper[k]);
            plan.S(m, LD[k]);
            plan.S(m, UD[k]);
        }
        const int t = Tp[k] = plan.AddPoint(CdPoint(x, -H[k]));
        if (k > 0)
        {
            plan.E(t, UD[k - 1]);
            plan.E(t, UC[k - 1]);
        }
        plan.E(t, upper[k] >= 0 ? upper[k] : post[k]);
        if (k < n)
            plan.S(t, UC[k]);
    }

    // Mode 0 uses the second record at the right lower point, which is the end of LD[n - 1] when
    // the last field is a K. Mode 1 uses the last record of the right apex. Mode 2 puts the first
    // support on the left apex's second record, the upper chord start, and reverses every linkage
    // at both right end points. Mode 3 uses the right apex's first record, the upper chord end.
    switch (supportMode)
    {
    case 0:
        plan.support0Point = 0, plan.support0Slot = 0;
        plan.support1Point = Bp[n], plan.support1Slot = 1;
        break;
    case 1:
        plan.support0Point = 0, plan.support0Slot = 0;
        plan.support1Point = plan.LastPoint(), plan.support1Slot = -1;
        break;
    case 2:
        plan.support0Point = 0, plan.support0Slot = 1;
        plan.support1Point = Bp[n], plan.support1Slot = 1;
        for (int p : {Bp[n], Tp[n]})
            plan.points[static_cast<size_t>(p)].reversed.assign(
                plan.points[static_cast<size_t>(p)].slots.size() - 1, true);
        break;
    default:
        plan.support0Point = 0, plan.support0Slot = 0;
        plan.support1Point = plan.LastPoint(), plan.support1Slot = 0;
        break;
    }
    return plan;
}

// The cross-braced layout; supportMode 0 both ends with height, else the
// first record at C.
Plan CrossPlan(UINT n, double a, const std::vector<double>& H, int supportMode)
{
    Plan plan;
    auto hasHeight = [&](UINT k) { return !IsZero(H[k]); };
    // A braced field has R from the lower point of k to the upper point of k + 1 and F from upper
    // k to lower k + 1. The two cross without a shared point.
    auto braced = [&](UINT k) { return k < n && hasHeight(k) && hasHeight(k + 1); };
    std::vector<int> P(n + 1, -1), LC(n, -1), UC(n, -1), R(n, -1), F(n, -1);
    for (UINT k = 0; k < n; ++k)
    {
        if (hasHeight(k))
            P[k] = plan.AddMember();
        LC[k] = plan.AddMember();
        if (braced(k))
        {
            R[k] = plan.AddMember();
            F[k] = plan.AddMember();
        }
        UC[k] = plan.AddMember();
    }
    if (hasHeight(n))
        P[n] = plan.AddMember();

    std::vector<int> Bp(n + 1, -1);
    for (UINT k = 0; k <= n; ++k)
    {
        const double x = X(k, n, a);
        if (!hasHeight(k))
        {
            const int apex = Bp[k] = plan.AddPoint(CdPoint(x, 0.0));
            if (k == 0)
            {
                plan.S(apex, LC[0]);
                plan.S(apex, UC[0]);
            }
            else
            {
                // At the right apex the lower chord end comes before the upper chord end, the
                // opposite of KPlan.
                plan.E(apex, LC[n - 1]);
                plan.E(apex, UC[n - 1]);
            }
            continue;
        }
        const int b = Bp[k] = plan.AddPoint(CdPoint(x, 0.0));
        if (k > 0)
        {
            plan.E(b, LC[k - 1]);
            plan.E(b, F[k - 1]);
        }
        plan.S(b, P[k]);
        if (k < n)
        {
            plan.S(b, LC[k]);
            plan.S(b, R[k]);
        }
        const int t = plan.AddPoint(CdPoint(x, -H[k]));
        if (k > 0)
        {
            plan.E(t, R[k - 1]);
            plan.E(t, UC[k - 1]);
        }
        plan.E(t, P[k]);
        if (k < n)
        {
            plan.S(t, F[k]);
            plan.S(t, UC[k]);
        }
    }
    plan.support0Point = 0, plan.support0Slot = 0;
    // Mode 0 uses the second record at the right lower point, the end of F[n - 1] when the last
    // field is braced. Otherwise it uses the first record of the last point; for both callers that
    // point is the right apex, and the record is the lower chord end.
    if (supportMode == 0)
        plan.support1Point = Bp[n], plan.support1Slot = 1;
    else
        plan.support1Point = plan.LastPoint(), plan.support1Slot = 0;
    return plan;
}

// The Warren layout: heights of the end posts (zero: apexes A and C) and of
// the upper nodes above the middles of the fields.
Plan WarrenPlan(UINT n, double a, double endLeft, double endRight, const std::vector<double>& Hw,
                bool zeroEnds)
{
    Plan plan;
    int P0 = -1, Pn = -1;
    // The upper nodes sit above the middles of the fields, at x = (k + 0.5) * a. rise[k] runs from
    // lower point k up to upper node k, and fall[k] from upper node k down to lower point k + 1.
    // seg[k] is the upper chord piece ending at upper node k; seg[n] starts at the last upper node
    // and runs to the right end.
    std::vector<int> seg(n + 1, -1), rise(n, -1), LC(n, -1), fall(n, -1);
    if (!zeroEnds)
        P0 = plan.AddMember();
    seg[0] = plan.AddMember();
    for (UINT k = 0; k < n; ++k)
    {
        // With zero ends the first field has no rise and the last has no fall; the apexes A and C
        // hold only chord ends.
        if (!(zeroEnds && k == 0))
            rise[k] = plan.AddMember();
        LC[k] = plan.AddMember();
        if (!(zeroEnds && k + 1 == n))
            fall[k] = plan.AddMember();
        seg[k + 1] = plan.AddMember();
    }
    if (!zeroEnds)
        Pn = plan.AddMember();

    int Bn = -1;
    if (zeroEnds)
    {
        const int A = plan.AddPoint(CdPoint(0.0, 0.0));
        plan.S(A, seg[0]);
        plan.S(A, LC[0]);
    }
    else
    {
        const int b0 = plan.AddPoint(CdPoint(0.0, 0.0));
        plan.S(b0, P0);
        plan.S(b0, rise[0]);
        plan.S(b0, LC[0]);
        const int t0 = plan.AddPoint(CdPoint(0.0, -endLeft));
        plan.E(t0, P0);
        plan.S(t0, seg[0]);
    }
    for (UINT k = 0; k < n; ++k)
    {
        const int w = plan.AddPoint(CdPoint((k + 0.5) * a, -Hw[k]));
        plan.E(w, seg[k]);
        plan.E(w, rise[k]);
        plan.S(w, fall[k]);
        plan.S(w, seg[k + 1]);
        if (k + 1 < n)
        {
            // Each lower point between two fields joins the chord and diagonal of the left field
            // with those of the right field.
            const int b = plan.AddPoint(CdPoint(X(k + 1, n, a), 0.0));
            plan.E(b, LC[k]);
            plan.E(b, fall[k]);
            plan.S(b, rise[k + 1]);
            plan.S(b, LC[k + 1]);
        }
    }
    if (zeroEnds)
    {
        const int C = plan.AddPoint(CdPoint(n * a, 0.0));
        plan.E(C, LC[n - 1]);
        plan.E(C, seg[n]);
        // The supports are the seg[0] start at A and the seg[n] end at C.
        plan.support0Point = 0, plan.support0Slot = 0;
        plan.support1Point = C, plan.support1Slot = -1;
    }
    else
    {
        Bn = plan.AddPoint(CdPoint(n * a, 0.0));
        plan.E(Bn, LC[n - 1]);
        plan.E(Bn, fall[n - 1]);
        plan.S(Bn, Pn);
        const int tn = plan.AddPoint(CdPoint(n * a, -endRight));
        plan.E(tn, Pn);
        plan.E(tn, seg[n]);
        // The supports are the P0 start at the left lower point and the second record at the right
        // lower point, which is the end of fall[n - 1].
        plan.support0Point = 0, plan.support0Slot = 0;
        plan.support1Point = Bn, plan.support1Slot = 1;
    }
    return plan;
}
} // namespace

void CSystemGenerator::GenerateKTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    EmitPlan(KPlan(nFields, fieldLength, TrapezoidHeights(nFields, h1, h2), 0));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateKTriangleTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    std::vector<double> H = TrapezoidHeights(nFields, h1, h2);
    // Unless the left height counts as zero, the right height is set to 0, whatever h2 is.
    const bool leftZero = IsZero(h1);
    if (leftZero)
        H.front() = 0.0;
    else
        H.back() = 0.0;
    EmitPlan(KPlan(nFields, fieldLength, H, leftZero ? 2 : 1));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateKSaddleTruss(UINT nFields, double fieldLength, double endHeight,
                                            double ridgeHeight)
{
    std::vector<double> H = SaddleHeights(nFields, fieldLength, endHeight, ridgeHeight);
    // Written as !(endHeight > kZeroHeight), so negative end heights also give zero ends.
    const bool zeroEnds = !(endHeight > kZeroHeight);
    if (zeroEnds)
        H.front() = H.back() = 0.0;
    EmitPlan(KPlan(nFields, fieldLength, H, zeroEnds ? 3 : 0));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateWarrenTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    std::vector<double> Hw(nFields);
    for (UINT k = 0; k < nFields; ++k)
        Hw[k] = ((h2 - h1) / (nFields * fieldLength)) * ((k + 0.5) * fieldLength) + h1;
    EmitPlan(WarrenPlan(nFields, fieldLength, h1, h2, Hw, false));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateWarrenSaddleTruss(UINT nFields, double fieldLength, double endHeight,
                                                 double ridgeHeight)
{
    const double Lt = nFields * fieldLength;
    std::vector<double> Hw(nFields);
    for (UINT k = 0; k < nFields; ++k)
        Hw[k] = SaddleHeight((k + 0.5) * fieldLength, Lt, ridgeHeight, endHeight);
    const bool zeroEnds = std::fabs(endHeight) < kZeroHeight;
    EmitPlan(WarrenPlan(nFields, fieldLength, endHeight, endHeight, Hw, zeroEnds));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateCrossTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    EmitPlan(CrossPlan(nFields, fieldLength, TrapezoidHeights(nFields, h1, h2), 0));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateCrossTriangleTruss(UINT nFields, double fieldLength, double h1, double h2)
{
    std::vector<double> H;
    // With a zero right height the truss is built as given. Otherwise the heights are swapped and
    // the field length negated. In both cases the last height is then forced to exactly 0.
    double a = fieldLength;
    if (IsZero(h2))
        H = TrapezoidHeights(nFields, h1, h2);
    else
    {
        H = TrapezoidHeights(nFields, h2, h1);
        a = -fieldLength;
    }
    H.back() = 0.0;
    EmitPlan(CrossPlan(nFields, a, H, 1));
    m_nFields = static_cast<int>(nFields);
}

void CSystemGenerator::GenerateCrossSaddleTruss(UINT nFields, double fieldLength, double endHeight,
                                                double ridgeHeight)
{
    std::vector<double> H = SaddleHeights(nFields, fieldLength, endHeight, ridgeHeight);
    const bool zeroEnds = !(endHeight > kZeroHeight);
    if (zeroEnds)
        H.front() = H.back() = 0.0;
    EmitPlan(CrossPlan(nFields, fieldLength, H, zeroEnds ? 1 : 0));
    m_nFields = static_cast<int>(nFields);
}

// --- the truss of the wizard ----------------------------------------------------

void CSystemGenerator::GenerateTruss(int shape, int pattern, UINT nFields, double fieldLength, double span,
                                     double h1, double h2, bool mirror, double angle)
{
    const UINT n = nFields;
    // Judging from the calls below, shape 0 has equal heights, shape 1 slopes from h1 to h2, and
    // shape 2 is a saddle with ridge h1 and end height h2.
    if (shape == 0)
        h2 = h1;
    // Input that cannot give a truss with members of length: refused before
    // any record changes.
    const bool badHeights =
        h1 < 0.0 || h2 < 0.0 || (shape != 2 && IsZero(h1) && IsZero(h2)) || (shape == 2 && IsZero(h1));
    // Writing !(x > 0.0) also refuses NaN.
    if (shape < 0 || shape > 2 || pattern < 0 || pattern > 6 || n < 2 || !(fieldLength > 0.0) ||
        !(span > 0.0) || badHeights)
        AfxThrowInvalidArgException();
    // Patterns 5 and 6 need an even number of fields.
    if ((pattern == 5 || pattern == 6) && n % 2 != 0)
        AfxThrowInvalidArgException();
    const bool triangle = shape == 1 && (IsZero(h1) || IsZero(h2));
    const bool saddleZero = shape == 2 && IsZero(h2);
    if (pattern == 1 && saddleZero && n < 3)
        AfxThrowInvalidArgException(); // no field with a K
    if (pattern == 3 && mirror && (saddleZero || triangle))
        AfxThrowInvalidArgException(); // no feet to align the mirrored truss on

    // Trusses built towards negative x, or mirrored about x = 0, are moved by span back onto 0 ...
    // span.
    const CdPoint shift(span, 0.0);
    switch (pattern)
    {
    case 0:
    case 5:
    case 6:
        if (shape == 2)
            GenerateSaddleTruss(n, fieldLength, h2, h1);
        else if (triangle)
            GenerateTriangleTruss(n, fieldLength, h1, h2);
        else
            GenerateTrapezoidTruss(n, fieldLength, h1, h2);
        if (saddleZero)
        {
            if (pattern == 0)
                AddDiagonalsZeroEnds(mirror);
            else if (pattern == 5)
                AddAlternatingDiagonalsZeroEnds(mirror);
            else
                AddMiddleDiagonalsZeroEnds(mirror);
        }
        else if (pattern == 0)
        {
            // Built from the right end, the left-zero triangle leans the
            // other way: swap the finishers to keep the user's choice.
            const bool rising = triangle && IsZero(h1) ? mirror : !mirror;
            if (rising)
                AddRisingDiagonals();
            else
                AddFallingDiagonals();
        }
        else if (pattern == 5)
        {
            if (mirror)
                AddAlternatingDiagonalsMirrored();
            else
                AddAlternatingDiagonals();
        }
        else
        {
            if (mirror)
                AddDiagonalsFromMiddle();
            else
                AddDiagonalsTowardsMiddle();
        }
        // For example, n = 4, length 2.5 and span 10 give posts from x = 0 down to -10, and the
        // shift moves them to 10 ... 0. Members are reversed afterwards.
        if (triangle && IsZero(h1))
        {
            Translate(shift);
            ReverseMembers();
        }
        break;
    case 1:
        if (shape == 2)
            GenerateKSaddleTruss(n, fieldLength, h2, h1);
        else if (triangle)
            mirror ? GenerateKTriangleTruss(n, fieldLength, h2, h1)
                   : GenerateKTriangleTruss(n, fieldLength, h1, h2);
        else
            mirror ? GenerateKTruss(n, fieldLength, h2, h1) : GenerateKTruss(n, fieldLength, h1, h2);
        // A mirrored K truss is first built with its heights swapped, then mirrored in x, shifted
        // by span and given reversed members.
        if (mirror)
        {
            MirrorX();
            Translate(shift);
            ReverseMembers();
        }
        break;
    case 2:
        m_nFields = static_cast<int>(n);
        break;
    case 3:
        if (triangle)
        {
            m_nFields = static_cast<int>(n);
            break;
        }
        if (shape == 2)
            GenerateWarrenSaddleTruss(n, fieldLength, h2, h1);
        else
            GenerateWarrenTruss(n, fieldLength, h1, h2);
        if (mirror)
        {
            AlignSupports(0.0, true);
            if (shape == 2)
                ApplyRidgeSlope(CdPoint(0.0, 2.0 * (h1 - h2) / span));
            MirrorZ();
        }
        break;
    case 4:
        if (shape == 2)
            GenerateCrossSaddleTruss(n, fieldLength, h2, h1);
        else if (triangle)
        {
            GenerateCrossTriangleTruss(n, fieldLength, h1, h2);
            if (IsZero(h1))
            {
                Translate(shift);
                ReverseMembers();
            }
        }
        else
            GenerateCrossTruss(n, fieldLength, h1, h2);
        break;
    }
    // Every pattern ends with this turn.
    Rotate(angle);
}

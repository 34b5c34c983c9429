// Buckling design of compression members by the model-column method: the
// eccentricities e0, ea and e2 (iterated with the reinforcement ratio) and
// the section design for |N| * etot, about y and about z.

#include "design/oenb4700/OENB4200Engine.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kT = COENB4200Engine::kTol;

// A buckling result holds a design once a combination found equilibrium:
// designed, compression reinforcement, minimum or maximum governing.
bool HoldsBucklingDesign(const COENB4200DesignValues& v)
{
    // States 1, 7, 8, 9 and 10 return false. DesignBucklingY therefore lets a designed combination
    // replace a result that holds no design, whatever its areas.
    return v.m_nStateMN == 0 || v.m_nStateMN == 3 || v.m_nStateMN == 4 || v.m_nStateMN == 5;
}
}

// Uses the slenderness of the axis chosen by SetAxis. The factor is 0 below 15, rises linearly to
// 1 at 35, and stays 1 above; lambda 25 gives 25 / 20 - 0.75 = 0.5.
double COENB4200Engine::CalcK1() const
{
    const double lambda = m_bAxisZ ? m_dLambdaZ : m_dLambdaY;
    if (lambda < 15)
        return 0.0;
    if (lambda <= 35)
        return lambda / 20 - 0.75;
    return 1.0;
}

// With nuU = |N| / (A * fcd), k2 is capped at 1 but has no lower bound. When nuU exceeds omega +
// 1, e2 comes out negative, and the iteration clamps it to 0 before use. Example: omega 0.2 and
// nuU 0.8 give k2 = 0.4 / 0.8 = 0.5.
double COENB4200Engine::CalcE2(double h, double omega, double N) const
{
    const double lambda = m_bAxisZ ? m_dLambdaZ : m_dLambdaY;
    const double nuU = std::fabs(N) / (m_dA * m_dFcd);
    const double k2 = std::min(1.0, (omega + 1 - nuU) / (omega + 0.6));
    return CalcK1() * k2 * 230 * (m_dFyd / m_dEs) * h * (lambda / 100) * (lambda / 100);
}

// Takes k2 as 1, the largest value CalcE2 allows, so the first slender design starts from the
// largest e2 for that slenderness.
double COENB4200Engine::CalcE2Initial(double h) const
{
    const double lambda = m_bAxisZ ? m_dLambdaZ : m_dLambdaY;
    return CalcK1() * 230 * (m_dFyd / m_dEs) * h * (lambda / 100) * (lambda / 100);
}

double COENB4200Engine::CalcImperfection() const
{
    return (m_bAxisZ ? m_dBucklingLengthZ : m_dBucklingLengthY) * 0.5 / 200;
}

// Sets e0, ea, e2, etot and omega for the current axis, leaving the engine's areas from the last
// section design. Returns whether that last design found equilibrium. Callers pass |M| or 0.
bool COENB4200Engine::DesignEccentricities(double h, const CPolygon& poly, double M, double N)
{
    const double lambda = m_bAxisZ ? m_dLambdaZ : m_dLambdaY;
    const double aN = std::fabs(N);
    m_dE0 = CalcE0(M, N);
    m_dE2 = m_dETot = m_dEa = m_dOmega = 0.0;
    m_bSlender = false;
    const double nuU = aN / (m_dA * m_dFcd);
    // Slender only when lambda exceeds both 25 and 15 / sqrt(nuU). With nuU 0.25 the second bound
    // is 30; with N of 0 it is infinite, so the member is never slender.
    m_bSlender = lambda > 25 && lambda > 15 / std::sqrt(nuU);
    m_dEa = CalcImperfection();
    // Total eccentricity never drops below h / 10: for h 0.4 m, a sum of 0.03 m is raised to 0.04
    // m.
    const double emin = h / 10;
    auto total = [&]() {
        const double sum = m_dEa + m_dE0 + m_dE2;
        return emin >= sum ? emin : sum;
    };
    auto omegaOfDesign = [&]() {
        // A circle's ratio uses the bar count times m_dAsBottom; other sections add both faces.
        const double as = IsCircle() ? m_nBars * m_dAsBottom : m_dAsTop + m_dAsBottom;
        return as / m_dA * m_dFyd / m_dFcd;
    };
    auto design = [&]() {
        // Every design starts from cleared flags and zero areas, for the moment |N| * etot, so no
        // area from an earlier pass carries over.
        ResetDesignFlags();
        m_dAsTop = m_dAsBottom = 0.0;
        return DesignCompressionForces(h, poly, aN * m_dETot, N);
    };

    if (!m_bSlender)
    {
        m_dE2 = 0.0;
        m_dETot = total();
        if (!design())
            return false;
        m_dOmega = omegaOfDesign();
        return true;
    }

    double omegaPrev = 0.0;
    m_dE2 = CalcE2Initial(h);
    m_dETot = total();
    if (design())
    {
        m_dOmega = omegaOfDesign();
        m_dE2 = CalcE2(h, m_dOmega, N);
        omegaPrev = m_dOmega;
    }
    else
    {
        bool found = false;
        for (int k = 1; k <= 24 && !found; ++k)
        {
            // Tries assumed ratios of 0.004 * k (0.4 % up to 9.6 %), converted to omega with fyd /
            // fcd, until one design finds equilibrium.
            const double omegaK = k / 20.0 * 0.08 * m_dFyd / m_dFcd;
            m_dE2 = CalcE2(h, omegaK, N);
            m_dETot = total();
            found = design();
        }
        if (!found)
            return false;
        omegaPrev = 0.0;
    }
    // Runs at most 26 passes, each designing for the current e2 and recomputing e2 from the new
    // omega. It stops only when omega changes by at most 0.001 and is above the tolerance, so a
    // design needing no reinforcement runs every pass. A failing design inside the loop is not
    // checked.
    for (int pass = 1; pass <= 26; ++pass)
    {
        m_dE2 = std::max(m_dE2, 0.0);
        m_dETot = total();
        design();
        m_dOmega = omegaOfDesign();
        m_dE2 = CalcE2(h, m_dOmega, N);
        if (std::fabs(m_dOmega - omegaPrev) <= 0.001 && m_dOmega > kT)
            break;
        omegaPrev = m_dOmega;
    }
    // m_dETot keeps the last pass's value, computed before e2 was updated, unless emin covers the
    // sum with the newest e2.
    if (emin >= m_dEa + m_dE0 + m_dE2)
        m_dETot = emin;
    return design();
}

void COENB4200Engine::WriteBucklingResults(double h, COENB4200DesignValues& v)
{
    WriteSampleResults(h, v);
    v.m_dE0 = m_dE0;
    v.m_dE2 = m_dE2;
    v.m_dEa = m_dEa;
    v.m_dETot = m_dETot;
    v.m_dOmegaTot = m_dOmega;
}

void COENB4200Engine::ClearBucklingResults(COENB4200DesignValues& v)
{
    ClearSampleResults(v);
}

void COENB4200Engine::CheckBucklingLimits(COENB4200DesignValues& v) const
{
    // A result without equilibrium keeps its areas and state 1.
    if (v.m_nStateMN == 1)
        return;
    const bool C = m_bCompReinf;
    double& AT = v.m_dAsTop;
    double& AB = v.m_dAsBottom;
    // Unturned, a single layer lies at the bottom and is raised to its minimum with the top set to
    // 0 (state 4). A face above its maximum then gives 5, so 5 wins when the minimum itself
    // exceeds the maximum.
    if (!m_bTurned)
    {
        if (!m_bTwoLayers)
        {
            if (AB < v.m_dMinAsBottom)
            {
                AB = v.m_dMinAsBottom;
                AT = 0.0;
                v.m_nStateMN = 4;
            }
            if (AB > v.m_dMaxAsBottom)
                v.m_nStateMN = 5;
            return;
        }
        // A circle holds its total in the bottom area, so only that area is checked.
        if (IsCircle())
        {
            if (AB < v.m_dMinAsBottom)
            {
                AB = v.m_dMinAsBottom;
                v.m_nStateMN = 4;
            }
            if (AB > v.m_dMaxAsBottom)
                v.m_nStateMN = 5;
            return;
        }
        // With compression reinforcement, the faces keep their designed areas even below their
        // minimums.
        if (AB < v.m_dMinAsBottom && !C)
        {
            AB = v.m_dMinAsBottom;
            v.m_nStateMN = 4;
        }
        if (AT < v.m_dMinAsTop && !C)
        {
            AT = v.m_dMinAsTop;
            v.m_nStateMN = 4;
        }
        if (AB > v.m_dMaxAsBottom || AT > v.m_dMaxAsTop)
            v.m_nStateMN = 5;
        return;
    }
    // A turned section swaps the roles: its single layer is the top.
    if (!m_bTwoLayers)
    {
        if (AT < v.m_dMinAsTop)
        {
            AT = v.m_dMinAsTop;
            AB = 0.0;
            v.m_nStateMN = 4;
        }
        if (AT > v.m_dMaxAsTop)
            v.m_nStateMN = 5;
        return;
    }
    if (AT < v.m_dMinAsTop && !C)
    {
        AT = v.m_dMinAsTop;
        v.m_nStateMN = 4;
    }
    if (AB < v.m_dMinAsBottom && !C)
    {
        AB = v.m_dMinAsBottom;
        v.m_nStateMN = 4;
    }
    if (AT > v.m_dMaxAsTop || AB > v.m_dMaxAsBottom)
        v.m_nStateMN = 5;
    // A T section's bottom face is brought to its minimum even when compression reinforcement kept
    // it below in the check above.
    if (IsT())
    {
        if (AB < v.m_dMinAsBottom)
        {
            AB = v.m_dMinAsBottom;
            v.m_nStateMN = 4;
        }
        if (AB > v.m_dMaxAsBottom)
            v.m_nStateMN = 5;
    }
}

// The outline is closed by repeating its first point. It spans -h/2 to h/2 in the first coordinate
// and 0 to b in the second; the caller then sets h to b for the design about z.
void COENB4200Engine::BuildTurnedRectangle(CPolygon& poly) const
{
    const double h = m_member.m_dH, b = m_member.m_dB;
    poly.clear();
    poly.push_back({h / 2, 0, 0});
    poly.push_back({h / 2, b, 0});
    poly.push_back({-h / 2, b, 0});
    poly.push_back({-h / 2, 0, 0});
    poly.push_back({h / 2, 0, 0});
}

void COENB4200Engine::NewBucklingAreas(double& asTop, double& asBottom) const
{
    // The factor 1e4 converts the engine's areas to the results' units. A turned section designed
    // its top as bottom, so the faces are swapped back; a circle reports its total as the bottom
    // area.
    if (IsCircle())
    {
        asTop = 0.0;
        asBottom = 1e4 * m_nBars * m_dAsBottom;
        return;
    }
    asTop = 1e4 * (m_bTurned ? m_dAsBottom : m_dAsTop);
    asBottom = 1e4 * (m_bTurned ? m_dAsTop : m_dAsBottom);
}

void COENB4200Engine::FinishBuckling(COENB4200DesignValues& v) const
{
    // The ratio comes from the stored faces after limits and merging: 20 cm2 over A 0.16 m2 gives
    // 0.0125 times fyd / fcd.
    v.m_dOmegaTot = (v.m_dAsTop + v.m_dAsBottom) / 1e4 / m_dA * m_dFyd / m_dFcd;
}

void COENB4200Engine::TakeBuckling(double h, const CPolygon& poly, COENB4200DesignValues& v,
                                   double M, double N)
{
    WriteBucklingResults(h, v);
    // Stores the moment with its sign restored for a turned section, then computes and applies the
    // face limits for these forces.
    v.m_dM = m_bTurned ? -M : M;
    v.m_dN = N;
    CalcReinforcementLimits(h, poly, v, v.m_dN, v.m_dM);
    CheckBucklingLimits(v);
}

void COENB4200Engine::MergeFaces(COENB4200DesignValues& v, double asTop, double asBottom) const
{
    // Raises each face only if the given area is larger. State 5 is set only when a raise leaves a
    // face above its maximum, and no state is ever lowered.
    bool raised = false;
    if (asTop > v.m_dAsTop)
    {
        v.m_dAsTop = asTop;
        raised = true;
    }
    if (asBottom > v.m_dAsBottom)
    {
        v.m_dAsBottom = asBottom;
        raised = true;
    }
    if (raised && (v.m_dAsTop > v.m_dMaxAsTop || v.m_dAsBottom > v.m_dMaxAsBottom))
        v.m_nStateMN = 5;
}

bool COENB4200Engine::BucklingCombination(CPolygon& work, double M, double N)
{
    const SCrs& crs = m_aSections.at(0);
    const double h = crs.h;
    work.clear();
    CopySectionPolygon(crs, work);
    m_bTurned = false;
    // Beyond the tolerance, a negative moment turns the section so the design works with |M|.
    // m_bTurned then tells later steps to swap faces and to undo the turn.
    if (M < -kT)
        TurnSection(h, work, M);
    CalcWorkingSectionValues(h, work);
    m_bCompReinf = false;
    m_bTwoLayers = false;
    m_dAsTop = m_dAsBottom = 0.0;
    return DesignEccentricities(h, work, std::fabs(M), N);
}

void COENB4200Engine::DesignBucklingY(CPolygon& work, COENB4200DesignValues& buckle, double M,
                                      double N)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    SetAxis(true);
    // Above 140 only the state is set; the held areas and forces stay as they are.
    if (m_dLambdaY > 140)
    {
        buckle.m_nStateMN = 8;
        return;
    }
    // m_dShearN keeps the smallest normal force of all combinations.
    buckle.m_dShearN = std::min(buckle.m_dShearN, N);
    const double h = m_aSections[0].h;
    const bool ok = BucklingCombination(work, M, N);
    const double absM = std::fabs(M);
    if (!ok)
    {
        buckle.m_nStateMN = 1;
        ClearBucklingResults(buckle);
        buckle.m_dM = m_bTurned ? -absM : M;
        buckle.m_dN = N;
        m_bStopGroup = true;
    }
    else
    {
        double newT = 0.0, newB = 0.0;
        NewBucklingAreas(newT, newB);
        const double heldT = buckle.m_dAsTop, heldB = buckle.m_dAsBottom;
        // A circle's demand is its total, held as the bottom area.
        const bool more = IsCircle() ? newB + kT > heldB : newT + kT > heldT || newB + kT > heldB;
        if (more)
        {
            // Each face keeps the largest demand of all combinations. The
            // forces, eccentricities, strains, limits and state are those of
            // the combination that needs the largest area on a face, so the
            // governing area stands beside the forces that gave it; on equal
            // areas the later combination shows.
            COENB4200DesignValues candidate = buckle;
            TakeBuckling(h, work, candidate, absM, N);
            // Example: held faces 5 and 8, new faces 9 and 3. The candidate's 9 exceeds 8, so it
            // shows, and MergeFaces lifts its bottom to 8, giving 9 and 8 with the new forces. New
            // faces 6 and 3 would only raise the held top to 6.
            const bool shows = !HoldsBucklingDesign(buckle) ||
                               std::max(candidate.m_dAsTop, candidate.m_dAsBottom) + kT >
                                   std::max(heldT, heldB);
            if (shows)
            {
                buckle = candidate;
                MergeFaces(buckle, heldT, heldB);
            }
            else
                MergeFaces(buckle, candidate.m_dAsTop, candidate.m_dAsBottom);
        }
        // Recomputed after every successful combination, so omega matches the held faces.
        FinishBuckling(buckle);
    }
    // Both branches undo a turn made by BucklingCombination.
    if (m_bTurned)
        RestoreAfterTurn();
}

void COENB4200Engine::DesignBucklingYGroup(CPolygon& work, COENB4200DesignValues& top,
                                           COENB4200DesignValues& bottom, double M, double N,
                                           int extreme)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    SetAxis(true);
    if (m_dLambdaY > 140)
    {
        top.m_nStateMN = bottom.m_nStateMN = 8;
        return;
    }
    for (COENB4200DesignValues* s : {&top, &bottom})
        s->m_dShearN = std::min(s->m_dShearN, N);
    const double h = m_aSections[0].h;
    const bool ok = BucklingCombination(work, M, N);
    const double absM = std::fabs(M);
    if (!ok)
    {
        for (COENB4200DesignValues* s : {&top, &bottom})
        {
            s->m_nStateMN = 1;
            ClearBucklingResults(*s);
            s->m_dM = m_bTurned ? -absM : M;
            s->m_dN = N;
        }
        m_bStopGroup = true;
    }
    else
    {
        double newT = 0.0, newB = 0.0;
        NewBucklingAreas(newT, newB);
        // A circle's demand is its total, held as the bottom area of both.
        const bool takeTop = IsCircle() ? newB + kT > top.m_dAsBottom : newT + kT > top.m_dAsTop;
        const bool takeBottom = newB + kT > bottom.m_dAsBottom;
        if (takeTop)
        {
            TakeBuckling(h, work, top, absM, N);
            top.m_nGoverningExtremeY = extreme;
            FinishBuckling(top);
        }
        if (takeBottom)
        {
            TakeBuckling(h, work, bottom, absM, N);
            bottom.m_nGoverningExtremeY = extreme;
            FinishBuckling(bottom);
        }
    }
    if (m_bTurned)
        RestoreAfterTurn();
}

void COENB4200Engine::PrepareBucklingZSection(CPolygon& work, double& h)
{
    const SCrs& crs = m_aSections.at(0);
    // Uses the member's height, or the width on the rebuilt rectangle for kind 8. The section is
    // never turned and starts with no layers flagged.
    h = m_member.m_dH;
    work.clear();
    CopySectionPolygon(crs, work);
    if (m_member.m_nKind == 8)
    {
        BuildTurnedRectangle(work);
        h = m_member.m_dB;
    }
    m_bTurned = false;
    CalcWorkingSectionValues(h, work);
    m_bCompReinf = false;
    m_bTwoLayers = false;
}

void COENB4200Engine::DesignBucklingZ(COENB4200DesignValues& buckle, double N)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    SetAxis(false);
    if (m_dLambdaZ > 140)
    {
        buckle.m_nStateMN = 8;
        return;
    }
    const bool savedSymmetric = m_bSymmetric;
    // Forced symmetric for the design about z and restored at the end; the moment is 0.
    m_bSymmetric = true;
    CPolygon work;
    double h = 0.0;
    PrepareBucklingZSection(work, h);
    buckle.m_dM = 0.0;
    buckle.m_dN = N;
    m_dAsTop = m_dAsBottom = 0.0;
    // Each call overwrites the result rather than keeping the largest. On failure the limits are
    // still computed, CheckBucklingLimits leaves state 1, and m_bStopGroup stays as it was.
    if (DesignEccentricities(h, work, 0.0, N))
        WriteBucklingResults(h, buckle);
    else
    {
        buckle.m_nStateMN = 1;
        ClearBucklingResults(buckle);
    }
    CalcReinforcementLimits(h, work, buckle, buckle.m_dN, buckle.m_dM);
    CheckBucklingLimits(buckle);
    // Replaces the omega stored by WriteBucklingResults with one computed from the checked faces.
    FinishBuckling(buckle);
    m_bSymmetric = savedSymmetric;
}

void COENB4200Engine::DesignBucklingZGroup(COENB4200DesignValues& top,
                                           COENB4200DesignValues& bottom, double N, int extreme)
{
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    SetAxis(false);
    if (m_dLambdaZ > 140)
    {
        top.m_nStateMN = bottom.m_nStateMN = 8;
        return;
    }
    const bool savedSymmetric = m_bSymmetric;
    m_bSymmetric = true;
    CPolygon work;
    double h = 0.0;
    PrepareBucklingZSection(work, h);
    m_dAsTop = m_dAsBottom = 0.0;
    if (!DesignEccentricities(h, work, 0.0, N))
    {
        for (COENB4200DesignValues* s : {&top, &bottom})
        {
            s->m_nStateMN = 1;
            ClearBucklingResults(*s);
            s->m_dM = 0.0;
            s->m_dN = N;
        }
        m_bStopGroup = true;
    }
    else
    {
        double newT = 0.0, newB = 0.0;
        NewBucklingAreas(newT, newB);
        // Uses the same independent take rule as the y group, recording the extreme about z.
        const bool takeTop = IsCircle() ? newB + kT > top.m_dAsBottom : newT + kT > top.m_dAsTop;
        const bool takeBottom = newB + kT > bottom.m_dAsBottom;
        for (COENB4200DesignValues* s : {&top, &bottom})
        {
            if (s == &top ? !takeTop : !takeBottom)
                continue;
            TakeBuckling(h, work, *s, 0.0, N);
            s->m_nGoverningExtremeZ = extreme;
            FinishBuckling(*s);
        }
    }
    m_bSymmetric = savedSymmetric;
}

// Keeping the loads of a load case valid when members are divided or
// changed, and appending the loads of another load case.

#include "loads/ConLL.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/MassML.h"
#include "loads/PTrapezML.h"
#include "loads/SuppSettlementSL.h"
#include "loads/System.h"
#include "loads/TempML.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "model/Linkage.h"

namespace
{
// The geometry of a trapezoidal load: start d, segments a, b, c, break
// points x1, x2, x3, with the intensities of force and moment.
struct Trapezoid
{
    // a, b and c are the lengths of the rising, middle and falling segments, so the load covers
    // [d, x3]. The break points x1, x2 and x3 are derived in the constructor; the load does not
    // store them.
    double d, a, b, c, x1, x2, x3, f1, f2, my1, my2;

    // Example: d = 1, a = 2, b = 3, c = 1 gives x1 = 3, x2 = 6, x3 = 7.
    explicit Trapezoid(const IQTrapezML& t)
        : d(t.GetDist()), a(t.GetL0()), b(t.GetL1()), c(t.GetL2()), f1(t.GetF1()), f2(t.GetF2()),
          my1(t.GetMy1()), my2(t.GetMy2())
    {
        x1 = d + a;
        x2 = x1 + b;
        x3 = x2 + c;
    }

    // The load's own intensity at s from the values v1, v2, for a cut
    // strictly inside the load: no segment length divides unless the cut
    // lies inside that segment.
    double At(double s, double v1, double v2) const
    {
        // Rising segment: linear from 0 at d to v1 at x1. With the example above, f1 = 4 and f2 =
        // 6, Fc(2) = 4 · 1 / 2 = 2.
        if (s < x1)
            return v1 * (s - d) / a;
        // Middle segment: linear from v1 at x1 to v2 at x2. Fc(4) = 4 + 2 · 1 / 3 ≈ 4.67.
        if (s < x2)
            return v1 + (v2 - v1) * (s - x1) / b;
        // Falling segment: linear from v2 at x2 down to 0 at x3. Fc(6.5) = 6 · 0.5 / 1 = 3.
        return v2 * (x3 - s) / c;
    }
    double Fc(double s) const { return At(s, f1, f2); }
    double Mc(double s) const { return At(s, my1, my2); }
};

// Writes the whole geometry and the four intensities of an existing load in one go; its angle and
// its whole-member flag are left as they were.
template <class T>
void SetShape(T& load, double d, double a, double b, double c, double f1, double f2, double my1, double my2)
{
    load.SetDist(d);
    load.SetL0(a);
    load.SetL1(b);
    load.SetL2(c);
    load.SetF1(f1);
    load.SetF2(f2);
    load.SetMy1(my1);
    load.SetMy2(my2);
}

// One kind of load as the operations below walk it.
template <class T>
struct Kind
{
    // Binds the load case to the member-function pointers of one load list. The split and clip
    // templates can then walk the local, global and projected trapezoid lists, or the two
    // concentrated-load lists, with one body each.
    CLoadCase& lc;
    int (CLoadCase::*count)() const;
    T* (CLoadCase::*get)(int) const;
    void (CLoadCase::*add)(T*);
    void (CLoadCase::*remove)(int);

    int Count() const { return (lc.*count)(); }
    T* Get(int i) const { return (lc.*get)(i); }
    void Add(T* load) const { (lc.*add)(load); }
    void Remove(int i) const { (lc.*remove)(i); }
};

// The index passed is the current count, the position the load takes once appended. Only the angle
// is copied from `from`, and the whole-member flag of every piece is false.
template <class T>
T* NewTrapezoid(const Kind<T>& kind, const CString& name, CMember* member, const IQTrapezML& from, double d,
                double a, double b, double c, double f1, double f2, double my1, double my2)
{
    return new T(&kind.lc, kind.Count(), name, member, d, a, b, c, f1, f2, my1, my2, from.GetAlphaY(), false);
}

template <class T>
void SplitTrapezoids(const Kind<T>& kind, CMember& first, CMember& second)
{
    // first keeps the member's index and its new length L; everything of first's loads beyond L
    // goes to second, measured from second's start.
    const double L = first.GetLength();
    const int fi = first.GetIndex();
    // Walks down from the last original index. Removing load i shifts only higher indices, and the
    // pieces appended lie beyond where the walk started, so no load is visited twice.
    for (int i = kind.Count() - 1; i >= 0; --i)
    {
        T* load = kind.Get(i);
        // Loads are matched to the member by index, not by pointer.
        if (load->GetMember()->GetIndex() != fi)
            continue;
        const Trapezoid t(*load);
        const CString name = *load->GetName();
        // A load entirely at or beyond the cut moves to second with its start shifted by L: d = 5
        // on L = 4 becomes d = 1 on second, with its segments and intensities unchanged.
        if (t.d >= L)
        {
            kind.Add(NewTrapezoid(kind, name, &second, *load, t.d - L, t.a, t.b, t.c, t.f1, t.f2, t.my1, t.my2));
            kind.Remove(i);
        }
        else if (t.x3 > L)
        {
            // The load straddles the cut (d < L < x3). The intensity at L comes from the segment
            // that holds the cut, which has a nonzero length, so At never divides by zero here.
            // Loads ending at or before L are left alone.
            const double fc = t.Fc(L), mc = t.Mc(L);
            // Cut in the rise. first keeps a ramp 0 → fc over [d, L], written as a middle segment;
            // R1 carries the ramp on from fc to f1 up to x1 − L; R2 keeps the middle and fall.
            // Example: d = 1, a = 4, b = 2, c = 1, f1 = 4, f2 = 6, L = 3 gives fc = 2. first ramps
            // 0 → 2 over [1, 3], R1 ramps 2 → 4 over [0, 2], and R2 starts at 2.
            if (t.x1 > L)
            {
                SetShape(*load, t.d, 0.0, L - t.d, 0.0, 0.0, fc, 0.0, mc);
                kind.Add(NewTrapezoid(kind, name + ".R1", &second, *load, 0.0, 0.0, t.x1 - L, 0.0, fc, t.f1, mc,
                                      t.my1));
                kind.Add(NewTrapezoid(kind, name + ".R2", &second, *load, t.x1 - L, 0.0, t.b, t.c, t.f1, t.f2,
                                      t.my1, t.my2));
            }
            else if (t.x2 > L)
            {
                // Cut in the middle. first keeps its rise and a middle ending at L with fc and
                // drops its fall. R starts at 0 with a middle fc → f2 of length x2 − L, followed
                // by the original fall.
                SetShape(*load, t.d, t.a, L - t.x1, 0.0, t.f1, fc, t.my1, mc);
                kind.Add(NewTrapezoid(kind, name + ".R", &second, *load, 0.0, 0.0, t.x2 - L, t.c, fc, t.f2, mc,
                                      t.my2));
            }
            else
            {
                // Cut in the fall. The original drops its fall and so ends at x2. L1 is a new
                // piece on first carrying the fall from x2 to L as a ramp f2 → fc. R2 carries the
                // rest, fc → 0, on second.
                load->SetL2(0.0);
                kind.Add(NewTrapezoid(kind, name + ".L1", &first, *load, t.x2, 0.0, L - t.x2, 0.0, t.f2, fc, t.my2,
                                      mc));
                kind.Add(NewTrapezoid(kind, name + ".R2", &second, *load, 0.0, 0.0, t.x3 - L, 0.0, fc, 0.0, mc,
                                      0.0));
            }
        }
    }
}

// Trims each trapezoid of the member to [0, L] with a cut at 0 and one at L. Loads wholly outside
// are removed, and the intensity stays continuous at each cut because the new ends take At's value
// there.
template <class T>
void ClipTrapezoids(const Kind<T>& kind, CMember& member, const char* endSuffix)
{
    const double L = member.GetLength();
    const int mi = member.GetIndex();
    // Start pass: the cut at 0.
    for (int i = kind.Count() - 1; i >= 0; --i)
    {
        T* load = kind.Get(i);
        if (load->GetMember()->GetIndex() != mi)
            continue;
        const Trapezoid t(*load);
        // A load ending at or before 0 is removed; one starting at or after 0 needs no start cut.
        if (t.x3 <= 0.0)
            kind.Remove(i);
        else if (t.d >= 0.0)
            continue;
        else if (t.x1 > 0.0)
        {
            // Cut in the rise. A new piece over [0, x1] ramps Fc(0) → f1 and is skipped when no
            // longer than 1e-6; the original then starts at x1 with no rise. Example: d = −1, a =
            // 2, f1 = 4 gives x1 = 1 and Fc(0) = 2, so the piece ramps 2 → 4 over [0, 1].
            if (t.x1 > 1e-6)
                kind.Add(NewTrapezoid(kind, *load->GetName(), &member, *load, 0.0, 0.0, t.x1, 0.0, t.Fc(0.0), t.f1,
                                      t.Mc(0.0), t.my1));
            load->SetDist(t.x1);
            load->SetL0(0.0);
        }
        else if (t.x2 > 0.0)
        {
            // Cut in the middle: the load starts at 0 with no rise and a middle from Fc(0) to f2
            // of length x2, keeping its fall.
            const double fc = t.Fc(0.0), mc = t.Mc(0.0);
            load->SetDist(0.0);
            load->SetL0(0.0);
            load->SetL1(t.x2);
            load->SetF1(fc);
            load->SetMy1(mc);
        }
        else
            SetShape(*load, 0.0, 0.0, t.x3, 0.0, t.Fc(0.0), 0.0, t.Mc(0.0), 0.0);
    }
    // End pass: the cut at L; it also sees the pieces of the start pass.
    for (int i = kind.Count() - 1; i >= 0; --i)
    {
        T* load = kind.Get(i);
        if (load->GetMember()->GetIndex() != mi)
            continue;
        const Trapezoid t(*load);
        // Loads starting at or beyond L are removed, and those ending by L stay as they are. A
        // load cut in its rise keeps only a ramp 0 → Fc(L) over [d, L], written as a middle
        // segment.
        if (t.d >= L)
            kind.Remove(i);
        else if (t.x3 <= L)
            continue;
        else if (t.x1 > L)
            SetShape(*load, t.d, 0.0, L - t.d, 0.0, 0.0, t.Fc(L), 0.0, t.Mc(L));
        else if (t.x2 > L)
        {
            // Cut in the middle: the middle is shortened to end at L with Fc(L), and the fall is
            // dropped.
            const double fc = t.Fc(L), mc = t.Mc(L);
            load->SetL1(L - t.x1);
            load->SetL2(0.0);
            load->SetF2(fc);
            load->SetMy2(mc);
        }
        else
        {
            // Cut in the fall. The fall is dropped, and its part up to L becomes a separate ramp
            // f2 → Fc(L) named with endSuffix. That piece is skipped when no longer than 1e-6.
            if (L - t.x2 > 1e-6)
                kind.Add(NewTrapezoid(kind, *load->GetName() + endSuffix, &member, *load, t.x2, 0.0, L - t.x2, 0.0,
                                      t.f2, t.Fc(L), t.my2, t.Mc(L)));
            load->SetL2(0.0);
        }
    }
}

// Only loads at or beyond L move to second, at dist − L, so a load exactly at L lands at second's
// start. The negated comparison also skips a NaN distance.
template <class T>
void SplitConcentrated(const Kind<T>& kind, CMember& first, CMember& second)
{
    const double L = first.GetLength();
    for (int i = kind.Count() - 1; i >= 0; --i)
    {
        T* load = kind.Get(i);
        if (load->GetMember()->GetIndex() != first.GetIndex() || !(load->GetDist() >= L))
            continue;
        kind.Add(new T(&kind.lc, kind.Count(), *load->GetName(), &second, load->GetDist() - L, load->GetFx(),
                       load->GetFz(), load->GetMy()));
        kind.Remove(i);
    }
}

template <class T>
void ClipConcentrated(const Kind<T>& kind, CMember& member)
{
    // Removes the member's loads that lie outside [0, L]; loads exactly at 0 or at L stay.
    const double L = member.GetLength();
    for (int i = kind.Count() - 1; i >= 0; --i)
    {
        T* load = kind.Get(i);
        if (load->GetMember()->GetIndex() == member.GetIndex() && (load->GetDist() > L || load->GetDist() < 0.0))
            kind.Remove(i);
    }
}
} // namespace

void CLoadCase::SplitMemberLoads(CMember& first, CMember& second)
{
    // Loads of a self-weight load case are never split or clipped.
    if (m_selfWeight)
        return;
    SplitConcentrated(Kind<CLConML>{*this, &CLoadCase::GetLConMLCount, &CLoadCase::GetLConMLPtr,
                                    &CLoadCase::AddLConML, &CLoadCase::RemoveLConML},
                      first, second);
    SplitConcentrated(Kind<CGConML>{*this, &CLoadCase::GetGConMLCount, &CLoadCase::GetGConMLPtr,
                                    &CLoadCase::AddGConML, &CLoadCase::RemoveGConML},
                      first, second);
    SplitTrapezoids(Kind<CLTrapezML>{*this, &CLoadCase::GetLTrapezMLCount, &CLoadCase::GetLTrapezMLPtr,
                                     &CLoadCase::AddLTrapezML, &CLoadCase::RemoveLTrapezML},
                    first, second);
    SplitTrapezoids(Kind<CGTrapezML>{*this, &CLoadCase::GetGTrapezMLCount, &CLoadCase::GetGTrapezMLPtr,
                                     &CLoadCase::AddGTrapezML, &CLoadCase::RemoveGTrapezML},
                    first, second);
    SplitTrapezoids(Kind<CPTrapezML>{*this, &CLoadCase::GetPTrapezMLCount, &CLoadCase::GetPTrapezMLPtr,
                                     &CLoadCase::AddPTrapezML, &CLoadCase::RemovePTrapezML},
                    first, second);

    // Temperatures and distributed masses act on the whole member. Each one on first is therefore
    // copied onto second with ".R" added to its name, and the original stays on first. Lack-of-fit
    // loads and concentrated masses at or beyond L move as the concentrated loads do.
    const int fi = first.GetIndex();
    const double L = first.GetLength();
    for (int i = GetTempMLCount() - 1; i >= 0; --i)
    {
        const CTempML* t = GetTempMLPtr(i);
        if (t->GetMember()->GetIndex() == fi)
            AddTempML(new CTempML(this, GetTempMLCount(), *t->GetName() + ".R", &second, t->GetT(), t->GetDTh()));
    }
    for (int i = GetFLackMLCount() - 1; i >= 0; --i)
    {
        const CFLackML* f = GetFLackMLPtr(i);
        if (f->GetMember()->GetIndex() != fi || !(f->GetDist() >= L))
            continue;
        AddFLackML(new CFLackML(this, GetFLackMLCount(), *f->GetName() + ".R", &second, f->GetDist() - L,
                                f->GetDX(), f->GetDZ(), f->GetDPhi()));
        RemoveFLackML(i);
    }
    for (int i = GetMassMLCount() - 1; i >= 0; --i)
    {
        const CMassML* m = GetMassMLPtr(i);
        if (m->GetMember()->GetIndex() == fi)
            AddMassML(new CMassML(this, GetMassMLCount(), *m->GetName() + ".R", &second, m->GetMass()));
    }
    for (int i = GetConMassMLCount() - 1; i >= 0; --i)
    {
        const CConMassML* m = GetConMassMLPtr(i);
        if (m->GetMember()->GetIndex() != fi || !(m->GetDist() >= L))
            continue;
        // A moved concentrated mass keeps its name, while a moved lack of fit gets ".R".
        AddConMassML(new CConMassML(this, GetConMassMLCount(), *m->GetName(), &second, m->GetDist() - L,
                                    m->GetMass()));
        RemoveConMassML(i);
    }
}

// The piece cut off at the member end is named with ".T" for local trapezoids and ".L1" for global
// and projected ones.
void CLoadCase::ClipMemberLoads(CMember& member)
{
    if (m_selfWeight)
        return;
    ClipConcentrated(Kind<CLConML>{*this, &CLoadCase::GetLConMLCount, &CLoadCase::GetLConMLPtr,
                                   &CLoadCase::AddLConML, &CLoadCase::RemoveLConML},
                     member);
    ClipConcentrated(Kind<CGConML>{*this, &CLoadCase::GetGConMLCount, &CLoadCase::GetGConMLPtr,
                                   &CLoadCase::AddGConML, &CLoadCase::RemoveGConML},
                     member);
    ClipTrapezoids(Kind<CLTrapezML>{*this, &CLoadCase::GetLTrapezMLCount, &CLoadCase::GetLTrapezMLPtr,
                                    &CLoadCase::AddLTrapezML, &CLoadCase::RemoveLTrapezML},
                   member, ".T");
    ClipTrapezoids(Kind<CGTrapezML>{*this, &CLoadCase::GetGTrapezMLCount, &CLoadCase::GetGTrapezMLPtr,
                                    &CLoadCase::AddGTrapezML, &CLoadCase::RemoveGTrapezML},
                   member, ".L1");
    ClipTrapezoids(Kind<CPTrapezML>{*this, &CLoadCase::GetPTrapezMLCount, &CLoadCase::GetPTrapezMLPtr,
                                    &CLoadCase::AddPTrapezML, &CLoadCase::RemovePTrapezML},
                   member, ".L1");
    const double L = member.GetLength();
    // A lack of fit is removed at dist ≥ L or below 0, so, unlike a concentrated load, one exactly
    // at L is dropped.
    for (int i = GetFLackMLCount() - 1; i >= 0; --i)
    {
        const CFLackML* f = GetFLackMLPtr(i);
        if (f->GetMember()->GetIndex() == member.GetIndex() && (f->GetDist() >= L || f->GetDist() < 0.0))
            RemoveFLackML(i);
    }
}

// Appends copies of another load case's loads; loads already here stay.
void CLoadCase::CopyLoadsFrom(const IQLoadCase& other, bool withMasses)
{
    CSystem* sys = m_system;
    // Members, nodes, supports and linkages are looked up by index in this case's structure, so
    // both cases must share one numbering.
    auto member = [sys](const IQMember* m) { return sys->GetMemberAt(m->GetIndex()); };
    auto node = [sys](const IQNode* n) { return sys->GetNodeAt(n->GetIndex()); };
    for (int i = 0; i < other.GetConNLCount(); ++i)
    {
        const IQConNL* s = other.GetConNL(i);
        AddConNL(new CConNL(this, GetConNLCount(), *s->GetName(), node(s->GetNode()), s->GetFx(), s->GetFz(),
                            s->GetMy()));
    }
    for (int i = 0; i < other.GetLConMLCount(); ++i)
    {
        const IQConML* s = other.GetLConML(i);
        AddLConML(new CLConML(this, GetLConMLCount(), *s->GetName(), member(s->GetMember()), s->GetDist(),
                              s->GetFx(), s->GetFz(), s->GetMy()));
    }
    for (int i = 0; i < other.GetGConMLCount(); ++i)
    {
        const IQConML* s = other.GetGConML(i);
        AddGConML(new CGConML(this, GetGConMLCount(), *s->GetName(), member(s->GetMember()), s->GetDist(),
                              s->GetFx(), s->GetFz(), s->GetMy()));
    }
    // The null pointer only carries the target type into the generic lambda. Copies keep the
    // whole-member flag, unlike the pieces made by a split.
    auto trapezoid = [&](auto* tag, const IQTrapezML* s, int number) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return new T(this, number, *s->GetName(), member(s->GetMember()), s->GetDist(), s->GetL0(), s->GetL1(),
                     s->GetL2(), s->GetF1(), s->GetF2(), s->GetMy1(), s->GetMy2(), s->GetAlphaY(),
                     s->IsWholeMember());
    };
    for (int i = 0; i < other.GetLTrapezMLCount(); ++i)
        AddLTrapezML(trapezoid(static_cast<CLTrapezML*>(nullptr), other.GetLTrapezML(i), GetLTrapezMLCount()));
    for (int i = 0; i < other.GetGTrapezMLCount(); ++i)
        AddGTrapezML(trapezoid(static_cast<CGTrapezML*>(nullptr), other.GetGTrapezML(i), GetGTrapezMLCount()));
    for (int i = 0; i < other.GetPTrapezMLCount(); ++i)
        AddPTrapezML(trapezoid(static_cast<CPTrapezML*>(nullptr), other.GetPTrapezML(i), GetPTrapezMLCount()));
    for (int i = 0; i < other.GetFLackMLCount(); ++i)
    {
        const IQFLackML* s = other.GetFLackML(i);
        AddFLackML(new CFLackML(this, GetFLackMLCount(), *s->GetName(), member(s->GetMember()), s->GetDist(),
                                s->GetDX(), s->GetDZ(), s->GetDPhi()));
    }
    for (int i = 0; i < other.GetTempMLCount(); ++i)
    {
        const IQTempML* s = other.GetTempML(i);
        AddTempML(new CTempML(this, GetTempMLCount(), *s->GetName(), member(s->GetMember()), s->GetT(),
                              s->GetDTh()));
    }
    for (int i = 0; i < other.GetSuppSettlementSLCount(); ++i)
    {
        const IQSuppSettlementSL* s = other.GetSuppSettlementSL(i);
        AddSuppSettlementSL(new CSuppSettlementSL(this, GetSuppSettlementSLCount(), *s->GetName(),
                                                  sys->GetSupportAt(s->GetSupport()->GetIndex()), s->GetDX(),
                                                  s->GetDZ(), s->GetDPhi()));
    }
    for (int i = 0; i < other.GetConLLCount(); ++i)
    {
        const IQConLL* s = other.GetConLL(i);
        AddConLL(new CConLL(this, GetConLLCount(), *s->GetName(), sys->GetLinkageAt(s->GetLinkage()->GetIndex()),
                            s->GetFx(), s->GetFz(), s->GetMy()));
    }
    // Distributed and concentrated member masses are copied only when withMasses is set.
    if (!withMasses)
        return;
    for (int i = 0; i < other.GetMassMLCount(); ++i)
    {
        const IQMassML* s = other.GetMassML(i);
        AddMassML(new CMassML(this, GetMassMLCount(), *s->GetName(), member(s->GetMember()), s->GetMass()));
    }
    for (int i = 0; i < other.GetConMassMLCount(); ++i)
    {
        const IQConMassML* s = other.GetConMassML(i);
        AddConMassML(new CConMassML(this, GetConMassMLCount(), *s->GetName(), member(s->GetMember()),
                                    s->GetDist(), s->GetMass()));
    }
}

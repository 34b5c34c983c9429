#pragma once
// A single steel member with catalogue sections and first-order internal
// forces given as closed forms, for the DIN 18800 checks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "database/TkDatabase.h"
#include "database/TkDatabaseExc.h"
#include "model/CrossSection.h"
#include "model/Din18800MProp.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "results/MemberR1.h"
#include "results/SPMember.h"
#include "results/SPSample.h"

namespace dintest
{
class CBareSystem : public IQSystem
{
public:
    void SetModified() override {}
};

// Section values of a catalogue profile in the model's units (m).
inline std::unique_ptr<CCrossSection> CatalogueSection(IQSystem* sys, int id, const char* klasse,
                                                       const char* name, double angle = 0.0)
{
    static CTkDatabase db;
    static bool open = false;
    if (!open)
    {
        db.OpenDatabase(TRABECON_DEFAULT_DB);
        open = true;
    }
    const int row = db.FindProfile(klasse, name);
    EXPECT_GE(row, 0) << klasse << name;
    auto cs = std::make_unique<CCrossSection>(sys, id, db.GetProfileValue(row, "A") * 1e-4,
                                              db.GetProfileValue(row, "Iy") * 1e-8, klasse, name,
                                              db.GetProfileType(row), angle);
    // The catalogue keeps lengths of the section in mm, the centroid
    // distances ys and zs in cm, areas and moments in cm powers.
    struct Entry
    {
        const char* key;
        void (CCrossSection::*set)(double);
        double factor;
    };
    static const Entry entries[] = {
        {"Iz", &CCrossSection::SetIz, 1e-8},      {"Avz", &CCrossSection::SetAvz, 1e-4},
        {"ys", &CCrossSection::SetYs, 1e-2},      {"zs", &CCrossSection::SetZs, 1e-2},
        {"IT", &CCrossSection::SetIT, 1e-8},      {"Wpl_y", &CCrossSection::SetWplY, 1e-6},
        {"Wpl_z", &CCrossSection::SetWplZ, 1e-6}, {"Iwx10-3", &CCrossSection::SetIw, 1e-9},
        {"d", &CCrossSection::SetHRed, 1e-3},     {"hu", &CCrossSection::SetHRed, 1e-3},
        {"h", &CCrossSection::SetH, 1e-3},        {"b", &CCrossSection::SetB, 1e-3},
        {"r1", &CCrossSection::SetR, 1e-3},       {"r", &CCrossSection::SetR, 1e-3},
        {"t", &CCrossSection::SetTw, 1e-3},       {"t", &CCrossSection::SetTf, 1e-3},
        {"tw", &CCrossSection::SetTw, 1e-3},      {"bu", &CCrossSection::SetTw, 1e-3},
        {"tf", &CCrossSection::SetTf, 1e-3},      {"ho", &CCrossSection::SetTf, 1e-3},
        {"iur", &CCrossSection::SetIEta, 1e-2},   {"ivr", &CCrossSection::SetIZeta, 1e-2},
    };
    for (const Entry& e : entries)
    {
        try
        {
            ((*cs).*e.set)(db.GetProfileValue(row, e.key) * e.factor);
        }
        catch (const CTkDatabaseExc&)
        {
        }
    }
    return cs;
}

// A member from (0, 0) to (L, 0) of one section, St 37 to DIN.
struct SMember
{
    CBareSystem sys;
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMaterial> material;
    std::unique_ptr<CNode> start, end;
    std::unique_ptr<CMember> member;

    static constexpr double E = 2.1e8, G = 8.1e7, Fy = 240000.0;

    SMember(const char* klasse, const char* name, double length, double angle = 0.0)
    {
        section = CatalogueSection(&sys, 0, klasse, name, angle);
        material = std::make_unique<CMaterial>(&sys, 0, "St 37", "St 37", "DIN", "18800", E, G, 1.2e-5, 78.5);
        material->SetFy(Fy);
        start = std::make_unique<CNode>(&sys, 0, CString(), 0.0, 0.0);
        end = std::make_unique<CNode>(&sys, 1, CString(), length, 0.0);
        member = std::make_unique<CMember>(&sys, 0, CString(), start.get(), end.get(), section.get(),
                                           section.get(), material.get(), 4, 1.0, CdPoint(), CdPoint(), true,
                                           false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                           0.0, 0.0, 0.0);
    }
};

struct SState
{
    double n, q, m, w;
};

// Member results at count + 1 evenly spaced samples from a closed form.
inline void FillForces(CMemberR1& r, double length, int count, const std::function<SState(double)>& at)
{
    for (int i = 0; i <= count; ++i)
    {
        const double x = length * i / count;
        const SState s = at(x);
        auto* sample = new CSampleR1(x);
        sample->SetN(s.n);
        sample->SetQ(s.q);
        sample->SetM(s.m);
        sample->SetW(s.w);
        r.AddSample(sample);
    }
    r.FindExtremes();
}

// The envelope of a group whose one load case gives `at` at count + 1
// evenly spaced samples: every extreme of a sample is that sample's state.
inline void FillEnvelope(CSPMemberR1& envelope, double length, int count, const std::function<SState(double)>& at)
{
    for (int i = 0; i <= count; ++i)
    {
        const double x = length * i / count;
        const SState s = at(x);
        CMatrix<double> v(36, 1);
        for (int k = 0; k < 6; ++k)
        {
            v(3 * k, 0) = s.n;
            v(3 * k + 1, 0) = s.q;
            v(3 * k + 2, 0) = s.m;
            v(18 + 3 * k + 1, 0) = s.w;
        }
        auto* sample = new CSPSampleR1();
        sample->SetX(x);
        sample->AddValues(v, CLCGroupRef(), 0, 1.0);
        envelope.AddSample(sample);
    }
    envelope.UpdateGoverning();
}

// The closed form `at` with only its sample at `x` changed by `spoil`: the
// member's extremes may stay numbers while one sample is not.
inline std::function<SState(double)> SpoiledAt(std::function<SState(double)> at, double x,
                                               std::function<void(SState&)> spoil)
{
    return [at = std::move(at), x, spoil = std::move(spoil)](double where) {
        SState s = at(where);
        if (std::fabs(where - x) < 1e-9)
            spoil(s);
        return s;
    };
}

// The input of a simply supported member under a uniform load as the
// completion gives it: beta-M 1.3, zeta 1.12, psi 0, rolled section.
inline void UniformLoadInput(CDin18800MProp& in, double curveY, double curveZ)
{
    for (int k : {0, 2, 3, 5})
    {
        in.SetMomentCoeff1(k, 1.3);
        in.SetMomentCoeff2(k, 1.1);
        in.SetMomentCoeff5(k, 0.0);
        in.SetMomentCoeff6(k, 1.12);
    }
    in.SetCurveY(curveY);
    in.SetCurveZ(curveZ);
    in.SetOption1(true);
    in.SetHotRolled(true);
}
} // namespace dintest

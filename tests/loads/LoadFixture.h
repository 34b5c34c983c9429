#pragma once
// A horizontal member between two nodes on a structure stand-in that offers
// calculation options, a load case stand-in that counts change
// notifications, and the transfer-matrix check that ties a load's fixed-end
// forces to its cantilever and jump terms.

#include "loads/IQLoadOwner.h"
#include "model/CalcOptions.h"
#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

#include <cmath>
#include <memory>

class CLoadTestSystem : public IQSystem
{
public:
    void SetModified() override { ++m_modified; }
    IQCalcOptions* GetCalcOptions() override { return &m_options; }

    CCalcOptions m_options;
    int m_modified = 0;
};

class CCountingLoadCase : public IQLoadOwner
{
public:
    void SetModified() override { ++m_count; }
    int m_count = 0;
};

// Second-order bending coefficients of a uniform member that replace 4 and
// 2 of the first-order stiffness, for the member characteristic eps.
inline void SecondOrderCoefficients(double eps, bool tension, double& f4, double& f2)
{
    if (tension)
    {
        const double d = 2.0 * (1.0 - std::cosh(eps)) + eps * std::sinh(eps);
        f4 = eps * (eps * std::cosh(eps) - std::sinh(eps)) / d;
        f2 = eps * (std::sinh(eps) - eps) / d;
    }
    else
    {
        const double d = 2.0 * (1.0 - std::cos(eps)) - eps * std::sin(eps);
        f4 = eps * (std::sin(eps) - eps * std::cos(eps)) / d;
        f2 = eps * (eps - std::sin(eps)) / d;
    }
}

struct LoadFixture
{
    static constexpr double E = 2.1e8;     // kN/m2
    static constexpr double A = 5.38e-3;   // m2
    static constexpr double Iy = 8.356e-5; // m4
    static constexpr double AlphaT = 1.2e-5;
    static constexpr double L = 4.0;

    CLoadTestSystem sys;
    CCountingLoadCase loadCase;
    CNode start{&sys, 0, "1", 0.0, 0.0};
    CNode end{&sys, 1, "2", L, 0.0};
    CCrossSection section{&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0};
    CCrossSection sectionEnd{&sys, 1, 2.0 * A, 3.0 * Iy, "IPE", "400", CS_KIND_I, 0.0};
    CMaterial material{&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, AlphaT, 78.5};

    std::unique_ptr<CMember> Make(bool tapered = false, bool bedded = false, CNode* endNode = nullptr)
    {
        return std::make_unique<CMember>(&sys, 0, "M1", &start, endNode ? endNode : &end, &section,
                                          tapered ? &sectionEnd : &section, &material, 1, 1.0, CdPoint(),
                                          CdPoint(), true, false, 0.0, bedded, 0.0, bedded ? 2.0e4 : 0.0, 0.0,
                                          0.0, bedded ? 0.3 : 0.0, 0.0, 0.0, bedded ? 2.0e4 : 0.0, 0.0, 0.0,
                                          bedded ? 0.3 : 0.0, 0.0);
    }
};

inline CMatrix<double> StartState(const CMatrix<double>& f)
{
    CMatrix<double> z(6, 1);
    z.Fill(0.0);
    z(3, 0) = f(0, 0);
    z(4, 0) = f(1, 0);
    z(5, 0) = f(2, 0);
    return z;
}

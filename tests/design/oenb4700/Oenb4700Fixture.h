/*
 * Builds concrete design inputs for the engine tests and concrete sections for the whole-structure
 * tests. ConcreteCase holds a section's kind, angle, dimensions, strengths and length.
 * EngineUnderTest turns such a case into member data with closed-form area and inertias, and Ready
 * then runs Prepare, BuildSection and CalcSectionValues in that order. ConcreteSection makes a
 * CCrossSection with matching values for kind 6, for kind 2, or else for a rectangle.
 */
#pragma once
// Shared set-up of the concrete design tests: an engine prepared for a
// section given by its dimensions, with the design input's defaults unless a
// test changes them.

#include "design/oenb4700/OENB4200Engine.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/OENB4200MProp.h"

#include <cmath>
#include <memory>
#include <numbers>

struct ConcreteCase
{
    // The defaults describe a 30/60 rectangle (kind 8), 4 long, with fck 30000 and fctm 2900; tw
    // and tf matter only for the T.
    int kind = 8;
    double angle = 0.0;
    double h = 0.6, b = 0.3, tw = 0.0, tf = 0.0;
    double fck = 30000.0, fctm = 2900.0;
    double length = 4.0;
};

class EngineUnderTest
{
public:
    // input is constructed from nullptr; tests set its values before Ready, which passes it to
    // Prepare together with data.
    explicit EngineUnderTest(const ConcreteCase& c, bool secondOrder = false)
        : engine(secondOrder), input(nullptr), data(MakeData(c))
    {
    }
    // Prepares the engine and builds its section; call after changing input.
    COENB4200Engine& Ready()
    {
        engine.Prepare(data, input);
        engine.BuildSection();
        engine.CalcSectionValues();
        return engine;
    }

    static COENB4200MemberData MakeData(const ConcreteCase& c)
    {
        COENB4200MemberData d;
        d.m_nKind = c.kind;
        d.m_dAngle = c.angle;
        d.m_dH = c.h;
        d.m_dB = c.b;
        d.m_dTw = c.tw;
        d.m_dTf = c.tf;
        d.m_dFck = c.fck;
        d.m_dFctm = c.fctm;
        d.m_dLength = c.length;
        const double pi = std::acos(-1.0);
        // Kind 8 is read as a rectangle, kind 6 as a circle of diameter h, and any other kind as a
        // T with its flange on top.
        if (c.kind == 8)
        {
            d.m_dA = c.b * c.h;
            d.m_dIy = c.b * c.h * c.h * c.h / 12;
            d.m_dIz = c.h * c.b * c.b * c.b / 12;
        }
        else if (c.kind == 6)
        {
            d.m_dA = pi * c.h * c.h / 4;
            d.m_dIy = d.m_dIz = pi * std::pow(c.h, 4) / 64;
        }
        else
        {
            const double af = c.b * c.tf, aw = c.tw * (c.h - c.tf);
            d.m_dA = af + aw;
            // zs is measured from the bottom: the flange centroid sits at h − tf/2 and the web's
            // at (h − tf)/2.
            const double zs = (af * (c.h - c.tf / 2) + aw * (c.h - c.tf) / 2) / d.m_dA;
            // Each part adds its own inertia plus its area times the squared distance to zs.
            d.m_dIy = c.b * std::pow(c.tf, 3) / 12 + af * std::pow(c.h - c.tf / 2 - zs, 2) +
                      c.tw * std::pow(c.h - c.tf, 3) / 12 + aw * std::pow((c.h - c.tf) / 2 - zs, 2);
            // Iz adds the two parts about their shared vertical axis, with no offset terms.
            d.m_dIz = c.tf * std::pow(c.b, 3) / 12 + (c.h - c.tf) * std::pow(c.tw, 3) / 12;
        }
        return d;
    }

    // Members are initialised in declaration order (engine, input, then data), so data is filled
    // last, from MakeData.
    COENB4200Engine engine;
    COENB4200MProp input;
    COENB4200MemberData data;
};

// A 30/60 rectangle (kind 8), a T 80/60 with a 30 cm web and a 15 cm flange
// (kind 2), or a circle of 50 cm (kind 6), turned by `angle`, as the
// structure's cross-section of the whole-structure tests.
inline CCrossSection* ConcreteSection(CSystem& sys, int kind, double angle = 0.0)
{
    const double pi = std::numbers::pi;
    if (kind == 6)
    {
        // A 50 cm circle: i = pi·d⁴/64 serves as both Iy and Iz, with IT = 2i and both plastic
        // moduli d³/6.
        const double d = 0.5, i = pi * std::pow(d, 4) / 64;
        auto* s = new CCrossSection(&sys, 0, pi * d * d / 4, i, "* KV", "50", 6, angle);
        s->SetIz(i);
        s->SetIT(2 * i);
        s->SetIw(0.0);
        s->SetWplY(d * d * d / 6);
        s->SetWplZ(d * d * d / 6);
        s->SetH(d);
        s->SetB(d);
        return s;
    }
    if (kind == 2)
    {
        const double h = 0.6, b = 0.8, tw = 0.3, tf = 0.15;
        const double af = b * tf, aw = tw * (h - tf), a = af + aw;
        // These are the same T formulas as in MakeData, here for 80/60: areas 0.12 and 0.135 give
        // zs ≈ 0.366.
        const double zs = (af * (h - tf / 2) + aw * (h - tf) / 2) / a;
        const double iy = b * std::pow(tf, 3) / 12 + af * std::pow(h - tf / 2 - zs, 2) +
                          tw * std::pow(h - tf, 3) / 12 + aw * std::pow((h - tf) / 2 - zs, 2);
        auto* s = new CCrossSection(&sys, 0, a, iy, "* T", "80/60", 2, angle);
        s->SetIz(tf * std::pow(b, 3) / 12 + (h - tf) * std::pow(tw, 3) / 12);
        s->SetIT(0.004);
        s->SetWplY(0.05);
        s->SetWplZ(0.03);
        s->SetH(h);
        s->SetB(b);
        s->SetTw(tw);
        s->SetTf(tf);
        // Ys is half the flange width, 0.8/2 = 0.4.
        s->SetYs(b / 2);
        return s;
    }
    // Every kind other than 6 and 2 falls through to the 30/60 rectangle, which is built as kind
    // 8.
    const double b = 0.3, h = 0.6;
    auto* s = new CCrossSection(&sys, 0, b * h, b * h * h * h / 12, "* RV", "30/60", 8, angle);
    s->SetIz(h * b * b * b / 12);
    s->SetIT(0.229 * h * b * b * b);
    s->SetWplY(b * h * h / 4);
    s->SetWplZ(h * b * b / 4);
    s->SetH(h);
    s->SetB(b);
    return s;
}

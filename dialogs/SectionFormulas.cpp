/*
 * Closed-form section values for the parametric shapes. Each function computes in the unit of its
 * inputs and scales at the end into the cm-based units of SSectionResult: from mm, area ×0.01,
 * second moments and IT ×1e-4, moduli ×0.001 and Iw ×1e-6. The solid circle and the solid
 * rectangle take cm and need no scaling. The hollow circle and the hollow rectangle convert their
 * mm dimensions to cm before computing. Several divisions by a height, width or area are guarded
 * and give 0 when that divisor is zero.
 */
#include "dialogs/SectionFormulas.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
}

SSectionResult CalcISection(double b, double h, double tf, double tw)
{
    SSectionResult r;
    // d is the clear web height between the flanges and Af the area of one flange. Example b=100,
    // h=200, tf=10, tw=6 mm: d=180, Aw=1080, Af=1000, so A=30.8 cm² and Avz=10.8 cm².
    const double d = h - 2.0 * tf;
    const double Aw = d * tw;
    const double Af = b * tf;
    r.A = (2.0 * Af + Aw) * 0.01;
    r.Avz = Aw * 0.01;
    // The own inertia of the web and both flanges, plus the flanges' Steiner term at lever
    // (h-tf)/2, the distance from mid-height to each flange centre.
    r.Iy = (tw * d * d * d / 12.0 + 2.0 * b * tf * tf * tf / 12.0 + 2.0 * Af * std::pow((h - tf) / 2.0, 2)) *
           1e-4;
    r.Iz = (2.0 * tf * b * b * b / 12.0 + d * tw * tw * tw / 12.0) * 1e-4;
    r.Wpl_y = (tw * std::pow(h / 2.0 - tf, 2) + Af * (h - tf)) * 0.001;
    r.Wpl_z = (Af * b / 2.0 + Aw * tw / 4.0) * 0.001;
    // Iy is already in cm⁴ here, so h/10 turns the height into cm, and 2/(h/10) divides by the
    // half height.
    r.Wy = h != 0.0 ? 2.0 * r.Iy / (h / 10.0) : 0.0;
    r.Wz = b != 0.0 ? 2.0 * r.Iz / (b / 10.0) : 0.0;
    // Thin-walled sum of length times thickness cubed over 3, for the two flanges and the web.
    r.IT = (2.0 * b * tf * tf * tf + d * tw * tw * tw) / 3.0 * 1e-4;
    r.Iw = tf * b * b * b * std::pow(h - tf, 2) / 24.0 * 1e-6;
    return r;
}

SSectionResult CalcUSection(double b, double h, double tf, double tw)
{
    SSectionResult r;
    const double d = h - 2.0 * tf;
    const double Af = b * tf;
    const double Aw = d * tw;
    const double A = 2.0 * Af + Aw;
    const double Avz = (h - tf) * tw;
    const double Iy = (b * h * h * h - (b - tw) * d * d * d) / 12.0;
    // ez is the centroid's distance from the back of the web. The web is centred at tw/2 and both
    // flanges at b/2, giving a combined moment of 2·Af·b/2. ez is 0 for an area below
    // kSectionEpsilon.
    const double ez = A < kSectionEpsilon ? 0.0 : (Aw * tw / 2.0 + Af * b) / A;
    const double Iz = tw * tw * tw * d / 12.0 + Aw * std::pow(ez - tw / 2.0, 2) +
                      2.0 * (tf * b * b * b / 12.0 + Af * std::pow(b / 2.0 - ez, 2));
    const double Wy = h != 0.0 ? Iy / (h / 2.0) : 0.0;
    // Wz refers to the flange tips, which lie b-ez from the centroid.
    const double Wz = (b - ez) != 0.0 ? Iz / (b - ez) : 0.0;
    const double WplY = Aw * d / 4.0 + (h - tf) * Af;
    double a = 0.0;
    double s = 0.0;
    if (A > 0.0)
    {
        // The plastic neutral axis splits A into halves. When the web strip tw·h holds more than
        // half, the axis lies in the web at a=(A/2)/h; otherwise it lies in the two flanges at
        // a=(A/2)/(2tf). Example b=50, h=100, tf=8.5, tw=6: A=1348, and tw·h=600 is not above 674,
        // so a=674/17≈39.6 mm. With tf 0 in that case, a and s stay 0.
        if (tw * h > A / 2.0)
        {
            a = (A / 2.0) / h;
            s = (d * std::pow(tw - a, 2) / 2.0 + tf * std::pow(b - a, 2)) / (A / 2.0);
        }
        else if (tf > 0.0)
        {
            a = (A / 2.0) / (2.0 * tf);
            s = (b - a) - (tf * std::pow(b - a, 2) + Aw * tw / 2.0) / (A / 2.0);
        }
    }
    const double WplZ = (a / 2.0 + s) * A / 2.0;
    const double IT = (h * tw * tw * tw + 2.0 * b * tf * tf * tf) / 3.0;
    const double If = (b - tw) * tf * tf * tf / 12.0 + (b - tw) * tf * std::pow(h - tf, 2) / 4.0;
    const double Iw =
        Iy != 0.0 ? (b - tw) * (b - tw) / 3.0 * If * (2.0 * tw * h * h * h / 12.0 + If) / Iy : 0.0;
    r.A = A * 0.01;
    r.Avz = Avz * 0.01;
    r.ys = ez * 0.1;
    r.Iy = Iy * 1e-4;
    r.Iz = Iz * 1e-4;
    r.IT = IT * 1e-4;
    r.Wy = Wy * 0.001;
    r.Wz = Wz * 0.001;
    r.Wpl_y = WplY * 0.001;
    r.Wpl_z = WplZ * 0.001;
    r.Iw = Iw * 1e-6;
    return r;
}

SSectionResult CalcLSection(double b, double h, double tf, double tw)
{
    SSectionResult r;
    const double A = tf * b + (h - tf) * tw;
    // ys is measured from the outer face of the horizontal leg. The guarded sum tw·h+(b-tw)·tf is
    // the same area as A, written in another order.
    const double ys =
        (tw * h + (b - tw) * tf) < kSectionEpsilon ? 0.0 : (tw * h * h + (b - tw) * tf * tf) / (2.0 * A);
    // The second moment about the outer face, minus A·ys², gives the value about the centroidal
    // axis (parallel-axis rule); Iz below is built the same way.
    const double Iy = (tw * h * h * h + (b - tw) * tf * tf * tf) / 3.0 - A * ys * ys;
    const double zs = A < kSectionEpsilon ? 0.0 : ((h - tf) * tw * tw + tf * b * b) / (2.0 * A);
    const double Iz = ((h - tf) * tw * tw * tw + tf * b * b * b) / 3.0 - A * zs * zs;
    const double IT = (h * tw * tw * tw + (b - tw) * tf * tf * tf) / 3.0;
    r.A = A * 0.01;
    r.ys = ys * 0.1;
    r.zs = zs * 0.1;
    r.Iy = Iy * 1e-4;
    r.Iz = Iz * 1e-4;
    r.IT = IT * 1e-4;
    // Principal values only where the principal axes are the diagonals.
    if (b == h && tf == tw && A > 0.0)
    {
        // Product of inertia of the equal-leg angle. IEta and IZeta are the eigenvalues (Iy+Iz)/2
        // ± sqrt(Iyz²+((Iy-Iz)/2)²); root/2 is that square root. Both are still in mm⁴, so
        // sqrt(I/A)·0.1 gives the radii in cm.
        const double Iyz = -b * b * (b - tw) * (b - tw) * tw / (4.0 * (2.0 * b - tw));
        const double root = std::sqrt(4.0 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
        const double IEta = (Iy + Iz) / 2.0 + root / 2.0;
        const double IZeta = (Iy + Iz) / 2.0 - root / 2.0;
        r.iEta = std::sqrt(IEta / A) * 0.1;
        r.iZeta = std::sqrt(IZeta / A) * 0.1;
        r.principal = true;
    }
    return r;
}

SSectionResult CalcTBeam(double bo, double bu, double ho, double hu, bool toCm)
{
    SSectionResult r;
    const double Af = bo * ho;
    const double Aw = bu * hu;
    const double A = Af + Aw;
    const double h = ho + hu;
    // The flange centre lies at hu+ho/2 above the bottom and the web centre at hu/2; subtracting
    // h/2 makes ys positive when the centroid lies above mid-height.
    const double ys = A < kSectionEpsilon ? 0.0 : ((ho / 2.0 + hu) * Af + Aw * hu / 2.0) / A - h / 2.0;
    const double Iy = Af * std::pow(hu / 2.0 - ys, 2) + Aw * std::pow(ho / 2.0 + ys, 2) +
                      (Aw * hu * hu + Af * ho * ho) / 12.0;
    const double Iz = (hu * bu * bu * bu + ho * bo * bo * bo) / 12.0;
    const double IT = (hu * bu * bu * bu + bo * ho * ho * ho) / 3.0;
    // The lever to the farther edge is h/2+|ys|.
    const double lever = ys > 0.0 ? h / 2.0 + ys : h / 2.0 - ys;
    const double Wy = lever != 0.0 ? Iy / lever : 0.0;
    const double Wz = bo != 0.0 ? Iz / (bo / 2.0) : 0.0;
    double WplY = 0.0;
    if (A > 0.0)
    {
        double a = 0.0;
        double S = 0.0;
        // The plastic neutral axis halves the area. When the web holds more than half, it lies
        // inside the web at a=(A/2)/bu above the bottom; otherwise it lies inside the flange at
        // a=(A/2)/bo below the top. S is the first moment of the other half about that axis, and
        // WplY adds A/2·a/2 for the half cut off by a.
        if (Aw > A / 2.0)
        {
            a = (A / 2.0) / bu;
            S = bu * std::pow(hu - a, 2) / 2.0 + Af * (h - a - ho / 2.0);
        }
        else
        {
            a = (A / 2.0) / bo;
            S = bo * std::pow(ho - a, 2) / 2.0 + Aw * (h - a - hu / 2.0);
        }
        WplY = (a / 2.0 + S / (A / 2.0)) * A / 2.0;
    }
    const double WplZ = (bo * bo * ho + bu * bu * hu) / 4.0;
    // With toCm false every factor is 1, and the results stay in the input unit.
    const double lengthF = toCm ? 0.1 : 1.0;
    const double areaF = toCm ? 0.01 : 1.0;
    const double inertiaF = toCm ? 1e-4 : 1.0;
    const double modulusF = toCm ? 0.001 : 1.0;
    r.A = A * areaF;
    r.ys = ys * lengthF;
    r.Iy = Iy * inertiaF;
    r.Iz = Iz * inertiaF;
    r.IT = IT * inertiaF;
    r.Wy = Wy * modulusF;
    r.Wz = Wz * modulusF;
    r.Wpl_y = WplY * modulusF;
    r.Wpl_z = WplZ * modulusF;
    r.Iw = 0.0;
    return r;
}

SSectionResult CalcHollowCircle(double D, double t)
{
    SSectionResult r;
    // The diameters are converted to cm first, so the formulas below give cm units directly.
    const double Do = D / 10.0;
    const double Di = (D - 2.0 * t) / 10.0;
    r.A = kPi / 4.0 * (Do * Do - Di * Di);
    r.Iy = r.Iz = kPi / 64.0 * (std::pow(Do, 4) - std::pow(Di, 4));
    r.Wy = r.Wz = Do != 0.0 ? 2.0 * r.Iy / Do : 0.0;
    // Thin-walled values on the mean diameter dm=(Do+Di)/2: Wpl = A·dm/π, and below IT = π/4·dm³·t
    // with t=(Do-Di)/2.
    r.Wpl_y = r.Wpl_z = r.A * (Do + Di) / (2.0 * kPi);
    r.IT = kPi / 8.0 * std::pow((Do + Di) / 2.0, 3) * (Do - Di);
    return r;
}

SSectionResult CalcSolidCircle(double D)
{
    SSectionResult r;
    // D is already in cm, so no scaling is needed.
    r.A = kPi / 4.0 * D * D;
    r.Iy = r.Iz = kPi / 64.0 * std::pow(D, 4);
    r.Wy = r.Wz = D != 0.0 ? 2.0 * r.Iy / D : 0.0;
    r.Wpl_y = r.Wpl_z = D * D * D / 6.0;
    r.IT = kPi / 32.0 * std::pow(D, 4);
    return r;
}

SSectionResult CalcHollowRectangle(double b, double h, double tf, double tw)
{
    SSectionResult r;
    const double H = h / 10.0;
    const double B = b / 10.0;
    const double Hi = (h - 2.0 * tf) / 10.0;
    const double Bi = (b - 2.0 * tw) / 10.0;
    r.A = B * H - Bi * Hi;
    r.Iy = (B * H * H * H - Bi * Hi * Hi * Hi) / 12.0;
    r.Iz = (H * B * B * B - Hi * Bi * Bi * Bi) / 12.0;
    r.Wy = H != 0.0 ? r.Iy / (H / 2.0) : 0.0;
    r.Wz = B != 0.0 ? r.Iz / (B / 2.0) : 0.0;
    r.Wpl_y = (B * H * H - Bi * Hi * Hi) / 4.0;
    r.Wpl_z = (H * B * B - Hi * Bi * Bi) / 4.0;
    const double hm = (h - tf) / 10.0;
    const double bm = (b - tw) / 10.0;
    // Bredt's formula IT = 4·Am²/∮ds/t for the centre-line rectangle bm×hm. The line integral is
    // 2·c, so IT = 2·bm²·hm²/c. A zero wall thickness drops its term, and a c below
    // kSectionEpsilon gives IT 0.
    const double c = (tw != 0.0 ? hm / (tw / 10.0) : 0.0) + (tf != 0.0 ? bm / (tf / 10.0) : 0.0);
    r.IT = c < kSectionEpsilon ? 0.0 : 2.0 * bm * bm * hm * hm / c;
    return r;
}

SSectionResult CalcSolidRectangle(double b, double h, double previousIT)
{
    SSectionResult r;
    r.A = b * h;
    r.Iy = b * h * h * h / 12.0;
    r.Iz = h * b * b * b / 12.0;
    r.Wy = h != 0.0 ? r.Iy / (h / 2.0) : 0.0;
    r.Wz = b != 0.0 ? r.Iz / (b / 2.0) : 0.0;
    r.Wpl_y = b * h * h / 4.0;
    r.Wpl_z = h * b * b / 4.0;
    r.IT = previousIT;
    // The torsion approximation needs both sides to be at least kSectionEpsilon; otherwise IT
    // keeps `previousIT`. Example, square b=h: x=1, so the factor is (1-0.63+0.052)/3≈0.1407 and
    // IT≈0.1407·b⁴.
    if (h >= kSectionEpsilon && b >= kSectionEpsilon)
    {
        // The long side times the cube of the short side.
        if (b > h)
        {
            const double x = h / b;
            r.IT = (1.0 - 0.63 * x + 0.052 * std::pow(x, 5)) / 3.0 * b * h * h * h;
        }
        else
        {
            const double x = b / h;
            r.IT = (1.0 - 0.63 * x + 0.052 * std::pow(x, 5)) / 3.0 * h * b * b * b;
        }
    }
    return r;
}

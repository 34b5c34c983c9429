#pragma once
// Section values of the nine parametric shapes, computed from their
// dimensions. Each function takes the dimensions in the unit its dialog
// works in (mm for I, U, TW, L, KH and RH, cm for T, KV and RV) and gives
// A in cm², second moments and IT in cm⁴, moduli in cm³, Iw in cm⁶ and
// centroid distances and radii of gyration in cm.

struct SSectionResult
{
    double A = 0.0;
    double Avz = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double Wy = 0.0;
    double Wz = 0.0;
    double Wpl_y = 0.0;
    double Wpl_z = 0.0;
    double IT = 0.0;
    double Iw = 0.0;
    // U: centroid from the back of the web; L: from the outer face of the
    // horizontal leg; T: height of the centroid above mid-height.
    double ys = 0.0;
    // L: centroid from the outer face of the vertical leg.
    double zs = 0.0;
    // L: radii of gyration about the principal axes, only for an equal-leg
    // angle of one thickness (`principal` true).
    double iEta = 0.0;
    double iZeta = 0.0;
    bool principal = false;
};

// The double epsilon below which an area or a sum counts as zero.
inline constexpr double kSectionEpsilon = 2.220446049250313e-16;

SSectionResult CalcISection(double b, double h, double tf, double tw);
SSectionResult CalcUSection(double b, double h, double tf, double tw);
// tf: thickness of the horizontal leg, tw: of the vertical leg.
SSectionResult CalcLSection(double b, double h, double tf, double tw);
// Flange bo × ho on a web bu × hu; `toCm` converts mm results to the cm units.
SSectionResult CalcTBeam(double bo, double bu, double ho, double hu, bool toCm);
SSectionResult CalcHollowCircle(double D, double t);
SSectionResult CalcSolidCircle(double D);
// tf: top and bottom walls, tw: side walls.
SSectionResult CalcHollowRectangle(double b, double h, double tf, double tw);
// `previousIT` is kept when a side is zero.
SSectionResult CalcSolidRectangle(double b, double h, double previousIT = 0.0);

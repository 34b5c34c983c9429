#pragma once
// Completion of the Eurocode 5 design input of a member from the member's
// general design data, its start section and material: buckling
// coefficients, reference length and restraint ratio where their
// take-from-member switches are set; the deflection limits always; gamma_M,
// k_m, the size factors k_h, beta_c, k_cr and the characteristic shear
// strength from material and section.

class CEC5MProp;
class IQSystem;

class CEC5Completion
{
public:
    // Nothing happens for a member index the structure does not hold.
    static void UpdateMPropFromSystem(CEC5MProp& prop, IQSystem& system, int memberIndex);
    // The size factor k_h for a section dimension d [m] (EN 1995-1-1 3.2,
    // 3.3): glulam min(1.1, max(1.0, (0.6/d)^0.1)), other timber
    // min(1.3, max(1.0, (0.15/d)^0.2)).
    static double SizeFactor(double d, bool glulam);
};

// Material names the design treats apart.
inline constexpr char kEC5Glulam[] = "Holz: Brettschicht";
inline constexpr char kEC5Softwood[] = "Holz: Nadel";

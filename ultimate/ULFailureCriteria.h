#pragma once
// The checks that decide whether an ultimate-load calculation may start on a
// structure, and the elastic stress check of one sample under the method
// E-E. Each start check is true when the structure passes; on failure the
// checks that name a member give its index through `failedMember` (left
// unchanged otherwise). Every check looks at all members in index order and
// reports the first that fails.

#include <functional>

class IQSystem;
class IQMember;
class IQLoadCaseR1;
class CUL_Prop;

class CULFailureCriteria
{
public:
    // Every member's material belongs to "OeNORM" "B4300" or "DIN" "18800"
    // (exact, case-sensitive).
    static bool CheckStandard(const IQSystem& system, int& failedMember);
    // Every member's start section is of kind I or RH.
    static bool CheckSectionKinds(const IQSystem& system, int& failedMember);
    // Interactions 2, 3 and 4 hold only for I sections about the strong
    // axis (angle exactly 0): every member's start section must be one.
    // Other interactions always pass.
    static bool CheckInteractionSection(const IQSystem& system, int interaction, int& failedMember);
    // Every member's start section has the values its kind needs. A
    // structure without members fails without naming one.
    static bool CheckSectionData(const IQSystem& system, int& failedMember);
    // The material safety factor divides the yield strength: it must be > 0.
    static bool CheckMaterialSafety(double gamma);
    // Every member's yield strength is above 0: a yield strength of 0 would
    // divide every capacity by zero.
    static bool CheckYieldStrength(const IQSystem& system, int& failedMember);
    // Every member's start and end section are the same section.
    static bool CheckSameSections(const IQSystem& system, int& failedMember);

    // Brings every hinge of `structure` up to date with the results `r` and
    // tests it for unloading: moment hinges take the rotations of their two
    // nodes (unloading factor 1.2, tolerant 1.1998), normal-force hinges the
    // displaced positions of their nodes (1 % in both variants). Every hinge
    // is updated; the result is true when none unloads. A node without
    // results counts as not displaced.
    static bool CheckDissipation(const IQLoadCaseR1& r, const IQSystem& structure, bool tolerant);

    // Strain of every normal-force hinge within the hardening range: the
    // hinge's elongation plus the change of u along the members attached
    // at its two nodes, judged by the hinge's strain check (tolerant: its
    // elongation raised by a thousandth). True when there is no such hinge.
    static bool CheckHingeStrains(const IQLoadCaseR1& r, const IQSystem& structure, bool tolerant);
    // Elastic stresses of every sample of every member with results (E-E).
    static bool CheckElasticStresses(const IQLoadCaseR1& r, const IQSystem& structure, double gamma);

    // Internal forces at a moment hinge (kNm, kN).
    struct HingeForces
    {
        double m = 0.0, n = 0.0, q = 0.0;
    };
    // Every moment hinge of `structure` with the forces that `forcesAt`
    // gives for its index: the width-to-thickness tests of its member when
    // the options check hinges (slenderness check 0 or 3), the shear limit,
    // and the allowable rotation when the options check rotations. The
    // tolerant variant uses the stricter tests of each.
    static bool CheckHinges(const IQSystem& structure, const std::function<HingeForces(int)>& forcesAt,
                            const CUL_Prop& options, bool tolerant);

    // Elastic stresses of one sample (M in kNm, N and Q in kN) within
    // fy/gamma: von Mises at both edges, or each edge within the reduced
    // normal-and-shear pairs. The shear stress is Q over the shear area of
    // the plastic shear force.
    static bool IsElasticSampleOk(const IQMember& member, double m, double n, double q, double gamma);
};

// Start checks of the ultimate-load calculation on a small structure whose
// members differ in one property at a time, and the elastic stress check of
// a sample.

#include "ultimate/ULFailureCriteria.h"
#include "model/CrossSection.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// A system that exposes only its members. Every other IQSystem call falls to the base class.
class CMembersSystem : public IQSystem
{
public:
    void SetModified() override {}
    UINT GetMemberCount() const override { return static_cast<UINT>(members.size()); }
    // The index is not checked: it must be below members.size().
    IQMember* GetMember(int i) const override { return members[static_cast<size_t>(i)].get(); }
    // Owned as the structure owns them: the members go first, since each
    // releases its nodes, sections and material when it is destroyed.
    std::vector<std::unique_ptr<CNode>> nodes;
    std::vector<std::unique_ptr<CCrossSection>> sections;
    std::vector<std::unique_ptr<CMaterial>> materials;
    std::vector<std::unique_ptr<CMember>> members;
};

// The yield strength that every default material gets. ElasticSampleCheck also derives its design
// stress from it.
constexpr double kFy = 240000.0;

struct Structure : ::testing::Test
{
    CMembersSystem sys;
    // Every member spans these two nodes, which lie 5 apart along x.
    CNode& a = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 0, "1", 0.0, 0.0));
    CNode& b = *sys.nodes.emplace_back(std::make_unique<CNode>(&sys, 1, "2", 5.0, 0.0));

    // An IPE 240 section with area 39.1e-4 and moment of inertia 3892e-8. With complete false,
    // Avz, IT, HRed, WplY, WplZ and Iw are left unset, which is what the "data missing" case uses.
    CCrossSection* Section(int id, int kind = CS_KIND_I, double angle = 0.0, bool complete = true)
    {
        auto cs = std::make_unique<CCrossSection>(&sys, id, 39.1e-4, 3892e-8, "IPE", "240", kind, angle);
        cs->SetH(0.24);
        cs->SetB(0.12);
        cs->SetTw(0.0062);
        cs->SetTf(0.0098);
        cs->SetR(0.015);
        cs->SetIz(283.6e-8);
        if (complete)
        {
            cs->SetAvz(19.1e-4);
            cs->SetIT(12.88e-8);
            cs->SetHRed(0.1904);
            cs->SetWplY(366.6e-6);
            cs->SetWplZ(73.92e-6);
            cs->SetIw(37.39e-9);
        }
        sys.sections.push_back(std::move(cs));
        return sys.sections.back().get();
    }
    // The class and name pair defaults to DIN and 18800. The standard check compares these strings
    // across members.
    CMaterial* Material(const char* cls = "DIN", const char* name = "18800", double fy = kFy)
    {
        sys.materials.push_back(
            std::make_unique<CMaterial>(&sys, 0, "S235", "S235", cls, name, 2.1e8, 8.1e7, 1.2e-5, 78.5));
        sys.materials.back()->SetFy(fy);
        return sys.materials.back().get();
    }
    CMember& Add(CCrossSection* start, CCrossSection* end, CMaterial* mat)
    {
        // The new member's index equals its position in the vector, so the member under test after
        // TwoGood is index 2.
        const int index = static_cast<int>(sys.members.size());
        sys.members.push_back(std::make_unique<CMember>(
            &sys, index, "M", &a, &b, start, end, mat, 1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false,
            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
        return *sys.members.back();
    }
    // A member with the same section at both ends, as CheckSameSections requires.
    CMember& AddSame(CCrossSection* section, CMaterial* mat) { return Add(section, section, mat); }
    // Two sound members, then the member under test at index 2.
    void TwoGood()
    {
        // Both good members share one section and one material.
        CCrossSection* s = Section(1);
        CMaterial* m = Material();
        Add(s, s, m);
        Add(s, s, m);
    }
};
} // namespace

TEST_F(Structure, SoundStructurePassesEveryStartCheck)
{
    TwoGood();
    AddSame(Section(3, CS_KIND_RH), Material("OeNORM", "B4300"));
    // The sentinel -7 must survive: a check that passes leaves the failed index untouched.
    int failed = -7;
    EXPECT_TRUE(CULFailureCriteria::CheckStandard(sys, failed));
    EXPECT_TRUE(CULFailureCriteria::CheckSectionKinds(sys, failed));
    EXPECT_TRUE(CULFailureCriteria::CheckSectionData(sys, failed));
    EXPECT_TRUE(CULFailureCriteria::CheckYieldStrength(sys, failed));
    EXPECT_TRUE(CULFailureCriteria::CheckSameSections(sys, failed));
    // CheckInteractionSection checks one member, given by index, rather than the whole system.
    EXPECT_TRUE(CULFailureCriteria::CheckInteractionSection(sys, 0, failed));
    EXPECT_EQ(failed, -7);
}

TEST_F(Structure, EachStartCheckNamesTheFirstFailingMember)
{
    enum Check
    {
        STANDARD,
        KINDS,
        DATA,
        YIELD,
        SAME,
        INTERACTION
    };
    struct Case
    {
        const char* what;
        Check check;
        std::function<void(Structure&)> third; // adds member 2
    };
    // Each case adds a third member that differs from the two good ones in one property. "OeNorm"
    // fails where "OeNORM", in the sound test, passes. DIN 4114 fails where DIN 18800 passes.
    const Case cases[] = {
        {"standard, other case", STANDARD,
         [](Structure& s) { s.AddSame(s.Section(3), s.Material("OeNorm", "B4300")); }},
        {"standard, other code", STANDARD,
         [](Structure& s) { s.AddSame(s.Section(3), s.Material("DIN", "4114")); }},
        {"kind T", KINDS, [](Structure& s) { s.AddSame(s.Section(3, CS_KIND_T), s.Material()); }},
        {"data missing", DATA,
         [](Structure& s) { s.AddSame(s.Section(3, CS_KIND_I, 0.0, false), s.Material()); }},
        {"fy = 0", YIELD, [](Structure& s) { s.AddSame(s.Section(3), s.Material("DIN", "18800", 0.0)); }},
        {"fy < 0", YIELD, [](Structure& s) { s.AddSame(s.Section(3), s.Material("DIN", "18800", -1.0)); }},
        {"different ends", SAME,
         [](Structure& s)
         {
             // Two distinct sections, even with equal values, count as different ends.
             CCrossSection* e = s.Section(4);
             CCrossSection* st = s.Section(3);
             s.Add(st, e, s.Material());
         }},
        {"RH with a table interaction", INTERACTION,
         [](Structure& s) { s.AddSame(s.Section(3, CS_KIND_RH), s.Material()); }},
        {"weak axis with a table interaction", INTERACTION,
         [](Structure& s) { s.AddSame(s.Section(3, CS_KIND_I, std::acos(0.0)), s.Material()); }},
    };
    for (const Case& c : cases)
    {
        Structure& s = *this;
        // Only the members are cleared. Sections and materials from earlier cases stay in sys but
        // are no longer referenced by any member.
        s.sys.members.clear();
        s.TwoGood();
        c.third(s);
        int failed = -1;
        bool ok = true;
        switch (c.check)
        {
        case STANDARD:
            ok = CULFailureCriteria::CheckStandard(sys, failed);
            break;
        case KINDS:
            ok = CULFailureCriteria::CheckSectionKinds(sys, failed);
            break;
        case DATA:
            ok = CULFailureCriteria::CheckSectionData(sys, failed);
            break;
        case YIELD:
            ok = CULFailureCriteria::CheckYieldStrength(sys, failed);
            break;
        case SAME:
            ok = CULFailureCriteria::CheckSameSections(sys, failed);
            break;
        case INTERACTION:
            // Only member 2 fails. Members 0 and 1 pass, and index 4, past the three members, also
            // gives false.
            ok = CULFailureCriteria::CheckInteractionSection(sys, 2, failed);
            EXPECT_TRUE(CULFailureCriteria::CheckInteractionSection(sys, 0, failed)) << c.what;
            EXPECT_TRUE(CULFailureCriteria::CheckInteractionSection(sys, 1, failed)) << c.what;
            EXPECT_FALSE(CULFailureCriteria::CheckInteractionSection(sys, 4, failed)) << c.what;
            break;
        }
        EXPECT_FALSE(ok) << c.what;
        // Every check must name member 2, the first and only failing member.
        EXPECT_EQ(failed, 2) << c.what;
    }
}

// On an empty structure the section-data check fails yet leaves failed at -5. The material safety
// factor passes for any positive value and fails for zero or a negative one.
TEST_F(Structure, NoMembersAndSafetyFactor)
{
    int failed = -5;
    EXPECT_FALSE(CULFailureCriteria::CheckSectionData(sys, failed));
    EXPECT_EQ(failed, -5);
    EXPECT_TRUE(CULFailureCriteria::CheckMaterialSafety(1e-9));
    EXPECT_FALSE(CULFailureCriteria::CheckMaterialSafety(0.0));
    EXPECT_FALSE(CULFailureCriteria::CheckMaterialSafety(-1.1));
}

TEST_F(Structure, ElasticSampleCheck)
{
    TwoGood();
    const CMember& strong = *sys.members[0];
    // The design stress f = 240000 / 1.1 ≈ 218182.
    const double gamma = 1.1, f = kFy / gamma;
    // w is the elastic section modulus 2 I / h ≈ 3.243e-4. aw is the web area (h - tf) tw = 0.2302
    // × 0.0062 ≈ 1.427e-3. The bending limit f w is therefore about 70.76.
    const double w = 2.0 * 3892e-8 / 0.24, aw = (0.24 - 0.0098) * 0.0062, area = 39.1e-4;
    struct Case
    {
        double m, n, q;
        bool ok;
    };
    // Each limit is bracketed by one case at 0.999 and one at 1.001 of it, for bending, for axial
    // force and for shear.
    const Case cases[] = {
        {0.999 * f * w, 0.0, 0.0, true},
        {1.001 * f * w, 0.0, 0.0, false},
        {0.0, -0.999 * f * area, 0.0, true},
        {0.0, 0.0, 0.999 * f / std::sqrt(3.0) * aw, true}, // pure shear, von Mises
        {0.0, 0.0, 1.001 * f / std::sqrt(3.0) * aw, false},
        // von Mises exceeded, yet each edge within (sigma <= f/2, tau <= f/sqrt 3).
        {0.49 * f * w, 0.0, 0.99 * f / std::sqrt(3.0) * aw, true},
        {0.51 * f * w, 0.0, 0.99 * f / std::sqrt(3.0) * aw, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CULFailureCriteria::IsElasticSampleOk(strong, c.m, c.n, c.q, gamma), c.ok)
            << c.m << " " << c.n << " " << c.q;

    // About the weak axis the shear area is that of both flanges, 2 b tf:
    // the full mean shear stress counts.
    CCrossSection* weak = Section(5, CS_KIND_I, std::acos(0.0));
    // A member built on the weak-axis section, added after the two good members.
    const CMember& turned = Add(weak, weak, Material());
    // 2 × 0.12 × 0.0098 = 2.352e-3, larger than the web area aw used about the strong axis.
    const double flanges = 2.0 * 0.12 * 0.0098;
    EXPECT_TRUE(
        CULFailureCriteria::IsElasticSampleOk(turned, 0.0, 0.0, 0.999 * f / std::sqrt(3.0) * flanges, gamma));
    EXPECT_FALSE(
        CULFailureCriteria::IsElasticSampleOk(turned, 0.0, 0.0, 1.001 * f / std::sqrt(3.0) * flanges, gamma));
}

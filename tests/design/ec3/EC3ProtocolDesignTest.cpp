// The protocols of the IPE 270 beam designed through its load case and
// through a group of that load case: the figures of the check as the
// engine finds them, and the combination behind each governing check.

#include "design/ec3/EC3Utility.h"
#include "tests/design/ec3/EC3ProtocolFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
bool Contains(const CString& text, const char* piece)
{
    return text.Find(piece) != -1;
}
} // namespace

TEST(EC3ProtocolDesign, LoadCaseProtocolShowsTheBeamsChecks)
{
    ec3test::SDesignedBeam d;
    const IQEC3MR1* r = d.lc->GetEC3MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    CEC3Utility protocol;
    const IQMemberR1* forces = d.lc->GetR1(1.0)->GetMemberR1(0);
    const CString text =
        protocol.BuildLoadCaseProtocol(d.lc->GetName(), d.member, forces, r, d.lc->GetEC3MPropAuto(0));
    struct Figure
    {
        const char* text;
        const char* what;
    };
    const Figure figures[] = {
        {"BDK\\cf2  0.849", "head: lateral-torsional buckling governs"},
        {"33.27/72.00 = ", "web c/t against 72 epsilon"},
        {"4.82/9.00 = ", "flange c/t against 9 epsilon"},
        {"54.00/113.74 = ", "bending"},
        {" = 36.00/300.", "shear (V_pl,Rd 300.4)"},
        {"22.14 cm", "shear area"},
        {"40.50/113.74 = ", "bending and shear at 1.5 m"},
        {"cr\\nosupersub  = 72.52 kNm", "critical moment"},
        {" = 63.64 kNm", "M_b,Rd"},
        {"54.00/63.64 = ", "lateral-torsional buckling"},
        {"0.833 < 1.0 ", "deflection of the characteristic group"},
        {"Stab erfüllt den Querschnittsnachweis!", "cross-section verdict"},
        {"Stab erfüllt den Stabilitätsnachweis!", "stability verdict"},
        {"Stab erfüllt den Gebrauchstauglichkeitsnachweis! ", "serviceability verdict"},
    };
    for (const Figure& f : figures)
        EXPECT_TRUE(Contains(text, f.text)) << f.what << ": " << f.text;
    EXPECT_FALSE(Contains(text, "nan"));
    EXPECT_FALSE(Contains(text, "inf"));
}

TEST(EC3ProtocolDesign, GroupProtocolNamesTheLoadCaseOfEveryCheck)
{
    ec3test::SDesignedBeam d;
    const IQEC3MR1* r = d.group->GetEC3MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    // A group of the one load case reproduces its design.
    EXPECT_NEAR(r->GetLTUtilisation(), d.lc->GetEC3MR1(0)->GetLTUtilisation(), 1e-9);
    const IQSPMemberR1* envelope = d.group->GetR1()->GetSPMemberR1(0);
    CEC3Utility protocol;
    const CString text =
        protocol.BuildGroupProtocol(*d.group->GetName(), d.member, envelope, r, d.group->GetEC3MPropAuto(0));
    const int part = text.Find("Überlagerungsvorschrift der massgebenden Schnittkräfte aller Nachweise");
    ASSERT_GT(part, 0);
    const CString rules = text.Mid(part);
    const char* term = "1*\\f0 \\fs18\\b0 Nutzlast/\\f0 \\fs18\\b0 q = 12 kN/m";
    for (const char* label : {"Biegebeanspruchung: ", "Querkraftbeanspruchung: ",
                              "Biege- und Querkraftbeanspruchung: ", "Biegedrillknicken: "})
    {
        const int at = rules.Find(label);
        ASSERT_GT(at, 0) << label;
        EXPECT_EQ(rules.Find(term, at), rules.Find("\\f0 \\fs18\\b0 1*", at) + 13) << label;
    }
    EXPECT_TRUE(Contains(rules, "Gebrauchstauglichkeitsnachweis Charakteristische Kombination:"));
    EXPECT_FALSE(Contains(rules, "Zugbeanspruchung: ")); // no tension in the beam

    const CString shortText = protocol.BuildShortGroupProtocol(*d.group->GetName(), d.member, r,
                                                               d.group->GetEC3MPropAuto(0), envelope);
    EXPECT_TRUE(Contains(shortText, "BDK"));
    EXPECT_TRUE(Contains(shortText, "ungünstigste Querschnittsklasse 1"));
}

TEST(EC3ProtocolDesign, ServiceabilityGroupIndexThatNamesNoGroupIsNone)
{
    // An index beyond the structure's superposition groups (a structure
    // handed over by code, say) is no group: the check is not made, and the
    // rest of the design stands.
    ec3test::SDesignedBeam d;
    ASSERT_TRUE(d.lc->GetEC3MR1(0)->IsSlsChecked());
    d.sys.SetSLSCharacteristicSPG(7);
    d.lc->SetModified();
    const IQEC3MR1* r = nullptr;
    ASSERT_NO_THROW(r = d.lc->GetEC3MR1(0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetStatus(), 0);
    EXPECT_FALSE(r->IsSlsChecked());
}

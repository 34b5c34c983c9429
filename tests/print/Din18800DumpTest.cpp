// The DIN 18800 member-result dump, on the simply supported IPE 240 beam
// whose checks are verified against hand calculations in the design tests.

#include "DinFixture.h"
#include "design/din18800/CalcDin18800.h"
#include "design/din18800/Din18800MR1.h"
#include "print/Din18800Dump.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

using dintest::SMember;
using dintest::SState;

namespace {

class Ipe240Dump : public ::testing::Test
{
protected:
    // With these values the third value of the state peaks at mid-span, 14 × 2.5 × 2.5 / 2 =
    // 43.75.
    static constexpr double L = 5.0, q = 14.0;
    void SetUp() override
    {
        const double EI = SMember::E * m.section->GetIy();
        // At x = 2.5 the second value is 0 and the last reaches 5 × 14 × 5⁴ / (384 EI), the simply
        // supported beam's largest deflection.
        dintest::FillForces(forces, L, 20, [EI](double x) {
            return SState{0.0, q * (L / 2 - x), q * x * (L - x) / 2,
                          q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI)};
        });
        dintest::UniformLoadInput(input, 0.34, 0.49);
        // No further call on `calc` follows. `result` is dumped right after its construction.
        CCalcDin18800 calc(m.member.get(), &forces, &input, &result);
        std::ostringstream os;
        // The result is streamed through its IQDin18800MR1 pointer type.
        os << static_cast<IQDin18800MR1*>(&result);
        text = os.str();
    }
    // A value as the dump writes it on a fresh stream.
    static std::string Fmt(double v, int w, int p)
    {
        std::ostringstream os;
        os << std::setprecision(p) << std::setw(w) << v;
        return os.str();
    }
    // Searches the whole dump, so a match may lie anywhere in it.
    bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }

    SMember m{"IPE", " 240", L};
    CMemberR1 forces;
    CDin18800MProp input;
    CDin18800MR1 result;
    std::string text;
};

} // namespace

TEST_F(Ipe240Dump, ValuesEqualTheResultsGetters)
{
    ASSERT_EQ(result.GetStatus(), 0);
    // Multiplying by 1e-4 turns a value per square metre into one per square centimetre, since 1
    // m² is 10⁴ cm². The failure message shows the first 400 characters.
    EXPECT_TRUE(Has("\tSigmaRd = " + Fmt(result.GetSigmaRd() * 1e-4, 8, 6) + "[kN/cm2]")) << text.substr(0, 400);
    // The normal-stress check governs at sample 10, mid-span.
    EXPECT_TRUE(Has("\tmaxSigmaX         = " + Fmt(result.GetNormalStress() * 1e-4, 13, 3) + "[kN/cm2]" +
                    "\tUF_SigmaX        = " + Fmt(result.GetNormalStressUtil(), 13, 3) +
                    "\tStelle des massg.Nachweises =   10[-]\n"));
    EXPECT_TRUE(Has("\tSlendWeb        = " + Fmt(result.GetWebSlenderness(), 10, 4)));
    EXPECT_TRUE(Has("\tMkiy               = " + Fmt(result.GetMkiY(), 8, 4) + "[kNm]\n"));
    EXPECT_TRUE(Has("\tkappa_My           = " + Fmt(result.GetKappaMY(), 8, 4)));
    EXPECT_TRUE(Has("\tUF_TFB             = " + Fmt(result.GetLtbUtil(), 8, 4) + "\n"));
    EXPECT_TRUE(Has("\tmaxUF  = " + Fmt(result.GetMaxUtilisation(), 8, 4) + "\n\n"
                    "\tBiegedrillknicknachweis ist massgebend \n"));
    // Mz is a moment wherever it is written.
    EXPECT_TRUE(Has("  Mz = " + Fmt(result.GetRecordMz(), 8, 4) + "[kNm]"));
    // The same value written with kN as its unit must not appear.
    EXPECT_FALSE(Has("  Mz = " + Fmt(result.GetRecordMz(), 8, 4) + "[kN]  "));
    EXPECT_TRUE(text.ends_with("\nANMERKUNGEN ZUR BEMESSUNG:\n--------------------------\n"));
    // The dump opens with a newline and a rule of 127 underscores, and ends with the empty notes
    // heading.
    EXPECT_TRUE(text.starts_with("\n" + std::string(127, '_') + "\n\nGRENZSPANNUNGEN:\n"));
}

// An unknown code such as -3 gets the same lines as kDinNotDesigned.
TEST(Din18800Dump, StatusLinesFollowTheDesignsCodes)
{
    const struct
    {
        int status;
        const char* head;
        const char* reason;
    } cases[] = {
        {kDinNotDesigned, "KEINE BEMESSUNGSERGEBNISSE  ", "kein gueltiger Status       "},
        {kDinInactive, "KEINE BEMESSUNGSERGEBNISSE  ", "kein gueltiger Status       "},
        {kDinNoYieldStrength, "KEINE BEMESSUNGSERGEBNISSE  ", "Ungueltiges Material        "},
        {kDinSectionValuesMissing, "QUERSCHNITT NICHT DEFINIERT ", "Ungueltiger Querschnitt     "},
        {kDinUnequalAngle, "L-PROFIL - BIEGEBEMESSUNG   ", "Ungueltiger Querschnitt     "},
        {kDinInputInvalid, "KEINE BEMESSUNGSERGEBNISSE  ", "Grund unbekannt             "},
        {kDinMaterialInvalid, "KEINE BEMESSUNGSERGEBNISSE  ", "Ungueltiges Material        "},
        {kDinForcesInvalid, "KEINE BEMESSUNGSERGEBNISSE  ", "Grund unbekannt             "},
        {kDinValuesOutOfRange, "KEINE BEMESSUNGSERGEBNISSE  ", "Werte ausserhalb Bereich    "},
        {-3, "KEINE BEMESSUNGSERGEBNISSE  ", "kein gueltiger Status       "},
    };
    for (const auto& c : cases)
    {
        // Only the status is set, so the dump writes only the two star-framed lines and no
        // results.
        CDin18800MR1 r;
        r.SetStatus(c.status);
        std::ostringstream os;
        DumpDin18800MemberResult(os, &r);
        // Head and reason are both padded to 28 characters, so the two lines have equal length.
        EXPECT_EQ(os.str(), std::string("******************* ") + c.head + "*************\n" +
                                "******************* " + c.reason + "*************\n")
            << c.status;
    }
}

// The mass model shared by the eigenfrequency and the earthquake analyses:
// a distributed mass acts over its loaded length only, both as consistent
// element mass and when lumped to the division points.

#include "CalcFixture.h"
#include "calc/MassModel.h"

#include <gtest/gtest.h>

namespace
{
class CTestMassML : public IQMassML, public CTestSelectable
{
public:
    CTestMassML(IQMember* member, double start, double length, double mass)
        : m_member(member), m_start(start), m_length(length), m_mass(mass)
    {
    }
    double GetMass() const override { return m_mass; }
    int GetNumber() const override { return 0; }
    const CString* GetName() const override { return &m_name; }
    IQMember* GetMember() const override { return m_member; }
    double GetStart() const override { return m_start; }
    double GetLength() const override { return m_length; }

private:
    IQMember* m_member;
    double m_start, m_length, m_mass;
    CString m_name;
};

// A load case whose only loads are distributed masses.
class CMassCase : public CTestLoadCase
{
public:
    using CTestLoadCase::CTestLoadCase;
    void AddMass(IQMember* member, double start, double length, double mass)
    {
        m_masses.push_back(std::make_unique<CTestMassML>(member, start, length, mass));
    }
    int GetMassMLCount() const override { return static_cast<int>(m_masses.size()); }
    IQMassML* GetMassML(int i) const override { return m_masses.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<CTestMassML>> m_masses;
};

double Quadratic(const CMatrix<double>& m, const double (&x)[6], const double (&y)[6])
{
    double s = 0.0;
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            s += x[i] * m(i, j) * y[j];
    return s;
}
}  // namespace

TEST(DynamicsMassModel, PartialMassActsOverItsLoadedLengthOnly)
{
    const double L = 4.0, mu = 1.5;
    CTestFrame frame;
    frame.AddNode(0, 0);
    frame.AddNode(L, 0);
    const int m = frame.AddMember(0, 1, 4);
    CMassCase lc(&frame);
    lc.AddMass(frame.Member(m), 1.0, 2.0, mu);

    const CMassModel model(frame, lc, false);
    EXPECT_TRUE(model.HasMass());
    EXPECT_TRUE(model.HasDistributedMass(m));
    EXPECT_EQ(model.GetMemberMass(m), 0.0);
    EXPECT_NEAR(model.GetTotalMass(), 2.0 * mu, 1e-12);

    // Rigid translations see the loaded part's mass; the middle segment
    // shares its inertia equally between the two ends.
    CMatrix<double> mass;
    model.GetMemberMassMatrix(m, 0.0, 0.0, mass);
    const double tx[6] = {1, 0, 0, 1, 0, 0}, tz[6] = {0, 1, 0, 0, 1, 0};
    const double startZ[6] = {0, 1, 0, 0, 0, 0}, endZ[6] = {0, 0, 0, 0, 1, 0};
    EXPECT_NEAR(Quadratic(mass, tx, tx), 2.0 * mu, 1e-12);
    EXPECT_NEAR(Quadratic(mass, tz, tz), 2.0 * mu, 1e-12);
    EXPECT_NEAR(Quadratic(mass, startZ, tz), mu, 1e-12);
    EXPECT_NEAR(Quadratic(mass, endZ, tz), mu, 1e-12);

    // Lumped to the quarter points by tributary length.
    const double expected[5] = {0.0, 0.5 * mu, mu, 0.5 * mu, 0.0};
    for (int j = 0; j <= 4; ++j)
        EXPECT_NEAR(model.GetLumpedMass(m, j, 4), expected[j], 1e-12) << j;
}

TEST(DynamicsMassModel, WholeLengthMassAndSelfWeightAddPerMetre)
{
    const double L = 3.0;
    CTestFrame frame;
    frame.AddNode(0, 0);
    frame.AddNode(0, -L);
    const int m = frame.AddMember(0, 1, 2);
    CMassCase lc(&frame);
    lc.AddMass(frame.Member(m), 0.0, L, 0.25);

    const double selfWeight = 78.5 * CTestFrame::A / 9.81;
    const CMassModel model(frame, lc, true);
    EXPECT_NEAR(model.GetMemberMass(m), selfWeight + 0.25, 1e-15);
    EXPECT_TRUE(model.GetPartialSegments().empty());
    EXPECT_NEAR(model.GetTotalMass(), (selfWeight + 0.25) * L, 1e-12);
    EXPECT_NEAR(model.GetLumpedMass(m, 0, 2) + model.GetLumpedMass(m, 1, 2) + model.GetLumpedMass(m, 2, 2),
                (selfWeight + 0.25) * L, 1e-12);

    // An inactive member carries nothing.
    frame.Member(m)->GetActive() = false;
    const CMassModel inactive(frame, lc, true);
    EXPECT_FALSE(inactive.HasMass());
}

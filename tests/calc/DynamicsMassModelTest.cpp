// The mass model shared by the eigenfrequency and the earthquake analyses:
// self weight and distributed masses per metre of the whole member, lumped
// to the division points by their tributary lengths.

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
}  // namespace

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
    EXPECT_NEAR(model.GetTotalMass(), (selfWeight + 0.25) * L, 1e-12);
    EXPECT_NEAR(model.GetLumpedMass(m, 0, 2) + model.GetLumpedMass(m, 1, 2) + model.GetLumpedMass(m, 2, 2),
                (selfWeight + 0.25) * L, 1e-12);

    // An inactive member carries nothing.
    frame.Member(m)->GetActive() = false;
    const CMassModel inactive(frame, lc, true);
    EXPECT_FALSE(inactive.HasMass());
}

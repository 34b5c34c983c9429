/*
 * Runs the axial-force joint. Prepare sets the rectangle maxima and checks the entered layout. On
 * no error, Calculate derives the thicknesses, factors and permissible load of one dowel, then the
 * required count, provided count, dowel load and stiffness, each reading what the step before
 * stored in the results. The last two checks run after every value is written, so the results
 * carry numbers even when they report too few dowels or no room.
 */
#include "design/oenb4100/TimberJointNCalc.h"
#include "model/TimberJointData.h"

#include <algorithm>
#include <climits>
#include <cmath>

CTimberJointNCalc::CTimberJointNCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue)
    : CTimberJointCalc(data, results, fullValue)
{
    m_results->SetErrorCode(CTimberJointR1::kNoError);
}

void CTimberJointNCalc::Calculate()
{
    Prepare();
    if (m_results->GetErrorCode() != CTimberJointR1::kNoError)
        return;
    ComputePieceThickness();
    ComputeWoodFactors();
    ComputeCapacity();
    ComputeRequiredCount();
    ComputeDowelCount();
    ComputeDowelStiffness();
    ComputeDowelForces();
    ComputeStiffness();
    CheckProvidedCount();
    CheckLayoutRoom();
    m_results->SetStamp(*m_data->GetStamp());
}

void CTimberJointNCalc::Prepare()
{
    m_results->SetErrorCode(CTimberJointR1::kNoError);
    ComputeSpacings();
    ComputeMaxLayout();
    CheckLayout();
    CheckDiameter();
}

int CTimberJointNCalc::ComputeMaxLayout()
{
    const double h1 = m_data->GetHeight1();
    // Rows have no upper limit here. Example: h1 = 20 and s3 = s5 = 4.8 give 3 rows, while h1
    // below 2 * s3 gives 0.
    m_maxRows = FloorCount((h1 - 2.0 * m_s3) / m_s5) + 1;
    // Member 2 limits the columns only when either angle is off zero: s6 = 8, h2 = 30 and s2 = 4.8
    // give 3. The count is never more than 12.
    if (std::fabs(m_data->GetAngle1()) < kEps && std::fabs(m_data->GetAngle()) < kEps)
        m_maxColumns = 12;
    else
        m_maxColumns = FloorCount((m_data->GetHeight2() - 2.0 * m_s2) / m_s6) + 1;
    m_maxColumns = std::min(m_maxColumns, 12);
    m_results->SetMaxCount1(m_maxRows);
    m_results->SetMaxCount2(m_maxColumns);
    return CountOrNone(m_maxRows, m_maxColumns);
}

void CTimberJointNCalc::CheckLayout()
{
    const int rows = m_data->GetRows();
    const int columns = m_data->GetColumns();
    if (rows > m_maxRows || columns > m_maxColumns)
        m_results->SetErrorCode(CTimberJointR1::kLayoutFaulty);
    // A negative count cannot be laid out either.
    if (rows <= 0 || columns <= 0)
        m_results->SetErrorCode(CTimberJointR1::kRectangleIncomplete);
    if (m_maxRows == 0 || m_maxColumns == 0)
        m_results->SetErrorCode(CTimberJointR1::kNoRoom);
}

int CTimberJointNCalc::ComputeRequiredCount()
{
    const double load = std::fabs(m_data->GetN()) * 1000.0;
    const double permissible = m_results->GetPermissibleLoad();
    int required = 2;
    if (load > 0.0)
    {
        // A dowel that carries nothing cannot be made up by more dowels: the
        // required count is then beyond every layout, which reports that the
        // dowels do not fit.
        const double n = permissible > 0.0 ? std::ceil(load / permissible) : INFINITY;
        // Example: 10 000 N over 3840 N gives ceil(2.6) = 3. The result is at least 2 in every
        // case, no load included.
        required = n < static_cast<double>(INT_MAX) ? std::max(2, static_cast<int>(n)) : INT_MAX;
    }
    return m_results->SetRequiredCount(required);
}

double CTimberJointNCalc::GetEffectiveCount() const
{
    const int columns = m_data->GetColumns();
    if (columns <= 6)
        return m_results->GetDowelCount();
    // Columns beyond the sixth count two thirds: 9 columns in 2 rows count (6 + 2) * 2 = 16
    // instead of 18.
    return (6.0 + 2.0 * (columns - 6) / 3.0) * m_data->GetRows();
}

void CTimberJointNCalc::ComputeDowelForces()
{
    const double load =
        m_results->GetDowelCount() == 0 ? 0.0 : std::fabs(m_data->GetN()) * 1000.0 / GetEffectiveCount();
    m_results->SetDowelLoad(load);
    m_results->SetUtilisation(Ratio(load, m_results->GetPermissibleLoad()));
}

void CTimberJointNCalc::ComputeStiffness()
{
    m_results->SetStiffnessN(m_results->GetDowelStiffness() * GetEffectiveCount());
}

void CTimberJointNCalc::CheckProvidedCount()
{
    if (m_results->GetDowelCount() < m_results->GetRequiredCount())
        m_results->SetErrorCode(CTimberJointR1::kTooFewDowels);
}

void CTimberJointNCalc::CheckLayoutRoom()
{
    // ComputeMaxLayout returns -1 when fewer than two dowels fit, so every required count, being
    // at least 2, then exceeds it.
    if (m_results->GetRequiredCount() > ComputeMaxLayout())
        m_results->SetErrorCode(CTimberJointR1::kNoRoom);
}

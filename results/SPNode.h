#pragma once
// Envelope values of one node (displacements u, w, phi) or one support
// (reactions N, Q, M): six groups of three values, no history. Unlike a
// member sample, a combination that only ties an extreme (relative 1e-10)
// does not take it over.

#include "numerics/Compare.h"
#include "results/IQSPResults.h"

#include <cmath>

template <class Interface>
class CSPValuesT : public virtual Interface
{
public:
    CSPValuesT() : m_values(18, 1) { m_values.Fill(0.0); }
    virtual ~CSPValuesT() = default;

    const CMatrix<double>* GetValueVector() const override { return &m_values; }

    void AddValues(const CMatrix<double>& v)
    {
        if (v.GetRows() != 18 || v.GetCols() != 1)
            throw CMatExc(CMatExc::INVALID_SIZE);
        for (UINT i = 0; i < 18; ++i)
            m_values(i, 0) += v(i, 0);
    }
    void UpdateExtremes(const CMatrix<double>& v)
    {
        if (v.GetRows() != 18 || v.GetCols() != 1)
            throw CMatExc(CMatExc::INVALID_SIZE);
        for (UINT i = 0; i < 3; ++i)
        {
            if (DblGreater(v(4 * i, 0), m_values(4 * i, 0)))
                CopyGroup(v, i);
            if (DblLess(v(4 * i + 9, 0), m_values(4 * i + 9, 0)))
                CopyGroup(v, i + 3);
        }
    }

protected:
    double Value(UINT i) const { return m_values(i, 0); }
    void CombineSRSSValues(const CMatrix<double>& v)
    {
        if (v.GetRows() != 18 || v.GetCols() != 1)
            throw CMatExc(CMatExc::INVALID_SIZE);
        // Magnitudes, except the governing value of a minimum group, which
        // takes the negative root: the envelope spans -r … +r.
        for (UINT i = 0; i < 18; ++i)
        {
            const double r = std::sqrt(m_values(i, 0) * m_values(i, 0) + v(i, 0) * v(i, 0));
            const UINT g = i / 3;
            m_values(i, 0) = g >= 3 && i == 3 * g + g % 3 ? -r : r;
        }
    }

private:
    void CopyGroup(const CMatrix<double>& v, UINT g)
    {
        for (UINT c = 0; c < 3; ++c)
            m_values(3 * g + c, 0) = v(3 * g + c, 0);
    }

    CMatrix<double> m_values;
};

#define TK_SP_IMPLEMENT(name, index) \
    double name() const override { return Value(index); }

class CSPNodeR1 : public CSPValuesT<IQSPNodeR1>
{
public:
    TK_SP_DISPLACEMENT_GETTERS(TK_SP_IMPLEMENT, 0)
    void CombineSRSS(const CMatrix<double>& v) { CombineSRSSValues(v); }
};

class CSPNodeR2 : public CSPValuesT<IQSPNodeR2>
{
public:
    TK_SP_DISPLACEMENT_GETTERS(TK_SP_IMPLEMENT, 0)
    void CombineSRSS(const CMatrix<double>& v) { CombineSRSSValues(v); }
};

class CSPSupportR1 : public CSPValuesT<IQSPSupportR1>
{
public:
    TK_SP_FORCE_GETTERS(TK_SP_IMPLEMENT, 0)
    void CombineSRSS(const CMatrix<double>& v) { CombineSRSSValues(v); }
};

class CSPSupportR2 : public CSPValuesT<IQSPSupportR2>
{
public:
    TK_SP_FORCE_GETTERS(TK_SP_IMPLEMENT, 0)
    void CombineSRSS(const CMatrix<double>& v) { CombineSRSSValues(v); }
};

#undef TK_SP_IMPLEMENT

#pragma once
// A dense matrix of fixed shape held in place: the small relations a
// calculation evaluates per member and per segment (6 x 6 transformations,
// stiffnesses and transfer matrices) without a heap array each. Row-major
// like CMatrix; every element access is checked as there (with the loops
// over the fixed shape the compiler drops the checks).
//
// The products sum each element from 0 in the order of the column index, as
// the loops over a CMatrix in the calculations do, so a calculation that
// moves from one to the other keeps its results bit for bit.

#include "numerics/Matrix.h"
#include "platform/core/Types.h"

#include <algorithm>
#include <array>
#include <cmath>

template <UINT Rows, UINT Cols>
class CSmallMatrix
{
public:
    static constexpr UINT kRows = Rows;
    static constexpr UINT kCols = Cols;

    // All elements 0.
    CSmallMatrix() { m_a.fill(0.0); }

    double& operator()(UINT row, UINT col)
    {
        if (row >= Rows || col >= Cols)
            throw CMatExc(CMatExc::INVALID_INDEX);
        return m_a[static_cast<std::size_t>(row) * Cols + col];
    }
    const double& operator()(UINT row, UINT col) const
    {
        if (row >= Rows || col >= Cols)
            throw CMatExc(CMatExc::INVALID_INDEX);
        return m_a[static_cast<std::size_t>(row) * Cols + col];
    }

    void Fill(double value) { m_a.fill(value); }

    // Whether no element is infinite or NaN.
    bool IsFinite() const
    {
        return std::all_of(m_a.begin(), m_a.end(), [](double v) { return std::isfinite(v); });
    }

    // y = A · x.
    void Multiply(const double (&x)[Cols], double (&y)[Rows]) const
    {
        for (UINT i = 0; i < Rows; ++i)
        {
            double sum = 0.0;
            for (UINT k = 0; k < Cols; ++k)
                sum += (*this)(i, k) * x[k];
            y[i] = sum;
        }
    }
    // y = Aᵀ · x.
    void MultiplyTransposed(const double (&x)[Rows], double (&y)[Cols]) const
    {
        for (UINT i = 0; i < Cols; ++i)
        {
            double sum = 0.0;
            for (UINT k = 0; k < Rows; ++k)
                sum += (*this)(k, i) * x[k];
            y[i] = sum;
        }
    }

    // The heap matrix of this shape and these values.
    void CopyTo(CMatrix<double>& m) const
    {
        m.Resize(Rows, Cols);
        for (UINT i = 0; i < Rows; ++i)
            for (UINT j = 0; j < Cols; ++j)
                m(i, j) = (*this)(i, j);
    }
    // Takes the values of a heap matrix of this shape; INVALID_SIZE (and
    // nothing changed) for any other shape.
    void CopyFrom(const CMatrix<double>& m)
    {
        if (m.GetRows() != Rows || m.GetCols() != Cols)
            throw CMatExc(CMatExc::INVALID_SIZE);
        for (UINT i = 0; i < Rows; ++i)
            for (UINT j = 0; j < Cols; ++j)
                (*this)(i, j) = m(i, j);
    }

private:
    std::array<double, static_cast<std::size_t>(Rows) * Cols> m_a;
};

// The 6 x 6 relations of a member's end degrees of freedom.
using CMatrix6 = CSmallMatrix<6, 6>;

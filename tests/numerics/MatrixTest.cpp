#include "numerics/Matrix.h"

#include <gtest/gtest.h>

namespace {

TEST(Matrix, Compiles)
{
    CMatrix<double> a(2, 2);
    a.Fill(1.0);
    CMatrix<int> i(1, 1);
    i.Fill(3);
    EXPECT_EQ(i.GetMax(), 3);
    EXPECT_EQ((a * a)(0, 0), 2.0);
}

}  // namespace

// Every element type the program uses must instantiate completely.
template class CMatrix<double>;
template class CMatrix<unsigned int>;
template class CMatrix<bool>;
template class CMatrix<int>;
template class CMatrix<long>;

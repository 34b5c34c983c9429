#include "loads/ConMassML.h"

CMatrix<double> CConMassML::GetMassMatrix() const
{
    const double L = m_object->GetLength();
    const double xi = m_dist / L;
    const double xi2 = xi * xi;
    const double xi3 = xi2 * xi;
    // Axial (linear) and bending (cubic) shape values at the load point;
    // the rotations carry the minus sign of phi = -dw/dx.
    const double a[6] = {1.0 - xi, 0.0, 0.0, xi, 0.0, 0.0};
    const double b[6] = {0.0,
                         1.0 - 3.0 * xi2 + 2.0 * xi3,
                         -(xi - 2.0 * xi2 + xi3) * L,
                         0.0,
                         3.0 * xi2 - 2.0 * xi3,
                         -(xi3 - xi2) * L};
    CMatrix<double> m(6, 6);
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            m(i, j) = m_mass * (a[i] * a[j] + b[i] * b[j]);
    return m;
}

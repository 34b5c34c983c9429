#pragma once
// A distributed force F and a distributed moment My along part of a member,
// each piecewise linear: a rise over L0 from 0 to F1, a middle piece over L1
// from F1 to F2 and a fall over L2 back to 0, starting at Dist. The force
// acts in the direction AlphaY: measured in the global axes (CGTrapezML),
// from the member axis (CLTrapezML), or global with intensities per
// projected length (CPTrapezML). With the whole-member flag the load covers
// the member whatever its current length.

#include "loads/LoadBase.h"

class CTrapezML : public CMemberLoadT<IQTrapezML>
{
public:
    double GetDist() const override { return m_wholeMember ? 0.0 : m_dist; }
    double GetLength() const override;
    CMatrix<double> GetLocalFixedEndForces(double n, double eps, double f4, double f2) const override;
    CMatrix<double> GetCantileverForces(double x1, double x2, double eps, double n) const override;
    bool MakesJump() const override { return false; }
    CMatrix<double> GetJumpValues(double n) const override;
    // (p0, p1, p2, p3): the start, the ends of the rise and of the middle
    // piece, the end.
    CMatrix<double> GetSamplePositions() const override;

    double GetL0() const override { return m_wholeMember ? 0.0 : m_l0; }
    double GetL1() const override;
    double GetL2() const override { return m_wholeMember ? 0.0 : m_l2; }
    double GetF1() const override { return m_f1; }
    double GetF2() const override { return m_f2; }
    double GetMy1() const override { return m_my1; }
    double GetMy2() const override { return m_my2; }
    double GetAlphaY() const override { return m_alphaY; }
    bool IsWholeMember() const override { return m_wholeMember; }

    void SetDist(double v) { SetValue(m_dist, v); }
    void SetL0(double v) { SetValue(m_l0, v); }
    void SetL1(double v) { SetValue(m_l1, v); }
    void SetL2(double v) { SetValue(m_l2, v); }
    void SetF1(double v) { SetValue(m_f1, v); }
    void SetF2(double v) { SetValue(m_f2, v); }
    void SetMy1(double v) { SetValue(m_my1, v); }
    void SetMy2(double v) { SetValue(m_my2, v); }
    void SetAlphaY(double v) { SetValue(m_alphaY, v); }
    // Switching the flag on or off resets the stored lengths to the whole
    // member (Dist 0, L0 0, L1 the member length, L2 0).
    void SetWholeMember(const bool& wholeMember);

    // Intensity of the force (of the moment) at x, seen from an interval
    // whose other end is y: at a break point the value on the interval's side.
    double GetForceIntensity(double x, double y) const;
    double GetMomentIntensity(double x, double y) const;

    // Angle of the load against the member axis.
    virtual double GetLocalAngle() const = 0;
    // Factors turning stored force and moment intensities into intensities
    // per member length (1 unless given per projected length).
    virtual double GetForceProjection() const { return 1.0; }
    virtual double GetMomentProjection() const { return 1.0; }

protected:
    CTrapezML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double l0,
              double l1, double l2, double f1, double f2, double my1, double my2, double alphaY,
              bool wholeMember)
        : CMemberLoadT(loadCase, number, name, member), m_dist(dist), m_l0(l0), m_l1(l1), m_l2(l2), m_f1(f1),
          m_f2(f2), m_my1(my1), m_my2(my2), m_alphaY(alphaY), m_wholeMember(wholeMember)
    {
    }

private:
    double Intensity(double x, double y, double v1, double v2) const;

    double m_dist;
    double m_l0;
    double m_l1;
    double m_l2;
    double m_f1;
    double m_f2;
    double m_my1;
    double m_my2;
    double m_alphaY;
    bool m_wholeMember;
};

#define TK_TRAPEZ_CONSTRUCTOR(Class)                                                                        \
    Class(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double l0, \
          double l1, double l2, double f1, double f2, double my1, double my2, double alphaY,               \
          bool wholeMember)                                                                                 \
        : CTrapezML(loadCase, number, name, member, dist, l0, l1, l2, f1, f2, my1, my2, alphaY, wholeMember) \
    {                                                                                                       \
    }

class CGTrapezML : public CTrapezML
{
public:
    TK_TRAPEZ_CONSTRUCTOR(CGTrapezML)
    double GetLocalAngle() const override;
};

class CLTrapezML : public CTrapezML
{
public:
    TK_TRAPEZ_CONSTRUCTOR(CLTrapezML)
    double GetLocalAngle() const override { return GetAlphaY(); }
};

class CPTrapezML : public CTrapezML
{
public:
    TK_TRAPEZ_CONSTRUCTOR(CPTrapezML)
    double GetLocalAngle() const override;
    double GetForceProjection() const override;
    double GetMomentProjection() const override;
};

#undef TK_TRAPEZ_CONSTRUCTOR

#pragma once
// Free functions of plane geometry: rounding, angles, distances, rotation,
// orientation and intersection tests, and the rounding of drawing scales.
// Angles are in radians. The line functions divide by the length of A-B; the
// callers keep the two points apart.

#include "model/dRect.h"

// floor(v + 0.5) as int.
int RoundToInt(double v);

// atan2(v.y, v.x).
double PointAngle(const CdPoint& v);
double PointDistance(const CdPoint& p, const CdPoint& q);
double VectorLength(const CdPoint& v);

// Signed distance of P from the line A-B: positive when P lies to the left
// of A to B in a y-up frame.
double PointLineDistance(const CdPoint& p, const CdPoint& a, const CdPoint& b);

// Foot of the perpendicular from P on the line A-B (not clamped to the
// segment); A when A and B coincide.
CdPoint ProjectPointOnLine(const CdPoint& p, const CdPoint& a, const CdPoint& b);

// The angle brought into [0, 2 pi).
double AngleModTwoPi(double a);

CdPoint RotateVector(const CdPoint& v, double a);
CdPoint RotatePoint(const CdPoint& p, double a, const CdPoint& centre);

// The same on integer (device) points; distances and angles come back as
// doubles, rotated and scaled points are rounded with RoundToInt.
double PointAngleInt(const CPoint& v);
double PointDistanceInt(const CPoint& p, const CPoint& q);
double VectorLengthInt(const CPoint& v);
double PointLineDistanceInt(const CPoint& p, const CPoint& a, const CPoint& b);
CPoint RotateVectorInt(const CPoint& v, double a);
CPoint RotatePointInt(const CPoint& p, double a, const CPoint& centre);
CPoint ScaleVectorInt(const CPoint& v, double f);

// 1 for a left turn p0-p1-p2, -1 for a right turn; for collinear points -1
// when p2 turns back along the line, else 1 when p1-p2 is longer than p0-p1,
// else 0.
int Orientation(const CdPoint& p0, const CdPoint& p1, const CdPoint& p2);

// True when the segments p1-p2 and p3-p4 meet (a shared end point counts).
bool SegmentsIntersect(const CdPoint& p1, const CdPoint& p2, const CdPoint& p3, const CdPoint& p4);

// Bounds inclusive; the rectangle must be normalised.
bool IsPointInRect(const CdPoint& p, const CdRect& r);

// True when the segment p-q crosses an edge of the rectangle; a segment
// lying wholly inside gives false.
bool SegmentIntersectsRect(const CdPoint& p, const CdPoint& q, const CdRect& r);

// Rounds a drawing scale s = 1/n up to the next nice scale 1/m with m > n
// from the steps 1.5, 2, 2.5, 3, 10/3, 5, 7.5, 10 of each decade.
double NiceScale(double s);

// pi, computed once from acos(-1).
double Pi();

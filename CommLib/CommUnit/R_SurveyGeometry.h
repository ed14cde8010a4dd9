// Distances and angles between survey points of the national grid (Y west,
// X south, H up). A distance below 0.0001 m counts as exactly 0. Angles are
// radians; the functions that return float carry single precision on purpose.
#pragma once

#include "T_Coord3d.h"

inline constexpr double TwoPi = 6.283185307179586;

// Approximate meridian convergence of the national grid at P; 0 when P.X = 0.
float MeridianConvergence(const TMapCoordF& p);
// Brings an angle into [0, 2π); values within 1e-8 of either end become 0.
double NormalizeAngle(double a);
double Distance2D(const TMapCoordF& a, const TMapCoordF& b);
double Distance3D(const TMapCoordF3d& a, const TMapCoordF3d& b);
// Signed distance of P from the line through A and B (distance to A when A = B).
double SignedDistance(const TMapCoordF& p, const TMapCoordF& a, const TMapCoordF& b);
// Angle at B from the ray B→A to the ray B→C, turning clockwise or not.
float VertexAngle(const TMapCoordF& a, const TMapCoordF& b, const TMapCoordF& c, bool clockwise);
// Angle at From between the direction of growing X (south) and the direction to To.
float DirectionAngle(const TMapCoordF& from, const TMapCoordF& to, bool clockwise);
// Slope of the direction from A to B in [−π/2, π/2]; +π/2 for coincident points.
double Inclination(const TMapCoordF3d& a, const TMapCoordF3d& b);
TMapCoordF3d Lerp3D(const TMapCoordF3d& a, const TMapCoordF3d& b, double t);

// The camera and display switches of the 3-D view.
#pragma once

#include <cstdint>
#include <vector>

#include "T_Coord.h"
#include "T_Coord3d.h"

struct TTuvaProjection {
  TMapCoordF3d Center;  // model point drawn at the canvas centre
  double Zoom = 10;     // canvas pixels per metre
  double Hor = 0;       // degrees, turns the plan clockwise as it grows
  double Vert = 0;      // degrees, 90 plan view, 0 horizontal, -90 from below
};

struct TTuvaPaintSettings {
  bool Kvadr = true;        // bounding box
  bool SourSystem = true;   // coordinate axes
  bool Sit = true;          // floor grid
  bool Prumet = true;       // floor projection of shots and polylines
  bool Body = true;         // station crosses
  bool Oblasti = true;      // section labels
  bool JmenaBodu = true;    // station names
  bool PopiskyBodu = true;  // station captions
  bool Povrch = true;       // polylines
  bool Meritko = true;      // scale bar
  bool Ruzice = true;       // map rose
  // Opt-in aids, off unless chosen.
  bool BezPrekryvu = false;  // labels only where they overlap no other label
  bool Vyskove = false;      // shots and walls coloured by height, with a legend
  bool AutoSit = false;      // grid spacing follows the zoom, written beside the grid
  uint32_t Background = 0xFFF0F0F0;
  int SelSection = -1;  // highlighted section, -1 for none
};

// Centre (0, 0, 0), Zoom 10, both angles 0.
inline constexpr TTuvaProjection DefaultProjection{TMapCoordF3d(), 10, 0, 0};
inline constexpr TTuvaPaintSettings DefaultPaintSettings{};

// An affine map of model space: P (Y, X, H) maps to K·P + B. Row r of K gives
// output component r (0 = Y, 1 = X, 2 = H). Every operation composes after
// what the record already holds.
struct TTransformation3d {
  double K[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double B[3] = {0, 0, 0};

  void Null();
  bool IsNull() const;
  // Exact equality of all twelve values; a NaN never equals anything.
  bool Same(const TTransformation3d& Tran) const;
  // Afterwards the record maps P to Tran(old(P)).
  void Product(const TTransformation3d& Tran);
  void Zoom(const TMapCoordF3d& Origin, double ZoomY, double ZoomX, double ZoomH);
  void RotationHor(const TMapCoordF3d& Origin, double Angle);   // radians
  void RotationVert(const TMapCoordF3d& Origin, double Angle);  // radians
  void Move(double MoveY, double MoveX, double MoveH);
  void Move(const TMapCoordF3d& aMove) { Move(aMove.Y, aMove.X, aMove.H); }

  TMapCoordF3d T(double Y, double X, double H) const {
    return {TY(Y, X, H), TX(Y, X, H), TH(Y, X, H)};
  }
  TMapCoordF3d T(const TMapCoordF3d& P) const { return T(P.Y, P.X, P.H); }
  double TY(double Y, double X, double H) const {
    return K[0][0] * Y + K[0][1] * X + K[0][2] * H + B[0];
  }
  double TX(double Y, double X, double H) const {
    return K[1][0] * Y + K[1][1] * X + K[1][2] * H + B[1];
  }
  double TH(double Y, double X, double H) const {
    return K[2][0] * Y + K[2][1] * X + K[2][2] * H + B[2];
  }
  double TY(const TMapCoordF3d& P) const { return TY(P.Y, P.X, P.H); }
  double TX(const TMapCoordF3d& P) const { return TX(P.Y, P.X, P.H); }
  double TH(const TMapCoordF3d& P) const { return TH(P.Y, P.X, P.H); }
};

inline constexpr TTransformation3d IdentityTransformation3d{};

// The view map of a camera: zoom, horizontal turn and tilt about the centre,
// then the centre moved to the origin.
TTransformation3d ViewTransformation(const TTuvaProjection& Projection);

// The canvas point of a model point for a canvas of width × height pixels.
inline TPointF ToScreen(const TTransformation3d& T, const TMapCoordF3d& P, int Width, int Height) {
  return {static_cast<float>(Width / 2.0 - T.TY(P)), static_cast<float>(Height / 2.0 + T.TX(P))};
}

// Pixels per metre at 96 pixels per inch.
inline constexpr double PixelsPerMetre96Dpi = 3779.527559055118;
// The map scale denominator of a zoom (pixels per metre), rounded half to even.
double MapScaleDenominator(double Zoom);

class TCanvas;
struct TTuvaFile;
// The index of the main point whose canvas image lies nearest to Position and
// less than 10 pixels from it, the lowest index on ties; -1 when none does.
int TuvaPickPoint(const TCanvas& Canvas, TPointF Position, const TTuvaFile& File,
                  const TTuvaProjection& Projection);
// The same for a canvas size given directly.
int TuvaPickPoint(int Width, int Height, TPointF Position, const TTuvaFile& File,
                  const TTuvaProjection& Projection);
// The same over the main points' coordinates alone, by index: for a caller
// asking on every tick of a turn, which keeps them apart from the station
// records, four times their size.
int TuvaPickPoint(int Width, int Height, TPointF Position, const std::vector<TMapCoordF3d>& Coords,
                  const TTuvaProjection& Projection);

/*
 * Builds and applies the 3-D view map. A TTransformation3d holds the affine map K·P + B. Zoom and
 * both rotations each build an elementary map about an origin point and compose it after the
 * current map through Product, while Move adds straight to B. ViewTransformation chains these
 * steps for a camera. PickNearest sends each point through that map and ToScreen to find the one
 * under the pointer for the TuvaPickPoint overloads.
 */
#include "T_Transformation3d.h"

#include <cmath>

#include "I_Canvas.h"
#include "Tuvalind_File.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
}

void TTransformation3d::Null() { *this = IdentityTransformation3d; }

bool TTransformation3d::IsNull() const { return Same(IdentityTransformation3d); }

bool TTransformation3d::Same(const TTransformation3d& Tran) const {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      if (!(K[r][c] == Tran.K[r][c])) return false;
    if (!(B[r] == Tran.B[r])) return false;
  }
  return true;
}

void TTransformation3d::Product(const TTransformation3d& Tran) {
  // The result goes to a separate record because every new entry still reads the old K and B.
  TTransformation3d out;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      out.K[r][c] = Tran.K[r][0] * K[0][c] + Tran.K[r][1] * K[1][c] + Tran.K[r][2] * K[2][c];
    // The new map is Tran after the old one: K becomes Tran.K·K and B becomes Tran.K·B + Tran.B.
    out.B[r] = Tran.K[r][0] * B[0] + Tran.K[r][1] * B[1] + Tran.K[r][2] * B[2] + Tran.B[r];
  }
  *this = out;
}

void TTransformation3d::Zoom(const TMapCoordF3d& Origin, double ZoomY, double ZoomX, double ZoomH) {
  TTransformation3d t;
  t.K[0][0] = ZoomY;
  t.K[1][1] = ZoomX;
  t.K[2][2] = ZoomH;
  // The offsets keep Origin in place: with Origin.Y 5 and ZoomY 10, Y = 5 maps to 50 + 5 × (1 −
  // 10) = 5.
  t.B[0] = Origin.Y * (1 - ZoomY);
  t.B[1] = Origin.X * (1 - ZoomX);
  t.B[2] = Origin.H * (1 - ZoomH);
  Product(t);
}

void TTransformation3d::RotationHor(const TMapCoordF3d& Origin, double Angle) {
  const double c = std::cos(Angle);
  const double s = std::sin(Angle);
  TTransformation3d t;
  t.K[0][0] = c;
  t.K[0][1] = s;
  t.K[1][0] = -s;
  t.K[1][1] = c;
  // A turn in the Y–X plane whose offsets fix Origin: at P = Origin, c·Y + s·X + B[0] gives back
  // Origin.Y.
  t.B[0] = Origin.Y - Origin.Y * c - Origin.X * s;
  t.B[1] = Origin.X + Origin.Y * s - Origin.X * c;
  Product(t);
}

void TTransformation3d::RotationVert(const TMapCoordF3d& Origin, double Angle) {
  const double c = std::cos(Angle);
  const double s = std::sin(Angle);
  TTransformation3d t;
  // A turn in the X–H plane, which tilts the view; as with the horizontal turn, the offsets leave
  // Origin where it is.
  t.K[1][1] = c;
  t.K[1][2] = -s;
  t.K[2][1] = s;
  t.K[2][2] = c;
  t.B[1] = Origin.X - Origin.X * c + Origin.H * s;
  t.B[2] = Origin.H - Origin.X * s - Origin.H * c;
  Product(t);
}

void TTransformation3d::Move(double MoveY, double MoveX, double MoveH) {
  B[0] += MoveY;
  B[1] += MoveX;
  B[2] += MoveH;
}

TTransformation3d ViewTransformation(const TTuvaProjection& Projection) {
  TTransformation3d t = IdentityTransformation3d;
  const TMapCoordF3d& c = Projection.Center;
  // Zoom and both turns leave the centre fixed, so after them the centre is still at c, and the
  // Move by −c brings it to the origin, which ToScreen draws at the canvas middle.
  t.Zoom(c, Projection.Zoom, Projection.Zoom, Projection.Zoom);
  t.RotationHor(c, Projection.Hor * kDegToRad);
  // The tilt is 90 − Vert, so plan view (Vert 90) tilts by 0, and a horizontal view (Vert 0) tilts
  // by 90°.
  t.RotationVert(c, (90 - Projection.Vert) * kDegToRad);
  t.Move(-c);
  return t;
}

// For example, a zoom of 3.7795… pixels per metre gives a denominator of 1000.
double MapScaleDenominator(double Zoom) { return std::nearbyint(PixelsPerMetre96Dpi / Zoom); }

namespace {

// The nearest of count points (coordAt(i) the i-th) as TuvaPickPoint finds it.
template <typename TCoordAt>
int PickNearest(int Width, int Height, TPointF Position, size_t count, TCoordAt coordAt,
                const TTuvaProjection& Projection) {
  const TTransformation3d t = ViewTransformation(Projection);
  // Starting at 10 admits only points closer than 10 pixels; result stays −1 when no point is.
  double best = 10.0;
  int result = -1;
  for (size_t i = 0; i < count; ++i) {
    const TPointF s = ToScreen(t, coordAt(i), Width, Height);
    const double dx = static_cast<double>(s.X) - static_cast<double>(Position.X);
    const double dy = static_cast<double>(s.Y) - static_cast<double>(Position.Y);
    // Nearly every point lies far from the pointer: the square, well beyond
    // rounding, rules those out before the exact distance is taken.
    if (dx * dx + dy * dy > best * best * (1 + 1e-9)) continue;
    const double dist = std::hypot(dx, dy);
    // A strict comparison keeps the earlier index when two points lie at the same distance.
    if (dist < best) {
      best = dist;
      result = static_cast<int>(i);
    }
  }
  return result;
}

}  // namespace

int TuvaPickPoint(int Width, int Height, TPointF Position, const TTuvaFile& File,
                  const TTuvaProjection& Projection) {
  return PickNearest(
      Width, Height, Position, File.MainPoints.size(),
      [&](size_t i) -> const TMapCoordF3d& { return File.MainPoints[i].Coord; }, Projection);
}

int TuvaPickPoint(int Width, int Height, TPointF Position, const std::vector<TMapCoordF3d>& Coords,
                  const TTuvaProjection& Projection) {
  return PickNearest(
      Width, Height, Position, Coords.size(),
      [&](size_t i) -> const TMapCoordF3d& { return Coords[i]; }, Projection);
}

int TuvaPickPoint(const TCanvas& Canvas, TPointF Position, const TTuvaFile& File,
                  const TTuvaProjection& Projection) {
  // Only the canvas size is used; the canvas draws nothing here.
  return TuvaPickPoint(Canvas.Width(), Canvas.Height(), Position, File, Projection);
}

// Conversion of points between coordinate reference systems through PROJ, and
// the step between the survey's national grid and its EPSG form.
//
// The survey keeps S-JTSK as Y (growing to the west) and X (growing to the
// south); EPSG:5514 describes the same grid as easting = -Y and northing = -X.
#pragma once

#include <memory>
#include <string>

inline constexpr const char* kSJtskCrs = "EPSG:5514";
inline constexpr const char* kWgs84Crs = "EPSG:4326";

// A point in a reference system, always in the order longitude (or easting),
// latitude (or northing), height, whatever axis order the system's definition has.
struct TCrsPoint {
  double E = 0;
  double N = 0;
  double H = 0;
};

// The national-grid point (Y, X, H) as an EPSG:5514 point, and back.
inline TCrsPoint SJtskToCrs(double y, double x, double h) { return {-y, -x, h}; }
inline void CrsToSJtsk(const TCrsPoint& p, double& y, double& x, double& h) {
  y = -p.E;
  x = -p.N;
  h = p.H;
}

// One way from one reference system to another: PROJ's default operation
// between them. Not for use by two threads at once.
class TCoordTransform {
 public:
  // from, to: anything PROJ takes as a reference system ("EPSG:5514", a WKT
  // text, a PROJ string). Null, with error set, when PROJ knows either system
  // or a way between them not.
  static std::unique_ptr<TCoordTransform> Create(const std::string& from, const std::string& to,
                                                 std::string& error);
  ~TCoordTransform();
  TCoordTransform(const TCoordTransform&) = delete;
  TCoordTransform& operator=(const TCoordTransform&) = delete;

  // Converts p in place. False, with error set and p unchanged, when the
  // point cannot be converted (outside the operation's reach, not finite).
  bool Convert(TCrsPoint& p, std::string& error);

 private:
  struct TState;
  explicit TCoordTransform(std::unique_ptr<TState> state);
  std::unique_ptr<TState> FState;
};

// The area where a reference system is meant to be used, in degrees of
// longitude and latitude. False, with error set, when PROJ does not know the
// system or gives it no area.
struct TAreaOfUse {
  double West = 0;
  double South = 0;
  double East = 0;
  double North = 0;
};
bool CrsAreaOfUse(const std::string& crs, TAreaOfUse& area, std::string& error);

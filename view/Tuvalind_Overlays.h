// The orientation aids drawn around the model: bounding box, floor grid, axes
// with labels, the shots' shadow on the floor, the map rose and the scale bar.
// The box and the axes come in two passes, behind and in front of the model,
// chosen by the side the box is seen from (the view index).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FramePlan.h"

// A set of view indices 1..8 as bits.
using TViewSet = uint16_t;
inline constexpr TViewSet ViewSet(std::initializer_list<int> indices) {
  TViewSet s = 0;
  for (int i : indices) s = static_cast<TViewSet>(s | (1u << i));
  return s;
}
inline constexpr TViewSet AllViews = ViewSet({1, 2, 3, 4, 5, 6, 7, 8});
inline constexpr bool InViewSet(TViewSet s, int index) { return (s >> index) & 1u; }

enum class TOverlayPass { Rear, Front };

// The overlays draw around the model's box grown by this many metres on every
// side.
inline constexpr double OverlayBoxMargin = 5;

// 1..4 seen from above, 5..8 from below, by the quadrant of the nearest whole
// degree of Hor (any Hor, also negative or beyond 360, falls into its quadrant).
int OverlayViewIndex(double Hor, double Vert);

// The box edge's view set for a pass; edges are numbered 1..12.
TViewSet BoxEdgeSet(int edge, TOverlayPass pass);

// One row of the scale bar: bar length in pixels, number of parts and label.
struct TScaleBarRow {
  int Row = 0;     // 1..18
  double Len = 0;  // whole pixels
  int Parts = 0;   // 4 or 5
  std::string_view Label;
};
TScaleBarRow ChooseScaleBarRow(double Zoom);

// The height of the floor plane: the bottom of the grown model box.
inline double FloorPlaneHeight(const TMapCube3d& bounds) { return bounds.P1.H - OverlayBoxMargin; }

// Everything the overlays share for one paint.
class TOverlays {
 public:
  TOverlays(TCanvas& canvas, const TTransformation3d& t, const TMapCube3d& bounds,
            const TTuvaProjection& projection);

  float Opacity = 0.5f;

  void BoundingBox(TOverlayPass pass);
  void Grid();
  // The grid whose spacing follows the zoom, with its caption.
  void AdaptiveGrid(double zoom, double vert);
  void Axes(TOverlayPass pass);
  // The shadow's segments of the frame plan that touch the rows first..last.
  void FloorProjection(const std::vector<TFloorSegment>& segments, int first, int last);
  void Rose(bool beforeElements);
  void ScaleBar(double zoom);

 private:
  TPointF P(double y, double x, double h) const;
  void DrawBoxEdge(TViewSet set, const TMapCoordF3d& a, const TMapCoordF3d& b);
  void DrawBoxLabel(TViewSet set, const TMapCoordF3d& a, std::string_view text);
  void CenteredText(float x, float y, std::string_view text);
  // Centred on (x, y) where the text fits there, else moved just inside the
  // canvas.
  void CenteredTextInside(float x, float y, std::string_view text);

  TCanvas& FCanvas;
  const TTransformation3d& FT;
  const TMapCube3d& FBounds;
  int FW, FH;
  int FViewIndex;
  double FY0, FY1, FX0, FX1, FH0, FH1;
  double FL;
};

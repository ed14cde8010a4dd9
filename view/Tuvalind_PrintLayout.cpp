// Page layout of the printed view.
#include "Tuvalind_PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Page margin, the room around the drawing for labels and the rose, and the
// room below it for the scale bar (drawn 80 to 110 units above the bottom).
constexpr double kMarginMm = 10;
constexpr double kPadMm = 10;
constexpr double kPadBottomMm = 32;
// The title block at the bottom right.
constexpr double kTitleWidthMm = 110;
constexpr double kTitleHeightMm = 25;
// The overlays reach 5 m beyond the bounds (the box, the grid and the axes).
constexpr double kOverlayReach = 5;

double Units(double mm) { return mm * kPrintUnitsPerMm; }

// Width and height of the view of the bounds (with the overlays' reach) in
// canvas units at the camera's zoom.
void ViewExtent(const TMapCube3d& bounds, const TTuvaProjection& camera, double& w, double& h) {
  const TTransformation3d t = ViewTransformation(camera);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (int corner = 0; corner < 8; ++corner) {
    const TMapCoordF3d p((corner & 1 ? bounds.P2.Y + kOverlayReach : bounds.P1.Y - kOverlayReach),
                         (corner & 2 ? bounds.P2.X + kOverlayReach : bounds.P1.X - kOverlayReach),
                         (corner & 4 ? bounds.P2.H + kOverlayReach : bounds.P1.H - kOverlayReach));
    const double x = -t.TY(p), y = t.TX(p);
    minX = first ? x : std::min(minX, x);
    maxX = first ? x : std::max(maxX, x);
    minY = first ? y : std::min(minY, y);
    maxY = first ? y : std::max(maxY, y);
    first = false;
  }
  w = maxX - minX;
  h = maxY - minY;
}

std::string FormatMm(double units) {
  return std::to_string(static_cast<long long>(std::ceil(units / kPrintUnitsPerMm)));
}

}  // namespace

double RoundScaleAtLeast(double n) {
  if (!(n > 1)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(n)));
  for (;;) {
    for (double m : {1.0, 2.0, 2.5, 5.0})
      if (m * power >= n * (1 - 1e-12)) return m * power;
    power *= 10;
  }
}

std::string LayoutPrint(const TMapCube3d& bounds, const TTuvaProjection& camera,
                        const TPrintRequest& request, TPrintLayout& layout) {
  TTuvaProjection proj = camera;
  proj.Center = bounds.Center();
  proj.Zoom = 1;
  double w1 = 0, h1 = 0;  // the extent at one unit per metre
  ViewExtent(bounds, proj, w1, h1);
  w1 = std::max(w1, 1.0);
  h1 = std::max(h1, 1.0);
  const double padW = 2 * Units(kPadMm);
  const double padH = Units(kPadMm) + Units(kPadBottomMm);
  const double frameW = 2 * Units(kMarginMm);
  const double frameH = 2 * Units(kMarginMm) + Units(kTitleHeightMm);

  double scale = request.Scale;
  double pageW = 0, pageH = 0;
  if (scale > 0) {
    const double zoom = PixelsPerMetre96Dpi / scale;
    pageW = std::max(w1 * zoom + padW, Units(kTitleWidthMm)) + frameW;
    pageH = h1 * zoom + padH + frameH;
  } else {
    const double shortMm = request.Paper == TPaper::A3 ? 297 : 210;
    const double longMm = request.Paper == TPaper::A3 ? 420 : 297;
    double best = 0;
    for (const auto& [wMm, hMm] : {std::pair{shortMm, longMm}, std::pair{longMm, shortMm}}) {
      const double fit =
          std::min((Units(wMm) - frameW - padW) / w1, (Units(hMm) - frameH - padH) / h1);
      if (fit > best) {
        best = fit;
        pageW = Units(wMm);
        pageH = Units(hMm);
      }
    }
    scale = RoundScaleAtLeast(PixelsPerMetre96Dpi / best);
  }
  if (!std::isfinite(pageW) || !std::isfinite(pageH) || pageW > Units(kMaxPageMm) ||
      pageH > Units(kMaxPageMm))
    return "the drawing at 1 : " + std::to_string(static_cast<long long>(scale)) +
           " needs a page of " + FormatMm(pageW) + " x " + FormatMm(pageH) +
           " mm; a PDF page is at most " + FormatMm(Units(kMaxPageMm)) + " mm long";

  layout.Scale = scale;
  layout.PageWidthMm = pageW / kPrintUnitsPerMm;
  layout.PageHeightMm = pageH / kPrintUnitsPerMm;
  layout.PageWidth = static_cast<int>(std::ceil(pageW - 1e-6));
  layout.PageHeight = static_cast<int>(std::ceil(pageH - 1e-6));
  const double margin = Units(kMarginMm);
  layout.DrawingLeft = static_cast<float>(margin);
  layout.DrawingTop = static_cast<float>(margin);
  layout.DrawingWidth = static_cast<int>(layout.PageWidth - frameW);
  layout.DrawingHeight = static_cast<int>(layout.PageHeight - frameH);
  const float right = static_cast<float>(layout.PageWidth - margin);
  const float bottom = static_cast<float>(layout.PageHeight - margin);
  layout.TitleBlock = {static_cast<float>(right - Units(kTitleWidthMm)),
                       static_cast<float>(bottom - Units(kTitleHeightMm)), right, bottom};
  layout.Projection = proj;
  const double zoom = PixelsPerMetre96Dpi / scale;
  layout.Projection.Zoom = zoom;
  // The painter centres the view in the drawing area; the room below it is
  // larger than above, so the view moves up by half the difference. The view
  // map is the zoom times a rotation, so the model shift that moves the
  // picture by (0, dy) is the second row of the map times -dy / zoom².
  const double dy = (Units(kPadMm) - Units(kPadBottomMm)) / 2;
  const TTransformation3d t = ViewTransformation(layout.Projection);
  const double k = -dy / (zoom * zoom);
  layout.Projection.Center =
      layout.Projection.Center + TMapCoordF3d(t.K[1][0] * k, t.K[1][1] * k, t.K[1][2] * k);
  return {};
}

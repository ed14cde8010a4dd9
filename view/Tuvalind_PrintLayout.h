// Where the 3-D view goes on a printed page: the map scale, the page size,
// the drawing area and the title block. Page units are those of the canvas
// at 96 per inch, so the view's texts and lines keep their screen sizes.
#pragma once

#include <string>

#include "I_Canvas.h"
#include "T_Transformation3d.h"

enum class TPaper { A4, A3 };

struct TPrintRequest {
  double Scale = 0;  // N of 1 : N; 0 fits the drawing to Paper
  TPaper Paper = TPaper::A4;
};

struct TPrintLayout {
  double Scale = 0;  // N of 1 : N
  double PageWidthMm = 0, PageHeightMm = 0;
  int PageWidth = 0, PageHeight = 0;  // canvas units, rounded up
  // The drawing area with the view centred in it, and the title block.
  float DrawingLeft = 0, DrawingTop = 0;
  int DrawingWidth = 0, DrawingHeight = 0;
  TRectF TitleBlock;
  // The camera: the angles asked for, the centre of the bounds and the zoom
  // of the scale.
  TTuvaProjection Projection;
};

inline constexpr double kPrintUnitsPerMm = 96 / 25.4;
// The longest side a PDF page may have: 200 inches.
inline constexpr double kMaxPageMm = 5080;

// Lays out the page for the view of bounds seen at the angles of camera.
// With a scale, the page holds the drawing, its overlays and the title block;
// fitted, the page is the paper, upright or lying, whichever holds the larger
// drawing, at the smallest round scale (1, 2, 2.5 or 5 times a power of ten)
// at which the drawing fits. Returns the error text, empty on success.
std::string LayoutPrint(const TMapCube3d& bounds, const TTuvaProjection& camera,
                        const TPrintRequest& request, TPrintLayout& layout);

// The smallest round scale denominator (1, 2, 2.5, 5 × 10^k) not below n.
double RoundScaleAtLeast(double n);

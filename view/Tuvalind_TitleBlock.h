// The title block of a printed view: the survey's name, the scale, the date
// and a north arrow, in a framed box.
#pragma once

#include <string>

#include "I_Canvas.h"
#include "T_Transformation3d.h"

struct TTitleBlockInfo {
  std::string Title;  // the survey's name
  double Scale = 0;   // N of 1 : N
  std::string Date;   // as it is printed
  // The direction of north on the page, a unit vector with y downwards;
  // (0, 0) when north points into or out of the page and no arrow is drawn.
  TPointF North;
};

// The page direction of true north (grid north turned by the meridian
// convergence at the point) in the view of the camera.
TPointF NorthOnPage(const TTuvaProjection& camera, const TMapCoordF3d& at);

// "1 : 500"
std::string ScaleText(double scale);

void DrawTitleBlock(TCanvas& canvas, const TRectF& box, const TTitleBlockInfo& info);

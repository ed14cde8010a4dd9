// A survey model shaped like the largest real ones the viewer shows, for the
// painting and window benchmarks: branches of named stations (a caption on
// every tenth), one section per branch, some wall areas and contour rings.
// The same parameters always give the same model.
#pragma once

#include "Tuvalind_File.h"

struct TBenchSurveyParams {
  int Stations = 35000;
  int Sections = 700;
  int Areas = 3000;
  int ContourRings = 10;  // of 100 vertices each
};

TTuvaFile BenchSurvey(const TBenchSurveyParams& params = {});

#include "Report_Selection.h"

#include <gtest/gtest.h>

// The one-pass station selection agrees with the model's own PointInSection
// on a real survey, for the whole site, every section and a section of no shot.
TEST(ReportSelection, AgreesWithPointInSectionOnTheSample) {
  TTuvaFile f;
  int errorLine = 0;
  ASSERT_EQ(f.ImportRot(std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot", errorLine), "");
  ASSERT_GT(f.MainSections.size(), 1u);
  const int sections = static_cast<int>(f.MainSections.size());
  for (int sel = -1; sel <= sections; ++sel) {
    const std::vector<bool> in = PointsInSelection(f, sel);
    ASSERT_EQ(in.size(), f.MainPoints.size());
    for (int i = 0; i < static_cast<int>(in.size()); ++i)
      ASSERT_EQ(in[i], f.PointInSection(i, sel)) << "section " << sel << " point " << i;
  }
}

// The reader a survey file gets by its extension.
#include "Tuvalind_SurveyFileKind.h"

#include <gtest/gtest.h>

namespace {

// Only the extension of the last path component counts, matched without regard to A-Z case. A
// second extension, a bare name, an extension on a directory or an empty path all give Unknown.
TEST(SurveyFileKind, ByTheExtensionInAnyCaseOfAToZ) {
  const struct {
    const char* Path;
    TSurveyFileKind Kind;
  } cases[] = {
      {"a.rot", TSurveyFileKind::RotatedTraverse},
      {"dir/A.POL", TSurveyFileKind::RotatedTraverse},
      {"/x/jeskyně.3RK", TSurveyFileKind::ModelFile},
      {"cave.3d", TSurveyFileKind::Survex3d},
      {"cave.3D", TSurveyFileKind::Survex3d},
      {"cave.rot.txt", TSurveyFileKind::Unknown},
      {"rot", TSurveyFileKind::Unknown},
      {"dir.rot/cave", TSurveyFileKind::Unknown},
      {"", TSurveyFileKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(SurveyFileKindOf(c.Path), c.Kind) << c.Path;
}

}  // namespace

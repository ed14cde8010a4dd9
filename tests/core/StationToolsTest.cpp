// Finding stations by name, measuring between two and the shortest way along
// the shots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "R_SurveyGeometry.h"
#include "Tuvalind_File.h"
#include "Tuvalind_ShotPath.h"
#include "Tuvalind_StationFind.h"
#include "Tuvalind_StationMeasure.h"

namespace {

TTuvaFile Survey(const std::vector<std::pair<std::string, TMapCoordF3d>>& stations,
                 const std::vector<std::pair<int, int>>& shots = {}) {
  TTuvaFile f;
  for (const auto& [name, at] : stations) {
    TMainPoint p;
    p.Name = name;
    p.Coord = at;
    f.MainPoints.push_back(p);
  }
  for (const auto& [a, b] : shots) f.MainLines.push_back({a, b, -1, -1, true, false});
  return f;
}

std::vector<std::string> Names(const TTuvaFile& f, const std::vector<int>& found) {
  std::vector<std::string> names;
  for (int i : found) names.push_back(f.MainPoints[i].Name);
  return names;
}

TEST(StationFind, PartsWildcardsAndLetterCase) {
  const TTuvaFile f = Survey({{"A1", {}},
                              {"a12", {}},
                              {"B2", {}},
                              {"Čeřín1", {}},
                              {"čeřín2", {}},
                              {"Dóm", {}},
                              {"P1.5", {}}});
  const struct {
    const char* Pattern;
    std::vector<std::string> Expected;
  } cases[] = {
      {"a1", {"A1", "a12"}},  // a part of the name, A–Z without case
      {"1", {"A1", "a12", "Čeřín1", "P1.5"}},
      {"x", {}},
      {"A?", {"A1"}},  // wildcards match the whole name
      {"a*", {"A1", "a12"}},
      {"*1", {"A1", "Čeřín1"}},
      {"A*1*", {"A1", "a12"}},
      {"*", {"A1", "a12", "B2", "Čeřín1", "čeřín2", "Dóm", "P1.5"}},
      {"?eřín?", {"Čeřín1", "čeřín2"}},  // "?" takes a whole Czech letter
      {"D?m", {"Dóm"}},
      {"čeřín", {"čeřín2"}},  // Czech letters compare by code
      {"ČEřín", {"Čeřín1"}},
      {"ČEŘÍN", {}},
      {"dÓm", {}},
      {"*.5", {"P1.5"}},
      {"1.", {"P1.5"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(f, FindStations(f, c.Pattern)), c.Expected) << c.Pattern;
  EXPECT_EQ(Names(f, FindStations(f, "1", 2)), (std::vector<std::string>{"A1", "a12"}));
}

TEST(StationFind, ExactNameLookUp) {
  const TTuvaFile f = Survey({{"A1", {}}, {"Čeřín1", {}}, {"a1", {}}});
  EXPECT_EQ(StationByName(f, "a1"), 0);  // the first of equal names
  EXPECT_EQ(StationByName(f, "ČEŘÍN1"), -1);
  EXPECT_EQ(StationByName(f, "ČeŘín1"), -1);
  EXPECT_EQ(StationByName(f, "ČEřÍN1"), -1);
  EXPECT_EQ(StationByName(f, "ČEříN1"), 1);
  EXPECT_EQ(StationByName(f, "A"), -1);
}

TEST(StationMeasure, WorkedShotsOfTheModel) {
  // The meridian convergence at (700000, 1100000) is 7.2900 degrees.
  const double gamma = 7.2900 / 180 * M_PI;
  const double upright = (2 * M_PI - MeridianConvergence(TMapCoordF{700000, 1100000})) * 200 / M_PI;
  const struct {
    const char* What;
    TMapCoordF3d To;
    TStationMeasure Expected;
  } cases[] = {
      {"10 m west, level", {700010, 1100000, 300}, {10, 0, 10, 291.9000, 0}},
      {"straight down", {700000, 1100000, 290}, {0, -10, 10, upright, -100}},
      {"the same place", {700000, 1100000, 300}, {0, 0, 0, upright, 100}},
      {"north, 45 degrees up",
       {700000, 1099990, 310},
       {10, 10, std::sqrt(200.0), (2 * M_PI - gamma) * 200 / M_PI, 50}},
      {"3 m west and 4 m south, 12 m down",
       {700003, 1100004, 288},
       {5, -12, 13, (M_PI + std::atan2(3.0, 4.0) - gamma) * 200 / M_PI,
        -std::atan2(12.0, 5.0) * 200 / M_PI}},
  };
  for (const auto& c : cases) {
    const TTuvaFile f = Survey({{"A", {700000, 1100000, 300}}, {"B", c.To}});
    const TStationMeasure m = MeasureStations(f, 0, 1);
    EXPECT_NEAR(m.Horizontal, c.Expected.Horizontal, 1e-9) << c.What;
    EXPECT_NEAR(m.Vertical, c.Expected.Vertical, 1e-9) << c.What;
    EXPECT_NEAR(m.Slope, c.Expected.Slope, 1e-9) << c.What;
    EXPECT_NEAR(m.Azimuth, c.Expected.Azimuth, 1e-3) << c.What;  // single precision
    EXPECT_NEAR(m.Inclination, c.Expected.Inclination, 1e-9) << c.What;
  }
  // The direction is that of the field book's shot from the start to the target.
  const TTuvaFile f = Survey({{"A", {700000, 1100000, 300}}, {"B", {700003, 1100004, 288}}});
  double dist, hor, vert;
  f.CalcEdge(0, 1, dist, hor, vert);
  const TStationMeasure m = MeasureStations(f, 0, 1);
  EXPECT_EQ(m.Azimuth, hor);
  EXPECT_EQ(m.Inclination, vert);
}

// A loop of four stations with a spur, a pair of stations joined only to each
// other and a station without shots.
TTuvaFile LoopSurvey() {
  return Survey({{"S0", {0, 0, 0}},
                 {"S1", {10, 0, 0}},
                 {"S2", {10, 10, 0}},
                 {"S3", {0, 12, 0}},
                 {"S4", {20, 0, 0}},
                 {"F5", {100, 100, 0}},
                 {"F6", {101, 100, 0}},
                 {"Z7", {50, 50, 50}}},
                {{0, 1}, {2, 1}, {2, 3}, {3, 0}, {1, 4}, {5, 6}, {4, 4}, {1, 0}});
}

TEST(ShotPath, LoopSpurAndDisconnectedParts) {
  const TTuvaFile f = LoopSurvey();
  const double s23 = std::sqrt(104.0);
  const struct {
    int From, To;
    bool Found;
    double Length;
    std::vector<int> Stations;
  } cases[] = {
      {0, 2, true, 20, {0, 1, 2}},  // the shorter side of the loop
      {3, 1, true, s23 + 10, {3, 2, 1}},
      {0, 4, true, 20, {0, 1, 4}},
      {3, 4, true, s23 + 20, {3, 2, 1, 4}},  // shots walked against their direction
      {4, 3, true, s23 + 20, {4, 1, 2, 3}},
      {5, 6, true, 1, {5, 6}},
      {0, 5, false, 0, {}},
      {6, 2, false, 0, {}},
      {0, 7, false, 0, {}},
      {2, 2, true, 0, {2}},
      {7, 7, true, 0, {7}},
  };
  for (const auto& c : cases) {
    for (const int target : {-1, c.To}) {  // a whole search and one that stops at the target
      const TShotPath p = TShotPaths(f, c.From, target).PathTo(c.To);
      const std::string what = std::to_string(c.From) + "->" + std::to_string(c.To);
      EXPECT_EQ(p.Found, c.Found) << what;
      EXPECT_NEAR(p.Length, c.Length, 1e-9) << what;
      EXPECT_EQ(p.Stations, c.Stations) << what;
      EXPECT_EQ(p.Shots(), c.Found ? static_cast<int>(c.Stations.size()) - 1 : 0) << what;
    }
  }
}

TEST(ShotPath, OneSearchAnswersEveryTarget) {
  const TTuvaFile f = LoopSurvey();
  const TShotPaths paths(f, 3);
  EXPECT_EQ(paths.From(), 3);
  EXPECT_NEAR(paths.PathTo(0).Length, 12, 1e-9);
  EXPECT_EQ(paths.PathTo(4).Shots(), 3);
  EXPECT_FALSE(paths.PathTo(6).Found);
  // A search that stopped at its target does not pretend to know farther ways.
  const TShotPaths stopped(f, 0, 1);
  EXPECT_TRUE(stopped.PathTo(1).Found);
  EXPECT_FALSE(stopped.PathTo(3).Found);
}

}  // namespace

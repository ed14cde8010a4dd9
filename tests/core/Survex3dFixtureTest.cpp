// Surveys reduced by Survex's cavern (tests/fixtures/survex3d): their counts
// match what dump3d lists, the real survey equals its rotated-traverse form,
// and an import travels through the model file like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestTempDir.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_Survex3d.h"

namespace {

std::string Fixture(const std::string& name = "zkusebni.3d") {
  return std::string(TUVA_FIXTURES_DIR) + "/survex3d/" + name;
}

TEST(Survex3dFixture, CountsMatchTheDumpOfTheFile) {
  TTuvaFile f;
  f.Clear();
  ASSERT_EQ(ImportSurvex3d(f, Fixture()), "");
  // dump3d: 19 NODE lines, of which 2 anonymous and 3 second names of a
  // station (equates), so 14 named stations, and 2 splay ends named here;
  // 4 cross-sections in one passage add 8 wall stations and 3 areas.
  EXPECT_EQ(f.MainPoints.size(), 14u + 2u + 8u);
  EXPECT_EQ(f.SkinAreas.size(), 3u);
  // dump3d: 15 LINE items, 2 of them SURFACE (one chain from one MOVE).
  EXPECT_EQ(f.MainLines.size(), 13u);
  ASSERT_EQ(f.Polylines.size(), 1u);
  EXPECT_EQ(f.Polylines[0].Coords.size(), 3u);
  // dump3d: the underground legs lie in the surveys [jeskyne.dom],
  // [jeskyne.vchod] and [jeskyne.puklina].
  ASSERT_EQ(f.MainSections.size(), 3u);
  EXPECT_EQ(f.MainSections[0].Name, "jeskyne.dom");
  EXPECT_EQ(f.MainSections[1].Name, "jeskyne.vchod");
  EXPECT_EQ(f.MainSections[2].Name, "jeskyne.puklina");
  EXPECT_EQ(f.MainSections[1].Count, 7);
  EXPECT_EQ(f.Info.rfind("Název: Zkušební jeskyně\r\nSoubor: zkusebni.3d\r\nDatum: ", 0), 0u);
  bool entrance = false;
  for (const TMainPoint& p : f.MainPoints) {
    if (p.Name != "jeskyne.vchod.1") continue;
    entrance = true;
    EXPECT_EQ(p.Caption, "vchod, pevný bod");
    EXPECT_NEAR(p.Coord.Y, 745012.34, 1e-6);
    EXPECT_NEAR(p.Coord.X, 1045067.89, 1e-6);
    EXPECT_NEAR(p.Coord.H, 352.10, 1e-6);
  }
  EXPECT_TRUE(entrance);
}

TEST(Survex3dFixture, RealSurveyEqualsItsRotatedTraverseForm) {
  TTuvaFile svx, rot;
  svx.Clear();
  rot.Clear();
  ASSERT_EQ(ImportSurvex3d(svx, Fixture("mietusia-wyznia.3d")), "");
  int line = 0;
  ASSERT_EQ(rot.ImportRot(std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot", line), "");
  // dump3d: 260 NODE lines, 35 of them second names of a station (the
  // surveys' own names of stations of other surveys, equated), so 225
  // stations; 245 LINE items, none on the surface, in 15 surveys.
  EXPECT_EQ(svx.MainPoints.size(), 225u);
  EXPECT_EQ(svx.MainLines.size(), 245u);
  ASSERT_EQ(svx.MainSections.size(), rot.MainSections.size());
  for (const TMainSection& s : svx.MainSections) {
    const auto same = std::find_if(rot.MainSections.begin(), rot.MainSections.end(),
                                   [&](const TMainSection& r) { return r.Name == s.Name; });
    ASSERT_NE(same, rot.MainSections.end()) << s.Name;
    EXPECT_EQ(s.Count, same->Count) << s.Name;
  }
  // Every station is the traverse's station of that name, to the centimetre
  // the file keeps.
  for (const TMainPoint& p : svx.MainPoints) {
    const auto same = std::find_if(rot.MainPoints.begin(), rot.MainPoints.end(),
                                   [&](const TMainPoint& r) { return r.Name == p.Name; });
    ASSERT_NE(same, rot.MainPoints.end()) << p.Name;
    EXPECT_NEAR(p.Coord.Y, same->Coord.Y, 0.0051) << p.Name;
    EXPECT_NEAR(p.Coord.X, same->Coord.X, 0.0051) << p.Name;
    EXPECT_NEAR(p.Coord.H, same->Coord.H, 0.0051) << p.Name;
  }
}

TEST(Survex3dFixture, ImportedSurveySurvivesTheModelFile) {
  TTuvaFile f;
  f.Clear();
  ASSERT_EQ(ImportSurvex3d(f, Fixture()), "");
  const std::string path = TestTempDir() + "zkusebni.3rk";
  ASSERT_EQ(f.Save(path, kTuvaFileKey), "");
  TTuvaFile loaded;
  loaded.Clear();
  ASSERT_EQ(loaded.Load(path, kTuvaFileKey), "");
  ASSERT_EQ(loaded.MainPoints.size(), f.MainPoints.size());
  for (size_t i = 0; i < f.MainPoints.size(); ++i) {
    EXPECT_EQ(loaded.MainPoints[i].Name, f.MainPoints[i].Name);
    EXPECT_EQ(loaded.MainPoints[i].Caption, f.MainPoints[i].Caption);
  }
  EXPECT_EQ(loaded.MainLines.size(), f.MainLines.size());
  EXPECT_EQ(loaded.SkinAreas.size(), f.SkinAreas.size());
  EXPECT_EQ(loaded.Polylines.size(), f.Polylines.size());
  EXPECT_EQ(loaded.Info, f.Info);
  EXPECT_EQ(loaded.Styles.size(), f.Styles.size());
}

}  // namespace

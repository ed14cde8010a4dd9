// Import of processed Survex files built byte by byte: every kind of item of
// version 8 and of the versions 3 to 7, the names of stations with several
// labels or none, and the information text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Survex3dBytes.h"
#include "Tuvalind_Survex3dItems.h"

namespace {

// Positions in centimetres east, north, up: a passage running east from P1.
constexpr int32_t kE = -74500000, kN = -104500000, kZ = 35000;
struct TCm {
  int32_t E, N, Z;
};
constexpr TCm P1{kE, kN, kZ}, P2{kE + 1000, kN, kZ}, P3{kE + 1000, kN + 150, kZ},
    P4{kE + 1000, kN - 800, kZ - 200}, P5{kE + 5000, kN + 5000, kZ + 1000},
    P6{kE + 9000, kN + 5000, kZ + 1200};

T3dBytes& Move(T3dBytes& b, TCm p) { return b.Move(p.E, p.N, p.Z); }

// The survey's Y, X, H of a position.
TMapCoordF3d Grid(TCm p) { return {-p.E / 100.0, -p.N / 100.0, p.Z / 100.0}; }

void ExpectAt(const TMapCoordF3d& got, const TMapCoordF3d& want) {
  EXPECT_NEAR(got.Y, want.Y, 1e-6);
  EXPECT_NEAR(got.X, want.X, 1e-6);
  EXPECT_NEAR(got.H, want.H, 1e-6);
}

std::vector<std::string> Names(const TTuvaFile& f) {
  std::vector<std::string> names;
  for (const TMainPoint& p : f.MainPoints) names.push_back(p.Name);
  return names;
}

// Every kind of item of version 8 in one survey.
std::string AllKindsV8() {
  constexpr uint32_t kUnder = kSvxStationUnderground;
  T3dBytes b = T3dBytes::V8();
  b.Normal();
  Move(b, P1);
  b.Line(0, 0, "jes.a", P2.E, P2.N, P2.Z);     // shot 1 -> 2
  b.LineSame(kSvxLegSplay, P3.E, P3.N, P3.Z);  // splay 2 -> anonymous
  Move(b, P2);
  b.Line(kSvxLegDuplicate, 1, "b", P4.E, P4.N, P4.Z);  // survey jes.b
  Move(b, P4);
  b.LineSame(kSvxLegSurface, P5.E, P5.N, P5.Z);  // surface chain 4 -> 5 -> 6
  b.LineSame(kSvxLegSurface, P6.E, P6.N, P6.Z);
  b.Byte(0x11).U16(45000);                             // a survey date, passed over
  b.Byte(0x1f).U32(1).U32(1000).U32(0).U32(0).U32(0);  // a traverse's error, passed over
  b.Station(kUnder | kSvxStationEntrance | kSvxStationFixed, 5, "jes.a.1", P1.E, P1.N, P1.Z);
  b.Station(kUnder, 1, "2", P2.E, P2.N, P2.Z);
  b.Station(kUnder | 0x20 | 0x40, 7, "", P3.E, P3.N, P3.Z);  // anonymous wall point
  b.Station(kUnder, 0, "jes.b.4", P4.E, P4.N, P4.Z);
  b.Station(kSvxStationSurface | kSvxStationFixed, 3, "p.6", P6.E, P6.N, P6.Z);
  b.XSect(7, "jes.a.1", 100, 200, false).XSect(1, "2", 150, 50, true);
  return b.End().Bytes;
}

TEST(Survex3d, EveryItemKindOfVersion8) {
  const T3dResult r = Import3d(AllKindsV8());
  ASSERT_EQ(r.Error, "");
  const TTuvaFile& f = r.Model;
  EXPECT_TRUE(f.Changed);

  // Stations in the order the file first needs them; walls after them.
  EXPECT_EQ(Names(f),
            (std::vector<std::string>{"jes.a.1", "jes.a.2", "jes.a.2~1", "jes.b.4", "jes.p.6",
                                      "jes.a.1_L", "jes.a.1_R", "jes.a.2_L", "jes.a.2_R"}));
  const TCm at[] = {P1, P2, P3, P4, P6};
  for (size_t i = 0; i < 5; ++i) ExpectAt(f.MainPoints[i].Coord, Grid(at[i]));
  EXPECT_EQ(f.MainPoints[0].Caption, "vchod, pevný bod");
  EXPECT_EQ(f.MainPoints[1].Caption, "");
  EXPECT_EQ(f.MainPoints[4].Caption, "pevný bod");

  // Underground legs, splays and duplicates are shots in their surveys' sections.
  ASSERT_EQ(f.MainSections.size(), 2u);
  EXPECT_EQ(f.MainSections[0].Name, "jes.a");
  EXPECT_EQ(f.MainSections[1].Name, "jes.b");
  EXPECT_EQ(f.MainSections[0].Count, 2);
  EXPECT_EQ(f.MainSections[1].Count, 1);
  ASSERT_EQ(f.MainLines.size(), 3u);
  const int shots[][3] = {{0, 1, 0}, {1, 2, 0}, {1, 3, 1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(f.MainLines[i].A, shots[i][0]);
    EXPECT_EQ(f.MainLines[i].B, shots[i][1]);
    EXPECT_EQ(f.MainLines[i].Section, shots[i][2]);
    EXPECT_EQ(f.Styles[f.MainLines[i].Style].Name, "Polygon");
  }

  // The surface chain is one green polyline.
  ASSERT_EQ(f.Polylines.size(), 1u);
  ASSERT_EQ(f.Polylines[0].Coords.size(), 3u);
  ExpectAt(f.Polylines[0].Coords[0], Grid(P4));
  ExpectAt(f.Polylines[0].Coords[2], Grid(P6));
  EXPECT_EQ(f.Styles[f.Polylines[0].Style].Color, 0xFF008000u);

  // The passage runs east: its left wall lies north, so 1 m left is 1 m less X.
  ASSERT_EQ(f.SkinAreas.size(), 1u);
  const TSkinArea& a = f.SkinAreas[0];
  EXPECT_EQ((std::vector<int>{a.A, a.B, a.C, a.D}), (std::vector<int>{5, 7, 8, 6}));
  EXPECT_EQ(f.Styles[a.Style].Color, 0xFFC0C0C0u);
  const TMapCoordF3d p1 = Grid(P1), p2 = Grid(P2);
  ExpectAt(f.MainPoints[5].Coord, {p1.Y, p1.X - 1.0, p1.H});
  ExpectAt(f.MainPoints[6].Coord, {p1.Y, p1.X + 2.0, p1.H});
  ExpectAt(f.MainPoints[7].Coord, {p2.Y, p2.X - 1.5, p2.H});
  ExpectAt(f.MainPoints[8].Coord, {p2.Y, p2.X + 0.5, p2.H});
}

TEST(Survex3d, InformationTextHoldsTitleFileDateAndSystem) {
  const T3dResult r = Import3d(AllKindsV8(), "/data/jeskyne.3d");
  ASSERT_EQ(r.Error, "");
  EXPECT_EQ(r.Model.Info,
            "Název: Jeskyně\r\nSoubor: jeskyne.3d\r\nDatum: 14.11.2023 22:13:20 UTC\r\n"
            "Souřadnicový systém: EPSG:5514\r\n");
}

TEST(Survex3d, StationWithSeveralNamesTakesFewestDotsThenShortest) {
  const struct {
    const char* first;
    const char* second;
    const char* kept;
  } cases[] = {
      {"a.b.c", "x.y", "x.y"},
      {"x.y", "a.b.c", "x.y"},
      {"cave.12", "c.1", "c.1"},
      {"ab.1", "cd.2", "ab.1"},  // a tie keeps the first
  };
  for (const auto& c : cases) {
    T3dBytes b = T3dBytes::V8();
    b.Normal();
    Move(b, P1);
    b.Line(0, 0, "s", P2.E, P2.N, P2.Z);
    b.Station(kSvxStationUnderground, 1, c.first, P1.E, P1.N, P1.Z);
    b.Station(kSvxStationUnderground, std::string(c.first).size(), c.second, P1.E, P1.N, P1.Z);
    b.Station(kSvxStationUnderground, std::string(c.second).size(), "z", P2.E, P2.N, P2.Z);
    // A cross-section may use the name that was not kept.
    b.XSect(1, c.first, 100, 100, false).XSect(std::string(c.first).size(), "z", 100, 100, true);
    const T3dResult r = Import3d(b.End().Bytes);
    ASSERT_EQ(r.Error, "") << c.first;
    EXPECT_EQ(r.Model.MainPoints[0].Name, c.kept) << c.first << " " << c.second;
    EXPECT_EQ(r.Model.SkinAreas.size(), 1u);
  }
}

TEST(Survex3d, UnnamedLegEndsAreNamedAfterTheNearestNamedStation) {
  // A --1 m-- q1 --2 m-- q2 --0.5 m-- B, a label "A~1" elsewhere, and a leg
  // of survey "s.c" between two positions nobody named.
  const TCm a{0, 0, 0}, q1{100, 0, 0}, q2{300, 0, 0}, bb{350, 0, 0}, other{0, 5000, 0},
      c1{0, 9000, 0}, c2{100, 9000, 0};
  T3dBytes b = T3dBytes::V8("", "");
  b.Normal();
  Move(b, a);
  b.Line(0, 0, "s", q1.E, q1.N, q1.Z).LineSame(0, q2.E, q2.N, q2.Z).LineSame(0, bb.E, bb.N, bb.Z);
  Move(b, c1);
  b.Line(0, 0, ".c", c2.E, c2.N, c2.Z);
  b.Station(0, 3, "A", a.E, a.N, a.Z).Station(0, 1, "B", bb.E, bb.N, bb.Z);
  b.Station(0, 1, "A~1", other.E, other.N, other.Z);
  // Names that differ in the case of A-Z only are one name here.
  b.Station(0, 3, "x", 7, 7, 7).Station(0, 1, "X", 8, 8, 8);
  const T3dResult r = Import3d(b.End().Bytes);
  ASSERT_EQ(r.Error, "");
  EXPECT_EQ(Names(r.Model), (std::vector<std::string>{"A", "A~2", "B~1", "B", "s.c~1", "s.c~2",
                                                      "A~1", "x", "X~2"}));
}

TEST(Survex3d, LegsWithoutSurveyTakeTheSurveyOfTheirStationNames) {
  T3dBytes b = T3dBytes::V8();
  b.Normal();
  Move(b, P1);
  b.LineSame(0, P2.E, P2.N, P2.Z);
  Move(b, P2);
  b.LineSame(0, P3.E, P3.N, P3.Z);
  b.Station(0, 0, "jes.k.1", P1.E, P1.N, P1.Z).Station(0, 1, "2", P2.E, P2.N, P2.Z);
  b.Station(0, 7, "3", P3.E, P3.N, P3.Z);
  const T3dResult r = Import3d(b.End().Bytes);
  ASSERT_EQ(r.Error, "");
  ASSERT_EQ(r.Model.MainSections.size(), 1u);
  EXPECT_EQ(r.Model.MainSections[0].Name, "jes.k");
  EXPECT_EQ(r.Model.MainLines[0].Section, 0);
  EXPECT_EQ(r.Model.MainLines[1].Section, 0);  // from jes.k.2, as "3" names no survey
}

// One survey in the versions before 8: labels appended, trimmed by counts and
// by dots, emptied by a stop; dates, errors and cross-sections where the
// version has them.
std::string OldVersionSurvey(int version) {
  T3dBytes b = T3dBytes::Old(version);
  Move(b, P1);
  b.Line(0, 0, "jes.a", P2.E, P2.N, P2.Z);  // label "jes.a"
  if (version >= 4) b.Byte(0x20).Raw(version <= 6 ? "\1\2\3\4" : "\1\2");
  if (version >= 6) b.Byte(0x22).Raw(std::string(20, '\0'));
  if (version >= 7) b.Byte(0x23).U32(0).Byte(0x24);
  b.Station(kSvxStationUnderground, 0, ".2", P2.E, P2.N, P2.Z);  // "jes.a.2"
  b.Trim(2);                                                     // "jes.a"
  b.Station(kSvxStationUnderground | kSvxStationEntrance, 0, ".1", P1.E, P1.N, P1.Z);
  b.End();  // empties the label
  // "jes.b.12345678901234567", trimmed by 16 and back to its last dot.
  b.Station(0, 0, "jes.b.12345678901234567", P5.E, P5.N, P5.Z);
  b.Byte(0x01);
  b.Station(0, 0, "7", P6.E, P6.N, P6.Z);  // "jes.b.7"
  b.End();
  if (version >= 5)
    b.XSect(0, "jes.a.1", 100, 100, false).End().XSect(0, "jes.a.2", 100, 100, true);
  return b.End().End().Bytes;
}

TEST(Survex3d, VersionsThreeToSevenReadTheSameSurvey) {
  for (int version = 3; version <= 7; ++version) {
    const T3dResult r = Import3d(OldVersionSurvey(version));
    ASSERT_EQ(r.Error, "") << "v" << version;
    const TTuvaFile& f = r.Model;
    std::vector<std::string> names = {"jes.a.1", "jes.a.2", "jes.b.12345678901234567", "jes.b.7"};
    if (version >= 5)
      names.insert(names.end(), {"jes.a.1_L", "jes.a.1_R", "jes.a.2_L", "jes.a.2_R"});
    EXPECT_EQ(Names(f), names) << "v" << version;
    EXPECT_EQ(f.MainPoints[0].Caption, "vchod");
    ASSERT_EQ(f.MainLines.size(), 1u);
    EXPECT_EQ(f.MainSections[f.MainLines[0].Section].Name, "jes.a");
    EXPECT_EQ(f.SkinAreas.size(), version >= 5 ? 1u : 0u);
    EXPECT_EQ(f.Info,
              "Název: Stará jeskyně\r\nSoubor: t.3d\r\nDatum: Sun,2002.03.17 14:01:07 GMT\r\n"
              "Soubor neudává souřadnicový systém; souřadnice převzaty jako Y = −E, X = −N.\r\n");
  }
}

TEST(Survex3d, TextsThatAreNotUtf8AreReadAsWindows1250) {
  T3dBytes b = T3dBytes::V8("Jeskyn\xec", "");
  b.Normal();
  Move(b, P1);
  b.Line(0, 0, "Kr\xe1l", P2.E, P2.N, P2.Z);
  b.Station(0, 0,
            ".\xe8"
            "1",
            P2.E, P2.N, P2.Z);
  // The same survey name in UTF-8 is another name in the file, one here.
  Move(b, P2);
  b.Line(0, 7, "Král", P3.E, P3.N, P3.Z);
  const T3dResult r = Import3d(b.End().Bytes);
  ASSERT_EQ(r.Error, "");
  ASSERT_EQ(r.Model.MainSections.size(), 2u);
  EXPECT_EQ(r.Model.MainSections[0].Name, "Král");
  EXPECT_EQ(r.Model.MainSections[1].Name, "Král~2");
  EXPECT_EQ(r.Model.MainPoints[1].Name, "Král.č1");
  EXPECT_EQ(r.Model.Info.rfind("Název: Jeskyně\r\n", 0), 0u);
}

TEST(Survex3d, FileWithoutLegsHoldsItsStations) {
  // As cavern writes it: the normal style set, though no leg follows, then the end.
  const T3dResult r = Import3d(
      T3dBytes::V8().Station(kSvxStationFixed, 0, "bod", P1.E, P1.N, P1.Z).Normal().End().Bytes);
  ASSERT_EQ(r.Error, "");
  EXPECT_EQ(Names(r.Model), std::vector<std::string>{"bod"});
  EXPECT_EQ(r.Model.MainPoints[0].Caption, "pevný bod");
}

}  // namespace

// Where a Survex file's points land in the national grid: S-JTSK files as
// they are, other systems converted by PROJ inside S-JTSK's area, everything
// else kept with a note in the information text.
#include <gtest/gtest.h>

#include <string>

#include "R_CoordTransform.h"
#include "Survex3dBytes.h"
#include "Tuvalind_Survex3dItems.h"
#include "Tuvalind_Survex3dPlace.h"

namespace {

// A leg of 10 m east from (e, n, z) metres, in a file of that system.
T3dResult LegIn(const std::string& cs, double e, double n, double z, uint8_t flags = 0) {
  const auto cm = [](double m) { return static_cast<int32_t>(m * 100); };
  T3dBytes b = T3dBytes::V8("", cs, "", flags);
  b.Normal().Move(cm(e), cm(n), cm(z)).Line(0, 0, "s.1", cm(e + 10), cm(n), cm(z));
  return Import3d(b.End().Bytes);
}

// The last line of the information text.
std::string NoteOf(const TTuvaFile& f) {
  std::string info = f.Info;
  if (info.size() >= 2) info.resize(info.size() - 2);
  const size_t start = info.rfind("\r\n");
  return start == std::string::npos ? info : info.substr(start + 2);
}

TEST(Survex3dPlace, NationalGridSystemsKeepTheirNumbers) {
  for (const char* cs : {"EPSG:5514", "epsg:5514", "EPSG:5221", "ESRI:102067"}) {
    const T3dResult r = LegIn(cs, -745000, -1045000, 350);
    ASSERT_EQ(r.Error, "") << cs;
    EXPECT_NEAR(r.Model.MainPoints[0].Coord.Y, 745000, 1e-9) << cs;
    EXPECT_NEAR(r.Model.MainPoints[0].Coord.X, 1045000, 1e-9) << cs;
    EXPECT_NEAR(r.Model.MainPoints[1].Coord.Y, 744990, 1e-9) << cs;
    EXPECT_EQ(r.Model.Info.find("převzaty"), std::string::npos) << cs;
  }
  EXPECT_FALSE(IsSJtskEastNorth("EPSG:55140"));
  EXPECT_FALSE(IsSJtskEastNorth("EPSG:5513"));  // south and west axes: through PROJ
}

TEST(Survex3dPlace, OtherSystemInsideTheAreaIsConverted) {
  // UTM zone 33 north near Prague.
  const double e = 460000, n = 5550000, z = 300;
  const T3dResult r = LegIn("EPSG:32633", e, n, z);
  ASSERT_EQ(r.Error, "");
  std::string error;
  const auto t = TCoordTransform::Create("EPSG:32633", kSJtskCrs, error);
  ASSERT_TRUE(t) << error;
  TCrsPoint p{e, n, z};
  ASSERT_TRUE(t->Convert(p, error)) << error;
  double y = 0, x = 0, h = 0;
  CrsToSJtsk(p, y, x, h);
  const TMapCoordF3d& got = r.Model.MainPoints[0].Coord;
  EXPECT_NEAR(got.Y, y, 0.001);
  EXPECT_NEAR(got.X, x, 0.001);
  EXPECT_EQ(got.H, z);  // heights as they are
  EXPECT_GT(got.Y, 700000);
  EXPECT_LT(got.Y, 800000);
  EXPECT_EQ(NoteOf(r.Model), "Souřadnice převedeny do S-JTSK.");
}

TEST(Survex3dPlace, PointsThatCannotBePlacedKeepEastingAndNorthing) {
  const struct {
    const char* cs;
    double e, n;
    uint8_t flags;
    const char* note;
  } cases[] = {
      // UTM zone 33 north in Norway, far north of S-JTSK's area.
      {"EPSG:32633", 500000, 6650000, 0,
       "Souřadnice leží mimo oblast S-JTSK; souřadnice převzaty jako Y = −E, X = −N."},
      {"", 1200, 3400, 0,
       "Soubor neudává souřadnicový systém; souřadnice převzaty jako Y = −E, X = −N."},
      // Not a form of system Survex writes: no search of PROJ's names.
      {"EPSGT\x03", 1200, 3400, 0,
       "Souřadnicový systém nelze rozpoznat; souřadnice převzaty jako Y = −E, X = −N."},
      {"WGS 84 / UTM zone 33N", 1200, 3400, 0,
       "Souřadnicový systém nelze rozpoznat; souřadnice převzaty jako Y = −E, X = −N."},
      // An extended elevation has no geographic coordinates, whatever its system.
      {"EPSG:32633", 460000, 5550000, 0x80,
       "Rozvinutý řez: souřadnice převzaty jako Y = −E, X = −N."},
  };
  for (const auto& c : cases) {
    const T3dResult r = LegIn(c.cs, c.e, c.n, 100, c.flags);
    ASSERT_EQ(r.Error, "") << c.cs;
    EXPECT_NEAR(r.Model.MainPoints[0].Coord.Y, -c.e, 1e-9) << c.cs;
    EXPECT_NEAR(r.Model.MainPoints[0].Coord.X, -c.n, 1e-9) << c.cs;
    EXPECT_EQ(NoteOf(r.Model), c.note) << c.cs;
  }
  for (const char* form : {"+proj=utm +zone=33 +datum=WGS84", "ESRI:102067", "IGNF:LAMB93"})
    EXPECT_EQ(LegIn(form, 460000, 5550000, 3).Model.Info.find("nelze rozpoznat"), std::string::npos)
        << form;
  const T3dResult unknown = LegIn("EPSG:999999", 1, 2, 3);
  ASSERT_EQ(unknown.Error, "");
  EXPECT_EQ(unknown.Model.MainPoints[0].Coord.Y, -1);
  EXPECT_EQ(NoteOf(unknown.Model).rfind("Souřadnice nelze převést do S-JTSK (", 0), 0u)
      << NoteOf(unknown.Model);
}

}  // namespace

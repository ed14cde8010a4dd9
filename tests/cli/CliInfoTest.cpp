// tuvalind-cli info, run as the real program.
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"

namespace {

// Elements add up as 716 + 15 + 245 + 205 + 25 = 1206, with 25 segments from 27 vertices in 2
// polylines (27 - 2). Only the first two section lines are spelled out, so all 15 are counted
// separately below.
TEST(CliInfo, SampleSurveyMatchesItsDescription) {
  const TRun r = RunCli({"info", std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  // The figures of samples/README.md; elements = stations + sections + shots
  // + areas + polyline segments (27 vertices in 2 polylines).
  const std::string head =
      "stations: 716\n"
      "sections: 15\n"
      "shots: 245\n"
      "areas: 205\n"
      "polylines: 2\n"
      "vertices: 27\n"
      "styles: 6\n"
      "elements: 1206\n"
      "bounds: 359153.490 1175664.910 1295.340 359364.980 1175781.370 1434.360\n"
      "section: obejscie\t19\t359192.375 1175751.753 1394.374\n"
      "section: otwor\t24\t359193.991 1175735.459 1395.504\n";
  EXPECT_EQ(r.Out.substr(0, head.size()), head);
  size_t sections = 0;
  // Each search restarts one character past the last hit. The leading newline cannot miss a
  // section on the first line, because the output starts with "stations:".
  for (size_t at = 0; (at = r.Out.find("\nsection: ", at)) != std::string::npos; ++at) ++sections;
  EXPECT_EQ(sections, 15u);
  EXPECT_EQ(r.Out.back(), '\n');
}

TEST(CliInfo, PolygonVesperaFilesAndUpperCaseExtensions) {
  const std::string text =
      "# SOURADNICE\nA -0.0001 2 3\nB 1 2 4\n# VEKTORY\nA B \"hlavní chodba\"\n"
      "# POLYLINE\n-5.5 0 0\n";
  for (const char* name : {"vesper.pol", "VESPER.POL", "Survey.Rot"}) {
    const TRun r = RunCli({"info", WriteTemp(name, text)});
    ASSERT_EQ(r.Status, 0) << name << r.Err;
    EXPECT_EQ(r.Out,
              "stations: 2\nsections: 1\nshots: 1\nareas: 0\npolylines: 1\nvertices: 1\n"
              "styles: 3\nelements: 4\n"
              "bounds: -5.500 0.000 0.000 1.000 2.000 4.000\n"
              "section: hlavní chodba\t1\t0.500 2.000 3.500\n")
        << name;
  }
}

TEST(CliInfo, ImportErrorNamesFileAndLine) {
  const std::string path = WriteTemp("bad.rot", "/ c\n# SOURADNICE\nA 1 2 3\nB 1,5 2 3\n");
  const TRun r = RunCli({"info", path});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, path + ":4: souřadnice Y nenalezena nebo nekorektní\n");

  const std::string missing = TestTempDir() + "missing.rot";
  const TRun m = RunCli({"info", missing});
  EXPECT_EQ(m.Status, 1);
  EXPECT_EQ(m.Err, missing + ":0: chyba při čtení souboru " + missing + "\n");
}

// Errors in .3d files carry no line number, unlike .rot errors. The extension is matched without
// case here too ("bad.3D").
TEST(CliInfo, SurvexFilesAreReadAndTheirErrorsNamed) {
  const std::string svx = std::string(TUVA_FIXTURES_DIR) + "/survex3d/zkusebni.3d";
  const TRun r = RunCli({"info", svx});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_NE(r.Out.find("stations: 24\nsections: 3\nshots: 13\nareas: 3\npolylines: 1\n"),
            std::string::npos)
      << r.Out;

  const std::string bad = WriteTemp("bad.3D", "Survex 3D Image File\nv9\n");
  const TRun b = RunCli({"info", bad});
  EXPECT_EQ(b.Status, 1);
  EXPECT_EQ(b.Out, "");
  EXPECT_EQ(b.Err, bad + ": nepodporovaná verze souboru Survex 3D: v9\n");
}

TEST(CliInfo, UsageErrors) {
  const std::string rot = WriteTemp("ok.rot", "# INFO\n");
  // Every case exits with 2 and prints the info usage line. "noextension" is never created, yet it
  // gives 2 rather than 1, so the extension is checked before any reading.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"info"},
                                                       {"info", rot, rot},
                                                       {"nosuchverb", rot},
                                                       {"info", WriteTemp("x.txt", "")},
                                                       {"info", TestTempDir() + "noextension"}};
  for (const auto& args : cases) {
    const TRun r = RunCli(args);
    EXPECT_EQ(r.Status, 2) << args.size();
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("tuvalind-cli info FILE"), std::string::npos) << r.Err;
  }
}

}  // namespace

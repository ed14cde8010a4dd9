// tuvalind-cli export, run as the real program: every format of the sample
// survey, the PDF's page size at a scale and on paper with its text kept as
// text, a PROJ failure that leaves no file, and the usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot";
const std::string kWide = std::string(TUVA_FIXTURES_DIR) + "/export/wide.rot";

// Runs "tuvalind-cli export ARGS" with the environment prefix env.
int Export(const std::string& args, std::string& err, const std::string& env = "") {
  const TRun r = RunShell(env + " QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + TestTempDir() +
                          "' '" + TUVA_CLI + "' export " + args);
  err = r.Err;
  return r.Status;
}

std::string Out(const std::string& name) { return TestTempDir() + name; }

// The page size pdfinfo reports, in points.
bool PageSize(const std::string& pdf, double& w, double& h) {
  const TRun info = RunShell("pdfinfo '" + pdf + "'");
  if (info.Status != 0) return false;
  const std::string& out = info.Out;
  const size_t at = out.find("Page size:");
  return at != std::string::npos &&
         std::sscanf(out.c_str() + at, "Page size: %lf x %lf", &w, &h) == 2;
}

constexpr double kPointsPerMm = 72 / 25.4;

TEST(CliExport, WritesEveryFormatOfTheSample) {
  std::string err;
  for (const char* ext : {"kml", "geojson", "gpx", "dxf", "pdf"}) {
    const std::string out = Out(std::string("sample.") + ext);
    ASSERT_EQ(Export("'" + kSample + "' '" + out + "'", err), 0) << ext << err;
    EXPECT_GT(fs::file_size(out), 1000u) << ext;
  }
  // The XML formats are well-formed for libxml2's checker.
  const TRun lint =
      RunShell("xmllint --noout '" + Out("sample.kml") + "' '" + Out("sample.gpx") + "'");
  EXPECT_EQ(lint.Status, 0) << lint.Err;
  EXPECT_EQ(ReadAll(Out("sample.pdf")).rfind("%PDF-", 0), 0u);
  // A section alone: one track of that section.
  ASSERT_EQ(Export("'" + kWide + "' '" + Out("s.gpx") + "' --section hlavní", err), 0) << err;
  const std::string gpx = ReadAll(Out("s.gpx"));
  EXPECT_NE(gpx.find("<trk><name>Hlavní</name>"), std::string::npos);
  EXPECT_EQ(gpx.find("<trk>"), gpx.rfind("<trk>"));
}

TEST(CliExport, PdfPageFollowsTheScaleOrThePaper) {
  std::string err;
  ASSERT_EQ(Export("'" + kWide + "' '" + Out("s1000.pdf") + "' --scale 1000", err), 0) << err;
  ASSERT_EQ(Export("'" + kWide + "' '" + Out("s2000.pdf") + "' --scale=2000", err), 0) << err;
  double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_TRUE(PageSize(Out("s1000.pdf"), w1, h1));
  ASSERT_TRUE(PageSize(Out("s2000.pdf"), w2, h2));
  // The plan with its box 5 m around the survey is 410 m by 110 m: 410 mm by
  // 110 mm at 1 : 1000, half of that at 1 : 2000 (pdfinfo rounds to points).
  EXPECT_NEAR(w1 - w2, 205 * kPointsPerMm, 1.5);
  EXPECT_NEAR(h1 - h2, 55 * kPointsPerMm, 1.5);

  ASSERT_EQ(Export("'" + kWide + "' '" + Out("a3.pdf") + "' --paper a3", err), 0) << err;
  double w = 0, h = 0;
  ASSERT_TRUE(PageSize(Out("a3.pdf"), w, h));
  EXPECT_NEAR(w, 420 * kPointsPerMm, 1);
  EXPECT_NEAR(h, 297 * kPointsPerMm, 1);

  // Text stays text; nothing is a picture.
  const TRun text = RunShell("pdftotext '" + Out("s1000.pdf") + "' -");
  ASSERT_EQ(text.Status, 0);
  for (const char* s : {"P1", "vchod", "dno <jeskyně>", "wide", "Měřítko 1 : 1000", "Datum"})
    EXPECT_NE(text.Out.find(s), std::string::npos) << s;
  EXPECT_EQ(text.Err.find("Error"), std::string::npos) << text.Err;
  const TRun images = RunShell("pdfimages -list '" + Out("s1000.pdf") + "'");
  ASSERT_EQ(images.Status, 0);
  EXPECT_EQ(std::count(images.Out.begin(), images.Out.end(), '\n'), 2)
      << images.Out;  // the header alone
}

TEST(CliExport, AnEmptySurveyGivesValidFilesOfEveryFormat) {
  const std::string empty = Out("empty.rot");
  std::ofstream(empty) << "# SOURADNICE\n";
  std::string err;
  for (const char* ext : {"kml", "geojson", "gpx", "dxf", "pdf"})
    ASSERT_EQ(Export("'" + empty + "' '" + Out(std::string("empty.") + ext) + "'", err), 0)
        << ext << err;
  const TRun lint =
      RunShell("xmllint --noout '" + Out("empty.kml") + "' '" + Out("empty.gpx") + "'");
  EXPECT_EQ(lint.Status, 0) << lint.Err;
  double w = 0, h = 0;
  ASSERT_TRUE(PageSize(Out("empty.pdf"), w, h));
  EXPECT_NEAR(w, 210 * kPointsPerMm, 1);
  EXPECT_NEAR(h, 297 * kPointsPerMm, 1);
}

TEST(CliExport, AProjFailureNamesTheFileAndLeavesNothing) {
  std::string err;
  const std::string env = "PROJ_DATA=/nonexistent PROJ_LIB=/nonexistent";
  ASSERT_EQ(Export("'" + kWide + "' '" + Out("fail.kml") + "'", err, env), 1);
  EXPECT_NE(err.find(Out("fail.kml") + ": cannot convert S-JTSK to WGS 84"), std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(Out("fail.kml")));
  std::ofstream(Out("old.geojson")) << "old";
  ASSERT_EQ(Export("'" + kWide + "' '" + Out("old.geojson") + "'", err, env), 1);
  EXPECT_EQ(ReadAll(Out("old.geojson")), "old");
}

TEST(CliExport, UsageErrorsWriteNothing) {
  const char* cases[] = {
      "OUT.txt",
      "OUT.kml --scale 500",
      "OUT.dxf --off Sit",
      "OUT.pdf --scale 500 --paper A4",
      "OUT.pdf --paper A5",
      "OUT.pdf --scale 0",
      "OUT.pdf --vert 95",
      "OUT.pdf --off Nic",
      "OUT.pdf --zoom 3",
      "OUT.kml --section Nic",
  };
  for (const std::string c : cases) {
    std::string args = c;
    args.replace(0, 3, "'" + Out("usage"));
    args.insert(args.find(' ') == std::string::npos ? args.size() : args.find(' '), "'");
    std::string err;
    EXPECT_EQ(Export("'" + kWide + "' " + args, err), 2) << c;
    EXPECT_NE(err.find("tuvalind-cli"), std::string::npos) << c << err;
  }
  for (const auto& entry : fs::directory_iterator(TestTempDir()))
    EXPECT_NE(entry.path().filename().string().rfind("usage", 0), 0u) << entry.path();
}

}  // namespace

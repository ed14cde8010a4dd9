// tuvalind-cli export, run as the real program: every format of the sample
// survey, the PDF's page size at a scale and on paper with its text kept as
// text, a PROJ failure that leaves no file, and the usage errors.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestTempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot";
const std::string kWide = std::string(TUVA_FIXTURES_DIR) + "/export/wide.rot";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command with standard output and error captured.
int Shell(const std::string& command, std::string& out, std::string& err) {
  const std::string o = TestTempDir() + "run.out", e = TestTempDir() + "run.err";
  const int raw = std::system((command + " >'" + o + "' 2>'" + e + "'").c_str());
  out = ReadAll(o);
  err = ReadAll(e);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Runs "tuvalind-cli export ARGS" with the environment prefix env.
int Export(const std::string& args, std::string& err, const std::string& env = "") {
  std::string out;
  return Shell(env + " QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + TestTempDir() + "' '" +
                   TUVA_CLI + "' export " + args,
               out, err);
}

std::string Out(const std::string& name) { return TestTempDir() + name; }

// The page size pdfinfo reports, in points.
bool PageSize(const std::string& pdf, double& w, double& h) {
  std::string out, err;
  if (Shell("pdfinfo '" + pdf + "'", out, err) != 0) return false;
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
  std::string out;
  EXPECT_EQ(
      Shell("xmllint --noout '" + Out("sample.kml") + "' '" + Out("sample.gpx") + "'", out, err), 0)
      << err;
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
  std::string text, images;
  ASSERT_EQ(Shell("pdftotext '" + Out("s1000.pdf") + "' -", text, err), 0);
  for (const char* s : {"P1", "vchod", "dno <jeskyně>", "wide", "Měřítko 1 : 1000", "Datum"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(err.find("Error"), std::string::npos) << err;
  ASSERT_EQ(Shell("pdfimages -list '" + Out("s1000.pdf") + "'", images, err), 0);
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;  // the header alone
}

TEST(CliExport, AnEmptySurveyGivesValidFilesOfEveryFormat) {
  const std::string empty = Out("empty.rot");
  std::ofstream(empty) << "# SOURADNICE\n";
  std::string err, out;
  for (const char* ext : {"kml", "geojson", "gpx", "dxf", "pdf"})
    ASSERT_EQ(Export("'" + empty + "' '" + Out(std::string("empty.") + ext) + "'", err), 0)
        << ext << err;
  EXPECT_EQ(
      Shell("xmllint --noout '" + Out("empty.kml") + "' '" + Out("empty.gpx") + "'", out, err), 0)
      << err;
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

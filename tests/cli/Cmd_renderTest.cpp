// tuvalind-cli render on the real sample survey: the PNG and SVG it writes,
// its options and its exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"
#include "TestCaseDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot";

// Run sets QT_QPA_PLATFORM=offscreen so drawing needs no display, and points XDG_RUNTIME_DIR at
// the test's own folder. TUVA_CLI is joined as a literal into the command, and only the exit
// status is returned.
class RenderCliTest : public ::testing::Test {
 protected:
  void SetUp() override { Dir = FreshTestCaseDir(); }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs the verb, its exit status alone.
  int Run(const std::string& args) {
    return RunShell("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + Dir.string() +
                    " '" TUVA_CLI "' render " + args)
        .Status;
  }
  std::string Out(const char* name) const { return (Dir / name).string(); }
  fs::path Dir;
};

// The bytes are cast to unsigned char so that values of 0x80 and above are not sign-extended. For
// example, 00 00 03 EC gives 1004.
uint32_t BigEndian32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// In a PNG, the 8-byte signature is followed by the IHDR chunk's length, then its type at byte 12,
// its width at byte 16 and its height at byte 20. Without --size the picture is 1004 by 604. The
// upper-case .PNG extension is accepted, and "--vert=-30" joins the negative value so it is not
// read as an option.
TEST_F(RenderCliTest, WritesAPngOfTheGivenOrDefaultSize) {
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("a.png") + "'"), 0);
  const std::string png = ReadAll(Out("a.png"));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(png, 16), 1004u);
  EXPECT_EQ(BigEndian32(png, 20), 604u);

  ASSERT_EQ(Run("'" + kSample + "' '" + Out("b.PNG") + "' --size 320x200 --hor 45 --vert=-30"), 0);
  const std::string small = ReadAll(Out("b.PNG"));
  EXPECT_EQ(BigEndian32(small, 16), 320u);
  EXPECT_EQ(BigEndian32(small, 20), 200u);
}

// The SVG must be complete, from its XML declaration to a final "</svg>\n". Switch names after
// --off match without case. The thick red stroke is first shown to be absent from the default
// drawing, so its presence later comes from --section.
TEST_F(RenderCliTest, WritesACompleteSvgAndHonoursSwitchesAndSection) {
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("a.svg") + "'"), 0);
  const std::string svg = ReadAll(Out("a.svg"));
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(svg.find("width=\"1004\" height=\"604\""), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_NE(svg.find(">komin.12</text>"), std::string::npos);
  // The overlays at half opacity.
  EXPECT_NE(svg.find("stroke=\"#ffff00\" stroke-opacity=\"0.5\""), std::string::npos);

  // Names off: no station names; the scale bar and the axes stay.
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("b.svg") + "' --off jmenabodu,POPISKYBODU"), 0);
  const std::string noNames = ReadAll(Out("b.svg"));
  EXPECT_EQ(noNames.find(">komin.12</text>"), std::string::npos);
  EXPECT_NE(noNames.find(">-H</text>"), std::string::npos);

  // A section: its shots red and thick.
  EXPECT_EQ(svg.find("stroke=\"#ff0000\" stroke-width=\"3\""), std::string::npos);
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("c.svg") + "' --section OTWOR"), 0);
  EXPECT_NE(ReadAll(Out("c.svg")).find("stroke=\"#ff0000\" stroke-width=\"3\""), std::string::npos);
}

// Each search restarts one character after the last hit, so overlapping occurrences are counted
// too.
size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// The opt-in switches: fewer labels without overlap, a height legend, the
// adaptive grid's caption; none of them without --on.
TEST_F(RenderCliTest, OnSwitchesTheOptInAidsOn) {
  // The plain and aided drawings come from the same survey and view, so differences in text counts
  // come only from --on.
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("a.svg") + "'"), 0);
  const std::string plain = ReadAll(Out("a.svg"));
  ASSERT_EQ(Run("'" + kSample + "' '" + Out("b.svg") + "' --on BezPrekryvu,Vyskove,AutoSit"), 0);
  const std::string aided = ReadAll(Out("b.svg"));
  EXPECT_LT(Count(aided, "<text"), Count(plain, "<text"));
  EXPECT_GT(Count(aided, "<text"), 20u);
  EXPECT_EQ(plain.find("mřížka "), std::string::npos);
  EXPECT_NE(aided.find("mřížka "), std::string::npos);
  // Three more " m" labels appear with the aids, taking the count from 1 to 4.
  EXPECT_EQ(Count(plain, " m</text>"), 1u);  // the scale bar's label
  EXPECT_EQ(Count(aided, " m</text>"), 4u);  // and the legend's two heights and the grid
}

// Status 0 is success and 2 is a usage error: an unknown switch name, a missing or non-positive
// zoom, NaN, a vertical angle beyond 90 while -30 is accepted, a malformed size, a centre without
// three coordinates, an unknown option, an unsupported extension or no output at all. Status 1
// covers an unreadable input and an output folder that does not exist, for both the SVG and the
// PNG writer.
TEST_F(RenderCliTest, ExitStatuses) {
  const std::string in = "'" + kSample + "' ";
  const std::string svg = "'" + Out("x.svg") + "'";
  const struct {
    std::string Args;
    int Status;
  } cases[] = {
      {in + svg + " --zoom 2.5 --center 359250,1175700,1390", 0},
      {in + svg +
           " --off Kvadr,SourSystem,Sit,Prumet,Body,Oblasti,JmenaBodu,PopiskyBodu,Povrch,"
           "Meritko,Ruzice",
       0},
      {in + svg + " --on BezPrekryvu,vyskove,AUTOSIT --off Meritko", 0},
      {in + svg + " --on=Oblasti", 0},
      {in + svg + " --on Nic", 2},
      {in + svg + " --on", 2},
      {in + svg + " --off Kvadr,Nic", 2},
      {in + svg + " --section nowhere", 2},
      {in + svg + " --zoom abc", 2},
      {in + svg + " --zoom 0", 2},
      {in + svg + " --zoom", 2},
      {in + svg + " --hor nan", 2},
      {in + svg + " --vert 91", 2},
      {in + svg + " --size 100y100", 2},
      {in + svg + " --size 0x100", 2},
      {in + svg + " --center 1,2", 2},
      {in + svg + " --colour red", 2},
      {in + "'" + Out("x.jpg") + "'", 2},
      {in, 2},
      {"'" + Out("missing.rot") + "' " + svg, 1},
      {in + "'" + Out("no/such/folder/x.svg") + "'", 1},
      {in + "'" + Out("no/such/folder/x.png") + "'", 1},
  };
  for (const auto& k : cases) EXPECT_EQ(Run(k.Args), k.Status) << k.Args;
  // The rejected .jpg output is never created.
  EXPECT_FALSE(fs::exists(Out("x.jpg")));
}

}  // namespace

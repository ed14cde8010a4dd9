// The report verbs of tuvalind-cli run as a program: text in the locale of
// the environment, sections by name, the direction picture and usage errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"
#include "TestCaseDir.h"

namespace {

namespace fs = std::filesystem;

class ReportVerbs : public ::testing::Test {
 protected:
  void SetUp() override { Dir = FreshTestCaseDir(); }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs tuvalind-cli with the arguments under the locale `lang` (LC_ALL),
  // its standard output going to stdoutTo (the file read back as Out when
  // empty), after the shell commands of `before`.
  TRun Run(const std::string& lang, const std::vector<std::string>& args,
           const std::string& stdoutTo = "", const std::string& before = "") {
    // LC_NUMERIC and LANG are unset, so LC_ALL alone decides the number format. The before
    // commands run in the same shell, so a ulimit set there applies to the program. When stdoutTo
    // is given, that redirection takes the output, so Out comes back empty.
    std::string cmd = before + "env -u LC_NUMERIC -u LANG LC_ALL=" + ShellQuoted(lang) + " " +
                      ShellQuoted(TUVA_CLI);
    for (const std::string& a : args) cmd += " " + ShellQuoted(a);
    if (!stdoutTo.empty()) cmd += " >" + ShellQuoted(stdoutTo);
    return RunShell(cmd);
  }

  fs::path Dir;
  const std::string Survey = std::string(TUVA_FIXTURES_DIR) + "/reports/two-sections.rot";
};

// Width and height from a PNG file's header chunk.
std::pair<int, int> PngSize(const std::string& bytes) {
  // Only bytes 1 to 3 of the signature are checked, and a short or non-PNG buffer gives {0, 0}.
  // The IHDR width and height are read big-endian from bytes 16 and 20.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

}  // namespace

// With A1 at (0, 1000, 500), B2 at (0, 990, 500) and C3 at (-10, 990, 505), the first shot is 10 m
// long. The second is sqrt(10² + 5²) = 11.18 m long, with an inclination of atan(5 / 10) = 26.57°,
// which is 29.5 g. Both rule lines are counted in characters of '-', 54 and 44.
TEST_F(ReportVerbs, FieldbookPrintsTheWholeSurveyInTheLocale) {
  const std::string expected =
      "Záměry:\n"
      "Z bodu     Na bod    Vzdál.[m] Azimut[g] Sklon[g]\n" +
      std::string(54, '-') +
      "\n"
      "A1         B2        10.00     0.0       0.0\n"
      "B2         C3        11.18     100.0     29.5\n"
      "Celkem: 2 záměr\n"
      "\n"
      "Body:\n"
      "Jméno      Y           X           H\n" +
      std::string(44, '-') +
      "\n"
      "A1         0.00        1000.00     500.00\n"
      "B2         0.00        990.00      500.00\n"
      "C3         -10.00      990.00      505.00\n"
      "Celkem: 3 bodů\n";
  const TRun english = Run("en_US.UTF-8", {"fieldbook", Survey});
  EXPECT_EQ(english.Status, 0) << english.Err;
  EXPECT_EQ(english.Out, expected);

  // Every number gets the comma; the heading's "Vzdál.[m]" keeps its point.
  std::string czech = expected;
  // "Vzdál,[m]" spans 10 bytes because "á" takes two bytes in UTF-8, so the replace covers exactly
  // that heading.
  for (char& c : czech)
    if (c == '.') c = ',';
  czech.replace(czech.find("Vzdál,[m]"), 10, "Vzdál.[m]");
  const TRun cs = Run("cs_CZ.UTF-8", {"fieldbook", Survey});
  EXPECT_EQ(cs.Status, 0) << cs.Err;
  EXPECT_EQ(cs.Out, czech);
}

TEST_F(ReportVerbs, SectionIsChosenByNameWithoutCaseOfAToZ) {
  // A section chosen alone lists only its shots and its stations, so C3 is missing. The --section
  // option may also stand before the file, as the stats call shows.
  const TRun book = Run("C", {"fieldbook", Survey, "--section", "hlavNí"});
  EXPECT_EQ(book.Status, 0) << book.Err;
  EXPECT_NE(book.Out.find("A1         B2        10.00"), std::string::npos);
  EXPECT_EQ(book.Out.find("C3"), std::string::npos);
  EXPECT_NE(book.Out.find("Celkem: 2 bodů\n"), std::string::npos);

  const TRun stats = Run("C", {"stats", "--section", "BOční", Survey});
  EXPECT_EQ(stats.Status, 0) << stats.Err;
  EXPECT_EQ(stats.Out.rfind("Pro oblast: Boční\n\nNejnižší bod:              B2    500.00 m n.m.\n"
                            "Nejvyšší bod:              C3    505.00 m n.m.\n",
                            0),
            0u)
      << stats.Out;
  // The section's single shot runs at 100.0 g, so the whole share falls in the bin that also holds
  // 300 to 309 g.
  EXPECT_NE(stats.Out.find("   100-109g, 300-309g      100.0 %\n"), std::string::npos);

  // Only A to Z fold: "Í" and "í" differ.
  for (const char* verb : {"fieldbook", "stats"}) {
    const TRun unknown = Run("C", {verb, Survey, "--section", "HLAVNÍ"});
    EXPECT_EQ(unknown.Status, 2) << verb;
    EXPECT_EQ(unknown.Out, "") << verb;
    EXPECT_NE(unknown.Err.find("HLAVNÍ"), std::string::npos) << verb;
  }
}

TEST_F(ReportVerbs, StatsOfTheWholeSurvey) {
  // Under a German locale the numbers use commas, as in Czech. The total is 10 + 11.18 = 21.18 m
  // and the mean is 10.59 m. The 0.0 g shot of 10 m gives 10 / 21.18 = 47.2 %, so shares are
  // weighted by length.
  const TRun r = Run("de_DE.UTF-8", {"stats", Survey});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out.rfind("Nejnižší bod:              A1    500,00 m n.m.\n", 0), 0u) << r.Out;
  EXPECT_NE(r.Out.find("Počet záměr:               2\n"
                       "Celková délka záměr:       21,18 m\n"
                       "Průměrná délka záměr:      10,59 m\n"),
            std::string::npos)
      << r.Out;
  EXPECT_NE(r.Out.find("   000-009g, 200-209g      47,2 %\n"), std::string::npos) << r.Out;
}

// The default picture is 760 by 560, and --size overrides it. The section name "boční" is matched
// without case. Marking Boční must change the bytes compared with the picture of the whole survey.
TEST_F(ReportVerbs, DirectionsDrawsAPicture) {
  const std::string png = (Dir / "d.png").string();
  const TRun plain = Run("C", {"directions", Survey, png});
  EXPECT_EQ(plain.Status, 0) << plain.Err;
  const std::string whole = ReadAll(png);
  EXPECT_EQ(PngSize(whole), std::make_pair(760, 560));

  const TRun sized =
      Run("C", {"directions", Survey, png, "--size", "300x200", "--section", "boční"});
  EXPECT_EQ(sized.Status, 0) << sized.Err;
  EXPECT_EQ(PngSize(ReadAll(png)), std::make_pair(300, 200));

  // The red mark of the section changes the picture.
  const TRun red = Run("C", {"directions", Survey, png, "--section", "Boční"});
  EXPECT_EQ(red.Status, 0) << red.Err;
  EXPECT_NE(ReadAll(png), whole);
}

// Each case must exit with its status and write something to standard error. A --size option on
// stats, a missing value, an unknown section, a size of 16385 and --section on info are usage
// errors. After "--" the word "--section" counts as an extra argument. Only a missing input file
// or an output folder that does not exist gives status 1.
TEST_F(ReportVerbs, UsageAndReadErrors) {
  const std::string png = (Dir / "d.png").string();
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"fieldbook"}, 2},
      {{"stats", Survey, "extra"}, 2},
      {{"fieldbook", Survey, "--section"}, 2},
      {{"stats", Survey, "--size", "10x10"}, 2},
      {{"fieldbook", Survey, "--bogus"}, 2},
      {{"directions", Survey}, 2},
      {{"directions", Survey, png, "--size", "0x100"}, 2},
      {{"directions", Survey, png, "--size", "640"}, 2},
      {{"directions", Survey, png, "--section", "nic"}, 2},
      {{"directions", Survey, png, "--size", "16385x100"}, 2},
      {{"fieldbook", Survey, "--section=hlavní", "--section"}, 2},
      {{"info", Survey, "--section", "Hlavní"}, 2},
      {{"fieldbook", "--", Survey, "--section"}, 2},
      {{"fieldbook", (Dir / "missing.rot").string()}, 1},
      {{"directions", Survey, (Dir / "no-such-dir" / "d.png").string()}, 1},
  };
  for (const Case& c : cases) {
    const TRun r = Run("C", c.args);
    EXPECT_EQ(r.Status, c.status) << c.args.back();
    EXPECT_NE(r.Err, "") << c.args.back();
  }
}

// A standard output that cannot take the text is an error with its reason.
TEST_F(ReportVerbs, FullStandardOutputIsAnError) {
  // Writes to /dev/full fail with ENOSPC. Each verb reports the failure under the name "-" with
  // status 1, so standard output must be flushed and its error checked before the program exits.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"fieldbook", Survey}, {"stats", Survey}, {"info", Survey}}) {
    const TRun r = Run("C", args, "/dev/full");
    EXPECT_EQ(r.Status, 1) << args[0];
    EXPECT_EQ(r.Err, std::string("-: ") + std::strerror(ENOSPC) + "\n") << args[0];
  }
}

// Every verb takes "--opt=value" as well as "--opt value"; "--" ends the options.
TEST_F(ReportVerbs, OptionsWithEqualsSignAndEndOfOptions) {
  // The "=" form and an option placed before the file give exactly the same output as the spaced
  // form after the file.
  const TRun spaced = Run("C", {"stats", Survey, "--section", "Boční"});
  const TRun joined = Run("C", {"stats", "--section=Boční", Survey});
  EXPECT_EQ(joined.Status, 0) << joined.Err;
  EXPECT_EQ(joined.Out, spaced.Out);

  const std::string png = (Dir / "d.png").string();
  // After "--" the PNG path is taken as the output even though the option came first.
  const TRun sized = Run("C", {"directions", Survey, "--size=300x200", "--", png});
  EXPECT_EQ(sized.Status, 0) << sized.Err;
  EXPECT_EQ(PngSize(ReadAll(png)), std::make_pair(300, 200));
}

// Help and version text go to standard output with status 0. Help asked after a verb and its file
// prints only that verb's usage.
TEST_F(ReportVerbs, HelpAndVersionGoToStandardOutput) {
  const TRun help = Run("C", {"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  EXPECT_EQ(help.Out.rfind("usage:\n", 0), 0u) << help.Out;
  EXPECT_NE(help.Out.find("  tuvalind-cli stats FILE [--section NAME]\n"), std::string::npos);

  const TRun verbHelp = Run("C", {"fieldbook", Survey, "--help"});
  EXPECT_EQ(verbHelp.Status, 0);
  EXPECT_EQ(verbHelp.Out, "usage: tuvalind-cli fieldbook FILE [--section NAME]\n");

  const TRun version = Run("C", {"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out.rfind("tuvalind-cli ", 0), 0u) << version.Out;
  EXPECT_EQ(version.Out.back(), '\n');
}

// A picture that cannot be written whole (here: the file size limit of the
// process is reached) leaves the old picture as it was, and no stray file.
TEST_F(ReportVerbs, DirectionsKeepsTheOldPictureWhenTheWriteFails) {
  const std::string png = (Dir / "d.png").string();
  // A small picture is written first, kept below 8192 bytes so that it fits under the limit set
  // below.
  ASSERT_EQ(Run("C", {"directions", Survey, png, "--size", "40x30"}).Status, 0);
  const std::string old = ReadAll(png);
  ASSERT_LT(old.size(), 8192u);

  // With trap '' XFSZ the signal is ignored, and ignored signals stay ignored across exec.
  // Reaching the ulimit -f limit therefore makes the write fail with an error instead of killing
  // the program, which then exits with 1 and names the PNG.
  const TRun failed = Run("C", {"directions", Survey, png}, "", "ulimit -f 8; trap '' XFSZ; ");
  EXPECT_EQ(failed.Status, 1);
  EXPECT_NE(failed.Err.find(png + ": "), std::string::npos) << failed.Err;
  EXPECT_EQ(ReadAll(png), old);
  // Counting the folder's entries, apart from any named out or err, must find only d.png, so the
  // failed write left no partial file behind.
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(Dir))
    if (entry.path().filename() != "out" && entry.path().filename() != "err") ++files;
  EXPECT_EQ(files, 1u);
}

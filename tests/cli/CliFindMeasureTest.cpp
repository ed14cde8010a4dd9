// tuvalind-cli find and measure, run as the real program: the exact lines
// other tools parse.
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"

namespace {

// A loop of four stations (the worked shot "10 m west, level" from A1 to a2
// among them) and a station joined to none.
std::string LoopSurvey() {
  return WriteTemp("loop.rot",
                   "# SOURADNICE\n"
                   "A1 700000 1100000 300\n"
                   "a2 700010 1100000 300\n"
                   "A3 700010 1100010 290\n"
                   "Čeřín 700000 1100012 300.0004\n"
                   "B9 700100 1100100 -0.0004\n"
                   "# VEKTORY\n"
                   "A1 a2 hlavní\n"
                   "a2 A3 hlavní\n"
                   "Čeřín A3 hlavní\n"
                   "A1 Čeřín hlavní\n");
}

// A plain pattern finds every name holding it, with A to Z matched in either case: "a" gives A1,
// a2 and A3, while "č" finds nothing although Čeřín begins with Č. "?" and "*" act as wildcards.
// Each hit prints as name, Y, X and H separated by tabs, at three decimals, so B9's height of
// -0.0004 becomes 0.000.
TEST(CliFind, PrintsMatchingStationsInModelOrder) {
  const std::string file = LoopSurvey();
  const struct {
    const char* Pattern;
    const char* Out;
  } cases[] = {
      {"a",
       "A1\t700000.000\t1100000.000\t300.000\n"
       "a2\t700010.000\t1100000.000\t300.000\n"
       "A3\t700010.000\t1100010.000\t290.000\n"},
      {"?3", "A3\t700010.000\t1100010.000\t290.000\n"},
      {"*ř*", "Čeřín\t700000.000\t1100012.000\t300.000\n"},
      {"b", "B9\t700100.000\t1100100.000\t0.000\n"},  // no minus sign on a zero
      {"č", ""},
      {"x*", ""},
  };
  // Each case runs the program afresh. A pattern that matches nothing still exits with 0 and
  // leaves standard error empty, so an empty result is not an error.
  for (const auto& c : cases) {
    const TRun r = RunCli({"find", file, c.Pattern});
    EXPECT_EQ(r.Status, 0) << c.Pattern << r.Err;
    EXPECT_EQ(r.Out, c.Out) << c.Pattern;
    EXPECT_EQ(r.Err, "") << c.Pattern;
  }
}

// Station names are looked up without A-to-Z case, but the stored spelling is printed: "a1" to
// "A2" shows A1 and a2. A1 to A3 has a horizontal of sqrt(10² + 10²) = 14.142, a vertical of -10
// and a slope of sqrt(200 + 100) = 17.321. The inclination is atan(-10 / 14.142) = -35.26°, which
// is -39.1827 g. The path sums the slope lengths of its shots, and the reverse direction flips
// only the sign of the vertical.
TEST(CliMeasure, PrintsTheMeasureAndTheWayAlongTheShots) {
  const std::string file = LoopSurvey();
  const struct {
    const char* From;
    const char* To;
    const char* Out;
  } cases[] = {
      {"a1", "A2",
       "from: A1\nto: a2\nhorizontal: 10.000 m\nvertical: 0.000 m\nslope: 10.000 m\n"
       "azimuth: 291.9000 g\ninclination: 0.0000 g\npath: 10.000 m, 1 shots\n"},
      // The shorter side of the loop: 10 m and then 14.142 m, not 12 m and 14.283 m.
      {"A1", "A3",
       "from: A1\nto: A3\nhorizontal: 14.142 m\nvertical: -10.000 m\nslope: 17.321 m\n"
       "azimuth: 241.9000 g\ninclination: -39.1827 g\npath: 24.142 m, 2 shots\n"},
      {"A3", "A1", "from: A3\nto: A1\nhorizontal: 14.142 m\nvertical: 10.000 m\nslope: 17.321 m\n"},
      {"A1", "B9", "from: A1\nto: B9\n"},
      {"A1", "a1", "from: A1\nto: A1\nhorizontal: 0.000 m\nvertical: 0.000 m\nslope: 0.000 m\n"},
  };
  for (const auto& c : cases) {
    const TRun r = RunCli({"measure", file, c.From, c.To});
    EXPECT_EQ(r.Status, 0) << c.From << c.To << r.Err;
    // Only a prefix of the output is compared, so the B9 and A1-to-A1 cases can stop early. Their
    // tails are checked below.
    EXPECT_EQ(r.Out.substr(0, std::string(c.Out).size()), c.Out) << c.From << c.To;
    EXPECT_EQ(r.Err, "");
  }
  // A station joined to no shot still exits with 0 and reports its path as none. A station
  // measured to itself gives zero distances, an inclination of 100.0000 g and no shots.
  EXPECT_NE(RunCli({"measure", file, "A1", "B9"}).Out.find("\npath: none\n"), std::string::npos);
  const std::string same = RunCli({"measure", file, "A1", "A1"}).Out;
  EXPECT_NE(same.find("\ninclination: 100.0000 g\npath: 0.000 m, 0 shots\n"), std::string::npos)
      << same;
}

// An unknown station name gives exit status 2, with the name in the message and nothing on
// standard output. A wrong count of arguments prints the usage lines of both verbs. A missing file
// gives status 1, which is a read error and not a usage error.
TEST(CliMeasure, UnknownStationsAndWrongArgumentsAreUsageErrors) {
  const std::string file = LoopSurvey();
  const TRun from = RunCli({"measure", file, "Q1", "A1"});
  EXPECT_EQ(from.Status, 2);
  EXPECT_EQ(from.Out, "");
  EXPECT_EQ(from.Err, "tuvalind-cli: no station named Q1\n");
  const TRun to = RunCli({"measure", file, "A1", "čeřín"});  // Czech letters keep their case
  EXPECT_EQ(to.Status, 2);
  EXPECT_EQ(to.Err, "tuvalind-cli: no station named čeřín\n");
  // The first element is spelled out as std::vector<std::string>, so the braced list deduces an
  // initializer_list of vectors.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"measure", file, "A1"},
                                               {"find", file},
                                               {"find", file, "a", "b"}}) {
    const TRun r = RunCli(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("tuvalind-cli measure FILE FROM TO"), std::string::npos);
    EXPECT_NE(r.Err.find("tuvalind-cli find FILE PATTERN"), std::string::npos);
  }
  const TRun missing = RunCli({"find", TestTempDir() + "missing.rot", "a"});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Out, "");
}

}  // namespace

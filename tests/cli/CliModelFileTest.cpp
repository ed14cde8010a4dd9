// The command line's model-file verbs, run as the user runs them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "CliRun.h"
#include "TestCaseDir.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder from FreshTestCaseDir, and TearDown removes it whole, so the files
// named through Path never carry over to another test.
class CliModelFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshTestCaseDir(); }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
};

// The macro is joined to the literal at compile time, so TUVA_SAMPLES_DIR must be a string
// literal.
const std::string kSample = TUVA_SAMPLES_DIR "/mietusia-wyznia.rot";

}  // namespace

// Import writes nothing to standard output. Info on the saved model must equal info on the .rot,
// so the model keeps every figure that info counts.
TEST_F(CliModelFileTest, ImportThenInfoPrintsWhatTheRotGives) {
  const TRun rot = RunCli({"info", kSample});
  ASSERT_EQ(rot.Status, 0) << rot.Err;
  const TRun imp = RunCli({"import", kSample, Path("m.3rk")});
  ASSERT_EQ(imp.Status, 0) << imp.Err;
  EXPECT_EQ(imp.Out, "");
  const TRun model = RunCli({"info", Path("m.3rk")});
  ASSERT_EQ(model.Status, 0) << model.Err;
  EXPECT_EQ(model.Out, rot.Out);
  EXPECT_NE(model.Out.find("stations: 716\n"), std::string::npos) << model.Out;
}

// Export-rot reads both a model file and a .rot directly. Either way, the rewritten .rot must
// summarise exactly like the sample.
TEST_F(CliModelFileTest, ExportRotRoundTripsFromEitherKind) {
  ASSERT_EQ(RunCli({"import", kSample, Path("m.3rk")}).Status, 0);
  const std::string expected = RunCli({"info", kSample}).Out;
  for (const std::string& in : {Path("m.3rk"), kSample}) {
    const TRun exp = RunCli({"export-rot", in, Path("back.rot")});
    ASSERT_EQ(exp.Status, 0) << exp.Err;
    const TRun info = RunCli({"info", Path("back.rot")});
    ASSERT_EQ(info.Status, 0) << info.Err;
    EXPECT_EQ(info.Out, expected) << in;
  }
}

// A failed import leaves no model behind. An output that cannot be saved is reported as its path
// followed by ": ", with a reason whose text is not fixed here. A file that is not a model gives
// "Reading error", and a missing input creates no output.
TEST_F(CliModelFileTest, ErrorForms) {
  std::ofstream(Path("bad.rot")) << "/ no header\nA 1 2 3\n";
  const TRun bad = RunCli({"import", Path("bad.rot"), Path("x.3rk")});
  EXPECT_EQ(bad.Status, 1);
  EXPECT_EQ(bad.Err, Path("bad.rot") + ":2: # nenalezen\n");
  EXPECT_FALSE(fs::exists(Path("x.3rk")));

  const std::string nowhere = Path("no/such/folder.3rk");
  const TRun save = RunCli({"import", kSample, nowhere});
  EXPECT_EQ(save.Status, 1);
  EXPECT_EQ(save.Err.rfind(nowhere + ": ", 0), 0u) << save.Err;

  std::ofstream(Path("junk.3rk")) << "definitely not a model";
  const TRun junk = RunCli({"info", Path("junk.3rk")});
  EXPECT_EQ(junk.Status, 1);
  EXPECT_EQ(junk.Err, Path("junk.3rk") + ": Reading error\n");
  EXPECT_EQ(junk.Out, "");

  const TRun missing = RunCli({"export-rot", Path("missing.3rk"), Path("o.rot")});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err.rfind(Path("missing.3rk") + ": ", 0), 0u) << missing.Err;
  EXPECT_FALSE(fs::exists(Path("o.rot")));
}

// A model the rotated traverse cannot hold is the input's fault; a file that
// cannot be written is the output's.
TEST_F(CliModelFileTest, ExportRotNamesTheFileAtFault) {
  // The model is built in memory and saved with kTuvaFileKey, so it can hold a name that the
  // rotated traverse text rejects. That failure names the input file and the station index, and it
  // writes no output. A missing output folder instead names the output path with strerror(ENOENT).
  TTuvaFile f;
  f.MainPoints.resize(1);
  f.MainPoints[0].Name = "a \"b";  // needs quotes, and holds one
  f.MainPoints[0].Coord = {1, 2, 3};
  ASSERT_EQ(f.Save(Path("quote.3rk"), kTuvaFileKey), "");
  const TRun model = RunCli({"export-rot", Path("quote.3rk"), Path("o.rot")});
  EXPECT_EQ(model.Status, 1);
  EXPECT_EQ(model.Err,
            Path("quote.3rk") + ": cannot be written as a rotated traverse: station(0) name\n");
  EXPECT_FALSE(fs::exists(Path("o.rot")));

  const std::string nowhere = Path("no/such/folder.rot");
  const TRun file = RunCli({"export-rot", kSample, nowhere});
  EXPECT_EQ(file.Status, 1);
  EXPECT_EQ(file.Err, nowhere + ": " + std::strerror(ENOENT) + "\n");
}

// Import and export-rot each take exactly two paths; one path or three is a usage error with
// status 2.
TEST_F(CliModelFileTest, UsageErrors) {
  EXPECT_EQ(RunCli({"import", kSample}).Status, 2);
  EXPECT_EQ(RunCli({"export-rot", kSample}).Status, 2);
  EXPECT_EQ(RunCli({"import", kSample, Path("a"), Path("b")}).Status, 2);
}

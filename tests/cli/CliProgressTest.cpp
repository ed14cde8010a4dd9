// Progress of tuvalind-cli on standard error: shown on a terminal, never in
// a redirected standard error.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CliRun.h"

namespace {

const std::string kSample = std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot";

// Runs tuvalind-cli with a terminal for its standard streams; all it wrote.
std::string RunOnTerminal(const std::vector<std::string>& args) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    std::vector<char*> argv = {const_cast<char*>(TUVA_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TUVA_CLI, argv.data());
    _exit(127);
  }
  std::string text;
  if (pid < 0) return text;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // EIO once the program has closed the terminal
    text.append(buf, static_cast<size_t>(n));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  return text;
}

TEST(CliProgress, ShownOnATerminalOnly) {
  const std::string model = TestTempDir() + "progress.3rk";
  const std::string saved = RunOnTerminal({"import", kSample, model});
  EXPECT_NE(saved.find("Saving " + model + ": 100 %"), std::string::npos) << saved;
  const std::string loaded = RunOnTerminal({"info", model});
  EXPECT_NE(loaded.find("Loading " + model + ": 100 %"), std::string::npos) << loaded;
  EXPECT_NE(loaded.find("stations: 716"), std::string::npos) << loaded;

  const TRun piped = RunCli({"info", model});
  EXPECT_EQ(piped.Status, 0);
  EXPECT_EQ(piped.Err, "");
  const TRun imported = RunCli({"import", kSample, model});
  EXPECT_EQ(imported.Status, 0);
  EXPECT_EQ(imported.Err, "");
}

}  // namespace

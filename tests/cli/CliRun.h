// tuvalind-cli run as the real program by the command-line tests, and the
// files they hand it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestTempDir.h"

struct TRun {
  int Status = -1;
  std::string Out, Err;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs tuvalind-cli with the arguments (each quoted for the shell).
inline TRun RunCli(const std::vector<std::string>& args) {
  const std::string out = TestTempDir() + "cli.out", err = TestTempDir() + "cli.err";
  std::string command = std::string("'") + TUVA_CLI + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  TRun r;
  r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  return r;
}

// A file of the given bytes in the test's temporary folder.
inline std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = TestTempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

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

// A word quoted for the shell: the text in single quotes, each single quote
// in it closed, escaped and opened again ('\'').
inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command with its standard output and error captured; a
// redirection of its own (">FILE") takes its standard output elsewhere.
inline TRun RunShell(const std::string& command) {
  const std::string out = TestTempDir() + "run.out", err = TestTempDir() + "run.err";
  const std::string whole = "(" + command + ") >" + ShellQuoted(out) + " 2>" + ShellQuoted(err);
  const int raw = std::system(whole.c_str());
  TRun r;
  r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  return r;
}

// Runs tuvalind-cli with the arguments (each quoted for the shell).
inline TRun RunCli(const std::vector<std::string>& args) {
  std::string command = ShellQuoted(TUVA_CLI);
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  return RunShell(command);
}

// A file of the given bytes in the test's temporary folder.
inline std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = TestTempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Points the library log at a private file for one test and hands back what
// was written, so tests can check the diagnostics of the common library.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "R_Log.h"

class TLogCapture {
 public:
  TLogCapture()
      : FPath(std::filesystem::temp_directory_path() /
              ("tuva-log-" + std::to_string(::getpid()) + ".log")) {
    std::filesystem::remove(FPath);
    SetLogFileName(FPath.string());
  }
  ~TLogCapture() {
    SetLogFileName("");
    std::filesystem::remove(FPath);
  }
  // The texts of the lines written since the last call (date and level cut off).
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    std::ifstream in(FPath, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      // "yyyy-mm-dd hh:mm:ss.zzz LVL " is 28 characters.
      lines.push_back(line.size() >= 28 ? line.substr(28) : line);
    }
    in.close();
    std::filesystem::remove(FPath);
    return lines;
  }
  std::string TakeAll() {
    std::string all;
    for (const std::string& l : Take()) all += l + "\n";
    return all;
  }

 private:
  std::filesystem::path FPath;
};

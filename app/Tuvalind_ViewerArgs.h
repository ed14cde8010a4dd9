// The command line of the viewer program: at most one file to open, and the
// options that answer without opening a window.
#pragma once

#include <string>
#include <vector>

struct TViewerArgs {
  enum class TAction { Run, Help, Version, UsageError };
  TAction Action = TAction::Run;
  std::string File;   // the file to open; empty for none
  std::string Error;  // what is wrong with the command line (UsageError)
};

// Reads the arguments after the program name. "--help" and "--version" win
// over everything else; "--" ends the options, so a file may begin with "-".
TViewerArgs ParseViewerArgs(const std::vector<std::string>& args);

// The text of "--help".
extern const char kViewerHelp[];
// The one-line synopsis printed after a usage error.
extern const char kViewerUsage[];

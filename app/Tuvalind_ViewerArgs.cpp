// The viewer's command line.
#include "Tuvalind_ViewerArgs.h"

const char kViewerHelp[] =
    "usage: tuvalind [FILE]\n"
    "\n"
    "The 3-D viewer of a library of cave and mine surveys. A model file (.3rk)\n"
    "given as FILE is copied into the library and opened; a rotated traverse\n"
    "(.rot, .pol) is imported into it. While a viewer window runs, a later start\n"
    "hands its FILE to that window.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

const char kViewerUsage[] = "usage: tuvalind [--help] [--version] [FILE]\n";

TViewerArgs ParseViewerArgs(const std::vector<std::string>& args) {
  TViewerArgs result;
  bool help = false, version = false, options = true;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    // After "--" every argument counts as a file, even one starting with "-".
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      help = true;
    } else if (options && arg == "--version") {
      version = true;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      if (result.Error.empty()) result.Error = "unknown option " + arg;
    } else {
      files.push_back(arg);
    }
  }
  // A second file is reported only when no earlier error was found.
  if (files.size() > 1 && result.Error.empty()) result.Error = "more than one FILE";
  // Help beats version, and both beat an error, so "--version --bogus" prints the version. With an
  // error the file is dropped.
  if (help)
    result.Action = TViewerArgs::TAction::Help;
  else if (version)
    result.Action = TViewerArgs::TAction::Version;
  else if (!result.Error.empty())
    result.Action = TViewerArgs::TAction::UsageError;
  else if (!files.empty())
    result.File = files.front();
  return result;
}

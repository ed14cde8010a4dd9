// The viewer's command line: one file, --help and --version, usage errors.
#include <gtest/gtest.h>

#include "Tuvalind_ViewerArgs.h"

namespace {

using TAction = TViewerArgs::TAction;

TEST(ViewerArgs, Table) {
  struct Case {
    std::vector<std::string> Args;
    TAction Action;
    std::string File;
  };
  const Case cases[] = {
      {{}, TAction::Run, ""},
      {{"cave.rot"}, TAction::Run, "cave.rot"},
      {{"--version"}, TAction::Version, ""},
      {{"--help"}, TAction::Help, ""},
      {{"-h"}, TAction::Help, ""},
      // The questions about the program win over anything else on the line.
      {{"-platform", "offscreen", "--version"}, TAction::Version, ""},
      {{"a.rot", "--help", "b.rot"}, TAction::Help, ""},
      {{"--", "-cave.rot"}, TAction::Run, "-cave.rot"},
      {{"--", "--version"}, TAction::Run, "--version"},
      {{"-x"}, TAction::UsageError, ""},
      {{"a.rot", "b.rot"}, TAction::UsageError, ""},
      // A lone "-" is a file name, not an option.
      {{"-"}, TAction::Run, "-"},
  };
  for (const Case& c : cases) {
    const TViewerArgs args = ParseViewerArgs(c.Args);
    EXPECT_EQ(args.Action, c.Action) << ::testing::PrintToString(c.Args);
    EXPECT_EQ(args.File, c.File) << ::testing::PrintToString(c.Args);
    if (c.Action == TAction::UsageError) {
      EXPECT_FALSE(args.Error.empty());
    }
  }
}

}  // namespace

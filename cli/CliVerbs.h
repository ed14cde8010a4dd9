// The verbs of tuvalind-cli. Each verb lives in a file of its own and
// registers itself with a static TCliVerb, so adding one touches nothing else.
// A verb receives its arguments unread and reads them with TCliArgs::Parse.
#pragma once

#include "CliArgs.h"

// Exit statuses shared by every verb.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the input could not be read, written or drawn
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

using TCliVerbRun = int (*)(TCliArgs& args);

struct TCliVerb {
  // usage: the argument synopsis after the verb, e.g. "FILE".
  TCliVerb(const char* name, const char* usage, TCliVerbRun run);
};

// Prints the usage text (all verbs) to standard error and returns kExitUsage.
int CliUsage();

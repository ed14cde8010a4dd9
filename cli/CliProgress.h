// Progress of long file work on standard error, shown only to a person at a
// terminal: a redirected or piped standard error stays free of it.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// A progress report "WHAT FILE: N %" rewritten in place on standard error,
// ended by a line break at 100 %; an empty report when standard error is not
// a terminal.
TFileProgress CliProgress(const std::string& what, const std::string& fileName);

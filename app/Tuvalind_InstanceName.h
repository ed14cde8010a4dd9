// The name under which a running viewer listens for later starts: one per
// user and settings file, since two windows over the same settings file would
// overwrite each other's remembered views.
#pragma once

#include <string>

#include "Tuvalind_UserFolders.h"

// A local socket path in the user's private runtime folder ($XDG_RUNTIME_DIR),
// or in the temporary folder with the user's number in the name when there is
// none. The settings file enters as a hash, which keeps the path short.
std::string InstanceSocketPath(const std::string& settingsFile,
                               const TEnvironment& env = ProcessEnvironment());

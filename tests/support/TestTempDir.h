// A temporary folder of this test process alone, so that tests running in
// parallel (ctest -j) never write over each other's files.
#pragma once

#include <string>

// The folder's path with a trailing "/"; made on first use, removed with
// everything in it when the process ends.
const std::string& TestTempDir();

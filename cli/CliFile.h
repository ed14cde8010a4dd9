// The files the verbs write: always through a temporary file renamed over the
// target, so a failed write leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to path. Returns kExitOk, or kExitFailure after
// "PATH: REASON" on standard error.
int WriteCliFile(const std::string& path, std::string_view bytes);

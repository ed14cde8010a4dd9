// Progress lines on standard error for a terminal.
#include "CliProgress.h"

#include <unistd.h>

#include <cstdio>

TFileProgress CliProgress(const std::string& what, const std::string& fileName) {
  if (!isatty(STDERR_FILENO)) return {};
  int shown = -1;
  return [label = what + " " + fileName, shown](int64_t done, int64_t total) mutable {
    if (total <= 0) return true;
    const int percent = static_cast<int>(done >= total ? 100 : done * 100 / total);
    if (percent == shown) return true;
    shown = percent;
    std::fprintf(stderr, "\r%s: %3d %%%s", label.c_str(), percent, percent == 100 ? "\n" : "");
    std::fflush(stderr);
    return true;
  };
}

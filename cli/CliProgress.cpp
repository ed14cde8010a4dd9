// Progress lines on standard error for a terminal.
#include "CliProgress.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// One progress line; a line left short of 100 % (the work failed) is ended
// when the report goes, so that a message after it starts on a line of its own.
struct TProgressLine {
  std::string Label;
  int Shown = -1;
  ~TProgressLine() {
    if (Shown >= 0 && Shown < 100) std::fputc('\n', stderr);
  }
  void Show(int64_t done, int64_t total) {
    if (total <= 0) return;
    const int percent = static_cast<int>(done >= total ? 100 : done * 100 / total);
    if (percent == Shown) return;
    Shown = percent;
    std::fprintf(stderr, "\r%s: %3d %%%s", Label.c_str(), percent, percent == 100 ? "\n" : "");
    std::fflush(stderr);
  }
};

}  // namespace

TFileProgress CliProgress(const std::string& what, const std::string& fileName) {
  if (!isatty(STDERR_FILENO)) return {};
  auto line = std::make_shared<TProgressLine>();
  line->Label = what + " " + fileName;
  return [line](int64_t done, int64_t total) {
    line->Show(done, total);
    return true;
  };
}

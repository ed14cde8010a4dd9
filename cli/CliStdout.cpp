// Writing the verbs' text to standard output and reporting its failure.
#include "CliStdout.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliVerbs.h"

void TCliStdout::Write(std::string_view text) {
  if (FError != 0) return;
  // errno is cleared so that a value left by earlier calls is not blamed. A failure that sets none
  // is reported as EIO.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) FError = errno ? errno : EIO;
}

int TCliStdout::Finish() {
  errno = 0;
  // Buffered bytes can fail only when flushed, so a run of Writes without failure can still end in
  // kExitFailure.
  if (FError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
    FError = errno ? errno : EIO;
  if (FError == 0) return kExitOk;
  std::fprintf(stderr, "-: %s\n", std::strerror(FError));
  return kExitFailure;
}

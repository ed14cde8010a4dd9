// Standard output of the verbs that print text. A failure to write it (a full
// disk, say) is an error like any other: the verb exits with kExitFailure
// after "-: REASON" on standard error, "-" naming standard output.
#pragma once

#include <string_view>

class TCliStdout {
 public:
  // Writes text; after the first failure nothing more is written.
  void Write(std::string_view text);

  // Flushes what is buffered. Returns kExitOk, or kExitFailure after
  // printing the reason of the first failure.
  int Finish();

 private:
  int FError = 0;  // errno of the first failure, 0 while all is well
};

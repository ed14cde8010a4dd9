// The library log.
#include "R_Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// A function-local static, built on first use, so the name can be set or read even during static
// initialisation.
std::string& FileName() {
  static std::string name;
  return name;
}

}  // namespace

const char* LogLevelText(TLogLevel level) {
  switch (level) {
    case TLogLevel::Sec: return "SEC";
    case TLogLevel::Err: return "ERR";
    case TLogLevel::Wrn: return "WRN";
    case TLogLevel::Inf: return "INF";
    case TLogLevel::Dbg: return "DBG";
  }
  return "???";
}

void SetLogFileName(const std::string& fileName) { FileName() = fileName; }
const std::string& LogFileName() { return FileName(); }

void LogWrite(TLogLevel level, std::string_view text) {
  // No name set: the log is off and nothing is opened.
  if (FileName().empty()) return;
  // The file is opened in append mode and closed again for every line. Each line therefore reaches
  // the file at once and no handle stays open.
  std::FILE* f = std::fopen(FileName().c_str(), "ab");
  if (!f) return;
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  // Only the millisecond part of the current second, for the ".zzz" field of the stamp.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm tm{};
  // Local time is used for the stamp. std::tm counts years from 1900 and months from 0, which the
  // format below corrects.
  localtime_r(&secs, &tm);
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(ms.count()));
  std::fputs(stamp, f);
  std::fputs(LogLevelText(level), f);
  std::fputc(' ', f);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fputc('\n', f);
  std::fclose(f);
}

// The library log: diagnostic lines of the common library, each dated and
// tagged with its level, appended to a log file. Nothing is written until a
// log file name has been set, so by default the calls have no visible effect.
#pragma once

#include <string>
#include <string_view>

// Levels in order of severity; the number is the level's position.
enum class TLogLevel : int { Sec = 0, Err = 1, Wrn = 2, Inf = 3, Dbg = 4 };

// "SEC", "ERR", "WRN", "INF" or "DBG".
const char* LogLevelText(TLogLevel level);

// An empty name (the default) switches the log off.
void SetLogFileName(const std::string& fileName);
const std::string& LogFileName();

// Appends "yyyy-mm-dd hh:mm:ss.zzz LVL text" and a line end to the log file
// when a name is set; a file that cannot be opened is silently skipped.
void LogWrite(TLogLevel level, std::string_view text);

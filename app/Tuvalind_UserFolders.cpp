// The viewer's folders when it is installed: the XDG base directories.
#include "Tuvalind_UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A variable that names an absolute path; relative values are ignored, as the
// XDG base directory rules ask.
std::optional<fs::path> AbsoluteVariable(const TEnvironment& env, const std::string& name) {
  const std::optional<std::string> value = env(name);
  // An empty value or one not beginning with '/' counts as unset.
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return fs::path(*value);
}

std::optional<fs::path> AccountHome() {
  // `sysconf` returns -1 when the system sets no limit, and then 16384 bytes are used.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // An error, a missing entry, or a home folder that is not absolute all count as unknown.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/')
    return std::nullopt;
  return fs::path(found->pw_dir);
}

std::optional<fs::path> XdgFolder(const TEnvironment& env, const std::string& variable,
                                  const fs::path& underHome) {
  // The variable wins. For example, with XDG_DATA_HOME unset and HOME=/home/u, the data folder is
  // /home/u/.local/share.
  if (std::optional<fs::path> set = AbsoluteVariable(env, variable)) return set;
  if (std::optional<fs::path> home = HomeFolder(env)) return *home / underHome;
  return std::nullopt;
}

}  // namespace

TEnvironment ProcessEnvironment() {
  // The lambda reads the variable at each call, so it sees later changes to the environment.
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::optional<fs::path> HomeFolder(const TEnvironment& env) {
  if (std::optional<fs::path> home = AbsoluteVariable(env, "HOME")) return home;
  return AccountHome();
}

std::optional<fs::path> XdgDataHome(const TEnvironment& env) {
  return XdgFolder(env, "XDG_DATA_HOME", ".local/share");
}

std::optional<fs::path> XdgConfigHome(const TEnvironment& env) {
  return XdgFolder(env, "XDG_CONFIG_HOME", ".config");
}

bool IsInstalledProgram(const fs::path& programFile) {
  const fs::path folder = programFile.parent_path();
  // For /usr/bin/tuvalind this checks that /usr/share/tuvalind is a folder. The error-code form
  // makes a failing check count as not installed instead of throwing.
  if (folder.filename() != "bin") return false;
  std::error_code ec;
  return fs::is_directory(folder.parent_path() / "share" / "tuvalind", ec);
}

std::optional<TTuvaUserFolders> InstalledUserFolders(const fs::path& programFile,
                                                     const TEnvironment& env) {
  if (!IsInstalledProgram(programFile)) return std::nullopt;
  const std::optional<fs::path> data = XdgDataHome(env);
  const std::optional<fs::path> config = XdgConfigHome(env);
  // Either folder missing is treated like a build folder, so both settings and library stay beside
  // the program.
  if (!data || !config) return std::nullopt;
  return TTuvaUserFolders{*data / "tuvalind" / "Data", *config / "tuvalind" / "tuvalind.cfg"};
}

std::string MakeUserConfigFolder(const fs::path& programFile, const TEnvironment& env) {
  const std::optional<TTuvaUserFolders> user = InstalledUserFolders(programFile, env);
  if (!user) return "";
  std::error_code ec;
  // `create_directories` also succeeds when the folder already exists, and the error is returned
  // as "folder: message".
  fs::create_directories(user->SettingsFile.parent_path(), ec);
  return ec ? user->SettingsFile.parent_path().string() + ": " + ec.message() : "";
}

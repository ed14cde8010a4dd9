// The local socket name of a running viewer.
#include "Tuvalind_InstanceName.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A Unix socket path has room for 107 bytes; a longer runtime folder is
// passed over for the temporary folder.
constexpr size_t kMaxSocketPath = 100;

// FNV-1a: stable across builds and runs, unlike std::hash.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string InstanceSocketPath(const std::string& settingsFile, const TEnvironment& env) {
  std::error_code ec;
  fs::path settings = fs::absolute(settingsFile, ec).lexically_normal();
  if (ec) settings = fs::path(settingsFile).lexically_normal();
  char name[64];
  std::snprintf(name, sizeof name, "tuvalind-%u-%016llx", static_cast<unsigned>(getuid()),
                static_cast<unsigned long long>(Fnv1a(settings.string())));
  const std::optional<std::string> runtime = env("XDG_RUNTIME_DIR");
  if (runtime && !runtime->empty() && runtime->front() == '/' && fs::is_directory(*runtime, ec)) {
    const std::string path = (fs::path(*runtime) / name).string();
    if (path.size() <= kMaxSocketPath) return path;
  }
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  return (temp / name).string();
}

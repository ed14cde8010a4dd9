// Whole-file reading and crash-safe replacement of files.
#include "R_SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

std::string Reason() { return std::strerror(errno); }

// No errno value names this, so the reason is worded like the system's own.
const char kNotRegularFile[] = "Not a regular file";

mode_t FileModeFromUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Devices and pipes hold no content to protect and cannot be replaced by a
// renamed file without destroying the device node, so they are written to.
// Opening a pipe that nobody reads would wait for a reader for ever; opened
// without waiting it fails at once (ENXIO). Once open, the writes wait as
// usual, so a reader that is slower than the writer still gets every byte.
// Runs fill with a writer into fd; false with the reason when a write failed
// or fill gave up.
bool Fill(int fd, const std::function<bool(const TFileWriter&)>& fill, std::string& error) {
  bool writeFailed = false;
  const TFileWriter writer = [&](std::string_view piece) {
    if (writeFailed) return false;
    if (!WriteAll(fd, piece)) {
      error = Reason();
      writeFailed = true;
    }
    return !writeFailed;
  };
  const bool done = fill(writer);
  if (writeFailed) return false;
  if (!done) error = std::strerror(ECANCELED);
  return done;
}

bool WriteInPlace(const std::filesystem::path& path,
                  const std::function<bool(const TFileWriter&)>& fill, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = Reason();
    return false;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = Reason();
    close(fd);
    return false;
  }
  bool filled = false;
  try {
    filled = Fill(fd, fill, error);
  } catch (...) {
    close(fd);
    throw;
  }
  if (!filled) {
    close(fd);
    return false;
  }
  if (close(fd) != 0) {
    error = Reason();
    return false;
  }
  return true;
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                        std::string& error) {
  return WriteFileReplacingWith(
      path, [bytes](const TFileWriter& write) { return write(bytes); }, error);
}

bool WriteFileReplacingWith(const std::filesystem::path& requested,
                            const std::function<bool(const TFileWriter&)>& fill,
                            std::string& error) {
  // A symbolic link stays a link: the file it points to is the one replaced.
  std::filesystem::path path = requested;
  std::error_code ec;
  if (std::filesystem::is_symlink(requested, ec)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(requested, ec);
    if (!ec) path = resolved;
  }
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      error = std::strerror(EISDIR);
      return false;
    }
    if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, fill, error);
  }
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + string.
  std::string name = ".";
  name += path.filename().string();
  name += ".tmp-XXXXXX";
  std::string tmpl = (folder / name).string();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    error = Reason();
    return false;
  }
  auto fail = [&] {
    error = Reason();
    close(fd);
    unlink(tmpl.c_str());
    return false;
  };
  // An existing file keeps its permissions; a new one gets the usual ones.
  struct stat st {};
  const mode_t mode = stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : FileModeFromUmask();
  if (fchmod(fd, mode) != 0) return fail();
  bool filled = false;
  try {
    filled = Fill(fd, fill, error);
  } catch (...) {
    close(fd);
    unlink(tmpl.c_str());
    throw;
  }
  if (!filled) {
    close(fd);
    unlink(tmpl.c_str());
    return false;
  }
  if (fsync(fd) != 0) return fail();
  if (close(fd) != 0) {
    error = Reason();
    unlink(tmpl.c_str());
    return false;
  }
  if (rename(tmpl.c_str(), path.c_str()) != 0) {
    error = Reason();
    unlink(tmpl.c_str());
    return false;
  }
  return true;
}

int OpenRegularFile(const std::filesystem::path& path, std::string& error) {
  // Opened without waiting, so that a pipe with no writer does not hold the
  // caller up before it is refused below; a regular file reads the same.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = Reason();
    return -1;
  }
  // Only a regular file has an end: a pipe may never close and a device
  // like /dev/zero never runs dry.
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    error = Reason();
    close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : kNotRegularFile;
    close(fd);
    return -1;
  }
  return fd;
}

long ReadSome(int fd, char* data, size_t size) {
  for (;;) {
    const ssize_t n = read(fd, data, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  const int fd = OpenRegularFile(path, error);
  if (fd < 0) return false;
  struct stat st {};
  bytes.clear();
  if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const long n = ReadSome(fd, buf, sizeof buf);
    if (n < 0) {
      error = Reason();
      close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

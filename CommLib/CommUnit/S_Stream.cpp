// The byte streams.
#include "S_Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// Finds the size by seeking to the end and back to the saved position, so it depends on Seek
// returning the resulting position.
int64_t IStream::Size() {
  const int64_t pos = Seek(0, TSeekOrigin::Current);
  const int64_t size = Seek(0, TSeekOrigin::End);
  Seek(pos, TSeekOrigin::Begin);
  return size;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  const int64_t size = static_cast<int64_t>(FData.size());
  if (count <= 0 || FPos >= size) return 0;
  const int64_t n = std::min(count, size - FPos);
  std::memcpy(buffer, FData.data() + FPos, static_cast<size_t>(n));
  FPos += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const auto pos = static_cast<size_t>(FPos);
  const auto n = static_cast<size_t>(count);
  if (pos == FData.size()) {
    FData.append(static_cast<const char*>(buffer), n);
  } else {
    // A gap past the old end is filled with zero bytes, e.g. size 4, position 6 and two bytes
    // written leave size 8.
    if (pos + n > FData.size()) FData.resize(pos + n);
    std::memcpy(FData.data() + pos, buffer, n);
  }
  FPos += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Begin     ? 0
                       : origin == TSeekOrigin::Current ? FPos
                                                        : static_cast<int64_t>(FData.size());
  // A target before the start returns -1 and keeps the position; one past the end is allowed and
  // takes effect on the next Write.
  if (base + offset < 0) return -1;
  FPos = base + offset;
  return FPos;
}

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : FFileName(fileName) {
  // 'r+b' needs an existing file, while Create makes or empties one; when opening fails FFile is
  // null, so Read and Write return 0, Seek returns -1 and the error is recorded.
  const char* how = mode == TFileMode::Read ? "rb" : mode == TFileMode::Create ? "w+b" : "r+b";
  FFile = std::fopen(fileName.c_str(), how);
  if (!FFile) {
    Fail("cannot open");
    return;
  }
  std::setvbuf(FFile, nullptr, _IOFBF, 1 << 16);
}

TFileStream::~TFileStream() { Close(); }

void TFileStream::Fail(const char* what) {
  // Only the first error is kept, with the errno text of that failure.
  if (FError.empty()) FError = FFileName + ": " + what + ": " + std::strerror(errno);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (!FFile || count <= 0) return 0;
  if (FLastWrite) {
    // C stdio requires a positioning call between writing and reading on an update stream; seeking
    // by zero from the current position provides it without moving.
    std::fseek(FFile, 0, SEEK_CUR);
    FLastWrite = false;
  }
  const size_t n = std::fread(buffer, 1, static_cast<size_t>(count), FFile);
  if (n < static_cast<size_t>(count) && std::ferror(FFile)) Fail("cannot read");
  return static_cast<int64_t>(n);
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (!FFile || count <= 0) return 0;
  if (!FLastWrite) {
    std::fseek(FFile, 0, SEEK_CUR);
    FLastWrite = true;
  }
  const size_t n = std::fwrite(buffer, 1, static_cast<size_t>(count), FFile);
  if (n < static_cast<size_t>(count)) Fail("cannot write");
  return static_cast<int64_t>(n);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  if (!FFile) return -1;
  const int whence = origin == TSeekOrigin::Begin     ? SEEK_SET
                     : origin == TSeekOrigin::Current ? SEEK_CUR
                                                      : SEEK_END;
  // Seeking by zero from the current position skips fseeko and only reports the position.
  if (!(origin == TSeekOrigin::Current && offset == 0) && fseeko(FFile, offset, whence) != 0)
    return -1;
  return ftello(FFile);
}

bool TFileStream::Close() {
  if (FFile) {
    // The result is false if any error was recorded during the stream's life; a second call only
    // returns that result.
    if (std::fflush(FFile) != 0) Fail("cannot write");
    if (std::fclose(FFile) != 0) Fail("cannot close");
    FFile = nullptr;
  }
  return FError.empty();
}

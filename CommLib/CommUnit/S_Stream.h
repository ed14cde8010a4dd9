// Seekable byte streams: the small interface the XML document and the model
// file read and write through, with an in-memory and a file implementation.
// Callers that take bytes one at a time (the XML reader) keep their own
// buffer and fetch large blocks, so a single byte never costs a virtual call.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum class TSeekOrigin { Begin, Current, End };

class IStream {
 public:
  virtual ~IStream() = default;
  // Reads up to count bytes; returns how many were read (0 at the end).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes count bytes; returns how many were written (fewer on failure).
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position; returns the new position, or -1 when refused (a
  // position before the start), in which case the position is unchanged.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, TSeekOrigin::Current); }
  void SetPosition(int64_t pos) { Seek(pos, TSeekOrigin::Begin); }
  // Found by seeking to the end and back.
  int64_t Size();
};

// Bytes held in memory. Writing past the end grows the data; seeking past the
// end is allowed, and a later write fills the gap with zero bytes.
class TMemoryStream : public IStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : FData(std::move(bytes)) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  // The whole content, for in-place work such as enciphering.
  std::string& Bytes() { return FData; }
  const std::string& Bytes() const { return FData; }

 private:
  std::string FData;
  int64_t FPos = 0;
};

enum class TFileMode {
  Read,       // an existing file, read only
  Create,     // created or truncated, read and write
  ReadWrite,  // an existing file, read and write
};

// A file on disk. Opening failures and read or write errors are kept: check
// IsOpen() after construction and Ok() (or Close()) after the work.
class TFileStream : public IStream {
 public:
  TFileStream(const std::string& fileName, TFileMode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  bool IsOpen() const { return FFile != nullptr; }
  // False once opening, reading or writing has failed.
  bool Ok() const { return FError.empty(); }
  // The operating system's reason of the first failure; empty while Ok().
  const std::string& Error() const { return FError; }
  // Flushes and closes; false when anything failed.
  bool Close();

 private:
  void Fail(const char* what);

  std::FILE* FFile = nullptr;
  std::string FFileName;
  std::string FError;
  bool FLastWrite = false;  // switching between reading and writing needs a seek
};

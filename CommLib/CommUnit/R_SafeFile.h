// Replacing a file without ever leaving it half-written: the bytes go to a
// temporary file in the same folder, which is flushed to the disk and renamed
// over the target only when everything was written.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Returns true on success. On failure the target is untouched, the temporary
// file is gone, and error holds the operating system's reason. A symbolic link
// is followed (the link stays); a folder in the file's place is refused; a
// device or pipe (say /dev/full or /dev/null) is written to directly, and a
// pipe that nobody reads fails at once instead of waiting for a reader.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                        std::string& error);

// The same for content made while it is written: fill hands the bytes to its
// writer in as many pieces as it likes and returns true when all are written.
// A writer that fails returns false (error then holds the reason) and fill
// should stop; fill returning false by itself fails with "Operation canceled".
// Should fill raise, the temporary file is removed and the error passes on.
using TFileWriter = std::function<bool(std::string_view piece)>;
bool WriteFileReplacingWith(const std::filesystem::path& path,
                            const std::function<bool(const TFileWriter&)>& fill,
                            std::string& error);

// Reads a whole file; on failure returns false with the operating system's
// reason. Anything but a regular file (a folder, a pipe, a device such as
// /dev/zero that never ends) is refused without reading, with the reason
// "Is a directory" or "Not a regular file".
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Opens a file for reading, refusing anything but a regular file as
// ReadWholeFile does; returns the descriptor (the caller closes it), or -1
// with the operating system's reason.
int OpenRegularFile(const std::filesystem::path& path, std::string& error);

// One read of at most size bytes, repeated when a signal interrupts it: the
// number of bytes read, 0 at the end of the file, or -1 (errno tells why).
long ReadSome(int fd, char* data, size_t size);

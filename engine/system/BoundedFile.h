// Reads a whole file from outside with a bound: only a regular file (a folder, device, pipe or
// socket could block or never end) and at most kMaxInputFileBytes. Depends on POSIX.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The largest input file read: 64 MB.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{64} << 20;

// The file's bytes, or none and why ("cannot be read: No such file or directory", "is a folder,
// not a file", "is not a regular file", "is larger than 64 MB").
std::optional<std::string> ReadBoundedFile(const std::string& path, std::string* problem,
                                           std::size_t maxBytes = kMaxInputFileBytes);

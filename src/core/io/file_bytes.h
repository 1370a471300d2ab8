#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumetta {

// No picture file this program reads is larger; a bigger one is read no further.
constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{1} << 31;

// The whole file. Throws lumetta::Error naming the file and the system's reason.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// Writes `bytes` to a new file beside `path` and renames it over `path` once it
// is complete and flushed, so that the old file stays whole when anything fails.
// A new file gets the usual permissions (those the umask the program started
// with leaves); a replaced one keeps its own, and a symbolic link is followed
// to the file it names. Safe on any thread.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The same for a file only its owner may read or write, whatever the umask.
void WritePrivateFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace lumetta

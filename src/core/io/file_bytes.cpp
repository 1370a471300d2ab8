#include "core/io/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/file_errors.h"

namespace lumetta {
namespace {

// The umask can only be read by setting it, and a thread creating a file
// while it is briefly 0 would make that file open to everyone. So it is read
// once, while the program starts and no other thread runs yet.
mode_t ReadUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

const mode_t umask_at_start = ReadUmask();

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a late write error (some file systems report it here) is seen.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Written in steps of a few megabytes, each told to the progress bar.
bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
  constexpr std::size_t kStep = std::size_t{8} << 20;
  RowProgress progress(0, static_cast<std::int64_t>(n));
  const std::uint8_t* const first = p;
  while (n > 0) {
    progress.Row(p - first);
    const ssize_t written = ::write(fd, p, n > kStep ? kStep : n);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += written;
    n -= static_cast<std::size_t>(written);
  }
  return true;
}

// The file a write should replace: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path) {
  struct stat link_info;
  if (::lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return resolved;
  }
  return path;
}

[[noreturn]] void TooLarge(const std::string& path) {
  throw Error("Cannot read the file \"" + path + "\": it is larger than the " +
              std::to_string(kMaxPictureFileBytes >> 20) + " MB this program reads.");
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) ThrowFileError("open", path, errno);
  struct stat info;
  if (::fstat(file.get(), &info) != 0) ThrowFileError("read", path, errno);
  if (S_ISDIR(info.st_mode)) ThrowFileError("read", path, EISDIR);
  if (info.st_size > kMaxPictureFileBytes) TooLarge(path);
  std::vector<std::uint8_t> bytes;
  // Regular files report their size; pipes and the like are read in steps.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[65536];
  RowProgress progress(0, info.st_size);
  for (;;) {
    progress.Row(static_cast<std::int64_t>(bytes.size()));
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowFileError("read", path, errno);
    }
    if (got == 0) break;
    if (static_cast<std::int64_t>(bytes.size()) + got > kMaxPictureFileBytes) TooLarge(path);
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

namespace {

enum class Access { kUsual, kPrivate };

void WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Access access) {
  const std::string target = ResolveTarget(path);
  struct stat old_info;
  const bool replacing = ::stat(target.c_str(), &old_info) == 0;
  if (replacing && S_ISDIR(old_info.st_mode)) ThrowFileError("write", path, EISDIR);

  std::string temporary = FolderOf(target) + "/.lumetta-XXXXXX";
  FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) ThrowFileError("write", path, errno);

  int failure = 0;
  if (!WriteAll(file.get(), bytes.data(), bytes.size())) failure = errno;
  if (!failure && access == Access::kUsual) {
    // mkstemp makes the file private; give it what the old file had, or what a
    // newly created file would get under the user's umask.
    const mode_t mode = replacing ? old_info.st_mode & 07777 : 0666 & ~umask_at_start;
    // Some file systems keep no permissions; the picture is still worth having.
    (void)::fchmod(file.get(), mode);
  }
  if (!failure && ::fsync(file.get()) != 0) failure = errno;
  if (file.Close() != 0 && !failure) failure = errno;
  if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure) {
    ::unlink(temporary.c_str());
    ThrowFileError("write", path, failure);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  WriteAtomically(path, bytes, Access::kUsual);
}

void WritePrivateFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  WriteAtomically(path, bytes, Access::kPrivate);
}

}  // namespace lumetta

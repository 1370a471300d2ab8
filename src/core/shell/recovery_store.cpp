#include "core/shell/recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/file_errors.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProject = ".kvr";
constexpr const char* kName = ".name";
constexpr const char* kLock = ".lock";
// A file name longer than this is not a document name this editor wrote.
constexpr std::size_t kMaxNameBytes = 4096;

// The lock, held; -1 when another editor holds it or it cannot be made.
int TryLock(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

std::string ReadName(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string name(kMaxNameBytes, '\0');
  in.read(name.data(), static_cast<std::streamsize>(name.size()));
  name.resize(static_cast<std::size_t>(in.gcount()));
  if (name.find('\0') != std::string::npos) return {};
  return name;
}

std::time_t ModifiedAt(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

}  // namespace

std::string RecoveryStore::OwnSession() {
  return std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr));
}

RecoveryStore::RecoveryStore(std::string folder, std::string session)
    : folder_(std::move(folder)), session_(std::move(session)) {
  if (!folder_.empty()) project_path_ = PathOf(session_, kProject);
}

RecoveryStore::~RecoveryStore() {
  ReleaseClaims();
  if (own_lock_ >= 0) ::close(own_lock_);
}

std::string RecoveryStore::PathOf(const std::string& session, const char* extension) const {
  return (fs::path(folder_) / (session + extension)).string();
}

void RecoveryStore::TakeOwnLock() {
  if (own_lock_ >= 0) return;
  // The pictures are the user's own: a folder made here is for the user alone.
  std::error_code ec;
  if (fs::create_directories(folder_, ec)) fs::permissions(folder_, fs::perms::owner_all, ec);
  const std::string path = PathOf(session_, kLock);
  own_lock_ = TryLock(path);
  if (own_lock_ < 0) ThrowFileError("lock", path, errno ? errno : EWOULDBLOCK);
}

// The name goes first: a project without its name still restores, under no
// name, while a name without its project is never offered.
void RecoveryStore::Write(const RecoverySnapshot& snapshot) {
  if (folder_.empty()) return;
  TakeOwnLock();
  const std::string& name = snapshot.document_name;
  WritePrivateFileAtomically(PathOf(session_, kName),
                             {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
  WritePrivateFileAtomically(project_path_, EncodeProject(snapshot.main_picture, snapshot.stack));
}

// The lock goes last, so that no other editor takes the session for dead
// while its files are still there.
void RecoveryStore::Remove() {
  if (folder_.empty() || own_lock_ < 0) return;
  RemoveFile(project_path_);
  RemoveFile(PathOf(session_, kName));
  RemoveFile(PathOf(session_, kLock));
  ::close(own_lock_);
  own_lock_ = -1;
}

bool RecoveryStore::HasRecovery() const {
  std::error_code ec;
  return !project_path_.empty() && fs::exists(project_path_, ec);
}

// A lock whose project is gone is what a run that crashed before keeping any
// work leaves: it is cleared away on the spot.
std::vector<OrphanRecovery> RecoveryStore::ClaimOrphans() {
  std::vector<OrphanRecovery> found;
  if (folder_.empty()) return found;
  std::set<std::string> sessions;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() == kProject || path.extension() == kLock)
      sessions.insert(path.stem().string());
  }
  sessions.erase(session_);
  for (const std::string& session : sessions) {
    const int lock = TryLock(PathOf(session, kLock));
    if (lock < 0) continue;
    const std::string project = PathOf(session, kProject);
    if (!fs::is_regular_file(project, ec)) {
      RemoveFile(PathOf(session, kName));
      RemoveFile(PathOf(session, kLock));
      ::close(lock);
      continue;
    }
    claims_.push_back({session, lock});
    found.push_back({session, project, ReadName(PathOf(session, kName)), ModifiedAt(project)});
  }
  std::stable_sort(
      found.begin(), found.end(),
      [](const OrphanRecovery& a, const OrphanRecovery& b) { return a.saved_at > b.saved_at; });
  return found;
}

void RecoveryStore::Adopt(const OrphanRecovery& orphan) {
  TakeOwnLock();
  const std::string name = PathOf(orphan.session, kName);
  std::error_code ec;
  if (fs::exists(name, ec)) fs::rename(name, PathOf(session_, kName), ec);
  fs::rename(orphan.project_path, project_path_, ec);
  if (ec) ThrowFileError("keep", orphan.project_path, ec.value());
  DropClaim(orphan.session);
}

void RecoveryStore::Discard(const OrphanRecovery& orphan) {
  RemoveFile(orphan.project_path);
  DropClaim(orphan.session);
}

void RecoveryStore::DropClaim(const std::string& session) {
  RemoveFile(PathOf(session, kName));
  RemoveFile(PathOf(session, kLock));
  for (auto it = claims_.begin(); it != claims_.end(); ++it) {
    if (it->session != session) continue;
    ::close(it->lock);
    claims_.erase(it);
    return;
  }
}

void RecoveryStore::ReleaseClaims() {
  for (const Claim& claim : claims_) ::close(claim.lock);
  claims_.clear();
}

}  // namespace lumetta
